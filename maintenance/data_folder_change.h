#pragma once
// Moving this workstation to another data folder: the checks of the new
// folder, the copy of the data into an empty one, the two program-folder
// records, and the start-up run again on the new folder.
#include <QString>
#include <cstdint>
#include <functional>

namespace folder_change {

inline constexpr int 最大文字数 = 50;              // of the new folder
inline constexpr qint64 必要空き容量 = 5000000;  // bytes free on its storage

// Target states of FUN変更先の状態点検.
inline const QString 設定不可 = QStringLiteral("設定不可");
inline const QString ドライブ容量不足 = QStringLiteral("ドライブ容量不足");
inline const QString 既存データ有り = QStringLiteral("既存データ有り");
inline const QString 既存データ無し = QStringLiteral("既存データ無し");
// The folder could not be made or written; its message is already shown.
inline const QString 作成不可 = QStringLiteral("作成不可");

// The new folder in the text of the path box: everything up to and including
// the first separator that is directly followed by 帳簿ファイル名 (letter case
// ignored); empty when there is none.
QString FUN変更先フォルダー(const QString& 入力);

// What the storage holding a folder is, as the kinds "不明",
// "リムーバブルディスク", "固定ディスク", "リモートディスク", "CD-ROM", "RAMディスク",
// with its free bytes. Only the removable and the fixed disks hold data.
QString FUNドライブのタイプ(const QString& フォルダ, qint64& 空き容量);

// What a test says about the storage of a folder: kind, free bytes and the
// name the messages give it.
struct 装置情報 {
  QString 種類;
  qint64 空き容量 = 0;
  QString 名前;
};
// Tests describe the storage (nullptr: the real one).
void 装置情報設定(std::function<装置情報(const QString& フォルダ)> 判定);

// Proves the folder can be written with the probe file 仮点検.dat, making
// the folder (one level) when it is missing. 0 fine; 1 after a refusal.
int16_t フォルダーの有無点検修正(const QString& フォルダ);

// The target state of a folder for a stand-alone or server workstation; may
// create the folder.
QString FUN変更先の状態点検(const QString& フォルダ);

// The checks of the two roles: 0 the change may go on, 1 after a refusal
// message. 状態 receives the target state.
int16_t FUNサーバーへ変更する前点検(const QString& フォルダ, QString& 状態);
int16_t FUNクライアントへ変更する前点検(const QString& フォルダ);

// 1 when the folder does not exist, else 0.
int16_t FUN_ネットワーク上のフォルダーの有無点検(const QString& フォルダ);
// 0 when the folder holds the picture folder ZUG and the book file, else 1.
int16_t FUN_ネットワーク上の変更先のファイル点検(const QString& フォルダ);
// Server and shared folder of a network folder ("//SV01/share/data/" gives
// "SV01" and "share/data").
void ネットワークパス名からサーバー名フォルダー名抽出(const QString& フォルダ, QString& サーバー名, QString& フォルダー名);

// Copies the data folder 元 into 先: the picture folder ZUG, the files
// directly in it, and the book file through SQLite's backup, which appears
// under its name only when complete. 0 done (共通接続 is closed then); 1 after
// a message, with 共通接続 as it was and no book file in 先.
int16_t データ移設(const QString& 元, const QString& 先);

// Path_NAME.dat of the program folder.
void パス名変更(const QString& フォルダ);
// Record 3 of DBPS.dat: one blank and the workstation's number.
void コンピュータの番号書込み(int16_t 番号);
// That number when the current data folder is a network folder, else 0.
int16_t コンピュータの番号読み込み();

// What each role's option puts on the screen.
struct 選択肢文面 {
  QString 追加フォルダー説明;  // tooltip of the path box
  QString Label2;
  QString Lbl記入例;
  QString Txt追加フォルダー;
  QString Label8;
};
選択肢文面 FUN選択肢文面(bool サーバー側);

struct 完了入力 {
  QString 追加フォルダー;  // the text of the path box
  QString ネットワーク番号;
  bool サーバー側 = true;  // which option is selected
};
struct 完了画面 {
  std::function<void()> 画面閉じる;
  std::function<void(double, const QString&)> 待機中表示;
  std::function<void()> 待機終了;
};
// Checks, asks and carries out the change: writes both records and runs the
// start-up again on the new folder between showing and closing the wait
// window. 0 after the change; 1 after a refusal or No, nothing written.
int16_t 設定完了(const 完了入力& 入力, const 完了画面& 画面);

}  // namespace folder_change
