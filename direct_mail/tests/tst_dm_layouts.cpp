/*
 * Saves, reads back and deletes DM layouts in a temporary set of books, checking both the database
 * rows and the picture files in the ZUG folder. Apart from the reading test, each test builds its
 * layouts with 新しい文面, passes them to dm_layout and then queries the tables through 行一覧 and 行数. Two
 * tests use SQLite triggers to refuse a write partway, which shows that rows and files stay as
 * they were. The books are created before each test and released after it.
 */
#include <QtTest>

#include <QDir>
#include <QFile>

#include "common/globals.h"
#include "common/settings.h"
#include "customers/saved_lists.h"
#include "direct_mail/dm_layouts.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using testsupport::行一覧;

namespace {

QString 画像フォルダ() { return データ領域パス + QStringLiteral("ZUG/"); }

// A failed QVERIFY returns from this helper only, so the calling test would go on without the
// file. One byte is enough content, because these tests only ask whether a file exists.
void 画像を置く(const QString& 名) {
  QDir().mkpath(画像フォルダ());
  QFile f(画像フォルダ() + 名);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write("x");
}

bool 画像有り(const QString& 名) { return QFile::exists(画像フォルダ() + 名); }

// A layout as the editor builds it with nothing touched.
dm_layout::文面 新しい文面(const QString& 区分 = QStringLiteral("顧客基本")) {
  dm_layout::文面 d;
  d.区分TBL = 区分;
  d.用紙向き = QStringLiteral("縦置き");
  d.用紙サイズ = QStringLiteral("A4");
  for (int i = 0; i < dm_layout::共通文数; ++i) {
    dm_layout::文行 r;
    r.NO = i;
    // The null text matters: untouchedLayoutWritesItsDefaults expects it to be stored as a single
    // blank.
    r.コメント = QString();
    d.共通文 << r;
  }
  for (int i = 0; i < dm_layout::挨拶文数; ++i) {
    dm_layout::文行 r;
    r.NO = i;
    r.サイズ = 12;
    r.コメント = QString();
    d.挨拶文 << r;
  }
  for (int i = 0; i < dm_layout::個別文数; ++i) {
    dm_layout::文行 r;
    r.NO = i;
    d.個別文 << r;
  }
  return d;
}

int 行数(const char* 表, const QString& 名) {
  // A placeholder can bind a value but not a table name, so 表 is joined into the SQL while 名 is
  // bound.
  return db::scalar(共通接続, QStringLiteral("SELECT count(*) FROM ") + QString::fromUtf8(表) + " WHERE F_NAME = ?", {名})
      .toInt();
}

}  // namespace

