/*
 * Draws a stored quote or slip on the printer or on the screen's page canvases, with the same
 * drawing methods for both. Each of the two 見積書出力実行 methods first loads the settings, chooses the
 * canvas, sets 行高 and 桁幅 and zeroes the page number and 累計額; nothing may be drawn before that.
 * 本文印字 then draws header, goods and tax while 累計額 grows, and 合計行印字 prints that sum. A page break
 * on the screen switches to another canvas, so code that draws after one must fetch C() again.
 */
#include "print_forms/quote_printing.h"

#include <QCoreApplication>
#include <cmath>
#include <utility>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/print_routines.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/settings.h"
#include "counter/delivery_note.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"

namespace 見積印刷 {

namespace {

// The reader sits in a function-local static, so it is constructed on first use, whatever the
// order in which other globals start up.
std::function<QString()>& フォント読取り() {
  static std::function<QString()> f;
  return f;
}

}  // namespace

// Table names below come from 見積表組選択's fixed set only.

用紙レイアウト 用紙レイアウト値(const QString& 用紙種類, const QString& 用紙向き) {
  const 納品書::用紙レイアウト n = 納品書::用紙レイアウト値(用紙種類, 用紙向き);
  用紙レイアウト r;
  r.用紙向き = n.向きコード;
  r.用紙サイズ = n.用紙コード;
  r.最大行数 = n.向きコード == printing::横向き ? 39 : 79;
  r.倍率 = n.倍率;
  r.左余白 = n.左余白;
  r.文字サイズ = n.文字サイズ;
  return r;
}

用紙レイアウト 用紙レイアウト値設定(const QString& 帳票区分) {
  const QString P = 帳票区分 == QStringLiteral("見積書") ? QStringLiteral("見積書") : QStringLiteral("仮納品書");
  return 用紙レイアウト値(FUN設定値読込み(P + "の用紙種類"), FUN設定値読込み(P + "の用紙向き"));
}

// The values go straight into CurrentY and are not scaled by 倍率. Any other pairing of size and
// orientation has no marks.
std::vector<double> 折込マーク位置(const 用紙レイアウト& l) {
  if (l.用紙サイズ == printing::用紙A4 && l.用紙向き == printing::縦向き) return {4320, 6240, 12480};
  if (l.用紙サイズ == printing::用紙A5 && l.用紙向き == printing::横向き) return {4320, 6240};
  return {};
}

// Without a matching row the three outputs keep what the caller put in them, so pass them in
// empty.
void 顧客データ読込み(const 見積表組& t, const QString& 見積ID, QString& 顧客名, QString& 住所, QString& 郵便番号) {
  db::Query q(共通接続, "SELECT 顧客名, 住所, 郵便番号 FROM " + t.見積表名 + " WHERE 見積ID = ?", {見積ID});
  if (!q.next()) return;
  顧客名 = q.text(0);
  住所 = q.text(1);
  郵便番号 = q.text(2).trimmed();
  if (郵便番号.size() == 7) 郵便番号 = 郵便番号.left(3) + "-" + 郵便番号.right(4);
}

void 見積条件算出(const 見積表組& t, const QString& 見積ID, 見積条件& c) {
  db::Query q(共通接続,
              "SELECT 見積件名, 日付, 受渡期日, 受渡場所, 取引方法, 有効期限 FROM " + t.見積表名 +
                  " WHERE 見積ID = ?",
              {見積ID});
  if (!q.next()) {
    c.受渡期日.clear();
    return;
  }
  // The columns are assigned by position, so the order of the SELECT list and the member order of
  // 見積条件 must change together.
  c = {q.text(0), q.text(1), q.text(2), q.text(3), q.text(4), q.text(5)};
}

// The tax is the difference of two sums: lines totalling 1100 with tax and 1000 without give 100.
// SUM over no rows is NULL, which ifnull turns into 0.
double Fun消費税額算出(const 見積表組& t, const QString& 見積ID) {
  db::Query q(共通接続,
              "SELECT ifnull(SUM(税込金額), 0) - ifnull(SUM(販売金額), 0) FROM " + t.見積商品表名 +
                  " WHERE 見積ID = ?",
              {見積ID});
  return q.next() ? q.value(0).toDouble() : 0;
}

double Fun見積総額算出(const 見積表組& t, const QString& 見積ID) {
  db::Query q(共通接続, "SELECT ifnull(SUM(販売金額), 0) FROM " + t.見積商品表名 + " WHERE 見積ID = ?", {見積ID});
  return q.next() ? q.value(0).toDouble() : 0;
}

// 請求書 wins over 帳票区分: an invoice carries the invoice title whichever kind of document it is
// printed from.
QString 題名(const QString& 帳票区分, int 控え区分, bool 請求書) {
  const bool 控え = 控え区分 == 1;
  if (請求書) return 控え ? QStringLiteral("請求書(控え)") : QStringLiteral("  請 求 書");
  if (帳票区分 != QStringLiteral("見積書")) return 控え ? QStringLiteral("納品書(控え)") : QStringLiteral("  納 品 書");
  return 控え ? QStringLiteral("見積書(控え)") : QStringLiteral("お 見 積 書");
}

// Hands back the reader that was set before, so a caller can restore it afterwards.
std::function<QString()> フォント読取り設定(std::function<QString()> f) {
  return std::exchange(フォント読取り(), std::move(f));
}

QString 現在フォント名() { return フォント読取り() ? フォント読取り()() : printing::Printer().FontName; }

}  // namespace 見積印刷

