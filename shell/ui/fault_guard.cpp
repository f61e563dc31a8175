#include "shell/ui/fault_guard.h"

#include <QWidget>

#include "books/posting.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"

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

QString 障害画面名(const QObject* receiver) {
  for (const QObject* o = receiver; o; o = o->parent())
    if (auto* w = qobject_cast<const QWidget*>(o); w && w->isWindow() && !w->objectName().isEmpty())
      return w->objectName();
  for (const QObject* o = receiver; o; o = o->parent())
    if (!o->objectName().isEmpty()) return o->objectName();
  return QStringLiteral("-");
}

QString 障害文(const std::exception_ptr& 例外, const QObject* receiver) {
  QString 何, 内容;
  try {
    std::rethrow_exception(例外);
  } catch (const db::DbError& e) {
    何 = 帳簿の失敗(e);
    内容 = e.text();
  } catch (const printing::印刷エラー& e) {
    何 = QStringLiteral("印刷できませんでした\r\rプリンターを 確認して下さい");
    内容 = e.text();
  } catch (const 記帳エラー& e) {
    何 = QStringLiteral("帳簿に 記帳できませんでした (帳簿は 変わっていません)");
    内容 = e.場所 + " : " + e.内容;
  } catch (const receipt_device::機器エラー& e) {
    何 = QStringLiteral("レシートプリンター・ドロワーに 送れませんでした");
    内容 = e.text();
  } catch (const std::exception& e) {
    何 = QStringLiteral("処理中に エラーが 発生しました");
    内容 = QString::fromUtf8(e.what());
  } catch (...) {
    何 = QStringLiteral("処理中に エラーが 発生しました");
    内容 = QStringLiteral("不明なエラー");
  }
  return 何 + QStringLiteral("\r\r画面 [ ") + 障害画面名(receiver) + QStringLiteral(" ]\r\r") + 内容;
}
