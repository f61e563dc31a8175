// Product entry on the goods lines of the quote entry screen: by search
// text, barcode or in-store label, product search and new registration;
// the line buttons, the clicks on a line and the screen's event filter.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTime>
#include <cmath>

#include "common/byte_width.h"
#include "common/ui/input_mode.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/product_search.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/ui/fault_notice.h"
#include "common/ui/product_search_keys.h"
#include "counter/slip_goods.h"
#include "masters/ui/product_master_screen.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/pause.h"
#include "platform/screen.h"
#include "print_forms/ui/quote_entry_screen.h"
#include "print_forms/ui/quote_entry_screen_parts.h"

using namespace control_array;
using namespace quote_entry_parts;

namespace {

// The rate in percent as plain number text ("8", "10").
QString 率文字(double 率) { return QString::number(std::round(率 * 100 * 1e6) / 1e6, 'g', 15); }

}  // namespace

// ---------------------------------------------------------------- event filter

bool QuoteEntryScreen::eventFilter(QObject* o, QEvent* e) {
  auto* w = qobject_cast<QWidget*>(o);
  if (!w) return false;
  // The pause after an unregistered code takes no input.
  if (入力停止_) {
    switch (e->type()) {
      case QEvent::KeyPress:
      case QEvent::KeyRelease:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::Shortcut:
      case QEvent::InputMethod:
        return true;
      default:
        break;
    }
  }
  switch (e->type()) {
    case QEvent::KeyPress: {
      if (w == this) return false;
      auto* k = static_cast<QKeyEvent*>(e);
      return 障害時は処理済み(this, [&] { return 頭部キー(w, k) || 商品欄キー(w, k) || 明細欄キー(w, k); });
    }
    case QEvent::MouseButtonPress:
      return 障害時は処理済み(this, [&] {
        return 明細欄押下(w, static_cast<QMouseEvent*>(e)) || 商品欄押下(w);
      });
    case QEvent::FocusIn: {
      // Coming back from a message or a pick list to the box that had the
      // focus is no new entry. A box the focus was moved to while the window
      // stood behind a pick list (a reload's step, a pick's next box) is
      // entered now, as the window comes back.
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      if ((r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason) && w == 入り欄_) break;
      障害表示(this, [&] {
        // The box the focus left behind the pick list was never left:
        // its leave steps run first, so its change counts.
        if (入り欄_ && 入り欄_ != w && !出処理中_) {
          QPointer<QWidget> 元 = 入り欄_;
          出処理中_ = true;
          頭部出(元);
          if (!明細欄出(元)) 商品欄出(元);
          出処理中_ = false;
          if (入り欄_ == 元 && focusWidget() != 元) 入り欄_ = nullptr;
          if (focusWidget() != w) return;
        }
        欄入り(w);
      });
      break;
    }
    case QEvent::FocusOut: {
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !出処理中_) {
        出処理中_ = true;
        障害表示(this, [&] {
          頭部出(w);
          if (!明細欄出(w)) 商品欄出(w);
        });
        出処理中_ = false;
        // A leave step that kept the focus in its box leaves it entered.
        if (入り欄_ == w && focusWidget() != w) 入り欄_ = nullptr;
      }
      break;
    }
    default:
      break;
  }
  return false;
}

void QuoteEntryScreen::欄入り(QWidget* w) {
  入り欄_ = w;
  if (!w) return;
  頭部入り(w);
  if (!明細欄入り(w)) 商品欄入り(w);
}

// ---------------------------------------------------------------- product box

void QuoteEntryScreen::商品欄入り(QWidget* w) {
  if (const int i = 行番号(Txt型式, w); i >= 0) {
    現在行 = i;
    入力前文字 = Txt型式[i]->text();
    表示枠食み出し隠れ修正(i);
    商品検索ボタン表示(i);
    const QString 既定 = FUN設定値読込み("商品検索既定フィールド");
    // A name may be Japanese and Qt cannot close an input method: both
    // search columns leave it open; a scanned code needs it off. The box
    // also shows the product's name, so nothing in it is converted.
    if (既定 == "品名" || 既定 == "かな名") 入力モード設定(w, 入力モード::日本語);
    if (FUN設定値読込み("バーコード利用有無") == "1") {
      入力モード設定(w, 入力モード::直接);
      事象::描画処理();
    }
    HScroll1->setValue(0);
    return;
  }
  // The other boxes of a line keep it in view and make it the current line.
  for (const auto* 列 : {&TXT単価, &Txt入出庫数, &Txt単位}) {
    if (const int i = 行番号(*列, w); i >= 0) {
      現在行 = i;
      表示枠食み出し隠れ修正(i);
      return;
    }
  }
  for (const auto* 列 : {&Txt税抜額, &Txt税込額}) {
    if (const int i = 行番号(*列, w); i >= 0) {
      表示枠食み出し隠れ修正(i);
      return;
    }
  }
}

