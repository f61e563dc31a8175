/*
 * Reads, lists, numbers, saves and deletes label sheet layouts in one table. Reading and saving
 * take their columns from the same two lists, 用紙列 and 項目列, and match values to them by position
 * alone. The value order in ラベル配置読込み and ラベル配置保存 must therefore follow those lists: 8 sheet
 * fields, 5 fields for each of the 7 items, then 3 show marks. A new column has to be added in all
 * three places.
 */
#include "stock/label_layouts.h"

#include <cmath>
#include <limits>

#include "platform/db.h"
#include "platform/sql_functions.h"

namespace {

// The order must match the enum ラベル項目, which indexes this array. The names are also the start of
// real column names, so a change here changes the SQL.
constexpr const char* 名[項目数] = {"品名", "BCord", "売価", "容量", "摘要1", "摘要2", "摘要3"};

const QStringList& 用紙列() {
  static const QStringList l = {"最大列数", "最大段数", "トップマージン", "左マージン",
                                "横間隔",   "縦間隔",   "ラベル高さ",     "ラベル幅"};
  return l;
}

// Gives 38 names: 品名X, 品名Y, 品名FS, 品名FC, 品名FN, the same five for each further item, then the show
// marks.
QStringList 項目列() {
  QStringList l;
  for (int i = 0; i < 項目数; ++i)
    for (const char* s : {"X", "Y", "FS", "FC", "FN"}) l << 項目名(i) + QString::fromLatin1(s);
  l << "摘要1有無" << "摘要2有無" << "摘要3有無";
  return l;
}

// Seven significant digits hide the tail a float shows as a double: 42.3f is about 42.2999992 and
// prints as 42.3.
QString 短数(float v) { return QString::number(double(v), 'g', 7); }

// A plain cast would turn 65539 into 3, a believable count; the 0 given instead is turned down by
// ラベル配置正常.
qint16 件数16(qint64 v) {
  return v >= std::numeric_limits<qint16>::min() && v <= std::numeric_limits<qint16>::max() ? qint16(v) : qint16(0);
}

}  // namespace

QString 項目名(int 項目) { return QString::fromUtf8(名[項目]); }

bool ラベル配置読込み(db::Connection& c, const QString& 番号, ラベル配置値& p) {
  const QStringList 列 = 用紙列() + 項目列();
  // When several rows share the number, the one with the lowest rowid is read.
  db::Query q(c, QStringLiteral("SELECT %1 FROM バーコードラベル設定値 WHERE NO = ? ORDER BY rowid LIMIT 1").arg(列.join(", ")),
              {sql_functions::Val(番号)});
  if (!q.next()) {
    p.最大列数 = 3;
    p.最大段数 = 7;
    p.ラベル幅 = 70;
    p.ラベル高さ = 42.3f;
    p.トップマージン = p.左マージン = p.横間隔 = p.縦間隔 = 0;
    return false;
  }
  p.最大列数 = 件数16(q.integer(0));
  p.最大段数 = 件数16(q.integer(1));
  p.トップマージン = float(q.number(2));
  p.左マージン = float(q.number(3));
  p.横間隔 = float(q.number(4));
  p.縦間隔 = float(q.number(5));
  p.ラベル高さ = float(q.number(6));
  p.ラベル幅 = float(q.number(7));
  // Columns 0 to 7 were the sheet. Each item takes five more, so after the loop k is 43, the first
  // show mark.
  int k = 8;
  for (項目配置& it : p.項目) {
    it.X = float(q.number(k));
    it.Y = float(q.number(k + 1));
    it.FS = float(q.number(k + 2));
    it.FC = q.isNull(k + 3) ? 0 : q.number(k + 3);
    it.FN = q.isNull(k + 4) ? 既定ラベル書体 : q.text(k + 4);
    k += 5;
  }
  p.摘要1有無 = qint16(q.integer(k));
  p.摘要2有無 = qint16(q.integer(k + 1));
  p.摘要3有無 = qint16(q.integer(k + 2));
  return true;
}

