/*
 * Runs the supplier card's store functions against a throwaway book and compares the rows,
 * messages and return values they leave. The helpers write straight into the tables, so a test can
 * set up a state without the functions it checks. Each test function builds its own TempBooks,
 * whose register starts with the row 200000; expected IDs and row counts include that row.
 * MsgResponder stands in for the message boxes and keeps their texts.
 */
#include <QtTest>

#include "common/globals.h"
#include "masters/supplier_store.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// The month 202001 and rank 3 differ from what a save writes (202604 and 0), so a test can tell
// kept columns from rewritten ones. Columns not named here are left to the table.
void 仕入先(const QString& ID, const QString& 会社名, const QString& かな = "ｶﾅ", int 訪問順 = 5) {
  db::exec(共通接続,
           "INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 仕先かな名, 登録年月, 訪問順, 更新ランク) VALUES (?, ?, ?, '202001', ?, 3)",
           {ID, 会社名, かな, 訪問順});
}

// The columns are joined in a fixed order that the expected texts follow. In SQL a NULL joined
// with || makes the whole result NULL, so a row matches an expected text only when all eleven
// columns hold a value.
QString 行(const QString& ID) {
  return db::scalar(共通接続,
                    "SELECT 仕先かな名 || '|' || 会社名 || '|' || 電話番号 || '|' || 電話番号2 || '|' || 社員数 || '|' || 客層 "
                    "|| '|' || 郵便番号 || '|' || 新住所 || '|' || 更新ランク || '|' || 登録年月 || '|' || 訪問順 FROM "
                    "MT_仕入先台帳 WHERE 仕先ID = ?",
                    {ID})
      .toString();
}

仕入先基本データー 記録(const QString& 会社名, const QString& 電話, const QString& 住所 = "本町1") {
  仕入先基本データー r;
  仕入先基本データー消去(r);
  r.かな名 = 固定長("ﾔﾏﾀﾞｼｮｳﾃﾝ", 16);
  r.会社名 = 固定長(会社名, 16);
  r.電話番号 = 固定長(電話, 20);
  r.社員数 = 固定長("12", 3);
  r.客層 = 固定長("A", 2);
  r.新住所 = 固定長(住所, 45);
  r.郵便番号 = 固定長("1000001", 7);
  return r;
}

// A payable journal line of the supplier on the payables account.
void 買掛行(const QString& 番号, const QString& 仕先ID, double 金額, int 貸借) {
  // The three rows share 仕訳番号: the header, the amount on account 2110, and the ledger row that
  // ties it to the supplier. Account and month match the globals set in init. The amount is passed
  // without a sign; 貸借 carries the side, -1 for credit and 1 for debit.
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月, 日付) VALUES (?, '202604', '2026/04/01')", {番号});
  db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 処理年月, 科目ID, 金額, 貸借区分) VALUES (?, '202604', '2110', ?, ?)",
           {番号, 金額, 貸借});
  db::exec(共通接続, "INSERT INTO 買掛元帳 (仕訳番号, 仕先ID) VALUES (?, ?)", {番号, 仕先ID});
}

}  // namespace

class TestSupplierCardStore : public QObject {
  Q_OBJECT
 private slots:
  // QtTest calls this before each test function and again for each data row, so a case that
  // changed one of these globals could not affect the next.
  void init() {
    最新処理年月 = "202604";
    買掛金科目ID = "2110";
  }

  // The next ID is the greatest one plus 1, not the first gap: with 200001 and 200007 present it
  // is 200008. Once the greatest is deleted its number is handed out again, and an empty register
  // starts at 200001.
  void newIdFollowsTheGreatest_data() {
    QTest::addColumn<QStringList>("足す");
    QTest::addColumn<QStringList>("消す");
    QTest::addColumn<QString>("次");
    QTest::newRow("初期行のみ") << QStringList{} << QStringList{} << "200001";
    QTest::newRow("空の台帳") << QStringList{} << QStringList{"200000"} << "200001";
    QTest::newRow("200007まで") << QStringList{"200001", "200007"} << QStringList{} << "200008";
    QTest::newRow("最大を削除") << QStringList{"200001", "200002"} << QStringList{"200002"} << "200002";
  }
  void newIdFollowsTheGreatest() {
    QFETCH(QStringList, 足す);
    QFETCH(QStringList, 消す);
    QFETCH(QString, 次);
    testsupport::TempBooks books;
    for (const QString& id : 足す) 仕入先(id, "社" + id);
    for (const QString& id : 消す) db::exec(共通接続, "DELETE FROM MT_仕入先台帳 WHERE 仕先ID = ?", {id});
    QCOMPARE(fun新規仕先ID設定(), 次);
  }

