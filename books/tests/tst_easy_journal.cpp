/*
 * Checks the stored templates of the easy journal: numbering, capacity, moving, filtering,
 * listing, and the exchange file with its import and backup. A template is a set of rows in
 * 簡単入力用仕訳データ that share one number, and their order is the order in which they were written, so
 * the tests read them back by rowid. Templates are mostly inserted by direct SQL, then one
 * operation runs and the table is compared as text. The books are reached through the shared
 * connection, so a TempBooks must exist before the first insert. Reading the list also needs a
 * filter call first, because that call sets up the view of selected numbers.
 */
#include <QtTest>

#include "books/easy_journal.h"
#include "common/globals.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace 簡単仕訳;

namespace {

// One row of a template, debit side first. An account of " " leaves that side blank; the stored
// blank is one space, not an empty string.
struct 行 {
  const char* 借;
  int 借額;
  const char* 貸;
  int 貸額;
};

void 雛形(int 番号, const QString& 摘要, std::initializer_list<行> 行群, const QString& 区分 = "その他振替") {
  // One insert per row, so the order of the braces becomes the rowid order. Number, kind and memo
  // are repeated on each row.
  for (const 行& r : 行群)
    db::exec(共通接続,
             "INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, "
             "貸方金額, 相手先コード, 掛摘要文) VALUES (?, ?, ?, ' ', ?, ?, ?, ?, ' ', ' ')",
             {番号, 区分, 摘要, QString::fromUtf8(r.借), QString::fromUtf8(r.貸), QString::number(r.借額),
              QString::number(r.貸額)});
}

// "number:memo" of each template, in number order.
QStringList 一覧() {
  // DISTINCT gives a template of several rows its memo once. If a renumbering merged two templates
  // with different memos, both memos would show under one number.
  return testsupport::行一覧(
             "SELECT 登録番号 || ':' || group_concat(DISTINCT 摘要文) FROM 簡単入力用仕訳データ "
             "GROUP BY 登録番号 ORDER BY 登録番号");
}

// Every row in stored order, as the readers see it.
QStringList 全行() {
  return testsupport::行一覧(
      "SELECT 登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, 貸方金額, 相手先コード, 掛摘要文 "
      "FROM 簡単入力用仕訳データ ORDER BY 登録番号, rowid");
}

// Splitting an empty string gives a list with one empty element, not an empty list, so that case
// is handled apart.
QStringList 番号列(const QString& s) { return s.isEmpty() ? QStringList() : s.split(','); }

}  // namespace

class TestEasyJournal : public QObject {
  Q_OBJECT
 private slots:
  void newNumberAndCapacity() {
    testsupport::TempBooks books;
    QCOMPARE(FUN最大新番号設定(), QString("1"));
    QCOMPARE(FUN登録可否(), QString("可"));
    // One transaction for the 999 inserts, since SQLite would otherwise commit each of them
    // separately.
    db::Transaction t(共通接続);
    for (int i = 1; i <= 999; ++i) 雛形(i + 10, QString("T%1").arg(i), {{"1111", 0, "4111", 0}});
    t.commit();
    // 999 templates numbered 11 to 1009 still leave room, so the count decides, not the highest
    // number. The next number is that highest one plus 1, here 1010.
    QCOMPARE(FUN登録可否(), QString("可"));
    QCOMPARE(FUN最大新番号設定(), QString("1010"));
    // This is the 1000th template, and with it the book is full.
    雛形(5000, "T1000", {{"1111", 0, "4111", 0}, {"1112", 0, " ", 0}});
    QCOMPARE(FUN登録可否(), QString("不可"));
  }

