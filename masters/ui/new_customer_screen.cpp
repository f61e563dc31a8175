/*
 * Registers a new customer: the fields are checked, gathered into 顧客基本記録 and stored, and the code
 * goes back to the caller. There are two ways into the store. 保存 ends the screen and sets 登録顧客ID,
 * while opening the family or owned-goods window first stores the customer early and leaves this
 * screen open. 早期保存済み_ links the two, since both storing calls are told whether an early save has
 * taken place. 閉じる中_ is raised around each close so that 出た does not hold the user in a field.
 */
#include "masters/ui/new_customer_screen.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "masters/new_customer.h"
#include "masters/taken_code.h"
#include "masters/ui/card_events.h"
#include "masters/ui/entry_helpers.h"
#include "masters/ui/family_screen.h"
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

NewCustomerScreen::NewCustomerScreen(QWidget* parent) : QDialog(parent), CustomerFields({}) {
  setObjectName(QStringLiteral("顧客_新規登録"));
  setWindowTitle(QStringLiteral("顧客 新規登録"));
  setProperty("HelpContextID", 44);
  setModal(true);
  resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(7600));

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  配置(Frame1, {100, 100, 8500, 6900});
  auto ラベル = [this](const QString& name, const QString& text, QRectF r) { return ラベル作成(Frame1, name, text, r); };
  auto ボタン = [this](const char* name, const QString& text, QRectF r, const QString& hint = {}) {
    return ボタン作成(Frame1, name, text, r, hint);
  };

  Lbl新規登録中 = ラベル("Lbl新規登録中", QStringLiteral("新規登録中"), {240, 200, 1300, 300});
  Lbl新規登録中->setStyleSheet(QStringLiteral("color: red"));
  ラベル("Lbl顧客コード名", QStringLiteral("顧客ｺｰﾄﾞ"), {5400, 200, 1000, 300});
  Lbl顧客コード表示 = ラベル("Lbl顧客コード表示", QString(), {6400, 180, 1300, 340});
  Lbl顧客コード表示->setFrameShape(QFrame::Box);

  CustomerFields::欄作成(this, Frame1, {640, 400, 6000, "顧客名を入力します (姓と名の間は 一文字分 間隔を 空けてください)"});

  Frameポイント表示枠 = new QGroupBox(QStringLiteral("現在のポイント"), Frame1);
  Frameポイント表示枠->setObjectName(QStringLiteral("Frameポイント表示枠"));
  配置(Frameポイント表示枠, {4600, 640 + 10 * 400, 2200, 700});

  Com顧客家族 = ボタン("Com顧客家族", QStringLiteral("家族登録"), {240, 6300, 1800, 460},
                  QStringLiteral("家族欄を　表示・編集できます"));
  Com顧客保有商品 = ボタン("Com顧客保有商品", QStringLiteral("保有商品登録"), {2160, 6300, 1800, 460},
                    QStringLiteral("保有商品欄を 表示・編集できます"));
  Com保存 = ボタン("Com保存", QStringLiteral("保　存"), {4800, 6300, 1600, 460});
  Comキャンセル = ボタン("Comキャンセル", QStringLiteral("キャンセル"), {6600, 6300, 1600, 460});
  Comキャンセル->installEventFilter(this);

  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保存_Click(); }); });
  // The mouse press is handled in eventFilter; this connection lets the keyboard cancel too.
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 取消(); });
  for (QPushButton* b : {Com顧客家族, Com顧客保有商品})
    connect(b, &QPushButton::clicked, this, [this, b] { 障害表示(this, [&] { 関連画面(b); }); });
  connect(Txt氏名, &QLineEdit::textChanged, this, [this] { 氏名変更(); });

  // Load.
  フォーム位置復元(this, 12000, 7600);
  本機担当者設定();
  Com地区参照->hide();
  Com顧客家族->setVisible(sql_functions::Val(FUN設定値読込み("顧客家族欄利用")) != 0);
  Com顧客保有商品->setVisible(sql_functions::Val(FUN設定値読込み("顧客保有商品欄利用")) != 0);
  Frameポイント表示枠->setVisible(FUN設定値読込み("ポイント利用有無") == "有");
  // Every road to the screen sees it at this width.
  resize(screen::twipsToPixelsX(9000), height());
}

QString NewCustomerScreen::Fun顧客新規登録() {
  resize(screen::twipsToPixelsX(9000), height());
  exec();
  // A customer stored early for the family or owned-goods window stays
  // stored (its rows need it), but only a registration ended by 保存 is
  // handed to the caller.
  return 登録顧客ID;
}

