// The goods lines of the slip screen: product entry by name, picker,
// barcode, in-store label and new registration; unit price, quantity,
// amounts and rate; recalculation, stock and merging; memo boxes.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>

#include "books/breakdown_scratch.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/product_search.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/byte_width.h"
#include "common/text_helpers.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "common/ui/product_search_keys.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "counter/customer_display.h"
#include "counter/slip_goods.h"
#include "counter/slip_reload.h"
#include "counter/ui/slip_screen.h"
#include "counter/ui/breakdown_dialog.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/product_picker_screen.h"
#include "platform/db.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/pause.h"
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

const QColor 行地色(221, 255, 255);
const QColor 内訳有り色(187, 255, 255);
const QColor 非管理色(255, 224, 224);
const QColor 黒(0, 0, 0);

// The parse works on a local copy, so the caller's text stays as it is.
double 数(const QString& 文字列) {
  QString t = 文字列;
  return FUNコンマ除去数値(t);
}
double 数(const QLineEdit* e) { return 数(e->text()); }
double 数(const QLabel* l) { return 数(l->text()); }

QString 書式(double v, const char* 形) { return vb::Format(v, QString::fromLatin1(形)); }

// The rate in percent as plain decimal text ("8", "10").
QString 率文字(double 率) { return QString::number(率 * 100, 'g', 15); }

// Whole number, halves to the even neighbour.
double 偶数へ丸め(double v) { return std::nearbyint(v); }

// Text of spaces alone counts as blank here, while FUN空き行検索 uses isEmpty and does not treat such a
// box as a free line.
bool 空(const QString& s) { return s.trimmed().isEmpty(); }


// Screen twips of a widget's corner.
QPointF 画面位置(QWidget* w, QPoint 点) {
  const QPoint g = w->mapToGlobal(点);
  return {screen::pixelsToTwipsX(g.x()), screen::pixelsToTwipsY(g.y())};
}

// The product box also shows the product's name, so it is never converted.
void 入力方式オフ(QWidget* w) { 入力モード設定(w, 入力モード::直接); }

}  // namespace

// ---------------------------------------------------------------- the screens the goods lines open

namespace {
// Declared ahead of its body because the static member below is initialised with it.
SlipScreen::商品窓口 既定窓口();
}

// One table of callables shared by all slip screens. The goods lines open the picker, product
// master, breakdown dialog, rate list and calculator through it, so a replaced entry takes effect
// everywhere until 窓口初期化 puts the defaults back.
SlipScreen::商品窓口 SlipScreen::窓口 = 既定窓口();

void SlipScreen::窓口初期化() { 窓口 = 既定窓口(); }

namespace {
SlipScreen::商品窓口 既定窓口() {
  SlipScreen::商品窓口 窓口;
  窓口.選択 = [](const QString& 欄, const QString& 文字, const QString& 年月, const QString& 日付) {
    return ProductPicker::選択(欄, 文字, 年月, 日付);
  };
  窓口.新規登録 = [](const QString& 年月, const QString& 日付) { return ProductMasterScreen::fun商品新規登録(年月, 日付); };
  窓口.変更 = [](const QString& id, const QString& 日付) { return ProductMasterScreen::fun商品変更(id, 日付); };
  窓口.価格変更 = [](const QString& id, const QString& 分類, const QString& 品名, double 単価) {
    return ProductMasterScreen::fun商品価格変更(id, 分類, 品名, 単価);
  };
  // The arguments are read by position and must keep the order in which 品内訳メモ builds them: 0 to 5
  // are product, unit price, class, name and the two amounts, 6 is the date, 7 to 9 are the title
  // and texts, 10 is the slip number.
  窓口.内訳表示 = [](const QStringList& 引数) {
    // Noted before the dialog exists, since opening a window can move the focus. The dialog is
    // placed under this box, or left where it is when nothing has the focus.
    QWidget* 行欄 = QApplication::focusWidget();
    QWidget* w = screen_registry::作成(QStringLiteral("商品内訳コメント"), screen_place::開く窓());
    // The registry hands back a plain QWidget. Anything that is not a BreakdownDialog, null
    // included, goes to the generic opening below with the same argument list.
    if (auto* d = qobject_cast<BreakdownDialog*>(w)) {
      if (現在処理項目 != "売上") d->仕入用見出し();
      d->Lbl仕訳NO->setText(引数.value(10));
      if (行欄) d->行の下に置く(行欄->mapToGlobal(QPoint(0, 行欄->height())));
      QString 結果;
      d->品内訳仮メモ読込み表示(引数.value(0), 引数.value(1).toDouble(), 引数.value(2), 引数.value(3), 引数.value(4),
                                引数.value(5), 結果, 引数.value(6));
    } else {
      screen_registry::開く(w, QStringLiteral("品内訳仮メモ読込み表示"), 引数, true);
    }
    // A widget that deletes itself on close is left to do so; one without that attribute is owned
    // here and has to be deleted here.
    if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w;
  };
  窓口.税率選択 = [](const QPoint& 左上) { return TaxRatePicker::Fun税率のID取得(左上); };
  窓口.電卓 = [](QLineEdit* 欄, double 左, double 上, QString& 日付) {
    return CalculatorScreen::FUN計算値(欄, 左, 上, 日付);
  };
  return 窓口;
}
}  // namespace

// ---------------------------------------------------------------- small helpers

QString SlipScreen::画面日付変換() const {
  // The error text is dropped and callers get just the returned string; 日付移動で税率変更 recognises a
  // failed conversion by the value "ER".
  QString err;
  return FUN日付変換(画面日付(), "yyyy/mm/dd", err);
}

void SlipScreen::線色(int i, bool 管理) {
  背景設定(Lbl商品ID[i], 管理 ? 行地色 : 非管理色);
  // For a product without stock control the figure is drawn in the line's ground colour instead of
  // being cleared, because 前残数修正 goes on writing the label whatever the setting.
  色設定(Lbl前残[i], QPalette::WindowText, 管理 ? 黒 : 行地色);
}

void SlipScreen::客表示(int i) {
  // A line that has just been merged into another has no product ID left, so the call that follows
  // a merge shows nothing.
  if (現在処理項目 != "売上" || 空(Lbl商品ID[i]->text())) return;
  カスタマディスプレイ商品表示(MSComm1, Lbl品種[i]->text(), Txt入出庫数[i]->text(), Txt税込額[i]->text());
}

// The text stays in the box until the clock has passed two whole seconds
// from the second it began in; input to the slip is held back meanwhile.
void SlipScreen::一時表示(QLineEdit* 欄, const QString& 文) {
  欄->setText(文);
  // Draws the text at once, before the pause begins, without waiting for the event loop.
  欄->repaint();
  入力停止_ = true;
  // Begun at 300 ms into a second, the pause lasts 1700 ms; begun exactly on a second, 2000 ms.
  休止::一時停止(2000 - QTime::currentTime().msec());
  入力停止_ = false;
  欄->clear();
}

// ---------------------------------------------------------------- product read and line fill

double SlipScreen::FUN売り単価客層に合わせる(double 売り価格, double 税込売価) const {
  return ::FUN売り単価客層に合わせる(Lbl客層->text(), 売り価格, 税込売価);
}

QString SlipScreen::FUNインストアコードラベルの有無及び税込み単価(const QString& バーコード, double& 売単価,
                                                                   double& 税込単価) const {
  return ::FUNインストアコードラベルの有無及び税込み単価(バーコード, 売単価, 税込単価);
}

