#pragma once
// What the saved-list viewer does to a list without a window: the
// statement it shows, the include marks it toggles and inverts, the counts,
// deleting and renaming a list, and the plain-table printout of the grid.
// Names reach SQL only quoted; values are bound.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <cstdint>

namespace printing {
class キャンバス;
}

namespace 抽出済み {

// The two include marks: per row (DM用) and per customer (宛名専用).
enum class 方式 { DM用, 宛名専用 };
QString 印列(方式 m);

inline constexpr int 対象色 = 0xFFFFC0;  // RGB (192, 255, 255)
inline constexpr int 対象外色 = 0xFFFFFF;

struct 題名 {
  bool 有り = false;
  QString 名;  // the catalogue's spelling
  QString 日付, 抽出元, 重ね元, 項目;
};
// The catalogue row of the list whose name folds to 名.
題名 題名読込み(const QString& 名);

// The table of the list 名 (全顧客 included), "" when it has none.
QString 表示表(const QString& 名);

struct 表示文 {
  QString sql;  // empty: the kind has no layout
  QVariantList 値;
};
// fun_表示用SQL文: the rows of the list in 訪問順, the columns by its kind;
// on a client only the own staff's customers.
表示文 fun_表示用SQL文(const QString& 抽出元, const QString& 項目, const QString& 名);

// 手動抽出チェック: flips one row's mark (DM用) or every row of the customer
// (宛名専用).
void 手動抽出チェック(const QString& 名, 方式 m, const QString& ID2, const QString& 顧客ID);
// Flips the mark of every row the viewer shows.
void 対象者反転(const QString& 名, 方式 m);
// Rows marked in the mode / all rows, of customers still in the register
// (on a client, the own staff's only).
int FUN対象者算出(const QString& 名, 方式 m);
int FUN抽出総数算出(const QString& 名);

// Deletes the catalogued list (its rows and its table, one transaction);
// false when 名 is no catalogued list.
bool リスト削除(const QString& 名);

// The rename's checks; 新 comes back with its half-width blanks made
// full-width. 0 accepted; otherwise 1 with the message, and 選択 the
// character to select in the new-name box (start, length; -1 none).
int16_t FUN保存前の点検(const QString& 旧, QString& 新, QString& 文, int& 選択開始, int& 選択長);
// fun不適格文字の点検2: 1 with the 1-based position of the first refused
// character, else 0.
int16_t fun不適格文字の点検2(QString& 名, int& 位置);
// Renames the table and its catalogue row in one transaction; a failure
// (db::DbError) leaves both under the old name.
void 名簿名変更(const QString& 旧, const QString& 新);

// The grid as the printout reads it: every column but the hidden first,
// with its heading and width in twips; each row's cells and the colour of
// its 顧客ID cell.
struct 印刷表 {
  QStringList 見出し;
  QList<double> 幅;
  QList<QStringList> 行;
  QList<int> 色;
  double 総幅() const;
};

QString FUN印刷向き(const 印刷表& t);  // "縦", "横" or "不可"
QString FUNデータ成型(const QString& 値, const QString& 見出し);
// Bytes a column's text may take; 見積 leaves out 購入価格's extra byte.
int 許容バイト(double 幅, const QString& 見出し, bool 見積 = false);
int FUNページ数確認(const 印刷表& t);
// Draws the table on the canvas: 印刷 pages it on the printer, else one
// long sheet up to line 200. The caller has set the target and its font.
void 印刷プレビュー(printing::キャンバス& p, const 印刷表& t, const QString& リスト名, bool 印刷);

}  // namespace 抽出済み
