/*
 * Prints activity records by setting CurrentX and CurrentY on the canvas before printing, with
 * rows as multiples of 行高 and list columns as multiples of 桁幅. The list reads each record by
 * number and passes its eleven values through one cell printer, which reports back whether a text
 * was folded. The detail sheet prints its block down to row 32 and leaves the job open, so that
 * the parts table continues on the same sheet from row 34 and ends the job. Font size is saved and
 * put back by each entry point.
 */
#include "customers/activity_print.h"

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"

using printing::キャンバス;
using printing::行末;

namespace {

constexpr double 行高 = 300;
constexpr double 桁幅 = 120;

// 位置 counts steps of 桁幅 but 幅 counts bytes, so the two do not add up to the next column's start.
struct 一覧列 {
  const char* 見出し;
  int 位置, 幅;
};
// The order must match the SELECT in 活動一覧表印刷, where value c is printed in column c.
const 一覧列 列一覧[] = {{"日　付", 0, 10},  {"顧客名", 9, 16},      {"区　分", 22, 8},  {"作業内容", 30, 25},
                         {"品　名", 52, 18}, {"品種", 70, 12},        {"メーカー", 80, 12}, {"色", 92, 6},
                         {"保証期間有無", 99, 10}, {"購入店", 111, 10}, {"担当者", 120, 8}};

void 一覧表ヘッダー印刷(キャンバス& P) {
  P.CurrentX = 0;
  P.CurrentY = 行高;
  const QString 罫 = QString(180, u'-');
  P.Print(罫);
  const int n = int(std::size(列一覧));
  for (int i = 0; i < n; ++i) {
    P.CurrentX = 列一覧[i].位置 * 桁幅;
    P.Print(QString::fromUtf8(列一覧[i].見出し), i == n - 1 ? 行末::改行 : 行末::継続);
  }
  // The rules stand at the list's own left edge, not the printer's.
  P.CurrentX = 0;
  P.Print(罫);
}

// Only sets 折返し, never clears it: however many columns of a record fold, they share one extra row,
// and the caller resets the flag.
void 一覧個々データ印刷(キャンバス& P, int 桁位置, int 行, const QString& 値, int 幅, int& 折返し) {
  const QString 文 = 値.trimmed();
  P.CurrentX = 桁位置 * 桁幅;
  if (FUNバイト長(文) <= 幅) {
    P.CurrentY = 行 * 行高;
    P.Print(文, 行末::継続);
    return;
  }
  int16_t w = int16_t(幅);
  QString 前, 後;
  バイト幅分割(文, w, 前, 後);
  P.CurrentY = 行 * 行高;
  P.Print(前, 行末::継続);
  P.CurrentX = 桁位置 * 桁幅;
  // Three quarters of a row down keeps the rest close under its first part; it is printed whole,
  // without a second split.
  P.CurrentY = (行 + 0.75) * 行高;
  P.Print(後, 行末::継続);
  折返し = 1;
}

// Cuts by position, so "2024/03/05" gives 2024, 03 and 05 whatever the separators are.
QString 日付印字(const QString& d) { return d.left(4) + "/" + d.mid(5, 2) + "/" + d.right(2); }

void 部品見出し(キャンバス& P, int 行) {
  const QString 罫 = QString(60, u'-');
  P.CurrentX = 0;
  P.CurrentY = 行 * 行高;
  P.Print(罫, 行末::継続);
  P.CurrentX = 0;
  P.CurrentY = (行 + 1) * 行高;
  P.Print(QStringLiteral("使用部品技術料等　       　　数　　　　　金額"), 行末::継続);
  P.CurrentX = 0;
  P.CurrentY = (行 + 2) * 行高;
  P.Print(罫, 行末::継続);
}

}  // namespace

void 活動一覧表印刷(キャンバス& P, const QStringList& 登録番号一覧) {
  printing::印刷一括 一括;  // a page a job
  const double 元の大きさ = P.FontSize;
  P.FontSize = 9;
  P.Orientation = printing::横向き;
  P.FontName = QStringLiteral("ＭＳ ゴシック");
  一覧表ヘッダー印刷(P);
  int 行 = 2, 折返し = 0;
  for (int i = 0; i < 登録番号一覧.size(); ++i) {
    QStringList 値;
    {
      db::Query q(共通接続,
                  "SELECT 日付, 顧客ID, 区分, 作業内容, 品名, 品種, メーカー名, 色, 保証期間有無, 購入店, 担当者 "
                  "FROM 活動情報 WHERE 登録番号 = ?",
                  {登録番号一覧[i]});
      // Deleted on another workstation since it was listed: left out.
      if (!q.next()) continue;
      for (int c = 0; c < 11; ++c) 値 << q.text(c);
    }
    // Advances only after the record was found, so a deleted one leaves no gap.
    行 += 1 + 折返し;
    折返し = 0;
    値[0] = 日付印字(値[0].trimmed());
    値[1] = FUN顧客名取得(値[1]);
    for (int c = 0; c < 11; ++c) 一覧個々データ印刷(P, 列一覧[c].位置, 行, 値[c], 列一覧[c].幅, 折返し);
    // Unfolded records fill rows 3 to 30, which makes 28. The test on i avoids a page of bare
    // headings after the last number.
    if (行 >= 30 && i < 登録番号一覧.size() - 1) {
      P.EndDoc();
      P.Orientation = printing::横向き;
      一覧表ヘッダー印刷(P);
      行 = 2;
    }
  }
  P.EndDoc();
  P.FontSize = 元の大きさ;
  P.Orientation = printing::縦向き;
  一括.終了();
}