// Fills line n from the product master. Quantity, amounts and memo are not written, so the caller
// has to recalculate or restore them. A provisional product can be refused on a purchase or stock
// adjustment, which leaves the line empty; callers therefore look at Lbl商品ID again afterwards.
void SlipScreen::商品欄に商品データ表示(QString& 商品ID, int n, const QString& バーコード) {
  const QString 日付 = 画面日付変換();
  分類率_[size_t(n)] = false;
  if (空(商品ID)) {
    for (QLabel* l : {Lbl商品ID[n], Lbl品種[n], Lbl売単価[n], Lbl前残[n]}) l->clear();
    for (QLineEdit* e : {Txt型式[n], TXT単価[n], Txt課税率[n], Txt請求書用品名[n]}) e->clear();
    return;
  }
  商品読出し d;
  ::商品の型式単価残数読み出し(処理年月(), 商品ID, d);
  double 売り価格 = d.売り価格;
  double 税込売価 = FUN売り単価客層に合わせる(d.売り価格, d.税込売価);
  double 札売, 札込;
  // The price on an in-store label takes the place of the master's. The two variables are read
  // just in the "有り" case, as they hold nothing before the call.
  if (FUNインストアコードラベルの有無及び税込み単価(バーコード, 札売, 札込) == "有り") {
    売り価格 = 札売;
    税込売価 = 札込;
  }
  // A refill of the line's own product keeps the price it shows; another
  // product takes its own.
  const bool 同じ商品 = Lbl商品ID[n]->text() == 商品ID;
  // Has to come after the comparison above, or a new product would look like the line's own and
  // keep the old price.
  Lbl商品ID[n]->setText(商品ID);
  Lbl品種[n]->setText(d.分類1名);
  // A name wider than its box shows its head, as when it is typed.
  Txt型式[n]->setText(d.品名);
  Txt型式[n]->setCursorPosition(0);
  TXT単価[n]->setText(書式(d.仕入単価, "#,##0"));
  const bool 計上 = Check消費税計上->isChecked();
  // True means the rate in the box came from the product's tax class and was not typed. 日付移動で税率変更
  // touches only lines marked this way.
  分類率_[size_t(n)] = 計上;
  if (現在処理項目 == "売上") {
    Txt請求書用品名[n]->setText(d.分類1名 + " ： " + d.品名);
    Txt請求書用品名[n]->setCursorPosition(0);
    // Both prices are remembered, with and without tax, so that 待ち行の売単価 can change the displayed
    // one when the tax switch is turned before a quantity is entered.
    if (!同じ商品 || 空(Lbl売単価[n]->text())) 品価格_[size_t(n)] = {売り価格, 税込売価};
    if (売り価格 != 0 && (!同じ商品 || 空(Lbl売単価[n]->text())))
      Lbl売単価[n]->setText(書式(計上 ? 税込売価 : 売り価格, "#,##"));
    if (計上) Txt課税率[n]->setText(率文字(FUN適用税率(日付, d.課税区分)));
  } else {
    Lbl売単価[n]->setText(書式(税込売価, "#,##"));
    if (計上) Txt課税率[n]->setText(率文字(FUN適用税率(日付, d.課税区分)));
  }
  // Stock is the count at the start of the month plus the month's movement: 10 and -3 show 7.
  // 前残数修正 later corrects it for this slip's own lines.
  Lbl前残[n]->setText(FUN数量文字(d.月首数 + d.当月数));
  Check管理[n]->setChecked(d.管理 != 0);
  線色(n, Check管理[n]->isChecked());
  // Tested last, when the line is already filled, because both branches below may empty it again.
  // A sale passes with a provisional product.
  if (d.仮登録印.trimmed() != "仮") return;
  if (現在処理項目 == "在庫調整") {
    MsgBox("[  " + d.品名 + "  ] は　仮登録中の商品です。\r\r仮登録中の 商品は 在庫調整は 出来ません", msgbox::vbOKOnly);
    商品欄一行クリアー(n);
  } else if (現在処理項目 == "仕入") {
    仮登録商品の変更と点検(商品ID);
  }
}

// Works on the line in s_.商品欄位置, not on one passed in, so that must be the line being filled when
// this is called.
void SlipScreen::仮登録商品の変更と点検(const QString& 商品ID) {
  const QString 日付 = 画面日付変換();
  const QString 年月 = 処理年月();
  QString id = 商品ID;
  商品読出し d;
  ::商品の型式単価残数読み出し(年月, id, d);
  const QString 問 = d.分類1名 + " [ " + d.品名 + " ]   仕入単価" + " [ " + 書式(d.仕入単価, "#,###") +
                    " ] は\n\n仮登録された商品です\n\n\n商品の 仮登録解除 又は 単価の変更をしますか";
  if (MsgBox(問, msgbox::vbYesNo + msgbox::vbInformation) == msgbox::vbYes) {
    商品_マスター登録FORM_位置設定();
    窓口.変更(商品ID, 日付);
  }
  id = 商品ID;
  // Read again whatever the answer was, since the master may have been changed meanwhile. If the
  // product is still provisional, also after a No, the line is cleared and the purchase refused.
  商品読出し e;
  ::商品の型式単価残数読み出し(年月, id, e);
  const int n = s_.商品欄位置;
  if (e.仮登録印.trimmed() == "仮") {
    MsgBox(e.分類1名 + " " + e.品名 + " は\n仮登録を解除しなければ 仕入れの 入力は出来ません",
           msgbox::vbOKOnly + msgbox::vbCritical);
    商品欄一行クリアー(n);
    return;
  }
  // The line is written anew because name, class, prices and stock control may differ from what
  // was shown before the master was opened.
  Lbl商品ID[n]->setText(商品ID);
  Lbl品種[n]->setText(e.分類1名);
  Txt型式[n]->setText(e.品名);
  Txt型式[n]->setCursorPosition(0);
  TXT単価[n]->setText(書式(e.仕入単価, "#,##0"));
  Lbl売単価[n]->setText(書式(e.売り価格, "#,##"));
  Lbl前残[n]->setText(FUN数量文字(e.月首数 + e.当月数));
  Check管理[n]->setChecked(e.管理 != 0);
  線色(n, e.管理 != 0);
}

// Empties the stored figures together with the boxes, so that the two cannot disagree. Totals and
// payment rows are not touched; the calling paths recalculate them afterwards.
void SlipScreen::商品欄一行クリアー(int n) {
  const size_t k = size_t(n);
  s_.商品行商品ID配列[k].clear();
  s_.商品行商品メモ配列[k].clear();
  s_.商品行請求書用品名配列[k].clear();
  s_.商品行数量配列[k] = 0;
  s_.商品行販売金額配列[k] = 0;
  s_.商品行税込金額配列[k] = 0;
  s_.商品行課税率配列[k] = 0;
  s_.商品行貸借区分配列[k] = 0;
  分類率_[k] = false;
  品価格_[k] = {};
  for (QLabel* l : {Lbl商品ID[n], Lbl品種[n], Lbl売単価[n], Lbl前残[n]}) l->clear();
  for (QLineEdit* e : {Txt型式[n], TXT単価[n], Txt入出庫数[n], Txt税抜額[n], Txt税込額[n], Txt課税率[n], Txt商品メモ[n],
                       Txt請求書用品名[n]})
    e->clear();
  背景設定(Lbl商品ID[n], 行地色);
}

// ---------------------------------------------------------------- barcodes

QString SlipScreen::FUNバーコード_商品ID変換(const QString& バーコード) {
  return ::FUNバーコード_商品ID変換(バーコード, s_.インストアコード件数, s_.インストアコード配列);
}

