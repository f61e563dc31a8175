#pragma once
// 補_仕訳データー修正: the journal browser. Finds stored journals by period,
// process kind and memo text, lists them in a pool of 60 label rows, and
// hands the chosen one on for correction, copy, viewing or a month move;
// prints the list as the journal book.
#include <QWidget>
#include <array>

#include "books/journal_browser.h"
#include "common/ui/ledger_refresh.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// moc reads base classes by their ASCII names only.
using RefreshableBook = 再表示可能;

class JournalBrowserScreen : public QWidget, public RefreshableBook {
  Q_OBJECT
 public:
  explicit JournalBrowserScreen(QWidget* parent = nullptr);

  void 修正(const QString& モード);
  void 再表示(const QString& モード) override;
  void 仕訳番号検索(int 行);
  void 開始実行();
  void 開始押下(Qt::KeyboardModifiers 修飾);
  void 修正開始();
  void 複写入力開始();
  void 確認開始();
  void 抽出開始();
  void 印刷();
  void コンボボックスへ処理データセット();
  void 表示データ消去();
  void 表示(int v);
  void データ読込み(double& 該当行数);
  void 新月度の仕訳数有無点検();
  void 開始月と終了月の逆転修正(QComboBox* 選択);
  QString 主力口座名() const;
  const 仕訳一覧& 一覧() const { return 一覧_; }
  const QString& 処理モード() const { return 処理モード_; }

  QComboBox *Combo開始年月, *Combo終了年月, *Combo1;
  QLineEdit* Txt摘要文;
  QPushButton *Com抽出開始, *Com開始, *Com印刷, *Com戻る;
  QRadioButton *Option入力順, *Option日付順, *Option伝票順;
  QLabel *Txt_MSG, *TextX, *Lbl仕訳数, *Lbl仕訳ID;
  QWidget *Picture2, *Picture3;
  QScrollBar* VScroll1;
  QGroupBox *Frm操作枠, *Frm修正枠;
  std::array<std::array<QLabel*, 61>, 8> Lbl{};  // [column][row 1..60]

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 開く();
  void 修正読込み(const QString& モード);
  void モード適用();
  void 月リスト作成();
  void 見出し描画();
  void 一覧読直し();
  void 月選択(QComboBox* c);
  一覧並び 並び() const;
  QString 選択番号() const;
  // The chosen journal when it still exists; else the choice is cleared.
  QString 現存選択番号();
  void 行配置(bool 帯, int n);
  void スクロール範囲();
  QString 処理モード_;
  仕訳一覧 一覧_;
  bool 活性化済み_ = false;
};
using 補_仕訳データー修正 = JournalBrowserScreen;
