/*
 * Drives the owned-goods screen through its widgets and compares the boxes on screen with the rows
 * left in 保有商品. A test that opens the screen builds 準備 first, seeds goods with 保有 where it needs
 * them, then calls 表示準備 for a plain view or 登録準備 for a sale's registration. It shows the window
 * with 開く, types with 打つ and reads the table back through 行 or 全行. Message boxes are answered by
 * the responder inside 準備, so an answer is queued before the click that asks for it. rowContent
 * stands apart and checks the emptiness rule as a plain function.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/date_entry_dialog.h"
#include "masters/owned_goods.h"
#include "masters/tests/screen_input.h"
#include "masters/ui/owned_goods_screen.h"
#include "platform/db.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using masters_test::打つ;

namespace {

// books is declared first, so the temporary books are set up before the constructor body writes
// through 共通接続. Build this before the screen, which shows the customer, class names and heading
// texts stored here.
struct 準備 {
  testsupport::TempBooks books;
  testsupport::MsgResponder msg;
  準備() {
    年号表読込み();
    処理日付 = "2026/04/15";
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名) VALUES ('100001', '保有 一郎', 'ﾎﾕｳ ｲﾁﾛｳ')");
    db::exec(共通接続, "INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾚﾋﾞ', 'テレビ'), ('0002', 'ｾﾝﾀｸｷ', '洗濯機')");
    db::exec(共通接続, "INSERT INTO MT_分類2 VALUES ('0001', 'ﾄﾚﾙ', 'トレル電機'), ('0002', 'ﾏﾙｶ', 'マルカ')");
  }
};

// Adds one good for customer 100001 and returns its 連番, the key 行 takes. The date 2025/01/10 and
// the one-space メモ are fixed, and expected rows in the tests rely on them.
qint64 保有(const QString& 分類1, const QString& 品名, double 価格 = 0, const QString& 備考 = {},
           const QString& 分類2 = "0001") {
  db::exec(共通接続,
           "INSERT INTO 保有商品 (顧客ID, 商品ID, 分類1ID, 分類2ID, 品名, 購入年月日, メモ, 購入価格, 備考) VALUES "
           "('100001', '000000', ?, ?, ?, '2025/01/10', ' ', ?, ?)",
           {分類1, 分類2, 品名, 価格, 備考});
  return db::scalar(共通接続, "SELECT last_insert_rowid()").toLongLong();
}

// Joins one row into a single text for one comparison. 備考 goes through ifnull because one NULL
// operand would make the whole joined text NULL in SQL. A 連番 that is gone gives an empty string,
// which is how a deletion is checked.
QString 行(qint64 連番) {
  return db::scalar(共通接続,
                    "SELECT 商品ID || '|' || 分類1ID || '|' || 分類2ID || '|' || rtrim(品名) || '|' || 購入年月日 || '|' || "
                    "メモ || '|' || 購入価格 || '|' || ifnull(備考, '') FROM 保有商品 WHERE 連番 = ?",
                    {連番})
      .toString();
}

// Rows come in 連番 order, so a newly added one is last. 備考 is left out here, unlike in 行.
QStringList 全行() {
  QStringList r;
  db::Query q(共通接続,
              "SELECT 商品ID || '|' || 分類1ID || '|' || 分類2ID || '|' || rtrim(品名) || '|' || 購入年月日 || '|' || メモ || "
              "'|' || 購入価格 FROM 保有商品 ORDER BY 連番");
  while (q.next()) r << q.text(0);
  return r;
}

// Focus checks need an active window, hence the wait. A failing QVERIFY returns from this helper
// and not from the calling test.
void 開く(OwnedGoodsScreen& w) {
  w.show();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

class TestOwnedGoods : public QObject {
  Q_OBJECT
 private slots:
  void rowContent_data() {
    QTest::addColumn<QString>("分類1");
    QTest::addColumn<QString>("分類2");
    QTest::addColumn<QString>("日付");
    QTest::addColumn<QString>("品名");
    QTest::addColumn<QString>("メモ");
    QTest::addColumn<double>("価格");
    QTest::addColumn<int>("結果");
    // 0000, spaces and the empty text all count as blank, and so does a price of 0.
    QTest::newRow("空行") << "0000" << "    " << "          " << "   " << " " << 0.0 << 0;
    QTest::newRow("価格0だけ") << "" << "" << "" << "" << "" << 0.0 << 0;
    // One filled field is enough for 1. Here it is the mark T alone; the price row further down
    // uses -5, so a price counts when it differs from zero, not when it is positive.
    QTest::newRow("印だけ") << "0000" << "0000" << "" << "" << "T" << 0.0 << 1;
    QTest::newRow("分類2") << "0000" << "0002" << "" << "" << "" << 0.0 << 1;
    QTest::newRow("日付") << "0000" << "0000" << "2020/01/01" << "" << "" << 0.0 << 1;
    QTest::newRow("価格") << "0000" << "0000" << "" << "" << "" << -5.0 << 1;
  }
  void rowContent() {
    QFETCH(QString, 分類1);
    QFETCH(QString, 分類2);
    QFETCH(QString, 日付);
    QFETCH(QString, 品名);
    QFETCH(QString, メモ);
    QFETCH(double, 価格);
    QFETCH(int, 結果);
    QCOMPARE(int(fun顧客保有有無点検(分類1, 分類2, 日付, 品名, メモ, 価格)), 結果);
  }

  // Rows read are updated in place (their 備考 stays), emptied ones go, new
  // ones are added; rows the screen did not read stay as they were.
  void saveUpdatesInsertsAndDeletes() {
    準備 p;
    // The name has 23 characters and the price a fraction. The box rounds to 1,235, but the save
    // must leave 1234.5 and the full name in the table.
    const qint64 洗濯 = 保有("0002", "ｾﾝﾀｸ 長い品名が二十文字を超えている例です", 1234.5, "保証書あり");
    const qint64 テレビ = 保有("0001", "TV-1", 50000, "下取り予定");
    // Class 0099 is not in MT_分類1, so this good gets no line: row 3 is expected empty, and the
    // stored row must outlast the save.
    const qint64 不明 = 保有("0099", "マスターに無い", 10);
    OwnedGoodsScreen w;
    w.表示準備("100001");
    開く(w);
    // The good inserted second stands in row 1, so the list does not follow insertion order; class
    // 0001 comes before 0002.
    QCOMPARE(w.Txt保有品種[1]->text(), QString("テレビ"));
    QCOMPARE(w.Txtメーカー名[1]->text(), QString("トレル電機"));
    // 2025 is Reiwa 7 (2025 - 2018), so 2025/01/10 shows as R 07 01 10.
    QCOMPARE(w.Txt購入年月日[1]->text(), QString("R 07 01 10"));
    QCOMPARE(w.Txt購入額[1]->text(), QString("50,000"));
    QCOMPARE(w.Txt保有品種[2]->text(), QString("洗濯機"));
    QCOMPARE(w.Txt型式_2[2]->text(), QString("ｾﾝﾀｸ 長い品名が二十文字を超えている例です"));
    QCOMPARE(w.Txt購入額[2]->text(), QString("1,235"));
    QVERIFY(w.Txt保有品種[3]->text().isEmpty() && w.Txt購入額[3]->text().isEmpty());
    // The shop box needs no clearing because the seeded メモ is a space. With these five empty, row
    // 1 has no content left and its stored row is deleted.
    for (QLineEdit* e : {w.Txt保有品種[1], w.Txt型式_2[1], w.Txt購入年月日[1], w.Txtメーカー名[1], w.Txt購入額[1]}) e->clear();
    // One letter gives row 3 content. It is stored with classes 0000, a date of ten spaces and
    // price 0.
    打つ(w.Txt購入店[3], "A", false);
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"保有データを保存します。"});
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(行(洗濯), QString("000000|0002|0001|ｾﾝﾀｸ 長い品名が二十文字を超えている例です|2025/01/10| |1234.5|保証書あり"));
    QCOMPARE(行(テレビ), QString());
    QCOMPARE(行(不明), QString("000000|0099|0001|マスターに無い|2025/01/10| |10.0|"));
    QCOMPARE(全行().last(), QString("000000|0000|0000||          |A|0.0"));
  }

  void typedRowIsStoredPadded() {
    準備 p;
    OwnedGoodsScreen w;
    w.表示準備("100001");
    開く(w);
    打つ(w.Txt保有品種[1], "テレビ");
    QCOMPARE(QApplication::focusWidget(), w.Txt型式_2[1]);
    打つ(w.Txt型式_2[1], "ABC-12");
    // Day 00 passes the check: the box shows R 07 03 00 and the table gets 2025/03/00.
    打つ(w.Txt購入年月日[1], "R7/3/00");
    QCOMPARE(w.Txt購入年月日[1]->text(), QString("R 07 03 00"));
    QCOMPARE(QApplication::focusWidget(), w.Txtメーカー名[1]);
    打つ(w.Txtメーカー名[1], "マルカ");
    // The box keeps both letters, but メモ stores the first alone, K.
    打つ(w.Txt購入店[1], "KK");
    QCOMPARE(w.Txt購入店[1]->text(), QString("KK"));
    打つ(w.Txt購入額[1], "12345");
    QCOMPARE(w.Txt購入額[1]->text(), QString("12,345"));
    QCOMPARE(QApplication::focusWidget(), w.Txt保有品種[2]);
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(全行(), QStringList{"000000|0001|0002|ABC-12|2025/03/00|K|12345.0"});
    // 全行 trims 品名 and so hides the padding; the length is read directly. ABC-12 has 6 characters
    // and is stored as 20.
    QCOMPARE(db::scalar(共通接続, "SELECT length(品名) || ' ' || length(購入年月日) FROM 保有商品").toString(),
             QString("20 10"));
  }

  void classFieldOnLeaving_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("結果");
    QTest::newRow("有る名前") << "洗濯機" << "洗濯機";
    QTest::newRow("綴り違い") << "洗濯器" << "";
  }
  void classFieldOnLeaving() {
    QFETCH(QString, 入力);
    QFETCH(QString, 結果);
    準備 p;
    OwnedGoodsScreen w;
    w.表示準備("100001");
    開く(w);
    // With false the box keeps the focus, so the F9 button is still showing; the Tab below is what
    // leaves the box and triggers the name check.
    打つ(w.Txt保有品種[2], 入力, false);
    QVERIFY(w.Com熟語選択->isVisibleTo(&w));
    QCOMPARE(w.Com熟語選択->text(), QString("[F9] 品種参照"));
    QTest::keyClick(w.Txt保有品種[2], Qt::Key_Tab);
    QCOMPARE(w.Txt保有品種[2]->text(), 結果);
    QVERIFY(!w.Com熟語選択->isVisibleTo(&w));
  }

  void wrongDates() {
    準備 p;
    OwnedGoodsScreen w;
    w.表示準備("100001");
    開く(w);
    打つ(w.Txt購入年月日[1], "R7/13/01");
    QCOMPARE(p.msg.本文一覧(), QStringList{"購入年月日の入力間違い"});
    QCOMPARE(QApplication::focusWidget(), w.Txt購入年月日[1]);
    // Drops the recorded messages so that the next comparison sees the save's message alone.
    p.msg.消去();
    // The wrong date is still in its box, so the save has to check the rows again. It names row 1,
    // returns the focus to the date and writes nothing.
    打つ(w.Txt型式_2[1], "X");
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"[ 1 ]行目の 日付の設定間違い"});
    QCOMPARE(QApplication::focusWidget(), w.Txt購入年月日[1]);
    QVERIFY(全行().isEmpty());
    p.msg.消去();
    w.Txt購入年月日[1]->clear();
    p.msg.答え({msgbox::vbNo});
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"保有データを保存します。"});
    QVERIFY(w.isVisible() && 全行().isEmpty());
  }

  // The sale's products offered in every row, in line order; a pick fills the
  // row, "元に戻す" brings back the stored list and keeps the offers.
  void candidatesAndUndo() {
    準備 p;
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID) VALUES ('000101', 'TV-55X', '0001', '0002'), "
             "('000102', 'WM-7', '0002', '0001'), ('000103', 'ACC-1', '0000', '0000')");
    保有("0002", "古い洗濯機", 3000);
    // The sale's lines come as parallel arrays of 30. Entries at 0, 3 and 7 show that gaps are
    // skipped: each combo box holds three items, at indexes 0, 1 and 2.
    QStringList 商品ID(30);
    QVector<double> 金額(30, 0);
    商品ID[0] = "000101", 金額[0] = 98000;
    商品ID[3] = "000102", 金額[3] = 45000;
    商品ID[7] = "000103", 金額[7] = 500;
    OwnedGoodsScreen w;
    w.登録準備("100001", 商品ID, 金額, "2026/03/31");
    開く(w);
    QVERIFY(w.Frm保有候補->isVisibleTo(&w) && w.Lbl保有候補->isVisibleTo(&w) && !w.Com保有戻す->isVisibleTo(&w));
    for (int n : {1, w.保有欄行数}) {
      QStringList 名;
      for (int i = 0; i < w.Combo品ID[n]->count(); ++i) 名 << w.Combo品ID[n]->itemText(i);
      QCOMPARE(名, (QStringList{"TV-55X", "WM-7", "ACC-1"}));
    }
    w.Combo品ID[2]->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the signal
    // is sent by hand.
    emit w.Combo品ID[2]->activated(0);
    QVERIFY(w.Com保有戻す->isVisibleTo(&w));
    QCOMPARE(w.Txt保有品種[2]->text(), QString("テレビ"));
    QCOMPARE(w.Txtメーカー名[2]->text(), QString("マルカ"));
    QCOMPARE(w.Txt型式_2[2]->text(), QString("TV-55X"));
    QCOMPARE(w.Txt購入額[2]->text(), QString("98,000"));
    QCOMPARE(w.Txt購入店[2]->text(), QString("T"));
    QCOMPARE(w.Txt購入年月日[2]->text(), QString("R 08 03 31"));
    QCOMPARE(QApplication::focusWidget(), w.Txt保有品種[3]);
    w.Combo品ID[1]->setCurrentIndex(1);
    emit w.Combo品ID[1]->activated(1);
    QCOMPARE(w.Txt型式_2[1]->text(), QString("WM-7"));
    w.Com保有戻す->click();
    QVERIFY(!w.Com保有戻す->isVisibleTo(&w));
    QCOMPARE(w.Txt型式_2[1]->text(), QString("古い洗濯機"));
    QVERIFY(w.Txt型式_2[2]->text().isEmpty());
    QVERIFY(w.Combo品ID[1]->currentText().isEmpty() && w.Combo品ID[2]->currentText().isEmpty());
    QCOMPARE(w.Combo品ID[2]->count(), 3);
    // Index -1 means nothing is chosen, and the row must stay empty.
    emit w.Combo品ID[3]->activated(-1);
    QVERIFY(w.Txt型式_2[3]->text().isEmpty());
    w.Combo品ID[3]->setCurrentIndex(2);
    emit w.Combo品ID[3]->activated(2);
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    // Item 2 is 000103, so the new row carries that 商品ID and the 500 from index 7, while the
    // restored row keeps 000000.
    QCOMPARE(全行(), (QStringList{"000000|0002|0001|古い洗濯機|2025/01/10| |3000.0",
                                "000103|0000|0000|ACC-1|2026/03/31|T|500.0"}));
  }

  // In a registration the candidate boxes and their heading show whole:
  // inside the rows' viewport and clear of the scroll bar beside it, as is
  // the heading strip.
  void candidateColumnInView() {
    準備 p;
    OwnedGoodsScreen w;
    w.登録準備("100001", QStringList(30), QVector<double>(30, 0), "2026/03/31");
    開く(w);
    const QRect 窓(w.Picture外側->mapTo(&w, QPoint(0, 0)), w.Picture外側->size());
    for (int n : {1, w.保有欄行数}) {
      QComboBox* c = w.Combo品ID[n];
      // The mapped point lies one pixel past the box, and QRect::right is left + width - 1, hence
      // the added 1.
      QVERIFY(c->mapTo(&w, QPoint(c->width(), 0)).x() <= 窓.right() + 1);
    }
    QVERIFY(!w.Picture2->geometry().intersects(w.Frame_VS->geometry()));
    QCOMPARE(w.Picture2->geometry().right(), 窓.right());
  }

  // The list is named once, by the title at the top; each column's first
  // row stands right under its heading, with no caption between them.
  void rowsStandUnderTheirHeadings() {
    準備 p;
    OwnedGoodsScreen w;
    w.表示準備("100001");
    開く(w);
    int 名 = 0;
    for (QLabel* l : w.findChildren<QLabel*>()) 名 += l->isVisible() && l->text().contains("保有商品欄");
    for (QGroupBox* g : w.findChildren<QGroupBox*>()) 名 += g->isVisible() && g->title().contains("保有商品欄");
    QCOMPARE(名, 1);
    QVERIFY(w.Label2->isVisible());
    const std::pair<const char*, QLineEdit*> 列[] = {{"Lbl保有品種", w.Txt保有品種[1]}, {"Lbl型式_2", w.Txt型式_2[1]},
                                                   {"Lbl購入年月日", w.Txt購入年月日[1]}, {"Lblメーカー名", w.Txtメーカー名[1]},
                                                   {"Lbl購入店", w.Txt購入店[1]},         {"Lbl購入額", w.Txt購入額[1]}};
    for (const auto& [見出し名, 箱] : 列) {
      auto* h = w.findChild<QLabel*>(QString::fromUtf8(見出し名));
      QVERIFY(h);
      const QRect 見出し(h->mapTo(&w, QPoint(0, 0)), h->size()), 行1(箱->mapTo(&w, QPoint(0, 0)), 箱->size());
      const QString at = QString("%1: heading %2-%3, row 1 %4-%5")
                             .arg(見出し名)
                             .arg(見出し.top())
                             .arg(見出し.bottom())
                             .arg(行1.top())
                             .arg(行1.bottom());
      // A heading that ends at 100 allows a row top from 101 to 106. The measured edges go into
      // the failure text.
      QVERIFY2(行1.top() > 見出し.bottom() && 行1.top() - 見出し.bottom() <= 6, qPrintable(at));
      QVERIFY2(qAbs(行1.left() - 見出し.left()) <= 1, qPrintable(at));
    }
  }

  void rowCountFromSetting_data() {
    QTest::addColumn<QString>("設定");
    QTest::addColumn<int>("行数");
    QTest::newRow("20") << "20" << 20;
    QTest::newRow("30") << "30" << 30;
  }
  void rowCountFromSetting() {
    QFETCH(QString, 設定);
    QFETCH(int, 行数);
    準備 p;
    // The setting is written before the screen is built, since the screen takes its number of rows
    // from it.
    設定値書込み("保有商品登録最大数", 設定);
    OwnedGoodsScreen w;
    w.表示準備("100001");
    開く(w);
    QCOMPARE(w.保有欄行数, 行数);
    // Rows count from 1 and index 0 is a hidden box, so 20 rows give 21 entries.
    QCOMPARE(w.Txt保有品種.size(), 行数 + 1);
    QVERIFY(w.Txt保有品種[行数]->isVisibleTo(&w) && !w.Txt保有品種[0]->isVisibleTo(&w));
    const double 枠高 = control_array::配置値(w.FLm保有商品欄).height();
    // 20 rows give 21 * 270 = 5670 and 30 give 31 * 270 = 8370. The scroll range is that height
    // less the viewport's.
    QCOMPARE(枠高, (行数 + 1) * 270.0);
    QCOMPARE(w.VScroll1->maximum(), int(枠高 - control_array::配置値(w.Picture外側).height()));
    w.VScroll1->setValue(200);
    QCOMPARE(control_array::配置値(w.FLm保有商品欄).top(), -200.0);
    // Finishing the last box of the last row goes round to row 1 and scrolls back to the top. The
    // typed 0 ends as an empty box.
    打つ(w.Txt購入額[行数], "0");
    QCOMPARE(w.VScroll1->value(), 0);
    QCOMPARE(QApplication::focusWidget(), w.Txt保有品種[1]);
    QVERIFY(w.Txt購入額[行数]->text().isEmpty());
  }

  void dateDialogOnF9() {
    準備 p;
    OwnedGoodsScreen w;
    w.表示準備("100001");
    開く(w);
    w.Txt購入年月日[4]->setFocus();
    QVERIFY(w.Com日付入力->isVisibleTo(&w));
    // Scheduled before the key press, because F9 opens the dialog modally and the press does not
    // return until it closes.
    testsupport::開いたら<DateEntryDialog>([](DateEntryDialog* d) { QTest::mouseClick(d->Comキャンセル, Qt::LeftButton); });
    QTest::keyClick(w.Txt購入年月日[4], Qt::Key_F9);
    QCOMPARE(w.focusWidget(), w.Txt購入年月日[4]);
    QVERIFY(w.Txt購入年月日[4]->text().isEmpty());
    testsupport::開いたら<DateEntryDialog>([](DateEntryDialog* d) {
      d->Txt年->setText("R7");
      d->Txt月->setText("5");
      d->Txt日->setText("6");
      QTest::mouseClick(d->Com完了, Qt::LeftButton);
    });
    QTest::keyClick(w.Txt購入年月日[4], Qt::Key_F9);
    QCOMPARE(w.Txt購入年月日[4]->text(), QString("R 07 05 06"));
    QCOMPARE(w.focusWidget(), w.Txtメーカー名[4]);
    QVERIFY(!w.Com日付入力->isVisibleTo(&w));
  }

  void longNameIsCut() {
    準備 p;
    // The name has 21 characters and the label is expected to hold the first 18.
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 氏名 = '保有商品欄の長い氏名を持つお客様の名前です' WHERE 顧客ID = '100001'");
    OwnedGoodsScreen w;
    w.表示準備("100001");
    QCOMPARE(w.Lbl氏名->text(), QString("保有商品欄の長い氏名を持つお客様の名"));
    QCOMPARE(w.Lbl顧客コード->text(), QString("100001"));
  }
};

TRELMONT_TEST_MAIN(TestOwnedGoods)
#include "tst_owned_goods.moc"
