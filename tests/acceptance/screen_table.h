#pragma once
// The table of every screen the program opens, with its road from the menu
// screen: the rows the tables of ways out and of fit walk.
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace acceptance {

class 店;

// One way out of a screen.
struct 出口 {
  // "Esc", "箱" (the title bar's box), "釦:<button>", "鍵:<key>" (End, F12)
  QString 道;
  // The screen closes; else it stays open, the way ignored.
  bool 閉じる;
  // What the caller reads back after this way; null where it reads nothing.
  QString 返却 = {};
  // The screen's rules drop what was typed on this way without a question.
  bool 入力破棄 = false;
  // The question asked on the way after something was typed (answered
  // affirmatively), or none.
  QString 入力時の問い = {};
  // The question asked on the way out of an untouched screen, or none.
  QString 問い = {};
  // A modal screen this way opens before the screen's own outcome shows,
  // left by Esc as a person goes back from it; or none.
  QString 経由 = {};
};

struct 画面 {
  QString 名前;
  // From the menu screen: "項目:<menu item>", "釦:<button>", "鍵:<key>",
  // "入:<box>=<text>" (typed and Enter), "打:<text>" (typed), "札:<widget>"
  // or "札:<name>#<index>" (a click), "右釦:<widget>" (a right click),
  // "Shift右:<widget>" (a right click with Shift held) on the window at
  // hand, "答:<screen>=<step>" (the modal screen the next step opens is left
  // by that step), or the name of a screen the road passes through. Empty: a
  // screen open from the start, or one only the start-up opens, which is
  // then opened through 手続き as the start-up calls it.
  QStringList 道;
  QList<出口> 出口一覧;
  // Closing saves the window's placement under the screen's name.
  bool 位置保存;
  // A box to type into ("<name>" or "<name>#<index>") and what to type.
  QString 入力欄 = {};
  QString 入力文 = QStringLiteral("出口の確認");
  // Counts the rows of the book that hold the typed text (bound to ?), for a
  // screen that writes what is typed as the box is left.
  QString 入力確認 = {};
  // The procedure through which the caller opens it and reads the value.
  QString 手続き = {};
  QStringList 引数 = {};
  int 返却位置 = -1;  // the value's place in a list result; -1: the result itself
  // What the book holds before the screen opens, where it needs something
  // (statements parted by ";").
  QString 仕込み = {};
};

// Every screen, one row each.
const QList<画面>& 画面一覧();

// Runs the statements (parted by ";") on the book.
void 仕込む(const QString& 仕込み);

// The window the screen under test was opened from: the menu screen's window
// or that of the screen passed last on the road.
extern QPointer<QWidget> 開いた窓;

// A screen passed on the road, or one whose way out was ignored, is closed
// as a program would, its own questions answered.
void 片付け(QWidget* w);

// Opens the screen by its road (or its procedure) on a book prepared for it
// and runs 操作 on it once it is the active window.
void 開く(店& shop, const 画面& s, const std::function<void(QWidget*)>& 操作);

}  // namespace acceptance
