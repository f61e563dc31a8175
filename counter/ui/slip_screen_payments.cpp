// The payment rows of the slip screen: account, amount and tax of six rows,
// their totals and the checks against the goods, the memo boxes, the change
// at the counter and the instalment terms.
#include <QApplication>
#include <QPointer>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "books/account_rules.h"
#include "books/journal_numbers.h"
#include "books/ui/account_boxes.h"
#include "books/ui/memo_box.h"
#include "books/ui/write_echo.h"
#include "books/voucher_memo.h"
#include "common/ui/button_hold.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "counter/customer_display.h"
#include "counter/slip_payments.h"
#include "counter/ui/change_dialog.h"
#include "counter/ui/slip_screen.h"

#include "counter/instalment_terms_args.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"

using namespace control_array;
using msgbox::MsgBox;

namespace {
// Focus moved by a key (End, the change dialog's End): the window shows the
// focus mark as after a Tab, which Qt draws only after keyboard navigation.
void 焦点印付き(QWidget* w) {
  w->window()->setAttribute(Qt::WA_KeyboardFocusChange);
  w->setFocus();
}

// The slip whose instalment button is at work, to own the instalment window.
QPointer<QWidget>& 割賦入力の親() {
  // A QPointer, so the owner reads as null once that slip is destroyed; 割賦入力 then falls back to
  // the window that 開く窓 names.
  static QPointer<QWidget> p;
  return p;
}

const QColor 白(255, 255, 255);

double 数(const QString& 文字列) {
  // The conversion gets a copy, so the caller's text stays as it is.
  QString t = 文字列;
  return FUNコンマ除去数値(t);
}
double 数(const QLineEdit* e) { return 数(e->text()); }
double 数(const QLabel* l) { return 数(l->text()); }

QString 書式(double v, const char* 形) { return vb::Format(v, QString::fromLatin1(形)); }

bool 空(const QString& s) { return s.trimmed().isEmpty(); }

// A decimal number read from the start of the text ("8%" gives 8), without
// removing separators; 0 when there is none.
double 先頭の数(const QString& 文) {
  const QString t = 文.trimmed();
  // n ends behind the last digit or point, and a sign counts only in the first place. A lone "-"
  // or an empty text fails the conversion and gives 0.
  int n = 0;
  while (n < t.size() && (t[n].isDigit() || t[n] == '.' || (n == 0 && (t[n] == '-' || t[n] == '+')))) ++n;
  bool ok = false;
  const double v = t.left(n).toDouble(&ok);
  return ok ? v : 0;
}

bool 緑(const QLineEdit* e) { return 科目枠色(e) == 科目枠_緑; }

// A number as a 32-bit whole number, halves to the even neighbour.
int32_t 整数(double v) { return int32_t(std::nearbyint(v)); }

void 末尾へ(QLineEdit* e) {
  e->setCursorPosition(int(e->text().trimmed().size()));
  e->setFocus();
}

}  // namespace

// The windows that the payment rows open are called through this one table shared by all slips, so
// an entry can be exchanged without touching the event code.
SlipScreen::支払窓口 SlipScreen::支払;

// Sets the entries to the real windows. It runs once at program start through 支払窓口準備済み, and
// calling it again puts these entries back.
void SlipScreen::支払窓口初期化() {
  支払.科目選択 = [](const QString& 検索) { return MasterPicker::fun_MT選択("MT_勘定科目", 検索); };
  支払.摘要文選択 = [] { return MasterPicker::fun_MT選択("摘要文", ""); };
  支払.つり銭確認 = [](QWidget* 親, const QString& 形態, double 売上額, double& 預り額) {
    // When the parent is no slip the cast gives null, and the dialog runs without a port.
    auto* s = qobject_cast<SlipScreen*>(親);
    ChangeDialog d(親);
    const QPoint p = 親->mapToGlobal(QPoint(screen::twipsToPixelsX(150), screen::twipsToPixelsY(250)));
    d.move(p);
    return d.FUNつり銭確認(形態, 売上額, 預り額, s ? s->通信ポート() : nullptr);
  };
  支払.割賦入力 = [](const QString& 相手ID, const QString& 仕訳番号, 割賦条件& c, float& 利率,
                 const std::vector<QString>& 商品ID, const std::vector<double>& 数量, const std::vector<double>& 税抜額,
                 const std::vector<int16_t>& 貸借区分, const QString& 処理年月, const QString& 日付) {
    割賦入力引数 x{相手ID, 仕訳番号, c, 利率, 処理年月, 日付, {商品ID, 数量, 税抜額, 貸借区分}};
    QWidget* 親 = 割賦入力の親() ? 割賦入力の親().data() : screen_place::開く窓();
    QPointer<QWidget> w = screen_registry::作成("会計_割賦入力", 親);
    const QVariant r = screen_registry::呼出し(w, "SUB入力", x.書く());
    // The window hands back its terms; a placeholder hands back nothing.
    const QStringList 戻り = r.toStringList();
    // Fewer than 20 entries means there are no terms to read: c and 利率 then keep the values the
    // caller passed in.
    if (戻り.size() >= 20) 割賦条件読込み(戻り, 0, c, 利率);
    delete w.data();
  };
  支払.活動情報登録 = [](const QString& 仕訳番号, const QString& 処理年月, const QString& 日付) {
    QPointer<QWidget> w = screen_registry::作成("顧客_活動情報", screen_place::開く窓());
    screen_registry::呼出し(w, "新規活動情報登録", {仕訳番号, 処理年月, 日付});
    delete w.data();
  };
}

