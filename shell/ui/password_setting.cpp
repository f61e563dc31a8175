/*
 * Builds the dialog that sets the password and the allowed wrong entries, and checks both before
 * writing them. The constructor loads the stored settings and puts the mask in the box when a
 * password exists; the save handler compares the box with that mask to choose between writing the
 * count alone and writing both. A refused entry returns with the dialog still open, and accept()
 * comes only after a write. The save button's handler and exec() share 保留_, which carries an error
 * out of the modal loop.
 */
#include "shell/ui/password_setting.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <cmath>
#include <utility>

#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "platform/msgbox.h"
#include "platform/ui/fonts.h"
#include "shell/workstation.h"

namespace {

// The allowed count as typed: a number (full-width digits too, as typed
// with the input method on) that rounds to 1 .. 32767. Anything else is
// refused rather than stored as a count the prompt would not honour.
bool 回数読取り(const QString& 文字列, int16_t& 回数) {
  // NFKC turns full-width digits into ASCII ones and the C locale reads them whatever the system's
  // language is, so "１０" gives 10. On a refusal 回数 keeps the value it had.
  const QString t = 文字列.normalized(QString::NormalizationForm_KC).trimmed();
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  if (!ok || !std::isfinite(v) || v <= 0) return false;
  // Rounded before the range test, so the cast below cannot overflow: 0.5 becomes 0 and is
  // refused, 2.5 becomes 2, 32767.5 becomes 32768 and is refused.
  const double n = std::nearbyint(v);  // halves to even
  if (n < 1 || n > 32767) return false;
  回数 = static_cast<int16_t>(n);
  return true;
}

}  // namespace

const QString PasswordSettingScreen::伏せ字 = QStringLiteral("********");

PasswordSettingScreen::PasswordSettingScreen(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("パスワード設定"));
  setWindowTitle(QStringLiteral("パスワード設定"));
  setFixedSize(screen_place::twips(0, 0, 5640, 2880).size());
  setFont(screen_font::字体(11.25));

  auto* 見出し1 = new QLabel(QStringLiteral("パスワード"), this);
  見出し1->setGeometry(screen_place::twips(300, 420, 2100, 360));
  Txtパスワード = new QLineEdit(this);
  Txtパスワード->setObjectName(QStringLiteral("Txtパスワード"));
  Txtパスワード->setGeometry(screen_place::twips(2460, 360, 2820, 420));
  Txtパスワード->setEchoMode(QLineEdit::Password);
  Txtパスワード->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
  Txtパスワード->setMaxLength(20);

  auto* 見出し2 = new QLabel(QStringLiteral("誤入力の許可回数"), this);
  見出し2->setGeometry(screen_place::twips(300, 1020, 2100, 360));
  Txt誤入力許可 = new QLineEdit(this);
  Txt誤入力許可->setObjectName(QStringLiteral("Txt誤入力許可"));
  Txt誤入力許可->setGeometry(screen_place::twips(2460, 960, 900, 420));
  入力モード設定(Txt誤入力許可, 入力モード::オフ);

  Com保存 = new QPushButton(QStringLiteral("保存"), this);
  Com保存->setObjectName(QStringLiteral("Com保存"));
  Com保存->setGeometry(screen_place::twips(1200, 1980, 1380, 480));
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(screen_place::twips(3060, 1980, 1380, 480));
  // Buttons in a QDialog are auto-default unless told otherwise; turned off here because
  // keyPressEvent decides what Enter does.
  for (QPushButton* b : {Com保存, Comキャンセル}) b->setAutoDefault(false);

  connect(Com保存, &QPushButton::clicked, this, [this] { 保護([this] { Com保存_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  const パスワード情報 info = パスワード読込み();
  設定有り_ = info.設定有り;
  Txtパスワード->setText(設定有り_ ? 伏せ字 : QString());
  Txt誤入力許可->setText(QString::number(info.誤入力許可回数));
  // Typing at once replaces the mask rather than adding to it.
  Txtパスワード->setFocus();
  Txtパスワード->selectAll();
}

template <class F>
void PasswordSettingScreen::保護(F f) {
  保留_.守る(this, f);
}

void PasswordSettingScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // On the main window, whichever window opened it.
  if (!e->spontaneous()) screen_place::中央配置(this);
}

int PasswordSettingScreen::exec() {
  return 保留_.実行(this);
}

// Checks the password, then the count, then asks, and only then writes, so a refusal or a No
// leaves the stored settings as they were.
void PasswordSettingScreen::Com保存_Click() {
  const QString 入力 = Txtパスワード->text();
  // The mask left as it was: the stored password stays, only the count changes.
  const bool 据置き = 設定有り_ && 入力 == 伏せ字;
  if (!据置き) {
    int 位置 = 0;
    const int r = FUN文字列点検(入力, 位置);
    // A new password that is not blank turns readable here, before the messages, and stays so
    // through a refusal; answering No below masks it again.
    if (!入力.trimmed().isEmpty()) Txtパスワード->setEchoMode(QLineEdit::Normal);
    if (r == 1) {
      msgbox::MsgBox(QStringLiteral("パスワードは 全て英数字で入力して下さい。"), msgbox::vbOKOnly);
      Txtパスワード->setFocus();
      // 位置 counts from 1 but the selection from 0: a 位置 of 3 selects the character at index 2.
      Txtパスワード->setSelection(位置 - 1, 1);
      return;
    }
  }
  int16_t 回数 = 0;
  if (!回数読取り(Txt誤入力許可->text(), 回数)) {
    msgbox::MsgBox(QStringLiteral("誤入力許可回数は １以上の数字で入力して下さい。"), msgbox::vbOKOnly);
    Txt誤入力許可->setFocus();
    Txt誤入力許可->selectAll();
    return;
  }
  if (msgbox::MsgBox(QStringLiteral("パスワード保存します。\nよろしいですか?"), msgbox::vbYesNo + msgbox::vbExclamation) ==
      msgbox::vbNo) {
    Txtパスワード->setEchoMode(QLineEdit::Password);
    Txtパスワード->setFocus();
    return;
  }
  if (据置き) 誤入力許可回数書き込み(回数);
  else パスワード書き込み(入力.trimmed(), 回数);
  msgbox::MsgBox(QStringLiteral("パスワードの保存完了"), msgbox::vbOKOnly);
  // An error thrown by the write skips both the message and this, so a failed save is not
  // announced as done.
  accept();
}

// Enter walks from the password to the count and then presses save; on a button it presses that
// button. It is not passed on to QDialog, while other keys are, so Esc still cancels.
void PasswordSettingScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    QWidget* fw = focusWidget();
    if (fw == Txtパスワード) Txt誤入力許可->setFocus();
    else if (fw == Txt誤入力許可) Com保存->click();
    else if (auto* b = qobject_cast<QPushButton*>(fw)) b->click();
    return;
  }
  QDialog::keyPressEvent(e);
}
