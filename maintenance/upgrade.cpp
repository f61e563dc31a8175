#include "maintenance/upgrade.h"

#include <QRegularExpression>
#include <QSet>

#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/settings.h"
#include "customers/activities.h"
#include "maintenance/starter_book.h"
#include "platform/db.h"
#include "version.h"

QString 帳簿バージョン() {
  return QStringLiteral("%1.%2.%3")
      .arg(TRELMONT_VERSION_MAJOR)
      .arg(TRELMONT_VERSION_MINOR)
      .arg(TRELMONT_VERSION_PATCH, 2, 10, QChar('0'));
}

QList<設定既定値> 全体設定既定値() {
  // The defaults are the rows a new book file gets: build one in memory.
  db::Connection c;
  c.create(":memory:");
  for (const QString& name : 立上ブック::スクリプト一覧()) db::execScript(c, 立上ブック::スクリプト(name));
  QList<設定既定値> out;
  db::Query q(c, "SELECT NO, 設定項目, 設定値 FROM 各種設定値 WHERE NO NOT LIKE 'A%' ORDER BY rowid");
  while (q.next()) out.append({q.text(0), q.text(1), q.text(2)});
  return out;
}

QList<必要索引> 必要索引一覧() {
  return {
      {"IDX_各種設定値_項目", "CREATE INDEX IDX_各種設定値_項目 ON 各種設定値 (設定項目, NO)"},
      {"IDX_各種設定値_設定項目", "CREATE INDEX IDX_各種設定値_設定項目 ON 各種設定値 (設定項目)"},
      {"IDX_商品月計_商品ID", "CREATE INDEX IDX_商品月計_商品ID ON 商品月計 (商品ID, 処理年月, 数量, 件数)"},
      {"IDX_主仕訳_処理年月", "CREATE INDEX IDX_主仕訳_処理年月 ON 主仕訳 (処理年月, 日付, 仕訳番号, 摘要文, 伝票番号)"},
      {"IDX_仕訳帳_仕訳番号",
       "CREATE INDEX IDX_仕訳帳_仕訳番号 ON 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 担当者, 部門1, 相手科目ID)"},
      // Quote and slip numbers are drawn as the greatest plus one: the
      // unique keys refuse a number or a line taken twice.
      {"IDX_見積書TBL_見積ID", "CREATE UNIQUE INDEX IDX_見積書TBL_見積ID ON 見積書TBL (見積ID)"},
      {"IDX_仮納品書TBL_見積ID", "CREATE UNIQUE INDEX IDX_仮納品書TBL_見積ID ON 仮納品書TBL (見積ID)"},
      {"IDX_見積書商品TBL_見積ID", "CREATE UNIQUE INDEX IDX_見積書商品TBL_見積ID ON 見積書商品TBL (見積ID, 並順)"},
      {"IDX_仮納品書商品TBL_見積ID",
       "CREATE UNIQUE INDEX IDX_仮納品書商品TBL_見積ID ON 仮納品書商品TBL (見積ID, 並順)"},
      {"IDX_主仕訳_見積書ID", "CREATE INDEX IDX_主仕訳_見積書ID ON 主仕訳 (見積書ID)"},
      {"IDX_主仕訳_仮納品書ID", "CREATE INDEX IDX_主仕訳_仮納品書ID ON 主仕訳 (仮納品書ID)"},
      {"IDX_MT_顧客台帳_氏名", "CREATE INDEX IDX_MT_顧客台帳_氏名 ON MT_顧客台帳 (氏名, 顧客ID)"},
      {"IDX_MT_顧客台帳_訪問順",
       "CREATE INDEX IDX_MT_顧客台帳_訪問順 ON MT_顧客台帳 (訪問順, 顧客ID, 氏名, 新住所, 締日)"},
      // The purchase totals of the customer extraction.
      {"IDX_商品出納帳_処理年月_仕訳番号",
       "CREATE INDEX IDX_商品出納帳_処理年月_仕訳番号 ON 商品出納帳 (処理年月, 仕訳番号, 仕客ID, ポイント数)"},
      {"IDX_仕訳帳_処理年月_仕訳番号",
       "CREATE INDEX IDX_仕訳帳_処理年月_仕訳番号 ON 仕訳帳 (処理年月, 仕訳番号, 科目ID, 貸借区分, 金額)"},
      // The invoice screen's receivable balances.
      {"IDX_主仕訳_日付", "CREATE INDEX IDX_主仕訳_日付 ON 主仕訳 (日付, 仕訳番号)"},
      {"IDX_売掛元帳_仕訳番号", "CREATE INDEX IDX_売掛元帳_仕訳番号 ON 売掛元帳 (仕訳番号, 顧客ID)"},
      {"IDX_売掛元帳_顧客仕訳", "CREATE INDEX IDX_売掛元帳_顧客仕訳 ON 売掛元帳 (顧客ID, 仕訳番号)"},
      // Activity numbers are drawn as the greatest plus one; older books
      // could hold one twice, renumbered before the key is made.
      {"IDX_活動情報_登録番号", "CREATE UNIQUE INDEX IDX_活動情報_登録番号 ON 活動情報 (登録番号)",
       [] { 活動登録番号重複整理(); }},
      {"IDX_活動情報_顧客ID", "CREATE INDEX IDX_活動情報_顧客ID ON 活動情報 (顧客ID, 日付, 登録番号)"},
      {"IDX_活動使用部品等_登録番号", "CREATE INDEX IDX_活動使用部品等_登録番号 ON 活動使用部品等 (登録番号)"},
      // Appointment keys are drawn as the greatest plus one.
      {"IDX_予定_日常_予定ID", "CREATE UNIQUE INDEX IDX_予定_日常_予定ID ON 予定_日常 (予定ID)"},
      {"IDX_予定_毎月_予定ID", "CREATE UNIQUE INDEX IDX_予定_毎月_予定ID ON 予定_毎月 (予定ID)"},
      {"IDX_予定_日常_年月日", "CREATE INDEX IDX_予定_日常_年月日 ON 予定_日常 (年月日, 開始時刻)"},
  };
}

