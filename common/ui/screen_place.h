#pragma once
// Placing dialogs: control rectangles given in twips, the window a dialog
// belongs to, and centring a dialog on the main window as the screens do
// when they load.
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QString>
#include <functional>

class QAction;
class QWidget;
class QWindow;

namespace screen_place {

// A rectangle in twips as pixels of the display.
QRect twips(int left, int top, int width, int height);

// Which windows are the shell's main window and its menu screen: the shell
// says so at start; unset, there is neither. Each setter gives back what it
// replaced (tests put in their own windows).
using 窓の判定 = std::function<bool(const QWidget*)>;
窓の判定 主画面判定設定(窓の判定 判定);
窓の判定 メニュー画面判定設定(窓の判定 判定);
bool 主画面か(const QWidget* w);
bool メニュー画面か(const QWidget* w);

// What a shown window's platform window says its frame is, in place of
// QWindow::frameMargins (tests put in a window manager's answers); unset,
// the platform's. Gives back what it replaced.
using 枠の問い = std::function<QMargins(const QWindow*)>;
枠の問い 枠の問い設定(枠の問い 問い);

// The main window (a shown one before one hidden), or nullptr while there is
// none.
QWidget* 主画面();

// The frame the main window wears (none while it is not shown): the guess
// for a window's frame before the window manager has put one on it.
QMargins 主画面の枠();

// The window a dialog or picker opened now belongs to, as its parent: the
// window the user works in (the active modal window, else the active window,
// else the focus widget's window), the main window when there is none. So the
// window that opened it is active again when it closes.
QWidget* 開く窓();

// For a dialog kept between showings (one instance for the run): while this
// lives, the dialog's parent is 開く窓(), so it belongs to the window that
// opens it this time; afterwards it goes back to its former parent and so
// outlives the window that opened it. Made before the dialog is shown and
// ended after it has closed.
class 開く間の親 {
 public:
  explicit 開く間の親(QWidget* dialog);
  ~開く間の親();
  開く間の親(const 開く間の親&) = delete;
  開く間の親& operator=(const 開く間の親&) = delete;

 private:
  QPointer<QWidget> dialog_, 元_;
  bool 替えた_ = false;
};

// The item of that name of 親 (the main window when null) itself, never one
// of a screen in its work area (those carry items of the same names): its
// own children first, then the rest outside every sub-window.
QAction* 主画面項目(const QString& 名前, QWidget* 親 = nullptr);

// Moves the window so that it stands centred on 親 (the main window when
// 親 is null; the screen when there is no main window either), raised by
// 上げtwips, and kept within the desktop from then on (作業領域内へ保つ).
void 中央配置(QWidget* window, QWidget* 親 = nullptr, int 上げtwips = 0);

// Keeps a window inside the area it opens in: the desktop (screen::作業領域)
// for a window of its own, the work area's viewport for a frame of the work
// area (a QMdiSubWindow). A frame larger than that area shrinks to it, as far
// as its least size lets it, and so does a window of its own placed by its
// saved placement (フォーム位置復元); one whose frame reaches beyond an edge
// moves up and left until its bottom and right edges are inside, then down
// and right until its top-left corner is. Windows that fit stay put.
void 作業領域内へ(QWidget* window);

// Marks a window of its own as sized by its saved placement, so that
// 作業領域内へ shrinks it to the desktop where it is larger.
void 位置復元した(QWidget* window);

// The same for a window of its own that sizes itself to the desktop before
// its frame is known (guessed from the main window's): shrunk to the desktop
// once its real frame is, however late, as far as its least size lets it.
void 机上に合わせた(QWidget* window);

// 作業領域内へ for a window of its own measured against 領域 (pixels of the
// desktop): the monitor its placement chose, for a window not shown yet.
void 領域内へ収める(QWidget* window, const QRect& 領域);

// Applies 作業領域内へ each time the window is shown: a window placed before
// its layout has given it its size learns its real frame only then. A window
// shrunk by its saved placement is fitted again at each late answer of the
// window manager that gives it back a size it asked for earlier.
void 表示時に作業領域内へ(QWidget* window);

// When 作業領域内へ保つ fits the window first.
enum class 初めは {
  表示中なら,  // now if it is shown already: before that it may still have its
               // stand-in size, and measuring it then could move a window that will fit
  今すぐ,      // now, shown or not: its size is its own already
};

// 作業領域内へ now, as 今 says, then 表示時に作業領域内へ.
void 作業領域内へ保つ(QWidget* window, 初めは 今 = 初めは::表示中なら);

}  // namespace screen_place
