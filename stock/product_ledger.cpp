/*
 * Builds the product ledger from the stock movements, as rows for a screen list and as printed
 * pages. Both outputs follow one path: FUN前月まで残数算出 gives the opening balance, 出納帳読込み the movements
 * in a fixed order, and for each one the quantity is added to the balance before 記入作成 turns it
 * into texts. The balance therefore depends on that order and on no movement being skipped or read
 * twice. The screen keeps page, balance and last key in 画面実行 between runs, while printing loads
 * all movements before the first page. The queries here share 共通接続.
 */
#include "stock/product_ledger.h"

#include <cmath>

#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"
#include "platform/format.h"
#include "stock/stock_books.h"

namespace product_ledger {

using stock_books::数量丸め;

QString FUN少数部(double 値) {
  // Rounding again after the multiplication absorbs binary error: 0.29 × 100 comes out just under
  // 29 and would be cut to 28.
  const long long 百分 = std::llround(std::fabs(数量丸め(値)) * 100) % 100;
  // A trailing zero is dropped but a leading one kept: 50 hundredths give ".5 ", 5 hundredths give
  // ".05".
  QString t = "." + (百分 % 10 == 0 ? QString::number(百分 / 10) : QString::number(百分).rightJustified(2, u'0'));
  return t.leftJustified(3, u' ');
}

// The three blanks after a whole number stand where a fraction would, so "1,234   " and "1,234.5 "
// line up when right-aligned. Values between -1 and 1 get their "0" by hand because "#,#" shows no
// digit for zero. The whole part is truncated, not floored, so -1.5 becomes "-1.5 ".
QString FUN書式文字列(double 値, const QString& ゼロ文字) {
  const double v = 数量丸め(値);
  if (v == 0) return ゼロ文字 == QLatin1String("0") ? QStringLiteral("0   ") : QStringLiteral("    ");
  if (v > 0 && v < 1) return "0" + FUN少数部(v);
  if (v < 0 && v > -1) return "-0" + FUN少数部(v);
  if (std::trunc(v) == v) return vb::Format(v, "#,#") + "   ";
  return vb::Format(std::trunc(v), "#,#") + FUN少数部(v);
}

bool 出納帳選択::単品() const { return vb::IsNumeric(商品ID); }

// The start month itself is excluded. The month tested is the movement line's own, while 出納帳読込み
// selects by the journal's month, so the opening balance joins up with the lines as long as the
// two agree. SUM over no rows is NULL and counts as 0.
double FUN前月まで残数算出(const 出納帳選択& 選択, const QString& 開始年月) {
  const QVariant v =
      選択.単品()
          ? db::scalar(共通接続,
                       "SELECT SUM(s.数量) FROM 商品出納帳 s JOIN MT_商品 p ON p.商品ID = s.商品ID "
                       "WHERE s.商品ID = ? AND s.処理年月 < ? AND p.管理 = ?",
                       {選択.商品ID.trimmed(), 開始年月, 選択.管理})
          : db::scalar(共通接続,
                       "SELECT SUM(s.数量) FROM MT_商品 p JOIN 商品出納帳 s ON s.商品ID = p.商品ID "
                       "WHERE p.品名 = ? AND p.分類1ID = ? AND p.管理 = ? AND s.処理年月 < ?",
                       {選択.品名, 選択.分類1ID, 選択.管理, 開始年月});
  return v.isNull() ? 0 : v.toDouble();
}

void 最低単価_最高単価_検出(const QString& 分類1ID, const QString& 品名, double& 最低, double& 最高, int 管理) {
  db::Query q(共通接続,
              "SELECT MIN(仕入単価), MAX(仕入単価) FROM MT_商品 WHERE 分類1ID = ? AND 品名 = ? AND 管理 = ?",
              {分類1ID, 品名, 管理});
  // MIN and MAX without GROUP BY give one row even for an empty group; its NULLs become 0 in both
  // results.
  if (q.next()) {
    最低 = q.value(0).toDouble();
    最高 = q.value(1).toDouble();
  }
}

QStringList 仕入単価一覧(const QString& 分類1ID, const QString& 品名, int 管理) {
  db::Query q(共通接続,
              "SELECT 商品ID, 仕入単価 FROM MT_商品 WHERE 管理 = ? AND 品名 = ? AND 分類1ID = ? ORDER BY 商品ID",
              {管理, 品名, 分類1ID});
  QStringList 一覧;
  while (q.next())
    一覧 << vb::Format(vb::Format(q.value(1).toDouble(), "#,#0円"), "@@@@@@@@@@  ") + " : " + q.text(0);
  // The extra entry shifts the products by one: with several products the first stands at index 1,
  // with a single product at index 0.
  if (一覧.size() > 1) 一覧.prepend(vb::Format(QStringLiteral("全単価"), "@@@@@@@"));
  return 一覧;
}

std::vector<出納帳データ> 出納帳読込み(const 出納帳選択& 選択, const QString& 開始年月, const QString& 終了年月,
                                     const std::optional<続き位置>& 後, int 上限) {
  QString sql =
      "SELECT substr(m.日付, 1, 10) AS 日, m.日付, m.仕訳番号, s.摘要文, s.仕客ID, m.伝票番号, s.商品メモ, s.数量, "
      "p.仕入単価, s.販売金額, ifnull(s.並順, 0) AS 順, s.rowid "
      "FROM 商品出納帳 s JOIN 主仕訳 m ON m.仕訳番号 = s.仕訳番号 JOIN MT_商品 p ON p.商品ID = s.商品ID "
      "WHERE m.処理年月 BETWEEN ? AND ? AND p.管理 = ? ";
  QVariantList 値{開始年月, 終了年月, 選択.管理};
  if (選択.単品()) {
    sql += "AND s.商品ID = ? ";
    値 << 選択.商品ID.trimmed();
  } else {
    sql += "AND p.品名 = ? AND p.分類1ID = ? ";
    値 << 選択.品名 << 選択.分類1ID;
  }
  // The row comparison must name the same four keys in the same order as ORDER BY, or a
  // continuation would skip or repeat movements. With day, journal and order equal, rowid 42 still
  // follows 41. A NULL 並順 counts as 0 in both places, since comparing with NULL could drop the
  // row.
  if (後) {
    sql += "AND (substr(m.日付, 1, 10), m.仕訳番号, ifnull(s.並順, 0), s.rowid) > (?, ?, ?, ?) ";
    値 << 後->日 << 後->仕訳番号 << 後->並順 << 後->行番号;
  }
  sql += "ORDER BY 日, m.仕訳番号, 順, s.rowid";
  if (上限 > 0) sql += " LIMIT " + QString::number(上限);
  db::Query q(共通接続, sql, 値);
  std::vector<出納帳データ> 結果;
  while (q.next()) {
    出納帳データ d;
    d.日 = q.text(0);
    d.日付 = q.text(1);
    d.仕訳番号 = q.text(2);
    d.摘要文 = q.text(3).trimmed();
    d.仕客ID = q.text(4);
    d.伝票番号 = q.text(5);
    d.商品メモ = q.value(6).isNull() ? QStringLiteral(" ") : q.text(6).trimmed();
    d.数量 = q.value(7).toDouble();
    d.仕入単価 = q.value(8).toDouble();
    d.販売金額 = q.value(9).toDouble();
    d.並順 = q.value(10).toInt();
    d.行番号 = q.value(11).toLongLong();
    結果.push_back(std::move(d));
  }
  return 結果;
}

QString 相手先文字(const 出納帳データ& d) {
  QString 名;
  // IDs are compared as text, which matches numeric order only for IDs of equal length. "200015"
  // is looked up as a supplier and "100007" as a customer; "200000" and "100000" themselves take
  // the summary text, marked "*", as does a name that comes back blank.
  if (d.仕客ID >= QLatin1String("200000"))
    名 = d.仕客ID == QLatin1String("200000") ? d.摘要文 + "*" : FUN仕入先名取得(d.仕客ID);
  else
    名 = d.仕客ID == QLatin1String("100000") ? d.摘要文 + "*" : FUN顧客名取得(d.仕客ID);
  if (名.trimmed().isEmpty()) 名 = d.摘要文 + "*";
  return 名;
}

出納帳記入 記入作成(const 出納帳データ& d, double 残高, 最終列 列) {
  出納帳記入 e;
  QString err;
  e.日付 = FUN日付変換(d.日, "g ee mm dd", err);
  e.相手1 = 相手先文字(d);
  if (FUNバイト長(e.相手1) > 21) {
    const QString 元 = FUNバイト長(e.相手1) > 40 ? 幅で切る(e.相手1, 20) : e.相手1;
    int16_t w = 21;
    バイト幅分割(元, w, e.相手1, e.相手2);
    e.二行 = true;
  }
  // A quantity of zero leaves both columns empty. Outgoing stock is negated, so it shows without a
  // minus sign.
  if (d.数量 > 0) e.入 = FUN書式文字列(d.数量, "");
  if (d.数量 < 0) e.出 = FUN書式文字列(-d.数量, "");
  e.残 = FUN書式文字列(残高, "");
  e.単価 = vb::Format(d.仕入単価, "#,###");
  switch (列) {
    case 最終列::販売価格:
      if (d.仕客ID.startsWith(u'1')) e.最終1 = vb::Format(vb::Format(d.販売金額, "#,###"), "@@@@@@@@@@@");
      break;
    case 最終列::伝票番号:
      e.最終1 = d.伝票番号;
      break;
    case 最終列::メモ:
      e.最終1 = d.商品メモ;
      if (FUNバイト長(e.最終1) > 17) {
        QString 前, 後;
        int16_t w = 17;
        バイト幅分割(d.商品メモ, w, 前, 後);
        if (FUNバイト長(後) > 17) {
          QString 後後;
          w = 17;
          // 後 is both source and target here, so a copy is passed as the source. What does not fit
          // the second line lands in 後後 and is dropped.
          バイト幅分割(QString(後), w, 後, 後後);
        }
        e.最終1 = 前;
        e.最終2 = 後;
        e.二行 = true;
      }
      break;
  }
  bool ok = false;
  // Leading zeros go: "000123" becomes "123". A number that does not parse is kept as trimmed
  // text.
  const qlonglong n = d.仕訳番号.trimmed().toLongLong(&ok);
  e.番号 = ok ? QString::number(n) : d.仕訳番号.trimmed();
  return e;
}

namespace {

const int 欄幅[9] = {25, 45, 25, 25, 25, 25, 25, 25, 25};

出納帳行 行作成(std::initializer_list<std::pair<int, QString>> 欄, int16_t 網掛 = -1, int16_t 日付区分 = -1) {
  出納帳行 r;
  // Rows without a journal of their own, such as balances and second lines, keep "0" as their
  // number.
  r.欄[8] = QStringLiteral("0");
  for (const auto& [i, t] : 欄) r.欄[i] = t.left(欄幅[i]);
  r.網掛 = 網掛;
  r.日付区分 = 日付区分;
  return r;
}

出納帳行 点線行() {
  出納帳行 r;
  for (int i = 0; i < 9; ++i) r.欄[i] = QString(欄幅[i], u'-');
  return r;
}

}  // namespace

std::vector<出納帳行> 画面作成(画面実行& 実行, bool 続き) {
  // the count brought in and the page's lines from one state of the book
  db::ReadScope 読む(共通接続);
  std::vector<出納帳行> 行(1);
  ++実行.頁;
  // A continuation asked for before any run has page 1 after the increment and is treated as a
  // fresh start.
  if (!続き || 実行.頁 == 1) {
    実行.頁 = 1;
    実行.位置.reset();
    実行.残高 = FUN前月まで残数算出(実行.選択, 実行.開始年月);
    行.push_back(行作成({{1, "前月残数"}, {4, FUN書式文字列(実行.残高, "0")}}));
  } else {
    行.push_back(行作成({{1, "前ﾍﾟ-ｼﾞ繰越し"}, {4, FUN書式文字列(実行.残高, "0")}}));
  }
  int 行数 = 1;
  int16_t 網掛 = -1;
  実行.続きあり = false;
  // At most 画面行上限 - 1 entries fit, so one row more tells whether the
  // run must stop.
  const auto データ = 出納帳読込み(実行.選択, 実行.開始年月, 実行.終了年月, 実行.位置, 画面行上限 + 1);
  for (const 出納帳データ& d : データ) {
    // Tested before an entry and not between its two rows, so a two-line entry is never split
    // across runs. The entry that stops the run has touched neither balance nor position and is
    // read again by the next one.
    if (行数 >= 画面行上限) {
      実行.続きあり = true;
      break;
    }
    ++行数;
    網掛 = 網掛 == 0 ? -1 : 0;
    実行.残高 += d.数量;
    const 出納帳記入 e = 記入作成(d, 実行.残高, 実行.列);
    行.push_back(行作成({{0, e.日付 + " "}, {1, e.相手1}, {2, e.入}, {3, e.出}, {4, e.残}, {5, e.単価},
                         {7, e.最終1}, {8, e.番号}},
                        網掛, 0));
    if (e.二行) {
      ++行数;
      // The second row takes the shade of the first but not its date flag, so only the first
      // counts as a movement line.
      行.push_back(行作成({{1, e.相手2}, {7, e.最終2}}, 網掛));
    }
    実行.位置 = d.位置();
  }
  if (!実行.続きあり) {
    行.push_back(点線行());
    行.push_back(行作成({{1, "残     高"}, {4, FUN書式文字列(実行.残高, "0")}}));
    行.push_back(点線行());
  }
  return 行;
}

namespace {

using printing::行末;

struct 印刷状態 {
  printing::キャンバス& 先;
  const 出納帳選択& 選択;
  const 印刷見出し& 見出し;
  最終列 列;
  int 頁 = 0, 行数 = 0;
  double 前月残 = 0, 残高 = 0;

