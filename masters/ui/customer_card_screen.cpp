/*
 * Shows, searches, registers, edits, deletes and prints one customer, and opens the windows that
 * belong to that customer. Data passes through the shared record 顧客基本記録: a lookup clears it, loads
 * it from MT_顧客台帳 and paints it on the boxes, while a save clears it, fills it from the boxes and
 * hands it to the store function. The code shown in Lbl顧客コード表示 says which customer the card holds,
 * and the visibility of Lbl新規登録中 says whether it is a new registration. 呼出し区分, set by 開始, decides
 * which buttons show and what follows a save.
 */
#include "masters/ui/customer_card_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <utility>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/scan_warning.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "masters/customer_card.h"
#include "masters/taken_code.h"
#include "masters/ui/card_events.h"
#include "masters/ui/entry_helpers.h"
#include "masters/ui/family_screen.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/purchase_records_screen.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"

using namespace control_array;
using msgbox::MsgBox;
using namespace entry_helpers;

namespace {

const QString 容量満杯 = QStringLiteral("登録するｽﾍﾟｰｽがいっぱいになりました");

// The one open card. QPointer turns null by itself when the window is deleted, so the next 顧客登録
// builds a new one instead of using a dead pointer.
QPointer<CustomerCardScreen>& 唯一() {
  static QPointer<CustomerCardScreen> w;
  return w;
}

}  // namespace

