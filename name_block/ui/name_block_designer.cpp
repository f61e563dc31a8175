/*
 * Runs a dialog that edits a name block made of text lines, a coloured frame and logos, with a
 * live preview above the input panels. The input widgets are the working state: loading fills
 * them, モニター表示 redraws the preview from them, and 保存処理 reads them back and writes inside one
 * transaction. Typed values settle in eventFilter when a box loses focus; dragging in the preview
 * takes the other way and writes the box's position back into the text. Position texts are in mm
 * and are multiplied by 換算 to reach the twips of the layout, while logo sizes are in twips
 * already. The widgets must exist, and the combo boxes must have their lists, before stored values
 * are read in.
 */
#include "name_block/ui/name_block_designer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <cmath>

#include "common/globals.h"
#include "common/month_lists.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/text.h"
#include "platform/ui/control_array.h"
#include "platform/ui/teardown.h"

using namespace 自社名欄;
using control_array::配置;
using control_array::配置値;

namespace {

// In twips, like the other layout numbers here. 社名枠描画 gives Picture自社名欄 this width and height, and
// these are the bounds that 横位置補正 and 縦位置補正 keep boxes within.
constexpr double 内側左 = 720, 内側上 = 90, 内側幅 = 4200, 内側高さ = 2100;
// The largest logo stays 75 twips narrower and 60 lower than the inner area (4200 by 2100), so a
// logo sized by slider always has a place where it fits whole.
constexpr int 最小ロゴ = 200, 最大ロゴ幅 = 4125, 最大ロゴ高さ = 2040;
// VB colours keep red in the lowest byte: 14737663 is 0xE0E0FF, so red is 255 and green and blue
// are 224. It must pass through colour::fromVb before Qt uses it.
constexpr int 強調色 = 14737663;  // RGB 255, 224, 224

// Reads as VB's Val does, by the leading number, and gives 0 for text without one, so callers need
// no test of their own for an empty box.
double 値(const QString& s) { return sql_functions::Val(s); }

// A stored single as the text box shows it.
QString 数値文字(double v) { return QString::number(v, 'g', 7); }

// One decimal, ties to even, as typed positions settle.
QString 入力位置文字(double mm) { return vb::Format(std::nearbyint(mm * 10) / 10, "#,##.0"); }
// Takes the position unrounded and leaves the rounding to Format, unlike 入力位置文字, which rounds
// first. Used for positions that come from dragging or from taking in a logo.
QString 移動位置文字(double mm) { return vb::Format(mm, "#,##0.0"); }

// Without a second argument this puts the white ground back; eventFilter passes 強調色 for the line
// being edited.
void 白地(QLineEdit* t, int 色 = 0xFFFFFF) { control_array::色設定(t, QPalette::Base, colour::fromVb(色)); }

// The object name and the "index" property are what eventFilter goes by to find the handler and
// the row, so a changed name here silently disconnects that box from its key, focus and mouse
// handling. Without an index the property stays unset and the filter sees -1.
template <class W>
W* 名付け(W* w, const char* 名前, int index = -1) {
  w->setObjectName(QString::fromUtf8(名前));
  if (index >= 0) w->setProperty("index", index);
  return w;
}

QLabel* 見出し(QWidget* parent, const QString& 文, const QRectF& r) {
  auto* l = new QLabel(文, parent);
  配置(l, r);
  return l;
}

}  // namespace

// The order matters: widgets first, then the choices of the combo boxes, then the stored values
// that select among them. The lines are read last because 社名読込み ends with モニター表示, which by then
// finds frame, logos and lines filled in.
NameBlockDesigner::NameBlockDesigner(QWidget* parent) : QDialog(parent) {
  setObjectName("設定_自社名欄デザイン");
  setWindowTitle("自社名欄の デザイン設定");
  setProperty("HelpContextID", 63);
  画面作成();
  窓配置();
  選択肢作成();
  for (LineBox* b : Picture社名) 配置(b, QRectF(0, 0, 0, 0));
  for (int i = 0; i < ロゴ数; ++i) {
    // A new slider stands at 0, so a minimum of 200 moves its value and スクロール runs at once,
    // writing "200" into the size box. The preview box it resized is set back to zero size just
    // below.
    Slider横幅[size_t(i)]->setRange(最小ロゴ, 最大ロゴ幅);
    Slider高さ[size_t(i)]->setRange(最小ロゴ, 最大ロゴ高さ);
    配置(Pictureロゴ[size_t(i)], QRectF(0, 0, 0, 0));
    Pictureロゴ[size_t(i)]->raise();
  }
  // Books that cannot be read now: the window says so and closes.
  if (!障害表示(this, [this] {
        各枠色_書体_太さ_読込み();
        社名枠描画();
        ロゴ読込み();
        社名読込み();
      }))
    開けずに閉じる(this);
  // setChecked does not emit clicked, so the panel has to be switched by the direct call that
  // follows.
  Option社名編集->setChecked(true);
  社名編集選択();
}

// The child widgets are deleted by the base class, after this class's own members are gone, while
// the lambdas connected to them still use those members. The connections therefore have to be
// dealt with here.
NameBlockDesigner::~NameBlockDesigner() { teardown::子の接続を切る(this); }

