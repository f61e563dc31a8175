/*
 * Packs each question to the user into a 要求 and sends it through 尋ねる to one program-wide handler.
 * The public functions differ in the fields they fill and in how they read the answer: text goes
 * back as it came, a colour is parsed, an address only asks whether there was an answer.
 */
#include "platform/dialogs.h"

#include <utility>

#include "platform/msgbox.h"

namespace dialogs {
namespace {
// Built on the first call, so 設定 works even from the initialiser of another static object.
Handler& handler() {
  static Handler h;
  return h;
}
std::optional<QString> 尋ねる(const 要求& r) {
  // A choice waits on the user like a box; handing an address to the
  // desktop does not.
  if (r.種類 != 要求::アドレス) msgbox::表示前点検({r.本文.isEmpty() ? r.題名 : r.本文, msgbox::vbOKCancel, r.題名});
  // Comes after 表示前点検, so that call sees the request even when no handler is installed.
  if (!handler()) return std::nullopt;
  return handler()(r);
}
}  // namespace

std::optional<QString> ファイル選択(const QString& 題名, const QString& 初期値, const QString& フィルタ) {
  return 尋ねる({要求::ファイルを開く, 題名, 初期値, フィルタ, 0, {}, {}});
}
std::optional<QString> 保存ファイル選択(const QString& 題名, const QString& 初期値, const QString& フィルタ) {
  return 尋ねる({要求::ファイルを保存, 題名, 初期値, フィルタ, 0, {}, {}});
}
std::optional<QString> フォルダ選択(const QString& 題名, const QString& 初期値) {
  return 尋ねる({要求::フォルダ, 題名, 初期値, {}, 0, {}, {}});
}
std::optional<int> 色選択(int 初期色) {
  auto r = 尋ねる({要求::色, {}, {}, {}, 初期色, {}, {}});
  if (!r) return std::nullopt;
  bool ok = false;
  const int v = r->toInt(&ok);
  // An answer that is not a whole number counts as cancelled.
  if (!ok) return std::nullopt;
  return v;
}

bool アドレスを開く(const QUrl& アドレス) {
  if (!アドレス.isValid()) return false;
  return 尋ねる({要求::アドレス, {}, QString::fromLatin1(アドレス.toEncoded()), {}, 0, {}, {}}).has_value();
}

std::optional<QString> 入力ボックス(const QString& 本文, const QString& 題名, const QString& 初期値, QPointF 位置) {
  return 尋ねる({要求::入力, 題名, 初期値, {}, 0, 本文, 位置});
}

Handler 設定(Handler h) { return std::exchange(handler(), std::move(h)); }

}  // namespace dialogs
