/*
 * Reads and writes single customers of the register over the shared connection. A caller clears a
 * record, fills it, gets an ID from fun新規顧客ID設定 if the customer is new, and passes both to
 * 顧客基本データー書込み, which cuts the texts to width and inserts or updates one row in a transaction.
 */
#include "masters/customer_register.h"

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/lookups.h"
#include "common/text_helpers.h"

void 顧客基本データー変数消去(顧客基本データー& 記録) {
  記録 = 顧客基本データー{};
  記録.更新ランク = "0";
  記録.締日 = "00";
}

QString fun新規顧客ID設定() {
  const QVariant 最大 = db::scalar(共通接続, "SELECT MAX(顧客ID) FROM MT_顧客台帳");
  // MAX over no rows is null; starting from 100000 makes the first ID 100001.
  const qlonglong 値 = 最大.isNull() ? 100000 : 最大.toString().trimmed().toLongLong();
  return QString::number(値 + 1);
}

int16_t fun顧客台帳登録数() { return int16_t(db::scalar(共通接続, "SELECT COUNT(*) FROM MT_顧客台帳").toInt()); }

QString FUN同かな名顧客ID取得(const QString& 顧客ID, const QString& かな名) {
  return db::scalar(共通接続, "SELECT 顧客ID FROM MT_顧客台帳 WHERE 顧客かな名 = ? AND 顧客ID <> ? LIMIT 1", {かな名, 顧客ID})
      .toString();
}

void 顧客基本データー書込み(const 顧客基本データー& r, const QString& 顧客ID, const QString& 区分,
                        const QString& 登録年月) {
  if (区分 != "新規" && 区分 != "修正") return;
  const QString 電話 = 幅で切る(r.電話, 20);
  // A blank household size or closing day is stored as "0" or "00", not as blanks.
  const QString 家族数 = 幅で切る(r.家族数, 3).trimmed().isEmpty() ? QStringLiteral("0") : 幅で切る(r.家族数, 3);
  const QString 締日 = 幅で切る(r.締日, 4).trimmed().isEmpty() ? QStringLiteral("00") : 幅で切る(r.締日, 4).trimmed();
  // These sixteen values stand in the column order shared by both statements below; a new column
  // must be added at the same place in all three. 更新ランク is written as 0 whatever the record holds.
  QVariantList 値{幅で切る(r.読み, 16).trimmed(), 0, 幅で切る(r.氏名, 30).trimmed(), FUNハイフン除去(電話), 電話,
                  幅で切る(r.会社電話, 20), 幅で切る(r.携帯電話, 20), 幅で切る(r.メール, 50), 家族数, 幅で切る(r.客層, 2).trimmed(),
                  幅で切る(r.メモ, 90).trimmed(), QString::number(r.担当ID), 締日, 幅で切る(r.郵便番号, 7),
                  QString::number(r.地区ID), 幅で切る(r.住所, 45)};
  db::Transaction t(共通接続);
  if (区分 == "新規") {
    // The three extra values follow the order at the end of the INSERT list; the UPDATE needs just
    // the ID for its WHERE.
    値 << 顧客ID << (登録年月.isEmpty() ? 最新処理年月確認() : 登録年月) << FUN次の訪問順("顧客");
    db::exec(共通接続,
             "INSERT INTO MT_顧客台帳 (顧客かな名, 更新ランク, 氏名, 電話番号, 電話番号2, 会社電話, 携帯電話, メール, 家族数, "
             "客層, メモ, 担当ID, 締日, 郵便番号, 地区ID, 新住所, 顧客ID, 登録年月, 訪問順) "
             "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
             値);
  } else {
    値 << 顧客ID;
    db::exec(共通接続,
             "UPDATE MT_顧客台帳 SET 顧客かな名 = ?, 更新ランク = ?, 氏名 = ?, 電話番号 = ?, 電話番号2 = ?, 会社電話 = ?, "
             "携帯電話 = ?, メール = ?, 家族数 = ?, 客層 = ?, メモ = ?, 担当ID = ?, 締日 = ?, 郵便番号 = ?, 地区ID = ?, "
             "新住所 = ? WHERE 顧客ID = ?",
             値);
  }
  t.commit();
}
