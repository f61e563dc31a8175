// Nothing waits on the user while the book's write lock is held: the test
// support hears of a box, a choice, an input box or a modal window shown
// inside a write transaction, and of none once it has ended (the shell's
// question box in its own tests).
#include <QDialog>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

using 表示 = std::function<void()>;

QMap<QString, 表示> 表示表() {
  QMap<QString, 表示> t;
  t["message box"] = [] { msgbox::MsgBox("保存しますか", msgbox::vbYesNo); };
  t["folder choice"] = [] { dialogs::フォルダ選択("保存先", "/tmp"); };
  t["file choice"] = [] { dialogs::ファイル選択("取込み", "/tmp", "画像 (*.png)"); };
  t["input box"] = [] { dialogs::入力ボックス("金額は", "入力", "0", {}); };
  t["modal window"] = [] {
    QDialog d;
    d.setObjectName("試験窓");
    QTimer::singleShot(0, &d, &QDialog::reject);
    d.exec();
  };
  return t;
}

}  // namespace

class WriteLockBoxesTest : public QObject {
  Q_OBJECT
 private slots:
  void heardOnlyWhileTheLockIsHeld_data() {
    QTest::addColumn<QString>("what");
    for (const QString& k : 表示表().keys()) QTest::newRow(qPrintable(k)) << k;
  }
  void heardOnlyWhileTheLockIsHeld() {
    QFETCH(QString, what);
    testsupport::TempBooks books;
    QStringList 聞いた;
    testsupport::書込み中表示点検 点検([&](const QString& 文) { 聞いた << 文; });
    const auto 見せる = 表示表().value(what);
    {
      db::Transaction t(共通接続);
      見せる();
    }
    QCOMPARE(聞いた.size(), 1);
    QVERIFY2(聞いた[0].contains("write lock"), qPrintable(聞いた[0]));
    // rolled back: the same is no longer heard of
    見せる();
    QCOMPARE(聞いた.size(), 1);
  }
};

TRELMONT_TEST_MAIN(WriteLockBoxesTest)
#include "tst_write_lock_boxes.moc"
