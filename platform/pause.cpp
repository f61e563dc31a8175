/*
 * Sends each pause through one replaceable function, at first a nested event loop that a timer
 * ends.
 */
#include "platform/pause.h"

#include <QEventLoop>
#include <QTimer>

#include "platform/event_pump.h"

namespace 休止 {

namespace {

void 待つ(int ミリ秒) {
  QEventLoop loop;
  QTimer::singleShot(ミリ秒, &loop, &QEventLoop::quit);
  loop.exec(事象::入力保留);
}

停止関数& 現行() {
  static 停止関数 f = 待つ;
  return f;
}

}  // namespace

void 一時停止(int ミリ秒) { 現行()(ミリ秒); }

差替え::差替え(停止関数 f) : 前_(std::move(現行())) { 現行() = std::move(f); }
// Nested replacements must end in reverse order.
差替え::~差替え() { 現行() = std::move(前_); }

}  // namespace 休止
