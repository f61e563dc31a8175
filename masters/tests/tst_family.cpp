/*
 * Works the family screen by typing into its numbered rows, saving, and reading 顧客家族 back. 準備
 * opens fresh books and must exist before the screen, as it supplies the customer, the relations
 * and the recorded message answers. 開く then loads the customer and waits for an active window,
 * which the focus checks need.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/date_entry_dialog.h"
#include "masters/family.h"
#include "masters/tests/screen_input.h"
#include "masters/ui/family_screen.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using masters_test::打つ;

namespace {

// Members are built before the constructor body runs, so the books are already open for the
// inserts and boxes are already answered.
struct 準備 {
  testsupport::TempBooks books;
  testsupport::MsgResponder msg;
  準備() {
    // The era dates typed in these tests, such as S45, rest on the table loaded here.
    年号表読込み();
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名) VALUES ('100001', '家族 太郎', 'ｶｿﾞｸ ﾀﾛｳ')");
    db::exec(共通接続, "INSERT INTO MT_続柄 VALUES ('0001', 'ﾂﾏ', '妻'), ('0002', 'ﾁｮｳﾅﾝ', '長男')");
  }
};

// In SQL a NULL operand makes the whole || result NULL, so a matching line also shows that none of
// the six columns is NULL.
QStringList 全行() {
  QStringList r;
  db::Query q(共通接続,
              "SELECT 続柄ID || '|' || 名前 || '|' || 生年月日 || '|' || 職業 || '|' || 勤務先 || '|' || 備考 FROM 顧客家族 "
              "WHERE 顧客ID = '100001' ORDER BY 連番");
  while (q.next()) r << q.text(0);
  return r;
}

// Ten blanks are the stored form of a missing birth date; the screen shows them as an empty field.
void 家族(const QString& 顧客ID, const QString& 続柄, const QString& 名前) {
  db::exec(共通接続,
           "INSERT INTO 顧客家族 (顧客ID, 続柄ID, 名前, 生年月日, 職業, 勤務先, 備考) VALUES (?, ?, ?, '          ', '', '', '')",
           {顧客ID, 続柄, 名前});
}

void 開く(FamilyScreen& w, const QString& ID = "100001") {
  w.表示準備(ID);
  w.show();
  QVERIFY(QTest::qWaitForWindowActive(&w));
}

}  // namespace

class TestFamily : public QObject {
  Q_OBJECT
 private slots:
  void filledRecord_data() {
    QTest::addColumn<QString>("続柄");
    QTest::addColumn<QString>("名前");
    QTest::addColumn<QString>("生年月日");
    QTest::addColumn<QString>("職業");
    QTest::addColumn<QString>("勤務先");
    QTest::addColumn<int>("結果");
    // Relation 0000 and fields of blanks count as empty, so a row holding only these is not a
    // family member.
    QTest::newRow("空") << "0000" << "        " << "          " << "" << "" << 0;
    QTest::newRow("続柄空白") << "    " << "" << "" << "" << "" << 0;
    QTest::newRow("続柄") << "0001" << "" << "" << "" << "" << 1;
    QTest::newRow("生年月日") << "0000" << "" << "1990/01/01" << "" << "" << 1;
    QTest::newRow("勤務先") << "0000" << "" << "" << "" << "役場" << 1;
  }
  void filledRecord() {
    QFETCH(QString, 続柄);
    QFETCH(QString, 名前);
    QFETCH(QString, 生年月日);
    QFETCH(QString, 職業);
    QFETCH(QString, 勤務先);
    QFETCH(int, 結果);
    QCOMPARE(int(fun顧客家族有無点検(続柄, 名前, 生年月日, 職業, 勤務先)), 結果);
  }

  // Rows 1, 2 and 4 typed, row 3 with remarks only: three rows stored at
  // their widths, shown again as rows 1 to 3.
  void saveStoresFilledRowsAtTheirWidths() {
    準備 p;
    家族("100001", "0002", "前の長男");
    // Another customer's row, which the save must leave alone although it rewrites the family of
    // 100001.
    家族("100002", "0001", "他人の妻");
    FamilyScreen w;
    開く(w);
    QCOMPARE(w.Txt続柄[1]->text(), QString("長男"));
    QCOMPARE(w.Txt名前[1]->text(), QString("前の長男"));
    QVERIFY(w.Txt生年月日[1]->text().isEmpty());
    打つ(w.Txt続柄[1], "妻");
    QCOMPARE(QApplication::focusWidget(), w.Txt名前[1]);
    打つ(w.Txt名前[1], "家族花子さんの長い名");
    // Month and day 00 are accepted as unknown. Shōwa 45 is 1925 + 45, so the stored date is
    // 1970/00/00.
    打つ(w.Txt生年月日[1], "S45/00/00");
    QCOMPARE(w.Txt生年月日[1]->text(), QString("S 45 00 00"));
    QCOMPARE(QApplication::focusWidget(), w.Txt職業[1]);
    打つ(w.Txt職業[1], "職業が十五文字ある長い名前です");
    打つ(w.Txt勤務先[1], "  市役所  ");
    打つ(w.Txt備考[1], "趣味は釣り");
    QCOMPARE(QApplication::focusWidget(), w.Txt続柄[2]);
    // Row 2 has a name but no relation, which is stored as 0000.
    w.Txt続柄[2]->clear();
    w.Txt名前[2]->setText("次郎");
    w.Txt職業[2]->setText("学生");
    w.Txt備考[3]->setText("備考だけ");
    w.Txt勤務先[4]->setText("商店");
    // The answer is queued before the click, because saving asks in a box before it goes on.
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"家族データを保存します。"});
    QCOMPARE(p.msg.記録().last().アイコン(), int(msgbox::vbExclamation));
    const QString 空20(20, u' ');
    // The name is cut to 8 characters and the job to 12; the workplace loses its outer blanks; job
    // and remarks are padded to 12 and 20. Row 3 has only remarks and is dropped, so row 4 is
    // stored third.
    QCOMPARE(全行(), (QStringList{"0001|家族花子さんの長|1970/00/00|職業が十五文字ある長い名|市役所|" + QString("趣味は釣り").leftJustified(20),
                                "0000|次郎|          |" + QString("学生").leftJustified(12) + "||" + 空20,
                                "0000||          |" + QString(12, u' ') + "|商店|" + 空20}));
    FamilyScreen w2;
    開く(w2);
    QCOMPARE(w2.Txt名前[2]->text(), QString("次郎"));
    QCOMPARE(w2.Txt職業[2]->text(), QString("学生"));
    QCOMPARE(w2.Txt勤務先[3]->text(), QString("商店"));
    QVERIFY(w2.Txt勤務先[4]->text().isEmpty() && w2.Txt備考[4]->text().isEmpty());
    QCOMPARE(db::scalar(共通接続, "SELECT 名前 FROM 顧客家族 WHERE 顧客ID = '100002'").toString(), QString("他人の妻"));
  }

  void savingEmptyRowsDeletesTheFamily() {
    準備 p;
    家族("100001", "0001", "妻");
    FamilyScreen w;
    開く(w);
    w.Txt続柄[1]->clear();
    w.Txt名前[1]->clear();
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QVERIFY(全行().isEmpty());
  }

  void keysAndChecks() {
    準備 p;
    FamilyScreen w;
    開く(w);
    // Row 10 is the last, so confirming its remarks leads back to the first row.
    打つ(w.Txt備考[10], "");
    QCOMPARE(QApplication::focusWidget(), w.Txt続柄[1]);
    QVERIFY(w.Com熟語選択->isVisibleTo(&w));
    QCOMPARE(w.Com熟語選択->text(), QString("[F9] 続柄参照"));
    w.Txt続柄[1]->setText("おじ");
    // A relation not in MT_続柄 is cleared without a message on leaving the field, and the lookup
    // button disappears with the focus.
    QTest::keyClick(w.Txt続柄[1], Qt::Key_Tab);
    QVERIFY(w.Txt続柄[1]->text().isEmpty());
    QVERIFY(!w.Com熟語選択->isVisibleTo(&w));
    打つ(w.Txt生年月日[2], "S45/13/01");
    QCOMPARE(p.msg.本文一覧(), QStringList{"生年月日の入力間違い"});
    QCOMPARE(QApplication::focusWidget(), w.Txt生年月日[2]);
    // Forgets the first message so that the next check sees only what saving reports. The bad date
    // is still in row 2, so the save is refused as well.
    p.msg.消去();
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧(), QStringList{"[ 2 ]行目の 日付の設定間違い"});
    QVERIFY(w.isVisible() && 全行().isEmpty());
  }

  void dateButton_data() {
    QTest::addColumn<int>("ボタン");
    QTest::addColumn<bool>("今日");
    QTest::newRow("左") << int(Qt::LeftButton) << false;
    QTest::newRow("右") << int(Qt::RightButton) << true;
  }
  void dateButton() {
    QFETCH(int, ボタン);
    QFETCH(bool, 今日);
    準備 p;
    FamilyScreen w;
    開く(w);
    w.Txt生年月日[3]->setFocus();
    w.Txt生年月日[3]->setText("S 45 03 10");
    QVERIFY(w.Com日付入力->isVisibleTo(&w));
    QString 年;
    // The handler is set up before the button is pressed, since the press opens a dialog that has
    // to be closed from within.
    testsupport::開いたら<DateEntryDialog>([&](DateEntryDialog* d) {
      年 = d->Txt年->text();
      QTest::mouseClick(d->Com完了, Qt::LeftButton);
    });
    QTest::mousePress(w.Com日付入力, Qt::MouseButton(ボタン));
    // The left button opens the dialog on the field's own date, year 45; the right one opens it on
    // today.
    QCOMPARE(年.contains("45"), !今日);
    QCOMPARE(w.focusWidget(), w.Txt職業[3]);
    QVERIFY(!w.Com日付入力->isVisibleTo(&w));
    if (!今日) QCOMPARE(w.Txt生年月日[3]->text(), QString("S 45 03 10"));
  }
};

TRELMONT_TEST_MAIN(TestFamily)
#include "tst_family.moc"