void SlipScreen::バーコードで入力した時の処理(const QString& 処理項目, int i, const QString& バーコード) {
  // The label list counts from 1: with three labels read, elements 1 to 3 are compared. The check
  // runs before the product lookup, so a repeated label puts no product on the line.
  for (int k = 1; k <= s_.インストアコード件数; ++k) {
    if (s_.インストアコード配列[size_t(k)] == バーコード) {
      一時表示(Txt型式[i], " 同一商品を２回読みました");
      return;
    }
  }
  // A labelled piece sells once: a label already sold in a journal is refused
  // (a re-edited label is not sold and passes).
  if (インストアラベル読込み(バーコード).販売済み) {
    一時表示(Txt型式[i], "バーコード 販売済み商品です");
    return;
  }
  QString id = FUNバーコード_商品ID変換(バーコード);
  if (!空(id)) {
    商品欄に商品データ表示(id, i, バーコード);
    if (空(Lbl商品ID[i]->text())) {  // refused (a provisional product)
      商品入替え後(i);
      return;
    }
    if (処理項目 == "売上") {
      // A scan on a sale is completed without further typing. The amounts for one piece are
      // written, then the steps of leaving the tax-inclusive box are run: a price of 1,080 at 8
      // percent gives 1,080 and 1,000.
      Txt入出庫数[i]->setText("1");
      const double 単価 = 数(Lbl売単価[i]);
      if (単価 > 0) {
        Txt税込額[i]->setText(書式(単価, "#,###"));
        Txt税抜額[i]->setText(書式(FUN税抜額(単価, 数(Txt課税率[i])), "#,###"));
        // Set to the price just shown, so that 金額出 finds no price change and leaves the breakdown
        // comments alone.
        s_.金額入力前値 = 単価;
        金額出(i, true);
        // Comes after 金額出, which may have merged this line into an earlier one of the same
        // product; the search then finds this line free again.
        税込額キー(i, -1);
      } else {
        // Without a sale price there is no amount to work out, so the operator has to enter one.
        Txt税込額[i]->setFocus();
      }
    } else {
      Txt入出庫数[i]->setText("1");
      // Merges a repeated product as well: with 2 on the first line, scanning it again on the
      // second makes 3 on the first and frees the second.
      数量出(i);
      const int16_t 空き = FUN空き行検索(商品行数);
      // With no free line left, the focus falls back to the first line.
      Txt型式[空き < 0 ? 0 : 空き]->setFocus();
    }
    return;
  }
  if (処理項目 == "仕入") {
    if (MsgBox("バーコード 未登録商品です。\r\r新規登録しますか", msgbox::vbYesNo + msgbox::vbInformation) == msgbox::vbYes)
      商品の新規登録();
    else
      Txt型式[i]->clear();
    return;
  }
  一時表示(Txt型式[i], "バーコード 未登録商品です");
}

void SlipScreen::インストアコードラベル販売済み処理(const QString& 仕訳番号) {
  ::インストアコードラベル販売済み処理(仕訳番号, s_.インストアコード件数, s_.インストアコード配列);
}

void SlipScreen::インストアコード復元(const QString& 仕訳番号) {
  ::インストアコード復元(仕訳番号, s_.インストアコード件数, s_.インストアコード配列);
}

// ---------------------------------------------------------------- goods buttons

void SlipScreen::商品検索ボタン表示(const QString& 処理項目, int i) {
  for (QPushButton* x : {Com商品の検索, Com商品の新規登録, Com品内訳メモ}) x->setEnabled(true);
  if (処理項目 != "売上") {
    Com品内訳メモ->hide();
    return;
  }
  // The breakdown button needs a name on the line and is closed to party code 100000, whose totals
  // go straight to the cash row in 商品欄から種別欄の連動変更.
  Com品内訳メモ->setEnabled(!Txt型式[i]->text().isEmpty() && Lbl社氏名コード->text() != "100000");
}

void SlipScreen::商品検索ボタン非表示() {
  for (QPushButton* x : {Com商品の検索, Com商品の新規登録, Com品内訳メモ}) x->setEnabled(false);
  if (現在処理項目 != "売上") Com品内訳メモ->hide();
}

void SlipScreen::商品_マスター登録FORM_位置設定() {
  // Over the goods frame, from the unit-price column of the first line; the
  // product master takes this place when it next opens.
  const QPointF p = 画面位置(Lbl売単価[0], QPoint(0, 0));
  const QPointF f = 画面位置(Frm在庫枠, QPoint(0, 0));
  // The left edge comes from the unit-price column and the top from the frame. This point is in
  // twips, while ProductMasterScreen is given pixels.
  商品マスター位置 = QPointF(p.x(), f.y());
  ProductMasterScreen::次回表示位置 =
      QPoint(screen::twipsToPixelsX(商品マスター位置.x()), screen::twipsToPixelsY(商品マスター位置.y()));
}

QPointF SlipScreen::商品マスター位置;

void SlipScreen::商品の検索() {
  const QString 日付 = 画面日付変換(), 年月 = 処理年月();
  // Fixed before the picker opens, because a name, price or quantity box that gains the focus
  // rewrites s_.商品欄位置.
  const int n = s_.商品欄位置;
  QString id = 窓口.選択(QString(), QString(), 年月, 日付);
  if (!id.isEmpty()) {
    商品欄に商品データ表示(id, n, "");
    商品入替え後(n);
    // Still blank when the product was refused; the focus then goes back to the name box.
    if (!空(Lbl商品ID[n]->text())) {
      Txt入出庫数[n]->setFocus();
      return;
    }
  }
  Txt型式[n]->setFocus();
}

void SlipScreen::商品の新規登録() {
  const QString 日付 = 画面日付変換(), 年月 = 処理年月();
  const int n = s_.商品欄位置;
  // Kept for the case that registration is cancelled: reading the product again restores neither
  // quantity nor amounts.
  const QString 元ID = Lbl商品ID[n]->text(), 元数 = Txt入出庫数[n]->text(), 元抜 = Txt税抜額[n]->text(),
                元込 = Txt税込額[n]->text();
  商品_マスター登録FORM_位置設定();
  QString id = 窓口.新規登録(年月, 日付);
  if (!id.isEmpty()) {
    商品欄に商品データ表示(id, n, "");
    商品入替え後(n);
    if (!空(Lbl商品ID[n]->text())) {
      Txt入出庫数[n]->setFocus();
      return;
    }
    Txt型式[n]->setFocus();
    return;
  }
  Txt型式[n]->clear();
  // Cancelled: the line's earlier product is read again in place of the typed text. If the line
  // had none, the same call empties its product boxes.
  QString 戻 = 元ID;
  商品欄に商品データ表示(戻, n, "");
  Txt入出庫数[n]->setText(元数);
  Txt税抜額[n]->setText(元抜);
  Txt税込額[n]->setText(元込);
  Txt型式[n]->setFocus();
}

void SlipScreen::品内訳メモ() {
  const int n = s_.商品欄位置;
  const QString id = Lbl商品ID[n]->text();
  if (空(id)) return;
  const bool 売上 = 現在処理項目 == "売上";
  const QString 題 = 売上 ? "請求書用コメント挿入" : "仕入商品のコメント挿入";
  const QString 文1 = 売上 ? "ここでは 請求書に記載される 上記商品に対しての コメントを 設定します。"
                          : "ここでは 仕入帳に記載される 上記商品に対しての コメントを 設定します。";
  const QString 文2 = 売上 ? "ここで 設定した金額は 請求書の 請求額集計には 影響しません。"
                          : "ここで 設定した金額は 仕入帳の 合計額には 影響しません。";
  const double 単価 = 売上 ? 数(Lbl売単価[n]) : 数(TXT単価[n]);
  窓口.内訳表示({id, QString::number(単価, 'g', 15), Lbl品種[n]->text(), Txt型式[n]->text(), Txt税抜額[n]->text(),
                 Txt税込額[n]->text(), 画面日付変換(), 題, 文1, 文2, s_.修正仕訳番号});
  // Comments are looked up by product and unit price together. That is why a changed selling price
  // has to be passed on through 商品内訳メモ税込単価欄の書き換え.
  背景設定(Lbl品種[n], FUN仮商品内訳メモ有無確認(id, 単価) == 1 ? 内訳有り色 : 行地色);
  Txt型式[n]->setFocus();
}

// ---------------------------------------------------------------- model box

