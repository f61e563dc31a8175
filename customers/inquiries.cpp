/*
 * Turns the conditions of the credit and owned-goods inquiries into SQL with bound values, builds
 * the work table from it and reads that table back for the screen or the printer. Both inquiries
 * build under one table name, so 保有抽出 notes which build was its own and 保有読み手 sorts again when
 * that note no longer matches. The owned-goods code finds a new customer by comparing 顧客ID with
 * the row before, so a customer's rows must arrive together. 保有頁読み makes screen rows straight from
 * the goods, without the work table.
 */
#include "customers/inquiries.h"

#include <QDate>
#include <QHash>
#include <cmath>
#include <memory>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/print_routines.h"
#include "common/text_helpers.h"
#include "customers/inquiry_common.h"
#include "customers/saved_lists.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "reports/customer_record_workbooks.h"

namespace 問合せ {

namespace {

bool クライアント() { return クライアント運用(); }

// A range whose bounds count when above 0 (numbers) or not empty (texts);
// one bound alone limits its own side.
void 範囲条件(QStringList& 条件, QVariantList& 値, const QString& 式, const QVariant& 下, const QVariant& 上, bool 下有り,
          bool 上有り) {
  // Placeholders are filled by position, so each branch adds exactly as many values as question
  // marks; one too few would shift the values of later conditions. Both ends are included in all
  // three forms.
  if (下有り && 上有り) {
    条件 << 式 + QStringLiteral(" BETWEEN ? AND ?");
    値 << 下 << 上;
  } else if (下有り) {
    条件 << 式 + QStringLiteral(" >= ?");
    値 << 下;
  } else if (上有り) {
    条件 << 式 + QStringLiteral(" <= ?");
    値 << 上;
  }
}

// A bound of 0 or less counts as not given: {0, 50000} yields only "<= ?" with 50000, and {0, 0}
// adds nothing.
void 数値範囲(QStringList& 条件, QVariantList& 値, const QString& 式, const std::array<qint64, 2>& b) {
  範囲条件(条件, 値, 式, b[0], b[1], b[0] > 0, b[1] > 0);
}

// Bounds are compared as text, which follows the calendar because "yyyy/mm" has a fixed width:
// "2023/04" sorts before "2023/11".
void 文字範囲(QStringList& 条件, QVariantList& 値, const QString& 式, const std::array<QString, 2>& b) {
  範囲条件(条件, 値, 式, b[0], b[1], !b[0].isEmpty(), !b[1].isEmpty());
}

QString WHERE句(const QStringList& 条件) {
  return 条件.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 条件.join(QStringLiteral(" AND "));
}

// Both callers sort by C.仕訳番号, which the joined source supplies whether or not the column is
// selected here.
QString クレジット選択句(bool 仕訳番号) {
  return QStringLiteral(
             "SELECT K.氏名, K.新住所 AS 住所, B.分類1名 AS 品種, C.品名, C.支払方式, C.商品価格, C.支払総額, "
             "C.支払回数, C.初回金, C.月々払い額, C.ボーナス額, C.開始年月, C.終了年月, C.ボーナス月A AS ボーナス月１, "
             "C.ボーナス月B AS ボーナス月２, K.顧客ID, C.割賦ID, K.顧客かな名%1, K.訪問順")
      .arg(仕訳番号 ? QStringLiteral(", C.仕訳番号") : QString());
}

// The inner joins leave out a contract whose class or customer has no master row, in the list and,
// since 一名印刷 uses the same text, in the printed values.
const QString クレジット元 = QStringLiteral(
    "FROM クレジット欄 AS C INNER JOIN MT_分類1 AS B ON B.分類1ID = C.分類1ID "
    "INNER JOIN MT_顧客台帳 AS K ON K.顧客ID = C.顧客ID");

const QString 作業表 = QStringLiteral("TEMP_抽出済みデータ");

QString 金額文字(double v) { return vb::Format(v, QStringLiteral("#,###")); }

}  // namespace

// Compares text, not numbers: "123456" lies between the bounds, while "全員" sorts after "200000"
// and so is not one customer.
bool 一名(const QString& 対象) {
  const QString s = 対象.trimmed();
  return s >= QStringLiteral("100000") && s < QStringLiteral("200000");
}

// An empty result tells the caller to add no condition. The typed text passes through LIKE文字, so
// the condition using the pattern names an ESCAPE character. A lone "*" gives "%%", which matches
// every name that is not NULL.
QString 品名パターン(const QString& 入力) {
  const QString t = 入力.trimmed();
  if (t.isEmpty()) return {};
  if (t.startsWith(u'*')) return QStringLiteral("%") + LIKE文字(t.mid(1)) + QStringLiteral("%");
  return LIKE文字(t) + QStringLiteral("%");
}

// Only a leading "*" is exchanged, so "*米" becomes "%米%"; a % or _ typed further on keeps its LIKE
// meaning.
QString 購入品名パターン(const QString& 入力) {
  QString t = 入力.trimmed();
  if (t.isEmpty()) return {};
  if (t.startsWith(u'*')) t.replace(0, 1, u'%');
  return t + QStringLiteral("%");
}

qint64 金額境界(const QString& 文字) {
  QString t = 文字;
  const double v = FUNコンマ除去数値(t);
  // NaN and infinity have no integer value, so they become 0, which 数値範囲 reads as no bound.
  if (!std::isfinite(v)) return 0;
  return static_cast<qint64>(std::nearbyint(v));
}

// Adding 5 before the division rounds up: 13 contracts give 18 / 6 = 3 pages.
int クレジット頁数(int 件数) { return 件数 <= 0 ? 0 : (件数 + 5) / 6; }

void クレジット一覧作成(const QString& 対象) {
  QStringList 条件;
  QVariantList 値;
  QString 順;
  // Whatever is not "全員" is taken as a 顧客ID, and that branch adds no staff condition.
  if (対象 != QStringLiteral("全員")) {
    条件 << QStringLiteral("C.顧客ID = ?");
    値 << 対象;
    順 = QStringLiteral(" ORDER BY C.仕訳番号");
  } else {
    if (クライアント()) {
      条件 << QStringLiteral("K.担当ID = ?");
      値 << QString::number(本機担当ID);
    }
    順 = QStringLiteral(" ORDER BY K.訪問順, C.仕訳番号");
  }
  抽出テーブル作成(QStringLiteral("クレジット欄"), 作業表, クレジット選択句(true), クレジット元 + WHERE句(条件) + 順, 値);
}

void クレジット条件抽出(const クレジット条件& c) {
  QStringList 条件;
  QVariantList 値;
  if (クライアント()) {
    条件 << QStringLiteral("K.担当ID = ?");
    値 << QString::number(本機担当ID);
  }
  群条件(条件, 値, QStringLiteral("C.分類1ID"), c.品種);
  const QString 型 = 品名パターン(c.品名);
  if (!型.isEmpty()) {
    条件 << QStringLiteral("C.品名 LIKE ? ESCAPE '\\'");
    値 << 型;
  }
  群条件(条件, 値, QStringLiteral("C.支払方式"), c.支払方式);
  数値範囲(条件, 値, QStringLiteral("C.支払総額"), c.支払総額);
  数値範囲(条件, 値, QStringLiteral("C.支払回数"), c.支払回数);
  数値範囲(条件, 値, QStringLiteral("C.月々払い額"), c.月々払い額);
  数値範囲(条件, 値, QStringLiteral("C.ボーナス額"), c.ボーナス額);
  // TRIM keeps blanks stored around a month from disturbing the text comparison.
  文字範囲(条件, 値, QStringLiteral("TRIM(C.開始年月)"), c.開始年月);
  文字範囲(条件, 値, QStringLiteral("TRIM(C.終了年月)"), c.終了年月);
  抽出テーブル作成(QStringLiteral("クレジット欄"), 作業表, クレジット選択句(false),
                 クレジット元 + WHERE句(条件) + QStringLiteral(" ORDER BY K.訪問順, C.仕訳番号"), 値);
}

// --- Credit printout --------------------------------------------------------

namespace {

// Measures of one drawing target: 桁 is a hundredth of the frame's width and 行 the height of one
// line, both in canvas units; 余白 is the gap between a cell's left edge and its text; 名前, 値 and 見出し
// are font sizes.
struct 描画値 {
  double 桁, 行, 余白 = 50, 名前, 値, 見出し = 8;
};

// Column edges in hundredths of the width. The second upper cell is double, 10 to 30, so nine
// cells fill the frame; the nine lower cells end at 90 and leave the last tenth blank.
const double 上段[10] = {0, 10, 30, 40, 50, 60, 70, 80, 90, 100};
const double 下段[10] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90};

void ヘッダー(printing::キャンバス& p, const QString& 題名, int& 頁内件数, int& 頁番号) {
  QString 題 = 題名;
  // The limit is in bytes but the cut is in characters: 16 characters of up to two bytes each stay
  // within 32.
  if (FUNバイト長(題) > 32) 題 = 題.left(16);
  // The list is laid out across a landscape sheet, on paper and in preview.
  printing::Printer().Orientation = printing::横向き;
  // Starts at 0 because the caller raises the count before it draws a contract.
  頁内件数 = 0;
  ++頁番号;
  p.CurrentX = 0;
  p.CurrentY = 0;
  p.Tab(40);
  p.Print(QStringLiteral("クレジット購入者一覧表 [ ") + 題 + QStringLiteral(" ]"), printing::行末::継続);
  p.Tab(100);
  p.Print(QStringLiteral("印刷日[ ") + QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).left(10) +
              QStringLiteral(" ]"),
          printing::行末::継続);
  p.Tab(130);
  p.Print(QStringLiteral("P.") + printing::数値印字文字(頁番号));
}

