#pragma once
// 顧客_活動情報 ("活動情報メモ帳"): the activity records of one customer or of
// all, listed and filtered by one column; the detail below shows, enters,
// saves and deletes one record with its thirty parts rows and prints the
// list or the details. Modal: 活動情報表示 (menu, customer card) and
// 新規活動情報登録 (after a saved sale or receipt) show it and return when
// it closes. 顧客_活動情報_表示項目指定 picks the filter column.
#include <QDialog>
#include <QVector>

#include "customers/activities.h"

class FlexGrid;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QWidget;

class ActivityColumnPicker : public QDialog {
  Q_OBJECT
 public:
  explicit ActivityColumnPicker(QWidget* parent = nullptr);
  // Shows the picker modally; the column chosen (empty when none) with its
  // caption in 表示名.
  QString Fun項目選択(QString& 表示名);

  QString 選択項目名, 選択項目表示名;
  QVector<QRadioButton*> Option項目;
  QPushButton* Comキャンセル;
};
using 顧客_活動情報_表示項目指定 = ActivityColumnPicker;

class ActivityScreen : public QDialog {
  Q_OBJECT
 public:
  explicit ActivityScreen(QWidget* parent = nullptr);

  // The two entries: set up, then shown modally.
  void 活動情報表示(const QString& 顧客ID);
  void 新規活動情報登録(const QString& 仕訳番号, const QString& 処理年月, const QString& 日付);
  // The same set-up without the modal run (tests show the screen themselves).
  void 活動情報表示準備(const QString& 顧客ID);
  void 新規活動情報登録準備(const QString& 仕訳番号, const QString& 処理年月, const QString& 日付);
  void 新規売上時詳細記入(const QString& 氏名, const 活動下書き& d);
  void 新規売掛金入金時詳細記入(const QString& 氏名, const QString& 摘要文, double 金額);

  void 一覧表表示(const QString& 顧客ID);
  void 区分リスト抽出表示(const QString& 抽出項目, const QString& 表示名);
  void 活動情報_詳細表示(QString& 登録番号);
  void 使用部品表示(const 活動記録& r);
  void 詳細表示初期化();
  int FUN保存前日付点検();

  void Com新規登録_Click();
  void Com保存_Click();
  void Com削除_Click();
  void Com印刷_Click();
  void Com表示項目指定_Click();
  void Com前例語句参照_MouseDown();
  void Com語句決定_Click();
  void Option全顧客から_MouseDown();
  void Option顧客個別_MouseDown();
  void 顧客選択(const QString& 顧客ID);
  void Txtかな名_Enter();
  void Com顧客参照_MouseDown();
  void 選択値変更();

  // Form-level state.
  QString 既定日付, 既定処理年月;
  int 初回表示済み = 0;
  QString 語句対象項目;
  QLineEdit* 語句対象欄 = nullptr;
  int 部品行位置 = 0;
  QString 年入力前値, 月入力前値, 日入力前値;

  // Controls, by their names.
  QGroupBox *Frame3, *Frm表示項目指定, *Frm語句指定, *Frame1, *Frame2, *Frm印刷;
  QRadioButton *Option顧客個別, *Option全顧客から, *Optionリスト, *Option語句, *Option履歴一覧印刷, *Option詳細印刷;
  QLabel *Lbl行数, *Lbl顧客ID, *Lbl氏名, *Lbl住所, *Lbl項目;
  QLabel *Lbl新規モード, *Lbl顧客ID2, *Lbl氏名2, *Lbl番号, *Lbl仕訳番号;
  QLineEdit *Txtかな名, *Txt語句;
  QCheckBox *Check含まれる文字で, *Check頁全数印刷;
  QPushButton *Com顧客参照, *Com表示項目指定, *Com語句決定, *Com前例語句参照, *Com印刷, *Comキャンセル;
  QPushButton *Com新規登録, *Com保存, *Com削除;
  QListWidget* List1;
  FlexGrid* MSHFlexGrid1;
  QLineEdit *Txt年, *Txt月, *Txt日, *Txt区分, *Txt担当者, *Txt作業内容, *Txt商品種, *Txt型式, *Txtメーカー名,
      *Txt購入店, *Txt保証期間有無, *Txt色, *Txt見込度, *Txt備考, *Txt金額;
  QWidget *Picture外側, *Picture内側;
  QScrollBar* VScroll1;
  QVector<QLabel*> Lbl品番号;
  QVector<QLineEdit*> Txt_部品名, Txt入出庫数, Txt税抜額, Txt商品ID;

  // The heading row is current after a fill: no record marked.
  bool 見出し行選択中() const { return 見出し行_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void done(int r) override;

 private:
  void 部品行作成();
  void 配置調整();
  活動記録 画面の記録() const;
  void 記録表示(const 活動記録& r);
  void 金額欄確定(QLineEdit* w);
  bool 語句欄キー(QLineEdit* w, QKeyEvent* k);
  void ボタン位置移動(QLineEdit* F);
  QLineEdit* 語句欄の次(QLineEdit* w) const;
  QString 語句列名(QLineEdit* w) const;
  void 日付段階(QLineEdit* w, int 増減);
  void 枠色(int row, long long 色);
  void 伝票メモ用表示();

  QString 抽出項目_ = QStringLiteral("区分");
  bool 見出し行_ = true;
  int 印字中行_ = 0;
};
using 顧客_活動情報 = ActivityScreen;
