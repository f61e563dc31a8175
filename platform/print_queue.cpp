#include "platform/print_queue.h"

#include <cups/cups.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/event_pump.h"
#include "platform/paths.h"
#include "platform/print_error.h"

namespace print_queue {

namespace {

QString 最終誤り() { return QString::fromUtf8(cupsLastErrorString()); }

QString 名(const QString& 待ち行列) { return QStringLiteral("プリンター [ %1 ] が ").arg(待ち行列); }
QString 不在(const QString& 待ち行列) { return 名(待ち行列) + QStringLiteral("見つかりません"); }
QString 不受付(const QString& 待ち行列) { return 名(待ち行列) + QStringLiteral("印刷を 受け付けていません"); }
QString 停止(const QString& 待ち行列) { return 名(待ち行列) + QStringLiteral("停止しています"); }
QString 無応答() { return QStringLiteral("印刷サーバーが 応答しません"); }
QString 不通文(const QString& 待ち行列) {
  return QStringLiteral("プリンター [ %1 ] に つながりません。\r電源と 接続を 確かめて下さい").arg(待ち行列);
}

printing::印刷エラー 拒否(const QString& 待ち行列, const QString& 案内, const QString& 理由) {
  qWarning("print queue %s: %s", qPrintable(待ち行列), qPrintable(理由));
  return printing::印刷エラー(printing::印刷エラー番号, 案内, 理由);
}

// A job the server would not create: the queue is gone, takes no jobs, or
// the server is not there.
printing::印刷エラー 作成拒否(const QString& 待ち行列) {
  const ipp_status_t s = cupsLastError();
  const QString 理由 = 最終誤り();
  if (s == IPP_STATUS_ERROR_NOT_FOUND) return 拒否(待ち行列, 不在(待ち行列), 理由);
  if (s == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS) return 拒否(待ち行列, 不受付(待ち行列), 理由);
  if (s == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || s == IPP_STATUS_ERROR_INTERNAL) return 拒否(待ち行列, 無応答(), 理由);
  return 拒否(待ち行列, 名(待ち行列) + QStringLiteral("印刷を 受け付けませんでした"), 理由);
}

ipp_t* 属性問合せ(const QByteArray& 名前, const char* 区分) {
  ipp_t* req = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/%s/%s", 区分,
                   名前.constData());
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const 項目[] = {"printer-state", "printer-is-accepting-jobs", "printer-state-reasons",
                                     "printer-state-message"};
  ippAddStrings(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 4, nullptr, 項目);
  ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
  if (resp && cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    ippDelete(resp);
    return nullptr;
  }
  return resp;
}

void 追跡(const QString& 待ち行列, int id, const QString& 表題, const QByteArray& データ, bool 取消す, bool 一括で);

int& 取消し範囲() {
  static int n = 0;
  return n;
}

int 送信(const QString& 待ち行列, const QString& 表題, const char* 形式, const QByteArray& データ,
         const 設定一覧& 設定, 待ちの案内 案内) {
  const QByteArray q = 待ち行列.toUtf8();
  const QByteArray t = 表題.toUtf8();
  cups_option_t* opts = nullptr;
  int n = 0;
  for (const auto& [k, v] : 設定) n = cupsAddOption(k.constData(), v.constData(), n, &opts);
  const QByteArray 印 = 端末印().toUtf8();
  n = cupsAddOption(端末属性, 印.constData(), n, &opts);
  const int id = cupsCreateJob(CUPS_HTTP_DEFAULT, q.constData(), t.constData(), n, opts);
  cupsFreeOptions(n, opts);
  if (id <= 0) throw 作成拒否(待ち行列);
  // A job the server took but whose document did not arrive whole is
  // cancelled, so half a document never prints.
  const auto 中止 = [&](const QString& 理由) {
    cupsCancelJob2(CUPS_HTTP_DEFAULT, q.constData(), id, 0);
    return 拒否(待ち行列, QStringLiteral("プリンター [ %1 ] に 印刷内容を 送れませんでした").arg(待ち行列), 理由);
  };
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, q.constData(), id, t.constData(), 形式, 1) != HTTP_STATUS_CONTINUE)
    throw 中止(最終誤り());
  if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, データ.constData(), size_t(データ.size())) != HTTP_STATUS_CONTINUE) {
    const QString 理由 = 最終誤り();
    cupsFinishDocument(CUPS_HTTP_DEFAULT, q.constData());
    throw 中止(理由);
  }
  if (cupsFinishDocument(CUPS_HTTP_DEFAULT, q.constData()) > IPP_STATUS_OK_CONFLICTING) throw 中止(最終誤り());
  const bool 取消す = qstrcmp(形式, CUPS_FORMAT_RAW) == 0 || 取消し範囲() > 0;
  追跡(待ち行列, id, 表題, データ, 取消す, !取消す && 案内 == 待ちの案内::一括の終わり);
  return id;
}

}  // namespace

