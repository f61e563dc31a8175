#pragma once
// 選択_仕客層: the modal picker of the tier letters (客層) in use, for the
// customers or, as "クラス", for the suppliers. Rows are labels made at run
// time on a sheet that scrolls inside its viewport; the highlighted row is
// cyan and follows the arrow keys (F11 and F12 too).
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <cstdint>
#include <optional>

#include "platform/ui/control_array.h"

class QLabel;
class QPushButton;
class QScrollBar;

class TierPicker : public QDialog {
  Q_OBJECT
 public:
  explicit TierPicker(QWidget* parent = nullptr);

  // 区分 "顧客" lists the customers' tiers, any other the suppliers'
  // classes. The value chosen without surrounding blanks; "キャンセル" from
  // the cancel button or Esc; an empty text when the window is closed
  // without a choice or OK is pressed on an empty list. 左上 places the
  // frame (screen twips); the window keeps itself on the screen.
  static QString Fun仕客層の取得(const QString& 区分, std::optional<QPoint> 左上 = std::nullopt);
  // The window's width in twips, for callers that place it by its right edge.
  static double 幅();

  int32_t FUN全層数MAX(const QString& 区分);
  void コントロール配列作成(int32_t 件数);
  void 仕客層リスト表示(const QString& 区分);
  // Brings 行 into 1 … 行数 (written back), scrolls it into view and paints it.
  void ポイント着色(int32_t& 行, const QColor& 色);

  int32_t 行数 = 0;
  int32_t ポイント行 = 0;
  QString 答え;
  QColor 通常色, ポイント色;

  QLabel* Lbl番号MSG;
  QLabel* Lbl客層MSG;
  ScrollPictureBox* Picture2;
  QWidget* Picture1;
  QScrollBar* VScroll1;
  LabelArray* Lbl番号;
  LabelArray* Lbl客層;
  QPushButton* ComOK;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  bool キー(int key);
  void 行選択(int 行);
  void 高さ変更();
};
using 選択_仕客層 = TierPicker;