void SlipScreen::型式Enter(int i) {
  const QString id = Lbl商品ID[i]->text();
  const QString t = Txt型式[i]->text();
  // Enter on an emptied box takes the product off the line, so the totals have to be worked out
  // again.
  if (空(t)) {
    商品欄一行クリアー(i);
    一覧表再計算();
    return;
  }
  // Codes are recognised before the search by name, which would otherwise take the scanned digits
  // as search text.
  if (バーコード形式か(t)) {
    バーコードで入力した時の処理(現在処理項目, i, t);
    return;
  }
  if (t.startsWith("]")) {
    商品の新規登録();
    return;
  }
  QString 文字 = t;
  const QString 欄 = 商品検索SQL作成(文字);
  const QString 日付 = 画面日付変換(), 年月 = 処理年月();
  // The box still holds the name of the product already on the line, so Enter moves on to the
  // quantity without opening the picker.
  if (FUN商品確定済み有無確認(id, 文字.trimmed()) == 1) {
    Txt入出庫数[i]->setFocus();
    return;
  }
  QString 新 = 窓口.選択(欄, 文字, 年月, 日付);
  // Leaving the picker without a choice empties the line, including a product that was there
  // before.
  if (新.isEmpty()) {
    商品欄一行クリアー(i);
    商品入替え後(i);
    Txt型式[i]->setFocus();
    return;
  }
  商品欄に商品データ表示(新, i, "");
  商品入替え後(i);
  if (!空(Lbl商品ID[i]->text())) Txt入出庫数[i]->setFocus();
}

// Leaves the goods lines. A sale to party 100000 goes to the remark, or to the save button if a
// remark is there. Other sales and purchases go to the first enabled payment amount, and the focus
// stays put if there is none. A stock adjustment gets its remark filled in and goes to the save
// button.
void SlipScreen::商品入力枠で入力終了した時の処理(const QString& 処理項目) {
  if (処理項目 == "売上" && Lbl社氏名コード->text() == "100000") {
    if (Check売上連続処理->isChecked()) つり銭計算();
    // Moved by a key: the save button shows its focus mark as after a Tab.
    if (空(Txt摘要文->text())) Txt摘要文->setFocus();
    else 焦点印付き(Com保存);
  } else if (処理項目 == "売上" || 処理項目 == "仕入") {
    for (QLineEdit* e : Txt金額欄) {
      if (e->isEnabled()) {
        e->setFocus();
        return;
      }
    }
  } else {
    摘要文自動挿入();
    焦点印付き(Com保存);
  }
}

// Returns the index of the first line with an empty name box, counted from 0, or -1 when the lines
// are full. It also scrolls the found line into view, so calling it is more than a query.
int16_t SlipScreen::FUN空き行検索(int 件数) {
  for (int i = 0; i < 件数 && i < 商品行数; ++i) {
    if (Txt型式[i]->text().isEmpty()) {
      表示枠食み出し隠れ修正(i);
      return int16_t(i);
    }
  }
  return -1;
}

void SlipScreen::表示枠食み出し隠れ修正(int n) {
  const QRectF 内 = 配置値(Picture商品内側), 行 = 配置値(Picture一商品分[n]), 窓 = 配置値(Picture商品外側);
  double 内上 = 内.top();
  // The line is hidden above the window. With the inner picture at -900 and the line at 600 it
  // lies at -300; moving the picture to -590 puts it 10 below the window's top.
  if (内上 + 行.top() < 0) {
    内上 = 10 - 行.top();
    上端設定(Picture商品内側, 内上);
    // The picture has already been moved, so the scroll bar is brought into step without its
    // change signal. A positive top, as a line at 0 gives, becomes scroll value 0.
    VScroll商品->blockSignals(true);
    VScroll商品->setValue(-内上 > 0 ? int(std::lround(-内上)) : 0);
    VScroll商品->blockSignals(false);
  }
  // The line reaches below the window. A line at 1200, 300 high, in a window of 1000 with the
  // picture at 0 needs 300 + 200 + 40 = 540 more, limited to the bar's maximum. Signals stay on,
  // as this branch does not move the picture itself.
  if (行.top() + 内上 + 行.height() > 窓.height()) {
    const double m = 行.top() + 内上 + 行.height() - 窓.height() + 40;
    const double v = VScroll商品->value() + m;
    VScroll商品->setValue(v > VScroll商品->maximum() ? VScroll商品->maximum() : int(std::lround(v)));
  }
}

// ---------------------------------------------------------------- unit price and quantity

void SlipScreen::単価出(int i) {
  Com電卓->hide();
  const QString t = TXT単価[i]->text();
  if (!空(t) && !vb::IsNumeric(t)) {
    MsgBox("仕入単価は数字でなければなりません", msgbox::vbOKOnly);
    TXT単価[i]->setFocus();
    return;
  }
  const double 価格 = 数(t);
  if (価格 < 0) {
    MsgBox("マイナスの仕入価格は登録出来ません", msgbox::vbOKOnly);
    TXT単価[i]->setFocus();
    return;
  }
  const QString id = Lbl商品ID[i]->text(), 分類 = FUN分類1ID取得(Lbl品種[i]->text()), 品名 = Txt型式[i]->text();
  if (空(id) || 空(品名)) return;
  // Class, name and purchase price together pick out a product, so a changed price means another
  // product. If the master has one at the typed price the line switches to it; among several the
  // lowest rowid wins.
  QString 新 = db::scalar(共通接続, "SELECT 商品ID FROM MT_商品 WHERE 分類1ID = ? AND 品名 = ? AND 仕入単価 = ? ORDER BY rowid LIMIT 1",
                          {分類, 品名, 価格})
                   .toString();
  if (新.isEmpty() && 現在処理項目 == "仕入") {
    商品_マスター登録FORM_位置設定();
    新 = 窓口.価格変更(id, 分類, 品名, 価格);
  }
  // No product at that price, and none made: the line is filled from its own product again, which
  // also puts the master's price back over the typed one.
  if (新.isEmpty()) 新 = id;
  商品欄に商品データ表示(新, i, "");
  仕入額を単価から(i);
  一覧表再計算();
  if (空(Lbl商品ID[i]->text())) TXT単価[i]->setFocus();
}

void SlipScreen::数量変更(int i) {
  // Counts characters, signs and commas included: 123456 passes, 1234567 is refused. Clearing the
  // box triggers this method again, which then returns here at once.
  if (Txt入出庫数[i]->text().size() < 7) return;
  MsgBox("桁数が大き過ぎます。", msgbox::vbOKOnly);
  Txt入出庫数[i]->clear();
  Txt入出庫数[i]->setFocus();
}

void SlipScreen::数量出(int i) {
  if (Txt型式[i]->text().isEmpty()) return;
  const QString id = Lbl商品ID[i]->text();
  QString 分類ID, 分類名, 品名;
  QVariant 仕入, 売り;
  商品情報取得(id, 分類ID, 分類名, 品名, 仕入, 売り);
  if (空(id)) return;
  const double q = 数(Txt入出庫数[i]);
  const double c = 数(TXT単価[i]);
  const double s = 数(Lbl売単価[i]);
  const double 率 = 数(Txt課税率[i]);
  // The label shows the price with tax, so tax is taken out before multiplying. At 1,080, 8
  // percent and quantity 3 the line becomes 3,000 without tax and 3,240 with it.
  const double t = 空(Lbl売単価[i]->text()) ? 売り.toDouble() : FUN税抜額(s, 率);
  if (Fun入出数と金額チェック(q, c) == 1) {
    Txt入出庫数[i]->clear();
    Txt入出庫数[i]->setFocus();
    return;
  }
  Txt入出庫数[i]->setText(FUN数量文字(q));
  // A sale line is not merged at this point but in 金額出 or 課税率出; a purchase or adjustment line is
  // merged here.
  if (現在処理項目 == "売上") {
    Txt税抜額[i]->setText(書式(t * q, "#,###"));
    Txt税込額[i]->setText(書式(s * q, "#,###"));
  } else {
    仕入額を単価から(i);
    同一商品を一行に集約(i);
  }
  一覧表再計算();
  客表示(i);
}

// A purchase or stock-adjustment line is worth its unit price times its
// quantity, with the tax of its rate on top.
void SlipScreen::仕入額を単価から(int i) {
  // Callers also come here on a sale, where nothing may be overwritten. Otherwise 250 times 12 at
  // 10 percent gives 3,000 and 3,300.
  if (現在処理項目 == "売上" || 空(Lbl商品ID[i]->text())) return;
  const double 額 = 数(TXT単価[i]) * 数(Txt入出庫数[i]);
  Txt税抜額[i]->setText(書式(額, "#,###"));
  Txt税込額[i]->setText(書式(FUN税込額(額, 数(Txt課税率[i])), "#,###"));
}

