/*
 * Reads, checks, stores and prints the rows of table 摘要文 over the shared connection 共通接続. A typed
 * code goes through コード点検文 before a save, because the writing functions check nothing themselves.
 * Single rows are found by ID, while the exchange finds them by code and so relies on codes being
 * unique.
 */
#include "books/memo_phrases.h"

#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace 摘要文マスター {

namespace {

QString 空白化(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

}  // namespace

int FUNデータ数() { return db::scalar(共通接続, QStringLiteral("SELECT count(*) FROM 摘要文")).toInt(); }

QList<摘要文行> 一覧() {
  QList<摘要文行> r;
  db::Query q(共通接続, QStringLiteral("SELECT ID, 番号, 摘要文, 摘要文かな FROM 摘要文 ORDER BY 番号"));
  while (q.next())
    r.append({q.text(0).trimmed(), q.text(1).trimmed(), q.text(2).trimmed(), q.text(3).trimmed()});
  return r;
}

QString 四桁コード(const QString& コード) { return (QStringLiteral("0000") + コード.trimmed()).right(4); }

QString コード点検文(const QString& コード, const QStringList& 他のコード) {
  if (コード.size() >= 5) return QStringLiteral("4桁までの 数字で入力して下さい");
  double v = 0;
  if (!vb::IsNumeric(コード, &v)) return QStringLiteral("数字で入力して下さい");
  if (v < 1 || v > 9999) return QStringLiteral("1 から 9999 までの　数字で入力して下さい");
  // Compares in the stored form, so a typed 7 becomes 0007 and meets an existing 0007. The entries
  // of 他のコード must already have four digits, since contains matches whole strings.
  const QString 正 = (QStringLiteral("0000") + QString::number(v, 'g', 15)).right(4);
  if (他のコード.contains(正))
    return 正 + QStringLiteral(" の　コードは　既に使われています\r\r") + 正 + QStringLiteral(" には　変更出来ません。");
  return {};
}

void 一行保存(const 摘要文行& 行) {
  db::exec(共通接続, QStringLiteral("UPDATE 摘要文 SET 番号 = ?, 摘要文かな = ?, 摘要文 = ? WHERE ID = ?"),
           {四桁コード(行.番号), 空白化(行.摘要文かな), 空白化(行.摘要文), 行.ID});
}

void 全データ保存(const QList<摘要文行>& 行) {
  db::Transaction t(共通接続);
  db::exec(共通接続, QStringLiteral("DELETE FROM 摘要文"));
  for (const 摘要文行& r : 行)
    db::exec(共通接続, QStringLiteral("INSERT INTO 摘要文 (ID, 番号, 摘要文, 摘要文かな) VALUES (?, ?, ?, ?)"),
             {r.ID, r.番号.trimmed(), 空白化(r.摘要文), 空白化(r.摘要文かな)});
  t.commit();
}

void 摘要文の入替(const QString& a, const QString& b) {
  const QString sql = QStringLiteral("UPDATE 摘要文 SET 番号 = ? WHERE 番号 = ?");
  db::Transaction t(共通接続);
  // Parks row b under a code that コード点検文 never accepts. For 0001 and 0002, b goes to ----, a to
  // 0002, then ---- to 0001. Without the parking both rows would share a code after the first
  // update, and the next would move them together.
  db::exec(共通接続, sql, {QStringLiteral("----"), b});
  db::exec(共通接続, sql, {b, a});
  db::exec(共通接続, sql, {a, QStringLiteral("----")});
  t.commit();
}

void 一覧印刷(printing::キャンバス& 機) {
  using printing::行末;
  機.Tab(30);
  機.Print(QStringLiteral("摘要文 一覧表"));
  機.Print(QString(79, u'-'));
  QList<摘要文行> 行;
  {
    db::Query q(共通接続, QStringLiteral("SELECT ID, 番号, 摘要文, 摘要文かな FROM 摘要文 ORDER BY 番号"));
    while (q.next()) 行.append({q.text(0), q.text(1), q.text(2), q.text(3)});
  }
  // Rounds down, so with five rows two stand on the left and three on the right; the last line
  // then has only its right column.
  const int 半 = int(行.size()) / 2;
  auto 番号 = [](const QString& s) { return printing::数値印字文字(s.trimmed().toLongLong()); };
  for (int k = 0; 半 + k < 行.size(); ++k) {
    if (k < 半) {
      機.Print(番号(行[k].番号), 行末::継続);
      機.Tab(6);
      機.Print(行[k].摘要文, 行末::継続);
    }
    機.Tab(40);
    機.Print(番号(行[半 + k].番号), 行末::継続);
    機.Tab(46);
    機.Print(行[半 + k].摘要文);
  }
  機.EndDoc();
}

}  // namespace 摘要文マスター
