/*
 * Checks the rules that guard the chart of accounts: which codes belong to a class, how a code
 * change spreads to the tables that store it, when an account may be deleted, and what a new
 * account must meet before it is saved. Tests that read or write accounts first create a TempBooks
 * and then work through the shared connection 共通接続, so the books must outlive the calls under
 * test. Message boxes are caught by a MsgResponder, which has to exist before the checked call and
 * is given its answers in advance. Refusals are compared by their whole text, so a changed blank
 * or line break in a message fails here.
 */
#include <QtTest>

#include "books/account_code_change.h"
#include "books/chart_of_accounts.h"
#include "books/tests/books_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// Call this after TempBooks is created. The fixed codes and the limit are program-wide values, so
// a test that depends on them sets them itself rather than relying on the test before it.
void 開く() {
  月度作成("202604", "202604");
  固定科目ID設定();
  勘定科目最大登録数 = 300;
}

// Every stored account code outside the chart, table by table.
QStringList 科目コード所在(const QString& コード) {
  QStringList r;
  // Places with a count of 0 are left out, so comparing the whole list proves both where the code
  // is stored and that it is nowhere else among these columns. The order of the calls below is the
  // order of the result.
  auto 数 = [&](const QString& 名, const QString& sql) {
    const int n = db::scalar(共通接続, sql, {コード}).toInt();
    if (n) r << 名 + "=" + QString::number(n);
  };
  数("科目", "SELECT COUNT(*) FROM MT_勘定科目 WHERE 科目ID = ?");
  数("科目ID", "SELECT COUNT(*) FROM 仕訳帳 WHERE 科目ID = ?");
  数("相手科目ID", "SELECT COUNT(*) FROM 仕訳帳 WHERE 相手科目ID = ?");
  数("税対応科目ID", "SELECT COUNT(*) FROM 仕訳帳 WHERE 税対応科目ID = ?");
  数("借方科目", "SELECT COUNT(*) FROM 簡単入力用仕訳データ WHERE 借方科目 = ?");
  数("貸方科目", "SELECT COUNT(*) FROM 簡単入力用仕訳データ WHERE 貸方科目 = ?");
  // A column name cannot be bound as a parameter, so it is put into the SQL text, quoted; only
  // names from this fixed list get there.
  for (const char* c : {"仕入", "売上", "売掛入金", "売掛振替", "買掛支払", "買掛振替", "他入金", "他出金", "当座の入金",
                        "当座の出金", "口座の入金", "口座の出金", "在庫調整", "売上相手科目"})
    数(QString::fromUtf8(c), QStringLiteral("SELECT COUNT(*) FROM 自動設定用_科目 WHERE \"%1\" = ?").arg(QString::fromUtf8(c)));
  return r;
}

}  // namespace

