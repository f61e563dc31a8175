#include "direct_mail/ui/dm_layout_editor.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTimer>
#include <cfenv>
#include <cmath>

#include "common/globals.h"
#include "common/month_lists.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "direct_mail/dm_layouts.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/msgbox.h"
#include "platform/picture.h"
#include "platform/ui/control_array.h"
#include "print_forms/invoice_design.h"

using namespace control_array;
using dm_layout::共通文数;
using dm_layout::個別文数;
using dm_layout::挨拶文数;

namespace {

const QString 既定書体 = QStringLiteral("ＭＳ ゴシック");
constexpr double 換算 = 56.7;
constexpr double 外枠高さ = 5340;
constexpr double 横棒高さ = 255;
constexpr double 縦棒幅 = 255;
constexpr double 操作列幅 = 1700;
constexpr double 行高 = 300;

template <class T>
T* 名付(T* w, const QString& 名, int i = -1) {
  w->setObjectName(名);
  if (i >= 0) w->setProperty("index", i);
  return w;
}

// The number a box holds, as the boxes accept it: thousands separators and
// blanks allowed, nothing else.
bool 数値か(const QString& s, double* v = nullptr) {
  QString t = s.trimmed();
  t.remove(u',');
  if (t.isEmpty()) return false;
  bool ok = false;
  const double d = QLocale::c().toDouble(t, &ok);
  if (ok && v) *v = d;
  return ok;
}

// Leading numeric value of a text, 0 without one.
double 先頭数値(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

QString 数字表記(double v) { return QString::number(v, 'g', 10); }

// Runs f when the user picks an item of the list.
template <class F>
void 選択時(QComboBox* c, QObject* ctx, F f) {
  QObject::connect(c, &QComboBox::activated, ctx, [c, f] {
    auto* p = dynamic_cast<PickCombo*>(c);
    if (p && !p->選択中) return;
    f();
  });
}

QComboBox* 編集可能コンボ(QWidget* 親) {
  auto* c = new PickCombo(親);
  c->setEditable(true);
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QString 右寄せ(const QString& 文字, int 幅) { return 文字.size() >= 幅 ? 文字 : QString(幅 - 文字.size(), u' ') + 文字; }

// The sample texts of the addressee lines, by list kind.
QStringList 既定文(const QString& 区分) {
  struct 項 {
    const char* 字;
    int 幅;
  };
  auto 作 = [](std::initializer_list<項> l) {
    QStringList r;
    for (const 項& x : l) r << (x.幅 < 0 ? QString::fromUtf8(x.字) : 右寄せ(QString::fromUtf8(x.字), x.幅));
    return r;
  };
  if (区分 == QStringLiteral("顧客基本"))
    return 作({{"顧客ID", -1}, {"ｺｷｬｸﾒｲ        ", 14}, {"郵便番号", 10}, {"住所", -1}});
  if (区分 == QStringLiteral("購入記録"))
    return 作({{"顧客ID", -1},
               {"ｺｷｬｸﾒｲ          ", 16},
               {"ﾋﾝｼｭﾒｲ      ", 12},
               {"ｼｮｳﾋﾝﾒｲ        ", 15},
               {"ﾌﾞﾝﾙｲﾉ2     ", 12},
               {"ｺｳﾆｭｳｶｶｸ", 10},
               {"ｺｳﾆｭｳﾈﾝｶﾞｯﾋﾟ  ", 13},
               {"ｽｳﾘｮｳ", 5}});
  if (区分 == QStringLiteral("買上累計"))
    return 作({{"顧客ID", -1}, {"ｺｷｬｸﾒｲ", 16}, {"ｵｶｲｱｹﾞｶﾞｸ", 10}, {"ﾎﾟｲﾝﾄ", 6}, {"住所", -1}});
  if (区分 == QStringLiteral("クレジット"))
    return 作({{"顧客ID", -1},
               {"ｺｷｬｸﾒｲ          ", 16},
               {"ﾋﾝｼｭﾒｲ      ", 12},
               {"ｼｮｳﾋﾝﾒｲ        ", 15},
               {"ｼｮｳﾋﾝｶｶｸ", 9},
               {"ｶｲｽｳ", -1},
               {"ﾂｷｼﾊﾗｲｶﾞｸ", 9},
               {"ﾎﾞｰﾅｽｶﾞｸ", 9},
               {"ｶｲｼﾂｷ", 9},
               {"ｼｭｳﾘｮｳﾂｷ", 9}});
  if (区分 == QStringLiteral("顧客家族"))
    return 作({{"顧客ID", -1},
               {"ｺｷｬｸﾒｲ          ", 16},
               {"ﾂﾂﾞｷｶﾞﾗﾒｲ", 8},
               {"ｶｿﾞｸﾉﾅﾏｴ    ", 12},
               {"ｾｲﾈﾝｶﾞｯﾋﾟ", 10},
               {"ｼｮｸｷﾞｮｳ    ", 13},
               {"ｷﾝﾑｻｷ     ", 12},
               {"ﾋﾞｺｳ       ", 12}});
  if (区分 == QStringLiteral("保有記録"))
    return 作({{"顧客ID", -1},
               {"ｺｷｬｸﾒｲ          ", 16},
               {"ﾋﾝｼｭﾒｲ      ", 12},
               {"ｼｮｳﾋﾝﾒｲ        ", 15},
               {"ﾌﾞﾝﾙｲﾉ2     ", 12},
               {"ｺｳﾆｭｳｶｶｸ", 10},
               {"ｺｳﾆｭｳﾈﾝｶﾞｯﾋﾟ  ", 14}});
  return {};
}

QColor 色of(double v) { return colour::fromVb((long long)v); }

}  // namespace

PickCombo::PickCombo(QWidget* parent) : QComboBox(parent) {}

void PickCombo::showPopup() {
  選択中 = true;
  QComboBox::showPopup();
}

void PickCombo::hidePopup() {
  QComboBox::hidePopup();
  // The pick is announced after the list has closed.
  QTimer::singleShot(0, this, [this] { 選択中 = false; });
}

void PickCombo::keyPressEvent(QKeyEvent* e) {
  const bool 矢印 = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
  if (矢印) 選択中 = true;
  QComboBox::keyPressEvent(e);
  if (矢印) 選択中 = false;
}

DmBlock::DmBlock(QWidget* parent, const QColor& 背景) : QWidget(parent), 背景色(背景), 通常色(背景) {
  書体 = QFont(既定書体);
  書体.setPointSizeF(9);
}

void DmBlock::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), 背景色);
  if (!画像.isNull()) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(画像枠.isEmpty() ? QRectF(rect()) : 画像枠, 画像);
  }
  p.setFont(書体);
  p.setPen(文字色);
  const QFontMetricsF fm(書体, this);
  double y = fm.ascent();
  for (const QString& l : 文字列.split(QStringLiteral("\r\n"))) {
    p.drawText(QPointF(0, y), l);
    y += fm.height();
  }
}

DmLayoutEditor::DmLayoutEditor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客_DM文面編集"));
  setWindowTitle(QStringLiteral("ダイレクトメール用文面の 作成と編集"));
  setProperty("helpTopic", 157);
  背景設定(this, QColor(192, 255, 192));
  画面作成();
  フォーム位置復元(this, 12000, 9000);
}

double DmLayoutEditor::画素twips() const { return 1440.0 / logicalDpiX(); }

int DmLayoutEditor::数(種類 k) const {
  return k == 種類::共通文 ? 共通文数 : k == 種類::挨拶文 ? 挨拶文数 : 個別文数;
}

DmLayoutEditor::行& DmLayoutEditor::部品(種類 k, int i) {
  return k == 種類::共通文 ? 共通[size_t(i)] : k == 種類::挨拶文 ? 挨拶[size_t(i)] : 個別[size_t(i)];
}

QString DmLayoutEditor::文字(種類 k, int i) const {
  const 行& r = k == 種類::共通文 ? 共通[size_t(i)] : k == 種類::挨拶文 ? 挨拶[size_t(i)] : 個別[size_t(i)];
  if (auto* e = qobject_cast<QPlainTextEdit*>(r.文)) return e->toPlainText().replace(u'\n', QStringLiteral("\r\n"));
  return static_cast<QLineEdit*>(r.文)->text();
}