// Qt::Window makes the card a top-level window even though it has a parent, which still owns it.
CustomerCardScreen::CustomerCardScreen(QWidget* parent)
    : QWidget(parent, Qt::Window),
      CustomerFields({.空白名は不在 = true, .Ctrl付きは通す = true, .担当者は0以外 = true, .改行 = QStringLiteral("\n")}) {
  setObjectName(QStringLiteral("顧客入力問合"));
  setWindowTitle(QStringLiteral("顧客入力問合"));
  setProperty("HelpContextID", 44);
  resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(7600));

  // Everything on the card sits in this frame, so resizeEvent can keep the layout centred by
  // moving a single widget.
  Frame_A = new QGroupBox(this);
  Frame_A->setObjectName(QStringLiteral("Frame_A"));
  配置(Frame_A, {120, 60, 11400, 6900});
  auto ラベル = [this](const char* name, const QString& text, QRectF r) { return ラベル作成(Frame_A, name, text, r); };
  Lbl問合 = ラベル("Lbl問合", QStringLiteral("顧客問合せ"), {240, 240, 1300, 300});
  // Takes the same spot as Lbl問合. Its visibility doubles as the new-registration flag that save,
  // delete, print and the related windows ask for, so hiding or showing it changes behaviour, not
  // just looks.
  Lbl新規登録中 = ラベル("Lbl新規登録中", QStringLiteral("新規登録中"), {240, 240, 1300, 300});
  Lbl新規登録中->setStyleSheet(QStringLiteral("color: red"));
  Lbl新規登録中->hide();
  Txtかな名 = entry_helpers::欄作成(Frame_A, "Txtかな名", {1560, 200, 3000, 360},
                                 QStringLiteral("カナ名　又は　顧客番号　又は　/+電話番号で　入力検索できます"), this);
  Com顧客参照 = ボタン作成(Frame_A, "Com顧客参照", QStringLiteral("参照"), {4620, 200, 800, 360},
                  QStringLiteral("顧客参照リストが 表示され 顧客を 選択できます"));
  Com新規登録 = ボタン作成(Frame_A, "Com新規登録", QStringLiteral("新規_登録開始"), {5600, 200, 1700, 360},
                  QStringLiteral("画面を　新規登録状態にして　顧客を追加登録できます"));
  ラベル("Lbl顧客コード名", QStringLiteral("顧客コード"), {7500, 240, 1100, 300});
  Lbl顧客コード表示 = ラベル("Lbl顧客コード表示", QString(), {8600, 220, 1100, 340});
  Lbl顧客コード表示->setFrameShape(QFrame::Box);
  CustomerFields::欄作成(this, Frame_A, {780, 420, 5400, "顧客名を入力します ( 姓と名の間は 一文字分 間隔を 空けてください )"});

  Frameポイント表示枠 = new QGroupBox(QStringLiteral("現在のポイント"), Frame_A);
  Frameポイント表示枠->setObjectName(QStringLiteral("Frameポイント表示枠"));
  配置(Frameポイント表示枠, {4600, 5300, 2200, 700});
  Lblポイント数 = new QLabel(Frameポイント表示枠);
  Lblポイント数->setObjectName(QStringLiteral("Lblポイント数"));
  Lblポイント数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  配置(Lblポイント数, {120, 300, 1900, 300});

  Frm基本外ボタン枠 = new QGroupBox(Frame_A);
  Frm基本外ボタン枠->setObjectName(QStringLiteral("Frm基本外ボタン枠"));
  配置(Frm基本外ボタン枠, {7600, 700, 3600, 3500});
  Com顧客家族 = ボタン作成(Frm基本外ボタン枠, "Com顧客家族", QStringLiteral("家族欄"), {150, 200, 3300, 420},
                  QStringLiteral("家族欄を　表示・編集できます"));
  Com顧客保有商品 = ボタン作成(Frm基本外ボタン枠, "Com顧客保有商品", QStringLiteral("保有商品欄"), {150, 650, 3300, 420},
                    QStringLiteral("保有商品欄を 表示・編集できます"));
  Com顧客クレジット = ボタン作成(Frm基本外ボタン枠, "Com顧客クレジット", QStringLiteral("クレジット欄"), {150, 1100, 3300, 420},
                     QStringLiteral("クレジットでの 購入記録状況を　表示します"));
  Com購入履歴登録 = ボタン作成(Frm基本外ボタン枠, "Com購入履歴登録", QStringLiteral("購入履歴欄"), {150, 1550, 3300, 420},
                    QStringLiteral("Sorvane 導入以前の 購入記録を 登録します"));
  Com購入記録出力 = ボタン作成(Frm基本外ボタン枠, "Com購入記録出力", QStringLiteral("購入履歴"), {150, 2000, 3300, 420},
                    QStringLiteral("購入記録欄を 表示します"));
  Com活動情報 = ボタン作成(Frm基本外ボタン枠, "Com活動情報", QStringLiteral("顧客活動情報"), {150, 2450, 3300, 420},
                  QStringLiteral("顧客に対しての 活動状況を 表示し編集できます"));
  Com印刷 = ボタン作成(Frame_A, "Com印刷", QStringLiteral("印　刷"), {7750, 4500, 1600, 460},
                QStringLiteral("表示中の 顧客の台帳を 印刷します"));
  Com削除 = ボタン作成(Frame_A, "Com削除", QStringLiteral("削　除"), {9500, 4500, 1600, 460},
                QStringLiteral("表示中の 顧客を 削除します"));
  Com保存 = ボタン作成(Frame_A, "Com保存", QStringLiteral("保　存"), {7750, 5300, 1600, 460},
                QStringLiteral("入力終了後　このボタンで保存します"));
  Comキャンセル = ボタン作成(Frame_A, "Comキャンセル", QStringLiteral("閉じる"), {9500, 5300, 1600, 460});
  Comキャンセル->installEventFilter(this);

  // A fault in one of these handlers is shown on the card rather than leaving the slot.
  connect(Com顧客参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com顧客参照_Click(); }); });
  connect(Com新規登録, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com新規登録_Click(); }); });
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保存_Click(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com削除_Click(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com印刷_Click(); }); });
  // Serves the keyboard: a mouse press on this button is already used up by eventFilter, which
  // closes the card itself.
  connect(Comキャンセル, &QPushButton::clicked, this, &QWidget::close);
  for (QPushButton* b : {Com顧客家族, Com顧客保有商品, Com顧客クレジット, Com購入履歴登録, Com購入記録出力, Com活動情報})
    connect(b, &QPushButton::clicked, this, [this, b] { 障害表示(this, [&] { 関連画面(b); }); });
  auto 走査警告 = [this] {
    MsgBox("バーコード入力の場合は\n\n日本語入力モードを OFFにして下さい");
    Txtかな名->clear();
  };
  // Thirteen characters is the length of the scan that 顧客検索 accepts; beginning with six ﾜ, they
  // are taken for a barcode read with Japanese input on. Clearing the box fires this signal again,
  // but the empty text fails the length test, so the warning does not repeat.
  connect(Txtかな名, &QLineEdit::textChanged, this, [走査警告](const QString& t) {
    if (t.size() == 13 && t.startsWith(QStringLiteral("ﾜﾜﾜﾜﾜﾜ"))) 走査警告();
  });
  走査警告設定(Txtかな名, [this, 走査警告] { 障害表示(this, 走査警告); });
  connect(Txt氏名, &QLineEdit::textChanged, this, [this] { 氏名変更(); });

  // Load.
  フォーム位置復元(this, 12000, 7600);
  本機担当者設定();
  // 呼出し区分 is still empty here, so the buttons get their everyday setup; 開始 runs this again for
  // another mode.
  起動時設定();
  顧客基本データー消去();
}

