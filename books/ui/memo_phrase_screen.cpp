/*
 * Edits the stored memo phrases in a scrolling grid with one line of boxes per phrase. The
 * constructor counts the phrases, builds that many rows and loads them; the event filter then
 * turns focus, key and mouse events into 受取, 離脱, キー and 番号押下. A changed box is saved when it is
 * left, the save button writes all rows at once, and clicking two number boxes swaps their codes.
 * 編集前値 and 編集中コード行 carry an edit from entry to leaving, while 点検中_ and 読込中_ keep the screen's own
 * changes from being taken for the user's.
 */
#include "books/ui/memo_phrase_screen.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "books/memo_phrases.h"
#include "books/ui/account_ui_parts.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/reading_filter.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"

using namespace control_array;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace 科目画面部品;
using screen_font::字体;

namespace {

const QColor 地 = QColor(224, 255, 224);
const QColor 釦色 = QColor(255, 192, 128);
// The hex notes are in blue, green, red order: &HFFFF80 is blue 255, green 255, red 128.
const QColor 番号色 = QColor(128, 255, 255);  // &HFFFF80
const QColor 偶数行色 = QColor(255, 245, 245);  // &HF5F5FF
const QColor 選択色 = QColor(0, 0, 255);        // &HFF0000
// Each left edge is the previous one plus its width: 450 + 750 = 1200 and 1200 + 4800 = 6000.
// Change both arrays together.
constexpr double 列左[] = {0, 450, 1200, 6000};
constexpr double 列幅[] = {450, 750, 4800, 2700};
constexpr double 外側上 = 810;

QPushButton* 色付きボタン(QWidget* 親, const char* 名, const QString& 文, const QRectF& g) {
  auto* b = ボタン(親, 名, 文, g);
  背景設定(b, 釦色);
  return b;
}

QLineEdit* 箱(QWidget* 親, const char* 名, int index) {
  auto* e = 要素作成<QLineEdit>(親, QString::fromUtf8(名), index);
  e->setFont(字体(11.25));
  地色(e, Qt::white);
  return e;
}

}  // namespace

