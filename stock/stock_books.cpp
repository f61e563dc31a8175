#include "stock/stock_books.h"

#include <QHash>
#include <cfenv>
#include <cmath>

#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/print_routines.h"
#include "platform/format.h"

namespace stock_books {

namespace {

const QString 金額書式 = QStringLiteral("###,###,###");
const QString 右11 = QStringLiteral("@@@@@@@@@@@");

QString 金額11(double v) { return vb::Format(vb::Format(v, 金額書式), 右11); }

QString 並び句(並び 並) {
  return 並 == 並び::アイウエオ順 ? QStringLiteral("p.分類1ID, ja_key(p.品名), p.商品ID")
                                   : QStringLiteral("p.分類1ID, p.仕入単価, p.商品ID");
}

int 月番号(const QString& 年月) { return 年月.left(4).toInt() * 12 + 年月.mid(4, 2).toInt(); }

// Kind of the next item line: 3 after a kind-2 line, else 2.
int16_t 次の種類(const 行記憶& 記憶) { return 記憶.back().種類 == 2 ? 3 : 2; }

帳簿行& 追加(行記憶& 記憶) {
  記憶.emplace_back();
  return 記憶.back();
}

// The name split at 36 bytes when longer, else whole.
void 名前分割(const QString& 品名, QString& 前半, QString& 後半) {
  前半 = 品名;
  後半.clear();
  if (FUNバイト長(品名) > 36) {
    int16_t w = 36;
    バイト幅分割(品名, w, 前半, 後半);
  }
}

QString 今日文字(const QDate& d) { return d.toString(QStringLiteral("MM-dd-yyyy")); }

void 文書終了(printing::キャンバス& 先) { 先.EndDoc(); }

// A product p's stock up to the month bound as 月, and its newest month with
// totals up to it: two seeks of the totals' key. The newest month is the
// last key up to the month, read backwards, which costs less than an
// aggregate max.
QString 在庫合計句(const char* 月) {
  return QStringLiteral("(SELECT SUM(s.数量) FROM 商品月計 s WHERE s.商品ID = p.商品ID AND s.処理年月 <= %1)").arg(月);
}
QString 最終月句(const char* 月) {
  return QStringLiteral(
             "(SELECT s.処理年月 FROM 商品月計 s WHERE s.商品ID = p.商品ID AND s.処理年月 <= %1 "
             "ORDER BY s.商品ID DESC, s.処理年月 DESC LIMIT 1)")
      .arg(月);
}

}  // namespace

void 列設定(帳簿行& 行, int 列, const QString& 文字) { 行.列[列] = 文字.left(列 == 3 ? 45 : 25); }

double 数量丸め(double 値) {
  const int 元 = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(値 * 100) / 100;
  std::fesetround(元);
  return r == 0 ? 0 : r;
}

std::vector<在庫行> 在庫集計表読込み(const QString& 処理年月, 並び 並) {
  // Each product's sum and newest month up to the month (cheaper than a
  // grouped join, which steps every total through the grouping), taken in
  // product order, so that the seeks go along the key, then sorted (the
  // inner select kept apart by its LIMIT). The keep rule is applied here:
  // written in SQL it would run both reads again.
  db::Query q(共通接続,
              "SELECT * FROM (SELECT p.商品ID AS 商品ID, p.分類1ID AS 分類1ID, p.品名 AS 品名, p.仕入単価 AS 仕入単価, " +
                  在庫合計句("?1") + ", " + 最終月句("?1") +
                  " FROM MT_商品 p WHERE p.管理 = 1 ORDER BY p.商品ID LIMIT -1) p ORDER BY " + 並び句(並),
              {処理年月});
  const QByteArray 今月 = 処理年月.toUtf8(), 前月 = FUN前月(処理年月).toUtf8();
  std::vector<在庫行> 結果;
  while (q.next()) {
    if (q.isNull(5)) continue;  // no movement up to the month
    const double 数 = q.number(4);
    const QByteArrayView 最終 = q.utf8(5);
    if (数 == 0 && 最終 != 今月 && 最終 != 前月) continue;
    結果.push_back({q.text(0), q.text(1), q.text(2), q.number(3), 数, 0});
  }
  return 結果;
}

void 滞留月算出実行(const QString& 処理年月) {
  // A table of this connection only: another workstation's build cannot
  // drop it between the computation and the reading. Two seeks of the
  // totals' key per product, in product order, so that the rows go into the
  // table's key one after the other; the newest month is turned into months
  // outside, and the inner select is kept apart (LIMIT) so that neither read
  // runs again. Only the list reads the table, and only its stock-managed
  // products: the others are left out.
  db::exec(共通接続, "DROP TABLE IF EXISTS temp.TEMP_滞留月数算出表");
  db::exec(共通接続,
           "CREATE TEMP TABLE TEMP_滞留月数算出表 (商品ID TEXT PRIMARY KEY, 型式2 TEXT, 在庫数, 滞留月数) WITHOUT ROWID");
  db::exec(共通接続,
           "INSERT INTO temp.TEMP_滞留月数算出表 (商品ID, 型式2, 在庫数, 滞留月数) "
           "SELECT 商品ID, 型式2, 在庫数, "
           "?1 - (CAST(substr(最終, 1, 4) AS INTEGER) * 12 + CAST(substr(最終, 5, 2) AS INTEGER)) "
           "FROM (SELECT p.商品ID AS 商品ID, p.品名 AS 型式2, " +
               在庫合計句("?2") + " AS 在庫数, " + 最終月句("?2") +
               " AS 最終 FROM MT_商品 p WHERE p.管理 = 1 ORDER BY p.商品ID LIMIT -1) WHERE 在庫数 IS NOT NULL",
           {月番号(処理年月), 処理年月});
}

std::vector<在庫行> 滞留品読込み([[maybe_unused]] const QString& 処理年月, 並び 並) {
  // The work table holds each product's stock and its months since the last
  // movement up to the month: 0 months is a movement in the month itself.
  // Driven from the work table, kept in product order, so that the
  // products are sought along their key.
  db::Query q(共通接続,
              "SELECT p.商品ID, p.分類1ID, p.品名, p.仕入単価, t.滞留月数, t.在庫数 AS 集計数 "
              "FROM temp.TEMP_滞留月数算出表 t CROSS JOIN MT_商品 p ON p.商品ID = t.商品ID "
              "WHERE p.管理 = 1 AND (t.在庫数 <> 0 OR t.滞留月数 = 0) ORDER BY " + 並び句(並));
  std::vector<在庫行> 結果;
  while (q.next())
    結果.push_back({q.text(0), q.text(1), q.text(2), q.number(3), q.number(5), q.number(4)});
  return 結果;
}

int16_t fun次の同品種の数(const QString& 分類1ID) {
  return int16_t(db::scalar(共通接続,
                            "SELECT COUNT(*) FROM (SELECT p.商品ID FROM MT_商品 p "
                            "JOIN 商品月計 s ON s.商品ID = p.商品ID WHERE p.分類1ID = ? "
                            "GROUP BY p.分類1ID, p.商品ID HAVING SUM(s.数量) <> 0)",
                            {分類1ID})
                     .toInt());
}

QString FUN初日年月日(const QString& 処理年月) {
  const int d = FUN締日(処理年月), k = FUN締切法(処理年月);
  const QDate 月初(処理年月.left(4).toInt(), 処理年月.mid(4, 2).toInt(), 1);
  QDate 初日;
  if (k == 0) {
    初日 = 月初;
  } else {
    const QDate 基準 = k == 2 ? 月初 : 月初.addMonths(-1);
    // No day d + 1 in that month: the 1st of the month after it.
    初日 = d + 1 > 基準.daysInMonth() ? 基準.addMonths(1) : QDate(基準.year(), 基準.month(), d + 1);
  }
  return 初日.toString(QStringLiteral("yyyy/MM/dd"));
}

QStringList 開始日一覧(const QString& 処理年月) {
  QStringList 一覧{QStringLiteral("1000/01/01")};
  const QDate 初日 = QDate::fromString(FUN初日年月日(処理年月), QStringLiteral("yyyy/MM/dd"));
  for (int i = 0; i < 32; ++i) 一覧 << 初日.addDays(i).toString(QStringLiteral("yyyy/MM/dd"));
  return 一覧;
}

std::vector<入出庫行> 入出庫記録帳読込み(const QString& 処理年月) {
  db::Query q(共通接続,
              "SELECT substr(m.日付, 1, 10) AS 日, s.仕訳番号, m.伝票番号, s.並順, s.数量, s.貸借区分, s.仕客ID, "
              "s.摘要文, p.品名, p.仕入単価, p.管理, c.分類1名, s.商品ID "
              "FROM 商品出納帳 s JOIN 主仕訳 m ON m.仕訳番号 = s.仕訳番号 "
              "JOIN MT_商品 p ON p.商品ID = s.商品ID JOIN MT_分類1 c ON c.分類1ID = p.分類1ID "
              "WHERE m.処理年月 = ? ORDER BY 日, m.仕訳番号, s.並順",
              {処理年月});
  std::vector<入出庫行> 結果;
  while (q.next()) {
    入出庫行 r;
    r.日 = q.text(0);
    r.仕訳番号 = q.text(1);
    r.伝票番号 = q.text(2);
    r.並順 = q.value(3).toInt();
    r.数量 = q.value(4).toDouble();
    r.貸借区分 = q.value(5).toInt();
    r.仕客ID = q.text(6);
    r.摘要文 = q.text(7);
    r.品名 = q.text(8);
    r.仕入単価 = q.value(9).toDouble();
    r.管理 = q.value(10).toInt();
    r.分類1名 = q.text(11);
    r.商品ID = q.text(12);
    結果.push_back(std::move(r));
  }
  return 結果;
}

QString 入出庫先(const 入出庫行& 行) {
  if (行.仕客ID < QLatin1String("200000"))
    return 行.仕客ID == QLatin1String("100000") ? "*" + 行.摘要文.trimmed() : FUN顧客名取得(行.仕客ID);
  return 行.仕客ID == QLatin1String("200000") ? "*" + 行.摘要文.trimmed() : FUN仕入先名取得(行.仕客ID);
}

// ------------------------------------------------------------ screen builds

namespace {

struct 在庫画面作成 {
  行記憶 記憶 = 行記憶(1);
  集計 計;