using namespace 見積印刷;

namespace {

const QString 明朝 = QStringLiteral("ＭＳ 明朝");
const QString ゴシック = QStringLiteral("ＭＳ ゴシック");
const QString 画面名 = QStringLiteral("見積書印刷");

bool 見積(const QString& 帳票区分) { return 帳票区分 == QStringLiteral("見積書"); }
QString 区分名(const QString& 帳票区分) { return 見積(帳票区分) ? QStringLiteral("見積書") : QStringLiteral("仮納品書"); }

// Padded on the left to n characters; a longer text stays whole.
QString 右寄(const QString& s, int n) { return s.size() >= n ? s : QString(n - s.size(), u' ') + s; }

}  // namespace

見積書印刷処理::見積書印刷処理() {
  // For an amount of 0 the first format prints "0", the second prints no digit at all.
  金額書式 = 設定値数値(FUN設定値読込み("請求書ゼロ円金額表示有無")) != 0 ? QStringLiteral("#,##0") : QStringLiteral("#,###");
  表 = 見積表組選択(帳票区分);
}

見積書印刷処理::~見積書印刷処理() = default;

// Selects the printer for the kind of document and then reads a font name purely to see whether
// the printer answers. If that throws, the main printer is selected again and 1 is returned; only
// 印刷エラー番号 also brings up a message here.
int 見積書印刷処理::FUNプリンターのセットと点検(const QString& 区分) {
  const QString 用途 = 区分名(区分);
  プリンター選択(FUNプリンター名取得(用途).trimmed(), 用途);
  事象::描画処理();
  try {
    (void)現在フォント名();
  } catch (const printing::印刷エラー& e) {
    if (e.number() == printing::印刷エラー番号)
      msgbox::MsgBox(QStringLiteral("プリンターのエラー\r\r") + 用途 + QStringLiteral("用のプリンターを点検した下さい"),
                     msgbox::vbOKOnly);
    主プリンター設定();
    return 1;
  } catch (const std::exception&) {
    主プリンター設定();
    return 1;
  }
  return FUNプリンター点検();
}

void 見積書印刷処理::見積書印刷メイン(const QString& 見積ID, const QString& 区分) {
  印刷見積ID = 見積ID;
  帳票区分 = 区分;
  printing::印刷一括 一括;  // the document and its copy
  try {
    見積書出力実行_印刷(見積ID, 0);
    if (設定値数値(FUN設定値読込み(区分名(帳票区分) + "の控え印刷有無")) == 1) 見積書出力実行_印刷(見積ID, 1);
  } catch (const printing::印刷エラー& e) {
    // The job is thrown away whole; the document stays stored.
    一括.中断();
    // KillDoc can fail on the same printer that has just failed; its error is swallowed so that
    // the message below still appears.
    try {
      printing::Printer().KillDoc();
    } catch (const printing::印刷エラー&) {
    }
    msgbox::MsgBox(QStringLiteral("プリンターのエラー\r\r") + 区分名(帳票区分) +
                       QStringLiteral("用のプリンターを点検した下さい") + 印刷エラーの案内(e),
                   msgbox::vbOKOnly, {}, e.text());
  }
  一括.終了();
}