  // 全部 selects the compaction that renumbers all templates from 1001 upward. The other one closes
  // gaps only in the range that starts at 1001, so 5 and 2001 keep their numbers.
  void compactions_data() {
    QTest::addColumn<bool>("全部");
    QTest::addColumn<QString>("前");
    QTest::addColumn<QString>("後");
    QTest::newRow("editor, a gap") << true << "1001,1003,1004" << "1001:A,1002:B,1003:C";
    QTest::newRow("editor, 2001 joins the run") << true << "1001,2001" << "1001:A,1002:B";
    // 5 sorts first and takes 1001, which pushes 1001 to 1002 and 1002 to 1003. The renumbering
    // must not let 5 run into the template that still holds 1001.
    QTest::newRow("editor, 5 beside 1001 and 1002") << true << "5,1001,1002" << "1001:A,1002:B,1003:C";
    QTest::newRow("list, a gap") << false << "1001,1003,1004" << "1001:A,1002:B,1003:C";
    QTest::newRow("list, 2001 stays") << false << "1001,2001" << "1001:A,2001:B";
    QTest::newRow("list, below 1001 stays") << false << "5,1002" << "5:A,1001:B";
  }
  void compactions() {
    QFETCH(bool, 全部);
    QFETCH(QString, 前);
    QFETCH(QString, 後);
    testsupport::TempBooks books;
    char 名 = 'A';
    for (const QString& n : 番号列(前)) {
      // Memos A, B, C are given in the order of the numbers, so the result shows which template
      // went where.
      雛形(n.toInt(), QString(QChar(名)), {{"1111", 100, "4111", 100}, {"1112", 50, " ", 0}});
      ++名;
    }
    QList<int> 進捗;
    if (全部)
      全番号整理();
    else
      範囲番号整理([&](int v) { 進捗 << v; });
    QCOMPARE(一覧().join(','), 後);
    // Each template keeps its two rows.
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 簡単入力用仕訳データ").toInt(), 2 * int(番号列(前).size()));
    // Progress is reported 1000 times however few templates there are, so a progress bar can use a
    // fixed range.
    if (!全部) QCOMPARE(進捗.size(), 1000);
  }

  void moves_data() {
    QTest::addColumn<QString>("摘要");  // memos of 1001 … 1004
    QTest::addColumn<int>("移動元");
    QTest::addColumn<int>("移動先");
    QTest::addColumn<QString>("後");
    // A leaves 1001, B and C each move down one number, and A takes 1003. D lies beyond the target
    // and stays. Moving upward shifts the templates in between the other way.
    QTest::newRow("A onto 1003") << "A,B,C,D" << 1001 << 1003 << "1001:B,1002:C,1003:A,1004:D";
    QTest::newRow("D onto 1002") << "A,B,C,D" << 1004 << 1002 << "1001:A,1002:D,1003:B,1004:C";
    QTest::newRow("onto itself") << "A,B,C,D" << 1002 << 1002 << "1001:A,1002:B,1003:C,1004:D";
    // Two templates named X after an import: the moved one alone moves.
    QTest::newRow("a shared memo") << "X,X,C,D" << 1001 << 1003 << "1001:X,1002:C,1003:X,1004:D";
  }
  void moves() {
    QFETCH(QString, 摘要);
    QFETCH(int, 移動元);
    QFETCH(int, 移動先);
    QFETCH(QString, 後);
    testsupport::TempBooks books;
    const QStringList 名 = 摘要.split(',');
    // The amounts 100, 200, 300 and 400 identify the templates even where two memos are equal.
    for (int i = 0; i < 4; ++i) 雛形(1001 + i, 名[i], {{"1111", (i + 1) * 100, "4111", (i + 1) * 100}});
    データ並替え(名[移動元 - 1001], 移動先, 移動元);
    // In the shared memo row, 1003 must afterwards hold 100, the amount of the template from 1001;
    // 200 would mean that the other X had moved.
    QCOMPARE(一覧().join(','), 後);
    // The moved template's own row went with it.
    QCOMPARE(db::scalar(共通接続, "SELECT 借方金額 FROM 簡単入力用仕訳データ WHERE 登録番号 = ?", {移動先}).toString(),
             QString::number((移動元 - 1000) * 100));
  }

