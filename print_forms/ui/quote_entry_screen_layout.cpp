// The goods grid of the quote entry screen: its controls, the two-row and
// one-row designs, the horizontal shift, the vertical scrolling that keeps
// a line in view, and the loading of the in-memory lines into the grid.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/byte_width.h"
#include "common/ui/input_mode.h"
#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "counter/slip_goods.h"
#include "platform/event_pump.h"
#include "print_forms/ui/quote_entry_screen.h"
#include "print_forms/ui/quote_entry_screen_parts.h"

using namespace control_array;
using namespace quote_entry_parts;

namespace {
void 文字サイズ(QWidget* w, int pt) {
  // The font is copied from the widget first, so only its size changes and the family and weight
  // stay.
  QFont f = w->font();
  f.setPointSize(pt);
  w->setFont(f);
}
}  // namespace

void QuoteEntryScreen::商品枠作成() {
  // Builds the controls once, with provisional places for most of them. The design methods later
  // give the headings their columns, and 商品行枠作成 copies those columns to the lines.
  Frm在庫枠 = 枠(Frame_A, "Frm在庫枠", "", QRectF(0, 1750, 11850, 3630));
  QWidget* f = Frm在庫枠;
  Pictureラベル欄 = 作る<QWidget>(f, "Pictureラベル欄", QRectF(0, 225, 11565, 580));
  背景設定(Pictureラベル欄, 見出し地色);
  QWidget* b = Pictureラベル欄;
  // The 300 by 300 size is only a start, but the top counts: the two-row design passes NaN for its
  // upper headings and so keeps the top they have.
  auto 見出し = [b](const char* 名, const QString& 表題, double 上) {
    QLabel* l = ラベル(b, 名, 表題, QRectF(0, 上, 300, 300));
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    背景設定(l, 見出し地色);
    return l;
  };
  Lbl商品番号名 = 見出し("Lbl商品番号名", "No", -10);
  Lbl商品ID名 = 見出し("Lbl商品ID名", "商品ID", -10);
  Lbl品種名 = 見出し("Lbl品種名", 分類1見出し, -10);
  Lbl型式名 = 見出し("Lbl型式名", "品     　  名", -15);
  Lbl単価名 = 見出し("Lbl単価名", "仕入単価", 0);
  Lbl売単価名 = 見出し("Lbl売単価名", "税込売単価", 0);
  Lbl前残名 = 見出し("Lbl前残名", "現在残数", 0);
  Lbl入出庫数名 = 見出し("Lbl入出庫数名", " 入出庫数 ", 0);
  Lbl単位名 = 見出し("Lbl単位名", "単位", 0);
  Lbl税抜額名 = 見出し("Lbl税抜額名", "税抜き売価", 0);
  Lbl税込額名 = 見出し("Lbl税込額名", "税込み売価", 0);
  Lbl税率名 = 見出し("Lbl税率名", "税率", 0);
  Lbl商品メモ = 見出し("Lbl商品メモ", "商    品    メ　　モ", 0);
  Lbl請求書用の品名 = 見出し("Lbl請求書用の品名", "印字される  品 名", -15);

  Picture商品外側 = 作る<QWidget>(f, "Picture商品外側", QRectF(0, 790, 11565, 2440));
  // The outer widget is the window and this one the sheet behind it. Scrolling moves the sheet to
  // a negative top or left, and the outer widget clips what lies outside.
  Picture商品内側 = 作る<QWidget>(Picture商品外側, "Picture商品内側", QRectF(0, 0, 11565, 16525));
  // The number strip belongs to the sheet, so it scrolls up and down with the lines. 水平位置設定 has to
  // work against the sideways shift to keep it in sight.
  Picture商品行番号 = 作る<QWidget>(Picture商品内側, "Picture商品行番号", QRectF(0, 0, 325, 16525));
  背景設定(Picture商品行番号, 番号色);

  // Every array element gets its controls here, including those past 行数, which are only hidden. A
  // later layout can thus show more lines, up to 配列要素数, without creating anything.
  for (int i = 0; i < 配列要素数; ++i) {
    QWidget* a = 要素作成<QWidget>(Picture商品内側, "Picture一商品分", i);
    配置(a, QRectF(0, 0, 11565, 580));
    背景設定(a, 行地色);
    Picture一商品分[i] = a;
    QLabel* n = 要素作成<QLabel>(Picture商品行番号, "Lbl商品番号", i);
    n->setFrameShape(QFrame::Box);
    n->setAlignment(Qt::AlignCenter);
    背景設定(n, 番号色);
    Lbl商品番号[i] = n;
    auto 札 = [a, i](const char* 名) {
      QLabel* l = 要素作成<QLabel>(a, QString::fromUtf8(名), i);
      配置(l, QRectF(0, 0, 300, 285));
      背景設定(l, 行地色);
      return l;
    };
    auto 欄 = [a, i](const char* 名) {
      QLineEdit* e = 要素作成<QLineEdit>(a, QString::fromUtf8(名), i);
      配置(e, QRectF(0, 0, 300, 285));
      return e;
    };
    Lbl商品ID[i] = 札("Lbl商品ID");
    Lbl品種[i] = 札("Lbl品種");
    Txt型式[i] = 欄("Txt型式");
    入力モード設定(Txt型式[i], 入力モード::直接);
    Txt型式[i]->setToolTip(
        "F8 = 新規登録    F9 = 商品参照 　  Endキー = 商品欄入力終了　　操作記号[　?　! *　\\　$　^　#  &　]");
    TXT単価[i] = 欄("TXT単価");
    Lbl売単価[i] = 札("Lbl売単価");
    Lbl前残[i] = 札("Lbl前残");
    Txt入出庫数[i] = 欄("Txt入出庫数");
    Txt単位[i] = 欄("Txt単位");
    Txt税抜額[i] = 欄("Txt税抜額");
    Txt税込額[i] = 欄("Txt税込額");
    Txt課税率[i] = 欄("Txt課税率");
    Txt商品メモ[i] = 欄("Txt商品メモ");
    Txt請求書用品名[i] = 欄("Txt請求書用品名");
    配置(Txt請求書用品名[i], QRectF(0, 0, 300, 300));
    for (QLabel* l : {Lbl商品ID[i], Lbl売単価[i], Lbl前残[i]}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLineEdit* e : {TXT単価[i], Txt入出庫数[i], Txt税抜額[i], Txt税込額[i], Txt課税率[i]})
      e->setAlignment(Qt::AlignRight);
    QWidget* r = 要素作成<QWidget>(a, "Frame_LINE", i);
    配置(r, QRectF(320, 250, 12000, 25));
    背景設定(r, 罫線色);
    Frame_LINE[i] = r;
    Check管理[i] = 要素作成<QCheckBox>(a, "Check管理", i);
    Check管理[i]->hide();
    if (i >= 行数) {
      a->hide();
      n->hide();
    }
  }

  VScroll商品 = 作る<QScrollBar>(f, "VScroll商品", QRectF(11580, 790, 240, 2440));
  VScroll商品->setOrientation(Qt::Vertical);
  // The scroll value is the sheet's offset itself: a value of 550 puts the sheet's top at -550.
  connect(VScroll商品, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture商品内側, -v); });
  HScroll1 = 作る<QScrollBar>(Frame_A, "HScroll1", QRectF(0, 5380, 3000, 240));
  HScroll1->setOrientation(Qt::Horizontal);
  // There are just two positions, 0 for the left end and 1 for the right end; 水平位置設定 works out the
  // distance between them.
  HScroll1->setRange(0, 1);
  connect(HScroll1, &QScrollBar::valueChanged, this, [this](int v) { 水平位置設定(float(v)); });

  Com商品の検索 = ボタン(f, "Com商品の検索", "[F9] 参照", QRectF(120, 3270, 1000, 300));
  Com商品の検索->setToolTip("商品の一覧表から　入出庫する　商品を 選択出来ます");
  Com商品の新規登録 = ボタン(f, "Com商品の新規登録", "[F8] 新規登録", QRectF(1120, 3270, 1300, 300));
  Com商品の新規登録->setToolTip("新に 商品を 登録します");
  Com品内訳メモ = ボタン(f, "Com品内訳メモ", "内訳用メモ", QRectF(2420, 3300, 1300, 300));
  Com品内訳メモ->setToolTip("見積書に 商品の 参考価格や コメントを 記載する事が 出来ます");
  押下で動作(Com商品の検索, [this](Qt::MouseButton) { 障害表示(this, [&] { 商品の検索(); }); });
  押下で動作(Com商品の新規登録, [this](Qt::MouseButton) { 障害表示(this, [&] { 商品の新規登録(); }); });
  押下で動作(Com品内訳メモ, [this](Qt::MouseButton) { 障害表示(this, [&] { 品内訳メモ(); }); });
  Lbl税抜き合計 = ラベル(f, "Lbl税抜き合計", "", QRectF(4640, 3240, 1230, 285));
  Lbl税込合計 = ラベル(f, "Lbl税込合計", "", QRectF(5855, 3240, 1290, 285));
  Lbl在庫合計名 = ラベル(f, "Lbl在庫合計名", "合  計", QRectF(3800, 3240, 840, 285));
  for (QLabel* l : {Lbl税抜き合計, Lbl税込合計}) {
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
  }
  Lbl商品行数 = ラベル(f, "Lbl商品行数", "", QRectF(9800, 0, 500, 225));
  Com行数変更 = ボタン(f, "Com行数変更", "行数変更", QRectF(10350, 0, 1000, 225));
  // A click on this button does not take the focus, so the box being edited keeps it while the
  // line count is changed.
  Com行数変更->setFocusPolicy(Qt::NoFocus);
  connect(Com行数変更, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 行数変更(); }); });
}

