#include <QDir>
#include <QFile>
#include <QHostInfo>
#include <QProcess>
#include <QThread>
#include <QtTest>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <grp.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "shell/startup.h"
#include "shell/startup_checks.h"
#include "tests/support/fixture.h"
#include "tests/support/mount_list.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using namespace msgbox;

namespace {

// The first start, under an EndCatcher: whether it ended the program.
bool 起動して終わった() {
  try {
    起動時処理("初回");
  } catch (const program_end::終了&) {
    return true;
  }
  return false;
}

struct 偽CapsLock : keyboard::CapsLockキー {
  bool on = false;
  uint16_t 状態() override { return on ? 1 : 0; }
  void 押下解放() override { on = !on; }
};

// Hooks that keep what the sequence asked of the windows.
struct 記録画面 {
  QStringList 記録;
  QStringList サーバー答え;
  std::function<void()> 変更;
  std::function<void()> 使用中;  // at each wait for a busy book
  起動時画面 hooks() {
    起動時画面 g;
    g.題名設定 = [this](const QString& t) { 記録 << "題名:" + t; };
    g.サーバーエラー = [this](const QString& p, int n, const QString& d) {
      記録 << QString("サーバーエラー:%1:%2:%3").arg(p).arg(n).arg(d);
      return サーバー答え.isEmpty() ? QString("終了") : サーバー答え.takeFirst();
    };
    g.データ領域変更 = [this] {
      記録 << "データ領域変更";
      if (変更) 変更();
    };
    g.スプラッシュ閉じる = [this] { 記録 << "スプラッシュ閉じる"; };
    g.点検中表示 = [this](bool on) { 記録 << QString("点検中:%1").arg(on); };
    g.コピー中表示 = [this](bool on) { 記録 << QString("コピー中:%1").arg(on); };
    g.年号画面 = [this] { 記録 << "年号画面"; };
    g.メニュー日付表示 = [this](const QString& d) { 記録 << "日付:" + d; };
    g.復元 = [this] { 記録 << "復元"; };
    g.カスタマディスプレイ初期化 = [this] { 記録 << "ディスプレイ"; };
    g.使用中待機 = [this] {
      記録 << "使用中待機";
      if (使用中) 使用中();
    };
    g.全点検表示 = [this](bool on) { 記録 << QString("全点検:%1").arg(on); };
    return g;
  }
};

// A program folder holding the starter book, a data folder still to come.
struct 新しい機械 {
  testsupport::TempBooks books{false};
  偽CapsLock caps;
  記録画面 screen;
  起動時画面 previous;
  std::shared_ptr<printing::システムプリンター> printers;
  新しい機械(QStringList printerNames = {"テスト機"}) {
    QFile::remove(books.bookFile());
    path_name::書込み(books.programFolder(), books.dataFolder() + "新/");
    keyboard::CapsLock設定(&caps);
    previous = 起動時画面設定(screen.hooks());
    printers = printing::システムプリンター設定(std::make_shared<printing::記録プリンター一覧>(printerNames, printerNames.value(0)));
  }
  ~新しい機械() {
    printing::システムプリンター設定(printers);
    起動時画面設定(previous);
    keyboard::机上へ返す();
    keyboard::CapsLock設定(nullptr);
    共通接続.close();
  }
  // Every folder a network folder while it is set.
  std::optional<testsupport::ネットワーク上の機械> 網;
  QString data() const { return books.dataFolder() + "新/"; }
  // The starter book in the data folder, at the version given.
  void 帳簿を置く(const QString& 版 = {}) const {
    QDir().mkpath(data());
    QFile::copy(testsupport::試験用立上ブック(), data() + "財務.MDB");
    if (版.isEmpty()) return;
    db::Connection c;
    c.open(data() + "財務.MDB");
    db::exec(c, "UPDATE 各種設定値 SET 設定値 = ? WHERE 設定項目 = 'バージョンNO'", {版});
  }
};

// Another workstation as a process of its own: it starts on the data folder
// that 新しい機械 set up (the environment carries the program folder and the
// mount list), says "開いた" once its books are open, then ends the program's
// own way ("終える") or waits to be killed.
[[noreturn]] void 子として起動(const QString& 終え方) {
  偽CapsLock caps;
  keyboard::CapsLock設定(&caps);
  printing::システムプリンター設定(std::make_shared<printing::記録プリンター一覧>(QStringList{"テスト機"}, "テスト機"));
  msgbox::設定([](const msgbox::Request& q) {
    std::printf("箱 %s\n", qPrintable(QString(q.本文).replace('\r', ' ')));
    return testsupport::既定の答え(q);
  });
  if (終え方 == "印の途中で止まる") {
    // stopped between making its mark and the mark appearing whole; once
    // let go, it answers as a shop in a hurry would: clear the mark, or end
    使用中印::作成途中() = [] {
      std::printf("止まった\n");
      std::fflush(stdout);
      ::raise(SIGSTOP);
    };
    msgbox::設定([](const msgbox::Request& q) {
      std::printf("箱 %s\n", qPrintable(QString(q.本文).replace('\r', ' ')));
      std::fflush(stdout);
      if (q.ボタン() == vbYesNoCancel) return int(vbNo);
      if (q.ボタン() == vbRetryCancel) return int(vbCancel);
      return testsupport::既定の答え(q);
    });
  }
  起動時処理("初回");
  // the signals are taken before the parent is told, which then sends one
  if (終え方.startsWith("合図")) program_end::合図で終える([] { program_end::endProgram(0); });
  std::printf("開いた\n");
  std::fflush(stdout);
  if (終え方 == "終える" || 終え方 == "印の途中で止まる") program_end::endProgram(0);
  if (終え方.startsWith("合図")) {
    if (終え方 == "合図、書込み中") {
      // a posting's transaction whose echo lets events run until told to commit
      db::Transaction t(共通接続);
      db::exec(共通接続, "INSERT INTO 各種設定値 (設定項目, 設定値) VALUES ('合図の試し', '1')");
      std::printf("書込み中\n");
      std::fflush(stdout);
      const QString go = qEnvironmentVariable("TRELMONT_STARTUP_GO");
      while (!QFile::exists(go)) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(5);
      }
      t.commit();
    }
    QCoreApplication::exec();
  }
  for (;;) ::pause();
}