void DmLayoutEditor::文字設定(種類 k, int i, const QString& s) {
  行& r = 部品(k, i);
  if (auto* e = qobject_cast<QPlainTextEdit*>(r.文)) {
    QString t = s;
    e->setPlainText(t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
  } else {
    static_cast<QLineEdit*>(r.文)->setText(s);
  }
}

void DmLayoutEditor::文行作成(種類 k, int i, QWidget* 親, double 上) {
  const QString 名 = k == 種類::共通文 ? QStringLiteral("共通") : k == 種類::挨拶文 ? QStringLiteral("挨拶") : QStringLiteral("個別");
  行& r = 部品(k, i);
  r.表示 = 名付(new QCheckBox(親), k == 種類::共通文   ? QStringLiteral("Check共通文表示有無")
                                   : k == 種類::挨拶文 ? QStringLiteral("Check挨拶文表示有無")
                                                       : QStringLiteral("Check個別文章表示有無"),
                i);
  if (k == 種類::挨拶文) {
    auto* e = 名付(new QPlainTextEdit(親), QStringLiteral("Txt挨拶文"), i);
    e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    r.文 = e;
    配置(r.表示, QRectF(165, 上, 900, 行高));
    配置(e, QRectF(165, 上 + 350, 11000, 2300));
    上 += 2750;
  } else {
    auto* e = 名付(new QLineEdit(親), k == 種類::共通文 ? QStringLiteral("Txt共通文") : QStringLiteral("Txt個別文章"), i);
    if (k == 種類::個別文) e->setReadOnly(true);
    r.文 = e;
    配置(r.表示, QRectF(165, 上, 675, 行高));
    配置(e, QRectF(990, 上, 4860, 行高));
  }
  r.X = 名付(new QLineEdit(親), k == 種類::共通文 ? QStringLiteral("Txt_共通X") : k == 種類::挨拶文 ? QStringLiteral("Txt挨拶_X") : QStringLiteral("Txt_個別X"), i);
  r.Y = 名付(new QLineEdit(親), k == 種類::共通文 ? QStringLiteral("Txt_共通Y") : k == 種類::挨拶文 ? QStringLiteral("Txt挨拶_Y") : QStringLiteral("Txt_個別Y"), i);
  r.X->setAlignment(Qt::AlignRight);
  r.Y->setAlignment(Qt::AlignRight);
  r.サイズ = 名付(編集可能コンボ(親), QStringLiteral("Combo") + 名 + "文字サイズ", i);
  r.書体 = 名付(編集可能コンボ(親), QStringLiteral("Combo") + 名 + "文フォント", i);
  r.色 = 名付(new ColourSwatch(親), k == 種類::共通文 ? QStringLiteral("Pict共通文カラー") : k == 種類::挨拶文 ? QStringLiteral("Picture挨拶文色") : QStringLiteral("Pict個別文カラー"), i);
  if (k == 種類::挨拶文) {
    const double 上2 = 上 - 2750;
    配置(r.X, QRectF(1200, 上2, 600, 行高));
    配置(r.Y, QRectF(1900, 上2, 600, 行高));
    配置(r.サイズ, QRectF(2600, 上2, 1020, 行高));
    配置(r.書体, QRectF(3700, 上2, 1830, 行高));
    配置(r.色, QRectF(5600, 上2, 690, 行高));
  } else {
    配置(r.X, QRectF(5925, 上, 600, 行高));
    配置(r.Y, QRectF(6645, 上, 600, 行高));
    配置(r.サイズ, QRectF(7365, 上, 1020, 行高));
    配置(r.書体, QRectF(8490, 上, 1830, 行高));
    配置(r.色, QRectF(10395, 上, 690, 行高));
  }
  if (k == 種類::個別文) {
    Lblセット文番号[size_t(i)] = 名付(new QLabel(親), QStringLiteral("Lblセット文番号"), i);
    auto* l = Lblセット文番号[size_t(i)];
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    色設定(l, QPalette::Window, QColor(240, 255, 240));
    配置(l, QRectF(11160, 上, 315, 行高));
    l->installEventFilter(this);
  }
  r.表示->setToolTip(k == 種類::個別文 ? QStringLiteral("表示させる時にチェックします") : QStringLiteral("文章を表示させる時にチェックします"));
  for (QWidget* w : {static_cast<QWidget*>(r.表示), r.文, static_cast<QWidget*>(r.X), static_cast<QWidget*>(r.Y),
                     static_cast<QWidget*>(r.サイズ), static_cast<QWidget*>(r.書体)})
    w->installEventFilter(this);
  connect(r.表示, &QCheckBox::clicked, this, [this, k, i] { 表示_Click(k, i); });
  選択時(r.サイズ, this, [this, k, i] { 部品(k, i).書体->setFocus(); });
  選択時(r.書体, this, [this, k, i] { 書体選択(k, i); });
  connect(r.色, &ColourSwatch::clicked, this, [this, k, i] { 色_Click(k, i); });
}

void DmLayoutEditor::画面作成() {
  // View: viewport, page, inner area and the blocks on it.
  Picture外側 = 名付(new QWidget(this), QStringLiteral("Picture外側"));
  背景設定(Picture外側, QColor(255, 255, 208));
  Picture1 = 名付(new QWidget(Picture外側), QStringLiteral("Picture1"));
  背景設定(Picture1, QColor(240, 240, 240));
  Picture内側 = 名付(new QWidget(Picture1), QStringLiteral("Picture内側"));
  背景設定(Picture内側, palette().color(QPalette::Base));
  for (int i = 0; i < dm_layout::画像数; ++i) {
    Picture画像[size_t(i)] = 名付(new DmBlock(Picture内側, QColor(245, 255, 253)), QStringLiteral("Picture画像"), i);
    Picture画像[size_t(i)]->hide();
  }
  auto 塊作成 = [this](種類 k, int i, const char* 名, const QColor& c, const QString& 書体, const QString& 助言) {
    auto* b = 名付(new DmBlock(Picture内側, c), QString::fromUtf8(名), i);
    b->書体 = QFont(書体);
    b->書体.setPointSizeF(9);
    if (!助言.isEmpty()) b->setToolTip(助言);
    b->installEventFilter(this);
    配置(b, QRectF(0, 0, 0, 0));
    b->hide();
    部品(k, i).塊 = b;
  };
  for (int i = 0; i < 挨拶文数; ++i)
    塊作成(種類::挨拶文, i, "Picture挨拶文", QColor(255, 255, 224), QStringLiteral("ＭＳ 明朝"), {});
  for (int i = 0; i < 共通文数; ++i) 塊作成(種類::共通文, i, "Picture共通文", QColor(238, 255, 255), 既定書体, {});
  for (int i = 0; i < 個別文数; ++i)
    塊作成(種類::個別文, i, "Picture個別文", QColor(255, 245, 245), 既定書体, QStringLiteral("マウスで移動できます"));
  // Stacking: individual lines on top, then common lines, greetings, pictures.
  for (int i = dm_layout::画像数 - 1; i >= 0; --i) Picture画像[size_t(i)]->raise();
  for (int i = 挨拶文数 - 1; i >= 0; --i) 挨拶[size_t(i)].塊->raise();
  for (int i = 共通文数 - 1; i >= 0; --i) 共通[size_t(i)].塊->raise();
  for (int i = 個別文数 - 1; i >= 0; --i) 個別[size_t(i)].塊->raise();

  VScroll1 = 名付(new QScrollBar(Qt::Vertical, this), QStringLiteral("VScroll1"));
  HScroll1 = 名付(new QScrollBar(Qt::Horizontal, this), QStringLiteral("HScroll1"));
  for (QScrollBar* b : {VScroll1, HScroll1}) {
    b->setRange(0, 1000);
    b->setPageStep(20);
    b->setSingleStep(5);
  }
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture1, -v * double(縦送り量)); });
  connect(HScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { 左上設定(Picture1, -v * double(横送り量), 配置値(Picture1).top()); });

  // The column beside the view.
  Frame操作ボタン枠 = 名付(new QWidget(this), QStringLiteral("Frame操作ボタン枠"));
  背景設定(Frame操作ボタン枠, QColor(192, 255, 192));
  auto 見出し = [](QWidget* 親, const QString& 字, const QRectF& r) {
    auto* l = new QLabel(字, 親);
    配置(l, r);
    return l;
  };
  見出し(Frame操作ボタン枠, QStringLiteral("用紙サイズ"), QRectF(100, 40, 1400, 240));
  Combo用紙サイズ = 名付(編集可能コンボ(Frame操作ボタン枠), QStringLiteral("Combo用紙サイズ"));
  配置(Combo用紙サイズ, QRectF(100, 290, 1400, 320));
  見出し(Frame操作ボタン枠, QStringLiteral("用紙向き"), QRectF(100, 660, 1400, 240));
  Combo用紙向き = 名付(編集可能コンボ(Frame操作ボタン枠), QStringLiteral("Combo用紙向き"));
  配置(Combo用紙向き, QRectF(100, 910, 1400, 320));
  見出し(Frame操作ボタン枠, QStringLiteral("縮小率"), QRectF(100, 1280, 1400, 240));
  Combo縮小率 = 名付(編集可能コンボ(Frame操作ボタン枠), QStringLiteral("Combo縮小率"));
  Combo縮小率->setToolTip(QStringLiteral("編集中の画面の大きさを変更します"));
  配置(Combo縮小率, QRectF(100, 1530, 1400, 320));
  Check拡大表示 = 名付(new QCheckBox(QStringLiteral("拡大表示"), Frame操作ボタン枠), QStringLiteral("Check拡大表示"));
  配置(Check拡大表示, QRectF(100, 1920, 1400, 300));
  Com保存 = 名付(new QPushButton(QStringLiteral("保  存"), Frame操作ボタン枠), QStringLiteral("Com保存"));
  配置(Com保存, QRectF(100, 2300, 1400, 400));
  Comキャンセル = 名付(new QPushButton(QStringLiteral("キャンセル"), Frame操作ボタン枠), QStringLiteral("Comキャンセル"));
  配置(Comキャンセル, QRectF(100, 2760, 1400, 400));
  Com保存->setAutoDefault(false);
  Comキャンセル->setAutoDefault(false);

  // The operation panel.
  Picture操作外枠 = 名付(new QWidget(this), QStringLiteral("Picture操作外枠"));
  背景設定(Picture操作外枠, QColor(192, 255, 192));
  Picture操作外枠->installEventFilter(this);
  Label25 = 名付(new QLabel(QStringLiteral("この外枠をドラッグすると移動出来ます"), Picture操作外枠), QStringLiteral("Label25"));
  Label25->setAutoFillBackground(true);
  色設定(Label25, QPalette::Window, QColor(128, 255, 128));
  色設定(Label25, QPalette::WindowText, QColor(0, 128, 0));
  配置(Label25, QRectF(0, 0, 12000, 280));
  Label25->installEventFilter(this);
  Label24 = 見出し(Picture操作外枠, QStringLiteral("抽出区分"), QRectF(120, 360, 800, 280));
  Combo抽出区分 = 名付(編集可能コンボ(Picture操作外枠), QStringLiteral("Combo抽出区分"));
  配置(Combo抽出区分, QRectF(950, 330, 1700, 320));
  Label61 = 見出し(Picture操作外枠, QStringLiteral("文面の       ファイル名"), QRectF(2850, 360, 2300, 280));
  TXT_FNAME = 名付(new QLineEdit(Picture操作外枠), QStringLiteral("TXT_FNAME"));
  配置(TXT_FNAME, QRectF(5200, 330, 4000, 320));
  keyboard::入力どおり指定(TXT_FNAME);
  TXT_FNAME->installEventFilter(this);
  for (QLabel* l : {Label24, Label61}) {
    l->setAutoFillBackground(true);
    色設定(l, QPalette::Window, QColor(192, 255, 192));
  }
  auto タブ = [this](const QString& 名, const QString& 字, double 左, int n, const QString& 助言) {
    auto* b = 名付(new QRadioButton(字, Picture操作外枠), 名);
    配置(b, QRectF(左, 720, 1900, 330));
    b->setToolTip(助言);
    connect(b, &QRadioButton::clicked, this, [this, n] { タブ_Click(n); });
    return b;
  };
  Option共通文編集タブ = タブ(QStringLiteral("Option共通文編集タブ"), QStringLiteral("共通文の編集"), 120, 0,
                           QStringLiteral("顧客毎に共通に表示される文章の 書体、色、文字の位置、大きさを 設定出来ます"));
  Option個別文編集タブ = タブ(QStringLiteral("Option個別文編集タブ"), QStringLiteral("個別文の編集"), 2100, 1,
                           QStringLiteral("顧客毎に異なるデータの表示状態を 設定出来ます"));
  Option挨拶文編集タブ = タブ(QStringLiteral("Option挨拶文編集タブ"), QStringLiteral("挨拶文の編集"), 4080, 2,
                           QStringLiteral("主に挨拶などを書く文章の 設定出来ます"));
  Option画像タブ = タブ(QStringLiteral("Option画像タブ"), QStringLiteral("画像の編集"), 6060, 3,
                      QStringLiteral("画像を取込んだり 大きさや 表示位置を 設定出来ます"));
  const QRectF 頁(0, 1080, 12000, 4200);
  auto 頁作成 = [this, &頁](const QString& 名, const QString& 題, const QColor& c) {
    auto* f = 名付(new QFrame(Picture操作外枠), 名);
    f->setFrameShape(QFrame::Box);
    f->setAccessibleName(題);
    背景設定(f, c);
    配置(f, 頁);
    return f;
  };
  Frame共通文枠 = 頁作成(QStringLiteral("Frame共通文枠"), QStringLiteral("共通文の編集"), QColor(192, 255, 192));
  Frame個別文枠 = 頁作成(QStringLiteral("Frame個別文枠"), QStringLiteral("個別情報の編集"), QColor(224, 255, 224));
  Frame下段コメント = 頁作成(QStringLiteral("Frame下段コメント"), QStringLiteral("挨拶文の編集"), QColor(255, 255, 224));
  Frame画像 = 頁作成(QStringLiteral("Frame画像"), QStringLiteral("画像の編集"), QColor(245, 255, 253));
  auto 列見出し = [&](QWidget* 親, QStringList 字, QList<double> 左, double 上) {
    for (int j = 0; j < 字.size(); ++j) 見出し(親, 字[j], QRectF(左[j], 上, 1500, 250));
  };
  // Common text: fifty rows in a scrolling window.
  列見出し(Frame共通文枠, {"表示", "共通文の文字", "X", "Y", "SIZE", "書体", "色"},
           {165, 990, 5925, 6645, 7365, 8490, 10395}, 20);
  Picture共通内枠 = 名付(new QWidget(Frame共通文枠), QStringLiteral("Picture共通内枠"));
  配置(Picture共通内枠, QRectF(0, 280, 11550, 3850));
  背景設定(Picture共通内枠, QColor(192, 255, 192));
  Frame共通スクロール用枠 = 名付(new QWidget(Picture共通内枠), QStringLiteral("Frame共通スクロール用枠"));
  背景設定(Frame共通スクロール用枠, QColor(192, 255, 192));
  for (int i = 0; i < 共通文数; ++i) 文行作成(種類::共通文, i, Frame共通スクロール用枠, i * (行高 + 75));
  const double 枠高 = (行高 + 75) * 共通文数;
  配置(Frame共通スクロール用枠, QRectF(0, 0, 11550, 枠高));
  VScroll共通 = 名付(new QScrollBar(Qt::Vertical, Frame共通文枠), QStringLiteral("VScroll共通"));
  配置(VScroll共通, QRectF(11560, 280, 255, 3850));
  VScroll共通->setRange(0, int(枠高 - 3850));
  VScroll共通->setPageStep(int((枠高 - 3850) / 20));
  VScroll共通->setSingleStep(int((枠高 - 3850) / 50));
  connect(VScroll共通, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Frame共通スクロール用枠, -v); });
  // Addressee lines: ten rows that always fit.
  列見出し(Frame個別文枠, {"表示", "個別情報の文字", "X", "Y", "SIZE", "書体", "色", "セット文字"},
           {165, 990, 5925, 6645, 7365, 8490, 10395, 11000}, 20);
  for (int i = 0; i < 個別文数; ++i) 文行作成(種類::個別文, i, Frame個別文枠, 300 + i * (行高 + 75));
  // Greetings: three stacked pages.
  for (int i = 0; i < 挨拶文数; ++i) {
    Option挨拶文[size_t(i)] = 名付(new QRadioButton(i == 0 ? QStringLiteral("挨拶文の１") : QStringLiteral("挨拶文の%1").arg(i + 1),
                                                    Frame下段コメント),
                                   QStringLiteral("Option挨拶文"), i);
    配置(Option挨拶文[size_t(i)], QRectF(120 + i * 1700, 60, 1600, 300));
    connect(Option挨拶文[size_t(i)], &QRadioButton::clicked, this, [this, i] { 挨拶文選択(i); });
    auto* f = 名付(new QFrame(Frame下段コメント), QStringLiteral("Frame挨拶文編集_内枠"), i);
    背景設定(f, QColor(255, 255, 224));
    配置(f, QRectF(0, 400, 12000, 3750));
    Frame挨拶文編集_内枠[size_t(i)] = f;
    列見出し(f, {"表示有無", "X", "Y", "SIZE", "書体", "色"}, {165, 1200, 1900, 2600, 3700, 5600}, 0);
    文行作成(種類::挨拶文, i, f, 260);
  }
  画像頁作成();
  Picture操作外枠->lower();
  Picture外側->raise();
  HScroll1->raise();

  Combo縮小率->addItems({"全体表示", "用紙幅基準", "200", "150", "100", "75", "50"});
  Combo縮小率->setEditText(QStringLiteral("全体表示"));
  選択時(Combo縮小率, this, [this] { 縮小率適用(); });
  Combo縮小率->installEventFilter(this);
  Combo用紙向き->addItems({"縦置き", "横置き"});
  Combo用紙向き->setEditText(QStringLiteral("縦置き"));
  選択時(Combo用紙向き, this, [this] { 用紙向き_Click(); });
  用紙コンボボックス設定();
  選択時(Combo用紙サイズ, this, [this] { 用紙サイズ_Click(); });
  Combo抽出区分->addItems({"顧客基本", "購入記録", "買上累計", "クレジット"});
  auto 有効 = [](const char* 鍵) {
    try {
      QString v = FUN設定値読込み(QString::fromUtf8(鍵));
      return 先頭数値(v) == 1;
    } catch (const std::exception&) {
      return false;
    }
  };
  if (有効("顧客家族欄利用")) Combo抽出区分->addItem(QStringLiteral("顧客家族"));
  if (有効("顧客保有商品欄利用")) Combo抽出区分->addItem(QStringLiteral("保有記録"));
  選択時(Combo抽出区分, this, [this] { 抽出区分_Click(); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com保存_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { Comキャンセル_Click(); });
  connect(Check拡大表示, &QCheckBox::clicked, this, [this] { 拡大表示_Click(); });
  フォントコンボボックス設定();
  for (int i = 0; i < 個別文数; ++i) 個別[size_t(i)].表示->setText(QStringLiteral("%1").arg(i + 1, 2));
  for (int i = 0; i < 共通文数; ++i) 共通[size_t(i)].表示->setText(QStringLiteral("%1").arg(i + 1, 3));
  for (int i = 0; i < 挨拶文数; ++i) 挨拶[size_t(i)].表示->setText(QStringLiteral("表示"));
  Frame下段コメント->hide();
  Frame個別文枠->hide();
  Frame画像->hide();
  for (int i = 1; i < 挨拶文数; ++i) Frame挨拶文編集_内枠[size_t(i)]->hide();
  座標倍率 = 56.7f;
  縮小率 = 1;
  配置(this, QRectF(0, 0, 12000, 9000));
}

