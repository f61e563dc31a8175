/*
 * Turns the chart of accounts into lines of text items placed by column, cuts those lines into
 * pages, and draws or prints them. Both views read the chart through one query helper and differ
 * in sort order and grouping. The line builders know nothing of the paper; the page functions take
 * its capacity in lines, and the drawing and printing functions take finished lines.
 */
#include "books/account_list.h"

#include <cmath>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"

namespace {

// The placeholder account; both views leave it out by its code.
const QString 仮科目 = QStringLiteral("0000");

// Pads to three places so the running numbers line up: 7 becomes two spaces and 7.
QString 右寄せ3(int n) { return vb::Format(QString::number(n), QStringLiteral("@@@")); }

struct 科目 {
  QString ID, カナ, 名前;
};

// 並び goes into the SQL as it stands, so it must be a constant of this code and not typed text.
QList<科目> 読込み(const char* 並び) {
  QList<科目> r;
  db::Query q(共通接続, QStringLiteral("SELECT 科目ID, 科目カナ名, 科目名 FROM MT_勘定科目 WHERE 科目ID <> ? ORDER BY ") +
                            QString::fromUtf8(並び),
              {仮科目});
  while (q.next()) r << 科目{q.text(0), q.text(1), q.text(2)};
  return r;
}

// Splits lines into pages of at most 上限 lines.
QList<QList<一覧行>> 分割(const QList<一覧行>& 行, int 上限) {
  QList<QList<一覧行>> 頁;
  // A limit of 0 would leave the loop below standing still, so at least one line goes on a page.
  if (上限 < 1) 上限 = 1;
  // The last page takes the rest: 125 lines at 60 a page give 60, 60 and 5. No lines give no page.
  for (int i = 0; i < 行.size(); i += 上限) 頁 << 行.mid(i, 上限);
  return 頁;
}

}  // namespace

QList<一覧行> 五十音順行(bool 紙) {
  QList<一覧行> r;
  if (紙) r << 一覧行{};
  r << 一覧行{{18, "勘定科目 一覧  ( あいうえお順 )"}};
  r << 一覧行{{16, "==================================="}};
  if (紙) r << 一覧行{};
  r << 一覧行{{6, "ｺｰﾄﾞ"}, {12, "ｶﾅ名"}, {23, "科目名"}, {47, "ｺｰﾄﾞ"}, {53, "ｶﾅ名"}, {64, "科目名"}};
  r << 一覧行{{1, QString(79, u'-')}};
  // Reading order, and the code to keep equal readings in a fixed order.
  const QList<科目> 科目一覧 = 読込み("ja_key(科目カナ名), 科目ID");
  const int M = int(科目一覧.size());
  // The left column takes the odd account. With 7 accounts 左 is 4, so the rows pair 1 with 5, 2
  // with 6 and 3 with 7, and 4 stands alone.
  const int 左 = (M + 1) / 2;
  for (int i = 0; i < 左; ++i) {
    const 科目& a = 科目一覧[i];
    一覧行 行{{1, 右寄せ3(i + 1)}, {6, a.ID}, {12, a.カナ}, {23, a.名前}};
    if (左 + i < M) {
      const 科目& b = 科目一覧[左 + i];
      行 << 一覧項目{42, 右寄せ3(左 + i + 1)} << 一覧項目{47, b.ID} << 一覧項目{53, b.カナ} << 一覧項目{64, b.名前};
    }
    r << 行;
  }
  return r;
}

部門別データ 科目区分用データ() {
  // The second value is the highest two-digit class of the group, and the order must stay
  // ascending, because each group starts where the one before it ended.
  static const std::array<std::pair<const char*, const char*>, 17> 表 = {{{"流動資産", "13"},
                                                                          {"固定資産", "17"},
                                                                          {"流動負債", "21"},
                                                                          {"固定負債", "22"},
                                                                          {"引 当 金", "23"},
                                                                          {"資    本", "32"},
                                                                          {"総 売 上", "41"},
                                                                          {"売上値引き", "42"},
                                                                          {"総仕入れ", "52"},
                                                                          {"仕入割戻し", "53"},
                                                                          {"人 件 費", "55"},
                                                                          {"償 却 費", "56"},
                                                                          {"一般経費", "57"},
                                                                          {"営業外収益", "61"},
                                                                          {"営業外費用", "71"},
                                                                          {"特別利益", "81"},
                                                                          {"特別損失", "91"}}};
  部門別データ d;
  for (int g = 0; g < 17; ++g) d.群[g] = {QString::fromUtf8(表[g].first), QString::fromUtf8(表[g].second), 0};
  const QList<科目> 科目一覧 = 読込み("科目ID");
  int n = 0;
  // Numbers run from 1 without gaps in code order, which lets 部門別群行 find account n at index n - 1.
  for (const 科目& a : 科目一覧) d.科目 << 区分科目{++n, a.ID, a.名前};
  int 前 = 0;
  for (auto& g : d.群) {
    // Starting from the previous group's end makes a group without accounts end there too, so it
    // spans no numbers. If the first group ends at 12 and the second has three accounts, the
    // second ends at 15 and covers 13 to 15.
    g.最終番号 = 前;
    for (const auto& a : d.科目)
      if (a.科目ID.left(2) <= g.上限) g.最終番号 = std::max(g.最終番号, a.番号);
    前 = g.最終番号;
  }
  return d;
}

