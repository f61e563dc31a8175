#pragma once
// Backups of the data folder: the remembered destinations in the program
// folder, the checks of a destination, and the copy itself. A destination is
// the full path of the book file's copy: a folder, "/" and 帳簿ファイル名.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace backup {

// Saves the main window's placement (its FORM状態保存); the main window sets
// it. The exit road calls it just before the program ends.
extern std::function<void()> 主画面位置保存;

// ---- Remembered destinations ----------------------------------------------

// backup_Path_3.dat: records 1..10 of 100 bytes, one CP932 path padded with
// blanks each. backup_既定値.dat: one CP932 line with the default.
inline constexpr int 記録長 = 100;
inline constexpr int 記録数 = 10;
QString 一覧ファイルパス();
QString 既定値ファイルパス();

// Used when nothing is registered: ~/BACKUP_DB_DATA/ + 帳簿ファイル名.
QString 組込み既定バックアップ先();

// The values of records 1..10, the empty text for an empty record (blank, or
// never written). Creates the file empty when it is missing.
QStringList 登録先一覧();
// Writes record n (1..10); the empty text blanks it.
void 登録先書込み(int n, const QString& パス);

// "有り" when a record holds the path (trimmed, letter case ignored), else "無し".
QString FUN既存バックアップ先パスの有無確認(const QString& パス);
// Registers the path in the first empty record unless a record holds it
// exactly; with the kind "既定値" it becomes the default as well. Ten records
// in use: refused with a message, nothing written.
void バックアップ先の保存(const QString& パス, const QString& 種類);
// The default destination; a missing or unreadable file is rebuilt from the
// first registered destination.
QString FUN既定値読込み();
void 既定値書込み(const QString& パス);

// What the destination box lists and shows; registers the built-in default
// when nothing is registered.
struct 一覧表示 {
  QStringList 項目;
  QString 表示;
};
一覧表示 バックアップ先リスト作成();

// Deletes the destination shown in the box after its question; moves the
// default when it was the deleted one. False when refused or declined.
bool バックアップ先削除(const QString& 表示文);

// 0 when the path names the book file in an absolute or network folder, 1
// after a refusal message. 種類 "バックアップ" or "復元" picks the wording.
int16_t FUNバックアップ先ファイル名の誤りの点検(const QString& パス, const QString& 種類);
// The folder part up to and including the separator before 帳簿ファイル名
// (letter case ignored); empty when the name is not in the path.
QString FUNディレクトリー取得(const QString& パス);
// The picture of the destination's kind of storage, or empty.
QString Funドライブイメージ(const QString& パス);

// ---- Checks before a backup -------------------------------------------------

// Medium, write probe and read-only book check of a folder; 1 after a
// refusal message. The write and read-only checks run in backup mode only.
int16_t funディスケットの有無or書込み点検(const QString& フォルダ, bool バックアップモード);
// Proves the folder can be written, making it (one level) when missing. A
// disk that takes no Japanese file name (the book's own) is refused with a
// message: 1; otherwise 0. An unexpected failure ends the program after its
// message.
int16_t フォルダーの有無点検修正(const QString& フォルダ);
// 1 after a refusal when the folder's storage lacks room for a full copy of
// the data folder.
int16_t Funドライブサイズ点検(const QString& フォルダ);
// 0 when the folder holds the book file, 1 when not (or it does not exist).
int16_t funデーターの有無点検(const QString& フォルダ);
// The file's time of last change, or "エラー" when it cannot be found.
QString FUN最終更新日時調べ(const QString& ファイル);
// Every check and question before a backup to the destination: 0 go on, 1 not.
int16_t バックアップ先の点検(const QString& 先);

// ---- The backup run ---------------------------------------------------------

// Copies the data folder's files (the book file through SQLite's backup and
// checked) and its picture folder ZUG into the destination's folder. The new
// copy is made beside the old one and replaces it only when complete, so a
// failure leaves the previous backup as it was. 0 after "バックアップ 完了です";
// 1 after a failure message. 終了時 runs once the copy has ended, before
// either message (the screen takes its busy state down there).
int16_t バックアップ実行(const QString& 先, const std::function<void()>& 終了時 = {});

// Called at named points of the run ("帳簿複写後", "置換え後"), for tests
// that take the destination away there.
extern std::function<void(const QString& 段階)> 実行障害点;

// The destination the last completed backup went to (the program folder's
// backup_前回先.dat), empty when none is known: a restore starts from it.
QString 前回バックアップ先();

// Name of the folder inside the destination that holds a copy being made.
inline constexpr const char* 作業フォルダ名 = ".trelmont-backup-work";

}  // namespace backup