  void kindFilter_data() {
    QTest::addColumn<QString>("表示");
    QTest::addColumn<QString>("番号");
    // 1: 5350 debit; 2: 5350 credit; 3: two debits and one credit; 4: 2100 credit.
    QTest::newRow("全部") << "Option全部" << "1,2,3,4";
    QTest::newRow("経費の発生") << "Option経費発生" << "1";
    QTest::newRow("収益の発生") << "Option収益発生" << "2";
    QTest::newRow("資産の増加") << "Option資産増加" << "2,3,4";
    // Template 1 is found by its credit to 1111, template 3 by its second row, whose credit
    // account is blank.
    QTest::newRow("資産の減少: a blank credit side") << "Option資産減少" << "1,3";
    QTest::newRow("負債の増加") << "Option負債増加" << "4";
    QTest::newRow("負債の減少") << "Option負債減少" << "";
  }
  void kindFilter() {
    QFETCH(QString, 表示);
    QFETCH(QString, 番号);
    testsupport::TempBooks books;
    雛形(1, "経費", {{"5350", 0, "1111", 0}});
    雛形(2, "収益", {{"1111", 0, "5350", 0}});
    雛形(3, "二行", {{"1111", 0, "4111", 0}, {"1112", 0, " ", 0}});
    雛形(4, "借入", {{"1113", 0, "2100", 0}});
    // The filter must run before the list is read, as it decides which numbers 簡単入力用抽出番号 returns.
    該当番号抽出(表示);
    QCOMPARE(testsupport::行一覧("SELECT 登録番号 FROM 簡単入力用抽出番号 ORDER BY 1").join(','), 番号);
    // A template found through one row is listed with all of its rows.
    const auto 行 = 一覧行読込み("Option番号順");
    int 三 = 0;
    for (const auto& r : 行) 三 += r.登録番号 == 3;
    // Under 資産の減少 only the second row of template 3 matches, yet both rows are expected; a filter
    // on rows instead of numbers would give 1.
    QCOMPARE(三, 番号.contains('3') ? 2 : 0);
  }

  void filterViewBelongsToItsConnection() {
    testsupport::TempBooks books;
    雛形(1, "A", {{"5350", 0, "1111", 0}});
    該当番号抽出("Option経費発生");
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 簡単入力用抽出番号").toInt(), 1);
    db::Connection 他;
    // A second connection to the same book file does not see the view, so two connections can
    // filter differently without disturbing each other.
    他.open(books.bookFile());
    QVERIFY_THROWS_EXCEPTION(db::DbError, db::scalar(他, "SELECT count(*) FROM 簡単入力用抽出番号"));
    // SQLite keeps temporary objects out of sqlite_master, so a count of 0 shows that nothing was
    // written into the book itself.
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = '簡単入力用抽出番号'").toInt(), 0);
  }

  void listLines() {
    testsupport::TempBooks books;
    雛形(1, "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十", {{"1111", 1000, "4111", 1000}, {"1112", 500, " ", 0}});
    雛形(2, "短い", {{"1111", 0, "4111", 0}});
    該当番号抽出("Option全部");
    bool 色 = false;
    const auto 線 = 一覧行作成(一覧行読込み("Option番号順"), 色);
    // Template 1 takes three lines: its first row, a continuation of the long memo, and its second
    // row. Template 2 takes one.
    QCOMPARE(int(線.size()), 4);
    QCOMPARE(線[0].番号, QString("1"));
    QCOMPARE(線[0].摘要文.size(), 15);
    // The first line shows characters 1 to 15 of the memo; the continuation shows the next 20,
    // starting at the 16th, 六. It carries no account.
    QCOMPARE(線[1].摘要文, QString("六七八九十一二三四五六七八九十一二三四五"));
    QCOMPARE(線[1].借方科目名, QString());
    QCOMPARE(線[2].番号, QString());
    QCOMPARE(線[2].借方金額, QString("500"));
    QCOMPARE(線[2].貸方金額, QString());
    // The colour changes per template, not per line, so all three lines of template 1 share it.
    QVERIFY(線[0].色付き && 線[1].色付き && 線[2].色付き);
    QVERIFY(!線[3].色付き);
  }