// Runs at the start of every output, so the document and its copy each read the settings afresh.
// The table set is chosen again here because 帳票区分 may have changed since the constructor chose
// one.
void 見積書印刷処理::設定読込み() {
  表 = 見積表組選択(帳票区分);
  枠太さ比 = 設定値数値(FUN設定値読込み("請求書枠太さ比"));
  項目フォント名 = FUN設定値読込み("請求書項目フォント名");
  枠色 = int(設定値数値(FUN設定値読込み("請求書枠色")));
  項目枠内色 = int(設定値数値(FUN設定値読込み("請求書項目枠内色")));
  項目文字色 = int(設定値数値(FUN設定値読込み("請求書項目文字色")));
  固定文字色 = int(設定値数値(FUN設定値読込み("請求書固定文字色")));
  納品書::フォントの有無点検(項目フォント名);
  用紙_ = 用紙レイアウト値設定(帳票区分);
  最大行数 = 用紙_.最大行数;
  倍率 = 用紙_.倍率;
  文字サイズ = 用紙_.文字サイズ;
}

void 見積書印刷処理::見積書出力実行_印刷(const QString& 見積ID, int 控え区分) {
  設定読込み();
  先_ = 先種::印刷;
  c_ = &printing::Printer();
  printing::キャンバス& p = C();
  p.FontName = 明朝;
  // A negative left scale moves the origin inward: x = 0 lies 左余白 to the right of the edge.
  p.ScaleLeft = -用紙_.左余白;
  p.ScaleTop = 0;
  p.FontSize = 文字サイズ;
  p.PaperSize = 用紙_.用紙サイズ;
  p.Orientation = 用紙_.用紙向き;
  p.ForeColor = 0;
  p.FontBold = false;
  行高 = 180 * 倍率;
  桁幅 = 90 * 倍率;
  // The same object prints the document and then its copy. Without these two resets the copy would
  // go on from the first run's page number and total.
  ページ番号 = 0;
  累計額 = 0;

  本文印字(見積ID, 控え区分);
  合計行印字(見積ID);
  C().EndDoc();
}

// Header, lines and tax of a stored document; false, with nothing drawn, when
// there is none under that number.
bool 見積書印刷処理::本文印字(const QString& 見積ID, int 控え区分) {
  const bool 有り = db::Query(共通接続, "SELECT 見積ID FROM " + 表.見積表名 + " WHERE 見積ID = ?", {見積ID}).next();
  if (!有り) return false;
  見積書1ページ目ヘッター(見積ID, 控え区分);
  // The goods start half a row below the first page's column headings, which end at row 28.
  C().CurrentY = 28.5 * 行高;
  見積商品行印字(見積ID);
  消費税額表示(見積ID);
  return true;
}

// Throws std::out_of_range for a page that 頁準備 has not made yet.
printing::キャンバス& 見積書印刷処理::頁(int i) { return *頁_.at(size_t(i)); }

// Makes the pages up to i if they are missing and clears page i for new drawing. Pages are held by
// unique_ptr, so a canvas that c_ points to stays where it is when the list grows.
printing::キャンバス& 見積書印刷処理::頁準備(int i) {
  while (int(頁_.size()) <= i) {
    const int n = int(頁_.size());
    std::shared_ptr<printing::出力先> t =
        頁出力先作成 ? 頁出力先作成(n) : std::make_shared<printing::記録出力先>(QStringLiteral("頁%1").arg(n));
    頁_.push_back(std::make_unique<printing::キャンバス>(std::move(t)));
  }
  if (頁表示) 頁表示(i);
  printing::キャンバス& c = *頁_[size_t(i)];
  c.Cls();
  // Page 0 has its origin 200 twips in from its top left, the later pages
  // 200 in from their left edge only.
  c.ScaleLeft = -200;
  c.ScaleTop = i == 0 ? -200 : 0;
  c.CurrentX = 0;
  c.CurrentY = 0;
  c.FontName = 明朝;
  c.FontSize = 文字サイズ;
  c.FontBold = false;
  c.ForeColor = 0;
  return c;
}

void 見積書印刷処理::見積書出力実行_画面(const QString& 見積ID, int 控え区分) {
  設定読込み();
  先_ = 先種::画面;
  // The screen replaces the paper's font size and scale. The size has to be set after 設定読込み, which
  // would overwrite it, and before 頁準備, which gives it to the canvas.
  文字サイズ = 9;
  表示ページ = 0;
  最終ページ = 0;
  倍率 = 大画面 ? 1.0f : 0.9f;
  c_ = &頁準備(0);
  ページ番号 = 0;
  累計額 = 0;
  行高 = 180 * 倍率;
  桁幅 = 90 * 倍率;
  if (本文印字(見積ID, 控え区分)) 合計行印字(見積ID);
  // Page breaks have moved 表示ページ forward; it returns to the first page while 最終ページ keeps the index
  // of the last one.
  表示ページ = 0;
}

// Takes columns and rows, not twips: at 倍率 1, 位置(72, 1.3) is x = 6480 and y = 234.
void 見積書印刷処理::位置(double 桁, double 行) {
  C().CurrentX = 桁 * 桁幅;
  C().CurrentY = 行 * 行高;
}

