/*
 * Puts up a fixed-size progress window for the year-end profit transfer. The transfer code holds a
 * 繰越利益処理表示 whose calls pass straight to the window, which changes the bar and then runs 事象::描画処理.
 * The bar starts at 0, and its maximum is given through 最大値設定.
 */
#include "books/ui/retained_earnings_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "common/ui/screen_place.h"
#include "platform/event_pump.h"
#include "platform/ui/fonts.h"

using screen_place::twips;

RetainedEarningsWindow::RetainedEarningsWindow(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("繰越利益処理Form"));
  setWindowTitle(QStringLiteral("繰越金処理中"));
  setFixedSize(twips(0, 0, 5400, 2400).size());
  auto* l1 = new QLabel(QStringLiteral("繰越利益の振替　処理中"), this);
  l1->setObjectName(QStringLiteral("Label1"));
  l1->setGeometry(twips(300, 240, 4800, 480));
  l1->setFont(screen_font::字体(14.25, true));
  auto* l2 = new QLabel(QStringLiteral("少しお待ち下さい"), this);
  l2->setObjectName(QStringLiteral("Label2"));
  l2->setGeometry(twips(300, 840, 4800, 360));
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setGeometry(twips(300, 1440, 4800, 360));
  ProgressBar1->setMinimum(0);
  screen_place::中央配置(this, nullptr, 100);
  show();
  raise();
}

void RetainedEarningsWindow::最大値設定(int 最大値) {
  ProgressBar1->setMaximum(最大値);
  事象::描画処理();
}

void RetainedEarningsWindow::進捗設定(int 値) {
  ProgressBar1->setValue(値);
  事象::描画処理();
}

namespace {

// Owns the window through 窓, so destroying this object takes the window off the screen. The window
// shows itself in its constructor, so making the adapter is enough to display it.
struct 窓表示 : 繰越利益処理表示 {
  std::unique_ptr<RetainedEarningsWindow> 窓 = std::make_unique<RetainedEarningsWindow>(screen_place::開く窓());
  void 最大値設定(int v) override { 窓->最大値設定(v); }
  void 進捗設定(int v) override { 窓->進捗設定(v); }
};

}  // namespace

std::unique_ptr<繰越利益処理表示> 繰越利益処理窓作成() { return std::make_unique<窓表示>(); }
