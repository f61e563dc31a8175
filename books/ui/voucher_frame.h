#pragma once
// The frame the three voucher screens share: entry modes and the unsaved
// close question, the date and month-area block, the slip number, the memo
// box with its recent-memo and phrase lists, the calculator, the
// easy-journal button, the save road and the deletion. Each screen adds its
// rows, its checks and what it hands the posting engine.
#include <QString>
#include <QWidget>
#include <functional>

#include "books/ui/entry_date_head.h"
#include "books/voucher.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// Opens the cash drawer (F10 on the receivable receipt and the cash
// vouchers); does nothing until the counter devices set it.
extern std::function<void()> 伝票ドロワー処理;

class WriteEchoBox;

class VoucherFrame : public QWidget {
  Q_OBJECT
 public:
  explicit VoucherFrame(const QString& 名前, QWidget* parent = nullptr);

  // A new slip of the kind in 現在処理項目 (the first argument is not read).
  void 新規入力(const QString& 処理区分, QString& 入力モード);
  // A stored journal ("修正入力1", "再使用入力") or an easy-journal template
  // ("簡単入力") onto the screen.
  virtual void SUB修正(QString& 入力モード, QString& 番号) = 0;
  // Before a stored journal is read for correction ("修正入力1").
  void 修正指紋読取り(const QString& 入力モード, const QString& 番号);
  virtual void 摘要文枠クリアー();
  QString FUN該当月度算出(const QString& 日付) const;

  QString 入力モード;
  QString 修正中仕訳番号;
  // What was read of it, taken before the reads: its save or deletion is
  // refused when another workstation changed it since.
  std::optional<仕訳指紋> 修正中指紋;
  int16_t 未保存FLAG = 0;
  QString 電卓対象欄名;
  int16_t 電卓対象欄番号 = 0;

  QWidget* Frame_A;
  WriteEchoBox* Picture1;  // the journal writer's echo while a save writes
  QLabel* Lblタイトル;
  QPushButton *Comキャンセル, *Com保存, *Com伝票削除, *Com簡単仕訳登録, *Com電卓;
  QLabel* Lbl仕訳番号メモ;
  QLabel* Lbl伝票番号;
  QLineEdit* Txt伝票番号;
  QGroupBox* Frm摘要文;
  QLabel* Lbl摘要文名;
  QLineEdit* Txt摘要文;
  QComboBox* Combo1;
  QPushButton* Com摘要文一覧_1;
  QLineEdit *Txt年, *Txt月, *Txt日, *Txt月度;
  QPushButton *Com日付UP, *Com日付DOWN;
  QLabel* Label2;
  QRadioButton *Option月度前月, *Option月度当月, *Option月度次月;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

  // The screen's own parts.
  virtual void 読込み() = 0;                          // the load, once
  virtual QLineEdit* 電卓対象() const = 0;            // the amount box named by the members
  virtual void 伝票番号Enter() = 0;
  virtual QLineEdit* 最後の摘要欄() const { return Txt摘要文; }
  virtual bool 欄キー(QWidget* w, QKeyEvent* k);      // true when consumed
  virtual void 欄入り(QWidget* w);
  virtual void 欄出(QWidget* w);
  virtual int 閉じる質問アイコン() const;
  virtual int FUN保存前点検() = 0;                    // 1 after a refusal
  virtual 伝票保存入力 保存入力作成() = 0;
  // What every voucher hands the posting: kind, mode, the journal under
  // correction, month, date, slip number and memo.
  伝票保存入力 保存入力見出し(const QString& 処理区分) const;
  virtual QString 保存確認文() const;
  virtual void 保存後処理(const 伝票保存結果&) {}     // before the working date moves
  virtual void 削除後クリアー() = 0;
  virtual void 削除後初期化() {}

  // Shared pieces the screens call.
  void 読込み確認();
  void 日付欄設定(const QString& 日付);
  enum class 月度 { 前月 = -1, 当月 = 0, 次月 = 1 };
  void 月度選択設定(月度 選択);
  void 修正月度設定(const QString& 日付, const QString& 処理年月);
  QString 画面日付() const;
  QString 処理年月() const;
  bool 月度監視(const QString& 月度, QWidget* 戻り先);
  // The month box and the date boxes; false after the message. A month box
  // that reads no month sends the focus to 月度の戻り先 (the year box when
  // none is given).
  bool 日付点検(QWidget* 月度の戻り先 = nullptr);
  // SUB修正's header: a re-used journal's number and template button, the
  // load, then a correction's stored date and month or today's for a copy.
  void 修正見出し設定(const QString& モード, const QString& 番号, 仕訳見出し& 見出し);
  // An amount box taking the focus: the calculator button reaches it.
  void 電卓欄入り(const char* 欄名, int 番号);
  // F9 on an account box: the account list; an account the kind allows goes
  // into 科目欄 and the focus to 金額欄.
  void 科目一覧選択(QLineEdit* 科目欄, QLineEdit* 金額欄);
  void 電卓();
  void 摘要文欄を作る(QGroupBox* 枠, QLineEdit* 欄, QComboBox* 一覧, QPushButton* 参照);
  void 摘要文一覧(QLineEdit* 欄);
  void 保存_Click();
  void 伝票削除_Click();
  void 閉じる();
  // Whether the voucher may go: asks while completed rows are unsaved.
  bool 取消し確認();
  void ドロワーを開く();
  // Refuses a correction the rows cannot hold; the screen closes.
  bool 修正可能(bool 可能, const QString& 番号);
  QString 日付エラー(const QString& 既定) const;

  bool 読込み済み_ = false;
  bool 取消し確認済み_ = false;
  bool 閉じた_ = false;  // the close went through: the boxes it leaves are not checked
  bool 記帳に入った_ = false;  // the save has reached the posting: a failure from here on may follow a commit
  bool 検証中_ = false;
  QString 年前値_, 月前値_, 日前値_;
  帳簿日付欄 日付欄_;
};

// The widget helpers of the voucher screens.
namespace 伝票部品 {
QLabel* ラベル(QWidget* p, const char* 名, const QString& 表題, const QRectF& 位置);
QPushButton* ボタン(QWidget* p, const char* 名, const QString& 表題, const QRectF& 位置);
QLineEdit* 欄(QWidget* p, const char* 名, const QRectF& 位置);
QLineEdit* 要素欄(QWidget* p, const char* 名, int i, const QRectF& 位置);
QGroupBox* 枠(QWidget* p, const char* 名, const QString& 表題, const QRectF& 位置);
void 地色(QWidget* w, int bgr);  // &HBBGGRR
int 地色値(const QWidget* w);
QString 金額文字(double v, const char* 書式);
double 数値(const QString& s);
}  // namespace 伝票部品
