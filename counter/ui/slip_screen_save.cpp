// The save of the slip screen: the checks in their order, the question, the
// journal written through the posting engine in one transaction, then the
// counter documents, the display and the follow-up questions.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include "books/account_rules.h"
#include "books/journal_numbers.h"
#include "books/month_area_add.h"
#include "books/posting.h"
#include "books/retained_earnings.h"
#include "books/ui/old_month_guard_dialog.h"
#include "books/ui/write_echo.h"
#include "common/ui/named_box.h"
#include "common/ui/button_hold.h"
#include "common/byte_width.h"
#include "common/date_boxes.h"
#include "common/failure_text.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/stock_value.h"
#include "common/text_helpers.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_registry.h"
#include "counter/customer_display.h"
#include "counter/delivery_note.h"
#include "counter/slip_save.h"
#include "counter/ui/receipt_form.h"
#include "counter/ui/receipt_form_screen.h"
#include "counter/ui/slip_screen.h"

#include "common/failure_text.h"
#include "masters/ui/owned_goods_screen.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/text.h"

using msgbox::MsgBox;

namespace {

double 数(const QString& 文字列) {
  QString t = 文字列;
  return FUNコンマ除去数値(t);
}

bool 空(const QString& s) { return s.trimmed().isEmpty(); }

// A refusal: the message, then the focus where the check names it.
int16_t 拒否(const QString& 文, int アイコン, QWidget* 焦点 = nullptr) {
  MsgBox(文, msgbox::vbOKOnly + アイコン);
  if (焦点) 焦点->setFocus();
  return 1;
}

// A slip read for correction whose journal another workstation deleted
// since: said so, and nothing saved. Asked before the other checks (the
// month checks would meet the missing journal in words of their own).
bool 削除済みの伝票(const QString& 入力モード, const QString& 仕訳番号) {
  if (入力モード != "修正入力1" || 仕訳番号.isEmpty()) return false;
  if (db::scalar(共通接続, "SELECT 1 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号}).isValid()) return false;
  MsgBox("伝票 (仕訳番号 = " + 仕訳番号 + ") は 他の端末で 削除されています\r\r保存しませんでした",
         msgbox::vbOKOnly + msgbox::vbExclamation, {}, "journal " + 仕訳番号 + ": no row in 主仕訳");
  return true;
}

}  // namespace

// The slip's month and date; 月度 gets the month as stored.
int16_t SlipScreen::日付の点検(QString& 月度) {
  // Each conversion starts with no reason, so an older failure's text is
  // never shown for this one.
  日付エラー文.clear();
  月度 = FUN日付変換(Txt月度->text(), "yyyymm", 日付エラー文);
  if (月度 == "ER") return 拒否(日付エラー文, 0);
  日付エラー文.clear();
  if (FUN年月日合成(Txt年->text(), Txt月->text(), Txt日->text(), 日付エラー文) == "ER")
    return 拒否(日付エラー文, 0, Txt年);
  return 0;
}

// The customer or supplier, and on a sale its staff member and department.
int16_t SlipScreen::相手と担当の点検(bool 売上) {
  if (Lbl社氏名コード->text().trimmed().isEmpty())
    return 拒否(QString(売上 ? "顧客名" : "社名") + "が設定されてません", msgbox::vbCritical);
  if (!売上) return 0;
  if (Txt担当者->text().isEmpty()) return 拒否("担当者が 設定されてません", 0, Txt担当者);
  if (Txt部門->isVisible() && Txt部門->text().isEmpty()) return 拒否("部門が 設定されてません", 0, Txt部門);
  // What is booked is what the boxes name, also a code typed and never
  // confirmed with Enter; a text that names nobody is refused as Enter does.
  if (FUN担当者名取得(s_.担当者ID) != Txt担当者->text()) {
    const std::optional<int16_t> id = 名指し欄を読む(Txt担当者, 名指し区分::担当者);
    if (!id) return 1;
    s_.担当者ID = *id;
  }
  if (Txt部門->isVisible() && FUN部門名取得(int(s_.部門ID)) != Txt部門->text()) {
    const std::optional<int16_t> id = 名指し欄を読む(Txt部門, 名指し区分::部門);
    if (!id) return 1;
    s_.部門ID = *id;
  }
  return 0;
}

// The payment rows' accounts and amounts against the slip's total: 2 with
// the focus on the first amount box when the totals differ.
int16_t SlipScreen::支払欄の点検(const 支払欄& 種別, const 支払欄& 金額, bool 売上, bool 仕入) {
  if (売上) {
    const QString 文 = 相手科目重複文(種別, 金額);
    if (!文.isEmpty()) return 拒否(文, 0);
  }
  if ((売上 || 仕入) && Lbl社氏名コード->text().endsWith("00000")) {
    for (int i = 0; i < 支払行数; ++i) {
      if (金額[size_t(i)].isEmpty()) continue;
      if (売上) {
        const QString 相手 = FUN売上相手科目取得(種別[size_t(i)]);
        if (相手 == 割賦売掛金科目ID || 相手 == 売掛金科目ID)
          return 拒否(Lbl社氏名->text() + "の 場合は  " + 種別[size_t(i)] + "  欄 に 入力してはな りません", 0);
      } else if (FUN科目ID取得(種別[size_t(i)]) != 現金科目ID) {
        return 拒否(Lbl社氏名->text() + "の 場合は  現金仕入れ欄に入力して下さい", 0);
      }
    }
  }
  if (FUN金額設定点検(金額) == 1) return 1;
  if (総額合計不一致チェック() == 1) {
    for (QLineEdit* e : Txt金額欄) {
      if (!e->isEnabled()) continue;
      e->setFocus();
      break;
    }
    return 2;
  }
  return 0;
}

// The memos the slip must have, and the instalment terms it needs.
int16_t SlipScreen::摘要と割賦の点検() {
  s_.画面伝票番号 = Txt伝票番号->text();
  s_.画面摘要文 = Txt摘要文->text().trimmed();
  if (s_.画面摘要文.isEmpty()) return 拒否("摘要文の欄が未入力です", msgbox::vbCritical, Txt摘要文);
  if (Fun掛処理仕訳_有無() != 0) {
    s_.画面摘要文2 = Txt摘要文2->text().trimmed();
    // The ledger memo is named by its caption, which differs by kind.
    if (s_.画面摘要文2.isEmpty())
      return 拒否(Lbl摘要文名_2->text().trimmed() + "の欄が未入力です", msgbox::vbCritical, Txt摘要文2);
  }
  // Terms computed on another instalment amount are terms not yet entered.
  if (Fun割賦仕訳_有無() != 0 &&
      (s_.割賦.商品価格 != s_.割賦条件価格 || s_.割賦.消費税 != s_.割賦条件消費税))
    s_.割賦入力済み = 0;
  if (Fun割賦仕訳_有無() != 0 && s_.割賦入力済み == 0) {
    MsgBox("クレジットの欄が未入力です", msgbox::vbOKOnly + msgbox::vbCritical);
    return 3;
  }
  return 0;
}

// Each payment row's account and each goods line's quantity and texts.
int16_t SlipScreen::行の点検(const 支払欄& 種別, const 支払欄& 金額) {
  for (int i = 0; i < 支払行数; ++i) {
    const QString k = 種別[size_t(i)].trimmed();
    if (k.isEmpty()) {
      if (数(金額[size_t(i)]) != 0)
        return 拒否("種別名での [ " + QString::number(i + 1) + " ] 行目は 勘定科目が設定されてません", 0, Txt種別名[i]);
    } else if (FUN科目名登録数(種別[size_t(i)]) == 1) {
      return 拒否("種別名での [ " + 種別[size_t(i)] + " ] の 科目名は 登録されていない科目です", 0, Txt種別名[i]);
    }
  }
  for (int i = 0; i < 商品行数; ++i)
    if (!空(Lbl商品ID[i]->text()) && 数(Txt入出庫数[i]->text()) == 0)
      return 拒否("入出庫数が設定されてません", 0, Txt入出庫数[i]);
  for (int i = 0; i < 商品行数; ++i)
    if (FUNバイト長(Txt商品メモ[i]->text()) > 32)
      return 拒否(QString::number(i + 1) + " 行目の 商品メモの文字数が 長すぎます", msgbox::vbCritical, Txt商品メモ[i]);
  for (int i = 0; i < 商品行数; ++i)
    if (FUNバイト長(Txt請求書用品名[i]->text()) > 70)
      return 拒否(QString::number(i + 1) + " 行目の 請求書用品名の 文字数が長すぎます", msgbox::vbCritical,
                  Txt請求書用品名[i]);
  return 0;
}

// A receipt only for a cash sale, and the customer, supplier and goods
// still registered.
int16_t SlipScreen::領収書と登録の点検(const 支払欄& 種別, const 支払欄& 金額, bool 売上, bool 仕入) {
  if (Check領収書発行->isChecked() && Check領収書発行->isVisible()) {
    bool 現金 = false;
    for (int i = 0; i < 支払行数; ++i)
      if (!空(種別[size_t(i)]) && FUN科目ID取得(種別[size_t(i)]) == 現金売上科目ID && vb::IsNumeric(金額[size_t(i)]))
        現金 = true;
    if (!現金)
      return 拒否("現金売上以外での 領収書の発行は 出来ません\r\r領収書発行の チェックを外して下さい", msgbox::vbCritical);
  }
  if ((売上 && FUN顧客ID件数(Lbl社氏名コード->text()) == 0) || (仕入 && FUN仕入先登録数(Lbl社氏名コード->text()) == 0))
    return 拒否("[ " + Lbl社氏名->text() + " ] が 削除されています", msgbox::vbCritical);
  for (int i = 0; i < 商品行数; ++i)
    if (!空(Lbl商品ID[i]->text()) && FUN商品登録数(Lbl商品ID[i]->text().trimmed()) == 0)
      return 拒否("[ " + Txt型式[i]->text() + " ] の 商品が有りません", 0, Txt型式[i]);
  return 0;
}

int16_t SlipScreen::FUN保存前点検() {
  const bool 売上 = 現在処理項目 == "売上", 仕入 = 現在処理項目 == "仕入";
  if (削除済みの伝票(s_.入力モード, s_.修正仕訳番号)) return 1;
  QString 月度;
  if (日付の点検(月度) != 0) return 1;
  if (相手と担当の点検(売上) != 0) return 1;
  支払欄 種別, 金額;
  for (int i = 0; i < 支払行数; ++i) {
    種別[size_t(i)] = Txt種別名[i]->text();
    金額[size_t(i)] = Txt金額欄[i]->text();
  }
  // Totals that differ are said with the focus on the amounts, or, where
  // no amount box takes it, carried to the end as this check's answer.
  const int16_t 支払 = 支払欄の点検(種別, 金額, 売上, 仕入);
  if (支払 == 1) return 1;
  if (支払 == 2) {
    for (QLineEdit* e : Txt金額欄)
      if (e->isEnabled()) return 2;
  }
  if (const int16_t r = 摘要と割賦の点検(); r != 0) return r;
  if (行の点検(種別, 金額) != 0) return 1;
  if (領収書と登録の点検(種別, 金額, 売上, 仕入) != 0) return 1;
  if (!保存月度監視(月度, s_.修正仕訳番号, Txt月度, Txt月)) return 1;
  s_.伝票仕客ID = Lbl社氏名コード->text().trimmed();
  return 支払;
}

QString SlipScreen::FUN保存の時のメッセージ(const QString& 入力モード) const {
  保存確認内容 c;
  c.入力モード = 入力モード;
  c.処理項目 = 現在処理項目;
  c.月度 = Txt月度->text();
  c.仕訳番号 = s_.修正仕訳番号;
  for (int i = 0; i < 支払行数; ++i) {
    c.種別名[size_t(i)] = Txt種別名[i]->text();
    c.金額[size_t(i)] = Txt金額欄[i]->text();
  }
  return ::FUN保存の時のメッセージ(c);
}

// A step after the save that failed: what was saved and what did not follow
// open the box, in the shop's words, with no advice to try again (another
// save would store the sale twice); the database's own text stays behind
// the detail button.
void SlipScreen::保存後の失敗(const QString& 前置き, const std::exception_ptr& 例外) {
  QString 何 = QStringLiteral("処理中に エラーが 発生しました");
  try {
    std::rethrow_exception(例外);
  } catch (const db::DbError& e) {
    何 = e.kind() == db::ErrorKind::Busy       ? QStringLiteral("他の端末が 帳簿データを 使用中です")
         : e.kind() == db::ErrorKind::ReadOnly ? QStringLiteral("帳簿データに 書き込めません (読み取り専用です)")
                                               : QStringLiteral("帳簿データの 読み書きで エラーが 発生しました");
  } catch (const printing::印刷エラー& e) {
    何 = "プリンターを 確認して下さい\r\r" + e.案内();
  } catch (...) {
  }
  MsgBox(前置き + "\r\r" + 何, msgbox::vbOKOnly + msgbox::vbExclamation, {}, 失敗説明::説明を作る(例外).内容);
}

void SlipScreen::保存後の振替(const QString& 月度, const QString& 旧月度, const QString& 済み文) {
  try {
    繰越利益へ振替処理(月度, 旧月度, "表示");
  } catch (const std::exception&) {
    保存後の失敗(済み文 + "\r\r先期繰越金への 振替処理が 出来ませんでした", std::current_exception());
  }
}

bool SlipScreen::保存実行(QString& 仕訳番号) {
  QString err;
  const QString 月度 = FUN日付変換(Txt月度->text(), "yyyymm", err);
  const bool 修正 = s_.入力モード == "修正入力1";
  // it may have gone while the question was open
  if (削除済みの伝票(s_.入力モード, 仕訳番号)) return false;
  const QString 旧処理年月 = 修正 ? FUN仕訳処理年月(仕訳番号) : QString();

  伝票記帳入力 in;
  in.処理区分 = 現在処理項目;
  in.入力モード = s_.入力モード;
  in.仕訳番号 = 仕訳番号;
  in.月度 = 月度;
  in.画面.年 = Txt年->text();
  in.画面.月 = Txt月->text();
  in.画面.日 = Txt日->text();
  in.画面.伝票番号 = Txt伝票番号->text();
  // A memo taken from a name an older version stored may carry control
  // characters; the journal keeps none.
  in.画面.摘要文 = cp932::制御文字除去(Txt摘要文->text());
  for (int i = 0; i < 支払行数; ++i) {
    in.画面.種別名[size_t(i)] = Txt種別名[i]->text();
    in.画面.金額欄[size_t(i)] = Txt金額欄[i]->text();
    in.画面.税金額欄[size_t(i)] = Txt税金額欄[i]->text();
  }
  in.担当ID = s_.担当者ID;
  in.部門ID = s_.部門ID;
  in.原価合計 = FUN原価合計();
  商品画面データを変数に代入(s_.商品行商品ID配列, s_.商品行数量配列, s_.商品行販売金額配列, s_.商品行税込金額配列,
                             s_.商品行課税率配列, s_.商品行貸借区分配列, s_.商品行商品メモ配列, s_.商品行請求書用品名配列);
  for (int i = 0; i < 商品行数; ++i) {
    const size_t k = size_t(i);
    in.商品.商品ID[k] = s_.商品行商品ID配列[k];
    in.商品.数量[k] = s_.商品行数量配列[k];
    in.商品.税抜額[k] = s_.商品行販売金額配列[k];
    in.商品.税込額[k] = s_.商品行税込金額配列[k];
    in.商品.課税率[k] = s_.商品行課税率配列[k];
    in.商品.貸借区分[k] = s_.商品行貸借区分配列[k];
    in.商品.商品メモ[k] = s_.商品行商品メモ配列[k];
    in.商品.請求書用品名[k] = s_.商品行請求書用品名配列[k];
  }
  in.相手ID = Lbl社氏名コード->text().trimmed();
  in.摘要文2 = cp932::制御文字除去(Txt摘要文2->text()).trimmed();
  in.支払合計額 = s_.金額欄合計;
  if (s_.割賦入力済み != 0) in.割賦 = s_.割賦;
  for (int i = 1; i <= s_.インストアコード件数; ++i) in.インストアコード << s_.インストアコード配列[size_t(i)];
  in.見積仮納品ID = s_.見積仮納品ID;
  in.表示先 = Picture1;
  in.月度追加 = true;
  if (修正) in.読込時指紋 = s_.修正指紋;

  伝票記帳結果 r;
  if (!伝票記帳実行(in, r)) return false;
  仕訳番号 = r.仕訳番号;
  s_.画面伝票番号 = r.伝票番号;
  s_.画面摘要文 = r.摘要文;
  // The journal is committed from here on: what fails below is told beside it.
  保存後の振替(月度, 旧処理年月, "伝票は 保存しました (仕訳番号 = " + 仕訳番号 + ")");
  if (!修正) {
    処理日付 = r.日付;
    メニュー日付表示(r.日付);
  }
  return true;
}

void SlipScreen::保存_Click() {
  // Turning the two buttons off pushes the focus on to the next box; a check
  // that refuses without naming a box gives it back to where the user was.
  const QPointer<QWidget> 元の焦点 = focusWidget();
  QPointer<QWidget> 押出し先;
  bool 拒否された = false;
  保存手順(押出し先, 拒否された);
  if (拒否された && 元の焦点 && 元の焦点 != 押出し先 && focusWidget() == 押出し先 && 元の焦点->isVisible() &&
      元の焦点->isEnabled())
    元の焦点->setFocus(Qt::OtherFocusReason);
}

void SlipScreen::保存手順(QPointer<QWidget>& 押出し先, bool& 拒否された) {
  // From the first check to the last after-save step a second press finds
  // the button off: one press, one journal, one receipt.
  const 押下止め 止め{Com保存};
  const 押下止め 閉じる止め{Comキャンセル};
  押出し先 = focusWidget();
  const int16_t 点検 = FUN保存前点検();
  if (点検 == 1 || 点検 == 2) {
    拒否された = true;
    Comキャンセル->setEnabled(true);
    return;
  }
  const bool 売上 = 現在処理項目 == "売上";
  if (点検 == 3) {
    if (売上 && s_.割賦入力済み == 0) Comクレジット欄入力_Click();
    Comキャンセル->setEnabled(true);
    return;
  }
  const bool 連続 = s_.入力モード == "通常入力" && 売上 && Check売上連続処理->isChecked();
  if (連続) Txt摘要文->setText(日時印付き(Lbl社氏名->text()));
  if (売上) カスタマディスプレイ合計表示(MSComm1, Lbl税抜き合計->text(), Lbl税込合計->text());
  if (MsgBox(FUN保存の時のメッセージ(s_.入力モード), msgbox::vbYesNo + msgbox::vbInformation) != msgbox::vbYes) {
    Comキャンセル->setEnabled(true);
    return;
  }
  QString 番号 = s_.修正仕訳番号;
  if (!保存実行(番号)) {
    // nothing was written: the slip stays as it was for another try
    Comキャンセル->setEnabled(true);
    return;
  }
  s_.修正仕訳番号 = 番号;
  s_.入力完了FLAG = 0;
  s_.現金受取済み = false;
  Comキャンセル->setEnabled(true);

  // The sale is stored: a step that fails is told beside it, and the steps
  // after it still run.
  const QString 済み文 = "伝票は 保存しました (仕訳番号 = " + 番号 + ")";
  const auto 後工程 = [&](const QString& 何, const std::function<void()>& 工程) {
    try {
      工程();
    } catch (const std::exception&) {
      保存後の失敗(済み文 + "\r\r" + 何 + "が 出来ませんでした", std::current_exception());
    }
  };
  if (売上) {
    {
      // The sale's papers are one run: the built-in printer says once where
      // they went, the receipt and the receipt form without a box.
      printing::印刷一括 一括;
      if (Check納品書発行->isChecked()) 後工程("納品書の 印刷", [&] { 納品書発行画面().納品書印刷(番号); });
      int16_t 印刷失敗 = 0;
      if (Checkレシート発行->isVisible() && Checkレシート発行->isChecked()) {
        後工程("レシートの 印刷", [&] {
          double 税額合計 = 0;
          for (QLineEdit* e : Txt税金額欄) 税額合計 += 数(e->text());
          std::vector<QString> id(s_.商品行商品ID配列.begin(), s_.商品行商品ID配列.begin() + 商品行数);
          std::vector<double> 数量(s_.商品行数量配列.begin(), s_.商品行数量配列.begin() + 商品行数);
          std::vector<double> 抜(s_.商品行販売金額配列.begin(), s_.商品行販売金額配列.begin() + 商品行数);
          std::vector<double> 込(s_.商品行税込金額配列.begin(), s_.商品行税込金額配列.begin() + 商品行数);
          std::vector<int16_t> 区分(s_.商品行貸借区分配列.begin(), s_.商品行貸借区分配列.begin() + 商品行数);
          レシート印刷画面().レシート印刷実行(番号, id, 数量, 抜, 込, 区分, Fun掛処理仕訳_有無() != 0,
                                              Fun割賦仕訳_有無() != 0, 税額合計, 印刷失敗, s_.預り金額);
        });
      }
      後工程("カスタマディスプレイの 表示", [&] { カスタマディスプレイ御礼表示(MSComm1); });
      if (Check領収書発行->isChecked() && 印刷失敗 == 0)
        後工程("領収書の 印刷", [&] {
          printing::印刷一括 カウンター(printing::印刷一括::案内::箱なし);
          ReceiptFormScreen::印刷のみ(番号, "印刷");
          カウンター.終了();
        });
      一括.終了();
    }

    const QString 相手ID = Lbl社氏名コード->text().trimmed();
    QString e;
    const QString 日付 = FUN日付変換(Txt年->text() + "/" + Txt月->text() + "/" + Txt日->text(), "yyyy/mm/dd", e);
    const QString 月度 = FUN日付変換(Txt月度->text(), "yyyymm", e);
    後工程("顧客台帳への 記録", [&] {
      if (相手ID < "100001" || FUN設定値読込み("顧客保有商品欄利用") != "1") return;
      const double 下限 = 数(FUN設定値読込み("保有商品登録低限金額"));
      if (下限 == 0 || FUN商品売価合計() < 下限 || MsgBox("顧客台帳に記録しますか", msgbox::vbYesNo) != msgbox::vbYes)
        return;
      QWidget* w = screen_registry::作成("顧客保有商品", parentWidget());
      if (auto* o = qobject_cast<OwnedGoodsScreen*>(w)) {
        o->resize(width(), o->height());
        QStringList ids;
        QVector<double> 額;
        for (int i = 0; i < 商品行数; ++i) {
          ids << s_.商品行商品ID配列[size_t(i)];
          額 << s_.商品行販売金額配列[size_t(i)];
        }
        o->顧客保有欄登録(相手ID, ids, 額, 日付);
      } else {
        delete w;
      }
    });
    後工程("活動情報の メモ", [&] {
      if (FUN設定値読込み("顧客活動情報登録利用有無") == "1" && 相手ID >= "100001" &&
          MsgBox("活動情報をメモしますか?", msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbYes)
        支払.活動情報登録(番号, 月度, 日付);
    });
  }

  後工程("帳簿画面の 再表示", [&] { 帳簿画面再表示(); });
  if (連続) {
    売上処理の繰返し実行時の初期化();
    Txt型式[0]->setFocus();
  } else {
    close();
  }
}
