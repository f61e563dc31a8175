#pragma once
// Address labels on a label sheet and the printed list of names, drawn on the
// printer object or on the DM screen's preview canvas. Fitting works on
// numbers alone: a full-width character at S points is S / 2.83 mm wide, a
// line at S points 20 × S twips high.
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "direct_mail/dm_targets.h"

namespace printing {
class キャンバス;
}

// One sheet layout of ラベル設定値, in millimetres.
struct ラベル設定 {
  int16_t 列数 = 3;
  int16_t 段数 = 7;
  float 上余白 = 0;
  float 左余白 = 0;
  float 横間隔 = 0;
  float 縦間隔 = 0;
  float 高さ = 42.3f;
  float 幅 = 70;
};

// The layout of that NO, or the 3 × 7 sheet of 70 × 42.3 mm when none.
ラベル設定 宛名ラベル設定データー読込み(const QString& NO);
// The sheet editor's checks on the counts: 1 to 6 columns, one row or more.
// A stored layout that fails them comes from a damaged or foreign book.
bool ラベル枚数正常(const ラベル設定& 設定);

// Starting sizes (points) for a cell of that size (mm).
void ラベルに対応フォント設定(double 幅, double 高さ, double& 住所サイズ, double& 氏名サイズ);
// Lowers サイズ (at most 300 steps) until the text fits the width.
void 文字列横サイズ調整(double 幅, const QString& 文字列, double& サイズ);
// Lowers サイズ (at most 150 steps) until one line fits the height (twips of the target).
void 氏名縦サイズ調整(double 高さ, double& サイズ);
// Up to three lines for the width, blanks removed; 測定サイズ is lowered
// when the address does not fit on one line.
void 住所の編集(const QString& 住所, QString& 一行, QString& 二行, QString& 三行, double 幅, double& 測定サイズ);
// Dashes and prolonged sound marks as the hyphen a vertical face stands upright.
void 縦不向き文字入換え(QString& 文字列);
// The postal code in one column, last character first, 0.8 characters apart.
void 縦書き用郵便番号(const QString& 郵便番号, double x, double y, printing::キャンバス& 先, double 縮尺);

enum class ラベル種類 { 横書き, 氏名のみ, バーコード, 縦書き };
// The check boxes: barcode first, then no address, then vertical.
ラベル種類 ラベル種類選択(bool バーコード, bool 住所無し, bool 縦書);
// Barcode magnification for a cell (mm).
float バーコード倍率(double 幅, double 高さ);
// A name over 16 characters on two lines; 二行 empty for one.
void 氏名分割(const QString& 氏名, QString& 一行, QString& 二行);

// What one label is drawn with.
struct ラベル書式 {
  QString 宛名書体;
  bool 縦書 = false;  // the face of the name on name-only and barcode labels
  bool 印刷 = false;  // the printer (56.7 twips a mm, 282 off) or the preview (39.4)
  bool 枠 = false;
};

// One label at (左, 上) of 幅 × 高さ mm; 格納名 "無し" takes the register's name.
void 宛名ラベル一名分(ラベル種類 種類, const QString& 顧客ID, printing::キャンバス& 先, float 左, float 上, float 幅,
                 float 高さ, const ラベル書式& 書式, const QString& 格納名);

// The labels of page 現在頁 (1-based), or with 全部 from it to the last, each
// sheet ended by PLホーム. Gives the sheets drawn; none from a sheet whose
// counts fail ラベル枚数正常.
int 宛名ラベル連続印刷(printing::キャンバス& 先, const std::vector<印刷対象者>& 対象, const ラベル設定& 設定,
                   ラベル種類 種類, const ラベル書式& 書式, int32_t 現在頁, bool 全部);

// The list of names: 100 a page, page 現在頁 or from it to the last (全部).
// 見出し月 is the month in era form, リスト名 the list shown. Gives the pages.
int 氏名のみ一覧印刷(printing::キャンバス& 先, const std::vector<印刷対象者>& 対象, bool 印刷, int32_t 現在頁, bool 全部,
                 const QString& 見出し月, const QString& リスト名);
// Field of 4 for a sequence number, right-aligned.
QString 連番表示(int64_t n);
