#pragma once
// A desktop of a given size for the screens' placement rules, with the main
// window `MDI親` standing on it as the shop's does.
#include <QMainWindow>
#include <QRect>
#include <QSize>
#include <optional>

#include "platform/screen.h"

namespace testsupport {

struct 机上 {
  // 画素: the desktop in pixels; 主: the main window's rectangle (the whole
  // desktop when empty), shown unless 表示 is false.
  explicit 机上(QSize 画素, QRect 主 = {}, bool 表示 = true) {
    screen::設定(QSize(qRound(screen::pixelsToTwipsX(画素.width())), qRound(screen::pixelsToTwipsY(画素.height()))));
    main.setObjectName(QStringLiteral("MDI親"));
    main.setGeometry(主.isEmpty() ? QRect(QPoint(0, 0), 画素) : 主);
    if (表示) main.show();
  }
  ~机上() { screen::設定(std::nullopt); }
  机上(const 机上&) = delete;
  机上& operator=(const 机上&) = delete;

  QMainWindow main;
};

}  // namespace testsupport