void QuoteEntryScreen::見出し配置(QLabel* l, double 左, double 幅, double 高, double 上) {
  // NaN stands for "keep the present value". Zero or a negative number could not serve, since tops
  // such as -10 and -15 are real positions.
  QRectF r = 配置値(l);
  r = QRectF(左, std::isnan(上) ? r.top() : 上, 幅, std::isnan(高) ? r.height() : 高);
  配置(l, r);
}

void QuoteEntryScreen::枠共通前(bool 二行) {
  Picture商品外側->hide();
  // Hidden while it moves, so the change does not flicker; a window not yet
  // shown has nothing to draw.
  if (isVisible()) 事象::描画処理();
  if (二行) {
    HScroll1->hide();
    // Going back to 0 fires valueChanged if the grid was shifted, and 水平位置設定 undoes the shift.
    // This must come before the layout, which keeps the heading strip's present left.
    HScroll1->setValue(0);
  } else {
    HScroll1->show();
  }
  for (QPushButton* x : {Com商品の検索, Com商品の新規登録, Com品内訳メモ}) x->raise();
}

void QuoteEntryScreen::枠共通後(bool 二行) {
  // The heading strip must have its final size by now, since the window is fitted under it. With a
  // strip at 225, 580 high, in a frame of 3630, the window starts at 790 and is 3630 - 1165 - 25 =
  // 2440 high.
  const QRectF 帯 = 配置値(Pictureラベル欄);
  const double 枠高 = 配置値(Frm在庫枠).height();
  配置(Picture商品外側, QRectF(二行 ? 配置値(Picture商品外側).left() : 0, 帯.top() + 帯.height() - 15, 帯.width(),
                             枠高 - (帯.height() + 帯.top() + 360) - 25));
  // The lines must be laid out before the sheet height is worked out, because that reads the
  // height of the first line.
  商品行枠作成();
  const double 内高 = 行数 * 配置値(Picture一商品分[0]).height() - 900 + 25;
  // Every design change shows the sheet from its top.
  VScroll商品->setValue(0);
  配置(Picture商品内側, QRectF(配置値(Picture商品内側).left(), 0, 帯.width(), 内高));
  配置(Picture商品行番号, QRectF(0, 0, 配置値(Lbl商品番号名).width() + 10, 内高));
  Picture商品行番号->raise();
  const QRectF 窓 = 配置値(Picture商品外側);
  配置(VScroll商品, QRectF(配置値(Frm在庫枠).width() - 240 - 15, 窓.top(), 240, 窓.height()));
  // The range is the part of the sheet that does not fit: 16525 in a window of 2440 gives 14085. A
  // sheet shorter than the window gives 0 and does not scroll.
  VScroll商品->setMaximum(int(std::lround(std::max(0.0, 内高 - 窓.height()))));
  VScroll商品->setPageStep(200);
  VScroll商品->setSingleStep(50);
  // The totals stand on the frame, not on the sheet, so they stay put while the lines scroll.
  // Their left and width come from the amount headings, which must already be placed.
  const double 合計上 = 窓.top() + 窓.height() + (二行 ? 10 : -20);
  配置(Lbl税抜き合計, QRectF(配置値(Lbl税抜額名).left() + 15, 合計上, 配置値(Lbl税抜額名).width(), 配置値(Lbl税抜き合計).height()));
  配置(Lbl税込合計, QRectF(配置値(Lbl税込額名).left() + 15, 合計上, 配置値(Lbl税込額名).width(), 配置値(Lbl税込合計).height()));
  左上設定(Lbl在庫合計名, 配置値(Lbl税抜き合計).left() - 配置値(Lbl在庫合計名).width(), 合計上);
  if (!二行) 幅設定(Lbl在庫合計名, 配置値(Lbl入出庫数名).width());
  現在行 = 0;
  Lbl品種名->setText(分類1見出し);
  raise();
  for (int i = 0; i < 行数; ++i) {
    色設定(Txt税抜額[i], QPalette::Base, 白);
    色設定(Txt税込額[i], QPalette::Base, 白);
  }
  Lbl税抜額名->setText("税抜き売価");
  Lbl税込額名->show();
  Lbl税込額名->setText("税込み売価");
  Lbl税込合計->show();
  if (二行) Lbl請求書用の品名->show();
  for (int i = 0; i < 行数; ++i) {
    Txt税抜額[i]->show();
    if (二行) Txt請求書用品名[i]->show();
  }
  Picture商品外側->show();
  商品検索ボタン非表示();
}

