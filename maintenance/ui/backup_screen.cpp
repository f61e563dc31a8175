/*
 * Runs the modal screen that copies the books to a destination or restores them from one, then
 * carries out what the way of leaving it asks for. バックアップor復元 builds the screen, sets its mode and
 * kind, runs exec() and acts on what is left in 終了区分, 処理結果, 即終了_ and 終了要求_. The button handlers
 * and キー run inside 保護, so that an exception does not unwind through Qt's event loop. 処理区分 decides
 * whether Com実行_Click starts a backup or a restore. Disabling a button during a run also turns off
 * its key, because キー looks at the button's state first.
 */
#include "maintenance/ui/backup_screen.h"
#include "common/failure_text.h"
#include "platform/file_read.h"
#include "platform/picture.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <memory>

#include "common/globals.h"
#include "common/shell_hooks.h"
#include "maintenance/restore.h"
#include "maintenance/upgrade.h"
#include "common/startup_loads.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "maintenance/backup.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "platform/ui/focused_button.h"

using namespace msgbox;

namespace {

const QString 改行2 = QStringLiteral("\r\r");
// The value of 終了区分 that means exit mode. It is compared as text, so callers must pass exactly
// this string.
const QString 終了モード = QStringLiteral("Sorvane終了");

// The busy pointer for as long as it lives (or until 戻す).
class 待ち表示 {
 public:
  待ち表示() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~待ち表示() { 戻す(); }
  // Qt keeps override cursors on a stack, so each set needs exactly one restore. on_ lets 戻す be
  // called early, before a message box, without the destructor popping a second cursor.
  void 戻す() {
    if (on_) QApplication::restoreOverrideCursor();
    on_ = false;
  }

