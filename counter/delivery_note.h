#pragma once
// 納品書発行: the delivery note of a saved sale and the shop's copy, drawn on
// the role printer "納品書". The screen of that name is never shown; this
// object holds its print-job state between the drawing procedures.
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/printing.h"

namespace 納品書 {

// One row of the paper table.
struct 用紙レイアウト {
  float 頁行数 = 77;
  float 倍率 = 1;
  float 左余白 = 800;
  float 文字サイズ = 10;
  int 用紙コード = printing::用紙A4;
  int 向きコード = printing::縦向き;
};

// The paper and orientation of this workstation; an unknown paper counts as
// "A4", an unknown orientation as "縦".
用紙レイアウト 用紙レイアウト値設定();
用紙レイアウト 用紙レイアウト値(const QString& 用紙種類, const QString& 用紙向き);

// The consumption tax of the journal: its lines on 消費税, signed so that a
// sale's credit counts positive.
double Fun消費税額算出(const QString& 仕訳番号);

// The customer's name (trimmed), new address and postal code "123-4567";
// with no customer row the outputs are left as they were.
void 住所読込み(const QString& 顧客ID, QString& 氏名, QString& 住所, QString& 郵便番号);

// Whether the face can be drawn; otherwise the name becomes "ＭＳ 明朝".
void フォントの有無点検(QString& フォント名);

// An upright dashed line in 色 at X, dashes of 50 twips every 100 from Y1
// down to Y2 (both taken as whole twips), in the target's line width.
void 破線引き(printing::キャンバス& 先, double X, double Y1, double Y2, int 色);

// The wait window of the printer probe; the screens library fills these
// in (the engine shows no window).
struct 待機窓口 {
  std::function<void(double 文字サイズ, const QString& 表示文)> 表示;
  std::function<void()> 終了;
};
待機窓口 待機窓口設定(待機窓口 新);

}  // namespace 納品書

class 納品書発行 {
 public:
  納品書発行();

  // The note of the journal, and the shop's copy when this workstation
  // prints one; the main printer is selected again on every way out.
  void 納品書印刷(const QString& 仕訳番号);
  // One complete note as one document on the current printer.
  void 納品書出力実行(const QString& 仕訳番号, int16_t 控え区分);

  // Print-job state, readable by tests.
  int16_t 頁番号 = 0;
  float 文字サイズ = 10;
  float 倍率 = 1;
  float 頁行数 = 77;
  float 左余白 = 800;
  float 横単位 = 90;
  float 縦単位 = 180;
  double 合計額 = 0;
  QString 金額書式;
  QString 右詰書式 = QStringLiteral("@@@@@@@@@@@");
  QString 基本フォント名 = QStringLiteral("ＭＳ 明朝");
  int16_t 控え区分 = 0;

 private:
  printing::キャンバス& P() const;
  void 位置(double 桁, double 行);
  void 線幅(double w);
  QString 金額(double 値, const QString& 書式) const;
  bool 税込表示() const;

  void 納品書1ページ目ヘッター(const QString& 顧客ID, const QString& 処理年月);
  void 枠作成(const QString& 頁区分);
  void 破線引き(double X, double Y1, double Y2);
  void 改ページ処理(const QString& 仕訳番号);
  void 納品書2ページ後ヘッター(const QString& 仕訳番号);
  void 合計欄印字(const QString& 仕訳番号);
  void 商品明細印字(const QString& 仕訳番号);
  void 商品内訳コメントの挿入(const QString& 仕訳番号, const QString& 商品ID, double 税込金額, double 数量);
  void 消費税額表示(const QString& 仕訳番号);

  // The six design keys, read for every note.
  double 枠太さ比_ = 3;
  QString 項目フォント名_ = QStringLiteral("ＭＳ 明朝");
  int 枠色_ = 0;
  int 項目枠内色_ = 14737632;
  int 項目文字色_ = 0;
  int 固定文字色_ = 0;
};

// The one instance, loaded on first use; 納品書発行解放 unloads it (after a
// printer error), so the next use reads the zero-amount setting again.
納品書発行& 納品書発行画面();
void 納品書発行解放();
