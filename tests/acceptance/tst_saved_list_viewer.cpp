// A saved customer list from the menu: opened in the viewer, customers
// clicked out in 宛名専用, sorted by 氏名, previewed, printed and renamed.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include "platform/ui/grid.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

// Row 0 of the grid's text holds the headings. The match is exact, the first hit wins, and -1
// means no column has that heading.
int 列番号(FlexGrid* g, const QString& h) {
  for (int c = 0; c < g->Cols(); ++c)
    if (g->TextMatrix(0, c) == h) return c;
  return -1;
}

// Rows count as the grid counts them, with the heading as row 0. The table's model leaves the
// heading out, so grid row 1 is model row 0.
void 押下(FlexGrid* g, int row, int col) {
  QTableView* t = g->table();
  if (row == 0) {
    QTest::mouseClick(t->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(t->horizontalHeader()->sectionViewportPosition(col) + 4, 4));
  } else {
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(row - 1, col)).center());
  }
}

}  // namespace

class TestSavedListViewerRoad : public QObject {
  Q_OBJECT
 private slots:
  // The steps share one shop and build on each other: the customer clicked out here must be
  // missing from the print further down.
  void marksSortsPrintsAndRenames() {
    店 shop;
    // 鈴木 has both the lowest 訪問順 and the first kana name, though inserted second; the test later
    // finds her in grid row 1.
    値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 新住所, 訪問順) VALUES "
      "('100001', 'ﾔﾏﾀﾞ', '山田太郎', 'A', '東京都', 3), ('100002', 'ｽｽﾞｷ', '鈴木花子', 'A', '大阪府', 2), "
      "('100003', 'ﾀﾅｶ', '田中山男', 'B', '京都府', 4)");
    // A list the extraction made earlier.
    値("CREATE TABLE 山の人 AS SELECT 顧客ID, 顧客かな名, 氏名, 新住所 AS 住所, 1 AS 抽出個人, 1 AS 抽出個別, "
      "CAST(顧客ID AS INTEGER) - 100000 AS ID2, 地区ID AS 地区コード, 客層, 電話番号2 AS 電話番号, 郵便番号, 家族数, 訪問順 "
      "FROM MT_顧客台帳 WHERE 顧客ID >= '100001'");
    // A saved list is a table plus this title row naming it, so a rename has to change both.
    値("INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル, 重ね元ファイル, 項目, 日付) "
      "VALUES ('山の人', 'MT_顧客台帳', ' ', '氏名', '2030/01/01 10:00:00')");
    shop.メニュー("MNU顧客抽出済みデータ表示");
    QWidget* v = 店::画面("顧客_抽出済みデータ表示印刷");
    QVERIFY2(v && v->isVisible(), qPrintable(状況()));
    auto* combo = 部品<QComboBox>(v, "Comb抽出済2");
    QCOMPARE(combo->itemText(1), QString("全顧客"));
    combo->setFocus();
    キー(Qt::Key_Down);
    QCOMPARE(combo->currentText(), QString("山の人"));
    auto* g = 部品<FlexGrid>(v, "MSFlexGrid1");
    // The heading row and three customers.
    QCOMPARE(g->Rows(), 4);

    // 宛名専用, shown by a right press on the buttons' frame.
    QWidget* 枠 = 部品(v, "Frmグリッド操作部枠");
    QTest::mouseClick(枠, Qt::RightButton, {}, QPoint(枠->width() - 4, 枠->height() - 4));
    QRadioButton* 宛名 = nullptr;
    // Several buttons share the name Option1, so the caption picks the right one.
    for (QRadioButton* b : v->findChildren<QRadioButton*>("Option1"))
      if (b->text() == "宛名専用") 宛名 = b;
    QVERIFY(宛名 && 宛名->isVisible());
    // Pressed near the left end, because a radio button wider than its caption ignores clicks on
    // its empty part.
    QTest::mouseClick(宛名, Qt::LeftButton, {}, QPoint(6, 宛名->height() / 2));
    押下(g, 1, 2);  // 鈴木 out
    QCOMPARE(行("SELECT 顧客ID FROM 山の人 WHERE 抽出個人 = 0"), QStringList{"100002"});

    押下(g, 0, 列番号(g, "氏名"));
    押す(部品<QAbstractButton>(v, "Com並替昇順"));
    押す(部品<QAbstractButton>(v, "Comプレビュー"));
    押す(部品<QAbstractButton>(v, "Comプレビュー"));
    押す(部品<QAbstractButton>(v, "Com印刷"));
    // The list's own widths (12,200 twips) give the paper and the columns'
    // places, however wide the screen shows a heading.
    QVERIFY(shop.答え.新着().last().startsWith("印刷を 開始します\r\r用紙向きは 横置き です"));
    QStringList 名;
    double かな名 = -1;
    for (const printing::記録& k : shop.印刷(通常プリンター)->文字一覧()) {
      // Only text at x 900 and lower than 810 counts as a name; anything printed higher up is
      // passed over.
      if (k.位置.x() == 900 && k.位置.y() > 3 * 270) 名 << k.文字列;
      if (k.文字列 == "顧客かな名") かな名 = k.位置.x();
    }
    QCOMPARE(かな名, 11000.0);
    QCOMPARE(名.size(), 2);
    QVERIFY(!名.contains("鈴木花子"));

    // Set up before the press below, since the dialog is answered while that press is still being
    // handled.
    待ち受け 変更("顧客_抽出済み名簿名の変更", [](QWidget* d) {
      入力(部品<QLineEdit>(d, "Txt新ファイル名"), "春の案内");
      押す(部品<QAbstractButton>(d, "Com完了"));
    });
    押す(部品<QAbstractButton>(v, "Command1"));
    QVERIFY(変更.済み());
    QCOMPARE(shop.答え.新着().last(), QString("[ 山の人 ]の ファイル名を \r\r[ 春の案内 ]に 変更します"));
    QCOMPARE(combo->currentText(), QString("春の案内"));
    // Still three: clicking 鈴木 out only set 抽出個人 to 0 and kept her row.
    QCOMPARE(行("SELECT count(*) FROM 春の案内"), QStringList{"3"});
    QCOMPARE(行("SELECT count(*) FROM 抽出済み題名 WHERE フアイル名 = '春の案内'"), QStringList{"1"});
  }
};

ACCEPTANCE_MAIN(TestSavedListViewerRoad)
#include "tst_saved_list_viewer.moc"
