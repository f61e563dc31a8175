#pragma once
// One row of a table over several screens' boxes (画面の欄の列): the
// screen made by its registered name on the starter book, its box checked
// as 欄の入力方式確認 checks it.
#include <QPointer>
#include <QtTest>

#include "common/ui/screen_registry.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/responder.h"

namespace testsupport {

inline void 画面の欄の入力方式確認() {
  QFETCH(QString, screen);
  QFETCH(QString, box);
  QFETCH(int, index);
  TempBooks books;
  MsgResponder msg;
  QPointer<QWidget> w = screen_registry::作成(screen);
  QVERIFY(w);
  欄の入力方式確認(名の欄(w, box, index));
  delete w.data();
}

}  // namespace testsupport
