/*
 * Answers the start-up's questions about the data folder and the open book (whether it can be
 * written, who owns it, whether today's era is registered, what date the journal ends on) and
 * words the boxes that follow. The checks show no box and end nothing: they hand back codes, flags
 * or text, and the start-up decides. The write test, the last journal date and the era check go
 * through 共通接続, so the book must be open by then, while the permission checks need only a path.
 * Many texts name the folder from データ領域パス, which must be set first.
 */
#include "shell/startup_checks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <fcntl.h>
#include <pwd.h>
#include <sys/fsuid.h>
#include <unistd.h>
#include "common/text_helpers.h"

#include <QDate>
#include <sqlite3.h>

#include "common/globals.h"
#include "common/month_areas.h"
#include "platform/db.h"
#include "platform/era_calendar.h"

namespace {

// Only the first ten characters count, so a time after the date is dropped; text in another form
// gives an invalid QDate.
QDate 日付値(const QString& s) { return QDate::fromString(s.left(10), QStringLiteral("yyyy/MM/dd")); }


}  // namespace

// The floor is the day after the first month's closing date, one month later when 締切法 is neither 0
// nor 1: a closing date of 2024/03/20 gives 2024/03/21, or 2024/04/21. The last journal's date
// wins only when it lies after that floor.
QString FUN最終仕訳日付() {
  const QString 最初 = FUN最初処理年月();
  QDate 下限 = 日付値(FUN月度締日付(最初)).addDays(1);
  const int 締切法 = FUN締切法(最初);
  if (締切法 != 0 && 締切法 != 1) 下限 = 下限.addMonths(1);

  // A book without journals (never the case once the seed journal is in)
  // starts at the floor.
  QDate 日付 = 下限;
  // Last means the highest 仕訳番号, not the latest 日付: a journal entered last with an earlier date
  // decides the result.
  const QVariant 最終 = db::scalar(共通接続, "SELECT 日付 FROM 主仕訳 ORDER BY 仕訳番号 DESC LIMIT 1");
  if (最終.isValid() && !最終.isNull()) {
    const QDate d = 日付値(最終.toString());
    if (d.isValid() && d > 下限) 日付 = d;
  }
  return 日付.toString(QStringLiteral("yyyy/MM/dd"));
}

// Tests by really writing, since opening a book for writing does not prove that a write goes
// through. The commit is inside the try as well, so a refusal or lock met only there is sorted the
// same way.
int16_t FUN書込み可否点検() {
  try {
    db::Transaction t(共通接続);
    QVariant rowid, 値;
    {
      // The rowid pins both updates to this one row, even if RND is stored twice. The block ends
      // the query before the updates start.
      db::Query q(共通接続, "SELECT rowid, 設定値 FROM 各種設定値 WHERE 設定項目 = ? ORDER BY rowid LIMIT 1",
                  {QStringLiteral("RND")});
      if (!q.next()) db::現在行なし(QStringLiteral("各種設定値 RND"));
      rowid = q.value(0);
      値 = q.value(1);
    }
    // SQLite leaves a page alone when a row is rewritten byte for byte, so
    // the unchanged value alone would test nothing: change it, then put it
    // back, within the one transaction.
    db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE rowid = ?", {値.toString() + u'*', rowid});
    // Binds the value as it was read, not its text, so a null or a number is not put back as a
    // string.
    db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = ? WHERE rowid = ?", {値, rowid});
    t.commit();
    return 書込み可;
  } catch (const db::DbError& e) {
    // A folder that refuses the journal file reports read-only; some file
    // systems report that the journal cannot be opened instead.
    if (e.kind() == db::ErrorKind::ReadOnly || (e.number() & 0xff) == SQLITE_CANTOPEN) return 書込み不可;
    // Kept apart from 書込み不可 because 書込み点検 tries again on this code, while a refusal leads to the
    // end of the program.
    if (e.kind() == db::ErrorKind::Busy) return 書込み使用中;
    throw;
  }
}

QString 書込み可否点検メッセージ(int16_t 結果) {
  switch (結果) {
    case 書込み不可:
      return データ領域パス + QStringLiteral("\r\r"
         "上記の フォルダーに有る 帳簿は \r\r"
         "書込み出来ない帳簿です\r\r"
         "書込み可能ファイルに 設定してから\r\r"
         "Sorvaneを 再起動して下さい\r\r"
         "書込み禁止を解除する = OK\r\r"
         "システムを 終了しる      = ｷｬﾝｾﾙ");
    case 書込み使用中:
      return 帳簿使用中メッセージ();
    default:
      return {};
  }
}

