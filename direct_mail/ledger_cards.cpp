/*
 * Draws one customer's card on a canvas from column and row numbers, which 台帳単位 turns into twips,
 * so printer and preview share one layout. 台帳一枚出力 draws the register block, then the family block
 * if its setting is on, then either owned goods or memo lines. The family setting also decides
 * where that last block starts, row 23 or row 10. Each data block runs its own query on 共通接続.
 */
#include "direct_mail/ledger_cards.h"

#include <vector>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "masters/class_list_print.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"

using printing::キャンバス;

namespace {

// Column starts in grid units, paired by index with the headings; the last column runs to the
// frame's right edge at 83.
struct 枠 {
  std::vector<double> 列;
  QStringList 見出し;
};

const 枠 主枠1{{0, 5, 19, 50, 59, 68, 78}, {"コード", "顧客カナ名", "顧客氏名", "電話番号", "会社電話", "携帯電話", "客層"}};
const 枠 主枠2{{0, 59, 68, 78}, {"住所", "郵便番号", "地区", "家族数"}};
const 枠 家族枠{{0, 14, 28, 36, 53, 70}, {"続き柄", "名前", "生年 月 日", "職業", "勤務先", "備考"}};

枠 商品枠() { return {{0, 14, 28, 36, 65, 70}, {分類1見出し, 分類2見出し, "購入年月日", "品名", "購入店", "購入価格"}}; }

bool 家族欄() { return sql_functions::Val(FUN設定値読込み(QStringLiteral("顧客家族欄利用"))) != 0; }
bool 商品欄() { return sql_functions::Val(FUN設定値読込み(QStringLiteral("顧客保有商品欄利用"))) == 1; }

// 行 is the frame's top and 行数 its body rows. The heading takes 1.5 rows and the bottom lies at 行 +
// 2 + 行数, so a top of 10 with 10 rows ends at 22. Callers start their text at 行 + 2 or lower. The
// caller's font size is put back at the end.
void 枠作成(キャンバス& c, const 台帳単位& u, double 行, const 枠& f, double 行数) {
  const double サイズ = c.FontSize;
  c.FontSize = 8;
  const double 右 = 83 * u.横, 上 = 行 * u.縦, 下 = (行 + 2 + 行数) * u.縦;
  // The grey fill goes first, as it would cover lines and headings drawn before it.
  c.Line(0, 上, 右, (行 + 1.5) * u.縦, 0xEFEFEF, printing::線種::塗り箱);
  c.Line(0, 上, 右, 下, c.ForeColor, printing::線種::箱);
  c.Line(0, (行 + 1.5) * u.縦, 右, (行 + 1.5) * u.縦, c.ForeColor);
  for (qsizetype i = 0; i < f.見出し.size(); ++i) {
    const double x = f.列[size_t(i)] * u.横;
    c.Line(x, 上, x, 下, c.ForeColor);
    c.CurrentX = (f.列[size_t(i)] + 1) * u.横;
    c.CurrentY = (行 + 0.5) * u.縦;
    c.Print(f.見出し[i], printing::行末::継続);
  }
  c.FontSize = サイズ;
}

void 置く(キャンバス& c, const 台帳単位& u, double 列, double 行, const QString& 文字列) {
  c.CurrentX = 列 * u.横;
  c.CurrentY = 行 * u.縦;
  c.Print(文字列, printing::行末::継続);
}

// Two lines, the first half a row up, past the byte width.
void 長文置く(キャンバス& c, const 台帳単位& u, double 列, double 行, const QString& 文字列, int16_t 幅) {
  if (FUNバイト長(文字列) <= 幅) return 置く(c, u, 列, 行, 文字列);
  QString 前, 後;
  バイト幅分割(文字列, 幅, 前, 後);
  置く(c, u, 列, 行 - 0.5, 前);
  c.CurrentX = 列 * u.横;
  // The second line follows by the font's own height, not by a grid row.
  c.CurrentY = (行 - 0.5) * u.縦 + c.TextHeight();
  c.Print(後, printing::行末::継続);
}

QString 日付(const QString& v) {
  // The conversion is given a copy, and a date it rejects prints as blank instead of the word エラー.
  QString s = v;
  const QString r = FUN日付入力変換(s, QStringLiteral("g ee mm dd"));
  return r == QStringLiteral("エラー") ? QString() : r;
}

void 主客欄(キャンバス& c, const 台帳単位& u, const QString& 顧客ID) {
  枠作成(c, u, 1, 主枠1, 2);
  db::Query q(共通接続,
              "SELECT 顧客かな名, 氏名, 電話番号2, 会社電話, 携帯電話, 客層, 新住所, 郵便番号, 地区ID, 家族数 "
              "FROM MT_顧客台帳 WHERE 顧客ID = ?",
              {顧客ID});
  const bool 有 = q.next();
  // Without a register row the fields read as empty, while the frames and 顧客ID still print.
  const auto t = [&](int i) { return 有 ? q.text(i) : QString(); };
  置く(c, u, 1, 3.5, 顧客ID);
  置く(c, u, 6, 3.5, t(0));
  長文置く(c, u, 20, 3.5, t(1).trimmed(), 44);
  置く(c, u, 51, 3.5, t(2).trimmed());
  置く(c, u, 60, 3.5, t(3));
  置く(c, u, 69, 3.5, t(4));
  置く(c, u, 80, 3.5, t(5).trimmed());
  枠作成(c, u, 5, 主枠2, 2);
  QString 住所 = t(6);
  FUN空白除去(住所);
  長文置く(c, u, 1, 7.5, 住所, 90);
  const QString 番号 = t(7);
  // First three and last four characters, so 1234567 prints as 123-4567 and 530-0001 stays as it
  // is.
  置く(c, u, 61, 7.5, 番号.left(3) + "-" + 番号.right(4));
  置く(c, u, 69, 7.5, FUN地区名取得(int16_t(sql_functions::Val(t(8)))));
  const QString 家族数 = t(9).trimmed().isEmpty() ? QStringLiteral("0") : t(9).trimmed();
  置く(c, u, 79, 7.5, QStringLiteral("%1").arg(家族数, 4));
}

void 家族欄出力(キャンバス& c, const 台帳単位& u, const QString& 顧客ID) {
  if (!家族欄()) return;
  枠作成(c, u, 10, 家族枠, 10);
  db::Query q(共通接続,
              "SELECT Z.続柄名, F.名前, F.生年月日, F.職業, F.勤務先, F.備考 FROM 顧客家族 AS F "
              "JOIN MT_続柄 AS Z ON Z.続柄ID = F.続柄ID WHERE F.顧客ID = ?",
              {顧客ID});
  double y = 12 * u.縦;
  while (q.next()) {
    const auto at = [&](double 列, const QString& s) {
      c.CurrentX = (列 + 1) * u.横;
      c.CurrentY = y;
      c.Print(s, printing::行末::継続);
    };
    at(0, q.text(0));
    at(14, q.text(1).trimmed());
    at(28, 日付(q.text(2)));
    at(36, q.text(3).trimmed());
    at(53, q.isNull(4) ? QStringLiteral("  ") : q.text(4));
    const double サイズ = c.FontSize;
    c.FontSize = 8;
    at(70, q.text(5));
    c.FontSize = サイズ;
    // Measured after the font size is put back, so the step follows the card's font and not the
    // 8-point remarks.
    y += c.TextHeight();
  }
}

void 保有商品欄ヘッター(キャンバス& c, const 台帳単位& u, const QString& 顧客ID, int& 頁) {
  c.Orientation = printing::横向き;
  // 頁 comes in as the page just ended, so the first continuation page prints P.2.
  ++頁;
  const QString 氏名 = db::scalar(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID}).toString().trimmed();
  c.CurrentX = c.ScaleLeft;
  c.CurrentY = 1 * u.縦;
  c.Print(顧客ID + "   " + 氏名, printing::行末::継続);
  c.CurrentX = 80 * u.横;
  c.Print("P." + printing::数値印字文字(頁), printing::行末::継続);
}

