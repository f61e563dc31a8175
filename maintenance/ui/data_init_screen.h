#pragma once
// The data initialisation screen: the fiscal frame of the fresh book, the
// registers and masters to keep, and the run.
#include <QDialog>
#include <QDate>
#include <QString>

#include "platform/ui/deferred_error.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class DataInitScreen : public QDialog {
  Q_OBJECT
 public:
  explicit DataInitScreen(QWidget* 親 = nullptr);

  // The public entry: the caller's first month area and its closing date.
  void 立上時データの初期化(const QString& 前月, const QString& 前月日付);

  void デモ用データ有無判定();
  void 初期値設定();
  int FUN開始前月の締日読込み(const QString& 処理年月);
  int FUN初期化開始前点検();
  void 復元処理月の再読込み();
  void 事業年度と月度の期間を計算表示();
  int FUN立上月事業年度算出(QDate& 立上日);
  int FUN締切法セット点検();

  int exec() override;

  QString 旧最初処理年月, 開始前月, 開始前月日付;

  QLineEdit *Txt開始年, *Txt開始月, *Txt決算月, *Txt決算日, *Txt請求書締日;
  QRadioButton* Option締切法[3];
  QRadioButton* Option年度[2];
  QLabel *Lbl事業年度, *Label_MSG2, *Label_MSG3, *Label16, *Label3, *Label_MSG;
  QCheckBox *Check自社名, *Check商品台帳, *Check仕入先台帳, *Check顧客台帳;
  QCheckBox *Check分類1, *Check分類2, *Check分類3, *Check続柄;
  QPushButton *Com初期化実行, *Comキャンセル;

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 読込み();
  int 締切法() const;
  int 年度方式() const;
  void 締切法選択(int i);
  void 締切法解除(int i);
  void 年度解除();
  void 案内(const QString& 文, bool 右寄せ = false);
  void 年号表示();
  void 焦点取得(QLineEdit* e);
  void 焦点喪失(QLineEdit* e);
  bool Enter押下(QLineEdit* e);
  void Option締切法_Click(int i);
  void Option年度_Click(int k);
  void Com初期化実行_Click();
  template <class F>
  void 保護(F&& f);

  QButtonGroup* 締切法組_;
  QButtonGroup* 年度組_;
  bool 処理中_ = false;  // a handler's message is up: focus moves are its own
  例外保留 保留_;
};
using 初期_データー初期化 = DataInitScreen;
