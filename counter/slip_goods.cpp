/*
 * Supplies the slip's goods lines with product data, stock, prices and tax amounts, and follows
 * in-store labels from scan to sale. A scanned code is tried as a label first and then as a
 * product's own barcode; label codes are collected in a list that starts at element 1. At saving,
 * that list marks the labels with the journal number, and for a correction the list is rebuilt
 * from those marks. The list and its counter belong to the caller and must be passed together.
 */
#include "counter/slip_goods.h"

#include <cmath>

#include "common/globals.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

namespace {

bool 空白か(const QString& s) { return s.trimmed().isEmpty(); }

double 合計数(const QString& sql, const QVariantList& params) {
  const QVariant v = db::scalar(共通接続, sql, params);
  return v.isNull() ? 0.0 : v.toDouble();
}

}  // namespace

// 商品ID goes in and out: when the product has no row it is emptied, and both stock sums below then
// run with the emptied ID. Apart from 品名, the master fields in 出 are left as they were, so a
// reused 出 still holds the previous product's values.
void 商品の型式単価残数読み出し(const QString& 処理年月, QString& 商品ID, 商品読出し& 出) {
  {
    db::Query q(共通接続,
                // A product whose class the master lacks (stored so by an older
                // version) stands under the placeholder class, as in the picker.
                "SELECT ifnull(B.分類1ID, '0000') AS 分類1ID, M.管理, "
                "ifnull(B.分類1名, (SELECT Z.分類1名 FROM MT_分類1 AS Z WHERE Z.分類1ID = '0000')) AS 分類1名, "
                "M.品名, M.仕入単価, M.売り価格, M.税込売価, M.課税区分, M.仮登録印 "
                "FROM MT_商品 AS M LEFT JOIN MT_分類1 AS B ON M.分類1ID = B.分類1ID WHERE M.商品ID = ? LIMIT 1",
                {商品ID});
    if (q.next()) {
      出.分類1ID = q.text("分類1ID");
      出.管理 = int16_t(q.value("管理").toInt());
      出.分類1名 = q.text("分類1名");
      出.品名 = q.text("品名");
      出.仕入単価 = q.value("仕入単価").toDouble();
      出.売り価格 = q.value("売り価格").toDouble();
      出.税込売価 = q.value("税込売価").toDouble();
      出.課税区分 = q.value("課税区分").isNull() ? QStringLiteral("課税一般") : q.text("課税区分");
      出.仮登録印 = q.value("仮登録印").isNull() ? QStringLiteral(" ") : q.text("仮登録印");
    } else {
      商品ID.clear();
      出.品名.clear();
    }
  }
  // 数量 is summed as stored, without 貸借区分, so the stored sign alone decides whether a movement adds
  // or takes away.
  出.月首数 = 合計数("SELECT SUM(数量) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 < ?", {商品ID, 処理年月});
  出.当月数 = 合計数("SELECT SUM(数量) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 = ?", {商品ID, 処理年月});
}

インストアラベル インストアラベル読込み(const QString& バーコード) {
  インストアラベル r;
  if (バーコード.isEmpty()) return r;
  db::Query q(共通接続,
              "SELECT 商品コード, 売単価, 税込単価, 販売時仕訳ID FROM バーコードラベル通常TBL WHERE バーコード = ? "
              "ORDER BY rowid LIMIT 1",
              {バーコード});
  if (!q.next()) return r;
  r.有り = true;
  r.商品コード = q.text("商品コード");
  r.売単価 = q.value("売単価").toDouble();
  r.税込単価 = q.value("税込単価").toDouble();
  // "再編集" is a label issued again under a new code; its old code still
  // sells (and the sale writes its journal number over the mark).
  const QString 印 = q.text("販売時仕訳ID").trimmed();
  r.販売済み = !空白か(印) && 印 != "再編集";
  return r;
}

QString FUNインストアコードラベルの有無及び税込み単価(const QString& バーコード, double& 売単価, double& 税込単価) {
  const インストアラベル r = インストアラベル読込み(バーコード);
  売単価 = r.有り ? r.売単価 : 0;
  税込単価 = r.有り ? r.税込単価 : 0;
  return r.有り ? QStringLiteral("有り") : QStringLiteral("無し");
}

// A label decides alone: if its product code is not in the master, the barcode column is not
// tried. Whether the label is already sold is not looked at here; インストアラベル読込み reports that.
QString FUNバーコード_商品ID変換(const QString& バーコード, int16_t& 件数, std::vector<QString>& 配列) {
  QString id;
  const インストアラベル r = インストアラベル読込み(バーコード);
  if (r.有り) {
    id = r.商品コード;
    // the list has room for a fixed number of codes; beyond it a code is
    // still sold but no longer remembered
    if (件数 < int(配列.size()) - 1) {
      ++件数;
      配列[size_t(件数)] = バーコード;
    }
  } else {
    id = db::scalar(共通接続, "SELECT 商品ID FROM MT_商品 WHERE Bコード = ? ORDER BY rowid LIMIT 1", {バーコード})
             .toString();
  }
  if (id.isEmpty()) return {};
  return db::scalar(共通接続, "SELECT 1 FROM MT_商品 WHERE 商品ID = ?", {id}).isValid() ? id : QString();
}

