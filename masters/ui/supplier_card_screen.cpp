/*
 * Builds the supplier card in code and drives it through lookup, entry, checking, saving and
 * deleting. The static openers ready a local dialog and run exec(); a registration they ask for
 * starts in 活性化, once the window becomes active. A looked-up supplier goes from the picker's ID
 * into 仕入先基本記録 and from there to the boxes; saving goes the other way and then writes the record.
 * Focus, key and press events reach 入った, 出た, キー and 押下 through eventFilter. 閉じる中_ switches the
 * leaving checks off while the dialog closes.
 */
#include "masters/ui/supplier_card_screen.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <algorithm>
#include <utility>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/shell_hooks.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "masters/taken_code.h"
#include "masters/ui/card_events.h"
#include "masters/ui/entry_helpers.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"

using namespace control_array;
using msgbox::MsgBox;
using namespace entry_helpers;

SupplierCardScreen::SupplierCardScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("仕先入力問合"));
  setWindowTitle(QStringLiteral("仕入先入力問合"));
  setProperty("HelpContextID", 42);
  setModal(true);
  resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(7600));

  Frame_A = new QGroupBox(this);
  Frame_A->setObjectName(QStringLiteral("Frame_A"));
  配置(Frame_A, {150, 100, 7400, 4900});
  auto ラベル = [this](const QString& name, const QString& text, QRectF r) { return ラベル作成(Frame_A, name, text, r); };
  auto 欄 = [this](const char* name, QRectF r, const QString& hint) {
    return entry_helpers::欄作成(Frame_A, name, r, hint, this);
  };
  // Enter on a focused button presses it.
  auto ボタン = [this](const char* name, const QString& text, QRectF r, const QString& hint = {}) {
    return ボタン作成(Frame_A, name, text, r, hint, true);
  };

  Txtかな名 = 欄("Txtかな名", {300, 200, 2800, 360},
                  QStringLiteral("カナ名　又は　仕入先番号　又は　/+電話番号で　入力検索できます"));
  Com仕先参照 = ボタン("Com仕先参照", QStringLiteral("参照"), {3150, 200, 700, 360},
                  QStringLiteral("仕入先参照リストが 表示され 仕入先を 選択できます"));
  Com新規登録 = ボタン("Com新規登録", QStringLiteral("新規_登録開始"), {3950, 200, 1700, 360},
                  QStringLiteral("画面を　新規登録状態にして　仕入先を追加登録できます"));
  ラベル("Lbl仕先コード名", QStringLiteral("仕入先ｺｰﾄﾞ"), {300, 720, 1100, 300});
  Lbl仕先コード表示 = ラベル("Lbl仕先コード表示", QString(), {1450, 700, 1100, 340});
  Lbl仕先コード表示->setFrameShape(QFrame::Box);
  Lbl新規登録中 = ラベル("Lbl新規登録中", QStringLiteral("新規登録中"), {2750, 700, 1300, 340});
  Lbl新規登録中->setAlignment(Qt::AlignCenter);
  Lbl新規登録中->setAutoFillBackground(true);
  色設定(Lbl新規登録中, QPalette::WindowText, Qt::red);
  背景設定(Lbl新規登録中, Qt::yellow);
  Lbl新規登録中->hide();

  struct 行 {
    const char* 名;
    const char* 見出し;
    double 幅;
    const char* 説明;
  };
  const 行 行一覧[] = {
      {"Txt社名", "社名", 3600, "仕入先名を 入力します"},
      {"Txt読み仮名", "ｶﾅ名", 3000, "社名を入力すると自動的に入力されます(カナ名が 合わない時は ここで 修正出来ます)"},
      {"Txt電話番号", "電話番号", 2400, "数字 と  \"-\" で　入力します"},
      {"Txt郵便番号", "郵便番号", 1300, "７桁の 郵便番号を 入力します"},
      {"Txt番地", "住所", 5200, "住所を 入力します"},
      {"Txt客層", "クラス", 700, "A～Zまでの　アルファベットで　登録できます"},
      {"Txt社員数", "社員数", 700, ""},
  };
  // Entry i receives the box made from row i of 行一覧, so both lists must keep the same order and
  // length, and the loop's 7 must follow them.
  QLineEdit** 先[] = {&Txt社名, &Txt読み仮名, &Txt電話番号, &Txt郵便番号, &Txt番地, &Txt客層, &Txt社員数};
  for (int i = 0; i < 7; ++i) {
    const 行& r = 行一覧[i];
    // Rows stand 420 apart. The postal code, i = 3, comes to 1150 + 3 * 420 = 2410, and the 〒
    // button below repeats that sum to stand on the same row.
    const double 上 = 1150 + i * 420;
    ラベル(QString("Lbl見出し%1").arg(i), QString::fromUtf8(r.見出し), {300, 上 + 30, 1100, 300});
    *先[i] = 欄(r.名, {1450, 上, r.幅, 360}, QString::fromUtf8(r.説明));
  }
  Txt読み仮名->setMaxLength(仕入先幅::かな名);
  for (QLineEdit* e : {Txt客層, Txt社員数}) e->setAlignment(Qt::AlignCenter);
  for (QLineEdit* e : {Txt社名, Txt番地}) 入力モード設定(e, 入力モード::日本語);
  for (QLineEdit* e : {Txtかな名, Txt読み仮名}) 入力モード設定(e, 入力モード::半角カナ);
  for (QLineEdit* e : {Txt電話番号, Txt郵便番号, Txt客層, Txt社員数}) 入力モード設定(e, 入力モード::オフ);
  フリガナ取得設定(Txt社名);

  Com郵便番号検索 = ボタン("Com郵便番号検索", QStringLiteral("〒"), {2800, 1150 + 3 * 420, 500, 360},
                    QStringLiteral("郵便番号辞書から 住所を 選択できます"));
  Com郵便番号検索->hide();
  Com郵便番号検索->setAutoDefault(false);
  // If the button took the focus, pressing it would leave Txt郵便番号, and 出た hides the button at that
  // moment.
  Com郵便番号検索->setFocusPolicy(Qt::NoFocus);
  Com郵便番号検索->installEventFilter(this);

  Com保存 = ボタン("Com保存", QStringLiteral("保    存"), {1450, 4250, 1600, 460},
                QStringLiteral("入力終了後　このボタンで保存します"));
  Com削除 = ボタン("Com削除", QStringLiteral("削  　除"), {3150, 4250, 1600, 460},
                QStringLiteral("表示中の 仕入先を 削除します"));
  Comキャンセル = ボタン("Comキャンセル", QStringLiteral("閉じる"), {4850, 4250, 1600, 460});
  // A press closes the card before the box being left is checked, so the
  // press must not take the focus.
  Comキャンセル->setFocusPolicy(Qt::TabFocus);
  // eventFilter closes the card on the mouse press; the clicked connection below serves the
  // keyboard.
  Comキャンセル->installEventFilter(this);

  QWidget* 順[] = {Txtかな名, Com仕先参照, Com新規登録, Com保存,  Com削除,  Comキャンセル, Txt社名,
                   Txt読み仮名, Txt電話番号, Txt郵便番号, Txt番地, Txt客層, Txt社員数};
  for (size_t i = 1; i < std::size(順); ++i) setTabOrder(順[i - 1], 順[i]);

  connect(Com仕先参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com仕先参照_Click(); }); });
  connect(Com新規登録, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com新規登録_Click(); }); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保存_Click(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com削除_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  connect(Txt社名, &QLineEdit::textChanged, this, [this] { 社名変更(); });

  障害表示(this, [&] { フォーム位置復元(this, 12000, 7600); });
  仕入先基本データー消去();
}