int16_t DmLayoutEditor::FUN日本語フォントチェック(const QString& フォント名) {
  return 請求書デザイン::FUN日本語フォントチェック(フォント名);
}

void DmLayoutEditor::フォントコンボボックス設定() {
  // The Windows faces the layouts name are drawn in substitutes; they lead.
  QStringList 書体{"ＭＳ 明朝", "ＭＳ Ｐ明朝", "ＭＳ ゴシック", "ＭＳ Ｐゴシック"};
  for (const QString& f : QFontDatabase::families())
    if (!f.startsWith(u'@') && FUN日本語フォントチェック(f) == 1 && !書体.contains(f)) 書体 << f;
  QString 既定;
  for (const QString& f : 書体)
    if (f.contains(既定書体)) 既定 = f;
  QStringList サイズ;
  for (int n = 6; n <= 60; ++n) サイズ << QString::number(n);
  for (種類 k : {種類::共通文, 種類::個別文, 種類::挨拶文})
    for (int i = 0; i < 数(k); ++i) {
      行& r = 部品(k, i);
      r.書体->addItems(書体);
      r.書体->setEditText(既定);
      r.サイズ->addItems(サイズ);
    }
}

void DmLayoutEditor::用紙コンボボックス設定() { Combo用紙サイズ->addItems({"葉書", "A4", "B5", "A5"}); }

void DmLayoutEditor::各スライダーバーのMAX設定() {
  画像幅最小 = 画像高さ最小 = 200;
  if (Combo用紙向き->currentText() == QStringLiteral("縦置き")) {
    画像幅最大 = 13680;
    画像高さ最大 = 19368;
  } else {
    画像幅最大 = 19368;
    画像高さ最大 = 13680;
  }
  for (画像枠& g : 画像) {
    if (!g.Slider横幅) continue;
    g.Slider横幅->setRange(画像幅最小, 画像幅最大);
    g.Slider高さ->setRange(画像高さ最小, 画像高さ最大);
  }
}

// ---- entry, loading, saving ----

