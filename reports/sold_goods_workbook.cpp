/*
 * Filters the goods lines of a month range in memory and writes those kept to one workbook with a
 * total row. The main classes are loaded first because each line is judged against them. The
 * workbook step starts after the query has finished and takes its rows from the collected list.
 */
#include "reports/sold_goods_workbook.h"

#include <QCoreApplication>
#include <QHash>
#include <cmath>

#include "common/globals.h"
#include "common/lookups.h"
#include "platform/event_pump.h"
#include "platform/excel.h"

namespace {

constexpr double 基準額 = 15000;

}  // namespace

void 主力分類一覧読込み(QStringList& 主力分類, int& 件数) {
  主力分類 = QStringList{QString()};
  db::Query q(共通接続, "SELECT 分類1ID FROM 販売主力商品リスト ORDER BY 分類1ID");
  while (q.next()) 主力分類 << q.text(0);
  件数 = int(主力分類.size()) - 1;
}

int FUN主力分類位置(const QString& 分類1ID, int 件数, const QStringList& 主力分類) {
  for (int i = 1; i <= 件数 && i < 主力分類.size(); ++i)
    if (主力分類[i] == 分類1ID) return i;
  return -1;
}

書込み結果 EXCEL_販売商品リスト_書込み(const QString& 保存先フォルダー, const QString& 開始年月, const QString& 終了年月,
                                    const QString& 並び順) {
  QStringList 主力;
  int c = 0;
  主力分類一覧読込み(主力, c);

  QString 順;
  if (並び順 == 集計商品明細商品順) 順 = QStringLiteral(" ORDER BY k.分類1ID, s.仕訳番号, s.rowid");
  else if (並び順 == 集計商品明細日付順) 順 = QStringLiteral(" ORDER BY h.日付, s.仕訳番号, s.rowid");
  struct 明細 {
    QString 日付, 分類名, 品名, 出庫先;
    double 数量;
    float 販売金額;
  };
  std::vector<明細> 一覧;
  bool 行有り = false;
  QHash<QString, QString> 顧客名;
  {
    db::Query q(共通接続,
                "SELECT h.日付, k.分類1ID, k.分類1名, p.品名, s.数量, s.仕客ID, s.摘要文, s.販売金額, p.仕入単価, "
                "s.貸借区分 FROM 主仕訳 h CROSS JOIN 商品出納帳 s ON s.仕訳番号 = h.仕訳番号 "
                "JOIN MT_商品 p ON p.商品ID = s.商品ID JOIN MT_分類1 k ON k.分類1ID = p.分類1ID "
                "WHERE h.処理年月 BETWEEN ? AND ?" + 順,
                {開始年月, 終了年月});
    while (q.next()) {
      // Set before the filters, so a range whose lines are all dropped still gets a workbook with
      // headings and a total of 0.
      行有り = true;
      if (q.value(9).toInt() != -1) continue;  // goods coming in
      const float 金額 = q.value(7).toFloat();
      int 位置 = FUN主力分類位置(q.text(1), c, 主力);
      // A class outside the list gets c + 1 when sold at the threshold or above, else c + 2, which
      // stays only on its purchase price. With c = 3, a line sold for 14,000 gets 5 and is kept at
      // a 仕入単価 of 16,000 but dropped at 9,000.
      if (位置 < 0) 位置 = 金額 >= 基準額 ? c + 1 : c + 2;
      if (位置 == c + 2 && !(q.value(8).toDouble() >= 基準額)) continue;
      明細 m{q.text(0).left(10), q.text(2), q.text(3), {}, q.value(4).toDouble() * -1, 金額};
      const QString 先 = q.text(5);
      // Compared as text, not as numbers: 100000 itself shows its 摘要文, while 100001 is looked up
      // once and then reused.
      if (先 > QStringLiteral("100000")) {
        auto it = 顧客名.find(先);
        if (it == 顧客名.end()) it = 顧客名.insert(先, FUN顧客名取得(先));
        m.出庫先 = *it;
      } else {
        m.出庫先 = q.text(6);
      }
      一覧.push_back(std::move(m));
    }
  }
  if (!行有り) return 書込み結果::書込みなし;

  事象::描画処理();
  const QString 名 = QStringLiteral("販売商品リスト");
  return workbook::ブック書込み(保存先フォルダー, 名, 名, [&](excel::シート& s) {
    const QStringList 見出し{"日付", "品種", "品名", "数量", "出庫先", "販売価格"};
    for (int i = 0; i < 見出し.size(); ++i) s.文字列(2, 3 + i, 見出し[i]);
    int 行 = 4;
    double 合計 = 0;
    for (const 明細& m : 一覧) {
      s.文字列(行, 3, m.日付);
      s.文字列(行, 4, m.分類名);
      s.文字列(行, 5, m.品名);
      s.数値(行, 6, m.数量);
      s.文字列(行, 7, m.出庫先);
      s.数値(行, 8, std::nearbyint(double(m.販売金額)));
      合計 += m.販売金額;
      ++行;
    }
    ++行;
    s.文字列(行, 3, QStringLiteral("主力商品 + 15,000以上商品"));
    s.文字列(行, 7, QStringLiteral("合　　計"));
    // Rounded once from the unrounded sum, so two lines of 0.5 show 0 each but total 1.
    s.数値(行, 8, std::nearbyint(合計));
    return true;
  });
}
