#include "masters/ui/visit_order_screen.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/startup_loads.h"
#include "common/text_helpers.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/scroll_pickers.h"
#include "masters/ui/tier_picker.h"
#include "masters/visit_order.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

using screen_font::字体;

using control_array::配置;
using control_array::配置値;

namespace {

constexpr double 初期幅 = 11910, 初期高 = 7845;
constexpr double 最小幅 = 12000;
constexpr double 表左 = 120, 表上 = 120;
constexpr long long 赤 = 255, 白 = 0x00FFFFFF;
constexpr double 列幅[] = {100, 700, 700, 1900, 3800, 1000, 500, 650};

void 色設定(QWidget* w, const QColor& 文字, const QColor& 背景) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, 文字);
  p.setColor(QPalette::Text, 文字);
  p.setColor(QPalette::Window, 背景);
  p.setColor(QPalette::Base, 背景);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

const QString 一名案内 = QStringLiteral("移動したい顧客をクリックしてください。");
const QString 移動先案内 = QStringLiteral("移動先をクリックしてください。");

}  // namespace

VisitOrderScreen::VisitOrderScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("顧客_訪問順並替"));
  setWindowTitle(QStringLiteral("顧客の並替え"));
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
  auto 選択肢 = [this](const char* name, const QString& text, const QString& tip, double top) {
    auto* o = new QRadioButton(text, Frm並替え作業);
    o->setObjectName(QString::fromUtf8(name));
    o->setToolTip(tip);
    o->setFont(字体(11));
    配置(o, {150, top, 1600, 360});
    return o;
  };
  Option顧客名で = 選択肢("Option顧客名で", QStringLiteral("１名ずつ"),
                         QStringLiteral("一名ずつ 顧客を 指定して 並替える時 ﾁｪｯｸします"), 360);
  Option郵便番号で = 選択肢("Option郵便番号で", QStringLiteral("郵便番号で"),
                           QStringLiteral("郵便番号の単位でまとめて並替える時ﾁｪｯｸします"), 840);
  Option地区名で = 選択肢("Option地区名で", QStringLiteral("地区名で"),
                         QStringLiteral("地区名単位でまとめて並替える時ﾁｪｯｸします"), 1320);
  Option客層で = 選択肢("Option客層で", QStringLiteral("客層で"),
                       QStringLiteral("客層でまとめて並替えるときﾁｪｯｸします"), 1800);

  Check客層 = new QCheckBox(QStringLiteral("ABクラス"), this);
  Check客層->setObjectName(QStringLiteral("Check客層"));
  Check客層->setToolTip(QStringLiteral("リストが多過ぎる場合　A・B客だけのリストに絞り込みます"));
  Check客層->setFont(字体(11));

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

  connect(Option顧客名で, &QRadioButton::clicked, this, [this] { 最初から(); });
  // The pickers open on the press, as the option is pressed.
  connect(Option郵便番号で, &QRadioButton::pressed, this, [this] { 郵便番号選択(); });
  connect(Option地区名で, &QRadioButton::pressed, this, [this] { 地区選択(); });
  connect(Option客層で, &QRadioButton::pressed, this, [this] { 客層選択(); });
  connect(Check客層, &QCheckBox::clicked, this, [this] { 顧客リスト表示(); });
  connect(MSFlexGrid1, &FlexGrid::mouseDown, this, [this](Qt::MouseButton b, int row, int) {
    if (b == Qt::LeftButton && row >= 1) 行押下();
  });
  connect(MSFlexGrid1, &FlexGrid::leaveCell, this, [this] { 目印消去(); });
  connect(Com取り消し, &QPushButton::clicked, this, [this] {
    最初から();
    目印消去();
  });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
  });

  // Opening.
  MSFlexGrid1->setCols(8);
  MSFlexGrid1->setFixedCols(1);
  Txt_待ち下さい->hide();
  Txt_待ち下さい->raise();
  最初から();
  if (運用形態 == QStringLiteral("クライアント")) {
    Option地区名で->setEnabled(false);
    Option客層で->setEnabled(false);
  }
  最大数読込み();
  顧客リスト表示();
  大きさ合わせ();
}

void VisitOrderScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // Placed once it stands in its frame, which the menu gives it after construction.
  if (配置済み) return;
  配置済み = true;
  フォーム位置復元(this, 最小幅, 0);
}

// Escape reaches the window from any control that leaves it unused.
void VisitOrderScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    Comキャンセル->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void VisitOrderScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  e->accept();
}

