#include "masters/ui/customer_fields.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "common/ui/code_table_entry.h"
#include "common/ui/reading_filter.h"
#include "masters/new_customer.h"
#include "masters/ui/entry_helpers.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

using msgbox::MsgBox;
using namespace entry_helpers;

int CustomerFields::FUN数字キーのみ許可(int キー) { return 新規顧客::FUN数字キーのみ許可(キー); }

void CustomerFields::欄作成(QWidget* 画面, QWidget* 枠, const 顧客欄配置& 配置) {
  画面_ = 画面;
  struct 行 {
    QLineEdit** 先;
    const char* 名;
    const char* 見出し;
    double 幅;
    const char* 説明;
  };
  const 行 行一覧[] = {
      {&Txt氏名, "Txt氏名", "氏　　名", 3600, 配置.氏名説明},
      {&Txt読み仮名, "Txt読み仮名", "読み仮名", 2600,
       "氏名を入力すると自動的に入力されます (カナ名が 合わない時は ここで修正出来ます)"},
      {&Txt郵便番号, "Txt郵便番号", "郵便番号", 1300, "ここには　郵便番号を入力します"},
      {&Txt番地, "Txt番地", "住　　所", 配置.住所幅, "ここには　住所を　入力します"},
      {&Txt地区, "Txt地区", "地　　区", 800, "地区コードは数字で入力します"},
      {&Txt電話番号, "Txt電話番号", "電話番号", 2200, "電話番号は　数字と　- (ハイフン)で　入力します"},
      {&Txt_会社電話, "Txt_会社電話", "会社電話", 2200, "勤務先などの電話番号が登録できます"},
      {&Txt携帯電話, "Txt携帯電話", "携帯電話", 2200, "携帯電話番号などが登録できます"},
      {&Txt電子メール, "Txt電子メール", "電子メール", 4400, ""},
      {&Txt担当者, "Txt担当者", "担 当 者", 800, "この顧客の 担当者を 担当者リストより 選択し登録します"},
      {&Txt客層, "Txt客層", "客　　層", 800, "A～Zまでの　アルファベットで　登録できます"},
      {&Txt家族数, "Txt家族数", "家 族 数", 800, ""},
      {&Txt請求締日, "Txt請求締日", "請求書締日", 800, "この　顧客の　請求書締め日を　登録します"},
      {&Txtメモ, "Txtメモ", "メ　　モ", 配置.住所幅, "自由にメモを書いて置けます"},
  };
  const auto 上端 = [&](int i) { return 配置.上端 + i * 配置.行間; };
  for (int i = 0; i < 14; ++i) {
    const 行& r = 行一覧[i];
    ラベル作成(枠, QString("Lbl見出し%1").arg(i), QString::fromUtf8(r.見出し), {240, 上端(i) + 30, 1300, 300});
    *r.先 = entry_helpers::欄作成(枠, QString::fromUtf8(r.名), {1560, 上端(i), r.幅, 360}, QString::fromUtf8(r.説明), 画面);
  }
  for (QLineEdit* e : {Txt地区, Txt担当者, Txt客層, Txt家族数, Txt請求締日}) e->setAlignment(Qt::AlignCenter);
  Txt読み仮名->setMaxLength(16);
  Txtメモ->setMaxLength(40);
  for (QLineEdit* e : {Txt郵便番号, Txt地区, Txt電話番号, Txt_会社電話, Txt携帯電話, Txt電子メール, Txt担当者, Txt客層,
                       Txt家族数, Txt請求締日})
    入力モード設定(e, 入力モード::オフ);
  入力モード設定(Txt読み仮名, 入力モード::半角カナ);
  フリガナ取得設定(Txt氏名);
  // Captionless strips over six captions put the focus into their boxes.
  const int 札の行[] = {1, 0, 5, 9, 10, 11};
  Label[0] = nullptr;
  for (int i = 1; i <= 6; ++i) {
    Label[i] = ラベル作成(枠, QString("Label%1").arg(i), QString(), {240, 上端(札の行[i - 1]), 1300, 360});
    Label[i]->installEventFilter(画面);
  }
  Com郵便番号検索 = ボタン作成(枠, QStringLiteral("Com郵便番号検索"), QStringLiteral("〒"), {2920, 上端(2), 500, 360},
                          QStringLiteral("郵便番号辞書から 住所を 選択できます"));
  Com地区参照 = ボタン作成(枠, QStringLiteral("Com地区参照"), QStringLiteral("参照"), {2420, 上端(4), 700, 360});
  Com担当者参照 = ボタン作成(枠, QStringLiteral("Com担当者参照"), QStringLiteral("参照"), {2420, 上端(9), 700, 360});
  for (QPushButton* b : {Com郵便番号検索, Com地区参照, Com担当者参照}) {
    b->hide();
    b->setFocusPolicy(Qt::NoFocus);
    b->installEventFilter(画面);
  }
  Lbl地区 = ラベル作成(枠, QStringLiteral("Lbl地区"), QString(), {3200, 上端(4) + 30, 3000, 300});
  Lbl担当者 = ラベル作成(枠, QStringLiteral("Lbl担当者"), QString(), {3200, 上端(9) + 30, 3000, 300});
}