// Creates the widgets and connects them without reading any stored data. Coordinates are relative
// to the parent given to each widget, so moving a widget to another parent changes its place.
void NameBlockDesigner::画面作成() {
  Picture1 = 名付け(new PreviewArea(this), "Picture1");
  配置(Picture1, QRectF(0, 0, 11000, 2500));
  // Parent of the line and logo boxes: their left and top count from the inner corner of the name
  // block, which is why a position needs no offset when it is stored.
  Picture自社名欄 = 名付け(new QWidget(Picture1), "Picture自社名欄");
  Picture自社名欄->setAutoFillBackground(true);
  配置(Picture自社名欄, QRectF(0, 0, 最大ロゴ幅, 最大ロゴ高さ));
  // A mouse release on the bare ground of the block opens the frame colour panel, by way of
  // eventFilter.
  Picture自社名欄->installEventFilter(this);
  for (int i = 0; i < 行数; ++i) {
    auto* b = 名付け(new LineBox(Picture自社名欄), "Picture社名", i);
    b->installEventFilter(this);
    b->hide();
    Picture社名[size_t(i)] = b;
  }
  for (int i = 0; i < ロゴ数; ++i) {
    auto* b = 名付け(new LogoBox(Picture自社名欄), "Pictureロゴ", i);
    b->installEventFilter(this);
    b->hide();
    Pictureロゴ[size_t(i)] = b;
  }

  Picture2 = 名付け(new QWidget(this), "Picture2");
  配置(Picture2, QRectF(0, 2600, 11000, 5700));
  Option社名編集 = 名付け(new QRadioButton("社名文字の編集", Picture2), "Option社名編集");
  Option枠カラー編集 = 名付け(new QRadioButton("枠と枠内色の編集", Picture2), "Option枠カラー編集");
  Optionロゴ編集 = 名付け(new QRadioButton(" ロゴ・イラストの編集", Picture2), "Optionロゴ編集");
  Option社名編集->setToolTip("自社の 社名の 書体、色、文字の位置、大きさを 設定出来ます");
  Option枠カラー編集->setToolTip("枠の太さと色、枠内の色を 設定出来ます");
  Optionロゴ編集->setToolTip("自社の ロゴを取込んだり 大きさや 表示位置を 設定出来ます");
  配置(Option社名編集, QRectF(100, 100, 2300, 420));
  配置(Option枠カラー編集, QRectF(2500, 100, 2300, 420));
  配置(Optionロゴ編集, QRectF(4900, 100, 2500, 420));
  // clicked answers the user alone. The selection methods call setChecked themselves, and with
  // toggled they would be entered a second time.
  connect(Option社名編集, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 社名編集選択(); }); });
  connect(Option枠カラー編集, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 枠カラー編集選択(); }); });
  connect(Optionロゴ編集, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { ロゴ編集選択(); }); });
  見出し(Picture2, "ここでの 編集データは  下記に示す 自社名欄に 共通に表示されます", QRectF(100, 5200, 6500, 300));
  見出し(Picture2, "請求書　　納品書　　見積書　　レシート", QRectF(6700, 5200, 4200, 300));

  Com保存 = 名付け(new QPushButton("保存", Picture2), "Com保存");
  Comキャンセル = 名付け(new QPushButton("キャンセル", Picture2), "Comキャンセル");
  配置(Com保存, QRectF(7700, 80, 1500, 460));
  配置(Comキャンセル, QRectF(9350, 80, 1500, 460));
  // Push buttons in a QDialog are auto-default. Turned off here, so that Enter in an input box,
  // which serves to move to the next box, does not press one of these two.
  for (QPushButton* b : {Com保存, Comキャンセル}) b->setAutoDefault(false);
  connect(Com保存, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      // Any answer but yes returns with the dialog still open and the input untouched. accept() is
      // not reached if 保存処理 throws.
      if (msgbox::MsgBox("設定値を保存します", msgbox::vbYesNo) != msgbox::vbYes) return;
      保存処理();
      accept();
    });
  });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  // Text lines.
  Frame社名 = 名付け(new QFrame(Picture2), "Frame社名");
  Frame社名->setFrameShape(QFrame::StyledPanel);
  配置(Frame社名, QRectF(100, 650, 10800, 4500));
  const std::array<std::pair<const char*, double>, 7> 列{{{"表示", 60},
                                                        {"社名欄の文字", 700},
                                                        {"X", 5250},
                                                        {"Y", 5950},
                                                        {"SIZE", 6650},
                                                        {"書体", 7650},
                                                        {"色", 10150}}};
  // Each heading as wide as its column, the last one to the frame's edge.
  for (size_t k = 0; k < 列.size(); ++k) {
    // "表示" runs from 60 to 700 and is 640 wide; the last heading, "色", runs from 10150 to 10740
    // and is 590 wide. 10800 is the width of Frame社名 and must change with it.
    const double x = 列[k].second, 右 = k + 1 < 列.size() ? 列[k + 1].second : 10800 - 60;
    見出し(Frame社名, QString::fromUtf8(列[k].first), QRectF(x, 40, 右 - x, 280));
  }
  for (int i = 0; i < 行数; ++i) 社名行作成(i);

  // Frame colours and width.
  Frameカラー設定 = 名付け(new QFrame(Picture2), "Frameカラー設定");
  Frameカラー設定->setFrameShape(QFrame::StyledPanel);
  見出し(Frameカラー設定, "社名枠の色", QRectF(300, 300, 1800, 300));
  見出し(Frameカラー設定, "社名枠内の色", QRectF(300, 900, 1800, 300));
  見出し(Frameカラー設定, "枠線の太さ", QRectF(300, 1500, 1800, 300));
  Picture社名枠 = 名付け(new ColourSwatch(Frameカラー設定), "Picture社名枠");
  Picture社名枠内 = 名付け(new ColourSwatch(Frameカラー設定), "Picture社名枠内");
  配置(Picture社名枠, QRectF(2200, 250, 1200, 400));
  配置(Picture社名枠内, QRectF(2200, 850, 1200, 400));
  Combo1 = 名付け(new QComboBox(Frameカラー設定), "Combo1");
  配置(Combo1, QRectF(2200, 1450, 1800, 400));
  Comカラー標準 = 名付け(new QPushButton("カラーの標準", Frameカラー設定), "Comカラー標準");
  Comモノクロ標準 = 名付け(new QPushButton("モノクロの標準", Frameカラー設定), "Comモノクロ標準");
  配置(Comカラー標準, QRectF(4500, 250, 2000, 450));
  配置(Comモノクロ標準, QRectF(4500, 850, 2000, 450));
  auto* 案内 = 見出し(Frameカラー設定,
                    "色の設定は 着色ボックスをクリックすると ダイアログボックスが表示されて 希望の 色を 設定できます",
                    QRectF(300, 2300, 9000, 600));
  案内->setWordWrap(true);
  for (ColourSwatch* s : {Picture社名枠, Picture社名枠内})
    connect(s, &ColourSwatch::clicked, this, [this, s] {
      // A negative result means that no colour was picked; the swatch and the preview then stay as
      // they are.
      const int c = FUN色選択(s->色());
      if (c < 0) return;
      s->色設定(c);
      社名枠描画();
    });
  // Both swatches are set before the single redraw, as 社名枠描画 reads its colours from them.
  auto 既定色 = [this](int 枠色, int 枠内色) {
    Picture社名枠->色設定(枠色);
    Picture社名枠内->色設定(枠内色);
    社名枠描画();
    焦点(Com保存);
  };
  connect(Comカラー標準, &QPushButton::clicked, this, [既定色] { 既定色(8041728, 15531723); });
  connect(Comモノクロ標準, &QPushButton::clicked, this, [既定色] { 既定色(0, 14737632); });
  // activated reports the user's choice and not setCurrentIndex, so loading the stored width does
  // not redraw through here; the constructor calls 社名枠描画 itself.
  connect(Combo1, &QComboBox::activated, this, [this] {
    障害表示(this, [&] {
      社名枠描画();
      焦点(Com保存);
    });
  });

  // Logos.
  Frameロゴ = 名付け(new QFrame(Picture2), "Frameロゴ");
  Frameロゴ->setFrameShape(QFrame::StyledPanel);
  const std::array<const char*, ロゴ数> 題{"図_１", "図_２", "図_３", "図_４", "請求書専用"};
  const std::array<const char*, ロゴ数> タブ案内{"ロゴを 取込む箇所を １番目に 指定します", "ロゴを 取込む箇所を ２番目に 指定します",
                                         "ロゴを 取込む箇所を ３番目に 指定します", "ロゴを 取込む箇所を ４番目に 指定します",
                                         "請求書 自社名欄専用の ロゴを 取込む箇所を 指定します"};
  for (int i = 0; i < ロゴ数; ++i) {
    // Radio buttons exclude one another within one parent. With Frameロゴ as parent these form a
    // group apart from the three mode options in Picture2.
    auto* o = 名付け(new QRadioButton(QString::fromUtf8(題[size_t(i)]), Frameロゴ), "Optionロゴタブ", i);
    o->setToolTip(QString::fromUtf8(タブ案内[size_t(i)]));
    配置(o, QRectF(100 + i * 1400, 100, 1350, 400));
    connect(o, &QRadioButton::clicked, this, [this, i] { ロゴタブ選択(i); });
    Optionロゴタブ[size_t(i)] = o;
  }
  Comロゴ取込み = 名付け(new QPushButton("図の取込み", Frameロゴ), "Comロゴ取込み");
  Comロゴ取込み->setToolTip("右の タブボタンの 指定箇所に ロゴを 取り込みます");
  Comロゴ取込み->setAutoDefault(false);
  配置(Comロゴ取込み, QRectF(7300, 80, 1800, 440));
  connect(Comロゴ取込み, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { ロゴ取込み(); }); });
  for (int i = 0; i < ロゴ数; ++i) ロゴ枠作成(i);
}

