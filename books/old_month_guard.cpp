/*
 * Judges whether an entry screen may save or delete in a month and words the answer. 変更可否判定 gives
 * the refusals, the other two judgements give warnings, and an empty 月度監視判定 means the case passes.
 * Distance is measured from the newest month and fiscal years are compared with that month's year,
 * so the same journal can pass now and bring a warning once newer months are added. Nothing here
 * writes to the books.
 */
#include "books/old_month_guard.h"

#include "books/month_area_add.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "platform/db.h"

namespace {

using 種類 = 月度監視判定::種類;

// Calendar months from the month to the program-wide newest month.
int 最新までの月数(const QString& 処理年月) {
  // Counts months across years: with 202405 newest, 202403 gives 24293 - 24291 = 2, which 遠い
  // already takes as far, while 202404 gives 1 and is near.
  auto 通算 = [](const QString& m) { return m.left(4).toInt() * 12 + m.right(2).toInt(); };
  return 通算(最新処理年月確認()) - 通算(処理年月);
}
bool 遠い(const QString& 処理年月) { return 最新までの月数(処理年月) >= 2; }

月度監視判定 警告(const QString& 見出し, std::array<QString, 4> 行) { return {種類::警告, 見出し, std::move(行)}; }

const QString 連動 = QStringLiteral("総ての月度の 決算書の数値が 連動して 変わります。");
const QString 前期変更 = QStringLiteral("前期の 決算年度のデータを 変更しようとしています。");
const QString 二月前変更 = QStringLiteral("２ヶ月以上前の 月度の データを 変更しようとしています。");

}  // namespace

QString 監視月表示(const QString& 処理年月) {
  QString エラー;
  return FUN日付変換(処理年月.left(4) + "/" + 処理年月.right(2) + "/01", QStringLiteral("gee年 mm月度"), エラー);
}

月度監視判定 変更可否判定(const QString& 処理年月, int32_t 編集可能月数, const QString& 仕訳番号, const QString& 目的) {
  const QString& M = 処理年月;
  月度監視判定 r;
  r.見出し = 目的 == QStringLiteral("保存") ? QStringLiteral("データの 保存は できません。")
                                             : QStringLiteral("データの 削除は できません。");
  // Refusal is preset, and the tests below just fill the lines and return r; a case that passes
  // them all gets a fresh 通過 value instead.
  r.結果 = 種類::拒否;
  if (M == FUN最初処理年月()) {
    r.行[0] = 監視月表示(M) + QStringLiteral(" の 月度は 指定できません");
    return r;
  }
  if (目的 == QStringLiteral("保存")) {
    const QString Q = FUN前月(M);
    if (fun今月分仕訳数(Q) == 0) {
      r.行[0] = 監視月表示(M) + QStringLiteral("の 月度に データ入力する事は出来ません。");
      r.行[1] = 監視月表示(Q) + QStringLiteral("の データが まだ 未入力です。");
      return r;
    }
  }
  const QString K = QString::number(編集可能月数);
  // A correction needs the journal's own month within reach too, so an old journal cannot be moved
  // out into an editable month.
  if (!仕訳番号.trimmed().isEmpty()) {
    const QString S = FUN仕訳処理年月(仕訳番号);
    // The limit itself is refused: with 編集可能月数 3, a count of 3 is refused and 2 goes on.
    if (FUN最新月からの月数(S) >= 編集可能月数) {
      r.行[0] = QStringLiteral("[ ") + 監視月表示(S) + QStringLiteral(" ] の 月度の　データは");
      r.行[1] = QStringLiteral("修正、削除は 出来ません。");
      r.行[2] = K + QStringLiteral("ヶ月以上 さかのぼった月度のデータは 変更は出来ません。");
      return r;
    }
  }
  if (FUN最新月からの月数(M) >= 編集可能月数) {
    r.行[0] = QStringLiteral("[ ") + 監視月表示(M) + QStringLiteral(" ] の 月度では 登録や 修正、削除は 出来ません。");
    r.行[1] = K + QStringLiteral("ヶ月以上 さかのぼった月度へ データ登録は出来ません。");
    return r;
  }
  return {};
}

