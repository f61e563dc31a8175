#pragma once
// The steps of the data-version upgrade and the idioms they are built from.
// Every step probes the work copy and changes only what it finds missing or
// old, so one fixed list brings a book of any older layout up to date.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

#include "maintenance/upgrade.h"

namespace 更新 {

// What a new book file has, read once per process from the schema scripts
// (a book made in memory costs a few milliseconds, and a run asks often):
// its tables, then indexes, then views and triggers, each in script order;
// each table's columns; the global settings rows with their defaults.
struct 新帳簿の物 {
  QString 種類, 名前, 表, sql;
};
struct 新帳簿の列 {
  QString 名前, 型;
  int 主キー;
};
struct 新帳簿の形 {
  std::vector<新帳簿の物> 物;
  QHash<QString, std::vector<新帳簿の列>> 列;
  QList<設定既定値> 既定値;
};
const 新帳簿の形& 新帳簿();

// One entry of the step list: its number, its name and its procedure.
struct 段階 {
  int 番号;
  const char* 名前;
  void (*実行)();
};

// The 114 steps in the order they run.
const std::vector<段階>& 段階一覧();

// What the steps of one run share.
struct 実行文脈 {
  QString 作業フォルダー;      // data folder + "TEMPFOLDER/"
  QString 設定値テーブル有無;  // "有り" or "無し", as the driver found it
  // Work on files outside the work copy, done in step order once the
  // upgraded book has been written: a failed run leaves the files alone.
  std::vector<std::function<void()>> 後処理;
  // Progress on the window; unset, nothing is shown.
  std::function<void(const QString&)> 状態表示;
  std::function<void(const QString&)> 件数表示;
  // 最大 below 0 leaves the bar's maximum as it is.
  std::function<void(int 最大, int 値)> 進捗表示;
  // Called before each step with its number (tests inject failures here).
  std::function<void(int 番号)> 段階前;
  // Runs the workflow around the steps alone (the bench of its own cost).
  bool 段階省略 = false;
};
実行文脈& 文脈();

// The data folder's file of that name, its case ignored as the old
// program's file system did; the plain path when there is none.
QString 領域ファイル(const QString& 名);

// --- the idioms, on 共通接続 (the work copy during a run) ---

// Lets the window repaint; user input waits until the run is over.
void 待機();
void 状態(const QString& 文);

bool 表有無(const QString& 表);
bool 列有無(const QString& 表, const QString& 列);
// The declared type of a column, upper case ("TEXT(50)"); empty when missing.
QString 列型(const QString& 表, const QString& 列);
// n of a TEXT(n) column; 0 for any other type or a missing column.
int 列幅(const QString& 表, const QString& 列);

// A column of a table a step creates: 型 is the declared type (TEXT(n),
// TEXT, INTEGER, REAL, SINGLE); 既定 an SQL literal for DEFAULT ("''",
// "0"), empty for none.
struct 列定義 {
  QString 名前;
  QString 型;
  QString 既定 = {};
};
// Creates the table with its columns in order; no key, no index.
void 表作成(const QString& 表, const std::vector<列定義>& 列);
// Adds a column at the end of the table.
void 列追加(const QString& 表, const 列定義& 列);
// Drops a column; a table rebuild where SQLite refuses (an index or a
// trigger names it).
void 列削除(const QString& 表, const QString& 列);

// Settings rows: when 項目 is missing (global, or the "A0" row of a
// per-workstation key) adds it and its companions, in order; a present key
// adds nothing, whatever companions it lacks.
struct 設定行 {
  QString NO, 項目, 値;
};
bool 設定行有無(const QString& 項目, bool 端末 = false);
void 設定行点検(const std::vector<設定行>& 行, bool 端末 = false);

// Width form: widens TEXT(n) 列 to 幅 when it is 上限 or narrower; the
// values are trimmed and the column moves to the end of the table.
void 幅拡張(const QString& 表, const QString& 列, int 上限, int 幅);
// Marker form: unless 目印表 has 仮列, makes each listed column REAL
// (values kept, column moved last); the marker table keeps 仮列.
struct 倍精度列 {
  QString 表, 列;
};
void 倍精度化(const std::vector<倍精度列>& 列, const QString& 目印表, const QString& 仮列);

// Rebuilds the table with 列 re-declared as 新型 and moved to the end,
// carrying its values through 値式 (an SQL expression of the old column's
// name); indexes and triggers of the table are made again.
void 列再定義(const QString& 表, const QString& 列, const QString& 新型, const QString& 値式);

// --- the steps built here ---
void フォルダー属性解除段階();                  // 1
void 設定値テーブル作成段階();                  // 2: only without a settings table
void 各種設定値テーブル作成();
void 各種設定値テーブル点検();                  // 4
void 分類A_テーブル点検();                      // 5
void ラベル設定値_テーブル点検();               // 6
void 抽出済み題名_テーブル点検();               // 7
void 簡単仕訳用データ_テーブル点検();           // 8
void 摘要文データ_テーブル点検();               // 9
void 活動情報_テーブル点検();                   // 10
// Right after step 113: the month totals, the indexes and, until the
// steps bring their own, the missing global keys.
void 月計と索引の補完();
void バージョン記入();                          // 114

// The address-label presets of step 6 (also the starter book's rows).
struct ラベル配置 {
  int NO;
  double トップマージン, ラベル高さ, 縦間隔;
  int 最大段数;
  double 左マージン, ラベル幅, 横間隔;
  int 最大列数;
  const char* ラベル種類;
};
const std::vector<ラベル配置>& ラベル配置一覧();

}  // namespace 更新
