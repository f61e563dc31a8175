#pragma once
// The receipt of a saved sale on the receipt printer, in two modes: the
// normal one in scaled "ＭＳ ゴシック" under the shop name block, and the fast
// one in the printer's device fonts with the block or a text header. Both
// share which goods lines print and with which amount, when the tendered
// and change lines appear, the start character after start-up and the one
// closing character that may open the drawer. The modes draw on a canvas:
// the receipt printer, or a preview picture (cleared first, no device
// commands, the job left open for the caller to show).
#include <QString>
#include <cstdint>
#include <vector>

#include "platform/printing.h"

namespace レシート {

inline constexpr int 行数 = 30;  // goods lines 0..29

// Arguments 1 to 9 and 11 of the entry: the sale as the slip saved it. The
// line arrays are read at 0..29; a shorter array counts as empty lines.
struct 売上内容 {
  QString 仕訳番号;
  std::vector<QString> 商品ID;
  std::vector<double> 数量;
  std::vector<double> 税抜金額;
  std::vector<double> 税込金額;
  std::vector<int16_t> 貸借区分;
  bool 掛売 = false;
  bool 割賦 = false;
  double 税合計 = 0;
  double 預り金額 = 0;
};

enum class 出力 { 紙, 画面 };

// What a box adds when the receipt did not come out: it was not issued, and
// what the shop does next.
inline const QString 未発行の案内 =
    QStringLiteral("レシートは 発行されていません\rプリンターの 電源と 接続を 確かめてから 再発行して下さい");

// Normal and fast modes. On paper they return false when the start
// character or the opening of the page failed (the error's text was shown
// and the job thrown away); printer errors of the body reach the caller as
// printing::印刷エラー or receipt_device::機器エラー.
bool レシート印刷通常(printing::キャンバス& 先, 出力 種類, const 売上内容& 売上, int 紙幅);
bool レシート印刷エプソン_高速(printing::キャンバス& 先, 出力 種類, const 売上内容& 売上, int 紙幅, int 簡易MD);

// The shop name block and the receipt number (journal number + "00"),
// leaving the position on the number's line.
void 自社名欄印刷_通常(printing::キャンバス& 先, 出力 種類, int 紙幅, const QString& 仕訳番号);
// The text header of the fast mode from the shop data for receipts.
void 自社名欄印刷_簡易(printing::キャンバス& 先, double r, int16_t 折返し幅);

// Lookups of the saved sale; the empty text when there is no row.
QString FUN商品名(const QString& 商品ID);
QString FUN品種名2(const QString& 商品ID);
QString FUN仕訳した日付(const QString& 仕訳番号);

// The date line: era date and "(aaa) hh:nn" of the journal.
QString 日付行(const QString& 仕訳番号);
// The title by the payment flags.
QString 表題(bool 掛売, bool 割賦);
// Whether the tendered and change lines print for that total.
bool 預り行有り(const 売上内容& 売上, double 合計);
// The paper width as the receipt reads it: blank or 0 is 58.
int 紙幅読込み();

// While it lives, the canvas's paper is the receipt printer's roll of that
// width (millimetres), so a job's page is the roll's width and the
// document's length; the previous paper comes back after.
class ロール紙 {
 public:
  ロール紙(printing::キャンバス& 先, int 紙幅) : 先_(先), 前_(先.ロール紙幅) { 先.ロール紙幅 = 紙幅; }
  ~ロール紙() { 先_.ロール紙幅 = 前_; }
  ロール紙(const ロール紙&) = delete;
  ロール紙& operator=(const ロール紙&) = delete;

 private:
  printing::キャンバス& 先_;
  double 前_;
};

}  // namespace レシート
