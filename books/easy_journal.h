#pragma once
// The easy-journal templates of 簡単入力用仕訳データ without windows: numbers
// (new, compactions, moves), the capacity, the kind filter's view, reading,
// rewriting and deleting one template, the list's lines, and the exchange
// file 簡単仕訳用データ.mdb both ways with the import's backup.
//
// A template's rows have no column for their order: every writer inserts
// them in row order and every reader and copier reads ORDER BY rowid.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace 簡単仕訳 {

// One stored row, texts as stored (NULL read as the empty text).
struct 雛形行 {
  // 64 bits: an exchange file's number beyond 32 bits is told, not cut.
  qint64 登録番号 = 0;
  QString 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, 貸方金額, 相手先コード, 掛摘要文;
  // Set by the exchange file's reader where its 登録番号 is no whole number
  // (登録番号 is then 0): the file's text of it.
  std::optional<QString> 不正な番号;
};

constexpr int 最大登録数 = 1000;

// The greatest 登録番号 plus one, "1" for an empty table.
QString FUN最大新番号設定();
// "可" while fewer than 1000 templates are stored, else "不可".
QString FUN登録可否();
int 登録件数();

// The editor's compaction: every template, in number order, becomes
// 1001 … 1000 + n. The whole mapping is computed first, so no two templates
// meet on a number on the way. Joins the caller's transaction when there is one.
void 全番号整理();
// The list's compaction of 1001 … 2000 into 1001 …, leaving other numbers;
// 進捗(i − 1000) after each number. One transaction.
void 範囲番号整理(const std::function<void(int)>& 進捗 = {});

// Moves template 移動元 onto 移動先: the templates in between shift one place
// towards 移動元's place. The moved rows are taken by their number before
// the shift, so two templates sharing a memo stay apart.
void データ並替え(const QString& 摘要文, int 移動先, int 移動元);

// The list's kind filter (the option's objectName, "Option全部" …).
QString 抽出条件(const QString& 表示区分);
// Rebuilds 簡単入力用抽出番号 as a view of this connection only.
void 該当番号抽出(const QString& 表示区分);

std::vector<雛形行> 雛形読込み(int 登録番号);
void 雛形削除(int 登録番号);
// Deletes the template's rows, adds 行 in their order under 登録番号 and
// renumbers every template, in one transaction.
void 雛形書込み(int 登録番号, const std::vector<雛形行>& 行);
// Whether another template (another number) already uses the memo.
bool 同名摘要文有無(const QString& 摘要文, int 自番号);

// The rows of the templates in 簡単入力用抽出番号, in the list's order
// ("Option番号順", "Option借方科目順", "Option貸方科目順").
std::vector<雛形行> 一覧行読込み(const QString& 並び順);

// ---------------------------------------------------------------- the list's lines

struct 一覧行 {
  QString 番号, 摘要文, 借方科目名, 借方金額, 貸方科目名, 貸方金額;
  // An account the chart no longer has: its stored code stands for the
  // name, and these say so; empty otherwise.
  QString 借方注意, 貸方注意;
  bool 色付き = false;
};
// Walks the rows into lines: a run of one number starts with its number and
// memo (15 characters, then 16 … 35 on a second line) and flips the tint.
// 色切替 carries the tint between reads.
std::vector<一覧行> 一覧行作成(const std::vector<雛形行>& 行, bool& 色切替);
// "科目コード [ … ] は 勘定科目に 登録されていません".
QString 無い科目の文(const QString& 科目ID);

// ---------------------------------------------------------------- exchange file

inline const QString 交換ファイル名 = QStringLiteral("簡単仕訳用データ.mdb");

// The four steps of the export, on 作成先フォルダー (no trailing "/").
void 勘定科目マスターテーブル作成(const QString& 作成先フォルダー);
void 簡単仕訳用mdbテーブル作成(const QString& 作成先フォルダー);
void 送信用勘定科目データコピー(const QString& 作成先フォルダー);
void 送信用簡単仕訳用データコピー(const QString& 作成先フォルダー);
// Creates the file when missing, then refills both tables.
void 交換ファイル書出し(const QString& 作成先フォルダー);

// The exchange folders: ~/A_KANTAN and the backup folder in the data folder.
QString 交換フォルダー();
QString 控えフォルダー();

// Reads the file's templates, ascending 登録番号 and stored order within one.
// Throws 失敗説明::別ファイルの失敗 (its DbError MissingFile when the file is
// not there); the writers above throw it too, for the file they write.
std::vector<雛形行> 交換ファイル読込み(const QString& フォルダー);

// Writes the backup of the book's accounts and templates: a new file beside
// the old one, put in its place once complete.
void 簡単仕訳用データの控え作成();

// One template of an exchange file: its rows 行[先頭, 末尾) (one 登録番号)
// and, when it stays out of the book, why, naming its number in the file.
struct 取込み雛形 {
  size_t 先頭 = 0, 末尾 = 0;
  QString 除外理由;
};
// The templates read from an exchange file (rows of one 登録番号 together)
// and which of them 取込み区分 keeps out. One check for every mode: out
// stays only what would corrupt the book, a number that is no whole number
// or, where it is kept, is no positive 32-bit one; an add with no number
// left to give; an amount that is no number or beyond a double; control
// characters. Whatever else the file holds goes in as it is: a blank memo,
// long texts, more than six rows, account codes the chart lacks.
std::vector<取込み雛形> 取込み点検(const QString& 取込み区分, const std::vector<雛形行>& 行);

struct 取込み結果 {
  int ファイル件数 = 0;  // templates in the file
  int 件数 = 0;          // templates copied
  // One line per template that was left out, renamed, or that the editor
  // or a voucher will not take as it is.
  QStringList 注記;
};

// Copies the templates of 行 that 取込み点検 lets in, by 取込み区分 ("追加",
// "入換え", "戻す"), in one transaction: the replace and restore delete
// first; the add numbers on and renames a clashing memo. No capacity applies.
取込み結果 雛形取込み(const QString& 取込み区分, const std::vector<雛形行>& 行);
// Set by tests: called before each copied row; throwing stops the copy.
extern std::function<void(int 行番号)> 取込み行前;

}  // namespace 簡単仕訳
