/*
 * Checks the balance sheet, the profit and loss statement and the expense statement from their
 * figures through the drawing to the window and the printer. 帳簿 sets up the books and posts
 * journals, 作成 turns them into a 決算データ, and 描く draws one statement into a recorder whose texts the
 * tests read back by row. For the layout, 紙面読取り turns a recording into boxes and 紙面 reports those
 * that overlap. The window tests click labels and press keys on 各_決算書, and the print tests swap
 * the system printer list and put the old one back at the end.
 */
#include <QtTest>

#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "reports/statements.h"
#include "reports/statements_print.h"
#include "reports/ui/general_ledger_window.h"
#include "reports/ui/screens.h"
#include "reports/ui/statements_screen.h"
#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_registry.h"
#include "tests/support/responder.h"
#include <QDir>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include "tests/support/fixture.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// One calendar fiscal year 202601..202606; the goods account opens at
// 200,000 against 先期繰越金, the only entry on it.
struct 帳簿 {
  // Built before the constructor body runs, which already writes to the books.
  TempBooks books;
  int 番号 = 1;
  帳簿() {
    月度設定("202601", "202606", "1231");
    現在処理年月 = "202606";
    勘定科目最大登録数 = 300;
    固定科目ID設定();
    年号表読込み();
    仕訳("202601", "1399", "3297", 200000, "09999999");  // the opening journal
  }
  // Posts one journal as two lines of the same amount, 借方 with side 1 and 貸方 with side -1, each
  // naming the other account, so the books stay balanced. Without a number it takes the next one
  // from 10000001 on, clear of the opening journal's 09999999.
  void 仕訳(const QString& 月, const QString& 借方, const QString& 貸方, double 金額, const QString& 仕訳番号 = {}) {
    const QString n = 仕訳番号.isEmpty() ? QString::number(10000000 + 番号++) : 仕訳番号;
    // the starter book holds the opening journal's header
    db::exec(共通接続,
             "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?) "
             "ON CONFLICT (仕訳番号) DO UPDATE SET 日付 = excluded.日付, 処理年月 = excluded.処理年月",
             {n, 月.left(4) + "/" + 月.right(2) + "/10", 月});
    const QString 行 = "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)";
    db::exec(共通接続, 行, {n, 借方, 貸方, 1, 金額, 月});
    db::exec(共通接続, 行, {n, 貸方, 借方, -1, 金額, 月});
  }
  // This is an UPDATE, so the month's row must already exist; for a month without one nothing
  // changes.
  void 在庫額(const QString& 月, double v) {
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = ? WHERE 処理年月 = ?", {v, 月});
  }
  // The month of the examples: sales, a discount, purchases, a rebate,
  // expenses of the three groups and the non-operating pair.
  void 例の月() {
    // June thus opens at 300,000 and closes at 250,000, while the year opens at the 200,000 of the
    // opening journal. This is why the month and period profits differ.
    在庫額("202605", 300000);
    在庫額("202606", 250000);
    db::exec(共通接続, "INSERT INTO MT_勘定科目 (科目ID, 科目名) VALUES ('3311', '中間科目')");
    仕訳("202606", "1111", "4111", 1000000);
    仕訳("202606", "4219", "1111", 50000);
    仕訳("202606", "5211", "2112", 400000);
    仕訳("202606", "2112", "5311", 20000);
    仕訳("202606", "5511", "1111", 30000);
    仕訳("202606", "5611", "1111", 10000);
    仕訳("202606", "5711", "1111", 5000);
    仕訳("202606", "1111", "6111", 1000);
    仕訳("202606", "7111", "1111", 2000);
  }
};

// Reads the books afresh at each call, so a journal posted later shows up only in a new 決算データ.
決算データ 作成(const QString& 月 = "202606") {
  決算データ d;
  d.月設定(月);
  d.科目読込み();
  d.決算データ作成();
  return d;
}