// Returns the open card or makes one. The screen registry is tried first; if it has no entry, or
// gives a widget of another class, the cast leaves null and the card is built directly. A card
// already open is reused: 開始 gives it the new mode and month and brings it to the front.
CustomerCardScreen* CustomerCardScreen::顧客登録(const QString& 区分, const QString& 月) {
  if (!唯一()) {
    const QString 名 = QStringLiteral("顧客入力問合");
    if (screen_registry::登録済み(名))
      唯一() = qobject_cast<CustomerCardScreen*>(screen_registry::作成(名, screen_place::主画面()));
    if (!唯一()) {
      唯一() = new CustomerCardScreen(screen_place::主画面());
      唯一()->setAttribute(Qt::WA_DeleteOnClose);
    }
  }
  唯一()->開始(区分, 月);
  return 唯一();
}

void CustomerCardScreen::開始(const QString& 区分, const QString& 月) {
  呼出し区分 = 区分;
  登録年月 = 月;
  // The card opens with the focus in the search box, which a window's own
  // activation does not count as entering it.
  検索欄の入力方式();
  // Shows the full set first because 起動時設定 then hides what the mode does not want; in the reverse
  // order the buttons hidden for 立上時 would come back.
  if (区分 != "通常時") {
    for (QWidget* w : std::initializer_list<QWidget*>{Lbl問合, Com顧客参照, Txtかな名, Com印刷, Com購入記録出力, Com削除,
                                                     Com顧客クレジット, Com新規登録})
      w->show();
    Lbl新規登録中->hide();
    起動時設定();
    Txtかな名->setFocus();
  }
  show();
  raise();
  activateWindow();
}

// Applies the settings and the mode to the optional parts. A blank mode counts as 通常時. Com購入履歴登録
// is offered under 立上時, where the print, purchase, credit and activity buttons go away; any other
// mode leaves those buttons as they were.
void CustomerCardScreen::起動時設定() {
  Com顧客家族->setVisible(sql_functions::Val(FUN設定値読込み("顧客家族欄利用")) != 0);
  Com顧客保有商品->setVisible(sql_functions::Val(FUN設定値読込み("顧客保有商品欄利用")) != 0);
  Frameポイント表示枠->setVisible(FUN設定値読込み("ポイント利用有無") == "有");
  if (呼出し区分.trimmed().isEmpty() || 呼出し区分 == "通常時") {
    Com印刷->show();
    Com購入記録出力->show();
    Com購入履歴登録->hide();
  } else if (呼出し区分 == "立上時") {
    for (QWidget* w : std::initializer_list<QWidget*>{Com顧客クレジット, Com活動情報, Com印刷, Com購入記録出力}) w->hide();
    Com購入履歴登録->show();
  }
}

QLineEdit* CustomerCardScreen::欄(const QString& 名前) const { return findChild<QLineEdit*>(名前); }

// Leaves new-registration mode and offers the buttons for a stored customer again. With false,
// Lbl問合 is left as it is, not hidden.
void CustomerCardScreen::問合せ表示(bool 問合ラベル) {
  Com新規登録->show();
  Lbl新規登録中->hide();
  if (問合ラベル) Lbl問合->show();
  Com印刷->show();
  Com削除->show();
  const bool 立上 = 呼出し区分 == "立上時";
  for (QWidget* w : std::initializer_list<QWidget*>{Com購入記録出力, Com顧客クレジット, Com活動情報}) w->setVisible(!立上);
}

// Enters new-registration mode: hides the buttons that need a stored customer, and sets the flag
// label.
void CustomerCardScreen::新規登録表示() {
  for (QWidget* w : std::initializer_list<QWidget*>{Lbl問合, Com印刷, Com購入記録出力, Com削除, Com顧客クレジット, Com活動情報,
                                                   Com新規登録})
    w->hide();
  Lbl新規登録中->show();
}