bool バーコード形式か(const QString& 文字列) {
  if (文字列.size() != 8 && 文字列.size() != 13) return false;
  return vb::IsNumeric(文字列);
}

int16_t FUN商品確定済み有無確認(const QString& 商品ID, const QString& 品名) {
  return int16_t(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_商品 WHERE 商品ID = ? AND 品名 = ?", {商品ID, 品名}).toInt());
}

// The second price is not used; the result rests on 税込売価 alone, and a tier without a row leaves it
// unchanged. The rate is a float, so 90 percent of 1000 comes out as about 899.99998 and the
// caller has to round.
double FUN売り単価客層に合わせる(const QString& 客層, double, double 税込売価) {
  float 率 = 1;
  const QVariant v = db::scalar(共通接続, "SELECT 掛率 FROM 売価掛率TBL WHERE 客層 = ? ORDER BY rowid LIMIT 1",
                                {客層.trimmed()});
  if (v.isValid()) 率 = float(v.toDouble()) / 100.0f;
  return 税込売価 * double(率);
}

void 税額計算(QString& 金額, const QString& 区分, double& 税抜額, double& 税込額, double 税率) {
  QString t = 金額.trimmed();
  if (t.isEmpty()) {
    税抜額 = 0;
    税込額 = 0;
    return;
  }
  // Any 区分 other than "税込" counts as tax-exclusive. With "/1,100" the mark wins whatever 区分 says:
  // 1100 becomes 税込額, 税抜額 is computed from it, and 金額 is left as "1,100".
  QChar 種 = 区分 == QStringLiteral("税込") ? QChar('/') : QChar('*');
  if (t.startsWith('*') || t.startsWith('/')) {
    種 = t.at(0);
    t = t.mid(1);
    金額 = t;
  }
  const double v = FUNコンマ除去数値(t);
  if (種 == '/') {
    税抜額 = FUN税抜額(v, 税率);
    税込額 = v;
  } else {
    税抜額 = v;
    税込額 = FUN税込額(v, 税率);
  }
}

double FUN税込売り単価計算(double 金額, double 数量) {
  if (数量 == 0) return 0;
  // 5 / 2 gives 2 and 7 / 2 gives 4.
  return std::nearbyint(金額 / 数量);  // halves to even
}

int16_t Fun入出数と金額チェック(double 数量, double 単価, bool 負数下限) {
  const double 額 = 数量 * 単価;
  // The limits themselves still pass: 32767 is accepted, 32768 is not. Without 負数下限, -40000 at a
  // price of 100 passes, as -4,000,000 is within the amount limit.
  if (数量 > 32767 || (負数下限 && 数量 < -32768) || 額 > 999999999 || 額 < -999999999) {
    msgbox::MsgBox(QStringLiteral("数が大き過ぎます。"), msgbox::vbOKOnly + msgbox::vbCritical);
    return 1;
  }
  return 0;
}

bool 数量追加可(const QString& 数量文字) {
  QString t = 数量文字.trimmed();
  const double v = std::fabs(FUNコンマ除去数値(t));
  // Rounding to thousandths removes binary noise: 1.2 leaves 0.19999…, which becomes 200 and
  // allows another character, while 1.25 gives 250 and does not.
  const double 端 = std::round((v - std::floor(v)) * 1000.0);  // thousandths
  return 端 == 0 || std::fmod(端, 100.0) == 0;
}

double FUN前残数調整分(const QString& 仕訳番号, const QString& 商品ID) {
  // Multiplying by 貸借区分 turns the stored sign back: -3 stored with -1 gives 3.
  return 合計数("SELECT SUM(数量 * 貸借区分) FROM 商品出納帳 WHERE 仕訳番号 = ? AND 商品ID = ?", {仕訳番号, 商品ID});
}

QString 商品課税区分(const QString& 商品ID) {
  const QString k = db::scalar(共通接続, "SELECT 課税区分 FROM MT_商品 WHERE 商品ID = ?", {商品ID}).toString();
  return k.trimmed().isEmpty() ? QStringLiteral("課税一般") : k;
}

// Opens no transaction of its own, so the marks stand or fall with the caller's. The number is
// written to every row with the barcode, although the lookup reads only the first.
void インストアコードラベル販売済み処理(const QString& 仕訳番号, int16_t 件数, const std::vector<QString>& 配列) {
  for (int k = 1; k <= 件数 && k < int(配列.size()); ++k)
    db::exec(共通接続, "UPDATE バーコードラベル通常TBL SET 販売時仕訳ID = ? WHERE バーコード = ?", {仕訳番号, 配列[size_t(k)]});
}

void インストアコード復元(const QString& 仕訳番号, int16_t& 件数, std::vector<QString>& 配列) {
  // Only the counter is reset; elements beyond 件数 may still hold old codes, so readers must stop
  // at 件数.
  件数 = 0;
  {
    db::Query q(共通接続, "SELECT バーコード FROM バーコードラベル通常TBL WHERE 販売時仕訳ID = ? ORDER BY rowid", {仕訳番号});
    while (q.next() && 件数 < int(配列.size()) - 1) {
      ++件数;
      配列[size_t(件数)] = q.text("バーコード");
    }
  }
}