void QuoteEntryScreen::商品入出庫枠_デザイン2行() {
  枠共通前(true);
  const double NaN = std::nan("");
  const double 上1 = NaN;
  見出し配置(Lbl商品番号名, -10, 315, 580, -10);
  見出し配置(Lbl商品ID名, 290, 900, 300, 上1);
  見出し配置(Lbl品種名, 1175, 1215, 300, 上1);
  見出し配置(Lbl型式名, 2375, 3480, 300, 上1);
  見出し配置(Lbl請求書用の品名, 5840, 5720, NaN, 上1);
  // The second heading row starts at 300 - 25 = 275 and ends at 575, inside the strip's 580. The
  // lines copy these tops, which is what gives each line its two rows.
  const double 二段 = 配置値(Lbl商品ID名).height() - 25;
  見出し配置(Lbl前残名, 290, 900, 300, 二段);
  見出し配置(Lbl売単価名, 1175, 1215, 300, 二段);
  見出し配置(Lbl単価名, 2375, 1005, 300, 二段);
  見出し配置(Lbl入出庫数名, 3365, 840, 300, 二段);
  見出し配置(Lbl単位名, 4190, 470, 300, 二段);
  見出し配置(Lbl税抜額名, 4625, 1230, 300, 二段);
  見出し配置(Lbl税込額名, 5840, 1290, 300, 二段);
  見出し配置(Lbl税率名, 7115, 465, 300, 二段);
  見出し配置(Lbl商品メモ, 7565, 4400, 300, 二段);
  // Sized before 枠共通後, which takes the line height and the sheet width from this strip.
  配置(Pictureラベル欄, QRectF(配置値(Pictureラベル欄).left(), 配置値(Pictureラベル欄).top(), 11565, 580));
  枠共通後(true);
}

