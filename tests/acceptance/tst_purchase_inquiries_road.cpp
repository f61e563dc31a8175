// The purchase totals through the real main window: a January period with a
// lower bound, sorted by the total, one customer's records opened from the
// 氏名 column; both lists printed, and the records of all customers exported
// and read back.
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>

#include "common/globals.h"
#include "platform/ui/grid.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/xlsx_read.h"

using namespace acceptance;

namespace {

void 店の記録() {
  値("INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾞﾝｶ', '家電')");
  値("INSERT INTO MT_分類2 VALUES ('0001', 'ｵｵｶﾞﾀ', '大型')");
  値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 新住所, 訪問順) VALUES "
    "('100001', 'ﾔﾏﾀﾞ', '山田太郎', 'A', '東京都', 2), ('100002', 'ｱﾍﾞ', '阿部花子', 'B', '大阪府', 3), "
    "('100003', 'ﾔﾏﾀﾞ', '山田次郎', 'A', '京都府', 4)");
  // 太郎 bought enough to fill three pages; 花子 nothing.
  for (int i = 0; i < 150; ++i)
    値("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格, 税込価格) "
      "VALUES ('100001', '0001', '0001', ?, '2025/01/05', 1, '1000', '1100')",
      {QStringLiteral("品%1").arg(i, 3, 10, QChar(u'0'))});
  値("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格, 税込価格) "
    "VALUES ('100003', '0001', '0001', 'ラジオ', '2025/01/20', 1, '5000', '5500'), "
    "('100001', '0001', '0001', 'テレビ', '2024/12/20', 1, '90000', '99000')");
  struct 動き {
    const char *番号, *日付, *客;
    double 額;
    int 区分;
  };
  const 動き 一覧[] = {
      {"00000101", "2025/01/05 10:00:00", "100001", 150000, -1},
      {"00000102", "2025/01/31 18:00:00", "100003", 5000, -1},
      {"00000103", "2025/01/15 12:00:00", "100002", 800, -1},
      {"00000104", "2024/12/20 12:00:00", "100001", 90000, -1},
  };
  // A journal's goods lines carry its month, as a posting writes them.
  for (const 動き& m : 一覧) {
    const QString 月 = QString::fromUtf8(m.日付).left(7).remove(u'/');
    値("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, ?, ?)", {m.番号, m.日付, 月});
    値("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, ポイント数, 処理年月) "
      "VALUES (?, '00001', 1, ?, ?, ?, '0', ?)",
      {m.番号, m.額, m.区分, m.客, 月});
  }
}

void 押下(FlexGrid* g, int row, int col) {
  QTableView* t = g->table();
  if (row == 0) {
    QTest::mouseClick(t->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(t->horizontalHeader()->sectionViewportPosition(col) + 4, 4));
  } else {
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(row - 1, col)).center());
  }
}

QStringList 列(FlexGrid* g, int c) {
  QStringList r;
  for (int i = 1; i < g->Rows(); ++i) r << g->TextMatrix(i, c);
  return r;
}

// The documents printed since 前, each as its texts.
QList<QStringList> 文書(店& shop, qsizetype 前) {
  QList<QStringList> r;
  for (const auto& k : shop.印刷(通常プリンター)->一覧.mid(前)) {
    if (k.種類 == printing::記録::文書開始) r.append(QStringList{});
    else if (k.種類 == printing::記録::文字 && !r.isEmpty()) r.back() << k.文字列;
  }
  return r;
}

}  // namespace