// Heights are in lines from 上端: upper captions from 1 to 1.5, their values to 2.5, lower captions
// to 3, their values to 4. The thicker line at 2.5 parts the two bands, and the space above 1 is
// left for the customer's name.
void 枠作成(printing::キャンバス& p, double 上端, const 描画値& d) {
  const double 右 = 100 * d.桁;
  auto 横線 = [&](double 行, int 幅) {
    p.DrawWidth = 幅;
    p.Line(0, 行 * d.行, 右, 行 * d.行, 0);
  };
  p.DrawWidth = 2;
  p.Line(0, (上端 + 1) * d.行, 右, (上端 + 4) * d.行, 0, printing::線種::箱);
  横線(上端 + 1.5, 1);
  横線(上端 + 2.5, 2);
  横線(上端 + 3, 1);
  p.DrawWidth = 1;
  for (int i = 1; i <= 9; ++i) {
    p.Line(d.桁 * 上段[i], (上端 + 1) * d.行, d.桁 * 上段[i], (上端 + 2.5) * d.行, 0);
    p.Line(d.桁 * 下段[i], (上端 + 2.5) * d.行, d.桁 * 下段[i], (上端 + 4) * d.行, 0);
  }
  static const char* 上見出し[] = {"品種", "品名", "商品価格", "消費税", "頭金", "差引残高", "金利", "金利消費税", "支払総額"};
  static const char* 下見出し[] = {"支払方式", "支払回数", "初回金", "月々支払額", "賞与月払額",
                                "開始月", "終了月", "ボーナス月1", "ボーナス月2"};
  for (int i = 0; i < 9; ++i) {
    p.CurrentX = d.桁 * 上段[i] + d.余白;
    p.CurrentY = (上端 + 1) * d.行;
    p.Print(QString::fromUtf8(上見出し[i]), printing::行末::継続);
    p.CurrentX = d.桁 * 下段[i] + d.余白;
    p.CurrentY = (上端 + 2.5) * d.行;
    p.Print(QString::fromUtf8(下見出し[i]), printing::行末::継続);
  }
}

