// The layout editor's page view: the zoom, the scrolling of the page and
// the drawing of the blocks on it.
#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/dm_layout_editor_parts.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

using namespace control_array;
using namespace dm_editor;
using dm_layout::共通文数;
using dm_layout::個別文数;
using dm_layout::挨拶文数;

namespace {

// Twips in a millimetre: 1440 to the inch divided by 25.4, rounded.
constexpr double 換算 = 56.7;
constexpr double 外枠高さ = 5340;
constexpr double 横棒高さ = 255;
constexpr double 縦棒幅 = 255;
constexpr double 操作列幅 = 1700;

}  // namespace

float DmLayoutEditor::FUNフォントサイズ(const QString& サイズ) {
  double v = 0;
  return 数値か(サイズ, &v) ? float(v) : 12.0f;
}

// Sets the twips per millimetre at this zoom and the page size from them: at 0.5 it is 28.35, and
// an upright page is 5953.5 by 8419.95. A postcard keeps the short side of 210 and only its long
// side grows, from 297 to about 311.7, so its positions are in these scaled units.
void DmLayoutEditor::縮小設定(double 率) {
  座標倍率 = float(率 * 換算);
  const bool 縦 = Combo用紙向き->currentText() == QStringLiteral("縦置き");
  頁高 = double(座標倍率) * (縦 ? 297 : 210);
  頁幅 = double(座標倍率) * (縦 ? 210 : 297);
  if (Combo用紙サイズ->currentText() == QStringLiteral("葉書")) {
    if (縦)
      頁高 = 頁高 / 1.41 * 1.48;
    else
      頁幅 = 頁幅 / 1.41 * 1.48;
  }
}

double DmLayoutEditor::FUN頁幅基準() {
  const bool 縦 = Combo用紙向き->currentText() == QStringLiteral("縦置き");
  // The divisors are 210 and 297 mm in twips at full size, so the quotient is the zoom at which
  // the page is as wide as the view.
  double f = 配置値(Picture外側).width() / (縦 ? 11907 : 16839.9);
  if (Combo用紙サイズ->currentText() == QStringLiteral("葉書") && !縦) f = f * 1.41 / 1.48;
  return f;
}

double DmLayoutEditor::FUN全体表示() {
  const bool 縦 = Combo用紙向き->currentText() == QStringLiteral("縦置き");
  const QRectF v = 配置値(Picture外側);
  const float h = float(v.height() / (縦 ? 16839.9 : 11907));
  const float w = float(v.width() / (縦 ? 11907 : 16839.9));
  // The smaller ratio wins: with 0.5 for the height and 1 for the width, the zoom is 0.5.
  double f = h > w ? w : h;
  if (Combo用紙サイズ->currentText() == QStringLiteral("葉書") && 縦) f = f * 1.41 / 1.48;
  return f;
}

void DmLayoutEditor::縮小率適用() {
  // The second pass is only for the fallback: if the first zoom needs too large an image, 全体表示 is
  // chosen and everything is worked out again. The second result is accepted without a further
  // message.
  for (int 回 = 0; 回 < 2; ++回) {
    const QString t = Combo縮小率->currentText();
    if (t == QStringLiteral("用紙幅基準"))
      縮小率 = FUN頁幅基準();
    else if (t == QStringLiteral("全体表示"))
      縮小率 = FUN全体表示();
    else
      縮小率 = 先頭数値(t) / 100;
    if (縮小率 <= 0) 縮小率 = FUN全体表示();
    // The order matters: 画面配置 sizes the inner area from the page size set here, and the image test
    // below measures that area.
    縮小設定(縮小率);
    画面配置();
    // The inner area's off-screen image, at 15 twips a pixel on every display.
    const QRectF 内 = 配置値(Picture内側);
    const qint64 w = qint64(std::ceil(内.width() / 15)), h = qint64(std::ceil(内.height() / 15));
    // The image is made only to see whether it can be had, and is then dropped. At 1000 % an
    // upright page needs about 7462 by 10834 pixels, over the limit of 48 million, and is refused
    // without trying.
    const QImage 試し = w * h > 画像画素上限 || w <= 0 || h <= 0 ? QImage() : QImage(int(w), int(h), QImage::Format_RGB32);
    if (試し.isNull() && 回 == 0) {
      msgbox::MsgBox(QStringLiteral("指定された倍率が大き過ぎます"));
      Combo縮小率->setEditText(QStringLiteral("全体表示"));
      continue;
    }
    break;
  }
  モニター表示();
}

void DmLayoutEditor::縮小率_Enter() {
  const QString t = Combo縮小率->currentText();
  double v = 0;
  // Enter takes plain numbers only; anything else empties the box and leaves the zoom as it is.
  // Numbers outside 1 to 1000 fall back to 全体表示, which is then applied.
  if (!数値か(t, &v)) {
    beep::鳴らす();
    Combo縮小率->setEditText(QString());
    Combo縮小率->setFocus();
    return;
  }
  if (v > 1000) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("設定値が大きすぎます"));
    Combo縮小率->setEditText(QStringLiteral("全体表示"));
  } else if (v < 1) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("設定値が間違っています"));
    Combo縮小率->setEditText(QStringLiteral("全体表示"));
  }
  事象::描画処理();
  縮小率適用();
}

