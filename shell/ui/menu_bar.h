#pragma once
// The main window's menu bar: every function of the program is reached from
// it, and the menu screen runs the same item actions. Also the menu states
// that keep one entry running at a time.
#include <QString>
#include <cstdint>

class MainWindow;
class QWidget;

namespace menu_bar {
// Builds the eight menus on the main window (once, from its constructor).
void 作成(MainWindow* w);
// Runs an item's action by its control name (what the menu screen's
// buttons and the _Click operations do); false for an unknown name.
bool 実行(const QString& 項目名);
}  // namespace menu_bar

// Entry starters other screens run.
void 仕入処理開始();
void 売上処理開始();
void 売掛入金処理開始();
void 売掛振替処理開始();
void 買掛支払処理開始();
void 買掛振替処理開始();
void 販売主力商品設定表示();
void 予定表編集表示();
// A fresh start after a restore: the other windows closed, the menu screen up.
void 復元後画面表示();

// Menu states.
void 初期設定中メニュー無効();
void 初期設定中メニュー有効();
void 入力中メニュー無効();
void 入力中メニュー有効();
void 補助処理ボタン状態設定();
void クライアント用メニュー無効();
void 顧客問合ボタン状態設定(QString& 呼出し区分);
void 仕入先問合ボタン状態設定(QString& 呼出し区分);
// 0: nothing runs; 1: an entry (or the initial setup) runs, it was brought
// forward and the user told.
int16_t FUN処理実行中点検(QString& 処理名);
bool FUN入力画面有無();
bool FUNフォーム表示中(QString& フォーム名);

// The loaded screen with that window name, if any.
QWidget* 読込み済み画面(const QString& 名前);
