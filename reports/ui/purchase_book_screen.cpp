#include "reports/ui/purchase_book_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/wait_window.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "platform/ui/wheel_scroll.h"
#include "reports/ui/payables_ledger_screen.h"
#include "reports/ui/supplier_book_parts.h"
#include "common/ui/fault_notice.h"

using namespace 仕入先帳部品;

namespace {

bool 数値(const QString& s) { return vb::IsNumeric(s); }

struct 列 {
  double 左, 幅;
  Qt::Alignment 寄;
};
constexpr 列 通常列[8] = {{0, 990, Qt::AlignLeft},     {990, 2070, Qt::AlignLeft},   {3060, 720, Qt::AlignRight},
                          {3780, 990, Qt::AlignRight}, {4770, 1170, Qt::AlignRight}, {5940, 1350, Qt::AlignRight},
                          {7290, 180, Qt::AlignLeft},  {7470, 1170, Qt::AlignLeft}};
constexpr 列 メモ列[8] = {{0, 1170, Qt::AlignLeft},    {1170, 1890, Qt::AlignLeft},  {3060, 720, Qt::AlignRight},
                          {3780, 990, Qt::AlignRight}, {4770, 1170, Qt::AlignRight}, {5940, 1350, Qt::AlignRight},
                          {7290, 180, Qt::AlignLeft},  {7470, 1170, Qt::AlignLeft}};
constexpr double 基本文字 = 9;

// The heading strip: " 年 月 日" and the rest at half-width columns.
QString 見出し文() {
  QString s = " 年 月 日";
  for (auto [c, t] : {std::pair{14, "商　品　名"}, {39, "数量"}, {48, "単  価"}, {61, "金　額"}, {76, "累　計"},
                      {85, "伝票No."}}) {
    while (FUNバイト長(s) < c - 1) s += u' ';
    s += QString::fromUtf8(t);
  }
  return s;
}

}  // namespace

