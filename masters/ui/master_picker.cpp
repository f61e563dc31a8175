/*
 * Shows the rows of one master in a grid and hands back the key of the row the user settles on.
 * fun_MT選択 first tries to settle the typed text without a window; failing that, 読込み sets up
 * layout, font and first list, and the modal loop runs until the window closes with its answer in
 * 選択結果_. Each list, whether narrowed, widened or limited by the class box, is built by 選択用一覧表作成,
 * and the two condition labels hold the condition that is reused when the box is clicked. 塗る marks
 * the current cell, and the methods that move the cell themselves also repaint it.
 */
#include "masters/ui/master_picker.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTableView>

#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/search_condition_dialog.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

using screen_font::字体;

using namespace マスター選択;

namespace {

// Cell colours are numbers with red in the lowest byte: 255 is pure red, and 16777215, with all
// three bytes at 255, is white.
constexpr long long 白 = 16777215;
constexpr long long 赤 = 255;
const QColor 薄緑(128, 255, 128);

constexpr int 画面幅 = 8200;  // held in the normal window state
constexpr int 画面高さ = 7800;
constexpr int 表上端 = 60, 表左端 = 60;
constexpr int 案内高さ = 735;
constexpr int 右列 = 6900, 右列幅 = 1200;

int pxX(double twips) { return screen::twipsToPixelsX(twips); }
int pxY(double twips) { return screen::twipsToPixelsY(twips); }

}  // namespace

QString MasterPicker::fun_MT選択(const QString& マスター表名, const QString& 入力値) {
  if (const auto r = 画面前解決(マスター表名, 入力値)) return *r;
  MasterPicker w;
  w.読込み(マスター表名, 入力値);
  w.exec();
  return w.選択結果();
}

