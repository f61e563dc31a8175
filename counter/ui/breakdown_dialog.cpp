/*
 * Shows a modal editor for the comment lines attached to one item, each with a quantity and prices
 * without and with tax, and saves them through 仮商品内訳メモ書込み when OK is pressed. 品内訳仮メモ読込み表示 fills
 * the boxes, blocks in exec and hands back 結果_. Focus and key events of the line edits go through
 * eventFilter to 入った, 出た and キー, so checks, tax calculation and totals run as a box is left. These
 * handlers share 現在行_, 入り前_ and 最終金額欄_, which are set on entry. The box texts are the only working
 * copy of the lines on screen; both totals and saving read them back.
 */
#include "counter/ui/breakdown_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <cmath>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "masters/ui/phrase_picker_screen.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"

namespace {

// Layout lengths are twips. Rows are 285 high but step by 270, so neighbours overlap by 15. Rows 0
// to 19 need 19 * 270 + 285 = 5415, which fits within 領域最大 = 19 * 285 + 30 = 5445.
constexpr double 箱高 = 285;
constexpr double 行間 = 箱高 - 15;
constexpr double 領域最大 = 19 * 箱高 + 30;
constexpr double 列左[] = {450, 4450, 5350, 6550};
constexpr double 列幅[] = {4000, 900, 1200, 1200};

// Whole yen with separators; zero is an empty box.
QString 金額表示(double v) {
  // nearbyint rounds halves to even in the default mode: 1234.5 shows as 1,234 and 1235.5 as
  // 1,236. 0.5 becomes 0 and so leaves the box blank.
  const double r = std::nearbyint(v);
  return r == 0 ? QString() : vb::Format(r, "#,###");
}

double 数値(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

QLabel* ラベル(QWidget* p, const QString& 名, const QString& 文, const QRectF& 位置) {
  auto* l = new QLabel(文, p);
  l->setObjectName(名);
  control_array::配置(l, 位置);
  return l;
}

QLabel* 枠ラベル(QWidget* p, const QString& 名, const QRectF& 位置) {
  auto* l = ラベル(p, 名, {}, 位置);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  return l;
}

}  // namespace

// The dialog reaches its three pickers only through these static function objects, so assigning
// another function replaces a picker for every instance. An empty string from 語句選択 or 0 from 税率選択
// is treated as no choice.
std::function<QString(QString&)> BreakdownDialog::語句選択 = [](QString& 条件) {
  return PhrasePicker::実体().fun語句選択("商品内訳メモ", "コメント", 条件);
};
std::function<double(QLineEdit*, QPoint, QString&)> BreakdownDialog::電卓 = [](QLineEdit* 欄, QPoint p, QString& 日付) {
  return CalculatorScreen::FUN計算値(欄, p.x(), p.y(), 日付);
};
std::function<int(QPoint)> BreakdownDialog::税率選択 = [](QPoint p) { return int(TaxRatePicker::Fun税率のID取得(p)); };

BreakdownDialog::BreakdownDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("商品内訳コメント");
  setWindowTitle("請求書用コメント挿入");
  setModal(true);

  ラベル(this, "Label1", "商品ID", {120, 100, 900, 285});
  Lbl行NO = 枠ラベル(this, "Lbl行NO", {120, 400, 1300, 285});
  Label単価見出し = ラベル(this, "Label単価見出し", "税込単価", {1500, 100, 1100, 285});
  Lbl税込単価 = 枠ラベル(this, "Lbl税込単価", {1500, 400, 1100, 285});
  ラベル(this, "Label3", "品種", {2700, 100, 1500, 285});
  Lbl品種名 = 枠ラベル(this, "Lbl品種名", {2700, 400, 1500, 285});
  ラベル(this, "Label4", "品名", {4300, 100, 2700, 285});
  Lbl品名 = 枠ラベル(this, "Lbl品名", {4300, 400, 2700, 285});
  Label売価見出し = ラベル(this, "Label売価見出し", "税込売価", {7100, 100, 1200, 285});
  Lbl税込の合計T = 枠ラベル(this, "Lbl税込の合計T", {7100, 400, 1200, 285});
  Lbl税込の合計T->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Lbl仕訳NO = ラベル(this, "Lbl仕訳NO", {}, {120, 750, 1500, 285});

