#pragma once
// 補_各マスター統合: merges one code of a classification or relation master
// (the source, deleted afterwards) into another (the destination). Both
// entries are shown with the number of rows that use each; the merge asks
// first and cannot be undone.
//
// The maintenance screen calls
//   MasterMergeScreen::マスターコード統合(種類名, コード);
// with the text of its master chooser ("商品の分類１", "商品の分類２",
// "商品の分類３", "続き柄") and the code of its current entry (it refuses an
// empty code and "0000" itself). It returns when the screen has closed; the
// caller then goes back to new entry. A database failure closes the screen
// and is raised from there as db::DbError; a failed merge has changed
// nothing.
#include <QDialog>
#include <array>

#include "platform/ui/deferred_error.h"

class QGroupBox;
class QLabel;
class QPushButton;

class MasterMergeScreen : public QDialog {
  Q_OBJECT
 public:
  static void マスターコード統合(const QString& 種類名, const QString& 元コード);

  explicit MasterMergeScreen(QWidget* parent = nullptr);

  // A database failure closes the screen; its error is raised here.
  int exec() override;

  // Fills the screen for the source before it is shown (the steps of
  // マスターコード統合 up to showing); false for an unknown kind.
  bool 読込み(const QString& 種類名, const QString& 元コード);
  void 統合先表示(const QString& マスター表名, const QString& 先コード);
  void 各マスターの使用回数算出(int 群, const QString& マスター表名, const QString& コード);
  void 統合実行(const QString& マスター表名, const QString& 元コード, const QString& 先コード);

  QLabel* Labelマスター種類名;
  QLabel* Label分類目的名;
  QLabel* Label元コード番号;
  QLabel* Label元かな名;
  QLabel* Label元表示用名前;
  QLabel* Label新コード番号;
  QLabel* Label新かな名;
  QLabel* Label新表示用名前;
  // Element 0 counts for the source, 1 for the destination.
  std::array<QLabel*, 2> Label商品欄;
  std::array<QLabel*, 2> Labelクレジット欄;
  std::array<QLabel*, 2> Label保有商品欄;
  std::array<QLabel*, 2> Label購入履歴欄;
  std::array<QLabel*, 2> Label家族欄;
  QPushButton* Com統合先選択;
  QPushButton* Com開始;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString マスター表名() const;
  void 統合先選択();
  void 開始();
  void 失敗で閉じる();
  void 行表示(const QString& マスター表名, const QString& コード, QLabel* コード欄, QLabel* かな欄, QLabel* 名欄);

  例外保留 保留_;
};
using 補_各マスター統合 = MasterMergeScreen;