  // Rows come back in the order they were written: after a VACUUM, a
  // rewrite, and a trip through the exchange file.
  void rowOrderSurvives() {
    QTemporaryDir 交換;
    // Declared outside the block because it is compared after the first book is gone.
    QStringList 元;
    {
      testsupport::TempBooks books;
      雛形(7, "前", {{"1111", 1, " ", 0}});
      雛形(8, "順", {{"5350", 3, "1111", 6}, {"1112", 2, " ", 0}, {"1113", 1, " ", 0}});
      // The rows of template 7 are written around those of 8 and the first is then deleted. This
      // leaves a gap in the rowids, which VACUUM may renumber; the relative order has to survive.
      雛形(7, "前", {{"1114", 2, " ", 0}});
      db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ WHERE 登録番号 = 7 AND 借方科目 = '1111'");
      db::exec(共通接続, "VACUUM");
      元 = 全行();
      QCOMPARE(雛形読込み(8)[2].借方科目, QString("1113"));
      auto 行 = 雛形読込み(8);
      雛形書込み(8, 行);  // rewritten and renumbered: 7 → 1001, 8 → 1002
      QCOMPARE(雛形読込み(1002)[1].借方科目, QString("1112"));
      QCOMPARE(雛形読込み(1002)[2].借方科目, QString("1113"));
      交換ファイル書出し(交換.path());
      交換ファイル書出し(交換.path());  // an existing file is refilled, not doubled
      元 = 全行();
    }
    testsupport::TempBooks second;
    雛形(3, "別", {{"1111", 0, "4111", 0}});
    const auto 行 = 交換ファイル読込み(交換.path());
    // One row left of the first template and three of the second.
    QCOMPARE(int(行.size()), 4);
    雛形取込み("入換え", 行);
    QCOMPARE(全行(), 元);
    // The accounts went over as the book holds them.
    db::Connection f;
    f.open(交換.filePath(交換ファイル名), db::OpenMode::ReadOnly);
    QStringList 科目;
    // The file names the reading column 科目かな名, the book 科目カナ名. The file's rowid order must match
    // the book's order by code.
    db::Query q(f, "SELECT 科目ID, 科目かな名, 科目名 FROM MT_勘定科目 ORDER BY rowid");
    while (q.next()) 科目 << q.text(0) + "|" + q.text(1) + "|" + q.text(2);
    QCOMPARE(科目, testsupport::行一覧("SELECT 科目ID, 科目カナ名, 科目名 FROM MT_勘定科目 ORDER BY 科目ID"));
  }