namespace {

// A driver queue's backend speaks only after its filters have begun, which
// takes a loaded machine some four seconds.
constexpr int 既定追跡時間ms = 5000;
int& 追跡時間() {
  static int ms = 既定追跡時間ms;
  return ms;
}

// A followed job is looked at again this often: the server answers at once,
// and a tenth of a second more is not seen at the screen.
constexpr auto 見直し間隔 = std::chrono::milliseconds(100);
// A network printer asked itself is given this long to take a connection:
// one that is there takes it at once, and a busy network or machine is not
// taken for a lost printer.
constexpr int 装置応答待ちms = 2000;
// At a run's end the printer is asked again no sooner than this after its
// last answer, so the backend's word is looked for between the asks.
constexpr int 装置再問い間隔ms = 1000;

// The jobs handed to each queue by their document's key, the newest for
// each document: a run of several documents pressed again asks for each.
QHash<QString, QHash<QByteArray, int>>& 渡した() {
  static QHash<QString, QHash<QByteArray, int>> h;
  return h;
}

// Each job's document name, by queue and job ID.
QHash<QString, QMap<int, QString>>& 渡した名() {
  static QHash<QString, QMap<int, QString>> h;
  return h;
}

// The document's bytes without what the PDF writer makes new each time (its
// dates, document IDs and UUIDs), hashed.
QByteArray 文書鍵(const QByteArray& データ) {
  static const QRegularExpression 毎回(QStringLiteral(
      R"(\(D:[^)]*\)|<[0-9A-Fa-f]{16,}>|[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12})"
      R"(|\d{4}-\d\d-\d\dT[0-9:.+\-Z]+)"));
  QString s = QString::fromLatin1(データ);
  s.remove(毎回);
  return QCryptographicHash::hash(s.toLatin1(), QCryptographicHash::Sha1);
}

ジョブ様子 ジョブ取得(const QString& 待ち行列, int id) {
  ジョブ様子 j;
  ipp_t* req = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/jobs/%d", id);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
  static const char* const 項目[] = {"job-state", "job-printer-state-message"};
  ippAddStrings(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, 項目);
  ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
  if (resp && cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
    if (ipp_attribute_t* a = ippFindAttribute(resp, "job-state", IPP_TAG_ENUM)) j.状態番号 = ippGetInteger(a, 0);
    if (ipp_attribute_t* a = ippFindAttribute(resp, "job-printer-state-message", IPP_TAG_TEXT))
      j.伝言 = QString::fromUtf8(ippGetString(a, 0, nullptr));
  }
  ippDelete(resp);
  j.待ち行列 = 状態取得(待ち行列);
  return j;
}

QString ジョブ状態名(int n) {
  switch (n) {
    case IPP_JSTATE_PENDING: return QStringLiteral("job pending");
    case IPP_JSTATE_HELD: return QStringLiteral("job held");
    case IPP_JSTATE_PROCESSING: return QStringLiteral("job processing");
    case IPP_JSTATE_STOPPED: return QStringLiteral("job stopped");
    case IPP_JSTATE_CANCELED: return QStringLiteral("job cancelled");
    case IPP_JSTATE_ABORTED: return QStringLiteral("job aborted");
    case IPP_JSTATE_COMPLETED: return QStringLiteral("job completed");
    default: return QStringLiteral("job state unknown");
  }
}

// A job that will not print now, in the shop's words; CUPS's as the detail.
// One the server keeps is said as waiting (待機中), one that was cancelled
// (by the follow, or aborted) as not printed.
printing::印刷エラー 印刷されない(const QString& 待ち行列, int id, const ジョブ様子& j, bool 取り消した) {
  QString 案内;
  const QString 残る = QStringLiteral("\r印刷は 待ち行列に 残っています");
  const QString 取消 = QStringLiteral("\r印刷は 取り消しました");
  const bool 待つ = !取り消した && j.状態番号 != IPP_JSTATE_CANCELED && j.状態番号 != IPP_JSTATE_ABORTED;
  if (!取り消した && !待つ)
    案内 = 名(待ち行列) + QStringLiteral("印刷を 中止しました");
  else if (j.状態番号 == IPP_JSTATE_HELD)
    案内 = QStringLiteral("プリンター [ %1 ] の 印刷が 保留に なっています").arg(待ち行列) + (待つ ? 残る : 取消);
  else if (j.状態番号 == IPP_JSTATE_STOPPED || j.待ち行列.状態番号 == IPP_PSTATE_STOPPED)
    案内 = 停止(待ち行列) + (待つ ? 残る : 取消);
  else
    案内 = 不通文(待ち行列) + (待つ ? QStringLiteral("\r印刷は つながると 始まります") : 取消);
  QStringList 理由{QStringLiteral("job %1: %2").arg(id).arg(ジョブ状態名(j.状態番号))};
  if (取り消した) 理由.last() += QStringLiteral(", cancelled");
  if (!j.伝言.isEmpty()) 理由 << j.伝言;
  if (const QString s = j.待ち行列.説明(); !s.isEmpty()) 理由 << s;
  if (!j.待ち行列.伝言.isEmpty() && j.待ち行列.伝言 != j.伝言) 理由 << j.待ち行列.伝言;
  // The job's word and the queue's are often the backend's one sentence.
  理由.removeDuplicates();
  return 拒否(待ち行列, 案内, 理由.join(QStringLiteral("; "))).待機(待つ);
}

struct 見た結果 {
  追跡判定 判定 = 追跡判定::待ち;
  ジョブ様子 様子;
};

// The jobs handed over inside a run that tells by a box, for its end.
struct 一括ジョブ {
  QString 待ち行列;
  int id = 0;
  QString 表題;
};
QList<一括ジョブ>& 一括ジョブ一覧() {
  static QList<一括ジョブ> l;
  return l;
}

// The follow itself: looks at the job until it is done or will not print,
// or the time is up. Runs on a thread of its own (libcups keeps a
// connection for each thread).
見た結果 見守る(const QString& 待ち行列, int id, int 限度ms) {
  見た結果 r;
  QElapsedTimer t;
  t.start();
  for (;;) {
    const bool 最後 = t.elapsed() >= 限度ms;
    r.様子 = ジョブ取得(待ち行列, id);
    r.判定 = 判定(r.様子, 最後);
    if (r.判定 != 追跡判定::待ち || 最後) return r;
    std::this_thread::sleep_for(見直し間隔);
  }
}

// A follow beside the screen's event loop: the screens are painted while
// the server is asked, the user's input held until it is done; off the
// application's thread (or without one) it is simply waited for.
template <class F>
auto 横で(F&& 見張る) -> decltype(見張る()) {
  QCoreApplication* app = QCoreApplication::instance();
  if (!app || QThread::currentThread() != app->thread()) return 見張る();
  decltype(見張る()) r{};
  QEventLoop 待ち;
  std::thread 見張り([&] {
    try {
      r = 見張る();
    } catch (...) {
      r = {};
    }
    QMetaObject::invokeMethod(&待ち, "quit", Qt::QueuedConnection);
  });
  待ち.exec(事象::入力保留);
  見張り.join();
  return r;
}

見た結果 横で見守る(const QString& 待ち行列, int id) {
  const int 限度 = 追跡時間();
  return 横で([&] { return 見守る(待ち行列, id, 限度); });
}

// Follows the job just handed over until it is done or will not print, a
// few seconds at most; the job is remembered for a second press. One that
// will not print is cancelled when 取消す, and said as what then holds: a
// job that completed meanwhile printed.
std::optional<QHash<QByteArray, QString>> 文字属性(const QString& 待ち行列, const QList<const char*>& 名前);
QString 装置不通(const QString& 装置URI, int ミリ秒);

// A job the backend has not yet placed when the follow ends: a network
// printer that does not answer when asked itself will not print it now.
// (A loaded server's backend may take longer than the follow to say so.)
void 未定なら装置に問う(const QString& 待ち行列, 見た結果& r) {
  if (r.判定 != 追跡判定::待ち || r.様子.状態番号 == 0 || r.様子.状態番号 >= IPP_JSTATE_CANCELED) return;
  const auto 属性 = 文字属性(待ち行列, {"device-uri"});
  if (!属性) return;
  const QString 装置 = 属性->value("device-uri");
  const QString 不通 = 横で([&] { return 装置不通(装置, 装置応答待ちms); });
  if (不通.isEmpty()) return;
  r.判定 = 追跡判定::不可;
  r.様子.伝言 = r.様子.伝言.isEmpty() ? 不通 : r.様子.伝言 + QStringLiteral("; ") + 不通;
}

void 追跡(const QString& 待ち行列, int id, const QString& 表題, const QByteArray& データ, bool 取消す, bool 一括で) {
  QHash<QByteArray, int>& 文書 = 渡した()[待ち行列];
  const QByteArray 鍵 = 文書鍵(データ);
  if (const auto it = 文書.constFind(鍵); it != 文書.constEnd()) 渡した名()[待ち行列].remove(*it);
  文書.insert(鍵, id);
  渡した名()[待ち行列].insert(id, 表題);
  見た結果 r = 横で見守る(待ち行列, id);
  未定なら装置に問う(待ち行列, r);
  // A run that tells by a box follows its jobs again when it ends, and says
  // those that wait there, together.
  if (一括で) 一括ジョブ一覧().append({待ち行列, id, 表題});
  if (r.判定 != 追跡判定::不可) return;
  const bool 終わった = r.様子.状態番号 == IPP_JSTATE_CANCELED || r.様子.状態番号 == IPP_JSTATE_ABORTED;
  if (一括で && !終わった) return;
  if (!取消す || 終わった) throw 印刷されない(待ち行列, id, r.様子, false);
  cupsCancelJob2(CUPS_HTTP_DEFAULT, 待ち行列.toUtf8().constData(), id, 0);
  const ジョブ様子 後 = ジョブ取得(待ち行列, id);
  if (後.状態番号 == IPP_JSTATE_COMPLETED) return;
  if (後.状態番号 == IPP_JSTATE_CANCELED || 後.状態番号 == IPP_JSTATE_ABORTED) throw 印刷されない(待ち行列, id, r.様子, true);
  // The server would not cancel it: it stays, and may print.
  throw 印刷されない(待ち行列, id, r.様子, false);
}

}  // namespace

