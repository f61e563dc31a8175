#pragma once
// The quote and provisional delivery slip entry screen: a header (date,
// subject, staff, customer, a quote's terms), thirty goods lines in one of
// two designs, totals, paper options and commands. The kind is fixed by the
// entry point and stays until the screen closes. The screen is modal: its
// entry points show it and return when it has closed.
#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>

#include "counter/quote_records.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QMouseEvent;
class QPushButton;
class QRadioButton;
class QScrollBar;

class QuoteEntryScreen : public QDialog {
  Q_OBJECT
 public:
  static constexpr int 配列要素数 = 50;  // goods-line controls 0..49; 30..49 never shown
  static constexpr int 行数 = 見積商品行数;

  explicit QuoteEntryScreen(QWidget* parent = nullptr);
  ~QuoteEntryScreen() override;

  // Entry points: set the kind and the start date, then show the screen
  // modally; they return once it has closed.
  void 見積書の作成();
  void 仮納品書の作成();
  // What the entry points do before showing the screen (tests open it
  // modeless after this).
  void 開始準備(const QString& 区分);

  void 各処理に合せた初期設定();
  void ToolTip_Text_設定();
  void 用紙コンボボックス設定();
  void 用紙初期データ読込み();
  void 水平位置設定(float 位置);
  void 画面_クリアー();
  void 商品変数の初期化();
  void 変更中表示();
  void 画面再配置();

  // Header.
  QString FUN顧客ID(const QString& 氏名) const;
  void 既存客読込み表示(const QString& 顧客ID);
  void 顧客参照呼出し();

  // Goods lines.
  void 商品入出庫枠_デザイン2行();
  void 商品入出庫枠_デザイン1行();
  void 商品行枠作成();
  void 一覧表初期表示_商品欄();
  void 商品検索ボタン表示(int 行);
  void 商品検索ボタン非表示();
  void バーコードで入力した時の処理(int 行, const QString& バーコード);
  QString FUNバーコード_商品ID変換(const QString& バーコード) const;
  void 商品_マスター登録FORM_位置設定();
  void 商品行表示(QString& 商品ID, int 行, QString& バーコード);
  void 商品行クリアー(int 行);
  void 表示枠食み出し隠れ修正(int 行);
  int16_t FUN空き行検索(int 件数);
  void 一覧表再計算();
  void 各商品欄の税込み額再計算と再表示();
  void 前残数修正();
  void 合計欄再計算();
  void 同一商品を一行に集約(int 行);
  void 同一商品を一行に集約SUB(int 他の行, int 行);
  void 商品画面データを変数に代入(見積商品行& 出);
  int FUN商品登録数確認() const;
  // Key code -1 finishes a scanned line: as Enter, on to the next empty line.
  void 税込額キー(int 行, int キー);

  // Saving and reopening.
  int FUN保存前点検();
  void 保存実行(QString& 番号);
  // False (after a message) when the document is no longer stored.
  bool SUB修正(const QString& 番号);
  void 見積書登録客読込み表示(const 見積見出し& 見出し);
  void 修正入出庫();

  // The modal screens the header and goods lines open; tests put their own
  // answers in. Each defaults to the real screen.
  struct 窓口群 {
    std::function<int16_t(const QString& 担当者名, QPoint 左上)> 担当者選択;  // -1: none registered
    std::function<void(const QString& 表名)> 区分登録;
    std::function<QString(const QString& 表名, const QString& 入力値)> マスター選択;  // ID or "キャンセル"
    std::function<void(QString& 郵便番号又は住所, QString& 住所)> 住所取得;
    std::function<QString(const QString& 区分, QString& 住所)> 既使用郵便番号;
    std::function<QString(const QString& 項目, const QString& 検索値, const QString&, const QString&)> 商品選択;
    std::function<QString(const QString& 処理年月, const QString& 日付)> 商品新規登録;
    std::function<double(QLineEdit* 欄, double 左, double 上, QString& 日付)> 電卓;
    std::function<QString(const QString& 商品ID, const QString& 分類1ID, const QString& 品名, double 単価)> 価格変更;
    std::function<int(QPoint 左上)> 税率選択;  // 税率ID, 0 when cancelled
    std::function<QString(QPoint 左上)> 単位名;  // empty: the registered unit picker
    // The comment dialog of a line; "変更" when its comments were changed.
    std::function<QString(const QString& 商品ID, double 単価, const QString& 品種名, const QString& 品名,
                          const QString& 税抜額, const QString& 税込額, const QString& 番号, QPoint 左上)>
        内訳表示;
  };
  static 窓口群 窓口;
  static void 窓口初期化();
  // Where 商品_マスター登録FORM_位置設定 last placed the product master (screen twips).
  static QPointF 商品マスター位置;

  // Screen state.
  QString 帳票区分;
  QString 見積表名, 見積商品表名, 見積内訳表名;
  QString 開始日付;
  QString 見積処理年月;
  見積商品行 行;
  int 現在行 = 0;
  QString 入力前文字;
  double 旧売単価 = 0;
  QString 課税率選択前文字;
  QString 日付入力前値, 郵便番号入力前値, 前回読み仮名, 選択顧客ID;
  QString 電卓対象欄;
  int 電卓対象行 = 0;
  QPointF 電卓表示位置;

