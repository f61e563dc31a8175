// The layout editor's pictures: the ten slots, their thumbnails, sizes and
// places on the page, and what the save writes of them.
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <cfenv>
#include <cmath>

#include "common/ui/fault_notice.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/dm_layout_editor_parts.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "common/failure_text.h"
#include "common/ui/input_mode.h"
#include "platform/file_read.h"
#include "platform/picture.h"
#include "platform/ui/control_array.h"

using namespace control_array;
using namespace dm_editor;

// Keeps four things in step for a picture slot: the number boxes, the two sliders, the block on
// the page and the thumbnail. Loading, importing and reordering write the boxes, the sliders and
// block are set from them, and the save reads them back. User events arrive through 画像イベント, which
// finds the slot by its "画像" property, or through the slider signals. A typed size runs from
// サイズ入力開始 through サイズ確定 to スライダー移動, and the ratio and stop fields used on the way are shared by
// the slots. 画像頁作成 has to run before the rest.
std::function<int(const QString&)> DmLayoutEditor::前後確認;

namespace {

// Whole number of a box as the sliders take it: halves to even, not a number 0.
int 整数値(const QString& t) {
  // v must start at 0 because 数値か leaves it alone when the text is no number. "2,500.5" gives 2500
  // and "2501.5" gives 2502.
  double v = 0;
  if (!数値か(t, &v)) return 0;
  std::fesetround(FE_TONEAREST);
  return int(std::nearbyint(v));
}

int 偶数丸め(double v) {
  std::fesetround(FE_TONEAREST);
  return int(std::nearbyint(v));
}

}  // namespace

