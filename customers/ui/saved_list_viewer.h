#pragma once
// 顧客_抽出済みデータ表示印刷: shows one saved customer list, marks its rows
// or customers in or out, inverts, sorts, deletes, renames and hands it to
// direct-mail printing; previews and prints it as a plain table. Modeless,
// one instance.
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "customers/saved_list_view.h"

class FlexGrid;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace printing {
class プレビュー出力先;
}

class SavedListViewer : public QWidget {
  Q_OBJECT
 public:
  explicit SavedListViewer(QWidget* parent = nullptr);
  ~SavedListViewer() override;

  // The screen's public procedures.
  QString fun抽出済みデータ表示(const QString& 名);
  void Comb抽出済2_Click();
  void 抽出済みファイル名変更();
  int16_t FUN読込み前の点検(const QString& 名);
  void グリッド顧客ID色設定(int 行数);
  void 列幅調整();
  void 各枠初期設定();
  void フォーム可動時設定();

  // Handlers, as the controls call them.
  void Option1_Click(int 番号);
  void グリッド_Click();
  void COM対象者反転_Click();
  void 並替(bool 昇順);
  void Com削除_Click();
  void Command1_Click();
  void ComDM印刷_Click();
  void Comプレビュー_Click();
  void Com印刷_Click();
  void Comb抽出済2_LostFocus();

  抽出済み::方式 方式() const;
  // The grid as the printout reads it.
  抽出済み::印刷表 印刷用表() const;
  // The preview sheet as last drawn.
  const printing::プレビュー出力先& プレビュー() const { return *先_; }

  QComboBox* Comb抽出済2;
  FlexGrid* グリッド;
  QWidget *Frmグリッド枠, *Frmグリッド操作部枠, *Frame4, *Frm印刷表示枠, *Frame1;
  QLabel *Picture1, *Label日付, *Lbl重ね元ファイル名, *LBL抽出総数, *Lbl対象者, *Lbl抽出済ファイル名, *Label18, *Lbl向き;
  std::array<QRadioButton*, 2> Option1;
  QPushButton *Comキャンセル, *Command1, *COM対象者反転, *ComDM印刷, *Com並替昇順, *Com並替降順, *Comプレビュー, *Com印刷,
      *Com削除;
  QScrollBar *VScroll1, *HScroll1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 消去();
  void 操作可否(bool 有効);
  void 印刷プレビュー(bool 印刷);
  void プレビュー閉じる();
  QString 名() const;
  bool 復元済み_ = false;
  int 並替列_ = 0;
  // Per grid column, the width 列幅調整 gave it and the width it shows,
  // widened to its heading; the paper takes the first.
  QList<double> 列の幅_, 画面の幅_;
  std::shared_ptr<printing::プレビュー出力先> 先_;
};
using 顧客_抽出済みデータ表示印刷 = SavedListViewer;
