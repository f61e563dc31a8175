// The rest of a goods line of the quote entry screen: purchase price,
// quantity, unit, amounts, rate, memo and printed name; the list's totals,
// stock figures and merging of equal goods; saving and reopening.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QGroupBox>
#include <cmath>

#include "books/breakdown_scratch.h"
#include "books/journal_delete.h"
#include "common/byte_width.h"
#include "common/ui/named_box.h"
#include "common/ui/input_mode.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_registry.h"
#include "counter/slip_goods.h"
#include "counter/ui/breakdown_dialog.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "print_forms/quote_entry.h"
#include "print_forms/ui/quote_entry_screen.h"
#include "print_forms/ui/quote_entry_screen_parts.h"

using namespace control_array;
using namespace quote_entry_parts;
using msgbox::MsgBox;

namespace {

// Rounding to six decimals before printing drops binary noise: 0.07 * 100 is 7.000000000000001 and
// comes out as "7", while 7.5 stays "7.5".
QString 率文字(double 率) { return QString::number(std::round(率 * 1e6) / 1e6, 'g', 15); }

QString コンマ抜き(const QString& s) {
  QString t = s.trimmed();
  t.remove(',');
  return t;
}

}  // namespace

// ---------------------------------------------------------------- wiring

void QuoteEntryScreen::明細欄接続() {
  Com単位参照 = ボタン(this, "Com単位参照", "参照", QRectF(0, 0, 500, 270));
  Com単位参照->hide();
  押下で動作(Com単位参照, [this](Qt::MouseButton) { 障害表示(this, [&] { 単位参照(); }); });
  for (int i = 0; i < 行数; ++i) {
    入力モード設定(Txt入出庫数[i], 入力モード::オフ);
    // textChanged also fires when code fills the box, so the limit holds for formatted quantities
    // as well. Sign, comma and decimal point count as characters: "-12.50" has six and passes,
    // "-123.50" has seven and is cleared. The clear fires the signal again, and that second call
    // returns at once because the text is empty.
    connect(Txt入出庫数[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
      if (t.size() <= 6) return;
      障害表示(this, [&] {
        MsgBox("桁数が大き過ぎます。", msgbox::vbOKOnly);
        Txt入出庫数[i]->clear();
        Txt入出庫数[i]->setFocus();
      });
    });
    Txt税抜額[i]->setToolTip("販売時の税込価格　= / + 税込み価格");
    Txt税込額[i]->setToolTip("税抜き価格　= * + 税抜き価格");
    Txt課税率[i]->setToolTip(
        "クリックで税率リストが表示されます。　シフトキーを押しながらクリックしてから　直接キー入力出来ます");
  }
}

// ---------------------------------------------------------------- focus in

