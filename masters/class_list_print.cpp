/*
 * Prints a classification master as a numbered list in two columns. MT_データー印刷 checks the table and
 * the order column, reads all rows into memory, then places each row by absolute coordinates while
 * it counts the lines of the column and of the page. ヘッター印刷 opens a page and advances the page
 * number, and PLホーム closes it, so the two must alternate.
 */
#include "masters/class_list_print.h"

#include <QList>
#include <limits>
#include <stdexcept>

#include "common/byte_width.h"
#include "common/globals.h"
#include "masters/classifications.h"
#include "platform/db.h"

namespace {

constexpr int 列行数上限 = 50;    // lines of the left column before the right one starts
constexpr int 頁行数上限 = 100;   // lines of a page
constexpr double 右列左端 = 5200;
constexpr double 行位置基点 = 160, 行間隔 = 300;
constexpr double コード位置 = 500, かな位置 = 1200, 漢字位置 = 3000;
constexpr int かな幅 = 11;  // a longer reading goes on two lines

// Reading and name stay QVariant so that NULL can still be told from text when the row is printed.
struct 行 {
  QString コード;
  QVariant かな;
  QVariant 漢字;
};

// 順列 becomes part of the SQL text, so it must already have been checked against the master's three
// columns, as MT_データー印刷 does.
QList<行> 全行読込み(const 分類マスター& m, const QString& 順列) {
  // Table and columns come from the master's definition, never from the caller.
  const QString sql = QStringLiteral("SELECT \"%1\" AS c, \"%2\" AS k, \"%3\" AS n FROM \"%4\" ORDER BY \"%5\"")
                          .arg(QString::fromUtf8(m.ID列), QString::fromUtf8(m.かな列), QString::fromUtf8(m.漢字列),
                               QString::fromUtf8(m.表名), 順列);
  QList<行> rows;
  db::Query q(共通接続, sql);
  while (q.next()) rows.append({q.text("c"), q.value("k"), q.value("n")});
  return rows;
}

QString 順番文字(int n) { return (QStringLiteral("   ") + QString::number(n)).right(3); }

}  // namespace

void ヘッター印刷(printing::キャンバス& 印字先, int16_t& 頁, const QString& 見出し) {
  // Tested before printing because the increment at the end would no longer fit int16_t.
  if (頁 == std::numeric_limits<int16_t>::max()) throw std::overflow_error("page number out of range");
  印字先.CurrentY = 0;
  印字先.Tab(26);
  印字先.Print(QStringLiteral("【 ") + 見出し + QStringLiteral(" : マスター 一覧  】"), printing::行末::継続);
  印字先.Tab(69);
  印字先.Print(QStringLiteral("No.") + printing::数値印字文字(頁));
  印字先.Print(QString(79, u'-'));
  ++頁;
}

void PLホーム(printing::キャンバス& 印字先) {
  if (&印字先 == &printing::Printer()) 印字先.EndDoc();
}

void MT_データー印刷(const QString& 見出し, const QString& 表名, const QString& 順列) {
  const 分類マスター* m = 分類マスター定義(表名);
  if (!m) throw std::invalid_argument("not a classification master: " + 表名.toStdString());
  if (順列 != QString::fromUtf8(m->ID列) && 順列 != QString::fromUtf8(m->かな列) &&
      順列 != QString::fromUtf8(m->漢字列))
    throw std::invalid_argument("not a column of " + 表名.toStdString() + ": " + 順列.toStdString());
  const QList<行> rows = 全行読込み(*m, 順列);

  printing::キャンバス& p = printing::Printer();
  printing::印刷一括 一括;  // a page a job
  int16_t 頁 = 1;
  ヘッター印刷(p, 頁, 見出し);
  int 番号 = 0, 列行数 = 0, 頁行数 = 0;
  bool 右列 = false;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const 行& row = rows[r];
    if (!右列 && 列行数 >= 列行数上限) {
      右列 = true;
      列行数 = 0;
    }
    const double 左端 = 右列 ? 右列左端 : 0;
    ++番号;
    ++列行数;
    ++頁行数;
    const double y = 行位置基点 + 行間隔 * 列行数;

    p.CurrentY = y;
    p.CurrentX = 左端;
    p.Print(順番文字(番号), printing::行末::継続);
    p.CurrentX = 左端 + コード位置;
    p.Print(row.コード, printing::行末::継続);

    p.CurrentX = 左端 + かな位置;
    const QString かな = row.かな.isNull() ? QStringLiteral(" ") : row.かな.toString();
    const bool 二行 = FUNバイト長(かな) > かな幅;
    if (二行) {
      int16_t 幅 = かな幅;
      QString 前半, 後半;
      バイト幅分割(かな, 幅, 前半, 後半);
      p.Print(前半);
      p.CurrentX = 左端 + かな位置;
      p.Print(後半);
      // The two halves moved the position down; the name belongs on the row's first line.
      p.CurrentY = y;
    } else {
      p.Print(かな, printing::行末::継続);
    }

    p.CurrentX = 左端 + 漢字位置;
    p.Print(row.漢字.isNull() ? QString() : row.漢字.toString());

    if (二行) {
      ++列行数;
      ++頁行数;
    }
    // Only a page with rows still to come is followed by another, so exactly 100 lines leave no
    // empty page behind.
    if (r + 1 < rows.size() && 頁行数 >= 頁行数上限) {
      PLホーム(p);
      ヘッター印刷(p, 頁, 見出し);
      列行数 = 0;
      頁行数 = 0;
      右列 = false;
    }
  }
  // Closes the last page; an empty master still gives one page with its heading.
  PLホーム(p);
  一括.終了();
}
