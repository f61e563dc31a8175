/*
 * Reads and writes rows of 各種設定値 through 共通接続. Global reads are kept in a shared map while at
 * least one 設定値保持 lives, and a global write or add drops its key from that map first. Workstation
 * reads and writes take their NO from FUN端末NO and go to the table every time.
 */
#include "common/settings.h"

#include <QHash>

#include "common/globals.h"
#include "common/workstation_file.h"
#include "platform/sql_functions.h"

namespace {

// Empty text and text of blanks alone are both stored as one space; other text keeps its outer
// blanks.
QString 記録値(const QString& v) { return v.trimmed().isEmpty() ? QStringLiteral(" ") : v; }

// The keys kept while a 設定値保持 lives; a missing key is never kept, so it
// fails every time as it does without a keep.
int 保持深さ = 0;
QHash<QString, QString>& 保持値() {
  static QHash<QString, QString> h;
  return h;
}

void 保持から外す(const QString& 設定項目) {
  if (保持深さ > 0) 保持値().remove(設定項目);
}

}  // namespace

設定値保持::設定値保持() { ++保持深さ; }

設定値保持::~設定値保持() {
  // With two scopes nested, the inner end takes the depth from 2 to 1 and the kept values stay.
  if (--保持深さ == 0) 保持値().clear();
}

QString FUN設定値読込み(const QString& 設定項目) {
  if (保持深さ > 0)
    if (const auto i = 保持値().constFind(設定項目); i != 保持値().constEnd()) return *i;
  // Two rows of one key: the first in table order counts, every time. The
  // text made once: screens read settings by the dozen.
  static const QString 文 = QStringLiteral("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1");
  db::Query q(共通接続, 文, {設定項目});
  if (!q.next()) db::現在行なし(QStringLiteral("各種設定値 ") + 設定項目);
  QString v = q.text(0);
  if (保持深さ > 0) 保持値().insert(設定項目, v);
  return v;
}

void 設定値書込み(const QString& 設定項目, const QString& 設定値) {
  保持から外す(設定項目);
  db::Transaction t(共通接続);
  // Picks the same row FUN設定値読込み returns, so with duplicate keys the value written is the one read
  // back.
  QVariant rowid = db::scalar(共通接続, "SELECT rowid FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1",
                              {設定項目});
  if (!rowid.isValid()) db::現在行なし(QStringLiteral("各種設定値 ") + 設定項目);
  db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE rowid = ?", {記録値(設定値), rowid});
  t.commit();
}

void 設定値追加(const QString& NO, const QString& 設定項目, const QString& 設定値) {
  保持から外す(設定項目);
  const QString v = 設定値.isEmpty() ? QStringLiteral(" ") : 設定値;
  db::exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目, 設定値, 初期値) VALUES (?, ?, ?, ?)",
           {NO, 設定項目, v, v});
}

QString FUN端末設定値読込み(const QString& 設定項目) {
  const QString no = FUN端末NO();
  static const QString 文 =
      QStringLiteral("SELECT 設定値 FROM 各種設定値 WHERE NO = ? AND 設定項目 = ? ORDER BY rowid LIMIT 1");
  db::Query q(共通接続, 文, {no, 設定項目});
  // Unlike a global key, a missing workstation key is no error: it reads like a stored blank.
  if (!q.next()) return QStringLiteral(" ");
  return q.text(0);
}

void 端末設定値書込み(const QString& 設定項目, const QString& 設定値) {
  const QString no = FUN端末NO();
  db::Transaction t(共通接続);
  QVariant rowid = db::scalar(
      共通接続, "SELECT rowid FROM 各種設定値 WHERE NO = ? AND 設定項目 = ? ORDER BY rowid LIMIT 1", {no, 設定項目});
  // The first write creates the row and sets 初期値 too; later writes leave 初期値 alone.
  if (rowid.isValid()) {
    db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE rowid = ?", {記録値(設定値), rowid});
  } else {
    const QString v = 設定値.isEmpty() ? QStringLiteral(" ") : 設定値;
    db::exec(共通接続, "INSERT INTO 各種設定値 (NO, 設定項目, 設定値, 初期値) VALUES (?, ?, ?, ?)",
             {no, 設定項目, v, v});
  }
  t.commit();
}

QString FUN端末NO() {
  static int 前回 = -1;
  static QString 名;
  const int16_t n = dbps::端末番号();
  // The text is rebuilt only when the number changes; 3 gives "A3".
  if (n != 前回) {
    名 = QStringLiteral("A%1").arg(n);
    前回 = n;
  }
  return 名;
}

double 設定値数値(const QString& 値) { return sql_functions::Val(値); }
