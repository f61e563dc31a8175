#pragma once
// 補_勘定科目編集: every account as a row of a scrolling grid. Codes, kana
// and kanji names are changed in place (a new code renumbers the account
// everywhere), unused accounts deleted, new ones added through
// 補_勘定科目新規登録, and the account list opened.
#include <QDialog>
#include <QStringList>
#include <vector>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

class AccountEditorScreen : public QDialog {
  Q_OBJECT
 public:
  explicit AccountEditorScreen(QWidget* parent = nullptr);

  // The lookups the account screens share.
  void 勘定科目区分用データ(QStringList& 区分コード, QStringList& 大区分, QStringList& 中区分, QStringList& 小区分) const;
  int fun科目コード左2桁区分位置(const QString& 左2桁) const;
  int Fun同科目有無点検(const QString& 科目ID, QString& 科目名) const;
  int FUN固定科目点検(const QString& 科目ID) const;
  int FUN科目数() const;

  void コントロール配列作成();
  void 科目一覧セット();
  void 各枠の着色(int 行数);
  void 行メモ(int 行);
  void 行メモ解除();
  // The first row after 行 (the last before it) whose box of the column is
  // open, or 0; 名前列 searches the name boxes, else the code boxes.
  int FUNフォーカスポイント加算処理(int 行, bool 名前列 = false) const;
  int FUNフォーカスポイント減算処理(int 行, bool 名前列 = false) const;

  // The buttons.
  void 追加();
  void 削除();
  void 科目一覧();

  // Rows built (element 0 of each array is the hidden template).
  int 行数() const { return int(Txt科目コード.size()) - 1; }
  std::vector<QLabel*> Label大区分, Label中区分, Label小区分;
  std::vector<QLineEdit*> Txt科目コード, Txt科目カナ名, Txt科目名;

  QWidget* Picture2;
  QWidget* Picture1;
  QScrollBar* VScroll1;
  QFrame* Frm操作枠;
  QLabel* Lbl科目コード控え;
  QPushButton* Com追加;
  QPushButton* Com削除;
  QPushButton* Com科目一覧;
  QPushButton* Comキャンセル;
  QLabel* Lbl科目数MSG;
  QLabel* Lbl科目数;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  enum 列 { コード列, かな列, 名前列 };
  void 行削除();
  void 再構築();
  void 巻取り範囲();
  bool 受取(QLineEdit* e, int 行, 列 c);
  void 離脱(QLineEdit* e, int 行, 列 c);
  void Enter(int 行, 列 c);
  bool 位置(QObject* o, int& 行, 列& c) const;
  QLineEdit* 枠(int 行, 列 c) const;

  QStringList 区分コード_, 大区分_, 中区分_, 小区分_;
  QString 控えコード_, 控えかな_, 控え名_;
  int 控え行_ = 0;
  bool 点検中_ = false;
  QObject* 受取箱_ = nullptr;  // the box whose entry was last remembered
  QObject* 転送元_ = nullptr;  // a box that sent its focus on at once
  double 行高_ = 345;
};
using 補_勘定科目編集 = AccountEditorScreen;
