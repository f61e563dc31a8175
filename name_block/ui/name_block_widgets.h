#pragma once
// The pieces of the name block designer's preview and panels: colour
// swatches, the preview with its frame, the line and logo boxes that lie
// on it, and the logo thumbnails. Places and sizes are twips
// (control_array), so positions read back what was set.
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QWidget>

// A box whose background is a colour long; a click asks for another.
class ColourSwatch : public QWidget {
  Q_OBJECT
 public:
  explicit ColourSwatch(QWidget* parent = nullptr);
  int 色() const { return 色_; }
  void 色設定(int 色);

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  int 色_ = 0;
};

// Picture1: the preview area, its drawing origin at (-200, -200) twips; it
// paints the block's fill and frame as 社名枠描画 last set them.
class PreviewArea : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewArea(QWidget* parent = nullptr);
  static constexpr double 原点 = -200;
  // The frame rectangle in the preview's coordinates, its colours and width.
  void 枠設定(const QRectF& 枠, int 枠内色, int 枠色, int 線幅);
  QRectF 枠() const { return 枠_; }
  int 線幅() const { return 線幅_; }
  int 枠色() const { return 枠色_; }
  int 枠内色() const { return 枠内色_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QRectF 枠_;
  int 枠内色_ = 0xFFFFFF, 枠色_ = 0, 線幅_ = 1;
};

// Picture社名(i): one text line on a white ground, sized to its text.
class LineBox : public QWidget {
  Q_OBJECT
 public:
  explicit LineBox(QWidget* parent = nullptr);
  // A face the platform has no such family for keeps the box's previous one.
  void 書体設定(const QString& 名前);
  QString 書体() const { return 書体_; }
  double サイズ = 11;
  int 文字色 = 0;
  QString 文字列;
  // Width and height of 文字列 in the box's face and size, twips.
  QSizeF 文字寸法() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QFont フォント(double 画素) const;
  QString 書体_ = QStringLiteral("ＭＳ 明朝");
};

// Pictureロゴ(i): the picture stretched over the box.
class LogoBox : public QWidget {
  Q_OBJECT
 public:
  explicit LogoBox(QWidget* parent = nullptr);
  QImage 画像;

 protected:
  void paintEvent(QPaintEvent* e) override;
};

// Picture3(i): the logo at its preview size, centred, shrunk only when wider.
class LogoThumbnail : public QWidget {
  Q_OBJECT
 public:
  explicit LogoThumbnail(QWidget* parent = nullptr);
  void 表示(const QImage& 画像, double w, double h, int 背景色);
  QRectF 描画枠() const { return 描画枠_; }  // twips within the thumbnail

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QImage 画像_;
  QRectF 描画枠_;
  int 背景_ = 0xFFFFFF;
};
