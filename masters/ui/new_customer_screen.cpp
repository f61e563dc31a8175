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
#include "common/ui/code_table_entry.h"
#include "common/ui/fault_notice.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "masters/new_customer.h"
#include "masters/taken_code.h"
#include "masters/ui/entry_helpers.h"
#include "masters/ui/family_screen.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/postal_dictionary_dialogs.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"

using namespace control_array;
using msgbox::MsgBox;
using entry_helpers::入力方式;
using entry_helpers::郵便番号表示;
using entry_helpers::下端を揃える;
using entry_helpers::保有画面配置;
using entry_helpers::整数;
using entry_helpers::範囲内整数;
using entry_helpers::担当者欄点検;
using entry_helpers::客層欄点検;

NewCustomerScreen::NewCustomerScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客_新規登録"));
  setWindowTitle(QStringLiteral("顧客 新規登録"));
  setProperty("HelpContextID", 44);
  setModal(true);
  resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(7600));

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  配置(Frame1, {100, 100, 8500, 6900});
  auto ラベル = [this](const QString& name, const QString& text, QRectF r) {
    auto* l = new QLabel(text, Frame1);
    l->setObjectName(name);
    配置(l, r);
    return l;
  };
  auto 欄作成 = [this](const char* name, QRectF r, const QString& hint) {
    auto* e = new QLineEdit(Frame1);
    e->setObjectName(QString::fromUtf8(name));
    e->setToolTip(hint);
    配置(e, r);
    e->installEventFilter(this);
    return e;
  };
  auto ボタン = [this](const char* name, const QString& text, QRectF r, const QString& hint = {}) {
    auto* b = new QPushButton(text, Frame1);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(hint);
    b->setAutoDefault(false);
    配置(b, r);
    return b;
  };

  Lbl新規登録中 = ラベル("Lbl新規登録中", QStringLiteral("新規登録中"), {240, 200, 1300, 300});
  Lbl新規登録中->setStyleSheet(QStringLiteral("color: red"));
  ラベル("Lbl顧客コード名", QStringLiteral("顧客ｺｰﾄﾞ"), {5400, 200, 1000, 300});
  Lbl顧客コード表示 = ラベル("Lbl顧客コード表示", QString(), {6400, 180, 1300, 340});
  Lbl顧客コード表示->setFrameShape(QFrame::Box);

  struct 行 {
    const char* 名;
    const char* 見出し;
    double 幅;
    const char* 説明;
  };
  const 行 行一覧[] = {
      {"Txt氏名", "氏　　名", 3600, "顧客名を入力します (姓と名の間は 一文字分 間隔を 空けてください)"},
      {"Txt読み仮名", "読み仮名", 2600, "氏名を入力すると自動的に入力されます (カナ名が 合わない時は ここで修正出来ます)"},
      {"Txt郵便番号", "郵便番号", 1300, "ここには　郵便番号を入力します"},
      {"Txt番地", "住　　所", 6000, "ここには　住所を　入力します"},
      {"Txt地区", "地　　区", 800, "地区コードは数字で入力します"},
      {"Txt電話番号", "電話番号", 2200, "電話番号は　数字と　- (ハイフン)で　入力します"},
      {"Txt_会社電話", "会社電話", 2200, "勤務先などの電話番号が登録できます"},
      {"Txt携帯電話", "携帯電話", 2200, "携帯電話番号などが登録できます"},
      {"Txt電子メール", "電子メール", 4400, ""},
      {"Txt担当者", "担 当 者", 800, "この顧客の 担当者を 担当者リストより 選択し登録します"},
      {"Txt客層", "客　　層", 800, "A～Zまでの　アルファベットで　登録できます"},
      {"Txt家族数", "家 族 数", 800, ""},
      {"Txt請求締日", "請求書締日", 800, "この　顧客の　請求書締め日を　登録します"},
      {"Txtメモ", "メ　　モ", 6000, "自由にメモを書いて置けます"},
  };
  QLineEdit** 先[] = {&Txt氏名, &Txt読み仮名, &Txt郵便番号, &Txt番地, &Txt地区, &Txt電話番号, &Txt_会社電話,
                      &Txt携帯電話, &Txt電子メール, &Txt担当者, &Txt客層, &Txt家族数, &Txt請求締日, &Txtメモ};
  const auto 上端 = [](int i) { return 640.0 + i * 400; };
  for (int i = 0; i < 14; ++i) {
    const 行& r = 行一覧[i];
    ラベル(QString("Lbl見出し%1").arg(i), QString::fromUtf8(r.見出し), {240, 上端(i) + 30, 1300, 300});
    *先[i] = 欄作成(r.名, {1560, 上端(i), r.幅, 360}, QString::fromUtf8(r.説明));
  }
  for (QLineEdit* e : {Txt地区, Txt担当者, Txt客層, Txt家族数, Txt請求締日}) e->setAlignment(Qt::AlignCenter);
  Txt読み仮名->setMaxLength(16);
  Txtメモ->setMaxLength(40);
  for (QLineEdit* e : {Txt電話番号, Txt客層, Txt家族数}) 入力方式(e, false);
  フリガナ取得設定(Txt氏名);
  // Captionless strips over the captions put the focus into their fields.
  const struct {
    int 行;
    QLineEdit* 欄;
  } 札[] = {{1, Txt読み仮名}, {0, Txt氏名}, {5, Txt電話番号}, {9, Txt担当者}, {10, Txt客層}, {11, Txt家族数}};
  Label[0] = nullptr;
  for (int i = 1; i <= 6; ++i) {
    Label[i] = ラベル(QString("Label%1").arg(i), QString(), {240, 上端(札[i - 1].行), 1300, 360});
    Label[i]->installEventFilter(this);
  }
  Com郵便番号検索 = ボタン("Com郵便番号検索", QStringLiteral("〒"), {2920, 上端(2), 500, 360},
                    QStringLiteral("郵便番号辞書から 住所を 選択できます"));
  Com地区参照 = ボタン("Com地区参照", QStringLiteral("参照"), {2420, 上端(4), 700, 360});
  Com担当者参照 = ボタン("Com担当者参照", QStringLiteral("参照"), {2420, 上端(9), 700, 360});
  for (QPushButton* b : {Com郵便番号検索, Com地区参照, Com担当者参照}) {
    b->hide();
    b->setFocusPolicy(Qt::NoFocus);
    b->installEventFilter(this);
  }
  Lbl地区 = ラベル("Lbl地区", QString(), {3200, 上端(4) + 30, 3000, 300});
  Lbl担当者 = ラベル("Lbl担当者", QString(), {3200, 上端(9) + 30, 3000, 300});

  Frameポイント表示枠 = new QGroupBox(QStringLiteral("現在のポイント"), Frame1);
  Frameポイント表示枠->setObjectName(QStringLiteral("Frameポイント表示枠"));
  配置(Frameポイント表示枠, {4600, 上端(10), 2200, 700});

  Com顧客家族 = ボタン("Com顧客家族", QStringLiteral("家族登録"), {240, 6300, 1800, 460},
                  QStringLiteral("家族欄を　表示・編集できます"));
  Com顧客保有商品 = ボタン("Com顧客保有商品", QStringLiteral("保有商品登録"), {2160, 6300, 1800, 460},
                    QStringLiteral("保有商品欄を 表示・編集できます"));
  Com保存 = ボタン("Com保存", QStringLiteral("保　存"), {4800, 6300, 1600, 460});
  Comキャンセル = ボタン("Comキャンセル", QStringLiteral("キャンセル"), {6600, 6300, 1600, 460});
  Comキャンセル->installEventFilter(this);

  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保存_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { 取消(); });
  for (QPushButton* b : {Com顧客家族, Com顧客保有商品})
    connect(b, &QPushButton::clicked, this, [this, b] { 障害表示(this, [&] { 関連画面(b); }); });
  connect(Txt氏名, &QLineEdit::textChanged, this, [this] { 氏名変更(); });

  // Load.
  フォーム位置復元(this, 12000, 7600);
  if (運用形態 == "クライアント") {
    Txt担当者->setEnabled(false);
    Txt担当者->setText(QString::number(本機担当ID));
    Lbl担当者->setText(FUN担当者名取得(本機担当ID));
  }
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
  // A customer stored for the family or owned-goods window stays stored,
  // so the caller is told its ID even when the screen is cancelled later.
  if (!登録顧客ID.isEmpty()) return 登録顧客ID;
  return 早期保存済み_ ? Lbl顧客コード表示->text().trimmed() : QString();
}

