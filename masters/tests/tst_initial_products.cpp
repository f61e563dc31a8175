/*
 * Checks the opening stock of products: the quantity row numbered 09999999 in 商品出納帳, saving and
 * deleting it together with its product, and the list built from both with its search conditions.
 * Each test makes its own 準備, so it starts from fresh books holding two first-level classes and
 * one each of the second and third.
 */
#include <QtTest>

#include "common/globals.h"
#include "masters/initial_products.h"
#include "masters/opening_stock.h"
#include "masters/products.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::TempBooks;

namespace {

const QString 導入 = QStringLiteral("202604");

// Builds a stock-managed product of class 0001 unless told otherwise; pass 管理 0 for one that the
// list must leave out.
商品値 商品(const QString& id, const QString& 品名, double 仕入, int 管理 = 1) {
  商品値 v;
  v.商品ID = id;
  v.分類1ID = QStringLiteral("0001");
  v.品名 = 品名;
  v.仕入単価 = 仕入;
  v.管理 = 管理;
  v.課税区分 = QStringLiteral("課税一般");
  v.登録年月 = 導入;
  return v;
}

void 追加(const 商品値& v) { 商品新規書込み(v); }

// Inserts a goods row directly, past 数量の記録, to stand for slips or for opening rows of another
// month.
void 出納(const QString& id, const QString& 番号, double 数量, const QString& 月) {
  db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES (?, ?, ?, 1, ?)",
           {番号, id, 数量, 月});
}

// The product's goods rows as "番号:数量:月", in storing order.
QStringList 出納行(const QString& id) {
  QStringList r;
  db::Query q(共通接続, "SELECT 仕訳番号, 数量, 処理年月 FROM 商品出納帳 WHERE 商品ID = ? ORDER BY rowid", {id});
  while (q.next()) r << q.text(0) + ":" + QString::number(q.value(1).toDouble()) + ":" + q.text(2);
  return r;
}

struct 準備 {
  TempBooks books;
  準備() {
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｻｹ', '酒'), ('0002', 'ｼｵ', '塩')");
    db::exec(共通接続, "INSERT INTO MT_分類2 (分類2ID, かな2名, 分類2名) VALUES ('0001', 'ｱ', '甲社')");
    db::exec(共通接続, "INSERT INTO MT_分類3 (分類3ID, かな3名, 分類3名) VALUES ('0001', 'ｲ', '瓶')");
    // The three captions double as column names in fun_条件文作成, so the caption rows of
    // conditionNarrowsTheList_data depend on these values.
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    分類3見出し = "分類A";
  }
};

}  // namespace

class TestInitialProducts : public QObject {
  Q_OBJECT
 private slots:
  void openingRowIsWrittenWithItsValues() {
    準備 p;
    数量の記録("100001", 5, 導入);
    db::Query q(共通接続, "SELECT 仕訳番号, 商品ID, 数量, 貸借区分, 販売金額, 摘要文, 仕客ID, 処理年月 FROM 商品出納帳");
    QVERIFY(q.next());
    QStringList 値;
    for (int i = 0; i < 8; ++i) 値 << q.text(i);
    QCOMPARE(値, QStringList({"09999999", "100001", "5", "1", "0", "繰越し額", "100000", "202604"}));
    // Exactly one row, so nothing else is written along with the opening quantity.
    QVERIFY(!q.next());
  }

  void openingRowFollowsEachCorrection_data() {
    QTest::addColumn<QList<double>>("quantities");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("rewritten") << QList<double>{5, 2.5} << QStringList{"09999999:2.5:202604"};
    // A quantity of 0 depends on what is there: it deletes an existing opening row, but with none
    // present it writes a row holding 0, as the next case shows.
    QTest::newRow("removed by 0") << QList<double>{5, 0} << QStringList{};
    QTest::newRow("0 without a row adds one") << QList<double>{0} << QStringList{"09999999:0:202604"};
    QTest::newRow("negative kept") << QList<double>{-3} << QStringList{"09999999:-3:202604"};
    QTest::newRow("written again after removal") << QList<double>{5, 0, 7} << QStringList{"09999999:7:202604"};
  }
  void openingRowFollowsEachCorrection() {
    QFETCH(QList<double>, quantities);
    QFETCH(QStringList, rows);
    準備 p;
    for (double n : quantities) 数量の記録("100001", n, 導入);
    QCOMPARE(出納行("100001"), rows);
  }

  // A sale entered in the opening month is no part of the opening stock and
  // outlives every correction; an opening row of another month is not this one.
  void otherGoodsRowsAreLeftAlone() {
    準備 p;
    出納("100001", "00000010", -2, 導入);
    数量の記録("100001", 5, 導入);
    数量の記録("100001", 8, 導入);
    // The sale of -2 in the same month is not counted: 8, not 6.
    QCOMPARE(導入時在庫数量("100001", 導入), 8.0);
    数量の記録("100001", 0, 導入);
    QCOMPARE(出納行("100001"), QStringList{"00000010:-2:202604"});
    QCOMPARE(導入時在庫数量("100001", 導入), 0.0);
    // The same slip number in the following month; number and month must both match.
    出納("100001", "09999999", 4, "202605");
    QCOMPARE(導入時在庫数量("100001", 導入), 0.0);
  }

