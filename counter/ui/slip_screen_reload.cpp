// Opening a stored journal, template, quote or provisional delivery slip on
// the slip screen, and deleting a stored slip.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

#include "books/breakdown_scratch.h"
#include "books/journal_delete.h"
#include "books/journal_writer.h"
#include "books/posting.h"
#include "books/retained_earnings.h"
#include "books/ui/old_month_guard_dialog.h"
#include "books/voucher.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/stock_value.h"
#include "common/month_areas.h"
#include "common/text_helpers.h"
#include "common/ui/ledger_refresh.h"
#include "counter/slip_goods.h"
#include "counter/slip_payments.h"
#include "counter/slip_reload.h"
#include "counter/ui/slip_screen.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/stored_text.h"

using namespace control_array;
using msgbox::MsgBox;

namespace {

const QColor 内訳有り地色(187, 255, 255);
const QColor 内訳無し地色(221, 255, 255);

double 数(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

bool 伝票の処理項目(const QString& k) { return k == "売上" || k == "仕入" || k == "在庫調整"; }

QString 日付部(const QString& 日付, const char* 形) {
  QString err;
  return FUN日付変換(日付.left(10), 形, err);
}

// "yyyymm" as the first day of the month, comparable as text.
QString 月初(const QString& 年月) { return 年月.left(4) + "/" + 年月.mid(4, 2) + "/01"; }

}  // namespace

bool SlipScreen::SUB修正(QString& 入力モード, const QString& 番号) {
  const QString モード = 入力モード;
  const bool 修正 = モード == "修正入力1", 再使用 = モード == "再使用入力", 簡単 = モード == "簡単入力";
  const bool 見積 = モード == "見積入力", 仮納品 = モード == "仮納品書入力";
  仕訳見出し 見出し;
  仕訳行配列 行;
  int16_t 担当 = 0, 部門 = 9999;
  int 行数 = 0;
  簡単仕訳雛形 雛形;
  bool 雛形有り = false;
  // Taken before the reads: a change between them refuses the save.
  const 仕訳指紋 指紋 = 修正 ? 仕訳指紋読取り(番号) : 仕訳指紋{};
  if (修正 || 再使用) {
    仕訳明細読込み(番号, 行, 担当, 部門, &行数);
    if (行数 > 仕訳行数) {
      MsgBox("仕訳番号 [ " + 番号 + " ] は 仕訳行が " + QString::number(行数) + " 行あり\r\r伝票画面では 表示出来ません",
             msgbox::vbOKOnly + msgbox::vbCritical);
      return false;
    }
    仕訳見出し読込み(番号, 見出し);
    // Kind from a copy: the goods rows are rebuilt from the lines as stored.
    現在処理項目 = FUN処理項目判定(std::as_const(行));
  } else if (簡単) {
    雛形有り = 簡単仕訳雛形読込み(番号, 雛形, 行);
    if (雛形有り) 現在処理項目 = 雛形.処理項目.trimmed().isEmpty() ? FUN処理項目判定(std::as_const(行)) : 雛形.処理項目.trimmed();
  } else if (見積 || 仮納品) {
    現在処理項目 = QStringLiteral("売上");
  }
  if (!伝票の処理項目(現在処理項目)) {
    MsgBox("処理項目 [ " + 現在処理項目 + " ] は 売上・仕入・在庫調整の 伝票では 開けません",
           msgbox::vbOKOnly + msgbox::vbExclamation);
    return false;
  }

  s_.入力モード = モード;
  s_.商品行配列確保();
  伝票変数の初期化();
  社氏名枠クリアー();
  商品入出庫枠_クリアー();
  金額欄_クリアー();
  摘要文枠クリアー();
  掛残高明細クリアー();
  if (!読込み済み_) {
    読込み();
  } else {
    setWindowTitle(現在処理項目 + "処理");
    各処理に合せた初期設定(現在処理項目);
    s_.現金行位置 = FUN現金ポジション();
  }
  Com伝票削除->setVisible(修正);
  const bool 売上 = 現在処理項目 == "売上", 仕入 = 現在処理項目 == "仕入";

  for (int k = 0; k < 仕訳行数; ++k) {
    s_.仕訳科目ID配列[size_t(k)] = 行.科目ID[size_t(k)];
    s_.仕訳相手科目ID配列[size_t(k)] = 行.相手科目ID[size_t(k)];
    s_.仕訳税対応科目ID配列[size_t(k)] = 行.税対応科目ID[size_t(k)];
    s_.仕訳金額配列[size_t(k)] = 行.金額[size_t(k)];
    s_.仕訳貸借区分配列[size_t(k)] = 行.貸借区分[size_t(k)];
  }
  if (修正 || 再使用) {
    s_.記録伝票番号 = 見出し.伝票番号;
    s_.伝票摘要文 = 見出し.摘要文;
    s_.担当者ID = 担当;
    s_.部門ID = 部門;
  } else if (簡単 && 雛形有り) {
    s_.伝票仕客ID = 雛形.相手先コード.trimmed();
    s_.伝票摘要文 = 雛形.摘要文.trimmed();
    s_.請求摘要文 = 雛形.掛摘要文.trimmed();
  }

  QString 残高月, 見積日付;
  if (見積 || 仮納品) {
    s_.見積仮納品ID = 番号;
    見積日付 = 見積書読込み(番号, モード, s_);
  } else if (!簡単) {
    商品出納帳読込み(番号, 現在処理項目, s_, s_.伝票仕客ID);
    掛相手読込み(番号, 現在処理項目, s_.伝票仕客ID, s_.請求摘要文);
    if (クレジット欄読込み(番号, s_.割賦)) {
      s_.割賦入力済み = 1;
      s_.割賦条件価格 = s_.割賦.商品価格;
      s_.割賦条件消費税 = s_.割賦.消費税;
    }
  }
  if (修正) {
    s_.修正仕訳番号 = 番号;
    s_.修正指紋 = 指紋;
    インストアコード復元(番号);
    Txt年->setText(日付部(見出し.日付, "gee"));
    Txt月->setText(見出し.日付.mid(5, 2));
    Txt日->setText(見出し.日付.mid(8, 2));
    const QString 保存月 = 月初(見出し.処理年月), 日付月 = 月初(FUN日付の処理年月(見出し.日付.left(10)));
    月度選択設定(保存月 < 日付月 ? 月度選択::前月 : 保存月 > 日付月 ? 月度選択::次月 : 月度選択::当月);
    Txt月度->setText(日付部(保存月, "gee mm"));
    残高月 = 見出し.処理年月;
  } else {
    s_.修正仕訳番号.clear();
    s_.修正指紋 = {};
    s_.記録伝票番号.clear();
    Txt年->setText(日付部(処理日付, "gee"));
    Txt月->setText(処理日付.mid(5, 2));
    Txt日->setText(処理日付.mid(8, 2));
    月度選択設定(月度選択::当月);
    残高月 = FUN日付の処理年月(処理日付.left(10));
  }

  // A copy or a handed-over document is a new slip on the working date, with
  // the rates in force then. Which lines stand at their class's rate is
  // judged once, on the stored document's date; later date moves re-rate
  // only those.
  const std::vector<bool> 分類率 = 分類の税率の行(s_, 修正 || 再使用 ? 見出し.日付.left(10) : 見積日付);
  std::vector<複写行の税率変更> 率変更;
  if (再使用 || 見積 || 仮納品) 率変更 = 複写行を複写日の税率に(現在処理項目, 分類率, 処理日付.left(10), s_);
  for (int i = 0; i < 商品行数; ++i) 分類率_[size_t(i)] = 分類率[size_t(i)];
  // The stored lines are drawn under the party's tax-posting state, and keep
  // their rates: showing the party later would re-rate them through the
  // box's handler, away from the stored payment rows. A document that
  // carries tax keeps it, whatever the book's default for new slips.
  if (売上 || 仕入) {
    const QSignalBlocker 黙る(Check消費税計上);
    const bool 税付き保存 = (修正 || 再使用 || 見積 || 仮納品) && 保存伝票の消費税計上(現在処理項目, s_);
    if (社氏名読込み(s_.伝票仕客ID).消費税計上 || 税付き保存) Check消費税計上->setChecked(true);
  }

  // Only a stored journal being corrected has its own movement in the stock
  // book to take out again; a quote's number or a copied journal's would add
  // back the quantities of whatever journal carries that number.
  修正入出庫(修正 ? 番号 : QString());
  商品内訳メモ仮作成(番号, モード);
  for (const 複写行の税率変更& r : 率変更)
    if (r.旧単価 != r.新単価) 商品内訳メモ税込単価欄の書き換え(s_.商品行商品ID配列[r.行].trimmed(), r.旧単価, r.新単価);
  for (int i = 0; i < 商品行数; ++i) {
    const size_t k = size_t(i);
    const QString id = s_.商品行商品ID配列[k].trimmed();
    if (id.isEmpty()) {
      s_.商品行数量配列[k] = 0;
      s_.商品行販売金額配列[k] = 0;
      s_.商品行貸借区分配列[k] = 0;
      continue;
    }
    double 単価;
    if (売上) {
      単価 = 数(Lbl売単価[i]->text());
    } else {
      QString pid = id;
      商品読出し d;
      商品の型式単価残数読み出し(残高月, pid, d);
      単価 = d.仕入単価;
    }
    背景設定(Lbl品種[i], FUN仮商品内訳メモ有無確認(id, 単価) == 1 ? 内訳有り地色 : 内訳無し地色);
  }
  if (売上 || 仕入) {
    社氏名読込み表示_売上仕入(s_.伝票仕客ID);
    掛前残高算出表示(s_.伝票仕客ID, 残高月);
  }
  stored_text::保存値表示(Txt伝票番号, s_.記録伝票番号);
  Txt摘要文->setText(s_.伝票摘要文);
  Txt摘要文2->setText(s_.請求摘要文);
  Txt担当者->setText(FUN担当者名取得(s_.担当者ID));
  Txt部門->setText(FUN部門名取得(int(s_.部門ID)));

  伝票行 画面行;
  for (int r = 0; r < 支払行数; ++r) 画面行.種別名[size_t(r)] = Txt種別名[r]->text();
  const bool 全部 = 仕入売上画面復元(現在処理項目, 行, 画面行);
  if (!全部 && 修正) {
    MsgBox("仕訳番号 [ " + 番号 + " ] には 伝票の種別欄に 表示出来ない仕訳が有るため\r\r伝票画面では 修正出来ません",
           msgbox::vbOKOnly + msgbox::vbCritical);
    close();
    return false;
  }
  for (int r = 0; r < 支払行数; ++r) {
    Txt種別名[r]->setText(画面行.種別名[size_t(r)]);
    Txt金額欄[r]->setText(画面行.金額欄[size_t(r)]);
    Txt税金額欄[r]->setText(画面行.税金額欄[size_t(r)]);
  }
  金額欄集計表示_掛額計算表示();
  for (int r = 0; r < 支払行数; ++r) {
    QString t = Txt金額欄[r]->text();
    Lbl金額メモ[r]->setText(Funコンマ抜き数字文字列(t));
    if (数(Lbl金額メモ[r]->text()) == 0) continue;
    Frame税法[r]->setVisible(現在処理項目 != "在庫調整");
    if (数(Txt税金額欄[r]->text()) != 0) Option外税[r]->setChecked(true);
  }
  // A copy's re-rated goods take their new tax into the payment rows.
  if (!率変更.empty()) 一覧表再計算();
  Frm掛残金額->show();
  Frm請求適用文->setVisible(Fun掛処理仕訳_有無() != 0);
  Comクレジット欄入力->setVisible(Fun割賦仕訳_有無() != 0);
  税率日付_ = 画面日付変換();
  show();
  raise();
  activateWindow();
  Txt日->setFocus();
  入力モード = モード;
  return true;
}

void SlipScreen::修正入出庫(const QString& 番号) {
  s_.前残調整仕訳番号 = 番号;
  for (QPushButton* b : {Com伝票削除, Com保存, Comキャンセル}) b->setEnabled(false);
  事象::描画処理();
  一覧表初期表示_商品欄();
  一覧表再計算();
  for (QPushButton* b : {Com伝票削除, Com保存, Comキャンセル}) b->setEnabled(true);
  事象::描画処理();
}

void SlipScreen::一覧表初期表示_商品欄() {
  QString err;
  const QString 年月 = FUN日付変換(Txt月度->text(), "yyyymm", err);
  const bool 売上 = 現在処理項目 == "売上";
  for (int i = 0; i < 商品行数; ++i) {
    const size_t k = size_t(i);
    if (s_.商品行商品ID配列[k].trimmed().isEmpty()) continue;
    const double Q = s_.商品行貸借区分配列[k] * s_.商品行数量配列[k];
    QString id = s_.商品行商品ID配列[k].trimmed();
    商品読出し d;
    商品の型式単価残数読み出し(年月, id, d);
    Lbl商品ID[i]->setText(id);
    Lbl品種[i]->setText(d.分類1名);
    // Long names show their head, as on a new line.
    Txt型式[i]->setText(d.品名);
    Txt型式[i]->setCursorPosition(0);
    TXT単価[i]->setText(vb::Format(d.仕入単価, "#,##0"));
    Lbl売単価[i]->setText(vb::Format(d.税込売価, "#,##"));
    Check管理[i]->setChecked(d.管理 != 0);
    線色(i, d.管理 != 0);
    Lbl前残[i]->setText(QString::number(d.月首数 + d.当月数, 'g', 15));
    Txt入出庫数[i]->setText(FUN数量文字(Q));
    Txt商品メモ[i]->setText(s_.商品行商品メモ配列[k].trimmed());
    Txt請求書用品名[i]->setText(s_.商品行請求書用品名配列[k].trimmed());
    Txt請求書用品名[i]->setCursorPosition(0);
    const double 率 = s_.商品行課税率配列[k];
    // A stock adjustment is valued at the master's purchase price (stocktaking
    // stores no amount on its lines); a sale or purchase keeps its stored
    // amount, a later price change in the master is no change of the slip.
    Txt税抜額[i]->setText(
        vb::Format(現在処理項目 == "在庫調整" ? d.仕入単価 * Q : s_.商品行販売金額配列[k], "#,###"));
    if (売上) {
      Txt税込額[i]->setText(vb::Format(s_.商品行税込金額配列[k], "#,###"));
      Txt課税率[i]->setText(QString::number(率, 'g', 15));
      Lbl売単価[i]->setText(QString::number(std::floor(s_.商品行税込金額配列[k] / (Q == 0 ? 1 : Q)), 'g', 15));
    } else {
      Txt課税率[i]->setText(率 == 0 ? QString() : QString::number(率, 'g', 15));
    }
  }
}

void SlipScreen::伝票削除_Click() {
  const QString 番号 = s_.修正仕訳番号;
  if (番号.isEmpty()) return;
  const QString 仕訳年月 = FUN仕訳処理年月(番号);
  QString err;
  const QString 画面年月 = FUN日付変換(Txt月度->text(), "yyyymm", err);
  if (!削除前確認(番号, 画面年月, Txt月度, Com保存, Comキャンセル)) return;
  try {
    伝票全削除(番号, s_.修正指紋);
  } catch (const 他端末変更エラー& e) {
    他端末変更通知(e);
    return;
  } catch (const 記帳エラー& e) {
    記録異常報告(番号, e.番号, e.場所, e.内容);
    return;
  }
  保存後の振替(画面年月, 仕訳年月, "仕訳番号 = " + 番号 + " の データーは 削除しました");
  社氏名枠クリアー();
  商品入出庫枠_クリアー();
  金額欄_クリアー();
  掛残高明細クリアー();
  摘要文枠クリアー();
  各処理に合せた初期設定(現在処理項目);
  MsgBox("仕訳番号 = " + 番号 + "\r\r の　データーを全て削除しました。", msgbox::vbOKOnly + msgbox::vbInformation);
  const bool 修正 = s_.入力モード == "修正入力1";
  伝票変数の初期化();
  s_.修正仕訳番号.clear();
  close();
  if (修正) 帳簿画面再表示();
}
