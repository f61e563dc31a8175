#pragma once
// The shop name block as stored: ten text lines in 請求書自社名データ, the
// pictures in 請求書ロゴデータ (files in the data folder's ZUG), and the three
// frame keys of 各種設定値. Positions are millimetres from the block's
// corner, picture sizes twips at scale 1, colours RGB longs.
#include <QImage>
#include <QList>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace 自社名欄 {

inline constexpr double 換算 = 56.7;     // twips per millimetre of the block
inline constexpr double 内側余白 = 50;   // twips from the frame's corner to position 0
inline constexpr double 枠幅 = 4300;     // the block at scale 1, twips
inline constexpr double 枠高さ = 2200;
inline constexpr int 行数 = 10;
inline constexpr int ロゴ数 = 5;         // 0..3 for every document, 4 for invoices only

struct 社名行 {
  int16_t ID = 0;
  QString コメント = QStringLiteral(" ");
  float POSX = 0, POSY = 0;
  float サイズ = 11;
  QString 書体 = QStringLiteral("ＭＳ 明朝");
  double 色 = 0;
  int16_t 表示有無 = 0;
};

struct ロゴ行 {
  int16_t ID = 0;
  QString ファイル名;
  QString フォルダ;
  float POSX = 0, POSY = 0;
  float サイズX = 0, サイズY = 0;
  int16_t 表示有無 = 0;
  // A row without a file name is no picture, whatever 表示有無 says.
  bool 画像有り() const { return !ファイル名.isEmpty(); }
};

struct 枠設定 {
  int 枠色 = 0;
  int 枠内色 = 14737632;
  int 太さ比 = 3;
};

// Every text line in ID order (the drawing uses the first ten).
QList<社名行> 社名行読込み();
// The text lines a printed block draws: those above, or for a design with
// no text in any line and no picture shown (a new book's) the shop's name
// from its company data, on a receipt its receipt name first.
QList<社名行> 印字社名行(bool レシート);
// Writes the ten lines as a whole: every row deleted, ten appended with ID
// 0..9 (an empty text stored as one blank), in one transaction.
void 社名行保存(const std::array<社名行, 行数>& 行);

// Picture rows with ID up to 最大ID, in ID order.
QList<ロゴ行> ロゴ行読込み(int 最大ID = 4);
// Pictures 0 to 3 as the block draws them: highest ID first.
QList<ロゴ行> 自社ロゴ行読込み();
std::optional<ロゴ行> ロゴ4行読込み();
// Replaces the row of each given slot (delete by ID, insert one), all in
// one transaction; slots not given keep their rows.
void ロゴ行保存(const QList<ロゴ行>& 行);

// While one lives, the text lines, the printed ones, pictures 0 to 3 and 4
// as read above and the images read by 画像読込み are kept and given again:
// a run that draws the block on every invoice reads them once (a block with
// no text keeps the shop's name as the company data gave it first). Saving
// through 社名行保存 or ロゴ行保存 drops them. Scopes nest; the outermost one
// keeps. Meant for one run, never across a user's turns.
class 行保持 {
 public:
  行保持();
  ~行保持();
  行保持(const 行保持&) = delete;
  行保持& operator=(const 行保持&) = delete;
};

// The picture file of that name in 画像フォルダ(); a null image where it is
// missing or unreadable.
QImage 画像読込み(const QString& ファイル名);

// The frame keys read as numbers (leading number of the text, else 0).
枠設定 枠設定読込み();
void 枠設定書込み(const 枠設定& 設定);

// "細い" 1 .. "極太" 6; any other text 0, any other number "".
int FUN線の太さ数字に変換(const QString& 名前);
QString FUN線の太さ文字に変換(int 番号);
const QStringList& 線の太さ名一覧();

// データ領域パス + "ZUG/".
QString 画像フォルダ();
// The part of a path after its last separator ("/" or "\").
QString FUNイラスト文字ファイル名取得(const QString& パス);

// Bringing a chosen picture into ZUG. A file already in ZUG stays where it
// is; a file of the same name and the same bytes is used as it is; a
// different file of the same name is never replaced: the copy takes the
// first free name "名前(2).ext", "名前(3).ext", ...
struct 取込結果 {
  bool 成功 = false;
  QString ファイル名;  // the name inside ZUG
  QString 内容;        // why it failed
};
取込結果 画像取込み(const QString& 元パス);

// 1 when the name has a double-byte or half-width katakana character once
// full-width letters, digits, signs and katakana are narrowed; else 0.
int16_t FUN日本語フォントチェック(const QString& フォント名);

}  // namespace 自社名欄
