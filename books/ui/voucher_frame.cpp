/*
 * Builds the window frame that the voucher screens share (date, summary month, slip number, memo
 * and buttons) and drives a slip from opening through save or delete to closing. Key and focus
 * events arrive in eventFilter, which passes them to 欄キー, 欄入り and 欄出; a derived screen overrides
 * these and supplies the rows, the checks and the input for posting. 入力モード, 修正中仕訳番号 and 修正中指紋
 * decide together whether a save writes a new journal or replaces a stored one. 未保存FLAG is what
 * makes a close ask first. The date boxes have to be filled before a summary month is chosen,
 * because the month is worked out from them.
 */
#include "books/ui/voucher_frame.h"

#include <QPointer>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "books/account_rules.h"
#include "books/ui/old_month_guard_dialog.h"
#include "books/ui/write_echo.h"
#include "books/voucher_memo.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/date_boxes.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/text_helpers.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/fault_notice.h"
#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/stored_text.h"

using namespace control_array;
using msgbox::MsgBox;

// Empty until something assigns it; ドロワーを開く then does nothing.
std::function<void()> 伝票ドロワー処理;

namespace 伝票部品 {

namespace {
// The parent owns the new widget, so callers never delete it. The object name is more than a
// label: the event code finds and compares boxes by it, for example "Txt摘要文2".
template <class T>
T* 作る(QWidget* p, const QString& 名, const QRectF& 位置) {
  auto* w = new T(p);
  w->setObjectName(名);
  配置(w, 位置);
  return w;
}
}  // namespace

QLabel* ラベル(QWidget* p, const char* 名, const QString& 表題, const QRectF& 位置) {
  auto* l = 作る<QLabel>(p, QString::fromUtf8(名), 位置);
  l->setText(表題);
  return l;
}
QPushButton* ボタン(QWidget* p, const char* 名, const QString& 表題, const QRectF& 位置) {
  auto* b = 作る<QPushButton>(p, QString::fromUtf8(名), 位置);
  b->setText(表題);
  return b;
}
QLineEdit* 欄(QWidget* p, const char* 名, const QRectF& 位置) { return 作る<QLineEdit>(p, QString::fromUtf8(名), 位置); }
QLineEdit* 要素欄(QWidget* p, const char* 名, int i, const QRectF& 位置) {
  auto* e = 要素作成<QLineEdit>(p, QString::fromUtf8(名), i);
  配置(e, 位置);
  return e;
}
QGroupBox* 枠(QWidget* p, const char* 名, const QString& 表題, const QRectF& 位置) {
  auto* g = 作る<QGroupBox>(p, QString::fromUtf8(名), 位置);
  g->setTitle(表題);
  return g;
}
// A line edit shows its field in the Base colour, other widgets in Window. 地色値 reads the same role
// back, so a colour set here can be compared there as the same BGR number.
void 地色(QWidget* w, int bgr) {
  const QColor c = colour::fromVb(bgr);
  if (auto* e = qobject_cast<QLineEdit*>(w)) 色設定(e, QPalette::Base, c);
  else 背景設定(w, c);
}
int 地色値(const QWidget* w) {
  const QColor c = qobject_cast<const QLineEdit*>(w) ? w->palette().color(QPalette::Base)
                                                      : w->palette().color(QPalette::Window);
  return colour::toVb(c);
}
QString 金額文字(double v, const char* 書式) { return vb::Format(v, QString::fromUtf8(書式)); }
// The conversion works on a copy, so the text the caller passed stays as it was.
double 数値(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

}  // namespace 伝票部品

using namespace 伝票部品;

namespace {
const QString CR = QStringLiteral("\r");
}

VoucherFrame::VoucherFrame(const QString& 名前, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(名前);
  Frame_A = new QWidget(this);
  Frame_A->setObjectName("Frame_A");
  配置(Frame_A, {15, 0, 11400, 7400});
  QWidget* p = Frame_A;
  Com電卓 = ボタン(this, "Com電卓", "電卓", {10500, 0, 900, 300});
  Com電卓->hide();
  Picture1 = new WriteEchoBox(this);
  Lblタイトル = ラベル(p, "Lblタイトル", "", {360, 45, 4095, 540});
  Lblタイトル->setAlignment(Qt::AlignCenter);
  Lblタイトル->setAutoFillBackground(true);
  {
    QFont f = Lblタイトル->font();
    f.setPointSize(14);
    f.setBold(true);
    Lblタイトル->setFont(f);
  }

  Label2 = ラベル(p, "Label2", "集計月度", {4700, 60, 900, 240});
  Txt月度 = 欄(p, "Txt月度", {4700, 300, 1000, 315});
  Txt月度->setReadOnly(true);
  Txt月度->setToolTip("入力したデータは ここに 表示中の月度に 集計されます。");
  地色(Txt月度, 0xFFFFFF);
  Option月度前月 = new QRadioButton("▲", p);
  Option月度当月 = new QRadioButton("●", p);
  Option月度次月 = new QRadioButton("▼", p);
  const char* 名[] = {"Option月度前月", "Option月度当月", "Option月度次月"};
  const char* 説明[] = {"集計する月度を 前月度にします", "集計する月度を 通常の月度にします", "集計する月度を 次月度にします"};
  int k = 0;
  for (QRadioButton* o : {Option月度前月, Option月度当月, Option月度次月}) {
    o->setObjectName(QString::fromUtf8(名[k]));
    o->setToolTip(QString::fromUtf8(説明[k]));
    // Wide enough for the circle and its mark, one above the other without
    // covering each other.
    配置(o, {5720, 180.0 + 200 * k, 480, 200});
    印を行に収める(o);
    o->setFocusPolicy(Qt::NoFocus);
    o->hide();
    // k runs 0, 1, 2, so the cast gives -1, 0, 1 for the previous, current and next month. The
    // value is copied into the handler, since k has moved on by the time a button is pressed.
    const 月度 選択 = 月度(k - 1);
    押下で動作(o, [this, 選択](Qt::MouseButton) { 障害表示(this, [&] { 月度選択設定(選択); }); });
    ++k;
  }

  ラベル(p, "Label日付", "日付", {6300, 60, 900, 240});
  Txt年 = 欄(p, "Txt年", {6300, 300, 650, 315});
  Txt年->setMaxLength(5);
  Txt年->setToolTip("年数を入力します。 PageUp 又は PageDownｷｰ でも　変更出来ます");
  ラベル(p, "Label年", "年", {6960, 320, 230, 285});
  Txt月 = 欄(p, "Txt月", {7200, 300, 420, 315});
  Txt月->setMaxLength(3);
  Txt月->setToolTip("月を入力します。 PageUp 又は PageDownｷｰ でも　変更出来ます");
  ラベル(p, "Label月", "月", {7630, 320, 230, 285});
  Txt日 = 欄(p, "Txt日", {7870, 300, 420, 315});
  Txt日->setMaxLength(3);
  Txt日->setToolTip("日付を入力します。 PageUp 又は PageDownｷｰ でも　変更出来ます");
  ラベル(p, "Label日", "日", {8300, 320, 230, 285});
  Com日付UP = ボタン(p, "Com日付UP", "▲", {8540, 220, 300, 220});
  Com日付UP->setToolTip("日付の変更 = PageUpｷｰ");
  Com日付DOWN = ボタン(p, "Com日付DOWN", "▼", {8540, 450, 300, 220});
  Com日付DOWN->setToolTip("日付の変更 = PageDownｷｰ");
  Com日付UP->hide();
  Com日付DOWN->hide();

  Lbl伝票番号 = ラベル(p, "Lbl伝票番号", "伝票番号", {9000, 60, 1200, 240});
  Txt伝票番号 = 欄(p, "Txt伝票番号", {9000, 300, 1400, 315});
  // ten characters, a paste or a commit too; a typed letter beyond beeps below
  stored_text::入力上限設定(Txt伝票番号, 10);
  入力モード設定(Txt伝票番号, 入力モード::オフ);
  Txt伝票番号->setToolTip("伝票の番号などを入力します。省いても差しつかえ有りません");
  // Filled only after every box it points to has been created. It also gets the addresses of 検証中_
  // and the previous-value fields, so the date handling and this class work on the same state, and
  // two callbacks through which it has the month worked out or chosen here.
  日付欄_ = {this, Txt年, Txt月, Txt日, Txt月度, Txt伝票番号, Com日付UP, Com日付DOWN,
             Option月度前月, Option月度当月, Option月度次月, &検証中_, &年前値_, &月前値_, &日前値_,
             [this](const QString& 日付) { return FUN該当月度算出(日付); },
             [this](int 選択) { 月度選択設定(月度(選択)); }, true, true};
  日付欄_.日付ボタン接続();

  Frm摘要文 = 枠(p, "Frm摘要文", "摘要文", {360, 5505, 9750, 735});
  Lbl摘要文名 = ラベル(Frm摘要文, "Lbl摘要文名", "  摘要文", {80, 300, 900, 285});
  Txt摘要文 = 欄(Frm摘要文, "Txt摘要文", {1000, 280, 6500, 315});
  Combo1 = new QComboBox(Frm摘要文);
  Combo1->setObjectName("Combo1");
  配置(Combo1, {7520, 280, 300, 315});
  Com摘要文一覧_1 = ボタン(Frm摘要文, "Com摘要文一覧_1", "参照", {7850, 280, 800, 315});
  摘要文欄を作る(Frm摘要文, Txt摘要文, Combo1, Com摘要文一覧_1);

  Com伝票削除 = ボタン(p, "Com伝票削除", "削　　除", {4245, 6495, 1410, 480});
  Com伝票削除->setToolTip("表示中のデータを削除します");
  Com伝票削除->hide();
  Com簡単仕訳登録 = ボタン(p, "Com簡単仕訳登録", "簡単仕訳に登録", {2600, 6570, 1500, 330});
  Com簡単仕訳登録->setToolTip("表示中のデータを簡単仕訳用リストに 登録して置く事が出来ます");
  Com簡単仕訳登録->hide();
  Com保存 = ボタン(p, "Com保存", "保　　存", {5827, 6495, 2055, 480});
  Com保存->setToolTip("表示中のデータを保存します");
  Comキャンセル = ボタン(p, "Comキャンセル", "閉じる", {8055, 6495, 2055, 480});
  Lbl仕訳番号メモ = ラベル(p, "Lbl仕訳番号メモ", "", {360, 6600, 1000, 285});
  Lbl仕訳番号メモ->hide();

  押下で動作(Comキャンセル, [this](Qt::MouseButton) { 閉じる(); }, false);
  // Reached by Tab, but a press leaves the focus in the box being edited:
  // the close acts on it before it is left.
  Comキャンセル->setFocusPolicy(Qt::TabFocus);
  押下で動作(Com電卓, [this](Qt::MouseButton) { 電卓(); });
  connect(Com保存, &QPushButton::clicked, this, [this] {
    // A check that could not read the book: the slip stays and can be saved
    // again. A failure once the posting was reached may follow its commit:
    // saving again would store the journal twice, so only closing is left.
    記帳に入った_ = false;
    // An exception leaves 保存_Click before it can give back the two buttons it disabled, so that is
    // done here. Closing is allowed again in either case, saving only when posting had not begun.
    if (!障害表示(this, [this] { 保存_Click(); })) {
      Comキャンセル->setEnabled(true);
      if (!記帳に入った_) Com保存->setEnabled(true);
    }
  });
  connect(Com伝票削除, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 伝票削除_Click(); }); });
  connect(Com簡単仕訳登録, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      // The template editor shows itself modal in its procedure.
      QPointer<QWidget> 編集 = screen_registry::作成("補_仕訳簡単設定登録", this);
      screen_registry::呼出し(編集, "登録編集_既存データ", {objectName(), Lbl仕訳番号メモ->text()});
      // The editor may be gone when its procedure returns; the QPointer is then null and nothing
      // is touched. One that is still visible is left alone.
      if (編集 && !編集->isVisible()) 編集->deleteLater();
      Com保存->setFocus();
    });
  });
  resize(screen::twipsToPixelsX(11500), screen::twipsToPixelsY(7500));
}