void DmLayoutEditor::文面編集入口(QString& 編集, QString& 抽出区分, QString& 文面名, QString& 用紙) {
  編集区分 = 編集;
  返却文面名 = QStringLiteral("キャンセル");
  TXT_FNAME->setText(編集 == QStringLiteral("修正") ? 文面名 : QString());
  Combo抽出区分->setEditText(抽出区分);
  Combo用紙サイズ->setEditText(用紙);
  bool 読めた = 障害表示(this, [this] { 文面データ読込み(TXT_FNAME->text()); });
  // exec() deletes a window that goes when it closes before it returns:
  // the results are read first and the window goes afterwards.
  const bool 破棄 = testAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_DeleteOnClose, false);
  if (読めた) exec();
  抽出区分 = 返却抽出区分;
  用紙 = 返却用紙サイズ;
  文面名 = 返却文面名;
  if (破棄) deleteLater();
}

void DmLayoutEditor::文面データ読込み(const QString& 文面名) {
  初期値設定();
  用紙向きデータ読込み(文面名);
  縮小率適用();
  画像用データ読込み(文面名);
  挨拶文用データ読込み(文面名);
  共通文用データ読込み(文面名);
  個別文用データ読込み(文面名);
  モニター表示();
  画像サムネール表示(選択画像番号);
  元文面名 = 文面名;
}

void DmLayoutEditor::初回活性化() {
  起動済み = true;
  障害表示(this, [this] { 用紙向きデータ読込み(TXT_FNAME->text()); });
  Combo縮小率->setEditText(QStringLiteral("全体表示"));
  縮小率適用();
  Option共通文編集タブ->setChecked(true);
  タブ_Click(0);
}

void DmLayoutEditor::用紙向きデータ読込み(const QString& 文面名) {
  const auto h = dm_layout::見出し読込み(文面名);
  Combo用紙向き->setEditText(h ? h->用紙向き : QStringLiteral("縦置き"));
  各スライダーバーのMAX設定();
}

確定後失敗 DmLayoutEditor::用紙向きデータ保存実行(const QString& 抽出区分, const QString& 文面名, const QString& 用紙) {
  dm_layout::文面 d;
  d.区分TBL = 抽出区分;
  d.用紙向き = Combo用紙向き->currentText().trimmed();
  d.用紙サイズ = 用紙;
  d.画像 = 画像用データ保存実行();
  d.共通文 = 行収集(種類::共通文);
  d.挨拶文 = 行収集(種類::挨拶文);
  d.個別文 = 行収集(種類::個別文);
  return dm_layout::文面保存(文面名, d);
}

QVector<dm_layout::文行> DmLayoutEditor::行収集(種類 k) const {
  QVector<dm_layout::文行> v;
  auto* self = const_cast<DmLayoutEditor*>(this);
  for (int i = 0; i < 数(k); ++i) {
    const 行& r = self->部品(k, i);
    dm_layout::文行 x;
    x.NO = i;
    QString t;
    t = r.X->text();
    x.POSX = FUNコンマ除去数値(t);
    t = r.Y->text();
    x.POSY = FUNコンマ除去数値(t);
    t = r.サイズ->currentText();
    x.サイズ = FUNコンマ除去数値(t);
    x.書体 = r.書体->currentText();
    x.色 = r.色->色();
    x.表示有無 = r.表示->isChecked() ? 1 : 0;
    if (k == 種類::個別文) {
      x.コメント = QStringLiteral(" ");
      const QString 組 = Lblセット文番号[size_t(i)]->text();
      x.共通文組番号 = 数値か(組) ? 組.trimmed() : QStringLiteral(" ");
    } else {
      x.コメント = 文字(k, i);
    }
    v << x;
  }
  return v;
}

int16_t DmLayoutEditor::FUN保存前点検() {
  const QString 名 = TXT_FNAME->text().trimmed();
  if (名.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("文面のパターン名がありません\r\rパターン名をキー入力して下さい"));
    return 1;
  }
  const QString 向き = Combo用紙向き->currentText().trimmed();
  if (向き != QStringLiteral("縦置き") && 向き != QStringLiteral("横置き")) {
    msgbox::MsgBox(QStringLiteral("用紙の向きの設定が間違っています\r\r[ 縦置き ] 又は [ 横置き ]で 設定します"));
    return 1;
  }
  if (Combo抽出区分->currentText().trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("抽出区分が設定されてません"));
    return 1;
  }
  for (int i = 0; i < 挨拶文数; ++i)
    if (文字(種類::挨拶文, i).size() >= 255) {
      msgbox::MsgBox(QString::number(i + 1) + QStringLiteral(" 番目の 挨拶文の 文字数が 多すぎます"),
                     msgbox::vbOKOnly | msgbox::vbCritical);
      return 1;
    }
  if (編集区分 == QStringLiteral("修正")) {
    if (名 != 元文面名 && dm_layout::文面有無(名)) {
      if (msgbox::MsgBox(QStringLiteral("既に 同名の文面のファイルが 有ります\r\r既存の [ ") + 名 +
                             QStringLiteral(" ] は 書換えられます\r\r書換えよろしいですか"),
                         msgbox::vbYesNo) == msgbox::vbNo)
        return 1;
    }
  } else if (dm_layout::文面有無(名)) {
    msgbox::MsgBox(QStringLiteral("既に 同名の文面のファイルが 有ります\r\rファイル名を変更してください"));
    return 1;
  }
  return 0;
}

bool DmLayoutEditor::保存確認(bool Enterで) {
  const QString 名 = TXT_FNAME->text().trimmed();
  if (名 == 元文面名) {
    if (msgbox::MsgBox(QStringLiteral("上書き保存します。　よろしいですか"), msgbox::vbYesNo) == msgbox::vbNo) return false;
  } else if (Enterで) {
    if (msgbox::MsgBox(QStringLiteral("文面データを保存します"), msgbox::vbYesNo) == msgbox::vbNo) return false;
  }
  if (FUN保存前点検() == 1) return false;
  文面データ保存実行(Combo抽出区分->currentText(), 名, Combo用紙サイズ->currentText());
  return true;
}

void DmLayoutEditor::Com保存_Click() { 保存確認(false); }

void DmLayoutEditor::TXT_FNAME_Enter() {
  if (TXT_FNAME->text().trimmed().isEmpty()) return;
  障害表示(this, [this] { 保存確認(true); });
}

void DmLayoutEditor::文面データ保存実行(const QString& 抽出区分, const QString& 文面名, const QString& 用紙) {
  // One transaction: a failure leaves the earlier layout whole and the
  // editor open as it was. Once it is committed the layout is saved, and
  // the editor hands it back and closes whatever the steps after it do.
  確定後失敗 後 = 用紙向きデータ保存実行(抽出区分, 文面名, 用紙);
  返却文面名 = 文面名;
  返却用紙サイズ = 用紙;
  返却抽出区分 = Combo抽出区分->currentText();
  保存済み_ = true;
  if (元文面名.trimmed().isEmpty())
    確定後手順(後, QStringLiteral("次の 新しい文面の 用紙サイズの 記憶"),
               [&] { 設定値書込み(QStringLiteral("DM印刷文面用紙サイズ"), 用紙); });
  確定後障害表示(this, QStringLiteral("文面 [ ") + 文面名 + QStringLiteral(" ] は 保存しました"), 後);
  accept();
}

void DmLayoutEditor::Comキャンセル_Click() {
  返却文面名 = QStringLiteral("キャンセル");
  QDialog::reject();
}

// The cancel button is no Esc button here: a stray Esc must not throw the
// whole layout away.
void DmLayoutEditor::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    e->accept();
    return;
  }
  QDialog::keyPressEvent(e);
}

void DmLayoutEditor::reject() {
  if (!保存済み_) 返却文面名 = QStringLiteral("キャンセル");
  QDialog::reject();
}

void DmLayoutEditor::closeEvent(QCloseEvent* e) {
  if (!保存済み_) 返却文面名 = QStringLiteral("キャンセル");
  QDialog::closeEvent(e);
}

void DmLayoutEditor::done(int r) {
  起動済み = false;
  障害表示(this, [this] { フォーム位置保存(this); });
  QDialog::done(r);
}

void DmLayoutEditor::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (!起動済み) 初回活性化();
}

void DmLayoutEditor::初期値設定() {
  for (種類 k : {種類::共通文, 種類::個別文, 種類::挨拶文})
    for (int i = 0; i < 数(k); ++i) {
      行& r = 部品(k, i);
      r.表示->setChecked(false);
      文字設定(k, i, QString());
      r.サイズ->setEditText(k == 種類::挨拶文 ? QStringLiteral("12") : QStringLiteral("11"));
      r.色->色設定(0);
      r.書体->setEditText(既定書体);
      r.X->setText(QStringLiteral("0"));
      r.Y->setText(QStringLiteral("0"));
    }
  for (画像枠& g : 画像) {
    g.Checkロゴ表示有無->setChecked(false);
    g.Check縦横比維持->setChecked(true);
    for (QLineEdit* e : {g.Txtロゴ横幅, g.Txtロゴ高さ, g.Txtロゴ_X, g.Txtロゴ_Y}) e->clear();
    g.Lbl取得先フォルダ->clear();
    g.Image1 = QImage();
    g.Picture_SMN->画像 = QImage();
    g.Picture_SMN->update();
  }
  for (DmBlock* b : Picture画像) b->画像 = QImage();
  縦横比停止値 = 0;
}

void DmLayoutEditor::抽出区分_Click() {
  編集区分 = QStringLiteral("新規");
  TXT_FNAME->clear();
  Option個別文編集タブ->setChecked(true);
  タブ_Click(1);
  for (int i = 0; i < 個別文数; ++i) {
    行& r = 個別[size_t(i)];
    r.表示->setChecked(false);
    文字設定(種類::個別文, i, QString());
    r.X->setText(QStringLiteral("0"));
    r.Y->setText(QStringLiteral("0"));
    r.サイズ->setEditText(QStringLiteral("11"));
    r.書体->setEditText(既定書体);
    r.色->色設定(0);
    Lblセット文番号[size_t(i)]->clear();
  }
  障害表示(this, [this] { 個別文用データ読込み(QString()); });
  モニター表示();
}