class TestDmLayouts : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void init() { books_ = std::make_unique<testsupport::TempBooks>(); }
  void cleanup() { books_.reset(); }

  void untouchedLayoutWritesItsDefaults() {
    // The result tests false when the save went through, hence the negation here and in the later
    // tests.
    QVERIFY(!dm_layout::文面保存(QStringLiteral("案内"), 新しい文面()));
    QCOMPARE(行数("DM用紙向きデータ", "案内"), 1);
    QCOMPARE(行数("DM共通文データ", "案内"), 50);
    QCOMPARE(行数("DM挨拶文データ", "案内"), 3);
    QCOMPARE(行数("DM個別文データ", "案内"), 10);
    // DISTINCT folds the 50 rows into one only if they agree in these columns, so a single
    // expected string checks them all.
    QCOMPARE(行一覧("SELECT DISTINCT コメント, POSX, POSY, サイズ, 書体, 色, 表示有無 FROM DM共通文データ"),
             QStringList{" |0|0|11|ＭＳ ゴシック|0|0"});
    QCOMPARE(行一覧("SELECT DISTINCT コメント, サイズ FROM DM挨拶文データ"), QStringList{" |12"});
    QCOMPARE(行一覧("SELECT DISTINCT コメント, 共通文組番号 FROM DM個別文データ"), QStringList{" | "});
    QCOMPARE(行一覧("SELECT min(NO), max(NO) FROM DM共通文データ"), QStringList{"0|49"});
    QCOMPARE(行一覧("SELECT 区分TBL, 用紙向き, 用紙サイズ FROM DM用紙向きデータ"), QStringList{"顧客基本|縦置き|A4"});
  }

  void nullPaperAndOrientationRead() {
    // Only the kind and the name are given, so the reader has to supply 縦置き and A4 itself.
    db::exec(共通接続, "INSERT INTO DM用紙向きデータ (区分TBL, F_NAME) VALUES ('顧客基本', '古い')");
    const auto h = dm_layout::見出し読込み(QStringLiteral("古い"));
    QVERIFY(h);
    QCOMPARE(h->用紙向き, QStringLiteral("縦置き"));
    QCOMPARE(h->用紙サイズ, QStringLiteral("A4"));
    QVERIFY(!dm_layout::見出し読込み(QStringLiteral("古")));  // names compare whole
  }

  // NO picks the row whose insert is refused; 0 and 49 are the two ends of the common lines. The
  // header case passes -1, which leaves the WHEN clause out, so the trigger refuses whatever is
  // inserted there.
  void failureAtAnyAppendKeepsThePreviousLayout_data() {
    QTest::addColumn<QString>("表");
    QTest::addColumn<int>("NO");
    QTest::newRow("picture") << "DM画像データ" << 5;
    QTest::newRow("first common") << "DM共通文データ" << 0;
    QTest::newRow("last common") << "DM共通文データ" << 49;
    QTest::newRow("greeting") << "DM挨拶文データ" << 2;
    QTest::newRow("individual") << "DM個別文データ" << 9;
    QTest::newRow("header") << "DM用紙向きデータ" << -1;
  }
  void failureAtAnyAppendKeepsThePreviousLayout() {
    QFETCH(QString, 表);
    QFETCH(int, NO);
    auto d = 新しい文面();
    d.共通文[3].コメント = QStringLiteral("旧い文");
    // Picture number 5 is in both layouts, so the trigger for NO = 5 finds an insert to refuse in
    // the second save.
    d.画像 = {{0, "a.jpg", 10, 20, 1000, 800, 1}, {5, "b.jpg", 30, 40, 500, 500, 0}};
    画像を置く("a.jpg");
    画像を置く("b.jpg");
    QVERIFY(!dm_layout::文面保存(QStringLiteral("案内"), d));
    const QStringList 前 = 行一覧("SELECT * FROM DM共通文データ ORDER BY NO") + 行一覧("SELECT * FROM DM画像データ ORDER BY NO") +
                           行一覧("SELECT * FROM DM用紙向きデータ");
    // Refuse one append of the next save.
    db::exec(共通接続, "CREATE TEMP TRIGGER 失敗 BEFORE INSERT ON main." + 表 +
                         (NO >= 0 ? " WHEN NEW.NO = " + QString::number(NO) : QString()) +
                         " BEGIN SELECT RAISE(ABORT, '書けません'); END");
    // Kind and pictures differ from the first layout, so a half-done replacement would show in the
    // rows compared. This layout no longer names a.jpg, so the file's survival shows that a failed
    // save removes no pictures.
    auto e = 新しい文面(QStringLiteral("購入記録"));
    e.画像 = {{5, "b.jpg", 1, 1, 300, 300, 1}};
    QVERIFY_THROWS_EXCEPTION(db::DbError, (void)dm_layout::文面保存(QStringLiteral("案内"), e));
    // RAISE(ABORT) undoes only the failing statement. The old rows can be complete again only if
    // the save also rolls back what it did before that.
    QCOMPARE(行一覧("SELECT * FROM DM共通文データ ORDER BY NO") + 行一覧("SELECT * FROM DM画像データ ORDER BY NO") +
                 行一覧("SELECT * FROM DM用紙向きデータ"),
             前);
    QVERIFY(画像有り("a.jpg"));
    QVERIFY(画像有り("b.jpg"));
  }

  void saveKeepsPicturesNamedAnywhere() {
    画像を置く("own.jpg");
    画像を置く("other.jpg");
    画像を置く("logo.jpg");
    画像を置く("cheque.bmp");
    画像を置く("dropped.jpg");
    auto 他 = 新しい文面();
    他.画像 = {{0, "other.jpg", 0, 0, 500, 500, 1}};
    QVERIFY(!dm_layout::文面保存(QStringLiteral("他"), 他));
    db::exec(共通接続, "INSERT INTO 請求書ロゴデータ (ID, ファイル名) VALUES (1, 'logo.jpg')");
    設定値書込み(QStringLiteral("小切手社名図形"), QStringLiteral("cheque.bmp"));
    auto d = 新しい文面();
    // own.jpg and dropped.jpg are named by this layout alone. The other three are also named
    // elsewhere: by the layout 他, by the invoice logo row and by the cheque setting.
    d.画像 = {{0, "own.jpg", 0, 0, 500, 500, 1}, {1, "other.jpg", 0, 0, 500, 500, 1}, {2, "logo.jpg", 0, 0, 1, 1, 1},
              {3, "cheque.bmp", 0, 0, 1, 1, 1}, {4, "dropped.jpg", 0, 0, 1, 1, 1}};
    QVERIFY(!dm_layout::文面保存(QStringLiteral("案内"), d));
    // Saved again with its pictures carried through, and once more without
    // the one picture it alone named.
    QVERIFY(!dm_layout::文面保存(QStringLiteral("案内"), d));
    for (const char* f : {"own.jpg", "other.jpg", "logo.jpg", "cheque.bmp", "dropped.jpg"}) QVERIFY2(画像有り(f), f);
    d.画像.removeLast();
    // Numbers 1 to 3 remain, and the last check shows that they keep their numbers instead of
    // being counted again from 0.
    d.画像.removeFirst();
    QVERIFY(!dm_layout::文面保存(QStringLiteral("案内"), d));
    QVERIFY(!画像有り("dropped.jpg"));
    QVERIFY(!画像有り("own.jpg"));
    for (const char* f : {"other.jpg", "logo.jpg", "cheque.bmp"}) QVERIFY2(画像有り(f), f);
    QCOMPARE(行一覧("SELECT NO, 画像ファイル名 FROM DM画像データ WHERE F_NAME = '案内' ORDER BY NO"),
             (QStringList{"1|other.jpg", "2|logo.jpg", "3|cheque.bmp"}));
  }

  void deletionIsWholeAndCleansAfter() {
    画像を置く("a.jpg");
    auto d = 新しい文面();
    d.画像 = {{0, "a.jpg", 0, 0, 500, 500, 1}};
    QVERIFY(!dm_layout::文面保存(QStringLiteral("案内"), d));
    // The trigger fires on the first individual row to be deleted, so header, picture row and file
    // must all still be there afterwards.
    db::exec(共通接続, "CREATE TEMP TRIGGER 失敗 BEFORE DELETE ON main.DM個別文データ BEGIN SELECT RAISE(ABORT, 'x'); END");
    QVERIFY_THROWS_EXCEPTION(db::DbError, (void)DM文面削除(QStringLiteral("案内")));
    QCOMPARE(行数("DM用紙向きデータ", "案内"), 1);
    QCOMPARE(行数("DM画像データ", "案内"), 1);
    QVERIFY(画像有り("a.jpg"));
    db::exec(共通接続, "DROP TRIGGER temp.失敗");
    QVERIFY(!DM文面削除(QStringLiteral("案内")));
    QCOMPARE(行数("DM共通文データ", "案内"), 0);
    QVERIFY(!画像有り("a.jpg"));
  }
};

// The class with Q_OBJECT is defined in this .cpp, so the moc output has to be included after it.
TRELMONT_TEST_GUILESS_MAIN(TestDmLayouts)
#include "tst_dm_layouts.moc"