void 活動詳細印刷(キャンバス& P, const QString& 登録番号) {
  const double 元の大きさ = P.FontSize;
  P.FontSize = 12;
  if (db::Query q(共通接続, "SELECT * FROM 活動情報 WHERE 登録番号 = ?", {登録番号}); q.next()) {
    auto 値 = [&](const char* 列) { return q.text(QString::fromUtf8(列)).trimmed(); };
    auto 行印字 = [&](int 行, double x, const QString& 文) {
      P.CurrentX = x;
      P.CurrentY = 行 * 行高;
      P.Print(文, 行末::継続);
    };
    行印字(1, 桁幅, FUN顧客名取得(q.text("顧客ID")).trimmed());
    行印字(2, 0, QString(60, u'-'));
    const QString d = 値("日付");
    const struct {
      int 行;
      const char* 見出し;
      QString 値;
    } 行一覧[] = {
        {4, "区　分　 : ", 値("区分")},
        {6, "日　　付 : ", d.left(4) + "年 " + d.mid(5, 2) + "月 " + d.right(2) + "日"},
        {8, "作業内容 : ", 値("作業内容")},
        {10, "品　　種 : ", 値("品種")},
        {12, "品　　名 : ", 値("品名")},
        {14, "メーカ名 : ", 値("メーカー名")},
        {16, "色 　　　: ", 値("色")},
        {18, "保証期間 : ", 値("保証期間有無")},
        {20, "購 入 店 : ", 値("購入店")},
        {22, "見 込 度 : ", 値("見込度")},
        {24, "備　　考 : ", 値("備考")},
        {26, "担 当 者 : ", 値("担当者")},
        {28, "登録番号 : ", q.text("登録番号")},
        {30, "仕訳番号 : ", 値("仕訳番号")},
        {32, "金    額 : ", vb::Format(vb::Format(vb::IsNumeric(値("金額")) ? 値("金額").toDouble() : 0.0, "#,###"),
                                        "@@@@@@@@@")},
    };
    // A record no longer stored skips this block, yet its parts table is still printed.
    for (const auto& l : 行一覧) 行印字(l.行, 0, QString::fromUtf8(l.見出し) + l.値);
  }
  P.FontSize = 元の大きさ;
  活動使用部品印刷(P, 登録番号);
}

void 活動使用部品印刷(キャンバス& P, const QString& 登録番号) {
  printing::印刷一括 一括;  // a page a job
  const double 元の大きさ = P.FontSize;
  P.FontSize = 12;
  int 行 = 34;
  部品見出し(P, 行);
  行 = 36;
  db::Query q(共通接続, "SELECT 使用部品技術料等, 数量, 価格 FROM 活動使用部品等 WHERE 登録番号 = ? ORDER BY rowid",
              {登録番号});
  for (int n = 0; n < 30 && q.next(); ++n) {
    // The first sheet fills rows 37 to 51. The sixteenth part finds 行 at 51, so the heading is
    // repeated on rows 1 to 3 and the part lands on row 4; the cap of 30 leaves at most 15 there.
    if (行 > 50) {
      P.EndDoc();
      部品見出し(P, 1);
      行 = 3;
    }
    ++行;
    P.CurrentX = 1 * 桁幅;
    P.CurrentY = 行 * 行高;
    P.Print(q.text(0).trimmed(), 行末::継続);
    P.CurrentX = 25 * 桁幅;
    P.CurrentY = 行 * 行高;
    P.Print(vb::Format(FUN数量文字2(q.number(1)), "@@@@@@"), 行末::継続);
    P.CurrentX = 35 * 桁幅;
    P.CurrentY = 行 * 行高;
    P.Print(vb::Format(vb::Format(q.number(2), "#,###"), "@@@@@@@@@@"), 行末::継続);
  }
  P.EndDoc();
  P.FontSize = 元の大きさ;
  一括.終了();
}