void 見積書印刷処理::線幅(double w) {
  自社名欄::枠線太さ設定(C(), 先_ == 先種::画面 ? 自社名欄::印字先::画面 : 自社名欄::印字先::紙, w, 枠太さ比);
}

QString 見積書印刷処理::金額(double 値, const QString& 書式) const { return vb::Format(vb::Format(値, 書式), 右寄せ書式); }

// Goods amounts, comment prices and the separate tax line all follow this one answer. If they
// differed, the total would count the tax twice or miss it.
bool 見積書印刷処理::税込表示() const { return 設定値数値(FUN設定値読込み(区分名(帳票区分) + "の税込表示")) != 0; }

void 見積書印刷処理::見積書1ページ目ヘッター(const QString& 見積ID, int 控え区分) {
  printing::キャンバス& p = C();
  const bool 画面 = 先_ == 先種::画面;
  const bool 仮納品 = !見積(帳票区分);
  QString 顧客名, 住所, 郵便番号;
  顧客データ読込み(表, 見積ID, 顧客名, 住所, 郵便番号);
  // Page one shows no number but is counted, so the first continuation page prints 2.
  ++ページ番号;

  p.ForeColor = 固定文字色;
  p.FontName = 明朝;
  p.FontBold = true;
  p.FontSize = 18 * 倍率;
  位置(72, 1.3);
  p.Print(題名(帳票区分, 控え区分, 請求書印刷));
  p.FontBold = false;
  if (仮納品 && !請求書印刷) {
    p.FontSize = 10 * 倍率;
    p.ForeColor = 0;
    位置(105, 16.5);
    p.Print(QStringLiteral("(仮)"));
  }

  線幅(4);
  p.Line(61.5 * 桁幅, 3.5 * 行高, 109 * 桁幅, 3.5 * 行高, 枠色);

  p.ForeColor = 0;
  p.FontSize = 文字サイズ;
  // an addressee without a postal code gets no lone "〒"
  if (!QString(郵便番号).remove(u'-').trimmed().isEmpty()) {
    位置(11, 5);
    p.Print(QStringLiteral("〒 ") + 郵便番号);
  }
  QString 前半 = 住所, 後半;
  if (FUNバイト長(住所) > 30) {
    int16_t 幅 = 30;
    バイト幅分割(住所, 幅, 前半, 後半);
  }
  位置(11, 6.8);
  p.Print(前半);
  if (!後半.isEmpty()) {
    位置(11, 8);
    p.Print(後半);
  }
  const int 名長 = FUNバイト長(顧客名);
  if (名長 <= 30) {
    // Up to 26 bytes the name is printed large, from 27 to 30 in the normal size; a longer one is
    // halved below by characters, so 17 characters become 9 and 8.
    p.FontSize = 名長 <= 26 ? 16 * 倍率 : 文字サイズ;
    位置(11, 11);
    p.Print(顧客名 + QStringLiteral("  様"));
    p.FontSize = 文字サイズ;
  } else {
    p.FontSize = 文字サイズ;
    const qsizetype 半 = (顧客名.size() + 1) / 2;
    位置(11, 11);
    p.Print(顧客名.left(半));
    位置(11, 12);
    p.Print(顧客名.mid(半) + QStringLiteral("  様"));
  }
  線幅(2);
  p.Line(7.5 * 桁幅, 13 * 行高, 49.5 * 桁幅, 13 * 行高, 0);

  自社名欄::自社名欄印刷(画面名, p, 画面 ? 自社名欄::印字先::画面 : 自社名欄::印字先::紙, 倍率, 4, 61.5, 桁幅, 行高,
                 画面 ? 社名部品 : nullptr);

  見積条件 条件;
  見積条件算出(表, 見積ID, 条件);

  // An invoice gets neither the receipt box nor the list of terms.
  if (請求書印刷) {
  } else if (仮納品) {
    // The receipt stamp box belongs on the screen and on the copy; the printed original goes
    // without it.
    if (画面 || 控え区分 == 1) {
      // The fill comes before the outline, because it would otherwise paint over the border.
      p.Line(2 * 桁幅, 21.5 * 行高, 12 * 桁幅, 24 * 行高, 項目枠内色, printing::線種::塗り箱);
      p.Line(2 * 桁幅, 21.5 * 行高, 12 * 桁幅, 24 * 行高, 枠色, printing::線種::箱);
      p.Line(12 * 桁幅, 21.5 * 行高, 24 * 桁幅, 24 * 行高, 枠色, printing::線種::箱);
      p.FontSize = 10 * 倍率;
      p.ForeColor = 画面 ? 0 : 項目文字色;
      位置(3, 22.2);
      p.Print(QStringLiteral("受領印"));
      p.ForeColor = 0;
      p.FontSize = 文字サイズ;
    }
  } else {
    線幅(2);
    p.FontSize = 文字サイズ;
    p.ForeColor = 0;
    const std::pair<const char*, const QString*> 行[] = {{"受渡期日  ： ", &条件.受渡期日},
                                                         {"受渡場所  ： ", &条件.受渡場所},
                                                         {"取引方法  ： ", &条件.取引方法},
                                                         {"有効期限  ： ", &条件.有効期限}};
    for (int i = 0; i < 4; ++i) {
      位置(2, 16.6 + 2 * i);
      p.Print(QString::fromUtf8(行[i].first) + *行[i].second);
      // The rules fall at rows 18, 20 and 22. The fourth term gets none, as the amount box starts
      // at row 24.
      if (i < 3) p.Line(2 * 桁幅, (18 + 2 * i) * 行高, 40 * 桁幅, (18 + 2 * i) * 行高, 0);
    }
  }

  線幅(4);
  p.Line(2 * 桁幅, 24 * 行高, 109 * 桁幅, 26 * 行高, 枠色, printing::線種::箱);
  const double 総額 = Fun見積総額算出(表, 見積ID);
  const double 税 = Fun消費税額算出(表, 見積ID);
  struct 欄 {
    double 左, 右, 見出し桁;
    QString 見出し;
    double 見出しサイズ, 値桁, 値行;
    double 値;
    int 幅;
    bool 太字;
    double 値サイズ;
  };
  const QString 額見出し = 請求書印刷 ? QStringLiteral("請 求 額") : 仮納品 ? QStringLiteral("納 品 額") : QStringLiteral("お見積額");
  const 欄 欄一覧[] = {{2, 18, 4, 額見出し, 13 * 倍率, 18, 24.3, 総額 + 税, 15, true, 文字サイズ * 1.5},
                       {48, 58, 50, QStringLiteral("税抜計"), 文字サイズ, 59, 24.5, 総額, 15, false, 文字サイズ},
                       {79, 89, 81, QStringLiteral("消費税"), 文字サイズ, 90, 24.5, 税, 14, false, 文字サイズ}};
  // Each heading cell is filled, outlined and lettered in the item font, then the value follows in
  // 明朝. Bold is switched off at the end so that it does not carry into the next cell.
  for (const 欄& e : 欄一覧) {
    p.Line(e.左 * 桁幅, 24 * 行高, e.右 * 桁幅, 26 * 行高, 項目枠内色, printing::線種::塗り箱);
    p.Line(e.左 * 桁幅, 24 * 行高, e.右 * 桁幅, 26 * 行高, 枠色, printing::線種::箱);
    p.FontName = 項目フォント名;
    p.ForeColor = 項目文字色;
    p.FontSize = e.見出しサイズ;
    位置(e.見出し桁, 24.5);
    p.Print(e.見出し);
    p.FontName = 明朝;
    p.ForeColor = 0;
    p.FontBold = e.太字;
    p.FontSize = e.値サイズ;
    位置(e.値桁, e.値行);
    // Alignment comes from padding by character count: "1,100 円" has 7 characters and gets 8
    // spaces in front to fill 15.
    p.Print(右寄(vb::Format(e.値, QStringLiteral("#,##0")) + QStringLiteral(" 円"), e.幅));
    p.FontBold = false;
  }

  p.ForeColor = 0;
  p.FontName = 明朝;
  p.FontSize = 文字サイズ;
  位置(50, 18.5);
  p.Print(QStringLiteral("件名 : "), printing::行末::継続);
  const int 件名長 = FUNバイト長(条件.見積件名);
  // The subject shrinks as it gets longer: under 32 bytes it is 1.5 times the normal size, from 32
  // to 38 it is 1.2 times, and from 39 the normal size.
  if (件名長 >= 39) {
    p.FontSize = 文字サイズ;
  } else if (件名長 >= 32) {
    p.FontSize = 文字サイズ * 1.2;
  } else {
    p.FontSize = 文字サイズ * 1.5;
    p.CurrentX = 60 * 桁幅;
  }
  p.CurrentY = 18 * 行高;
  p.Print(条件.見積件名);
  p.FontSize = 文字サイズ;
  p.Line(50 * 桁幅, 20 * 行高, 109 * 桁幅, 20 * 行高, 0);

  p.ForeColor = 固定文字色;
  位置(75, 20.5);
  p.Print(請求書印刷 ? QStringLiteral("下記の通りご請求申し上げます。")
          : 仮納品   ? QStringLiteral("下記の通り納品申し上げます。")
                     : QStringLiteral("下記の通りお見積申し上げます。"));
  p.ForeColor = 0;
  位置(90, 22.5);
  // Ten characters are enough for "yyyy/mm/dd", so a time stored after the date is dropped.
  p.Print(FUN日付変換(条件.日付.left(10), QStringLiteral("g ee年 mm月 dd日"), 日付エラー文));

  枠作成(QStringLiteral("一ページ目"));
  p.ForeColor = 0;
}

