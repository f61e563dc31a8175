#pragma once
// 繰越利益処理Form: shown while the year-end transfers are rewritten with
// "表示"; its progress bar counts the closed years.
#include <QWidget>
#include <memory>

#include "books/retained_earnings.h"

class QProgressBar;

class RetainedEarningsWindow : public QWidget {
  Q_OBJECT
 public:
  explicit RetainedEarningsWindow(QWidget* parent = nullptr);
  void 最大値設定(int 最大値);
  void 進捗設定(int 値);
  QProgressBar* ProgressBar1;
};
using 繰越利益処理Form = RetainedEarningsWindow;

// The window as the transfer routine sees it; it goes when the routine ends.
std::unique_ptr<繰越利益処理表示> 繰越利益処理窓作成();
