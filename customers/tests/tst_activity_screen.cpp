/*
 * Drives the activity screen through its own controls, signals and slots on a temporary book, and
 * checks both what the widgets show and what the tables hold. Rows are put in first, then 活動情報表示準備
 * or 新規活動情報登録準備 fills the screen from them. A modal screen or picker holds up its caller, so the
 * steps to take on it are queued before the call that opens it. Globals such as 処理日付, 運用形態 and
 * 現在処理項目 carry state between the test and the screens. The last two tests reach the screen from a
 * saved sale and a saved receipt.
 */
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "books/ui/voucher_account_screens.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "customers/activities.h"
#include "customers/ui/activity_screen.h"
#include "customers/ui/screens.h"
#include "platform/msgbox.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/neighbour_gap.h"
#include "tests/support/responder.h"
#include "tests/support/slip_save_fixture.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::行一覧;

namespace {

// A fresh book, worked on 15 April 2026.
struct 四月の帳簿 {
  // As a member, the book is built before the constructor body runs and lasts as long as the
  // struct, so a test keeps one of these for its whole length.
  testsupport::TempBooks books;
  四月の帳簿() {
    年号表読込み();
    // A new record takes its date from here: the key test starts from month 04 and day 15.
    処理日付 = "2026/04/15";
  }
};

void 顧客追加(const QString& ID, const QString& 氏名, const QString& 担当 = "1") {
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名, 担当ID, 新住所) VALUES (?, ?, 'ｶﾅ', ?, '東京')",
           {ID, 氏名, 担当});
}

// Stores one record directly, without the screen, and returns the number it drew. The given parts
// fill the rows from 0 on, each with quantity 1 and price 100. 処理年月 is 202604 whatever the date.
QString 保存(const QString& 顧客, const QString& 区分, const QString& 日付, std::initializer_list<QString> 部品 = {}) {
  活動記録 r;
  r.顧客ID = 顧客;
  r.区分 = 区分;
  r.日付 = 日付;
  r.処理年月 = "202604";
  int i = 0;
  for (const QString& p : 部品) r.部品[i++] = {"", p, "1", "100"};
  活動情報保存(r);
  return r.登録番号;
}

// Row 0 is the heading and column 7 holds 登録番号. A list without records still has one empty row, so
// it comes back as one empty string and not as an empty list.
QStringList 一覧番号(ActivityScreen& s) {
  QStringList r;
  for (int i = 1; i < s.MSHFlexGrid1->Rows(); ++i) r << s.MSHFlexGrid1->TextMatrix(i, 7);
  return r;
}

// Selecting an item leaves earlier selections in place, so calls add up. A value that is not in
// the list changes nothing.
void 選ぶ(QListWidget* l, const QString& 値) {
  for (int i = 0; i < l->count(); ++i)
    if (l->item(i)->text() == 値) l->item(i)->setSelected(true);
}

// Runs 操作 on the activity screen once its modal run is up, then closes
// what is left open; fails the test when it never comes up.
void 活動画面が開いたら(std::function<void(ActivityScreen*)> 操作, bool* 開いた) {
  *開いた = false;
  // With an interval of 0 the timer fires whenever the event loop is idle, also inside the modal
  // loop of the screen it waits for. 開いた is written from there, so the caller's variable must
  // outlive the wait.
  auto* t = new QTimer;
  t->setInterval(0);
  // Shared, because the lambda keeps its own copy of what it captures and cannot change a plain
  // counter.
  auto 回 = std::make_shared<int>(0);
  QObject::connect(t, &QTimer::timeout, [t, 操作, 開いた, 回] {
    auto* s = qobject_cast<ActivityScreen*>(QApplication::activeModalWidget());
    if (!s) {
      // Giving up leaves 開いた false, and the caller's check on it then fails the test.
      if (++*回 > 20000) t->deleteLater();
      return;
    }
    // Stopped before 操作 runs. A message box opened in there runs events again, and a live timer
    // would start the steps a second time.
    t->stop();
    t->deleteLater();
    *開いた = true;
    操作(s);
    // Without this the modal loop would go on and the call that opened the screen would not
    // return. A save in 操作 may have closed it already.
    if (s->isVisible()) s->reject();
  });
  t->start();
}

}  // namespace