QString NewCustomerScreen::新規登録() {
  NewCustomerScreen w(screen_place::開く窓());
  return w.Fun顧客新規登録();
}

int16_t NewCustomerScreen::FUN保存前点検(const QString& 顧客ID) {
  // The check works on a copy and corrects it in place; only changed values go back to the fields,
  // because setText moves the cursor to the end and drops the undo history. Callers stop on 1.
  顧客入力欄 欄値 = 入力欄値();
  QString 焦点;
  const int16_t r = 新規顧客::FUN保存前点検(顧客ID, 欄値, 焦点);
  if (Txt読み仮名->text() != 欄値.読み仮名) Txt読み仮名->setText(欄値.読み仮名);
  if (Txt担当者->text() != 欄値.担当者) Txt担当者->setText(欄値.担当者);
  if (Lbl担当者->text() != 欄値.担当者名) Lbl担当者->setText(欄値.担当者名);
  if (Txt請求締日->text() != 欄値.請求締日) Txt請求締日->setText(欄値.請求締日);
  if (QLineEdit* e = 焦点.isEmpty() ? nullptr : findChild<QLineEdit*>(焦点)) e->setFocus();
  return r;
}

void NewCustomerScreen::画面上データー変数に取込み() {
  顧客基本データー& r = 顧客基本記録;
  r.読み = 保存文字(Txt読み仮名->text(), 16);
  r.氏名 = 保存文字(Txt氏名->text(), 30);
  r.電話 = 保存文字(Txt電話番号->text(), 20);
  r.会社電話 = 保存文字(Txt_会社電話->text(), 20);
  r.携帯電話 = 保存文字(Txt携帯電話->text(), 20);
  r.メール = 保存文字(Txt電子メール->text(), 50);
  r.家族数 = 保存文字(Txt家族数->text(), 3);
  r.客層 = 保存文字(Txt客層->text(), 2);
  r.メモ = 保存文字(Txtメモ->text(), 90);
  r.担当ID = 整数(Txt担当者->text());
  // A blank closing day is stored as "00", the same value 出た puts in when the field is left.
  r.締日 = Txt請求締日->text().trimmed().isEmpty() ? QStringLiteral("00") : Txt請求締日->text().trimmed().left(4);
  r.地区ID = 整数(Txt地区->text());
  r.住所 = 保存文字(Txt番地->text(), 45);
  // The hyphen goes first, so that 123-4567 keeps all its digits within the seven characters.
  r.郵便番号 = FUNハイフン除去(Txt郵便番号->text()).trimmed().left(7);
}

void NewCustomerScreen::顧客基本データー保存(const QString& 顧客ID) {
  // The record is not local and the next step fills only the fields shown on this screen, so it is
  // emptied first to keep out values from an earlier customer.
  顧客基本データー変数消去(顧客基本記録);
  画面上データー変数に取込み();
  const QString ID = 新規顧客::顧客基本データー保存(顧客基本記録, 顧客ID, 早期保存済み_, false);
  // The store may answer with a code other than the one asked for; the label has to carry the
  // answer, as later steps read the code from there.
  Lbl顧客コード表示->setText(ID);
  別コード通知(顧客ID, ID);
  早期保存済み_ = true;
}

void NewCustomerScreen::Com保存_Click() {
  QString ID = Lbl顧客コード表示->text().trimmed();
  // A code is drawn only once: it stays in the label when the check or the question stops the
  // save, and the next press uses it again.
  if (ID.isEmpty()) {
    ID = fun新規顧客ID設定();
    Lbl顧客コード表示->setText(ID);
  }
  if (FUN保存前点検(ID) == 1) return;
  if (MsgBox("コード番号 [" + ID + " ] の　顧客基本データを登録します。", msgbox::vbYesNo) == msgbox::vbNo) return;
  顧客基本データー変数消去(顧客基本記録);
  画面上データー変数に取込み();
  const QString 保存ID = 新規顧客::登録(顧客基本記録, ID, 早期保存済み_);
  // No code came back, so the screen stays open and 登録顧客ID is left as it was.
  if (保存ID.isEmpty()) return;
  Lbl顧客コード表示->setText(保存ID);
  別コード通知(ID, 保存ID);
  早期保存済み_ = true;
  登録顧客ID = 保存ID;
  閉じる中_ = true;
  accept();
  閉じる中_ = false;
  beep::鳴らす();
}

