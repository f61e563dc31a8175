/*
 * Builds and runs two voucher screens, one for receivables and payables and one for other cash and
 * bank movements, on shared rows of account name, amount and tax. Key and focus events go to the
 * derived screen first and pass up through AccountVoucher to VoucherFrame when a level does not
 * handle them. 現在処理項目 steers titles, colours, fixed accounts and the direction of the balance.
 * SUB修正 loads a stored journal or a template, restores it to the rows and then shows the screen.
 * Before a save, FUN保存前点検 must return 0, and 保存入力作成 gathers the fields.
 */
#include "books/ui/voucher_account_screens.h"
#include "books/ui/slip_number_search.h"

#include <QPointer>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "books/account_rules.h"
#include "common/byte_width.h"
#include "common/ui/input_mode.h"
#include "common/date_boxes.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/scan_warning.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/scroll_pickers.h"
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
// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter, so both are
// tested.
bool Enterか(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }
// Keys that end the entry of amounts and move on to the memo text.
bool 終了キー(const QKeyEvent* k) {
  return k->key() == Qt::Key_End || k->key() == Qt::Key_PageDown || k->key() == Qt::Key_F12;
}
}  // namespace

// ================================================================ shared rows

AccountVoucher::AccountVoucher(const QString& 名前, QWidget* parent) : VoucherFrame(名前, parent) {
  Frm種別金額 = 伝票部品::枠(Frame_A, "Frm種別金額", "種別金額", {360, 1425, 6200, 3300});
  Frm種別金額->hide();
  Lbl種別名 = ラベル(Frm種別金額, "Lbl種別名", "     種    別", {400, 250, 2200, 285});
  Lbl金額種 = ラベル(Frm種別金額, "Lbl金額種", "金  額", {2700, 250, 1800, 285});
  for (int i = 0; i < 科目行数; ++i) {
    // Rows stand 400 twips apart: row 0 at 560, row 2 at 560 + 800 = 1360.
    const double 上 = 560.0 + 400 * i;
    Txt種別名[i] = 要素欄(Frm種別金額, "Txt種別名", i, {400, 上, 2200, 345});
    Txt種別名[i]->setToolTip("科目名かなで 又は　科目コードで入力     F9  = 科目名一覧表  ");
    Txt金額欄[i] = 要素欄(Frm種別金額, "Txt金額欄", i, {2700, 上, 1800, 345});
    Txt金額欄[i]->setAlignment(Qt::AlignRight);
    Txt税金額欄[i] = 要素欄(Frm種別金額, "Txt税金額欄", i, {4900, 上, 1100, 345});
    Txt税金額欄[i]->setAlignment(Qt::AlignRight);
    for (QLineEdit* e : {Txt金額欄[i], Txt税金額欄[i]}) 入力モード設定(e, 入力モード::オフ);
  }
  Com選択科目一覧 = ボタン(Frm種別金額, "Com選択科目一覧", "参照", {0, 560, 380, 345});
  Com選択科目一覧->hide();
  押下で動作(Com選択科目一覧, [this](Qt::MouseButton) { 障害表示(this, [&] { 科目一覧(); }); });
  Lbl合計 = ラベル(Frm種別金額, "Lbl合計", "", {2700, 3000, 1800, 285});
  Lbl合計->setAlignment(Qt::AlignRight);
  ラベル(Frm種別金額, "Lbl合計名", "    合     計", {400, 3000, 2200, 285});
}

// Gives the amount field the calculator works on, or null when the remembered field is of another
// kind or its row is out of range. The name must match the text that 金額欄入り hands to 電卓欄入り.
QLineEdit* AccountVoucher::電卓対象() const {
  if (電卓対象欄名 != "Txt金額欄" || 電卓対象欄番号 < 0 || 電卓対象欄番号 >= 科目行数) return nullptr;
  return Txt金額欄[電卓対象欄番号];
}

科目枠群 AccountVoucher::枠() const {
  科目枠群 g;
  g.Txt種別名 = Txt種別名;
  g.Txt金額欄 = Txt金額欄;
  g.Txt税金額欄 = Txt税金額欄;
  return g;
}

// Takes the rows as plain text. Together with 画面行設定 this lets SUB修正 restore a journal into a copy
// and check it before a field on screen changes.
伝票行 AccountVoucher::画面行() const {
  伝票行 v;
  for (int i = 0; i < 科目行数; ++i) {
    v.種別名[i] = Txt種別名[i]->text();
    v.金額欄[i] = Txt金額欄[i]->text();
    v.税金額欄[i] = Txt税金額欄[i]->text();
  }
  return v;
}

void AccountVoucher::画面行設定(const 伝票行& v) {
  for (int i = 0; i < 科目行数; ++i) {
    Txt種別名[i]->setText(v.種別名[i]);
    Txt金額欄[i]->setText(v.金額欄[i]);
    Txt税金額欄[i]->setText(v.税金額欄[i]);
  }
}

// Collects what both screens save: the heading, the three row columns, and the 担当者 and 部門1 that
// 元読込み loaded. The derived screens add their own fields to the result.
伝票保存入力 AccountVoucher::行保存入力() const {
  伝票保存入力 in = 保存入力見出し(現在処理項目);
  const 伝票行 v = 画面行();
  in.画面.種別名 = v.種別名;
  in.画面.金額欄 = v.金額欄;
  in.画面.税金額欄 = v.税金額欄;
  in.担当者 = 担当者;
  in.部門1 = 部門1;
  return in;
}

// Loads either a template ("簡単入力") or a stored journal into 行 and sets 現在処理項目 to match. 行数 is
// filled for a stored journal and stays 0 for a template.
bool AccountVoucher::元読込み(const QString& モード, const QString& 番号, 仕訳見出し& 見出し, 簡単仕訳雛形& 雛形,
                              int& 行数) {
  // Lines and staff values of the voucher shown before must go first, as the template path does
  // not set 担当者 or 部門1.
  行 = 仕訳行配列{};
  担当者 = 部門1 = 0;
  行数 = 0;
  if (モード == "簡単入力") {
    簡単仕訳雛形読込み(番号, 雛形, 行);
    // A template may carry its own kind; when that is blank, the kind is worked out from its
    // lines.
    現在処理項目 = 雛形.処理項目.trimmed().isEmpty() ? FUN処理項目判定(std::as_const(行)) : 雛形.処理項目;
    return true;
  }
  修正指紋読取り(モード, 番号);
  仕訳見出し読込み(番号, 見出し);
  仕訳明細読込み(番号, 行, 担当者, 部門1, &行数);
  // Kind from a copy: the rows show the lines as stored, so that a
  // correction writes back what it read (merged duplicates would not).
  現在処理項目 = FUN処理項目判定(std::as_const(行));
  return true;
}