  Label_MSG1 = ラベル(this, "Label_MSG1", "ここでは 請求書に記載される 上記商品に対しての コメントを 設定します。",
                      {120, 1100, 7500, 285});
  Label_MSG2 = ラベル(this, "Label_MSG2", "ここで 設定した金額は 請求書の 請求額集計には 影響しません。",
                      {120, 1400, 6800, 285});
  for (QLabel* l : {Label_MSG1, Label_MSG2}) l->setStyleSheet("color: red;");
  Txt税率 = new QLineEdit(this);
  Txt税率->setObjectName("Txt税率");
  control_array::配置(Txt税率, {7000, 1400, 600, 箱高});
  入力モード設定(Txt税率, 入力モード::オフ);
  Com税率変更 = new QPushButton("▼", this);
  Com税率変更->setObjectName("Com税率変更");
  control_array::配置(Com税率変更, {7600, 1400, 300, 箱高});
  // Stays hidden until 入った sees a price box on a line that has a comment; 出た hides it again.
  Com電卓 = new QPushButton("電卓", this);
  Com電卓->setObjectName("Com電卓");
  Com電卓->hide();

  ラベル(this, "Label5", "コメント", {列左[0], 1800, 列幅[0], 285})->setAlignment(Qt::AlignCenter);
  ラベル(this, "Label6", "数量", {列左[1], 1800, 列幅[1], 285})->setAlignment(Qt::AlignCenter);
  Label税抜見出し = ラベル(this, "Label税抜見出し", "税抜売価", {列左[2], 1800, 列幅[2], 285});
  Label税込見出し = ラベル(this, "Label税込見出し", "税込売価", {列左[3], 1800, 列幅[3], 285});
  for (QLabel* l : {Label税抜見出し, Label税込見出し}) l->setAlignment(Qt::AlignCenter);

  Pic枠 = new QWidget(this);
  Pic枠->setObjectName("Pic枠");
  // Pic行 holds all lines and is clipped by its parent Pic枠. Scrolling moves Pic行 itself: a scroll
  // value of 270 puts its top at -270, one line up.
  Pic行 = new QWidget(Pic枠);
  Pic行->setObjectName("Pic行");
  control_array::配置(Pic行, {0, 0, 列左[3] + 列幅[3], 19 * 行間 + 箱高});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  wheel_scroll::棒に渡す(Pic枠, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) {
    control_array::配置(Pic行, {0, -double(v), 列左[3] + 列幅[3], 19 * 行間 + 箱高});
  });

  for (int i = 0; i < 行数; ++i) {
    const double 上 = i * 行間;
    // The index given here is what 行() later reads back from the widget to find its line, so it
    // must match the position in each list.
    auto* n = control_array::要素作成<QLabel>(Pic行, "Lbl番号", i);
    n->setText(QString::number(i + 1));
    n->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    control_array::配置(n, {0, 上, 400, 箱高});
    Lbl番号 << n;
    const QStringList 名{"Txt品コメント", "Txt数量", "Txt税抜売価", "Txt税込売価"};
    QList<QLineEdit*>* 列[] = {&Txt品コメント, &Txt数量, &Txt税抜売価, &Txt税込売価};
    for (int c = 0; c < 4; ++c) {
      auto* t = control_array::要素作成<QLineEdit>(Pic行, 名[c], i);
      control_array::配置(t, {列左[c], 上, 列幅[c], 箱高});
      if (c >= 1) {
        t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        入力モード設定(t, 入力モード::オフ);
      }
      t->installEventFilter(this);
      *列[c] << t;
    }
  }
  // Tab order line by line.
  QWidget* 前 = Txt税率;
  for (int i = 0; i < 行数; ++i)
    for (QLineEdit* t : {Txt品コメント[i], Txt数量[i], Txt税抜売価[i], Txt税込売価[i]}) {
      setTabOrder(前, t);
      前 = t;
    }

  // The totals row is created at top 0 only as a placeholder; 領域調整 moves it under the line area
  // and keeps the left edge and width given here.
  ラベル(this, "Label7", "合　計", {列左[1], 0, 列幅[1], 285})->setAlignment(Qt::AlignCenter);
  Lbl合計 = 枠ラベル(this, "Lbl合計", {列左[2], 0, 列幅[2], 285});
  Lbl税込合計 = 枠ラベル(this, "Lbl税込合計", {列左[3], 0, 列幅[3], 285});
  for (QLabel* l : {Lbl合計, Lbl税込合計}) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  Comコメント選択 = new QPushButton("[F9] コメント参照", this);
  Comコメント選択->setObjectName("Comコメント選択");
  Comコメント選択->setToolTip("過去に使われたコメントの一覧表表示します");
  Comコメント選択->setEnabled(false);
  Com_OK = new QPushButton("OK", this);
  Com_OK->setObjectName("Com_OK");
  Comキャンセル = new QPushButton("キャンセル", this);
  Comキャンセル->setObjectName("Comキャンセル");
  // Never visible: this label stores the change mark. 変更確認 writes it and OK returns its text as
  // the result.
  Lbl変更確認 = new QLabel(this);
  Lbl変更確認->setObjectName("Lbl変更確認");
  Lbl変更確認->hide();

  Txt税率->installEventFilter(this);
  control_array::押下で動作(Com税率変更, [this](Qt::MouseButton) { 税率ピッカー(); });
  control_array::押下で動作(Comコメント選択, [this](Qt::MouseButton) { 語句ピッカー(); });
  control_array::押下で動作(Com電卓, [this](Qt::MouseButton) { 電卓表示(); });
  connect(Com_OK, &QPushButton::clicked, this, [this] { OK(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    結果_.clear();
    reject();
  });

  control_array::配置(this, {0, 0, 8600, 3700 + 領域最大});
  setMinimumHeight(screen::twipsToPixelsY(4700));
  // Needed here as well as in resizeEvent, because Qt holds back the resize event of a hidden
  // widget until it is shown.
  領域調整();
}