// The texts printed on the row of 見出し, after it.
QStringList 行の文字(const printing::記録出力先& r, const QString& 見出し) {
  const QList<printing::記録> t = r.文字一覧();
  for (int i = 0; i < t.size(); ++i) {
    if (t[i].文字列 != 見出し) continue;
    QStringList out;
    // Relies on a row's texts being recorded one after another: it stops at an empty text or at
    // one that is 1 or more away in height. The results are trimmed, but 見出し must match with its
    // blanks.
    for (int j = i + 1; j < t.size() && qAbs(t[j].位置.y() - t[i].位置.y()) < 1 && !t[j].文字列.isEmpty(); ++j)
      out << t[j].文字列.trimmed();
    return out;
  }
  // Tells a missing heading from one with nothing after it, which gives an empty list.
  return {"(無し)"};
}

// Draws in print mode. The recorder is shared with the canvas and returned, so it outlives the
// canvas and the drawing object.
std::shared_ptr<printing::記録出力先> 描く(const 決算データ& d, void (決算書描画::*f)()) {
  auto 記録 = std::make_shared<printing::記録出力先>();
  printing::キャンバス c(記録);
  c.FontName = "ＭＳ ゴシック";
  c.FontSize = 12;
  決算書描画 w(d, c, true);
  (w.*f)();
  return 記録;
}

// What a drawing leaves on the paper, for the layout checks: the ink box of
// every text (its cell without the blanks around it), the screen's name
// labels, and every line as a strip of its width.
struct 墨 {
  QRectF 枠;
  QString 文字列;
  bool 罫 = false;  // a row of rule characters
  bool 横 = false;  // lines: horizontal
};

// An empty or blank text also passes; 紙面読取り drops those before asking.
bool 罫文字(const QString& s) {
  for (QChar c : s)
    if (c != u'-' && c != u'*' && c != u'#' && c != u' ') return false;
  return true;
}

// Leading blanks move the box to the right by their width, and trailing ones do not count. The
// font needs a size in pixels, since QFont::pixelSize() gives -1 for one set in points.
QRectF 文字枠(QPointF 位置, const QString& s, const QFont& f) {
  const QFontMetricsF m(f);
  int 前 = 0;
  while (前 < s.size() && s[前].isSpace()) ++前;
  return QRectF(位置.x() + m.horizontalAdvance(s.left(前)), 位置.y(), m.horizontalAdvance(s.mid(前).trimmed()),
                f.pixelSize());
}

struct 紙面 {
  QList<墨> 文字, 線;
  // Gives one line of text for each overlap, with both boxes and their positions, or an empty
  // string if there is none. intersects() needs a common area, so boxes that merely touch do not
  // count.
  QString 重なり() const {
    QStringList out;
    auto 名 = [](const 墨& a) {
      return QStringLiteral("'%1' (%2,%3 %4x%5)")
          .arg(a.文字列)
          .arg(a.枠.x())
          .arg(a.枠.y())
          .arg(a.枠.width())
          .arg(a.枠.height());
    };
    // a rule row may cross the frame's column lines, never its row lines
    for (const 墨& t : 文字)
      for (const 墨& l : 線)
        if ((!t.罫 || l.横) && t.枠.intersects(l.枠)) out << 名(t) + " / line " + 名(l);
    for (int i = 0; i < 文字.size(); ++i)
      for (int j = i + 1; j < 文字.size(); ++j)
        if (文字[i].枠.intersects(文字[j].枠)) out << 名(文字[i]) + " / " + 名(文字[j]);
    return out.join("\n");
  }
};

