#pragma once
// The issued labels still in stock, for the label editor: rows are chosen
// by clicks (Shift for a run) and handed back to the editor under new codes.
#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QFrame;
class 作成済ラベル表;

class IssuedLabelList : public QDialog {
  Q_OBJECT
 public:
  explicit IssuedLabelList(QWidget* parent = nullptr);

  void レコードセット作成();
  void グリッドへ番号設定();
  void 並べ替え();
  void ラベル編集表示復帰();
  // A press on the grid: data row (0-based) and column, or row -1 for the
  // header row; the keyboard state as Qt gives it.
  void グリッド押下(int 行, int 列, Qt::MouseButton ボタン, Qt::KeyboardModifiers 状態);
  void 決定();

  // The rows shown, and the text of a cell (0-based row, column 0 the
  // number) as the grid shows it.
  int 行数() const;
  QString 升(int 行, int 列) const;

  QTableView* MSFlexGrid1;
  QRadioButton* Option並替昇順;
  QRadioButton* Option並替降順;
  QPushButton* Com決定;
  QPushButton* Comキャンセル;
  QLabel* Lbl商品総数名;
  QLabel* Lbl商品総数;
  QFrame* Frm操作枠;

  int 並替列 = 0;
  int 範囲開始 = 0;  // 1-based data row of a pending Shift start, 0 none
  int 開始前色 = 0;

  static constexpr int 選択色 = 0xFFFFC0;  // colour longs: light cyan
  static constexpr int 開始色 = 0xFFC0C0;  // light blue
  static constexpr int 白色 = 0xFFFFFF;
  int 行色(int 行) const;  // of column 1, 1-based row

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void 行着色(int 行, int 色);
  QString 見出し(int 列) const;
  作成済ラベル表* 表;
};
using バーコードラベル_リスト = IssuedLabelList;

// The label editor's button for the list: with no label in stock only a
// message; otherwise the list, modally. True when the list was shown (the
// editor then redraws its work list).
bool 作成済リスト選択(QWidget* 親);

void 作成済リスト画面登録();
