#pragma once
// 初期設定メイン: the window from which a newly installed shop sets itself
// up. It opens the other setup screens by their names. While it is open the
// main window's daily-work menus are off; closing it closes every other
// screen, reruns the start-up with "再回" and brings the menu screen back
// when it was open before.
#include <QWidget>
#include <cstdint>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;
struct 初期設定終了状態;

class InitialSetupHub : public QWidget {
  Q_OBJECT
 public:
  explicit InitialSetupHub(QWidget* parent = nullptr);

  int16_t 戻り区分() const { return 戻り区分_; }
  const QString& 最初処理年月() const { return 最初年月_; }
  const QString& 最初月締日付() const { return 最初締日_; }

  void 初期画面作成();
  void 活性化();
  // 1 (with its message, that window in front) while the opening balances
  // or the initial product registration are open; else 0.
  int16_t FUN財務残高登録Formの有無確認();

  void 環境設定();
  void 環境設定後();
  void 各マスター設定();
  void 勘定科目の設定();
  void 自社名設定();
  void 請求書社名用紙変更();
  void 消費税率の設定();
  void 担当者名登録();
  void 摘要文登録();
  void 仕入先登録();
  void 顧客登録();
  void 財務残高登録();
  void データー初期化();
  void データーバックアップ();
  void 購入時の状態に戻す();

  QMenuBar* メニュー;
  QLabel* Label7;
  QFrame* Frame年月;
  QLabel* Lbl年;
  QLabel* Label9;
  QLabel* Lbl月;
  QLabel* Label11;
  QPushButton* Com環境設定;
  QPushButton* Comデーター初期化;
  QPushButton* Comマスター登録;
  QPushButton* Com仕入先登録;
  QPushButton* Com顧客登録;
  QPushButton* Com財務残高登録;
  QFrame* Frame終了;
  QPushButton* Comキャンセル;

 protected:
  void paintEvent(QPaintEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  friend QWidget* 初期設定実行(int16_t 区分);
  QWidget* 窓();
  void 年月読込み();
  QAction* 項目(const QString& 名前, const QString& 表題);

  std::shared_ptr<初期設定終了状態> 状態_;
  int16_t 戻り区分_ = 0;
  QString 最初年月_ = QStringLiteral("0000");
  QString 最初締日_;
};
using 初期設定メイン = InitialSetupHub;

// Shows the hub modeless in the main window. 区分 1: the menu screen was
// open before and comes back when the hub closes.
QWidget* 初期設定実行(int16_t 区分);
