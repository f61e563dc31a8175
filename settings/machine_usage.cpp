#include "settings/machine_usage.h"

#include "common/globals.h"
#include "common/password_hash.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "platform/db.h"
#include "platform/paths.h"

namespace {
const QString 鍵名 = QStringLiteral("営業マン設定用PSW");
}

void 担当ID読込み(int& 使用区分, QString& 担当ID) {
  const DBPS記録 r = dbps::読込み(2);
  使用区分 = r.数値欄;
  担当ID = r.文字欄.trimmed();
}

void 担当ID書き込み(int 使用区分, const QString& 担当ID) { dbps::書込み(2, {担当ID, static_cast<int16_t>(使用区分)}); }

bool 使用用途パスワード有り() { return !FUN設定値読込み(鍵名).trimmed().isEmpty(); }

bool 使用用途パスワード照合(const QString& 入力) {
  const QString stored = FUN設定値読込み(鍵名).trimmed();
  if (stored.isEmpty()) return false;
  if (password_hash::有効(stored)) return password_hash::照合(stored, 入力.trimmed());
  if (stored != 入力.trimmed()) return false;
  // An older book kept the password in clear: its hash replaces it at the
  // first right answer. A book that cannot be written now keeps it until
  // the next one; the answer stands either way.
  try {
    使用用途パスワード保存(stored);
  } catch (const db::DbError&) {
  }
  return true;
}

void 使用用途パスワード保存(const QString& パスワード) {
  const QString t = パスワード.trimmed();
  設定値書込み(鍵名, t.isEmpty() ? QString() : password_hash::作成(t));
}

bool 使用用途パスワード要求() { return paths::ネットワーク領域(データ領域パス) && 使用用途パスワード有り(); }
