/*
 * Writes the list in TEMP_抽出済みデータ to a workbook sheet, either as purchase records or as owned
 * goods. Both exported writers go through 記録書込み, which picks the columns, the sort order and the
 * row test by 記録. It reads the query into memory first, then writes headings and lines while
 * reporting progress. The sort orders keep a customer's rows adjacent, and the check for customers
 * without goods relies on that.
 */
#include "reports/customer_record_workbooks.h"

#include <QCoreApplication>
#include <cmath>

#include "common/globals.h"
#include "common/text_helpers.h"
#include "platform/event_pump.h"
#include "platform/excel.h"
#include "platform/msgbox.h"

QString 顧客記録並び句(int16_t 並び順) {
  return (並び順 == 1 ? QStringLiteral("ja_key(顧客かな名)") : QStringLiteral("訪問順")) +
         QStringLiteral(", 顧客ID, 分類1ID, 購入年月日");
}

QString 購入記録並び句(int16_t 並び順) {
  return (並び順 == 1 ? QStringLiteral("ja_key(顧客かな名)") : QStringLiteral("訪問順")) +
         QStringLiteral(", 顧客ID, 購入年月日, rowid");
}

bool 保有商品有り(const QString& 分類1名, const QString& 品名, const QString& 購入年月日, double 購入価格) {
  return !分類1名.isEmpty() || !品名.isEmpty() || !購入年月日.isEmpty() || 購入価格 != 0;
}

// The 0.0 selects the double overload, so the texts are tested first. A price that doesn't parse
// as a number counts as none.
bool 保有商品有り(const QString& 分類1名, const QString& 品名, const QString& 購入年月日, const QVariant& 購入価格) {
  if (保有商品有り(分類1名, 品名, 購入年月日, 0.0)) return true;
  bool ok = false;
  const double v = 購入価格.toString().trimmed().toDouble(&ok);
  return ok && v != 0;
}

bool 購入記録有り(const QString& 分類1名, const QString& 品名, const QString& 購入年月日, const QString& 分類2名,
              const QVariant& 数量, const QVariant& 購入価格) {
  if (!分類1名.isEmpty() || !品名.isEmpty() || !購入年月日.isEmpty() || !分類2名.isEmpty()) return true;
  bool ok = false;
  const double v = 購入価格.toString().trimmed().toDouble(&ok);
  return (ok && v != 0) || 数量.toDouble() != 0;
}

