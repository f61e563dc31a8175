/*
 * Asks by which product field, and by which value or range, a product list is to be filtered, and
 * hands both back as text. fun_MSG shows the dialog, メッセージ表示 sets it up for the starting field,
 * and option clicks go through 反応, which swaps the boxes and the prompt. 設定完了 turns the boxes into
 * 抽出条件 and closes the dialog. A classification field takes a shorter path: its pick list opens at
 * once and the picked name is confirmed as if it had been typed.
 */
#include "masters/ui/product_condition_dialog.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "common/ui/input_mode.h"
#include "common/lookups.h"
#include "common/product_search.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/product_search_keys.h"
#include "common/ui/screen_place.h"
#include "masters/ui/master_picker.h"
#include "platform/msgbox.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/fonts.h"

namespace {
const QString キャンセル = QStringLiteral("キャンセル");
}  // namespace

ProductConditionDialog::ProductConditionDialog(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("商品選択全の条件設定"));
  setWindowTitle(QStringLiteral("商品選択の抽出条件設定"));
  setProperty("HelpContextID", 95);
  setFont(screen_font::字体(10));
  setFixedSize(screen_place::twips(0, 0, 7200, 4600).size());
  auto 置く = [](QWidget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(screen_place::twips(left, top, width, height));
  };
  Frame抽出方法 = new QGroupBox(QStringLiteral("抽出方法"), this);
  置く(Frame抽出方法, "Frame抽出方法", 120, 60, 6960, 1900);
  auto 組 = [&](const QString& 題, const char* name, int left) {
    auto* g = new QGroupBox(題, Frame抽出方法);
    置く(g, name, left, 300, 2200, 1500);
    return g;
  };
  QGroupBox* 文字 = 組(QStringLiteral("文字で抽出"), "Frame文字", 100);
  QGroupBox* 数字 = 組(QStringLiteral("数字で抽出"), "Frame数字", 2380);
  QGroupBox* 分類 = 組(QStringLiteral("分類で抽出"), "Frame分類", 4660);
  auto 選択肢 = [&](QGroupBox* g, const char* name, const QString& 題, int 行) {
    auto* o = new QRadioButton(題, g);
    置く(o, name, 150, 300 + 行 * 380, 1950, 330);
    // Qt's own exclusivity works among siblings, but the nine options sit in three group boxes. It
    // is switched off here, and 選択 and the click handler below uncheck the others by hand.
    o->setAutoExclusive(false);
    o->installEventFilter(this);
    return o;
  };
  Opt含み文字検索 = 選択肢(文字, "Opt含み文字検索", QStringLiteral("品名"), 0);
  Optかな検索 = 選択肢(文字, "Optかな検索", QStringLiteral("カナ名"), 1);
  Opt備考検索 = 選択肢(文字, "Opt備考検索", QStringLiteral("備考"), 2);
  Opt単価検索 = 選択肢(数字, "Opt単価検索", QStringLiteral("仕入単価"), 0);
  Opt在庫数検索 = 選択肢(数字, "Opt在庫数検索", QStringLiteral("在庫数"), 1);
  Opt売価検索 = 選択肢(数字, "Opt売価検索", QStringLiteral("売価格"), 2);
  Opt品種検索 = 選択肢(分類, "Opt品種検索", 分類1見出し, 0);
  Optメーカ検索 = 選択肢(分類, "Optメーカ検索", 分類2見出し, 1);
  Opt分類A検索 = 選択肢(分類, "Opt分類A検索", 分類3見出し, 2);
  for (QRadioButton* o : {Opt単価検索, Opt在庫数検索, Opt売価検索})
    connect(o, &QRadioButton::clicked, this, [this, o] {
      // Without auto-exclusivity a click on a checked option would uncheck it, so the clicked one
      // is set again here. Option1 and Option2 are left out because they answer a different
      // question.
      for (QRadioButton* x : findChildren<QRadioButton*>())
        if (x != Option1 && x != Option2) x->setChecked(x == o);
      障害表示(this, [&] { 反応(o); });
    });

  Frm_OPT = new QGroupBox(QStringLiteral("選択条件設定枠"), this);
  置く(Frm_OPT, "Frm_OPT", 120, 2020, 6960, 1700);
  Txt_0 = new QLineEdit(Frm_OPT);
  置く(Txt_0, "Txt_0", 150, 300, 5000, 360);
  Txt_0->setToolTip(QStringLiteral("　各　操作記号　[　?　*　\\　$　^　#  &　! ]　が　使えます"));
  Txt_0->installEventFilter(this);
  // Emptying the box brings back the input mode that fits the chosen field, also after the kana
  // field had asked for Japanese.
  connect(Txt_0, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (t.isEmpty()) 入力方式(false);
  });
  // The range box starts at 2700 twips, inside the 5000 wide Txt_0 that begins at 150. It can be
  // shown once 反応 has narrowed Txt_0 to 2500, which ends at 2650.
  Frame範囲 = new QGroupBox(Frm_OPT);
  置く(Frame範囲, "Frame範囲", 2700, 220, 3000, 500);
  auto* 波 = new QLabel(QStringLiteral("～"), Frame範囲);
  波->setGeometry(screen_place::twips(50, 80, 300, 330));
  TXt_1 = new QLineEdit(Frame範囲);
  置く(TXt_1, "TXt_1", 400, 80, 2500, 360);
  TXt_1->installEventFilter(this);
  Frame範囲->hide();
  Frame一致 = new QGroupBox(Frm_OPT);
  置く(Frame一致, "Frame一致", 150, 760, 6000, 450);
  Option1 = new QRadioButton(QStringLiteral("先頭からの文字で抽出"), Frame一致);
  置く(Option1, "Option1", 100, 60, 2800, 330);
  Option2 = new QRadioButton(QStringLiteral("含まれる文字で抽出"), Frame一致);
  置く(Option2, "Option2", 3000, 60, 2800, 330);
  // These two are siblings in one frame and keep Qt's exclusivity, so checking one unchecks the
  // other.
  Option1->setChecked(true);
  Option1->installEventFilter(this);
  Option2->installEventFilter(this);
  Lblメッセージ = new QLabel(Frm_OPT);
  置く(Lblメッセージ, "Lblメッセージ", 150, 1260, 6600, 330);
  Lblメッセージ->setStyleSheet(QStringLiteral("color: red;"));

  Com設定完了 = new QPushButton(QStringLiteral("設定完了"), this);
  置く(Com設定完了, "Com設定完了", 3700, 3900, 1600, 480);
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), this);
  置く(Comキャンセル, "Comキャンセル", 5450, 3900, 1600, 480);
  for (QPushButton* b : {Com設定完了, Comキャンセル}) b->setAutoDefault(false);
  connect(Com設定完了, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 設定完了(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &ProductConditionDialog::reject);
  screen_place::中央配置(this);
}

