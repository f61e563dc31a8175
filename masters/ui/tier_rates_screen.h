#pragma once
// 設定_売価掛率設定: the modal screen of the selling-price rates by customer
// tier. One row per tier of the customer register: the tier's label and a
// box with its rate in percent. Every time the focus leaves a box its entry
// is saved and all rows show again what is stored; Enter moves to the next
// row's box, from the last to the first. Closing the screen (戻 る, Esc, the
// close box) saves the entry of the box that still has the focus, as
// leaving it would.
#include <QDialog>
#include <QList>
#include <QPair>
#include <QVector>

#include "platform/ui/control_array.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

// The explanation area: lines drawn in its own font at heights in twips.
class ExplanationBox : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  void 消去();
  void 行追加(double 左twips, double 上twips, const QString& 文);
  const QList<QPair<QPointF, QString>>& 行一覧() const { return lines_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QList<QPair<QPointF, QString>> lines_;
};

class TierRatesScreen : public QDialog {
  Q_OBJECT
 public:
  explicit TierRatesScreen(QWidget* parent = nullptr);

  void 客層表示();
  void 掛率表示(int 行, const QString& 客層);
  int FUN全層数MAX();
  void 保存実行(int 行);
  void 解説();

  // Row i's box, 1 .. 行数.
  QLineEdit* 掛率欄(int i) const { return i >= 1 && i <= 行数() ? boxes_[i] : nullptr; }
  int 行数() const { return int(boxes_.size()) - 1; }

  QLabel* Label1;
  QLabel* Label2;
  ScrollPictureBox* Picture2;
  QWidget* Picture内側;
  QScrollBar* VScroll1;
  LabelArray* Lbl客層;
  ExplanationBox* Picture1;
  QPushButton* Comキャンセル;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void 客層行作成();
  int 行番号(QObject* o) const;

  QVector<QLineEdit*> boxes_;  // element 0 is the template
  bool 閉じ中 = false;
  bool 配置済み = false;
};
using 設定_売価掛率設定 = TierRatesScreen;