PurchaseBookScreen::PurchaseBookScreen(QWidget* parent) : QWidget(parent) {
  setObjectName("各_仕入帳");
  setWindowTitle("仕入れ帳");
  setProperty("MDI子", true);
  resize(px(11835), px(8460));
  auto 札 = [&](const char* n, const QString& 題, QWidget* p, double l, double t, double w, double h) {
    auto* b = 名(new QLabel(題, p), n);
    置(b, l, t, w, h);
    return b;
  };
  Label2 = 札("Label2", "仕入れ帳", this, 2805, 0, 1635, 285);
  Label2->setAlignment(Qt::AlignCenter);
  Label2->setFont(QFont("ＭＳ ゴシック", 14.25));
  Label2->setStyleSheet("background:#D0FFD0;");
  Lbl_NO = 札("Lbl_NO", "0", this, 135, 345, 615, 270);
  Lbl_NO->setAlignment(Qt::AlignCenter);
  Lbl_NO->setFont(QFont("ＭＳ Ｐゴシック", 11.25));
  Lbl_NO->setStyleSheet("background:#FFFFC0;");
  // Up to the name's box, so that a six-digit ID fits.
  Lbl仕先ID = 札("Lbl仕先ID", "0", this, 765, 345, 900, 270);
  Lbl仕先ID->setAlignment(Qt::AlignCenter);
  Lbl仕先ID->setFont(QFont("ＭＳ Ｐゴシック", 12));
  Lbl仕先ID->setStyleSheet("background:#FFFFC0;");
  Lbl社名 = 札("Lbl社名", "", this, 1665, 330, 3120, 285);
  Lbl社名->setFont(QFont("ＭＳ Ｐゴシック", 12));
  Lbl社名->setFrameShape(QFrame::Box);
  Label11 = 札("Label11", "", this, 4800, 0, 1695, 285);
  Lbl前月残 = 札("Lbl前月残", "", this, 6480, 0, 1455, 300);
  Label13 = 札("Label13", "", this, 8040, 45, 255, 255);
  Label12 = 札("Label12", "", this, 4800, 315, 1695, 300);
  Lbl残合計 = 札("Lbl残合計", "", this, 6480, 315, 1455, 300);
  Label14 = 札("Label14", "", this, 8025, 345, 255, 255);
  for (QLabel* l : {Label11, Label12, Label13, Label14}) {
    l->setFont(QFont("ＭＳ Ｐゴシック", 11.25));
    l->setStyleSheet("background:#FFFFC0;");
  }
  for (QLabel* l : {Lbl前月残, Lbl残合計}) {
    l->setFont(QFont("ＭＳ Ｐゴシック", 12));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::Box);
  }
  Picture3 = 札("Picture3", "", this, 165, 720, 8595, 240);
  Picture3->setFont(QFont("ＭＳ ゴシック", 基本文字));
  Picture3->setStyleSheet("background:white;");
  Picture2 = 名(new QFrame(this), "Picture2");
  Picture2->setStyleSheet("QFrame#Picture2{background:#F0F0C0;}");
  置(Picture2, 180, 960, 8610, 3360);
  VScroll1 = 名(new QScrollBar(Qt::Vertical, this), "VScroll1");
  置(VScroll1, 8565, 990, 195, 3210);
  VScroll1->setRange(0, 0);
  VScroll1->setPageStep(10);
  Frm一覧表 = 名(new QFrame(this), "Frm一覧表");
  置(Frm一覧表, 120, 660, 8700, 3900);
  MSHFlexGrid1 = 名(new FlexGrid(Frm一覧表), "MSHFlexGrid1");
  置(MSHFlexGrid1, 0, 0, 8700, 3900);
  // The list's total stands left of the title, clear of the supplier's name.
  Label7 = 札("Label7", "合計", this, 135, 0, 615, 285);
  Label7->setAlignment(Qt::AlignCenter);
  Lbl仕入合計 = 札("Lbl仕入合計", "", this, 765, 0, 1650, 285);
  Lbl仕入合計->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Lbl仕入合計->setFrameShape(QFrame::Box);

  Frm操作枠 = 名(new QFrame(this), "Frm操作枠");
  Frm操作枠->setStyleSheet("QFrame#Frm操作枠{background:#C0FFC0;}");
  Frm操作枠->resize(px(2685), px(6180));
  Frame年月指定枠 = 名(new QGroupBox("表示区間", Frm操作枠), "Frame年月指定枠");
  置(Frame年月指定枠, 315, 165, 2070, 1035);
  Label1 = 札("Label1", "開始", Frame年月指定枠, 45, 255, 480, 300);
  Combo開始年月 = 名(new QComboBox(Frame年月指定枠), "Combo開始年月");
  置(Combo開始年月, 525, 255, 1440, 300);
  Label6 = 札("Label6", "終了", Frame年月指定枠, 45, 645, 480, 300);
  Combo終了年月 = 名(new QComboBox(Frame年月指定枠), "Combo終了年月");
  置(Combo終了年月, 525, 645, 1440, 300);
  Frame残高一覧用 = 名(new QGroupBox("一覧表月度", Frm操作枠), "Frame残高一覧用");
  置(Frame残高一覧用, 315, 165, 2070, 1035);
  Combo一覧表用 = 名(new QComboBox(Frame残高一覧用), "Combo一覧表用");
  置(Combo一覧表用, 525, 255, 1440, 300);
  auto ボタン = [&](const char* n, const QString& 題, double l, double t, double w, double h, const QString& 助言 = {}) {
    auto* b = 名(new QPushButton(題, Frm操作枠), n);
    置(b, l, t, w, h);
    b->setToolTip(助言);
    control_array::背景設定(b, QColor(0xFF, 0xC0, 0x80));
    return b;
  };
  const QString 順次 = "本月 仕入の有った 仕入先の仕入帳を 順次表示します";
  Comアップ = ボタン("Comアップ", "▲", 420, 1290, 405, 330, 順次);
  Txtかな名 = 名(new QLineEdit(Frm操作枠), "Txtかな名");
  置(Txtかな名, 420, 1620, 1395, 315);
  Com参照 = ボタン("Com参照", "参照", 1815, 1605, 480, 330, "一覧表に 表示される社名以外の 仕入帳を 発行できます");
  Comダウン = ボタン("Comダウン", "▼", 420, 1920, 405, 330, 順次);
  Com続き表示 = ボタン("Com続き表示", "▼", 825, 1920, 375, 330, "一度に表示出来なかった時に次の頁を画面表示します");
  control_array::背景設定(Com続き表示, QColor(0xE0, 0xE0, 0xE0));
  Com続き表示->hide();
  for (QPushButton* b : {Comアップ, Comダウン}) b->setFont(QFont("ＭＳ Ｐゴシック", 9.75));
  // The column of wide buttons a little right of the form's place, with
  // its right edge kept: our face's "ESC" is wider than the form's, and ends
  // a few pixels before its button while keeping clear of the list.
  const double 列左 = 540, 列幅 = 1800;
  Label9 = 札("Label9", "P", Frm操作枠, 225, 2745, 240, 375);
  Com印刷 = ボタン("Com印刷", "表示画面 印刷", 列左, 2640, 列幅, 465, "表示中の仕入先の 仕入帳を 印刷します");
  Label3 = 札("Label3", "Z", Frm操作枠, 225, 3240, 240, 375);
  Com全社印刷 = ボタン("Com全社印刷", "仕入帳 全社分印刷", 列左, 3150, 列幅, 420, "仕入の有る　仕入先 全員分を 印刷します");
  Checkライン表示 = 名(new QCheckBox("ライン表示", Frm操作枠), "Checkライン表示");
  置(Checkライン表示, 列左, 3645, 列幅, 255);
  Checkライン表示->setChecked(true);
  Com仕入入力 = ボタン("Com仕入入力", "仕入の入力", 列左, 4260, 列幅, 405, "仕入れた商品を入力します");
  Label4 = 札("Label4", "ESC", Frm操作枠, 30, 5115, 列左 - 30, 375);
  Comキャンセル = ボタン("Comキャンセル", "閉じる", 列左, 4965, 列幅, 495);
  Comキャンセル->setFont(QFont("ＭＳ Ｐゴシック", 12));
  Label8 = 札("Label8", "Home", Frm操作枠, 30, 5760, 列左 - 30, 225);
  Label8->setFont(QFont("ＭＳ Ｐゴシック", 8.25));
  Com一覧表 = ボタン("Com一覧表", "一覧表に戻る", 列左, 5640, 列幅, 360, "今月 仕入の有った 仕入先の 一覧表を 表示します");
  for (QLabel* l : {Label9, Label3, Label4}) l->setFont(QFont("ＭＳ Ｐゴシック", 11.25));

  // The page grid: 60 rows of ten labels made once, re-captioned on scrolling.
  for (int c = 0; c < 10; ++c) {
    Lbl[c].resize(行数);
    for (int n = 0; n < 行数; ++n) {
      auto* l = new QLabel(Picture2);
      l->setObjectName(QString("Lbl_%1").arg(c));
      l->setProperty("行", n + 1);
      l->setFont(QFont("ＭＳ ゴシック", 基本文字));
      if (c == 0) l->setToolTip("日付を クリックすると データ入力画面に戻って 入力し直しが出来ます");
      if (c == 1) l->setToolTip("品名を クリックすると 商品出納帳を開く事が出来ます");
      if (c >= 8) l->hide();
      Lbl[c][n] = l;
    }
  }

  // The fill's calls on the screen.
  出力.連絡.待機表示 = [](bool on) {
    if (on) 待機中表示(0, {});
    else 待機終了();
  };
  出力.連絡.続き表示 = [this](bool v) { Com続き表示->setVisible(v); };
  出力.連絡.表示更新 = [this] {
    範囲更新();
    表示(VScroll1->value());
  };
  出力.連絡.警告音 = [] { beep::鳴らす(); };

  // Load.
  フォーム位置復元(this, 11500, 0);
  一覧表処理年月 = 現在処理年月;
  const bool 月が読めた = 障害表示(this, [&] { 月一覧({Combo開始年月, Combo終了年月, Combo一覧表用}, 一覧表処理年月); });
  Frame残高一覧用->setStyleSheet(Frame年月指定枠->styleSheet());
  Label11->setText("先月支払い残額");
  Label12->setText("現在支払い残額");
  Label13->setText("円");
  Label14->setText("円");
  Com印刷->hide();
  Comアップ->setEnabled(false);
  MSHFlexGrid1->setCols(9);
  const double 幅[] = {0, 800, 3600, 1300, 1300, 1300, 0, 0, 0};
  for (int i = 0; i < 9; ++i) MSHFlexGrid1->setColWidth(i, 幅[i]);
  for (int i = 3; i <= 5; ++i) MSHFlexGrid1->setColAlignment(i, Qt::AlignRight | Qt::AlignVCenter);

  connect(Comアップ, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { アップ(); }); });
  connect(Comダウン, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { ダウン(); }); });
  connect(Com参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 参照(); }); });
  connect(Com続き表示, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 続き表示(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷(); }); });
  connect(Com全社印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 全社印刷(); }); });
  connect(Com仕入入力, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 仕入入力(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
  connect(Com一覧表, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 一覧表に戻る(); }); });
  connect(Checkライン表示, &QCheckBox::clicked, this, [this] { 障害表示(this, [&] { 表示(VScroll1->value()); }); });
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 障害表示(this, [&] { 表示(v); }); });
  connect(VScroll1, &QScrollBar::actionTriggered, this, [this] {
    QMetaObject::invokeMethod(this, [this] { Comキャンセル->setFocus(); }, Qt::QueuedConnection);
  });
  connect(Combo開始年月, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 範囲変更(true); }); });
  connect(Combo終了年月, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 範囲変更(false); }); });
  connect(Combo一覧表用, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [&] { 一覧表月変更(); }); });
  connect(MSHFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton, int 行, int) { 障害表示(this, [&] { 一覧行押下(行); }); });
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
  installEventFilter(this);

  コントロール配列サイズ変更();
  コントロール配列データ消去();
  // Books that cannot be read now: the window says so and closes.
  if (!月が読めた || !障害表示(this, [&] {
        仕入有者設定();
        仕入一覧画面表示();
      }))
    開けずに閉じる(this);
}