namespace {
// Must stand below the definition of 支払: objects of one source file are constructed in the order
// written, so the table exists before it is filled.
struct 支払窓口準備 {
  支払窓口準備() { SlipScreen::支払窓口初期化(); }
} 支払窓口準備済み;
}  // namespace

// ---------------------------------------------------------------- wiring

void SlipScreen::種別欄接続() {
  Com選択科目一覧 = new QPushButton("参照", Frame2);
  Com選択科目一覧->setObjectName("Com選択科目一覧");
  配置(Com選択科目一覧, {4320, 250, 600, 315});
  Com選択科目一覧->hide();
  押下で動作(Com選択科目一覧, [this](Qt::MouseButton) { 障害表示(this, [&] { 選択科目一覧(); }); });
  for (int i = 0; i < 支払行数; ++i) {
    押下で動作(Option外税[i], [this, i](Qt::MouseButton) { 障害表示(this, [&] { 税法選択(i, false); }); });
    押下で動作(Option内税[i], [this, i](Qt::MouseButton) { 障害表示(this, [&] { 税法選択(i, true); }); });
  }
  押下で動作(Com預り金入力, [this](Qt::MouseButton) { つり銭計算(); });
  Com預り金入力->hide();
  connect(Comクレジット欄入力, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Comクレジット欄入力_Click(); }); });
  Comクレジット欄入力->setToolTip("クレジットで販売した時の情報を入力します");
  connect(Com保存, &QPushButton::clicked, this, [this] { 保存_Click(); });
  // Comクレジット欄入力_Click looks these labels up by object name and uses the result without a null
  // test, so a name changed here has to be changed there too.
  for (auto [ラベル名, 上] : {std::pair{"Lbl割賦開始月", 250}, {"Lbl割賦終了月", 450}, {"Lbl割賦月々支払額", 650},
                              {"Lbl割賦ボーナス額", 850}}) {
    auto* l = new QLabel(Frm割賦ワク);
    l->setObjectName(QString::fromUtf8(ラベル名));
    配置(l, {1200, double(上), 2300, 200});
  }
  押下で動作(Com摘要文一覧_1, [this](Qt::MouseButton) { 摘要文一覧(Txt摘要文, false); }, false);
  押下で動作(Com摘要文一覧_2, [this](Qt::MouseButton) { 摘要文一覧(Txt摘要文2, true); }, false);
  for (auto [c, 欄] : {std::pair{Combo1, Txt摘要文}, {Combo2, Txt摘要文2}}) {
    // Tab passes over the history lists; only a click gives them the focus.
    c->setFocusPolicy(Qt::ClickFocus);
    // activated comes only from a choice by the user, also when the same entry is picked again, so
    // filling the list by program puts nothing in the memo box.
    connect(c, qOverload<int>(&QComboBox::activated), this, [c, 欄](int) { 摘要文履歴選択(欄, c); });
    履歴一覧接続(c);
  }
  Com摘要文一覧_1->setText("参照");
  Com摘要文一覧_2->setText("参照");
  Picture1 = new WriteEchoBox(this);
  Picture1->setObjectName("Picture1");
  Picture1->hide();
}

// ---------------------------------------------------------------- events

bool SlipScreen::種別欄入り(QWidget* w) {
  const int i = 番号(w);
  if (i < 0 || i >= 支払行数) return false;
  const QString 名 = w->objectName();
  if (名 == "Txt種別名") {
    // The list button is shared by all rows; this remembers which row 選択科目一覧 has to fill.
    s_.種別欄位置 = int16_t(i);
    // The button's right edge meets the left edge of the amount box, level with the row.
    左上設定(Com選択科目一覧, 配置値(Txt金額欄[i]).left() - 配置値(Com選択科目一覧).width(), 配置値(Txt種別名[i]).top());
    Com選択科目一覧->show();
    Com選択科目一覧->raise();
    摘要文1_OFF();
    摘要文2_OFF();
    if (空(Txt種別名[i]->text())) 色設定(Txt種別名[i], QPalette::Base, 白);
    // A box in the green frame colour does not keep the focus; it goes on to the amount of the
    // same row.
    if (緑(Txt種別名[i])) Txt金額欄[i]->setFocus();
    return true;
  }
  if (名 == "Txt金額欄") {
    // Entering the box forgets the text last handled, so the next leave is worked through even if
    // nothing was typed.
    金額欄出済み_[size_t(i)].reset();
    s_.電卓対象欄名 = "Txt金額欄";
    s_.電卓対象位置 = int16_t(i);
    Com電卓->show();
    // The text before typing is what 金額欄出 compares with to see a change. When the calculator flag
    // is set, the older text is kept, so an amount put in by the calculator still counts as a
    // change. The flag serves for one entry only.
    if (s_.電卓入力済み == 0) s_.金額欄入力前値 = Txt金額欄[i]->text();
    s_.電卓入力済み = 0;
    摘要文1_OFF();
    摘要文2_OFF();
    if (Txt種別名[i]->text().isEmpty() && Txt種別名[i]->isEnabled()) {
      Txt種別名[i]->setFocus();
      return true;
    }
    Com伝票削除->hide();
    if (現在処理項目 == "売上") {
      カスタマディスプレイ合計表示(MSComm1, Lbl税抜き合計->text(), Lbl税込合計->text());
      // The change button appears only on the cash-sales row.
      if (FUN現金ポジション() == i) Com預り金入力->show();
    }
    return true;
  }
  if (名 == "Txt税金額欄") {
    // Tax needs an amount, and an amount needs an account: an empty box earlier in the row pulls
    // the focus back to itself, provided it is enabled.
    if (Txt金額欄[i]->text().isEmpty() && Txt金額欄[i]->isEnabled()) {
      Txt金額欄[i]->setFocus();
      return true;
    }
    if (Txt種別名[i]->text().isEmpty() && Txt種別名[i]->isEnabled()) {
      Txt種別名[i]->setFocus();
      return true;
    }
    s_.電卓対象欄名 = "Txt税金額欄";
    s_.電卓対象位置 = int16_t(i);
    Com電卓->show();
    Com伝票削除->hide();
    return true;
  }
  if (w == Txt摘要文 || w == Txt摘要文2) {
    (w == Txt摘要文 ? Com摘要文一覧_1 : Com摘要文一覧_2)->setEnabled(true);
    入力モード設定(w, 入力モード::日本語);
    Com伝票削除->hide();
    return true;
  }
  return false;
}

