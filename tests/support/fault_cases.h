#pragma once
// One case table for a window meeting a fault: another workstation holding
// the book, a book opened read-only, a printer refusing the job, a PDF
// folder that cannot be written. The case passes when the window shows one
// critical message saying what failed and naming itself, the book is
// unchanged, nothing half printed went out, no transaction is left open, and
// the same action succeeds once the fault is gone.
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "platform/printing.h"
#include "tests/support/book_lock.h"
#include "tests/support/responder.h"

namespace testsupport {

// 途中: the case's own steps bring the fault in at a step of the action (a
// lock taken between a commit and what follows it, the receipt printer).
enum class 障害 { 帳簿読めず, 帳簿書けず, 印刷不可, 読取専用, PDF保存先不可, 途中 };

struct 障害場面 {
  障害場面() = default;
  障害場面(const 障害場面&) = delete;
  障害場面& operator=(const 障害場面&) = delete;
  ~障害場面() { delete 画面.data(); }  // a failed case leaves no window behind
  QPointer<QWidget> 画面;
  std::shared_ptr<printing::記録出力先> 紙;  // the main printer
  std::shared_ptr<printing::記録プリンター一覧> 機;  // every recording printer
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
  // Printers beside the main one "主" (the receipt printer).
  QStringList 他の機 = {};
  // The message names the window (the guard's and the windows' own wording).
  bool 画面名入り = true;
  // The message is critical; otherwise it is the one message holding
  // 期待文, and none is critical.
  bool 重大 = true;
  // The action meets no failure at all (it never needs what is held).
  bool 失敗なし = false;
  // What the book may be after the fault (the commit before it stands);
  // unset, the book is unchanged.
  std::function<void(障害場面&, const QStringList& 前, const QStringList& 後)> 帳簿確認 = {};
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

// What a message box's own text never holds: the database's English and
// statements, which a shop cannot read. A path the box quotes in its
// brackets ("フォルダー [ /media/disk/BK ]") is the shop's own name and is
// not looked into.
inline const QRegularExpression& 技術文() {
  static const QRegularExpression re(
      QStringLiteral("\\b(database|locked|readonly|constraint|disk|interrupted|authorized|SELECT|INSERT|UPDATE|DELETE|"
                     "BEGIN|COMMIT|VACUUM|PRAGMA|SAVEPOINT|RELEASE)\\b(?![^\\[\\]]*\\])"),
      QRegularExpression::CaseInsensitiveOption);
  return re;
}

// Temporary folders made while it lives lie under a folder named "disk",
// as on a shop's mounted disk: a path in a message must not read as
// technical text.
class ディスクという名の下で {
 public:
  ディスクという名の下で() : 元_(qgetenv("TMPDIR")), 有り_(qEnvironmentVariableIsSet("TMPDIR")) {
    const QString d = 基_.path() + QStringLiteral("/disk");
    QDir().mkpath(d);
    qputenv("TMPDIR", QFile::encodeName(d));
  }
  ~ディスクという名の下で() {
    if (有り_) qputenv("TMPDIR", 元_);
    else qunsetenv("TMPDIR");
  }
  ディスクという名の下で(const ディスクという名の下で&) = delete;
  ディスクという名の下で& operator=(const ディスクという名の下で&) = delete;

 private:
  QTemporaryDir 基_;
  QByteArray 元_;
  bool 有り_;
};

// Runs one case on the book 共通接続 has open. Message boxes answer their
// first button (yes, OK) unless the case's steps say otherwise.
// The book 共通接続 has open, opened read-only while it lives.
class 読取専用で開く {
 public:
  読取専用で開く() : 帳簿_(共通接続.file()) {
    共通接続.close();
    共通接続.open(帳簿_, db::OpenMode::ReadOnly);
  }
  ~読取専用で開く() {
    共通接続.close();
    共通接続.open(帳簿_);
  }
  読取専用で開く(const 読取専用で開く&) = delete;
  読取専用で開く& operator=(const 読取専用で開く&) = delete;

 private:
  QString 帳簿_;
};

// The built-in PDF printer's folder as a file in its place, while it lives:
// no folder can be made there, whoever runs the test.
class PDF保存先を塞ぐ {
 public:
  PDF保存先を塞ぐ() : 先_(QDir::cleanPath(printing::PDFフォルダ())) {
    QDir(先_).removeRecursively();
    QFile f(先_);
    if (!f.open(QIODevice::WriteOnly)) qFatal("cannot block the PDF folder");
  }
  ~PDF保存先を塞ぐ() { QFile::remove(先_); }
  PDF保存先を塞ぐ(const PDF保存先を塞ぐ&) = delete;
  PDF保存先を塞ぐ& operator=(const PDF保存先を塞ぐ&) = delete;

