#include "platform/printing.h"

#include <cerrno>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QMap>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <exception>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/colour.h"
#include "platform/escpos.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/print_queue.h"
#include "platform/receipt_device.h"
#include "platform/text.h"

namespace printing {

namespace {

constexpr double 一ミリ = 1440.0 / 25.4;

QPageSize 用紙番号(const 用紙設定& 設定) { return QPageSize(用紙の大きさ(設定), QPageSize::Millimeter); }

QPageLayout::Orientation 向き(int Orientation) {
  return Orientation == 横向き ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Whether the text breaks its line: one look at each character, as the
// texts printed are short and most have no break.
bool 改行有り(QStringView s) {
  for (const QChar c : s)
    if (c == u'\r' || c == u'\n') return true;
  return false;
}

QStringList 行分割(const QString& s) {
  // most texts are one line
  if (!改行有り(s)) return {s};
  static const QRegularExpression 改行(QStringLiteral("\r\n|\r|\n"));
  return s.split(改行);
}

// The pixel size of the face フォント() makes: the size in twips, at least 1.
int 画素数(const 描画書式& f) { return std::max(1, int(std::lround(f.フォントサイズ * 20))); }

// A face as フォント() makes it: the name, its substitutes, the size in
// twips and the style; held as they are, so a lookup builds no text.
struct 面の鍵 {
  QString 名;
  QStringList 代替;
  int 大きさ;
  int 様式;
  bool operator==(const 面の鍵&) const = default;
};

struct 面の鍵の番号 {
  size_t operator()(const 面の鍵& k) const noexcept { return qHashMulti(0, k.名, k.代替, k.大きさ, k.様式); }
};

// a face's metrics, made once (making them finds the face's engine), and
// the widths measured in it
struct 測った面 {
  QFontMetricsF 寸法;
  QHash<QString, double> 幅;
};

// A line's width in a face, measured once: shaping the text is most of a
// form's drawing, and a form measures the same texts on every page. The
// face's substitutes are part of the key, as they decide the face drawn.
double 字幅(const 描画書式& f, const QString& 行) {
  using 面表 = std::unordered_map<面の鍵, 測った面, 面の鍵の番号>;
  thread_local 面表 面;
  thread_local qsizetype 幅の数 = 0;
  // the face measured last: a form measures run after run in one face
  thread_local 面表::iterator 前の面 = 面.end();
  // the substitutes are looked up by the lower-case name; one already in
  // lower case is not copied again by the lookup (the Windows faces' names
  // have full-width capitals)
  thread_local QHash<QString, QString> 小文字名;
  // what フォント() makes the face of
  QString 名 = f.縦書き面() ? f.フォント名.mid(1) : f.フォント名;
  auto 小 = 小文字名.constFind(名);
  if (小 == 小文字名.constEnd()) {
    if (小文字名.size() >= 200) 小文字名.clear();
    小 = 小文字名.insert(名, 名.toLower());
  }
  QStringList 代替 = QFont::substitutes(*小);
  面の鍵 鍵{std::move(名), std::move(代替), 画素数(f),
           (f.太字 ? 1 : 0) + (f.斜体 ? 2 : 0) + (f.下線 ? 4 : 0)};
  auto m = 前の面 != 面.end() && 前の面->first == 鍵 ? 前の面 : 面.find(鍵);
  if (m != 面.end()) {
    前の面 = m;
    if (const auto i = m->second.幅.constFind(行); i != m->second.幅.constEnd()) return *i;
  }
  if (幅の数 >= 20000 || 面.size() >= 200) {
    面.clear();
    幅の数 = 0;
    m = 面.end();
  }
  if (m == 面.end()) m = 面.emplace(std::move(鍵), 測った面{QFontMetricsF(f.フォント()), {}}).first;
  前の面 = m;
  const double w = m->second.寸法.horizontalAdvance(行);
  m->second.幅.insert(行, w);
  ++幅の数;
  return w;
}

// Lays a line out as a face's vertical form does: along x, full-width
// characters turned a quarter turn counter-clockwise in their cells,
// half-width ones as they are. 起点 is the top left of the line's cell.
// Punctuation and brackets take their vertical presentation forms, which
// Qt cannot ask a font for.
QChar 縦形(QChar c) {
  switch (c.unicode()) {
    case u'、': return QChar(u'\uFE11');
    case u'。': return QChar(u'\uFE12');
    case u'「': return QChar(u'\uFE41');
    case u'」': return QChar(u'\uFE42');
    case u'『': return QChar(u'\uFE43');
    case u'』': return QChar(u'\uFE44');
    case u'（': return QChar(u'\uFE35');
    case u'）': return QChar(u'\uFE36');
    default: return c;
  }
}

// Long marks and dashes that a vertical face runs along the column.
bool 縦回転字(QChar c) {
  switch (c.unicode()) {
    case u'\u30FC': case u'\u2010': case u'\u2015': case u'\uFF0D': case u'\uFF5E': case u'\u2026': return true;
    default: return false;
  }
}

void 縦組み(QPainter& p, QPointF 起点, const QString& s, const QFont& f) {
  const QFontMetricsF m(f);
  const double em = f.pixelSize();
  const QList<int> 長さ = cp932::文字別バイト長(s);
  double a = 0;
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (長さ[i] == 0) continue;  // low half of a pair
    const qsizetype n = s[i].isHighSurrogate() && i + 1 < s.size() ? 2 : 1;
    const double adv = m.horizontalAdvance(s.mid(i, n));
    const QString ch = n == 1 ? QString(縦形(s[i])) : s.mid(i, n);
    if (長さ[i] == 2 && n == 1 && 縦回転字(s[i])) {
      // Already along the line: drawn as it stands, centred in its cell.
      const double w = m.horizontalAdvance(ch);
      p.drawText(QPointF(起点.x() + a + (adv - w) / 2, 起点.y() + m.ascent()), ch);
    } else if (長さ[i] == 2) {
      p.save();
      p.translate(起点.x() + a + adv / 2, 起点.y() + em / 2);
      p.rotate(-90);
      p.drawText(QPointF(-adv / 2, -em / 2 + m.ascent()), ch);
      p.restore();
    } else {
      p.drawText(QPointF(起点.x() + a, 起点.y() + m.ascent()), ch);
    }
    a += adv;
  }
}

}  // namespace

double 文字列幅(const 描画書式& 書式, const QString& 行) { return 字幅(書式, 行); }

bool 用紙番号有り(const 用紙設定& 設定) {
  switch (設定.PaperSize) {
    case 用紙A4:
    case 用紙A5:
    case 用紙B4:
    case 用紙B5:
    case 用紙葉書: return true;
    case 用紙ユーザー: return 設定.幅 > 0 && 設定.高さ > 0;
    default: return false;
  }
}

QSizeF 用紙の大きさ(const 用紙設定& 設定) {
  QSizeF mm;
  switch (設定.PaperSize) {
    case 用紙A5: mm = QPageSize(QPageSize::A5).size(QPageSize::Millimeter); break;
    case 用紙B4: mm = QPageSize(QPageSize::JisB4).size(QPageSize::Millimeter); break;
    case 用紙B5: mm = QPageSize(QPageSize::JisB5).size(QPageSize::Millimeter); break;
    case 用紙葉書: mm = QSizeF(100, 148); break;
    default: mm = QPageSize(QPageSize::A4).size(QPageSize::Millimeter); break;
  }
  if (設定.幅 > 0) mm.setWidth(設定.幅 / 一ミリ);
  if (設定.高さ > 0) mm.setHeight(設定.高さ / 一ミリ);
  return mm;
}

用紙寸法 標準用紙(const 用紙設定& 設定, double 余白) {
  QSizeF mm = 設定.ロール幅 > 0 ? QSizeF(設定.ロール幅, ロール公称長) : 用紙の大きさ(設定);
  if (設定.Orientation == 横向き) mm.transpose();
  const QSizeF 用紙 = mm * 一ミリ;
  return {用紙, QRectF(余白, 余白, 用紙.width() - 2 * 余白, 用紙.height() - 2 * 余白)};
}

QPageSize ロール用紙(const 用紙設定& 設定, const QRectF& 範囲, const QMarginsF& 余白) {
  const bool 横 = 設定.Orientation == 横向き;
  const double 端 = std::max(0.0, 横 ? 範囲.right() : 範囲.bottom());
  const double 長さ = 横 ? 余白.left() + 端 + 余白.right() : 余白.top() + 端 + 余白.bottom();
  return QPageSize(QSizeF(設定.ロール幅, 長さ / 一ミリ), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
}

QFont 描画書式::フォント() const {
  QFont f(縦書き面() ? フォント名.mid(1) : フォント名);
  f.setPixelSize(画素数(*this));
  f.setBold(太字);
  f.setItalic(斜体);
  f.setUnderline(下線);
  // Positions come from unhinted outlines, the same on every device.
  f.setHintingPreference(QFont::PreferNoHinting);
  f.setKerning(false);
  return f;
}

// --- drawing with QPainter ---------------------------------------------------

struct 描画出力先::保留頁 {
  QRectF 範囲;
  QList<std::function<void()>> 呼出し;
};

描画出力先::描画出力先() = default;
描画出力先::~描画出力先() = default;

void 描画出力先::保留開始() { 保留_ = std::make_unique<保留頁>(); }

QRectF 描画出力先::保留範囲() const { return 保留_ ? 保留_->範囲 : QRectF(); }

void 描画出力先::保留再生() {
  std::unique_ptr<保留頁> 頁 = std::move(保留_);
  if (!頁) return;
  for (const auto& c : 頁->呼出し) c();
}

void 描画出力先::保留破棄() { 保留_.reset(); }

bool 描画出力先::保留(const QRectF& 範囲, std::function<void()> 描画) {
  if (!保留_) return false;
  保留_->範囲 = 保留_->範囲.isNull() ? 範囲 : 保留_->範囲.united(範囲);
  保留_->呼出し.append(std::move(描画));
  return true;
}

namespace {
// The cell a line of text takes: one em high, as the canvas moves down.
QRectF 文字の枠(QPointF 位置, const QString& 文字列, const QFont& f) {
  return QRectF(位置, QSizeF(QFontMetricsF(f).horizontalAdvance(文字列), f.pixelSize()));
}
}  // namespace

namespace {
// A painter set to draw text without anti-aliasing (a one-bit printer's
// raster) gets glyphs rendered one bit a dot: the font engine then keeps a
// dot for every stroke thinner than one, which grey cut at a threshold
// loses.
QFont 描画器の書体(const QPainter& p, QFont f) {
  if (!p.testRenderHint(QPainter::TextAntialiasing)) f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

}  // namespace

描画書式 一ビット書式(const 描画書式& 書式, double 一点) {
  // A Mincho face below some 20 dots to the em has hairlines (the flag of a
  // "1", the thin bar of a "4") thinner than a dot: they fall between the
  // dots and a "1" reads as "l". The gothic face of the same size and
  // advances keeps every stroke.
  const bool 明朝 = 書式.フォント名.contains(QStringLiteral("明朝")) ||
                    書式.フォント名.contains(QStringLiteral("Mincho"), Qt::CaseInsensitive);
  if (!明朝 || 一点 <= 0 || 書式.フォントサイズ * 20 / 一点 >= 20) return 書式;
  描画書式 g = 書式;
  const bool 縦 = g.縦書き面();
  g.フォント名 = QStringLiteral("ＭＳ ゴシック");
  if (縦) g.フォント名.prepend(u'@');
  return g;
}

void 描画出力先::文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) {
  const QFont 書体 = 書式.フォント();
  if (保留(文字の枠(位置, 文字列, 書体), [=, this] { 文字(位置, 文字列, 書式); })) return;
  QPainter& p = 描画器();
  const QFont f = 描画器の書体(p, 書体);
  p.save();
  p.setFont(f);
  p.setPen(colour::fromVb(書式.色));
  if (書式.縦書き面())
    縦組み(p, 位置, 文字列, f);
  else if (!p.testRenderHint(QPainter::TextAntialiasing) &&
           一ビット書式(書式, 1 / std::max(1e-9, std::abs(p.transform().m11()))).フォント名 != 書式.フォント名) {
    // The same advances in the face the dots keep, on the same baseline.
    const QFont g = 描画器の書体(p, 一ビット書式(書式, 1 / std::abs(p.transform().m11())).フォント());
    p.setFont(g);
    p.drawText(QPointF(位置.x(), 位置.y() + QFontMetricsF(f).ascent()), 文字列);
  } else
    p.drawText(QPointF(位置.x(), 位置.y() + QFontMetricsF(f).ascent()), 文字列);
  p.restore();
}

void 描画出力先::縦文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) {
  const QFont 書体 = 書式.フォント();
  // The column lies left of x and runs down by the characters' advances.
  const QRectF 枠(位置.x() - 書体.pixelSize(), 位置.y(), 書体.pixelSize(), QFontMetricsF(書体).horizontalAdvance(文字列));
  if (保留(枠, [=, this] { 縦文字(位置, 文字列, 書式); })) return;
  QPainter& p = 描画器();
  const QFont f = 描画器の書体(p, 書体);
  p.save();
  p.setFont(f);
  p.setPen(colour::fromVb(書式.色));
  p.translate(位置);
  p.rotate(90);  // the line runs down the page
  縦組み(p, QPointF(0, 0), 文字列, f);
  p.restore();
}

namespace {
QPen 線の筆(const 描画書式& 書式, double 画素) {
  QPen pen(colour::fromVb(書式.色), std::max(1, 書式.線幅) * 画素);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::MiterJoin);
  return pen;
}

QRectF 線の枠(QPointF a, QPointF b, const 描画書式& 書式, double 画素) {
  const double h = std::max(1, 書式.線幅) * 画素 / 2;
  return QRectF(a, b).normalized().adjusted(-h, -h, h, h);
}
}  // namespace