void SupplierCardScreen::仕入先登録(const QString& 区分, const QString& 呼出し区分) {
  SupplierCardScreen w(screen_place::開く窓());
  w.仕入先登録準備(区分, 呼出し区分);
  w.exec();
}

// The result is copied out before w is destroyed. It is empty when the card closes unsaved, and
// also after saves under 呼出し区分 "立上時", which do not set 保存ID_.
QString SupplierCardScreen::Fun仕先新規登録(const QString& 区分, const QString& 呼出し区分) {
  SupplierCardScreen w(screen_place::開く窓());
  w.新規登録準備(区分, 呼出し区分);
  w.exec();
  return w.保存ID();
}

// Call this before exec(). It only stores the kinds and hides the search controls; 活性化 reads 区分
// later and starts the registration.
void SupplierCardScreen::仕入先登録準備(const QString& 区分_, const QString& 呼出し区分_) {
  区分 = 区分_;
  呼出し区分 = 呼出し区分_;
  保存ID_.clear();
  if (呼出し区分 == "通常時" && 区分 == "新規登録") {
    Com仕先参照->hide();
    Txtかな名->hide();
  }
}

void SupplierCardScreen::新規登録準備(const QString& 区分_, const QString& 呼出し区分_) {
  for (QWidget* w : std::initializer_list<QWidget*>{Txtかな名, Com仕先参照, Com新規登録, Com削除}) w->hide();
  resize(screen::twipsToPixelsX(7900), screen::twipsToPixelsY(5700));
  伝票から_ = true;
  区分 = 区分_;
  呼出し区分 = 呼出し区分_;
  保存ID_.clear();
}

