#pragma once
// Postcards addressed in vertical writing: the addressee's code in the seven
// printed boxes, the address and name in columns, and the shop's block at
// the lower left. Positions are twips on the 100 × 148 mm card; the preview
// draws them times its scale.
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "direct_mail/dm_targets.h"

namespace printing {
class キャンバス;
}

// The shop's data for postcards; 電話 carries "℡" in front when not blank.
struct 葉書自社データ {
  QString 郵便番号, 住所1, 住所2, 社名, 電話;
  bool 空() const;
};
葉書自社データ 葉書用自社データー読込み();

struct 葉書書式 {
  QString 宛名書体 = QStringLiteral("ＭＳ 明朝");
  QString 自社名書体;  // blank: "ＭＳ 明朝"
  bool 自社名 = true;
  bool 年賀 = true;   // false: an ordinary card, the shop block 820 lower
  bool 印刷 = true;   // the printer; else the preview at 縮小率
  double 縮小率 = 1;
};

// Top of a name column and its size (points) for the text.
double FUN縦書開始位置(const QString& 文字列, double& サイズ);
// The address columns: 17 characters each, the third takes the rest.
QStringList 葉書住所列(const QString& 住所);
// The name's columns: up to 16 characters with " 様" in one, longer ones
// split with "　様" after the second half. 文字列 is what sizes them.
QStringList 葉書氏名列(const QString& 氏名, QString& 寸法文字列);

// One column at card position (x, y) in twips at scale 縮尺, size in points.
void 縦書き印字(printing::キャンバス& c, double x, double y, const QString& 文字列, double サイズ, double 縮尺);
// 1 when a line of that size at that top ends below the printable height.
int FUN葉書文字印刷位置点検(const printing::キャンバス& c, double 上, double サイズ);

// One card; on the preview 枠 receives the code boxes. Not ended here.
void 葉書一名分印字(printing::キャンバス& c, const QString& 顧客ID, const QString& 氏名, const 葉書書式& 書式,
                 const 葉書自社データ& 自社, QList<QRectF>* 枠 = nullptr);

// The run: the card of 現在頁 (1-based), or with 全部 every card from it on.
// On the printer the margins move the code digits, the postcard paper is
// set before every card (two detections a run), each card is a job of its
// own, and A4 is set back after the run. Gives the cards drawn.
int 葉書連続印刷(printing::キャンバス& c, const std::vector<印刷対象者>& 対象, int32_t 現在頁, bool 全部,
             const 葉書書式& 書式, QList<QRectF>* 枠 = nullptr, const std::function<void(int)>& 残り = {});
