#pragma once
// ESC/POS for a receipt printer without a driver (a device file or a raw
// queue): the drawn page rendered at the printer's own resolution, one bit
// a dot, as GS v 0 raster bands; the printer's device fonts "Japanese11",
// "Japanese12" and "Japanese22" as text in Shift-JIS kanji mode with their
// character sizes.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "platform/printing.h"
#include "platform/receipt_device.h"

namespace escpos {

inline constexpr double 解像度 = 203;              // dots per inch
inline constexpr double ドット = 1440.0 / 解像度;  // twips of one dot
inline constexpr int 帯高 = 64;                    // rows of one raster band, at most

// Dots across the printable width of a roll: 576 for 80 mm paper and
// wider, 384 for narrower (58 mm).
int 印字幅(double 紙幅mm);

// One bit a dot: a pixel darker than middle grey prints. Format_Mono, with
// colour index 1 black.
QImage 二値化(const QImage& 画像);
// Rows of a band of that many bytes across: 帯高, fewer where a band would
// exceed receipt_device::帯バイト上限 (the device is written band by band).
int 帯の行数(int 幅バイト);
// The image as GS v 0 bands of 帯の行数 rows (the last one shorter), its
// width rounded up to whole bytes.
QByteArray ラスター(const QImage& 二値);
// The bands of the bytes read back into one image (white where nothing was
// sent), for checks; other commands are skipped.
QImage ラスター復号(const QByteArray& バイト);

// A refusal of the printer's device as the print error the callers of a
// print target know, saying how many bytes of the job had reached it.
class 機器の印刷エラー : public printing::印刷エラー {
 public:
  explicit 機器の印刷エラー(const receipt_device::機器エラー& e);
  qsizetype 届いた() const { return 届いた_; }

 private:
  qsizetype 届いた_;
};

// Character size of a device font: width and height magnification; none for
// any other face.
struct 倍率 {
  int 幅 = 1;
  int 高さ = 1;
};
std::optional<倍率> 装置書体(const QString& 書体名);

QByteArray 文字サイズ(倍率 m);  // GS ! n
QByteArray 漢字モード();        // FS C 1 (Shift-JIS), FS & (kanji on)
QByteArray 漢字モード解除();    // FS .
QByteArray 紙送り(int ドット数);  // ESC J n, as many as it takes

// Dots of a half-width character and of a line in the device fonts.
inline constexpr int 半角幅 = 12;
inline constexpr int 文字高 = 24;
inline constexpr int 行間 = 6;

// The printer object on such a printer. Each document is kept until it
// ends and then sent as one job through receipt_device::送信: ESC @, the
// drawing above the first device-font line as raster, then the device-font
// lines as text (a receipt in the device fonts is text throughout). The
// page is the roll's printable width by what is drawn.
class 直結出力先 : public printing::描画出力先 {
 public:
  using 送信関数 = std::function<void(const QString& 機器名, const QByteArray& バイト)>;
  // 送信 defaults to receipt_device::送信, with the device checked when a
  // document begins (receipt_device::送り先点検).
  explicit 直結出力先(QString 機器名, 送信関数 送信 = {});
  ~直結出力先() override;
  QString 名前() const override { return 名前_; }
  printing::用紙寸法 寸法(const printing::用紙設定& 設定) const override;
  bool 用紙可(const printing::用紙設定&) const override { return true; }
  double 画素() const override { return ドット; }
  void 文書開始(const printing::用紙設定& 設定) override;
  void 改頁(const printing::用紙設定& 設定) override;
  void 文書終了() override;
  void 文書破棄() override;
  void 消去(int) override {}
  void 文字(QPointF 位置, const QString& 文字列, const printing::描画書式& 書式) override;
  std::optional<double> 装置文字幅(const QString& 文字列, const printing::描画書式& 書式) const override;
  std::optional<double> 装置行高(const printing::描画書式& 書式) const override;

  // The bytes of the pages so far of the open document.
  QByteArray 作成済み() const { return 作成_; }
  // Whether the last document ended was not sent: the same document still
  // waited in the printer's queue, and the shop chose not to send it again.
  bool 見送った() const { return 見送り_; }

 protected:
  QPainter& 描画器() override;

 private:
  struct 文字片 {
    QPointF 位置;
    QString 文字列;
    倍率 m;
  };
  void 頁出力();
  QString 名前_;
  送信関数 送信_;
  std::function<void(const QString&)> 点検_;
  printing::用紙設定 用紙_;
  bool 文書中_ = false;
  bool 見送り_ = false;
  QByteArray 作成_;
  QList<文字片> 文字片_;
  QImage 頁画像_;
  std::unique_ptr<QPainter> 描画器_;
};

}  // namespace escpos