void 描画出力先::線(QPointF 始点, QPointF 終点, const 描画書式& 書式) {
  if (保留(線の枠(始点, 終点, 書式, 画素()), [=, this] { 線(始点, 終点, 書式); })) return;
  QPainter& p = 描画器();
  p.save();
  p.setPen(線の筆(書式, 画素()));
  p.drawLine(始点, 終点);
  p.restore();
}

void 描画出力先::箱(QRectF 枠, bool 塗り, const 描画書式& 書式) {
  if (保留(線の枠(枠.topLeft(), 枠.bottomRight(), 書式, 画素()), [=, this] { 箱(枠, 塗り, 書式); })) return;
  QPainter& p = 描画器();
  p.save();
  QPen pen = 線の筆(書式, 画素());
  pen.setCapStyle(Qt::SquareCap);
  p.setPen(pen);
  p.setBrush(塗り ? QBrush(colour::fromVb(書式.色)) : QBrush(Qt::NoBrush));
  p.drawRect(枠.normalized());
  p.restore();
}

void 描画出力先::画像(QRectF 枠, const QImage& 画像, const 描画書式& 書式) {
  if (保留(枠.normalized(), [=, this] { this->画像(枠, 画像, 書式); })) return;
  QPainter& p = 描画器();
  p.save();
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.drawImage(枠, 画像);
  p.restore();
}

