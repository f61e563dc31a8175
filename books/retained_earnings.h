#pragma once
// The yearly transfer of the profit from 当期利益 to 先期繰越金: one journal
// per closed fiscal year, standing in the month after the year's closing
// month area. Every call that touches a closed year rewrites its transfer
// and that of every later closed year, in order, in one transaction.
#include <QString>
#include <functional>
#include <memory>

// "必要" once the year of the month has its closing month area and that
// area is not the newest; "不要" otherwise (also for a month without area).
QString FUN繰越利益処理の必要性有無(const QString& 処理年月);
// The number of the transfer journal standing in 処理年月, or a new one.
QString FUN仕訳番号_確認又は取得(const QString& 処理年月);
// Rewrites the transfer of the year that ends with the closing month area
// 決算月度, under its old number.
void 各年度の当期利益を振替る処理(const QString& 決算月度);

// The shown window of the transfer ("表示"): its progress bar.
class 繰越利益処理表示 {
 public:
  virtual ~繰越利益処理表示() = default;
  virtual void 最大値設定(int 最大値) = 0;
  virtual void 進捗設定(int 値) = 0;
};
// Makes the window; the screens set it at start. Unset, "表示" works unseen.
extern std::function<std::unique_ptr<繰越利益処理表示>()> 繰越利益処理表示作成;

// Rewrites the transfers of the closed year holding the earlier of the two
// months (処理年月2 may be blank) and of every later closed year. 表示 =
// "表示" shows the window.
void 繰越利益へ振替処理(const QString& 処理年月, const QString& 処理年月2, const QString& 表示);
// The transfers as a step after another save's commit, in the user's words.
inline const QString 振替手順 = QStringLiteral("先期繰越金への 振替処理");
