#include "settings/ui/action_fault.h"

#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/program_end.h"
#include "platform/records.h"

namespace {

constexpr int SQLITE_FULL_ = 13;
const QString 変更なし = QStringLiteral("\r\r設定は 変更されていません");

QString 帳簿の失敗(const db::DbError& e) {
  switch (e.kind()) {
    case db::ErrorKind::Busy:
      return QStringLiteral("他の端末が 帳簿データを 使用中です\r\rしばらく待ってから もう一度 操作して下さい");
    case db::ErrorKind::ReadOnly:
      return QStringLiteral("帳簿データに 書き込めません (読み取り専用です)");
    case db::ErrorKind::MissingFile:
    case db::ErrorKind::MissingFolder:
      return QStringLiteral("帳簿データが 見つかりません");
    default:
      break;
  }
  if ((e.number() & 0xFF) == SQLITE_FULL_) return QStringLiteral("ディスクの 空きが 足りないため 書き込めません");
  return QStringLiteral("帳簿データの 読み書きで エラーが 発生しました");
}

}  // namespace

namespace 設定操作 {

QString 失敗文(const std::exception_ptr& 例外) {
  QString 何, 内容;
  try {
    std::rethrow_exception(例外);
  } catch (const db::DbError& e) {
    何 = 帳簿の失敗(e) + 変更なし;
    内容 = e.text();
  } catch (const printing::印刷エラー& e) {
    何 = QStringLiteral("印刷できませんでした\r\rプリンターを 確認して下さい");
    内容 = e.text();
  } catch (const records::FileError& e) {
    何 = QStringLiteral("設定ファイルを 読み書き出来ません") + 変更なし;
    内容 = QString::fromUtf8(e.what());
  } catch (const std::exception& e) {
    何 = QStringLiteral("処理中に エラーが 発生しました");
    内容 = QString::fromUtf8(e.what());
  } catch (...) {
    何 = QStringLiteral("処理中に エラーが 発生しました");
    内容 = QStringLiteral("不明なエラー");
  }
  return 何 + QStringLiteral("\r\r") + 内容;
}

bool 実行(const std::function<void()>& 処理, const std::function<void()>& 後始末) {
  std::exception_ptr 例外;
  try {
    処理();
    return true;
  } catch (const program_end::終了&) {
    throw;
  } catch (...) {
    例外 = std::current_exception();
  }
  if (後始末) try {
      後始末();
    } catch (const program_end::終了&) {
      throw;
    } catch (...) {
    }
  msgbox::MsgBox(失敗文(例外), msgbox::vbOKOnly | msgbox::vbCritical);
  return false;
}

}  // namespace 設定操作