void 商品欄出力(キャンバス& c, const 台帳単位& u, const QString& 顧客ID, bool 印刷) {
  const bool 家族 = 家族欄();
  const double 開始 = 家族 ? 23 : 10;
  // On paper both starts end at the same row: 23 + 2 + 20 and 10 + 2 + 33 are both 45. The preview
  // has no page breaks, so its frame grows with the goods from 20 rows up.
  const double 行数 = 印刷 ? (家族 ? 20 : 33) : std::max(20, FUN_保有商品数(顧客ID));
  const 枠 f = 商品枠();
  枠作成(c, u, 開始, f, 行数);
  db::Query q(共通接続,
              "SELECT A.分類1名, B.分類2名, H.購入年月日, H.品名, H.メモ, H.購入価格 FROM 保有商品 AS H "
              "JOIN MT_分類1 AS A ON A.分類1ID = H.分類1ID JOIN MT_分類2 AS B ON B.分類2ID = H.分類2ID "
              "WHERE H.顧客ID = ?",
              {顧客ID});
  std::vector<QStringList> 行;
  while (q.next())
    行.push_back({q.text(0).trimmed(), q.text(1).trimmed(), 日付(q.text(2)), q.text(3).trimmed(), q.text(4),
                  QStringLiteral("%1").arg(vb::Format(q.number(5), QStringLiteral("#,###")), 11)});
  double r = 開始 + 2;
  int 残り = int(行数), 頁 = 1;
  for (size_t i = 0; i < 行.size(); ++i) {
    for (int k = 0; k < 6; ++k) 置く(c, u, f.列[size_t(k)] + 1, r, 行[i][k]);
    r += 1;
    // A new page starts only when the frame is full and another row is still to come. With the
    // family block, 20 goods stay on one page, while 45 put 20 on the first and 25 on the second.
    if (!印刷 || i + 1 == 行.size() || --残り > 0) continue;
    PLホーム(c);
    保有商品欄ヘッター(c, u, 顧客ID, 頁);
    枠作成(c, u, 2, f, 40);
    r = 4;
    残り = 40;
  }
}