 private:
  bool on_ = true;
};

QLabel* 名付き(QLabel* l, const char* name) {
  l->setObjectName(QString::fromUtf8(name));
  return l;
}

QLabel* 鍵表示(const QString& text, const char* name, QWidget* parent) {
  auto* l = 名付き(new QLabel(text, parent), name);
  l->setStyleSheet("color: #0000c0; font-weight: bold;");
  return l;
}

QPushButton* ボタン(const QString& caption, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(QString::fromUtf8(name));
  return b;
}

QLabel* 画像枠(const char* name, QWidget* parent) {
  auto* l = 名付き(new QLabel(parent), name);
  // 画像設定 scales to the label's size. Fixing it here gives 64 by 64 even in the constructor, before
  // the layout has run.
  l->setFixedSize(64, 64);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

BackupScreen::BackupScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_バックアップ"));
  setWindowTitle(QStringLiteral("帳簿データの バックアップ と 復元"));
  setModal(true);

  Frame_A = new QFrame(this);
  Frame_A->setObjectName("Frame_A");
  Frame_A->setFrameShape(QFrame::StyledPanel);
  auto* outer = new QGridLayout(this);
  // The frame sits in the middle cell of a 3 by 3 grid whose outer rows and columns take the
  // stretch, so it stays centred when the window grows.
  outer->addWidget(Frame_A, 1, 1);
  outer->setRowStretch(0, 1);
  outer->setRowStretch(2, 1);
  outer->setColumnStretch(0, 1);
  outer->setColumnStretch(2, 1);

  auto* body = new QVBoxLayout(Frame_A);

  // what to do
  Frame1 = new QGroupBox(QStringLiteral("作業内容"), Frame_A);
  Frame1->setObjectName("Frame1");
  Option_B = new QRadioButton(QStringLiteral("帳簿ﾃﾞｰﾀｰの ﾊﾞｯｸｱｯﾌﾟ"), Frame1);
  Option_B->setObjectName("Option_B");
  Option_B->setToolTip(QStringLiteral("チェックで データを バックアップする 状態にします"));
  Lbl_B = 鍵表示("B", "Lbl_B", Frame1);
  Option_R = new QRadioButton(QStringLiteral("ﾊﾞｯｸｱｯﾌﾟﾃﾞｰﾀｰからの 複元"), Frame1);
  Option_R->setObjectName("Option_R");
  Option_R->setToolTip(QStringLiteral("チェックで データの復元をする 状態にします"));
  Lbl_R = 鍵表示("R", "Lbl_R", Frame1);
  auto* options = new QHBoxLayout(Frame1);
  options->addWidget(Lbl_B);
  options->addWidget(Option_B);
  options->addSpacing(24);
  options->addWidget(Lbl_R);
  options->addWidget(Option_R);
  options->addStretch(1);
  body->addWidget(Frame1);

  // from the books to the destination
  Frm主枠 = new QGroupBox(Frame_A);
  Frm主枠->setObjectName(QStringLiteral("Frm主枠"));
  auto* main = new QHBoxLayout(Frm主枠);
  auto* book = new QVBoxLayout;
  Image0 = 画像枠("Image0", Frm主枠);
  Label1 = 名付き(new QLabel(QStringLiteral("帳 簿"), Frm主枠), "Label1");
  Label1->setAlignment(Qt::AlignCenter);
  Lbl帳簿の場所 = 名付き(new QLabel(QStringLiteral("帳簿の場所"), Frm主枠), "Lbl帳簿の場所");
  Lbl帳簿の場所->setAlignment(Qt::AlignCenter);
  Lbl帳簿の場所->setCursor(Qt::PointingHandCursor);
  book->addWidget(Image0, 0, Qt::AlignHCenter);
  book->addWidget(Label1);
  book->addWidget(Lbl帳簿の場所);
  book->addStretch(1);
  main->addLayout(book);
  Image2 = 画像枠("Image2", Frm主枠);
  main->addWidget(Image2);

  Frame2 = new QGroupBox(QStringLiteral("コピー先"), Frm主枠);
  Frame2->setObjectName("Frame2");
  auto* dest = new QGridLayout(Frame2);
  Comboバックアップ先 = new QComboBox(Frame2);
  Comboバックアップ先->setObjectName(QStringLiteral("Comboバックアップ先"));
  // A typed path counts as much as a listed one, so the handlers read currentText() and not the
  // index. NoInsert keeps Enter from adding typed text to the list.
  Comboバックアップ先->setEditable(true);
  Comboバックアップ先->setInsertPolicy(QComboBox::NoInsert);
  Comboバックアップ先->setMinimumWidth(360);
  keyboard::入力どおり指定(Comboバックアップ先);
  Image1 = 画像枠("Image1", Frame2);
  Com追加保存 = ボタン(QStringLiteral("追加保存"), "Com追加保存", Frame2);
  Com削除 = ボタン(QStringLiteral("削   除"), "Com削除", Frame2);
  Com変更 = ボタン(QStringLiteral("変 更"), "Com変更", Frame2);
  Com_PASS既定値保持 = ボタン(QStringLiteral("既定値に設定"), "Com_PASS既定値保持", Frame2);
  auto* listButtons = new QHBoxLayout;
  for (QPushButton* b : {Com追加保存, Com削除, Com変更, Com_PASS既定値保持}) {
    // A press must not take the focus from the box, or the buttons would
    // hide under the pointer before they act.
    b->setFocusPolicy(Qt::NoFocus);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in the box would
    // then press one of them.
    b->setAutoDefault(false);
    listButtons->addWidget(b);
  }
  listButtons->addStretch(1);
  dest->addWidget(Comboバックアップ先, 0, 0);
  dest->addWidget(Image1, 0, 1, 2, 1);
  dest->addLayout(listButtons, 1, 0);
  dest->setColumnStretch(0, 1);
  main->addWidget(Frame2, 1);
  body->addWidget(Frm主枠, 1);

  Lbl実行中 = 名付き(new QLabel(QStringLiteral("バックアップ実行中"), Frame_A), "Lbl実行中");
  Lbl実行中->setAlignment(Qt::AlignCenter);
  Lbl実行中->setStyleSheet("color: #c00000; font-weight: bold;");
  Lbl実行中->hide();
  body->addWidget(Lbl実行中);

  // the execute, back and exit buttons with their keys
  Com実行 = ボタン(QStringLiteral("バックアップ後 終了"), "Com実行", Frame_A);
  Lbl_A = 鍵表示("A", "Lbl_A", Frame_A);
  Com戻る = ボタン(QStringLiteral("キャンセル"), "Com戻る", Frame_A);
  Com戻る->setToolTip(QStringLiteral("キャンセルして １つ前の画面に戻ります"));
  Lbl_ESC = 鍵表示("ESC", "Lbl_ESC", Frame_A);
  Com終了 = ボタン(QStringLiteral("Sorvane終了"), "Com終了", Frame_A);
  Com終了->setToolTip(QStringLiteral("バックアップせず 即 終了します"));
  Lbl_END = 鍵表示("END", "Lbl_END", Frame_A);
  for (QPushButton* b : {Com実行, Com戻る, Com終了}) {
    b->setAutoDefault(false);
    b->setMinimumHeight(36);
  }
  auto* actions = new QHBoxLayout;
  actions->addWidget(Lbl_A);
  actions->addWidget(Com実行, 2);
  actions->addSpacing(16);
  actions->addWidget(Lbl_ESC);
  actions->addWidget(Com戻る, 1);
  actions->addSpacing(16);
  actions->addWidget(Lbl_END);
  actions->addWidget(Com終了, 1);
  body->addLayout(actions);

  resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(7500));