// Turns the typed text into an account. A number is taken as a code and resolved by way of its
// name, and other text goes to the picker. A choice that FUN科目選択可否点検 answers with 0 for the
// current kind is treated like a cancel: the field is emptied and keeps the focus.
void AccountVoucher::科目Enter(int i) {
  const QString t = Txt種別名[i]->text().trimmed();
  QString id;
  if (vb::IsNumeric(t)) id = FUN科目ID取得(FUN科目名取得(t));
  else id = MasterPicker::fun_MT選択("MT_勘定科目", t);
  if (id != "キャンセル" && !id.trimmed().isEmpty() && FUN科目選択可否点検(id, 現在処理項目) == 0) id.clear();
  if (id != "キャンセル" && !id.trimmed().isEmpty()) {
    Txt種別名[i]->setText(FUN科目名取得(id));
    Txt金額欄[i]->setFocus();
  } else {
    Txt種別名[i]->clear();
    Txt種別名[i]->setFocus();
  }
}

void AccountVoucher::科目一覧() {
  // 現在行 is the row whose name field last got the focus, so the button acts on the row it stands
  // beside.
  科目一覧選択(Txt種別名[現在行], Txt金額欄[現在行]);
  Com選択科目一覧->hide();
}

bool AccountVoucher::金額欄移動キー(int i, QKeyEvent* k) {
  // Adding 科目行数 before the remainder keeps the index from going negative: moving up from row 0
  // gives -1 + 科目行数, the last row, and moving down from the last row gives 0.
  const auto 行へ = [this](int r) { Txt金額欄[(r + 科目行数) % 科目行数]->setFocus(); };
  if (Enterか(k)) {
    // Enter on the keypad carries KeypadModifier in Qt, so it has to count as unmodified. Enter
    // with other modifiers, such as Ctrl, is consumed without moving.
    if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) 行へ(i + 1);
    else if (k->modifiers() == Qt::ShiftModifier) 行へ(i - 1);
    return true;
  }
  if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
    行へ(k->key() == Qt::Key_Up ? i - 1 : i + 1);
    return true;
  }
  return false;
}

int AccountVoucher::金額欄点検() {
  std::array<QString, 科目行数> 金額;
  for (int i = 0; i < 科目行数; ++i) 金額[i] = Txt金額欄[i]->text();
  if (FUN金額設定点検(金額) == 1) {
    Txt金額欄[0]->setFocus();
    return 1;
  }
  return 0;
}

// Returns 1 after telling the user what stops the save, or 0 when the rows pass. A row with
// neither name nor amount is allowed; an amount without a name is not. Row numbers in the message
// start at 1.
int AccountVoucher::科目行点検(const char* 行の語, const char* 未登録の前置き) {
  for (int i = 0; i < 科目行数; ++i) {
    const QString 名 = Txt種別名[i]->text();
    if (名.trimmed().isEmpty()) {
      if (数値(Txt金額欄[i]->text()) != 0) {
        MsgBox("種別名での [ " + QString::number(i + 1) + " ] " + QString::fromUtf8(行の語) + "は 勘定科目が設定されてません",
               msgbox::vbOKOnly);
        Txt種別名[i]->setFocus();
        return 1;
      }
    } else if (FUN科目名登録数(名) == 1) {
      MsgBox(QString::fromUtf8(未登録の前置き) + " [ " + 名 + " ] の 科目名は 登録されていない科目です", msgbox::vbOKOnly);
      Txt種別名[i]->setFocus();
      return 1;
    }
  }
  // Compares each pair of rows once. Rows with a blank name are skipped, so several empty rows do
  // not count as the same account used twice.
  for (int j = 0; j < 科目行数; ++j)
    for (int k = j + 1; k < 科目行数 && !Txt種別名[j]->text().trimmed().isEmpty(); ++k)
      if (Txt種別名[j]->text() == Txt種別名[k]->text()) {
        MsgBox("同じ科目名が ２回以上 使われています", msgbox::vbOKOnly);
        return 1;
      }
  return 0;
}

bool AccountVoucher::欄キー(QWidget* w, QKeyEvent* k) {
  const int i = 番号(w);
  // 番号 gives just an index, and name, amount and tax fields share the same indexes, so the pointer
  // comparison is what tells the columns apart.
  if (i >= 0 && i < 科目行数 && w == Txt種別名[i]) {
    if (k->key() == Qt::Key_F9) {
      科目一覧();
      return true;
    }
    // In an empty name field the keys act as in the amount field, so the arrow, Enter and end keys
    // still move through or leave the rows.
    if (Txt種別名[i]->text().isEmpty()) return 金額欄キー(i, k);
    if (Enterか(k)) {
      科目Enter(i);
      return true;
    }
    return false;
  }
  if (i >= 0 && i < 科目行数 && w == Txt金額欄[i]) return 金額欄キー(i, k);
  return VoucherFrame::欄キー(w, k);
}

void AccountVoucher::欄入り(QWidget* w) {
  const int i = 番号(w);
  if (i >= 0 && i < 科目行数 && w == Txt種別名[i]) {
    現在行 = i;
    // One button serves all the rows, so it moves to the height of the row that was entered.
    上端設定(Com選択科目一覧, 配置値(Txt種別名[i]).top());
    Com選択科目一覧->show();
    if (Txt種別名[i]->text().trimmed().isEmpty()) 地色(Txt種別名[i], 科目枠_白);
    // A green frame marks a name that is not to be edited here, so the focus goes on to the
    // amount.
    if (科目枠色(Txt種別名[i]) == 科目枠_緑) Txt金額欄[i]->setFocus();
    return;
  }
  if (i >= 0 && i < 科目行数 && w == Txt金額欄[i]) {
    金額欄入り(i);
    return;
  }
  VoucherFrame::欄入り(w);
}

void AccountVoucher::欄出(QWidget* w) {
  const int i = 番号(w);
  if (i >= 0 && i < 科目行数 && w == Txt種別名[i]) {
    // When the focus goes to the button itself it must stay visible, or it would vanish before the
    // press on it could act.
    if (QApplication::focusWidget() != Com選択科目一覧) Com選択科目一覧->hide();
    return;
  }
  if (i >= 0 && i < 科目行数 && w == Txt金額欄[i]) {
    金額欄出(i);
    return;
  }
  VoucherFrame::欄出(w);
}

// ================================================================ receivable and payable

namespace {
// What differs between the four receivable and payable kinds. 区分 is the key compared with 現在処理項目;
// the texts are stored as char pointers and need fromUtf8 when used.
struct 掛種別 {
  const char* 区分;
  const char* 題;
  const char* 修正題;
  int 色;
  const char* 社氏名名;
  const char* 摘要名;
  int ヘルプ;
  const char* 説明;
};
const 掛種別 掛種別表[] = {
    {"売掛入金", "売掛入金の 処理", "売掛入金の 修正", 0xFFC0C0, "氏 名", "請求書コメント", 5,
     "マウスクリックで 顧客の　呼出が　できます"},
    {"売掛振替", "売掛金へ振替 処理", "売掛金へ振替 修正", 0xC0E0FF, "氏 名", "請求書コメント", 151,
     "マウスクリックで 顧客の　呼出が　できます"},
    {"買掛支払", "買掛金の支払 処理", "買掛金の支払 修正", 0xC0FFFF, "社 名", "買掛帳コメント", 6,
     "マウスクリックで 仕入先の　呼出が　できます"},
    {"買掛振替", "買掛金へ振替 処理", "買掛金へ振替 修正", 0x80C0FF, "社 名", "買掛帳コメント", 7,
     "マウスクリックで 仕入先の　呼出が　できます"},
};
// Returns null for a kind not in the table, which 読込み has to allow for.
const 掛種別* 掛種別検索(const QString& 区分) {
  for (const 掛種別& k : 掛種別表)
    if (区分 == QString::fromUtf8(k.区分)) return &k;
  return nullptr;
}
}  // namespace

