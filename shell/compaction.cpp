#include "shell/compaction.h"

#include <QFileInfo>
#include <cmath>

#include "common/after_commit.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"

using namespace msgbox;

qint64 ファイルサイズKB(const QString& ファイル) {
  const double kb = double(QFileInfo(ファイル).size()) / 1024.0;
  return qint64(std::nearbyint(kb));  // the default rounding mode: halves to even
}

void データーの最適化(const std::function<void(bool)>& 待機) {
  const QString file = 帳簿ファイルパス();
  const qint64 before = ファイルサイズKB(file);
  const QString question = QStringLiteral(
                               "データーベースの最適化をいたします\r\r"
                               "最適化を実行するとデーターベースの必要外のディスク領域が整理され\r"
                               "データーベースのサイズが小さくなり 且つ 実行速度も向上します\r\r"
                               "現在のファイルサイズは ") +
                           QString::number(before) + "KB です";
  if (MsgBox(question, vbYesNo + vbInformation) == vbNo) return;
  if (待機) 待機(true);
  QString failure;
  bool 削除済み = false;
  try {
    未使用商品削除();
    削除済み = true;
    データベース最適化();
  } catch (const db::DbError& e) {
    failure = e.kind() == db::ErrorKind::Busy
                  ? QStringLiteral("他のコンピュータで 帳簿が 使用中です")
                  : QStringLiteral("エラーNO = %1 : エラー内訳 = %2").arg(e.number()).arg(e.text());
  }
  if (待機) 待機(false);
  if (!failure.isEmpty()) {
    // VACUUM either completes or leaves the file as it was; the purge before
    // it is committed by then and stays.
    if (削除済み)
      MsgBox(確定後前置き(QStringLiteral("使われていない 商品の 削除は 済みました"),
                          QStringLiteral("データーベースの 最適化")) +
                 "\r\r" + failure,
             vbOKOnly + vbCritical);
    else
      MsgBox("最適化が 出来ませんでした\r\r" + failure + "\r\r帳簿は 元のままです", vbOKOnly + vbCritical);
    return;
  }
  const qint64 after = ファイルサイズKB(file);
  MsgBox("最適化を終了しました\r\r元ファイルサイズ " + QString::number(before) + "KB \r新ファイルサイズ " +
             QString::number(after) + "KB ",
         vbOKOnly + vbInformation);
  beep::鳴らす();
}