QString NewCustomerScreen::新規登録() {
  NewCustomerScreen w(screen_place::開く窓());
  return w.Fun顧客新規登録();
}

int NewCustomerScreen::FUN数字キーのみ許可(int キー) { return 新規顧客::FUN数字キーのみ許可(キー); }

int16_t NewCustomerScreen::FUN保存前点検(const QString& 顧客ID) {
  顧客入力欄 欄値{Txt氏名->text(),   Txt読み仮名->text(), Txt電話番号->text(), Txt_会社電話->text(),
                 Txt携帯電話->text(), Txt地区->text(),     Txt担当者->text(),   Lbl担当者->text(),
                 Txt客層->text(),     Txt請求締日->text()};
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
  r.読み = 幅で切る(Txt読み仮名->text(), 16);
  r.氏名 = 幅で切る(Txt氏名->text(), 30);
  r.電話 = 幅で切る(Txt電話番号->text(), 20);
  r.会社電話 = 幅で切る(Txt_会社電話->text(), 20);
  r.携帯電話 = 幅で切る(Txt携帯電話->text(), 20);
  r.メール = 幅で切る(Txt電子メール->text(), 50);
  r.家族数 = 幅で切る(Txt家族数->text(), 3);
  r.客層 = 幅で切る(Txt客層->text(), 2);
  r.メモ = 幅で切る(Txtメモ->text(), 90);
  r.担当ID = 整数(Txt担当者->text());
  r.締日 = Txt請求締日->text().trimmed().isEmpty() ? QStringLiteral("00") : Txt請求締日->text().trimmed().left(4);
  r.地区ID = 整数(Txt地区->text());
  r.住所 = 幅で切る(Txt番地->text(), 45);
  r.郵便番号 = FUNハイフン除去(Txt郵便番号->text()).trimmed().left(7);
}