ReceivableVoucherScreen::ReceivableVoucherScreen(QWidget* parent)
    : AccountVoucher(QStringLiteral("会計_売掛買掛処理"), parent) {
  setWindowTitle("売掛買掛処理");
  Lbl摘要文名->setText("摘 要 文");
  // This screen has no tax entry. The fields still exist, because the shared row code reads and
  // writes them.
  for (QLineEdit* t : Txt税金額欄) t->hide();
  QWidget* p = Frame_A;
  Lbl社氏名名 = ラベル(p, "Lbl社氏名名", "", {360, 800, 700, 285});
  ラベル(p, "Labelカナ名", "ｶﾅ名", {1100, 800, 500, 285});
  Txtかな名 = 欄(p, "Txtかな名", {1600, 780, 2000, 315});
  Txtかな名->setToolTip("カナ名 又は コード番号 又は　/+電話番号　で入力　　F9　= 参照");
  Com仕客参照 = ボタン(p, "Com仕客参照", "[F9] 参照", {3620, 780, 900, 315});
  Com仕客参照->hide();
  押下で動作(Com仕客参照, [this](Qt::MouseButton) {
    障害表示(this, [&] {
      QString v;
      仕客呼出し(v);
    });
  });
  ラベル(p, "Lblコード", "ｺｰﾄﾞ", {4600, 800, 500, 285});
  Lbl社氏名コード = ラベル(p, "Lbl社氏名コード", "", {5100, 800, 800, 285});
  Lbl社氏名 = ラベル(p, "Lbl社氏名", "", {6000, 800, 3500, 285});
  ラベル(p, "Lbl住所名", "住所", {1100, 1100, 500, 285});
  Lbl住所 = ラベル(p, "Lbl住所", "", {1600, 1100, 5000, 285});
  ラベル(p, "Lbl電話名", "電話", {6700, 1100, 500, 285});
  Lbl電話番号 = ラベル(p, "Lbl電話番号", "", {7200, 1100, 2000, 285});

  Frm掛残金額 = 伝票部品::枠(p, "Frm掛残金額", "掛残金額", {6700, 1425, 3400, 1600});
  Frm掛残金額->hide();
  ラベル(Frm掛残金額, "Lbl掛金額名", "    金    額", {1500, 250, 1800, 285});
  ラベル(Frm掛残金額, "Lbl前回名", "前回までの残高", {100, 560, 1400, 285});
  ラベル(Frm掛残金額, "Lbl今回名", "今回の 分", {100, 880, 1400, 285});
  ラベル(Frm掛残金額, "Lbl残合計名", "残高 合計", {100, 1200, 1400, 285});
  Lbl掛前回まで残 = ラベル(Frm掛残金額, "Lbl掛前回まで残", "", {1500, 560, 1800, 285});
  Lbl掛今回分 = ラベル(Frm掛残金額, "Lbl掛今回分", "", {1500, 880, 1800, 285});
  Lbl掛残合計 = ラベル(Frm掛残金額, "Lbl掛残合計", "", {1500, 1200, 1800, 285});
  for (QLabel* l : {Lbl掛前回まで残, Lbl掛今回分, Lbl掛残合計}) l->setAlignment(Qt::AlignRight);

  上端設定(Frm摘要文, 4950);
  Frm請求適用文 = 伝票部品::枠(p, "Frm請求適用文", "", {360, 5750, 9750, 700});
  Frm請求適用文->hide();
  Lbl摘要文名_2 = ラベル(Frm請求適用文, "Lbl摘要文名_2", "売掛帳コメント", {80, 300, 1100, 285});
  Txt摘要文2 = 欄(Frm請求適用文, "Txt摘要文2", {1200, 280, 6300, 315});
  Combo2 = new QComboBox(Frm請求適用文);
  Combo2->setObjectName("Combo2");
  配置(Combo2, {7520, 280, 300, 315});
  Com摘要文一覧_2 = ボタン(Frm請求適用文, "Com摘要文一覧_2", "参照", {7850, 280, 800, 315});
  摘要文欄を作る(Frm請求適用文, Txt摘要文2, Combo2, Com摘要文一覧_2);
  Txt摘要文2->setToolTip("F9=摘要文一覧選択  Shift + CR = 上の欄からコピー");
  // Emptying the kana field also empties the name, and FUN保存前点検 refuses a voucher without a name,
  // so a party can't stay selected behind a blank search field.
  connect(Txtかな名, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t.trimmed().isEmpty()) {
      Lbl社氏名->clear();
      Lbl住所->clear();
    }
    // In kana input the 0 key types ﾜ, so 13 characters that begin with six of them are a scanned
    // code whose leading zeros came in as kana.
    if (t.size() == 13 && t.startsWith("ﾜﾜﾜﾜﾜﾜ")) 走査警告();
  });
  走査警告設定(Txtかな名, [this] { 障害表示(this, [&] { 走査警告(); }); });
}

void ReceivableVoucherScreen::走査警告() {
  MsgBox(現在処理項目 == "売掛入金" ? "バーコード入力の場合は" + CR + CR + "日本語入力モードを OFFにして下さい"
                                    : QStringLiteral("バーコード入力は仕入先呼出しでは利用出来ません"),
         msgbox::vbOKOnly);
  Txtかな名->clear();
}

bool ReceivableVoucherScreen::顧客側() const { return 現在処理項目 == "売掛入金" || 現在処理項目 == "売掛振替"; }

// Prepares an empty voucher. 修正中仕訳番号 has to be cleared as well, since 掛前残高算出表示 passes it to the
// balance calculation and a number left from a correction would go in with it.
void ReceivableVoucherScreen::新規初期化() {
  for (QLabel* l : {Lbl社氏名コード, Lbl社氏名, Lbl住所}) l->clear();
  Txt伝票番号->clear();
  修正中仕訳番号.clear();
  修正中指紋.reset();
  相手ID.clear();
  相手氏名.clear();
  担当者 = 部門1 = 0;
  行 = 仕訳行配列{};
  for (int i = 0; i < 科目行数; ++i) {
    Txt種別名[i]->clear();
    Txt金額欄[i]->clear();
  }
}

