/*
 * Checks how customers are moved within the visit order, first through the 顧客並順 functions and then
 * by clicks on the screen. A test fills the register with 台帳設定 or 十名, makes a move and looks at
 * who now follows whom (順序 or 表示順) and often also at the numbers themselves (番号), since the order
 * can be right while the numbers have gaps. One TempBooks lasts for the whole run, and the
 * register is not reset in between, so each test fills it anew. Answers and picker clicks have to
 * be prepared before the click that asks for them.
 */
#include <QtTest>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/tests/screen_input.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/screens.h"
#include "masters/ui/scroll_pickers.h"
#include "masters/ui/tier_picker.h"
#include "masters/ui/visit_order_screen.h"
#include "masters/visit_order.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

Q_DECLARE_METATYPE(QList<int>)

using testsupport::開いたら残りは失敗;

using masters_test::連番;
using masters_test::行クリック;

namespace {

// Customer i (1 …) has ID 100000 + i, the name 顧客i, the visit number
// 並順[i - 1] (i when not given) and the keys of the group moves.
struct 顧客 {
  // By default the customers are alike in all four keys, so a group move by a default value takes
  // in the whole register; failedMoveChangesNothing relies on that. The fields are QVariant so
  // that a test can store NULL, as abClassNarrowsTheList does with a tier.
  QVariant 郵便番号 = "1000000";
  QVariant 地区ID = "1";
  QVariant 客層 = "B";
  QVariant 担当ID = "1";
};

QString 顧客ID(int i) { return QString::number(100000 + i); }

// When 並順 is given it needs a number for each row. The customer ID follows the position in rows,
// not the visit number.
void 台帳設定(const QList<顧客>& rows, const QList<int>& 並順 = {}) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_顧客台帳");
  for (int i = 0; i < rows.size(); ++i)
    db::exec(共通接続,
             "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 郵便番号, 地区ID, 客層, 担当ID, 訪問順) "
             "VALUES (?, ?, ?, ?, ?, ?, ?)",
             {顧客ID(i + 1), QString("顧客%1").arg(i + 1), rows[i].郵便番号, rows[i].地区ID, rows[i].客層,
              rows[i].担当ID, 並順.isEmpty() ? i + 1 : 並順[i]});
  t.commit();
}

// Ten customers; the group of the given key holds customers 2, 4 and 8.
void 十名(const QString& 鍵 = {}) {
  QList<顧客> rows(10);
  for (int i : {2, 4, 8}) {
    if (鍵 == "郵便") rows[i - 1].郵便番号 = "1110001";
    if (鍵 == "地区") rows[i - 1].地区ID = "7";
    if (鍵 == "客層") rows[i - 1].客層 = "A";
  }
  台帳設定(rows);
}

// Customers (their former positions) in visit order, over the whole register.
QList<int> 順序() {
  QList<int> out;
  // The ID as second key gives customers with equal visit numbers a fixed order. Taking 100000 off
  // the ID leaves the position the customer was created at.
  db::Query q(共通接続, "SELECT 顧客ID FROM MT_顧客台帳 ORDER BY 訪問順, 顧客ID");
  while (q.next()) out << q.text(0).toInt() - 100000;
  return out;
}

QList<int> 番号() {
  QList<int> out;
  db::Query q(共通接続, "SELECT 訪問順 FROM MT_顧客台帳 ORDER BY 訪問順, 顧客ID");
  while (q.next()) out << q.value(0).toInt();
  return out;
}

// The former positions as the grid shows them.
QList<int> 表示順(FlexGrid* g) {
  QList<int> out;
  for (int r = 1; r < g->Rows(); ++r)
    if (!g->TextMatrix(r, 1).isEmpty()) out << g->TextMatrix(r, 1).toInt() - 100000;
  return out;
}

}  // namespace

class VisitOrderTest : public QObject {
  Q_OBJECT
  testsupport::TempBooks* books = nullptr;
  testsupport::BeepCounter beepCounter;
  // A reference into beepCounter, which has to be declared first because members are initialised
  // in the order of declaration.
  int& beeps = beepCounter.count;