void 描画出力先::消去(int) {}

// --- PDF files -----------------------------------------------------------------

struct PDF作成出力先::文書 {
  QBuffer 内容;
  std::unique_ptr<QPdfWriter> 書込み;
  QPainter 描画;
  用紙設定 用紙;  // of the page being drawn
  std::optional<QPageLayout> 最初の頁;
};

PDF作成出力先::PDF作成出力先() = default;
PDF作成出力先::~PDF作成出力先() = default;

void PDF作成出力先::頁開始(const QPageLayout& 版) {
  文書& d = *文書_;
  d.書込み->setPageLayout(版);
  if (!d.最初の頁) d.最初の頁 = 版;
  if (!d.描画.isActive()) {
    if (!d.描画.begin(d.書込み.get())) throw 印刷エラー(印刷エラー番号, QStringLiteral("PDFを開始できません"));
    d.描画.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
  } else if (!d.書込み->newPage()) {
    throw 印刷エラー(印刷エラー番号, QStringLiteral("PDFの改頁に失敗しました"));
  }
}

void PDF作成出力先::文書開始(const 用紙設定& 設定) {
  if (文書_) 文書破棄();
  準備();
  auto d = std::make_unique<文書>();
  d->内容.open(QIODevice::WriteOnly);
  d->書込み = std::make_unique<QPdfWriter>(&d->内容);
  d->書込み->setResolution(1440);  // one device unit is one twip
  d->書込み->setCreator(QStringLiteral("Trelmont"));
  d->用紙 = 設定;
  文書_ = std::move(d);
  if (設定.ロール幅 > 0) {
    // The roll's page is begun when its length is known.
    保留開始();
    return;
  }
  try {
    頁開始(版面(設定));
  } catch (...) {
    文書破棄();
    throw;
  }
}

void PDF作成出力先::ロール頁出力() {
  文書& d = *文書_;
  const QPageLayout 公称 = 版面(d.用紙);
  const QMarginsF 余白 = 公称.margins(QPageLayout::Point);
  const QPageSize size = ロール用紙(d.用紙, 保留範囲(), 余白 * 20);
  頁開始(QPageLayout(size, 向き(d.用紙.Orientation), 余白, QPageLayout::Point));
  保留再生();
}

void PDF作成出力先::改頁(const 用紙設定& 設定) {
  if (!文書_) return;
  if (保留中()) ロール頁出力();
  文書_->用紙 = 設定;
  if (設定.ロール幅 > 0) {
    保留開始();
    return;
  }
  頁開始(版面(設定));
}

void PDF作成出力先::文書終了() {
  if (!文書_) return;
  try {
    if (保留中()) ロール頁出力();
    文書& d = *文書_;
    if (d.描画.isActive() && !d.描画.end()) throw 印刷エラー(印刷エラー番号, QStringLiteral("PDFを完成できません"));
  } catch (...) {
    文書破棄();
    throw;
  }
  std::unique_ptr<文書> d = std::move(文書_);
  d->内容.close();
  引渡し(d->内容.data(), d->最初の頁 ? *d->最初の頁 : 版面(d->用紙));
}

void PDF作成出力先::文書破棄() {
  保留破棄();
  if (!文書_) return;
  std::unique_ptr<文書> d = std::move(文書_);
  if (d->描画.isActive()) d->描画.end();
  取消し();
}

QPainter& PDF作成出力先::描画器() {
  // The canvas begins the document before it draws.
  Q_ASSERT(文書_);
  return 文書_->描画;
}

namespace {
// Writes the whole of 内容 to a save file opened unbuffered and renames it
// into place: a write that falls short (a full disk) is seen here, not lost
// in a flush whose failure the commit passes over.
void 確定(QSaveFile& f, const QByteArray& 内容, const QString& 見出し) {
  errno = 0;
  if (f.write(内容) != 内容.size() || !f.flush()) {
    const int e = errno;  // the unbuffered write's own
    const QString 理由 = f.errorString();
    f.cancelWriting();
    throw 印刷エラー(印刷エラー番号, 見出し + f.fileName() + " (" + 理由 + ")", f.fileName(), e);
  }
  errno = 0;
  if (!f.commit()) {
    const int e = errno;
    throw 印刷エラー(印刷エラー番号, 見出し + f.fileName() + " (" + f.errorString() + ")", f.fileName(), e);
  }
}
}  // namespace

void ファイル全体書込み(const QString& 置き先, const QByteArray& 内容) {
  QSaveFile f(置き先);
  errno = 0;
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const int e = errno;
    throw 印刷エラー(印刷エラー番号, "ファイルを書けません: " + 置き先 + " (" + f.errorString() + ")", 置き先, e);
  }
  確定(f, 内容, QStringLiteral("ファイルを書けません: "));
}