void CustomerFields::本機担当者設定() {
  if (運用形態 != "クライアント") return;
  Txt担当者->setEnabled(false);
  Txt担当者->setText(QString::number(本機担当ID));
  Lbl担当者->setText(FUN担当者名取得(本機担当ID));
}

顧客入力欄 CustomerFields::入力欄値() const {
  return {Txt氏名->text(), Txt読み仮名->text(), Txt電話番号->text(), Txt_会社電話->text(), Txt携帯電話->text(),
          Txt地区->text(), Txt担当者->text(),   Lbl担当者->text(),   Txt客層->text(),      Txt請求締日->text()};
}

void CustomerFields::読み追記(const QString& 読み, QString& 前回) {
  if (読み != 前回) Txt読み仮名->setText(Txt読み仮名->text() + 読み);
  前回 = 読み;
  if (Txt氏名->text().isEmpty()) Txt読み仮名->clear();
}

void CustomerFields::郵便番号検索(Qt::MouseButton ボタン) {
  const bool 左のみ = 違い_.辞書は左ボタンのみ;
  QString 番号 = FUNハイフン除去(Txt郵便番号->text()), 住所;
  if (左のみ) 番号 = 番号.trimmed();
  番号 = 郵便番号選択(QStringLiteral("顧客"), ボタン, 番号, 住所, !左のみ || ボタン == Qt::LeftButton);
  if (番号.trimmed().isEmpty()) return;
  Txt番地->setText(住所);
  Txt郵便番号->setText(郵便番号表示(左のみ ? 番号 : 番号.trimmed()));
  入力前郵便番号 = FUNハイフン除去(Txt郵便番号->text());
  Txt番地->setFocus();
}

void CustomerFields::地区参照() {
  const QPoint 左下 = screen::pixelsToTwips(Txt地区->mapToGlobal(QPoint(0, Txt地区->height())));
  const int16_t id = DistrictPicker::Fun地区のID取得(左下);
  if (id != 0) {
    Txt地区->setText(vb::Format(double(id), "####"));
    Lbl地区->setText(FUN地区名取得(id));
    Txt電話番号->setFocus();
  } else {
    Txt地区->setFocus();
  }
}

