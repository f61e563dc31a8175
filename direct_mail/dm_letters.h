#pragma once
// DM letters: one page per print target, drawn from a stored layout with the
// addressee's own data merged into its ten individual lines. Positions are
// layout millimetres on the 210 mm sheet times the drawing scale; picture
// sizes are twips at scale 1.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "direct_mail/dm_targets.h"

namespace printing {
class キャンバス;
}

namespace dm_letter {

// The customer's postal code as "123-4567": the first three characters,
// "-", the last four ("12" gives "12-12", an empty code "-").
QString FUN郵便番号(const QString& 顧客ID);
// A family member's full name: the customer's name up to its first blank
// (half-width first, else full-width) and the given name; "" without a blank.
QString FUN名前の変換(const QString& 氏名, const QString& 名前);

// Fills the ten merge texts of the list row ID2 by the layout's list kind.
// A row number that is not numeric or a kind of none fills nothing.
void 個別文章読込み(const QString& リスト名, const QString& 文面名, const QString& ID2, QStringList& 文);

// The newest layout made for the list's kind, or "".
QString FUN最新の文面ファイル抽出(const QString& リスト名);

// The drawing scale of printing on a paper; false for a paper of none.
bool 印刷縮小率(const QString& 紙名, double& s);

// A picture name that may be used under ZUG: no path separator, no "..".
bool 画像名可(const QString& 名);

struct 描画 {
  bool 印刷 = true;  // the printer: the range test applies
  double 縮小率 = 1;
  // Told the text of an item that does not fit (printing only).
  std::function<void(const QString&)> 範囲外;
};

// One addressee's page: pictures, greetings, common lines, individual lines
// with their set lines, in that order. Not ended here.
void 文面の一名分印字(printing::キャンバス& c, const QString& リスト名, const QString& 文面名, const QString& ID2,
                  const 描画& d);

// The run on the printer: the letter of 現在頁 (1-based), or with 全部
// every letter from it on, each a print document of its own; the paper is
// set before every page (a portrait postcard 240 twips taller) and A4 after
// the run. Gives the pages printed.
int 文面の連続印刷(printing::キャンバス& c, const std::vector<印刷対象者>& 対象, int32_t 現在頁, bool 全部,
               const QString& リスト名, const QString& 文面名, const QString& 紙名,
               const std::function<void(int)>& 残り = {});

}  // namespace dm_letter