void VoucherFrame::摘要文欄を作る(QGroupBox*, QLineEdit* 欄, QComboBox* 一覧, QPushButton* 参照) {
  欄->setToolTip("F9=摘要文一覧選択");
  一覧->setToolTip("直前入力文を１０項目参照");
  参照->setToolTip("参照");
  // Enabled only while a memo box is being edited: 欄入り switches it on and 欄出 off again.
  参照->setEnabled(false);
  押下で動作(参照, [this, 欄](Qt::MouseButton) { 障害表示(this, [&] { 摘要文一覧(欄); }); });
  // activated fires for a choice by the user, not when the list is refilled, so clearing and
  // filling it adds no text. The chosen phrase is appended to what the box already holds.
  connect(一覧, qOverload<int>(&QComboBox::activated), this, [欄, 一覧](int) {
    欄->setText(欄->text() + 一覧->currentText());
    欄->setFocus();
    欄->setCursorPosition(int(欄->text().trimmed().size()));
  });
  // The filter refills the list on the mouse press, before the combo box itself handles that press
  // and opens.
  一覧->installEventFilter(this);
}

// Runs the derived screen's 読込み once per window, however often the window is shown again. The flag
// is set first, so a call from within 読込み returns at once; closeEvent also uses it to tell whether
// there is a menu state and a position to deal with.
void VoucherFrame::読込み確認() {
  if (読込み済み_) return;
  読込み済み_ = true;
  shell_hooks::入力中メニュー(false);
  読込み();
  キー先取り(this, this);
}