namespace {
// A 240-twip (12-point) unprintable edge, as a page printer has.
const QMarginsF PDF余白(12, 12, 12, 12);
}  // namespace

PDF出力先::PDF出力先(QString 名前, QString フォルダ, std::function<void(const QString&)> 保存時)
    : 名前_(std::move(名前)), フォルダ_(std::move(フォルダ)), 保存時_(std::move(保存時)) {}

PDF出力先::~PDF出力先() { 文書破棄(); }

用紙寸法 PDF出力先::寸法(const 用紙設定& 設定) const { return 標準用紙(設定, 240); }

// A 600 dpi page printer's dot.
double PDF出力先::画素() const { return 1440.0 / 600; }

QPageLayout PDF出力先::版面(const 用紙設定& 設定) const {
  const QPageSize size = 設定.ロール幅 > 0 ? QPageSize(QSizeF(設定.ロール幅, ロール公称長), QPageSize::Millimeter)
                                           : 用紙番号(設定);
  return QPageLayout(size, 向き(設定.Orientation), PDF余白, QPageLayout::Point);
}

void PDF出力先::準備() {
  ファイル_.reset();
  const QString folder = paths::末尾区切り付き(フォルダ_.isEmpty() ? PDFフォルダ() : フォルダ_);
  if (!QDir().mkpath(folder)) {
    const int e = errno;
    // the folder itself, ending with "/", is what could not be made
    throw 印刷エラー(印刷エラー番号, "PDFの保存先を作れません: " + folder, folder, e);
  }
  static int 通番 = 0;
  const QString 日時 = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
  QString path;
  do {
    ++通番;
    path = folder + QStringLiteral("%1-%2.pdf").arg(日時).arg(通番, 3, 10, QChar(u'0'));
  } while (QFileInfo::exists(path));
  // Opened now, so a folder that cannot take the file fails the job before
  // anything is drawn.
  auto f = std::make_unique<QSaveFile>(path);
  errno = 0;
  if (!f->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    const int e = errno;
    throw 印刷エラー(印刷エラー番号, "PDFファイルを書けません: " + path + " (" + f->errorString() + ")", path, e);
  }
  ファイル_ = std::move(f);
}

void PDF出力先::引渡し(const QByteArray& pdf, const QPageLayout&) {
  std::unique_ptr<QSaveFile> f = std::move(ファイル_);
  if (!f) return;
  確定(*f, pdf, QStringLiteral("PDFファイルを書けません: "));
  最終_ = f->fileName();
  if (保存時_) 保存時_(最終_);
}

void PDF出力先::取消し() {
  if (ファイル_) ファイル_->cancelWriting();
  ファイル_.reset();
}

// --- preview images --------------------------------------------------------------

namespace {
QImage 白紙(QSizeF 大きさ, double 画素, double 画素比, int 背景) {
  const int w = std::max(1, int(std::ceil(大きさ.width() / 画素 * 画素比)));
  const int h = std::max(1, int(std::ceil(大きさ.height() / 画素 * 画素比)));
  QImage img(w, h, QImage::Format_RGB32);
  img.setDevicePixelRatio(画素比);
  // The dots per inch of a screen pixel: fonts in points keep their size.
  const int dpm = int(std::lround(1440.0 / 画素 / 0.0254));
  img.setDotsPerMeterX(dpm);
  img.setDotsPerMeterY(dpm);
  img.fill(colour::fromVb(背景));
  return img;
}

double 画面の画素比() {
  return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qGuiApp->devicePixelRatio() : 1.0;
}
}  // namespace

プレビュー出力先::プレビュー出力先(QSizeF 大きさ, double 画素寸法, double 画素比)
    : 大きさ_(大きさ), 画素_(画素寸法), 画素比_(画素比 > 0 ? 画素比 : 画面の画素比()) {
  if (!(画素_ > 0)) 画素_ = 15;
  if (!(画素比_ > 0)) 画素比_ = 1;
  頁_ = {白紙(大きさ_, 画素_, 画素比_, 背景_)};
}

プレビュー出力先::~プレビュー出力先() { 描画終了(); }

用紙寸法 プレビュー出力先::寸法(const 用紙設定&) const { return {大きさ_, QRectF(QPointF(0, 0), 大きさ_)}; }

void プレビュー出力先::改頁(const 用紙設定&) {
  描画終了();
  頁_.append(白紙(大きさ_, 画素_, 画素比_, 背景_));
}

void プレビュー出力先::消去(int 背景色) {
  描画終了();
  背景_ = 背景色;
  頁_ = {白紙(大きさ_, 画素_, 画素比_, 背景_)};
}

QImage プレビュー出力先::ページ(int 番号) const {
  描画終了();
  return 頁_.value(番号 - 1);
}

QImage プレビュー出力先::ページ(int 番号, const QRectF& 範囲) const {
  const double k = 画素比_ / 画素_;
  const QPoint 左上(int(std::floor(範囲.left() * k)), int(std::floor(範囲.top() * k)));
  const QPoint 右下(int(std::ceil(範囲.right() * k)) - 1, int(std::ceil(範囲.bottom() * k)) - 1);
  return ページ(番号).copy(QRect(左上, 右下));
}

void プレビュー出力先::大きさ変更(QSizeF 大きさ) {
  描画終了();
  大きさ_ = 大きさ;
  頁_ = {白紙(大きさ_, 画素_, 画素比_, 背景_)};
}

QPainter& プレビュー出力先::描画器() {
  if (!描画器_) {
    描画器_ = std::make_unique<QPainter>(&頁_.back());
    描画器_->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    描画器_->scale(1 / 画素_, 1 / 画素_);
  }
  return *描画器_;
}

void プレビュー出力先::描画終了() const { 描画器_.reset(); }

// --- recording -------------------------------------------------------------------

記録出力先::記録出力先(QString 名前) : 名前_(std::move(名前)) {}

用紙寸法 記録出力先::寸法(const 用紙設定& 設定) const { return 標準用紙(設定, 240); }

bool 記録出力先::用紙可(const 用紙設定& 設定) const {
  if (受付用紙.isEmpty()) return 用紙番号有り(設定);
  return 受付用紙.contains(設定.PaperSize) && (設定.PaperSize != 用紙ユーザー || 用紙番号有り(設定));
}

void 記録出力先::追加(記録::記録種類 種類, QPointF 位置, QPointF 終点, const QString& 文字列,
                      const 描画書式& 書式) {
  一覧.append({種類, 位置 + 書式.原点, 終点 + 書式.原点, 文字列, 書式, {}});
}

