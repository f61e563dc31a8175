#pragma once
// The printed general ledger: one account, or every account that has
// something to show in the range, in text columns of the printer's font,
// 60 lines a page, every page a print document of its own, page numbers
// running on across accounts.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace printing {
class キャンバス;
}

namespace general_ledger {

inline const QString 元帳区切り線 = QString(91, u'-');

class 元帳印刷 {
 public:
  explicit 元帳印刷(printing::キャンバス& 先) : p_(先) {}
  // Prints one account from a new page; 頁 counts the pages of the run.
  void 科目元帳印刷(const QString& 科目ID, const QString& 開始年月, const QString& 終了年月, int16_t& 頁);

 private:
  void ヘッター(const QString& 科目ID, int 種別, int16_t& 行数, const QString& 開始年月, const QString& 終了年月,
              double& 残高, double& 借方累計, double& 貸方累計, int16_t& 頁);
  void フッター(double 残高, double 借方累計, double 貸方累計);
  void ホーム();
  void 金額(int 列, double 値);
  printing::キャンバス& p_;
  int 正常側_ = 1;
};

// Printing every account: from the first account on, each found by
// 記帳科目探索 and printed. 探索後 runs when an account is found (the window
// shows it and lets events run), 印刷後 after it is printed; either may set
// 中止 (the window's stop button), which is looked at after each.
struct 全科目印刷経過 {
  std::function<void(const QString& 科目ID)> 探索後;
  std::function<void()> 印刷後;
  bool 中止 = false;
};
void 全科目印刷(printing::キャンバス& 先, const QStringList& 科目コード, const QString& 開始年月,
               const QString& 終了年月, 全科目印刷経過& 経過);

}  // namespace general_ledger