void NameBlockDesigner::社名行作成(int i) {
  const double y = 350 + i * 410;
  auto* c = 名付け(new QCheckBox(vb::Format(QString::number(i), "@@@"), Frame社名), "Check表示有無", i);
  配置(c, QRectF(60, y, 620, 360));
  // toggled, unlike clicked, also fires when code changes the check, so loading a line or taking
  // in a logo redraws the preview as well.
  connect(c, &QCheckBox::toggled, this, [this] { モニター表示(); });
  auto* t = 名付け(new QLineEdit(Frame社名), "Txt社名", i);
  配置(t, QRectF(700, y, 4450, 360));
  auto* x = 名付け(new QLineEdit(Frame社名), "Txt_社名X", i);
  配置(x, QRectF(5200, y, 650, 360));
  auto* yb = 名付け(new QLineEdit(Frame社名), "Txt_社名Y", i);
  配置(yb, QRectF(5900, y, 650, 360));
  for (QLineEdit* e : {x, yb}) 入力モード設定(e, 入力モード::オフ);
  auto* s = 名付け(new QComboBox(Frame社名), "Comboサイズ", i);
  s->setEditable(true);
  // Typed sizes are allowed, but Enter must not add them to the list of choices.
  s->setInsertPolicy(QComboBox::NoInsert);
  配置(s, QRectF(6600, y, 950, 360));
  auto* f = 名付け(new QComboBox(Frame社名), "Comboフォント", i);
  f->setEditable(true);
  f->setInsertPolicy(QComboBox::NoInsert);
  配置(f, QRectF(7600, y, 2500, 360));
  auto* k = 名付け(new ColourSwatch(Frame社名), "Pict社名カラー", i);
  配置(k, QRectF(10150, y + 30, 500, 300));
  // An editable QComboBox is the focus proxy of its own line edit, so focus changes and keys
  // arrive at the combo box and the filter on it is enough.
  for (QWidget* w : std::initializer_list<QWidget*>{t, x, yb, s, f}) w->installEventFilter(this);
  connect(s, &QComboBox::activated, this, [this] { モニター表示(); });
  connect(f, &QComboBox::activated, this, [this, i, f] {
    // Starts from the box's present font and swaps the family alone: the chosen size shows in the
    // preview, not in the input box.
    QFont font = Txt社名[size_t(i)]->font();
    font.setFamily(f->currentText());
    Txt社名[size_t(i)]->setFont(font);
    モニター表示();
  });
  connect(k, &ColourSwatch::clicked, this, [this, i, k] {
    const int c2 = FUN色選択(k->色());
    // Negative again means no choice. Otherwise the colour goes to the swatch, which モニター表示 and
    // the save read, and to the input text for show.
    if (c2 < 0) return;
    k->色設定(c2);
    control_array::色設定(Txt社名[size_t(i)], QPalette::Text, colour::fromVb(c2));
    モニター表示();
  });
  Check表示有無[size_t(i)] = c;
  Txt社名[size_t(i)] = t;
  Txt_社名X[size_t(i)] = x;
  Txt_社名Y[size_t(i)] = yb;
  Comboサイズ[size_t(i)] = s;
  Comboフォント[size_t(i)] = f;
  Pict社名カラー[size_t(i)] = k;
}

// Builds the settings of logo i. The panels lie on the same spot and start hidden; ロゴタブ選択 hides
// them all and shows one.
void NameBlockDesigner::ロゴ枠作成(int i) {
  auto* fr = 名付け(new QFrame(Frameロゴ), "Frameロゴ設定枠", i);
  配置(fr, QRectF(100, 600, 10500, 3800));
  auto* th = 名付け(new LogoThumbnail(fr), "Picture3", i);
  配置(th, QRectF(100, 100, 2280, 2280));
  const std::array<const char*, 4> 名{"横幅サイズ", "高さサイズ", "水平位置", "垂直位置"};
  std::array<QLineEdit*, 4> 欄{};
  const std::array<const char*, 4> 欄名{"Txtロゴ横幅", "Txtロゴ高さ", "Txtロゴ_X", "Txtロゴ_Y"};
  // Rows are 500 apart, so width and height land at 120 and 620, level with the two sliders placed
  // below.
  for (int r = 0; r < 4; ++r) {
    見出し(fr, QString::fromUtf8(名[size_t(r)]), QRectF(2600, 150 + r * 500, 1200, 360));
    欄[size_t(r)] = 名付け(new QLineEdit(fr), 欄名[size_t(r)], i);
    配置(欄[size_t(r)], QRectF(3850, 120 + r * 500, 900, 380));
    欄[size_t(r)]->installEventFilter(this);
    入力モード設定(欄[size_t(r)], 入力モード::オフ);
  }
  auto* sw = 名付け(new QSlider(Qt::Horizontal, fr), "Slider横幅", i);
  auto* sh = 名付け(new QSlider(Qt::Horizontal, fr), "Slider高さ", i);
  配置(sw, QRectF(4900, 120, 5400, 380));
  配置(sh, QRectF(4900, 620, 5400, 380));
  // While a slider moves, スクロール resizes the preview box and rewrites the size text; the thumbnail
  // is redrawn when the handle is let go.
  connect(sw, &QSlider::valueChanged, this, [this, i] { スクロール(i, false); });
  connect(sh, &QSlider::valueChanged, this, [this, i] { スクロール(i, true); });
  connect(sw, &QSlider::sliderReleased, this, [this, i] { ロゴサムネール表示(i); });
  connect(sh, &QSlider::sliderReleased, this, [this, i] { ロゴサムネール表示(i); });
  auto* ck = 名付け(new QCheckBox("表示の有無", fr), "Checkロゴ表示有無", i);
  配置(ck, QRectF(2600, 2150, 2000, 360));
  connect(ck, &QCheckBox::toggled, this, [this] { モニター表示(); });
  auto* lb = 名付け(new QLabel(fr), "Lblフォルダ", i);
  配置(lb, QRectF(100, 2500, 10300, 400));
  if (i == 4) 見出し(fr, "請求書専用　(請求書にのみ 印字出来ます)", QRectF(4900, 2150, 5000, 360));
  fr->hide();
  Frameロゴ設定枠[size_t(i)] = fr;
  Picture3[size_t(i)] = th;
  Txtロゴ横幅[size_t(i)] = 欄[0];
  Txtロゴ高さ[size_t(i)] = 欄[1];
  Txtロゴ_X[size_t(i)] = 欄[2];
  Txtロゴ_Y[size_t(i)] = 欄[3];
  Slider横幅[size_t(i)] = sw;
  Slider高さ[size_t(i)] = sh;
  Checkロゴ表示有無[size_t(i)] = ck;
  Lblフォルダ[size_t(i)] = lb;
}