// The twelve "@" pad on the left, so amounts end at the same position: 1234567 becomes "1,234,567"
// after three blanks.
QString 金額欄(const QVariant& v) { return vb::Format(金額文字(v.toDouble()), QStringLiteral("@@@@@@@@@@@@")); }

// A blank month and one the conversion answers with "ER" both print as an empty cell.
QString 和暦月(const QVariant& v) {
  const QString t = v.toString();
  if (t.trimmed().isEmpty()) return {};
  QString 誤り;
  const QString r = FUN日付変換(t, QStringLiteral("g ee mm"), 誤り);
  return r == QStringLiteral("ER") ? QString() : r;
}

void 一名印刷(printing::キャンバス& p, bool 印刷機, const QString& 割賦ID, int& 頁内件数, bool 続き有り) {
  const 描画値 d = 印刷機 ? 描画値{149.296, 399.9, 50, 12, 11, 8} : 描画値{112, 300, 50, 10, 9, 8};
  // 頁内件数 already counts this contract, so the first begins at 0.5 lines and the sixth at 4.2 * 5 +
  // 0.5 = 21.5. A frame ends 4 lines below its 上端.
  const double 上端 = 4.2 * (頁内件数 - 1) + 0.5;
  p.FontSize = d.見出し;
  枠作成(p, 上端, d);
  db::Query q(共通接続,
              QStringLiteral("SELECT C.顧客ID, C.分類1ID, C.品名, C.商品価格, C.消費税, C.頭金, C.差引残高, C.金利, "
                             "C.金利税, C.支払総額, C.支払方式, C.支払回数, C.初回金, C.月々払い額, C.ボーナス額, "
                             "C.開始年月, C.終了年月, C.ボーナス月A, C.ボーナス月B ") +
                  クレジット元 + QStringLiteral(" WHERE C.割賦ID = ?"),
              {割賦ID});
  // The frame is drawn before the lookup, so a 割賦ID without a row leaves an empty frame and keeps
  // its place on the sheet.
  if (q.next()) {
    p.FontSize = d.名前;
    p.CurrentX = 1;
    p.CurrentY = (上端 + 0.3) * d.行;
    p.Print(FUN顧客名取得(q.text(0)));
    p.FontSize = d.値;
    const QString 上値[9] = {FUN分類1名取得(q.text(1)), q.text(2), 金額欄(q.value(3)), 金額欄(q.value(4)),
                           金額欄(q.value(5)), 金額欄(q.value(6)), 金額欄(q.value(7)), 金額欄(q.value(8)),
                           金額欄(q.value(9))};
    const QString 下値[9] = {q.text(10), 金額欄(q.value(11)), 金額欄(q.value(12)), 金額欄(q.value(13)),
                           金額欄(q.value(14)), 和暦月(q.value(15)), 和暦月(q.value(16)), q.text(17), q.text(18)};
    for (int i = 0; i < 9; ++i) {
      p.CurrentY = (上端 + 1.8) * d.行;
      p.CurrentX = d.余白 + d.桁 * 上段[i];
      p.Print(上値[i], printing::行末::継続);
    }
    for (int i = 0; i < 9; ++i) {
      p.CurrentY = (上端 + 3.3) * d.行;
      p.CurrentX = d.余白 + d.桁 * 下段[i];
      p.Print(下値[i], printing::行末::継続);
    }
  }
  (void)続き有り;
}

}  // namespace

