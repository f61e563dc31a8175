// The invoice screen's edit view: the rows of the shown customer's period
// in a grid of 61 rows over the row table, edited in place and stored at
// once when a changed cell is left.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "books/ui/journal_browser_calls.h"
#include "common/byte_width.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "print_forms/invoice_period.h"
#include "print_forms/ui/invoice_screen.h"

using namespace 請求書編集;

namespace {

// Builds a fixed set of widget rows once and scrolls by refilling them from the row table 編集行,
// starting at table row 表示先頭行. 請求書表示H reads a customer's period into that table, then 編集スクロール範囲設定
// sets the scroll range and 表示 paints. 編集欄イベント turns clicks, focus changes and Enter into calls on
// the row concerned. Leaving a cell writes its text to the table, and a save follows if it differs
// from 編集前文字列. A cell in use must be stored before 表示先頭行 or the table changes, and 拒否中 keeps focus
// moves made by the code from counting as the user's.
int px(double twips) { return int(twips / 15.0 + 0.5); }
double tw(int pixels) { return pixels * 15.0; }
constexpr int 表示行数 = 61;
constexpr int 青 = 16711680;

QString 背景(int c) { return QStringLiteral("background:%1;").arg(colour::fromVb(c).name()); }

enum 列 { 摘要列 = 0, 数量列 = 1, 金額列 = 2 };

}  // namespace