int16_t NewCustomerScreen::FUN表示対象客有無点検(QString& 顧客ID, const QString& 読み仮名, const QString& 氏名,
                                                QPushButton* ボタン) {
  // A code is drawn only when a name or a reading has been typed; with both blank, the empty code
  // goes on to the check.
  if (顧客ID.trimmed().isEmpty() && (!氏名.trimmed().isEmpty() || !読み仮名.trimmed().isEmpty())) {
    顧客ID = fun新規顧客ID設定();
    Lbl顧客コード表示->setText(顧客ID);
  }
  // Skipped after an early save, so opening the second window asks nothing and stores nothing.
  if (!早期保存済み_) {
    if (FUN保存前点検(顧客ID) == 1) return 1;
    const QString 語 = ボタン == Com顧客家族 ? QStringLiteral("家族欄") : QStringLiteral("保有商品欄");
    if (MsgBox("[ " + 語 + " ] を　開く前に　\r\rコード番号 [ " + 顧客ID + " ] の　顧客基本データを　保存します。\r\r",
               msgbox::vbYesNo) == msgbox::vbNo)
      return 1;
    顧客基本データー保存(顧客ID);
    // Read back because the save may have settled on another code; 関連画面 gets it through the
    // reference and opens the window with it.
    顧客ID = Lbl顧客コード表示->text().trimmed();
    Lbl新規登録中->hide();
  }
  return 0;
}

void NewCustomerScreen::関連画面(QPushButton* b) {
  QString ID = Lbl顧客コード表示->text().trimmed();
  if (FUN表示対象客有無点検(ID, Txt読み仮名->text(), Txt氏名->text(), b) != 0) return;
  const bool 家族 = b == Com顧客家族;
  const QString 名 = 家族 ? QStringLiteral("顧客家族") : QStringLiteral("顧客保有商品");
  QWidget* w = screen_registry::作成(名, this);
  // At this screen's foot, then shown by its own procedure.
  if (!screen_registry::未構築(w)) {
    if (家族) 下端を揃える(w, this);
    else 保有画面配置(w, this);
  }
  screen_registry::開く(w, 家族 ? QStringLiteral("家族表示") : QStringLiteral("保有表示"), {ID}, true);
}

void NewCustomerScreen::取消() {
  閉じる中_ = true;
  reject();
  閉じる中_ = false;
}

void NewCustomerScreen::done(int r) {
  // Esc and the close box arrive here without passing through 取消, so the flag is raised here too;
  // the position is saved while the window is still showing.
  閉じる中_ = true;
  フォーム位置保存(this);
  QDialog::done(r);
  閉じる中_ = false;
}

void NewCustomerScreen::氏名変更() { 読み追記(FUNフリガナ取得(Txt氏名), 直前フリガナ); }

void NewCustomerScreen::入った(QLineEdit* w) { 欄に入った(w); }

bool NewCustomerScreen::出た(QLineEdit* w) {
  // Cancelling closes the screen without the field's check.
  if (閉じる中_ || !isVisible()) return false;
  // A refusal shows its message, takes the focus back to the field and answers true.
  auto 戻す = [&](const QString& 文) {
    MsgBox(文);
    w->setFocus();
    return true;
  };
  // Blank becomes "00", so 0 has to pass the range test. Padding comes last: "5" gives "005" and
  // its right two characters "05", while 32 is refused before that.
  if (w == Txt請求締日) {
    if (w->text().trimmed().isEmpty()) w->setText("00");
    double v = 0;
    if (!vb::IsNumeric(w->text(), &v)) return 戻す("数字で入力して下さい");
    if (v < 0 || v > 31) return 戻す("１～３１までの数字で入力して下さい");
    w->setText(("00" + w->text().trimmed()).right(2));
  } else if (w == Txtメモ) {
    // Sixty bytes are the thirty full-width characters of the message, at two bytes each.
    if (FUNバイト長(w->text()) > 60) return 戻す("全角30文字以内で入力して下さい");
  } else {
    return 欄を出た(w);
  }
  return false;
}

bool NewCustomerScreen::キー(QLineEdit* w, QKeyEvent* k) { return 欄キー(w, k, Com保存, 運用形態 != "クライアント"); }

bool NewCustomerScreen::eventFilter(QObject* o, QEvent* e) {
  auto 押下 = [&](QPushButton* b, Qt::MouseButton m) {
    if (b != Comキャンセル) return 参照ボタン押下(b, m);
    if (m == Qt::LeftButton) 取消();
    // Other mouse buttons on キャンセル also answer true, but without cancelling.
    return true;
  };
  return card_events::振分け(
      this, o, e, 押下, [&](QLabel* l) { return 札押下(l); }, [&](QLineEdit* b) { 入った(b); },
      [&](QLineEdit* b) { return 出た(b); }, [&](QLineEdit* b, QKeyEvent* k) { return キー(b, k); });
}

void NewCustomerScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  枠を中央に(this, Frame1);
}