void ReceivableVoucherScreen::読込み() {
  フォーム位置復元(this, 12315, 7965);
  const 掛種別* k = 掛種別検索(現在処理項目);
  for (QLabel* l : {Lbl社氏名コード, Lbl社氏名, Lbl住所, Lbl電話番号}) l->setToolTip(k ? QString::fromUtf8(k->説明) : "");
  setProperty("HelpContextID", k ? k->ヘルプ : 0);
  for (QWidget* f : {static_cast<QWidget*>(Frm種別金額), static_cast<QWidget*>(Frm掛残金額),
                     static_cast<QWidget*>(Frm摘要文), static_cast<QWidget*>(Frm請求適用文)})
    f->show();
  // Clearing comes before the fixed accounts are set, because 新規初期化 empties the name fields and
  // would wipe them.
  if (入力モード == "通常入力") 新規初期化();
  科目枠群 g = 枠();
  if (入力モード == "簡単入力") {
    for (QLineEdit* t : Txt種別名) t->clear();
  } else {
    固定科目枠設定(現在処理項目, g);
  }
  if (k) {
    Lblタイトル->setText(QString::fromUtf8(入力モード == "修正入力1" ? k->修正題 : k->題));
    地色(Lblタイトル, k->色);
    Lbl社氏名名->setText(QString::fromUtf8(k->社氏名名));
    Lbl摘要文名_2->setText(QString::fromUtf8(k->摘要名));
  }
}

void ReceivableVoucherScreen::伝票番号Enter() {
  if (Txtかな名->text().trimmed().isEmpty()) Txtかな名->setFocus();
  else Txt金額欄[0]->setFocus();
}

// Finds the party from a scanned code or through the picker, then shows its name and previous
// balance. Empty text goes to the picker as no search text. 入力値 may be rewritten, so callers pass
// a variable of their own.
void ReceivableVoucherScreen::仕客呼出し(QString& 入力値) {
  const QString 月度 = 処理年月();
  const bool 顧客 = 顧客側();
  // The party that the kana field stands for is looked up first, so that cancelling the picker can
  // fall back to it.
  const QString 予備 = 顧客 ? FUN顧客ID取得(Txtかな名->text()) : FUN仕先ID取得(Txtかな名->text());
  if (入力値.size() == 13 && vb::IsNumeric(入力値)) {
    if (現在処理項目 == "売掛入金") {
      // Characters 7 to 12 of the 13-digit code are the customer ID: "0000001234565" gives
      // "123456".
      入力値 = 入力値.mid(6, 6);
      相手ID = 入力値;
    } else {
      MsgBox("バーコード入力は仕入先呼出しには利用出来ません", msgbox::vbOKOnly);
    }
  } else {
    相手ID = MasterPicker::fun_MT選択(顧客 ? "MT_顧客台帳" : "MT_仕入先台帳", 入力値);
  }
  if (相手ID == "キャンセル") 相手ID = 予備;
  // The name is shown before the two barred IDs are tested, because the refusal message takes it
  // from Lbl社氏名.
  社氏名読込み表示_売買掛(相手ID);
  掛前残高算出表示(相手ID, 月度);
  if (相手ID != "200000" && 相手ID != "100000") {
    if (Txtかな名->text().trimmed().isEmpty()) Txtかな名->setFocus();
    else Txt金額欄[0]->setFocus();
    return;
  }
  MsgBox(Lbl社氏名->text() + "は 指定出来ません", msgbox::vbOKOnly);
  Txtかな名->clear();
  Lbl社氏名->clear();
  Lbl社氏名コード->clear();
}

void ReceivableVoucherScreen::社氏名読込み表示_売買掛(const QString& id) {
  相手氏名.clear();
  QString 名, かな, 住所, 電話;
  相手先住所氏名読込み(id, 名, かな, 住所, 電話);
  相手氏名 = 名;
  // With signals blocked, the handlers on typed text, including the barcode warning, do not run
  // for a value that comes from the master.
  Txtかな名->blockSignals(true);
  Txtかな名->setText(かな);
  Txtかな名->blockSignals(false);
  Lbl電話番号->setText(電話);
  Lbl社氏名コード->setText(id);
  Lbl住所->setText(住所);
  // Just the label is shortened. 相手氏名 keeps the full name, which may become the memo text.
  Lbl社氏名->setText(FUNバイト長(名) > 34 ? 幅で切る(名, 17) : 名);
}

void ReceivableVoucherScreen::掛前残高算出表示(const QString& id, const QString& 月度) {
  残高月度_ = 月度;
  Lbl掛前回まで残->setText(vb::Format(掛残高算出(id, 修正中仕訳番号, 月度), "#,###"));
}

// Adds up the rows and shows the balance after this voucher. With 10,000 before and 3,000 entered,
// a receipt or payment leaves 7,000, while a transfer raises it to 13,000. The earlier balance is
// read back from its label, so 掛前残高算出表示 has to run first.
void ReceivableVoucherScreen::金額合計表示() {
  double 合計 = 0;
  for (QLineEdit* t : Txt金額欄) 合計 += 数値(t->text());
  Lbl合計->setText(vb::Format(合計, "#,###"));
  const double 前 = 数値(Lbl掛前回まで残->text());
  Lbl掛今回分->setText(vb::Format(合計, "#,##0"));
  const bool 減る = 現在処理項目 == "売掛入金" || 現在処理項目 == "買掛支払";
  Lbl掛残合計->setText(vb::Format(減る ? 前 - 合計 : 前 + 合計, "#,##0"));
}

void ReceivableVoucherScreen::金額欄入力終了() {
  // A memo is proposed for a new voucher with a blank memo field; text already typed is left
  // alone.
  if (入力モード == "通常入力" && Txt摘要文->text().trimmed().isEmpty()) {
    if (FUN設定値読込み("摘要文_仕訳文利用").trimmed() == "1") Txt摘要文->setText(相手氏名);
    else Txt摘要文->clear();
  }
  未保存FLAG = 1;
  Txt摘要文->setCursorPosition(int(Txt摘要文->text().trimmed().size()));
  Txt摘要文->setFocus();
}

void ReceivableVoucherScreen::社氏名枠クリアー() {
  Txtかな名->clear();
  for (QLabel* l : {Lbl社氏名, Lbl住所, Lbl社氏名コード, Lbl電話番号}) l->clear();
  Txt伝票番号->clear();
}
void ReceivableVoucherScreen::金額欄_クリアー() {
  for (int i = 0; i < 科目行数; ++i) {
    Txt金額欄[i]->clear();
    Txt税金額欄[i]->clear();
  }
  Lbl合計->clear();
}
void ReceivableVoucherScreen::掛残高明細クリアー() {
  for (QLabel* l : {Lbl掛前回まで残, Lbl掛今回分, Lbl掛残合計}) l->clear();
}
void ReceivableVoucherScreen::摘要文枠クリアー() {
  Txt摘要文->clear();
  Txt摘要文2->clear();
}
void ReceivableVoucherScreen::削除後クリアー() {
  社氏名枠クリアー();
  金額欄_クリアー();
  掛残高明細クリアー();
  摘要文枠クリアー();
}

