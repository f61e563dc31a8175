/*
 * Runs five modal pick lists from one base window, with the look, the columns and the list source
 * chosen by a 種類 value. A static entry function such as Fun担当者選択 puts a picker on the stack,
 * stores the row count in 行数, builds the rows, fills them, highlights row 1 and blocks in 表示 until
 * the window closes. That order matters, because filling, highlighting and key handling are
 * bounded by 行数 and write to labels that must already exist. A click, Enter or OK on a filled row
 * ends in 行選択, which stores the choice in the members the entry function reads back.
 */
#include "masters/ui/scroll_pickers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/code_table_entry.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "masters/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

using screen_font::字体;

using namespace control_array;

namespace {

using 種類 = ScrollPicker::種類;

const QColor 釦色(255, 192, 128);
constexpr double 升目縦 = 240;  // twips down one character cell

// Positions in these tables are twips relative to the parent widget: the window for headings and
// buttons, the sheet Picture1 for the row templates.
struct 見出し設計 {
  const char* 名前;
  const char* 文字;
  QRectF 位置;
  bool 中央;
  double pt;
};
struct 原型設計 {
  const char* 名前;
  QRectF 位置;
  bool 中央;
  double pt;
  bool 固定幅 = false;
};
struct 釦設計 {
  const char* 名前;
  const char* 文字;
  QRectF 位置;
  double pt;
};
// 登録表 and 釦 must agree: when 登録表 is set, the constructor takes the first button as the register
// button, and when it is null it expects OK first and cancel second.
struct 設計 {
  const char* 画面名;
  const char* 表題;
  QSizeF 内寸;
  QColor 背景, 見出し背景;
  QList<見出し設計> 見出し;
  QRectF 窓, 棒, シート;
  QList<原型設計> 原型;  // the ID column first
  QList<釦設計> 釦;     // the register button first where there is one
  int ヘルプ;
  const char* 登録表;
};

// The tables are function-local statics, all built on the first call because control passes every
// declaration before the switch. The returned reference therefore stays valid for later pickers.
const 設計& 設計of(種類 k) {
  static const 設計 担当者{
      "選択_担当者", "担当者選択", {3585, 3885}, {192, 255, 192}, {128, 255, 128},
      {{"Lbl番号MSG", "ID", {120, 30, 735, 255}, true, 11.25},
       {"Lbl担当者名MSG", "　　担　当　者　名", {840, 30, 2580, 255}, false, 11.25}},
      {120, 300, 3330, 3015}, {3030, -60, 225, 2985}, {-15, 0, 3060, 2910},
      {{"Lbl番号", {0, 0, 705, 240}, true, 12}, {"Lbl担当者", {690, -30, 2070, 270}, false, 11.25}},
      {{"Com登録", "担当者登録", {255, 3390, 960, 375}, 8.25},
       {"ComOK", "OK", {1320, 3390, 1050, 375}, 9.75},
       {"Comキャンセル", "キャンセル", {2475, 3390, 960, 375}, 9}},
      122, "担当者"};
  static const 設計 部門{
      "選択_部門", "部門選択", {3540, 3885}, {192, 255, 192}, {128, 255, 128},
      {{"Lbl番号MSG", "ID", {75, 45, 735, 255}, true, 11.25},
       {"Lbl部門名MSG", "　　部　門　名", {795, 45, 2580, 255}, false, 11.25}},
      {75, 315, 3330, 3015}, {3030, -60, 225, 2985}, {-30, 0, 3060, 2910},
      {{"Lbl番号", {0, 0, 705, 240}, true, 12}, {"Lbl部門", {690, 0, 2070, 255}, false, 11.25}},
      {{"Com登録", "部門登録", {60, 3405, 945, 375}, 8.25},
       {"ComOK", "OK", {1110, 3405, 1170, 375}, 11.25},
       {"Comキャンセル", "キャンセル", {2385, 3405, 1005, 375}, 9}},
      129, "部門A"};
  static const 設計 地区{
      "選択_地区", "地区の選択", {3870, 3960}, {192, 255, 192}, {128, 255, 128},
      {{"Lbl番号MSG", "ID", {105, 60, 1020, 255}, true, 11.25},
       {"Lbl地区名MSG", "　　地　区　名", {1095, 60, 2460, 255}, false, 11.25}},
      {105, 330, 3675, 3015}, {3405, -30, 225, 2985}, {-15, 30, 3420, 2910},
      {{"Lbl番号", {0, -15, 990, 255}, true, 12}, {"Lbl地区", {975, -30, 2340, 255}, false, 11.25}},
      {{"Com地区登録", "地区登録", {390, 3465, 1020, 375}, 8.25},
       {"ComOK", "OK", {1507, 3465, 1170, 375}, 11.25},
       {"Comキャンセル", "キャンセル", {2775, 3465, 975, 375}, 9}},
      138, "地区TBL"};
  static const 設計 課税区分{
      "選択_課税区分", "課税区分の選択", {3060, 4020}, {192, 255, 255}, {128, 255, 255},
      {{"Lbl番号MSG", "ID", {90, 105, 1020, 255}, true, 11.25},
       {"Lbl地区名MSG", "　　課税区分名", {1080, 105, 1590, 255}, false, 9.75}},
      {90, 375, 2835, 3015}, {2550, 0, 225, 2985}, {-15, 30, 2580, 2910},
      {{"Lbl番号", {0, -15, 990, 255}, true, 12}, {"Lbl区分名", {975, -30, 1545, 255}, false, 11.25}},
      {{"ComOK", "OK", {645, 3480, 1170, 375}, 11.25},
       {"Comキャンセル", "キャンセル", {1890, 3480, 975, 375}, 9}},
      149, nullptr};
  static const 設計 消費税率{
      "選択_消費税率", "消費税率の選択", {3015, 3900}, {192, 255, 192}, {128, 255, 128},
      {{"Lbl番号MSG", "ID", {0, 0, 615, 255}, true, 11.25},
       {"Lbl消費税率MSG", "　　税率", {600, 0, 1065, 255}, false, 11.25},
       {"Label1", "課税区分", {1620, 0, 1050, 255}, true, 9.75}},
      {0, 270, 2925, 3015}, {2655, -15, 210, 2985}, {-15, 30, 2685, 2910},
      {{"Lbl番号", {0, -15, 615, 255}, true, 12},
       {"Lbl消費税率", {600, -15, 1035, 255}, false, 11.25, true},
       {"Lbl課税区分", {1605, -15, 1020, 255}, false, 9, true}},
      {{"ComOK", "OK", {690, 3390, 1050, 375}, 11.25},
       {"Comキャンセル", "キャンセル", {1875, 3390, 975, 375}, 9}},
      150, nullptr};
  switch (k) {
    case 種類::担当者: return 担当者;
    case 種類::部門: return 部門;
    case 種類::地区: return 地区;
    case 種類::課税区分: return 課税区分;
    // Leaves the switch for the return below it, so that every path through the function yields a
    // table.
    case 種類::消費税率: break;
  }
  return 消費税率;
}

// Trim removes half-width blanks only.
QString 空白除去(const QString& s) {
  // Narrows the range from both ends: for two blanks, "12" and one blank, b stops at 2 and e at 4,
  // which leaves "12". A text of blanks alone ends with b equal to e and gives an empty string.
  qsizetype b = 0, e = s.size();
  while (b < e && s[b] == QLatin1Char(' ')) ++b;
  while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
  return s.mid(b, e - b);
}

}  // namespace

