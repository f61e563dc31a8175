#pragma once
// The printer object and the picture boxes that preview its pages: a page
// canvas in twips (1440 per inch) with a movable origin (ScaleLeft,
// ScaleTop), a current print position, the current font and colour, text
// that ends its line or stays on it, lines, boxes, pictures, pages and
// documents. What is drawn goes to a target: a printer or a PDF file,
// preview images, or a recording that tests read.
//
// Text measuring needs a QGuiApplication (the fonts): tests that print run
// under QTEST_MAIN with the offscreen platform.
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/print_error.h"

class QPainter;
class QSaveFile;

namespace printing {

// Paper codes and orientations as the printer object numbers them.
enum : int { 用紙A4 = 9, 用紙A5 = 11, 用紙B4 = 12, 用紙B5 = 13, 用紙葉書 = 43, 用紙ユーザー = 256 };
// The printer object's error for a value a property cannot take (a paper
// code the printer refuses).
inline constexpr int 不正値エラー番号 = 380;
enum : int { 縦向き = 1, 横向き = 2 };

struct 用紙設定 {
  int PaperSize = 用紙A4;
  int Orientation = 縦向き;
  // Above 0: roll paper of that width in millimetres instead of the sheet.
  // A roll's page is the roll's width and as long as what is drawn on it.
  double ロール幅 = 0;
  // Twips; above 0 they replace the code's width or height (a user size
  // takes both).
  double 幅 = 0;
  double 高さ = 0;
};

// Whether the code is one the paper table knows: A4, A5, B4, B5, the
// postcard and the user size (which needs its width and height).
bool 用紙番号有り(const 用紙設定& 設定);
// The sheet of the code in the orientation's portrait form, in millimetres.
QSizeF 用紙の大きさ(const 用紙設定& 設定);

// The length a roll reports before its page is drawn: the 297 mm receipt
// printer drivers give a roll page by default.
inline constexpr double ロール公称長 = 297;

// The paper and its printable area in twips. Page positions count from the
// printable area's top left.
struct 用紙寸法 {
  QSizeF 用紙;
  QRectF 印字域;
};

// The code's sheet in the orientation, printable area inset by 余白 twips
// on every side. A code outside the table counts as A4. A roll is its width
// by its nominal length.
用紙寸法 標準用紙(const 用紙設定& 設定, double 余白);

// The page of a roll cut after the drawing: 範囲 is what was drawn, in twips
// from the printable area's top left; 余白 the unprintable edges in twips.
// The page runs along the roll to the far edge of the drawing (its bottom
// in portrait, its right in landscape) plus the edge.
QPageSize ロール用紙(const 用紙設定& 設定, const QRectF& 範囲, const QMarginsF& 余白);

// Everything a drawing call carries besides its coordinates.
struct 描画書式 {
  QString フォント名;  // as set; a leading "@" asks for the vertical form
  double フォントサイズ = 12;
  bool 太字 = false;
  bool 斜体 = false;
  bool 下線 = false;
  int 色 = 0;     // colour long R + 256 G + 65536 B
  int 線幅 = 1;   // DrawWidth, device pixels
  QPointF 原点;   // ScaleLeft, ScaleTop
  int 頁 = 1;

  // The face to draw and measure with: pixel size in twips, no "@".
  QFont フォント() const;
  bool 縦書き面() const { return フォント名.startsWith(u'@'); }
};

// The face text of that format is drawn in one bit a dot, a dot being 一点
// twips (a painter without text anti-aliasing: the receipt printer's
// raster): a Mincho face too small for its hairlines to keep a dot is the
// gothic face of the same size, whose advances are the same.
描画書式 一ビット書式(const 描画書式& 書式, double 一点);

// A line's width in twips in the face 書式 makes, as the screen and the
// recording target measure it; measured once per face and text.
double 文字列幅(const 描画書式& 書式, const QString& 行);

// Where the drawing goes. Positions are twips from the top left of the
// printable area.
class 出力先 {
 public:
  virtual ~出力先() = default;
  virtual QString 名前() const = 0;
  virtual 用紙寸法 寸法(const 用紙設定& 設定) const = 0;
  // Whether the target takes the paper (the printer object's error 380
  // when not).
  virtual bool 用紙可(const 用紙設定& 設定) const { return 用紙番号有り(設定); }
  // Twips of one device pixel (the unit of DrawWidth).
  virtual double 画素() const = 0;