QList<QList<一覧行>> 部門別群行(const 部門別データ& d) {
  QList<QList<一覧行>> r;
  int 前 = 0;
  for (const auto& g : d.群) {
    QList<一覧行> 行;
    行 << 一覧行{} << 一覧行{{1, g.見出し}} << 一覧行{{1, QString(14, u'-')}};
    一覧行 途中;
    static constexpr int 列[] = {1, 28, 56};
    for (int n = 前 + 1; n <= g.最終番号; ++n) {
      const 区分科目& a = d.科目[n - 1];
      // The column is picked by the number of items already in the line: 0, 1 and 2 give columns
      // 1, 28 and 56. Clearing the line at three keeps the index inside the table.
      途中 << 一覧項目{列[途中.size()], 右寄せ3(n) + " " + a.科目ID + " " + a.科目名};
      if (途中.size() == 3) {
        行 << 途中;
        途中.clear();
      }
    }
    // A group whose count is not a multiple of three still has a started line here.
    if (!途中.isEmpty()) 行 << 途中;
    前 = std::max(前, g.最終番号);
    r << 行;
  }
  return r;
}

QList<一覧行> 部門別行() {
  QList<一覧行> r;
  for (const auto& g : 部門別群行(科目区分用データ())) r << g;
  return r;
}

QList<一覧行> 科目一覧ヘッター(int 頁) {
  return {一覧行{},
          一覧行{{18, "勘定科目 一覧  (   部門別    )      [   P." + printing::数値印字文字(頁) + "   ]"}},
          一覧行{{16, "==================================="}}, 一覧行{}};
}

void 一覧行描画(printing::キャンバス& 面, int 行番号, const 一覧行& 行) {
  面.CurrentX = 面.ScaleLeft;
  // The row is set from its number and not from the previous print, so one line can be drawn
  // alone: row 3 starts 480 below the top.
  面.CurrentY = 面.ScaleTop + (行番号 - 1) * 240.0;
  for (const 一覧項目& e : 行) {
    面.Tab(e.列);
    面.Print(e.文字, printing::行末::継続);
  }
}

void 一覧描画(printing::キャンバス& 面, const QList<一覧行>& 行) {
  面.Cls();
  for (int i = 0; i < 行.size(); ++i) 一覧行描画(面, i + 1, 行[i]);
}

QList<QList<一覧行>> 五十音順_頁(double 行数上限) { return 分割(五十音順行(true), int(std::floor(行数上限))); }

// Pages break between groups, once the page has passed 50 lines, so the length varies with the
// group that crosses the mark. The pieces 分割 makes of a page too long for the paper share one
// header and one page number.
QList<QList<一覧行>> 部門別_頁(double 行数上限) {
  QList<QList<一覧行>> 頁;
  int 頁番号 = 0;
  QList<一覧行> 今;
  const auto 開始 = [&] {
    今 = 科目一覧ヘッター(++頁番号);
  };
  const auto 終了 = [&] {
    頁 << 分割(今, int(std::floor(行数上限)));
    今.clear();
  };
  開始();
  const auto 群 = 部門別群行(科目区分用データ());
  for (int g = 0; g < 群.size(); ++g) {
    今 << 群[g];
    // The test for a further group avoids a last page that holds nothing but a header.
    if (今.size() > 50 && g + 1 < 群.size()) {
      終了();
      開始();
    }
  }
  終了();
  return 頁;
}

std::optional<int> 一覧印刷(printing::キャンバス& 機, const QList<QList<一覧行>>& 頁) {
  printing::印刷一括 一括;  // a page a job
  for (const auto& 行 : 頁) {
    // Repeats the same page until it is printed or given up. Pages before it were closed as
    // documents of their own and are not printed again.
    for (;;) {
      try {
        機.CurrentX = 機.ScaleLeft;
        機.CurrentY = 機.ScaleTop;
        for (const 一覧行& l : 行) {
          for (const 一覧項目& e : l) {
            機.Tab(e.列);
            機.Print(e.文字, printing::行末::継続);
          }
          // Ends the line; for a line without items this is what makes the empty row.
          機.Print();
        }
        機.EndDoc();
        break;
      } catch (const printing::印刷エラー& e) {
        // The half-written document is dropped before asking, so that a retry starts the page
        // afresh and does not add to the remains.
        if (機.文書中()) 機.KillDoc();
        if (msgbox::MsgBox(QStringLiteral("ﾌﾟﾘﾝﾀｰが セットされてません"), msgbox::vbCritical | msgbox::vbOKCancel,
                           QStringLiteral("ｾｯﾄしたなら CRｷｨｰを 押して下さい"), e.text()) != msgbox::vbOK) {
          一括.中断();
          一括.終了();
          return e.number();
        }
      } catch (const std::exception&) {
        // Other failures are not offered a retry; they return one common error number.
        if (機.文書中()) 機.KillDoc();
        一括.中断();
        一括.終了();
        return printing::印刷エラー番号;
      }
    }
  }
  一括.終了();
  return std::nullopt;
}