namespace {

enum class 記録 { 購入, 保有 };

書込み結果 記録書込み(記録 種類, const QString& フォルダー, int16_t 並び順, const QString& ファイル名,
                    const workbook::進捗表示& 進捗) {
  // The title becomes a file in the chosen folder and the sheet's name.
  if (!workbook::ファイル名適格(ファイル名)) {
    msgbox::MsgBox(workbook::保存先不正文(), msgbox::vbOKOnly);
    return 書込み結果::失敗;
  }
  const bool 購入 = 種類 == 記録::購入;
  事象::描画処理();
  return workbook::ブック書込み(フォルダー, ファイル名, ファイル名, [&](excel::シート& s) {
    if (進捗.値) 進捗.値(0);
    // The two purchase columns are appended last, so indices 0 to 7 mean the same for both kinds,
    // and 8 and 9 exist for purchases alone.
    const QString sql =
        QStringLiteral("SELECT 顧客ID, 氏名, 客層, 分類1名, 品名, 購入年月日, 購入価格, 分類2名%1 "
                       "FROM TEMP_抽出済みデータ ORDER BY %2")
            .arg(購入 ? QStringLiteral(", 入出庫数, メモ") : QString(), 購入 ? 購入記録並び句(並び順) : 顧客記録並び句(並び順));
    struct 行 {
      QString 顧客ID, 氏名, 客層, 分類1名, 品名, 日付, 分類2名, メモ;
      double 数量 = 0, 価格 = 0;
      bool 商品 = true;
    };
    // The list is complete before writing starts, because the progress maximum and the look at
    // neighbouring rows both need it.
    std::vector<行> 一覧;
    {
      db::Query q(共通接続, sql);
      while (q.next()) {
        行 r{q.text(0), q.text(1), 半角空白除去(q.text(2)), q.text(3), q.text(4),
             q.value(5).isNull() ? QStringLiteral("1000/01/01") : q.text(5), q.text(7), {}, 0,
             q.value(6).toDouble()};
        if (購入) {
          r.数量 = q.value(8).toDouble();
          r.メモ = q.text(9);
          // Tests the query's own columns, not r.日付: the 1000/01/01 put in for a null date would
          // make an empty row count as a record.
          r.商品 = 購入記録有り(q.text(3), q.text(4), q.text(5), q.text(7), q.value(8), q.value(6));
        } else {
          r.商品 = 保有商品有り(q.text(3), q.text(4), q.text(5), q.value(6));
        }
        一覧.push_back(std::move(r));
      }
    }
    if (進捗.最大) 進捗.最大(int(一覧.size()));
    QStringList 見出し{"顧客コード", "顧客氏名", "客層", 分類1見出し, "品名", "日付"};
    if (購入) 見出し << "数量";
    見出し << "売り価格" << 分類2見出し;
    if (購入) 見出し << "商品メモ";
    for (int c = 0; c < 見出し.size(); ++c) s.文字列(2, 2 + c, 見出し[c]);
    // i is raised before each line, so headings stand in row 2, row 3 stays empty and data starts
    // in row 4. j counts list rows, including those not written, so progress reaches the maximum.
    int i = 3, j = 0;
    // A customer none of whose rows carries goods gets one line saying so.
    for (std::size_t k = 0; k < 一覧.size(); ++k) {
      const 行& r = 一覧[k];
      if (!r.商品) {
        bool 他に有り = false;
        // Scans both ways from k to the ends of the customer's block. With rows empty, filled,
        // empty, just the filled one is written; with two empty rows, the first alone yields the
        // notice.
        for (std::size_t m = k; m < 一覧.size() && 一覧[m].顧客ID == r.顧客ID; ++m) 他に有り |= 一覧[m].商品;
        for (std::size_t m = k; m > 0 && 一覧[m - 1].顧客ID == r.顧客ID; --m) 他に有り |= 一覧[m - 1].商品;
        const bool 先頭 = k == 0 || 一覧[k - 1].顧客ID != r.顧客ID;
        if (!他に有り && 先頭) {
          ++i;
          s.文字列(i, 2, r.顧客ID);
          s.文字列(i, 3, r.氏名);
          s.文字列(i, 4, r.客層);
          // Column 6 is the one headed 品名.
          s.文字列(i, 6, 購入 ? QStringLiteral("購入記録無し") : QStringLiteral("保有記録無し"));
        }
        ++j;
        if (進捗.値) 進捗.値(j);
        continue;
      }
      ++i;
      // c runs on across the optional columns: the price lands in column 9 after a quantity,
      // otherwise in column 8, matching the headings.
      int c = 2;
      for (const QString& t : {r.顧客ID, r.氏名, r.客層, r.分類1名, r.品名, r.日付}) s.文字列(i, c++, t);
      if (購入) s.数値(i, c++, r.数量);
      s.数値(i, c++, std::nearbyint(r.価格));  // to whole yen, halves to even
      s.文字列(i, c++, r.分類2名);
      if (購入) s.文字列(i, c++, r.メモ);
      ++j;
      if (進捗.値) 進捗.値(j);
    }
    return true;
  });
}

}  // namespace

書込み結果 EXCEL_購入記録_書込み(const QString& 保存先フォルダー, int16_t 並び順, const QString& ファイル名,
                               const workbook::進捗表示& 進捗) {
  return 記録書込み(記録::購入, 保存先フォルダー, 並び順, ファイル名, 進捗);
}

書込み結果 EXCEL_保有記録_書込み(const QString& 保存先フォルダー, int16_t 並び順, const QString& ファイル名,
                               const workbook::進捗表示& 進捗) {
  return 記録書込み(記録::保有, 保存先フォルダー, 並び順, ファイル名, 進捗);
}

int16_t FUN顧客レコード数(const QString& 顧客ID, const QString& テーブル名) {
  QString 名 = テーブル名;
  // A table name can't be bound as a parameter, so it is quoted as an identifier with inner quotes
  // doubled; the ID is bound.
  名.replace(u'"', QStringLiteral("\"\""));
  const QVariant n = db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM \"%1\" WHERE 顧客ID = ?").arg(名), {顧客ID});
  return static_cast<int16_t>(n.toInt());
}