namespace {

// An index definition as compared: without blanks, letters in one case.
QString 定義の形(QString sql) {
  sql.remove(QRegularExpression(QStringLiteral("\\s+")));
  return sql.toUpper();
}

// Before an appointment table gets its unique key, a key stored twice (two
// workstations inserting at once) is given to the first row only; each later
// row takes the next free key.
void 予定ID重複解消(const QString& 表) {
  const QString t = db::識別子(表);
  QList<qint64> 後の行;
  {
    db::Query q(共通接続, "SELECT rowid FROM " + t + " WHERE 予定ID IS NOT NULL AND rowid NOT IN (SELECT MIN(rowid) FROM " +
                              t + " GROUP BY 予定ID) ORDER BY rowid");
    while (q.next()) 後の行 << q.integer(0);
  }
  if (後の行.isEmpty()) return;
  qint64 次 = db::scalar(共通接続, "SELECT MAX(CAST(予定ID AS INTEGER)) FROM " + t).toLongLong();
  for (qint64 r : 後の行)
    db::exec(共通接続, "UPDATE " + t + " SET 予定ID = ? WHERE rowid = ?",
             {QStringLiteral("%1").arg(++次, 8, 10, QLatin1Char('0')), r});
}

}  // namespace

void 索引補完() {
  // An index missing, or made to an older definition, is made (again).
  QList<必要索引> 不足;
  QStringList 旧;
  for (const 必要索引& i : 必要索引一覧()) {
    const QVariant 今 = db::scalar(共通接続, "SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?", {i.名前});
    if (!今.isValid()) {
      不足 << i;
    } else if (定義の形(今.toString()) != 定義の形(i.定義)) {
      不足 << i;
      旧 << i.名前;
    }
  }
  if (不足.isEmpty()) return;
  try {
    db::Transaction t(共通接続);
    for (const QString& 名 : 旧) db::exec(共通接続, "DROP INDEX " + db::識別子(名));
    for (const 必要索引& i : 不足) {
      if (i.前処理) i.前処理();
      if (i.名前 == QStringLiteral("IDX_予定_日常_予定ID")) 予定ID重複解消(QStringLiteral("予定_日常"));
      if (i.名前 == QStringLiteral("IDX_予定_毎月_予定ID")) 予定ID重複解消(QStringLiteral("予定_毎月"));
      db::exec(共通接続, i.定義);
    }
    t.commit();
  } catch (const db::DbError& e) {
    if (e.kind() != db::ErrorKind::ReadOnly && e.kind() != db::ErrorKind::Busy) throw;
  }
}

