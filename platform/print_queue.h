#pragma once
// The system's print queues through libcups: the state a queue is in, and
// jobs handed to it whole (a finished PDF, or a receipt printer's command
// bytes as a raw job). The server is the system's, or the one CUPS_SERVER
// names.
#include <QByteArray>
#include <QList>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <utility>

namespace print_queue {

struct 状態 {
  bool 有り = false;      // the server knows the queue
  int 状態番号 = 0;       // printer-state: 3 idle, 4 printing, 5 stopped
  bool 受付中 = false;    // printer-is-accepting-jobs
  QStringList 理由;       // printer-state-reasons
  QString 伝言;           // printer-state-message: the backend's last word
  QString 問合せ誤り;     // why the server did not answer, "" when it did
  // Whether the reasons say the device cannot be reached (offline,
  // connecting to it, unreachable, timed out).
  bool 不通() const;
  // Whether the backend, trying a job (the queue printing), says it cannot
  // reach the device; an idle queue's last word is old news.
  bool 伝言で不通() const;
  // Whether a job sent now would be taken (it may wait for its device: an
  // unreachable one's reasons come and go as its backend retries).
  bool 受付可() const { return 有り && 受付中 && 状態番号 != 5; }
  // Whether a job sent now would be taken and printed.
  bool 使用可() const { return 受付可() && !不通() && !伝言で不通(); }
  // What stands in the way, for the log and the message's details.
  QString 説明() const;
  // The same in the shop's words: the printer is not there, stopped, takes
  // no jobs, or cannot be reached.
  QString 案内(const QString& 待ち行列) const;
};

状態 状態取得(const QString& 待ち行列);

// A job handed over, as the server tells of it, and its queue's state.
struct ジョブ様子 {
  int 状態番号 = 0;  // job-state: 3 pending, 4 held, 5 processing, 6 stopped, 7 cancelled, 8 aborted, 9 completed
  QString 伝言;      // job-printer-state-message
  状態 待ち行列;
};

// What the follow of a job makes of it: done (or demonstrably at the
// device), still waiting, or not printing: held, stopped, aborted, or its
// device not reached. At the follow's last look (最後) a job still waiting
// that the backend has a word about (it kept trying), or that waits behind
// a job of which the backend has that word, is not printing.
enum class 追跡判定 { 済み, 待ち, 不可 };
追跡判定 判定(const ジョブ様子& j, bool 最後 = false);

// While one lives, a document handed over that the follow finds not
// printing is cancelled in its queue rather than left to print later: a
// receipt said as not issued must never come out afterwards. The receipt
// printer's raw commands are always cancelled so (a drawer pulse would
// open the drawer by itself when the printer comes back).
class 不達取消し {
 public:
  不達取消し();
  ~不達取消し();
  不達取消し(const 不達取消し&) = delete;
  不達取消し& operator=(const 不達取消し&) = delete;
};

// How long a job handed over is followed, in milliseconds; returns the
// previous. Tests lengthen it so a slow server still gets its word in.
int 追跡時間設定(int ミリ秒);

// What a run's jobs on one queue came to when the run ended, its printer
// unable to print them: the message in the shop's words (why, the documents
// still waiting and when they print, those the printer had when it was
// lost) and CUPS's words for its detail.
struct 一括の残り {
  QString 待ち行列;
  QString 案内;
  QString 詳細;
};

// Follows the jobs handed over inside a run that tells by a box
// (待ちの案内::一括の終わり) until each is done or its printer is found unable
// to print them, a few seconds a queue at most (the bound is said where it
// is defined): its state and the backend's words, and a network printer
// asked itself whether it answers (CUPS's backend, waiting for a lost
// printer to finish a job, says nothing for a minute and more). Such a job
// that waits does not stop the run: the run calls this as it ends, and each
// queue that cannot print its jobs is said once. Beside the event loop, as
// the follow of a job.
QList<一括の残り> 一括の後();

// Whether the last job this program handed to the queue with the same
// document (the same bytes but for the writer's dates and IDs) is still
// waiting there, whatever was handed over after it (a run's other
// documents): a second press for it then asks first.
bool 同じ文書待ち(const QString& 待ち行列, const QByteArray& データ);

// Which workstation hands a job over, carried by each job (the attribute
// 端末属性): this machine and this program's folder, unless one is set.
// Jobs of another workstation, the same user's too, are none of this
// program's. 端末印設定 returns the previous one; "" restores the default.
inline constexpr char 端末属性[] = "trelmont-workstation";
QString 端末印();
QString 端末印設定(const QString& 印);

// The job name of a document that has no name of its own.
inline const QString 既定表題 = QStringLiteral("Trelmont");

// The names of the documents this program handed to the queue whose jobs
// still wait there, in the order they were handed over, each once; those
// without a name of their own (既定表題) are left out.
QStringList 待ち文書(const QString& 待ち行列);

// Whether the queue takes raw jobs as they are: a queue without a driver
// (no PPD, the raw model) whose backend passes the bytes on; a driver
// queue's filters or backend would make pages of them. Asked once a queue,
// the answer kept for the run. A server that does not answer gives no
// answer to keep; it counts as taking them.
bool 生ジョブ受付(const QString& 待ち行列);

// The PWG self-describing name of a sheet of that size in millimetres, in
// either orientation ("jpn_hagaki_100x148mm", "iso_a4_210x297mm"; a size no
// standard has as "custom_103x211mm_103x211mm"): the name every queue knows,
// a driverless printer's too, whatever its driver calls the size.
QByteArray 用紙名(QSizeF ミリ);

using 設定一覧 = QList<std::pair<QByteArray, QByteArray>>;

// How many names a list of documents or files shows before "ほか N 件".
inline constexpr int 列挙上限 = 5;
// Document names one a line, the first few and how many more.
QString 文書列挙(QStringList 名前);

// Where a job that will wait in its queue is said: at once, or by the open
// run that tells by a box when it ends, with the run's other jobs (the run
// then asks 一括の後).
enum class 待ちの案内 { 直ぐ, 一括の終わり };

// Hands a finished document to the queue as one job and follows it for a
// few seconds; returns the job's ID. A queue that refuses it, and a job
// held, stopped or aborted or whose device cannot be reached in that time,
// throw printing::印刷エラー: what happened in the shop's words, CUPS's
// reason as its detail. Such a job is left in the queue as it is (the
// error 待機中), or cancelled where 不達取消し says so. The follow asks the
// server from a thread of its own; the calling thread (the screen's) runs
// its events meanwhile, so the screen is painted and answers keys. A job
// the device has taken (the backend sending to it or waiting for it to
// finish) ends the follow at once.
int PDF送信(const QString& 待ち行列, const QString& 表題, const QByteArray& pdf, 待ちの案内 案内,
            const 設定一覧& 設定 = {});
// The bytes as they are (the raw option): the printer's own commands.
int 生データ送信(const QString& 待ち行列, const QString& 表題, const QByteArray& バイト);

}  // namespace print_queue
