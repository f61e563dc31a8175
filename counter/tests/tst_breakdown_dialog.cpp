/*
 * Drives the breakdown dialog with simulated keys and clicks and compares its boxes, its result
 * text and the scratch rows left behind. Each test builds an 環境 first, which sets up a temporary
 * book and initialises the scratch rows. 仮商品内訳メモ書込み puts rows in, 開いて opens the dialog and runs
 * the test's steps, and 保存行 reads the rows back. All three have to use the same product and unit
 * price, because the rows are looked up by both.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "books/breakdown_scratch.h"
#include "tests/support/book_lock.h"
#include "books/tests/posting_support.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "counter/ui/breakdown_dialog.h"
#include "counter/ui/screens.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::TempBooks;

namespace {

// 現在処理項目 is program-wide and affects the dialog's rate (0 for "仕入" in
// typedLinesAreStoredInLineOrder), so it is set before the dialog opens and put back at the end
// for the next test.
struct 環境 {
  TempBooks books;
  MsgResponder msg;
  QString 前処理 = 現在処理項目;
  explicit 環境(const QString& 処理 = "売上") {
    現在処理項目 = 処理;
    商品内訳コメント仮の初期化();
  }
  ~環境() { 現在処理項目 = 前処理; }
};

// Opens the dialog on product 100001 at 1,100, runs 手順 on it and gives the result.
QString 開いて(const std::function<void(BreakdownDialog*)>& 手順, double 単価 = 1100) {
  BreakdownDialog d;
  // No test expects this start value, so a result the dialog never wrote shows up in the
  // comparisons.
  QString 結果 = "未";
  // The steps are handed over before the dialog opens, and steps that press no button leave
  // closing it to this helper. A QVERIFY or QCOMPARE that fails inside a lambda returns from that
  // lambda alone; the test goes on after it.
  testsupport::開いたら残りは棄却<BreakdownDialog>([&](BreakdownDialog* w) {
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    手順(w);
  });
  d.品内訳仮メモ読込み表示("100001", 単価, "時計", "腕時計A", "1,000", "1,100", 結果, "2026/04/15");
  return 結果;
}

// Japanese text goes in as the input method would commit it.
void 入力(QLineEdit* w, const QString& 文字) {
  w->setFocus();
  // A single character outside ASCII sends the whole text through insert, which raises no key
  // events. An empty text types nothing and just moves the focus.
  bool ascii = true;
  for (QChar c : 文字) ascii = ascii && c.unicode() < 128;
  if (ascii) QTest::keyClicks(w, 文字);
  else w->insert(文字);
}

QString 行文字(const 内訳行& r) {
  return r.コメント + "|" + QString::number(r.数量) + "|" + QString::number(r.税抜価格) + "|" +
         QString::number(r.税込価格);
}

QStringList 保存行(double 単価 = 1100) {
  QStringList s;
  for (const 内訳行& r : 仮商品内訳メモ読み込み("100001", 単価)) s << 行文字(r);
  return s;
}

}  // namespace

class TestBreakdownDialog : public QObject {
  Q_OBJECT
 private slots:
  void registeredUnderItsName() {
    環境 e;
    窓口画面登録();
    std::unique_ptr<QWidget> w(screen_registry::作成("商品内訳コメント"));
    QVERIFY(qobject_cast<BreakdownDialog*>(w.get()));
    QCOMPARE(w->objectName(), QStringLiteral("商品内訳コメント"));
  }

  void showsTheStoredRowsAndKeepsQuantities_data() {
    QTest::addColumn<double>("数量");
    QTest::addColumn<QString>("表示");
    QTest::newRow("1.5") << 1.5 << "1.5";
    QTest::newRow("2") << 2.0 << "2";
    QTest::newRow("0.25") << 0.25 << "0.25";
    QTest::newRow("0") << 0.0 << "";
  }
  void showsTheStoredRowsAndKeepsQuantities() {
    QFETCH(double, 数量);
    QFETCH(QString, 表示);
    環境 e;
    // The 2500.5 is rounded to 2,500 in its box and OK stores it so, though the result stays empty
    // as nothing was edited. The totals are 3,500 and 3,850 in every data row, so the quantity
    // doesn't multiply the amounts.
    仮商品内訳メモ書込み("100001", 1100, {{"ベルト交換", 数量, 1000, 1100}, {"電池", 1, 2500.5, 2750}});
    const QString 結果 = 開いて([&](BreakdownDialog* d) {
      QCOMPARE(d->Lbl行NO->text(), QStringLiteral("100001"));
      QCOMPARE(d->Lbl税込単価->text(), QStringLiteral("1100"));
      QCOMPARE(d->Lbl品種名->text(), QStringLiteral("時計"));
      QCOMPARE(d->Lbl品名->text(), QStringLiteral("腕時計A"));
      QCOMPARE(d->Lbl税込の合計T->text(), QStringLiteral("1,100"));
      QCOMPARE(d->Txt税率->text(), QStringLiteral("10"));
      QCOMPARE(d->Txt品コメント[0]->text(), QStringLiteral("ベルト交換"));
      QCOMPARE(d->Txt数量[0]->text(), 表示);
      QCOMPARE(d->Txt税抜売価[1]->text(), QStringLiteral("2,500"));  // half to even
      QCOMPARE(d->Txt税込売価[1]->text(), QStringLiteral("2,750"));
      QCOMPARE(d->Lbl合計->text(), QStringLiteral("3,500"));
      QCOMPARE(d->Lbl税込合計->text(), QStringLiteral("3,850"));
      QCOMPARE(d->Txt品コメント[2]->text(), QString());
      QTest::mouseClick(d->Com_OK, Qt::LeftButton);
    });
    QCOMPARE(結果, QString());
    QCOMPARE(保存行(), QStringList({"ベルト交換|" + QString::number(数量) + "|1000|1100", "電池|1|2500|2750"}));
  }

  void typedLinesAreStoredInLineOrder_data() {
    QTest::addColumn<QString>("処理");
    QTest::addColumn<QString>("税抜");
    QTest::addColumn<QString>("税込");
    QTest::addColumn<QString>("行");
    // One amount is typed and the other must follow: at 10% 1000 gives 1100 and 1100 gives 1000,
    // while a purchase at rate 0 has 1000 for both.
    QTest::newRow("売上・税抜から") << "売上" << "1000" << "" << "刻印|1.5|1000|1100";
    QTest::newRow("売上・税込から") << "売上" << "" << "1100" << "刻印|1.5|1000|1100";
    QTest::newRow("仕入は税率0") << "仕入" << "1000" << "" << "刻印|1.5|1000|1000";
  }
  void typedLinesAreStoredInLineOrder() {
    QFETCH(QString, 処理);
    QFETCH(QString, 税抜);
    QFETCH(QString, 税込);
    QFETCH(QString, 行);
    環境 e(処理);
    const QString 結果 = 開いて([&](BreakdownDialog* d) {
      入力(d->Txt品コメント[0], "刻印");
      QTest::keyClick(d->Txt品コメント[0], Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), d->Txt数量[0]);
      QTest::keyClicks(d->Txt数量[0], "1.5");
      QTest::keyClick(d->Txt数量[0], Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), d->Txt税抜売価[0]);
      if (!税抜.isEmpty()) {
        QTest::keyClicks(d->Txt税抜売価[0], 税抜);
      } else {
        QTest::keyClick(d->Txt税抜売価[0], Qt::Key_Right);
        QTest::keyClicks(d->Txt税込売価[0], 税込);
      }
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), d->Txt品コメント[1]);
      // The line between is left empty, so the rows read back show that the gap is closed. A
      // comment alone is enough to store a line, with zeros for its numbers.
      入力(d->Txt品コメント[2], "保証書");
      QTest::mouseClick(d->Com_OK, Qt::LeftButton);
    });
    QCOMPARE(結果, QStringLiteral("変更"));
    QCOMPARE(保存行(), QStringList({行, "保証書|0|0|0"}));
  }

  void quantityTakesAtMostTwoDecimals() {
    環境 e;
    testsupport::BeepCounter beeps;
    開いて([&](BreakdownDialog* d) {
      入力(d->Txt品コメント[0], "刻印");
      入力(d->Txt数量[0], "1.25");
      QCOMPARE(beeps.count, 0);
      // The third decimal is refused with one beep; Backspace must still get through and leave
      // 1.2.
      QTest::keyClicks(d->Txt数量[0], "7");
      QCOMPARE(d->Txt数量[0]->text(), QStringLiteral("1.25"));
      QCOMPARE(beeps.count, 1);
      QTest::keyClick(d->Txt数量[0], Qt::Key_Backspace);
      QCOMPARE(d->Txt数量[0]->text(), QStringLiteral("1.2"));
    });
  }

  // The OK writes only this workstation's scratch rows: another
  // workstation holding the book's write lock neither delays nor stops it,
  // and the book file is left as it was.
  void okWhileAnotherWorkstationWrites() {
    環境 e;
    仮商品内訳メモ書込み("100001", 1100, {{"電池", 1, 1000, 1100}});
    // The contents are taken before the lock is held, as the reference for the last comparison.
    const QStringList 前 = 記帳試験::帳簿内容();
    testsupport::他端末の占有 他(testsupport::他端末の占有::書込み, false);
    他.占有();
    const QString 結果 = 開いて([&](BreakdownDialog* d) {
      入力(d->Txt品コメント[1], "保証書");
      QTest::mouseClick(d->Com_OK, Qt::LeftButton);
    });
    QCOMPARE(結果, QStringLiteral("変更"));
    QCOMPARE(e.msg.本文一覧(), QStringList());
    QCOMPARE(保存行(), QStringList({"電池|1|1000|1100", "保証書|0|0|0"}));
    QCOMPARE(共通接続.transactionDepth(), 0);
    QCOMPARE(記帳試験::帳簿内容(), 前);
  }

  void cancelLeavesTheScratchRows() {
    環境 e;
    仮商品内訳メモ書込み("100001", 1100, {{"電池", 1, 1000, 1100}});
    const QString 結果 = 開いて([&](BreakdownDialog* d) {
      d->Txt品コメント[0]->setFocus();
      d->Txt品コメント[0]->setText("替えた");
      // Moving the focus away finishes the edit in the first box, so the cancel has to drop a
      // completed change.
      d->Txt品コメント[1]->setFocus();
      QTest::mouseClick(d->Comキャンセル, Qt::LeftButton);
    });
    QCOMPARE(結果, QString());
    QCOMPARE(保存行(), QStringList({"電池|1|1000|1100"}));
  }

  void clearedCommentDropsTheLine() {
    環境 e;
    仮商品内訳メモ書込み("100001", 1100, {{"電池", 1, 1000, 1100}});
    開いて([&](BreakdownDialog* d) {
      d->Txt品コメント[0]->setFocus();
      // Home is the only edit here, so it has to empty the comment and not just move the caret;
      // the line is then not stored, despite its amounts.
      QTest::keyClick(d->Txt品コメント[0], Qt::Key_Home);
      QTest::mouseClick(d->Com_OK, Qt::LeftButton);
    });
    QCOMPARE(保存行(), QStringList());
    QCOMPARE(FUN仮商品内訳メモ有無確認("100001", 1100), 0);
  }

  void longCommentIsCut_data() {
    QTest::addColumn<int>("長さ");
    QTest::addColumn<int>("残り");
    QTest::addColumn<bool>("通知");
    // 70 characters pass unchanged; one more is cut to 69, not 70, with a message.
    QTest::newRow("71") << 71 << 69 << true;
    QTest::newRow("70") << 70 << 70 << false;
  }
  void longCommentIsCut() {
    QFETCH(int, 長さ);
    QFETCH(int, 残り);
    QFETCH(bool, 通知);
    環境 e;
    開いて([&](BreakdownDialog* d) {
      入力(d->Txt品コメント[0], QString(長さ, 'a'));
      QTest::keyClick(d->Txt品コメント[0], Qt::Key_Return);
      QCOMPARE(d->Txt品コメント[0]->text().size(), 残り);
    });
    QCOMPARE(e.msg.本文一覧(), 通知 ? QStringList{"文字数が多すぎます\r\r文字数を修正しました"} : QStringList{});
  }

  void rateChangeRecomputesIncludingTax_data() {
    QTest::addColumn<QString>("税率");
    QTest::addColumn<QString>("税込");
    QTest::addColumn<QString>("表示率");
    QTest::addColumn<QStringList>("通知");
    QTest::newRow("8") << "8" << "1,080" << "8" << QStringList{};
    QTest::newRow("未登録") << "7" << "1,050" << "10"
                         << QStringList{"消費税率 [ 7% ]の 税率は 登録されてません"};
  }
  void rateChangeRecomputesIncludingTax() {
    QFETCH(QString, 税率);
    QFETCH(QString, 税込);
    QFETCH(QString, 表示率);
    QFETCH(QStringList, 通知);
    環境 e;
    // 1,050 matches neither 10% nor 8% on 1,000, so a recomputed amount can be told from a kept
    // one: 8 gives 1,080, while the unregistered 7 keeps 1,050 and the rate goes back to 10.
    仮商品内訳メモ書込み("100001", 1100, {{"電池", 1, 1000, 1050}});
    開いて([&](BreakdownDialog* d) {
      // A filled counterpart is kept when an amount is typed.
      入力(d->Txt税抜売価[0], "");
      QTest::keyClick(d->Txt税抜売価[0], Qt::Key_Return);
      QCOMPARE(d->Txt税込売価[0]->text(), QStringLiteral("1,050"));
      d->Txt税率->setFocus();
      d->Txt税率->setText(税率);
      // Leaving the rate box is what sets off its check.
      d->Txt品コメント[0]->setFocus();
      QCOMPARE(d->Txt税込売価[0]->text(), 税込);
      QCOMPARE(d->Txt税率->text(), 表示率);
    });
    QCOMPARE(e.msg.本文一覧(), 通知);
  }

  void amountOverTheLimitIsRefused() {
    環境 e;
    開いて([&](BreakdownDialog* d) {
      入力(d->Txt品コメント[0], "刻印");
      入力(d->Txt税込売価[0], "100000000");
      QTest::keyClick(d->Txt税込売価[0], Qt::Key_Return);
      // The refused amount is cleared and the focus stays, so another can be typed at once.
      QCOMPARE(d->Txt税込売価[0]->text(), QString());
      QCOMPARE(QApplication::focusWidget(), d->Txt税込売価[0]);
    });
    QCOMPARE(e.msg.本文一覧(), QStringList{"金額が多すぎます"});
  }
};

TRELMONT_TEST_MAIN(TestBreakdownDialog)
#include "tst_breakdown_dialog.moc"
