// The header of the quote entry screen: the Enter road, the date boxes,
// staff, customer with its reading, postal code, and the reopen button.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/dates.h"
#include "common/ui/named_box.h"
#include "common/ui/input_mode.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/fault_notice.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_registry.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "print_forms/quote_entry.h"
#include "print_forms/ui/quote_entry_screen.h"
#include "print_forms/ui/quote_entry_screen_parts.h"

using namespace control_array;
using namespace quote_entry_parts;
using msgbox::MsgBox;

// ---------------------------------------------------------------- keys

bool QuoteEntryScreen::頭部キー(QWidget* w, QKeyEvent* k) {
  // True means the key was used up here; false leaves it to the ordinary handling, which is how
  // plain typing still reaches the boxes.
  const int key = k->key();
  if (w == Txt年 || w == Txt月 || w == Txt日) {
    auto* 欄 = static_cast<QLineEdit*>(w);
    // Up and Page Up pass -1 and Down and Page Down pass 1, so the step runs down the keyboard as
    // down a list.
    if (key == Qt::Key_Up || key == Qt::Key_PageUp) {
      日付増減(欄, -1);
      return true;
    }
    if (key == Qt::Key_Down || key == Qt::Key_PageDown) {
      日付増減(欄, 1);
      return true;
    }
    if (!Enterか(k)) return false;
    // The year moves on without a check here, because 頭部出 converts it when the focus leaves and
    // pulls the focus back on failure.
    if (w == Txt年) {
      Txt月->setFocus();
      return true;
    }
    double v = 0;
    const bool 数字 = vb::IsNumeric(欄->text(), &v);
    // The limit depends on the box alone: 13 in the month box is refused, 12 goes on to the day. A
    // refused value gives way to the text 頭部入り held when the box was entered.
    const int 上限 = w == Txt月 ? 12 : 31;
    if (数字 && v >= 1 && v <= 上限) {
      (w == Txt月 ? static_cast<QWidget*>(Txt日) : Txt見積件名)->setFocus();
    } else {
      欄->setText(日付入力前値);
      欄->setFocus();
    }
    return true;
  }
  if (w == Txt担当者) {
    if (key == Qt::Key_F9) {
      担当者参照();
      return true;
    }
    if (Enterか(k)) {
      担当者Enter();
      return true;
    }
    return false;
  }
  if (w == Txt氏名) {
    if (key == Qt::Key_F9) {
      顧客参照呼出し();
      return true;
    }
    if (Enterか(k)) {
      // Enter does not go past the name while the staff box is empty. Otherwise the cursor goes to
      // the end of the reading, ready to add to it.
      if (空(Txt担当者->text())) {
        Txt担当者->setFocus();
      } else {
        Txt読み仮名->setFocus();
        Txt読み仮名->setCursorPosition(int(Txt読み仮名->text().size()));
      }
      return true;
    }
    // Names typed in Latin letters or digits read as typed.
    const QString t = k->text();
    // The bounds 34 to 125 leave out control characters such as Backspace, and also the space, !
    // and ~. Returning false afterwards lets the name box take the same character.
    if (t.size() == 1 && t[0].unicode() >= 34 && t[0].unicode() <= 125) Txt読み仮名->setText(Txt読み仮名->text() + t);
    return false;
  }
  if (w == Txt郵便番号) {
    if (key == Qt::Key_F9) {
      郵便番号検索(Qt::LeftButton);
      return true;
    }
    if (Enterか(k)) {
      // Both sides have been through FUNハイフン除去, so a code that differs only in its hyphen is not
      // searched again and Enter simply moves on.
      if (FUNハイフン除去(Txt郵便番号->text()) != 郵便番号入力前値)
        郵便番号検索(Qt::LeftButton);
      else
        Txt電話番号->setFocus();
      return true;
    }
    return false;
  }
  if (!Enterか(k)) return false;
  // Each pair is one step of the Enter road, from the left box to the right one. The address leads
  // into the first goods line, and the terms boxes end at the save button. A widget that is not a
  // left member falls through to false.
  const std::pair<QWidget*, QWidget*> 道[] = {
      {Txt見積件名, Txt担当者},   {Txt読み仮名, Txt郵便番号}, {Txt電話番号, Txt住所},
      {Txt住所, Txt型式[0]},     {Txt受渡期日, Txt受渡場所}, {Txt受渡場所, Txt取引方法},
      {Txt取引方法, Txt有効期限}, {Txt有効期限, Com保存}};
  for (auto [元, 先] : 道) {
    if (w == 元) {
      先->setFocus();
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- focus

void QuoteEntryScreen::頭部入り(QWidget* w) {
  if (w == Txt年 || w == Txt月 || w == Txt日) {
    auto* 欄 = static_cast<QLineEdit*>(w);
    日付入力前値 = 欄->text();
    // The selection waits for the event loop, since the mouse press that brought the focus would
    // otherwise place the cursor and undo it. With the box as context, the call is dropped if the
    // box is destroyed first.
    QTimer::singleShot(0, 欄, [欄] { 欄->selectAll(); });
    return;
  }
  if (w == Txt見積件名 || w == Txt氏名) 入力モード設定(w, 入力モード::日本語);
  if (w == Txt担当者) Com担当者参照->show();
  if (w == Txt氏名) {
    Com仕客参照->show();
    // The test is on the code label, not the name. The 000000 that 頭部出 sets for an unknown name is
    // numeric too, so the clear button also shows for such a name.
    Com顧客消去->setVisible(vb::IsNumeric(Lbl顧客コード->text()));
  }
  if (w == Txt郵便番号) {
    郵便番号入力前値 = FUNハイフン除去(Txt郵便番号->text());
    Com郵便番号検索->show();
  }
  // One held text serves all these boxes, as only one has the focus at a time. 担当者参照 and 郵便番号検索
  // overwrite it with their own starting text.
  for (QLineEdit* e : {Txt見積件名, Txt担当者, Txt氏名, Txt読み仮名, Txt郵便番号, Txt電話番号, Txt住所, Txt受渡期日,
                       Txt受渡場所, Txt取引方法, Txt有効期限})
    if (w == e) 入力前文字 = e->text();
}

void QuoteEntryScreen::頭部出(QWidget* w) {
  if (w == Txt年) {
    // The held reason is this conversion's, not one an earlier one left.
    日付エラー文.clear();
    // The year alone is no date, so the first of January is added for the conversion. "ER" is the
    // failure result, and its message comes back in 日付エラー文.
    const QString r = FUN日付変換(Txt年->text() + "/1/1", "gee", 日付エラー文);
    if (r == "ER") {
      MsgBox(日付エラー文, msgbox::vbOKOnly);
      Txt年->setFocus();
      return;
    }
    Txt年->setText(r);
    // The comparison follows the conversion, so a year retyped in another form that converts to
    // the held text does not count as a change.
    if (Txt年->text() != 日付入力前値) 変更中表示();
    return;
  }
  if (w == Txt月 || w == Txt日) {
    auto* 欄 = static_cast<QLineEdit*>(w);
    欄->setText(二桁表示(欄->text()));
    if (欄->text() != 日付入力前値) 変更中表示();
    return;
  }
  if (w == Txt担当者) Com担当者参照->hide();
  if (w == Txt郵便番号) Com郵便番号検索->hide();
  if (w == Txt氏名) {
    Com仕客参照->hide();
    Com顧客消去->hide();
    const QString 名 = Txt氏名->text().trimmed();
    if (名.size() > 30) {
      MsgBox("氏名の 文字数が多過ぎます 30文字以内にして下さい", msgbox::vbOKOnly);
      Txt氏名->setFocus();
    }
    // A customer picked from the register stays while its name stands as
    // the pick left it; a typed or changed name is looked up by name.
    const bool 選択のまま = !選択顧客ID.isEmpty() && Lbl顧客コード->text() == 選択顧客ID &&
                            Txt氏名->text() == property("選択顧客名").toString();
    if (!選択のまま) {
      // The lookup uses the trimmed name, while the test above compares the box's exact text. No
      // match gives 000000, so the label holds a code even for an unregistered customer.
      const QString id = FUN顧客ID(名);
      Lbl顧客コード->setText(id.isEmpty() ? QStringLiteral("000000") : id);
    }
  }
  for (QLineEdit* e : {Txt見積件名, Txt担当者, Txt氏名, Txt読み仮名, Txt郵便番号, Txt電話番号, Txt住所, Txt受渡期日,
                       Txt受渡場所, Txt取引方法, Txt有効期限})
    if (w == e && e->text() != 入力前文字) 変更中表示();
}

// ---------------------------------------------------------------- date

void QuoteEntryScreen::日付増減(QLineEdit* 欄, int 増減) {
  const QString 単位 = 欄 == Txt年 ? "年" : 欄 == Txt月 ? "月" : "日";
  QString 月 = Txt月->text(), 日 = Txt日->text();
  入力日付増減(this, Txt年->text(), 月, 日, 単位, 増減);
}

// ---------------------------------------------------------------- staff

void QuoteEntryScreen::担当者Enter() {
  // A false result ends the step with no focus move made here. On success the focus goes to the
  // name if that is still empty, otherwise past it to the postal code.
  if (!名指し欄を読む(Txt担当者, 名指し区分::担当者, [this] { 担当者参照(); })) return;
  (空(Txt氏名->text()) ? Txt氏名 : Txt郵便番号)->setFocus();
}

void QuoteEntryScreen::担当者参照() {
  int16_t id = 0;
  // An id of -1 means there is no staff to choose. Yes opens the registration and the loop asks
  // for the list again; No leaves with -1, which blanks the staff box below.
  for (;;) {
    const QPoint 左上 = screen::pixelsToTwips(Txt担当者->mapToGlobal(QPoint(0, Txt担当者->height())));
    id = 窓口.担当者選択(Txt担当者->text(), 左上);
    入力前文字 = Txt担当者->text();
    if (id != -1) break;
    if (MsgBox("担当者が登録されてません。\r\r登録・変更フォームにて\r\r担当者を 登録して下さい。\r\r登録をしますか",
               msgbox::vbYesNo) != msgbox::vbYes)
      break;
    窓口.区分登録("担当者");
  }
  Txt担当者->setText(id == -1 ? QString() : FUN担当者名取得(id));
  if (Txt担当者->text() != 入力前文字) 変更中表示();
  Txt氏名->setFocus();
}

// ---------------------------------------------------------------- customer

QString QuoteEntryScreen::FUN顧客ID(const QString& 氏名) const { return ::FUN顧客ID(氏名); }

// Adds the newly converted reading to the end of the reading box. 前回読み仮名 holds the last piece, so
// a second call that gets the same piece adds nothing.
void QuoteEntryScreen::氏名変更() {
  QString R = FUNフリガナ取得(Txt氏名);
  if (R.startsWith(QStringLiteral("ﾜﾜﾜﾜﾜﾜ"))) R.clear();
  // 頭部キー has already added typed digits to the reading. If the box holds 5 and the conversion also
  // gives 5, the piece is dropped so that it does not become 55.
  if (vb::IsNumeric(Txt読み仮名->text()) && Txt読み仮名->text().trimmed() == R) R.clear();
  if (R != 前回読み仮名) Txt読み仮名->setText(Txt読み仮名->text() + R);
  前回読み仮名 = R;
  if (Txt氏名->text().isEmpty()) Txt読み仮名->clear();
}

// An ID with no row leaves the boxes as they were. The reading is set after the name, so the
// stored one replaces whatever a name change may have added.
void QuoteEntryScreen::既存客読込み表示(const QString& 顧客ID) {
  db::Query q(共通接続,
              "SELECT 顧客ID, 氏名, 顧客かな名, 郵便番号, 新住所, 電話番号2 FROM MT_顧客台帳 WHERE 顧客ID = ? LIMIT 1",
              {顧客ID});
  if (!q.next()) return;
  Lbl顧客コード->setText(q.text("顧客ID"));
  Txt氏名->setText(q.text("氏名"));
  Txt読み仮名->setText(q.text("顧客かな名"));
  Txt住所->setText(q.text("新住所"));
  Txt郵便番号->setText(郵便番号表示(q.text("郵便番号").trimmed()));
  Txt電話番号->setText(q.text("電話番号2"));
  // Held as the box shows it, because 頭部出 compares the box with this property to tell whether the
  // picked customer still stands.
  setProperty("選択顧客名", Txt氏名->text());
}

void QuoteEntryScreen::顧客参照呼出し() {
  const auto 顧客欄 = [this] {
    return QStringList{Lbl顧客コード->text(), Txt氏名->text(),   Txt読み仮名->text(),
                       Txt郵便番号->text(),   Txt電話番号->text(), Txt住所->text()};
  };
  const QStringList 前 = 顧客欄();
  const QString 予備 = FUN顧客ID取得(Txt読み仮名->text());
  選択顧客ID = 窓口.マスター選択("MT_顧客台帳", "");
  if (選択顧客ID == "キャンセル") {
    // On cancel the ID found from the reading takes the place of the choice. If it is numeric, the
    // steps below go on and load that customer; otherwise the focus returns to the name.
    選択顧客ID = 予備;
    QApplication::restoreOverrideCursor();
  }
  if (!vb::IsNumeric(選択顧客ID)) {
    Txt氏名->setFocus();
    return;
  }
  既存客読込み表示(選択顧客ID);
  // The focus goes on while the window is still behind the list, so the
  // name box's leave step may never compare: the pick marks its change.
  if (顧客欄() != 前) 変更中表示();
  if (空(Txt担当者->text()))
    Txt担当者->setFocus();
  else if (空(Txt読み仮名->text()))
    Txt読み仮名->setFocus();
  else
    Txt型式[0]->setFocus();
}

void QuoteEntryScreen::顧客消去() {
  // Emptied rather than set to 000000. An empty label cannot match a held 選択顧客ID, so the next
  // leave of the name box looks the customer up by name.
  Lbl顧客コード->clear();
  for (QLineEdit* e : {Txt氏名, Txt読み仮名, Txt郵便番号, Txt電話番号, Txt住所}) e->clear();
  beep::鳴らす();
  // The document no longer names its customer: an unsaved change.
  変更中表示();
}

// ---------------------------------------------------------------- postal code

void QuoteEntryScreen::郵便番号検索(Qt::MouseButton ボタン) {
  入力前文字 = Txt郵便番号->text();
  QString 番号 = FUNハイフン除去(Txt郵便番号->text());
  QString 住所;
  // The left button looks up the address for the typed code; the right one takes both code and
  // address from those already used. An empty code from either leaves the boxes unchanged.
  if (ボタン == Qt::LeftButton) {
    窓口.住所取得(番号, 住所);
  } else if (ボタン == Qt::RightButton) {
    beep::鳴らす();
    番号 = 窓口.既使用郵便番号("顧客", 住所).trimmed();
  } else {
    return;
  }
  if (番号.trimmed().isEmpty()) return;
  Txt住所->setText(住所);
  Txt郵便番号->setText(郵便番号表示(番号));
  if (Txt郵便番号->text() != 入力前文字) 変更中表示();
  Txt住所->setFocus();
}

// ---------------------------------------------------------------- reopen

void QuoteEntryScreen::見積書参照() {
  QWidget* w = screen_registry::作成(QStringLiteral("選択_見積書"), this);
  const QString 結果 = screen_registry::呼出し(w, "fun_MT選択", {見積表名}).toString();
  // The chooser is deleted only once it is no longer on screen, and after its result has been
  // copied into 結果.
  if (w && !w->isVisible()) delete w;
  if (結果 == "キャンセル" || 結果.isEmpty()) {
    QApplication::restoreOverrideCursor();
    return;
  }
  // A failed load stops here, so the overwrite choice and the buttons for an existing document are
  // set only when one has been loaded.
  if (!SUB修正(結果)) return;
  Frame保存モード選択枠->setVisible(帳票区分 == "見積書");
  Option上書保存->setChecked(true);
  for (QPushButton* b : {Com売上編入, Comプレビュー, Com削除, Com印刷}) b->setEnabled(true);
}