void メモ欄(キャンバス& c, const 台帳単位& u) {
  for (double r = (家族欄() ? 23 : 10) + 2;; r += 2) {
    c.Line(0, r * u.縦, 83 * u.横, r * u.縦, c.ForeColor);
    // Tested after drawing, so the last line lies at row 45 when starting from 25 and at 44 when
    // starting from 12.
    if (r > 43) break;
  }
}

}  // namespace

int FUN_保有商品数(const QString& 顧客ID) {
  return db::scalar(共通接続, "SELECT count(*) FROM 保有商品 WHERE 顧客ID = ?", {顧客ID}).toInt();
}

double FUN_Picture1の高さ設定(const QString& 顧客ID) {
  const int n = FUN_保有商品数(顧客ID);
  if (n <= 20) return 8520;
  const double 縦 = 台帳単位::of(false).縦;
  const bool 家族 = sql_functions::Val(FUN設定値読込み(QStringLiteral("顧客家族欄利用"))) == 1;
  return 8520 + (n - (家族 ? 20 : 33)) * 縦;
}

void 台帳一枚出力(キャンバス& c, const QString& 顧客ID, bool 印刷) {
  const 台帳単位 u = 台帳単位::of(印刷);
  if (印刷) c.Orientation = printing::横向き;
  主客欄(c, u, 顧客ID);
  家族欄出力(c, u, 顧客ID);
  if (商品欄()) 商品欄出力(c, u, 顧客ID, 印刷);
  else メモ欄(c, u);
  if (印刷) {
    PLホーム(c);
    c.Orientation = printing::縦向き;
  }
}
