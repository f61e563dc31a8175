/*
 * Edits barcode labels beside a scaled A4 preview, and saves, deletes or prints them. Control
 * enters through button signals and through eventFilter, which turns presses, focus changes and
 * keys into calls on the matching methods. Field texts travel as one ラベル欄 value, gathered by 欄,
 * changed by the label record functions and written back by 欄表示. The caption of Lbl編集モード holds the
 * editing mode and 描画 the chosen code range. After a change of layout or of the work table, 最終頁表示
 * must recount the pages before 再表示 draws.
 */
#include "stock/ui/label_editor_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "common/globals.h"
#include "common/printer_select.h"
#include "common/product_search.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "common/ui/product_search_keys.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/product_picker_screen.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/wheel_scroll.h"
#include "stock/label_layouts.h"
#include "stock/label_records.h"
#include "stock/label_runs.h"
#include "stock/ui/issued_label_list_screen.h"
#include "stock/ui/unit_picker_screen.h"

namespace {

constexpr double 画素 = 15;  // twips per screen pixel
constexpr double A4幅 = 210, A4高 = 297;
// The largest page picture kept: a bigger zoom is refused as too large.
constexpr double 最大画素数 = 60e6;

// These captions double as state: Lbl編集モード shows one of them, and saving and drawing compare its
// text with them.
const QString 新規作成 = QStringLiteral("新規作成");
const QString 変更 = QStringLiteral("変更");

bool 数値(const QString& s, double* v = nullptr) { return vb::IsNumeric(s, v); }
double 値(const QString& s) { return sql_functions::Val(s); }
double 抜(QString s) { return FUNコンマ除去数値(s); }

QString 三桁(double v) { return vb::Format(v, QStringLiteral("#,###")); }
// Twelve significant digits hide binary residue: 100 * 0.07 is 7.000000000000001 as a double and
// shows as 7.
QString 数字文(double v) { return QString::number(v, 'g', 12); }

// The width (twips) at which the preview holds the A4 page's whole width at
// 100 % beside the panel (the viewport is the width less the panel less
// 400; a pixel more keeps the page's rounded width off the scroll bar),
// narrowed to what the desktop leaves a framed window; never below the
// form's own 12000.
double 開く幅(double 枠幅) {
  const QMargins 枠 = screen_place::主画面の枠();
  const int 縁 = 枠.left() + 枠.right();
  const double 有る = screen::pixelsToTwipsX(screen::作業領域().width() - 縁);
  // With the panel at 4320 twips this is 11907 + 4320 + 400 + 15 = 16642 twips, or 1109 whole
  // pixels. resizeEvent then gives the viewport 794 pixels, exactly the page's rounded width;
  // without the extra 15 it would be 793 and the scroll bar would come on.
  return std::max(12000.0, std::min(A4幅 * 56.7 + 枠幅 + 400 + 画素, 有る));
}

}  // namespace

// Shared by all editors: the first one to open with it blank sets it to 処理日付, and it stays for
// those that follow.
QString LabelEditor::基準日付;

// The pickers are held in static functions, so assigning another one changes it for every editor.
// An empty result means that no product was chosen.
std::function<QString(const QString&, const QString&)> LabelEditor::商品選択 = [](const QString& 区分,
                                                                                   const QString& 検索) {
  return ProductPicker::選択(区分, 検索, {}, {});
};
// An id of 0 means that no rate was chosen.
std::function<int(QPoint)> LabelEditor::税率選択 = [](QPoint p) { return int(TaxRatePicker::Fun税率のID取得(p)); };
std::function<QString(QPoint)> LabelEditor::単位選択 = [](QPoint 右上) {
  QWidget* 開 = screen_place::開く窓();
  UnitPicker u(開);
  // The layout must be worked out now, since the position below depends on the picker's final
  // width.
  u.layout()->activate();
  // Not yet shown, the picker has no frame: it will wear one like the
  // editor's that opens it.
  const int 枠 = 開 && 開->isVisible() ? 開->frameGeometry().width() - 開->geometry().width() : 0;
  // The point given is the last pixel on the right. With x = 700, a width of 200 and a frame of 16
  // the picker starts at 485 and ends on pixel 700.
  u.move(右上.x() + 1 - u.width() - 枠, 右上.y());
  return u.Fun単位名();
};
std::function<QString()> LabelEditor::摘要文選択 = [] { return MasterPicker::fun_MT選択(QStringLiteral("BC摘要文"), {}); };
std::function<QString(LabelEditor*, const QString&)> LabelEditor::用紙設定 = [](LabelEditor* e, const QString& 番号) {
  // The guarded pointer turns null if the screen is destroyed during the call, so deleteLater runs
  // only on a living widget.
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("バーコードラベル用紙設定"), e);
  const QString r = screen_registry::呼出し(w, QStringLiteral("Funラベル番号設定"), {番号}).toString();
  if (w) w->deleteLater();
  return r;
};

