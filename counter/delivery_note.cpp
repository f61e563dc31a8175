/*
 * Prints the delivery note of one slip, and a copy when the setting asks for it, by drawing text
 * and lines at column and row positions on the shared printer canvas. 納品書印刷 chooses and probes the
 * printer, runs 納品書出力実行 once per document and sets the main printer back on each way out. A run
 * loads settings and paper layout, prints the header, the goods lines with their comments, the tax
 * and the total box. 合計額, 頁番号 and the canvas cursor carry state between these steps, so their
 * order matters: the total must come last, and a page break can occur inside the goods or tax
 * step.
 */
#include "counter/delivery_note.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QStringBuilder>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/print_routines.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/settings.h"
#include "name_block/name_block_drawing.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

namespace 納品書 {

namespace {

待機窓口& 待機() {
  static 待機窓口 w;
  return w;
}

const QString 明朝 = QStringLiteral("ＭＳ 明朝");
const QString ゴシック = QStringLiteral("ＭＳ ゴシック");
const QString 一般客ID = QStringLiteral("100000");

}  // namespace

// Hands back the previous hooks, so a caller can put them back afterwards.
待機窓口 待機窓口設定(待機窓口 新) { return std::exchange(待機(), std::move(新)); }

用紙レイアウト 用紙レイアウト値(const QString& 用紙種類, const QString& 用紙向き) {
  const bool 横 = 用紙向き == QStringLiteral("横");
  // Any paper other than A5 or B5, an empty setting included, is laid out as A4, and any direction
  // other than "横" as portrait.
  const QString 用紙 = (用紙種類 == "A5" || 用紙種類 == "B5") ? 用紙種類 : QStringLiteral("A4");
  用紙レイアウト r;
  r.向きコード = 横 ? printing::横向き : printing::縦向き;
  // The row count depends on direction alone; 倍率 shrinks or stretches the row height to suit the
  // paper.
  r.頁行数 = 横 ? 37 : 77;
  if (用紙 == "A4") {
    r.用紙コード = printing::用紙A4;
    r.倍率 = 横 ? 1.4f : 1;
    r.左余白 = 横 ? 1200 : 800;
    r.文字サイズ = 横 ? 12 : 10;
  } else if (用紙 == "A5") {
    r.用紙コード = printing::用紙A5;
    r.倍率 = 横 ? 1 : 0.75f;
    r.左余白 = 横 ? 800 : 200;
    r.文字サイズ = 横 ? 10 : 7;
  } else {
    r.用紙コード = printing::用紙B5;
    r.倍率 = 横 ? 1.23f : 0.9f;
    r.左余白 = 横 ? 900 : 300;
    r.文字サイズ = 横 ? 11 : 9;
  }
  return r;
}

用紙レイアウト 用紙レイアウト値設定() {
  return 用紙レイアウト値(FUN端末設定値読込み("納品書の用紙種類").trimmed(), FUN端末設定値読込み("納品書の用紙向き").trimmed());
}

double Fun消費税額算出(const QString& 仕訳番号) {
  const QVariant v = db::scalar(共通接続,
                                "SELECT SUM(金額 * 貸借区分 * -1) FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ?",
                                {仕訳番号, 消費税科目ID});
  // SUM over no rows gives Null, so a slip without a tax entry has tax 0.
  return v.isNull() ? 0 : v.toDouble();
}

void 住所読込み(const QString& 顧客ID, QString& 氏名, QString& 住所, QString& 郵便番号) {
  // every slip and invoice reads one: the statement's text made once, the
  // code joined in one allocation
  db::Query q(共通接続, QStringLiteral("SELECT 氏名, 新住所, 郵便番号 FROM MT_顧客台帳 WHERE 顧客ID = ?"), {顧客ID});
  // An unknown customer leaves the three output texts as the caller set them.
  if (!q.next()) return;
  氏名 = q.text(0).trimmed();
  住所 = q.text(1);
  const QString 番 = q.text(2);
  // "1234567" becomes "123-4567". An empty code becomes "-", which is why the first page header
  // removes the hyphen before testing for a code.
  郵便番号 = QStringView(番).left(3) % u'-' % QStringView(番).right(4);
}

void フォントの有無点検(QString& フォント名) {
  // Our faces stand behind the Windows names through substitution.
  const QString 名 = フォント名.trimmed();
  // asked of the font database once a name: it does not change while the
  // program runs, and every slip and invoice asks
  thread_local QHash<QString, bool> 有無;
  auto 有る = [&] {
    const auto i = 有無.constFind(名);
    return i != 有無.constEnd() ? *i : *有無.insert(名, QFontDatabase::hasFamily(名));
  };
  if (!名.isEmpty() && (!QFont::substitutes(名).isEmpty() || 有る())) return;
  // Reached for an empty name as well as for a face that is neither substituted nor installed; an
  // accepted name stays as the caller wrote it.
  フォント名 = 明朝;
}

void 破線引き(printing::キャンバス& 先, double X, double Y1, double Y2, int 色) {
  const double 始 = std::round(Y1), 終 = std::round(Y2);
  // Dashes of 50 with gaps of 50: from 0 to 250 they cover 0-50, 100-150 and 200-250. A dash
  // starting right at the end still has its full length.
  for (double y = 始; y <= 終; y += 100) 先.Line(X, y, X, y + 50, 色);
}

}  // namespace 納品書

