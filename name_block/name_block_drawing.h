#pragma once
// 自社名欄の印刷: draws the shop name block on paper or on a preview. The
// caller places the block's corner by a row and a column of its own grid
// and scales every length and font size. Stacking, on paper and preview
// alike: fill, frame, pictures 3 to 0, text lines 9 to 0, and picture 4 on
// invoices only.
#include <QImage>
#include <QRectF>
#include <QString>

#include "platform/printing.h"

namespace 自社名欄 {

// The per-line and per-picture elements of a calling screen, for a screen
// target whose screen shows them as boxes of its own (Picture社名 0..9,
// Pictureロゴ 0..4). Without one a screen target gets each element painted
// on the canvas: its background in the fill colour, then its content.
class 画面部品 {
 public:
  virtual ~画面部品() = default;
  virtual void 社名非表示(int i) = 0;
  // 枠 in the target's twips; 書式 carries font, size and text colour.
  virtual void 社名表示(int i, const QRectF& 枠, const QString& 文字列, const printing::描画書式& 書式, int 背景色) = 0;
  virtual void ロゴ非表示(int k) = 0;
  virtual void ロゴ表示(int k, const QRectF& 枠, const QImage& 画像, int 背景色) = 0;
};

enum class 印字先 { 紙, 画面 };

// The line width of a target from a width and a ratio: width × ratio, a
// fifth of it on a screen, at least 1, rounded (halves to even).
void 枠線太さ設定(printing::キャンバス& 先, 印字先 種類, double 幅, double 比);

// Calling screens that select colours and picture 4.
inline const QString レシート画面名 = QStringLiteral("レシート印刷FORM");
inline const QString 請求書画面名 = QStringLiteral("各_請求書");
inline const QString 請求書デザイン画面名 = QStringLiteral("設定_請求書デザイン");

// The whole block. 画面名 is the calling screen's name: the receipt form
// draws black on white with ratio 1 whatever the keys say; the invoice and
// its designer add picture 4. The target's font name, size and text colour
// are given back; its line width stays the frame's.
void 自社名欄印刷(const QString& 画面名, printing::キャンバス& 先, 印字先 種類, double 倍率, double 行, double 桁,
            double 桁幅, double 行高, 画面部品* 部品 = nullptr);

}  // namespace 自社名欄
