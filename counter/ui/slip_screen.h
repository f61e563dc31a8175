#pragma once
// The slip screen: a sale, a purchase or a stock adjustment with its
// header (date, month area, slip number, staff, department, party), thirty
// goods lines in one of two designs, six payment rows, memos and buttons.
// The slip being entered lives in 伝票作業状態; this class is its window.
#include <QPointer>
#include <QPoint>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <optional>
#include <exception>
#include <functional>
#include <vector>

#include "books/ui/entry_date_head.h"
#include "counter/slip_header.h"
#include "counter/slip_state.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSerialPort;
class WriteEchoBox;

class SlipScreen : public QWidget {
  Q_OBJECT
 public:
  static constexpr int 配列要素数 = 50;  // goods-line controls 0..49; 30..49 never shown

  explicit SlipScreen(QWidget* parent = nullptr);
  ~SlipScreen() override;

  // Opening a new slip of 処理項目 ("売上", "仕入", "在庫調整"); 入力モード is
  // "通常入力". The program-wide 現在処理項目 is set by the caller first.
  void 新規入力(const QString& 処理項目, QString& 入力モード);
  // Opening a stored document: "修正入力1" and "再使用入力" a journal,
  // "簡単入力" an easy-journal template, "見積入力" and "仮納品書入力" a
  // quote or provisional delivery slip (番号 its 見積ID). The kind comes
  // from the document; one that is no slip kind, or a journal the rows
  // cannot show whole for correction, is refused with a message and the
  // screen closes. False then.
  bool SUB修正(QString& 入力モード, const QString& 番号);
  void 修正入出庫(const QString& 番号);
  void 一覧表初期表示_商品欄();
  // The delete button of a slip under correction.
  void 伝票削除_Click();
  // Puts a party into the slip: a code, reading or telephone for the pick
  // list, or on a sale a 13-digit customer card (replaced by its ID).
  void 仕客呼出し(QString& 入力値);
  void 売り先をフリー客にセット(QString& 顧客ID);
  void 顧客と摘要文の1自動挿入();

  void 各処理に合せた初期設定(const QString& 処理区分);
  void レシート_領収書_納品書_発行可否判断();
  void 商品入出庫枠_デザイン2行(const QString& 処理項目);
  void 商品入出庫枠_デザイン1行(const QString& 処理項目);
  void 水平位置設定(float 位置);
  QString FUN該当月度算出(const QString& 日付) const;

  void 社氏名読込み表示_売上仕入(const QString& 相手ID);
  void 掛前残高算出表示(const QString& 相手ID, const QString& 処理年月);
  void 客層表示(const QString& 相手ID);

  // Clears: the slip's values; parts of the screen.
  void 伝票変数の初期化();
  void 社氏名枠クリアー();
  void 商品入出庫枠_クリアー();
  void 金額欄_クリアー();
  void 摘要文枠クリアー();
  void 掛残高明細クリアー();
  void 売上処理の繰返し実行時の初期化();
  // The end of the payment rows (End, Page Down or F12 in an amount box).
  void 種別欄入力終了処理();
  int16_t FUN現金ポジション() const;

  // Goods lines.
  void 商品欄に商品データ表示(QString& 商品ID, int 行, const QString& バーコード);
  void 商品欄一行クリアー(int 行);
  double FUN売り単価客層に合わせる(double 売り価格, double 税込売価) const;
  QString FUNインストアコードラベルの有無及び税込み単価(const QString& バーコード, double& 売単価, double& 税込単価) const;
  void 仮登録商品の変更と点検(const QString& 商品ID);
  void バーコードで入力した時の処理(const QString& 処理項目, int 行, const QString& バーコード);
  QString FUNバーコード_商品ID変換(const QString& バーコード);
  void 商品入力枠で入力終了した時の処理(const QString& 処理項目);
  void 商品検索ボタン表示(const QString& 処理項目, int 行);
  void 商品検索ボタン非表示();
  void 商品_マスター登録FORM_位置設定();
  int16_t FUN空き行検索(int 件数);
  void 表示枠食み出し隠れ修正(int 行);
  void インストアコードラベル販売済み処理(const QString& 仕訳番号);
  void インストアコード復元(const QString& 仕訳番号);
  // Recalculation of the goods lines, their totals and the payment rows.
  void 一覧表再計算();
  void 各商品欄の税込み額再計算と再表示_売上げ();
  void 各商品欄の税込み額再計算と再表示_仕入れ();
  void 商品欄合計表示();
  void 商品欄から種別欄の連動変更();
  void 種別欄の消費税額再計算();
  void 前残数修正();
  void 同一商品を一行に集約(int 行);
  void 同一商品を一行に集約SUB(int 残す行, int 消す行);
  // The calculator on the amount box that last had the focus.
  void 電卓実行();

