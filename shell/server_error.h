#pragma once
// What the server-error dialog says about a failed open of the book file: the
// checklist the user should go through, worded after the failure.
#include <QString>

struct サーバーエラー文面 {
  QString Label1 = QStringLiteral("サーバーが立ち上っていないか　接続されていません ");
  QString Label2 = QStringLiteral("サーバーに接続されていない");
  QString Label3 = QStringLiteral("サーバーが立ち上っていない");
  QString Label4 = QStringLiteral("サーバーにフォルダーがない");
  QString Label5 = QStringLiteral("サーバーのフォルダーが共有になっていない");
  QString Label6 = QStringLiteral("サーバーの名前が違っている");
};

// The texts for the failure 番号 with its description 内容 on the data
// folder データ領域パス; the design texts where the failure says nothing
// more precise.
サーバーエラー文面 FUNサーバーエラー文面(const QString& データ領域パス, int 番号, const QString& 内容);