// An empty list still draws the heading and returns 1.
int クレジット一覧描画(printing::キャンバス& p, bool 印刷機, const QStringList& 割賦ID, const QString& 題名) {
  printing::印刷一括 一括;  // a sheet a job
  int 頁内件数 = 0, 頁番号 = 0;
  ヘッダー(p, 題名, 頁内件数, 頁番号);
  for (int i = 0; i < 割賦ID.size(); ++i) {
    ++頁内件数;
    一名印刷(p, 印刷機, 割賦ID[i], 頁内件数, i + 1 < 割賦ID.size());
    // Every full sheet goes as a job of its own; no heading after the last.
    if (印刷機 && p.CurrentY > p.Height() - 2500 && i + 1 < 割賦ID.size()) {
      // The height left by the last values decides. With a Height of 11906 the limit is 9406: the
      // fifth contract's values stand at 20.6 * 399.9, about 8238, and the sixth's at 24.8 *
      // 399.9, about 9918, so the sheet ends after the sixth.
      p.EndDoc();
      ヘッダー(p, 題名, 頁内件数, 頁番号);
    }
  }
  if (印刷機) p.EndDoc();
  一括.終了();
  return 頁番号;
}

// --- Owned goods ------------------------------------------------------------

namespace {

// The work table's build that 保有抽出 made last: while it stands, its rows
// are in visit order already.
std::uint64_t 保有版 = 0;

}  // namespace

一覧文 保有文(const QString& 対象, const 保有条件& c) {
  一覧文 文;
  文.表 = QStringLiteral("保有商品");
  文.別名 = QStringLiteral("H");
  // Only 全顧客 without 未登録除外 keeps the outer join, so one customer without goods yields no rows at
  // all.
  文.内結合 = 対象 != QStringLiteral("全顧客") || c.未登録除外;
  顧客商品条件(文.条件, 文.値, 対象, QStringLiteral("H"), c.客層, c.地区, c.分類1, c.分類2, 品名パターン(c.品名), true);
  // An open side gets the widest date, so a single date still makes a BETWEEN: {"", "2020/03/31"}
  // runs from "0000/00/00" to "2020/03/31". A row whose date is NULL or empty falls outside.
  if (!c.年月日[0].isEmpty() || !c.年月日[1].isEmpty()) {
    文.条件 << QStringLiteral("H.購入年月日 BETWEEN ? AND ?");
    文.値 << (c.年月日[0].isEmpty() ? QStringLiteral("0000/00/00") : c.年月日[0])
          << (c.年月日[1].isEmpty() ? QStringLiteral("9999/12/31") : c.年月日[1]);
  }
  // Compared as a number, because as text "9000" would sort after "10000".
  数値範囲(文.条件, 文.値, QStringLiteral("CAST(TRIM(H.購入価格) AS REAL)"), c.金額);
  return 文;
}

