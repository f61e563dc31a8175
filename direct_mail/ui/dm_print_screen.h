#pragma once
// 顧客_DM印刷: one saved customer list in a grid, and its address labels,
// name list, postcards, ledger cards or letters previewed page by page and
// printed for the marked customers. Modeless, one instance; opened from the
// menus (the newest list) or through DM印刷入口 with a list.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "direct_mail/address_labels.h"
#include "direct_mail/dm_targets.h"
#include "direct_mail/ui/dm_print_link.h"

class FlexGrid;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace printing {
class キャンバス;
class プレビュー出力先;
}  // namespace printing

class DmPrintScreen : public QWidget, public DmPrintLink {
  Q_OBJECT
 public:
  // The layout list's delete clears the layout shown here.
  QString 表示中文面名() const override;
  void 文面表示クリアー() override;
  explicit DmPrintScreen(QWidget* parent = nullptr);
  ~DmPrintScreen() override;

  // Public procedures.
  void DM印刷入口(const QString& リスト名);
  void ディスプレー再表示();
  void 各ボタン表示非表示();
  void 抽出済みファイル名変更();
  static int16_t FUN日本語フォントチェック(const QString& 書体);
  QString FUNフォント設定() const;
  static QString FUN用紙サイズ(const QString& 文面名);
  void 印刷対象者コード読込み(const QString& リスト名);
  void グリッドへ番号セットと顧客IDへ色設定();
  int32_t FUN対象者算出(const QString& リスト名);
  // 件数 the targets' count when it is known (an order change keeps it).
  void 最終頁表示(std::optional<int32_t> 件数 = std::nullopt);
  // One sheet of the label layout for the given customers (the sheet
  // editor's preview and test print), ended by PLホーム.
  void ラベル見本出力(const ラベル設定& 設定, const QStringList& 顧客ID, bool 印刷);

  // Handlers.
  void Load();
  void 活性化();
  void モード押下(QRadioButton* 釦);
  void Com表示頁印刷_Click();
  void Com全印刷_Click();
  void Comキャンセル2_Click();
  void COMラベル用紙設定_Click();
  void Combo1_Click();
  void Combo2_Click();
  void Comb抽出済1_Click();
  void Optリスト_MouseDown(int 番号);
  void 並び_Click();
  void Comアップ_Click();
  void Comダウン_Click();
  void MSHFlexGrid1_Click();
  void COM対象者反転_Click();
  void 頁釦点検();
  void Txt現在頁_Enter();
  void Check自社名印刷_Click();
  void Option年賀葉書_Click();
  void Option普通葉書_Click();
  void 手動抽出チェック(const QString& 顧客ID, const QString& 行キー);
  QVariant FUN抽出値(const QString& リスト名, const QString& 顧客ID, const QString& 行キー);
  // The postcards: "画面" draws the displayed one on the preview, "印刷"
  // prints by 印刷範囲.
  void 葉書連続印刷(const QString& 出力);
  // The letters: "画面" draws the displayed one on the sheet, "印刷" prints
  // by 印刷範囲.
  void 文面の連続印刷(const QString& 出力);
  void Com文面選択_Click();
  void 文面編集画面呼出し();
  QImage 文面見本画像() const;
  double FUN縮小率_葉書() const;
  // Ledger card of one customer, usable while the screen is closed.
  void 台帳一名分出力(const QString& 顧客ID, const QString& 出力);

  // The preview page as drawn last.
  QImage プレビュー画像() const;
  QImage 葉書見本画像() const;
  const std::vector<印刷対象者>& 印刷対象者表() const { return 対象(); }

  // Screen state.
  int16_t 呼出し状態 = 0;
  int16_t 終了予約 = 0;
  QString 表示中リスト名;
  QString 印刷範囲;
  QString 宛名書体;
  // The screen is one for the whole run: what Load does not set afresh
  // outlives the window, as the shop-block face chosen in Combo2 does.
  static inline QString 自社名書体;
  QString 宛名ラベル番号;
  ラベル設定 用紙;

