#include "masters/tier_rates.h"

#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

namespace 売価掛率 {

namespace {

void 削除(const QString& 客層) {
  db::exec(共通接続, "DELETE FROM 売価掛率TBL WHERE 客層 = ?", {客層});
}

}  // namespace

// Trimmed before DISTINCT, so two spellings of one tier (" " and a missing
// tier) make one row, and each row saves under the tier its label shows.
QStringList 客層一覧() {
  QStringList out;
  db::Query q(共通接続, "SELECT DISTINCT trim(ifnull(客層, '')) AS 層 FROM MT_顧客台帳 ORDER BY 層");
  while (q.next()) out << q.text(0);
  return out;
}

int FUN全層数MAX() {
  return db::scalar(共通接続, "SELECT count(DISTINCT trim(ifnull(客層, ''))) FROM MT_顧客台帳").toInt();
}

std::optional<double> 掛率(const QString& 客層) {
  db::Query q(共通接続, "SELECT 掛率 FROM 売価掛率TBL WHERE 客層 = ? LIMIT 1", {客層});
  if (!q.next() || q.value(0).isNull()) return std::nullopt;
  return q.value(0).toDouble();
}

QString 掛率表示文(const QString& 客層) {
  const std::optional<double> r = 掛率(客層);
  return r ? vb::Format(*r, QStringLiteral("###.0")) : QString();
}

保存結果 保存実行(const QString& 客層, const QString& 入力) {
  const QString 層 = 客層.trimmed();
  if (入力.trimmed().isEmpty()) {
    削除(層);
    return 保存結果::削除;
  }
  if (!vb::IsNumeric(入力)) {
    msgbox::MsgBox(QStringLiteral("数字で入力してください"), msgbox::vbOKOnly);
    return 保存結果::数字でない;
  }
  // The leading number only: a thousands separator ends it ("1,200" is 1).
  const float R = float(sql_functions::Val(入力.trimmed()));
  if (R < 0) {
    msgbox::MsgBox(QStringLiteral("入力間違い"), msgbox::vbOKOnly);
    return 保存結果::負数;
  }
  if (R == 0) {
    削除(層);
    return 保存結果::削除;
  }
  db::Transaction t(共通接続);
  if (db::exec(共通接続, "UPDATE 売価掛率TBL SET 客層 = ?, 掛率 = ? WHERE 客層 = ?", {層, double(R), 層}) == 0)
    db::exec(共通接続, "INSERT INTO 売価掛率TBL (客層, 掛率) VALUES (?, ?)", {層, double(R)});
  t.commit();
  return 保存結果::保存;
}

}  // namespace 売価掛率
