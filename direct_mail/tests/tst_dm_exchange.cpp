/*
 * Saves layouts with pictures into temporary books, carries them out to an exchange folder and
 * into a second book, and compares the rows and the picture files with what was there before. A
 * layout passes through 保存 into the book and its ZUG folder, through 交換ファイル準備 and 持出し into the
 * exchange folder, and through 取込み into the book that is current. Library calls work on the global
 * 共通接続 and データ領域パス, so a test with two books must call 切替 before each half. The row helpers
 * flatten a layout to text lines, which lets book and exchange file be compared directly. Failures
 * are made with missing files, refusing triggers and a second connection.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/globals.h"
#include "direct_mail/dm_exchange.h"
#include "direct_mail/dm_layouts.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_main.h"

using testsupport::TempBooks;
using testsupport::行一覧;
namespace ex = dm_exchange;

namespace {

// Makes 共通接続 and the data folder those of the book.
void 切替(const TempBooks& b) {
  // The connection and the data folder have to change together: with only one of them switched,
  // rows would go to one book and pictures to the ZUG folder of the other. The connection may
  // still be open on the previous book, so it is closed first.
  共通接続.close();
  共通接続.open(b.bookFile());
  データ領域パス = b.dataFolder();
}

// A file that cannot be opened reads as empty, just like a file without bytes, so a comparison
// through this helper needs one side that is known to have content.
QByteArray 中身(const QString& パス) {
  QFile f(パス);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A layout with the pictures given as (slot, source path).
void 保存(const QString& 名, const QList<QPair<int, QString>>& 画像, const QString& 区分 = QStringLiteral("顧客基本")) {
  // Fills the 50 common, 3 greeting and 10 individual lines. An exception from 文面保存 passes out of
  // this helper, and the tests that expect a refused save rely on that.
  dm_layout::文面 d;
  d.区分TBL = 区分;
  d.用紙サイズ = QStringLiteral("B5");
  for (int i = 0; i < 50; ++i) d.共通文 << dm_layout::文行{.NO = i, .コメント = i == 3 ? QStringLiteral("ご案内") : QString()};
  for (int i = 0; i < 3; ++i) d.挨拶文 << dm_layout::文行{.NO = i, .コメント = QStringLiteral("拝啓"), .サイズ = 12};
  for (int i = 0; i < 10; ++i) d.個別文 << dm_layout::文行{.NO = i};
  for (const auto& p : 画像) {
    dm_layout::画像行 r;
    r.NO = p.first;
    r.取得先 = p.second;
    // This is only the wished-for name. The save may store another one when a different picture
    // already has it, as with map.jpg and map(2).jpg below.
    r.画像ファイル名 = QFileInfo(p.second).fileName();
    r.POSX = 10 + p.first;
    r.POSY = 20;
    r.サイズX = 2000;
    r.サイズY = 1500;
    r.表示有無 = 1;
    d.画像 << r;
  }
  QVERIFY(!dm_layout::文面保存(名, d));
}

// The names come sorted, so expected lists must be in name order too: "map(2).jpg" stands before
// "map.jpg" because the bracket sorts before the dot. A folder that does not exist gives an empty
// list.
QStringList ZUG一覧(const QString& フォルダ) {
  return QDir(フォルダ + "ZUG").entryList(QDir::Files, QDir::Name);
}

// Turns each row into "table:column=value|column=value", in rowid order, so equal lists also mean
// the rows were written in the same order. 用紙サイズ and 共通文組番号 are left out and cannot make a
// comparison fail; the first is null after an import even when the source layout was saved with
// B5.
QStringList 全行(db::Connection& c, const QString& 名) {
  QStringList r;
  for (const char* 表 : {"DM用紙向きデータ", "DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"}) {
    // A table name cannot be bound as a parameter, so it is quoted by 識別子 and joined into the
    // text, while the layout name is bound.
    db::Query q(c, "SELECT * FROM " + db::識別子(QString::fromUtf8(表)) + " WHERE F_NAME = ? ORDER BY rowid", {名});
    while (q.next()) {
      QStringList v;
      for (int i = 0; i < q.columnCount(); ++i)
        if (q.columnName(i) != "用紙サイズ" && q.columnName(i) != "共通文組番号") v << q.columnName(i) + "=" + q.text(i);
      r << QString::fromUtf8(表) + ":" + v.join("|");
    }
  }
  return r;
}

QStringList 帳簿全行(const QString& 名) { return 全行(共通接続, 名); }

// フォルダ must end with a slash, because the file name is joined to it as it is; ZUG一覧 needs the
// same.
QStringList 交換全行(const QString& フォルダ, const QString& 名) {
  db::Connection c;
  c.open(フォルダ + ex::交換ファイル名, db::OpenMode::ReadOnly);
  return 全行(c, 名);
}

}  // namespace

class TestDmExchange : public QObject {
  Q_OBJECT
 private slots:
  void picturesKeepTheirSlotsAndNames() {
    TempBooks b;
    QTemporaryDir 外1, 外2;
    QVERIFY(testsupport::書出し(外1.filePath("logo.WMF"), testsupport::試験メタファイル()));
    QVERIFY(testsupport::試験画像(外1.filePath("map.jpg"), "JPG", qRgb(0, 0, 255)));
    QVERIFY(testsupport::試験画像(外2.filePath("map.jpg"), "JPG", qRgb(255, 255, 0)));
    // The slots 2, 7 and 8 have gaps on purpose of the check: a save that renumbered them 0, 1, 2
    // would fail the comparison below.
    保存("案内", {{2, 外1.filePath("logo.WMF")}, {7, 外1.filePath("map.jpg")}, {8, 外2.filePath("map.jpg")}});
    QCOMPARE(行一覧("SELECT NO, 画像ファイル名 FROM DM画像データ WHERE F_NAME = ? ORDER BY NO", {"案内"}),
             QStringList({"2|logo.WMF", "7|map.jpg", "8|map(2).jpg"}));
    // Two same-named files from two folders stay two pictures.
    QCOMPARE(中身(b.dataFolder() + "ZUG/map.jpg"), 中身(外1.filePath("map.jpg")));
    QCOMPARE(中身(b.dataFolder() + "ZUG/map(2).jpg"), 中身(外2.filePath("map.jpg")));
    // Read back and saved again from ZUG itself: nothing new is copied.
    auto p = dm_layout::画像読込み("案内");
    QCOMPARE(p.size(), 3);
    dm_layout::文面 d;
    d.区分TBL = "顧客基本";
    // The source is now the very file that lies in ZUG under that name, so a copy made by mistake
    // would show as a further entry in the folder list.
    for (auto& r : p) r.取得先 = b.dataFolder() + "ZUG/" + r.画像ファイル名;
    d.画像 = p;
    QVERIFY(!dm_layout::文面保存("案内", d));
    QCOMPARE(ZUG一覧(b.dataFolder()), QStringList({"logo.WMF", "map(2).jpg", "map.jpg"}));
  }

  void aPictureThatCannotBeCopiedStopsTheSave() {
    TempBooks b;
    QTemporaryDir 外;
    QVERIFY(testsupport::試験画像(外.filePath("a.bmp"), "BMP"));
    保存("旧", {{0, 外.filePath("a.bmp")}});
    const QStringList 前 = 帳簿全行("旧");
    QVERIFY(testsupport::試験画像(外.filePath("b.bmp"), "BMP"));
    // The first picture can be copied and the second does not exist. The save must therefore undo
    // work already begun: neither b.bmp nor a changed row may stay behind.
    QVERIFY_THROWS_EXCEPTION(dm_layout::画像保存エラー,
                             保存("旧", {{0, 外.filePath("b.bmp")}, {1, 外.filePath("gone.bmp")}}));
    QCOMPARE(帳簿全行("旧"), 前);
    QCOMPARE(ZUG一覧(b.dataFolder()), QStringList({"a.bmp"}));
  }

  void twoWorkstationsSavingAtOnceLoseNoPicture() {
    TempBooks b;
    QTemporaryDir 外;
    QVERIFY(testsupport::試験画像(外.filePath("shared.bmp"), "BMP"));
    保存("A", {{0, 外.filePath("shared.bmp")}});
    // The other workstation's save holds the write lock while it copies its
    // picture and writes the row that names it.
    db::Connection 他;
    他.open(b.bookFile(), db::OpenMode::ReadWrite, 50);
    {
      db::Transaction t(他);
      QVERIFY(QFile::copy(外.filePath("shared.bmp"), b.dataFolder() + "ZUG/other.bmp"));
      // Layout B gets a picture row and no heading row, so it is the picture row alone that has to
      // keep other.bmp from being cleaned away.
      db::exec(他, "INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名) VALUES ('B', 0, 'other.bmp')");
      // This workstation's save of a layout without pictures would clean
      // ZUG: it waits for the lock instead of removing the other's file.
      共通接続.close();
      共通接続.open(b.bookFile(), db::OpenMode::ReadWrite, 50);
      // The save fails while the other transaction is open, and shared.bmp must survive because
      // the rows of A still name it.
      QVERIFY_THROWS_EXCEPTION(db::DbError, 保存("A", {}));
      QVERIFY(QFile::exists(b.dataFolder() + "ZUG/shared.bmp"));
      t.commit();
    }
    // With the lock gone the same save succeeds. No row names shared.bmp any more, so it goes,
    // while other.bmp is kept by the row of B.
    保存("A", {});
    QCOMPARE(ZUG一覧(b.dataFolder()), QStringList({"other.bmp"}));
  }

  // Each try puts one more A in front of the first dot, so "a.b.jpg" becomes "aA.b.jpg" and not
  // "a.bA.jpg". The result is empty when the name has no dot, or when the name itself and its
  // variants with one to eleven A are all taken.
  void clashNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("result");
    QTest::newRow("first") << "logo.bmp" << QStringList{"logo.bmp"} << "logoA.bmp";
    QTest::newRow("second") << "logo.bmp" << QStringList{"logo.bmp", "logoA.bmp"} << "logoAA.bmp";
    QTest::newRow("two dots") << "a.b.jpg" << QStringList{"a.b.jpg"} << "aA.b.jpg";
    QTest::newRow("no dot") << "logo" << QStringList{"logo"} << "";
    QStringList 全部{"x.bmp"};
    for (int i = 1; i <= 11; ++i) 全部 << "x" + QString(i, 'A') + ".bmp";
    QTest::newRow("eleven taken") << "x.bmp" << 全部 << "";
  }
  void clashNames() {
    QFETCH(QString, name);
    QFETCH(QStringList, taken);
    QFETCH(QString, result);
    QTemporaryDir d;
    for (const QString& t : taken) QVERIFY(testsupport::書出し(d.filePath(t), "x"));
    QCOMPARE(ex::FUNファイル名の変更(name, d.path()), result);
  }

  void exportThenImportCarriesTheLayoutWhole() {
    TempBooks 元(false), 先(false);
    QTemporaryDir 外, 持出先;
    切替(元);
    QVERIFY(testsupport::書出し(外.filePath("logo.WMF"), testsupport::試験メタファイル()));
    QVERIFY(testsupport::試験画像(外.filePath("photo.jpg"), "JPG"));
    保存("春の案内", {{0, 外.filePath("logo.WMF")}, {5, 外.filePath("photo.jpg")}}, "購入記録");
    const QString f = 持出先.path() + "/";
    // The exchange file and its ZUG folder must exist before 持出し writes to them.
    ex::交換ファイル準備(f);
    QVERIFY(QFileInfo(f + "ZUG").isDir());
    ex::持出し("春の案内", f, false);
    const QStringList 元行 = 帳簿全行("春の案内");
    QCOMPARE(交換全行(f, "春の案内"), 元行);
    QVERIFY(ex::FUN同名のファイル有無点検(f, "春の案内"));

    切替(先);
    // The other book already has a logo.WMF of its own.
    QDir().mkpath(先.dataFolder() + "ZUG");
    // Makes the names clash: the import has to store the incoming picture as logoA.WMF and leave
    // these bytes alone.
    QVERIFY(testsupport::書出し(先.dataFolder() + "ZUG/logo.WMF", "own"));
    ex::取込み("春の案内", f);
    // The expected rows are the source rows with one change, the new picture name. A renamed file
    // whose row still said logo.WMF would show the other book's picture.
    QStringList 期待 = 元行;
    期待.replaceInStrings("画像ファイル名=logo.WMF", "画像ファイル名=logoA.WMF");
    QCOMPARE(帳簿全行("春の案内"), 期待);
    QCOMPARE(中身(先.dataFolder() + "ZUG/logoA.WMF"), 中身(外.filePath("logo.WMF")));
    QCOMPARE(中身(先.dataFolder() + "ZUG/photo.jpg"), 中身(外.filePath("photo.jpg")));
    QCOMPARE(中身(先.dataFolder() + "ZUG/logo.WMF"), QByteArray("own"));
    // Only the first two characters are compared: the "1" of IS NULL and the separator. The time
    // behind them differs from run to run.
    QCOMPARE(行一覧("SELECT 用紙サイズ IS NULL, 登録日時 FROM DM用紙向きデータ WHERE F_NAME = ?", {"春の案内"}).value(0).left(2),
             "1|");
    // A second import of the same name is refused and writes nothing.
    QVERIFY_THROWS_EXCEPTION(ex::交換エラー, ex::取込み("春の案内", f));
  }

  void overwriteKeepsFilesOfOtherLayouts() {
    TempBooks b;
    QTemporaryDir 外, 持出先;
    const QString f = 持出先.path() + "/";
    QVERIFY(testsupport::試験画像(外.filePath("p.bmp"), "BMP", qRgb(1, 2, 3)));
    保存("甲", {{0, 外.filePath("p.bmp")}});
    ex::交換ファイル準備(f);
    ex::持出し("甲", f, false);
    // Another layout of the file names p.bmp too.
    {
      db::Connection c;
      c.open(f + ex::交換ファイル名);
      // The row of 乙 is written directly, so p.bmp in the exchange folder now belongs to two
      // layouts.
      db::exec(c, "INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名) VALUES ('乙', 0, 'p.bmp')");
    }
    const QByteArray 乙の絵 = 中身(f + "ZUG/p.bmp");
    // The third argument allows the existing layout to be replaced. Since 乙 still needs p.bmp, the
    // new copy for 甲 goes out as pA.bmp.
    ex::持出し("甲", f, true);
    QCOMPARE(交換全行(f, "甲").filter("DM画像データ").value(0).contains("画像ファイル名=pA.bmp"), true);
    QCOMPARE(中身(f + "ZUG/p.bmp"), 乙の絵);
    // An equal number of rows shows that the old rows of 甲 were replaced and not added to.
    QCOMPARE(交換全行(f, "甲").size(), 帳簿全行("甲").size());
  }

  // Two dots inside a file's name make no path part: "logo..bmp" goes out
  // and comes in with its layout.
  void dotsInsideANameTravel() {
    TempBooks 元(false), 先(false);
    QTemporaryDir 外, 持出先;
    切替(元);
    QVERIFY(testsupport::試験画像(外.filePath("logo..bmp"), "BMP"));
    保存("点の案内", {{0, 外.filePath("logo..bmp")}});
    QVERIFY(ex::画像名妥当("logo..bmp"));
    const QString f = 持出先.path() + "/";
    ex::交換ファイル準備(f);
    ex::持出し("点の案内", f, false);
    QCOMPARE(中身(f + "ZUG/logo..bmp"), 中身(外.filePath("logo..bmp")));
    切替(先);
    ex::取込み("点の案内", f);
    QCOMPARE(中身(先.dataFolder() + "ZUG/logo..bmp"), 中身(外.filePath("logo..bmp")));
    QCOMPARE(帳簿全行("点の案内").filter("DM画像データ").size(), 1);
  }

  void unsafePictureNamesAreRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("parent") << "../x.bmp";
    QTest::newRow("the parent itself") << "..";
    QTest::newRow("the folder itself") << ".";
    QTest::newRow("absolute") << "/tmp/x.bmp";
    QTest::newRow("folder") << "a/b.bmp";
    QTest::newRow("backslash") << "a\\b.bmp";
    QTest::newRow("drive") << "C:x.bmp";
    QTest::newRow("empty") << " ";
  }
  void unsafePictureNamesAreRefused() {
    QFETCH(QString, name);
    TempBooks b;
    QTemporaryDir 持出先;
    const QString f = 持出先.path() + "/";
    保存("危", {});
    ex::交換ファイル準備(f);
    ex::持出し("危", f, false);
    // Seen from ZUG, "../x.bmp" leads to this existing file, so that import must be refused for
    // the name and cannot fail merely because the source is missing.
    QVERIFY(testsupport::書出し(f + "x.bmp", "outside"));
    {
      db::Connection c;
      c.open(f + ex::交換ファイル名);
      // The name is put straight into the exchange file, past the checks that a normal save and
      // export would apply.
      db::exec(c, "INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名) VALUES ('危', 0, ?)", {name});
    }
    // The book must no longer hold 危, or the import would be refused because the name exists and
    // the picture name would never be tested.
    for (const char* 表 : {"DM用紙向きデータ", "DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"})
      db::exec(共通接続, "DELETE FROM " + db::識別子(QString::fromUtf8(表)));
    const QStringList 前 = 行一覧("SELECT count(*) FROM DM画像データ");
    QVERIFY_THROWS_EXCEPTION(ex::交換エラー, ex::取込み("危", f));
    QVERIFY(帳簿全行("危").isEmpty());
    QCOMPARE(行一覧("SELECT count(*) FROM DM画像データ"), 前);
    QCOMPARE(ZUG一覧(b.dataFolder()), QStringList());
  }

  void failurePartWayLeavesEverythingAsItWas_data() {
    QTest::addColumn<bool>("exporting");
    QTest::addColumn<QString>("fault");
    QTest::newRow("export, picture missing") << true << "missing";
    QTest::newRow("export, write refused") << true << "refused";
    QTest::newRow("import, picture missing") << false << "missing";
    QTest::newRow("import, write refused") << false << "refused";
  }
  void failurePartWayLeavesEverythingAsItWas() {
    QFETCH(bool, exporting);
    QFETCH(QString, fault);
    TempBooks 元(false), 先(false);
    QTemporaryDir 外, 持出先;
    const QString f = 持出先.path() + "/";
    切替(元);
    QVERIFY(testsupport::試験画像(外.filePath("a.bmp"), "BMP"));
    QVERIFY(testsupport::試験画像(外.filePath("b.bmp"), "BMP"));
    保存("既存", {{0, 外.filePath("a.bmp")}});
    // 壊 uses the same a.bmp as 既存, so undoing its export or import must not remove a file that the
    // other layout needs.
    保存("壊", {{0, 外.filePath("b.bmp")}, {1, 外.filePath("a.bmp")}});
    ex::交換ファイル準備(f);
    ex::持出し("既存", f, false);
    if (exporting) {
      // The second picture of the layout goes missing.
      if (fault == "missing")
        QVERIFY(QFile::remove(元.dataFolder() + "ZUG/" +
                              行一覧("SELECT 画像ファイル名 FROM DM画像データ WHERE F_NAME = '壊' AND NO = 1").value(0)));
    } else {
      // For an import the layout must first be exported whole; the fault is then put into the
      // exchange folder or the receiving book.
      ex::持出し("壊", f, false);
      切替(先);
      if (fault == "missing") {
        db::Connection c;
        c.open(f + ex::交換ファイル名, db::OpenMode::ReadOnly);
        QVERIFY(QFile::remove(
            f + "ZUG/" + db::scalar(c, "SELECT 画像ファイル名 FROM DM画像データ WHERE F_NAME = '壊' AND NO = 1").toString()));
      }
    }
    // The receiving side is the exchange file on export and the second book on import. The trigger
    // goes there, into the database file itself, so it also fires for connections opened later.
    const QString 書く先 = exporting ? f + ex::交換ファイル名 : 先.bookFile();
    if (fault == "refused") {
      db::Connection c;
      c.open(書く先);
      // ABORT takes back only the refused statement. Rows inserted earlier in the same transaction
      // disappear only if the code under test rolls back.
      db::exec(c, "CREATE TRIGGER 拒否 BEFORE INSERT ON DM個別文データ BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }
    // The state is recorded after the fault is in place, so the missing file or the trigger is
    // part of the expected "before".
    const QStringList 交換前 = 交換全行(f, "壊") + 交換全行(f, "既存");
    const QStringList 交換ZUG前 = ZUG一覧(f);
    const QStringList 帳簿前 = 帳簿全行("壊");
    const QStringList 帳簿ZUG前 = ZUG一覧(データ領域パス);
    bool 失敗 = false;
    try {
      exporting ? ex::持出し("壊", f, false) : ex::取込み("壊", f);
    } catch (const std::exception&) {
      失敗 = true;
    }
    QVERIFY(失敗);
    QCOMPARE(交換全行(f, "壊") + 交換全行(f, "既存"), 交換前);
    QCOMPARE(ZUG一覧(f), 交換ZUG前);
    QCOMPARE(帳簿全行("壊"), 帳簿前);
    QCOMPARE(ZUG一覧(データ領域パス), 帳簿ZUG前);
  }

  void olderExchangeFileLosesItsBlockKinds() {
    TempBooks b;
    QTemporaryDir 持出先;
    const QString f = 持出先.path() + "/";
    {
      db::Connection c;
      c.create(f + ex::交換ファイル名);
      db::execScript(c,
                     "CREATE TABLE DM用紙向きデータ (区分TBL TEXT(100), F_NAME TEXT(100), 用紙向き TEXT(10), 登録日時 TEXT);"
                     "CREATE TABLE DM共通文データ (区分TBL TEXT(100), F_NAME TEXT(100), NO INTEGER, コメント TEXT(100), POSX REAL, "
                     "POSY REAL, サイズ REAL, 書体 TEXT(50), 色 REAL, 表示有無 INTEGER);"
                     "CREATE TABLE DM個別文データ (区分TBL TEXT(100), F_NAME TEXT(100), NO INTEGER, コメント TEXT(100), POSX REAL, "
                     "POSY REAL, サイズ REAL, 書体 TEXT(50), 色 REAL, 表示有無 INTEGER);"
                     "CREATE TABLE DM画像データ (区分TBL TEXT(100), F_NAME TEXT(100), NO INTEGER, 画像ファイル名 TEXT(250), "
                     "POSX REAL, POSY REAL, サイズX REAL, サイズY REAL, 表示有無 INTEGER);"
                     "CREATE TABLE DM挨拶文データ (区分TBL TEXT(100), F_NAME TEXT(100), NO INTEGER, コメント TEXT(255), POSX REAL, "
                     "POSY REAL, サイズ REAL, 書体 TEXT(50), 色 REAL, 表示有無 INTEGER);"
                     "INSERT INTO DM用紙向きデータ VALUES ('顧客基本', '古い', '縦置き', '2020/01/01 10:00:00');"
                     "INSERT INTO DM共通文データ VALUES ('顧客基本', '古い', 0, '昔', 0, 0, 11, 'x', 0, 1)");
    }
    // These rows are written directly, without 登録日時 and, for the individual lines, without コメント,
    // to give the export real nulls to carry.
    db::exec(共通接続, "INSERT INTO DM用紙向きデータ (区分TBL, F_NAME, 用紙向き) VALUES ('顧客基本', '新', '横置き')");
    for (int i = 0; i < 3; ++i) db::exec(共通接続, "INSERT INTO DM挨拶文データ (F_NAME, NO, コメント) VALUES ('新', ?, ' ')", {i});
    for (int i = 0; i < 10; ++i) db::exec(共通接続, "INSERT INTO DM個別文データ (F_NAME, NO) VALUES ('新', ?)", {i});
    ex::交換ファイル準備(f);
    ex::持出し("新", f, false);
    db::Connection c;
    c.open(f + ex::交換ファイル名, db::OpenMode::ReadOnly);
    // 区分TBL must be gone from these four tables and remain only in the heading table, while the
    // older layout keeps its rows.
    for (const char* 表 : {"DM画像データ", "DM共通文データ", "DM挨拶文データ", "DM個別文データ"})
      QCOMPARE(db::scalar(c, "SELECT count(*) FROM pragma_table_info(?) WHERE name = '区分TBL'", {QString::fromUtf8(表)}).toInt(), 0);
    QCOMPARE(db::scalar(c, "SELECT count(*) FROM pragma_table_info('DM用紙向きデータ') WHERE name = '区分TBL'").toInt(), 1);
    QCOMPARE(db::scalar(c, "SELECT コメント FROM DM共通文データ WHERE F_NAME = '古い'").toString(), QString("昔"));
    // A null 登録日時 travels as the time of the export; a null コメント as empty text.
    QVERIFY(!db::scalar(c, "SELECT 登録日時 FROM DM用紙向きデータ WHERE F_NAME = '新'").toString().isEmpty());
    QCOMPARE(db::scalar(c, "SELECT count(*) FROM DM個別文データ WHERE F_NAME = '新' AND コメント = ''").toInt(), 10);
    const auto 一覧 = ex::交換一覧(f);
    QCOMPARE(一覧.size(), 2);
    // The older layout comes second in the list, and its stored '2020/01/01 10:00:00' is shown
    // with blanks for slashes and without seconds.
    QCOMPARE(一覧[1].登録日時, QString("2020 01 01 10:00"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestDmExchange)
#include "tst_dm_exchange.moc"