void 記録出力先::文書開始(const 用紙設定& 設定) {
  if (開始時) 開始時();
  追加(記録::文書開始, {}, {}, {}, {});
  一覧.last().用紙 = 設定;
}
void 記録出力先::改頁(const 用紙設定& 設定) {
  追加(記録::改頁, {}, {}, {}, {});
  一覧.last().用紙 = 設定;
}
void 記録出力先::文書終了() {
  if (終了時) 終了時();
  追加(記録::文書終了, {}, {}, {}, {});
}
void 記録出力先::文書破棄() { 追加(記録::文書破棄, {}, {}, {}, {}); }
void 記録出力先::消去(int 背景色) {
  描画書式 f;
  f.色 = 背景色;
  追加(記録::消去, {}, {}, {}, f);
}
void 記録出力先::文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) {
  追加(記録::文字, 位置, 位置, 文字列, 書式);
}
void 記録出力先::縦文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) {
  追加(記録::縦文字, 位置, 位置, 文字列, 書式);
}
void 記録出力先::線(QPointF 始点, QPointF 終点, const 描画書式& 書式) { 追加(記録::線, 始点, 終点, {}, 書式); }
void 記録出力先::箱(QRectF 枠, bool 塗り, const 描画書式& 書式) {
  追加(塗り ? 記録::塗り箱 : 記録::箱, 枠.topLeft(), 枠.bottomRight(), {}, 書式);
}
void 記録出力先::画像(QRectF 枠, const QImage&, const 描画書式& 書式) {
  追加(記録::画像, 枠.topLeft(), 枠.bottomRight(), {}, 書式);
}

QList<記録> 記録出力先::文字一覧() const {
  QList<記録> r;
  for (const 記録& k : 一覧)
    if (k.種類 == 記録::文字) r.append(k);
  return r;
}

QString 数値印字文字(long long 値) {
  return (値 < 0 ? QString() : QStringLiteral(" ")) + QString::number(値) + QStringLiteral(" ");
}

// --- the canvas ----------------------------------------------------------------------

キャンバス::キャンバス(std::shared_ptr<出力先> 先) : 先_(std::move(先)) {
  if (!先_) throw std::invalid_argument("printing: no target");
}

キャンバス::~キャンバス() {
  // An unfinished document is handed over, as at the end of the program.
  if (文書中_) {
    try {
      EndDoc();
    } catch (const 印刷エラー&) {
    }
  }
}

描画書式 キャンバス::書式() const {
  描画書式 f;
  f.フォント名 = FontName;
  f.フォントサイズ = FontSize;
  f.太字 = FontBold;
  f.斜体 = FontItalic;
  f.下線 = FontUnderline;
  f.色 = ForeColor;
  f.線幅 = DrawWidth;
  f.原点 = QPointF(ScaleLeft, ScaleTop);
  f.頁 = 頁_;
  return f;
}

namespace {
// A run's account of its jobs (defined with the runs below): a job the
// printer took, and a job that failed, which stops the run part-way.
void 一括に記帳(const 出力先& 先);
void 一括で失敗();
template <class F>
void 失敗は途中(F&& f) {
  try {
    f();
  } catch (...) {
    一括で失敗();
    throw;
  }
}
}  // namespace

void キャンバス::用紙指定(int 番号, double 幅, double 高さ) {
  用紙設定 s = 用紙();
  s.PaperSize = 番号;
  s.幅 = 番号 == 用紙ユーザー ? 幅 : 0;
  s.高さ = 番号 == 用紙ユーザー ? 高さ : 0;
  if (!先_->用紙可(s)) throw 印刷エラー(不正値エラー番号, QStringLiteral("プロパティの値が不正です"));
  PaperSize = 番号;
  用紙幅 = s.幅;
  用紙高さ = s.高さ;
}

double キャンバス::Width() const { return 先_->寸法(用紙()).用紙.width(); }
double キャンバス::Height() const { return 先_->寸法(用紙()).用紙.height(); }
double キャンバス::ScaleWidth() const { return 先_->寸法(用紙()).印字域.width(); }
double キャンバス::ScaleHeight() const { return 先_->寸法(用紙()).印字域.height(); }

void キャンバス::文書確認() {
  if (文書中_) return;
  失敗は途中([&] { 先_->文書開始(用紙()); });
  文書中_ = true;
  頁_ = 1;
}

void キャンバス::位置初期化() {
  CurrentX = ScaleLeft;
  CurrentY = ScaleTop;
}

void キャンバス::Print(const QString& 文字列, 行末 末) {
  文書確認();
  // the target draws each line in the format it is measured in
  const 描画書式 f = 書式();
  // one line, the most texts: not split
  if (!改行有り(文字列)) {
    一行印字(f, 文字列, 末);
    return;
  }
  const QStringList 行 = 行分割(文字列);
  for (qsizetype i = 0; i < 行.size(); ++i) 一行印字(f, 行[i], i + 1 < 行.size() ? 行末::改行 : 末);
}

void キャンバス::一行印字(const 描画書式& f, const QString& 行, 行末 末) {
  if (!行.isEmpty()) 先_->文字(頁位置(CurrentX, CurrentY), 行, f);
  switch (末) {
    case 行末::改行:
      CurrentY += 行高(f);
      CurrentX = ScaleLeft;
      break;
    case 行末::継続:
      // measured only when the position stays after it
      CurrentX += 一行の幅(f, 行);
      break;
    case 行末::据置: break;
  }
}

double キャンバス::Tab幅() const {
  const 描画書式 f = 書式();
  return 先_->装置文字幅(QStringLiteral("0"), f).value_or(QFontMetricsF(f.フォント()).averageCharWidth());
}

void キャンバス::Tab(int 列) {
  if (列 < 1) 列 = 1;
  const double x = ScaleLeft + (列 - 1) * Tab幅();
  if (CurrentX > x + 1e-6) CurrentY += TextHeight();
  CurrentX = x;
}

double キャンバス::一行の幅(const 描画書式& f, const QString& 行) const {
  const std::optional<double> 装置 = 先_->装置文字幅(行, f);
  return std::max(0.0, 装置 ? *装置 : 字幅(f, 行));
}

double キャンバス::TextWidth(const QString& 文字列) const {
  const 描画書式 f = 書式();
  if (!改行有り(文字列)) return 一行の幅(f, 文字列);
  double w = 0;
  for (const QString& 行 : 行分割(文字列)) w = std::max(w, 一行の幅(f, 行));
  return w;
}

double キャンバス::TextHeight(const QString& 文字列) const {
  return 行高(書式()) * (改行有り(文字列) ? 行分割(文字列).size() : 1);
}

double キャンバス::行高(const 描画書式& f) const { return 先_->装置行高(f).value_or(double(画素数(f))); }

