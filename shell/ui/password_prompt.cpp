/*
 * Holds the start of the program at a password prompt until the right password is typed. パスワード入力
 * reads the stored record first and shows nothing when no password is set; a damaged record leads
 * to the setting screen instead. Enter in the box, the OK button, the close box and reject all end
 * in 閉じる要求, the one place that checks the text and can accept it. The outcome travels back through
 * 正解_, which パスワード入力 reads once the dialog has finished.
 */
#include "shell/ui/password_prompt.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <utility>

#include "common/ui/screen_place.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/ui/fonts.h"
#include "common/workstation_file.h"
#include "shell/ui/password_setting.h"
#include "shell/workstation.h"

PasswordPromptScreen::PasswordPromptScreen(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("パスワード入力"));
  setWindowTitle(QStringLiteral("パスワード入力"));
  setFixedSize(screen_place::twips(0, 0, 4800, 2280).size());
  setFont(screen_font::字体(11.25));

  auto* caption = new QLabel(QStringLiteral("パスワード"), this);
  caption->setGeometry(screen_place::twips(300, 420, 1260, 360));

  Txtパスワード = new QLineEdit(this);
  Txtパスワード->setObjectName(QStringLiteral("Txtパスワード"));
  Txtパスワード->setGeometry(screen_place::twips(1620, 360, 2820, 420));
  Txtパスワード->setEchoMode(QLineEdit::Password);
  Txtパスワード->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(screen_place::twips(1620, 900, 2820, 300));

  ComOK = new QPushButton(QStringLiteral("入力完了"), this);
  ComOK->setObjectName(QStringLiteral("ComOK"));
  ComOK->setGeometry(screen_place::twips(900, 1500, 1380, 480));
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(screen_place::twips(2520, 1500, 1380, 480));
  // Enter is the screen's own: in the box it asks to close, on a button it
  // presses that button. No button may take it as a default.
  for (QPushButton* b : {ComOK, Comキャンセル}) b->setAutoDefault(false);

  // OK does not accept the dialog by itself; it only asks for the check, so a wrong password
  // leaves the prompt open.
  connect(ComOK, &QPushButton::clicked, this, [this] { 保護([this] { 閉じる要求(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 保護([this] { Comキャンセル_Click(); }); });
}

template <class F>
void PasswordPromptScreen::保護(F f) {
  保留_.守る(this, f);
}

void PasswordPromptScreen::パスワード入力() {
  Txtパスワード->clear();
  const パスワード情報 info = パスワード読込み();
  if (info.破損) {
    // The workstation is locked again on purpose before the menus open.
    msgbox::MsgBox("パスワードの記録が 壊れています\r\r" + dbps::ファイルパス() + "\r\rパスワードを 設定し直して下さい",
                   msgbox::vbOKOnly + msgbox::vbCritical);
    // The record is read again after the setting screen closes, so what counts is the stored
    // result, not how that screen was left. Once it is readable the start goes on without asking
    // for the new password.
    PasswordSettingScreen setting(parentWidget());
    setting.exec();
    if (パスワード読込み().破損) {
      msgbox::MsgBox(QStringLiteral("終了します"), msgbox::vbOKOnly);
      program_end::endProgram();
    }
    hide();
    return;
  }
  if (!info.設定有り) {
    hide();
    return;
  }
  // The limit comes from the record, and count and result are reset on each call so nothing
  // carries over from an earlier prompt.
  誤入力許可回数_ = info.誤入力許可回数;
  誤入力回数_ = 0;
  正解_ = false;
  Label1->clear();
  Txtパスワード->setFocus();
  保留_.実行(this);
  // Nothing but the right password lets the start go on.
  if (!正解_) program_end::endProgram();
}

void PasswordPromptScreen::showEvent(QShowEvent* e) {
  // A spontaneous show comes from the window system, such as restoring a minimised window, and
  // must not move the prompt back to the centre.
  QDialog::showEvent(e);
  // On the main window, whichever window opened it.
  if (!e->spontaneous()) screen_place::中央配置(this);
}

void PasswordPromptScreen::閉じる要求() {
  const QString 入力 = Txtパスワード->text();
  // An empty box is never compared with the password and, further down, does not count as a wrong
  // try.
  if (!入力.isEmpty() && パスワード照合(入力)) {
    正解_ = true;
    // Calls the base done directly, because close and reject are overridden to come back to this
    // check.
    QDialog::done(QDialog::Accepted);
    return;
  }
  if (入力.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("パスワードを 入力して下さい"), msgbox::vbOKOnly);
    Txtパスワード->setFocus();
    return;
  }
  msgbox::MsgBox(QStringLiteral("パスワードが違います"), msgbox::vbOKOnly);
  Txtパスワード->clear();
  Txtパスワード->setFocus();
  ++誤入力回数_;
  Label1->setText(QString::number(誤入力回数_));
  // The count is raised before the comparison: with a limit of 3, the third wrong entry shows the
  // last message and ends the program.
  if (誤入力回数_ >= 誤入力許可回数_) {
    msgbox::MsgBox(QStringLiteral("これで　%1回 入力間違いを しました。").arg(誤入力許可回数_), msgbox::vbOKOnly);
    program_end::endProgram();
  }
}

void PasswordPromptScreen::Comキャンセル_Click() {
  // Any answer other than No ends the program; No returns to the prompt with the typed text and
  // the count unchanged.
  if (msgbox::MsgBox(QStringLiteral("終了しますか?"), msgbox::vbYesNo + msgbox::vbExclamation) != msgbox::vbNo)
    program_end::endProgram();
}

// The close box, and every other way of closing, ask as Enter does.
void PasswordPromptScreen::closeEvent(QCloseEvent* e) {
  // The event is refused first, so the window stays open unless the check itself finishes the
  // dialog.
  e->ignore();
  保護([this] { 閉じる要求(); });
}

void PasswordPromptScreen::reject() {
  保護([this] { 閉じる要求(); });
}

void PasswordPromptScreen::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Both Enter keys stop here and never reach QDialog, whose own handling could press a
      // default button. With the focus on キャンセル, Enter therefore asks about ending and does not
      // check the password.
      if (focusWidget() == Txtパスワード) 保護([this] { 閉じる要求(); });
      else if (auto* b = qobject_cast<QPushButton*>(focusWidget())) b->click();
      return;
    case Qt::Key_F1:
    case Qt::Key_Escape:
      return;  // no help here, and Esc does not close the prompt
    default:
      QDialog::keyPressEvent(e);
  }
}
