#include "shell/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "maintenance/data_folder_change.h"
#include "maintenance/media_check.h"
#include "platform/dialogs.h"
#include "platform/file_copy.h"
#include "platform/text.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/program_end.h"
#include "platform/records.h"
#include "platform/file_read.h"
#include "shell/startup.h"
#include "shell/workstation.h"

using namespace msgbox;

namespace {

// A folder chosen to replace a damaged record, held to what the data-folder
// change screen accepts of a typed folder.
bool 選び直し可(const QString& path) {
  return path.startsWith('/') && path.size() <= folder_change::最大文字数 &&
         cp932::復号(cp932::符号化(path)) == path;
}

// The folder chosen is kept for the next start; a file that could not be
// read is not written either, and the choice holds for this run alone.
void 選んだ領域を記録(const QString& 既定パス, const QString& 領域, bool 書ける) {
  if (書ける) path_name::書込み(既定パス, 領域);
}

// Path_NAME.dat holds no folder, or cannot be read (見出し says which and
// why): the user chooses one, or the default. What the file held is never
// used, so nothing is made from it.
QString 設定ファイル破損時の選択(const QString& 既定パス, const QString& 見出し, const QString& 詳細, bool 書ける) {
  const QString 既定 = paths::既定データ領域();
  for (;;) {
    const QString text = 見出し +
                         "\r\r\r"
                         "データ領域を 選び直す時は　はいをクリックして下さい\r\r"
                         "既定の データ領域 " + 既定 + " を使う時は　いいえをクリックして下さい\r\r\r"
                         "Sorvaneを このまま終了する場合は キャンセルをクリックして下さい";
    const int answer = MsgBox(text, vbYesNoCancel + vbCritical, {}, 詳細);
    if (answer == vbNo) {
      選んだ領域を記録(既定パス, 既定, 書ける);
      return 既定;
    }
    if (answer != vbYes) {
      MsgBox("Sorvaneを終了します", vbOKOnly);
      program_end::endProgram();
    }
    const std::optional<QString> chosen = dialogs::フォルダ選択(QStringLiteral("データ領域の選択"), 既定);
    if (!chosen) continue;
    const QString path = paths::末尾区切り付き(QDir::fromNativeSeparators(*chosen));
    if (!選び直し可(path)) {
      MsgBox(QStringLiteral("パス名が間違っています。"), vbOKOnly + vbExclamation);
      continue;
    }
    選んだ領域を記録(既定パス, path, 書ける);
    return path;
  }
}

}  // namespace

QString FUNデータ領域取得(const QString& 既定パス) {
  bool 壊れ = false;
  QString path;
  try {
    path = path_name::読込み(既定パス, &壊れ);
  } catch (const records::FileError&) {
    // another user's file, a folder or a FIFO in its place
    const 起動時障害文面 文 = 起動時障害文(std::current_exception());
    path = 設定ファイル破損時の選択(既定パス, 文.本文, 文.詳細, false);
  }
  if (壊れ)
    path = 設定ファイル破損時の選択(既定パス, "データ領域の設定ファイルが 壊れています\r\r" + path_name::ファイル名(既定パス),
                                   {}, true);
  if (path.trimmed().isEmpty()) path = paths::既定データ領域();
  while (funメディアの有無点検(path) == 1) {
    const QString text = "データ領域 " + path + " が 見つかりません\r\r\r" + path.left(1) +
                         "ドライブに データ領域メディアをセットして下さい\r\r"
                         "セットしたなら　はいをクリックして下さい\r\r\r"
                         "やむをえず Ｃドライブにデータ領域を作る時は　いいえをクリックして下さい\r\r"
                         "とりあえず 購入時の状態に戻ります。\r\r\r"
                         "Sorvaneを このまま終了する場合は キャンセルをクリックして下さい\r\r";
    const int answer = MsgBox(text, vbYesNoCancel + vbCritical);
    if (answer == vbYes) continue;
    if (answer == vbNo) {
      path = paths::既定データ領域();
      path_name::書込み(既定パス, path);
      return path;
    }
    MsgBox("Sorvaneを終了します", vbOKOnly);
    program_end::endProgram();
  }
  return path;
}

namespace {

// Window pictures of the program that are no goods pictures.
const QStringList 画面用画像 = {"Sorvane.BMP", "CD.wmf", "DVD.wmf", "TV1.wmf", "Zipドライブ.wmf",
                                "コンピューター本体.WMF", "ハードディスク.wmf", "ﾌﾛｯﾋﾟｰディスク.wmf",
                                "請求書用.wmf"};

}  // namespace

bool 立上用データ導入() {
  const QString program = paths::プログラムフォルダ();
  const QString data = paths::末尾区切り付き(データ領域パス);
  フォルダー属性解除(program);
  フォルダー属性解除(data);
  QDir().mkpath(data + "ZUG");

  const QString starter = program + 帳簿ファイル名;
  const QString target = data + 帳簿ファイル名;
  // a FIFO or a folder there is said by the start's guard, never copied
  if (!file_read::通常ファイル点検(starter)) {
    MsgBox("立上用(デモ用)データーは有りません\r\r終了します", vbOKOnly + vbCritical);
    program_end::endProgram();
  }
  bool copied = false;
  if (!QFile::exists(target)) {
    // The copy appears under its name only when complete.
    const QString part = target + ".part";
    QFile::remove(part);
    if (!QFile::copy(starter, part)) return false;
    // the copy keeps the starter's mode: the shop's book is as open as its umask lets
    file_copy::umaskに従う(part);
    if (!QFile::rename(part, target)) {
      QFile::remove(part);
      return false;
    }
    copied = true;
  }

  QDir programDir(program);
  const QFileInfoList pictures =
      programDir.entryInfoList({"*.wmf", "*.jpg", "*.bmp"}, QDir::Files);  // filters ignore case: ".WMF" too
  for (const QFileInfo& fi : pictures)
    if (QFile::copy(fi.absoluteFilePath(), data + "ZUG/" + fi.fileName())) file_copy::umaskに従う(data + "ZUG/" + fi.fileName());
  QDir zug(data + "ZUG");
  for (const QString& name : zug.entryList(QDir::Files))
    for (const QString& own : 画面用画像)
      if (name.compare(own, Qt::CaseInsensitive) == 0) zug.remove(name);

  フォルダー属性解除(program);
  フォルダー属性解除(data);
  // A fresh book in a fresh folder starts without a start-up password.
  if (copied) パスワード書き込み(QString(), 10);
  return copied;
}