MasterPicker::MasterPicker(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("選択_マスター"));
  setFont(字体(9));
  setMinimumWidth(pxX(画面幅));
  setMaximumWidth(pxX(画面幅));
  resize(pxX(画面幅), pxY(画面高さ));
  setMinimumHeight(pxY(6000));

  using screen_place::twips;
  auto 名付け = [](QWidget* w, const char* name, const char* tip = nullptr) {
    w->setObjectName(QString::fromUtf8(name));
    if (tip) w->setToolTip(QString::fromUtf8(tip));
  };
  auto 釦 = [&](const char* name, const char* caption, QRect g, const char* tip = nullptr) {
    auto* b = new QPushButton(QString::fromUtf8(caption), this);
    名付け(b, name, tip);
    b->setGeometry(g);
    // Enter chooses the current row wherever the focus is (eventFilter).
    b->setAutoDefault(false);
    return b;
  };
  auto ラベル = [&](const char* name, const QString& caption, QRect g) {
    auto* l = new QLabel(caption, this);
    名付け(l, name);
    l->setGeometry(g);
    return l;
  };

  MSFlexGrid6 = new FlexGrid(this);
  名付け(MSFlexGrid6, "MSFlexGrid6");
  MSFlexGrid6->setFixedCols(1);
  MSFlexGrid6->setCols(5);
  QPalette 色 = MSFlexGrid6->table()->palette();
  色.setColor(QPalette::Highlight, 薄緑);
  MSFlexGrid6->table()->setPalette(色);

  Com決定 = 釦("Com決定", "決定", twips(右列, 60, 右列幅, 450), "リスト上の 赤色のデータを 決定して 次へ 進みます");
  Comキャンセル = 釦("Comキャンセル", "キャンセル", twips(右列, 570, 右列幅, 450));
  Com条件設定 = 釦("Com条件設定", "抽出条件設定", twips(右列, 1140, 右列幅, 450),
                   "抽出条件を 入れて 更に 絞り込んだ リストを 表示できます");
  Com全部表示 = 釦("Com全部表示", "全部表示", twips(右列, 1650, 右列幅, 450), "登録済み データを 全部表示します");

  Option昇順 = new QRadioButton(QStringLiteral("並替昇順"), this);
  名付け(Option昇順, "Option昇順",
         "リストを昇順に並べ替えます ( 先に 並替え対象列の 一番上の行を クリックして 置きます )");
  Option昇順->setGeometry(twips(右列, 2220, 右列幅, 270));
  Option降順 = new QRadioButton(QStringLiteral("並替降順"), this);
  名付け(Option降順, "Option降順",
         "リストを降順に並べ替えます ( 先に 並替え対象列の 一番上の行を クリックして 置きます )");
  Option降順->setGeometry(twips(右列, 2520, 右列幅, 270));

  Label2 = ラベル("Label2", QStringLiteral("文字サイズ"), twips(右列, 2880, 右列幅, 240));
  Comアップ = 釦("Comアップ", "▲", twips(右列, 3150, 570, 375), "リストの 表示文字を 大きくします");
  Comダウン = 釦("Comダウン", "▼", twips(右列 + 630, 3150, 570, 375), "リストの 表示文字を 小さくします");

  FrmABクラス = new QGroupBox(this);
  名付け(FrmABクラス, "FrmABクラス");
  FrmABクラス->setGeometry(twips(右列, 3630, 右列幅, 540));
  Check_ABクラス = new QCheckBox(QStringLiteral("ABクラス"), FrmABクラス);
  名付け(Check_ABクラス, "Check_ABクラス", "A、Bクラスの 顧客( 又は 仕入先 )だけを 表示します");
  Check_ABクラス->setGeometry(twips(90, 180, 1020, 300));

  Label1 = ラベル("Label1", QStringLiteral("抽出条件"), twips(右列, 4290, 右列幅, 240));
  Lbl条件NO = ラベル("Lbl条件NO", QString(), twips(右列, 4560, 300, 270));
  Lbl条件文字 = ラベル("Lbl条件文字", QString(), twips(右列 + 330, 4560, 右列幅 - 330, 270));
  for (QLabel* l : {Lbl条件NO, Lbl条件文字}) l->setFrameShape(QFrame::Box);
  Lbl総数名 = ラベル("Lbl総数名", QStringLiteral("総 数"), twips(右列, 4950, 右列幅, 240));
  Lbl商品総数 = ラベル("Lbl商品総数", QString(), twips(右列, 5220, 右列幅, 270));
  Lbl商品総数->setFrameShape(QFrame::Box);
  Lbl商品総数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LblMSG = ラベル("LblMSG", QString(), twips(表左端, 0, 6750, 案内高さ));
  LblMSG->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  connect(Com決定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 決定(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { キャンセル(); });
  connect(Com条件設定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 条件設定(現在列_); }); });
  connect(Com全部表示, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 全部表示(); }); });
  // clicked, not toggled: pressing the option already chosen sorts again.
  connect(Option昇順, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 並べ替え(現在列_); }); });
  connect(Option降順, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 並べ替え(現在列_); }); });
  connect(Comアップ, &QPushButton::clicked, this, [this] { 文字サイズ設定(文字サイズ変更(文字サイズ_, +1)); });
  connect(Comダウン, &QPushButton::clicked, this, [this] { 文字サイズ設定(文字サイズ変更(文字サイズ_, -1)); });
  connect(Check_ABクラス, &QCheckBox::clicked, this, [this](bool on) { 障害表示(this, [&] { ABクラス_Click(on); }); });

  // Leaving whitens the old cell and entering reddens the new one; 現在列_ follows so that sorting
  // and searching act on the column last entered.
  connect(MSFlexGrid6, &FlexGrid::leaveCell, this, [this](int r, int c) { 塗る(r, c, false); });
  connect(MSFlexGrid6, &FlexGrid::enterCell, this, [this](int r, int c) {
    塗る(r, c, true);
    現在行_ = r;
    現在列_ = c;
  });
  connect(MSFlexGrid6, &FlexGrid::mouseDown, this, [this](Qt::MouseButton button, int row, int col) {
    障害表示(this, [&] {
      // Taken before the row test, so a press on the heading row, which chooses nothing, still
      // picks the column for sorting.
      現在列_ = col;
      if (button == Qt::LeftButton && row >= 1) {
        決定();
      } else if (button == Qt::RightButton && col >= 2 && col <= 4) {
        // After the press has been handled: the dialog's loop must not run
        // inside the grid's mouse event.
        QMetaObject::invokeMethod(
            this, [this, col] { 条件設定(col); }, Qt::QueuedConnection);
      }
    });
  });
  connect(MSFlexGrid6, &FlexGrid::doubleClicked, this, [this] {
    障害表示(this, [&] {
      if (isVisible()) 決定();
    });
  });

  // The window sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  配置し直す();
}