bool ReceivableVoucherScreen::欄キー(QWidget* w, QKeyEvent* k) {
  if (k->key() == Qt::Key_F10 && k->modifiers() == Qt::NoModifier) {
    if (現在処理項目 != "売掛入金") return false;
    ドロワーを開く();
    return true;
  }
  if (w == Txtかな名) {
    if (k->key() == Qt::Key_F9) {
      QString v;
      仕客呼出し(v);
      return true;
    }
    if (k->key() == Qt::Key_F5) {
      // The registry leaves this dialog to its caller, so it is deleted here after the call.
      // QPointer turns null if the dialog is destroyed earlier, and deleting null does nothing.
      QPointer<QWidget> w = screen_registry::作成("伝票番号抽出", this);
      QString id = screen_registry::呼出し(w, "Fun伝票番号選択", {処理年月()}).toString();
      delete w.data();
      // Empty text means that no slip was chosen, and the party on screen stays as it is.
      if (!id.isEmpty()) 仕客呼出し(id);
      return true;
    }
    if (Enterか(k)) {
      QString v = Txtかな名->text().trimmed();
      仕客呼出し(v);
      return true;
    }
    return false;
  }
  return AccountVoucher::欄キー(w, k);
}

void ReceivableVoucherScreen::欄入り(QWidget* w) {
  if (w == Txtかな名) {
    // With barcode entry the input mode is switched off, so that the scanner's digits arrive as
    // digits and not as kana.
    const bool 切 = 現在処理項目 == "売掛入金" && FUN設定値読込み("顧客呼出方式") == "バーコード";
    入力モード設定(Txtかな名, 切 ? 入力モード::オフ : 入力モード::半角カナ);
    // Queued so that the selection is made after the current focus event has been handled and is
    // not undone by it.
    QMetaObject::invokeMethod(Txtかな名, &QLineEdit::selectAll, Qt::QueuedConnection);
    Com仕客参照->show();
    return;
  }
  AccountVoucher::欄入り(w);
}

void ReceivableVoucherScreen::欄出(QWidget* w) {
  if (w == Txtかな名) {
    Com仕客参照->hide();
    入力モード設定(Txtかな名, 入力モード::オフ);
    return;
  }
  AccountVoucher::欄出(w);
}

void ReceivableVoucherScreen::金額欄入り(int i) {
  if (Txt種別名[i]->text().trimmed().isEmpty()) {
    Txt種別名[i]->setFocus();
    return;
  }
  電卓欄入り("Txt金額欄", i);
}

bool ReceivableVoucherScreen::金額欄キー(int i, QKeyEvent* k) {
  if (終了キー(k)) {
    金額欄入力終了();
    return true;
  }
  if (金額欄移動キー(i, k)) return true;
  switch (k->key()) {
    case Qt::Key_Left:
      // Left leads to the account name if its frame is white, that is, open to editing. The key is
      // consumed in either case.
      if (科目枠色(Txt種別名[i]) == 科目枠_白) Txt種別名[i]->setFocus();
      return true;
    case Qt::Key_F9:
      電卓();
      return true;
    default:
      return false;
  }
}

void ReceivableVoucherScreen::金額欄出(int i) {
  Com電卓->hide();
  const QString v = FUNコンマ除去(Txt金額欄[i]->text().trimmed());
  // 99,999,999 is the largest amount accepted. A larger one is left as typed and the totals are
  // not renewed. 検証中_ is set while the message box is open, as the box itself moves the focus.
  if (数値(v) > 99999999) {
    検証中_ = true;
    MsgBox("金額が大き過ぎます", msgbox::vbOKOnly);
    検証中_ = false;
    Txt金額欄[i]->setFocus();
    return;
  }
  Txt金額欄[i]->setText(v.isEmpty() ? v : vb::Format(v, "#,##0"));
  金額合計表示();
}

int ReceivableVoucherScreen::FUN保存前点検() {
  if (!日付点検()) return 1;
  // The ID is taken again from the label, so that what is checked and saved is the party the user
  // sees.
  相手ID = Lbl社氏名コード->text().trimmed();
  const bool 顧客 = 顧客側();
  if (Lbl社氏名->text().trimmed().isEmpty() || 相手ID.isEmpty()) {
    MsgBox(QString(顧客 ? "顧客名" : "社名") + " が 設定されてません", msgbox::vbOKOnly);
    return 1;
  }
  if (相手ID == "200000" || 相手ID == "100000") {
    MsgBox(Lbl社氏名->text() + "　は 指定出来ません", msgbox::vbOKOnly);
    return 1;
  }
  if (金額欄点検() == 1) return 1;
  if (Txt摘要文->text().trimmed().isEmpty()) {
    MsgBox("摘要文の欄が未入力です", msgbox::vbOKOnly | msgbox::vbCritical);
    Txt摘要文->setFocus();
    return 1;
  }
  // The ledger memo is named by its caption, which differs by kind.
  if (Txt摘要文2->text().trimmed().isEmpty()) {
    MsgBox(Lbl摘要文名_2->text().trimmed() + "の欄が未入力です", msgbox::vbOKOnly | msgbox::vbCritical);
    Txt摘要文2->setFocus();
    return 1;
  }
  if (科目行点検("番目", "種別名での") == 1) return 1;
  // Asks the master again, since the party may have been deleted after it was shown.
  if ((顧客 ? FUN顧客ID件数(相手ID) : FUN仕入先登録数(相手ID)) == 0) {
    MsgBox("[ " + Lbl社氏名->text() + " ] が 削除されています", msgbox::vbOKOnly | msgbox::vbCritical);
    return 1;
  }
  return 月度監視(処理年月(), Txt月) ? 0 : 1;
}

伝票保存入力 ReceivableVoucherScreen::保存入力作成() {
  伝票保存入力 in = 行保存入力();
  in.相手ID = 相手ID;
  in.摘要文2 = Txt摘要文2->text().trimmed();
  return in;
}