  void writesANewSupplier_data() {
    QTest::addColumn<QString>("会社名");
    QTest::addColumn<QString>("電話");
    QTest::addColumn<QString>("住所");
    QTest::addColumn<QString>("結果");
    // The digits alone go to 電話番号 and the typed text to 電話番号2. The tail 0|202604|2 is the update
    // rank, the registration month and the display order.
    QTest::newRow("ハイフン付き電話") << "山田商店" << "03-1234-5678" << "本町1"
                              << "ﾔﾏﾀﾞｼｮｳﾃﾝ|山田商店|0312345678|03-1234-5678|12|A|1000001|本町1|0|202604|2";
    QTest::newRow("電話なし") << "山田商店" << "" << "本町1" << "ﾔﾏﾀﾞｼｮｳﾃﾝ|山田商店|  ||12|A|1000001|本町1|0|202604|2";
    // Twenty characters of name are cut to 16 and fifty of address to 45, the widths 記録 sets.
    QTest::newRow("長い社名と住所") << "一二三四五六七八九十一二三四五六七八九十" << "1" << QString(50, u'住')
                             << "ﾔﾏﾀﾞｼｮｳﾃﾝ|一二三四五六七八九十一二三四五六|1|1|12|A|1000001|" + QString(45, u'住') +
                                    "|0|202604|2";
  }
  void writesANewSupplier() {
    QFETCH(QString, 会社名);
    QFETCH(QString, 電話);
    QFETCH(QString, 住所);
    QFETCH(QString, 結果);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    QCOMPARE(仕入先基本データー書込み(記録(会社名, 電話, 住所), "200001", true), QString("200001"));
    QCOMPARE(行("200001"), 結果);
    QCOMPARE(msg.本文一覧(), QStringList{});
    // Read back as the card holds it: the number as typed.
    仕入先基本データー r;
    仕入先基本データー読込み(r, "200001");
    QCOMPARE(r.電話番号, 固定長(電話, 20));
    QCOMPARE(r.会社名, 固定長(会社名, 16));
  }

  // A supplier the register names is rewritten in place: registration month
  // and display order stay, the update rank drops to 0.
  void changeKeepsMonthAndOrder() {
    testsupport::TempBooks books;
    仕入先("200001", "旧社名", "ｷｭｳ", 7);
    QCOMPARE(仕入先基本データー書込み(記録("新社名", "045-1"), "200001", false), QString("200001"));
    QCOMPARE(行("200001"), QString("ﾔﾏﾀﾞｼｮｳﾃﾝ|新社名|0451|045-1|12|A|1000001|本町1|0|202001|7"));
  }