// Without a row the record stays untouched, so callers clear it first; otherwise the previous
// customer's data would be shown under the new code.
void CustomerCardScreen::顧客基本データー読込み(const QString& 顧客ID) {
  db::Query q(共通接続, "SELECT * FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID});
  if (!q.next()) return;
  顧客基本データー& r = 顧客基本記録;
  r.読み = q.text("顧客かな名");
  r.氏名 = q.text("氏名");
  r.更新ランク = q.text("更新ランク");
  r.電話 = q.text("電話番号2");
  r.会社電話 = q.text("会社電話");
  r.携帯電話 = q.text("携帯電話");
  r.メール = q.text("メール");
  r.家族数 = q.text("家族数");
  r.客層 = q.text("客層");
  r.メモ = q.text("メモ");
  r.担当ID = 整数(q.text("担当ID"));
  // A missing closing day is read as "00", the same value an empty box is saved as.
  r.締日 = q.value("締日").isNull() ? QStringLiteral("00") : q.text("締日");
  r.郵便番号 = q.text("郵便番号");
  r.地区ID = 整数(q.text("地区ID"));
  r.住所 = q.text("新住所");
}

// Paints the shared record on the boxes. An empty code, given after the record was cleared,
// empties the card.
void CustomerCardScreen::顧客データー画面表示(const QString& 顧客ID) {
  const 顧客基本データー& r = 顧客基本記録;
  Lbl顧客コード表示->setText(顧客ID);
  Txt読み仮名->setText(r.読み.trimmed());
  // Blocked so that filling in a stored name does not run 氏名変更, which would add to the reading
  // just set above.
  Txt氏名->blockSignals(true);
  Txt氏名->setText(r.氏名.trimmed());
  Txt氏名->blockSignals(false);
  Txt電話番号->setText(r.電話.trimmed());
  Txt_会社電話->setText(r.会社電話.trimmed());
  Txt携帯電話->setText(r.携帯電話.trimmed());
  Txt電子メール->setText(r.メール.trimmed());
  Txt客層->setText(r.客層.trimmed());
  Txtメモ->setText(r.メモ.trimmed());
  Txt番地->setText(r.住所.trimmed());
  Txt家族数->setText(r.家族数.trimmed() == "0" ? QString() : r.家族数.trimmed());
  // A disabled staff box keeps its content when the card is emptied; a customer's own staff number
  // replaces it in any case.
  if (Txt担当者->isEnabled() || !顧客ID.trimmed().isEmpty()) {
    Txt担当者->setText(vb::Format(double(r.担当ID), "###"));
    Lbl担当者->setText(FUN担当者名取得(r.担当ID));
  }
  Txt地区->setText(vb::Format(double(r.地区ID), "####"));
  Lbl地区->setText(FUN地区名取得(r.地区ID));
  // Puts the hyphen back that saving removes: "1234567" shows as "123-4567".
  Txt郵便番号->setText(r.郵便番号.trimmed().isEmpty() ? QString() : (r.郵便番号.left(3) + "-" + r.郵便番号.mid(3)).trimmed());
  Txt請求締日->setText(vb::Format(sql_functions::Val(r.締日.trimmed()), "##"));
  Lblポイント数->setText(顧客ID.trimmed().isEmpty() ? QString()
                                                   : vb::Format(double(FUNポイント数合計(顧客ID.trimmed())), "#,#"));
  前回読み.clear();
}

// The reverse of 顧客データー画面表示: cuts each text to its column's width and pads several to a fixed
// length, since leftJustified fills up short texts with blanks. The postal code loses its hyphen,
// "123-4567" becoming "1234567".
void CustomerCardScreen::画面上データー変数に取込み() {
  顧客基本データー& r = 顧客基本記録;
  r.読み = 保存文字(Txt読み仮名->text(), 16);
  r.氏名 = 保存文字(Txt氏名->text(), 30);
  r.電話 = 保存文字(Txt電話番号->text(), 20);
  r.会社電話 = 保存文字(Txt_会社電話->text(), 20).leftJustified(20);
  r.携帯電話 = 保存文字(Txt携帯電話->text(), 20).leftJustified(20);
  r.メール = 保存文字(Txt電子メール->text(), 50).leftJustified(50);
  r.家族数 = 保存文字(Txt家族数->text(), 3).leftJustified(3);
  r.客層 = 保存文字(Txt客層->text(), 2);
  r.メモ = 保存文字(Txtメモ->text(), 90);
  r.担当ID = 整数(Txt担当者->text());
  r.地区ID = 整数(Txt地区->text());
  r.締日 = Txt請求締日->text().trimmed().isEmpty() ? QStringLiteral("00") : Txt請求締日->text().trimmed();
  r.住所 = 保存文字(Txt番地->text(), 45).leftJustified(45);
  r.郵便番号 = FUNハイフン除去(Txt郵便番号->text()).trimmed().left(7).leftJustified(7);
}

// Runs the shared check on a copy of the boxes and writes back what it may have corrected:
// reading, staff and closing day. 焦点 names the box to go to, or is empty. A result of 1 tells the
// caller to stop.
int16_t CustomerCardScreen::FUN保存前点検(const QString& 顧客ID) {
  顧客入力欄 欄値 = 入力欄値();
  QString 焦点;
  // The :: is needed: without it the name would find this member instead of the free function.
  const int16_t r = ::FUN保存前点検(顧客ID, 欄値, 焦点);
  Txt読み仮名->setText(欄値.読み仮名);
  if (Txt担当者->text() != 欄値.担当者) {
    Txt担当者->setText(欄値.担当者);
    Lbl担当者->setText(欄値.担当者名);
  }
  Txt請求締日->setText(欄値.請求締日);
  if (QLineEdit* e = 焦点.isEmpty() ? nullptr : 欄(焦点)) e->setFocus();
  return r;
}

void CustomerCardScreen::Com新規登録_Click() {
  顧客基本データー消去();
  if (fun顧客台帳登録数() < 顧客最大登録数) {
    // Painting the cleared record under a fresh code gives an empty form that already has its
    // number.
    顧客データー画面表示(fun新規顧客ID設定());
    新規登録表示();
    Txt氏名->setFocus();
  } else {
    MsgBox(容量満杯, msgbox::vbCritical);
  }
}

void CustomerCardScreen::Com保存_Click() {
  QString ID = Lbl顧客コード表示->text().trimmed();
  // A customer typed in without pressing Com新規登録 first gets a code here. The code stays on the
  // label if the check or the question stops the save, so the next attempt uses it again.
  if (ID.isEmpty()) {
    if (fun顧客台帳登録数() >= 顧客最大登録数) {
      MsgBox(容量満杯, msgbox::vbCritical);
      return;
    }
    ID = fun新規顧客ID設定();
    Lbl顧客コード表示->setText(ID);
  }
  if (FUN保存前点検(ID) == 1) return;
  if (MsgBox("コード番号 [" + ID + " ] の　顧客基本データを登録します。", msgbox::vbYesNo) == msgbox::vbNo) return;
  // Clearing comes before filling, so that nothing from an earlier customer is left in the shared
  // record.
  顧客基本データー消去();
  画面上データー変数に取込み();
  // An empty result means nothing was stored; the card then keeps its content for another try. The
  // code returned can differ from the one asked for, and 別コード通知 is given both.
  const QString 保存ID = ::顧客基本データー保存(顧客基本記録, ID, 登録年月, Lbl新規登録中->isVisible());
  if (保存ID.isEmpty()) return;
  別コード通知(ID, 保存ID);
  // Everyday use returns to an empty card and the search box, while 立上時 goes straight on to the
  // next new customer. In any other mode the saved customer stays on the card.
  if (呼出し区分.trimmed().isEmpty() || 呼出し区分 == "通常時") {
    顧客基本データー消去();
    顧客データー画面表示(QString());
    問合せ表示(true);
    Txtかな名->setFocus();
  } else if (呼出し区分 == "立上時") {
    Com新規登録_Click();
  }
  beep::鳴らす();
}

void CustomerCardScreen::Com削除_Click() {
  const QString ID = Lbl顧客コード表示->text().trimmed();
  const QString 名 = FUN顧客名取得(ID);
  const QString かな = Txt読み仮名->text().trimmed();
  int16_t 有無 = 0;
  // 有無 is filled by the call and reports whether credit records exist. They block the deletion
  // even when the balance is 0; the balance just picks the message.
  const double 残高 = FUN売掛残高取得(ID, 有無);
  if (名.isEmpty()) {
    MsgBox("顧客が指定されてません  ", msgbox::vbCritical);
    (Lbl新規登録中->isVisible() ? Txt読み仮名 : Txtかな名)->setFocus();
    return;
  }
  // This one code can never be deleted from here, whatever its balance.
  if (ID == "100000") {
    MsgBox(名 + " ( " + かな + " ) は 削除 できません", msgbox::vbExclamation);
    Comキャンセル->setFocus();
    return;
  }
  if (有無) {
    beep::鳴らす();
    MsgBox(残高 != 0 ? 名 + " ( " + かな + " ) は 売掛残高有るので 削除 できません"
                     : QStringLiteral("過去に 売掛け入出金の記録が有ります 削除 できません"),
           msgbox::vbCritical);
    Comキャンセル->setFocus();
    return;
  }
  if (MsgBox(名 + " ( " + かな + " ) " + "を 削除します よろしいですか", msgbox::vbYesNo + msgbox::vbQuestion) ==
      msgbox::vbNo)
    return;
  顧客削除(ID);
  beep::鳴らす();
  顧客基本データー消去();
  顧客データー画面表示(QString());
  Txtかな名->clear();
  Txtかな名->setFocus();
}

// Finds a customer from a scanned card or from typed text. Thirteen digits are a scan, and
// characters 7 to 12 are the customer code: "0000001234565" gives "123456". Anything else goes to
// the picker as its search text.
void CustomerCardScreen::顧客検索() {
  const QString t = Txtかな名->text().trimmed();
  if (t.isEmpty()) {
    beep::鳴らす();
    return;
  }
  QString ID;
  // IsNumeric also accepts signs and decimal points, so those are ruled out separately;
  // "123456.789012" has 13 characters but is no scan.
  if (t.size() == 13 && vb::IsNumeric(t) && !t.contains(u'.') && !t.contains(u'-')) {
    ID = t.mid(6, 6);
    Txtかな名->clear();
  } else {
    ID = MasterPicker::fun_MT選択(QStringLiteral("MT_顧客台帳"), t);
  }
  if (ID == "キャンセル" || ID.trimmed().isEmpty()) return;
  // An empty name alone does not prove that the customer is missing, since a row may have been
  // stored without one; the count settles it.
  if (FUN顧客名取得(ID).isEmpty() &&
      db::scalar(共通接続, "SELECT COUNT(*) FROM MT_顧客台帳 WHERE 顧客ID = ?", {ID}).toInt() == 0)
    return;
  問合せ表示(true);
  顧客基本データー消去();
  顧客基本データー読込み(ID);
  顧客データー画面表示(ID);
  // After a typed six-digit code the focus is not moved to the reading, unlike after a scan or a
  // search by name.
  if (!(vb::IsNumeric(t) && t.size() == 6)) Txt読み仮名->setFocus();
}

void CustomerCardScreen::Com顧客参照_Click() {
  const QString ID = MasterPicker::fun_MT選択(QStringLiteral("MT_顧客台帳"), QString());
  // A cancelled choice changes nothing on the card; the focus goes to the reading during a
  // registration, otherwise to the search box.
  if (ID == "キャンセル") {
    (Lbl新規登録中->isVisible() ? Txt読み仮名 : Txtかな名)->setFocus();
    return;
  }
  if (ID.trimmed().isEmpty()) return;
  問合せ表示(false);
  顧客基本データー消去();
  顧客基本データー読込み(ID);
  顧客データー画面表示(ID);
}

// Takes the reading of the name being typed. It is dropped when it looks like a scan made in
// Japanese input mode or merely repeats the search text, and 読み追記 gets an empty string instead.
void CustomerCardScreen::氏名変更() {
  QString r = FUNフリガナ取得(Txt氏名);
  if (r.startsWith(QStringLiteral("ﾜﾜﾜﾜﾜﾜ")) || r == Txtかな名->text().trimmed()) r.clear();
  読み追記(r, 前回読み);
}

void CustomerCardScreen::検索欄の入力方式() {
  入力モード設定(Txtかな名, FUN設定値読込み("顧客呼出方式") == "通常" ? 入力モード::半角カナ : 入力モード::オフ);
}

void CustomerCardScreen::入った(QLineEdit* w) {
  if (w == Txtかな名) 検索欄の入力方式();
  else 欄に入った(w);
}

// Checks a box as the focus leaves it. True means that the entry was refused and the focus sent
// back; false lets the focus go.
bool CustomerCardScreen::出た(QLineEdit* w) {
  // A press of the close button ends the card without the field's check.
  if (閉じる中_) return false;
  auto 戻す = [&](const QString& 文) {
    MsgBox(文);
    w->setFocus();
    return true;
  };
  if (w == Txt請求締日) {
    if (w->text().isEmpty()) w->setText("00");
    double v = 0;
    if (!vb::IsNumeric(w->text(), &v)) return 戻す("数字で入力して下さい");
    // 0 passes as well, because an empty box has just been turned into "00".
    if (v < 0 || v > 31) return 戻す("１～３１までの数字で入力して下さい");
    // Days 28 to 30 are not refused but replaced by 31 after the message.
    if (v == 28 || v == 29 || v == 30) {
      MsgBox("28日 から 30日の 日付での登録は出来ません。\n\n31日の日付で 登録して下さい");
      w->setText("31");
    }
    // Brings the day to two digits: "5" becomes "005", whose right two characters are "05".
    w->setText(("00" + w->text().trimmed()).right(2));
  } else if (w == Txtメモ) {
    if (w->text().isEmpty()) w->setText("  ");
    // Counted in bytes, where a full-width character takes two: 60 bytes are the 30 characters of
    // the message.
    if (FUNバイト長(w->text()) > 60) return 戻す("全角30文字以内で入力して下さい");
  } else {
    return 欄を出た(w);
  }
  return false;
}

// In the search box F9 opens the picker, F8 starts a registration and Enter searches; true marks
// the key as used. The other boxes share the key handling of CustomerFields.
bool CustomerCardScreen::キー(QLineEdit* w, QKeyEvent* k) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (w == Txtかな名) {
    if (k->key() == Qt::Key_F9) Com顧客参照_Click();
    else if (k->key() == Qt::Key_F8) Com新規登録_Click();
    else if (enter) 顧客検索();
    else return false;
    return true;
  }
  return 欄キー(w, k, Com保存, Txt担当者->isEnabled());
}

