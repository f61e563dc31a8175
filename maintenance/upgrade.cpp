#include "maintenance/upgrade.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>
#include <optional>
#include <sqlite3.h>
#include <thread>

#include "common/failure_text.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "common/schema_scripts.h"
#include "common/settings.h"
#include "customers/activities.h"
#include "maintenance/upgrade_steps.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "version.h"

QString 帳簿バージョン() {
  return QStringLiteral("%1.%2.00").arg(TRELMONT_VERSION_MAJOR).arg(TRELMONT_VERSION_MINOR);
}

QString 表示バージョン() {
  return QStringLiteral("%1.%2.%3").arg(TRELMONT_VERSION_MAJOR).arg(TRELMONT_VERSION_MINOR).arg(TRELMONT_VERSION_PATCH);
}

QList<設定既定値> 全体設定既定値() { return 更新::新帳簿().既定値; }

QList<必要索引> 必要索引一覧() {
  return {
      {"IDX_各種設定値_項目", "CREATE INDEX IDX_各種設定値_項目 ON 各種設定値 (設定項目, NO)"},
      {"IDX_各種設定値_設定項目", "CREATE INDEX IDX_各種設定値_設定項目 ON 各種設定値 (設定項目)"},
      {"IDX_主仕訳_処理年月", "CREATE INDEX IDX_主仕訳_処理年月 ON 主仕訳 (処理年月, 日付, 仕訳番号, 摘要文, 伝票番号)"},
      {"IDX_仕訳帳_仕訳番号",
       "CREATE INDEX IDX_仕訳帳_仕訳番号 ON 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 担当者, 部門1, 相手科目ID)"},
      // The remade stocktaking sheet reads the late journals' lines with
      // their months from this index alone, the purchase totals a period's
      // goods lines.
      {"IDX_商品出納帳_仕訳番号",
       "CREATE INDEX IDX_商品出納帳_仕訳番号 ON 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月, 販売金額, "
       "ポイント数)"},
      // The sales forms' sums and costs per month and the cross
      // tabulation's sales work table read the lines from this index alone.
      {"IDX_仕訳帳_科目ID",
       "CREATE INDEX IDX_仕訳帳_科目ID ON 仕訳帳 (科目ID, 処理年月, 貸借区分, 金額, 仕訳番号, 相手科目ID, 原価, 担当者, 部門1)"},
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
      // The owned-goods and purchase-record lists take each customer's rows
      // in their order from these.
      {"IDX_保有商品_顧客ID", "CREATE INDEX IDX_保有商品_顧客ID ON 保有商品 (顧客ID, 分類1ID, 購入年月日)"},
      {"IDX_購入記録_顧客ID", "CREATE INDEX IDX_購入記録_顧客ID ON 購入記録 (顧客ID, 分類1ID, 購入年月日)"},
      {"IDX_購入記録_顧客日付", "CREATE INDEX IDX_購入記録_顧客日付 ON 購入記録 (顧客ID, 購入年月日, 分類1ID)"},
      // The purchase totals of a period's whole months.
      {"IDX_商品出納帳_処理年月_仕客ID",
       "CREATE INDEX IDX_商品出納帳_処理年月_仕客ID ON 商品出納帳 (処理年月, 仕客ID, 販売金額, 貸借区分, ポイント数)"},
      // The purchase totals of the customer extraction.
      {"IDX_商品出納帳_処理年月_仕訳番号",
       "CREATE INDEX IDX_商品出納帳_処理年月_仕訳番号 ON 商品出納帳 (処理年月, 仕訳番号, 仕客ID, ポイント数)"},
      {"IDX_仕訳帳_処理年月_仕訳番号",
       "CREATE INDEX IDX_仕訳帳_処理年月_仕訳番号 ON 仕訳帳 (処理年月, 仕訳番号, 科目ID, 貸借区分, 金額) WHERE 科目ID >= '41' "
       "AND 科目ID < '42' AND 貸借区分 = -1"},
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

namespace {

// Tables and triggers a totals script makes.
QStringList 作る物(const QString& script, const QString& 種類) {
  static const QRegularExpression 名(QStringLiteral("CREATE (TRIGGER|VIEW|TABLE) (\\S+)"));
  QStringList out;
  for (auto it = 名.globalMatch(script); it.hasNext();) {
    const auto g = it.next();
    if (種類.isEmpty() || g.captured(1) == 種類) out << g.captured(2);
  }
  return out;
}

// A totals table stands with every trigger that keeps it, each as the script
// makes it: one without them (a step that rebuilt the table they watch drops
// them) has gone stale, and one made to an older definition (a table stored
// another way, a trigger that took its step another way) is made again.
bool 月計揃い(const QString& script) {
  // The book keeps each statement from its CREATE to its end.
  const QString 台本 = 定義の形(script);
  for (const char* 種類 : {"TABLE", "TRIGGER"})
    for (const QString& n : 作る物(script, QString::fromUtf8(種類))) {
      const QVariant sql =
          db::scalar(共通接続, "SELECT sql FROM sqlite_master WHERE type = ? AND name = ?", {QString::fromUtf8(種類).toLower(), n});
      if (!sql.isValid() || !台本.contains(定義の形(sql.toString()) + u';')) return false;
    }
  return true;
}

}  // namespace

const QList<月計定義>& 月計一覧() {
  // In this order: the product stock and the stock value totals are filled
  // from the goods totals. The account totals group the lines in the order
  // of the account index first (no sort of a million lines), then fold the
  // lines without a side into those of side 0. The receivable totals
  // walk the receivable lines and look up their journals (without the
  // order, SQLite walks every journal line for a few receivables).
  static const QList<月計定義> v = {
      {"07_journal_totals.sql",
       "INSERT INTO 科目月計 (科目ID, 処理年月, 貸借区分, 金額, 件数) "
       "SELECT 科目ID, 処理年月, 側, SUM(金額), SUM(件数) FROM (SELECT 科目ID, 処理年月, ifnull(貸借区分, 0) AS 側, "
       "SUM(ifnull(金額, 0)) AS 金額, COUNT(*) AS 件数 FROM 仕訳帳 WHERE 科目ID IS NOT NULL AND 処理年月 IS NOT NULL "
       "GROUP BY 科目ID, 処理年月, 貸借区分) GROUP BY 1, 2, 3"},
      {"08_goods_totals.sql",
       "INSERT INTO 商品月計 (商品ID, 処理年月, 数量, 件数) "
       "SELECT 商品ID, 処理年月, round(SUM(ifnull(数量, 0)), 6), COUNT(*) FROM 商品出納帳 "
       "WHERE 商品ID IS NOT NULL AND 処理年月 IS NOT NULL GROUP BY 1, 2"},
      {"08_product_stock_totals.sql",
       "INSERT INTO 商品在庫計 (商品ID, 数量, 件数) "
       "SELECT 商品ID, SUM(数量), COUNT(*) FROM 商品月計 GROUP BY 1"},
      {"08_stock_value_totals.sql",
       "INSERT INTO 在庫額月計 (処理年月, 金額, 件数) "
       "SELECT s.処理年月, TOTAL(ifnull(p.仕入単価 * s.数量, 0)), COUNT(*) FROM 商品月計 s "
       "JOIN MT_商品 p ON p.商品ID = s.商品ID WHERE p.管理 = 1 GROUP BY 1"},
      {"07_receivable_totals.sql",
       "INSERT INTO 売掛顧客計 (科目ID, 顧客ID, 金額, 件数) "
       "SELECT j.科目ID, u.顧客ID, SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*) "
       "FROM 売掛元帳 u CROSS JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 CROSS JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
       "WHERE u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL AND j.科目ID IS NOT NULL GROUP BY 1, 2;\n"
       "INSERT INTO 売掛顧客日計 (科目ID, 顧客ID, 日付, 金額, 件数) "
       "SELECT j.科目ID, u.顧客ID, substr(h.日付, 1, 10), SUM(ifnull(j.金額 * j.貸借区分, 0)), COUNT(*) "
       "FROM 売掛元帳 u CROSS JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 CROSS JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
       "WHERE u.顧客ID IS NOT NULL AND h.日付 IS NOT NULL AND j.科目ID IS NOT NULL GROUP BY 1, 2, 3;"},
  };
  return v;
}

void 月計補完() {
  const QList<月計定義>& 一覧 = 月計一覧();
  bool 全部揃い = true;
  for (const 月計定義& m : 一覧) 全部揃い = 全部揃い && 月計揃い(帳簿スキーマ::スクリプト(m.スクリプト));
  if (全部揃い) return;
  try {
    db::Transaction t(共通接続);
    // Looked at again one by one: remaking the goods totals drops the
    // triggers of the stock value totals with the table they watch.
    for (const 月計定義& m : 一覧) {
      const QString script = 帳簿スキーマ::スクリプト(m.スクリプト);
      if (月計揃い(script)) continue;
      // Triggers, views and sibling tables left without the table would
      // refuse to be made again; the scripts hold derived totals only.
      static const QRegularExpression 名(QStringLiteral("CREATE (TRIGGER|VIEW|TABLE) (\\S+)"));
      for (auto it = 名.globalMatch(script); it.hasNext();) {
        const auto g = it.next();
        db::exec(共通接続, "DROP " + g.captured(1) + " IF EXISTS " + g.captured(2));
      }
      db::execScript(共通接続, script);
      db::execScript(共通接続, m.充填);
    }
    t.commit();
  } catch (const db::DbError& e) {
    if (e.kind() != db::ErrorKind::ReadOnly && e.kind() != db::ErrorKind::Busy) throw;
  }
}

namespace {

更新画面表示& 画面() {
  static 更新画面表示 f;
  return f;
}

}  // namespace

更新画面表示 更新画面設定(更新画面表示 f) { return std::exchange(画面(), std::move(f)); }

更新失敗::更新失敗(int n, const QString& name, const QString& text, const QString& detail)
    : std::runtime_error(text.toStdString()), 段階(n), 名前(name), 内容(text), 詳細(detail) {}

const QStringList& 旧版ファイル一覧() {
  static const QStringList v = {"科目数.dat", "最大数.dat", "社名ﾃﾞｰﾀ.DAT", "担当者名.dat", "用紙長.dat",
                                "決算日.DAT", "税率.DAT", "プリンター.DAT", "簡単仕訳.DAT", "検索条件RND.dat",
                                "検索条件RND1.dat", "検索条件RND2.dat", "検索条件RND3.dat", "検索条件RND4.dat",
                                "検索条件RND5.dat", "検索条件RND6.dat", "検索条件RND7.dat", "検索済ﾒﾆ.dat",
                                "検索NO.dat", "仕入時消費税算出モード.dat"};
  return v;
}

QString FUNバージョンNO記録場所点検() {
  if (!更新::表有無("各種設定値")) return QStringLiteral("無し");
  if (!更新::設定行有無("バージョンNO")) 設定値追加("90", "バージョンNO", "");
  return QStringLiteral("有り");
}

QString データバージョンアップ() {
  // The version first: on an older book the totals' triggers and indexes
  // would name columns it may lack and stop later steps' rebuilds.
  const QString 場所 = FUNバージョンNO記録場所点検();
  QString data;
  if (場所 == "有り") {
    data = FUN設定値読込み("バージョンNO");
    if (FUNバージョン数値化(data).toDouble() >= FUNバージョン数値化(帳簿バージョン()).toDouble()) {
      未了更新完了();
      月計補完();
      索引補完();
      return QStringLiteral("不要");
    }
  }
  更新画面文 t;
  t.設定値テーブル有無 = 場所;
  t.Label1 = data.trimmed().isEmpty() ? QStringLiteral("現在のデータは　旧バージョン用の データです")
                                      : "現在のデータは　バージョン [ " + data + " ] 用のデータです";
  t.Label2 = "現在のSorvane　バージョン [ " + 表示バージョン() + " ] 用に データを変換します。";
  t.Label3 = QStringLiteral("バージョンアップ後は ");
  t.Label4 = QStringLiteral("旧バージョンのSorvaneでは 読み込みが 出来なくなります。");
  t.Label5 = "現在のフォルダ [ " + データ領域パス + " ]";
  t.Lbl実行状態 = QStringLiteral("バージョンアップをする場合は 開始ボタンを クリックして下さい。");
  if (!画面()) {
    更新実行(場所);
    return QStringLiteral("完了");
  }
  画面()(t);
  return QStringLiteral("表示");
}

namespace {

// What a run has still to do once the upgraded book is written, recorded in
// the work copy so it is written with the book: the steps whose work on
// files outside the book follows the write. A start that finds the record
// (a run broken off after the write) finishes that work.
const QString 未了表 = QStringLiteral("更新未了作業");

bool 未了有り() {
  return db::scalar(共通接続, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {未了表}).isValid();
}

void 未了記録(const std::vector<int>& 段階) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DROP TABLE IF EXISTS " + 未了表);
  db::exec(共通接続, "CREATE TABLE " + 未了表 + " (段階 INTEGER)");
  for (int n : 段階) db::exec(共通接続, "INSERT INTO " + 未了表 + " VALUES (?)", {n});
  t.commit();
}

// The files outside the book, after the write: each step's work in step
// order, the obsolete files of older versions, the work folder. Every part
// can run again after a break. A step's work that fails does not stop the
// others; the first failure is thrown after them, so the record stays.
void ファイル作業(更新::実行文脈& c) {
  std::exception_ptr 失敗;
  for (const auto& f : c.後処理) {
    try {
      f();
    } catch (const std::exception&) {
      if (!失敗) 失敗 = std::current_exception();
    }
  }
  c.後処理.clear();
  for (const QString& f : 旧版ファイル一覧()) QFile::remove(更新::領域ファイル(f));
  QDir(c.作業フォルダー).removeRecursively();
  if (失敗) std::rethrow_exception(失敗);
}

void 未了消去() {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DROP TABLE IF EXISTS " + 未了表);
  t.commit();
}

// The book's check, read on a thread of its own while the work copy is
// made and the steps run on it: through a read-only connection of its own
// that takes its read lock before the copy and keeps it to the check's end,
// so no one commits in between and it reads the very pages the copy took.
// quick_check walks every page of every table and index and the free list,
// and reads every row: a page overwritten, torn or lost, or a row that
// breaks its NOT NULL, fails it, as the start-up's check does. It leaves out
// the look-up of each row in each index (eight times the time on a ten-year
// book); the steps make the indexes they change anew.
class 帳簿点検 {
 public:
  explicit 帳簿点検(const QString& 帳簿) {
    接続.open(帳簿, db::OpenMode::ReadOnly);
    読む.emplace(接続);
    db::scalar(接続, QStringLiteral("SELECT count(*) FROM sqlite_master"));
    糸 = std::thread([this] {
      sqlite3_stmt* s = nullptr;
      int rc = sqlite3_prepare_v2(接続.handle(), "PRAGMA quick_check", -1, &s, nullptr);
      if (rc == SQLITE_OK) rc = sqlite3_step(s);
      結果_ = rc == SQLITE_ROW ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)))
                               : QString::fromUtf8(sqlite3_errmsg(接続.handle()));
      sqlite3_finalize(s);
    });
  }
  // Broken off when the run stops before it asks.
  ~帳簿点検() {
    if (糸.joinable()) {
      sqlite3_interrupt(接続.handle());
      糸.join();
    }
  }
  帳簿点検(const 帳簿点検&) = delete;
  帳簿点検& operator=(const 帳簿点検&) = delete;
  // "ok", the check's first finding, or SQLite's words; the book's lock
  // goes with it.
  QString 結果() {
    if (糸.joinable()) 糸.join();
    読む.reset();
    接続.close();
    return 結果_;
  }

 private:
  db::Connection 接続;
  std::optional<db::ReadScope> 読む;
  std::thread 糸;
  QString 結果_;
};

}  // namespace