LabelEditor::LabelEditor(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("バーコードラベル作成_印刷"));
  setWindowTitle(QStringLiteral("バーコードラベル作成・印刷"));
  setModal(true);
  // Returns the plain QWidget pointer, which is why the calls below cast back to the type just
  // created.
  const auto 名 = [](QWidget* w, const char* n) {
    w->setObjectName(QString::fromUtf8(n));
    return w;
  };
  Picture2 = 名(new QWidget(this), "Picture2");
  Picture2->setAutoFillBackground(true);
  QPalette pal = Picture2->palette();
  pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
  Picture2->setPalette(pal);
  Picture2->move(6, 8);
  // The page is a child of Picture2, which clips it like a window; scrolling moves the page inside
  // it.
  Picture1 = static_cast<QLabel*>(名(new QLabel(Picture2), "Picture1"));
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture1->installEventFilter(this);
  VScroll1 = static_cast<QScrollBar*>(名(new QScrollBar(Qt::Vertical, this), "VScroll1"));
  HScroll1 = static_cast<QScrollBar*>(名(new QScrollBar(Qt::Horizontal, this), "HScroll1"));
  VScroll1->setRange(0, 1000);
  HScroll1->setRange(0, 1000);
  VScroll1->setPageStep(400);
  VScroll1->setSingleStep(100);
  HScroll1->setPageStep(200);
  HScroll1->setSingleStep(50);
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  // The bar runs in 1000 steps and 縦スクロール比率 holds the twips per step. A page 6000 twips higher
  // than its window gives a ratio of 6, so the middle position 500 moves it up 3000 twips, or 200
  // pixels.
  connect(VScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { Picture1->move(Picture1->x(), -int(std::lround(v * 縦スクロール比率 / 画素))); });
  connect(HScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { Picture1->move(-int(std::lround(v * 横スクロール比率 / 画素)), Picture1->y()); });

  Frm操作枠 = static_cast<QFrame*>(名(new QFrame(this), "Frm操作枠"));
  Frm操作枠->setFixedWidth(4320 / 15);
  Frm操作枠->installEventFilter(this);
  auto* 操作 = new QVBoxLayout(Frm操作枠);
  auto* Frame1 = static_cast<QGroupBox*>(名(new QGroupBox(QStringLiteral("編集枠"), Frm操作枠), "Frame1"));
  auto* g = new QGridLayout(Frame1);
  g->setVerticalSpacing(3);
  int 行 = 0;
  // A box takes what its caption and what stands beside it leave of the
  // panel's width, so nothing lies over it: a lookup button in the last
  // column, the wider rate boxes in the last two, nothing beside a box that
  // runs to the edge.
  g->setColumnStretch(1, 1);
  // Each call fills the next grid row, so the order of the calls is the order on the panel.
  const auto 欄 = [&](const QString& 見出し, QWidget* w, QWidget* 脇 = nullptr) {
    g->addWidget(new QLabel(見出し, Frame1), 行, 0);
    if (auto* b = qobject_cast<QPushButton*>(脇)) {
      b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 16);
      g->addWidget(w, 行, 1, 1, 2);
      g->addWidget(b, 行, 3);
    } else if (脇) {
      g->addWidget(w, 行, 1);
      g->addWidget(脇, 行, 2, 1, 2);
    } else {
      g->addWidget(w, 行, 1, 1, 3);
    }
    ++行;
  };
  Lbl編集モード = static_cast<QLabel*>(名(new QLabel(Frame1), "Lbl編集モード"));
  g->addWidget(Lbl編集モード, 行++, 1, 1, 3);
  Lbl商品ID = static_cast<QLabel*>(名(new QLabel(Frame1), "Lbl商品ID"));
  欄(QStringLiteral("商品コード"), Lbl商品ID);
  Lblバーコード = static_cast<QLabel*>(名(new QLabel(Frame1), "Lblバーコード"));
  欄(QStringLiteral("バーコード"), Lblバーコード);
  Txt型式 = static_cast<QLineEdit*>(名(new QLineEdit(Frame1), "Txt型式"));
  Txt型式->setToolTip(QStringLiteral("ラベルを作成したい商品を呼び出します。"));
  欄(QStringLiteral("商品名"), Txt型式);
  Com商品の検索 = static_cast<QPushButton*>(名(new QPushButton(QStringLiteral("商品の選択"), Frame1), "Com商品の検索"));
  Com商品の検索->setToolTip(QStringLiteral("商品の一覧表から　バーコードを作成する　商品を 選択出来ます"));
  g->addWidget(Com商品の検索, 行++, 1);
  Lbl単価 = static_cast<QLabel*>(名(new QLabel(Frame1), "Lbl単価"));
  欄(QStringLiteral("仕入単価"), Lbl単価);
  TXT売単価 = static_cast<QLineEdit*>(名(new QLineEdit(Frame1), "TXT売単価"));
  TXT売単価->setToolTip(QStringLiteral("販売する税抜き価格を入力します。(印字されません)"));
  欄(QStringLiteral("売り単価\n(税抜)"), TXT売単価);
  Txt税込売価 = static_cast<QLineEdit*>(名(new QLineEdit(Frame1), "Txt税込売価"));
  Txt税込売価->setToolTip(QStringLiteral("販売する税込み価格を入力します。(この価格が印字されます)"));
  Txt税率 = static_cast<QLineEdit*>(名(new QLineEdit(Frame1), "Txt税率"));
  Txt税率->setFixedWidth(36);
  Com税率変更 = static_cast<QPushButton*>(名(new QPushButton(QStringLiteral("▼"), Frame1), "Com税率変更"));
  Com税率変更->setFixedWidth(24);
  Com税率変更->setFocusPolicy(Qt::NoFocus);
  auto* 税 = 名(new QWidget(Frame1), "税率欄");
  auto* 税h = new QHBoxLayout(税);
  税h->setContentsMargins(0, 0, 0, 0);
  税h->addWidget(Txt税率);
  税h->addWidget(new QLabel(QStringLiteral("%"), 税));
  税h->addWidget(Com税率変更);
  欄(QStringLiteral("表示価格\n(税込)"), Txt税込売価, 税);
  Txt容量 = static_cast<QLineEdit*>(名(new QLineEdit(Frame1), "Txt容量"));
  Txt容量->setToolTip(QStringLiteral("商品の容量や大きさなど適宜入力できます"));
  Com単位参照 = static_cast<QPushButton*>(名(new QPushButton(QStringLiteral("参照"), Frame1), "Com単位参照"));
  // The lookup button must not take the focus: leaving Txt容量 hides it, and a press would otherwise
  // make it vanish under the mouse.
  Com単位参照->setFocusPolicy(Qt::NoFocus);
  欄(QStringLiteral("容量"), Txt容量, Com単位参照);
  for (int i = 0; i < 3; ++i) {
    Txt摘要[i] = new QLineEdit(Frame1);
    Txt摘要[i]->setObjectName(QStringLiteral("Txt摘要%1").arg(i + 1));
    Txt摘要[i]->setToolTip(QStringLiteral("コメントなど適宜入力します。"));
    ComBC摘要参照[i] = new QPushButton(QStringLiteral("参照"), Frame1);
    ComBC摘要参照[i]->setObjectName(QStringLiteral("ComBC摘要参照%1").arg(i + 1));
    ComBC摘要参照[i]->setFocusPolicy(Qt::NoFocus);
    欄(QStringLiteral("摘要%1").arg(i + 1), Txt摘要[i], ComBC摘要参照[i]);
  }
  Lbl前残 = static_cast<QLabel*>(名(new QLabel(Frame1), "Lbl前残"));
  欄(QStringLiteral("在庫数"), Lbl前残);
  Lbl在庫管理 = static_cast<QLabel*>(名(new QLabel(Frame1), "Lbl在庫管理"));
  欄(QStringLiteral("在庫管理"), Lbl在庫管理);
  Txt印刷枚数 = static_cast<QLineEdit*>(名(new QLineEdit(Frame1), "Txt印刷枚数"));
  Txt印刷枚数->setToolTip(QStringLiteral("印刷する数を入力します。"));
  欄(QStringLiteral("印刷枚数"), Txt印刷枚数);
  for (QLineEdit* e : {TXT売単価, Txt税込売価, Txt税率, Txt印刷枚数}) 入力モード設定(e, 入力モード::オフ);
  操作->addWidget(Frame1);
  const auto 釦 = [&](QPushButton*& b, const char* n, const QString& 字, const QString& 説明) {
    b = static_cast<QPushButton*>(名(new QPushButton(字, Frm操作枠), n));
    b->setToolTip(説明);
    // Without auto default, Enter in a field is not taken as a press of one of these buttons.
    b->setAutoDefault(false);
    操作->addWidget(b);
  };
  釦(Com保存, "Com保存", QStringLiteral("保   存"), QStringLiteral("上記入力されたデータを 保存します。"));
  釦(Com削除, "Com削除", QStringLiteral("削　　除"), QStringLiteral("保存済みラベル 及び 作成中のラベルを 削除します。"));
  釦(Com作成済リスト選択, "Com作成済リスト選択", QStringLiteral("作成済みリスト"),
     QStringLiteral("作成済みのラベルの 一覧を 表示します"));
  釦(COMラベル用紙設定, "COMラベル用紙設定", QStringLiteral("ラベル用紙レイアウト"),
     QStringLiteral("ラベルの大きさ、印字位置などの レイアウトが できます。"));
  釦(Com印刷, "Com印刷", QStringLiteral("印    刷"), QStringLiteral("作成したラベルを印刷します。"));
  釦(Commキャンセル, "Commキャンセル", QStringLiteral("キャンセル"), {});
  auto* 表示 = new QWidget(Frm操作枠);
  auto* h = new QHBoxLayout(表示);
  h->setContentsMargins(0, 0, 0, 0);
  h->addWidget(new QLabel(QStringLiteral("縮小率"), 表示));
  Combo縮小率 = static_cast<QComboBox*>(名(new QComboBox(表示), "Combo縮小率"));
  Combo縮小率->setEditable(true);
  Combo縮小率->setInsertPolicy(QComboBox::NoInsert);
  // In an editable combo box the keyboard focus can rest on the inner line edit, so both objects
  // are watched.
  Combo縮小率->installEventFilter(this);
  Combo縮小率->lineEdit()->installEventFilter(this);
  h->addWidget(Combo縮小率, 1);
  操作->addWidget(表示);
  auto* 頁枠 = new QWidget(Frm操作枠);
  auto* hp = new QHBoxLayout(頁枠);
  hp->setContentsMargins(0, 0, 0, 0);
  hp->addWidget(new QLabel(QStringLiteral("頁"), 頁枠));
  Txt現在頁 = static_cast<QLineEdit*>(名(new QLineEdit(頁枠), "Txt現在頁"));
  Txt現在頁->setFixedWidth(40);
  入力モード設定(Txt現在頁, 入力モード::オフ);
  hp->addWidget(Txt現在頁);
  hp->addWidget(new QLabel(QStringLiteral("/"), 頁枠));
  Lbl総頁数 = static_cast<QLabel*>(名(new QLabel(頁枠), "Lbl総頁数"));
  hp->addWidget(Lbl総頁数);
  Comアップ = static_cast<QPushButton*>(名(new QPushButton(QStringLiteral("▲"), 頁枠), "Comアップ"));
  Comダウン = static_cast<QPushButton*>(名(new QPushButton(QStringLiteral("▼"), 頁枠), "Comダウン"));
  for (auto* b : {Comアップ, Comダウン}) {
    b->setAutoDefault(false);
    b->setFixedWidth(28);
    hp->addWidget(b);
  }
  操作->addWidget(頁枠);
  Frameプリンター選択枠 =
      static_cast<QGroupBox*>(名(new QGroupBox(QStringLiteral("印刷プリンター"), Frm操作枠), "Frameプリンター選択枠"));
  auto* pv = new QVBoxLayout(Frameプリンター選択枠);
  OptionA4 = static_cast<QRadioButton*>(名(new QRadioButton(QStringLiteral("A4プリンター")), "OptionA4"));
  Optionレシート = static_cast<QRadioButton*>(名(new QRadioButton(QStringLiteral("ラベルプリンター")), "Optionレシート"));
  pv->addWidget(OptionA4);
  pv->addWidget(Optionレシート);
  操作->addWidget(Frameプリンター選択枠);
  操作->addStretch();
  // Stays hidden until a Shift press with the left button on the panel, handled in eventFilter.
  Frameプリンター選択枠->hide();

  setTabOrder(Txt型式, TXT売単価);
  setTabOrder(TXT売単価, Txt税込売価);
  setTabOrder(Txt税込売価, Txt容量);
  setTabOrder(Txt容量, Txt摘要[0]);
  setTabOrder(Txt摘要[0], Txt摘要[1]);
  setTabOrder(Txt摘要[1], Txt摘要[2]);
  setTabOrder(Txt摘要[2], Txt印刷枚数);
  setTabOrder(Txt印刷枚数, Com削除);
  setTabOrder(Com削除, Com作成済リスト選択);
  setTabOrder(Com作成済リスト選択, COMラベル用紙設定);
  setTabOrder(COMラベル用紙設定, Com印刷);
  setTabOrder(Com印刷, Commキャンセル);
  setTabOrder(Commキャンセル, Combo縮小率);
  setTabOrder(Combo縮小率, Txt現在頁);
  // The rate box comes late in the chain, so Tab goes from the price straight to the capacity.
  setTabOrder(Txt現在頁, Txt税率);
  setTabOrder(Txt税率, Com保存);

  for (QWidget* w : std::initializer_list<QWidget*>{Txt型式, TXT売単価, Txt税込売価, Txt税率, Txt容量, Txt摘要[0],
                                                    Txt摘要[1], Txt摘要[2], Txt印刷枚数, Txt現在頁})
    w->installEventFilter(this);
  // These buttons act in eventFilter on the press itself, so no clicked signal is connected for
  // them.
  for (QPushButton* b : {Com商品の検索, Com税率変更, Com単位参照, ComBC摘要参照[0], ComBC摘要参照[1], ComBC摘要参照[2]})
    b->installEventFilter(this);
  connect(Com保存, &QPushButton::clicked, this, [this] { 保存(); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 削除(); });
  connect(Com作成済リスト選択, &QPushButton::clicked, this, [this] { 作成済リスト(); });
  connect(COMラベル用紙設定, &QPushButton::clicked, this, [this] { ラベル用紙設定(); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 印刷(); });
  connect(Commキャンセル, &QPushButton::clicked, this, [this] { reject(); });
  connect(Comアップ, &QPushButton::clicked, this, [this] {
    // Setting the text also runs 頁ボタン through textChanged, which disables the arrow at either end;
    // so the step itself needs no check of its range.
    Txt現在頁->setText(QString::number(頁() - 1));
    再表示();
  });
  connect(Comダウン, &QPushButton::clicked, this, [this] {
    Txt現在頁->setText(QString::number(頁() + 1));
    再表示();
  });
  connect(Txt現在頁, &QLineEdit::textChanged, this, [this] { 頁ボタン(); });
  // The activated signal comes from the user's choice only, so setting the index during opening
  // does not apply a zoom.
  connect(Combo縮小率, &QComboBox::activated, this, [this] { 縮小率適用(); });
  connect(OptionA4, &QRadioButton::clicked, this,
          [] { 設定値書込み(QStringLiteral("バーコード印刷用プリンタ"), QStringLiteral("A4")); });
  connect(Optionレシート, &QRadioButton::clicked, this,
          [] { 設定値書込み(QStringLiteral("バーコード印刷用プリンタ"), QStringLiteral("レシート")); });

  // The canvas draws into this in-memory target, sized in twips at 15 per pixel; 描画更新 and プレビュー画像
  // read the result from it.
  先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(A4幅 * 56.7, A4高 * 56.7), 画素);
  画_ = std::make_unique<printing::キャンバス>(先_);

  // Opening.
  setProperty("helpContextID", 131);
  // Never shorter than its panel needs, so no caption of it is squeezed.
  setMinimumHeight(Frm操作枠->minimumSizeHint().height());
  フォーム位置復元(this, 開く幅(Frm操作枠->width() * 画素), 0);
  if (width() < 800) resize(1100, 800);
  if (基準日付.trimmed().isEmpty()) 基準日付 = 処理日付;
  Combo縮小率->addItems({QStringLiteral("100"), QStringLiteral("75"), QStringLiteral("50"), QStringLiteral("ページ幅基準"),
                          QStringLiteral("全体表示")});
  Combo縮小率->setCurrentIndex(0);
  表示倍率 = 1;
  // Sets 位置倍率 and the page's size, on which the first 再表示 at the end depends.
  縮小設定(表示倍率);
  Picture1->move(0, 0);
  Txt税率->setText(数字文(100 * FUN適用税率(基準日付, QStringLiteral("課税一般"))));
  Com削除->setEnabled(false);
  // The order matters: the layout number selects the layout, the layout decides which remark boxes
  // can be edited, and its columns and rows give the page count.
  使用ラベル番号 = FUN設定値読込み(QStringLiteral("バーコードラベル規定値"));
  配置読込み();
  摘要欄設定();
  // The click goes through the handlers connected above and so stores the setting again. A blank
  // or unknown setting ends up as the label printer.
  if (FUN設定値読込み(QStringLiteral("バーコード印刷用プリンタ")).trimmed() == QStringLiteral("A4")) OptionA4->click();
  else Optionレシート->click();
  // Each lookup button appears only while its own field has the focus.
  for (auto* b : {Com単位参照, ComBC摘要参照[0], ComBC摘要参照[1], ComBC摘要参照[2]}) b->hide();
  最終頁表示();
  再表示();
}