PurchaseBookScreen::~PurchaseBookScreen() = default;

QString PurchaseBookScreen::月(const QComboBox* c) const {
  return QString::number(FUN日付変換(c->currentText(), "yyyymm", 日付エラー文).toLongLong());
}

bool PurchaseBookScreen::一覧表示中() const { return !MSHFlexGrid1->isHidden() && !Frm一覧表->isHidden(); }

void PurchaseBookScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}

// The window's ground is painted here rather than by a style sheet of its
// own: a window with a sheet has every widget under it restyled when the
// work area takes it, hundreds of page rows here.
void PurchaseBookScreen::paintEvent(QPaintEvent*) { QPainter(this).fillRect(rect(), QColor(0xC0, 0xFF, 0xC0)); }

void PurchaseBookScreen::resizeEvent(QResizeEvent*) {
  const int h = height();
  // A window too low for the rows keeps the area's previous height.
  if (h - px(1550) > 1) {
    Picture2->resize(Picture2->width(), h - px(1550));
    VScroll1->setGeometry(VScroll1->x(), Picture2->y(), VScroll1->width(), Picture2->height());
    範囲更新();
    Frm一覧表->resize(Frm一覧表->width(), Picture2->height() + px(540));
    MSHFlexGrid1->resize(MSHFlexGrid1->width(), Frm一覧表->height());
  }
  右端に置く(this, Frm操作枠, px(2685));
}

