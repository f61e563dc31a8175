/*
 * Checks the server error dialog: the checklist texts it chooses for an error number and
 * description, the word each button returns, and its second use for a damaged book, with a long
 * path or an offered restore. FUN_MRROR_MSG blocks while the dialog is up, so the steps are set up
 * first and run inside it, copying what they see into locals for the comparisons afterwards. Most
 * tests go through 表示, which passes the fixed folder 領域; the long path test calls the dialog
 * itself because it needs a folder of its own.
 */
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "maintenance/backup.h"
#include "platform/db.h"
#include "common/globals.h"
#include "shell/server_error.h"
#include "shell/ui/server_error_dialog.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace msgbox;

namespace {

const QString 領域 = QStringLiteral("//SV01/DB_DATA13/");
constexpr int 未指定の失敗 = -2147467259;

// Differs from 未接続 only in its ending, a blank here and a full stop there. That ending is how the
// tests tell the untouched design text from the one set for a failed connection.
const QString 設計1 = QStringLiteral("サーバーが立ち上っていないか　接続されていません ");
const QString 未接続 = QStringLiteral("サーバーが立ち上っていないか　接続されていません。");
const QStringList 設計2から6 = {"サーバーに接続されていない", "サーバーが立ち上っていない", "サーバーにフォルダーがない",
                                "サーバーのフォルダーが共有になっていない", "サーバーの名前が違っている"};

// Label1 is the heading and Label2 to Label6 the checklist, in the order the expected lists use.
QStringList 見出しと一覧(ServerErrorDialog& d) {
  QStringList out;
  for (const char* n : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
    out << d.findChild<QLabel*>(QString::fromUtf8(n))->text();
  return out;
}

// Calls FUN_MRROR_MSG and runs 手順 on the dialog once it is up; a dialog
// the steps leave open is closed, so a failing test ends.
QString 表示(ServerErrorDialog& d, int 番号, const QString& 内容, std::function<void(ServerErrorDialog*)> 手順) {
  // Must come before the call below, which does not return until the dialog has closed.
  testsupport::開いたら残りは棄却<ServerErrorDialog>(手順);
  return d.FUN_MRROR_MSG(領域, 番号, 内容);
}

}  // namespace

class TestServerError : public QObject {
  Q_OBJECT
 private slots:
  void designTexts() {
    ServerErrorDialog d;
    QCOMPARE(d.objectName(), QString("補_サーバーエラー"));
    QCOMPARE(d.windowTitle(), QString("サーバーエラー"));
    QCOMPARE(d.findChild<QGroupBox*>("Frame1")->title(), QString("主な点検項目"));
    QCOMPARE(d.findChild<QLabel*>("Label8")->text(), QString("点検して下さい。"));
    QCOMPARE(d.findChild<QPushButton*>("Com再度")->text(), QString("再度"));
    QCOMPARE(d.findChild<QPushButton*>("Com領域変更")->text(), QString("データ領域変更"));
    QCOMPARE(d.findChild<QPushButton*>("Com終了")->text(), QString("システムの終了"));
    // The checklist sits in its frame.
    QCOMPARE(d.findChild<QLabel*>("Label2")->parentWidget(), d.findChild<QGroupBox*>("Frame1"));
  }

  void labels_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("expected");
    const QStringList 設計 = QStringList{設計1} + 設計2から6;
    const QStringList 未接続版 = QStringList{未接続} + 設計2から6;
    const QStringList ファイル版 = {"サーバーの 帳簿データーが見つかりませんでした。", "サーバーの フォルダー", 領域 + "　から",
                                    "帳簿データが削除されています。", "", ""};
    // The texts change only for this number together with a description that begins in a known
    // way. ファイル名 and パス lead to the unconnected heading, ファイル followed by a quoted path to the
    // missing-file list; other descriptions keep the design texts.
    QTest::newRow("ファイル名が正しくありません") << 未指定の失敗 << "ファイル名が正しくありません。" << 未接続版;
    // The same description under another number changes nothing, so the wording alone does not
    // decide.
    QTest::newRow("同じ文で別の番号") << -2147217865 << "ファイル名が正しくありません。" << 設計;
    QTest::newRow("パス") << 未指定の失敗 << "パス '" + 領域 + "' は有効なパスではありません。" << 未接続版;
    QTest::newRow("ファイル") << 未指定の失敗 << "ファイル '" + 領域 + "財務.MDB' が見つかりません。" << ファイル版;
    // Blanks before the first word and between it and the quoted path must not prevent the match.
    QTest::newRow("前後の空白") << 未指定の失敗 << "  ファイル   '" + 領域 + "財務.MDB'" << ファイル版;
    QTest::newRow("別の番号のファイル") << 3044 << "ファイル '" + 領域 + "財務.MDB' が見つかりません。" << 設計;
    QTest::newRow("アポストロフィ無し") << 未指定の失敗 << "ディスクまたはネットワークにエラーがあります。" << 設計;
    QTest::newRow("他の語") << 未指定の失敗 << "データベース '" + 領域 + "' は開けません。" << 設計;
    QTest::newRow("空の内容") << 未指定の失敗 << "" << 設計;
  }
  void labels() {
    QFETCH(int, number);
    QFETCH(QString, description);
    QFETCH(QStringList, expected);
    ServerErrorDialog d;
    QStringList shown;
    表示(d, number, description, [&](ServerErrorDialog* w) { shown = 見出しと一覧(*w); });
    QCOMPARE(shown, expected);
  }