void キャンバス::Line(double x1, double y1, double x2, double y2, std::optional<int> 色, 線種 種) {
  文書確認();
  描画書式 f = 書式();
  if (色) f.色 = *色;
  const QPointF a = 頁位置(x1, y1), b = 頁位置(x2, y2);
  if (種 == 線種::線)
    先_->線(a, b, f);
  else
    先_->箱(QRectF(a, b), 種 == 線種::塗り箱, f);
  CurrentX = x2;
  CurrentY = y2;
}

void キャンバス::線群(const std::vector<QLineF>& 線々, std::optional<int> 色) {
  if (線々.empty()) return;
  文書確認();
  描画書式 f = 書式();
  if (色) f.色 = *色;
  for (const QLineF& l : 線々) {
    先_->線(頁位置(l.x1(), l.y1()), 頁位置(l.x2(), l.y2()), f);
    CurrentX = l.x2();
    CurrentY = l.y2();
  }
}

void キャンバス::PaintPicture(const QImage& 画像, double x, double y, double 幅, double 高さ) {
  文書確認();
  const double dpi = 画像.dotsPerMeterX() > 0 ? 画像.dotsPerMeterX() * 0.0254 : 96.0;
  if (幅 <= 0) 幅 = 画像.width() * 1440.0 / dpi;
  if (高さ <= 0) 高さ = 画像.height() * 1440.0 / (画像.dotsPerMeterY() > 0 ? 画像.dotsPerMeterY() * 0.0254 : 96.0);
  先_->画像(QRectF(頁位置(x, y), QSizeF(幅, 高さ)), 画像, 書式());
}

void キャンバス::縦書き(double x, double y, const QString& 文字列) {
  文書確認();
  先_->縦文字(頁位置(x, y), 文字列, 書式());
}

void キャンバス::NewPage() {
  文書確認();
  失敗は途中([&] { 先_->改頁(用紙()); });
  ++頁_;
  位置初期化();
}

void キャンバス::EndDoc() {
  if (!文書中_) return;
  文書中_ = false;
  頁_ = 1;
  位置初期化();
  失敗は途中([&] { 先_->文書終了(); });
  一括に記帳(*先_);
}

void キャンバス::KillDoc() {
  if (!文書中_) return;
  文書中_ = false;
  頁_ = 1;
  位置初期化();
  先_->文書破棄();
}

void キャンバス::点検() {
  if (文書中_) return;
  先_->点検(用紙());
}

void キャンバス::Cls() {
  先_->消去(BackColor);
  CurrentX = 0;
  CurrentY = 0;
}

void キャンバス::既定値へ() {
  CurrentX = CurrentY = 0;
  FontName = QStringLiteral("ＭＳ 明朝");
  FontSize = 12;
  FontBold = FontItalic = FontUnderline = false;
  ForeColor = 0;
  BackColor = 0xFFFFFF;
  DrawWidth = 1;
  ScaleLeft = ScaleTop = 0;
  Orientation = 縦向き;
  PaperSize = 用紙A4;
  ロール紙幅 = 0;
  頁_ = 1;
}

void キャンバス::出力先変更(std::shared_ptr<出力先> 先) {
  if (!先) throw std::invalid_argument("printing: no target");
  EndDoc();
  先_ = std::move(先);
  既定値へ();
}

// --- the program's printer -------------------------------------------------------------

記録プリンター一覧::記録プリンター一覧(QStringList 名前, QString 既定) : 名前_(std::move(名前)), 既定_(std::move(既定)) {}

std::shared_ptr<記録出力先> 記録プリンター一覧::記録先(const QString& 名前) {
  auto& p = 先_[名前];
  if (!p) p = std::make_shared<記録出力先>(名前);
  return p;
}

QString PDFフォルダ() { return paths::プログラムフォルダ() + "PDF/"; }

