/*
 * Loads a customer's family rows into a fixed set of screen places and saves them back by deleting
 * and inserting. 家族データー読込み hands out the records together with the 連番 of the rows behind them, and
 * 家族欄の保存 needs that same list to know which rows to replace.
 */
#include "masters/family.h"

#include "common/globals.h"
#include "platform/db.h"

namespace {
// Cuts first, then pads: one character at width 4 gets three blanks.
QString 幅(const QString& s, int w) { return s.left(w).leftJustified(w); }
}  // namespace

家族欄記録 家族欄記録::空() { return 設定(QStringLiteral("0000"), {}, {}, {}, {}, {}); }

家族欄記録 家族欄記録::設定(const QString& 続柄ID, const QString& 名前, const QString& 生年月日, const QString& 職業,
                           const QString& 勤務先, const QString& 備考) {
  return {幅(続柄ID, 4), 幅(名前, 8), 幅(生年月日, 10), 幅(職業, 12), 幅(勤務先, 20), 幅(備考, 20)};
}

// 備考 is not a parameter, so a record holding nothing but a remark counts as empty and is not
// saved.
int16_t fun顧客家族有無点検(const QString& 続柄ID, const QString& 名前, const QString& 生年月日, const QString& 職業,
                           const QString& 勤務先) {
  const QString c = 続柄ID.trimmed();
  if (!c.isEmpty() && c != "0000") return 1;
  for (const QString* s : {&名前, &生年月日, &職業, &勤務先})
    if (!s->trimmed().isEmpty()) return 1;
  return 0;
}

bool 家族データー読込み(const QString& 顧客ID, QString& 氏名, QVector<家族欄記録>& 行, QVector<qint64>& 連番) {
  // Eleven records, so places run from 1 to 10 and index 0 stays unused. Filling them before the
  // lookup gives blank records also when false is returned.
  行 = QVector<家族欄記録>(家族欄行数 + 1, 家族欄記録::空());
  連番.clear();
  {
    db::Query c(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID});
    if (!c.next()) return false;
    氏名 = c.text("氏名");
  }
  db::Query q(共通接続,
              "SELECT 連番, 続柄ID, 名前, 生年月日, 職業, 勤務先, 備考 FROM 顧客家族 WHERE 顧客ID = ? ORDER BY 連番", {顧客ID});
  for (int k = 1; k <= 家族欄行数 && q.next(); ++k) {
    連番 << q.value("連番").toLongLong();
    行[k] = 家族欄記録::設定(q.text("続柄ID"), q.text("名前"), q.text("生年月日"), q.text("職業"), q.text("勤務先"),
                          q.text("備考"));
  }
  return true;
}

void 家族欄の保存(const QString& 顧客ID, const QVector<家族欄記録>& 行, const QVector<qint64>& 連番) {
  db::Transaction t(共通接続);
  // The customer ID in the condition keeps another customer's row from being deleted by a stray
  // number.
  for (qint64 n : 連番) db::exec(共通接続, "DELETE FROM 顧客家族 WHERE 連番 = ? AND 顧客ID = ?", {n, 顧客ID});
  for (int k = 1; k < 行.size(); ++k) {
    const 家族欄記録& r = 行[k];
    if (fun顧客家族有無点検(r.続柄ID, r.名前, r.生年月日, r.職業, r.勤務先) != 1) continue;
    // The caller's 連番 list is not updated, so the rows must be read again before another save.
    db::exec(共通接続,
             "INSERT INTO 顧客家族 (顧客ID, 続柄ID, 名前, 生年月日, 職業, 勤務先, 備考) VALUES (?, ?, ?, ?, ?, ?, ?)",
             {顧客ID, r.続柄ID.trimmed().isEmpty() ? QStringLiteral("0000") : r.続柄ID, r.名前.trimmed(), r.生年月日, r.職業,
              r.勤務先.trimmed(), r.備考});
  }
  t.commit();
}
