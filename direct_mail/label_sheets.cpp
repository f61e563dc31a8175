/*
 * Loads, stores and describes the sheet layouts of ラベル設定値 over 共通接続. A layout travels as one
 * ラベル設定: ラベル設定行 fills it from a row, and ラベル設定値保存 writes it back and rebuilds the stored
 * description that ラベル一覧 lists. Saving and deleting each commit a transaction of their own.
 */
#include "direct_mail/label_sheets.h"

#include "common/globals.h"
#include "platform/db.h"

// Seven significant digits hide the noise of widening a float to double: 42.3 would otherwise show
// as 42.29999923706055.
QString 短小数(float 値) { return QString::number(double(値), 'g', 7); }

QString ラベル説明(const ラベル設定& s) {
  return " [ 幅:" + 短小数(s.幅) + " * 高:" + 短小数(s.高さ) + " ]   " + QString::number(s.列数) + "行 * " +
         QString::number(s.段数) + "段";
}

// One gap fewer than columns: margin 5, three columns of 60 and gaps of 2 give 5 + 180 + 4 = 189.
float 横合計(const ラベル設定& s) { return s.左余白 + float(s.列数) * s.幅 + float(s.列数 - 1) * s.横間隔; }
float 縦合計(const ラベル設定& s) { return s.上余白 + float(s.段数) * s.高さ + float(s.段数 - 1) * s.縦間隔; }

QStringList ラベル一覧() {
  QStringList r;
  db::Query q(共通接続, "SELECT NO, ラベル種類 FROM ラベル設定値 ORDER BY NO");
  while (q.next()) r << QString::number(q.integer(0)).rightJustified(2, u'0') + "   " + q.text(1);
  return r;
}

std::optional<ラベル設定> ラベル設定行(int NO) {
  db::Query q(共通接続,
              "SELECT トップマージン, ラベル高さ, 縦間隔, 最大段数, 左マージン, ラベル幅, 横間隔, 最大列数 FROM ラベル設定値 "
              "WHERE NO = ? LIMIT 1",
              {NO});
  if (!q.next()) return std::nullopt;
  // Columns are read by position, so the SELECT's order and these indexes must change together.
  ラベル設定 r;
  r.上余白 = float(q.number(0));
  r.高さ = float(q.number(1));
  r.縦間隔 = float(q.number(2));
  r.段数 = int16_t(q.integer(3));
  r.左余白 = float(q.number(4));
  r.幅 = float(q.number(5));
  r.横間隔 = float(q.number(6));
  r.列数 = int16_t(q.integer(7));
  return r;
}

void ラベル設定値保存(int NO, const ラベル設定& s) {
  // Both statements below bind this one list, so their placeholders must keep the same order, with
  // NO last.
  const QVariantList 値{ラベル説明(s), double(s.上余白), double(s.高さ), double(s.縦間隔), int(s.段数),
                       double(s.左余白), double(s.幅),   double(s.横間隔), int(s.列数),  NO};
  db::Transaction t(共通接続);
  const int n = db::exec(共通接続,
                         "UPDATE ラベル設定値 SET ラベル種類 = ?, トップマージン = ?, ラベル高さ = ?, 縦間隔 = ?, 最大段数 = ?, "
                         "左マージン = ?, ラベル幅 = ?, 横間隔 = ?, 最大列数 = ? WHERE NO = ?",
                         値);
  if (n == 0)
    db::exec(共通接続,
             "INSERT INTO ラベル設定値 (ラベル種類, トップマージン, ラベル高さ, 縦間隔, 最大段数, 左マージン, ラベル幅, "
             "横間隔, 最大列数, NO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             値);
  t.commit();
}

void ラベル設定値削除(int NO) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM ラベル設定値 WHERE NO = ?", {NO});
  t.commit();
}

int 空きラベル番号() {
  QList<int> 使用;
  db::Query q(共通接続, "SELECT DISTINCT NO FROM ラベル設定値 WHERE NO BETWEEN 1 AND 99");
  while (q.next()) 使用 << int(q.integer(0));
  for (int n = 1; n <= 99; ++n)
    if (!使用.contains(n)) return n;
  return 0;
}