  // A document begins before its first drawing, turns its pages, and is
  // either handed to the printer (終了) or thrown away (破棄). A target that
  // cannot print throws 印刷エラー from 文書開始 or 改頁.
  virtual void 文書開始(const 用紙設定& 設定) = 0;
  virtual void 改頁(const 用紙設定& 設定) = 0;
  virtual void 文書終了() = 0;
  virtual void 文書破棄() = 0;
  // Whether the printer would take a job now, asked outside a document;
  // throws 印刷エラー when it would not. By default a job is begun and thrown
  // away; a print queue answers from its state without a job.
  virtual void 点検(const 用紙設定& 設定) {
    文書開始(設定);
    文書破棄();
  }
  // Clears the surface (picture boxes).
  virtual void 消去(int 背景色) = 0;

  // 位置 is the top left of the text's cell.
  virtual void 文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) = 0;
  // Characters stacked downwards from 位置 in a column to the left of it.
  virtual void 縦文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) = 0;
  virtual void 線(QPointF 始点, QPointF 終点, const 描画書式& 書式) = 0;
  virtual void 箱(QRectF 枠, bool 塗り, const 描画書式& 書式) = 0;
  virtual void 画像(QRectF 枠, const QImage& 画像, const 描画書式& 書式) = 0;

  // A printer's own fonts measure as the printer prints them: the width of
  // the text and the height of a line in twips. None for the faces drawn.
  virtual std::optional<double> 装置文字幅(const QString& 文字列, const 描画書式& 書式) const {
    (void)文字列;
    (void)書式;
    return {};
  }
  virtual std::optional<double> 装置行高(const 描画書式& 書式) const {
    (void)書式;
    return {};
  }
};

// A target that draws with QPainter. The derived class supplies the active
// painter for the current page, with its transform taking page twips to the
// device.
class 描画出力先 : public 出力先 {
 public:
  描画出力先();
  ~描画出力先() override;
  void 文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) override;
  void 縦文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) override;
  void 線(QPointF 始点, QPointF 終点, const 描画書式& 書式) override;
  void 箱(QRectF 枠, bool 塗り, const 描画書式& 書式) override;
  void 画像(QRectF 枠, const QImage& 画像, const 描画書式& 書式) override;
  void 消去(int 背景色) override;

 protected:
  virtual QPainter& 描画器() = 0;

  // Roll paper: the page's size must be known before its first drawing, and
  // it depends on all of them. So the drawing of a page is kept, with the
  // extent of what it covers, and drawn when the page ends.
  void 保留開始();
  bool 保留中() const { return bool(保留_); }
  QRectF 保留範囲() const;
  // Draws the kept page through 描画器(); keeping stops.
  void 保留再生();
  void 保留破棄();

 private:
  bool 保留(const QRectF& 範囲, std::function<void()> 描画);
  struct 保留頁;
  std::unique_ptr<保留頁> 保留_;
};

// Each job drawn into a PDF of its own, kept in memory until the document
// ends; the derived class says what the page is and where the finished file
// goes (a file, a print job). A cancelled document leaves nothing.
class PDF作成出力先 : public 描画出力先 {
 public:
  PDF作成出力先();
  ~PDF作成出力先() override;
  void 文書開始(const 用紙設定& 設定) override;
  void 改頁(const 用紙設定& 設定) override;
  void 文書終了() override;
  void 文書破棄() override;

 protected:
  QPainter& 描画器() override;
  // The page for the paper: its size, orientation and unprintable edges. A
  // roll's gives the edges around the page cut after its drawing.
  virtual QPageLayout 版面(const 用紙設定& 設定) const = 0;
  // Before the first drawing of a document; throws 印刷エラー when the
  // document could not go out.
  virtual void 準備() {}
  // The whole finished document and its first page; throws 印刷エラー when
  // it does not go out.
  virtual void 引渡し(const QByteArray& pdf, const QPageLayout& 最初の頁) = 0;
  // The document was thrown away after 準備.
  virtual void 取消し() {}

