#pragma once
// What an input method sees of a box: whether the box takes composed text
// (the query the platform's input context sends to the focus object when the
// box gets the focus, which decides whether the input method composes at
// all), and text committed into it as an input method commits.
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "platform/ui/control_array.h"

namespace testsupport {

inline bool 入力方式を受ける(QWidget* 欄) {
  QInputMethodQueryEvent q(Qt::ImEnabled);
  QCoreApplication::sendEvent(欄, &q);
  return q.value(Qt::ImEnabled).toBool();
}

// A commit, optionally after the pre-edit the input method showed.
inline void 入力方式で確定(QWidget* 欄, const QString& 文字, const QString& 編集中 = {}) {
  if (!編集中.isEmpty()) {
    QInputMethodEvent p(編集中, {});
    QCoreApplication::sendEvent(欄, &p);
  }
  QInputMethodEvent e;
  e.setCommitString(文字);
  QCoreApplication::sendEvent(欄, &e);
}

// A screen's box by name, element i of an array when i >= 0.
inline QLineEdit* 名の欄(QWidget* 画面, const QString& 名前, int i = -1) {
  if (i >= 0) return qobject_cast<QLineEdit*>(control_array::要素(画面, 名前, i));
  return 画面->findChild<QLineEdit*>(名前);
}

// The columns of such a table after the ones naming its box: whether the
// box takes the input method, what is committed, and the text it ends as.
inline void 入力方式の列() {
  QTest::addColumn<bool>("inputMethod");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("text");
}

// One row of such a table, for its box: the box gets the focus (its
// got-focus step may set its mode), the platform's question is answered as
// the row's inputMethod says, and what an input method commits (typed) ends
// as the row's text.
inline void 欄の入力方式確認(QLineEdit* 欄) {
  QFETCH(bool, inputMethod);
  QFETCH(QString, typed);
  QFETCH(QString, text);
  QVERIFY(欄);
  欄->setFocus();
  QCoreApplication::processEvents();
  QCOMPARE(入力方式を受ける(欄), inputMethod);
  欄->clear();
  入力方式で確定(欄, typed);
  QCOMPARE(欄->text(), text);
}

// A table over several screens' boxes: the columns naming the screen (by
// its registered name) and the box, then those of 入力方式の列.
inline void 画面の欄の列() {
  QTest::addColumn<QString>("screen");
  QTest::addColumn<QString>("box");
  QTest::addColumn<int>("index");
  入力方式の列();
}

}  // namespace testsupport
