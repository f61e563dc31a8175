/*
 * Checks how journal numbers and sales accounts are read from a temporary book. New numbers count
 * up from the highest stored one and opening numbers count down from the lowest, so the two ranges
 * grow away from each other.
 */
#include <QtTest>

#include "books/journal_numbers.h"
#include "common/globals.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

class TestJournalNumbers : public QObject {
  Q_OBJECT
 private slots:
  // The starter book holds the opening journal 09999999 only.
  void newAndOpeningNumbers() {
    testsupport::TempBooks books;
    QCOMPARE(FUN新仕訳番号(), QString("10000000"));
    QCOMPARE(FUN初期仕訳番号(), QString("09999998"));
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号) VALUES ('09999998')");
    QCOMPARE(FUN初期仕訳番号(), QString("09999997"));
    QCOMPARE(FUN新仕訳番号(), QString("10000000"));
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号) VALUES ('10000000')");
    QCOMPARE(FUN新仕訳番号(), QString("10000001"));
    // An empty journal table still gives eight digits.
    db::exec(共通接続, "DELETE FROM 主仕訳");
    QCOMPARE(FUN新仕訳番号(), QString("00000001"));
  }

  void salesAccountList() {
    testsupport::TempBooks books;
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = ' '");
    QStringList 一覧;
    // Starts at 99 so that the -1 of an empty list must come from the call.
    int 最終 = 99;
    売上科目一覧取得(一覧, 最終);
    QCOMPARE(最終, -1);
    // The filled places 0, 2 and 5 are gathered without gaps in the order of 並順, not of the codes;
    // blank and NULL places are skipped. 最終 is the last index, so three accounts give 2.
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = '4111' WHERE 並順 = '0'");
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = '4113' WHERE 並順 = '2'");
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = '4112' WHERE 並順 = '5'");
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = NULL WHERE 並順 = '3'");
    売上科目一覧取得(一覧, 最終);
    QCOMPARE(一覧, (QStringList{"4111", "4113", "4112"}));
    QCOMPARE(最終, 2);
  }

  void counterAccountOfASalesAccount_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("counter");
    QTest::newRow("現金売上") << "現金売上" << "1111";
    QTest::newRow("掛売上") << "掛 売 上" << "1121";
    QTest::newRow("割賦売上") << "割賦売上" << "1122";
    // This account is no sales account, so it gets the same empty answer as an unknown name.
    QTest::newRow("売上でない科目") << "現    金" << "";
    QTest::newRow("無い科目") << "何でもない" << "";
  }
  void counterAccountOfASalesAccount() {
    QFETCH(QString, name);
    QFETCH(QString, counter);
    testsupport::TempBooks books;
    QCOMPARE(FUN売上相手科目取得(name), counter);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestJournalNumbers)
#include "tst_journal_numbers.moc"
