/*
 * Checks services shared by the screens: failure notices, month and year lists, input hints, the
 * refresh of open book screens and the calls made through the screen registry. The failure tests
 * hand 障害表示 an action that throws and read the box from a responder in place of a user. The
 * refresh tests show screens, call 帳簿画面再表示 and compare what was called, either in the list shared
 * by the placeholders or in a built screen's own list. That shared list outlives a single test, so
 * it is cleared just before the step being checked.
 */
#include <QtTest>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <optional>
#include <sys/fsuid.h>
#include <sys/stat.h>

#include "common/eras.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/ui/ledger_refresh.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/file_read.h"
#include "platform/records.h"
#include "tests/support/book_lock.h"
#include "tests/support/failing_disk.h"
#include "tests/support/fixture.h"
#include "tests/support/hint_accounts.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// Adds to the rows the book already holds; the months differ only in 処理年月, and one call gives them
// all the same 処理年度.
void 月度追加(const QStringList& months, const QString& 年度) {
  for (const QString& m : months)
    db::exec(共通接続,
             "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)",
             {m, 年度});
}

QStringList 項目(const QComboBox& c) {
  QStringList items;
  for (int i = 0; i < c.count(); ++i) items << c.itemText(i);
  return items;
}

// Stacking order runs from the bottom to the top, so the last window is the front one. An empty
// area gives an empty name.
QString 最前面(QMdiArea& area) {
  const auto order = area.subWindowList(QMdiArea::StackingOrder);
  return order.isEmpty() ? QString() : order.last()->widget()->objectName();
}

// A built book screen as the refresh reaches it.
class 試験帳簿 : public QWidget, public 再表示可能 {
 public:
  // The refresh finds a screen by its object name, so the name given here decides whether and how
  // it is called.
  explicit 試験帳簿(const QString& 名前) { setObjectName(名前); }
  void 再表示(const QString& モード) override { 記録 << モード; }
  QStringList 記録;
};

}  // namespace

