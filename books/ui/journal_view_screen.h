#pragma once
// 補_仕訳データ画面表示: one stored journal shown read-only, with the parts
// its process kind implies (goods, party, staff, instalment contract).
#include <QWidget>
#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;

class JournalViewScreen : public QWidget {
  Q_OBJECT
 public:
  explicit JournalViewScreen(QWidget* parent = nullptr);

  // The open view (made when there is none) shows the journal.
  static JournalViewScreen* 表示先(QWidget* parent);
  void 各伝票の表示(const QString& 仕訳番号);
  void 処理モード表示(const QString& 処理項目, bool 相手有り);
  void 画面クリアー();

  QLabel *Lbl処理モード, *Lbl仕訳番号, *Lbl伝票番号, *Lbl摘要文, *Lbl処理年月, *Lbl日付;
  QLabel *Lbl相手先コード名, *Lbl相手先コード, *Lbl相手先名名, *Lbl相手先名, *Lbl掛摘要文名, *Lbl掛摘要文;
  QLabel *Lbl担当者名, *Lbl担当者;
  std::array<QLabel*, 6> 借方科目, 借方金額, 貸方科目, 貸方金額;
  QGroupBox* Frm商品出納帳;
  std::array<QLabel*, 30> Lbl商品ID, Lbl品種, Lbl型式, Lbl単価, Lbl入出数, Lbl税抜額;
  QLabel *Lbl商品金額合計, *Lbl消費税額;
  QWidget* Picture1;
  QScrollBar* VScroll1;
  QGroupBox* Frm割賦ワク;
  QLabel *Lbl割賦品種, *Lbl割賦型式, *Lbl割賦開始月, *Lbl割賦終了月, *Lbl割賦月々支払額, *Lbl割賦ボーナス額;
  QPushButton* Comキャンセル;

 protected:
  void closeEvent(QCloseEvent* e) override;
};
using 補_仕訳データ画面表示 = JournalViewScreen;
