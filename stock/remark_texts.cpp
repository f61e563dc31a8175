/*
 * Reads, checks, saves, swaps and prints the remark texts, holding no state between calls. Blanks
 * written for empty texts are trimmed away again by 摘要文一覧. The code check and the one-row save
 * share 摘要文コード, so a typed code is compared in the form that save stores.
 */
#include "stock/remark_texts.h"

#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"

namespace {

QString 空白化(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

}  // namespace

QList<摘要文行> 摘要文一覧(db::Connection& c) {
  QList<摘要文行> r;
  db::Query q(c, "SELECT ID, 番号, 摘要文, 摘要文かな FROM BC摘要文 ORDER BY 番号, rowid");
  while (q.next()) r << 摘要文行{q.text(0).trimmed(), q.text(1).trimmed(), q.text(2).trimmed(), q.text(3).trimmed()};
  return r;
}

int FUN摘要文データ数(db::Connection& c) { return db::scalar(c, "SELECT count(*) FROM BC摘要文").toInt(); }

// Keeps the last four characters: "12345" would give "2345", so the length must be checked
// beforehand.
QString 摘要文コード(const QString& 入力) { return (QStringLiteral("0000") + 入力.trimmed()).right(4); }

QString 摘要文コード点検(const QString& 入力, const QStringList& 他) {
  const QString t = 入力.trimmed();
  if (t.size() > 4) return QStringLiteral("4桁までの 数字で入力して下さい");
  double v = 0;
  if (!vb::IsNumeric(t, &v)) return QStringLiteral("数字で入力して下さい");
  if (v < 1 || v > 9999) return QStringLiteral("1 から 9999 までの　数字で入力して下さい");
  const QString コード = 摘要文コード(t);
  // Both sides are padded, so "5" clashes with "0005". 他 must leave out the row's own code, or
  // keeping it unchanged would be refused.
  for (const QString& o : 他)
    if (摘要文コード(o) == コード)
      return コード + QStringLiteral(" の　コードは　既に使われています\r\r") + コード +
             QStringLiteral(" には　変更出来ません。");
  return {};
}

void 摘要文一行保存(db::Connection& c, const 摘要文行& r) {
  db::exec(c, "UPDATE BC摘要文 SET 番号 = ?, 摘要文かな = ?, 摘要文 = ? WHERE ID = ?",
           {摘要文コード(r.番号), 空白化(r.摘要文かな), 空白化(r.摘要文), r.ID});
}

void 摘要文全データ保存(db::Connection& c, const QList<摘要文行>& 行) {
  // Delete and inserts are committed together; an empty list leaves the table empty.
  db::Transaction t(c);
  db::exec(c, "DELETE FROM BC摘要文");
  for (const 摘要文行& r : 行)
    db::exec(c, "INSERT INTO BC摘要文 (番号, 摘要文, 摘要文かな, ID) VALUES (?, ?, ?, ?)",
             {r.番号.trimmed(), 空白化(r.摘要文), 空白化(r.摘要文かな), r.ID});
  t.commit();
}

void 摘要文の入替(db::Connection& c, const QString& a, const QString& b) {
  db::Transaction t(c);
  // Parks b's row under '----'; otherwise both rows would carry b after the next update and could
  // not be told apart.
  db::exec(c, "UPDATE BC摘要文 SET 番号 = '----' WHERE 番号 = ?", {b});
  db::exec(c, "UPDATE BC摘要文 SET 番号 = ? WHERE 番号 = ?", {b, a});
  db::exec(c, "UPDATE BC摘要文 SET 番号 = ? WHERE 番号 = '----'", {a});
  t.commit();
}

void 摘要文一覧印刷(db::Connection& c, printing::キャンバス& 先) {
  QList<QPair<QString, QString>> 行;
  {
    db::Query q(c, "SELECT 番号, 摘要文 FROM BC摘要文 ORDER BY 番号, rowid");
    while (q.next()) 行 << qMakePair(QString::number(qint64(sql_functions::Val(q.text(0)))), q.text(1));
  }
  using printing::行末;
  先.Tab(30);
  先.Print(QStringLiteral("摘要文 一覧表"));
  先.Print(QString(79, u'-'));
  // An odd count gives the right column the extra row: with 5 rows h is 2, and the third line
  // prints only row 5.
  const int h = int(行.size() / 2);
  for (int k = 0; h + k < 行.size(); ++k) {
    if (k < h) {
      先.Print(行[k].first, 行末::継続);
      先.Tab(6);
      先.Print(行[k].second, 行末::継続);
    }
    先.Tab(40);
    先.Print(行[h + k].first, 行末::継続);
    先.Tab(46);
    先.Print(行[h + k].second);
  }
  先.EndDoc();
}
