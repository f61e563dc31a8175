#pragma once
// 見積書印刷: a stored quote or provisional delivery slip drawn on the role
// printer or on preview page pictures, as the document, its copy or, from
// the preview, an invoice. One drawing routine serves both targets; the
// window (print_forms/ui/quote_print_screen) supplies the page pictures.
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "counter/quote_records.h"
#include "name_block/name_block_drawing.h"
#include "platform/printing.h"

namespace 見積印刷 {

// One row of the paper table.
struct 用紙レイアウト {
  float 最大行数 = 79;
  float 倍率 = 1;
  float 左余白 = 800;
  float 文字サイズ = 10;
  int 用紙サイズ = printing::用紙A4;
  int 用紙向き = printing::縦向き;
};

// The row of a paper and an orientation. A paper outside the table counts
// as "A4" and an orientation outside it as "縦", as the delivery note takes
// them, so a first run with no settings prints A4 portrait.
用紙レイアウト 用紙レイアウト値(const QString& 用紙種類, const QString& 用紙向き);
// The two paper settings of the kind.
用紙レイアウト 用紙レイアウト値設定(const QString& 帳票区分);
// Rows (twips) of the fold marks of a layout: three on A4 portrait, two on
// A5 landscape, none on any other paper.
std::vector<double> 折込マーク位置(const 用紙レイアウト& l);

// The addressee stored in the document's header row; a postal code of 7
// characters comes back as "123-4567". Outputs stay when there is no row.
void 顧客データ読込み(const 見積表組& 表, const QString& 見積ID, QString& 顧客名, QString& 住所, QString& 郵便番号);

struct 見積条件 {
  QString 見積件名, 日付, 受渡期日, 受渡場所, 取引方法, 有効期限;
};
// Subject, date and terms; without a row only 受渡期日 is emptied.
void 見積条件算出(const 見積表組& 表, const QString& 見積ID, 見積条件& 条件);
// The tax as the difference of the stored line sums, and the tax-exclusive
// total; 0 for a document without goods lines.
double Fun消費税額算出(const 見積表組& 表, const QString& 見積ID);
double Fun見積総額算出(const 見積表組& 表, const QString& 見積ID);

// The title of the first page: 請求書 while the invoice marker is shown,
// else 納品書 for a slip and お見積書 for a quote; "(控え)" on the copy.
QString 題名(const QString& 帳票区分, int 控え区分, bool 請求書);

// Reads the current printer's font, as the printer check does first. A test
// plays a printer that raises its error there. Returns the previous reader;
// an empty function restores the plain read.
std::function<QString()> フォント読取り設定(std::function<QString()> f);
// The read itself, through the reader set there; the invoice runs read the
// same way.
QString 現在フォント名();

}  // namespace 見積印刷

class 見積書印刷処理 {
 public:
  見積書印刷処理();
  ~見積書印刷処理();
  見積書印刷処理(const 見積書印刷処理&) = delete;
  見積書印刷処理& operator=(const 見積書印刷処理&) = delete;

  // Makes the role printer of the kind current and probes it: 1 not ready,
  // 0 ready. A printer that fails while it is selected is said, the main
  // printer becomes current and the result is 1, so nothing is printed on
  // the main printer in its place.
  int FUNプリンターのセットと点検(const QString& 区分);
  // The document on the current printer, then its copy when the kind's
  // copy setting is "1"; each a job of its own. A printer that fails during
  // a job is said and the job thrown away.
  void 見積書印刷メイン(const QString& 見積ID, const QString& 区分);
  void 見積書出力実行_印刷(const QString& 見積ID, int 控え区分);
  // All pages into the page pictures (the document itself).
  void 見積書出力実行_画面(const QString& 見積ID, int 控え区分);

  // Window state.
  QString 帳票区分 = QStringLiteral("見積書");
  QString 印刷見積ID;
  見積表組 表;
  double 枠太さ比 = 3;
  QString 項目フォント名 = QStringLiteral("ＭＳ 明朝");
  int 枠色 = 0, 項目枠内色 = 14737632, 項目文字色 = 0, 固定文字色 = 0;
  const QString 基本フォント名 = QStringLiteral("ＭＳ 明朝");
  QString 金額書式;
  const QString 右寄せ書式 = QStringLiteral("@@@@@@@@@@@");
  float 倍率 = 1, 最大行数 = 79, 文字サイズ = 10;
  int ページ番号 = 0, 表示ページ = 0, 最終ページ = 0;
  double 描画高さ = 0;
  // Lbl請求書印刷 shown: drawn and printed as an invoice.
  bool 請求書印刷 = false;
  // The screen is taller than 9000 twips (scale 1 on screen, else 0.9).
  bool 大画面 = true;

  // Page pictures of screen runs. 頁出力先作成 makes the target of a page
  // picture that does not exist yet (by default a recording); 頁表示 runs
  // when a page picture is made visible for drawing (the window scrolls back
  // and shows it); 描画高さ変更 when the total row sets the drawn height.
  std::function<std::shared_ptr<printing::出力先>(int 頁)> 頁出力先作成;
  std::function<void(int 頁)> 頁表示;
  std::function<void(double)> 描画高さ変更;
  // The preview window's holders of the name block; none paints it on the page.
  自社名欄::画面部品* 社名部品 = nullptr;
  int 頁数() const { return int(頁_.size()); }
  printing::キャンバス& 頁(int i);

 private:
  enum class 先種 { 画面, 印刷 };
  printing::キャンバス& C() const { return *c_; }
  void 設定読込み();
  void 位置(double 桁, double 行);
  void 線幅(double w);
  QString 金額(double 値, const QString& 書式) const;
  bool 税込表示() const;
  printing::キャンバス& 頁準備(int i);

  void 見積書1ページ目ヘッター(const QString& 見積ID, int 控え区分);
  void 枠作成(const QString& ページ区分);
  void 折込マークの書き込み();
  void 破線引き(double X, double Y1, double Y2);
  void 改ページ処理(const QString& 見積ID);
  void 見積書2ページ後ヘッター(const QString& 見積ID);
  void 見積商品行印字(const QString& 見積ID);
  void 商品内訳コメントの挿入(const QString& 見積ID, const QString& 商品ID, double 税込金額, double 数量);
  bool 本文印字(const QString& 見積ID, int 控え区分);
  void 消費税額表示(const QString& 見積ID);
  void 合計行印字(const QString& 見積ID);

  先種 先_ = 先種::印刷;
  printing::キャンバス* c_ = nullptr;
  見積印刷::用紙レイアウト 用紙_;
  double 桁幅 = 90, 行高 = 180;
  double 累計額 = 0;
  std::vector<std::unique_ptr<printing::キャンバス>> 頁_;
};