void DmLayoutEditor::用紙向き_Click() {
  各スライダーバーのMAX設定();
  Combo縮小率->setEditText(QStringLiteral("全体表示"));
  縮小率適用();
}

void DmLayoutEditor::用紙サイズ_Click() { 縮小率適用(); }

void DmLayoutEditor::タブ_Click(int タブ) {
  Frame共通文枠->setVisible(タブ == 0);
  Frame個別文枠->setVisible(タブ == 1);
  Frame下段コメント->setVisible(タブ == 2);
  Frame画像->setVisible(タブ == 3);
  if (タブ == 0) {
    if (共通[size_t(現在共通行)].文->isVisibleTo(this)) 共通[size_t(現在共通行)].文->setFocus();
  } else if (タブ == 1) {
    個別[size_t(現在個別行)].X->setFocus();
  } else if (タブ == 2) {
    Option挨拶文[size_t(現在挨拶文)]->setChecked(true);
    挨拶文選択(現在挨拶文);
  } else if (タブ == 3) {
    画像タブ_Click();
  }
}

void DmLayoutEditor::挨拶文選択(int i) {
  現在挨拶文 = i;
  for (int j = 0; j < 挨拶文数; ++j) Frame挨拶文編集_内枠[size_t(j)]->setVisible(j == i);
  Frame挨拶文編集_内枠[size_t(i)]->raise();
  挨拶[size_t(i)].文->setFocus();
}

// ---- reading the blocks ----

void DmLayoutEditor::共通文用データ読込み(const QString& 文面名) {
  for (const dm_layout::文行& x : dm_layout::行読込み(dm_layout::表::共通文, 文面名)) {
    if (x.NO < 0 || x.NO >= 共通文数) continue;
    行& r = 共通[size_t(x.NO)];
    文字設定(種類::共通文, x.NO, x.コメント無 ? QString() : x.コメント);
    r.X->setText(数字表記(x.POSX無 ? 0 : x.POSX));
    r.Y->setText(数字表記(x.POSY無 ? 0 : x.POSY));
    r.サイズ->setEditText(数字表記(x.サイズ無 ? 12 : x.サイズ));
    r.書体->setEditText(x.書体無 ? 既定書体 : x.書体);
    r.色->色設定(x.色無 ? 16777215 : int(x.色));
    r.表示->setChecked(!x.表示無 && x.表示有無 != 0);
    QFont f = r.文->font();
    f.setFamily(r.書体->currentText());
    r.文->setFont(f);
    色設定(r.文, QPalette::Text, 色of(r.色->色()));
  }
  for (int i = 0; i < 共通文数; ++i) 共通[size_t(i)].表示->setText(QStringLiteral("%1").arg(i + 1, 3));
}

void DmLayoutEditor::挨拶文用データ読込み(const QString& 文面名) {
  for (const dm_layout::文行& x : dm_layout::行読込み(dm_layout::表::挨拶文, 文面名)) {
    if (x.NO < 0 || x.NO >= 挨拶文数) continue;
    行& r = 挨拶[size_t(x.NO)];
    文字設定(種類::挨拶文, x.NO, x.コメント);
    r.X->setText(数字表記(x.POSX));
    r.Y->setText(数字表記(x.POSY無 ? 0 : x.POSY));
    r.サイズ->setEditText(数字表記(x.サイズ無 ? 12 : x.サイズ));
    r.書体->setEditText(x.書体無 ? 既定書体 : x.書体);
    r.色->色設定(int(x.色));
    r.表示->setChecked(!x.表示無 && x.表示有無 != 0);
  }
}

void DmLayoutEditor::個別文用データ読込み(const QString& 文面名) {
  int 順 = 0;
  for (const dm_layout::文行& x : dm_layout::行読込み(dm_layout::表::個別文, 文面名)) {
    const int k = x.NO < 0 ? 順 : x.NO;
    ++順;
    if (k < 0 || k >= 個別文数) continue;
    行& r = 個別[size_t(k)];
    r.X->setText(数字表記(x.POSX));
    r.Y->setText(数字表記(x.POSY));
    r.サイズ->setEditText(x.サイズ無 ? QString() : 数字表記(x.サイズ));
    r.書体->setEditText(x.書体);
    r.色->色設定(int(x.色));
    r.表示->setChecked(x.表示有無 != 0);
    QFont f = r.文->font();
    f.setFamily(x.書体);
    r.文->setFont(f);
    色設定(r.文, QPalette::Text, 色of(x.色));
    Lblセット文番号[size_t(k)]->setText(x.共通文組番号);
  }
  for (int i = 0; i < 個別文数; ++i) {
    行& r = 個別[size_t(i)];
    r.表示->setText(QStringLiteral("%1").arg(i + 1, 2));
    if (!数値か(r.サイズ->currentText())) {
      r.サイズ->setEditText(QStringLiteral("11"));
      r.色->色設定(0);
      r.X->setText(QStringLiteral("0"));
      r.Y->setText(QStringLiteral("0"));
    }
  }
  個別既定データ読込み(文面名);
}

void DmLayoutEditor::個別既定データ読込み(const QString& 文面名) {
  QString 区分;
  if (編集区分 == QStringLiteral("新規")) {
    区分 = Combo抽出区分->currentText();
  } else if (const auto h = dm_layout::見出し読込み(文面名)) {
    区分 = h->区分TBL;
  } else {
    // A layout deleted meanwhile: the kind its caller passed.
    区分 = Combo抽出区分->currentText();
  }
  const QStringList 文 = 既定文(区分);
  for (int i = 0; i < 文.size() && i < 個別文数; ++i) 文字設定(種類::個別文, i, 文[i]);
}

// ---- page view ----

float DmLayoutEditor::FUNフォントサイズ(const QString& サイズ) {
  double v = 0;
  return 数値か(サイズ, &v) ? float(v) : 12.0f;
}

void DmLayoutEditor::縮小設定(double 率) {
  座標倍率 = float(率 * 換算);
  const bool 縦 = Combo用紙向き->currentText() == QStringLiteral("縦置き");
  頁高 = double(座標倍率) * (縦 ? 297 : 210);
  頁幅 = double(座標倍率) * (縦 ? 210 : 297);
  if (Combo用紙サイズ->currentText() == QStringLiteral("葉書")) {
    if (縦)
      頁高 = 頁高 / 1.41 * 1.48;
    else
      頁幅 = 頁幅 / 1.41 * 1.48;
  }
}

double DmLayoutEditor::FUN頁幅基準() {
  const bool 縦 = Combo用紙向き->currentText() == QStringLiteral("縦置き");
  double f = 配置値(Picture外側).width() / (縦 ? 11907 : 16839.9);
  if (Combo用紙サイズ->currentText() == QStringLiteral("葉書") && !縦) f = f * 1.41 / 1.48;
  return f;
}

double DmLayoutEditor::FUN全体表示() {
  const bool 縦 = Combo用紙向き->currentText() == QStringLiteral("縦置き");
  const QRectF v = 配置値(Picture外側);
  const float h = float(v.height() / (縦 ? 16839.9 : 11907));
  const float w = float(v.width() / (縦 ? 11907 : 16839.9));
  double f = h > w ? w : h;
  if (Combo用紙サイズ->currentText() == QStringLiteral("葉書") && 縦) f = f * 1.41 / 1.48;
  return f;
}

void DmLayoutEditor::縮小率適用() {
  for (int 回 = 0; 回 < 2; ++回) {
    const QString t = Combo縮小率->currentText();
    if (t == QStringLiteral("用紙幅基準"))
      縮小率 = FUN頁幅基準();
    else if (t == QStringLiteral("全体表示"))
      縮小率 = FUN全体表示();
    else
      縮小率 = 先頭数値(t) / 100;
    if (縮小率 <= 0) 縮小率 = FUN全体表示();
    縮小設定(縮小率);
    画面配置();
    // The inner area's off-screen image, at 15 twips a pixel on every display.
    const QRectF 内 = 配置値(Picture内側);
    const qint64 w = qint64(std::ceil(内.width() / 15)), h = qint64(std::ceil(内.height() / 15));
    const QImage 試し = w * h > 画像画素上限 || w <= 0 || h <= 0 ? QImage() : QImage(int(w), int(h), QImage::Format_RGB32);
    if (試し.isNull() && 回 == 0) {
      msgbox::MsgBox(QStringLiteral("指定された倍率が大き過ぎます"));
      Combo縮小率->setEditText(QStringLiteral("全体表示"));
      continue;
    }
    break;
  }
  モニター表示();
}

void DmLayoutEditor::縮小率_Enter() {
  const QString t = Combo縮小率->currentText();
  double v = 0;
  if (!数値か(t, &v)) {
    beep::鳴らす();
    Combo縮小率->setEditText(QString());
    Combo縮小率->setFocus();
    return;
  }
  if (v > 1000) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("設定値が大きすぎます"));
    Combo縮小率->setEditText(QStringLiteral("全体表示"));
  } else if (v < 1) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("設定値が間違っています"));
    Combo縮小率->setEditText(QStringLiteral("全体表示"));
  }
  QApplication::processEvents();
  縮小率適用();
}