void MasterPicker::読込み(const QString& マスター表名, const QString& 入力値) {
  マスター表名_ = マスター表名;
  入力値_ = 入力値;
  選択結果_.clear();
  定義_ = 定義取得(マスター表名);
  if (!定義_) return;

  フォーム位置復元(this, 0, 0);
  現在行_ = 1;
  現在列_ = 1;

  const 画面配置 配置 = 配置取得(*定義_);
  MSFlexGrid6->setCols(5);
  for (int c = 0; c < 5; ++c) MSFlexGrid6->setColWidth(c, 配置.列幅[c]);
  if (定義_->取引先()) MSFlexGrid6->setColAlignment(4, Qt::AlignRight | Qt::AlignBottom);
  setProperty("HelpContextID", 配置.ヘルプ番号);
  MSFlexGrid6->setFixedWidth(pxX(配置.表幅));
  配置し直す();

  Lbl条件NO->setText(QStringLiteral("2"));
  Lbl条件文字->setText(入力値);
  文字サイズ設定(文字サイズ読込み());

  // setChecked emits no clicked signal, so setting the box here neither runs ABクラス_Click nor
  // overwrites the saved choice.
  Check_ABクラス->setChecked(false);
  if (定義_->区分 == 種類::顧客 && 顧客AB既定()) {
    // A throwaway variable, because the call can change the number it is given.
    int 条件NO = 2;
    // The filter alone must not leave the first list empty.
    Check_ABクラス->setChecked(該当有り(検索用SQL文作成(マスター表名, 条件NO, 入力値, true)));
  }
  選択用一覧表作成(マスター表名, 2, 入力値);

  setWindowTitle(画面題名(*定義_));
  FrmABクラス->setVisible(配置.AB枠);
  LblMSG->setText(msgbox::表示用本文(案内文(*定義_)));
}

void MasterPicker::選択用一覧表作成(const QString& マスター表名, int 条件NO, const QString& 条件文字) {
  const 定義* m = 定義取得(マスター表名);
  if (!m) return;
  int 列 = 条件NO;
  // 列 is a copy that the call may move to another column; the label then follows, so a later
  // rebuild from the labels uses the column that was really searched. The class box counts only
  // for masters where 取引先 holds.
  const 検索文 s = 検索用SQL文作成(マスター表名, 列, 条件文字, m->取引先() && Check_ABクラス->isChecked());
  if (列 != 条件NO) Lbl条件NO->setText(QString::number(列));
  if (!s.有効()) return;  // refused with its message

  db::Query q(共通接続, s.SQL, s.引数);
  const int 件数 = MSFlexGrid6->fill(q, 列見出し(*m), true);
  // An empty list keeps the five columns of the layout.
  if (件数 == 0 && MSFlexGrid6->Cols() < 5) MSFlexGrid6->setCols(5);
  Lbl商品総数->setText(vb::Format(double(件数), QStringLiteral("###0")));

  現在行_ = 1;
  現在列_ = 1;
  MSFlexGrid6->setCurrent(1, 1);
  塗る(1, 1, true);
}

void MasterPicker::並べ替え(int 列) {
  FlexGrid* g = MSFlexGrid6;
  // The fixed column and anything past the last one fall back to the key column, so 0 sorts by
  // column 1.
  if (列 < 1 || 列 >= g->Cols()) 列 = 1;
  // Done while Row and Col still name the marked cell; setCurrent below replaces them with the new
  // place.
  塗る(g->Row(), g->Col(), false);
  const bool 降順 = Option降順->isChecked();
  FlexGrid::SortMode mode;
  if (列 == 2 || 列 == 3)
    mode = 降順 ? FlexGrid::StringNoCaseDescending : FlexGrid::StringNoCaseAscending;
  else if (列 == 4)
    mode = 降順 ? FlexGrid::StringDescending : FlexGrid::StringAscending;
  else
    mode = 降順 ? FlexGrid::GenericDescending : FlexGrid::GenericAscending;
  g->Sort(mode, 列);
  g->setCurrent(1, 列);
  現在行_ = 1;
  現在列_ = 列;
  塗る(1, 列, true);
  g->setFocus();
}

void MasterPicker::塗る(int 行, int 列, bool 現在) {
  FlexGrid* g = MSFlexGrid6;
  // Headings, the fixed column and places outside the grid are skipped, so callers may pass (1, 1)
  // for an empty list or a current cell that is not on a data row.
  if (行 < 1 || 行 >= g->Rows() || 列 < g->FixedCols() || 列 >= g->Cols()) return;
  g->setCellBackColor(行, 列, 現在 ? 赤 : 白);
}

void MasterPicker::決定() {
  // The key is in column 1 whichever column is current, and a current row above the first data row
  // counts as row 1. The result must be set before accept, because that runs done.
  選択結果_ = MSFlexGrid6->TextMatrix(MSFlexGrid6->Row() < 1 ? 1 : MSFlexGrid6->Row(), 1);
  accept();
}

void MasterPicker::キャンセル() {
  選択結果_ = マスター選択::キャンセル;
  reject();
}