  // clicked comes from the user and not from setChecked, so code that checks an option must call
  // the mode method itself.
  connect(Option_B, &QRadioButton::clicked, this, [this] { 保護([this] { バックアップモード(); }); });
  connect(Option_R, &QRadioButton::clicked, this, [this] { 保護([this] { 復元モード(); }); });
  connect(Com実行, &QPushButton::clicked, this, [this] { 保護([this] { Com実行_Click(); }); });
  connect(Com戻る, &QPushButton::clicked, this, [this] { 保護([this] { Com戻る_Click(); }); });
  connect(Com終了, &QPushButton::clicked, this, [this] { 保護([this] { Com終了_Click(); }); });
  // These four act on pressed, not clicked: the action is done before any change of focus can hide
  // the button, which would lose the click.
  connect(Com追加保存, &QPushButton::pressed, this, [this] { 保護([this] { Com追加保存_Press(); }); });
  connect(Com削除, &QPushButton::pressed, this, [this] { 保護([this] { Com削除_Press(); }); });
  connect(Com変更, &QPushButton::pressed, this, [this] { 保護([this] { Com変更_Press(); }); });
  connect(Com_PASS既定値保持, &QPushButton::pressed, this,
          [this] { 保護([this] { Com_PASS既定値保持_Press(); }); });
  // activated reports a choice made by the user; setEditText does not raise it. Code that changes
  // the text itself must therefore load the drive picture too.
  connect(Comboバックアップ先, &QComboBox::activated, this, [this](int index) {
    Image1->clear();
    画像設定(Image1, backup::Funドライブイメージ(Comboバックアップ先->itemText(index)));
    repaint();
    Com実行->setFocus();
  });

  // Load
  処理結果.clear();
  // Each loading step has its own 保護, so a fault in the window's placement does not keep the
  // destination list from being loaded.
  保護([this] { フォーム位置復元(this, 12000, 7500); });
  保護([this] { Commboboxバックアップ先保存へバックアップ先リストセット(); });
  if (paths::ネットワーク領域(データ領域パス)) {
    // no restore over a network data folder
    Option_R->setEnabled(false);
    Lbl_R->setEnabled(false);
  }
  画像設定(Image0, QStringLiteral("帳簿.WMF"));
  Lbl帳簿の場所->setToolTip(データ領域パス);
  // The screen sees every key stroke first.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  // The filter loop above is recursive and so reaches the combo box's inner line edit, but a
  // widget created later is not watched. Backup mode is the starting state that 区分設定 builds on.
  Option_B->setChecked(true);
  バックアップモード();
}