bool QuoteEntryScreen::明細欄入り(QWidget* w) {
  // Returns true when the widget is one of the goods boxes, false when another part of the screen
  // has to deal with it. 入力前文字 keeps the text found on entry; the leave steps compare with it to
  // decide whether the document counts as changed. On a line without a product the focus is sent
  // to Txt型式, because price, quantity and amounts mean nothing until a product is chosen.
  if (const int i = 行番号(TXT単価, w); i >= 0) {
    現在行 = i;
    入力前文字 = TXT単価[i]->text();
    if (空(Lbl商品ID[i]->text())) Txt型式[i]->setFocus();
    電卓対象欄 = "TXT単価";
    電卓対象行 = i;
    電卓表示位置 = QPointF(screen::pixelsToTwipsX(w->mapToGlobal(QPoint(0, w->height())).x()),
                           screen::pixelsToTwipsY(w->mapToGlobal(QPoint(0, w->height())).y()));
    Com電卓->show();
    表示枠食み出し隠れ修正(i);
    return true;
  }
  if (const int i = 行番号(Txt入出庫数, w); i >= 0) {
    if (空(Lbl商品ID[i]->text())) {
      Txt型式[i]->setFocus();
      return true;
    }
    現在行 = i;
    入力前文字 = Txt入出庫数[i]->text();
    Txt入出庫数[i]->selectAll();
    表示枠食み出し隠れ修正(i);
    return true;
  }
  if (const int i = 行番号(Txt単位, w); i >= 0) {
    if (空(Lbl商品ID[i]->text())) {
      Txt型式[i]->setFocus();
      return true;
    }
    現在行 = i;
    入力前文字 = Txt単位[i]->text();
    // The button is a child of the screen, not of the line's panel, so the right edge of the unit
    // box has to be translated into the screen's own coordinates.
    const QPoint p = Txt単位[i]->mapTo(this, QPoint(Txt単位[i]->width(), 0));
    Com単位参照->move(p);
    Com単位参照->resize(Com単位参照->width(), Txt単位[i]->height());
    Com単位参照->show();
    Com単位参照->raise();
    return true;
  }
  for (QLineEdit* const* 列 : {Txt税抜額.data(), Txt税込額.data()}) {
    for (int i = 0; i < 行数; ++i) {
      if (列[i] != w) continue;
      // Taken before the user edits the amount. 金額出 compares it with the recalculated unit price
      // and rewrites the breakdown memos filed under the old price when the two differ.
      旧売単価 = 数(Lbl売単価[i]);
      入力前文字 = 列[i]->text();
      if (空(Lbl商品ID[i]->text())) {
        Txt型式[i]->setFocus();
        return true;
      }
      列[i]->selectAll();
      電卓対象欄 = 列 == Txt税抜額.data() ? "Txt税抜額" : "Txt税込額";
      電卓対象行 = i;
      const QPoint g = w->mapToGlobal(QPoint(0, w->height()));
      電卓表示位置 = QPointF(screen::pixelsToTwipsX(g.x()), screen::pixelsToTwipsY(g.y()));
      Com電卓->show();
      表示枠食み出し隠れ修正(i);
      return true;
    }
  }
  if (const int i = 行番号(Txt課税率, w); i >= 0) {
    if (空(Lbl商品ID[i]->text())) {
      Txt課税率[i]->clear();
      Txt型式[i]->setFocus();
    }
    入力前文字 = Txt課税率[i]->text();
    return true;
  }
  if (const int i = 行番号(Txt商品メモ, w); i >= 0) {
    if (空(Lbl商品ID[i]->text())) Txt型式[i]->setFocus();
    入力前文字 = Txt商品メモ[i]->text();
    if (Lbl商品行数->text() != "２行") HScroll1->setValue(1);
    return true;
  }
  if (const int i = 行番号(Txt請求書用品名, w); i >= 0) {
    if (空(Lbl商品ID[i]->text())) {
      Txt型式[i]->setFocus();
      return true;
    }
    入力前文字 = Txt請求書用品名[i]->text();
    // Typing starts in direct input; the input method resumes in hiragana.
    Txt請求書用品名[i]->setInputMethodHints(Qt::ImhPreferLatin);
    事象::描画処理();
    if (Lbl商品行数->text() != "２行") HScroll1->setValue(1);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- focus out

bool QuoteEntryScreen::明細欄出(QWidget* w) {
  // Mirror of 明細欄入り: finds the column the widget belongs to and runs its leave step, true meaning
  // it was handled. Price, quantity, amounts and rate recalculate the line; unit, memo and printed
  // name have no effect on the figures and just mark the document as changed.
  if (const int i = 行番号(TXT単価, w); i >= 0) {
    単価出(i);
    return true;
  }
  if (const int i = 行番号(Txt入出庫数, w); i >= 0) {
    数量出(i);
    return true;
  }
  if (const int i = 行番号(Txt単位, w); i >= 0) {
    // A press on the unit button still needs it.
    if (QApplication::widgetAt(QCursor::pos()) != Com単位参照) Com単位参照->hide();
    if (Txt単位[i]->text() != 入力前文字) 変更中表示();
    return true;
  }
  if (const int i = 行番号(Txt税抜額, w); i >= 0) {
    金額出(i, true);
    return true;
  }
  if (const int i = 行番号(Txt税込額, w); i >= 0) {
    金額出(i, false);
    return true;
  }
  if (const int i = 行番号(Txt課税率, w); i >= 0) {
    税率出(i);
    return true;
  }
  for (const auto* 列 : {&Txt商品メモ, &Txt請求書用品名})
    if (const int i = 行番号(*列, w); i >= 0) {
      if ((*列)[size_t(i)]->text() != 入力前文字) 変更中表示();
      return true;
    }
  return false;
}

// A changed purchase price may put another product on the line. 同価格商品ID first looks for one with
// the same class, model and price; if there is none, 窓口.価格変更 is asked for an ID. An empty answer
// falls back to the product already there, and 商品行表示 then redraws the line from the resulting ID.
void QuoteEntryScreen::単価出(int i) {
  Com電卓->hide();
  QString t = TXT単価[i]->text();
  double v0 = 0;
  if (!空(t) && !vb::IsNumeric(コンマ抜き(t), &v0)) {
    MsgBox("仕入単価は数字でなければなりません", msgbox::vbOKOnly);
    TXT単価[i]->setFocus();
    return;
  }
  const double v = 空(t) ? 0 : FUNコンマ除去数値(t);
  if (v < 0) {
    MsgBox("マイナスの仕入価格は登録出来ません", msgbox::vbOKOnly);
    TXT単価[i]->setFocus();
    return;
  }
  // An unchanged price keeps the line as the user set it.
  if (TXT単価[i]->text() == 入力前文字) return;
  事象::描画処理();
  const QString P = Lbl商品ID[i]->text();
  const QString C = FUN分類1ID取得(Lbl品種[i]->text());
  const QString N = Txt型式[i]->text();
  if (空(P) || 空(N)) return;
  QString Q = 同価格商品ID(C, N, v);
  if (Q.isEmpty()) {
    商品_マスター登録FORM_位置設定();
    Q = 窓口.価格変更(P, C, N, v);
  }
  if (Q.isEmpty()) Q = P;
  QString 無し;
  商品行表示(Q, i, 無し);
  if (TXT単価[i]->text() != 入力前文字) 変更中表示();
  一覧表再計算();
  if (空(Lbl商品ID[i]->text())) TXT単価[i]->setFocus();
}

// Rebuilds both amounts as unit price times quantity. With a tax-exclusive unit price of 1,000, a
// tax-inclusive one of 1,100 and a quantity of 3, the boxes receive 3,000 and 3,300. Nothing
// happens on a line without a model or product ID.
void QuoteEntryScreen::数量出(int i) {
  if (Txt型式[i]->text().isEmpty()) return;
  商品読出し r;
  QString id = Lbl商品ID[i]->text();
  if (空(id)) return;
  商品の型式単価残数読み出し(見積処理年月, id, r);
  const double q = コンマ抜き(Txt入出庫数[i]->text()).toDouble();
  const double c = 数(TXT単価[i]);
  const double u = 数(Lbl売単価[i]);
  // Without a unit price on the line the stored selling price stands in as the tax-exclusive one.
  // The tax-inclusive box written below is provisional in that case: 一覧表再計算 rebuilds it from the
  // tax-exclusive amount and the rate.
  const double e = 空(Lbl売単価[i]->text()) ? r.売り価格 : FUN税抜額(u, 数(Txt課税率[i]));
  if (Fun入出数と金額チェック(q, c, false) == 1) {
    Txt入出庫数[i]->clear();
    Txt入出庫数[i]->setFocus();
    return;
  }
  Txt入出庫数[i]->setText(FUN数量文字(q));
  Txt税抜額[i]->setText(書式(e * q, "#,###"));
  Txt税込額[i]->setText(書式(u * q, "#,###"));
  if (Txt入出庫数[i]->text() != 入力前文字) 変更中表示();
  一覧表再計算();
}

// Shared by both amount boxes. 税額計算 works out the tax-exclusive and tax-inclusive amounts from
// whichever side was typed, the unit price follows from the tax-inclusive amount and the quantity,
// and after that the breakdown memos are rewritten, equal goods merged and totals refreshed.
void QuoteEntryScreen::金額出(int i, bool 税抜欄) {
  Com電卓->hide();
  QLineEdit* 欄 = 税抜欄 ? Txt税抜額[i] : Txt税込額[i];
  if (見積金額限度値(欄->text()) > 見積金額上限) {
    MsgBox(税抜欄 ? "税抜額が大き過ぎます" : "税込額が多すぎます", msgbox::vbOKOnly);
    if (!税抜欄) 欄->clear();
    欄->setFocus();
    return;
  }
  const double q = 数(Txt入出庫数[i]), r = 数(Txt課税率[i]);
  QString t = 欄->text();
  double 抜 = 0, 込 = 0;
  税額計算(t, 税抜欄 ? "税抜" : "税込", 抜, 込, r);
  Txt税抜額[i]->setText(書式(抜, "#,###"));
  Txt税込額[i]->setText(書式(込, "#,###"));
  Lbl売単価[i]->setText(書式(FUN税込売り単価計算(込, q), "#,###"));
  // A non-zero amount needs a quantity of the same sign. -2,000 with a quantity of -2 passes,
  // -2,000 with 2 is refused, and so is a non-zero amount while the quantity is 0. An amount of 0
  // is accepted whatever the quantity.
  if (抜 != 0 && (q == 0 || (抜 > 0) != (q > 0))) {
    MsgBox("出庫数が 未入力か \r\r又は 出庫数と 売価の ＋ － が違います\r\r入力し直して下さい",
           msgbox::vbOKOnly + msgbox::vbCritical, "入力間違い");
    欄->clear();
    欄->setFocus();
    return;
  }
  const double n = 数(Lbl売単価[i]);
  // The memos are looked up by product and tax-inclusive unit price, so they must follow the price
  // before 同一商品を一行に集約 may change or clear lines.
  if (n != 旧売単価) 商品内訳メモ税込単価欄の書き換え(Lbl商品ID[i]->text(), 旧売単価, n);
  同一商品を一行に集約(i);
  if (欄->text() != 入力前文字) 変更中表示();
  一覧表再計算();
}

// The tax-exclusive amount is the fixed side here. A new rate changes the tax-inclusive amount
// and, through it, the unit price; the merge runs afterwards because it reads those figures from
// the boxes.
void QuoteEntryScreen::税率出(int i) {
  if (空(Lbl商品ID[i]->text())) return;
  const double r = 数(Txt課税率[i]);
  QString t = Txt税抜額[i]->text();
  double 抜 = 0, 込 = 0;
  税額計算(t, "税抜", 抜, 込, r);
  行.課税率[size_t(i)] = r;
  Txt税抜額[i]->setText(書式(抜, "#,###"));
  Txt税込額[i]->setText(書式(込, "#,###"));
  Lbl売単価[i]->setText(書式(FUN税込売り単価計算(込, 数(Txt入出庫数[i])), "#,###"));
  同一商品を一行に集約(i);
  if (Txt課税率[i]->text() != 入力前文字) 変更中表示();
  一覧表再計算();
}

// ---------------------------------------------------------------- keys

void QuoteEntryScreen::次の空き行へ() {
  const int16_t n = FUN空き行検索(30);
  if (n < 0) {
    if (Lbl商品行数->text() != "２行") HScroll1->setValue(0);
    Com保存->setFocus();
  } else {
    Txt型式[n]->setFocus();
  }
}

void QuoteEntryScreen::商品入力終了() {
  (帳票区分 == "見積書" ? static_cast<QWidget*>(Txt受渡期日) : Com保存)->setFocus();
  if (Lbl商品行数->text() != "２行") HScroll1->setValue(0);
}

// True means the key was used up here, false leaves it to the box. Enter walks along the line:
// price, quantity, unit, amount, memo. From the rate box it goes to the tax-inclusive amount.
bool QuoteEntryScreen::明細欄キー(QWidget* w, QKeyEvent* k) {
  const int key = k->key();
  const bool 終端キー = key == Qt::Key_End || key == Qt::Key_PageDown || key == Qt::Key_F12;
  if (const int i = 行番号(TXT単価, w); i >= 0) {
    if (key == Qt::Key_F9) {
      電卓実行();
      return true;
    }
    if (Enterか(k)) {
      Txt入出庫数[i]->setFocus();
      return true;
    }
    return false;
  }
  if (const int i = 行番号(Txt入出庫数, w); i >= 0) {
    if (key == Qt::Key_Escape) {
      商品行クリアー(i);
      一覧表再計算();
      Txt型式[i]->setFocus();
      return true;
    }
    if (Enterか(k)) {
      Txt単位[i]->setFocus();
      return true;
    }
    // Cursor and erasing keys pass before the 数量追加可 test; otherwise a box that takes no more
    // characters could not be corrected.
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Backspace || key == Qt::Key_Delete) return false;
    if (!k->text().isEmpty() && !数量追加可(Txt入出庫数[i]->text())) {
      事象::描画処理();
      Txt入出庫数[i]->setText(Txt入出庫数[i]->text().trimmed());
      Txt入出庫数[i]->end(false);
      beep::鳴らす();
      return true;
    }
    return false;
  }
  if (const int i = 行番号(Txt単位, w); i >= 0) {
    if (key == Qt::Key_F9) {
      単位参照();
      return true;
    }
    if (Enterか(k)) {
      // Through the tax-exclusive box first, as its leave step must run.
      Txt税抜額[i]->setFocus();
      if (FUN設定値読込み("販売価格入力優先順位") != "税抜き価格") Txt税込額[i]->setFocus();
      return true;
    }
    return false;
  }
  if (const int i = 行番号(Txt税抜額, w); i >= 0) {
    if (終端キー) return true;
    if (key == Qt::Key_Right) Txt税込額[i]->setFocus();
    else if (key == Qt::Key_F9) 電卓実行();
    else if (Enterか(k)) Txt商品メモ[i]->setFocus();
    else return false;
    return true;
  }
  if (const int i = 行番号(Txt税込額, w); i >= 0) {
    if (終端キー) return true;
    if (key == Qt::Key_Left) Txt税抜額[i]->setFocus();
    else if (key == Qt::Key_F9) 電卓実行();
    else if (Enterか(k)) Txt商品メモ[i]->setFocus();
    else return false;
    return true;
  }
  if (const int i = 行番号(Txt課税率, w); i >= 0) {
    if (終端キー) return true;
    if (Enterか(k)) {
      Txt税込額[i]->setFocus();
      return true;
    }
    return false;
  }
  if (const int i = 行番号(Txt商品メモ, w); i >= 0) {
    if (終端キー) {
      商品入力終了();
      return true;
    }
    if (Enterか(k)) {
      // The layout decides which box ends the line. In "２行" the order is printed name, memo, next
      // free line; otherwise it is memo, printed name, next free line.
      if (Lbl商品行数->text() != "２行") Txt請求書用品名[i]->setFocus();
      else 次の空き行へ();
      return true;
    }
    return false;
  }
  if (const int i = 行番号(Txt請求書用品名, w); i >= 0) {
    if (終端キー) {
      商品入力終了();
      return true;
    }
    if (Enterか(k)) {
      if (Lbl商品行数->text() != "２行") 次の空き行へ();
      else Txt商品メモ[i]->setFocus();
      return true;
    }
    return false;
  }
  return false;
}

void QuoteEntryScreen::税込額キー(int i, int キー) {
  if (キー == -1) {
    次の空き行へ();
    return;
  }
  if (キー == 13) Txt商品メモ[i]->setFocus();
}

bool QuoteEntryScreen::明細欄押下(QWidget* w, QMouseEvent* m) {
  const int i = 行番号(Txt課税率, w);
  if (i < 0) return false;
  if (空(Lbl商品ID[i]->text())) return true;
  // The other modifiers are tested too, so that Shift alone opens the box for typing; Shift with
  // Ctrl still brings up the list.
  if ((m->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier) {
    Txt課税率[i]->setFocus();
    Txt課税率[i]->selectAll();
    return true;
  }
  課税率選択前文字 = Txt課税率[i]->text();
  const QPoint 位置 = 税率一覧位置(Picture一商品分[i], Txt課税率[i]);
  Txt課税率[i]->setFocus();
  // Set by hand because setFocus raises no focus event when the box already has the focus, and 税率出
  // must compare with the text from before the list.
  入力前文字 = 課税率選択前文字;
  const int id = 窓口.税率選択(位置);
  // The fetched rate is a fraction and the box holds a percentage: 0.08 becomes "8". An ID of 0
  // means nothing was chosen and the former text returns.
  if (id != 0) Txt課税率[i]->setText(率文字(FUN税率取得(id) * 100));
  else Txt課税率[i]->setText(課税率選択前文字);
  // Moving on makes the rate box lose the focus, and it is that leave step, 税率出, that applies the
  // chosen rate to the amounts.
  Txt税込額[i]->setFocus();
  表示枠食み出し隠れ修正(i);
  return true;
}

// ---------------------------------------------------------------- unit and comments

void QuoteEntryScreen::単位参照() {
  const int L = 現在行;
  QWidget* w = screen_registry::作成(QStringLiteral("選択_バーコード単位"), this);
  const QPoint p = Txt単位[L]->mapToGlobal(QPoint(Txt単位[L]->width() + screen::twipsToPixelsX(100), 0));
  if (w) w->move(p);
  const QString 名 = 窓口.単位名 ? 窓口.単位名(p) : screen_registry::呼出し(w, "Fun単位名").toString();
  if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w;
  else if (w && !w->isVisible()) delete w;
  if (名 != "キャンセル" && !名.isEmpty()) Txt単位[L]->setText(名);
  Com単位参照->hide();
  Txt税抜額[L]->setFocus();
}

void QuoteEntryScreen::品内訳メモ() {
  const int L = 現在行;
  if (空(Lbl商品ID[L]->text())) return;
  const double u = 数(Lbl売単価[L]);
  // 70 twips above the panel's lower edge, kept on the display.
  QPoint p = Picture一商品分[L]->mapToGlobal(QPoint(0, Picture一商品分[L]->height() - screen::twipsToPixelsY(70)));
  p.setX(Lbl商品ID[L]->mapToGlobal(QPoint(0, 0)).x());
  QString 結果 = 窓口.内訳表示
                     ? 窓口.内訳表示(Lbl商品ID[L]->text(), u, Lbl品種[L]->text(), Txt型式[L]->text(),
                                     Txt税抜額[L]->text(), Txt税込額[L]->text(), Lbl見積書ID->text(), p)
                     : QString();
  if (空(Lbl変更確認->text())) Lbl変更確認->setText(結果);
  背景設定(Lbl品種[L], FUN仮商品内訳メモ有無確認(Lbl商品ID[L]->text(), u) == 1 ? 内訳有り色 : 行地色);
  Txt型式[L]->setFocus();
}

// ---------------------------------------------------------------- recalculation

void QuoteEntryScreen::各商品欄の税込み額再計算と再表示() {
  // The tax-exclusive amount is the master figure: the tax-inclusive amount is rebuilt as that
  // amount plus its tax, and the unit price is then derived from the result. Changing this order
  // would derive the unit price from stale amounts.
  for (int i = 0; i < 行数; ++i) {
    const double e = 数(Txt税抜額[i]), r = 数(Txt課税率[i]);
    Txt税込額[i]->setText(書式(e + FUN消費税額(e, r), "#,#"));
    // A product without a quantity yet has no amount to take a unit price
    // from: it keeps the stored price it was put on the line with, which
    // its quantity then multiplies.
    const double q = 数(Txt入出庫数[i]);
    if (q == 0 && !空(Lbl商品ID[i]->text())) continue;
    Lbl売単価[i]->setText(書式(FUN税込売り単価計算(数(Txt税込額[i]), q), "#,###"));
  }
}

void QuoteEntryScreen::前残数修正() {
  std::vector<QString> id(行数);
  std::vector<double> q(行数);
  for (int i = 0; i < 行数; ++i) {
    id[size_t(i)] = 空(Lbl商品ID[i]->text()) ? QString() : Lbl商品ID[i]->text();
    q[size_t(i)] = 数(Txt入出庫数[i]);
  }
  const std::vector<double> s = 前残数一覧(id, q, 見積処理年月);
  for (int i = 0; i < 行数; ++i)
    if (!id[size_t(i)].isEmpty()) Lbl前残[i]->setText(FUN数量文字(s[size_t(i)]));
}

void QuoteEntryScreen::合計欄再計算() {
  std::array<double, 見積商品行数> c{}, q{}, e{}, r{};
  for (int i = 0; i < 行数; ++i) {
    c[size_t(i)] = 数(TXT単価[i]);
    q[size_t(i)] = 数(Txt入出庫数[i]);
    e[size_t(i)] = 数(Txt税抜額[i]);
    r[size_t(i)] = 数(Txt課税率[i]);
  }
  const 見積合計 s = 見積合計計算(c, q, e, r);
  for (size_t i = 0; i < size_t(行数); ++i) {
    行.販売金額[i] = e[i];
    行.税込金額[i] = e[i] + s.行税[i];
  }
  Lbl税抜き合計->setText(書式(s.税抜, "#,###"));
  Lbl税込合計->setText(書式(s.税抜 + s.税, "#,###"));
  Lbl税抜売価の合計->setText(書式(s.税抜, "#,###"));
  Lbl仕入総額->setText(書式(s.仕入, "#,###"));
  Lbl差益->setText(書式(s.税抜 - s.仕入, "#,###"));
  Lbl税込の合計->setText(書式(s.税抜 + s.税, "#,###"));
}

// Run after a change to a line. The totals are made from the purchase prices, quantities,
// tax-exclusive amounts and rates in the boxes, so these must hold their new values before this is
// called; no figures are passed in.
void QuoteEntryScreen::一覧表再計算() {
  各商品欄の税込み額再計算と再表示();
  前残数修正();
  合計欄再計算();
}

void QuoteEntryScreen::同一商品を一行に集約(int k) {
  for (int j = 0; j < 行数; ++j)
    if (j != k && Lbl商品ID[j]->text() == Lbl商品ID[k]->text()) 同一商品を一行に集約SUB(j, k);
}

void QuoteEntryScreen::同一商品を一行に集約SUB(int j, int k) {
  auto 読む = [this](int i) {
    集約行 r;
    r.商品ID = Lbl商品ID[i]->text();
    r.売単価 = 数(Lbl売単価[i]);
    r.数量 = 数(Txt入出庫数[i]);
    r.税抜額 = 数(Txt税抜額[i]);
    r.税込額 = 数(Txt税込額[i]);
    r.率文字 = Txt課税率[i]->text();
    return r;
  };
  集約行 他 = 読む(j), 先 = 読む(k);
  // A refusal leaves both lines as they were. On agreement 先 carries the combined figures, which
  // are written to line k before line j is cleared.
  if (!同一商品集約(他, 先)) return;
  Txt入出庫数[k]->setText(FUN数量文字2(先.数量));
  Txt税抜額[k]->setText(書式(先.税抜額, "#,###"));
  Txt税込額[k]->setText(書式(先.税込額, "#,###"));
  Lbl売単価[k]->setText(書式(先.売単価, "#,##"));
  Txt課税率[k]->setText(他.率文字);
  商品行クリアー(j);
}

void QuoteEntryScreen::商品画面データを変数に代入(見積商品行& 出) {
  for (int i = 0; i < 行数; ++i) {
    const size_t k = size_t(i);
    出.貸借区分[k] = -1;
    出.商品ID[k] = Lbl商品ID[i]->text();
    // Quantities are stored with the sign of 貸借区分, which is -1 here: 3 on the screen becomes -3 in
    // the record, and a typed -2 becomes 2.
    出.数量[k] = コンマ抜き(Txt入出庫数[i]->text()).toDouble() * 出.貸借区分[k];
    出.販売金額[k] = 数(Txt税抜額[i]);
    出.税込金額[k] = 数(Txt税込額[i]);
    出.課税率[k] = 数(Txt課税率[i]);
    出.商品メモ[k] = Txt商品メモ[i]->text().trimmed();
    出.請求書用品名[k] = Txt請求書用品名[i]->text().trimmed();
    出.単位[k] = Txt単位[i]->text().trimmed();
  }
}

int QuoteEntryScreen::FUN商品登録数確認() const {
  int n = 0;
  for (int i = 0; i < 行数; ++i)
    if (!空(Lbl商品ID[i]->text())) ++n;
  return n;
}

// ---------------------------------------------------------------- saving

int QuoteEntryScreen::FUN保存前点検() {
  // Returns 0 when the document may be saved and 1 at the first problem found; the later checks do
  // not run then. It is not a pure test: a blank customer code is filled in on the way.
  日付エラー文.clear();
  if (FUN日付変換(Txt年->text() + "/" + Txt月->text() + "/" + Txt日->text(), "yyyy/mm/dd", 日付エラー文) == "ER") {
    MsgBox(日付エラー文, msgbox::vbOKOnly);
    Txt年->setFocus();
    return 1;
  }
  // A document already turned into a sale must not be overwritten; saving it as a separate page
  // stays possible, as that makes a new document.
  if (!Option別頁保存->isChecked() && Lbl売上有無->text() == "売上処理済み") {
    beep::鳴らす();
    MsgBox(帳票区分 == "見積書" ? "売上処理済みの データは 上書き保存は 出来ません"
                                 : "売上処理済みの データは 再保存は 出来ません",
           msgbox::vbOKOnly);
    Comキャンセル->setEnabled(true);
    Comキャンセル->setFocus();
    return 1;
  }
  if (Txt担当者->text().isEmpty()) {
    MsgBox("担当者が 設定されてません", msgbox::vbOKOnly);
    Txt担当者->setFocus();
    return 1;
  }
  // The document keeps the staff member the box names, also by a code typed
  // and never confirmed with Enter; a text that names nobody is refused.
  if (!名指し欄を読む(Txt担当者, 名指し区分::担当者)) return 1;
  if (空(Lbl顧客コード->text())) {
    選択顧客ID = "000000";
    Lbl顧客コード->setText("000000");
  }
  if (空(Txt氏名->text())) {
    MsgBox("顧客名が設定されてません", msgbox::vbOKOnly + msgbox::vbCritical);
    return 1;
  }
  for (int i = 0; i < 行数; ++i)
    if (!空(Lbl商品ID[i]->text()) && 数(Txt入出庫数[i]) == 0) {
      MsgBox("入出庫数が設定されてません", msgbox::vbOKOnly);
      Txt入出庫数[i]->setFocus();
      return 1;
    }
  for (int i = 0; i < 行数; ++i)
    if (FUNバイト長(Txt商品メモ[i]->text()) > 32) {
      MsgBox(QString::number(i + 1) + " 行目の 商品メモの文字数が 長すぎます", msgbox::vbOKOnly + msgbox::vbCritical);
      Txt商品メモ[i]->setFocus();
      return 1;
    }
  for (int i = 0; i < 行数; ++i)
    if (FUNバイト長(Txt請求書用品名[i]->text()) > 70) {
      MsgBox(QString::number(i + 1) + " 行目の 印字される品名の 文字数が長すぎます",
             msgbox::vbOKOnly + msgbox::vbCritical);
      Txt請求書用品名[i]->setFocus();
      return 1;
    }
  if (FUN商品登録数確認() == 0) {
    MsgBox("商品が なにも入力されてません", msgbox::vbOKOnly);
    Txt入出庫数[0]->setFocus();
    return 1;
  }
  return 0;
}

void QuoteEntryScreen::保存_Click() {
  // Cancel stays disabled while checks, question and writing run, so each way out of this method
  // has to leave it enabled again.
  Comキャンセル->setEnabled(false);
  if (FUN保存前点検() == 1) {
    Comキャンセル->setEnabled(true);
    return;
  }
  QString 番号 = Lbl見積書ID->text();
  const bool 既存 = vb::IsNumeric(番号);
  const QString 件名 = Txt見積件名->text();
  QString 問;
  if (!既存) 問 = "保存(書込み)します。";
  else if (Option上書保存->isChecked())
    問 = "見積り番号[ " + 番号 + " ]\r\r見積り件名[ " + 件名 + " ] を\r\r上書きで 保存します。";
  else
    問 = "入力済みの 見積り番号[ " + 番号 + " ]と 別頁で\r\r見積り書 件名[ " + 件名 + " ]として 新たに 保存します。";
  問 += "\r\r確認よろしいですか";
  if (MsgBox(問, msgbox::vbYesNo + msgbox::vbInformation) != msgbox::vbYes) {
    Comキャンセル->setEnabled(true);
    return;
  }
  try {
    保存実行(番号);
  } catch (const 見積保存エラー& e) {
    Comキャンセル->setEnabled(true);
    // The wrapper names the stage that failed, but the user should see the underlying cause, so 原因
    // is preferred when it is set and the stage is appended to the details.
    障害文面 文面 = 画面障害文(e.原因 ? e.原因 : std::current_exception(), this);
    文面.詳細 += "\r\r" + e.段階;
    障害通知(文面, QStringLiteral("保存できませんでした。何も書き込まれていません。"));
    return;
  }
  Lbl見積書ID->setText(番号);
  Lbl変更確認->clear();
  for (QPushButton* b : {Comキャンセル, Com売上編入, Comプレビュー, Com削除, Com印刷}) b->setEnabled(true);
  // The result is unprocessed in either case, because FUN保存前点検 lets a processed document through
  // only as a separate page.
  Lbl売上有無->setText("売上未処理");
  色設定(Lbl売上有無, QPalette::WindowText, 黒);
}

// 番号 goes in and out: 見積保存 receives the current ID and can put the saved document's number in its
// place, which 保存_Click then displays.
void QuoteEntryScreen::保存実行(QString& 番号) {
  見積見出し入力 h;
  h.年 = Txt年->text();
  h.月 = Txt月->text();
  h.日 = Txt日->text();
  h.見積件名 = Txt見積件名->text();
  h.担当者名 = Txt担当者->text();
  h.顧客コード = Lbl顧客コード->text();
  h.氏名 = Txt氏名->text();
  h.読み仮名 = Txt読み仮名->text();
  h.郵便番号 = Txt郵便番号->text();
  h.電話番号 = Txt電話番号->text();
  h.住所 = Txt住所->text();
  h.受渡期日 = Txt受渡期日->text();
  h.受渡場所 = Txt受渡場所->text();
  h.取引方法 = Txt取引方法->text();
  h.有効期限 = Txt有効期限->text();
  h.処理年月 = 見積処理年月;
  商品画面データを変数に代入(行);
  見積保存(帳票区分, 番号, Option上書保存->isChecked(), h, 行);
  // After one save the same document is open, so the next save overwrites it. This line is not
  // reached when 見積保存 throws, which keeps the user's choice for another try.
  Option上書保存->setChecked(true);
}

// ---------------------------------------------------------------- reopening

bool QuoteEntryScreen::SUB修正(const QString& 番号) {
  // A document deleted at another workstation leaves the screen as it was.
  if (!db::scalar(共通接続, QStringLiteral("SELECT 1 FROM %1 WHERE 見積ID = ?").arg(見積表名), {番号}).isValid()) {
    MsgBox("番号 [ " + 番号 + " ] の データは 見つかりません\r\r他の端末で 削除された可能性が あります",
           msgbox::vbOKOnly + msgbox::vbExclamation);
    return false;
  }
  行 = {};
  商品変数の初期化();
  画面_クリアー();
  Lbl見積書ID->setText(番号);
  見積見出し h;
  見積商品以外のデーターを変数に代入(帳票区分, 番号, h);
  見積商品データーを変数に代入(帳票区分, 番号, 行);
  // The lines must be on the screen first: the loop below takes product IDs and unit prices from
  // the labels, not from 行. The working memos made next must also exist before that loop asks
  // which lines have any.
  修正入出庫();
  商品内訳メモ仮作成(番号, 帳票区分 == "見積書" ? "見積入力" : "仮納品書入力");
  for (int i = 0; i < 行数; ++i) {
    if (!空(Lbl商品ID[i]->text())) {
      背景設定(Lbl品種[i],
               FUN仮商品内訳メモ有無確認(Lbl商品ID[i]->text(), 数(Lbl売単価[i])) == 1 ? 内訳有り色 : 行地色);
    } else {
      行.数量[size_t(i)] = 0;
      行.販売金額[size_t(i)] = 0;
      行.貸借区分[size_t(i)] = 0;
    }
  }
  見積書登録客読込み表示(h);
  QString err;
  // left(10) cuts the stored value down to its date. The three boxes get era year, month and day,
  // and FUN保存前点検 joins them with slashes and converts them back before saving.
  Txt年->setText(FUN日付変換(h.日付.left(10), "gee", err));
  Txt月->setText(FUN日付変換(h.日付.left(10), "mm", err));
  Txt日->setText(FUN日付変換(h.日付.left(10), "dd", err));
  const bool 売上済 = h.売上完了済 == "売上済み";
  Lbl売上有無->setText(売上済 ? "売上処理済み" : "売上未処理");
  色設定(Lbl売上有無, QPalette::WindowText, 売上済 ? QColor(255, 0, 0) : 黒);
  Txt見積件名->setText(h.見積件名);
  Txt担当者->setText(FUN担当者名取得(h.担当者ID));
  Txt受渡期日->setText(h.受渡期日);
  Txt受渡場所->setText(h.受渡場所);
  Txt取引方法->setText(h.取引方法);
  Txt有効期限->setText(h.有効期限);
  // Cleared after the boxes are filled, so that a freshly opened document does not count as
  // changed.
  Lbl変更確認->clear();
  // The box in use compares with the stored text from now on.
  欄入り(focusWidget());
  if (!空(Txt読み仮名->text())) Txt月->setFocus();
  raise();
  return true;
}

void QuoteEntryScreen::見積書登録客読込み表示(const 見積見出し& h) {
  選択顧客ID = h.顧客ID;
  Lbl顧客コード->setText(h.顧客ID);
  Txt氏名->setText(h.顧客名);
  Txt読み仮名->setText(h.かな名);
  Txt住所->setText(h.住所);
  Txt郵便番号->setText(郵便番号表示(h.郵便番号.trimmed()));
  Txt電話番号->setText(h.電話番号);
}

void QuoteEntryScreen::修正入出庫() {
  一覧表初期表示_商品欄();
  一覧表再計算();
}
