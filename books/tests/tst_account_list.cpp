/*
 * Checks the chart of accounts in its two layouts, by reading and by class: first the rows the
 * layout functions return, then the screen that shows them, then printing. Each test opens its own
 * TempBooks, and 科目表 replaces the starter chart where the row numbers matter. Rows are flattened
 * to text by 行文 so that a whole line is compared at once. Printing tests install a recording
 * printer list before the screen is made, queue the answers in a MsgResponder before the click
 * that asks, and read the recording back through 文書.
 */
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include "books/account_list.h"
#include "books/tests/books_fixture.h"
#include "books/ui/account_list_screen.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/wheel.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;
using namespace printing;
using testsupport::MsgResponder;

namespace {

// A chart of the given accounts: "code:kana:name".
void 科目表(const QStringList& 科目) {
  // The starter chart goes first, so running numbers and line counts depend only on the accounts
  // given here.
  db::exec(共通接続, "DELETE FROM MT_勘定科目");
  for (const QString& s : 科目) {
    // Each entry needs both colons, as f[1] and f[2] are read without a check.
    const QStringList f = s.split(':');
    db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目カナ名, 科目名) VALUES (?, ?, ?)", {f[0], f[1], f[2]});
  }
}

// n accounts of class 11 with readings in code order.
QStringList 連番科目(int n, const QString& 区分 = "11") {
  // Zero padding keeps codes and readings in the same order: i = 7 in class 11 gives
  // "1107:ｱ07:科目07". Keep n at 99 or less, as 100 would make a five-digit code.
  QStringList r;
  for (int i = 1; i <= n; ++i) r << QString("%1%2:ｱ%3:科目%3").arg(区分).arg(i, 2, 10, QChar('0')).arg(i, 2, 10, QChar('0'));
  return r;
}

// Each element becomes column=text, joined by spaces, so {{18, "x"}} reads "18=x" and an empty row
// gives an empty string.
QString 行文(const 一覧行& l) {
  QStringList r;
  for (const auto& e : l) r << QString::number(e.列) + "=" + e.文字;
  return r.join(' ');
}

// Empty rows stay in the result as empty strings, so an index here is also the index in the
// layout.
QStringList 行文一覧(const QList<一覧行>& 行) {
  QStringList r;
  for (const auto& l : 行) r << 行文(l);
  return r;
}

// The running numbers of the accounts on the line: left half, right half.
QString 番号(const 一覧行& l) {
  // Columns 1 and 42 hold the padded running numbers of the two halves. A line with only its left
  // half filled gives "5", without a slash.
  QStringList r;
  for (const auto& e : l)
    if (e.列 == 1 || e.列 == 42) r << e.文字.trimmed();
  return r.join('/');
}