// Runs at every activation, so also when a message box or picker closes and the card becomes
// active again. 区分 therefore works once: it is emptied before Com新規登録_Click, whose own message box
// could otherwise lead back here and start a second registration.
void SupplierCardScreen::活性化() {
  shell_hooks::仕入先問合ボタン状態設定(呼出し区分);
  if (区分 == "新規登録") {
    区分.clear();
    Com新規登録_Click();
  } else if (区分 == "問合せ") {
    区分.clear();
  }
}

void SupplierCardScreen::仕入先データー画面表示(const QString& 仕先ID) {
  const 仕入先基本データー& r = 仕入先基本記録;
  // The slip entry's compact card never offers a further registration.
  if (!伝票から_) Com新規登録->show();
  Lbl新規登録中->hide();
  Lbl仕先コード表示->setText(仕先ID);
  Txt読み仮名->setText(r.かな名.trimmed());
  // Unblocked, setText would fire 社名変更, which can append to the Txt読み仮名 filled just above, or
  // clear it when the name is empty.
  Txt社名->blockSignals(true);
  Txt社名->setText(r.会社名.trimmed());
  Txt社名->blockSignals(false);
  Txt電話番号->setText(r.電話番号.trimmed());
  Txt社員数->setText(r.社員数.trimmed());
  Txt客層->setText(r.客層.trimmed());
  Txt番地->setText(r.新住所.trimmed());
  const QString 番号 = r.郵便番号.trimmed();
  // The record holds the number without its hyphen: "1234567" is shown as "123-4567". An empty
  // number stays empty instead of becoming a lone hyphen.
  Txt郵便番号->setText(番号.isEmpty() ? QString() : (番号.left(3) + "-" + 番号.mid(3, 4)).trimmed());
}

// The way back from 仕入先データー画面表示. Each field passes through 固定長 with its width from 仕入先幅; the
// display trims the values again, and the hyphen it adds to the postal code is taken out here.
void SupplierCardScreen::画面上データー変数に取込み() {
  namespace w = 仕入先幅;
  仕入先基本データー& r = 仕入先基本記録;
  r.かな名 = 固定長(Txt読み仮名->text(), w::かな名);
  r.会社名 = 固定長(Txt社名->text(), w::会社名);
  r.電話番号 = 固定長(Txt電話番号->text(), w::電話番号);
  r.社員数 = 固定長(Txt社員数->text(), w::社員数);
  r.客層 = 固定長(Txt客層->text(), w::客層);
  r.郵便番号 = 固定長(FUNハイフン除去(Txt郵便番号->text()), w::郵便番号);
  r.新住所 = 固定長(Txt番地->text(), w::新住所);
}

