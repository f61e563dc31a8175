#include "common/housekeeping.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "common/globals.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "version.h"

void データベース最適化() {
  // VACUUM rewrites the file in place under the rollback journal: atomic,
  // the connections of other workstations stay valid, nothing is renamed.
  db::exec(共通接続, "VACUUM");
}

namespace {

// A product with no goods movement, quote line or provisional delivery
// slip line (a line without a quantity counts as none).
QString 未使用商品条件() {
  return QStringLiteral(
      "NOT EXISTS (SELECT 1 FROM 商品出納帳 s WHERE s.商品ID = MT_商品.商品ID AND s.数量 IS NOT NULL) AND "
      "NOT EXISTS (SELECT 1 FROM 見積書商品TBL m WHERE m.商品ID = MT_商品.商品ID AND m.数量 IS NOT NULL) AND "
      "NOT EXISTS (SELECT 1 FROM 仮納品書商品TBL k WHERE k.商品ID = MT_商品.商品ID AND k.数量 IS NOT NULL)");
}

}  // namespace

QStringList 未使用商品一覧() {
  QStringList r;
  db::Query q(共通接続, "SELECT trim(商品ID) FROM MT_商品 WHERE " + 未使用商品条件() + " ORDER BY rowid");
  while (q.next()) r << q.text(0);
  return r;
}

void 未使用商品削除() {
  db::Transaction t(共通接続);
  db::exec(共通接続, "UPDATE MT_商品 SET 分類3ID = '0000' WHERE 分類3ID IS NULL OR trim(分類3ID) = ''");
  db::exec(共通接続, "DELETE FROM MT_商品 WHERE " + 未使用商品条件());
  t.commit();
  beep::鳴らす();
}

void 分類1ID補正() {
  const QString 対象 = QStringLiteral(
      "FROM MT_商品 WHERE (分類1ID IS NULL OR 分類1ID NOT IN (SELECT 分類1ID FROM MT_分類1)) "
      "AND EXISTS (SELECT 1 FROM MT_分類1 WHERE 分類1ID = '0000')");
  if (!db::scalar(共通接続, "SELECT EXISTS (SELECT 1 " + 対象 + ")").toBool()) return;
  db::Transaction t(共通接続);
  db::exec(共通接続, "UPDATE MT_商品 SET 分類1ID = '0000' WHERE rowid IN (SELECT rowid " + 対象 + ")");
  t.commit();
}

void フォルダー属性解除(const QString& フォルダー) {
  QDir dir(フォルダー);
  if (!dir.exists()) QDir().mkpath(dir.absolutePath());
  const QFileInfoList files = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
  for (const QFileInfo& fi : files) {
    // A file that refuses (not ours, in use) is skipped.
    QFile::setPermissions(fi.absoluteFilePath(), QFile::permissions(fi.absoluteFilePath()) | QFile::WriteOwner |
                                                     QFile::ReadOwner);
  }
}

QString FUN他帳簿設定値読込み(db::Connection& 接続, const QString& 設定項目) {
  try {
    db::Query q(接続, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1", {設定項目});
    if (!q.next()) return {};
    return q.text(0);
  } catch (const db::DbError& e) {
    if (e.kind() == db::ErrorKind::Other) return {};  // no settings table
    throw;
  }
}

namespace {

bool 数値か(const QString& s) {
  bool ok = false;
  s.trimmed().toDouble(&ok);
  return ok;
}

QString 三桁(const QString& part) {
  // Each part as a whole number of at least three digits; a part that holds
  // no number counts as 0.
  bool ok = false;
  const long long v = part.trimmed().toLongLong(&ok);
  return QStringLiteral("%1").arg(ok && v >= 0 ? v : 0, 3, 10, QChar('0'));
}

struct 版番号 {
  long long 主 = 0, 副 = 0;
};

版番号 分解(const QString& 版) {
  const QString n = FUNバージョン数値化(版);
  // the last six digits are minor and revision; the rest is the major
  return {n.left(n.size() - 6).toLongLong(), n.mid(n.size() - 6, 3).toLongLong()};
}

}  // namespace

QString FUNバージョン数値化(const QString& 版) {
  if (版.trimmed().isEmpty() || 数値か(版)) return QStringLiteral("000000000");
  const QStringList parts = 版.split('.');
  const QString a = parts.value(0);
  const QString b = parts.value(1);
  const QString c = parts.size() > 2 ? parts.mid(2).join('.') : QString();
  return 三桁(a) + 三桁(b) + 三桁(c);
}

QString プログラムバージョン() { return QStringLiteral(TRELMONT_VERSION_TEXT); }

int16_t バージョン比較(const QString& プログラム版, const QString& データ版) {
  const long long P = FUNバージョン数値化(プログラム版).toLongLong();
  const long long D = FUNバージョン数値化(データ版).toLongLong();
  if (P < D) return 1;
  // Major and minor compared as numbers: a newer revision of the data has
  // been told above, an older one counts as the same version.
  const 版番号 p = 分解(プログラム版), d = 分解(データ版);
  if (d.主 < p.主 || (d.主 == p.主 && d.副 < p.副)) return 2;
  return 0;
}

int16_t FUNバージョン比較(const QString& データファイル, QString& プログラム版, QString& データ版) {
  db::Connection c;
  c.open(データファイル, db::OpenMode::ReadOnly);
  プログラム版 = プログラムバージョン();
  データ版 = FUN他帳簿設定値読込み(c, "バージョンNO");
  c.close();
  return バージョン比較(プログラム版, データ版);
}

void 保存クエリ作成(const QString& クエリー名, const QString& SQL文) {
  // Work queries named TEMP... belong to this workstation alone: they are
  // views of this connection, so two workstations never overwrite each
  // other's.
  const bool 端末専用 = クエリー名.startsWith("TEMP");
  const QString name = db::識別子(クエリー名);
  db::Transaction t(共通接続);
  db::exec(共通接続, "DROP VIEW IF EXISTS temp." + name);
  db::exec(共通接続, "DROP VIEW IF EXISTS main." + name);
  db::exec(共通接続, (端末専用 ? "CREATE TEMP VIEW " : "CREATE VIEW main.") + name + " AS " + SQL文);
  t.commit();
}
