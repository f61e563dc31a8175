#pragma once
// 買掛金帳: one supplier's payable lines over a range of month areas with the
// running balance, drawn into the screen's line buffer or printed page by
// page; and the payables balance list of a month. No widgets here: the
// screen hands in what it shows and receives the calls it must answer.
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace printing {
class キャンバス;
}

struct 買掛帳画面行 {
  QString 年月日欄, 摘要欄, 品名欄, 数量欄, 仕入額欄, 支払額欄, 残金額欄, 伝票番号欄, 仕訳番号欄, 商品ID欄;
};

// One row of the ledger query.
struct 買掛帳行データ {
  QString 処理年月;
  QString 仕訳番号;  // as stored, eight digits with any leading zero
  QString 日付;      // "gee mm dd"
  double 金額 = 0;
  int16_t 貸借区分 = 0;
  QString 摘要文;
  QString 伝票番号;
};

// What the output asks of the screen while it runs. Unset members do nothing.
struct 買掛帳画面連絡 {
  std::function<void()> 事象処理;             // let pending window events run
  std::function<void(int 最大)> 進捗開始;     // ProgressBar1 to 0 of 最大
  std::function<void()> 進捗一歩;
  std::function<void(bool)> 中止表示;         // Com中止
  std::function<void(bool)> 続き表示;         // Com続き表示
  std::function<void()> 表示更新;             // scroll range from 表示行範囲, then 表示
  std::function<void(const QString&)> 見出し;  // the heading strip Picture上覧
  std::function<void(const QString&)> 年月;    // Lbl年月
};

inline constexpr int 買掛帳行上限 = 65000;
inline constexpr int 買掛帳一時停止行数 = 30000;

class 買掛帳出力 {
 public:
  買掛帳出力();

  // What the screen shows (set before 出力開始).
  QString 開始年月, 終了年月;  // "yyyymm"
  QString 終了年月表示;        // the text of Combo終了年月
  QString 社名;                // Lbl社名
  bool 明細使用 = false;       // Check明細表示 shown and ticked
  bool 明細チェック = false;   // Check明細表示 ticked
  printing::キャンバス* 出力先プリンター = nullptr;
  買掛帳画面連絡 連絡;

  // Screen state. The buffer and its flags are made by 行確保, at the first
  // output or showing of the rows.
  std::vector<買掛帳画面行> 行配列;
  std::vector<int16_t> 行地色区分, 日付色区分;
  int 出力行数 = 0;
  int16_t 地色切替 = -1;
  int16_t 頁内最大行数 = 72;
  int16_t 頁番号 = 0;
  QString 横線, 二重横線;
  QString 残高書式 = QStringLiteral("###,###,###");
  QString 右寄せ書式 = QStringLiteral("@@@@@@@@@@@");
  double 表示行範囲 = 0;
  int16_t 出力中止FLAG = 0;
  double 残金額累計 = 0;
  QStringList 残高有り仕入先ID配列;  // index 0 unused
  int 残高有り仕入先数 = 0;

  bool 出力中() const { return 出力中_; }
  bool 一時停止中() const { return 位置_ < 行_.size() && 開いている_; }

  void 買掛帳出力開始(const QString& 仕先ID, const QString& 出力先);
  void 買掛帳出力実行ループ(const QString& 出力先);

  double FUN前月までの買掛残高(const QString& 仕先ID, const QString& 処理年月) const;
  double FUN現在の買掛残高(const QString& 仕先ID) const;
  double Fun消費税額算出(const QString& 仕訳番号) const;

  // Blanks the buffer and both flag arrays (the page grid's clearing).
  void 行配列消去();
  // Makes the buffer of 買掛帳行上限 + 1 blank lines when it is not made yet:
  // a window that only lists the balances never needs its 650,000 texts.
  void 行確保();

  // The balance text of a balance.
  QString 残高文字(double 残高) const;

 private:
  void ヘッター出力画面(double 残高);
  void ヘッター出力印刷(const QString& 頁種類, double 残高);
  void 買掛帳一行出力(const 買掛帳行データ& r, const QString& 先);
  int 商品明細行出力(const 買掛帳行データ& r, const QString& 先);
  void 消費税額算出表示(const QString& 仕訳番号, const QString& 先, int& 行数, double& 小計, int16_t 商品側);
  void 小計行出力(const 買掛帳行データ& r, const QString& 先, int 行数, double 小計, int16_t 貸借区分,
                  const QString& 伝票番号, double 先頭位置);
  void 次ページ出力();
  void 頁確認();
  void 繰越行出力(const QString& 先);
  void 印刷終了(const QString& 先);
  int 新行();  // next buffer line, flagged with 地色切替
  printing::キャンバス& P() const { return *出力先プリンター; }
  QString 仕先ID_;
  std::vector<買掛帳行データ> 行_;
  size_t 位置_ = 0;
  bool 開いている_ = false;
  bool 出力中_ = false;
  int 使用行数_ = 0;  // highest buffer line written since the last clearing
};

// The payables balance list of a month.
struct 買掛残一覧行 {
  QString 仕先ID, 会社名, 買掛残高, 住所;
};
// Suppliers whose payable lines up to 処理年月 do not sum to 0, in 訪問順;
// the balance formatted for the screen ("#,###" in 13) or paper
// ("###,###,###" in 11).
QList<買掛残一覧行> 買掛残一覧取得(const QString& 処理年月, bool 画面用);
// Every payable line up to the month, with or without a supplier.
double 買掛残総額(const QString& 処理年月);
inline const QString 買掛一覧見出し =
    QStringLiteral("ｺｰﾄﾞ      氏   名               金    額     住     所");
// Prints the list on the printer, each page a print job of its own.
void 買掛残一覧印刷(printing::キャンバス& P, const QString& 処理年月, const QString& 横線,
                    const std::function<void()>& 事象処理 = {});

// Text at byte columns (0-based), for the heading strips drawn in a fixed
// half-width pitch.
QString 桁位置文字(const QList<std::pair<int, QString>>& 項目);
