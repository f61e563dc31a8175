/*
 * Draws one cheque from the stored layout and an amount, and also supplies the payable balances
 * and saves the designer's layout. 設定読込み reads the keys, 設定から図 resolves them into a 図 with
 * positions on the cheque face, and 描画 puts that 図 on the canvas, shifted by a 偏差. 設計保存 writes
 * positions back under the keys that 設定読込み reads. The drawing helpers share the canvas's face,
 * size and current position, so the order in which 図を描く sets them decides how each text is
 * measured and printed.
 */
#include "reports/cheque.h"
#include "platform/picture.h"

#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "common/dates.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "name_block/name_block.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "platform/sql_functions.h"

namespace 小切手 {

namespace {

struct 既定 {
  const char* 項目;
  const char* 値;
};

// What a reader falls back on where a book file lacks a row.
QString 読む(const QString& 項目, const QString& 既定値) {
  try {
    return FUN設定値読込み(項目);
  } catch (const db::DbError& e) {
    // Only a missing row falls back to the default; other database errors go on to the caller, so
    // a failing book is not mistaken for an unset layout.
    if (e.kind() != db::ErrorKind::NoCurrentRow) throw;
    return 既定値;
  }
}

QPointF 位置読む(const QString& x, const QString& y, const QString& 既定x, const QString& 既定y) {
  return {設定値数値(読む(x, 既定x)), 設定値数値(読む(y, 既定y))};
}

}  // namespace

設定 設定読込み() {
  設定 s;
  s.住所 = 読む("小切手住所", " ");
  s.社名 = 読む("小切手社名", " ");
  s.役職名 = 読む("小切手役職名", "代表取締役");
  s.代表社名 = 読む("小切手代表社名", " ");
  s.金額位置 = 位置読む("小切手金額欄位置X", "小切手金額欄位置Y", "615", "1185");
  s.振出枠位置 = 位置読む("小切手振出枠位置X", "小切手振出枠位置Y", "585", "2145");
  s.年位置 = 位置読む("小切手振出年位置X", "小切手振出年位置Y", "720", "0");
  s.月位置 = 位置読む("小切手振出月位置X", "小切手振出月位置Y", "1447", "0");
  s.日位置 = 位置読む("小切手振出日位置X", "小切手振出日位置Y", "2160", "0");
  s.会社名位置 = 位置読む("小切手会社名位置X", "小切手会社名位置Y", "0", "0");
  s.渡り位置 = 位置読む("小切手渡り位置X", "小切手渡り位置Y", "7200", "170");
  s.社名フォント名 = 読む("小切手社名フォント名", " ");
  s.社名図形 = 読む("小切手社名図形", " ");
  s.図形大きさW = 読む("小切手社名図形大きさW", "57");
  s.図形大きさH = 読む("小切手社名図形大きさH", "17");
  s.印字社名データ種 = 読む("小切手印字社名データ種", "標準文字");
  s.渡りの印字有無 = 読む("小切手渡りの印字有無", "1");
  return s;
}

bool 項目保存スペース点検(const QString& 設定項目, const QString& NO, const QString& 値) {
  // An existing row is left as it is, whatever its value, so opening the screen again does not
  // reset a saved layout.
  if (db::scalar(共通接続, "SELECT 1 FROM 各種設定値 WHERE 設定項目 = ? LIMIT 1", {設定項目}).isValid()) return false;
  // Values other than the two placeholder words are stored as they stand, as "57" or "7200" are.
  const QString v = 値 == QStringLiteral("文字") ? QStringLiteral(" ") : 値 == QStringLiteral("数字") ? QStringLiteral("0") : 値;
  設定値追加(NO, 設定項目, v);
  return true;
}

void 印刷画面項目点検() {
  static const 既定 行[] = {
      {"小切手印字社名データ種", "標準文字"}, {"小切手社名図形", "文字"},   {"小切手社名図形大きさW", "57"},
      {"小切手社名図形大きさH", "17"},        {"小切手社名フォント名", "文字"}, {"小切手会社名位置X", "数字"},
      {"小切手会社名位置Y", "数字"},
  };
  db::Transaction t(共通接続);
  for (const 既定& r : 行) 項目保存スペース点検(QString::fromUtf8(r.項目), QStringLiteral("69"), QString::fromUtf8(r.値));
  項目保存スペース点検(QStringLiteral("小切手渡り位置X"), QStringLiteral("681"), QStringLiteral("7200"));
  項目保存スペース点検(QStringLiteral("小切手渡り位置Y"), QStringLiteral("681"), QStringLiteral("170"));
  t.commit();
}

double 振込み手数料(double 総額, bool 手数料有り) {
  if (!手数料有り) return 0;
  if (総額 >= 30000) return 840;
  if (総額 > 0) return 630;
  return 0;
}

QString FUN拾百千挿入(const QString& 四文字) {
  static const QString 位[] = {QStringLiteral("千"), QStringLiteral("百"), QStringLiteral("拾"), QString()};
  QString r;
  // Places are counted from the left, so the group must be four characters long: "〇〇〇壱" gives
  // "〇千〇百〇拾壱", while a bare "壱" would become "壱千".
  for (int i = 0; i < 四文字.size() && i < 4; ++i) r += 四文字[i] + 位[i];
  return r;
}

QString FUN零除去(const QString& 文字列) {
  if (文字列 == QStringLiteral("〇千〇百〇拾〇")) return {};
  QString s = 文字列;
  // Each pass drops one zero with the place mark after it; a zero in last place has no mark and
  // goes alone. "〇千五百〇拾〇" becomes "五百〇拾〇", then "五百〇", then "五百".
  for (qsizetype i = s.indexOf(u'〇'); i >= 0; i = s.indexOf(u'〇')) {
    if (i == 0)
      s.remove(0, 2);
    else if (i == s.size() - 1)
      s.chop(1);
    else
      s.remove(i, 2);
  }
  return s;
}

// The bound keeps the later cast to long long exact and the digits at 15 or fewer, which fill at
// most four groups of four.
bool 印字可能金額(double 金額) { return std::isfinite(金額) && 金額 == std::trunc(金額) && std::fabs(金額) < 1e15; }

QString FUN漢字に変換(const QString& 金額文字) {
  QString t = 金額文字;
  const double v = FUNコンマ除去数値(t);
  // A fraction or an exponent has no place among the numerals.
  if (!印字可能金額(v)) return {};
  const bool 負 = v < 0;
  const QString 数字 = QString::number(static_cast<long long>(std::fabs(v)));
  // Indexed by digit value, so the order of the characters is the mapping; 0 must stay first.
  static const QString 数字字 = QStringLiteral("〇壱弐参四五六七八九");
  QString 漢字;
  for (QChar c : 数字) 漢字 += c.isDigit() ? 数字字[c.digitValue()] : c;

  std::array<QString, 5> 欄;
  int i = 4;
  // Groups are cut off from the right and stored from position 4 downwards, so a group's position
  // picks its entry in 単位. 10500 puts "〇五〇〇" at 4 and leaves "壱" for 3, giving "壱萬五百" in the end.
  while (漢字.size() > 4 && i > 0) {
    欄[size_t(i--)] = 漢字.right(4);
    漢字.chop(4);
  }
  // The leading group is padded to four characters because FUN拾百千挿入 goes by position.
  欄[size_t(i)] = (QStringLiteral("〇〇〇〇") + 漢字).right(4);
  static const QString 単位[] = {QString(), QStringLiteral("兆"), QStringLiteral("億"), QStringLiteral("萬"), QString()};
  QString r;
  for (int k = 0; k < 5; ++k) {
    if (欄[size_t(k)].isEmpty()) continue;
    const QString g = FUN零除去(FUN拾百千挿入(欄[size_t(k)]));
    // An all-zero group must not leave its unit behind: 100000000 reads "壱億", not "壱億萬". For 0
    // nothing is added, and the result is empty.
    if (g.trimmed().isEmpty()) continue;
    r += g + 単位[k];
  }
  return 負 ? QStringLiteral("－") + r : r;
}

QString 半角化(const QString& 文字列) {
  QString r = 文字列;
  for (QChar& c : r) {
    const char16_t u = c.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
      c = QChar(char16_t(u - 0xFEE0));
    else if (u == 0x3000)
      c = QChar(u' ');
  }
  return r;
}

QString 全角化(const QString& 文字列) {
  QString r = 文字列;
  for (QChar& c : r) {
    const char16_t u = c.unicode();
    if (u >= 0x21 && u <= 0x7E)
      c = QChar(char16_t(u + 0xFEE0));
    else if (u == u' ')
      c = QChar(char16_t(0x3000));
  }
  return r;
}

QString 額面欄整形(const QString& 文字列, double 最大幅, double& フォントサイズ, printing::キャンバス& 先) {
  先.FontSize = フォントサイズ;
  const QString 半角 = 半角化(文字列);
  // Narrowing first lets amounts typed in full-width digits be tested as numbers. Kanji numerals
  // fail the test and take the 金…円 form. 全角化 leaves ￥ and ※ alone, as both lie outside the ASCII
  // range it shifts.
  double v = 0;
  QString r = vb::IsNumeric(半角, &v) ? 全角化(QStringLiteral("￥") + vb::Format(v, "#,###") + QStringLiteral("※"))
                                     : QStringLiteral("金") + 半角 + QStringLiteral("円");
  // The width is measured in the face the canvas has now, so the caller must set FontName
  // beforehand. Text still too wide at the smallest size is returned as it is.
  for (int n = 0; n < 150; ++n) {
    if (先.TextWidth(r) > 最大幅 && 先.FontSize > 1)
      先.FontSize -= 1;
    else
      break;
  }
  フォントサイズ = 先.FontSize;
  return r;
}

const QImage& 渡り画像() {
  // Drawn on the first call and kept, so later cheques reuse the same picture.
  static const QImage 画像 = [] {
    // Three twips a pixel: fine enough for a printed cheque.
    constexpr double 縮尺 = 1.0 / 3;
    QImage img(QSize(int(渡り幅 * 縮尺), int(渡り高さ * 縮尺)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(縮尺, 縮尺);
    QPen pen(Qt::black);
    pen.setWidthF(22);
    p.setPen(pen);
    // Two lines 318 twips apart, 2185 long, at 45 degrees.
    const double 辺 = 2185 / std::sqrt(2.0), 離れ = 318 / std::sqrt(2.0);
    // The side of 2185 / √2 is about 1545 and the offset of 318 / √2 about 225. The lines thus
    // start near (265, 0) and (40, 225) and end near (1810, 1545) and (1585, 1770), just filling
    // 渡り幅 by 渡り高さ.
    const QPointF a(渡り幅 - 辺, 0), b(a.x() - 離れ, 離れ);
    p.drawLine(a, a + QPointF(辺, 辺));
    p.drawLine(b, b + QPointF(辺, 辺));
    QFont f(金額フォント);
    f.setPixelSize(200);
    p.setFont(f);
    const QPointF 中心 = (a + b) / 2 + QPointF(辺, 辺) / 2;
    p.translate(中心);
    p.rotate(45);
    const QString 文字 = QStringLiteral("銀行渡り");
    const QRectF 枠(-700, -130, 1400, 260);
    p.drawText(枠, Qt::AlignCenter, 文字);
    return img;
  }();
  return 画像;
}

QImage 社名図形読込み(const QString& ファイル名) {
  if (ファイル名.trimmed().isEmpty()) return {};
  const QString パス = 自社名欄::画像フォルダ() + ファイル名;
  if (!QFileInfo(パス).isFile()) return {};
  return picture::読込み(パス);
}

QStringList 振出日部分(const QDate& 日付) {
  QString 理由;
  const QStringList p = FUN西暦和暦書式(日付.toString("yyyy/MM/dd"), QStringLiteral("ee mm dd"), 理由).split(u' ');
  // Three entries come back even when the date cannot be converted, so a caller can index 0 to 2
  // without checking the size.
  return p.size() == 3 ? p : QStringList{QString(), QString(), QString()};
}

QString 振出日元号(const QDate& 日付) {
  QString 理由;
  const QString g = FUN西暦和暦書式(日付.toString("yyyy/MM/dd"), QStringLiteral("ggg"), 理由);
  return g.startsWith(QStringLiteral("ER")) ? QString() : g;
}

図 設定から図(const 設定& s, QString 金額, const QString& 年, const QString& 月, const QString& 日, 図::社名種類 社名,
             bool 渡り) {
  図 z;
  z.金額 = std::move(金額);
  z.金額位置 = s.金額位置;
  z.年 = 年;
  z.月 = 月;
  z.日 = 日;
  // The date positions are stored relative to the issue frame: with the defaults, the year stands
  // at 585 + 720 = 1305 across and 2145 down.
  z.年位置 = s.振出枠位置 + s.年位置;
  z.月位置 = s.振出枠位置 + s.月位置;
  z.日位置 = s.振出枠位置 + s.日位置;
  z.社名 = 社名;
  z.社名フォント = s.社名フォント名.trimmed().isEmpty() ? 既定社名フォント : s.社名フォント名;
  const QPointF o = s.会社名位置;
  // The signer starts one 12-point full-width character after the title.
  const double 署名x = (s.役職名.size() + 1) * 12 * 0.352 * 換算;
  // The order is fixed, since 図を描く takes entry 2 as the title and entry 3 as the signer. A
  // four-character title puts the signer 5 × 12 × 0.352 × 56.7, about 1198 twips, to the right.
  z.社名行 = {{{s.住所, o, 12}, {s.社名, o + QPointF(0, 255), 12}, {s.役職名, o + QPointF(0, 570), 12},
              {s.代表社名, o + QPointF(署名x, 495), 18}}};
  if (社名 == 図::社名種類::図形) {
    z.社名画像 = 社名図形読込み(s.社名図形);
    z.社名画像枠 = QRectF(o, QSizeF(設定値数値(s.図形大きさW) * 換算, 設定値数値(s.図形大きさH) * 換算));
  }
  z.渡り = 渡り;
  z.渡り位置 = s.渡り位置;
  return z;
}

namespace {

void 印刷表示(printing::キャンバス& 先, const QString& 文字列, QPointF 位置, double サイズ, QPointF 差) {
  先.FontSize = サイズ;
  // With 印刷偏差 an amount laid out at (615, 1185) prints at (2215, 885); with 画面偏差 it stays where
  // the layout has it.
  先.CurrentX = 位置.x() + 差.x();
  先.CurrentY = 位置.y() + 差.y();
  先.Print(文字列, printing::行末::継続);
}

void 図を描く(printing::キャンバス& 先, const 図& z, const 偏差& 差) {
  // This face has to be set before 額面欄整形 measures the amount, and it also serves the three date
  // parts.
  先.FontName = 金額フォント;
  double サイズ = 金額基本サイズ;
  const QString 金額 = 額面欄整形(z.金額, 金額最大幅, サイズ, 先);
  印刷表示(先, 金額, z.金額位置, サイズ, 差.文字);
  印刷表示(先, 全角化(z.年), z.年位置, 8, 差.文字);
  印刷表示(先, 全角化(z.月), z.月位置, 8, 差.文字);
  印刷表示(先, 全角化(z.日), z.日位置, 8, 差.文字);
  if (z.社名 == 図::社名種類::文字) {
    先.FontName = z.社名フォント;
    for (int i = 0; i < 4; ++i) {
      const 図::行& l = z.社名行[size_t(i)];
      QPointF p = l.位置;
      if (i == 3 && z.署名を役職幅で下げる) {
        // The canvas still has the size of the row printed last, so the title's own 12 points are
        // set before its width is measured. A width of 700 lowers the signer by 2 twips.
        先.FontSize = 12;
        p.ry() += 先.TextWidth(z.社名行[2].文字) / 350;
      }
      印刷表示(先, l.文字, p, l.サイズ, 差.文字);
    }
  } else if (z.社名 == 図::社名種類::図形 && !z.社名画像.isNull()) {
    const QRectF r = z.社名画像枠.translated(差.画像);
    先.PaintPicture(z.社名画像, r.x(), r.y(), r.width(), r.height());
  }
  if (z.渡り) {
    const QPointF p = z.渡り位置 + 差.渡り;
    先.PaintPicture(渡り画像(), p.x(), p.y(), 渡り幅, 渡り高さ);
  }
}

}  // namespace

void 描画(printing::キャンバス& 先, bool 印刷, const 図& 内容, const 偏差& 差) {
  if (!印刷) {
    先.Cls();
    図を描く(先, 内容, 差);
    return;
  }
  // The cheque's page set-up is its own: later documents print as before.
  const int 向き = 先.Orientation, 用紙 = 先.PaperSize;
  const QString 書体 = 先.FontName;
  const double 大きさ = 先.FontSize;
  const auto 戻す = [&] {
    先.Orientation = 向き;
    先.PaperSize = 用紙;
    先.FontName = 書体;
    先.FontSize = 大きさ;
  };
  先.Orientation = printing::横向き;
  try {
    図を描く(先, 内容, 差);
    先.EndDoc();
  } catch (...) {
    // A failure may come before a document was begun, so the job is dropped only if one is open.
    // The settings are given back before the error goes on to the caller.
    if (先.文書中()) 先.KillDoc();
    戻す();
    throw;
  }
  戻す();
}

QList<残高行> 買掛残高一覧(const QString& 基準年月) {
  QList<残高行> r;
  // Lines of 1000 with side -1 and 400 with side 1 leave 600 owed. Suppliers whose lines cancel
  // out are left out, as are those with no row in the supplier master, because of the inner join.
  // The select order must match the fields of 残高行.
  db::Query q(共通接続,
              "SELECT 買掛元帳.仕先ID, MT_仕入先台帳.会社名, MT_仕入先台帳.新住所, "
              "SUM(仕訳帳.金額 * 仕訳帳.貸借区分 * -1) AS 買掛残高 "
              "FROM 買掛元帳 JOIN 仕訳帳 ON 仕訳帳.仕訳番号 = 買掛元帳.仕訳番号 "
              "JOIN MT_仕入先台帳 ON MT_仕入先台帳.仕先ID = 買掛元帳.仕先ID "
              "WHERE 仕訳帳.処理年月 <= ? AND 仕訳帳.科目ID = ? "
              "GROUP BY 買掛元帳.仕先ID, MT_仕入先台帳.会社名, MT_仕入先台帳.新住所 "
              "HAVING SUM(仕訳帳.金額 * 仕訳帳.貸借区分) <> 0 ORDER BY 買掛元帳.仕先ID",
              {基準年月, 買掛金科目ID});
  while (q.next()) r.append({q.text(0), q.text(1), q.text(2), q.value(3).toDouble()});
  return r;
}

std::optional<double> 買掛残高(const QString& 仕先ID, const QString& 基準年月) {
  const QVariant v = db::scalar(共通接続,
                                "SELECT SUM(仕訳帳.金額 * 仕訳帳.貸借区分 * -1) FROM 仕訳帳 "
                                "JOIN 買掛元帳 ON 買掛元帳.仕訳番号 = 仕訳帳.仕訳番号 "
                                "WHERE 買掛元帳.仕先ID = ? AND 仕訳帳.科目ID = ? AND 仕訳帳.処理年月 <= ?",
                                {仕先ID, 買掛金科目ID, 基準年月});
  // SUM over no rows is null, which sets a supplier without lines apart from one whose balance has
  // come to 0.
  if (!v.isValid() || v.isNull()) return std::nullopt;
  return v.toDouble();
}

QString 総額初期値(const QString& 仕先ID, const QString& 基準年月) {
  const QString id = 仕先ID.trimmed();
  // The IDs are compared as text, which agrees with numeric order for six-digit IDs; a blank ID
  // sorts below the range and gives "0".
  if (id < QStringLiteral("200001") || id >= QStringLiteral("300000")) return QStringLiteral("0");
  const std::optional<double> v = 買掛残高(id, 基準年月);
  return v ? vb::Format(*v, "0") : QStringLiteral("0");
}

// Seven digits hide the noise of single precision: 0.1 is stored as "0.1", not as "0.10000000149".
QString 位置文字(double 値) { return QString::number(double(float(値)), 'g', 7); }

保存結果 設計保存(const 設計値& 値) {
  保存結果 r;
  QString 図形名;
  const bool 図形有り = !値.図形パス.trimmed().isEmpty();
  if (図形有り) {
    図形名 = 自社名欄::FUNイラスト文字ファイル名取得(値.図形パス);
    // A picture already in the folder is not imported again. Otherwise the import runs before the
    // transaction, so its failure returns with no key written, and the name it reports replaces
    // the one taken from the path.
    if (値.図形パス != 自社名欄::画像フォルダ() + 図形名) {
      const 自社名欄::取込結果 取込 = 自社名欄::画像取込み(値.図形パス);
      if (!取込.成功) {
        r.内容 = 取込.内容;
        return r;
      }
      図形名 = 取込.ファイル名;
    }
  }
  try {
    db::Transaction t(共通接続);
    const auto 書く = [](const char* 項目, const QString& v) { 設定値書込み(QString::fromUtf8(項目), v); };
    書く("小切手住所", 値.住所);
    書く("小切手社名", 値.社名);
    書く("小切手役職名", 値.役職名);
    書く("小切手代表社名", 値.代表社名);
    const auto 位置 = [&](const char* x, const char* y, QPointF p) {
      書く(x, 位置文字(p.x()));
      書く(y, 位置文字(p.y()));
    };
    位置("小切手金額欄位置X", "小切手金額欄位置Y", 値.金額位置);
    位置("小切手振出枠位置X", "小切手振出枠位置Y", 値.振出枠位置);
    位置("小切手振出年位置X", "小切手振出年位置Y", 値.年位置);
    位置("小切手振出月位置X", "小切手振出月位置Y", 値.月位置);
    位置("小切手振出日位置X", "小切手振出日位置Y", 値.日位置);
    位置("小切手会社名位置X", "小切手会社名位置Y", 値.会社名位置);
    位置("小切手渡り位置X", "小切手渡り位置Y", 値.渡り位置);
    書く("小切手社名フォント名", 値.社名フォント名);
    書く("小切手社名図形大きさH", 値.図形大きさH);
    書く("小切手社名図形大きさW", 値.図形大きさW);
    // With no picture shown the stored name is kept, not blanked.
    if (図形有り) 書く("小切手社名図形", 図形名);
    t.commit();
  } catch (const db::DbError& e) {
    r.内容 = e.text();
    // The exception itself is kept beside its text, so the caller can rethrow it with its type
    // intact.
    r.原因 = std::current_exception();
    return r;
  }
  r.成功 = true;
  r.ファイル名 = 図形名;
  return r;
}

}  // namespace 小切手
