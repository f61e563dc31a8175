#pragma once
// The master pick list without its window: the masters it serves and how it
// shows them, the codes and names typed in place of a reading, and the list
// query. Table and column names come only from the fixed table inside; a
// master the list does not serve is refused ("キャンセル", or an empty query).
// The window is masters/ui/master_picker.h.
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <optional>

namespace マスター選択 {

inline const QString キャンセル = QStringLiteral("キャンセル");

enum class 種類 { 分類, 一般, 顧客, 仕入先 };

// One master the list serves: grid columns 1 to 3 (4: the telephone of
// customers and suppliers).
struct 定義 {
  const char* 表名;
  種類 区分;
  const char* キー列;      // column 1, the key handed back
  const char* かな列;      // column 2 as stored
  const char* かな見出し;  // its heading and the name the hint gives it
  const char* 名列;        // column 3
  const char* 題名;        // window caption; nullptr: the classification caption + "選択"
  const char* 案内中段;    // middle line of the hint; nullptr: built from the caption
  const QString* 見出し;   // classification caption; nullptr for the other masters

  bool 取引先() const { return 区分 == 種類::顧客 || 区分 == 種類::仕入先; }
};

// The master of that table name, or nullptr.
const 定義* 定義取得(const QString& 表名);

QString 画面題名(const 定義& m);
// Headings of grid columns 1 .. 3 (4 for customers and suppliers).
QStringList 列見出し(const 定義& m);
// The hint below the grid: three lines joined by carriage returns.
QString 案内文(const 定義& m);

struct 画面配置 {
  std::array<int, 5> 列幅;  // twips, columns 0 .. 4
  int 表幅;                 // the grid: the columns plus 350
  int ヘルプ番号;
  bool AB枠;  // FrmABクラス shown
};
画面配置 配置取得(const 定義& m);

// The list statement and its bound values.
struct 検索文 {
  QString SQL;
  QVariantList 引数;
  bool 有効() const { return !SQL.isEmpty(); }
};

// The list query of a master for condition column 条件NO (2 reading, 3 name,
// 4 telephone; any other: all rows) and text 条件文字: the column must begin
// with the text; a leading "*", "＊" or "/" looks for it anywhere, "/" also
// turning 条件NO into 4 (written back); a leading "?" or "？" is dropped.
// ABクラス (customers and suppliers only) keeps the rows whose 客層 holds A
// or B; on a client workstation customers are only those of 本機担当ID.
// An unknown master gives an empty query.
検索文 検索用SQL文作成(const QString& 表名, int& 条件NO, const QString& 条件文字, bool ABクラス = false);
// Whether the query finds a row.
bool 該当有り(const 検索文& s);

// The code of the row named exactly 名前, for the classification and
// relation masters; empty for no such row, an empty name or another master.
QString FUN_MT名でID検索(const QString& 表名, const QString& 名前);
// A typed number in the master's code form, or "ER" after a message.
QString FUNコード点検(const QString& 表名, const QString& 入力値);
// "有り" when exactly one row has the key; "無し" after a message otherwise.
QString FUNコード確認(const QString& 表名, const QString& コード);

// What fun_MT選択 settles without its window: an exact name of a
// classification or relation, or a typed number (the key, or "キャンセル"
// after the checks' messages); "キャンセル" for a master not served. None
// when the list must open.
std::optional<QString> 画面前解決(const QString& 表名, const QString& 入力値);

// The list's font size (points) from 選択文字サイズ: 9 where the setting
// is not a size, within the bounds below.
inline constexpr double 最小文字サイズ = 6;
inline constexpr double 最大文字サイズ = 36;
double 文字サイズ読込み();
// The size one point up (+1) or down (-1), kept within the bounds and
// stored at once in 選択文字サイズ.
double 文字サイズ変更(double 現在, int 増減);

// The A/B state the customer list opens with (選択顧客AB客), and its store.
bool 顧客AB既定();
void 顧客AB保存(bool 選択);

}  // namespace マスター選択
