#pragma once
// Spreadsheet workbooks (.xlsx through libxlsxwriter). A ブック collects its
// sheets and cells in memory; 保存 writes them to a temporary file beside the
// target and renames it into place only after a complete write, so a failed
// or stopped export leaves the previous workbook of that name as it was and
// never counts as saved.
#include <QDate>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace excel {

// How a cell looks. Empty 表示形式 is the general format; 文字サイズ 0 keeps
// the default size.
struct 書式 {
  QString 表示形式 = {};  // e.g. "#,##0", "yyyy/mm/dd"
  bool 太字 = false;
  double 文字サイズ = 0;
  friend bool operator==(const 書式&, const 書式&) = default;
};

// The most characters a sheet name may hold.
inline constexpr int シート名上限 = 31;

// A workbook's file path: a name ending in ".xls" keeps its stem and gets
// ".xlsx" ("在庫商品.xls" gives "在庫商品.xlsx"); any other name is kept.
QString ファイルパス(const QString& パス);

// The name cut to シート名上限 characters (a surrogate pair stays whole).
QString シート名(const QString& 名前);

class ブック;

// One worksheet. Rows and columns count from 1 (column 1 is A). Writing a
// cell again replaces it.
class シート {
 public:
  void 文字列(int 行, int 列, const QString& 値, const 書式& f = {});
  void 数値(int 行, int 列, double 値, const 書式& f = {});
  // A date value, shown as "yyyy/mm/dd" unless f names another format.
  void 日付(int 行, int 列, QDate 値, const 書式& f = {});
  // Width in characters of the default font, for columns 最初 to 最後.
  void 列幅(int 最初, int 最後, double 幅);
  void 列幅(int 列, double 幅) { 列幅(列, 列, 幅); }
  // Renames the sheet (cut to シート名上限 characters).
  void 名前設定(const QString& 名前);
  const QString& 名前() const { return 名前_; }

 private:
  friend class ブック;
  struct セル {
    std::variant<QString, double, QDate> 値;
    int 書式番号 = -1;
  };
  struct 幅指定 {
    int 最初, 最後;
    double 幅;
  };
  struct 置いたセル {
    int 行, 列;
    セル c;
  };
  シート(ブック& b, const QString& 名前) : ブック_(b), 名前_(シート名(名前)) {}
  void 置く(int 行, int 列, セル c);
  void 整列();

  ブック& ブック_;
  QString 名前_;
  // In the order written; 整列 puts them in row and column order, the last
  // write of a cell kept. Sheets are mostly filled in that order already.
  std::vector<置いたセル> セル_;
  std::vector<幅指定> 幅_;
};

struct 結果 {
  enum 種類 {
    保存済み,
    保存先不正,  // folder missing, not writable, or the file cannot be replaced
    書込み失敗,  // the workbook itself was refused (sheet name, cell range, ...)
    中止,        // the progress callback asked to stop
  } 種類 = 保存済み;
  QString 内訳;  // what failed, for the log or a detail line
  int システム番号 = 0;  // errno of a failed write to the disk, where one was seen
  bool 成功() const { return 種類 == 保存済み; }
};

// Called while cells go into the file: cells done so far and in all; false
// stops the save (nothing replaced, 中止 comes back).
using 進捗通知 = std::function<bool(std::int64_t 済み, std::int64_t 全体)>;

class ブック {
 public:
  // パス goes through ファイルパス. Nothing touches the disk before 保存.
  explicit ブック(const QString& パス);
  ~ブック();
  ブック(const ブック&) = delete;
  ブック& operator=(const ブック&) = delete;

  const QString& パス() const { return パス_; }
  // A new sheet after the others; the reference lives as long as the book.
  シート& シート追加(const QString& 名前);
  int シート数() const { return static_cast<int>(シート_.size()); }
  シート& シート番号(int 番号);  // from 1

  // Writes the workbook. The temporary file never outlives the call; on any
  // failure the file at パス() is left as it was. 通知 is called about every
  // thousand cells and once at the end.
  [[nodiscard]] 結果 保存(const 進捗通知& 通知 = {});

 private:
  friend class シート;
  int 書式番号(const 書式& f);
  結果 書出し(const QString& 一時パス, const 進捗通知& 通知);

  QString パス_;
  std::vector<std::unique_ptr<シート>> シート_;
  std::vector<書式> 書式_;
  QString 最初の誤り_;  // a misuse noticed while filling, reported by 保存
};

}  // namespace excel
