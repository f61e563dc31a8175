#pragma once
// What the areas below the shell ask of it. The shell fills these in at start
// (画面一覧登録); unset, they do nothing, so an area runs and is tested
// without the shell.
#include <QString>
#include <functional>

namespace shell_hooks {

struct 窓口 {
  // The start-up sequence, "初回" or "再回": reopens the books of the data
  // folder and fixes the working month and date.
  std::function<void(const QString& 呼出し区分)> 起動時処理;
  // The menu while the initial setup runs: false greys it out, true restores it.
  std::function<void(bool 有効)> 初期設定中メニュー;
  // The customer card's delete button follows the daily-entry menu.
  std::function<void(QString& 呼出し区分)> 顧客問合ボタン状態設定;
};

// Installs the hooks; returns the previous ones.
窓口 設定(窓口 新);

void 起動時処理(const QString& 呼出し区分);
void 初期設定中メニュー(bool 有効);
void 顧客問合ボタン状態設定(QString& 呼出し区分);

}  // namespace shell_hooks
