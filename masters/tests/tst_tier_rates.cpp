/*
 * Runs the tier rate screen and the rate text function against a temporary set of books and
 * compares the stored table, the texts in the rows and the messages asked for. Before each test
 * and each data row, init puts back customers of the tiers B, A, C, A and the rates A=90 and Z=70,
 * so a test without its own setup sees rows A, B and C, with no rate for B. The screen reads both
 * tables when it is constructed, so they have to be filled first. Where messages are checked, the
 * MsgResponder is declared before the screen and so outlives it.
 */
#include <QtTest>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/tier_rates.h"
#include "masters/ui/screens.h"
#include "masters/ui/tier_rates_screen.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// Customers 100001 … with these tiers; the register holds nothing else.
void 客層設定(const QVariantList& 層) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_顧客台帳");
  for (int i = 0; i < 層.size(); ++i)
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 客層) VALUES (?, ?, ?)",
             {QString::number(100001 + i), QString("顧客%1").arg(i + 1), 層[i]});
  t.commit();
}

void 掛率設定(const QList<QPair<QString, double>>& rows) {
  db::exec(共通接続, "DELETE FROM 売価掛率TBL");
  for (const auto& [k, r] : rows) db::exec(共通接続, "INSERT INTO 売価掛率TBL (客層, 掛率) VALUES (?, ?)", {k, r});
}

// The table as "tier=rate" in tier order.
QStringList 掛率表() {
  // The rate runs through double and QString::number, so a stored 90.0 reads A=90 and 0.5 reads
  // A=0.5. Expectations on the table use this form, those on the boxes the screen's own.
  QStringList out;
  db::Query q(共通接続, "SELECT 客層, 掛率 FROM 売価掛率TBL ORDER BY 客層, 掛率");
  while (q.next()) out << q.text(0) + "=" + QString::number(q.value(1).toDouble());
  return out;
}

// Counts from 1 because element 0 of the control array is a hidden one and no row.
QStringList 札(TierRatesScreen& w) {
  QStringList out;
  for (int i = 1; i <= w.行数(); ++i) out << (*w.Lbl客層)[i]->text();
  return out;
}

QStringList 欄(TierRatesScreen& w) {
  QStringList out;
  for (int i = 1; i <= w.行数(); ++i) out << w.掛率欄(i)->text();
  return out;
}

// Focus changes need an active window, so tests that type call this first. A failing QVERIFY
// returns from this helper only, and the caller runs on.
void 表示待ち(TierRatesScreen& w) {
  w.show();
  w.activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

// Types 文 into the row's emptied box.
void 入力(TierRatesScreen& w, int 行, const QString& 文) {
  QLineEdit* e = w.掛率欄(行);
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  if (!文.isEmpty()) QTest::keyClicks(e, 文);
}

}  // namespace

class TierRatesTest : public QObject {
  Q_OBJECT
  testsupport::TempBooks* books = nullptr;

 private slots:
  // One set of books serves the whole run and init resets two tables only, so a test that adds
  // triggers or temporary tables has to drop them itself.
  void initTestCase() { books = new testsupport::TempBooks; }
  void cleanupTestCase() { delete books; }
  void init() {
    客層設定({"B", "A", "C", "A"});
    掛率設定({{"A", 90}, {"Z", 70}});
  }

  void registeredUnderItsName() {
    マスター画面登録();
    QWidget* w = screen_registry::作成("設定_売価掛率設定");
    QVERIFY(qobject_cast<TierRatesScreen*>(w));
    QCOMPARE(w->objectName(), QString("設定_売価掛率設定"));
    QCOMPARE(w->windowTitle(), QString("売価の掛率設定"));
    delete w;
  }