void QuoteEntryScreen::商品入出庫枠_デザイン1行() {
  枠共通前(false);
  const double NaN = std::nan("");
  // One heading's place in the one-row design. A height of NaN keeps the present height, and a pt
  // of 0 leaves the font alone.
  struct 列 {
    QLabel* l;
    double 左, 幅, 高;
    int pt;
  };
  // Each column starts 15 before the end of the one to its left, so that the borders overlap: 290
  // + 705 = 995, and the next starts at 980. When one width changes, the lefts after it must move
  // too.
  const 列 列一覧[] = {{Lbl商品ID名, 290, 705, 275, 9},  {Lbl品種名, 980, 1215, 275, 9},
                       {Lbl型式名, 2180, 2800, 275, 9},  {Lbl単価名, 4965, 900, 275, 9},
                       {Lbl売単価名, 5850, 990, 275, 9}, {Lbl前残名, 6825, 700, 275, 8},
                       {Lbl入出庫数名, 7510, 750, 275, 8}, {Lbl単位名, 8245, 470, NaN, 0},
                       {Lbl税抜額名, 8700, 1245, 275, 9}, {Lbl税込額名, 9930, 1245, 275, 9},
                       {Lbl税率名, 11160, 390, 275, 9},  {Lbl商品メモ, 11535, 2820, 275, 9},
                       {Lbl請求書用の品名, 14340, 2350, NaN, 0}};
  見出し配置(Lbl商品番号名, -10, 315, 275, NaN);
  for (const 列& c : 列一覧) {
    見出し配置(c.l, c.左, c.幅, c.高, -15);
    if (c.pt) 文字サイズ(c.l, c.pt);
  }
  // At 16685 the strip is wider than the frame of 11850, which is why this design keeps the
  // horizontal scroll bar.
  配置(Pictureラベル欄, QRectF(配置値(Pictureラベル欄).left(), 配置値(Pictureラベル欄).top(), 16685, 275));
  枠共通後(false);
}