bool SlipScreen::種別欄出(QWidget* w) {
  const int i = 番号(w);
  const QString 名 = w->objectName();
  if (w == Txt摘要文 || w == Txt摘要文2) {
    QWidget* 先 = QApplication::focusWidget();
    // the phrase button and the history list act on the box that had the focus
    if (先 && (先 == Com摘要文一覧_1 || 先 == Com摘要文一覧_2 || 先 == Combo1 || 先 == Combo2)) return true;
    検証中_ = true;
    摘要文長さ点検(static_cast<QLineEdit*>(w));
    検証中_ = false;
    return true;
  }
  if (i < 0 || i >= 支払行数) return false;
  if (名 == "Txt種別名") {
    摘要文1_ON();
    摘要文2_ON();
    // If the focus went to the list button itself it has to stay visible, or the click that took
    // the focus would find it gone.
    if (QApplication::focusWidget() != Com選択科目一覧) Com選択科目一覧->hide();
    return true;
  }
  if (名 == "Txt金額欄") {
    検証中_ = true;
    金額欄出(i);
    検証中_ = false;
    return true;
  }
  if (名 == "Txt税金額欄") {
    税金額欄出(i);
    return true;
  }
  return false;
}

bool SlipScreen::種別欄ダブルクリック(QWidget* w) {
  const int i = 番号(w);
  if (i < 0 || i >= 支払行数) return false;
  if (w->objectName() == "Txt種別名") {
    金額欄ダブルクリック(i);
    Txt金額欄[i]->setFocus();
    return true;
  }
  if (w->objectName() == "Txt金額欄") {
    金額欄ダブルクリック(i);
    return true;
  }
  return false;
}

bool SlipScreen::種別欄キー(QWidget* w, QKeyEvent* k) {
  const int i = 番号(w);
  if (i < 0 || i >= 支払行数) return false;
  const QString 名 = w->objectName();
  const int key = k->key();
  // Other modifiers are masked off, above all the keypad one that Enter on the number pad carries;
  // it would otherwise not equal NoModifier below.
  const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const bool Enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool 終了 = key == Qt::Key_F12 || key == Qt::Key_PageDown || key == Qt::Key_End;
  if (名 == "Txt種別名") {
    if (key == Qt::Key_F9) {
      s_.種別欄位置 = int16_t(i);
      選択科目一覧();
      return true;
    }
    if (Txt種別名[i]->text().isEmpty()) {
      // an empty account box passes its keys to the amount box of the row
      QKeyEvent 写(k->type(), key, k->modifiers(), k->text());
      return 種別欄キー(Txt金額欄[i], &写);
    }
    if (Enter) {
      種別名Enter(i);
      return true;
    }
    return false;
  }
  if (名 == "Txt金額欄") {
    if (Enter) {
      if (mods == Qt::NoModifier) 次の金額欄(i, false);
      else if (mods == Qt::ShiftModifier) 次の金額欄(i, true);
      return true;
    }
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
      次の金額欄(i, key == Qt::Key_Up);
      return true;
    }
    if (終了) {
      // The row is settled before the closing step, so that step sees current tax and totals. 金額欄出
      // notes the text it handled, and the leave event that follows with the same text does no
      // second pass.
      検証中_ = true;
      金額欄出(i);
      検証中_ = false;
      種別欄入力終了処理();
      return true;
    }
    if (key == Qt::Key_Insert) {
      金額欄ダブルクリック(i);
      return true;
    }
    if (key == Qt::Key_F9) {
      電卓実行();
      return true;
    }
    if (key == Qt::Key_F11) {
      つり銭計算();
      return true;
    }
    return false;
  }
  if (名 == "Txt税金額欄") {
    if (終了) {
      // The closing keys act as if pressed in the amount box of the row, without modifiers.
      QKeyEvent 写(k->type(), key, Qt::NoModifier);
      return 種別欄キー(Txt金額欄[i], &写);
    }
    if (key == Qt::Key_F9) {
      電卓実行();
      return true;
    }
    if (key == Qt::Key_F11) {
      // In a tax box the change dialog opens only on the cash row; elsewhere F11 is swallowed.
      if (FUN現金ポジション() == i) つり銭計算();
      return true;
    }
    if (Enter) {
      // Looks at the other five rows in a circle: from row 4 the order is 5, 0, 1, 2, 3. If none
      // has an enabled tax box, the focus goes to the memo.
      for (int n = 1; n < 支払行数; ++n) {
        const int j = (i + n) % 支払行数;
        if (Txt税金額欄[j]->isEnabled()) {
          Txt税金額欄[j]->setFocus();
          return true;
        }
      }
      Txt摘要文->setFocus();
      return true;
    }
    return false;
  }
  return false;
}

