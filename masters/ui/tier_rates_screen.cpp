/*
 * Edits one rate per customer tier in a modal dialog, with an explanation drawn beside the rows.
 * The constructor makes the rows, fills them and then sets the scroll range from the sheet's final
 * height, so these steps have to stay in that order. Leaving a box saves it and reads all rows
 * again, and done() saves the box that still has the focus. 閉じ中 is shared by both paths so that
 * closing does not save the same box twice. Database errors while filling or saving the rows are
 * caught on the spot and shown as a notice.
 */
#include "masters/ui/tier_rates_screen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "masters/tier_rates.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"

using screen_font::字体;
using namespace control_array;

namespace {

constexpr double 内幅 = 8115, 内高 = 6195;
const QRectF 窓位置(1065, 645, 1425, 4635);
// 棒左 is measured from the window, so the viewport's left edge is subtracted when the bar is
// placed: 2250 - 1065 = 1185. That is just right of the rows, which end at 480 - 10 + 690 = 1160.
constexpr double 棒左 = 2250, 棒幅 = 225;
constexpr double 札幅 = 480, 欄幅 = 690, 欄高 = 285;

}  // namespace

void ExplanationBox::消去() {
  lines_.clear();
  update();
}

// The lines are kept, not drawn at once, so that paintEvent() can draw them again whenever the
// area is uncovered.
void ExplanationBox::行追加(double 左, double 上, const QString& 文) {
  lines_.append({QPointF(左, 上), 文});
  update();
}

void ExplanationBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  p.setPen(palette().color(QPalette::WindowText));
  // drawText() at a point takes the baseline, while the stored height is the top of the line;
  // adding the ascent turns one into the other.
  const int ascent = p.fontMetrics().ascent();
  for (const auto& [at, text] : lines_)
    p.drawText(QPointF(screen::twipsToPixelsX(at.x()), screen::twipsToPixelsY(at.y()) + ascent), text);
}

TierRatesScreen::TierRatesScreen(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("設定_売価掛率設定"));
  setWindowTitle(QStringLiteral("売価の掛率設定"));
  setFont(字体(9));
  resize(screen::twipsToPixelsX(内幅), screen::twipsToPixelsY(内高));

  auto 見出し = [this](const char* name, const QString& text, double left, double top) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(字体(10.5));
    配置(l, {left, top, 900, 255});
    return l;
  };
  Label1 = 見出し("Label1", QStringLiteral("客層"), 1140, 405);
  Label2 = 見出し("Label2", QStringLiteral("掛率 ％"), 1650, 390);

  Picture2 = new ScrollPictureBox(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  背景設定(Picture2, Qt::white);
  配置(Picture2, 窓位置);
  Picture内側 = Picture2->シート();
  Picture内側->setObjectName(QStringLiteral("Picture内側"));
  背景設定(Picture内側, Qt::white);
  配置(Picture内側, {0, 0, 窓位置.width(), 窓位置.height()});
  VScroll1 = Picture2->巻取り棒();
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {棒左 - 窓位置.left(), 0, 棒幅, 窓位置.height()});
  // Change and Scroll alike.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture内側, -v); });

  auto* 札 = new QLabel(Picture内側);
  札->setObjectName(QStringLiteral("Lbl客層"));
  札->setFont(字体(11));
  札->setAlignment(Qt::AlignCenter);
  配置(札, {0, 0, 札幅, 欄高});
  Lbl客層 = new LabelArray(札, this);
  auto* 欄 = new QLineEdit(Picture内側);
  欄->setObjectName(QStringLiteral("Txt掛率"));
  欄->setProperty("index", 0);
  欄->setFont(字体(11));
  欄->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  配置(欄, {札幅, 0, 欄幅, 欄高});
  // The template is element 0, so a row's number is also its index in boxes_, and 行数() is the size
  // less one.
  boxes_.append(欄);

  Picture1 = new ExplanationBox(this);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFont(字体(9));
  背景設定(Picture1, Qt::white);
  配置(Picture1, {3285, 720, 4230, 4545});

  Comキャンセル = new QPushButton(QStringLiteral("戻 る"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  // Enter belongs to the rate boxes; Escape closes through reject().
  Comキャンセル->setAutoDefault(false);
  配置(Comキャンセル, {1335, 5505, 1200, 450});
  // reject() ends in done(), where the entry of the focused box is saved.
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  客層行作成();
  客層表示();
  // The distance in twips that the sheet can move. With a box height of 285, 13 rows need 13 ×
  // 327.75 + 163.875, about 4425, which is less than the viewport's 4635, so the bar gets an empty
  // range. 20 rows need about 6719 and give a range of 0 to 2084.
  const double 最大 = 配置値(Picture内側).height() - 窓位置.height();
  if (最大 < 0) {
    VScroll1->setRange(0, 0);
  } else {
    VScroll1->setRange(0, int(std::lround(最大)));
    // A short distance would round to a step of 0: 20 / 50 is 0.4. The lower limit of 1 keeps the
    // arrows working.
    VScroll1->setSingleStep(std::max(1, int(std::lround(最大 / 50))));
    VScroll1->setPageStep(std::max(1, int(std::lround(最大 / 10))));
  }
  左上設定(Picture内側, 0, 0);
  解説();
  if (QLineEdit* e = 掛率欄(1)) e->setFocus();
}

void TierRatesScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A dialog can be shown again after it was closed; without this reset, leaving a box would no
  // longer save.
  閉じ中 = false;
  // Centred on the first show only, so a later show keeps the place the user gave the window.
  if (配置済み) return;
  配置済み = true;
  screen_place::中央配置(this, nullptr, 500);
}

int TierRatesScreen::FUN全層数MAX() { return 売価掛率::FUN全層数MAX(); }

