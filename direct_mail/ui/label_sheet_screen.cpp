/*
 * Edits numbered label layouts in a modal dialog and hands the chosen number back as text.
 * Funラベル番号設定 is the way in: it takes a number, the caller and customer IDs, fills the boxes, draws
 * a preview and runs the dialog. 画面上のデータ読込み copies the boxes to 値, which goes to the calling
 * DmPrintScreen for preview or test print, and to the store on saving. 箱離脱 checks a box as focus
 * leaves it and sets 変更有無 to -1 on a change, so that OK and the default button save first. 選択ラベル番号
 * carries the result.
 */
#include "direct_mail/ui/label_sheet_screen.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "common/ui/input_mode.h"
#include "direct_mail/label_sheets.h"
#include "direct_mail/ui/dm_print_screen.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"
#include "platform/ui/control_array.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace msgbox;

namespace {

float 読む(const QLineEdit* e) { return float(sql_functions::Val(e->text())); }
// lrint rounds halves to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives
// 4.
int 整数(double v) { return int(std::lrint(v)); }
// Pads to two digits, 5 to "05", because the combo handlers read the number back from the first
// two characters of the entry.
QString 二桁(double v) { return QString::number(整数(v)).rightJustified(2, u'0'); }
const QString 範囲外登録 = QStringLiteral("番号が範囲外、登録できません (登録番号の 有効範囲は1～99までです)");

}  // namespace

LabelSheetScreen::LabelSheetScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ラベル用紙設定"));
  setWindowTitle(QStringLiteral("ラベル用紙の設定"));
  setProperty("HelpContextID", 98);
  resize(twips(0, 0, 6930, 3990).size());
  setStyleSheet(QStringLiteral("LabelSheetScreen { background: rgb(192, 255, 192); }"));
  Combo1 = 部品(this, "Combo1", new QComboBox);
  Combo1->setEditable(true);
  Combo1->setGeometry(twips(120, 120, 5200, 330));
  auto* 枠 = 部品(this, "Frame1", new QGroupBox);
  枠->setGeometry(twips(120, 560, 5200, 3250));
  // Places a caption and its box by column and row, in twips: column 1, row 2 puts the box at 1350
  // + 2550 = 3900 from the left and 150 + 900 = 1050 from the top.
  const auto 箱 = [枠](const char* 名, const char* 題, int 列, int 行) {
    ラベル(枠, nullptr, QString::fromUtf8(題), twips(100 + 列 * 2550, 150 + 行 * 450, 1250, 330));
    auto* e = 部品(枠, 名, new QLineEdit);
    e->setGeometry(twips(1350 + 列 * 2550, 150 + 行 * 450, 1000, 330));
    e->setAlignment(Qt::AlignRight);
    入力モード設定(e, 入力モード::オフ);
    return e;
  };
  Txt登録番号 = 箱("Txt登録番号", "登録番号", 0, 0);
  TextLEFT = 箱("TextLEFT", "左余白", 0, 1);
  Text幅 = 箱("Text幅", "ラベルの幅", 0, 2);
  Text横間隔 = 箱("Text横間隔", "横の間隔", 0, 3);
  Text最大列数 = 箱("Text最大列数", "列  数", 0, 4);
  TextTOP = 箱("TextTOP", "上余白", 1, 1);
  Text高さ = 箱("Text高さ", "ラベルの高さ", 1, 2);
  Text縦間隔 = 箱("Text縦間隔", "上下の間隔", 1, 3);
  Text最大段数 = 箱("Text最大段数", "段  数", 1, 4);
  Com印刷 = ボタン(枠, "Com印刷", "テスト印刷", twips(3700, 2650, 1400, 450), "表示中のラベルを枠付で一頁のみ印刷します。");
  COM設定OK = ボタン(this, "COM設定OK", "適用", twips(5450, 120, 1350, 450), "表示中のデータを使います。");
  Com削除 = ボタン(this, "Com削除", "削除", twips(5450, 650, 1350, 450), "表示中のデータを削除します。");
  Com新規作成 = ボタン(this, "Com新規作成", "新規作成", twips(5450, 1180, 1350, 450));
  Com既定値設定 = ボタン(this, "Com既定値設定", "既定値に設定", twips(5450, 1710, 1350, 450),
                       "次回から起動時 現在表示されている データが 表示されます");
  Comキャンセル = ボタン(this, "Comキャンセル", "キャンセル", twips(5450, 3350, 1350, 450));
  for (QPushButton* b : {Com印刷, COM設定OK, Com削除, Com新規作成, Com既定値設定, Comキャンセル})
    control_array::背景設定(b, QColor(255, 192, 128));
  for (QLineEdit* e : {Txt登録番号, TextLEFT, Text幅, Text横間隔, Text最大列数, TextTOP, Text高さ, Text縦間隔, Text最大段数})
    e->installEventFilter(this);
  const auto 押下 = [this](QPushButton* b, void (LabelSheetScreen::*f)()) {
    connect(b, &QPushButton::clicked, this, [this, f] { 障害表示(this, [this, f] { (this->*f)(); }); });
  };
  押下(Com印刷, &LabelSheetScreen::Com印刷_Click);
  押下(COM設定OK, &LabelSheetScreen::COM設定OK_Click);
  押下(Com削除, &LabelSheetScreen::Com削除_Click);
  押下(Com新規作成, &LabelSheetScreen::Com新規作成_Click);
  押下(Com既定値設定, &LabelSheetScreen::Com既定値設定_Click);
  押下(Comキャンセル, &LabelSheetScreen::Comキャンセル_Click);
  // activated comes from the user's choice only, so the clear, addItems and setEditText calls
  // below do not start Combo1_Click.
  connect(Combo1, &QComboBox::activated, this, [this] { 障害表示(this, [this] { Combo1_Click(); }); });
  setTabOrder(Combo1, Txt登録番号);
}