// Steps through the enabled amount boxes in a circle. Coming back to i ends the search, so it also
// ends when no other row is enabled. Upwards the focus then stays where it is; downwards the row
// is settled and the focus goes on to the memo box.
void SlipScreen::次の金額欄(int i, bool 上へ) {
  int j = i, 飛ばし = 0;
  for (;;) {
    j = 上へ ? (j + 支払行数 - 1) % 支払行数 : (j + 1) % 支払行数;
    if (j == i) break;
    if (Txt金額欄[j]->isEnabled()) break;
    ++飛ばし;
  }
  if (上へ) {
    if (j != i) Txt金額欄[j]->setFocus();
    return;
  }
  if (飛ばし >= 支払行数 - 1 || j == i) {
    // 金額欄出 is called here directly so that the amount is settled before the memo box gets the
    // focus; the later leave event finds the text already handled.
    検証中_ = true;
    金額欄出(i);
    検証中_ = false;
    Txt摘要文->setFocus();
    return;
  }
  Txt金額欄[j]->setFocus();
}

void SlipScreen::種別名Enter(int i) {
  const QString v = Txt種別名[i]->text().trimmed();
  QString id;
  double 値 = 0;
  // A typed number is taken as an account number and goes through the name back to an ID; any
  // other text opens the picker with that text as the search.
  if (vb::IsNumeric(v, &値))
    id = FUN科目ID取得(FUN科目名取得(v));
  else
    id = 支払.科目選択(v);
  if (id == "キャンセル") {
    Txt種別名[i]->clear();
    Txt種別名[i]->setFocus();
    return;
  }
  // 0 means the account may not be used for the kind of slip being entered; the box is emptied and
  // keeps the focus.
  if (FUN科目選択可否点検(id, 現在処理項目) == 0) {
    Txt種別名[i]->clear();
    Txt種別名[i]->setFocus();
    return;
  }
  Txt種別名[i]->setText(FUN科目名取得(id));
  Txt金額欄[i]->setFocus();
}

// Opens the picker without a search text for the row remembered in 種別欄位置. A cancel leaves the old
// account standing, whereas a refused account empties the box.
void SlipScreen::選択科目一覧() {
  const int r = s_.種別欄位置;
  if (r < 0 || r >= 支払行数) return;
  const QString 前 = Txt種別名[r]->text();
  const QString id = 支払.科目選択("");
  if (id == "キャンセル") {
    Txt種別名[r]->setText(前);
    Com選択科目一覧->hide();
    Txt種別名[r]->setFocus();
    return;
  }
  if (FUN科目選択可否点検(id, 現在処理項目) == 0) {
    Txt種別名[r]->clear();
    Txt種別名[r]->setFocus();
    return;
  }
  Txt種別名[r]->setText(FUN科目名取得(id));
  Com選択科目一覧->hide();
  Txt金額欄[r]->setFocus();
}

void SlipScreen::金額欄ダブルクリック(int i) {
  if (Txt種別名[i]->text().isEmpty()) {
    beep::鳴らす();
    return;
  }
  // The row is to carry the whole goods total, so amounts, taxes and memos of all rows go first;
  // otherwise the payment rows would add up to more than the goods.
  for (int j = 0; j < 支払行数; ++j) {
    Txt金額欄[j]->clear();
    Txt税金額欄[j]->clear();
    Lbl金額メモ[j]->clear();
  }
  const double E = 数(Lbl税抜き合計);
  // The memo label holds the amount as plain digits and is the starting point of the tax
  // calculation, so it has to be set before the recalculation below.
  Lbl金額メモ[i]->setText(QString::number(E, 'g', 15));
  Txt金額欄[i]->setText(書式(E, "#,#"));
  種別欄の消費税額再計算();
}

