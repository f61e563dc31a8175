/*
 * Tests the screen that edits a customer's purchase records, from loading rows through typing to
 * what is stored. 売上行 inserts a record and returns its row number, 行 reads the stored record back
 * as one string, and 開く loads a customer and waits for the window. Displayed rows count from 1,
 * with an empty entry row after the loaded ones. Answers to message boxes must be queued in 準備's
 * msg before the click that raises them.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>
#include <cmath>

#include "common/eras.h"
#include "common/globals.h"
#include "masters/purchase_records.h"
#include "masters/tests/screen_input.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/purchase_records_screen.h"
#include "platform/db.h"
#include "platform/ui/control_array.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using masters_test::打つ;

namespace {

struct 準備 {
  testsupport::TempBooks books;
  testsupport::MsgResponder msg;
  // Both members exist before this body runs, so the era table is read and the masters are filled
  // with the new books in place. Class 0099 is left out of the masters, which loadAndSave depends
  // on.
  準備() {
    年号表読込み();
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名) VALUES ('100001', '購入 花子', 'ｺｳﾆｭｳ ﾊﾅｺ')");
    db::exec(共通接続, "INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾚﾋﾞ', 'テレビ'), ('0002', 'ｾﾝﾀｸｷ', '洗濯機')");
    db::exec(共通接続, "INSERT INTO MT_分類2 VALUES ('0001', 'ﾄﾚﾙ', 'トレル電機')");
  }
};

// Fills columns the screen does not show, such as the price with tax, the points and the product
// memo, so that a save which loses them can be noticed.
qint64 売上行(const QString& 分類1, const QString& 品名, const QString& 日付, double 数, const QString& 額,
             const QString& 仕訳 = "J0001") {
  db::exec(共通接続,
           "INSERT INTO 購入記録 (顧客ID, 商品ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格, 税込価格, ポイント数, "
           "商品メモ, メモ, 備考, 仕訳番号) VALUES ('100001', '000101', ?, '0001', ?, ?, ?, ?, '1100', '5', '箱あり', 1, "
           "'   ', ?)",
           {分類1, 品名, 日付, 数, 額, 仕訳});
  // The row number has to be fetched before another insert on this connection replaces it. 行 then
  // uses it as 連番.
  return db::scalar(共通接続, "SELECT last_insert_rowid()").toLongLong();
}

// A NULL shows as '-' and so differs from an empty string in the columns wrapped in ifnull. A
// deleted record reads as an empty string, which loadAndSave uses to prove the deletion.
QString 行(qint64 連番) {
  return db::scalar(共通接続,
                    "SELECT ifnull(商品ID, '-') || '|' || 分類1ID || '|' || 品名 || '|' || 購入年月日 || '|' || 分類2ID || '|' || "
                    "入出庫数 || '|' || 購入価格 || '|' || ifnull(税込価格, '-') || '|' || ifnull(ポイント数, '-') || '|' || "
                    "ifnull(商品メモ, '-') || '|' || メモ || '|' || 備考 || '|' || 仕訳番号 FROM 購入記録 WHERE 連番 = ?",
                    {連番})
      .toString();
}

int 件数() { return db::scalar(共通接続, "SELECT COUNT(*) FROM 購入記録").toInt(); }

void 開く(PurchaseRecordsScreen& w, const QString& ID = "100001") {
  w.編集準備(ID);
  w.show();
  // Later checks ask which widget has the focus, and that is reliable only in an active window.
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

class TestPurchaseRecords : public QObject {
  Q_OBJECT
 private slots:
  // Rows in date order (no date first); a sale row keeps what the screen
  // does not show, an emptied row goes, a typed row is added, rows with
  // codes missing from the masters stay.
  void loadAndSave() {
    準備 p;
    const qint64 売上 = 売上行("0001", "TV-1", "2025/05/01", 1, "98000");
    const qint64 日付無し = 売上行("0002", "古い洗濯機", " ", 0, "0", " ");
    const qint64 不明 = 売上行("0099", "不明品", "2024/01/01", 1, "10");
    PurchaseRecordsScreen w;
    開く(w);
    // Three records are stored but two are shown, since 0099 is unknown to the masters; the empty
    // entry row makes three.
    QCOMPARE(w.表示行数, 3);
    QCOMPARE(w.記録件数, 2);
    QCOMPARE(w.Lbl氏名->text(), QString("購入 花子"));
    QCOMPARE(w.Txt型式[1]->text(), QString("古い洗濯機"));
    QCOMPARE(w.Txt購入年月日[1]->text(), QString());
    // A quantity of 0 is shown as one space, an amount of 0 as nothing.
    QCOMPARE(w.Txt数量[1]->text(), QString(" "));
    QCOMPARE(w.Txt購入額[1]->text(), QString());
    QCOMPARE(w.Txt保有品種[2]->text(), QString("テレビ"));
    // Reiwa 1 is 2019, so 2025 becomes R 07.
    QCOMPARE(w.Txt購入年月日[2]->text(), QString("R 07 05 01"));
    QCOMPARE(w.Txtメーカー名[2]->text(), QString("トレル電機"));
    QCOMPARE(w.Txt数量[2]->text(), QString("1"));
    QCOMPARE(w.Txt購入額[2]->text(), QString("98,000"));
    QCOMPARE(w.Lbl番号[3]->text(), QString("3"));
    QVERIFY(w.Txt型式[3]->text().isEmpty());
    // This row has no date, quantity or amount, so clearing these three fields leaves it wholly
    // empty and the save deletes its record.
    for (QLineEdit* e : {w.Txt保有品種[1], w.Txt型式[1], w.Txtメーカー名[1]}) e->clear();
    打つ(w.Txt型式[2], "TV-1 改");
    打つ(w.Txt型式[3], "持込品");
    // Day 00 is accepted and kept: the record is stored with 2024/07/00.
    打つ(w.Txt購入年月日[3], "R6/7/00");
    QCOMPARE(w.Txt購入年月日[3]->text(), QString("R 06 07 00"));
    打つ(w.Txt数量[3], "2");
    打つ(w.Txt購入額[3], "12345");
    QCOMPARE(w.Txt購入額[3]->text(), QString("12,345"));
    // Completing the amount of the last row has added row 4 and moved the focus to its class
    // field.
    QCOMPARE(w.表示行数, 4);
    QCOMPARE(QApplication::focusWidget(), w.Txt保有品種[4]);
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"購入記録データを保存します。"});
    QCOMPARE(w.記録件数, 2);
    // Just the name has changed; the columns the screen does not show come through the save
    // untouched.
    QCOMPARE(行(売上), QString("000101|0001|TV-1 改|2025/05/01|0001|1.0|98000|1100|5|箱あり|1|   |J0001"));
    QCOMPARE(行(日付無し), QString());
    QCOMPARE(行(不明), QString("000101|0099|不明品|2024/01/01|0001|1.0|10|1100|5|箱あり|1|   |J0001"));
    // The inserts took row numbers 1 to 3, so the typed row is number 4, which is 日付無し + 2. Its
    // empty class and maker are stored as 0000, its amount without the comma, and the columns the
    // screen does not offer stay NULL or blank.
    QCOMPARE(行(日付無し + 2), QString("-|0000|持込品|2024/07/00|0000|2.0|12345|-|-|-|1|   | "));
    QCOMPARE(件数(), 3);
  }

  // Every row's date, quantity and amount take no input method and read
  // full-width digits as digits, the rows made for the loaded records as the
  // first; the class and the maker stay open to Japanese.
  void inputMethodOfTheRows() {
    準備 p;
    売上行("0001", "TV-1", "2025/05/01", 1, "98000");
    売上行("0002", "洗濯機", "2025/06/01", 1, "50000");
    PurchaseRecordsScreen w;
    開く(w);
    QVERIFY(w.表示行数 >= 2);
    // Index 0 is checked too, although the displayed rows start at 1. With two records 表示行数 is 3,
    // so i runs over 0, 1 and 2 and covers both loaded rows.
    for (int i = 0; i < w.表示行数; ++i) {
      for (QLineEdit* e : {w.Txt購入年月日[i], w.Txt数量[i], w.Txt購入額[i]})
        QVERIFY2(!testsupport::入力方式を受ける(e), qPrintable(e->objectName() + QString::number(i)));
      for (QLineEdit* e : {w.Txt保有品種[i], w.Txtメーカー名[i]})
        QVERIFY2(testsupport::入力方式を受ける(e), qPrintable(e->objectName() + QString::number(i)));
    }
    w.Txt購入額[1]->setFocus();
    w.Txt購入額[1]->clear();
    testsupport::入力方式で確定(w.Txt購入額[1], "４５０００");
    QCOMPARE(w.Txt購入額[1]->text(), QString("45000"));
  }

  void blankRowsAreNotStored() {
    準備 p;
    PurchaseRecordsScreen w;
    開く(w);
    QCOMPARE(w.表示行数, 1);
    // A row with nothing but a quantity of 0 still counts as blank and is not stored.
    打つ(w.Txt数量[1], "0", false);
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(件数(), 0);
  }

  void quantityKeys_data() {
    QTest::addColumn<QString>("前");
    QTest::addColumn<int>("キー");
    QTest::addColumn<QString>("後");
    QTest::addColumn<int>("音");
    QTest::newRow("二桁目") << "1.2" << int(Qt::Key_5) << "1.25" << 0;
    // Two decimals are the limit: a third digit is refused with a beep and the text stays. Digits
    // without a decimal point and Backspace still pass.
    QTest::newRow("三桁目は拒否") << "1.25" << int(Qt::Key_3) << "1.25" << 1;
    QTest::newRow("整数") << "3" << int(Qt::Key_1) << "31" << 0;
    QTest::newRow("後退は通る") << "1.25" << int(Qt::Key_Backspace) << "1.2" << 0;
  }
  void quantityKeys() {
    QFETCH(QString, 前);
    QFETCH(int, キー);
    QFETCH(QString, 後);
    QFETCH(int, 音);
    準備 p;
    PurchaseRecordsScreen w;
    開く(w);
    testsupport::BeepCounter beeps;
    w.Txt数量[1]->setFocus();
    // setText clears the selection and puts the cursor at the end, so the key is appended: "1.2"
    // and 5 give "1.25".
    w.Txt数量[1]->setText(前);
    QTest::keyClick(w.Txt数量[1], Qt::Key(キー));
    QCOMPARE(w.Txt数量[1]->text(), 後);
    QCOMPARE(beeps.count, 音);
  }

  void dates() {
    準備 p;
    PurchaseRecordsScreen w;
    開く(w);
    打つ(w.Txt購入年月日[1], "R7/13/1");
    QCOMPARE(p.msg.本文一覧(), QStringList{"入力間違い"});
    QCOMPARE(p.msg.記録().last().アイコン(), int(msgbox::vbCritical));
    QCOMPARE(QApplication::focusWidget(), w.Txt購入年月日[1]);
    // Drops the first message so that the later list holds what the save alone reports.
    p.msg.消去();
    w.Com行追加->click();
    w.Txt型式[1]->setText("A");
    // setText skips the check made on typed input, so the bad date in row 2 reaches the save. That
    // has its own check, names the row, and stores nothing, not even the valid row 1.
    w.Txt購入年月日[1]->setText("R7/12/1");
    w.Txt購入年月日[2]->setText("R7/13/1");
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"[ 2 ]行目の 日付の設定間違い"});
    QCOMPARE(QApplication::focusWidget(), w.Txt購入年月日[2]);
    QCOMPARE(件数(), 0);
  }

  void cancelledLookupRestoresText() {
    準備 p;
    PurchaseRecordsScreen w;
    開く(w);
    w.Txt保有品種[1]->setFocus();
    QVERIFY(w.Com熟語選択->isVisibleTo(&w));
    QCOMPARE(w.Com熟語選択->text(), QString("[F9] 品種参照"));
    w.Txt保有品種[1]->setText("ﾃﾚ");
    // Has to be registered before Enter is pressed, since the picker opens during that key press.
    // Cancelling discards the typed ﾃﾚ and brings back the earlier, empty text.
    testsupport::開いたら<MasterPicker>([](MasterPicker* m) { m->Comキャンセル->click(); });
    QTest::keyClick(w.Txt保有品種[1], Qt::Key_Return);
    QVERIFY(w.Txt保有品種[1]->text().isEmpty());
    QCOMPARE(w.focusWidget(), w.Txt保有品種[1]);
  }

  // Every stored row is shown, even beyond 200; rows are added up to 200 and
  // Enter on the amount of row 200 wraps to row 1.
  void rowLimit() {
    準備 p;
    // Makes 205 records in one statement. i % 28 + 1 keeps the day between 1 and 28, so the dates
    // are valid.
    db::exec(共通接続,
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 205) INSERT INTO 購入記録 (顧客ID, "
             "分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格, メモ, 備考, 仕訳番号) SELECT '100001', '0001', '0001', "
             "'品' || i, printf('2020/01/%02d', i % 28 + 1), 1, '100', 1, '   ', ' ' FROM n");
    PurchaseRecordsScreen w;
    開く(w);
    // 205 records and the empty entry row. The limit of 200 does not cut the loading, but it makes
    // the add button refuse and quote the current 206.
    QCOMPARE(w.表示行数, 206);
    QVERIFY(!w.Txt型式[205]->text().isEmpty() && w.Txt型式[206]->text().isEmpty());
    w.Com行追加->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"行数が　206 行　以上になりました"});
    QCOMPARE(w.表示行数, 206);
    打つ(w.Txt購入額[199], "100");
    QCOMPARE(QApplication::focusWidget(), w.Txt保有品種[200]);
    // The focus goes back to row 1 although rows 201 to 206 exist.
    打つ(w.Txt購入額[200], "100");
    QCOMPARE(QApplication::focusWidget(), w.Txt保有品種[1]);
    const double 高 = control_array::配置値(w.Picture外側).height();
    // Rows are 300 units high and one scroll step is 240. 207 rows make 258.75 steps, from which
    // the visible height in steps is taken. Hence a scroll value of 5 puts the inner frame at
    // -1200.
    QCOMPARE(w.VScroll1->maximum(), int(std::round((206 + 1) * 300 / 240.0 - 高 / 240)));
    w.VScroll1->setValue(5);
    QCOMPARE(control_array::配置値(w.Picture内側).top(), -1200.0);
  }

  void unregisteredCustomerKeepsNothing() {
    準備 p;
    PurchaseRecordsScreen w;
    // The customer is not in MT_顧客台帳, so no rows are made, not even the entry row, and saving and
    // adding are disabled.
    開く(w, "100077");
    QCOMPARE(w.表示行数, 0);
    QVERIFY(w.Lbl顧客コード->text().isEmpty());
    QVERIFY(!w.Com保存->isEnabled() && !w.Com行追加->isEnabled());
  }

  void addingRowsScrollsToTheEnd() {
    準備 p;
    PurchaseRecordsScreen w;
    開く(w);
    for (int i = 0; i < 30; ++i) w.Com行追加->click();
    QCOMPARE(w.表示行数, 31);
    QVERIFY(w.Txt保有品種[31]->isVisibleTo(&w));
    QCOMPARE(w.VScroll1->value(), w.VScroll1->maximum());
    // Without this the comparison above could hold trivially, with both value and maximum at 0.
    QVERIFY(w.VScroll1->maximum() > 0);
  }
};

TRELMONT_TEST_MAIN(TestPurchaseRecords)
#include "tst_purchase_records.moc"