// Names only, without the folder; a caller that opens a file puts PDFフォルダ() in front again.
QStringList PDF一覧() { return QDir(PDFフォルダ()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

// The page of each document of a recording: the kinds in order, pages
// counted by their 文書開始 / 文書終了 pairs.
QStringList 文書(const 記録出力先& r) {
  // The first text with "P." names the document, its padding collapsed by simplified(). A document
  // without such a text counts as "文書", which is how pages of the reading view appear. A page
  // break adds "+改頁", so two pages run together in one document cannot match an expected name.
  QStringList out;
  QString 今;
  for (const 記録& k : r.一覧) {
    if (k.種類 == 記録::文書開始) 今.clear();
    else if (k.種類 == 記録::文字 && 今.isEmpty() && k.文字列.contains("P.")) 今 = k.文字列.simplified();
    else if (k.種類 == 記録::改頁) 今 += "+改頁";
    else if (k.種類 == 記録::文書終了) out << (今.isEmpty() ? QString("文書") : 今);
  }
  return out;
}

}  // namespace

class TestAccountList : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { フォント置換(); }
  // QtTest calls this after every data row, failed ones too, so a recording printer list never
  // reaches the next test.
  void cleanup() { システムプリンター設定(nullptr); }

  void readingHalves_data() {
    QTest::addColumn<int>("accounts");
    QTest::addColumn<QStringList>("numbers");
    QTest::newRow("nine") << 9 << QStringList{"1/6", "2/7", "3/8", "4/9", "5"};
    QTest::newRow("ten") << 10 << QStringList{"1/6", "2/7", "3/8", "4/9", "5/10"};
    QTest::newRow("one") << 1 << QStringList{"1"};
  }
  void readingHalves() {
    QFETCH(int, accounts);
    QFETCH(QStringList, numbers);
    testsupport::TempBooks books;
    科目表(連番科目(accounts));
    const auto 行 = 五十音順行(false);
    QStringList 実際;
    // With false the account lines begin at index 4; with true they begin at index 6, below the
    // title, rules and column heads.
    for (int i = 4; i < 行.size(); ++i) 実際 << 番号(行[i]);
    QCOMPARE(実際, numbers);
  }

  // The placeholder "0000" goes by its code; the first reading stays.
  void readingLeavesOutThePlaceholderOnly() {
    testsupport::TempBooks books;
    科目表({"0000:ﾝ:仮", "1111:ｱ:現金", "5711:ｶ:給料"});
    const auto 行 = 五十音順行(false);
    QCOMPARE(行文(行.value(4)), QString("1=  1 6=1111 12=ｱ 23=現金 42=  2 47=5711 53=ｶ 64=給料"));
    // The last row is also the first account line, so "0000" has added no line of its own.
    QCOMPARE(行文(行.last()), 行文(行.value(4)));
    QCOMPARE(行文一覧(五十音順行(true).mid(0, 7)),
             (QStringList{"", "18=勘定科目 一覧  ( あいうえお順 )", "16=" + QString(35, '='), "",
                          "6=ｺｰﾄﾞ 12=ｶﾅ名 23=科目名 47=ｺｰﾄﾞ 53=ｶﾅ名 64=科目名", "1=" + QString(79, '-'),
                          "1=  1 6=1111 12=ｱ 23=現金 42=  2 47=5711 53=ｶ 64=給料"}));
  }

  // ｹﾞﾝｷﾝ before ｹﾝｻ, as ゲンキン before ケンサ; by character code ﾞ comes after ﾝ.
  void readingInGojuonOrder() {
    testsupport::TempBooks books;
    // The codes run against the readings, so a list sorted by code would fail here as well.
    科目表({"1111:ｹﾝｻ:検査", "1112:ｹﾞﾝｷﾝ:現金"});
    QCOMPARE(行文(五十音順行(false).value(4)),
             QString("1=  1 6=1112 12=ｹﾞﾝｷﾝ 23=現金 42=  2 47=1111 53=ｹﾝｻ 64=検査"));
  }

  // Three accounts stand on a line, at columns 1, 28 and 56. The running number goes on across
  // groups: four current assets, then 5 for 3111 and 6 for 5811. Codes 0000 and 9998 appear in no
  // group and take no number.
  void classGroups() {
    testsupport::TempBooks books;
    科目表({"0000:ﾝ:仮", "1111:ｱ:現金", "1113:ｲ:普通", "1211:ｳ:前払", "1299:ｴ:仮払", "3111:ｵ:資本金",
            "5811:ｶ:雑収入", "9998:ｷ:諸口"});
    const QStringList 行 = 行文一覧(部門別行());
    QCOMPARE(行.mid(0, 5), (QStringList{"", "1=流動資産", "1=--------------",
                                         "1=  1 1111 現金 28=  2 1113 普通 56=  3 1211 前払", "1=  4 1299 仮払"}));
    // Empty groups show their heading and rule only.
    QCOMPARE(行.mid(5, 3), (QStringList{"", "1=固定資産", "1=--------------"}));
    // The accounts of a group start two rows below its heading, after the rule. Rows are looked up
    // by heading because the groups before it vary in length.
    const int 資本 = int(行.indexOf("1=資    本"));
    QCOMPARE(行.value(資本 + 2), QString("1=  5 3111 資本金"));
    const int 営業外 = int(行.indexOf("1=営業外収益"));
    QCOMPARE(行.value(営業外 + 2), QString("1=  6 5811 雑収入"));
    QVERIFY(!行.join('\n').contains("9998"));
    QVERIFY(!行.join('\n').contains("0000"));
    QCOMPARE(行.last(), QString("1=--------------"));
  }

  // Pages break between groups once a page holds more than 50 lines.
  void classPagesBreakBetweenGroups() {
    // At three accounts a line, class 11 gives 20 lines and class 14 gives 30; with headings and
    // rules that passes 50, yet the group is finished before the page ends. Class 21 therefore
    // opens page 2. Rows 1 and 5 of a page are its title and its first group heading.
    testsupport::TempBooks books;
    QStringList 科目 = 連番科目(60, "11");  // 20 lines in 流動資産
    科目 << 連番科目(90, "14") << 連番科目(3, "21");
    科目表(科目);
    const auto 頁 = 部門別_頁(1000);
    QStringList 頁頭;
    for (const auto& p : 頁) 頁頭 << 行文(p.value(1)) + " / " + 行文(p.value(5));
    QCOMPARE(頁頭, (QStringList{"18=勘定科目 一覧  (   部門別    )      [   P. 1    ] / 1=流動資産",
                                "18=勘定科目 一覧  (   部門別    )      [   P. 2    ] / 1=流動負債"}));
    // The second group passed 50 lines: the page ends with its last account.
    QCOMPARE(行文(頁[0].last()), QString("1=148 1488 科目88 28=149 1489 科目89 56=150 1490 科目90"));
  }

  void screenShowsBothViews() {
    testsupport::TempBooks books;
    月度作成("202604", "202604");
    AccountListScreen s;
    s.show();
    QCOMPARE(s.Lbl種別->text(), QString("五十音順"));
    QCOMPARE(s.表示行().value(0), (一覧行{{18, "勘定科目 一覧  ( あいうえお順 )"}}));
    s.Com部門別->click();
    QCOMPARE(s.Lbl種別->text(), QString("部門別"));
    QCOMPARE(s.表示行().value(1), (一覧行{{1, "流動資産"}}));
    QCOMPARE(s.VScroll1->value(), 0);
    QVERIFY(s.VScroll1->maximum() > 0);
    // The picture lands beside the book folder for viewing; no check depends on it.
    s.表示画像().save(books.root() + "/../account_list_screen.png");
  }

  void wheelAndPagesMoveTheList_data() { testsupport::巻き方の表(); }
  // The wheel over the list turns the bar by Qt's lines per notch; a page
  // is the lines that stand in view.
  void wheelAndPagesMoveTheList() {
    QFETCH(QString, how);
    QFETCH(int, pages);
    QFETCH(int, notches);
    testsupport::TempBooks books;
    科目表(連番科目(99, "11") + 連番科目(99, "12"));
    AccountListScreen s;
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    // A list line is 240 layout units high, so this is the number of whole lines in view.
    const int 頁 = int(control_array::配置値(s.Picture2).height() / 240);
    QVERIFY(testsupport::巻く(how, s.Picture1, s.VScroll1, notches));
    QCOMPARE(s.VScroll1->value(), testsupport::巻いた先(pages, notches, 頁));
    QCOMPARE(s.VScroll1->pageStep(), 頁);
    // One line is 16 pixels (240 units at 15 to a pixel): a bar value of 3 puts the picture at y =
    // -48.
    QCOMPARE(s.Picture1->y(), -s.VScroll1->value() * 16);
  }

  // A long chart draws whole: the area grows past its 100 lines.
  void longChartIsNotCutOff() {
    // 297 accounts make 149 lines in two halves, well past 100. The picture must be two lines
    // taller than the rows, for example 150 rows give 152 * 16 = 2432 pixels, and the bar must end
    // where the last of these lines is in view.
    testsupport::TempBooks books;
    QStringList 科目 = 連番科目(99, "11");
    科目 << 連番科目(99, "12") << 連番科目(99, "57");
    科目表(科目);
    AccountListScreen s;
    s.show();
    QCOMPARE(s.表示画像().height(), int(std::lround((s.表示行().size() + 2) * 240 / 15.0)));
    s.VScroll1->setValue(s.VScroll1->maximum());
    const double 窓行数 = control_array::配置値(s.Picture2).height() / 240.0;
    QCOMPARE(s.VScroll1->maximum(), int(std::lround(s.表示行().size() + 2 - 窓行数)));
  }

  // The same 180 accounts fill 90 lines by reading, in two documents, and 60 account lines plus
  // the group headings by class, in three.
  void printsEachPageAsItsOwnDocument_data() {
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("documents");
    QTest::newRow("reading") << "五十音順" << QStringList{"文書", "文書"};
    QTest::newRow("class") << "部門別"
                           << QStringList{"勘定科目 一覧 ( 部門別 ) [ P. 1 ]", "勘定科目 一覧 ( 部門別 ) [ P. 2 ]",
                                          "勘定科目 一覧 ( 部門別 ) [ P. 3 ]"};
  }
  void printsEachPageAsItsOwnDocument() {
    QFETCH(QString, view);
    QFETCH(QStringList, documents);
    testsupport::TempBooks books;
    QStringList 科目 = 連番科目(60, "11");
    科目 << 連番科目(60, "14") << 連番科目(60, "57");
    科目表(科目);
    auto 一覧 = std::make_shared<記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    システムプリンター設定(一覧);
    AccountListScreen s;
    s.show();
    if (view == "部門別") s.Com部門別->click();
    MsgResponder r;
    r.答え({msgbox::vbYes});
    s.Com印刷->click();
    QCOMPARE(r.本文一覧(), QStringList{view + "の 科目一覧表を印刷します"});
    QCOMPARE(文書(*一覧->記録先("試験機")), documents);
    // The end message takes row 11 of the view once printing is done.
    QCOMPARE(s.表示行().value(11), (一覧行{{30, 印刷終了文}}));
  }

  // Answering No must leave both the recording and the shown rows untouched.
  void noPrintsNothing() {
    testsupport::TempBooks books;
    auto 一覧 = std::make_shared<記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    システムプリンター設定(一覧);
    AccountListScreen s;
    s.show();
    const auto 前 = s.表示行();
    MsgResponder r;
    r.答え({msgbox::vbNo});
    s.Com印刷->click();
    QVERIFY(一覧->記録先("試験機")->一覧.isEmpty());
    QCOMPARE(s.表示行(), 前);
  }

  // Cancel ends with the error number on the screen and no document; OK starts again and prints.
  void failingPrinterIsReported_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("documents");
    QTest::newRow("cancel") << int(msgbox::vbCancel) << "1=       ｴﾗｰ番号 = 482" << QStringList{};
    QTest::newRow("ok tries again") << int(msgbox::vbOK) << "30=" + 印刷終了文 << QStringList{"文書"};
  }
  void failingPrinterIsReported() {
    QFETCH(int, answer);
    QFETCH(QString, shown);
    QFETCH(QStringList, documents);
    testsupport::TempBooks books;
    月度作成("202604", "202604");
    auto 一覧 = std::make_shared<記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    システムプリンター設定(一覧);
    // Counts the failures still to come: the first start finds 1 and throws, the next finds 0 and
    // goes through. The callback holds it by reference, so it has to live as long as the printing.
    int 失敗 = 1;
    一覧->記録先("試験機")->開始時 = [&] {
      if (失敗-- > 0) throw 印刷エラー(印刷エラー番号, "offline");
    };
    AccountListScreen s;
    s.show();
    MsgResponder r;
    // The first answer is for the print question and the second for the error box, which is
    // therefore record 1.
    r.答え({msgbox::vbYes, answer});
    s.Com印刷->click();
    QCOMPARE(r.記録().value(1).本文, QString("ﾌﾟﾘﾝﾀｰが セットされてません"));
    QCOMPARE(r.記録().value(1).題名, QString("ｾｯﾄしたなら CRｷｨｰを 押して下さい"));
    QCOMPARE(r.記録().value(1).形式, msgbox::vbCritical | msgbox::vbOKCancel);
    QCOMPARE(行文(s.表示行().value(11)), shown);
    QCOMPARE(文書(*一覧->記録先("試験機")), documents);
    QVERIFY(s.isVisible());
  }

  // Both views on the built-in "PDF" printer, one file per page.
  void printsToPdf() {
    testsupport::TempBooks books;
    月度作成("202604", "202604");
    システムプリンター設定(nullptr);
    QVERIFY(プリンター切替(内蔵PDF名));
    AccountListScreen s;
    s.show();
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes});
    s.Com印刷->click();
    s.Com部門別->click();
    s.Com印刷->click();
    const QStringList files = PDF一覧();
    // The number of pages depends on the starter chart, so only one file for each view is
    // required.
    QVERIFY2(files.size() >= 2, qPrintable(files.join(',')));
    // The checks are done at this point. Turning the pages into pictures needs both the pdftoppm
    // tool and a target folder in the environment, and is left out without them.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) return;
    const QString 出力 = qEnvironmentVariable("TRELMONT_LOOK_DIR");
    if (出力.isEmpty()) return;
    for (int i = 0; i < files.size(); ++i)
      QProcess::execute("pdftoppm", {"-png", "-r", "60", PDFフォルダ() + files[i], 出力 + QString("/account_list_%1").arg(i)});
  }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this source and not
// in a header.
TRELMONT_TEST_MAIN(TestAccountList)
#include "tst_account_list.moc"