// Builds one radio button and one inner frame per slot, the frames lying on top of each other in
// the same place. The blocks in Picture画像 must exist by now, since each one gets its property and
// filter here.
void DmLayoutEditor::画像頁作成() {
  for (int i = 0; i < dm_layout::画像数; ++i) {
    画像枠& g = 画像[size_t(i)];
    const QString 題 = i < 9 ? QStringLiteral("画像%1").arg(i + 1) : QStringLiteral("画像１0");
    g.Option画像SUB = 名付(new QRadioButton(題, Frame画像), QStringLiteral("Option画像SUB"), i);
    配置(g.Option画像SUB, QRectF(120 + i * 1150, 60, 1100, 300));
    // 画像イベント reads this property to know which slot a widget belongs to. A missing property would
    // read as 0, so a widget given the filter needs it as well.
    g.Option画像SUB->setProperty("画像", i);
    g.Option画像SUB->installEventFilter(this);
    connect(g.Option画像SUB, &QRadioButton::clicked, this, [this, i] { 画像SUB_Click(i); });
    auto* f = 名付(new QFrame(Frame画像), QStringLiteral("Frame画像内枠"), i);
    背景設定(f, QColor(245, 255, 253));
    配置(f, QRectF(0, 400, 12000, 3750));
    g.Frame画像内枠 = f;
    g.Lbl取得先フォルダ = 名付(new QLabel(f), QStringLiteral("Lbl取得先フォルダ"), i);
    配置(g.Lbl取得先フォルダ, QRectF(120, 60, 7600, 280));
    auto 箱 = [&](const char* 名, const char* 題字, double 上) {
      配置(new QLabel(QString::fromUtf8(題字), f), QRectF(120, 上, 1100, 280));
      auto* e = 名付(new QLineEdit(f), QString::fromUtf8(名), i);
      配置(e, QRectF(1250, 上, 1100, 300));
      e->setProperty("画像", i);
      入力モード設定(e, 入力モード::オフ);
      e->installEventFilter(this);
      return e;
    };
    g.Txtロゴ横幅 = 箱("Txtロゴ横幅", "横幅サイズ", 450);
    g.Txtロゴ高さ = 箱("Txtロゴ高さ", "高さサイズ", 850);
    g.Txtロゴ_X = 箱("Txtロゴ_X", "水平位置", 1350);
    g.Txtロゴ_Y = 箱("Txtロゴ_Y", "垂直位置", 1750);
    auto 棒 = [&](const char* 名, double 上, bool 高さ) {
      auto* s = 名付(new QSlider(Qt::Horizontal, f), QString::fromUtf8(名), i);
      配置(s, QRectF(2500, 上, 5200, 300));
      // サイズ確定 takes the slider's own limits as the limits for typed sizes, so changing a range
      // changes what the boxes accept. The lower end of 200 also keeps the divisor in FUN拡幅縮小比率
      // away from zero.
      s->setRange(200, 高さ ? 19368 : 13680);
      s->setSingleStep(20);
      s->setPageStep(200);
      connect(s, &QSlider::sliderPressed, this, [this, i, 高さ] { スライダー押下(i, 高さ); });
      connect(s, &QSlider::sliderMoved, this, [this, i, 高さ] { スライダー移動(i, 高さ); });
      connect(s, &QSlider::sliderReleased, this, [this, i] { 画像サムネール表示(i); });
      // Clicks and keys on the bar move it as a user move too.
      connect(s, &QAbstractSlider::actionTriggered, this, [this, s, i, 高さ](int a) {
        if (a == QAbstractSlider::SliderMove || a == QAbstractSlider::SliderNoAction) return;
        // The action signal comes before the slider has taken over its new value, so the work
        // waits for the next turn of the event loop. With the slider as context, the call is
        // dropped if the slider is gone by then.
        QTimer::singleShot(0, s, [this, i, 高さ] {
          if (縦横比基準.isEmpty()) スライダー押下(i, 高さ);
          スライダー移動(i, 高さ);
          画像サムネール表示(i);
        });
      });
      return s;
    };
    g.Slider横幅 = 棒("Slider横幅", 450, false);
    g.Slider高さ = 棒("Slider高さ", 850, true);
    g.Checkロゴ表示有無 = 名付(new QCheckBox(QStringLiteral("表示の有無"), f), QStringLiteral("Checkロゴ表示有無"), i);
    g.Checkロゴ表示有無->setToolTip(QStringLiteral("画像を表示させる時にチェックします"));
    配置(g.Checkロゴ表示有無, QRectF(2500, 1350, 1800, 300));
    g.Checkロゴ表示有無->setProperty("画像", i);
    g.Checkロゴ表示有無->installEventFilter(this);
    connect(g.Checkロゴ表示有無, &QCheckBox::clicked, this, [this, i] { 画像表示_Click(i); });
    g.Check縦横比維持 = 名付(new QCheckBox(QStringLiteral("縦横比維持"), f), QStringLiteral("Check縦横比維持"), i);
    配置(g.Check縦横比維持, QRectF(2500, 1750, 1800, 300));
    g.Check縦横比維持->setChecked(true);
    g.Picture_SMN = 名付(new DmBlock(f, QColor(245, 255, 253)), QStringLiteral("Picture_SMN"), i);
    g.Picture_SMN->setProperty("画像", i);
    g.Picture_SMN->installEventFilter(this);
    配置(g.Picture_SMN, QRectF(7900, 60, 3900, 3100));
    f->setVisible(i == 0);
    DmBlock* b = Picture画像[size_t(i)];
    b->setProperty("画像", i);
    b->setToolTip(QStringLiteral("マウスで移動できます"));
    b->installEventFilter(this);
  }
  Com画像取込み = 名付(new QPushButton(QStringLiteral("画像取込み"), Frame画像), QStringLiteral("Com画像取込み"));
  Com画像取込み->setToolTip(QStringLiteral("作成済みの 画像の 取込みをします"));
  配置(Com画像取込み, QRectF(4500, 2700, 1900, 450));
  // The import button is shared by the slots and lies over their frames, so it has to be raised
  // above them. 画像SUB_Click raises a slot's frame and therefore raises the button again.
  Com画像取込み->raise();
  connect(Com画像取込み, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com画像取込み_Click(); }); });
  画像[0].Option画像SUB->setChecked(true);
}

// Takes what follows the last separator of either kind. Without a separator both searches give -1,
// so the text is returned whole from position 0; a path that ends in a separator gives an empty
// name.
QString DmLayoutEditor::FUNイラスト文字ファイル名取得(const QString& パス) {
  const qsizetype at = std::max(パス.lastIndexOf(u'\\'), パス.lastIndexOf(u'/'));
  return パス.mid(at + 1);
}