QString 帳簿使用中メッセージ() {
  return データ領域パス + QStringLiteral("\r\r"
         "上記の フォルダーに有る 帳簿は 他の端末で 使用中です\r\r"
         "他の端末の 処理が 終わるまで お待ち下さい\r\r\r"
         "もう一度 開く          = 再試行\r\r"
         "Sorvaneを 終了する = キャンセル");
}

// Only 空き不足 asks for room on the disk; every other cause, a lost connection included, asks for a
// writable state.
QString 書けない領域メッセージ(失敗説明::書込み原因 原因) {
  const QString 手当て = 原因 == 失敗説明::書込み原因::空き不足 ? QStringLiteral("ディスクの 空きを 作ってから\r\r")
                                                              : QStringLiteral("書込み出来る 状態にしてから\r\r");
  return 失敗説明::書けない文(原因, データ領域パス) + QStringLiteral("\r\r") + 手当て +
         QStringLiteral("Sorvaneを 再起動して下さい\r\r終了します");
}

// A path that is no folder gives false, so a missing folder is not reported as one that refuses
// writing.
bool フォルダー書込み不可(const QString& フォルダー) {
  const QFileInfo fi(QDir::cleanPath(フォルダー));
  if (!fi.isDir()) return false;
  // The permission bits do not tell (root, access lists, a read-only mount):
  // a file made and removed again does, as the book's journal must be.
  QTemporaryFile probe(fi.absoluteFilePath() + QStringLiteral("/.trelmont-write-XXXXXX"));
  return !probe.open();
}

QString フォルダー書込み不可メッセージ() {
  return データ領域パス + QStringLiteral("\r\r"
         "上記の フォルダーは 書込み出来ない フォルダーです\r\r"
         "帳簿を 書込むには フォルダーへの 書込みが 必要です\r\r"
         "書込み可能フォルダーに 設定してから\r\r"
         "Sorvaneを 再起動して下さい\r\r"
         "書込み禁止を解除する = OK\r\r"
         "システムを 終了しる      = ｷｬﾝｾﾙ");
}

// 理由 is filled only when the result is false. True means the permission change was accepted, not
// that a write has been tried.
bool フォルダー書込み許可(const QString& フォルダー, QString& 理由) {
  const QString path = QDir::cleanPath(フォルダー);
  const QStorageInfo storage(path);
  if (storage.isValid() && storage.isReadOnly()) {
    理由 = "読込み専用の 装置 [ " + storage.rootPath() + " ] に 有るため 変更出来ません";
    return false;
  }
  const QFileInfo fi(path);
  // Only the owner or root may change a folder's mode, so anyone else gets the owner's name
  // instead of a failed attempt.
  if (fi.ownerId() != ::geteuid() && ::geteuid() != 0) {
    理由 = QStringLiteral("このフォルダーの 持ち主では ないため 変更出来ません (持ち主 = ") + fi.owner() + ")";
    return false;
  }
  // The new bits are added to the present ones, so the rights of group and others stay: 0555
  // becomes 0755. A folder needs the execute bit too, or files in it cannot be reached or created.
  if (!QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteOwner | QFile::WriteUser | QFile::ExeOwner)) {
    理由 = QStringLiteral("書込みの 許可を 変更出来ません");
    return false;
  }
  return true;
}

namespace {

// The identity file access is checked as: the effective user's.
uid_t 利用者ID() { return uid_t(::setfsuid(uid_t(-1))); }

// AT_EACCESS checks the effective user, not the real one. A missing path also gives false, so
// callers that mean "exists but is refused" must test existence separately.
bool 利用者に許される(const QString& パス, int 何) {
  return ::faccessat(AT_FDCWD, QFile::encodeName(QDir::cleanPath(パス)).constData(), 何, AT_EACCESS) == 0;
}

// An id without an account on this machine, as can happen on a shared folder, is shown as its
// number.
QString 利用者名(uid_t id) {
  const passwd* pw = ::getpwuid(id);
  return pw ? QString::fromLocal8Bit(pw->pw_name) : QString::number(id);
}

QString 持ち主文(const QString& パス, const QString& 何) {
  const QFileInfo fi(QDir::cleanPath(パス));
  return "持ち主は [ " + 利用者名(uid_t(fi.ownerId())) + " ] です\r"
         "この 利用者 [ " + 利用者名(利用者ID()) + " ] には " + 何 + "が 許されていません";
}

}  // namespace