void 保有抽出(const QString& 対象, const 保有条件& c) { 保有抽出(保有文(対象, c)); }

void 保有抽出(const 一覧文& 文) {
  const QString 選択 = QStringLiteral(
      "SELECT K.顧客ID AS 顧客ID, K.顧客かな名 AS 顧客かな名, K.氏名, K.新住所 AS 住所, K.地区ID, K.客層, "
      "H.分類1ID AS 分類1ID, B1.分類1名, H.分類2ID, B2.分類2名, H.購入年月日 AS 購入年月日, H.品名, H.購入価格, H.メモ, "
      "H.備考, K.訪問順 AS 訪問順, 1 AS 抽出個人, 1 AS 抽出個別");
  抽出テーブル作成(QStringLiteral("保有商品"), 作業表, 選択,
                 一覧元(文) + 一覧条件(文) + QStringLiteral(" ORDER BY ") + 抽出並び句(QStringLiteral("H")), 文.値);
  // Noted after the build, so that it names this one; 保有読み手 compares it before relying on the
  // stored row order.
  保有版 = 抽出テーブル版();
}

namespace {

struct 保有元行 {
  QString 顧客ID, 氏名, 客層, 分類1名, 品名, 日付, 分類2名;
  double 価格 = 0;
  bool 商品 = false;
};

// The row of the customer 顧客ID from q's columns 顧客ID, 氏名, 客層, 分類1名,
// 品名, 購入年月日, 購入価格, 分類2名; its name and tier only with 客も, for
// the row that heads the customer.
保有元行 保有行読み(const db::Query& q, const QString& 顧客ID, bool 客も, 和暦日付表& 和暦日付) {
  保有元行 x;
  x.顧客ID = 顧客ID;
  if (客も) {
    x.氏名 = q.text(1);
    x.客層 = q.text(2).trimmed();
  }
  x.分類1名 = q.text(3);
  x.品名 = q.text(4);
  x.分類2名 = q.text(7);
  const bool 日付有り = !q.isNull(5);
  const QString 元 = 日付有り ? q.text(5) : QString();
  // Goods bought on one day share the converted date.
  if (日付有り) x.日付 = 和暦日付(元);
  const db::Query::Type 型 = q.type(6);
  // A price stored as text or NULL becomes NAN here and takes the slower path through its text
  // below.
  const double 数 = 型 == db::Query::Type::Integer || 型 == db::Query::Type::Real ? q.number(6) : NAN;
  if (std::isfinite(数)) {
    // A stored number, as its text would read.
    x.商品 = 保有商品有り(x.分類1名, x.品名, 元, 数);
    x.価格 = std::nearbyint(数);
    return x;
  }
  const QVariant 価格 = q.value(6);
  x.商品 = 保有商品有り(x.分類1名, x.品名, 元, 価格);
  bool ok = false;
  const double v = vb::数値読取(価格.toString(), &ok);
  // A price that cannot be read shows as 0; 商品 was judged from the stored value before this.
  x.価格 = ok && std::isfinite(v) ? std::nearbyint(v) : 0;
  return x;
}

// The work table's rows in the list's order; one customer's rows come
// together, so the customers are counted by their changes. The table that
// 保有抽出 built in visit order is read as it stands, in the order the same
// sort gives it.
class 保有読み手 {
 public:
  explicit 保有読み手(bool かな順)
      : q_(共通接続, QStringLiteral("SELECT 顧客ID, 氏名, 客層, 分類1名, 品名, 購入年月日, 購入価格, 分類2名 "
                                  "FROM TEMP_抽出済みデータ ORDER BY ") +
                         (!かな順 && 保有版 == 抽出テーブル版() ? QStringLiteral("rowid")
                                                                : 顧客記録並び句(かな順 ? 1 : 0) + QStringLiteral(", rowid"))) {}
  bool 次() { return q_.next(); }
  QString 顧客ID() const { return q_.text(0); }
  保有元行 行(const QString& 顧客ID, bool 客も = true) { return 保有行読み(q_, 顧客ID, 客も, 和暦日付_); }

