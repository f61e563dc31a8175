#include <QtTest>

#include "platform/msgbox.h"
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

  void endIsCaught() {
    testsupport::EndCatcher c;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, program_end::endProgram(1));
    QCOMPARE(c.回数(), 1);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestMsgbox)
#include "tst_msgbox.moc"