// Runs one step and catches whatever it throws. A request to end the program is stored and the
// dialog closed; バックアップor復元 rethrows it once exec() has returned. Any other exception is reported
// and the screen stays open. The 終了 handler must stand before the general one, or an end would be
// reported as a fault. Being a template defined here, it can be used in this file only.
template <class F>
void BackupScreen::保護(F&& f) {
  try {
    f();
  } catch (const program_end::終了&) {
    // Ending the program from inside the event loop: leave the loop first.
    終了要求_ = std::current_exception();
    done(QDialog::Rejected);
  } catch (...) {
    障害通知(画面障害文(std::current_exception(), this));
  }
}

// Expects the state the constructor left, backup mode, which is why the "バックアップ" and "選択" branches
// do not call バックアップモード. An unknown 区分 changes nothing.
void BackupScreen::区分設定(const QString& 区分) {
  const bool 網 = paths::ネットワーク領域(データ領域パス);
  if (区分 == "バックアップ") {
    Option_B->setChecked(true);
    Option_R->setEnabled(false);
    Lbl_R->hide();
  } else if (区分 == "復元") {
    if (網) {
      Option_R->setEnabled(false);
      Option_R->setChecked(false);
    } else {
      Option_R->setEnabled(true);
      // Both options have the same parent, so checking this one unchecks Option_B. 復元モード is called
      // directly because setChecked raises no clicked.
      Option_R->setChecked(true);
      復元モード();
    }
    Option_B->setEnabled(false);
    Lbl_B->hide();
  } else if (区分 == "選択") {
    Option_B->setChecked(true);
    Lbl_B->show();
    if (網) {
      Option_R->setEnabled(false);
      Option_R->setChecked(false);
    } else {
      Option_R->setEnabled(true);
      Lbl_R->show();
    }
  }
}

// Com実行's caption and tip are also written by the mode methods, and the last writer wins. Called
// after 区分設定, this shows the exit wording at opening; a later switch of mode replaces it.
void BackupScreen::終了区分設定(const QString& 区分) {
  終了区分 = 区分;
  if (区分 != 終了モード) {
    // This turns off the End key as well, since キー passes End on when the button is disabled.
    Com終了->setEnabled(false);
    Lbl_END->hide();
    Lbl_ESC->show();
  } else {
    Com戻る->setText(QStringLiteral("戻  る"));
    Com終了->setEnabled(true);
    Lbl_END->show();
    Com実行->setText(QStringLiteral("バックアップ後 終了"));
    Com実行->setToolTip(QStringLiteral("バックアップをしてから Sorvaneを 終了します。"));
  }
}

void BackupScreen::バックアップモード() {
  一覧ボタン隠す();
  画像設定(Image2, QStringLiteral("右向き矢印.ICO"));
  // Com実行_Click goes by 処理区分, while FUNファイル設定 asks Option_B. The two must change together, so
  // whoever calls this also checks the option.
  処理区分 = QStringLiteral("バックアップ");
  Frm主枠->setTitle(QStringLiteral("データのバックアップ"));
  Com実行->setText(QStringLiteral("バックアップ 開始"));
  Frame2->setTitle(QStringLiteral("バックアップ先"));
  Com実行->setToolTip(QStringLiteral("バックアップ先枠に 表示されているドライブに バックアップします"));
  // The constructor and 区分設定 get here before the screen is shown; the focus is moved only once the
  // button is visible.
  if (Com実行->isVisible()) Com実行->setFocus();
}