  // Tiers in use only, ascending; a rate of an unused tier stays untouched.
  void rowsShowTheTiersInUse() {
    // The rates come in out of tier order, and Z has no customer. The boxes show one decimal and
    // no leading zero: 90 becomes 90.0 and 0.5 becomes .5.
    掛率設定({{"A", 90}, {"C", 112.5}, {"B", 0.5}, {"Z", 70}});
    TierRatesScreen w;
    QCOMPARE(札(w), (QStringList{"A", "B", "C"}));
    QCOMPARE(欄(w), (QStringList{"90.0", ".5", "112.5"}));
    QCOMPARE(w.findChild<QPushButton*>("Comキャンセル")->text(), QString("戻 る"));
    QVERIFY((*w.Lbl客層)[0]->isHidden());
    QCOMPARE(w.VScroll1->maximum(), 0);
    // Rows overlap by 10 twips and follow each other by the box's height.
    QCOMPARE(control_array::配置値(w.掛率欄(2)).top(), 285.0);
    QCOMPARE(control_array::配置値(w.掛率欄(1)).left(), 470.0);
  }

  void emptyRegister() {
    客層設定({});
    MsgResponder answers;
    TierRatesScreen w;
    表示待ち(w);
    QCOMPARE(w.行数(), 0);
    QCOMPARE(w.VScroll1->maximum(), 0);
    QVERIFY(!w.Picture1->行一覧().isEmpty());
    QTest::keyClick(&w, Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    QCOMPARE(掛率表(), (QStringList{"A=90", "Z=70"}));
    QCOMPARE(answers.件数(), 0);
  }

  // A customer without a tier and one with a blank tier share the blank row.
  void blankAndMissingTierShareARow() {
    客層設定({QVariant(), " ", "A"});
    TierRatesScreen w;
    QCOMPARE(札(w), (QStringList{"", "A"}));
  }

  // Row A (90 before) gets an entry and the focus leaves it by Tab.
  void saveOnLeave_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QStringList>("表");
    QTest::addColumn<QString>("表示");
    QTest::addColumn<QString>("文");  // the message, if any
    QTest::newRow("80") << "80" << QStringList{"A=80", "Z=70"} << "80.0" << "";
    QTest::newRow("112.5") << "112.5" << QStringList{"A=112.5", "Z=70"} << "112.5" << "";
    QTest::newRow("0.5") << "0.5" << QStringList{"A=0.5", "Z=70"} << ".5" << "";
    QTest::newRow("blanks around") << " 75 " << QStringList{"A=75", "Z=70"} << "75.0" << "";
    // Reading stops at the comma, so 1,200 is stored as 1 and not as 1200.
    QTest::newRow("separator ends the number") << "1,200" << QStringList{"A=1", "Z=70"} << "1.0" << "";
    // Zero, nothing or blanks remove the tier's record instead of storing 0, so just Z is left in
    // the table.
    QTest::newRow("0 deletes") << "0" << QStringList{"Z=70"} << "" << "";
    QTest::newRow("empty deletes") << "" << QStringList{"Z=70"} << "" << "";
    QTest::newRow("blanks delete") << "  " << QStringList{"Z=70"} << "" << "";
    // A refused entry leaves A=90 in the table, and the box goes back from the typed text to 90.0.
    QTest::newRow("negative") << "-5" << QStringList{"A=90", "Z=70"} << "90.0" << "入力間違い";
    QTest::newRow("letters") << "abc" << QStringList{"A=90", "Z=70"} << "90.0" << "数字で入力してください";
    QTest::newRow("digits and letters") << "80%" << QStringList{"A=90", "Z=70"} << "90.0" << "数字で入力してください";
  }
  void saveOnLeave() {
    // This local hides the helper of the same name, hence the call as ::入力 below.
    QFETCH(QString, 入力);
    QFETCH(QString, 文);
    MsgResponder answers;
    TierRatesScreen w;
    表示待ち(w);
    ::入力(w, 1, 入力);
    QTest::keyClick(w.掛率欄(1), Qt::Key_Tab);
    QVERIFY(!w.掛率欄(1)->hasFocus());
    QTEST(掛率表(), "表");
    QTEST(w.掛率欄(1)->text(), "表示");
    QCOMPARE(answers.本文一覧(), 文.isEmpty() ? QStringList{} : QStringList{文});
    if (!文.isEmpty()) QCOMPARE(answers.記録()[0].形式, int(msgbox::vbOKOnly));
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // Leaving by Enter, by a click on 戻 る, or through a box left unchanged:
  // each leave writes the box as it stands.
  void everyLeaveSaves_data() {
    QTest::addColumn<QString>("方法");
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("click on 戻 る") << "click";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close";
  }
  // Tier B has no rate at first, so 85 must come in as a new record between A and Z. Of the four
  // ways only Enter keeps the window open.
  void everyLeaveSaves() {
    QFETCH(QString, 方法);
    MsgResponder answers;
    TierRatesScreen w;
    表示待ち(w);
    ::入力(w, 2, "85");
    QLineEdit* e = w.掛率欄(2);
    if (方法 == "Enter") QTest::keyClick(e, Qt::Key_Return);
    else if (方法 == "click") QTest::mouseClick(w.Comキャンセル, Qt::LeftButton);
    else if (方法 == "Esc") QTest::keyClick(e, Qt::Key_Escape);
    else w.close();
    QCOMPARE(掛率表(), (QStringList{"A=90", "B=85", "Z=70"}));
    QCOMPARE(w.isVisible(), 方法 == "Enter");
    QCOMPARE(answers.件数(), 0);
  }

  // Writing 90 over 90 leaves the table as it was, so a trigger logs each update. The log column
  // is REAL, which makes SQLite spell the value 90.0; a second write would read A=90.0,A=90.0.
  void unchangedBoxRewritesItsRate() {
    db::exec(共通接続, "CREATE TEMP TABLE 書込み記録 (客層 TEXT, 掛率 REAL)");
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 記録 AFTER UPDATE ON 売価掛率TBL BEGIN "
             "INSERT INTO 書込み記録 VALUES (NEW.客層, NEW.掛率); END");
    {
      TierRatesScreen w;
      表示待ち(w);
      w.掛率欄(1)->setFocus();
      QTest::keyClick(w.掛率欄(1), Qt::Key_Tab);
      QCOMPARE(w.掛率欄(1)->text(), QString("90.0"));
    }
    const QString log = db::scalar(共通接続, "SELECT group_concat(客層 || '=' || 掛率) FROM 書込み記録").toString();
    // Temporary objects live as long as the connection, which the tests share, so they go before
    // the checks below can end this test.
    db::exec(共通接続, "DROP TRIGGER temp.記録");
    db::exec(共通接続, "DROP TABLE temp.書込み記録");
    QCOMPARE(log, QString("A=90.0"));
    QCOMPARE(掛率表(), (QStringList{"A=90", "Z=70"}));
  }

