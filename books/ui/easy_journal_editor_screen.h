#pragma once
// The easy-journal template editor: one template's kind, six debit and six
// credit rows, the fixed party, the memo, the ledger comment and the
// description; the save checks, rewrites and renumbers.
#include <QDialog>
#include <QString>
#include <array>

#include "books/journal_lines.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class EasyJournalEditor : public QDialog {
  Q_OBJECT
 public:
  explicit EasyJournalEditor(QWidget* parent = nullptr);

  // The three ways in; each shows the screen modal and returns when it closed.
  void 登録編集_新規();
  void 登録編集_修正(int 登録番号);
  void 登録編集_既存データ(const QString& 呼出し画面名, const QString& 仕訳番号);

  QString FUN主処理項目検索(const QString& 表示名) const;
  void 入力凍結設定(const QString& 処理項目);
  void 合計集計表示();
  void 再編集用データセット(const QString& 処理項目, const QString& 摘要文, const QString& 掛摘要文, const QString& 説明,
                            const QString& 相手先コード, const std::array<QString, 科目行数>& 借方ID,
                            const std::array<double, 科目行数>& 借方金額, const std::array<QString, 科目行数>& 貸方ID,
                            const std::array<double, 科目行数>& 貸方金額);
  void 再編集用データ読込み(int 登録番号);
  void 再編集用データ読込み2(const QString& 仕訳番号);
  QString Fun処理モード_2(const std::array<QString, 科目行数>& ID, int 貸借) const;

  // Save (34.106's order of checks).
  void 保存();
  int FUN保存前点検(QString& 文);
  int FUN同一相手科目の有無チェック() const;
  void 凍結科目整理();
  void データ書込み(const QString& 登録番号);

  const QString& 完了区分() const { return 完了区分_; }
  const QString& 登録モード() const { return 登録モード_; }
  QString 主力口座名;

  QLabel* Lblタイトル;
  QLabel* Lbl新規編集;
  QLabel* Lbl番号;
  QComboBox* Comb処理項目;
  QPlainTextEdit* Txt_MSG;
  QGroupBox* Frm相手先;
  QLineEdit* Txtかな名;
  QLabel* Lbl相手先コード;
  QLabel* Lbl相手先名;
  QPushButton* Com相手先参照;
  QPushButton* Com相手削除;
  QGroupBox* Frmその他の振替;
  std::array<QLabel*, 科目行数> Lbl振替番号{};
  std::array<QLineEdit*, 科目行数> Txt振替借方科目{}, Txt振替借方金額{}, Txt振替貸方科目{}, Txt振替貸方金額{};
  QLabel* Lbl振替借方合計;
  QLabel* Lbl振替貸方合計;
  QLineEdit* Txt摘要文;
  QGroupBox* Frm掛摘要文;
  QGroupBox* Frame掛コメント用枠;
  QLineEdit* Txt掛摘要文;
  QLabel* Lbl掛帳摘要文名;
  QLineEdit* Txt説明;
  QPushButton* Com科目参照;
  QPushButton* Com電卓;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 開く();
  void 区分選択();
  void 区分Enter();
  void 相手先選択(const QString& 処理項目, const QString& 検索);
  void 相手先後移動();
  void 科目参照();
  void 科目Enter(QLineEdit* 欄, int r, bool 借);
  void 科目欄離脱(QLineEdit* 欄, int r, bool 借);
  bool 金額欄離脱(QLineEdit* 欄, int r, bool 借);
  void 電卓();
  void 行一へ();
  bool 凍結(const QLineEdit* 欄) const;
  QString 現在区分() const;

  QString 登録モード_;
  QString 完了区分_;
  int 科目参照行_ = 0;
  bool 科目参照借_ = true;
  int 電卓対象行_ = 0;
  bool 電卓対象借_ = true;
  double 電卓表示左_ = 0, 電卓表示上_ = 0;
  QString 呼出し画面名_;
  // Told once the screen is up: accounts of the loaded template the chart lacks.
  QString 読込み時の注意_;
};
using 補_仕訳簡単設定登録 = EasyJournalEditor;
