#pragma once
// The system's print queues through libcups: the state a queue is in, and
// jobs handed to it whole (a finished PDF, or a receipt printer's command
// bytes as a raw job). The server is the system's, or the one CUPS_SERVER
// names.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

namespace print_queue {

struct 状態 {
  bool 有り = false;      // the server knows the queue
  int 状態番号 = 0;       // printer-state: 3 idle, 4 printing, 5 stopped
  bool 受付中 = false;    // printer-is-accepting-jobs
  QStringList 理由;       // printer-state-reasons
  QString 問合せ誤り;     // why the server did not answer, "" when it did
  // Whether a job sent now would be taken and printed.
  bool 使用可() const { return 有り && 受付中 && 状態番号 != 5; }
  // What stands in the way, for the log and the message's details.
  QString 説明() const;
  // The same in the shop's words: the printer is not there, stopped, or
  // takes no jobs.
  QString 案内(const QString& 待ち行列) const;
};

状態 状態取得(const QString& 待ち行列);

// Whether the queue takes raw jobs as they are: a queue without a driver
// (no PPD, the raw model) whose backend passes the bytes on; a driver
// queue's filters or backend would make pages of them. Asked once a queue,
// the answer kept for the run. A server that does not answer gives no
// answer to keep; it counts as taking them.
bool 生ジョブ受付(const QString& 待ち行列);

using 設定一覧 = QList<std::pair<QByteArray, QByteArray>>;

// Hands a finished document to the queue as one job; returns the job's ID.
// A queue that refuses it throws printing::印刷エラー: what happened in the
// shop's words, CUPS's reason as its detail.
int PDF送信(const QString& 待ち行列, const QString& 表題, const QByteArray& pdf, const 設定一覧& 設定 = {});
// The bytes as they are (the raw option): the printer's own commands.
int 生データ送信(const QString& 待ち行列, const QString& 表題, const QByteArray& バイト);

}  // namespace print_queue