 private:
  QString 先_;
};

// One row, "path", per case of a unit's table.
template <class 表>
void 障害事例の行(const 表& t) {
  QTest::addColumn<QString>("path");
  for (const QString& k : t.keys()) QTest::newRow(qPrintable(k)) << k;
}

inline void 障害事例を試す(const 障害事例& c) {
  auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主"} + c.他の機, "主");
  printing::システムプリンター設定(一覧);
  MsgResponder r;
  障害場面 s;
  s.紙 = 一覧->記録先("主");
  s.機 = 一覧;
  if (c.準備) c.準備(s);
  if (QTest::currentTestFailed()) return;
  // Questions before the fault (a save's confirmation) are no failure.
  for (const msgbox::Request& q : r.記録())
    QVERIFY2(q.アイコン() != msgbox::vbCritical, qPrintable(r.本文一覧().join(" / ")));
  r.消去();
  const QStringList 前 = 帳簿の全行();
  for (const QString& n : 一覧->名前一覧()) 一覧->記録先(n)->一覧.clear();
  {
    std::unique_ptr<他端末の占有> 占有;
    if (c.種類 == 障害::帳簿読めず) 占有 = std::make_unique<他端末の占有>(他端末の占有::排他);
    if (c.種類 == 障害::帳簿書けず) 占有 = std::make_unique<他端末の占有>(他端末の占有::書込み);
    std::unique_ptr<読取専用で開く> 読取専用;
    if (c.種類 == 障害::読取専用) 読取専用 = std::make_unique<読取専用で開く>();
    std::unique_ptr<PDF保存先を塞ぐ> 塞ぐ;
    if (c.種類 == 障害::PDF保存先不可) 塞ぐ = std::make_unique<PDF保存先を塞ぐ>();
    if (c.種類 == 障害::印刷不可)
      s.紙->開始時 = [] { throw printing::印刷エラー(printing::印刷エラー番号, "用紙がありません"); };
    c.操作(s);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(共通接続.transactionDepth(), 0);
  }
  for (const QString& n : 一覧->名前一覧()) 一覧->記録先(n)->開始時 = nullptr;
  QList<msgbox::Request> 重大文, 該当文;
  const QString 何 = !c.期待文.isEmpty()               ? c.期待文
                    : c.種類 == 障害::印刷不可 || c.種類 == 障害::PDF保存先不可
                        ? QStringLiteral("プリンターを 確認して下さい")
                    : c.種類 == 障害::読取専用 ? QStringLiteral("帳簿データに 書き込めません (読み取り専用です)")
                                               : QStringLiteral("他の端末が 帳簿データを 使用中です");
  for (const msgbox::Request& q : r.記録()) {
    if (q.アイコン() == msgbox::vbCritical) 重大文 << q;
    if (q.本文.contains(何)) 該当文 << q;
  }
  if (c.失敗なし) {
    QVERIFY2(r.件数() == 0, qPrintable(r.本文一覧().join(" / ")));
  } else {
    const QList<msgbox::Request>& 失敗 = c.重大 ? 重大文 : 該当文;
    QVERIFY2(失敗.size() == 1, qPrintable(r.本文一覧().join(" / ")));
    if (!c.重大) QVERIFY2(重大文.isEmpty(), qPrintable(r.本文一覧().join(" / ")));
    QVERIFY2(失敗[0].本文.contains(何), qPrintable(失敗[0].本文));
    // The window's name is there for whoever looks into the failure: in the
    // box's own words or behind its detail button.
    if (c.画面名入り)
      QVERIFY2((失敗[0].本文 + 失敗[0].詳細).contains(c.画面名), qPrintable(失敗[0].本文 + " / " + 失敗[0].詳細));
    // The box speaks to a shop: the technical text, where there is one,
    // stays behind its detail button and in the log.
    QVERIFY2(!失敗[0].本文.contains(技術文()), qPrintable(失敗[0].本文));
  }
  if (c.帳簿確認) {
    c.帳簿確認(s, 前, 帳簿の全行());
    if (QTest::currentTestFailed()) return;
  } else {
    QCOMPARE(帳簿の全行(), 前);
  }
  for (const QString& n : 一覧->名前一覧()) QCOMPARE(文書終了数(*一覧->記録先(n)), 0);
  QVERIFY(!printing::Printer().文書中());
  QCOMPARE(共通接続.transactionDepth(), 0);
  r.消去();
  c.確認(s);
  if (QTest::currentTestFailed()) return;
  for (const msgbox::Request& q : r.記録()) QVERIFY2(q.アイコン() != msgbox::vbCritical, qPrintable(q.本文));
  printing::システムプリンター設定(nullptr);
}

}  // namespace testsupport