// A product put into a line, or taken out of it: the figures that hang on
// the line follow at once, not when the line is next left. A line that has
// no quantity yet has none; recalculating it would only empty the unit price
// it shows.
void SlipScreen::商品入替え後(int i) {
  if (!空(Lbl商品ID[i]->text()) && 数(Txt入出庫数[i]) == 0) return;
  仕入額を単価から(i);
  一覧表再計算();
}

// ---------------------------------------------------------------- amounts and rate

void SlipScreen::金額出(int i, bool 税込) {
  Com電卓->hide();
  // The tax-exclusive amount of a purchase or adjustment follows from unit price and quantity, so
  // leaving that box changes nothing.
  if (!税込 && 現在処理項目 != "売上") return;
  QLineEdit* B = 税込 ? Txt税込額[i] : Txt税抜額[i];
  QString 素 = B->text().trimmed().remove(',');
  // A leading * or / is removed just for the size check; 税額計算 below receives the box's own text
  // with the mark.
  if (素.startsWith('*') || 素.startsWith('/')) 素 = 素.mid(1);
  if (数(素) > 99999999) {
    MsgBox(税込 ? "税込額が多すぎます" : "税抜額が大き過ぎます", msgbox::vbOKOnly);
    if (税込) B->clear();
    B->setFocus();
    return;
  }
  const double q = 数(Txt入出庫数[i]);
  const double r = 数(Txt課税率[i]);
  QString 文 = B->text();
  double 抜 = 0, 込 = 0;
  税額計算(文, 税込 ? "税込" : "税抜", 抜, 込, r);
  Txt税抜額[i]->setText(書式(抜, "#,###"));
  Txt税込額[i]->setText(書式(込, "#,###"));
  売単価表示(i, 込, q);
  // Zero passes with any quantity; another amount needs a quantity of the same sign. Quantity -2
  // with -2,000 passes, 2 with -2,000 does not, nor does 500 with no quantity.
  const bool 符号一致 = 抜 == 0 || (q != 0 && (抜 > 0) == (q > 0));
  if (!符号一致) {
    MsgBox("出庫数が 未入力か \r\r又は 出庫数と 売価の ＋ － が違います\r\r入力し直して下さい", msgbox::vbOKOnly + msgbox::vbCritical,
           "入力間違い");
    B->clear();
    B->setFocus();
    return;
  }
  const double 新単価 = 数(Lbl売単価[i]);
  // The breakdown comments are filed under the old price and have to move to the new one. This
  // comes before the merge, which may empty the line and its ID.
  if (新単価 != s_.金額入力前値) 商品内訳メモ税込単価欄の書き換え(Lbl商品ID[i]->text(), s_.金額入力前値, 新単価);
  if (現在処理項目 == "売上") 同一商品を一行に集約(i);
  一覧表再計算();
  客表示(i);
  // F11 in an amount box sets this mark and moves the focus, which brings control here. The change
  // is worked out at this point because the totals now contain the amount just entered.
  if (s_.F11移動印 == "入り") {
    つり銭計算();
    s_.F11移動印.clear();
  }
}

void SlipScreen::税込額キー(int i, int キー) {
  // Key value -1 stands for a finished line, as after a scan, and moves on to the next free line
  // or to the save button; other values do nothing.
  if (キー != -1) return;
  const int16_t 空き = FUN空き行検索(商品行数);
  if (空き < 0)
    Com保存->setFocus();
  else
    Txt型式[空き]->setFocus();
  Q_UNUSED(i);
}

void SlipScreen::税率一覧(int i) {
  if (空(Lbl商品ID[i]->text())) return;
  s_.課税率入力前値 = Txt課税率[i]->text();
  // An answer of 0 means nothing was chosen, and the rate from before is put back.
  const int16_t id = 窓口.税率選択(税率一覧位置(Picture一商品分[i], Txt課税率[i]));
  if (id != 0) {
    Txt課税率[i]->setText(率文字(FUN税率取得(int(id))));
    // setText does not raise textEdited, so the mark has to be dropped here for a rate picked by
    // hand to survive a change of date.
    分類率_[size_t(i)] = false;
  } else
    Txt課税率[i]->setText(s_.課税率入力前値);
  (現在処理項目 == "売上" ? Txt税込額[i] : Txt型式[i])->setFocus();
  表示枠食み出し隠れ修正(i);
}

void SlipScreen::課税率出(int i) {
  const double r = 数(Txt課税率[i]);
  const double q = 数(Txt入出庫数[i]);
  QString 文 = Txt税抜額[i]->text();
  double 抜 = 0, 込 = 0;
  // The tax-exclusive amount is the fixed side: 1,000 at 8 percent shows 1,080, and after a change
  // to 10 percent shows 1,100.
  税額計算(文, "税抜", 抜, 込, r);
  s_.商品行課税率配列[size_t(i)] = r;
  Txt税抜額[i]->setText(書式(抜, "#,###"));
  Txt税込額[i]->setText(書式(込, "#,###"));
  売単価表示(i, 込, q);
  // A changed rate can make this line equal to another of the same product, so merging is tried
  // again.
  同一商品を一行に集約(i);
  一覧表再計算();
  客表示(i);
}

// The slip moved to another date: a line at its class's rate of the old date
// takes the new date's, a rate typed over the class's stays. As for a copy, a
// line keeps its tax-exclusive amount and its breakdown comments follow its
// unit price; the payment rows follow the goods.
void SlipScreen::日付移動で税率変更() {
  const QString 新日付 = 画面日付変換();
  // An unreadable date keeps the current rates, and the same date again costs nothing.
  if (新日付 == "ER" || 新日付 == 税率日付_) return;
  税率日付_ = 新日付;
  bool 変更 = false;
  for (int i = 0; i < 商品行数; ++i) {
    if (!分類率_[size_t(i)]) continue;
    const QString id = Lbl商品ID[i]->text().trimmed();
    const std::optional<double> 率 = 日付移動後の税率(id, 数(Txt課税率[i]), 新日付);
    if (!率) continue;
    const double q = 数(Txt入出庫数[i]);
    // Taken before the amounts change, since the breakdown comments are filed under it. With 2,000
    // before tax, quantity 2 and a move from 8 to 10 percent, it is 2,160 / 2 = 1,080 and the new
    // price 2,200 / 2 = 1,100.
    const double 旧単価 = FUN税込売り単価計算(数(Txt税込額[i]), q);
    // 日付移動後の税率 already answers in percent, so the factor of 100 in 率文字 must not be applied.
    Txt課税率[i]->setText(QString::number(*率, 'g', 15));
    s_.商品行課税率配列[size_t(i)] = *率;
    const double 込 = FUN税込額(数(Txt税抜額[i]), *率), 新単価 = FUN税込売り単価計算(込, q);
    Txt税込額[i]->setText(書式(込, "#,###"));
    売単価表示(i, 込, q);
    if (現在処理項目 == "売上" && 新単価 != 旧単価) 商品内訳メモ税込単価欄の書き換え(id, 旧単価, 新単価);
    変更 = true;
  }
  if (変更) 一覧表再計算();
}

// ---------------------------------------------------------------- recalculation

void SlipScreen::一覧表再計算() {
  // The order matters, as later steps read what earlier ones wrote into the boxes: line amounts
  // first, then the totals from them, the payment rows from the totals, the tax of those rows, and
  // the closing sums last.
  if (現在処理項目 == "売上")
    各商品欄の税込み額再計算と再表示_売上げ();
  else
    各商品欄の税込み額再計算と再表示_仕入れ();
  前残数修正();
  商品欄合計表示();
  商品欄から種別欄の連動変更();
  種別欄の消費税額再計算();
  金額欄集計表示_掛額計算表示();
}

