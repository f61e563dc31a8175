#pragma once
// Queues of the test suite's own print server (tests/support/cupsd.sh, which
// sets CUPS_SERVER): each test makes queues of its own, so tests running
// side by side never see each other's jobs or states.
#include <cups/cups.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QThread>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace testsupport {

inline bool 印刷サーバー有り() { return !qEnvironmentVariableIsEmpty("CUPS_SERVER"); }

// The waits and tries of these helpers. A limit only bounds a hang: each
// thing waited for comes in a moment on a quiet machine and in seconds
// beside a build, and no test's outcome rests on one of them.
namespace 待ち {
// One of CUPS's commands: a driver queue's setup reads its PPD and writes
// the server's files, and on two cores under the whole suite a command
// waits its turn at the server for over half a minute.
inline constexpr int CUPS命令ms = 120000;
// A driverless queue is made again this many times: its printer may not
// answer yet, or the server reckons its formats short (どこでも待ち行列追加).
inline constexpr int どこでも試行回数 = 5;
// The server asks the printer and writes the PPD in a thread of its own,
// which a loaded server starts late.
inline constexpr int PPD作成ms = 30000;
// The server's notices are asked for again this often while the PPD is
// awaited, and the queue looked at between the asks.
inline constexpr int 知らせ問い間隔ms = 200;
inline constexpr int 知らせ見直しms = 20;
// Between two makings of a queue: the server has removed the first.
inline constexpr int 作り直し間隔ms = 200;
// An office printer is started on this many ports at most: a port free a
// moment before may have been taken meanwhile.
inline constexpr int 起動試行回数 = 5;
// An ippeveprinter starting, answering by its name once it listens, and
// ending after its kill.
inline constexpr int 印刷機起動ms = 10000;
inline constexpr int 印刷機応答ms = 10000;
inline constexpr int 印刷機終了ms = 10000;
// One connection to it while it is asked whether it answers; it is asked
// again this often.
inline constexpr int 印刷機接続ms = 1000;
inline constexpr int 印刷機見直しms = 100;
// A job done with: a driver queue's filters run first, and a backend that
// cannot reach its device tries for a while before it gives up.
inline constexpr int ジョブ終了ms = 60000;
inline constexpr int ジョブ見直しms = 100;
}  // namespace 待ち

