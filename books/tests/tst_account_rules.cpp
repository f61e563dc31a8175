/*
 * Checks the rules that entry screens apply to accounts: which account a kind of entry may use,
 * how the account boxes are preset, locked and coloured, what is checked before saving, and how a
 * party's address and open balance are found. The box rules are tested twice, as plain state
 * values and on real QLineEdits reached through pointers. init gives every test a new book before
 * the fixed accounts are set, and some rules also read the global 現在処理項目, which the tests set
 * before the call.
 */
#include <QLineEdit>
#include <QtTest>

#include "books/account_rules.h"
#include "books/fixed_accounts.h"
#include "books/ui/account_boxes.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "posting_support.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;

class TestAccountRules : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;

 private slots:
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    固定科目ID設定();
  }
  void cleanup() {
    // The book and the global kind of entry are both dropped, so a kind set in one test cannot
    // steer the next.
    books.reset();
    現在処理項目.clear();
  }

  // The account by its name in the starter chart.
  void whichAccountsAKindMayUse_data() {
    // Result -1 means the account may be used, 0 that it is refused. Names carry the inner spaces
    // of the starter chart, as in "現    金".
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("result");
    const std::tuple<const char*, const char*, int> 表[] = {
        {"売上", "現金売上", -1},     {"売上", "4120", 0},          {"売上", "現    金", 0},
        {"仕入", "掛 売 上", 0},      {"仕入", "商    品", 0},      {"仕入", "現    金", -1},
        {"仕入", "割賦売掛金", 0},    {"売掛入金", "現    金", -1}, {"売掛入金", "支払手形", 0},
        {"売掛入金", "残高", 0},      {"売掛振替", "当座預金", 0},  {"売掛振替", "前受金", -1},
        {"買掛支払", "当座預金", -1}, {"買掛支払", "買 掛 金", 0},  {"買掛振替", "現    金", 0},
        {"他入金", "雑収入", -1},     {"他入金", "当期利益", 0},    {"他出金", "現    金", 0},
        {"口座の入金", "当座預金", 0}, {"口座の出金", "前払金", -1}, {"その他振替", "諸    口", 0},
        {"在庫調整", "残高", -1},     {"在庫調整", "商    品", -1}, {"在庫調整", "割賦売掛金", 0},
        {"在庫調整", "掛 売 上", 0},  {"初期設定", "売 掛 金", 0},  {"初期設定", "現    金", -1},
        {"何か", "売 掛 金", -1},
    };
    for (const auto& [区分, 科目, 結果] : 表)
      QTest::addRow("%s %s", 区分, 科目) << QString::fromUtf8(区分) << QString::fromUtf8(科目) << 結果;
  }
  void whichAccountsAKindMayUse() {
    QFETCH(QString, kind);
    QFETCH(QString, account);
    QFETCH(int, result);
    // An entry that begins with a digit, such as "4120", is already a code; others are looked up
    // by name.
    const QString ID = account.front().isDigit() ? account : FUN科目ID取得(account);
    testsupport::MsgResponder 応答;
    QCOMPARE(FUN科目選択可否点検(ID, kind), result);
    // A refusal shows one message, except for 初期設定, which refuses 売 掛 金 silently.
    QCOMPARE(応答.件数(), result == 0 && kind != "初期設定" ? 1 : 0);
    if (応答.件数()) {
      QCOMPARE(応答.記録()[0].題名, QString("科目の選択まちがい"));
      QCOMPARE(応答.記録()[0].本文, kind + "処理では " + FUN科目名取得(ID) + " の 勘定科目の設定は 出来ません");
    }
  }

  void presetBoxes() {
    // The comparison is on text. The rows up to '1' keep their 売上 preset and fill the first two
    // boxes; the others become blank.
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = ' ' WHERE 並順 > '1'");
    現在処理項目 = "売上";
    auto 行 = 固定科目枠設定("売上");
    QCOMPARE(行[0].種別名, QString("現金売上"));
    QCOMPARE(行[1].種別名, QString("掛 売 上"));
    for (int k = 0; k < 2; ++k) {
      QCOMPARE(行[k].種別名色, 科目枠_緑);
      QVERIFY(行[k].種別名有効 && 行[k].金額欄有効 && 行[k].税金額欄有効);
      QCOMPARE(行[k].金額欄色, 科目枠_白);
    }
    // As long as the kind has some preset, boxes without a name are locked and green.
    for (int k = 2; k < 科目行数; ++k) {
      QVERIFY(行[k].種別名.isEmpty());
      QVERIFY(!行[k].種別名有効 && !行[k].金額欄有効 && !行[k].税金額欄有効);
      QCOMPARE(行[k].税金額欄色, 科目枠_緑);
    }
    現在処理項目 = "在庫調整";
    for (const auto& r : 固定科目枠設定("在庫調整")) QVERIFY(!r.税金額欄有効 && r.税金額欄色 == 科目枠_緑);
    現在処理項目 = "売掛入金";
    // With no preset at all the opposite holds: the boxes stay empty but open and white, so that
    // accounts can be typed.
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売掛入金 = NULL");
    for (const auto& r : 固定科目枠設定("売掛入金"))
      QVERIFY(r.種別名.isEmpty() && r.種別名有効 && r.金額欄有効 && r.種別名色 == 科目枠_白);
    // A box with only a space counts as empty and turns white; other text turns it green, whether
    // or not it names an account.
    QCOMPARE(科目枠着色({"現金売上", " ", "", "x", "", ""}),
             (std::array<int, 科目行数>{科目枠_緑, 科目枠_白, 科目枠_白, 科目枠_緑, 科目枠_白, 科目枠_白}));
    // 1 and 2 are markers, not real colours: they show that the transfer version recolours filled
    // boxes and leaves the colour of empty ones as it was.
    std::array<int, 科目行数> 借方色{1, 1, 1, 1, 1, 1}, 貸方色{2, 2, 2, 2, 2, 2};
    振替科目枠着色({"現    金", "", "", "", "", ""}, {"", "", "", "", "", "残高"}, 借方色, 貸方色);
    QCOMPARE(借方色, (std::array<int, 科目行数>{科目枠_緑, 1, 1, 1, 1, 1}));
    QCOMPARE(貸方色, (std::array<int, 科目行数>{2, 2, 2, 2, 2, 科目枠_緑}));
  }

  // The rules' states land on an entry screen's boxes; amounts stay.
  void boxesTakeTheirStates() {
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = ' ' WHERE 並順 > '1'");
    現在処理項目 = "売上";
    // The arrays own the boxes and 枠 only points to them, so they are declared first and outlive
    // it.
    std::array<QLineEdit, 科目行数> 名, 額, 税;
    科目枠群 枠;
    for (int k = 0; k < 科目行数; ++k) {
      枠.Txt種別名[k] = &名[k], 枠.Txt金額欄[k] = &額[k], 枠.Txt税金額欄[k] = &税[k];
      名[k].setText("古い");
      額[k].setText("100");
    }
    固定科目枠設定("売上", 枠);
    QCOMPARE(名[0].text(), QString("現金売上"));
    QCOMPARE(科目枠色(&名[0]), 科目枠_緑);
    QVERIFY(名[0].isEnabled() && 額[0].isEnabled() && 税[0].isEnabled());
    QCOMPARE(科目枠色(&額[0]), 科目枠_白);
    QVERIFY(名[3].text().isEmpty());
    QVERIFY(!名[3].isEnabled() && !額[3].isEnabled() && !税[3].isEnabled());
    QCOMPARE(科目枠色(&税[3]), 科目枠_緑);
    // Row 3 is locked and its name cleared, yet its amount is still there.
    QCOMPARE(額[3].text(), QString("100"));

    // Recolouring goes by the present text alone: the emptied box turns white and the newly filled
    // one green, although it was locked before.
    名[0].clear();
    名[3].setText("現    金");
    科目枠着色(枠);
    QCOMPARE(科目枠色(&名[0]), 科目枠_白);
    QCOMPARE(科目枠色(&名[3]), 科目枠_緑);

    std::array<QLineEdit, 科目行数> 借, 貸;
    std::array<QLineEdit*, 科目行数> 借方, 貸方;
    for (int k = 0; k < 科目行数; ++k) 借方[k] = &借[k], 貸方[k] = &貸[k];
    QPalette 赤 = 貸[2].palette();
    赤.setColor(QPalette::Base, Qt::red);
    貸[2].setPalette(赤);
    借[1].setText("残高");
    振替科目枠着色(借方, 貸方);
    QCOMPARE(科目枠色(&借[1]), 科目枠_緑);
    QCOMPARE(科目枠色(&貸[2]), 0xFF0000);  // empty: keeps its colour
  }

  void checksBeforeSaving() {
    testsupport::MsgResponder 応答;
    // Full-width spaces count as blank too, and six blank amounts give 1 with a message. A single
    // "0" is an amount and passes.
    QCOMPARE(FUN金額設定点検({" ", "  ", "", "", "", "　"}), 1);
    QCOMPARE(応答.記録()[0].本文, QString("金額が 設定されてない"));
    QCOMPARE(FUN金額設定点検({"", "", "0", "", "", ""}), 0);
    // The name matches only when asked for without spaces: "現金" finds the stored "現    金", while
    // the spaced form gives 0 even after another such account is added.
    QCOMPARE(FUN科目名登録数("現    金"), 0);
    QCOMPARE(FUN科目名登録数("現金"), 1);
    db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES ('7777', '現    金')");
    QCOMPARE(FUN科目名登録数("現    金"), 0);
    // A new book already holds customer 100000 and supplier 200000.
    QCOMPARE(FUN顧客ID件数("100000"), 1);
    QCOMPARE(FUN顧客ID件数("100001"), 0);
    QCOMPARE(FUN仕入先登録数("200000"), 1);
    商品登録("P1", "品");
    QCOMPARE(FUN商品登録数("P1"), 1);
  }

  void partyNameAndAddress() {
    顧客登録("100001", " 山田 ");
    // The filler text shows which of the four values a call has really set.
    QString 氏名 = "前", かな = "前", 住所 = "前", 電話 = "前";
    相手先住所氏名読込み("100001", 氏名, かな, 住所, 電話);
    QCOMPARE(QStringList({氏名, かな, 住所, 電話}), (QStringList{"山田", "ｼｹﾝ", "町", "03-1"}));
    相手先住所氏名読込み("200000", 氏名, かな, 住所, 電話);
    QCOMPARE(氏名, QString("フリー仕入先"));
    QCOMPARE(電話, QString());
    // An unknown party changes nothing, so the name is still that of the call before.
    相手先住所氏名読込み("100099", 氏名, かな, 住所, 電話);
    QCOMPARE(氏名, QString("フリー仕入先"));
  }

  // The balance up to the month, without the journal under correction; a
  // supplier's open payable is positive.
  void partyBalances() {
    // Writes the ledger row that ties the journal to the party and one journal line. 貸借 is the
    // sign of the amount, 1 or -1. Table and column are joined into the text because SQL
    // parameters can carry values only.
    auto 仕訳 = [](const QString& 番号, const QString& 表, const QString& 列, const QString& 相手, const QString& 科目,
                   int 貸借, double 金額, const QString& 月) {
      db::exec(共通接続, "INSERT INTO " + 表 + " (仕訳番号, " + 列 + ", 処理年月) VALUES (?, ?, ?)", {番号, 相手, 月});
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?)",
               {番号, 科目, 貸借, 金額, 月});
    };
    仕訳("10000001", "売掛元帳", "顧客ID", "100001", 売掛金科目ID, 1, 5000, "202603");
    // The only journal is the one left out, so nothing remains.
    QCOMPARE(掛残高算出("100001", "10000001", "202604"), 0.0);
    仕訳("10000002", "売掛元帳", "顧客ID", "100001", 売掛金科目ID, -1, 1200, "202604");
    仕訳("10000003", "売掛元帳", "顧客ID", "100001", 売掛金科目ID, 1, 900, "202605");
    仕訳("10000004", "売掛元帳", "顧客ID", "100001", 割賦売掛金科目ID, 1, 700, "202604");
    // 5000 - 1200 = 3800: the 900 belongs to a later month and the 700 stands on the instalment
    // account, which is not counted. Leaving out the 1200 journal gives 5000 again.
    QCOMPARE(掛残高算出("100001", "", "202604"), 3800.0);
    QCOMPARE(掛残高算出("100001", "10000002", "202604"), 5000.0);
    仕訳("10000005", "買掛元帳", "仕先ID", "200001", 買掛金科目ID, -1, 1000, "202603");
    // The number 10000009 matches no journal, so nothing is left out, and the credit of 1000 comes
    // back positive.
    QCOMPARE(掛残高算出("200001", "10000009", "202604"), 1000.0);
  }
};

TRELMONT_TEST_MAIN(TestAccountRules)
#include "tst_account_rules.moc"
