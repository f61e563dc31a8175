// The program binary itself, started on a ready data folder and driven to its
// end the way a user ends it: its exit code, and no crash on the way out.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

QString 本体() {
  QDir build = QFileInfo(qEnvironmentVariable("TRELMONT_STARTER")).absoluteDir();
  build.cdUp();
  return build.filePath("trelmont");
}

struct 実行結果 {
  bool 終了 = false;
  QProcess::ExitStatus 状態 = QProcess::CrashExit;
  int 終了コード = -1;
  QString 標準エラー;
};

// A private home with the program folder and the default data folder, both
// holding the starter book; no password, a stand-alone workstation.
struct 私用ホーム {
  QTemporaryDir dir;
  私用ホーム() {
    QDir().mkpath(prog());
    QDir().mkpath(data());
    QFile::copy(testsupport::試験用立上ブック(), prog() + "財務.MDB");
    QFile::copy(testsupport::試験用立上ブック(), data() + "財務.MDB");
  }
  QString home() const { return dir.path() + "/home/"; }
  QString prog() const { return home() + "prog/"; }
  QString data() const { return home() + "DB_DATA13/"; }

  実行結果 実行(const QString& steps) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home());
    env.insert("TRELMONT_HOME", prog());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("TRELMONT_STEPS", steps);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home());
    p.start(本体(), {});
    実行結果 r;
    if (!p.waitForStarted(30000)) return r;
    r.終了 = p.waitForFinished(120000);
    if (!r.終了) {
      p.kill();
      p.waitForFinished();
    }
    r.状態 = p.exitStatus();
    r.終了コード = p.exitCode();
    r.標準エラー = QString::fromLocal8Bit(p.readAllStandardError());
    return r;
  }
};

}  // namespace

class TestProgramExit : public QObject {
  Q_OBJECT
 private slots:
  void endsWithoutACrash_data() {
    QTest::addColumn<QString>("steps");
    // A stand-alone workstation goes through the backup screen's end button.
    QTest::newRow("menu 終了") << "mnu終了,Com終了";
    QTest::newRow("close box") << "MDI親,Com終了";
  }
  void endsWithoutACrash() {
    QFETCH(QString, steps);
    QVERIFY(QFile::exists(本体()));
    私用ホーム h;
    const 実行結果 r = h.実行(steps);
    QVERIFY2(r.終了, "the program did not end");
    QVERIFY2(r.状態 == QProcess::NormalExit, qPrintable(r.標準エラー));
    QCOMPARE(r.終了コード, 0);
    QVERIFY2(!r.標準エラー.contains("terminate"), qPrintable(r.標準エラー));
    // The book was closed: no journal left beside it.
    QVERIFY(!QFile::exists(h.data() + "財務.MDB-journal"));
    // nor the running mark that tells the next start of an unclean end
    QVERIFY(!QFile::exists(h.prog() + "実行中.txt"));
  }
};

TRELMONT_TEST_MAIN(TestProgramExit)
#include "tst_program_exit.moc"