// Queues are added, changed and removed one at a time across the suite's
// processes (TRELMONT_CUPS_LOCK, from cupsd.sh), and none while the server
// makes a driverless queue's PPD: the server's thread for it walks the MIME
// types that a queue's setup adds to and its removal takes from, and a
// change under the walk ends the server (a segfault in that thread). Held
// again inside a holder's scope, it is the same hold.
class 待ち行列設定の錠 {
 public:
  待ち行列設定の錠() {
    if (深さ()++ > 0) return;
    const QByteArray 場所 = qgetenv("TRELMONT_CUPS_LOCK");
    if (場所.isEmpty()) return;
    fd_ = ::open(場所.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~待ち行列設定の錠() {
    if (--深さ() == 0 && fd_ >= 0) ::close(fd_);
  }
  待ち行列設定の錠(const 待ち行列設定の錠&) = delete;
  待ち行列設定の錠& operator=(const 待ち行列設定の錠&) = delete;

 private:
  static int& 深さ() {
    static int d = 0;
    return d;
  }
  int fd_ = -1;
};

// Runs one of CUPS's commands (lpadmin, cupsreject, ...); true when it did.
inline bool CUPS操作(const QString& 命令, const QStringList& 引数) {
  std::optional<待ち行列設定の錠> 錠;
  if (命令 == QLatin1String("lpadmin")) 錠.emplace();
  QProcess p;
  p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  p.start(命令, 引数);
  return p.waitForFinished(待ち::CUPS命令ms) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// A name no other test uses.
inline QString 待ち行列名(const QString& 用途) {
  static int n = 0;
  return QStringLiteral("tst-%1-%2-%3").arg(用途).arg(QCoreApplication::applicationPid()).arg(++n);
}

// An A4 PostScript driver queue of that name that prints into /dev/null
// (again, after it was deleted); true when it is there.
inline bool A4待ち行列追加(const QString& q) {
  return CUPS操作(QStringLiteral("lpadmin"),
                  {"-p", q, "-E", "-v", "file:///dev/null", "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o",
                   "media-default=A4", "-o", "printer-error-policy=abort-job"});
}

// Such a queue of a name of its own; "" when it could not be made.
inline QString A4待ち行列作成(const QString& 用途) {
  const QString q = 待ち行列名(用途);
  return A4待ち行列追加(q) ? q : QString();
}

// A queue of the cups-pdf driver and backend, as a shop's PDF printer is
// set up; "" when it could not be made.
inline QString PDF待ち行列作成(const QString& 用途) {
  const QString q = 待ち行列名(用途);
  if (!CUPS操作(QStringLiteral("lpadmin"), {"-p", q, "-E", "-v", "cups-pdf:/", "-P",
                                         "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"}))
    return {};
  return q;
}

// A port on 127.0.0.1 that nothing listens on.
inline quint16 閉じたポート() {
  QTcpServer s;
  if (!s.listen(QHostAddress::LocalHost)) return 9;
  return s.serverPort();
}

// A raw queue in front of a listener on 127.0.0.1.
inline QString 生待ち行列作成(const QString& 用途, quint16 ポート) {
  const QString q = 待ち行列名(用途);
  if (!CUPS操作(QStringLiteral("lpadmin"), {"-p", q, "-E", "-v", QStringLiteral("socket://127.0.0.1:%1").arg(ポート),
                                         "-m", "raw", "-o", "printer-error-policy=abort-job"}))
    return {};
  return q;
}

// An A4 driver queue in front of a device that cannot be reached (a closed
// port behind 装置URI), with the lpadmin options given.
inline QString 不通待ち行列作成(const QString& 用途, const QString& 装置URI, const QStringList& 設定 = {}) {
  const QString q = 待ち行列名(用途);
  QStringList 引数{"-p", q, "-E", "-v", 装置URI, "-P", "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd", "-o",
                 "media-default=A4", "-o", "printer-error-policy=abort-job"};
  for (const QString& o : 設定) 引数 << "-o" << o;
  return CUPS操作(QStringLiteral("lpadmin"), 引数) ? q : QString();
}

// The server's answer about one attribute of the queue (nullptr when it
// gave none); the caller deletes it.
inline ipp_t* 待ち行列の属性(const QString& q, const char* 名前) {
  ipp_t* req = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   q.toUtf8().constData());
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, 名前);
  return cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
}

// The document formats the server says the queue takes.
inline QStringList 待ち行列の形式(const QString& q) {
  ipp_t* resp = 待ち行列の属性(q, "document-format-supported");
  QStringList r;
  if (ipp_attribute_t* a = resp ? ippFindAttribute(resp, "document-format-supported", IPP_TAG_ZERO) : nullptr)
    for (int i = 0; i < ippGetCount(a); ++i) r << QString::fromUtf8(ippGetString(a, i, nullptr));
  ippDelete(resp);
  return r;
}

// Whether the queue is gone: the server removes a queue whose printer did
// not answer once its thread gives up.
inline bool 待ち行列無し(const QString& q) {
  ippDelete(待ち行列の属性(q, "printer-name"));
  return cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND;
}

// The server's word that it set a printer up anew from its PPD
// (printer-config-changed), from its making on: a pull subscription of the
// whole server, cancelled when it goes.
class 設定変更の知らせ {
 public:
  設定変更の知らせ() {
    ipp_t* req = ippNewRequest(IPP_OP_CREATE_PRINTER_SUBSCRIPTIONS);
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(req, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-pull-method", nullptr, "ippget");
    ippAddString(req, IPP_TAG_SUBSCRIPTION, IPP_TAG_KEYWORD, "notify-events", nullptr, "printer-config-changed");
    ippAddInteger(req, IPP_TAG_SUBSCRIPTION, IPP_TAG_INTEGER, "notify-lease-duration", 600);
    ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
    if (ipp_attribute_t* a = resp ? ippFindAttribute(resp, "notify-subscription-id", IPP_TAG_INTEGER) : nullptr)
      番号_ = ippGetInteger(a, 0);
    ippDelete(resp);
  }
  ~設定変更の知らせ() {
    if (番号_ <= 0) return;
    ipp_t* req = ippNewRequest(IPP_OP_CANCEL_SUBSCRIPTION);
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddInteger(req, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-id", 番号_);
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/"));
  }
  設定変更の知らせ(const 設定変更の知らせ&) = delete;
  設定変更の知らせ& operator=(const 設定変更の知らせ&) = delete;

  bool 有効() const { return 番号_ > 0; }
  // True once the server said so of the queue, ms milliseconds at most.
  bool 待つ(const QString& q, int ms) {
    const QByteArray 名 = q.toUtf8();
    QElapsedTimer t;
    t.start();
    while (有効()) {
      ipp_t* req = ippNewRequest(IPP_OP_GET_NOTIFICATIONS);
      ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, "ipp://localhost/");
      ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
      ippAddInteger(req, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-subscription-ids", 番号_);
      ippAddInteger(req, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "notify-sequence-numbers", 次_);
      ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
      bool 有り = false;
      for (ipp_attribute_t* a = ippFirstAttribute(resp); a; a = ippNextAttribute(resp)) {
        if (ippGetGroupTag(a) != IPP_TAG_EVENT_NOTIFICATION || !ippGetName(a)) continue;
        if (!strcmp(ippGetName(a), "notify-sequence-number"))
          次_ = std::max(次_, ippGetInteger(a, 0) + 1);
        else if (!strcmp(ippGetName(a), "printer-name") && 名 == ippGetString(a, 0, nullptr))
          有り = true;
      }
      ippDelete(resp);
      if (有り) return true;
      if (t.elapsed() >= ms) return false;
      QThread::msleep(待ち::知らせ見直しms);
    }
    return false;
  }

 private:
  int 番号_ = 0;
  int 次_ = 1;
};

// A driverless queue (-m everywhere) for 用途 in front of the printer at uri,
// as a shop sets up an office printer; its name once it takes PDF, "" when
// it could not be made.
// lpadmin hands "everywhere" to the server, which answers at once with a
// queue of no PPD (make and model "Local Raw Printer", taking any format)
// and asks the printer and writes the PPD in a thread of its own. That
// thread then reckons the formats the queue takes by walking the server's
// MIME types while the server goes on serving with the same types (a PPD
// fetched: its type is looked up), nothing between the two: the walk may
// end early, and the queue refuses PDF at Send-Document though its
// Create-Job was taken (seen: 2, 4, 8 types of 33; others 18 or 39). So
// the setup waits for the server's word that the queue has its PPD, has the
// server set the queue up once more from it on its own path (any lpadmin -o
// does so; abort-job is the server's own policy), and only then asks what
// it takes. A printer just started may not give its attributes at once:
// such a queue is made again.
inline QString どこでも待ち行列追加(const QString& 用途, const QString& uri) {
  for (int i = 0; i < 待ち::どこでも試行回数; ++i) {
    // A name of its own each try: a queue left behind may still be worked on.
    const QString q = 待ち行列名(用途);
    // Until the PPD is made and the queue set up from it, or it is gone.
    待ち行列設定の錠 錠;
    設定変更の知らせ 知らせ;
    if (!知らせ.有効()) {
      qWarning("queue %s: the print server gives no word of its printers", qPrintable(q));
      return {};
    }
    if (CUPS操作(QStringLiteral("lpadmin"), {"-p", q, "-E", "-v", uri, "-m", "everywhere"})) {
      // The queue may show as temporary while the thread works: only its word
      // or the queue gone ends the wait.
      QElapsedTimer t;
      t.start();
      bool 出来た = false;
      while (!(出来た = 知らせ.待つ(q, 待ち::知らせ問い間隔ms)) && t.elapsed() < 待ち::PPD作成ms &&
             !待ち行列無し(q)) {
      }
      if (!出来た) {
        // Removing a queue while the server's thread still works on it ends
        // the server (a segfault in its thread): it is left for the server.
        qWarning("queue %s: the print server made no PPD for it; made again", qPrintable(q));
      } else if (CUPS操作(QStringLiteral("lpadmin"), {"-p", q, "-o", "printer-error-policy=abort-job"})) {
        const QStringList 形式 = 待ち行列の形式(q);
        if (形式.contains(QStringLiteral("application/pdf"))) return q;
        qWarning("queue %s came up taking only %s; made again", qPrintable(q), qPrintable(形式.join(u',')));
        CUPS操作(QStringLiteral("lpadmin"), {"-x", q});
      } else {
        CUPS操作(QStringLiteral("lpadmin"), {"-x", q});
      }
    }
    QThread::msleep(待ち::作り直し間隔ms);
  }
  return {};
}

// An office printer of a test's own: an ippeveprinter on a port of its own
// with an office printer's papers (TRELMONT_EVERYWHERE_PPD), keeping every
// document it gets in 保管先; 命令 runs for each job it prints (its end ends
// the job). Started and ended by its PID; ended when it goes.
class 事務所プリンター {
 public:
  explicit 事務所プリンター(QString 保管先)
      : 保管先_(std::move(保管先)),
        名前_(QStringLiteral("tst-office-%1-%2").arg(QCoreApplication::applicationPid()).arg(++通し番号())),
        ポート_(空きポート()) {}
  ~事務所プリンター() { 停止(); }
  事務所プリンター(const 事務所プリンター&) = delete;
  事務所プリンター& operator=(const 事務所プリンター&) = delete;

  // Starts it (again, on the same port; keeping what it gets in 保管先 when
  // given); true once it answers by its own name (待ち::印刷機応答ms at most
  // a try). False where the suite has no driverless printer. Its port is one
  // the system had free a moment before: until the printer first answered,
  // a port another took meanwhile (where its ippeveprinter cannot listen,
  // and another printer may answer) is left for a new one.
  bool 起動(const QString& 命令 = QStringLiteral("/bin/true"), const QString& 保管先 = {}) {
    if (!保管先.isEmpty()) 保管先_ = 保管先;
    const QString bus = qEnvironmentVariable("TRELMONT_EVERYWHERE_BUS");
    const QString ppd = qEnvironmentVariable("TRELMONT_EVERYWHERE_PPD");
    if (bus.isEmpty() || ppd.isEmpty() || !QDir().mkpath(保管先_)) return false;
    for (int i = 0; i < 待ち::起動試行回数 && ポート_ != 0; ++i) {
      停止();
      if (開始(命令, bus, ppd)) return 答えた_ = true;
      if (答えた_) break;
      ポート_ = 空きポート();
    }
    停止();
    return false;
  }
  // Ends it at once, as a printer whose power is cut.
  void 停止() {
    if (機_.state() == QProcess::NotRunning) return;
    機_.kill();
    機_.waitForFinished(待ち::印刷機終了ms);
  }
  // A shell script of those lines at that path, as a command for 起動; ""
  // when it could not be written.
  static QString 手順(const QString& パス, const QByteArray& 行) {
    QFile f(パス);
    if (!f.open(QIODevice::WriteOnly) || f.write("#!/bin/sh\n" + 行) < 0) return {};
    f.close();
    return f.setPermissions(f.permissions() | QFileDevice::ExeOwner) ? パス : QString();
  }
  QString URI() const { return QStringLiteral("ipp://127.0.0.1:%1/ipp/print").arg(ポート_); }
  // A driverless queue (-m everywhere) in front of it; "" when it could not
  // be made.
  QString 待ち行列作成(const QString& 用途) const {
    return どこでも待ち行列追加(用途, URI());
  }
  // The documents it got, oldest first.
  QStringList 受取文書() const {
    QDir d(保管先_);
    QStringList r;
    for (const QString& f : d.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time | QDir::Reversed))
      r << d.filePath(f);
    return r;
  }

 private:
  static int& 通し番号() {
    static int n = 0;
    return n;
  }
  // A port on 127.0.0.1 the system has free; 0 when it gave none.
  static quint16 空きポート() {
    quint16 r = 0;
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
      r = ntohs(a.sin_port);
    if (s >= 0) ::close(s);
    return r;
  }
  bool 開始(const QString& 命令, const QString& bus, const QString& ppd) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), bus);
    機_.setProcessEnvironment(env);
    機_.setStandardOutputFile(QProcess::nullDevice());
    機_.setStandardErrorFile(QProcess::nullDevice());
    機_.start(QStringLiteral("ippeveprinter"),
              {"-r", "off", "-p", QString::number(ポート_), "-d", 保管先_, "-k", "-c", 命令, "-P", ppd, 名前_});
    if (!機_.waitForStarted(待ち::印刷機起動ms)) return false;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 待ち::印刷機応答ms && 機_.state() == QProcess::Running) {
      if (自分が答える()) return true;
      QThread::msleep(待ち::印刷機見直しms);
    }
    return false;
  }
  // Whether the printer that answers on its port is this one.
  bool 自分が答える() const {
    http_t* h = httpConnect2("127.0.0.1", ポート_, nullptr, AF_INET, HTTP_ENCRYPTION_NEVER, 0, 待ち::印刷機接続ms, nullptr);
    if (!h) return false;
    ipp_t* req = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, URI().toUtf8().constData());
    ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    ipp_t* resp = cupsDoRequest(h, req, "/ipp/print");
    ipp_attribute_t* a = resp ? ippFindAttribute(resp, "printer-name", IPP_TAG_NAME) : nullptr;
    const bool r = a && 名前_ == QString::fromUtf8(ippGetString(a, 0, nullptr));
    ippDelete(resp);
    httpClose(h);
    return r;
  }

  QString 保管先_;
  QString 名前_;
  quint16 ポート_ = 0;
  bool 答えた_ = false;
  QProcess 機_;
};