void QuoteEntryScreen::商品行枠作成() {
  // The heading strip is the pattern for the lines: its size becomes the line size, and each
  // heading gives its column to the boxes under it.
  const QRectF 帯 = 配置値(Pictureラベル欄);
  配置(Picture一商品分[0], QRectF(0, 0, 帯.width(), 帯.height()));
  const double 行高 = 帯.height();
  配置(Lbl商品番号[0], QRectF(0, 0, 配置値(Lbl商品番号名).width(), 行高 - 10));
  Lbl商品番号[0]->setText("1");
  for (int i = 1; i < 行数; ++i) {
    // Each line starts 30 before the end of the one above, so a height of 580 puts the lines at 0,
    // 550 and 1100. The loop must run upward, as each top is taken from the line before.
    配置(Picture一商品分[i], QRectF(0, 配置値(Picture一商品分[i - 1]).top() + 行高 - 30, 帯.width(), 行高));
    Picture一商品分[i]->show();
    Picture一商品分[i]->raise();
    配置(Lbl商品番号[i], QRectF(0, 配置値(Picture一商品分[i]).top(), 配置値(Lbl商品番号[0]).width(),
                               配置値(Lbl商品番号[0]).height()));
    Lbl商品番号[i]->setFont(Lbl商品番号[0]->font());
    Lbl商品番号[i]->setText(QString::number(i + 1));
    Lbl商品番号[i]->raise();
  }
  for (int i = 0; i < 行数; ++i) {
    // Pairs each heading with its box in this line. The box takes left, top and width from the
    // heading and keeps its own height, so one table serves both designs. A new column needs an
    // entry here to be placed.
    const std::pair<QLabel*, QWidget*> 欄[] = {
        {Lbl商品ID名, Lbl商品ID[i]},   {Lbl品種名, Lbl品種[i]},         {Lbl型式名, Txt型式[i]},
        {Lbl単価名, TXT単価[i]},       {Lbl売単価名, Lbl売単価[i]},     {Lbl前残名, Lbl前残[i]},
        {Lbl入出庫数名, Txt入出庫数[i]}, {Lbl単位名, Txt単位[i]},         {Lbl税抜額名, Txt税抜額[i]},
        {Lbl税込額名, Txt税込額[i]},   {Lbl税率名, Txt課税率[i]},       {Lbl商品メモ, Txt商品メモ[i]},
        {Lbl請求書用の品名, Txt請求書用品名[i]}};
    for (auto [見出, w] : 欄) {
      const QRectF h = 配置値(見出);
      配置(w, QRectF(h.left(), h.top(), h.width(), 配置値(w).height()));
      w->show();
    }
    TXT単価[i]->setToolTip("同じ品名で 仕入単価が異なる 商品を 仕入た時に ここに異なる単価入力します");
    Txt商品メモ[i]->setToolTip(Txt商品メモ[0]->toolTip());
    Txt請求書用品名[i]->setToolTip(Txt請求書用品名[0]->toolTip());
    配置(Frame_LINE[i], 配置値(Frame_LINE[0]));
    Frame_LINE[i]->show();
    // The rule goes behind its siblings so that it does not cover the boxes it crosses.
    Frame_LINE[i]->lower();
    左上設定(Check管理[i], 配置値(Check管理[0]).left(), 配置値(Check管理[0]).top());
    Check管理[i]->hide();
  }
  // The tab order is a chain, each call linking the box before to the next. It runs from the
  // address through the nine boxes of each line in use, then the terms and the save button, so the
  // calls must keep this order.
  QWidget* 前 = Txt住所;
  for (int i = 0; i < 行数; ++i)
    for (QWidget* w : {static_cast<QWidget*>(Txt型式[i]), static_cast<QWidget*>(TXT単価[i]),
                       static_cast<QWidget*>(Txt入出庫数[i]), static_cast<QWidget*>(Txt単位[i]),
                       static_cast<QWidget*>(Txt税抜額[i]), static_cast<QWidget*>(Txt税込額[i]),
                       static_cast<QWidget*>(Txt課税率[i]), static_cast<QWidget*>(Txt商品メモ[i]),
                       static_cast<QWidget*>(Txt請求書用品名[i])}) {
      setTabOrder(前, w);
      前 = w;
    }
  for (QWidget* w : {static_cast<QWidget*>(Txt受渡期日), static_cast<QWidget*>(Txt受渡場所),
                     static_cast<QWidget*>(Txt取引方法), static_cast<QWidget*>(Txt有効期限),
                     static_cast<QWidget*>(Com保存)}) {
    setTabOrder(前, w);
    前 = w;
  }
  // Lines that were in use under a larger 行数 are hidden again here; their controls and contents
  // remain.
  for (int i = 行数; i < 配列要素数; ++i) {
    Lbl商品番号[i]->hide();
    Picture一商品分[i]->hide();
  }
}