namespace {

// A backend's words that it cannot reach its printer, in CUPS's English and
// in its Japanese catalogue (the backend speaks the client's language). A
// working printer's progress ("Sending data to printer.", "Waiting for
// printer to finish.") is none of them: a slow job is not said as lost.
bool 不通の伝言(const QString& 伝言) {
  static const QStringList 語{
      QStringLiteral("may not exist or is unavailable"), QStringLiteral("is unreachable"),
      QStringLiteral("is not responding"), QStringLiteral("Unable to locate printer"),
      QStringLiteral("Unable to connect"), QStringLiteral("存在しないか、使用できない"),
      QStringLiteral("到達できません"), QStringLiteral("応答していません"), QStringLiteral("が見つかりません"),
  };
  for (const QString& w : 語)
    if (伝言.contains(w, Qt::CaseInsensitive)) return true;
  return false;
}

// A backend's words that it is connected to its printer and handing it the
// job, in CUPS's English and in its Japanese catalogue.
bool 受け取りの伝言(const QString& 伝言) {
  static const QStringList 語{
      QStringLiteral("Connected to printer"), QStringLiteral("Sending data to printer"),
      QStringLiteral("Waiting for printer to finish"), QStringLiteral("プリンターに接続しました"),
      QStringLiteral("データをプリンターに送信しています"), QStringLiteral("プリンターが終了するのを待っています"),
  };
  for (const QString& w : 語)
    if (伝言.contains(w, Qt::CaseInsensitive)) return true;
  return false;
}

// Whether the device is not reached: connecting to it is every backend's
// first moment, a working printer's too (a receipt's cut whose backend
// starts as the follow looks must not be cancelled); one that is not there
// says more: offline, unreachable, timed out, or the backend's word.
bool 不通確か(const ジョブ様子& j) {
  const 状態& q = j.待ち行列;
  if (!q.不通()) return false;
  for (const QString& r : q.理由)
    if (!r.startsWith(QStringLiteral("connecting-to-device")) &&
        (r.contains(QStringLiteral("offline")) || r.contains(QStringLiteral("unreachable")) ||
         r.contains(QStringLiteral("timed-out"))))
      return true;
  return 不通の伝言(j.伝言) || 不通の伝言(q.伝言);
}

}  // namespace

