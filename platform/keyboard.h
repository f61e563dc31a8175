#pragma once
// The Caps Lock key: its state and a press-and-release that flips it. Under
// X11 this goes through XKB on the display of the running application;
// elsewhere (offscreen, no GUI application) it does nothing and reads as off.
// Tests install their own implementation.
#include <cstdint>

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

}  // namespace keyboard