void QuoteEntryScreen::水平位置設定(float 位置) {
  double s = 0;
  if (位置 == 1) {
    // The shift brings the right edge of the last column up to the vertical scroll bar. In the
    // one-row design that is 14340 + 2350 + 240 - 11850 = 5080.
    const QRectF r = 配置値(Txt請求書用品名[0]);
    s = r.left() + r.width() + 配置値(VScroll商品).width() - 配置値(Frm在庫枠).width();
  }
  左上設定(Picture商品内側, -s, 配置値(Picture商品内側).top());
  左上設定(Pictureラベル欄, -s, 配置値(Pictureラベル欄).top());
  // The sheet has moved left by s, so the number strip inside it moves right by s and seems to
  // stand still. The number heading does the same within its own strip, and is raised so that the
  // other headings pass beneath it.
  左上設定(Picture商品行番号, s, 配置値(Picture商品行番号).top());
  左上設定(Lbl商品番号名, s - 20, 配置値(Lbl商品番号名).top());
  Lbl商品番号名->raise();
  // The totals are not children of the strip, so s is taken off by hand to keep them under their
  // headings. The caption comes last because it is placed from the total's new left.
  左上設定(Lbl税抜き合計, 配置値(Lbl税抜額名).left() - s + 15, 配置値(Lbl税抜き合計).top());
  左上設定(Lbl税込合計, 配置値(Lbl税込額名).left() - s + 15, 配置値(Lbl税込合計).top());
  左上設定(Lbl在庫合計名, 配置値(Lbl税抜き合計).left() - 配置値(Lbl在庫合計名).width(), 配置値(Lbl在庫合計名).top());
}

