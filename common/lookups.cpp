/*
 * Turns codes into names and names into codes for the master tables, and builds the account
 * arrays. Most lookups are thin wrappers over 名前検索, which reads one column by one key and hands
 * back the caller's fallback when no row matches. Names that lead to a number go through 番号検索,
 * which tries a second, width-insensitive pass. 名指し joins both directions: it turns the text of a
 * box into a code, then reads the name back from that code. 勘定科目配列作成 lays out the arrays that
 * FUN配列内位置 searches, and the latter also needs 勘定科目最大登録数 to be set beforehand.
 */
#include "common/lookups.h"
#include "common/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "platform/format.h"

namespace {

const QString 八空白 = QStringLiteral("        ");

// The first row's column, or 無し when no row matches. Table and column names
// are this file's own constants; only the key is outside input, and it is bound.
QString 名前検索(const char* 表, const char* 結果列, const char* 鍵列, const QVariant& 鍵, const QString& 無し) {
  const QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1")
                          .arg(QString::fromUtf8(結果列), QString::fromUtf8(表), QString::fromUtf8(鍵列));
  db::Query q(共通接続, sql, {鍵});
  if (!q.next()) return 無し;
  return q.text(0);
}

// The name as typed first; else a name that reads the same once full-width
// digits, letters and signs are half-width on both sides, as an input method
// that is on types "担当者１" for "担当者1". The code tables are short.
int 番号検索(const char* 表, const char* 結果列, const char* 鍵列, const QString& 名) {
  if (名.isEmpty()) return 0;
  const QString 結果 = QString::fromUtf8(結果列), 鍵 = QString::fromUtf8(鍵列), 表名 = QString::fromUtf8(表);
  {
    db::Query q(共通接続, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ? LIMIT 1").arg(結果, 表名, 鍵), {名});
    // An exact match wins even when a row with a smaller number would read the same in half-width.
    if (q.next()) return q.value(0).toInt();
  }
  const QString 形 = FUN半角英数変換(名);
  // Ordered by number, so of several names with the same half-width reading the smallest number is
  // returned on every call.
  db::Query q(共通接続, QStringLiteral("SELECT %1, %3 FROM %2 WHERE %3 IS NOT NULL ORDER BY %1").arg(結果, 表名, 鍵));
  while (q.next())
    if (FUN半角英数変換(q.text(1)) == 形) return q.value(0).toInt();
  return 0;
}

// A numeric key as the number the INTEGER columns compare with; an invalid
// QVariant when the key is not numeric.
QVariant 数値キー(const QVariant& 鍵) {
  if (鍵.isNull()) return {};
  bool ok = false;
  double v = 0;
  if (鍵.typeId() == QMetaType::QString) v = 鍵.toString().trimmed().toDouble(&ok);
  else v = 鍵.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return {};
  // Below 9.0e15 a double holds whole numbers exactly, so the cast loses nothing: "12.0" becomes
  // 12. A fraction such as 2.5 stays a double and equals no whole-number code.
  if (v == std::trunc(v) && std::fabs(v) < 9.0e15) return QVariant(static_cast<qlonglong>(v));
  return QVariant(v);
}


}  // namespace

QString FUN科目名取得(const QString& 科目ID) { return 名前検索("MT_勘定科目", "科目名", "科目ID", 科目ID, 八空白); }
// A missing account gives eight blanks here too, so isEmpty() on the result does not detect it.
QString FUN科目ID取得(const QString& 科目名) { return 名前検索("MT_勘定科目", "科目ID", "科目名", 科目名, 八空白); }

QString FUN分類1名取得(const QString& 分類1ID) { return 名前検索("MT_分類1", "分類1名", "分類1ID", 分類1ID, {}); }
QString FUN分類1ID取得(const QString& 分類1名) {
  // An empty name returns before the query, so it cannot pick up a row whose stored name is empty.
  return 分類1名.isEmpty() ? QString() : 名前検索("MT_分類1", "分類1ID", "分類1名", 分類1名, {});
}
QString FUN分類2名取得(const QString& 分類2ID) { return 名前検索("MT_分類2", "分類2名", "分類2ID", 分類2ID, {}); }
QString FUN分類2ID取得(const QString& 分類2名) {
  return 分類2名.isEmpty() ? QString() : 名前検索("MT_分類2", "分類2ID", "分類2名", 分類2名, {});
}
QString FUN分類3名取得(const QString& 分類3ID) { return 名前検索("MT_分類3", "分類3名", "分類3ID", 分類3ID, {}); }
QString FUN分類3ID取得(const QString& 分類3名) {
  return 分類3名.isEmpty() ? QString() : 名前検索("MT_分類3", "分類3ID", "分類3名", 分類3名, {});
}
QString FUN続柄名取得(const QString& 続柄ID) { return 名前検索("MT_続柄", "続柄名", "続柄ID", 続柄ID, {}); }
QString FUN続柄ID取得(const QString& 続柄名) {
  return 続柄名.isEmpty() ? QString() : 名前検索("MT_続柄", "続柄ID", "続柄名", 続柄名, {});
}

QString FUN地区名取得(int16_t 地区ID) { return 名前検索("地区TBL", "地区名", "地区ID", int(地区ID), {}); }

QString FUN担当者名取得(const QVariant& 担当ID) {
  const QVariant 鍵 = 数値キー(担当ID);
  if (!鍵.isValid()) return {};
  return 名前検索("担当者", "担当者名", "担当ID", 鍵, {});
}
int FUN担当ID取得(const QString& 担当者名) { return 番号検索("担当者", "担当ID", "担当者名", 担当者名); }

QString FUN部門名取得(QString& 部門ID) {
  QVariant 鍵 = 数値キー(部門ID);
  if (!鍵.isValid()) {
    // Written back so that the caller's code agrees with the department whose name is returned. A
    // numeric text is left as typed, even where the key differs in form ("3.0" searches for 3).
    部門ID = QStringLiteral("0");
    鍵 = 0;
  }
  return 名前検索("部門A", "部門名", "部門ID", 鍵, {});
}
QString FUN部門名取得(int 部門ID) { return 名前検索("部門A", "部門名", "部門ID", 部門ID, {}); }
int FUN部門ID取得(const QString& 部門名) { return 番号検索("部門A", "部門ID", "部門名", 部門名); }

namespace {

区分の名指し 名指し(const QString& 欄の文字, const QString& 区分, QString (*名前)(int), int (*番号)(const QString&)) {
  区分の名指し r;
  const QString 文字 = 欄の文字.trimmed();
  double v = 0;
  if (vb::IsNumeric(FUN半角英数変換(文字), &v)) {
    // The refusal is filled in before the lookup and stays there on success, so callers must test
    // 名, not 文, to learn whether someone was found.
    r.文 = 欄の文字 + " の コードに 該当する " + 区分 + "は 存在しません。";
    const double n = std::nearbyint(v);
    // The range is checked before the cast, because converting a double that does not fit into
    // int16_t is undefined. 40000 leaves here with ID 0 and an empty 名.
    if (!std::isfinite(n) || n < std::numeric_limits<int16_t>::min() || n > std::numeric_limits<int16_t>::max())
      return r;
    r.ID = int16_t(n);
  } else {
    r.文 = 欄の文字 + " の 名前の " + 区分 + "は 存在しません。";
    r.ID = int16_t(番号(欄の文字));
  }
  r.名 = 名前(r.ID);
  // A row whose name is only blanks counts as nobody.
  if (r.名.trimmed().isEmpty()) r.名.clear();
  return r;
}

}  // namespace

区分の名指し 担当者の名指し(const QString& 欄の文字) {
  // The lambda adapts the QVariant parameter to the plain int function pointer that 名指し takes.
  return 名指し(欄の文字, "担当者", [](int id) { return FUN担当者名取得(id); }, FUN担当ID取得);
}

区分の名指し 部門の名指し(const QString& 欄の文字) {
  // Passing an int selects the overload by value, which has no caller's variable to rewrite.
  return 名指し(欄の文字, "部門", [](int id) { return FUN部門名取得(id); }, FUN部門ID取得);
}

QString FUN摘要文取得(const QString& 番号) { return 名前検索("摘要文", "摘要文", "番号", 番号, {}); }

// Readings are stored in half-width katakana.
QString FUN顧客ID取得(const QString& 顧客かな名) {
  // Nothing orders the rows, so when several customers share a reading, which one is returned is
  // not defined.
  return 名前検索("MT_顧客台帳", "顧客ID", "顧客かな名", FUN読み検索形(顧客かな名), {});
}
QString FUN仕先ID取得(const QString& 仕先かな名) {
  return 名前検索("MT_仕入先台帳", "仕先ID", "仕先かな名", FUN読み検索形(仕先かな名), {});
}
QString FUN顧客名取得(const QString& 顧客ID) { return 名前検索("MT_顧客台帳", "氏名", "顧客ID", 顧客ID, {}); }
QString FUN仕入先名取得(const QString& 仕先ID) { return 名前検索("MT_仕入先台帳", "会社名", "仕先ID", 仕先ID, {}); }

void 商品情報取得(const QString& 商品ID, QString& 分類1ID, QString& 分類1名, QString& 品名, QVariant& 仕入単価,
                  QVariant& 売り価格) {
  // The inner join makes a product without a class 1 row look like a missing product; 分類1ID補正
  // moves such products under "0000" when that row exists.
  db::Query q(共通接続,
              "SELECT s.品名, s.仕入単価, s.売り価格, s.分類1ID, b.分類1名 FROM MT_商品 s "
              "INNER JOIN MT_分類1 b ON b.分類1ID = s.分類1ID WHERE s.商品ID = ? LIMIT 1",
              {商品ID});
  if (!q.next()) return;
  品名 = q.text(0);
  仕入単価 = q.value(1);
  売り価格 = q.value(2);
  分類1ID = q.text(3);
  分類1名 = q.text(4);
}

int16_t FUN次の訪問順(const QString& 区分) {
  QString sql;
  if (区分 == u"顧客") sql = QStringLiteral("SELECT max(訪問順) FROM MT_顧客台帳");
  else if (区分 == u"仕入先") sql = QStringLiteral("SELECT max(訪問順) FROM MT_仕入先台帳");
  else throw std::invalid_argument("FUN次の訪問順: 区分 is 顧客 or 仕入先");
  const QVariant 最大 = db::scalar(共通接続, sql);
  // max() yields NULL for an empty table and also when no row has a 訪問順.
  if (!最大.isValid() || 最大.isNull()) return 1;
  // The result is a 16-bit integer: round half to even, refuse what does not fit.
  const double v = std::nearbyint(最大.toDouble() + 1);
  // Phrased as a negated range so that NaN is refused as well. A greatest value of 32767 gives
  // 32768 and throws.
  if (!(v >= -32768 && v <= 32767)) throw std::overflow_error("オーバーフローしました。");
  return static_cast<int16_t>(v);
}

void 勘定科目配列作成(int& 件数, QStringList& 科目ID配列, QStringList& 科目名配列) {
  // Rows are collected locally first, so a database error while reading leaves the caller's count
  // and arrays as they were.
  QStringList ids, names;
  {
    db::Query q(共通接続, "SELECT 科目ID, 科目名 FROM MT_勘定科目 ORDER BY 科目ID");
    while (q.next()) {
      const QString id = q.text(0);
      if (id == QLatin1String("3298")) continue;
      ids << id;
      names << 半角空白除去(q.text(1));
    }
  }
  件数 = int(ids.size());
  const qsizetype 必要 = 件数 + 2;
  // The arrays only grow. After a shorter list, entries above 件数 + 1 still hold what an earlier
  // call left, so readers must go by 件数 and not by size().
  if (科目ID配列.size() < 必要) 科目ID配列.resize(必要);
  if (科目名配列.size() < 必要) 科目名配列.resize(必要);
  for (int i = 0; i < 件数; ++i) {
    科目ID配列[i + 1] = ids[i];
    科目名配列[i + 1] = names[i];
  }
  科目名配列[件数 + 1] = QStringLiteral("諸    口");
  科目ID配列[件数 + 1] = 諸口科目ID;
  科目名配列[0] = QStringLiteral(" 該当  無し ");
}

int16_t FUN配列内位置(const QStringList& 科目ID配列, const QString& 科目ID) {
  // Trimming serves this blank test only; the search below compares the ID exactly as passed.
  if (半角空白除去(科目ID).isEmpty()) return -1;
  // With a limit of 0 the loop would never run and every account would seem absent, so this raises
  // an error instead.
  if (勘定科目最大登録数 <= 0) throw std::runtime_error("勘定科目最大数が 読み込まれていません");
  // The smaller bound keeps the index inside the array: with a limit of 100 and 42 entries the
  // search ends at 41, and an empty array gives -1. Index 0 is left out because it is the "none"
  // entry.
  const qsizetype 上限 = std::min<qsizetype>(勘定科目最大登録数, 科目ID配列.size() - 1);
  for (qsizetype i = 1; i <= 上限; ++i)
    if (科目ID配列[i] == 科目ID) return static_cast<int16_t>(i);
  return -1;
}
