/*
 * Edits one customer's purchase history as rows of text boxes inside a scrolled area. 編集準備 reads
 * the records into 行記録, has 入力行作成 copy the element 0 boxes until there is a row for each record
 * and a blank one after them, and fills in the texts. Box events arrive through eventFilter and go
 * on to 入った, 出た and キー, which move the focus and place the F9 buttons. On saving, 画面上データー変数に取込み
 * rebuilds 行記録 from the boxes before 購入記録簿に記録 hands it on. Rows count from 1 in the column
 * vectors, in 行記録 and in 読込み連番_ alike.
 */
#include "masters/ui/purchase_records_screen.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/row_boxes.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/wheel_scroll.h"

using namespace control_array;
using msgbox::MsgBox;
using row_boxes::Enter;
using row_boxes::ボタン;
using row_boxes::ラベル;
using row_boxes::日付表示;

namespace {

constexpr double 行高 = 300;
// A step is shorter than a row, so row and scroll positions have to be converted: row 5 starts at
// 1200 twips, which is step 5.
constexpr double 段 = 240;  // one scroll step
// Each left edge is the previous one plus its width, so a changed width moves the columns after
// it: 型式 starts at 555 + 1215 = 1770, and 領域幅 comes to 9390.
constexpr double 左_番号 = 0, 幅_番号 = 555;
constexpr double 左_品種 = 左_番号 + 幅_番号, 幅_品種 = 1215;
constexpr double 左_型式 = 左_品種 + 幅_品種, 幅_型式 = 2850;
constexpr double 左_日付 = 左_型式 + 幅_型式, 幅_日付 = 1500;
constexpr double 左_メーカー = 左_日付 + 幅_日付, 幅_メーカー = 1350;
constexpr double 左_数量 = 左_メーカー + 幅_メーカー, 幅_数量 = 720;
constexpr double 左_購入額 = 左_数量 + 幅_数量, 幅_購入額 = 1200;
constexpr double 領域左 = 120, 領域上 = 1050, 領域幅 = 左_購入額 + 幅_購入額;

const QString 分類ヒント =
    QStringLiteral("F9　= 一覧表示 　or　　*+ｶﾅ文字　= 含れる文字一覧   or  コード番号");

// Fifteen significant digits drop the binary noise of a double: 0.1 + 0.2 is written as 0.3.
QString 数値文字(double v) { return QString::number(v, 'g', 15); }

}  // namespace

