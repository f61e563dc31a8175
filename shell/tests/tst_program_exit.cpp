// The program binary itself, started on a ready data folder and driven to its
// end the way a user ends it: its exit code, and no crash on the way out.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>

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

  // 途中, when given, runs once the file of the step "@file" appears.
  実行結果 実行(const QString& steps, const std::function<void(QProcess&)>& 途中 = {}, const QString& 表示 = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home());
    env.insert("TRELMONT_HOME", prog());
    env.insert("QT_QPA_PLATFORM", 表示.isEmpty() ? "offscreen" : "xcb");
    if (!表示.isEmpty()) env.insert("DISPLAY", 表示);
    env.insert("TRELMONT_STEPS", steps);
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(home());
    p.start(本体(), {});
    実行結果 r;
    if (!p.waitForStarted(30000)) return r;
    if (途中) {
      const qsizetype at = steps.indexOf('@');
      const QString 印 = at < 0 ? QString() : steps.mid(at + 1).section(',', 0, 0);
      for (QElapsedTimer t; !QFile::exists(印) && p.state() == QProcess::Running;) {
        if (!t.isValid()) t.start();
        if (t.elapsed() > 120000) break;
        p.waitForFinished(50);
      }
      if (QFile::exists(印)) 途中(p);
    }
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

  // A shop's PC shut down or its user logged out with the program at its
  // menu: SIGTERM or SIGHUP end it as its menu's end does, without a
  // question; a lost display ends it too, and none leaves its marks or a
  // journal, nor crashes on the way out.
  void endsBySignalOrLostDisplay_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGHUP") << "SIGHUP";
    QTest::newRow("display lost") << "display";
    // the placement cannot be saved (a folder where FORM_SIZE.dat goes): no
    // box waits for an answer that never comes at a shutdown
    QTest::newRow("SIGTERM, FORM_SIZE.dat not writable") << "SIGTERM unwritable";
  }
  void endsBySignalOrLostDisplay() {
    QFETCH(QString, how);
    QVERIFY(QFile::exists(本体()));
    私用ホーム h;
    QProcess x;
    QString 表示;
    if (how == "display") {
      // a display of its own, which the case ends
      x.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
      if (!x.waitForStarted(10000)) QSKIP("no Xvfb here");
      // it writes its number once it takes connections
      QByteArray out;
      for (QElapsedTimer t; !out.contains('\n');) {
        if (!t.isValid()) t.start();
        QVERIFY(t.elapsed() < 30000 && x.state() == QProcess::Running);
        x.waitForReadyRead(200);
        out += x.readAllStandardOutput();
      }
      表示 = ":" + QString::fromLatin1(out).trimmed();
    }
    const QString 着 = h.home() + "着いた";
    const 実行結果 r = h.実行(
        "@" + 着,
        [&](QProcess& p) {
          QVERIFY(QFile::exists(h.prog() + "実行中.txt"));
          if (how == "display") {
            x.terminate();
            x.waitForFinished(10000);
          } else {
            if (how == "SIGTERM unwritable") {
              QFile::remove(h.prog() + "FORM_SIZE.dat");
              QVERIFY(QDir().mkpath(h.prog() + "FORM_SIZE.dat"));
            }
            ::kill(pid_t(p.processId()), how == "SIGHUP" ? SIGHUP : SIGTERM);
          }
        },
        表示);
    if (x.state() != QProcess::NotRunning) {
      x.kill();
      x.waitForFinished();
    }
    QVERIFY(QFile::exists(着));
    QVERIFY2(r.終了, "the program did not end");
    QVERIFY2(r.状態 == QProcess::NormalExit, qPrintable(r.標準エラー));
    QVERIFY2(r.終了コード == (how == "display" ? 1 : 0), qPrintable(r.標準エラー));
    QVERIFY2(!r.標準エラー.contains("Sanitizer"), qPrintable(r.標準エラー));
    QVERIFY(!QFile::exists(h.data() + "財務.MDB-journal"));
    QVERIFY(!QFile::exists(h.prog() + "実行中.txt"));
    // what could not be saved is in the program's record
    if (how == "SIGTERM unwritable") QVERIFY2(r.標準エラー.contains("FORM_SIZE.dat"), qPrintable(r.標準エラー));
  }
};

TRELMONT_TEST_MAIN(TestProgramExit)
#include "tst_program_exit.moc"