// Settles one amount: checks it, reads the tax mark, works out the tax, renews the totals and
// shows or hides what depends on the accounts used. Leave events, the closing keys and 次の金額欄 all
// come here, so it has to bear being called twice for one entry.
void SlipScreen::金額欄出(int i) {
  Com電卓->hide();
  Com預り金入力->hide();
  std::optional<QString>& 済み = 金額欄出済み_[size_t(i)];
  if (済み && *済み == Txt金額欄[i]->text()) return;
  // Cleared before the checks: if the amount is refused as too large, the same text is checked
  // again at the next leave.
  済み.reset();
  QString 文 = Txt金額欄[i]->text();
  Frame税法[i]->setVisible(!Funコンマ抜き数字文字列(文).isEmpty() && 現在処理項目 != "在庫調整");
  QString t = Txt金額欄[i]->text().trimmed();
  // A leading "/" or "*" chooses the tax method and is no part of the number, so the size test
  // skips it: "/1000000000" is refused just as "1000000000" is.
  const bool 印 = t.startsWith('/') || t.startsWith('*');
  if (数(印 ? t.mid(1) : t) > 999999999) {
    MsgBox("金額が大き過ぎます", msgbox::vbOKOnly);
    Txt金額欄[i]->setFocus();
    return;
  }
  摘要文1_ON();
  摘要文2_ON();
  if (現在処理項目 == "売上" || 現在処理項目 == "仕入") {
    const QString 相手 = Lbl社氏名コード->text().trimmed();
    if (相手 == "100000" || 相手 == "200000") {
      // On a refusal the check has already emptied this amount; the rest still runs, so tax and
      // totals follow the emptied box.
      if (FUNフリー客やフリー仕入先への売上科目の点検(i, 相手) == 1 && Txt金額欄[0]->isVisible() &&
          Txt金額欄[0]->isEnabled())
        Txt金額欄[0]->setFocus();
    }
  }
  t = Txt金額欄[i]->text().trimmed();
  // "/1080" selects 内税 and leaves 1080 in the box, "*1080" selects 外税. The mark must be gone
  // before the IsNumeric test, which clears whatever is not a number.
  if (t.startsWith('/')) {
    Option内税[i]->setChecked(true);
    Txt金額欄[i]->setText(t.mid(1));
  } else if (t.startsWith('*')) {
    Option外税[i]->setChecked(true);
    Txt金額欄[i]->setText(t.mid(1));
  }
  if (!vb::IsNumeric(Txt金額欄[i]->text())) Txt金額欄[i]->clear();
  // The tax calculation reads the memo and writes its result over the box. Copying an unchanged
  // box back into the memo would feed that result in as a new entry, so the memo is renewed only
  // when the text differs from the one before typing.
  if (Txt金額欄[i]->text() != s_.金額欄入力前値) {
    QString s = Txt金額欄[i]->text();
    Lbl金額メモ[i]->setText(Funコンマ抜き数字文字列(s));
  }
  // A stock adjustment passes both branches and gets no tax.
  if (現在処理項目 == "仕入") 種別欄の消費税額計算_仕入れ(i);
  else if (現在処理項目 == "売上") 種別欄の消費税額計算_売上げ(i);
  金額欄集計表示_掛額計算表示();
  Frm請求適用文->setVisible(Fun掛処理仕訳_有無() == -1);
  if (Fun割賦仕訳_有無() == -1) {
    Comクレジット欄入力->show();
  } else {
    Comクレジット欄入力->hide();
    // Without an instalment row the terms entered earlier no longer count.
    s_.割賦入力済み = 0;
  }
  摘要文自動挿入();
  // Taken last, because the tax calculation may have rewritten the box; the text to compare with
  // is the one now shown.
  済み = Txt金額欄[i]->text();
}

// The calculation starts again from the memo, not from the box, so switching between the two
// methods does not pile one result on the other.
void SlipScreen::税法選択(int i, bool 内税) {
  (内税 ? Option内税[i] : Option外税[i])->setChecked(true);
  if (現在処理項目 == "仕入") 種別欄の消費税額計算_仕入れ(i);
  else if (現在処理項目 == "売上") 種別欄の消費税額計算_売上げ(i);
  金額欄集計表示_掛額計算表示();
  Txt税金額欄[i]->setFocus();
}

void SlipScreen::税金額欄出(int i) {
  Com電卓->hide();
  // A tax typed by hand is kept and only given separators, "1234" becoming "1,234"; an empty box
  // stays empty instead of showing 0.
  if (!空(Txt税金額欄[i]->text())) Txt税金額欄[i]->setText(書式(数(Txt税金額欄[i]), "#,##0"));
  金額欄集計表示_掛額計算表示();
}

// ---------------------------------------------------------------- tax and totals

namespace {
void 行へ(const 種別行税額& r, QRadioButton* 外, QRadioButton* 内, QLineEdit* 金額, QLineEdit* 税) {
  (r.内税 ? 内 : 外)->setChecked(true);
  金額->setText(r.金額);
  // With 税額保持 set, the tax already in the box stands.
  if (!r.税額保持) 税->setText(r.税額);
}
}  // namespace

void SlipScreen::種別欄の消費税額計算_売上げ(int i) {
  const 種別行税額 r = 売上種別行税額(数(Lbl税抜き合計), 数(Lbl税込合計), Lbl金額メモ[i]->text(),
                                      Option外税[i]->isChecked(), Option内税[i]->isChecked());
  行へ(r, Option外税[i], Option内税[i], Txt金額欄[i], Txt税金額欄[i]);
}

void SlipScreen::種別欄の消費税額計算_仕入れ(int i) {
  // The result is worked out from the buttons as they stand now; only afterwards does a row with
  // an amount turn to 外税, so the order of these two steps matters.
  const 種別行税額 r = 仕入種別行税額(数(Lbl税抜き合計), 数(Lbl税込合計), Lbl金額メモ[i]->text(),
                                      Option外税[i]->isChecked(), Option内税[i]->isChecked());
  if (数(Lbl金額メモ[i]) != 0) Option外税[i]->setChecked(true);
  Txt金額欄[i]->setText(r.金額);
  if (!r.税額保持) Txt税金額欄[i]->setText(r.税額);
}

// Returns 1 when the account is refused for this party, after the message and with the amount
// emptied, and 0 when there is nothing to object to.
int16_t SlipScreen::FUNフリー客やフリー仕入先への売上科目の点検(int i, const QString& 仕客ID) {
  const QString 文 = フリー客売上科目拒否文(仕客ID, Txt種別名[i]->text(), Txt金額欄[i]->text());
  if (文.isEmpty()) return 0;
  MsgBox(文, msgbox::vbExclamation, "入力欄の間違い");
  Txt金額欄[i]->clear();
  return 1;
}