PurchaseRecordsScreen::PurchaseRecordsScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客_購入記録登録"));
  setWindowTitle(QStringLiteral("購入記録登録"));
  setProperty("HelpContextID", 102);
  resize(screen::twipsToPixelsX(11325), screen::twipsToPixelsY(6990));


  Lblタイトル = ラベル(this, "Lblタイトル", QStringLiteral("購入履歴の編集登録"), {120, 90, 3000, 300});
  ラベル(this, "Lbl顧客コード名", QStringLiteral("顧客ｺｰﾄﾞ"), {3300, 90, 900, 300});
  Lbl顧客コード = ラベル(this, "Lbl顧客コード", {}, {4200, 60, 1000, 330}, true);
  ラベル(this, "Lbl氏名_名", QStringLiteral("氏 名"), {5400, 90, 600, 300});
  Lbl氏名 = ラベル(this, "Lbl氏名", {}, {6000, 60, 4000, 330}, true);

  Com熟語選択 = ボタン(this, "Com熟語選択", {}, {領域左 + 左_品種, 420, 1800, 300});
  Com日付入力 = ボタン(this, "Com日付入力", QStringLiteral("[F9] 日付入力"), {領域左 + 左_日付, 420, 1500, 300});
  row_boxes::浮きボタン(this, {Com熟語選択, Com日付入力});
  ラベル(this, "Lbl番号見出し", QStringLiteral("No."), {領域左 + 左_番号, 750, 幅_番号, 270});
  Lbl保有品種 = ラベル(this, "Lbl保有品種", QStringLiteral("品種"), {領域左 + 左_品種, 750, 幅_品種, 270});
  ラベル(this, "Lbl型式", QStringLiteral("型式"), {領域左 + 左_型式, 750, 幅_型式, 270});
  ラベル(this, "Lbl購入年月日", QStringLiteral("購入年月日"), {領域左 + 左_日付, 750, 幅_日付, 270});
  Lblメーカー名 = ラベル(this, "Lblメーカー名", QStringLiteral("メーカー名"), {領域左 + 左_メーカー, 750, 幅_メーカー, 270});
  ラベル(this, "Lbl数量", QStringLiteral("数量"), {領域左 + 左_数量, 750, 幅_数量, 270});
  ラベル(this, "Lbl購入額", QStringLiteral("購入額"), {領域左 + 左_購入額, 750, 幅_購入額, 270});

  Picture外側 = new QFrame(this);
  Picture外側->setObjectName(QStringLiteral("Picture外側"));
  配置(Picture外側, {領域左, 領域上, 領域幅, 5140});
  Picture内側 = new QWidget(Picture外側);
  Picture内側->setObjectName(QStringLiteral("Picture内側"));
  配置(Picture内側, {0, 0, 領域幅, 行高});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {領域左 + 領域幅 + 30, 領域上, 255, 5140});

  Com行追加 = ボタン(this, "Com行追加", QStringLiteral("一行追加"), {9950, 領域上, 1250, 450});
  Com保存 = ボタン(this, "Com保存", QStringLiteral("保　存"), {9950, 5000, 1250, 450});
  Com戻る = ボタン(this, "Com戻る", QStringLiteral("閉じる"), {9950, 5600, 1250, 450});

  auto* 番号 = ラベル(Picture内側, "Lbl番号", {}, {左_番号, 0, 幅_番号, 行高});
  番号->setProperty("index", 0);
  番号->setAlignment(Qt::AlignCenter);
  番号->hide();
  Lbl番号 = {番号};
  using row_boxes::原型;
  Txt保有品種 = {原型(Picture内側, "Txt保有品種", {左_品種, 0, 幅_品種, 行高})};
  Txt型式 = {原型(Picture内側, "Txt型式", {左_型式, 0, 幅_型式, 行高})};
  Txt購入年月日 = {原型(Picture内側, "Txt購入年月日", {左_日付, 0, 幅_日付, 行高})};
  Txtメーカー名 = {原型(Picture内側, "Txtメーカー名", {左_メーカー, 0, 幅_メーカー, 行高})};
  Txt数量 = {原型(Picture内側, "Txt数量", {左_数量, 0, 幅_数量, 行高})};
  Txt購入額 = {原型(Picture内側, "Txt購入額", {左_購入額, 0, 幅_購入額, 行高})};
  for (QLineEdit* e : {Txt保有品種[0], Txtメーカー名[0]}) {
    e->setToolTip(分類ヒント);
    入力モード設定(e, 入力モード::日本語);
  }
  Txt購入年月日[0]->setToolTip(QStringLiteral("F9 = 日付入力ボックス"));
  入力モード設定(Txt購入年月日[0], 入力モード::オフ);
  入力モード設定(Txt購入額[0], 入力モード::オフ);
  入力モード設定(Txt数量[0], 入力モード::オフ);
  for (QLineEdit* e : {Txt数量[0], Txt購入額[0]}) e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  // Load.
  フォーム位置復元(this, 0, 0);
  Lbl保有品種->setText(分類1見出し);
  Lblメーカー名->setText(分類2見出し);
  VScroll1->setRange(0, 0);
  VScroll1->setValue(0);
  VScroll1->setPageStep(10);
  VScroll1->setSingleStep(1);
  wheel_scroll::棒に渡す(Picture外側, VScroll1);
  // The inner widget slides up under the fixed outer frame: scroll value 3 puts its top at -720.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture内側, -v * 段); });
  connect(Com行追加, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com行追加_Click(); }); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保存_Click(); }); });
  connect(Com戻る, &QPushButton::clicked, this, &QDialog::reject);
}

// ---- opening, rows ----

void PurchaseRecordsScreen::編集準備(const QString& 顧客ID) {
  // When the customer is not found, the read leaves the labels and counts of a new screen
  // untouched. The empty customer code then switches off adding and saving, and no input row is
  // made.
  購入記録の読出し(顧客ID);
  // No rows are kept for an ID that is not in the register.
  const bool 登録済み = !Lbl顧客コード->text().isEmpty();
  Com行追加->setEnabled(登録済み);
  Com保存->setEnabled(登録済み);
  入力行作成(表示行数);
  for (int n = 1; n <= 記録件数; ++n) {
    const 購入行記録& r = 行記録[n];
    Txt保有品種[n]->setText(FUN分類1名取得(r.分類1ID).trimmed());
    Txt型式[n]->setText(r.品名.trimmed());
    Txt購入年月日[n]->setText(日付表示(r.購入年月日));
    Txtメーカー名[n]->setText(FUN分類2名取得(r.分類2ID).trimmed());
    // A zero quantity is shown as one space; on saving, text that is not a number is taken as 0
    // again.
    Txt数量[n]->setText(r.入出庫数 == 0 ? QStringLiteral(" ") : 数値文字(r.入出庫数));
    QString 額 = r.購入価格;
    Txt購入額[n]->setText(vb::Format(FUNコンマ除去数値(額), "#,###"));
  }
  範囲設定();
}