// ---------------------------------------------------------------- opening and closing

void VoucherFrame::新規入力(const QString&, QString& モード) {
  入力モード = モード;
  // A number or fingerprint left over from an earlier correction in this window must not reach a
  // new slip.
  修正中仕訳番号.clear();
  修正中指紋.reset();
  読込み確認();
  // The date goes in first, because 月度選択設定 reads it back from the boxes to work out the month
  // shown.
  日付欄設定(処理日付);
  月度選択設定(月度::当月);
  show();
  raise();
  Txt日->setFocus();
}

// Cuts by position, so the date must be zero-padded yyyy/mm/dd: "2024/03/15" gives month "03" and
// day "15". The year goes through the era format "gee", and a time after the tenth character is
// ignored.
void VoucherFrame::日付欄設定(const QString& 日付) {
  QString err;
  Txt年->setText(FUN日付変換(日付.left(10), "gee", err));
  Txt月->setText(日付.mid(5, 2));
  Txt日->setText(日付.mid(8, 2));
}

int VoucherFrame::閉じる質問アイコン() const { return msgbox::vbInformation; }

// True means the window may close. It asks only when 未保存FLAG is 1; a refusal puts the focus on the
// save button.
bool VoucherFrame::取消し確認() {
  if (未保存FLAG != 1) return true;
  const int r = MsgBox("保存(記録)終了してませんが" + CR + "キャンセルしてよろしいですか",
                       msgbox::vbYesNo | 閉じる質問アイコン(), "キャンセル");
  if (r == msgbox::vbYes) return true;
  Com保存->setFocus();
  return false;
}