void PurchaseBookScreen::範囲更新() {
  const double 行 = double(Picture2->height()) / 行高;
  // offset + 60 stays within the buffer.
  const int m = std::clamp(int(std::nearbyint(出力.表示行範囲 - 行)), 0, 仕入帳行上限 + 1 - 行数);
  VScroll1->setMaximum(m);
  wheel_scroll::頁を合わせる(VScroll1, 行);
}

void PurchaseBookScreen::コントロール配列サイズ変更() {
  for (int r = 1; r <= 行数; ++r) {
    for (int c = 0; c < 8; ++c) {
      QLabel* l = Lbl[c][r - 1];
      l->setGeometry(px(通常列[c].左), (r - 1) * 行高, px(通常列[c].幅), 行高);
      l->setAlignment(通常列[c].寄 | Qt::AlignVCenter);
      l->setFont(QFont("ＭＳ ゴシック", 基本文字));
    }
  }
}

void PurchaseBookScreen::コントロール配列サイズ変更_2(const QString& 行種別, int 行) {
  const bool メモ = 行種別 == "商品メモ";
  const 列* t = メモ ? メモ列 : 通常列;
  const double 基 = Lbl[0][行 - 1]->font().pointSizeF();
  for (int c = 0; c < 8; ++c) {
    QLabel* l = Lbl[c][行 - 1];
    l->setGeometry(px(t[c].左), (行 - 1) * 行高, px(t[c].幅), 行高);
    l->setAlignment(t[c].寄 | Qt::AlignVCenter);
    if (c >= 1 && c <= 4) {
      QFont f = l->font();
      f.setPointSizeF(メモ ? 基 * 0.8 : 基);
      l->setFont(f);
    }
    l->clear();
  }
}

