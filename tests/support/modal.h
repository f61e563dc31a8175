#pragma once
// A screen opened modally runs its own event loop, so the test that opens it
// cannot act on it until that loop is up. These queue the test's steps for
// the first turn of that loop and differ in what a missing or left-open
// window means. W is named at the call (a lambda does not give it).
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <functional>
#include <type_traits>

namespace testsupport {

// Runs 操作 on the modal window W; the test fails when no W is up. What 操作
// leaves open stays open.
template <class W>
void 開いたら(std::type_identity_t<std::function<void(W*)>> 操作) {
  QTimer::singleShot(0, [操作] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    QVERIFY(w);
    操作(w);
  });
}

// Runs 手順 on the modal dialog W when one is up (nothing otherwise) and
// rejects what 手順 leaves open, so a failing test ends instead of waiting.
template <class W = QDialog>
void 開いたら残りは棄却(std::type_identity_t<std::function<void(W*)>> 手順) {
  QTimer::singleShot(0, [手順] {
    auto* d = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!d) return;
    手順(d);
    if (d->isVisible()) d->reject();
  });
}

// Runs 操作 on the modal window W when one is up and notes in 開いた whether
// it was; a window 操作 leaves open fails the test and is closed.
template <class W>
void 開いたら残りは失敗(std::type_identity_t<std::function<void(W*)>> 操作, bool* 開いた = nullptr) {
  if (開いた) *開いた = false;
  QTimer::singleShot(0, [操作, 開いた] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!w) return;
    if (開いた) *開いた = true;
    操作(w);
    if (w->isVisible()) {
      QTest::qFail("the picker is still open", __FILE__, __LINE__);
      w->close();
    }
  });
}

}  // namespace testsupport
