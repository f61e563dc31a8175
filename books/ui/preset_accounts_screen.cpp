/*
 * Lets the user choose a process kind and edit its preset accounts row by row, with a counter
 * account beside each row when the kind is 売上. 種別選択 must come first: it sets kind_, which the
 * later checks and the save depend on, and fills the boxes. From then on eventFilter turns keys
 * and focus changes into calls. Typed text, F9 and the reference buttons all lead to an account ID
 * that is checked and then shown as a name by 科目を取る or 相手を取る. row_ tells the reference buttons
 * which row they serve, and 登録 passes the names of both columns on together.
 */
#include "books/ui/preset_accounts_screen.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "books/account_rules.h"
#include "books/ui/account_boxes.h"
#include "books/ui/account_ui_parts.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/ui/fonts.h"

using namespace control_array;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace 科目画面部品;
using screen_font::字体;

namespace {

const QColor 地 = QColor(192, 255, 192);
const QColor 灰 = QColor(240, 240, 240);
const QColor 錠色 = QColor(224, 255, 224);
const QString キャンセル = QStringLiteral("キャンセル");

// The index property only labels the box; 行番号 finds a row by comparing pointers.
QLineEdit* 箱(QWidget* 親, const char* 名, int i, const QRectF& g) {
  auto* e = new QLineEdit(親);
  e->setObjectName(QString::fromUtf8(名));
  e->setProperty("index", i);
  e->setFont(字体(11.25));
  配置(e, g);
  地色(e, Qt::white);
  return e;
}

bool Enterキー(int k) { return k == Qt::Key_Return || k == Qt::Key_Enter; }

}  // namespace

std::function<QString(const QString&)> PresetAccountsScreen::科目選択 = [](const QString& 入力値) {
  return MasterPicker::fun_MT選択(QStringLiteral("MT_勘定科目"), 入力値);
};