bool 利用者が読める(const QString& パス) { return 利用者に許される(パス, R_OK); }
bool 利用者が書ける(const QString& パス) { return 利用者に許される(パス, W_OK); }

// Tells whether the mend may be offered at all: a mode can be changed by the owner or root, even
// where writing is refused at present.
bool 印を変えられる(const QString& パス) {
  const uid_t u = 利用者ID();
  return u == 0 || uid_t(QFileInfo(QDir::cleanPath(パス)).ownerId()) == u;
}

QString 他人の持ち物メッセージ(const QString& パス, bool フォルダー) {
  const QString 何 = フォルダー ? QStringLiteral("上記の フォルダーの ") : "上記の フォルダーに有る 帳簿 [ " + 帳簿ファイル名 + " ] の ";
  return データ領域パス + "\r\r" + 何 + 持ち主文(パス, QStringLiteral("書込み")) +
         "\r\r"
         "持ち主 または 管理者に 書込みを 許可してもらってから\r\r"
         "Sorvaneを 再起動して下さい\r\r"
         "終了します";
}

QString 読めない帳簿メッセージ(const QString& ファイル) {
  return "フォルダー [ " + データ領域パス + " ]\r\r"
         "上記の フォルダーに有る 帳簿 [ " + QFileInfo(ファイル).fileName() + " ] は 読込み出来ません\r\r"
         "帳簿の " + 持ち主文(ファイル, QStringLiteral("読込み")) +
         "\r\r"
         "持ち主 または 管理者に 読込みを 許可してもらってから\r\r"
         "Sorvaneを 再起動して下さい\r\r"
         "終了します";
}

// 健全 false means the check could not be completed, not that damage was found; ディスクの誤り sends damage
// to its own dialog.
QString ディスクの誤りメッセージ(const QString& ファイル, bool 健全) {
  const QFileInfo fi(QDir::cleanPath(ファイル));
  return "帳簿の 読み書きで ディスクの エラーが 発生しました\r\r"
         "ファイル [ " + fi.fileName() + " ]\r"
         "フォルダー [ " + QDir::toNativeSeparators(fi.absolutePath()) + " ]\r\r"
         + (健全 ? QStringLiteral("帳簿を 点検しましたが 壊れては いません") : QStringLiteral("帳簿を 点検出来ませんでした")) +
         "\r\r"
         "ディスク または ネットワークの 接続を 確かめてから\r\r"
         "Sorvaneを 再起動して下さい\r\r"
         "終了します";
}

// The client's extra lines explain OK and Cancel, so the box must carry those two buttons;
// クライアント拒否 acts on them in just this sense.
QString 施錠出来ない領域メッセージ(const paths::共有施錠& 判定, bool クライアント) {
  QString 文 = "フォルダー [ " + データ領域パス + " ]\r\r"
               "上記の フォルダーは ファイルシステム [ " + 判定.ファイルシステム + " ] に 有り\r\r"
               "他の端末との 間で 帳簿の ロックが 効きません\r\r"
               "この フォルダーの 帳簿は １台の 端末でしか 使えません\r\r"
               "複数の 端末で 帳簿を 共有するには ロックの効く 共有フォルダー\r"
               "( Samba の 共有を cifs で 接続、 または ロック付きの NFS ) が 必要です";
  if (クライアント)
    文 += QStringLiteral("\r\rこの 端末は クライアントとしては 使えません\r\r\r\r"
                         "Sorvaneを このまま 終了する = ０K\r\r"
                         "クライアントを 解消する    = キャンセル");
  return 文;
}

// For a mark of this same machine the text offers only retry or end. Clearing the mark is offered
// only for another machine, so the caller needs Retry/Cancel in the first case and Yes/No/Cancel
// in the second.
QString 他端末使用中メッセージ(const 使用中印::印& 印) {
  const bool この端末 = 印.同じ端末();
  QString 文 = "フォルダー [ " + データ領域パス + " ]\r\r"
               "上記の フォルダーの 帳簿は " + (この端末 ? QStringLiteral("この 端末の 別の Sorvane ") : QString()) +
               印.保持者() + " 使用中です\r\r"
               "この フォルダーの 帳簿は １台の 端末でしか 使えません\r\r"
               "その Sorvaneを 終了してから もう一度 開いて下さい\r\r\r";
  if (この端末) return 文 + "もう一度 開く          = 再試行\r\rSorvaneを 終了する = キャンセル";
  return 文 + "もう一度 開く = はい\r\r"
              "その 端末は 終了している ( 印を 消して 開く ) = いいえ\r\r"
              "Sorvaneを 終了する = キャンセル";
}

