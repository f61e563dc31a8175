/*
 * Draws one customer's invoice, on paper or as screen pages, from the journals of a period. 実行
 * reads the design and paper values, loads the period, draws the first page's head and walks the
 * journal rows with a running balance, then closes with the total row and the foot. The drawing
 * methods share the canvas of 面() and its cursor: a row starts where the one before left CurrentY,
 * and 改頁 turns the page once a row has gone past 頁最大行数. The head and frame come before the rows
 * because they set the cursor, font and colour the rows start with.
 */
#include "print_forms/invoice_drawing.h"

#include <cmath>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/print_routines.h"
#include "common/settings.h"
#include "name_block/name_block_drawing.h"
#include "platform/db.h"
#include "platform/era_calendar.h"
#include "platform/format.h"
#include "print_forms/invoice_balance_list.h"
#include "print_forms/invoice_design.h"
#include "print_forms/invoice_paper.h"

namespace 請求書描画 {

using printing::行末;
using printing::線種;

// Every text of an invoice is printed at a position set before it, and the
// next output sets its own: a text kept on the line is left in place
// (行末::据置), not measured for a position no one reads.

namespace {

const QString 明朝 = QStringLiteral("ＭＳ 明朝");
const QString ゴシック = QStringLiteral("ＭＳ ゴシック");

// Halves go to the even neighbour in the default rounding mode: 2.5 becomes 2 and 3.5 becomes 4.
double 整数化(double v) { return std::nearbyint(v); }

using 請求金額::日付文字;

// The month of the date as "yyyy/MM": 日付文字's, where it has the four-digit year.
QString 年月文字(const QDate& d) {
  const QString s = 日付文字(d);
  return s.size() == 10 ? s.left(7) : d.toString(QStringLiteral("yyyy/MM"));
}

// The dates 日付変換 wrote while a 日付保持 lives, by text and format, and
// the era calendar they were written under.
struct 書いた日付 {
  int 深さ = 0;
  const era_calendar::暦* 暦 = nullptr;
  QHash<std::pair<QString, QString>, QString> 文;
};
書いた日付& 日付控え() {
  static 書いた日付 h;
  return h;
}

// FUN日付変換 into 日付エラー文. A date written without an error is kept
// while a 日付保持 lives; one in error is written again, error and all.
QString 日付変換(const QString& 日付, const QString& 書式) {
  書いた日付& h = 日付控え();
  if (h.深さ == 0) return FUN日付変換(日付, 書式, 日付エラー文);
  // Kept texts belong to one calendar object, known by its address; when another one is current
  // they are dropped before the lookup.
  if (h.暦 != &era_calendar::現在()) {
    h.文.clear();
    h.暦 = &era_calendar::現在();
  }
  std::pair<QString, QString> 鍵{日付, 書式};
  if (const auto i = h.文.constFind(鍵); i != h.文.constEnd()) return *i;
  const QString 前のエラー = 日付エラー文;
  QString r = FUN日付変換(日付, 書式, 日付エラー文);
  // An error with the same text as the one already in 日付エラー文 would look like no change, so the
  // result "ER" is tested as well.
  if (日付エラー文 == 前のエラー && r != QStringLiteral("ER")) h.文.insert(std::move(鍵), r);
  return r;
}

// Six columns of the line table: left boundaries and headings.
constexpr double 列境界[] = {0, 12, 53, 61, 78, 94, 109};

}  // namespace

// ---- the books

QList<仕訳行> 請求仕訳行(const QString& 顧客番号, const QDate& 開始日, const QDate& 終了日) {
  // One row per journal and side: two receivable lines of one journal are
  // one charge. The customer's ledger rows are taken once per journal.
  db::Query q(共通接続,
              QStringLiteral(
                  "SELECT h.日付, u.摘要文, u.仕訳番号, SUM(j.金額), j.貸借区分 "
                  "FROM (SELECT 仕訳番号, MAX(ifnull(摘要文, '')) AS 摘要文 FROM 売掛元帳 WHERE 顧客ID = ? "
                  "GROUP BY 仕訳番号) u "
                  "JOIN 主仕訳 h ON h.仕訳番号 = u.仕訳番号 JOIN 仕訳帳 j ON j.仕訳番号 = u.仕訳番号 "
                  "WHERE j.科目ID = ? AND h.日付 >= ? AND h.日付 < ? "
                  "GROUP BY u.仕訳番号, j.貸借区分 "
                  "ORDER BY substr(h.日付, 1, 10), u.仕訳番号, j.貸借区分 DESC"),
              {顧客番号, 売掛金科目ID, 日付文字(開始日), 日付文字(終了日.addDays(1))});
  // The end bound is the day after 終了日 and exclusive, so a journal with a time of day on the last
  // day still counts. Within a day and journal, side 1 comes before side -1.
  QList<仕訳行> r;
  while (q.next())
    r << 仕訳行{q.text(0), q.text(1).trimmed(), q.text(2), q.number(3), int16_t(std::lround(q.number(4)))};
  return r;
}

// Rounds each line before adding, so two lines of 10.4 make 20, not the 21 that rounding their sum
// would give.
double FUN品売価合計算出(const QString& 仕訳番号) {
  db::Query q(共通接続, QStringLiteral("SELECT 販売金額 FROM 商品出納帳 WHERE 仕訳番号 = ?"), {仕訳番号});
  double s = 0;
  while (q.next()) s += 整数化(q.number(0));
  return s;
}

// Finds what is left of a journal's amount after its receivable tax, its goods and its other
// parts. An amount of 1081 with tax 80 and goods 1000 leaves 1. 違算額 is written just when something
// is left, so the caller must pass it in as 0.
void 消費税額及び違算額算出(const 請求金額::仕訳の額& a, double 金額, double& 税額, double& 違算額,
                          std::array<QString, 請求金額::部分数>& 科目一覧,
                          std::array<double, 請求金額::部分数>& 金額一覧,
                          std::array<double, 請求金額::部分数>& 消費税一覧) {
  税額 = a.消費税合計;
  double D = 整数化(金額 - a.売掛分消費税額);
  const double G = 整数化(a.品売価合計);
  請求金額::部分を写す(a, 科目一覧, 金額一覧, 消費税一覧);
  D -= G;
  for (double v : 金額一覧) D = 整数化(D - v);
  if (D != 0) 違算額 = D;
}

// Same result for a caller that has just the journal number: the journal's amounts are looked up
// first.
void 消費税額及び違算額算出(const QString& 仕訳番号, double 金額, double& 税額, double& 違算額,
                          std::array<QString, 請求金額::部分数>& 科目一覧,
                          std::array<double, 請求金額::部分数>& 金額一覧,
                          std::array<double, 請求金額::部分数>& 消費税一覧) {
  消費税額及び違算額算出(請求金額::一仕訳の額(仕訳番号), 金額, 税額, 違算額, 科目一覧, 金額一覧, 消費税一覧);
}

// ---- the run

日付保持::日付保持() { ++日付控え().深さ; }

// Holders may be nested; the kept texts go when the last one ends.
日付保持::~日付保持() {
  if (--日付控え().深さ == 0) 日付控え().文.clear();
}

請求書描画::請求書描画(対象 先, 頁先& 頁, 入力 値) : 先_(先), 頁_(頁), 値_(std::move(値)) {}

// The amount is formatted first and the finished text padded after, so amounts printed from one X
// line up at their right end.
QString 請求書描画::金額文字(double 金額, const QString& 書式) const {
  return vb::Format(vb::Format(金額, 書式), 右寄せ書式);
}

void 請求書描画::線幅(double 幅) {
  自社名欄::枠線太さ設定(面(), 印刷() ? 自社名欄::印字先::紙 : 自社名欄::印字先::画面, 幅, 枠太さ比);
}

// Both ends are cut to whole twips before the dashes are stepped between them.
void 請求書描画::破線(double X, double 開始Y, double 終了Y) {
  売掛残一覧::破線引き(面(), X, std::trunc(開始Y), std::trunc(終了Y), int(請求書色[0]));
}

結果 請求書描画::実行() {
  // the run reads under one read lock instead of taking one per statement
  const db::ReadScope 読取り(共通接続);
  // Read once for the run; 請求書仕訳行 reads the setting itself while this is still null.
  小計摘要_ = FUN設定値読込み(QStringLiteral("請求書小計の摘要文表示有無"));
  // The design, read at every run; numbers from the leading digits.
  枠太さ比 = float(設定値数値(FUN設定値読込み(QStringLiteral("請求書枠太さ比"))));
  項目フォント名 = FUN設定値読込み(QStringLiteral("請求書項目フォント名"));
  static const QString 色キー[] = {QStringLiteral("請求書枠色"), QStringLiteral("請求書項目枠内色"),
                                 QStringLiteral("請求書項目文字色"), QStringLiteral("請求書固定文字色")};
  for (size_t i = 0; i < 4; ++i) 請求書色[i] = 設定値数値(FUN設定値読込み(色キー[i]));
  請求書デザイン::フォントの有無点検(項目フォント名);

  // Has to come before the branch below: the screen replaces the 文字サイズ and 倍率 set here, and the
  // printer takes them over as they are.
  請求書用紙::請求用紙レイアウト値設定(値_.用紙サイズ, 値_.用紙向き, 頁最大行数, 倍率, 左余白, 文字サイズ, 用紙コード,
                                      向きコード);
  if (印刷()) {
    printing::キャンバス& p = 面();
    p.FontName = 明朝;
    // The left edge gets a negative coordinate, so X 0 lies 左余白 in from the edge and the drawing
    // code need not add the margin.
    p.ScaleLeft = -左余白;
    p.FontSize = 文字サイズ;
    p.PaperSize = 用紙コード;
    p.Orientation = 向きコード;
  } else {
    文字サイズ = 9;
    // A picture height of 9000 or less draws everything at nine tenths.
    倍率 = 値_.画面高さ <= 9000 ? 0.9f : 1.0f;
    表示頁 = 0;
    最終頁 = 0;
  }
  // Positions on the invoice are counted in these units. At 倍率 1 the frame's 109 columns are 9810
  // twips wide and a row is 180 high.
  const float X単位 = 90 * 倍率, Y単位 = 180 * 倍率;
  頁番号 = 0;
  税差異ありFLAG = 0;
  double 残高 = 0;
  // the customer's rows of the period and before, read once
  const 請求金額::期間の請求 期間 = 請求金額::期間読込み(値_.顧客番号, 値_.開始日, 値_.終了日, 値_.明細表示FLAG == 1);
  期間_ = &期間;
  // The breakdown lines are fetched ahead for all the journals, and just when details are shown.
  if (値_.明細表示FLAG == 1) 内訳_.先読み(期間.仕訳);
  // 期間 is a local, so the pointer to it is cleared on any way out, an exception included; the
  // product rows and the first page's head can't be drawn outside this method.
  struct 戻す {
    const 請求金額::期間の請求*& p;
    ~戻す() { p = nullptr; }
  } 戻し{期間_};
  const double 繰越残高 = 期間.開始前残高;
  const int32_t 請求額 = int32_t(整数化(期間.終了迄残高));

  請求書1ページ目ヘッター(値_.顧客番号, 請求額, 繰越残高, 残高, X単位, Y単位, 値_.区分, 値_.終了日);

  QString 前の仕訳;
  for (const 仕訳行& r : 期間.行) {
    const QString 日付 = 日付変換(r.日付.left(10), QStringLiteral("gee mm dd"));
    区切り線(X単位, Y単位);
    // Stays 0 for the second side of a journal, and 請求書仕訳行 then prints the date and text instead
    // of a subtotal. This relies on the two sides being neighbours in 期間.行.
    int16_t 商品行数 = 0;
    // The other side of a journal already drawn shows its own line only.
    if (値_.明細表示FLAG == 1 && r.仕訳番号 != 前の仕訳) {
      double 税額 = 0, 違算額 = 0;
      std::array<QString, 請求金額::部分数> 科目一覧;
      std::array<double, 請求金額::部分数> 金額一覧{}, 消費税一覧{};
      // Tax, difference and other parts are worked out for side 1; side -1 leaves them at zero, so
      // just its product lines and its own line are drawn.
      if (r.貸借区分 == 1) {
        消費税額及び違算額算出(期間.額.value(r.仕訳番号), r.金額, 税額, 違算額, 科目一覧, 金額一覧, 消費税一覧);
        // Set before the product lines, which may use the difference up.
        if (違算額 != 0) 税差異ありFLAG = 1;
      }
      // Takes 違算額 by reference and may lower it, so the difference line below has to come after
      // and shows what remains.
      請求書商品行(r.仕訳番号, 違算額, 残高, X単位, Y単位, 商品行数);
      // A difference equal to the whole amount means nothing in the journal explains it, as with
      // 5000 and no goods, tax or parts; the journal's own line is then enough.
      if (違算額 != 0 && 違算額 != r.金額) 金額表示(QStringLiteral("税計算差異"), 違算額, 残高, X単位, Y単位);
      // With tax-included display the tax is already in the prices, so it gets no line.
      if (税額 != 0 && !値_.税込表示) 金額表示(QStringLiteral("消費税"), 税額, 残高, X単位, Y単位);
      for (size_t i = 0; i < 請求金額::部分数; ++i) {
        if (金額一覧[i] == 0) continue;
        const QString 見出し = FUN科目名取得(科目一覧[i]) + QStringLiteral("の分");
        if (値_.税込表示) {
          金額表示(見出し, 金額一覧[i] + 消費税一覧[i], 残高, X単位, Y単位);
        } else {
          金額表示(見出し, 金額一覧[i], 残高, X単位, Y単位);
          金額表示(QStringLiteral("消費税"), 消費税一覧[i], 残高, X単位, Y単位);
        }
      }
    }
    前の仕訳 = r.仕訳番号;
    // Changed before the journal's line is drawn, so the balance printed there includes that line.
    // Any other 貸借区分 leaves it as it is.
    if (r.貸借区分 == 1) 残高 += r.金額;
    else if (r.貸借区分 == -1) 残高 -= r.金額;
    請求書仕訳行(日付, r.金額, r.摘要文, r.貸借区分, 残高, X単位, Y単位, 値_.明細表示FLAG, 商品行数);
  }
  請求書合計行(残高, 税差異ありFLAG, X単位, Y単位);

  結果 z;
  z.頁番号 = 頁番号;
  z.最終頁 = 最終頁;
  z.残高 = 残高;
  z.繰越残高 = 繰越残高;
  z.請求額 = 請求額;
  z.税差異ありFLAG = 税差異ありFLAG;
  z.氏名 = 値_.氏名;
  z.表示全体量 = 表示全体量;
  return z;
}

// ---- the first page

void 請求書描画::請求書1ページ目ヘッター(const QString& 顧客番号, int32_t 請求額, double 繰越残高, double& 残高,
                                       float X単位, float Y単位, int 区分, const QDate& 終了日) {
  printing::キャンバス& p = 面();
  // Takes columns and rows, not twips; the three helpers here scale by the units, so the numbers
  // below are places on the invoice's grid.
  auto 位置 = [&](double a, double b) {
    p.CurrentX = a * X単位;
    p.CurrentY = b * Y単位;
  };
  auto 印字 = [&](double a, double b, const QString& s) {
    位置(a, b);
    p.Print(s, 行末::据置);
  };
  auto 四角 = [&](double a1, double b1, double a2, double b2, double 色, bool 塗り) {
    p.Line(a1 * X単位, b1 * Y単位, a2 * X単位, b2 * Y単位, int(色), 塗り ? 線種::塗り箱 : 線種::箱);
  };

  QString 氏名, 住所, 郵便番号;
  請求金額::住所読込み(顧客番号, 氏名, 住所, 郵便番号);
  // Kept for the heads of later pages and for the result, so this head must be drawn before both.
  値_.氏名 = 氏名;
  const double 前回 = 期間_->前回残高, 掛売上 = 期間_->掛売上, 消費税 = 期間_->消費税, 入金 = 期間_->入金;
  現在行 = 0;
  ++頁番号;

  p.FontName = 明朝;
  p.FontBold = true;
  p.FontSize = 18 * 倍率;
  p.ForeColor = int(請求書色[3]);
  if (区分 == 0) 印字(72, 1.3, QStringLiteral("請   求   書"));
  else if (区分 == 1) 印字(72, 1.3, QStringLiteral("請求書(控え)"));
  p.FontBold = false;
  線幅(4);
  p.Line(61.5 * X単位, 3.5 * Y単位, 109 * X単位, 3.5 * Y単位, int(請求書色[0]));

  // The addressee.
  p.ForeColor = 0;
  p.FontSize = 文字サイズ;
  const double L = 値_.客名欄LEFT, T = 値_.客名欄TOP;
  // a customer without a postal code gets no lone "〒 -"
  if (!QString(郵便番号).remove(u'-').trimmed().isEmpty()) 印字(L, T, QStringLiteral("〒 ") + 郵便番号);
  // The address is cut at 30 bytes into up to three lines. One of 50 bytes fills two; in one of 80
  // the third line takes all that remains, without a further cut.
  QString 行1 = 住所, 行2, 行3;
  if (FUNバイト長(住所) > 30) {
    int16_t w = 30;
    QString 残り;
    バイト幅分割(住所, w, 行1, 残り);
    if (FUNバイト長(残り) > 30) {
      w = 30;
      バイト幅分割(残り, w, 行2, 行3);
    } else {
      行2 = 残り;
    }
  }
  印字(L, T + 1.8, 行1);
  印字(L, T + 3, 行2);
  印字(L, T + 4.2, 行3);
  // A name over 32 bytes is split just past its middle, 40 bytes at 21, and "様" follows the second
  // part. From 27 to 32 it stays on one line at the normal size; a shorter one is printed larger.
  const int n = FUNバイト長(氏名);
  位置(L, T + 6);
  if (n > 32) {
    int16_t w = int16_t(std::nearbyint(n / 2.0 + 1));
    QString 前, 後;
    バイト幅分割(氏名, w, 前, 後);
    p.Print(前);
    p.CurrentX = L * X単位;
    p.Print(後 + QStringLiteral("   様"), 行末::据置);
  } else if (n >= 27) {
    p.Print(氏名 + QStringLiteral("  様"), 行末::据置);
  } else {
    p.FontSize = 16 * 倍率;
    p.Print(氏名 + QStringLiteral("  様"), 行末::据置);
  }

  自社名欄::自社名欄印刷(自社名欄::請求書画面名, p, 印刷() ? 自社名欄::印字先::紙 : 自社名欄::印字先::画面, 倍率, 4,
                        61.5, X単位, Y単位, 頁_.社名部品());

  // The month of the invoice: the month the period ends in.
  p.FontSize = 1.2 * 文字サイズ;
  p.ForeColor = 0;
  p.FontName = 固定文字フォント名;
  印字(2, 18, 日付変換(年月文字(終了日), QStringLiteral("ggg ee 年 mm 月")));

  // The amount to pay.
  p.ForeColor = int(請求書色[2]);
  p.FontName = 項目フォント名;
  線幅(4);
  // Filled first and outlined after, as the fill would cover the lines.
  四角(0, 19.5, 24, 21.5, 請求書色[1], true);
  四角(0, 19.5, 24, 21.5, 請求書色[0], false);
  四角(0, 19.5, 61, 21.5, 請求書色[0], false);
  p.FontSize = 13 * 倍率;
  印字(4, 20, QStringLiteral("ご請求額"));
  p.FontSize = 印刷() ? 16 * 倍率 : 13;
  p.ForeColor = 0;
  p.FontName = 固定文字フォント名;
  p.FontBold = true;
  印字(31, 19.8, vb::Format(vb::Format(double(請求額), QStringLiteral("#,##0")), 右寄せ書式 + QStringLiteral("@")));
  p.FontSize = 13 * 倍率;
  印字(56, 20, QStringLiteral("円"));
  p.FontBold = false;

  p.ForeColor = int(請求書色[3]);
  p.FontName = 固定文字フォント名;
  p.FontSize = 1.2 * 文字サイズ;
  const QString 依頼 = QStringLiteral("下記の通りご請求申し上げます。");
  // With the closing day printed below it, the request text moves up from row 19 to row 18.
  if (FUN設定値読込み(QStringLiteral("請求書〆日印字")) == QStringLiteral("1")) {
    印字(67, 18, 依頼);
    p.ForeColor = 0;
    p.FontSize = 0.9 * 文字サイズ;
    印字(88, 20.3, 日付変換(日付文字(終了日), QStringLiteral("g ee年 mm月 dd日 〆")));
  } else {
    印字(67, 19, 依頼);
  }

  // The summary row.
  p.FontSize = 文字サイズ;
  四角(0, 21.5, 109, 23.5, 請求書色[0], false);
  四角(0, 21.5, 11, 23.5, 請求書色[1], true);
  四角(0, 21.5, 11, 23.5, 請求書色[0], false);
  const QString 十二桁 = QStringLiteral("@@@@@@@@@@@@");
  auto 見出し = [&](double a, const QString& s) {
    p.ForeColor = int(請求書色[2]);
    p.FontName = 項目フォント名;
    印字(a, 22, s);
  };
  auto 金額 = [&](double a, const QString& s) {
    p.ForeColor = 0;
    p.FontName = 固定文字フォント名;
    印字(a, 22, s);
  };
  auto 額 = [&](double v, const QString& 桁) { return vb::Format(vb::Format(v, QStringLiteral("#,##0")), 桁); };
  auto 升 = [&](double a1, double a2) {
    四角(a1, 21.5, a2, 23.5, 請求書色[1], true);
    四角(a1, 21.5, a2, 23.5, 請求書色[0], false);
  };
  const bool 税込 = 値_.税込表示;
  見出し(1, QStringLiteral("前月残高"));
  金額(13, 額(前回, 十二桁));
  升(27, 43);
  p.FontSize = 0.9 * 文字サイズ;
  見出し(28, 税込 ? QStringLiteral("御買上額(税込)") : QStringLiteral("御買上額(税抜)"));
  p.FontSize = 文字サイズ;
  // Sales of 1000 with tax 80 show as 1080 when tax is included, and the tax stands beside it in
  // brackets as information; otherwise the two are shown as 1000 and 80.
  金額(45, 額(税込 ? 掛売上 + 消費税 : 掛売上, 十二桁));
  升(59, 67);
  見出し(60, QStringLiteral("消費税"));
  if (税込) {
    p.FontSize = 0.9 * 文字サイズ;
    金額(68, QStringLiteral("(") + 額(消費税, 右寄せ書式) + QStringLiteral(")"));
    p.FontSize = 文字サイズ;
  } else {
    金額(68, 額(消費税, 右寄せ書式));
  }
  升(82, 93);
  見出し(83, QStringLiteral("ご入金額"));
  金額(95, 額(入金, 十二桁));

  // Hands the opening balance back to 実行, which adds the rows to it.
  残高 = 繰越残高;
  枠作成(QStringLiteral("一ページ目"), X単位, Y単位);

  printing::キャンバス& q = 面();
  q.ForeColor = 0;
  q.FontName = 固定文字フォント名;
  q.CurrentX = 13 * X単位;
  q.CurrentY = 26.5 * Y単位;
  q.Print(QStringLiteral("前月残額"), 行末::据置);
  q.CurrentX = 96 * X単位;
  // Ends the line, so the first journal row starts below the opening balance.
  q.Print(金額文字(繰越残高, QStringLiteral("#,##0")));
  現在行 += 26;
  q.ForeColor = 0;
}

// ---- frame, continuation pages, fold marks

void 請求書描画::枠作成(const QString& ページ区分, float X単位, float Y単位) {
  printing::キャンバス& p = 面();
  // B is the row of the headings: their band runs from row 24 to 26 on the first page and from 3.5
  // to 5.5 on later ones. The frame ends at 頁最大行数 + 2.5 on both.
  const double B = ページ区分 == QStringLiteral("一ページ目") ? 24.5 : 4, R = 頁最大行数, H = Y単位, U = X単位;
  p.ForeColor = int(請求書色[2]);
  p.FontName = 項目フォント名;
  p.FontSize = 文字サイズ;
  if (印刷()) 折込マークの書き込み(値_.用紙サイズ, 値_.用紙向き);
  const QString 見出し[] = {QStringLiteral("年 月 日"),    QStringLiteral(" 摘     要"),
                           値_.明細表示FLAG == 1 ? QStringLiteral("数量") : QStringLiteral("  "),
                           QStringLiteral(" お買上げ額"), QStringLiteral("ご 入 金 額"), QStringLiteral("残  金  額")};
  for (int i = 0; i < 6; ++i) {
    const double L = 列境界[i], Rt = 列境界[i + 1];
    線幅(4);
    // The fill comes before the dashes on the column's left edge, which it would cover; the column
    // to the left was filled a step earlier.
    p.Line(L * U, (B - 0.5) * H, Rt * U, (B + 1.5) * H, int(請求書色[1]), 線種::塗り箱);
    線幅(1);
    破線(L * U, (B - 0.5) * H, (R + 2.5) * H);
    p.CurrentX = (L + 2) * U;
    p.CurrentY = B * H;
    p.Print(見出し[i]);
  }
  線幅(2);
  p.Line(0, (B + 1.5) * H, 109 * U, (B + 1.5) * H, int(請求書色[0]));
  線幅(4);
  // The outer box is drawn last, over the fills and dashes that touch its edge.
  p.Line(0, (B - 0.5) * H, 109 * U, (R + 2.5) * H, int(請求書色[0]), 線種::箱);
  // Rows rely on this black and this font being left behind after a page turn.
  p.ForeColor = 0;
  p.FontName = 固定文字フォント名;
}

// The marks are at fixed twips and do not follow 倍率; at 倍率 1 they stand just right of the frame,
// which ends at 9810. Other papers and directions get none. The cursor is put back, so the
// caller's position holds.
void 請求書描画::折込マークの書き込み(const QString& 用紙, const QString& 向き) {
  printing::キャンバス& p = 面();
  const double x0 = p.CurrentX, y0 = p.CurrentY;
  QList<double> Y;
  if (用紙.trimmed() == QStringLiteral("A4") && 向き == QStringLiteral("縦")) Y = {4320, 6240, 12480};
  else if (用紙.trimmed() == QStringLiteral("A5") && 向き == QStringLiteral("横")) Y = {4320, 6240};
  for (double y : Y) {
    p.CurrentX = 9960;
    p.CurrentY = y;
    p.Print(QStringLiteral("--"), 行末::据置);
  }
  p.CurrentX = x0;
  p.CurrentY = y0;
}

void 請求書描画::請求書2ページ後ヘッター(double, float X単位, float Y単位) {
  // The screen moves to its next page here, while on paper 改頁 has already done so. Either way it
  // must happen before the frame is drawn, or the frame would land on the old page.
  if (!印刷()) {
    ++表示頁;
    頁_.次頁(表示頁);
  }
  最終頁 = 表示頁;
  枠作成(QStringLiteral("二ページ目"), X単位, Y単位);
  ++頁番号;
  printing::キャンバス& p = 面();
  p.CurrentX = 0;
  p.CurrentY = 2 * Y単位;
  p.Print(値_.氏名.trimmed() + QStringLiteral("  様"), 行末::据置);
  p.CurrentX = 94 * X単位;
  p.Print(QStringLiteral("[ P.  ") + QString::number(頁番号) + QStringLiteral(" ]"));
  // Rows go on just under the heading band, which ends at row 5.5.
  p.CurrentY = 6 * Y単位;
  現在行 += 5;
}

void 請求書描画::改頁(double 残高, float X単位, float Y単位) {
  printing::キャンバス& p = 面();
  // Half a row below the frame's bottom, so the note stays clear of the total row's place.
  p.CurrentY = (頁最大行数 + 3) * Y単位;
  p.CurrentX = 13 * X単位;
  p.Print(QStringLiteral("次ページ へ"));
  if (印刷()) 頁_.次頁(表示頁);
  現在行 = 0;
  請求書2ページ後ヘッター(残高, X単位, Y単位);
}

// ---- rows

void 請求書描画::区切り線(float X単位, float Y単位) {
  printing::キャンバス& p = 面();
  // Right under the headings of a later page no rule is wanted: at 倍率 1 its first row starts at
  // 1080.
  if (p.CurrentY < 1100) return;
  線幅(2);
  const double y = p.CurrentY + 90;
  p.Line(0, y, 109 * X単位, y, int(請求書色[0]));
  // Half a row is 90 twips at 倍率 1, which brings the cursor down to the rule just drawn.
  p.CurrentY += Y単位 / 2;
}

// Prints a journal's product lines with their breakdown and counts them in 商品行数, from which 請求書仕訳行
// chooses between a full line and a subtotal.
void 請求書描画::請求書商品行(const QString& 仕訳番号, double& 違算額, double 残高, float X単位, float Y単位,
                              int16_t& 商品行数) {
  商品行数 = 0;
  const std::vector<請求金額::商品行>& 行一覧 = 期間_->商品行一覧(仕訳番号);
  if (行一覧.empty()) {
    if (面().CurrentY / Y単位 > 頁最大行数) 改頁(残高, X単位, Y単位);
    return;
  }
  請求内訳::同一行数え 同一行;
  for (const 請求金額::商品行& r : 行一覧) {
    ++商品行数;
    double 販売金額 = 整数化(r.販売金額);
    const double 税込金額 = 整数化(r.税込金額);
    // In this mode the difference is spread over the lines, 1 to each, until none is left: 3 over
    // two lines adds 1 to both and leaves 1 for the caller. 違算額 is a whole number, so the steps
    // meet zero exactly.
    if (値_.税差異計算区分 == 1 && 違算額 != 0) {
      if (違算額 > 0) {
        販売金額 += 1;
        違算額 -= 1;
      } else {
        販売金額 -= 1;
        違算額 += 1;
      }
    }
    // Fetched anew for each line, since a page may have been turned since the last one.
    printing::キャンバス& p = 面();
    if (商品行数 == 1) {
      p.CurrentX = 1.5 * X単位;
      p.Print(日付変換(r.日付.left(10), QStringLiteral("gee mm dd")), 行末::据置);
    }
    p.FontName = ゴシック;
    p.CurrentX = 13 * X単位;
    const bool 二行 = 折返し印字(r.名(), 35, p, 行末::据置);
    p.FontName = 明朝;
    p.CurrentX = 54 * X単位;
    // The sign is turned round: a stored quantity of -3 prints as 3.
    p.Print(vb::Format(FUN数量文字2(-r.数量), QStringLiteral("@@@@@@")), 行末::据置);
    p.CurrentX = 65 * X単位;
    p.Print(金額文字(値_.税込表示 ? 税込金額 : 販売金額, 値_.金額書式));
    // A name that took a second line needs one more line end, or the next text would print over
    // it.
    if (二行) p.Print();
    if (p.CurrentY / Y単位 - 1 > 頁最大行数) 改頁(残高, X単位, Y単位);
    // Equal products at an equal unit price are told apart by their order, so each finds its own
    // breakdown. A quantity of nearly zero is not counted and takes 1.
    const int 順 = std::abs(r.数量) < 0.01 ? 1 : 同一行.次(r.商品ID, 請求内訳::単価鍵(税込金額, r.数量));
    商品内訳コメントの挿入(仕訳番号, r.商品ID, int32_t(税込金額), r.数量, 順, 残高, X単位, Y単位);
    面().CurrentY += 50 * 倍率;
  }
}

// Prints the breakdown lines of one product line, indented and at 0.8 of the font size, with their
// figures in brackets. Without a match neither the cursor nor the font is touched.
void 請求書描画::商品内訳コメントの挿入(const QString& 仕訳番号, const QString& 商品ID, int32_t 税込金額, double 数量,
                                        int 同一行順, double 残高, float X単位, float Y単位) {
  const QList<const 請求内訳::行*> 行一覧 = 内訳_.該当(仕訳番号, 商品ID, 税込金額, 数量, 同一行順);
  if (行一覧.isEmpty()) return;
  const double 元サイズ = 面().FontSize;
  面().FontSize = 0.8 * 元サイズ;
  for (const 請求内訳::行* x : 行一覧) {
    const 請求内訳::行& r = *x;
    printing::キャンバス& p = 面();
    p.FontName = 明朝;
    p.CurrentX = 16 * X単位;
    const bool 二行 = 折返し印字(r.文, 35, p, 行末::据置);
    p.CurrentX = 54 * X単位;
    if (r.数量 != 0)
      p.Print(QStringLiteral("(") + vb::Format(FUN数量文字2(r.数量), QStringLiteral("@@@@@")) + QStringLiteral(")"),
              行末::据置);
    else p.Print(QStringLiteral(" "), 行末::据置);
    const double 価格 = 値_.税込表示 ? r.税込 : r.税抜;
    p.CurrentX = 65 * X単位;
    // A zero price prints nothing, but the line is still ended so the next one moves down.
    if (価格 != 0) p.Print(QStringLiteral("(") + 金額文字(価格, QStringLiteral("#,###")) + QStringLiteral(")"));
    else p.Print();
    if (二行) p.Print();
    if (p.CurrentY / Y単位 > 頁最大行数) {
      改頁(残高, X単位, Y単位);
      // 枠作成 has set the normal size on the new page, so the small one is set again for the
      // remaining lines.
      面().FontSize = 0.8 * 元サイズ;
    }
  }
  面().CurrentY += 50 * 倍率;
  面().FontSize = 元サイズ;
}

void 請求書描画::金額表示(const QString& 見出し, double 金額, double 残高, float X単位, float Y単位) {
  printing::キャンバス& p = 面();
  p.CurrentX = 13 * X単位;
  p.Print(見出し, 行末::据置);
  p.CurrentX = 65 * X単位;
  // "#,###" gives no digits for 0, so a part without tax shows its label alone; balances use
  // "#,##0" and do show a zero.
  p.Print(金額文字(金額, QStringLiteral("#,###")));
  ++現在行;
  if (p.CurrentY / Y単位 - 1 > 頁最大行数) 改頁(残高, X単位, Y単位);
}

// Closes a journal with its amount and the balance after it. The caller has already added the
// amount to 残高.
void 請求書描画::請求書仕訳行(const QString& 日付文字列, double 金額, const QString& 摘要文, int16_t 貸借区分,
                              double 残高, float X単位, float Y単位, int16_t 明細表示区分, int16_t 商品行数) {
  printing::キャンバス& p = 面();
  p.CurrentY += 90;
  bool 分割 = false;
  auto 摘要 = [&] {
    p.CurrentX = 13 * X単位;
    if (折返し印字(摘要文, 34, p, 行末::据置)) 分割 = true;
  };
  // Without product lines above, this line has to carry the date and the text itself. With them
  // the date is already printed, and the line becomes a subtotal, with or without the text by the
  // setting.
  if (明細表示区分 == 0 || 商品行数 == 0) {
    p.CurrentX = 1.5 * X単位;
    p.Print(日付文字列, 行末::据置);
    摘要();
  } else if ((小計摘要_.isNull() ? FUN設定値読込み(QStringLiteral("請求書小計の摘要文表示有無")) : 小計摘要_) ==
             QStringLiteral("1")) {
    p.CurrentX = 13 * X単位;
    p.Print(QStringLiteral("( 小 計 )"), 行末::据置);
  } else {
    摘要();
    p.CurrentX = 54 * X単位;
    p.Print(vb::Format(QStringLiteral("小計"), QStringLiteral("@@@@@")), 行末::据置);
  }
  if (貸借区分 == 1 || 貸借区分 == -1) {
    // Side 1 goes to the purchase column, which starts at 61, and side -1 to the payment column,
    // which starts at 78.
    p.CurrentX = (貸借区分 == 1 ? 65 : 81) * X単位;
    p.Print(金額文字(金額, 値_.金額書式), 行末::据置);
  }
  p.CurrentX = 96 * X単位;
  p.Print(金額文字(残高, QStringLiteral("#,##0")));
  if (分割) p.Print();
  現在行 += 2;
  // Tested after printing, so the page is turned for the next row and this one stays whole.
  if (p.CurrentY / Y単位 > 頁最大行数) 改頁(残高, X単位, Y単位);
}

void 請求書描画::請求書合計行(double 残高, int16_t 税差異有り, float X単位, float Y単位) {
  printing::キャンバス& p = 面();
  const double R = 頁最大行数, H = Y単位, U = X単位;
  p.ForeColor = int(請求書色[2]);
  p.FontName = 項目フォント名;
  // The total has a fixed place, the last two rows of the frame, wherever the rows ended. It is
  // filled first, then outlined, dashed and written on, so nothing is covered.
  p.Line(0, (R + 0.5) * H, 109 * U, (R + 2.5) * H, int(請求書色[1]), 線種::塗り箱);
  線幅(4);
  p.Line(0, (R + 0.5) * H, 109 * U, (R + 2.5) * H, int(請求書色[0]), 線種::箱);
  // The inner boundaries of 列境界; they have to change together, or the dashes no longer meet the
  // columns above.
  for (double b : {12.0, 53.0, 61.0, 78.0, 94.0}) {
    線幅(1);
    破線(b * U, (R + 0.5) * H, (R + 2.5) * H);
  }
  p.CurrentX = 13 * U;
  p.CurrentY = (R + 1) * H;
  p.Print(QStringLiteral("合     計"), 行末::据置);
  p.FontName = 固定文字フォント名;
  p.CurrentX = 96 * U;
  p.Print(金額文字(残高, QStringLiteral("#,##0")));
  p.ForeColor = int(請求書色[3]);
  p.FontName = 固定文字フォント名;
  請求書フッターメッセージ(Y単位);
  // The footnote keeps the footer's left edge, font and colour.
  if (値_.税差異計算区分 == 0 && 税差異有り == 1) {
    const double 元 = p.FontSize;
    p.FontSize = 7;
    // The small addition to the row height grows with the row count: with 180 and 50 rows this is
    // 183 × 53 = 9699, against 9540 for the start of the foot, and the second line falls at 9805.
    p.CurrentY = (H + 3) * (R + 3);
    p.Print(QStringLiteral("税計算差異は 消費税計算を 一品毎算出と 合計後算出で起こる差異で"));
    p.CurrentY = (H + 5) * (R + 3);
    p.Print(QStringLiteral("商品本体に含まれるべき金額をあらわしています。"));
    p.FontSize = 元;
  }
  p.ForeColor = 0;
  p.FontName = 固定文字フォント名;
  // Measured after the foot and footnote, so the height covers them, with 400 to spare.
  if (!印刷()) 表示全体量 = p.CurrentY + 400;
}

// ---- foot comments and the customer's message

void 請求書描画::請求書フッターメッセージ(float Y単位) {
  printing::キャンバス& p = 面();
  const double 元 = p.FontSize;
  p.FontName = ゴシック;
  p.FontSize = 9 * 倍率;
  p.CurrentY = Y単位 * (頁最大行数 + 3);
  const 請求書デザイン::コメント設定 c = 請求書デザイン::請求書下段コメントデーター読込み();
  for (size_t i = 0; i < 3; ++i) {
    // A position that is no number reads as its leading number, else 0.
    p.ForeColor = c.色[i];
    // Stored millimetres become twips at the current scale: "10.0" is 567, or 510.3 at 0.9.
    p.CurrentX = 設定値数値(c.位置[i]) * 請求書デザイン::一ミリ * 倍率;
    p.Print(c.文[i]);
  }
  p.FontSize = 元;
  p.ForeColor = 0;
  // A landscape invoice ends here, on the screen too, without the customer's message.
  if (値_.用紙向き == QStringLiteral("横")) return;
  const bool 有り = !値_.メッセージ.文.isEmpty();
  // The screen is told even when there is no message, by a null pointer.
  if (!印刷()) 頁_.個別メッセージ表示(有り ? &値_.メッセージ : nullptr);
  else if (有り) 個別メッセージ_印刷(値_.メッセージ);
}

void 請求書描画::個別メッセージ_印刷(const 個別メッセージ& m) {
  printing::キャンバス& p = 面();
  const double s = 倍率, X = (m.X - 220) * s, Y = (m.Y - 200) * s, サイズ = m.サイズ * s;
  p.ForeColor = m.色;
  p.FontName = m.フォント名;
  p.FontSize = サイズ;
  p.CurrentX = X;
  p.CurrentY = Y;
  // The filled box goes down before the text, which would otherwise be hidden; the cursor is then
  // set again for the first line.
  p.Line(X, Y, X + m.幅 * s, Y + m.高さ * s, 16777215, 線種::塗り箱);
  p.CurrentX = X;
  p.CurrentY = Y;
  QString 残り = m.文;
  for (;;) {
    // Lines part at "\r\n" and a lone "\n" does not count. A text ending in "\r\n" gives one last
    // empty line.
    const qsizetype i = 残り.indexOf(QStringLiteral("\r\n"));
    const QString 行 = i < 0 ? 残り : 残り.left(i);
    p.CurrentX = X;
    p.Print(FUM個別メッセージの幅点検修正(行, X));
    p.CurrentY += サイズ;
    if (i < 0) break;
    残り = 残り.mid(i + 2);
  }
}

// Shortens a line from its end until it stops 500 short of 表示幅. It is cut, not wrapped, and comes
// back empty when 左位置 alone is already past that limit.
QString 請求書描画::FUM個別メッセージの幅点検修正(const QString& 行, double 左位置) const {
  printing::描画書式 f;
  f.フォント名 = 値_.メッセージ.フォント名;
  f.フォントサイズ = 値_.メッセージ.サイズ;
  QString r = 行;
  while (!r.isEmpty() && printing::文字列幅(f, r) + 左位置 > 値_.表示幅 - 500) {
    r.chop(r.size() >= 2 && r.back().isLowSurrogate() ? 2 : 1);
  }
  return r;
}

}  // namespace 請求書描画