  // Header controls.
  QWidget* Frame_A;
  QLabel *Lblタイトル, *Lbl見積ID, *Lbl見積書ID, *Lbl売上有無, *Lbl変更確認;
  QLineEdit *Txt年, *Txt月, *Txt日;
  QLabel *Label3, *Lbl月名, *Lbl日名, *Lbl見積題名, *Lbl担当者名, *Lblコード, *Lbl社氏名名, *Labelカナ名名,
      *Lbl郵便番号名, *Lbl電話名, *Lbl住所名;
  QLineEdit *Txt見積件名, *Txt担当者, *Txt氏名, *Txt読み仮名, *Txt郵便番号, *Txt電話番号, *Txt住所;
  QLabel* Lbl顧客コード;
  QPushButton *Com担当者参照, *Com仕客参照, *Com顧客消去, *Com郵便番号検索, *Com見積書参照;
  QGroupBox* Frame取引条件;
  QLineEdit *Txt受渡期日, *Txt受渡場所, *Txt取引方法, *Txt有効期限;

  // Goods frame.
  QGroupBox* Frm在庫枠;
  QWidget *Pictureラベル欄, *Picture商品外側, *Picture商品内側, *Picture商品行番号;
  QLabel *Lbl商品番号名, *Lbl商品ID名, *Lbl品種名, *Lbl型式名, *Lbl単価名, *Lbl売単価名, *Lbl前残名, *Lbl入出庫数名,
      *Lbl単位名, *Lbl税抜額名, *Lbl税込額名, *Lbl税率名, *Lbl商品メモ, *Lbl請求書用の品名;
  std::array<QWidget*, 配列要素数> Picture一商品分{};
  std::array<QLabel*, 配列要素数> Lbl商品番号{}, Lbl商品ID{}, Lbl品種{}, Lbl売単価{}, Lbl前残{};
  std::array<QLineEdit*, 配列要素数> Txt型式{}, TXT単価{}, Txt入出庫数{}, Txt単位{}, Txt税抜額{}, Txt税込額{},
      Txt課税率{}, Txt商品メモ{}, Txt請求書用品名{};
  std::array<QWidget*, 配列要素数> Frame_LINE{};
  std::array<QCheckBox*, 配列要素数> Check管理{};
  QScrollBar *VScroll商品, *HScroll1;
  QPushButton *Com商品の検索, *Com商品の新規登録, *Com品内訳メモ, *Com単位参照 = nullptr;
  QLabel *Lbl税抜き合計, *Lbl税込合計, *Lbl在庫合計名, *Lbl商品行数;
  QPushButton* Com行数変更;

  // Lower frame: totals, paper options, save mode, commands.
  QWidget* Frame_B;
  QGroupBox* Frm差額;
  QLabel *Lbl税抜売価の合計, *Lbl仕入総額, *Lbl仕入総額名, *Lbl差益, *Lbl税込の合計;
  QGroupBox* Frame1;
  QCheckBox *Check商品税込表示, *Check見積書控え発行;
  QComboBox *Combo用紙サイズ, *Combo用紙向き;
  QGroupBox* Frame保存モード選択枠;
  QRadioButton *Option別頁保存, *Option上書保存;
  QPushButton *Com保存, *Com印刷, *Comプレビュー, *Com削除, *Com売上編入, *Comキャンセル, *Com電卓;
  QLabel* Picture_メッセージ;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  void 画面作成();
  void 頭部作成();
  void 商品枠作成();
  void 下部作成();
  void 読込み();
  QString 紙設定名(const QString& 項目) const;

  // Commands.
  void 印刷_Click();
  void プレビュー_Click();
  void 削除_Click();
  void 売上編入_Click();
  void 閉じる();
  bool 閉じてよい();
  void 電卓実行();
  void 行数変更();
  bool 印刷前点検();

  // Header (quote_entry_screen_header.cpp).
  bool 頭部キー(QWidget* w, QKeyEvent* k);
  void 頭部入り(QWidget* w);
  void 頭部出(QWidget* w);
  void 日付増減(QLineEdit* 欄, int 増減);
  void 担当者Enter();
  void 担当者参照();
  void 氏名変更();
  void 顧客消去();
  void 郵便番号検索(Qt::MouseButton ボタン);
  void 見積書参照();

  // Goods (quote_entry_screen_goods.cpp).
  bool 商品欄キー(QWidget* w, QKeyEvent* k);
  bool 商品欄押下(QWidget* w);
  void 商品欄入り(QWidget* w);
  void 商品欄出(QWidget* w);
  void 型式Enter(int i);
  void 商品の検索();
  void 商品の新規登録();
  void 品内訳メモ();
  void 未登録表示(QLineEdit* 欄);
  QString 画面日付変換() const;
  void 線色(int i, bool 管理);

  // The rest of a line (quote_entry_screen_lines.cpp).
  void 明細欄接続();
  bool 明細欄入り(QWidget* w);
  bool 明細欄出(QWidget* w);
  bool 明細欄キー(QWidget* w, QKeyEvent* k);
  bool 明細欄押下(QWidget* w, QMouseEvent* m);
  void 単価出(int i);
  void 数量出(int i);
  void 金額出(int i, bool 税抜欄);
  void 税率出(int i);
  void 次の空き行へ();
  void 商品入力終了();
  void 単位参照();
  void 保存_Click();

  void 見出し配置(QLabel* l, double 左, double 幅, double 高, double 上);
  void 枠共通前(bool 二行);
  void 枠共通後(bool 二行);

  // The entry steps of a box: they record what it holds as it is entered.
  void 欄入り(QWidget* w);

  bool 入力停止_ = false;
  bool 読込み済み_ = false;
  bool 出処理中_ = false;
  // The box whose entry steps ran last and that has not been left since;
  // while the window is inactive it keeps the focus it had.
  QPointer<QWidget> 入り欄_;
};
using 見積書作成 = QuoteEntryScreen;

// Registers the screen and its entry points.
void 見積書作成登録();