void PurchaseBookScreen::コントロール配列データ消去() {
  for (int r = 0; r < 行数; ++r)
    for (int c = 0; c < 10; ++c) {
      Lbl[c][r]->clear();
      Lbl[c][r]->setProperty("青", false);
      色(Lbl[c][r], 0, 0xFFFFFF);
    }
  出力.行配列消去();
}

void PurchaseBookScreen::表示(int 開始) {
  if (開始 < 0) return;
  const bool ライン = Checkライン表示->isChecked();
  for (int r = 1; r <= 行数; ++r) {
    const int k = std::min(開始 + r, 仕入帳行上限);
    const 仕入帳画面行& L = 出力.行配列[k];
    コントロール配列サイズ変更_2(L.行種別, r);
    const QString* f[] = {&L.年月日欄, &L.品名欄, &L.数量欄, &L.単価欄, &L.金額欄,
                          &L.累計欄,   &L.余白欄, &L.伝票番号欄, &L.仕訳番号欄, &L.商品ID欄};
    const int 背景 = 出力.行地色区分[k] == -1 || !ライン ? 0xFFFFFF : 0xE0FFE0;
    for (int c = 0; c < 10; ++c) {
      QString t = f[c]->trimmed();
      if (c == 2 && !t.endsWith(u'*')) t += u' ';
      QLabel* l = Lbl[c][r - 1];
      欄の文字(l, t);
      bool 青 = false;
      if (c == 1) 青 = 数値(f[9]->trimmed());
      if (c == 0) 青 = t.size() >= 2 && 数値(t.right(2));
      l->setProperty("青", 青);
      色(l, 青 ? 0xFF0000 : 0, 背景);
    }
  }
}

void PurchaseBookScreen::住所読込み(const QString& 仕先ID, QString& 会社名, QString& 住所, QString& 郵便番号) {
  仕入先帳部品::住所読込み(仕先ID, 会社名, 住所, 郵便番号);
}

void PurchaseBookScreen::帳簿表示枠() {
  Frm一覧表->hide();
  MSHFlexGrid1->hide();
  Frame残高一覧用->hide();
  Frame年月指定枠->show();
  Com仕入入力->show();
}

