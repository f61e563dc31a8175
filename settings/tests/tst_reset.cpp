#include <QtTest>

#include <QDir>
#include <QFile>

#include "common/globals.h"
#include "common/shell_hooks.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "settings/reset.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

void 書く(const QString& path, const QByteArray& data = "x") {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(data);
}

// The shell's installer in small: the starter book into the data folder.
struct 導入 {
  // Holds the hooks found at construction so that the destructor can put them back; the set in
  // force meanwhile has just this one hook filled in.
  shell_hooks::窓口 previous;
  導入() {
    shell_hooks::窓口 w;
    // The paths are read when the hook runs, not when it is set, so a later change of データ領域パス
    // counts. QFile::copy never overwrites: it returns false while a book file still stands at the
    // target.
    w.立上用データ導入 = [] {
      QDir().mkpath(データ領域パス + "ZUG");
      return QFile::copy(paths::プログラムフォルダ() + 帳簿ファイル名, データ領域パス + 帳簿ファイル名);
    };
    previous = shell_hooks::設定(w);
  }
  ~導入() { shell_hooks::設定(previous); }
};

// A marker row that only the working book has.
void 印を付ける() { db::exec(共通接続, "INSERT INTO 地区TBL (地区ID, 地区名, 並順) VALUES (99, '印', 1)"); }
bool 印有り() { return db::scalar(共通接続, "SELECT 1 FROM 地区TBL WHERE 地区ID = 99").isValid(); }

}  // namespace

class ResetTest : public QObject {
  Q_OBJECT
 private slots:
  void installsTheStarterData() {
    testsupport::TempBooks books;
    導入 installer;
    MsgResponder answers;
    // One answer for each of the two questions; the closing message is the last box.
    answers.答え({msgbox::vbYes, msgbox::vbYes});
    testsupport::BeepCounter beeps;
    印を付ける();
    書く(books.dataFolder() + "ZUG/ロゴ.bmp");
    書く(books.dataFolder() + "文面用データ.mdb");
    書く(books.dataFolder() + "利用者のメモ.txt");
    書く(books.dataFolder() + "保存/控え.txt");
    QVERIFY(購入時の状態に戻す());
    QVERIFY(共通接続.isOpen());
    // The connection is open again, but on the starter copy, which has no row 99.
    QVERIFY(!印有り());
    QVERIFY(!QFile::exists(books.dataFolder() + "ZUG/ロゴ.bmp"));
    QVERIFY(!QFile::exists(books.dataFolder() + "文面用データ.mdb"));
    // what the program does not own stays
    QVERIFY(QFile::exists(books.dataFolder() + "利用者のメモ.txt"));
    QVERIFY(QFile::exists(books.dataFolder() + "保存/控え.txt"));
    QCOMPARE(beeps.count, 1);
    QCOMPARE(answers.本文一覧().last(),
             "現在のデータは　全て消去され 購入時の状態に 戻りました。\r\rSorvane 終了後 再起動して下さい。");
    // Button 1 is the second one, No, so a stray Enter on either question resets nothing.
    QCOMPARE(answers.記録()[0].既定ボタン(), 1);
    QCOMPARE(answers.記録()[1].既定ボタン(), 1);
  }

  // The box count shows how far the reset got: 1 or 2 when a question is answered No, 3 when both
  // are answered Yes and an error box follows.
  void refusals_data() {
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("starter");
    QTest::addColumn<bool>("book");
    QTest::addColumn<int>("boxes");
    QTest::newRow("first No") << QList<int>{msgbox::vbNo} << true << true << 1;
    QTest::newRow("second No") << QList<int>{msgbox::vbYes, msgbox::vbNo} << true << true << 2;
    QTest::newRow("no starter") << QList<int>{msgbox::vbYes, msgbox::vbYes} << false << true << 3;
    QTest::newRow("no book file") << QList<int>{msgbox::vbYes, msgbox::vbYes} << true << false << 3;
  }
  void refusals() {
    QFETCH(QList<int>, answers);
    QFETCH(bool, starter);
    QFETCH(bool, book);
    QFETCH(int, boxes);
    testsupport::TempBooks books;
    導入 installer;
    MsgResponder r;
    for (int a : answers) r.答え({a});
    if (!starter) QFile::remove(books.programFolder() + 帳簿ファイル名);
    印を付ける();
    書く(books.dataFolder() + "ZUG/ロゴ.bmp");
    if (!book) {
      // the folder named holds no book file: the open one lives elsewhere
      データ領域パス = books.root() + "/別/";
      書く(データ領域パス + "ZUG/ロゴ.bmp");
    }
    QVERIFY(!購入時の状態に戻す());
    QCOMPARE(r.件数(), boxes);
    if (boxes == 3) QCOMPARE(r.記録().last().アイコン(), int(msgbox::vbCritical));
    QVERIFY(共通接続.isOpen());
    QVERIFY(印有り());
    // Looks through データ領域パス because the "no book file" row has moved it away from
    // books.dataFolder().
    QVERIFY(QFile::exists(データ領域パス + "ZUG/ロゴ.bmp"));
  }

  // A book file in the home folder itself: the home folder is not emptied.
  void homeFolderIsNeverEmptied() {
    testsupport::TempBooks books;
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes});
    const QByteArray home = qgetenv("HOME");
    // On Unix, Qt takes the home folder from HOME, so this turns the fixture's data folder into
    // the home folder while the book in it stays real.
    qputenv("HOME", books.dataFolder().toUtf8());
    QVERIFY(!購入時の状態に戻す());
    qputenv("HOME", home);
    QVERIFY(r.本文一覧().last().contains("消去出来ない場所です"));
    QVERIFY(QFile::exists(books.bookFile()));
    QVERIFY(共通接続.isOpen());
  }
};

TRELMONT_TEST_GUILESS_MAIN(ResetTest)
#include "tst_reset.moc"