  // Payment rows, totals and memos.
  void 種別欄の消費税額計算_売上げ(int 行);
  void 種別欄の消費税額計算_仕入れ(int 行);
  int16_t FUNフリー客やフリー仕入先への売上科目の点検(int 行, const QString& 仕客ID);
  void 金額欄集計表示_掛額計算表示();
  double FUN原価合計() const;
  int16_t Fun掛処理仕訳_有無() const;
  int16_t Fun割賦仕訳_有無();
  int16_t Fun在庫調整総額合計不一致チェック();
  int16_t Fun税込売上額と税込売価合計不一致チェック();
  int16_t Fun仕入総額合計不一致チェック();
  double FUN商品売価合計() const;
  void 摘要文1_ON();
  void 摘要文1_OFF();
  void 摘要文2_ON();
  void 摘要文2_OFF();
  void 摘要文自動挿入();
  // Change at the counter (F11).
  void つり銭計算();
  // The instalment terms of the slip through the instalment screen.
  void Comクレジット欄入力_Click();
  // The goods lines copied out of the screen for the save.
  void 商品画面データを変数に代入(std::vector<QString>& 商品ID, std::vector<double>& 数量, std::vector<double>& 販売金額,
                                  std::vector<double>& 税込金額, std::vector<double>& 課税率,
                                  std::vector<int16_t>& 貸借区分, std::vector<QString>& 商品メモ,
                                  std::vector<QString>& 請求書用品名);
  // Save: the checks (0 passed, 1 refused, 2 totals, 3 instalment terms
  // missing), the question, the write (false when nothing was written).
  int16_t FUN保存前点検();
  // The save's checks in turn, each 0 when passed; a refusal is said and
  // the focus put where it names.
  using 支払欄 = std::array<QString, 支払行数>;
  int16_t 日付の点検(QString& 月度);
  int16_t 相手と担当の点検(bool 売上);
  int16_t 支払欄の点検(const 支払欄& 種別, const 支払欄& 金額, bool 売上, bool 仕入);
  int16_t 摘要と割賦の点検();
  int16_t 行の点検(const 支払欄& 種別, const 支払欄& 金額);
  int16_t 領収書と登録の点検(const 支払欄& 種別, const 支払欄& 金額, bool 売上, bool 仕入);
  QString FUN保存の時のメッセージ(const QString& 入力モード) const;
  bool 保存実行(QString& 仕訳番号);

  // What the payment rows and the save hand to other screens; tests put
  // their own answers in. Each defaults to the real screen.
  struct 支払窓口 {
    // The account pick list: search text → 科目ID or "キャンセル".
    std::function<QString(const QString& 検索)> 科目選択;
    // The phrase pick list → 番号 or "キャンセル".
    std::function<QString()> 摘要文選択;
    // The change dialog: payment kind, amount due, tendered (by reference).
    std::function<QString(QWidget* 親, const QString& 支払形態, double 売上額, double& 預り額)> つり銭確認;
    // SUB入力 of the instalment screen: customer, journal number, the terms
    // (taken back), the goods lines, month "yyyymm" and date "yyyy/mm/dd".
    std::function<void(const QString& 相手ID, const QString& 仕訳番号, 割賦条件& 条件, float& 利率,
                       const std::vector<QString>& 商品ID, const std::vector<double>& 数量,
                       const std::vector<double>& 税抜額, const std::vector<int16_t>& 貸借区分,
                       const QString& 処理年月, const QString& 日付)>
        割賦入力;
    // The activity-record entry after a sale.
    std::function<void(const QString& 仕訳番号, const QString& 処理年月, const QString& 日付)> 活動情報登録;
  };
  static 支払窓口 支払;
  static void 支払窓口初期化();

  // The modal screens the goods lines open; tests put their own answers
  // in. Each defaults to the real screen (or its registry entry).
  struct 商品窓口 {
    // fun選択(search field, search text, 処理年月, 日付) → 商品ID or "".
    std::function<QString(const QString&, const QString&, const QString&, const QString&)> 選択;
    std::function<QString(const QString& 処理年月, const QString& 日付)> 新規登録;
    std::function<QString(const QString& 商品ID, const QString& 日付)> 変更;
    std::function<QString(const QString& 商品ID, const QString& 分類1ID, const QString& 品名, double 単価)> 価格変更;
    // The breakdown dialog: product ID, unit price, class, name, the two
    // amounts, date, and the captions (title, message 1, message 2).
    std::function<void(const QStringList& 引数)> 内訳表示;
    // The rate pick list: a 税率ID, 0 when cancelled.
    std::function<int16_t(const QPoint& 左上)> 税率選択;
    // The calculator: box, left, top (screen twips), date → result.
    std::function<double(QLineEdit*, double, double, QString&)> 電卓;
  };
  static 商品窓口 窓口;
  // Where 商品_マスター登録FORM_位置設定 last placed the product master (screen twips).
  static QPointF 商品マスター位置;
  static void 窓口初期化();