  void deleteRemovesTheOpeningRowAndTheProduct() {
    準備 p;
    QCOMPARE(初期商品保存(商品("100001", "甲", 100), true, 5, 導入), QString("100001"));
    // 0 means deleted; a refusal answers 1, as the next test shows.
    QCOMPARE(初期商品削除("100001", 導入), 0);
    QCOMPARE(出納行("100001"), QStringList{});
    QVERIFY(!db::scalar(共通接続, "SELECT 1 FROM MT_商品 WHERE 商品ID = '100001'").isValid());
  }

  // Deleting a product with slips of the opening month would leave their
  // goods rows without a product: it is refused and nothing goes.
  void deleteIsRefusedWhileOtherGoodsRowsExist_data() {
    QTest::addColumn<QString>("month");
    QTest::newRow("opening month") << "202604";
    QTest::newRow("later month") << "202605";
  }
  void deleteIsRefusedWhileOtherGoodsRowsExist() {
    QFETCH(QString, month);
    準備 p;
    testsupport::月度設定("202604", "202605");
    初期商品保存(商品("100001", "甲", 100), true, 5, 導入);
    出納("100001", "00000010", -1, month);
    QCOMPARE(初期商品削除("100001", 導入), 1);
    // Both goods rows are still there, so the refusal comes before anything is deleted.
    QCOMPARE(出納行("100001"), QStringList({"09999999:5:202604", "00000010:-1:" + month}));
    QVERIFY(db::scalar(共通接続, "SELECT 1 FROM MT_商品 WHERE 商品ID = '100001'").isValid());
  }

  void saveStoresProductAndQuantityTogether() {
    準備 p;
    // Takes 100001 first, as another workstation might between choosing the code and saving.
    追加(商品("100001", "他端末", 1));
    // The code was taken meanwhile: the next free one is stored.
    QCOMPARE(初期商品保存(商品("100001", "甲", 100), true, 3, 導入), QString("100002"));
    QCOMPARE(出納行("100002"), QStringList{"09999999:3:202604"});
    商品値 v = 商品("100002", "乙", 120);
    // With false the save corrects an existing product: it keeps its ID and replaces the quantity
    // row instead of adding a second.
    QCOMPARE(初期商品保存(v, false, 2, 導入), QString("100002"));
    // The price is stored as a real number, so joining it as text gives 120.0.
    QCOMPARE(db::scalar(共通接続, "SELECT 品名 || 仕入単価 FROM MT_商品 WHERE 商品ID = '100002'").toString(),
             QString("乙120.0"));
    QCOMPARE(出納行("100002"), QStringList{"09999999:2:202604"});
    // A correction of a row that has gone stores nothing.
    QCOMPARE(初期商品保存(商品("100009", "丙", 1), false, 4, 導入), QString());
    QCOMPARE(出納行("100009"), QStringList{});
    QVERIFY(!db::scalar(共通接続, "SELECT 1 FROM MT_商品 WHERE 商品ID = '100009'").isValid());
  }

  // Names in gojūon order; character codes put kanji by radical and ﾞ, ﾟ after every kana.
  void listInGojuonOrderOfNames() {
    準備 p;
    const QStringList 名{"梅酒", "焼酎", "純米酒", "ﾊﾞｯｸ", "ﾊﾟｿｺﾝ"};
    // IDs are given in the exact reverse of the expected order, so a list sorted by ID or by
    // storing order cannot pass.
    for (int i = 0; i < 名.size(); ++i) 初期商品保存(商品(QString::number(100001 + i), 名[i], 100), true, 1, 導入);
    QCOMPARE(初期商品一覧ID(導入), (QStringList{"100005", "100004", "100003", "100002", "100001"}));
  }