namespace {

struct 全体 {
  std::shared_ptr<システムプリンター> 一覧;
  std::unique_ptr<キャンバス> 現在;
};

全体& g() {
  // Never destroyed: the printer object outlives every other static.
  static 全体* p = new 全体;
  return *p;
}

bool システムにある(const QString& 名前) { return g().一覧 && g().一覧->名前一覧().contains(名前); }

// --- runs of jobs ---

struct 一括状態 {
  struct 保存 {
    QString ファイル;
    印刷一括::案内 方法;
  };
  std::vector<印刷一括::案内> 段;  // the open runs, outermost first
  QList<保存> 保存済み;
  // The jobs a printer other than the built-in one took, by its name.
  QList<std::pair<QString, 印刷一括::案内>> 送信済み;
  bool 途中 = false;
  案内先 箱なし先;
  std::optional<bool> 再印刷;  // the run's answer to the repeat question
  // What an outermost run has to say as it closes.
  struct 閉じ {
    QList<保存> 保存済み;
    QList<std::pair<QString, 印刷一括::案内>> 送信済み;
    bool 途中 = false;
    bool 箱で = false;  // its jobs that wait in a queue are said
  };
  // The words of runs left without their end, not said yet.
  QList<閉じ> 持ち越し;
};

一括状態& 一括() {
  static 一括状態* p = new 一括状態;
  return *p;
}

// A run that tells without a box keeps the jobs of the runs inside it out
// of boxes too (a receipt form's own run within the counter's).
bool 箱なし段有り() {
  const auto& 段 = 一括().段;
  return std::find(段.begin(), 段.end(), 印刷一括::案内::箱なし) != 段.end();
}

// Few files are named one by one; more as their folder and their number.
using print_queue::列挙上限;

QString 本文(const QStringList& ファイル, bool 途中, const QString& 段落, const QString& 行) {
  QStringList 表示;
  for (const QString& f : ファイル) 表示 << QDir::toNativeSeparators(f);
  QString フォルダ = QFileInfo(ファイル.first()).absolutePath();
  for (const QString& f : ファイル)
    if (QFileInfo(f).absolutePath() != フォルダ) フォルダ.clear();
  if (ファイル.size() <= 列挙上限 || フォルダ.isEmpty()) {
    return (途中 ? QStringLiteral("印刷は途中で止まりました。次のファイルは保存してあります。")
                 : QStringLiteral("印刷内容を次のファイルに保存しました。")) +
           段落 + 表示.join(行);
  }
  const QString 件数 = QString::number(ファイル.size());
  return (途中 ? "印刷は途中で止まりました。次のフォルダに " + 件数 + " 件のファイルを保存してあります。"
               : "印刷内容を次のフォルダに " + 件数 + " 件のファイルで保存しました。") +
         段落 + QDir::toNativeSeparators(paths::末尾区切り付き(フォルダ)) + 行 + "(" + QFileInfo(ファイル.first()).fileName() +
         " ～ " + QFileInfo(ファイル.last()).fileName() + ")";
}

void 箱なしで案内(const QString& 文) {
  if (一括().箱なし先) 一括().箱なし先(文);
  else qInfo("%s", qPrintable(文));
}

void 保存先案内(const QList<一括状態::保存>& 保存済み, bool 途中) {
  QStringList 箱, 箱なし;
  for (const auto& s : 保存済み) (s.方法 == 印刷一括::案内::箱 ? 箱 : 箱なし) << s.ファイル;
  if (!箱なし.isEmpty()) 箱なしで案内(本文(箱なし, 途中, QStringLiteral(" "), QStringLiteral(" ")));
  if (!箱.isEmpty())
    msgbox::MsgBox(本文(箱, 途中, QStringLiteral("\r\r"), QStringLiteral("\r")),
                   msgbox::vbOKOnly + (途中 ? msgbox::vbExclamation : msgbox::vbInformation));
}

// The built-in printer: its files land in a folder the user did not choose,
// so it says where, at once or when the open run closes.
class 内蔵PDF出力先 : public PDF出力先 {
 public:
  内蔵PDF出力先() : PDF出力先(内蔵PDF名, QString()) {}
  void 文書終了() override {
    const QString 前 = 最終ファイル();
    PDF出力先::文書終了();
    const QString ファイル = 最終ファイル();
    if (ファイル == 前) return;  // no job was open
    一括状態& r = 一括();
    if (r.段.empty()) 保存先案内({{ファイル, 印刷一括::案内::箱}}, false);
    else r.保存済み.append({ファイル, 箱なし段有り() ? 印刷一括::案内::箱なし : 印刷一括::案内::箱});
  }
};

void 一括に記帳(const 出力先& 先) {
  一括状態& r = 一括();
  if (r.段.empty() || 先.名前().isEmpty() || dynamic_cast<const 内蔵PDF出力先*>(&先)) return;
  r.送信済み.append({先.名前(), 箱なし段有り() ? 印刷一括::案内::箱なし : 印刷一括::案内::箱});
}

void 一括で失敗() {
  if (!一括().段.empty()) 一括().途中 = true;
}

// A run that stopped part-way on a printer: how many of its jobs the printer
// took, so the shop knows where the paper ends; "" when none took any.
QString 送信済み文(const QList<std::pair<QString, 印刷一括::案内>>& 送信済み, const QString& 段落, const QString& 行) {
  QStringList 名前;
  QMap<QString, int> 件数;
  for (const auto& [先, m] : 送信済み)
    if (件数[先]++ == 0) 名前 << 先;
  if (名前.isEmpty()) return {};
  QStringList 文;
  for (const QString& n : 名前)
    文 << "プリンター [ " + n + " ] が 受け付けたのは 最初の " + QString::number(件数[n]) + " 件です。";
  文 << QStringLiteral("その後の 分は 印刷されていません。");
  return QStringLiteral("印刷は途中で止まりました。") + 段落 + 文.join(行);
}

void 送信済み案内(const QList<std::pair<QString, 印刷一括::案内>>& 送信済み) {
  for (const 印刷一括::案内 方法 : {印刷一括::案内::箱なし, 印刷一括::案内::箱}) {
    QList<std::pair<QString, 印刷一括::案内>> その;
    for (const auto& s : 送信済み)
      if (s.second == 方法) その << s;
    if (方法 == 印刷一括::案内::箱なし) {
      if (const QString 文 = 送信済み文(その, QStringLiteral(" "), QStringLiteral(" ")); !文.isEmpty()) 箱なしで案内(文);
    } else if (const QString 文 = 送信済み文(その, QStringLiteral("\r\r"), QStringLiteral("\r")); !文.isEmpty()) {
      msgbox::MsgBox(文, msgbox::vbOKOnly + msgbox::vbExclamation);
    }
  }
}

std::shared_ptr<出力先> 作成(const QString& 名前) {
  // A printer without a driver takes the printer's own commands.
  if (receipt_device::装置ファイル名(名前) || (システムにある(名前) && receipt_device::生待ち行列(名前)))
    return std::make_shared<escpos::直結出力先>(名前);
  if (システムにある(名前)) return g().一覧->作成(名前);
  return std::make_shared<内蔵PDF出力先>();
}

QString 既定名() {
  if (g().一覧) {
    const QStringList names = g().一覧->名前一覧();
    const QString d = g().一覧->既定();
    if (!d.isEmpty() && names.contains(d)) return d;
    if (!names.isEmpty()) return names.first();
  }
  return 内蔵PDF名;
}

std::shared_ptr<出力先> 既定の出力先() {
  const QString d = 既定名();
  return g().一覧 && g().一覧->名前一覧().contains(d) ? g().一覧->作成(d) : 作成(内蔵PDF名);
}

// A printer that is not there: every job and every probe is refused with
// the reason given, so a document never goes elsewhere unseen.
class 不在出力先 : public 出力先 {
 public:
  不在出力先(QString 名前, QString 案内) : 名前_(std::move(名前)), 案内_(std::move(案内)) {}
  QString 名前() const override { return 名前_; }
  用紙寸法 寸法(const 用紙設定& 設定) const override { return 標準用紙(設定, 240); }
  double 画素() const override { return 2.4; }
  void 文書開始(const 用紙設定&) override { throw 拒否(); }
  void 改頁(const 用紙設定&) override { throw 拒否(); }
  void 文書終了() override {}
  void 文書破棄() override {}
  void 点検(const 用紙設定&) override { throw 拒否(); }
  void 消去(int) override {}
  void 文字(QPointF, const QString&, const 描画書式&) override {}
  void 縦文字(QPointF, const QString&, const 描画書式&) override {}
  void 線(QPointF, QPointF, const 描画書式&) override {}
  void 箱(QRectF, bool, const 描画書式&) override {}
  void 画像(QRectF, const QImage&, const 描画書式&) override {}

 private:
  印刷エラー 拒否() const {
    return 印刷エラー(印刷エラー番号, 案内_, QStringLiteral("printer not installed: \"%1\"").arg(名前_));
  }
  QString 名前_, 案内_;
};

}  // namespace

std::shared_ptr<システムプリンター> システムプリンター設定(std::shared_ptr<システムプリンター> 一覧) {
  auto old = std::exchange(g().一覧, std::move(一覧));
  if (g().現在) g().現在->出力先変更(既定の出力先());
  return old;
}

namespace {
bool& 内蔵PDF有り() {
  static bool on = true;
  return on;
}
}  // namespace

void 内蔵PDF設定(bool 有り) { 内蔵PDF有り() = 有り; }

