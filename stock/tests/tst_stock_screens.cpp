#include <QtTest>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include "common/dates.h"
#include "common/eras.h"
#include "common/lookups.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/ui/screens.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "tests/support/stock_rows.h"
#include "stock/tests/picker_choice.h"
#include "stock/ui/product_ledger_screen.h"
#include "stock/ui/screens.h"
#include "stock/ui/stock_books_screen.h"
#include "stock/ui/stocktaking_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/neighbour_gap.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

#include <functional>

using namespace stock_test;

namespace {

// The letters of a one-line label where it draws them, in its own
// coordinates.
QRect 一行の字(const QLabel* l) {
  const QFontMetrics fm(l->font());
  const QRect 内 = l->contentsRect();
  const Qt::Alignment 寄せ = l->alignment();
  const int 行上 = 寄せ & Qt::AlignTop      ? 内.top()
                   : 寄せ & Qt::AlignBottom ? 内.bottom() + 1 - fm.height()
                                            : 内.top() + (内.height() - fm.height()) / 2;
  return fm.tightBoundingRect(l->text()).translated(内.left(), 行上 + fm.ascent());
}

// A purchase and a sale in 202604, journals 10000001/2 (the first with two
// plain account lines, a transfer to the entry screens), and
// the opening journal "09999999" in the month before.
void 帳簿準備() {
  testsupport::月度設定("202603", "202604");
  現在処理年月 = "202604";
  年号表読込み();
  db::Transaction t(共通接続);
  分類("0001", "酒");
  商品("100001", "0001", "純米酒", 1200);
  商品("100002", "0001", "純米酒", 1200);
  db::exec(共通接続, "UPDATE 主仕訳 SET 日付 = '2026/03/31', 処理年月 = '202603' WHERE 仕訳番号 = '09999999'");
  記帳({"100001", "202603", 4, "2026/03/31", "200000", "繰越", "09999999"});
  記帳({"100001", "202604", 10, "2026/04/01", "200000", "仕入", "10000001"});
  記帳({"100002", "202604", -2, "2026/04/02", "100000", "店頭", "10000002"});
  db::exec(共通接続,
           "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
           "('10000001', '5111', '1111', 1, 12000, '202604'), ('10000001', '1111', '5111', -1, 12000, '202604')");
  t.commit();
}

QLabel* 格子(QWidget* w, int 列, int 行) { return qobject_cast<QLabel*>(control_array::要素(w, QString("Lbl_%1").arg(列), 行)); }

void クリック(QLabel* l) { QTest::mouseClick(l, Qt::LeftButton); }

// PDF files the built-in printer wrote, oldest first.
QStringList PDF一覧() {
  return QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files, QDir::Time | QDir::Reversed);
}

// Answers the start-day dialog each time it comes up, once it is active:
// 操作 gets the dialog and the showing (from 1). A showing past the last
// one 操作 expects is cancelled.
struct 月日の答え {
  int 回数 = 0;
  std::function<void(StartDayDialog*, int)> 操作;
  int 最後 = 1;
  bool 終わり = false;
  void 待つ() {
    QTimer::singleShot(0, [this] {
      if (終わり) return;
      auto* d = qobject_cast<StartDayDialog*>(QApplication::activeModalWidget());
      if (!d || !d->isActiveWindow()) return 待つ();
      ++回数;
      if (回数 > 最後) d->Comキャンセル->click();
      else 操作(d, 回数);
      if (回数 <= 最後) 待つ();
    });
  }
};

}  // namespace

