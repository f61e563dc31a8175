/*
 * These tests drive the preset account rules through their plain functions, with no window. Each
 * test opens a temporary book, and those that depend on the fixed accounts reload their IDs before
 * calling the function under test. The save tests script the answer to the confirmation box first,
 * then compare the message texts and the stored columns of 自動設定用_科目. The remaining tests check
 * return codes, typed text and captions directly. Data slots feed the test slot of the same name,
 * one run per row.
 */
#include <QtTest>

#include "books/preset_accounts.h"
#include "books/tests/books_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// Fills the group from the front and leaves the remaining rows as empty strings. The list must not
// be longer than the group, since the index is not checked.
科目名群 群(std::initializer_list<QString> l) {
  科目名群 r;
  int i = 0;
  for (const QString& s : l) r[i++] = s;
  return r;
}

// The brackets make a row stored as one blank visible: it reads "[ ]", while an empty text would
// read "[]".
QStringList 列(const QString& 名) {
  return 行一覧(QStringLiteral("SELECT '[' || %1 || ']' FROM 自動設定用_科目 ORDER BY 並順").arg(db::識別子(名)));
}

}  // namespace

class TestPresetAccounts : public QObject {
  Q_OBJECT
 private slots:
  void saveChecks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("counters");
    QTest::addColumn<QString>("message");
    // Messages are compared character for character, so the \r breaks, the padding inside the
    // brackets and the digit widths count: the purchase text has a half-width 2, the sales text a
    // full-width ３.
    QTest::newRow("no kind") << "" << QStringList() << QStringList() << "処理の種別が選択されてません";
    QTest::newRow("same name twice") << "他入金" << QStringList({"普通預金", "雑収入", "普通預金"}) << QStringList()
                                     << "同じ科目名 [ 普通預金 ]が ２回以上 使われています";
    QTest::newRow("purchases with cash only")
        << "仕入" << QStringList({"現    金", "当座預金"}) << QStringList()
        << "仕入処理の設定科目には\r\r[   買 掛 金   ]\r\r[   現    金    ]\r\r以上　2つの科目は 必ず 指定して下さい";
    QTest::newRow("sales without instalment sales")
        << "売上" << QStringList({"現金売上", "掛 売 上"}) << QStringList({"現    金", "売 掛 金"})
        << "売上処理の設定科目には\r\r[   現金売上   ]\r\r[   掛 売 上    ]\r\r[   割賦売上   ]\r\r以上　３つの科目は "
           "必ず 指定して下さい";
    // Row 4 has a counter account here, so the refusal comes from 雑収入 not being a sales account
    // and not from a missing counter.
    QTest::newRow("sales with another class")
        << "売上" << QStringList({"現金売上", "掛 売 上", "割賦売上", "雑収入"})
        << QStringList({"現    金", "売 掛 金", "割賦売掛金", "現    金"})
        << "売上処理の設定科目は\r\r売上の科目以外設定出来ません\r\r売上の科目で設定して下さい";
    QTest::newRow("fourth sales account without counter")
        << "売上" << QStringList({"現金売上", "掛 売 上", "割賦売上", "修理売上"})
        << QStringList({"現    金", "売 掛 金", "割賦売掛金"})
        << "[ 修理売上 ]の 相手科目が 設定されてません\r\r相手科目を 設定して下さい";
    // This row passes the checks and reaches the confirmation question. The scripted No then keeps
    // the table unchanged, so the same assertions fit it as fit the refusals.
    QTest::newRow("purchases well") << "仕入" << QStringList({"買 掛 金", "現    金"}) << QStringList()
                                    << "仕入処理の 種別欄の固定科目を 設定登録します ";
  }
  void saveChecks() {
    QFETCH(QString, kind);
    QFETCH(QStringList, names);
    QFETCH(QStringList, counters);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目カナ名, 科目名) VALUES ('4114', 'ｼｭｳﾘ', '修理売上')");
    // Runs after the extra account is inserted and before anything looks up a fixed account.
    固定科目ID設定();
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder r;
    r.答え({msgbox::vbNo});
    科目名群 a, c;
    for (int i = 0; i < names.size(); ++i) a[i] = names[i];
    for (int i = 0; i < counters.size(); ++i) c[i] = counters[i];
    const QStringList before = 列("仕入") + 列("売上") + 列("売上相手科目");
    QVERIFY(!既定科目登録(kind, a, c));
    // Joining with '|' also proves that only one message came up, because a second one would add a
    // separator.
    QCOMPARE(r.本文一覧().join('|'), message);
    QCOMPARE(列("仕入") + 列("売上") + 列("売上相手科目"), before);
  }

  void salesSaveWritesBothColumns() {
    testsupport::TempBooks books;
    固定科目ID設定();
    testsupport::BeepCounter beeps;
    testsupport::MsgResponder r;
    r.答え({msgbox::vbYes});
    // Row 2 is left empty on both sides to show that gaps keep their place. 掛 売 上 in row 3 is
    // stored as 4112 with 売 掛 金 as 1121 in the same row, and row 2 becomes a blank in both
    // columns.
    QVERIFY(既定科目登録("売上", 群({"現金売上", "", "掛 売 上", "割賦売上"}), 群({"現    金", "", "売 掛 金", "割賦売掛金"})));
    QCOMPARE(列("売上"), QStringList({"[4111]", "[ ]", "[4112]", "[4113]", "[ ]", "[ ]"}));
    QCOMPARE(列("売上相手科目"), QStringList({"[1111]", "[ ]", "[1121]", "[1122]", "[ ]", "[ ]"}));
    QCOMPARE(r.本文一覧().last(), QString("売上処理の 固定科目 登録終了 "));
    QCOMPARE(r.記録().last().アイコン(), int(msgbox::vbExclamation));
  }

  void purchaseChecks_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("result");
    // The required accounts may stand in any row; here they are in rows 2 and 3. The result is a
    // flag and not a count: with both missing it is still 1.
    QTest::newRow("both") << QStringList({"当座預金", "買 掛 金", "現    金"}) << 0;
    QTest::newRow("cash only") << QStringList({"現    金"}) << 1;
    QTest::newRow("none") << QStringList() << 1;
  }
  void purchaseChecks() {
    QFETCH(QStringList, names);
    QFETCH(int, result);
    testsupport::TempBooks books;
    固定科目ID設定();
    科目名群 a;
    for (int i = 0; i < names.size(); ++i) a[i] = names[i];
    QCOMPARE(FUN仕入設定科目点検(a), result);
  }

  void counterRules_data() {
    QTest::addColumn<QString>("sales");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<int>("result");
    // -1 means the pair is accepted and 0 that it is refused. The three fixed sales accounts take
    // just their own counter: 1112 starts with 11 and is still refused for 4111. Other sales
    // accounts take a code starting with 11, so 1113 passes and 1211 does not.
    QTest::newRow("cash sales, cash") << "4111" << "1111" << -1;
    QTest::newRow("cash sales, bank") << "4111" << "1112" << 0;
    QTest::newRow("credit sales, receivable") << "4112" << "1121" << -1;
    QTest::newRow("instalment, instalment receivable") << "4113" << "1122" << -1;
    QTest::newRow("instalment, receivable") << "4113" << "1121" << 0;
    QTest::newRow("other sales, quick asset") << "4150" << "1113" << -1;
    QTest::newRow("other sales, other asset") << "4150" << "1211" << 0;
  }
  void counterRules() {
    QFETCH(QString, sales);
    QFETCH(QString, counter);
    QFETCH(int, result);
    testsupport::TempBooks books;
    固定科目ID設定();
    QCOMPARE(FNU相手禁止科目調べ(sales, counter), result);
  }

  void typedAccount_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("code");
    QTest::newRow("code") << " 4111 " << int(科目入力種別::番号) << "4111";
    // The kind is judged from the form of the text alone: 4150 counts as a code although no such
    // account exists, and resolves to nothing.
    QTest::newRow("missing code") << "4150" << int(科目入力種別::番号) << "";
    // Kana and the star ask for a search, so no code can be given until an account is picked.
    QTest::newRow("half-width kana") << "ｹﾞﾝ" << int(科目入力種別::検索) << "";
    QTest::newRow("hiragana") << "げん" << int(科目入力種別::検索) << "";
    QTest::newRow("star") << "*" << int(科目入力種別::検索) << "";
    // A name must match with its inner spaces. 現金 without them is still classed as a name but
    // finds no account.
    QTest::newRow("exact name") << "現    金" << int(科目入力種別::名前) << "1111";
    QTest::newRow("inexact name") << "現金" << int(科目入力種別::名前) << "";
    QTest::newRow("empty") << "  " << int(科目入力種別::空) << "";
  }
  void typedAccount() {
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, code);
    testsupport::TempBooks books;
    QCOMPARE(int(科目入力判定(text)), kind);
    QCOMPARE(科目入力解決(text), code);
  }

  void captionsNameTheBankAccount() {
    testsupport::TempBooks books;
    固定科目ID設定();
    // Captions are looked up by the same index as the option buttons on the screen. For 7 and 8
    // they contain the name of the bank account.
    QCOMPARE(処理種別表題(7), QString("その他当座預金入金"));
    QCOMPARE(処理種別表題(8), QString("その他当座預金出金"));
    QCOMPARE(処理種別(9), QString("売掛振替"));
    QCOMPARE(処理種別表題(3), QString("買掛金支払相殺"));
  }
};

// The Q_OBJECT class lives in this source file, so its moc output has to be included after the
// class.
TRELMONT_TEST_GUILESS_MAIN(TestPresetAccounts)
#include "tst_preset_accounts.moc"