bool CustomerCardScreen::eventFilter(QObject* o, QEvent* e) {
  auto 押下 = [&](QPushButton* b, Qt::MouseButton m) {
    if (b != Comキャンセル) return 参照ボタン押下(b, m);
    // The flag stands while close() runs, so a box losing the focus then is not checked by 出た. It
    // is reset in case the card stays open. Writing the member after close() works because
    // WA_DeleteOnClose deletes later, from the event loop.
    閉じる中_ = true;
    close();
    閉じる中_ = false;
    return true;
  };
  return card_events::振分け(
      this, o, e, 押下, [&](QLabel* l) { return 札押下(l); }, [&](QLineEdit* b) { 入った(b); },
      [&](QLineEdit* b) { return 出た(b); }, [&](QLineEdit* b, QKeyEvent* k) { return キー(b, k); });
}

void CustomerCardScreen::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  // Every change of the active window reaches each window, so only the
  // card's own turns count.
  if (!isActiveWindow()) {
    // 活性中_ lets one real change count once, however many notices arrive. On leaving, a modal
    // widget other than the card's own window is remembered, so that the return from it can be
    // told from a fresh activation.
    if (std::exchange(活性中_, false)) {
      QWidget* m = QApplication::activeModalWidget();
      モーダルで非活性_ = m && m != window();
    }
    return;
  }
  if (std::exchange(活性中_, true)) return;
  // A message box or picker of the card closing is no new activation: the
  // initial setup would otherwise wipe what was typed.
  if (std::exchange(モーダルで非活性_, false)) return;
  障害表示(this, [&] {
    shell_hooks::顧客問合ボタン状態設定(呼出し区分);
    // The initial setup enters one customer after another: an empty card
    // starts the next registration; one that holds a customer, new or
    // stored, keeps what was typed into it while another window was in front.
    if (呼出し区分 == "立上時" && Lbl顧客コード表示->text().trimmed().isEmpty()) {
      Com新規登録_Click();
      Txt氏名->setFocus();
    }
  });
}

void CustomerCardScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  枠を中央に(this, Frame_A);
}

void CustomerCardScreen::closeEvent(QCloseEvent* e) {
  // Stored while the window still has its geometry, for フォーム位置復元 to use when a card is next built.
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}

// Makes sure a stored customer is on the card before a related window opens: 0 means go on, 1
// stop. 顧客ID is changed in place, so the caller goes on with the code finally used. Typed data
// without a code becomes a new registration, a new registration must be saved first, and a card
// without a known customer opens the picker.
int16_t CustomerCardScreen::FUN表示対象客有無点検(QString& 顧客ID, const QString& 読み仮名, const QString& 氏名,
                                                 const QString& 語) {
  if ((!氏名.trimmed().isEmpty() || !読み仮名.trimmed().isEmpty()) && 顧客ID.trimmed().isEmpty()) {
    if (fun顧客台帳登録数() >= 顧客最大登録数) {
      MsgBox(容量満杯, msgbox::vbCritical);
      return 1;
    }
    Lbl新規登録中->show();
    顧客ID = fun新規顧客ID設定();
    Lbl顧客コード表示->setText(顧客ID);
    for (QWidget* w : std::initializer_list<QWidget*>{Com新規登録, Com印刷, Com購入記録出力, Com削除, Com顧客クレジット,
                                                     Com活動情報})
      w->hide();
  }
  if (Lbl新規登録中->isVisible()) {
    if (FUN保存前点検(顧客ID) == 1) return 1;
    if (MsgBox("[ " + 語 + " ] を　開く前に　\n\nコード番号 [ " + 顧客ID + " ] の　顧客基本データを　保存します。\n\n",
               msgbox::vbYesNo) == msgbox::vbNo)
      return 1;
    顧客基本データー消去();
    画面上データー変数に取込み();
    const QString 保存ID = ::顧客基本データー保存(顧客基本記録, 顧客ID, 登録年月, true);
    if (保存ID.isEmpty()) return 1;
    別コード通知(顧客ID, 保存ID);
    // The customer may have been stored under another code than the one shown, so both the
    // caller's variable and the label must follow.
    顧客ID = 保存ID;
    Lbl顧客コード表示->setText(保存ID);
    Com新規登録->show();
    Lbl新規登録中->hide();
    Com削除->show();
    return 0;
  }
  if (FUN顧客名取得(顧客ID.trimmed()).isEmpty()) {
    Com顧客参照_Click();
    // The picker's choice comes back through the label. After a cancel the label is unchanged, so
    // the name is still empty and the check below stops.
    顧客ID = Lbl顧客コード表示->text().trimmed();
    if (FUN顧客名取得(顧客ID).isEmpty()) return 1;
  }
  return 0;
}

