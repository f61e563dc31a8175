#include "common/failure_text.h"

#include <QDebug>

#include "platform/db.h"
#include "platform/msgbox.h"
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

template <class E>
QString 案内段落(const E& e) {
  return e.案内有り() ? e.案内() + QStringLiteral("\r\r") : QString();
}

}  // namespace

説明 説明を作る(const std::exception_ptr& 例外) {
  説明 r;
  try {
    std::rethrow_exception(例外);
  } catch (const db::DbError& e) {
    r = {帳簿の失敗(e), e.text(), true, e.number()};
  } catch (const printing::印刷エラー& e) {
    // What the printer did, where it says so in the shop's words.
    r = {QStringLiteral("印刷できませんでした\r\r") + 案内段落(e) + QStringLiteral("プリンターを 確認して下さい"), e.text(),
         false, e.number()};
  } catch (const receipt_device::機器エラー& e) {
    r = {QStringLiteral("レシートプリンター・ドロワーに 送れませんでした") +
             (e.案内有り() ? QStringLiteral("\r\r") + e.案内() : QString()),
         e.text(), false};
  } catch (const records::FileError& e) {
    r = {QStringLiteral("設定ファイルを 読み書き出来ません"), QString::fromUtf8(e.what()), true};
  } catch (const std::exception& e) {
    r = {QStringLiteral("処理中に エラーが 発生しました"), QString::fromUtf8(e.what()), false};
  } catch (...) {
    r = {QStringLiteral("処理中に エラーが 発生しました"), QStringLiteral("不明なエラー"), false};
  }
  return r;
}

QString 番号と内訳(const 説明& d) {
  return QStringLiteral("エラーNO = ") + QString::number(d.番号) + QStringLiteral(" : エラー内訳 = ") + d.内容;
}

void 通知(const QString& 本文, const QString& 詳細, const QString& 前置き, const QString& 題名) {
  const QString 全文 = 前置き.isEmpty() ? 本文 : 前置き + QStringLiteral("\r\r") + 本文;
  qWarning().noquote() << msgbox::表示用本文(全文).replace(u'\n', u' ') << "/"
                       << msgbox::表示用本文(詳細).replace(u'\n', u' ');
  // What fails again while a notice is up (a box losing its focus to the
  // notice and saving, a timer, both run by the notice's own loop while the
  // book is still busy) has the same cause: one failure, one notice. A second
  // box over the first would take the click meant for the window.
  static bool 表示中 = false;
  if (表示中) return;
  struct 表示 {
    表示() { 表示中 = true; }
    ~表示() { 表示中 = false; }
  } 間;
  msgbox::MsgBox(全文, msgbox::vbOKOnly | msgbox::vbCritical, 題名, 詳細);
}

void 通知(const std::exception_ptr& 例外, const QString& 前置き, const QString& 場所) {
  const 説明 d = 説明を作る(例外);
  通知(d.何, 場所.isEmpty() ? 番号と内訳(d) : 場所 + QStringLiteral("\r\r") + 番号と内訳(d), 前置き);
}

}  // namespace 失敗説明