// Draws the column headings and the empty table down to 最大行数 + 2.5. The headings span rows 26 to
// 28 on page one and 3.5 to 5.5 on later pages. It leaves the colour black and the font at
// 基本フォント名, so callers set their own font afterwards.
void 見積書印刷処理::枠作成(const QString& ページ区分) {
  struct 列 {
    double 左, 右;
    const char* 見出し;
  };
  static const 列 列一覧[] = {{2, 49, "             品        名"},
                              {49, 58, "数量"},
                              {58, 67, "単位"},
                              {67, 84, "  単　　価"},
                              {84, 109, "      金　　 額"}};
  printing::キャンバス& p = C();
  p.ForeColor = 項目文字色;
  p.FontName = 項目フォント名;
  p.FontSize = 文字サイズ;
  if (先_ == 先種::印刷) 折込マークの書き込み();
  const double b = ページ区分 == QStringLiteral("一ページ目") ? 26.5 : 4;
  const double t = b - 0.5, u = b + 1.5;
  const double 枠下 = 最大行数 + 2.5;
  for (const 列& c : 列一覧) {
    線幅(4);
    p.Line(c.左 * 桁幅, t * 行高, c.右 * 桁幅, u * 行高, 項目枠内色, printing::線種::塗り箱);
    線幅(1);
    破線引き(c.左 * 桁幅, t * 行高, 枠下 * 行高);
    位置(c.左 + 2, b);
    p.Print(QString::fromUtf8(c.見出し));
  }
  線幅(2);
  p.Line(2 * 桁幅, u * 行高, 109 * 桁幅, u * 行高, 枠色);
  線幅(4);
  p.Line(2 * 桁幅, t * 行高, 109 * 桁幅, 枠下 * 行高, 枠色, printing::線種::箱);
  p.ForeColor = 0;
  p.FontName = 基本フォント名;
}