  // Two workstations drew the same new ID: the second supplier takes the
  // next free ID; the first stays as it was. A correction keeps its ID.
  void takenIdTakesTheNextFree() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    仕入先("200001", "先客");
    const QString 前 = 行("200001");
    // 200001 is taken, so the new supplier goes to 200002; a caller must go on with the returned
    // ID.
    QCOMPARE(仕入先基本データー書込み(記録("後客", "1"), "200001", true), QString("200002"));
    QCOMPARE(行("200001"), 前);
    QCOMPARE(db::scalar(共通接続, "SELECT 会社名 FROM MT_仕入先台帳 WHERE 仕先ID = '200002'").toString(), QString("後客"));
    // With false the existing row is rewritten, so the count below stays at 3: 200000, 200001 and
    // 200002.
    QCOMPARE(仕入先基本データー書込み(記録("後客改", "1"), "200002", false), QString("200002"));
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_仕入先台帳").toInt(), 3);
    QCOMPARE(msg.本文一覧(), QStringList{});
  }

  // 結果 0 lets the save go on and 1 refuses it. 焦点 names the field to return to, and 読み後 is the
  // reading left in the input, which the check may convert.
  void checksBeforeSave_data() {
    QTest::addColumn<QString>("ID");
    QTest::addColumn<QString>("社名");
    QTest::addColumn<QString>("読み");
    QTest::addColumn<int>("結果");
    QTest::addColumn<QString>("本文");
    QTest::addColumn<QString>("焦点");
    QTest::addColumn<QString>("読み後");
    const QString 初期行 = "社名コード [ 200000 ] の 社名は \r\r[ 現金仕入先 ] 又は\r\r[ フリー仕入先 ] 又は\r\r"
                        "[ 現金仕入 ] \r\r以外では 登録できません";
    QTest::newRow("通る") << "200001" << "山田" << "ﾔﾏﾀﾞ" << 0 << "" << "" << "ﾔﾏﾀﾞ";
    QTest::newRow("社名なし") << "200001" << "  " << "ﾔﾏﾀﾞ" << 1 << "社名が 有りません" << "Txt社名" << "ﾔﾏﾀﾞ";
    QTest::newRow("初期行 現金仕入") << "200000" << "現金仕入" << "ｹﾞﾝｷﾝ" << 0 << "" << "" << "ｹﾞﾝｷﾝ";
    QTest::newRow("初期行 フリー仕入先") << "200000" << "フリー仕入先" << "ﾌﾘｰ" << 0 << "" << "" << "ﾌﾘｰ";
    QTest::newRow("初期行 他の名") << "200000" << "山田" << "ﾔﾏﾀﾞ" << 1 << 初期行 << "" << "ﾔﾏﾀﾞ";
    QTest::newRow("読みなし") << "200001" << "山田" << " " << 1
                          << "読み仮名が 有りません\r\n\r\n(ｶﾅ小文字で 入力して下さい)" << "Txt読み仮名" << " ";
    // The reading is converted to half-width kana and still refused, so saving takes a second try
    // with the converted text.
    QTest::newRow("ひらがな") << "200001" << "山田" << "やまだ" << 1 << "読み仮名は すべて ｶﾅ小文字で 入力して下さい"
                          << "Txt読み仮名" << "ﾔﾏﾀﾞ";
    QTest::newRow("全角英字") << "200001" << "ＡＢ商会" << "ＡＢ" << 1 << "読み仮名は すべて ｶﾅ小文字で 入力して下さい"
                          << "Txt読み仮名" << "AB";
  }
  void checksBeforeSave() {
    QFETCH(QString, ID);
    QFETCH(QString, 社名);
    QFETCH(QString, 読み);
    QFETCH(int, 結果);
    QFETCH(QString, 本文);
    QFETCH(QString, 焦点);
    QFETCH(QString, 読み後);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    仕入先入力欄 欄{社名, 読み};
    QString 焦点結果 = "x";
    QCOMPARE(int(FUN保存前点検(ID, 欄, 焦点結果)), 結果);
    QCOMPARE(msg.本文一覧(), 本文.isEmpty() ? QStringList{} : QStringList{本文});
    QCOMPARE(焦点結果, 焦点);
    QCOMPARE(欄.読み仮名, 読み後);
  }

  // A converted reading passes the next time.
  void convertedReadingPassesAgain() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    仕入先入力欄 欄{"山田", "やまだ　しょうてん"};
    QString 焦点;
    QCOMPARE(int(FUN保存前点検("200001", 欄, 焦点)), 1);
    QCOMPARE(欄.読み仮名, QString("ﾔﾏﾀﾞ ｼｮｳﾃﾝ"));
    QCOMPARE(int(FUN保存前点検("200001", 欄, 焦点)), 0);
  }

  void sameReadingIsAnotherSupplier() {
    testsupport::TempBooks books;
    仕入先("200001", "一", "ﾔﾏﾀﾞ");
    仕入先("200002", "二", "ﾔﾏﾀﾞ      ");
    QCOMPARE(FUN同かな名仕先ID("200009", "ﾔﾏﾀﾞ"), QString("200001"));
    // The supplier asking is left out, so 200001 finds 200002 and not itself. The trailing blanks
    // stored with 200002 do not hide the match.
    QCOMPARE(FUN同かな名仕先ID("200001", "ﾔﾏﾀﾞ"), QString("200002"));
    QCOMPARE(FUN同かな名仕先ID("200001", "ｽｽﾞｷ"), QString());
  }

  void deletionRules_data() {
    QTest::addColumn<QString>("ID");
    QTest::addColumn<QList<double>>("買掛");  // amounts, credit positive
    QTest::addColumn<QStringList>("本文");
    QTest::addColumn<bool>("削除");
    QTest::addColumn<QString>("焦点");
    QTest::newRow("未登録") << "200009" << QList<double>{} << QStringList{"未登録です  "} << false << "";
    QTest::newRow("現金仕入先") << "200000" << QList<double>{} << QStringList{"フリー仕入先 は 削除 できません"} << false
                           << "Comキャンセル";
    // Credits of 5000 less debits of 2000 leave 3000 owed, which blocks the deletion.
    QTest::newRow("残高有り") << "200001" << QList<double>{5000, -2000}
                          << QStringList{"山田商店 は 買掛残高有るので 削除 できません"} << false << "Comキャンセル";
    // 5000 less 5000 is 0, but the supplier still has ledger records, and these alone block the
    // deletion.
    QTest::newRow("残高0の記録有り") << "200001" << QList<double>{5000, -5000}
                              << QStringList{"過去に 買掛け入出金の記録が有ります 削除 できません"} << false
                              << "Comキャンセル";
    QTest::newRow("削除") << "200001" << QList<double>{}
                        << QStringList{"山田商店を 削除します よろしいですか", "山田商店を 削除しました｡"} << true << "";
  }
  void deletionRules() {
    QFETCH(QString, ID);
    QFETCH(QList<double>, 買掛);
    QFETCH(QStringList, 本文);
    QFETCH(bool, 削除);
    QFETCH(QString, 焦点);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes});
    仕入先("200001", "山田商店");
    // A positive amount becomes a credit (-1) and a negative one a debit (1), with the sign taken
    // off.
    for (int i = 0; i < 買掛.size(); ++i) 買掛行(QString::number(i + 1), "200001", std::abs(買掛[i]), 買掛[i] > 0 ? -1 : 1);
    QString 焦点結果 = "x";
    QCOMPARE(仕入先削除(ID, 焦点結果), 削除);
    QCOMPARE(msg.本文一覧(), 本文);
    QCOMPARE(焦点結果, 焦点);
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_仕入先台帳 WHERE 仕先ID = ?", {ID}).toInt() == 0,
             削除 || ID == "200009");
  }

  void deletionAnsweredNoKeepsTheRow() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbNo});
    仕入先("200001", "山田商店");
    QString 焦点;
    QVERIFY(!仕入先削除("200001", 焦点));
    QCOMPARE(msg.本文一覧(), QStringList{"山田商店を 削除します よろしいですか"});
    QCOMPARE(db::scalar(共通接続, "SELECT 会社名 FROM MT_仕入先台帳 WHERE 仕先ID = '200001'").toString(), QString("山田商店"));
  }

  void payableBalance() {
    testsupport::TempBooks books;
    // The 9 shows that 有無 is set to 0 and not left alone when there are no records.
    int16_t 有無 = 9;
    QCOMPARE(FUN買掛残高取得("200001", 有無), 0.0);
    QCOMPARE(有無, int16_t(0));
    買掛行("1", "200001", 3000.4, -1);
    買掛行("2", "200001", 1000, 1);
    買掛行("3", "200002", 800, -1);
    // Credits of 3000.4 less debits of 1000 give 2000.4, returned as the whole 2000; the 800 of
    // 200002 stays out.
    QCOMPARE(FUN買掛残高取得("200001", 有無), 2000.0);
    QCOMPARE(有無, int16_t(1));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestSupplierCardStore)
#include "tst_supplier_card_store.moc"