紙面 紙面読取り(const printing::記録出力先& r) {
  紙面 p;
  for (const printing::記録& x : r.一覧) {
    if (x.種類 == printing::記録::文字 && !x.文字列.trimmed().isEmpty()) {
      p.文字.append({文字枠(x.位置, x.文字列, x.書式.フォント()), x.文字列, 罫文字(x.文字列)});
    } else if (x.種類 == printing::記録::線 || x.種類 == printing::記録::箱) {
      const double w = x.書式.線幅 * r.画素();
      // A bare line has no area and would intersect nothing, so it grows by half its width on
      // every side: with a width of 10, a line at y 100 covers 95 to 105.
      auto 線分 = [&](QPointF a, QPointF b) {
        const bool 横 = qAbs(a.y() - b.y()) < 1e-6;
        p.線.append({QRectF(a, b).normalized().adjusted(-w / 2, -w / 2, w / 2, w / 2), {}, false, 横});
      };
      if (x.種類 == printing::記録::線) {
        線分(x.位置, x.終点);
      } else {
        // A box counts as its four sides; taken as one rectangle it would overlap every text
        // inside it.
        const QRectF b = QRectF(x.位置, x.終点).normalized();
        線分(b.topLeft(), b.topRight());
        線分(b.bottomLeft(), b.bottomRight());
        線分(b.topLeft(), b.bottomLeft());
        線分(b.topRight(), b.bottomRight());
      }
    }
  }
  return p;
}

// Does nothing unless TRELMONT_SAVE_PRINTS names a folder. QFile::copy does not overwrite, so a
// file already there under the same name stays.
void 印刷物保存(const QString& 名) {
  const QString 先 = qEnvironmentVariable("TRELMONT_SAVE_PRINTS");
  if (先.isEmpty()) return;
  const QDir d(printing::PDFフォルダ());
  const QStringList f = d.entryList({"*.pdf"}, QDir::Files, QDir::Name);
  for (int i = 0; i < f.size(); ++i) QFile::copy(d.filePath(f[i]), 先 + "/" + 名 + QString::number(i) + ".pdf");
}

// Compares trimmed captions, so 名 is given without outer blanks but with the inner ones. Gives
// null if no label on show matches.
QLabel* 名札(const 各_決算書& w, const QString& 名) {
  for (QLabel* l : w.表示中の名札())
    if (l->text().trimmed() == 名) return l;
  return nullptr;
}

}  // namespace

class StatementsTest : public QObject {
  Q_OBJECT

 private slots:
  // QtTest runs this once before the first test, so it is in effect before any text is measured.
  void initTestCase() { printing::フォント置換(); }

  void goodsAtTheMonthEndInventory() {
    帳簿 b;
    b.仕訳("202603", "1399", "1111", 300000);  // goods lines 500,000 in all
    b.在庫額("202606", 320000);
    // The goods lines add up to 200,000 + 300,000, but the account takes the month-end inventory
    // of 320,000 instead.
    const 決算データ d = 作成();
    QCOMPARE(d.累計(d.商品位置), 320000.0);
    QCOMPARE(d.月末棚卸額, 320000.0);
  }

  // The first month area of a book: the month before closed with the
  // opening inventory.
  void firstMonthAreaOfABook() {
    帳簿 b;
    // The opening journal is dated 202601, now before the first month, and its 200,000 still
    // counts as the opening inventory.
    月度設定("202606", "202606", "1231");
    const 決算データ d = 作成();
    QCOMPARE(d.前月末棚卸額, d.期首棚卸額);
    QCOMPARE(d.期首棚卸額, 200000.0);
  }

  void profitAndLossFigures_data() {
    QTest::addColumn<QString>("見出し");
    QTest::addColumn<QStringList>("文字");
    // Each row holds the month's amount and share, then the period's, with shares taken of the
    // gross sales of 1,000,000. Cost for the month is 300,000 + 400,000 - 250,000 = 450,000, less
    // the rebate of 20,000 = 430,000. Profit is 950,000 - 430,000 - 45,000 + 1,000 - 2,000 =
    // 474,000. The period opens at 200,000 instead, so its profit is 100,000 higher.
    QTest::newRow("総売上") << "総 売 上  " << QStringList{"1,000,000", "100.0", "1,000,000", "100.0"};
    QTest::newRow("値引き") << "売上値引き" << QStringList{"50,000", "5.0", "50,000", "5.0"};
    QTest::newRow("純売上") << "純売上高  " << QStringList{"950,000", "95.0", "950,000", "95.0"};
    QTest::newRow("期首") << "期首棚卸し" << QStringList{"300,000", "30.0", "200,000", "20.0"};
    QTest::newRow("仕切値原価") << "仕切値原価" << QStringList{"450,000", "45.0", "350,000", "35.0"};
    QTest::newRow("割戻") << "仕入割戻" << QStringList{"20,000", "2.0", "20,000", "2.0"};
    QTest::newRow("売上原価") << "売上 原価 " << QStringList{"430,000", "43.0", "330,000", "33.0"};
    QTest::newRow("経費") << "経費 合計 " << QStringList{"45,000", "4.5", "45,000", "4.5"};
    QTest::newRow("経常") << "経常 利益 " << QStringList{"474,000", "47.4", "574,000", "57.4"};
    QTest::newRow("純利益") << "純  利益  " << QStringList{"474,000", "47.4", "574,000", "57.4"};
  }
  void profitAndLossFigures() {
    QFETCH(QString, 見出し);
    QFETCH(QStringList, 文字);
    帳簿 b;
    b.例の月();
    const auto r = 描く(作成(), &決算書描画::損益計算書作成);
    QCOMPARE(行の文字(*r, 見出し), 文字);
  }

