/*
 * Shows the stored documents of one table in a modal grid and returns the number the user picks,
 * or "キャンセル". fun_MT選択 fills the grid, runs the dialog and reads 選択結果, which the decide, cancel
 * and key handlers set before closing. 検索列番号 follows the current cell and says which column a
 * search condition applies to. Loading goes through 選択用一覧表作成, which replaces the rows and resets
 * the highlighted cell, so no item pointer may be kept across it. A right click can also delete a
 * document from the list.
 */
#include "print_forms/ui/quote_picker_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>

#include "common/ui/fault_notice.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "counter/quote_records.h"
#include "masters/ui/search_condition_dialog.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "print_forms/quote_picker.h"
#include "print_forms/ui/quote_entry_screen_parts.h"

using namespace control_array;
using namespace quote_entry_parts;
using msgbox::MsgBox;

namespace {
const QColor 赤{255, 0, 0};
const QColor 白色{255, 255, 255};
}  // namespace

// Replaceable, so that the condition can be supplied without opening the dialog. The column is
// passed by reference because the answer may belong to another column than the one asked for; 条件設定
// reads it back.
std::function<QString(const QString&, int&, QPoint)> QuotePicker::条件入力 = [](const QString& 表名, int& 列,
                                                                                 QPoint 左上) {
  SearchConditionDialog& d = SearchConditionDialog::実体();
  d.move(左上);
  return d.fun_MSG(表名, 列);
};

QuotePicker::QuotePicker(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("選択_見積書"));
  setModal(true);
  setProperty("HelpContextID", 53);
  resize(screen::twipsToPixelsX(9700), screen::twipsToPixelsY(6100));
  背景設定(this, QColor(192, 255, 255));
  MSFlexGrid6 = 作る<QTableWidget>(this, "MSFlexGrid6", QRectF(100, 105, 8050, 5100));
  MSFlexGrid6->setColumnCount(6);
  MSFlexGrid6->setHorizontalHeaderLabels({"", "番号", "日付", "顧客名", "件名", "売上処理"});
  MSFlexGrid6->verticalHeader()->hide();
  MSFlexGrid6->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid6->setSelectionMode(QAbstractItemView::NoSelection);
  // The designed column widths hold an 8-digit number and a date only
  // without the cells' own padding.
  MSFlexGrid6->setStyleSheet("QTableWidget { gridline-color: #80ff80; } QTableWidget::item { padding: 0px; }");
  MSFlexGrid6->setTextElideMode(Qt::ElideNone);
  MSFlexGrid6->setWordWrap(false);
  QFont f = MSFlexGrid6->font();
  f.setPointSize(10);
  MSFlexGrid6->setFont(f);
  // Widths in twips. They add up to 7,700 of the grid's 8,050, leaving 350 free for a vertical
  // scroll bar.
  const int 幅[] = {100, 1000, 1200, 1400, 2800, 1200};
  for (int c = 0; c < 6; ++c) MSFlexGrid6->setColumnWidth(c, screen::twipsToPixelsX(幅[c]));
  // Mouse presses arrive at the viewport and key presses at the table itself, so both need the
  // filter.
  MSFlexGrid6->viewport()->installEventFilter(this);
  MSFlexGrid6->installEventFilter(this);
  connect(MSFlexGrid6, &QTableWidget::currentCellChanged, this, [this](int r, int c, int, int) { 現在セル(r, c); });

  LblMSG = ラベル(this, "LblMSG", "", QRectF(225, 5295, 7770, 285));
  色設定(LblMSG, QPalette::WindowText, 赤);
  Frame操作枠 = 枠(this, "Frame操作枠", "", QRectF(8160, 105, 1545, 5475));
  QWidget* p = Frame操作枠;
  // Wider than the buttons below: its six letters would fill it edge to edge.
  Com条件設定 = ボタン(p, "Com条件設定", "抽出条件設定", QRectF(135, 600, 1290, 345));
  Com条件設定->setToolTip("抽出条件を 入れて 更に 絞り込んだ リストを 表示できます");
  Label1 = ラベル(p, "Label1", "抽出条件", QRectF(210, 1020, 1140, 180));
  Lbl条件NO = ラベル(p, "Lbl条件NO", "", QRectF(210, 1200, 315, 270));
  Lbl条件文字 = ラベル(p, "Lbl条件文字", "", QRectF(540, 1200, 810, 270));
  Com全部表示 = ボタン(p, "Com全部表示", "全部表示", QRectF(210, 1755, 1140, 345));
  Com全部表示->setToolTip("登録済み データを 全部表示します");
  Com決定 = ボタン(p, "Com決定", "決定", QRectF(210, 2655, 1140, 540));
  Com決定->setToolTip("リスト上の 赤色のデータを 決定して 次へ 進みます");
  Comキャンセル = ボタン(p, "Comキャンセル", "キャンセル", QRectF(210, 3885, 1140, 405));
  Lbl総数名 = ラベル(p, "Lbl総数名", "総 数", QRectF(233, 4635, 1095, 210));
  Lbl商品総数 = ラベル(p, "Lbl商品総数", "", QRectF(233, 4830, 1095, 390));
  QFont g = Lbl商品総数->font();
  g.setPointSizeF(15.75);
  Lbl商品総数->setFont(g);
  for (QPushButton* b : {Com条件設定, Com全部表示, Com決定, Comキャンセル}) 背景設定(b, QColor(255, 192, 128));
  connect(Com条件設定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 条件設定(); }); });
  connect(Com全部表示, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 全部表示(); }); });
  connect(Com決定, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 決定(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    選択結果 = "キャンセル";
    close();
  });
}