void SlipScreen::各商品欄の税込み額再計算と再表示_売上げ() {
  for (int i = 0; i < 商品行数; ++i) {
    const double E = 数(Txt税抜額[i]), I = 数(Txt税込額[i]), R = 数(Txt課税率[i]);
    // Two equal amounts mean that tax has not been added yet: 1,000 and 1,000 at 10 percent become
    // 1,000 and 1,100. If they differ, the amount with tax leads and the other is derived, so
    // 2,200 at 10 percent gives 2,000.
    if (Check消費税計上->isChecked()) {
      if (E == I)
        Txt税込額[i]->setText(書式(E + FUN消費税額(E, R), "#,#"));
      else
        Txt税抜額[i]->setText(書式(FUN税抜額(I, R), "#,#"));
    } else {
      Txt税込額[i]->setText(Txt税抜額[i]->text());
    }
    売単価表示(i, 数(Txt税込額[i]), 数(Txt入出庫数[i]));
  }
}

// A sale's product waiting for its quantity has no amount to take a unit
// price from: it keeps the price it was put on the line with, which its
// quantity then multiplies.
void SlipScreen::売単価表示(int i, double 税込額, double 数量) {
  if (現在処理項目 == "売上" && 数量 == 0 && !空(Lbl商品ID[i]->text())) return;
  Lbl売単価[i]->setText(書式(FUN税込売り単価計算(税込額, 数量), "#,###"));
}

void SlipScreen::待ち行の売単価(int i) {
  // 売単価表示 leaves lines without a quantity alone, so turning the tax switch would otherwise keep
  // the price of the previous setting on them.
  if (現在処理項目 != "売上" || 数(Txt入出庫数[i]) != 0 || 空(Lbl商品ID[i]->text())) return;
  const 品価格& p = 品価格_[size_t(i)];
  const double 単価 = Check消費税計上->isChecked() ? p.込 : p.抜;
  if (単価 != 0) Lbl売単価[i]->setText(書式(単価, "#,##"));
}

void SlipScreen::各商品欄の税込み額再計算と再表示_仕入れ() {
  for (int i = 0; i < 商品行数; ++i) {
    const double E = 数(Txt税抜額[i]), R = 数(Txt課税率[i]);
    // Here the amount without tax leads whatever the tax switch says, and the amount with tax is
    // overwritten each time.
    Txt税込額[i]->setText(書式(E + FUN消費税額(E, R), "#,#"));
    売単価表示(i, 数(Txt税込額[i]), 数(Txt入出庫数[i]));
  }
}

void SlipScreen::商品欄合計表示() {
  double 抜計 = 0, 込計 = 0;
  for (int i = 0; i < 商品行数; ++i) {
    // The stored figures are refreshed from the boxes in the same pass that adds them up, so this
    // must run after the line amounts are settled.
    s_.商品行販売金額配列[size_t(i)] = 数(Txt税抜額[i]);
    s_.商品行税込金額配列[size_t(i)] = 数(Txt税込額[i]);
    抜計 += s_.商品行販売金額配列[size_t(i)];
    込計 += s_.商品行税込金額配列[size_t(i)];
  }
  Lbl税抜き合計->setText(書式(抜計, "#,###"));
  if (現在処理項目 != "在庫調整") Lbl税込合計->setText(書式(込計, "#,###"));
}

void SlipScreen::商品欄から種別欄の連動変更() {
  // Tax is the difference of the two totals. A stock adjustment does not write the total with tax,
  // and its branch below does not use this value.
  const double T = 数(Lbl税抜き合計), X = 数(Lbl税込合計) - T;
  if (現在処理項目 == "在庫調整") {
    Txt金額欄[0]->setText(書式(T, "#,###"));
    Lbl金額メモ[0]->setText(QString::number(T, 'g', 15));
    return;
  }
  const QString 相手 = Lbl社氏名コード->text();
  // For these two party codes the whole total belongs in the cash row: the payment amounts are
  // emptied first, then amount and tax are written there. The range test covers a slip that has no
  // cash row.
  if (相手 == "100000" || 相手 == "200000") {
    for (int j = 0; j < 支払行数; ++j) {
      Txt金額欄[j]->clear();
      Lbl金額メモ[j]->clear();
    }
    const int c = s_.現金行位置;
    if (c >= 0 && c < 支払行数) {
      Txt金額欄[c]->setText(書式(T, "#,###"));
      Lbl金額メモ[c]->setText(書式(T, "#,###"));
      Txt税金額欄[c]->setText(書式(X, "#,###"));
    }
    return;
  }
  int 件 = 0, 行 = -1;
  for (int j = 0; j < 支払行数; ++j) {
    if (数(Txt金額欄[j]) != 0) {
      ++件;
      行 = j;
    }
  }
  // One filled payment row follows the goods total. If the total is split, say 5,000 and 3,000,
  // the rows stay as entered, since nothing tells which of them should change; with none filled,
  // none is chosen.
  if (件 == 1) {
    Txt金額欄[行]->setText(QString::number(T, 'g', 15));
    Lbl金額メモ[行]->setText(書式(T, "#,#"));
  }
}

void SlipScreen::種別欄の消費税額再計算() {
  for (int j = 0; j < 支払行数; ++j) {
    if (現在処理項目 == "売上")
      種別欄の消費税額計算_売上げ(j);
    else if (現在処理項目 == "仕入")
      種別欄の消費税額計算_仕入れ(j);
  }
}

// ---------------------------------------------------------------- stock and merging

void SlipScreen::前残数修正() {
  const QString 年月 = 処理年月();
  for (int i = 0; i < 商品行数; ++i) {
    if (空(Lbl商品ID[i]->text())) continue;
    QString id = Lbl商品ID[i]->text();
    商品読出し d;
    ::商品の型式単価残数読み出し(年月, id, d);
    Lbl前残[i]->setText(FUN数量文字(d.月首数 + d.当月数));
    const double A = FUN前残数調整分(s_.前残調整仕訳番号, Lbl商品ID[i]->text());
    double B = 0;
    // Counts only lines above this one, so the figure is the stock standing before line i.
    for (int j = 0; j < i; ++j)
      if (Lbl商品ID[j]->text() == Lbl商品ID[i]->text()) B += 数(Txt入出庫数[j]);
    const double S = 数(Lbl前残[i]);
    // A sale takes stock out and a purchase or adjustment puts it in, hence the opposite signs.
    // With stock 10, adjustment 3 and 2 on earlier lines, a sale shows 10 + 3 - 2 = 11 and a
    // purchase 10 - 3 + 2 = 9.
    if (現在処理項目 == "売上")
      Lbl前残[i]->setText(FUN数量文字(S + A - B));
    else if (現在処理項目 == "仕入" || 現在処理項目 == "在庫調整")
      Lbl前残[i]->setText(FUN数量文字(S - A + B));
  }
}

void SlipScreen::同一商品を一行に集約(int n) {
  // Held as a copy because a merge empties line n. Further matches then find its quantity at 0 and
  // stop, which also ends the comparison of blank lines with each other.
  const QString id = Lbl商品ID[n]->text();
  for (int k = 0; k < 商品行数; ++k)
    if (k != n && Lbl商品ID[k]->text() == id) 同一商品を一行に集約SUB(k, n);
}

// Adds line n to line k if price and rate agree; k survives even when it lies below n. Two sale
// lines at 1,080 and 8 percent with quantities 2 and 1 become quantity 3 and 3,240 with tax.
void SlipScreen::同一商品を一行に集約SUB(int k, int n) {
  struct 行値 {
    double P, Q, E, I, U;
    QString R;
  };
  auto 読む = [this](int i) {
    return 行値{偶数へ丸め(数(Lbl売単価[i])), 数(Txt入出庫数[i]), 偶数へ丸め(数(Txt税抜額[i])), 偶数へ丸め(数(Txt税込額[i])),
                偶数へ丸め(数(TXT単価[i])), Txt課税率[i]->text()};
  };
  行値 a = 読む(k), b = 読む(n);
  if (b.Q == 0) return;
  // A line showing no selling price is compared by the one its amount and quantity yield.
  if (a.P == 0) a.P = 偶数へ丸め(FUN税込売り単価計算(a.I, a.Q));
  if (b.P == 0) b.P = 偶数へ丸め(FUN税込売り単価計算(b.I, b.Q));
  // A sale compares selling prices, the other slips purchase prices. Rates are compared as text,
  // so the same product at 8 and at 10 percent stays on two lines.
  const bool 同じ = (現在処理項目 == "売上" ? a.P == b.P : a.U == b.U) && a.R == b.R;
  if (!同じ) return;
  Txt入出庫数[k]->setText(FUN数量文字2(b.Q + a.Q));
  Txt税抜額[k]->setText(書式(a.E + b.E, "#,###"));
  Txt税込額[k]->setText(書式(a.I + b.I, "#,###"));
  Lbl売単価[k]->setText(書式(b.P, "#,##"));
  Txt課税率[k]->setText(b.R);
  // one line of its own rate keeps the merged line at that rate
  分類率_[size_t(k)] = 分類率_[size_t(k)] && 分類率_[size_t(n)];
  // Memo and invoice name of line n go with it; those of line k remain.
  商品欄一行クリアー(n);
}

