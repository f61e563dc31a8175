/*
 * Unpacks one workbook part after another and joins them into a list of sheets. Shared strings and
 * styles are read first, because cells hold only indexes into them; the workbook part then gives
 * the sheet names, and each sheet's own part fills in its widths and cells. Every part costs one
 * run of the external unzip program, so that must be on the path.
 */
#pragma once
// Reads a written workbook back for checks: an .xlsx is a zip of XML parts,
// taken out with "unzip -p". Cells are keyed by their reference ("B4").
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace testsupport {

struct xlsxセル {
  QString 型;  // "s" text, "n" number (dates are numbers with a date format)
  QString 値;  // the text, or the number as written
  QString 表示形式;
  bool 太字 = false;
  double 文字サイズ = 0;
};

struct xlsxシート {
  QString 名前;
  QMap<QString, xlsxセル> セル;
  QMap<int, double> 列幅;  // column (from 1) -> width as stored
};

// One part of the zip; empty when it is missing.
inline QByteArray xlsx部品(const QString& ファイル, const QString& 部品) {
  QProcess p;
  p.start(QStringLiteral("unzip"), {QStringLiteral("-p"), ファイル, 部品});
  // A failed start, a timeout and a nonzero exit all give empty data, on which the XML loops below
  // stop at once without adding anything.
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
  return p.readAllStandardOutput();
}

inline QList<xlsxシート> xlsx読込み(const QString& ファイル) {
  QStringList 文字列;
  {
    QXmlStreamReader x(xlsx部品(ファイル, QStringLiteral("xl/sharedStrings.xml")));
    QString si;
    while (!x.atEnd()) {
      x.readNext();
      // One string may be split into several formatted runs, so its t pieces are joined until si
      // ends.
      if (x.isStartElement() && x.name() == u"si") si.clear();
      else if (x.isStartElement() && x.name() == u"t") si += x.readElementText();
      else if (x.isEndElement() && x.name() == u"si") 文字列 << si;
    }
  }
  struct 字体 { bool 太字 = false; double 大きさ = 0; };
  QList<字体> 字体一覧;
  // Built-in formats are not listed in the styles part, so the ids expected here are preset;
  // numFmt entries add to them.
  QMap<int, QString> 形式{{0, ""}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"}, {9, "0%"}, {10, "0.00%"}};
  QList<QPair<int, int>> 様式;  // cellXfs: number format id, font id
  {
    QXmlStreamReader x(xlsx部品(ファイル, QStringLiteral("xl/styles.xml")));
    // xf elements also occur under cellStyleXfs, but a cell's s counts only those in cellXfs.
    bool 様式内 = false;
    while (!x.atEnd()) {
      x.readNext();
      const auto a = x.attributes();
      if (x.isStartElement()) {
        if (x.name() == u"numFmt") 形式[a.value("numFmtId").toInt()] = a.value("formatCode").toString();
        else if (x.name() == u"font") 字体一覧 << 字体{};
        else if (x.name() == u"b" && !字体一覧.isEmpty()) 字体一覧.last().太字 = true;
        else if (x.name() == u"sz" && !字体一覧.isEmpty()) 字体一覧.last().大きさ = a.value("val").toDouble();
        else if (x.name() == u"cellXfs") 様式内 = true;
        else if (x.name() == u"xf" && 様式内) 様式 << QPair{a.value("numFmtId").toInt(), a.value("fontId").toInt()};
      } else if (x.isEndElement() && x.name() == u"cellXfs") {
        様式内 = false;
      }
    }
  }
  QList<xlsxシート> シート;
  {
    QXmlStreamReader x(xlsx部品(ファイル, QStringLiteral("xl/workbook.xml")));
    while (!x.atEnd()) {
      x.readNext();
      if (x.isStartElement() && x.name() == u"sheet") シート << xlsxシート{x.attributes().value("name").toString(), {}, {}};
    }
  }
  for (int i = 0; i < シート.size(); ++i) {
    // Sheet parts are matched by position: the first name in the workbook goes with sheet1.xml.
    QXmlStreamReader x(xlsx部品(ファイル, QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1)));
    QString 位置;
    xlsxセル c;
    while (!x.atEnd()) {
      x.readNext();
      const auto a = x.attributes();
      if (x.isStartElement() && x.name() == u"col") {
        // One col element can cover a range: min 2 and max 4 set columns 2, 3 and 4.
        for (int k = a.value("min").toInt(); k <= a.value("max").toInt(); ++k) シート[i].列幅[k] = a.value("width").toDouble();
      } else if (x.isStartElement() && x.name() == u"c") {
        位置 = a.value("r").toString();
        c = {};
        c.型 = a.hasAttribute("t") ? a.value("t").toString() : QStringLiteral("n");
        const int s = a.value("s").toInt();
        if (s >= 0 && s < 様式.size()) {
          c.表示形式 = 形式.value(様式[s].first);
          if (const int f = 様式[s].second; f >= 0 && f < 字体一覧.size()) {
            c.太字 = 字体一覧[f].太字;
            c.文字サイズ = 字体一覧[f].大きさ;
          }
        }
      } else if (x.isStartElement() && x.name() == u"v") {
        c.値 = x.readElementText();
        if (c.型 == u"s") c.値 = 文字列.value(c.値.toInt());
      } else if (x.isEndElement() && x.name() == u"c") {
        // Stored at the end tag, so a styled cell without a value is kept too.
        シート[i].セル[位置] = c;
      }
    }
  }
  return シート;
}

}  // namespace testsupport