// A job's attribute as the server keeps it, its first value as text ("" when
// it has none).
inline QString ジョブ属性(int id, const char* 名前) {
  ipp_t* req = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", id);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, 名前);
  ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
  QString r;
  if (ipp_attribute_t* a = resp ? ippFindAttribute(resp, 名前, IPP_TAG_ZERO) : nullptr) {
    if (ippGetValueTag(a) == IPP_TAG_ENUM || ippGetValueTag(a) == IPP_TAG_INTEGER)
      r = QString::number(ippGetInteger(a, 0));
    else
      r = QString::fromUtf8(ippGetString(a, 0, nullptr));
  }
  ippDelete(resp);
  return r;
}

// Waits until the job is done with (completed, cancelled or aborted),
// 待ち::ジョブ終了ms at most; its job-state then.
inline int ジョブ終了待ち(int id) {
  QElapsedTimer t;
  t.start();
  int s = 0;
  while ((s = ジョブ属性(id, "job-state").toInt()) < IPP_JSTATE_CANCELED && t.elapsed() < 待ち::ジョブ終了ms)
    QThread::msleep(待ち::ジョブ見直しms);
  return s;
}

inline bool 待ち行列削除(const QString& q) { return CUPS操作(QStringLiteral("lpadmin"), {"-x", q}); }