 private:
  db::Query q_;
  和暦日付表 和暦日付_;
};

// Loads the whole table because the printout must know how many goods a customer has before it
// prints the first.
std::vector<保有元行> 保有読込み(bool かな順, int& 顧客数) {
  std::vector<保有元行> r;
  顧客数 = 0;
  保有読み手 読(かな順);
  while (読.次()) {
    r.push_back(読.行(読.顧客ID()));
    if (r.size() == 1 || r.back().顧客ID != r[r.size() - 2].顧客ID) ++顧客数;
  }
  return r;
}

// The goods rows of the customer whose rows begin at i.
int 商品行数(const std::vector<保有元行>& r, std::size_t i) {
  int n = 0;
  for (std::size_t k = i; k < r.size() && r[k].顧客ID == r[i].顧客ID; ++k) n += r[k].商品 ? 1 : 0;
  return n;
}

QString 切る(const QString& s, int 幅) { return s.left(幅); }


}  // namespace

// Whole-number division: 100 rows and 20 customers give 120 / 73 + 1 = 2.
QString 保有頁見込み(int 件数, int 顧客数) {
  return QStringLiteral("約 ") + QString::number((件数 + 顧客数) / 73 + 1);
}

// Summed in 64 bits so that large counts do not overflow: 100 rows and 20 customers give 141. From
// 65000 on the result is fixed at 65001.
int 保有進捗最大(int 件数, int 顧客数) {
  const qint64 m = qint64(件数) + 2 * qint64(顧客数) + 1;
  return m < 65000 ? int(m) : 65001;
}

namespace {

// One customer's rows (組) into the screen rows: its goods rows are counted
// before its lines are stored.
void 保有組を出す(保有一覧& 結果, const std::vector<保有元行>& 組, const std::function<void(int)>& 進捗) {
  // 組 must hold a single customer, since its goods are counted from the first row up to a change
  // of 顧客ID. It is empty at the first call from 保有一覧作成.
  if (組.empty() || 結果.打切り) return;
  顧客の行を出す(結果, 組, 商品行数(組, 0), QStringLiteral("保有商品無し"),
               [](const 保有元行& x, 保有行& k) {
                 k.セル[0] = 切る(x.分類1名, 25);
                 k.セル[1] = 切る(x.品名, 25);
                 k.セル[2] = x.日付;
                 k.セル[4] = 金額文字(x.価格);
                 k.セル[6] = 切る(x.分類2名, 25);
               },
               進捗);
}

// The screen list read from the owned goods themselves, each customer's in
// the order of the goods' customer index.
class 保有頁読み : public 頁読み {
 public:
  // The column order is the one 保有行読み reads by index. The CASE judges whether a row is goods: a
  // name or date with some length, or a stored number other than 0. Other prices go through 参照値 to
  // the function at the end, which passes empty names and date because the CASE has ruled them
  // out.
  保有頁読み(const 一覧文& 文, bool かな順)
      : 頁読み(文, かな順, QStringLiteral("TEMP_保有商品顧客順"),
             QStringLiteral("K.顧客ID, K.氏名, K.客層, B1.分類1名, H.品名, H.購入年月日, H.購入価格, B2.分類2名"),
             QStringLiteral("H.分類1ID, H.購入年月日, H.rowid"),
             QStringLiteral("CASE WHEN length(B1.分類1名) OR length(H.品名) OR length(H.購入年月日) THEN 1 "
                            "WHEN typeof(H.購入価格) IN ('integer', 'real') THEN H.購入価格 <> 0 "
                            "ELSE 参照値(H.購入価格) END"),
             [](const QVariantList& v) { return 保有商品有り({}, {}, {}, v[0]); }) {}

 private:
  void 行を取る(db::Query& q) override {
    const QString id = q.text(0);
    組_.push_back(保有行読み(q, id, 組_.empty(), 和暦_));
  }
  void 客を出す(保有一覧& 結果) override {
    保有組を出す(結果, 組_, {});
    // Emptied once handed over, so the next row counts as a customer's first and has its name and
    // tier read.
    組_.clear();
  }
  和暦日付表 和暦_;
  std::vector<保有元行> 組_;
};

}  // namespace