QStringList 導入済みプリンター() {
  QStringList names = g().一覧 ? g().一覧->名前一覧() : QStringList();
  if (内蔵PDF有り() && !names.contains(内蔵PDF名)) names.append(内蔵PDF名);
  return names;
}

キャンバス& Printer() {
  if (!g().現在) g().現在 = std::make_unique<キャンバス>(既定の出力先());
  return *g().現在;
}

bool プリンター切替(const QString& 名前) {
  if (!導入済みプリンター().contains(名前) && !receipt_device::装置ファイル有り(名前)) return false;
  キャンバス& p = Printer();
  // A printer back after it was missing is chosen anew.
  if (p.DeviceName() == 名前 && !dynamic_cast<const 不在出力先*>(&p.出力())) return true;
  p.出力先変更(作成(名前));
  return true;
}

QString 既定プリンター名() { return 既定名(); }

void 不在プリンター設定(const QString& 名前, const QString& 案内) {
  Printer().出力先変更(std::make_shared<不在出力先>(名前, 案内));
}

namespace {

// Closes the innermost level of the open runs; at the outermost, what the
// run has to say.
std::optional<一括状態::閉じ> 段を閉じる(bool 例外で) {
  一括状態& r = 一括();
  if (例外で) r.途中 = true;
  const bool 箱で = r.段.back() == 印刷一括::案内::箱 && !箱なし段有り();
  r.段.pop_back();
  if (!r.段.empty()) return std::nullopt;
  r.再印刷.reset();
  return 一括状態::閉じ{std::exchange(r.保存済み, {}), std::exchange(r.送信済み, {}), std::exchange(r.途中, false), 箱で};
}

// The closed runs' words: first each queue that cannot print their jobs
// now, once, then each run's files and where its paper ends.
void 閉じを言う(const QList<一括状態::閉じ>& 閉じ) {
  if (std::any_of(閉じ.begin(), 閉じ.end(), [](const 一括状態::閉じ& c) { return c.箱で; }))
    for (const print_queue::一括の残り& u : print_queue::一括の後())
      msgbox::MsgBox(u.案内, msgbox::vbOKOnly + msgbox::vbExclamation, {}, u.詳細);
  for (const 一括状態::閉じ& c : 閉じ) {
    if (!c.保存済み.isEmpty()) 保存先案内(c.保存済み, c.途中);
    if (c.途中 && !c.送信済み.isEmpty()) 送信済み案内(c.送信済み);
  }
}

// With no application there is no one to tell: the log keeps the words.
void 閉じを記録(const 一括状態::閉じ& c) {
  QStringList ファイル;
  for (const auto& s : c.保存済み) ファイル << s.ファイル;
  if (!ファイル.isEmpty()) qWarning("print run: %s", qPrintable(本文(ファイル, c.途中, QStringLiteral(" "), QStringLiteral(" "))));
  if (c.途中)
    if (const QString 文 = 送信済み文(c.送信済み, QStringLiteral(" "), QStringLiteral(" ")); !文.isEmpty())
      qWarning("print run: %s", qPrintable(文));
  if (c.箱で)
    for (const print_queue::一括の残り& u : print_queue::一括の後()) qWarning("print run: %s", qPrintable(u.案内));
}

// The event loop has control again: the words left over are said, unless a
// run is open by now (a wait inside its command); its end says them.
void 持ち越しを言う() {
  if (一括中()) return;
  try {
    閉じを言う(std::exchange(一括().持ち越し, {}));
  } catch (...) {
    // nothing may cross the event loop
  }
}

}  // namespace

印刷一括::印刷一括(案内 方法) : 例外数_(std::uncaught_exceptions()) { 一括().段.push_back(方法); }

印刷一括::~印刷一括() {
  if (終了済_) return;
  // Left without its end, perhaps while an exception unwinds the command:
  // nothing may escape, and no box is shown from here.
  try {
    const std::optional<一括状態::閉じ> c = 段を閉じる(std::uncaught_exceptions() > 例外数_);
    if (!c || (c->保存済み.isEmpty() && !(c->途中 && !c->送信済み.isEmpty()) && !c->箱で)) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
      閉じを記録(*c);
      return;
    }
    一括().持ち越し.append(*c);
    QMetaObject::invokeMethod(app, [] { 持ち越しを言う(); }, Qt::QueuedConnection);
  } catch (...) {
  }
}

void 印刷一括::終了() {
  if (std::exchange(終了済_, true)) return;
  std::optional<一括状態::閉じ> c = 段を閉じる(false);
  if (!c) return;
  QList<一括状態::閉じ> 閉じ = std::exchange(一括().持ち越し, {});
  閉じ.append(std::move(*c));
  閉じを言う(閉じ);
}

void 印刷一括::中断() { 一括().途中 = true; }

namespace {
QString& 文書名の値() {
  static QString n;
  return n;
}
}  // namespace

文書名::文書名(QString 名前) : 前_(std::exchange(文書名の値(), std::move(名前))) {}
文書名::~文書名() { 文書名の値() = std::move(前_); }
QString 現在の文書名() { return 文書名の値(); }

bool 再印刷確認(const QString& 待ち行列, const QByteArray& データ) {
  if (!print_queue::同じ文書待ち(待ち行列, データ)) return true;
  一括状態& r = 一括();
  if (!r.段.empty() && r.再印刷) return *r.再印刷;
  QString 文 = QStringLiteral("前の 印刷が まだ 終わっていません。");
  if (const QStringList 名前 = print_queue::待ち文書(待ち行列); !名前.isEmpty())
    文 += QStringLiteral("\r\r") + print_queue::文書列挙(名前);
  文 += QStringLiteral("\r\rもう一度 印刷しますか");
  const bool 再 =
      msgbox::MsgBox(文, msgbox::vbYesNo + msgbox::vbQuestion + msgbox::vbDefaultButton2) == msgbox::vbYes;
  if (!r.段.empty()) r.再印刷 = 再;
  return 再;
}

bool 一括中() { return !一括().段.empty(); }

bool 一括で案内() { return 一括中() && !箱なし段有り(); }

案内先 箱なし案内設定(案内先 先) { return std::exchange(一括().箱なし先, std::move(先)); }

void フォント置換() {
  const struct {
    const char* 名;
    const char* 代;
  } 表[] = {
      {"ＭＳ 明朝", "IPAMincho"},     {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐゴシック", "IPAPGothic"}, {"MS 明朝", "IPAMincho"},     {"MS P明朝", "IPAPMincho"},
      {"MS ゴシック", "IPAGothic"},     {"MS Pゴシック", "IPAPGothic"},
  };
  for (const auto& e : 表) QFont::insertSubstitution(QString::fromUtf8(e.名), QString::fromUtf8(e.代));
}

}  // namespace printing
