#include "platform/print_queue.h"

#include <cups/cups.h>

#include <QHash>

#include "platform/printing.h"

namespace print_queue {

namespace {

QString 最終誤り() { return QString::fromUtf8(cupsLastErrorString()); }

QString 名(const QString& 待ち行列) { return QStringLiteral("プリンター [ %1 ] が ").arg(待ち行列); }
QString 不在(const QString& 待ち行列) { return 名(待ち行列) + QStringLiteral("見つかりません"); }
QString 不受付(const QString& 待ち行列) { return 名(待ち行列) + QStringLiteral("印刷を 受け付けていません"); }
QString 停止(const QString& 待ち行列) { return 名(待ち行列) + QStringLiteral("停止しています"); }
QString 無応答() { return QStringLiteral("印刷サーバーが 応答しません"); }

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
  static const char* const 項目[] = {"printer-state", "printer-is-accepting-jobs", "printer-state-reasons"};
  ippAddStrings(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 3, nullptr, 項目);
  ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
  if (resp && cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    ippDelete(resp);
    return nullptr;
  }
  return resp;
}

int 送信(const QString& 待ち行列, const QString& 表題, const char* 形式, const QByteArray& データ,
         const 設定一覧& 設定) {
  const QByteArray q = 待ち行列.toUtf8();
  const QByteArray t = 表題.toUtf8();
  cups_option_t* opts = nullptr;
  int n = 0;
  for (const auto& [k, v] : 設定) n = cupsAddOption(k.constData(), v.constData(), n, &opts);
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
  return id;
}

}  // namespace

QString 状態::説明() const {
  if (!問合せ誤り.isEmpty()) return 問合せ誤り;
  if (!有り) return QStringLiteral("no such queue");
  QStringList r;
  if (状態番号 == 5) r << QStringLiteral("stopped");
  if (!受付中) r << QStringLiteral("not accepting jobs");
  r << 理由;
  return r.join(QStringLiteral(", "));
}

QString 状態::案内(const QString& 待ち行列) const {
  if (!問合せ誤り.isEmpty()) return 無応答();
  if (!有り) return 不在(待ち行列);
  if (状態番号 == 5) return 停止(待ち行列);
  if (!受付中) return 不受付(待ち行列);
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
  ippDelete(resp);
  return s;
}

bool 生ジョブ受付(const QString& 待ち行列) {
  static QHash<QString, bool> 既知;
  if (const auto it = 既知.constFind(待ち行列); it != 既知.constEnd()) return *it;
  ipp_t* req = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
  char uri[HTTP_MAX_URI];
  httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0, "/printers/%s",
                   待ち行列.toUtf8().constData());
  ippAddString(req, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
  static const char* const 項目[] = {"printer-make-and-model", "device-uri"};
  ippAddStrings(req, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", 2, nullptr, 項目);
  ipp_t* resp = cupsDoRequest(CUPS_HTTP_DEFAULT, req, "/");
  if (!resp || cupsLastError() > IPP_STATUS_OK_CONFLICTING) {
    ippDelete(resp);
    return true;
  }
  // The server lists the raw format for every queue, a driver's too, whose
  // filters and backend make pages of what they get. A queue is raw by its
  // driver: none (no PPD) or the raw model; and not in front of cups-pdf,
  // which turns any bytes into a PDF.
  const auto 文字 = [&](const char* 名) {
    ipp_attribute_t* a = ippFindAttribute(resp, 名, IPP_TAG_ZERO);
    return a ? QString::fromUtf8(ippGetString(a, 0, nullptr)).trimmed() : QString();
  };
  const QString 機種 = 文字("printer-make-and-model"), 装置 = 文字("device-uri");
  ippDelete(resp);
  const bool 受付 = (機種.isEmpty() || 機種.compare(QStringLiteral("Local Raw Printer"), Qt::CaseInsensitive) == 0) &&
                    !装置.startsWith(QStringLiteral("cups-pdf:"), Qt::CaseInsensitive);
  既知.insert(待ち行列, 受付);
  return 受付;
}

int PDF送信(const QString& 待ち行列, const QString& 表題, const QByteArray& pdf, const 設定一覧& 設定) {
  return 送信(待ち行列, 表題, CUPS_FORMAT_PDF, pdf, 設定);
}

int 生データ送信(const QString& 待ち行列, const QString& 表題, const QByteArray& バイト) {
  return 送信(待ち行列, 表題, CUPS_FORMAT_RAW, バイト, {{"raw", ""}});
}

}  // namespace print_queue