// Deletes the queues when it goes, whether the test passed or not.
struct 待ち行列片付け {
  QStringList 待ち行列;
  ~待ち行列片付け() {
    for (const QString& q : 待ち行列)
      if (!q.isEmpty()) 待ち行列削除(q);
  }
};

// Every job the server holds or held for the queue, done or not.
inline QList<int> ジョブ一覧(const QString& q) {
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ALL);
  QList<int> r;
  for (int i = 0; i < n; ++i)
    if (QString::fromUtf8(jobs[i].dest) == q) r << jobs[i].id;
  cupsFreeJobs(n, jobs);
  return r;
}

// The jobs of the queue not done with yet: pending, held, processing or
// stopped, that may still print.
inline QList<int> 未完了ジョブ一覧(const QString& q) {
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
  QList<int> r;
  for (int i = 0; i < n; ++i)
    if (QString::fromUtf8(jobs[i].dest) == q) r << jobs[i].id;
  cupsFreeJobs(n, jobs);
  return r;
}

// The document of a job as the server keeps it in its spool.
inline QString ジョブ文書(int id) {
  return qEnvironmentVariable("TRELMONT_CUPS_SPOOL") + QStringLiteral("/d%1-001").arg(id, 5, 10, QChar(u'0'));
}

}  // namespace testsupport