// ---------------------------------------------------------------- header switches

void SlipScreen::消費税計上_Click() {
  const QString 日付 = 画面日付変換();
  for (int i = 0; i < 商品行数; ++i) {
    if (空(Lbl商品ID[i]->text())) continue;
    if (Check消費税計上->isChecked())
      Txt課税率[i]->setText(率文字(FUN適用税率(日付, 商品課税区分(Lbl商品ID[i]->text()))));
    else
      Txt課税率[i]->clear();
    // The rate was just set from the product's class, replacing one typed by hand, so it may
    // follow the date again. With the switch off there is no rate to follow.
    分類率_[size_t(i)] = Check消費税計上->isChecked();
    待ち行の売単価(i);
  }
  for (int j = 0; j < 支払行数; ++j) {
    // Turning the switch sets the payment rows back to tax added on top, with their amounts noted
    // without commas.
    Option外税[j]->setChecked(true);
    Lbl金額メモ[j]->setText(Txt金額欄[j]->text().trimmed().remove(','));
  }
  // Off makes both amounts equal; on finds them equal and adds the tax. So 1,000 at 10 percent
  // shows 1,100 after the switch is turned on.
  一覧表再計算();
}

// The target box is the one noted when it gained the focus, by name and index. Line and payment
// indexes overlap, so the name decides which array is meant. Without a target nothing opens.
void SlipScreen::電卓実行() {
  QString 日付 = 画面日付変換();
  const QString 名 = s_.電卓対象欄名;
  const int i = s_.電卓対象位置;
  QLineEdit* 欄 = nullptr;
  bool 商品行 = true;
  if (i >= 0 && i < 商品行数) {
    if (名 == "TXT単価") 欄 = TXT単価[i];
    if (名 == "Txt税抜額") 欄 = Txt税抜額[i];
    if (名 == "Txt税込額") 欄 = Txt税込額[i];
  }
  if (i >= 0 && i < 支払行数) {
    if (名 == "Txt税金額欄") 欄 = Txt税金額欄[i], 商品行 = false;
    if (名 == "Txt金額欄") {
      欄 = Txt金額欄[i], 商品行 = false;
      s_.電卓入力済み = 1;
    }
  }
  if (!欄) return;
  const QPointF 左下 = 画面位置(欄, QPoint(0, 欄->height()));
  const double 結果 = 窓口.電卓(欄, 左下.x() + 150, 左下.y() - (商品行 ? 100 : 70), 日付);
  欄->setText(書式(結果, "#,###"));
  // The result counts as typed input: amounts and totals follow when the box is left.
  欄->setFocus();
}

// ---------------------------------------------------------------- events of the goods lines

bool SlipScreen::商品欄キー(QWidget* w, QKeyEvent* k) {
  // True tells the caller that the key has been dealt with; false leaves it to the box's own
  // handling.
  const int i = 番号(w);
  if (i < 0 || i >= 商品行数) return false;
  const QString 名 = w->objectName();
  const int key = k->key();
  const bool Enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool 終了 = key == Qt::Key_End || key == Qt::Key_PageDown || key == Qt::Key_F12;
  const auto mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (名 == "Txt型式") {
    if (mods == Qt::ShiftModifier && key >= Qt::Key_F1 && key <= Qt::Key_F7) {
      int16_t code = 機能キーコード(key);
      検索記号設定(w, code);
      return true;
    }
    if (終了) {
      商品入力枠で入力終了した時の処理(現在処理項目);
      return true;
    }
    if (key == Qt::Key_F9) {
      商品の検索();
      return true;
    }
    if (key == Qt::Key_F8) {
      商品の新規登録();
      return true;
    }
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      const int j = key == Qt::Key_Up ? i - 1 : i + 1;
      if (j < 0 || j >= 商品行数)
        beep::鳴らす();
      else
        Txt型式[j]->setFocus();
      return true;
    }
    if (key == Qt::Key_F11) {
      つり銭計算();
      return true;
    }
    if (Enter) {
      型式Enter(i);
      return true;
    }
    return false;
  }
  if (名 == "TXT単価") {
    if (key == Qt::Key_F9) {
      電卓実行();
      return true;
    }
    if (Enter) {
      Txt入出庫数[i]->setFocus();
      return true;
    }
    return false;
  }
  if (名 == "Txt入出庫数") {
    if (key == Qt::Key_Escape) {
      商品欄一行クリアー(i);
      一覧表再計算();
      Txt型式[i]->setFocus();
      return true;
    }
    // Editing keys pass before the length test below, so a full box can still be corrected.
    if (key == Qt::Key_Left || key == Qt::Key_Backspace || key == Qt::Key_Right || key == Qt::Key_Delete) return false;
    if (Enter) {
      if (現在処理項目 == "売上")
        (FUN設定値読込み("販売価格入力優先順位") == "税抜き価格" ? Txt税抜額[i] : Txt税込額[i])->setFocus();
      else
        Txt商品メモ[i]->setFocus();
      return true;
    }
    const QString 字 = k->text();
    // Once the box is full, printable characters are swallowed with a beep. Keys without text and
    // control characters below 32 go through.
    if (!数量追加可(Txt入出庫数[i]->text()) && !字.isEmpty() && 字.at(0).unicode() >= 32) {
      Txt入出庫数[i]->setCursorPosition(int(Txt入出庫数[i]->text().size()));
      beep::鳴らす();
      return true;
    }
    return false;
  }
  if (名 == "Txt税抜額" || 名 == "Txt税込額") {
    const bool 込 = 名 == "Txt税込額";
    // Another key in this box cancels an earlier F11, so leaving it does not open the change
    // calculation; F11 itself sets the mark again further down.
    if (込) s_.F11移動印.clear();
    if (終了) {
      商品入力枠で入力終了した時の処理(現在処理項目);
      return true;
    }
    if (!込 && key == Qt::Key_Right) {
      Txt税込額[i]->setFocus();
      return true;
    }
    if (込 && key == Qt::Key_Left) {
      Txt税抜額[i]->setFocus();
      return true;
    }
    if (key == Qt::Key_F9) {
      電卓実行();
      return true;
    }
    if (Enter) {
      Txt商品メモ[i]->setFocus();
      return true;
    }
    if (key == Qt::Key_F11) {
      // Must be set before the focus moves, because setFocus runs the leaving step 金額出, which
      // reads it.
      s_.F11移動印 = "入り";
      const int16_t 空き = FUN空き行検索(商品行数);
      Txt型式[空き < 0 ? 0 : 空き]->setFocus();
      return true;
    }
    return false;
  }
  if (名 == "Txt課税率") {
    if (終了) {
      商品入力枠で入力終了した時の処理(現在処理項目);
      return true;
    }
    if (Enter) {
      (現在処理項目 == "売上" ? Txt税込額[i] : Txt型式[i])->setFocus();
      return true;
    }
    if (key == Qt::Key_F9) {
      税率一覧(i);
      return true;
    }
    return false;
  }
  if (名 == "Txt商品メモ" || 名 == "Txt請求書用品名") {
    // In the two-row layout Enter goes from invoice name to memo and entering these boxes leaves
    // the horizontal scroll alone; otherwise entering them scrolls to 1 and finishing goes back to
    // 0.
    const bool 二行 = Lbl商品行数->text() == "２行";
    if (終了) {
      商品入力枠で入力終了した時の処理(現在処理項目);
      if (!二行) HScroll1->setValue(0);
      return true;
    }
    if (key == Qt::Key_F11) {
      つり銭計算();
      return true;
    }
    if (Enter) {
      if (名 == "Txt請求書用品名" && 二行) {
        Txt商品メモ[i]->setFocus();
        return true;
      }
      const int16_t 空き = FUN空き行検索(商品行数);
      if (空き < 0) {
        if (名 == "Txt請求書用品名") HScroll1->setValue(0);
        Com保存->setFocus();
      } else {
        Txt型式[空き]->setFocus();
      }
      return true;
    }
    return false;
  }
  return false;
}