void PurchaseBookScreen::仕入帳画面(const QString& 仕先ID, const QString& 区分) {
  Label7->hide();
  Lbl仕入合計->hide();
  if (区分 == "仕入累計") {
    for (QWidget* w : std::initializer_list<QWidget*>{Comアップ, Comダウン, Txtかな名, Com参照, Label3, Com全社印刷,
                                                      Com一覧表, Label8})
      w->hide();
    Com続き表示->move(Com印刷->x(), Com続き表示->y());
    Comキャンセル->setFocus();
  } else {
    Com一覧表->show();
    Label8->show();
    Comアップ->setEnabled(true);
    Comダウン->setEnabled(true);
    if (仕入有り仕入先数 > 0) {
      if (仕先ID == 仕入有り仕入先ID配列.value(仕入有り仕入先数)) {
        Comダウン->setEnabled(false);
        if (Comアップ->isVisible()) Comアップ->setFocus();
      } else if (仕先ID == 仕入有り仕入先ID配列.value(1)) {
        Comアップ->setEnabled(false);
        if (Comダウン->isVisible()) Comダウン->setFocus();
      }
    }
  }
  コントロール配列データ消去();
  帳簿表示枠();
  double 前月 = 0;
  const double 残 = FUN買掛残額(仕先ID, 一覧表処理年月, 前月);
  Lbl前月残->setText(vb::Format(前月, "#,###0"));
  Lbl残合計->setText(vb::Format(残, "#,###0"));
  QString 会社名, 住所, 郵便番号;
  住所読込み(仕先ID, 会社名, 住所, 郵便番号);
  Txtかな名->setText(会社名);
  Lbl仕先ID->setText(仕先ID);
  Lbl社名->setText(会社名);
  Picture3->setText(見出し文());
  出力.開始(仕先ID, 月(Combo開始年月), 月(Combo終了年月));
}

void PurchaseBookScreen::続き表示() {
  コントロール配列データ消去();
  出力.仕入帳画面ループ();
}

void PurchaseBookScreen::仕入有者設定() {
  仕入有り仕入先ID配列 = QStringList{QString()};
  for (const 仕入一覧行& r : 仕入一覧取得(一覧表処理年月)) 仕入有り仕入先ID配列 << r.コード;
  仕入有り仕入先数 = int(仕入有り仕入先ID配列.size()) - 1;
  if (仕入有り仕入先数 == 0) Comダウン->setEnabled(false);
}

void PurchaseBookScreen::仕入一覧画面表示() {
  Frm一覧表->show();
  MSHFlexGrid1->show();
  Frame残高一覧用->show();
  Frame年月指定枠->hide();
  Com仕入入力->hide();
  Frm一覧表->raise();
  Frm操作枠->raise();
  Com印刷->show();
  Lbl_NO->setText("0");
  Comアップ->setEnabled(false);
  Comダウン->setEnabled(仕入有り仕入先数 > 0);
  const QList<仕入一覧行> 行 = 仕入一覧取得(一覧表処理年月);
  MSHFlexGrid1->setRows(int(行.size()) + 1);
  const QStringList 見出し{"", "コード", "会社名", "在庫管理商品", "在庫管理外品", "計"};
  for (int c = 0; c < 見出し.size(); ++c) MSHFlexGrid1->setTextMatrix(0, c, 見出し[c]);
  double 合計 = 0;
  for (int i = 0; i < 行.size(); ++i) {
    const 仕入一覧行& r = 行[i];
    const QString 計 = 仕入一覧額(r.合計);
    MSHFlexGrid1->setTextMatrix(i + 1, 1, r.コード);
    MSHFlexGrid1->setTextMatrix(i + 1, 2, r.会社名);
    MSHFlexGrid1->setTextMatrix(i + 1, 3, 仕入一覧額(r.在庫管理商品));
    MSHFlexGrid1->setTextMatrix(i + 1, 4, 仕入一覧額(r.在庫管理外品));
    MSHFlexGrid1->setTextMatrix(i + 1, 5, 計);
    MSHFlexGrid1->setCellForeColor(i + 1, 2, 0xFF0000);
    // The total adds the shown sums: a blank one adds 0.
    合計 += QString(計).remove(u',').trimmed().toDouble();
  }
  Com一覧表->hide();
  Label8->hide();
  Label7->show();
  Lbl仕入合計->show();
  Lbl仕入合計->setText(合計 == 0 ? QString() : vb::Format(合計, "#,# ").trimmed());
  if (Comダウン->isVisible() && Comダウン->isEnabled()) Comダウン->setFocus();
}