// The child widgets are destroyed later, by the QWidget base. With the filter off, a focus change
// while they go starts no box check.
LabelSheetScreen::~LabelSheetScreen() {
  for (QWidget* w : findChildren<QWidget*>()) w->removeEventFilter(this);
}

// Null when the caller is not a DmPrintScreen; ラベル一頁出力 then draws nothing.
DmPrintScreen* LabelSheetScreen::印刷画面() const { return qobject_cast<DmPrintScreen*>(呼出し元画面.data()); }

QString LabelSheetScreen::Funラベル番号設定(const QString& 番号, QWidget* 呼出し元, const QStringList& 顧客ID) {
  選択ラベル番号 = 番号;
  対象顧客ID表 = 顧客ID;
  対象件数 = 0;
  // Blank IDs are not counted. ラベル一頁出力 takes this many entries from the front of the list, so
  // blanks belong at its end.
  for (const QString& s : 顧客ID)
    if (!s.trimmed().isEmpty()) ++対象件数;
  呼出し元画面 = 呼出し元;
  画面位置調整();
  変更有無 = 0;
  障害表示(this, [this] {
    ディスクからデーター読込み表示(選択ラベル番号);
    配置見本表示();
  });
  Combo1->setFocus();
  exec();
  // Callers must look at the text, as the result of exec is dropped: OK leaves the number,
  // Comキャンセル_Click the word キャンセル, and closing by the window frame whatever was stored last.
  return 選択ラベル番号;
}

// Aligns the dialog with the main window's lower right corner, then pulls it back inside the
// screen. Without a main window it is not moved.
void LabelSheetScreen::画面位置調整() {
  QWidget* 親 = screen_place::主画面();
  const QRect 画面 = screen() ? screen()->geometry() : QRect(0, 0, 1280, 1024);
  if (!親) return;
  const QRect g = 親->frameGeometry();
  int top = g.top() + g.height() - height(), left = g.left() + g.width() - width();
  if (top < 0) top = 0;
  else if (top + height() > 画面.height()) top = 画面.height() - height();
  if (left < 0) left = 0;
  else if (left + width() > 画面.width()) left = 画面.width() - width();
  move(left, top);
  // The main window's frame may reach past the desktop's edge: the whole
  // dialog, frame included, stays on the screen.
  screen_place::作業領域内へ保つ(this, screen_place::初めは::今すぐ);
}