std::function<void(const QString& 段階)> 更新障害点;

void 未了更新完了() {
  if (!共通接続.isOpen() || !未了有り()) return;
  std::vector<int> 段階;
  {
    db::Query q(共通接続, "SELECT 段階 FROM " + 未了表 + " ORDER BY rowid");
    while (q.next()) 段階.push_back(int(q.integer(0)));
  }
  auto& c = 更新::文脈();
  c.作業フォルダー = データ領域パス + "TEMPFOLDER/";
  c.後処理.clear();
  {
    // The steps schedule their file work again; what they would change in
    // the book (already upgraded) is rolled back.
    db::Transaction t(共通接続);
    for (const 更新::段階& s : 更新::段階一覧()) {
      if (!s.実行 || std::find(段階.begin(), 段階.end(), s.番号) == 段階.end()) continue;
      try {
        s.実行();
      } catch (const db::DbError&) {
        // its change to the book was made in the written run
      }
    }
  }
  try {
    ファイル作業(c);
  } catch (const std::exception&) {
    // left recorded: the next start tries again
    const 失敗説明::説明 d = 失敗説明::説明を作る(std::current_exception());
    msgbox::MsgBox("前回の バージョンアップの 残りの作業が 出来ませんでした\r\r" + d.何, msgbox::vbExclamation, {},
                   失敗説明::番号と内訳(d));
    return;
  }
  未了消去();
}