void BreakdownDialog::領域調整() {
  const QRectF 窓 = control_array::配置値(this);
  // Everything except the line area takes 3700 twips. A window 6700 high leaves 3000 for lines and
  // a scroll range of 5445 - 3000 = 2445; at 9145 or more the range is 0.
  const double 高 = std::clamp(窓.height() - 3700, 0.0, 領域最大);
  control_array::配置(Pic枠, {0, 2100, 列左[3] + 列幅[3], 高});
  control_array::配置(VScroll1, {列左[3] + 列幅[3] + 30, 2100, 250, 高});
  VScroll1->setRange(0, int(std::max(0.0, 領域最大 - 高)));
  VScroll1->setSingleStep(int(行間));
  VScroll1->setPageStep(int(std::max(行間, 高)));
  const double 合計上 = 2100 + 高 + 10;
  // Label7 has no member variable and is found by object name, so the name set in the constructor
  // must stay the same.
  for (QLabel* l : {findChild<QLabel*>("Label7"), Lbl合計, Lbl税込合計}) {
    QRectF r = control_array::配置値(l);
    r.moveTop(合計上);
    control_array::配置(l, r);
  }
  const double 下 = 窓.height() - 700 - 400;
  control_array::配置(Comコメント選択, {120, 下, 2000, 400});
  control_array::配置(Com_OK, {窓.width() - 2700, 下, 1200, 400});
  control_array::配置(Comキャンセル, {窓.width() - 1400, 下, 1200, 400});
  control_array::配置(Com電卓, {窓.width() - 100 - 800, 100, 800, 300});
}

void BreakdownDialog::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  QRectF r = control_array::配置値(this);
  const double 高 = screen::pixelsToTwipsY(height());
  // The twips given are kept while the pixels match them; a user's resize sets new ones.
  if (screen::twipsToPixelsY(r.height()) != height()) {
    // 領域調整 takes the window size from the stored twips, not from the pixels, so the new size has
    // to be stored before it is called.
    r.setHeight(高);
    r.setWidth(screen::pixelsToTwipsX(width()));
    control_array::配置(this, r);
  }
  領域調整();
}

void BreakdownDialog::行の下に置く(const QPoint& 左上) {
  move(左上);
  // The window manager's frame is known only once the window is shown.
  screen_place::作業領域内へ保つ(this, screen_place::初めは::今すぐ);
}

// Changes wording only, and must be called before 品内訳仮メモ読込み表示, which does not return until the
// dialog closes. The starting tax rate depends on 現在処理項目 instead.
void BreakdownDialog::仕入用見出し() {
  setWindowTitle("仕入商品のコメント挿入");
  Label_MSG1->setText("ここでは 仕入帳に記載される 上記商品に対しての コメントを 設定します。");
  Label_MSG2->setText("ここで 設定した金額は 仕入帳の 合計額には 影響しません。");
  Label単価見出し->setText("仕入単価");
  Label売価見出し->setText("仕入価格");
  Label税抜見出し->setText("仕入価格");
  Label税込見出し->setText("税込価格");
}

