/*
 * Prints accounts as text columns on a canvas, page after page. 科目元帳印刷 loads the opening sums and
 * lines first, then prints ヘッター, the lines and フッター; ヘッター runs again after a page break. The
 * running figures and 頁 go to ヘッター by reference, so what it nets or counts holds for the rest of
 * the account.
 */
#include "reports/general_ledger_print.h"

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "reports/general_ledger.h"

namespace general_ledger {

using printing::行末;

void 元帳印刷::金額(int 列, double 値) {
  p_.Tab(列);
  // Two steps: the number becomes text with commas, then is set right in eleven places, so 1234
  // gives six blanks and "1,234".
  p_.Print(vb::Format(vb::Format(値, 元帳金額書式), 元帳桁揃え書式), 行末::継続);
}

void 元帳印刷::ホーム() { p_.EndDoc(); }

void 元帳印刷::ヘッター(const QString& 科目ID, int 種別, int16_t& 行数, const QString& 開始年月,
                      const QString& 終了年月, double& 残高, double& 借方累計, double& 貸方累計, int16_t& 頁) {
  行数 = 1;
  ++頁;
  const double 上端 = p_.CurrentY;
  p_.Print("自 " + FUN年月和暦表示(開始年月));
  p_.Print("至 " + FUN年月和暦表示(終了年月));
  const double 次行 = p_.CurrentY;
  // Back to the top, so title and page number stand beside the two date lines; 次行 later keeps the
  // headings below them.
  p_.CurrentY = 上端;
  p_.Tab(34);
  const double 元サイズ = p_.FontSize;
  p_.FontSize = 18;
  p_.Print("【 " + FUN科目名取得(科目ID) + " 】", 行末::継続);
  p_.FontSize = 元サイズ;
  p_.CurrentY = 上端;
  p_.Tab(81);
  p_.Print("[  頁." + vb::Format(double(頁), "###") + "  ]");
  if (p_.CurrentY < 次行) p_.CurrentY = 次行;
  p_.Print();
  p_.Tab(11);
  p_.Print("摘   要", 行末::継続);
  p_.Tab(36);
  p_.Print("相手科目", 行末::継続);
  p_.Tab(51);
  p_.Print("借り方", 行末::継続);
  p_.Tab(66);
  p_.Print("貸し方", 行末::継続);
  p_.Tab(85);
  p_.Print("残  高  ");
  p_.Print(元帳区切り線);
  行数 += 2;
  if (種別 == 0) {
    p_.Tab(11);
    p_.Print("前 残 ", 行末::継続);
    残高状態 s{0, 借方累計, 貸方累計};
    const double D = 借方累計, C = 貸方累計, N = D - C;
    QString 借, 貸;
    前残設定(s, 借, 貸);
    if (N > 0) 金額(48, N);
    else if (N < 0) 金額(63, -N);
    else if (D != 0) {
      金額(48, D);
      金額(63, C);
    }
    金額(81, 正常側_ * N);
    p_.Print();
    借方累計 = s.借方累計;
    貸方累計 = s.貸方累計;
    残高 = N;
  } else if (種別 == 1) {
    p_.Tab(11);
    p_.Print("前ﾍﾟ-ｼﾞ繰越し", 行末::継続);
    // Unlike the opening, this leaves the totals gross: 700 and 500 print as 200, yet the closing
    // totals still cover the whole account.
    const double N = 借方累計 - 貸方累計;
    if (N > 0) 金額(48, N);
    else if (N < 0) 金額(63, -N);
    金額(81, 正常側_ * N);
    p_.Print();
  } else {
    return;
  }
  行数 += 1;
}

void 元帳印刷::フッター(double 残高, double 借方累計, double 貸方累計) {
  p_.Tab(11);
  p_.Print("次期繰越し", 行末::継続);
  if (残高 == 0) {
    p_.Tab(78);
    p_.Print("無し", 行末::継続);
  } else if (残高 > 0) {
    金額(63, 残高);
  } else {
    金額(48, -残高);
  }
  p_.Print();
  p_.Print(元帳区切り線);
  残高状態 s{残高, 借方累計, 貸方累計};
  const double T = 合計額(s);
  金額(48, T);
  金額(63, T);
  p_.Print();
  ホーム();
}

void 元帳印刷::科目元帳印刷(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月, int16_t& 頁) {
  printing::印刷一括 一括;  // a page a job
  正常側_ = FUN貸借区分調べ(科目ID);
  int16_t 行数 = 0;
  残高状態 s;
  if (科目ID.trimmed() == 商品科目ID.trimmed()) {
    s.借方累計 = FUN月末棚卸額(終了年月);
    ヘッター(科目ID, 0, 行数, 開始年月, 終了年月, s.元帳残高, s.借方累計, s.貸方累計, 頁);
    フッター(s.元帳残高, s.借方累計, s.貸方累計);
    一括.終了();
    return;
  }
  QVector<元帳明細> v;
  {
    // one state of the book for the opening and the lines; let go before
    // the printer can ask anything
    db::ReadScope 読む(共通接続);
    月首残高読込み(開始年月, 科目ID, s.借方累計, s.貸方累計);
    v = 元帳明細読込み(科目ID, 開始年月, 終了年月, false);
  }
  ヘッター(科目ID, 0, 行数, 開始年月, 終了年月, s.元帳残高, s.借方累計, s.貸方累計, 頁);
  for (int i = 0; i < v.size(); ++i) {
    const 元帳明細& m = v[i];
    明細加算(s, m);
    p_.Print(FUN日付変換(m.日付.left(10), "gee mm dd", 日付エラー文), 行末::継続);
    const QStringList 摘要 = 摘要行(m.摘要文);
    p_.Tab(11);
    if (摘要.size() == 1) {
      p_.Print(摘要[0], 行末::継続);
    } else {
      // The height is restored so that the other columns print beside the first memo row; the
      // extra Print further down then steps over the second.
      const double 高さ = p_.CurrentY;
      p_.Print(摘要[0]);
      p_.Tab(11);
      p_.Print(摘要[1]);
      p_.CurrentY = 高さ;
    }
    p_.Tab(36);
    p_.Print(FUN科目名取得(m.相手科目ID), 行末::継続);
    if (m.貸借区分 == 1) 金額(48, m.金額);
    else if (m.貸借区分 == -1) 金額(63, m.金額);
    金額(81, 正常側_ * s.元帳残高);
    p_.Print();
    if (摘要.size() > 1) {
      p_.Print();
      ++行数;
    }
    p_.CurrentY += 22;
    ++行数;
    // The first heading leaves 行数 at 4, so 57 one-row lines without a month rule make 61 and turn
    // the page. This happens after the last line too, and the closing block then follows a
    // carried-over row.
    if (行数 > 60) {
      ホーム();
      ヘッター(科目ID, 1, 行数, 開始年月, 終了年月, s.元帳残高, s.借方累計, s.貸方累計, 頁);
    }
    if (i + 1 < v.size() && v[i + 1].処理年月 != m.処理年月) {
      p_.Tab(11);
      // From column 11, 81 dashes end in column 91, level with the full rule.
      p_.Print(元帳区切り線.left(81));
      ++行数;
    }
  }
  フッター(s.元帳残高, s.借方累計, s.貸方累計);
  一括.終了();
}

void 全科目印刷(printing::キャンバス& 先, const QStringList& 科目コード, const QString& 開始年月,
               const QString& 終了年月, 全科目印刷経過& 経過) {
  printing::印刷一括 一括;  // every account, a page a job
  元帳印刷 印(先);
  int16_t 頁 = 0;
  const int 数 = int(科目コード.size()) - 1;
  int 位置 = 0;
  経過.中止 = false;
  while (位置 <= 数) {
    // Stepping first skips the empty index 0 and, later, the account just printed.
    ++位置;
    const QString 科目 = 記帳科目探索(科目コード, 位置, "次科目", 開始年月, 終了年月);
    // This runs before 位置 is tested, so also after a search that found nothing.
    if (経過.探索後) 経過.探索後(科目);
    if (経過.中止 || 位置 > 数) break;
    印.科目元帳印刷(科目, 開始年月, 終了年月, 頁);
    if (経過.印刷後) 経過.印刷後();
    if (経過.中止) break;
  }
  一括.終了();
}

}  // namespace general_ledger