// A slot ending in _data supplies the rows for the slot of the same name, and the test body runs
// once per row. Books created in the body are therefore new for each row.
class TestChartOfAccounts : public QObject {
  Q_OBJECT
 private slots:
  void classTable_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("texts");
    QTest::newRow("11") << "11" << 1 << "貸借|資  産    |当座資産";
    QTest::newRow("41 keeps its blanks") << "41" << 13 << "損益|営業収益  |売上";
    QTest::newRow("91") << "91" << 25 << "損益|特別損益  |特別損失";
    // An unknown class gives -1, not 0, because 0 is the index of the blank entry in the class
    // arrays.
    QTest::newRow("99 is no class") << "99" << -1 << "||";
    QTest::newRow("18 is no class") << "18" << -1 << "||";
  }
  void classTable() {
    QFETCH(QString, code);
    QFETCH(int, position);
    QFETCH(QString, texts);
    QCOMPARE(fun科目コード左2桁区分位置(code), position);
    QStringList c, a, b, d;
    勘定科目区分用データ(c, a, b, d);
    // 25 classes and the blank entry at index 0, so class 91 at position 25 is the last element.
    QCOMPARE(c.size(), 26);
    QVERIFY(c[0].isEmpty());
    // For -1 the blank entry is read instead, which joins to "||", the text expected for codes
    // without a class.
    const int i = position < 0 ? 0 : position;
    QCOMPARE(QStringList({a[i], b[i], d[i]}).join('|'), texts);
  }

  void sameCodeAndFixedAccounts() {
    testsupport::TempBooks books;
    開く();
    QString 名 = "元";
    // On a hit the check returns 1 and overwrites its second argument with the name of the account
    // found. The argument is then reset to 元 so that the miss below can show it is left untouched.
    QCOMPARE(Fun同科目有無点検("1111", 名), 1);
    QCOMPARE(名, QString("現    金"));
    名 = "元";
    QCOMPARE(Fun同科目有無点検("1115", 名), 0);
    QCOMPARE(名, QString("元"));
    QCOMPARE(FUN固定科目点検("1112"), -2);  // 当座預金 is also the main bank account
    QCOMPARE(FUN固定科目点検("5711"), 0);
    設定値書込み("主力口座", "普通預金");
    // The fixed codes are held in memory, so they have to be loaded again after the setting is
    // written; only then does 1113 count as fixed.
    固定科目ID設定();
    QVERIFY(FUN固定科目点検("1113") != 0);
    QCOMPARE(FUN科目数(), db::scalar(共通接続, "SELECT COUNT(*) FROM MT_勘定科目").toInt());
  }

  // An empty message marks a change that is accepted. Icon 16 is the critical icon, 0 is a box
  // without one.
  void codeChangeChecks_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("icon");
    QTest::newRow("three characters") << "5711" << "571" << "科目コードは ４桁で 入力して下さい" << 16;
    QTest::newRow("five characters") << "5711" << "57111" << "科目コードは ４桁で 入力して下さい" << 16;
    QTest::newRow("bank outside class 11")
        << "1112" << "1211" << "当座預金の 科目コードの 前２桁は [ 11 ]でなければ なりません" << 16;
    QTest::newRow("receivable outside class 11")
        << "1121" << "1299" << "売 掛 金の 科目コードの 前２桁は [ 11 ]でなければ なりません" << 16;
    QTest::newRow("letter") << "5711" << "12a4" << "科目コードは 数字で 入力して下さい" << 16;
    // A numeric conversion would read 12E2 as 1200, so the check has to look at the characters
    // themselves.
    QTest::newRow("exponent") << "5711" << "12E2" << "科目コードは 数字で 入力して下さい" << 16;
    QTest::newRow("below 1111") << "5711" << "1110" << "科目コードは [ 1111 ]より 大きな数字で 入力して下さい" << 16;
    // 1111 passes the lower bound, although 1110 does not, and is refused only because an account
    // already has it.
    QTest::newRow("1111 is taken")
        << "5711" << "1111"
        << "同じ ｺｰﾄﾞ番号で [　現    金　] の　科目が登録済み\r\r[　1111　] 以外のコード番号を使ってください" << 0;
    QTest::newRow("no class 18") << "5711" << "1811"
                                 << "科目コード [ 1811 ]の前２桁　( 18 ) は 該当する 区分コードは 有りません\r\r" << 16;
    QTest::newRow("no class 99") << "5711" << "9998"
                                 << "科目コード [ 9998 ]の前２桁　( 99 ) は 該当する 区分コードは 有りません\r\r" << 16;
    QTest::newRow("bank within class 11") << "1112" << "1115" << "" << 0;
  }
  void codeChangeChecks() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, message);
    QFETCH(int, icon);
    testsupport::TempBooks books;
    開く();
    testsupport::MsgResponder r;
    QCOMPARE(FUN科目コード変更前点検(from, to), message.isEmpty() ? 0 : 1);
    if (message.isEmpty()) {
      QCOMPARE(r.件数(), 0);
    } else {
      // Comparing the whole list also shows that the check stops at the first rule broken: one
      // refusal, one box.
      QCOMPARE(r.本文一覧(), QStringList{message});
      QCOMPARE(r.記録()[0].アイコン(), icon);
    }
  }

  // Moving 商品 from 1399 to 1398 reaches the chart, both line columns, the
  // templates and every preset column, and the fixed codes follow.
  void codeChangeReachesEveryTable() {
    testsupport::TempBooks books;
    開く();
    // One call writes two lines, 1399 against 2112 and 2112 against 1399, so the code appears once
    // as 科目ID and once as 相手科目ID.
    仕訳("10000000", "202604", "1399", "2112", 500);
    // Without a WHERE this marks both lines, hence the count of 2 below.
    db::exec(共通接続, "UPDATE 仕訳帳 SET 税対応科目ID = '1399'");
    db::exec(共通接続,
             "INSERT INTO 簡単入力用仕訳データ (登録番号, 借方科目, 貸方科目) VALUES (1001, '1399', '1111'), "
             "(1001, '1111', '1399')");
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 仕入 = '1399', 在庫調整 = '1399', 売上相手科目 = '1399' WHERE 並順 = '5'");
    QCOMPARE(科目コード所在("1399"), QStringList({"科目=1", "科目ID=1", "相手科目ID=1", "税対応科目ID=2", "借方科目=1",
                                                  "貸方科目=1", "仕入=1", "在庫調整=1", "売上相手科目=1"}));
    科目コード変更登録("1399", "1398");
    // The change leaves 税対応科目ID alone: both lines still hold 1399 there, and 1398 does not appear
    // in that column.
    QCOMPARE(科目コード所在("1399"), QStringList({"税対応科目ID=2"}));
    QCOMPARE(科目コード所在("1398"), QStringList({"科目=1", "科目ID=1", "相手科目ID=1", "借方科目=1", "貸方科目=1", "仕入=1",
                                                  "在庫調整=1", "売上相手科目=1"}));
    QCOMPARE(商品科目ID, QString("1398"));
  }

  void codeChangeIsOneTransaction() {
    testsupport::TempBooks books;
    開く();
    仕訳("10000000", "202604", "5711", "1111", 500);
    // With the template table gone, one of the updates must fail, and whatever was already changed
    // has to be rolled back.
    db::exec(共通接続, "DROP TABLE 簡単入力用仕訳データ");
    QVERIFY_THROWS_EXCEPTION(db::DbError, 科目コード変更登録("5711", "5798"));
    QCOMPARE(行一覧("SELECT 科目ID FROM MT_勘定科目 WHERE 科目ID IN ('5711', '5798')"), QStringList{"5711"});
    // The credit line has 貸借区分 -1 and sorts first: own code 1111 followed by counter account 5711,
    // then the debit line the other way round.
    QCOMPARE(行一覧("SELECT 科目ID || 相手科目ID FROM 仕訳帳 ORDER BY 貸借区分"), QStringList({"11115711", "57111111"}));
  }

  void codeChangeQuestion() {
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    r.答え({msgbox::vbNo});
    QVERIFY(!科目コード変更確認("雑費", "5799", "5798"));
    QCOMPARE(r.本文一覧(),
             QStringList{"雑費 の 科目コード [ 5799 ] を\r\r5799 ⇒ 5798 に　変更します \r\r確認よろしいですか "});
    QCOMPARE(r.記録()[0].ボタン(), int(msgbox::vbYesNo));
  }

  void deleting_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("deleted");
    const QString 三行 = "科目コード = 5720\r\r科目かな名 = ﾎｹﾝﾘｮｳ\r\r科目漢字名 = 保険料\r\r";
    QTest::newRow("nothing marked") << "" << "削除する 科目が 選択されてません。" << false;
    QTest::newRow("fixed account") << "1112" << "1112は 削除出来ません" << false;
    QTest::newRow("missing") << "5798" << "5798 の　科目コードは　登録されていません" << false;
    // "line" and "preset" are short marks that the test body replaces with the full refusal text.
    QTest::newRow("journal line") << "5711" << "line" << false;
    QTest::newRow("preset") << "5714" << "preset" << false;
    // A template does not protect its account: 5720 is used by one and is still deleted. Two boxes
    // are expected, the question and the confirmation, joined by '|'.
    QTest::newRow("template only") << "5720" << 三行 + "を 削除します。|" + 三行 + "を 削除しました" << true;
  }
  void deleting() {
    QFETCH(QString, code);
    QFETCH(QString, message);
    QFETCH(bool, deleted);
    testsupport::TempBooks books;
    開く();
    仕訳("10000000", "202604", "5711", "1111", 500);
    db::exec(共通接続, "INSERT INTO 簡単入力用仕訳データ (登録番号, 借方科目, 貸方科目) VALUES (1001, '5720', '1111')");
    testsupport::MsgResponder r;
    // The Yes is queued for all rows, but the refused ones end before any question is asked.
    r.答え({msgbox::vbYes});
    QCOMPARE(科目削除(code), deleted);
    if (message == "line")
      message = "科目コード = 5711\r\r科目かな名 = ﾘｮﾋｺｳﾂｳﾋ\r\r科目漢字名 = 旅費交通費\r\rの 科目は　使用中につき　削除できません";
    if (message == "preset")
      message = "科目コード = 5714\r\r科目かな名 = ｼｮｳﾓｳﾋﾝ\r\r科目漢字名 = 消耗品費\r\rの 科目は　使用中につき　削除できません";
    QCOMPARE(r.本文一覧().join('|'), message);
    // The account must be absent when it was deleted or was never there (5798 and the empty code).
    // In the other refused rows it must still be in the chart.
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_勘定科目 WHERE 科目ID = ?", {code}).toInt() == 0,
             deleted || code == "5798" || code.isEmpty());
  }

  void kanaAndNameChecks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("kana empty") << "kana" << "" << "カナ名が有りません";
    QTest::newRow("kana of ten") << "kana" << "ｱｲｳｴｵｶｷｸｹｺ" << "";
    QTest::newRow("kana of eleven") << "kana" << "ｱｲｳｴｵｶｷｸｹｺｻ" << "10文字以内で入力して下さい";
    // The limit counts half-width characters after conversion. A voiced kana becomes two, so these
    // ten make 20.
    QTest::newRow("ten voiced kana") << "kana" << "がぎぐげござじずぜぞ" << "10文字以内で入力して下さい";
    QTest::newRow("name empty") << "name" << "" << "科目名が有りません";
    QTest::newRow("name of eight") << "name" << "一二三四五六七八" << "";
    QTest::newRow("name of nine") << "name" << "一二三四五六七八九" << "漢字８文字以内で入力して下さい";
    QTest::newRow("name of another") << "name" << "通信費" << "既に [ 通信費 ] は 科目コード [ 5712 ] で 使われています";
    // The check is given code 5799, which already owns this name, so an account does not collide
    // with itself.
    QTest::newRow("own name again") << "name" << "雑費" << "";
  }
  void kanaAndNameChecks() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    const int 結果 = kind == "kana" ? FUNかな名変更前点検(科目かな名変換(text)) : FUN漢字科目名変更前点検("5799", text);
    QCOMPARE(結果, message.isEmpty() ? 0 : 1);
    QCOMPARE(r.本文一覧().join('|'), message);
  }

  void kanaConversion() {
    // A voiced kana splits into the base character and its mark, so 6 characters become 7, while
    // full-width letters and digits become plain ASCII.
    QCOMPARE(科目かな名変換("がいこうＡ１"), QString("ｶﾞｲｺｳA1"));
    QCOMPARE(科目かな名変換("リース"), QString("ﾘｰｽ"));
  }

  // The result names the field at fault: 1 the code, 2 the reading, 3 the name, 4 the limit on the
  // number of accounts, and 0 when all is well.
  void newAccountSaveChecks_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("kana");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("limit reached") << "5798" << "ｱ" << "新" << 0 << 4
                                   << "科目登録数が 0 になりました。　0 以上は 登録できません";
    QTest::newRow("no code") << " " << "ｱ" << "新" << 300 << 1 << "科目コードが　設定されてません";
    QTest::newRow("three digits") << "579" << "ｱ" << "新" << 300 << 1
                                  << "科目コードが　４桁でない\r\r科目コードは４桁で入力して下さい";
    // Four characters long, so it passes the length rule and is caught by the digit rule.
    QTest::newRow("not digits") << "12.5" << "ｱ" << "新" << 300 << 1 << "科目コード 数字で 入力して下さい";
    QTest::newRow("no class") << "1811" << "ｱ" << "新" << 300 << 1 << "上位2桁の [ 18 ] は 分類するための該当項目無し";
    QTest::newRow("no reading") << "5798" << "  " << "新" << 300 << 2 << "科目かな名が　設定されてません";
    QTest::newRow("no name") << "5798" << "ｱ" << " " << 300 << 3 << "科目名が　設定されてません";
    QTest::newRow("code taken") << "5799" << "ｱ" << "新" << 300 << 1
                                << "コード番号 [ 5799 ] は   [　雑費　] の　科目で登録済み\r\r[　5799　] "
                                   "以外のコード番号を使ってください";
    // Six characters as typed, but 12 after conversion to half-width.
    QTest::newRow("reading too long") << "5798" << "ぱぴぷぺぽぱ" << "新" << 300 << 2
                                      << "科目カナ名は ｶﾀｶﾅで 10文字以内で 入力して下さい";
    QTest::newRow("name of nine") << "5798" << "ｱ" << "一二三四五六七八九" << 300 << 3
                                  << "科目名は 漢字で ８文字以内で 入力して下さい";
    QTest::newRow("name taken") << "5798" << "ｱ" << "雑費" << 300 << 3
                                << "科目名の [ 雑費 ] は ｺｰﾄﾞ番号 [　5799　] で 既に登録済み\r\r[　雑費　] "
                                   "以外の 科目名を 使ってください";
    QTest::newRow("well") << " 5798 " << "ざつ" << "雑損" << 300 << 0 << "";
  }
  void newAccountSaveChecks() {
    QFETCH(QString, code);
    QFETCH(QString, kana);
    QFETCH(QString, name);
    QFETCH(int, limit);
    QFETCH(int, result);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    // The limit is set here from the row because 開く, which would make it 300, is not called.
    勘定科目最大登録数 = int16_t(limit);
    testsupport::MsgResponder r;
    QCOMPARE(int(FUN登録前点検(code, kana, name)), result);
    QCOMPARE(r.本文一覧().join('|'), message);
    // The check rewrites its arguments: " 5798 " comes back trimmed and ざつ comes back as ｻﾞﾂ,
    // ready to be stored.
    if (result == 0) {
      QCOMPARE(code, QString("5798"));
      QCOMPARE(kana, QString("ｻﾞﾂ"));
    }
  }

  // This check looks at the code alone, and its texts for a wrong length and a taken code differ
  // from those of the save check.
  void newAccountCodeOnEnter_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("not digits") << "12a4" << "科目コード 数字で 入力して下さい";
    QTest::newRow("three") << "415" << "4 桁で 入力して下さい ";
    QTest::newRow("no class") << "1811" << "上位2桁の [ 18 ] は 分類するための該当項目無し";
    QTest::newRow("taken") << "4111"
                           << "同じ ｺｰﾄﾞ番号で [　現金売上　] の　科目が登録済み\r\r[　4111　] 以外のコード番号を使ってください";
    QTest::newRow("free") << "4150" << "";
  }
  void newAccountCodeOnEnter() {
    QFETCH(QString, code);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    testsupport::MsgResponder r;
    QCOMPARE(FUN新規科目コード入力点検(code), message.isEmpty() ? 0 : 1);
    QCOMPARE(r.本文一覧().join('|'), message);
  }
};

// The test class is declared in a .cpp, so its moc output has to be included after it.
TRELMONT_TEST_GUILESS_MAIN(TestChartOfAccounts)
#include "tst_chart_of_accounts.moc"
