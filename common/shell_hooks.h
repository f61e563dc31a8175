#pragma once
// What the areas below the shell ask of it. The shell fills these in at start
// (画面一覧登録); unset, they do nothing, so an area runs and is tested
// without the shell.
#include <QString>
#include <functional>

class FlexGrid;
class QProgressBar;

namespace shell_hooks {

struct 窓口 {
  // The start-up sequence, "初回" or "再回": reopens the books of the data
  // folder and fixes the working month and date.
  std::function<void(const QString& 呼出し区分)> 起動時処理;
  // Copies the starter book file and pictures of the program folder into
  // データ領域パス; true when the book file was copied.
  std::function<bool()> 立上用データ導入;
  // The menu while the initial setup runs: false greys it out, true restores it.
  std::function<void(bool 有効)> 初期設定中メニュー;
  // The menu while an entry screen is open: false greys out what must not
  // run during an entry, true restores it.
  std::function<void(bool 有効)> 入力中メニュー;
  // The customer card's delete button follows the daily-entry menu.
  std::function<void(QString& 呼出し区分)> 顧客問合ボタン状態設定;
  // So does the supplier card's.
  std::function<void(QString& 呼出し区分)> 仕入先問合ボタン状態設定;
  // Workbook export (reports): the export-folder choice and the writers of a
  // screen's list grid, with the screen's progress bar. A writer shows its own
  // end or failure message and returns whether it wrote the workbook.
  std::function<QString()> 保存先フォルダー選択;
  std::function<bool(FlexGrid* 表, QProgressBar* 進捗, const QString& フォルダー)> 在庫商品書込み;
  std::function<bool(FlexGrid* 表, QProgressBar* 進捗, const QString& フォルダー, const QString& ファイル名)>
      グリッド書込み;
  // The menu's starts of a sale, a receivable receipt and a transfer to
  // receivables: the busy check, the process kind, the entry screen opened
  // for a new entry.
  std::function<void()> 売上処理開始;
  std::function<void()> 売掛入金処理開始;
  std::function<void()> 売掛振替処理開始;
  // The schedule calendar, as the menu item opens it (the reminder's button).
  std::function<void()> 予定表編集;
  // After a restore: every window but the main window closed, the menu
  // screen shown.
  std::function<void()> 復元後画面;
};

// Installs the hooks; returns the previous ones.
窓口 設定(窓口 新);

void 起動時処理(const QString& 呼出し区分);
void 初期設定中メニュー(bool 有効);
void 入力中メニュー(bool 有効);
bool 立上用データ導入();  // false when unset
void 顧客問合ボタン状態設定(QString& 呼出し区分);
void 仕入先問合ボタン状態設定(QString& 呼出し区分);
void 売上処理開始();
void 売掛入金処理開始();
void 売掛振替処理開始();
void 予定表編集();
void 復元後画面();

// The export folder's path ending with "/", or "キャンセル" (also when unset).
QString FUN保存先フォルダー選択();
bool EXCEL_在庫商品_書込み(FlexGrid* 表, QProgressBar* 進捗, const QString& フォルダー);
bool EXCEL_グリッド_書込み(FlexGrid* 表, QProgressBar* 進捗, const QString& フォルダー, const QString& ファイル名);

}  // namespace shell_hooks