// Returns 1 when the save must stop. The global function of the same name does the checking, and
// needs the :: because this member hides it. It may change the reading, which is copied back to
// the box, and may name a box to focus. That name is looked up with findChild, so it must equal
// the box's object name.
int16_t SupplierCardScreen::FUN保存前点検(const QString& 仕先ID) {
  仕入先入力欄 欄{Txt社名->text(), Txt読み仮名->text()};
  QString 焦点;
  const int16_t r = ::FUN保存前点検(仕先ID, 欄, 焦点);
  if (欄.読み仮名 != Txt読み仮名->text()) Txt読み仮名->setText(欄.読み仮名);
  if (QLineEdit* e = 焦点.isEmpty() ? nullptr : findChild<QLineEdit*>(焦点)) e->setFocus();
  return r;
}

void SupplierCardScreen::Com新規登録_Click() {
  仕入先基本データー消去();
  const QString ID = fun新規仕先ID設定();
  if (fun仕入先台帳登録数() < 仕入先最大登録数) {
    // This call shows Com新規登録 and hides the 新規登録中 mark, so the lines below that set the
    // registration state have to come after it.
    仕入先データー画面表示(ID);
    Txt社名->setFocus();
    Com新規登録->hide();
    Com削除->hide();
    Lbl新規登録中->show();
  } else {
    MsgBox("登録するｽﾍﾟｰｽがいっぱいになりました", msgbox::vbCritical);
  }
}

void SupplierCardScreen::Com保存_Click() {
  QString ID = Lbl仕先コード表示->text().trimmed();
  // A card saved without a registration or a search numbers its supplier now.
  const bool 新規 = ID.isEmpty() || Lbl新規登録中->isVisible();
  if (ID.isEmpty()) {
    ID = fun新規仕先ID設定();
    Lbl仕先コード表示->setText(ID);
  }
  if (FUN保存前点検(ID) == 1) return;
  if (MsgBox("コード番号 [" + ID + " ] の　仕入先データを登録します。", msgbox::vbYesNo) != msgbox::vbYes) return;
  仕入先基本データー消去();
  画面上データー変数に取込み();
  // A refused insert keeps the card open with the entry, and hands back nothing.
  const QString 保存ID = 仕入先基本データー書込み(仕入先基本記録, ID, 新規);
  if (保存ID.isEmpty()) return;
  // The write returns the ID the supplier was stored under. From here on the card, the notice and
  // the result use that one, not the number proposed before.
  Lbl仕先コード表示->setText(保存ID);
  別コード通知(ID, 保存ID);
  ID = 保存ID;
  // A blank or "通常時" 呼出し区分 ends the card with the ID as its result. "立上時" keeps the card open and
  // begins the next registration, so that several suppliers can be entered in a row.
  if (呼出し区分.trimmed().isEmpty() || 呼出し区分 == "通常時") {
    保存ID_ = ID;
    accept();
  } else if (呼出し区分 == "立上時") {
    Com新規登録_Click();
    MsgBox("登録終了", msgbox::vbInformation);
  }
  beep::鳴らす();
}

// A true result closes the card. Otherwise it stays open, and the one focus request followed is
// that for Comキャンセル.
void SupplierCardScreen::Com削除_Click() {
  QString 焦点;
  if (仕入先削除(Lbl仕先コード表示->text().trimmed(), 焦点)) {
    reject();
    return;
  }
  if (焦点 == "Comキャンセル") Comキャンセル->setFocus();
}

void SupplierCardScreen::Com仕先参照_Click() {
  const QString ID = MasterPicker::fun_MT選択(QStringLiteral("MT_仕入先台帳"), QString());
  if (ID == "キャンセル" || ID.trimmed().isEmpty()) return;
  // A registration started earlier may have hidden this button.
  Com削除->show();
  仕入先基本データー読込み(ID);
  仕入先データー画面表示(ID);
}

