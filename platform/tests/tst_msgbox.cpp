#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "platform/msgbox.h"
#include "platform/ui/widgets_layers.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

class TestMsgbox : public QObject {
  Q_OBJECT
 private slots:
  void responderAnswersInTurnAndRecords() {
    testsupport::MsgResponder r;
    r.答え({msgbox::vbNo});
    QCOMPARE(msgbox::MsgBox("終了しますか?", msgbox::vbYesNo + msgbox::vbExclamation), int(msgbox::vbNo));
    QCOMPARE(msgbox::MsgBox("次", msgbox::vbYesNoCancel + msgbox::vbDefaultButton2), int(msgbox::vbYes));
    QCOMPARE(r.件数(), 2);
    QCOMPARE(r.記録()[0].アイコン(), int(msgbox::vbExclamation));
    QCOMPARE(r.記録()[0].ボタン(), int(msgbox::vbYesNo));
    QCOMPARE(r.記録()[1].既定ボタン(), 1);
  }

  void bareCarriageReturnBreaksTheLine() {
    QCOMPARE(msgbox::表示用本文("一\r二\r\n三\n四"), QString("一\n二\n三\n四"));
  }

  // The box shows the text it is given; what a programmer needs is behind
  // its detail button, and the responder keeps it.
  void detailIsBehindTheBoxsButton() {
    {
      testsupport::MsgResponder r;
      msgbox::MsgBox("保存できませんでした", msgbox::vbOKOnly, {}, "database is locked [BEGIN IMMEDIATE]");
      QCOMPARE(r.記録()[0].本文, QString("保存できませんでした"));
      QCOMPARE(r.記録()[0].詳細, QString("database is locked [BEGIN IMMEDIATE]"));
    }
    const msgbox::Handler 前 = msgbox::設定({});
    widgets_layers::導入();
    QString 本文, 詳細;
    QTimer 見る;
    QObject::connect(&見る, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      本文 = box->text();
      詳細 = box->detailedText();
      for (QAbstractButton* b : box->buttons())
        if (b->text() == "OK") b->click();
    });
    見る.start(10);
    const int 答え = msgbox::MsgBox("保存できませんでした\r\r他の端末が 使用中です", msgbox::vbOKOnly, {},
                                    "画面 [ 会計_仕入売上処理 ]\r\rdatabase is locked [BEGIN IMMEDIATE]");
    見る.stop();
    msgbox::設定(前);
    QCOMPARE(答え, int(msgbox::vbOK));
    QCOMPARE(本文, QString("保存できませんでした\n\n他の端末が 使用中です"));
    QCOMPARE(詳細, QString("画面 [ 会計_仕入売上処理 ]\n\ndatabase is locked [BEGIN IMMEDIATE]"));
  }

  void endIsCaught() {
    testsupport::EndCatcher c;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, program_end::endProgram(1));
    QCOMPARE(c.回数(), 1);
  }
};

TRELMONT_TEST_MAIN(TestMsgbox)
#include "tst_msgbox.moc"