void SlipScreen::金額欄集計表示_掛額計算表示() {
  const bool 売上 = 現在処理項目 == "売上", 仕入系 = 現在処理項目 == "仕入" || 現在処理項目 == "在庫調整";
  // A sums the amounts, T the taxes, C amount plus tax of the rows on account. With 10,000 + 1,000
  // on account and 5,000 + 500 in cash, A is 15,000, T 1,500 and C 11,000; an earlier balance of
  // 20,000 then shows as 31,000.
  double A = 0, T = 0, C = 0;
  if (売上 || 仕入系) {
    // Purchase rows are matched by the account's name, sales rows by the ID of their counter
    // account.
    const QString 買掛名 = FUN科目名取得(買掛金科目ID);
    for (int i = 0; i < 支払行数; ++i) {
      const double a = 数(Txt金額欄[i]), t = 数(Txt税金額欄[i]);
      A += a;
      T += t;
      if (売上 ? FUN売上相手科目取得(Txt種別名[i]->text()) == 売掛金科目ID : Txt種別名[i]->text() == 買掛名) C += a + t;
    }
  }
  if (売上) s_.金額欄合計 = A;
  const double G = T + A, K = FUN原価合計(), P = 数(Lbl掛前回まで残);
  Lbl掛今回分->setText(書式(C, "#,###"));
  Lbl掛残合計->setText(書式(P + C, "#,###"));
  if (仕入系) {
    Lbl仕入税総額->setText(書式(T, "#,###"));
    Lbl仕入総額->setText(書式(K, "#,###"));
  } else if (売上) {
    Lbl税抜売価の合計->setText(書式(A, "#,#"));
    Lbl仕入総額->setText(書式(K, "#,###"));
  }
  // The margin leaves tax out: amounts of 15,000 against a cost of 9,000 show 6,000.
  Lbl差益->setText(書式(A - K, "#,###"));
  Lbl税込の合計->setText(書式(G, "#,###"));
}

double SlipScreen::FUN原価合計() const {
  double 計 = 0;
  for (int i = 0; i < 商品行数; ++i) {
    QString q = Txt入出庫数[i]->text();
    // Strips the separators from q in place; the returned text is not needed.
    Funコンマ抜き数字文字列(q);
    // Stays 0 when the quantity is empty or no number, so such a row adds no cost.
    double v = 0;
    vb::IsNumeric(q, &v);
    計 += 数(TXT単価[i]) * v;  // a part quantity costs its part
  }
  return 計;
}

// Answers -1 for yes and 0 for no. A row counts only once it has an amount; the account alone is
// not enough.
int16_t SlipScreen::Fun掛処理仕訳_有無() const {
  for (int i = 0; i < 支払行数; ++i) {
    if (Txt金額欄[i]->text().isEmpty()) continue;
    if (現在処理項目 == "仕入" && FUN科目ID取得(Txt種別名[i]->text()) == 買掛金科目ID) return -1;
    if (現在処理項目 == "売上" && FUN売上相手科目取得(Txt種別名[i]->text()) == 売掛金科目ID) return -1;
  }
  return 0;
}

// Besides answering -1 or 0, this copies price and tax of the first instalment row into the terms.
// Comクレジット欄入力_Click relies on that. With no such row the former values stay.
int16_t SlipScreen::Fun割賦仕訳_有無() {
  for (int i = 0; i < 支払行数; ++i) {
    if (Txt金額欄[i]->text().isEmpty()) continue;
    if (FUN売上相手科目取得(Txt種別名[i]->text()) != 割賦売掛金科目ID) continue;
    s_.割賦.商品価格 = 整数(数(Txt金額欄[i]));
    s_.割賦.消費税 = 整数(数(Txt税金額欄[i]));
    return -1;
  }
  return 0;
}

// A stock adjustment carries no tax, so the bare amounts are held against the total without tax;
// the purchase check below adds the tax and compares with the total including it.
int16_t SlipScreen::Fun在庫調整総額合計不一致チェック() {
  double 計 = 0;
  for (QLineEdit* e : Txt金額欄) 計 += 数(e);
  if (計 == 数(Lbl税抜き合計)) return 0;
  MsgBox("商品欄合計 と 種別欄合計 が 合わない", msgbox::vbCritical, "CR ｷｨｰを 押して下さい");
  return 1;
}

int16_t SlipScreen::Fun仕入総額合計不一致チェック() {
  double 計 = 0;
  for (int i = 0; i < 支払行数; ++i) 計 += 数(Txt金額欄[i]) + 数(Txt税金額欄[i]);
  if (計 == 数(Lbl税込合計)) return 0;
  MsgBox("商品欄合計 と 種別欄合計 が 合わない", msgbox::vbCritical, "CR ｷｨｰを 押して下さい");
  return 1;
}

// Hands both sums over, with and without tax; the rule that decides on a mismatch lies in
// 売上合計不一致文, where an empty text means agreement.
int16_t SlipScreen::Fun税込売上額と税込売価合計不一致チェック() {
  double RI = 0, RE = 0;
  for (int i = 0; i < 支払行数; ++i) {
    RE += 数(Txt金額欄[i]);
    RI += 数(Txt金額欄[i]) + 数(Txt税金額欄[i]);
  }
  const QString 文 = 売上合計不一致文(RI, RE, 数(Lbl税抜き合計), 数(Lbl税込合計));
  if (文.isEmpty()) return 0;
  MsgBox(文, msgbox::vbCritical);
  return 1;
}

// 1 means the totals disagree and the user has been told; 0 lets the caller go on.
int16_t SlipScreen::総額合計不一致チェック() {
  if (現在処理項目 == "売上") return Fun税込売上額と税込売価合計不一致チェック();
  if (現在処理項目 == "仕入") return Fun仕入総額合計不一致チェック();
  if (現在処理項目 == "在庫調整") return Fun在庫調整総額合計不一致チェック();
  return 0;
}