class TestScreenServices : public QObject {
  Q_OBJECT
 private slots:
  // A failed action's message is the shop's words (and what is already
  // done, when the screen says so); the screen's name, SQLite's text and the
  // statement are its detail.
  void faultNoticeSpeaksToTheShop_data() {
    QTest::addColumn<QString>("preface");
    QTest::newRow("alone") << QString();
    QTest::newRow("after a commit") << QString("売上は 保存しました");
  }
  void faultNoticeSpeaksToTheShop() {
    QFETCH(QString, preface);
    testsupport::TempBooks books;
    QWidget 画面;
    画面.setObjectName("会計_仕入売上処理");
    // The notice is given this child box and not the screen, yet the detail has to name 会計_仕入売上処理,
    // so the name must be found through the parent.
    auto* 欄 = new QLineEdit(&画面);
    testsupport::MsgResponder r;
    // Starts as true so that only a false returned by 障害表示 satisfies the check below.
    bool 成功 = true;
    {
      // The other workstation's write lock lasts for this block only. The statement sets the value
      // to itself, so the book would be unchanged even if it went through.
      testsupport::他端末の占有 占有(testsupport::他端末の占有::書込み);
      成功 = 障害表示(
          欄, [] { db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = 設定値 WHERE 設定項目 = 'RND'"); }, preface);
    }
    QVERIFY(!成功);
    QCOMPARE(r.件数(), 1);
    const msgbox::Request& 箱 = r.記録()[0];
    const QString 何 = "他の端末が 帳簿データを 使用中です\r\rしばらく待ってから もう一度 操作して下さい";
    // With a preface the body reads 売上は 保存しました, a blank line, then the reason; without one no
    // leading blank line may remain.
    QCOMPARE(箱.本文, preface.isEmpty() ? 何 : preface + "\r\r" + 何);
    QCOMPARE(箱.形式, msgbox::vbOKOnly | msgbox::vbCritical);
    QVERIFY2(箱.詳細.startsWith("画面 [ 会計_仕入売上処理 ]\r\r"), qPrintable(箱.詳細));
    QVERIFY2(箱.詳細.contains("database is locked"), qPrintable(箱.詳細));
    QVERIFY2(箱.詳細.contains("UPDATE 各種設定値"), qPrintable(箱.詳細));
  }

  // A failure again while the notice is up (a box losing its focus to the
  // notice and saving, the book still busy) is not a second box over the
  // first, which would take the click meant for the window; once the notice
  // is closed the next failure is told.
  void aFailureWhileTheNoticeIsUpIsToldOnce() {
    QWidget 画面;
    画面.setObjectName("会計_仕入売上処理");
    const auto 使用中 = [] { throw db::DbError(db::ErrorKind::Busy, 5, "database is locked [BEGIN IMMEDIATE]"); };
    int 件数 = 0;
    bool 二度目 = true;
    // Stands in for the user at the box and fails again before answering. The count goes up before
    // the nested call, so a second box would make it 2 and would not nest any further.
    const msgbox::Handler 前 = msgbox::設定([&](const msgbox::Request&) {
      if (++件数 == 1) 二度目 = 障害表示(&画面, 使用中);  // run by the notice's own loop
      return int(msgbox::vbOK);
    });
    const bool 一度目 = 障害表示(&画面, 使用中);
    // The handler refers to this test's locals, so the previous one goes back before the responder
    // below takes over.
    msgbox::設定(前);
    QVERIFY(!一度目);
    QVERIFY(!二度目);
    QCOMPARE(件数, 1);
    // With the first notice answered, the same failure must bring up a box again; a mark left set
    // from the nested call would silence it.
    testsupport::MsgResponder r;
    QVERIFY(!障害表示(&画面, 使用中));
    QCOMPARE(r.件数(), 1);
  }

  // A database file of the program's own beside the book (an exchange
  // file) that cannot be read or written is told as that file, by its name
  // and folder; a failure of the book keeps the book's words.
  void aFileBesideTheBookIsToldByName_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("begins");
    QTest::newRow("damaged, read") << "damaged read"
                                   << "ファイルを 読み込めませんでした\r\rファイルが 壊れているか 形式が 違います\r\r";
    QTest::newRow("no table, read") << "no table" << "ファイルを 読み込めませんでした\r\r";
    QTest::newRow("held, read") << "held" << "ファイルを 読み込めませんでした\r\r他の プログラムが ファイルを 使用中です\r\r";
    QTest::newRow("damaged, written") << "damaged write" << "ファイルが 壊れているか 形式が 違うため 書き込めません\r\r";
    QTest::newRow("read-only, written") << "read-only" << "読み取り専用のため 書き込めません\r\r";
  }
  void aFileBesideTheBookIsToldByName() {
    QFETCH(QString, how);
    QFETCH(QString, begins);
    testsupport::TempBooks books;
    QTemporaryDir d;
    const QString f = d.filePath("交換.mdb");
    // The damaged file holds plain text instead of a database. The other cases get a real database
    // with the table 表, so "no table" lacks only the table that is asked for.
    if (how.startsWith("damaged")) {
      QFile t(f);
      QVERIFY(t.open(QIODevice::WriteOnly));
      t.write("帳簿では ありません");
    } else {
      db::Connection c;
      c.create(f);
      db::exec(c, "CREATE TABLE 表 (値 TEXT)");
    }
    // Declared outside the branch so that the lock is still held when the second connection tries
    // to read; in the other cases it stays unopened.
    db::Connection 占有;
    if (how == "held") {
      占有.open(f);
      db::exec(占有, "PRAGMA locking_mode=EXCLUSIVE");
      db::exec(占有, "BEGIN EXCLUSIVE");
    }
    QWidget 画面;
    画面.setObjectName("補_仕訳簡単データ受信");
    testsupport::MsgResponder r;
    // Chooses both the wording and the statement. "read-only" counts as writing although the file
    // is opened read-only, because the INSERT is what has to fail.
    const bool 書く = how == "damaged write" || how == "read-only";
    QVERIFY(!障害表示(&画面, [&] {
      // Opening and executing both lie inside the wrapper, so the file is named whichever of the
      // two fails.
      失敗説明::別ファイルで(f, 書く, [&] {
        db::Connection c;
        c.open(f, how == "damaged write" ? db::OpenMode::ReadWrite : db::OpenMode::ReadOnly, 0);
        db::exec(c, 書く ? "INSERT INTO 表 VALUES ('x')" : "SELECT * FROM 簡単入力用仕訳データ");
      });
    }));
    QCOMPARE(r.件数(), 1);
    QCOMPARE(r.記録()[0].本文, begins + "ファイル [ 交換.mdb ]\rフォルダー [ " + QDir::toNativeSeparators(d.path()) + " ]");
    QVERIFY2(r.記録()[0].詳細.contains(f), qPrintable(r.記録()[0].詳細));
    r.消去();
    // The same kind of error outside the wrapper must speak of the book again, which shows that
    // the file's name does not linger after the earlier throw.
    QVERIFY(!障害表示(&画面, [] { throw db::DbError(db::ErrorKind::NotADatabase, 26, "file is not a database"); }));
    QCOMPARE(r.記録().value(0).本文, QString("帳簿データが 壊れているか 帳簿データでは ありません"));
  }

  // A book cut down by hand or by a damage: the box names what it lacks.
  void aMissingColumnOrTableIsNamed_data() {
    QTest::addColumn<QString>("drop");
    QTest::addColumn<QString>("words");
    QTest::newRow("column") << "ALTER TABLE MT_顧客台帳 DROP COLUMN 電話番号"
                            << "帳簿データが 壊れています\r\r表 [ MT_顧客台帳 ] に 列 [ 電話番号 ] が 有りません";
    QTest::newRow("table") << "DROP TABLE MT_顧客台帳" << "帳簿データが 壊れています\r\r表 [ MT_顧客台帳 ] が 有りません";
  }
  void aMissingColumnOrTableIsNamed() {
    QFETCH(QString, drop);
    QFETCH(QString, words);
    testsupport::TempBooks books;
    db::exec(共通接続, drop);
    QWidget 画面;
    testsupport::MsgResponder r;
    // Both cases run one query. When the table is gone its column is gone too, and the message
    // must then name the table alone.
    QVERIFY(!障害表示(&画面, [&] {
      db::Query q(共通接続, "SELECT 顧客ID, " + db::識別子("電話番号") + " FROM " + db::識別子("MT_顧客台帳"));
      while (q.next()) {
      }
    }));
    QCOMPARE(r.本文一覧(), QStringList{words});
  }

  // A failure says what it comes from: the disk that failed a read, the
  // column the book lacks, other workstations writing, the permission a
  // settings file's write lacks; never a fault of the book where it is none.
  void aFailureSaysWhereItComesFrom_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("words");  // {data} and {dir} stand for the folders
    QTest::newRow("a page the disk cannot read, in a list")
        << "disk" << "帳簿の 読み書きで ディスクの エラーが 発生しました\r\rファイル [ 財務.MDB ]\rフォルダー [ {data} ]\r\r"
                     "ディスク または ネットワークの 接続を 確かめて下さい";
    QTest::newRow("a column read by its name that the book lacks")
        << "column" << "帳簿データが 壊れています\r\r表 [ MT_顧客台帳 ] に 列 [ 電話番号2 ] が 有りません";
    QTest::newRow("a backup given up while other workstations write")
        << "busy" << "他の端末が 帳簿データに 書込み中のため 帳簿を 写せませんでした\r\r"
                     "しばらく待ってから もう一度 操作して下さい";
    QTest::newRow("a settings file this user may not write")
        << "permission" << "設定ファイルを 読み書き出来ません\r\rこの 利用者には ファイルへの 書込みが 許されていません\r\r"
                           "ファイル [ 各プリンター.dat ]\rフォルダー [ {dir} ]";
  }
  void aFailureSaysWhereItComesFrom() {
    QFETCH(QString, how);
    QFETCH(QString, words);
    testsupport::TempBooks books;
    QTemporaryDir d;
    // A placeholder occurs only in the row that needs it, so the replacements leave the other rows
    // as they are.
    words.replace("{data}", QDir::cleanPath(books.dataFolder())).replace("{dir}", d.path());
    QWidget 画面;
    testsupport::MsgResponder r;
    std::function<void()> 処理;
    // Held in an optional because only the disk case has one, and so that it can be taken away
    // before the result is compared.
    std::optional<testsupport::壊れかけの円盤> disk;
    if (how == "disk") {
      // only the customers' first page lies on a bad sector
      const qint64 頁 = db::scalar(共通接続, "SELECT rootpage FROM sqlite_master WHERE name = 'MT_顧客台帳'").toLongLong();
      const qint64 頁長 = db::scalar(共通接続, "PRAGMA page_size").toLongLong();
      // Closed after the page number and size are read, then opened again once the failing disk is
      // in place, so that no page cached earlier can answer the query.
      共通接続.close();
      // SQLite counts pages from 1, so page n starts at (n - 1) times the page size: page 5 of
      // 4096 bytes covers the bytes from 16384 up to 20480.
      disk.emplace(books.bookFile(), testsupport::壊れかけの円盤::読めない所{(頁 - 1) * 頁長, 頁長});
      共通接続.open(books.bookFile());
      処理 = [] {
        db::Query q(共通接続, "SELECT * FROM MT_顧客台帳 ORDER BY 顧客ID");
        while (q.next()) {
        }
      };
    } else if (how == "column") {
      // SELECT * still succeeds without the column, so the failure comes only when a fetched row
      // is asked for it by name. The table needs at least one row for that.
      db::exec(共通接続, "ALTER TABLE MT_顧客台帳 DROP COLUMN 電話番号2");
      処理 = [] {
        db::Query q(共通接続, "SELECT * FROM MT_顧客台帳 ORDER BY 顧客ID");
        while (q.next()) (void)q.text("電話番号2");
      };
    } else if (how == "busy") {
      // Thrown by hand with SQLite's busy code 5; no copy is attempted, only the wording is under
      // test.
      処理 = [&] { throw db::複写エラー(books.bookFile(), "database is locked", 5); };
    } else {
      if (::geteuid() != 0) QSKIP("a file of another user needs root to be made");
      const QString f = d.filePath("各プリンター.dat");
      // Written as root first, so the file exists and belongs to root when the other user tries to
      // change it.
      records::RecordFile(f, 100).書込み(1, QByteArray(100, ' '));
      // QTemporaryDir keeps its folder closed to other users. Opening it for search makes the
      // file's own permission the thing that fails, not the way to it.
      QVERIFY(::chmod(QFile::encodeName(d.path()).constData(), 0755) == 0);
      // Takes the path by value, since f is gone by the time the action runs below. Only the ids
      // Linux uses for file access change; the process stays root otherwise.
      処理 = [f] {
        ::setfsgid(65534);
        ::setfsuid(65534);
        // The write below throws, so a destructor gives root's ids back on the way out, before the
        // notice is built.
        struct 戻す {
          ~戻す() {
            ::setfsuid(0);
            ::setfsgid(0);
          }
        } 戻し;
        records::RecordFile(f, 100).書込み(1, QByteArray(100, 'x'));
      };
    }
    QVERIFY(!障害表示(&画面, 処理));
    disk.reset();
    QCOMPARE(r.本文一覧(), QStringList{words});
  }

