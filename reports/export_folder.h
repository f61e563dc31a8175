#pragma once
// The rules of the export-folder choice that need no window: the machine's
// volumes as the chooser's drive list, which of them may receive exports,
// and the checks of the done button.
#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace export_folder {

// The most characters a chosen folder may hold, its final "/" included.
inline constexpr int パス上限 = 50;

// One mounted volume: its root ("/", "/media/usb/") is its "drive".
struct ボリューム {
  QString ルート;  // ends with "/"
  QByteArray 種類名;  // the file system's type, as the system names it
  bool 準備済み = true;  // false: a medium is missing or the volume cannot be read
};

// Drive types as the drive list reports them.
enum : int { 不明 = 0, 取外し可 = 1, 固定 = 2, ネットワーク = 3, CD_ROM = 4, RAMディスク = 5 };

int ドライブ種類(const ボリューム& v);
// 1 when a drive of that type may not receive exports, else 0.
int 種類点検(int 種類);

// The mounted volumes, roots first by length (the system's, or the tests').
QList<ボリューム> ボリューム一覧();
void ボリューム一覧設定(std::function<QList<ボリューム>()> f);  // nullptr: the system's

// The volume that holds a path (the one with the longest matching root);
// a volume without root when none does.
ボリューム 所属ボリューム(const QString& パス);
bool ボリュームルート(const QString& パス);  // the path is a volume's root

// The index in n of the first character a new folder's name may not hold,
// or -1 when all may stand.
int 不適格文字位置(const QString& n);

// What the done button makes of the chosen folder p and the new name n.
struct 完了判定 {
  enum 種類 { 確定, ドライブ未指定, 不適格文字, 長すぎ, ドライブのみ } 種類 = 確定;
  QString パス;   // 確定: the folder, ending with "/"
  int 位置 = -1;  // 不適格文字: the refused character's index in n
};
完了判定 完了点検(const QString& 選択, const QString& 新フォルダー);

// The messages of the chooser.
QString ドライブ不可文(const QString& ドライブ);
inline const QString 媒体なし = QStringLiteral("ディスクがセットされてません セットして下さい");
inline const QString パス長すぎ = QStringLiteral("パス名が長すぎます");
inline const QString ドライブ必須 = QStringLiteral("ドライブは必ず指定して下さい");
inline const QString 不適格文字文 = QStringLiteral("追加作成するフォルダー名に 不適格文字が含まれています");
inline const QString ドライブのみ文 = QStringLiteral("ドライブ名　以外に\rフォルダー名も 指定 又は 設定して下さい");
inline const QString エラー発生 = QStringLiteral("エラー発生");
inline const QString キャンセル = QStringLiteral("キャンセル");

// After the choice: creates the chosen folder (one level) when it is missing.
// False when it cannot be made.
bool フォルダー作成(const QString& パス);

}  // namespace export_folder