void DmLayoutEditor::画面配置() {
  const double 画 = 画素twips();
  const double 内高 = height() * 画, 外幅 = width() * 画;
  const double 横高 = 横棒高さ;
  // When the window is too low for bar and panel, raising its minimum height makes it grow, and
  // resizeEvent then runs this layout again. At 15 twips a pixel, 5645 twips give 377 pixels.
  if (横高 + 外枠高さ + 50 > 内高) {
    setMinimumHeight(int(std::ceil((横高 + 外枠高さ + 50) / 画)));
    return;
  }
  QRectF 外枠 = 配置値(Picture操作外枠);
  double 視高;
  if (Check拡大表示->isChecked()) {
    視高 = 内高 - 横高 - 50;
  } else {
    // The 300 twips let the view and its bar reach a little below the panel's top edge. In the
    // enlarged view the panel floats instead and keeps its place.
    視高 = 内高 - (横高 + 外枠高さ) + 300;
    外枠 = QRectF(外枠.left(), 内高 - 外枠高さ, 12000, 外枠高さ);
  }
  const double 視幅 = 外幅 - 操作列幅 - 縦棒幅;
  配置(Picture外側, QRectF(0, 0, 視幅, 視高));
  配置(HScroll1, QRectF(0, 視高, 視幅, 横高));
  配置(VScroll1, QRectF(視幅, 0, 縦棒幅, 視高));
  配置(Frame操作ボタン枠, QRectF(視幅 + 縦棒幅, 0, 操作列幅, 視高 + 横高));
  Frame操作ボタン枠->raise();
  if (Check拡大表示->isChecked()) 配置(Frame操作ボタン枠, QRectF(視幅 + 縦棒幅, 0, 操作列幅, 内高));
  配置(Picture操作外枠, QRectF(外枠.left(), 外枠.top(), 12000, 外枠高さ));
  if (頁高 - 視高 > 1) {
    // The bar always runs from 0 to 1000, and the step carries the scale: a page 10000 twips
    // higher than the view moves 10 twips a step.
    縦送り量 = float((頁高 - 視高) / 1000);
    VScroll1->setRange(0, 1000);
  } else {
    VScroll1->setRange(0, 0);
    縦送り量 = 1;
  }
  if (頁幅 - 視幅 > 1) {
    横送り量 = float((頁幅 - 視幅) / 1000);
    HScroll1->setRange(0, 1000);
  } else {
    HScroll1->setRange(0, 0);
    横送り量 = 1;
  }
  // Each axis keeps the page where its own scroll bar put it, back at 0 only
  // when that bar's range has gone.
  const QRectF 頁 = 配置値(Picture1);
  配置(Picture1, QRectF(HScroll1->maximum() == 0 ? 0 : 頁.left(), VScroll1->maximum() == 0 ? 0 : 頁.top(), 頁幅, 頁高));
  double 内h = 頁高 * 0.965;
  const double 内w = 頁幅 * 0.94;
  const double 上 = (頁高 - 内h) / 2, 左 = (頁幅 - 内w) / 2;
  // Comes after the margins are worked out, so the inner area of a sideways postcard gets shorter
  // at the bottom while its top stays put.
  if (Combo用紙サイズ->currentText() == QStringLiteral("葉書") && Combo用紙向き->currentText() != QStringLiteral("縦置き"))
    内h = 頁高 * 0.91;
  配置(Picture内側, QRectF(左, 上, 内w, 内h));
  操作外枠表示範囲点検();
}

void DmLayoutEditor::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  画面配置();
}

// Keeps a strip of the panel within reach: 500 twips at the right edge, 700 at the bottom and 400
// at the left and top. A panel 12000 wide can go no further left than -11600.
void DmLayoutEditor::操作外枠表示範囲点検() {
  const double 画 = 画素twips();
  const double 外幅 = width() * 画, 外高 = height() * 画;
  QRectF r = 配置値(Picture操作外枠);
  if (r.left() > 外幅 - 500) r.moveLeft(外幅 - 500);
  if (r.left() < 400 - r.width()) r.moveLeft(400 - r.width());
  if (r.top() > 外高 - 700) r.moveTop(外高 - 700);
  if (r.top() < 400 - r.height()) r.moveTop(400 - r.height());
  配置(Picture操作外枠, r);
}

