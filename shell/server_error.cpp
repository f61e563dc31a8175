#include "shell/server_error.h"

サーバーエラー文面 FUNサーバーエラー文面(const QString& データ領域パス, int 番号, const QString& 内容) {
  サーバーエラー文面 t;
  if (番号 != -2147467259) return t;
  const QString 未接続 = QStringLiteral("サーバーが立ち上っていないか　接続されていません。");
  if (内容 == QStringLiteral("ファイル名が正しくありません。")) {
    t.Label1 = 未接続;
    return t;
  }
  // The provider names what it missed before the quoted path.
  const qsizetype q = 内容.indexOf('\'');
  if (q < 0) return t;
  const QString 対象 = 内容.left(q).trimmed();
  if (対象 == QStringLiteral("パス")) {
    t.Label1 = 未接続;
  } else if (対象 == QStringLiteral("ファイル")) {
    t.Label1 = QStringLiteral("サーバーの 帳簿データーが見つかりませんでした。");
    t.Label2 = QStringLiteral("サーバーの フォルダー");
    t.Label3 = データ領域パス + QStringLiteral("　から");
    t.Label4 = QStringLiteral("帳簿データが削除されています。");
    t.Label5.clear();
    t.Label6.clear();
  }
  return t;
}
