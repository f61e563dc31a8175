#pragma once
// The Caps Lock key: its state and a press-and-release that flips it. Under
// X11 this goes through XKB on the display of the running application;
// elsewhere (offscreen, no GUI application) it does nothing and reads as off.
// Tests install their own implementation.
#include <QtCore/qnamespace.h>
#include <cstdint>
#include <functional>

class QObject;

namespace keyboard {

class CapsLockキー {
 public:
  virtual ~CapsLockキー() = default;
  // As the key state of a 16-bit key query: bit 0 set while the lock is on,
  // bit 15 set while the key is held down; 0 means off and up.
  virtual uint16_t 状態() = 0;
  // One press and one release of the key: switches the lock over.
  virtual void 押下解放() = 0;
};

// The implementation in use: the system's unless a test installed another.
CapsLockキー& CapsLock();

// Installs an implementation (not owned); nullptr gives back the system's.
void CapsLock設定(CapsLockキー* キー);

// The lock is the desktop's, shared with every other program. Once the
// program has set its own state, 保持開始 shares it out: the program's state
// holds while one of the program's windows is active and the focus is outside
// a box that takes text as typed; the desktop's own state holds everywhere
// else. The lock passes at the next change of activation or focus; a popup
// taking the focus (a completer's list) leaves it with the box beneath. Each
// side's state is read back as the lock leaves it, so a press of the key
// stays with the side where it was pressed; 机上状態通知 hears each state
// read back for the desktop.
void 保持開始(bool 机上状態, std::function<void(bool)> 机上状態通知 = {});
// Puts the desktop's own state back and ends the sharing; nothing when the
// lock is not being shared. Every road that ends the program passes here.
void 机上へ返す();
bool 保持中();

// The input-method hint that marks a box taking text as typed (paths, file
// names): no capitals forced there. The mark on a widget holds for the
// widgets inside it; a file dialog's boxes take text as typed unmarked.
inline constexpr Qt::InputMethodHint 入力どおり = Qt::ImhNoAutoUppercase;
// Marks 箱 (a widget; an editable combo box covers its line edit).
void 入力どおり指定(QObject* 箱);
// Whether text typed into 対象 is taken as typed.
bool 入力どおりか(const QObject* 対象);

}  // namespace keyboard
