#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QScreen>
#include <QScrollBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "platform/msgbox.h"
#include "platform/ui/fonts.h"
#include "platform/ui/widgets_layers.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

namespace {

// Shows the box through the Widgets layer, runs 見る on it once it is shown
// and answers its first button.
void 表示して見る(const QString& 本文, int 形式, const std::function<void(QMessageBox*)>& 見る) {
  const testsupport::暫定 仮(msgbox::設定, msgbox::Handler{});
  widgets_layers::導入();
  QTimer 時計;
  QObject::connect(&時計, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    時計.stop();
    見る(box);
    box->buttons().value(0)->click();
  });
  時計.start(10);
  msgbox::MsgBox(本文, 形式);
  時計.stop();
}

// The rows of a picture that hold ink, as bands of [first, last] rows.
QList<QPair<int, int>> 墨の帯(const QImage& img) {
  QList<QPair<int, int>> 帯;
  for (int y = 0; y < img.height(); ++y) {
    bool 墨 = false;
    for (int x = 0; x < img.width() && !墨; ++x) 墨 = qGray(img.pixel(x, y)) < 128;
    if (!墨) continue;
    if (!帯.isEmpty() && 帯.last().second == y - 1)
      帯.last().second = y;
    else
      帯 << qMakePair(y, y);
  }
  return 帯;
}

}  // namespace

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
    const testsupport::暫定 仮(msgbox::設定, msgbox::Handler{});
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
    const testsupport::暫定 仮(msgbox::設定, msgbox::Handler{});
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
    const testsupport::暫定 仮(msgbox::設定, msgbox::Handler{});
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
    QFont 太 = QApplication::font();
    太.setBold(true);
    QVERIFY(!題.isEmpty());
    QVERIFY2(幅 >= QFontMetrics(太).horizontalAdvance(題) + 96, qPrintable(QString::number(幅)));
  }

  // In the program's own font the lines of a message stand apart: a blank
  // of at least a quarter of the font's height between one line's letters
  // and the next's.
  void linesOfAMessageStandApart() {
    const QFont 前 = QApplication::font();
    QApplication::setFont(screen_font::既定());
    const QString 本文 = "貸借対照表\r\n損益計算書\r\n経費明細\r\nの 各帳簿を印刷します\r\nよろしいですか";
    QList<QPair<int, int>> 帯;
    int 字高 = 0;
    表示して見る(本文, msgbox::vbYesNo, [&](QMessageBox* box) {
      // The message's part of the box: above the buttons.
      const auto* 釦 = box->findChild<QDialogButtonBox*>();
      QVERIFY(釦);
      const QImage img = box->grab(QRect(0, 0, box->width(), 釦->geometry().top())).toImage();
      帯 = 墨の帯(img);

      字高 = QFontMetrics(QApplication::font()).height();
    });
    QApplication::setFont(前);
    QCOMPARE(帯.size(), 5);
    for (int i = 1; i < 帯.size(); ++i)
      QVERIFY2(帯[i].first - 帯[i - 1].second - 1 >= 字高 / 4,
               qPrintable(QString("line %1: %2 blank rows").arg(i).arg(帯[i].first - 帯[i - 1].second - 1)));
  }

  // A line too long for the box breaks at a blank between its words, not
  // inside one ("しま" / "す"), wherever the path before it ends (each path
  // fits a line of its own).
  void longLinesBreakBetweenWords_data() {
    QTest::addColumn<int>("長さ");
    for (int n : {20, 24, 28, 32, 36, 40}) QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void longLinesBreakBetweenWords() {
    QFETCH(int, 長さ);
    const QFont 前 = QApplication::font();
    QApplication::setFont(screen_font::既定());
    const QString 先 = "/home/shop/" + QString(長さ, u'b') + "/";
    const QString 本文 = "ハードディスクの 帳簿 ﾃﾞｰﾀｰを\r\nバックアップ先 [ " + 先 + " ] へ ﾊﾞｯｸｱｯﾌﾟ(ｺﾋﾟｰ)します\r\nよろしいですか";
    QStringList 行々;
    表示して見る(本文, msgbox::vbYesNo + msgbox::vbExclamation, [&](QMessageBox* box) {
      auto* 欄 = box->findChild<QTextEdit*>(QStringLiteral("本文欄"));
      QVERIFY(欄);
      for (QTextBlock b = 欄->document()->begin(); b.isValid(); b = b.next()) {
        QTextLayout* l = b.layout();
        for (int i = 0; i < l->lineCount(); ++i) 行々 << b.text().mid(l->lineAt(i).textStart(), l->lineAt(i).textLength());
      }
    });
    QApplication::setFont(前);
    // The lines shown, paragraph by paragraph: each but a paragraph's last
    // ends at a blank.
    const QString 全部 = 行々.join(" / ");
    qsizetype i = 0;
    for (const QString& 段 : QString(本文).replace("\r\n", "\n").split('\n')) {
      QString 読んだ;
      while (i < 行々.size() && 読んだ != 段) {
        if (!読んだ.isEmpty()) QVERIFY2(読んだ.endsWith(' '), qPrintable(全部));
        読んだ += 行々[i++];
      }
      QCOMPARE(読んだ, 段);
    }
    QCOMPARE(i, 行々.size());
  }

  // A message longer than the screen is tall: the box stays on the screen and
  // its message scrolls, down to its last line.
  void longMessageScrollsOnTheScreen_data() {
    QTest::addColumn<int>("行数");
    QTest::newRow("a few lines") << 5;
    QTest::newRow("longer than the screen") << 150;
  }
  void longMessageScrollsOnTheScreen() {
    QFETCH(int, 行数);
    QStringList 行々;
    for (int i = 1; i <= 行数; ++i) 行々 << QString("違算品目 [ %1 ] 点").arg(i);
    QRect 枠, 画面;
    int 範囲 = -1, 頁 = 0, 行送り = 0;
    表示して見る(行々.join("\r\n"), msgbox::vbYesNo + msgbox::vbQuestion, [&](QMessageBox* box) {
      枠 = box->frameGeometry();
      画面 = box->screen()->availableGeometry();
      行送り = box->fontMetrics().lineSpacing();
      for (QScrollBar* b : box->findChildren<QScrollBar*>())
        if (b->isVisible() && b->orientation() == Qt::Vertical) {
          範囲 = b->maximum();
          頁 = b->pageStep();
        }
    });
    QVERIFY2(画面.contains(枠), qPrintable(QString("%1x%2 at %3,%4").arg(枠.width()).arg(枠.height()).arg(枠.x()).arg(枠.y())));
    if (行数 * 行送り < 画面.height() / 2) {
      QCOMPARE(範囲, -1);  // no scroll bar
    } else {
      QVERIFY(範囲 > 0);
      QVERIFY2(範囲 + 頁 >= 行数 * 行送り, qPrintable(QString("%1 + %2").arg(範囲).arg(頁)));
    }
  }

  // A box keeps the keyboard while it is up: the window it stands over,
  // activated late (a window manager's answer to a request made before the
  // box opened), hands it back to the box, so Return answers it.
  void theBoxKeepsTheKeyboard() {
    QWidget 主;
    主.resize(400, 300);
    主.show();
    主.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&主));
    bool 取り戻した = false;
    int 答え = -1;
    {
      const testsupport::暫定 仮(msgbox::設定, msgbox::Handler{});
      widgets_layers::導入();
      QTimer 時計;
      QObject::connect(&時計, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || QApplication::activeWindow() != box) return;
        時計.stop();
        主.windowHandle()->requestActivate();
        QTest::qWait(50);
        取り戻した = QTest::qWaitFor([&] { return QApplication::activeWindow() == box; }, 2000);
        QTest::keyClick(QApplication::activeWindow() ? QApplication::activeWindow() : box, Qt::Key_Return);
        if (box->isVisible()) box->buttons().value(0)->click();
      });
      時計.start(10);
      答え = msgbox::MsgBox("簡単入力用仕訳データには　まだ 何も記録されてません。", msgbox::vbYesNo);
    }
    QVERIFY(取り戻した);
    QCOMPARE(答え, int(msgbox::vbYes));
  }

  void endIsCaught() {
    testsupport::EndCatcher c;
    QVERIFY_THROWS_EXCEPTION(program_end::終了, program_end::endProgram(1));
    QCOMPARE(c.回数(), 1);
  }
};

TRELMONT_TEST_MAIN(TestMsgbox)
#include "tst_msgbox.moc"