void PurchaseBookScreen::一覧表に戻る() {
  if (Com一覧表->isHidden()) return;
  仕入一覧画面表示();
  if (Comダウン->isVisible() && Comダウン->isEnabled()) Comダウン->setFocus();
}

void PurchaseBookScreen::一覧表月変更() {
  一覧表処理年月 = FUN日付変換(Combo一覧表用->currentText(), "yyyymm", 日付エラー文);
  const QString 和暦 = FUN年月和暦表示(一覧表処理年月);
  for (QComboBox* c : {Combo一覧表用, Combo開始年月, Combo終了年月}) c->setCurrentText(和暦);
  仕入有者設定();
  コントロール配列データ消去();
  仕入一覧画面表示();
  if (Comダウン->isVisible() && Comダウン->isEnabled()) Comダウン->setFocus();
}

void PurchaseBookScreen::一覧行押下(int 行) {
  if (行 <= 0) {
    MSHFlexGrid1->setRow(0);
    return;
  }
  const QString id = MSHFlexGrid1->TextMatrix(行, 1).trimmed();
  if (id.isEmpty()) {
    beep::鳴らす();
    return;
  }
  帳簿表示枠();
  Lbl_NO->setText(QString::number(行));
  Lbl仕先ID->setText(id);
  Lbl社名->setText(FUN仕入先名取得(id));
  仕入帳画面(id);
  Com印刷->show();
  QApplication::restoreOverrideCursor();
  事象::描画処理();
}

void PurchaseBookScreen::参照() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString id = MasterPicker::fun_MT選択("MT_仕入先台帳", "");
  QApplication::restoreOverrideCursor();
  if (id == "キャンセル" || id.isEmpty()) return;
  事象::描画処理();
  仕入帳画面(id);
  Lbl_NO->setText("0");
  Com印刷->show();
  Comアップ->setEnabled(false);
  Comダウン->setEnabled(true);
}

void PurchaseBookScreen::かな名検索() {
  const QString t = Txtかな名->text().trimmed();
  if (t.isEmpty()) {
    beep::鳴らす();
    return;
  }
  const QString id = MasterPicker::fun_MT選択("MT_仕入先台帳", t);
  if (id == "キャンセル" || id.isEmpty()) return;
  仕入帳画面(id);
  Com印刷->show();
}

void PurchaseBookScreen::アップ() {
  if (Comアップ->isHidden()) return;
  const int n = Lbl_NO->text().toInt() - 1;
  if (n > 0) {
    仕入帳画面(仕入有り仕入先ID配列.value(n));
    Lbl_NO->setText(QString::number(n));
    Com印刷->show();
  } else {
    beep::鳴らす();
    Comアップ->setEnabled(false);
  }
}

void PurchaseBookScreen::ダウン() {
  if (Comダウン->isHidden()) return;
  const int n = Lbl_NO->text().toInt() + 1;
  if (n > 仕入有り仕入先数) return;
  仕入帳画面(仕入有り仕入先ID配列.value(n));
  Lbl_NO->setText(QString::number(n));
  Com印刷->show();
}

void PurchaseBookScreen::範囲変更(bool 開始側) {
  const long long s = 月(Combo開始年月).toLongLong(), e = 月(Combo終了年月).toLongLong();
  if (開始側 && s > e) Combo終了年月->setCurrentText(Combo開始年月->currentText());
  if (!開始側 && e < s) Combo開始年月->setCurrentText(Combo終了年月->currentText());
  仕入帳画面(Lbl仕先ID->text());
  Comキャンセル->setFocus();
}

