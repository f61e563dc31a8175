#include <QApplication>
#include <QDialog>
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

  // A box asked from a coloured window keeps the platform's own colours,
  // however the window took its colour.
  void boxKeepsItsOwnBackground_data() {
    QTest::addColumn<QString>("sheet");
    QTest::newRow("palette") << "";
    QTest::newRow("dialog style") << "QDialog { background: rgb(192,255,255); }";
    QTest::newRow("window style") << "QWidget { background: rgb(192,255,255); }";
  }
  void boxKeepsItsOwnBackground() {
    QFETCH(QString, sheet);
    QDialog 窓;
    if (sheet.isEmpty()) {
      QPalette p = 窓.palette();
      p.setColor(QPalette::Window, QColor(192, 255, 255));
      p.setColor(QPalette::Button, QColor(192, 255, 255));
      窓.setPalette(p);
      窓.setAutoFillBackground(true);
    } else {
      窓.setStyleSheet(sheet);
    }
    窓.show();
    窓.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&窓));
    const msgbox::Handler 前 = msgbox::設定({});
    widgets_layers::導入();
    QColor 地色;
    QWidget* 親 = nullptr;
    QTimer 見る;
    QObject::connect(&見る, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      親 = box->parentWidget();
      地色 = box->grab().toImage().pixelColor(2, 2);
      box->buttons().value(0)->click();
    });
    見る.start(10);
    msgbox::MsgBox("よろしいですか", msgbox::vbYesNo + msgbox::vbQuestion);
    見る.stop();
    msgbox::設定(前);
    QCOMPARE(親, &窓);
    QVERIFY2(地色 != QColor(192, 255, 255), qPrintable(地色.name()));
  }

  // A box with a short message is still as wide as its title and the title
  // bar's buttons, so the window manager shows the title whole.
  void boxIsAsWideAsItsTitle_data() {
    QTest::addColumn<QString>("本文");
    QTest::addColumn<QString>("題名");
    QTest::newRow("program's name") << "コピー 完了です" << "";
    QTest::newRow("own title") << "保存しました" << "仕入先の登録と訂正";
  }
  void boxIsAsWideAsItsTitle() {
    QFETCH(QString, 本文);
    QFETCH(QString, 題名);
    const msgbox::Handler 前 = msgbox::設定({});
    widgets_layers::導入();
    int 幅 = 0;
    QString 題;
    QTimer 見る;
    QObject::connect(&見る, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      幅 = box->width();
      題 = box->windowTitle();
      box->buttons().value(0)->click();
    });
    見る.start(10);
    msgbox::MsgBox(本文, msgbox::vbOKOnly + msgbox::vbInformation, 題名);
    見る.stop();
    msgbox::設定(前);
    QFont 太 = QApplication::font();
    太.setBold(true);
    QVERIFY(!題.isEmpty());
    QVERIFY2(幅 >= QFontMetrics(太).horizontalAdvance(題) + 96, qPrintable(QString::number(幅)));
  }

  void endIsCaught() {
    testsupport::EndCatcher c;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, program_end::endProgram(1));
    QCOMPARE(c.回数(), 1);
  }
};

TRELMONT_TEST_MAIN(TestMsgbox)
#include "tst_msgbox.moc"