void CustomerFields::担当者参照() {
  const QPoint 左下 = screen::pixelsToTwips(Txt担当者->mapToGlobal(QPoint(0, Txt担当者->height())));
  int16_t r = StaffPicker::Fun担当者選択(Txt担当者->text(), 左下);
  if (r == -1) {
    const QString& n = 違い_.改行;
    if (MsgBox("担当者が登録されてません。" + n + n + "登録・変更フォームにて" + n + n + "担当者を 登録して下さい。" + n + n +
                   "登録をしますか",
               msgbox::vbYesNo) == msgbox::vbYes) {
      code_table_entry::登録(QStringLiteral("担当者"), 画面_);
      r = StaffPicker::Fun担当者選択(Txt担当者->text(), 左下);
      if (r == -1) r = 0;
    } else {
      r = 0;
    }
  }
  if (違い_.担当者は0以外 ? r != 0 : r > 0) {
    Txt担当者->setText(QString::number(r));
    Lbl担当者->setText(FUN担当者名取得(r));
    Txt客層->setFocus();
  } else {
    Txt担当者->setFocus();
  }
}

void CustomerFields::欄に入った(QLineEdit* w) {
  if (w == Txt氏名 || w == Txt番地) 入力モード設定(w, 入力モード::日本語);
  else if (w == Txt郵便番号) {
    入力前郵便番号 = FUNハイフン除去(w->text());
    Com郵便番号検索->show();
  } else if (w == Txt地区) Com地区参照->show();
  else if (w == Txt担当者) Com担当者参照->show();
}

bool CustomerFields::欄を出た(QLineEdit* w) {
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
  }
  return false;
}

bool CustomerFields::欄キー(QLineEdit* w, QKeyEvent* k, QWidget* 保存, bool 担当者を入れる) {
  const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  auto 移動 = [](QWidget* to) {
    to->setFocus();
    return true;
  };
  if (w == Txt電話番号 || w == Txt_会社電話 || w == Txt携帯電話) {
    const bool 通す = 違い_.Ctrl付きは通す && (k->modifiers() & Qt::ControlModifier);
    if (!enter && !k->text().isEmpty() && !通す && k->text()[0].unicode() >= 32) {
      // A full-width layout's key is taken as its half-width character.
      if (FUN数字キーのみ許可(FUN半角英数変換(k->text().left(1))[0].unicode()) == 0) return true;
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
    const QString 名 = 範囲内整数(t) ? FUN地区名取得(整数(t)) : QString();
    if ((違い_.空白名は不在 ? 名.trimmed() : 名).isEmpty()) {
      MsgBox(w->text() + " の コードに 該当する 地区は 存在しません。");
      return true;
    }
    return 移動(Txt電話番号);
  }
  if (w == Txt電子メール) {
    if (担当者を入れる) return 移動(Txt担当者);
    Txt担当者->setText(QString::number(本機担当ID));
    Lbl担当者->setText(FUN担当者名取得(本機担当ID));
    return 移動(Txt客層);
  }
  if (w == Txt担当者) return 担当者欄点検(Txt担当者, 違い_.空白名は不在) ? 移動(Txt客層) : true;
  if (w == Txt客層) return 客層欄点検(Txt客層) ? 移動(Txt家族数) : true;
  if (w == Txt家族数) return 移動(Txt請求締日);
  if (w == Txt請求締日) return 移動(Txtメモ);
  if (w == Txtメモ) return 移動(保存);
  return false;
}

bool CustomerFields::参照ボタン押下(QPushButton* b, Qt::MouseButton m) {
  if (b == Com郵便番号検索) 郵便番号検索(m);
  else if (b == Com地区参照) 地区参照();
  else if (b == Com担当者参照) {
    if (!違い_.担当者は0以外 || m == Qt::LeftButton || m == Qt::RightButton) 担当者参照();
  } else return false;
  return true;
}

bool CustomerFields::札押下(QLabel* l) {
  QLineEdit* 先[] = {Txt読み仮名, Txt氏名, Txt電話番号, Txt担当者, Txt客層, Txt家族数};
  for (int i = 1; i <= 6; ++i)
    if (l == Label[i]) {
      // A disabled box (the staff of a client workstation) takes no focus.
      if (先[i - 1]->isEnabled()) 先[i - 1]->setFocus();
      return true;
    }
  return false;
}