class TestActivityScreen : public QObject {
  Q_OBJECT
 private slots:
  // The screens are registered once for the whole class, before screen_registry::作成 asks for them
  // by name.
  void initTestCase() { 顧客画面登録(); }

  // Runs after every test, failed ones too. The list test turns the program into a client of staff
  // member 1, and left so, later tests would list only that member's customers.
  void cleanup() {
    運用形態 = "サーバー";
    本機担当ID = 0;
  }

  void opensForAllCustomersOrOne() {
    四月の帳簿 b;
    顧客追加("100001", "山田");
    顧客追加("100002", "あいうえおかきくけこ");
    保存("100001", "修理", "2026/04/01");
    保存("100002", "訪問", "2026/04/02");
    ActivityScreen s;
    s.活動情報表示準備("全顧客");
    QCOMPARE(s.Lbl氏名->text(), QString("全顧客"));
    QCOMPARE(s.Lbl顧客ID->text(), QString());
    QVERIFY(s.Option全顧客から->isChecked());
    QCOMPARE(一覧番号(s), QStringList({"10000001", "10000002"}));
    QCOMPARE(s.Lbl行数->text(), QString("2"));
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(0, 1), QString("日付"));
    // The list opens on its heading row, so no record is chosen yet and the detail stays empty.
    QVERIFY(s.見出し行選択中());
    QCOMPARE(s.Lbl新規モード->text(), QString());