月度監視判定 以前の月度変更判定(const QString& 処理年月, const QString& 仕訳番号) {
  const QString& N = 処理年月;
  const QString L = 最新処理年月確認();
  const QString DL = 監視月表示(L);
  const QString L年度 = FUN処理年度(L);
  // A new slip has no month of its own, so just the target month counts.
  if (仕訳番号.trimmed().isEmpty()) {
    if (!遠い(N)) return {};
    if (FUN処理年度(N) != L年度)
      return 警告(QStringLiteral("前期の 決算年度へデータを 登録しようとしています。"),
                  {監視月表示(N) + QStringLiteral("の データを 登録すると"),
                   QStringLiteral("前年度の 決算内容が 変わってしまいます。"),
                   QStringLiteral("また ") + QStringLiteral("データ変更した月度 から ") + DL + QStringLiteral(" まで"), 連動});
    return 警告(QStringLiteral("２ヶ月以上前の 月度へ データを 登録しようとしています。"),
                {監視月表示(N) + QStringLiteral("の データとして 登録されます。")});
  }
  const QString S = FUN仕訳処理年月(仕訳番号);
  const QString DS = 監視月表示(S), DN = 監視月表示(N);
  // True when the month left or the month entered lies outside the newest month's fiscal year,
  // since a move changes both.
  const bool 前期 = FUN処理年度(N) != L年度 || FUN処理年度(S) != L年度;
  const QString 変更範囲 = QStringLiteral("データ変更した月度 から ") + DL + QStringLiteral(" まで");
  if (遠い(S)) {
    if (前期 && S != N)
      return 警告(前期変更, {DS + QStringLiteral("の データを"), DN + QStringLiteral("の データに 変更します。"), 変更範囲, 連動});
    if (前期)
      return 警告(前期変更, {DS + QStringLiteral("の データを 変更すると"),
                             QStringLiteral("前年度の 決算内容が 変わってしまいます。"), 変更範囲, 連動});
    if (S != N) return 警告(二月前変更, {DS + QStringLiteral("の データを"), DN + QStringLiteral("の データに 変更します。")});
    return 警告(二月前変更, {DN + QStringLiteral("の データを 変更します。")});
  }
  // A move that touches a closed year changes its carried-forward profit,
  // however near the months lie.
  if (前期 && S != N)
    return 警告(前期変更, {DS + QStringLiteral("の データを"), DN + QStringLiteral("の データに 変更します。"),
                           QStringLiteral("データ変更した月度  から ") + DL + QStringLiteral(" まで"), 連動});
  // S is near here and a move touching another fiscal year has returned, so this is a move back
  // within the newest year, such as 202405 to 202402 in a year that holds both.
  if (遠い(N)) return 警告(二月前変更, {DS + QStringLiteral("の データを"), DN + QStringLiteral("の データに 変更します。")});
  if (S != N)
    return 警告(QStringLiteral("データの 月度移動が 行なわれます。"),
                {DS + QStringLiteral("の データを"), DN + QStringLiteral("の データに 変更します。")});
  return {};
}

月度監視判定 以前の月度削除判定(const QString& 仕訳番号) {
  const QString S = FUN仕訳処理年月(仕訳番号);
  const QString L = 最新処理年月確認();
  // Distance comes first, so a near month brings no warning even when it belongs to the earlier
  // fiscal year.
  if (!遠い(S)) return {};
  const QString DS = 監視月表示(S);
  if (FUN年度開始年月(S) != FUN年度開始年月(L))
    return 警告(QStringLiteral("前期の 決算年度のデータを 削除しようとしています。"),
                {DS + QStringLiteral("の データを 削除すると"), QStringLiteral("前年度の 決算内容が 変わってしまいます。"),
                 QStringLiteral("データ削除した月度 から ") + 監視月表示(L) + QStringLiteral(" まで"), 連動});
  return 警告(QStringLiteral("２ヶ月以上前の 月度の データを 削除しようとしています。"),
              {DS + QStringLiteral("の データを 削除します。")});
}