  void balanceSheetAgreesWithTheProfit() {
    帳簿 b;
    b.例の月();
    決算データ d = 作成();
    // Credit balances are negative here, so the profit needs its sign turned.
    QCOMPARE(-d.累計(d.当期利益位置), 574000.0);  // = the period 純利益
    // Captures d by reference, so each call draws the figures as they stand after the latest
    // change.
    auto 両側 = [&] {
      const auto r = 描く(d, &決算書描画::貸借対照表出力);
      const QStringList t = 行の文字(*r, "  資産  合計");
      return t;
    };
    // Cash of 904,000 and goods of 250,000 make 1,154,000. Against them stand 380,000 owed for
    // purchases, the opening 200,000 and the profit of 574,000.
    QCOMPARE(両側(), QStringList({"1,154,000", "負債･資本 合計", "1,154,000"}));

    // a hand-set inventory moves the goods and the profit by the same
    d.棚卸額確認値 = 250000;
    // A negative amount is refused, and so is one equal to 棚卸額確認値, which would change nothing.
    QVERIFY(!d.手動棚卸額適用(-1));
    QVERIFY(!d.手動棚卸額適用(250000));
    QVERIFY(d.手動棚卸額適用(260000));
    QCOMPARE(d.累計(d.商品位置), 260000.0);
    QCOMPARE(-d.累計(d.当期利益位置), 584000.0);
    QCOMPARE(両側(), QStringList({"1,164,000", "負債･資本 合計", "1,164,000"}));

    // an account between 先期繰越金 and 現金売上 carries nothing
    b.仕訳("202606", "1111", "3311", 7000);
    // The new data drops the hand-set 260,000, so goods are back at 250,000 and cash is 911,000.
    // The 7,000 still reaches the total of the other side, though account 3311 itself shows 0.
    d = 作成();
    QCOMPARE(d.累計(FUN配列内位置(d.科目ID配列, "3311")), 0.0);
    QCOMPARE(d.本月(FUN配列内位置(d.科目ID配列, "3311")), 0.0);
    QCOMPARE(両側(), QStringList({"1,161,000", "負債･資本 合計", "1,161,000"}));
  }

  // Another workstation posting between the reads of one refresh: the
  // sheet still balances, assets against liabilities and capital.
  void oneReadWhileOthersPost_data() {
    QTest::addColumn<QString>("月");
    QTest::addColumn<QString>("借方");
    QTest::addColumn<QString>("貸方");
    QTest::newRow("purchase in cash") << "202606" << "5211" << "1111";
    QTest::newRow("sale on credit") << "202606" << "1121" << "4111";
    QTest::newRow("expense of an earlier month") << "202605" << "5511" << "1111";
  }
  void oneReadWhileOthersPost() {
    QFETCH(QString, 月);
    QFETCH(QString, 借方);
    QFETCH(QString, 貸方);
    帳簿 b;
    b.例の月();
    決算データ d;
    d.月設定("202606");
    d.科目読込み();
    {
      // Started after the month and the account list are set, so the postings fall into 決算データ作成
      // alone. The count must be above zero, or the run would prove nothing about postings between
      // reads.
      文の間の記帳 他(月, 借方, 貸方);
      d.決算データ作成();
      他.止める();
      QVERIFY(他.待った数() > 0);
    }
    const QStringList t = 行の文字(*描く(d, &決算書描画::貸借対照表出力), "  資産  合計");
    QCOMPARE(t.size(), 3);
    // The amounts depend on which postings were read, so the two totals are compared with each
    // other and not with fixed figures.
    QCOMPARE(t[0], t[2]);
  }

