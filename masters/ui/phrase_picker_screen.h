#pragma once
// 選択_前使用語句: lists the distinct phrases stored before in one text
// column of one table and hands back the one the user picks. In edit mode
// (Check表示編集 on) the list shows each phrase's flag and a click or Enter
// turns it; the side panel also hides a phrase, rewrites it everywhere, and
// (after a double-click on the window's background) inverts every flag.
// Modal; one instance serves every call.
#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

#include "masters/phrase_picker.h"
#include "platform/ui/deferred_error.h"

class FlexGrid;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class PhrasePicker : public QDialog {
  Q_OBJECT
 public:
  static PhrasePicker& 実体();

  // Lists the phrases of column 対象 of table 区分 that begin with 抽出条件
  // (LIKE wildcards) and returns the chosen phrase as listed, untrimmed; the
  // empty text when the user cancels or closes the window, and for a table
  // or column the picker does not serve (no window then). 抽出条件 comes
  // back with the classification-1 name of the chosen row for
  // 商品内訳メモ, else empty. A database failure closes the window and is
  // raised here.
  QString fun語句選択(const QString& 区分, const QString& 対象, QString& 抽出条件);

  // The list of the current mode; beeps once when it has rows.
  void レコードセット作成(const QString& 区分, const QString& 対象, const QString& 抽出条件);
  // Row numbers in column 0; the current cell back to (1, 1), drawn red.
  void グリッドへ番号設定();
  // Edit mode: rows whose flag reads "0" or "False" grey, the others white.
  void グリッド非表示箇所着色();
  // Stores the flag in every row of the phrase (商品内訳メモ: of that class).
  void 表示有無書換え(const QString& 語句, int16_t 表示, const QString& 分類ID);

  explicit PhrasePicker(QWidget* parent = nullptr);

  bool 編集中() const;
  // The column of the phrase and of the classification name in the current mode.
  int 語句列() const;
  int 分類列() const;

  FlexGrid* MSFlexGrid1;
  QFrame* Frm_0;
  QRadioButton* Option並替昇順;
  QRadioButton* Option並替降順;
  QPushButton* Com条件設定;
  QPushButton* Com決定;
  QGroupBox* Frame1;  // "編集"
  QCheckBox* Check表示編集;
  QPushButton* Com表示停止;
  QPushButton* Com書換え;
  QPushButton* Com表示反転;
  QLabel* Label1;
  QLabel* Lbl商品総数名;
  QLabel* Lbl商品総数;
  QPushButton* Comキャンセル;

  QFrame* Frm語句書換;
  QLabel* Label3;
  QLabel* Label2;
  QLabel* Lbl書換え前;
  QLabel* Label4;
  QLineEdit* Txt書換え語句;
  QLabel* Label6;
  QLabel* Label5;
  QPushButton* Com語句書換決定;
  QPushButton* Com語句書換キャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  // Runs a handler of the window; a database failure closes the window and
  // waits in 保留_ for fun語句選択.
  template <class F>
  void 守る(F&& f);

  QString セル(int row, int col) const;  // empty outside the grid
  void 列幅設定();
  void 活性化();
  void 一覧再作成();  // built, numbered and coloured without redrawing between
  void 決定();
  void キャンセル();
  void 条件設定();
  void 並替え(bool 昇順);
  void 編集切替();
  void 表示切替(bool Enterで);
  void 表示停止();
  void 表示反転();
  void 書換え開始();
  void 書換え確認();
  void 書換え終了();
  void 升目に入る(int row, int col);
  void 升目を出る(int row, int col);
  void マウス押下(Qt::MouseButton button, int row, int col);
  void キー押下(int key);

  std::optional<前使用語句::語句源> 源_;
  QString 抽出条件_;
  QString 選択語句_;
  QString 選択分類名_;
  int 件数_ = 0;
  例外保留 保留_;
};
using 選択_前使用語句 = PhrasePicker;