  void enterMovesDownAndWraps() {
    TierRatesScreen w;
    表示待ち(w);
    w.掛率欄(1)->setFocus();
    QTest::keyClick(w.掛率欄(1), Qt::Key_Return);
    QVERIFY(w.掛率欄(2)->hasFocus());
    QTest::keyClick(w.掛率欄(2), Qt::Key_Enter);
    QVERIFY(w.掛率欄(3)->hasFocus());
    QTest::keyClick(w.掛率欄(3), Qt::Key_Return);
    QVERIFY(w.掛率欄(1)->hasFocus());
    QVERIFY(w.isVisible());
  }

  // A refused entry is followed by the stored rate in every row; the
  // message box taking the activation is no second leave.
  void refusedEntryLeavesNoTrace() {
    // B has no rate, so the blank middle box is the stored state and no leftover of the refusal.
    掛率設定({{"A", 90}, {"C", 60}});
    MsgResponder answers;
    TierRatesScreen w;
    表示待ち(w);
    ::入力(w, 3, "x");
    QTest::keyClick(w.掛率欄(3), Qt::Key_Return);
    QCOMPARE(欄(w), (QStringList{"90.0", "", "60.0"}));
    QCOMPARE(answers.本文一覧(), QStringList{"数字で入力してください"});
    QVERIFY(w.掛率欄(1)->hasFocus());
  }