  void 見出し(const QString& 分類1ID) {
    帳簿行& r = 追加(記憶);
    r.種類 = 1;
    列設定(r, 0, FUN分類1名取得(分類1ID));
  }
  // Closes a class: its subtotal when not 0, then an empty line.
  void 中間集計() {
    if (計.小計 != 0) {
      帳簿行& r = 追加(記憶);
      r.種類 = 4;
      列設定(r, 3, QStringLiteral("小　計 (累　計)"));
      列設定(r, 6, 金額11(計.小計));
      列設定(r, 7, 金額11(計.累計));
    }
    追加(記憶);
    計.小計 = 0;
  }
  // An item line (and the continuation of a long name) of the kind that
  // alternates with the line above.
  帳簿行& 品目(const QString& 品名, int16_t 管理) {
    QString 前半, 後半;
    名前分割(品名, 前半, 後半);
    const int16_t 種類 = 次の種類(記憶);
    帳簿行& r = 追加(記憶);
    r.種類 = 種類;
    r.管理 = 管理;
    列設定(r, 3, 前半);
    if (!後半.isEmpty()) {
      帳簿行 続き;
      続き.種類 = 種類;
      列設定(続き, 3, 後半);
      記憶.push_back(続き);
      return 記憶[記憶.size() - 2];
    }
    return r;
  }
};

}  // namespace

行記憶 在庫集計表行作成(const std::vector<在庫行>& 行, 集計* 結果, const 進捗通知& 進捗) {
  在庫画面作成 b;
  if (行.empty()) return b.記憶;
  QString 現分類 = 行.front().分類1ID;
  b.見出し(現分類);
  for (size_t i = 0; i < 行.size(); ++i) {
    if (進捗) 進捗(int(i) + 1, int(行.size()));
    const 在庫行& x = 行[i];
    const double q = 数量丸め(x.集計数), v = q * x.仕入単価;
    b.計.小計 += v;
    b.計.累計 += v;
    if (v > 0) b.計.正 += v;
    if (v < 0) b.計.負 += v;
    帳簿行& r = b.品目(x.品名, 1);
    列設定(r, 1, x.商品ID.trimmed());
    列設定(r, 4, vb::Format(x.仕入単価, 金額書式));
    列設定(r, 5, FUN数量文字(q));
    列設定(r, 6, vb::Format(v, 金額書式));
    if (i + 1 == 行.size()) {
      b.中間集計();
    } else if (行[i + 1].分類1ID != 現分類) {
      b.中間集計();
      現分類 = 行[i + 1].分類1ID;
      b.見出し(現分類);
    }
  }
  帳簿行& 負 = 追加(b.記憶);
  列設定(負, 3, QStringLiteral("ﾏｲﾅｽ在庫 分"));
  列設定(負, 7, 金額11(b.計.負));
  帳簿行& 合計 = 追加(b.記憶);
  合計.種類 = 4;
  列設定(合計, 3, QStringLiteral("在 庫 合 計"));
  列設定(合計, 7, 金額11(b.計.正));
  if (結果) *結果 = b.計;
  return b.記憶;
}

行記憶 滞留品行作成(const std::vector<在庫行>& 行, int 月数, 集計* 結果, const 進捗通知& 進捗) {
  在庫画面作成 b;
  if (行.empty()) {
    if (結果) *結果 = b.計;
    return b.記憶;
  }
  QString 現分類 = 行.front().分類1ID;
  b.見出し(現分類);
  for (size_t i = 0; i < 行.size(); ++i) {
    if (進捗) 進捗(int(i) + 1, int(行.size()));
    const 在庫行& x = 行[i];
    const double q = 数量丸め(x.集計数);
    if (x.滞留月数 >= 月数) {
      const double a = q * x.仕入単価;
      b.計.小計 += a;
      b.計.累計 += a;
      ++b.計.掲載数;
      帳簿行& r = b.品目(x.品名, 0);
      列設定(r, 1, vb::Format(vb::Format(x.滞留月数, "###"), "@@@"));
      列設定(r, 4, vb::Format(x.仕入単価, "#,###"));
      列設定(r, 5, FUN数量文字(q));
      列設定(r, 6, vb::Format(a, "#,###"));
    }
    if (i + 1 == 行.size()) {
      b.中間集計();
    } else if (行[i + 1].分類1ID != 現分類) {
      b.中間集計();
      現分類 = 行[i + 1].分類1ID;
      b.見出し(現分類);
    }
  }
  if (結果) *結果 = b.計;
  return b.記憶;
}

namespace {

// First part and rest of a record-book text at the byte width.
void 記録帳分割(const QString& 文字, int 幅, QString& 前半, QString& 後半) {
  前半 = 文字;
  後半.clear();
  if (FUNバイト長(文字) > 幅) {
    int16_t w = int16_t(幅);
    バイト幅分割(文字, w, 前半, 後半);
  }
}

// A party longer than 32 bytes is cut to its first 16 characters first.
QString 入出庫先短縮(const QString& 相手) { return FUNバイト長(相手) > 32 ? 幅で切る(相手, 16) : 相手; }

}  // namespace

行記憶 入出庫記録帳行作成(const std::vector<入出庫行>& 行, const QString& 開始日) {
  行記憶 記憶(1);
  QString 前番号;
  QHash<QString, QString> 相手名;
  for (const 入出庫行& x : 行) {
    const bool 新仕訳 = x.仕訳番号 != 前番号;
    前番号 = x.仕訳番号;
    if (x.日 < 開始日) continue;
    auto 名 = 相手名.find(x.仕客ID + "\x1f" + x.摘要文);
    if (名 == 相手名.end()) 名 = 相手名.insert(x.仕客ID + "\x1f" + x.摘要文, 入出庫先(x));
    QString 分1, 分2, 品1, 品2, 相1, 相2;
    記録帳分割(x.分類1名, 14, 分1, 分2);
    記録帳分割(x.品名, 22, 品1, 品2);
    記録帳分割(入出庫先短縮(*名), 16, 相1, 相2);
    const double q = x.貸借区分 * x.数量;
    const int16_t 種類 = 次の種類(記憶);
    帳簿行 r;
    r.種類 = 種類;
    r.管理 = int16_t(x.管理);
    r.商品ID = x.商品ID;
    if (新仕訳) 列設定(r, 0, x.日.mid(5, 5));
    列設定(r, 1, 分1);
    列設定(r, 2, "  " + 品1);
    列設定(r, x.貸借区分 == 1 ? 3 : 4, FUN数量文字(q));
    列設定(r, 5, "  " + 相1);
    列設定(r, 6, 金額11(x.仕入単価));
    列設定(r, 7, x.伝票番号);
    記憶.push_back(r);
    if (!分2.isEmpty() || !品2.isEmpty() || !相2.isEmpty()) {
      帳簿行 続き;
      続き.種類 = 種類;
      続き.商品ID = x.商品ID;
      列設定(続き, 1, 分2);
      if (!品2.isEmpty()) 列設定(続き, 2, "  " + 品2);
      if (!相2.isEmpty()) 列設定(続き, 5, "  " + 相2);
      記憶.push_back(続き);
    }
  }
  return 記憶;
}

// ------------------------------------------------------------ printing

void 線引き(printing::キャンバス& 先, const 印刷条件& 条件, double X1, double X2, int 幅) {
  if (!条件.ライン有無) return;
  const double x = 先.CurrentX, y = 先.CurrentY;
  先.DrawWidth = 幅;
  先.Line(X1, y, X2, y);
  先.CurrentX = x;
  先.CurrentY = y;
}

namespace {

using printing::行末;

QString 月度表示(const QString& 処理年月) { return FUN年月和暦表示(処理年月) + "度"; }

void 罫線行(printing::キャンバス& 先) { 先.Print(QString(90, u'-')); }

void 在庫ヘッター(printing::キャンバス& 先, const 印刷条件& c, int& 頁, int& 行数) {
  const double 元 = 先.FontSize;
  先.FontSize = 11;
  ++頁;
  QString e;
  先.Print(月度表示(c.処理年月) + " ( " + FUN日付変換(c.締め日付, "mm", e) + "月" + FUN日付変換(c.締め日付, "dd", e) +
               "日現在" + " )",
           行末::継続);
  先.Tab(34);
  先.Print("在庫集計表                    No." + printing::数値印字文字(頁) + "  ", 行末::継続);
  先.Tab(73);
  先.Print(今日文字(c.今日));
  罫線行(先);
  先.Tab(6);
  先.Print("品  名", 行末::継続);
  先.Tab(41);
  先.Print("単  価", 行末::継続);
  先.Tab(53);
  先.Print("在庫数", 行末::継続);
  先.Tab(67);
  先.Print("金  額", 行末::継続);
  先.Tab(80);
  先.Print("集  計");
  罫線行(先);
  先.FontSize = 元;
  行数 += 4;
}

void 滞留ヘッター(printing::キャンバス& 先, const 印刷条件& c, int 月数, int& 頁, int& 行数) {
  ++頁;
  先.Print(月度表示(c.処理年月), 行末::継続);
  先.Tab(20);
  先.Print("[ " + QString::number(月数) + " ｹ月以上の滞留商品 集計表  ]", 行末::継続);
  先.Tab(68);
  先.Print("No." + printing::数値印字文字(頁).trimmed().prepend(u' '), 行末::継続);
  先.Tab(77);
  先.Print(今日文字(c.今日));
  罫線行(先);
  const std::pair<int, const char*> 見出し[] = {{3, "滞留月数"}, {14, "品  名"}, {48, "単  価"},
                                                 {60, "在庫数"},  {71, "金  額"}, {84, "集  計"}};
  for (const auto& [列, 文字] : 見出し) {
    先.Tab(列);
    先.Print(QString::fromUtf8(文字), 行末::継続);
  }
  先.Print();
  罫線行(先);
  行数 += 4;
}

void 分類名印字(printing::キャンバス& 先, const 印刷条件& c, const QString& 分類1ID) {
  先.Print(FUN分類1名取得(分類1ID));
  線引き(先, c, 0, 10000, 1);
}

// Moves to a new page before a class that starts late on the page when its
// products would take the page beyond 70 lines.
template <class Header>
void 分類前改頁(printing::キャンバス& 先, const QString& 次分類, int& 行数, Header 見出し) {
  if (行数 > 64 && fun次の同品種の数(次分類) + 行数 > 70) {
    文書終了(先);
    行数 = 0;
    見出し();
  }
}

// A class's subtotal with the running total 14 columns to its right (three
// lines), or an empty line when the class sums to 0; the subtotal restarts.
void 分類小計印字(printing::キャンバス& 先, double& 小計, double 累計, int 列, int& 行数) {
  if (小計 != 0) {
    先.Tab(列);
    先.Print(金額11(小計), 行末::継続);
    先.Tab(列 + 14);
    先.Print(金額11(累計));
    先.Print();
    行数 += 3;
  } else {
    先.Print();
    行数 += 1;
  }
  小計 = 0;
}

// Closes row i of a class-grouped stock list: a fresh page after 70 lines,
// then the class subtotal at the end or where the next row starts a new class.
template <class Header, class Subtotal>
void 行末処理(printing::キャンバス& 先, const 印刷条件& c, const std::vector<在庫行>& 行, size_t i,
              QString& 現分類, int& 行数, Header 見出し, Subtotal 中間集計) {
  if (行数 > 70) {
    文書終了(先);
    行数 = 0;
    見出し();
    ++行数;
    分類名印字(先, c, 現分類);
  }
  if (i + 1 == 行.size()) {
    中間集計();
  } else if (行[i + 1].分類1ID != 現分類) {
    中間集計();
    現分類 = 行[i + 1].分類1ID;
    分類前改頁(先, 現分類, 行数, 見出し);
    分類名印字(先, c, 現分類);
    ++行数;
  }
}

}  // namespace

void 在庫集計表印刷(printing::キャンバス& 先, const 印刷条件& c, const std::vector<在庫行>& 行) {
  printing::印刷一括 一括;  // a page a job
  double 小計 = 0, 累計 = 0, 正 = 0, 負 = 0;
  int 行数 = 0, 頁 = 0;
  auto 見出し = [&] { 在庫ヘッター(先, c, 頁, 行数); };
  見出し();
  if (行.empty()) {
    文書終了(先);
    一括.終了();
    return;
  }
  auto 中間集計 = [&] { 分類小計印字(先, 小計, 累計, 62, 行数); };
  QString 現分類 = 行.front().分類1ID;
  分類名印字(先, c, 現分類);
  ++行数;
  for (size_t i = 0; i < 行.size(); ++i) {
    const 在庫行& x = 行[i];
    const double q = 数量丸め(x.集計数), v = q * x.仕入単価;
    小計 += v;
    累計 += v;
    if (v > 0) 正 += v;
    if (v < 0) 負 += v;
    ++行数;
    先.Tab(5);
    int16_t 区分 = 0, 幅 = 36;
    枠内印字(x.品名.trimmed(), 先.CurrentX, 先.CurrentY, 区分, 幅, 30, 先);
    先.Tab(36);
    先.Print(金額11(x.仕入単価), 行末::継続);
    先.Tab(50);
    先.Print(vb::Format(FUN数量文字(q), "@@@@@@@@"), 行末::継続);
    先.Tab(62);
    先.Print(金額11(v));
    if (区分 == 2) {
      先.Print();
      線引き(先, c, 0, 10000, 1);
      ++行数;
    } else {
      線引き(先, c, 0, 10000, 1);
    }
    行末処理(先, c, 行, i, 現分類, 行数, 見出し, 中間集計);
  }
  先.Tab(60);
  先.Print("ﾏｲﾅｽ在庫 分", 行末::継続);
  先.Tab(76);
  先.Print(金額11(負));
  先.Tab(60);
  先.Print("在 庫 合 計", 行末::継続);
  先.Tab(76);
  先.Print(金額11(正));
  文書終了(先);
  一括.終了();
}

void 滞留品一覧表印刷(printing::キャンバス& 先, const 印刷条件& c, const std::vector<在庫行>& 行, int 月数) {
  printing::印刷一括 一括;  // a page a job
  double 小計 = 0, 累計 = 0;
  int 行数 = 0, 頁 = 0;
  auto 見出し = [&] { 滞留ヘッター(先, c, 月数, 頁, 行数); };
  見出し();
  if (行.empty()) {
    文書終了(先);
    一括.終了();
    return;
  }
  auto 中間集計 = [&] { 分類小計印字(先, 小計, 累計, 66, 行数); };
  QString 現分類 = 行.front().分類1ID;
  分類名印字(先, c, 現分類);
  ++行数;
  for (size_t i = 0; i < 行.size(); ++i) {
    const 在庫行& x = 行[i];
    const double q = 数量丸め(x.集計数);
    if (x.滞留月数 >= 月数) {
      const double a = q * x.仕入単価;
      小計 += a;
      累計 += a;
      ++行数;
      先.Tab(5);
      先.Print(vb::Format(vb::Format(x.滞留月数, "###"), "@@@"), 行末::継続);
      先.Tab(12);
      int16_t 区分 = 0, 幅 = 36;
      枠内印字(x.品名, 先.CurrentX, 先.CurrentY, 区分, 幅, 30, 先);
      先.Tab(43);
      先.Print(金額11(x.仕入単価), 行末::継続);
      先.Tab(56);
      先.Print(vb::Format(FUN数量文字(q), "@@@@@@@@"), 行末::継続);
      先.Tab(66);
      先.Print(金額11(a));
      if (区分 == 2) {
        先.Print();
        ++行数;
      }
      線引き(先, c, 0, 10000, 1);
    }
    行末処理(先, c, 行, i, 現分類, 行数, 見出し, 中間集計);
  }
  文書終了(先);
  一括.終了();
}

void 入出庫記録帳印刷(printing::キャンバス& 先, const 印刷条件& c, const std::vector<入出庫行>& 行,
                     const QString& 開始日) {
  printing::印刷一括 一括;  // a page a job
  int 行数 = 0, 頁 = 0;
  auto 見出し = [&] {
    行数 = 0;
    ++頁;
    先.Print(月度表示(c.処理年月), 行末::継続);
    先.Tab(34);
    先.Print("入出庫記録帳        No." + printing::数値印字文字(頁).trimmed().prepend(u' '), 行末::継続);
    先.Tab(78);
    先.Print(今日文字(c.今日));
    罫線行(先);
    先.Print("日付", 行末::継続);
    const std::pair<int, const char*> 列一覧[] = {{8, "品種"},       {20, "品   名"}, {41, "仕入  売り"},
                                                  {52, "入出庫先"}, {75, "単価"},    {82, "伝票番号"}};
    for (const auto& [列, 文字] : 列一覧) {
      先.Tab(列);
      先.Print(QString::fromUtf8(文字), 行末::継続);
    }
    先.Print();
    罫線行(先);
    行数 += 2;
  };
  見出し();
  for (const 入出庫行& x : 行) {
    if (x.日 < 開始日) continue;
    int16_t 区分 = 0;
    先.CurrentX = 先.ScaleLeft;
    先.Print(x.日.mid(5, 5), 行末::継続);
    先.Tab(7);
    int16_t 幅 = 14, 品名区分 = 0;
    枠内印字(x.分類1名, 先.CurrentX, 先.CurrentY, 区分, 幅, 12, 先);
    先.Tab(20);
    幅 = 22;
    枠内印字(x.品名, 先.CurrentX, 先.CurrentY, 品名区分, 幅, 20, 先);
    if (品名区分 == 2) 区分 = 2;
    先.Tab(x.貸借区分 == 1 ? 40 : 44);
    先.Print(vb::Format(FUN数量文字(x.貸借区分 * x.数量), "@@@@@"), 行末::継続);
    先.Tab(51);
    const QString 相手 = 入出庫先短縮(入出庫先(x));
    if (FUNバイト長(相手) > 16) {
      const double y = 先.CurrentY;
      int16_t w = 16;
      二行印字(相手, 先.CurrentX, y, w, 先);
      先.CurrentY = y;
      先.CurrentX = 先.ScaleLeft;
      区分 = 2;
    } else {
      先.Print(相手, 行末::継続);
    }
    先.Tab(68);
    先.Print(金額11(x.仕入単価), 行末::継続);
    先.Tab(82);
    先.Print(x.伝票番号);
    if (区分 == 2) {
      先.Print();
      ++行数;
    }
    線引き(先, c, 0, 10000, 1);
    ++行数;
    if (行数 > 61) {
      文書終了(先);
      見出し();
    }
  }
  文書終了(先);
  一括.終了();
}

QString 月数点検文(QString& 文字列) {
  if (文字列.trimmed().isEmpty()) 文字列 = QStringLiteral("0");
  double v = 0;
  if (!vb::IsNumeric(文字列, &v)) return QStringLiteral("数字で入力して下さい");
  if (v < 0) return QStringLiteral("負数は無効です");
  if (std::trunc(v) != v) return QStringLiteral("整数で入力して下さい (小数点は無効です)");
  return {};
}

}  // namespace stock_books