std::unique_ptr<頁読み> 保有頁読み作成(const 一覧文& 文, bool かな順) { return std::make_unique<保有頁読み>(文, かな順); }

保有一覧 保有一覧作成(bool かな順, const std::function<void(int)>& 進捗) {
  保有一覧 結果;
  結果.行.reserve(保有行上限 + 8);
  保有読み手 読(かな順);
  std::vector<保有元行> 組;
  auto 出す = [&] { 保有組を出す(結果, 組, 進捗); };
  while (読.次()) {
    ++結果.件数;
    const QString id = 読.顧客ID();
    if (組.empty() || id != 組[0].顧客ID) {
      // The rows gathered so far belong to the previous customer and must go out before the new
      // one's are collected.
      出す();
      組.clear();
      ++結果.顧客数;
    }
    // Past the store's limit the rows are only counted.
    if (!結果.打切り) 組.push_back(読.行(id, 組.empty()));
    else if (組.empty()) {
      // Past the limit a row holding just the 顧客ID stands for the customer, enough to notice the
      // next change and keep 顧客数 right. 保有組を出す returns before it could be shown.
      保有元行 y;
      y.顧客ID = id;
      組.push_back(std::move(y));
    }
  }
  // No change of customer follows the last rows, so they go out here.
  出す();
  return 結果;
}

// --- Owned goods printout ---------------------------------------------------

namespace {

void 頁見出し出力(printing::キャンバス& p, const QString& 題名, int& 頁番号, int& 頁内行数) {
  一覧頁見出し(p, QStringLiteral("保有商品一覧"), 題名, 頁番号,
            {{1, QStringLiteral("ｺｰﾄﾞ")}, {8, QStringLiteral("氏　名")}, {22, 分類1見出し},
             {35, QStringLiteral("品     名")}, {57, QStringLiteral("年 月 日")}, {78, QStringLiteral("売 価 格")},
             {88, 分類2見出し}});
  // The heading takes three lines: title, captions and rule.
  頁内行数 += 3;
}

}  // namespace

void 保有一覧印刷(printing::キャンバス& p, bool かな順, const QString& 題名, int& 頁番号,
              const std::function<void(int)>& 進捗) {
  int 顧客数 = 0;
  const std::vector<保有元行> r = 保有読込み(かな順, 顧客数);
  if (r.empty()) return;
  using printing::行末;
  printing::印刷一括 一括;  // a page a job
  int 頁内行数 = 0, 印刷商品数 = 0, 残り = 0, 商品数 = 0;
  auto 改頁 = [&] {
    頁内行数 = 0;
    p.EndDoc();
    頁見出し出力(p, 題名, 頁番号, 頁内行数);
  };
  // The first page starts at the top left, wherever the printer was left.
  if (!p.文書中()) {
    p.CurrentX = p.ScaleLeft;
    p.CurrentY = p.ScaleTop;
  }
  頁見出し出力(p, 題名, 頁番号, 頁内行数);
  for (std::size_t i = 0; i < r.size(); ++i) {
    const 保有元行& x = r[i];
    if (i == 0 || x.顧客ID != r[i - 1].顧客ID) {
      商品数 = 商品行数(r, i);
      残り = 商品数;
      // Keeps a customer's name from starting at the very foot of a page, cut off from its goods.
      if (行位置(p) > 72) 改頁();
      客名行出力(p, x.顧客ID, x.氏名, x.客層, false);
    }
    if (商品数 == 0) {
      // 客名行出力 puts the position back beside the name, so this text lands on the name's own line.
      p.Tab(35);
      p.Print(QStringLiteral("保有商品無し"));
      ++頁内行数;
      continue;
    }
    --残り;
    if (商品行印字(p, x.分類1名, x.品名, x.日付, std::nullopt, 金額文字(x.価格), x.分類2名, 14)) ++頁内行数;
    ++頁内行数;
    if (残り == 0) p.Print();
    ++印刷商品数;
    if (進捗) 進捗(印刷商品数);
    if (行位置(p) >= 75) {
      改頁();
      // Goods that run over the page get their customer's line again, with arrows in place of the
      // 顧客ID.
      if (残り > 0) 客名行出力(p, x.顧客ID, x.氏名, x.客層, true);
    }
  }
  if (頁内行数 > 0) p.EndDoc();
  一括.終了();
}

}  // namespace 問合せ