void DmLayoutEditor::拡大表示_Click() {
  画面配置();
  // Needs the step 画面配置 has just worked out for the new view height; the old bar value now stands
  // for another distance.
  上端設定(Picture1, -VScroll1->value() * double(縦送り量));
  const bool 拡大 = Check拡大表示->isChecked();
  const QColor c = 拡大 ? QColor(128, 255, 128) : QColor(192, 255, 192);
  背景設定(Picture操作外枠, c);
  for (QLabel* l : {Label24, Label61}) 色設定(l, QPalette::Window, c);
  if (拡大) {
    Picture操作外枠->raise();
  } else {
    QRectF r = 配置値(Picture操作外枠);
    配置(Picture操作外枠, QRectF(0, height() * 画素twips() - 外枠高さ, r.width(), r.height()));
    Picture操作外枠->lower();
    画面配置();
  }
  // This zoom depends on the size of the view, which has just changed, so it is worked out again.
  if (Combo縮小率->currentText() == QStringLiteral("全体表示")) 縮小率適用();
}

void DmLayoutEditor::操作外枠押下(QPointF twips) { 外枠押下 = twips; }

void DmLayoutEditor::操作外枠移動(Qt::MouseButtons b, QPointF twips) {
  if (!Check拡大表示->isChecked() || b != Qt::LeftButton) return;
  const QRectF r = 配置値(Picture操作外枠);
  左上設定(Picture操作外枠, r.left() + twips.x() - 外枠押下.x(), r.top() + twips.y() - 外枠押下.y());
}

void DmLayoutEditor::寸法合わせ(行& r, double 率, bool 個別系) {
  DmBlock* b = r.塊;
  const double 大 = (個別系 ? double(FUNフォントサイズ(r.サイズ->currentText())) : 先頭数値(r.サイズ->currentText())) * 率;
  QFont f(r.書体->currentText());
  // Qt needs a point size above zero, and a common line's size text can yield 0.
  f.setPointSizeF(std::max(0.1, 大));
  b->書体 = f;
  b->文字色 = 色of(r.色->色());
  // Greetings hold bare line feeds; they become CR LF because the split below looks for that pair.
  const QString 文 = r.文->inherits("QPlainTextEdit")
                         ? static_cast<QPlainTextEdit*>(r.文)->toPlainText().replace(u'\n', QStringLiteral("\r\n"))
                         : static_cast<QLineEdit*>(r.文)->text();
  b->文字列 = 文;
  const QFontMetricsF fm(f, b);
  double w = 0;
  const QStringList 行々 = 文.split(QStringLiteral("\r\n"));
  for (const QString& l : 行々) w = std::max(w, fm.horizontalAdvance(l));
  // Splitting an empty text still gives one line, so an empty block has no width but the height of
  // one line.
  const double h = fm.height() * 行々.size();
  const double 画 = 1440.0 / b->logicalDpiX();
  const QRectF g = 配置値(b);
  配置(b, QRectF(g.left(), g.top(), w * 画, h * 画));
}

void DmLayoutEditor::描画(行& r, double 率, bool 個別系) {
  寸法合わせ(r, 率, 個別系);
  const double s = 座標倍率;
  double X = 0, Y = 0;
  数値か(r.X->text(), &X);
  数値か(r.Y->text(), &Y);
  const QRectF g = 配置値(r.塊);
  // Uses the size just fitted and places the block from the boxes: at full size, 10 mm becomes 567
  // twips.
  配置(r.塊, QRectF(X * s, Y * s, g.width(), g.height()));
  r.塊->show();
  r.塊->update();
}

// Redraws all blocks from the controls. The common lines must come before the addressee lines,
// whose pairings move common blocks already placed.
void DmLayoutEditor::モニター表示() {
  for (int i = 0; i <= 共通文上限; ++i) {
    行& r = 共通[size_t(i)];
    if (r.表示->isChecked()) 描画(r, 縮小率, false);
    else r.塊->hide();
  }
  for (int i = 0; i < 個別文数; ++i) {
    行& r = 個別[size_t(i)];
    if (!r.表示->isChecked()) {
      r.塊->hide();
      continue;
    }
    描画(r, 縮小率, true);
    const QString 組 = Lblセット文番号[size_t(i)]->text().trimmed();
    if (!組.isEmpty()) {
      const int k = int(先頭数値(組));
      if (k >= 0 && k < 共通文数) {
        const QRectF me = 配置値(r.塊);
        // Sets the paired common block against the right edge of the addressee text. Its height on
        // the page stays its own, and its X box is not changed.
        左上設定(共通[size_t(k)].塊, me.left() + me.width(), 配置値(共通[size_t(k)].塊).top());
      }
    }
  }
  for (int i = 0; i < 挨拶文数; ++i) {
    行& r = 挨拶[size_t(i)];
    if (r.表示->isChecked()) {
      描画(r, 縮小率, true);
      色設定(r.文, QPalette::Text, 色of(r.色->色()));
    } else {
      r.塊->hide();
    }
  }
  for (int i = 0; i <= 画像上限; ++i) {
    DmBlock* b = Picture画像[size_t(i)];
    if (!画像[size_t(i)].Checkロゴ表示有無->isChecked()) {
      b->hide();
      continue;
    }
    画像塊配置(i);
    b->画像 = 画像[size_t(i)].Image1;
    b->show();
    b->update();
  }
}