void 月計補完() {
  struct 月計 {
    const char* 表;
    const char* スクリプト;
    const char* 充填;
  };
  static const 月計 一覧[] = {
      {"科目月計", "07_journal_totals.sql",
       "INSERT INTO 科目月計 (科目ID, 処理年月, 貸借区分, 金額, 件数) "
       "SELECT 科目ID, 処理年月, ifnull(貸借区分, 0), SUM(ifnull(金額, 0)), COUNT(*) FROM 仕訳帳 "
       "WHERE 科目ID IS NOT NULL AND 処理年月 IS NOT NULL GROUP BY 1, 2, 3"},
      {"商品月計", "08_goods_totals.sql",
       "INSERT INTO 商品月計 (商品ID, 処理年月, 数量, 件数) "
       "SELECT 商品ID, 処理年月, round(SUM(ifnull(数量, 0)), 6), COUNT(*) FROM 商品出納帳 "
       "WHERE 商品ID IS NOT NULL AND 処理年月 IS NOT NULL GROUP BY 1, 2"},
      {"売掛顧客計", "07_receivable_totals.sql",
       "INSERT INTO 売掛顧客計 (科目ID, 顧客ID, 金額, 件数) "
       "SELECT j.科目ID, u.顧客ID, SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*) "
       "FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
       "WHERE u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL AND j.科目ID IS NOT NULL GROUP BY 1, 2;\n"
       "INSERT INTO 売掛顧客日計 (科目ID, 顧客ID, 日付, 金額, 件数) "
       "SELECT j.科目ID, u.顧客ID, substr(h.日付, 1, 10), SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*) "
       "FROM 売掛元帳 u JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
       "WHERE u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL AND j.科目ID IS NOT NULL GROUP BY 1, 2, 3;"},
  };
  QList<const 月計*> 不足;
  for (const 月計& m : 一覧)
    if (!db::scalar(共通接続, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {QString::fromUtf8(m.表)})
             .isValid())
      不足 << &m;
  if (不足.isEmpty()) return;
  try {
    db::Transaction t(共通接続);
    for (const 月計* m : 不足) {
      const QString script = 立上ブック::スクリプト(QString::fromUtf8(m->スクリプト));
      // Triggers, views and sibling tables left without the table would
      // refuse to be made again; the scripts hold derived totals only.
      static const QRegularExpression 名(QStringLiteral("CREATE (TRIGGER|VIEW|TABLE) (\\S+)"));
      for (auto it = 名.globalMatch(script); it.hasNext();) {
        const auto g = it.next();
        db::exec(共通接続, "DROP " + g.captured(1) + " IF EXISTS " + g.captured(2));
      }
      db::execScript(共通接続, script);
      db::execScript(共通接続, QString::fromUtf8(m->充填));
    }
    t.commit();
  } catch (const db::DbError& e) {
    if (e.kind() != db::ErrorKind::ReadOnly && e.kind() != db::ErrorKind::Busy) throw;
  }
}

void データバージョンアップ() {
  // The totals first: an index of the list is on one of their tables.
  月計補完();
  索引補完();
  const QString data = [] {
    try {
      return FUN設定値読込み("バージョンNO");
    } catch (const db::DbError& e) {
      if (e.kind() != db::ErrorKind::NoCurrentRow) throw;
      return QString();
    }
  }();
  const QString program = QStringLiteral("%1.%2.0").arg(TRELMONT_VERSION_MAJOR).arg(TRELMONT_VERSION_MINOR);
  if (!data.isEmpty() && FUNバージョン数値化(data).toLongLong() >= FUNバージョン数値化(program).toLongLong()) return;

  const QList<設定既定値> defaults = 全体設定既定値();
  db::Transaction t(共通接続);
  QSet<QString> present;
  {
    db::Query q(共通接続, "SELECT DISTINCT 設定項目 FROM 各種設定値 WHERE NO IS NULL OR NO NOT LIKE 'A%'");
    while (q.next()) present.insert(q.text(0));
  }
  for (const 設定既定値& d : defaults)
    if (!present.contains(d.設定項目)) 設定値追加(d.NO, d.設定項目, d.設定値);
  設定値書込み("バージョンNO", 帳簿バージョン());
  t.commit();
}
