#pragma once
// The page sizes of a PDF file as the built-in printer writes them.
#include <QFile>
#include <QProcess>
#include <QList>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>

namespace testsupport {

// The size of each page, in points, in the file's order.
inline QList<QSizeF> PDF頁寸法(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  static const QRegularExpression box(QStringLiteral(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])"));
  QList<QSizeF> r;
  for (auto m = box.globalMatch(QString::fromLatin1(f.readAll())); m.hasNext();) {
    const auto x = m.next();
    r << QSizeF(x.captured(1).toDouble(), x.captured(2).toDouble());
  }
  return r;
}

// The size of each page as pdfinfo reads the file, which it must read
// whole; empty when it cannot.
inline QList<QSizeF> pdfinfo頁寸法(const QString& path) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                      QStringLiteral("100000"), path});
  // Only a guard against a hang: on a machine short of memory a page read
  // was seen to take over half a minute.
  if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
  static const QRegularExpression line(QStringLiteral(R"(^Page +\d+ size: +([0-9.]+) x ([0-9.]+) pts)"),
                                       QRegularExpression::MultilineOption);
  QList<QSizeF> r;
  for (auto m = line.globalMatch(QString::fromLocal8Bit(p.readAllStandardOutput())); m.hasNext();) {
    const auto x = m.next();
    r << QSizeF(x.captured(1).toDouble(), x.captured(2).toDouble());
  }
  return r;
}

// Within a point either way (page sizes are whole points).
inline bool ほぼ同じ(QSizeF a, QSizeF b) { return qAbs(a.width() - b.width()) <= 1 && qAbs(a.height() - b.height()) <= 1; }

}  // namespace testsupport