void PurchaseRecordsScreen::fun編集開始(const QString& 顧客ID) {
  編集準備(顧客ID);
  exec();
}

void PurchaseRecordsScreen::done(int r) {
  // accept, reject and Escape all end in done, so the window position is stored whichever way the
  // dialog closes.
  障害表示(this, [&] { フォーム位置保存(this); });
  QDialog::done(r);
}

void PurchaseRecordsScreen::購入記録の読出し(const QString& 顧客ID) {
  QString 氏名;
  QVector<購入行記録> 行;
  if (!::購入記録の読出し(顧客ID, 氏名, 行)) return;
  Lbl顧客コード->setText(顧客ID);
  Lbl氏名->setText(氏名);
  記録件数 = 読込み件数_ = int(行.size());
  // One row more than was read, so that a blank one is ready for input. 記録件数 is counted anew on
  // saving, while 読込み件数_ keeps the number read.
  表示行数 = 記録件数 + 1;
  // An empty record goes in front so that the index equals the screen row: three records read give
  // places 1 to 3 in a vector of four.
  行記録 = QVector<購入行記録>{購入行記録{}} + 行;
  読込み連番_ = QVector<qint64>{0};
  for (const 購入行記録& r : 行) 読込み連番_ << r.連番;
}

void PurchaseRecordsScreen::入力行作成(int 行数) {
  // The size includes element 0, so it is also the number of the next row to build: with four rows
  // made it is 5. Rows already there are kept with their texts, and a smaller 行数 builds nothing.
  for (int n = Txt保有品種.size(); n <= 行数; ++n) {
    const double 上 = (n - 1) * 行高;
    QLabel* l = new QLabel(QString::number(n), Picture内側);
    l->setObjectName(Lbl番号[0]->objectName());
    l->setProperty("index", n);
    l->setAlignment(Lbl番号[0]->alignment());
    配置(l, {左_番号, 上, 幅_番号, 行高});
    // A child added to a parent that is already visible stays hidden until it is shown.
    l->show();
    Lbl番号 << l;
    for (QVector<QLineEdit*>* 列 : {&Txt保有品種, &Txt型式, &Txt購入年月日, &Txtメーカー名, &Txt数量, &Txt購入額})
      *列 << row_boxes::複製((*列)[0], n, 上, this);
  }
  高さ設定(Picture内側, (行数 + 1) * 行高);
}

void PurchaseRecordsScreen::入力行追加() {
  ++表示行数;
  入力行作成(表示行数);
  // The range must grow first, because the scroll bar would cut a value beyond its old maximum.
  範囲設定();
  VScroll1->setValue(VScroll1->maximum());
}

void PurchaseRecordsScreen::範囲設定() {
  const double 高 = 配置値(Picture外側).height();
  // The range leaves space for one row below the last. With 20 rows and an outer height of 5140 it
  // is 21 * 300 / 240 - 5140 / 240 = 4.83, rounded to 5. Ten rows give a negative number, which
  // becomes 0: no scrolling.
  const double 上限 = std::round((表示行数 + 1) * 行高 / 段 - 高 / 段);
  VScroll1->setRange(0, std::max(0, int(上限)));
}