void QuoteEntryScreen::表示枠食み出し隠れ修正(int i) {
  if (i < 0 || i >= 行数) return;
  const double 板上 = 配置値(Picture一商品分[i]).top(), 板高 = 配置値(Picture一商品分[i]).height();
  const double 窓高 = 配置値(Picture商品外側).height();
  double 紙上 = 配置値(Picture商品内側).top();
  double 値 = VScroll商品->value();
  if (紙上 + 板上 < 0) {
    紙上 = 10 - 板上;
    値 = -紙上 > 0 ? -紙上 : 0;
    VScroll商品->setValue(int(std::lround(値)));
    上端設定(Picture商品内側, 紙上);
  }
  if (板上 + 紙上 + 板高 > 窓高) {
    // The line ends below the window. A line at 2200, 580 high, in an unscrolled window of 2440
    // needs 2780 - 2440 + 40 = 380, the 40 being a margin under it. The scroll maximum caps the
    // result.
    const double m = 板上 + 紙上 + 板高 - 窓高 + 40;
    値 = 値 + m > VScroll商品->maximum() ? VScroll商品->maximum() : 値 + m;
    VScroll商品->setValue(int(std::lround(値)));
    上端設定(Picture商品内側, -VScroll商品->value());
  }
}

int16_t QuoteEntryScreen::FUN空き行検索(int 件数) {
  // A line is free when its 型式 box is empty; one holding only spaces counts as used. The line
  // found is also scrolled into view, and -1 means none was free within both 件数 and 行数.
  for (int i = 0; i < 件数 && i < 行数; ++i) {
    if (Txt型式[i]->text().isEmpty()) {
      表示枠食み出し隠れ修正(i);
      return int16_t(i);
    }
  }
  return -1;
}

void QuoteEntryScreen::線色(int i, bool 管理) {
  背景設定(Lbl商品ID[i], 管理 ? 行地色 : 非管理色);
  // For goods that are not managed, the stock figure is drawn in the line's own ground colour. It
  // disappears from sight while its text stays in the label.
  色設定(Lbl前残[i], QPalette::WindowText, 管理 ? 黒 : 行地色);
}

void QuoteEntryScreen::一覧表初期表示_商品欄() {
  for (int i = 0; i < 行数; ++i) {
    const size_t k = size_t(i);
    QString id = 行.商品ID[k].trimmed();
    // A line without an ID is skipped, not cleared: its grid row keeps whatever it showed before.
    if (id.isEmpty()) continue;
    商品読出し d;
    // The lookup works on a copy, so the label shows the line's own ID whatever the lookup does
    // with its argument. Name, class, cost and stock come from the lookup; quantity, amounts, unit
    // and memos come from the line.
    QString 読む = id;
    商品の型式単価残数読み出し(見積処理年月, 読む, d);
    Lbl商品ID[i]->setText(id);
    Lbl品種[i]->setText(d.分類1名);
    Txt型式[i]->setText(d.品名);
    TXT単価[i]->setText(書式(d.仕入単価, "#,##0"));
    Check管理[i]->setChecked(d.管理 != 0);
    線色(i, d.管理 != 0);
    Lbl前残[i]->setText(QString::number(d.月首数 + d.当月数, 'g', 15));
    // 貸借区分 acts as a factor on the quantity: -1 with 3 shows as -3.
    const double 数量 = 行.貸借区分[k] * 行.数量[k];
    Txt入出庫数[i]->setText(FUN数量文字(数量));
    Txt商品メモ[i]->setText(行.商品メモ[k].trimmed());
    Txt請求書用品名[i]->setText(行.請求書用品名[k].trimmed());
    Txt単位[i]->setText(行.単位[k].trimmed());
    Txt税抜額[i]->setText(書式(行.販売金額[k], "#,###"));
    Txt税込額[i]->setText(書式(行.税込金額[k], "#,###"));
    Txt課税率[i]->setText(QString::number(行.課税率[k], 'g', 15));
    // A quantity of 0 counts as 1, which avoids a division by zero and shows the whole amount as
    // the unit price. Otherwise the price is rounded down: 1000 for 3 gives 333.
    const double q = 数(Txt入出庫数[i]) == 0 ? 1 : 数(Txt入出庫数[i]);
    Lbl売単価[i]->setText(QString::number(std::floor(行.税込金額[k] / q), 'f', 0));
  }
}