void CustomerCardScreen::関連画面(QPushButton* b) {
  struct 先 {
    QPushButton* ボタン;
    const char *語, *画面, *手続き;
    bool 門, 模態;
  };
  // One row per button: the word used in the save question, the screen's registered name, the
  // procedure to call, whether 門 sends it through FUN表示対象客有無点検, and whether it opens modally. Rows
  // without 門 refuse a new registration instead of offering to save it.
  const 先 一覧[] = {
      {Com顧客家族, "家族欄", "顧客家族", "家族表示", true, true},
      {Com顧客保有商品, "保有商品欄", "顧客保有商品", "保有表示", true, true},
      {Com顧客クレジット, "クレジット欄", "顧客クレジット", "割賦表示", true, false},
      {Com購入履歴登録, "購入履歴欄", "顧客_購入記録登録", "fun編集開始", true, true},
      {Com購入記録出力, "", "顧客_購入記録調べ", "一名出力", false, false},
      {Com活動情報, "", "顧客_活動情報", "活動情報表示", false, true},
  };
  for (const 先& s : 一覧) {
    if (s.ボタン != b) continue;
    QString ID = Lbl顧客コード表示->text().trimmed();
    if (s.門) {
      if (FUN表示対象客有無点検(ID, Txt読み仮名->text(), Txt氏名->text(), QString::fromUtf8(s.語)) != 0) return;
    } else {
      if (Lbl新規登録中->isVisible()) {
        MsgBox(b == Com活動情報 ? QStringLiteral("新規登録中は 活動情報登録出来ません")
                                : QStringLiteral("新規登録中は　表示出来ません"),
               msgbox::vbCritical);
        Txt読み仮名->setFocus();
        return;
      }
      if (FUN顧客名取得(ID).isEmpty()) {
        Com顧客参照_Click();
        ID = Lbl顧客コード表示->text().trimmed();
        if (FUN顧客名取得(ID).isEmpty()) return;
      }
    }
    QStringList 引数{ID};
    if (b == Com購入記録出力) 引数 << QStringLiteral("画面");
    // A window already on show is reused; another one is created only when there is none.
    QWidget* w = screen_registry::表示中(QString::fromUtf8(s.画面));
    // A modal one belongs to the card; the others stay the main window's.
    if (!w) w = screen_registry::作成(QString::fromUtf8(s.画面), s.模態 ? window() : screen_place::主画面());
    // The family and owned-goods windows sit at this card's foot, the credit
    // window too when it is the shorter.
    if (!screen_registry::未構築(w)) {
      if (b == Com顧客家族) 下端を揃える(w, this);
      else if (b == Com顧客保有商品) 保有画面配置(w, this);
      else if (b == Com顧客クレジット && 外高(w, this) < frameGeometry().height()) 下端を揃える(w, this);
    }
    screen_registry::開く(w, QString::fromUtf8(s.手続き), 引数, s.模態);
    if (b == Com購入履歴登録) Com保存->setFocus();
    return;
  }
}

void CustomerCardScreen::Com印刷_Click() {
  const QString ID = Lbl顧客コード表示->text().trimmed();
  const QString 名 = FUN顧客名取得(ID);
  if (名.isEmpty()) {
    MsgBox("未登録につき 印刷できません", msgbox::vbCritical);
    (Lbl新規登録中->isVisible() ? Txt読み仮名 : Txtかな名)->setFocus();
    return;
  }
  if (MsgBox(名 + " の 顧客台帳を印刷します", msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo) return;
  // Prints the card on an instance of the printing screen that is never shown.
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("顧客_DM印刷"), screen_place::主画面());
  screen_registry::呼出し(w, QStringLiteral("台帳一名分出力"), {ID, QStringLiteral("印刷")});
  if (w) w->deleteLater();
}
