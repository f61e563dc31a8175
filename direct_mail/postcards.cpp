/*
 * Lays out postcards and runs them through the printer or the preview. 葉書連続印刷 sets the canvas
 * origin, then for each card calls 葉書一名分印字, which looks up the address, prints the code digits
 * across and hands each text column to 縦書き印字. Layout numbers are unscaled twips, and the scale is
 * applied while drawing. The canvas font is shared state that the digit printing changes, so it is
 * set again before the columns that follow.
 */
#include "direct_mail/postcards.h"

#include <algorithm>
#include <cmath>

#include "common/printer_file.h"
#include "common/settings.h"
#include "direct_mail/dm_paper.h"
#include "masters/class_list_print.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"
#include "platform/text.h"

using printing::キャンバス;

namespace {

const QString ゴシック = QStringLiteral("ＭＳ ゴシック");
const QString 明朝 = QStringLiteral("ＭＳ 明朝");

// Half-width letters, digits, signs and katakana in their full-width form.
QString 全角一字(QChar c) {
  const char16_t u = c.unicode();
  // The full-width forms lie 0xFEE0 above ASCII: A at 0x41 becomes Ａ at 0xFF21.
  if (u >= 0x21 && u <= 0x7E) return QString(QChar(char16_t(u + 0xFEE0)));
  if (u >= 0xFF61 && u <= 0xFF9F) return QString(c).normalized(QString::NormalizationForm_KC);
  return QString(c);
}

// Positions and steps are unscaled, as 番号印字 multiplies them by f; サイズ is used as given, so preview
// callers scale it themselves.
struct 郵便番号配置 {
  double 上, 始め, 歩み, 横棒, 引き, サイズ;
};

// Eight positions; one past the text's end prints nothing and still steps.
void 番号印字(キャンバス& c, const QString& 番号, const 郵便番号配置& m, double f, QList<QRectF>* 枠) {
  c.FontName = ゴシック;
  c.FontSize = m.サイズ;
  double x = m.始め;
  // Eight positions at least, so the boxes stand; a longer code prints whole.
  const qsizetype 桁 = std::max<qsizetype>(8, 番号.size());
  for (qsizetype i = 0; i < 桁; ++i) {
    const QChar ch = i < 番号.size() ? 番号[i] : QChar();
    c.CurrentY = m.上 * f;
    if (ch == u'-') {
      x += m.横棒;
      continue;
    }
    // The step comes before the digit. With start 2270, step 380 and 引き 300 the first digits stand
    // at 2350, 2730 and 3110; a hyphen adds only 120, which puts the fourth at 3610.
    x += m.歩み;
    c.CurrentX = (x - m.引き) * f;
    if (!ch.isNull()) c.Print(QString(ch), printing::行末::継続);
    if (枠) {
      // A box is 26 twips a point of the digits, at the card's proportion.
      const double h = 26 * c.FontSize;
      枠->append(QRectF(f * (x - m.引き - 60), f * (m.上 - 50), h / 1.48, h));
    }
  }
}

}  // namespace

bool 葉書自社データ::空() const {
  return 郵便番号.trimmed().isEmpty() && 住所1.trimmed().isEmpty() && 住所2.trimmed().isEmpty() &&
         社名.trimmed().isEmpty() && 電話.trimmed().isEmpty();
}

葉書自社データ 葉書用自社データー読込み() {
  葉書自社データ d{FUN設定値読込み(QStringLiteral("葉書郵便番号")), FUN設定値読込み(QStringLiteral("葉書住所1")),
             FUN設定値読込み(QStringLiteral("葉書住所2")), FUN設定値読込み(QStringLiteral("葉書社名")),
             FUN設定値読込み(QStringLiteral("葉書電話"))};
  // The mark is added only to a real number, otherwise 空 could not recognise blank shop data.
  if (!d.電話.trimmed().isEmpty()) d.電話 = QStringLiteral("℡") + d.電話;
  return d;
}

