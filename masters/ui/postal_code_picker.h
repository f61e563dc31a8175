#pragma once
// 既使用_郵便番号: the modal list of the postal codes already stored in the
// customer or the supplier register, each with its district. 61 display
// rows of labels show the list from the scroll bar's value; the highlighted
// row is cyan and follows the arrow keys.
#include <QColor>
#include <QDialog>
#include <QList>
#include <cstdint>

#include "masters/party_pickers.h"

class QLabel;
class QPushButton;
class QScrollBar;
class LabelArray;

class PostalCodePicker : public QDialog {
  Q_OBJECT
 public:
  explicit PostalCodePicker(const QString& 区分, QWidget* parent = nullptr);

  // 区分 "顧客" or "仕入先". The chosen code, trimmed, and its district
  // through 地区; both empty when the user cancels or closes the window.
  static QString Fun郵便番号_選択(const QString& 区分, QString& 地区);

  static constexpr int 表示行数 = 61;

  // Display row i shows table row 開始 + i.
  void 表示(int32_t 開始);
  void ポジション着色(int32_t 位置);

  QList<既使用郵便番号行> 既使用郵便番号表;
  int32_t 最終行位置 = -1;
  int32_t 表示開始位置 = 0;
  QString 検索区分;
  QString 選択郵便番号, 選択地名;
  QColor 通常色, 着色;

  QWidget* Picture2;
  LabelArray* Lbl番号;
  LabelArray* Lbl郵番;
  LabelArray* Lbl地名;
  QScrollBar* VScroll1;
  QPushButton* Comキャンセル;
  QLabel* Lbl番号MSG;
  QLabel* Label1;
  QLabel* Label2;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void reject() override;
  void done(int r) override;

 private:
  bool キー(int key);
  void 行押下(int i);
  void 高さ変更();
  double 行高() const;
};
using 既使用_郵便番号 = PostalCodePicker;
