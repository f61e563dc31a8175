#pragma once
// Keys and clicks as a person gives them: through the X server (its XTEST
// extension), so the window manager sees real input, the window that has the
// keyboard gets the key, and a window that opens afterwards is activated as
// on a shop's desktop. Each call returns once the program has handled the
// input; input that no window of the program received fails the test.
#include <Qt>
#include <QPoint>
#include <QRect>

class QWidget;

namespace desktop_input {

// Presses and releases the key with the modifiers held.
void キー(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier);
// Types one character of the keyboard (printable ASCII) as it is, whatever
// the Caps Lock state.
void 文字(char c);
// A key through the input method, where one composes in the focused box:
// the key of キー (Qt::Key_Hiragana_Katakana too, which switches mozc on) or
// a printable ASCII character of 文字, with the modifiers m held (fcitx5's
// Ctrl+Space). Returns once the program received what it gives, an
// input-method event or the key itself; true when it was an input-method
// event. With 待つ false it returns at once: a key the input method takes
// without a word (a mode switch) gives nothing to wait for, and the next
// key's answer follows it.
bool 入力方式へ(Qt::Key k, bool 待つ = true, Qt::KeyboardModifiers m = Qt::NoModifier);
bool 入力方式へ文字(char c);
// The text the program last received from the input method: its pre-edit
// and its commit.
QString 最後の編集中();

// A click at pos of w (its centre when pos is null), by default the left
// button with no key held.
void クリック(QWidget* w, QPoint pos = {}, Qt::MouseButton 釦 = Qt::LeftButton,
              Qt::KeyboardModifiers m = Qt::NoModifier);
// The same click and character sent to the X server and not waited for:
// what a person gives while the program is busy, which the program takes
// when it is ready, or drops. The click is not sent (false) while the
// window manager holds the pointer: the caller tries again a moment later.
bool クリックを送る(QWidget* w, QPoint pos = {});
void 文字を送る(char c);
// The mouse wheel turned 段 notches at pos of w (its centre when pos is
// null): down for a positive 段, up for a negative one.
void ホイール(QWidget* w, int 段, QPoint pos = {});
// Whether the X server sends keys to the window now: after a window closes,
// the program may count another window active a moment before the window
// manager has given it the keyboard.
bool 鍵盤が届く(QWidget* 窓);
// Whether the window of 上 stands in front of the window of 下 on the
// screen: their frames in the X server's stacking order.
bool 手前にある(QWidget* 上, QWidget* 下);
// Returns once the window manager has handled every request the program
// made before the call (a window mapped, moved, resized, its frame put
// on), so that its answers have reached the program: it is asked for a
// frame of its own, which it answers in turn after the earlier requests.
// False where the window manager answers no such question, or not within
// the wait for the window manager.
bool 窓主に追い付く();
// The window manager's frame round the window as the X server has it, in
// the display's own pixels (at a fractional scale the program's pixels are
// rounded from them); empty where the window has none on the display.
QRect 画素の枠(QWidget* 窓);
// Asks the window manager to close the window, as the title bar's close box
// does; the window manager then sends the program its close request.
void 題名棒で閉じる(QWidget* 窓);
// Asks the window manager to give a maximised window its normal size back,
// as the title bar's restore box does.
void 題名棒で元の大きさへ(QWidget* 窓);

}  // namespace desktop_input
