#pragma once
// In-store labels: the work list バーコードラベル編集用TBL, the register of
// issued labels バーコードラベル通常TBL and the numbering of in-store codes
// ("2", an 11-digit serial, the check digit; the last serial in the global
// setting バーコードMAX). Every write here is one transaction on the
// connection given; messages come after the commit.
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// One label's texts and prices as the work list and the register hold them.
struct ラベル内容 {
  QString 商品ID;
  QString 型式;
  qint32 仕入単価 = 0;
  double 売単価 = 0;
  double 税込単価 = 0;
  QString 容量, 摘要1, 摘要2, 摘要3;
  int 管理 = 1;
};

inline const QString 異状有り = QStringLiteral("異状有り");
inline const QString 異状有りメッセージ = QStringLiteral("異状有りﾊﾞｰｺｰﾄﾞは 一部 作成されもせんでした");

// In stock: the mark trimmed empty, or NULL. As SQL on the column 販売時仕訳ID;
// the NULL test and the range below "!" reach the rows through the
// column's index, the trim settles what the range lets in.
inline const char* const 在庫条件 =
    "(販売時仕訳ID IS NULL OR 販売時仕訳ID < '!') AND trim(ifnull(販売時仕訳ID, '')) = ''";

// "2", the serial as 11 digits with leading zeros, and the check digit.
QString インストアコード(qint32 連番);
// How many products carry the code as their Bコード.
int FUN既存登録ラベル確認(db::Connection& c, const QString& コード);
// The first code at or after 連番 that no product carries; 連番 ends at the
// serial of the code returned, or of the last one tried after 2000 skips,
// when the answer is "異状有り".
QString FUN新規バーコード作成(db::Connection& c, qint32& 連番);

// The serial last handed out, read from its setting as the leading number.
qint32 バーコードMAX読込み(db::Connection& c);

struct ラベル保存結果 {
  int 作成数 = 0;
  bool 異状 = false;  // the numbering gave up; the copies before it stay
  QStringList コード;
};

// Appends 枚数 copies to the work list, each under a new code, and writes
// the serial reached back (with its leading blank), all in one transaction.
// When the numbering gives up, the copies made before and the serial
// reached are kept and its message is shown after the commit.
ラベル保存結果 ラベル新規保存(db::Connection& c, const ラベル内容& 内容, int 枚数);
// Rewrites every work-list label from 開始 to 終了 (codes, both included)
// but its code; an empty selection touches nothing.
void ラベル変更保存(db::Connection& c, const ラベル内容& 内容, const QString& 開始, const QString& 終了);
// Deletes the work-list labels from 開始 to 終了; issued labels never.
void ラベル範囲削除(db::Connection& c, const QString& 開始, const QString& 終了);
// How many different products the work-list labels from 開始 to 終了 hold.
int FUN異機種混合のチェック(db::Connection& c, const QString& 開始, const QString& 終了);
// The work-list label of that code; false when there is none.
bool 作業ラベル読込み(db::Connection& c, const QString& コード, ラベル内容& 内容);

// After a print run: the whole work list into the register, dated 今日
// ("yyyy/mm/dd", today when empty) with the in-stock mark, and the work list
// emptied, in one transaction.
int 通常用バーコードラベルのテーブルへ移動(db::Connection& c, const QString& 今日 = {});

// Labels of the register in stock.
int 在庫ラベル数(db::Connection& c);

// Takes the chosen issued labels (by code) back into the work list under
// new codes, in one transaction: only the labels copied are retired as
// "再編集"; when the numbering gives up, the rest stay in stock and its
// message follows the commit. The serial reached is written back.
ラベル保存結果 ラベル編集表示復帰(db::Connection& c, const QStringList& 選択コード);

// The product's stock: the sum of its goods movements, every month.
double FUN在庫数(db::Connection& c, const QString& 商品ID);
// The remark text of that code in BC摘要文, "" when there is none.
QString FunBC摘要文(db::Connection& c, const QString& 番号);

// Preview pages of the work list on a sheet of 列数 × 段数 labels.
int ラベル総頁数(int 行数, int 列数, int 段数);

// The label rectangles of one sheet (left, top, width, height in the
// preview's units), row by row from the top, each row left to right.
struct ラベル枠 {
  double 左, 上, 幅, 高さ;
};
struct ラベル配置値;
QList<ラベル枠> シート枠一覧(const ラベル配置値& 配置, double 位置倍率);
// The index (0-based) of the rectangle that holds (x, y) strictly inside,
// -1 when none does.
int 枠番号(const QList<ラベル枠>& 枠, double x, double y);

// The code of the label under a click on page 頁 of the preview: beeps when
// the point lies strictly inside a label's place and answers its code, ""
// for an empty place; "" without a beep off every place. The work list's
// codes are read in full, however many there are.
QString FUNバーコード抽出(db::Connection& c, const ラベル配置値& 配置, double 位置倍率, int 頁, double x, double y);