void QuoteEntryScreen::商品欄出(QWidget* w) {
  const int i = 行番号(Txt型式, w);
  if (i < 0) return;
  if (空(Txt型式[i]->text())) {
    商品行クリアー(i);
    一覧表再計算();
  }
  入力モード設定(w, 入力モード::直接);
  if (Txt型式[i]->text() != 入力前文字) 変更中表示();
  商品検索ボタン非表示();
}

bool QuoteEntryScreen::商品欄キー(QWidget* w, QKeyEvent* k) {
  const int i = 行番号(Txt型式, w);
  if (i < 0) return false;
  const int key = k->key();
  const auto 修飾 = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (key >= Qt::Key_F1 && key <= Qt::Key_F7) {
    if (修飾 != Qt::ShiftModifier) return true;
    int16_t コード = 機能キーコード(key);
    検索記号設定(Txt型式[i], コード);
    return true;
  }
  if (key == Qt::Key_PageDown || key == Qt::Key_End || key == Qt::Key_F12) {
    (帳票区分 == "見積書" ? static_cast<QWidget*>(Txt受渡期日) : Com保存)->setFocus();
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
    const int 先 = i + (key == Qt::Key_Up ? -1 : 1);
    if (先 < 0 || 先 >= 行数) {
      beep::鳴らす();
      事象::描画処理();
    } else {
      Txt型式[先]->setFocus();
    }
    return true;
  }
  if (Enterか(k)) {
    型式Enter(i);
    return true;
  }
  return false;
}

void QuoteEntryScreen::型式Enter(int i) {
  QString t = Txt型式[i]->text();
  if (空(t)) {
    商品行クリアー(i);
    一覧表再計算();
    return;
  }
  if (バーコード形式か(t)) {
    バーコードで入力した時の処理(i, t);
    一覧表再計算();
    return;
  }
  if (t.startsWith("]")) {
    商品の新規登録();
    一覧表再計算();
    return;
  }
  事象::描画処理();
  const QString 項目 = 商品検索SQL作成(t);
  QString id = 窓口.商品選択(項目, t, "", "");
  if (id.isEmpty()) {
    商品行クリアー(i);
    return;
  }
  QString 無し;
  商品行表示(id, i, 無し);
  Txt入出庫数[i]->setFocus();
  一覧表再計算();
}

// ---------------------------------------------------------------- barcodes

QString QuoteEntryScreen::FUNバーコード_商品ID変換(const QString& バーコード) const {
  // The quote keeps no list of the labels it read.
  int16_t 件数 = 0;
  std::vector<QString> 配列;
  return ::FUNバーコード_商品ID変換(バーコード, 件数, 配列);
}

void QuoteEntryScreen::未登録表示(QLineEdit* 欄) {
  欄->setText("未登録商品です");
  欄->repaint();
  事象::描画処理();
  入力停止_ = true;
  // Until the clock has passed more than one whole second.
  休止::一時停止(2000 - QTime::currentTime().msec());
  入力停止_ = false;
  欄->clear();
}

void QuoteEntryScreen::バーコードで入力した時の処理(int i, const QString& バーコード) {
  QString id = FUNバーコード_商品ID変換(バーコード);
  if (空(id)) {
    未登録表示(Txt型式[i]);
    return;
  }
  商品検索ボタン表示(i);
  QString 符号 = バーコード;
  商品行表示(id, i, 符号);
  Txt入出庫数[i]->setText("1");
  const double p = 数(Lbl売単価[i]);
  const double x = FUN税抜額(p, 数(Txt課税率[i]));
  if (p <= 0) {
    Txt税込額[i]->setFocus();
    return;
  }
  Txt税込額[i]->setText(書式(p, "#,###"));
  Txt税抜額[i]->setText(書式(x, "#,###"));
  旧売単価 = p;
  入力前文字.clear();
  金額出(i, false);
  税込額キー(i, -1);
}

// ---------------------------------------------------------------- a product on a line

QString QuoteEntryScreen::画面日付変換() const {
  QString err;
  return FUN日付変換(Txt年->text() + "/" + Txt月->text() + "/" + Txt日->text(), "yyyy/mm/dd", err);
}

void QuoteEntryScreen::商品行表示(QString& 商品ID, int i, QString& バーコード) {
  const QString d = 画面日付変換();
  auto 商品部分を空に = [&] {
    for (QLabel* l : {Lbl商品ID[i], Lbl品種[i], Lbl売単価[i], Lbl前残[i]}) l->clear();
    for (QLineEdit* e : {Txt型式[i], TXT単価[i], Txt課税率[i], Txt請求書用品名[i]}) e->clear();
  };
  if (空(商品ID)) {
    商品部分を空に();
    return;
  }
  商品読出し r;
  QString id = 商品ID;
  商品の型式単価残数読み出し(見積処理年月, id, r);
  // A product that has gone from the master leaves the line without one.
  if (id.isEmpty()) {
    商品部分を空に();
    return;
  }
  double 札売 = 0, 札込 = 0;
  const double 単価 =
      ::FUNインストアコードラベルの有無及び税込み単価(バーコード, 札売, 札込) == "有り" ? 札込 : r.税込売価;
  Lbl商品ID[i]->setText(商品ID);
  Lbl品種[i]->setText(r.分類1名);
  Txt型式[i]->setText(r.品名);
  TXT単価[i]->setText(書式(r.仕入単価, "#,##0"));
  Txt請求書用品名[i]->setText(r.分類1名 + "： " + r.品名);
  Lbl売単価[i]->setText(書式(単価, "#,##"));
  Txt課税率[i]->setText(率文字(FUN適用税率(d == "ER" ? 処理日付 : d, r.課税区分)));
  Lbl前残[i]->setText(FUN数量文字(r.月首数 + r.当月数));
  Check管理[i]->setChecked(r.管理 != 0);
  線色(i, Check管理[i]->isChecked());
}