void VoucherFrame::閉じる() {
  if (!取消し確認()) return;
  入力モード = "キャンセル";
  // close() runs closeEvent before it returns, and the flag keeps that from asking the same
  // question again. It is reset afterwards so that a later use of the close box asks again.
  取消し確認済み_ = true;
  close();
  取消し確認済み_ = false;
}

void VoucherFrame::closeEvent(QCloseEvent* e) {
  // The close box is a cancel: completed rows are not thrown away unasked.
  if (!取消し確認済み_ && !取消し確認()) {
    e->ignore();
    return;
  }
  if (読込み済み_) {
    shell_hooks::入力中メニュー(true);
    フォーム位置保存(this);
  }
  未保存FLAG = 0;
  // Closing is a cancel: the box that loses the focus as the window goes
  // is not checked, so a refusal there cannot hold the close up.
  閉じた_ = true;
  QWidget::closeEvent(e);
}

void VoucherFrame::ドロワーを開く() {
  if (伝票ドロワー処理) 伝票ドロワー処理();
}

// Lets a caller stop in one step: when the journal does not fit the rows, the message is shown,
// the window closed and false returned.
bool VoucherFrame::修正可能(bool 可能, const QString& 番号) {
  if (可能) return true;
  MsgBox("仕訳番号 [ " + 番号 + " ] の 仕訳は この画面の 行に 収まらないため" + CR + CR +
             "この画面では 修正できません",
         msgbox::vbOKOnly | msgbox::vbExclamation);
  close();
  return false;
}

// ---------------------------------------------------------------- date and month area

QString VoucherFrame::画面日付() const { return 日付欄_.画面日付(); }

QString VoucherFrame::処理年月() const { return 日付欄_.処理年月(); }

// Shifts the date's processing month by the chosen offset. With "202401" and the previous month
// chosen, 2024-01-01 becomes 2023-12-01, so the year turns by itself. Counting from day 1 keeps
// addMonths clear of short months.
QString VoucherFrame::FUN該当月度算出(const QString& 日付) const {
  const QString ym = FUN日付の処理年月(日付);
  QDate d(ym.left(4).toInt(), ym.right(2).toInt(), 1);
  d = d.addMonths(日付欄_.現月度());
  QString err;
  return FUN日付変換(d.toString("yyyy/MM/dd"), "gee mm", err);
}