double SlipScreen::FUN商品売価合計() const {
  double 計 = 0;
  // Adds the amounts held in the slip's state, not the texts on the screen.
  for (int i = 0; i < 商品行数; ++i) 計 += s_.商品行販売金額配列[size_t(i)];
  return 計;
}

// ---------------------------------------------------------------- memos

void SlipScreen::摘要文2_ON() {
  Com摘要文一覧_2->setEnabled(true);
  Combo2->setEnabled(true);
}

void SlipScreen::摘要文自動挿入() {
  if (FUN設定値読込み("摘要文_仕訳文利用") != "1") return;
  const QString& m = s_.入力モード;
  // In other modes, such as the correction of a stored slip, the memo texts are left alone.
  if (m != "見積入力" && m != "通常入力" && m != "仮納品書入力") return;
  // Replaces the memo text. This runs each time an amount is settled, so in these modes the text
  // follows the automatic one.
  Txt摘要文->setText(s_.自動摘要文);
  if (Fun掛処理仕訳_有無() == -1) Txt摘要文2->setText(Lbl品種[0]->text() + " " + Txt型式[0]->text());
}

bool SlipScreen::摘要欄キー(QWidget* w, QKeyEvent* k) {
  if (w != Txt摘要文 && w != Txt摘要文2) return false;
  auto* 欄 = static_cast<QLineEdit*>(w);
  const bool Enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  // Shift+Enter in the second box appends the first memo to it; this has to be caught before the
  // general key handling, which would see a plain Enter.
  if (欄 == Txt摘要文2 && Enter && (k->modifiers() & Qt::ShiftModifier)) {
    Txt摘要文2->setText(Txt摘要文2->text() + Txt摘要文->text());
    末尾へ(Txt摘要文2);
    return true;
  }
  // Passed as a variable because the key handling sets it to 0 for a key it has used up; the last
  // line turns that into "handled".
  int キー = k->key();
  QString 結果;
  摘要文枠キー処理(キー, 欄, 結果, 支払.摘要文選択);
  if (結果 == "終了") {
    // The second memo belongs to slips on account, so only those go through it; otherwise the
    // focus goes straight to the save button.
    if (欄 == Txt摘要文 && Fun掛処理仕訳_有無() != 0)
      末尾へ(Txt摘要文2);
    else
      焦点印付き(Com保存);
    return true;
  }
  return キー == 0;
}

void SlipScreen::摘要文一覧(QLineEdit* 欄, bool 空白除去) {
  const QString 番号 = 支払.摘要文選択();
  if (番号 == "キャンセル") {
    欄->setFocus();
    return;
  }
  const QString 文 = FUN摘要文取得(番号);
  // The phrase is added to what stands in the box. The second box takes it trimmed; the first
  // keeps its blanks but ignores a phrase of nothing else.
  if (空白除去)
    欄->setText(欄->text() + 文.trimmed());
  else if (!空(文))
    欄->setText(欄->text() + 文);
  末尾へ(欄);
}

// ---------------------------------------------------------------- change at the counter

void SlipScreen::つり銭計算() {
  if (現在処理項目 != "売上") return;
  カスタマディスプレイ合計表示(MSComm1, Lbl税抜き合計->text(), Lbl税込合計->text());
  const double 合計 = 数(Lbl税込合計);
  // every row counts, the sixth too
  int 件 = 0, 行 = -1;
  // With one filled row the total goes there, with none to the cash-sales row. Two or more mean a
  // split payment, which a single total would overwrite, so it only beeps.
  for (int i = 0; i < 支払行数; ++i) {
    if (空(Txt金額欄[i]->text())) continue;
    ++件;
    行 = i;
  }
  if (件 >= 2) {
    beep::鳴らす();
    return;
  }
  if (件 == 0) 行 = FUN現金ポジション();
  if (行 < 0) {
    // no filled row and no cash-sales row: nowhere to put the total
    beep::鳴らす();
    return;
  }
  const QString 支払区分 = Txt種別名[行]->text();
  QString 結果;
  {
    // Holds the save and cancel buttons while the dialog is open; the inner block ends the hold
    // before any focus is moved to the save button.
    const 押下止め 止め{Com保存, Comキャンセル};
    結果 = 支払.つり銭確認(this, 支払区分, 合計, s_.預り金額);
  }
  // Noted even if the dialog was left without finishing, as long as the drawer has been opened.
  if (結果 == "計算完了" || !ドロワー開済み.isEmpty()) s_.現金受取済み = true;
  カスタマディスプレイ合計表示(MSComm1, Lbl税抜き合計->text(), Lbl税込合計->text());
  if (結果 != "計算完了") return;
  Txt税金額欄[行]->clear();
  // Here the memo takes the total with tax, unlike the double click on an amount, which uses the
  // one without. The old tax is cleared first, then the rows are recalculated.
  Lbl金額メモ[行]->setText(QString::number(合計, 'g', 15));
  Txt金額欄[行]->setText(書式(合計, "#,#"));
  種別欄の消費税額再計算();
  金額欄集計表示_掛額計算表示();
  // A cash sale is finished at this point and goes on to the memo, or to the save button if the
  // memo is filled; other accounts return to the amount.
  if (支払区分 != "現金売上")
    Txt金額欄[行]->setFocus();
  else if (空(Txt摘要文->text()))
    Txt摘要文->setFocus();
  else
    焦点印付き(Com保存);
}

// ---------------------------------------------------------------- instalment terms

