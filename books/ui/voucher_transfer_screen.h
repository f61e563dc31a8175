#pragma once
// 会計_振替入力: general transfer slips of up to six debit and six credit
// rows, saved as one journal.
#include <array>

#include "books/ui/voucher_frame.h"

class TransferVoucherScreen : public VoucherFrame {
  Q_OBJECT
 public:
  explicit TransferVoucherScreen(QWidget* parent = nullptr);

  void SUB修正(QString& 入力モード, QString& 番号) override;
  void 金額欄_クリアー();
  void 合計集計表示();
  int FUN同一相手科目の有無チェック();
  // The rows as the save reads them.
  振替行 画面行() const;

  QGroupBox* Frmその他の振替;
  std::array<QLabel*, 科目行数> Lbl振替番号{};
  std::array<QLineEdit*, 科目行数> Txt振替借方科目{}, Txt振替借方金額{}, Txt振替貸方科目{}, Txt振替貸方金額{};
  QLabel *Lbl振替借方合計, *Lbl振替貸方合計;
  QPushButton* Com科目参照;

 protected:
  void 読込み() override;
  QLineEdit* 電卓対象() const override;
  void 伝票番号Enter() override;
  bool 欄キー(QWidget* w, QKeyEvent* k) override;
  void 欄入り(QWidget* w) override;
  void 欄出(QWidget* w) override;
  int 閉じる質問アイコン() const override;
  int FUN保存前点検() override;
  QString 保存確認文() const override;
  伝票保存入力 保存入力作成() override;
  void 削除後クリアー() override;

 private:
  void 科目一覧();
  void 科目Enter(QLineEdit* 欄, int r, bool 借);
  int FUN貸借合計点検();
  // Shows 文 over the voucher once its window is exposed (tried 残り回数 more times).
  void 読込み時の注意(const QString& 文, int 残り回数);
  int 現在行_ = 0;
  bool 現在借_ = true;
};
using 会計_振替入力 = TransferVoucherScreen;
