#pragma once
// The preset accounts per process kind (自動設定用_科目): six rows, one column
// per kind holding a 科目ID or one blank, and 売上相手科目, the counter account
// of the sales account in the same row. The checks and the write of the
// screen that sets them one kind at a time.
#include <QString>
#include <array>

inline constexpr int 既定科目行数 = 6;
using 科目名群 = std::array<QString, 既定科目行数>;

// The kinds of the screen's options 0 to 9 and their captions (7 and 8
// name the main bank account).
inline constexpr int 処理種別数 = 10;
QString 処理種別(int index);
QString 処理種別表題(int index);

// Writes the kind's column (or "売上相手科目") from the six names: the code
// of each name, one blank for an empty box. Only that column changes.
void 自動設定用勘定科目_書込み(const QString& 処理区分, const 科目名群& 名);
// The column of the kind as six codes (trimmed; NULL as empty).
科目名群 既定科目読込み(const QString& 列名);

int FUN仕入設定科目点検(const 科目名群& 名);
int FUN売上設定科目点検(const 科目名群& 名);
// 1 and the first sales account without a counter account; else 0.
int FUN売上の相手科目保存前点検(const 科目名群& 名, const 科目名群& 相手, QString& 科目名);
// -1 when the counter account is allowed for the sales account, else 0.
int FNU相手禁止科目調べ(const QString& 科目ID, const QString& 相手科目ID);
// The fixed counter account of one of the three fixed sales accounts; empty
// for any other account.
QString 固定相手科目ID(const QString& 売上科目ID);

// The save with its checks, question and end message; true when written.
bool 既定科目登録(const QString& 処理区分, const 科目名群& 名, const 科目名群& 相手);

// How a typed account text is resolved on Enter.
enum class 科目入力種別 { 空, 番号, 検索, 名前 };
科目入力種別 科目入力判定(const QString& 文字);
// The code of the account the number or exact name stands for; empty when
// there is none.
QString 科目入力解決(const QString& 文字);