QString QuotePicker::fun_MT選択(const QString& 表名) {
  見積表名 = 表名;
  // An old answer must not survive into this run, since an empty one is what stands for cancel.
  選択結果.clear();
  フォーム位置復元(this, 0, 0);
  検索列番号 = 1;
  Lbl条件NO->setText("2");
  Lbl条件文字->clear();
  選択用一覧表作成(見積表名, 2, "");
  exec();
  return 選択結果.trimmed().isEmpty() ? QStringLiteral("キャンセル") : 選択結果;
}

void QuotePicker::showEvent(QShowEvent* e) {
  setWindowTitle(見積表名 == "見積書TBL" ? "見積書" : "仮納品書");
  LblMSG->setText("絞込み表示する場合は 日付 又は 顧客名 又は 件名 を 右クリックし 条件を 設定します");
  QDialog::showEvent(e);
}

void QuotePicker::選択用一覧表作成(const QString& 表名, int 列番号, const QString& 条件) {
  const std::vector<見積一覧行> 行 = 見積一覧読込み(表名, 列番号, 条件);
  if (列番号 >= 2 && 列番号 <= 4) 検索列番号 = 列番号;
  // Signals stay off while rows are replaced; 現在セル could otherwise run in the middle and colour
  // cells that are about to disappear.
  QSignalBlocker b(MSFlexGrid6);
  MSFlexGrid6->clearContents();
  // One row is kept even for an empty list, with blank items, so that cell (0, 1) can be made
  // current. Choosing it yields an empty number, which closeEvent turns into "キャンセル".
  MSFlexGrid6->setRowCount(std::max<int>(1, int(行.size())));
  for (int c = 0; c < 6; ++c) MSFlexGrid6->setItem(0, c, new QTableWidgetItem());
  for (size_t i = 0; i < 行.size(); ++i) {
    const int r = int(i);
    const QString 値[] = {"", 行[i].番号, 行[i].日付, 行[i].顧客名, 行[i].件名, 行[i].売上処理};
    for (int c = 0; c < 6; ++c) MSFlexGrid6->setItem(r, c, new QTableWidgetItem(値[c]));
    MSFlexGrid6->item(r, 4)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    if (行[i].売上処理.trimmed().isEmpty()) MSFlexGrid6->item(r, 5)->setText("未処理");
    else MSFlexGrid6->item(r, 5)->setForeground(赤);
  }
  Lbl商品総数->setText(QString::number(行.size()));
  // The items these indexes pointed to are gone, so 現在セル must not try to repaint them.
  前行_ = -1;
  前列_ = -1;
  b.unblock();
  MSFlexGrid6->setCurrentCell(0, 1);
  // setCurrentCell emits nothing when (0, 1) was already current, so the highlight is set
  // directly. When the signal did fire, this second call just paints the same cell again.
  現在セル(0, 1);
}

void QuotePicker::現在セル(int 行, int 列) {
  if (前行_ >= 0 && 前列_ >= 0)
    if (QTableWidgetItem* it = MSFlexGrid6->item(前行_, 前列_)) it->setBackground(白色);
  if (行 < 0 || 列 < 0) return;
  if (QTableWidgetItem* it = MSFlexGrid6->item(行, 列)) it->setBackground(赤);
  前行_ = 行;
  前列_ = 列;
  検索列番号 = 列;
}

void QuotePicker::条件設定() {
  // The number column takes no condition. It is the current one after a load, so the button moves
  // on to column 2, the date, instead of refusing.
  if (検索列番号 == 1) {
    MSFlexGrid6->setCurrentCell(std::max(0, MSFlexGrid6->currentRow()), 2);
    検索列番号 = 2;
  }
  if (検索列番号 >= 2 && 検索列番号 <= 4) {
    int 列 = 検索列番号;
    const QPoint g = mapToGlobal(QPoint(0, 0));
    const QPoint 左上(g.x() + (width() - screen::twipsToPixelsX(5000)) / 2,
                      Com条件設定->mapToGlobal(QPoint(0, Com条件設定->height())).y());
    const QString 結果 = 条件入力(見積表名, 列, 左上);
    検索列番号 = 列;
    if (結果 != "キャンセル") {
      Lbl条件NO->setText(QString::number(検索列番号));
      Lbl条件文字->setText(結果);
      選択用一覧表作成(見積表名, 検索列番号, 結果);
    }
    MSFlexGrid6->setFocus();
    return;
  }
  MsgBox("先にカーソル移動キー( ← 又は → )で\r検索したい列(２列目以降)を指定して下さい", msgbox::vbOKOnly);
  MSFlexGrid6->setFocus();
}