void QuoteEntryScreen::商品行クリアー(int i) {
  const size_t k = size_t(i);
  行.商品ID[k].clear();
  行.商品メモ[k].clear();
  行.請求書用品名[k].clear();
  行.単位[k].clear();
  行.数量[k] = 0;
  行.販売金額[k] = 0;
  行.税込金額[k] = 0;
  行.課税率[k] = 0;
  行.貸借区分[k] = 0;
  for (QLabel* l : {Lbl商品ID[i], Lbl品種[i], Lbl売単価[i], Lbl前残[i]}) l->clear();
  for (QLineEdit* e : {Txt型式[i], TXT単価[i], Txt入出庫数[i], Txt単位[i], Txt税抜額[i], Txt税込額[i], Txt課税率[i],
                       Txt商品メモ[i], Txt請求書用品名[i]})
    e->clear();
  背景設定(Lbl商品ID[i], 行地色);
}

// ---------------------------------------------------------------- buttons

void QuoteEntryScreen::商品検索ボタン表示(int i) {
  for (QPushButton* x : {Com商品の検索, Com商品の新規登録, Com品内訳メモ}) {
    x->show();
    x->setEnabled(true);
  }
  if (Txt型式[i]->text().isEmpty() || Lbl顧客コード->text() == "100000") Com品内訳メモ->setEnabled(false);
}

void QuoteEntryScreen::商品検索ボタン非表示() {
  for (QPushButton* x : {Com商品の検索, Com商品の新規登録, Com品内訳メモ}) x->setEnabled(false);
}

void QuoteEntryScreen::商品_マスター登録FORM_位置設定() {
  const QPoint 窓 = pos();
  const QRectF a = 配置値(Frame_A), f = 配置値(Frm在庫枠), m = 配置値(Txt型式[0]);
  商品マスター位置 = QPointF(screen::pixelsToTwipsX(窓.x()) + a.left() + f.left() + m.left() + m.width(),
                            screen::pixelsToTwipsY(窓.y()) + a.top() + f.top());
  ProductMasterScreen::次回表示位置 =
      QPoint(screen::twipsToPixelsX(商品マスター位置.x()), screen::twipsToPixelsY(商品マスター位置.y()));
}

void QuoteEntryScreen::商品の検索() {
  const int L = 現在行;
  QString id = 窓口.商品選択("", "", "", "");
  if (!id.isEmpty()) {
    QString 無し;
    商品行表示(id, L, 無し);
    Txt入出庫数[L]->setFocus();
  } else {
    Txt型式[L]->setFocus();
  }
  一覧表再計算();
}

void QuoteEntryScreen::商品の新規登録() {
  const int L = 現在行;
  QString 元ID = Lbl商品ID[L]->text();
  const QString 元数 = Txt入出庫数[L]->text(), 元抜 = Txt税抜額[L]->text(), 元込 = Txt税込額[L]->text();
  商品_マスター登録FORM_位置設定();
  QString id = 窓口.商品新規登録(見積処理年月, 開始日付);
  QString 無し;
  if (!id.isEmpty()) {
    商品行表示(id, L, 無し);
    Txt入出庫数[L]->setFocus();
    return;
  }
  Txt型式[L]->clear();
  商品行表示(元ID, L, 無し);
  Txt入出庫数[L]->setText(元数);
  Txt税抜額[L]->setText(元抜);
  Txt税込額[L]->setText(元込);
  Txt型式[L]->setFocus();
}

bool QuoteEntryScreen::商品欄押下(QWidget* w) {
  const int i = 番号(w);
  if (i < 0 || i >= 行数) return false;
  // A click into a product box makes its line current even when the box
  // kept the focus through a pick list.
  if (w == Txt型式[i]) {
    現在行 = i;
    return false;
  }
  if (w == Lbl品種[i]) {
    現在行 = i;
    品内訳メモ();
    Txt型式[i]->setFocus();
    return false;
  }
  if (w == Picture一商品分[i] || w == Frame_LINE[i] || w == Lbl商品ID[i] || w == Lbl前残[i] || w == Lbl売単価[i]) {
    Txt型式[i]->setFocus();
    return false;
  }
  return false;
}
