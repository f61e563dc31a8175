#pragma once
// The two small pick lists of the label screens and the quote entry: the
// units of 単位TBL and the label layouts. Rows are label pairs on a panel
// that scrolls in a fixed viewport; the arrows move a cyan highlight, Enter
// or a click chooses, キャンセル (Esc) leaves without a choice.
#include <QDialog>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QScrollBar;

class RowPicker : public QDialog {
  Q_OBJECT
 public:
  explicit RowPicker(QWidget* parent, const QString& 名前列見出し);

  // The highlighted row (1-based) moved into view and painted; the row is
  // clamped to the list in place.
  void ポイント着色(int& 行, int 色);
  void コントロール配列作成(int 行数);

  QWidget* Picture1;  // the panel of rows
  QWidget* Picture2;  // the viewport
  QScrollBar* VScroll1;
  QLabel* Lbl番号MSG;
  QLabel* Lbl名MSG;
  QList<QLabel*> Lbl番号;  // rows 1..n are elements 0..n-1
  QList<QLabel*> Lbl名;
  QPushButton* Comキャンセル;

  int 行数 = 0;
  int 現在行 = 0;
  int 選択番号 = 0;
  QString 選択名;
  static constexpr int 通常色 = 0xFFFFFF;
  static constexpr int 強調色 = 0xFFFF00;  // cyan as a colour long
  static constexpr int 行高 = 255;         // twips
  static constexpr int 表示高 = 3015;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  // Fills the rows from the table.
  virtual void リスト表示() = 0;
  virtual void キャンセル時() = 0;
  void 行選択(int 行);
  void 行削除();
  QLabel* 名前列原型 = nullptr;

 private:
  void 着色(int 行, int 色);
  void 範囲設定();
  void キー(int k);
};

class UnitPicker : public RowPicker {
  Q_OBJECT
 public:
  explicit UnitPicker(QWidget* parent = nullptr);
  // The unit chosen, as the list shows it (a blank and the name), or
  // "キャンセル". Closing the window by its own box also counts as no choice.
  QString Fun単位名();
  // The 単位ID chosen, 0 for none.
  int Fun単位登録時選択();
  int FUN単位通常表示数MAX();
  int FUN全単位表示数MAX();
  void 単位リスト表示();

  QPushButton* Com登録;

 protected:
  void リスト表示() override { 単位リスト表示(); }
  void キャンセル時() override;

 private:
  void 開く();
  void 単位登録();
};
using 選択_バーコード単位 = UnitPicker;

class LayoutPicker : public RowPicker {
  Q_OBJECT
 public:
  explicit LayoutPicker(QWidget* parent = nullptr);
  // The layout NO chosen, 0 for none.
  int Funタイプ番号();
  int FUN全タイプ表示数MAX();
  void タイプリスト表示();

 protected:
  void リスト表示() override { タイプリスト表示(); }
  void キャンセル時() override;
};
using 選択_バーコードタイプ = LayoutPicker;

void 単位選択登録();