void PurchaseBookScreen::印刷() {
  if (一覧表示中()) {
    if (msgbox::MsgBox("仕入一覧表を印刷します", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
    printing::キャンバス& p = printing::Printer();
    p.FontSize = 10;
    仕入一覧印刷(p, 一覧表処理年月, [] { 事象::描画処理(); });
  } else {
    const QString id = Lbl仕先ID->text().trimmed();
    if (id.isEmpty()) {
      msgbox::MsgBox("仕入先を指定して下さい", msgbox::vbOKOnly);
      return;
    }
    if (msgbox::MsgBox(FUN仕入先名取得(id) + "の 仕入帳を印刷します", msgbox::vbYesNo | msgbox::vbExclamation) !=
        msgbox::vbYes)
      return;
    仕入帳印刷(printing::Printer(), id, 月(Combo開始年月), 月(Combo終了年月), 一覧表処理年月);
  }
  Com印刷->hide();
}

void PurchaseBookScreen::全社印刷() {
  if (仕入有り仕入先数 == 0) {
    msgbox::MsgBox("データーが有りません", msgbox::vbOKOnly | msgbox::vbCritical);
    return;
  }
  if (Com全社印刷->isHidden()) return;
  if (msgbox::MsgBox("全社の 仕入帳を印刷します", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  Com印刷->hide();
  printing::印刷一括 一括;  // every supplier's book, a page a job
  for (int i = 1; i <= 仕入有り仕入先数; ++i)
    仕入帳印刷(printing::Printer(), 仕入有り仕入先ID配列.value(i), 月(Combo開始年月), 月(Combo終了年月), 一覧表処理年月);
  beep::鳴らす();
  一括.終了();
}

void PurchaseBookScreen::仕入入力() { 買掛入力開始(0, Lbl仕先ID->text(), false); }

void PurchaseBookScreen::日付押下(int 行) {
  const QString 番号 = Lbl[8][行 - 1]->text().trimmed();
  if (Lbl[0][行 - 1]->text().trimmed().isEmpty() || !数値(番号)) {
    beep::鳴らす();
    return;
  }
  仕訳修正呼出し(番号, parentWidget());
}

void PurchaseBookScreen::品名押下(int 行) {
  if (!Lbl[1][行 - 1]->property("青").toBool()) return;
  const QString id = Lbl[9][行 - 1]->text().trimmed();
  if (!数値(id)) {
    beep::鳴らす();
    return;
  }
  商品出納帳表示(id, parentWidget());
}

void PurchaseBookScreen::再表示(const QString&) {
  事象::描画処理();
  // Called by another screen after its own work is stored: a redraw that
  // fails is this screen's message, not the caller's failure.
  障害表示(this, [&] {
    月一覧({Combo開始年月, Combo終了年月, Combo一覧表用});
    if (Lbl仕先ID->text().trimmed().isEmpty()) return;
    VScroll1->setValue(0);
    if (!Com一覧表->isHidden()) 仕入帳画面(Lbl仕先ID->text());
    else 仕入一覧画面表示();
  });
}

bool PurchaseBookScreen::キー(QKeyEvent* e) {
  if (共通キー(*this, e)) return true;
  const QString t = e->text();
  if (t == "P") return 印刷(), true;
  if (t == "Z") return 全社印刷(), true;
  return false;
}

bool PurchaseBookScreen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    bool 済み = true;
    障害表示(this, [&] { 済み = キー(static_cast<QKeyEvent*>(e)); });
    if (済み) return true;
  } else if (e->type() == QEvent::MouseButtonPress) {
    if (const QVariant r = o->property("行"); r.isValid()) {
      障害表示(this, [&] {
        if (o->objectName() == "Lbl_0") 日付押下(r.toInt());
        else if (o->objectName() == "Lbl_1") 品名押下(r.toInt());
      });
    }
  }
  return QWidget::eventFilter(o, e);
}