QString ProductConditionDialog::fun_MSG(QString& 項目, bool 在庫数可) {
  ProductConditionDialog d;
  d.Opt在庫数検索->setEnabled(在庫数可);
  d.抽出項目 = 項目;
  // The first activation: a classification field opens its pick list over
  // the dialog and may confirm it before the dialog waits for the user.
  d.setWindowModality(Qt::ApplicationModal);
  d.show();
  // The dialog must already be shown here, because a classification field can open its list,
  // accept and hide the dialog within this call. exec would then show it again and wait, hence the
  // visibility test that follows.
  d.メッセージ表示(d.抽出項目);
  if (d.isVisible()) d.exec();
  項目 = d.抽出項目;
  return d.抽出条件;
}

void ProductConditionDialog::reject() {
  // Overwrites whatever condition was there, so the caller can tell a closed dialog by the
  // condition alone.
  抽出条件 = キャンセル;
  QDialog::reject();
}

void ProductConditionDialog::keyPressEvent(QKeyEvent* e) {
  // Enter is dropped here so that it presses no button. In the two text boxes eventFilter has
  // already dealt with it.
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
  QDialog::keyPressEvent(e);
}

// "Off" takes no input method for a price or a stock quantity; a name or a
// kana name may be typed in Japanese and Qt cannot close an input method, so
// the box stays open for them (the search reads hiragana as kana).
void ProductConditionDialog::入力方式(bool 有効) {
  const bool 数 = Opt単価検索->isChecked() || Opt在庫数検索->isChecked() || Opt売価検索->isChecked();
  入力モード設定(Txt_0, !有効 && 数 ? 入力モード::オフ : 入力モード::日本語);
}

