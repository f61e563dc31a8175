/*
 * Forwards each call to the matching function in one static 窓口, testing it first because calling
 * an empty std::function throws std::bad_function_call. 設定 replaces the whole set, so a hook left
 * empty in the new 窓口 becomes unset instead of keeping its old function.
 */
#include "common/shell_hooks.h"

#include <utility>

namespace shell_hooks {

namespace {
窓口& 現行() {
  static 窓口 w;
  return w;
}
}  // namespace

// Passing the returned set back to 設定 restores the earlier hooks.
窓口 設定(窓口 新) { return std::exchange(現行(), std::move(新)); }

void 起動時処理(const QString& 呼出し区分) {
  if (現行().起動時処理) 現行().起動時処理(呼出し区分);
}

void 初期設定中メニュー(bool 有効) {
  if (現行().初期設定中メニュー) 現行().初期設定中メニュー(有効);
}

void 入力中メニュー(bool 有効) {
  if (現行().入力中メニュー) 現行().入力中メニュー(有効);
}
bool 立上用データ導入() { return 現行().立上用データ導入 && 現行().立上用データ導入(); }

void 顧客問合ボタン状態設定(QString& 呼出し区分) {
  if (現行().顧客問合ボタン状態設定) 現行().顧客問合ボタン状態設定(呼出し区分);
}

void 仕入先問合ボタン状態設定(QString& 呼出し区分) {
  if (現行().仕入先問合ボタン状態設定) 現行().仕入先問合ボタン状態設定(呼出し区分);
}

void 予定表編集() {
  if (現行().予定表編集) 現行().予定表編集();
}

void 復元後画面() {
  if (現行().復元後画面) 現行().復元後画面();
}

void 売上処理開始() {
  if (現行().売上処理開始) 現行().売上処理開始();
}

void 売掛入金処理開始() {
  if (現行().売掛入金処理開始) 現行().売掛入金処理開始();
}

void 売掛振替処理開始() {
  if (現行().売掛振替処理開始) 現行().売掛振替処理開始();
}

QString FUN保存先フォルダー選択() {
  // To the caller, an unset hook looks the same as a cancelled choice.
  return 現行().保存先フォルダー選択 ? 現行().保存先フォルダー選択() : QStringLiteral("キャンセル");
}

bool EXCEL_在庫商品_書込み(FlexGrid* 表, QProgressBar* 進捗, const QString& フォルダー) {
  return 現行().在庫商品書込み && 現行().在庫商品書込み(表, 進捗, フォルダー);
}

bool EXCEL_グリッド_書込み(FlexGrid* 表, QProgressBar* 進捗, const QString& フォルダー, const QString& ファイル名) {
  return 現行().グリッド書込み && 現行().グリッド書込み(表, 進捗, フォルダー, ファイル名);
}

}  // namespace shell_hooks