// setText raises no focus event, so filling the boxes here neither runs the checks of 箱離脱 nor
// marks a change.
void LabelSheetScreen::値表示(int 番号, const ラベル設定& s) {
  Txt登録番号->setText(二桁(番号));
  TextLEFT->setText(短小数(s.左余白));
  Text幅->setText(短小数(s.幅));
  Text横間隔->setText(短小数(s.横間隔));
  Text最大列数->setText(QString::number(s.列数));
  TextTOP->setText(短小数(s.上余白));
  Text高さ->setText(短小数(s.高さ));
  Text縦間隔->setText(短小数(s.縦間隔));
  Text最大段数->setText(QString::number(s.段数));
  値 = s;
}

// addItems appends, so the combo must be empty on entry; Com削除_Click clears it before calling
// again.
void LabelSheetScreen::ディスクからデーター読込み表示(const QString& 番号) {
  const QStringList 一覧 = ラベル一覧();
  Combo1->addItems(一覧);
  const int n = 整数(sql_functions::Val(番号));
  // A number without a row shows the layout the DM screen falls back to.
  const auto r = ラベル設定行(n);
  値表示(n, r.value_or(ラベル設定{}));
  for (const QString& s : 一覧)
    if (整数(sql_functions::Val(s.left(2))) == n) Combo1->setEditText(s);
}

void LabelSheetScreen::画面上のデータ読込み() {
  値.左余白 = 読む(TextLEFT);
  値.幅 = 読む(Text幅);
  値.横間隔 = 読む(Text横間隔);
  値.列数 = int16_t(整数(読む(Text最大列数)));
  値.上余白 = 読む(TextTOP);
  値.高さ = 読む(Text高さ);
  値.縦間隔 = 読む(Text縦間隔);
  値.段数 = int16_t(整数(読む(Text最大段数)));
}

// Reads the boxes first, so the total includes the value just typed. A total of exactly 210
// passes, 210.5 is refused.
bool LabelSheetScreen::FUN横サイズ点検() {
  画面上のデータ読込み();
  const float t = 横合計(値);
  if (t > 210) {
    MsgBox("幅合計が " + 短小数(t) + " で 数字が大き過ぎます", vbOKOnly);
    return false;
  }
  return true;
}

bool LabelSheetScreen::FUN縦サイズ点検() {
  画面上のデータ読込み();
  const float t = 縦合計(値);
  if (t > 297) {
    MsgBox("縦合計が " + 短小数(t) + " で 数字が大き過ぎます", vbOKOnly);
    return false;
  }
  return true;
}

// Returns 1 with the message in 文 and the focus on the first failing box, or 0 with 文 untouched.
// The sheet totals are not part of this check; they are tested when a box is left.
int16_t LabelSheetScreen::FUN保存前点検(QString& 文) {
  画面上のデータ読込み();
  const float 番号 = 読む(Txt登録番号);
  QLineEdit* 箱 = nullptr;
  if (値.幅 <= 0) 文 = "ラベルの幅が設定されてません", 箱 = Text幅;
  else if (値.高さ <= 0) 文 = "ラベルの高さが設定されてません", 箱 = Text高さ;
  else if (読む(Text最大列数) <= 0) 文 = "列数が設定されてません", 箱 = Text最大列数;
  else if (読む(Text最大段数) <= 0) 文 = "段数が設定されてません", 箱 = Text最大段数;
  else if (番号 <= 0 || 番号 > 99) 文 = "登録番号が範囲外です。", 箱 = Txt登録番号;
  if (!箱) return 0;
  箱->setFocus();
  return 1;
}