  // The same dialog asked again starts from its design texts.
  void secondCallStartsFromDesign() {
    ServerErrorDialog d;
    // This call replaces the heading and the checklist and blanks the last two labels, so anything
    // not reset would show in the second call.
    表示(d, 未指定の失敗, "ファイル '" + 領域 + "財務.MDB' が見つかりません。", [](ServerErrorDialog*) {});
    QStringList shown;
    表示(d, 0, "何か", [&](ServerErrorDialog* w) { shown = 見出しと一覧(*w); });
    QCOMPARE(shown, QStringList{設計1} + 設計2から6);
  }

  void results_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");
    // Only 再度 puts up a message before it returns. Closing the window gives an empty result,
    // distinct from the three button words.
    QTest::newRow("再度") << "Com再度" << "再度" << QStringList{"サーバーの点検確認後 OKボタンを押して下さい"};
    QTest::newRow("変更") << "Com領域変更" << "変更" << QStringList{};
    QTest::newRow("終了") << "Com終了" << "終了" << QStringList{};
    QTest::newRow("閉じる") << "close" << "" << QStringList{};
  }
  void results() {
    QFETCH(QString, action);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    testsupport::MsgResponder r;
    ServerErrorDialog d;
    // Starts as true so that the check below fails if the steps never ran.
    bool visibleAfter = true;
    const QString got = 表示(d, 未指定の失敗, "パス '" + 領域 + "' は有効なパスではありません。", [&](ServerErrorDialog* w) {
      if (action == "close") w->close();
      else QTest::mouseClick(w->findChild<QPushButton*>(action), Qt::LeftButton);
      visibleAfter = w->isVisible();
    });
    QCOMPARE(got, result);
    QVERIFY(!visibleAfter);
    QCOMPARE(r.本文一覧(), messages);
    if (!messages.isEmpty()) QCOMPARE(r.記録()[0].形式, vbOKOnly + vbExclamation);
  }

  // The damaged-book dialog names what is wrong in the shop's words; the
  // database's own text goes to the log only.
  void damagedBookReasons_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    // The column holds an int, so the kinds are converted here and cast back to ErrorKind in the
    // test.
    const int 破損 = int(db::ErrorKind::NotADatabase), 他 = int(db::ErrorKind::Other);
    QTest::newRow("empty file") << 破損 << 帳簿空番号 << "" << "ファイルが 空です (0 バイト)";
    // Here the error's text lists the missing tables and is repeated in brackets; in the rows
    // below, the database's English message must not appear in the reason.
    QTest::newRow("tables missing") << 破損 << 帳簿表欠落番号 << "主仕訳、仕訳帳" << "帳簿の 表が 有りません (主仕訳、仕訳帳)";
    QTest::newRow("not a database") << 破損 << 26 << "file is not a database" << "帳簿の ファイルではありません";
    QTest::newRow("damaged") << 破損 << 11 << "database disk image is malformed" << "ファイルの 一部が 壊れています";
    QTest::newRow("read failed") << 他 << 10 << "disk I/O error" << "帳簿を 読めません";
  }
  void damagedBookReasons() {
    QFETCH(int, kind);
    QFETCH(int, number);
    QFETCH(QString, text);
    QTEST(帳簿破損理由(db::DbError(db::ErrorKind(kind), number, text)), "reason");
  }

  // A damaged book is offered the restore when a backup is there: in a
  // registered destination, or where the last backup went.
  // A long book path is shown whole inside the frame, its file name
  // included: a smaller type where that is enough, else cut in the middle,
  // the whole path behind its tip.
  void longBookPathStaysInsideTheFrame_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("a little too long") << 70;
    QTest::newRow("far too long") << 400;
  }
  void longBookPathStaysInsideTheFrame() {
    QFETCH(int, length);
    // A damaged book's dialog reads the backup destinations of the program
    // folder: the test's own.
    testsupport::TempBooks books(false);
    帳簿ファイル名 = "財務.MDB";
    // With a length of 70 the folder has 11 + 70 + 1 = 82 characters, to which the file name adds
    // 6.
    const QString 長い = "/home/shop/" + QString(length, u'a') + "/";
    ServerErrorDialog d;
    QString 文, 枠外;
    testsupport::開いたら残りは棄却<ServerErrorDialog>([&](ServerErrorDialog* w) {
      auto* l = w->findChild<QLabel*>("Label3");
      文 = l->text();
      // Measured in the open dialog with the label's current font, since the type may have been
      // made smaller. A text that is too wide is kept in 枠外, so a failure shows it.
      if (l->fontMetrics().horizontalAdvance(文) > l->contentsRect().width()) 枠外 = 文;
      // Text that differs from the full path has been cut, and then the tip must hold the whole of
      // it.
      if (l->text() != 長い + 帳簿ファイル名) QCOMPARE(l->toolTip(), 長い + 帳簿ファイル名);
    });
    d.FUN_MRROR_MSG(長い, 帳簿破損番号, "ファイルの 一部が 壊れています");
    QCOMPARE(枠外, QString());
    // A cut in the middle has to leave both ends readable, the start of the path and the file
    // name.
    QVERIFY2(文.endsWith("財務.MDB") && 文.startsWith("/home/"), qPrintable(文));
  }

  void damagedBookOffersTheRestore_data() {
    QTest::addColumn<QString>("backup");
    QTest::addColumn<bool>("offered");
    QTest::newRow("none") << "none" << false;
    QTest::newRow("registered") << "registered" << true;
    QTest::newRow("last backup, not registered") << "last" << true;
  }
  void damagedBookOffersTheRestore() {
    QFETCH(QString, backup);
    QFETCH(bool, offered);
    testsupport::TempBooks books;
    const QString 先 = books.root() + "/BK/財務.MDB";
    QDir().mkpath(books.root() + "/BK");
    // Destination 1 names a folder that is never made, so the "none" row shows that a registered
    // path without a file behind it does not bring up the offer.
    backup::登録先書込み(1, books.root() + "/無い/財務.MDB");
    if (backup == "registered") {
      // Opening for writing creates an empty file, which the temporary QFile closes at once. Its
      // being there is enough for the offer.
      QFile(先).open(QIODevice::WriteOnly);
      backup::登録先書込み(2, 先);
    } else if (backup == "last") {
      // Answers the messages of the backup run and is gone before the dialog opens. The
      // destination is not registered, so only the record of the last backup can lead to it.
      testsupport::MsgResponder r;
      QCOMPARE(backup::バックアップ実行(先), int16_t(0));
    }
    ServerErrorDialog d;
    // Starts as the opposite of what is expected, so a dialog that never opened cannot pass.
    bool shown = !offered;
    表示(d, 帳簿破損番号, "ファイルの 一部が 壊れています", [&](ServerErrorDialog* w) {
      // For a damaged book the 再度 button serves as the restore button, and it is visible only when
      // there is a backup to restore.
      auto* 復元 = w->findChild<QPushButton*>("Com再度");
      shown = 復元->isVisible();
      // Its caption, longer than the design's "再度", is read whole, its
      // letters clear of the button's edges.
      if (shown) {
        QVERIFY2(復元->sizeHint().width() <= 復元->width(), qPrintable(復元->text()));
        QStyleOptionButton o;
        // The style is asked for the area it leaves to the caption, because the full width of the
        // button includes its borders.
        o.initFrom(復元);
        o.text = 復元->text();
        const QRect 中 = 復元->style()->subElementRect(QStyle::SE_PushButtonContents, &o, 復元);
        const int 字 = QFontMetrics(復元->font()).horizontalAdvance(復元->text());
        // Half a full-width blank each side, as a caption padded by hand.
        const int 余白 = QFontMetrics(復元->font()).horizontalAdvance(QStringLiteral("　"));
        // A caption 80 pixels wide with a blank of 13 needs 93 pixels inside the borders.
        QVERIFY2(中.width() - 字 >= 余白, qPrintable(QString("%1 + %2 in %3").arg(字).arg(余白).arg(中.width())));
      }
      // Leaves through 終了, so the restore is offered but not started.
      QTest::mouseClick(w->findChild<QPushButton*>("Com終了"), Qt::LeftButton);
    });
    QCOMPARE(shown, offered);
  }
};

TRELMONT_TEST_MAIN(TestServerError)
#include "tst_server_error.moc"
