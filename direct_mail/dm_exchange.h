#pragma once
// Carrying direct-mail layouts between installations through the exchange
// file 文面用データ.mdb and the picture folder ZUG beside it. The exchange
// file is outside input: it is read through its own connection with every
// value bound, and a picture name it holds never leaves its ZUG folder.
// Each copy is one transaction on its target; picture files are copied
// first under their final names and removed again when the copy fails.
#include <QString>
#include <QStringList>
#include <QVector>
#include <stdexcept>

namespace dm_exchange {

inline const QString 交換ファイル名 = QStringLiteral("文面用データ.mdb");

// A refusal or failure the screens show as it stands.
struct 交換エラー : std::runtime_error {
  QString 内容;
  explicit 交換エラー(const QString& s) : std::runtime_error(s.toStdString()), 内容(s) {}
};

// One row of a layout list, as the grids show it.
struct 一覧行 {
  QString F_NAME, 区分TBL, 用紙向き, 用紙サイズ, 登録日時;  // 登録日時 "yyyy mm dd hh:mm"
};
// The book's layouts, newest first; a blank paper size is "A4".
QVector<一覧行> 帳簿一覧();
// The layouts of an exchange file, newest first (no paper size there).
QVector<一覧行> 交換一覧(const QString& フォルダ);

// Folder paths end in "/" here.
QString 末尾付き(const QString& フォルダ);
bool 交換ファイル有無(const QString& フォルダ);

// The clash rule: the first "." becomes "A." until the folder has no file
// of that name, at most eleven times. Empty when no free name is left or the
// name has no ".". 使用中 counts as taken too.
QString FUNファイル名の変更(const QString& 名, const QString& フォルダ, const QStringList& 使用中 = {});
// A bare file name: not empty, no separator, no "..", no root or drive.
bool 画像名妥当(const QString& 名);

// Export. A new file gets its five tables and ZUG; an older file loses
// 区分TBL from its block tables. Both before any question is asked.
void 交換ファイル準備(const QString& フォルダ);
// Whether the exchange file holds a layout of that name.
bool FUN同名のファイル有無点検(const QString& フォルダ, const QString& 文面名);
// Copies the book's layout into the exchange file; 上書き replaces the
// layout of that name there. All or nothing.
void 持出し(const QString& 文面名, const QString& フォルダ, bool 上書き);

// Import: whether the exchange file lists any layout at all.
bool 交換ファイル記録有り(const QString& フォルダ);
// Copies the exchange file's layout into the book. All or nothing; the
// pictures never replace a file of the data folder's ZUG.
void 取込み(const QString& 文面名, const QString& フォルダ);

}  // namespace dm_exchange
