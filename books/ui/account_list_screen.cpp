/*
 * Shows the chart of accounts as text lines drawn onto an in-memory page whose picture sits in a
 * scrolling view port. Both views and the print result go through 描画, which keeps the rows, sizes
 * the page, paints it and then refits the scroll bar. The first list is loaded when the window is
 * shown, and the two list buttons replace it later. Printing picks its pages by the text of Lbl種別,
 * so that label has to change together with the view.
 */
#include "books/ui/account_list_screen.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <cmath>

#include "books/ui/account_ui_parts.h"
#include "common/ui/fault_notice.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"

using namespace control_array;
using 部品作り::ボタン;

namespace {
constexpr double 行高 = 240;     // one line of the character scale
constexpr double 面幅 = 7815;
constexpr double 最少行数 = 100;  // the design's drawing area

}  // namespace

AccountListScreen::AccountListScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_勘定科目一覧"));
  setWindowTitle(QStringLiteral("補助科目一覧"));
  setProperty("HelpContextID", 64);
  背景設定(this, QColor(192, 255, 255));
  resize(screen::twipsToPixelsX(9720), screen::twipsToPixelsY(7950));

  auto* 題 = new QLabel(QStringLiteral("勘定科目一覧表"), this);
  題->setObjectName(QStringLiteral("Label1"));
  配置(題, {135, 30, 2400, 255});
  Lbl種別 = new QLabel(QStringLiteral("五十音順"), this);
  Lbl種別->setObjectName(QStringLiteral("Lbl種別"));
  配置(Lbl種別, {2700, 30, 1800, 255});

  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  背景設定(Picture2, QColor(255, 255, 240));
  配置(Picture2, {135, 300, 面幅, 7200});
  Picture1 = new QLabel(Picture2);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  配置(Picture1, {0, 0, 面幅, 最少行数 * 行高});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {135 + 面幅, 300, 255, 7200});
  // The scroll value counts lines, so the drawing area moves up by whole lines: value 5 puts its
  // top at -1200 twips.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture1, -v * 行高); });
  wheel_scroll::棒に渡す(Picture2, VScroll1);

  Com五十音順 = ボタン(this, "Com五十音順", QStringLiteral("五十音順"), QRectF(8340, 600, 1200, 480));
  Com部門別 = ボタン(this, "Com部門別", QStringLiteral("部門別"), QRectF(8340, 1320, 1200, 480));
  Com印刷 = ボタン(this, "Com印刷", QStringLiteral("印  刷"), QRectF(8340, 2520, 1200, 480));
  Comキャンセル = ボタン(this, "Comキャンセル", QStringLiteral("閉じる"), QRectF(8340, 6600, 1200, 480));
  // 描画 keeps the current scroll offset, so going back to the first line is a separate step after
  // the redraw.
  connect(Com五十音順, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      Lbl種別->setText(QStringLiteral("五十音順"));
      五十音順_画面();
      VScroll1->setValue(0);
    });
  });
  connect(Com部門別, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      Lbl種別->setText(QStringLiteral("部門別"));
      部門別_画面();
      VScroll1->setValue(0);
    });
  });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印刷(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(面幅, 最少行数 * 行高));
  面_ = std::make_unique<printing::キャンバス>(面先_);
  フォーム位置復元(this, 0, 0);
}

AccountListScreen::~AccountListScreen() = default;

// A spontaneous show event comes from the window system, for instance on restore from minimized,
// and does not reload the list.
void AccountListScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The chart that cannot be read now: the window says so and closes.
  if (!e->spontaneous() && !障害表示(this, [this] { 五十音順_画面(); })) 開けずに閉じる(this);
}

void AccountListScreen::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}

void AccountListScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double 高 = screen::pixelsToTwipsY(height());
  if (高 > 1001) {
    高さ設定(Picture2, 高 - 1000);
    高さ設定(VScroll1, 高 - 1000);
    巻取り範囲();
  }
  // Holds the width at 10000 twips. This resize brings another resize event, and the tolerance of
  // 20 twips lets pixel rounding pass so that it ends there.
  if (!isMaximized() && !isMinimized() && std::abs(screen::pixelsToTwipsX(width()) - 10000) > 20)
    resize(screen::twipsToPixelsX(10000), height());
}

void AccountListScreen::巻取り範囲() {
  const double 表示行数 = 配置値(Picture2).height() / 行高;
  // Two spare lines follow the last row. A view port 7200 twips high shows 30 lines, so 100 rows
  // give a maximum of 72; 20 rows would give -8, which becomes 0, no scrolling.
  VScroll1->setMaximum(std::max(0, int(std::lround(double(表示行_.size()) + 2 - 表示行数))));
  wheel_scroll::頁を合わせる(VScroll1, 表示行数);
}

void AccountListScreen::描画(const QList<一覧行>& 行) {
  // Stored first because 巻取り範囲 at the end takes the line count from it.
  表示行_ = 行;
  // The drawing area holds the whole list, however long the chart.
  const double 行数 = std::max(最少行数, double(行.size()) + 2);
  面先_->大きさ変更(QSizeF(面幅, 行数 * 行高));
  面_->FontName = QStringLiteral("ＭＳ ゴシック");
  面_->FontSize = 9;
  面_->BackColor = 0xF0FFFF;
  一覧描画(*面_, 行);
  配置(Picture1, {0, -VScroll1->value() * 行高, 面幅, 行数 * 行高});
  Picture1->setPixmap(QPixmap::fromImage(表示画像()));
  巻取り範囲();
}

QImage AccountListScreen::表示画像() const { return 面先_->ページ(1); }

void AccountListScreen::五十音順_画面() { 描画(五十音順行(false)); }
void AccountListScreen::部門別_画面() { 描画(部門別行()); }

void AccountListScreen::印刷実行(const QList<QList<一覧行>>& 頁) {
  // The pages were built by the caller before this point, so the shown list is blanked only once
  // they exist.
  描画({});
  const std::optional<int> 誤り = 一覧印刷(printing::Printer(), 頁);
  QList<一覧行> 結果;
  // Eleven empty rows push the result message down to the twelfth line.
  for (int i = 1; i < 12; ++i) 結果 << 一覧行{};
  if (誤り) 結果 << 一覧行{{1, "       ｴﾗｰ番号 = " + QString::number(*誤り)}};
  else 結果 << 一覧行{{30, 印刷終了文}};
  描画(結果);
}

namespace {
double 頁行数(printing::キャンバス& 機) { return 機.ScaleHeight() / 機.TextHeight(); }
}  // namespace

void AccountListScreen::五十音順_印刷() { 印刷実行(五十音順_頁(頁行数(printing::Printer()))); }
void AccountListScreen::部門別_印刷() { 印刷実行(部門別_頁(頁行数(printing::Printer()))); }

void AccountListScreen::印刷() {
  if (msgbox::MsgBox(Lbl種別->text() + "の 科目一覧表を印刷します", msgbox::vbInformation | msgbox::vbYesNo) !=
      msgbox::vbYes)
    return;
  if (Lbl種別->text() == QStringLiteral("部門別")) 部門別_印刷();
  else 五十音順_印刷();
  // The list area now holds the print result; a list button brings the rows back.
  VScroll1->setValue(0);
  VScroll1->setFocus();
}
