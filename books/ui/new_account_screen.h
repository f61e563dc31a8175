#pragma once
// 補_勘定科目新規登録: adds one account (code, reading, name) to the chart,
// opened from the account editor's add button.
#include <QDialog>
#include <QStringList>

#include "books/chart_of_accounts.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class NewAccountScreen : public QDialog {
  Q_OBJECT
 public:
  explicit NewAccountScreen(QWidget* parent = nullptr);

  int FUN科目数() const;
  void 初期化();
  void Txtクリアー();
  void 科目区分表示();
  新規登録点検 FUN登録前点検(QString& 科目コード, QString& 科目カナ名, QString& 科目名);
  void ディスクに書込み(const QString& 科目コード, const QString& 科目カナ名, const QString& 科目名);
  // The save button.
  void 登録();
  // The class pick list's button, pressed while the code box has the focus.
  void 科目区分表参照();

  QGroupBox* Frame1;
  QLineEdit* Txt科目コード;
  QLineEdit* Txt科目カナ名;
  QLineEdit* Txt科目名;
  QLabel* Label貸借損益の区分後;
  QLabel* Label大分類の科目区分後;
  QLabel* Label小分類の科目区分後;
  QLabel* Lbl_変更MSG;
  QLabel* Lbl科目数;
  QLabel* Lbl入力モード;
  QPushButton* Com科目区分表参照;
  QPushButton* Com登録;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void コードEnter();
  void かな名Enter();
  void 科目名Enter();
  int 科目数_ = 0;
  QStringList 区分コード_, 大区分_, 中区分_, 小区分_;
};
using 補_勘定科目新規登録 = NewAccountScreen;