using namespace 納品書;

namespace {

// Owns the single instance; it lives from the first 納品書発行画面 call until 納品書発行解放.
std::unique_ptr<納品書発行>& 画面実体() {
  static std::unique_ptr<納品書発行> p;
  return p;
}

// Halves to the even neighbour, as the stored amounts are read.
double 偶数丸め(double v) { return std::nearbyint(v); }

QString 日付(const QString& 日付文字列, const QString& 書式) {
  // Ten characters keep the date part of a stored text and drop a time behind it.
  return FUN日付変換(日付文字列.left(10), 書式, 日付エラー文);
}

struct 商品行 {
  QString 日付, 分類1名, 品名, 請求書用品名, 商品ID;
  double 数量 = 0, 販売金額 = 0, 税込金額 = 0;
};

}  // namespace

納品書発行& 納品書発行画面() {
  // A reference obtained here dangles once 納品書発行解放 has run; fetch it again instead of keeping it.
  if (!画面実体()) 画面実体() = std::make_unique<納品書発行>();
  return *画面実体();
}

void 納品書発行解放() { 画面実体().reset(); }

納品書発行::納品書発行() {
  // Chosen at construction, so a changed setting takes effect with the next instance.
  金額書式 = 設定値数値(FUN設定値読込み("請求書ゼロ円金額表示有無")) != 0 ? QStringLiteral("#,##0") : QStringLiteral("#,###");
}

printing::キャンバス& 納品書発行::P() const { return printing::Printer(); }

void 納品書発行::位置(double 桁, double 行) {
  // Columns and rows become canvas units: at 倍率 1, column 11 and row 5 give X 990 and Y 900.
  P().CurrentX = 桁 * 横単位;
  P().CurrentY = 行 * 縦単位;
}

void 納品書発行::線幅(double w) { 自社名欄::枠線太さ設定(P(), 自社名欄::印字先::紙, w, 枠太さ比_); }

// The inner format makes the digits, the outer one lays out the finished text by 右詰書式, so amounts
// in different formats share one layout.
QString 納品書発行::金額(double 値, const QString& 書式) const { return vb::Format(vb::Format(値, 書式), 右詰書式); }

bool 納品書発行::税込表示() const { return 設定値数値(FUN端末設定値読込み("納品書の税込表示")) != 0; }

