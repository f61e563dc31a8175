#pragma once
// One customer's invoice drawn journal by journal, page by page: the first
// page, the separators, goods and breakdown-comment rows, the tax,
// difference and non-credit rows, the journal and total rows, the frame of
// every page, continuation headings, fold marks, foot comments and the
// customer's message. The screen's page pictures and the printer are drawn
// by the same routine over printing::キャンバス; 対象 tells the few points
// where they differ (line widths, the amount to pay, fold marks, the message).
#include <QDate>
#include <QFont>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "common/settings.h"
#include "name_block/name_block.h"
#include "platform/printing.h"
#include "print_forms/goods_breakdown.h"
#include "print_forms/invoice_amounts.h"

namespace 自社名欄 {
class 画面部品;
}

namespace 請求書描画 {

enum class 対象 { 画面, 印刷 };

// A customer's own message (kept by the screen per list position).
struct 個別メッセージ {
  QString 文;  // "" = none; lines separated by CR LF
  double サイズ = 9;
  int 色 = 0;
  QString フォント名 = QStringLiteral("ＭＳ ゴシック");
  double X = 0, Y = 0;        // the box's left, and its top less the first page's top, twips
  double 幅 = 0, 高さ = 0;    // the box's size, twips
};

// Where the pages go. The printer has one canvas that turns its pages; the
// screen has one page picture per page, each with its own canvas.
class 頁先 {
 public:
  virtual ~頁先() = default;
  // The page being drawn.
  virtual printing::キャンバス& 面() = 0;
  // Printer: ends the page. Screen: makes the next page picture current
  // (made when missing, reused when there), cleared, index 頁.
  virtual void 次頁(int 頁) = 0;
  // Screen only: the message box over the last page (nullptr hides it).
  virtual void 個別メッセージ表示(const 個別メッセージ* m) { (void)m; }
  virtual 自社名欄::画面部品* 社名部品() { return nullptr; }
};

// While one lives, each date an invoice writes in words (its rows' days,
// its month) is written once, and given again while the era calendar in use
// stays; the next run writes them anew.
class 日付保持 {
 public:
  日付保持();
  ~日付保持();
  日付保持(const 日付保持&) = delete;
  日付保持& operator=(const 日付保持&) = delete;
};

// Held while a run of invoices prints (every listed customer, or one
// invoice and its copy): the settings, the shop name block, the class names
// and the dates each invoice draws are read once for the run, and read anew
// by the next.
struct 一括印刷 {
  設定値保持 設定;
  自社名欄::行保持 社名欄;
  請求金額::分類名保持 分類名;
  日付保持 日付;
};

// What the screen hands a run.
struct 入力 {
  QString 顧客番号;
  int 区分 = 0;  // 0 the invoice, 1 the file copy
  QDate 開始日, 終了日;
  QString 用紙サイズ = QStringLiteral("A4"), 用紙向き = QStringLiteral("縦");
  double 画面高さ = 15360;  // twips; screen runs only
  int16_t 明細表示FLAG = 1, 税差異計算区分 = 0;
  bool 税込表示 = false;
  QString 金額書式 = QStringLiteral("#,##0");
  float 客名欄TOP = 4, 客名欄LEFT = 3;
  QString 氏名;  // Txt氏名; the first page replaces it with the customer's
  個別メッセージ メッセージ;
  double 表示幅 = 10620;  // Picture2's width, twips: the bound of message lines
};

// What a run leaves for the screen.
struct 結果 {
  int16_t 頁番号 = 0;
  int 最終頁 = 0;  // index of the last page (0 for one page)
  double 残高 = 0, 繰越残高 = 0;
  int32_t 請求額 = 0;
  int16_t 税差異ありFLAG = 0;
  QString 氏名;
  double 表示全体量 = 0;  // screen: the drawing's foot + 400 twips
};

// The invoice drawing with the state of one run.
class 請求書描画 {
 public:
  請求書描画(対象 先, 頁先& 頁, 入力 値);

  // Reads the design and the paper, prepares the target, draws every page;
  // the printer's document is left open for the caller to end.
  結果 実行();

