#pragma once
// The screens around the direct-mail layouts: the layout list the menu
// opens (顧客_DM文面データ編集リスト), the chooser DM printing asks for a
// layout (顧客_DM文面データ選択), and the export and import through the
// exchange file (顧客_DM文面データ持出し, 顧客_DM文面データ取込み). All modal.
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>

#include "direct_mail/ui/dm_print_link.h"

class QComboBox;
class QFileSystemModel;
class QLabel;
class QPushButton;
class QTableWidget;
class QTreeView;


// The layout grid both the list and the chooser carry.
class DmLayoutGridScreen : public QDialog {
  Q_OBJECT
 public:
  explicit DmLayoutGridScreen(QWidget* parent, const QString& 名, const QString& 題, const QString& 見出し);
  void 文面リスト表示();
  void 列幅調整();
  QString FUN区分(const QString& 文面名) const;
  QString FUN用紙サイズ(const QString& 文面名) const;
  // A press on a grid row, as the mouse gives it (-1 the heading row).
  void 行押下(int 行);

  QLabel* Label1;
  QLabel* Lbl文面ファイル名;
  QTableWidget* MSHFlexGrid2;
  QPushButton* Com文面閉じる;

 protected:
  virtual void 行を飾る(int) {}
  virtual void ボタン設定(bool 行有り) = 0;
  virtual void ダブルクリック() = 0;
  bool eventFilter(QObject* o, QEvent* e) override;
  int 行数_ = 0;
};

class DmLayoutListScreen : public DmLayoutGridScreen {
  Q_OBJECT
 public:
  explicit DmLayoutListScreen(QWidget* parent = nullptr);
  void 文面選択();
  void クリアー();
  void Com文面新規編集_Click();
  void Com文面再編集_Click();
  void Com削除_Click();

  QPushButton *Com文面新規編集, *Com文面再編集, *Com削除;
  QLabel* Picture待機;

 protected:
  void ボタン設定(bool 行有り) override;
  void ダブルクリック() override { Com文面再編集_Click(); }
  void done(int r) override;
};
using 顧客_DM文面データ編集リスト = DmLayoutListScreen;

class DmLayoutChooser : public DmLayoutGridScreen {
  Q_OBJECT
 public:
  explicit DmLayoutChooser(QWidget* parent = nullptr);
  // The chosen layout's name, or "キャンセル"; its paper size in 文面用紙サイズ.
  QString FUN文面選択(const QString& 名簿名, const QString& 表示中文面名, QString& 文面用紙サイズ);
  void Com文面決定_Click();
  void Com文面データ持出し_Click();
  void Com文面データ取込み_Click();

  QLabel* Lbl_MEM文面ファイル名;
  QPushButton *Com文面データ持出し, *Com文面データ取込み, *Com文面決定;
  QString 対象名簿名, 選択文面名 = QStringLiteral("キャンセル"), 選択用紙サイズ;

 protected:
  void 行を飾る(int 行) override;
  void ボタン設定(bool 行有り) override;
  void ダブルクリック() override { Com文面決定_Click(); }
  void done(int r) override;

 public:
  void reject() override;

 private:
  QString 名簿区分_;
};
using 顧客_DM文面データ選択 = DmLayoutChooser;

// The folder lists of the export and import: mounted volumes and their folders.
class DmFolderPicker : public QWidget {
  Q_OBJECT
 public:
  explicit DmFolderPicker(QWidget* parent);
  // Moves the folder list there, as the user opening the folder would.
  void フォルダ設定(const QString& パス);
  QString フォルダ() const { return 現在_; }
  QComboBox* Drive1;
  QTreeView* Dir1;
  std::function<void(const QString&)> 変更時;

 private:
  void 選択表示();
  QFileSystemModel* model_;
  QString 現在_, 選択待ち_;
};

class DmLayoutExport : public QDialog {
  Q_OBJECT
 public:
  explicit DmLayoutExport(QWidget* parent = nullptr);
  void リストボックスにファイル名セット();
  void 列幅調整();
  void 行押下(int 行);
  void フォルダ変更(const QString& パス);
  void Com持出開始_Click();
  void Comキャンセル_Click();

  QLabel *Lblファイル名, *Lbl区分, *Lblパス名;
  QTableWidget* MSHFlexGrid1;
  DmFolderPicker* フォルダ;
  QPushButton *Com持出開始, *Comキャンセル;
  bool 取込みも閉じる = false;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QString データ領域_;
};
using 顧客_DM文面データ持出し = DmLayoutExport;

class DmLayoutImport : public QDialog {
  Q_OBJECT
 public:
  explicit DmLayoutImport(QWidget* parent = nullptr);
  static QString FUN文面ファイルの有無確認(const QString& フォルダ);
  void フォルダ変更(const QString& パス);
  void リストボックスにファイル名セット();
  void 行押下(int 行);
  // The start button pressed with the mouse (any button).
  void Com取込み_MouseDown(Qt::KeyboardModifiers m);
  void データ書き写し();

  QLabel *Lblパス名, *Lblファイル名, *Lblタイプ;
  QTableWidget* MSHFlexGrid1;
  DmFolderPicker* フォルダ;
  QPushButton *Com取込み, *Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  QString データ領域_;
};
using 顧客_DM文面データ取込み = DmLayoutImport;