double FUN縦書開始位置(const QString& 文字列, double& サイズ) {
  const qsizetype L = 文字列.size();
  // A point is 20 twips, so the column is about 20 × size × characters long and is centred, but
  // starts no lower than 1800. Seven characters at 24 points work out at 2462.5 and are held to
  // 1800; eighteen at 16 points start at 1262.5.
  サイズ = L > 15 ? 16 : L >= 14 ? 18 : 24;
  return std::min(1800.0, (7485 - 20 * サイズ * double(L)) / 2 + 400);
}

QStringList 葉書住所列(const QString& 住所) {
  const QString a = 住所.trimmed();
  if (a.size() < 17) return {a};
  QStringList r{a.left(17)};
  const QString 残り = a.mid(17);
  // Exactly 17 characters leave nothing over and stay one column; 40 give columns of 17, 17 and 6.
  if (残り.size() < 17) {
    if (!残り.isEmpty()) r << 残り;
    return r;
  }
  r << 残り.left(17);
  if (残り.size() > 17) r << 残り.mid(17);
  return r;
}

QStringList 葉書氏名列(const QString& 氏名, QString& 寸法文字列) {
  if (氏名.size() <= 16) {
    寸法文字列 = 氏名 + QStringLiteral(" 様");
    return {寸法文字列};
  }
  // The first half takes the odd character: 17 split into 9 and 8. Only the first half with its "
  // 様" sizes both columns, so they share one size and top.
  const qsizetype h = 氏名.size() / 2 + 氏名.size() % 2;
  寸法文字列 = 氏名.left(h) + QStringLiteral(" 様");
  return {氏名.left(h), 氏名.mid(h) + QStringLiteral("　様")};
}

void 縦書き印字(キャンバス& c, double x, double y, const QString& 文字列, double サイズ, double 縮尺) {
  // On Windows a face name with @ in front selects the font's vertical form; the plain name is put
  // back at the end.
  const QString 面 = c.FontName.startsWith(u'@') ? c.FontName : "@" + c.FontName;
  const QString 元 = c.FontName;
  c.FontName = 面;
  c.FontSize = サイズ * 縮尺;
  // Card positions count from the printable area's corner, whatever origin
  // the run gave the code digits.
  const double 左 = c.ScaleLeft + 1.125 * x * 縮尺;
  const QList<int> 長さ = cp932::文字別バイト長(文字列);
  double a = 0;
  for (qsizetype i = 0; i < 文字列.size(); ++i) {
    // The loop moves one QChar at a time even after drawing a surrogate pair whole, so the low
    // half relies on this skip to be neither drawn nor counted.
    if (長さ[i] == 0) continue;
    const QChar ch = 文字列[i];
    if (ch == u'\u3000' || ch == u' ') {
      a += 6 * サイズ;
      continue;
    }
    const qsizetype n = ch.isHighSurrogate() && i + 1 < 文字列.size() ? 2 : 1;
    const QString 字 = ch == u'\uFF0D' || ch == u'-' ? QStringLiteral("-") : n == 2 ? 文字列.mid(i, 2) : 全角一字(ch);
    c.縦書き(左, c.ScaleTop + (y + 180 + a) * 縮尺, 字);
    // At 18 points a full-width character moves the column down 360 twips, a one-byte one such as
    // the hyphen 216, and a space above only 108.
    a += (cp932::バイト長(字) == 1 ? 12 : 20) * サイズ;
  }
  c.FontName = 元;
}

int FUN葉書文字印刷位置点検(const キャンバス& c, double 上, double サイズ) {
  return c.ScaleHeight() - 20 * サイズ < 上 ? 1 : 0;
}