 private:
  struct 文書;
  void ロール頁出力();
  void 頁開始(const QPageLayout& 版);
  std::unique_ptr<文書> 文書_;
};

// Writes the bytes as the file at 置き先, under a temporary name renamed when
// every byte is on the disk: a failed write (a full disk) leaves no file and
// throws 印刷エラー.
void ファイル全体書込み(const QString& 置き先, const QByteArray& 内容);

// Each job as a PDF file of its own in a folder: named by the date and time
// it began and a counter, written under a temporary name and renamed when
// the document ends, so a cancelled or failed job leaves no file.
class PDF出力先 : public PDF作成出力先 {
 public:
  // 保存時 runs with the path of each file written.
  PDF出力先(QString 名前, QString フォルダ, std::function<void(const QString&)> 保存時 = {});
  ~PDF出力先() override;
  QString 名前() const override { return 名前_; }
  用紙寸法 寸法(const 用紙設定& 設定) const override;
  double 画素() const override;
  // The file of the last finished job ("" before the first).
  QString 最終ファイル() const { return 最終_; }

 protected:
  QPageLayout 版面(const 用紙設定& 設定) const override;
  void 準備() override;
  void 引渡し(const QByteArray& pdf, const QPageLayout& 最初の頁) override;
  void 取消し() override;

 private:
  QString 名前_, フォルダ_, 最終_;
  std::function<void(const QString&)> 保存時_;
  std::unique_ptr<QSaveFile> ファイル_;
};

// Picture-box preview: one image per page, white unless cleared in another
// colour. NewPage adds a page; Cls leaves one blank page.
class プレビュー出力先 : public 描画出力先 {
 public:
  // 大きさ in twips; 画素寸法 twips per screen pixel (15 at 96 dpi). The
  // image has 画素比 device pixels to a screen pixel and says so (its
  // devicePixelRatio), so at 125-200 % it is shown as sharp as the text beside
  // it; 0 takes the screen's.
  explicit プレビュー出力先(QSizeF 大きさ, double 画素寸法 = 15, double 画素比 = 0);
  ~プレビュー出力先() override;
  QString 名前() const override { return {}; }
  用紙寸法 寸法(const 用紙設定& 設定) const override;
  // Lines' widths count screen pixels, whatever the ratio.
  double 画素() const override { return 画素_; }
  double 画素比() const { return 画素比_; }
  void 文書開始(const 用紙設定&) override {}
  void 改頁(const 用紙設定& 設定) override;
  void 文書終了() override {}
  void 文書破棄() override {}
  void 消去(int 背景色) override;

  int 頁数() const { return int(頁_.size()); }
  QImage ページ(int 番号) const;  // 1-based
  // The part of a page 範囲 (twips) covers, at the image's ratio.
  QImage ページ(int 番号, const QRectF& 範囲) const;
  // A new size starts over with one blank page.
  void 大きさ変更(QSizeF 大きさ);

 protected:
  QPainter& 描画器() override;

 private:
  void 描画終了() const;
  QSizeF 大きさ_;
  double 画素_;
  double 画素比_;
  int 背景_ = 0xFFFFFF;
  mutable QList<QImage> 頁_;
  mutable std::unique_ptr<QPainter> 描画器_;
};

// One call that reached a recording target.
struct 記録 {
  enum 記録種類 { 文書開始, 文字, 縦文字, 線, 箱, 塗り箱, 画像, 改頁, 文書終了, 文書破棄, 消去 };
  記録種類 種類;
  QPointF 位置;  // in the canvas's units, as CurrentX/CurrentY were (origin included)
  QPointF 終点;  // lines and boxes; the bottom right of a picture
  QString 文字列;
  描画書式 書式;
  用紙設定 用紙 = {};  // document starts and new pages
};

