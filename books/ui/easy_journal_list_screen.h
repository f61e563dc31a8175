#pragma once
// The list of easy-journal templates: by number or account, filtered by the
// kind of booking; in entry mode it starts a voucher from the chosen
// template, in editing mode it makes, edits, deletes, moves and renumbers
// templates and opens the exchange file's export and import.
#include <QWidget>
#include <array>
#include <vector>

#include "books/easy_journal.h"

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;

class EasyJournalListScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int 頁行数 = 40;

  explicit EasyJournalListScreen(QWidget* parent = nullptr);
  ~EasyJournalListScreen() override;

  void 入力();
  void 編集();

  void データ読込み();
  void 表示(int 先頭);
  void 表示データ消去();
  void 再表示();  // clear, reread, redraw at the scroll position
  void 仕訳番号検索(int 行, Qt::MouseButton ボタン);
  void 入力開始();
  void 再編集();
  void 削除();
  void 番号整理();
  void 新規登録();
  void 取込み();
  void データ作成();

  const std::vector<簡単仕訳::一覧行>& リスト行表() const { return 行表_; }
  QString 表示区分() const;
  QString 並び順() const;

  QWidget* Frm操作枠;
  QPushButton* ComOK;
  QGroupBox* Frm編集;
  QPushButton* Com新規登録;
  QPushButton* Com再編集;
  QPushButton* Com削除;
  QPushButton* Com登録番号整理;
  QPushButton* Comデータ作成;
  QPushButton* Com取込み;
  QPushButton* Com切替え;
  QGroupBox* Frm入力;
  QPushButton* Com入力開始;
  QLabel* Lbl番号;
  std::array<QRadioButton*, 7> 表示選択{};
  std::array<QRadioButton*, 3> 並び選択{};
  QWidget* Picture3;
  QWidget* Picture2;
  QScrollBar* VScroll1;
  QLabel* Lbl解説;
  QGroupBox* Frm登録番号整理;
  QProgressBar* ProgressBar1;
  std::array<std::array<QLabel*, 頁行数>, 8> Lbl_{};
  int ヘルプ番号 = 99;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void 作業域表示();
  void 活性時再読込み();
  void 行配置(bool 色, int r);
  void 範囲設定();
  void 表示区分変更(bool 先頭へ);
  template <class F>
  void 子画面(const QString& 名前, F&& 呼ぶ);

  std::vector<簡単仕訳::一覧行> 行表_;
  bool 色切替_ = false;
  int 表示行数_ = 1;
  QString 選択摘要文_;
  bool 空通知済み_ = false;
  bool 閉じた_ = false;
};
using 補_仕訳簡単入力 = EasyJournalListScreen;