 private slots:
  void initTestCase() {
    books = new testsupport::TempBooks;
    // 港町 has the ID 7 but comes second in the order, so its label in the picker is number 2.
    db::exec(共通接続, "INSERT INTO 地区TBL (地区ID, 地区名, 並順) VALUES (1, '本町', 1), (7, '港町', 2)");
  }
  void cleanupTestCase() { delete books; }
  // clientWorkstation changes both workstation globals. Setting them before each test keeps that
  // from reaching the tests after it.
  void init() {
    beeps = 0;
    運用形態 = "サーバー";
    本機担当ID = 1;
  }

  // ---- the moves

  void oneCustomer_data() {
    QTest::addColumn<QList<int>>("並順");  // numbers of customers 1 .. n; 1 .. 10 when empty
    QTest::addColumn<int>("元");
    QTest::addColumn<int>("先");
    QTest::addColumn<QList<int>>("順序");
    QTest::addColumn<QList<int>>("番号");
    // Customer 3 takes number 7, and customers 4 to 7 each move up by one, to 3 to 6. In the other
    // direction the moved customer lands one behind the target: 7 behind 3 takes number 4, and 4
    // to 6 move back.
    QTest::newRow("3 behind 7") << QList<int>{} << 3 << 7 << QList<int>{1, 2, 4, 5, 6, 7, 3, 8, 9, 10}
                                << 連番(10);
    QTest::newRow("7 behind 3") << QList<int>{} << 7 << 3 << QList<int>{1, 2, 3, 7, 4, 5, 6, 8, 9, 10}
                                << 連番(10);
    QTest::newRow("behind the one before") << QList<int>{} << 5 << 4 << 連番(10) << 連番(10);
    QTest::newRow("behind the last") << QList<int>{} << 1 << 10 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 1}
                                     << 連番(10);
    // No renumbering: the gaps stay where the moves do not reach.
    QTest::newRow("gaps stay") << QList<int>{1, 3, 5, 7, 9} << 3 << 7 << QList<int>{1, 3, 4, 2, 5}
                               << QList<int>{1, 4, 6, 7, 9};
    // These numbers do not fit into a signed 16-bit integer. Customer 4 takes 40002, and customers
    // 2 and 3 go on to 40003 and 40004.
    QTest::newRow("beyond 16 bits") << QList<int>{40001, 40002, 40003, 40004} << 40004 << 40001
                                    << QList<int>{1, 4, 2, 3} << QList<int>{40001, 40002, 40003, 40004};
  }
  void oneCustomer() {
    QFETCH(QList<int>, 並順);
    QFETCH(int, 元);
    QFETCH(int, 先);
    台帳設定(QList<顧客>(並順.isEmpty() ? 10 : 並順.size()), 並順);
    // 元 is a visit number, not a customer. In the row with gaps, number 3 stands at index 1, so
    // customer 2 is the one to move.
    const int i = 並順.isEmpty() ? 元 : int(並順.indexOf(元)) + 1;
    顧客並順::顧客名で入替(顧客ID(i), 元, 先);
    QTEST(順序(), "順序");
    // In the row with gaps customer 2 takes 7, while customers 3 and 4 go from 5 and 7 to 4 and 6.
    // The numbers 1 and 9 lie outside the move, which gives 1, 4, 6, 7, 9.
    QTEST(番号(), "番号");
  }

  // Ten customers 1 .. 10 unless numbered otherwise; the group is 2, 4, 8.
  void groupMoves_data() {
    QTest::addColumn<QString>("方法");
    QTest::addColumn<int>("先");
    QTest::addColumn<QList<int>>("並順");
    QTest::addColumn<QList<int>>("順序");
    // By postal code or district, members from before the target end up in reverse order behind
    // it: 2 and 4 become 4, 2, and 8 from behind the target follows. By tier the group keeps its
    // order 2, 4, 8.
    QTest::newRow("postal code, target 6") << "郵便" << 6 << QList<int>{} << QList<int>{1, 3, 5, 6, 4, 2, 8, 7, 9, 10};
    QTest::newRow("district, target 6") << "地区" << 6 << QList<int>{} << QList<int>{1, 3, 5, 6, 4, 2, 8, 7, 9, 10};
    QTest::newRow("tier, target 6") << "客層" << 6 << QList<int>{} << QList<int>{1, 3, 5, 6, 2, 4, 8, 7, 9, 10};
    QTest::newRow("postal code, target in the group") << "郵便" << 4 << QList<int>{}
                                                      << QList<int>{1, 3, 4, 2, 8, 5, 6, 7, 9, 10};
    // When the target belongs to the group, a tier move gathers the group behind customer 3, the
    // last one before the target that is not a member. A postal code move leaves target 4 in front
    // and puts 2 behind it.
    QTest::newRow("tier, target in the group") << "客層" << 4 << QList<int>{}
                                               << QList<int>{1, 3, 2, 4, 8, 5, 6, 7, 9, 10};
    QTest::newRow("tier, target first") << "客層" << 1 << QList<int>{} << QList<int>{1, 2, 4, 8, 3, 5, 6, 7, 9, 10};
    // Gaps close: every group move numbers the register 1 .. n.
    const QList<int> 隙間{2, 4, 6, 8, 10, 12, 14, 16, 18, 20};
    // The target is a visit number here too: 12 belongs to customer 6, so the outcome is the same
    // as for target 6 without gaps.
    QTest::newRow("postal code over gaps") << "郵便" << 12 << 隙間 << QList<int>{1, 3, 5, 6, 4, 2, 8, 7, 9, 10};
    QTest::newRow("tier over gaps") << "客層" << 12 << 隙間 << QList<int>{1, 3, 5, 6, 2, 4, 8, 7, 9, 10};
    // Above the offsets the moves keep their order.
    QList<int> 大{};
    for (int i = 1; i <= 10; ++i) 大 << 60000 + i;
    QTest::newRow("district above 50000") << "地区" << 60006 << 大 << QList<int>{1, 3, 5, 6, 4, 2, 8, 7, 9, 10};
    QTest::newRow("tier above 10000") << "客層" << 60006 << 大 << QList<int>{1, 3, 5, 6, 2, 4, 8, 7, 9, 10};
  }
  void groupMoves() {
    QFETCH(QString, 方法);
    QFETCH(int, 先);
    QFETCH(QList<int>, 並順);
    十名(方法);
    if (!並順.isEmpty())
      for (int i = 0; i < 10; ++i)
        db::exec(共通接続, "UPDATE MT_顧客台帳 SET 訪問順 = ? WHERE 顧客ID = ?", {並順[i], 顧客ID(i + 1)});
    // The code is passed with blanks around it and still has to match the stored code, which has
    // none.
    if (方法 == "郵便") 顧客並順::郵便番号地区単位で入替(" 1110001 ", 先);
    else if (方法 == "地区") 顧客並順::地区名で入替(7, 先);
    else 顧客並順::客層で入替("A", 先);
    QTEST(順序(), "順序");
    QCOMPARE(番号(), 連番(10));
  }

  // A customer behind the target without a tier keeps its number while the
  // other tiers move back: it ends between the target and the tier; one
  // with the blank tier is of another tier.
  void tierMoveAndCustomersWithoutTier() {
    十名("客層");
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 客層 = NULL WHERE 顧客ID = ?", {顧客ID(9)});
    // In SQL a NULL tier is neither equal to 'A' nor different from it, whereas '' is different.
    // Customer 3 stands before target 6, where a missing tier changes nothing. Customer 9 stands
    // behind it and ends up fifth, ahead of the group, while customer 7 with the blank tier ends
    // up behind the group.
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 客層 = NULL WHERE 顧客ID = ?", {顧客ID(3)});
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 客層 = '' WHERE 顧客ID = ?", {顧客ID(7)});
    顧客並順::客層で入替("A", 6);
    QCOMPARE(順序(), (QList<int>{1, 3, 5, 6, 9, 2, 4, 8, 7, 10}));
    QCOMPARE(番号(), 連番(10));
  }

  // A move that fails half-way leaves every number as it was.
  void failedMoveChangesNothing_data() {
    QTest::addColumn<QString>("方法");
    QTest::newRow("one") << "一名";
    QTest::newRow("postal code") << "郵便";
    QTest::newRow("district") << "地区";
    QTest::newRow("tier") << "客層";
  }
  void failedMoveChangesNothing() {
    QFETCH(QString, 方法);
    十名();
    // Customer 5 sits in the middle of the register, and each of the four moves has to renumber
    // it. Updates made before the trigger fires must be undone as well.
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 拒否 BEFORE UPDATE OF 訪問順 ON MT_顧客台帳 "
             "WHEN OLD.顧客ID = '100005' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    const QList<int> before = 番号();
    bool failed = false;
    try {
      if (方法 == "一名") 顧客並順::顧客名で入替(顧客ID(1), 1, 8);
      else if (方法 == "郵便") 顧客並順::郵便番号地区単位で入替("1000000", 1);
      else if (方法 == "地区") 顧客並順::地区名で入替(1, 1);
      else 顧客並順::客層で入替("B", 1);
    } catch (const db::DbError&) {
      failed = true;
    }
    // Dropped ahead of the checks, because a failed check returns at once and would leave the
    // trigger to the tests that follow.
    db::exec(共通接続, "DROP TRIGGER temp.拒否");
    QVERIFY(failed);
    QCOMPARE(番号(), before);
    QCOMPARE(順序(), 連番(10));
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // ---- the screen

  void registeredUnderItsName() {
    マスター画面登録();
    十名();
    QWidget* w = screen_registry::作成("顧客_訪問順並替");
    QVERIFY(qobject_cast<VisitOrderScreen*>(w));
    QCOMPARE(w->objectName(), QString("顧客_訪問順並替"));
    QCOMPARE(w->windowTitle(), QString("顧客の並替え"));
    delete w;
  }

  void opening() {
    十名();
    VisitOrderScreen w;
    FlexGrid* g = w.MSFlexGrid1;
    QCOMPARE(g->Cols(), 8);
    QStringList 見出し;
    for (int c = 1; c < 8; ++c) 見出し << g->TextMatrix(0, c);
    QCOMPARE(見出し, (QStringList{"顧客ID", "並順", "氏名", "新住所", "郵便番号", "客層", "地区ID"}));
    QCOMPARE(g->ColWidth(3), 1900.0);
    QCOMPARE(g->ColWidth(7), 650.0);
    QCOMPARE(表示順(g), 連番(10));
    QVERIFY(w.Option顧客名で->isChecked());
    QVERIFY(!w.Check客層->isChecked());
    QCOMPARE(w.Lbl対象MSG->text(), QString("移動対象の顧客名"));
    QCOMPARE(w.Lbl移動MSG->text(), QString("移動したい顧客をクリックしてください。"));
    // Before show() no child of the window counts as visible. isHidden() tells whether the control
    // itself was hidden.
    QVERIFY(w.Com取り消し->isHidden());
    QVERIFY(w.Txt_待ち下さい->isHidden());
    for (QRadioButton* o : {w.Option郵便番号で, w.Option地区名で, w.Option客層で}) QVERIFY(o->isEnabled());
    w.show();
    QTest::keyClick(g->table(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
  }

  // The frame below the list is tucked under the list's bottom edge: the
  // list shows whole in front of it.
  void listStandsInFrontOfTheFrameBelow() {
    十名();
    VisitOrderScreen w;
    w.show();
    // The two must overlap, or the look at the centre would prove nothing. childAt gives the
    // topmost widget there, which may be a part inside the grid, so an ancestor test goes with the
    // direct comparison.
    const QRect 重なり = w.MSFlexGrid1->geometry().intersected(w.Frm_1->geometry());
    QVERIFY(!重なり.isEmpty());
    QWidget* 前 = w.childAt(重なり.center());
    QVERIFY2(前 == w.MSFlexGrid1 || w.MSFlexGrid1->isAncestorOf(前), qPrintable(前 ? 前->objectName() : "none"));
  }

  // The ID column shows a six-digit customer ID whole in the list's font.
  void idColumnShowsTheWholeId() {
    十名();
    VisitOrderScreen w;
    w.show();
    const QString id = w.MSFlexGrid1->TextMatrix(1, 1);
    QCOMPARE(id.size(), 6);
    QVERIFY(masters_test::全部見える(w.MSFlexGrid1, 1, id));
  }

  // A client workstation lists its staff's customers and has neither the
  // district nor the tier way; a move still shifts every customer.
  void clientWorkstation() {
    QList<顧客> rows(6);
    for (int i : {2, 3, 5}) rows[i - 1].担当ID = "2";
    台帳設定(rows);
    運用形態 = "クライアント";
    本機担当ID = 1;
    testsupport::MsgResponder r;
    r.答え({msgbox::vbYes});
    VisitOrderScreen w;
    w.show();
    QCOMPARE(表示順(w.MSFlexGrid1), (QList<int>{1, 4, 6}));
    QVERIFY(!w.Option地区名で->isEnabled());
    QVERIFY(!w.Option客層で->isEnabled());
    QVERIFY(w.Option郵便番号で->isEnabled());
    行クリック(w.MSFlexGrid1, 1);  // customer 1
    行クリック(w.MSFlexGrid1, 2);  // behind customer 4
    // Customer 1 goes from number 1 to 4. Customers 2 and 3 are not in this workstation's list,
    // yet they move up together with customer 4.
    QCOMPARE(順序(), (QList<int>{2, 3, 4, 1, 5, 6}));
    QCOMPARE(表示順(w.MSFlexGrid1), (QList<int>{4, 1, 6}));
  }

  void abClassNarrowsTheList() {
    QList<顧客> rows(5);
    rows[0].客層 = "A";
    rows[2].客層 = "C";
    rows[3].客層 = QVariant();
    台帳設定(rows);
    testsupport::MsgResponder r;
    r.答え({msgbox::vbYes});
    VisitOrderScreen w;
    w.show();
    QTest::mouseClick(w.Check客層, Qt::LeftButton);
    QCOMPARE(表示順(w.MSFlexGrid1), (QList<int>{1, 2, 5}));
    行クリック(w.MSFlexGrid1, 1);
    // Row 3 of the narrowed list is customer 5. Customer 1 therefore also passes customers 3 and
    // 4, which are filtered out for tier C and for no tier.
    行クリック(w.MSFlexGrid1, 3);
    QCOMPARE(順序(), (QList<int>{2, 3, 4, 5, 1}));
    QTest::mouseClick(w.Check客層, Qt::LeftButton);
    QCOMPARE(表示順(w.MSFlexGrid1), (QList<int>{2, 3, 4, 5, 1}));
  }

  void oneCustomerThroughTheScreen_data() {
    QTest::addColumn<int>("答え");
    QTest::addColumn<QList<int>>("順");
    QTest::newRow("yes") << int(msgbox::vbYes) << QList<int>{1, 2, 4, 5, 6, 7, 3, 8, 9, 10};
    QTest::newRow("no") << int(msgbox::vbNo) << 連番(10);
  }
  void oneCustomerThroughTheScreen() {
    QFETCH(int, 答え);
    十名();
    testsupport::MsgResponder r;
    r.答え({答え});
    VisitOrderScreen w;
    w.show();
    FlexGrid* g = w.MSFlexGrid1;
    行クリック(g, 3);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("3"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("顧客3"));
    QCOMPARE(w.Lbl移動MSG->text(), QString("移動先をクリックしてください。"));
    QVERIFY(w.Com取り消し->isVisible());
    QCOMPARE(g->CellBackColor(3, 1), 255);
    行クリック(g, 7);
    QCOMPARE(r.本文一覧(), QStringList{"顧客3 を 顧客7の後ろに 並べ替えを します。"});
    QCOMPARE(r.記録()[0].形式, msgbox::vbYesNo + msgbox::vbExclamation);
    QTEST(表示順(g), "順");
    // From here on the checks hold for both answers: Yes and No alike bring the screen back to
    // waiting for a first click.
    QVERIFY(w.Option顧客名で->isChecked());
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString());
    QCOMPARE(w.Lbl移動MSG->text(), QString("移動したい顧客をクリックしてください。"));
    QVERIFY(!w.Com取り消し->isVisible());
    QVERIFY(w.Txt_待ち下さい->isHidden());
  }

  void pickedCustomerItselfOnlyBeeps() {
    十名();
    testsupport::MsgResponder r;
    VisitOrderScreen w;
    w.show();
    行クリック(w.MSFlexGrid1, 3);
    // The first click picks the customer. The count starts over here so that the three beeps
    // belong to the second click alone.
    beeps = 0;
    行クリック(w.MSFlexGrid1, 3);
    QCOMPARE(beeps, 3);
    QCOMPARE(r.件数(), 0);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("3"));
    QCOMPARE(順序(), 連番(10));
  }

  void cancelDropsThePick() {
    十名();
    VisitOrderScreen w;
    w.show();
    行クリック(w.MSFlexGrid1, 2);
    w.Com取り消し->click();
    QCOMPARE(w.MSFlexGrid1->CellBackColor(2, 1), 0xFFFFFF);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString());
    QVERIFY(!w.Com取り消し->isVisible());
    // With the pick dropped, this click counts as a first one again. Customer 5 becomes the one to
    // move and not the target for customer 2.
    行クリック(w.MSFlexGrid1, 5);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("5"));
  }

  // An empty list's blank row is no customer.
  void clickOnAnEmptyList() {
    台帳設定({});
    testsupport::MsgResponder r;
    VisitOrderScreen w;
    w.show();
    行クリック(w.MSFlexGrid1, 1);
    行クリック(w.MSFlexGrid1, 1);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString());
    QCOMPARE(r.件数(), 0);
  }

  void postalCodeThroughTheScreen() {
    十名("郵便");
    // The address table is left with this one code, so the first label of the picker is sure to be
    // the group of customers 2, 4 and 8.
    db::exec(共通接続, "DELETE FROM MT_住所_ALL");
    db::exec(共通接続, "INSERT INTO MT_住所_ALL (郵便番号, 市区町, 町字) VALUES ('1110001', '千代田区', '丸の内')");
    testsupport::MsgResponder r;
    VisitOrderScreen w;
    w.show();
    bool 開いた;
    // Set up before the option is clicked, since that click opens the picker. The flag is checked
    // afterwards, so a picker that never appeared fails the test here.
    開いたら残りは失敗<PostalCodePicker>(
        [](PostalCodePicker* p) { QTest::mouseClick((*p->Lbl郵番)[1], Qt::LeftButton); }, &開いた);
    QTest::mouseClick(w.Option郵便番号で, Qt::LeftButton);
    QVERIFY(開いた);
    QCOMPARE(w.Lbl対象MSG->text(), QString("移動対象の郵便番号"));
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("1110001"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("千代田区 丸の内"));
    QCOMPARE(w.Lbl移動MSG->text(), QString("移動先をクリックしてください。"));
    QVERIFY(w.Com取り消し->isVisible());
    行クリック(w.MSFlexGrid1, 6);
    // No answer was queued, so the question got the responder's standing reply, which lets the
    // move run. A group move also reports its end, which the move of one customer does not.
    QCOMPARE(r.本文一覧(), (QStringList{"千代田区 丸の内地区の顧客 を 顧客6の後ろに 並べ替えを します。", "並べ替え終了"}));
    QCOMPARE(r.記録()[1].形式, int(msgbox::vbInformation));
    QCOMPARE(表示順(w.MSFlexGrid1), (QList<int>{1, 3, 5, 6, 4, 2, 8, 7, 9, 10}));
    QCOMPARE(w.MSFlexGrid1->TextMatrix(10, 2), QString("10"));
    QVERIFY(w.Option顧客名で->isChecked());
    QVERIFY(w.Txt_待ち下さい->isHidden());
  }

  void districtThroughTheScreen() {
    十名("地区");
    testsupport::MsgResponder r;
    VisitOrderScreen w;
    w.show();
    bool 開いた;
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* p) { QTest::mouseClick((*p->Lbl名)[2], Qt::LeftButton); },
                                       &開いた);
    QTest::mouseClick(w.Option地区名で, Qt::LeftButton);
    QVERIFY(開いた);
    QVERIFY(w.Option地区名で->isChecked());
    QCOMPARE(w.Lbl対象MSG->text(), QString("移動対象の地区名"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("港町"));
    行クリック(w.MSFlexGrid1, 6);
    QCOMPARE(r.本文一覧(), (QStringList{"港町地区の顧客 を 顧客6の後ろに 並べ替えを します。", "並べ替え終了"}));
    QCOMPARE(表示順(w.MSFlexGrid1), (QList<int>{1, 3, 5, 6, 4, 2, 8, 7, 9, 10}));
  }

  void tierThroughTheScreen() {
    十名("客層");
    testsupport::MsgResponder r;
    VisitOrderScreen w;
    w.show();
    bool 開いた;
    開いたら残りは失敗<TierPicker>([](TierPicker* p) { QTest::mouseClick((*p->Lbl客層)[1], Qt::LeftButton); },
                                   &開いた);
    QTest::mouseClick(w.Option客層で, Qt::LeftButton);
    QVERIFY(開いた);
    QCOMPARE(w.Lbl対象MSG->text(), QString("移動対象の客層"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("A"));
    行クリック(w.MSFlexGrid1, 6);
    QCOMPARE(r.本文一覧(), (QStringList{"A客層の顧客 を 顧客6の後ろに 並べ替えを します。", "並べ替え終了"}));
    QCOMPARE(表示順(w.MSFlexGrid1), (QList<int>{1, 3, 5, 6, 2, 4, 8, 7, 9, 10}));
  }

  // A cancelled picker, or No to the question, starts over and moves nothing.
  void groupWaysStartOver() {
    十名("客層");
    testsupport::MsgResponder r;
    VisitOrderScreen w;
    w.show();
    bool 開いた;
    開いたら残りは失敗<PostalCodePicker>([](PostalCodePicker* p) { p->Comキャンセル->click(); }, &開いた);
    QTest::mouseClick(w.Option郵便番号で, Qt::LeftButton);
    QVERIFY(開いた);
    QVERIFY(w.Option顧客名で->isChecked());
    QCOMPARE(w.Lbl対象MSG->text(), QString("移動対象の顧客名"));
    開いたら残りは失敗<ScrollPicker>([](ScrollPicker* p) { p->Comキャンセル->click(); }, &開いた);
    QTest::mouseClick(w.Option地区名で, Qt::LeftButton);
    QVERIFY(開いた);
    QVERIFY(w.Option顧客名で->isChecked());
    開いたら残りは失敗<TierPicker>([](TierPicker* p) { p->Comキャンセル->click(); }, &開いた);
    QTest::mouseClick(w.Option客層で, Qt::LeftButton);
    QVERIFY(開いた);
    QVERIFY(w.Option顧客名で->isChecked());
    QVERIFY(!w.Com取り消し->isVisible());
    開いたら残りは失敗<TierPicker>([](TierPicker* p) { QTest::mouseClick((*p->Lbl客層)[1], Qt::LeftButton); },
                                   &開いた);
    QTest::mouseClick(w.Option客層で, Qt::LeftButton);
    // This No is for the question that the next click brings up. A count of one then shows that
    // the closing message of a finished move did not follow.
    r.答え({msgbox::vbNo});
    行クリック(w.MSFlexGrid1, 6);
    QCOMPARE(r.件数(), 1);
    QCOMPARE(順序(), 連番(10));
    QVERIFY(w.Option顧客名で->isChecked());
  }

  void failedMoveIsReported() {
    十名();
    // Moving customer 2 behind customer 5 has to renumber customer 3, where the trigger stops it.
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 拒否 BEFORE UPDATE OF 訪問順 ON MT_顧客台帳 "
             "WHEN OLD.顧客ID = '100003' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    testsupport::MsgResponder r;
    VisitOrderScreen w;
    w.show();
    行クリック(w.MSFlexGrid1, 2);
    行クリック(w.MSFlexGrid1, 5);
    db::exec(共通接続, "DROP TRIGGER temp.拒否");
    // The question comes first and the report of the failure second, so entry 1 is the one to look
    // into.
    QCOMPARE(r.件数(), 2);
    // The shop's words in the box; the number and the book's own text
    // behind its detail button.
    QVERIFY2(!r.記録()[1].本文.contains("エラーNO"), qPrintable(r.記録()[1].本文));
    QVERIFY(r.記録()[1].詳細.contains("エラーNO = "));
    QCOMPARE(r.記録()[1].アイコン(), int(msgbox::vbCritical));
    QCOMPARE(表示順(w.MSFlexGrid1), 連番(10));
    QVERIFY(w.Txt_待ち下さい->isHidden());
    QVERIFY(w.Option顧客名で->isChecked());
  }
};

TRELMONT_TEST_MAIN(VisitOrderTest)
#include "tst_visit_order.moc"