// Row 0 takes the widgets that already exist plus two hidden labels made here; rows 1 to 60 are
// copies. 列一覧, 体裁 and the switch share one column order, 0 to 8, and the static_casts depend on
// it: columns 2 to 4 are line edits, the others labels. The arrays are appended to, so a second
// call would double them.
void InvoiceScreen::編集用コントロール配列作成() {
  const QString 背景色 = 背景(編集欄背景色);
  auto 新ラベル = [&](const char* n) {
    auto* l = new QLabel(PictureH0);
    l->setObjectName(QString::fromUtf8(n));
    return l;
  };
  auto* 仕訳0 = 新ラベル("Lbl仕訳番号");
  auto* 商品0 = 新ラベル("Lbl商品ID");
  QWidget* 列一覧[] = {Lbl番号, Lbl日付, Txt摘要文, Txt数量, Txtお買上額, Lbl入金額, Lbl残高, 仕訳0, 商品0};
  const char* 見出し名[] = {"Lbl番号名", "Lbl日付名", "Lbl摘要文名", "lbl数量名", "Lblお買上額名", "Lbl入金額名", "Lbl残高名"};
  const char* 見出し文[] = {"行番号", "日付", "摘要文", "数量", "お買上額", "入金額", "残 高"};
  仕訳0->resize(1, 仕訳0->height());
  商品0->resize(1, 商品0->height());
  int 左 = 0;
  for (int c = 0; c < 9; ++c) {
    QWidget* w = 列一覧[c];
    // Each column starts on the last pixel of the one before, so neighbouring borders share a
    // line: a first column 40 pixels wide puts the next at x = 39.
    if (c > 0) 左 = 列一覧[c - 1]->x() + 列一覧[c - 1]->width() - 1;
    w->setGeometry(c == 0 ? 0 : 左, 0, c >= 7 ? 1 : w->width(), px(300));
    if (c >= 7) w->hide();
    if (c < 7) {
      auto* h = new QLabel(QString::fromUtf8(見出し文[c]), PictureH5);
      h->setObjectName(QString::fromUtf8(見出し名[c]));
      h->setAlignment(Qt::AlignCenter);
      h->setFrameShape(QFrame::Box);
      h->setStyleSheet(背景(8454016));
      h->setGeometry(w->x(), PictureH5->height() - px(255), w->width(), px(255));
    }
  }
  VScrollH->move(Lbl残高->x() + Lbl残高->width(), 0);
  auto 体裁 = [&](QWidget* w, int c) {
    if (auto* l = qobject_cast<QLabel*>(w)) {
      l->setFrameShape(QFrame::Box);
      l->setStyleSheet(背景色);
    } else {
      w->setStyleSheet(背景色);
    }
    if (c == 0) {
      w->setFont(QFont("ＭＳ ゴシック", 11.25));
      static_cast<QLabel*>(w)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (c == 1) {
      static_cast<QLabel*>(w)->setAlignment(Qt::AlignCenter);
      w->setToolTip("日付を クリックすると データ入力画面に 戻って 入力し直しが 出来ます");
    } else if (c >= 3 && c <= 6) {
      w->setFont(QFont("ＭＳ Ｐゴシック", 9.75));
      if (auto* e = qobject_cast<QLineEdit*>(w)) {
        e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        入力モード設定(e, 入力モード::オフ);
      } else {
        static_cast<QLabel*>(w)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      }
    }
  };
  for (int c = 0; c < 9; ++c) 体裁(列一覧[c], c);
  for (int i = 0; i < 表示行数; ++i) {
    for (int c = 0; c < 9; ++c) {
      QWidget* w = 列一覧[c];
      if (i > 0) {
        QWidget* n = c == 2 || c == 3 || c == 4 ? static_cast<QWidget*>(new QLineEdit(PictureH0))
                                                 : static_cast<QWidget*>(new QLabel(PictureH0));
        n->setObjectName(w->objectName());
        // Rows are placed 280 twips apart but are 20 pixels high, so their borders overlap. The
        // product is rounded, not the step: row 2 sits at px(560) = 37, not at 2 × 19 = 38, and
        // the error does not add up.
        n->setGeometry(w->x(), px(280.0 * i), w->width(), w->height());
        体裁(n, c);
        n->setVisible(c < 7);
        w = n;
      }
      w->setProperty("Index", i);
      switch (c) {
        case 0: 行Lbl番号.push_back(static_cast<QLabel*>(w)); break;
        case 1: 行Lbl日付.push_back(static_cast<QLabel*>(w)); break;
        case 2: 行Txt摘要文.push_back(static_cast<QLineEdit*>(w)); break;
        case 3: 行Txt数量.push_back(static_cast<QLineEdit*>(w)); break;
        case 4: 行Txtお買上額.push_back(static_cast<QLineEdit*>(w)); break;
        case 5: 行Lbl入金額.push_back(static_cast<QLabel*>(w)); break;
        case 6: 行Lbl残高.push_back(static_cast<QLabel*>(w)); break;
        case 7: 行Lbl仕訳番号.push_back(static_cast<QLabel*>(w)); break;
        default: 行Lbl商品ID.push_back(static_cast<QLabel*>(w)); break;
      }
    }
  }
  VScrollH->raise();
  編集行 = std::make_unique<行表>(編集欄背景色);
}

void InvoiceScreen::編集用コントロール配列データ消去() {
  const QString 背景色 = 背景(編集欄背景色);
  for (int i = 0; i < 表示行数; ++i) {
    for (QLabel* l : {行Lbl日付[i], 行Lbl入金額[i], 行Lbl残高[i], 行Lbl仕訳番号[i], 行Lbl商品ID[i]}) {
      l->clear();
      l->setStyleSheet(背景色);
    }
    for (QLineEdit* e : {行Txt摘要文[i], 行Txt数量[i], 行Txtお買上額[i]}) {
      const QSignalBlocker b(e);
      e->clear();
      e->setStyleSheet(背景色);
    }
  }
  編集行->消去();
  編集行数 = 0;
}

void InvoiceScreen::ヘッター表示H(const 帯見出し& h) {
  Lbl顧客氏名->setText(FUNバイト長(h.氏名) > 22 ? h.氏名.left(11) : h.氏名);
  Lbl住所->setText(h.住所);
  Lbl請求額->setText(vb::Format(h.請求額, "#,##0 "));
  Lbl前月残額->setText(vb::Format(h.前月残額, "#,##0 "));
  Lbl入金額計->setText(vb::Format(h.入金額, "#,##0 "));
  if (Check商品税込表示->isChecked()) {
    Label19->setText("お買上額(税込)");
    Lblお買上額->setText(vb::Format(h.お買上額 + h.消費税, "#,##0 "));
    Lbl消費税額->setText("(" + vb::Format(h.消費税, "#,##0") + ") ");
  } else {
    Label19->setText("お買上額(税抜)");
    Lblお買上額->setText(vb::Format(h.お買上額, "#,##0 "));
    Lbl消費税額->setText(vb::Format(h.消費税, "#,##0 "));
  }
}

// Rebuilds the edit view from the book; 編集データ保存 also calls it to drop an edit that could not be
// saved. An empty or non-numeric ID, or an invalid period, ends early with an empty grid.
void InvoiceScreen::請求書表示H(const QString& 顧客番号) {
  // A cell being typed in is stored before the rows are read again.
  編集中の欄を確定();
  メッセージ表示("少しお待ち下さい");
  struct 消す {
    InvoiceScreen* s;
    ~消す() { s->メッセージ消去(); }
  } 消し{this};
  Comプレビュー->setText("通常画面へ");
  Comプレビュー->setToolTip("印刷状態の画面にします");
  Frame多頁->hide();
  Picture2->hide();
  MSHFlexGrid1->hide();
  PictureH5->show();
  PictureH0->show();
  PictureH5->raise();
  PictureH0->raise();
  Frm操作枠->raise();
  現在行 = 0;
  編集用コントロール配列データ消去();
  Com個別メッセージ編集->hide();
  Comプレビュー->show();
  一覧表ボタンを表示する();
  if (顧客番号.trimmed().isEmpty() || !vb::IsNumeric(顧客番号)) {
    表示(VScrollH->value());
    return;
  }
  Comアップ->setEnabled(true);
  Comダウン->setEnabled(true);
  if (売掛残有者数 > 0) {
    if (顧客番号 == 売掛残有者ID.value(売掛残有者数)) {
      Comダウン->setEnabled(false);
      Comアップ->setFocus();
    } else if (顧客番号 == 売掛残有者ID.value(1)) {
      Comアップ->setEnabled(false);
      Comダウン->setFocus();
    }
  }
  条件 c;
  c.顧客ID = 顧客番号;
  c.開始日 = 請求期間::FUN開始年月日(顧客番号, Combo開始年月->currentText(), Combo開始日->currentText());
  QString 月 = Combo終了年月->currentText();
  // Text not in the form yyyy/MM/dd becomes an invalid date, which the test below catches before
  // any rows are read.
  c.終了日 = QDate::fromString(請求期間::FUN終了年月日(顧客番号, 月, Combo終了日->currentText()), "yyyy/MM/dd");
  編集開始日 = c.開始日.startOfDay();
  編集終了日 = c.終了日.startOfDay();
  Label開始年月日->setText(c.開始日.toString("yyyy/MM/dd"));
  Label終了年月日->setText(c.終了日.toString("yyyy/MM/dd"));
  Lbl表示区間名->show();
  Frame表示区間->show();
  Frame4->show();
  Lbl顧客ID->setText(顧客番号);
  if (!c.開始日.isValid() || !c.終了日.isValid()) {
    beep::鳴らす();
    表示(VScrollH->value());
    return;
  }
  c.明細表示FLAG = 明細表示FLAG;
  c.税込表示 = Check商品税込表示->isChecked();
  c.税差異計算法 = int(std::lround(設定値数値(FUN設定値読込み("税差異計算法"))));
  帯見出し h;
  try {
    編集行数 = 行作成(c, *編集行, h);
  } catch (const 容量超過&) {
    // The rows that fit stay listed; the user narrows the period.
    編集行数 = 編集行->保持数();
    msgbox::MsgBox(容量超過文, msgbox::vbOKOnly | msgbox::vbExclamation);
  }
  現在行 = int16_t(std::min(編集行数, 32767));
  ヘッター表示H(h);
  表示全体量 = float(編集行数);
  // The range comes after 表示全体量, from which it is worked out, and before 表示, because setRange may
  // pull the bar's value back into range.
  編集スクロール範囲設定();
  表示(VScrollH->value());
}

// The highest top row is the row count less the rows that fit. With 100 rows, a view of 600 pixels
// and rows of 20, it is 100 - 9000 / 300 = 70. If all rows fit, the range is 0 to 0.
void InvoiceScreen::編集スクロール範囲設定() {
  const double 行高 = tw(行Lbl番号.empty() ? 20 : 行Lbl番号[0]->height());
  double m = 表示全体量 - tw(PictureH0->height()) / 行高;
  m = std::nearbyint(m);
  VScrollH->setRange(0, m > 0 ? int(m) : 0);
}

// Stores the focused cell as if the user had left it; without a focused grid cell it does nothing.
// That also stops the recursion when a failed save calls 請求書表示H, since the focus is then already
// on Comキャンセル.
void InvoiceScreen::編集中の欄を確定() {
  auto* 欄 = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  if (!欄 || !PictureH0->isAncestorOf(欄) || !欄->property("Index").isValid() || !編集行) return;
  const QString n = 欄->objectName();
  const int 列 = n == "Txt摘要文" ? 摘要列 : n == "Txt数量" ? 数量列 : 金額列;
  // The cell leaves now, while it still shows its own row; the focus then
  // rests on the close button as after a scroll.
  拒否中 = true;
  // 拒否中 makes the event filter pass over the FocusOut this causes, so the cell is stored once, by
  // the direct call below.
  Comキャンセル->setFocus();
  拒否中 = false;
  if (!編集欄LostFocus(欄, 欄->property("Index").toInt(), 列)) {
    // A refused number was emptied; the cells show other rows next.
    拒否中 = true;
    Comキャンセル->setFocus();
    拒否中 = false;
  }
}

void InvoiceScreen::表示(long 先頭行) {
  if (!編集行) return;
  // What is typed in a cell is stored before the cells show other rows.
  編集中の欄を確定();
  // From here on a widget's table row is 表示先頭行 plus its Index: with 40 at the top, Index 3 is
  // table row 43. The cell in use therefore had to be stored against the old value.
  表示先頭行 = int(先頭行);
  for (int i = 0; i < 表示行数; ++i) {
    const 編集行データ r = 編集行->行(int(先頭行) + i);
    行Lbl番号[i]->setText(r.番号.trimmed() + " ");
    行Lbl日付[i]->setText(r.日付.trimmed());
    行Lbl入金額[i]->setText(r.入金額.trimmed());
    行Lbl残高[i]->setText(r.残高.trimmed());
    行Lbl仕訳番号[i]->setText(r.仕訳番号.trimmed());
    行Lbl商品ID[i]->setText(r.商品ID.trimmed());
    行Lbl番号[i]->setStyleSheet(背景(編集欄背景色) + QStringLiteral("color:%1;").arg(colour::fromVb(r.番号文字色).name()));
    行Lbl日付[i]->setStyleSheet(背景(編集欄背景色) + QStringLiteral("color:%1;").arg(colour::fromVb(青).name()));
    const std::pair<QLineEdit*, std::pair<QString, int>> 欄[] = {
        {行Txt摘要文[i], {r.摘要文.trimmed(), r.摘要文背景色}},
        {行Txt数量[i], {r.数量.trimmed(), r.数量背景色}},
        {行Txtお買上額[i], {r.お買上額.trimmed(), r.お買上額背景色}}};
    for (const auto& [e, v] : 欄) {
      const QSignalBlocker b(e);
      e->setText(v.first);
      e->setStyleSheet(背景(v.second));
      e->setCursorPosition(0);
    }
  }
}

// Puts an empty comment row under the clicked row, with the same journal number and product ID.
// Nothing is saved here, and the caller repaints.
void InvoiceScreen::行追加(int& 行) {
  const int k = 表示先頭行 + 行;
  const 編集行データ r = 編集行->行(k);
  if (r.商品ID.trimmed().isEmpty()) return beep::鳴らす();
  // The extra 1 stands for the product's own row: with a limit of 20, the product and 20 comments
  // make 21 and another is refused.
  if (同一商品行数(*編集行, 編集行数, r.仕訳番号.trimmed(), r.商品ID.trimmed()) >= 最大コメント行数 + 1) {
    msgbox::MsgBox("同一商品に 20行以上の コメント行の 追加はできません", msgbox::vbOKOnly | msgbox::vbCritical);
    return;
  }
  if (!編集行->挿入(k + 1, 編集行数)) {
    msgbox::MsgBox(容量超過文, msgbox::vbOKOnly | msgbox::vbExclamation);
    return;
  }
  編集行データ& n = 編集行->編集(k + 1);
  n.仕訳番号 = r.仕訳番号;
  n.商品ID = r.商品ID;
  n.番号文字色 = 緑;
  // White marks a cell as editable: 編集欄GotFocus turns the user away from cells of another colour
  // and 編集欄LostFocus does not store them.
  n.摘要文背景色 = n.数量背景色 = n.お買上額背景色 = 白;
  ++編集行数;
  表示全体量 = float(編集行数);
  編集スクロール範囲設定();
}

// Removes comment rows only, asking first if one holds text. Unlike 行追加 it saves at once. 編集行数
// goes down after 削除, which is given the old count.
void InvoiceScreen::行削除(int& 行) {
  const int k = 表示先頭行 + 行;
  const 編集行データ r = 編集行->行(k);
  if (!r.コメント行()) return beep::鳴らす();
  if (!r.摘要文.trimmed().isEmpty() || !r.数量.trimmed().isEmpty() || !r.お買上額.trimmed().isEmpty()) {
    if (msgbox::MsgBox(r.番号.trimmed() + "行  " + r.摘要文.trimmed() + "の　コメントを削除します。",
                       msgbox::vbYesNo | msgbox::vbInformation) != msgbox::vbYes)
      return;
  }
  編集行->削除(k, 編集行数);
  --編集行数;
  表示全体量 = float(編集行数);
  編集スクロール範囲設定();
  編集データ保存();
}

void InvoiceScreen::日付押下(int 行) {
  const 編集行データ r = 編集行->行(表示先頭行 + 行);
  const QString 番号 = r.仕訳番号.trimmed();
  if (r.日付.trimmed().isEmpty() || !vb::IsNumeric(番号)) return beep::鳴らす();
  QString 名 = "商品の入出庫訂正";
  if (仕訳閲覧呼出し::処理実行中点検 && 仕訳閲覧呼出し::処理実行中点検(名) == 1) return;
  仕訳閲覧呼出し::修正画面呼出し(番号, "修正入力1", parentWidget());
}

void InvoiceScreen::編集データ保存() {
  try {
    // The namespace has to be named, because the member of the same name hides the function. The
    // whole table is handed over, not just the changed row.
    請求書編集::編集データ保存(*編集行, 編集行数, Check商品税込表示->isChecked());
  } catch (const 保存先なし&) {
    // Rolled back: the view shows what the book holds, not the lost edit.
    msgbox::MsgBox(保存先なし文, msgbox::vbOKOnly | msgbox::vbExclamation);
    請求書表示H(Txt顧客ID->text());
  } catch (...) {
    // Nothing of this save was kept: the view shows the book again.
    const QString id = Txt顧客ID->text();
    // Throwing again inside the handler gives 障害表示 the exception now being handled to report.
    障害表示(this, [] { throw; });
    請求書表示H(id);
  }
}

void InvoiceScreen::編集欄GotFocus(QLineEdit* 欄, int 行, int 列) {
  const 編集行データ r = 編集行->行(表示先頭行 + 行);
  編集前文字列 = 列 == 摘要列 ? 欄->text() : 欄->text().trimmed();
  const int 背景色 = 列 == 摘要列 ? r.摘要文背景色 : 列 == 数量列 ? r.数量背景色 : r.お買上額背景色;
  if (背景色 != 白) {
    beep::鳴らす();
    拒否中 = true;
    Comキャンセル->setFocus();
    拒否中 = false;
    return;
  }
  // Quantity and amount need a description first, so the focus goes to that cell of the same row.
  if (列 != 摘要列 && 行Txt摘要文[size_t(行)]->text().trimmed().isEmpty()) {
    beep::鳴らす();
    拒否中 = true;
    行Txt摘要文[size_t(行)]->setFocus();
    拒否中 = false;
  }
}

// Returns false just when a number is refused; the cell is then emptied and the table keeps its
// old value. A row past the table's end has nothing to store.
bool InvoiceScreen::編集欄LostFocus(QLineEdit* 欄, int 行, int 列) {
  const int k = 表示先頭行 + 行;
  if (k >= 最大行数) return true;
  編集行データ& r = 編集行->編集(k);
  if (列 == 摘要列) {
    if (r.摘要文背景色 != 白) return true;
    QString t = 欄->text();
    // A product row must keep its description, so the table's text is put back; a comment row may
    // be blank.
    if (t.trimmed().isEmpty() && !r.コメント行()) {
      msgbox::MsgBox("この行は 空白にする事は 出来ません", msgbox::vbOKOnly);
      const QSignalBlocker b(欄);
      欄->setText(r.摘要文.trimmed());
      return true;
    }
    if (FUNバイト長(t) > 70) {
      msgbox::MsgBox("文字数が多すぎます\r\r文字数を修正しました", msgbox::vbOKOnly);
      int16_t w = 70;
      QString 前, 後;
      バイト幅分割(t, w, 前, 後);
      t = 前;
    }
    // A comment without a description may hold no quantity or amount either, so both are emptied
    // in the table and on screen.
    if (t.trimmed().isEmpty() && r.お買上額背景色 == 白) {
      r.数量.clear();
      r.お買上額.clear();
      const QSignalBlocker b1(行Txt数量[size_t(行)]), b2(行Txtお買上額[size_t(行)]);
      行Txt数量[size_t(行)]->clear();
      行Txtお買上額[size_t(行)]->clear();
    }
    {
      const QSignalBlocker b(欄);
      欄->setText(t);
    }
    r.摘要文 = t.left(70);
    if (欄->text() != 編集前文字列) 編集データ保存();
    return true;
  }
  const QString t = 欄->text().trimmed();
  if (列 == 数量列 ? r.数量背景色 != 白 : r.お買上額背景色 != 白) return true;
  // Brackets and commas do not count against a number: (1,200) is tested as 1200. An empty cell
  // passes.
  if (!t.isEmpty() && !vb::IsNumeric(QString(t).remove(u'(').remove(u')').remove(u',').trimmed())) {
    msgbox::MsgBox("この場所は 数字以外は 入力出来ません", msgbox::vbOKOnly);
    const QSignalBlocker b(欄);
    欄->clear();
    欄->setFocus();
    return false;
  }
  (列 == 数量列 ? r.数量 : r.お買上額) = 欄->text();
  if (t != 編集前文字列) 編集データ保存();
  return true;
}

// Enter goes from description to quantity to amount and back to the description of the same row;
// the focus change then stores the cell left. If the next cell is not white, the focus goes to
// Comキャンセル.
void InvoiceScreen::編集欄Enter(int 行, int 列) {
  const 編集行データ r = 編集行->行(表示先頭行 + 行);
  QLineEdit* 先 = nullptr;
  int 背景色 = 0;
  if (列 == 摘要列) 先 = 行Txt数量[size_t(行)], 背景色 = r.数量背景色;
  else if (列 == 数量列) 先 = 行Txtお買上額[size_t(行)], 背景色 = r.お買上額背景色;
  else 先 = 行Txt摘要文[size_t(行)], 背景色 = r.摘要文背景色;
  if (背景色 == 白) 先->setFocus();
  else Comキャンセル->setFocus();
}

bool InvoiceScreen::編集欄イベント(QObject* o, QEvent* e) {
  // Only these reach the rows; every other event of every box passes
  // without the property lookup.
  const QEvent::Type t = e->type();
  if (t != QEvent::MouseButtonPress && t != QEvent::FocusIn && t != QEvent::FocusOut && t != QEvent::KeyPress) return false;
  if (!o->property("Index").isValid() || !PictureH0->isAncestorOf(qobject_cast<QWidget*>(o))) return false;
  const int 行 = o->property("Index").toInt();
  const QString n = o->objectName();
  if (e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (n == "Lbl番号") {
      int i = 行;
      障害表示(this, [&] {
        // A cell being typed in is stored while the rows stand where it shows them.
        編集中の欄を確定();
        if (m->button() == Qt::LeftButton) 行追加(i);
        else if (m->button() == Qt::RightButton) 行削除(i);
        表示(VScrollH->value());
      });
      return true;
    }
    if (n == "Lbl日付") {
      障害表示(this, [&] {
        編集中の欄を確定();
        日付押下(行);
      });
      return true;
    }
    return false;
  }
  auto* 欄 = qobject_cast<QLineEdit*>(o);
  if (!欄) return false;
  const int 列 = n == "Txt摘要文" ? 摘要列 : n == "Txt数量" ? 数量列 : 金額列;
  switch (e->type()) {
    case QEvent::FocusIn:
      if (!拒否中) 障害表示(this, [&] { 編集欄GotFocus(欄, 行, 列); });
      return false;
    case QEvent::FocusOut: {
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      // A popup menu or another window, a message box among them, takes the focus just for a
      // while; the cell is not being left and is stored later.
      if (拒否中 || r == Qt::PopupFocusReason || r == Qt::ActiveWindowFocusReason) return false;
      障害表示(this, [&] { 編集欄LostFocus(欄, 行, 列); });
      return false;
    }
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        障害表示(this, [&] { 編集欄Enter(行, 列); });
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}