bool ラベル配置正常(const ラベル配置値& p) {
  return p.最大列数 >= 1 && p.最大列数 <= 6 && p.最大段数 >= 1 && p.最大段数 <= 297;
}

QString ラベル配置破損文(const QString& 番号) {
  return QStringLiteral("ラベル用紙の設定 [ ") + 番号.trimmed() +
         QStringLiteral(" ] は 壊れています\r\r列数か 段数が 正しくありません\r\r[ ラベル用紙設定 ]で 設定し直して下さい");
}

QList<ラベル種類行> ラベル種類一覧(db::Connection& c) {
  QList<ラベル種類行> r;
  db::Query q(c, "SELECT NO, ラベル種類 FROM バーコードラベル設定値 ORDER BY NO");
  while (q.next()) r << ラベル種類行{int(q.integer(0)), q.text(1)};
  return r;
}

int ラベル配置数(db::Connection& c) { return db::scalar(c, "SELECT count(*) FROM バーコードラベル設定値").toInt(); }

int ラベル番号行数(db::Connection& c, int 番号) {
  return db::scalar(c, "SELECT count(*) FROM バーコードラベル設定値 WHERE NO = ?", {番号}).toInt();
}

// The sorted numbers are walked in step with k: 1, 2, 4 stops at 3, and an empty table gives 1.
int 空きラベル番号(db::Connection& c) {
  db::Query q(c, "SELECT NO FROM バーコードラベル設定値 ORDER BY NO");
  int k = 0;
  for (;;) {
    ++k;
    if (!q.next() || q.integer(0) != k) return k;
  }
}

QString ラベル種類文(const ラベル配置値& p) {
  return QStringLiteral(" [ 幅:") + 短数(p.ラベル幅) + QStringLiteral(" * 高:") + 短数(p.ラベル高さ) +
         QStringLiteral(" ]   ") + QString::number(p.最大列数) + QStringLiteral("行 * ") +
         QString::number(p.最大段数) + QStringLiteral("段");
}

void ラベル配置保存(db::Connection& c, double 番号, const ラベル配置値& p) {
  const int no = int(std::nearbyint(番号));
  QStringList 列 = 用紙列() + 項目列();
  列 << "ラベル種類";
  QVariantList v = {p.最大列数, p.最大段数, double(p.トップマージン), double(p.左マージン), double(p.横間隔),
                    double(p.縦間隔), double(p.ラベル高さ), double(p.ラベル幅)};
  for (const 項目配置& it : p.項目) v << double(it.X) << double(it.Y) << double(it.FS) << it.FC << it.FN;
  // The description is rebuilt from the geometry at each save, so it keeps agreeing with the sizes
  // stored beside it.
  v << p.摘要1有無 << p.摘要2有無 << p.摘要3有無 << ラベル種類文(p);
  db::Transaction t(c);
  // The count that decides between insert and update belongs inside the transaction, together with
  // the write it decides.
  if (ラベル番号行数(c, no) == 0) {
    列.prepend("NO");
    v.prepend(no);
    db::exec(c,
             QStringLiteral("INSERT INTO バーコードラベル設定値 (%1) VALUES (%2)")
                 .arg(列.join(", "), QStringList(列.size(), QStringLiteral("?")).join(", ")),
             v);
  } else {
    QStringList set;
    for (const QString& s : 列) set << s + QStringLiteral(" = ?");
    // The number comes last because its placeholder stands in the WHERE, after those of the SET
    // list. All rows with that number are rewritten.
    v << no;
    db::exec(c, QStringLiteral("UPDATE バーコードラベル設定値 SET %1 WHERE NO = ?").arg(set.join(", ")), v);
  }
  t.commit();
}

QString 既定ラベル番号(db::Connection& c) {
  return db::scalar(c, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'バーコードラベル規定値' ORDER BY rowid LIMIT 1")
      .toString();
}

bool ラベル配置削除(db::Connection& c, int 番号) {
  // The setting is compared as a number, so "01" protects layout 1.
  if (int(sql_functions::Val(既定ラベル番号(c))) == 番号) return false;
  db::exec(c, "DELETE FROM バーコードラベル設定値 WHERE NO = ?", {番号});
  return true;
}
