#pragma once
// 顧客_訪問カレンダー: the visit plan of a period, drawn on the screen's
// canvas or printed. Modeless, from the menu screen; reads the customers
// once when it opens and writes nothing.
#include <QWidget>
#include <memory>

#include "masters/visit_calendar.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class VisitCalendarScreen : public QWidget {
  Q_OBJECT
 public:
  explicit VisitCalendarScreen(QWidget* parent = nullptr);
  ~VisitCalendarScreen() override;

  void 顧客ID読込み();
  void データー読込み();
  void 初期設定();
  // The run of the run button. 自動 (the window's activation) draws on the
  // screen only and shows no message.
  void Com実行_Click(bool 自動 = false);

  QList<訪問カレンダー::訪問顧客> 訪問顧客リスト;
  QStringList ランク名;    // slots 1-5 (index 0 unused)
  QStringList 訪問ランク;  // slots 1-5: the tier while ticked, "-" while not
  // The lines last drawn on the screen.
  QList<訪問カレンダー::行> 画面行;

  QGroupBox* Frm設定枠;
  QLineEdit* Txt開始年;
  QLineEdit* Txt開始月;
  QLineEdit* Txt開始日;
  QLineEdit* Txt終了年;
  QLineEdit* Txt終了月;
  QLineEdit* Txt終了日;
  QComboBox* Combo曜日;
  QLineEdit* Txt開始順路番号;
  QCheckBox* Check一巡終了;
  QLineEdit* Txt一日訪問件数;
  QCheckBox* Check客ランク[6];  // 1-5
  QCheckBox* Check印刷;
  QPushButton* Com実行;
  QPushButton* Comキャンセル;
  QWidget* Picture2;
  QLabel* Picture1;
  QScrollBar* VScroll1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  bool 出た(QLineEdit* w);
  bool キー(QLineEdit* w, int key);
  void 画面描画(const QList<訪問カレンダー::行>& 行一覧);
  void 巻取り範囲();
  QString 記憶値_;
  std::shared_ptr<printing::プレビュー出力先> 先_;
  std::unique_ptr<printing::キャンバス> 画面_;
  bool 実行中_ = false;
};
using 顧客_訪問カレンダー = VisitCalendarScreen;