  void listHoldsStockManagedProductsWithGoodsRows() {
    準備 p;
    初期商品保存(商品("100001", "乙酒", 300), true, 5, 導入);
    初期商品保存(商品("100002", "甲酒", 100), true, 2.5, 導入);
    初期商品保存(商品("100003", "管理外", 100, 0), true, 5, 導入);
    追加(商品("100004", "出納無し", 100));
    商品値 後 = 商品("100005", "翌月", 100);
    追加(後);
    // The only goods row lies in the month after the opening one, so the product is not listed.
    出納("100005", "00000011", 1, "202605");
    商品値 塩 = 商品("100006", "塩", 50);
    塩.分類1ID = "0002";
    初期商品保存(塩, true, 1234567.25, 導入);
    商品値 欠 = 商品("100007", "分類2欠", 50);
    // Class 2 number 0099 is not in MT_分類2 and drops the product from the list, while the products
    // that leave 分類2ID at its default are listed.
    欠.分類2ID = "0099";
    初期商品保存(欠, true, 1, 導入);
    // The 酒 class comes before 塩, and names are ordered within a class.
    QCOMPARE(初期商品一覧ID(導入), QStringList({"100001", "100002", "100006"}));
    const 初期商品一覧文 s = 基本SQL文作成(導入);
    QStringList 在庫;
    db::Query q(共通接続, s.SQL, s.引数);
    while (q.next()) 在庫 << q.text("在庫数");
    // Quantities come as text: short ones are padded on the left, and 1234567.25 is cut after
    // eight characters, at the point.
    QCOMPARE(在庫, QStringList({"      5", "    2.5", "1234567."}));
  }

  void conditionNarrowsTheList_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("ids");
    // A column name that is not known gives no condition, so all four products are listed.
    QTest::newRow("no condition") << "その他" << "x" << QStringList{"100002", "100001", "100003", "100004"};
    QTest::newRow("分類1ID") << "分類1ID" << "0002" << QStringList{"100004"};
    QTest::newRow("class-1 caption") << "品種" << "酒" << QStringList{"100002", "100001", "100003"};
    // A plain value matches the beginning of the name; a leading % matches anywhere, so %酒 finds
    // 純吟酒 and 地酒 but not 純米.
    QTest::newRow("品名 begins") << "品名" << "純" << QStringList{"100002", "100001"};
    QTest::newRow("品名 contains") << "品名" << "%酒" << QStringList{"100002", "100003"};
    // Both ends belong to the range: 100 and 500 are found, 501 is not.
    QTest::newRow("仕入単価 range") << "仕入単価" << "100/500" << QStringList{"100002", "100001", "100003"};
    QTest::newRow("仕入単価 exact") << "仕入単価" << "300" << QStringList{"100002"};
    // The ends are rounded to whole numbers, so 2.4 becomes 2 and the product with quantity 2 is
    // still found; 1 and 10 fall outside.
    QTest::newRow("数量 rounded ends") << "数量" << "2.4/5" << QStringList{"100002", "100001"};
    QTest::newRow("売り価格") << "売り価格" << "0" << QStringList{"100002", "100001", "100003", "100004"};
    QTest::newRow("かな名") << "かな名" << "ｼﾞｭﾝ" << QStringList{"100001"};
    // Hiragana and full-width katakana are turned into the half-width kana of the stored reading
    // ｼﾞｭﾝﾏｲ before comparing.
    QTest::newRow("かな名 in hiragana") << "かな名" << "じゅん" << QStringList{"100001"};
    QTest::newRow("かな名 in katakana") << "かな名" << "ジュンマイ" << QStringList{"100001"};
    QTest::newRow("class-2 caption") << "メーカー" << "甲社" << QStringList{"100003"};
    QTest::newRow("class-3 caption") << "分類A" << "瓶" << QStringList{"100004"};
    QTest::newRow("備考") << "備考" << "限定" << QStringList{"100002"};
    QTest::newRow("管理する商品") << "管理" << "管理する商品" << QStringList{"100002", "100001", "100003", "100004"};
    QTest::newRow("管理 other") << "管理" << "しない" << QStringList{};
    // The quote must be searched for as part of the text; read as SQL, OR 1=1 would list all four
    // products.
    QTest::newRow("a quote is a value") << "品名" << "' OR 1=1 --" << QStringList{};
  }
  void conditionNarrowsTheList() {
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QStringList, ids);
    準備 p;
    // Prices 100, 300, 500, 501 and quantities 2, 5, 10, 1 lie on or just past the ends of the
    // ranges searched above; changing one changes the expected IDs.
    商品値 a = 商品("100001", "純米", 100);
    a.かな名 = "ｼﾞｭﾝﾏｲ";
    初期商品保存(a, true, 2, 導入);
    商品値 b = 商品("100002", "純吟酒", 300);
    b.備考 = "限定品";
    初期商品保存(b, true, 5, 導入);
    商品値 c = 商品("100003", "地酒", 500);
    c.分類2ID = "0001";
    初期商品保存(c, true, 10, 導入);
    商品値 d = 商品("100004", "岩塩", 501);
    d.分類1ID = "0002";
    d.分類3ID = "0001";
    初期商品保存(d, true, 1, 導入);
    QCOMPARE(初期商品一覧ID(導入, fun_条件文作成(column, value)), ids);
  }

  void emptyColumnNameBeepsAndGivesNoCondition() {
    準備 p;
    testsupport::BeepCounter beeps;
    QVERIFY(fun_条件文作成("", "x").空());
    QVERIFY(beeps.count > 0);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestInitialProducts)
#include "tst_initial_products.moc"
