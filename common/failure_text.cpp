#include "common/failure_text.h"

#include "platform/db.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/records.h"

namespace 失敗説明 {

namespace {

constexpr int SQLITE_FULL_ = 13;

QString 帳簿の失敗(const db::DbError& e) {
  switch (e.kind()) {
    case db::ErrorKind::Busy:
      return QStringLiteral("他の端末が 帳簿データを 使用中です\r\rしばらく待ってから もう一度 操作して下さい");
    case db::ErrorKind::ReadOnly:
      return QStringLiteral("帳簿データに 書き込めません (読み取り専用です)");
    case db::ErrorKind::MissingFile:
    case db::ErrorKind::MissingFolder:
      return QStringLiteral("帳簿データが 見つかりません");
    case db::ErrorKind::NotADatabase:
      return QStringLiteral("帳簿データが 壊れているか 帳簿データでは ありません");
    case db::ErrorKind::Constraint:
      return QStringLiteral("同じ番号の データが 既に有るため 書き込めませんでした");
    case db::ErrorKind::NoCurrentRow:
      return QStringLiteral("読み込む データが 見つかりません");
    case db::ErrorKind::Other:
      break;
  }
  if ((e.number() & 0xFF) == SQLITE_FULL_) return QStringLiteral("ディスクの 空きが 足りないため 書き込めません");
  return QStringLiteral("帳簿データの 読み書きで エラーが 発生しました");
}

}  // namespace

説明 説明を作る(const std::exception_ptr& 例外) {
  説明 r;
  try {
    std::rethrow_exception(例外);
  } catch (const db::DbError& e) {
    r = {帳簿の失敗(e), e.text(), true};
  } catch (const printing::印刷エラー& e) {
    r = {QStringLiteral("印刷できませんでした\r\rプリンターを 確認して下さい"), e.text(), false};
  } catch (const receipt_device::機器エラー& e) {
    r = {QStringLiteral("レシートプリンター・ドロワーに 送れませんでした"), e.text(), false};
  } catch (const records::FileError& e) {
    r = {QStringLiteral("設定ファイルを 読み書き出来ません"), QString::fromUtf8(e.what()), true};
  } catch (const std::exception& e) {
    r = {QStringLiteral("処理中に エラーが 発生しました"), QString::fromUtf8(e.what()), false};
  } catch (...) {
    r = {QStringLiteral("処理中に エラーが 発生しました"), QStringLiteral("不明なエラー"), false};
  }
  return r;
}

}  // namespace 失敗説明