void DmLayoutEditor::画面配置() {
  const double 画 = 画素twips();
  const double 内高 = height() * 画, 外幅 = width() * 画;
  const double 横高 = 横棒高さ;
  if (横高 + 外枠高さ + 50 > 内高) {
    setMinimumHeight(int(std::ceil((横高 + 外枠高さ + 50) / 画)));
    return;
  }
  QRectF 外枠 = 配置値(Picture操作外枠);
  double 視高;
  if (Check拡大表示->isChecked()) {
    視高 = 内高 - 横高 - 50;
  } else {
    視高 = 内高 - (横高 + 外枠高さ) + 300;
    外枠 = QRectF(外枠.left(), 内高 - 外枠高さ, 12000, 外枠高さ);
  }
  const double 視幅 = 外幅 - 操作列幅 - 縦棒幅;
  配置(Picture外側, QRectF(0, 0, 視幅, 視高));
  配置(HScroll1, QRectF(0, 視高, 視幅, 横高));
  配置(VScroll1, QRectF(視幅, 0, 縦棒幅, 視高));
  配置(Frame操作ボタン枠, QRectF(視幅 + 縦棒幅, 0, 操作列幅, 視高 + 横高));
  Frame操作ボタン枠->raise();
  if (Check拡大表示->isChecked()) 配置(Frame操作ボタン枠, QRectF(視幅 + 縦棒幅, 0, 操作列幅, 内高));
  配置(Picture操作外枠, QRectF(外枠.left(), 外枠.top(), 12000, 外枠高さ));
  if (頁高 - 視高 > 1) {
    縦送り量 = float((頁高 - 視高) / 1000);
    VScroll1->setRange(0, 1000);
  } else {
    VScroll1->setRange(0, 0);
    縦送り量 = 1;
  }
  if (頁幅 - 視幅 > 1) {
    横送り量 = float((頁幅 - 視幅) / 1000);
    HScroll1->setRange(0, 1000);
  } else {
    HScroll1->setRange(0, 0);
    横送り量 = 1;
  }
  // Each axis keeps the page where its own scroll bar put it, back at 0 only
  // when that bar's range has gone.
  const QRectF 頁 = 配置値(Picture1);
  配置(Picture1, QRectF(HScroll1->maximum() == 0 ? 0 : 頁.left(), VScroll1->maximum() == 0 ? 0 : 頁.top(), 頁幅, 頁高));
  double 内h = 頁高 * 0.965;
  const double 内w = 頁幅 * 0.94;
  const double 上 = (頁高 - 内h) / 2, 左 = (頁幅 - 内w) / 2;
  if (Combo用紙サイズ->currentText() == QStringLiteral("葉書") && Combo用紙向き->currentText() != QStringLiteral("縦置き"))
    内h = 頁高 * 0.91;
  配置(Picture内側, QRectF(左, 上, 内w, 内h));
  操作外枠表示範囲点検();
}

void DmLayoutEditor::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  画面配置();
}

void DmLayoutEditor::操作外枠表示範囲点検() {
  const double 画 = 画素twips();
  const double 外幅 = width() * 画, 外高 = height() * 画;
  QRectF r = 配置値(Picture操作外枠);
  if (r.left() > 外幅 - 500) r.moveLeft(外幅 - 500);
  if (r.left() < 400 - r.width()) r.moveLeft(400 - r.width());
  if (r.top() > 外高 - 700) r.moveTop(外高 - 700);
  if (r.top() < 400 - r.height()) r.moveTop(400 - r.height());
  配置(Picture操作外枠, r);
}

void DmLayoutEditor::拡大表示_Click() {
  画面配置();
  上端設定(Picture1, -VScroll1->value() * double(縦送り量));
  const bool 拡大 = Check拡大表示->isChecked();
  const QColor c = 拡大 ? QColor(128, 255, 128) : QColor(192, 255, 192);
  背景設定(Picture操作外枠, c);
  for (QLabel* l : {Label24, Label61}) 色設定(l, QPalette::Window, c);
  if (拡大) {
    Picture操作外枠->raise();
  } else {
    QRectF r = 配置値(Picture操作外枠);
    配置(Picture操作外枠, QRectF(0, height() * 画素twips() - 外枠高さ, r.width(), r.height()));
    Picture操作外枠->lower();
    画面配置();
  }
  if (Combo縮小率->currentText() == QStringLiteral("全体表示")) 縮小率適用();
}

void DmLayoutEditor::操作外枠押下(QPointF twips) { 外枠押下 = twips; }

void DmLayoutEditor::操作外枠移動(Qt::MouseButtons b, QPointF twips) {
  if (!Check拡大表示->isChecked() || b != Qt::LeftButton) return;
  const QRectF r = 配置値(Picture操作外枠);
  左上設定(Picture操作外枠, r.left() + twips.x() - 外枠押下.x(), r.top() + twips.y() - 外枠押下.y());
}

void DmLayoutEditor::寸法合わせ(行& r, double 率, bool 個別系) {
  DmBlock* b = r.塊;
  const double 大 = (個別系 ? double(FUNフォントサイズ(r.サイズ->currentText())) : 先頭数値(r.サイズ->currentText())) * 率;
  QFont f(r.書体->currentText());
  f.setPointSizeF(std::max(0.1, 大));
  b->書体 = f;
  b->文字色 = 色of(r.色->色());
  const QString 文 = r.文->inherits("QPlainTextEdit")
                         ? static_cast<QPlainTextEdit*>(r.文)->toPlainText().replace(u'\n', QStringLiteral("\r\n"))
                         : static_cast<QLineEdit*>(r.文)->text();
  b->文字列 = 文;
  const QFontMetricsF fm(f, b);
  double w = 0;
  const QStringList 行々 = 文.split(QStringLiteral("\r\n"));
  for (const QString& l : 行々) w = std::max(w, fm.horizontalAdvance(l));
  const double h = fm.height() * 行々.size();
  const double 画 = 1440.0 / b->logicalDpiX();
  const QRectF g = 配置値(b);
  配置(b, QRectF(g.left(), g.top(), w * 画, h * 画));
}

void DmLayoutEditor::描画(行& r, double 率, bool 個別系) {
  寸法合わせ(r, 率, 個別系);
  const double s = 座標倍率;
  double X = 0, Y = 0;
  数値か(r.X->text(), &X);
  数値か(r.Y->text(), &Y);
  const QRectF g = 配置値(r.塊);
  配置(r.塊, QRectF(X * s, Y * s, g.width(), g.height()));
  r.塊->show();
  r.塊->update();
}

void DmLayoutEditor::モニター表示() {
  for (int i = 0; i <= 共通文上限; ++i) {
    行& r = 共通[size_t(i)];
    if (r.表示->isChecked()) 描画(r, 縮小率, false);
    else r.塊->hide();
  }
  for (int i = 0; i < 個別文数; ++i) {
    行& r = 個別[size_t(i)];
    if (!r.表示->isChecked()) {
      r.塊->hide();
      continue;
    }
    描画(r, 縮小率, true);
    const QString 組 = Lblセット文番号[size_t(i)]->text().trimmed();
    if (!組.isEmpty()) {
      const int k = int(先頭数値(組));
      if (k >= 0 && k < 共通文数) {
        const QRectF me = 配置値(r.塊);
        左上設定(共通[size_t(k)].塊, me.left() + me.width(), 配置値(共通[size_t(k)].塊).top());
      }
    }
  }
  for (int i = 0; i < 挨拶文数; ++i) {
    行& r = 挨拶[size_t(i)];
    if (r.表示->isChecked()) {
      描画(r, 縮小率, true);
      色設定(r.文, QPalette::Text, 色of(r.色->色()));
    } else {
      r.塊->hide();
    }
  }
  for (int i = 0; i <= 画像上限; ++i) {
    DmBlock* b = Picture画像[size_t(i)];
    if (!画像[size_t(i)].Checkロゴ表示有無->isChecked()) {
      b->hide();
      continue;
    }
    画像塊配置(i);
    b->画像 = 画像[size_t(i)].Image1;
    b->show();
    b->update();
  }
}

// ---- blocks ----

QString DmLayoutEditor::書式0(double v) {
  std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(v * 10) / 10;
  QLocale l(QLocale::English);
  return l.toString(r == 0 ? 0.0 : r, 'f', 1);
}

QString DmLayoutEditor::書式無0(double v) {
  QString t = 書式0(v);
  if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
  else if (t.startsWith(QStringLiteral("-0."))) t.remove(1, 1);
  return t;
}

double DmLayoutEditor::横位置を用紙内に修正(QWidget* 塊) {
  const double s = 座標倍率;
  const QRectF r = 配置値(塊);
  const float P = float(配置値(Picture内側).width() / s), L = float(r.left() / s), W = float(r.width() / s);
  if (L < 0) 左上設定(塊, 0, r.top());
  else if (L + W > P) 左上設定(塊, double(P - W) * s, r.top());
  return 配置値(塊).left() / s;
}

double DmLayoutEditor::縦位置を用紙内に修正(QWidget* 塊) {
  const double s = 座標倍率;
  const QRectF r = 配置値(塊);
  const float P = float(配置値(Picture内側).height() / s), T = float(r.top() / s), H = float(r.height() / s);
  if (T < 0) 左上設定(塊, r.left(), 0);
  else if (T + H > P) 左上設定(塊, r.left(), double(P - H) * s);
  return 配置値(塊).top() / s;
}

double DmLayoutEditor::画像横位置を用紙内に修正(QWidget* 塊) {
  const double s = 座標倍率;
  const QRectF r = 配置値(塊);
  const float P = float(配置値(Picture内側).width() / s), L = float(r.left() / s), W = float(r.width() / s);
  if (L + W < 15) 左上設定(塊, double(15 - W) * s, r.top());
  else if (L + 20 > P) 左上設定(塊, double(P - 20) * s, r.top());
  return 配置値(塊).left() / s;
}

double DmLayoutEditor::画像縦位置を用紙内に修正(QWidget* 塊) {
  const double s = 座標倍率;
  const QRectF r = 配置値(塊);
  const float P = float(配置値(Picture内側).height() / s), T = float(r.top() / s), H = float(r.height() / s);
  if (T + H < 15) 左上設定(塊, r.left(), double(15 - H) * s);
  else if (T + 25 > P) 左上設定(塊, r.left(), double(P - 25) * s);
  return 配置値(塊).top() / s;
}

void DmLayoutEditor::スクロール位置の表示範囲外を修正(int i) {
  const QRectF t = 配置値(共通[size_t(i)].文);
  const double W = 配置値(Picture共通内枠).height();
  double F = 配置値(Frame共通スクロール用枠).top();
  if (t.top() + t.height() + F > W && VScroll共通->value() < VScroll共通->maximum())
    VScroll共通->setValue(int(t.top() - W - t.height() + 700));
  F = 配置値(Frame共通スクロール用枠).top();
  if (F + t.top() < 0) VScroll共通->setValue(int(t.top()));
}