LabelEditor::~LabelEditor() = default;

void LabelEditor::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}

// Can fall below 1 while the box is being edited, so the drawing calls raise it to 1 with qMax.
int LabelEditor::頁() const { return int(値(Txt現在頁->text())); }

void LabelEditor::配置読込み() { ラベル配置読込み(共通接続, 使用ラベル番号, 配置); }

void LabelEditor::摘要欄設定() {
  for (int i = 0; i < 3; ++i) {
    // The layout counts remarks from 1 and the boxes from 0. A remark that is not printed becomes
    // read-only and grey, but keeps its text.
    const bool 印字 = 配置.摘要有無(i + 1) != 0;
    Txt摘要[i]->setReadOnly(!印字);
    Txt摘要[i]->setStyleSheet(印字 ? QStringLiteral("background: white") : QStringLiteral("background: #D0D0D0"));
  }
}

void LabelEditor::縮小設定(double 倍率) {
  // 位置倍率 is twips per millimetre, 56.7 at full size. A factor of 0.5 gives 28.35 and a page of 397
  // by 561 pixels. 表示倍率 is left alone, so a caller changing the zoom sets it too.
  位置倍率 = float(倍率 * 56.7);
  Picture1->resize(int(std::lround(位置倍率 * A4幅 / 画素)), int(std::lround(位置倍率 * A4高 / 画素)));
}