  void expenseStatementJoinsEmptyGroups() {
    帳簿 b;
    b.例の月();
    // The 10,000 on 5611 loses its account and drops out, leaving 30,000 + 5,000 = 35,000. The
    // heading of the emptied group moves onto the row of the group before it.
    db::exec(共通接続, "DELETE FROM MT_勘定科目 WHERE 科目ID LIKE '56%'");
    const auto r = 描く(作成(), &決算書描画::経費明細書作成);
    QCOMPARE(行の文字(*r, "人件費計 "), QStringList({"償却費計", "30,000", "3.0", "30,000", "3.0"}));
    QCOMPARE(行の文字(*r, "      合計"), QStringList({"35,000", "3.5", "35,000", "3.5"}));
  }

  void shareTexts_data() {
    QTest::addColumn<double>("対象");
    QTest::addColumn<double>("基準");
    QTest::addColumn<QString>("文字");
    // The share is padded to 8 characters and cut, not rounded, to one decimal: 2/3 gives 66.6. A
    // zero base gives 0.0 for a zero amount and asterisks otherwise, and a longer number is not
    // shortened.
    QTest::newRow("1/3") << 1.0 << 3.0 << "    33.3";
    QTest::newRow("2/3 切捨て") << 2.0 << 3.0 << "    66.6";
    QTest::newRow("-1/3") << -1.0 << 3.0 << "   -33.3";
    QTest::newRow("0/0") << 0.0 << 0.0 << "     0.0";
    QTest::newRow("5/0") << 5.0 << 0.0 << "    ****";
    QTest::newRow("全額") << 950000.0 << 950000.0 << "   100.0";
    QTest::newRow("8桁超") << 1e7 << 1.0 << "1000000000.0";
  }
  void shareTexts() {
    QFETCH(double, 対象);
    QFETCH(double, 基準);
    QFETCH(QString, 文字);
    QCOMPARE(FUN構成比文字(対象, 基準), 文字);
  }

  void closingMonth_data() {
    QTest::addColumn<QString>("月");
    QTest::addColumn<bool>("決算月");
    QTest::newRow("3月") << "202603" << true;
    QTest::newRow("2月") << "202602" << false;
    QTest::newRow("月度無し") << "202612" << false;
  }
  void closingMonth() {
    QFETCH(QString, 月);
    QFETCH(bool, 決算月);
    TempBooks books;
    // The year ends on 0331 here, which 帳簿 cannot give as it sets 1231, so the months are set up
    // directly. December 2026 lies outside them and counts as no closing month.
    月度設定("202601", "202606", "0331");
    QCOMPARE(FUN年度末の確認(月), 決算月);
  }

