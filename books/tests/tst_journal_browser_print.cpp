#include <QtTest>

#include "books/journal_book.h"
#include "books/journal_browser.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace printing;

namespace {

// Journals of the given row counts; each row's debit account names its
// journal ("J1", "J2", ...), the first row carries the journal number.
仕訳一覧 一覧作成(const QList<int>& 行数) {
  仕訳一覧 l;
  int r = 0;
  for (int j = 0; j < 行数.size(); ++j) {
    for (int k = 0; k < 行数[j]; ++k) {
      仕訳一覧行& x = l.書込み行(++r);
      x.借方科目名 = "J" + QString::number(j + 1);
      x.借方金額 = k == 1 ? "          0" : "      1,000";
      if (k == 0) x.月日 = "04/01", x.仕訳番号 = QString::number(10000001 + j), x.伝票番号 = "S", x.摘要 = "  摘要";
    }
  }
  l.表示行数 = r + 1;
  return l;
}

// The texts of each page, in order: a page ends with a new page or with
// the end of its document.
QList<QStringList> 頁別(const 記録出力先& 先) {
  QList<QStringList> p{{}};
  for (const 記録& x : 先.一覧) {
    if (x.種類 == 記録::改頁 || x.種類 == 記録::文書終了) p << QStringList{};
    if (x.種類 == 記録::文字) p.last() << x.文字列;
  }
  if (p.size() > 1 && p.last().isEmpty()) p.removeLast();
  return p;
}

}  // namespace