  // 追加 continues after the book's highest number, 40, and gives a memo already in use the ending
  // の2. The long memo is cut to 47 characters first, so with the ending it has 49 and stays within
  // 50. 入換え drops the book's templates, so nothing collides and nothing is renamed.
  void importModes_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QString>("後");
    // Book: 30 a 50-character memo, 40 "X". File: 1 "X" (two rows), 1 again, 2 "Y", 5 a 50-character memo.
    QTest::newRow("追加 numbers on and renames") << "追加"
                                                  << "30:" + QString(50, u'長') + ",40:X,41:Xの2,42:Y,43:" + QString(47, u'長') + "の2";
    QTest::newRow("入換え keeps the numbers") << "入換え"
                                               << "1:X,2:Y,5:" + QString(50, u'長');
  }
  void importModes() {
    QFETCH(QString, 区分);
    QFETCH(QString, 後);
    testsupport::TempBooks books;
    雛形(40, "X", {{"1111", 0, "4111", 0}});
    雛形(30, QString(50, u'長'), {{"1111", 0, "4111", 0}});
    std::vector<雛形行> 行;
    const auto 加 = [&](int n, const QString& m, const char* 借) {
      雛形行 r;
      r.登録番号 = n;
      r.処理項目 = " ";
      r.摘要文 = m;
      r.説明項目 = " ";
      r.借方科目 = QString::fromUtf8(借);
      r.貸方科目 = " ";
      r.借方金額 = "0";
      r.貸方金額 = "0";
      r.相手先コード = " ";
      r.掛摘要文 = " ";
      行.push_back(r);
    };
    加(1, "X", "1111");
    // The same number again means a second row of the same template, not a second template with an
    // equal memo; both rows go in under one new number.
    加(1, "X", "1112");
    加(2, "Y", "1113");
    加(5, QString(50, u'長'), "1114");
    雛形取込み(区分, 行);
    QCOMPARE(一覧().join(','), 後);
    const int 二行 = 区分 == "追加" ? 41 : 1;
    QCOMPARE(testsupport::行一覧("SELECT 借方科目 FROM 簡単入力用仕訳データ WHERE 登録番号 = ? ORDER BY rowid", {二行}),
             QStringList({"1111", "1112"}));
  }

  // A blank memo goes in as one blank, and an added one meets a blank memo
  // of the book as any memo does.
  void blankMemoAddedBesideBlank() {
    testsupport::TempBooks books;
    雛形(40, " ", {{"1111", 0, "4111", 0}});
    雛形行 r;
    r.登録番号 = 1;
    r.摘要文 = " ";
    r.借方金額 = r.貸方金額 = "0";
    // Two rows with number 1 form one template, so they arrive together as 41.
    雛形取込み("追加", {r, r});
    r.登録番号 = 2;
    雛形取込み("追加", {r});
    QCOMPARE(一覧(), QStringList({"40: ", "41:の2", "42:の2"}));
  }

  void importIntoEmptyBookStartsAtOne() {
    testsupport::TempBooks books;
    雛形行 r;
    // The file's number does not matter for 追加: in an empty book the numbering starts at 1.
    r.登録番号 = 900;
    r.摘要文 = "A";
    r.借方金額 = r.貸方金額 = "0";
    雛形取込み("追加", {r});
    QCOMPARE(一覧(), QStringList{"1:A"});
  }

  void failedImportLeavesTemplates() {
    testsupport::TempBooks books;
    雛形(1001, "A", {{"1111", 0, "4111", 0}});
    雛形(1002, "B", {{"1111", 0, "4111", 0}});
    const QStringList 前 = 全行();
    std::vector<雛形行> 行(3);
    for (int i = 0; i < 3; ++i) {
      行[size_t(i)].登録番号 = i + 1;
      行[size_t(i)].摘要文 = QString("N%1").arg(i);
      行[size_t(i)].借方金額 = 行[size_t(i)].貸方金額 = "0";
    }
    // The hook is called before each row with its index. Throwing at index 2 lets two rows through
    // first, so there is something to roll back.
    取込み行前 = [](int i) {
      if (i == 2) throw db::DbError(db::ErrorKind::Other, 0, "injected");
    };
    for (const char* 区分 : {"入換え", "追加", "戻す"})
      QVERIFY_THROWS_EXCEPTION(db::DbError, 雛形取込み(QString::fromUtf8(区分), 行));
    // The hook is shared by the whole program and has to be cleared, or later imports would fail
    // too.
    取込み行前 = {};
    QCOMPARE(全行(), 前);
  }

  void backupReplacedWhenComplete() {
    testsupport::TempBooks books;
    雛形(1001, "A", {{"1111", 0, "4111", 0}});
    簡単仕訳用データの控え作成();
    // The listing takes in all entries, so a temporary or journal file left beside the backup
    // would fail the test.
    QCOMPARE(QDir(控えフォルダー()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{交換ファイル名});
    雛形(1002, "B", {{"1111", 0, "4111", 0}});
    簡単仕訳用データの控え作成();
    // The second backup replaces the first: two rows, one per template, not three.
    QCOMPARE(int(交換ファイル読込み(控えフォルダー()).size()), 2);
    QCOMPARE(QDir(控えフォルダー()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{交換ファイル名});
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestEasyJournal)
#include "tst_easy_journal.moc"