// Gives the field name the caller receives, which can differ from the caption: the option 在庫数
// stands for 数量 and カナ名 for かな名. An option not tested falls through to the third classification.
QString ProductConditionDialog::値(QRadioButton* o) const {
  if (o == Opt含み文字検索) return QStringLiteral("品名");
  if (o == Optかな検索) return QStringLiteral("かな名");
  if (o == Opt備考検索) return QStringLiteral("備考");
  if (o == Opt単価検索) return QStringLiteral("仕入単価");
  if (o == Opt在庫数検索) return QStringLiteral("数量");
  if (o == Opt売価検索) return QStringLiteral("売り価格");
  if (o == Opt品種検索) return 分類1見出し;
  if (o == Optメーカ検索) return 分類2見出し;
  return 分類3見出し;
}

// Selects the option alone; a number option selected here reacts as to a
// click, once.
void ProductConditionDialog::選択(QRadioButton* o) {
  // Remembered before the checks change. 反応 comes back here through メッセージ表示, finds the option
  // already checked and does not react again, which ends the recursion.
  const bool 既に = o->isChecked();
  for (QRadioButton* x : findChildren<QRadioButton*>())
    if (x != Option1 && x != Option2) x->setChecked(x == o);
  if (!既に && (o == Opt単価検索 || o == Opt在庫数検索 || o == Opt売価検索)) 反応(o);
}

// Checks the option that belongs to the field and shows its prompt. A text field needs no more,
// since the dialog is built in the text layout; a number field gets its range box through 選択. A
// field name matching no branch leaves the options as they are.
void ProductConditionDialog::メッセージ表示(const QString& 項目) {
  入力方式(false);
  auto 表示 = [&](QRadioButton* o, const QString& 文) {
    選択(o);
    Lblメッセージ->setText(文);
    入力方式(false);
  };
  // Here the four-digit code is typed by hand and no list opens. 抽出項目 keeps 分類1ID, which 設定完了
  // later uses to check the length.
  if (項目 == QStringLiteral("分類1ID")) {
    表示(Opt品種検索, 分類1見出し + QStringLiteral("コ－ドを　指定してください"));
  } else if (項目 == 分類1見出し) {
    表示(Opt品種検索, 分類1見出し + QStringLiteral("を　指定してください"));
    品種で選択();
    設定完了();
  } else if (項目 == QStringLiteral("品名")) {
    表示(Opt含み文字検索, QStringLiteral("抽出する 商品の 品名を 入力して下さい"));
  } else if (項目 == QStringLiteral("仕入単価")) {
    表示(Opt単価検索, QStringLiteral("単価　又は  抽出開始する単価 と 終了単価で 入力します  "));
  } else if (項目 == QStringLiteral("数量")) {
    表示(Opt在庫数検索, QStringLiteral("在庫数 又は 抽出開始する在庫数 と 終了在庫数を 入力"));
  } else if (項目 == QStringLiteral("売り価格")) {
    表示(Opt売価検索, QStringLiteral("売価  又は  抽出開始する売価 と 終了売価で 入力します"));
  } else if (項目 == QStringLiteral("かな名")) {
    表示(Optかな検索, QStringLiteral("抽出する 商品の カナ名文字を 入力して下さい"));
    入力方式(true);
  } else if (項目 == 分類2見出し) {
    表示(Optメーカ検索, 分類2見出し + QStringLiteral("を　指定してください"));
    メーカー名で選択();
    設定完了();
  } else if (項目 == 分類3見出し) {
    表示(Opt分類A検索, 分類3見出し + QStringLiteral("を　指定してください"));
    分類Aで選択();
    設定完了();
  } else if (項目 == QStringLiteral("備考")) {
    表示(Opt備考検索, QStringLiteral("抽出する 商品の 備考の 文字を 入力して下さい"));
  }
}

void ProductConditionDialog::反応(QRadioButton* o) {
  抽出項目 = 値(o);
  メッセージ表示(抽出項目);
  // For a classification メッセージ表示 has already run the pick and 設定完了, so the dialog may be closed or
  // switched to another field. Touching the boxes now would disturb that result.
  if (o == Opt品種検索 || o == Optメーカ検索 || o == Opt分類A検索) return;
  const bool 数字 = o == Opt単価検索 || o == Opt在庫数検索 || o == Opt売価検索;
  Frame範囲->setVisible(数字);
  Frame一致->setVisible(!数字);
  Txt_0->clear();
  TXt_1->clear();
  Txt_0->setFixedWidth(screen_place::twips(0, 0, 数字 ? 2500 : 5000, 1).width());
  Txt_0->setFocus();
}