  // The state of the run, as the screen's variables hold it.
  float 頁最大行数 = 77, 倍率 = 1, 文字サイズ = 9, 枠太さ比 = 3, 左余白 = 800;
  int 用紙コード = printing::用紙A4, 向きコード = printing::縦向き;
  QString 項目フォント名 = QStringLiteral("ＭＳ 明朝"), 固定文字フォント名 = QStringLiteral("ＭＳ 明朝");
  std::array<double, 4> 請求書色{0, 14737632, 0, 0};  // frame, item fill, item text, fixed text
  QString 右寄せ書式 = QStringLiteral("@@@@@@@@@@@");
  int16_t 頁番号 = 0, 現在行 = 0, 税差異ありFLAG = 0;
  int 表示頁 = 0, 最終頁 = 0;
  double 表示全体量 = 0;

  // The drawing procedures; X単位 = 90 × 倍率, Y単位 = 180 × 倍率 twips.
  void 請求書1ページ目ヘッター(const QString& 顧客番号, int32_t 請求額, double 繰越残高, double& 残高, float X単位,
                             float Y単位, int 区分, const QDate& 終了日);
  void 枠作成(const QString& ページ区分, float X単位, float Y単位);
  void 折込マークの書き込み(const QString& 用紙, const QString& 向き);
  void 請求書2ページ後ヘッター(double 残高, float X単位, float Y単位);
  void 改頁(double 残高, float X単位, float Y単位);
  void 区切り線(float X単位, float Y単位);
  void 請求書商品行(const QString& 仕訳番号, double& 違算額, double 残高, float X単位, float Y単位, int16_t& 商品行数);
  void 商品内訳コメントの挿入(const QString& 仕訳番号, const QString& 商品ID, int32_t 税込金額, double 数量, int 同一行順,
                             double 残高, float X単位, float Y単位);
  void 金額表示(const QString& 見出し, double 金額, double 残高, float X単位, float Y単位);
  void 請求書仕訳行(const QString& 日付文字列, double 金額, const QString& 摘要文, int16_t 貸借区分, double 残高,
                   float X単位, float Y単位, int16_t 明細表示区分, int16_t 商品行数);
  void 請求書合計行(double 残高, int16_t 税差異有り, float X単位, float Y単位);
  void 請求書フッターメッセージ(float Y単位);
  void 個別メッセージ_印刷(const 個別メッセージ& m);
  // The line cut from its end until its width in the message box's font
  // plus 左位置 fits inside the viewport less 500 twips; it stops at "".
  QString FUM個別メッセージの幅点検修正(const QString& 行, double 左位置) const;

  printing::キャンバス& 面() { return 頁_.面(); }

 private:
  void 破線(double X, double 開始Y, double 終了Y);
  void 線幅(double 幅);
  bool 印刷() const { return 先_ == 対象::印刷; }
  QString 金額文字(double 金額, const QString& 書式) const;

  対象 先_;
  頁先& 頁_;
  入力 値_;
  請求内訳::読み手 内訳_;
  QString 小計摘要_;
  // the customer's rows, read once while 実行 runs; the drawing procedures
  // take their figures and goods lines from them
  const 請求金額::期間の請求* 期間_ = nullptr;
};

// The receivable rows of a customer's period: one per journal and side, its
// receivable lines summed, by calendar day and journal number.
using 仕訳行 = 請求金額::仕訳行;
QList<仕訳行> 請求仕訳行(const QString& 顧客番号, const QDate& 開始日, const QDate& 終了日);

// The journal's tax, its difference from its goods lines and its parts
// settled otherwise than on credit. 違算額 is written only when not 0; the
// parts' entries the journal's lines leave empty keep the caller's values.
void 消費税額及び違算額算出(const 請求金額::仕訳の額& 額, double 金額, double& 税額, double& 違算額,
                          std::array<QString, 請求金額::部分数>& 科目一覧,
                          std::array<double, 請求金額::部分数>& 金額一覧,
                          std::array<double, 請求金額::部分数>& 消費税一覧);
// The same, the figures read for the journal alone.
void 消費税額及び違算額算出(const QString& 仕訳番号, double 金額, double& 税額, double& 違算額,
                          std::array<QString, 請求金額::部分数>& 科目一覧,
                          std::array<double, 請求金額::部分数>& 金額一覧,
                          std::array<double, 請求金額::部分数>& 消費税一覧);
// The sum of 販売金額 of the journal's goods lines, each rounded first.
double FUN品売価合計算出(const QString& 仕訳番号);

}  // namespace 請求書描画