void QuotePicker::全部表示() {
  選択用一覧表作成(見積表名, 0, "");
  MSFlexGrid6->setFocus();
}

void QuotePicker::決定() {
  const int r = MSFlexGrid6->currentRow();
  QTableWidgetItem* it = r >= 0 ? MSFlexGrid6->item(r, 1) : nullptr;
  選択結果 = it ? it->text() : QString();
  close();
}

void QuotePicker::削除(const QString& 番号, const QString& 件名, const QString& 売上処理) {
  if (売上処理 == "未処理") {
    beep::鳴らす();
    return;
  }
  if (MsgBox("番号 [ " + 番号 + " ]\r\r件名 [ " + 件名 + " ]\r\rの データを 削除します",
             msgbox::vbYesNo + msgbox::vbExclamation) != msgbox::vbYes)
    return;
  見積データ削除実行(見積表名 == "見積書TBL" ? "見積書" : "仮納品書", 番号);
  選択用一覧表作成(見積表名, 2, "");
}

bool QuotePicker::eventFilter(QObject* o, QEvent* e) {
  if (o == MSFlexGrid6->viewport() && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QModelIndex ix = MSFlexGrid6->indexAt(m->position().toPoint());
    // A press below the last row is swallowed, so it neither picks nor changes anything.
    if (!ix.isValid()) return true;
    const int r = ix.row(), c = ix.column();
    return 障害時は処理済み(this, [&] {
      if (m->button() == Qt::LeftButton) {
        // A single left click decides at once. The cell is made current first because 決定 takes its
        // row from the grid.
        MSFlexGrid6->setCurrentCell(r, c);
        決定();
        return true;
      }
      if (m->button() == Qt::RightButton) {
        MSFlexGrid6->setCurrentCell(r, c);
        検索列番号 = c;
        if (c >= 2 && c <= 4) {
          条件設定();
        } else if (c == 5) {
          auto t = [&](int k) { return MSFlexGrid6->item(r, k) ? MSFlexGrid6->item(r, k)->text() : QString(); };
          // The blank row of an empty list has no numeric ID, so a right click there deletes
          // nothing.
          if (vb::IsNumeric(t(1))) 削除(t(1), t(4), t(5));
        }
        return true;
      }
      return false;
    });
  }
  if (o == MSFlexGrid6 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Taken from the grid so that these keys reach the dialog's own handler while the list has the
    // focus.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Escape) {
      keyPressEvent(k);
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void QuotePicker::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    障害表示(this, [&] { 決定(); });
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    // Handled here rather than by the base class, so that close() runs closeEvent and the window
    // position is saved.
    選択結果 = "キャンセル";
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}

void QuotePicker::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double 高 = screen::pixelsToTwipsY(height());
  const QRectF m = 配置値(LblMSG);
  // 650 twips plus the label's height are set aside outside the grid. At a window height of 6,100
  // and a label of 285 the grid gets about 5,165, and the label follows 100 below it. A window too
  // low for that keeps the previous grid height.
  if (高 > m.height() + 650) {
    高さ設定(MSFlexGrid6, 高 - (m.height() + 650));
    const QRectF g = 配置値(MSFlexGrid6);
    上端設定(LblMSG, g.top() + g.height() + 100);
  }
  const QRectF g = 配置値(MSFlexGrid6);
  左上設定(Frame操作枠, g.left() + g.width(), 配置値(Frame操作枠).top());
  // Only the height follows the user: a normal window keeps its width.
  if (windowState() == Qt::WindowNoState && width() != screen::twipsToPixelsX(9700))
    resize(screen::twipsToPixelsX(9700), height());
}

void QuotePicker::closeEvent(QCloseEvent* e) {
  // Closing by the title bar sets no result; it counts as cancel.
  if (選択結果.trimmed().isEmpty()) 選択結果 = "キャンセル";
  フォーム位置保存(this);
  QDialog::closeEvent(e);
}

void 見積書選択登録() {
  screen_registry::型登録<QuotePicker>(QStringLiteral("選択_見積書"), false);
  // value(0) gives an empty table name when the caller passes no argument, where direct indexing
  // would run out of range.
  screen_registry::型手続き登録<QuotePicker>(QStringLiteral("選択_見積書"), "fun_MT選択",
                                             [](QuotePicker& s, const QStringList& a) { return s.fun_MT選択(a.value(0)); });
}