// Keeps every call; draws nothing. Its pages are the standard papers with
// a 240-twip margin.
class 記録出力先 : public 出力先 {
 public:
  explicit 記録出力先(QString 名前 = QStringLiteral("記録"));
  QString 名前() const override { return 名前_; }
  用紙寸法 寸法(const 用紙設定& 設定) const override;
  bool 用紙可(const 用紙設定& 設定) const override;
  double 画素() const override { return 2.4; }
  void 文書開始(const 用紙設定& 設定) override;
  void 改頁(const 用紙設定& 設定) override;
  void 文書終了() override;
  void 文書破棄() override;
  void 消去(int 背景色) override;
  void 文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) override;
  void 縦文字(QPointF 位置, const QString& 文字列, const 描画書式& 書式) override;
  void 線(QPointF 始点, QPointF 終点, const 描画書式& 書式) override;
  void 箱(QRectF 枠, bool 塗り, const 描画書式& 書式) override;
  void 画像(QRectF 枠, const QImage& 画像, const 描画書式& 書式) override;

  QList<記録> 一覧;
  // The paper codes this printer takes; empty: those of the paper table.
  QList<int> 受付用紙;
  // Runs when a document begins: a test throws here to play a failing
  // printer, or moves its clock to play a slow one.
  std::function<void()> 開始時;
  // Runs when a document ends, before it counts as handed over: a test
  // throws here to play a print queue that refuses the finished job.
  std::function<void()> 終了時;
  // The text calls only, in order.
  QList<記録> 文字一覧() const;

 private:
  void 追加(記録::記録種類 種類, QPointF 位置, QPointF 終点, const QString& 文字列, const 描画書式& 書式);
  QString 名前_;
};

// What the printer object prints for a number: a blank in the sign's place
// unless it is negative, and one blank after it (" 3 ", "-3 ").
QString 数値印字文字(long long 値);

// How Print leaves the position: on the next line's start, after the text,
// or where the text began (据置: not measured, for a caller that sets the
// position again before anything reads it).
enum class 行末 { 改行, 継続, 据置 };
enum class 線種 { 線, 箱, 塗り箱 };

// The printer object's model over a target. Properties are plain members
// as the printer object had them; they take effect at the next drawing.
class キャンバス {
 public:
  explicit キャンバス(std::shared_ptr<出力先> 先);
  ~キャンバス();
  キャンバス(const キャンバス&) = delete;
  キャンバス& operator=(const キャンバス&) = delete;

  double CurrentX = 0;
  double CurrentY = 0;
  QString FontName = QStringLiteral("ＭＳ 明朝");
  double FontSize = 12;  // points
  bool FontBold = false;
  bool FontItalic = false;
  bool FontUnderline = false;
  int ForeColor = 0;         // colour long
  int BackColor = 0xFFFFFF;  // colour long; Cls clears in it
  int DrawWidth = 1;         // device pixels
  double ScaleLeft = 0;      // x of the printable area's left edge
  double ScaleTop = 0;       // y of its top edge
  int Orientation = 縦向き;
  int PaperSize = 用紙A4;
  double ロール紙幅 = 0;  // millimetres; above 0 the paper is a roll (用紙設定::ロール幅)
  double 用紙幅 = 0;      // twips; above 0 they replace the sheet's (用紙設定::幅, 高さ)
  double 用紙高さ = 0;

  // Sets PaperSize (with the user size's width and height in twips) as the
  // printer object's property does: a code the printer refuses throws
  // 印刷エラー 380 and leaves the paper as it was.
  void 用紙指定(int 番号, double 幅 = 0, double 高さ = 0);

  QString DeviceName() const { return 先_->名前(); }
  int Page() const { return 頁_; }
  // The paper and the printable area in twips.
  double Width() const;
  double Height() const;
  double ScaleWidth() const;
  double ScaleHeight() const;

