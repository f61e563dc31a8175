#pragma once
// Which of the print system's queues are raw (no driver), read from the
// print system; installed as receipt_device's judge at start.
#include <QString>

namespace printing_ui {

// A raw queue reports the make and model "Local Raw Printer", or none.
bool 生待ち行列(const QString& 待ち行列);

// Makes 生待ち行列 the judge of receipt_device::生待ち行列.
void 生待ち行列判定導入();

}  // namespace printing_ui
