/*
 * Drives the opening-stock product entry screen through its widgets and checks what it answers,
 * stores and shows. Every test builds the fixture struct first, which opens a temporary book and
 * sets the shared globals, and then a screen that is given the introduction month before anything
 * is typed. Answers to message boxes are queued before the action that asks, because the action
 * runs through to its end in one call. Results are read back from the recorded messages, from the
 * widgets and from the database.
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
#include "common/ui/screen_registry.h"
#include "masters/initial_products.h"
#include "masters/opening_stock.h"
#include "masters/products.h"
#include "masters/ui/initial_product_screen.h"
#include "masters/ui/master_picker.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/real_box.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using Screen = InitialProductScreen;

namespace {

// Seeded products, opening quantities and screens all use this one month, so a quantity saved by a
// screen is found again when looked up by product and month.
const QString 導入 = QStringLiteral("202604");

// A query that finds no row gives an invalid variant, which turns into an empty string here, so a
// missing row fails the caller's comparison instead of stopping the test.
QString 一つ(const QString& sql, const QVariantList& p = {}) { return db::scalar(共通接続, sql, p).toString(); }

// The book is a member, so it is open before the constructor body runs its insert and writes its
// setting. Keep the struct as a named local: the book must outlive the screen built after it.
struct 準備 {
  TempBooks books;
  準備(const QString& バーコード = QStringLiteral("0")) {
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｻｹ', '酒')");
    設定値書込み("バーコード利用有無", バーコード);
    最新処理年月 = "202604";
    処理日付 = "2026/04/15";
    // These headings reach the messages: with 品種 here, an entry lacking its first class is
    // expected to be refused as 品種が設定されてない.
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    分類3見出し = "分類A";
    // The hook is static and outlasts a test, so it is cleared here lest a callback holding
    // references to another test's locals be run.
    Screen::財務残高画面再表示 = nullptr;
  }
};

// A complete new entry that passes every check.
void 記入(Screen& w, const QString& 品名 = QStringLiteral("純米酒")) {
  // This is the name of class 0001, the one class the fixture inserts.
  w.Txt商品種->setText("酒");
  w.Txt型式->setText(品名);
  w.Txt課税区分->setText("課税一般");
  w.Txt仕入価格->setText("1,500");
  w.Txt売り価格->setText("2,000");
  w.Txt数量->setText("5");
}

// Stores the product through the same domain function for all tests, giving both an MT_商品 row and
// its 商品出納帳 opening row; the delete and zero-quantity tests rely on both being there. Class 0001
// has to exist, so build the fixture first.
void 既存商品(const QString& id, const QString& 品名, double 数量, const QString& Bコード = " ") {
  商品値 v;
  v.商品ID = id;
  v.分類1ID = "0001";
  v.品名 = 品名;
  v.仕入単価 = 100;
  v.課税区分 = "課税一般";
  v.登録年月 = 導入;
  v.Bコード = Bコード;
  初期商品保存(v, true, 数量, 導入);
}

// Delivers the event straight to the widget, so its handler has finished on return and the window
// need not be shown or active. The real keyboard focus does not move.
void 焦点(QWidget* w, QEvent::Type t) {
  QFocusEvent e(t, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

}  // namespace

// Qt Test runs each private slot by itself, once per row when a slot of the same name ending in
// _data supplies a table. The class holds no state, so each row starts from a new book.
class TestInitialProductsScreen : public QObject {
  Q_OBJECT
 private slots:
  // Each row spoils one field of an otherwise valid entry, so exactly one message is expected. The
  // price rows use 100,000,000, one above the largest accepted price, once with commas and once
  // without.
  void checksRefuseWithTheirMessages_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("stock flag") << "Combo在庫管理有無" << "2" << "在庫管理有無の指定が間違っています";
    QTest::newRow("no class") << "Txt商品種" << "" << "品種が設定されてない";
    QTest::newRow("no name") << "Txt型式" << "" << "品名が無い";
    QTest::newRow("price not numeric") << "Txt仕入価格" << "abc" << "仕入単価が設定されてません";
    QTest::newRow("price too big") << "Txt仕入価格" << "100,000,000" << "仕入単価の金額が大きすぎる";
    QTest::newRow("price below 0") << "Txt仕入価格" << "-1" << "仕入単価の設定不良";
    QTest::newRow("sale too big") << "Txt売り価格" << "100000000" << "売り単価の金額が大きすぎる";
    QTest::newRow("sale below 0") << "Txt売り価格" << "-5" << "売り価格の設定不良";
    QTest::newRow("tax class") << "Txt課税区分" << "軽減" << "課税区分の設定が間違っています";
    QTest::newRow("quantity not numeric") << "Txt数量" << "abc" << "在庫数量は数字で入力して下さい";
    // Zero is refused only for a new entry. When a stored product is corrected, zero is accepted
    // and removes its opening row.
    QTest::newRow("new with 0") << "Txt数量" << "0" << "在庫数量が入力されてません";
  }
  void checksRefuseWithTheirMessages() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    準備 p;
    MsgResponder answers;
    Screen w;
    w.導入年月設定(導入);
    記入(w);
    // The lookup by object name yields null when the widget is not a combo box, and the name is
    // then taken as a line edit's. A name matching neither would dereference null.
    if (auto* c = w.findChild<QComboBox*>(field)) c->setEditText(text);
    else w.findChild<QLineEdit*>(field)->setText(text);
    // The cast is needed because QCOMPARE wants the same type on both sides. 1 means refused and 0
    // means the entry may be saved.
    QCOMPARE(w.FUN保存前点検(), int16_t(1));
    QCOMPARE(answers.本文一覧(), QStringList{message});
  }

  // Barcode tests run only when barcodes are in use; the last failing test
  // gives the message, and it comes after the quantity test.
  void barcodeMessagesReplaceOneAnother_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("result");
    QTest::newRow("not in use") << "0" << "12" << "5" << QStringList{} << 0;
    QTest::newRow("length") << "1" << "12345" << "5" << QStringList{"バーコードは １３桁の 数字で 入力して下さい"} << 1;
    // Thirteen characters long, so it gets past the length test and fails only for its letters.
    QTest::newRow("letters") << "1" << "A23456789012X" << "5"
                             << QStringList{"バーコードか゛間違っています"} << 1;
    // The check digit for 490123456789 is 4: the odd places add up to 24, the even ones to 34, and
    // 24 + 3 × 34 = 126 needs 4 to reach 130. Ending in 1, this code is both wrong and already
    // stored, and only the duplicate is reported.
    QTest::newRow("duplicate over check digit")
        << "1" << "4901234567891" << "5" << QStringList{"[ 4901234567891 ] の バーコードは　既に登録されています"} << 1;
    QTest::newRow("quantity first") << "1" << "12345" << "x" << QStringList{"在庫数量は数字で入力して下さい"} << 1;
    // An empty barcode is a question, not a refusal; the result is 1 here because the queued
    // answer is No.
    QTest::newRow("empty asks") << "1" << "" << "5" << QStringList{"バーコードが設定されてません\r\rよろしいですか"}
                                << 1;
  }
  void barcodeMessagesReplaceOneAnother() {
    QFETCH(QString, setting);
    QFETCH(QString, barcode);
    QFETCH(QString, quantity);
    QFETCH(QStringList, messages);
    QFETCH(int, result);
    準備 p(setting);
    // Seeded for every row, though only the duplicate row clashes with it.
    既存商品("100001", "他", 1, "4901234567891");
    MsgResponder answers;
    answers.答え({msgbox::vbNo});
    Screen w;
    w.導入年月設定(導入);
    記入(w);
    w.Txtバーコード->setText(barcode);
    w.Txt数量->setText(quantity);
    QCOMPARE(int(w.FUN保存前点検()), result);
    QCOMPARE(answers.本文一覧(), messages);
  }

  void saveStoresProductAndOpeningQuantity() {
    準備 p;
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    Screen w;
    w.導入年月設定(導入);
    // In a book without products the first code offered is 100001; after the save the screen is
    // back in new mode and offers 100002.
    QCOMPARE(w.Lblコード->text(), QString("100001"));
    記入(w);
    w.Txt数量->setText("1,000");
    // Thirty characters are typed and the stored remark is expected to be cut to 25.
    w.Txt備考->setText(QString(30, u'備'));
    w.保存();
    QCOMPARE(answers.本文一覧(), QStringList{"商品名 [ 純米酒 ]を\r\r仕入単価 [ 1500 ] で\r\r登録します"});
    QCOMPARE(一つ("SELECT 登録年月 || '|' || 備考 || '|' || 管理 FROM MT_商品 WHERE 商品ID = '100001'"),
             "202604|" + QString(25, u'備') + "|1");
    QCOMPARE(導入時在庫数量("100001", 導入), 1000.0);
    QCOMPARE(w.登録モード(), QString("新規"));
    QCOMPARE(w.Lblコード->text(), QString("100002"));
    QCOMPARE(w.MSFlexGrid1->TextMatrix(1, 12), QString("100001"));
    // The quantity cell is padded on the left to seven characters: three spaces and 1000.
    QCOMPARE(w.MSFlexGrid1->TextMatrix(1, 6), QString("   1000"));
  }

  // The save's question, asked by the real box over the screen, leaves the
  // three prices in view.
  void theQuestionLeavesThePricesInView() {
    準備 p;
    実物の箱 箱;
    Screen w;
    w.導入年月設定(導入);
    w.show();
    QApplication::setActiveWindow(&w);
    QVERIFY(QTest::qWaitForWindowActive(&w));
    記入(w);
    w.Txt税込価格->setText("2,200");
    QStringList 覆う;
    QString 問い;
    // Registered before the save, since 保存 does not return until the box has been answered.
    箱が出たら([&](QMessageBox* box) {
      問い = box->text();
      覆う = 覆われた欄(box, {w.Txt仕入価格, w.Txt売り価格, w.Txt税込価格});
      答える(box, "いいえ");
    });
    w.保存();
    // Checked first because, had no box appeared, the list of covered fields would be empty and
    // the next check would pass without proving anything.
    QVERIFY2(問い.contains("登録します"), qPrintable(問い));
    QCOMPARE(覆う.join(", "), QString());
  }

  void correctionRewritesAndZeroRemovesTheOpeningRow() {
    準備 p;
    既存商品("100001", "甲", 5);
    // Set to 0 beforehand so that the check after the save shows a correction keeping the stored
    // value.
    db::exec(共通接続, "UPDATE MT_商品 SET 記録要不要 = 0");
    MsgResponder answers;
    answers.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbYes, msgbox::vbYes});
    Screen w;
    w.導入年月設定(導入);
    w.修正表示("100001");
    QCOMPARE(w.Frm登録枠->title(), QString("商品登録枠 (  修  正  )"));
    QVERIFY(w.Com削除->isEnabled());
    QCOMPARE(w.Txt数量->text(), QString("5"));
    w.Txt数量->setText("2.5");
    w.保存();
    // Only the last message is compared, so whatever may be asked before it does not matter here.
    QCOMPARE(answers.本文一覧().last(), QString("商品コード   100001  の　商品を\r書き換えます よろしいですか?"));
    QCOMPARE(導入時在庫数量("100001", 導入), 2.5);
    QCOMPARE(一つ("SELECT 記録要不要 FROM MT_商品"), QString("0"));
    w.修正表示("100001");
    w.Txt数量->setText("0");
    w.保存();
    // Correcting the quantity to 0 leaves no opening row at all, rather than a row holding 0.
    QVERIFY(!db::scalar(共通接続, "SELECT 1 FROM 商品出納帳").isValid());
  }

  void deleteRemovesProductAfterAsking() {
    準備 p;
    既存商品("100001", "甲", 5);
    MsgResponder answers;
    // One answer is enough for two messages: the first asks, the second only reports the deletion.
    answers.答え({msgbox::vbYes});
    Screen w;
    w.導入年月設定(導入);
    w.修正表示("100001");
    w.Com削除->click();
    QCOMPARE(answers.本文一覧(), QStringList({"甲　の　商品を削除します", "甲　の　商品を削除しました"}));
    QVERIFY(!db::scalar(共通接続, "SELECT 1 FROM MT_商品").isValid());
    QVERIFY(!db::scalar(共通接続, "SELECT 1 FROM 商品出納帳").isValid());
    QCOMPARE(w.登録モード(), QString("新規"));
    QVERIFY(!w.Com削除->isEnabled());
  }

  // The figures follow a 10 percent tax. "/1100" is a tax-inclusive amount, so 1,100 goes to the
  // inclusive box and 1100 / 1.1 = 1,000 to the sale box. "*1000" overwrites the inclusive 5 with
  // 1,100. A plain 1000 fills the inclusive box only when it is empty, and a mark without a number
  // changes neither box.
  void salePricePrefixes_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("inclusiveBefore");
    QTest::addColumn<QString>("sale");
    QTest::addColumn<QString>("inclusive");
    QTest::newRow("/ inclusive") << "/1100" << "" << "1,000" << "1,100";
    QTest::newRow("* recomputes") << "*1000" << "5" << "1,000" << "1,100";
    QTest::newRow("plain keeps") << "1000" << "5" << "1000" << "5";
    QTest::newRow("plain fills empty") << "1000" << "" << "1000" << "1,100";
    QTest::newRow("mark alone") << "/" << "7" << "/" << "7";
  }
  void salePricePrefixes() {
    QFETCH(QString, typed);
    QFETCH(QString, inclusiveBefore);
    QFETCH(QString, sale);
    QFETCH(QString, inclusive);
    準備 p;
    Screen w;
    w.導入年月設定(導入);
    w.Txt課税区分->setText("課税一般");
    w.Txt売り価格->setText(typed);
    w.Txt税込価格->setText(inclusiveBefore);
    QTest::keyClick(w.Txt売り価格, Qt::Key_Return);
    QCOMPARE(w.Txt売り価格->text(), sale);
    QCOMPARE(w.Txt税込価格->text(), inclusive);
  }

  // The boundary belongs to the lower side: 10,000 still gives 不要, and 要 starts at 10,001.
  void recordChoiceFollowsThePurchasePrice_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("choice");
    QTest::newRow("10,000") << "10,000" << "不要";
    QTest::newRow("10,001") << "10,001" << "要";
  }
  void recordChoiceFollowsThePurchasePrice() {
    QFETCH(QString, price);
    QFETCH(QString, choice);
    準備 p;
    Screen w;
    w.導入年月設定(導入);
    // Starts from the opposite choice, so the test passes only if the focus handler really changed
    // it. The price has to be in place before the focus arrives.
    w.Combo記録要不要->setEditText(choice == "要" ? "不要" : "要");
    w.Txt仕入価格->setText(price);
    焦点(w.Combo記録要不要, QEvent::FocusIn);
    QCOMPARE(w.Combo記録要不要->currentText(), choice);
  }

  void quantityTakesAtMostTwoDecimals_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("beeped");
    QTest::newRow("one decimal") << "1.2" << int(Qt::Key_5) << "1.25" << false;
    QTest::newRow("two decimals") << "1.25" << int(Qt::Key_3) << "1.25" << true;
    QTest::newRow("backspace passes") << "1.25" << int(Qt::Key_Backspace) << "1.2" << false;
  }
  void quantityTakesAtMostTwoDecimals() {
    QFETCH(QString, before);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(bool, beeped);
    準備 p;
    Screen w;
    w.導入年月設定(導入);
    w.Txt数量->setText(before);
    // Created after the text is set, so it counts only beeps caused by the key. The cursor stands
    // at the end, so 5 turns 1.2 into 1.25, while a 3 after 1.25 is refused.
    BeepCounter beeps;
    QTest::keyClick(w.Txt数量, Qt::Key(key));
    QCOMPARE(w.Txt数量->text(), after);
    QCOMPARE(beeps.count > 0, beeped);
  }

  void cancelledLookupRestoresTheText_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("class 1") << "Txt商品種";
    QTest::newRow("class 2") << "Txtメーカー名";
    QTest::newRow("class 3") << "Txt分類製品種";
  }
  void cancelledLookupRestoresTheText() {
    QFETCH(QString, box);
    準備 p;
    // The typed reading must match two classes for the list to open. Class 1 already has one from
    // the fixture and needs one more; classes 2 and 3 need both.
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0002', 'ｻｹ', '酒粕')");
    db::exec(共通接続, "INSERT INTO MT_分類2 (分類2ID, かな2名, 分類2名) VALUES ('0001', 'ｻｹ', '酒造'), ('0002', 'ｻｹ', '酒屋')");
    db::exec(共通接続, "INSERT INTO MT_分類3 (分類3ID, かな3名, 分類3名) VALUES ('0001', 'ｻｹ', '酒瓶'), ('0002', 'ｻｹ', '酒樽')");
    MsgResponder answers;
    Screen w;
    w.導入年月設定(導入);
    auto* e = w.findChild<QLineEdit*>(box);
    e->setText("元の値");
    // The focus must arrive between the two texts: the value present at this moment is the one to
    // be restored after a cancelled list.
    焦点(e, QEvent::FocusIn);
    e->setText("ｻｹ");
    bool 開いた = false;
    開いたら残りは棄却<MasterPicker>([&](MasterPicker*) { 開いた = true; });
    QTest::keyClick(e, Qt::Key_Return);
    // Proves that the list opened, so the restored text is the result of cancelling it.
    QVERIFY(開いた);
    QCOMPARE(e->text(), QString("元の値"));
  }

  // A name that settles without the pick list moves on quietly: no beep and
  // no fresh list, as no window closed. The list opened and closed refreshes.
  void settledClassMovesOnWithoutRefresh_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("list");
    // All three classes share the reading, but the full name fits only one, so nothing is left to
    // choose.
    QTest::newRow("exact name") << "酒粕" << false;
    QTest::newRow("reading: the list opens") << "ｻｹ" << true;
  }
  void settledClassMovesOnWithoutRefresh() {
    QFETCH(QString, typed);
    QFETCH(bool, list);
    準備 p;
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0002', 'ｻｹ', '酒粕'), ('0003', 'ｻｹ', '酒樽')");
    MsgResponder answers;
    Screen w;
    w.導入年月設定(導入);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Real focus is needed here, not a sent event, because the test later asks which box has it.
    w.Txt商品種->setFocus();
    w.Txt商品種->setText(typed);
    bool 開いた = false;
    開いたら残りは棄却<MasterPicker>([&](MasterPicker*) { 開いた = true; });
    BeepCounter beeps;
    QTest::keyClick(w.Txt商品種, Qt::Key_Return);
    QCOMPARE(開いた, list);
    QCOMPARE(beeps.count > 0, list);
    if (!list) {
      QCOMPARE(w.Txt商品種->text(), QString("酒粕"));
      QCOMPARE(w.focusWidget(), w.Txt型式);
    }
    QCOMPARE(answers.件数(), 0);
  }

  // A price above 99,999,999 is refused with the error icon.
  void tooLargeAPriceIsAnError() {
    準備 p;
    MsgResponder answers;
    Screen w;
    w.導入年月設定(導入);
    w.Txt仕入価格->setText("100000000");
    // Leaving the box makes its own check, apart from the one before saving, which words the
    // refusal of the same amount differently.
    焦点(w.Txt仕入価格, QEvent::FocusOut);
    QCOMPARE(answers.本文一覧(), QStringList{"数字が大きすぎます"});
    QCOMPARE(answers.記録().first().アイコン(), int(msgbox::vbCritical));
  }

  void longTextsAreCut() {
    準備 p;
    MsgResponder answers;
    Screen w;
    w.導入年月設定(導入);
    // Twenty-five full-width characters lose their last five; the limit is 20 full-width or 40
    // half-width.
    w.Txt型式->setText(QString(25, u'あ'));
    焦点(w.Txt型式, QEvent::FocusOut);
    QCOMPARE(w.Txt型式->text(), QString(20, u'あ'));
    QCOMPARE(answers.本文一覧(), QStringList{"文字数が多すぎます\r全角２０(半角40)文字以内にして下さい"});
  }

  // The first new entry after opening is stock-managed whatever the setting;
  // the next follows it. Closing runs the opening-balance refresh.
  void openingAndClosing() {
    準備 p;
    設定値書込み("管理商品登録時優先値", "0");
    既存商品("100001", "甲", 5);
    bool 再表示 = false;
    Screen::財務残高画面再表示 = [&] { 再表示 = true; };
    QString 最初, 次, 件数;
    // The callback only collects values and the comparisons wait until the screen has closed. A
    // failed QCOMPARE in here would return before the cancel click and leave 商品登録 waiting.
    開いたら<Screen>([&](Screen* w) {
      最初 = w->Combo在庫管理有無->currentText();
      件数 = w->Lbl抽出数->text();
      w->Com新規->click();
      次 = w->Combo在庫管理有無->currentText();
      QTest::mouseClick(w->Comキャンセル, Qt::LeftButton);
    });
    Screen::商品登録(導入);
    // The hook refers to a local of this test, so it must be dropped before that goes out of
    // scope.
    Screen::財務残高画面再表示 = nullptr;
    QCOMPARE(最初, QString("在庫管理する"));
    QCOMPARE(次, QString("在庫管理しない"));
    QCOMPARE(件数, QString("1"));
    QVERIFY(再表示);
  }

  void listClickShowsProductForCorrection() {
    準備 p;
    既存商品("100001", "甲", 5);
    既存商品("100002", "乙", 3);
    Screen w;
    w.導入年月設定(導入);
    w.一覧表示設定(true);
    w.resize(1200, 800);
    w.show();
    BeepCounter beeps;
    w.レコードセット作成({});
    QVERIFY(beeps.count > 0);
    QCOMPARE(w.MSFlexGrid1->CellBackColor(1, 1), 255);
    升目クリック(w.MSFlexGrid1, 2, 3);
    QCOMPARE(w.Lbl_POINT->text(), QString("2"));
    QCOMPARE(w.登録モード(), QString("修正"));
    // Compared with the clicked row's own code cell, so the test does not depend on how the list
    // is sorted.
    QCOMPARE(w.Lblコード->text(), w.MSFlexGrid1->TextMatrix(2, 12));
    QCOMPARE(w.MSFlexGrid1->CellBackColor(1, 1), 0xFFFFFF);
  }

  void emptyListKeepsOneBlankRow() {
    準備 p;
    既存商品("100001", "甲", 5);
    Screen w;
    w.導入年月設定(導入);
    // No product has x in this column, so the list is empty. The grid still has two rows, the
    // heading and one blank.
    w.レコードセット作成(fun_条件文作成("管理", "x"));
    QCOMPARE(w.Lbl抽出数->text(), QString("0"));
    QCOMPARE(w.MSFlexGrid1->Rows(), 2);
    QCOMPARE(w.MSFlexGrid1->TextMatrix(1, 12), QString());
  }

  void listCheckSwitchesLayoutAndSetting() {
    準備 p;
    Screen w;
    w.導入年月設定(導入);
    w.show();
    QVERIFY(!w.Check一覧表示->isChecked());
    // isHidden tells what the widget itself was set to, whatever its parents' state. The list
    // frame and the list button are never offered together.
    QVERIFY(w.Frame商品リスト枠->isHidden());
    QVERIFY(!w.Com商品リスト->isHidden());
    w.Check一覧表示->click();
    QCOMPARE(FUN設定値読込み("初期表品一覧表示"), QString("1"));
    QVERIFY(!w.Frame商品リスト枠->isHidden());
    QVERIFY(w.Com商品リスト->isHidden());
  }

  // The calculator button a price box shows stands clear of the title, with
  // the entry frame centred or at the left beside the list.
  void calculatorButtonClearsTheTitle_data() {
    QTest::addColumn<bool>("一覧");
    QTest::newRow("frame centred") << false;
    QTest::newRow("list beside") << true;
  }
  void calculatorButtonClearsTheTitle() {
    QFETCH(bool, 一覧);
    準備 p;
    Screen w;
    w.導入年月設定(導入);
    w.resize(screen::twipsToPixelsX(12100), screen::twipsToPixelsY(8600));
    w.show();
    if (一覧) w.Check一覧表示->click();
    焦点(w.Txt仕入価格, QEvent::FocusIn);
    QVERIFY(w.Com電卓->isVisible());
    // The title is mapped to the screen's coordinates, and its text, not the whole label, is
    // measured: the label may be wider than its caption, and the button may stand over the blank
    // part.
    const QRect 題(w.Lblタイトル->mapTo(&w, QPoint(0, 0)), w.Lblタイトル->size());
    const QFontMetrics fm(w.Lblタイトル->font());
    const QRect 文字 = fm.boundingRect(題, int(w.Lblタイトル->alignment()), w.Lblタイトル->text());
    QVERIFY2(!w.Com電卓->geometry().intersects(文字), qPrintable(QString("%1,%2").arg(w.Com電卓->x()).arg(w.Com電卓->y())));
    QVERIFY(w.rect().contains(w.Com電卓->geometry()));
  }

  void productListButtonOpensThePicker() {
    準備 p;
    設定値書込み("商品検索既定フィールド", "かな名");
    Screen w;
    w.導入年月設定(導入);
    QStringList 呼出し;
    // The picker function is static and shared by the tests, so the original is kept and put back
    // once the click has returned.
    const auto 元 = Screen::商品選択;
    Screen::商品選択 = [&](const QString& 区分, const QString& 条件, const QString& 年月, const QString& 日付) {
      呼出し << QStringList{区分, 条件, 年月, 日付}.join(", ");
      return QString();
    };
    w.Com商品リスト->click();
    Screen::商品選択 = 元;
    // The second argument, the condition, is empty, which leaves the gap between the first two
    // commas. The first comes from the setting written above.
    QCOMPARE(呼出し, QStringList{"かな名, , 202604, " + w.導入月締日()});
  }
};

TRELMONT_TEST_MAIN(TestInitialProductsScreen)
#include "tst_initial_products_screen.moc"
