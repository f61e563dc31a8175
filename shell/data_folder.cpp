#include "shell/data_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "maintenance/media_check.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/program_end.h"
#include "shell/workstation.h"

using namespace msgbox;

QString FUNデータ領域取得(const QString& 既定パス) {
  QString path = path_name::読込み(既定パス);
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
  if (!QFile::exists(starter)) {
    MsgBox("立上用(デモ用)データーは有りません\r\r終了します", vbOKOnly + vbCritical);
    program_end::endProgram();
  }
  bool copied = false;
  if (!QFile::exists(target)) {
    // The copy appears under its name only when complete.
    const QString part = target + ".part";
    QFile::remove(part);
    if (!QFile::copy(starter, part)) return false;
    if (!QFile::rename(part, target)) {
      QFile::remove(part);
      return false;
    }
    copied = true;
  }

  QDir programDir(program);
  const QFileInfoList pictures =
      programDir.entryInfoList({"*.wmf", "*.jpg", "*.bmp"}, QDir::Files);  // filters ignore case: ".WMF" too
  for (const QFileInfo& fi : pictures) QFile::copy(fi.absoluteFilePath(), data + "ZUG/" + fi.fileName());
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