void ReceivableVoucherScreen::保存後処理(const 伝票保存結果& 結果) {
  // The offer to note an activity is for customer vouchers, and only when the setting turns it on.
  if (!顧客側() || 設定値数値(FUN設定値読込み("顧客活動情報登録利用有無")) != 1) return;
  if (MsgBox("活動情報をメモしますか?", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  QPointer<QWidget> s = screen_registry::作成("顧客_活動情報", window());
  screen_registry::呼出し(s, "新規活動情報登録", {結果.仕訳番号, 処理年月(), 結果.日付});
  // If the screen is not open after the call, nobody else would close it, so it is deleted. An
  // open one is left to the user.
  if (s && !s->isVisible()) s->deleteLater();
}

void ReceivableVoucherScreen::SUB修正(QString& モード, QString& 番号) {
  入力モード = モード;
  Txt伝票番号->clear();
  Txt摘要文->clear();
  Txt摘要文2->clear();
  相手ID.clear();
  仕訳見出し 見出し;
  簡単仕訳雛形 雛形;
  int 行数 = 0;
  元読込み(モード, 番号, 見出し, 雛形, 行数);
  if (モード == "簡単入力") {
    相手ID = 雛形.相手先コード;
    見出し.摘要文 = 雛形.摘要文;
  }
  QString 掛メモ = モード == "簡単入力" ? 雛形.掛摘要文 : QString();
  修正見出し設定(モード, 番号, 見出し);
  // A correction keeps the month stored with the journal, while other modes take the month of the
  // current processing date.
  残高月度_ = モード == "修正入力1" ? 見出し.処理年月 : FUN日付の処理年月(処理日付);
  掛相手読込み(番号, 現在処理項目, 相手ID, 掛メモ);
  社氏名読込み表示_売買掛(相手ID);
  掛前残高算出表示(相手ID, 残高月度_);
  stored_text::保存値表示(Txt伝票番号, 見出し.伝票番号);
  Txt摘要文->setText(見出し.摘要文);
  Txt摘要文2->setText(掛メモ);
  伝票行 v = 画面行();
  仕訳画面復元(モード, 現在処理項目, 行, v);
  // Leaves before the rows are written and the screen is shown when 修正可能 refuses the journal. The
  // restored rows are in v alone at this point.
  if (モード == "修正入力1" && !修正可能(伝票行で再現可能(現在処理項目, v, 行, 行数), 番号)) return;
  画面行設定(v);
  if (モード == "簡単入力") {
    科目枠群 g = 枠();
    科目枠着色(g);
  }
  金額合計表示();
  show();
  raise();
  Txt日->setFocus();
}

// ================================================================ other cash and bank

namespace {
struct 現金種別 {
  const char* 区分;
  int 色;
  int ヘルプ;
};
// The order is fixed: Option1 and the title list in 処理項目のタイトルとヘルプの設定 use the same indexes 0 to 3.
const 現金種別 現金種別表[] = {{"他入金", 0xFFFF00, 8}, {"他出金", 0xC0C0FF, 9}, {"口座の入金", 0xFFE0E0, 10},
                               {"口座の出金", 0xFFA0FF, 11}};
int 現金種別番号(const QString& 区分) {
  for (int i = 0; i < 4; ++i)
    if (区分 == QString::fromUtf8(現金種別表[i].区分)) return i;
  return -1;
}
QString 口座名() { return FUN科目名取得(主力口座科目ID).trimmed(); }
}  // namespace

CashVoucherScreen::CashVoucherScreen(QWidget* parent) : AccountVoucher(QStringLiteral("会計_他現金当座入出金"), parent) {
  setWindowTitle("現金･当座･入出金");
  QWidget* p = Frame_A;
  Frame処理変更 = 伝票部品::枠(p, "Frame処理変更", "処理の変更", {6700, 1425, 3400, 1500});
  Frame処理変更->hide();
  for (int i = 0; i < 4; ++i) {
    Option1[i] = 要素作成<QRadioButton>(Frame処理変更, "Option1", i);
    配置(Option1[i], {100, 250.0 + 290 * i, 3200, 280});
    connect(Option1[i], &QRadioButton::clicked, this, [this, i] {
      // Switches the kind of the voucher being corrected. The title, colour and help follow, and
      // the rows are not touched.
      現在処理項目 = QString::fromUtf8(現金種別表[i].区分);
      処理項目のタイトルとヘルプの設定(現在処理項目);
    });
  }
  Label1 = ラベル(Frm種別金額, "Label1", "税率", {4900, 0, 450, 240});
  Txt税率 = 欄(Frm種別金額, "Txt税率", {5350, 0, 500, 260});
  入力モード設定(Txt税率, 入力モード::オフ);
  // Wide enough that the ▼ stands clear of the bevels.
  Com税率変更 = ボタン(Frm種別金額, "Com税率変更", "▼", {5860, 0, 295, 260});
  押下で動作(Com税率変更, [this](Qt::MouseButton) { 障害表示(this, [&] { 税率変更(); }); });
  Frm消費税ワク = 伝票部品::枠(Frm種別金額, "Frm消費税ワク", "消費税", {4850, 250, 1300, 2700});
  for (int i = 0; i < 科目行数; ++i) {
    // Positions now count from the tax frame: 4850 + 50 = 4900 across and 250 + 310 = 560 down, so
    // row 0 stays level with its amount field.
    Txt税金額欄[i]->setParent(Frm消費税ワク);
    配置(Txt税金額欄[i], {50, 310.0 + 400 * i, 1150, 345});
    Txt税金額欄[i]->setToolTip("金額欄の金額に応じて自動記入されますが　合わない時は直接入力出来ます");
    Txt金額欄[i]->setToolTip("/+金額 = 税込み金額    *+金額 = 税抜き金額 　  Endキー 又は F12 = 金額欄入力終了");
    Frame税法[i] = 要素作成<QWidget>(Frm種別金額, "Frame税法", i);
    // 600 twips an option, as on the goods slip: "外" ends clear of the "内" circle.
    配置(Frame税法[i], {6200, 560.0 + 400 * i, 1200, 345});
    Option外税[i] = 要素作成<QRadioButton>(Frame税法[i], "Option外税", i);
    Option外税[i]->setText("外");
    配置(Option外税[i], {0, 0, 600, 345});
    Option内税[i] = 要素作成<QRadioButton>(Frame税法[i], "Option内税", i);
    Option内税[i]->setText("内");
    配置(Option内税[i], {600, 0, 600, 345});
    Frame税法[i]->hide();
    for (QRadioButton* o : {Option外税[i], Option内税[i]})
      押下で動作(o, [this, i, o](Qt::MouseButton) {
        // The button is checked by hand first, because 行消費税額算出 reads the state of the two options.
        o->setChecked(true);
        行消費税額算出(i);
        金額合計表示();
        Txt税金額欄[i]->setFocus();
      });
  }
  幅設定(Frm種別金額, 7450);
  // Tall enough for the tax-inclusive total's row under the totals.
  高さ設定(Frm種別金額, 3645);
  // The widened row frame ends at 360 + 7450 = 7810, so this frame moves from 6700 to 7900 to
  // stand clear of it.
  左上設定(Frame処理変更, 7900, 1425);
  Lbl税合計 = ラベル(Frm種別金額, "Lbl税合計", "", {4900, 3000, 1100, 285});
  ラベル(Frm種別金額, "Lbl税込合計名", "税込合計", {400, 3300, 1000, 285});
  Lbl税込合計 = ラベル(Frm種別金額, "Lbl税込合計", "", {2700, 3300, 1800, 285});
  for (QLabel* l : {Lbl税合計, Lbl税込合計}) l->setAlignment(Qt::AlignRight);
}

QLineEdit* CashVoucherScreen::電卓対象() const {
  if (電卓対象欄番号 < 0 || 電卓対象欄番号 >= 科目行数) return nullptr;
  if (電卓対象欄名 == "Txt金額欄") return Txt金額欄[電卓対象欄番号];
  if (電卓対象欄名 == "Txt税金額欄") return Txt税金額欄[電卓対象欄番号];
  return nullptr;
}

void CashVoucherScreen::データ初期化() {
  行 = 仕訳行配列{};
  摘要文メンバー.clear();
  担当者 = 部門1 = 0;
  for (int i = 0; i < 科目行数; ++i) {
    Txt種別名[i]->clear();
    Txt金額欄[i]->clear();
  }
}

void CashVoucherScreen::金額欄_クリアー() {
  for (int i = 0; i < 科目行数; ++i) {
    Txt金額欄[i]->clear();
    Txt税金額欄[i]->clear();
    Frame税法[i]->hide();
  }
  for (QLabel* l : {Lbl合計, Lbl税合計, Lbl税込合計}) l->clear();
}

void CashVoucherScreen::削除後クリアー() {
  金額欄_クリアー();
  摘要文枠クリアー();
  Txt伝票番号->clear();
}

void CashVoucherScreen::Optionボタン名設定(const QString& 区分) {
  const QString 口座 = 口座名();
  Option1[0]->setText("現　　金の 入金処理");
  Option1[1]->setText("現　　金の 出金処理");
  Option1[2]->setText(口座 + "の 入金処理");
  Option1[3]->setText(口座 + "の 出金処理");
  const int i = 現金種別番号(区分);
  for (int j = 0; j < 4; ++j) {
    // Qt does not let the checked button of an exclusive group be unchecked directly, so
    // exclusivity is lifted while the states are set. For an unknown kind i is -1 and no button
    // ends up checked.
    Option1[j]->setAutoExclusive(false);
    Option1[j]->setChecked(j == i);
    Option1[j]->setAutoExclusive(true);
  }
}

void CashVoucherScreen::処理項目のタイトルとヘルプの設定(const QString& 区分) {
  const int i = 現金種別番号(区分);
  if (i < 0) return;
  const bool 修正 = 入力モード == "修正入力1";
  const QString 口座 = 口座名();
  const QString 題[] = {修正 ? "その他の 現金入金修正" : "その他の 現金入金処理",
                        修正 ? "その他の 現金出金修正" : "その他の 現金出金処理",
                        口座 + (修正 ? "への 入金修正" : "への 入金処理"), 口座 + (修正 ? "から 出金修正" : "から 出金処理")};
  Lblタイトル->setText(題[i]);
  地色(Lblタイトル, 現金種別表[i].色);
  setProperty("HelpContextID", 現金種別表[i].ヘルプ);
}

void CashVoucherScreen::読込み() {
  フォーム位置復元(this, 12075, 8235);
  // The rate is held as a fraction and shown in percent, so 0.1 appears as 10.
  Txt税率->setText(QString::number(100 * FUN適用税率(処理日付.left(10), "課税一般")));
  if (入力モード == "通常入力") データ初期化();
  Frm種別金額->show();
  Frm摘要文->show();
  科目枠群 g = 枠();
  固定科目枠設定(現在処理項目, g);
  処理項目のタイトルとヘルプの設定(現在処理項目);
  // Changing the kind is offered for a correction alone.
  if (入力モード == "修正入力1") {
    Frame処理変更->show();
    Optionボタン名設定(現在処理項目);
  }
}

void CashVoucherScreen::伝票番号Enter() { Txt金額欄[0]->setFocus(); }

// Splits the row into net amount and tax, starting from 入力金額, the figure as typed, and not from
// the field. At 10 percent a tax-inclusive 1,100 becomes 1,000 and 100, and a repeated run gives
// the same result; starting from the shown 1,000 would take tax out a second time. With neither
// option checked the tax is 0 and shows as blank.
void CashVoucherScreen::行消費税額算出(int i) {
  const double 基 = 数値(入力金額[i]);
  const double 率 = 数値(Txt税率->text());
  double 額 = 基, 税 = 0;
  if (Option内税[i]->isChecked()) {
    額 = FUN税抜額(基, 率);
    税 = 基 - 額;
  } else if (Option外税[i]->isChecked()) {
    税 = FUN消費税額(基, 率);
  }
  if (Txt金額欄[i]->text().trimmed().isEmpty()) {
    Txt金額欄[i]->clear();
    Txt税金額欄[i]->clear();
    return;
  }
  Txt金額欄[i]->setText(vb::Format(額, "#,###0"));
  Txt税金額欄[i]->setText(vb::Format(税, "#,###"));
}

void CashVoucherScreen::各行の消費税額変更(const QString&) {
  // Each row reads the rate from Txt税率 itself, so the field must hold the new rate before this is
  // called.
  for (int i = 0; i < 科目行数; ++i) 行消費税額算出(i);
  金額合計表示();
}

void CashVoucherScreen::金額合計表示() {
  double 額 = 0, 税 = 0;
  for (int i = 0; i < 科目行数; ++i) {
    額 += 数値(Txt金額欄[i]->text());
    税 += 数値(Txt税金額欄[i]->text());
  }
  Lbl合計->setText(vb::Format(額, "#,###"));
  Lbl税合計->setText(vb::Format(税, "#,###"));
  Lbl税込合計->setText(vb::Format(額 + 税, "#,###"));
}

void CashVoucherScreen::税率変更() {
  // The pick list opens just below the rate box, at its left edge.
  const int16_t id = 税率選択(欄の左下(Txt税率));
  // An ID of 0 means that no rate was picked, and rate and rows stay unchanged.
  if (id != 0) {
    Txt税率->setText(QString::number(100 * FUN税率取得(id)));
    各行の消費税額変更(Txt税率->text());
  }
  Txt種別名[0]->setFocus();
}

// Held in a function object, so the way a rate is chosen can be replaced without touching 税率変更.
std::function<int16_t(const QPoint&)> CashVoucherScreen::税率選択 = [](const QPoint& 左上) {
  return TaxRatePicker::Fun税率のID取得(左上);
};

void CashVoucherScreen::金額入力終了() {
  摘要文メンバー.clear();
  未保存FLAG = 1;
  Txt摘要文->setCursorPosition(int(Txt摘要文->text().trimmed().size()));
  Txt摘要文->setFocus();
}

bool CashVoucherScreen::欄キー(QWidget* w, QKeyEvent* k) {
  if (k->key() == Qt::Key_F10 && k->modifiers() == Qt::NoModifier) {
    if (現在処理項目 != "他入金" && 現在処理項目 != "他出金") return false;
    ドロワーを開く();
    return true;
  }
  const int i = 番号(w);
  if (i >= 0 && i < 科目行数 && w == Txt税金額欄[i]) {
    if (終了キー(k)) {
      金額入力終了();
      return true;
    }
    if (k->key() == Qt::Key_F9) {
      電卓();
      return true;
    }
    if (Enterか(k)) {
      // Enter in a tax field goes to the amount of the next row, and from the last row back to the
      // first.
      Txt金額欄[(i + 1) % 科目行数]->setFocus();
      return true;
    }
    return false;
  }
  if (w == Txt税率) {
    if (k->key() == Qt::Key_F9) {
      税率変更();
      return true;
    }
    if (Enterか(k)) {
      Txt種別名[0]->setFocus();
      return true;
    }
    return false;
  }
  return AccountVoucher::欄キー(w, k);
}

void CashVoucherScreen::欄入り(QWidget* w) {
  const int i = 番号(w);
  if (i >= 0 && i < 科目行数 && w == Txt税金額欄[i]) {
    if (Txt種別名[i]->text().trimmed().isEmpty()) Txt種別名[i]->setFocus();
    else if (Txt金額欄[i]->text().trimmed().isEmpty()) Txt金額欄[i]->setFocus();
    電卓欄入り("Txt税金額欄", i);
    return;
  }
  if (w == Txt税率) {
    // Kept so that 欄出 can put it back if the new entry is not a number.
    税率前値_ = Txt税率->text();
    return;
  }
  AccountVoucher::欄入り(w);
}

void CashVoucherScreen::欄出(QWidget* w) {
  const int i = 番号(w);
  if (i >= 0 && i < 科目行数 && w == Txt税金額欄[i]) {
    Com電卓->hide();
    if (!Txt税金額欄[i]->text().trimmed().isEmpty())
      Txt税金額欄[i]->setText(vb::Format(数値(Txt税金額欄[i]->text()), "#,###0"));
    // Just the totals are renewed. Recalculating the row here would overwrite a tax corrected by
    // hand.
    金額合計表示();
    return;
  }
  if (w == Txt税率) {
    if (vb::IsNumeric(Txt税率->text())) {
      各行の消費税額変更(Txt税率->text());
    } else {
      beep::鳴らす();
      Txt税率->setText(税率前値_);
      // The focus is already on its way to another field, so the return to this one is queued
      // until that change is finished.
      QMetaObject::invokeMethod(Txt税率, qOverload<>(&QWidget::setFocus), Qt::QueuedConnection);
    }
    return;
  }
  AccountVoucher::欄出(w);
}

void CashVoucherScreen::金額欄入り(int i) {
  // After a return from the calculator 金額前値_ keeps the value from before it was opened, so that
  // 金額欄出 sees the calculated figure as a change and takes it as the new base.
  if (電卓戻りFLAG != 1) {
    金額前値_ = Txt金額欄[i]->text();
    if (Txt種別名[i]->text().trimmed().isEmpty()) {
      Txt種別名[i]->setFocus();
      return;
    }
  }
  電卓欄入り("Txt金額欄", i);
  電卓戻りFLAG = 0;
}

bool CashVoucherScreen::金額欄キー(int i, QKeyEvent* k) {
  if (終了キー(k)) {
    金額入力終了();
    return true;
  }
  if (金額欄移動キー(i, k)) return true;
  if (k->key() == Qt::Key_F9) {
    // Set before the calculator opens, because the focus coming back runs 金額欄入り, which tests and
    // resets it.
    電卓戻りFLAG = 1;
    電卓();
    return true;
  }
  return false;
}

void CashVoucherScreen::金額欄出(int i) {
  Com電卓->hide();
  QString t = Txt金額欄[i]->text().trimmed();
  Frame税法[i]->setVisible(!FUNコンマ除去(t).isEmpty());
  // A leading "/" marks a tax-inclusive amount and "*" a net one. At 10 percent "/1100" ends as
  // 1,000 with tax 100, and "*1000" gives the same two figures.
  if (t.startsWith("/") || t.startsWith("*")) {
    (t.startsWith("/") ? Option内税[i] : Option外税[i])->setChecked(true);
    t = t.mid(1);
    Txt金額欄[i]->setText(t);
  }
  if (数値(t) > 999999999) {
    検証中_ = true;
    MsgBox("金額が大き過ぎます", msgbox::vbOKOnly);
    検証中_ = false;
    Txt金額欄[i]->setFocus();
    return;
  }
  // The base changes only if the text differs from what was there on entry. Passing through a
  // field that shows 1,000 keeps the typed 1,100 as the base, and the row comes out the same.
  if (Txt金額欄[i]->text() != 金額前値_) 入力金額[i] = FUNコンマ除去(Txt金額欄[i]->text());
  行消費税額算出(i);
  金額合計表示();
}

int CashVoucherScreen::FUN保存前点検() {
  if (!日付点検(Com保存)) return 1;
  if (金額欄点検() == 1) return 1;
  if (Txt摘要文->text().trimmed().isEmpty()) {
    MsgBox("摘要文の欄が未入力です", msgbox::vbOKOnly | msgbox::vbCritical);
    if (摘要文メンバー.isEmpty()) Txt摘要文->setFocus();
    return 1;
  }
  if (科目行点検("行目", "種別名で") == 1) return 1;
  return 月度監視(処理年月(), Txt月) ? 0 : 1;
}

伝票保存入力 CashVoucherScreen::保存入力作成() {
  伝票保存入力 in = 行保存入力();
  in.税率 = Txt税率->text();
  return in;
}

void CashVoucherScreen::SUB修正(QString& モード, QString& 番号) {
  入力モード = モード;
  摘要文メンバー.clear();
  仕訳見出し 見出し;
  簡単仕訳雛形 雛形;
  int 行数 = 0;
  元読込み(モード, 番号, 見出し, 雛形, 行数);
  if (モード == "簡単入力") 見出し.摘要文 = 雛形.摘要文;
  摘要文メンバー = 見出し.摘要文;
  修正見出し設定(モード, 番号, 見出し);
  stored_text::保存値表示(Txt伝票番号, 見出し.伝票番号);
  Txt摘要文->setText(見出し.摘要文);
  QString err;
  // The rate noted for this journal is read here and put into Txt税率 at the end, in place of the
  // rate for the processing date.
  const double 率 = FUN消費税率メモ読み込み(番号, FUN日付変換(画面日付(), "yyyy/mm/dd", err));
  伝票行 v = 画面行();
  仕訳画面復元(モード, 現在処理項目, 行, v, 100 * FUN適用税率(処理日付.left(10), "課税一般"));
  if (モード == "修正入力1" && !修正可能(伝票行で再現可能(現在処理項目, v, 行, 行数), 番号)) return;
  画面行設定(v);
  if (モード == "簡単入力") {
    科目枠群 g = 枠();
    科目枠着色(g);
  }
  金額合計表示();
  for (int i = 0; i < 科目行数; ++i) {
    // Restored rows hold the net amount with the tax apart, so the net amount becomes the base and
    // a row with tax is set to 外. For 1,000 with tax 100 at 10 percent, a later recalculation
    // gives the same figures again.
    入力金額[i] = FUNコンマ除去(Txt金額欄[i]->text());
    if (数値(入力金額[i]) != 0) {
      Frame税法[i]->show();
      if (数値(Txt税金額欄[i]->text()) != 0) Option外税[i]->setChecked(true);
    }
  }
  Txt税率->setText(QString::number(100 * 率));
  Com保存->show();
  show();
  raise();
  Txt日->setFocus();
}
