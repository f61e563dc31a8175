/*
 * Words a failed open of the book file for the server-error dialog. 帳簿破損理由 turns a database error
 * into a short reason, going from the most specific evidence to the least; FUNサーバーエラー文面 shows such
 * a description under 帳簿破損番号, and for other failures starts from the default checklist and
 * replaces labels only where the description allows.
 */
#include "shell/server_error.h"

#include <QDebug>

#include "common/globals.h"
#include "platform/db.h"

namespace {
constexpr int 非データベース = 26;  // SQLite's "file is not a database"
}

bool 帳簿の損傷(const db::DbError& e) { return e.kind() == db::ErrorKind::NotADatabase; }

QString 帳簿破損理由(const db::DbError& e) {
  switch (e.number()) {
    case 帳簿空番号: return QStringLiteral("ファイルが 空です (0 バイト)");
    case 帳簿表欠落番号: return QStringLiteral("帳簿の 表が 有りません (") + e.text() + ")";
    case 帳簿損傷番号: return QStringLiteral("ファイルの 一部が 壊れています");
    default: break;
  }
  if (!e.欠けた表().isEmpty())
    return e.欠けた列().isEmpty() ? QStringLiteral("帳簿の 表が 有りません (") + e.欠けた表() + ")"
                                  : QStringLiteral("帳簿の 表 ") + e.欠けた表() + QStringLiteral(" に 列が 有りません (") +
                                        e.欠けた列() + ")";
  // SQLite keeps the primary code in the low byte of an extended one, so 282 also matches 26. This
  // must precede the kind test below, which would call such a file partly damaged.
  if ((e.number() & 0xff) == 非データベース) return QStringLiteral("帳簿の ファイルではありません");
  if (e.kind() == db::ErrorKind::NotADatabase) return QStringLiteral("ファイルの 一部が 壊れています");
  // The database's own words go to the log, not to the shop's dialog.
  qWarning().noquote() << "帳簿を 読めません:" << e.text();
  return QStringLiteral("帳簿を 読めません");
}

サーバーエラー文面 FUNサーバーエラー文面(const QString& データ領域パス, int 番号, const QString& 内容) {
  サーバーエラー文面 t;
  if (番号 == 帳簿破損番号) {
    // The file is there but is no sound book: no server to check.
    t.題名 = QStringLiteral("帳簿エラー");
    t.破損 = true;
    t.Label1 = QStringLiteral("帳簿ファイルが 壊れています。");
    t.Label2 = QStringLiteral("帳簿ファイル");
    t.Label3 = データ領域パス + 帳簿ファイル名;
    t.Label4 = 内容;
    t.Label5 = QStringLiteral("バックアップが 有れば 復元して下さい。");
    t.Label6 = QStringLiteral("別の データ領域に 変更することも 出来ます。");
    return t;
  }
  // Other numbers keep the default checklist unchanged.
  if (番号 != -2147467259) return t;
  const QString 未接続 = QStringLiteral("サーバーが立ち上っていないか　接続されていません。");
  if (内容 == QStringLiteral("ファイル名が正しくありません。")) {
    t.Label1 = 未接続;
    return t;
  }
  // The provider names what it missed before the quoted path.
  const qsizetype q = 内容.indexOf('\'');
  // The word before the first quote tells what was missed: "ファイル 'x'" gives "ファイル". Without a
  // quote the defaults stay.
  if (q < 0) return t;
  const QString 対象 = 内容.left(q).trimmed();
  if (対象 == QStringLiteral("パス")) {
    t.Label1 = 未接続;
  } else if (対象 == QStringLiteral("ファイル")) {
    t.Label1 = QStringLiteral("サーバーの 帳簿データーが見つかりませんでした。");
    t.Label2 = QStringLiteral("サーバーの フォルダー");
    t.Label3 = データ領域パス + QStringLiteral("　から");
    t.Label4 = QStringLiteral("帳簿データが削除されています。");
    // Emptied so that the default server hints do not remain below the message about deleted book
    // data.
    t.Label5.clear();
    t.Label6.clear();
  }
  return t;
}
