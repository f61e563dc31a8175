/*
 * Asks the user, purges unused products, compacts the database and reports the file size in KB
 * before and after. Both steps share one try block, and a flag records how far they got, so a
 * failure notice can tell a finished purge from untouched books. The wait callback opens after the
 * user agrees and closes before a result is shown.
 */
#include "shell/compaction.h"

#include <QFileInfo>
#include <cmath>

#include "common/after_commit.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/housekeeping.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"

using namespace msgbox;

qint64 ファイルサイズKB(const QString& ファイル) {
  const double kb = double(QFileInfo(ファイル).size()) / 1024.0;
  // 2560 bytes are 2.5 and give 2, 3584 bytes are 3.5 and give 4; a file that does not exist has
  // size 0.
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
  std::exception_ptr 失敗;
  bool 削除済み = false;
  try {
    未使用商品削除();
    // Set only after the purge returns, so a failure inside it is reported as books unchanged.
    削除済み = true;
    データベース最適化();
  } catch (const db::DbError&) {
    失敗 = std::current_exception();
  }
  if (待機) 待機(false);
  if (失敗) {
    // VACUUM either completes or leaves the file as it was; the purge before
    // it is committed by then and stays.
    const 失敗説明::説明 d = 失敗説明::説明を作る(失敗);
    if (削除済み)
      失敗説明::通知(d.何, 失敗説明::番号と内訳(d),
                     確定後前置き(QStringLiteral("使われていない 商品の 削除は 済みました"),
                                  QStringLiteral("データーベースの 最適化")));
    else
      失敗説明::通知(d.何 + "\r\r帳簿は 元のままです", 失敗説明::番号と内訳(d), QStringLiteral("最適化が 出来ませんでした"));
    return;
  }
  const qint64 after = ファイルサイズKB(file);
  MsgBox("最適化を終了しました\r\r元ファイルサイズ " + QString::number(before) + "KB \r新ファイルサイズ " +
             QString::number(after) + "KB ",
         vbOKOnly + vbInformation);
  beep::鳴らす();
}