不達取消し::不達取消し() { ++取消し範囲(); }
不達取消し::~不達取消し() { --取消し範囲(); }

bool 状態::不通() const {
  static const QStringList 語{QStringLiteral("offline"), QStringLiteral("connecting-to-device"),
                              QStringLiteral("unreachable"), QStringLiteral("timed-out")};
  for (const QString& r : 理由)
    for (const QString& w : 語)
      if (r.contains(w)) return true;
  return false;
}

bool 状態::伝言で不通() const { return 状態番号 == IPP_PSTATE_PROCESSING && 不通の伝言(伝言); }

追跡判定 判定(const ジョブ様子& j, bool 最後) {
  switch (j.状態番号) {
    case IPP_JSTATE_COMPLETED: return 追跡判定::済み;
    case IPP_JSTATE_HELD:
    case IPP_JSTATE_STOPPED:
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED: return 追跡判定::不可;
    default: break;
  }
  const 状態& q = j.待ち行列;
  if (q.状態番号 == IPP_PSTATE_STOPPED || 不通確か(j)) return 追跡判定::不可;
  // The document is at the device, which has not finished printing it.
  if (j.状態番号 == IPP_JSTATE_PROCESSING && q.理由.contains(QStringLiteral("cups-waiting-for-job-completed")))
    return 追跡判定::済み;
  // The backend reached the device and hands it the document, or waits for
  // it to finish: the printer has it.
  if (j.状態番号 == IPP_JSTATE_PROCESSING && 受け取りの伝言(j.伝言)) return 追跡判定::済み;
  // Waiting behind a job the device is taking (a receipt's cut behind the
  // receipt) or has taken: the printer is there and takes this one next.
  if (j.状態番号 == IPP_JSTATE_PENDING &&
      (受け取りの伝言(q.伝言) || q.理由.contains(QStringLiteral("cups-waiting-for-job-completed"))))
    return 追跡判定::済み;
  if (最後 && 不通の伝言(j.伝言)) return 追跡判定::不可;
  // Waiting behind a job whose backend cannot reach the device: the queue's
  // word is that job's.
  if (最後 && j.状態番号 == IPP_JSTATE_PENDING && 不通の伝言(q.伝言)) return 追跡判定::不可;
  return 追跡判定::待ち;
}