// An empty box only beeps. Otherwise the typed text goes to the picker, and the answer "キャンセル" or
// a blank one leaves the card as it was.
void SupplierCardScreen::仕入先検索() {
  const QString t = Txtかな名->text().trimmed();
  if (t.isEmpty()) {
    beep::鳴らす();
    return;
  }
  const QString ID = MasterPicker::fun_MT選択(QStringLiteral("MT_仕入先台帳"), t);
  if (ID == "キャンセル" || ID.trimmed().isEmpty()) return;
  Com新規登録->show();
  Lbl新規登録中->hide();
  仕入先基本データー読込み(ID);
  仕入先データー画面表示(ID);
  Txt読み仮名->setFocus();
}

// Runs at each change of the company name. A reading is appended only when it differs from 前回読み_,
// so a change that brings no new reading adds nothing twice. With "123" in the search box a
// reading "123" is dropped, which also resets 前回読み_. Emptying the name empties the reading.
void SupplierCardScreen::社名変更() {
  QString r = FUNフリガナ取得(Txt社名);
  const QString 検索 = Txtかな名->text().trimmed();
  if (vb::IsNumeric(検索) && r.trimmed() == 検索) r.clear();
  if (r != 前回読み_) {
    Txt読み仮名->setText(Txt読み仮名->text() + r);
    前回読み_ = r;
  }
  if (Txt社名->text().isEmpty()) Txt読み仮名->clear();
}

void SupplierCardScreen::郵便番号検索(Qt::MouseButton ボタン) {
  QString 住所;
  const QString 番号 = 郵便番号選択(QStringLiteral("仕入先"), ボタン, FUNハイフン除去(Txt郵便番号->text()), 住所, true);
  // Without a chosen number both boxes and the focus stay as they are.
  if (番号.trimmed().isEmpty()) return;
  Txt番地->setText(住所);
  Txt郵便番号->setText(郵便番号表示(番号));
  Txt番地->setFocus();
}

// Keeps what the box held on entry: the reading for 出た to restore, and the postal code for キー to
// tell whether it has changed.
void SupplierCardScreen::入った(QLineEdit* w) {
  if (w == Txt読み仮名) {
    入力前読み_ = w->text().trimmed();
  } else if (w == Txt郵便番号) {
    入力前郵便番号_ = FUNハイフン除去(w->text());
    Com郵便番号検索->show();
  }
}

// Returns true when the entry is refused and the box has taken the focus back, false when the box
// may be left.
bool SupplierCardScreen::出た(QLineEdit* w) {
  // A press of the close button ends the card without the box's check.
  if (閉じる中_) return false;
  auto 戻す = [&](const QString& 文) {
    MsgBox(文);
    w->setFocus();
    return true;
  };
  if (w == Txt郵便番号) {
    Com郵便番号検索->hide();
  } else if (w == Txt社名 && w->text().trimmed().size() > 16) {
    return 戻す("社名の 文字数が多過ぎます 16文字以内にして下さい");
  } else if (w == Txt番地 && w->text().trimmed().size() > 24) {
    return 戻す("住所番地の 文字数が多過ぎます 24文字以内にして下さい");
  } else if (w == Txt客層 && (w->text() < "A" || w->text() > "Z")) {
    // Whole strings are compared: an empty box sorts below "A" and "a" (97) above "Z" (90), so
    // both are refused.
    return 戻す("ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい");
  } else if (w == Txt読み仮名) {
    const QString 読み = w->text().trimmed();
    const QString 同 = FUN同かな名仕先ID(Lbl仕先コード表示->text(), 読み);
    if (!同.isEmpty() &&
        MsgBox(読み + "  は コード番号  " + 同 + " で 既に登録済みですが\r\nよろしいですか", msgbox::vbYesNo) ==
            msgbox::vbNo) {
      // On No, the reading noted by 入った comes back.
      w->setText(入力前読み_);
      w->setFocus();
      return true;
    }
  }
  return false;
}