float LabelEditor::FUN頁幅基準() {
  縮小設定(1);
  // 11907 is the A4 width in twips, 210 * 56.7. A viewport of 600 pixels gives 9000 / 11907, shown
  // as 75.59; the number replaces the list's words in the combo box.
  const float r = float(Picture2->width() * 画素 / 11907.0);
  Combo縮小率->setEditText(数字文(std::round(double(r) * 10000) / 100));
  return r;
}

float LabelEditor::FUN全体表示() {
  縮小設定(1);
  const float 高 = float(Picture2->height() * 画素 / 16839.9), 幅 = float(Picture2->width() * 画素 / 11907.0);
  // The smaller ratio wins, so that the whole page fits in both directions.
  const float r = 高 <= 幅 ? 高 : 幅;
  Combo縮小率->setEditText(数字文(std::round(double(r) * 10000) / 100));
  return r;
}

void LabelEditor::縮小率Enter() {
  double v = 0;
  // Text that is no number is cleared and the focus kept; a number is held between 1 and 1000
  // before it is applied.
  if (!数値(Combo縮小率->currentText(), &v)) {
    beep::鳴らす();
    Combo縮小率->setEditText({});
    Combo縮小率->setFocus();
    return;
  }
  if (v > 1000) Combo縮小率->setEditText(QStringLiteral("1000"));
  else if (v < 1) Combo縮小率->setEditText(QStringLiteral("1"));
  事象::描画処理();
  縮小率適用();
}

