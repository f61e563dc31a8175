#pragma once
// 抽出SUB: saved customer lists and their catalogue 抽出済み題名. A list is a
// table of the book named by the list; its name is compared and resolved in
// the folded form of masters/list_table_names.h, quoted wherever it reaches
// SQL. Everything runs on 共通接続; database failures reach the caller as
// db::DbError.
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>

#include "common/after_commit.h"

// The inquiries' work table, a TEMP table of the connection.
inline const QString 抽出作業表 = QStringLiteral("TEMP_抽出済みデータ");

// Replaces the TEMP table 表名 by 選択句 + " " + 残り (a SELECT with its FROM,
// WHERE and ORDER BY; its values bound from 値), adds 抽出個人 and 抽出個別
// (1 in every row) unless the query delivered them, and ID2: the rows'
// numbers in the query's order, or 割賦ID for the instalment kind
// (区分 "クレジット欄").
void 抽出テーブル作成(const QString& 区分, const QString& 表名, const QString& 選択句, const QString& 残り,
                  const QVariantList& 値 = {});
// Raised by every build of a work table: an inquiry window that kept the
// number of its own build sees whether another window has replaced it since.
std::uint64_t 抽出テーブル版();

// Copies the work table into the list リスト名 and catalogues it, in one
// transaction: a failure keeps the earlier list of that name and its row.
// Refuses (db::DbError, nothing changed) a system name and a table that is
// no catalogued list. Beeps after the commit.
void 抽出済みリスト保存(const QString& 抽出元, const QString& 項目, const QString& 作業表, const QString& リスト名);

// Adds or updates the catalogue row of the list whose name folds to リスト名;
// the row takes the name as given. 日付 is now, ten years back for 全顧客.
// Joins the caller's transaction when one is open.
void 抽出済み題名登録(const QString& 抽出元, const QString& 項目, const QString& 重ね元, const QString& リスト名,
                    const QDateTime& 時刻 = QDateTime::currentDateTime());

// 0 when the table (resolved through the fold) can be read, 1 otherwise.
int16_t FUNテーブル有無点検(const QString& 表名);

// The checks and questions before an inquiry saves its work table under
// リスト名: 1 refused or declined (a message was shown), 0 go ahead. The name
// is left as typed.
int16_t FUN保存先名点検(QString& リスト名);

// 1 when the name folds to a table the program owns (the fixed names and
// every table of the schema, sqlite_… and TEMP_… names), else 0.
int16_t FUN使用不可テーブル名点検(const QString& リスト名);

// Builds the all-customers list (every caller passes "全顧客").
void 全顧客リスト作成(const QString& リスト名);
// Builds 全顧客 when it is missing, in one transaction that looks for it
// again, so two workstations opening at once build it once.
void 全顧客確保();

// The catalogued names, newest first (全顧客, dated back, last).
QStringList 抽出済みリスト一覧();
// The catalogued names but 全顧客, in the catalogue's order.
QStringList 重ね元リスト一覧();

// The kind of a catalogued list: "顧客基本", "買上累計", "購入記録", "保有記録",
// "クレジット", "顧客家族", or "" for another source or no row.
QString FUN抽出区分取得(const QString& リスト名);

// Deletes a direct-mail layout's rows in the five layout tables in one
// transaction; afterwards, under a write lock of its own, the layout's
// picture files that nothing names now. Beeps. The clean-up's failure
// leaves the deletion standing and is given back for the caller to tell.
[[nodiscard]] 確定後失敗 DM文面削除(const QString& 文面名);
// The step of the clean-up after a layout's commit, in the user's words.
inline const QString 画像整理手順 = QStringLiteral("使われなくなった 画像ファイルの 整理");
// The five deletes alone, inside the caller's transaction; gives the picture
// files the layout named, for the clean-up after the commit.
QStringList DM文面行削除(const QString& 文面名);
// Of the given picture files of ZUG, deletes those no layout or logo row
// names, keeping the cheque picture and the stock pictures the start-up
// copies there. Failures to delete are ignored.
void 未使用画像ファイル削除(const QStringList& 候補);
// The rows of DM画像データ and 請求書ロゴデータ that name the file.
int FUN画像使用数(const QString& ファイル名);
