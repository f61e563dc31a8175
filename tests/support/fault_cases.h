#pragma once
// One case table for a window meeting a fault: another workstation holding
// the book, or a printer refusing the job. The case passes when the window
// shows one critical message saying what failed and naming itself, the book
// is unchanged, nothing half printed went out, and the same action succeeds
// once the fault is gone.
#include <QPointer>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/printing.h"
#include "tests/support/book_lock.h"
#include "tests/support/responder.h"

namespace testsupport {

enum class 障害 { 帳簿読めず, 帳簿書けず, 印刷不可 };

struct 障害場面 {
  障害場面() = default;
  障害場面(const 障害場面&) = delete;
  障害場面& operator=(const 障害場面&) = delete;
  ~障害場面() { delete 画面.data(); }  // a failed case leaves no window behind
  QPointer<QWidget> 画面;
  std::shared_ptr<printing::記録出力先> 紙;  // the main printer
  QImage 画像;
  QString 控え;
  template <class T>
  T* as() const {
    return qobject_cast<T*>(画面.data());
  }
};

struct 障害事例 {
  障害 種類;
  QString 画面名;
  std::function<void(障害場面&)> 準備;  // before the fault
  std::function<void(障害場面&)> 操作;  // under the fault
  std::function<void(障害場面&)> 確認;  // once it is gone: the same action succeeds
  QString 期待文 = {};  // what the message says, when not the usual words of the fault
};

// A window the way the menu makes it: it goes when it closes.
template <class T>
QWidget* 開く() {
  auto* w = new T;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  return w;
}

inline int 文書終了数(const printing::記録出力先& r) {
  int n = 0;
  for (const auto& k : r.一覧) n += k.種類 == printing::記録::文書終了;
  return n;
}

// Runs one case on the book 共通接続 has open. Message boxes answer their
// first button (yes, OK) unless the case's steps say otherwise.
inline void 障害事例を試す(const 障害事例& c) {
  auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主"}, "主");
  printing::システムプリンター設定(一覧);
  MsgResponder r;
  障害場面 s;
  s.紙 = 一覧->記録先("主");
  if (c.準備) c.準備(s);
  if (QTest::currentTestFailed()) return;
  QVERIFY2(r.件数() == 0, qPrintable(r.本文一覧().join(" / ")));
  const QStringList 前 = 帳簿の全行();
  s.紙->一覧.clear();
  {
    std::unique_ptr<他端末の占有> 占有;
    if (c.種類 == 障害::帳簿読めず) 占有 = std::make_unique<他端末の占有>(他端末の占有::排他);
    if (c.種類 == 障害::帳簿書けず) 占有 = std::make_unique<他端末の占有>(他端末の占有::書込み);
    if (c.種類 == 障害::印刷不可)
      s.紙->開始時 = [] { throw printing::印刷エラー(printing::印刷エラー番号, "用紙がありません"); };
    c.操作(s);
    if (QTest::currentTestFailed()) return;
  }
  s.紙->開始時 = nullptr;
  QStringList 失敗;
  for (const msgbox::Request& q : r.記録())
    if (q.アイコン() == msgbox::vbCritical) 失敗 << q.本文;
  QVERIFY2(失敗.size() == 1, qPrintable(r.本文一覧().join(" / ")));
  const QString 何 = !c.期待文.isEmpty()           ? c.期待文
                    : c.種類 == 障害::印刷不可 ? QStringLiteral("プリンターを 確認して下さい")
                                               : QStringLiteral("他の端末が 帳簿データを 使用中です");
  QVERIFY2(失敗[0].contains(何), qPrintable(失敗[0]));
  QVERIFY2(失敗[0].contains(c.画面名), qPrintable(失敗[0]));
  QCOMPARE(帳簿の全行(), 前);
  QCOMPARE(文書終了数(*s.紙), 0);
  QVERIFY(!printing::Printer().文書中());
  QCOMPARE(共通接続.transactionDepth(), 0);
  r.消去();
  c.確認(s);
  if (QTest::currentTestFailed()) return;
  for (const msgbox::Request& q : r.記録()) QVERIFY2(q.アイコン() != msgbox::vbCritical, qPrintable(q.本文));
  printing::システムプリンター設定(nullptr);
}

}  // namespace testsupport