  // Prints at the current position. A line end moves CurrentY down one
  // line (TextHeight) and CurrentX to the left edge (ScaleLeft); staying on
  // the line leaves CurrentX after the text; 据置 leaves it where the last
  // line began. Line breaks inside the text end lines as well. The first
  // output of a document begins it.
  void Print(const QString& 文字列 = {}, 行末 末 = 行末::改行);
  // Moves to text column 列 (1 at the left edge, one average character of
  // the current font each); a column below 1 counts as 1, and a position
  // already past the column goes to that column of the next line.
  void Tab(int 列);
  // The width of one of Tab's columns in the current font.
  double Tab幅() const;
  // Width of the text and height of its lines in twips. A line is one em
  // (20 twips a point), as with the Windows faces the layouts were made for;
  // the IPA faces' own line box is a tenth taller and would push the last
  // rows of a full page off the paper.
  double TextWidth(const QString& 文字列) const;
  double TextHeight(const QString& 文字列 = {}) const;
  // A line, a box or a filled box from (x1, y1) to (x2, y2) in 色 (ForeColor
  // when not given); the position ends at (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<int> 色 = {}, 線種 種 = 線種::線);
  // Line for each of the lines in turn, in one colour: the same calls, the
  // format taken once (a dashed rule is a hundred lines).
  void 線群(const std::vector<QLineF>& 線々, std::optional<int> 色 = {});
  // The picture stretched into the rectangle; a width or height of 0 or less
  // takes the picture's own size.
  void PaintPicture(const QImage& 画像, double x, double y, double 幅 = 0, double 高さ = 0);
  // Vertical writing: the characters stacked downwards from (x, y) in the
  // current face, full-width ones upright, half-width ones turned a quarter
  // turn clockwise; the column lies to the left of x.
  void 縦書き(double x, double y, const QString& 文字列);
  void NewPage();
  void EndDoc();
  void KillDoc();
  void Cls();
  // Asks the printer whether it would take a job (出力先::点検); throws
  // 印刷エラー when not. Inside a document the printer has taken it already.
  void 点検();

  bool 文書中() const { return 文書中_; }
  出力先& 出力() const { return *先_; }
  std::shared_ptr<出力先> 出力共有() const { return 先_; }
  // Another target: an open document is ended first, and the properties
  // start from their defaults as on a freshly chosen printer.
  void 出力先変更(std::shared_ptr<出力先> 先);
  void 既定値へ();
  描画書式 書式() const;

 private:
  void 文書確認();
  void 位置初期化();
  // TextWidth of a text without line breaks in the format f; the height of
  // one line in it.
  double 一行の幅(const 描画書式& f, const QString& 行) const;
  // One line of Print at the position in the format f, the position left
  // as 末 tells.
  void 一行印字(const 描画書式& f, const QString& 行, 行末 末);
  double 行高(const 描画書式& f) const;
  用紙設定 用紙() const { return {PaperSize, Orientation, ロール紙幅, 用紙幅, 用紙高さ}; }
  QPointF 頁位置(double x, double y) const { return {x - ScaleLeft, y - ScaleTop}; }

  std::shared_ptr<出力先> 先_;
  bool 文書中_ = false;
  int 頁_ = 1;
};

// The system's printers. The screens library installs the QPrinterInfo one
// at start; tests install a fake or an empty one.
class システムプリンター {
 public:
  virtual ~システムプリンター() = default;
  virtual QStringList 名前一覧() const = 0;  // in the system's order
  virtual QString 既定() const = 0;          // "" when there is none
  virtual std::shared_ptr<出力先> 作成(const QString& 名前) = 0;
};

// Printers of fixed names that record; the same target comes back for a
// name every time, so a test can read what was printed on it.
class 記録プリンター一覧 : public システムプリンター {
 public:
  explicit 記録プリンター一覧(QStringList 名前, QString 既定 = {});
  QStringList 名前一覧() const override { return 名前_; }
  QString 既定() const override { return 既定_; }
  std::shared_ptr<出力先> 作成(const QString& 名前) override { return 記録先(名前); }
  std::shared_ptr<記録出力先> 記録先(const QString& 名前);

 private:
  QStringList 名前_;
  QString 既定_;
  std::map<QString, std::shared_ptr<記録出力先>> 先_;
};

// The built-in printer that writes each job to a PDF file, so a machine
// without printers still prints. It tells the user where each file went:
// a job of its own at once, the jobs of an open run (印刷一括) together.
inline const QString 内蔵PDF名 = QStringLiteral("PDF");
// Where its files go: the program folder's "PDF/".
QString PDFフォルダ();