class TestJournalBook : public QObject {
  Q_OBJECT
 private slots:
  void estimate_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<int>("pages");
    QList<int> twenty;
    for (int i = 0; i < 20; ++i) twenty << 5;  // 100 rows, n = 101
    QTest::newRow("100 rows of 20 journals") << twenty << 2;
    QTest::newRow("empty list") << QList<int>{} << 1;
  }
  void estimate() {
    QFETCH(QList<int>, rows);
    QFETCH(int, pages);
    const 仕訳一覧 l = 一覧作成(rows);
    QCOMPARE(仕訳帳頁数見積(l, int32_t(l.表示行数)), int32_t(pages));
  }

  // Pages break only where a journal begins; a journal runs on past the
  // mark; page numbers go on; no page begins with an empty line.
  void breaksAtJournalStarts() {
    auto 先 = std::make_shared<記録出力先>();
    キャンバス c(先);
    c.FontName = "ＭＳ ゴシック";
    c.FontSize = 10;
    QList<int> rows;
    for (int i = 0; i < 30; ++i) rows << (i % 3 == 0 ? 9 : 4);
    const 仕訳一覧 l = 一覧作成(rows);
    仕訳帳印刷(c, l, int32_t(l.表示行数), 仕訳帳頁行数, "R 08年 04月");
    const QList<QStringList> pages = 頁別(*先);
    QVERIFY(pages.size() > 1);
    QSet<QString> seen;
    for (int p = 0; p < pages.size(); ++p) {
      const QStringList& t = pages[p];
      QCOMPARE(t.mid(0, 9), (QStringList{"R 08年 04月", "【  仕訳帳  】", "No. " + QString::number(p + 1) + " ",
                                        QString(90, u'-'), "月 日", "科   目", "金   額", "摘  要  文", "伝票No."}));
      QCOMPARE(t.at(10), QString("04/01"));  // the rule, then a journal's date
      QSet<QString> here;
      for (const QString& s : t)
        if (s.startsWith('J')) here << s;
      for (const QString& j : here) QVERIFY2(!seen.contains(j), qPrintable(j + " split over pages"));
      seen += here;
    }
    QCOMPARE(seen.size(), 30);
    QVERIFY(!先->一覧.isEmpty() && 先->一覧.last().種類 == 記録::文書終了);
  }

  // Each page is a print document of its own, numbered on; the book holds
  // the headers, the rows and the empty lines between journals, nothing
  // more (no totals after the last row).
  void pageADocument() {
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    answers.答え({msgbox::vbYes});
    auto printers = std::make_shared<記録プリンター一覧>(QStringList{"P"}, "P");
    auto before = システムプリンター設定(printers);
    QList<int> rows;
    for (int i = 0; i < 20; ++i) rows << 4;
    const 仕訳一覧 l = 一覧作成(rows);
    QVERIFY(仕訳帳印刷実行(l, "R 08年 04月"));
    const auto& 記録 = printers->記録先("P")->一覧;
    QList<記録::記録種類> 区切り;
    for (const auto& x : 記録)
      if (x.種類 != 記録::文字) 区切り << x.種類;
    QCOMPARE(区切り, (QList<記録::記録種類>{記録::文書開始, 記録::文書終了, 記録::文書開始, 記録::文書終了}));
    // after its four header lines every printed line of a page is a row of
    // the list: its debit account names its journal; the book ends with the
    // list's empty row n (its two amounts as blanks)
    int 行 = 0;
    QString 最後;
    QList<QMap<int, QStringList>> 頁行{{}};
    for (const auto& x : 記録) {
      if (x.種類 == 記録::文書終了) 頁行 << QMap<int, QStringList>{};
      if (x.種類 == 記録::文字) 頁行.last()[qRound(x.位置.y())] << x.文字列;
    }
    頁行.removeLast();
    QCOMPARE(頁行.size(), 2);
    for (int p = 0; p < 頁行.size(); ++p) {
      const QList<QStringList> 線 = 頁行[p].values();
      QCOMPARE(線.value(0), (QStringList{"R 08年 04月", "【  仕訳帳  】", "No. " + QString::number(p + 1) + " "}));
      const bool 終頁 = p + 1 == 頁行.size();
      if (終頁) QCOMPARE(線.last(), QStringList(2, QString(11, u' ')));
      for (int i = 4; i < 線.size() - (終頁 ? 1 : 0); ++i) {
        QVERIFY2(線[i].size() >= 3 && 線[i].at(線[i].at(0) == "04/01" ? 1 : 0).startsWith('J'), qPrintable(線[i].join('|')));
        ++行;
        最後 = 線[i].join('|');
      }
    }
    QCOMPARE(行, 80);
    QVERIFY2(最後.startsWith("J20|"), qPrintable(最後));
    システムプリンター設定(before);
  }

  // The amount reprinted for paper: a zero prints blank.
  void amountsOnPaper() {
    auto 先 = std::make_shared<記録出力先>();
    キャンバス c(先);
    c.FontSize = 10;
    const 仕訳一覧 l = 一覧作成({2});
    仕訳帳印刷(c, l, int32_t(l.表示行数), 仕訳帳頁行数, "R 08年 04月");
    const QStringList t = 頁別(*先).first();
    QVERIFY(t.contains("      1,000"));
    QVERIFY(t.contains(QString(11, u' ')));
    QVERIFY(!t.contains("10000001"));
  }

  void answeringNoPrintsNothing() {
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    answers.答え({msgbox::vbNo});
    auto printers = std::make_shared<記録プリンター一覧>(QStringList{"P"}, "P");
    auto before = システムプリンター設定(printers);
    Printer().FontSize = 9;
    QVERIFY(!仕訳帳印刷実行(一覧作成({3, 3}), "R 08年 04月"));
    QCOMPARE(answers.本文一覧(), QStringList{"仕訳帳を印刷します。\r\r頁数は 約 1 頁 に　なります"});
    QVERIFY(printers->記録先("P")->一覧.isEmpty());
    QCOMPARE(Printer().FontSize, 9.0);
    システムプリンター設定(before);
  }

  void printsToPdf() {
    QTemporaryDir dir;
    auto pdf = std::make_shared<PDF出力先>("PDF", dir.path() + "/");
    キャンバス c(pdf);
    c.FontName = "ＭＳ ゴシック";
    c.FontSize = 10;
    QList<int> rows;
    for (int i = 0; i < 25; ++i) rows << 6;
    const 仕訳一覧 l = 一覧作成(rows);
    仕訳帳印刷(c, l, int32_t(l.表示行数), 仕訳帳頁行数, "R 08年 04月");
    // three pages, a file each
    const QStringList 頁 = QDir(dir.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(頁.size(), 3);
    for (const QString& n : 頁) {
      QFile f(dir.filePath(n));
      QVERIFY(f.open(QIODevice::ReadOnly));
      const QByteArray b = f.readAll();
      QVERIFY(b.startsWith("%PDF"));
      QVERIFY(b.contains("/Count 1"));
    }
    if (qEnvironmentVariableIsSet("JOURNAL_BOOK_PDF"))
      QFile::copy(pdf->最終ファイル(), qEnvironmentVariable("JOURNAL_BOOK_PDF"));
  }
};

TRELMONT_TEST_MAIN(TestJournalBook)
#include "tst_journal_browser_print.moc"
