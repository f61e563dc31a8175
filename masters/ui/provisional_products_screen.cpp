/*
 * Lists the products still marked provisional and opens the chosen one in the product master. The
 * constructor lays out the widgets in twips, sets up the grid and then calls レコードセット作成, which
 * fills the grid and shows row 1. A click takes the row under the mouse into 最終行_, and 一行表示 copies
 * its cells to the labels. 変更開始 takes the ID from the label, not from the grid, so a row must be
 * on show before it can be edited; the list is read again afterwards.
 */
#include "masters/ui/provisional_products_screen.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "masters/provisional_products.h"
#include "masters/ui/product_master_screen.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

namespace {

// The purchase-record column as wide as its heading "記録要不要", taken from
// the name column.
constexpr double 列幅[] = {300, 800, 800, 1200, 1750, 1200, 1050, 1000, 1000};
const QString 淡緑 = QStringLiteral("background-color: #C0FFC0;");  // &H00C0FFC0
// The long in the note holds blue, green, red in that order: &H0080C0FF is blue 80, green C0, red
// FF, so the bytes stand reversed here.
const QColor 淡橙(0xFF, 0xC0, 0x80);  // &H0080C0FF

}  // namespace

ProvisionalProductsScreen::ProvisionalProductsScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("商品_仮登録分の修正"));
  setWindowTitle(QStringLiteral("仮登録商品の修正"));
  setProperty("HelpContextID", 20);
  // A QWidget with a parent would be drawn inside it; the Window flag keeps this one a window of
  // its own.
  if (parent) setWindowFlag(Qt::Window);
  setFont(screen_font::字体(9));
  setStyleSheet(QStringLiteral("ProvisionalProductsScreen, QLabel {") + 淡緑 + u'}');
  double 表幅 = 0;
  for (double w : 列幅) 表幅 += w;
  // The widths add up to 9100, so the grid is 9450 wide, the same as the frame, and the window
  // 11750, which leaves room for the buttons at 9700.
  表幅 += 350;
  resize(screen_place::twips(0, 0, int(表幅) + 2300, 6600).size());

  auto 置く = [](QWidget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(screen_place::twips(left, top, width, height));
  };
  Frame訂正対象 = new QGroupBox(QStringLiteral("訂正対象項目"), this);
  置く(Frame訂正対象, "Frame訂正対象", 120, 100, 9450, 1300);
  // Makes a caption and, 320 twips below it, its value label: a caption at 300 puts the value at
  // 620.
  auto 対 = [&](const char* 名, const char* 値名, const QString& 見出し, int 左, int 上, int 幅) {
    auto* l = new QLabel(見出し, Frame訂正対象);
    置く(l, 名, 左, 上, 幅, 300);
    auto* v = new QLabel(Frame訂正対象);
    置く(v, 値名, 左, 上 + 320, 幅, 330);
    v->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid gray;"));
    return std::pair{l, v};
  };
  std::tie(Lbl商品ID名, Lbl商品ID) = 対("Lbl商品ID名", "Lbl商品ID", QStringLiteral("商品ID"), 120, 300, 900);
  std::tie(Label6, Lbl分類1ID) = 対("Label6", "Lbl分類1ID", 分類1見出し + QStringLiteral("ID"), 1100, 300, 900);
  std::tie(Label2, Lbl商品種) = 対("Label2", "Lbl商品種", 分類1見出し, 2080, 300, 1400);
  std::tie(Label3, Lbl型式) = 対("Label3", "Lbl型式", QStringLiteral("品     名"), 3560, 300, 2400);
  std::tie(Label4, Lbl仕入単価) = 対("Label4", "Lbl仕入単価", QStringLiteral("仕入単価"), 6040, 300, 1100);
  std::tie(Label5, Lbl記録要非) = 対("Label5", "Lbl記録要非", QStringLiteral("記録要不要"), 7220, 300, 900);
  std::tie(Lbl仮登録印名, Lbl仮登録印) = 対("Lbl仮登録印名", "Lbl仮登録印", QStringLiteral("仮登録印"), 8200, 300, 900);
  Com変更開始 = new QPushButton(QStringLiteral("変更開始"), this);
  置く(Com変更開始, "Com変更開始", 9700, 500, 1400, 600);

  Label1 = new QLabel(QStringLiteral("仮登録商品リスト"), this);
  置く(Label1, "Label1", 120, 1500, 3000, 330);
  Label1->setFont(screen_font::字体(11, true));
  HFlGr = new FlexGrid(this);
  HFlGr->setObjectName(QStringLiteral("HFlGr"));
  HFlGr->setFont(screen_font::字体(9));
  HFlGr->setGeometry(screen_place::twips(120, 1850, int(表幅), 4000));
  Com並替え = new QPushButton(QStringLiteral("並替え"), this);
  置く(Com並替え, "Com並替え", 9700, 1850, 1400, 500);
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), this);
  置く(Comキャンセル, "Comキャンセル", 9700, 5300, 1400, 500);
  for (QPushButton* b : {Com変更開始, Com並替え, Comキャンセル}) control_array::背景設定(b, 淡橙);
  LblMSG = new QLabel(this);
  置く(LblMSG, "LblMSG", 120, 5950, 9450, 330);

  connect(Com変更開始, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 変更開始(); }); });
  connect(Com並替え, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 並替え(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  connect(HFlGr, &FlexGrid::clicked, this, [this] {
    障害表示(this, [&] {
      最終行_ = HFlGr->MouseRow();
      if (最終行_ >= 1) 一行表示(最終行_);
    });
  });
  connect(HFlGr, &FlexGrid::doubleClicked, this, [this] {
    障害表示(this, [&] {
      最終行_ = HFlGr->MouseRow();
      if (最終行_ < 1) return;
      一行表示(最終行_);
      障害表示(this, [&] { 変更開始(); });
    });
  });
  connect(HFlGr, &FlexGrid::enterCell, this, [this](int r, int c) {
    // 並替え sorts by the column remembered here.
    記憶列_ = c;
    if (r >= 1 && r < HFlGr->Rows()) HFlGr->setCellBackColor(r, 0, 目印色_);
  });
  connect(HFlGr, &FlexGrid::leaveCell, this, [this] {
    if (最終行_ >= 1 && 最終行_ < HFlGr->Rows()) HFlGr->setCellBackColor(最終行_, 0, 通常色_);
  });

  // Loading.
  screen_place::中央配置(this);
  Label6->setText(分類1見出し + QStringLiteral("ID"));
  Label2->setText(分類1見出し);
  HFlGr->setFixedCols(1);
  HFlGr->setCols(9);
  // Row 1 has to exist for its normal colour to be read; after that the grid goes back to the
  // heading row until the list is filled in.
  HFlGr->setRows(2);
  for (int c = 0; c < 9; ++c) HFlGr->setColWidth(c, 列幅[c]);
  通常色_ = HFlGr->CellBackColor(1, 0);
  HFlGr->setRows(1);
  障害表示(this, [&] { レコードセット作成(); });
  LblMSG->setText(QStringLiteral("訂正の必要な行を指定(ｸﾘｯｸ)して 変更開始ボタンを クリックして下さい"));
}

void ProvisionalProductsScreen::値消去() {
  選択商品ID_.clear();
  for (QLabel* l : {Lbl商品ID, Lbl分類1ID, Lbl商品種, Lbl型式, Lbl仕入単価, Lbl記録要非, Lbl仮登録印}) l->clear();
}

void ProvisionalProductsScreen::レコードセット作成() {
  int n = 0;
  {
    db::Query q(共通接続, 仮登録商品一覧文());
    n = HFlGr->fill(q, {}, false);
  }
  for (int c = 0; c < 9 && c < HFlGr->Cols(); ++c) HFlGr->setColWidth(c, 列幅[c]);
  if (n == 0) {
    // Nothing provisional is left: no row read before stays on show.
    最終行_ = 0;
    値消去();
    return;
  }
  {
    // With the signals blocked, enterCell cannot overwrite 記憶列_, so the user's sort column
    // survives a reread. The mark in column 0 is therefore set by hand below.
    const QSignalBlocker b(HFlGr);
    HFlGr->setCurrent(1, 0);
  }
  HFlGr->setCellBackColor(1, 0, 目印色_);
  最終行_ = 1;
  一行表示(1);
  beep::鳴らす();
}

// A row outside the list is ignored and the labels keep what they show. Grid column 7 has no label
// here, so the last label reads column 8.
void ProvisionalProductsScreen::一行表示(int32_t 行) {
  if (行 < 1 || 行 >= HFlGr->Rows()) return;
  選択商品ID_ = HFlGr->TextMatrix(行, 1);
  Lbl商品ID->setText(選択商品ID_);
  Lbl分類1ID->setText(HFlGr->TextMatrix(行, 2));
  Lbl商品種->setText(HFlGr->TextMatrix(行, 3));
  Lbl型式->setText(HFlGr->TextMatrix(行, 4));
  Lbl仕入単価->setText(HFlGr->TextMatrix(行, 5));
  Lbl記録要非->setText(HFlGr->TextMatrix(行, 6));
  Lbl仮登録印->setText(HFlGr->TextMatrix(行, 8));
}

void ProvisionalProductsScreen::並替え() {
  if (HFlGr->Rows() < 2) return;
  if (HFlGr->Row() >= 1) HFlGr->setCellBackColor(HFlGr->Row(), 0, 通常色_);
  // Column 0, or a column the grid does not have, falls back to column 1, the ID. Columns 2 and 3
  // pass 4 as a further column: with 3 remembered the call is Sort(StringNoCaseAscending, 3, 4).
  const int 列 = 記憶列_ >= 1 && 記憶列_ < HFlGr->Cols() ? 記憶列_ : 1;
  if (列 == 2 || 列 == 3) HFlGr->Sort(FlexGrid::StringNoCaseAscending, 列, 4);
  else if (列 == 4) HFlGr->Sort(FlexGrid::StringAscending, 列);
  else HFlGr->Sort(FlexGrid::GenericAscending, 列);
}

void ProvisionalProductsScreen::変更開始() {
  const QString id = Lbl商品ID->text().trimmed();
  // The label is empty when nothing provisional is left, because 値消去 has cleared it.
  if (id.isEmpty()) {
    beep::鳴らす();
    return;
  }
  現在処理項目 = QStringLiteral("仕入");
  ProductMasterScreen::fun商品変更(id, {});
  // Read again once the call returns, so that a product whose mark was released leaves the list.
  レコードセット作成();
}

void ProvisionalProductsScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QWidget::keyPressEvent(e);
}