void DmLayoutEditor::位置確定(種類 k, int i, bool 縦) {
  行& r = 部品(k, i);
  QLineEdit* e = 縦 ? r.Y : r.X;
  if (k == 種類::個別文 && !縦) 色設定(r.文, QPalette::Base, Qt::white);
  double v = 0;
  if (!数値か(e->text(), &v)) {
    e->setText(QStringLiteral("0"));
    v = 0;
  }
  // The clamp needs the block as large as its text is now, drawn or not.
  寸法合わせ(r, 縮小率, k != 種類::共通文);
  const QRectF b = 配置値(r.塊);
  double mm;
  if (縦) {
    左上設定(r.塊, b.left(), v * double(座標倍率));
    mm = 縦位置を用紙内に修正(r.塊);
  } else {
    左上設定(r.塊, v * double(座標倍率), b.top());
    mm = 横位置を用紙内に修正(r.塊);
  }
  e->setText(書式無0(mm));
  モニター表示();
}

void DmLayoutEditor::サイズ取得(種類 k, int i) { 記憶サイズ = 部品(k, i).サイズ->currentText(); }

bool DmLayoutEditor::サイズ_Enter(種類 k, int i) {
  行& r = 部品(k, i);
  double v = 0;
  if (!数値か(r.サイズ->currentText(), &v)) {
    msgbox::MsgBox(QStringLiteral("数字で入力して下さい"));
    r.サイズ->setEditText(記憶サイズ);
    return false;
  }
  if (v <= 0 || v > 60) {
    msgbox::MsgBox(QStringLiteral("範囲外の数字です"));
    r.サイズ->setEditText(記憶サイズ);
    return false;
  }
  r.書体->setFocus();
  return true;
}

void DmLayoutEditor::サイズ離脱(種類 k, int i) {
  行& r = 部品(k, i);
  double v = 0;
  if (!数値か(r.サイズ->currentText(), &v)) {
    msgbox::MsgBox(QStringLiteral("数字で入力して下さい"));
    r.サイズ->setEditText(記憶サイズ);
    r.サイズ->setFocus();
    return;
  }
  if (v < 6 || v > 60) {
    msgbox::MsgBox(QStringLiteral("範囲外の数字です"));
    r.サイズ->setEditText(記憶サイズ);
    return;
  }
  モニター表示();
}

void DmLayoutEditor::書体選択(種類 k, int i) {
  行& r = 部品(k, i);
  QFont f = r.文->font();
  f.setFamily(r.書体->currentText());
  r.文->setFont(f);
  if (k == 種類::共通文) r.文->setFocus();
  else r.X->setFocus();
}

void DmLayoutEditor::書体_Enter(種類 k, int i) {
  if (k == 種類::共通文) 共通[size_t((i + 1) % 共通文数)].文->setFocus();
  else if (k == 種類::個別文) 個別[size_t((i + 1) % 個別文数)].文->setFocus();
  else 挨拶[size_t(i)].X->setFocus();
}

void DmLayoutEditor::色_Click(種類 k, int i) {
  行& r = 部品(k, i);
  const int c = FUN色選択(r.色->色());
  if (c < 0) return;
  r.色->色設定(c);
  if (k != 種類::挨拶文) 色設定(r.文, QPalette::Text, 色of(c));
  モニター表示();
}

void DmLayoutEditor::表示_Click(種類 k, int i) {
  行& r = 部品(k, i);
  QWidget* 先 = k == 種類::挨拶文 ? static_cast<QWidget*>(r.X) : r.文;
  if (先->isVisibleTo(this)) 先->setFocus();
}

void DmLayoutEditor::表示離脱(種類 k, int i) {
  位置確定(k, i, false);
  位置確定(k, i, true);
}

void DmLayoutEditor::文取得(種類 k, int i) {
  if (k != 種類::共通文) return;
  現在共通行 = i;
  色設定(共通[size_t(i)].文, QPalette::Base, QColor(255, 224, 224));
}

void DmLayoutEditor::文離脱(種類 k, int i) {
  if (k == 種類::個別文) {
    色設定(個別[size_t(i)].文, QPalette::Base, Qt::white);
    return;
  }
  if (k == 種類::共通文) {
    色設定(共通[size_t(i)].文, QPalette::Base, Qt::white);
    モニター表示();
    return;
  }
  QString t = 文字(k, i);
  if (t.size() >= 2 && t.endsWith(QStringLiteral("\r\n"))) {
    t.chop(2);
    文字設定(k, i, t);
  }
  挨拶[size_t(i)].表示->setChecked(!t.trimmed().isEmpty());
  モニター表示();
}

void DmLayoutEditor::文_Enter(種類 k, int i) { 部品(k, i).X->setFocus(); }

void DmLayoutEditor::Picture個別文のカラー初期化() {
  for (int i = 0; i < 個別文数; ++i) {
    DmBlock* b = 個別[size_t(i)].塊;
    b->背景色 = b->通常色;
    b->update();
  }
}

void DmLayoutEditor::ブロック押下(種類 k, int i, Qt::MouseButton, Qt::KeyboardModifiers m, QPointF twips) {
  行& r = 部品(k, i);
  const bool Shiftだけ = (m & Qt::ShiftModifier) && !(m & (Qt::ControlModifier | Qt::AltModifier));
  if (k == 種類::共通文) {
    if (Shiftだけ) {
      r.塊->背景色 = QColor(221, 221, 255);
      r.塊->update();
      組文字セット(i);
      return;
    }
    Picture個別文のカラー初期化();
    Option共通文編集タブ->setChecked(true);
    タブ_Click(0);
    r.文->setFocus();
    文取得(k, i);
    スクロール位置の表示範囲外を修正(i);
  } else if (k == 種類::挨拶文) {
    Picture個別文のカラー初期化();
    Option挨拶文編集タブ->setChecked(true);
    タブ_Click(2);
    Option挨拶文[size_t(i)]->setChecked(true);
    挨拶文選択(i);
  } else {
    Picture個別文のカラー初期化();
    if (Shiftだけ) {
      r.塊->背景色 = QColor(221, 221, 255);
      r.塊->update();
      組個別行 = i;
    }
    現在個別行 = i;
    Option個別文編集タブ->setChecked(true);
    タブ_Click(1);
  }
  ブロック押下XY = twips;
}

void DmLayoutEditor::ブロック移動(種類 k, int i, Qt::MouseButtons b, QPointF twips) {
  if (b != Qt::LeftButton) return;
  行& r = 部品(k, i);
  const QRectF g = 配置値(r.塊);
  左上設定(r.塊, g.left() + twips.x() - ブロック押下XY.x(), g.top() + twips.y() - ブロック押下XY.y());
  const QRectF n = 配置値(r.塊);
  r.X->setText(書式0(n.left() / double(座標倍率)));
  r.Y->setText(書式0(n.top() / double(座標倍率)));
}

void DmLayoutEditor::ブロック離し(種類 k, int i) {
  行& r = 部品(k, i);
  r.X->setText(書式0(横位置を用紙内に修正(r.塊)));
  r.Y->setText(書式0(縦位置を用紙内に修正(r.塊)));
}

// ---- set texts ----

void DmLayoutEditor::組文字セット(int C) {
  const int S = 組個別行;
  if (S >= 0 && 個別[size_t(S)].塊->背景色 == QColor(221, 221, 255)) {
    int T = -1;
    for (int j = 0; j < 個別文数; ++j)
      if (j != S && Lblセット文番号[size_t(j)]->text() == QString::number(C)) {
        T = j;
        break;
      }
    if (T >= 0) {
      beep::鳴らす();
      msgbox::MsgBox(QStringLiteral("既に [ ") + 文字(種類::個別文, T).trimmed() +
                     QStringLiteral(" ] と セット文字に なっています"));
    } else if (msgbox::MsgBox(文字(種類::個別文, S).trimmed() + QStringLiteral(" と ") + 文字(種類::共通文, C) +
                                  QStringLiteral(" を セット文に します"),
                              msgbox::vbYesNo | msgbox::vbInformation) == msgbox::vbYes) {
      Lblセット文番号[size_t(S)]->setText(QString::number(C));
    }
  }
  if (S >= 0) {
    個別[size_t(S)].塊->背景色 = QColor(255, 245, 245);
    個別[size_t(S)].塊->update();
  }
  共通[size_t(C)].塊->背景色 = QColor(238, 255, 255);
  共通[size_t(C)].塊->update();
  モニター表示();
}

void DmLayoutEditor::セット番号_Click(int i) {
  for (int j = 0; j < 個別文数; ++j) 色設定(個別[size_t(j)].文, QPalette::Base, Qt::white);
  double v = 0;
  if (!数値か(Lblセット文番号[size_t(i)]->text(), &v)) {
    beep::鳴らす();
    return;
  }
  const int C = int(v);
  const QString 共 = C >= 0 && C < 共通文数 ? 文字(種類::共通文, C) : QString();
  if (msgbox::MsgBox(QStringLiteral("[ ") + 文字(種類::個別文, i).trimmed() + QStringLiteral(" ] と\r\r[ ") + 共 +
                         QStringLiteral(" ] の\r\rセット文の 解消します"),
                     msgbox::vbYesNo | msgbox::vbInformation) == msgbox::vbYes)
    Lblセット文番号[size_t(i)]->clear();
  モニター表示();
}

// ---- events ----

DmLayoutEditor::種類 DmLayoutEditor::種類of(const QObject* o, int* i) const {
  *i = o->property("index").toInt();
  const QString n = o->objectName();
  if (n.contains(QStringLiteral("共通"))) return 種類::共通文;
  if (n.contains(QStringLiteral("挨拶"))) return 種類::挨拶文;
  if (n.contains(QStringLiteral("個別"))) return 種類::個別文;
  *i = -1;
  return 種類::共通文;
}

