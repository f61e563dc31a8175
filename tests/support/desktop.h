#pragma once
// A desktop of a given size for the screens' placement rules, with the main
// window standing on it as the shop's does.
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <optional>

#include "common/ui/screen_place.h"
#include "platform/screen.h"
#include "tests/support/seam.h"

namespace testsupport {

// A test's own window taken for the shell's main window or its menu screen:
// 暫定 主(screen_place::主画面判定設定, この窓(&w)).
inline screen_place::窓の判定 この窓(const QWidget* 窓) {
  return [窓](const QWidget* w) { return w == 窓; };
}

struct 机上 {
  // 画素: the desktop in pixels; 主: the main window's rectangle (the whole
  // desktop when empty), shown unless 表示 is false.
  explicit 机上(QSize 画素, QRect 主 = {}, bool 表示 = true) {
    screen::設定(QSize(qRound(screen::pixelsToTwipsX(画素.width())), qRound(screen::pixelsToTwipsY(画素.height()))));
    main.setGeometry(主.isEmpty() ? QRect(QPoint(0, 0), 画素) : 主);
    if (表示) main.show();
  }
  ~机上() { screen::設定(std::nullopt); }
  机上(const 机上&) = delete;
  机上& operator=(const 机上&) = delete;

  QMainWindow main;
  const 暫定 主画面{screen_place::主画面判定設定, この窓(&main)};
};

}  // namespace testsupport
