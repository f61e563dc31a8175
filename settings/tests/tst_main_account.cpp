/*
 * Checks that switching the main account carries along the setting, the fixed mark, the global ID,
 * the default account columns and the quick-entry templates, and that choosing the account in
 * force changes nothing. The helpers read each table as an ordered list, so rows that should stay
 * are compared too.
 */
#include <QtTest>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "settings/main_account.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

// Gives "" for an unmarked account and also for a name that does not exist.
QString 固定(const QString& 名) {
  return db::scalar(共通接続, "SELECT ifnull(固定科目, '') FROM MT_勘定科目 WHERE 科目名 = ?", {名}).toString();
}

QStringList 列(const QString& col) {
  QStringList out;
  db::Query q(共通接続, "SELECT ifnull(" + col + ", '') FROM 自動設定用_科目 ORDER BY 並順");
  while (q.next()) out << q.text(0);
  return out;
}

QStringList 雛形() {
  QStringList out;
  db::Query q(共通接続, "SELECT 処理項目 FROM 簡単入力用仕訳データ ORDER BY rowid");
  while (q.next()) out << q.text(0);
  return out;
}

// 1112 is 当座預金 and 1113 is 普通預金. After a switch to 1113, rows one and two become その他振替, row three
// (debit 1113) becomes 口座の入金 and row four (credit 1113) 口座の出金; row five uses neither and stays.
void 雛形作成() {
  db::exec(共通接続,
           "INSERT INTO 簡単入力用仕訳データ (処理項目, 借方科目, 貸方科目) VALUES ('口座の入金', '1112', '1111'), ('口座の出金', '5711', '1112'),"
           " ('その他振替', '1113', '1111'), ('その他振替', '5711', '1113'), ('その他振替', '1114', '1111')");
}

}  // namespace

class MainAccountTest : public QObject {
  Q_OBJECT
 private slots:
  void switchingMovesEverything() {
    testsupport::TempBooks books;
    雛形作成();
    QVERIFY(主力口座候補().contains("普通預金"));
    QVERIFY(!主力口座候補().contains("現金"));
    const QStringList sales = 列("仕入");
    QVERIFY(主力口座切替("当座預金", "普通預金"));
    QCOMPARE(FUN設定値読込み("主力口座"), "普通預金");
    QCOMPARE(固定("普通預金"), "固定");
    QCOMPARE(固定("当座預金"), "");
    QCOMPARE(主力口座科目ID, "1113");
    QStringList moved = sales;
    moved.replaceInStrings("1112", "1113");
    QCOMPARE(列("仕入"), moved);
    QCOMPARE(列("口座の入金"), QStringList(6, ""));
    QCOMPARE(列("口座の出金"), QStringList(6, ""));
    QCOMPARE(雛形(), QStringList({"その他振替", "その他振替", "口座の入金", "口座の出金", "その他振替"}));
  }

  void rechoosingChangesNothing() {
    testsupport::TempBooks books;
    雛形作成();
    // Filled beforehand because a real switch empties this column, so a needless one would show.
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 口座の入金 = '1112'");
    主力口座科目ID = "1112";
    QVERIFY(!主力口座切替("当座預金", "当座預金"));
    QVERIFY(!主力口座切替("", "当座預金"));  // a keyboard choice of the account in force
    QCOMPARE(固定("当座預金"), "固定");
    QCOMPARE(列("口座の入金"), QStringList(6, "1112"));
    QCOMPARE(雛形(), QStringList({"口座の入金", "口座の出金", "その他振替", "その他振替", "その他振替"}));
  }

  void backAndForthKeepsTheAccountInForce() {
    testsupport::TempBooks books;
    雛形作成();
    QVERIFY(主力口座切替("当座預金", "普通預金"));
    QVERIFY(主力口座切替("普通預金", "当座預金"));
    QCOMPARE(固定("当座預金"), "固定");
    QCOMPARE(固定("普通預金"), "");
    QCOMPARE(雛形(), QStringList({"口座の入金", "口座の出金", "その他振替", "その他振替", "その他振替"}));
  }
};

TRELMONT_TEST_GUILESS_MAIN(MainAccountTest)
#include "tst_main_account.moc"