  void windowKeysNamesAndRedisplay() {
    帳簿 b;
    b.例の月();
    BeepCounter beeps;
    レポート画面登録();
    auto* w = static_cast<各_決算書*>(screen_registry::作成("各_決算書"));
    w->show();
    QCOMPARE(w->Lbl帳票名->text(), QString("貸借対照書"));
    // blue names but the goods account's
    QVERIFY(名札(*w, "現    金")->styleSheet().contains("blue"));
    QVERIFY(名札(*w, "商    品")->styleSheet().contains("black"));
    // The goods name opens no ledger and beeps, while the 買 掛 金 label below opens the ledger of
    // its account, 2112.
    QTest::mouseClick(名札(*w, "商    品"), Qt::LeftButton);
    QCOMPARE(beeps.count, 1);
    QTest::mouseClick(名札(*w, "買 掛 金"), Qt::LeftButton);
    auto* 元帳 = qobject_cast<GeneralLedgerWindow*>(screen_registry::表示中("各_総勘定元帳"));
    QVERIFY(元帳);
    QCOMPARE(元帳->findChild<QLabel*>("Lbl科目ID")->text().trimmed(), QString("2112"));
    delete 元帳;

    QTest::keyClick(w->Com貸借対照書, Qt::Key_P, Qt::NoModifier, 'p');  // lower case does nothing
    QTest::keyClicks(w->Com損益計算書, "p");
    QCOMPARE(w->Lbl帳票名->text(), QString("貸借対照書"));
    // The digit shows the statement of the button that has the focus, and the focus moves on to
    // the next button.
    QTest::keyClicks(w->Com損益計算書, "2");
    QCOMPARE(w->Lbl帳票名->text(), QString("損益計算書"));
    QCOMPARE(w->focusWidget(), w->Com経費明細書);
    // the area is as tall as what was drawn
    QCOMPARE(double(w->画面画像().height()), std::ceil(w->描画高さ() / 15));

    // a posting, then the common redisplay
    const double 前 = w->データ().累計(FUN配列内位置(w->データ().科目ID配列, "1111"));
    b.仕訳("202606", "1111", "4112", 11000);
    帳簿画面再表示();
    QCOMPARE(w->データ().累計(FUN配列内位置(w->データ().科目ID配列, "1111")), 前 + 11000);
    QCOMPARE(w->Lbl帳票名->text(), QString("損益計算書"));
    QVERIFY(名札(*w, "掛 売 上"));
    w->close();
  }

  // Rules and the frame run between the rows: no text crosses a line, no
  // two texts overlap, on paper and on the screen (whose name labels count
  // as texts), with the print date below the frame.
  void layoutKeepsTextOffTheLines_data() {
    QTest::addColumn<int>("帳票");
    QTest::addColumn<bool>("印刷");
    QTest::addColumn<double>("左端");  // ScaleLeft: the main printer's is -1000
    // The order must match the table of drawing methods in layoutKeepsTextOffTheLines, since k is
    // the index into both.
    const char* 名[] = {"貸借対照表", "損益計算書", "経費明細書"};
    for (int k = 0; k < 3; ++k) {
      QTest::addRow("%s 紙", 名[k]) << k << true << 0.0;
      QTest::addRow("%s 主プリンター", 名[k]) << k << true << -1000.0;
      QTest::addRow("%s 画面", 名[k]) << k << false << 0.0;
    }
  }
  void layoutKeepsTextOffTheLines() {
    QFETCH(int, 帳票);
    QFETCH(bool, 印刷);
    QFETCH(double, 左端);
    帳簿 b;
    b.例の月();
    const 決算データ d = 作成();
    auto 記録 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(記録);
    c.FontName = "ＭＳ ゴシック";
    c.FontSize = 印刷 ? 12 : 9.75;
    c.ScaleLeft = 左端;
    決算書描画 w(d, c, 印刷);
    // Switched on with a fixed text, so the print date takes part in the overlap check and is the
    // same in every run.
    w.印刷日 = true;
    w.日付時刻 = "12-14-2026 / 20:45";
    QList<墨> 札;
    printing::描画書式 札書式;
    札書式.フォント名 = "ＭＳ Ｐゴシック";
    札書式.フォントサイズ = 9.75;
    // Returning true tells the drawing that a label has taken the name, so it is not painted as
    // well. The name is kept as a box in the label font, to be checked along with the recorded
    // texts.
    w.名札 = [&](int, const QString& s, double x, double y) {
      札.append({文字枠({x, y}, s, 札書式.フォント()), s});
      return true;
    };
    void (決算書描画::*f[])() = {&決算書描画::貸借対照表出力, &決算書描画::損益計算書作成, &決算書描画::経費明細書作成};
    (w.*f[帳票])();
    紙面 p = 紙面読取り(*記録);
    // Names go to labels on the screen only; in print mode the callback must not be called.
    QCOMPARE(札.isEmpty(), 印刷);
    p.文字 += 札;
    // Without this a drawing that recorded nothing would pass the overlap check.
    QVERIFY(p.線.size() >= 7);
    const QString 重 = p.重なり();
    QVERIFY2(重.isEmpty(), qPrintable(重));
  }