class TestPurchaseInquiriesRoad : public QObject {
  Q_OBJECT
 private slots:
  void totalsSortedThenRecords() {
    店 shop;
    店の記録();
    shop.メニュー("mnuお買上集計表");
    QWidget* s = 店::画面("顧客_お買上集計表");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    auto* g = 部品<FlexGrid>(s, "MSHFlexGrid1");

    // January, totals of 1,000 and more.
    押す(部品<QAbstractButton>(s, "Com条件設定"));
    入力(要素(s, "Txt年月日", 0), "2025/01/01");
    QCOMPARE(QApplication::focusWidget(), 要素<QWidget>(s, "Txt年月日", 1));
    入力(要素(s, "Txt年月日", 1), "2025/01/31");
    入力(部品<QLineEdit>(s, "Txt開始値"), "1000");
    押す(部品<QAbstractButton>(s, "Com条件設定完了"));
    QCOMPARE(shop.答え.新着(), QStringList{});
    QCOMPARE(列(g, 1), (QStringList{"100001", "100003"}));
    QCOMPARE(部品<QLabel>(s, "Lbl開始値")->text(), "1,000");

    // Sorted by the total, ascending: 次郎 first.
    押下(g, 0, 3);
    押す(部品<QAbstractButton>(s, "Option昇順"));
    QCOMPARE(列(g, 1), (QStringList{"100003", "100001"}));
    QCOMPARE(列(g, 3), (QStringList{"5,000", "150,000"}));

    // Printed: one landscape document with the title.
    qsizetype 前 = shop.印刷(通常プリンター)->一覧.size();
    押す(部品<QAbstractButton>(s, "Com印刷"));
    QCOMPARE(shop.答え.新着(), QStringList{"印刷を 開始します\r\r用紙向きは 横置き です\r\r頁数は 約　1 頁 です"});
    const auto 集計紙 = 文書(shop, 前);
    QCOMPARE(集計紙.size(), 1);
    QCOMPARE(集計紙[0].value(0), "[ お買上額集計 ]");
    QVERIFY(集計紙[0].indexOf("山田次郎") < 集計紙[0].indexOf("山田太郎"));

    // 太郎's records of the period from his 氏名 cell.
    押下(g, 2, 2);
    QWidget* k = 店::画面("顧客_購入記録調べ");
    QVERIFY2(k && k->isVisible(), qPrintable(状況()));
    QCOMPARE(部品<QLabel>(k, "Lbl客ID")->text(), "100001");
    QCOMPARE(部品<QLineEdit>(k, "Txt題名")->text(), "山田太郎");
    QCOMPARE(部品<QLabel>(k, "Lbl対象者総数")->text(), "1");
    // The list reads its rows as it scrolls: the wheel over the list takes
    // it to its end, the last of the 150 records of the period; the
    // December TV, which would come first, is out.
    QCOMPARE(要素<QLabel>(k, "Lbl_1", 2)->text(), "品000");
    auto* 棒 = 部品<QScrollBar>(k, "VScroll1");
    QVERIFY(棒->maximum() > 0);
    for (int i = 0; i < 100 && 棒->value() < 棒->maximum(); ++i) desktop_input::ホイール(部品(k, "Pict外側"), 5);
    QCOMPARE(棒->value(), 棒->maximum());
    QStringList 下の品;
    for (int i = 1; i <= 60; ++i)
      if (QLabel* l = 要素<QLabel>(k, "Lbl_1", i); l && l->isVisible() && !l->text().isEmpty()) 下の品 << l->text();
    QVERIFY2(!下の品.isEmpty() && 下の品.last() == "品149", qPrintable(下の品.join(",")));
    QVERIFY(!下の品.contains("テレビ"));
    QVERIFY(部品<QWidget>(k, "ComDM印刷")->isHidden());
    押す(部品<QAbstractButton>(k, "Comキャンセル"));
    QCOMPARE(shop.答え.新着(), QStringList{});

    // All customers from the menu: printed on three pages, continued.
    shop.メニュー("mnu購入記録調べ");
    k = 店::画面("顧客_購入記録調べ");
    QVERIFY2(k && k->isVisible(), qPrintable(状況()));
    QCOMPARE(部品<QLabel>(k, "Lbl客ID")->text(), "全顧客");
    QCOMPARE(部品<QLabel>(k, "Lbl対象者総数")->text(), "3");
    前 = shop.印刷(通常プリンター)->一覧.size();
    押す(部品<QAbstractButton>(k, "Com印刷"));
    QCOMPARE(shop.答え.新着(), QStringList{"全員分を印刷します\r\r頁数 約 3 頁です"});
    const auto 記録紙 = 文書(shop, 前);
    QCOMPARE(記録紙.size(), 3);
    QCOMPARE(記録紙[0].value(0), "購入記録一覧  [ 購入記録一覧 ]");
    QVERIFY(記録紙[1].contains("←←←"));
    QVERIFY(記録紙[2].contains("←←←"));
    QCOMPARE(記録紙[0].count("購入記録無し") + 記録紙[1].count("購入記録無し") + 記録紙[2].count("購入記録無し"), 1);

    // Exported and read back: 花子's line says she has no records.
    {
      待ち受け 選択("補_エクスポート先変更", [](QWidget* d) {
        入力(部品<QLineEdit>(d, "Txt追加フォルダー"), "購入");
        押す(部品<QAbstractButton>(d, "Com設定完了"));
      });
      押す(部品<QAbstractButton>(k, "Comエクスポート"));
      QVERIFY(選択.済み());
    }
    QCOMPARE(shop.答え.新着().last(), "エクスポート終了");
    const auto 表 = testsupport::xlsx読込み(shop.データフォルダ() + "購入/購入記録一覧.xlsx");
    QCOMPARE(表.size(), 1);
    QStringList 客;
    for (int r = 4; 表[0].セル.contains("B" + QString::number(r)); ++r) {
      const QString id = 表[0].セル.value("B" + QString::number(r)).値;
      if (客.isEmpty() || 客.last().section(':', 0, 0) != id) 客 << id + ":" + 表[0].セル.value("F" + QString::number(r)).値;
    }
    QCOMPARE(客, (QStringList{"100001:テレビ", "100002:購入記録無し", "100003:ラジオ"}));
  }
};

ACCEPTANCE_MAIN(TestPurchaseInquiriesRoad)
#include "tst_purchase_inquiries_road.moc"
