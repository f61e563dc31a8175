#pragma once
// 仕入帳: one supplier's goods movements over a range of month areas, valued
// at the product master's purchase price, with their breakdown comments,
// month totals and the book total; filled into the screen's line buffer or
// printed. And the purchase totals by supplier of one month area.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace printing {
class キャンバス;
}

struct 仕入帳画面行 {
  QString 年月日欄, 品名欄, 数量欄, 単価欄, 金額欄, 累計欄, 余白欄, 伝票番号欄, 仕訳番号欄, 商品ID欄;
  QString 行種別;  // "商品名", "商品メモ", "線" or blank
};

struct 仕入帳行データ {
  QString 商品ID;
  int 管理 = 0;
  QString 品名;
  double 仕入単価 = 0;
  QString 日付;
  QString 仕訳番号;
  QString 伝票番号;
  QString 処理年月;
  double 数量 = 0;
};

// The book query of a supplier for 開始年月..終了年月 ("yyyymm").
std::vector<仕入帳行データ> 仕入帳行取得(const QString& 仕先ID, const QString& 開始年月, const QString& 終了年月);

struct 内訳コメント {
  QString コメント;
  double 数量 = 0, 税抜価格 = 0, 税込価格 = 0;
};
// The breakdown comments of one goods line; none when |数量| < 0.01.
QList<内訳コメント> 内訳コメント取得(const QString& 仕訳番号, const QString& 商品ID, double 単価, double 数量);

// The two payable balances beside the book: before the list month (先月残額)
// and up to and including it (the result).
double FUN買掛残額(const QString& 仕先ID, const QString& 一覧表処理年月, double& 先月残額);

inline constexpr int 仕入帳行上限 = 65000;
inline constexpr int 仕入帳一時停止行数 = 30000;

struct 仕入帳画面連絡 {
  std::function<void(bool)> 待機表示;  // the wait window for long books
  std::function<void(bool)> 続き表示;  // Com続き表示
  std::function<void()> 表示更新;      // scroll range from 表示行範囲, then 表示
  std::function<void()> 警告音;
};

class 仕入帳画面出力 {
 public:
  仕入帳画面出力();
  std::vector<仕入帳画面行> 行配列;
  std::vector<int16_t> 行地色区分;
  double 表示行範囲 = 0;
  double 月累計額 = 0, 累計総額 = 0;
  int16_t 地色切替 = 0;
  QString 直前仕訳番号, 直前処理年月;
  int 最終行 = 0;
  仕入帳画面連絡 連絡;

  // Clears the buffer, opens the query and fills.
  void 開始(const QString& 仕先ID, const QString& 開始年月, const QString& 終了年月);
  // Fills from the current row (a continuation after a pause).
  void 仕入帳画面ループ();
  void 行配列消去();
  bool 一時停止中() const { return 開いている_; }

 private:
  int 次行();
  void 画面中間(const 仕入帳行データ& r, const QString& 日付, double 金額);
  void 商品内訳コメントの挿入_画面(const 仕入帳行データ& r);
  void 線行();
  std::vector<仕入帳行データ> 行_;
  size_t 位置_ = 0;
  bool 開いている_ = false;
  int 使用行数_ = 0;
};

// Prints one supplier's book on the printer at 11 points (restored after);
// every page a print job of its own.
void 仕入帳印刷(printing::キャンバス& p, const QString& 仕先ID, const QString& 開始年月, const QString& 終了年月,
                const QString& 一覧表処理年月);

// The purchase totals of a month by supplier, in 訪問順.
struct 仕入一覧行 {
  QString コード, 会社名;
  double 在庫管理商品 = 0, 在庫管理外品 = 0, 合計 = 0;
};
QList<仕入一覧行> 仕入一覧取得(const QString& 一覧表処理年月);
// "#,###" right-aligned in 13: blank for 0.
QString 仕入一覧額(double 額);
void 仕入一覧印刷(printing::キャンバス& p, const QString& 一覧表処理年月, const std::function<void()>& 事象処理 = {});