void LabelSheetScreen::配置見本表示() {
  if (対象顧客ID表.value(0).trimmed().isEmpty()) {
    MsgBox(QStringLiteral("データーが有りません"), vbOKOnly);
    return;
  }
  画面上のデータ読込み();
  ラベル一頁出力(false);
  // Rebuilds the combo text from the boxes, so it follows unsaved edits too. Without a first
  // customer the return above skips this as well.
  Combo1->setEditText(Txt登録番号->text() + ラベル説明(値));
}

void LabelSheetScreen::ラベル一頁出力(bool 印刷) {
  DmPrintScreen* s = 印刷画面();
  if (!s) return;
  // One sheet at most: 最大列数 × 最大段数 labels from the first target.
  QStringList 一枚;
  // With 3 columns and 7 rows up to 21 IDs are passed on, or 10 if there are only 10 targets. A
  // column count outside 1 to 6, such as the 0 of a new layout, gives one label.
  const int 枚数 = 値.列数 >= 1 && 値.列数 <= 6 ? 値.列数 * std::max<int>(0, 値.段数) : 1;
  for (int i = 0; i < 対象件数 && i < 枚数; ++i) 一枚 << 対象顧客ID表.value(i);
  s->ラベル見本出力(値, 一枚, 印刷);
}

// Stores under the number in the box, so a layout opened as 05 and renumbered 07 is written as 07.
// The call needs its :: because the plain name would find this member, which takes no arguments.
bool LabelSheetScreen::ラベル設定値保存() {
  QString 文;
  if (FUN保存前点検(文) == 1) {
    MsgBox(文, vbOKOnly);
    return false;
  }
  画面上のデータ読込み();
  ::ラベル設定値保存(整数(読む(Txt登録番号)), 値);
  変更有無 = 0;
  return true;
}

void LabelSheetScreen::Combo1_Click() {
  const int n = 整数(sql_functions::Val(Combo1->currentText().left(2)));
  // Picking another entry drops unsaved edits without asking. If the number has no stored row, the
  // boxes keep their values.
  変更有無 = 0;
  if (const auto r = ラベル設定行(n)) 値表示(n, *r);
  配置見本表示();
  COM設定OK->setFocus();
}

void LabelSheetScreen::COM設定OK_Click() {
  QString 文;
  if (FUN保存前点検(文) == 1) {
    MsgBox(文, vbOKOnly);
    return;
  }
  const QString 番号 = Txt登録番号->text();
  選択ラベル番号 = 番号;
  if (変更有無 == -1) {
    // Answering no keeps the dialog open with the edits still marked as unsaved.
    if (MsgBox(QStringLiteral("データーの変更を保存します"), vbYesNo | vbCritical) != vbYes) return;
    const double n = sql_functions::Val(番号);
    if (n > 99 || n < 1) {
      MsgBox(範囲外登録, vbOKOnly);
      return;
    }
    if (!ラベル設定値保存()) return;
  }
  accept();
}

void LabelSheetScreen::Com削除_Click() {
  const int n = 整数(sql_functions::Val(Combo1->currentText().left(2)));
  選択ラベル番号 = FUN設定値読込み(QStringLiteral("宛名ラベル規定値"));
  // Compared as numbers, so "5" and "05" are the same layout. The default cannot be deleted, which
  // leaves it to be shown after another one goes.
  if (整数(sql_functions::Val(選択ラベル番号)) == n) {
    MsgBox("NO [ " + QString::number(n) + " ] の　データーは既定値です 削除出来ません", vbOKOnly);
    return;
  }
  if (MsgBox(Combo1->currentText() + " の　データーを削除します", vbYesNo | vbExclamation) != vbYes) return;
  ラベル設定値削除(n);
  Combo1->clear();
  ディスクからデーター読込み表示(選択ラベル番号);
}

