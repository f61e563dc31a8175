#pragma once
// The steps every workbook writer shares, and the copy of a list grid into
// the first sheet. A writer builds its workbook in memory and saves it under
// folder + file name + ".xls" (kept as ".xlsx"); the previous workbook of that
// name stays as it was until the new one is renamed into place, so a failed
// or stopped export never leaves the folder without it.
#include <QString>
#include <cstdint>
#include <functional>

namespace excel {
class シート;
}

// What one writer did. Callers show their own end message only after 書込み済み.
enum class 書込み結果 {
  書込み済み,
  書込みなし,  // stopped, or nothing to write; no message was shown
  失敗,        // the writer has shown its failure message
};

// The program-wide stop request of the sales-analysis export: 1 means "stop".
// The cross tabulation clears it before it starts the writer and its stop
// button sets it; only the sales-analysis copy reads it.
inline std::int16_t エクスポート中止FLAG = 0;

namespace workbook {

inline const QString エクスポート終了 = QStringLiteral("エクスポート終了");
// The messages of the two reported failures.
QString 保存先不正文();  // the file cannot be written or renamed into place
QString 書込み不可文(const QString& 内訳);  // the workbook itself was refused

// The end message of the grid writers for a folder.
QString 終了文(const QString& フォルダー);

// Whether a title may name the workbook: it holds no path separator, no "..",
// no character a file name may not hold (also none a workbook refuses in a
// sheet name), and is not blank.
bool ファイル名適格(const QString& 名前);

// A grid cell's text read as a number: digits with an optional sign, one
// decimal point and thousands separators, surrounding blanks allowed. An
// empty text, or one without a digit, is no number.
bool 数値読取り(const QString& 文字, double& 値);

// The common steps: a workbook folder + ファイル名 + ".xls" whose first sheet,
// named シート名 (cut to the 31 characters a workbook allows), is filled by
// 記入; 記入 returns false to stop (nothing saved, 書込みなし). Shows the
// failure message itself; shows no end message.
書込み結果 ブック書込み(const QString& フォルダー, const QString& ファイル名, const QString& シート名,
                      const std::function<bool(excel::シート&)>& 記入);

// A list grid as the copy reads it: R rows (row 0 the heading), C columns
// (column 0 never copied), the text of a cell.
struct 表源 {
  int 行数 = 0;
  int 列数 = 0;
  std::function<QString(int 行, int 列)> 文字;
};

// What the copy tells the calling screen while it runs.
struct 転記通知 {
  std::function<void(int)> 進捗最大;
  std::function<void(int)> 進捗値;
  std::function<void(const QString&)> カウンター;  // remaining cells / 10
  std::function<bool()> 中止確認;                 // after every cell: true stops
};

struct 転記方式 {
  bool 進捗値初期化 = false;  // the progress value goes to 0 at the start
  bool 数値変換 = false;      // cells that read as numbers are written as numbers
  bool 残数表示 = false;      // counter label and stop request after every cell
};

// Heading row in sheet row 1, grid row r in sheet row r + 3, grid column c in
// sheet column c. Returns false when stopped.
bool グリッド転記(excel::シート& s, const 表源& 表, const 転記通知& 通知, const 転記方式& 方式);

}  // namespace workbook