  const 伝票作業状態& 状態() const { return s_; }
  QSerialPort* 通信ポート() const { return MSComm1; }

  // Header.
  QLabel* Lblタイトル;
  QPushButton* Com電卓;
  QLineEdit* Txt月度;
  QRadioButton *Option月度前月, *Option月度当月, *Option月度次月;
  QLineEdit *Txt年, *Txt月, *Txt日;
  QPushButton *Com日付UP, *Com日付DOWN;
  QLineEdit* Txt伝票番号;
  QLabel* Lbl担当者名;
  QLineEdit* Txt担当者;
  QPushButton* Com担当者参照;
  QLabel* Label部門;
  QLineEdit* Txt部門;
  QPushButton* Com部門参照;
  QLabel* Lbl社氏名名;
  QLineEdit* Txtかな名;
  QPushButton *Com仕客参照, *Com新規仕客登録;
  QLabel *Lbl社氏名, *Lbl社氏名コード, *Lbl住所, *Lbl電話番号, *Lbl客層, *Lbl掛率;
  QCheckBox *Check消費税計上, *Check売上連続処理;

  // Goods frame.
  QGroupBox* Frm在庫枠;
  QWidget *Pictureラベル欄, *Picture商品外側, *Picture商品内側, *Picture商品行番号;
  QLabel *Lbl商品番号名, *Lbl商品ID名, *Lbl品種名, *Lbl型式名, *Lbl単価名, *Lbl売単価名, *Lbl前残名, *Lbl入出庫数名,
      *Lbl税抜額名, *Lbl税込額名, *Lbl税率名, *Lbl商品メモ, *Lbl請求書用の品名;
  std::array<QWidget*, 配列要素数> Picture一商品分{};
  std::array<QLabel*, 配列要素数> Lbl商品番号{}, Lbl商品ID{}, Lbl品種{}, Lbl売単価{}, Lbl前残{};
  std::array<QLineEdit*, 配列要素数> Txt型式{}, TXT単価{}, Txt入出庫数{}, Txt税抜額{}, Txt税込額{}, Txt課税率{},
      Txt商品メモ{}, Txt請求書用品名{};
  std::array<QWidget*, 配列要素数> Frame_LINE{};
  std::array<QCheckBox*, 配列要素数> Check管理{};
  QScrollBar *VScroll商品, *HScroll1;
  QPushButton *Com商品の検索, *Com商品の新規登録, *Com品内訳メモ;
  QLabel *Lbl税抜き合計, *Lbl税込合計, *Lbl在庫合計名, *Lbl商品行数;
  QPushButton* Com行数変更;

  // Payment rows and the lower frame.
  QWidget* Frame_A;
  QWidget* Frame_B;
  QGroupBox* Frame2;
  std::array<QLineEdit*, 支払行数> Txt種別名{}, Txt金額欄{}, Txt税金額欄{};
  std::array<QWidget*, 支払行数> Frame税法{};
  std::array<QRadioButton*, 支払行数> Option外税{}, Option内税{};
  std::array<QLabel*, 支払行数> Lbl金額メモ{};
  QLabel *Lbl税抜売価の合計, *Lbl税抜売価の合計名, *Lbl仕入総額, *Lbl仕入総額名, *Lbl税込の合計, *Lbl税込の合計名,
      *Lbl差益, *Lbl差益名, *Lbl仕入税総額;
  QGroupBox* Frm掛残金額;
  QLabel *Lbl掛前回まで残, *Lbl掛今回分, *Lbl掛残合計;
  QGroupBox* Frm割賦ワク;
  QGroupBox *Frm摘要文, *Frm請求適用文;
  QLineEdit *Txt摘要文, *Txt摘要文2;
  QComboBox *Combo1, *Combo2;
  QPushButton *Com摘要文一覧_1, *Com摘要文一覧_2;
  QLabel* Lbl摘要文名_2;
  QWidget* Frame操作ボタン枠;
  QPushButton *Com預り金入力, *Comクレジット欄入力, *Com伝票削除, *Comキャンセル, *Com保存;
  QCheckBox *Checkレシート発行, *Check領収書発行, *Check納品書発行;

  QSerialPort* MSComm1;
  // Where the journal writer echoes the lines while it saves.
  WriteEchoBox* Picture1;
  QPushButton* Com選択科目一覧;