MemoPhraseScreen::MemoPhraseScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_摘要文登録"));
  setWindowTitle(QStringLiteral("摘要文 登録"));
  背景(this, 地);
  resize(screen::twipsToPixelsX(11400), screen::twipsToPixelsY(7800));

  auto* 題 = ラベル(this, "Label1", QStringLiteral("摘要文 登録"), QRectF(120, 105, 3000, 420));
  題->setFont(字体(18));
  const char* 見出し[] = {"順", "コード", "摘要文", "摘要文かな"};
  for (int j = 0; j < 4; ++j) {
    auto* h = ラベル(this, nullptr, QString::fromUtf8(見出し[j]), QRectF(105 + 列左[j], 555, 列幅[j], 255));
    h->setAlignment(Qt::AlignCenter);
    h->setFrameShape(QFrame::Box);
  }

  Picture外側 = new QWidget(this);
  Picture外側->setObjectName(QStringLiteral("Picture外側"));
  背景(Picture外側, QColor(255, 255, 224));
  配置(Picture外側, {105, 外側上, 列左[3] + 列幅[3], 6300});
  Picture内側 = new QWidget(Picture外側);
  Picture内側->setObjectName(QStringLiteral("Picture内側"));
  背景(Picture内側, Qt::white);
  配置(Picture内側, {0, 0, 列左[3] + 列幅[3], 行の高さ});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {105 + 列左[3] + 列幅[3] + 15, 外側上, 255, 6300});
  // The bar counts rows, not twips: a value of 3 moves the sheet up by three row heights.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture内側, -v * 行の高さ); });

  Frm操作枠 = new QFrame(this);
  Frm操作枠->setObjectName(QStringLiteral("Frm操作枠"));
  Frm操作枠->setFrameShape(QFrame::Box);
  配置(Frm操作枠, {9600, 0, 1680, 7800});
  Com登録 = 色付きボタン(Frm操作枠, "Com登録", QStringLiteral("保　存"), QRectF(210, 1000, 1260, 420));
  Com登録->setToolTip(QStringLiteral("記入されたデーターを登録します"));
  Com一覧印刷 = 色付きボタン(Frm操作枠, "Com一覧印刷", QStringLiteral("印  刷"), QRectF(210, 1900, 1260, 420));
  Comキャンセル = 色付きボタン(Frm操作枠, "Comキャンセル", QStringLiteral("閉じる"), QRectF(210, 2800, 1260, 420));
  connect(Com登録, &QPushButton::clicked, this, [this] { 登録(); });
  connect(Com一覧印刷, &QPushButton::clicked, this, [this] { 一覧印刷(); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  // The templates, element 0 of each array, never shown.
  LBL_順.push_back(箱(Picture内側, "LBL_順", 0));
  Txtコード.push_back(箱(Picture内側, "Txtコード", 0));
  Txt摘要文.push_back(箱(Picture内側, "Txt摘要文", 0));
  Txt摘要文かな.push_back(箱(Picture内側, "Txt摘要文かな", 0));
  Lbl_ID.push_back(要素作成<QLabel>(Picture内側, QStringLiteral("Lbl_ID"), 0));
  for (QWidget* w : {(QWidget*)LBL_順[0], (QWidget*)Txtコード[0], (QWidget*)Txt摘要文[0], (QWidget*)Txt摘要文かな[0],
                     (QWidget*)Lbl_ID[0]})
    w->hide();
  // Gives the templates their height, which 入力行作成 reads back as the row height, so this must come
  // before it.
  for (int j = 0; j < 4; ++j) 配置(枠(0, 列(j)), {列左[j], 0, 列幅[j], 行の高さ});

  フォーム位置復元(this, 11400, 0);
  try {
    // A failure here is reported without leaving the constructor, which still builds the rest of
    // the window.
    摘要文行数 = FUNデータ数();
  } catch (const db::DbError&) {
    誤り表示();
  }
  入替元コード.clear();
  入力行作成(摘要文行数);
  高さ設定(Picture内側, 摘要文行数 * 行の高さ);
  VScroll1->setPageStep(10);
  VScroll1->setSingleStep(1);
  VScroll1->setValue(0);
  巻取り範囲();
  データ読込と表示(摘要文行数);
}

int16_t MemoPhraseScreen::FUNデータ数() const { return int16_t(摘要文マスター::FUNデータ数()); }

// Counts a row as 285 twips. With 50 phrases and a view of 6300, 50 + 1 - 22.1 rounds to 29. When
// everything fits, the range is 0 to 0. Must run again whenever the height of the view changes.
void MemoPhraseScreen::巻取り範囲() {
  const double m = std::round(摘要文行数 + 1 - 配置値(Picture外側).height() / 285);
  VScroll1->setRange(0, m > 0 ? int(m) : 0);
}

// Expects the arrays to hold just their template, so that row i lands at position i and matches
// the index 位置 looks up. A second call would append rows out of step.
void MemoPhraseScreen::入力行作成(int n) {
  行の高さ = 配置値(LBL_順[0]).height();
  // The templates move one row above the sheet, so row 1, placed one height below its predecessor,
  // starts at 0.
  for (int j = 0; j < 4; ++j) 上端設定(枠(0, 列(j)), -行の高さ);
  for (int i = 1; i <= n; ++i) {
    const double 上 = 配置値(LBL_順[i - 1]).top() + 行の高さ;
    Lbl_ID.push_back(要素作成<QLabel>(Picture内側, QStringLiteral("Lbl_ID"), i));
    Lbl_ID[i]->hide();
    LBL_順.push_back(箱(Picture内側, "LBL_順", i));
    Txtコード.push_back(箱(Picture内側, "Txtコード", i));
    Txt摘要文.push_back(箱(Picture内側, "Txt摘要文", i));
    Txt摘要文かな.push_back(箱(Picture内側, "Txt摘要文かな", i));
    LBL_順[i]->setReadOnly(true);
    LBL_順[i]->setAlignment(Qt::AlignCenter);
    // The number box can be clicked for a swap, but Tab passes it by.
    LBL_順[i]->setFocusPolicy(Qt::ClickFocus);
    LBL_順[i]->setText(QString::number(i));
    地色(LBL_順[i], 番号色);
    Txtコード[i]->setAlignment(Qt::AlignCenter);
    入力モード設定(Txtコード[i], 入力モード::オフ);
    入力モード設定(Txt摘要文かな[i], 入力モード::半角カナ);
    フリガナ取得設定(Txt摘要文[i]);
    for (int j = 0; j < 4; ++j) {
      QLineEdit* e = 枠(i, 列(j));
      配置(e, {列左[j], 上, 列幅[j], 行の高さ});
      if (j > 0) 地色(e, i % 2 ? QColor(Qt::white) : 偶数行色);
      e->installEventFilter(this);
      e->show();
    }
    // Chains the rows: the reading of row i - 1 leads to the code of row i, then to its phrase and
    // its reading.
    if (i > 1) setTabOrder(Txt摘要文かな[i - 1], Txtコード[i]);
    setTabOrder(Txtコード[i], Txt摘要文[i]);
    setTabOrder(Txt摘要文[i], Txt摘要文かな[i]);
    connect(Txt摘要文[i], &QLineEdit::textChanged, this, [this, i] { 摘要文変更(i); });
  }
}

void MemoPhraseScreen::データ読込と表示(int n) {
  try {
    一覧の表示(n);
  } catch (const db::DbError&) {
    誤り表示();
  }
}

void MemoPhraseScreen::一覧の表示(int n) {
  // Read before 読込中_ is set, so a database error thrown here does not leave the flag on and
  // silence 摘要文変更.
  const QList<摘要文マスター::摘要文行> 行 = 摘要文マスター::一覧();
  読込中_ = true;
  // Stops at the shortest of the requested count, the rows built and the phrases read; boxes
  // beyond that keep their text.
  for (int i = 1; i <= n && i <= 行数() && i <= 行.size(); ++i) {
    const auto& r = 行[i - 1];
    Lbl_ID[i]->setText(r.ID);
    Txtコード[i]->setText(r.番号);
    Txt摘要文[i]->setText(r.摘要文);
    Txt摘要文かな[i]->setText(r.摘要文かな);
  }
  読込中_ = false;
}

// Database errors pass through to 登録, so the completion message appears only after the save went
// through.
void MemoPhraseScreen::全データ保存() {
  QList<摘要文マスター::摘要文行> 行;
  for (int i = 1; i <= 摘要文行数 && i <= 行数(); ++i)
    行.append({Lbl_ID[i]->text(), Txtコード[i]->text(), Txt摘要文[i]->text(), Txt摘要文かな[i]->text()});
  摘要文マスター::全データ保存(行);
  msgbox::MsgBox(QStringLiteral("登録完了"), msgbox::vbOKOnly);
}

bool MemoPhraseScreen::一行保存(int i) {
  if (i < 1 || i > 行数()) return false;
  try {
    摘要文マスター::一行保存({Lbl_ID[i]->text(), Txtコード[i]->text(), Txt摘要文[i]->text(), Txt摘要文かな[i]->text()});
    return true;
  } catch (const db::DbError&) {
    誤り表示();
    return false;
  }
}

void MemoPhraseScreen::保存後の再表示(const QString& 保存済み) {
  // Calls 一覧の表示 directly, because データ読込と表示 would catch a database error itself and 確定後の一手順 would
  // never see it.
  確定後の一手順(this, 保存済み, QStringLiteral("摘要文の 再表示"), [this] { 一覧の表示(摘要文行数); });
}

// Checks the code against those of all other rows. Returns 0 when there is no complaint, or 1
// after showing the message.
int16_t MemoPhraseScreen::FUNコード点検(int i) {
  QStringList 他;
  for (int k = 1; k <= 行数(); ++k)
    if (k != i) 他 << Txtコード[k]->text();
  const QString 文 = 摘要文マスター::コード点検文(Txtコード[i]->text(), 他);
  if (文.isEmpty()) return 0;
  msgbox::MsgBox(文, msgbox::vbOKOnly);
  return 1;
}

bool MemoPhraseScreen::摘要文の入替(const QString& a, const QString& b) {
  try {
    摘要文マスター::摘要文の入替(a, b);
    return true;
  } catch (const db::DbError&) {
    誤り表示();
    return false;
  }
}

// Returns the row to go to and scrolls by at most one row to keep it in view. At either end the
// row stays the same, and moving down stops at row 100 too.
int MemoPhraseScreen::FUN位置設定(int r, int キー) {
  if (キー == Qt::Key_Return || キー == Qt::Key_Enter || キー == Qt::Key_Down) {
    const int 先 = std::min({r + 1, 100, 行数()});
    if (先 < 1) return r;
    const QRectF 箱位置 = 配置値(Txtコード[先]);
    const double 下 = 箱位置.top() + 箱位置.height() + 配置値(Picture内側).top();
    // Scrolling starts before the lower edge, since the view's own top is subtracted. With 285
    // high rows, an unscrolled view of 6300 and its top at 810, the limit is 5490: row 19 ends at
    // 5415 and stays, row 20 ends at 5700 and scrolls.
    if (下 > 配置値(Picture外側).height() - 配置値(Picture外側).top() && VScroll1->value() < VScroll1->maximum())
      VScroll1->setValue(VScroll1->value() + 1);
    return 先;
  }
  if (キー == Qt::Key_Up) {
    const int 先 = std::max(r - 1, 1);
    if (先 > 行数()) return r;
    if (配置値(Picture内側).top() + 配置値(Txtコード[先]).top() < 0) VScroll1->setValue(VScroll1->value() - 1);
    return 先;
  }
  return r;
}

void MemoPhraseScreen::登録() {
  if (msgbox::MsgBox(QStringLiteral("ﾃﾞｨｽｸに保存します\n\r確認よろしいですか"), msgbox::vbYesNo | msgbox::vbInformation) !=
      msgbox::vbYes)
    return;
  try {
    全データ保存();
  } catch (const db::DbError&) {
    誤り表示();
    // Puts the stored phrases back into the boxes; entries that were not saved are replaced.
    データ読込と表示(摘要文行数);
    VScroll1->setValue(0);
    return;
  }
  保存後の再表示(QStringLiteral("摘要文は 登録しました"));
  VScroll1->setValue(0);
}

void MemoPhraseScreen::一覧印刷() {
  if (msgbox::MsgBox(QStringLiteral("摘要文 一覧表を 印刷します。よろしいですか?"), msgbox::vbYesNo) != msgbox::vbYes)
    return;
  printing::キャンバス& 機 = printing::Printer();
  try {
    摘要文マスター::一覧印刷(機);
  } catch (const printing::印刷エラー&) {
    // The unfinished print job is dropped before the message is shown.
    機.KillDoc();
    誤り表示();
  } catch (const db::DbError&) {
    機.KillDoc();
    誤り表示();
  }
}

// Called inside a catch: the failure being handled.
void MemoPhraseScreen::誤り表示() const { 障害通知(番号付き障害文(std::current_exception(), this)); }

// Row 0, the template, is allowed because the constructor positions it through here; 位置 excludes
// it.
QLineEdit* MemoPhraseScreen::枠(int 行, 列 c) const {
  if (行 < 0 || 行 > 行数()) return nullptr;
  switch (c) {
    case 順列: return LBL_順[行];
    case コード列: return Txtコード[行];
    case 文列: return Txt摘要文[行];
    default: return Txt摘要文かな[行];
  }
}

bool MemoPhraseScreen::位置(QObject* o, int& 行, 列& c) const {
  // An object without the property yields 0 and is rejected like a template. The comparison below
  // then makes sure that it really is a box of this grid.
  const int k = o->property("index").toInt();
  if (k < 1 || k > 行数()) return false;
  for (int j = 0; j < 4; ++j)
    if (o == 枠(k, 列(j))) {
      行 = k;
      c = 列(j);
      return true;
    }
  return false;
}

void MemoPhraseScreen::受取(int 行, 列 c) {
  // Returning early keeps 入替元コード when the second number is clicked. Entering an edit box clears it
  // instead, and the next number click then only ends the selection.
  if (c == 順列) return;
  入替元コード.clear();
  編集前値 = 枠(行, c)->text().trimmed();
  if (c == コード列) 編集中コード行 = int16_t(行);
}

void MemoPhraseScreen::離脱(int 行, 列 c) {
  // The blue of the first number chosen for a swap goes back to normal here, when the focus moves
  // on.
  if (c == 順列) {
    地色(LBL_順[行], 番号色);
    return;
  }
  QLineEdit* e = 枠(行, c);
  if (c == コード列) {
    if (行 != 編集中コード行) return;
    // A rejected code is replaced by the old one and the focus returns, so the bad value is never
    // saved.
    if (FUNコード点検(行) == 1) {
      e->setText(編集前値);
      e->setFocus(Qt::OtherFocusReason);
      return;
    }
    if (e->text().trimmed() != 編集前値) {
      if (一行保存(行)) 保存後の再表示(QStringLiteral("摘要文の コードは 変更しました"));
      else データ読込と表示(摘要文行数);
    }
    return;
  }
  if (e->text().trimmed() != 編集前値) 一行保存(行);
}

// Enter goes from code to phrase to reading and on to the next row's code; the arrows stay in
// their column. True means the key is used up, so Enter does not reach the dialog and press its
// default button.
bool MemoPhraseScreen::キー(int 行, 列 c, int k) {
  if (c == 順列) return false;
  const bool 確定 = k == Qt::Key_Return || k == Qt::Key_Enter;
  if (!確定 && k != Qt::Key_Up && k != Qt::Key_Down) return false;
  QLineEdit* 先 = nullptr;
  if (確定 && c == コード列) 先 = Txt摘要文[行];
  else if (確定 && c == 文列) 先 = Txt摘要文かな[行];
  else if (確定) 先 = Txtコード[FUN位置設定(行, k)];
  else 先 = 枠(FUN位置設定(行, k), c);
  if (先) 先->setFocus(Qt::OtherFocusReason);
  return true;
}

void MemoPhraseScreen::番号押下(int 行) {
  // The first click only remembers the code; the second one swaps. If the first row had an empty
  // code, the second click just resets the selection.
  if (入替選択中 == 0) {
    地色(LBL_順[行], 選択色);
    入替元コード = Txtコード[行]->text();
    入替選択中 = -1;
    return;
  }
  if (!入替元コード.isEmpty()) {
    if (摘要文の入替(入替元コード, Txtコード[行]->text()))
      保存後の再表示(QStringLiteral("摘要文の 番号は 入れ替えました"));
    else
      データ読込と表示(摘要文行数);
  }
  入替元コード.clear();
  入替選択中 = 0;
  地色(LBL_順[行], 番号色);
}

void MemoPhraseScreen::摘要文変更(int 行) {
  if (読込中_) return;
  const QString 読み = FUNフリガナ取得(Txt摘要文[行]);
  // The reading is appended to what is there, and only when it differs from the last one seen, so
  // a repeated signal does not add it twice.
  if (読み != 前回読み) Txt摘要文かな[行]->setText(Txt摘要文かな[行]->text() + 読み);
  前回読み = 読み;
  if (Txt摘要文[行]->text().isEmpty()) Txt摘要文かな[行]->clear();
}

bool MemoPhraseScreen::eventFilter(QObject* o, QEvent* e) {
  int 行 = 0;
  列 c = コード列;
  if (!位置(o, 行, c)) return QDialog::eventFilter(o, e);
  if (e->type() == QEvent::MouseButtonPress && c == 順列) {
    番号押下(行);
    return QDialog::eventFilter(o, e);
  }
  // While 離脱 runs, focus events bypass 受取, so 編集前値 and 編集中コード行 still describe the box being
  // checked.
  if (点検中_) return QDialog::eventFilter(o, e);
  bool 使用 = false;
  if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
    // The checks may show a message and send the focus back.
    点検中_ = true;
    // The dialog may be destroyed while a message is open; in that case no member may be touched
    // afterwards.
    QPointer<MemoPhraseScreen> self(this);
    離脱(行, c);
    if (!self) return true;
    点検中_ = false;
  } else {
    // Only unmodified keys count. The keypad modifier is let through because the Enter key of the
    // number pad carries it.
    使用 = box_events::振分け(
        static_cast<QLineEdit*>(o), e, [&](QLineEdit*) { 受取(行, c); }, [](QLineEdit*) {},
        [&](QLineEdit*, QKeyEvent* k) { return k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier ? キー(行, c, k->key()) : false; });
  }
  return 使用 || QDialog::eventFilter(o, e);
}

void MemoPhraseScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double 高 = screen::pixelsToTwipsY(height());
  if (高 - 1500 > 1) {
    高さ設定(Picture外側, 高 - 1500);
    高さ設定(VScroll1, 高 - 1500);
    巻取り範囲();
  }
  const QRectF 枠位置 = 配置値(Frm操作枠);
  // Keeps the button frame at the right edge over the full height: a width of 11400 puts it at
  // 11400 - 1680 = 9720.
  配置(Frm操作枠, {screen::pixelsToTwipsX(width()) - 枠位置.width(), 0, 枠位置.width(), 高});
}

// Accepting, rejecting and closing by the title bar all end here, so the placement is saved in
// this one place.
void MemoPhraseScreen::done(int r) {
  点検中_ = true;  // closing is no leaving of a box
  フォーム位置保存(this);
  QDialog::done(r);
  点検中_ = false;
}