QString 残った印メッセージ(const 使用中印::印& 印) {
  return "フォルダー [ " + データ領域パス + " ]\r\r"
         "上記の フォルダーに " + 印.保持者() + " 帳簿を 開いた 印が 残っています\r\r"
         "その Sorvaneは もう 動いていません ( 正常に 終了しませんでした )\r\r"
         "印を 消すと 帳簿を 点検してから 開きます\r\r\r"
         "印を 消して 開く = OK\r\r"
         "Sorvaneを 終了する = キャンセル";
}

// A mark that is not 古い may still be in the middle of being written, so clearing it is not
// offered; the buttons differ between the two cases here too.
QString 読めない印メッセージ(const QString& ファイル, bool 古い, const QString& 原因) {
  QString 文 = "フォルダー [ " + データ領域パス + " ]\r\r"
               "上記の フォルダーに 帳簿を 使用中の 印 [ " + QFileInfo(ファイル).fileName() + " ] が 有りますが 読めません\r\r" +
               (原因.isEmpty() ? QString() : 原因 + "\r\r") +
               "この フォルダーの 帳簿は １台の 端末でしか 使えません\r\r";
  if (!古い)
    return 文 + "別の 端末が 帳簿を 開いている 途中かも 知れません\r\r\r"
                "もう一度 開く          = 再試行\r\rSorvaneを 終了する = キャンセル";
  return 文 + "どの 端末の Sorvaneも 終了しているなら 印を 消して 開けます\r\r\r"
              "もう一度 開く = はい\r\r"
              "どの 端末も 使っていない ( 印を 消して 開く ) = いいえ\r\r"
              "Sorvaneを 終了する = キャンセル";
}

QString 読めない実行印メッセージ(const QString& 原因) {
  return 原因 +
         "\r\r"
         "前回の Sorvaneが 正しく 終了したか 分からないため\r"
         "帳簿を 点検してから 続けます";
}

// An empty 原因 is replaced by the file and folder names, so the box always says which file is
// meant.
QString 置き換えられない実行印メッセージ(const QString& ファイル, const QString& 原因) {
  const QFileInfo fi(QDir::cleanPath(ファイル));
  return (原因.isEmpty() ? "ファイル [ " + fi.fileName() + " ]\rフォルダー [ " + QDir::toNativeSeparators(fi.absolutePath()) + " ]"
                         : 原因) +
         "\r\r"
         "この ファイルは 他の 利用者の 物で 置き換えられません\r" +
         持ち主文(ファイル, QStringLiteral("消す こと")) +
         "\r\r"
         "持ち主 または 管理者に ファイルを 消してもらって下さい\r"
         "それまでは 起動の 度に 帳簿を 点検します";
}

QString 消せない印メッセージ(const QString& ファイル) {
  const QFileInfo fi(ファイル);
  return "フォルダー [ " + データ領域パス + " ]\r\r"
         "上記の フォルダーの 印 [ " + fi.fileName() + " ] を 消せませんでした\r\r"
         "この 利用者に 消す ことが 許されていないか フォルダーに 書込み出来ません\r\r"
         "持ち主 または 管理者に 印を 消してもらってから\r\r"
         "Sorvaneを 再起動して下さい\r\r"
         "終了します";
}

// Gives 1 when today's era is not in 年号表 and 0 when it is; 年号点検 asks for a registration on 1.
// Starting from 1 makes an empty table, or a date for which the calendar gives no 記号, count as
// unregistered.
int16_t FUN年号登録点検() {
  const auto 記号 = era_calendar::現在().書式化(QDate::currentDate(), QStringLiteral("g"));
  int16_t 結果 = 1;
  db::Query q(共通接続, "SELECT 年号名1 FROM 年号表 ORDER BY 終了西暦年月日");
  while (q.next())
    if (記号 && 半角空白除去(q.text(0)) == *記号) 結果 = 0;
  return 結果;
}
