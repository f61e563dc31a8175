#include "settings/reset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/shell_hooks.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/paths.h"

using namespace msgbox;

namespace {

const QString CR2 = QStringLiteral("\r\r");

// A folder no reset may empty: the root and the home folder.
bool 守る場所(const QString& フォルダー) {
  const QString c = QFileInfo(フォルダー).canonicalFilePath();
  return c.isEmpty() || QDir(c).isRoot() || c == QFileInfo(QDir::homePath()).canonicalFilePath();
}

void 削除(const QString& path, QStringList& 失敗) {
  if (QFileInfo::exists(path) && !QFile::remove(path)) 失敗 << path;
}

}  // namespace

QStringList 購入時削除対象() {
  QStringList names;
  for (const QString& f : {帳簿ファイル名, QStringLiteral("文面用データ.mdb"), QStringLiteral("簡単仕訳用データ.mdb")})
    names << f << f + "-journal" << f + ".part";
  return names;
}

bool 購入時の状態に戻す() {
  if (MsgBox("Sorvaneを購入した時の状態に戻します" + CR2 + "現在のデータは　全て消去されます" + CR2 + "よろしいですか ?",
             vbYesNo + vbInformation + vbDefaultButton2) != vbYes)
    return false;
  if (MsgBox("現在のデータは　全て消去されます" + CR2 + "本当によろしいですか ?", vbYesNo + vbExclamation + vbDefaultButton2) !=
      vbYes)
    return false;

  const QString program = paths::プログラムフォルダ();
  const QString starter = program + 帳簿ファイル名;
  if (!QFileInfo(starter).isFile()) {
    MsgBox("立上用データー [ " + starter + " ] が 有りません" + CR2 + "購入時の状態に 戻す事は 出来ません", vbCritical);
    return false;
  }
  // A folder on another computer is left alone: the workstation goes back
  // to the local default folder.
  const bool network = paths::ネットワーク領域(データ領域パス);
  QString data = network ? paths::既定データ領域() : paths::末尾区切り付き(データ領域パス);
  const bool 帳簿有り = QFileInfo(data + 帳簿ファイル名).isFile();
  if (!network && !帳簿有り) {
    MsgBox("データ領域 [ " + data + " ] に 帳簿ファイル " + 帳簿ファイル名 + " が 有りません" + CR2 +
               "購入時の状態に 戻す事は 出来ません",
           vbCritical);
    return false;
  }
  if (帳簿有り && 守る場所(data)) {
    MsgBox("データ領域 [ " + data + " ] は 消去出来ない場所です" + CR2 + "購入時の状態に 戻す事は 出来ません", vbCritical);
    return false;
  }

  共通接続.close();
  if (network) {
    データ領域パス = data;
    QFile::remove(program + "Path_NAME.dat");
  }
  QStringList 失敗;
  if (帳簿有り) {
    for (const QString& f : 購入時削除対象()) 削除(data + f, 失敗);
    QDir zug(data + "ZUG");
    if (zug.exists()) {
      for (const QString& f : zug.entryList(QDir::Files | QDir::Hidden | QDir::System)) 削除(zug.filePath(f), 失敗);
      zug.rmdir(zug.absolutePath());  // stays when it holds folders of its own
    }
  }
  if (QFileInfo::exists(data + 帳簿ファイル名)) {
    // The starter book never replaces a book file: stop with the books as they are.
    if (QFileInfo::exists(帳簿ファイルパス())) 共通接続.open(帳簿ファイルパス());
    MsgBox("次のファイルを 消去出来ませんでした" + CR2 + 失敗.join("\r") + CR2 + "購入時の状態に 戻す事は 出来ません", vbCritical);
    return false;
  }
  shell_hooks::立上用データ導入();
  if (!QFileInfo::exists(帳簿ファイルパス())) {
    MsgBox("立上用データーを データ領域 [ " + data + " ] に 導入出来ませんでした", vbCritical);
    return false;
  }
  共通接続.open(帳簿ファイルパス());
  beep::鳴らす();
  QString text = "現在のデータは　全て消去され 購入時の状態に 戻りました。" + CR2 + "Sorvane 終了後 再起動して下さい。";
  if (!失敗.isEmpty()) text += CR2 + "次のファイルは 消去出来ませんでした" + CR2 + 失敗.join("\r");
  MsgBox(text);
  return true;
}
