/*
 * Builds ESC/POS bytes from drawn pages and sends them as one job per document. 文字 keeps
 * device-font strings in 文字片_ and passes other text to the base class, which holds the drawing. At
 * a page change or the document's end, 頁出力 replays that drawing into an image, turns it into
 * raster bands, adds the strings as printer text and appends both to 作成_. The free functions each
 * produce one command or conversion and keep no state.
 */
#include "platform/escpos.h"

#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <map>

#include "platform/msgbox.h"
#include "platform/print_queue.h"
#include "platform/receipt_device.h"
#include "platform/text.h"

namespace escpos {

機器の印刷エラー::機器の印刷エラー(const receipt_device::機器エラー& e)
    : printing::印刷エラー(e.案内有り() ? printing::印刷エラー(482, e.案内(), e.詳細()) : printing::印刷エラー(482, e.text())),
      届いた_(e.届いた()) {}

int 印字幅(double 紙幅mm) { return 紙幅mm >= 80 ? 576 : 384; }

QImage 二値化(const QImage& 画像) {
  const QImage g = 画像.convertToFormat(QImage::Format_Grayscale8);
  QImage r(g.size(), QImage::Format_Mono);
  r.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  r.fill(0);
  for (int y = 0; y < g.height(); ++y) {
    const uchar* s = g.constScanLine(y);
    for (int x = 0; x < g.width(); ++x)
      if (s[x] < 128) r.setPixel(x, y, 1);
  }
  return r;
}

// The 8 is the band header that ラスター writes ahead of the rows, so header and data are counted
// together against the limit. A zero width counts as one byte to avoid dividing by zero, and a
// band has at least one row.
int 帯の行数(int 幅バイト) { return std::clamp((receipt_device::帯バイト上限 - 8) / std::max(幅バイト, 1), 1, 帯高); }

QByteArray ラスター(const QImage& 二値) {
  QByteArray out;
  const int w = 二値.width(), h = 二値.height();
  const int 幅バイト = (w + 7) / 8;
  if (w <= 0 || h <= 0) return out;
  const int 帯 = 帯の行数(幅バイト);
  for (int top = 0; top < h; top += 帯) {
    const int 行 = std::min(帯, h - top);
    // The length is given because the command ends in a zero byte, which would otherwise end the
    // string early.
    out.append("\x1d\x76\x30\x00", 4);
    out.append(char(幅バイト & 0xFF)).append(char(幅バイト >> 8));
    out.append(char(行 & 0xFF)).append(char(行 >> 8));
    for (int y = top; y < top + 行; ++y) {
      for (int b = 0; b < 幅バイト; ++b) {
        uchar v = 0;
        for (int i = 0; i < 8; ++i) {
          const int x = b * 8 + i;
          if (x < w && 二値.pixelIndex(x, y) == 1) v |= uchar(0x80 >> i);
        }
        out.append(char(v));
      }
    }
  }
  return out;
}

QImage ラスター復号(const QByteArray& バイト) {
  struct 帯 {
    int 幅バイト, 行;
    qsizetype 先頭;
  };
  QList<帯> 帯列;
  int 幅 = 0, 高さ = 0;
  // Bands are gathered first because the image's size is known only after the last one. Stepping
  // over a band's data keeps pixel bytes from being mistaken for a header.
  for (qsizetype i = 0; i + 8 <= バイト.size();) {
    if (バイト[i] == 0x1d && バイト[i + 1] == 0x76 && バイト[i + 2] == 0x30) {
      const int xb = uchar(バイト[i + 4]) | uchar(バイト[i + 5]) << 8;
      const int 行 = uchar(バイト[i + 6]) | uchar(バイト[i + 7]) << 8;
      帯列.append({xb, 行, i + 8});
      幅 = std::max(幅, xb * 8);
      高さ += 行;
      i += 8 + qsizetype(xb) * 行;
    } else {
      ++i;
    }
  }
  QImage r(std::max(幅, 1), std::max(高さ, 1), QImage::Format_Mono);
  r.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  r.fill(0);
  int y0 = 0;
  for (const 帯& b : 帯列) {
    for (int y = 0; y < b.行; ++y)
      for (int x = 0; x < b.幅バイト * 8; ++x) {
        const qsizetype k = b.先頭 + qsizetype(y) * b.幅バイト + x / 8;
        if (k < バイト.size() && (uchar(バイト[k]) & (0x80 >> (x % 8)))) r.setPixel(x, y0 + y, 1);
      }
    y0 += b.行;
  }
  return r;
}

std::optional<倍率> 装置書体(const QString& 書体名) {
  if (書体名 == QStringLiteral("Japanese11")) return 倍率{1, 1};
  if (書体名 == QStringLiteral("Japanese12")) return 倍率{1, 2};
  if (書体名 == QStringLiteral("Japanese22")) return 倍率{2, 2};
  return {};
}

QByteArray 文字サイズ(倍率 m) {
  QByteArray b("\x1d\x21", 2);
  // Width goes in the high half and height in the low, each less one: {1, 2} gives 0x01 and {2, 2}
  // gives 0x11.
  b.append(char(((std::clamp(m.幅, 1, 8) - 1) << 4) | (std::clamp(m.高さ, 1, 8) - 1)));
  return b;
}

QByteArray 漢字モード() { return QByteArray("\x1c\x43\x01\x1c\x26", 5); }

QByteArray 漢字モード解除() { return QByteArray("\x1c\x2e", 2); }

QByteArray 紙送り(int ドット数) {
  QByteArray b;
  while (ドット数 > 0) {
    // One command carries at most 255 dots, so 600 go as 255, 255 and 90. Zero or less gives no
    // bytes.
    const int n = std::min(ドット数, 255);
    b.append("\x1b\x4a", 2).append(char(n));
    ドット数 -= n;
  }
  return b;
}

namespace {

int 点(double twips) { return int(std::lround(twips / ドット)); }

// Vertical and horizontal motion units of one dot, so feeds count dots.
const QByteArray 単位 = QByteArray("\x1d\x50\xcb\xcb", 4);

// The callers of a print target know its refusals as print errors.
template <class F>
void 機器の誤りは印刷エラー(F f) {
  try {
    f();
  } catch (const receipt_device::機器エラー& e) {
    throw 機器の印刷エラー(e);
  }
}

double 紙幅(const printing::用紙設定& 設定) {
  return 設定.ロール幅 > 0 ? 設定.ロール幅 : printing::用紙の大きさ(設定).width();
}

}  // namespace

直結出力先::直結出力先(QString 機器名, 送信関数 送信) : 名前_(std::move(機器名)), 送信_(std::move(送信)) {
  // A supplied 送信 leaves 点検_ empty, which also turns off the device check in 文書開始 and the repeat
  // question in 文書終了.
  if (送信_) return;
  送信_ = [](const QString& n, const QByteArray& b) { receipt_device::送信(n, b); };
  点検_ = [](const QString& n) { receipt_device::送り先点検(n); };
}

直結出力先::~直結出力先() = default;

printing::用紙寸法 直結出力先::寸法(const printing::用紙設定& 設定) const {
  const double mm = 紙幅(設定);
  const double 長さ = 設定.ロール幅 > 0 ? printing::ロール公称長 : printing::用紙の大きさ(設定).height();
  const QSizeF 用紙(mm / 25.4 * 1440, 長さ / 25.4 * 1440);
  const double 印字 = 印字幅(mm) * ドット;
  // The printable strip is centred: 80 mm paper is about 4535 twips wide and 576 dots about 4086,
  // leaving some 225 on the left. Paper narrower than the strip starts at 0.
  const double 左 = std::max(0.0, (用紙.width() - 印字) / 2);
  // Sideways the page runs along the paper.
  if (設定.Orientation == printing::横向き) return {用紙.transposed(), QRectF(0, 左, 用紙.height(), 印字)};
  return {用紙, QRectF(左, 0, 印字, 用紙.height())};
}

void 直結出力先::文書開始(const printing::用紙設定& 設定) {
  文書破棄();
  if (点検_) 機器の誤りは印刷エラー([&] { 点検_(名前_); });
  用紙_ = 設定;
  文書中_ = true;
  作成_ = receipt_device::初期化();
  保留開始();
}

void 直結出力先::改頁(const printing::用紙設定& 設定) {
  if (!文書中_) return;
  // The finished page is rendered first, since it still needs its own 用紙_.
  頁出力();
  用紙_ = 設定;
  保留開始();
}

void 直結出力先::文書終了() {
  if (!文書中_) return;
  try {
    頁出力();
  } catch (...) {
    文書破棄();
    throw;
  }
  // Closed and emptied before sending, so a failed send leaves no open document and no old bytes
  // behind.
  文書中_ = false;
  const QByteArray b = std::exchange(作成_, {});
  // The same receipt pressed again while the first still waits in the
  // printer's queue would come out twice: asked first, as for a page.
  見送り_ = false;
  if (点検_) {
    const receipt_device::送り先 d = receipt_device::送り先取得(名前_);
    if (!d.待ち行列.isEmpty() && print_queue::同じ文書待ち(d.待ち行列, b) &&
        msgbox::MsgBox(QStringLiteral("前の 印刷が まだ 終わっていません。\r\rもう一度 印刷しますか"),
                       msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2) != msgbox::vbYes) {
      見送り_ = true;
      return;
    }
  }
  機器の誤りは印刷エラー([&] { 送信_(名前_, b); });
}

void 直結出力先::文書破棄() {
  保留破棄();
  描画器_.reset();
  文字片_.clear();
  作成_.clear();
  文書中_ = false;
}

void 直結出力先::文字(QPointF 位置, const QString& 文字列, const printing::描画書式& 書式) {
  if (const auto m = 装置書体(書式.フォント名)) {
    // Stored text (a pasted name) goes into the printer's own commands.
    文字片_.append({位置, cp932::制御文字除去(文字列), *m});
    return;
  }
  描画出力先::文字(位置, 文字列, 書式);
}

std::optional<double> 直結出力先::装置文字幅(const QString& 文字列, const printing::描画書式& 書式) const {
  const auto m = 装置書体(書式.フォント名);
  if (!m) return {};
  // Counted in Shift-JIS bytes, one half-width column each, so a full-width character takes two:
  // ten bytes at width 1 are 120 dots, about 851 twips.
  return double(cp932::バイト長(cp932::制御文字除去(文字列))) * 半角幅 * m->幅 * ドット;
}

std::optional<double> 直結出力先::装置行高(const printing::描画書式& 書式) const {
  const auto m = 装置書体(書式.フォント名);
  if (!m) return {};
  return double(文字高 * m->高さ + 行間) * ドット;
}

QPainter& 直結出力先::描画器() {
  Q_ASSERT(描画器_);
  return *描画器_;
}

void 直結出力先::頁出力() {
  const QRectF 範囲 = 保留範囲();
  const bool 横 = 用紙_.Orientation == printing::横向き;
  const int 幅 = 印字幅(紙幅(用紙_));
  const double 末端 = 範囲.isNull() ? 0 : 横 ? 範囲.right() : 範囲.bottom();
  const int 高さ = std::max(0, int(std::ceil(末端 / ドット)));
  int 位置 = 0;  // dots of paper fed so far on this page
  if (高さ > 0) {
    頁画像_ = 横 ? QImage(高さ, 幅, QImage::Format_RGB32) : QImage(幅, 高さ, QImage::Format_RGB32);
    頁画像_.fill(Qt::white);
    描画器_ = std::make_unique<QPainter>(&頁画像_);
    // One bit a dot: strokes and lines drawn whole dots, so none thinner
    // than a dot falls below the cut and vanishes.
    描画器_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, false);
    描画器_->setRenderHint(QPainter::SmoothPixmapTransform);
    描画器_->scale(1 / ドット, 1 / ドット);
    保留再生();
    描画器_.reset();
    // A sideways page: its top along the paper's right edge, its lines
    // running down the paper from where it comes out.
    if (横) 頁画像_ = 頁画像_.transformed(QTransform().rotate(90));
    QImage 二値 = 二値化(頁画像_);
    if (!文字片_.isEmpty()) {
      // Above the text only what carries ink: the drawn header.
      int 末 = 0;
      for (int y = 0; y < 二値.height(); ++y)
        for (int x = 0; x < 二値.width(); ++x)
          if (二値.pixelIndex(x, y) == 1) {
            末 = y + 1;
            break;
          }
      // Trailing white rows are dropped so the text can start right below the ink; a page without
      // ink keeps no rows and sends no raster.
      二値 = 二値.copy(0, 0, 二値.width(), 末);
    }
    if (二値.height() > 0) {
      作成_ += ラスター(二値);
      位置 = 二値.height();
    }
  } else {
    保留破棄();
  }
  if (文字片_.isEmpty()) return;