void 納品書発行::納品書印刷(const QString& 仕訳番号) {
  プリンター選択(FUNプリンター名取得("納品書").trimmed(), QStringLiteral("納品書"));
  // Reading the font name is the first probe; our printer object raises no
  // error there, so a failing printer shows itself at the probe below or
  // when the job begins.
  (void)P().FontName;
  // Repeats until the probe returns something other than 1 or the user declines. The wait window
  // is closed before the question appears.
  for (;;) {
    if (待機().表示) 待機().表示(18, QStringLiteral("少しお待ち下さい。納品書プリンターの点検中"));
    const int16_t 点検 = FUNプリンター点検();
    if (待機().終了) 待機().終了();
    if (点検 != 1) break;
    const int 答 = 点検異常表示(QStringLiteral("プリンターが異常です 点検して下さい"),
                               QStringLiteral("点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい"),
                               msgbox::vbYesNo);
    if (答 != msgbox::vbYes) {
      msgbox::MsgBox(QStringLiteral("納品書は 印刷しませんでした"), msgbox::vbOKOnly);
      // The printer chosen above is global state, so this early exit has to undo it too.
      主プリンター設定();
      return;
    }
  }
  // Printed at the counter like the receipt: the built-in printer's files
  // (the note and its copy) are told once, without a box to press.
  printing::印刷一括 一括(printing::印刷一括::案内::箱なし);
  try {
    納品書出力実行(仕訳番号, 0);
    // Only the value 1 prints the copy. It is a document of its own, drawn from scratch after the
    // note has ended.
    if (設定値数値(FUN端末設定値読込み("納品書の控え印刷有無")) == 1) 納品書出力実行(仕訳番号, 1);
  } catch (const printing::印刷エラー& e) {
    // The job is thrown away; the sale itself was saved before and stays.
    try {
      // KillDoc can raise the same error on a failing printer; it is swallowed so that the message
      // and the clean-up below still run.
      P().KillDoc();
    } catch (const printing::印刷エラー&) {
    }
    一括.中断();
    msgbox::MsgBox(QStringLiteral("プリンターのエラー\r\r納品書用のプリンターを点検した下さい") + 印刷エラーの案内(e),
                   msgbox::vbOKOnly, {}, e.text());
    主プリンター設定();
    納品書発行解放();  // this object is gone from here on
    一括.終了();
    return;
  }
  主プリンター設定();
  一括.終了();
}

