#pragma once
// 補_勘定科目区分表: the 25 account classes as a table; a click on a row
// picks its class code for the new-account screen.
#include <QDialog>
#include <QStringList>
#include <array>

class QLabel;
class QPushButton;
class QScrollBar;

class AccountClassPicker : public QDialog {
  Q_OBJECT
 public:
  explicit AccountClassPicker(QWidget* parent = nullptr);

  // Shows the lists (index 0 to 25) modally; the code of the clicked row
  // ("11" ... "91"), or empty when the user left without picking.
  static QString Fun科目区分選択(const QStringList& 区分コード, const QStringList& 大区分, const QStringList& 中区分,
                                 const QStringList& 小区分, QWidget* parent = nullptr);
  // Writes the lists into the rows and sets the scroll range.
  void 区分表示(const QStringList& 区分コード, const QStringList& 大区分, const QStringList& 中区分,
                const QStringList& 小区分);
  const QString& 選択結果() const { return pick_; }

  static constexpr int 行数 = 25;
  // Row k's cells: number, side, major, minor, code (row 0 the template).
  struct 行 {
    QLabel* Lbl番号 = nullptr;
    QLabel* Lbl貸借損益区分 = nullptr;
    QLabel* Lbl大分類区分 = nullptr;
    QLabel* Lbl小分類区分 = nullptr;
    QLabel* Lblコード = nullptr;
  };
  std::array<行, 行数 + 1> 行群{};
  QWidget* Picture外側;
  QWidget* Picture内側;
  QScrollBar* VScroll1;
  QLabel* LblMSG;
  QPushButton* Comキャンセル;

  void done(int r) override;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 巻取り範囲();
  QString pick_;
};
using 補_勘定科目区分表 = AccountClassPicker;