  // The device-font lines as text, each at its own height and at its
  // columns, never over the line above.
  std::map<int, QList<文字片>> 行;
  // Keyed by dot row, so strings rounding to the same row form one line and the lines come out top
  // to bottom.
  for (const 文字片& k : std::as_const(文字片_)) 行[点(k.位置.y())].append(k);
  文字片_.clear();
  作成_ += 単位 + 漢字モード();
  for (auto it = 行.begin(); it != 行.end(); ++it) {
    const int y = it->first;
    if (y > 位置) 作成_ += 紙送り(y - 位置);
    位置 = std::max(位置, y);
    QList<文字片> 片 = it->second;
    std::stable_sort(片.begin(), 片.end(), [](const 文字片& a, const 文字片& b) { return a.位置.x() < b.位置.x(); });
    int x = 0, 最高 = 1;
    for (const 文字片& k : 片) {
      // The gap in half-width columns, rounded to the nearest: from x 0 to dot 125 it is (125 + 6)
      // / 12 = 10 spaces. A string that overlaps the one before gets no spaces and follows
      // directly.
      const int 空き = (点(k.位置.x()) - x + 半角幅 / 2) / 半角幅;
      if (空き > 0) {
        // Spaces are sent at normal size so each advances exactly one column, whatever size came
        // before.
        作成_ += 文字サイズ({1, 1}) + QByteArray(空き, ' ');
        x += 空き * 半角幅;
      }
      const QByteArray b = cp932::符号化(k.文字列);
      作成_ += 文字サイズ(k.m) + b;
      x += int(b.size()) * 半角幅 * k.m.幅;
      最高 = std::max(最高, k.m.高さ);
    }
    const auto 次 = std::next(it);
    const int 次の行 = 次 != 行.end() ? 次->first : std::max(高さ, y + 文字高 * 最高 + 行間);
    // ESC J prints the buffered line and then feeds. The feed is at least the line's own height,
    // so Japanese11 rows at dots 100 and 110 still come out 24 apart.
    const int 送り = std::max(次の行 - y, 文字高 * 最高);
    作成_ += 紙送り(送り);
    位置 = y + 送り;
  }
  作成_ += 文字サイズ({1, 1}) + 漢字モード解除();
}

}  // namespace escpos
