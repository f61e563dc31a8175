/*
 * Asks for confirmation with a page estimate, then prints the listed journals and reports a
 * printer failure. The print loop sends each page as its own document, and the outer function
 * wraps those documents in one run, catches the printer error and restores the shared printer's
 * font size. The estimate only serves the question; real page breaks follow the vertical position
 * on paper.
 */
#include "books/journal_book.h"

#include <cmath>

#include "books/journal_browser.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"

namespace {

// The caller's page counter is raised before printing, so starting it at 0 makes the first header
// No.1.
void ヘッダー(printing::キャンバス& c, int16_t& 頁, const QString& 開始月) {
  ++頁;
  using printing::行末;
  c.Tab(2);
  c.Print(開始月, 行末::継続);
  c.Tab(38);
  c.Print(QStringLiteral("【  仕訳帳  】"), 行末::継続);
  c.Tab(84);
  c.Print("No." + printing::数値印字文字(頁));
  c.Print(QString(90, u'-'));
  c.Tab(1);
  c.Print(QStringLiteral("月 日"), 行末::継続);
  c.Tab(16);
  c.Print(QStringLiteral("科   目"), 行末::継続);
  c.Tab(40);
  c.Print(QStringLiteral("金   額"), 行末::継続);
  c.Tab(56);
  c.Print(QStringLiteral("摘  要  文"), 行末::継続);
  c.Tab(84);
  c.Print(QStringLiteral("伝票No."));
  c.Print(QString(90, u'-'));
}

// The amount is regrouped and then right-aligned in 11 places: "1234567" becomes "1,234,567" with
// two blanks before it.
QString 紙の金額(const QString& s) { return vb::Format(vb::Format(s.trimmed(), "#,###"), "@@@@@@@@@@@"); }

void 行印字(printing::キャンバス& c, const 仕訳一覧行& r) {
  using printing::行末;
  const std::pair<int, QString> 欄[] = {{1, r.月日.trimmed()},     {10, r.借方科目名.trimmed()},
                                        {20, r.貸方科目名.trimmed()}, {30, 紙の金額(r.借方金額)},
                                        {42, 紙の金額(r.貸方金額)},   {54, r.摘要.trimmed()},
                                        {84, r.伝票番号.trimmed()}};
  for (const auto& [列, 文] : 欄) {
    c.Tab(列);
    c.Print(文, 列 == 84 ? 行末::改行 : 行末::継続);
  }
}

}  // namespace

// With n = 68 and 20 journals, rows 0 and 68 add 4 lines each and the journals 20, so t = 68 + 28
// = 96; 96 / 68 leaves a remainder and gives 2 pages.
int32_t 仕訳帳頁数見積(const 仕訳一覧& 一覧, int32_t n) {
  int64_t e = 0;
  for (int32_t i = 0; i <= n; ++i) {
    if (i % 仕訳帳頁行数 == 0) e += 4;
    if (!一覧.行(i).仕訳番号.trimmed().isEmpty()) e += 1;
  }
  const int64_t t = n + e;
  return int32_t(t / 仕訳帳頁行数 + (t % 仕訳帳頁行数 ? 1 : 0));
}

void 仕訳帳印刷(printing::キャンバス& c, const 仕訳一覧& 一覧, int32_t n, int16_t L, const QString& 開始月) {
  int16_t 頁 = 0;
  ヘッダー(c, 頁, 開始月);
  bool 行有り = false;
  for (int32_t i = 1; i <= n; ++i) {
    const bool 仕訳開始 = !一覧.行(i).仕訳番号.trimmed().isEmpty();
    // The separating blank line is left out directly under a header.
    if (行有り && 仕訳開始) c.Print();
    行有り = true;
    行印字(c, 一覧.行(i));
    // Past the limit (10 * 20 * 68 = 13600 at 10 points) the page ends only if the next row starts
    // a journal. A long journal therefore runs on below the limit instead of being split.
    if (c.CurrentY > c.FontSize * 20 * L && i + 1 <= n && !一覧.行(i + 1).仕訳番号.trimmed().isEmpty()) {
      c.EndDoc();  // a page a job; the next page starts the next one
      c.CurrentY = 0;
      ヘッダー(c, 頁, 開始月);
      行有り = false;
    }
  }
  c.EndDoc();
}

bool 仕訳帳印刷実行(const 仕訳一覧& 一覧, const QString& 開始月) {
  const int32_t n = int32_t(std::llround(一覧.表示行数));
  const QString 問 = "仕訳帳を印刷します。\r\r頁数は 約 " + QString::number(仕訳帳頁数見積(一覧, n)) + " 頁 に　なります";
  if (msgbox::MsgBox(問, msgbox::vbYesNo + msgbox::vbExclamation) != msgbox::vbYes) return false;
  printing::キャンバス& c = printing::Printer();
  const double 元 = c.FontSize;
  c.FontSize = 10;
  bool 失敗 = false;
  QString 文, 詳細;
  {
    // The book's jobs as one run: the built-in printer names its files once.
    printing::印刷一括 一括;
    try {
      仕訳帳印刷(c, 一覧, n, 仕訳帳頁行数, 開始月);
    } catch (const printing::印刷エラー& e) {
      c.KillDoc();
      一括.中断();
      失敗 = true;
      文 = e.案内();
      詳細 = e.text();
    }
    一括.終了();
  }
  // Reached after a printer error too, because the catch block only records the outcome.
  c.FontSize = 元;
  if (!失敗) return true;
  msgbox::MsgBox("印刷が 出来ませんでした" + QStringLiteral("\r\r") + 文, msgbox::vbOKOnly + msgbox::vbCritical, {}, 詳細);
  return false;
}