void PurchaseRecordsScreen::画面上データー変数に取込み() {
  行記録 = {購入行記録{}};
  for (int n = 1; n <= 表示行数; ++n) {
    購入行記録 r;
    r.分類1ID = FUN分類1ID取得(Txt保有品種[n]->text().trimmed()).trimmed();
    // A kind for which the lookup gives no ID is stored as 0000, and so is a maker below.
    if (r.分類1ID.isEmpty()) r.分類1ID = QStringLiteral("0000");
    r.品名 = Txt型式[n]->text().trimmed();
    QString 日付 = Txt購入年月日[n]->text();
    r.購入年月日 = FUN日付入力変換(日付, QStringLiteral("yyyy/mm/dd"));
    if (r.購入年月日 == "エラー") r.購入年月日 = QStringLiteral(" ");
    r.分類2ID = FUN分類2ID取得(Txtメーカー名[n]->text().trimmed()).trimmed();
    if (r.分類2ID.isEmpty()) r.分類2ID = QStringLiteral("0000");
    double 数 = 0;
    r.入出庫数 = vb::IsNumeric(Txt数量[n]->text(), &数) ? 数 : 0;
    QString 額 = Txt購入額[n]->text();
    r.購入価格 = 数値文字(FUNコンマ除去数値(額));
    // The screen offers no way to move or remove a row, so row n still belongs to the n-th record
    // read and keeps its number even when its boxes were emptied. Rows added on screen get 0.
    r.連番 = n <= 読込み件数_ ? 読込み連番_[n] : 0;
    行記録 << r;
  }
  // The row store keeps the rows taken; the write also needs the emptied ones.
  記録件数 = int(std::count_if(行記録.begin() + 1, 行記録.end(), 購入行有り));
}

// Drops the empty place 0 before the write. The leading :: is needed, since the plain name would
// find this method instead of the free function.
void PurchaseRecordsScreen::購入記録簿に記録(const QString& 顧客ID) {
  ::購入記録簿に記録(顧客ID, 行記録.mid(1));
}

// ---- buttons ----

void PurchaseRecordsScreen::Com行追加_Click() {
  if (表示行数 < 購入記録最大行数) 入力行追加();
  else MsgBox("行数が　" + QString::number(表示行数) + " 行　以上になりました");
}

void PurchaseRecordsScreen::Com保存_Click() {
  // Dates are checked before anything is taken from the screen, because 画面上データー変数に取込み would turn a
  // faulty date into a blank without a word. The result is the row number, and 0 lets the saving
  // go on.
  if (const int n = row_boxes::日付誤り行(Txt購入年月日, 表示行数)) {
    MsgBox("[ " + QString::number(n) + " ]行目の 日付の設定間違い");
    見える所へ(n);
    Txt購入年月日[n]->setFocus();
    return;
  }
  if (MsgBox(QStringLiteral("購入記録データを保存します。"), msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo)
    return;
  画面上データー変数に取込み();
  購入記録簿に記録(Lbl顧客コード->text());
  // Reached only when the write has returned, so a fault in it leaves the dialog open with the
  // entries still there.
  accept();
}

void PurchaseRecordsScreen::参照ボタン() {
  const int n = 入力中行_;
  // value(n) gives a null pointer for a row that does not exist, where [n] would be out of range.
  row_boxes::分類参照(参照中の欄_, 参照マスター名_, Txt保有品種.value(n), Txt型式.value(n), Txtメーカー名.value(n),
                      Txt数量.value(n));
}

void PurchaseRecordsScreen::日付ボタン() {
  const int n = 入力中行_;
  if (n < 1 || n >= Txt購入年月日.size()) return;
  QLineEdit* e = Txt購入年月日[n];
  if (row_boxes::日付選択(e, QPoint(e->width(), e->height() / 4))) Txtメーカー名[n]->setFocus();
}

// ---- keys and focus ----

void PurchaseRecordsScreen::分類Enter(QLineEdit* w, int n, bool 分類1) {
  row_boxes::分類確定(this, w, 分類1 ? Txt型式[n] : Txt数量[n], 分類1, 入力前の値_);
}

void PurchaseRecordsScreen::購入額Enter(int n) {
  QString t = Txt購入額[n]->text();
  Txt購入額[n]->setText(vb::Format(FUNコンマ除去数値(t), "#,###"));
  const int 次 = n + 1;
  // Enter in the last column goes on to the next row, which is added first if it is not there yet:
  // from row 5 of 5 it makes row 6. After the highest row allowed it returns to row 1.
  if (次 > 購入記録最大行数) {
    Txt保有品種[1]->setFocus();
    return;
  }
  if (次 > 表示行数) 入力行追加();
  Txt保有品種[次]->setFocus();
}

// At most two decimals: with a value that has them already, a further key
// is refused (editing and caret keys pass).
bool PurchaseRecordsScreen::数量キー(QLineEdit* w, QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
      return false;
    default:
      break;
  }
  double v = 0;
  if (!vb::IsNumeric(w->text(), &v)) return false;
  // Rounding to thousandths removes the noise of the subtraction: 12.34 leaves 0.34, cut to ".34",
  // three characters, so a further digit is refused. 12.3 leaves ".3", two characters, and the key
  // passes. The sign is dropped below, so -1.25 counts as ".25".
  const double 端数 = std::round((v - std::trunc(v)) * 1000) / 1000;
  if (端数 == 0) return false;
  QString 小数 = QString::number(std::fabs(端数), 'g', 15);
  if (小数.startsWith('0')) 小数 = 小数.mid(1);
  if (小数.size() < 3) return false;
  w->end(false);
  beep::鳴らす();
  return true;
}