namespace {

// A refusal of the run, back on the untouched book; a failure to reopen it
// is told with the run's own failure.
struct 更新の中止 {
  const QString& 帳簿;
  const QString& 作業フォルダー;

  更新失敗 operator()(int 番号, const QString& 名前, const QString& 内容, const QString& 詳細 = {}) const {
    QString 文 = 内容, 内訳 = 詳細;
    try {
      共通接続.close();
      共通接続.open(帳簿);
    } catch (const db::DbError&) {
      文 += "\r\r帳簿を 開き直せません";
      内訳 += "\r\r" + 失敗説明::番号と内訳(失敗説明::説明を作る(std::current_exception()));
    }
    return 更新失敗(番号, 名前, 文, 内訳);
  }
  // The failure being handled, a database's: the shop's words and, behind
  // the detail button, its own number and text.
  更新失敗 帳簿の(int 番号, const QString& 名前) const {
    失敗説明::説明 d = 失敗説明::説明を作る(std::current_exception());
    // the work folder is the program's own: the shop knows the data folder
    失敗説明::作業場所を言い換え(d, 作業フォルダー, データ領域パス);
    return (*this)(番号, 名前, d.何, 失敗説明::番号と内訳(d));
  }
};

// The work copy and, when it is written back, the book's rollback journal
// are each as large as the book, on the data folder's disk.
void 作業フォルダーを作る(const QString& フォルダー, const QString& 帳簿) {
  const qint64 必要 = 2 * QFileInfo(帳簿).size();
  const QStorageInfo 領域(データ領域パス);
  if (領域.isValid() && 領域.bytesAvailable() < 必要)
    throw 更新失敗(0, "空き容量点検",
                   "データ領域の空き容量が足りません\r" + QLocale(QLocale::English).toString((必要 + 1023) / 1024) +
                       " Kバイト以上の空きスペースが必要です\r\r( フォルダー [ " + データ領域パス + " ] )");
  if (!QDir().mkpath(フォルダー)) {
    const 失敗説明::書込み原因 原因 = 失敗説明::フォルダの原因(データ領域パス);
    if (原因 == 失敗説明::書込み原因::他) throw 更新失敗(0, "作業フォルダー", フォルダー + " を 作成出来ません");
    throw 更新失敗(0, "作業フォルダー", 失敗説明::書けない文(原因, データ領域パス), フォルダー + " を 作成出来ません");
  }
}

// Damage the book brings is found before anything is written back, by a
// check that runs beside the copy and the steps rather than after them.
void 作業写しを作る(const QString& 帳簿, const QString& 写し, std::optional<帳簿点検>& 点検, const 更新の中止& 中止) {
  try {
    点検.emplace(帳簿);
    // A scratch copy: a break leaves the book untouched and the next run
    // copies again, so it is neither synced nor made page by page.
    db::複写方法 方法;
    方法.同期 = false;
    方法.ファイルのまま = true;
    db::オンライン複写(共通接続, 帳簿, 写し, 方法);
    共通接続.close();
    共通接続.open(写し);
    // nor is any commit of the steps on it forced to the disk (the write
    // back is), nor journaled in a file: a step that fails is rolled back
    // from memory, and a copy a break leaves is never used
    db::exec(共通接続, QStringLiteral("PRAGMA synchronous=OFF"));
    db::scalar(共通接続, QStringLiteral("PRAGMA journal_mode=MEMORY"));
    if (更新障害点) 更新障害点(QStringLiteral("作業写し"));
  } catch (const db::複写エラー&) {
    throw 中止.帳簿の(0, "作業用フォルダーとデータ作成");
  } catch (const db::DbError&) {
    throw 中止.帳簿の(0, "作業用フォルダーとデータ作成");
  }
}

// Each step in a transaction of its own on the copy. Gives the steps that
// left file work for after the write back.
std::vector<int> 段階を実行(更新::実行文脈& c, const 更新の中止& 中止) {
  std::vector<int> ファイル作業段階;
  auto 一段 = [&](int 番号, const char* 名前, void (*実行)()) {
    try {
      if (c.段階前) c.段階前(番号);
      if (!実行 || c.段階省略) return;
      const size_t 前 = c.後処理.size();
      db::Transaction t(共通接続);
      実行();
      t.commit();
      if (c.後処理.size() > 前) ファイル作業段階.push_back(番号);
    } catch (const program_end::終了&) {
      throw;
    } catch (const db::DbError&) {
      throw 中止.帳簿の(番号, QString::fromUtf8(名前));
    } catch (const std::exception& e) {
      throw 中止(番号, QString::fromUtf8(名前), QString::fromUtf8(e.what()));
    }
  };
  for (const 更新::段階& s : 更新::段階一覧()) {
    一段(s.番号, s.名前, s.実行);
    if (s.番号 == 113) 一段(113, "月計補完", 更新::月計と索引の補完);
  }
  return ファイル作業段階;
}

// The file work is recorded for a start that follows a break, and the
// check that ran beside the steps must have found the book sound.
void 点検を待つ(帳簿点検& 点検, const std::vector<int>& ファイル作業段階, const 更新の中止& 中止) {
  try {
    未了記録(ファイル作業段階);
    if (更新障害点) 更新障害点(QStringLiteral("点検"));
    const QString 結果 = 点検.結果();
    if (結果 != "ok") throw 中止(114, "quick_check", 結果);
  } catch (const db::DbError&) {
    throw 中止.帳簿の(114, "quick_check");
  }
}

// Written into the book under its own connection's lock, only the pages
// the steps changed: every other connection to the file sees the new
// book, and a break leaves the old one through the rollback journal.
void 書き戻す(const QString& 帳簿, const 更新の中止& 中止) {
  try {
    db::Connection 先;
    先.open(帳簿);
    db::差分書戻し(共通接続, 先);
    先.close();
  } catch (const db::複写エラー& e) {
    // a disk that refused the journal or the pages: in the disk's words
    if (失敗説明::帳簿の原因(e.番号, QFileInfo(e.対象).absolutePath()) != 失敗説明::書込み原因::他)
      throw 中止.帳簿の(114, "作業済みデータと入れ替え");
    throw 中止(114, "作業済みデータと入れ替え", "[ " + e.対象 + " ] に 書き戻せません", e.内容);
  } catch (const std::exception&) {
    throw 中止.帳簿の(114, "作業済みデータと入れ替え");
  }
}

// From here the book is the upgraded one: a failure says so, and the
// record stays for the next start.
void 書戻し後の作業(更新::実行文脈& c, const QString& 帳簿) {
  std::exception_ptr 後の失敗;
  try {
    共通接続.close();
    ファイル作業(c);
  } catch (const std::exception&) {
    後の失敗 = std::current_exception();
  }
  try {
    共通接続.open(帳簿);
    if (!後の失敗) 未了消去();
  } catch (const db::DbError&) {
    if (!後の失敗) 後の失敗 = std::current_exception();
  }
  if (後の失敗) {
    const 失敗説明::説明 d = 失敗説明::説明を作る(後の失敗);
    更新失敗 f(114, "ファイルの作業", d.何, 失敗説明::番号と内訳(d));
    f.書込み済み = true;
    throw f;
  }
}

}  // namespace