int 追跡時間設定(int ミリ秒) { return std::exchange(追跡時間(), ミリ秒); }

namespace {

// A request about the queue's jobs, as this user.
ipp_t* 待ち行列要求(ipp_op_t 操作, const QString& 待ち行列) {
  ipp_t* req = ippNewRequest(操作);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   待ち行列.toUtf8().constData());
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
  return req;
}

// A job's document as the server keeps it; empty when it does not give it.
QByteArray ジョブの文書(const QString& 待ち行列, int id) {
  ipp_t* req = 待ち行列要求(IPP_OP_CUPS_GET_DOCUMENT, 待ち行列);
  ippAddInteger(req, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", id);
  ippAddInteger(req, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "document-number", 1);
  QTemporaryFile f;
  if (!f.open()) {
    ippDelete(req);
    return {};
  }
  ipp_t* resp = cupsDoIORequest(CUPS_HTTP_DEFAULT, req, "/", -1, f.handle());
  const bool ok = resp && cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
  ippDelete(resp);
  if (!ok || !f.seek(0)) return {};
  return f.readAll();
}

struct 待ちジョブ {
  int id = 0;
  QString 名;
  QString 端末;
};

// This user's jobs still waiting in the queue, each with the workstation
// that handed it over ("" for a job that does not say).
QList<待ちジョブ> 待ちジョブ一覧(const QString& 待ち行列) {
  ipp_t* req = 待ち行列要求(IPP_OP_GET_JOBS, 待ち行列);
  ippAddBoolean(req, IPP_TAG_OPERATION, "my-jobs", 1);
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "not-completed");
  static const char* const 項目[] = {"job-id", "job-name", 端末属性};
  ippAddStrings(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, 項目);
  ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
  QList<待ちジョブ> r;
  if (resp && cupsLastError() <= IPP_STATUS_OK_CONFLICTING) {
    待ちジョブ j;
    // The jobs come one after another, each its group of attributes.
    for (ipp_attribute_t* a = ippFirstAttribute(resp);; a = ippNextAttribute(resp)) {
      if (!a || ippGetGroupTag(a) != IPP_TAG_JOB) {
        if (j.id > 0) r << j;
        j = {};
        if (!a) break;
        continue;
      }
      const char* n = ippGetName(a);
      if (!n) continue;
      if (!strcmp(n, "job-id")) j.id = ippGetInteger(a, 0);
      else if (!strcmp(n, "job-name")) j.名 = QString::fromUtf8(ippGetString(a, 0, nullptr));
      else if (!strcmp(n, 端末属性)) j.端末 = QString::fromUtf8(ippGetString(a, 0, nullptr));
    }
  }
  ippDelete(resp);
  return r;
}

// This user's jobs still waiting in the queue that this workstation handed
// over and this run of the program did not (from before it was started
// again): each one's document is read from the server once and kept by its
// key, as if handed over now, so a second press asks for it as well.
// Another workstation's job under the same user is no repeat of ours.
void 前からのジョブ(const QString& 待ち行列) {
  static QHash<QString, QSet<int>> 読んだ;
  QSet<int>& 既読 = 読んだ[待ち行列];
  QHash<QByteArray, int>& 文書 = 渡した()[待ち行列];
  QMap<int, QString>& 名 = 渡した名()[待ち行列];
  const QString 本端末 = 端末印();
  for (const 待ちジョブ& j : 待ちジョブ一覧(待ち行列)) {
    if (名.contains(j.id) || 既読.contains(j.id)) continue;
    既読.insert(j.id);
    if (j.端末 != 本端末) continue;
    const QByteArray d = ジョブの文書(待ち行列, j.id);
    if (d.isEmpty()) continue;
    const QByteArray 鍵 = 文書鍵(d);
    if (文書.contains(鍵)) continue;  // handed over again since: that one counts
    文書.insert(鍵, j.id);
    名.insert(j.id, j.名);
  }
}