// Lays the panels over one another and puts the window in the middle of the main window, 200 twips
// lower, then pulls it inside the monitor. Without a main window the position is left to Qt.
void NameBlockDesigner::窓配置() {
  // The three panels share one place; the window is the lower panel's width.
  const QRectF p = 配置値(Frame社名);
  配置(Frameカラー設定, p);
  配置(Frameロゴ, p);
  resize(screen::twipsToPixelsX(11000), screen::twipsToPixelsY(8300));
  const QSize 画面 = screen::大きさ();
  // The window is 8300 high. On a screen height of 9000 or less it is maximised, and no position
  // is worked out.
  if (画面.height() <= 9000) {
    setWindowState(Qt::WindowMaximized);
    return;
  }
  QWidget* 親 = screen_place::主画面();
  if (!親) return;
  const QRect m = 親->frameGeometry();
  int x = m.x() + (m.width() - width()) / 2, y = m.y() + (m.height() - height()) / 2 + screen::twipsToPixelsY(200);
  // Within the main window's monitor.
  const QRectF 画 = 主の画面();
  const int sx = screen::twipsToPixelsX(画.left()), sy = screen::twipsToPixelsY(画.top());
  const int sw = screen::twipsToPixelsX(画.width()), sh = screen::twipsToPixelsY(画.height());
  // Right and bottom are tested after left and top and so have the last word. At the bottom a
  // further 300 twips are kept free.
  if (y < sy) y = sy;
  if (x < sx) x = sx;
  if (y + height() > sy + sh) y = sy + sh - height() - screen::twipsToPixelsY(300);
  if (x + width() > sx + sw) x = sx + sw - width();
  move(x, y);
}

void NameBlockDesigner::フォントの有無点検(QString& 名前) {
  if (!QFontDatabase::hasFamily(名前) && !QFontDatabase::hasFamily(QFont::substitute(名前)))
    名前 = QStringLiteral("ＭＳ 明朝");
}

// Fills the combo boxes and must run before stored values are read: 各枠色_書体_太さ_読込み selects the
// frame width by its index in the list added here.
void NameBlockDesigner::選択肢作成() {
  // The Windows faces the layouts name are drawn in substitutes; they lead the list.
  QStringList 書体{"ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"};
  // Names starting with "@" are the Windows faces for vertical writing. The contains test keeps
  // the four leading names from appearing twice when they are installed.
  for (const QString& f : QFontDatabase::families())
    if (!f.startsWith(u'@') && FUN日本語フォントチェック(f) == 1 && !書体.contains(f)) 書体 << f;
  QString 既定;
  // "ＭＳ Ｐゴシック" does not match, since its Ｐ stands between the two parts. If several names match,
  // the last one is taken.
  for (const QString& f : 書体)
    if (f.contains(QStringLiteral("ＭＳ ゴシック"))) 既定 = f;
  QStringList サイズ;
  for (int n = 6; n <= 60; ++n) サイズ << QString::number(n);
  for (int i = 0; i < 行数; ++i) {
    Comboフォント[size_t(i)]->addItems(書体);
    Comboフォント[size_t(i)]->setEditText(既定);
    Comboサイズ[size_t(i)]->addItems(サイズ);
    // addItems has selected the first size, so selection and text are both cleared. The empty text
    // matters: 社名読込み recognises by it a line for which no row was stored.
    Comboサイズ[size_t(i)]->setCurrentIndex(-1);
    Comboサイズ[size_t(i)]->setEditText(QString());
  }
  Combo1->addItems(線の太さ名一覧());
}

void NameBlockDesigner::各枠色_書体_太さ_読込み() {
  const 枠設定 s = 枠設定読込み();
  // The index is looked up in the same list that filled Combo1. A name not found gives -1, which
  // leaves the box without a selection.
  Combo1->setCurrentIndex(int(線の太さ名一覧().indexOf(FUN線の太さ文字に変換(s.太さ比))));
  Picture社名枠->色設定(s.枠色);
  Picture社名枠内->色設定(s.枠内色);
}

// Writes what the swatches and Combo1 show at this moment; called from 保存処理, inside its
// transaction.
void NameBlockDesigner::各枠色_書体_太さ_書き込み() {
  枠設定書込み({Picture社名枠->色(), Picture社名枠内->色(), FUN線の太さ数字に変換(Combo1->currentText())});
}

// Redraws frame and ground from the two swatches and Combo1, so it has to follow any change to
// them. It also sets the size of the area that limits where lines and logos may go.
void NameBlockDesigner::社名枠描画() {
  const int n = FUN線の太さ数字に変換(Combo1->currentText());
  float w = 0.2f * float(n);
  // Keeps thin lines visible. A value of 1 gives 0.2, raised to 0.55, times 4 is 2.2 and so 2
  // pixels; a value of 5 gives 1.0 and so 4 pixels.
  if (w < 0.5f) w = 0.55f;
  const int 画素 = int(std::nearbyint(double(w) * 4));
  const double 原 = PreviewArea::原点;
  // The constants count from the origin of the drawing, the widget from the corner of PreviewArea,
  // hence the subtraction of 原点.
  配置(Picture自社名欄, QRectF(内側左 - 原, 内側上 - 原, 内側幅, 内側高さ));
  control_array::背景設定(Picture自社名欄, colour::fromVb(Picture社名枠内->色()));
  // The frame lies 50 twips outside the inner area on every side: its left is 670 and its width
  // 4300.
  Picture1->枠設定(QRectF(内側左 - 50, 内側上 - 50, 内側幅 + 100, 内側高さ + 100), Picture社名枠内->色(),
                  Picture社名枠->色(), 画素);
}