void BreakdownDialog::品内訳仮メモ読込み表示(const QString& 商品ID, double 単価, const QString& 品種名,
                                              const QString& 品名, const QString&, const QString& 税込額,
                                              QString& 結果, const QString& 日付) {
  日付_ = 日付;
  // The box holds a percentage while FUN適用税率 gives a fraction. Twelve significant digits hide
  // binary noise: 0.07 * 100 is 7.000000000000001 but shows as 7. Purchases start at 0.
  Txt税率->setText(現在処理項目 == "仕入" ? QStringLiteral("0")
                                          : QString::number(FUN適用税率(日付, "課税一般") * 100, 'g', 12));
  Lbl行NO->setText(商品ID);
  // OK parses this text back into the unit price that, with the ID in Lbl行NO, identifies the
  // stored lines. Fewer digits here could make the save use a different price than the load.
  Lbl税込単価->setText(QString::number(単価, 'g', 15));
  Lbl品種名->setText(品種名);
  Lbl品名->setText(品名);
  Lbl税込の合計T->setText(税込額);
  初期化();
  const QList<内訳行> 行 = 仮商品内訳メモ読み込み(商品ID, 単価);
  for (int i = 0; i < int(行.size()); ++i) {
    if (i >= 行数) {
      // Stored lines that do not fit on screen are kept aside, and OK writes them back after the
      // visible ones. Without this, saving would drop them.
      余り_ << 行[i];
      continue;
    }
    Txt品コメント[i]->setText(行[i].コメント);
    // The stored quantity is shown as stored (1.5 stays 1.5).
    Txt数量[i]->setText(FUN数量文字2(行[i].数量));
    Txt税抜売価[i]->setText(金額表示(行[i].税抜価格));
    Txt税込売価[i]->setText(金額表示(行[i].税込価格));
  }
  合計計算表示();
  // Cleared before exec so that closing the window by any route other than OK hands back an empty
  // result.
  結果_.clear();
  exec();
  結果 = 結果_;
}

void BreakdownDialog::初期化() { 現在行_ = 0; }

// Adds up the box texts, so it must run after a box has been reformatted. Unlike the line boxes, a
// total of zero is shown as 0.
void BreakdownDialog::合計計算表示() {
  double 抜 = 0, 込 = 0;
  for (int i = 0; i < 行数; ++i) {
    抜 += 数値(Txt税抜売価[i]->text());
    込 += 数値(Txt税込売価[i]->text());
  }
  Lbl合計->setText(vb::Format(抜, "#,##0"));
  Lbl税込合計->setText(vb::Format(込, "#,##0"));
}

// Reads a typed amount whose first character chooses its meaning: / marks a price with tax, * or
// no mark a price without. At 10 percent, "/1100" gives 税込 = 1100 and 税抜 = FUN税抜額(1100, 10), while
// "1000" gives 税抜 = 1000 and 税込 = FUN税込額(1000, 10). 税率 is a percentage, and blank input sets both
// results to 0.
void BreakdownDialog::税額計算(QString& 金額, double 税率, double& 税抜, double& 税込) {
  if (金額.trimmed().isEmpty()) {
    税抜 = 税込 = 0;
    return;
  }
  QString t = 金額.trimmed();
  const bool 込み = t.startsWith('/');
  if (込み || t.startsWith('*')) t = t.mid(1);
  const double v = FUNコンマ除去数値(t);
  if (込み) {
    税込 = v;
    税抜 = FUN税抜額(v, 税率);
  } else {
    税抜 = v;
    税込 = FUN税込額(v, 税率);
  }
}

// The price without tax is the basis: every taxed price is recalculated from it, replacing one
// that was typed by hand. A line with a blank untaxed price gets a blank taxed price.
void BreakdownDialog::各行の消費税額変更(double 税率) {
  for (int i = 0; i < 行数; ++i) {
    const QString 抜 = Txt税抜売価[i]->text();
    Txt税込売価[i]->setText(数値(抜) == 0 && 抜.trimmed().isEmpty() ? QString() : 金額表示(FUN税込額(数値(抜), 税率)));
  }
  合計計算表示();
}