QString& 設定端末印() {
  static QString s;
  return s;
}

}  // namespace

QString 端末印() {
  if (!設定端末印().isEmpty()) return 設定端末印();
  // Letters, digits, dots and dashes only: an option's value is split at
  // commas and unquoted by libcups.
  QString 機 = QSysInfo::machineHostName();
  機.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9.-]")), QStringLiteral("-"));
  const QByteArray 所 =
      QCryptographicHash::hash(paths::プログラムフォルダ().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
  return (機.isEmpty() ? QStringLiteral("host") : 機) + QLatin1Char('-') + QString::fromLatin1(所);
}

QString 端末印設定(const QString& 印) { return std::exchange(設定端末印(), 印); }

bool 同じ文書待ち(const QString& 待ち行列, const QByteArray& データ) {
  前からのジョブ(待ち行列);
  QHash<QByteArray, int>& 文書 = 渡した()[待ち行列];
  const auto it = 文書.constFind(文書鍵(データ));
  if (it == 文書.constEnd()) return false;
  const int s = ジョブ取得(待ち行列, *it).状態番号;
  if (s >= IPP_JSTATE_CANCELED) {  // done with: forgotten
    渡した名()[待ち行列].remove(*it);
    文書.erase(it);
  }
  return s != 0 && s < IPP_JSTATE_CANCELED;
}

QStringList 待ち文書(const QString& 待ち行列) {
  QStringList r;
  const QMap<int, QString> 名 = 渡した名().value(待ち行列);
  for (auto it = 名.constBegin(); it != 名.constEnd(); ++it) {
    if (it.value() == 既定表題 || it.value().isEmpty() || r.contains(it.value())) continue;
    const int s = ジョブ取得(待ち行列, it.key()).状態番号;
    if (s != 0 && s < IPP_JSTATE_CANCELED) r << it.value();
  }
  return r;
}

QString 状態::説明() const {
  if (!問合せ誤り.isEmpty()) return 問合せ誤り;
  if (!有り) return QStringLiteral("no such queue");
  QStringList r;
  if (状態番号 == 5) r << QStringLiteral("stopped");
  if (!受付中) r << QStringLiteral("not accepting jobs");
  r << 理由;
  if (!伝言.isEmpty() && (不通() || 伝言で不通())) r << 伝言;
  return r.join(QStringLiteral(", "));
}

QString 状態::案内(const QString& 待ち行列) const {
  if (!問合せ誤り.isEmpty()) return 無応答();
  if (!有り) return 不在(待ち行列);
  if (状態番号 == 5) return 停止(待ち行列);
  if (!受付中) return 不受付(待ち行列);
  if (不通() || 伝言で不通()) return 不通文(待ち行列);
  return 名(待ち行列) + QStringLiteral("使用できません");
}

状態 状態取得(const QString& 待ち行列) {
  状態 s;
  const QByteArray q = 待ち行列.toUtf8();
  ipp_t* resp = 属性問合せ(q, "printers");
  if (!resp && cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) resp = 属性問合せ(q, "classes");
  if (!resp) {
    if (cupsLastError() != IPP_STATUS_ERROR_NOT_FOUND) s.問合せ誤り = 最終誤り();
    return s;
  }
  s.有り = true;
  if (ipp_attribute_t* a = ippFindAttribute(resp, "printer-state", IPP_TAG_ENUM)) s.状態番号 = ippGetInteger(a, 0);
  if (ipp_attribute_t* a = ippFindAttribute(resp, "printer-is-accepting-jobs", IPP_TAG_BOOLEAN))
    s.受付中 = ippGetBoolean(a, 0);
  if (ipp_attribute_t* a = ippFindAttribute(resp, "printer-state-reasons", IPP_TAG_KEYWORD))
    for (int i = 0; i < ippGetCount(a); ++i) {
      const QString r = QString::fromUtf8(ippGetString(a, i, nullptr));
      if (r != QStringLiteral("none")) s.理由 << r;
    }
  if (ipp_attribute_t* a = ippFindAttribute(resp, "printer-state-message", IPP_TAG_TEXT))
    s.伝言 = QString::fromUtf8(ippGetString(a, 0, nullptr));
  ippDelete(resp);
  return s;
}

namespace {

// The queue's attributes of those names as text ("" for one it lacks);
// nothing when the server does not answer.
std::optional<QHash<QByteArray, QString>> 文字属性(const QString& 待ち行列, const QList<const char*>& 名前) {
  ipp_t* req = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   待ち行列.toUtf8().constData());
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  ippAddStrings(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", int(名前.size()), nullptr,
                名前.constData());
  ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
  if (!resp || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    ippDelete(resp);
    return std::nullopt;
  }
  QHash<QByteArray, QString> r;
  for (const char* n : 名前) {
    ipp_attribute_t* a = ippFindAttribute(resp, n, IPP_TAG_ZERO);
    r.insert(n, a ? QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed() : QString());
  }
  ippDelete(resp);
  return r;
}

}  // namespace