void LabelSheetScreen::Com新規作成_Click() {
  const int n = 空きラベル番号();
  if (n == 0) {
    MsgBox(QStringLiteral("登録数が 制限数 [ 99 ] を 越えました。\r\r新規設定は出来ません"), vbOKOnly);
    return;
  }
  Txt登録番号->setText(二桁(n));
  // The zeros bypass the limits of 箱離脱, but FUN保存前点検 refuses them, so the layout cannot be saved,
  // adopted or printed until width, height, columns and rows are filled in.
  for (QLineEdit* e : {TextLEFT, Text幅, Text横間隔, Text最大列数, TextTOP, Text高さ, Text縦間隔, Text最大段数})
    e->setText(QStringLiteral("0"));
  配置見本表示();
}

void LabelSheetScreen::Com既定値設定_Click() {
  QString 文;
  if (FUN保存前点検(文) == 1) {
    MsgBox(文, vbOKOnly);
    return;
  }
  const QString s = Txt登録番号->text().trimmed();
  if (変更有無 == -1) {
    if (MsgBox(QStringLiteral("データーの変更を保存します"), vbYesNo | vbCritical) != vbYes) return;
    const double n = sql_functions::Val(s);
    if (n > 99 || n < 1) {
      MsgBox(範囲外登録, vbOKOnly);
      return;
    }
    // Saved before the number becomes the default, so that the setting refers to the layout as
    // shown. Refusing the next question leaves the layout saved and the default as it was.
    if (!ラベル設定値保存()) return;
  }
  if (MsgBox("表示中の登録番号 [ " + s + " ]番を 既定値に登録します", vbYesNo) == vbYes)
    設定値書込み(QStringLiteral("宛名ラベル規定値"), s);
}

void LabelSheetScreen::Comキャンセル_Click() {
  選択ラベル番号 = QStringLiteral("キャンセル");
  reject();
}

void LabelSheetScreen::Com印刷_Click() {
  QString 文;
  if (FUN保存前点検(文) == 1) {
    MsgBox(文, vbOKOnly);
    return;
  }
  if (対象顧客ID表.value(0).trimmed().isEmpty()) {
    MsgBox(QStringLiteral("データーが有りません"), vbOKOnly);
    return;
  }
  if (MsgBox(QStringLiteral("印刷をします "), vbYesNo | vbExclamation) != vbYes) return;
  printing::キャンバス& p = printing::Printer();
  // Printer() hands out a reference, so the changed left origin would stay for later print jobs;
  // it is kept here and put back after the page.
  const double 原点 = p.ScaleLeft;
  p.ScaleLeft = 0;
  画面上のデータ読込み();
  ラベル一頁出力(true);
  p.ScaleLeft = 原点;
}

void LabelSheetScreen::戻す(QLineEdit* 箱, const QString& 文字, bool 焦点) {
  箱->setText(文字);
  // The focus is still moving while the box is being left, so the return to it waits for the event
  // loop. The FocusIn it causes then takes the corrected text as the new 入力前値.
  if (焦点) QTimer::singleShot(0, 箱, [箱] { 箱->setFocus(); });
}

