#pragma once
// Message boxes. The engine asks through this layer; the screens library
// shows a QMessageBox, tests install a responder. Button and icon values and
// the results are the classic message-box codes the callers compare with.
#include <QString>
#include <functional>

namespace msgbox {

enum : int {
  vbOKOnly = 0,
  vbOKCancel = 1,
  vbAbortRetryIgnore = 2,
  vbYesNoCancel = 3,
  vbYesNo = 4,
  vbRetryCancel = 5,
  vbCritical = 16,
  vbQuestion = 32,
  vbExclamation = 48,
  vbInformation = 64,
  vbDefaultButton1 = 0,
  vbDefaultButton2 = 256,
  vbDefaultButton3 = 512,
};

enum : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

struct Request {
  QString 本文;
  int 形式 = vbOKOnly;  // buttons + icon + default button, as given
  QString 題名;
  // What a programmer needs and a shop does not (the database's own text,
  // the statement, a window's internal name): behind the box's detail
  // button, never in 本文.
  QString 詳細 = {};

  int ボタン() const { return 形式 & 0x0F; }
  int アイコン() const { return 形式 & 0x70; }
  int 既定ボタン() const { return (形式 & 0x300) >> 8; }  // 0, 1, 2
};

using Handler = std::function<int(const Request&)>;

// Shows the box and returns the button chosen.
int MsgBox(const QString& 本文, int 形式 = vbOKOnly, const QString& 題名 = {}, const QString& 詳細 = {});

// Installs the handler (the screens library at start, tests); returns the
// previous one. Without a handler every box answers its first button.
Handler 設定(Handler h);

// Runs before every box, whoever answers it: the test support checks there
// that no box is shown while the book's write lock is held. Returns the
// previous one.
using 点検 = std::function<void(const Request&)>;
点検 表示前点検設定(点検 f);
// Runs that check for what another layer is about to show and wait on: a
// file or folder choice, an input box, a modal dialog, the question box.
void 表示前点検(const Request& r);

// A window's property naming, by their object names, the controls its boxes
// leave in view: a box that would stand over them stands below them, or
// above, or beside them, inside the screen.
inline constexpr char 避ける部品[] = "箱が避ける";
// The text as the screen shows it: a bare carriage return breaks the line.
QString 表示用本文(const QString& 本文);

}  // namespace msgbox