void NewCustomerScreen::顧客基本データー保存(const QString& 顧客ID) {
  顧客基本データー変数消去(顧客基本記録);
  画面上データー変数に取込み();
  const QString ID = 新規顧客::顧客基本データー保存(顧客基本記録, 顧客ID, 早期保存済み_);
  Lbl顧客コード表示->setText(ID);
  別コード通知(顧客ID, ID);
  早期保存済み_ = true;
}

void NewCustomerScreen::Com保存_Click() {
  QString ID = Lbl顧客コード表示->text().trimmed();
  if (ID.isEmpty()) {
    ID = fun新規顧客ID設定();
    Lbl顧客コード表示->setText(ID);
  }
  if (FUN保存前点検(ID) == 1) return;
  if (MsgBox("コード番号 [" + ID + " ] の　顧客基本データを登録します。", msgbox::vbYesNo) == msgbox::vbNo) return;
  顧客基本データー変数消去(顧客基本記録);
  画面上データー変数に取込み();
  const QString 保存ID = 新規顧客::登録(顧客基本記録, ID, 早期保存済み_);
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
  if (顧客ID.trimmed().isEmpty() && (!氏名.trimmed().isEmpty() || !読み仮名.trimmed().isEmpty())) {
    顧客ID = fun新規顧客ID設定();
    Lbl顧客コード表示->setText(顧客ID);
  }
  if (!早期保存済み_) {
    if (FUN保存前点検(顧客ID) == 1) return 1;
    const QString 語 = ボタン == Com顧客家族 ? QStringLiteral("家族欄") : QStringLiteral("保有商品欄");
    if (MsgBox("[ " + 語 + " ] を　開く前に　\r\rコード番号 [ " + 顧客ID + " ] の　顧客基本データを　保存します。\r\r",
               msgbox::vbYesNo) == msgbox::vbNo)
      return 1;
    顧客基本データー保存(顧客ID);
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
  閉じる中_ = true;
  フォーム位置保存(this);
  QDialog::done(r);
  閉じる中_ = false;
}

void NewCustomerScreen::氏名変更() {
  const QString r = FUNフリガナ取得(Txt氏名);
  if (r != 直前フリガナ) Txt読み仮名->setText(Txt読み仮名->text() + r);
  直前フリガナ = r;
  if (Txt氏名->text().isEmpty()) Txt読み仮名->clear();
}

void NewCustomerScreen::郵便番号検索(Qt::MouseButton ボタン) {
  QString 番号 = FUNハイフン除去(Txt郵便番号->text()).trimmed(), 住所;
  if (ボタン == Qt::RightButton) {
    beep::鳴らす();
    番号 = PostalCodePicker::Fun郵便番号_選択(QStringLiteral("顧客"), 住所).trimmed();
  } else if (ボタン == Qt::LeftButton) {
    PostalDictionaryDialog::住所取得_2(番号, 住所);
  } else {
    return;
  }
  if (番号.trimmed().isEmpty()) return;
  Txt番地->setText(住所);
  Txt郵便番号->setText(郵便番号表示(番号));
  入力前郵便番号 = FUNハイフン除去(Txt郵便番号->text());
  Txt番地->setFocus();
}

void NewCustomerScreen::地区参照() {
  const QPoint 左下 = Txt地区->mapToGlobal(QPoint(0, Txt地区->height()));
  const int16_t id = DistrictPicker::Fun地区のID取得(screen::pixelsToTwips(左下));
  if (id != 0) {
    Txt地区->setText(QString::number(id));
    Lbl地区->setText(FUN地区名取得(id));
    Txt電話番号->setFocus();
  } else {
    Txt地区->setFocus();
  }
}

void NewCustomerScreen::担当者参照() {
  const QPoint 左下 = Txt担当者->mapToGlobal(QPoint(0, Txt担当者->height()));
  const QPoint 位置(screen::pixelsToTwipsX(左下.x()), screen::pixelsToTwipsY(左下.y()));
  int16_t r = StaffPicker::Fun担当者選択(Txt担当者->text(), 位置);
  if (r == -1) {
    if (MsgBox("担当者が登録されてません。\r\r登録・変更フォームにて\r\r担当者を 登録して下さい。\r\r登録をしますか",
               msgbox::vbYesNo) == msgbox::vbYes) {
      code_table_entry::登録(QStringLiteral("担当者"), this);
      r = StaffPicker::Fun担当者選択(Txt担当者->text(), 位置);
      if (r == -1) r = 0;
    } else {
      r = 0;
    }
  }
  if (r > 0) {
    Txt担当者->setText(QString::number(r));
    Lbl担当者->setText(FUN担当者名取得(r));
    Txt客層->setFocus();
  } else {
    Txt担当者->setFocus();
  }
}

void NewCustomerScreen::入った(QLineEdit* w) {
  if (w == Txt氏名 || w == Txt番地) 入力方式(w, true);
  else if (w == Txt郵便番号) {
    入力前郵便番号 = FUNハイフン除去(w->text());
    Com郵便番号検索->show();
  } else if (w == Txt地区) Com地区参照->show();
  else if (w == Txt担当者) Com担当者参照->show();
}

bool NewCustomerScreen::出た(QLineEdit* w) {
  // Cancelling closes the screen without the field's check.
  if (閉じる中_ || !isVisible()) return false;
  auto 戻す = [&](const QString& 文) {
    MsgBox(文);
    w->setFocus();
    return true;
  };
  if (w == Txt郵便番号) Com郵便番号検索->hide();
  else if (w == Txt地区) {
    if (vb::IsNumeric(w->text()) && 範囲内整数(w->text())) Lbl地区->setText(FUN地区名取得(整数(w->text())));
    Com地区参照->hide();
  } else if (w == Txt担当者) {
    if (vb::IsNumeric(w->text())) Lbl担当者->setText(FUN担当者名取得(w->text().trimmed()));
    Com担当者参照->hide();
  } else if (w == Txt氏名 && w->text().trimmed().size() > 30) {
    return 戻す("氏名の 文字数が多過ぎます 30文字以内にして下さい");
  } else if (w == Txt番地 && w->text().trimmed().size() > 45) {
    return 戻す("住所番地の 文字数が多過ぎます 45文字以内にして下さい");
  } else if (w == Txt請求締日) {
    if (w->text().trimmed().isEmpty()) w->setText("00");
    double v = 0;
    if (!vb::IsNumeric(w->text(), &v)) return 戻す("数字で入力して下さい");
    if (v < 0 || v > 31) return 戻す("１～３１までの数字で入力して下さい");
    w->setText(("00" + w->text().trimmed()).right(2));
  } else if (w == Txtメモ && FUNバイト長(w->text()) > 60) {
    return 戻す("全角30文字以内で入力して下さい");
  }
  return false;
}

bool NewCustomerScreen::キー(QLineEdit* w, QKeyEvent* k) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  auto 移動 = [](QWidget* to) {
    to->setFocus();
    return true;
  };
  if (w == Txt電話番号 || w == Txt_会社電話 || w == Txt携帯電話) {
    if (!enter && !k->text().isEmpty()) {
      const ushort c = k->text()[0].unicode();
      if ((c >= 32 || c == 3 || c == 22) && FUN数字キーのみ許可(c) == 0) return true;
    }
    if (enter) return 移動(w == Txt電話番号 ? Txt_会社電話 : w == Txt_会社電話 ? Txt携帯電話 : Txt電子メール);
    return false;
  }
  if (w == Txt氏名 && !enter && k->text().size() == 1) {
    const ushort c = k->text()[0].unicode();
    if (c >= 34 && c <= 125) Txt読み仮名->setText(Txt読み仮名->text() + k->text());
    return false;
  }
  if (k->key() == Qt::Key_F9) {
    if (w == Txt郵便番号) 郵便番号検索(Qt::LeftButton);
    else if (w == Txt地区) 地区参照();
    else if (w == Txt担当者) 担当者参照();
    else return false;
    return true;
  }
  if (!enter) return false;
  if (w == Txt氏名) {
    Txt読み仮名->setFocus();
    Txt読み仮名->end(false);
    return true;
  }
  if (w == Txt読み仮名) return 移動(Txt郵便番号);
  if (w == Txt郵便番号) {
    if (FUNハイフン除去(w->text()) != 入力前郵便番号) 郵便番号検索(Qt::LeftButton);
    else Txt番地->setFocus();
    return true;
  }
  if (w == Txt番地) return 移動(Txt地区);
  if (w == Txt地区) {
    const QString t = w->text().trimmed();
    if (t.isEmpty()) return 移動(Txt電話番号);
    if (!vb::IsNumeric(t)) {
      MsgBox("地区コードで入力して下さい");
      return true;
    }
    if (!範囲内整数(t) || FUN地区名取得(整数(t)).isEmpty()) {
      MsgBox(w->text() + " の コードに 該当する 地区は 存在しません。");
      return true;
    }
    return 移動(Txt電話番号);
  }
  if (w == Txt電子メール) {
    if (運用形態 != "クライアント") return 移動(Txt担当者);
    Txt担当者->setText(QString::number(本機担当ID));
    Lbl担当者->setText(FUN担当者名取得(本機担当ID));
    return 移動(Txt客層);
  }
  if (w == Txt担当者) return 担当者欄点検(Txt担当者, false) ? 移動(Txt客層) : true;
  if (w == Txt客層) return 客層欄点検(Txt客層) ? 移動(Txt家族数) : true;
  if (w == Txt家族数) return 移動(Txt請求締日);
  if (w == Txt請求締日) return 移動(Txtメモ);
  if (w == Txtメモ) return 移動(Com保存);
  return false;
}