void LabelSheetScreen::箱離脱(QLineEdit* e) {
  const float v = 読む(e);
  const QString 前 = 短小数(入力前値);
  // Compares with the value held when the box was entered, so passing through a box unchanged
  // marks nothing, yet the preview is redrawn.
  const auto 変更 = [&] {
    if (読む(e) != 入力前値) 変更有無 = -1;
    配置見本表示();
  };
  if (e == Txt登録番号) {
    const int n = 整数(v);
    if (n < 1 || n > 99) {
      MsgBox(QStringLiteral("番号が範囲外です (登録番号の 有効範囲は1～99までです)"), vbOKOnly);
      戻す(e, 二桁(入力前値), true);
      return;
    }
    return 変更();
  }
  struct 下限 {
    QLineEdit* 箱;
    float 値;
    const char* 文;
  };
  const 下限 下限表[] = {{TextLEFT, 0, "0 以下の設定はできません"},      {Text幅, 30, "30 以下の設定は入力できません"},
                         {Text横間隔, 0, "0 以下の設定はできません"},    {TextTOP, 0, "0 以下の設定はできません"},
                         {Text高さ, 20, "20mm以下の設定はできません"},   {Text縦間隔, 0, "0 以下の設定はできません"}};
  // A value below its limit is replaced by the limit: a width of 25 becomes 30 and the focus
  // returns, while 30 itself passes.
  for (const 下限& d : 下限表)
    if (d.箱 == e && v < d.値) {
      MsgBox(QString::fromUtf8(d.文), vbOKOnly);
      戻す(e, 短小数(d.値), true);
      return;
    }
  // Coming from 3 columns, 2.5 puts back 3 and lets the focus move on. The other two cases go on
  // to the size check with the corrected box: 8 becomes 3 again and marks no change, 0 becomes 1
  // and does.
  if (e == Text最大列数 || e == Text最大段数) {
    if (double(v) != std::floor(double(v))) {
      MsgBox(QStringLiteral("整数で入力して下さい"), vbOKOnly);
      e->setText(前);
      return;
    }
    if (e == Text最大列数 && v > 6) {
      MsgBox(QStringLiteral("6以上の設定はできません"), vbOKOnly);
      戻す(e, 前, true);
    } else if (v < 1) {
      MsgBox(QStringLiteral("１以下の設定はできません"), vbOKOnly);
      戻す(e, QStringLiteral("1"), true);
    }
  }
  // Only the total that this box contributes to is tested; if it is too large, the former value
  // returns.
  const bool 横 = e == TextLEFT || e == Text幅 || e == Text横間隔 || e == Text最大列数;
  if (!(横 ? FUN横サイズ点検() : FUN縦サイズ点検())) {
    戻す(e, 前, true);
    return;
  }
  変更();
}

bool LabelSheetScreen::eventFilter(QObject* o, QEvent* ev) {
  auto* e = qobject_cast<QLineEdit*>(o);
  if (!e) return QDialog::eventFilter(o, ev);
  if (ev->type() == QEvent::FocusIn && !点検中_) 入力前値 = 読む(e);
  // The message boxes in 箱離脱 take the focus themselves. 点検中_ keeps those events from starting a
  // second check or overwriting 入力前値, and a hidden dialog checks nothing.
  if (ev->type() == QEvent::FocusOut && !点検中_ && isVisible()) {
    点検中_ = true;
    障害表示(this, [this, e] { 箱離脱(e); });
    点検中_ = false;
  }
  if (ev->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(ev)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Padded before the focus moves, since leaving the box copies this text to the front of the
      // combo entry.
      if (e == Txt登録番号) e->setText(("00" + e->text().trimmed()).right(2));
      // Enter walks down the left or the right column, and the last box of either leads to
      // COM設定OK. Moving the focus is also what runs the check of the box being left.
      static const auto 次 = [](LabelSheetScreen* s, QLineEdit* b) -> QWidget* {
        const QList<QWidget*> 左{s->Txt登録番号, s->TextLEFT, s->Text幅, s->Text横間隔, s->Text最大列数, s->COM設定OK};
        const QList<QWidget*> 右{s->TextTOP, s->Text高さ, s->Text縦間隔, s->Text最大段数, s->COM設定OK};
        for (const auto& 列 : {左, 右}) {
          const qsizetype i = 列.indexOf(b);
          if (i >= 0 && i + 1 < 列.size()) return 列[i + 1];
        }
        return nullptr;
      };
      if (QWidget* w = 次(this, e)) w->setFocus();
      // Swallowed here, or QDialog would take Enter as a press of its default button.
      return true;
    }
  }
  return QDialog::eventFilter(o, ev);
}

// Its キャンセル is no Esc button: Esc keeps the layout being edited.
void LabelSheetScreen::keyPressEvent(QKeyEvent* e) {
  // QDialog's own handler would reject the dialog on a plain Esc, so the key ends here.
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}