void BackupScreen::復元モード() {
  一覧ボタン隠す();
  画像設定(Image2, QStringLiteral("左向き矢印.ICO"));
  処理区分 = QStringLiteral("復元");
  Frm主枠->setTitle(QStringLiteral("データの復元"));
  Com実行->setText(QStringLiteral("復元　開始"));
  Frame2->setTitle(QStringLiteral("復元もと"));
  Com実行->setToolTip(QStringLiteral("復元元枠に 表示されているドライブから データの 復元します"));
  // A restore most often brings back the last backup: the box offers it
  // while it still shows what the list put there.
  const QString 前回 = backup::前回バックアップ先();
  // Three conditions protect the user's entry: a last destination is known, the box still shows
  // the list's text, and the check of the folder returns 0. With "D:" from the list and "E:" as
  // the last backup, the box changes to "E:". If the user has typed "F:", it differs from 一覧の表示_
  // and stays.
  if (!前回.isEmpty() && Comboバックアップ先->currentText() == 一覧の表示_ &&
      backup::funデーターの有無点検(backup::FUNディレクトリー取得(前回)) == 0) {
    Comboバックアップ先->setEditText(前回);
    画像設定(Image1, backup::Funドライブイメージ(前回));
  }
  if (Com実行->isVisible()) Com実行->setFocus();
}