 public slots:
  // The menu screen's quick sale puts the walk-in customer in this way.
  void setWalkInCustomer(const QString& customerId);

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // The books' failure in the user's words, then the error's own text.
  static void 保存後の失敗(const QString& 前置き, const std::exception_ptr& 例外);
  // The retained-earnings transfer after a stored save or deletion: a
  // failure is told beside what is already stored, and the caller goes on.
  static void 保存後の振替(const QString& 月度, const QString& 旧月度, const QString& 済み文);
  void 画面作成();
  void 頭部作成();
  void 商品枠作成();
  void 下部作成();
  void 読込み();
  void 商品入出庫枠_行配置();
  void 処理別商品枠設定(const QString& 処理項目, bool 二行);
  void 見出し並べ(const std::vector<QLabel*>& 順);
  void 見出し帯を切る();
  void 行数変更();
  void 連続処理_Click();
  void キャンセル();
  void 書類既定値設定();
  // Whether the slip may go: asks while completed payment rows are unsaved.
  bool 取消し確認();

  // Window-wide keys; true when consumed.
  bool 窓キー(QKeyEvent* k);
  bool 欄キー(QWidget* w, QKeyEvent* k);
  void 欄入り(QWidget* w);
  void 欄出(QWidget* w);

  // Date and month.
  void 月度選択設定(月度選択 選択);
  月度選択 現月度選択() const;
  QString 画面日付() const;

  // Staff, department, party.
  void 伝票番号Enter();
  void 担当者Enter();
  void 担当者参照();
  void 部門Enter();
  void 部門参照();
  void 区分登録(const QString& 表名);
  void 新規仕客登録();
  void かな名変更();
  QString 処理年月() const;
  void 商品行先頭へ();

  void ドロワーを開く();

  // Payment-row events (slip_screen_payments.cpp).
  void 種別欄接続();
  bool 種別欄キー(QWidget* w, QKeyEvent* k);
  bool 種別欄入り(QWidget* w);
  bool 種別欄出(QWidget* w);
  bool 種別欄ダブルクリック(QWidget* w);
  void 種別名Enter(int i);
  void 選択科目一覧();
  void 金額欄ダブルクリック(int i);
  void 金額欄出(int i);
  void 次の金額欄(int i, bool 上へ);
  void 税法選択(int i, bool 内税);
  void 税金額欄出(int i);
  // Memo boxes.
  bool 摘要欄キー(QWidget* w, QKeyEvent* k);
  void 摘要文一覧(QLineEdit* 欄, bool 空白除去);
  int16_t 総額合計不一致チェック();

  // The save (slip_screen_save.cpp).
  void 保存_Click();
  void 保存手順(QPointer<QWidget>& 押出し先, bool& 拒否された);
  // Goods-line events (slip_screen_goods.cpp).
  void 商品欄接続();
  bool 商品欄押下(QWidget* w, QMouseEvent* m);
  bool 商品欄キー(QWidget* w, QKeyEvent* k);
  bool 商品欄入り(QWidget* w);
  bool 商品欄出(QWidget* w);
  void 型式Enter(int i);
  void 商品の検索();
  void 商品の新規登録();
  void 品内訳メモ();
  void 単価出(int i);
  void 数量出(int i);
  void 仕入額を単価から(int i);
  void 商品入替え後(int i);
  void 数量変更(int i);
  void 金額出(int i, bool 税込);
  void 課税率出(int i);
  void 売単価表示(int i, double 税込額, double 数量);
  void バーコード入力警告();
  void 日付移動で税率変更();
  void 税率一覧(int i);
  void 税込額キー(int i, int キー);
  void 客表示(int i);
  void 一時表示(QLineEdit* 欄, const QString& 文);
  void 消費税計上_Click();
  QString 画面日付変換() const;
  void 線色(int i, bool 管理);
  bool 入力停止_ = false;

  伝票作業状態 s_;
  bool 読込み済み_ = false;
  bool 取消し確認済み_ = false;
  bool 検証中_ = false;
  帳簿日付欄 日付欄_;
  // The date ("yyyy/mm/dd") the goods lines' rates were taken on.
  QString 税率日付_;
  // Per goods line: its rate is its class's (set as the product fills the
  // line, cleared when a rate is typed or picked), so a move of the slip's
  // date re-rates it; a rate of the line's own stays.
  std::array<bool, 商品行数> 分類率_{};
  // Per sale line: its product's prices without and with tax as it was put
  // on the line, so a line still waiting for its quantity shows the one of
  // the slip's tax mode when the mode changes.
  struct 品価格 {
    double 抜 = 0, 込 = 0;
  };
  std::array<品価格, 商品行数> 品価格_{};
  void 待ち行の売単価(int i);
  // The text a payment box's leave step left in it; the step does not run
  // again for it (a key that ends the entry runs it, then the focus leaves).
  std::array<std::optional<QString>, 支払行数> 金額欄出済み_;
};
using 会計_仕入売上処理 = SlipScreen;