struct 子の端末 {
  QProcess p;
  // 利用者: run as that user, its real identity too (0: as this one).
  explicit 子の端末(const QString& 終え方, const QString& go = {}, uid_t 利用者 = 0) {
    if (利用者 != 0)
      p.setChildProcessModifier([利用者] {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(利用者, 利用者, 利用者) != 0 ||
            ::setresuid(利用者, 利用者, 利用者) != 0)
          ::_exit(125);
      });
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TRELMONT_STARTUP_CHILD", 終え方);
    env.insert("TRELMONT_STARTUP_GO", go);
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QCoreApplication::applicationFilePath(), {"tst_startup"});
  }
  ~子の端末() {
    if (p.state() != QProcess::NotRunning) {
      p.kill();
      p.waitForFinished();
    }
  }
  QByteArray out;
  // Until it says 合図 (its books open: "開いた\n").
  bool 開くまで待つ(const QByteArray& 合図 = "開いた\n") {
    for (QElapsedTimer t; !out.contains(合図);) {
      if (!t.isValid()) t.start();
      if (t.elapsed() > 60000 || (p.state() == QProcess::NotRunning && !p.bytesAvailable())) return false;
      p.waitForReadyRead(200);
      out += p.readAllStandardOutput();
    }
    return true;
  }
  void 殺す() {
    ::kill(pid_t(p.processId()), SIGKILL);
    p.waitForFinished();
  }
};

// An index of the journal that lost entries while its rows stayed: made by
// turning the index into one that takes no row while every row's text
// changes. Only a full check of the table sees it; a quick check does not.
void 索引を壊す(const QString& book) {
  sqlite3* c = nullptr;
  QVERIFY(sqlite3_open(QFile::encodeName(book).constData(), &c) == SQLITE_OK);
  auto 実行 = [&](const QString& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(c, sql.toUtf8().constData(), nullptr, nullptr, &err);
    const QString e = err ? QString::fromUtf8(err) : QString();
    sqlite3_free(err);
    return rc == SQLITE_OK ? QString() : e;
  };
  const QString idx = "CREATE INDEX IDX_主仕訳_処理年月 ON 主仕訳 (処理年月, 日付, 仕訳番号, 摘要文, 伝票番号)";
  QCOMPARE(実行("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = '" + idx +
                 " WHERE 0' WHERE name = 'IDX_主仕訳_処理年月'"),
           QString());
  sqlite3_close(c);
  QVERIFY(sqlite3_open(QFile::encodeName(book).constData(), &c) == SQLITE_OK);
  QCOMPARE(実行("UPDATE 主仕訳 SET 摘要文 = coalesce(摘要文, '') || '＊'"), QString());
  QCOMPARE(実行("PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = '" + idx +
                 "' WHERE name = 'IDX_主仕訳_処理年月'"),
           QString());
  sqlite3_close(c);
  db::Connection k;
  k.open(book);
  QCOMPARE(db::scalar(k, "PRAGMA quick_check").toString(), QString("ok"));
  QVERIFY(db::scalar(k, "PRAGMA integrity_check(主仕訳)").toString() != "ok");
}

}  // namespace

