/*
 * Works the product picker as a user would, with mouse and key events on the real screen over
 * temporary books, and checks the list, the labels, the beeps, the messages and the product ID
 * handed back. Most tests go through 選ぶ, which queues a step, makes the blocking call and returns
 * its result. Global values such as 現在処理項目 steer the picker, so a test sets them before opening
 * it. 差替え stands in for the condition dialog and the registration, and MsgResponder answers the
 * message boxes. Settings, hooks and queued answers must be in place before the action that uses
 * them.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QtTest>
#include <QTemporaryDir>
#include <memory>

#include "common/globals.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/ui/screen_registry.h"
#include "masters/tests/product_picker_rows.h"
#include "masters/ui/product_master_screen.h"
#include "masters/ui/product_picker_screen.h"
#include "masters/ui/screens.h"
#include "platform/colour.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/shell_access.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace testsupport;
using Picker = ProductPicker;

namespace {

// Opens a picker for one call; 手順 runs while it is up (its first list
// built) and what it leaves open is cancelled. *開いた tells whether it was.
QString 選ぶ(const QString& 区分, const QString& 値, std::function<void(Picker*)> 手順 = {}, bool* 開いた = nullptr,
           const QString& 月 = {}) {
  // Cleared first, so it stays false when the search ends the call without showing the screen.
  if (開いた) *開いた = false;
  // Queued before the call below, which does not return until the picker has closed.
  開いたら残りは棄却<Picker>([手順, 開いた](Picker* p) {
    if (開いた) *開いた = true;
    if (手順) 手順(p);
  });
  Picker w;
  const QString r = w.fun選択(区分, 値, 月, {});
  // Lets events left over from closing run while w still exists.
  QCoreApplication::processEvents();
  return r;
}

QStringList IDs(Picker* p) {
  QStringList ids;
  FlexGrid* g = p->MSHFlexGrid1;
  // Row 0 holds the headings. Rows without an ID are skipped, so an empty list gives an empty
  // result even if the grid keeps a blank row.
  for (int r = 1; r < g->Rows(); ++r)
    if (!g->TextMatrix(r, product_picker::商品ID列).isEmpty()) ids << g->TextMatrix(r, product_picker::商品ID列);
  return ids;
}

void 押す(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

void 右押し(Picker* p, int row, int col) {
  // Sends just the press, to the viewport, since that is the widget of a table view that receives
  // the mouse. The picker reacts without waiting for the release.
  QTest::mousePress(p->MSHFlexGrid1->table()->viewport(), Qt::RightButton, {}, 升目位置(p->MSHFlexGrid1, row, col));
  QCoreApplication::processEvents();
}

// The condition dialog and the registration as the tests answer them.
struct 差替え {
  QStringList 条件呼出し;  // "column/stock offered"
  // By default the dialog answers as cancelled. An empty 条件列 leaves the column as the picker
  // proposed it.
  QString 条件列, 条件値 = QStringLiteral("キャンセル");
  QStringList 登録呼出し;
  // Empty means the registration was left without a new product.
  QString 新ID;
  // The member initialisers save the present handlers before the constructor body replaces them,
  // and the destructor puts them back. The new handlers hold a pointer to this object, so it must
  // outlive the picker calls made with it and must not be copied.
  decltype(Picker::条件入力) 前の条件入力 = Picker::条件入力;
  decltype(Picker::新規登録) 前の新規登録 = Picker::新規登録;
  差替え() {
    Picker::条件入力 = [this](QString& 列, bool 在庫数可) {
      // 列 goes in as the proposal and comes out as the choice, so the proposal is noted before it
      // is overwritten.
      条件呼出し << 列 + (在庫数可 ? "/在庫可" : "/在庫不可");
      if (!条件列.isEmpty()) 列 = 条件列;
      return 条件値;
    };
    Picker::新規登録 = [this](const QString& 月, const QString& 日) {
      登録呼出し << 月 + " " + 日;
      return 新ID;
    };
  }
  ~差替え() {
    Picker::条件入力 = 前の条件入力;
    Picker::新規登録 = 前の新規登録;
  }
};

}  // namespace

class TestProductPickerScreen : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    books_ = std::make_unique<TempBooks>();
    picker_test::商品一式();
    // The two months differ so that the tests can tell the periods apart: the recent list is
    // labelled with April, the list of all periods with May.
    現在処理年月 = "202604";
    最新処理年月 = "202605";
    処理日付 = "2026/04/15";
    // The default kind; tests that need another one overwrite it before they open the picker.
    現在処理項目 = "売上";
  }
  void cleanup() { books_.reset(); }

  // Each step stops at the first list it finds; every search beeps.
  void wideningStopsAtTheFirstFind_data() {
    QTest::addColumn<QString>("preferred");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("managed");
    QTest::addColumn<bool>("allPeriods");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("beeps");
    // The number in each name is the step that finds the product, and the beeps equal it. 純 is
    // found at once, one beep. 徳 fails on the recent months, on all periods and on the kana name,
    // and is found under the other kind at the fourth.
    QTest::newRow("1 recent") << "1" << "純" << QStringList{"100001"} << true << false << "品名" << 1;
    QTest::newRow("2 all periods") << "1" << "生" << QStringList{"100003"} << true << true << "品名" << 2;
    // With the preference at 0 the managed product is still found at the third step, before the
    // search turns to the other kind.
    QTest::newRow("3 kana, managed") << "0" << "ﾅﾏ" << QStringList{"100003"} << true << true << "品名と かな名" << 3;
    QTest::newRow("4 other kind") << "1" << "徳" << QStringList{"100007"} << false << true << "品名と かな名" << 4;
    QTest::newRow("5 other kind, kana") << "1" << "ﾄｯ" << QStringList{"100007"} << false << true << "品名と かな名"
                                        << 5;
    // a reading as an input method types it
    QTest::newRow("3 kana in hiragana") << "0" << "なま" << QStringList{"100003"} << true << true << "品名と かな名" << 3;
    QTest::newRow("5 kana in katakana") << "1" << "トッ" << QStringList{"100007"} << false << true << "品名と かな名"
                                        << 5;
  }
  void wideningStopsAtTheFirstFind() {
    QFETCH(QString, preferred);
    QFETCH(QString, value);
    QFETCH(QStringList, ids);
    QFETCH(bool, managed);
    QFETCH(bool, allPeriods);
    QFETCH(QString, label);
    QFETCH(int, beeps);
    // Written before the picker is opened, so that it can steer the first search.
    設定値書込み("管理商品登録時優先値", preferred);
    MsgResponder answers;
    BeepCounter counter;
    bool 開いた = false;
    const QString r = 選ぶ("品名", value, [&](Picker* p) {
      // A failing QCOMPARE in here returns from the lambda only. The picker is then still open,
      // and 選ぶ sees to it that it is cancelled.
      QCOMPARE(IDs(p), ids);
      QCOMPARE(p->Option管理商品->isChecked(), managed);
      QCOMPARE(p->Option全期間->isChecked(), allPeriods);
      QCOMPARE(p->Lb抽出列->text(), label);
      QCOMPARE(p->Lbl_条件MSG->text(), value);
      QCOMPARE(counter.count, beeps);
      QCOMPARE(p->MSHFlexGrid1->CellBackColor(1, 1), 255);
      押す(p->Comキャンセル);
    }, &開いた);
    // Needed because the checks above sit in the lambda: if the picker never opened they would not
    // run, and the test would pass.
    QVERIFY(開いた);
    QCOMPARE(r, QString());
    // A search that widens and then succeeds shows no message.
    QCOMPARE(answers.件数(), 0);
  }

  void nothingFoundEndsTheCall_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    QTest::newRow("sales") << "売上" << 0 << "" << "" << 5;
    // A stock adjustment gives up after three searches, as it does not go on to the other kind of
    // product.
    QTest::newRow("stock adjustment") << "在庫調整" << 0 << "" << "" << 3;
    QTest::newRow("purchase, registered") << "仕入" << int(msgbox::vbYes) << "100050" << "100050" << 5;
    QTest::newRow("purchase, cancelled") << "仕入" << int(msgbox::vbYes) << "" << "" << 5;
    // An ID is ready here although the answer is no, so the empty result shows that the
    // registration was not called.
    QTest::newRow("purchase, no") << "仕入" << int(msgbox::vbNo) << "100050" << "" << 5;
  }
  void nothingFoundEndsTheCall() {
    QFETCH(QString, kind);
    QFETCH(int, answer);
    QFETCH(QString, registered);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    現在処理項目 = kind;
    差替え hooks;
    hooks.新ID = registered;
    MsgResponder answers;
    answers.答え({answer});
    BeepCounter counter;
    // Starts as true, so the check below proves that 選ぶ ran and found no picker.
    bool 開いた = true;
    QCOMPARE(選ぶ("品名", "無", {}, &開いた, "202603"), result);
    QVERIFY(!開いた);
    QCOMPARE(counter.count, beeps);
    const QString 文 = "品名と かな名を　無で 検索した結果\r\r全期間月のデータには 指定商品はありませんでした";
    const bool 仕入 = kind == "仕入";
    // A purchase gets one box, not two: the question is added to the text that nothing was found.
    QCOMPARE(answers.本文一覧(), QStringList{仕入 ? 文 + "\r\r\r商品を新規登録しますか" : 文});
    QCOMPARE(answers.記録().first().ボタン(), 仕入 ? int(msgbox::vbYesNo) : int(msgbox::vbOKOnly));
    // The month is the one handed to the call, 202603, while the day is the global working date.
    QCOMPARE(hooks.登録呼出し, 仕入 && answer == msgbox::vbYes ? QStringList{"202603 2026/04/15"} : QStringList{});
  }

  void choosingHandsBackTheProductId_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("enter") << "enter";
    QTest::newRow("double click") << "double";
    QTest::newRow("button") << "button";
  }
  void choosingHandsBackTheProductId() {
    QFETCH(QString, how);
    MsgResponder answers;
    const QString r = 選ぶ("全品", "", [&](Picker* p) {
      QCOMPARE(IDs(p), (QStringList{"100001", "100010", "100005"}));
      // Moves the current cell from row 1, column 1 to row 2, column 3. The new cell takes the
      // marking colour and the old one must get its own colour back.
      升目クリック(p->MSHFlexGrid1, 2, 3);
      QCOMPARE(p->Label1->text(), QString("2"));
      QCOMPARE(p->MSHFlexGrid1->CellBackColor(2, 3), 255);
      QCOMPARE(p->MSHFlexGrid1->CellBackColor(1, 1), 16777215);
      // Sent to an option button and not to the grid: Return chooses the current row from there
      // too.
      if (how == "enter") QTest::keyClick(p->Option昇順, Qt::Key_Return);
      else if (how == "double")
        QTest::mouseDClick(p->MSHFlexGrid1->table()->viewport(), Qt::LeftButton, {}, 升目位置(p->MSHFlexGrid1, 2, 3));
      else 押す(p->Com決定);
    });
    QCOMPARE(r, QString("100010"));
  }

  // The registry's picker goes when it closes: each entry still hands back
  // the choice, and the picker goes once its caller is back in the event
  // loop.
  void aRegistryPickerHandsBackTheChoice_data() {
    QTest::addColumn<QString>("entry");
    QTest::newRow("fun選択") << "fun選択";
    QTest::newRow("fun出納帳用選択") << "fun出納帳用選択";
  }
  void aRegistryPickerHandsBackTheChoice() {
    QFETCH(QString, entry);
    // The screens must be registered before one can be created by name.
    マスター画面登録();
    MsgResponder answers;
    // A QPointer becomes null when the widget is deleted, so it can be tested afterwards without
    // touching freed memory.
    QPointer<QWidget> w = screen_registry::作成("商品選択_全");
    QVERIFY(qobject_cast<Picker*>(w.data()));
    開いたら残りは失敗<Picker>([](Picker* p) {
      升目クリック(p->MSHFlexGrid1, 2, 3);
      押す(p->Com決定);
    });
    const QString r = entry == "fun選択"
                          ? screen_registry::開く(w, entry, {"全品", "", "", ""}, true).toString()
                          : qobject_cast<Picker*>(w.data())->fun出納帳用選択("全品", "", "202604");
    QCOMPARE(r, QString("100010"));
    QVERIFY(w && w->isHidden());
    // deleteLater needs an event loop to act, and none is running at this level of the test, so
    // the deletion is delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w);
  }

  // After 抽出 a search without result leaves the screen open once; the
  // next one (here by the right button) closes it.
  void theConditionButtonKeepsTheScreenOpenOnce() {
    差替え hooks;
    hooks.条件列 = "品名";
    // Matches no product, so each search made through the dialog comes back empty.
    hooks.条件値 = "無";
    MsgResponder answers;
    BeepCounter counter;
    bool 開いた = false;
    bool 閉じた = false;
    const QString r = 選ぶ("全品", "", [&](Picker* p) {
      // Starting from the other kind shows two things: the first dialog is not offered the stock
      // column, and the search goes back to managed products.
      押す(p->Option管理外商品);
      押す(p->Com条件設定);
      QVERIFY(p->isVisible());
      // The flag set by the button is used up by this empty search. That is why the right button
      // below, with the same answer, closes the screen.
      QVERIFY(!p->条件ボタン押下中());
      QVERIFY(p->Option管理商品->isChecked());
      QCOMPARE(p->Lbl在庫管理有無->text(), QString("  ↓ 在庫管理商品です"));
      QCOMPARE(IDs(p), QStringList{});
      QCOMPARE(p->MSHFlexGrid1->Cols(), 14);
      const int before = counter.count;
      // With no product to choose, Return beeps and leaves the picker open.
      QTest::keyClick(p->MSHFlexGrid1->table(), Qt::Key_Return);
      QCOMPARE(counter.count, before + 1);
      QVERIFY(p->isVisible());
      右押し(p, 1, product_picker::品名列);
      // Read here because the picker is closed in any case once 選ぶ returns.
      閉じた = !p->isVisible();
    }, &開いた);
    QVERIFY(開いた);
    QVERIFY(閉じた);
    QCOMPARE(r, QString());
    QCOMPARE(hooks.条件呼出し, (QStringList{"品名/在庫不可", "品名/在庫可"}));
    QCOMPARE(answers.件数(), 2);
  }

  void aCancelledDialogChangesNothing() {
    差替え hooks;
    MsgResponder answers;
    BeepCounter counter;
    選ぶ("品名", "生", [&](Picker* p) {
      // Taken after opening, since the searches that opened the picker have beeped already.
      const int before = counter.count;
      押す(p->Com条件設定);
      QCOMPARE(counter.count, before);
      QCOMPARE(IDs(p), QStringList{"100003"});
      QCOMPARE(p->Lbl_条件MSG->text(), QString("生"));
      // Cancelling leaves the flag set, as no search has run to use it up.
      QVERIFY(p->条件ボタン押下中());
    });
    QCOMPARE(hooks.条件呼出し, QStringList{"品名/在庫可"});
  }

  void rightButtonProposesTheColumn_data() {
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("selling price") << int(product_picker::売り価格列) << "売り価格/在庫可";
    // The name proposed is not always the heading: the stock column is offered as 数量 and 分類2名 as
    // メーカー. The month and the ID propose nothing, and the dialog is not called for them.
    QTest::newRow("stock") << int(product_picker::在庫数列) << "数量/在庫可";
    QTest::newRow("maker") << int(product_picker::分類2名列) << "メーカー/在庫可";
    QTest::newRow("month") << int(product_picker::登録年月列) << "";
    QTest::newRow("id") << int(product_picker::商品ID列) << "";
  }
  void rightButtonProposesTheColumn() {
    QFETCH(int, col);
    QFETCH(QString, proposed);
    差替え hooks;
    MsgResponder answers;
    選ぶ("全品", "", [&](Picker* p) {
      右押し(p, 1, col);
      QCOMPARE(p->現在列(), col);
      // The right button does not set the flag, so an empty search after it would close the
      // screen.
      QVERIFY(!p->条件ボタン押下中());
    });
    QCOMPARE(hooks.条件呼出し, proposed.isEmpty() ? QStringList{} : QStringList{proposed});
  }

  void theMiddleButtonBeeps() {
    MsgResponder answers;
    BeepCounter counter;
    選ぶ("全品", "", [&](Picker* p) {
      const int before = counter.count;
      QTest::mousePress(p->MSHFlexGrid1->table()->viewport(), Qt::MiddleButton, {}, 升目位置(p->MSHFlexGrid1, 1, 2));
      QCOMPARE(counter.count, before + 1);
    });
  }

  void theNewProductButton() {
    現在処理項目 = "仕入";
    差替え hooks;
    MsgResponder answers;
    BeepCounter counter;
    const QString r = 選ぶ("全品", "", [&](Picker* p) {
      QVERIFY(p->Com新規登録->isVisible());
      // Changes the period first, so that a rebuild after the cancelled registration would show.
      押す(p->Option全期間);
      const int before = counter.count;
      // The button acts on the press. The first registration returns no ID, so the picker must
      // stay as it was; the second returns one and closes it, which is why no release follows.
      QTest::mousePress(p->Com新規登録, Qt::LeftButton);
      QTest::mouseRelease(p->Com新規登録, Qt::LeftButton);
      QVERIFY(p->isVisible());
      QVERIFY(!p->再構築省略中());
      // Every search beeps, so an unchanged count means the list was not built again.
      QCOMPARE(counter.count, before);
      QVERIFY(p->Option全期間->isChecked());
      hooks.新ID = "100077";
      QTest::mousePress(p->Com新規登録, Qt::LeftButton);
    });
    QCOMPARE(r, QString("100077"));
    // No month was handed over here, so the registration gets 現在処理年月.
    QCOMPARE(hooks.登録呼出し, (QStringList{"202604 2026/04/15", "202604 2026/04/15"}));
  }

  void theProcessKindSetsTheButtons_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("lists");
    QTest::addColumn<bool>("otherKind");
    // Sales and purchases can register a new product but not print, preview or export; for the
    // other two kinds it is the reverse.
    QTest::newRow("sales") << "売上" << false << true;
    QTest::newRow("purchase") << "仕入" << false << true;
    QTest::newRow("stock adjustment") << "在庫調整" << true << false;
    QTest::newRow("browse") << "" << true << true;
  }
  void theProcessKindSetsTheButtons() {
    QFETCH(QString, kind);
    QFETCH(bool, lists);
    QFETCH(bool, otherKind);
    現在処理項目 = kind;
    MsgResponder answers;
    bool 開いた = false;
    選ぶ("全品", "", [&](Picker* p) {
      // isVisible is true just while the window itself is shown, so these checks must run inside
      // the step.
      QCOMPARE(p->Com新規登録->isVisible(), !lists);
      for (QPushButton* b : {p->Com印刷, p->Comプレビュー, p->Comエクスポート}) QCOMPARE(b->isVisible(), lists);
      QCOMPARE(p->Option管理外商品->isEnabled(), otherKind);
      QCOMPARE(p->windowTitle(), QString("商品選択"));
    }, &開いた);
    QVERIFY(開いた);
  }

  // With 管理外商品 preferred, a stock adjustment still opens on it; once
  // the user leaves it, there is no way back.
  void stockAdjustmentKeepsToManagedProducts() {
    現在処理項目 = "在庫調整";
    設定値書込み("管理商品登録時優先値", "0");
    MsgResponder answers;
    選ぶ("全品", "", [&](Picker* p) {
      QVERIFY(p->Option管理外商品->isChecked());
      QCOMPARE(IDs(p), QStringList{"100006"});
      押す(p->Option管理商品);
      QCOMPARE(IDs(p), (QStringList{"100001", "100010", "100005"}));
      // The option is disabled for this kind, so the click has no effect.
      押す(p->Option管理外商品);
      QVERIFY(p->Option管理商品->isChecked());
    });
  }

  void theListShowsItsTotalsAndPeriod() {
    MsgResponder answers;
    選ぶ("全品", "", [&](Picker* p) {
      QCOMPARE(p->Lbl商品総数->text(), QString("3"));
      // 100 x 3 + 10 x 123456.7 + 180 x 5
      QCOMPARE(p->Lbl集計額->text(), QString("1,235,767"));
      // The recent list carries 現在処理年月 and the list of all periods 最新処理年月.
      QCOMPARE(p->Lbl期間->text(), QString("2026年 04月 現在"));
      QCOMPARE(p->MSHFlexGrid1->TextMatrix(2, product_picker::在庫数列), QString("123456.7"));
      QCOMPARE(p->MSHFlexGrid1->TextMatrix(0, product_picker::分類1ID列), QString("品種ID"));
      QVERIFY(p->Label5->isVisible());
      QCOMPARE(p->MSHFlexGrid1->ColWidth(product_picker::在庫数列), 700.0);
      押す(p->Option全期間);
      QCOMPARE(p->Lbl商品総数->text(), QString("6"));
      QCOMPARE(p->Lbl期間->text(), QString("2026年 05月 現在"));
      押す(p->Option管理外商品);
      // Still on all periods, so 100007 is listed as well; the recent list of this kind holds
      // 100006 alone.
      QCOMPARE(IDs(p), (QStringList{"100006", "100007"}));
      // Products outside stock control have no stock value: the total is emptied and the price and
      // stock columns are hidden by a width of 0.
      QCOMPARE(p->Lbl集計額->text(), QString());
      QVERIFY(!p->Label5->isVisible());
      QCOMPARE(p->MSHFlexGrid1->ColWidth(product_picker::売り価格列), 0.0);
      QCOMPARE(p->MSHFlexGrid1->ColWidth(product_picker::在庫数列), 0.0);
      QCOMPARE(p->Lbl在庫管理有無->text(), QString("  ↓ 在庫管理の対象外の商品です"));
      QCOMPARE(p->Lbl在庫管理有無->palette().color(QPalette::Window), colour::fromVb(16761024));
    });
  }

  void sortingFollowsTheColumnAndDirection() {
    MsgResponder answers;
    選ぶ("全品", "", [&](Picker* p) {
      押す(p->Option全期間);
      // The sort column is that of the current cell, so the click must come before the direction
      // is chosen.
      升目クリック(p->MSHFlexGrid1, 3, product_picker::仕入単価列);
      押す(p->Option降順);
      QVERIFY(p->Option管理商品->isChecked());
      QVERIFY(p->Option全期間->isChecked());
      QCOMPARE(IDs(p), (QStringList{"100003", "100005", "100002", "100004", "100001", "100010"}));
      // After the rebuild the cursor is back on the first row but keeps its column, so the next
      // change of direction sorts by the purchase price again.
      QCOMPARE(p->MSHFlexGrid1->Row(), 1);
      QCOMPARE(p->MSHFlexGrid1->CellBackColor(1, product_picker::仕入単価列), 255);
      QCOMPARE(p->MSHFlexGrid1->CellBackColor(3, product_picker::仕入単価列), 16777215);
      押す(p->Option昇順);
      // The exact reverse of the descending list, from 100010 with the lowest price, 10, to
      // 100003.
      QCOMPARE(IDs(p), (QStringList{"100010", "100001", "100004", "100002", "100005", "100003"}));
    });
  }

  // The period options search with the stored condition: all periods fall
  // back on the kana name, recent months say when nothing is there.
  void periodOptionsKeepTheCondition() {
    MsgResponder answers;
    選ぶ("品名", "ﾅﾏ", [&](Picker* p) {
      押す(p->Option全期間);
      QCOMPARE(IDs(p), QStringList{"100003"});
      // The name ﾅﾏ finds nothing and the kana name does, all without a message.
      QCOMPARE(answers.件数(), 0);
      押す(p->Option最近);
      // Unlike a failed first search, an empty result here keeps the screen open with an empty
      // list.
      QVERIFY(p->isVisible());
      QCOMPARE(IDs(p), QStringList{});
      QCOMPARE(answers.本文一覧(),
               QStringList{"カナ名を　ﾅﾏで 検索した結果\r\r最近月のデータには 指定商品はありませんでした"});
    });
  }

  void allProductsSearchesWithoutTheCondition() {
    MsgResponder answers;
    選ぶ("品名", "生", [&](Picker* p) {
      QCOMPARE(IDs(p), QStringList{"100003"});
      押す(p->Com全表品表示);
      QCOMPARE(IDs(p), (QStringList{"100001", "100010", "100005"}));
      QVERIFY(p->Option最近->isChecked());
      // The button ignores the condition but does not clear it: the label still shows it, and the
      // period option below applies it again.
      QCOMPARE(p->Lbl_条件MSG->text(), QString("生"));
      押す(p->Option全期間);
      QCOMPARE(IDs(p), QStringList{"100003"});
    });
  }

  void printAsksWithThePageCount_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(msgbox::vbYes);
    QTest::newRow("no") << int(msgbox::vbNo);
  }
  void printAsksWithThePageCount() {
    QFETCH(int, answer);
    現在処理項目 = "";
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
    // In place before the picker prints, so that nothing reaches a real printer.
    printing::システムプリンター設定(一覧);
    MsgResponder answers;
    選ぶ("全品", "", [&](Picker* p) {
      // Queued right before the click, so it answers the print question.
      answers.答え({answer});
      押す(p->Com印刷);
      QVERIFY(p->MSHFlexGrid1->isVisible());
    });
    QCOMPARE(answers.本文一覧(), QStringList{"頁数 [ 1 ] 頁\r\r横幅が多き過ぎます\r\rこのままでは全列の印刷出来ませんが\r\r"
                                           "印刷をしますか"});
    QStringList texts;
    // Trimmed because price and stock cells are padded with blanks.
    for (const printing::記録& k : 一覧->記録先("記録")->文字一覧()) texts << k.文字列.trimmed();
    // Read while the recording printer is still installed, as the next line takes it away.
    const int orientation = printing::Printer().Orientation;
    // Done before the checks below, since a failing QCOMPARE leaves the function at once and would
    // skip it.
    printing::システムプリンター設定(nullptr);
    if (answer == msgbox::vbNo) {
      QCOMPARE(texts, QStringList{});
      return;
    }
    QCOMPARE(texts.first(), QString("P. 1"));
    QVERIFY(texts.contains("純米酒"));
    // The stock is printed without a thousands separator, unlike the prices.
    QVERIFY(texts.contains("123456.7"));
    QCOMPARE(orientation, int(printing::横向き));
  }

  void thePreviewReplacesTheGrid() {
    現在処理項目 = "";
    MsgResponder answers;
    選ぶ("全品", "", [&](Picker* p) {
      押す(p->Comプレビュー);
      QVERIFY(!p->MSHFlexGrid1->isVisible());
      // The casts give the list a single element type, which the braces need.
      for (QWidget* w : {(QWidget*)p->Picture2, (QWidget*)p->VScroll1, (QWidget*)p->HScroll1, (QWidget*)p->Lblページ数})
        QVERIFY(w->isVisible());
      for (QWidget* w : {(QWidget*)p->Com決定, (QWidget*)p->Frame2, (QWidget*)p->Frm抽出期間, (QWidget*)p->Comエクスポート})
        QVERIFY(!w->isVisible());
      QCOMPARE(p->Lblページ数->text(), QString("1"));
      QCOMPARE(p->Comプレビュー->text(), QString("プレビュー解除"));
      const QImage page = p->プレビュー画像();
      // The picture has the size of the whole sheet; Picture2 shows a part of it.
      QVERIFY(page.size() == QSize(screen::twipsToPixelsX(15000), screen::twipsToPixelsY(15360)));
      QCOMPARE(page.pixelColor(2, 2), QColor(Qt::white));
      // The scroll range is the hidden part of the sheet plus 150 twips. One twip of difference is
      // allowed for the conversion between pixels and twips.
      const int max = 15360 - int(screen::pixelsToTwipsY(p->Picture2->height())) + 150;
      QVERIFY(qAbs(p->VScroll1->maximum() - max) <= 1);
      QCOMPARE(p->VScroll1->pageStep(), 200);
      QCOMPARE(p->HScroll1->singleStep(), 20);
      p->VScroll1->setValue(600);
      // The bar counts in twips and the picture moves in pixels, upwards, hence the minus sign.
      QCOMPARE(p->Picture1->y(), -screen::twipsToPixelsY(600));
      押す(p->Comプレビュー);
      QVERIFY(p->MSHFlexGrid1->isVisible());
      QVERIFY(!p->Picture2->isVisible());
      // Leaving the preview brings back the grid but not this button.
      QVERIFY(!p->Com決定->isVisible());
      QVERIFY(p->Com全表品表示->isVisible());
      QCOMPARE(p->Comプレビュー->text(), QString("印刷プレビュー"));
      // Enter still chooses.
      QTest::keyClick(p->MSHFlexGrid1->table(), Qt::Key_Return);
    });
  }

  void exportAsksWritesAndRebuilds_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    QTest::newRow("written") << "/tmp/出力/" << int(msgbox::vbYes) << true;
    QTest::newRow("no") << "/tmp/出力/" << int(msgbox::vbNo) << false;
    // Without a folder the question is not asked, so the queued answer goes unused.
    QTest::newRow("folder cancelled") << "キャンセル" << 0 << false;
  }
  void exportAsksWritesAndRebuilds() {
    QFETCH(QString, folder);
    QFETCH(int, answer);
    QFETCH(bool, written);
    現在処理項目 = "";
    QStringList calls;
    shell_hooks::窓口 h;
    h.保存先フォルダー選択 = [&] { return folder; };
    h.在庫商品書込み = [&](FlexGrid* g, QProgressBar* bar, const QString& f) {
      // Visibility is noted during the call, as the bar is shown just while the writer runs and is
      // hidden again afterwards.
      calls << QString("%1 %2 %3 %4").arg(g->objectName(), bar->objectName()).arg(bar->isVisible()).arg(f);
      return true;
    };
    // Returns the hooks that were set before. They are put back below because the new ones refer
    // to local variables of this test.
    const shell_hooks::窓口 before = shell_hooks::設定(h);
    MsgResponder answers;
    選ぶ("全品", "", [&](Picker* p) {
      // Leaves the default period, so the return to the recent list after the export can be seen,
      // whether or not anything was written.
      押す(p->Option全期間);
      answers.答え({answer});
      押す(p->Comエクスポート);
      QVERIFY(p->Option最近->isChecked());
      QCOMPARE(IDs(p), (QStringList{"100001", "100010", "100005"}));
      QVERIFY(!p->ProgressBar1->isVisible());
      QVERIFY(p->MSHFlexGrid1->isVisible());
    });
    shell_hooks::設定(before);
    QCOMPARE(calls, written ? QStringList{"MSHFlexGrid1 ProgressBar1 1 " + folder} : QStringList{});
    QCOMPARE(answers.本文一覧(),
             folder == "キャンセル"
                 ? QStringList{}
                 : QStringList{"商品一覧表データを Excel へ エクスポートします。\r\r保存先フォルダー [  " + folder + "  ]"});
  }

  // Through the real writer: the workbook holds the list as shown.
  void exportWritesTheListIntoAWorkbook() {
    現在処理項目 = "";
    QTemporaryDir dir;
    const QString folder = dir.path() + "/";
    // Starts from the real hooks and replaces the folder choice alone, so the real writer runs.
    shell_hooks::窓口 h = シェル窓口();
    h.保存先フォルダー選択 = [&] { return folder; };
    const shell_hooks::窓口 before = shell_hooks::設定(h);
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    QStringList 見出し, 行1;
    int 行数 = 0;
    選ぶ("全品", "", [&](Picker* p) {
      FlexGrid* g = p->MSHFlexGrid1;
      行数 = g->Rows() - 1;
      for (int c = 1; c < g->Cols(); ++c) {
        // Copied before the export, because the grid is rebuilt after it.
        見出し << g->TextMatrix(0, c);
        行1 << g->TextMatrix(1, c);
      }
      押す(p->Comエクスポート);
    });
    shell_hooks::設定(before);
    QVERIFY(answers.本文一覧().last().startsWith("エクスポート終了"));
    const auto シート = xlsx読込み(folder + "在庫商品.xlsx");
    QCOMPARE(シート.size(), 1);
    QCOMPARE(シート[0].名前, QString("在庫商品"));
    const auto セル = [&](int 行, int 列) {
      // Turns a row and a column, both counted from 1, into a cell name: row 4, column 3 gives C4.
      // One letter is enough, as the grid has 14 columns and column 0 is not exported.
      return シート[0].セル.value(QString(QChar('A' + 列 - 1)) + QString::number(行)).値;
    };
    for (int c = 1; c <= 見出し.size(); ++c) {
      QCOMPARE(セル(1, c), 見出し[c - 1]);
      // The headings are in row 1 and the products start in row 4. With three products the last is
      // in row 3 + 3 = 6, and row 7 must be empty.
      QCOMPARE(セル(4, c), 行1[c - 1]);
    }
    QVERIFY(!セル(3 + 行数, 1).isEmpty() || !セル(3 + 行数, 2).isEmpty());
    QVERIFY(セル(4 + 行数, 1).isEmpty() && セル(4 + 行数, 2).isEmpty());
  }

  void theLedgerCallUsesTheWorkingDate() {
    現在処理項目 = "仕入";
    差替え hooks;
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    Picker w;
    // The hook returns no ID, so the result is empty although the registration was called.
    QCOMPARE(w.fun出納帳用選択("品名", "無", "202603"), QString());
    QCOMPARE(hooks.登録呼出し, QStringList{"202603 2026/04/15"});
  }

  // The product screen's search box opens the picker and shows its choice.
  void theProductScreenSearchOpensThePicker() {
    // Static values of the screen, reset so that nothing left from before steers this call.
    ProductMasterScreen::変数 = {};
    現在処理項目 = "仕入";
    MsgResponder answers;
    QString shown;
    開いたら残りは棄却<ProductMasterScreen>([&](ProductMasterScreen* m) {
      // Queued inside the outer step, before Return in the search box opens the picker on top of
      // the product screen.
      開いたら残りは棄却<Picker>([](Picker* p) {
        QCOMPARE(IDs(p), QStringList{"100003"});
        QTest::keyClick(p->MSHFlexGrid1->table(), Qt::Key_Return);
      });
      m->TXT商品指定->setText("生");
      QTest::keyClick(m->TXT商品指定, Qt::Key_Return);
      // Reached once the picker has closed, so the label already shows the choice.
      shown = m->Lblコード->text();
    });
    ProductMasterScreen::fun商品変更("", "");
    QCOMPARE(shown, QString("100003"));
  }

 private:
  // Made anew for each test, so products and changes do not carry over.
  std::unique_ptr<TempBooks> books_;
};

TRELMONT_TEST_MAIN(TestProductPickerScreen)
#include "tst_product_picker_screen.moc"
