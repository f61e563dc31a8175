/*
 * Applies letter and postcard paper to a printer, keeping each printer's postcard code as a
 * settings row. 用紙サイズ設定 hands postcards to 葉書用紙設定, which loops: read the stored code, try it, and
 * on 0 or a refusal let 葉書サイズに設定 probe and store a new one. The row is the only link between those
 * steps, so it must exist before the loop starts.
 */
#include "direct_mail/dm_paper.h"

#include <QCoreApplication>
#include <cmath>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"

using printing::キャンバス;

namespace {

// Twips per millimetre: 100 mm gives 5670 and 148 mm gives 8392 (8391.6 rounded up).
constexpr double 一ミリ = 56.7;
constexpr double 葉書幅 = 5670, 葉書高さ = 8392;
const QString 異常通知 = QStringLiteral("プリンター設定に以上有り");

// Bounds are exclusive: an unrounded 99.4 mm width passes, but detection rounds it to 99 first and
// rejects it.
bool 葉書寸法(double W, double H) { return 99 < W && W < 101 && 147 < H && H < 149; }

int 保存値(const キャンバス& p) { return int(sql_functions::Val(FUN設定値読込み(葉書値キー(p)))); }

}  // namespace

QString 葉書値キー(const キャンバス& p) { return "葉書値" + p.DeviceName(); }

bool 葉書値行用意(const キャンバス& p) {
  const QString キー = 葉書値キー(p);
  try {
    if (db::scalar(共通接続, "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = ?", {キー}).toInt() == 0)
      設定値追加(QStringLiteral("83"), キー, QStringLiteral("0"));
    return true;
  } catch (const db::DbError& e) {
    msgbox::MsgBox("プリンター[ " + p.DeviceName() + " ]の 葉書の 用紙を 記録できません\r\r" + e.text(),
                   msgbox::vbOKOnly | msgbox::vbExclamation);
    return false;
  }
}

QString FUN葉書サイズ値検出(キャンバス& p, const std::function<void(int)>& 残り) {
  QString 結果;
  for (int i = 1; i <= 1024; ++i) {
    if (残り) 残り(1024 - i);
    try {
      p.用紙指定(i);
    } catch (const printing::印刷エラー&) {
      continue;
    }
    事象::描画処理();
    // Whole millimetres, a half to the even one.
    const double W = std::nearbyint(p.Width() / 一ミリ), H = std::nearbyint(p.Height() / 一ミリ);
    if (葉書寸法(W, H)) {
      結果 = QString::number(i);
      break;
    }
  }
  if (結果.isEmpty()) 結果 = QStringLiteral("2000");
  事象::描画処理();
  return 結果;
}

void 葉書サイズに設定(キャンバス& p, double v, const std::function<void(int)>& 残り) {
  const int 向き = p.Orientation;
  // Landscape would swap the sides to 148 × 100 and fail the size test.
  p.Orientation = printing::縦向き;
  bool 誤り = false;
  try {
    p.用紙指定(int(std::lround(v)));
  } catch (const printing::印刷エラー&) {
    誤り = true;
  }
  if (!誤り && !葉書寸法(p.Width() / 一ミリ, p.Height() / 一ミリ)) 誤り = true;
  if (誤り) {
    try {
      設定値書込み(葉書値キー(p), FUN葉書サイズ値検出(p, 残り));
    } catch (const std::exception&) {
      // Not stored: the caller counts one more detection.
    }
  }
  p.Orientation = 向き;
}

bool 葉書用紙設定(キャンバス& p, int& 検出数, int 上限, const std::function<void(int)>& 残り) {
  // The printer may have changed since the screen registered its own.
  if (!葉書値行用意(p)) return false;
  for (;;) {
    const int v = 保存値(p);
    // 2000 marks a printer without a fitting code, so the size is given explicitly.
    if (v == 2000) {
      p.用紙指定(printing::用紙ユーザー, 葉書幅, 葉書高さ);
      return true;
    }
    if (v != 0) {
      try {
        p.用紙指定(v);
        return true;
      } catch (const printing::印刷エラー&) {
        // refused: detected again below
      }
    }
    // Counted before detecting: with a limit of 3, three detections run and the fourth need fails.
    if (++検出数 > 上限) {
      msgbox::MsgBox(異常通知, msgbox::vbOKOnly);
      return false;
    }
    葉書サイズに設定(p, v, 残り);
  }
}

bool 用紙サイズ設定(キャンバス& p, const QString& 紙名, const std::function<void(int)>& 残り) {
  const QString t = 紙名.trimmed();
  // A refusal of these fixed sizes is not caught here and reaches the caller.
  if (t == QStringLiteral("B4")) p.用紙指定(printing::用紙B4);
  else if (t == QStringLiteral("A4")) p.用紙指定(printing::用紙A4);
  else if (t == QStringLiteral("A5")) p.用紙指定(printing::用紙A5);
  else if (t == QStringLiteral("B5")) p.用紙指定(printing::用紙B5);
  else if (t == QStringLiteral("葉書")) {
    int n = 0;
    return 葉書用紙設定(p, n, 3, 残り);
  }
  return true;
}