void VoucherFrame::月度選択設定(月度 選択) {
  (選択 == 月度::前月 ? Option月度前月 : 選択 == 月度::次月 ? Option月度次月 : Option月度当月)->setChecked(true);
  QString err;
  // A date that cannot be converted comes back as "ER"; the month shown before then stays.
  if (FUN日付変換(画面日付(), "yyyy/mm/dd", err) != "ER") Txt月度->setText(FUN該当月度算出(画面日付()));
  Txt月度->setFocus();
}

void VoucherFrame::修正月度設定(const QString& 日付, const QString& 保存月度) {
  const QString 日付の月度 = FUN日付の処理年月(日付.left(10));
  // Both values are year then month in fixed digits, so comparing them as text puts them in time
  // order: "202312" < "202401" selects the previous month.
  const 月度 選択 = 保存月度 < 日付の月度 ? 月度::前月 : 保存月度 == 日付の月度 ? 月度::当月 : 月度::次月;
  月度選択設定(選択);
  QString err;
  // The buttons reach only one month either way, so the stored month is written over the computed
  // one. For a date in 202401 stored under 202310, the previous-month button would show December;
  // this line restores October.
  Txt月度->setText(FUN日付変換(保存月度.left(4) + "/" + 保存月度.right(2) + "/01", "gee mm", err));
}

QString VoucherFrame::日付エラー(const QString& 既定) const { return 日付エラー文.isEmpty() ? 既定 : 日付エラー文; }

bool VoucherFrame::月度監視(const QString& m, QWidget* 戻り先) { return 保存月度監視(m, 修正中仕訳番号, Txt月度, 戻り先); }

// Checks the summary month first, then the date put together from its three boxes, and stops at
// the first error with the focus on a box to correct. Without a 月度の戻り先 a month error also leads to
// the year box.
bool VoucherFrame::日付点検(QWidget* 月度の戻り先) {
  QString err;
  if (FUN日付変換(Txt月度->text(), "yyyymm", err) == "ER") {
    MsgBox(日付エラー(err), msgbox::vbOKOnly);
    (月度の戻り先 ? 月度の戻り先 : Txt年)->setFocus();
    return false;
  }
  if (FUN年月日合成(Txt年->text(), Txt月->text(), Txt日->text(), 日付エラー文) == "ER") {
    MsgBox(日付エラー文, msgbox::vbOKOnly);
    Txt年->setFocus();
    return false;
  }
  return true;
}

// Only a correction carries a fingerprint of the stored journal, which is later handed to the save
// and the delete. Other modes leave it empty.
void VoucherFrame::修正指紋読取り(const QString& モード, const QString& 番号) {
  修正中指紋.reset();
  if (モード == "修正入力1") 修正中指紋 = 仕訳指紋読取り(番号);
}

void VoucherFrame::修正見出し設定(const QString& モード, const QString& 番号, 仕訳見出し& 見出し) {
  if (モード == "再使用入力") {
    Lbl仕訳番号メモ->setText(番号);
    Com簡単仕訳登録->show();
  }
  // Has to come before the date and month are set below, so that the screen's own loading cannot
  // run after them.
  読込み確認();
  if (モード == "修正入力1") {
    Com伝票削除->show();
    修正中仕訳番号 = 番号;
    日付欄設定(見出し.日付);
    // Needs the date boxes already filled, since it passes through 月度選択設定 before putting in the
    // stored month.
    修正月度設定(見出し.日付, 見出し.処理年月);
  } else {
    // Other modes use the stored entry only as a pattern: no journal number, no fingerprint, no
    // slip number, and the current working date in place of the stored one. Saving then makes a
    // new journal.
    修正中仕訳番号.clear();
    修正中指紋.reset();
    見出し.伝票番号.clear();
    日付欄設定(処理日付);
    月度選択設定(月度::当月);
  }
}

// ---------------------------------------------------------------- accounts, calculator, memo

