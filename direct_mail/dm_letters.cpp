/*
 * Draws direct-mail letters on a canvas, for the printer or a preview, one for each person of a
 * list. 文面の連続印刷 sets orientation, scale and margins once, then for each person sets the paper,
 * calls 文面の一名分印字 and ends the page. That call draws pictures, greetings, common lines and
 * individual lines in turn, and each step reads its rows of the layout from the book. 個別文章読込み
 * supplies the individual texts from the person's row of the list, with columns chosen by the
 * layout's 区分TBL.
 */
#include "direct_mail/dm_letters.h"

#include <QFileInfo>
#include <QHash>
#include <QVariant>
#include <cmath>

#include "common/dates.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "customers/saved_lists.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/dm_paper.h"
#include "masters/class_list_print.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"

using printing::キャンバス;

namespace dm_letter {

namespace {

const QString ゴシック = QStringLiteral("ＭＳ ゴシック");
// Twips in a millimetre (1440 / 25.4, rounded); it turns stored positions into canvas units.
constexpr double 粍 = 56.7;
// 255 + 256 × 255 + 65536 × 255. It stands in for a null colour, so such a text does not show on
// white paper.
constexpr int 白 = 16777215;

// A list row by column name; a column the list lacks reads as null.
using 行 = QHash<QString, QVariant>;

QString 文字(const 行& r, const char* 列) { return r.value(QString::fromUtf8(列)).toString(); }
bool 無(const 行& r, const char* 列) {
  const QVariant v = r.value(QString::fromUtf8(列));
  return !v.isValid() || v.isNull();
}
double 数(const 行& r, const char* 列) { return sql_functions::Val(文字(r, 列)); }

// A number formatted, then right-aligned in a field of n.
QString 桁(double v, const char* 書式, int n) { return vb::Format(vb::Format(v, QString::fromUtf8(書式)), QString(n, u'@')); }

// A null and a date that cannot be converted both give an empty text, so the error word does not
// reach a letter.
QString 日付(const 行& r, const char* 列) {
  if (無(r, 列)) return {};
  QString s = 文字(r, 列);
  const QString v = FUN日付入力変換(s, QStringLiteral("gggee年mm月dd日"));
  return v == QStringLiteral("エラー") ? QString() : v;
}

QString 年月(const 行& r, const char* 列) {
  return FUN日付変換(文字(r, 列), QStringLiteral("gggee年mm月"), 日付エラー文);
}

// A number as the old runtime writes it: "3" for 3.0.
QString 数文字(const 行& r, const char* 列) {
  if (無(r, 列)) return QStringLiteral("0");
  const QVariant v = r.value(QString::fromUtf8(列));
  bool ok = false;
  const double d = v.toDouble(&ok);
  // 15 significant digits without trailing zeros, so 12.0 prints as "12"; a value that is no
  // number is printed as its text.
  return ok ? QString::number(d, 'g', 15) : v.toString();
}

// Text of one item: what it shows and how.
struct 項目 {
  QString 文;
  double x = 0, y = 0, サイズ = 12;
  QString 書体 = ゴシック;
  int 色 = 白;
};

void 書式設定(キャンバス& c, const 項目& t, double s) {
  c.ForeColor = t.色;
  // A blank face leaves the canvas on the face used last.
  if (!t.書体.trimmed().isEmpty()) c.FontName = t.書体;
  c.FontSize = t.サイズ * s;
}

// False (after the beep and the message) when the line would reach the
// bottom of the printable area.
bool 範囲内(キャンバス& c, const QString& 文, const 描画& d) {
  if (!d.印刷) return true;
  // Measures with the canvas's current font and position, so both must be set before the call. A
  // line that ends exactly on the bottom edge is already refused.
  if (c.CurrentY + c.TextHeight(文) < c.ScaleHeight()) return true;
  beep::鳴らす();
  if (d.範囲外) d.範囲外(文);
  msgbox::MsgBox(文 + QStringLiteral(" は 表示範囲外のため 印字されません"), msgbox::vbOKOnly);
  return false;
}

void 文字描画(キャンバス& c, const 項目& t, const 描画& d) {
  書式設定(c, t, d.縮小率);
  c.CurrentX = t.x;
  c.CurrentY = t.y;
  if (!範囲内(c, t.文, d)) return;
  c.Print(t.文);
}

// Applies the letter's defaults for nulls. Positions are scaled here: 10 mm at 0.99 gives 10 ×
// 0.99 × 56.7 = 561.33 twips. The text size stays unscaled because 書式設定 multiplies it by the
// scale; doing it here too would shrink it twice.
項目 共通項目(const dm_layout::文行& r, double s) {
  項目 t;
  t.文 = r.コメント無 ? QString() : r.コメント;
  t.x = (r.POSX無 ? 0 : r.POSX) * s * 粍;
  t.y = (r.POSY無 ? 0 : r.POSY) * s * 粍;
  t.サイズ = r.サイズ無 ? 12 : r.サイズ;
  t.書体 = r.書体無 ? ゴシック : r.書体;
  t.色 = r.色無 ? 白 : int(r.色);
  return t;
}

// A text that is not a number gives false, which the callers take as a line without a common line
// attached. Fractions are rounded to the nearest number.
bool 組番号(const QString& 番号, int& n) {
  double v = 0;
  if (!vb::IsNumeric(番号, &v)) return false;
  n = int(std::lround(v));
  return true;
}

void 画像用データ印刷(キャンバス& c, const QString& 文面名, const 描画& d) {
  const auto 行群 = dm_layout::画像読込み(文面名);
  // Higher numbers first, so lower ones lie over them.
  for (int no = dm_layout::画像数 - 1; no >= 0; --no) {
    // Rows are matched by NO, not by their place, so a number outside 0 to 9 is not drawn and two
    // rows of one number both are.
    for (const auto& r : 行群) {
      if (r.NO != no || r.表示有無 != 1) continue;
      const double s = d.縮小率;
      // A picture with an unusable name, a missing file or unreadable content is passed over, and
      // the rest of the letter is still drawn.
      if (!画像名可(r.画像ファイル名)) continue;
      const QString パス = dm_layout::画像フォルダ() + r.画像ファイル名;
      if (!QFileInfo::exists(パス)) continue;
      const QImage 絵 = picture::読込み(パス);
      if (絵.isNull()) continue;
      // Picture sizes are stored in twips and need only the scale; positions are millimetres and
      // need 粍 as well.
      c.PaintPicture(絵, r.POSX * s * 粍, r.POSY * s * 粍, r.サイズX * s, r.サイズY * s);
    }
  }
}

void 挨拶文印刷(キャンバス& c, const QString& 文面名, const 描画& d) {
  const auto 行群 = dm_layout::行読込み(dm_layout::表::挨拶文, 文面名);
  for (int no = dm_layout::挨拶文数 - 1; no >= 0; --no) {
    for (int i = 0; i < 行群.size(); ++i) {
      const auto& r = 行群[i];
      if (r.NO != no || r.表示無 || r.表示有無 != 1) continue;
      const double s = d.縮小率;
      項目 t = 共通項目(r, s);
      // Without a stored height the row's index serves as millimetres: the second row starts 1 mm
      // down, times the scale.
      if (r.POSY無) t.y = i * s * 粍;
      書式設定(c, t, s);
      c.CurrentY = t.y;
      const QStringList 行 = t.文.split(QStringLiteral("\r\n"));
      for (const QString& l : 行) {
        // Set again for each line, so that the lines of a greeting share one left edge.
        c.CurrentX = t.x;
        // Leaves only this greeting; the ones with lower numbers are still tried.
        if (!範囲内(c, l, d)) break;
        c.Print(l);
        // Greetings are set looser than ordinary lines.
        c.CurrentY += t.サイズ * s;
      }
    }
  }
}

// Marks the common lines attached to an individual line. 共通文印刷 skips them because 個別文印刷 draws them
// beside the merged text; without the marks they would appear twice. Numbers outside 0 to 49 are
// ignored, which keeps the index within the vector.
QVector<bool> セット文番号読込み(const QVector<dm_layout::文行>& 個別) {
  QVector<bool> f(dm_layout::共通文数, false);
  for (const auto& r : 個別) {
    int n = 0;
    if (組番号(r.共通文組番号, n) && n >= 0 && n < f.size()) f[n] = true;
  }
  return f;
}

void 共通文印刷(キャンバス& c, const QString& 文面名, const 描画& d) {
  const auto 共通 = dm_layout::行読込み(dm_layout::表::共通文, 文面名);
  const auto セット = セット文番号読込み(dm_layout::行読込み(dm_layout::表::個別文, 文面名));
  for (int no = dm_layout::共通文数 - 1; no >= 0; --no) {
    if (セット[no]) continue;
    for (const auto& r : 共通)
      if (r.NO == no && !r.表示無 && r.表示有無 == 1) 文字描画(c, 共通項目(r, d.縮小率), d);
  }
}

void 個別文印刷(キャンバス& c, const QString& リスト名, const QString& 文面名, const QString& ID2, const 描画& d) {
  const auto 個別 = dm_layout::行読込み(dm_layout::表::個別文, 文面名);
  const auto 共通 = dm_layout::行読込み(dm_layout::表::共通文, 文面名);
  QStringList 文(dm_layout::個別文数);
  個別文章読込み(リスト名, 文面名, ID2, 文);
  const double s = d.縮小率;
  for (int no = dm_layout::個別文数 - 1; no >= 0; --no) {
    if (no >= 個別.size()) continue;
    // Rows are taken in their order: the editor writes NO 0 to 9.
    const auto& r = 個別[no];
    // The texts stay empty when the person's row is not found or the kind has no such item, so
    // nothing is drawn for them.
    if (文[no].trimmed().isEmpty() || r.表示有無 == 0) continue;
    項目 t = 共通項目(r, s);
    t.文 = 文[no];
    文字描画(c, t, d);
    int n = 0;
    if (!組番号(r.共通文組番号, n)) continue;
    // The set line follows the merged text on the line's own height.
    c.FontName = t.書体;
    c.FontSize = t.サイズ * s;
    // Measured before the loop, because drawing a common line changes the font on the canvas.
    const double w = c.TextWidth(文[no]);
    for (const auto& k : 共通) {
      if (k.NO != n || k.表示無 || k.表示有無 != 1) continue;
      項目 u = 共通項目(k, s);
      // Only x is replaced, by the individual line's left edge plus the width of its text; height,
      // face and colour remain those of the common row.
      u.x = (r.POSX無 ? 0 : r.POSX) * s * 粍 + w;
      書式設定(c, u, s);
      c.CurrentX = u.x;
      c.CurrentY = u.y;
      c.Print(u.文);
    }
  }
}

}  // namespace

QString FUN郵便番号(const QString& 顧客ID) {
  db::Query q(共通接続, QStringLiteral("SELECT 郵便番号 FROM MT_顧客台帳 WHERE 顧客ID = ? LIMIT 1"), {顧客ID});
  const QString 番号 = q.next() ? q.text(0) : QString();
  // "1234567" and "123-4567" both give "123-4567"; an unknown customer gives "-" alone.
  return 番号.left(3) + u'-' + 番号.right(4);
}

QString FUN名前の変換(const QString& 氏名, const QString& 名前) {
  // A half-width blank is looked for first, a full-width one only when there is none. The part up
  // to and including the blank is kept and 名前 added, so "姓 名" with "名前" gives "姓 名前"; a name
  // without a blank gives an empty text.
  qsizetype i = 氏名.indexOf(u' ');
  if (i < 0) i = 氏名.indexOf(QChar(0x3000));
  if (i < 0) return {};
  return 氏名.left(i + 1) + 名前;
}

void 個別文章読込み(const QString& リスト名, const QString& 文面名, const QString& ID2, QStringList& 文) {
  double 番号 = 0;
  if (!vb::IsNumeric(ID2, &番号)) return;
  while (文.size() < dm_layout::個別文数) 文 << QString();
  const auto 見 = dm_layout::見出し読込み(文面名);
  // A layout without a header has no kind and ends in the last branch, which clears the texts.
  const QString 区分 = 見 ? 見->区分TBL.trimmed() : QString();
  // The list name reaches SQL only as the catalogued table, quoted.
  db::Query q(共通接続, "SELECT * FROM " + db::識別子(DMリスト表(リスト名)) + " WHERE ID2 = ? LIMIT 1", {番号});
  if (!q.next()) return;
  行 r;
  for (int i = 0; i < q.columnCount(); ++i) r.insert(q.columnName(i), q.value(i));
  auto 空白可 = [&](const char* 列) { return 無(r, 列) ? QString() : 文字(r, 列); };
  // Filled before the kind is known because later items build on them: the postal code on 文[0],
  // the family member's full name on 文[1].
  文[0] = 文字(r, "顧客ID");
  文[1] = 文字(r, "氏名");
  if (区分 == QStringLiteral("顧客基本")) {
    文[2] = FUN郵便番号(文[0]);
    文[3] = 文字(r, "住所").trimmed();
  } else if (区分 == QStringLiteral("買上累計")) {
    // 1234567 becomes "1,234,567" with one blank before it to fill the field of 10, so amounts
    // line up on the right.
    文[2] = 桁(数(r, "お買上累計"), "#,#", 10);
    文[3] = 桁(数(r, "ポイント数"), "#,#", 6);
    文[4] = 文字(r, "住所").trimmed();
  } else if (区分 == QStringLiteral("クレジット")) {
    文[2] = 文字(r, "品種");
    文[3] = 空白可("品名");
    文[4] = 桁(数(r, "商品価格"), "#,#", 9);
    文[5] = 数文字(r, "支払回数");
    文[6] = 桁(数(r, "月々払い額"), "#,#", 9);
    文[7] = 桁(数(r, "ボーナス額"), "#,#", 9);
    文[8] = 年月(r, "開始年月");
    文[9] = 年月(r, "終了年月");
  } else if (区分 == QStringLiteral("購入記録") || 区分 == QStringLiteral("保有記録")) {
    文[2] = 空白可("分類1名");
    文[3] = 空白可("品名");
    文[4] = 空白可("分類2名");
    文[5] = 桁(数(r, "購入価格"), "#,#0", 10);
    文[6] = 日付(r, "購入年月日");
    double v = 0;
    // The two kinds share their columns up to 文[6]; the quantity is filled for 購入記録 only, and only
    // when it is a number.
    if (区分 == QStringLiteral("購入記録") && !無(r, "入出庫数") && vb::IsNumeric(文字(r, "入出庫数"), &v))
      文[7] = 桁(v, "#,#0", 6);
  } else if (区分 == QStringLiteral("顧客家族")) {
    文[2] = 文字(r, "続柄名");
    文[3] = FUN名前の変換(文[1], 文字(r, "名前"));
    文[4] = 日付(r, "生年月日");
    文[5] = 空白可("職業");
    文[6] = 空白可("勤務先");
    文[7] = 空白可("備考");
  } else {
    // A kind of none fills nothing, not even the first two.
    文[0].clear();
    文[1].clear();
  }
}

QString FUN最新の文面ファイル抽出(const QString& リスト名) {
  db::Query q(共通接続,
              QStringLiteral("SELECT F_NAME FROM DM用紙向きデータ WHERE 区分TBL = ? ORDER BY 登録日時 DESC LIMIT 1"),
              {FUN抽出区分取得(リスト名)});
  return q.next() ? q.text(0) : QString();
}

bool 印刷縮小率(const QString& 紙名, double& s) {
  // For a name not listed s is left untouched, which the caller relies on to keep the earlier
  // scale. The card's factor comes to 0.46725.
  if (紙名 == QStringLiteral("A4")) s = 0.99;
  else if (紙名 == QStringLiteral("B5")) s = 0.86;
  else if (紙名 == QStringLiteral("A5")) s = 0.69;
  else if (紙名 == QStringLiteral("葉書")) s = 0.445 * 1.05;
  else return false;
  return true;
}

bool 画像名可(const QString& 名) {
  // One path part within ZUG: no separator, and not "." or ".." themselves.
  return !名.trimmed().isEmpty() && !名.contains(u'/') && !名.contains(u'\\') && 名 != QStringLiteral(".") &&
         名 != QStringLiteral("..");
}

// The order decides what lies on top: pictures go first so that the texts are drawn over them.
void 文面の一名分印字(キャンバス& c, const QString& リスト名, const QString& 文面名, const QString& ID2, const 描画& d) {
  画像用データ印刷(c, 文面名, d);
  挨拶文印刷(c, 文面名, d);
  共通文印刷(c, 文面名, d);
  個別文印刷(c, リスト名, 文面名, ID2, d);
}

int 文面の連続印刷(キャンバス& c, const std::vector<印刷対象者>& 対象, int32_t 現在頁, bool 全部, const QString& リスト名,
               const QString& 文面名, const QString& 紙名, const std::function<void(int)>& 残り) {
  if (文面名.trimmed().isEmpty()) return 0;
  const auto 見 = dm_layout::見出し読込み(文面名);
  const bool 縦 = !見 || 見->用紙向き == QStringLiteral("縦置き");
  c.Orientation = 縦 ? printing::縦向き : printing::横向き;
  c.ScaleTop = 0;
  c.ScaleLeft = 0;
  // Static, so it outlasts the call; 0.99, the A4 scale, applies until a known paper has been
  // printed.
  static double 前回 = 0.99;
  描画 d;
  d.印刷 = true;
  // A paper of none keeps the scale of the previous letter.
  印刷縮小率(紙名, 前回);
  d.縮小率 = 前回;
  if (紙名 == QStringLiteral("葉書")) {
    QString 上下, 左右;
    印刷余白読込み(c.DeviceName(), 上下, 左右);
    // A negative origin moves the drawing inwards: a margin of 5 mm gives -283.5, so a text placed
    // at 0 lands 283.5 twips down.
    c.ScaleTop = -sql_functions::Val(上下) * 粍;
    c.ScaleLeft = -sql_functions::Val(左右) * 粍;
  }
  int 枚数 = 0;
  printing::印刷一括 一括;  // a letter a job
  // Page 3 starts at index 2, and a page below 1 counts as page 1. A page past the last person
  // prints nothing and gives 0.
  for (size_t k = size_t(std::max(1, 現在頁) - 1); k < 対象.size(); ++k) {
    c.用紙幅 = 0;
    c.用紙高さ = 0;
    // The page is the paper chosen: a postcard letter's page is the card,
    // 148 mm tall, never stretched past it.
    if (!用紙サイズ設定(c, 紙名, 残り)) break;
    文面の一名分印字(c, リスト名, 文面名, 対象[k].ID2.trimmed(), d);
    PLホーム(c);
    ++枚数;
    if (!全部) break;
  }
  // Also reached when the paper could not be set, so the canvas returns to A4 after a broken-off
  // run too.
  c.用紙幅 = 0;
  c.用紙高さ = 0;
  c.用紙指定(printing::用紙A4);
  一括.終了();
  return 枚数;
}

}  // namespace dm_letter