bool 生ジョブ受付(const QString& 待ち行列) {
  static QHash<QString, bool> 既知;
  if (const auto it = 既知.constFind(待ち行列); it != 既知.constEnd()) return *it;
  const auto a = 文字属性(待ち行列, {"printer-make-and-model", "device-uri"});
  if (!a) return true;
  // The server lists the raw format for every queue, a driver's too, whose
  // filters and backend make pages of what they get. A queue is raw by its
  // driver: none (no PPD) or the raw model; and not in front of cups-pdf,
  // which turns any bytes into a PDF.
  const QString 機種 = a->value("printer-make-and-model"), 装置 = a->value("device-uri");
  const bool 受付 = (機種.isEmpty() || 機種.compare(QStringLiteral("Local Raw Printer"), Qt::CaseInsensitive) == 0) &&
                    !装置.startsWith(QStringLiteral("cups-pdf:"), Qt::CaseInsensitive);
  既知.insert(待ち行列, 受付);
  return 受付;
}

namespace {

// Whether a network printer (an IPP one) answers when asked itself: why
// not, "" when it does or is not one to ask. A socket printer is not asked:
// many take one connection at a time, which its backend may hold.
QString 装置不通(const QString& 装置URI, int ミリ秒) {
  char 方式[32], 利用者[256], 機[256], 資源[1024];
  int ポート = 0;
  if (httpSeparateURI(HTTP_URI_CODING_ALL, 装置URI.toUtf8().constData(), 方式, sizeof 方式, 利用者, sizeof 利用者, 機,
                      sizeof 機, &ポート, 資源, sizeof 資源) < HTTP_URI_STATUS_OK)
    return {};
  static const QStringList 網{QStringLiteral("ipp"), QStringLiteral("ipps"), QStringLiteral("http"),
                              QStringLiteral("https")};
  if (!網.contains(QString::fromLatin1(方式))) return {};
  const QString 先 = QStringLiteral("%1:%2").arg(QString::fromUtf8(機)).arg(ポート);
  http_addrlist_t* 住所 = httpAddrGetList(機, AF_UNSPEC, QByteArray::number(ポート).constData());
  if (!住所) return 先 + QStringLiteral(": host not found");
  int 口 = -1;
  errno = 0;
  http_addrlist_t* 着 = httpAddrConnect2(住所, &口, ミリ秒, nullptr);
  const int 誤り = errno;
  httpAddrFreeList(住所);
  if (着) {
    httpAddrClose(nullptr, 口);
    return {};
  }
  return 先 + QStringLiteral(": ") + (誤り ? QString::fromLocal8Bit(strerror(誤り)) : QStringLiteral("no answer"));
}

// Whether the backend had handed the job to the device.
bool 届いている(const ジョブ様子& j) {
  return j.状態番号 == IPP_JSTATE_PROCESSING &&
         (j.待ち行列.理由.contains(QStringLiteral("cups-waiting-for-job-completed")) || 受け取りの伝言(j.伝言));
}

// The names of those documents, those without a name of their own counted.
QString 名前列挙(const QStringList& 表題) {
  QStringList 名前;
  qsizetype 無名 = 0;
  for (const QString& t : 表題) {
    if (t.isEmpty() || t == 既定表題) ++無名;
    else 名前 << t;
  }
  if (無名) 名前 << QStringLiteral("名前のない 文書 %1 件").arg(無名);
  return 文書列挙(名前);
}

// One queue's jobs of the run, followed until each is done or the printer
// is found unable to print them, 限度 milliseconds at most.
std::optional<一括の残り> 残り確認(const QString& 待ち行列, const QList<一括ジョブ>& ジョブ, int 限度) {
  const auto 属性 = 文字属性(待ち行列, {"device-uri"});
  const QString 装置 = 属性 ? 属性->value("device-uri") : QString();
  QElapsedTimer t;
  t.start();
  qint64 次に問う = 0;
  for (;;) {
    const bool 最後 = t.elapsed() >= 限度;
    QList<std::pair<const 一括ジョブ*, ジョブ様子>> 未了;
    bool 不可 = false, 保留 = false;
    for (const 一括ジョブ& b : ジョブ) {
      const ジョブ様子 j = ジョブ取得(待ち行列, b.id);
      if (j.状態番号 == 0 || j.状態番号 >= IPP_JSTATE_CANCELED) continue;
      未了.append({&b, j});
      保留 = 保留 || j.状態番号 == IPP_JSTATE_HELD;
      不可 = 不可 || 判定(j, true) == 追跡判定::不可;
    }
    if (未了.isEmpty()) return std::nullopt;
    QString 不通;
    if (!不可 && t.elapsed() >= 次に問う) {
      不通 = 装置不通(装置, 装置応答待ちms);
      次に問う = t.elapsed() + 装置再問い間隔ms;
      不可 = !不通.isEmpty();
    }
    if (!不可) {
      if (最後) return std::nullopt;
      std::this_thread::sleep_for(見直し間隔);
      continue;
    }
    // Said as what holds now.
    const 状態& q = 未了.first().second.待ち行列;
    const bool 止まった = q.状態番号 == IPP_PSTATE_STOPPED;
    const bool 不通で = !止まった && !保留;
    QStringList 待ち, 届いた, 理由;
    for (const auto& [b, j] : 未了) {
      (不通で && 届いている(j) ? 届いた : 待ち) << b->表題;
      QString r = QStringLiteral("job %1 \"%2\": %3").arg(b->id).arg(b->表題, ジョブ状態名(j.状態番号));
      if (!j.伝言.isEmpty()) r += QStringLiteral(", ") + j.伝言;
      理由 << r;
    }
    if (const QString d = q.説明(); !d.isEmpty()) 理由 << d;
    if (!不通.isEmpty()) 理由 << 不通;
    QString 文 = 止まった ? 停止(待ち行列)
                 : 保留  ? QStringLiteral("プリンター [ %1 ] の 印刷が 保留に なっています").arg(待ち行列)
                         : 不通文(待ち行列);
    if (!待ち.isEmpty())
      文 += QStringLiteral("\r\r次の 文書は まだ 印刷されていません。\r\r") + 名前列挙(待ち) + QStringLiteral("\r\r") +
            (不通で ? QStringLiteral("印刷は 待ち行列に 残っていて、つながると 始まります")
                    : QStringLiteral("印刷は 待ち行列に 残っています"));
    if (!届いた.isEmpty())
      文 += QStringLiteral("\r\r次の 文書は プリンターに 届いた後 つながらなくなりました。印刷されたか 確かめて下さい\r\r") +
            名前列挙(届いた);
    qWarning("print queue %s: %s", qPrintable(待ち行列), qPrintable(理由.join(QStringLiteral("; "))));
    return 一括の残り{待ち行列, 文, 理由.join(QStringLiteral("; "))};
  }
}

}  // namespace