void 見積書印刷処理::折込マークの書き込み() {
  printing::キャンバス& p = C();
  // Printing the marks moves the cursor, so its position is put back at the end.
  const double x = p.CurrentX, y = p.CurrentY;
  for (double 行 : 折込マーク位置(用紙レイアウト値設定(帳票区分))) {
    p.CurrentX = 9960;
    p.CurrentY = 行;
    p.Print(QStringLiteral("--"));
  }
  p.CurrentX = x;
  p.CurrentY = y;
}

void 見積書印刷処理::破線引き(double X, double Y1, double Y2) { 納品書::破線引き(C(), X, Y1, Y2, 枠色); }

// Finishes the current page with the document number and the note that more follows, then starts
// the next one with its header. Callers must already have added the last printed amount to 累計額,
// because the new page opens with that sum as the carry-over.
void 見積書印刷処理::改ページ処理(const QString& 見積ID) {
  printing::キャンバス& p = C();
  p.ForeColor = 0;
  位置(3, 最大行数 + 3);
  p.Print(見積ID + "00");
  位置(94, 最大行数 + 3);
  p.Print(QStringLiteral("次ページ へ"));
  if (先_ == 先種::印刷) {
    p.NewPage();
  } else {
    ++表示ページ;
    最終ページ = 表示ページ;
    // From here p still refers to the page just finished; the next header fetches the new canvas
    // through C().
    c_ = &頁準備(表示ページ);
  }
  見積書2ページ後ヘッター(見積ID);
}

void 見積書印刷処理::見積書2ページ後ヘッター(const QString& 見積ID) {
  printing::キャンバス& p = C();
  枠作成(QStringLiteral("二ページ目"));
  QString 件名;
  {
    db::Query q(共通接続, "SELECT 見積件名 FROM " + 表.見積表名 + " WHERE 見積ID = ?", {見積ID});
    if (q.next()) 件名 = q.text(0);
  }
  ++ページ番号;
  位置(2, 2);
  p.Print(QStringLiteral("件名 : ") + 件名, printing::行末::継続);
  p.CurrentX = 98 * 桁幅;
  p.Print(QStringLiteral("[ P.  ") + vb::Format(QString::number(ページ番号), QStringLiteral("@@")) + QStringLiteral(" ]"));
  位置(4, 6);
  p.Print(QStringLiteral("前ﾍﾟ-ｼﾞ繰越し"), printing::行末::継続);
  p.CurrentX = 95 * 桁幅;
  p.Print(金額(累計額, QStringLiteral("#,###0")));
}