void BackupScreen::画像設定(QLabel* image, const QString& ファイル名) {
  // Clearing first means that an empty name or a failed load leaves an empty label, not the
  // previous picture.
  image->clear();
  if (ファイル名.isEmpty()) return;
  QPixmap pm;
  try {
    pm = QPixmap::fromImage(picture::読込み(paths::プログラムフォルダ() + ファイル名));
  } catch (const file_read::読めない& e) {
    // said, and the screen goes on without its picture
    失敗説明::通知(e.文面(), e.内容());
  }
  if (pm.isNull()) return;  // a picture that cannot be loaded stays empty
  // The proportions are kept: a picture of 128 by 64 becomes 64 by 32 and is centred in the label.
  image->setPixmap(pm.scaled(image->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void BackupScreen::Commboboxバックアップ先保存へバックアップ先リストセット() {
  Comboバックアップ先->clear();
  const backup::一覧表示 r = backup::バックアップ先リスト作成();
  Comboバックアップ先->addItems(r.項目);
  // addItems on an empty box makes the first entry current and shows it, so the text to offer has
  // to be set afterwards.
  Comboバックアップ先->setEditText(r.表示);
  // Kept so that 復元モード can tell whether the box still holds the list's text; it must be updated
  // whenever the list sets that text.
  一覧の表示_ = r.表示;
  画像設定(Image1, backup::Funドライブイメージ(r.表示));
}

void BackupScreen::一覧ボタン表示() {
  Com追加保存->show();
  Com削除->show();
  // Adding and deleting exclude each other: "無し" enables Com追加保存 and disables Com削除, any other
  // answer does the reverse. The answer holds for the text at the time of the call.
  const bool 未登録 = backup::FUN既存バックアップ先パスの有無確認(Comboバックアップ先->currentText()) == "無し";
  Com追加保存->setEnabled(未登録);
  Com削除->setEnabled(!未登録);
  Com_PASS既定値保持->show();
}

void BackupScreen::一覧ボタン隠す() {
  Com追加保存->hide();
  Com削除->hide();
  Com_PASS既定値保持->hide();
}

// In an editable combo box the focus is normally in the inner line edit, so both widgets are
// compared. キー uses this to leave B, R and A to the user as text.
bool BackupScreen::箱に入力中() const {
  const QWidget* f = QApplication::focusWidget();
  return f && (f == Comboバックアップ先 || f == Comboバックアップ先->lineEdit());
}

bool BackupScreen::eventFilter(QObject* watched, QEvent* event) {
  const bool 箱 = watched == Comboバックアップ先 || watched == Comboバックアップ先->lineEdit();
  switch (event->type()) {
    case QEvent::KeyPress: {
      // Keys inside the opened list are left to the list, so Escape there does not leave the
      // screen.
      if (box_events::開いた一覧の中(watched)) break;
      bool used = false;
      保護([&] { used = キー(static_cast<QKeyEvent*>(event)); });
      if (used) return true;
      break;
    }
    case QEvent::FocusIn:
      if (箱) 保護([this] { 一覧ボタン表示(); });
      break;
    case QEvent::FocusOut:
      // Opening the drop-down also takes the focus from the box, but the user is still working in
      // it, so the list buttons stay.
      if (箱 && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) 一覧ボタン隠す();
      break;
    case QEvent::MouseButtonPress:
      if (watched == Lbl帳簿の場所) {
        MsgBox("現在の帳簿の有る場所 = [ " + データ領域パス + " ]");
        return true;
      }
      break;
    default: break;
  }
  return QDialog::eventFilter(watched, event);
}

// Reached when the dialog has the focus or a child ignored the key. キー may have been asked about
// the same key before; that does no harm, because it returns false only when it has done nothing.
void BackupScreen::keyPressEvent(QKeyEvent* event) {
  bool used = false;
  保護([&] { used = キー(event); });
  if (used) return;
  // The button with the focus takes Enter as its click; the dialog itself
  // would swallow it, having no default button.
  if (focused_button::Enterで押す(this, event)) return;
  QDialog::keyPressEvent(event);
}

// True means the key is used up and goes no further. Letters match in either case, since key()
// does not distinguish b from B.
bool BackupScreen::キー(const QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      if (Com戻る->isEnabled()) Com戻る_Click();
      // Also true while Com戻る is disabled; otherwise Escape would reach QDialog, whose default is
      // to reject the screen in the middle of a run.
      return true;
    case Qt::Key_End:
      if (!Com終了->isEnabled()) return false;
      // The repeats of an End still held from the menu screen, which opened
      // this screen with it, are no press on this screen.
      if (event->isAutoRepeat()) return true;
      if (MsgBox(QStringLiteral("Sorvaneを終了しますか"), vbYesNo) == vbYes) {
        // at once: no placement saved, Caps Lock left as it is
        即終了_ = true;
        done(QDialog::Rejected);
      }
      return true;
    case Qt::Key_B:
      if (箱に入力中()) return false;
      if (Option_B->isEnabled()) {
        Option_B->setChecked(true);
        バックアップモード();
      }
      return true;
    case Qt::Key_R:
      if (箱に入力中()) return false;
      if (Option_R->isEnabled()) {
        Option_R->setChecked(true);
        復元モード();
      }
      return true;
    case Qt::Key_A:
      if (箱に入力中()) return false;
      if (Com実行->isEnabled()) Com実行_Click();
      return true;
    default: return false;
  }
}

void BackupScreen::reject() { done(QDialog::Rejected); }

void BackupScreen::done(int r) {
  // Saved while the window is still up, because QDialog::done hides it and ends exec().
  フォーム位置保存(this);
  QDialog::done(r);
}

void BackupScreen::Com戻る_Click() {
  // Overwriting the kind is what makes バックアップor復元 return to its caller in exit mode. Com終了_Click
  // leaves it alone, so there the program goes on to its end.
  終了区分 = QStringLiteral("キャンセル");
  done(QDialog::Rejected);
}

void BackupScreen::Com終了_Click() { done(QDialog::Rejected); }

void BackupScreen::Com実行_Click() {
  一覧ボタン隠す();
  待ち表示 待ち;
  repaint();
  const QString 先 = Comboバックアップ先->currentText();
  if (先.isEmpty()) {
    MsgBox("バックアップ先の ドライブが 指定されてません", vbCritical);
    return;
  }
  if (処理区分 == "バックアップ") {
    const int16_t 結果 = backup::バックアップ先の点検(先);
    // The pointer is given back before any further message; バックアップ実行 sets its own.
    待ち.戻す();
    repaint();
    if (結果 == 1) return;
    if (バックアップ実行(先) != 0) return;  // the screen stays for another try
    // Possible only because バックアップ実行 has enabled the button again. Outside exit mode the screen
    // stays open with the focus on going back; in exit mode it closes.
    Com戻る->setFocus();
    if (終了区分 == 終了モード) done(QDialog::Accepted);
    beep::鳴らす();
    return;
  }
  if (処理区分 == "復元") {
    const int16_t 結果 = restore::FUN復元_もと点検(先);
    待ち.戻す();
    repaint();
    if (結果 == 1) return;
    if (復元実行(先) != 0) return;  // the previous data is back; the screen stays
    // Runs only after a restore that returned 0, and before the screen closes and the caller
    // starts up on the restored data.
    データバージョンアップ();
    done(QDialog::Accepted);
    beep::鳴らす();
    return;
  }
  待ち.戻す();
  beep::鳴らす();
}

int BackupScreen::復元実行(const QString& 先) {
  Lbl実行中->setText(QStringLiteral("復元 実行中"));
  Lbl実行中->show();
  int16_t r = 1;
  {
    待ち表示 待ち;
    for (QPushButton* b : {Com実行, Com戻る}) b->setEnabled(false);
    for (QLabel* l : {Lbl_A, Lbl_ESC}) l->hide();
    // repaint draws at once, whereas update would wait for the event loop, which is not running
    // while this method works.
    repaint();
    r = restore::復元実行(先, [this] {
      Lbl実行中->hide();
      repaint();
    });
    // バックアップor復元 reads this mark to decide on a fresh start, so it is set on success only.
    if (r == 0) 処理結果 = QStringLiteral("完了");
    Lbl実行中->hide();
  }
  Com実行->setEnabled(true);
  Com戻る->setEnabled(true);
  Lbl_A->show();
  Lbl_ESC->show();
  return r;
}

int BackupScreen::バックアップ実行(const QString& 先) {
  const bool 終了可 = Com終了->isEnabled();
  // isHidden tells whether the label itself was hidden, whatever the state of its parents, so the
  // value can be handed back to setVisible.
  const bool 終了鍵 = !Lbl_END->isHidden();
  Lbl実行中->setText(QStringLiteral("バックアップ実行中"));
  Lbl実行中->show();
  int16_t r = 1;
  {
    待ち表示 待ち;
    for (QPushButton* b : {Com実行, Com戻る, Com終了}) b->setEnabled(false);
    for (QLabel* l : {Lbl_A, Lbl_ESC, Lbl_END}) l->hide();
    repaint();
    // the run over, its label goes before the message that says so
    r = backup::バックアップ実行(先, [this] {
      Lbl実行中->hide();
      repaint();
    });
    repaint();
    // Covers a run that returned without calling the callback; hiding twice does no harm.
    Lbl実行中->hide();
  }
  Com実行->setEnabled(true);
  Com戻る->setEnabled(true);
  Lbl_A->show();
  Lbl_ESC->show();
  // After a success Com終了 and its label stay off. In exit mode Com実行_Click then closes the screen,
  // and outside it they were off already.
  if (r != 0) {
    // after a failure the screen offers what it offered before
    Com終了->setEnabled(終了可);
    Lbl_END->setVisible(終了鍵);
  }
  return r;
}

// Returns the chosen path, or the word "キャンセル" when the dialog gives none; Com変更_Press compares
// with that word. A folder that cannot be derived from the path is replaced by the nearest
// existing one.
QString BackupScreen::FUNファイル設定(const QString& パス) {
  QString フォルダ = backup::FUNディレクトリー取得(パス);
  if (フォルダ.isEmpty()) フォルダ = paths::最寄りの既存フォルダ(パス);
  const QString フィルタ = QStringLiteral("DATA ファイル (*.mdb *.MDB);;すべてのファイル (*)");
  std::optional<QString> r;
  // A backup may name a file that does not exist yet, so it gets the save dialog with the books'
  // file name filled in. A restore has to pick an existing file.
  if (Option_B->isChecked())
    r = dialogs::保存ファイル選択(QString(), paths::末尾区切り付き(フォルダ) + 帳簿ファイル名, フィルタ);
  else
    r = dialogs::ファイル選択(QString(), フォルダ, フィルタ);
  return r ? *r : QStringLiteral("キャンセル");
}

void BackupScreen::Com追加保存_Press() {
  const QString p = Comboバックアップ先->currentText().trimmed();
  // Returning here skips the change of focus at the end, so the user can go on correcting the
  // text.
  if (backup::FUNバックアップ先ファイル名の誤りの点検(p, "バックアップ") == 1) return;
  if (MsgBox("バックアップ先 [ " + p + " ]　を　" + 改行2 + "プルダウンボックスに 記憶セットします" + 改行2 +
                 "次回からは プルダウンボックスから 選択出来るようになります",
             vbYesNo) == vbYes)
    backup::バックアップ先の保存(p, QString());
  Com実行->setFocus();
}

void BackupScreen::Com_PASS既定値保持_Press() {
  const QString p = Comboバックアップ先->currentText().trimmed();
  if (backup::FUNバックアップ先ファイル名の誤りの点検(p, "バックアップ") == 1) return;
  if (MsgBox("バックアップ先 [ " + p + " ] を 既定値に 設定します" + 改行2 + "次回以降は このバックアップ先が 優先表示されます",
             vbYesNo + vbInformation) == vbYes)
    backup::バックアップ先の保存(p, QStringLiteral("既定値"));
  Com実行->setFocus();
}

void BackupScreen::Com削除_Press() {
  if (backup::バックアップ先削除(Comboバックアップ先->currentText())) {
    // The list is read again only after a deletion; that also resets the text in the box and
    // 一覧の表示_.
    repaint();
    Commboboxバックアップ先保存へバックアップ先リストセット();
  }
  Com実行->setFocus();
}

void BackupScreen::Com変更_Press() {
  const QString r = FUNファイル設定(Comboバックアップ先->currentText().trimmed());
  if (r == "キャンセル") {
    // nothing changes
  } else if (r.contains(QStringLiteral("財務"))) {
    const QString フォルダ = backup::FUNディレクトリー取得(r);
    // Joins the list on the screen only; it is stored when the user presses Com追加保存 or
    // Com_PASS既定値保持.
    Comboバックアップ先->addItem(r);
    Comboバックアップ先->setEditText(r);
    Image1->clear();
    画像設定(Image1, backup::Funドライブイメージ(フォルダ.isEmpty() ? r : フォルダ));
    一覧ボタン表示();
  } else {
    MsgBox(QStringLiteral("未対応のファイルです"));
  }
  Com実行->setFocus();
}

void バックアップor復元(QString& 区分, QString& 終了区分, QWidget* 親, bool 起動中) {
  auto 画面 = std::make_unique<BackupScreen>(親);
  画面->区分設定(区分);
  画面->終了区分設定(終了区分);
  画面->exec();
  // The results are copied out before reset() destroys the screen, so that the window is gone when
  // the program ends or starts up again.
  終了区分 = 画面->終了区分;
  const std::exception_ptr 要求 = 画面->終了要求();
  const bool 即 = 画面->即終了();
  const bool 復元済み = 画面->処理結果 == "完了";
  画面.reset();
  if (要求) std::rethrow_exception(要求);
  if (即) program_end::endProgram();
  if (復元済み && !起動中) {
    // A fresh start on the restored data. On the start-up road start-up
    // reruns itself and shows the screens.
    shell_hooks::起動時処理(QStringLiteral("初回"));
    shell_hooks::復元後画面();
  }
  // After Com戻る the kind is "キャンセル" and the function returns here. After Com終了, the close box or a
  // finished backup it is still "Sorvane終了", and the exit road below follows.
  if (終了区分 != 終了モード) return;

  // The exit road: placement, Caps Lock as found at start, and the end.
  if (backup::主画面位置保存) backup::主画面位置保存();
  if (起動時CapsLock状態 != "OFF") CapsLock入れる();
  else CapsLock切る();
  program_end::endProgram();
}
