#pragma once
// 中止待ち: a long run inside a handler that must still take its 中止 button
// (a print of many pages, an export). While one stands, only that button
// and the windows opened meanwhile (a box the run asks) take the user's
// clicks and keys; every other click, key, shortcut and close is dropped, so
// nothing re-enters the screen, closes it or starts a second print. A run
// without such a button pumps with 事象::描画処理 instead.
#include <QPointer>
#include <QSet>
#include <QWidget>

class 中止待ち {
 public:
  // 中止 may be null: then nothing takes input but the windows opened meanwhile.
  explicit 中止待ち(QWidget* 中止);
  ~中止待ち();
  中止待ち(const 中止待ち&) = delete;
  中止待ち& operator=(const 中止待ち&) = delete;

  // One round of the waiting events, the button's click among them.
  static void 処理();

  // Whether the event must not reach its receiver while this stands.
  bool 止める(QObject* receiver, QEvent* e) const;

 private:
  QPointer<QWidget> 中止_;
  QSet<const QWidget*> 前から_;
  中止待ち* 外_;
  QObject* 濾過_;
};
