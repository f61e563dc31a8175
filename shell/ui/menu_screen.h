#pragma once
// メニューフォーム: the page of big buttons the user works from all day. A start
// page with the page buttons and six pages of task buttons; most buttons run
// the main window's menu item of the same task, so menu bar and menu screen
// always do the same thing. The screen sees every key before its controls.
#include <QHash>
#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class MenuScreen : public QWidget {
  Q_OBJECT
 public:
  explicit MenuScreen(QWidget* parent = nullptr);
  ~MenuScreen() override;

  void 初期位置読込み();
  void 初期画面作成();
  void 毎日データ入力_ToolTipText_設定();
  void メニュー画面セット(QWidget* ページ);
  void 月度変更(const QString& 区分);
  QString FUN毎日のデータ入力の前月度(const QString& 表示年月, QPushButton* 上ボタン, QPushButton* 下ボタン);
  QString FUN毎日のデータ入力の次月度(const QString& 表示年月, QPushButton* 上ボタン, QPushButton* 下ボタン);

  QWidget* 現在ページ() const { return current_; }
  // A page container by its name (Frm_スタート, Frm_毎日データ入力, ...).
  QWidget* ページ(const QString& 名前) const;
  // Comスタートへ of the given index (0 to 5).
  QPushButton* スタートへ(int index) const;
  int ヘルプ番号() const { return help_; }

  // The date-entry dialog (年月日入力.fun入力) and the month choice
  // (月度の変更.FUN年度と年月の変更); replaceable so both can be answered.
  using 日付入力関数 = std::function<QString(const QString& 区分, const QString& 日付, double 左, double 上, int ボタン)>;
  using 月度選択関数 = std::function<QString(const QString& 年月, double 左, double 上)>;
  static 日付入力関数 日付入力;
  static 月度選択関数 月度選択;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // The design size, which the MDI frame takes when it wraps the screen.
  QSize sizeHint() const override;

 private:
  struct 行 {
    QString キー;
    std::function<void()> 動作;
  };
  void 画面作成();
  // 折返し: the caption wraps onto the lines its box needs.
  QPushButton* ボタン(QWidget* ページ, const QString& 名前, const QString& 表題, const QString& 説明 = {},
                     bool 折返し = false);
  void 読込み処理();
  void キー処理(QWidget* ページ, const QString& キー, bool shift);
  void メニュー実行(const QString& 項目名);
  void 開始ページへ();
  void 毎日データ入力表示();
  void 各種帳簿表示();
  void 補助処理表示();
  void 終了処理();
  void 処理日付変更(int マウスボタン);
  void 帳簿月度選択();
  void 帳簿月度移動(bool 前);
  void 売掛ボタン切替();
  void 簡単売上();
  void 日付ラベル表示(const QString& 日付);
  bool 押下処理(QObject* o, QMouseEvent* m);

  QWidget* start_ = nullptr;
  QWidget* current_ = nullptr;
  QList<QWidget*> pages_;  // in the order the keys look for the visible page
  QHash<QWidget*, QList<行>> keys_;
  QHash<QWidget*, QPair<int, QString>> titles_;
  QList<QPushButton*> toStart_;
  QList<QLineEdit*> badges_;
  QList<QWidget*> startItems_;
  QList<QPoint> startPlaces_;
  QSize startDesign_;
  bool ready_ = false;
  bool placed_ = false;
  QPointer<QAction> toggle_;
  int help_ = 0;
  const QEvent* lastBeep_ = nullptr;
};
using メニューFORM = MenuScreen;