  FlexGrid* MSHFlexGrid1 = nullptr;
  QRadioButton* Optラベル = nullptr;
  QRadioButton* Opt葉書 = nullptr;
  QRadioButton* OPT氏名のみ = nullptr;
  QRadioButton* Opt顧客台帳 = nullptr;
  QRadioButton* Opt文面印刷 = nullptr;
  std::array<QRadioButton*, 2> Optリスト{};
  QRadioButton* Option訪問順 = nullptr;
  QRadioButton* Optionアイウエオ順 = nullptr;
  QRadioButton* Option購入額順 = nullptr;
  QPushButton* Com表示頁印刷 = nullptr;
  QPushButton* Com全印刷 = nullptr;
  QPushButton* Comキャンセル2 = nullptr;
  QPushButton* COMラベル用紙設定 = nullptr;
  QPushButton* COM対象者反転 = nullptr;
  QPushButton* Comアップ = nullptr;
  QPushButton* Comダウン = nullptr;
  QPushButton* Com読込中止 = nullptr;
  QCheckBox* Check住所無し = nullptr;
  QCheckBox* Checkバーコード付 = nullptr;
  QCheckBox* Checkラベル縦書印字 = nullptr;
  QComboBox* Combo1 = nullptr;
  QComboBox* Combo2 = nullptr;
  QComboBox* Comb抽出済1 = nullptr;
  QComboBox* Combo用紙サイズ = nullptr;
  QLineEdit* Txt現在頁 = nullptr;
  QLineEdit* TXT文面名 = nullptr;
  QLabel* Lbl総頁数 = nullptr;
  QLabel* Lblスラッシュ = nullptr;
  QLabel* Label頁 = nullptr;
  QLabel* Lbl対象者総数 = nullptr;
  QLabel* Lbl表示用ファイル名 = nullptr;
  QLabel* Lbl自社名フォント = nullptr;
  QLabel* Lblカウント表示 = nullptr;
  QLabel* LblカウントMAX = nullptr;
  QProgressBar* ProgressBar1 = nullptr;
  QGroupBox* Frm宛名印刷 = nullptr;
  QWidget* Frm操作枠 = nullptr;
  QWidget* Frame操作内枠 = nullptr;
  QWidget* FrmラベルOPT = nullptr;
  QWidget* Frm葉書宛名OPT = nullptr;
  QWidget* Frm文面印刷OPT = nullptr;
  QWidget* Frm自社名フォント = nullptr;
  QWidget* Frameカウント表示 = nullptr;
  QWidget* Picture2 = nullptr;
  QLabel* Picture1 = nullptr;
  QWidget* Picture葉書 = nullptr;
  QWidget* Picture文面外側 = nullptr;
  QLabel* Picture文面内側 = nullptr;
  QPushButton* Com文面選択 = nullptr;
  QScrollBar* VScroll1 = nullptr;
  QScrollBar* HScroll2 = nullptr;
  QCheckBox* Check自社名印刷 = nullptr;
  QRadioButton* Option年賀葉書 = nullptr;
  QRadioButton* Option普通葉書 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Picture葉書画 = nullptr;
  QLineEdit* Txtカウンター = nullptr;
  std::array<QLabel*, 7> Image1{};
  double 葉書縮小率 = 1;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool event(QEvent* e) override;

 private:
  void 印刷項目選択可否設定(const QString& リスト名);
  void 書体コンボボックス設定();
  // The label sheet in use passes the sheet editor's checks; else says it
  // is damaged.
  bool ラベル用紙点検();
  void 宛名ラベル連続印刷(bool 印刷);
  void 氏名のみ一覧印刷(bool 印刷);
  void プレビュー反映();
  void プレビュー表示(QWidget* 見せる);
  void 頁移動(int 差);
  void 見本再描画(bool 全モード);
  void 見本標準寸法();
  void 台帳連続出力(const QString& 出力);
  DM並び 並び() const;
  bool 宛名専用() const;
  QRadioButton* 選択モード() const;
  ラベル書式 書式(bool 印刷) const;
  void 画面レイアウト();
  void 閉じる();

  bool 行の並べ替え();

  bool 読込済み_ = false;
  bool 読込中_ = false;
  // What the grid's rows were read from, while the book has not changed
  // since: an order change then only moves the rows.
  struct 格子の元 {
    bool 有効 = false;
    QString リスト名;
    DM読込み 読込み = DM読込み::基本抽出;
    bool 購入額順可 = false;
    QString 版;
  } 格子の元_;
  // The print targets in the shown order, read when first asked after an
  // order change, which moves the rows but leaves their count.
  const std::vector<印刷対象者>& 対象() const;
  void 対象を読む(const QString& リスト名) const;
  // The targets counted, not read: they are read when a print or a preview
  // asks for them.
  int32_t 対象者を数える();
  mutable std::vector<印刷対象者> 対象_;
  mutable bool 対象済み_ = false;
  mutable int32_t 対象数_ = 0;
  std::shared_ptr<printing::プレビュー出力先> 画面先_;
  std::unique_ptr<printing::キャンバス> 画面_;
  std::shared_ptr<printing::プレビュー出力先> 葉書先_;
  std::unique_ptr<printing::キャンバス> 葉書画面_;
  std::shared_ptr<printing::プレビュー出力先> 文面先_;
  std::unique_ptr<printing::キャンバス> 文面画面_;
};
using 顧客_DM印刷 = DmPrintScreen;