void 更新実行(const QString& 設定値テーブル有無) {
  auto& c = 更新::文脈();
  c.作業フォルダー = データ領域パス + "TEMPFOLDER/";
  c.設定値テーブル有無 = 設定値テーブル有無;
  c.後処理.clear();
  const QString 帳簿 = データ領域パス + 帳簿ファイル名;
  const 更新の中止 中止{帳簿, c.作業フォルダー};

  // A folder left by an interrupted run starts empty.
  QDir(c.作業フォルダー).removeRecursively();
  // Until the book is written back, every refusal takes away what the run
  // made (a copy as large as the book, on a disk that may have no room).
  struct 作業片付け {
    QString フォルダー;
    bool 書戻し済み = false;
    ~作業片付け() {
      if (!書戻し済み) QDir(フォルダー).removeRecursively();
    }
  } 片付け{c.作業フォルダー};
  作業フォルダーを作る(c.作業フォルダー, 帳簿);
  std::optional<帳簿点検> 点検;
  作業写しを作る(帳簿, c.作業フォルダー + 帳簿ファイル名, 点検, 中止);
  const std::vector<int> ファイル作業段階 = 段階を実行(c, 中止);
  点検を待つ(*点検, ファイル作業段階, 中止);
  if (更新障害点) 更新障害点(QStringLiteral("書戻し"));
  書き戻す(帳簿, 中止);
  片付け.書戻し済み = true;
  if (更新障害点) 更新障害点(QStringLiteral("書戻し後"));
  書戻し後の作業(c, 帳簿);
}
