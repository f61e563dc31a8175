#pragma once
// 補_各マスター登録変更: adds, changes and deletes the entries of the three
// product classifications and the family relations, lists, sorts and
// filters them, prints the list, and opens the grid edit, the merge and the
// caption dialog. Modal; opened from the main window's menu and the
// initial-setup hub. A changed code reaches every holder of the code in the
// same transaction as the entry.
#include <QDialog>
#include <QVariantList>

#include "masters/master_maintenance.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class MasterMaintenanceScreen : public QDialog {
  Q_OBJECT
 public:
  explicit MasterMaintenanceScreen(QWidget* parent = nullptr);

  void COMBO1セット();
  // 1 after telling the user when no master is chosen; 0 otherwise.
  int FUN対象マスター有無点検();
  void 新規入力初期設定(const QString& マスター表名);
  // Change mode for the code of the current master; コード gets the code
  // as stored.
  void 修正入力初期設定(QString& コード);
  // Fills the list from the query; the current cell goes to row 1, column 0.
  void 表示(const QString& SQL文);
  void 表示(const QString& SQL文, const QVariantList& 引数);
  // 1 when the name must not be saved, 0 otherwise.
  int Fun同名チェック(const QString& 名前);

  // The chosen master's table; empty before the first choice and after
  // closing.
  const QString& マスター表名() const { return 表名_; }
  bool 変更モード() const { return 変更中_; }
  // The loaded entry's code, read back trimmed from its "修正前" label.
  QString 元コード() const;

  QComboBox* Combo1;
  QLineEdit* Txtコード番号;
  QLineEdit* TXT漢字名;
  QLineEdit* Txtかな名;
  QPushButton* Comディスクへ登録;
  QPushButton* Com削除;
  QPushButton* Com新規登録2;
  QPushButton* Com統合;
  QPushButton* Com表登録修正;
  QPushButton* Com分類名変更;
  QPushButton* Com一覧表印刷;
  QPushButton* Com熟語選択;
  QPushButton* Comキャンセル;
  QCheckBox* Check一覧表示;
  QRadioButton* Optionあいうえお順;
  QRadioButton* Optionコード番号順;
  QPushButton* Com条件設定;
  FlexGrid* MSFlexGrid1;
  QGroupBox* Frame一覧;  // "登録済みマスターの一覧"
  QWidget* Frame編集;    // the edit frame with the chooser and the buttons
  QLabel* Lbl主処理;
  QLabel* Label4;
  QLabel* Label登録済み数;
  QLabel* Label_MSG;
  QLabel* Label元コード番号;
  QLabel* Label元かな名;
  QLabel* Label元表示用名前;
  QLabel* Lbl分類時メッセージ;
  QLabel* Label6;
  QLabel* Labelかな名;
  QLabel* Label表示用名;
  QLabel* Label一覧案内;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void マスター選択(int 番号);
  void 保存();
  void 削除();
  void クリアー();
  void 統合();
  void 一覧表で編集();
  void 分類名変更();
  void 一覧表印刷();
  void マスターリスト();
  void 条件設定();
  void 一覧表示切替(bool 表示する);
  void 並べ替え(int 列);
  void 配置し直す();
  void 行選択(int 行);
  void 目印移動(int 行, int 列);
  void 目印消去();
  void コード欄Enter();
  void 名前欄Enter();
  void かな欄Enter();
  void 名前変更(const QString& 名前);
  void 入力欄入室(QWidget* 欄);
  void 全件表示();
  void 修正前表示(const QString& 見出し, const マスター登録::登録行& 行);

  QString 表名_;
  bool 変更中_ = false;
  QList<QLabel*> 修正前見出し_;
  QString 最終読み_;  // the last reading the input method gave for the name
  int 記憶行_ = 1, 記憶列_ = 0;
  long long 記憶色_ = -1;
  bool 自前移動_ = false;
  bool 配置済み_ = false;
};
using 補_各マスター登録変更 = MasterMaintenanceScreen;
