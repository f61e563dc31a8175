/*
 * Drives the product screen through its modal entry points fun商品新規登録, fun商品変更 and fun商品価格変更,
 * against temporary books. A test builds its data, queues the answers to the messages, registers
 * the steps for the next window and then calls the entry point, which blocks until the screen
 * closes and returns a product ID, 削除 or an empty string. What was stored is read back with 一つ,
 * and what was asked comes from MsgResponder. Dates, captions, Screen::変数 and the hooks are
 * globals that outlive a test, so 準備 sets the former anew and a test that installs a hook clears
 * it again.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/globals.h"
#include "common/settings.h"
#include "masters/products.h"
#include "masters/ui/duplicate_product_dialog.h"
#include "masters/ui/master_maintenance_screen.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/product_master_screen.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/modal.h"
#include "tests/support/real_box.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using Screen = ProductMasterScreen;

namespace {

// Writes the row through 商品新規書込み without the screen, so no question or duplicate check gets in the
// way. The default 仮 is a full-width space, which is also what the screen stores for a product
// that is not provisional; "仮" marks one that is.
void 商品追加(const QString& id, const QString& 分類1ID, const QString& 品名, double 仕入, int 管理 = 1,
             const QString& 仮 = QStringLiteral("　")) {
  商品値 v;
  v.商品ID = id;
  v.分類1ID = 分類1ID;
  v.品名 = 品名;
  v.仕入単価 = 仕入;
  v.管理 = 管理;
  v.課税区分 = QStringLiteral("課税一般");
  v.登録年月 = QStringLiteral("202603");
  v.仮登録印 = 仮;
  商品新規書込み(v);
}

// The first value of the result as text. A NULL reads as an empty string here, so a query that has
// to tell the two apart must turn the NULL into text itself, as the ifnull below does.
QString 一つ(const QString& sql, const QVariantList& p = {}) { return db::scalar(共通接続, sql, p).toString(); }

// A book with one class, no barcodes, and the working date in the 10 % era.
struct 準備 {
  // As a member it is built before the constructor's body runs, so the inserts and settings below
  // go to the temporary books. It lasts as long as the 準備, which therefore has to be a named local
  // in the test.
  TempBooks books;
  準備() {
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｻｹ', '酒')");
    設定値書込み("バーコード利用有無", "0");
    // A new product takes its 登録年月 from this month when the caller passes none, and the ledger
    // rows in the tests below use the same month.
    最新処理年月 = "202604";
    処理日付 = "2026/04/15";
    現在処理項目 = "仕入";
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    分類3見出し = "分類A";
    // Static, so without the reset the return value of an earlier test would still be in it.
    Screen::変数 = {};
  }
};

// Moving the focus first gives the box left behind its focus-out, as typing by hand would. Tests
// that want to skip that handling call setText directly.
void 入力(QLineEdit* e, const QString& t) {
  e->setFocus();
  e->setText(t);
}

void 押す(QPushButton* b) { b->click(); }

// Acts on the modal screen once it is active (its first focus is set then);
// what the steps leave open is closed, so a failing step ends the test.
template <class W = ProductMasterScreen>
void 開いたら操作(std::type_identity_t<std::function<void(W*)>> 手順) {
  // The type_identity_t in the parameter keeps W out of deduction, so a plain lambda converts to
  // the std::function and W is the default or what the caller names.
  開いたら残りは棄却<W>([手順](W* w) {
    w->activateWindow();
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks in the steps depend on this wait. QFAIL leaves just this lambda; the test is marked
    // as failed and the window is still closed.
    if (!QTest::qWaitForWindowActive(w)) QFAIL("the window did not become active");
    手順(w);
  });
}

}  // namespace

class TestProductMasterScreen : public QObject {
  Q_OBJECT
 private slots:
  void newProductIsSavedAndItsIdReturned() {
    準備 p;
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    開いたら操作([](Screen* w) {
      QCOMPARE(w->windowTitle(), QString("商品 新規登録"));
      // The number a book without products begins with; the next product after it gets 100002.
      QCOMPARE(w->Lblコード->text(), QString("100001"));
      QCOMPARE(w->Combo在庫管理有無->currentText(), QString("在庫管理する"));
      // The provisional frame stays hidden because 準備 sets 現在処理項目 to 仕入. Under 売上 it is shown and
      // ticked, as settingsShapeTheScreen checks.
      QVERIFY(w->Frame1->isHidden());
      QVERIFY(!w->Check仮登録->isChecked());
      QVERIFY(w->Com削除->isHidden());
      QCOMPARE(QApplication::focusWidget(), w->Combo在庫管理有無);
      入力(w->Txt商品種, "酒");
      入力(w->Txt型式, "純米酒");
      入力(w->Txt課税区分, "課税一般");
      入力(w->Txt仕入価格, "1,500");
      // Longer than the column takes: of these 30 characters the save keeps 25.
      入力(w->Txt備考, QString(30, u'備'));
      押す(w->Com保存);
    });
    QCOMPARE(Screen::fun商品新規登録("", ""), QString("100001"));
    QCOMPARE(answers.本文一覧(), QStringList{"商品名 [ 純米酒 ]を\r\r仕入単価 [ 1500 ] で\r\r登録します"});
    // The parts in order are the month, the full-width space of a product that is not provisional,
    // the class found for 酒, and the shortened remark.
    QCOMPARE(一つ("SELECT 登録年月 || 仮登録印 || 分類1ID || 備考 FROM MT_商品"), "202604　0001" + QString(25, u'備'));
    // An empty date argument falls back to 処理日付.
    QCOMPARE(Screen::変数.基準日付, QString("2026/04/15"));
  }

  // Prices, the barcode and the points take no input method and read
  // full-width digits as digits; the kana name keeps kana half-width; the
  // name and the tax class's name stay open to Japanese.
  void inputMethodOfTheBoxes_data() {
    QTest::addColumn<QString>("box");
    // Adds the columns for the remaining values of a row. The order of the columns has to match
    // the order in which the rows stream their values, so it comes after "box".
    testsupport::入力方式の列();
    QTest::newRow("name") << "Txt型式" << true << "純米酒２号" << "純米酒２号";
    QTest::newRow("kana name") << "Txtかな名" << true << "じゅんまいしゅ" << "ｼﾞｭﾝﾏｲｼｭ";
    QTest::newRow("tax class") << "Txt課税区分" << true << "課税一般" << "課税一般";
    QTest::newRow("purchase price") << "Txt仕入価格" << false << "８０００" << "8000";
    QTest::newRow("selling price") << "Txt売り価格" << false << "１２，０００" << "12,000";
    QTest::newRow("price with tax") << "Txt税込価格" << false << "１３２００" << "13200";
    QTest::newRow("barcode") << "Txtバーコード" << false << "４９０１２３４５６７８９４" << "4901234567894";
    QTest::newRow("points") << "Txtポイント" << false << "１０" << "10";
  }
  void inputMethodOfTheBoxes() {
    QFETCH(QString, box);
    準備 p;
    MsgResponder answers;
    // Set as the last step. A screen that did not open, or steps that stopped early, would
    // otherwise leave the test passing with nothing checked.
    bool 済み = false;
    開いたら操作([&](Screen* w) {
      testsupport::欄の入力方式確認(testsupport::名の欄(w, box));
      済み = true;
    });
    Screen::fun商品新規登録("", "");
    QVERIFY(済み);
  }

  // A class the master does not know stores the "0000" row that stands for
  // none, as the maker and the third class do: every class a product names
  // has its row, so the lists that join the classes still show it.
  void aClassNotInTheMasterStoresNone_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("known") << "酒" << "0001";
    QTest::newRow("unknown name") << "雑貨" << "0000";
    QTest::newRow("blanks") << "  " << "0000";
  }
  void aClassNotInTheMasterStoresNone() {
    QFETCH(QString, typed);
    準備 p;
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    開いたら操作([typed](Screen* w) {
      // The texts are set without Enter or a change of focus, so the save itself has to look the
      // class up.
      w->Txt商品種->setText(typed);
      w->Txt型式->setText("純米酒");
      w->Txt課税区分->setText("課税一般");
      w->Txt仕入価格->setText("1500");
      押す(w->Com保存);
    });
    QCOMPARE(Screen::fun商品新規登録("", ""), QString("100001"));
    // QTEST takes the expected value from the "stored" column of the current row. The ifnull shows
    // a missing class as NULL, where a bare read would give an empty string.
    QTEST(一つ("SELECT ifnull(分類1ID, 'NULL') FROM MT_商品"), "stored");
    // Two IDs of four digits joined: the maker and the third class were left empty, and both are
    // stored as 0000.
    QCOMPARE(一つ("SELECT 分類2ID || 分類3ID FROM MT_商品"), QString("00000000"));
  }

  // Twice the same product of no class: the second is the exact duplicate
  // of the first, as it would be stored.
  void aSecondProductOfNoClassIsTheFirstsDuplicate() {
    準備 p;
    商品追加("100001", "0000", "甲", 100);
    MsgResponder answers;
    bool shown = false;
    開いたら操作([&](Screen* w) {
      // A name the master does not know. It becomes 0000 before the comparison, so it meets the
      // class of the stored product although the typed text is different.
      w->Txt商品種->setText("雑貨");
      w->Txt型式->setText("甲");
      w->Txt課税区分->setText("課税一般");
      w->Txt仕入価格->setText("100");
      // Registered before the save is pressed: click() does not return until the duplicate dialog
      // has closed, so steps registered after it would come too late.
      開いたら操作<DuplicateProductDialog>([&](DuplicateProductDialog* d) {
        shown = true;
        QVERIFY(!d->COM_登録続行する->isEnabled());
        d->close();
      });
      押す(w->Com保存);
      // Going back from the duplicate dialog leaves the product screen open with its entries.
      w->close();
    });
    Screen::fun商品新規登録("", "");
    QVERIFY(shown);
    QCOMPARE(一つ("SELECT count(*) FROM MT_商品"), QString("1"));
  }

  // The stock-kind box takes its two texts, "0", "1" or nothing, as the
  // record box does: Enter refuses anything else and empties the box, and
  // the save refuses what was left in it otherwise.
  void theStockKindBoxTakesOnlyItsTexts() {
    準備 p;
    MsgResponder answers;
    開いたら操作([](Screen* w) {
      QComboBox* c = w->Combo在庫管理有無;
      c->setFocus();
      c->lineEdit()->selectAll();
      // The combo box is editable and its line edit may hold the focus instead of the box, so the
      // keys go to whichever has it.
      QTest::keyClicks(QApplication::focusWidget(), "abc");
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      // Refused on Enter: the text is emptied and the focus stays, so the "0" typed next stands
      // alone and is turned into its full text.
      QCOMPARE(c->currentText(), QString());
      QVERIFY(QApplication::focusWidget() == c || QApplication::focusWidget() == c->lineEdit());
      QTest::keyClicks(c, "0");
      QTest::keyClick(c, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w->Txt商品種);
      QCOMPARE(c->currentText(), QString("在庫管理しない"));
      // Left by the mouse, a wrong text stays to the save, which refuses it.
      c->setFocus();
      c->lineEdit()->selectAll();
      QTest::keyClicks(c, "xyz");
      w->Txt商品種->setFocus(Qt::MouseFocusReason);
      w->Txt商品種->setText("酒");
      w->Txt型式->setText("甲");
      w->Txt課税区分->setText("課税一般");
      w->Txt仕入価格->setText("100");
      押す(w->Com保存);
      QVERIFY(w->isVisible());
      w->close();
    });
    Screen::fun商品新規登録("", "");
    // The first message comes from Enter and the second from the save. Leaving the box by the
    // mouse adds none between them.
    QCOMPARE(answers.本文一覧(),
             (QStringList{"「0」か「在庫管理しない」　又は　 「1」か「在庫管理する」 で記入して下さい ",
                          "在庫管理有無の指定が間違っています"}));
    QCOMPARE(一つ("SELECT count(*) FROM MT_商品"), QString("0"));
  }

  // In 変更 the two ways out differ: the close box of the window returns the product's ID, while 閉じる
  // returns an empty string. In the other two modes the close box returns an empty string, since
  // no product was added.
  void closingHandsBackTheModesAnswer_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<QString>("result");
    QTest::newRow("新規, close box") << "新規" << true << "";
    QTest::newRow("変更, close box") << "変更" << true << "100001";
    QTest::newRow("変更, 閉じる") << "変更" << false << "";
    QTest::newRow("価格変更, close box") << "価格変更" << true << "";
  }
  void closingHandsBackTheModesAnswer() {
    QFETCH(QString, mode);
    QFETCH(bool, closeBox);
    QFETCH(QString, result);
    準備 p;
    商品追加("100001", "0001", "甲", 100);
    Screen::変数.返却値 = "100001";  // an earlier save must not show through
    開いたら操作([closeBox](Screen* w) {
      if (closeBox) w->close();
      else 押す(w->Comキャンセル);
    });
    QString r = mode == "新規"   ? Screen::fun商品新規登録("", "")
                : mode == "変更" ? Screen::fun商品変更("100001", "")
                                 : Screen::fun商品価格変更("100001", "0001", "甲", 200);
    QCOMPARE(r, result);
  }

  void priceChangeLocksAndAddsAProduct() {
    準備 p;
    // Not stock-managed and provisional, so the steps can see both values carried over from this
    // product to the new entry.
    商品追加("100001", "0001", "甲", 100, 0, "仮");
    MsgResponder answers;
    開いたら操作([](Screen* w) {
      QCOMPARE(w->Lbl_タイトル->text(), QString("新仕入価格を 追加登録"));
      QCOMPARE(w->Lblコード->text(), QString("100002"));
      QCOMPARE(w->Txt仕入価格->text(), QString("1,200"));
      QVERIFY(w->Txt型式->isReadOnly() && w->Txt商品種->isReadOnly() && w->Txt仕入価格->isReadOnly());
      QVERIFY(!w->Combo在庫管理有無->isEnabled());
      QVERIFY(!w->Lbl仮登録表示->isHidden());
      // The boxes before it are locked or disabled, so the first focus lands on the first one that
      // can be changed.
      QCOMPARE(QApplication::focusWidget(), w->Txtかな名);
      // A locked box passes the focus on.
      w->Txt商品種->setFocus();
      QCOMPARE(QApplication::focusWidget(), w->Txtかな名);
      押す(w->Com保存);
    });
    // The class and name are passed empty and come from product 100001; just the price 1200 is
    // new.
    QCOMPARE(Screen::fun商品価格変更("100001", "", "", 1200), QString("100002"));
    QCOMPARE(answers.本文一覧().last(), QString("商品名 [ 甲 ]を\r\r仕入単価 [ 1200 ] で\r\r仮登録を解除し 登録します"));
    // The inner query fixes the order, which group_concat alone does not promise. The price is a
    // REAL, so SQLite joins 100 as 100.0.
    QCOMPARE(一つ("SELECT group_concat(商品ID || ':' || 品名 || ':' || 仕入単価 || ':' || 管理, ' ') FROM "
                  "(SELECT * FROM MT_商品 ORDER BY 商品ID)"),
             QString("100001:甲:100.0:0 100002:甲:1200.0:0"));
  }

  void changeModeWithoutAProductSendsBackToTheSearch_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("message");
    QTest::newRow("flag") << "Combo在庫管理有無" << "先に商品を指定してください";
    QTest::newRow("name") << "Txtかな名" << "先に商品を指定してください 品名";
    QTest::newRow("price") << "Txt仕入価格" << "先に商品を指定してください 仕入価格";
    QTest::newRow("tax class") << "Txt課税区分" << "";
  }
  void changeModeWithoutAProductSendsBackToTheSearch() {
    QFETCH(QString, box);
    QFETCH(QString, message);
    準備 p;
    MsgResponder answers;
    開いたら操作([box, message](Screen* w) {
      QVERIFY(!w->Frm変更対象品入力枠->isHidden());
      QCOMPARE(QApplication::focusWidget(), w->TXT商品指定);
      QTest::keyClick(w->TXT商品指定, Qt::Key_Return);  // nothing to search
      w->findChild<QWidget*>(box)->setFocus(Qt::MouseFocusReason);
      // An empty message stands for a box that may be entered without a product, so the focus is
      // expected to stay there.
      QWidget* expected = message.isEmpty() ? w->findChild<QWidget*>(box) : w->TXT商品指定;
      QWidget* f = QApplication::focusWidget();
      if (auto* c = qobject_cast<QComboBox*>(expected)) QVERIFY(f == c || f == c->lineEdit());
      else QCOMPARE(f, expected);
      w->close();
    });
    Screen::fun商品変更("", "");
    // Exactly one message: sending the focus back to the search must not set off a second one.
    QCOMPARE(answers.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
  }

  void searchShowsThePickedProductAndChangesFollowOneAnother() {
    準備 p;
    商品追加("100001", "0001", "甲", 100);
    商品追加("100002", "0001", "乙", 200);
    QStringList asked;
    QString next = "100001";
    // Takes the place of the pick list and records what it was asked for. It returns next by
    // reference, so changing that variable between two searches picks another product.
    Screen::商品選択 = [&](const QString& 条件, const QString& 文字列, const QString&, const QString&) {
      asked << 条件 + ":" + 文字列;
      return next;
    };
    MsgResponder answers;
    answers.答え({msgbox::vbYes, msgbox::vbYes});
    開いたら操作([&](Screen* w) {
      // The leading mark turns the search to かな名 and is cut off, so the hook sees かな名 and ｺｳ. F9
      // on the empty box further down asks for 品名 with no text.
      w->TXT商品指定->setText("&ｺｳ");
      QTest::keyClick(w->TXT商品指定, Qt::Key_Return);
      QCOMPARE(w->Lblコード->text(), QString("100001"));
      QCOMPARE(QApplication::focusWidget(), w->Txt商品種);
      w->Txt備考->setText("一番目");
      押す(w->Com保存);
      // Opened without a product, the screen stays up after a save and clears the ID, ready for
      // the next search.
      QVERIFY(w->isVisible());
      QCOMPARE(w->Lblコード->text(), QString());
      next = "100002";
      QTest::keyClick(w->TXT商品指定, Qt::Key_F9);
      w->Txt型式->setText("丙");
      押す(w->Com保存);
      押す(w->Comキャンセル);
    });
    // 閉じる returns an empty string even though two changes have been stored by then.
    QCOMPARE(Screen::fun商品変更("", ""), QString());
    // The hook is static and refers to locals of this test, so it must be gone before they are.
    Screen::商品選択 = nullptr;
    QCOMPARE(asked, (QStringList{"かな名:ｺｳ", "品名:"}));
    QCOMPARE(一つ("SELECT 備考 FROM MT_商品 WHERE 商品ID = '100001'"), QString("一番目"));
    QCOMPARE(一つ("SELECT 品名 FROM MT_商品 WHERE 商品ID = '100002'"), QString("丙"));
  }

  void anExactDuplicateCanOnlyGoBack() {
    準備 p;
    商品追加("100001", "0001", "甲", 100);
    MsgResponder answers;
    bool shown = false;
    開いたら操作([&](Screen* w) {
      w->Txt商品種->setText("酒");
      w->Txt型式->setText("甲");
      w->Txt仕入価格->setText("100");
      開いたら操作<DuplicateProductDialog>([&](DuplicateProductDialog* d) {
        shown = true;
        QVERIFY(!d->COM_登録続行する->isEnabled());
        QVERIFY(d->TextBox1->toPlainText().startsWith("酒 で 甲  仕入価格　100円の  在庫管理する商品 は "));
        d->close();  // the close box answers 戻る
      });
      押す(w->Com保存);
      // The window's own focusWidget() is asked, not the application's, because it gives the right
      // box even if the window is not yet active again after the dialog.
      QCOMPARE(w->focusWidget(), w->Txt仕入価格);
      w->close();
    });
    Screen::fun商品新規登録("", "");
    QVERIFY(shown);
    // A static result, so it can still be read after the dialog has gone.
    QCOMPARE(DuplicateProductDialog::点検結果, QString("戻る"));
    QCOMPARE(一つ("SELECT count(*) FROM MT_商品"), QString("1"));
    // The duplicate is caught before the question whether to register, so no message box appears.
    QCOMPARE(answers.件数(), 0);
  }

  void aChangeOffersToMergeTheTwin() {
    準備 p;
    商品追加("100001", "0001", "甲", 100);
    商品追加("100002", "0001", "乙", 100);
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    開いたら操作([&](Screen* w) {
      // With the new name this product equals 100002 in class, name and price.
      w->Txt型式->setText("乙");
      開いたら操作<DuplicateProductDialog>([](DuplicateProductDialog* d) {
        // A twin found during a change may be merged, unlike the exact duplicate of a new product,
        // where this button is disabled.
        QVERIFY(d->COM_登録続行する->isEnabled());
        QVERIFY(d->TextBox1->toPlainText().contains("に 併合されます。"));
        d->COM_登録続行する->click();
      });
      押す(w->Com保存);
    });
    QCOMPARE(Screen::fun商品変更("100001", ""), QString("100001"));
    // One row is left: the product being changed keeps its ID and takes the new name, and 100002
    // is gone.
    QCOMPARE(一つ("SELECT group_concat(商品ID || 品名) FROM MT_商品"), QString("100001乙"));
  }

  void aPriceChangeOfAMovedProductTakesANewId() {
    準備 p;
    商品追加("100001", "0001", "甲", 100);
    // This ledger row makes the product a moved one. Its price is then not overwritten: 100001
    // keeps 100 and a new 100002 is added at 120.
    db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月) VALUES ('100001', '202604')");
    MsgResponder answers;
    answers.答え({msgbox::vbYes, msgbox::vbYes});
    開いたら操作([](Screen* w) {
      w->Txt仕入価格->setText("120");
      // The old product now shares the name.
      開いたら操作<DuplicateProductDialog>([](DuplicateProductDialog* d) {
        QVERIFY(d->TextBox1->toPlainText().startsWith("甲 の　商品は 他にも "));
        d->COM_登録続行する->click();
      });
      押す(w->Com保存);
    });
    QCOMPARE(Screen::fun商品変更("100001", ""), QString("100002"));
    // The notice that a new product will be added comes before the other question, and both need a
    // yes.
    QCOMPARE(answers.本文一覧().first(), QString("商品名が同じで 仕入単価が異なる 商品が \r\r新規に\r\r登録されます"));
    QCOMPARE(一つ("SELECT group_concat(商品ID || ':' || 仕入単価, ' ') FROM MT_商品"),
             QString("100001:100.0 100002:120.0"));
  }

  void aStockKindChangeAsksFirstAndTransfersAgain() {
    準備 p;
    商品追加("100001", "0001", "甲", 100, 1);
    db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月) VALUES ('100001', '202604')");
    QStringList transfers;
    // Stands in for the transfer and records its arguments. The change runs it with the month of
    // the ledger row, an empty second argument and 非表示.
    繰越利益へ振替処理フック = [&](const QString& 月, const QString& 最新, const QString& 表示) {
      transfers << 月 + "," + 最新 + "," + 表示;
    };
    MsgResponder answers;
    // Two answers for each of the two saves: yes to the stock-kind warning and no to the
    // registration, then yes to both.
    answers.答え({msgbox::vbYes, msgbox::vbNo, msgbox::vbYes, msgbox::vbYes});
    開いたら操作([&](Screen* w) {
      w->Combo在庫管理有無->setEditText("在庫管理しない");
      押す(w->Com保存);  // the confirmation answered No
      QVERIFY(w->isVisible());
      // After the no, nothing has been written, not even the stock kind already agreed to in the
      // first question.
      QCOMPARE(一つ("SELECT 管理 FROM MT_商品"), QString("1"));
      押す(w->Com保存);
    });
    QCOMPARE(Screen::fun商品変更("100001", ""), QString("100001"));
    繰越利益へ振替処理フック = nullptr;
    QVERIFY(answers.本文一覧().at(0).startsWith("在庫管理有無を 変更した場合"));
    QVERIFY(answers.本文一覧().at(1).startsWith("商品名 [ 甲 ]"));
    QCOMPARE(answers.件数(), 4);
    QCOMPARE(一つ("SELECT 管理 FROM MT_商品"), QString("0"));
    // One transfer for two presses of the save: the declined one did not start it.
    QCOMPARE(transfers, QStringList{"202604,,非表示"});
  }

  // The change is stored before the transfer runs: a transfer that fails
  // says so after what was saved, and the screen hands back as after a
  // success, its wait note gone.
  void aTransferFailingAfterTheChangeSaysWhatWasSaved() {
    準備 p;
    商品追加("100001", "0001", "甲", 100, 1);
    db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月) VALUES ('100001', '202604')");
    繰越利益へ振替処理フック = [](const QString&, const QString&, const QString&) {
      // Thrown from inside the transfer, when the product row has already been written.
      throw db::DbError(db::ErrorKind::Busy, 5, "database is locked");
    };
    MsgResponder answers;
    answers.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK});
    開いたら操作([&](Screen* w) {
      w->Combo在庫管理有無->setEditText("在庫管理しない");
      押す(w->Com保存);
    });
    // Kept in a variable so that the hook is cleared before the first comparison: a failing
    // QCOMPARE returns from the test at once and would leave the throwing hook to later tests.
    const QString 返却 = Screen::fun商品変更("100001", "");
    繰越利益へ振替処理フック = nullptr;
    QCOMPARE(返却, QString("100001"));
    QCOMPARE(一つ("SELECT 管理 FROM MT_商品"), QString("0"));
    // The warning, the registration question and the report of the failed transfer.
    QCOMPARE(answers.件数(), 3);
    const QString m = answers.本文一覧().at(2);
    QVERIFY2(m.startsWith("商品 [ 甲 ] の 変更は 保存しました\r\r先期繰越金への 振替処理が 出来ませんでした"), qPrintable(m));
  }

  void deleteRefusesAProductInUse_data() {
    QTest::addColumn<QString>("use");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("movements") << "出納" << "100001"
                               << QStringList{"甲 は\r\r商品出納帳で 入出庫されているので\r\r削除出来ません"};
    QTest::newRow("slip") << "仮納品" << "100001" << QStringList{"甲 は\r\r仮納品中です。\r\r削除出来ません"};
    QTest::newRow("free") << "" << "削除"
                          << QStringList{"甲　の　商品を削除します", "甲　の　商品を削除しました"};
  }
  void deleteRefusesAProductInUse() {
    QFETCH(QString, use);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    準備 p;
    商品追加("100001", "0001", "甲", 100);
    if (use == "出納") db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月) VALUES ('100001', '202604')");
    if (use == "仮納品") db::exec(共通接続, "INSERT INTO 仮納品書商品TBL (商品ID) VALUES ('100001')");
    MsgResponder answers;
    // A refusal is a notice that takes one OK. A free product is asked about first, which needs
    // the yes, and the OK then answers the report that it was deleted.
    answers.答え({use.isEmpty() ? msgbox::vbYes : msgbox::vbOK, msgbox::vbOK});
    開いたら操作([](Screen* w) {
      押す(w->Com削除);
      // After a refusal the screen is still open, and closing it returns the product's ID. After a
      // deletion it has closed by itself and returns 削除.
      if (w->isVisible()) w->close();
    });
    QCOMPARE(Screen::fun商品変更("100001", ""), result);
    QCOMPARE(answers.本文一覧(), messages);
    QCOMPARE(一つ("SELECT count(*) FROM MT_商品"), use.isEmpty() ? QString("0") : QString("1"));
  }

  void priceBoxesFollowTheRounding_data() {
    QTest::addColumn<QString>("rounding");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selling");
    QTest::addColumn<QString>("inclusive");
    // The tax is what gets rounded, at 10 %. For *999 it is 99.9, so cutting gives 99 and 1,098,
    // the others 100 and 1,099. For /1099 the tax contained is 99.909, so cutting gives 99 and a
    // price of 1,000, the others 100 and 999.
    for (const auto& [r, a, b] : {std::tuple{"切捨て", "1,098", "1,000"}, std::tuple{"四捨五入", "1,099", "999"},
                                  std::tuple{"切上げ", "1,099", "999"}}) {
      // * marks the typed number as the price without tax, / as the price with tax; either way
      // both boxes are filled.
      QTest::addRow("%s *999", r) << r << "*999" << "999" << a;
      QTest::addRow("%s /1099", r) << r << "/1099" << b << "1,099";
    }
  }
  void priceBoxesFollowTheRounding() {
    QFETCH(QString, rounding);
    QFETCH(QString, typed);
    QFETCH(QString, selling);
    QFETCH(QString, inclusive);
    準備 p;
    設定値書込み("消費税端数処理", rounding);
    開いたら操作([&](Screen* w) {
      w->Txt課税区分->setText("課税一般");
      w->Txt売り価格->setFocus();
      QCOMPARE(w->Com電卓->isHidden(), false);
      // Typed key by key, so the box has to let the mark and the digits through its own key
      // handling.
      QTest::keyClicks(w->Txt売り価格, typed);
      QTest::keyClick(w->Txt売り価格, Qt::Key_Return);
      QCOMPARE(w->Txt売り価格->text(), selling);
      QCOMPARE(w->Txt税込価格->text(), inclusive);
      QCOMPARE(QApplication::focusWidget(), w->Txt税込価格);
      // A lone mark does nothing; a plain number leaves a shown price alone.
      w->Txt売り価格->setFocus();
      w->Txt売り価格->setText("*");
      QTest::keyClick(w->Txt売り価格, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w->Txt売り価格);
      w->Txt売り価格->setText("500");
      QTest::keyClick(w->Txt売り価格, Qt::Key_Return);
      // 500 would give 550, but without a mark the price already shown is kept.
      QCOMPARE(w->Txt税込価格->text(), inclusive);
      // The tax price typed first fills the selling price.
      w->Txt売り価格->setText("");
      w->Txt税込価格->setText("1100");
      QTest::keyClick(w->Txt税込価格, Qt::Key_Return);
      // The selling price was emptied first, so it is filled: 1100 with 10 % tax contained gives
      // 1,000.
      QCOMPARE(w->Txt売り価格->text(), QString("1,000"));
      QCOMPARE(QApplication::focusWidget(), w->Txtメーカー名);
      w->close();
    });
    Screen::fun商品新規登録("", "");
  }

  void theNameRefusesItsFortyFirstByte() {
    準備 p;
    MsgResponder answers;
    開いたら操作([](Screen* w) {
      w->Txt型式->setFocus();
      // Forty half-width letters are exactly the limit, so the next key is dropped.
      w->Txt型式->setText(QString(40, u'a'));
      QTest::keyClick(w->Txt型式, Qt::Key_B);
      QCOMPARE(w->Txt型式->text(), QString(40, u'a'));
      // setText gets past the check on the keys. These 21 kanji count as 42 bytes, so leaving the
      // box cuts the name to 20 characters, gives the message and brings the focus back.
      w->Txt型式->setText(QString(21, u'漢'));
      w->Txtかな名->setFocus();
      QCOMPARE(w->Txt型式->text(), QString(20, u'漢'));
      QCOMPARE(QApplication::focusWidget(), w->Txt型式);
      // Enter goes to the kana name, and from there to the tax class.
      QTest::keyClick(w->Txt型式, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w->Txtかな名);
      QTest::keyClick(w->Txtかな名, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w->Txt課税区分);
      // The empty tax class is filled with its usual value by the time Enter arrives there.
      QCOMPARE(w->Txt課税区分->text(), QString("課税一般"));
      w->close();
    });
    Screen::fun商品新規登録("", "");
    QCOMPARE(answers.本文一覧(), QStringList{"文字数が多すぎます\r全角２０(半角40)文字以内にして下さい"});
  }

  // Enter after the remark ends on 保存 with its focus mark; the focused
  // button takes Enter as it takes Space (there is no default button), and
  // Enter in a box presses none.
  void theFocusedButtonTakesEnterAndSpace_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
  }
  void theFocusedButtonTakesEnterAndSpace() {
    QFETCH(int, key);
    準備 p;
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    開いたら操作([key](Screen* w) {
      入力(w->Txt商品種, "酒");
      入力(w->Txt型式, "純米酒");
      入力(w->Txt課税区分, "課税一般");
      入力(w->Txt仕入価格, "1,500");
      w->Txt備考->setFocus();
      // Cleared first, so that finding it set afterwards shows that Enter set it. Styles use this
      // attribute to decide whether to draw the focus mark.
      w->setAttribute(Qt::WA_KeyboardFocusChange, false);
      QTest::keyClick(w->Txt備考, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w->Com保存);
      QVERIFY(w->testAttribute(Qt::WA_KeyboardFocusChange));
      QVERIFY(w->isVisible());
      QTest::keyClick(w->Com保存, Qt::Key(key));
    });
    QCOMPARE(Screen::fun商品新規登録("", ""), QString("100001"));
    QCOMPARE(answers.本文一覧(), QStringList{"商品名 [ 純米酒 ]を\r\r仕入単価 [ 1500 ] で\r\r登録します"});
  }
  void enterInABoxPressesNoButton() {
    準備 p;
    MsgResponder answers;
    開いたら操作([](Screen* w) {
      入力(w->Txt型式, "純米酒");
      // 保存 has just had the focus and must not remain the button that Enter presses from a box.
      w->Com保存->setFocus();
      w->Txtかな名->setFocus();
      QTest::keyClick(w->Txtかな名, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w->Txt課税区分);
      QVERIFY(w->isVisible());
      // 閉じる reached by Tab takes Enter too.
      w->Comキャンセル->setFocus(Qt::TabFocusReason);
      QTest::keyClick(w->Comキャンセル, Qt::Key_Return);
      QVERIFY(!w->isVisible());
    });
    QCOMPARE(Screen::fun商品新規登録("", ""), QString());
    // Closing with a name typed but not saved asks nothing.
    QCOMPARE(answers.本文一覧(), QStringList());
  }

  void settingsShapeTheScreen() {
    準備 p;
    // Decides what the stock-kind box begins with: "0" gives 在庫管理しない, whereas the first test finds
    // 在庫管理する.
    設定値書込み("管理商品登録時優先値", "0");
    設定値書込み("品名IMEMODE", "1");
    現在処理項目 = "売上";
    開いたら操作([](Screen* w) {
      QCOMPARE(w->Combo在庫管理有無->currentText(), QString("在庫管理しない"));
      QVERIFY(w->Check通常時日本語->isChecked());
      // the setting is kept; the input method stays as the user set it
      QCOMPARE(w->Check通常時日本語->toolTip(), QString("この設定で入力方式は切り替わりません。入力方式は利用者が設定したままです"));
      QVERIFY(!w->Frame1->isHidden() && w->Check仮登録->isChecked());
      // Follows from バーコード利用有無 being "0" in 準備.
      QVERIFY(w->Frameバーコード枠->isHidden());
      QVERIFY(w->Frameポイント枠->isHidden());
      w->Check通常時日本語->click();
      w->close();
    });
    Screen::fun商品新規登録("202601", "2019/09/30");
    // The click took the tick away, and the changed setting is in the book once the screen has
    // closed.
    QCOMPARE(FUN設定値読込み("品名IMEMODE"), QString("0"));
    // A month passed by the caller is used in place of 最新処理年月.
    QCOMPARE(Screen::変数.画面登録年月, QString("202601"));
  }

  // First use: the starter book holds no class but the "0000" row that
  // stands for none, so the class list offers nothing to choose. A class
  // entered on the classification maintenance screen is offered at once,
  // and the product is saved with it.
  void theFirstClassComesFromTheMaintenanceScreen() {
    // The settings are repeated here instead of using 準備, which would already put the class 酒 into
    // the master.
    TempBooks books;
    設定値書込み("バーコード利用有無", "0");
    最新処理年月 = "202604";
    処理日付 = "2026/04/15";
    現在処理項目 = "仕入";
    分類1見出し = FUN設定値読込み("分類1");
    Screen::変数 = {};
    const auto 分類 = [] {
      return db::scalar(共通接続, "SELECT group_concat(分類1ID || '|' || 分類1名, ',') FROM MT_分類1").toString();
    };
    QCOMPARE(分類(), QString("0000|     "));
    MsgResponder answers;
    answers.答え({msgbox::vbYes, msgbox::vbYes});
    {
      // Shown without a modal loop, so it is driven directly, with no registered steps. The block
      // ends its life before the product screen opens.
      MasterMaintenanceScreen m;
      m.show();
      QCOMPARE(m.マスター表名(), QString("MT_分類1"));
      // The maintenance screen proposes the number after 0000 by itself.
      QCOMPARE(m.Txtコード番号->text(), QString("0001"));
      m.TXT漢字名->setText("酒");
      m.Txtかな名->setText("ｻｹ");
      m.Comディスクへ登録->click();
    }
    QCOMPARE(分類(), QString("0000|     ,0001|酒"));
    QStringList offered;
    開いたら操作([&offered](Screen* w) {
      w->Txt商品種->setFocus();
      開いたら残りは棄却<MasterPicker>([&offered](MasterPicker* p) {
        FlexGrid* g = p->MSFlexGrid6;
        // Row 0 is the heading; column 1 holds the ID and column 3 the name.
        for (int r = 1; r < g->Rows(); ++r) offered << g->TextMatrix(r, 1) + "|" + g->TextMatrix(r, 3);
        // The list begins on the 0000 row, so one Down reaches the new class. The keys go to the
        // table inside the grid.
        QTest::keyClick(g->table(), Qt::Key_Down);
        QTest::keyClick(g->table(), Qt::Key_Return);
      });
      QTest::keyClick(w->Txt商品種, Qt::Key_F9);
      QCOMPARE(w->Txt商品種->text(), QString("酒"));
      入力(w->Txt型式, "純米酒");
      入力(w->Txt課税区分, "課税一般");
      入力(w->Txt仕入価格, "1500");
      押す(w->Com保存);
    });
    QCOMPARE(Screen::fun商品新規登録("", ""), QString("100001"));
    QCOMPARE(offered, (QStringList{"0000|     ", "0001|酒"}));
    QCOMPARE(一つ("SELECT 分類1ID FROM MT_商品 WHERE 商品ID = '100001'"), QString("0001"));
  }

  // The save's question, asked by the real box over the screen, leaves the
  // three prices in view.
  void theQuestionLeavesThePricesInView() {
    準備 p;
    // Used in place of MsgResponder, because the test needs a real message box with a position on
    // the screen.
    実物の箱 箱;
    QStringList 覆う;
    QString 問い;
    開いたら操作([&](Screen* w) {
      入力(w->Txt商品種, "酒");
      入力(w->Txt型式, "純米酒");
      入力(w->Txt課税区分, "課税一般");
      入力(w->Txt仕入価格, "1,500");
      入力(w->Txt売り価格, "2,000");
      w->Com保存->setFocus();
      // Registered before the save is pressed, as the question holds up the click until it is
      // answered.
      箱が出たら([&, w](QMessageBox* box) {
        問い = box->text();
        覆う = 覆われた欄(box, {w->Txt仕入価格, w->Txt売り価格, w->Txt税込価格});
        // Answered with no, so nothing is saved and the screen stays open for the helper to close.
        答える(box, "いいえ");
      });
      押す(w->Com保存);
    });
    Screen::fun商品新規登録("", "");
    // Shows that the question did appear; without it an empty list of covered boxes would prove
    // nothing.
    QVERIFY2(問い.contains("登録します"), qPrintable(問い));
    // Joined into one string so that a failure shows which price boxes were covered.
    QCOMPARE(覆う.join(", "), QString());
  }
};

TRELMONT_TEST_MAIN(TestProductMasterScreen)
#include "tst_product_master_screen.moc"