void MasterPicker::done(int r) {
  // Catches the ways out that set no key, namely the close box and 決定 on a blank row, so this
  // window never answers with a blank result.
  if (選択結果_.trimmed().isEmpty()) 選択結果_ = マスター選択::キャンセル;
  // Saved before QDialog::done hides the window, and not at all if it was never shown.
  if (isVisible()) フォーム位置保存(this);
  QDialog::done(r);
}

void MasterPicker::条件設定(int 列) {
  // The right-click call is queued, so the window may have closed before it arrives.
  if (!isVisible()) return;
  FlexGrid* g = MSFlexGrid6;
  // Column 1 is no search column, so the cursor moves to column 2 and the search goes on from
  // there; column 0 falls through to the message.
  if (列 == 1) {
    塗る(g->Row(), g->Col(), false);
    if (g->Cols() > 2) g->setCurrent(g->Row(), 2);
    列 = 2;
    現在列_ = 2;
    塗る(g->Row(), 2, true);
  }
  if (列 < 2 || 列 > 4) {
    msgbox::MsgBox(QStringLiteral("先にカーソル移動キー( ← 又は → )で\r検索したい列(２列目以降)を指定して下さい"),
                   msgbox::vbOKOnly);
    g->setFocus();
    return;
  }
  SearchConditionDialog& d = 選択_マスターの条件設定::実体();
  // The dialog gets its frame when shown; it is this window's frame.
  const QRect 枠 = frameGeometry();
  // Adds this window's side borders to the dialog's own width: with a 546 wide window, a 562 frame
  // and a 300 dialog it is 316, which leaves (562 - 316) / 2 = 123 at each side.
  const int 幅 = d.width() + 枠.width() - width();
  d.move(枠.left() + (枠.width() - 幅) / 2, 枠.top() + Com条件設定->y() + Com条件設定->height());
  const QString t = d.fun_MSG(マスター表名_, 列);
  現在列_ = 列;
  if (t != マスター選択::キャンセル) {
    // Written before the list is built, because building it may replace the number with the column
    // really used.
    Lbl条件NO->setText(QString::number(列));
    Lbl条件文字->setText(t);
    選択用一覧表作成(マスター表名_, 列, t);
  }
  g->setFocus();
}

void MasterPicker::全部表示() {
  Check_ABクラス->setChecked(false);
  選択用一覧表作成(マスター表名_, 0, QString());
  MSFlexGrid6->setFocus();
}

void MasterPicker::ABクラス_Click(bool 選択) {
  if (定義_ && 定義_->区分 == 種類::顧客) 顧客AB保存(選択);
  選択用一覧表作成(マスター表名_, Lbl条件NO->text().toInt(), Lbl条件文字->text());
  if (MSFlexGrid6->isVisible()) MSFlexGrid6->setFocus();
}

void MasterPicker::文字サイズ設定(double pt) {
  文字サイズ_ = pt;
  MSFlexGrid6->setFont(字体(pt));
}

void MasterPicker::配置し直す() {
  const double 高さ = screen::pixelsToTwipsY(frameGeometry().height());
  // A frame 7800 twips high leaves 7800 - (735 + 750) = 6315 for the table; the rest is for the
  // guide text below it. A window too low for any table keeps its last layout.
  const double 表高さ = 高さ - (案内高さ + 750);
  if (表高さ <= 0) return;
  MSFlexGrid6->setGeometry(pxX(表左端), pxY(表上端), MSFlexGrid6->width(), pxY(表高さ));
  LblMSG->move(pxX(表左端), MSFlexGrid6->geometry().bottom() + 1 + pxY(100));
}

void MasterPicker::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  配置し直す();
}

// Enter chooses and Esc cancels whatever has the focus.
bool MasterPicker::キー(int key) {
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      決定();
      return true;
    case Qt::Key_Escape:
      キャンセル();
      return true;
    default:
      return false;
  }
}

// A key whose work could not read the book is spent on the message.
bool MasterPicker::守られたキー(int key) {
  bool 使用 = true;
  障害表示(this, [&] { 使用 = キー(key); });
  return 使用;
}

void MasterPicker::keyPressEvent(QKeyEvent* e) {
  if (!守られたキー(e->key())) QDialog::keyPressEvent(e);
}

bool MasterPicker::eventFilter(QObject* o, QEvent* e) {
  // Only Enter, Return and Esc do work in キー and are swallowed; arrow keys and typing go on to the
  // control that has the focus.
  if (e->type() == QEvent::KeyPress && 守られたキー(static_cast<QKeyEvent*>(e)->key())) return true;
  return QDialog::eventFilter(o, e);
}