void DmLayoutEditor::画像用データ読込み(const QString& 文面名) {
  const QString フォルダ = dm_layout::画像フォルダ();
  int 順 = 0;
  // Every row is read: a row left unread would be lost at the next save.
  for (const dm_layout::画像行& p : dm_layout::画像読込み(文面名)) {
    // A row with a negative NO goes to the slot of its place in the list. 順 counts the skipped
    // rows too, so a third row with NO -1 lands in slot 2.
    const int slot = p.NO >= 0 ? p.NO : 順;
    ++順;
    if (slot < 0 || slot > 画像上限) continue;
    画像枠& g = 画像[size_t(slot)];
    g.Txtロゴ横幅->setText(数字表記(p.サイズX));
    g.Txtロゴ高さ->setText(数字表記(p.サイズY));
    g.Txtロゴ_X->setText(数字表記(p.POSX));
    g.Txtロゴ_Y->setText(数字表記(p.POSY));
    g.Checkロゴ表示有無->setChecked(p.表示有無 != 0);
    const QString 名 = p.画像ファイル名.trimmed();
    QImage img;
    try {
      // A blank name or one with a slash is not opened and leaves the image null. A file that
      // cannot be read is reported, and the loop goes on with the next row.
      if (!名.isEmpty() && !名.contains(u'/')) img = picture::読込み(フォルダ + p.画像ファイル名);
    } catch (const file_read::読めない& e) {
      失敗説明::通知(e.文面(), e.内容());  // the slot stays without its picture
    }
    g.Image1 = img;
    // An empty path label marks a slot without a picture: the save skips it, the thumbnail stays
    // blank and a double click only beeps. The label and Image1 must therefore change together.
    g.Lbl取得先フォルダ->setText(img.isNull() ? QString() : フォルダ + p.画像ファイル名);
    Picture画像[size_t(slot)]->画像 = img;
  }
}

// Slots without a path are left out, so the NO values may have gaps; the loader puts each row back
// by its NO. The numbers are read with 先頭数値, so a box without a number is saved as 0.
QVector<dm_layout::画像行> DmLayoutEditor::画像用データ保存実行() const {
  QVector<dm_layout::画像行> v;
  for (int i = 0; i <= 画像上限; ++i) {
    const 画像枠& g = 画像[size_t(i)];
    const QString 元 = g.Lbl取得先フォルダ->text();
    if (元.trimmed().isEmpty()) continue;
    dm_layout::画像行 p;
    p.NO = i;
    p.画像ファイル名 = FUNイラスト文字ファイル名取得(元);
    p.取得先 = 元;
    p.POSX = 先頭数値(g.Txtロゴ_X->text());
    p.POSY = 先頭数値(g.Txtロゴ_Y->text());
    p.サイズX = 先頭数値(g.Txtロゴ横幅->text());
    p.サイズY = 先頭数値(g.Txtロゴ高さ->text());
    p.表示有無 = g.Checkロゴ表示有無->isChecked() ? 1 : 0;
    v << p;
  }
  return v;
}

// Positions are scaled by 座標倍率 and sizes by 縮小率. With 縮小率 at 0.5, a width of 2000 makes a block
// 1000 wide. A box that holds no number counts as 0, because 数値か does not touch the variable then.
void DmLayoutEditor::画像塊配置(int i) {
  const 画像枠& g = 画像[size_t(i)];
  double X = 0, Y = 0, W = 0, H = 0;
  数値か(g.Txtロゴ_X->text(), &X);
  数値か(g.Txtロゴ_Y->text(), &Y);
  数値か(g.Txtロゴ横幅->text(), &W);
  数値か(g.Txtロゴ高さ->text(), &H);
  配置(Picture画像[size_t(i)], QRectF(X * 座標倍率, Y * 座標倍率, W * 縮小率, H * 縮小率));
}

