#include "direct_mail/ui/dm_layout_editor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QFrame>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/ui/dm_layout_editor_parts.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/keyboard.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"
#include "print_forms/invoice_design.h"

using namespace control_array;
using namespace dm_editor;
using dm_layout::共通文数;
using dm_layout::個別文数;
using dm_layout::挨拶文数;

namespace {

constexpr double 行高 = 300;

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
  for (QLineEdit* e : {r.X, r.Y}) 入力モード設定(e, 入力モード::オフ);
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
  wheel_scroll::棒に渡す(Picture外側, VScroll1);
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
  wheel_scroll::棒に渡す(Picture共通内枠, VScroll共通);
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