// Reads all the lines first and then prints them in 並順. Both joins are inner, so a line appears
// only if its product and that product's class are in the masters.
void 見積書印刷処理::見積商品行印字(const QString& 見積ID) {
  struct 商品行 {
    QString 商品ID, 単位, 請求書用品名, 品名, 分類1名;
    double 数量 = 0, 販売金額 = 0, 税込金額 = 0;
  };
  std::vector<商品行> 行一覧;
  {
    const QString g = 表.見積商品表名;
    db::Query q(共通接続,
                "SELECT g.商品ID, g.数量, g.販売金額, g.税込金額, g.単位, g.請求書用品名, MT_商品.品名, MT_分類1.分類1名 "
                "FROM (" + g + " AS g INNER JOIN MT_商品 ON g.商品ID = MT_商品.商品ID) "
                "INNER JOIN MT_分類1 ON MT_商品.分類1ID = MT_分類1.分類1ID WHERE g.見積ID = ? ORDER BY g.並順",
                {見積ID});
    while (q.next()) {
      商品行 r;
      r.商品ID = q.text(0);
      r.数量 = q.value(1).toDouble();
      // The amount is read as a whole number, halves to the even one.
      r.販売金額 = std::nearbyint(q.value(2).toDouble());
      r.税込金額 = q.value(3).toDouble();
      r.単位 = q.text(4);
      r.請求書用品名 = q.text(5);
      r.品名 = q.text(6);
      r.分類1名 = q.text(7);
      行一覧.push_back(std::move(r));
    }
  }
  if (行一覧.empty()) {
    if (C().CurrentY / 行高 > 最大行数) 改ページ処理(見積ID);
    return;
  }
  for (const 商品行& r : 行一覧) {
    printing::キャンバス& p = C();
    // A name made up only of spaces counts as empty, and the line then shows "class : product
    // name" from the masters.
    const bool 空名 = r.請求書用品名.isEmpty() || r.請求書用品名.count(u' ') == r.請求書用品名.size();
    const QString 品名 = 空名 ? r.分類1名 + QStringLiteral(" : ") + r.品名 : r.請求書用品名;
    p.FontName = ゴシック;
    p.CurrentX = 4 * 桁幅;
    const bool 二行 = 折返し印字(品名, 38, p);
    p.FontName = 明朝;
    p.CurrentX = 50 * 桁幅;
    // Sales are stored with a negative quantity, so -3 is printed as 3.
    p.Print(vb::Format(FUN数量文字2(-r.数量), QStringLiteral("@@@@@@")), printing::行末::継続);
    p.CurrentX = 60 * 桁幅;
    p.Print(r.単位, printing::行末::継続);
    const double 額 = 税込表示() ? r.税込金額 : r.販売金額;
    p.CurrentX = 70 * 桁幅;
    // A stored line without quantity has no unit price.
    if (r.数量 != 0) p.Print(金額(std::trunc(std::fabs(額 / r.数量)), 金額書式), printing::行末::継続);
    p.CurrentX = 95 * 桁幅;
    p.Print(金額(額, 金額書式));
    // When the name took a second line, one more line feed keeps the next item from printing over
    // it.
    if (二行) p.Print();
    累計額 += 額;
    if (p.CurrentY / 行高 - 1 >= 最大行数) 改ページ処理(見積ID);
    商品内訳コメントの挿入(見積ID, r.商品ID, r.税込金額, r.数量);
    // The calls above may have turned the page, so the gap goes on the current canvas and not on
    // p.
    C().CurrentY += 50 * 倍率;
  }
}