class TestStartup : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const QString 子 = qEnvironmentVariable("TRELMONT_STARTUP_CHILD");
    if (!子.isEmpty()) 子として起動(子);
  }

  void freshMachineInstallsTheStarterData() {
    新しい機械 m;
    testsupport::MsgResponder r;
    r.答え({vbYes, vbOK, vbOK});
    起動時処理("初回");
    QCOMPARE(r.本文一覧().value(0), "フォルダ [ " + m.data() + " ]\r\r\r上記フォルダーに データファイルが 有りません\r\r"
                                      "立上用(兼デモ用)データをインストールしますか?");
    QCOMPARE(r.記録()[0].形式, vbYesNo + vbExclamation);
    QCOMPARE(r.本文一覧().value(1), QString("立上用(デモ用)データーをインストールします"));
    QCOMPARE(r.本文一覧().value(2), QString("コピー 完了です"));
    QCOMPARE(r.件数(), 3);
    QVERIFY(QFile::exists(m.data() + "財務.MDB"));
    QVERIFY(QDir(m.data() + "ZUG").exists());
    QVERIFY(共通接続.isOpen());
    QCOMPARE(データ領域パス, m.data());
    QCOMPARE(m.screen.記録.value(0), "題名:zururezuzid   ( " + m.data() + " )");
    QVERIFY(m.screen.記録.contains("コピー中:1"));
    QVERIFY(m.screen.記録.contains("点検中:1"));
    QCOMPARE(m.screen.記録.last(), QString("ディスプレイ"));
    QCOMPARE(起動時CapsLock状態, QString("OFF"));
    QVERIFY(m.caps.on);
    QCOMPARE(最新処理年月, testsupport::試験月度);
    QCOMPARE(現在処理年月, 最新処理年月);
    QVERIFY(m.screen.記録.contains("日付:" + 処理日付));
    QVERIFY(!現金科目ID.trimmed().isEmpty());
    QCOMPARE(FUN端末設定値読込み("レシート初回印刷FLAG"), QString("0"));
  }

  // A new share's data folder, made empty on the server: offered the
  // starter data as a missing folder is, on a share that locks and on one
  // that does not (where only this workstation's own mark is there). A
  // share folder that holds files but no book is a book deleted.
  void emptyShareFolderIsOfferedTheStarterData_data() {
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("file");  // what the folder holds
    QTest::addColumn<bool>("empty");
    QTest::newRow("cifs, empty") << "cifs" << QString() << true;
    QTest::newRow("sshfs, empty") << "sshfs" << QString() << true;
    QTest::newRow("sshfs, what a mark's making left") << "sshfs" << "使用中端末.txt.4321-5f.tmp" << true;
    QTest::newRow("cifs, files but no book") << "cifs" << "メモ.txt" << false;
  }
  void emptyShareFolderIsOfferedTheStarterData() {
    QFETCH(QString, share);
    QFETCH(QString, file);
    QFETCH(bool, empty);
    新しい機械 m;
    QVERIFY(QDir().mkpath(m.data()));
    if (!file.isEmpty()) {
      QFile f(m.data() + file);
      QVERIFY(f.open(QIODevice::WriteOnly));
    }
    std::optional<testsupport::sshfs上の領域> sshfs;
    if (share == "sshfs")
      sshfs.emplace(m.data());
    else
      m.網.emplace();
    testsupport::MsgResponder r;
    const bool notice = share == "sshfs";
    if (notice) r.答え({vbOK});
    r.答え({vbYes, vbOK, vbOK});
    testsupport::EndCatcher end;
    try {
      起動時処理("初回");
    } catch (const program_end::終了&) {
    }
    const QStringList 文 = r.本文一覧().mid(notice ? 1 : 0);
    if (!empty) {
      QCOMPARE(文, QStringList{});
      QCOMPARE(m.screen.記録.filter("サーバーエラー:").size(), 1);
      QVERIFY(!QFile::exists(m.data() + "財務.MDB"));
      return;
    }
    QVERIFY2(文.size() == 3, qPrintable(文.join("\n---\n")));
    QCOMPARE(文.value(0), "フォルダ [ " + m.data() + " ]\r\r\r上記フォルダーに データファイルが 有りません\r\r"
                          "立上用(兼デモ用)データをインストールしますか?");
    QCOMPARE(文.value(2), QString("コピー 完了です"));
    QCOMPARE(m.screen.記録.filter("サーバーエラー:"), QStringList{});
    QVERIFY(共通接続.isOpen());
    QCOMPARE(共通接続.file(), m.data() + "財務.MDB");
  }

  void messageIAnsweredNoEnds() {
    新しい機械 m;
    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    r.答え({vbNo});
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    QCOMPARE(r.本文一覧().value(1), QString("終了します"));
    QVERIFY(!QFile::exists(m.data() + "財務.MDB"));
  }

  void alreadyOpenConnectionIsReopenedSilently() {
    新しい機械 m;
    m.帳簿を置く();
    共通接続.open(m.data() + "財務.MDB");
    testsupport::MsgResponder r;
    起動時処理("再回");
    QCOMPARE(r.件数(), 0);
    QVERIFY(共通接続.isOpen());
    QVERIFY(!m.screen.記録.contains("点検中:1"));
    QVERIFY(!m.screen.記録.contains("ディスプレイ"));
  }

  // The desktop's own state is remembered when the program first takes the
  // lock: the run that follows a restore finds the program's state in force
  // and must not take it for the desktop's.
  void rerunKeepsTheDesktopsCapsLock() {
    新しい機械 m;
    m.帳簿を置く();
    testsupport::MsgResponder r;
    起動時処理("初回");
    QCOMPARE(起動時CapsLock状態, QString("OFF"));
    QVERIFY(m.caps.on);
    起動時処理("初回");
    QCOMPARE(起動時CapsLock状態, QString("OFF"));
    QVERIFY(m.caps.on);
    keyboard::机上へ返す();
    QVERIFY(!m.caps.on);
  }

  void newerDataShowsMessageA() {
    新しい機械 m;
    m.帳簿を置く("14.0.0");
    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    r.答え({vbYes, vbOK});
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    QCOMPARE(r.本文一覧().value(0), 起動メッセージA("13.5.0", "14.0.0"));
    QVERIFY(r.本文一覧().value(0).contains("バージョンNO   14.0.0　以降の Sorvaneを お使い下さい\r\r\r"));
    QCOMPARE(r.記録()[0].形式, vbYesNo);
    QCOMPARE(r.本文一覧().value(1), QString("Sorvaneを 終了します"));
  }

  void olderDataOnAClientShowsMessageB() {
    新しい機械 m;
    m.帳簿を置く("12.0.0");
    m.網.emplace();
    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    r.答え({vbCancel, vbOK});
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    const QString asked = r.本文一覧().value(0);
    データ領域パス = m.data();  // the message named the folder before the answer moved it
    QCOMPARE(asked, 起動メッセージB("13.5.0", "12.0.0"));
    QVERIFY(asked.endsWith("Sorvaneを このまま 終了する = ０K\r\rクライアントを 解消する    = キャンセル"));
    QCOMPARE(r.本文一覧().value(1), QString("クライアントを解消し単独サーバーにします。"));
    QVERIFY(!QFile::exists(m.books.programFolder() + "Path_NAME.dat"));
    // the shared data was never upgraded
    db::Connection c;
    c.open(m.data() + "財務.MDB");
    QCOMPARE(db::scalar(c, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'").toString(), QString("12.0.0"));
  }

  void olderLocalDataIsUpgraded() {
    新しい機械 m;
    m.帳簿を置く("12.0.0");
    {
      db::Connection c;
      c.open(m.data() + "財務.MDB");
      db::exec(c, "DELETE FROM 各種設定値 WHERE 設定項目 = '起動時予定表示'");
    }
    testsupport::MsgResponder r;
    起動時処理("初回");
    QCOMPARE(r.件数(), 0);
    QCOMPARE(FUN設定値読込み("バージョンNO"), QString("13.5.00"));
    QCOMPARE(FUN設定値読込み("起動時予定表示"), QString("1"));
  }

  void serverErrorAnswersOnANetworkFolder() {
    新しい機械 m;
    m.網.emplace();
    m.screen.サーバー答え = {"再度", "", "変更"};
    QDir().mkpath(m.books.dataFolder());
    QFile::copy(testsupport::試験用立上ブック(), m.books.bookFile());
    m.screen.変更 = [&] {  // the change screen stores a new folder and reruns the sequence
      path_name::書込み(m.books.programFolder(), m.books.dataFolder());
      m.網.reset();
      起動時処理("再回");
    };
    testsupport::MsgResponder r;
    起動時処理("初回");
    const QStringList errors = m.screen.記録.filter("サーバーエラー:");
    QCOMPARE(errors.size(), 3);
    QVERIFY(errors[0].contains(":-2147467259:パス '"));
    QVERIFY(m.screen.記録.contains("スプラッシュ閉じる"));
    QVERIFY(共通接続.isOpen());
    QCOMPARE(データ領域パス, m.books.dataFolder());

    新しい機械 other;
    other.網.emplace();
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));  // "終了"
  }

  // Another workstation holds the book as the program starts (committing,
  // which stops the open's first read; writing, which stops the write test):
  // the windows paint while the start waits, then the busy words ask to try
  // again or end. Never the server dialog, on a network folder neither.
  void busyBookAsksToRetry_data() {
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("network");
    QTest::addColumn<bool>("retry");
    QTest::newRow("open, retried") << "BEGIN EXCLUSIVE" << false << true;
    QTest::newRow("open on a network folder, retried") << "BEGIN EXCLUSIVE" << true << true;
    QTest::newRow("write test, retried") << "BEGIN IMMEDIATE" << false << true;
    QTest::newRow("open, ended") << "BEGIN EXCLUSIVE" << false << false;
    QTest::newRow("write test, ended") << "BEGIN IMMEDIATE" << false << false;
  }
  void busyBookAsksToRetry() {
    QFETCH(QString, lock);
    QFETCH(bool, network);
    QFETCH(bool, retry);
    新しい機械 m;
    m.帳簿を置く();
    if (network) m.網.emplace();
    // Three tries a wait, counted, not timed.
    const testsupport::暫定 仮(起動時使用中待ち設定, 起動時使用中待ち{1, 3});
    db::Connection 他;
    他.open(m.data() + "財務.MDB");
    db::exec(他, lock);
    // The other workstation lets go during the second wait: after the first
    // question, answered 再試行.
    int 待機数 = 0;
    m.screen.使用中 = [&] {
      if (++待機数 == 3) db::exec(他, "ROLLBACK");
    };
    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    r.答え({retry ? vbRetry : vbCancel});
    const bool 終了した = 起動して終わった();
    if (!retry) db::exec(他, "ROLLBACK");
    QVERIFY2(m.screen.記録.filter("サーバーエラー:").isEmpty(), qPrintable(m.screen.記録.join(" / ")));
    QCOMPARE(r.件数(), 1);
    データ領域パス = m.data();
    QCOMPARE(r.記録()[0].本文, 帳簿使用中メッセージ());
    QCOMPARE(r.記録()[0].形式, vbRetryCancel + vbExclamation);
    QVERIFY(r.記録()[0].本文.startsWith(m.data() + "\r\r上記の フォルダーに有る 帳簿は 他の端末で 使用中です"));
    QCOMPARE(m.screen.記録.count("使用中待機"), retry ? 3 : 2);
    QCOMPARE(終了した, !retry);
    if (retry) {
      QVERIFY(共通接続.isOpen());
      QCOMPARE(m.screen.記録.last(), QString("ディスプレイ"));
    }
  }

  // A data folder on a file system whose locks stay on this machine (here
  // sshfs): said before the book is opened, then the start goes on for this
  // one workstation. A client shares the server's folder by its role: it is
  // refused with the same words, and the box offers message B's way out of
  // the client's role beside the end.
  void folderThatLocksOnThisMachineOnly_data() {
    QTest::addColumn<bool>("client");
    QTest::addColumn<int>("answer");
    QTest::newRow("stand-alone goes on") << false << int(vbOK);
    QTest::newRow("client ends") << true << int(vbOK);
    QTest::newRow("client stops being a client") << true << int(vbCancel);
  }
  void folderThatLocksOnThisMachineOnly() {
    QFETCH(bool, client);
    QFETCH(int, answer);
    新しい機械 m;
    m.帳簿を置く();
    const testsupport::sshfs上の領域 sshfs(m.data());
    if (client) dbps::書込み(2, {"1", 1});
    const QString pathFile = m.books.programFolder() + "Path_NAME.dat";
    testsupport::MsgResponder r;
    r.答え({answer, vbOK});
    testsupport::EndCatcher end;
    // whether the book was open when the first box came
    bool 開いていた = true;
    bool 終了した = false;
    {
      const msgbox::Handler responder = msgbox::設定(nullptr);
      msgbox::設定([&](const msgbox::Request& q) {
        if (r.件数() == 0) 開いていた = 共通接続.isOpen();
        return responder(q);
      });
      try {
        起動時処理("初回");
      } catch (const program_end::終了&) {
        終了した = true;
      }
      msgbox::設定(responder);
    }
    QCOMPARE(r.件数(), client ? 2 : 1);
    QVERIFY(!開いていた);
    const QString 文 = r.本文一覧().value(0);
    QVERIFY2(文.startsWith("フォルダー [ " + m.data() + " ]\r\r"), qPrintable(文));
    QVERIFY2(文.contains("[ fuse.sshfs ]"), qPrintable(文));
    QVERIFY2(文.contains("この フォルダーの 帳簿は １台の 端末でしか 使えません"), qPrintable(文));
    QVERIFY2(文.contains("複数の 端末で 帳簿を 共有するには"), qPrintable(文));
    QCOMPARE(r.記録()[0].形式, client ? vbOKCancel + vbCritical : vbOKOnly + vbExclamation);
    QCOMPARE(終了した, client);
    QCOMPARE(文.endsWith("この 端末は クライアントとしては 使えません\r\r\r\r"
                         "Sorvaneを このまま 終了する = ０K\r\r"
                         "クライアントを 解消する    = キャンセル"),
             client);
    QCOMPARE(共通接続.isOpen(), !client);
    if (client) {
      const bool 解消 = answer == vbCancel;
      QCOMPARE(r.本文一覧().value(1), 解消 ? QString("クライアントを解消し単独サーバーにします。")
                                           : QString("Sorvaneを 終了します"));
      // the next start takes the default local folder
      QCOMPARE(QFile::exists(pathFile), !解消);
      QCOMPARE(データ領域パス, 解消 ? paths::既定データ領域() : m.data());
      return;
    }
    // told once: the rerun after the initial setup says nothing again
    起動時処理("再回");
    QCOMPARE(r.件数(), 1);
  }

  // Two workstations on one folder that cannot lock: while one has the book
  // open, its mark in the data folder names it, and the other is told so
  // and does not open the book.
  void secondWorkstationRefusedWhileTheFirstHoldsTheBook() {
    新しい機械 m;
    m.帳簿を置く();
    const testsupport::sshfs上の領域 sshfs(m.data());
    子の端末 first("待つ");
    QVERIFY(first.開くまで待つ());
    const QString 印ファイル = m.data() + "使用中端末.txt";
    const std::optional<使用中印::印> 印 = 使用中印::読込み(印ファイル);
    QVERIFY(印);
    QCOMPARE(印->PID, first.p.processId());
    QCOMPARE(印->端末, QHostInfo::localHostName());
    QVERIFY(印->開始.secsTo(QDateTime::currentDateTime()) < 120);

    testsupport::MsgResponder r;
    r.答え({vbOK, vbRetry, vbCancel});
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    QVERIFY(!共通接続.isOpen());
    QCOMPARE(r.件数(), 3);
    const QString 文 = r.本文一覧().value(1);
    QCOMPARE(文, 他端末使用中メッセージ(*印));
    QVERIFY2(文.startsWith("フォルダー [ " + m.data() + " ]\r\r上記の フォルダーの 帳簿は この 端末の 別の Sorvane 端末 [ " +
                           QHostInfo::localHostName() + " ] (PID " + QString::number(first.p.processId()) + ") が " +
                           印->開始.toString("yyyy/MM/dd HH:mm") + " から 使用中です"),
             qPrintable(文));
    QCOMPARE(r.記録()[1].形式, vbRetryCancel + vbExclamation);
    QCOMPARE(r.本文一覧().value(2), 文);  // asked again after the retry
    QCOMPARE(使用中印::読込み(印ファイル)->PID, first.p.processId());
    QVERIFY(m.screen.記録.filter("全点検").isEmpty());
  }

  // Two workstations race for the mark of a folder that cannot lock, the
  // first stopped between making its mark and the mark appearing whole: the
  // second never meets a mark that names nobody and invites clearing, and of
  // the two only one opens the book.
  void markCaughtBeingMade() {
    新しい機械 m;
    m.帳簿を置く();
    const testsupport::sshfs上の領域 sshfs(m.data());
    const QString 印ファイル = m.data() + "使用中端末.txt";
    子の端末 first("印の途中で止まる");
    QVERIFY(first.開くまで待つ("止まった\n"));
    QElapsedTimer t;
    for (t.start(); first.p.state() == QProcess::Running && t.elapsed() < 60000; QThread::msleep(10)) {
      QFile st(QStringLiteral("/proc/%1/stat").arg(first.p.processId()));
      if (st.open(QIODevice::ReadOnly) && st.readAll().contains(") T ")) break;
    }
    // the shop at the second answers the box of an unnamed mark "it has ended"
    testsupport::MsgResponder r;
    r.答え({vbOK, vbNo, vbCancel, vbCancel});
    testsupport::EndCatcher end;
    const bool 終了した = 起動して終わった();
    const bool 開いた = 共通接続.isOpen();
    ::kill(pid_t(first.p.processId()), SIGCONT);
    QVERIFY(first.p.waitForFinished(60000));
    first.out += first.p.readAllStandardOutput();
    QVERIFY2(!(開いた && first.out.contains("開いた\n")), first.out.constData());
    QVERIFY2(開いた != first.out.contains("開いた\n"), first.out.constData());
    QVERIFY(開いた != 終了した);
    for (const QString& 文 : r.本文一覧()) QVERIFY2(!文.contains("不明"), qPrintable(文));
    QVERIFY2(!first.out.contains("不明"), first.out.constData());
    if (開いた) QCOMPARE(使用中印::読込み(印ファイル)->PID, qint64(::getpid()));
  }

  // A mark that cannot be read (empty, or saying nothing a mark says) may be
  // one being made: in use, with retry or the end only, saying it cannot be
  // read and naming it, and never cleared. One that has stayed so for
  // longer than any making takes may be cleared as a left one.
  void markThatCannotBeRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("old");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("no host, no process") << QByteArray("開始 = \n") << false;
    QTest::newRow("empty, an hour old") << QByteArray() << true;
  }
  void markThatCannotBeRead() {
    QFETCH(QByteArray, content);
    QFETCH(bool, old);
    新しい機械 m;
    m.帳簿を置く();
    const testsupport::sshfs上の領域 sshfs(m.data());
    const testsupport::暫定 仮(起動時使用中待ち設定, 起動時使用中待ち{1, 3});
    const QString 印ファイル = m.data() + "使用中端末.txt";
    {
      QFile f(印ファイル);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(content);
      if (old) QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    testsupport::MsgResponder r;
    r.答え(old ? std::initializer_list<int>{vbOK, vbNo} : std::initializer_list<int>{vbOK, vbRetry, vbCancel});
    testsupport::EndCatcher end;
    const bool 終了した = 起動して終わった();
    const QStringList 文 = r.本文一覧();
    QVERIFY2(文.size() == (old ? 2 : 3), qPrintable(文.join("\n---\n")));
    QVERIFY2(文.value(1).startsWith("フォルダー [ " + m.data() + " ]\r\r"
                                    "上記の フォルダーに 帳簿を 使用中の 印 [ 使用中端末.txt ] が 有りますが 読めません"),
             qPrintable(文.value(1)));
    QVERIFY2(!文.value(1).contains("不明"), qPrintable(文.value(1)));
    QCOMPARE(r.記録()[1].形式, (old ? vbYesNoCancel : vbRetryCancel) + vbExclamation);
    QCOMPARE(終了した, !old);
    QCOMPARE(共通接続.isOpen(), old);
    if (!old) {
      QCOMPARE(文.value(2), 文.value(1));  // asked again after the retry
      QVERIFY(QFile::exists(印ファイル));
      QVERIFY(m.screen.記録.count("使用中待機") >= 2);  // looked again before asking
      return;
    }
    QCOMPARE(m.screen.記録.count("全点検:1"), 1);
    QCOMPARE(使用中印::読込み(印ファイル)->PID, qint64(::getpid()));
  }

  // A share still reports a name another mount removed a moment ago (sshfs
  // for up to about 20 s): the link answers that it exists while the read
  // finds nothing, its attributes maybe still cached. That is a mark going,
  // looked for again with the windows painting until the name is free, then
  // the book opens; never a pipe or a device said. One that stays past the
  // wait is said as a mark that cannot be read, with retry and the end.
  void staleNameOfTheShareIsWaitedFor_data() {
    QTest::addColumn<bool>("statSeesIt");
    QTest::addColumn<bool>("lstatSeesIt");
    QTest::addColumn<int>("looks");  // links refused before the name is free
    QTest::newRow("attributes still cached, the open finds nothing") << true << true << 8;
    QTest::newRow("stat finds nothing, lstat still sees it") << false << true << 8;
    QTest::newRow("only the link still meets it") << false << false << 8;
    QTest::newRow("stays past the wait") << true << true << 100000;
  }
  void staleNameOfTheShareIsWaitedFor() {
    QFETCH(bool, statSeesIt);
    QFETCH(bool, lstatSeesIt);
    QFETCH(int, looks);
    新しい機械 m;
    m.帳簿を置く();
    const testsupport::sshfs上の領域 sshfs(m.data());
    const testsupport::暫定 仮(起動時使用中待ち設定, 起動時使用中待ち{1, 3});
    const QByteArray 名 = QFile::encodeName(m.data() + "使用中端末.txt");
    int 残り = looks;
    const auto 見える = [&](const char* p, struct stat* st, bool 見る) {
      if (名 != p || 残り <= 0 || !見る) return -2;
      *st = {};
      st->st_mode = S_IFREG | 0644;
      st->st_size = 60;
      st->st_mtime = ::time(nullptr);
      st->st_nlink = 1;
      return 0;
    };
    使用中印::名の呼出し 呼出し;
    呼出し.link = [&](const char* a, const char* b) {
      if (名 == b && 残り > 0) {
        --残り;
        errno = EEXIST;
        return -1;
      }
      return ::link(a, b);
    };
    呼出し.stat = [&](const char* p, struct stat* st) {
      const int r = 見える(p, st, statSeesIt);
      return r == -2 ? ::stat(p, st) : r;
    };
    呼出し.lstat = [&](const char* p, struct stat* st) {
      const int r = 見える(p, st, lstatSeesIt);
      return r == -2 ? ::lstat(p, st) : r;
    };
    const testsupport::暫定 seam(使用中印::呼出し(), 呼出し);
    const bool stays = looks > 1000;
    testsupport::MsgResponder r;
    r.答え({vbOK, vbCancel});
    testsupport::EndCatcher end;
    const bool 終了した = 起動して終わった();
    const QStringList 文 = r.本文一覧();
    for (const QString& t : 文) QVERIFY2(!t.contains("パイプ") && !t.contains("印を 消して"), qPrintable(t));
    QCOMPARE(終了した, stays);
    QCOMPARE(共通接続.isOpen(), !stays);
    // looked again with the windows painting, longer than a mark being made
    QVERIFY2(m.screen.記録.count("使用中待機") > (stays ? 3 : looks - 1), qPrintable(m.screen.記録.join(",")));
    if (!stays) {
      QVERIFY2(文.size() == 1, qPrintable(文.join("\n---\n")));  // the share's notice alone
      QCOMPARE(使用中印::読込み(QFile::decodeName(名))->PID, qint64(::getpid()));
      return;
    }
    QVERIFY2(文.size() == 2, qPrintable(文.join("\n---\n")));
    QVERIFY2(文.value(1).startsWith("フォルダー [ " + m.data() + " ]\r\r"
                                    "上記の フォルダーに 帳簿を 使用中の 印 [ 使用中端末.txt ] が 有りますが 読めません"),
             qPrintable(文.value(1)));
    QCOMPARE(r.記録()[1].形式, vbRetryCancel + vbExclamation);
  }

  // A mark whose name cannot be examined (stat fails but for its absence:
  // a link to /dev/zero on sshfs answers EPERM, a failing disk EIO) is no
  // mark gone: after the short wait it is said as a mark that cannot be
  // read, why and where, with retry and the end, and left as it is.
  void markThatCannotBeExamined_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("cause");
    QTest::newRow("EPERM") << int(EPERM) << "この 利用者には ファイルの 読込みが 許されていません";
    QTest::newRow("EIO") << int(EIO) << "ファイルを 読み込めません";
    QTest::newRow("ESTALE") << int(ESTALE) << "ファイルを 読み込めません";
  }
  void markThatCannotBeExamined() {
    QFETCH(int, error);
    QFETCH(QString, cause);
    新しい機械 m;
    m.帳簿を置く();
    const testsupport::sshfs上の領域 sshfs(m.data());
    const testsupport::暫定 仮(起動時使用中待ち設定, 起動時使用中待ち{1, 3});
    const QString 印ファイル = m.data() + "使用中端末.txt";
    const QByteArray 印 = "端末 = レジ2\n開始 = 2026/04/20 09:05:00\nPID = 4321\n起動 = x\n";
    {
      QFile f(印ファイル);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(印);
    }
    const QByteArray 名 = QFile::encodeName(印ファイル);
    testsupport::MsgResponder r;
    r.答え({vbOK, vbRetry, vbCancel});
    // the boxes asked by each wait; let go after far more than the wait, so
    // a start that never says it fails here instead of hanging
    QList<int> 箱の数;
    m.screen.使用中 = [&] { 箱の数 << r.件数(); };
    使用中印::名の呼出し 呼出し;
    呼出し.stat = [&](const char* p, struct stat* st) {
      if (名 == p && 箱の数.size() < 40) {
        errno = error;
        return -1;
      }
      return ::stat(p, st);
    };
    const testsupport::暫定 seam(使用中印::呼出し(), 呼出し);
    testsupport::EndCatcher end;
    const bool 終了した = 起動して終わった();
    const QStringList 文 = r.本文一覧();
    QVERIFY2(文.size() == 3, qPrintable(文.join("\n---\n")));
    QVERIFY2(文.value(1).startsWith("フォルダー [ " + m.data() + " ]\r\r"
                                    "上記の フォルダーに 帳簿を 使用中の 印 [ 使用中端末.txt ] が 有りますが 読めません\r\r" +
                                    cause),
             qPrintable(文.value(1)));
    QCOMPARE(r.記録()[1].形式, vbRetryCancel + vbExclamation);
    QVERIFY2(r.記録()[1].詳細.contains(qt_error_string(error)), qPrintable(r.記録()[1].詳細));
    QCOMPARE(文.value(2), 文.value(1));  // asked again after the retry
    // within the short wait, each time
    QVERIFY2(箱の数.count(1) <= 3 && 箱の数.count(2) <= 3, qPrintable(QString::number(箱の数.size())));
    QVERIFY(終了した);
    QVERIFY(!共通接続.isOpen());
    QFile f(印ファイル);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), 印);
  }

  // The first workstation ends: killed, it leaves its marks and the next
  // start checks the journal tables fully (a folder that cannot lock first
  // offers to clear its mark), where an index that lost entries is found
  // and the damaged book's road is offered. Ended the program's own way, it
  // leaves no mark and the next start goes straight on.
  void nextStartAfterTheFirstWorkstationEnded_data() {
    QTest::addColumn<bool>("locks");
    QTest::addColumn<bool>("killed");
    QTest::newRow("killed, folder that cannot lock") << false << true;
    QTest::newRow("killed, local folder") << true << true;
    QTest::newRow("ended, folder that cannot lock") << false << false;
    QTest::newRow("ended, local folder") << true << false;
  }
  void nextStartAfterTheFirstWorkstationEnded() {
    QFETCH(bool, locks);
    QFETCH(bool, killed);
    新しい機械 m;
    m.帳簿を置く();
    std::optional<testsupport::sshfs上の領域> sshfs;
    if (!locks) sshfs.emplace(m.data());
    const QString 印ファイル = m.data() + "使用中端末.txt";
    const QString 実行印 = m.books.programFolder() + "実行中.txt";
    {
      子の端末 first(killed ? "待つ" : "終える");
      QVERIFY(first.開くまで待つ());
      // One that ends by itself may be gone before its marks are looked at.
      if (killed) {
        QCOMPARE(QFile::exists(印ファイル), !locks);
        QVERIFY(QFile::exists(実行印));
        first.殺す();
      } else {
        QVERIFY(first.p.waitForFinished(60000));
      }
    }
    QCOMPARE(QFile::exists(印ファイル), !locks && killed);
    QCOMPARE(QFile::exists(実行印), killed);
    if (killed) 索引を壊す(m.data() + "財務.MDB");

    testsupport::MsgResponder r;
    r.答え({vbOK, vbOK});
    testsupport::EndCatcher end;
    const bool 終了した = 起動して終わった();
    const QStringList 文 = r.本文一覧();
    QCOMPARE(文.size(), locks ? 0 : killed ? 2 : 1);
    if (!locks && killed) {
      QVERIFY2(文.value(1).contains("印が 残っています"), qPrintable(文.value(1)));
      QVERIFY2(文.value(1).contains("(PID "), qPrintable(文.value(1)));
      QCOMPARE(r.記録()[1].形式, vbOKCancel + vbExclamation);
    }
    QCOMPARE(m.screen.記録.contains("全点検:1"), killed);
    QCOMPARE(終了した, killed);
    const QStringList 損傷 = m.screen.記録.filter("サーバーエラー:");
    if (killed) {
      QCOMPARE(損傷, QStringList{QString("サーバーエラー:%1:%2:ファイルの 一部が 壊れています").arg(m.data()).arg(3049)});
      QVERIFY(!共通接続.isOpen());
      // the check is still owed: the next start checks again
      QVERIFY(QFile::exists(実行印));
    } else {
      QCOMPARE(損傷, QStringList{});
      QVERIFY(共通接続.isOpen());
    }
    // the book is this workstation's now, until the end of the start
    // removes the mark
    if (!locks) QCOMPARE(QFile::exists(印ファイル), !killed);
    if (!locks && !killed) QCOMPARE(使用中印::読込み(印ファイル)->PID, qint64(::getpid()));
  }

  // A running mark another user left in the program folder (a start with
  // sudo that ended uncleanly: root's file), the program run as the shop's
  // user, its real identity. Where the folder is the user's, the mark is
  // made anew as the user's: the first start says what it could not read
  // and checks the book, its clean end removes the mark, and the next start
  // goes straight on. Where the folder is not the user's, each start says
  // once that the mark cannot be replaced, naming its owner.
  void runningMarkOfAnotherUser_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("usersFolder");
    QTest::newRow("root's 0600, the user's folder") << 0600 << true;
    QTest::newRow("root's 0644, the user's folder") << 0644 << true;
    // root's folder that takes the user's files but keeps root's (sticky)
    QTest::newRow("root's 0600, root's sticky folder") << 0600 << false;
  }
  void runningMarkOfAnotherUser() {
    QFETCH(int, mode);
    QFETCH(bool, usersFolder);
    if (::geteuid() != 0) QSKIP("another user's file is made as root");
    constexpr uid_t 利用者 = 65534;
    新しい機械 m;
    m.帳簿を置く();
    const QString 実行印 = m.books.programFolder() + "実行中.txt";
    const QByteArray 印 = "端末 = " + QHostInfo::localHostName().toUtf8() + "\n開始 = 2026/04/20 09:05:00\nPID = 4321\n起動 = x\n";
    QDirIterator it(m.books.root(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QVERIFY(::chown(QFile::encodeName(m.books.root()).constData(), 利用者, 利用者) == 0);
    while (it.hasNext()) {
      const QString f = it.next();
      if (!usersFolder && QDir::cleanPath(f) == QDir::cleanPath(m.books.programFolder())) continue;
      QVERIFY(::lchown(QFile::encodeName(f).constData(), 利用者, 利用者) == 0);
    }
    {
      QFile f(実行印);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(印);
    }
    QVERIFY(::chmod(QFile::encodeName(実行印).constData(), mode_t(mode)) == 0);
    if (!usersFolder) QVERIFY(::chmod(QFile::encodeName(m.books.programFolder()).constData(), 01777) == 0);
    const auto 起動 = [&]() -> QByteArray {
      子の端末 c("終える", {}, 利用者);
      if (!c.開くまで待つ()) return "did not open: " + c.out;
      if (!c.p.waitForFinished(60000) || c.p.exitCode() != 0) return "no clean end: " + c.out;
      return c.out + c.p.readAllStandardOutput();
    };
    const QByteArray 一回目 = 起動();
    QVERIFY2(一回目.endsWith("開いた\n"), 一回目.constData());
    QCOMPARE(一回目.count("箱 "), mode == 0600 || !usersFolder ? 1 : 0);
    if (!usersFolder) {
      QVERIFY2(一回目.contains("置き換えられません"), 一回目.constData());
      QVERIFY2(一回目.contains("持ち主は [ root ]"), 一回目.constData());
      QFile f(実行印);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QCOMPARE(f.readAll(), 印);
      QCOMPARE(QFileInfo(実行印).ownerId(), 0u);
      // said again at the next start, as once more it cannot be replaced
      QCOMPARE(起動().count("箱 "), 1);
      return;
    }
    if (mode == 0600) QVERIFY2(一回目.contains("許されていません"), 一回目.constData());
    // the clean end after the full check removed the mark made anew
    QVERIFY(!QFileInfo::exists(実行印));
    const QByteArray 二回目 = 起動();
    QVERIFY2(二回目.endsWith("開いた\n") && !二回目.contains("箱 "), 二回目.constData());
  }

  // A mark whose process number has since gone to another process: a live
  // process that started at another time is not the mark's. On a folder
  // that cannot lock the mark is offered as left (cleared, the book checked
  // fully); on a local folder the running mark is taken over and the book
  // checked fully.
  // A process that has ended but is not yet reaped (a zombie) is none either.
  void markWhoseProcessNumberWentToAnother_data() {
    QTest::addColumn<bool>("locks");
    QTest::addColumn<bool>("zombie");
    QTest::newRow("folder that cannot lock") << false << false;
    QTest::newRow("local folder") << true << false;
    QTest::newRow("folder that cannot lock, ended unreaped") << false << true;
    QTest::newRow("local folder, ended unreaped") << true << true;
  }
  void markWhoseProcessNumberWentToAnother() {
    QFETCH(bool, locks);
    QFETCH(bool, zombie);
    新しい機械 m;
    m.帳簿を置く();
    std::optional<testsupport::sshfs上の領域> sshfs;
    if (!locks) sshfs.emplace(m.data());
    QProcess other;
    pid_t 亡骸 = 0;
    QByteArray 始動 = "1";
    if (zombie) {
      亡骸 = ::fork();
      if (亡骸 == 0) ::_exit(0);
      QVERIFY(亡骸 > 0);
      // until it has ended; the mark holds its own start
      for (QByteArray 状態; 状態 != "Z"; QThread::msleep(5)) {
        QFile st(QStringLiteral("/proc/%1/stat").arg(亡骸));
        QVERIFY(st.open(QIODevice::ReadOnly));
        const QByteArray stat = st.readAll();
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        状態 = fields.value(0);
        始動 = fields.value(19);
      }
    } else {
      other.start("sleep", {"600"});
      QVERIFY(other.waitForStarted());
    }
    const qint64 pid = zombie ? qint64(亡骸) : other.processId();
    QFile boot("/proc/sys/kernel/random/boot_id");
    QVERIFY(boot.open(QIODevice::ReadOnly));
    const QString 印ファイル = locks ? m.books.programFolder() + "実行中.txt" : m.data() + "使用中端末.txt";
    {
      QFile f(印ファイル);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(("端末 = " + QHostInfo::localHostName() + "\n開始 = 2026/04/20 09:05:00\nPID = " + QString::number(pid) +
               "\n起動 = " + QString::fromLatin1(boot.readAll()).trimmed() + "\n始動 = " + QString::fromLatin1(始動) +
               "\n")
                  .toUtf8());
    }
    struct 刈取り {
      pid_t p;
      ~刈取り() {
        if (p > 0) ::waitpid(p, nullptr, 0);
      }
    } 後{亡骸};
    testsupport::MsgResponder r;
    r.答え({vbOK, vbOK});
    testsupport::EndCatcher end;
    try {
      起動時処理("初回");
    } catch (const program_end::終了&) {
    }
    other.kill();
    other.waitForFinished();
    const QStringList 文 = r.本文一覧();
    QVERIFY2(文.size() == (locks ? 0 : 2), qPrintable(文.join("\n---\n")));
    if (!locks) QVERIFY2(文.value(1).contains("印が 残っています"), qPrintable(文.value(1)));
    QVERIFY(m.screen.記録.contains("全点検:1"));
    QVERIFY(共通接続.isOpen());
    QCOMPARE(使用中印::読込み(印ファイル)->PID, qint64(::getpid()));
  }

  // A shop's PC shut down, or its user logged out, with the program open:
  // SIGTERM or SIGHUP end it as its menu's end does, without questions. Its
  // marks go (the next start neither waits for it nor checks the book
  // fully); a posting under way is finished first, never left half done.
  void signalEndsTheProgramAsItsEndDoes_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("posting");
    QTest::newRow("SIGTERM") << int(SIGTERM) << false;
    QTest::newRow("SIGHUP") << int(SIGHUP) << false;
    QTest::newRow("SIGTERM during a posting") << int(SIGTERM) << true;
  }
  void signalEndsTheProgramAsItsEndDoes() {
    QFETCH(int, signal);
    QFETCH(bool, posting);
    新しい機械 m;
    m.帳簿を置く();
    const testsupport::sshfs上の領域 sshfs(m.data());
    const QString 印ファイル = m.data() + "使用中端末.txt";
    const QString 実行印 = m.books.programFolder() + "実行中.txt";
    const QString go = m.books.root() + "/go";
    {
      子の端末 first(posting ? "合図、書込み中" : "合図", go);
      QVERIFY(first.開くまで待つ(posting ? "書込み中\n" : "開いた\n"));
      QVERIFY(QFile::exists(印ファイル));
      QVERIFY(QFile::exists(実行印));
      ::kill(pid_t(first.p.processId()), signal);
      if (posting) {
        // the end waits for the posting's commit
        QVERIFY(!first.p.waitForFinished(300));
        QFile(go).open(QIODevice::WriteOnly);
      }
      QVERIFY(first.p.waitForFinished(60000));
      QCOMPARE(first.p.exitStatus(), QProcess::NormalExit);
      QCOMPARE(first.p.exitCode(), 0);
    }
    QVERIFY(!QFile::exists(印ファイル));
    QVERIFY(!QFile::exists(実行印));
    QVERIFY(!QFile::exists(m.data() + "財務.MDB-journal"));
    {
      db::Connection c;
      c.open(m.data() + "財務.MDB");
      QCOMPARE(db::scalar(c, "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = '合図の試し'").toInt(), posting ? 1 : 0);
    }
    testsupport::MsgResponder r;
    r.答え({vbOK});
    起動時処理("初回");
    QCOMPARE(r.件数(), 1);  // the folder's notice alone
    QVERIFY(!m.screen.記録.contains("全点検:1"));
    QVERIFY(共通接続.isOpen());
  }

  // A mark of another machine may be of a workstation that still works:
  // the box offers to look again, the shop's word that it has ended (the
  // mark cleared, the book checked fully) or the end.
  void markOfAnotherMachine() {
    新しい機械 m;
    m.帳簿を置く();
    const testsupport::sshfs上の領域 sshfs(m.data());
    const QString 印ファイル = m.data() + "使用中端末.txt";
    {
      QFile f(印ファイル);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("端末 = レジ2\n開始 = 2026/04/20 09:05:00\nPID = 4321\n起動 = x\n");
    }
    testsupport::MsgResponder r;
    r.答え({vbOK, vbYes, vbNo});
    起動時処理("初回");
    QCOMPARE(r.件数(), 3);
    const QString 文 = r.本文一覧().value(1);
    QVERIFY2(文.contains("上記の フォルダーの 帳簿は 端末 [ レジ2 ] (PID 4321) が 2026/04/20 09:05 から 使用中です"),
             qPrintable(文));
    QVERIFY2(文.endsWith("もう一度 開く = はい\r\r"
                         "その 端末は 終了している ( 印を 消して 開く ) = いいえ\r\r"
                         "Sorvaneを 終了する = キャンセル"),
             qPrintable(文));
    QCOMPARE(r.記録()[1].形式, vbYesNoCancel + vbExclamation);
    QCOMPARE(r.本文一覧().value(2), 文);
    QVERIFY(共通接続.isOpen());
    QCOMPARE(m.screen.記録.count("全点検:1"), 1);
    QCOMPARE(使用中印::読込み(印ファイル)->PID, qint64(::getpid()));
  }

  void noPrinterEnds() {
    新しい機械 m(QStringList{});
    printing::内蔵PDF設定(false);
    m.帳簿を置く();
    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    printing::内蔵PDF設定(true);
    QCOMPARE(r.本文一覧().last(), 起動メッセージE());
    QCOMPARE(r.本文一覧().last(), QString("この コンピュータには プリンタドライバーが 登録されてません\r\r"
                                          "プリンタドライバーの 登録が 無いと Sorvaneは 起動出来ません\r\r"
                                          "プリンタを 先に 登録して下さい\r\r終了します"));
  }

  // The memory run out during the start: said in the shop's words (the
  // technical text behind the detail button), then the end with the run's
  // mark removed; never a start left standing.
  void outOfMemoryDuringTheStartEnds() {
    新しい機械 m;
    m.帳簿を置く();
    起動時画面 g = m.screen.hooks();
    g.メニュー日付表示 = [](const QString&) { throw std::bad_alloc(); };
    const testsupport::暫定 仮(起動時画面設定, g);
    testsupport::MsgResponder r;
    testsupport::EndCatcher end;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, 起動時処理("初回"));
    QCOMPARE(r.件数(), 1);
    QVERIFY2(r.本文一覧()[0].startsWith("メモリーが 足りません\r\r") && r.本文一覧()[0].endsWith("終了します"),
             qPrintable(r.本文一覧()[0]));
    QVERIFY(!r.記録()[0].詳細.isEmpty());
    QVERIFY(!QFile::exists(m.books.programFolder() + "実行中.txt"));
    QVERIFY(!共通接続.isOpen());
  }

  void workingDate_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("expected");
    QTest::newRow("today's month") << "1" << "202604" << QDate(2026, 4, 20) << "2026/04/20";
    QTest::newRow("next month") << "1" << "202605" << QDate(2026, 4, 20) << "2026/04/20";
    QTest::newRow("month before") << "1" << "202603" << QDate(2026, 4, 20) << "2026/04/20";
    QTest::newRow("two months before") << "1" << "202604" << QDate(2026, 6, 20) << "2026/04/01";
  }
  void workingDate() {
    QFETCH(QString, choice);
    QFETCH(QString, newest);
    QFETCH(QDate, today);
    QFETCH(QString, expected);
    testsupport::TempBooks books;
    QCOMPARE(起動時処理日付(choice, newest, today), expected);
  }
};

TRELMONT_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