bool DmLayoutEditor::eventFilter(QObject* o, QEvent* e) {
  const auto t = e->type();
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  const double 画 = 画素twips();
  if (o == Picture操作外枠 || o == Label25) {
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      const QPointF p = m->position() * 画;
      if (t == QEvent::MouseButtonPress) 操作外枠押下(p);
      else if (t == QEvent::MouseMove) 操作外枠移動(m->buttons(), p);
      else 操作外枠表示範囲点検();
    }
    return false;
  }
  if (o == TXT_FNAME) {
    if (t == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        TXT_FNAME_Enter();
        return true;
      }
    }
    return false;
  }
  if (o == Combo縮小率) {
    if (t == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        障害表示(this, [this] { 縮小率_Enter(); });
        return true;
      }
    }
    return false;
  }
  if (o->objectName() == QStringLiteral("Lblセット文番号")) {
    if (t == QEvent::MouseButtonRelease) セット番号_Click(o->property("index").toInt());
    return false;
  }
  if (o->property("画像").isValid()) return 画像イベント(o, e);
  int i = -1;
  const 種類 k = 種類of(o, &i);
  if (i < 0) return false;
  行& r = 部品(k, i);
  if (o == r.塊) {
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(e);
      const QPointF p = m->position() * (1440.0 / r.塊->logicalDpiX());
      if (t == QEvent::MouseButtonPress) ブロック押下(k, i, m->button(), m->modifiers(), p);
      else if (t == QEvent::MouseMove) ブロック移動(k, i, m->buttons(), p);
      else ブロック離し(k, i);
      return true;
    }
    return false;
  }
  const bool Enter = t == QEvent::KeyPress && (static_cast<QKeyEvent*>(e)->key() == Qt::Key_Return ||
                                               static_cast<QKeyEvent*>(e)->key() == Qt::Key_Enter);
  if (w == r.文) {
    if (t == QEvent::FocusIn) 文取得(k, i);
    else if (t == QEvent::FocusOut) 文離脱(k, i);
    else if (t == QEvent::MouseButtonPress && k == 種類::個別文) 現在個別行 = i;
    if (Enter && k != 種類::挨拶文) {
      文_Enter(k, i);
      return true;
    }
  } else if (w == r.X || w == r.Y) {
    if (t == QEvent::FocusIn && k == 種類::個別文 && w == r.X) 色設定(r.文, QPalette::Base, QColor(255, 224, 224));
    if (t == QEvent::FocusOut) 位置確定(k, i, w == r.Y);
    if (Enter) {
      if (w == r.X) r.Y->setFocus();
      else r.サイズ->setFocus();
      return true;
    }
  } else if (w == r.サイズ) {
    if (t == QEvent::FocusIn) サイズ取得(k, i);
    if (t == QEvent::FocusOut) サイズ離脱(k, i);
    if (Enter) {
      サイズ_Enter(k, i);
      return true;
    }
  } else if (w == r.書体) {
    if (t == QEvent::FocusOut) モニター表示();
    if (Enter) {
      書体_Enter(k, i);
      return true;
    }
  } else if (w == r.表示) {
    if (t == QEvent::FocusOut) 表示離脱(k, i);
  }
  return false;
}

// ---- pictures ----

std::function<int(const QString&)> DmLayoutEditor::前後確認;

namespace {

// Whole number of a box as the sliders take it: halves to even, not a number 0.
int 整数値(const QString& t) {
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

void DmLayoutEditor::画像頁作成() {
  for (int i = 0; i < dm_layout::画像数; ++i) {
    画像枠& g = 画像[size_t(i)];
    const QString 題 = i < 9 ? QStringLiteral("画像%1").arg(i + 1) : QStringLiteral("画像１0");
    g.Option画像SUB = 名付(new QRadioButton(題, Frame画像), QStringLiteral("Option画像SUB"), i);
    配置(g.Option画像SUB, QRectF(120 + i * 1150, 60, 1100, 300));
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
      s->setRange(200, 高さ ? 19368 : 13680);
      s->setSingleStep(20);
      s->setPageStep(200);
      connect(s, &QSlider::sliderPressed, this, [this, i, 高さ] { スライダー押下(i, 高さ); });
      connect(s, &QSlider::sliderMoved, this, [this, i, 高さ] { スライダー移動(i, 高さ); });
      connect(s, &QSlider::sliderReleased, this, [this, i] { 画像サムネール表示(i); });
      // Clicks and keys on the bar move it as a user move too.
      connect(s, &QAbstractSlider::actionTriggered, this, [this, s, i, 高さ](int a) {
        if (a == QAbstractSlider::SliderMove || a == QAbstractSlider::SliderNoAction) return;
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
  Com画像取込み->raise();
  connect(Com画像取込み, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com画像取込み_Click(); }); });
  画像[0].Option画像SUB->setChecked(true);
}

QString DmLayoutEditor::FUNイラスト文字ファイル名取得(const QString& パス) {
  const qsizetype at = std::max(パス.lastIndexOf(u'\\'), パス.lastIndexOf(u'/'));
  return パス.mid(at + 1);
}

void DmLayoutEditor::画像用データ読込み(const QString& 文面名) {
  const QString フォルダ = dm_layout::画像フォルダ();
  int 順 = 0;
  // Every row is read: a row left unread would be lost at the next save.
  for (const dm_layout::画像行& p : dm_layout::画像読込み(文面名)) {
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
    const QImage img = 名.isEmpty() || 名.contains(u'/') ? QImage() : picture::読込み(フォルダ + p.画像ファイル名);
    g.Image1 = img;
    g.Lbl取得先フォルダ->setText(img.isNull() ? QString() : フォルダ + p.画像ファイル名);
    Picture画像[size_t(slot)]->画像 = img;
  }
}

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
  画像塊配置(i);
  const double W = Picture画像[size_t(i)]->width(), H = Picture画像[size_t(i)]->height();
  const double X0 = std::max(0.0, (Wb - W) / 2), Y0 = std::max(0.0, (Hb - H) / 2);
  double w = W, h = H;
  if (W >= H) {
    if (W > Wb) {
      w = Wb;
      h = Wb / W * H;
    }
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
  画像[size_t(選択画像番号)].Check縦横比維持->setFocus();
}

void DmLayoutEditor::画像SUB_Click(int i) {
  選択画像番号 = i;
  for (int j = 0; j <= 画像上限; ++j) 画像[size_t(j)].Frame画像内枠->setVisible(j == i);
  画像枠& g = 画像[size_t(i)];
  g.Frame画像内枠->raise();
  Com画像取込み->raise();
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
  const int r = 前後確認 ? 前後確認(QStringLiteral("編集枠に 表示中の 画像を\r\n\r\n最前面へ　又　は最背面へ 移動します")) : 2;
  if (r == 6) 画像並べ替え(i, 0);
  else if (r == 7) 画像並べ替え(i, 画像上限);
}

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
  const QImage img = picture::読込み(パス);
  if (img.isNull()) {
    msgbox::MsgBox(QStringLiteral("利用できないデータです"));
    g.Lbl取得先フォルダ->setText(取込み前取得先);
    return;
  }
  g.Lbl取得先フォルダ->setText(パス);
  g.Image1 = img;
  Picture画像[size_t(i)]->画像 = img;
  g.Checkロゴ表示有無->setChecked(true);
  サイズ入力開始(i, false);
  g.Txtロゴ横幅->setText(QStringLiteral("2000"));
  Txtロゴ横幅_LostFocus(i);
  サイズ入力開始(i, true);
  g.Txtロゴ高さ->setText(QStringLiteral("2000"));
  Txtロゴ高さ_LostFocus(i);
  if (g.Txtロゴ_X->text().trimmed().isEmpty()) g.Txtロゴ_X->setText(QStringLiteral("0"));
  if (g.Txtロゴ_Y->text().trimmed().isEmpty()) g.Txtロゴ_Y->setText(QStringLiteral("0"));
  画像塊配置(i);
  画像離し(i);
  モニター表示();
  画像サムネール表示(i);
}

void DmLayoutEditor::サイズ入力開始(int i, bool 高さ) {
  const 画像枠& g = 画像[size_t(i)];
  入力前サイズ = 整数値((高さ ? g.Txtロゴ高さ : g.Txtロゴ横幅)->text());
}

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
  ed.縦横比率 = ed.FUN拡幅縮小比率(何, i);
  if (v * ed.縦横比率 > 他->maximum()) {
    beep::鳴らす();
    e->setText(QString::number(ed.入力前サイズ));
    return;
  }
  自->setValue(偶数丸め(v));
  ed.スライダー移動(i, 高さ);
  ed.画像サムネール表示(i);
  ed.モニター表示();
}

}  // namespace

void DmLayoutEditor::Txtロゴ横幅_LostFocus(int i) { サイズ確定(*this, i, false); }
void DmLayoutEditor::Txtロゴ高さ_LostFocus(int i) { サイズ確定(*this, i, true); }

void DmLayoutEditor::Txtロゴ横幅_KeyPress(int i, int key) {
  if (key == 13) 画像[size_t(i)].Check縦横比維持->setFocus();
}
void DmLayoutEditor::Txtロゴ高さ_KeyPress(int i, int key) {
  if (key == 13) 画像[size_t(i)].Txtロゴ_X->setFocus();
}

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
    if (他->value() >= 他->maximum()) {
      縦横比停止値 = v;
      beep::鳴らす();
      return;
    }
    他->setValue(偶数丸め(v * 縦横比率));
    スライダー移動(i, !高さ);
  }
  const int v = 自->sliderPosition();
  (高さ ? g.Txtロゴ高さ : g.Txtロゴ横幅)->setText(QString::number(v));
  DmBlock* b = Picture画像[size_t(i)];
  const QRectF r = 配置値(b);
  配置(b, 高さ ? QRectF(r.left(), r.top(), r.width(), v * 縮小率) : QRectF(r.left(), r.top(), v * 縮小率, r.height()));
  b->update();
}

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
  if (g.Txtロゴ横幅->isVisibleTo(this)) g.Check縦横比維持->setFocus();
}

void DmLayoutEditor::画像表示離脱(int i) {
  画像位置確定(i, false);
  画像位置確定(i, true);
}

bool DmLayoutEditor::画像イベント(QObject* o, QEvent* e) {
  const int i = o->property("画像").toInt();
  if (i < 0 || i > 画像上限) return false;
  画像枠& g = 画像[size_t(i)];
  const auto t = e->type();
  if (o == Picture画像[size_t(i)]) {
    auto* m = static_cast<QMouseEvent*>(e);
    const QPointF p = t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease ||
                              t == QEvent::MouseButtonDblClick
                          ? m->position() * 画素twips()
                          : QPointF();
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
