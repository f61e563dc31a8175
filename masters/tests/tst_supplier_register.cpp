/*
 * Checks how 仕入先名簿作成 lays out the supplier lists on paper and on the screen's canvas, and how
 * SupplierRegisterScreen drives it. A typical test writes rows to MT_仕入先台帳, runs a list into a
 * recording sink, then compares the recorded texts and positions with values worked out from the
 * font. Passing a canvas pointer prints there, while nullptr draws on the canvas given at
 * construction. The tests share the global Printer(), 最新処理年月 and 仕入先最大登録数, which init() sets
 * afresh before each one. The rows a test relies on must be stored before the list is run or the
 * screen constructed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/supplier_register.h"
#include "masters/ui/screens.h"
#include "masters/ui/supplier_register_screen.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace printing;
using testsupport::MsgResponder;
namespace sr = supplier_register;

namespace {

// The tests fill this by position, so the field order matters: ID, half-width kana, name, postal
// code, address, then 順. 順 is stored as 訪問順 and decides the order when 並び順 is 0.
struct 行 {
  QString ID, かな, 名, 郵便, 住所;
  int 順 = 0;
};

// Replaces the whole table in one transaction, so the rows given are the complete register. An
// empty list leaves an empty table, which the empty-register test uses.
void 仕入先設定(const QList<行>& rows) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_仕入先台帳");
  for (const 行& r : rows)
    db::exec(共通接続,
             "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 郵便番号, 新住所, 訪問順) VALUES (?, ?, ?, ?, ?, ?)",
             {r.ID, r.かな, r.名, r.郵便, r.住所, r.順});
  t.commit();
}

// Suppliers 200001 .. named 仕入先1, 仕入先2, ... in display order.
QList<行> 連番(int 件数) {
  // IDs run from 200001 and 訪問順 equals the number in the name, so the n-th entry printed in
  // display order can be predicted from n alone.
  QList<行> rows;
  for (int i = 1; i <= 件数; ++i)
    rows << 行{QString::number(200000 + i), QStringLiteral("ｶﾅ"), QStringLiteral("仕入先%1").arg(i), "1234567",
               QStringLiteral("東京都"), i};
  return rows;
}

using 文書 = QList<記録>;

// Folds the flat record stream into one list of texts per finished document. Texts belong to the
// document begun last, so a begin record must come before the first of them.
QList<文書> 文書一覧(const 記録出力先& r) {
  QList<文書> docs;
  bool open = false;
  for (const 記録& k : r.一覧) {
    if (k.種類 == 記録::文書開始) {
      if (open) qWarning("document begun twice");
      docs.append(文書{});
      open = true;
    } else if (k.種類 == 記録::文書終了) {
      open = false;
    } else if (k.種類 == 記録::文書破棄) {
      docs.removeLast();  // thrown away: nothing came out
      open = false;
    } else if (k.種類 == 記録::改頁) {
      qWarning("page turned inside a document");
      // Each page is expected to be a document of its own. A page turn therefore gives an empty
      // result, which fails the count check wherever documents are expected.
      return {};
    } else if (k.種類 == 記録::文字) {
      docs.back().append(k);
    }
  }
  if (open) qWarning("document left open");
  return docs;
}

// Exactly six digits beginning with 2. A printed postal code such as 123-4567 does not match, nor
// does a canvas line that joins ID and name, such as "200001  仕入先1".
bool 仕入先ID(const QString& s) {
  static const QRegularExpression re(QStringLiteral("^2\\d{5}$"));
  return re.match(s).hasMatch();
}

// Keeps the printing order, so the result checks both how many suppliers a document holds and how
// they are sorted.
QStringList IDの列(const 文書& d) {
  QStringList ids;
  for (const 記録& k : d)
    if (仕入先ID(k.文字列)) ids << k.文字列;
  return ids;
}

// Returns the first record whose text is exactly s, or null if there is none. The pointer refers
// into d and is valid only while that list lives unchanged; callers here dereference it directly,
// so the text must be present.
const 記録* 文字の記録(const QList<記録>& d, const QString& s) {
  for (const 記録& k : d)
    if (k.文字列 == s) return &k;
  return nullptr;
}

// An entry of the names-only list.
QString 氏名項目(int n, const QString& 名) {
  // The number is padded to four places and the name cut to ten characters: entry 1 gives "   1
  // 仕入先1", and a twelve-character name loses its last two.
  return QString::number(n).rightJustified(4) + "  " + 名.left(10);
}

QList<記録> 文字記録(const 記録出力先& r) { return r.文字一覧(); }

}  // namespace

class TestSupplierRegister : public QObject {
  Q_OBJECT

  std::shared_ptr<記録プリンター一覧> 一覧_;
  // Holds the temporary books a test runs on; made anew in init() and released in cleanup().
  std::unique_ptr<testsupport::TempBooks> books_;
  // Shared with 画面_, which writes into it, so a test can read the records while the canvas is
  // still in use.
  std::shared_ptr<記録出力先> 画面先_;
  std::unique_ptr<キャンバス> 画面_;

  // The name must match the one given to 記録プリンター一覧 in init(), or the records of another printer,
  // or of none, would be looked up.
  記録出力先& 紙() { return *一覧_->記録先("記録"); }

  // The screen's canvas as the screen sets it up, recording.
  キャンバス& 画面() {
    // Each call starts a fresh sink and destroys the previous canvas, so call it once per test and
    // keep the reference if the canvas is needed later.
    画面先_ = std::make_shared<記録出力先>();
    画面_ = std::make_unique<キャンバス>(画面先_);
    画面_->FontName = "ＭＳ ゴシック";
    画面_->FontSize = 9;
    return *画面_;
  }

  // The paper as the print button sets it.
  キャンバス& 用紙() {
    // The font is set on the global printer and stays there, which is why tests may pass Printer()
    // to a second list and measure with it after printing.
    Printer().FontName = "ＭＳ ゴシック";
    Printer().FontSize = 11;
    return Printer();
  }

  // Width of one print column. Expected x positions are the left edge plus a whole number of
  // these, so measure with the font the list was printed in.
  static double 字幅(const キャンバス& c) { return QFontMetricsF(c.書式().フォント()).averageCharWidth(); }

 private slots:
  void initTestCase() {
    フォント置換();
    マスター画面登録();
  }

  // Everything a test may change is set again here. 仕入先最大登録数, for example, is lowered to 5 or 0 by
  // some tests and must be back at 5000 for the next.
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
    最新処理年月 = "202604";
    仕入先最大登録数 = 5000;
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    システムプリンター設定(一覧_);
    // A left edge other than 0 shows whether a position is taken from the edge or from the origin:
    // headings are expected at -1000, the columns of the names list at 0, 3500 and 7000.
    Printer().ScaleLeft = -1000;
  }

  // Takes the recording printer out of the system first, then drops the canvas, and the temporary
  // books last.
  void cleanup() {
    システムプリンター設定(nullptr);
    screen::設定(std::nullopt);
    画面_.reset();
    books_.reset();
  }

  void postalCode_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printed");
    QTest::newRow("seven digits") << "1234567" << "123-4567";
    QTest::newRow("with its hyphen") << "123-4567" << "123-4567";
    // A supplier stored without a postal code still prints the hyphen.
    QTest::newRow("none") << "" << "-";
  }
  void postalCode() {
    QFETCH(QString, stored);
    QFETCH(QString, printed);
    QCOMPARE(sr::郵便番号書式(stored), printed);
  }

  void scrollRange_data() {
    QTest::addColumn<double>("content");
    QTest::addColumn<double>("viewTwips");
    QTest::addColumn<int>("maximum");
    // The maximum is the content in rows less the rows the view holds, at 240 twips a row. Here
    // 2400 / 240 = 10, and 10.5 - 10 = 0.5 rounds to 0; in the next row 11.5 - 10 = 1.5 rounds to
    // 2.
    QTest::newRow("half rounds to even, down") << 10.5 << 2400.0 << 0;
    QTest::newRow("half rounds to even, up") << 11.5 << 2400.0 << 2;
    QTest::newRow("nearest") << 30.25 << 4800.0 << 10;
    // 4800 twips hold 20 rows, so 4.25 - 20 is negative and the range stays at 0.
    QTest::newRow("never below 0") << 4.25 << 4800.0 << 0;
  }
  void scrollRange() {
    QFETCH(double, content);
    QFETCH(double, viewTwips);
    QFETCH(int, maximum);
    QCOMPARE(sr::スクロール最大値(content, viewTwips), maximum);
  }

  // Pages of 60 suppliers, each a job of its own, numbered in the heading.
  void fullRegisterPages_data() {
    QTest::addColumn<int>("suppliers");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QList<int>>("perDocument");
    QTest::newRow("one") << 1 << 5000 << QList<int>{1};
    // The 20th block, two suppliers in it, still ends the page.
    QTest::newRow("59: not a multiple of three") << 59 << 5000 << QList<int>{59, 0};
    // The 20th block ends the page and prints the next page's heading,
    // which goes out although nothing follows it.
    QTest::newRow("60 fill page 1") << 60 << 5000 << QList<int>{60, 0};
    // Page 1 takes 20 blocks of 3, and 200061 is the first supplier below the second heading.
    QTest::newRow("the 61st begins page 2") << 61 << 5000 << QList<int>{60, 1};
    QTest::newRow("130") << 130 << 5000 << QList<int>{60, 60, 10};
    QTest::newRow("at most the capacity limit") << 7 << 5 << QList<int>{5};
    // A limit of 0 still gives one document, holding the heading alone.
    QTest::newRow("limit 0") << 3 << 0 << QList<int>{0};
  }
  void fullRegisterPages() {
    QFETCH(int, suppliers);
    QFETCH(int, limit);
    QFETCH(QList<int>, perDocument);
    仕入先設定(連番(suppliers));
    仕入先最大登録数 = int16_t(limit);
    仕入先名簿作成 名簿(画面());
    名簿.見出し月 = 最新処理年月;
    名簿.全仕入先名簿(&用紙());
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), perDocument.size());
    const double w = 字幅(Printer());
    const double h = Printer().TextHeight();
    // Runs on across the documents, so a supplier skipped or repeated at a page change shows up as
    // a wrong ID.
    int next = 200001;
    for (qsizetype n = 0; n < docs.size(); ++n) {
      const 文書& d = docs[n];
      // The heading is five texts: page number, month, title, printing date and the ruled line.
      // The size is checked first because they are then read by index.
      QVERIFY(d.size() >= 5);
      QCOMPARE(d[0].文字列, "No." + 数値印字文字(n + 1));
      QCOMPARE(d[0].位置, QPointF(-1000, 0));
      QCOMPARE(d[1].文字列, FUN年月和暦表示("202604"));
      QCOMPARE(d[1].位置.x(), -1000 + 7 * w);
      QCOMPARE(d[2].文字列, QStringLiteral("仕先名簿"));
      QCOMPARE(d[2].位置.x(), -1000 + 34 * w);
      QCOMPARE(d[3].文字列, "印刷日 " + QDate::currentDate().toString("MM-dd-yyyy"));
      QCOMPARE(d[3].位置.x(), -1000 + 67 * w);
      QCOMPARE(d[4].文字列, QString(84, u'-'));
      QCOMPARE(d[4].位置.y(), h);
      const QStringList ids = IDの列(d);
      QCOMPARE(ids.size(), perDocument[n]);
      for (qsizetype i = 0; i < ids.size(); ++i) {
        QCOMPARE(ids[i], QString::number(next++));
        const 記録* k = 文字の記録(d, ids[i]);
        // The heading takes two lines, so the first supplier stands at 2h, and each page starts
        // again from there.
        QCOMPARE(k->位置, QPointF(-1000, h * (2 + i)));
      }
    }
  }

  // A page holds twenty blocks; the second lines of long names and
  // addresses are not counted.
  void twoLineEntriesAreNotCounted_data() {
    QTest::addColumn<bool>("longNames");
    QTest::addColumn<bool>("longAddresses");
    QTest::newRow("one-line entries") << false << false;
    QTest::newRow("long names") << true << false;
    QTest::newRow("long name and address") << true << true;
  }
  void twoLineEntriesAreNotCounted() {
    QFETCH(bool, longNames);
    QFETCH(bool, longAddresses);
    // 90 suppliers make 30 blocks: 20 on the first page (60 suppliers) and 10 on the second (30).
    // The split must stay the same when each entry takes two lines.
    QList<行> rows = 連番(90);
    for (行& r : rows) {
      if (longNames) r.名 = QStringLiteral("株式会社とても長い名前の") + r.名;
      if (longAddresses) r.住所 = QStringLiteral("東京都千代田区丸の内一丁目二番地三号大きなビル");
    }
    仕入先設定(rows);
    仕入先名簿作成 名簿(画面());
    名簿.全仕入先名簿(&用紙());
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), qsizetype(2));
    QCOMPARE(IDの列(docs[0]).size(), qsizetype(60));
    QCOMPARE(IDの列(docs[1]).size(), qsizetype(30));
  }

  void oneSupplierLine() {
    仕入先設定({{"200001", "ｱ", "  名前  ", "1234567", " 東京都 千代田区 ", 1}});
    仕入先名簿作成 名簿(画面());
    名簿.全仕入先名簿(&用紙());
    const 文書 d = 文書一覧(紙()).value(0);
    const double w = 字幅(Printer());
    const double y = 2 * Printer().TextHeight();
    // Four texts follow the heading: ID, name, address and postal code, at offsets of 0, 9, 33 and
    // 76 columns. value(0) gives an empty document if nothing was printed, so this check fails
    // before any index is used.
    QCOMPARE(d.mid(5).size(), 4);
    QCOMPARE(d[5].文字列, QStringLiteral("200001"));
    // Name and address without the blanks around them; the ones inside stay.
    QCOMPARE(d[6].文字列, QStringLiteral("名前"));
    QCOMPARE(d[6].位置, QPointF(-1000 + 9 * w, y));
    QCOMPARE(d[7].文字列, QStringLiteral("東京都 千代田区"));
    QCOMPARE(d[7].位置, QPointF(-1000 + 33 * w, y));
    QCOMPARE(d[8].文字列, QStringLiteral("123-4567"));
    QCOMPARE(d[8].位置, QPointF(-1000 + 76 * w, y));
  }

  // Long names and addresses take a second line; the next supplier begins
  // below it.
  void twoLineEntries_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QStringList>("nameParts");
    QTest::addColumn<QStringList>("addressParts");
    const QString 二十 = QStringLiteral("一二三四五六七八九十");
    QTest::newRow("20 bytes: one line") << 二十 << "東京都" << QStringList{二十} << QStringList{"東京都"};
    // Sizes count a full-width character as two bytes, so ten of them fill the 20 bytes and the
    // eleventh goes to the second line.
    QTest::newRow("22 bytes: split after 20")
        << 二十 + "壱" << "東京都" << QStringList{二十, "壱"} << QStringList{"東京都"};
    // 21 half-width letters are cut after 19, not 20, leaving two for the second line.
    QTest::newRow("half-width: split after 19") << QString(21, u'A') << "東京都"
                                                << QStringList{QString(19, u'A'), "AA"} << QStringList{"東京都"};
    const QString 住所40 = QStringLiteral("東京都 千代田区 丸の内一丁目  二番地三号");  // 40 bytes with its blanks
    QTest::newRow("address of 40 bytes as stored") << "名" << 住所40 << QStringList{"名"} << QStringList{住所40};
    // With its blanks the address is 46 bytes. Without them it is 21 full-width characters, 42
    // bytes, so 20 stay on the first line and one moves down.
    QTest::newRow("longer address loses its blanks, then splits")
        << "名" << QStringLiteral("東京都 千代田区 丸の内一丁目 二番地三号 五階西")
        << QStringList{"名"} << QStringList{"東京都千代田区丸の内一丁目二番地三号五階", "西"};
    // 18 full-width characters and 5 blanks make 41 bytes, over the 40 allowed. Without the blanks
    // only 36 remain, so the second part is empty, yet the entry keeps the height of two lines.
    QTest::newRow("without blanks it fits: still two lines")
        << "名" << QStringLiteral("東京都 千代田区 丸の内 一丁目 二番地 三号")
        << QStringList{"名"} << QStringList{"東京都千代田区丸の内一丁目二番地三号", ""};
  }
  void twoLineEntries() {
    QFETCH(QString, name);
    QFETCH(QString, address);
    QFETCH(QStringList, nameParts);
    QFETCH(QStringList, addressParts);
    仕入先設定({{"200001", "ｱ", name, "1234567", address, 1}, {"200002", "ｲ", "次", "7654321", "大阪", 2}});
    仕入先名簿作成 名簿(画面());
    名簿.全仕入先名簿(&用紙());
    const 文書 d = 文書一覧(紙()).value(0);
    const double w = 字幅(Printer());
    const double h = Printer().TextHeight();
    const double y = 2 * h;
    // Collects the texts that start in one column, counted from 1, below the heading. The second
    // supplier stands in the same columns, so its texts follow the parts of the first; the loops
    // below compare no more than the expected parts.
    auto 列の文字 = [&](double col) {
      QList<記録> r;
      for (const 記録& k : d)
        if (k.位置.y() >= y && qFuzzyCompare(k.位置.x(), -1000 + (col - 1) * w)) r << k;
      return r;
    };
    const QList<記録> names = 列の文字(10), addresses = 列の文字(34), postal = 列の文字(77);
    for (qsizetype i = 0; i < nameParts.size(); ++i) {
      QCOMPARE(names.value(i).文字列, nameParts[i]);
      QCOMPARE(names.value(i).位置.y(), y + h * i);
    }
    for (qsizetype i = 0; i < addressParts.size(); ++i) {
      if (addressParts[i].isEmpty()) continue;  // an empty part prints nothing
      QCOMPARE(addresses.value(i).文字列, addressParts[i]);
      QCOMPARE(addresses.value(i).位置.y(), y + h * i);
    }
    // The postal code stays on the first line.
    QCOMPARE(postal.value(0).位置.y(), y);
    const bool 二行 = nameParts.size() > 1 || addressParts.size() > 1;
    // 二行 counts the empty second part too, so an address that fits once its blanks are gone still
    // pushes the next supplier down by two lines.
    QCOMPARE(文字の記録(d, "200002")->位置.y(), y + h * (二行 ? 2 : 1));
    QCOMPARE(文字の記録(d, "次")->位置.y(), y + h * (二行 ? 2 : 1));
  }

  // The canvas's content height: heading, blocks of three lines, +0.5.
  void fullRegisterOnTheCanvas_data() {
    // The height is given in scroll rows of 240 twips, while the lines are 180 high. One supplier
    // needs 2 heading lines and 3 block lines: 5 * 180 / 240 + 0.5 = 4.25.
    QTest::addColumn<int>("suppliers");
    QTest::addColumn<bool>("longName");
    QTest::addColumn<double>("rows");
    // 9-point lines of 180 twips in rows of 240.
    QTest::newRow("one: a block of three lines") << 1 << false << (5 * 180 / 240.0 + 0.5);
    QTest::newRow("three") << 3 << false << (5 * 180 / 240.0 + 0.5);
    // The fourth supplier opens a second block, giving 2 + 6 = 8 lines and a height of 6.5.
    QTest::newRow("four: two blocks") << 4 << false << (8 * 180 / 240.0 + 0.5);
    QTest::newRow("a long name adds a line") << 3 << true << (6 * 180 / 240.0 + 0.5);
    // The canvas has no pages: the heading stands once.
    QTest::newRow("70") << 70 << false << ((2 + 72) * 180 / 240.0 + 0.5);
  }
  void fullRegisterOnTheCanvas() {
    QFETCH(int, suppliers);
    QFETCH(bool, longName);
    QFETCH(double, rows);
    QList<行> list = 連番(suppliers);
    if (longName) list[0].名 = QStringLiteral("一二三四五六七八九十壱");
    仕入先設定(list);
    キャンバス& c = 画面();
    仕入先名簿作成 名簿(c);
    // With nullptr the list goes to the canvas: it is cleared before drawing, and the printer must
    // receive nothing.
    名簿.全仕入先名簿(nullptr);
    QCOMPARE(名簿.内容高さ, rows);
    QVERIFY(紙().一覧.isEmpty());
    QCOMPARE(画面先_->一覧.first().種類, 記録::消去);
    const QList<記録> t = 文字記録(*画面先_);
    QCOMPARE(t.value(0).文字列, "No." + 数値印字文字(1));
    QCOMPARE(t.value(0).位置, QPointF(0, 0));
    QCOMPARE(IDの列(t).size(), suppliers);
  }

  void printingAppendsToTheCanvas() {
    仕入先設定(連番(4));
    キャンバス& c = 画面();
    仕入先名簿作成 名簿(c);
    名簿.全仕入先名簿(nullptr);
    // Where the canvas stopped drawing; the lines added by printing must start exactly here.
    const double 下 = c.CurrentY;
    const qsizetype 前 = 画面先_->一覧.size();
    名簿.全仕入先名簿(&用紙());
    // Not cleared: one line per supplier below what it showed.
    const QList<記録> added = 画面先_->一覧.mid(前);
    QCOMPARE(added.size(), 4);
    for (int i = 0; i < 4; ++i) {
      QCOMPARE(added[i].種類, 記録::文字);
      QCOMPARE(added[i].文字列, QString::number(200001 + i) + "  " + QStringLiteral("仕入先%1").arg(i + 1));
      QCOMPARE(added[i].位置, QPointF(0, 下 + 180 * i));
    }
    // Four added lines of 180 twips are 720 twips, so printing makes the content 3 rows higher.
    QCOMPARE(名簿.内容高さ, (下 + 4 * 180) / 240 + 0.5);
    // The names list prints without touching the canvas.
    const double 高さ = 名簿.内容高さ;
    名簿.全仕入先氏名(&Printer());
    QCOMPARE(画面先_->一覧.size(), 前 + 4);
    QCOMPARE(名簿.内容高さ, 高さ);
  }

  void namesPages_data() {
    QTest::addColumn<int>("suppliers");
    QTest::addColumn<QList<int>>("perDocument");
    QTest::newRow("one") << 1 << QList<int>{1};
    // A page holds five blocks of 30. The 150th entry ends the page at once, so the next heading
    // is printed even with no entry to follow.
    QTest::newRow("150 fill page 1, heading of page 2") << 150 << QList<int>{150, 0};
    QTest::newRow("the 151st begins page 2") << 151 << QList<int>{150, 1};
    QTest::newRow("320") << 320 << QList<int>{150, 150, 20};
  }
  void namesPages() {
    QFETCH(int, suppliers);
    QFETCH(QList<int>, perDocument);
    仕入先設定(連番(suppliers));
    仕入先名簿作成 名簿(画面());
    名簿.見出し月 = 最新処理年月;
    名簿.全仕入先氏名(&用紙());
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), perDocument.size());
    const double w = 字幅(Printer());
    int n = 1;
    for (qsizetype p = 0; p < docs.size(); ++p) {
      const 文書& d = docs[p];
      // The heading here is four texts: month, title, page number and ruled line. The entries
      // start at index 4, and n runs on across the pages.
      QCOMPARE(d.value(0).文字列, "[  " + FUN年月和暦表示("202604") + "  ]");
      QCOMPARE(d.value(0).位置, QPointF(-1000, 0));
      QCOMPARE(d.value(1).文字列, QStringLiteral("全仕先名簿"));
      QCOMPARE(d.value(1).位置.x(), -1000 + 29 * w);
      QCOMPARE(d.value(2).文字列, "[  P. " + 数値印字文字(p + 1) + "  ]");
      QCOMPARE(d.value(2).位置.x(), -1000 + 68 * w);
      QCOMPARE(d.value(3).文字列, QString(84, u'-'));
      QCOMPARE(d.size() - 4, perDocument[p]);
      for (qsizetype i = 4; i < d.size(); ++i, ++n)
        QCOMPARE(d[i].文字列, 氏名項目(n, QStringLiteral("仕入先%1").arg(n)));
    }
  }

  // Ten rows a column, three columns a block, a block 11 rows lower.
  void namesPositions_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QPoint>("columnRow");  // column from 0, row from the top
    QTest::newRow("1") << 1 << QPoint(0, 2);
    QTest::newRow("10: bottom of column 1") << 10 << QPoint(0, 11);
    QTest::newRow("11: top of column 2") << 11 << QPoint(1, 2);
    QTest::newRow("21: column 3") << 21 << QPoint(2, 2);
    QTest::newRow("31: second block") << 31 << QPoint(0, 13);
    // Entry 150 is in the fifth block, which starts 4 * 11 = 44 rows below the first; with 2
    // heading rows and 9 entries above it in its column, it stands in row 55.
    QTest::newRow("150: last of the page") << 150 << QPoint(2, 2 + 44 + 9);
  }
  void namesPositions() {
    QFETCH(int, entry);
    QFETCH(QPoint, columnRow);
    仕入先設定(連番(entry));
    キャンバス& c = 画面();
    仕入先名簿作成 名簿(c);
    名簿.全仕入先氏名(&用紙());
    // The entry is the last thing on the first page (a full page is followed
    // by the heading of the next).
    const 記録 paper = 文書一覧(紙()).first().last();
    QCOMPARE(paper.文字列, 氏名項目(entry, QStringLiteral("仕入先%1").arg(entry)));
    // Row and column steps differ by target: 3500 by 250 on paper, 22 * 120 = 2640 by 240 on the
    // canvas. Entry 31 in row 13 is thus at y 3250 on paper and 3120 on the canvas.
    QCOMPARE(paper.位置, QPointF(columnRow.x() * 3500, columnRow.y() * 250));
    名簿.全仕入先氏名(nullptr);
    // The canvas gets no heading for a next page, so the last text is the entry itself, even for
    // 150.
    const 記録 screen = 画面先_->文字一覧().last();
    QCOMPARE(screen.位置, QPointF(columnRow.x() * 22 * 120, columnRow.y() * 240));
    // Rows in use: down to the lowest entry.
    int lowest = 0;
    // The lowest row need not be that of the last entry. With 11 entries the last is at the top of
    // column 2, row 2, but the tenth reaches row 11, so the height is 12.
    for (int j = 0; j < entry; ++j) lowest = std::max(lowest, 2 + 11 * (j / 30) + j % 10);
    QCOMPARE(名簿.内容高さ, lowest + 1.0);
  }

  void namesOnTheCanvas() {
    仕入先設定({{"200001", "ｱ", "一二三四五六七八九十壱弐", "1234567", "", 1}});
    仕入先最大登録数 = 0;  // the names list is not limited
    キャンバス& c = 画面();
    仕入先名簿作成 名簿(c);
    名簿.全仕入先氏名(nullptr);
    const QList<記録> t = 文字記録(*画面先_);
    // On the canvas the heading is just the title and a ruled line of 79 dashes; the month and
    // page number appear on paper only.
    QCOMPARE(t.size(), 3);
    QCOMPARE(t[0].文字列, QStringLiteral("仕先名簿"));
    QCOMPARE(t[0].位置, QPointF(28 * 120, 0));
    QCOMPARE(t[1].文字列, QString(79, u'-'));
    QCOMPARE(t[1].位置, QPointF(0, 180));
    QCOMPARE(t[2].文字列, QStringLiteral("   1  一二三四五六七八九十"));
  }

  void orders_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("display order") << 0 << QStringList{"200003", "200001", "200002"};
    QTest::newRow("kana order") << 1 << QStringList{"200002", "200003", "200001"};
  }
  void orders() {
    QFETCH(int, order);
    QFETCH(QStringList, ids);
    // The IDs, kana and 訪問順 each give a different order, so sorting by the wrong field cannot
    // pass.
    仕入先設定({{"200001", "ｳ", "う", "", "", 2}, {"200002", "ｱ", "あ", "", "", 3}, {"200003", "ｲ", "い", "", "", 1}});
    仕入先名簿作成 名簿(画面());
    名簿.並び順 = order;
    名簿.全仕入先名簿(&用紙());
    QCOMPARE(IDの列(文書一覧(紙()).value(0)), ids);
  }

  void kanaOrderIsGojuon() {
    // Voice marks are separate characters in half-width kana and must not decide the order first.
    // By plain character codes ｺﾞﾄｳ would follow ｺﾊﾞﾔｼ, as the mark sorts after ﾊ; in gojuon order
    // ト comes before ハ, so 200002 precedes 200001. Likewise ソ comes before ッ, so ﾊﾟｿｺﾝ precedes
    // ﾊﾞｯｸｽ.
    仕入先設定({{"200001", "ｺﾊﾞﾔｼﾃﾞﾝｷ", "小林電機", "", "", 1},
               {"200002", "ｺﾞﾄｳｼｮｳｶｲ", "後藤商会", "", "", 2},
               {"200003", "ｺｲｹﾃﾞﾝｷ", "小池電機", "", "", 3},
               {"200004", "ﾊﾟｿｺﾝｺｳﾎﾞｳ", "パソコン工房", "", "", 4},
               {"200005", "ﾊﾞｯｸｽ", "バックス", "", "", 5}});
    QStringList ids;
    for (const sr::仕入先& s : sr::仕入先一覧(1)) ids << s.ID;
    QCOMPARE(ids, (QStringList{"200003", "200002", "200001", "200004", "200005"}));
  }

  void emptyRegisterStillEndsTheJob() {
    // With no suppliers each list still gives one document with its heading, and the printer must
    // not be left inside a document.
    仕入先設定({});
    仕入先名簿作成 名簿(画面());
    名簿.全仕入先名簿(&用紙());
    名簿.全仕入先氏名(&Printer());
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), 2);
    QCOMPARE(docs[0].size(), 5);  // the heading alone
    QCOMPARE(docs[1].size(), 4);
    QVERIFY(!Printer().文書中());
  }

  // --- the screen ---

  void opensWithTheFullRegister() {
    仕入先設定(連番(70));
    // The screen draws the full register as it is constructed, so the 70 suppliers have to be
    // stored beforehand.
    SupplierRegisterScreen w;
    QCOMPARE(w.objectName(), "仕先_名簿");
    QCOMPARE(w.windowTitle(), "仕入先名簿");
    QCOMPARE(w.property("HelpContextID").toInt(), 89);
    QCOMPARE(w.Lbl処理名->text(), "全仕入先名簿");
    QCOMPARE(w.Com全仕入先->text(), "全仕入先");
    QCOMPARE(w.Com全仕入先氏名のみ->text(), "全仕入先　(氏名)");
    QCOMPARE(w.Com印刷->text(), "印　　刷");
    QCOMPARE(w.Check五十音順->text(), "ｱｲｳｴｵ順");
    QCOMPARE(w.Comキャンセル2->text(), "閉じる");
    QCOMPARE(w.名簿().並び順, 0);
    // 70 suppliers fill 24 blocks, 72 lines; with the two heading lines that is 74 * 180 / 240 +
    // 0.5 = 56 rows.
    QCOMPARE(w.名簿().内容高さ, 74 * 180 / 240.0 + 0.5);
    QCOMPARE(w.VScroll1->maximum(),
             sr::スクロール最大値(w.名簿().内容高さ, screen::pixelsToTwipsY(w.Picture2->height())));
    QVERIFY(w.VScroll1->maximum() > 0);
    // Something was drawn near the top of the canvas, nothing at its foot.
    const QImage img = w.画像();
    auto 行に墨 = [&](int y) {
      for (int x = 0; x < img.width(); ++x)
        if (img.pixel(x, y) != qRgb(255, 255, 255)) return true;
      return false;
    };
    bool top = false;
    for (int y = 0; y < 12 && !top; ++y) top = 行に墨(y);
    QVERIFY(top);
    QVERIFY(!行に墨(img.height() - 1));
    QVERIFY(!w.Picture1->pixmap().isNull());
  }

  // The half-width kana of "ｱｲｳｴｵ順", which our face draws narrow and
  // small, read about as large as the buttons' letters beside them; the
  // caption still fits its box.
  void orderCaptionReadsAsLargeAsTheButtons() {
    const QFont 前 = QApplication::font();
    // Set before the screen is built so that its widgets take this font. The guard puts the old
    // one back even when a failed check leaves the function early.
    QApplication::setFont(screen_font::既定());
    auto 戻す = qScopeGuard([&] { QApplication::setFont(前); });
    SupplierRegisterScreen w;
    const QFontMetrics 箱(w.Check五十音順->font()), 釦(w.Com印刷->font());
    const int 仮名 = 箱.horizontalAdvance(QStringLiteral("ｱｲｳｴｵ"));
    const int 全角 = 釦.horizontalAdvance(QStringLiteral("アイウエオ"));
    // Five half-width kana must be at least 65% as wide as five full-width ones: against 60 pixels
    // they need 39.
    QVERIFY2(仮名 * 100 >= 全角 * 65, qPrintable(QString("%1 against %2").arg(仮名).arg(全角)));
    QStyleOptionButton o;
    o.initFrom(w.Check五十音順);
    // The style gives the area left for the caption beside the tick box, so the text is measured
    // against the room it really has.
    const QRect 内 = w.style()->subElementRect(QStyle::SE_CheckBoxContents, &o, w.Check五十音順);
    QVERIFY(箱.horizontalAdvance(w.Check五十音順->text()) < 内.width() && 箱.height() <= 内.height());
  }

  void tickingRedrawsTheListShown() {
    仕入先設定({{"200001", "ｳ", "う", "", "", 1}, {"200002", "ｱ", "あ", "", "", 2}});
    SupplierRegisterScreen w;
    QTest::mouseClick(w.Com全仕入先氏名のみ, Qt::LeftButton);
    QCOMPARE(w.Lbl処理名->text(), "全仕入先の氏名");
    // Ticking changes the order but must keep the list on show; the label still names the
    // names-only list, and printing follows both.
    w.Check五十音順->setChecked(true);
    QCOMPARE(w.Lbl処理名->text(), "全仕入先の氏名");
    QCOMPARE(w.名簿().並び順, 1);
    MsgResponder answers;
    // The answer is queued before the click, because the question is put while the click is being
    // handled.
    answers.答え({msgbox::vbYes});
    QTest::mouseClick(w.Com印刷, Qt::LeftButton);
    QCOMPARE(answers.本文一覧(), QStringList{"全仕入先の氏名を　印刷します"});
    QCOMPARE(answers.記録()[0].ボタン(), int(msgbox::vbYesNo));
    QCOMPARE(answers.記録()[0].アイコン(), int(msgbox::vbInformation));
    const 文書 d = 文書一覧(紙()).value(0);
    QCOMPARE(d.mid(4).size(), 2);
    QCOMPARE(d[4].文字列, 氏名項目(1, "あ"));
    QCOMPARE(d[5].文字列, 氏名項目(2, "う"));
    w.Check五十音順->setChecked(false);
    QCOMPARE(w.名簿().並び順, 0);
    QTest::mouseClick(w.Com全仕入先, Qt::LeftButton);
    QCOMPARE(w.Lbl処理名->text(), "全仕入先名簿");
  }

  void printAsksAndGivesTheFontSizeBack_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("documents");
    QTest::newRow("No prints nothing") << int(msgbox::vbNo) << 0;
    QTest::newRow("Yes prints") << int(msgbox::vbYes) << 1;
  }
  void printAsksAndGivesTheFontSizeBack() {
    QFETCH(int, answer);
    QFETCH(int, documents);
    仕入先設定(連番(2));
    SupplierRegisterScreen w;
    const double 高さ = w.名簿().内容高さ;
    // A size other than the 11 points used for printing, so that the last check can tell a
    // restored size from one left behind.
    Printer().FontSize = 12;
    MsgResponder answers;
    answers.答え({answer});
    w.Com印刷_Click();
    QCOMPARE(answers.本文一覧(), QStringList{"全仕入先名簿を　印刷します"});
    const QList<文書> docs = 文書一覧(紙());
    QCOMPARE(docs.size(), documents);
    if (documents) {
      QCOMPARE(docs[0][0].書式.フォント名, QStringLiteral("ＭＳ ゴシック"));
      QCOMPARE(docs[0][0].書式.フォントサイズ, 11.0);
      QCOMPARE(Printer().FontName, QStringLiteral("ＭＳ ゴシック"));
      // Two lines appended below what the canvas showed.
      QCOMPARE(w.名簿().内容高さ, 高さ + 2 * 180 / 240.0);
    } else {
      QCOMPARE(w.名簿().内容高さ, 高さ);
    }
    QCOMPARE(Printer().FontSize, 12.0);
  }

  void aFailingPrinterIsToldAndNothingHalfPrinted() {
    仕入先設定(連番(2));
    SupplierRegisterScreen w;
    // The error is thrown as the document begins, so the failure comes after the user has agreed
    // and before any text is out.
    紙().開始時 = [] { throw 印刷エラー(印刷エラー番号, "紙切れ"); };
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    w.Com印刷_Click();
    // the screen's own failure notice: what failed; the window and the
    // printer's words behind its detail button
    const QStringList 本文 = answers.本文一覧();
    QCOMPARE(本文.size(), 2);
    QCOMPARE(本文[0], QString("全仕入先名簿を　印刷します"));
    QVERIFY2(本文[1].contains("プリンターを 確認して下さい"), qPrintable(本文[1]));
    const QString 詳細 = answers.記録()[1].詳細;
    QVERIFY2(詳細.contains("仕先_名簿") && 詳細.endsWith("紙切れ"), qPrintable(詳細));
    QVERIFY(!Printer().文書中());
    // No size is set in this test, so the 12 points expected must already be the printer's size
    // before the click.
    QCOMPARE(Printer().FontSize, 12.0);
  }

  void scrollAndResize() {
    // 300 suppliers give (2 + 300) * 180 / 240 + 0.5 = 227 rows, far more than the view holds, so
    // there is a range to scroll and to shrink.
    仕入先設定(連番(300));
    // Inside a window, so that a resize reaches the screen at once.
    QWidget 親;
    // The parent window owns the screen and deletes it at the end of the test.
    auto* p = new SupplierRegisterScreen(&親);
    SupplierRegisterScreen& w = *p;
    親.resize(screen::twipsToPixelsX(16000), screen::twipsToPixelsY(14000));
    親.show();
    w.resize(screen::twipsToPixelsX(12500), screen::twipsToPixelsY(9000));
    // Read back from the widget in twips, since converting to whole pixels may have changed the
    // 9000 asked for.
    const int H = int(screen::pixelsToTwipsY(w.height()));
    QCOMPARE(w.Picture2->height(), screen::twipsToPixelsY(H - 1100));
    QCOMPARE(w.VScroll1->height(), w.Picture2->height());
    QCOMPARE(w.Frm操作枠->height(), screen::twipsToPixelsY(H));
    QCOMPARE(w.Frm操作枠->x() + w.Frm操作枠->width(), w.width());
    const int 最大 = sr::スクロール最大値(w.名簿().内容高さ, screen::pixelsToTwipsY(w.Picture2->height()));
    QCOMPARE(w.VScroll1->maximum(), 最大);
    w.VScroll1->setValue(10);
    // One scroll step is a row of 240 twips, and the picture moves up by that much: value 10
    // shifts it 2400 twips above the view's top.
    QCOMPARE(w.Picture1->y(), -screen::twipsToPixelsY(10 * 240));
    // A taller window shows more rows: the range shrinks.
    w.resize(w.width(), screen::twipsToPixelsY(12000));
    QVERIFY(w.VScroll1->maximum() < 最大);
    // Too low for the view: only the frame moves.
    const int 高さ = w.Picture2->height();
    // 1000 twips less the 1100 kept outside the view would be negative, so the view keeps its
    // height while the frame still follows the new right edge.
    w.resize(screen::twipsToPixelsX(14000), screen::twipsToPixelsY(1000));
    QCOMPARE(w.Picture2->height(), 高さ);
    QCOMPARE(w.Frm操作枠->x() + w.Frm操作枠->width(), w.width());
  }
};

// Q_OBJECT is used inside this .cpp, so the generated .moc has to be included after the class.
TRELMONT_TEST_MAIN(TestSupplierRegister)
#include "tst_supplier_register.moc"