  // A write the book refuses changes nothing and is told.
  void failedWriteIsTold() {
    // Tier A already has a record, so saving 50 is an UPDATE and runs into the trigger.
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 拒否 BEFORE UPDATE ON 売価掛率TBL BEGIN SELECT RAISE(ABORT, 'refused'); END");
    MsgResponder answers;
    {
      TierRatesScreen w;
      表示待ち(w);
      ::入力(w, 1, "50");
      QTest::keyClick(w.掛率欄(1), Qt::Key_Tab);
      QCOMPARE(w.掛率欄(1)->text(), QString("90.0"));
    }
    db::exec(共通接続, "DROP TRIGGER temp.拒否");
    QCOMPARE(answers.件数(), 1);
    // The shop's words in the box; the book's own text and number behind
    // its detail button.
    QVERIFY2(!answers.記録()[0].本文.contains("refused") && !answers.記録()[0].本文.contains("エラーNO"),
             qPrintable(answers.記録()[0].本文));
    QVERIFY(answers.記録()[0].詳細.contains("エラー内訳 = refused"));
    QCOMPARE(answers.記録()[0].アイコン(), int(msgbox::vbCritical));
    QCOMPARE(掛率表(), (QStringList{"A=90", "Z=70"}));
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // More tiers than the window shows: the bar reaches the sheet's hidden
  // part and moves the sheet up by its value.
  void scrollsManyTiers() {
    QVariantList 層;
    for (char c = 'A'; c <= 'T'; ++c) 層 << QString(QChar(c));
    客層設定(層);
    TierRatesScreen w;
    const double 行高 = 1.15 * 285;
    // A row is 327.75 high, so 20 rows and a half make 6718.875; less 4635 that leaves 2083.875.
    // The bar takes whole numbers: maximum 2084, single step 42, page step 208. The value 1000 set
    // below is within that range, so Qt does not clamp it.
    const double 最大 = 20 * 行高 + 行高 / 2 - 4635;
    QCOMPARE(w.VScroll1->maximum(), int(std::lround(最大)));
    QCOMPARE(w.VScroll1->singleStep(), int(std::lround(最大 / 50)));
    QCOMPARE(w.VScroll1->pageStep(), int(std::lround(最大 / 10)));
    w.VScroll1->setValue(1000);
    QCOMPARE(control_array::配置値(w.Picture内側).top(), -1000.0);
    QCOMPARE((*w.Lbl客層)[20]->text(), QString("T"));
  }

  void explanation() {
    TierRatesScreen w;
    // Line positions are multiples of a unit taken from the font's point size, so the expectations
    // follow the font in use. The sixth line stands at 6.5 units, not 5.5, so the steps down to it
    // are not all one unit.
    const double u = 25 * w.Picture1->font().pointSizeF();
    const auto& lines = w.Picture1->行一覧();
    QCOMPARE(lines.first().second, QString("ここでは顧客のランクに応じた"));
    QCOMPARE(lines.first().first, QPointF(150, 0.5 * u));
    QCOMPARE(lines[5].second, QString("商品を登録した時点の販売価格に対して"));
    QCOMPARE(lines[5].first, QPointF(150, 6.5 * u));
    QCOMPARE(lines.last().second, QString("登録しておかなければなりません。"));
    QCOMPARE(lines.last().first, QPointF(150, 13 * u));
  }

  void engineShowsRates_data() {
    QTest::addColumn<double>("掛率");
    QTest::addColumn<QString>("表示");
    QTest::newRow("80") << 80.0 << "80.0";
    QTest::newRow("0.5") << 0.5 << ".5";
    QTest::newRow("100.04") << 100.04 << "100.0";
    QTest::newRow("1234.56") << 1234.56 << "1234.6";
  }
  // The text is rounded to one decimal and has no thousands separator: 1234.56 gives 1234.6. A
  // tier without a rate gives an empty text and no zero.
  void engineShowsRates() {
    QFETCH(double, 掛率);
    掛率設定({{"A", 掛率}});
    QTEST(売価掛率::掛率表示文("A"), "表示");
    QCOMPARE(売価掛率::掛率表示文("B"), QString());
  }
};

TRELMONT_TEST_MAIN(TierRatesTest)
#include "tst_tier_rates.moc"