  // A settings file or a small file that is no file: the box names it.
  void aBadSettingsFileIsNamed() {
    QTemporaryDir d;
    const QString f = d.filePath("各プリンター.dat");
    // Makes a folder under the file's name, so the path exists but cannot be read as a file.
    QVERIFY(QDir().mkpath(f));
    QWidget 画面;
    testsupport::MsgResponder r;
    // The two readers meet the same obstacle; the place is told in the same words and only the
    // first sentence tells a settings file from an ordinary one.
    QVERIFY(!障害表示(&画面, [&] { records::RecordFile(f, 100).読込み(1); }));
    QVERIFY(!障害表示(&画面, [&] { file_read::読む(f, 100); }));
    const QString 場所 = "ファイル [ 各プリンター.dat ]\rフォルダー [ " + QDir::toNativeSeparators(d.path()) + " ]";
    QCOMPARE(r.本文一覧(),
             (QStringList{"設定ファイルを 読み書き出来ません\r\rファイルの 場所に フォルダーが 置かれています\r\r" + 場所,
                          "ファイルを 読み込めませんでした\r\rファイルの 場所に フォルダーが 置かれています\r\r" + 場所}));
  }

  void monthListsFillBoxes() {
    testsupport::TempBooks books;
    年号表読込み();
    db::exec(共通接続, "DELETE FROM 主仕訳");
    月度追加({"202605", "202606"}, "2026");  // beside the starter's 202604
    // The era year is the western year less 2018, so 202604 is shown as R 08年 04月.
    const QStringList expected{"R 08年 04月", "R 08年 05月", "R 08年 06月"};

    QComboBox combo;
    // A leftover item that must vanish: the month list replaces what the box held, and a second
    // call must not double it.
    combo.addItem("古い項目");
    処理年月リスト作成(QStringLiteral("202606"), &combo);
    QCOMPARE(項目(combo), expected);
    処理年月リスト作成(QStringLiteral("202606"), &combo);  // a screen's refresh builds it again
    QCOMPARE(項目(combo), expected);

    QListWidget list;
    list.addItem("古い項目");
    // The month passed is the last one listed, so 202605 lets April and May in and leaves June
    // out.
    処理年月リスト作成(QStringLiteral("202605"), &list);
    QCOMPARE(list.count(), 2);
    QCOMPARE(list.item(0)->text(), expected[0]);
    QCOMPARE(list.item(1)->text(), expected[1]);
  }