void DmLayoutEditor::画像サムネール表示(int i) {
  画像枠& g = 画像[size_t(i)];
  DmBlock* t = g.Picture_SMN;
  const double Wb = t->width(), Hb = t->height();
  // The block is placed first because its pixel size is measured on the next lines. The thumbnail
  // thus follows the boxes and the current page scale.
  画像塊配置(i);
  const double W = Picture画像[size_t(i)]->width(), H = Picture画像[size_t(i)]->height();
  const double X0 = std::max(0.0, (Wb - W) / 2), Y0 = std::max(0.0, (Hb - H) / 2);
  double w = W, h = H;
  if (W >= H) {
    if (W > Wb) {
      w = Wb;
      h = Wb / W * H;
    }
    // Fitting the longer side can leave the other one too large. A block of 400 by 390 in a
    // thumbnail of 260 by 200 first becomes 260 by 253.5, then 205.1 by 200. Both steps start from
    // the original W and H, so the proportions hold, and a smaller block is not enlarged.
    if (h > Hb) {
      h = Hb;
      w = Hb / H * W;
    }
  } else {
    if (H > Hb) {
      h = Hb;
      w = Hb / H * W;
    }
    if (w > Wb) {
      w = Wb;
      h = Wb / W * H;
    }
  }
  t->背景色 = QColor(245, 255, 253);
  t->画像 = g.Lbl取得先フォルダ->text().isEmpty() ? QImage() : g.Image1;
  t->画像枠 = QRectF(X0, Y0, w, h);
  t->update();
}

void DmLayoutEditor::画像タブ_Click() {
  Frame共通文枠->hide();
  Frame個別文枠->hide();
  Frame下段コメント->hide();
  Frame画像->show();
  画像[size_t(選択画像番号)].Option画像SUB->setChecked(true);
  画像SUB_Click(選択画像番号);
  // The focus goes to a check box that has no event filter, so arriving there and leaving it
  // confirms no value.
  画像[size_t(選択画像番号)].Check縦横比維持->setFocus();
}

void DmLayoutEditor::画像SUB_Click(int i) {
  選択画像番号 = i;
  for (int j = 0; j <= 画像上限; ++j) 画像[size_t(j)].Frame画像内枠->setVisible(j == i);
  画像枠& g = 画像[size_t(i)];
  g.Frame画像内枠->raise();
  Com画像取込み->raise();
  // Setting a value from code does not emit sliderMoved unless the slider is held down, so the
  // boxes keep their text. A blank or small size puts the slider at its minimum while the box
  // stays as it is.
  g.Slider横幅->setValue(整数値(g.Txtロゴ横幅->text()));
  g.Slider高さ->setValue(整数値(g.Txtロゴ高さ->text()));
  画像サムネール表示(i);
}