  // A row past the last name label keeps its name as printed text.
  void rowsPastTheLabelsPrintTheirNames() {
    帳簿 b;
    b.例の月();
    const 決算データ d = 作成();
    auto 記録 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(記録);
    c.FontName = "ＭＳ ゴシック";
    c.FontSize = 9.75;
    決算書描画 w(d, c, false);
    QStringList 札;
    // Stands for a window that runs out of labels after row 6: false hands the name back, and the
    // drawing must then print it itself.
    w.名札 = [&](int n, const QString& s, double, double) {
      if (n > 6) return false;
      札 << s.trimmed();
      return true;
    };
    w.損益計算書作成();
    QStringList 文字;
    for (const printing::記録& x : 記録->文字一覧()) 文字 << x.文字列.trimmed();
    QCOMPARE(札, QStringList({"中間科目", "現金売上", "掛 売 上"}));  // rows 4 to 6
    QVERIFY(!文字.contains("現金売上"));
    QVERIFY(文字.contains("割賦売上"));
    QVERIFY(文字.contains("純  利益"));
  }

  // On the screen each name shows once and whole: nothing is painted on the
  // canvas under a name label, and each label is as wide as its caption
  // (the labels are reused from one statement to the next).
  void screenShowsEachNameOnce_data() {
    QTest::addColumn<QString>("ボタン");
    QTest::newRow("貸借対照表") << "Com貸借対照書";
    QTest::newRow("損益計算書") << "Com損益計算書";
    QTest::newRow("経費明細書") << "Com経費明細書";
  }
  void screenShowsEachNameOnce() {
    QFETCH(QString, ボタン);
    帳簿 b;
    b.例の月();
    各_決算書 w;
    w.show();
    w.findChild<QPushButton*>(ボタン)->click();
    const QString 先 = qEnvironmentVariable("TRELMONT_SAVE_PRINTS");
    if (!先.isEmpty()) {
      w.grab().save(先 + "/画面_" + QTest::currentDataTag() + ".png");
      w.Picture1->grab().save(先 + "/全体_" + QTest::currentDataTag() + ".png");
    }
    // In Format_RGB32 the alpha byte reads as 0xFF, so plain white compares equal to 0xFFFFFFFF
    // and any other pixel counts as ink.
    const QImage 画 = w.画面画像().convertToFormat(QImage::Format_RGB32);
    const QList<QLabel*> 札 = w.表示中の名札();
    QVERIFY(札.size() >= 9);
    for (QLabel* l : 札) {
      const QRect g = l->geometry();
      QVERIFY2(画.rect().contains(g), qPrintable(l->text()));
      // A label reused from a statement with shorter names would be narrower than its size hint.
      QVERIFY2(g.width() >= l->sizeHint().width(), qPrintable(l->text() + " cut short"));
      int 墨 = 0;
      for (int y = g.top(); y <= g.bottom(); ++y)
        for (int x = g.left(); x <= g.right(); ++x) 墨 += 画.pixel(x, y) != 0xFFFFFFFF;
      QVERIFY2(墨 == 0, qPrintable(l->text() + " over painted ink"));
    }
  }

  // At 125-200 % the statement has the screen's pixels (run at
  // QT_SCALE_FACTOR=2 too).
  void theSheetHasTheScreensPixels() {
    帳簿 b;
    b.例の月();
    各_決算書 w;
    w.show();
    w.Com貸借対照書->click();
    const double 比 = w.Picture1->devicePixelRatioF();
    const QImage 画 = w.画面画像();
    QCOMPARE(画.devicePixelRatio(), 比);
    QCOMPARE(w.Picture1->pixmap().devicePixelRatio(), 比);
    // Rounding up comes after scaling: at a ratio of 2, a height of 15020 gives 1001.33 * 2 =
    // 2002.67 and so 2003, where rounding first would give 2004.
    QCOMPARE(double(画.height()), std::ceil(w.描画高さ() / 15 * 比));
  }