// A run of jobs that one command sends (postcards, every customer's
// invoice, a list a job a page). While a run is open the built-in printer's
// files are kept back, and the run says once, when it ends, where they
// went: the files when few, else the folder and their number. A run left by
// an exception, marked 中断, or whose built-in printer failed a job, says
// which files were written before. Runs nest: an inner one joins the
// outermost, which speaks for all; inside a run without a box every file is
// told without one. Other printers print as without a run, but for a job
// that waits in its queue: a run that tells by a box follows its jobs again
// when it ends and says once, for each queue, those its printer cannot
// print now (print_queue::一括の後).
// A run ends by 終了(), where its words are said. One left without it (an
// exception, an early return) says nothing as it is destroyed: its words
// wait for the event loop, or for the close of a run open by then, so no
// box is shown from a destructor and none is lost.
class 印刷一括 {
 public:
  enum class 案内 {
    箱,    // a message box
    箱なし  // through the note (箱なし案内設定): a receipt at the counter
  };
  explicit 印刷一括(案内 方法 = 案内::箱);
  ~印刷一括();
  印刷一括(const 印刷一括&) = delete;
  印刷一括& operator=(const 印刷一括&) = delete;
  // The run stopped part-way though no exception leaves it (a caller that
  // catches the failure itself).
  void 中断();
  // The run's end: at the outermost level its words are said here, those of
  // runs left before it first. Once; the run is closed from here on.
  void 終了();

 private:
  int 例外数_;
  bool 終了済_ = false;
};

// Whether a run is open.
bool 一括中();
// Whether a job that will wait in its queue is said by the open run when it
// ends, with the run's other jobs, rather than at once: inside a run that
// tells by a box.
bool 一括で案内();

// The name the documents ended in its scope go by: the queue's job name and
// the repeat question's (an invoice by its customer). Scopes nest, the
// innermost names; outside any a document has no name of its own.
class 文書名 {
 public:
  explicit 文書名(QString 名前);
  ~文書名();
  文書名(const 文書名&) = delete;
  文書名& operator=(const 文書名&) = delete;

 private:
  QString 前_;
};
QString 現在の文書名();

// Whether a document goes to the queue though its earlier job still waits
// there (the shop pressed again when nothing came out): asked once a run,
// naming the documents that wait; the answer holds for the run's other
// documents that wait. A document with nothing waiting goes without a word.
bool 再印刷確認(const QString& 待ち行列, const QByteArray& データ);

// Where a file the run tells without a box is said: the shell puts it on the
// main window's status bar; by default it goes to the log. Returns the
// previous one.
using 案内先 = std::function<void(const QString&)>;
案内先 箱なし案内設定(案内先 先);

// Installs the system's printers (nullptr: none) and makes the system's
// default the current printer; returns the previous list.
std::shared_ptr<システムプリンター> システムプリンター設定(std::shared_ptr<システムプリンター> 一覧);
// The installed printers in the system's order, then the built-in "PDF"
// (left out when a system printer carries that name).
QStringList 導入済みプリンター();
// Tests leave out the built-in printer to play a machine without any.
void 内蔵PDF設定(bool 有り);
// The program's one printer object: the system's default printer until
// another is chosen, the built-in "PDF" when the system has none.
キャンバス& Printer();
// Makes the installed printer of exactly that name, or the device file of
// that name (a name beginning with "/"), the current printer; false, and
// nothing changes, when there is none. Choosing the current
// printer again keeps its state and its open document.
bool プリンター切替(const QString& 名前);

// The printer the program prints on when none is chosen: the system's
// default, else its first printer, else the built-in "PDF".
QString 既定プリンター名();
// Makes a printer that is not there the current printer: every job on it and
// every probe of it throws 印刷エラー with 案内 (the shop's words), so what
// was meant for it goes nowhere else. It carries the name it was chosen by.
void 不在プリンター設定(const QString& 名前, const QString& 案内);

// "ＭＳ 明朝", "ＭＳ ゴシック" and their P forms drawn in the IPA faces.
void フォント置換();

}  // namespace printing