void VisitOrderScreen::顧客リスト表示() {
  const bool 担当者のみ = 運用形態 == QStringLiteral("クライアント");
  QVariantList 値;
  if (担当者のみ) 値 << QString::number(本機担当ID);
  db::Query q(共通接続, 顧客並順::一覧SQL(担当者のみ, Check客層->isChecked()), 値);
  MSFlexGrid1->fill(q);
  for (int c = 0; c < 8; ++c) MSFlexGrid1->setColWidth(c, 列幅[c]);
  最終行 = 0;
}

void VisitOrderScreen::最初から() {
  移動元位置 = 0;
  移動先位置 = 0;
  移動顧客ID.clear();
  Option顧客名で->setChecked(true);
  Lbl対象MSG->setText(QStringLiteral("移動対象の顧客名"));
  Lbl移動対照顧客No->clear();
  Lbl対象顧客名->clear();
  Lbl移動MSG->setText(一名案内);
  Com取り消し->hide();
}

void VisitOrderScreen::群の開始(QRadioButton* o, const QString& 表題, const QString& 案内) {
  // The picker takes the mouse before the button sees its release.
  o->setDown(false);
  o->setChecked(true);
  Lbl対象MSG->setText(表題);
  Lbl移動対照顧客No->clear();
  Lbl対象顧客名->clear();
  Lbl移動MSG->setText(案内);
  Com取り消し->hide();
}

void VisitOrderScreen::群の選択済み() {
  Lbl移動MSG->setText(移動先案内);
  Com取り消し->show();
}

void VisitOrderScreen::郵便番号選択() {
  群の開始(Option郵便番号で, QStringLiteral("移動対象の郵便番号"), QStringLiteral("移動する地区名をクリックしてください。"));
  選択郵便番号 = 半角空白除去(PostalCodePicker::Fun郵便番号_選択(QStringLiteral("顧客"), 選択地区));
  if (選択郵便番号.isEmpty()) {
    最初から();
    return;
  }
  Lbl移動対照顧客No->setText(選択郵便番号);
  Lbl対象顧客名->setText(選択地区);
  群の選択済み();
}

void VisitOrderScreen::地区選択() {
  群の開始(Option地区名で, QStringLiteral("移動対象の地区名"), QStringLiteral("移動する地区名をクリックしてください。"));
  // Beside the mode frame, its top-left on the frame's top-right corner.
  const QPoint 枠 = Frm並替え作業->mapToGlobal(QPoint(Frm並替え作業->width(), 0));
  選択地区ID = DistrictPicker::Fun地区のID取得(
      QPoint(int(screen::pixelsToTwipsX(枠.x())), int(screen::pixelsToTwipsY(枠.y()))));
  if (選択地区ID == 0) {
    最初から();
    return;
  }
  選択地区名 = FUN地区名取得(選択地区ID);
  Lbl対象顧客名->setText(選択地区名);
  群の選択済み();
}

void VisitOrderScreen::客層選択() {
  群の開始(Option客層で, QStringLiteral("移動対象の客層"), QStringLiteral("移動先対象の客層をクリックしてください。"));
  // Top level with this window's inner area, right edge on the option frame's left.
  const QPoint 内 = mapToGlobal(QPoint(0, 0));
  const QPoint 枠 = Frm並替え作業->mapToGlobal(QPoint(0, 0));
  const QPoint 左上(int(screen::pixelsToTwipsX(枠.x()) - TierPicker::幅()), int(screen::pixelsToTwipsY(内.y())));
  const QString 答え = TierPicker::Fun仕客層の取得(QStringLiteral("顧客"), 左上);
  if (半角空白除去(答え) == QStringLiteral("キャンセル")) {
    最初から();
    return;
  }
  選択客層 = 半角空白除去(答え);
  Lbl対象顧客名->setText(選択客層);
  群の選択済み();
}

void VisitOrderScreen::行押下() {
  const int 行 = MSFlexGrid1->Row();
  // The blank row of an empty list is no customer.
  if (MSFlexGrid1->TextMatrix(行, 1).trimmed().isEmpty()) return;
  try {
    移動(行);
  } catch (const db::DbError& e) {
    Txt_待ち下さい->hide();
    msgbox::MsgBox("エラーNO = " + QString::number(e.number()) + " : エラー内訳 = " + e.text(), msgbox::vbCritical);
    顧客リスト表示();
    最初から();
  } catch (const std::exception& e) {
    Txt_待ち下さい->hide();
    msgbox::MsgBox(QString::fromUtf8(e.what()), msgbox::vbCritical);
    顧客リスト表示();
    最初から();
  }
}