// The longest a run's end waits: for each queue of the run, one after
// another, the follow's time (追跡時間) and then at most one answer of the
// printer asked itself (装置応答待ちms) and one look (見直し間隔) more, about
// seven seconds a queue by default.
QList<一括の残り> 一括の後() {
  const QList<一括ジョブ> ジョブ = std::exchange(一括ジョブ一覧(), {});
  // A run that queued nothing spins no event loop: its end may come inside
  // a screen still being built.
  if (ジョブ.isEmpty()) return {};
  QStringList 順;
  for (const 一括ジョブ& b : ジョブ)
    if (!順.contains(b.待ち行列)) 順 << b.待ち行列;
  const int 限度 = 追跡時間();
  return 横で([&] {
    QList<一括の残り> r;
    for (const QString& q : 順) {
      QList<一括ジョブ> その;
      for (const 一括ジョブ& b : ジョブ)
        if (b.待ち行列 == q) その << b;
      if (auto u = 残り確認(q, その, 限度)) r << *u;
    }
    return r;
  });
}

QByteArray 用紙名(QSizeF ミリ) {
  // PWG names give the short edge first; hundredths of a millimetre.
  const int 短 = qRound(std::min(ミリ.width(), ミリ.height()) * 100);
  const int 長 = qRound(std::max(ミリ.width(), ミリ.height()) * 100);
  const pwg_media_t* m = pwgMediaForSize(短, 長);
  return m ? QByteArray(m->pwg) : QByteArray();
}

int PDF送信(const QString& 待ち行列, const QString& 表題, const QByteArray& pdf, 待ちの案内 案内,
            const 設定一覧& 設定) {
  return 送信(待ち行列, 表題, CUPS_FORMAT_PDF, pdf, 設定, 案内);
}

int 生データ送信(const QString& 待ち行列, const QString& 表題, const QByteArray& バイト) {
  return 送信(待ち行列, 表題, CUPS_FORMAT_RAW, バイト, {{"raw", ""}}, 待ちの案内::直ぐ);
}

QString 文書列挙(QStringList 名前) {
  const qsizetype 全 = 名前.size();
  if (全 > 列挙上限) {
    名前 = 名前.mid(0, 列挙上限);
    名前 << QStringLiteral("ほか %1 件").arg(全 - 列挙上限);
  }
  return 名前.join(u'\r');
}

}  // namespace print_queue
