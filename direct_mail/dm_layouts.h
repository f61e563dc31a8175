#pragma once
// A direct-mail layout as the book keeps it: one header row of
// DM用紙向きデータ and its rows of the four block tables, all under F_NAME.
// Positions are millimetres, text sizes points, picture sizes twips, colours
// red + 256 green + 65536 blue; an empty text is stored as one blank. Names
// are always bound and compared whole.
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <stdexcept>

#include "common/after_commit.h"

namespace dm_layout {

inline constexpr int 共通文数 = 50;
inline constexpr int 挨拶文数 = 3;
inline constexpr int 個別文数 = 10;
inline constexpr int 画像数 = 10;

// One text block row (common text, greeting or individual line).
struct 文行 {
  int NO = 0;
  QString コメント = QStringLiteral(" ");
  double POSX = 0, POSY = 0, サイズ = 11;
  QString 書体 = QStringLiteral("ＭＳ ゴシック");
  double 色 = 0;
  int 表示有無 = 0;
  QString 共通文組番号 = QStringLiteral(" ");  // individual lines only
  // What a reader finds null: the readers choose their own defaults.
  bool POSX無 = false, POSY無 = false, サイズ無 = false, 書体無 = false, 色無 = false, 表示無 = false, コメント無 = false;
};

struct 画像行 {
  int NO = 0;
  QString 画像ファイル名;
  double POSX = 0, POSY = 0, サイズX = 0, サイズY = 0;
  int 表示有無 = 0;
  // Where the picture comes from when it is not a file of ZUG yet (taken in
  // from outside): the save copies it in. Empty for a file of ZUG.
  QString 取得先 = {};
};

struct 見出し {
  QString 区分TBL;
  QString 用紙向き = QStringLiteral("縦置き");  // a null reads so
  QString 用紙サイズ = QStringLiteral("A4");    // a null reads so
  QString 登録日時;
};

// The whole layout as a save writes it.
struct 文面 {
  QString 区分TBL, 用紙向き = QStringLiteral("縦置き"), 用紙サイズ = QStringLiteral("葉書");
  QVector<文行> 共通文, 挨拶文, 個別文;  // written in their order, NO as they hold
  QVector<画像行> 画像;
};

// The header row of the name, if any.
std::optional<見出し> 見出し読込み(const QString& 名);
bool 文面有無(const QString& 名);
// The rows of DM共通文データ, DM挨拶文データ or DM個別文データ, by NO.
enum class 表 { 共通文, 挨拶文, 個別文 };
QVector<文行> 行読込み(表 t, const QString& 名);
QVector<画像行> 画像読込み(const QString& 名);

// Replaces every row of the name with the layout in one transaction: the
// deletion and every append, the header last with the time of the save.
// A failure rolls back and leaves the previous layout and ZUG as they were.
// After the commit the picture files the old rows named and nothing names
// now are removed; that clean-up's failure leaves the saved layout standing
// and is given back for the caller to tell.
// Pictures taken in from outside ZUG are copied into ZUG inside the
// transaction, under a free name when theirs is taken, and removed again
// when it rolls back; a file that cannot be copied stops the save
// (画像保存エラー). Their rows name the file written.
[[nodiscard]] 確定後失敗 文面保存(const QString& 名, const 文面& d);

struct 画像保存エラー : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// ZUG of the data folder, ending in "/".
QString 画像フォルダ();
// A name ZUG does not hold and the save has not given yet: the name
// itself, else "名前(2).ext", "名前(3).ext", ...
QString 空き画像名(const QString& 名, const QStringList& 使用中);

// Texts stored: one blank for an empty text.
inline QString 格納文字(const QString& s) { return s.isEmpty() ? QStringLiteral(" ") : s; }

}  // namespace dm_layout