void VoucherFrame::科目一覧選択(QLineEdit* 科目欄, QLineEdit* 金額欄) {
  const QString 元 = 科目欄->text();
  // There are three ways out: a cancel puts the old text back, an accepted account (-1 means yes)
  // fills in its name and moves on to the amount, and a refused one empties the box and stays
  // there.
  const QString id = MasterPicker::fun_MT選択("MT_勘定科目", "");
  if (id == "キャンセル") {
    科目欄->setText(元);
    科目欄->setFocus();
  } else if (FUN科目選択可否点検(id, 現在処理項目) == -1) {
    科目欄->setText(FUN科目名取得(id));
    金額欄->setFocus();
  } else {
    科目欄->clear();
    科目欄->setFocus();
  }
}

// Records which box the calculator belongs to, by name and index. The derived screen's 電卓対象
// supplies the box itself when 電卓 runs.
void VoucherFrame::電卓欄入り(const char* 欄名, int 番号) {
  電卓対象欄名 = QString::fromUtf8(欄名);
  電卓対象欄番号 = int16_t(番号);
  Com電卓->show();
  Com伝票削除->hide();
}

void VoucherFrame::電卓() {
  QString err;
  QString 日付 = FUN日付変換(画面日付(), "yyyy/mm/dd", err);
  QLineEdit* 欄 = 電卓対象();
  if (!欄) return;
  // The calculator is placed at the lower left corner of the box, and its position is passed in
  // twips, not pixels.
  const QPoint g = 欄->mapToGlobal(QPoint(0, 欄->height()));
  const double v = CalculatorScreen::FUN計算値(欄, screen::pixelsToTwipsX(g.x()), screen::pixelsToTwipsY(g.y()), 日付);
  欄->setText(vb::Format(v, "#,###"));
  欄->setFocus();
}

void VoucherFrame::摘要文一覧(QLineEdit* 欄) {
  const QString 元 = 欄->text();
  const QString 番号 = MasterPicker::fun_MT選択("摘要文", "");
  // A cancel leaves the memo untouched; a chosen phrase is added after the existing text, never in
  // place of it.
  if (番号 == "キャンセル") return;
  欄->setFocus();
  欄->setText(元 + FUN摘要文取得(番号).trimmed());
  欄->setCursorPosition(int(欄->text().trimmed().size()));
}

void VoucherFrame::摘要文枠クリアー() { Txt摘要文->clear(); }

QString VoucherFrame::保存確認文() const {
  QString s = "[ " + Txt月度->text() + " ] " + "月度 に" + CR + CR;
  if (入力モード == "修正入力1")
    s += "仕訳番号[ " + 修正中仕訳番号 + " ]の" + CR + CR + "入力済みデータを 書換します。" + CR + CR + CR;
  else
    s += "保存(書込み)します。" + CR + CR;
  return s + "確認よろしいですか";
}

// ---------------------------------------------------------------- keys and focus

bool VoucherFrame::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Tested before the box sees the key, so Escape closes the window from whichever of its
    // widgets has the focus.
    if (k->key() == Qt::Key_Escape && w->window() == this) {
      閉じる();
      return true;
    }
    if (w != this && w->window() == this) {
      // A key whose work could not read the book is spent on the message.
      bool 使用 = true;
      障害表示(this, [&] { 使用 = 欄キー(w, k); });
      if (使用) return true;
    }
  } else if (e->type() == QEvent::FocusIn && w->window() == this) {
    // The window can be shown again after a close, so the first box entered turns the leaving
    // checks back on.
    閉じた_ = false;
    欄入り(w);
  } else if (e->type() == QEvent::FocusOut && w->window() == this) {
    // While a check shows its message box, the focus leaves the field; without 検証中_ that would
    // start the same check inside itself.
    if (!検証中_ && !閉じた_) 欄出(w);
  } else if (e->type() == QEvent::MouseButtonPress && (w == Txt摘要文 || w->objectName() == "Txt摘要文2")) {
    auto* m = static_cast<QLineEdit*>(w);
    m->setText(m->text().trimmed());
    m->setFocus();
  }
  if (auto* c = qobject_cast<QComboBox*>(w); c && e->type() == QEvent::MouseButtonPress) {
    // The recent memos, newest first, blank ones included.
    c->clear();
    for (int i = 1; i <= 10; ++i) c->addItem(摘要文履歴[i]);
  }
  return false;
}