// Puts the name of the picked class, not its code, into Txt_0, where 設定完了 reads it. A cancelled or
// empty pick leaves the word キャンセル there as a signal to 設定完了.
void ProductConditionDialog::分類選択(const QString& 表) {
  const QString r = MasterPicker::fun_MT選択(表, {});
  if (r == キャンセル || r.isEmpty()) {
    Txt_0->setText(キャンセル);
  } else {
    Txt_0->setText(表 == QStringLiteral("MT_分類1")   ? FUN分類1名取得(r)
                   : 表 == QStringLiteral("MT_分類2") ? FUN分類2名取得(r)
                                                      : FUN分類3名取得(r));
  }
  選択済み_ = true;
}
void ProductConditionDialog::品種で選択() { 分類選択(QStringLiteral("MT_分類1")); }
void ProductConditionDialog::メーカー名で選択() { 分類選択(QStringLiteral("MT_分類2")); }
void ProductConditionDialog::分類Aで選択() { 分類選択(QStringLiteral("MT_分類3")); }

void ProductConditionDialog::設定完了() {
  QString 条件 = Txt_0->text().trimmed();
  // A filled second box joins the first with a slash: 100 and 200 give 100/200. A hidden range box
  // is ignored, whatever it holds.
  if (!Frame範囲->isHidden() && !TXt_1->text().trimmed().isEmpty()) 条件 += u'/' + TXt_1->text().trimmed();
  // The pick list was cancelled: the dialog stays open and turns to the default search field from
  // the settings, if that is the name or the reading. 反応 also clears the signal word from the box.
  if (条件 == キャンセル) {
    const QString 既定 = FUN設定値読込み(QStringLiteral("商品検索既定フィールド"));
    if (既定 == QStringLiteral("品名")) 反応(Opt含み文字検索);
    else if (既定 == QStringLiteral("かな名")) 反応(Optかな検索);
    return;
  }
  // Text without an operator sign keeps the chosen field, and Option2 puts % in front, so that ABC
  // becomes %ABC. With a sign, 商品検索SQL作成 supplies the field instead.
  if (商品検索記号(条件).isNull()) {
    if (Option2->isChecked()) 条件.prepend(u'%');
  } else {
    抽出項目 = 商品検索SQL作成(条件);
  }
  if (抽出項目 == QStringLiteral("分類1ID") && 条件.trimmed().size() != 4) {
    msgbox::MsgBox(QStringLiteral("品種コードは ４桁で 入力して下さい。"), msgbox::vbOKOnly);
    Txt_0->setFocus();
    return;
  }
  抽出条件 = 条件;
  QDialog::accept();
}

bool ProductConditionDialog::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    auto* r = qobject_cast<QRadioButton*>(o);
    if (r == Option1 || r == Option2) {
      r->setChecked(true);
      Txt_0->setFocus();
      return true;
    }
    // Name, kana, note and classification options act on the press itself. The press is swallowed,
    // as Qt's own handling would toggle the option a second time; the number options go on to
    // their clicked handler.
    if (r && r != Opt単価検索 && r != Opt在庫数検索 && r != Opt売価検索) {
      障害表示(this, [&] {
        選択(r);
        反応(r);
      });
      return true;
    }
    return false;
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == Txt_0) {
      if ((k->modifiers() & Qt::ShiftModifier) && k->key() >= Qt::Key_F1 && k->key() <= Qt::Key_F7) {
        int16_t code = 機能キーコード(k->key());
        検索記号設定(Txt_0, code);
        return true;
      }
      if (enter) {
        // With a range open, Enter in the first box moves to the second, and Enter there confirms.
        // Otherwise Enter confirms directly.
        if (!Frame範囲->isHidden()) TXt_1->setFocus();
        else 障害表示(this, [&] { 設定完了(); });
        return true;
      }
    } else if (o == TXt_1 && enter) {
      障害表示(this, [&] { 設定完了(); });
      return true;
    }
  }
  return false;
}
