/*
 * Moves label data between the editor's text fields and typed records, and runs the save. Both
 * display functions empty the fields, then fill them from the product data or the work list. ラベル保存
 * branches on 編集モード, checks and asks on the texts, and only after the last Yes builds a record
 * with ラベル欄読込み and hands it to the writer for new or changed labels. Filling the fields also
 * clears the mode, so it has to be set after the fill for a save to go ahead.
 */
#include "stock/label_entry.h"

#include <algorithm>
#include <cmath>

#include "common/lookups.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

namespace {

double 値(const QString& s) { return sql_functions::Val(s); }
double カンマ抜き(QString s) { return FUNコンマ除去数値(s); }
bool 拒否(const QString& 文) {
  msgbox::MsgBox(文, msgbox::vbOKOnly);
  return false;
}
bool 問い(const QString& 文) { return msgbox::MsgBox(文, msgbox::vbYesNo) == msgbox::vbYes; }

}  // namespace

void ラベル欄初期化(ラベル欄& f) {
  // The selection is copied out first because the assignment below wipes the whole struct.
  const QString 開始 = f.選択開始, 終了 = f.選択終了;
  f = ラベル欄{};
  f.選択開始 = 開始;
  f.選択終了 = 終了;
}

int FUN在庫管理有無(db::Connection& c, const QString& 商品ID) {
  const QVariant v = db::scalar(c, "SELECT 管理 FROM MT_商品 WHERE 商品ID = ?", {商品ID});
  // A product that is not found and a NULL 管理 both read as 1.
  return v.isValid() && !v.isNull() ? v.toInt() : 1;
}

void 新規ラベルデータ表示(db::Connection& c, ラベル欄& f, const QString& 商品ID, const QString& 税率) {
  ラベル欄初期化(f);
  QString 分類ID, 分類名, 品名;
  QVariant 仕入, 売り;
  商品情報取得(商品ID, 分類ID, 分類名, 品名, 仕入, 売り);
  f.商品ID = 商品ID;
  f.摘要1 = 分類名;
  f.型式 = 品名;
  f.単価 = vb::Format(仕入.toDouble(), QStringLiteral("#,##0"));
  f.売単価 = vb::Format(売り.toDouble(), QStringLiteral("#,##"));
  // The tax is worked out from the formatted price, so it follows what the field shows. nearbyint
  // rounds halves to even: 1080.5 becomes 1080.
  QString 売 = f.売単価;
  f.税込売価 = vb::Format(std::nearbyint(FUN税込額(売, 税率)), QStringLiteral("#,###"));
  const double 在庫 = FUN在庫数(c, 商品ID);
  f.前残 = vb::Format(在庫, QStringLiteral("#,##0"));
  f.在庫管理 = FUN在庫管理有無(c, 商品ID) == 0 ? QStringLiteral("管理しない") : QStringLiteral("管理する");
  // Goods sold beyond the stock leave nothing to label: the count proposed is none.
  f.印刷枚数 = QString::number(std::max(在庫, 0.0), 'g', 15);
  // Codes are given out only in ラベル新規保存, one for each copy.
  f.バーコード.clear();
}

bool 既存ラベルデータ表示(db::Connection& c, ラベル欄& f, const QString& コード) {
  ラベル欄初期化(f);
  ラベル内容 v;
  // The fields are already empty here, so a code that is not found leaves a blank editor, not the
  // previous label.
  if (!作業ラベル読込み(c, コード, v)) return false;
  f.商品ID = v.商品ID;
  f.型式 = v.型式;
  f.単価 = vb::Format(v.仕入単価, QStringLiteral("#,##0"));
  f.売単価 = vb::Format(v.売単価, QStringLiteral("#,###"));
  f.税込売価 = vb::Format(v.税込単価, QStringLiteral("#,###"));
  f.容量 = v.容量;
  f.摘要1 = v.摘要1;
  f.摘要2 = v.摘要2;
  f.摘要3 = v.摘要3;
  // The work list holds an empty ID as one blank, hence the trim before the stock is looked up.
  f.前残 = vb::Format(std::nearbyint(FUN在庫数(c, v.商品ID.trimmed())), QStringLiteral("#,##0"));
  f.バーコード = コード;
  f.在庫管理 = v.管理 == 0 ? QStringLiteral("管理しない") : QStringLiteral("管理する");
  return true;
}