void VisitOrderScreen::移動(int 行) {
  最終行 = 行;
  MSFlexGrid1->setCellBackColor(行, 1, 赤);
  const int32_t 並順 = 顧客並順::位置値(MSFlexGrid1->TextMatrix(行, 2));
  const QString 名 = MSFlexGrid1->TextMatrix(行, 3);
  beep::鳴らす();

  if (Option顧客名で->isChecked()) {
    if (sql_functions::Val(Lbl移動対照顧客No->text()) == 0) {
      移動元位置 = 並順;
      移動顧客ID = MSFlexGrid1->TextMatrix(行, 1);
      Lbl移動対照顧客No->setText(QString::number(移動元位置));
      Lbl対象顧客名->setText(名);
      Lbl対象MSG->setText(QStringLiteral("移動対象の顧客名"));
      Lbl移動MSG->setText(移動先案内);
      Com取り消し->show();
      return;
    }
    beep::鳴らす();
    移動先位置 = 並順;
    if (移動先位置 == 移動元位置) {
      beep::鳴らす();
      return;
    }
    if (Fun了解MSG(名, Lbl対象顧客名->text()) == 0) {
      顧客名で入替(移動顧客ID, 移動元位置, 移動先位置);
      Txt_待ち下さい->hide();
    }
    顧客リスト表示();
    最初から();
    return;
  }

  beep::鳴らす();
  移動先位置 = 並順;
  QString 対象;
  if (Option郵便番号で->isChecked()) 対象 = 選択地区 + QStringLiteral("地区の顧客");
  else if (Option地区名で->isChecked()) 対象 = 選択地区名 + QStringLiteral("地区の顧客");
  else 対象 = 選択客層 + QStringLiteral("客層の顧客");
  if (Fun了解MSG(名, 対象) == 0) {
    if (Option郵便番号で->isChecked()) 郵便番号地区単位で入替(選択郵便番号, 移動先位置);
    else if (Option地区名で->isChecked()) 地区名で入替(選択地区ID, 移動先位置);
    else 客層で入替(選択客層, 移動先位置);
    Txt_待ち下さい->hide();
    msgbox::MsgBox(QStringLiteral("並べ替え終了"), msgbox::vbInformation);
  }
  顧客リスト表示();
  最初から();
}

int16_t VisitOrderScreen::Fun了解MSG(const QString& 対象名, const QString& 移動対象) {
  beep::鳴らす();
  if (msgbox::MsgBox(移動対象 + " を " + 対象名 + "の後ろに 並べ替えを します。",
                     msgbox::vbYesNo + msgbox::vbExclamation) != msgbox::vbYes)
    return 1;
  Txt_待ち下さい->show();
  Txt_待ち下さい->raise();
  Lbl移動MSG->setText(QStringLiteral("顧客台帳の書き換え  中"));
  repaint();
  return 0;
}

void VisitOrderScreen::顧客名で入替(const QString& 顧客ID, int32_t 元位置, int32_t 先位置) {
  顧客並順::顧客名で入替(顧客ID, 元位置, 先位置);
}

void VisitOrderScreen::郵便番号地区単位で入替(const QString& 郵便番号, int32_t 先位置) {
  顧客並順::郵便番号地区単位で入替(郵便番号, 先位置);
}

void VisitOrderScreen::地区名で入替(int16_t 地区ID, int32_t 先位置) { 顧客並順::地区名で入替(地区ID, 先位置); }

void VisitOrderScreen::客層で入替(const QString& 客層, int32_t 先位置) { 顧客並順::客層で入替(客層, 先位置); }

// Only the latest clicked row keeps its mark.
void VisitOrderScreen::目印消去() {
  if (最終行 >= 1 && 最終行 < MSFlexGrid1->Rows()) MSFlexGrid1->setCellBackColor(最終行, 1, 白);
}

void VisitOrderScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  大きさ合わせ();
}

void VisitOrderScreen::大きさ合わせ() {
  const double 高 = screen::pixelsToTwipsY(height());
  const double 幅 = screen::pixelsToTwipsX(width());
  QRectF 表 = 配置値(MSFlexGrid1);
  if (!MSFlexGrid1->property("twipsRect").isValid()) 表 = {表左, 表上, 初期幅 - 2200, 初期高 - 1550};
  表.moveTopLeft({表左, 表上});
  if (高 - 1550 > 0) 表.setHeight(高 - 1550);
  if (幅 - 2200 > 0) 表.setWidth(幅 - 2200);
  配置(MSFlexGrid1, 表);
  配置(Frm_1, {表.left(), 表.top() + 表.height() - 100, 表.width(), 1300});
  const double 枠左 = 表.left() + 表.width() + 50;
  配置(Frm並替え作業, {枠左, 表上, 1900, 2400});
  配置(Check客層, {枠左 + 200, 表上 + 2600, 1700, 360});
  配置(Comキャンセル, {枠左, 表上 + 3200, 1700, 450});
}