double BreakdownDialog::税率値() const { return 数値(Txt税率->text()); }

int BreakdownDialog::行(const QObject* w) const { return control_array::番号(w); }

void BreakdownDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only the first showing moves the focus, so a later show event leaves the cursor where the user
  // had it.
  if (!初回済み_) {
    初回済み_ = true;
    Txt品コメント[0]->setFocus();
  }
}

bool BreakdownDialog::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QLineEdit*>(o);
  // While 処理中_ is set, focus events skip the handlers. This lets 出た return focus to a refused box
  // without starting another round of entry and exit checks.
  if (!w || 処理中_) return QDialog::eventFilter(o, e);
  return box_events::振分け(
      w, e, [this](QLineEdit* b) { 入った(b); }, [this](QLineEdit* b) { 出た(b); },
      [this](QLineEdit* b, QKeyEvent* k) { return キー(b, k); });
}

void BreakdownDialog::入った(QLineEdit* w) {
  if (w == Txt税率) {
    税率入り前_ = w->text();
    return;
  }
  const int i = 行(w);
  現在行_ = i;
  // Remembered so that 変更確認 can compare it with the text on leaving.
  入り前_ = w->text();
  if (w == Txt品コメント[i]) {
    Comコメント選択->setEnabled(true);
    return;
  }
  // A line needs a comment before it can take a quantity or price, so focus is sent back to the
  // comment. The move is queued because this runs inside a focus change, which has to finish
  // first.
  if (Txt品コメント[i]->text().trimmed().isEmpty()) {
    beep::鳴らす();
    QMetaObject::invokeMethod(Txt品コメント[i], [b = Txt品コメント[i]] { b->setFocus(); }, Qt::QueuedConnection);
    return;
  }
  if (w == Txt税抜売価[i] || w == Txt税込売価[i]) {
    // Remembered because focus may have moved by the time 電卓表示 runs. It stays null until a price
    // box has been entered on a line with a comment.
    最終金額欄_ = w;
    電卓位置_ = w->mapToGlobal(QPoint(0, w->height() + 20));
    Com電卓->show();
  }
}

void BreakdownDialog::変更確認(QLineEdit* w) {
  // Price boxes are compared after reformatting, so typing 1000 over 1,000 does not count as a
  // change.
  if (w->text() != 入り前_) Lbl変更確認->setText("変更");
}

// Validates and tidies the box being left. False means that the amount was refused and focus was
// put back, and OK then stops without saving.
bool BreakdownDialog::出た(QLineEdit* w) {
  if (w == Txt税率) {
    税率確定();
    return true;
  }
  const int i = 行(w);
  auto 戻す = [this, w] {
    処理中_ = true;
    w->setFocus();
    処理中_ = false;
  };
  if (w == Txt品コメント[i]) {
    QString t = w->text().trimmed();
    // The limit is 70 in the byte count of FUNバイト長, not 70 characters. Longer text is cut after a
    // message, and the part beyond the limit is dropped.
    if (FUNバイト長(t) > 70) {
      msgbox::MsgBox("文字数が多すぎます\r\r文字数を修正しました");
      int16_t 幅 = 70;
      QString 前半, 後半;
      バイト幅分割(t, 幅, 前半, 後半);
      w->setText(前半);
    }
    // A line without a comment is not saved, so its other boxes are emptied with it.
    if (t.isEmpty()) {
      Txt数量[i]->clear();
      Txt税抜売価[i]->clear();
      Txt税込売価[i]->clear();
    }
    Comコメント選択->setEnabled(false);
    変更確認(w);
    return true;
  }
  if (w == Txt数量[i]) {
    変更確認(w);
    return true;
  }
  Com電卓->hide();
  double 抜 = 0, 込 = 0;
  if (w == Txt税抜売価[i]) {
    // Counts characters, separators included. The refused text stays for correction, whereas the
    // taxed box below is cleared on refusal.
    if (w->text().size() >= 14) {
      msgbox::MsgBox("金額が多すぎます");
      戻す();
      return false;
    }
    QString t = w->text();
    税額計算(t, 税率値(), 抜, 込);
    w->setText(金額表示(抜));
    // The other price is filled in only when blank, so an existing one survives and the two can be
    // set independently.
    if (Txt税込売価[i]->text().trimmed().isEmpty()) Txt税込売価[i]->setText(金額表示(込));
  } else {
    if (数値(w->text()) > 99999999) {
      msgbox::MsgBox("金額が多すぎます");
      w->clear();
      戻す();
      return false;
    }
    QString t = w->text();
    // A plain number in this box already includes tax, so 1100 is passed on as "/1100". Text
    // starting with * is not numeric and keeps its meaning as a price without tax.
    if (vb::IsNumeric(t)) t = "/" + t;
    税額計算(t, 税率値(), 抜, 込);
    if (Txt税抜売価[i]->text().trimmed().isEmpty()) Txt税抜売価[i]->setText(金額表示(抜));
    w->setText(金額表示(込));
  }
  変更確認(w);
  合計計算表示();
  return true;
}