void SlipScreen::Comクレジット欄入力_Click() {
  QString err;
  const QString 月 = FUN日付変換(Txt月度->text(), "yyyymm", err);
  const QString 日付 = FUN日付変換(Txt年->text() + "/" + Txt月->text() + "/" + Txt日->text(), "yyyy/mm/dd", err);
  std::vector<QString> id(商品配列要素数), メモ(商品配列要素数), 品名(商品配列要素数);
  std::vector<double> 数量(商品配列要素数), 抜(商品配列要素数), 込(商品配列要素数), 率(商品配列要素数);
  std::vector<int16_t> 区分(商品配列要素数);
  商品画面データを変数に代入(id, 数量, 抜, 込, 率, 区分, メモ, 品名);
  // The goods row with the largest amount without tax stands for the whole contract. Of equal
  // amounts the first wins: 3,000, 8,000, 8,000 picks the second row. If no amount is above 0, 行
  // stays -1 and the fixed codes below are used.
  double 最大 = 0;
  int 行 = -1;
  for (int i = 0; i < 商品行数; ++i)
    if (抜[size_t(i)] > 最大) 最大 = 抜[size_t(i)], 行 = i;
  if (行 >= 0) {
    s_.割賦.商品ID = id[size_t(行)];
    // This 品名 is a single name and hides the list of the same name above for the length of the
    // block.
    QString 分類1ID, 分類1名, 品名;
    QVariant 仕入, 売り;
    商品情報取得(id[size_t(行)].trimmed(), 分類1ID, 分類1名, 品名, 仕入, 売り);
    s_.割賦.分類1ID = 分類1ID;
    s_.割賦.品名 = 品名;
  } else {
    s_.割賦.商品ID = "000000";
    s_.割賦.分類1ID = "0000";
    s_.割賦.品名.clear();
  }
  // Called for its side effect: price and tax of the instalment row must be current before the
  // window opens.
  Fun割賦仕訳_有無();
  // The window belongs to this slip, also when a message box just closed and
  // the window system has not yet made the slip active again.
  割賦入力の親() = this;
  // The destructor takes the owner back on every way out, an exception included.
  struct 戻す {
    ~戻す() { 割賦入力の親() = nullptr; }
  } 戻し;
  支払.割賦入力(Lbl社氏名コード->text().trimmed(), s_.修正仕訳番号, s_.割賦, s_.割賦利率, id, 数量, 抜, 区分, 月, 日付);
  auto 月文字 = [](const QString& ym) {
    QString e;
    return ym.trimmed().isEmpty() ? QString() : FUN日付変換(ym, "g ee mm", e);
  };
  findChild<QLabel*>("Lbl割賦開始月")->setText(月文字(s_.割賦.開始年月));
  findChild<QLabel*>("Lbl割賦終了月")->setText(月文字(s_.割賦.終了年月));
  findChild<QLabel*>("Lbl割賦月々支払額")->setText(書式(s_.割賦.月々払い額, "#,###"));
  findChild<QLabel*>("Lbl割賦ボーナス額")->setText(書式(s_.割賦.ボーナス額, "#,###"));
  // Terms count when they were computed on the amount handed over: a cancel
  // after the amount changed hands back the old balance with the new price.
  const auto& c = s_.割賦;
  // For a price of 100,000, tax of 10,000 and 20,000 paid down, the balance has to be 90,000. The
  // sum is formed in 64 bits so that large amounts cannot overflow.
  if (!空(c.開始年月) && c.支払総額 > 0 && int64_t(c.差引残高) == int64_t(c.商品価格) + c.消費税 - c.頭金) {
    s_.割賦入力済み = 1;
    // Price and tax the terms were made for are kept beside them, so a later change of the amount
    // can be told from the terms.
    s_.割賦条件価格 = c.商品価格;
    s_.割賦条件消費税 = c.消費税;
  } else {
    s_.割賦入力済み = 0;
  }
  Frm割賦ワク->show();
  Txt摘要文->setFocus();
}

// ---------------------------------------------------------------- the copy for the save

void SlipScreen::商品画面データを変数に代入(std::vector<QString>& 商品ID, std::vector<double>& 数量,
                                             std::vector<double>& 販売金額, std::vector<double>& 税込金額,
                                             std::vector<double>& 課税率, std::vector<int16_t>& 貸借区分,
                                             std::vector<QString>& 商品メモ, std::vector<QString>& 請求書用品名) {
  // Writes by index, so each list must already hold at least 商品行数 entries; empty goods rows are
  // copied too and keep their place.
  for (int i = 0; i < 商品行数; ++i) {
    const size_t k = size_t(i);
    // The sign has to be set before the quantity below uses it: 3 sold become -3, 3 bought stay 3.
    // For another kind of slip the caller's value remains in force.
    if (現在処理項目 == "売上") 貸借区分[k] = -1;
    else if (現在処理項目 == "仕入" || 現在処理項目 == "在庫調整") 貸借区分[k] = 1;
    商品ID[k] = Lbl商品ID[i]->text();
    数量[k] = 数(Txt入出庫数[i]) * 貸借区分[k];
    販売金額[k] = 数(Txt税抜額[i]);
    税込金額[k] = 数(Txt税込額[i]);
    // The rate box may carry a percent sign, so only its leading number is read.
    課税率[k] = 先頭の数(Txt課税率[i]->text());
    商品メモ[k] = Txt商品メモ[i]->text().trimmed();
    請求書用品名[k] = Txt請求書用品名[i]->text().trimmed();
  }
}