class TestStockScreens : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    printing::フォント置換();
    在庫画面登録();
  }
  void cleanup() { PlaceholderScreen::全記録().clear(); }

  void ledgerDateClickReopensTheJournal() {
    testsupport::TempBooks books;
    帳簿準備();
    testsupport::BeepCounter beeps;
    int 点検 = 0;
    QString 点検名;
    ProductLedgerScreen::処理実行中点検 = [&](QString& 名) -> int16_t {
      点検名 = 名;
      return 点検++ == 0 ? 0 : 1;
    };
    商品出納帳 w;
    w.一商品の出納帳出力("100001");
    // Same name and price: the group, with the price list.
    QCOMPARE(w.Lbl商品ID->text(), QString("  "));
    QCOMPARE(w.List1->item(0)->text(), QString("    全単価"));
    QCOMPARE(w.Lbl_[1]->operator[](1)->text(), QString("前月残数"));
    QCOMPARE(w.Lbl_[4]->operator[](1)->text(), QString("4"));
    QCOMPARE(w.Lbl_[4]->operator[](2)->text(), QString("14"));
    QCOMPARE(w.Lbl_[4]->operator[](3)->text(), QString("12"));
    クリック(格子(&w, 0, 2));
    QCOMPARE(点検, 1);
    QCOMPARE(点検名, QString("商品の入出庫訂正"));
    QCOMPARE(PlaceholderScreen::全記録().last(), QString("会計_振替入力.SUB修正(修正入力1, 10000001)"));
    // While an entry runs the busy check stops it.
    const int 前 = int(PlaceholderScreen::全記録().size());
    クリック(格子(&w, 0, 3));
    QCOMPARE(int(PlaceholderScreen::全記録().size()), 前);
    // The carried-in line only beeps.
    クリック(格子(&w, 0, 1));
    QCOMPARE(beeps.count, 1);
    ProductLedgerScreen::処理実行中点検 = {};
  }

  // The unit-price box shows its entries whole (price and product code),
  // with no sideways scroll bar.
  void ledgerPriceListShowsItsEntriesWhole() {
    testsupport::TempBooks books;
    帳簿準備();
    db::exec(共通接続, "UPDATE MT_商品 SET 仕入単価 = 12345 WHERE 商品ID = '100002'");
    商品出納帳 w;
    w.show();
    w.一商品の出納帳出力("100001");
    QCoreApplication::processEvents();
    QCOMPARE(w.List1->count(), 3);
    QVERIFY(w.List1->item(2)->text().endsWith("12,345円   : 100002"));
    const QAbstractItemView* v = w.List1;
    QVERIFY2(v->sizeHintForColumn(0) <= w.List1->viewport()->width(),
             qPrintable(QString("%1 > %2").arg(v->sizeHintForColumn(0)).arg(w.List1->viewport()->width())));
    QCOMPARE(w.List1->horizontalScrollBar()->maximum(), 0);
  }

  void ledgerOpeningJournalOnlyBeeps() {
    testsupport::TempBooks books;
    帳簿準備();
    testsupport::BeepCounter beeps;
    bool 点検 = false;
    ProductLedgerScreen::処理実行中点検 = [&](QString&) -> int16_t {
      点検 = true;
      return 0;
    };
    商品出納帳 w;
    w.一商品の出納帳出力("100001");
    w.Combo開始年月->setCurrentIndex(0);
    // The books start after 202603; show the opening month through its range.
    w.商品出納帳_出力実行スタート("202603", "202604", "画面");
    QCOMPARE(w.画面行()[2].欄[8], QString("9999999"));
    クリック(格子(&w, 0, 2));
    QCOMPARE(beeps.count, 1);
    QVERIFY(!点検);
    QVERIFY(!screen_registry::表示中("会計_仕入売上処理"));
    ProductLedgerScreen::処理実行中点検 = {};
  }

  void stockBooksOpeningState() {
    testsupport::TempBooks books;
    帳簿準備();
    testsupport::MsgResponder msgs;
    商品帳簿 w;
    QCOMPARE(w.Lbl表名->text(), QString());
    QCOMPARE(w.Combo1->currentText(), FUN年月和暦表示("202604"));
    QVERIFY(w.Optionアイウエオ順->isChecked());
    QVERIFY(w.Checkライン有無->isChecked());
    QTest::keyClicks(&w, "P");
    QCOMPARE(msgs.本文一覧(), QStringList{"先に印刷する表を設定して下さい"});
    // Keys are taken as typed: a lower-case "p" does nothing.
    QTest::keyClicks(&w, "p");
    QCOMPARE(msgs.件数(), 1);
    QTest::keyClicks(&w, "1");
    QCOMPARE(w.Lbl表名->text(), QString("在庫集計表"));
    QCOMPARE(w.行記憶()[2].列[1], QString("100001"));
    if (qEnvironmentVariableIsSet("STOCK_GRAB")) w.grab().save(qEnvironmentVariable("STOCK_GRAB") + "/books.png");
  }

  // The summary is the one of the month the box shows, also when the menu
  // works in a month the box does not list (the month of the books' first
  // journal, kept from before the slips added months).
  void stockBooksBuildTheMonthShown_data() {
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("shown");
    QTest::newRow("working month listed") << "202604" << "202604";
    QTest::newRow("working month before the listed ones") << "202603" << "202604";
  }
  void stockBooksBuildTheMonthShown() {
    QFETCH(QString, working);
    QFETCH(QString, shown);
    testsupport::TempBooks books;
    帳簿準備();
    現在処理年月 = working;
    商品帳簿 w;
    QCOMPARE(w.Combo1->currentText(), FUN年月和暦表示(shown));
    QCOMPARE(w.選択月(), shown);
    QTest::keyClicks(&w, "1");
    const auto 見込み = stock_books::在庫集計表行作成(stock_books::在庫集計表読込み(shown, stock_books::並び::アイウエオ順));
    QCOMPARE(int(w.行記憶().size()), int(見込み.size()));
    for (size_t i = 0; i < 見込み.size(); ++i) QCOMPARE(w.行記憶()[i].列, 見込み[i].列);
    QCOMPARE(w.行記憶()[2].列[5].trimmed(), QString("14"));
    // a refresh after the books change keeps the two together
    w.再表示();
    QCOMPARE(w.Combo1->currentText(), FUN年月和暦表示(w.選択月()));
  }

  // Each key hint's letters end a few pixels before its button's edge,
  // "ESC" before 閉じる too.
  void keyHintsStandClearOfTheirButtons() {
    testsupport::TempBooks books;
    帳簿準備();
    商品帳簿 w;
    w.show();
    const auto 釦々 = w.findChildren<QPushButton*>();
    int 札数 = 0;
    for (QLabel* l : w.Frm操作枠->findChildren<QLabel*>()) {
      const QRect 字 = testsupport::文字の枠(l);
      for (QPushButton* b : 釦々) {
        const QRect 枠 = testsupport::窓での枠(b);
        if (!b->isVisible() || 字.bottom() < 枠.top() || 字.top() > 枠.bottom()) continue;
        ++札数;
        QVERIFY2(testsupport::隙間(字, 枠) >= 3,
                 qPrintable(l->text() + " " + b->objectName() + " " + QString::number(testsupport::隙間(字, 枠))));
      }
    }
    QVERIFY(札数 >= 6);
  }

  // The ledger and stocktaking buttons stand with their keys "S" and "T" in
  // a frame of their own, where the panel shows them.
  void ledgerAndStocktakingShareAFrame() {
    testsupport::TempBooks books;
    帳簿準備();
    商品帳簿 w;
    auto* f = qobject_cast<QGroupBox*>(w.Com商品出納帳->parentWidget());
    QVERIFY(f);
    QCOMPARE(f->parentWidget(), w.Frm操作枠);
    QCOMPARE(control_array::配置値(f), QRectF(45, 735, 1755, 1560));
    QCOMPARE(w.Com棚卸->parentWidget(), f);
    QStringList 鍵;
    for (QLabel* l : f->findChildren<QLabel*>()) 鍵 << l->text();
    QCOMPARE(鍵, (QStringList{"S", "T"}));
    QCOMPARE(control_array::配置値(w.Com棚卸).topLeft() + QPointF(45, 735), QPointF(435, 1635));
  }

  void stripesFollowTheLineOption() {
    testsupport::TempBooks books;
    帳簿準備();
    商品帳簿 w;
    w.Com在庫集計表_Click();
    QLabel* 品目 = 格子(&w, 4, 2);
    QCOMPARE(品目->palette().color(QPalette::Window), QColor(240, 255, 240));
    w.Checkライン有無->setChecked(false);
    QCOMPARE(品目->palette().color(QPalette::Window), QColor(Qt::white));
    w.Checkライン有無->setChecked(true);
    QCOMPARE(品目->palette().color(QPalette::Window), QColor(240, 255, 240));
  }

  void stockSummaryClickOpensTheLedger() {
    testsupport::TempBooks books;
    帳簿準備();
    testsupport::BeepCounter beeps;
    商品帳簿 w;
    w.Com在庫集計表_Click();
    クリック(格子(&w, 3, 1));  // the class heading
    QCOMPARE(beeps.count, 1);
    w.商品出納帳出力(2);
    auto* l = qobject_cast<ProductLedgerScreen*>(screen_registry::表示中("商品出納帳"));
    QVERIFY(l);
    QCOMPARE(l->Lbl商品名->text(), QString("純米酒"));
    QVERIFY(l->Com全商品分印刷->isHidden());
    l->close();
  }

  void recordBookClickKeepsTheProduct() {
    testsupport::TempBooks books;
    帳簿準備();
    商品帳簿 w;
    w.入出庫記録帳出力("画面", "1000/01/01");
    w.Lbl表名->setText("入出庫記録帳");
    QCOMPARE(w.行記憶()[2].商品ID, QString("100002"));
    w.記録帳クリック(2);
    auto* l = qobject_cast<ProductLedgerScreen*>(screen_registry::表示中("商品出納帳"));
    QVERIFY(l);
    QCOMPARE(l->Lbl商品名->text(), QString("純米酒"));
    l->close();
  }

  // The record book asks from which day: the box proposes "1000/01/01", the
  // whole month, above the month area's days, and the focus starts on OK,
  // so Enter takes it; a day typed into the box (entered by a click or by
  // Tab) replaces the proposal instead of running on after it.
  void recordBookStartDay_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("days");
    QTest::newRow("proposed, Enter") << "enter" << "1000/01/01" << QStringList{"04/01", "04/02"};
    QTest::newRow("typed after a click") << "click" << "2026/04/02" << QStringList{"04/02"};
    QTest::newRow("typed after Tab") << "tab" << "2026/04/02" << QStringList{"04/02"};
  }
  void recordBookStartDay() {
    QFETCH(QString, way);
    testsupport::TempBooks books;
    帳簿準備();
    testsupport::MsgResponder msgs;
    testsupport::BeepCounter beeps;
    商品帳簿 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QString 提案, 初めの焦点;
    int 件 = 0;
    月日の答え 答え;
    答え.操作 = [&](StartDayDialog* d, int) {
      提案 = d->Combo1->currentText();
      件 = d->Combo1->count();
      初めの焦点 = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
      if (way == "click") QTest::mouseClick(d->Combo1->lineEdit(), Qt::LeftButton, {}, QPoint(3, d->Combo1->lineEdit()->height() / 2));
      if (way == "tab") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      }
      if (way != "enter") QTest::keyClicks(QApplication::focusWidget(), "2026/04/02");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    答え.待つ();
    w.Com入出庫記録帳_Click();
    答え.終わり = true;
    QCoreApplication::processEvents();
    QCOMPARE(答え.回数, 1);
    QCOMPARE(beeps.count, 0);
    QCOMPARE(提案, QString("1000/01/01"));
    QCOMPARE(件, 33);
    QCOMPARE(初めの焦点, QString("ComOK"));
    QCOMPARE(w.Lbl表名->text(), QString("入出庫記録帳"));
    QTEST(w.Lbl滞留月数->text(), "shown");
    QCOMPARE(w.Lbl11->text(), QString("日 以降"));
    QStringList 日;
    for (int i = 1; i < int(w.行記憶().size()) && !w.行記憶()[size_t(i)].列[2].trimmed().isEmpty(); ++i)
      日 << w.行記憶()[size_t(i)].列[0].trimmed();
    QTEST(日, "days");
  }

  void stocktakingIsCalledWithTheMonth() {
    testsupport::TempBooks books;
    帳簿準備();
    商品帳簿 w;
    QTest::keyClicks(&w, "T");
    auto* s = qobject_cast<StocktakingScreen*>(screen_registry::表示中("会計_在庫調整"));
    QVERIFY(s);
    QCOMPARE(s->調整月度(), QString("202604"));
    QCOMPARE(s->初回表示済FLAG, 1);
    s->close();
  }

  // 商品参照 opens the registry's picker, which goes when it closes; each
  // choice shows its product in the ledger, pick after pick.
  void ledgerReferenceShowsTheChosenProduct() {
    testsupport::TempBooks books;
    帳簿準備();
    {
      db::Transaction t(共通接続);
      商品("100003", "0001", "焼酎", 800);
      記帳({"100003", "202604", 5, "2026/04/03", "200000", "仕入"});
      // The picker lists products of a known maker.
      db::exec(共通接続, "UPDATE MT_商品 SET 分類2ID = '0000'");
      t.commit();
    }
    マスター画面登録();
    testsupport::MsgResponder msgs;
    商品出納帳 w;
    const QList<QPair<QString, QString>> 選択{{"焼", "100003"}, {"純米", "100001"}, {"焼", "100003"}};
    for (const auto& [文字, ID] : 選択) {
      商品を選ぶ(ID);
      w.TXT商品指定->setText(文字);
      w.Com商品参照->click();
      QCOMPARE(w.Lbl商品名->text(), QString(ID == "100003" ? "焼酎" : "純米酒"));
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QVERIFY(w.findChildren<ProductPicker*>().isEmpty());
    }
    QCOMPARE(w.Lbl商品ID->text(), QString("100003"));
    QCOMPARE(msgs.件数(), 0);
  }

  // In the program's own font the month boxes show their whole era month,
  // its era letter too, and the heading keeps the tops of its letters.
  void ledgerShowsItsMonthsAndHeadingWhole() {
    testsupport::TempBooks books;
    帳簿準備();
    const QFont 前 = QApplication::font();
    QApplication::setFont(screen_font::既定());
    {
      商品出納帳 w;
      w.show();
      QVERIFY(QTest::qWaitForWindowExposed(&w));
      for (QComboBox* c : {w.Combo開始年月, w.Combo終了年月}) {
        QLineEdit* e = c->lineEdit();
        QVERIFY2(c->currentText().startsWith("R "), qPrintable(c->currentText()));
        // A line edit keeps two pixels either side and the cursor's width.
        const int 要 = e->fontMetrics().horizontalAdvance(c->currentText()) + 5;
        QVERIFY2(要 <= e->contentsRect().width(),
                 qPrintable(QString("%1 %2 > %3").arg(c->objectName()).arg(要).arg(e->contentsRect().width())));
      }
      const QLabel* 題 = w.findChild<QLabel*>("Lblタイトル名");
      const QRect 字 = 一行の字(題);
      QVERIFY2(題->rect().contains(字) && 題->y() >= 0,
               qPrintable(QString("%1,%2 %3x%4 in %5x%6 at %7")
                              .arg(字.x()).arg(字.y()).arg(字.width()).arg(字.height())
                              .arg(題->width()).arg(題->height()).arg(題->y())));
      // Nothing drawn over them.
      for (QWidget* c : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (c != 題 && c->isVisible() && c->geometry().intersects(字.translated(題->pos())))
          QVERIFY2(w.children().indexOf(c) < w.children().indexOf(題), qPrintable(c->objectName()));
      // Clear of the window's top and of the headings' strip below it.
      const QWidget* 帯 = w.findChild<QWidget*>("Pictureトップ");
      const QRect 窓字 = 字.translated(題->pos());
      QVERIFY2(窓字.top() >= 2 && 帯->y() - 窓字.bottom() - 1 >= 2,
               qPrintable(QString("ink %1..%2, strip at %3").arg(窓字.top()).arg(窓字.bottom()).arg(帯->y())));
    }
    QApplication::setFont(前);
  }

  // The three lists and a ledger of 71 counted lines through the "PDF"
  // printer, each page a file of its own.
  void printsToPdf() {
    testsupport::TempBooks books;
    帳簿準備();
    {
      db::Transaction t(共通接続);
      分類("0002", "器");
      商品("100003", "0002", "とても長い名前の特別な純米大吟醸原酒限定品です", 300);
      商品("100004", "0002", "猪口", 50);
      動き一式("100003", "202603:3");
      動き一式("100004", "202604:-2");
      for (int i = 0; i < 70; ++i) 記帳({"100004", "202604", 1, QString("2026/04/%1").arg(3 + i % 25, 2, 10, QChar(u'0')), "200000", "仕入"});
      t.commit();
    }
    QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
    testsupport::MsgResponder msgs;
    const int 前 = int(PDF一覧().size());
    商品帳簿 w;
    w.Com在庫集計表_Click();
    w.Com印刷_Click();
    w.滞留品一覧表画面作成(0);
    w.Com印刷_Click();
    w.入出庫記録帳出力("画面", "1000/01/01");
    w.Lbl表名->setText("入出庫記録帳");
    w.Lbl滞留月数->setText("1000/01/01");
    w.Com印刷_Click();
    商品出納帳 l;
    l.一商品の出納帳出力("100004");
    l.Com印刷_Click();
    const QStringList 後 = PDF一覧();
    QVERIFY(int(後.size()) > 前);
    if (qEnvironmentVariableIsSet("STOCK_PDF_COPY"))
      for (const QString& f : 後) QFile::copy(printing::PDFフォルダ() + f, qEnvironmentVariable("STOCK_PDF_COPY") + "/" + f);
  }
};

TRELMONT_TEST_MAIN(TestStockScreens)
#include "tst_stock_screens.moc"
