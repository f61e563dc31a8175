#include <QtTest>

#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

struct 固定科目 {
  const char* 科目名;
  QString* 変数;
};

// Every fixed account by the name the chart stores, and where its ID goes.
const 固定科目 一覧[] = {
    {"現    金", &現金科目ID},         {"当座預金", &当座預金科目ID},     {"受取手形", &受取手形科目ID},
    {"売 掛 金", &売掛金科目ID},       {"割賦売掛金", &割賦売掛金科目ID}, {"商    品", &商品科目ID},
    {"支払手形", &支払手形科目ID},     {"買 掛 金", &買掛金科目ID},       {"消 費 税", &消費税科目ID},
    {"先期繰越金", &先期繰越金科目ID}, {"先期利益", &先期利益科目ID},     {"当期利益", &当期利益科目ID},
    {"現金売上", &現金売上科目ID},     {"掛 売 上", &掛売上科目ID},       {"割賦売上", &割賦売上科目ID},
    {"売上値引き", &売上値引き科目ID}, {"仕    入", &仕入科目ID},         {"仕入割戻", &仕入割戻科目ID},
    {"諸    口", &諸口科目ID},         {"残高", &残高科目ID},
};
constexpr int 個数 = int(std::size(一覧));

// A chart of its own: the fixed account i gets the ID "7" + i (two digits),
// the bank account of 主力口座 "8001".
void 試験用科目表() {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_勘定科目");
  for (int i = 0; i < 個数; ++i)
    db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES (?, ?)",
             {QStringLiteral("7%1").arg(i, 2, 10, QChar('0')), QString::fromUtf8(一覧[i].科目名)});
  db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES ('8001', '普通預金')");
  設定値書込み("主力口座", "普通預金");
  t.commit();
}

void 変数を汚す() {
  for (const 固定科目& k : 一覧) *k.変数 = "前の値";
  主力口座科目ID = "前の値";
}

}  // namespace

class TestFixedAccounts : public QObject {
  Q_OBJECT
 private slots:
  void eachAccountFoundByItsName_data() {
    QTest::addColumn<int>("index");
    for (int i = 0; i < 個数; ++i) QTest::newRow(一覧[i].科目名) << i;
  }
  void eachAccountFoundByItsName() {
    QFETCH(int, index);
    testsupport::TempBooks books;
    試験用科目表();
    変数を汚す();
    固定科目ID設定();
    QCOMPARE(*一覧[index].変数, QStringLiteral("7%1").arg(index, 2, 10, QChar('0')));
    QCOMPARE(主力口座科目ID, QString("8001"));
  }

  // A missing account, or one whose name lost its inner blanks, leaves eight
  // blanks; the others are still found.
  void missingAccountsLeaveEightBlanks() {
    testsupport::TempBooks books;
    試験用科目表();
    db::exec(共通接続, "DELETE FROM MT_勘定科目 WHERE 科目名 = '売 掛 金'");
    db::exec(共通接続, "UPDATE MT_勘定科目 SET 科目名 = '諸口' WHERE 科目名 = '諸    口'");
    設定値書込み("主力口座", "無い口座");
    変数を汚す();
    固定科目ID設定();
    QCOMPARE(売掛金科目ID, QString("        "));
    QCOMPARE(諸口科目ID, QString("        "));
    QCOMPARE(主力口座科目ID, QString("        "));
    QCOMPARE(現金科目ID, QString("700"));
  }

  // The chart every new book starts with holds every fixed account and the
  // main bank account.
  void starterChartHoldsEveryFixedAccount() {
    testsupport::TempBooks books;
    変数を汚す();
    固定科目ID設定();
    for (const 固定科目& k : 一覧) {
      QVERIFY2(k.変数->size() == 4 && k.変数->trimmed().size() == 4, k.科目名);
      QCOMPARE(db::scalar(共通接続, "SELECT 科目名 FROM MT_勘定科目 WHERE 科目ID = ?", {*k.変数}).toString(),
               QString::fromUtf8(k.科目名));
    }
    QCOMPARE(db::scalar(共通接続, "SELECT 科目名 FROM MT_勘定科目 WHERE 科目ID = ?", {主力口座科目ID}).toString(),
             FUN設定値読込み("主力口座"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestFixedAccounts)
#include "tst_fixed_accounts.moc"
