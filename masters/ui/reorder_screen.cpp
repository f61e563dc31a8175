#include "masters/ui/reorder_screen.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

using control_array::配置;
using control_array::配置値;
using screen_font::字体;

namespace {

constexpr double 表左 = 120, 表上 = 120;
constexpr long long 赤 = 255, 白 = 0x00FFFFFF;

void 色設定(QWidget* w, const QColor& 文字, const QColor& 背景) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, 文字);
  p.setColor(QPalette::Text, 文字);
  p.setColor(QPalette::Window, 背景);
  p.setColor(QPalette::Base, 背景);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

ReorderScreen::ReorderScreen(QWidget* parent, const QString& 名前, const QString& 表題, double 初期幅,
                             double 初期高, double 最小幅)
    : QWidget(parent), 初期幅_(初期幅), 初期高_(初期高), 最小幅_(最小幅) {
  setObjectName(名前);
  setWindowTitle(表題);
  setProperty("HelpContextID", 52);
  setProperty("MDI子", true);
  if (parent) setWindowFlag(Qt::Window);
  setFont(字体(9));
  resize(screen::twipsToPixelsX(初期幅), screen::twipsToPixelsY(初期高));

  MSFlexGrid1 = new FlexGrid(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->setFont(字体(9));

  Frm_1 = new QGroupBox(this);
  Frm_1->setObjectName(QStringLiteral("Frm_1"));
  // The frame's top edge tucks under the list's bottom edge, so the list's
  // last row and border show whole.
  Frm_1->stackUnder(MSFlexGrid1);
  auto ラベル = [this](const char* name, const QRectF& r, const QColor& 文字, double pt, bool bold = false) {
    auto* l = new QLabel(Frm_1);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(字体(pt, bold));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    色設定(l, 文字, Qt::white);
    配置(l, r);
    return l;
  };
  Lbl対象MSG = ラベル("Lbl対象MSG", {120, 240, 2600, 330}, Qt::blue, 11);
  Lbl移動対照顧客No = ラベル("Lbl移動対照顧客No", {2800, 240, 1400, 330}, Qt::red, 11);
  Lbl対象顧客名 = ラベル("Lbl対象顧客名", {4300, 240, 3900, 330}, Qt::red, 11, true);
  Lbl移動MSG = ラベル("Lbl移動MSG", {120, 720, 8000, 450}, Qt::red, 12);
  Com取り消し = new QPushButton(QStringLiteral("取り消し"), Frm_1);
  Com取り消し->setObjectName(QStringLiteral("Com取り消し"));
  配置(Com取り消し, {8300, 240, 1200, 450});

  Frm並替え作業 = new QGroupBox(QStringLiteral("並替え作業"), this);
  Frm並替え作業->setObjectName(QStringLiteral("Frm並替え作業"));
}

QRadioButton* ReorderScreen::選択肢(const char* 名前, const QString& 表示, const QString& 案内, double 上) {
  auto* o = new QRadioButton(表示, Frm並替え作業);
  o->setObjectName(QString::fromUtf8(名前));
  o->setToolTip(案内);
  o->setFont(字体(11));
  配置(o, {150, 上, 1600, 360});
  return o;
}

void ReorderScreen::仕上げ() {
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));

  Txt_待ち下さい = new QLineEdit(QStringLiteral("少しお待ち下さい。"), this);
  Txt_待ち下さい->setObjectName(QStringLiteral("Txt_待ち下さい"));
  Txt_待ち下さい->setReadOnly(true);
  Txt_待ち下さい->setFocusPolicy(Qt::NoFocus);
  Txt_待ち下さい->setAlignment(Qt::AlignCenter);
  Txt_待ち下さい->setFont(字体(24));
  色設定(Txt_待ち下さい, Qt::red, colour::fromVb(0x0080FF80));
  配置(Txt_待ち下さい, {2500, 2500, 5500, 800});

  connect(MSFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton b, int row, int) {
    if (b == Qt::LeftButton && row >= 1) 行押下();
  });
  connect(MSFlexGrid1, &FlexGrid::leaveCell, this, [this] { 目印消去(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
  });
}

void ReorderScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Placed once it stands in its frame, which the menu gives it after construction.
  if (配置済み) return;
  配置済み = true;
  フォーム位置復元(this, 最小幅_, 0);
}

// Escape reaches the window from any control that leaves it unused.
void ReorderScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    Comキャンセル->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void ReorderScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  e->accept();
}

void ReorderScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  大きさ合わせ();
}

void ReorderScreen::行押下() {
  try {
    移動(MSFlexGrid1->Row());
  } catch (const program_end::終了&) {
    throw;
  } catch (const std::exception&) {
    Txt_待ち下さい->hide();
    障害通知(番号付き障害文(std::current_exception(), this));
    顧客リスト表示();
    最初から();
  }
}

int16_t ReorderScreen::了解確認(const QString& 対象名, const QString& 移動対象, const QString& 書換え中) {
  beep::鳴らす();
  if (msgbox::MsgBox(移動対象 + " を " + 対象名 + "の後ろに 並べ替えを します。",
                     msgbox::vbYesNo + msgbox::vbExclamation) != msgbox::vbYes)
    return 1;
  Txt_待ち下さい->show();
  Txt_待ち下さい->raise();
  Lbl移動MSG->setText(書換え中);
  repaint();
  return 0;
}

void ReorderScreen::目印(int 行) {
  最終行 = 行;
  MSFlexGrid1->setCellBackColor(行, 1, 赤);
}

void ReorderScreen::目印消去() {
  if (最終行 >= 1 && 最終行 < MSFlexGrid1->Rows()) MSFlexGrid1->setCellBackColor(最終行, 1, 白);
}

double ReorderScreen::表と対象枠(double 下余白, double 重なり) {
  const double 高 = screen::pixelsToTwipsY(height());
  const double 幅 = screen::pixelsToTwipsX(width());
  QRectF 表 = 配置値(MSFlexGrid1);
  if (!MSFlexGrid1->property("twipsRect").isValid()) 表 = {表左, 表上, 初期幅_ - 2200, 初期高_ - 下余白};
  表.moveTopLeft({表左, 表上});
  if (高 - 下余白 > 0) 表.setHeight(高 - 下余白);
  if (幅 - 2200 > 0) 表.setWidth(幅 - 2200);
  配置(MSFlexGrid1, 表);
  配置(Frm_1, {表.left(), 表.top() + 表.height() - 重なり, 表.width(), 1300});
  return 表.left() + 表.width() + 50;
}