  void 列へ(int n) { 先.Tab(n); }
  void 文字(int n, const QString& t, 行末 末 = 行末::継続) {
    列へ(n);
    先.Print(t, 末);
  }

  void ヘッター() {
    ++頁;
    行数 = 0;
    QString err;
    // The month is read as six digits without a separator: characters 1 to 4 are the year, 5 and 6
    // the month.
    const QString 最新 = 見出し.最新処理年月;
    文字(1, 見出し.分類1名);
    文字(84, FUN日付変換(最新.left(4) + "/" + 最新.mid(4, 2) + "/01", "ggg ee 年 mm 月", err), 行末::改行);
    double 最低 = 0, 最高 = 0;
    最低単価_最高単価_検出(選択.分類1ID, 選択.品名, 最低, 最高, 選択.管理);
    文字(1, 選択.品名.right(20));
    auto 単価 = [](double v) { return vb::Format(vb::Format(v, "#,###"), "@@@@@@@@@@"); };
    文字(32, "仕入単価 [ " + 単価(最低) + " ～ " + 単価(最高) + " ]" +
                 (見出し.管理有無 != QStringLiteral("管理商品") ? "  [管理外品]" : ""));
    文字(92, "  P." + vb::Format(vb::Format(頁, "####"), "@@@@"), 行末::改行);
    先.Print(QString(100, u'-'));
    文字(1, " 年 月 日");
    文字(13, "摘   要");
    文字(39, "入庫数");
    文字(52, "出庫数");
    文字(65, "残数");
    文字(74, "仕入単価");
    文字(87, 列 == 最終列::販売価格 ? "販売価格" : 列 == 最終列::伝票番号 ? "伝票番号" : " メ  モ ", 行末::改行);
    先.Print(QString(100, u'-'));
    // Only the first page loads the opening balance; later ones print the running balance as it
    // stands. This line counts towards 頁行数.
    if (頁 == 1) {
      残高 = 前月残;
      文字(13, "前月残数");
    } else {
      文字(13, "前ﾍﾟ-ｼﾞ繰越し");
    }
    文字(62, vb::Format(FUN書式文字列(残高, "0"), "@@@@@@@@@"), 行末::改行);
    ++行数;
  }
};

}  // namespace

void 出納帳印刷(printing::キャンバス& 先, const 出納帳選択& 選択, const QString& 開始年月, const QString& 終了年月,
               最終列 列, const 印刷見出し& 見出し) {
  printing::印刷一括 一括;  // a page a job
  印刷状態 s{先, 選択, 見出し, 列};
  // The count brought in and the lines from one state of the book, read
  // before the first page goes out: no read lock waits on the printer.
  std::vector<出納帳データ> データ;
  {
    db::ReadScope 読む(共通接続);
    s.前月残 = FUN前月まで残数算出(選択, 開始年月);
    データ = 出納帳読込み(選択, 開始年月, 終了年月);
  }
  s.ヘッター();
  const QString 右9 = QStringLiteral("@@@@@@@@@");
  for (const 出納帳データ& d : データ) {
    if (s.行数 >= 頁行数) {
      先.Print();
      s.文字(8, "次ﾍﾟｰｼﾞへ 続く", 行末::改行);
      先.EndDoc();
      s.ヘッター();
    }
    s.残高 += d.数量;
    const 出納帳記入 e = 記入作成(d, s.残高, 列);
    ++s.行数;
    if (e.二行) ++s.行数;
    // A two-line counterpart moves the cursor down, so the height of the first line is kept to
    // bring the amounts back up beside it.
    const double 一行目 = 先.CurrentY;
    先.CurrentX = 先.ScaleLeft;
    先.Print(e.日付, 行末::継続);
    if (!e.相手2.isEmpty()) {
      s.文字(13, e.相手1, 行末::改行);
      s.文字(13, e.相手2, 行末::改行);
      先.CurrentY = 一行目;
      先.CurrentX = 先.ScaleLeft;
    } else {
      s.文字(13, e.相手1);
    }
    s.文字(37, vb::Format(e.入, 右9));
    s.文字(50, vb::Format(e.出, 右9));
    s.文字(62, vb::Format(e.残, 右9));
    s.文字(72, vb::Format(e.単価, "@@@@@@@@@@"));
    if (列 == 最終列::伝票番号) {
      s.文字(84, vb::Format(e.最終1, "@@@@@@@@@@@@"), 行末::改行);
    } else if (!e.最終2.isEmpty()) {
      s.文字(84, e.最終1, 行末::改行);
      s.文字(84, e.最終2, 行末::改行);
    } else {
      s.文字(84, e.最終1, 行末::改行);
    }
    // Whatever took the second line, the next entry starts below both.
    if (e.二行) {
      先.CurrentY = 一行目 + 2 * 先.TextHeight();
      先.CurrentX = 先.ScaleLeft;
    }
  }
  先.Print(QString(100, u'-'));
  s.文字(13, "残     高");
  s.文字(62, vb::Format(FUN書式文字列(s.残高, "0"), 右9), 行末::改行);
  先.Print(QString(100, u'-'));
  先.EndDoc();
  一括.終了();
}

std::vector<同名群> 入出庫有り同名群(const QString& 処理年月) {
  // ID and size come from subqueries over the whole group, not just the products that moved: if
  // one of three same-name products has a movement in the month, 件数 is still 3 and the ID is the
  // lowest of the three.
  db::Query q(共通接続,
              "SELECT (SELECT MIN(g.商品ID) FROM MT_商品 g WHERE g.品名 = p.品名 AND g.分類1ID = p.分類1ID AND g.管理 = p.管理), p.分類1ID, p.品名, p.管理, "
              "(SELECT COUNT(*) FROM MT_商品 g WHERE g.品名 = p.品名 AND g.分類1ID = p.分類1ID AND g.管理 = p.管理) "
              "FROM MT_商品 p WHERE EXISTS (SELECT 1 FROM 商品出納帳 s WHERE s.商品ID = p.商品ID AND s.処理年月 = ?) "
              "GROUP BY p.分類1ID, p.品名, p.管理 ORDER BY p.分類1ID, ja_key(p.品名)",
              {処理年月});
  std::vector<同名群> 結果;
  while (q.next()) 結果.push_back({q.text(0), q.text(1), q.text(2), q.value(3).toInt(), q.value(4).toInt()});
  return 結果;
}

}  // namespace product_ledger
