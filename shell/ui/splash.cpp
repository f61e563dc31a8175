/*
 * Builds the start-up window: captions and an optional picture over a painted colour gradient. The
 * constructor creates the labels, sizes the window, loads the picture and then lays everything
 * out. 配置 works from the current size alone, and resizeEvent calls it again whenever that changes,
 * for example on maximising. The message labels start hidden but are placed with the rest, so
 * showing one needs no new layout.
 */
#include "shell/ui/splash.h"

#include <QFileInfo>
#include <new>
#include "platform/file_read.h"
#include "platform/picture.h"

#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "common/ui/window_placement_ui.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/serial.h"
#include "shell/startup.h"
#include "platform/screen.h"

namespace {
QLabel* 見出し(QWidget* parent, const char* name, const QString& text, double pt, bool bold = true) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromUtf8(name));
  QFont f("ＭＳ 明朝");
  f.setPointSizeF(pt);
  f.setBold(bold);
  l->setFont(f);
  l->setStyleSheet("color: white; background: transparent;");
  // 配置 centres by the label's width, so the label is fitted to its text after font and style are
  // set; callers that add padding later must fit it again.
  l->adjustSize();
  return l;
}
}  // namespace

SplashScreen::SplashScreen(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
  setObjectName("オープニング画面");
  setWindowTitle("オープニング画面");
  LblQuillex = 見出し(this, "LblQuillex", "QUILLEX", 28);
  Lbl総合管理システム = 見出し(this, "Lbl総合管理システム", "総合管理システム", 36);
  Lbl総合管理システム2 = 見出し(this, "Lbl総合管理システム2", "総合管理システム", 36);
  Lbl総合管理システム2->hide();
  Lblシステム起動中 = 見出し(this, "Lblシステム起動中", "システム起動中", 20);
  LblMSG = 見出し(this, "LblMSG", "しばらく お待ち下さい プリンターの点検中", 18);
  LblMSG->setStyleSheet("color: navy; background: white; padding: 6px;");
  LblMSG->adjustSize();
  LblMSG->hide();
  Lbl_コピー中MSG = 見出し(this, "Lbl_コピー中MSG", "基本データーのコピー中", 18);
  Lbl_コピー中MSG->setStyleSheet("color: navy; background: white; padding: 6px;");
  Lbl_コピー中MSG->adjustSize();
  Lbl_コピー中MSG->hide();
  Image0 = new QLabel(this);
  Image0->setObjectName("Image0");
  Image0->setStyleSheet("background: transparent;");
  MSComm1 = serial::作成(this);

  // Small displays start at 12000 x 9000 twips before taking the main window's size.
  if (screen::大きさ().height() <= 9000) resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(9000));
  else if (QWidget* m = 主画面()) resize(m->size());
  setWindowState(Qt::WindowMaximized);
  // Loaded before the layout, which needs the picture's final width to centre it.
  コンピューターイメージ読込み();
  オープニング画面作成();
}

void SplashScreen::コンピューターイメージ読込み() {
  // A missing or unreadable picture keeps the design picture; what lies
  // there instead, or a picture too large for the memory left, is said.
  const QString file = paths::プログラムフォルダ() + "コンピューター本体.WMF";
  // Stays null when either handler below runs; the label is then left alone and the start goes on.
  QPixmap pic;
  try {
    pic = QPixmap::fromImage(picture::読込み(file));
  } catch (const file_read::読めない&) {
    // The exception can be fetched only inside the handler; outside it current_exception() would
    // be null.
    const 起動時障害文面 文 = 起動時障害文(std::current_exception());
    msgbox::MsgBox(文.本文 + "\r\r絵を 出さずに 続けます", msgbox::vbOKOnly + msgbox::vbExclamation, {}, 文.詳細);
  } catch (const std::bad_alloc&) {
    const QFileInfo fi(file);
    msgbox::MsgBox("メモリーが 足りないため 絵を 読み込めませんでした\r\rファイル [ " + fi.fileName() + " ]\rフォルダー [ " +
                       fi.absolutePath() + " ]\r\r絵を 出さずに 続けます",
                   msgbox::vbOKOnly + msgbox::vbExclamation, {}, file + " : std::bad_alloc");
  }
  if (!pic.isNull()) {
    Image0->setPixmap(pic);
    Image0->adjustSize();
  }
}

void SplashScreen::オープニング画面作成() {
  if (QWidget* m = 主画面()) resize(m->size());
  配置();
  update();
}

// Stacks the three captions from an eighth of the height, a twentieth apart. At a height of 800
// the first stands at 100; if it is 50 high, the next stands at 100 + 50 + 40 = 190. The picture
// takes the position after the last caption.
void SplashScreen::配置() {
  const int w = width();
  int y = height() / 8;
  for (QLabel* l : {LblQuillex, Lbl総合管理システム, Lblシステム起動中}) {
    l->move((w - l->width()) / 2, y);
    y += l->height() + height() / 20;
  }
  // Comes after the loop because it copies the y just given to the first label.
  Lbl総合管理システム2->move((w - Lbl総合管理システム2->width()) / 2, Lbl総合管理システム->y());
  Image0->move((w - Image0->width()) / 2, y);
  Lbl_コピー中MSG->move((w - Lbl_コピー中MSG->width()) / 2, height() * 3 / 4);
  LblMSG->move((w - LblMSG->width()) / 2, (height() - LblMSG->height()) / 2);
}

void SplashScreen::resizeEvent(QResizeEvent*) { 配置(); }

void SplashScreen::paintEvent(QPaintEvent*) {
  // Blue at the top fading to near white at the bottom.
  QPainter p(this);
  const double h = screen::pixelsToTwipsY(height());
  // Scales the height in twips to 0 .. 255: a quarter of the way down gives 63.75, so red and
  // green are 64 while blue stays 255.
  const double k = 255.0 / h;
  // At least one pixel, since a step of 0 would keep the loop from ending.
  const int band = qMax(1, screen::twipsToPixelsY(50));
  for (int y = 0; y < height(); y += band) {
    const int c = int(std::lround(k * screen::pixelsToTwipsY(y)));
    p.fillRect(0, y, width(), band, QColor(qBound(0, c, 255), qBound(0, c, 255), 255));
  }
}