ラベル内容 ラベル欄読込み(const ラベル欄& f) {
  ラベル内容 v;
  v.商品ID = f.商品ID.trimmed();
  v.型式 = f.型式;
  // The purchase price is kept as a whole number, so 100.5 becomes 100; the two selling prices
  // keep their fractions.
  v.仕入単価 = qint32(std::nearbyint(カンマ抜き(f.単価)));
  v.売単価 = カンマ抜き(f.売単価);
  v.税込単価 = カンマ抜き(f.税込売価);
  v.容量 = f.容量;
  v.摘要1 = f.摘要1;
  v.摘要2 = f.摘要2;
  v.摘要3 = f.摘要3;
  // Only this exact text gives 0; an empty field counts as managed.
  v.管理 = f.在庫管理 == QStringLiteral("管理しない") ? 0 : 1;
  return v;
}

bool ラベル保存(db::Connection& c, ラベル欄& f) {
  bool 新規 = false;
  if (f.編集モード == QStringLiteral("新規作成")) {
    新規 = true;
    // This happens before the checks, so a new save drops the selection even when it is then
    // refused.
    f.選択開始.clear();
    f.選択終了.clear();
  } else if (f.編集モード != QStringLiteral("変更")) {
    return false;
  }
  if (f.商品ID.trimmed().isEmpty()) return 拒否(QStringLiteral("商品がセットされていません"));
  if (!vb::IsNumeric(f.売単価)) return 拒否(QStringLiteral("販売価格が間違っています"));
  if (値(f.売単価) < 0) return 拒否(QStringLiteral("販売価格が 間違っています"));
  // An empty text reads as 0 too; Yes lets the label be saved without a price.
  if (値(f.税込売価) == 0 && !問い(QStringLiteral("表示価格が 有りませんがが よろしいですか"))) return false;
  int 枚数 = 0;
  if (新規) {
    double n = 0;
    // The copies are a 16-bit number: more is refused like a wrong entry.
    if (!vb::IsNumeric(f.印刷枚数, &n) || 値(f.印刷枚数) < 1 || std::nearbyint(n) > 32767)
      return 拒否(QStringLiteral("印刷枚数が間違っています"));
    // Halves round to even, so 2.5 becomes 2 copies. The test above works on the unrounded value,
    // so 0.6 is refused and not rounded up to 1.
    枚数 = int(std::nearbyint(n));
    if (カンマ抜き(f.前残) < 値(f.印刷枚数) && !問い(QStringLiteral("印刷枚数が 在庫数より 多いですが よろしいですか")))
      return false;
  } else if (f.選択開始 != f.選択終了 && FUN異機種混合のチェック(c, f.選択開始, f.選択終了) > 1) {
    // A change writes one product's data over the whole range, so labels of a second product in it
    // would lose theirs.
    return 拒否(QStringLiteral("２機種以上を一度に変更する事は出来ません"));
  }
  QString 確認;
  if (新規)
    確認 = QStringLiteral("商品 [ ") + f.型式 + QStringLiteral(" ]　の バーコード\r\r[ ") + f.印刷枚数 +
           QStringLiteral(" ] 枚分 を\r\r登録します");
  else if (f.選択開始 == f.選択終了)
    確認 = QStringLiteral("商品 [ ") + f.型式 + QStringLiteral(" ]　の バーコードラベル データを\r\r変更します");
  else
    確認 = QStringLiteral("[ ") + f.選択開始 + QStringLiteral(" ] から [ ") + f.選択終了 +
           QStringLiteral(" ] までの バーコードラベル データを\r\r変更します");
  if (!問い(確認)) return false;
  const ラベル内容 v = ラベル欄読込み(f);
  if (新規) {
    ラベル新規保存(c, v, 枚数);
  } else {
    ラベル変更保存(c, v, f.選択開始, f.選択終了);
    f.選択開始.clear();
    f.選択終了.clear();
  }
  return true;
}
