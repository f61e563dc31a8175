#pragma once
// The two voucher screens of six account rows against one fixed account:
// receivable and payable vouchers of one party (会計_売掛買掛処理), and
// other cash and bank receipts and payments with their tax
// (会計_他現金当座入出金).
#include <array>
#include <cstdint>
#include <functional>

#include "books/ui/account_boxes.h"
#include "books/ui/voucher_frame.h"

class QGroupBox;
class QRadioButton;

class AccountVoucher : public VoucherFrame {
  Q_OBJECT
 public:
  explicit AccountVoucher(const QString& 名前, QWidget* parent = nullptr);

  std::array<QLineEdit*, 科目行数> Txt種別名{}, Txt金額欄{}, Txt税金額欄{};
  QGroupBox* Frm種別金額;
  QPushButton* Com選択科目一覧;
  QLabel *Lbl種別名, *Lbl金額種, *Lbl合計;

  // The staff, department and lines of the voucher being worked on.
  int16_t 担当者 = 0, 部門1 = 0;
  仕訳行配列 行;

 protected:
  QLineEdit* 電卓対象() const override;
  bool 欄キー(QWidget* w, QKeyEvent* k) override;
  void 欄入り(QWidget* w) override;
  void 欄出(QWidget* w) override;
  virtual bool 金額欄キー(int i, QKeyEvent* k) = 0;
  virtual void 金額欄出(int i) = 0;
  virtual void 金額欄入り(int i) = 0;
  void 科目Enter(int i);
  void 科目一覧();
  // Enter, Shift+Enter, Up and Down between the amount boxes, round the six.
  bool 金額欄移動キー(int i, QKeyEvent* k);
  // The save's checks of the rows, 1 after a refusal: the amounts, then the
  // accounts (an amount needs one, each on file, none twice). The two
  // screens word the row and the missing account apart.
  int 金額欄点検();
  int 科目行点検(const char* 行の語, const char* 未登録の前置き);
  伝票行 画面行() const;
  void 画面行設定(const 伝票行& v);
  // The save's input of the kind in 現在処理項目: the header, the rows, the
  // staff and the department.
  伝票保存入力 行保存入力() const;
  科目枠群 枠() const;
  // The stored journal or template of SUB修正 into 行 and the header texts;
  // false when the correction cannot be held by the rows.
  bool 元読込み(const QString& モード, const QString& 番号, 仕訳見出し& 見出し, 簡単仕訳雛形& 雛形, int& 行数);
  int 現在行 = 0;
};

class ReceivableVoucherScreen : public AccountVoucher {
  Q_OBJECT
 public:
  explicit ReceivableVoucherScreen(QWidget* parent = nullptr);

  void SUB修正(QString& 入力モード, QString& 番号) override;
  void 仕客呼出し(QString& 入力値);
  void 社氏名読込み表示_売買掛(const QString& 相手ID);
  void 掛前残高算出表示(const QString& 相手ID, const QString& 処理年月);
  void 社氏名枠クリアー();
  void 金額欄_クリアー();
  void 掛残高明細クリアー();
  void 摘要文枠クリアー() override;
  void 金額合計表示();
  void 金額欄入力終了();

  QString 相手ID, 相手氏名;
  QLabel *Lbl社氏名名, *Lbl社氏名コード, *Lbl社氏名, *Lbl住所, *Lbl電話番号;
  QLineEdit* Txtかな名;
  QPushButton* Com仕客参照;
  QGroupBox *Frm掛残金額, *Frm請求適用文;
  QLabel *Lbl掛前回まで残, *Lbl掛今回分, *Lbl掛残合計;
  QLabel* Lbl摘要文名_2;
  QLineEdit* Txt摘要文2;
  QComboBox* Combo2;
  QPushButton* Com摘要文一覧_2;

 protected:
  void 読込み() override;
  void 伝票番号Enter() override;
  QLineEdit* 最後の摘要欄() const override { return Txt摘要文2; }
  bool 欄キー(QWidget* w, QKeyEvent* k) override;
  void 欄入り(QWidget* w) override;
  void 欄出(QWidget* w) override;
  bool 金額欄キー(int i, QKeyEvent* k) override;
  void 金額欄出(int i) override;
  void 金額欄入り(int i) override;
  int FUN保存前点検() override;
  伝票保存入力 保存入力作成() override;
  void 保存後処理(const 伝票保存結果& 結果) override;
  void 削除後クリアー() override;

 private:
  bool 顧客側() const;
  // The message for a scanned number in the party box; the box is emptied.
  void 走査警告();
  void 新規初期化();
  QString 残高月度_;
};
using 会計_売掛買掛処理 = ReceivableVoucherScreen;

class CashVoucherScreen : public AccountVoucher {
  Q_OBJECT
 public:
  explicit CashVoucherScreen(QWidget* parent = nullptr);

  void SUB修正(QString& 入力モード, QString& 番号) override;
  void 金額欄_クリアー();
  void データ初期化();
  void Optionボタン名設定(const QString& 処理区分);
  void 処理項目のタイトルとヘルプの設定(const QString& 処理区分);
  void 各行の消費税額変更(const QString& 税率);
  // The tax-rate pick list: the chosen 税率ID, 0 when closed without one.
  static std::function<int16_t(const QPoint& 左上)> 税率選択;
  void 金額合計表示();

  QGroupBox* Frame処理変更;
  std::array<QRadioButton*, 4> Option1{};
  QLabel* Label1;
  QLineEdit* Txt税率;
  QPushButton* Com税率変更;
  QGroupBox* Frm消費税ワク;
  std::array<QWidget*, 科目行数> Frame税法{};
  std::array<QRadioButton*, 科目行数> Option外税{}, Option内税{};
  QLabel *Lbl税合計, *Lbl税込合計;
  std::array<QString, 科目行数> 入力金額;
  QString 摘要文メンバー;
  int16_t 電卓戻りFLAG = 0;

 protected:
  void 読込み() override;
  void 伝票番号Enter() override;
  QLineEdit* 電卓対象() const override;
  bool 欄キー(QWidget* w, QKeyEvent* k) override;
  void 欄入り(QWidget* w) override;
  void 欄出(QWidget* w) override;
  bool 金額欄キー(int i, QKeyEvent* k) override;
  void 金額欄出(int i) override;
  void 金額欄入り(int i) override;
  int FUN保存前点検() override;
  伝票保存入力 保存入力作成() override;
  void 削除後クリアー() override;
  void 削除後初期化() override { データ初期化(); }

 private:
  void 行消費税額算出(int i);
  void 税率変更();
  void 金額入力終了();
  QString 金額前値_, 税率前値_;
};
using 会計_他現金当座入出金 = CashVoucherScreen;
