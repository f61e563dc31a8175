#pragma once
// The supplier register as text: the full register (ID, name, address,
// postal code; suppliers in blocks of three, 60 to a page of one-line
// entries) and the
// names-only list (three columns of ten in blocks, 150 to a page), drawn on
// the screen's canvas or printed, each page a print job of its own.
//
// The screen's canvas measures in characters: a cell of 120 x 240 twips.
// It is a canvas in twips here; rows are its CurrentY / 240.
#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/printing.h"

namespace supplier_register {

inline constexpr double 文字幅 = 120;  // twips of the canvas's character column
inline constexpr double 行高 = 240;    // twips of its text row

struct 仕入先 {
  QString ID, 会社名, 新住所, 郵便番号;  // as stored; a null reads as ""
};

// Every supplier of MT_仕入先台帳, by 訪問順 (並び順 0) or by 仕先かな名 (1).
QList<仕入先> 仕入先一覧(int 並び順);

// First three characters, "-", last four: "1234567" and "123-4567" both
// give "123-4567".
QString 郵便番号書式(const QString& 郵便番号);

// The scroll bar's maximum: content rows less the view's rows, rounded to
// the nearest (halves to even), never below 0.
int スクロール最大値(double 内容高さ, double 表示高さtwips);

}  // namespace supplier_register

// The two lists of 仕先_名簿 over the screen's canvas; printing goes to the
// canvas given, which is paper whenever it is not the screen's own.
class 仕入先名簿作成 {
 public:
  explicit 仕入先名簿作成(printing::キャンバス& 画面);

  int 並び順 = 0;      // 0 display order, 1 kana order
  QString 見出し月;    // "yyyymm", the newest month area when the screen opened
  int16_t 頁 = 0;      // of the print run
  int16_t 行数 = 0;    // lines of the page: headings and blocks of three
  double 内容高さ = 0;  // rows of the canvas in use; sets the scroll range

  // The full register: nullptr draws it on the canvas; a printer prints it
  // and appends one line per supplier (ID and name) to the canvas.
  void 全仕入先名簿(printing::キャンバス* 用紙);
  // The names-only list on the canvas (nullptr) or on paper.
  void 全仕入先氏名(printing::キャンバス* 用紙);

  // The steps, public procedures of the screen.
  void ヘッター(printing::キャンバス& 先);
  void 名簿三組分作成(printing::キャンバス& 先);
  void 変数三組分初期化();
  void 全仕入先氏名ヘッター(printing::キャンバス& 用紙);

  // The block of up to three suppliers, ready to print.
  struct 三組 {
    int 件数 = 0;
    std::array<QString, 3> ID, 名, 住所, 郵便;
  };
  const 三組& 組() const { return 組_; }

 private:
  bool 紙(const printing::キャンバス& 先) const { return &先 != &画面_; }
  void 分割印字(printing::キャンバス& 先, const QString& 文字列, int16_t 幅, int 列);

  printing::キャンバス& 画面_;
  三組 組_;
};
