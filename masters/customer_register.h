#pragma once
// The customer register MT_顧客台帳: the record through which a screen
// writes one customer, new IDs, the row count and the same-reading lookup.
#include <QString>
#include <cstdint>

// The editable fields of one customer. Texts are cut to their widths when
// the record is written.
struct 顧客基本データー {
  QString 読み;        // 16
  QString 氏名;        // 30
  QString 電話;        // 20
  QString 会社電話;    // 20
  QString 携帯電話;    // 20
  QString メール;      // 50
  QString 家族数;      // 3
  QString 客層;        // 2
  QString 更新ランク;  // 2
  QString メモ;        // 90
  int16_t 担当ID = 0;
  QString 締日;        // 4
  int16_t 地区ID = 0;
  QString 住所;        // 45
  QString 郵便番号;    // 7
};

void 顧客基本データー変数消去(顧客基本データー& 記録);
// The greatest customer ID plus one; "100001" for an empty register.
QString fun新規顧客ID設定();
// Rows of the register, the walk-in customer included.
int16_t fun顧客台帳登録数();
// Another customer with that reading, or "".
QString FUN同かな名顧客ID取得(const QString& 顧客ID, const QString& かな名);
// "新規" appends the customer, placed last in the visit order; "修正"
// rewrites it keeping 登録年月 and 訪問順; anything else writes nothing. A new
// customer's 登録年月 is 登録年月, 最新処理年月 when that is empty.
void 顧客基本データー書込み(const 顧客基本データー& 記録, const QString& 顧客ID, const QString& 区分,
                        const QString& 登録年月 = {});
