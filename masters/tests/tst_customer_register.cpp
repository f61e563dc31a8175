/*
 * Checks how a customer record becomes a row of MT_顧客台帳: the next ID, the cutting to column
 * widths, the defaults, and what a rewrite leaves alone. Each test opens its own TempBooks, so
 * IDs, counts and visit orders start from the single walk-in row.
 */
#include <QtTest>

#include "common/globals.h"
#include "masters/customer_register.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

// Most texts are longer than their column so that each cut shows. The record is cleared first,
// leaving the unset fields at their defaults.
顧客基本データー 長い記録() {
  顧客基本データー r;
  顧客基本データー変数消去(r);
  r.読み = QString(20, QChar(u'ｱ'));
  r.氏名 = " " + QString(35, QChar(u'名'));
  r.電話 = "03-1234-5678-9999-00000";
  r.メール = QString(60, 'm');
  r.家族数 = "12345";
  r.客層 = "ABC";
  r.メモ = QString(95, QChar(u'メ'));
  r.担当ID = 3;
  r.住所 = QString(50, QChar(u'所'));
  r.郵便番号 = "123456789";
  return r;
}

QString 列(const QString& 顧客ID, const QString& 名) {
  return db::scalar(共通接続, "SELECT " + 名 + " FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID}).toString();
}

}  // namespace

class TestCustomerRegister : public QObject {
  Q_OBJECT
 private slots:
  void newIdsAndCount() {
    testsupport::TempBooks books;
    QCOMPARE(fun新規顧客ID設定(), QString("100001"));
    QCOMPARE(fun顧客台帳登録数(), int16_t(1));
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID) VALUES ('100007')");
    // The next ID is the highest plus one; the gap below 100007 is not filled.
    QCOMPARE(fun新規顧客ID設定(), QString("100008"));
    db::exec(共通接続, "DELETE FROM MT_顧客台帳");
    QCOMPARE(fun新規顧客ID設定(), QString("100001"));
  }

  // Texts are cut to the record's widths; blanks become their defaults.
  void newRowWrittenFromTheRecord() {
    testsupport::TempBooks books;
    最新処理年月 = "202604";
    顧客基本データー書込み(長い記録(), "100001", "新規");
    QCOMPARE(列("100001", "顧客かな名"), QString(16, QChar(u'ｱ')));
    // Cut to 30 characters with the leading blank counted, then trimmed, which leaves 29.
    QCOMPARE(列("100001", "氏名"), QString(29, QChar(u'名')));
    // The typed number is first cut to 20 characters, 03-1234-5678-9999-00, and then loses its
    // four hyphens: 16 digits.
    QCOMPARE(列("100001", "電話番号"), QString("0312345678999900"));
    QCOMPARE(列("100001", "電話番号2"), QString("03-1234-5678-9999-00"));
    QCOMPARE(列("100001", "メール").size(), 50);
    QCOMPARE(列("100001", "家族数"), QString("123"));
    QCOMPARE(列("100001", "客層"), QString("AB"));
    QCOMPARE(列("100001", "メモ").size(), 90);
    QCOMPARE(列("100001", "新住所").size(), 45);
    QCOMPARE(列("100001", "郵便番号"), QString("1234567"));
    // Staff 3, district 0 and closing day 00, joined.
    QCOMPARE(列("100001", "担当ID") + 列("100001", "地区ID") + 列("100001", "締日"), QString("3000"));
    QCOMPARE(列("100001", "登録年月"), QString("202604"));
    QCOMPARE(列("100001", "訪問順"), QString("2"));
    顧客基本データー r;
    顧客基本データー変数消去(r);
    r.読み = "ｲ";
    顧客基本データー書込み(r, "100002", "新規");
    QCOMPARE(列("100002", "家族数") + "|" + 列("100002", "締日"), QString("0|00"));
    QCOMPARE(列("100002", "訪問順"), QString("3"));
  }

  void rewriteKeepsMonthAndOrder() {
    testsupport::TempBooks books;
    最新処理年月 = "202604";
    顧客基本データー書込み(長い記録(), "100001", "新規");
    // The month moves on so that a rewrite touching 登録年月 would show.
    最新処理年月 = "202612";
    顧客基本データー r;
    顧客基本データー変数消去(r);
    r.読み = "ﾔﾏﾀﾞ";
    r.氏名 = "山田";
    顧客基本データー書込み(r, "100001", "修正");
    QCOMPARE(列("100001", "氏名") + 列("100001", "登録年月") + 列("100001", "訪問順"), QString("山田2026042"));
    // With 削除 no row is written: the count stays at 2.
    顧客基本データー書込み(r, "100009", "削除");
    QCOMPARE(fun顧客台帳登録数(), int16_t(2));
    QCOMPARE(FUN同かな名顧客ID取得("100002", "ﾔﾏﾀﾞ"), QString("100001"));
    // The customer's own ID is left out of the search for the same reading.
    QCOMPARE(FUN同かな名顧客ID取得("100001", "ﾔﾏﾀﾞ"), QString());
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestCustomerRegister)
#include "tst_customer_register.moc"