void LabelEditor::縮小率適用() {
  // A refused zoom is replaced by the one noted when the combo box got the focus, and tried once
  // more. Two passes at most, so a replacement that is refused too cannot loop for ever.
  for (int 試行 = 0; 試行 < 2; ++試行) {
    const QString t = Combo縮小率->currentText();
    if (t == QStringLiteral("ページ幅基準")) 表示倍率 = FUN頁幅基準();
    else if (t == QStringLiteral("全体表示")) 表示倍率 = FUN全体表示();
    else 表示倍率 = float(値(t) / 100);
    縮小設定(表示倍率);
    const double 画素数 = double(Picture1->width()) * Picture1->height();
    // Tested before 再表示 resizes the picture behind the preview. At 800 % the page is 6350 by 8981
    // pixels, about 57 million, and passes; at 1000 % it is about 89 million and is refused.
    if (画素数 > 最大画素数 || 表示倍率 <= 0) {
      msgbox::MsgBox(QStringLiteral("指定された倍率が大き過ぎます"));
      Combo縮小率->setEditText(数字文(double(前回縮小率)));
      continue;
    }
    break;
  }
  再表示();
  // The page changed size but the window did not, so the scroll bars are worked out by hand; the
  // event argument is unused and may be null.
  resizeEvent(nullptr);
  // Moving the focus away means that the next visit to the combo box notes the zoom now in force.
  COMラベル用紙設定->setFocus();
}

void LabelEditor::resizeEvent(QResizeEvent*) {
  const double 高 = height() * 画素, 幅 = width() * 画素, 枠幅 = Frm操作枠->width() * 画素;
  if (高 > 1300) {
    // Leaves 975 twips, 65 pixels, of the form's height outside the viewport; the horizontal bar
    // lies directly below it.
    Picture2->resize(Picture2->width(), int((高 - 975) / 画素));
    const double 頁高 = Picture1->height() * 画素, 窓高 = Picture2->height() * 画素;
    VScroll1->setGeometry(Picture2->x() + Picture2->width(), Picture2->y(), 16, Picture2->height());
    // A page that fits gets a maximum of 0, which also forces the bar's value to 0 and so moves a
    // scrolled page back to its edge.
    VScroll1->setMaximum(頁高 - 窓高 > 1 ? 1000 : 0);
    縦スクロール比率 = 頁高 - 窓高 > 1 ? (頁高 - 窓高) / 1000 : 1;
  }
  if (幅 - 枠幅 - 400 > 0) {
    Picture2->resize(int((幅 - 枠幅 - 400) / 画素), Picture2->height());
    // The vertical bar is placed again because the viewport's width has only now been settled.
    VScroll1->move(Picture2->x() + Picture2->width(), Picture2->y());
    const double 頁幅 = Picture1->width() * 画素, 窓幅 = Picture2->width() * 画素;
    HScroll1->setGeometry(Picture2->x(), Picture2->y() + Picture2->height(), Picture2->width(), 16);
    HScroll1->setMaximum(頁幅 - 窓幅 > 1 ? 1000 : 0);
    横スクロール比率 = 頁幅 - 窓幅 > 1 ? (頁幅 - 窓幅) / 1000 : 1;
  }
  Frm操作枠->setGeometry(int((幅 - 枠幅 - 50) / 画素), 0, Frm操作枠->width(), height());
}

void LabelEditor::頁ボタン() {
  // Both arrows are enabled first and then limited, so a single page leaves both disabled.
  Comアップ->setEnabled(true);
  Comダウン->setEnabled(true);
  if (頁() >= 値(Lbl総頁数->text())) Comダウン->setEnabled(false);
  if (頁() <= 1) Comアップ->setEnabled(false);
}

void LabelEditor::最終頁表示() {
  // Returns to the first page whatever the name suggests; callers wanting another page set it
  // afterwards, as 保存 does.
  Txt現在頁->setText(QStringLiteral("1"));
  const int 行数 = db::scalar(共通接続, QStringLiteral("SELECT count(*) FROM バーコードラベル編集用TBL")).toInt();
  if (行数 > 0) 配置読込み();
  Lbl総頁数->setText(QString::number(ラベル総頁数(行数, 配置.最大列数, 配置.最大段数)));
  // Called directly because textChanged stays silent when the box already showed 1, while the
  // total may have changed.
  頁ボタン();
}

void LabelEditor::頁Enter() {
  double v = 0;
  const double 総 = 値(Lbl総頁数->text());
  // The page is brought into range rather than refused: with 3 pages, 7 becomes 3, while 0 or a
  // word becomes 1.
  if (!数値(Txt現在頁->text(), &v)) Txt現在頁->setText(QStringLiteral("1"));
  else if (v > 総) Txt現在頁->setText(Lbl総頁数->text());
  else if (v < 1) Txt現在頁->setText(QStringLiteral("1"));
  再表示();
}

void LabelEditor::描画更新() {
  // The preview target keeps its picture as page 1, whichever label page is being shown.
  Picture1->setPixmap(QPixmap::fromImage(先_->ページ(1)));
}

QImage LabelEditor::プレビュー画像() const { return 先_->ページ(1); }

void LabelEditor::再表示() {
  先_->大きさ変更(QSizeF(A4幅 * 位置倍率, A4高 * 位置倍率));
  // A copy carries the zoom and the mode for this one drawing; only the chosen range lives on in
  // 描画.
  ラベル描画状態 s = 描画;
  s.位置倍率 = 位置倍率;
  s.表示倍率 = 表示倍率;
  s.変更モード = Lbl編集モード->text() == 変更;
  try {
    // A print error is swallowed here, so the preview shows whatever had been drawn by then,
    // without a message.
    バーコードラベル_連続印刷_通常(共通接続, *画_, false, true, 配置, s, qMax(頁(), 1));
  } catch (const printing::印刷エラー&) {
  }
  描画更新();
}