void BreakdownDialog::税率確定() {
  double v = 0;
  const QString t = Txt税率->text();
  auto 戻す = [this] {
    Txt税率->setText(税率入り前_);
    QMetaObject::invokeMethod(Txt税率, [this] { Txt税率->setFocus(); }, Qt::QueuedConnection);
  };
  if (!vb::IsNumeric(t, &v)) {
    beep::鳴らす();
    戻す();
    return;
  }
  // The table stores fractions, so 8 in the box is looked up as 0.08. The tolerance of 1e-9 is
  // needed because a divided double may not equal the stored value exactly.
  const bool 有り = db::scalar(共通接続, "SELECT EXISTS (SELECT 1 FROM 消費税率TBL WHERE abs(税率 - ?) < 1e-9)",
                               {v / 100})
                        .toInt() != 0;
  if (有り) {
    // Runs whenever the box is left with a registered rate, even an unchanged one, so taxed prices
    // are recalculated each time.
    各行の消費税額変更(v);
    return;
  }
  msgbox::MsgBox("消費税率 [ " + t + "% ]の 税率は 登録されてません");
  戻す();
}

void BreakdownDialog::税率ピッカー() {
  const int id = 税率選択(欄の左下(Txt税率));
  if (id != 0) {
    Txt税率->setText(QString::number(FUN税率取得(id) * 100, 'g', 12));
    // Makes the picked rate the one that 税率確定 restores if a later entry is refused.
    税率入り前_ = Txt税率->text();
    各行の消費税額変更(税率値());
  }
  // If the first line has no comment, 入った beeps and passes the focus on to its comment box.
  Txt税抜売価[0]->setFocus();
}

void BreakdownDialog::語句ピッカー() {
  // Taken before the picker opens, since 入った changes 現在行_ whenever focus enters a line box.
  const int i = 現在行_;
  QString 条件;
  const QString 語 = 語句選択(条件);
  if (語.isEmpty()) {
    Txt品コメント[i]->setFocus();
    return;
  }
  Txt品コメント[i]->setText(語);
  Txt品コメント[i]->setCursorPosition(int(語.trimmed().size()));
  Txt数量[i]->setFocus();
}

void BreakdownDialog::電卓表示() {
  if (!最終金額欄_) return;
  QLineEdit* 欄 = 最終金額欄_;
  const double v = 電卓(欄, 電卓位置_, 日付_);
  // Only this box is filled here. The other price and the totals follow when the box is left and
  // 出た runs.
  欄->setText(金額表示(v));
  欄->setFocus();
}

// Moves to the next comment and scrolls down just enough to show it. With i = 9, scroll 0 and a
// frame of 2700, the next line ends at 10 * 270 + 285 = 2985, so the bar moves by 2985 - 2700 + 10
// = 295. The last line returns to its own comment, as there is no line after it.
void BreakdownDialog::次の行へ(int i) {
  if (i == 行数 - 1) {
    Txt品コメント[i]->setFocus();
    return;
  }
  QLineEdit* 次 = Txt品コメント[i + 1];
  const double 枠下 = control_array::配置値(Pic枠).height();
  const double 行下 = (i + 1) * 行間 + 箱高 - VScroll1->value();
  if (行下 > 枠下) VScroll1->setValue(std::min(VScroll1->maximum(), VScroll1->value() + int(行下 - 枠下 + 10)));
  次->setFocus();
}