void 納品書発行::納品書出力実行(const QString& 仕訳番号, int16_t 区分) {
  控え区分 = 区分;
  // Read again on every run, so the note and its copy each follow the settings as they stand.
  枠太さ比_ = 設定値数値(FUN設定値読込み("請求書枠太さ比"));
  項目フォント名_ = FUN設定値読込み("請求書項目フォント名");
  フォントの有無点検(項目フォント名_);
  枠色_ = int(設定値数値(FUN設定値読込み("請求書枠色")));
  項目枠内色_ = int(設定値数値(FUN設定値読込み("請求書項目枠内色")));
  項目文字色_ = int(設定値数値(FUN設定値読込み("請求書項目文字色")));
  固定文字色_ = int(設定値数値(FUN設定値読込み("請求書固定文字色")));

  const 用紙レイアウト l = 用紙レイアウト値設定();
  頁行数 = l.頁行数;
  倍率 = l.倍率;
  左余白 = l.左余白;
  文字サイズ = l.文字サイズ;

  QString 処理年月;
  {
    db::Query q(共通接続, "SELECT 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号});
    if (q.next()) 処理年月 = q.text(0);
  }

  printing::キャンバス& p = P();
  p.FontName = 基本フォント名;
  // The negative origin puts X = 0 at 左余白 from the left edge, so the column positions need no
  // margin of their own.
  p.ScaleLeft = -左余白;
  p.FontSize = 文字サイズ;
  p.PaperSize = l.用紙コード;
  p.Orientation = l.向きコード;
  p.ForeColor = 0;
  p.FontBold = false;

  // Every position is a multiple of these two: A5 portrait with 倍率 0.75 gives rows of 135 and
  // columns of 67.5.
  縦単位 = 倍率 * 180;
  横単位 = 倍率 * 90;
  // The same instance prints note and copy, so page number and total must start from zero each
  // time.
  頁番号 = 0;
  合計額 = 0;

  QString 顧客ID;
  // Kept apart from 顧客ID, because a goods row may exist with an empty customer. Without a goods
  // row only the total box is printed, showing 0.
  bool 商品有り = false;
  {
    db::Query q(共通接続, "SELECT 仕客ID FROM 商品出納帳 WHERE 仕訳番号 = ?", {仕訳番号});
    if (q.next()) {
      商品有り = true;
      顧客ID = q.text(0);
    }
  }
  if (商品有り) {
    納品書1ページ目ヘッター(顧客ID, 処理年月);
    // The table heading on page one occupies rows 20 to 22, so the first goods line starts at row
    // 23.
    p.CurrentY = 23 * 縦単位;
    商品明細印字(仕訳番号);
    // Must run before 合計欄印字, since it may add the tax to 合計額.
    消費税額表示(仕訳番号);
  }
  合計欄印字(仕訳番号);
  // A new page straight before the end of the document adds no page.
  p.EndDoc();
}

void 納品書発行::納品書1ページ目ヘッター(const QString& 顧客ID, const QString& 処理年月) {
  printing::キャンバス& p = P();
  QString 氏名, 住所, 郵便番号;
  住所読込み(顧客ID, 氏名, 住所, 郵便番号);
  // This customer ID gets no postal code, and in place of a name up to 30 bytes long just the "様"
  // at column 43.
  const bool 一般客 = 顧客ID == 一般客ID;

  ++頁番号;
  p.ForeColor = 固定文字色_;
  p.FontName = 明朝;
  p.FontBold = true;
  p.FontSize = 18 * 倍率;
  位置(74, 1.3);
  p.Print(控え区分 == 0 ? QStringLiteral("納   品   書") : QStringLiteral("納品書(控え)"));
  p.FontBold = false;

  線幅(4);
  p.Line(61.5 * 横単位, 3.5 * 縦単位, 109 * 横単位, 3.5 * 縦単位, 枠色_);

  p.ForeColor = 0;
  p.FontSize = 文字サイズ;
  // a customer without a postal code gets no lone "〒 -"
  if (!一般客 && !QString(郵便番号).remove('-').trimmed().isEmpty()) {
    位置(11, 5);
    p.Print(QStringLiteral("〒 ") + 郵便番号);
  }

  QString 前半 = 住所, 後半;
  // Up to 30 bytes stay on one row; a longer address is divided over rows 6.8 and 8.
  if (FUNバイト長(住所) > 30) {
    int16_t 幅 = 30;
    バイト幅分割(住所, 幅, 前半, 後半);
  }
  位置(11, 6.8);
  p.Print(前半);
  位置(11, 8);
  p.Print(後半);

  const int 名長 = FUNバイト長(氏名);
  if (名長 <= 30) {
    // Longer names get smaller type: on A4 portrait 16 up to 16 bytes, 12 up to 22 and 10 up to
    // 30.
    p.FontSize = 名長 <= 16 ? 16 * 倍率 : 名長 <= 22 ? 12 * 倍率 : 文字サイズ;
    if (一般客) {
      位置(43, 11);
      p.Print(QStringLiteral("  様"));
    } else {
      位置(11, 11);
      p.Print(氏名 + QStringLiteral("  様"));
    }
    p.FontSize = 文字サイズ;
  } else {
    p.FontSize = 文字サイズ;
    // The split counts characters, not bytes, and gives the odd one to the first row: 17 become 9
    // and 8.
    const qsizetype 半 = (氏名.size() + 1) / 2;
    位置(11, 11);
    p.Print(氏名.left(半));
    位置(11, 12);
    p.Print(氏名.mid(半) + QStringLiteral("   様"));
  }

  自社名欄::自社名欄印刷(QStringLiteral("納品書発行"), p, 自社名欄::印字先::紙, 倍率, 4, 61.5, 横単位, 縦単位);

  p.FontSize = 文字サイズ * 1.2;
  p.ForeColor = 0;
  p.FontName = 基本フォント名;
  位置(2, 18);
  // "202403" is completed to "2024/03/01", because the conversion needs a whole date; the day is
  // not printed.
  p.Print(日付(処理年月.left(4) + "/" + 処理年月.right(2) + "/01", QStringLiteral("ggg ee 年 mm 月")));

  p.ForeColor = 固定文字色_;
  // The fill is drawn before the outline, which it would otherwise cover.
  p.Line(85 * 横単位, 17.5 * 縦単位, 95 * 横単位, 20 * 縦単位, 項目枠内色_, printing::線種::塗り箱);
  p.Line(85 * 横単位, 17.5 * 縦単位, 95 * 横単位, 20 * 縦単位, 枠色_, printing::線種::箱);
  p.Line(95 * 横単位, 17.5 * 縦単位, 109 * 横単位, 20 * 縦単位, 枠色_, printing::線種::箱);

  p.FontSize = 10 * 倍率;
  位置(87, 18.2);
  p.Print(QStringLiteral("受領印"));

  p.FontSize = 文字サイズ;
  位置(52, 18);
  p.Print(QStringLiteral("下記の通り納品申し上げます。"));

  枠作成(QStringLiteral("一ページ目"));
  p.ForeColor = 0;
  p.FontName = 基本フォント名;
}

void 納品書発行::枠作成(const QString& 頁区分) {
  struct 列 {
    double 左, 右;
    const char* 見出し;
  };
  static const 列 列一覧[] = {{2, 14, "年 月 日"},
                              {14, 59, "             品        名"},
                              {59, 67, "数量"},
                              {67, 84, "  単　　価"},
                              {84, 109, "      金　　 額"}};
  printing::キャンバス& p = P();
  const bool 一頁目 = 頁区分 == QStringLiteral("一ページ目");
  // The heading row is at 20.5 below the first page's header and at 4 on later pages; every other
  // height of the frame follows from it.
  const double r = 一頁目 ? 20.5 : 4;
  const double 上 = r - 0.5, 下 = r + 1.5;
  // Same bottom edge as the total box of 合計欄印字, so a change here has to be made there too. On A4
  // portrait it is row 79.5.
  const double 枠下 = 頁行数 + 2.5;

  p.ForeColor = 項目文字色_;
  p.FontName = 項目フォント名_;
  p.FontSize = 文字サイズ;
  for (const 列& c : 列一覧) {
    線幅(4);
    // Fill, then dashes, then heading text: each would be hidden under a fill drawn later. The
    // solid frame comes after the loop and runs over the first column's dashes.
    p.Line(c.左 * 横単位, 上 * 縦単位, c.右 * 横単位, 下 * 縦単位, 項目枠内色_, printing::線種::塗り箱);
    線幅(1);
    破線引き(c.左 * 横単位, 上 * 縦単位, 枠下 * 縦単位);
    位置(c.左 + 2, r);
    p.Print(QString::fromUtf8(c.見出し));
  }
  線幅(2);
  p.Line(2 * 横単位, 下 * 縦単位, 109 * 横単位, 下 * 縦単位, 枠色_);
  線幅(4);
  p.Line(2 * 横単位, 上 * 縦単位, 109 * 横単位, 枠下 * 縦単位, 枠色_, printing::線種::箱);
  if (一頁目) {
    線幅(2);
    p.Line(7.5 * 横単位, 13 * 縦単位, 49.5 * 横単位, 13 * 縦単位, 0);
  }
  // Colour and face go back to the body's values, since the page header that called this continues
  // printing with them.
  p.ForeColor = 0;
  p.FontName = 基本フォント名;
}

void 納品書発行::破線引き(double X, double Y1, double Y2) { 納品書::破線引き(P(), X, Y1, Y2, 枠色_); }

void 納品書発行::改ページ処理(const QString& 仕訳番号) {
  printing::キャンバス& p = P();
  p.ForeColor = 0;
  // The footer belongs to the page being left, so it has to be printed before NewPage.
  位置(3, 頁行数 + 3);
  p.Print(仕訳番号 + "00");
  位置(94, 頁行数 + 3);
  p.Print(QStringLiteral("次ページ へ"));
  p.NewPage();
  // Leaves the cursor below the carried-forward line, where the caller's next print continues.
  納品書2ページ後ヘッター(仕訳番号);
}

void 納品書発行::納品書2ページ後ヘッター(const QString& 仕訳番号) {
  printing::キャンバス& p = P();
  枠作成(QStringLiteral("二ページ目"));
  QString 氏名, 住所, 郵便番号, 売上日;
  {
    db::Query q(共通接続,
                "SELECT 商品出納帳.仕客ID, 主仕訳.日付 FROM 主仕訳 INNER JOIN 商品出納帳 ON 主仕訳.仕訳番号 = "
                "商品出納帳.仕訳番号 WHERE 主仕訳.仕訳番号 = ?",
                {仕訳番号});
    if (q.next()) {
      売上日 = q.text(1);
      住所読込み(q.text(0), 氏名, 住所, 郵便番号);
    }
  }
  ++頁番号;
  位置(2, 2);
  // 継続 holds the cursor on the row, so the page number can be set further right by CurrentX alone.
  p.Print(氏名 + QStringLiteral("  様"), printing::行末::継続);
  p.CurrentX = 98 * 横単位;
  p.Print(QStringLiteral("[ P.  ") + vb::Format(QString::number(頁番号), QStringLiteral("@@")) + QStringLiteral(" ]"));

  位置(4, 6);
  p.Print(日付(売上日, QStringLiteral("ee mm dd")), printing::行末::継続);
  p.CurrentX = 15 * 横単位;
  p.Print(QStringLiteral("前ﾍﾟ-ｼﾞ繰越し"), printing::行末::継続);
  p.CurrentX = 95 * 横単位;
  // The sum so far. 商品明細印字 adds a line's amount before it checks for a break, so the line just
  // printed is included.
  p.Print(金額(合計額, QStringLiteral("#,###0")));
}

void 納品書発行::合計欄印字(const QString& 仕訳番号) {
  printing::キャンバス& p = P();
  const double L = 頁行数;
  p.ForeColor = 項目文字色_;
  p.FontName = 項目フォント名_;
  p.Line(2 * 横単位, (L + 0.5) * 縦単位, 109 * 横単位, (L + 2.5) * 縦単位, 項目枠内色_, printing::線種::塗り箱);
  線幅(4);
  p.Line(2 * 横単位, (L + 0.5) * 縦単位, 109 * 横単位, (L + 2.5) * 縦単位, 枠色_, printing::線種::箱);
  線幅(1);
  p.Line(2 * 横単位, (L + 0.5) * 縦単位, 109 * 横単位, (L + 0.5) * 縦単位, 枠色_);
  線幅(1);
  // The dashes repeat the column edges of 枠作成's table, so the lines meet.
  for (double 桁 : {14.0, 59.0, 67.0, 84.0}) 破線引き(桁 * 横単位, (L + 0.5) * 縦単位, (L + 2.5) * 縦単位);
  位置(29, L + 1);
  p.Print(QStringLiteral("合         計"), printing::行末::継続);
  p.FontName = 基本フォント名;
  p.CurrentX = 95 * 横単位;
  // The total shows 0 whatever the amount format says.
  p.Print(金額(合計額, QStringLiteral("#,##0")));
  p.ForeColor = 0;
  位置(3, L + 3);
  p.Print(仕訳番号 + "00");
  p.ForeColor = 0;
  p.FontName = 基本フォント名;
}

void 納品書発行::商品明細印字(const QString& 仕訳番号) {
  printing::キャンバス& p = P();
  合計額 = 0;
  // The rows are collected first, so the query is finished before printing starts; page breaks and
  // comments run queries of their own.
  std::vector<商品行> 行一覧;
  {
    db::Query q(共通接続,
                "SELECT 主仕訳.日付, MT_分類1.分類1名, MT_商品.品名, 商品出納帳.請求書用品名, 商品出納帳.数量, "
                "商品出納帳.販売金額, 商品出納帳.税込金額, 商品出納帳.商品ID "
                "FROM ((主仕訳 INNER JOIN 商品出納帳 ON 主仕訳.仕訳番号 = 商品出納帳.仕訳番号) "
                "INNER JOIN MT_商品 ON 商品出納帳.商品ID = MT_商品.商品ID) "
                "INNER JOIN MT_分類1 ON MT_商品.分類1ID = MT_分類1.分類1ID "
                "WHERE 主仕訳.仕訳番号 = ? ORDER BY 商品出納帳.並順",
                {仕訳番号});
    while (q.next()) {
      商品行 r;
      r.日付 = q.text(0);
      r.分類1名 = q.text(1);
      r.品名 = q.text(2);
      r.請求書用品名 = q.text(3);
      r.数量 = q.value(4).toDouble();
      // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4. Rounding on reading
      // means 合計額 adds up the same whole amounts that are printed.
      r.販売金額 = 偶数丸め(q.value(5).toDouble());
      r.税込金額 = 偶数丸め(q.value(6).toDouble());
      r.商品ID = q.text(7);
      行一覧.push_back(r);
    }
  }
  for (size_t i = 0; i < 行一覧.size(); ++i) {
    const 商品行& r = 行一覧[i];
    const double 額 = 税込表示() ? r.税込金額 : r.販売金額;
    // The date stands on the first goods line alone.
    if (i == 0) {
      p.CurrentX = 4 * 横単位;
      p.Print(日付(r.日付, QStringLiteral("ee mm dd")), printing::行末::継続);
    }
    const QString 品名 =
        r.請求書用品名.trimmed().isEmpty() ? r.分類1名 + QStringLiteral(" : ") + r.品名 : r.請求書用品名;
    p.FontName = ゴシック;
    p.CurrentX = 15 * 横単位;
    // Remembers whether the name wrapped, because the amounts end just one row; the extra Print
    // below then moves past the second.
    const bool 二行 = 折返し印字(品名, 38, p);
    p.FontName = 明朝;
    p.CurrentX = 60 * 横単位;
    // The sign is turned for display: a stored quantity of -3 prints as 3.
    p.Print(vb::Format(FUN数量文字2(-r.数量), QStringLiteral("@@@@@@")), printing::行末::継続);
    // A line without quantity has no unit price; it shows as zero.
    const double 単価 = r.数量 == 0 ? 0 : std::trunc(std::fabs(額 / r.数量));
    p.CurrentX = 70 * 横単位;
    p.Print(金額(単価, 金額書式), printing::行末::継続);
    p.CurrentX = 95 * 横単位;
    p.Print(金額(額, 金額書式));
    if (二行) p.Print();
    合計額 += 額;
    // Tested after printing, with one row of allowance: on A4 portrait (77 rows) the page turns
    // once the cursor is past row 78.
    if (p.CurrentY / 縦単位 - 1 > 頁行数) 改ページ処理(仕訳番号);
    // Follows the page check, so a line's comments may begin on the next page.
    商品内訳コメントの挿入(仕訳番号, r.商品ID, r.税込金額, r.数量);
    p.CurrentY += 50 * 倍率;
  }
}

void 納品書発行::商品内訳コメントの挿入(const QString& 仕訳番号, const QString& 商品ID, double 税込金額, double 数量) {
  // Keeps a zero quantity out of the division below; such a line gets no comments.
  if (std::fabs(数量) < 0.01) return;
  // 1000 for -3 pieces gives floor(333.3) = 333, and the query accepts 332, 333 and 334, so a
  // stored unit price rounded differently by one still matches.
  const double u = std::floor(-税込金額 / 数量);
  struct 内訳 {
    QString コメント;
    double 数量, 税抜, 税込;
  };
  std::vector<内訳> 一覧;
  {
    db::Query q(共通接続,
                "SELECT コメント, 数量, 税抜価格, 税込価格 FROM 商品内訳メモ WHERE 仕訳番号 = ? AND 商品ID = ? AND "
                "税込単価 IN (?, ?, ?) ORDER BY rowid",
                {仕訳番号, 商品ID, u - 1, u, u + 1});
    while (q.next())
      一覧.push_back({q.text(0), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
  }
  if (一覧.empty()) return;
  printing::キャンバス& p = P();
  const double s = p.FontSize;
  for (const 内訳& c : 一覧) {
    // Set anew for each comment, because a page break in this loop resets size and face through
    // 枠作成. Taking 0.8 of the saved size keeps it from shrinking further each time.
    p.FontSize = 0.8 * s;
    p.FontName = 明朝;
    p.CurrentX = 18 * 横単位;
    const bool 二行 = 折返し印字(c.コメント, 35, p);
    p.CurrentX = 61 * 横単位;
    p.Print(c.数量 != 0 ? "(" + vb::Format(FUN数量文字2(c.数量), QStringLiteral("@@@@@")) + ")" : QStringLiteral(" "),
            printing::行末::継続);
    const double 価格 = 税込表示() ? c.税込 : c.税抜;
    p.CurrentX = 71 * 横単位;
    // A zero price prints a blank, and that Print still ends the row as a price would.
    p.Print(価格 != 0 ? "(" + 金額(価格, QStringLiteral("#,###")) + ")" : QStringLiteral(" "));
    if (二行) p.Print();
    if (p.CurrentY / 縦単位 > 頁行数) 改ページ処理(仕訳番号);
  }
  // Gives the next goods line its normal size back.
  p.FontSize = s;
  p.CurrentY += 50 * 倍率;
}

void 納品書発行::消費税額表示(const QString& 仕訳番号) {
  const double 税 = Fun消費税額算出(仕訳番号);
  // No tax entry, or entries that cancel out, print no tax line.
  if (税 == 0) return;
  printing::キャンバス& p = P();
  // With tax-inclusive amounts the tax is already inside 合計額, so it is shown in brackets and not
  // added.
  if (税込表示()) {
    p.CurrentX = 15 * 横単位;
    p.Print(QStringLiteral("( 内消費税 )"), printing::行末::継続);
    p.CurrentX = 94 * 横単位;
    p.Print("(" + 金額(税, QStringLiteral("#,###")) + ")");
  } else {
    // Goods of 1000 with tax 100 bring the total box to 1100.
    合計額 += 税;
    p.CurrentX = 15 * 横単位;
    p.Print(QStringLiteral("消費税"), printing::行末::継続);
    p.CurrentX = 95 * 横単位;
    p.Print(金額(税, QStringLiteral("#,###")));
  }
  if (p.CurrentY / 縦単位 - 1 > 頁行数) 改ページ処理(仕訳番号);
}