// Takes the texts just as they stand in the fields, with commas and blanks. Tax rate and page are
// not part of the value.
ラベル欄 LabelEditor::欄() const {
  ラベル欄 f;
  f.編集モード = Lbl編集モード->text();
  f.商品ID = Lbl商品ID->text();
  f.型式 = Txt型式->text();
  f.単価 = Lbl単価->text();
  f.売単価 = TXT売単価->text();
  f.税込売価 = Txt税込売価->text();
  f.容量 = Txt容量->text();
  f.摘要1 = Txt摘要[0]->text();
  f.摘要2 = Txt摘要[1]->text();
  f.摘要3 = Txt摘要[2]->text();
  f.在庫管理 = Lbl在庫管理->text();
  f.バーコード = Lblバーコード->text();
  f.前残 = Lbl前残->text();
  f.印刷枚数 = Txt印刷枚数->text();
  f.選択開始 = 描画.選択開始;
  f.選択終了 = 描画.選択終了;
  return f;
}

// The counterpart of 欄. It also overwrites the chosen range in 描画, so a caller must put the range
// it wants into f first.
void LabelEditor::欄表示(const ラベル欄& f) {
  Lbl編集モード->setText(f.編集モード);
  Lbl商品ID->setText(f.商品ID);
  Txt型式->setText(f.型式);
  Lbl単価->setText(f.単価);
  TXT売単価->setText(f.売単価);
  Txt税込売価->setText(f.税込売価);
  Txt容量->setText(f.容量.trimmed());
  Txt摘要[0]->setText(f.摘要1.trimmed());
  Txt摘要[1]->setText(f.摘要2.trimmed());
  Txt摘要[2]->setText(f.摘要3.trimmed());
  Lbl在庫管理->setText(f.在庫管理);
  Lblバーコード->setText(f.バーコード);
  Lbl前残->setText(f.前残);
  Txt印刷枚数->setText(f.印刷枚数);
  描画.選択開始 = f.選択開始;
  描画.選択終了 = f.選択終了;
}

// While existing labels are being changed, the number of copies is locked and tinted.
void LabelEditor::枚数欄(bool 変更時) {
  Txt印刷枚数->setReadOnly(変更時);
  Txt印刷枚数->setStyleSheet(変更時 ? QStringLiteral("background: #FFFFCF") : QStringLiteral("background: white"));
}

void LabelEditor::プレビュー押下(Qt::MouseButton ボタン, Qt::KeyboardModifiers 状態, double x, double y) {
  // References, so changes below go straight into 描画, and 欄表示 writes to the same two texts. That
  // is why the lambda copies them into f before showing it.
  QString& 開始 = 描画.選択開始;
  QString& 終了 = 描画.選択終了;
  const auto 表示 = [&](const QString& コード) {
    ラベル欄 f = 欄();
    既存ラベルデータ表示(共通接続, f, コード);
    f.選択開始 = 開始;
    f.選択終了 = 終了;
    f.編集モード = 変更;
    欄表示(f);
    枚数欄(true);
    Com削除->setEnabled(true);
  };
  if (ボタン == Qt::RightButton) {
    if (!開始.isEmpty() || !終了.isEmpty()) {
      ラベル欄 f = 欄();
      ラベル欄初期化(f);
      欄表示(f);
    }
    開始.clear();
    終了.clear();
  } else {
    // Two different ends mean a finished range, so the next press starts afresh. A press on A
    // gives A to A, Shift on C widens it to A to C, and a further press drops both.
    if (開始 != 終了) {
      開始.clear();
      終了.clear();
    }
    const Qt::KeyboardModifiers m = 状態 & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (m == Qt::NoModifier) {
      終了.clear();
      開始 = FUNバーコード抽出(共通接続, 配置, 位置倍率, 頁(), x, y);
      // Only a full code of 13 characters loads the label's fields.
      if (開始.size() == 13) 表示(開始);
    } else if (m == Qt::ShiftModifier) {
      終了 = FUNバーコード抽出(共通接続, 配置, 位置倍率, 頁(), x, y);
      if (終了.size() == 13) 表示(終了);
    }
    // Either end may be pressed first; codes of equal length order as text just as they do as
    // numbers.
    if (!開始.isEmpty() && !終了.isEmpty() && 開始 > 終了) std::swap(開始, 終了);
    if (開始.isEmpty() && 終了.isEmpty()) return;
    // A single press sets both ends alike, which lets the next Shift press extend from it.
    if (開始.isEmpty()) 開始 = 終了;
    if (終了.isEmpty()) 終了 = 開始;
  }
  // Saving is open only while the check over the chosen range gives no more than 1.
  Com保存->setEnabled(!(FUN異機種混合のチェック(共通接続, 開始, 終了) > 1));
  再表示();
}

void LabelEditor::商品の検索() {
  QString 空;
  const QString 区分 = 商品検索SQL作成(空);
  const QString ID = 商品選択(区分, {});
  // A cancelled choice leaves fields and selection untouched, whereas 型式Enter clears the name box
  // in that case.
  if (ID.isEmpty()) return;
  ラベル欄 f = 欄();
  新規ラベルデータ表示(共通接続, f, ID, Txt税率->text());
  f.編集モード = 新規作成;
  f.選択開始.clear();
  f.選択終了.clear();
  欄表示(f);
  枚数欄(false);
  再表示();
  // A product just fetched has no stored label behind it yet, so there is nothing to delete.
  Com削除->setEnabled(false);
  Com保存->setEnabled(true);
  Txt印刷枚数->setFocus();
}

void LabelEditor::型式Enter() {
  QString 文字 = Txt型式->text();
  const QString 区分 = 商品検索SQL作成(文字);
  const QString ID = 商品選択(区分, 文字);
  if (ID.isEmpty()) {
    Txt型式->clear();
    Txt型式->setFocus();
    return;
  }
  ラベル欄 f = 欄();
  新規ラベルデータ表示(共通接続, f, ID, Txt税率->text());
  f.編集モード = 新規作成;
  f.選択開始.clear();
  f.選択終了.clear();
  欄表示(f);
  枚数欄(false);
  // No redraw is called here because Txt型式 losing the focus triggers one in eventFilter.
  TXT売単価->setFocus();
}