  // The rows of the profit and loss statement: an account opens its ledger,
  // a section row beeps.
  void profitAndLossNamesOpenTheLedger() {
    帳簿 b;
    b.例の月();
    BeepCounter beeps;
    レポート画面登録();
    各_決算書 w;
    w.show();
    w.Com損益計算書->click();
    // Takes the caption from the account data by the position of 4111, trimmed because 名札 compares
    // trimmed texts.
    const QString 売上 = w.データ().科目名配列.value(FUN配列内位置(w.データ().科目ID配列, "4111")).trimmed();
    QVERIFY(名札(w, "総 売 上"));
    QVERIFY(名札(w, "総 売 上")->styleSheet().contains("black"));
    QTest::mouseClick(名札(w, "総 売 上"), Qt::LeftButton);
    QCOMPARE(beeps.count, 1);
    QVERIFY(名札(w, 売上));
    QVERIFY(名札(w, 売上)->styleSheet().contains("blue"));
    QTest::mouseClick(名札(w, 売上), Qt::LeftButton);
    auto* 元帳 = qobject_cast<GeneralLedgerWindow*>(screen_registry::表示中("各_総勘定元帳"));
    QVERIFY(元帳);
    QCOMPARE(元帳->findChild<QLabel*>("Lbl科目ID")->text().trimmed(), QString("4111"));
    delete 元帳;
  }

  void printsAllThreeToPdf() {
    帳簿 b;
    b.例の月();
    MsgResponder msg;
    BeepCounter beeps;
    // Returns the printer list in use until now, which the last line of the test puts back.
    const auto 元 = printing::システムプリンター設定(nullptr);
    QVERIFY(printing::プリンター切替("PDF"));
    {
      各_決算書 w;
      w.show();
      w.Check印刷日印字有無->setChecked(true);
      // The answer has to be queued before the click, because the question comes up while the
      // click is being handled.
      msg.答え({msgbox::vbYes});
      w.Com全て印刷->click();
      QCOMPARE(w.Lbl帳票名->text(), QString());
      msg.答え({msgbox::vbOK});
      // Printing all has left no statement chosen, so this button can only ask for one.
      w.Com印刷->click();
      QCOMPARE(msg.本文一覧().last(), QString("先に出力する帳票を指定して下さい"));
    }
    // One PDF for each statement; the refused second print adds none.
    QCOMPARE(QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files).size(), 3);
    印刷物保存("決算書");
    printing::システムプリンター設定(元);
  }

  // A command key runs once, though every parent of the focused button
  // watches the keys.
  void allPrintKeyRunsOnce() {
    帳簿 b;
    b.例の月();
    MsgResponder msg;
    BeepCounter beeps;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
    const auto 元 = printing::システムプリンター設定(一覧);
    QVERIFY(printing::プリンター切替("記録"));
    {
      各_決算書 w;
      w.show();
      // Printing all to PDF above needs one vbYes. With three queued, a repeated run would get its
      // answer too and show up as extra titles.
      msg.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbYes});
      QTest::keyClicks(w.Com損益計算書, "Z");
      QStringList 題;
      // Set at each document start and cleared by the first text after it, so 題 collects one title
      // per document.
      bool 新 = false;
      for (const auto& x : 一覧->記録先("記録")->一覧) {
        if (x.種類 == printing::記録::文書開始) 新 = true;
        if (x.種類 == printing::記録::文字 && 新) {
          題 << x.文字列;
          新 = false;
        }
      }
      QCOMPARE(題, QStringList({"【 貸借対照表  】", "【  損益計算書  】", "【  経 費  明 細  】"}));
    }
    printing::システムプリンター設定(元);
  }
};

TRELMONT_TEST_MAIN(StatementsTest)
#include "tst_statements.moc"