PresetAccountsScreen::PresetAccountsScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_固定科目登録"));
  setWindowTitle(QStringLiteral("固定科目_登録"));
  setProperty("HelpContextID", 68);
  背景(this, 地);
  setFixedSize(screen_place::twips(0, 0, 11985, 7110).size());

  Frme処理種別 = new QGroupBox(QStringLiteral("処理の種別"), this);
  Frme処理種別->setObjectName(QStringLiteral("Frme処理種別"));
  配置(Frme処理種別, {240, 180, 3000, 5160});
  for (int i = 0; i < 処理種別数; ++i) {
    auto* o = new QRadioButton(Frme処理種別);
    o->setObjectName(QStringLiteral("Option処理種別"));
    o->setProperty("index", i);
    配置(o, {180, 330 + i * 470.0, 2700, 390});
    // clicked comes from the user's action, so checking a button from code would not load its
    // kind. The index is captured by value because the loop variable is gone by the time of the
    // click.
    connect(o, &QRadioButton::clicked, this, [this, i] { 障害表示(this, [&] { 種別選択(i); }); });
    Option処理種別[i] = o;
  }

  ラベル(this, nullptr, QStringLiteral("     種    別"), QRectF(3840, 240, 2500, 255));
  ラベル(this, nullptr, QStringLiteral("金  額"), QRectF(6480, 240, 1500, 255));
  const char* 番号[] = {"１", "2", "3", "4", "5", "6"};
  for (int i = 0; i < 既定科目行数; ++i) {
    const double 上 = 540 + i * 480.0;
    ラベル(this, nullptr, QString::fromUtf8(番号[i]), QRectF(3480, 上 + 60, 300, 300));
    Txt種別名[i] = 箱(this, "Txt種別名", i, {3840, 上, 2500, 405});
    Txt種別名[i]->setToolTip(QStringLiteral("科目名かなで 又は　科目コードで入力 ( F9 =科目名一覧表  ) "));
    Txt金額欄[i] = 箱(this, "Txt金額欄", i, {6400, 上, 1400, 405});
    Txt税金額欄[i] = 箱(this, "Txt税金額欄", i, {7860, 上, 1000, 405});
    for (QLineEdit* e : {Txt金額欄[i], Txt税金額欄[i]}) {
      地色(e, 灰);
      e->setEnabled(false);
    }
    Txt種別名[i]->installEventFilter(this);
  }

  Frame相手科目 = new QFrame(this);
  Frame相手科目->setObjectName(QStringLiteral("Frame相手科目"));
  配置(Frame相手科目, {9000, 180, 2760, 3360});
  ラベル(Frame相手科目, nullptr, QStringLiteral("相手科目"), QRectF(300, 60, 2200, 255));
  for (int i = 0; i < 既定科目行数; ++i) {
    Txt相手科目[i] = 箱(Frame相手科目, "Txt相手科目", i, {120, 360 + i * 480.0, 2500, 405});
    Txt相手科目[i]->setToolTip(QStringLiteral("左記の 売上種別に対しての 相手科目を 設定します"));
    Txt相手科目[i]->installEventFilter(this);
  }
  // Stays hidden until 種別選択 is called for 売上, the one kind with counter accounts.
  Frame相手科目->hide();

  Lbl_MSG = ラベル(this, "Lbl_MSG",
                   QStringLiteral("処理の種別を 選択してから　\nその処理で頻繁に使われる勘定科目を\n種別欄に設定 又は "
                                  "変更し\n登録してください。"),
                   QRectF(3480, 3600, 5400, 1200));
  色設定(Lbl_MSG, QPalette::WindowText, Qt::red);

  Com勘定科目参照 = ボタン(this, "Com勘定科目参照", QStringLiteral("勘定科目参照"), QRectF(3840, 4980, 1800, 420));
  Com相手科目参照 = ボタン(this, "Com相手科目参照", QStringLiteral("科目参照"), QRectF(9120, 3660, 1500, 420));
  // Pressing them must leave the focus in the box they serve.
  for (QPushButton* b : {Com勘定科目参照, Com相手科目参照}) {
    b->setFocusPolicy(Qt::NoFocus);
    // Shown by eventFilter while a box of their column has the focus.
    b->hide();
  }
  Com登録 = ボタン(this, "Com登録", QStringLiteral("保　　存"), QRectF(6600, 6000, 2100, 600));
  Comキャンセル = ボタン(this, "Comキャンセル", QStringLiteral("閉じる"), QRectF(9000, 6000, 2100, 600));
  connect(Com勘定科目参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 勘定科目参照(); }); });
  connect(Com相手科目参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 相手科目参照(); }); });
  connect(Com登録, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 登録(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  for (int i = 0; i < 処理種別数; ++i) Option処理種別[i]->setText(処理種別表題(i));
  for (QLineEdit* e : Txt種別名) e->clear();
  screen_place::中央配置(this, nullptr, 100);
}

科目名群 PresetAccountsScreen::名(const std::array<QLineEdit*, 既定科目行数>& 欄) const {
  科目名群 r;
  for (int i = 0; i < 既定科目行数; ++i) r[i] = 欄[i]->text();
  return r;
}

int PresetAccountsScreen::行番号(QObject* o, const std::array<QLineEdit*, 既定科目行数>& 欄) const {
  for (int i = 0; i < 既定科目行数; ++i)
    if (欄[i] == o) return i;
  return -1;
}

// Loads one kind into the boxes. kind_ is set before anything else because the fill below and the
// later account checks use it.
void PresetAccountsScreen::種別選択(int index) {
  kind_ = 処理種別(index);
  科目枠群 枠{Txt種別名, Txt金額欄, Txt税金額欄};
  ::固定科目枠設定(kind_, 枠);
  // Runs after the fill, so the state set here is the one that stays: names trimmed and open for
  // input, both amount columns grey and disabled.
  for (int i = 0; i < 既定科目行数; ++i) {
    Txt種別名[i]->setText(Txt種別名[i]->text().trimmed());
    Txt種別名[i]->setEnabled(true);
    Txt種別名[i]->setReadOnly(false);
    地色(Txt種別名[i], Qt::white);
    for (QLineEdit* e : {Txt金額欄[i], Txt税金額欄[i]}) {
      地色(e, 灰);
      e->setEnabled(false);
    }
  }
  const bool 売上 = kind_ == QStringLiteral("売上");
  Frame相手科目->setVisible(売上);
  if (売上) 相手科目表示セット();
}

// 売上相手科目 is the one section read from the counter boxes; any other is read from the account boxes.
// The leading :: reaches the free function, which this method's own name hides.
void PresetAccountsScreen::自動設定用勘定科目_書込み(const QString& 処理区分) {
  ::自動設定用勘定科目_書込み(処理区分, 名(処理区分 == QStringLiteral("売上相手科目") ? Txt相手科目 : Txt種別名));
}

// A sales account with a fixed counter account gets it filled in and locked. For any other, the
// box is emptied and opened, so a counter account entered for the previous choice does not carry
// over.
void PresetAccountsScreen::相手科目セット(int 行, const QString& 科目ID) {
  const QString 固定 = 固定相手科目ID(科目ID);
  QLineEdit* e = Txt相手科目[行];
  if (!固定.isEmpty()) {
    e->setText(FUN科目名取得(固定).trimmed());
    e->setReadOnly(true);
    地色(e, 錠色);
  } else {
    相手欄空白(行);
  }
}

void PresetAccountsScreen::相手欄空白(int 行) {
  Txt相手科目[行]->clear();
  Txt相手科目[行]->setReadOnly(false);
  地色(Txt相手科目[行], Qt::white);
}

// The read-only flag is what marks a locked box; the colour only shows it, so the two have to be
// changed together.
bool PresetAccountsScreen::相手欄白(int 行) const { return !Txt相手科目[行]->isReadOnly(); }

// Works from the stored lists rather than from the boxes. Entry i of one list belongs to entry i
// of the other, so the sales account in a row decides whether its counter account is locked.
void PresetAccountsScreen::相手科目表示セット() {
  // Clears every row first, because rows without a stored counter account are skipped below and
  // would keep old text or an old lock.
  for (int i = 0; i < 既定科目行数; ++i) 相手欄空白(i);
  const 科目名群 売上 = 既定科目読込み(QStringLiteral("売上"));
  const 科目名群 相手 = 既定科目読込み(QStringLiteral("売上相手科目"));
  for (int i = 0; i < 既定科目行数; ++i) {
    if (相手[i].isEmpty()) continue;
    Txt相手科目[i]->setText(FUN科目名取得(相手[i]).trimmed());
    if (!固定相手科目ID(売上[i]).isEmpty()) {
      Txt相手科目[i]->setReadOnly(true);
      地色(Txt相手科目[i], 錠色);
    }
  }
}

// Looks for the next unlocked box, wrapping round: from row 4 of 0 to 5 it tries 5, 0, 1, 2, 3.
// When all the others are locked the focus goes to the given row itself.
void PresetAccountsScreen::相手科目欄フォーカス移動(int 行) {
  for (int n = 1; n < 既定科目行数; ++n) {
    const int i = (行 + n) % 既定科目行数;
    if (相手欄白(i)) {
      Txt相手科目[i]->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  Txt相手科目[行]->setFocus(Qt::OtherFocusReason);
}

void PresetAccountsScreen::登録() {
  if (既定科目登録(kind_, 名(Txt種別名), 名(Txt相手科目))) return;
}

// Shows the account under its name. For 売上 it also resets the counter box, replacing whatever was
// there, so the account must have passed its check before this is called.
void PresetAccountsScreen::科目を取る(int 行, const QString& 科目ID) {
  Txt種別名[行]->setText(FUN科目名取得(科目ID).trimmed());
  if (kind_ == QStringLiteral("売上")) 相手科目セット(行, 科目ID);
}

void PresetAccountsScreen::勘定科目参照() {
  // Copied before the pick list opens, since focus events write row_.
  const int 行 = row_;
  QLineEdit* e = Txt種別名[行];
  const QString r = 科目選択(QString());
  Com勘定科目参照->hide();
  if (r == キャンセル || r.trimmed().isEmpty()) {
    e->setFocus(Qt::OtherFocusReason);
    return;
  }
  // 0 means the account may not be used for this kind. The box is emptied then, whereas a
  // cancelled pick above leaves its text.
  if (FUN科目選択可否点検(r.trimmed(), kind_) == 0) {
    e->clear();
    e->setFocus(Qt::OtherFocusReason);
    return;
  }
  科目を取る(行, r.trimmed());
  Txt種別名[(行 + 1) % 既定科目行数]->setFocus(Qt::OtherFocusReason);
}

// Turns the typed text into an account, by the pick list when it is judged a search and by direct
// resolution otherwise. A cancel, an unresolved entry and a refused account all end as an empty
// ID, which blanks the row and its counter box. The focus moves on in either case.
void PresetAccountsScreen::科目欄Enter(int 行, bool 戻る) {
  QLineEdit* e = Txt種別名[行];
  const QString t = e->text().trimmed();
  QString 科目ID;
  if (科目入力判定(t) == 科目入力種別::検索) {
    const QString r = 科目選択(t);
    if (r != キャンセル) 科目ID = r.trimmed();
  } else {
    科目ID = 科目入力解決(t);
  }
  if (!科目ID.isEmpty() && FUN科目選択可否点検(科目ID, kind_) == 0) 科目ID.clear();
  if (科目ID.isEmpty()) {
    e->clear();
    相手欄空白(行);
  } else {
    科目を取る(行, 科目ID);
  }
  // Adding 5 instead of subtracting 1 keeps the remainder from going negative: Shift+Enter in row
  // 0 gives (0 + 5) % 6 = 5, the last row.
  Txt種別名[(行 + (戻る ? 既定科目行数 - 1 : 1)) % 既定科目行数]->setFocus(Qt::OtherFocusReason);
}

// Checks a counter account against the sales account in the same row, whose ID is looked up from
// the name shown. On refusal the box is not touched; clearing it is left to the callers.
bool PresetAccountsScreen::相手を取る(int 行, const QString& 科目ID) {
  const QString 売上科目 = FUN科目ID取得(Txt種別名[行]->text().trimmed()).trimmed();
  // -1 is the answer for a permitted pair; any other value leads to the message.
  if (FNU相手禁止科目調べ(売上科目, 科目ID) == -1) {
    Txt相手科目[行]->setText(FUN科目名取得(科目ID).trimmed());
    return true;
  }
  msgbox::MsgBox(FUN科目名取得(科目ID).trimmed() + QStringLiteral("　の　科目は設定出来ません\r\r") +
                 QStringLiteral("当座資産科目(11で 始まる科目コード)を 設定して下さい"));
  return false;
}

void PresetAccountsScreen::相手科目参照() {
  const int 行 = row_;
  QLineEdit* e = Txt相手科目[行];
  const QString r = 科目選択(QString());
  Com相手科目参照->hide();
  if (r == キャンセル || r.trimmed().isEmpty()) {
    e->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (相手を取る(行, r.trimmed())) {
    Txt相手科目[(行 + 1) % 既定科目行数]->setFocus(Qt::OtherFocusReason);
  } else {
    e->clear();
    e->setFocus(Qt::OtherFocusReason);
  }
}

void PresetAccountsScreen::相手欄Enter(int 行) {
  QLineEdit* e = Txt相手科目[行];
  const QString t = e->text().trimmed();
  QString 科目ID;
  if (科目入力判定(t) == 科目入力種別::検索) {
    const QString r = 科目選択(t);
    if (r != キャンセル) 科目ID = r.trimmed();
  } else {
    科目ID = 科目入力解決(t);
  }
  // Only an accepted account moves the focus on. After a cancel or a refusal the box is emptied
  // and keeps the focus for another try.
  if (!科目ID.isEmpty() && 相手を取る(行, 科目ID)) {
    相手科目欄フォーカス移動(行);
    return;
  }
  e->clear();
}

// Returns true when the key is used up and false when the box should handle it itself.
bool PresetAccountsScreen::科目欄キー(int 行, QKeyEvent* k) {
  const bool 売上 = kind_ == QStringLiteral("売上");
  switch (k->key()) {
    case Qt::Key_F9:
      // The reference method takes its row from row_, as it does when its button is clicked.
      row_ = 行;
      勘定科目参照();
      return true;
    case Qt::Key_Right:
      if (売上 && 相手欄白(行)) Txt相手科目[行]->setFocus(Qt::OtherFocusReason);
      // For 売上 the key is used up even if the counter box is locked; for other kinds it still
      // moves the cursor within the text.
      return 売上;
    case Qt::Key_Up:
      Txt種別名[(行 + 既定科目行数 - 1) % 既定科目行数]->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_Down:
      Txt種別名[(行 + 1) % 既定科目行数]->setFocus(Qt::OtherFocusReason);
      return true;
    case Qt::Key_PageDown:
    case Qt::Key_End:
      Com登録->setFocus(Qt::OtherFocusReason);
      return true;
    default:
      if (Enterキー(k->key())) {
        科目欄Enter(行, k->modifiers() & Qt::ShiftModifier);
        return true;
      }
      return false;
  }
}

// Left and End both lead back to the account box of the same row, so neither moves the cursor
// inside a counter box.
bool PresetAccountsScreen::相手欄キー(int 行, QKeyEvent* k) {
  switch (k->key()) {
    case Qt::Key_F9:
      row_ = 行;
      相手科目参照();
      return true;
    case Qt::Key_Left:
    case Qt::Key_End:
      Txt種別名[行]->setFocus(Qt::OtherFocusReason);
      return true;
    default:
      if (Enterキー(k->key())) {
        相手欄Enter(行);
        return true;
      }
      return false;
  }
}

bool PresetAccountsScreen::eventFilter(QObject* o, QEvent* e) {
  const int 科目行 = 行番号(o, Txt種別名), 相手行 = 行番号(o, Txt相手科目);
  if (科目行 < 0 && 相手行 < 0) return QDialog::eventFilter(o, e);
  // Another window coming forward and back is no entering or leaving.
  const bool 窓切替 = box_events::窓切替(e);
  if (e->type() == QEvent::KeyPress) {
    // A key whose work could not read the book is spent on the message.
    bool 使用 = true;
    障害表示(this, [&] {
      使用 = 科目行 >= 0 ? 科目欄キー(科目行, static_cast<QKeyEvent*>(e)) : 相手欄キー(相手行, static_cast<QKeyEvent*>(e));
    });
    return 使用;
  }
  if (e->type() == QEvent::FocusIn && !窓切替) {
    if (科目行 >= 0) {
      row_ = 科目行;
      入力モード設定(Txt種別名[科目行], 入力モード::日本語);
      if (kind_.isEmpty()) {
        msgbox::MsgBox(QStringLiteral("先に処理の種別を選択してください"));
        // With no kind chosen there is nothing to check an account against, so the focus is sent
        // out of the box.
        Comキャンセル->setFocus(Qt::OtherFocusReason);
        return false;
      }
      Com勘定科目参照->show();
    } else {
      // A counter account needs an account beside it, and a locked one is not open to editing. In
      // both cases the focus goes to the account box, and row_ is not changed on this path.
      if (Txt種別名[相手行]->text().trimmed().isEmpty() || !相手欄白(相手行)) {
        beep::鳴らす();
        Txt種別名[相手行]->setFocus(Qt::OtherFocusReason);
        return false;
      }
      row_ = 相手行;
      Com相手科目参照->show();
    }
  } else if (e->type() == QEvent::FocusOut && !窓切替) {
    if (科目行 >= 0) {
      Com勘定科目参照->hide();
      // Leaving an account box blank also empties and unlocks its counter box, so no counter
      // account remains without its account.
      if (Txt種別名[科目行]->text().trimmed().isEmpty()) 相手欄空白(科目行);
    } else {
      Com相手科目参照->hide();
    }
  }
  return QDialog::eventFilter(o, e);
}
