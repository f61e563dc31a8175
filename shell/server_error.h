#pragma once
// What the server-error dialog says about a failed open of the book file: the
// checklist the user should go through, worded after the failure.
#include <QString>

namespace db {
class DbError;
}

struct サーバーエラー文面 {
  QString 題名 = QStringLiteral("サーバーエラー");
  bool 破損 = false;  // a damaged book: no server to check, no retry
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

// The number the dialog is given for a book file that opens but is no sound
// book; its description is the reason in the user's words.
constexpr int 帳簿破損番号 = 3049;
// The numbers the start-up's own checks of an open book raise.
constexpr int 帳簿空番号 = -3049;
constexpr int 帳簿損傷番号 = -3050;
constexpr int 帳簿表欠落番号 = -3051;

// Whether the failure says the book file itself is damaged or no book.
bool 帳簿の損傷(const db::DbError& e);
// Why the book file is no sound book, in the user's words.
QString 帳簿破損理由(const db::DbError& e);