// Fills the lines in the order the rows arrive; rows beyond 行数 are ignored. Lines left without a
// row get usable defaults before the preview is drawn.
void NameBlockDesigner::社名読込み() {
  const QList<社名行> 行 = 社名行読込み();
  for (int k = 0; k < 行.size() && k < 行数; ++k) {
    const 社名行& r = 行[k];
    Check表示有無[size_t(k)]->setText(vb::Format(QString::number(r.ID), "@@@"));
    Txt社名[size_t(k)]->setText(r.コメント);
    Txt_社名X[size_t(k)]->setText(数値文字(r.POSX));
    Txt_社名Y[size_t(k)]->setText(数値文字(r.POSY));
    Comboサイズ[size_t(k)]->setEditText(数値文字(r.サイズ));
    Comboフォント[size_t(k)]->setEditText(r.書体);
    Pict社名カラー[size_t(k)]->色設定(int(r.色));
    // Comes after the text, position, size, face and colour, because checking the box redraws the
    // preview from them at once.
    Check表示有無[size_t(k)]->setChecked(r.表示有無 == 1);
    QFont f = Txt社名[size_t(k)]->font();
    f.setFamily(r.書体);
    Txt社名[size_t(k)]->setFont(f);
    control_array::色設定(Txt社名[size_t(k)], QPalette::Text, colour::fromVb(int(r.色)));
  }
  for (int i = 0; i < 行数; ++i) {
    // An empty size marks a line that received no row. It gets size 11, colour 0 and position 0,
    // and keeps the default face set in 選択肢作成.
    if (vb::IsNumeric(Comboサイズ[size_t(i)]->currentText())) continue;
    Comboサイズ[size_t(i)]->setEditText("11");
    Pict社名カラー[size_t(i)]->色設定(0);
    Txt_社名X[size_t(i)]->setText("0");
    Txt_社名Y[size_t(i)]->setText("0");
  }
  モニター表示();
}

// Collects every line, unchecked and empty ones too, so hiding a line does not lose its text. IDs
// are the line numbers on the screen, from 0.
void NameBlockDesigner::社名保存実行() {
  std::array<社名行, 行数> 行;
  for (int i = 0; i < 行数; ++i) {
    社名行& r = 行[size_t(i)];
    r.ID = int16_t(i);
    r.コメント = Txt社名[size_t(i)]->text();
    // Narrowed to single precision, which 数値文字 shows again with seven digits when the value is
    // loaded.
    r.POSX = float(値(Txt_社名X[size_t(i)]->text()));
    r.POSY = float(値(Txt_社名Y[size_t(i)]->text()));
    r.サイズ = float(値(Comboサイズ[size_t(i)]->currentText()));
    r.書体 = Comboフォント[size_t(i)]->currentText();
    r.色 = Pict社名カラー[size_t(i)]->色();
    r.表示有無 = Check表示有無[size_t(i)]->isChecked() ? 1 : 0;
  }
  社名行保存(行);
}

// The three writes belong together: commit is reached only after all of them have returned, so an
// exception on the way skips it. Call it through 障害表示, as the save button does.
void NameBlockDesigner::保存処理() {
  db::Transaction t(共通接続);
  各枠色_書体_太さ_書き込み();
  社名保存実行();
  ロゴ保存実行();
  t.commit();
}

// Rebuilds the preview from the input widgets alone, so a changed position must be written to its
// text box before this runs, or the box jumps back. Unchecked lines and logos are hidden and keep
// their last geometry.
void NameBlockDesigner::モニター表示() {
  for (int i = 0; i < 行数; ++i) {
    LineBox* b = Picture社名[size_t(i)];
    if (!Check表示有無[size_t(i)]->isChecked()) {
      b->hide();
      continue;
    }
    b->サイズ = 値(Comboサイズ[size_t(i)]->currentText());
    b->書体設定(Comboフォント[size_t(i)]->currentText());
    b->文字色 = Pict社名カラー[size_t(i)]->色();
    b->文字列 = Txt社名[size_t(i)]->text();
    // Measured after size, face and text are set, since the box is made as large as its text.
    const QSizeF s = b->文字寸法();
    配置(b, QRectF(値(Txt_社名X[size_t(i)]->text()) * 換算, 値(Txt_社名Y[size_t(i)]->text()) * 換算, s.width(),
                  s.height()));
    b->show();
    b->update();
  }
  for (int i = 0; i < ロゴ数; ++i) {
    LogoBox* b = Pictureロゴ[size_t(i)];
    if (!Checkロゴ表示有無[size_t(i)]->isChecked()) {
      b->hide();
      continue;
    }
    // Position texts are multiplied by 換算, the size texts are not, as they hold twips taken from
    // the sliders. lower() puts a box beneath everything, so of logos 0 to 3 a lower number ends
    // up above a higher one.
    配置(b, QRectF(値(Txtロゴ_X[size_t(i)]->text()) * 換算, 値(Txtロゴ_Y[size_t(i)]->text()) * 換算,
                  値(Txtロゴ横幅[size_t(i)]->text()), 値(Txtロゴ高さ[size_t(i)]->text())));
    b->show();
    // Logos 0 to 3 lie under the lines, logo 4 over them.
    if (i < 4)
      b->lower();
    else
      b->raise();
  }
}

// Moves the box back inside the block horizontally and returns its left in mm. In a block 70 wide
// a box 20 wide at 60 would end at 80 and is moved to 50; at -3 it is moved to 0. The box must
// have its width already.
double NameBlockDesigner::横位置補正(QWidget* 箱) {
  const double a = 配置値(Picture自社名欄).width() / 換算;
  const QRectF r = 配置値(箱);
  const double x = r.left() / 換算, w = r.width() / 換算;
  if (x < 0)
    control_array::左上設定(箱, 0, r.top());
  else if (x + w > a)
    control_array::左上設定(箱, (a - w) * 換算, r.top());
  // Read back from the box rather than from x, so the caller gets the place after a move.
  return 配置値(箱).left() / 換算;
}

// The same as 横位置補正 for top and height; the horizontal position is left alone.
double NameBlockDesigner::縦位置補正(QWidget* 箱) {
  const double a = 配置値(Picture自社名欄).height() / 換算;
  const QRectF r = 配置値(箱);
  const double y = r.top() / 換算, h = r.height() / 換算;
  if (y < 0)
    control_array::左上設定(箱, r.left(), 0);
  else if (y + h > a)
    control_array::左上設定(箱, r.left(), (a - h) * 換算);
  return 配置値(箱).top() / 換算;
}

// Settles a typed position: text that is not a number becomes 0, the box is moved and held inside
// the block, and the place reached is written back with one decimal. The redraw comes last, as it
// takes the position from that text.
void NameBlockDesigner::社名位置確定(int i, bool 縦) {
  QLineEdit* t = 縦 ? Txt_社名Y[size_t(i)] : Txt_社名X[size_t(i)];
  if (!vb::IsNumeric(t->text())) t->setText("0");
  LineBox* b = Picture社名[size_t(i)];
  const QRectF r = 配置値(b);
  const double v = float(値(t->text())) * 換算;
  control_array::左上設定(b, 縦 ? r.left() : v, 縦 ? v : r.top());
  t->setText(入力位置文字(縦 ? 縦位置補正(b) : 横位置補正(b)));
  モニター表示();
}

