#pragma once
// 各_営業日報: shows and prints the daily business report of the working
// date's month area, and moves the month's update mark.
#include <QWidget>
#include <functional>
#include <memory>

#include "reports/daily_report.h"

class QLabel;
class QMdiSubWindow;
class QPushButton;
class QScrollArea;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class 日報面;

class DailyReportScreen : public QWidget {
  Q_OBJECT
 public:
  explicit DailyReportScreen(QWidget* parent = nullptr);
  ~DailyReportScreen() override;

  void 売上日報画面();
  void 現金日計表画面();
  void 振替伝票画面();
  void Com印刷_Click();
  // true when the update was made.
  bool Com更新_Click();
  void モード切替();

  const 日報状態& 状態() const { return 状態_; }
  int 更新未済FLAG = 0;
  QImage 画面画像() const;

  QLabel* Lbl月度;
  QLabel* Lbl再印刷;
  QPushButton* Com売上日報画面;
  QPushButton* Com現金日計表画面;
  QPushButton* Com振替伝票画面;
  QPushButton* Com印刷;
  QPushButton* Com更新;
  QPushButton* Comキャンセル;
  QScrollArea* Frame1;
  QLabel* Picture1;  // a 日報面

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // What each activation does: the sales accounts read again and the sales
  // day book drawn.
  void 活性化();
  void 表示(const std::function<void()>& 手順);
  void 描画(const 印字頁& 行, int 幅);
  void 待機メッセージ();
  void 文言(const QString& 一行目, const QString& 二行目 = {});
  日報状態 状態_;
  日報面* 面_ = nullptr;
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
  QMdiSubWindow* 枠_ = nullptr;  // the work-area frame, once in one
};
using 各_営業日報 = DailyReportScreen;