void LabelEditor::売単価Enter() {
  // Fifteen digits keep large amounts out of exponent form; the default of six would write 1234567
  // as 1.23457e+06.
  QString 金額 = QString::number(抜(TXT売単価->text()), 'g', 15);
  // nearbyint in its default mode rounds halves to the even number, so 104.5 becomes 104.
  Txt税込売価->setText(三桁(std::nearbyint(FUN税込額(金額, Txt税率->text()))));
  Txt税込売価->setFocus();
}

void LabelEditor::税込売価Enter() {
  // The reverse way: the price without tax is derived from the displayed price and the rate.
  TXT売単価->setText(三桁(FUN税抜額(抜(Txt税込売価->text()), 値(Txt税率->text()))));
  Txt容量->setFocus();
}

bool LabelEditor::税率確認() {
  double v = 0;
  // Runs when the rate box loses the focus. A negative or unreadable rate is replaced by the one
  // noted on entry and the focus is taken back; 0 is accepted. Otherwise the price with tax is
  // worked out anew from the one without.
  if (!数値(Txt税率->text(), &v) || v < 0) {
    beep::鳴らす();
    Txt税率->setText(前回税率);
    Txt税率->setFocus();
    return false;
  }
  QString 金額 = QString::number(抜(TXT売単価->text()), 'g', 15);
  Txt税込売価->setText(vb::Format(FUN税込額(金額, Txt税率->text()), QStringLiteral("#,#")));
  return true;
}

void LabelEditor::税率変更() {
  const int id = 税率選択(欄の左下(Txt税率));
  if (id != 0) {
    // The stored rate is a fraction and the box shows percent, so 0.1 appears as 10.
    Txt税率->setText(数字文(100 * FUN税率取得(id)));
    QString 金額 = QString::number(抜(TXT売単価->text()), 'g', 15);
    Txt税込売価->setText(vb::Format(FUN税込額(金額, Txt税率->text()), QStringLiteral("#,#")));
  }
  Txt税込売価->setFocus();
}

void LabelEditor::単位参照() {
  // The picker's right edge meets the button's.
  const QString 名 = 単位選択(Com単位参照->mapToGlobal(QPoint(Com単位参照->width() - 1, Com単位参照->height() + 400 / 15)));
  // The unit is added to what is already there: 500 and ml give 500ml.
  if (名 != QStringLiteral("キャンセル")) Txt容量->setText(Txt容量->text() + 名);
  Txt摘要[0]->setFocus();
}

void LabelEditor::摘要参照(int i) {
  const QString 番号 = 摘要文選択();
  if (番号 == QStringLiteral("キャンセル")) return;
  // The chosen remark is appended to the present text, not put in its place.
  const QString 文 = Txt摘要[i]->text() + FunBC摘要文(共通接続, 番号).trimmed();
  Txt摘要[i]->setFocus();
  Txt摘要[i]->setText(文);
  Txt摘要[i]->setCursorPosition(int(文.trimmed().size()));
}

void LabelEditor::保存() {
  ラベル欄 f = 欄();
  const bool 新規 = f.編集モード == 新規作成;
  if (!ラベル保存(共通接続, f)) {
    // ラベル保存 may alter the range inside f, so it is copied back after a failure just as after a
    // success.
    描画.選択開始 = f.選択開始;
    描画.選択終了 = f.選択終了;
    return;
  }
  描画.選択開始 = f.選択開始;
  描画.選択終了 = f.選択終了;
  // Noted first because 最終頁表示 goes back to page 1. New labels then show the last page, while a
  // change stays on the page it was made on.
  const QString 元頁 = Txt現在頁->text();
  最終頁表示();
  Txt現在頁->setText(新規 ? Lbl総頁数->text() : 元頁);
  // Drawn before the fields are reset, so the mode that applied to the save still governs this
  // drawing.
  再表示();
  Com削除->setEnabled(true);
  ラベル欄初期化(f);
  // The emptied fields take the range along again; 欄表示 would otherwise overwrite it with whatever
  // the reset left in f.
  f.選択開始 = 描画.選択開始;
  f.選択終了 = 描画.選択終了;
  欄表示(f);
}

void LabelEditor::削除() {
  // These refer to 描画 itself, so the deletion has to run before the range is cleared below.
  const QString& 開始 = 描画.選択開始;
  const QString& 終了 = 描画.選択終了;
  if (msgbox::MsgBox(QStringLiteral("[ ") + 開始 + QStringLiteral(" ] から [ ") + 終了 +
                         QStringLiteral(" ] までの ラベルを削除します"),
                     msgbox::vbYesNo) != msgbox::vbYes)
    return;
  ラベル範囲削除(共通接続, 開始, 終了);
  Txt印刷枚数->setText(QStringLiteral("1"));
  Lbl編集モード->setText(新規作成);
  描画.選択開始.clear();
  描画.選択終了.clear();
  Com保存->setEnabled(true);
  最終頁表示();
  再表示();
  Com削除->setEnabled(false);
}

void LabelEditor::作成済リスト() {
  if (!作成済リスト選択(this)) return;
  最終頁表示();
  再表示();
}

void LabelEditor::ラベル用紙設定() {
  // 設定用連続印刷 can replace 配置 with values from a screen. Reloading below, after a cancel too, brings
  // the stored layout back before boxes, page count and preview follow from it.
  const QString 答 = 用紙設定(this, 使用ラベル番号);
  // The designer gone, the keyboard is the editor's again: a window manager
  // slow to pass it back may leave no window with it.
  if (isVisible()) activateWindow();
  if (答 != QStringLiteral("キャンセル")) 使用ラベル番号 = 答;
  配置読込み();
  摘要欄設定();
  最終頁表示();
  再表示();
}