// Builds everything except the rows. After this the label arrays hold just their templates at
// index 0, and rows exist once コントロール配列作成 has run.
ScrollPicker::ScrollPicker(種類 k, QWidget* parent)
    : QDialog(parent ? parent : screen_place::開く窓()), kind_(k) {
  const 設計& d = 設計of(k);
  setObjectName(QString::fromUtf8(d.画面名));
  setWindowTitle(QString::fromUtf8(d.表題));
  setProperty("HelpContextID", d.ヘルプ);
  if (d.登録表) 登録表_ = QString::fromUtf8(d.登録表);
  通常色 = QColor(255, 255, 255);
  ポイント色 = QColor(0, 255, 255);
  背景設定(this, d.背景);
  setFont(字体(9));
  const QSize 内寸(screen::twipsToPixelsX(d.内寸.width()), screen::twipsToPixelsY(d.内寸.height()));
  // Staff and departments keep their design layout, so they do not resize.
  if (升目単位()) setFixedSize(内寸);
  else resize(内寸);

  Lbl番号MSG = nullptr;
  for (const 見出し設計& h : d.見出し) {
    auto* l = new QLabel(QString::fromUtf8(h.文字), this);
    l->setObjectName(QString::fromUtf8(h.名前));
    l->setFrameShape(QFrame::Box);
    l->setAlignment((h.中央 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    l->setFont(字体(h.pt));
    背景設定(l, d.見出し背景);
    // The height is fixed at 255 twips here, so the height in a heading's table entry has no
    // effect.
    配置(l, {h.位置.left(), h.位置.top(), h.位置.width(), 255});
    if (!Lbl番号MSG) Lbl番号MSG = l;
  }

  Picture2 = new ScrollPictureBox(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  背景設定(Picture2, QColor(255, 255, 240));
  配置(Picture2, d.窓);
  Picture1 = Picture2->シート();
  Picture1->setObjectName(QStringLiteral("Picture1"));
  // The sheet has to accept the focus, since it gets it at the end of the constructor and arrow
  // keys pressed there reach キー through the event filter.
  Picture1->setFocusPolicy(Qt::StrongFocus);
  背景設定(Picture1, Qt::white);
  配置(Picture1, d.シート);
  VScroll1 = Picture2->巻取り棒();
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, d.棒);
  VScroll1->setMinimum(0);
  // The bar counts in the unit of 縦単位. For staff and departments a step of 1 is 240 twips, exactly
  // the height of their ID template and so one row; for the others 50 and 200 are plain twips.
  VScroll1->setSingleStep(升目単位() ? 1 : 50);
  VScroll1->setPageStep(升目単位() ? 1 : 200);
  // The sheet follows every change, the thumb's drag included.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 巻取り(v); });

  // Rows take the colours of an input field from the application palette. A label does not paint
  // its Window colour unless autoFillBackground is on, so both settings are needed.
  const QPalette 窓色 = QApplication::palette();
  QList<LabelArray*> arrays;
  for (const 原型設計& t : d.原型) {
    auto* l = new QLabel(Picture1);
    l->setObjectName(QString::fromUtf8(t.名前));
    l->setAlignment((t.中央 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    l->setFont(字体(t.pt, false, t.固定幅 ? screen_font::固定幅 : screen_font::標準));
    QPalette p = l->palette();
    p.setColor(QPalette::Window, 窓色.color(QPalette::Base));
    p.setColor(QPalette::WindowText, 窓色.color(QPalette::Text));
    l->setPalette(p);
    l->setAutoFillBackground(true);
    配置(l, t.位置);
    auto* a = new LabelArray(l, this);
    // Index 0 is the template and not a row, so a click on it is ignored.
    connect(a, &LabelArray::clicked, this, [this](int i) {
      障害表示(this, [&] {
        if (i >= 1) 行選択(i);
      });
    });
    arrays << a;
  }
  // The arrays stand in the order of the 原型 table. A design with two columns has no third entry,
  // so Lbl課税区分 becomes null there and 列 leaves it out.
  Lbl番号 = arrays.value(0);
  Lbl名 = arrays.value(1);
  Lbl課税区分 = arrays.value(2, nullptr);

  QList<QPushButton*> buttons;
  for (const 釦設計& b : d.釦) {
    auto* w = new QPushButton(QString::fromUtf8(b.文字), this);
    w->setObjectName(QString::fromUtf8(b.名前));
    w->setFont(字体(b.pt));
    // No button may become the dialog's default: Enter belongs to キー, which picks the highlighted
    // row even while a button has the focus.
    w->setAutoDefault(false);
    w->setDefault(false);
    control_array::背景設定(w, 釦色);
    配置(w, b.位置);
    buttons << w;
  }
  // Removing the register button from the front moves OK to index 0 and cancel to index 1, as in
  // the designs without one.
  if (d.登録表) Com登録 = buttons.takeFirst();
  ComOK = buttons.value(0);
  Comキャンセル = buttons.value(1);
  if (Com登録) connect(Com登録, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 登録押下(); }); });
  connect(ComOK, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { OK押下(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { キャンセル押下(); });

  // The window sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>())
    if (!qobject_cast<QLabel*>(w)) w->installEventFilter(this);
  Picture1->setFocus();
}

QList<LabelArray*> ScrollPicker::列() const {
  QList<LabelArray*> l{Lbl番号, Lbl名};
  if (Lbl課税区分) l << Lbl課税区分;
  return l;
}

double ScrollPicker::縦単位() const { return 升目単位() ? 升目縦 : 1.0; }

// Asks for the count afresh on each call and leaves 行数 alone; the caller stores the result.
int16_t ScrollPicker::件数() {
  switch (kind_) {
    case 種類::担当者: return 選択表::担当者通常表示数();
    case 種類::部門: return 選択表::部門通常表示数();
    case 種類::地区: return 選択表::全地区数();
    case 種類::課税区分: return 選択表::全課税区分数();
    case 種類::消費税率: break;
  }
  return 選択表::税率数();
}

void ScrollPicker::一覧表示() {
  QList<選択表::行> rows;
  switch (kind_) {
    case 種類::担当者: rows = 選択表::担当者一覧(); break;
    case 種類::部門: rows = 選択表::部門一覧(); break;
    case 種類::地区: rows = 選択表::地区一覧(); break;
    case 種類::課税区分: rows = 選択表::課税区分一覧(); break;
    case 種類::消費税率: rows = 選択表::税率一覧(); break;
  }
  // Rows beyond the built ones (a table that grew since the count) have no
  // place; tax-rate rows without a class leave the last rows empty.
  const int n = std::min<int>(int(rows.size()), 行数);
  // Labels count from 1 and the list from 0, so rows[0] goes to label 1.
  for (int i = 1; i <= n; ++i) {
    const 選択表::行& r = rows[i - 1];
    (*Lbl番号)[i]->setText(QString::number(r.ID));
    (*Lbl名)[i]->setText(r.文字);
    if (Lbl課税区分) (*Lbl課税区分)[i]->setText(r.文字2);
  }
  if (升目単位()) {
    const double u = 縦単位();
    const double P = 配置値((*Lbl番号)[0]).height();
    // The test on n comes first because with no filled row the index would be 0, and the template
    // would be measured in place of a last row.
    VScroll1->setVisible(n > 0 && 巻取り計算::巻取り棒表示(配置値((*Lbl番号)[n]).top() / u, P / u,
                                                           配置値(Picture2).height() / u));
  }
}

// Stacks the rows from the template's place. On the first build for staff the sheet top is 0 and P
// is 240, so the template moves to -240, row 1 stands at 0 and row 2 at 240. The scroll bar should
// be at its start, because the sheet's current top enters this sum.
void ScrollPicker::コントロール配列作成(int 件数) {
  const double P = 配置値((*Lbl番号)[0]).height();
  // The other columns take the ID column's height. The staff name template, 270 twips in its
  // table, shrinks to 240, so rows spaced by P do not overlap.
  for (LabelArray* a : 列())
    if (a != Lbl番号) 高さ設定((*a)[0], P);
  const double シート上端 = 配置値(Picture1).top();
  for (LabelArray* a : 列()) 上端設定((*a)[0], シート上端 - P);
  const double 原型上端 = 配置値((*Lbl番号)[0]).top();
  for (int i = 1; i <= 件数; ++i)
    for (LabelArray* a : 列()) {
      QLabel* l = a->Load(i);
      上端設定(l, 原型上端 + i * P);
      // Qt keeps a child added to a visible parent hidden until it is shown, which matters when
      // 登録押下 rebuilds the rows in the open window.
      l->show();
    }
  const double u = 縦単位();
  const double シート = 巻取り計算::シート高さ(件数, P);
  const double 窓 = 配置値(Picture2).height();
  // The sheet is at least as high as the window around it, so a short list still has white sheet
  // below its last row.
  高さ設定(Picture1, 窓 > シート ? 窓 : シート);
  // Also when the sheet fits: a list rebuilt shorter must not keep the
  // longer list's range and scroll its rows out of view.
  VScroll1->setMaximum(巻取り計算::最大値(シート / u, 窓 / u));
}

void ScrollPicker::巻取り(int 値) { 上端設定(Picture1, 巻取り計算::シート位置(値) * 縦単位()); }

// Paints the new row but does not restore the old one, so a caller that moves the highlight must
// first repaint the previous row in 通常色, as キー does.
void ScrollPicker::ポイント着色(int16_t& 行, const QColor& 色) {
  行 = int16_t(巻取り計算::行範囲内(行, 行数));
  if (行 < 1) return;
  if (升目単位()) {
    const double u = 縦単位();
    const QRectF r = 配置値((*Lbl番号)[行]);
    const QRectF 窓 = 配置値(Picture2);
    // Setting the value moves the sheet at once through the valueChanged connection, so no
    // separate call to 巻取り is needed.
    VScroll1->setValue(巻取り計算::行単位巻取り値(行, VScroll1->value(), r.top() / u, r.height() / u,
                                                  窓.height() / u, 窓.top() / u));
  } else {
    VScroll1->setValue(巻取り計算::比例巻取り値(行, 行数, VScroll1->value(), VScroll1->maximum()));
  }
  for (LabelArray* a : 列())
    if (QLabel* l = (*a)[行]) 背景設定(l, 色);
}

void ScrollPicker::行選択(int 行) {
  QLabel* id = (*Lbl番号)[行];
  if (!id) return;
  // The ID is read back from the label because the list from 一覧表示 is not kept. An empty label
  // converts to 0, the same value as no choice.
  選択ID = int16_t(id->text().trimmed().toInt());
  if (kind_ == 種類::課税区分) 選択名 = (*Lbl名)[行]->text();
  accept();
}

// A highlighted row without an ID is handled by kind: staff and department windows stay open,
// while the others close with ID 0, and for tax classes with an empty name.
void ScrollPicker::OK押下() {
  QLabel* id = (*Lbl番号)[ポイント行];
  if (!id || 空白除去(id->text()).isEmpty()) {
    if (升目単位()) return;
    選択ID = 0;
    if (kind_ == 種類::課税区分) 選択名.clear();
    accept();
    return;
  }
  行選択(ポイント行);
}

// Leaves 選択ID as the entry function preset it: the ID looked up from the given name for staff and
// departments, 0 for the others. The close box runs the dialog's own reject and does not pass
// through here.
void ScrollPicker::キャンセル押下() {
  if (kind_ == 種類::課税区分) 選択名 = QStringLiteral("キャンセル");
  QDialog::reject();
}

// Rebuilds the whole list after the entry window, since the table may have changed there.
void ScrollPicker::登録押下() {
  code_table_entry::登録(登録表_, this);
  for (LabelArray* a : 列())
    for (int i = 1; i <= 行数; ++i) a->Unload(i);
  // Built at the top again: rows made under a scrolled sheet would stand
  // above its edge, out of reach.
  VScroll1->setValue(0);
  // The new count may be taken only after the unloading above, which needs the old 行数 to reach
  // every existing row.
  行数 = 件数();
  コントロール配列作成(行数);
  一覧表示();
  if (kind_ == 種類::地区) 選択ID = 0;
  ポイント行 = 1;
  ポイント着色(ポイント行, ポイント色);
}

// Returns true when the key is used up. The arrow keys are turned into F11 and F12 first, so both
// pairs share one path.
bool ScrollPicker::キー(int key) {
  if (key == Qt::Key_Up) key = Qt::Key_F11;
  if (key == Qt::Key_Down) key = Qt::Key_F12;
  // With no rows in the district and tax windows, the remaining keys just beep, so nothing below
  // works on a missing row.
  if (!升目単位() && 行数 <= 0) {
    // Esc and the focus keys belong to the dialog and still work.
    if (key == Qt::Key_Escape) {
      Comキャンセル->click();
      return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    beep::鳴らす();
    return true;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (行数 > 0) 行選択(ポイント行);
      // Enter counts as used even without a row, which keeps it from the dialog's own handling.
      return true;
    case Qt::Key_F11:
    case Qt::Key_F12: {
      for (LabelArray* a : 列())
        if (QLabel* l = (*a)[ポイント行]) 背景設定(l, 通常色);
      const int 次 = ポイント行 + (key == Qt::Key_F11 ? -1 : 1);
      // Row 1 with the up key gives 0, which ポイント着色 brings back to 1. With five rows, the down key
      // on row 5 gives 6 and is held at 5.
      ポイント行 = int16_t(std::clamp(次, 0, int(行数)));
      ポイント着色(ポイント行, ポイント色);
      return true;
    }
    case Qt::Key_Escape:
      // Goes through the button so that キャンセル押下 runs; the dialog's own Esc handling would skip it
      // and leave the tax class name empty.
      Comキャンセル->click();
      return true;
    default:
      return false;
  }
}

// A key whose work could not read the book is spent on the message.
bool ScrollPicker::守られたキー(int k) {
  // Starts as true because the assignment below is skipped when キー fails partway.
  bool 使用 = true;
  障害表示(this, [&] { 使用 = キー(k); });
  return 使用;
}

bool ScrollPicker::eventFilter(QObject* o, QEvent* e) {
  return 選択窓の事象(
      this, o, e, [this](int k) { return 守られたキー(k); }, [this] { 高さ変更(); },
      [this, o, e] { return QDialog::eventFilter(o, e); });
}

// Passes the window itself as the target, which lets 選択窓の事象 act on its show, resize and
// activation. Events from the filtered controls carry a different target and are used for their
// keys alone.
bool ScrollPicker::event(QEvent* e) {
  return 選択窓の事象(
      this, this, e, [this](int k) { return 守られたキー(k); }, [this] { 高さ変更(); },
      [this, e] { return QDialog::event(e); });
}

// The strip supplies just the y and the rate box just the x. A box whose left edge is at 6000
// twips opens the list at 4500.
QPoint 税率一覧位置(const QWidget* 行帯, const QWidget* 率欄) {
  const QPoint 下 = 行帯->mapToGlobal(QPoint(0, 行帯->height()));
  const QPoint 左 = 率欄->mapToGlobal(QPoint(0, 0));
  return screen::pixelsToTwips(QPoint(左.x(), 下.y())) - QPoint(1500, 0);
}

QPoint 欄の左下(const QWidget* 欄) {
  return screen::pixelsToTwips(欄->mapToGlobal(QPoint(0, 欄->height())));
}

void 画面内へ戻す(QWidget* w) {
  const QRect f = w->frameGeometry();
  const QRect tw(int(std::lround(screen::pixelsToTwipsX(f.x()))), int(std::lround(screen::pixelsToTwipsY(f.y()))),
                 int(std::lround(screen::pixelsToTwipsX(f.width()))),
                 int(std::lround(screen::pixelsToTwipsY(f.height()))));
  // Within the main window's monitor, measured from its corner.
  const QRectF 画 = 主の画面();
  // The position is worked out relative to the monitor's corner and shifted back afterwards. On a
  // monitor starting at 28800 twips, a frame at 30000 is handled as 1200. Without the shift, a
  // second monitor's windows would be measured from the wrong origin.
  const QPoint 角(int(画.left()), int(画.top()));
  const QPoint p = 巻取り計算::画面内位置(tw.translated(-角), 画.size().toSize()) + 角;
  // Moves the window just when the place differs, so activating a picker that already fits leaves
  // it alone.
  if (p != tw.topLeft()) w->move(screen::twipsToPixelsX(p.x()), screen::twipsToPixelsY(p.y()));
}

bool 選択窓の事象(QWidget* 画面, QObject* 対象, QEvent* e, const std::function<bool(int)>& キー,
                  const std::function<void()>& 高さ変更, const std::function<bool()>& 既定) {
  // Keys before the dialog's own handling, which would take Enter and Esc.
  // The one key the dialog acts on ahead of its key handler is Tab, and no
  // picker takes that.
  if (e->type() == QEvent::KeyPress && キー(static_cast<QKeyEvent*>(e)->key())) return true;
  const bool r = 既定();
  // A control's own show or resize must not refit or move the whole picker.
  if (対象 != 画面) return r;
  switch (e->type()) {
    case QEvent::Show:
      高さ変更();
      画面内へ戻す(画面);
      break;
    case QEvent::Resize:
      高さ変更();
      break;
    case QEvent::WindowActivate:
      画面内へ戻す(画面);
      break;
    default:
      break;
  }
  return r;
}

void ScrollPicker::高さ変更() {
  // ComOK is set late in the constructor, so while it is null the window is still being built and
  // cannot be fitted yet. Staff and department windows have a fixed size and need no fitting.
  if (升目単位() || !ComOK) return;
  const auto h = 巻取り計算::高さ変更(screen::pixelsToTwipsY(frameGeometry().height()), 配置値(Picture2).top(),
                                     配置値(Picture1).height(), 行数, 配置値((*Lbl番号)[0]).height());
  // Without a result the present layout stays as it is.
  if (!h) return;
  高さ設定(Picture2, h->窓高さ);
  高さ設定(VScroll1, h->窓高さ);
  高さ設定(Picture1, h->シート高さ);
  for (QPushButton* b : {Com登録, ComOK, Comキャンセル})
    if (b) 上端設定(b, h->釦上端);
  リスト高さ = float(h->リスト高さ);
  // The range must follow the new height, or the bar could stop short of the last row or run past
  // it. The value needs no conversion, because the windows that count in cells have already left
  // above.
  VScroll1->setMaximum(h->最大値);
}

// Blocks until the window is accepted or rejected. A place partly off the display is corrected by
// the show event, after the move here.
void ScrollPicker::表示(const std::optional<QPoint>& 左上) {
  if (左上) move(screen::twipsToPixelsX(左上->x()), screen::twipsToPixelsY(左上->y()));
  exec();
}

StaffPicker::StaffPicker(QWidget* parent) : ScrollPicker(種類::担当者, parent) {}
int16_t StaffPicker::FUN担当者通常表示数MAX() { return 件数(); }
void StaffPicker::担当者リスト表示() { 一覧表示(); }

int16_t StaffPicker::Fun担当者選択(const QString& 担当者名, std::optional<QPoint> 左上) {
  StaffPicker w;
  w.行数 = w.FUN担当者通常表示数MAX();
  if (w.行数 == 0) return -1;
  w.選択ID = 選択表::担当者ID(担当者名);
  // Widens the name template from 2070 to 2280 twips. This must come before the rows are built,
  // since they are made from the template.
  幅設定((*w.Lbl名)[0], 19 * 120);
  w.コントロール配列作成(w.行数);
  w.担当者リスト表示();
  w.ポイント行 = 1;
  w.ポイント着色(w.ポイント行, w.ポイント色);
  w.表示(左上);
  return w.選択ID;
}

DepartmentPicker::DepartmentPicker(QWidget* parent) : ScrollPicker(種類::部門, parent) {}
int16_t DepartmentPicker::FUN部門通常表示数MAX() { return 件数(); }
void DepartmentPicker::部門リスト表示() { 一覧表示(); }

// Gives the chosen department's ID, the ID looked up from 部門名 when the window is cancelled, or -1
// without opening a window when the count is 0.
int16_t DepartmentPicker::Fun部門選択(const QString& 部門名, std::optional<QPoint> 左上) {
  DepartmentPicker w;
  w.行数 = w.FUN部門通常表示数MAX();
  if (w.行数 == 0) return -1;
  w.選択ID = 選択表::部門ID(部門名);
  幅設定((*w.Lbl名)[0], 19 * 120);
  w.コントロール配列作成(w.行数);
  w.部門リスト表示();
  w.ポイント行 = 1;
  w.ポイント着色(w.ポイント行, w.ポイント色);
  w.表示(左上);
  return w.選択ID;
}

DistrictPicker::DistrictPicker(QWidget* parent) : ScrollPicker(種類::地区, parent) {}
int16_t DistrictPicker::FUN全地区表示数MAX() { return 件数(); }
void DistrictPicker::地区リスト表示() { 一覧表示(); }

// Unlike the staff and department lists, this one opens even with no rows, so that the first
// district can be entered from its register button.
int16_t DistrictPicker::Fun地区のID取得(std::optional<QPoint> 左上) {
  DistrictPicker w;
  w.選択ID = 0;
  w.行数 = w.FUN全地区表示数MAX();
  w.コントロール配列作成(w.行数);
  w.地区リスト表示();
  w.ポイント行 = 1;
  w.ポイント着色(w.ポイント行, w.ポイント色);
  w.表示(左上);
  return w.選択ID;
}

TaxClassPicker::TaxClassPicker(QWidget* parent) : ScrollPicker(種類::課税区分, parent) {}
int16_t TaxClassPicker::FUN全課税区分表示数MAX() { return 件数(); }
void TaxClassPicker::区分名リスト表示() { 一覧表示(); }

QString TaxClassPicker::Fun区分名取得(std::optional<QPoint> 左上) {
  TaxClassPicker w;
  w.選択ID = 0;
  w.選択名.clear();
  w.行数 = w.FUN全課税区分表示数MAX();
  w.コントロール配列作成(w.行数);
  w.区分名リスト表示();
  w.ポイント行 = 1;
  w.ポイント着色(w.ポイント行, w.ポイント色);
  w.表示(左上);
  // The name comes from the label as it stands, so padding blanks are removed here. The cancel
  // word passes through unchanged, and callers must tell it from a class name.
  return 空白除去(w.選択名);
}

TaxRatePicker::TaxRatePicker(QWidget* parent) : ScrollPicker(種類::消費税率, parent) {}
int16_t TaxRatePicker::FUN税率表示数MAX() { return 件数(); }
void TaxRatePicker::税率リスト表示() { 一覧表示(); }

// More rows may be built than filled here. Clicking an empty one closes the window with 0, which
// the caller cannot tell from a cancel.
int16_t TaxRatePicker::Fun税率のID取得(std::optional<QPoint> 左上) {
  TaxRatePicker w;
  w.選択ID = 0;
  w.行数 = w.FUN税率表示数MAX();
  w.コントロール配列作成(w.行数);
  w.税率リスト表示();
  w.ポイント行 = 1;
  w.ポイント着色(w.ポイント行, w.ポイント色);
  w.表示(左上);
  return w.選択ID;
}
