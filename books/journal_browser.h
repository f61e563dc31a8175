#pragma once
// The journal browser's engine: the process kinds, the two per-workstation
// stored queries that narrow a search to one kind, the reading of the
// journals of a period into list rows, the default months and the
// retained-profit journal test.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

// One list row. Readers trim; the journal number is kept as stored, so
// "09999999" keeps its leading zero.
struct 仕訳一覧行 {
  QString 月日, 借方科目名, 貸方科目名, 借方金額, 貸方金額, 摘要, 伝票番号, 仕訳番号;
  bool 空白() const;
};

// More lines than this are not listed.
inline constexpr int32_t 仕訳一覧上限行数 = 30000;
// The row store's highest row.
inline constexpr int32_t 仕訳一覧最終行 = 65000;

// The rows of the last reading: row 0 is never filled, rows beyond the
// last filled one read as blank and white.
class 仕訳一覧 {
 public:
  void 消去();
  const 仕訳一覧行& 行(int32_t i) const;
  bool 色帯(int32_t i) const;
  仕訳一覧行& 書込み行(int32_t i);
  void 色帯設定(int32_t i, bool 帯);
  double 表示行数 = 1;  // the last filled row + 1

 private:
  std::vector<仕訳一覧行> 行_;
  std::vector<bool> 帯_;
};

enum class 一覧並び { 無し, 入力順, 日付順, 伝票順 };

// The 13 display names of the kind list, in order; 主力口座名 is the main
// bank account's name.
QStringList 処理項目表示名一覧(const QString& 主力口座名);
// The kind of a display name: "全部" for "全部" and the empty text, an empty
// text outside the list.
QString FUN処理MODE(const QString& 表示名, const QString& 主力口座名);

// Rebuilds TEMP (for the kinds that use it) and TEMP修正用仕訳番号 as TEMP
// views of 共通接続. A fixed-account ID that is not a 4-digit code never
// enters a definition: it matches no line.
void 処理に応じたクエリー作成(const QString& 処理区分);

// Reads the journals listed by TEMP修正用仕訳番号 whose month area lies
// between the two months (either order; 0 from the start of the books)
// and whose memo contains 摘要語句 (unless it is only blanks). 該当行数
// gets the matched lines; with none or more than 30000 no row is filled
// and the counts stay as given.
void データ読込みSUB(double& 該当行数, int32_t& 仕訳数, int32_t& 最終行, int32_t 開始年月, int32_t 終了年月,
                     const QString& 摘要語句, 一覧並び 並び, 仕訳一覧& 一覧);

// The month a combo text names ("g ee年 mm月") as a number, 0 when it
// does not convert.
int32_t 月度数値(const QString& 月表示);

// The months both combos show at opening, by mode; empty for other modes.
QString 既定表示年月(const QString& 処理モード);
// The newest month area when the working date lies beyond it or in it
// while it holds no journal yet; nullopt otherwise.
std::optional<QString> 新月度表示年月();

// FUN削除可能確認 ("不可" for an automatic retained-profit transfer journal)
// is the vouchers' own: books/voucher.h.
// The browser's texts in the list area.
QString 該当無し文(const QString& 処理項目表示, const QString& 開始月, const QString& 終了月, const QString& 摘要語句);
QString 期間該当無し文(const QString& 開始月, const QString& 終了月);
QString 件数過多文();

// The process kind that a stored journal's lines imply (the posting
// engine's rules, first fit): a sales account "売上", purchases "仕入",
// receivables "売掛入金"/"売掛振替", payables "買掛振替"/"買掛支払", cash
// "他出金"/"他入金", the main bank account "口座の出金"/"口座の入金", goods
// "在庫調整", else "その他振替". Lines as (account ID, sign), in order.
QString 行の処理項目(const std::vector<std::pair<QString, int>>& 行);
// The same for the stored journal, its lines read in stored order.
QString 仕訳の処理項目(const QString& 仕訳番号);
