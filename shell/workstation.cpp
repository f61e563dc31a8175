#include "shell/workstation.h"

#include "common/globals.h"
#include "common/password_hash.h"
#include "common/workstation_file.h"
#include "platform/sql_functions.h"

int16_t FUN担当ID確認(int16_t 担当ID, int16_t /*クライアント区分*/) {
  if (db::scalar(共通接続, "SELECT 1 FROM 担当者 WHERE 担当ID = ?", {担当ID}).isValid()) return 担当ID;
  const QVariant first = db::scalar(共通接続, "SELECT 担当ID FROM 担当者 ORDER BY 並順, rowid LIMIT 1");
  const int16_t id = first.isValid() ? static_cast<int16_t>(first.toInt()) : int16_t(1);
  dbps::書込み(2, {QString::number(id), 0});
  return id;
}

void 端末情報読込み() {
  const DBPS記録 r = dbps::読込み(2);
  const double v = sql_functions::Val(r.文字欄);
  const int16_t id = (v >= -32768 && v <= 32767) ? static_cast<int16_t>(v) : int16_t(0);
  本機担当ID = FUN担当ID確認(id, r.数値欄);
  運用形態 = r.数値欄 != 0 ? QStringLiteral("クライアント") : QStringLiteral("サーバー");
}

パスワード情報 パスワード読込み() {
  const DBPS記録 r = dbps::読込み(1);
  パスワード情報 info;
  info.設定有り = password_hash::有効(r.文字欄);
  info.誤入力許可回数 = r.数値欄 <= 0 ? int16_t(5) : r.数値欄;
  return info;
}

void パスワード書き込み(const QString& パスワード, int16_t 誤入力許可回数) {
  const QString 欄 = パスワード.trimmed().isEmpty() ? QString() : password_hash::作成(パスワード);
  dbps::書込み(1, {欄, 誤入力許可回数});
}

void 誤入力許可回数書き込み(int16_t 誤入力許可回数) {
  DBPS記録 r = dbps::読込み(1);
  r.数値欄 = 誤入力許可回数;
  dbps::書込み(1, r);
}

bool パスワード照合(const QString& 入力) {
  return password_hash::照合(dbps::読込み(1).文字欄, 入力);
}

int FUN文字列点検(const QString& 文字列, int& 位置) {
  if (文字列.trimmed().isEmpty()) return 0;
  for (int i = 0; i < 文字列.size(); ++i) {
    const char16_t c = 文字列[i].unicode();
    const bool ok = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    if (!ok) {
      位置 = i + 1;
      return 1;
    }
  }
  return 0;
}