bool SlipScreen::商品欄入り(QWidget* w) {
  const int i = 番号(w);
  if (i < 0 || i >= 商品行数) return false;
  const QString 名 = w->objectName();
  const bool 有 = !Lbl商品ID[i]->text().isEmpty();
  if (名 == "Txt型式") {
    // The goods buttons and their keys do not carry a line number; they act on the line noted
    // here.
    s_.商品欄位置 = int16_t(i);
    Frm掛残金額->show();
    表示枠食み出し隠れ修正(i);
    商品検索ボタン表示(現在処理項目, i);
    const QString 既定 = FUN設定値読込み("商品検索既定フィールド");
    // A name may be Japanese and Qt cannot close an input method, so both
    // search columns leave it open; a kana name typed in hiragana is read
    // as half-width katakana by the search. A scanned code needs it off;
    // Shift+F1 (the name mark) opens it to a name again.
    if (既定 == "品名" || 既定 == "かな名") 入力モード設定(w, 入力モード::日本語);
    if (FUN設定値読込み("バーコード利用有無") == "1") 入力方式オフ(w);
    HScroll1->setValue(0);
    return true;
  }
  if (名 == "TXT単価") {
    s_.商品欄位置 = int16_t(i);
    s_.電卓対象欄名 = "TXT単価";
    s_.電卓対象位置 = int16_t(i);
    Com電卓->show();
    表示枠食み出し隠れ修正(i);
    if (!有) Txt型式[i]->setFocus();
    return true;
  }
  if (名 == "Txt入出庫数") {
    if (!有) {
      Txt型式[i]->setFocus();
      return true;
    }
    s_.商品欄位置 = int16_t(i);
    // Queued so that the selection is made after the current focus and mouse handling, which could
    // otherwise undo it.
    QMetaObject::invokeMethod(Txt入出庫数[i], &QLineEdit::selectAll, Qt::QueuedConnection);
    表示枠食み出し隠れ修正(i);
    return true;
  }
  if (名 == "Txt税抜額" || 名 == "Txt税込額") {
    s_.電卓対象欄名 = 名;
    s_.電卓対象位置 = int16_t(i);
    Com電卓->show();
    // The unit price before editing, against which 金額出 decides whether the breakdown comments have
    // to move.
    s_.金額入力前値 = 数(Lbl売単価[i]);
    // Amounts can be edited just on a sale line that has a product; otherwise the focus is sent to
    // the name box.
    if (現在処理項目 == "売上" && 有) {
      QMetaObject::invokeMethod(static_cast<QLineEdit*>(w), &QLineEdit::selectAll, Qt::QueuedConnection);
      表示枠食み出し隠れ修正(i);
    } else {
      Txt型式[i]->setFocus();
    }
    return true;
  }
  if (名 == "Txt課税率") {
    if (!有) {
      Txt課税率[i]->clear();
      Txt型式[i]->setFocus();
    }
    return true;
  }
  if (名 == "Txt商品メモ") {
    if (!有) Txt型式[i]->setFocus();
    if (Lbl商品行数->text() != "２行") HScroll1->setValue(1);
    return true;
  }
  if (名 == "Txt請求書用品名") {
    // Typing starts without the input method and may switch it on; Qt can
    // only leave it open, as the printed name may be Japanese.
    入力モード設定(w, 入力モード::日本語);
    if (Lbl商品行数->text() != "２行") HScroll1->setValue(1);
    return true;
  }
  return false;
}

void SlipScreen::商品欄接続() {
  Com電卓->hide();
  押下で動作(Com商品の検索, [this](Qt::MouseButton) { 障害表示(this, [&] { 商品の検索(); }); });
  押下で動作(Com商品の新規登録, [this](Qt::MouseButton) { 障害表示(this, [&] { 商品の新規登録(); }); });
  押下で動作(Com品内訳メモ, [this](Qt::MouseButton) { 障害表示(this, [&] { 品内訳メモ(); }); });
  押下で動作(Com電卓, [this](Qt::MouseButton) { 電卓実行(); });
  for (int i = 0; i < 商品行数; ++i) {
    // textChanged also fires for text set by the program, so the length limit covers filled-in
    // quantities too.
    connect(Txt入出庫数[i], &QLineEdit::textChanged, this, [this, i] { 数量変更(i); });
    // textEdited fires for typing alone. A rate typed by hand thus loses its class mark, while one
    // filled in by the program keeps it.
    connect(Txt課税率[i], &QLineEdit::textEdited, this, [this, i] { 分類率_[size_t(i)] = false; });
  }
  connect(Check消費税計上, &QCheckBox::toggled, this, [this] { 障害表示(this, [&] { 消費税計上_Click(); }); });
}

bool SlipScreen::商品欄押下(QWidget* w, QMouseEvent* m) {
  const int i = 番号(w);
  if (i < 0 || i >= 商品行数) return false;
  const QString 名 = w->objectName();
  if (名 == "Lbl品種") {
    s_.商品欄位置 = int16_t(i);
    品内訳メモ();
    Txt型式[i]->setFocus();
    return true;
  }
  // These parts of a line take no input, so a press on them goes to the line's name box.
  if (名 == "Picture一商品分" || 名 == "Frame_LINE" || 名 == "Lbl商品ID" || 名 == "Lbl前残" || 名 == "Lbl売単価") {
    Txt型式[i]->setFocus();
    return true;
  }
  if (名 == "Txt課税率") {
    // The press is swallowed, so a line without a product cannot be given a rate.
    if (空(Lbl商品ID[i]->text())) return true;
    if (現在処理項目 == "在庫調整") {
      Txt型式[i]->setFocus();
      return true;
    }
    if (m->button() == Qt::RightButton) {
      税率一覧(i);
      return true;
    }
    // The press still goes on to the box, which would place the cursor and drop a selection made
    // now; hence the queued call.
    QMetaObject::invokeMethod(Txt課税率[i], &QLineEdit::selectAll, Qt::QueuedConnection);
  }
  return false;
}

bool SlipScreen::商品欄出(QWidget* w) {
  const int i = 番号(w);
  if (i < 0 || i >= 商品行数) return false;
  const QString 名 = w->objectName();
  if (名 == "Txt型式") {
    商品検索ボタン非表示();
    // A name wiped out and left without Enter removes the product just as Enter on an empty box
    // does.
    if (空(Txt型式[i]->text())) {
      商品欄一行クリアー(i);
      一覧表再計算();
    }
    入力方式オフ(w);
    return true;
  }
  // Other arrays share the element numbers (the payment rows among them):
  // names not handled here are left to their own handlers.
  static const QStringList 扱う欄 = {"TXT単価", "Txt入出庫数", "Txt税抜額", "Txt税込額", "Txt課税率"};
  if (!扱う欄.contains(名)) return false;
  // Stays set while the leaving step runs, during which message boxes and moved focus can bring
  // further focus events.
  検証中_ = true;
  if (名 == "TXT単価") 単価出(i);
  else if (名 == "Txt入出庫数") 数量出(i);
  else if (名 == "Txt税抜額") 金額出(i, false);
  else if (名 == "Txt税込額") 金額出(i, true);
  else 課税率出(i);
  検証中_ = false;
  return true;
}
