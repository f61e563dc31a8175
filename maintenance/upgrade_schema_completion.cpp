// After the last step: what a new book has and no step brings.
#include <QRegularExpression>
#include <QSet>
#include <stdexcept>

#include "common/globals.h"
#include "common/schema_scripts.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_late.h"
#include "platform/db.h"

namespace 更新 {

namespace {

QString 名(const QString& s) { return db::識別子(s); }

using 列 = 新帳簿の列;

std::vector<列> 列一覧(db::Connection& c, const QString& 表) {
  std::vector<列> out;
  db::Query q(c, "SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", {表});
  while (q.next()) out.push_back({q.text(0), q.text(1), int(q.integer(2))});
  return out;
}

QStringList 鍵列(const std::vector<列>& 列) {
  std::vector<std::pair<int, QString>> k;
  for (const auto& c : 列)
    if (c.主キー > 0) k.push_back({c.主キー, c.名前});
  std::sort(k.begin(), k.end());
  QStringList out;
  for (const auto& p : k) out << p.second;
  return out;
}

bool 含む(const std::vector<列>& 列, const QString& n) {
  for (const auto& c : 列)
    if (c.名前.compare(n, Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Keys the older program never enforced and nothing refers to: a later row
// holding one twice takes the next free key.
bool 付番し直せる(const QString& 鍵) { return 鍵 == QStringLiteral("予定ID") || 鍵 == QStringLiteral("NO"); }

void 重複点検(const QString& 表, const QString& 鍵) {
  const QString t = 名(表), k = 名(鍵);
  QList<qint64> 後の行;
  {
    db::Query q(共通接続, "SELECT rowid FROM " + t + " WHERE " + k + " IS NOT NULL AND rowid NOT IN (SELECT MIN(rowid) FROM " +
                              t + " GROUP BY " + k + ") ORDER BY rowid");
    while (q.next()) 後の行 << q.integer(0);
  }
  if (後の行.isEmpty()) return;
  if (!付番し直せる(鍵)) {
    const QString 値 = db::scalar(共通接続, "SELECT " + k + " FROM " + t + " WHERE rowid = ?", {後の行.first()}).toString();
    throw std::runtime_error(("表 " + 表 + " の " + 鍵 + " [" + 値 + "] が 重複しています").toStdString());
  }
  // The new key keeps the width of the old ones where they are digits.
  const int 幅 = db::scalar(共通接続, "SELECT MAX(LENGTH(" + k + ")) FROM " + t).toInt();
  const bool 文字 = db::scalar(共通接続, "SELECT 1 FROM " + t + " WHERE typeof(" + k + ") = 'text' LIMIT 1").isValid();
  qint64 次 = db::scalar(共通接続, "SELECT MAX(CAST(" + k + " AS INTEGER)) FROM " + t).toLongLong();
  for (qint64 r : 後の行) {
    ++次;
    const QVariant v = 文字 ? QVariant(QStringLiteral("%1").arg(次, 幅, 10, QLatin1Char('0'))) : QVariant(次);
    db::exec(共通接続, "UPDATE " + t + " SET " + k + " = ? WHERE rowid = ?", {v, r});
  }
}

// The table made again to the new book's definition, keeping the columns
// the book has beyond it; the rows keep their order.
void 鍵付き再構築(const QString& 表, const QString& 定義, const std::vector<列>& 旧列, const std::vector<列>& 新列) {
  QStringList 付属;
  {
    db::Query q(共通接続, "SELECT sql FROM sqlite_master WHERE type IN ('index', 'trigger') AND tbl_name = ? AND sql IS NOT NULL",
                {表});
    while (q.next()) 付属 << q.text(0);
  }
  const QString 新 = 表 + "__鍵";
  static const QRegularExpression 頭(QStringLiteral("^\\s*CREATE\\s+TABLE\\s+(\"[^\"]+\"|\\S+?)\\s*\\("),
                                     QRegularExpression::CaseInsensitiveOption);
  QString sql = 定義;
  const auto m = 頭.match(sql);
  if (!m.hasMatch()) return;
  sql.replace(m.capturedStart(1), m.capturedLength(1), 名(新));
  db::exec(共通接続, "DROP TABLE IF EXISTS " + 名(新));
  db::exec(共通接続, sql);
  QStringList 移す;
  for (const auto& c : 旧列) {
    if (!含む(新列, c.名前)) db::exec(共通接続, "ALTER TABLE " + 名(新) + " ADD COLUMN " + 名(c.名前) + (c.型.isEmpty() ? "" : " " + c.型));
    移す << 名(c.名前);
  }
  db::exec(共通接続, "INSERT INTO " + 名(新) + " (" + 移す.join(", ") + ") SELECT " + 移す.join(", ") + " FROM " + 名(表) +
                         " ORDER BY rowid");
  db::exec(共通接続, "DROP TABLE " + 名(表));
  db::exec(共通接続, "PRAGMA legacy_alter_table = ON");
  db::exec(共通接続, "ALTER TABLE " + 名(新) + " RENAME TO " + 名(表));
  db::exec(共通接続, "PRAGMA legacy_alter_table = OFF");
  for (const QString& s : 付属) db::exec(共通接続, s);
}

bool 在る(const QString& 種類, const QString& n) {
  return db::scalar(共通接続, "SELECT 1 FROM sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE", {種類, n}).isValid();
}

}  // namespace

const 新帳簿の形& 新帳簿() {
  static const 新帳簿の形 形 = [] {
    新帳簿の形 f;
    db::Connection c;
    c.create(":memory:");
    for (const QString& s : 帳簿スキーマ::スクリプト一覧()) db::execScript(c, 帳簿スキーマ::スクリプト(s));
    {
      db::Query q(c,
                  "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE sql IS NOT NULL AND name NOT LIKE 'sqlite_%' "
                  "ORDER BY CASE type WHEN 'table' THEN 0 WHEN 'index' THEN 1 ELSE 2 END, rowid");
      while (q.next()) f.物.push_back({q.text(0), q.text(1), q.text(2), q.text(3)});
    }
    for (const 新帳簿の物& o : f.物)
      if (o.種類 == "table") f.列.insert(o.名前, 列一覧(c, o.名前));
    db::Query q(c, "SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE NO NOT LIKE 'A%' ORDER BY rowid");
    while (q.next()) f.既定値.append({q.text(0), q.text(1), q.text(2)});
    return f;
  }();
  return 形;
}

void 鍵と索引の補完() {
  const std::vector<新帳簿の物>& 全部 = 新帳簿().物;

  状態("キーと索引を 点検中　");
  for (const 新帳簿の物& o : 全部) {
    if (o.種類 != "table" || !表有無(o.名前)) continue;
    const auto& 新列 = 新帳簿().列.find(o.名前).value();
    const QStringList 新鍵 = 鍵列(新列);
    if (新鍵.isEmpty()) continue;
    const auto 旧列 = 列一覧(共通接続, o.名前);
    if (鍵列(旧列).join(',').compare(新鍵.join(','), Qt::CaseInsensitive) == 0) continue;
    bool 可 = true;
    for (const QString& k : 新鍵) {
      if (含む(旧列, k)) continue;
      // A counter key the book lacks is filled as the rows are copied.
      if (新鍵.size() != 1) 可 = false;
    }
    if (!可) continue;
    for (const QString& k : 新鍵)
      if (含む(旧列, k)) 重複点検(o.名前, k);
    鍵付き再構築(o.名前, o.sql, 旧列, 新列);
    待機();
  }

  月計補完();
  索引補完();

  状態("索引を 作成中　");
  for (const 新帳簿の物& o : 全部) {
    if (o.種類 == "table" || 在る(o.種類, o.名前) || !表有無(o.表)) continue;
    if (o.種類 == "index" && o.sql.contains("UNIQUE", Qt::CaseInsensitive)) {
      static const QRegularExpression 列文(QStringLiteral("\\(([^)]*)\\)\\s*$"));
      const auto m = 列文.match(o.sql);
      if (m.hasMatch() && !m.captured(1).contains(','))
        if (const QString k = m.captured(1).trimmed(); 列有無(o.表, k)) 重複点検(o.表, k);
    }
    // Every step is in place: an index, view or trigger that cannot be
    // made names a column the book lacks, and the run stops on it.
    db::Transaction t(共通接続);
    db::exec(共通接続, o.sql);
    t.commit();
  }
  // Our books keep the scratch memo table per connection.
  db::exec(共通接続, "DROP TABLE IF EXISTS main.商品内訳メモ仮");
}

}  // namespace 更新