void 葉書一名分印字(キャンバス& c, const QString& 顧客ID, const QString& 氏名, const 葉書書式& 書式,
                 const 葉書自社データ& 自社, QList<QRectF>* 枠) {
  QString 名, 住所, 番号;
  宛名印刷用住所氏名取得(顧客ID, 名, 住所, 番号);
  // A name in the target row replaces the register's; 無し keeps the register's.
  if (氏名.trimmed() != QStringLiteral("無し")) 名 = 氏名;
  const double f = 書式.印刷 ? 1 : 書式.縮小率;
  if (枠) 枠->clear();
  if (書式.印刷)
    番号印字(c, 番号, {550, 2270, 380, 120, 300, 16}, 1, nullptr);
  else
    番号印字(c, 番号, {450, 1950, 380, 120, 0, 16 * f}, f, 枠);
  // Needed here because 番号印字 leaves the Gothic face set.
  c.FontName = 書式.宛名書体;
  const QStringList 列 = 葉書住所列(住所);
  // Further columns go to the left, as vertical text reads: 4400, 4000, 3600.
  for (qsizetype i = 0; i < 列.size(); ++i) 縦書き印字(c, 4400 - 400 * double(i), 1040, 列[i], 18, f);
  QString 寸法;
  const QStringList 名列 = 葉書氏名列(名.trimmed(), 寸法);
  double サイズ = 0;
  const double 上 = FUN縦書開始位置(寸法, サイズ);
  for (qsizetype i = 0; i < 名列.size(); ++i) 縦書き印字(c, 2900 - 400 * double(i), 上, 名列[i], サイズ, f);
  if (書式.自社名 && !自社.空()) {
    const double s = 書式.年賀 ? 0 : 820;
    c.FontName = 書式.自社名書体.trimmed().isEmpty() ? 明朝 : 書式.自社名書体;
    if (!自社.住所2.trimmed().isEmpty()) {
      縦書き印字(c, 1200, 3200 + s, 自社.住所1, 10, f);
      縦書き印字(c, 1000, 3400 + s, 自社.住所2, 10, f);
    } else {
      縦書き印字(c, 1000, 3200 + s, 自社.住所1, 10, f);
    }
    縦書き印字(c, 700, 3540 + s, 自社.社名, 12, f);
    c.FontName = ゴシック;
    縦書き印字(c, 400, 3660 + s, 自社.電話, 8, f);
    if (書式.印刷) {
      // On the printer the shop's code is left out when its line would end below the printable
      // height.
      if (FUN葉書文字印刷位置点検(c, 6800 + s, 9) == 0) 番号印字(c, 自社.郵便番号.trimmed(), {6800 + s, 0, 218, 80, 100, 9}, 1, nullptr);
    } else {
      番号印字(c, 自社.郵便番号.trimmed(), {6200 + s, 0, 218, 80, 0, 9 * f}, f, nullptr);
    }
    c.FontName = 書式.宛名書体;
  }
}

int 葉書連続印刷(キャンバス& c, const std::vector<印刷対象者>& 対象, int32_t 現在頁, bool 全部, const 葉書書式& 書式,
             QList<QRectF>* 枠, const std::function<void(int)>& 残り) {
  if (書式.印刷) {
    QString 上下, 左右;
    印刷余白読込み(c.DeviceName(), 上下, 左右);
    // 56.7 twips make a millimetre. The negative origin shifts the digits, which use absolute
    // positions; 縦書き印字 adds the origin back, so its columns keep their place on the paper.
    c.ScaleTop = -sql_functions::Val(上下) * 56.7;
    c.ScaleLeft = -sql_functions::Val(左右) * 56.7;
  } else {
    c.Cls();
    c.ScaleTop = 0;
    c.ScaleLeft = 0;
  }
  int 枚数 = 0;
  int 検出数 = 0;
  // A postcard a job: the run says once where they went.
  printing::印刷一括 一括;
  // A page below 1 counts as 1, and one past the last target draws nothing and gives 0.
  for (size_t i = size_t(std::max(1, 現在頁) - 1); i < 対象.size(); ++i) {
    // 検出数 lives outside the loop, so the detections count for the run and not per card. When the
    // paper cannot be set, the run stops and returns the cards already drawn.
    if (書式.印刷 && !葉書用紙設定(c, 検出数, 2, 残り)) {
      一括.終了();
      return 枚数;
    }
    葉書一名分印字(c, 対象[i].顧客ID.trimmed(), 対象[i].氏名.trimmed(), 書式, 葉書用自社データー読込み(), 枠);
    ++枚数;
    if (書式.印刷) PLホーム(c);
    // The preview shows one card even when 全部 is set.
    if (!書式.印刷 || !全部) break;
  }
  if (書式.印刷) c.用紙指定(printing::用紙A4);
  一括.終了();
  return 枚数;
}