// True means the key has been dealt with here; false leaves it to the line edit.
bool BreakdownDialog::キー(QLineEdit* w, QKeyEvent* k) {
  const int key = k->key();
  const bool Enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  if (w == Txt税率) {
    if (Enter) {
      Txt税抜売価[0]->setFocus();
      return true;
    }
    if (key == Qt::Key_F9) {
      税率ピッカー();
      return true;
    }
    return false;
  }
  const int i = 行(w);
  const bool 終り = key == Qt::Key_End || key == Qt::Key_PageDown || key == Qt::Key_F12;
  if (w == Txt品コメント[i]) {
    if (Enter) {
      if (!w->text().trimmed().isEmpty()) {
        Txt数量[i]->setFocus();
      } else {
        合計計算表示();
        // Wraps from the last line to the first, unlike 次の行へ, which stays on the last line.
        Txt品コメント[(i + 1) % 行数]->setFocus();
      }
      return true;
    }
    if (key == Qt::Key_F9) {
      語句ピッカー();
      return true;
    }
    if (終り) {
      Com_OK->setFocus();
      return true;
    }
    if (key == Qt::Key_Home) {
      w->clear();
      return true;
    }
    return false;
  }
  if (w == Txt数量[i]) {
    if (Enter) {
      Txt税抜売価[i]->setFocus();
      return true;
    }
    if (終り) {
      Com_OK->setFocus();
      return true;
    }
    // Editing keys such as Backspace, Delete and Escape carry text in Qt, so the test for empty
    // text below would not let them through.
    const bool 通す = key == Qt::Key_Backspace || key == Qt::Key_Left || key == Qt::Key_Right ||
                      key == Qt::Key_Delete || key == Qt::Key_Escape;
    if (!通す && !k->text().isEmpty()) {
      // At most two decimal places can be typed.
      const double v = 数値(w->text());
      // Rounding to three places removes binary noise, as 1.1 - 1 is not exactly 0.1. The check
      // uses the text before the new key: 1.5 leaves "5" and allows another digit, while 1.25
      // leaves "25" and refuses it.
      const double 小数 = std::round((v - std::trunc(v)) * 1000) / 1000;
      const QString 桁 = QString::number(std::abs(小数), 'f', 3).section('.', 1).remove(QRegularExpression("0+$"));
      if (小数 != 0 && 桁.size() >= 2) {
        beep::鳴らす();
        w->setCursorPosition(int(w->text().size()));
        return true;
      }
    }
    return false;
  }
  if (Enter) {
    次の行へ(i);
    return true;
  }
  if (key == Qt::Key_F9) {
    電卓表示();
    return true;
  }
  // The arrows switch between the two prices of the line instead of moving the cursor within the
  // text.
  if (key == Qt::Key_Left || key == Qt::Key_Right) {
    (w == Txt税抜売価[i] ? Txt税込売価[i] : Txt税抜売価[i])->setFocus();
    return true;
  }
  if (終り && w == Txt税抜売価[i]) {
    Com_OK->setFocus();
    return true;
  }
  return false;
}

void BreakdownDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    結果_.clear();
    reject();
    return;
  }
  // Swallowed so that QDialog does not click a button on its own. Enter on a focused button still
  // works, because Qt buttons in a dialog are auto-default and handle the key themselves.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;  // no default button
  QDialog::keyPressEvent(e);
}

void BreakdownDialog::OK() {
  // A box may still have focus, with its text not yet checked or formatted, so its exit handling
  // is run first. Updating 入り前_ afterwards keeps the real focus loss from seeing the same edit as
  // new.
  if (auto* f = qobject_cast<QLineEdit*>(focusWidget())) {
    if (!出た(f)) return;
    入り前_ = f->text();
  }
  QList<内訳行> 行;
  for (int i = 0; i < 行数; ++i) {
    // Lines without a comment are skipped, so gaps close up: comments on the first and third lines
    // are saved as two consecutive entries. Prices are rounded to whole yen, while the quantity
    // keeps its decimals.
    if (Txt品コメント[i]->text().trimmed().isEmpty()) continue;
    行 << 内訳行{Txt品コメント[i]->text(), 数値(Txt数量[i]->text()), std::nearbyint(数値(Txt税抜売価[i]->text())),
                 std::nearbyint(数値(Txt税込売価[i]->text()))};
  }
  行 << 余り_;
  仮商品内訳メモ書込み(Lbl行NO->text(), Lbl税込単価->text().toDouble(), 行);
  結果_ = Lbl変更確認->text();
  accept();
}