// Makes one label and one box per tier from the two templates, which are resized first because the
// rows take their measures from them. Rows follow each other at the box height: with 285, row 3
// starts at 570.
void TierRatesScreen::客層行作成() {
  const int n = FUN全層数MAX();
  QLabel* 札0 = (*Lbl客層)[0];
  QLineEdit* 欄0 = boxes_[0];
  const double h = 配置値(欄0).height();
  const QRectF 札型(0, 0, 配置値(札0).width(), 1.15 * h);
  配置(札0, 札型);
  // The box overlaps the label by 10 twips, so no gap shows between them.
  const QRectF 欄型(札型.left() + 札型.width() - 10, 0, 配置値(欄0).width(), h);
  配置(欄0, 欄型);
  for (int i = 1; i <= n; ++i) {
    QLabel* l = Lbl客層->Load(i);
    上端設定(l, (i - 1) * h);
    l->setText(QString::number(i));
    l->show();
    auto* e = new QLineEdit(Picture内側);
    e->setObjectName(欄0->objectName());
    e->setProperty("index", i);
    e->setFont(欄0->font());
    e->setAlignment(欄0->alignment());
    入力モード設定(e, 入力モード::オフ);
    配置(e, 欄型.translated(0, (i - 1) * h));
    // Installed on the real rows only; the filter is what saves an entry and handles Enter.
    e->installEventFilter(this);
    e->show();
    boxes_.append(e);
  }
  札0->hide();
  欄0->hide();
  配置(Picture内側, {0, 0, 窓位置.width(), n * 札型.height() + 札型.height() / 2});
  VScroll1->raise();
}

void TierRatesScreen::客層表示() {
  QStringList 層;
  try {
    層 = 売価掛率::客層一覧();
  } catch (const db::DbError&) {
    // When the tiers cannot be read, the rows keep what they show.
    障害通知(番号付き障害文(std::current_exception(), this));
    return;
  }
  // The rows were made for the tiers at opening; tiers added since have none.
  for (int k = 1; k <= 層.size() && k <= 行数(); ++k) {
    (*Lbl客層)[k]->setText(層[k - 1].trimmed());
    // Rates are read row by row, so an error in one row clears that box and the others are still
    // filled.
    掛率表示(k, 層[k - 1].trimmed());
  }
}

void TierRatesScreen::掛率表示(int 行, const QString& 客層) {
  QLineEdit* e = 掛率欄(行);
  if (!e) return;
  try {
    e->setText(売価掛率::掛率表示文(客層));
  } catch (const db::DbError&) {
    e->clear();
    障害通知(番号付き障害文(std::current_exception(), this));
  }
}

void TierRatesScreen::保存実行(int 行) {
  QLineEdit* e = 掛率欄(行);
  if (!e) return;
  try {
    // The label's text is the key under which the rate is stored, so a label must not be given any
    // other text while its box can be edited.
    売価掛率::保存実行((*Lbl客層)[行]->text().trimmed(), e->text());
  } catch (const db::DbError&) {
    障害通知(番号付き障害文(std::current_exception(), this));
  }
}

void TierRatesScreen::解説() {
  // The height of one text line in twips: 25 × 9 points = 225, a quarter more than the 180 twips
  // of the font itself. The step 1.5 is then drawn at 337.5, and the half steps part the
  // paragraphs.
  const double u = 25 * Picture1->font().pointSizeF();
  static const struct {
    double 段;
    const char* 文;
  } 行一覧[] = {
      {0.5, "ここでは顧客のランクに応じた"},
      {1.5, "販売価格の掛率を設定します。"},
      {3, "掛率の対象となるランクは"},
      {4, "顧客台帳の客層です。"},
      {5.5, "売上げ処理の時に"},
      {6.5, "商品を登録した時点の販売価格に対して"},
      {7.5, "ここで設定した掛率で売り価格が計算され"},
      {8.5, "て表示されます。"},
      {10, "そのためには 予め"},
      {11, "商品登録時点では売り単価"},
      {12, "顧客台帳では客層を"},
      {13, "登録しておかなければなりません。"},
  };
  Picture1->消去();
  for (const auto& l : 行一覧) Picture1->行追加(150, l.段 * u, QString::fromUtf8(l.文));
}

int TierRatesScreen::行番号(QObject* o) const {
  // Starts at 1, so 0 can mean "not a rate box". done() relies on this when the focus is on the
  // button or nowhere.
  for (int i = 1; i < boxes_.size(); ++i)
    if (boxes_[i] == o) return i;
  return 0;
}

bool TierRatesScreen::eventFilter(QObject* o, QEvent* e) {
  const int k = 行番号(o);
  if (k == 0) return QDialog::eventFilter(o, e);
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Moving the focus is enough to save: the old box then gets FocusOut and goes through the
      // branch below.
      掛率欄(k < 行数() ? k + 1 : 1)->setFocus(Qt::OtherFocusReason);
      // Keeps Enter from going on to the box and the dialog.
      return true;
    }
  } else if (e->type() == QEvent::FocusOut && !閉じ中) {
    // Another window taking the activation (a message box, another
    // program) is no leaving of the box.
    if (!box_events::窓切替(e)) {
      // The save must come before the rows are read again, or the stored rate would overwrite the
      // new entry.
      保存実行(k);
      客層表示();
    }
  }
  return QDialog::eventFilter(o, e);
}

void TierRatesScreen::done(int r) {
  if (!閉じ中) {
    // Set before the save, because a notice or the hiding of the window can take the focus from
    // the box and would otherwise save it again.
    閉じ中 = true;
    // Closing without leaving the box: its entry is kept as leaving it
    // would keep it.
    if (const int k = 行番号(focusWidget())) 保存実行(k);
  }
  QDialog::done(r);
}