bool PurchaseRecordsScreen::キー(QLineEdit* w, int n, QKeyEvent* k) {
  const bool 改行 = Enter(k), F9 = k->key() == Qt::Key_F9;
  if (w == Txt保有品種[n] || w == Txtメーカー名[n]) {
    if (F9) 参照ボタン();
    else if (改行) 分類Enter(w, n, w == Txt保有品種[n]);
    return F9 || 改行;
  }
  if (w == Txt購入年月日[n]) {
    if (F9) 日付ボタン();
    else if (改行) row_boxes::日付確定(w, Txtメーカー名[n], QStringLiteral("入力間違い"), msgbox::vbCritical, false);
    return F9 || 改行;
  }
  // This comes before the Enter test but does not swallow Enter, which is among the keys 数量キー lets
  // pass.
  if (w == Txt数量[n] && 数量キー(w, k)) return true;
  if (!改行) return false;
  if (w == Txt型式[n]) Txt購入年月日[n]->setFocus();
  else if (w == Txt数量[n]) Txt購入額[n]->setFocus();
  else if (w == Txt購入額[n]) 購入額Enter(n);
  else return false;
  return true;
}

void PurchaseRecordsScreen::入った(QLineEdit* w, int n) {
  見える所へ(n);
  const bool 分類1 = w == Txt保有品種[n];
  if (分類1 || w == Txtメーカー名[n]) {
    Com熟語選択->setText("[F9] " + (分類1 ? 分類1見出し : 分類2見出し) + "参照");
    左上設定(Com熟語選択, 領域左 + (分類1 ? 左_品種 : 左_メーカー), 配置値(Com熟語選択).top());
    // The F9 buttons act on the box and row noted here, and 分類Enter later hands on the text the
    // box had on entry.
    参照中の欄_ = w;
    入力中行_ = n;
    参照マスター名_ = 分類1 ? QStringLiteral("MT_分類1") : QStringLiteral("MT_分類2");
    入力前の値_ = w->text();
    Com熟語選択->show();
  } else if (w == Txt購入年月日[n]) {
    入力中行_ = n;
    Com日付入力->show();
  }
}

void PurchaseRecordsScreen::出た(QLineEdit* w, int n) {
  if (w == Txt保有品種[n] || w == Txtメーカー名[n]) Com熟語選択->hide();
  else if (w == Txt購入年月日[n]) Com日付入力->hide();
}

// A row that takes the focus is scrolled into the row area.
void PurchaseRecordsScreen::見える所へ(int n) {
  const double 上 = (n - 1) * 行高, 高 = 配置値(Picture外側).height();
  const double v = VScroll1->value() * 段;
  // Rounding down when scrolling up and rounding up when scrolling down keeps the whole row in
  // sight. With a height of 5140, row 20 ends at 6000: 860 / 240 = 3.58, so the bar goes to 4.
  if (上 < v) VScroll1->setValue(int(std::floor(上 / 段)));
  else if (上 + 行高 > v + 高) VScroll1->setValue(std::min(VScroll1->maximum(), int(std::ceil((上 + 行高 - 高) / 段))));
}

bool PurchaseRecordsScreen::eventFilter(QObject* o, QEvent* e) {
  return row_boxes::画面振分け(this, o, e, &PurchaseRecordsScreen::入った, &PurchaseRecordsScreen::出た, &PurchaseRecordsScreen::キー);
}

void PurchaseRecordsScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // 1850 twips are kept for the parts above and below the rows: the opening height of 6990 gives
  // 5140. The scroll range depends on this height and is worked out again at the end.
  const double 高 = screen::pixelsToTwipsY(height()) - 1850;
  if (高 > 1) {
    高さ設定(Picture外側, 高);
    高さ設定(VScroll1, 高);
  }
  範囲設定();
}
