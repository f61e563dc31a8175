/*
 * Runs the general transfer slip: up to six debit and six credit rows, checked while they are
 * typed and posted as one journal. Key presses and focus changes arrive through 欄キー, 欄入り and 欄出,
 * which move the focus, pick accounts and reformat amounts; what they do not handle goes on to
 * VoucherFrame. 欄入り records the current row and side, which the account list reads later, even
 * after its button has taken the focus. SUB修正 fills the boxes from a stored journal or a template;
 * for a save, FUN保存前点検 judges the boxes and 保存入力作成 turns them into posting lines.
 */
#include "books/ui/voucher_transfer_screen.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "books/account_rules.h"
#include "books/ui/account_boxes.h"
#include "common/dates.h"
#include "common/ui/input_mode.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "platform/ui/stored_text.h"

using namespace control_array;
using namespace 伝票部品;
using msgbox::MsgBox;

namespace {
const QString CR = QStringLiteral("\r");
bool Enterか(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
bool 終了キー(const QKeyEvent* k) {
  return k->key() == Qt::Key_End || k->key() == Qt::Key_PageDown || k->key() == Qt::Key_F12;
}
// True for half-width katakana, hiragana and the asterisk, which send an entry to the account
// picker in 科目Enter. Full-width katakana is outside both ranges, so an entry that starts with it
// is looked up as a name, like kanji.
bool 仮名か(QChar c) {
  const ushort u = c.unicode();
  return (u >= 0xFF66 && u <= 0xFF9F) || (u >= 0x3041 && u <= 0x3093) || c == '*';
}
}  // namespace

TransferVoucherScreen::TransferVoucherScreen(QWidget* parent) : VoucherFrame(QStringLiteral("会計_振替入力"), parent) {
  setWindowTitle("振替入力");
  日付欄_.日を二桁に = false;
  Frmその他の振替 = 枠(Frame_A, "Frmその他の振替", "その他の振替", {360, 1425, 9750, 3975});
  Frmその他の振替->hide();
  QWidget* f = Frmその他の振替;
  ラベル(f, "Lbl振替借方科目名", "  借り方科目", {990, 345, 1935, 300});
  ラベル(f, "Lbl振替借方金額名", " 借り方 金額", {2910, 345, 2055, 300});
  ラベル(f, "Lbl振替貸方科目名", "  貸し方科目", {4950, 345, 1935, 300});
  ラベル(f, "Lbl振替貸方金額名", "  貸し方金額", {6870, 345, 2055, 300});
  QFont g = font();
  g.setFamily("ＭＳ ゴシック");
  g.setPointSize(12);
  for (int r = 0; r < 科目行数; ++r) {
    const double 上 = 705.0 + 360 * r;
    Lbl振替番号[r] = 要素作成<QLabel>(f, "Lbl振替番号", r);
    配置(Lbl振替番号[r], {630, 上, 375, 375});
    Lbl振替番号[r]->setText(QString::number(r + 1));
    Txt振替借方科目[r] = 要素欄(f, "Txt振替借方科目", r, {990, 上, 1935, 375});
    Txt振替借方金額[r] = 要素欄(f, "Txt振替借方金額", r, {2910, 上, 2055, 375});
    Txt振替貸方科目[r] = 要素欄(f, "Txt振替貸方科目", r, {4950, 上, 1935, 375});
    Txt振替貸方金額[r] = 要素欄(f, "Txt振替貸方金額", r, {6870, 上, 2055, 375});
    for (QLineEdit* e : {Txt振替借方科目[r], Txt振替貸方科目[r]})
      e->setToolTip("科目名かなで 又は　科目コードで入力    F9 =科目名一覧表    ← 又は → = 貸借切替      　Endキー 又は F12 = "
                    "金額欄入力終 ");
    for (QLineEdit* e : {Txt振替借方金額[r], Txt振替貸方金額[r]}) {
      e->setAlignment(Qt::AlignRight);
      入力モード設定(e, 入力モード::オフ);
      e->setToolTip("Endキー 又は F12 = 金額欄入力終了");
    }
    for (QLineEdit* e : {Txt振替借方科目[r], Txt振替借方金額[r], Txt振替貸方科目[r], Txt振替貸方金額[r]}) e->setFont(g);
  }
  ラベル(f, "Lbl振替借方合計名", "借り方合計", {990, 2865, 1935, 300});
  // A little right of the debit total, whose amount ends at its box's edge.
  ラベル(f, "Lbl振替貸方合計名", "貸し方合計", {5100, 2865, 1770, 300});
  Lbl振替借方合計 = ラベル(f, "Lbl振替借方合計", "", {2910, 2865, 2055, 360});
  Lbl振替貸方合計 = ラベル(f, "Lbl振替貸方合計", "", {6870, 2865, 2055, 360});
  for (QLabel* l : {Lbl振替借方合計, Lbl振替貸方合計}) {
    l->setAlignment(Qt::AlignRight);
    l->setFont(g);
    l->setAutoFillBackground(true);
    地色(l, 0xC0FFC0);
  }
  Com科目参照 = ボタン(Frame_A, "Com科目参照", "参照(F9)", {1365, 1425, 975, 360});
  Com科目参照->hide();
  押下で動作(Com科目参照, [this](Qt::MouseButton) { 障害表示(this, [&] { 科目一覧(); }); });
  // Tab order: the slip number, then each row left to right.
  QWidget* 前 = Txt伝票番号;
  for (int r = 0; r < 科目行数; ++r)
    for (QWidget* e : {Txt振替借方科目[r], Txt振替借方金額[r], Txt振替貸方科目[r], Txt振替貸方金額[r]}) {
      setTabOrder(前, e);
      前 = e;
    }
}

int TransferVoucherScreen::閉じる質問アイコン() const { return msgbox::vbExclamation; }

void TransferVoucherScreen::読込み() {
  フォーム位置復元(this, 12000, 8600);
  setProperty("HelpContextID", 12);
  現在処理項目 = "その他振替";
  Com科目参照->hide();
  Lblタイトル->setText(入力モード == "修正入力1" ? "その他の 振替修正" : "その他の 振替処理");
  地色(Lblタイトル, 0x00FF00);
  Frmその他の振替->show();
  Frm摘要文->show();
  // In the three loading modes SUB修正 supplies the slip number, so only a new slip has the box
  // emptied here.
  if (入力モード != "簡単入力" && 入力モード != "修正入力1" && 入力モード != "再使用入力") Txt伝票番号->clear();
}

QLineEdit* TransferVoucherScreen::電卓対象() const {
  if (電卓対象欄番号 < 0 || 電卓対象欄番号 >= 科目行数) return nullptr;
  if (電卓対象欄名 == "Txt振替借方金額") return Txt振替借方金額[電卓対象欄番号];
  if (電卓対象欄名 == "Txt振替貸方金額") return Txt振替貸方金額[電卓対象欄番号];
  return nullptr;
}

void TransferVoucherScreen::伝票番号Enter() { Txt振替借方科目[0]->setFocus(); }

振替行 TransferVoucherScreen::画面行() const {
  振替行 v;
  for (int r = 0; r < 科目行数; ++r) {
    v.借方科目[r] = Txt振替借方科目[r]->text();
    v.借方金額[r] = Txt振替借方金額[r]->text();
    v.貸方科目[r] = Txt振替貸方科目[r]->text();
    v.貸方金額[r] = Txt振替貸方金額[r]->text();
  }
  return v;
}

void TransferVoucherScreen::金額欄_クリアー() {
  for (int r = 0; r < 科目行数; ++r) {
    Txt振替借方金額[r]->clear();
    Txt振替貸方金額[r]->clear();
  }
  // The total labels do not follow the boxes by themselves; left alone they would go on showing
  // the sum of the amounts just cleared.
  Lbl振替借方合計->clear();
  Lbl振替貸方合計->clear();
}

void TransferVoucherScreen::削除後クリアー() {
  金額欄_クリアー();
  摘要文枠クリアー();
  Txt伝票番号->clear();
}

void TransferVoucherScreen::合計集計表示() {
  double 借 = 0, 貸 = 0;
  for (int r = 0; r < 科目行数; ++r) {
    借 += 数値(Txt振替借方金額[r]->text());
    貸 += 数値(Txt振替貸方金額[r]->text());
  }
  Lbl振替借方合計->setText(vb::Format(借, "#,###"));
  Lbl振替貸方合計->setText(vb::Format(貸, "#,###"));
}

void TransferVoucherScreen::科目一覧() {
  科目一覧選択((現在借_ ? Txt振替借方科目 : Txt振替貸方科目)[現在行_], (現在借_ ? Txt振替借方金額 : Txt振替貸方金額)[現在行_]);
  Com科目参照->hide();
}

// Resolves what was typed into an account name and moves on to the amount box beside it. An empty
// box just passes the focus: a debit to the credit account of the same row, a credit to the debit
// account of the next row, wrapping at the end, so that with six rows r = 5 leads to (5 + 1) % 6 =
// 0, the first row.
void TransferVoucherScreen::科目Enter(QLineEdit* 欄, int r, bool 借) {
  const QString k = 欄->text().trimmed();
  if (k.isEmpty()) {
    (借 ? Txt振替貸方科目[r] : Txt振替借方科目[(r + 1) % 科目行数])->setFocus();
    return;
  }
  QString id;
  if (vb::IsNumeric(k)) {
    // Digits are taken as the account ID without a search. An ID that has no name gives an empty 名
    // below, which clears the box and keeps the focus here.
    id = k;
  } else if (仮名か(k.at(0))) {
    id = MasterPicker::fun_MT選択("MT_勘定科目", k);
  } else {
    id = FUN科目ID取得(k);
    if (id.trimmed().isEmpty()) MsgBox(k + "で検索できる科目は有りません", msgbox::vbOKOnly | msgbox::vbExclamation);
  }
  const QString 名 = id == "キャンセル" ? QString() : FUN科目名取得(id);
  欄->setText(名);
  if (名.trimmed().isEmpty()) {
    欄->clear();
    欄->setFocus();
  } else {
    (借 ? Txt振替借方金額 : Txt振替貸方金額)[r]->setFocus();
  }
}

bool TransferVoucherScreen::欄キー(QWidget* w, QKeyEvent* k) {
  const int r = 番号(w);
  if (r >= 0 && r < 科目行数) {
    const bool 借科目 = w == Txt振替借方科目[r], 貸科目 = w == Txt振替貸方科目[r];
    const bool 借金額 = w == Txt振替借方金額[r], 貸金額 = w == Txt振替貸方金額[r];
    if (借科目 || 貸科目) {
      if (k->key() == Qt::Key_F9) {
        科目一覧();
        return true;
      }
      if (k->key() == Qt::Key_Right || k->key() == Qt::Key_Left) {
        (借科目 ? Txt振替貸方科目 : Txt振替借方科目)[r]->setFocus();
        return true;
      }
      if (終了キー(k)) {
        Txt摘要文->setFocus();
        return true;
      }
      if (Enterか(k)) {
        科目Enter(static_cast<QLineEdit*>(w), r, 借科目);
        return true;
      }
      return false;
    }
    if (借金額 || 貸金額) {
      if (終了キー(k)) {
        // Marks the voucher as having completed rows, so that closing asks before they are
        // dropped. The same key in an account box does not set it.
        未保存FLAG = 1;
        Txt摘要文->setFocus();
        return true;
      }
      if (Enterか(k)) {
        (借金額 ? Txt振替貸方科目[r] : Txt振替借方科目[(r + 1) % 科目行数])->setFocus();
        return true;
      }
      if (k->key() == Qt::Key_F9) {
        電卓();
        return true;
      }
      return false;
    }
  }
  return VoucherFrame::欄キー(w, k);
}

void TransferVoucherScreen::欄入り(QWidget* w) {
  const int r = 番号(w);
  if (r >= 0 && r < 科目行数 && (w == Txt振替借方科目[r] || w == Txt振替貸方科目[r])) {
    auto* 欄 = static_cast<QLineEdit*>(w);
    現在行_ = r;
    現在借_ = w == Txt振替借方科目[r];
    // An emptied box turns white before the test below, so the green lock holds only while an
    // account name is still in the box. Focus on a green box is sent on to the amount.
    if (欄->text().trimmed().isEmpty()) 地色(欄, 0xFFFFFF);
    if (科目枠色(欄) == 科目枠_緑) {
      beep::鳴らす();
      (現在借_ ? Txt振替借方金額 : Txt振替貸方金額)[r]->setFocus();
      return;
    }
    // The button lies in Frame_A and the box in the group frame, so the frame's left edge is
    // added: for the credit column 360 + 4950 = 5310.
    左上設定(Com科目参照, 配置値(Frmその他の振替).left() + 配置値(欄).left(), 配置値(Com科目参照).top());
    Com科目参照->raise();
    Com科目参照->show();
    return;
  }
  if (r >= 0 && r < 科目行数 && (w == Txt振替借方金額[r] || w == Txt振替貸方金額[r])) {
    const bool 借 = w == Txt振替借方金額[r];
    QLineEdit* 科目 = (借 ? Txt振替借方科目 : Txt振替貸方科目)[r];
    if (科目->text().trimmed().isEmpty()) {
      beep::鳴らす();
      科目->setFocus();
      return;
    }
    電卓欄入り(借 ? "Txt振替借方金額" : "Txt振替貸方金額", r);
    return;
  }
  VoucherFrame::欄入り(w);
}

void TransferVoucherScreen::欄出(QWidget* w) {
  const int r = 番号(w);
  if (r >= 0 && r < 科目行数 && (w == Txt振替借方科目[r] || w == Txt振替貸方科目[r])) {
    // A click on the list button takes the focus out of this box first; hiding the button then
    // would remove it before the click is completed.
    if (QApplication::focusWidget() != Com科目参照) Com科目参照->hide();
    auto* 欄 = static_cast<QLineEdit*>(w);
    const QString k = 欄->text().trimmed();
    if (!k.isEmpty()) {
      const QString id = FUN科目ID取得(k);
      検証中_ = true;
      const bool 不可 = !id.trimmed().isEmpty() && FUN科目選択可否点検(id, 現在処理項目) == 0;
      検証中_ = false;
      if (不可) {
        欄->clear();
        // Queued because the focus is still on its way to another box; the call runs after that
        // change is finished and brings the focus back.
        QMetaObject::invokeMethod(欄, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
      }
    }
    return;
  }
  if (r >= 0 && r < 科目行数 && (w == Txt振替借方金額[r] || w == Txt振替貸方金額[r])) {
    const bool 借 = w == Txt振替借方金額[r];
    auto* 欄 = static_cast<QLineEdit*>(w);
    Com電卓->hide();
    const QString s = 欄->text().trimmed();
    const auto 戻る = [this, 欄](const QString& 文, int 形) {
      検証中_ = true;
      MsgBox(文, 形);
      検証中_ = false;
      QMetaObject::invokeMethod(欄, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    };
    // The largest amount allowed, 9,999,999,999, takes 13 characters with its commas, so 14 are
    // too many. Typed without commas, 10000000000 has only 11 characters and is caught by the
    // value test that follows.
    if (s.size() >= 14) return 戻る("文字数が多すぎます", msgbox::vbOKOnly);
    const double v = 数値(s);
    if (v > 9999999999.0) return 戻る("金額が多すぎます", msgbox::vbOKOnly);
    QLineEdit* 科目 = (借 ? Txt振替借方科目 : Txt振替貸方科目)[r];
    // FUN科目名登録数 gives 1 for a name that is not registered. A zero or empty amount skips the test,
    // so blank rows can be passed through; otherwise the amount is cleared and the focus goes to
    // the account box.
    if (v != 0 && FUN科目名登録数(科目->text()) == 1) {
      検証中_ = true;
      MsgBox(借 ? "勘定科目を 設定してから" + CR + "金額を入力して下さい"
                : "勘定科目が設定されていません " + CR + "勘定科目を 設定してから" + CR + "金額を入力して下さい",
             msgbox::vbOKOnly | msgbox::vbCritical, "勘定科目が設定されてない ");
      検証中_ = false;
      欄->clear();
      QMetaObject::invokeMethod(科目, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
      return;
    }
    欄->setText(vb::Format(v, "#,###"));
    合計集計表示();
    return;
  }
  VoucherFrame::欄出(w);
}

int TransferVoucherScreen::FUN貸借合計点検() {
  double 借 = 0, 貸 = 0;
  for (int r = 0; r < 科目行数; ++r) {
    借 += 数値(Txt振替借方金額[r]->text());
    貸 += 数値(Txt振替貸方金額[r]->text());
  }
  // Whole amounts stay exact in a double well beyond six times 9,999,999,999, so the two sums can
  // be compared with ==.
  if (借 == 貸) return 0;
  MsgBox("貸借の合計が合わない ?", msgbox::vbOKOnly | msgbox::vbCritical, "CR ｷｨｰを 押して下さい");
  return 1;
}

int TransferVoucherScreen::FUN同一相手科目の有無チェック() {
  for (int r = 0; r < 科目行数; ++r) {
    // Empty debit rows are passed over, otherwise they would match empty credit rows.
    if (Txt振替借方科目[r]->text().trimmed().isEmpty()) continue;
    for (int c = 0; c < 科目行数; ++c)
      if (Txt振替借方科目[r]->text() == Txt振替貸方科目[c]->text()) {
        MsgBox("借方と貸方で同じ科目が有ります", msgbox::vbOKOnly | msgbox::vbCritical);
        return 1;
      }
  }
  return 0;
}

QString TransferVoucherScreen::保存確認文() const {
  // Unlike the other vouchers, the transfer's question names no month.
  if (入力モード == "修正入力1")
    return "仕訳番号[ " + 修正中仕訳番号 + " ]の" + CR + CR + "入力済みデータを 書換します。" + CR + CR + CR + "確認よろしいですか";
  return "保存(書込み)します。" + CR + CR + "確認よろしいですか";
}

int TransferVoucherScreen::FUN保存前点検() {
  if (!日付点検()) return 1;
  std::array<QString, 科目行数> 借, 貸;
  for (int r = 0; r < 科目行数; ++r) {
    借[r] = Txt振替借方金額[r]->text();
    貸[r] = Txt振替貸方金額[r]->text();
  }
  if (FUN金額設定点検(借) == 1) {
    Txt振替借方金額[0]->setFocus();
    return 1;
  }
  if (FUN金額設定点検(貸) == 1) {
    Txt振替貸方金額[0]->setFocus();
    return 1;
  }
  if (FUN貸借合計点検() == 1 || FUN同一相手科目の有無チェック() == 1) {
    Txt振替借方科目[0]->setFocus();
    return 1;
  }
  if (Txt摘要文->text().trimmed().isEmpty()) {
    MsgBox("摘要文の欄が未入力です", msgbox::vbOKOnly | msgbox::vbCritical);
    Txt摘要文->setFocus();
    return 1;
  }
  int 借数 = 0, 貸数 = 0;
  for (int r = 0; r < 科目行数; ++r) {
    借数 += !Txt振替借方科目[r]->text().trimmed().isEmpty();
    貸数 += !Txt振替貸方科目[r]->text().trimmed().isEmpty();
  }
  // One side may be split only against a single account on the other: one debit with three credits
  // passes, two debits with two credits do not. Each posted line carries one counterpart account,
  // and with several amounts on both sides 振替仕訳配列作成 would have only 諸口科目ID to put on them all.
  if (借数 >= 2 && 貸数 >= 2) {
    MsgBox("借方か 貸方の どちらかの科目は１つでなければなりません", msgbox::vbOKOnly | msgbox::vbCritical);
    Txt振替借方科目[0]->setFocus();
    return 1;
  }
  for (const bool 借方 : {true, false}) {
    const auto& 科目 = 借方 ? Txt振替借方科目 : Txt振替貸方科目;
    for (int r = 0; r < 科目行数; ++r)
      for (int s = r + 1; s < 科目行数 && !科目[r]->text().trimmed().isEmpty(); ++s)
        if (科目[r]->text() == 科目[s]->text()) {
          MsgBox(QString(借方 ? "借方" : "貸方") + "に 同じ科目名が ２回以上 使われています", msgbox::vbOKOnly);
          return 1;
        }
  }
  for (const bool 借方 : {true, false}) {
    const auto& 科目 = 借方 ? Txt振替借方科目 : Txt振替貸方科目;
    const auto& 金額 = 借方 ? Txt振替借方金額 : Txt振替貸方金額;
    const QString 側 = 借方 ? "借方" : "貸方";
    for (int r = 0; r < 科目行数; ++r) {
      const QString 名 = 科目[r]->text();
      // A row without an account is refused only when it has an amount. An account without an
      // amount passes here, and 振替仕訳配列作成 makes no line of it.
      if (名.trimmed().isEmpty()) {
        if (数値(金額[r]->text()) != 0) {
          MsgBox(側 + "の [ " + QString::number(r + 1) + " ] 番目は 勘定科目が設定されてません", msgbox::vbOKOnly);
          科目[r]->setFocus();
          return 1;
        }
      } else if (FUN科目名登録数(名) == 1) {
        // This also stops a code that 振替画面復元 left in the box because its account is no longer in
        // the chart.
        MsgBox(側 + "科目名で [ " + 名 + " ] の 科目名は 登録されていない科目です", msgbox::vbOKOnly);
        科目[r]->setFocus();
        return 1;
      }
    }
  }
  return 月度監視(処理年月(), Txt月) ? 0 : 1;
}

void TransferVoucherScreen::読込み時の注意(const QString& 文, int 残り回数) {
  // Waits in steps of 20 ms for the window to be exposed, so 50 tries last about one second; at 0
  // the message appears whether it is exposed or not. A window hidden meanwhile drops the message,
  // and passing this as the timer's context cancels the wait if the screen is destroyed.
  QTimer::singleShot(残り回数 > 0 ? 20 : 0, this, [this, 文, 残り回数] {
    if (!isVisible()) return;
    if (残り回数 > 0 && !(windowHandle() && windowHandle()->isExposed())) return 読込み時の注意(文, 残り回数 - 1);
    前面表示(this);
    MsgBox(文, msgbox::vbOKOnly | msgbox::vbExclamation);
  });
}

伝票保存入力 TransferVoucherScreen::保存入力作成() {
  伝票保存入力 in = 保存入力見出し("その他振替");
  // Built afresh: slots 12 to 23 hold nothing, whatever was reloaded.
  in.行指定 = 振替仕訳配列作成(画面行());
  return in;
}

void TransferVoucherScreen::SUB修正(QString& モード, QString& 番号) {
  入力モード = モード;
  仕訳行配列 行;
  仕訳見出し 見出し;
  int 行数 = 0;
  if (モード == "簡単入力") {
    簡単仕訳雛形 雛形;
    簡単仕訳雛形読込み(番号, 雛形, 行);
    見出し.摘要文 = 雛形.摘要文;
  } else {
    int16_t 担当 = 0, 部門 = 0;
    // The fingerprint comes before the header and lines are read. A change another workstation
    // makes between the two then shows as a difference when saving, instead of passing unnoticed.
    修正指紋読取り(モード, 番号);
    仕訳見出し読込み(番号, 見出し);
    仕訳明細読込み(番号, 行, 担当, 部門, &行数);
  }
  修正見出し設定(モード, 番号, 見出し);
  現在処理項目 = "その他振替";
  stored_text::保存値表示(Txt伝票番号, 見出し.伝票番号);
  Txt摘要文->setText(見出し.摘要文);
  振替行 v;
  QStringList 無い科目;
  振替画面復元(モード, 行, v, &無い科目);
  // Only a correction is tested, because it replaces the stored journal, while a copy or a
  // template is saved as a new one. On refusal the rows are not put into the boxes.
  if (モード == "修正入力1" && !修正可能(振替行で再現可能(v, 行, 行数), 番号)) return;
  for (int r = 0; r < 科目行数; ++r) {
    Txt振替借方科目[r]->setText(v.借方科目[r]);
    Txt振替借方金額[r]->setText(v.借方金額[r]);
    Txt振替貸方科目[r]->setText(v.貸方科目[r]);
    Txt振替貸方金額[r]->setText(v.貸方金額[r]);
  }
  if (モード == "簡単入力") 振替科目枠着色(Txt振替借方科目, Txt振替貸方科目);
  合計集計表示();
  Com保存->show();
  show();
  raise();
  Txt日->setFocus();
  // What was loaded is told over the voucher that shows it, once its
  // window is up on the screen.
  if (!無い科目.isEmpty()) 読込み時の注意(無い科目.join("\r") + "\r\r保存する前に 有る勘定科目に 直して下さい", 50);
}