// Accepts 6 to 60, both included; 60 passes, 61 and 5.9 do not. Anything else brings a message and
// the text kept in サイズ記憶_ since the box got the focus. The return value tells whether the size
// stood.
bool NameBlockDesigner::サイズ確定(int i, bool Enterで) {
  QComboBox* c = Comboサイズ[size_t(i)];
  double v = 0;
  if (vb::IsNumeric(c->currentText(), &v)) {
    if (v >= 6 && v <= 60) {
      モニター表示();
      // Moving the focus makes the size box lose it, so the same value is checked once more with
      // Enterで false and passes again.
      if (Enterで) 焦点(Comboフォント[size_t(i)]);
      return true;
    }
    msgbox::MsgBox("範囲外の数字です", msgbox::vbOKOnly);
    c->setEditText(サイズ記憶_);
    return false;
  }
  msgbox::MsgBox("数字で入力して下さい", msgbox::vbOKOnly);
  c->setEditText(サイズ記憶_);
  // After Enter the focus is still in the box; after leaving, it has to be fetched back.
  if (!Enterで) 焦点(c);
  return false;
}

// Shows the panel before asking for the focus, because 焦点 passes over widgets that are not
// visible. The other two selection methods keep the same order.
void NameBlockDesigner::社名編集選択() {
  Frameカラー設定->hide();
  Frameロゴ->hide();
  Frame社名->show();
  if (!Option社名編集->isChecked()) Option社名編集->setChecked(true);
  焦点(Txt社名[0]);
}

void NameBlockDesigner::枠カラー編集選択() {
  Frame社名->hide();
  Frameロゴ->hide();
  Frameカラー設定->show();
  if (!Option枠カラー編集->isChecked()) Option枠カラー編集->setChecked(true);
  焦点(Com保存);
}

void NameBlockDesigner::ロゴ編集選択() {
  Frameカラー設定->hide();
  Frame社名->hide();
  Frameロゴ->show();
  if (!Optionロゴ編集->isChecked()) Optionロゴ編集->setChecked(true);
  // With no tab chosen yet 選択中ロゴ gives -1, which becomes the first logo; its tab is then selected
  // so that one settings panel is showing.
  const int 枠 = std::max(0, 選択中ロゴ());
  if (!Optionロゴタブ[size_t(枠)]->isChecked()) {
    Optionロゴタブ[size_t(枠)]->setChecked(true);
    ロゴタブ選択(枠);
  }
  ロゴサムネール表示(枠);
  焦点(Txtロゴ横幅[size_t(枠)]);
}

int NameBlockDesigner::選択中ロゴ() const {
  for (int i = 0; i < ロゴ数; ++i)
    if (Optionロゴタブ[size_t(i)]->isChecked()) return i;
  return -1;
}

// Brings up the settings of logo i and sets its sliders to the present size of the preview box.
void NameBlockDesigner::ロゴタブ選択(int i) {
  if (!Optionロゴタブ[size_t(i)]->isChecked()) Optionロゴタブ[size_t(i)]->setChecked(true);
  for (QFrame* f : Frameロゴ設定枠) f->hide();
  Frameロゴ設定枠[size_t(i)]->show();
  const QRectF r = 配置値(Pictureロゴ[size_t(i)]);
  // Code sets the sliders; only the user's scrolling resizes the box.
  {
    // Unblocked, setValue would run スクロール, which writes the slider's whole number over the size
    // text: a width of 812.6 would become 813 just by opening the tab.
    const QSignalBlocker a(Slider横幅[size_t(i)]), b(Slider高さ[size_t(i)]);
    Slider横幅[size_t(i)]->setValue(int(std::nearbyint(r.width())));
    Slider高さ[size_t(i)]->setValue(int(std::nearbyint(r.height())));
  }
  ロゴサムネール表示(i);
  焦点(Txtロゴ横幅[size_t(i)]);
}

// Carries the slider's value to the preview box and the size text. Besides the slider's own
// signal, ロゴサイズ確定 and ロゴ取込み call it after setting a slider with its signals blocked.
void NameBlockDesigner::スクロール(int i, bool 縦) {
  QSlider* s = 縦 ? Slider高さ[size_t(i)] : Slider横幅[size_t(i)];
  LogoBox* b = Pictureロゴ[size_t(i)];
  if (縦)
    control_array::高さ設定(b, s->value());
  else
    control_array::幅設定(b, s->value());
  (縦 ? Txtロゴ高さ : Txtロゴ横幅)[size_t(i)]->setText(QString::number(s->value()));
  b->画像 = Image1[size_t(i)];
  b->update();
}

// Settles a typed logo size within the slider's range. A width of "abc" becomes 0 and then 200;
// "5000" becomes 4125; "812.5" sets the slider to 812, ties going to even, and スクロール writes 812
// back.
void NameBlockDesigner::ロゴサイズ確定(int i, bool 縦) {
  QLineEdit* t = 縦 ? Txtロゴ高さ[size_t(i)] : Txtロゴ横幅[size_t(i)];
  QSlider* s = 縦 ? Slider高さ[size_t(i)] : Slider横幅[size_t(i)];
  if (!vb::IsNumeric(t->text())) t->setText("0");
  const double v = 値(t->text());
  if (v < s->minimum())
    t->setText(QString::number(s->minimum()));
  else if (v > s->maximum())
    t->setText(QString::number(s->maximum()));
  {
    // valueChanged would be silent if the slider already had this value. It is blocked and スクロール
    // called directly, so the text is rewritten exactly once in either case.
    const QSignalBlocker block(s);
    s->setValue(int(std::nearbyint(値(t->text()))));
  }
  スクロール(i, 縦);
  ロゴサムネール表示(i);
  モニター表示();
}

// The logo's counterpart of 社名位置確定, with the same fallback to 0 and the same correction into the
// block.
void NameBlockDesigner::ロゴ位置確定(int i, bool 縦) {
  QLineEdit* t = 縦 ? Txtロゴ_Y[size_t(i)] : Txtロゴ_X[size_t(i)];
  if (!vb::IsNumeric(t->text())) t->setText("0");
  LogoBox* b = Pictureロゴ[size_t(i)];
  const QRectF r = 配置値(b);
  const double v = float(値(t->text())) * 換算;
  control_array::左上設定(b, 縦 ? r.left() : v, 縦 ? v : r.top());
  t->setText(入力位置文字(縦 ? 縦位置補正(b) : 横位置補正(b)));
  モニター表示();
}

// Takes its proportions from the preview box, so that box must have its new size before this is
// called.
void NameBlockDesigner::ロゴサムネール表示(int i) {
  const QRectF r = 配置値(Pictureロゴ[size_t(i)]);
  Picture3[size_t(i)]->表示(Image1[size_t(i)], r.width(), r.height(), colour::toVb(Frameロゴ設定枠[size_t(i)]->palette().color(QPalette::Window)));
}

