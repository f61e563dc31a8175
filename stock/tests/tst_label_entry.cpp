// The label editor's save: its refusals and questions in order, nothing
// written before the confirmation, and the fields filled from a product or
// from a label of the work list.
#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "stock/label_entry.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/stock_rows.h"
#include "tests/support/test_main.h"

using namespace stock_test;
using testsupport::行一覧;

namespace {

// This form passes every check as it stands: 5 copies against a stock of 1,200, so no question
// about the stock comes up. Keep it so, because each data row below spoils one field and expects
// only that field's message.
ラベル欄 新規欄() {
  ラベル欄 f;
  f.編集モード = "新規作成";
  f.商品ID = "1001";
  f.型式 = "りんご";
  f.単価 = "80";
  f.売単価 = "100";
  f.税込売価 = "108";
  f.前残 = "1,200";
  f.印刷枚数 = "5";
  f.在庫管理 = "管理する";
  return f;
}

// Saving makes one row per copy, so 5 copies count as 5.
int 作業数() { return db::scalar(共通接続, "SELECT count(*) FROM バーコードラベル編集用TBL").toInt(); }

}  // namespace

// Each test opens its own TempBooks, which is why label numbers can be expected to start at 1.
class LabelEntryTest : public QObject {
  Q_OBJECT
 private slots:
  void checksInOrder_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<int>("made");
    const QString 確認 = "商品 [ りんご ]　の バーコード\r\r[ 5 ] 枚分 を\r\r登録します";
    const int Y = msgbox::vbYes, N = msgbox::vbNo;
    QTest::newRow("all well") << "" << "" << QList<int>{Y} << QStringList{確認} << 5;
    QTest::newRow("confirmation No") << "" << "" << QList<int>{N} << QStringList{確認} << 0;
    // A single blank counts as no product, just like an empty field would.
    QTest::newRow("no product") << "商品ID" << " " << QList<int>{} << QStringList{"商品がセットされていません"} << 0;
    QTest::newRow("price empty") << "売単価" << "" << QList<int>{} << QStringList{"販売価格が間違っています"} << 0;
    QTest::newRow("price letters") << "売単価" << "abc" << QList<int>{} << QStringList{"販売価格が間違っています"} << 0;
    // The negative price has its own text, with a blank after が, unlike the text for an empty or
    // non-numeric price.
    QTest::newRow("price negative") << "売単価" << "-5" << QList<int>{} << QStringList{"販売価格が 間違っています"} << 0;
    QTest::newRow("no shown price, Yes") << "税込売価" << "" << QList<int>{Y, Y}
                                       << QStringList{"表示価格が 有りませんがが よろしいですか", 確認} << 5;
    QTest::newRow("no shown price, No") << "税込売価" << "0" << QList<int>{N}
                                      << QStringList{"表示価格が 有りませんがが よろしいですか"} << 0;
    QTest::newRow("copies 0") << "印刷枚数" << "0" << QList<int>{} << QStringList{"印刷枚数が間違っています"} << 0;
    QTest::newRow("copies empty") << "印刷枚数" << "" << QList<int>{} << QStringList{"印刷枚数が間違っています"} << 0;
    QTest::newRow("copies letters") << "印刷枚数" << "ab" << QList<int>{} << QStringList{"印刷枚数が間違っています"} << 0;
    // 40000 is a valid number but above 32767, the largest signed 16-bit value, and gets the same
    // refusal as letters.
    QTest::newRow("copies beyond 16 bits") << "印刷枚数" << "40000" << QList<int>{} << QStringList{"印刷枚数が間違っています"} << 0;
    // 5 copies against 3 in stock only raises a question; Yes leads on to the confirmation.
    QTest::newRow("more than in stock") << "前残" << "3" << QList<int>{Y, Y}
                                       << QStringList{"印刷枚数が 在庫数より 多いですが よろしいですか", 確認} << 5;
    QTest::newRow("negative stock") << "前残" << "-1" << QList<int>{N}
                                    << QStringList{"印刷枚数が 在庫数より 多いですが よろしいですか"} << 0;
  }
  void checksInOrder() {
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, asked);
    QFETCH(int, made);
    testsupport::TempBooks books;
    ラベル欄 f = 新規欄();
    // A field name in the data that has no line here would leave the form unchanged, so a new
    // field needs its own line.
    if (field == "商品ID") f.商品ID = value;
    if (field == "売単価") f.売単価 = value;
    if (field == "税込売価") f.税込売価 = value;
    if (field == "印刷枚数") f.印刷枚数 = value;
    if (field == "前残") f.前残 = value;
    {
      testsupport::MsgResponder m;
      // Refusals need no answer in the data, so a row may list more texts than answers.
      for (int a : answers) m.答え({a});
      ラベル保存(共通接続, f);
      // Comparing the whole list also proves that no further box follows a refusal or a No.
      QCOMPARE(m.本文一覧(), asked);
    }
    QCOMPARE(作業数(), made);
    // DISTINCT folds the five copies into one line, so a single result shows that all carry the
    // same prices. An empty 税込売価 is stored as 0.
    if (made) QCOMPARE(行一覧("SELECT DISTINCT 仕入単価, 税込単価 FROM バーコードラベル編集用TBL"),
                       QStringList({field == "税込売価" ? "80|0" : "80|108"}));
  }

  void changeOfTwoProductsIsRefused() {
    testsupport::TempBooks books;
    testsupport::MsgResponder m;
    m.答え({msgbox::vbYes});
    ラベル欄 f = 新規欄();
    f.印刷枚数 = "2";
    ラベル保存(共通接続, f);
    f.商品ID = "1002";
    ラベル保存(共通接続, f);
    // Two copies of each product were saved, so labels 1 and 2 belong to 1001 and labels 3 and 4
    // to 1002; the range 1 to 4 spans both.
    const QString a = インストアコード(1), d = インストアコード(4);
    ラベル欄 g = 新規欄();
    g.編集モード = "変更";
    g.選択開始 = a;
    g.選択終了 = d;
    // Without this the list would still hold the confirmations of the two saves above.
    m.消去();
    QVERIFY(!ラベル保存(共通接続, g));
    QCOMPARE(m.本文一覧(), QStringList({"２機種以上を一度に変更する事は出来ません"}));
    g.選択終了 = インストアコード(2);
    g.型式 = "ふじ";
    m.消去();
    m.答え({msgbox::vbYes});
    QVERIFY(ラベル保存(共通接続, g));
    QCOMPARE(m.本文一覧(), QStringList({"[ " + a + " ] から [ " + インストアコード(2) +
                                         " ] までの バーコードラベル データを\r\r変更します"}));
    // The save writes back into the fields it is given: after a successful change the start of the
    // range is empty.
    QVERIFY(g.選択開始.isEmpty());
    QCOMPARE(行一覧("SELECT 型式 FROM バーコードラベル編集用TBL ORDER BY バーコード"),
             QStringList({"ふじ", "ふじ", "りんご", "りんご"}));
  }

  void fieldsFromAProductAndALabel() {
    testsupport::TempBooks books;
    分類("0001", "果物");
    商品("1001", "0001", "りんご", 80, 0);
    db::exec(共通接続, "UPDATE MT_商品 SET 売り価格 = 1280 WHERE 商品ID = '1001'");
    ラベル欄 f;
    新規ラベルデータ表示(共通接続, f, "1001", "10");
    QCOMPARE(f.型式, "りんご");
    QCOMPARE(f.摘要1, "果物");
    QCOMPARE(f.売単価, "1,280");
    // 1280 plus 10 percent is 1408; the rate is the "10" passed above.
    QCOMPARE(f.税込売価, "1,408");
    QCOMPARE(f.在庫管理, "管理しない");
    QCOMPARE(f.印刷枚数, "0");
    ラベル内容 v = ラベル欄読込み(f);
    v.売単価 = 0;
    ラベル新規保存(共通接続, v, 1);
    // The same f is filled again, so the old "1,280" must be overwritten even where the stored
    // price is 0.
    QVERIFY(既存ラベルデータ表示(共通接続, f, インストアコード(1)));
    QCOMPARE(f.売単価, "");  // 0 shows empty
    QCOMPARE(f.容量, "");    // stored as one blank
    QCOMPARE(f.在庫管理, "管理しない");
    QCOMPARE(f.バーコード, インストアコード(1));
    QVERIFY(!既存ラベルデータ表示(共通接続, f, "x"));
  }

  // New labels of a product propose its stock as the number of copies; a
  // stock below nothing proposes none, which the save refuses until a number
  // is typed.
  void copiesProposedFromTheStock_data() {
    // Movements are written as month:quantity, separated by commas, and the stock is their sum: 2
    // and -5 give -3.
    QTest::addColumn<QString>("movements");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("copies");
    // The stock is shown with a thousands separator, the proposed copies without one.
    QTest::newRow("in stock") << "202601:1200" << "1,200" << "1200";
    QTest::newRow("none") << "" << "0" << "0";
    QTest::newRow("sold out to zero") << "202601:5,202602:-5" << "0" << "0";
    QTest::newRow("negative") << "202601:2,202602:-5" << "-3" << "0";
  }
  void copiesProposedFromTheStock() {
    QFETCH(QString, movements);
    QFETCH(QString, stock);
    QFETCH(QString, copies);
    testsupport::TempBooks books;
    分類("0001", "果物");
    商品("1001", "0001", "りんご", 80);
    動き一式("1001", movements);
    ラベル欄 f;
    新規ラベルデータ表示(共通接続, f, "1001", "10");
    QCOMPARE(f.前残, stock);
    QCOMPARE(f.印刷枚数, copies);
  }
};

TRELMONT_TEST_MAIN(LabelEntryTest)
#include "tst_label_entry.moc"