  void yearListAppends() {
    testsupport::TempBooks books;
    年号表読込み();
    // Puts the rows already in the book into 2026, so that together with the one added below
    // exactly two years exist.
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 処理年度 = '2026'");
    月度追加({"202704"}, "2027");
    QComboBox combo;
    combo.addItem("全年度");
    処理年度リスト作成(&combo);
    // The year list, unlike the month list, keeps what is there. 全年度 stays in front and the second
    // call adds R08 and R09 again, so a caller that wants them once must clear the box itself.
    処理年度リスト作成(&combo);
    QCOMPARE(項目(combo), (QStringList{"全年度", "R08", "R09", "R08", "R09"}));
  }

  void inputHintsOnBoxes() {
    testsupport::TempBooks books;
    testsupport::入力欄説明科目設定();
    // The account is written with blanks between its characters, and the hint must be found in
    // that form.
    QLineEdit edit("掛 売 上");
    edit.setToolTip("前の説明");
    // No hint exists for this account under 在庫調整, so the earlier tip must survive instead of being
    // emptied.
    入力欄説明設定(QStringLiteral("在庫調整"), &edit);
    QCOMPARE(edit.toolTip(), QString("前の説明"));
    入力欄説明設定(QStringLiteral("売上"), &edit);
    QCOMPARE(edit.toolTip(), QString("掛で 販売した時 この欄に 入力します"));
    edit.setText("仕    入");  // no account with a hint: the last tip stays
    入力欄説明設定(QStringLiteral("売上"), &edit);
    QCOMPARE(edit.toolTip(), QString("掛で 販売した時 この欄に 入力します"));

    QComboBox combo;
    combo.addItems({"現    金", "当座預金"});
    // The second item is chosen so that a hint taken from the first one, 現    金, would show.
    combo.setCurrentIndex(1);
    入力欄説明設定(QStringLiteral("買掛支払"), &combo);
    QCOMPARE(combo.toolTip(), QString("買掛金を 小切手で 支払った時 この欄に 入力します"));
  }