// Gives the chosen path, or -1 when the choice was cancelled, is empty or is not an existing file.
// The caller tells them apart by the text "-1".
QVariant NameBlockDesigner::FUNファイル取得設定() {
  const std::optional<QString> p = dialogs::ファイル選択(QString(), QString(), QString());
  if (!p || p->isEmpty() || !QFileInfo(*p).isFile()) return -1;
  return *p;
}

// Puts a chosen picture into the current logo slot and into the preview. Nothing is copied or
// stored yet; that happens in ロゴ保存実行, which finds the file through the path in the label.
void NameBlockDesigner::ロゴ取込み() {
  const int i = std::max(0, 選択中ロゴ());
  QLabel* l = Lblフォルダ[size_t(i)];
  取込前_ = l->text();
  const QVariant v = FUNファイル取得設定();
  if (v.toString() == "-1") return;
  l->setText(v.toString());
  QImage img;
  // A file that cannot be read as a picture leaves the slot's image as it was and gets the old
  // label back, so a later save still refers to the old picture.
  if (!img.load(v.toString())) {
    msgbox::MsgBox("利用できないデータです", msgbox::vbOKOnly);
    l->setText(取込前_);
    return;
  }
  Image1[size_t(i)] = img;
  // The slot has a real file again, so ロゴ保存実行 must no longer pass over it.
  見つからず_[size_t(i)] = false;
  LogoBox* b = Pictureロゴ[size_t(i)];
  b->画像 = img;
  b->update();
  // If the logo was unchecked, this redraws and thereby places the box from the text boxes; the
  // correction below then works on that position.
  Checkロゴ表示有無[size_t(i)]->setChecked(true);
  Txtロゴ_X[size_t(i)]->setText(移動位置文字(横位置補正(b)));
  Txtロゴ_Y[size_t(i)]->setText(移動位置文字(縦位置補正(b)));
  {
    const QSignalBlocker a(Slider横幅[size_t(i)]), c(Slider高さ[size_t(i)]);
    // A slider still at its minimum of 200 goes to 500, so that a new picture is not shown at the
    // smallest size. Other sizes are kept for the new picture.
    if (Slider横幅[size_t(i)]->value() == 最小ロゴ) Slider横幅[size_t(i)]->setValue(500);
    if (Slider高さ[size_t(i)]->value() == 最小ロゴ) Slider高さ[size_t(i)]->setValue(500);
  }
  // Both directions are called by hand because the sliders were blocked; they bring box and size
  // texts in line with the slider values.
  スクロール(i, false);
  スクロール(i, true);
  ロゴサムネール表示(i);
  モニター表示();
}

// Fills the logo settings from the stored rows, then loads the pictures. Rows go to the slot of
// their ID, and an ID outside the slots is ignored.
void NameBlockDesigner::ロゴ読込み() {
  std::array<QString, ロゴ数> 名前;
  for (const ロゴ行& r : ロゴ行読込み(4)) {
    if (r.ID < 0 || r.ID >= ロゴ数) continue;
    const size_t i = size_t(r.ID);
    名前[i] = r.ファイル名;
    // A stored size of 0 is shown as 200, the smallest the sliders allow.
    Txtロゴ横幅[i]->setText(数値文字(r.サイズX == 0 ? 200 : r.サイズX));
    Txtロゴ高さ[i]->setText(数値文字(r.サイズY == 0 ? 200 : r.サイズY));
    Txtロゴ_X[i]->setText(数値文字(r.POSX));
    Txtロゴ_Y[i]->setText(数値文字(r.POSY));
    Checkロゴ表示有無[i]->setChecked(r.表示有無 == 1);
  }
  for (int i = 0; i < ロゴ数; ++i) {
    // A slot without a file name keeps an empty label, by which ロゴ保存実行 knows that there is nothing
    // to write for it.
    if (名前[size_t(i)].isEmpty()) continue;
    const QString パス = 画像フォルダ() + 名前[size_t(i)];
    if (!QFileInfo(パス).isFile()) {
      Lblフォルダ[size_t(i)]->setText("[ " + パス + " ]に　ロゴ ファイルが見つかりません");
      // The label now holds a message instead of a path. The flag keeps the save from treating
      // that message as a file name.
      見つからず_[size_t(i)] = true;
      return;
    }
    QImage img;
    if (!img.load(パス)) return;
    Image1[size_t(i)] = img;
    Pictureロゴ[size_t(i)]->画像 = img;
    Pictureロゴ[size_t(i)]->update();
    Lblフォルダ[size_t(i)]->setText(パス);
  }
}

// Works from the path in each label. A picture already in 画像フォルダ() is written as it is; one from
// elsewhere is first taken in by 画像取込み, and the row then names the result.
void NameBlockDesigner::ロゴ保存実行() {
  QList<ロゴ行> 行;
  for (int i = 0; i < ロゴ数; ++i) {
    const QString ラベル = Lblフォルダ[size_t(i)]->text();
    // A slot whose picture was missing names no file: its row stays.
    if (ラベル.trimmed().isEmpty() || 見つからず_[size_t(i)]) continue;
    ロゴ行 r;
    r.ID = int16_t(i);
    r.ファイル名 = FUNイラスト文字ファイル名取得(ラベル);
    r.フォルダ = ラベル;
    if (ラベル != 画像フォルダ() + r.ファイル名) {
      const 取込結果 k = 画像取込み(ラベル);
      // A picture that cannot be taken in is reported and its slot left out; the remaining slots
      // are still saved.
      if (!k.成功) {
        msgbox::MsgBox(k.内容, msgbox::vbOKOnly + msgbox::vbExclamation);
        continue;
      }
      // The name under which the picture was taken in can differ from the chosen file's, so the
      // row uses the returned one.
      r.ファイル名 = k.ファイル名;
      r.フォルダ = 画像フォルダ() + k.ファイル名;
    }
    r.POSX = float(値(Txtロゴ_X[size_t(i)]->text()));
    r.POSY = float(値(Txtロゴ_Y[size_t(i)]->text()));
    r.サイズX = float(値(Txtロゴ横幅[size_t(i)]->text()));
    r.サイズY = float(値(Txtロゴ高さ[size_t(i)]->text()));
    r.表示有無 = Checkロゴ表示有無[size_t(i)]->isChecked() ? 1 : 0;
    行 << r;
  }
  ロゴ行保存(行);
}

// Does nothing for a hidden or disabled widget. Callers must show the panel first.
void NameBlockDesigner::焦点(QWidget* w) {
  if (w->isVisible() && w->isEnabled()) w->setFocus();
}

void NameBlockDesigner::社名へ移動(int i) { 焦点(Txt社名[size_t((i + 行数) % 行数)]); }

