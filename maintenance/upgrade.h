#pragma once
// The data-version upgrade run at every start.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

struct 設定既定値 {
  QString NO, 設定項目, 設定値;
};

// Every global settings key of a new book file with its default.
QList<設定既定値> 全体設定既定値();

// The indexes the frequent lookups need, as a book file must have them.
struct 必要索引 {
  QString 名前, 定義;
  // Run in the same transaction before the index is made: what the rows
  // must have mended first (a unique key over older data).
  std::function<void()> 前処理 = {};
};
QList<必要索引> 必要索引一覧();

// Creates those of the list the book file lacks or has to an older
// definition. They only make reads faster: a book file that cannot be
// written now gets them another time.
void 索引補完();

// The month totals a book keeps: the schema script that makes each one's
// tables and triggers, and the statements that fill them from the lines, in
// the order they are filled.
struct 月計定義 {
  QString スクリプト, 充填;
};
const QList<月計定義>& 月計一覧();

// A book file made before the month totals per account and per product gets
// their tables and triggers and is filled from its lines, in one
// transaction; a book that cannot be written now gets them another time.
void 月計補完();

// The version stored in every book file this program writes: major "."
// minor "." "00"; the revision never counts.
QString 帳簿バージョン();
// The program's version as shown: major "." minor "." revision.
QString 表示バージョン();

// "無し" when the book on 共通接続 has no settings table; otherwise adds
// the row バージョンNO when it is missing and gives "有り".
QString FUNバージョンNO記録場所点検();

// The texts the driver puts on the upgrade window.
struct 更新画面文 {
  QString Label1, Label2, Label3, Label4, Label5, Lbl実行状態;
  QString 設定値テーブル有無;
};
// Shows the upgrade window modally; returns when it closes (a cancel ends
// the program inside it). Unset, the upgrade runs without a window.
using 更新画面表示 = std::function<void(const 更新画面文&)>;
更新画面表示 更新画面設定(更新画面表示 f);

// The driver, at every start and after every restore: the version first;
// a current book gets its month totals and indexes completed; an older one
// is shown in the upgrade window. Gives "不要" or the window's result.
QString データバージョンアップ();

// A run that stopped at a step: the book file is as it was, the work
// folder is kept; or, 書込み済み, a failure after the upgraded book was
// written (what was left is finished at the next start).
struct 更新失敗 : std::runtime_error {
  int 段階;
  QString 名前, 内容;
  bool 書込み済み = false;
  QString 詳細;  // the book's own number and text, for behind the detail button
  更新失敗(int n, const QString& name, const QString& text, const QString& detail = {});
};

// The run of the start button: a work copy in TEMPFOLDER/, every step on
// it, each in a transaction of its own, the integrity check, the copy
// written into the book file in one step, the obsolete files and the work
// folder removed, 共通接続 on the book again. 設定値テーブル有無 as the
// driver found it. Throws 更新失敗 with 共通接続 back on the untouched book.
void 更新実行(const QString& 設定値テーブル有無);

// A run broken off after it wrote the book (the book records it): its work
// on files outside the book is done now. The driver calls it on a current
// book.
void 未了更新完了();

// Tests stop a run at a named point ("作業写し" once 共通接続 is on the work
// copy, "点検" before its integrity check, "書戻し" before the book is
// written, "書戻し後" once it is) by throwing or killing here.
extern std::function<void(const QString& 段階)> 更新障害点;

// The files of older versions removed from the data folder after a run.
const QStringList& 旧版ファイル一覧();