    ActivityScreen one;
    one.活動情報表示準備("100002");
    QCOMPARE(one.Lbl氏名->text(), QString("あいうえおかきく"  "け"));  // 20 bytes: its first 9
    QCOMPARE(一覧番号(one), QStringList{"10000002"});
    QCOMPARE(one.Lbl新規モード->text(), QString("新規登録モード (新規に登録出来ます)"));
    QCOMPARE(one.Lbl顧客ID2->text(), QString("100002"));
    // A supplier's ID opens the screen without preparing a new record.
    ActivityScreen supplier;
    supplier.活動情報表示準備("300001");
    QCOMPARE(supplier.Lbl新規モード->text(), QString());
  }

  // The filter kinds' captions end beside the button that changes the
  // filter column, not under its edge.
  void filterKindsStandClearOfTheColumnButton() {
    四月の帳簿 b;
    ActivityScreen s;
    // right() is the last pixel inside the widget, so a strict comparison means the two do not
    // overlap.
    for (QRadioButton* o : {s.Optionリスト, s.Option語句})
      QVERIFY2(o->geometry().right() < s.Com表示項目指定->x(), qPrintable(o->objectName()));
  }

  // A caption stands a few pixels clear of the button beside it: "リスト"
  // and "語句" of 項目変更, "全部" of 印刷.
  void captionsStandClearOfTheirButtons_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("button");
    QTest::newRow("リスト") << "Optionリスト" << "Com表示項目指定";
    QTest::newRow("語句") << "Option語句" << "Com表示項目指定";
    QTest::newRow("全部") << "Check頁全数印刷" << "Com印刷";
    QTest::newRow("詳細") << "Option詳細印刷" << "Check頁全数印刷";
  }
  void captionsStandClearOfTheirButtons() {
    QFETCH(QString, caption);
    QFETCH(QString, button);
    四月の帳簿 b;
    ActivityScreen s;
    s.show();
    auto* c = s.findChild<QWidget*>(caption);
    auto* n = s.findChild<QWidget*>(button);
    // The widgets are looked up by object name, so a renamed one is caught here and not by a null
    // pointer below.
    QVERIFY(c && n);
    const int 隙間 = testsupport::隙間(testsupport::文字の枠(c), testsupport::見える枠(n));
    QVERIFY2(隙間 >= 4, qPrintable(QString::number(隙間)));
  }

  // The parts' quantities and amounts stand right-aligned, as numbers do,
  // whether typed, read back padded or taken from a sale.
  void partsNumbersStandRight() {
    四月の帳簿 b;
    ActivityScreen s;
    for (const char* 名 : {"Txt入出庫数", "Txt税抜額"})
      for (QLineEdit* e : s.findChildren<QLineEdit*>(QString::fromUtf8(名)))
        QVERIFY2(e->alignment() & Qt::AlignRight, 名);
  }

  // While the kana box has the focus the search button stands over the
  // name: "全顧客" ends under it, no piece of it showing beside it.
  void searchButtonHidesTheAllCustomersName() {
    四月の帳簿 b;
    ActivityScreen s;
    s.活動情報表示準備("全顧客");
    // Shown by hand here, in place of giving the kana box the focus.
    s.Com顧客参照->show();
    // This is the rectangle of the drawn letters, not of the label: the text is laid out in the
    // label's contents with its alignment, then moved by the label's position to be comparable
    // with the button's geometry.
    const QRect 字 = QFontMetrics(s.Lbl氏名->font())
                         .boundingRect(s.Lbl氏名->contentsRect(), int(s.Lbl氏名->alignment()), s.Lbl氏名->text())
                         .translated(s.Lbl氏名->pos());
    QCOMPARE(s.Lbl氏名->text(), QString("全顧客"));
    QVERIFY2(字.right() <= s.Com顧客参照->geometry().right(),
             qPrintable(QString("the name ends at %1, the button at %2")
                            .arg(字.right())
                            .arg(s.Com顧客参照->geometry().right())));
  }

  // The list filter through the screen's own controls; a client lists its
  // staff's customers only, while the value list offers every record's.
  void listFiltersOnTheScreen() {
    四月の帳簿 b;
    顧客追加("100001", "山田", "1");
    顧客追加("100002", "佐藤", "2");
    保存("100001", "修理", "2026/04/01", {"電池"});
    保存("100001", "定期修理", "2026/04/02");
    保存("100002", "訪問", "2026/04/03");
    運用形態 = "クライアント";
    本機担当ID = 1;
    ActivityScreen s;
    s.活動情報表示準備("全顧客");
    QCOMPARE(一覧番号(s), QStringList({"10000001", "10000002"}));
    // The list shows two records, but the values are three: 訪問 is offered although it belongs to
    // the other member's customer.
    QCOMPARE(s.List1->count(), 3);
    // The only 訪問 record lies outside this client's customers, so the filter finds nothing.
    選ぶ(s.List1, "訪問");
    QCOMPARE(一覧番号(s), QStringList{""});  // one empty row
    QCOMPARE(s.Lbl行数->text(), QString("0"));
    運用形態 = "サーバー";
    // 訪問 is still selected, so both values count now. As a server the screen also lists record 3,
    // and 定期修理 stays out because a value must match whole.
    選ぶ(s.List1, "修理");
    QCOMPARE(一覧番号(s), QStringList({"10000001", "10000003"}));

    // Word filtering on the parts rows, chosen in the picker.
    MsgResponder 応答;
    // Queued first, because the click handler below does not return until the picker closes. The
    // timer fires inside the picker's own event loop.
    QTimer::singleShot(0, [] {
      auto* p = qobject_cast<ActivityColumnPicker*>(QApplication::activeModalWidget());
      QVERIFY(p);
      QCOMPARE(p->Option項目.size(), 12);
      p->Option項目[11]->click();
    });
    s.Com表示項目指定_Click();
    QCOMPARE(s.Lbl項目->text(), QString("使用部品技術料等"));
    // Choosing the parts column switches the filter to words, and the value list disappears.
    QVERIFY(s.Option語句->isChecked());
    QVERIFY(s.List1->isHidden());
    s.Txt語句->setText("電");
    // Only record 1 has a part that starts with 電.
    s.Com語句決定_Click();
    QCOMPARE(一覧番号(s), QStringList{"10000001"});
    // Cancelled: the column stays.
    QTimer::singleShot(0, [] {
      auto* p = qobject_cast<ActivityColumnPicker*>(QApplication::activeModalWidget());
      QVERIFY(p);
      p->Comキャンセル->click();
    });
    s.Com表示項目指定_Click();
    QCOMPARE(s.Lbl項目->text(), QString("使用部品技術料等"));
  }

  // The registry's column picker goes when it closes: its procedure still
  // hands back the column chosen, and the picker goes afterwards.
  void theRegistryColumnPickerHandsBackTheChoice() {
    四月の帳簿 b;
    // The QPointer turns null when the widget is destroyed, which the last check relies on.
    QPointer<QWidget> w = screen_registry::作成("顧客_活動情報_表示項目指定");
    QTimer::singleShot(0, [] {
      auto* p = qobject_cast<ActivityColumnPicker*>(QApplication::activeModalWidget());
      QVERIFY(p);
      p->Option項目[11]->click();
    });
    const QStringList r = screen_registry::開く(w, "Fun項目選択", {}, true).toStringList();
    const QString 項目 = 活動抽出項目一覧()[11];
    QCOMPARE(r, (QStringList{項目, 活動抽出項目表示名(項目)}));
    // The call has returned the choice, and the picker is closed but still exists. Deleting it any
    // earlier would take the result away with it.
    QVERIFY(w && w->isHidden());
    // deleteLater only posts an event, and no event loop runs between these lines, so it is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
  }

  void detailShowsARecordOnAPress() {
    四月の帳簿 b;
    顧客追加("100001", "山田");
    活動記録 r;
    r.顧客ID = "100001";
    r.区分 = "修理";
    r.日付 = "2026/04/01";
    r.金額 = "1234567";
    r.部品[0] = {"", "a", "1.5", "1234567"};
    // Set in the fifth row, with zeros, to see both the gap closed and how zeros are shown.
    r.部品[4] = {"", "b", "0", "0"};
    活動情報保存(r);
    ActivityScreen s;
    s.活動情報表示準備("100001");
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // The heading row opens nothing.
    emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 0, 1);
    QCOMPARE(s.Lbl番号->text(), QString());
    emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, 1, 1);
    QCOMPARE(s.Lbl番号->text(), QString("10000001"));
    QCOMPARE(s.Lbl新規モード->text(), QString("修正モード (修正出来ます)"));
    QCOMPARE(s.Txt金額->text(), QString("1,234,567"));
    // Stored quantities come back padded to six places and prices to ten, so 1.5 has three spaces
    // before it and 1,234,567 has one.
    QCOMPARE(s.Txt入出庫数[0]->text(), QString("   1.5"));
    QCOMPARE(s.Txt税抜額[0]->text(), QString(" 1,234,567"));
    // Closed up: the fifth screen row came back as the second.
    QCOMPARE(s.Txt_部品名[1]->text(), QString("b"));
    // A stored 0 is shown as blanks of the same width, six here and ten for the price.
    QCOMPARE(s.Txt入出庫数[1]->text(), QString("      "));
    QCOMPARE(s.Txt税抜額[1]->text(), QString(10, u' '));
    QCOMPARE(s.Txt_部品名[4]->text(), QString());
    QCOMPARE(s.Txt月->text(), QString("04"));
    // Scrolled to the end, row 30 stands at the window's foot.
    s.VScroll1->setValue(s.VScroll1->maximum());
    // The foot of row 30 is converted to the window's coordinates. It may pass the lower edge by
    // one pixel at most and stop six short of it, so a wrong scroll range shows up in either
    // direction.
    const int 下 = s.Txt_部品名[29]->mapTo(s.Picture外側, QPoint(0, s.Txt_部品名[29]->height())).y();
    QVERIFY(下 <= s.Picture外側->height() + 1);
    QVERIFY(下 >= s.Picture外側->height() - 6);
  }

  void entryKeysAndChecks() {
    四月の帳簿 b;
    顧客追加("100001", "山田");
    ActivityScreen s;
    s.活動情報表示準備("100001");
    s.show();
    // Focus moves only in an active window, and nearly all the steps below depend on where the
    // focus is.
    QVERIFY(QTest::qWaitForWindowActive(&s));
    MsgResponder 応答;
    // The date keys step the date; Enter in the year goes to the month.
    s.Txt月->setFocus();
    // Down goes forward and PageUp goes back: month 04 becomes 05, then day 15 becomes 14 while
    // the month stays.
    QTest::keyClick(s.Txt月, Qt::Key_Down);
    QCOMPARE(s.Txt月->text(), QString("05"));
    QTest::keyClick(s.Txt日, Qt::Key_PageUp);
    QCOMPARE(s.Txt日->text(), QString("14"));
    QCOMPARE(s.Txt月->text(), QString("05"));
    s.Txt年->setFocus();
    QTest::keyClick(s.Txt年, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt月);
    // A month out of range goes back to what it was.
    s.Txt月->setText("04");
    // Leaving the box and entering it again makes 04 the value to fall back to. setText alone
    // brings no focus event, and the refused 13 below must return to 04, not to the earlier 05.
    s.Txt月->clearFocus();
    s.Txt月->setFocus();
    s.Txt月->setText("13");
    QTest::keyClick(s.Txt月, Qt::Key_Return);
    QCOMPARE(s.Txt月->text(), QString("04"));
    // December has 31 days, so the day typed next is accepted and Enter goes on to 区分.
    s.Txt月->setText("12");
    QTest::keyClick(s.Txt月, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt日);
    s.Txt日->setText("31");
    QTest::keyClick(s.Txt日, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt区分);
    // Enter order through the texts and the parts rows.
    s.Txt備考->setFocus();
    QTest::keyClick(s.Txt備考, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt_部品名[0]);
    // The button for earlier phrases shows once the focus is on a part's name.
    QVERIFY(s.Com前例語句参照->isVisible());
    // Enter on a price goes to the name in the next row, but the tenth row ends this path and
    // leads to 金額, although the screen has thirty rows.
    s.Txt税抜額[8]->setFocus();
    QTest::keyClick(s.Txt税抜額[8], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt_部品名[9]);
    s.Txt税抜額[9]->setFocus();
    QTest::keyClick(s.Txt税抜額[9], Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Txt金額);
    // Amounts.
    s.Txt金額->setText("1,234.6");
    // The amount is checked and formatted when the focus leaves it: 1,234.6 is rounded to 1,235.
    s.Txt区分->setFocus();
    QCOMPARE(s.Txt金額->text(), QString("1,235"));
    s.Txt金額->setFocus();
    s.Txt金額->setText("100,000,000");
    // Nine digits are refused with one message, and the text stays as typed so it can be
    // corrected.
    s.Txt区分->setFocus();
    QCOMPARE(応答.本文一覧(), QStringList{"金額が大き過ぎます"});
    QCOMPARE(s.Txt金額->text(), QString("100,000,000"));
    // The focus may return only once events have run, so this waits for it.
    QTRY_COMPARE(QApplication::focusWidget(), s.Txt金額);
    // The largest amount accepted has eight digits.
    s.Txt金額->setText("99999999");
    s.Txt区分->setFocus();
    QCOMPARE(s.Txt金額->text(), QString("99,999,999"));
    // The save's checks, then the save itself.
    応答.消去();
    // Blanks alone count as no 区分.
    s.Txt区分->setText("  ");
    s.Com保存_Click();
    QCOMPARE(応答.本文一覧(), QStringList{"区分が設定されていません。\r\r区分は必ず設定して下さい。"});
    応答.消去();
    s.Txt区分->setText("修理");
    // 31 April passes no box check, since setText skips the keys. The save has to find it, show
    // one message and put the focus on the year.
    s.Txt日->setText("31");
    s.Txt月->setText("04");
    s.Com保存_Click();
    QCOMPARE(応答.記録().size(), 1);
    QCOMPARE(QApplication::focusWidget(), s.Txt年);
    s.Txt日->setText("30");
    // Only row 3 is filled, and exactly one parts row is expected in the table.
    s.Txt_部品名[3]->setText("電池");
    応答.消去();
    s.Com保存_Click();
    // The only message is the question before saving, which the responder answers, so no check has
    // objected.
    QCOMPARE(応答.本文一覧(), QStringList{"データを保存します。"});
    QCOMPARE(s.Lbl番号->text(), QString("10000001"));
    QCOMPARE(s.Lbl新規モード->text(), QString("修正モード (修正出来ます)"));
    // The amount entered earlier is stored without its commas.
    QCOMPARE(行一覧("SELECT 日付, 区分, 金額, 処理年月 FROM 活動情報"), QStringList{"2026/04/30|修理|99999999|202604"});
    QCOMPARE(行一覧("SELECT 使用部品技術料等 FROM 活動使用部品等"), QStringList{"電池"});
    QCOMPARE(一覧番号(s), QStringList{"10000001"});
    // New entry asks before clearing one being entered; delete.
    s.Com新規登録_Click();
    QCOMPARE(s.Lbl新規モード->text(), QString("新規登録モード (新規に登録出来ます)"));
    QCOMPARE(s.Txt区分->text(), QString());
    応答.消去();
    // The answer has to be queued before the click that asks. After No the entry must be
    // untouched.
    応答.答え({msgbox::vbNo});
    s.Txt区分->setText("x");
    s.Com新規登録_Click();
    QCOMPARE(応答.本文一覧(), QStringList{"詳細欄の 現在記入されてるデータは 全てクリアーされます。"});
    QCOMPARE(s.Txt区分->text(), QString("x"));
    QString 番号 = "10000001";
    // Loads the stored record over the entry that was kept, so that the delete has a number to
    // work on.
    s.活動情報_詳細表示(番号);
    応答.消去();
    s.Com削除_Click();
    QCOMPARE(応答.本文一覧(), QStringList{"10000001番のデーターを削除します"});
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 活動情報").toInt(), 0);
    QCOMPARE(s.Lbl番号->text(), QString());
    応答.消去();
    // The delete also took the customer out of the detail, so a save straight after it stops at
    // the check for one.
    s.Com保存_Click();
    QCOMPARE(応答.本文一覧(), QStringList{"顧客が指定されてません"});
  }

  // A failing save says so and keeps what was stored.
  void failedSaveKeepsTheRecord() {
    四月の帳簿 b;
    顧客追加("100001", "山田");
    保存("100001", "修理", "2026/04/01", {"a"});
    ActivityScreen s;
    s.活動情報表示準備("100001");
    QString 番号 = "10000001";
    s.活動情報_詳細表示(番号);
    // Created only now, because the trigger fails every parts insert and would have failed the
    // seeding above too. The stored part makes the save below reach it.
    db::exec(共通接続,
             "CREATE TRIGGER 故障 BEFORE INSERT ON 活動使用部品等 BEGIN SELECT RAISE(ABORT, 'disk'); END");
    s.Txt区分->setText("変更");
    MsgResponder 応答;
    s.Com保存_Click();
    // The first message is the question before saving, the second reports the failure.
    QCOMPARE(応答.件数(), 2);
    QVERIFY(応答.本文一覧()[1].startsWith("活動情報を 保存出来ませんでした。"));
    QCOMPARE(行一覧("SELECT 区分 FROM 活動情報"), QStringList{"修理"});
    QCOMPARE(行一覧("SELECT 使用部品技術料等 FROM 活動使用部品等"), QStringList{"a"});
  }

  // Only a customer from the walk-in one up to the suppliers opens with a
  // new record prepared.
  void openingPreparesANewRecordForCustomersOnly_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("prepared");
    // The limits are tried from both sides: 100000 and 199999 prepare a record, 99999 and 200000
    // do not, nor does an empty ID.
    QTest::newRow("店頭客") << "100000" << true;
    QTest::newRow("顧客") << "199999" << true;
    QTest::newRow("仕入先") << "200000" << false;
    QTest::newRow("下") << "99999" << false;
    QTest::newRow("空") << "" << false;
  }
  void openingPreparesANewRecordForCustomersOnly() {
    QFETCH(QString, id);
    QFETCH(bool, prepared);
    四月の帳簿 b;
    ActivityScreen s;
    s.活動情報表示準備(id);
    QCOMPARE(s.Lbl新規モード->text().isEmpty(), !prepared);
    QCOMPARE(s.Lbl顧客ID2->text(), prepared ? id : QString());
  }

  // A transfer to the receivable and a purchase open the list only: no new
  // record, the supplier's journal with no customer at all.
  void transferAndPurchaseOpenTheListOnly() {
    slip_test::保存環境 env;
    const QString 番号 = 保存("100001", "修理", "2026/04/01");
    // Writes one journal as a header and two mirrored rows: 500 with 1 on the first account and
    // 500 with -1 on the second, each naming the other as its counterpart. The last list therefore
    // repeats the number and swaps the accounts.
    auto 仕訳 = [](const QString& 番, const QString& 借, const QString& 貸) {
      db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月, 日付, 摘要文) VALUES (?, '202604', '2026/04/15', 'x')", {番});
      db::exec(共通接続,
               "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
               "(?, ?, ?, 1, 500, '202604'), (?, ?, ?, -1, 500, '202604')",
               {番, 借, 貸, 番, 貸, 借});
    };
    // Receivable against 7111 is taken for a transfer. The customer comes from the 売掛元帳 row, so
    // that row must be there before the screen is prepared.
    仕訳("20000001", 売掛金科目ID, "7111");
    db::exec(共通接続, "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文) VALUES ('20000001', '100001', '振替')");
    ActivityScreen s;
    s.新規活動情報登録準備("20000001", "202604", "2026/04/15");
    QCOMPARE(現在処理項目, QString("売掛振替"));
    QCOMPARE(s.Lbl新規モード->text(), QString());
    QCOMPARE(s.Lbl番号->text(), QString());
    QCOMPARE(s.Lbl顧客ID->text(), QString("100001"));
    // No new record is prepared, yet the customer's earlier one is listed.
    QCOMPARE(一覧番号(s), QStringList{番号});
    QVERIFY(!s.Com新規登録->isHidden());

    仕訳("20000002", 仕入科目ID, 買掛金科目ID);
    // A purchase names its supplier in 買掛元帳, which is no customer, so the label and the list stay
    // empty.
    db::exec(共通接続, "INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 摘要文) VALUES ('20000002', '300001', '仕入')");
    ActivityScreen p;
    p.新規活動情報登録準備("20000002", "202604", "2026/04/15");
    QCOMPARE(現在処理項目, QString("仕入"));
    QCOMPARE(p.Lbl顧客ID->text(), QString());
    QCOMPARE(p.Lbl新規モード->text(), QString());
    QCOMPARE(一覧番号(p), QStringList{""});
  }

  // A sale saved on the slip with the setting on opens the prefilled
  // screen; its save closes it; a second call shows the same record.
  void saleOnTheSlipNotesARecord() {
    slip_test::保存環境 env;
    // The setting must be on before the slip is saved, or no activity screen would follow.
    設定値書込み("顧客活動情報登録利用有無", "1");
    db::exec(共通接続, "UPDATE 担当者 SET 担当者名 = '担当' WHERE 担当ID = 1");
    // Held in a QPointer, because the slip may be gone by the end of the test.
    QPointer<SlipScreen> slip = slip_test::掛売上伝票();
    bool 開いた = false;
    活動画面が開いたら(
        [](ActivityScreen* s) {
          QCOMPARE(s->Lbl顧客ID2->text(), QString("100001"));
          QCOMPARE(s->Lbl新規モード->text(), QString("山田 の 情報登録します。(売上処理)"));
          QCOMPARE(s->Txt_部品名[0]->text(), QString("りんご"));
          // Values taken from the sale are not padded, unlike those read back from a stored
          // record.
          QCOMPARE(s->Txt入出庫数[0]->text(), QString("1"));
          QCOMPARE(s->Txt税抜額[0]->text(), QString("1,000"));
          QCOMPARE(s->Txt金額->text(), QString("1,000"));
          // During a sale only its own record can be entered: no new one can be started and the
          // list cannot be used to go to another.
          QVERIFY(s->Com新規登録->isHidden());
          QVERIFY(!s->MSHFlexGrid1->isEnabled());
          QCOMPARE(現在処理項目, QString("売上"));
          s->Txt区分->setText("納品");
          s->Com保存_Click();
          QVERIFY(!s->isVisible());
        },
        &開いた);
    // The steps were queued above, because the screen that follows this save is modal.
    slip->Com保存->click();
    QTRY_VERIFY(開いた);
    const QString 番号 = slip_test::売上番号();
    // The slip's number is stored with the record, which is how the second call finds it again.
    QCOMPARE(行一覧("SELECT 登録番号, 顧客ID, 仕訳番号, 区分, 金額 FROM 活動情報"),
             QStringList{"10000001|100001|" + 番号 + "|納品|1000"});
    QCOMPARE(行一覧("SELECT 使用部品技術料等, 数量, 価格, 商品ID FROM 活動使用部品等"), QStringList{"りんご|1|1000|100001"});
    // The helper sets 開いた back to false, so the check below speaks for this opening alone.
    活動画面が開いたら(
        [](ActivityScreen* s) {
          QCOMPARE(s->Lbl番号->text(), QString("10000001"));
          QCOMPARE(s->Lbl新規モード->text(), QString("修正モード (修正出来ます)"));
        },
        &開いた);
    SlipScreen::支払.活動情報登録(番号, "202604", "2026/04/15");
    // No waiting is needed, because the direct call returns only after the modal screen has
    // closed.
    QVERIFY(開いた);
    if (slip) slip->close();
  }

  // A receipt on the receivable voucher: 集金 and the amount with the memo.
  void receiptOnTheVoucherNotesARecord() {
    slip_test::保存環境 env;
    設定値書込み("顧客活動情報登録利用有無", "1");
    現在処理項目 = "売掛入金";
    auto* v = new 会計_売掛買掛処理;
    v->setAttribute(Qt::WA_DeleteOnClose);
    QString mode = "通常入力";
    v->新規入力("売掛入金", mode);
    // The boxes filled below need an active window to take the focus.
    QApplication::setActiveWindow(v);
    v->社氏名読込み表示_売買掛("100001");
    v->Txt金額欄[0]->setFocus();
    v->Txt金額欄[0]->setText("10500");
    // setText sends no key event, so a key press follows to let the box notice the amount.
    QTest::keyClick(v->Txt金額欄[0], Qt::Key_End);
    v->Txt摘要文->setText("入金");
    v->Txt摘要文2->setText("4月分");
    bool 開いた = false;
    QString 仕訳;
    活動画面が開いたら(
        [&](ActivityScreen* s) {
          QCOMPARE(s->Txt区分->text(), QString("集金"));
          // The text is made of the amount with its comma and the memo as the ledger stored it, so
          // the expected value is read from 売掛元帳 and not from the boxes.
          QCOMPARE(s->Txt作業内容->text(), QString("金額 10,500 円  ") + db::scalar(共通接続, "SELECT 摘要文 FROM 売掛元帳").toString());
          // The journal number is drawn during the voucher's save, so it is kept here for the
          // checks after the screen has closed.
          仕訳 = s->Lbl仕訳番号->text();
          s->Com保存_Click();
        },
        &開いた);
    QTest::mouseClick(v->Com保存, Qt::LeftButton);
    QTRY_VERIFY(開いた);
    QCOMPARE(行一覧("SELECT 仕訳番号, 区分 FROM 活動情報"), QStringList{仕訳 + "|集金"});
    活動画面が開いたら([](ActivityScreen* s) { QCOMPARE(s->Lbl番号->text(), QString("10000001")); }, &開いた);
    QPointer<QWidget> w = screen_registry::作成("顧客_活動情報");
    // Called by name with the journal's number, the registry shows the record already stored and
    // starts no second one.
    screen_registry::呼出し(w, "新規活動情報登録", {仕訳, "202604", "2026/04/15"});
    QVERIFY(開いた);
  }
};

TRELMONT_TEST_MAIN(TestActivityScreen)
#include "tst_activity_screen.moc"