void LabelEditor::印刷() {
  // A damaged layout stops here with a message, before anything reaches a printer.
  if (!ラベル配置正常(配置)) {
    msgbox::MsgBox(ラベル配置破損文(使用ラベル番号), msgbox::vbOKOnly | msgbox::vbExclamation);
    return;
  }
  ラベル描画状態 s = 描画;
  s.変更モード = Lbl編集モード->text() == 変更;
  Txt現在頁->setText(QStringLiteral("1"));
  ラベル印刷実行(共通接続, Optionレシート->isChecked(), 配置, s);
  最終頁表示();
  再表示();
}

void LabelEditor::設定用連続印刷(const QString& 出力先, const ラベル配置値& 画面値) {
  配置 = 画面値;
  // This target redraws the preview only; the other route prints with the layout just given.
  if (出力先 == QStringLiteral("画面")) {
    再表示();
    return;
  }
  ラベル描画状態 s = 描画;
  s.変更モード = Lbl編集モード->text() == 変更;
  // Paper is printed at full size whatever zoom the preview has.
  s.位置倍率 = 56.7;
  s.表示倍率 = 1;
  if (Optionレシート->isChecked()) {
    バーコードラベル_連続印刷_レシート(共通接続, printing::Printer(), true, 配置, s, qMax(頁(), 1));
  } else {
    printing::キャンバス& 先 = printing::Printer();
    try {
      バーコードラベル_連続印刷_通常(共通接続, 先, true, true, 配置, s, qMax(頁(), 1));
    } catch (const printing::印刷エラー& e) {
      // A document begun before the error is discarded first; KillDoc is called only while one is
      // open.
      if (先.文書中()) 先.KillDoc();
      msgbox::MsgBox(プリンターエラー文, msgbox::vbOKOnly, {}, e.text());
      主プリンター設定();
    }
  }
}

bool LabelEditor::eventFilter(QObject* o, QEvent* e) {
  const auto t = e->type();
  if (o == Picture1 && t == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // The position is relative to the page, not to the viewport, so scrolling is already accounted
    // for; pixels become twips here.
    プレビュー押下(m->button(), m->modifiers(), m->position().x() * 画素, m->position().y() * 画素);
    return true;
  }
  if (o == Frm操作枠 && t == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton && m->modifiers() == Qt::ShiftModifier)
      Frameプリンター選択枠->setVisible(!Frameプリンター選択枠->isVisible());
    return false;
  }
  if (t == QEvent::MouseButtonPress) {
    // Answering true swallows the press, so the button neither sinks nor emits clicked.
    if (o == Com商品の検索) return 商品の検索(), true;
    if (o == Com税率変更) return 税率変更(), true;
    if (o == Com単位参照) return 単位参照(), true;
    for (int i = 0; i < 3; ++i)
      if (o == ComBC摘要参照[i]) return 摘要参照(i), true;
  }
  if (t == QEvent::FocusIn) {
    // The values noted on entry are what 縮小率適用 and 税率確認 fall back to when the new entry is
    // refused.
    if (o == Combo縮小率 || o == Combo縮小率->lineEdit()) 前回縮小率 = float(値(Combo縮小率->currentText()));
    if (o == Txt税率) 前回税率 = Txt税率->text();
    if (o == Txt容量) Com単位参照->show();
    for (int i = 0; i < 3; ++i)
      if (o == Txt摘要[i]) ComBC摘要参照[i]->show();
    // Queued so that it runs after the mouse press that gave the focus; that press would otherwise
    // place the cursor and undo the selection.
    if (o == Txt印刷枚数) QMetaObject::invokeMethod(Txt印刷枚数, &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  if (t == QEvent::FocusOut) {
    if (o == Txt型式) 再表示();
    if (o == TXT売単価) TXT売単価->setText(vb::Format(TXT売単価->text(), QStringLiteral("#,###")));
    if (o == Txt税込売価)
      Txt税込売価->setText(vb::Format(Txt税込売価->text(), QStringLiteral("#,###")));
    if (o == Txt税率) 税率確認();
    if (o == Txt容量) {
      Com単位参照->hide();
      再表示();
    }
    for (int i = 0; i < 3; ++i)
      if (o == Txt摘要[i]) {
        ComBC摘要参照[i]->hide();
        再表示();
      }
  }
  if (t == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    // Enter walks through the fields towards Com保存, and returning true keeps it from reaching the
    // dialog's own handling.
    const bool 確定 = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == Txt型式) {
      if (k->modifiers() == Qt::ShiftModifier && k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F7) {
        int16_t code = 機能キーコード(k->key());
        検索記号設定(Txt型式, code);
        return true;
      }
      if (k->key() == Qt::Key_F9) return 商品の検索(), true;
      if (確定) return 型式Enter(), true;
    }
    if (o == TXT売単価 && 確定) return 売単価Enter(), true;
    if (o == Txt税込売価 && 確定) return 税込売価Enter(), true;
    if (o == Txt税率) {
      // Moving the focus is enough, since leaving the rate box runs 税率確認.
      if (確定) return Txt税込売価->setFocus(), true;
      if (k->key() == Qt::Key_F9) return 税率変更(), true;
    }
    if (o == Txt容量) {
      if (確定) return Txt摘要[0]->setFocus(), true;
      if (k->key() == Qt::Key_F9) return 単位参照(), true;
    }
    for (int i = 0; i < 3; ++i)
      if (o == Txt摘要[i]) {
        if (確定) return (i < 2 ? Txt摘要[i + 1]->setFocus() : Txt印刷枚数->setFocus()), true;
        if (k->key() == Qt::Key_F9) return 摘要参照(i), true;
      }
    if (o == Txt印刷枚数 && 確定) return Com保存->setFocus(), true;
    if (o == Txt現在頁 && 確定) return 頁Enter(), true;
    if ((o == Combo縮小率 || o == Combo縮小率->lineEdit()) && 確定) return 縮小率Enter(), true;
  }
  return QDialog::eventFilter(o, e);
}

void ラベル作成画面登録() {
  screen_registry::型登録<LabelEditor>(QStringLiteral("バーコードラベル作成_印刷"));
  // Makes the zoom callable by name from other screens. The argument is a factor, 0.5 for half
  // size, not a percentage.
  screen_registry::型手続き登録<LabelEditor>(QStringLiteral("バーコードラベル作成_印刷"), "縮小設定",
                                             [](LabelEditor& s, const QStringList& a) { s.縮小設定(a.value(0).toDouble()); });
}