// Drags a line in the preview. The box may leave the block while the button is held; on release it
// is pulled back inside and the final position goes into the text boxes.
void NameBlockDesigner::社名マウス(int i, QEvent* e) {
  auto* m = static_cast<QMouseEvent*>(e);
  LineBox* b = Picture社名[size_t(i)];
  // Mouse positions are pixels within the box, possibly fractions. The factor is taken from 1000
  // pixels to keep its decimals: at 15 twips to a pixel, 2.5 pixels become 37.5.
  const QPointF p(screen::pixelsToTwipsX(1000) / 1000.0 * m->position().x(),
                  screen::pixelsToTwipsY(1000) / 1000.0 * m->position().y());
  if (e->type() == QEvent::MouseButtonPress) {
    社名編集選択();
    錨_ = p;
    焦点(Txt社名[size_t(i)]);
  } else if (e->type() == QEvent::MouseMove) {
    if (m->buttons() != Qt::LeftButton) return;
    const QRectF r = 配置値(b);
    // Keeps the grabbed point under the pointer. With the box at 300, grabbed at 40, a pointer at
    // 55 moves it to 315, and within the moved box the pointer is at 40 again; the anchor
    // therefore stays unchanged during the drag.
    control_array::左上設定(b, r.left() + p.x() - 錨_.x(), r.top() + p.y() - 錨_.y());
    Txt_社名Y[size_t(i)]->setText(移動位置文字(配置値(b).top() / 換算));
    Txt_社名X[size_t(i)]->setText(移動位置文字(配置値(b).left() / 換算));
  } else if (e->type() == QEvent::MouseButtonRelease) {
    // Both corrections run before either text is written, and the redraw, which reads those texts,
    // runs last.
    const double x = 横位置補正(b), y = 縦位置補正(b);
    Txt_社名Y[size_t(i)]->setText(移動位置文字(y));
    Txt_社名X[size_t(i)]->setText(移動位置文字(x));
    モニター表示();
  }
}

// Drags a logo in the same way as 社名マウス drags a line.
void NameBlockDesigner::ロゴマウス(int i, QEvent* e) {
  auto* m = static_cast<QMouseEvent*>(e);
  LogoBox* b = Pictureロゴ[size_t(i)];
  const QPointF p(screen::pixelsToTwipsX(1000) / 1000.0 * m->position().x(),
                  screen::pixelsToTwipsY(1000) / 1000.0 * m->position().y());
  if (e->type() == QEvent::MouseButtonPress) {
    // The tab comes first: ロゴ編集選択 keeps the tab it finds selected. It also sets the focus again,
    // which the first call cannot do while the logo panel is hidden.
    ロゴタブ選択(i);
    ロゴ編集選択();
    錨_ = p;
  } else if (e->type() == QEvent::MouseMove) {
    if (m->buttons() != Qt::LeftButton) return;
    const QRectF r = 配置値(b);
    control_array::左上設定(b, r.left() + p.x() - 錨_.x(), r.top() + p.y() - 錨_.y());
    Txtロゴ_Y[size_t(i)]->setText(移動位置文字(配置値(b).top() / 換算));
    Txtロゴ_X[size_t(i)]->setText(移動位置文字(配置値(b).left() / 換算));
  } else if (e->type() == QEvent::MouseButtonRelease) {
    const double x = 横位置補正(b), y = 縦位置補正(b);
    Txtロゴ_X[size_t(i)]->setText(移動位置文字(x));
    Txtロゴ_Y[size_t(i)]->setText(移動位置文字(y));
  }
}

// Sends events to the handlers by object name and index. Moving the focus makes the box being left
// settle its value on FocusOut, so most Enter branches merely pass the focus on.
bool NameBlockDesigner::eventFilter(QObject* o, QEvent* e) {
  const QEvent::Type t = e->type();
  const bool マウス = t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease;
  const int i = o->property("index").isValid() ? o->property("index").toInt() : -1;
  // This widget has no index and must be handled before the test for i < 0. The event is let
  // through.
  if (o == Picture自社名欄) {
    if (t == QEvent::MouseButtonRelease) 枠カラー編集選択();
    return false;
  }
  if (マウス && o->objectName() == "Picture社名") {
    社名マウス(i, e);
    // Consumed here, since a mouse event that a widget ignores goes on to its parent: the release
    // would reach Picture自社名欄 and switch to the frame colours.
    return true;
  }
  if (マウス && o->objectName() == "Pictureロゴ") {
    ロゴマウス(i, e);
    return true;
  }
  if (i < 0) return false;
  const QString 名 = o->objectName();
  const bool Enter = t == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
  if (名 == "Txt社名") {
    if (t == QEvent::FocusIn) {
      // Paints every line's ground, so that no other line stays highlighted.
      for (int k = 0; k < 行数; ++k) 白地(Txt社名[size_t(k)], k == i ? 強調色 : 0xFFFFFF);
    } else if (t == QEvent::FocusOut) {
      白地(Txt社名[size_t(i)]);
      モニター表示();
    } else if (Enter) {
      焦点(Txt_社名X[size_t(i)]);
      // true keeps the key from the box and from the dialog's own handling of Enter. The way
      // through a line is text, X, Y, size, face, then the text of the next line.
      return true;
    }
  } else if (名 == "Txt_社名X" || 名 == "Txt_社名Y") {
    if (t == QEvent::FocusOut) {
      社名位置確定(i, 名 == "Txt_社名Y");
    } else if (Enter) {
      焦点(名 == "Txt_社名X" ? static_cast<QWidget*>(Txt_社名Y[size_t(i)]) : Comboサイズ[size_t(i)]);
      return true;
    }
  } else if (名 == "Comboサイズ") {
    if (t == QEvent::FocusIn) {
      // Remembered on entry, as サイズ確定 needs it to undo a wrong entry.
      サイズ記憶_ = Comboサイズ[size_t(i)]->currentText();
    } else if (Enter) {
      // The size is checked before the focus moves, so a wrong entry keeps the user in the box.
      サイズ確定(i, true);
      return true;
    } else if (t == QEvent::FocusOut) {
      // The check's own message box takes the focus: that is no leaving.
      if (!box_events::窓切替(e)) サイズ確定(i, false);
    }
  } else if (名 == "Comboフォント") {
    if (Enter) {
      社名へ移動(i + 1);
      return true;
    }
  } else if (名 == "Txtロゴ横幅" || 名 == "Txtロゴ高さ") {
    if (t == QEvent::FocusOut) {
      ロゴサイズ確定(i, 名 == "Txtロゴ高さ");
    } else if (Enter) {
      焦点(名 == "Txtロゴ横幅" ? Txtロゴ高さ[size_t(i)] : Txtロゴ_X[size_t(i)]);
      return true;
    }
  } else if (名 == "Txtロゴ_X" || 名 == "Txtロゴ_Y") {
    if (t == QEvent::FocusOut) {
      ロゴ位置確定(i, 名 == "Txtロゴ_Y");
    } else if (Enter) {
      // From X the focus goes to Y. On Y, the last box, Enter is consumed and the focus stays.
      if (名 == "Txtロゴ_X") 焦点(Txtロゴ_Y[size_t(i)]);
      return true;
    }
  }
  return false;
}