bool NewCustomerScreen::eventFilter(QObject* o, QEvent* e) {
  bool used = false;
  障害表示(this, [&] {
    if (auto* b = qobject_cast<QPushButton*>(o); b && e->type() == QEvent::MouseButtonPress) {
      const Qt::MouseButton m = static_cast<QMouseEvent*>(e)->button();
      if (b == Comキャンセル) {
        if (m == Qt::LeftButton) 取消();
        used = true;
      } else if (b == Com郵便番号検索) {
        郵便番号検索(m);
        used = true;
      } else if (b == Com地区参照) {
        地区参照();
        used = true;
      } else if (b == Com担当者参照) {
        担当者参照();
        used = true;
      }
      return;
    }
    if (auto* l = qobject_cast<QLabel*>(o); l && e->type() == QEvent::MouseButtonRelease) {
      QLineEdit* 先[] = {Txt読み仮名, Txt氏名, Txt電話番号, Txt担当者, Txt客層, Txt家族数};
      for (int i = 1; i <= 6; ++i)
        if (l == Label[i] && 先[i - 1]->isEnabled()) {
          先[i - 1]->setFocus();
          used = true;
        }
      return;
    }
    auto* w = qobject_cast<QLineEdit*>(o);
    if (!w) return;
    used = box_events::振分け(w, e, [&](QLineEdit* b) { 入った(b); }, [&](QLineEdit* b) { return 出た(b); },
                              [&](QLineEdit* b, QKeyEvent* k) { return キー(b, k); });
  });
  return used;
}

void NewCustomerScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double 幅 = screen::pixelsToTwipsX(frameGeometry().width());
  const double 高 = screen::pixelsToTwipsY(frameGeometry().height());
  const QRectF f = 配置値(Frame1);
  配置(Frame1, {std::max(0.0, (幅 - f.width()) / 2 - 100), std::max(0.0, (高 - f.height()) / 2 - 200), f.width(), f.height()});
}