  void refreshEachBookScreen_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("call");
    QTest::addColumn<bool>("toFront");
    // The mode 修正 is passed to this screen alone, and it is refreshed without being raised, as are
    // the other rows marked false.
    QTest::newRow("補_仕訳データー修正") << "補_仕訳データー修正" << "再表示(修正)" << false;
    QTest::newRow("各_決算書") << "各_決算書" << "再表示()" << false;
    QTest::newRow("各_総勘定元帳") << "各_総勘定元帳" << "再表示()" << true;
    QTest::newRow("各_買掛金帳") << "各_買掛金帳" << "再表示()" << true;
    QTest::newRow("各_仕入帳") << "各_仕入帳" << "再表示()" << true;
    QTest::newRow("各_請求書") << "各_請求書" << "再表示()" << true;
    QTest::newRow("商品帳簿") << "商品帳簿" << "再表示()" << false;
    QTest::newRow("商品出納帳") << "商品出納帳" << "再表示()" << true;
    QTest::newRow("会計_在庫調整") << "会計_在庫調整" << "再表示()" << true;
  }
  void refreshEachBookScreen() {
    QFETCH(QString, name);
    QFETCH(QString, call);
    QFETCH(bool, toFront);
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    area.addSubWindow(screen_registry::作成(name))->show();
    // Shown last so that it starts in front; whatever stands there afterwards tells whether the
    // refresh raised the book.
    area.addSubWindow(screen_registry::作成("各_試算表"))->show();  // not a book that follows journals
    QCOMPARE(最前面(area), QString("各_試算表"));
    PlaceholderScreen::全記録().clear();

    帳簿画面再表示();
    // The whole list is compared, so a call to 各_試算表 or a second call to the book would fail here
    // as well.
    QCOMPARE(PlaceholderScreen::全記録(), QStringList{name + "." + call});
    QCOMPARE(最前面(area), toFront ? name : QString("各_試算表"));
  }

  void refreshAfterASale() {
    QMdiArea area;
    area.resize(800, 600);
    area.show();
    area.addSubWindow(screen_registry::作成("各_総勘定元帳"))->show();
    area.addSubWindow(screen_registry::作成("商品帳簿"))->show();
    QCOMPARE(最前面(area), QString("商品帳簿"));
    PlaceholderScreen::全記録().clear();

    帳簿画面再表示();
    // Both books are refreshed, but only the ledger asks for the front, so it passes 商品帳簿, which
    // was on top before.
    QCOMPARE(PlaceholderScreen::全記録(), (QStringList{"各_総勘定元帳.再表示()", "商品帳簿.再表示()"}));
    QCOMPARE(最前面(area), QString("各_総勘定元帳"));
  }

  void refreshReachesBuiltScreens() {
    再表示手続き登録("補_仕訳データー修正");
    再表示手続き登録("各_総勘定元帳");
    // These are windows of their own without an MDI area, so the refresh must find open screens
    // outside one too.
    試験帳簿 browser("補_仕訳データー修正");
    試験帳簿 ledger("各_総勘定元帳");
    browser.show();
    ledger.show();
    PlaceholderScreen::全記録().clear();
    帳簿画面再表示();
    QCOMPARE(browser.記録, QStringList{"修正"});
    // A refresh without a mode still leaves one entry, an empty string, which is not the same as
    // never having been called.
    QCOMPARE(ledger.記録, QStringList{""});
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
  }

  // One call road: a built screen runs the procedure it registered, a
  // placeholder records it, a name the built screen lacks is a fault.
  void callRoad() {
    // The factory sets no object name, so the 試験_画面 seen below has to come from 作成.
    screen_registry::登録("試験_画面", [](QWidget* p) -> QWidget* { return new QWidget(p); });
    QStringList 受けた;
    screen_registry::手続き登録("試験_画面", "表示", [&](QWidget* w, const QStringList& a) {
      受けた << w->objectName() + ":" + a.join(",");
      return QVariant(a.size());
    });
    std::unique_ptr<QWidget> real(screen_registry::作成("試験_画面"));
    // The procedure returns the number of its arguments, so 2 shows that both arguments went in
    // and the result came back.
    QCOMPARE(screen_registry::呼出し(real.get(), "表示", {"100001", "全員"}).toInt(), 2);
    QCOMPARE(受けた, QStringList{"試験_画面:100001,全員"});
    QVERIFY(!screen_registry::未構築(real.get()));
    QVERIFY_THROWS_EXCEPTION(screen_registry::手続き未登録, screen_registry::呼出し(real.get(), "無い手続き"));

    PlaceholderScreen::全記録().clear();
    // Nothing is registered under this name, so 作成 supplies a placeholder that accepts any
    // procedure and returns an invalid value.
    std::unique_ptr<QWidget> stand(screen_registry::作成("試験_未構築"));
    QVERIFY(screen_registry::未構築(stand.get()));
    QVERIFY(!screen_registry::呼出し(stand.get(), "何でも", {"1"}).isValid());
    QCOMPARE(PlaceholderScreen::全記録(), QStringList{"試験_未構築.何でも(1)"});
    // No screen, or no procedure: nothing at all.
    QVERIFY(!screen_registry::呼出し(nullptr, "表示").isValid());
    QVERIFY(!screen_registry::呼出し(real.get(), {}).isValid());
    // Still the single entry from the first call: neither the unknown name nor the empty one ran
    // the registered procedure.
    QCOMPARE(受けた.size(), 1);
  }

  void closedScreensStayClosed() {
    試験帳簿 hidden("商品帳簿");  // made but not shown, or closed
    PlaceholderScreen::全記録().clear();
    帳簿画面再表示();
    QVERIFY(hidden.記録.isEmpty());
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
    // Refreshing must not open books either, so screens that were closed are still not showing.
    for (const char* n : {"各_総勘定元帳", "商品出納帳", "各_請求書"})
      QVERIFY(!screen_registry::表示中(QString::fromUtf8(n)));
  }
};

TRELMONT_TEST_MAIN(TestScreenServices)
#include "tst_screen_services.moc"
