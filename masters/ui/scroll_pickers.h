#pragma once
// The scrolling pick lists of staff, departments, districts, tax classes and
// tax rates: small modal windows opened through one public function each,
// which hands back the choice when the window closes. Each row is a set of
// labels made at run time from the templates of a control array; the
// highlighted row is cyan and follows the arrow keys.
//
// Callers may place the window first (左上: the frame's top-left corner in
// screen twips, usually just below the field that takes the value); the
// window keeps itself on the screen each time it is activated.
#include <QColor>
#include <QDialog>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>

#include "platform/ui/control_array.h"

class QEvent;
class QLabel;
class QPushButton;
class QScrollBar;

class ScrollPicker : public QDialog {
  Q_OBJECT
 public:
  enum class 種類 { 担当者, 部門, 地区, 課税区分, 消費税率 };

  int16_t ポイント行 = 0;
  int16_t 選択ID = 0;
  QString 選択名;
  int16_t 行数 = 0;
  QColor 通常色, ポイント色;
  float リスト高さ = 0;

  // Builds 件数 empty rows.
  void コントロール配列作成(int 件数);
  // Brings 行 into 1 … 行数 (written back), scrolls it into view and paints it.
  void ポイント着色(int16_t& 行, const QColor& 色);

  QLabel* Lbl番号MSG = nullptr;
  ScrollPictureBox* Picture2 = nullptr;
  QWidget* Picture1 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  LabelArray* Lbl番号 = nullptr;
  LabelArray* Lbl名 = nullptr;   // the name column (Lbl担当者, Lbl部門, Lbl地区, Lbl区分名, Lbl消費税率)
  LabelArray* Lbl課税区分 = nullptr;  // the tax-rate window's class column
  QPushButton* Com登録 = nullptr;     // Com登録 or Com地区登録; none on the tax windows
  QPushButton* ComOK = nullptr;
  QPushButton* Comキャンセル = nullptr;

 protected:
  explicit ScrollPicker(種類 k, QWidget* parent);
  // The window's own count and fill.
  int16_t 件数();
  void 一覧表示();
  // Shows the window modally at 左上 when given.
  void 表示(const std::optional<QPoint>& 左上);

  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  bool キー(int key);
  bool 守られたキー(int key);
  void 行選択(int 行);
  void OK押下();
  void キャンセル押下();
  void 登録押下();
  void 巻取り(int 値);
  void 高さ変更();
  QList<LabelArray*> 列() const;
  // Lengths in the window's own scale: cells of 240 twips for staff and
  // departments, twips for the others.
  double 縦単位() const;
  bool 升目単位() const { return kind_ == 種類::担当者 || kind_ == 種類::部門; }

  種類 kind_;
  QString 登録表_;
};

class StaffPicker : public ScrollPicker {
 public:
  explicit StaffPicker(QWidget* parent = nullptr);
  // The chosen 担当ID; on cancel the ID of the staff named 担当者名 (0 when
  // none); -1 without a window when no staff is offered.
  static int16_t Fun担当者選択(const QString& 担当者名, std::optional<QPoint> 左上 = std::nullopt);
  int16_t FUN担当者通常表示数MAX();
  void 担当者リスト表示();
};
using 選択_担当者 = StaffPicker;

class DepartmentPicker : public ScrollPicker {
 public:
  explicit DepartmentPicker(QWidget* parent = nullptr);
  static int16_t Fun部門選択(const QString& 部門名, std::optional<QPoint> 左上 = std::nullopt);
  int16_t FUN部門通常表示数MAX();
  void 部門リスト表示();
};
using 選択_部門 = DepartmentPicker;

class DistrictPicker : public ScrollPicker {
 public:
  explicit DistrictPicker(QWidget* parent = nullptr);
  // The chosen 地区ID; 0 when nothing was chosen.
  static int16_t Fun地区のID取得(std::optional<QPoint> 左上 = std::nullopt);
  int16_t FUN全地区表示数MAX();
  void 地区リスト表示();
};
using 選択_地区 = DistrictPicker;

class TaxClassPicker : public ScrollPicker {
 public:
  explicit TaxClassPicker(QWidget* parent = nullptr);
  // The chosen 区分名; "キャンセル" from the cancel button or Esc; an empty
  // text from the close box or OK on no entry.
  static QString Fun区分名取得(std::optional<QPoint> 左上 = std::nullopt);
  int16_t FUN全課税区分表示数MAX();
  void 区分名リスト表示();
};
using 選択_課税区分 = TaxClassPicker;

class TaxRatePicker : public ScrollPicker {
 public:
  explicit TaxRatePicker(QWidget* parent = nullptr);
  // The chosen 税率ID; 0 when nothing was chosen.
  static int16_t Fun税率のID取得(std::optional<QPoint> 左上 = std::nullopt);
  int16_t FUN税率表示数MAX();
  void 税率リスト表示();
};
using 選択_消費税率 = TaxRatePicker;

// Where a goods line's rate list opens, in screen twips as 左上 takes it:
// its top at the bottom of the line's strip 行帯, its left 1500 twips left
// of the rate box 率欄.
QPoint 税率一覧位置(const QWidget* 行帯, const QWidget* 率欄);
// The place, in twips as the rate list takes it, just below a box at its
// left edge.
QPoint 欄の左下(const QWidget* 欄);

// Moves a picker back onto the display where its caller placed it partly off.
void 画面内へ戻す(QWidget* 画面);

// The event handling the pickers share, called from their event() (対象 the
// picker) and from the filter they put on their controls; 既定 is the
// dialog's own handling. A key goes to キー first (true: used up); once the
// picker has handled a show or a new size, 高さ変更 fits the list to its
// height, and a show or an activation keeps the picker on the display.
bool 選択窓の事象(QWidget* 画面, QObject* 対象, QEvent* e, const std::function<bool(int)>& キー,
                  const std::function<void()>& 高さ変更, const std::function<bool()>& 既定);
