#include "shell/workstation.h"

#include "common/globals.h"
#include "common/password_hash.h"
#include "common/workstation_file.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

int16_t FUN担当ID確認(int16_t 担当ID, int16_t /*クライアント区分*/) {
  // A book older than the staff table gets it from its upgrade, after this.
  if (!db::scalar(共通接続, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '担当者'").isValid())
    return 担当ID > 0 ? 担当ID : int16_t(1);
  if (db::scalar(共通接続, "SELECT 1 FROM 担当者 WHERE 担当ID = ?", {担当ID}).isValid()) return 担当ID;
  const QVariant first = db::scalar(共通接続, "SELECT 担当ID FROM 担当者 ORDER BY 並順, rowid LIMIT 1");
  const int16_t id = first.isValid() ? static_cast<int16_t>(first.toInt()) : int16_t(1);
  dbps::書込み(2, {QString::number(id), 0});
  return id;
}

namespace {

// A field as a writer left it: blanks and the zero bytes of a record never
// written are no text.
QString 欄の文字(const QString& 欄) { return QString(欄).remove(QChar(0)).trimmed(); }

}  // namespace

void 端末情報読込み() {
  DBPS記録 r = dbps::読込み(2);
  // Record 2's text is a staff ID as decimal text, or nothing; anything else
  // is damage, and its flag cannot be trusted either.
  const QString 欄 = 欄の文字(r.文字欄);
  if (!欄.isEmpty() && !QRegularExpression(QStringLiteral("^[0-9]{1,5}$")).match(欄).hasMatch()) {
    msgbox::MsgBox("端末の記録が 壊れています\r\r" + dbps::ファイルパス() +
                       "\r\r担当者と 運用形態を 既定値に 戻します",
                   msgbox::vbOKOnly + msgbox::vbExclamation);
    r = DBPS記録{};
  }
  const double v = sql_functions::Val(r.文字欄);
  const int16_t id = (v >= -32768 && v <= 32767) ? static_cast<int16_t>(v) : int16_t(0);
  本機担当ID = FUN担当ID確認(id, r.数値欄);
  運用形態 = r.数値欄 != 0 ? QStringLiteral("クライアント") : QStringLiteral("サーバー");
}

パスワード情報 パスワード読込み() {
  const QFileInfo file(dbps::ファイルパス());
  const bool 有り = file.exists();
  const qint64 大きさ = 有り ? file.size() : 0;
  const DBPS記録 r = dbps::読込み(1);
  const QString 欄 = 欄の文字(r.文字欄);
  パスワード情報 info;
  info.設定有り = password_hash::有効(欄);
  // A missing file means no password; a record that is neither blank nor a
  // hash, or a file no writer made, is damage and never reads as "none".
  // A clear text of more than 20 letters and digits still counts as none, as
  // it always did.
  const bool 長い平文 = 欄.size() > 20 && QRegularExpression(QStringLiteral("^[0-9A-Za-z]+$")).match(欄).hasMatch();
  info.破損 = 有り && (大きさ % dbps::記録長 != 0 || (!欄.isEmpty() && !info.設定有り && !長い平文));
  // A damaged record's count is no more to be trusted than its text.
  info.誤入力許可回数 = info.破損 || r.数値欄 <= 0 ? int16_t(5) : r.数値欄;
  return info;
}

void パスワード書き込み(const QString& パスワード, int16_t 誤入力許可回数) {
  // A file cut off mid-record is made whole again, its records kept, so the
  // new password is not read as damage.
  QFile file(dbps::ファイルパス());
  if (file.exists() && file.size() % dbps::記録長 != 0)
    file.resize((file.size() / dbps::記録長 + 1) * dbps::記録長);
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
