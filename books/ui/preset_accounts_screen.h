#pragma once
// 補_固定科目登録: the six preset accounts of each process kind, and for
// sales the counter account of each sales account, set one kind at a time.
#include <QDialog>
#include <array>
#include <functional>

#include "books/preset_accounts.h"

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PresetAccountsScreen : public QDialog {
  Q_OBJECT
 public:
  explicit PresetAccountsScreen(QWidget* parent = nullptr);

  // The account pick list: a code or "キャンセル". Tests replace it.
  static std::function<QString(const QString& 入力値)> 科目選択;

  void 種別選択(int index);
  void 自動設定用勘定科目_書込み(const QString& 処理区分);
  void 相手科目セット(int 行, const QString& 科目ID);
  void 相手科目表示セット();
  void 相手科目欄フォーカス移動(int 行);
  // The save button.
  void 登録();
  // F9 or the reference buttons.
  void 勘定科目参照();
  void 相手科目参照();

  const QString& 処理区分() const { return kind_; }

  QGroupBox* Frme処理種別;
  std::array<QRadioButton*, 処理種別数> Option処理種別{};
  std::array<QLineEdit*, 既定科目行数> Txt種別名{};
  std::array<QLineEdit*, 既定科目行数> Txt金額欄{};
  std::array<QLineEdit*, 既定科目行数> Txt税金額欄{};
  QFrame* Frame相手科目;
  std::array<QLineEdit*, 既定科目行数> Txt相手科目{};
  QLabel* Lbl_MSG;
  QPushButton* Com登録;
  QPushButton* Comキャンセル;
  QPushButton* Com勘定科目参照;
  QPushButton* Com相手科目参照;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool 科目欄キー(int 行, QKeyEvent* k);
  bool 相手欄キー(int 行, QKeyEvent* k);
  void 科目欄Enter(int 行, bool 戻る);
  void 相手欄Enter(int 行);
  void 科目を取る(int 行, const QString& 科目ID);
  bool 相手を取る(int 行, const QString& 科目ID);
  void 相手欄空白(int 行);
  bool 相手欄白(int 行) const;
  科目名群 名(const std::array<QLineEdit*, 既定科目行数>& 欄) const;
  int 行番号(QObject* o, const std::array<QLineEdit*, 既定科目行数>& 欄) const;

  QString kind_;
  int row_ = 0;  // the row whose box last got the focus
};
using 補_固定科目登録 = PresetAccountsScreen;