bool VoucherFrame::欄キー(QWidget* w, QKeyEvent* k) {
  // An empty result means the box is not one of the date boxes and the search goes on; otherwise
  // the value says whether the key was used up.
  if (const std::optional<bool> 使用 = 日付欄_.キー(w, k)) return *使用;
  const int key = k->key();
  const bool Enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (w == Txt伝票番号) {
    if (Enter) {
      伝票番号Enter();
      return true;
    }
    const QString t = k->text();
    // Codes up to 13 pass, so Backspace (8), Tab (9) and Enter (13) still work in a full box. The
    // eleventh plain character is refused with a beep.
    if (Txt伝票番号->text().size() >= 10 && !t.isEmpty() && t.at(0).unicode() > 13 && t.at(0).unicode() < 0x80) {
      beep::鳴らす();
      return true;
    }
    return false;
  }
  auto* 欄 = qobject_cast<QLineEdit*>(w);
  if (欄 && (欄 == Txt摘要文 || 欄->objectName() == "Txt摘要文2")) {
    // The save button is disabled while a save is running; keys in the last memo box are swallowed
    // until it is over.
    if (欄 == 最後の摘要欄() && !Com保存->isEnabled()) return true;
    // Shift+Enter copies the first memo onto the end of the second. It has to stand before the
    // plain Enter below, which does not look at modifiers and would move on to the save button.
    if (欄->objectName() == "Txt摘要文2" && Enter && k->modifiers() == Qt::ShiftModifier) {
      欄->setText(欄->text() + Txt摘要文->text());
      欄->setCursorPosition(int(欄->text().trimmed().size()));
      return true;
    }
    if (key == Qt::Key_Home) {
      欄->clear();
      return true;
    }
    if (key == Qt::Key_F9) {
      欄->setCursorPosition(int(欄->text().size()));
      摘要文一覧(欄);
      return true;
    }
    if (Enter) {
      // Enter in the last memo box leads to the save button. On a screen with two memos, the first
      // leads to the second with the cursor at the end of its text.
      if (欄 == 最後の摘要欄()) {
        Com保存->setFocus();
      } else if (QWidget* 次 = findChild<QLineEdit*>("Txt摘要文2")) {
        auto* e2 = static_cast<QLineEdit*>(次);
        e2->setFocus();
        e2->setCursorPosition(int(e2->text().trimmed().size()));
      }
      return true;
    }
  }
  return false;
}

void VoucherFrame::欄入り(QWidget* w) {
  if (日付欄_.入り(w)) return;
  if (w == Txt摘要文 || w->objectName() == "Txt摘要文2") {
    Com伝票削除->hide();
    Com摘要文一覧_1->setEnabled(true);
    // Null on a screen with a single memo box, hence the test.
    if (auto* b = findChild<QPushButton*>("Com摘要文一覧_2")) b->setEnabled(true);
  }
}