// Returns true when the key is used up here and false when the box should still handle it. Enter
// mostly moves to the next box; the search box, the postal code and the function keys have actions
// of their own.
bool SupplierCardScreen::キー(QLineEdit* w, QKeyEvent* k) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  auto 移動 = [](QWidget* to) {
    to->setFocus();
    return true;
  };
  if (w == Txt電話番号) {
    if (enter) return 移動(Txt郵便番号);
    const QString t = k->text();
    // Digits and the hyphen pass, as do Ctrl combinations and control characters below 32, such as
    // Backspace. "A" (65) beeps and is swallowed.
    if (t.size() == 1 && !(k->modifiers() & Qt::ControlModifier) && t[0].unicode() >= 32 &&
        !(t[0] >= u'0' && t[0] <= u'9') && t[0] != u'-') {
      beep::鳴らす();
      return true;
    }
    return false;
  }
  if (w == Txt社名 && !enter && k->text().size() == 1) {
    const ushort c = k->text()[0].unicode();
    // A directly typed "A" goes into both boxes, because returning false lets the name box take it
    // too. A space (32) is not copied to the reading.
    if (c >= 34 && c <= 125) Txt読み仮名->setText(Txt読み仮名->text() + k->text());
    return false;
  }
  if (w == Txtかな名 && k->key() == Qt::Key_F9) {
    Com仕先参照_Click();
    return true;
  }
  if (w == Txtかな名 && k->key() == Qt::Key_F8) {
    Com新規登録_Click();
    return true;
  }
  if (w == Txt郵便番号 && k->key() == Qt::Key_F9) {
    郵便番号検索(Qt::LeftButton);
    Txt番地->setFocus();
    return true;
  }
  if (!enter) return false;
  if (w == Txtかな名) {
    仕入先検索();
    return true;
  }
  if (w == Txt社名) {
    Txt読み仮名->setFocus();
    Txt読み仮名->end(false);
    return true;
  }
  if (w == Txt読み仮名) return 移動(Txt電話番号);
  if (w == Txt郵便番号) {
    // Enter opens the picker only when the number has changed since entry; with hyphens removed,
    // "123-4567" and "1234567" count as the same.
    if (FUNハイフン除去(w->text()) != 入力前郵便番号_) 郵便番号検索(Qt::LeftButton);
    else Txt番地->setFocus();
    return true;
  }
  if (w == Txt番地) return 移動(Txt客層);
  if (w == Txt客層) return 移動(Txt社員数);
  if (w == Txt社員数) return 移動(Com保存);
  return false;
}

bool SupplierCardScreen::eventFilter(QObject* o, QEvent* e) {
  auto 押下 = [&](QPushButton* b, Qt::MouseButton m) {
    if (b == Comキャンセル) reject();
    else if (b == Com郵便番号検索) 郵便番号検索(m);
    else return false;
    return true;
  };
  return card_events::振分け(
      this, o, e, 押下, [](QLabel*) { return false; }, [&](QLineEdit* b) { 入った(b); },
      [&](QLineEdit* b) { return 出た(b); }, [&](QLineEdit* b, QKeyEvent* k) { return キー(b, k); });
}

void SupplierCardScreen::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  障害表示(this, [&] { 活性化(); });
}

// Qt holds back the resize event of a dialog not yet shown, so Frame_A exists here although the
// constructor resizes before creating it.
void SupplierCardScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  枠を中央に(this, Frame_A);
}

// accept(), reject(), Esc and the window frame's close all end here, which makes it the one place
// to save the window position.
void SupplierCardScreen::done(int r) {
  障害表示(this, [&] { フォーム位置保存(this); });
  // The box that loses the focus as the card goes is not checked.
  const bool 前 = std::exchange(閉じる中_, true);
  QDialog::done(r);
  閉じる中_ = 前;
}
