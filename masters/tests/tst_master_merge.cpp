/*
 * Exercises the merge screen against temporary books and checks the outcome in the database as
 * well as on the screen. init seeds four master tables with the same codes and scatters uses of
 * them over the product, holding, purchase, credit and family tables; the counts the tests expect
 * follow from those rows. 件数 and 全コード read the books back, while a MsgResponder answers and
 * records the message boxes. Whatever answers a modal window has to be set up before the click or
 * call that opens it.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "common/globals.h"
#include "masters/tests/master_rows.h"
#include "masters/ui/master_merge_screen.h"
#include "masters/ui/master_picker.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

const QString 完了 = QStringLiteral("統合完了しました");

// 表列 has the form table.column and must contain the dot, since both halves are used. The names are
// quoted as identifiers and the code is bound: 件数("MT_商品.分類1ID", "0005") gives 2 on the seeded
// books.
int 件数(const QString& 表列, const QString& コード) {
  const QStringList p = 表列.split('.');
  return db::scalar(共通接続, "SELECT count(*) FROM " + db::識別子(p[0]) + " WHERE " + db::識別子(p[1]) + " = ?",
                    {コード})
      .toInt();
}

// Takes the last character's place among the full-width digits: 商品の分類２ ends in ２, found at index
// 1, which gives MT_分類2. Kinds other than 続き柄 must therefore end in １, ２ or ３.
QString 表名(const QString& 種類) {
  if (種類 == "続き柄") return "MT_続柄";
  return "MT_分類" + QString::number(QStringLiteral("１２３").indexOf(種類.right(1)) + 1);
}

QString ID列(const QString& 表) { return 表 == "MT_続柄" ? "続柄ID" : "分類" + 表.right(1) + "ID"; }

QStringList 全コード(const QString& 表) {
  QStringList v;
  db::Query q(共通接続, "SELECT " + db::識別子(ID列(表)) + " FROM " + db::識別子(表) + " ORDER BY 1");
  while (q.next()) v << q.text(0);
  return v;
}

// Answers the master pick list once it is open: the row of コード, or its
// cancel when コード is empty.
void ピッカーで(const QString& コード) {
  // Allocated on the heap because the function returns before the picker appears; the timer
  // deletes itself once it has found one.
  auto* t = new QTimer;
  t->setInterval(5);
  QObject::connect(t, &QTimer::timeout, [t, コード] {
    auto* w = qobject_cast<MasterPicker*>(QApplication::activeModalWidget());
    if (!w) return;
    t->stop();
    t->deleteLater();
    if (コード.isEmpty()) {
      QTest::keyClick(w, Qt::Key_Escape);
      return;
    }
    FlexGrid* g = w->MSFlexGrid6;
    for (int r = 1; r < g->Rows(); ++r)
      if (g->TextMatrix(r, 1) == コード) g->setCurrent(r, 1);
    QTest::keyClick(w, Qt::Key_Return);
  });
  t->start();
}

// The five count fields of a group, in the screen's order.
QStringList 回数(const MasterMergeScreen& w, int 群) {
  // Group 0 is the source and 1 the destination. A count that does not apply to the kind is an
  // empty text, whereas an applicable count of nothing reads "0 " with its trailing space.
  return {w.Label商品欄[群]->text(), w.Labelクレジット欄[群]->text(), w.Label保有商品欄[群]->text(),
          w.Label購入履歴欄[群]->text(), w.Label家族欄[群]->text()};
}

}  // namespace

// Qt runs init and cleanup around each test function and again for each data row, so a merge never
// sees the result of an earlier one.
class TestMasterMerge : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    masters_test::既定見出し();
    // The same codes go into all four tables, so a merge that touched the wrong table would show
    // there. Together with 0000, which comes with the books, each table holds five codes.
    for (const QString 表 : {"MT_分類1", "MT_分類2", "MT_分類3", "MT_続柄"}) {
      const QString sql = "INSERT INTO " + db::識別子(表) + " VALUES (?, ?, ?)";
      db::exec(共通接続, sql, {"0001", "ﾁﾁ", "父"});
      db::exec(共通接続, sql, {"0002", "ｸﾀﾞﾓﾉ", "果物"});
      db::exec(共通接続, sql, {"0003", "ﾊﾊ", "母"});
      db::exec(共通接続, sql, {"0005", "ｾｲｶ", "青果"});
    }
    // A missing name must still load; the opens row for it expects just the leading space.
    db::exec(共通接続, "UPDATE MT_分類3 SET 分類3名 = NULL WHERE 分類3ID = '0005'");
    // Each classification column holds 0005 twice; 分類1ID and 分類2ID also hold 0002 once, so a merge
    // into 0002 has to end at 2 + 1 = 3 there.
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 分類3ID) VALUES "
                       "('100001', 'a', '0005', '0005', '0005'), ('100002', 'b', '0005', '0002', '0000'), "
                       "('100003', 'c', '0002', '0005', '0005')");
    db::exec(共通接続, "INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID) VALUES ('100001', '0005', '0005'), "
                       "('100001', '0002', '0002')");
    db::exec(共通接続, "INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID) VALUES ('100001', '0005', '0002'), "
                       "('100001', '0002', '0005')");
    // No row uses 0002 here, which is where the "0 " in chooseDestination comes from.
    db::exec(共通接続, "INSERT INTO クレジット欄 (顧客ID, 分類1ID) VALUES ('100001', '0005')");
    db::exec(共通接続, "INSERT INTO 顧客家族 (顧客ID, 続柄ID) VALUES ('100001', '0003'), ('100001', '0003'), "
                       "('100001', '0001')");
    // From here on come rows that use 0005 but must survive a merge: the main-product list and a
    // saved list, registered by its table name in 抽出済み題名.
    db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES ('0005')");
    db::exec(共通接続, "CREATE TABLE 保有リスト1 (顧客ID TEXT, 分類1ID TEXT(5), 分類2ID TEXT(5))");
    db::exec(共通接続, "INSERT INTO 保有リスト1 VALUES ('100001', '0005', '0005')");
    db::exec(共通接続, "INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル) VALUES ('保有リスト1', '保有商品')");
  }
  void cleanup() { books_.reset(); }

  void opens_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("source");
    QTest::addColumn<QStringList>("counts");
    QTest::newRow("分類1") << "商品の分類１" << "品種" << QStringList{" 0005", " ｾｲｶ", " 青果"}
                         << QStringList{"2 ", "1 ", "1 ", "1 ", ""};
    QTest::newRow("分類2") << "商品の分類２" << "メーカー" << QStringList{" 0005", " ｾｲｶ", " 青果"}
                         << QStringList{"2 ", "", "1 ", "1 ", ""};
    QTest::newRow("分類3 NULL name") << "商品の分類３" << "分類３" << QStringList{" 0005", " ｾｲｶ", " "}
                                   << QStringList{"2 ", "", "", "", ""};
    QTest::newRow("続き柄") << "続き柄" << "続き柄" << QStringList{" 0003", " ﾊﾊ", " 母"}
                          << QStringList{"", "", "", "", "2 "};
  }
  void opens() {
    QFETCH(QString, kind);
    QFETCH(QString, caption);
    QFETCH(QStringList, source);
    QFETCH(QStringList, counts);
    MasterMergeScreen w;
    QCOMPARE(w.objectName(), "補_各マスター統合");
    QCOMPARE(w.windowTitle(), "マスターの併合");
    // The code is passed with a space on both sides, yet the label must show one leading space
    // only, so 読込み has to trim it.
    QVERIFY(w.読込み(kind, " " + source[0].trimmed() + " "));
    QCOMPARE(w.Labelマスター種類名->text(), kind);
    QCOMPARE(w.Label分類目的名->text(), caption);
    QCOMPARE((QStringList{w.Label元コード番号->text(), w.Label元かな名->text(), w.Label元表示用名前->text()}), source);
    QCOMPARE(回数(w, 0), counts);
    QCOMPARE(w.Label新コード番号->text(), "");
    QCOMPARE(回数(w, 1), (QStringList{"", "", "", "", ""}));
  }

  // The destination comes from the pick list on a press of the button; a
  // cancelled pick keeps the one chosen before; 0000 may be picked.
  void chooseDestination() {
    MsgResponder answers;
    MasterMergeScreen w;
    QVERIFY(w.読込み("商品の分類１", "0005"));
    w.show();

    // The answer is armed before the press, because the press is what brings up the modal picker.
    ピッカーで("0002");
    // Only a press is sent, without a release, so the button could be left looking held down;
    // isDown is checked below for that.
    QTest::mousePress(w.Com統合先選択, Qt::LeftButton);
    QTRY_COMPARE(w.Label新コード番号->text(), " 0002");
    QCOMPARE(w.Label新かな名->text(), " ｸﾀﾞﾓﾉ");
    QCOMPARE(w.Label新表示用名前->text(), " 果物");
    QCOMPARE(回数(w, 1), (QStringList{"1 ", "0 ", "1 ", "1 ", ""}));
    QVERIFY(!w.Com統合先選択->isDown());

    ピッカーで("");
    QTest::mousePress(w.Com統合先選択, Qt::LeftButton);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(w.Label新コード番号->text(), " 0002");

    ピッカーで("0000");
    QTest::mousePress(w.Com統合先選択, Qt::LeftButton);
    QTRY_COMPARE(w.Label新コード番号->text(), " 0000");
    QCOMPARE(answers.件数(), 0);
  }

  void refusals_data() {
    QTest::addColumn<QString>("destination");  // empty: none chosen
    QTest::addColumn<QString>("message");
    QTest::newRow("none chosen") << "" << "統合先が 設定されてません";
    QTest::newRow("itself") << "0005" << "統合元 と 統合先 が同じです";
    QTest::newRow("0000") << "0000" << "0000　の コードの データに 統合する事は出来ません ";
  }
  void refusals() {
    QFETCH(QString, destination);
    QFETCH(QString, message);
    MsgResponder answers;
    MasterMergeScreen w;
    QVERIFY(w.読込み("商品の分類１", "0005"));
    if (!destination.isEmpty()) w.統合先表示("MT_分類1", destination);
    w.show();
    QTest::mouseClick(w.Com開始, Qt::LeftButton);
    QCOMPARE(answers.本文一覧(), QStringList{message});
    QCOMPARE(answers.記録()[0].形式, msgbox::vbOKOnly + msgbox::vbCritical);
    QVERIFY(w.isVisible());
    QCOMPARE(全コード("MT_分類1"), (QStringList{"0000", "0001", "0002", "0003", "0005"}));
    QCOMPARE(件数("MT_商品.分類1ID", "0005"), 2);
  }

  // No to the question changes nothing and keeps the screen with both
  // entries; キャンセル then closes it, still without a change.
  void confirmNo() {
    MsgResponder answers;
    // One answer is queued for the single question; キャンセル closes the screen without asking, so the
    // count is still 1 at the end.
    answers.答え({msgbox::vbNo});
    MasterMergeScreen w;
    QVERIFY(w.読込み("商品の分類１", "0005"));
    w.統合先表示("MT_分類1", "0002");
    w.show();
    QTest::mouseClick(w.Com開始, Qt::LeftButton);
    QCOMPARE(answers.件数(), 1);
    QCOMPARE(answers.記録()[0].本文,
             "品種　の\r\r[   青果  ] を [  果物  ] に　統合します\r\r統合後は[   青果  ] は　削除され 無くなります"
             "\r\r統合後は 元に 戻す事は 出来ません\r\rよろしいですか");
    QCOMPARE(answers.記録()[0].形式, int(msgbox::vbYesNo));
    QVERIFY(w.isVisible());
    QCOMPARE(w.Label元コード番号->text(), " 0005");
    QCOMPARE(w.Label新コード番号->text(), " 0002");
    QTest::mouseClick(w.Comキャンセル, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(answers.件数(), 1);
    QCOMPARE(全コード("MT_分類1"), (QStringList{"0000", "0001", "0002", "0003", "0005"}));
    QCOMPARE(件数("MT_商品.分類1ID", "0005"), 2);
  }

  // Yes moves every using row of the source to the destination and deletes
  // the source row; the main-product list and saved lists keep the source.
  void merge_data() {
    // moved and untouched are written as table.column for 件数. A moved column needs at least one
    // row with the from code in init, as merge checks that.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("moved");
    QTest::addColumn<QStringList>("untouched");
    QTest::newRow("分類1 0005 into 0002")
        << "商品の分類１" << "0005" << "0002"
        << QStringList{"MT_商品.分類1ID", "保有商品.分類1ID", "購入記録.分類1ID", "クレジット欄.分類1ID"}
        << QStringList{"販売主力商品リスト.分類1ID", "保有リスト1.分類1ID", "MT_商品.分類2ID"};
    QTest::newRow("分類2") << "商品の分類２" << "0005" << "0002"
                         << QStringList{"MT_商品.分類2ID", "保有商品.分類2ID", "購入記録.分類2ID"}
                         << QStringList{"MT_商品.分類1ID", "保有リスト1.分類2ID"};
    QTest::newRow("分類3") << "商品の分類３" << "0005" << "0002" << QStringList{"MT_商品.分類3ID"}
                         << QStringList{"MT_商品.分類2ID"};
    QTest::newRow("続柄 0003 into 0001") << "続き柄" << "0003" << "0001" << QStringList{"顧客家族.続柄ID"}
                                      << QStringList{"MT_商品.分類1ID"};
  }
  void merge() {
    QFETCH(QString, kind);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, moved);
    QFETCH(QStringList, untouched);
    const QString 表 = 表名(kind);
    // Taken before the merge, since the two sides cannot be told apart afterwards. 元件数 counts
    // source rows, 先件数 destination rows, 据置 the rows that must not move.
    QMap<QString, int> 元件数, 先件数, 据置;
    for (const QString& c : moved) {
      元件数[c] = 件数(c, from);
      先件数[c] = 件数(c, to);
    }
    for (const QString& c : untouched) 据置[c] = 件数(c, from);

    MsgResponder answers;
    MasterMergeScreen w;
    QVERIFY(w.読込み(kind, from));
    w.統合先表示(表, to);
    w.show();
    QTest::mouseClick(w.Com開始, Qt::LeftButton);

    // The question and then the completion notice. No answer was queued, so the responder's
    // default has to let the merge go on.
    QCOMPARE(answers.件数(), 2);
    QCOMPARE(answers.記録()[1].本文, 完了);
    QCOMPARE(answers.記録()[1].形式, int(msgbox::vbOKOnly));
    QVERIFY(!w.isVisible());
    for (const QString& c : moved) {
      QVERIFY2(元件数[c] > 0, qPrintable(c));
      QCOMPARE(件数(c, from), 0);
      // Nothing may get lost or doubled: for MT_商品.分類1ID the 2 source rows and 1 destination row
      // must give 3.
      QCOMPARE(件数(c, to), 元件数[c] + 先件数[c]);
    }
    for (const QString& c : untouched) QCOMPARE(件数(c, from), 据置[c]);
    QStringList rest{"0000", "0001", "0002", "0003", "0005"};
    rest.removeOne(from);
    QCOMPARE(全コード(表), rest);
    for (const QString other : {"MT_分類1", "MT_分類2", "MT_分類3", "MT_続柄"})
      if (other != 表) QCOMPARE(全コード(other).size(), 5);
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // A statement that fails halfway leaves every table as it was; the
  // screen closes and its caller gets the error.
  void failureLeavesAll() {
    // The trigger aborts the credit update, which belongs to a 分類1 merge, so updates of other
    // tables made before it have to be rolled back.
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 失敗 BEFORE UPDATE ON クレジット欄 BEGIN SELECT RAISE(ABORT, '試験'); END");
    MsgResponder answers;
    bool ran = false;
    testsupport::開いたら<MasterMergeScreen>([&](MasterMergeScreen* w) {
      w->統合先表示("MT_分類1", "0002");
      QTest::mouseClick(w->Com開始, Qt::LeftButton);
      // Reached only if the click itself returned normally; the error must come out of マスターコード統合
      // and not out of the click.
      ran = true;
    });
    QVERIFY_THROWS_EXCEPTION(db::DbError, MasterMergeScreen::マスターコード統合("商品の分類１", "0005"));
    QVERIFY(ran);
    QCOMPARE(answers.件数(), 1);  // the question; no completion
    QCOMPARE(全コード("MT_分類1"), (QStringList{"0000", "0001", "0002", "0003", "0005"}));
    QCOMPARE(件数("MT_商品.分類1ID", "0005"), 2);
    QCOMPARE(件数("保有商品.分類1ID", "0005"), 1);
    QCOMPARE(件数("購入記録.分類1ID", "0005"), 1);
    QCOMPARE(件数("クレジット欄.分類1ID", "0005"), 1);
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

 private:
  std::unique_ptr<testsupport::TempBooks> books_;
};

TRELMONT_TEST_MAIN(TestMasterMerge)
#include "tst_master_merge.moc"