void VoucherFrame::欄出(QWidget* w) {
  if (日付欄_.出(w)) return;
  if (w == Txt摘要文 || w->objectName() == "Txt摘要文2") {
    auto* 欄 = static_cast<QLineEdit*>(w);
    const QString t = 欄->text().trimmed();
    // The limit is 70 in bytes, not characters. Whether the user accepts the cut or not, the focus
    // returns to the box, so overlong text is measured again on the next attempt to leave.
    if (FUNバイト長(t) > 70) {
      検証中_ = true;
      if (MsgBox("文字数が多すぎます" + CR + "余分な分を削除します", msgbox::vbYesNo | msgbox::vbCritical) ==
          msgbox::vbYes) {
        int16_t 幅 = 70;
        QString 前, 後;
        バイト幅分割(t, 幅, 前, 後);
        欄->setText(前);
        欄->setCursorPosition(int(前.size()));
      }
      検証中_ = false;
      // Queued because the focus is still on its way to another widget; it is brought back once
      // that change has finished.
      QMetaObject::invokeMethod(欄, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    } else {
      // Only text within the limit enters the history that the combo box offers.
      摘要文履歴追加(t);
    }
    // The phrase buttons act on a press while the box still has the focus.
    QWidget* 先 = QApplication::focusWidget();
    if (!(先 && 先->objectName().startsWith("Com摘要文一覧"))) {
      Com摘要文一覧_1->setEnabled(false);
      if (auto* b = findChild<QPushButton*>("Com摘要文一覧_2")) b->setEnabled(false);
    }
  }
}

// ---------------------------------------------------------------- save and delete

伝票保存入力 VoucherFrame::保存入力見出し(const QString& 処理区分) const {
  伝票保存入力 in;
  in.処理区分 = 処理区分;
  in.入力モード = 入力モード;
  // The number and the fingerprint go along only for a correction; in other modes the save gets an
  // empty number, even if the field still holds one.
  in.修正中仕訳番号 = 入力モード == "修正入力1" ? 修正中仕訳番号 : QString();
  if (入力モード == "修正入力1") in.読込時指紋 = 修正中指紋;
  in.月度 = 処理年月();
  in.画面.年 = Txt年->text();
  in.画面.月 = Txt月->text();
  in.画面.日 = Txt日->text();
  in.画面.伝票番号 = Txt伝票番号->text();
  in.画面.摘要文 = Txt摘要文->text();
  return in;
}

void VoucherFrame::保存_Click() {
  // Both buttons are off before the first message box, so a second press cannot start another save
  // or close the slip halfway through.
  Com保存->setEnabled(false);
  Comキャンセル->setEnabled(false);
  const auto 戻す = [this] {
    Com保存->setEnabled(true);
    Comキャンセル->setEnabled(true);
  };
  if (FUN保存前点検() == 1) {
    戻す();
    return;
  }
  if (MsgBox(保存確認文(), msgbox::vbYesNo | msgbox::vbInformation) != msgbox::vbYes) {
    // Enabled before setFocus, since a disabled button cannot take the focus.
    戻す();
    Com保存->setFocus();
    return;
  }
  伝票保存入力 入力 = 保存入力作成();
  // The derived screen may name its own place for the progress display; the frame's box is used
  // only when it has not.
  if (!入力.表示先) 入力.表示先 = Picture1;
  伝票保存結果 結果;
  // If 伝票保存 throws, the flag stays true and the click handler sees that posting had begun. It is
  // cleared only when the call returns normally.
  記帳に入った_ = true;
  const bool 保存済み = 伝票保存(入力, 結果);
  記帳に入った_ = false;
  if (!保存済み) {
    // Nothing was written; the slip stays on the screen.
    戻す();
    return;
  }
  // Posted: transfers after it that failed are told as such, and the
  // screen goes on as after a save (another save would post it twice).
  確定後障害表示(this, "仕訳番号 = " + 結果.仕訳番号 + " の 伝票は 保存しました", 結果.後続);
  保存後処理(結果);
  // After a new entry its date becomes the working date for the next slip and for the menu. A
  // correction may concern an old date, so it leaves both alone.
  if (入力モード != "修正入力1") {
    処理日付 = 結果.日付;
    現在処理年月 = FUN日付の処理年月(結果.日付.left(10));
    メニュー日付表示(結果.日付);
  }
  // Cleared before close(), or closeEvent would ask about rows that are already saved.
  未保存FLAG = 0;
  戻す();
  close();
  帳簿画面再表示();
}

void VoucherFrame::伝票削除_Click() {
  if (修正中仕訳番号.isEmpty()) return;
  // Copied because the field is cleared below, while the number is still needed for the delete and
  // its messages.
  const QString 番号 = 修正中仕訳番号;
  QString 旧月度;
  try {
    // Reads the month the journal is stored under, which can differ from the one chosen on the
    // screen; the delete receives both. A database error at this point is reported as the journal
    // no longer being there.
    旧月度 = FUN仕訳処理年月(番号);
  } catch (const db::DbError&) {
    MsgBox("仕訳番号 [ " + 番号 + " ] の データは 既に 有りません", msgbox::vbOKOnly | msgbox::vbExclamation);
    return;
  }
  const QString m = 処理年月();
  // A refusal here, or a delete that returns false, leaves the slip on the screen with its number
  // and fingerprint.
  if (!削除前確認(番号, m, Txt月度, Com保存, Comキャンセル)) return;
  確定後失敗 後続;
  if (!伝票削除実行(番号, m, 旧月度, 後続, 修正中指紋)) return;
  確定後障害表示(this, "仕訳番号 = " + 番号 + " の データーは 削除しました", 後続);
  削除後クリアー();
  MsgBox("仕訳番号 = " + 番号 + CR + CR + " の　データーを全て削除しました。", msgbox::vbInformation | msgbox::vbOKOnly);
  削除後初期化();
  修正中仕訳番号.clear();
  修正中指紋.reset();
  未保存FLAG = 0;  // the journal is gone; nothing is left to lose
  const QString モード = 入力モード;
  close();
  // The ledger screens are redrawn only after the window has closed, and only for a correction.
  if (モード == "修正入力1") 帳簿画面再表示();
}
