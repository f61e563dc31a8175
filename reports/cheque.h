#pragma once
// Cheques: the layout keys of 各種設定値 (all beginning with 小切手), the
// amount as figures or kanji numerals, the transfer fee, and the drawing of
// one cheque on a canvas (the preview picture or the printer). Positions are
// twips from the top-left corner of the cheque face.
#include <QDate>
#include <QImage>
#include <QStringList>
#include <QPointF>
#include <exception>
#include <QRectF>
#include <QString>
#include <QList>
#include <array>
#include <optional>

namespace printing {
class キャンバス;
}

namespace 小切手 {

inline constexpr double 換算 = 56.7;  // twips per millimetre
inline constexpr double 面幅 = 7998;  // the cheque face as the designer draws it
inline constexpr double 面高さ = 3753;
inline constexpr double 金額最大幅 = 5600;
inline constexpr double 金額基本サイズ = 18;
inline const QString 既定社名フォント = QStringLiteral("ＭＳ Ｐゴシック");
inline const QString 金額フォント = QStringLiteral("ＭＳ Ｐ明朝");
// The crossing mark is always drawn at its natural size.
inline constexpr double 渡り幅 = 1810;
inline constexpr double 渡り高さ = 1770;

// Every layout key as the drawing reads it. A missing row reads as the
// default the keys are created with.
struct 設定 {
  QString 住所, 社名, 役職名, 代表社名;
  QPointF 金額位置, 振出枠位置, 年位置, 月位置, 日位置, 会社名位置, 渡り位置;
  QString 社名フォント名;  // as stored (a blank means 既定社名フォント)
  QString 社名図形;        // file name in ZUG, as stored
  QString 図形大きさW, 図形大きさH;  // millimetres, as typed
  QString 印字社名データ種;
  QString 渡りの印字有無;
};
設定 設定読込み();

// Appends the row of 設定項目 with NO when none has that key; 値 "文字"
// stands for one blank and "数字" for "0". True when it was appended.
bool 項目保存スペース点検(const QString& 設定項目, const QString& NO, const QString& 値);
// The nine rows the printing screen makes sure of when it opens.
void 印刷画面項目点検();

// 840 from 30,000, 630 above 0, else 0; 0 without the fee.
double 振込み手数料(double 総額, bool 手数料有り);

QString FUN拾百千挿入(const QString& 四文字);
QString FUN零除去(const QString& 文字列);
// Kanji numerals of a whole amount below 10^15 (read by FUNコンマ除去数値);
// "" for 0 and for an amount that cannot be written so.
QString FUN漢字に変換(const QString& 金額文字);
// A whole amount below 10^15 in magnitude: what a cheque can carry.
bool 印字可能金額(double 金額);

QString 半角化(const QString& 文字列);
QString 全角化(const QString& 文字列);

// The amount text ("￥１，０００※" for a number, "金…円" otherwise) and the
// largest whole-point size from 基本サイズ down at which it fits 最大幅 in the
// canvas's current face; the canvas is left at that size.
QString 額面欄整形(const QString& 文字列, double 最大幅, double& フォントサイズ, printing::キャンバス& 先);

// The fixed crossing-mark picture: two parallel lines running down to the
// right with 銀行渡り between them, on a transparent ground.
const QImage& 渡り画像();

// The picture in ZUG that a stored name means; null when blank or missing.
QImage 社名図形読込み(const QString& ファイル名);

// The issue date's three parts for a day: two-digit era year, month, day.
QStringList 振出日部分(const QDate& 日付);
// The era the year digits of 振出日部分 count in ("令和"); empty when the date
// has none.
QString 振出日元号(const QDate& 日付);

// What one cheque shows, at layout positions.
struct 図 {
  QString 金額;  // the text 額面欄整形 takes
  QPointF 金額位置;
  QString 年, 月, 日;  // as typed; drawn widened at 8 points
  QPointF 年位置, 月位置, 日位置;
  enum class 社名種類 { 文字, 図形, 無し } 社名 = 社名種類::文字;
  QString 社名フォント;
  struct 行 {
    QString 文字;
    QPointF 位置;
    double サイズ = 12;
  };
  std::array<行, 4> 社名行;  // address, company, title, signer
  bool 署名を役職幅で下げる = false;  // the signer's top lowered by the title's width / 350
  QImage 社名画像;
  QRectF 社名画像枠;  // twips
  bool 渡り = true;
  QPointF 渡り位置;
};

// What the target adds to the layout positions.
struct 偏差 {
  QPointF 文字, 画像, 渡り;
};
inline constexpr 偏差 印刷偏差{{1600, -300}, {2500, 140}, {2000, 100}};
inline constexpr 偏差 画面偏差{{0, 0}, {315, 285}, {0, 0}};

// The cheque of the printing screen from the stored layout.
図 設定から図(const 設定& s, QString 金額, const QString& 年, const QString& 月, const QString& 日, 図::社名種類 社名,
             bool 渡り);

// Draws on the canvas. 印刷: the page is set to landscape for this job only,
// the document ended so the page prints, and the canvas's orientation, paper
// and font given back afterwards (also when the printer fails, which throws
// printing::印刷エラー). Otherwise the surface is cleared first.
void 描画(printing::キャンバス& 先, bool 印刷, const 図& 内容, const 偏差& 差);

// What the designer saves.
struct 設計値 {
  QString 住所, 社名, 役職名, 代表社名;
  QPointF 金額位置, 振出枠位置, 年位置, 月位置, 日位置, 会社名位置, 渡り位置;
  QString 社名フォント名;
  QString 図形大きさH, 図形大きさW;
  QString 図形パス;  // the shown picture's path; blank when none is shown
};
struct 保存結果 {
  bool 成功 = false;
  QString ファイル名;  // the picture's name in ZUG, when one was saved
  QString 内容;        // why it failed
  std::exception_ptr 原因;  // the book's failure, where it was one
};
// Brings the picture into ZUG first (never replacing a different file of
// that name), then writes every key in one transaction; on a failure
// nothing of the old layout changes.
保存結果 設計保存(const 設計値& 値);

// Suppliers with a payable balance up to and including 基準年月: ID, name,
// balance (sum of amount x side x -1) and address, by supplier ID.
struct 残高行 {
  QString 仕先ID, 会社名, 住所;
  double 買掛残高 = 0;
};
QList<残高行> 買掛残高一覧(const QString& 基準年月);
// One supplier's balance; nullopt when it has no payable line.
std::optional<double> 買掛残高(const QString& 仕先ID, const QString& 基準年月);
// The total the printing screen opens with: "0" outside 200001..299999.
QString 総額初期値(const QString& 仕先ID, const QString& 基準年月);

// A single-precision number as the keys store it.
QString 位置文字(double 値);

}  // namespace 小切手
