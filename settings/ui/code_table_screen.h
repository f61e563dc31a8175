#pragma once
#include <functional>
// 設定_担当部門地区単位課税区分: the editor of one small code table. Every
// row is a line of a position label, an ID label, a name box and (staff and
// departments) a show box, with one blank line for a new entry. A name is
// saved when its box is left changed; a click on a position label and then
// on another moves a row; every write rebuilds the lines from the table.
#include <QDialog>
#include <QList>
#include <optional>

#include "settings/code_tables.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

class CodeTableScreen : public QDialog {
  Q_OBJECT
 public:
  explicit CodeTableScreen(QWidget* parent = nullptr);

  // Opens the editor for the table modally; returns when it closes.
  static void 登録(const QString& 表名, QWidget* parent = nullptr);
  // Fixes the table (before showing).
  void 表設定(const QString& 表名);

  void コントロール配列作成();
  void コントロール配列削除();
  void リスト表示();
  void 指定行を着色(int 行);
  void 着色と変数の初期化();
  void ID又は並び順ラベル押した時(int 行);
  void 一覧印刷();

  struct 行部品 {
    QLabel* 並順 = nullptr;
    QLabel* ID = nullptr;
    QLineEdit* 名前 = nullptr;
    QCheckBox* 表示 = nullptr;
  };
  int 行数() const { return int(lines_.size()); }  // rows + the blank line
  const 行部品& 行(int i) const { return lines_[i - 1]; }
  int 選択行() const { return 選択行_; }
  int 移動元() const { return 移動元_; }

  QLabel* Lbl題名;
  QLabel* Lbl表示見出し;
  QScrollArea* Picture枠;
  QWidget* Picture内側;
  QPushButton* Com削除;
  QPushButton* Com一覧印刷;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  int 行番号(QObject* o) const;
  void 名前離れた(int 行);
  void 着色(int 行, const QString& 色並順, const QString& 色ID, const QString& 色名前);
  void 作り直し(int 次行);
  // A redraw after a stored change whose failure is told after what was stored.
  void 保存後の再表示(const QString& 済み, const std::function<void()>& 再表示);

  std::optional<小区分表> 表_;
  QList<行部品> lines_;
  int 選択行_ = 0;
  int 移動元_ = 0;
  QString 編集前_;
  bool 作成中_ = false;
};
using 設定_担当部門地区単位課税区分 = CodeTableScreen;

// The way in from everywhere: the editor for one of "担当者", "部門A",
// "地区TBL", "単位TBL", "課税区分TBL".
void 登録(const QString& 表名);
