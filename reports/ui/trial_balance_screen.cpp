#include "reports/ui/trial_balance_screen.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/wheel_scroll.h"
#include "common/ui/fault_notice.h"

using screen_place::twips;

using 部品作り::部品;

namespace {

constexpr double 行高 = 240;  // a character row of the viewport

}  // namespace

TrialBalanceScreen::TrialBalanceScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("各_試算表"));
  setWindowTitle(QStringLiteral("試算表"));
  setProperty("MDI子", true);
  setProperty("ヘルプ番号", 38);
  control_array::背景設定(this, QColor(0xC0, 0xFF, 0xC0));
  resize(screen::twipsToPixelsX(10110), screen::twipsToPixelsY(8040));
  Picture2 = 部品(this, "Picture2", new QWidget);
  Picture2->setGeometry(twips(165, 15, 7755, 7695));
  control_array::背景設定(Picture2, Qt::white);
  Picture1 = 部品(Picture2, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture1->setGeometry(twips(270, 120, 7335, 6000));
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  VScroll1->setGeometry(twips(7860, 15, 255, 7665));
  Frame1 = 部品(this, "Frame1", new QGroupBox(QStringLiteral("決算月")));
  Frame1->setGeometry(twips(8340, 7095, 1620, 630));
  Combo1 = 部品(Frame1, "Combo1", new QComboBox);
  Combo1->setGeometry(twips(105, 225, 1425, 300));
  Com出力印刷 = 部品(this, "Com出力印刷", new QPushButton(QStringLiteral("印     刷")));
  Com出力印刷->setGeometry(twips(8355, 5535, 1545, 480));
  Comキャンセル = 部品(this, "Comキャンセル", new QPushButton(QStringLiteral("閉じる")));
  Comキャンセル->setGeometry(twips(8370, 6315, 1530, 495));
  for (QPushButton* b : {Com出力印刷, Comキャンセル}) {
    b->setAutoDefault(false);
    control_array::背景設定(b, QColor(0xFF, 0xC0, 0x80));
  }

  フォーム位置復元(this, 12000, 8500);
  開けた_ = 障害表示(this, [this] {
    t_.月設定(現在処理年月);
    処理年月リスト作成(t_.表示年月, Combo1);
    Combo1->setCurrentText(FUN年月和暦表示(t_.表示年月));
  });
  if (!開けた_) 開けずに閉じる(this);

  connect(Combo1, &QComboBox::activated, this, [this] { 障害表示(this, [this] { 月選択(); }); });
  connect(VScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { control_array::上端設定(Picture1, -v * 行高); });
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  // The window opens with the keyboard on the text, not on the month list,
  // which would take the page keys as another month.
  VScroll1->setFocusPolicy(Qt::StrongFocus);
  connect(Com出力印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com出力印刷_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { close(); });
}

TrialBalanceScreen::~TrialBalanceScreen() = default;

QString TrialBalanceScreen::今日() const { return QDate::currentDate().toString(QStringLiteral("MM-dd-yyyy")); }

bool TrialBalanceScreen::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate && 表示済み_ && !描画中_ && 開けた_) 活性化して表示();
  return QWidget::event(e);
}

void TrialBalanceScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (!表示済み_ && 開けた_) {
    表示済み_ = true;
    VScroll1->setFocus();
    活性化して表示();
  }
}

void TrialBalanceScreen::活性化して表示() {
  // The figures are read again on every activation; one that cannot be read
  // closes the window, or the box's own closing would activate it again.
  if (障害表示(this, [this] { 活性化(); })) return;
  描画中_ = false;
  開けた_ = false;
  Picture1->clear();
  開けずに閉じる(this);
}

void TrialBalanceScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const double h = screen::pixelsToTwipsY(height()) - 850;
  if (h > 1) {
    control_array::高さ設定(Picture2, h);
    control_array::高さ設定(VScroll1, h);
    wheel_scroll::頁を合わせる(VScroll1, h / 行高);
  }
}

void TrialBalanceScreen::keyPressEvent(QKeyEvent* e) {
  // The page keys move the text whatever button has the focus.
  if (e->key() == Qt::Key_PageDown || e->key() == Qt::Key_PageUp) {
    VScroll1->triggerAction(e->key() == Qt::Key_PageDown ? QAbstractSlider::SliderPageStepAdd
                                                         : QAbstractSlider::SliderPageStepSub);
    return;
  }
  QWidget::keyPressEvent(e);
}

void TrialBalanceScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}

void TrialBalanceScreen::活性化() {
  描画中_ = true;
  Picture1->setText(QStringLiteral("少しお待ちください"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  事象::描画処理();
  QApplication::restoreOverrideCursor();
  VScroll1->setValue(0);
  // the chart and the figures from one state of the book
  db::ReadScope 読む(共通接続);
  t_.科目読込み();
  試算表画面表示();
  描画中_ = false;
}

void TrialBalanceScreen::月選択() {
  Picture1->clear();
  事象::描画処理();
  QString 誤り;
  t_.月設定(FUN日付変換(Combo1->currentText(), QStringLiteral("yyyymm"), 誤り));
  試算表画面表示();
}

void TrialBalanceScreen::試算表画面表示() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    行_ = 読出し();
  } catch (...) {
    QApplication::restoreOverrideCursor();
    throw;
  }
  QApplication::restoreOverrideCursor();
  // the area holds what was drawn, however long, and the scroll bar reaches
  // its last row
  int 行数 = 0;
  for (const auto& r : 行_) 行数 += r.種 == 試算表行::区切り ? 2 : 1;
  auto 先 = std::make_shared<printing::プレビュー出力先>(QSizeF(7335, 1));
  printing::キャンバス c(先);
  c.FontName = QStringLiteral("ＭＳ ゴシック");
  c.FontSize = 9;
  const double 高さ = (行数 + 1) * c.TextHeight();
  先->大きさ変更(QSizeF(7335, 高さ));
  試算表描画(c, 行_, false);
  画像_ = 先->ページ(1);
  Picture1->setPixmap(QPixmap::fromImage(画像_));
  control_array::配置(Picture1, QRectF(270, -VScroll1->value() * 行高, 7335, 高さ));
  const double 見える = control_array::配置値(Picture2).height();
  VScroll1->setRange(0, std::max(0, int(std::ceil((高さ + 120 - 見える) / 行高))));
  wheel_scroll::頁を合わせる(VScroll1, 見える / 行高);
  VScroll1->setSingleStep(1);
}

QList<試算表行> TrialBalanceScreen::読出し() {
  // The inventories, the profit and the sums under one read lock: read one
  // by one while others post, debits and credits would disagree. Let go
  // before anything is drawn, where the printer may ask.
  db::ReadScope 読む(共通接続);
  t_.棚卸額と利益の算出();
  return t_.試算表出力(今日());
}

QImage TrialBalanceScreen::画面画像() const { return 画像_; }

void TrialBalanceScreen::Com出力印刷_Click() {
  if (msgbox::MsgBox(QStringLiteral("試算表を印刷します\r\nよろしいですか"), msgbox::vbYesNo + msgbox::vbInformation) !=
      msgbox::vbYes)
    return;
  printing::キャンバス& p = printing::Printer();
  p.FontName = QStringLiteral("ＭＳ ゴシック");
  const QList<試算表行> 行 = 読出し();
  try {
    試算表描画(p, 行, true);
  } catch (...) {
    try {
      p.KillDoc();
    } catch (const std::exception&) {
    }
    throw;
  }
  beep::鳴らす();
}