void 見積書印刷処理::商品内訳コメントの挿入(const QString& 見積ID, const QString& 商品ID, double 税込金額, double 数量) {
  // Also keeps the division below away from a zero quantity.
  if (std::fabs(数量) < 0.01) return;
  // With a tax-inclusive amount of 1000 and a quantity of -3 this gives 333, and the query accepts
  // comments stored at 332, 333 or 334, so a price rounded differently by one is still found.
  const double u = std::floor(-税込金額 / 数量);
  struct 内訳 {
    QString コメント;
    double 数量, 税抜, 税込;
  };
  std::vector<内訳> 一覧;
  {
    db::Query q(共通接続,
                "SELECT コメント, 数量, 税抜価格, 税込価格 FROM " + 表.見積内訳表名 +
                    " WHERE 見積ID = ? AND 商品ID = ? AND 税込単価 IN (?, ?, ?) ORDER BY rowid",
                {見積ID, 商品ID, u - 1, u, u + 1});
    while (q.next())
      一覧.push_back({q.text(0), q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()});
  }
  if (一覧.empty()) return;
  const double s = C().FontSize;
  for (const 内訳& c : 一覧) {
    printing::キャンバス& p = C();
    // The size is taken from the saved s, not from the canvas, so it does not shrink further with
    // each comment and is right again after a page break.
    p.FontSize = 0.8 * s;
    p.FontName = 明朝;
    p.CurrentX = 8 * 桁幅;
    const bool 二行 = 折返し印字(c.コメント, 35, p);
    p.CurrentX = 51 * 桁幅;
    p.Print(c.数量 != 0 ? "(" + vb::Format(FUN数量文字2(c.数量), QStringLiteral("@@@@@")) + ")" : QStringLiteral(" "),
            printing::行末::継続);
    // A comment without a price only ends its line. Prices are shown in brackets and are not added
    // to 累計額, which already holds the whole line's amount.
    if (c.税抜 != 0) {
      const double 価格 = 税込表示() ? c.税込 : c.税抜;
      p.CurrentX = 96 * 桁幅;
      p.Print("(" + 金額(価格, QStringLiteral("#,###")) + ")");
    } else {
      p.CurrentX = 95 * 桁幅;
      p.Print();
    }
    if (二行) p.Print();
    if (p.CurrentY / 行高 > 最大行数) 改ページ処理(見積ID);
  }
  C().CurrentY += 50 * 倍率;
  C().FontSize = s;
}

void 見積書印刷処理::消費税額表示(const QString& 見積ID) {
  const double 税 = Fun消費税額算出(表, 見積ID);
  if (税 == 0) return;
  printing::キャンバス& p = C();
  // With tax-inclusive display 累計額 already contains the tax. Otherwise it is added here, so goods
  // of 1000 with tax of 100 reach 1100 either way.
  if (!税込表示()) {
    累計額 += 税;
    p.CurrentX = 4 * 桁幅;
    p.Print(QStringLiteral("消費税"), printing::行末::継続);
    p.CurrentX = 95 * 桁幅;
    p.Print(金額(税, QStringLiteral("#,###")));
  }
  if (p.CurrentY / 行高 - 1 > 最大行数) 改ページ処理(見積ID);
}

// Draws the total at the fixed foot of the table, rows 最大行数 + 0.5 to + 2.5, wherever the goods
// ended. It must come after the goods and the tax, since it prints 累計額 as it stands.
void 見積書印刷処理::合計行印字(const QString& 見積ID) {
  printing::キャンバス& p = C();
  const double R = 最大行数;
  p.ForeColor = 項目文字色;
  p.FontName = 項目フォント名;
  p.Line(2 * 桁幅, (R + 0.5) * 行高, 109 * 桁幅, (R + 2.5) * 行高, 項目枠内色, printing::線種::塗り箱);
  線幅(4);
  p.Line(2 * 桁幅, (R + 0.5) * 行高, 109 * 桁幅, (R + 2.5) * 行高, 枠色, printing::線種::箱);
  線幅(1);
  p.Line(2 * 桁幅, (R + 0.5) * 行高, 109 * 桁幅, (R + 0.5) * 行高, 枠色);
  // The fill above has covered the foot of the column lines, so they are drawn again at the inner
  // edges used by 枠作成.
  for (double 桁 : {49.0, 58.0, 67.0, 84.0}) {
    線幅(1);
    破線引き(桁 * 桁幅, (R + 0.5) * 行高, (R + 2.5) * 行高);
  }
  位置(18, R + 1);
  p.Print(QStringLiteral("合         計"), printing::行末::継続);
  p.FontName = 基本フォント名;
  p.CurrentX = 95 * 桁幅;
  p.Print(金額(累計額, QStringLiteral("#,##0")));
  p.ForeColor = 0;
  位置(3, R + 3);
  p.Print(見積ID + "00");
  p.ForeColor = 0;
  p.FontName = 基本フォント名;
  if (先_ == 先種::画面) {
    // The height is that of the last page drawn: the cursor after the document number plus 400 for
    // a margin. Paper output leaves it alone.
    描画高さ = p.CurrentY + 400;
    if (描画高さ変更) 描画高さ変更(描画高さ);
  }
}