void DmLayoutEditor::画像SUB押下(int i, Qt::KeyboardModifiers m) {
  if ((m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != Qt::ShiftModifier) return;
  画像並べ替え(選択画像番号, i);
  beep::鳴らす();
}

void DmLayoutEditor::画像ダブルクリック(int i) {
  if (画像[size_t(i)].Lbl取得先フォルダ->text().isEmpty()) {
    beep::鳴らす();
    return;
  }
  // Without a callback the answer is 2, which matches neither branch, so nothing moves. 6 sends
  // the picture to slot 0 and 7 to the last slot.
  const int r = 前後確認 ? 前後確認(QStringLiteral("編集枠に 表示中の 画像を\r\n\r\n最前面へ　又　は最背面へ 移動します")) : 2;
  if (r == 6) 画像並べ替え(i, 0);
  else if (r == 7) 画像並べ替え(i, 画像上限);
}

// Takes one slot out and puts it in at another place, shifting those between by one. The aspect
// check box is not among the values carried, so it stays with its slot. Out-of-range numbers are
// ignored.
void DmLayoutEditor::画像並べ替え(int from, int to) {
  if (from < 0 || to < 0 || from > 画像上限 || to > 画像上限) return;
  struct 控え {
    bool 表示;
    QString W, H, X, Y;
    QImage 絵;
    QString 元;
  };
  auto 取る = [this](int s) {
    const 画像枠& g = 画像[size_t(s)];
    return 控え{g.Checkロゴ表示有無->isChecked(), g.Txtロゴ横幅->text(), g.Txtロゴ高さ->text(), g.Txtロゴ_X->text(),
                g.Txtロゴ_Y->text(), g.Image1, g.Lbl取得先フォルダ->text()};
  };
  auto 置く = [this](int s, const 控え& c) {
    画像枠& g = 画像[size_t(s)];
    g.Checkロゴ表示有無->setChecked(c.表示);
    g.Txtロゴ横幅->setText(c.W);
    g.Txtロゴ高さ->setText(c.H);
    g.Txtロゴ_X->setText(c.X);
    g.Txtロゴ_Y->setText(c.Y);
    g.Image1 = c.絵;
    g.Lbl取得先フォルダ->setText(c.元);
    Picture画像[size_t(s)]->画像 = c.絵;
  };
  // The moved slot is kept first because the first shift overwrites it. From 4 to 1, slot 3 goes
  // to 4, 2 to 3 and 1 to 2, then the kept values go to 1. Each loop starts at the emptied end, so
  // a slot is copied before it is overwritten.
  控え k = 取る(from);
  // The moved slot's boxes travel as numbers.
  for (QString* t : {&k.W, &k.H, &k.X, &k.Y}) *t = 数字表記(先頭数値(*t));
  if (to < from)
    for (int s = from; s > to; --s) 置く(s, 取る(s - 1));
  else
    for (int s = from; s < to; ++s) 置く(s, 取る(s + 1));
  置く(to, k);
  モニター表示();
  画像[size_t(to)].Option画像SUB->setChecked(true);
  画像SUB_Click(to);
}

// Cancel, an empty answer and a path that is no existing file all give "-1", the one value the
// caller tests.
QString DmLayoutEditor::FUN画像ファイル取得設定() {
  const auto r = dialogs::ファイル選択(QString(), QString(), QString());
  if (!r || r->isEmpty() || !QFileInfo(*r).isFile()) return QStringLiteral("-1");
  return *r;
}

void DmLayoutEditor::Com画像取込み_Click() {
  const int i = 選択画像番号;
  画像枠& g = 画像[size_t(i)];
  取込み前取得先 = g.Lbl取得先フォルダ->text();
  const QString パス = FUN画像ファイル取得設定();
  if (パス == QStringLiteral("-1")) return;
  QImage img;
  try {
    img = picture::読込み(パス);
  } catch (const file_read::読めない& e) {
    失敗説明::通知(e.文面(), e.内容());
    g.Lbl取得先フォルダ->setText(取込み前取得先);
    return;
  }
  if (img.isNull()) {
    msgbox::MsgBox(QStringLiteral("利用できないデータです"));
    g.Lbl取得先フォルダ->setText(取込み前取得先);
    return;
  }
  g.Lbl取得先フォルダ->setText(パス);
  g.Image1 = img;
  Picture画像[size_t(i)]->画像 = img;
  g.Checkロゴ表示有無->setChecked(true);
  // The 2000s pass through the same steps as typed sizes. With both sliders at 200 the ratio is 1
  // and both sizes end at 2000. With the aspect box ticked and sliders at 1000 and 500, the width
  // gives 2000 by 1000, then the height gives 4000 by 2000.
  サイズ入力開始(i, false);
  g.Txtロゴ横幅->setText(QStringLiteral("2000"));
  Txtロゴ横幅_LostFocus(i);
  サイズ入力開始(i, true);
  g.Txtロゴ高さ->setText(QStringLiteral("2000"));
  Txtロゴ高さ_LostFocus(i);
  if (g.Txtロゴ_X->text().trimmed().isEmpty()) g.Txtロゴ_X->setText(QStringLiteral("0"));
  if (g.Txtロゴ_Y->text().trimmed().isEmpty()) g.Txtロゴ_Y->setText(QStringLiteral("0"));
  // The position boxes may have been filled just above, so the block is placed again before 画像離し
  // moves it onto the paper and writes the position back.
  画像塊配置(i);
  画像離し(i);
  モニター表示();
  画像サムネール表示(i);
}

// Remembers the size before an edit so サイズ確定 can put it back. One field serves all slots and both
// boxes, so this must run when a box gains focus, or before a size is set from code.
void DmLayoutEditor::サイズ入力開始(int i, bool 高さ) {
  const 画像枠& g = 画像[size_t(i)];
  入力前サイズ = 整数値((高さ ? g.Txtロゴ高さ : g.Txtロゴ横幅)->text());
}

// Gives the other side divided by the named side, from the sliders and not the boxes. Width 2000
// and height 1000 give 0.5 for "横幅" and 2 for "高さ"; any other word gives 0.
double DmLayoutEditor::FUN拡幅縮小比率(const QString& 何, int i) const {
  const 画像枠& g = 画像[size_t(i)];
  if (何 == QStringLiteral("横幅")) return double(g.Slider高さ->value()) / g.Slider横幅->value();
  if (何 == QStringLiteral("高さ")) return double(g.Slider横幅->value()) / g.Slider高さ->value();
  return 0;
}

namespace {

void サイズ確定(DmLayoutEditor& ed, int i, bool 高さ) {
  auto& g = ed.画像[size_t(i)];
  QLineEdit* e = 高さ ? g.Txtロゴ高さ : g.Txtロゴ横幅;
  QSlider* 自 = 高さ ? g.Slider高さ : g.Slider横幅;
  QSlider* 他 = 高さ ? g.Slider横幅 : g.Slider高さ;
  double v = 0;
  if (!数値か(e->text(), &v)) {
    e->setText(QStringLiteral("0"));
    v = 0;
  }
  if (v < 自->minimum()) {
    v = 自->minimum();
    e->setText(QString::number(自->minimum()));
  } else if (v > 自->maximum()) {
    v = 自->maximum();
    e->setText(QString::number(自->maximum()));
  }
  const QString 何 = 高さ ? QStringLiteral("高さ") : QStringLiteral("横幅");
  ed.縦横比基準 = 何;
  // The ratio has to be taken while the sliders still hold the sizes from before the edit. After
  // setValue below it would mix the new side with the old one.
  ed.縦横比率 = ed.FUN拡幅縮小比率(何, i);
  if (v * ed.縦横比率 > 他->maximum()) {
    beep::鳴らす();
    e->setText(QString::number(ed.入力前サイズ));
    return;
  }
  自->setValue(偶数丸め(v));
  // Writes the slider's whole number back to the box, so a typed "2,001.5" ends as 2002, and
  // carries the other side along when the aspect box is ticked.
  ed.スライダー移動(i, 高さ);
  ed.画像サムネール表示(i);
  ed.モニター表示();
}

}  // namespace

void DmLayoutEditor::Txtロゴ横幅_LostFocus(int i) { サイズ確定(*this, i, false); }
void DmLayoutEditor::Txtロゴ高さ_LostFocus(int i) { サイズ確定(*this, i, true); }

void DmLayoutEditor::Txtロゴ横幅_KeyPress(int i, int key) {
  // Moving the focus is enough: the focus-out event that follows confirms the size.
  if (key == 13) 画像[size_t(i)].Check縦横比維持->setFocus();
}
void DmLayoutEditor::Txtロゴ高さ_KeyPress(int i, int key) {
  if (key == 13) 画像[size_t(i)].Txtロゴ_X->setFocus();
}

// Fixes the leading side and the ratio once at the start of a drag. Working from this ratio keeps
// rounding errors from adding up while the slider moves.
void DmLayoutEditor::スライダー押下(int i, bool 高さ) {
  縦横比基準 = 高さ ? QStringLiteral("高さ") : QStringLiteral("横幅");
  縦横比率 = FUN拡幅縮小比率(縦横比基準, i);
}

void DmLayoutEditor::スライダー移動(int i, bool 高さ) {
  画像枠& g = 画像[size_t(i)];
  QSlider* 自 = 高さ ? g.Slider高さ : g.Slider横幅;
  QSlider* 他 = 高さ ? g.Slider横幅 : g.Slider高さ;
  const QString 何 = 高さ ? QStringLiteral("高さ") : QStringLiteral("横幅");
  if (g.Check縦横比維持->isChecked() && 縦横比基準 == 何) {
    const int v = 自->sliderPosition();
    // A stop value other than 0 means the other side had reached its maximum. Once the slider is
    // back below it, the stop is lifted and the other slider set one under its maximum, or the
    // test further down would stop the drag again at once.
    if (v < 縦横比停止値) {
      縦横比停止値 = 0;
      他->setValue(他->maximum() - 1);
    }
    if (縦横比停止値 != 0 && v > 縦横比停止値) {
      // Put back quietly: a pressed slider reports the set value as a move
      // of its own, which would stop and beep once more.
      const QSignalBlocker 静か(自);
      自->setValue(偶数丸め(縦横比停止値));
      return;
    }
    // With a width maximum of 13680 and a ratio of 2, a height of 6840 brings the width to its
    // end. A next move to 6850 is stored as the stop, and 6900 is put back to 6850.
    if (他->value() >= 他->maximum()) {
      縦横比停止値 = v;
      beep::鳴らす();
      return;
    }
    他->setValue(偶数丸め(v * 縦横比率));
    // The nested call is for the side that does not lead, so it skips this branch and only updates
    // its box and block. The recursion ends after one step.
    スライダー移動(i, !高さ);
  }
  // sliderMoved is emitted before value() changes, so the position is read instead.
  const int v = 自->sliderPosition();
  (高さ ? g.Txtロゴ高さ : g.Txtロゴ横幅)->setText(QString::number(v));
  DmBlock* b = Picture画像[size_t(i)];
  const QRectF r = 配置値(b);
  配置(b, 高さ ? QRectF(r.left(), r.top(), r.width(), v * 縮小率) : QRectF(r.left(), r.top(), v * 縮小率, r.height()));
  b->update();
}

// Confirms one axis: a text that is no number becomes 0, the block is placed from all boxes, then
// corrected to the paper on this axis, and the corrected position goes back into the box.
void DmLayoutEditor::画像位置確定(int i, bool 縦) {
  画像枠& g = 画像[size_t(i)];
  QLineEdit* e = 縦 ? g.Txtロゴ_Y : g.Txtロゴ_X;
  double v = 0;
  if (!数値か(e->text(), &v)) {
    e->setText(QStringLiteral("0"));
    v = 0;
  }
  画像塊配置(i);
  DmBlock* b = Picture画像[size_t(i)];
  const QRectF r = 配置値(b);
  if (縦) {
    左上設定(b, r.left(), v * 座標倍率);
    e->setText(書式無0(画像縦位置を用紙内に修正(b)));
  } else {
    左上設定(b, v * 座標倍率, r.top());
    e->setText(書式無0(画像横位置を用紙内に修正(b)));
  }
  モニター表示();
}

void DmLayoutEditor::画像押下(int i, Qt::MouseButton, Qt::KeyboardModifiers m, QPointF twips) {
  if ((m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier) {
    画像並べ替え(選択画像番号, i);
    beep::鳴らす();
    return;
  }
  Picture個別文のカラー初期化();
  // 画像タブ_Click opens the slot held in 選択画像番号, so the number is set before the tab changes.
  選択画像番号 = i;
  Option画像タブ->setChecked(true);
  タブ_Click(3);
  ブロック押下XY = twips;
  画像枠& g = 画像[size_t(i)];
  g.Slider横幅->setValue(整数値(g.Txtロゴ横幅->text()));
  g.Slider高さ->setValue(整数値(g.Txtロゴ高さ->text()));
  g.Option画像SUB->setChecked(true);
  画像SUB_Click(i);
}

void DmLayoutEditor::画像移動(int i, Qt::MouseButtons b, Qt::KeyboardModifiers m, QPointF twips) {
  if (b != Qt::LeftButton) return;
  if ((m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier) return;
  DmBlock* blk = Picture画像[size_t(i)];
  const QRectF r = 配置値(blk);
  // The mouse point is relative to the block, so the distance from the press point is what the
  // block must move. Pressed at (300, 200) and now at (350, 180), it goes 50 right and 20 up. The
  // drag is not limited here; 画像離し brings the block back onto the paper.
  左上設定(blk, r.left() + twips.x() - ブロック押下XY.x(), r.top() + twips.y() - ブロック押下XY.y());
  const QRectF n = 配置値(blk);
  画像[size_t(i)].Txtロゴ_Y->setText(書式0(n.top() / 座標倍率));
  画像[size_t(i)].Txtロゴ_X->setText(書式0(n.left() / 座標倍率));
}

void DmLayoutEditor::画像離し(int i) {
  DmBlock* b = Picture画像[size_t(i)];
  const double T = 画像縦位置を用紙内に修正(b);
  const double L = 画像横位置を用紙内に修正(b);
  画像[size_t(i)].Txtロゴ_Y->setText(書式0(T));
  画像[size_t(i)].Txtロゴ_X->setText(書式0(L));
}

void DmLayoutEditor::画像表示_Click(int i) {
  画像枠& g = 画像[size_t(i)];
  if (g.Txtロゴ横幅->text().isEmpty()) g.Txtロゴ横幅->setText(QStringLiteral("2000"));
  if (g.Txtロゴ高さ->text().isEmpty()) g.Txtロゴ高さ->setText(QStringLiteral("2000"));
  if (g.Txtロゴ_X->text().isEmpty()) g.Txtロゴ_X->setText(QStringLiteral("0"));
  if (g.Txtロゴ_Y->text().isEmpty()) g.Txtロゴ_Y->setText(QStringLiteral("0"));
  // The focus moves only when the box's page is showing.
  if (g.Txtロゴ横幅->isVisibleTo(this)) g.Check縦横比維持->setFocus();
}

void DmLayoutEditor::画像表示離脱(int i) {
  画像位置確定(i, false);
  画像位置確定(i, true);
}

// Returning true ends the event here; false lets the widget handle it as well. Focus events return
// false so that the boxes still do their own focus work.
bool DmLayoutEditor::画像イベント(QObject* o, QEvent* e) {
  const int i = o->property("画像").toInt();
  if (i < 0 || i > 画像上限) return false;
  画像枠& g = 画像[size_t(i)];
  const auto t = e->type();
  if (o == Picture画像[size_t(i)]) {
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
        t != QEvent::MouseButtonDblClick)
      return false;
    auto* m = static_cast<QMouseEvent*>(e);
    const QPointF p = m->position() * 画素twips();
    if (t == QEvent::MouseButtonPress) 画像押下(i, m->button(), m->modifiers(), p);
    else if (t == QEvent::MouseMove) 画像移動(i, m->buttons(), m->modifiers(), p);
    else if (t == QEvent::MouseButtonRelease) 画像離し(i);
    else if (t == QEvent::MouseButtonDblClick) 画像ダブルクリック(i);
    else return false;
    return true;
  }
  if (o == g.Option画像SUB || o == g.Picture_SMN) {
    if (t == QEvent::MouseButtonDblClick) {
      画像ダブルクリック(i);
      return true;
    }
    if (o == g.Option画像SUB && t == QEvent::MouseButtonPress) {
      const auto m = static_cast<QMouseEvent*>(e)->modifiers();
      if ((m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier) {
        画像SUB押下(i, m);
        // Consumed so that the press does not also check the radio button; 画像並べ替え has already
        // selected the target slot.
        return true;
      }
    }
    return false;
  }
  const bool Enter = t == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
  if (o == g.Txtロゴ横幅 || o == g.Txtロゴ高さ) {
    const bool 高さ = o == g.Txtロゴ高さ;
    if (t == QEvent::FocusIn) サイズ入力開始(i, 高さ);
    else if (t == QEvent::FocusOut) 障害表示(this, [&] { 高さ ? Txtロゴ高さ_LostFocus(i) : Txtロゴ横幅_LostFocus(i); });
    if (Enter) {
      高さ ? Txtロゴ高さ_KeyPress(i, 13) : Txtロゴ横幅_KeyPress(i, 13);
      // Consumed so that Enter does not reach the dialog and press a default button.
      return true;
    }
  } else if (o == g.Txtロゴ_X || o == g.Txtロゴ_Y) {
    if (t == QEvent::FocusOut) 画像位置確定(i, o == g.Txtロゴ_Y);
    if (Enter) {
      (o == g.Txtロゴ_X ? static_cast<QWidget*>(g.Txtロゴ_Y) : static_cast<QWidget*>(g.Check縦横比維持))->setFocus();
      return true;
    }
  } else if (o == g.Checkロゴ表示有無) {
    if (t == QEvent::FocusOut) 画像表示離脱(i);
  }
  return false;
}
