/*
 * Draws the year-end report into a recording output and compares the recorded texts, frames and
 * sizes with amounts worked out by hand. Layout tests use made-up charts from 仮データ, while 帳簿 books
 * real journals for the tests that carry the figures of the monthly statements into the report. 描く
 * turns either kind of data into a recording, and 行の文字, 全文 and 貸借の行 read it back. Window tests
 * send events directly and queue an answer before a step that asks a question. The connection and
 * the processing month are globals, so tests that need them build their own book first.
 */
#include <QtTest>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "books/fixed_accounts.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "reports/annual_report.h"
#include "reports/statements.h"
#include "reports/statements_print.h"
#include "reports/trial_balance.h"
#include "reports/ui/annual_report_screen.h"
#include "reports/ui/screens.h"
#include "reports/ui/statements_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/ruled_text.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// Month areas of one fiscal year per row set, 処理年度 by the closing month.
void 月度行(const QString& 初月, int 月数, const QString& 決算月日, int 締切法, const QString& 年度) {
  // The old rows go and the new ones come in one transaction, so that the table does not stay half
  // filled if an insert fails.
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  // The first day of the month is used because every month has it, so addMonths moves exactly one
  // 処理年月 at a time.
  QDate m = QDate::fromString(初月 + "01", "yyyyMMdd");
  for (int i = 0; i < 月数; ++i, m = m.addMonths(1))
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, ?, ?)",
             {m.toString("yyyyMM"), 年度, 決算月日, 締切法});
  t.commit();
  // After the loop m stands one month past the last row, hence the step back. 202504 with 12
  // months leaves 202604 in m and 202603 here.
  最新処理年月 = m.addMonths(-1).toString("yyyyMM");
}

// The book of the monthly statements' tests: a calendar year 202601..202606
// with sales, a discount, purchases, a rebate, the three expense groups and
// the non-operating pair in June.
struct 帳簿 {
  // Declared first so that the temporary books are open before the constructor body writes to
  // them.
  TempBooks books;
  int 番号 = 1;
  帳簿() {
    // The month rows must exist before the two 在庫額 updates below, which change rows and add none.
    月度設定("202601", "202606", "0630");
    現在処理年月 = "202606";
    勘定科目最大登録数 = 300;
    固定科目ID設定();
    年号表読込み();
    // The opening journal keeps its fixed number. Its header is already in the starter book, so 仕訳
    // moves that header to 202601 instead of adding a second one.
    仕訳("202601", "1399", "3297", 200000, "09999999");  // the opening journal
    // Stock is set for May and June only. June's 250,000 is what the tests expect back as 月末棚卸額.
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = 300000 WHERE 処理年月 = '202605'");
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 在庫額 = 250000 WHERE 処理年月 = '202606'");
    仕訳("202603", "1111", "4111", 700000);
    仕訳("202606", "1111", "4111", 1000000);
    仕訳("202606", "4219", "1111", 50000);
    仕訳("202604", "5211", "2112", 300000);
    仕訳("202606", "5211", "2112", 400000);
    仕訳("202606", "2112", "5311", 20000);
    仕訳("202606", "5511", "1111", 30000);
    仕訳("202606", "5611", "1111", 10000);
    仕訳("202602", "5711", "1111", 5000);
    仕訳("202606", "1111", "6111", 1000);
    仕訳("202606", "7111", "1111", 2000);
  }
  // Books one balanced journal: a header and two lines of the same amount, +1 for the debit and -1
  // for the credit, each naming the other account as 相手科目ID. Without a number it takes the next
  // one from 10000001 on, which keeps clear of the opening journal's 09999999.
  void 仕訳(const QString& 月, const QString& 借方, const QString& 貸方, double 金額, const QString& 仕訳番号 = {}) {
    const QString n = 仕訳番号.isEmpty() ? QString::number(10000000 + 番号++) : 仕訳番号;
    // the starter book holds the opening journal's header
    db::exec(共通接続,
             "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?) "
             "ON CONFLICT (仕訳番号) DO UPDATE SET 日付 = excluded.日付, 処理年月 = excluded.処理年月",
             {n, 月.left(4) + "/" + 月.right(2) + "/10", 月});
    // One statement serves both lines. Only the two accounts and the sign change places, so a
    // journal cannot be booked out of balance here.
    const QString 行 = "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)";
    db::exec(共通接続, 行, {n, 借方, 貸方, 1, 金額, 月});
    db::exec(共通接続, 行, {n, 貸方, 借方, -1, 金額, 月});
  }
};


// A made-up chart: 科目 i is named "科目i" with amount 金額[i - 1].
報告用決算データ 仮データ(const std::array<int16_t, 15>& 末尾, const std::vector<double>& 金額) {
  // Accounts count from 1, so each list starts with a filler at index 0. The count handed to 受取り
  // leaves the filler out: three amounts give lists of four entries and a count of 3.
  QStringList id{""}, 名{""};
  std::vector<double> v{0};
  for (size_t i = 0; i < 金額.size(); ++i) {
    id << QString::number(i + 1);
    名 << QStringLiteral("科目%1").arg(i + 1);
    v.push_back(金額[i]);
  }
  報告用決算データ r;
  // Both stock values are handed over as 0. A test that needs them sets 期首棚卸額 and 月末棚卸額 on the
  // result before drawing.
  r.受取り("202606", int(金額.size()), id, 名, v, 0, 0, 末尾);
  return r;
}

// Fills the 15 group ends from a shorter list by repeating the last value. {2, 3, 4, 6} becomes 2,
// 3, 4, 6, 6 and so on, and a group whose end equals the one before it has no accounts. The list
// may hold 15 values at most and should not decrease.
std::array<int16_t, 15> 末尾列(std::initializer_list<int> 前) {
  std::array<int16_t, 15> e{};
  int i = 0, last = 0;
  for (int v : 前) e[size_t(i++)] = int16_t(last = v);
  for (; i < 15; ++i) e[size_t(i)] = int16_t(last);
  return e;
}

// Selects the document for 描く. Test data rows carry it as an int and cast it back.
enum class 書類 { 表紙, 貸借, 損益, 経費 };

// Draws one document and returns what was recorded. The recorder is shared with the canvas, so it
// outlives the canvas that ends with this call. A size of 0 means the usual one, 9 points for the
// preview and 12 for print, and 左端 moves the canvas origin as a printer with an unprintable margin
// would.
std::shared_ptr<printing::記録出力先> 描く(const 報告用決算データ& d, 書類 k, bool 画面 = false,
                                          const QString& 自社名 = "試験商店", double 字の大きさ = 0,
                                          double 左端 = 0) {
  auto 記録 = std::make_shared<printing::記録出力先>();
  printing::キャンバス c(記録);
  c.FontName = "ＭＳ ゴシック";
  c.FontSize = 字の大きさ > 0 ? 字の大きさ : 画面 ? 9 : 12;
  c.ScaleLeft = 左端;
  報告用決算書描画 w(d, c, 画面);
  w.自社名 = 自社名;
  const QString 区分 = 画面 ? "画面" : "印刷";
  if (k == 書類::表紙) w.表紙作成(区分);
  else if (k == 書類::貸借) w.貸借対照表出力(区分);
  else if (k == 書類::損益) w.損益計算書作成(区分);
  else w.経費明細書作成(区分);
  return 記録;
}

// The texts printed on the row of 見出し after it, trimmed.
QStringList 行の文字(const printing::記録出力先& r, const QString& 見出し) {
  const QList<printing::記録> t = r.文字一覧();
  for (int i = 0; i < t.size(); ++i) {
    if (t[i].文字列.trimmed() != 見出し) continue;
    QStringList out;
    // The scan ends at the first text on another row, so a text drawn later at the same height is
    // not picked up.
    for (int j = i + 1; j < t.size() && qAbs(t[j].位置.y() - t[i].位置.y()) < 1; ++j) out << t[j].文字列.trimmed();
    return out;
  }
  return {"(無し)"};
}

// Every text in order, trimmed; a text of blanks reads "_".
QString 全文(const printing::記録出力先& r) {
  QStringList out;
  for (const printing::記録& t : r.文字一覧()) out << (t.文字列.trimmed().isEmpty() ? "_" : t.文字列.trimmed());
  return out.join('|');
}

// The balance sheet's body rows (y 1440 on), each "left caption amount / right caption amount".
QStringList 貸借の行(const printing::記録出力先& r) {
  // Groups by height and not by drawing order, because the left and right columns share rows. With
  // 240 twips a row, y 1440 is row 0 and y 1920 is row 2. Texts above the body give a negative row
  // and are skipped.
  QMap<int, QStringList> 行;
  int 最後 = 0;
  for (const printing::記録& t : r.文字一覧()) {
    const int n = int(std::lround((t.位置.y() - 1440) / 240));
    if (n < 0) continue;
    if (t.文字列.contains("資産  合計")) {
      // The row before the totals is blank and is left out. Totals on row 8 set 最後 to 7, so rows 0
      // to 6 are returned. If the totals caption never comes, the result is empty and the
      // comparison fails.
      最後 = n - 1;
      break;
    }
    行[n] << t.文字列.trimmed();
  }
  QStringList out;
  // A row without any text still yields an empty string, so a gap in the body shows up in the
  // comparison.
  for (int n = 0; n < 最後; ++n) out << 行.value(n).join(' ');
  return out;
}

// Copies the printed PDFs, numbered in name order, to the folder named by the environment
// variable, and does nothing when it is unset. QFile::copy does not overwrite, so files from an
// earlier run stay as they were.
void 印刷物保存(const QString& 名) {
  const QString 先 = qEnvironmentVariable("TRELMONT_SAVE_PRINTS");
  if (先.isEmpty()) return;
  const QDir d(printing::PDFフォルダ());
  const QStringList f = d.entryList({"*.pdf"}, QDir::Files, QDir::Name);
  for (int i = 0; i < f.size(); ++i) QFile::copy(d.filePath(f[i]), 先 + "/" + 名 + QString::number(i) + ".pdf");
}

// Imitates the user leaving the window and coming back. sendEvent delivers both events before it
// returns, so the caller can check the result at once without a real window manager.
void 活性(QWidget* w) {
  QEvent off(QEvent::WindowDeactivate), on(QEvent::WindowActivate);
  QCoreApplication::sendEvent(w, &off);
  QCoreApplication::sendEvent(w, &on);
}

}  // namespace

class AnnualReportTest : public QObject {
  Q_OBJECT

 private slots:
  // The replacement fonts are set once before any drawing, since the positions and widths checked
  // below depend on the font.
  void initTestCase() { printing::フォント置換(); }

  // The period starts the day after the previous year's closing day: closing on the 20th gives 21
  // March to 20 March. 締切法 2 moves both ends one month later, and a month-end closing stays at the
  // month's end, so 0331 ends on 30 April. At a month end 締切法 0 and 1 agree.
  void reportPeriod_data() {
    QTest::addColumn<QString>("決算月日");
    QTest::addColumn<int>("締切法");
    QTest::addColumn<QString>("開始");
    QTest::addColumn<QString>("終了");
    QTest::newRow("月末 締切法0") << "0331" << 0 << "令和 07年04月01日" << "令和 08年03月31日";
    QTest::newRow("月末 締切法1") << "0331" << 1 << "令和 07年04月01日" << "令和 08年03月31日";
    QTest::newRow("20日 締切法1") << "0320" << 1 << "令和 07年03月21日" << "令和 08年03月20日";
    QTest::newRow("27日 締切法1") << "0327" << 1 << "令和 07年03月28日" << "令和 08年03月27日";
    QTest::newRow("20日 締切法2") << "0320" << 2 << "令和 07年04月21日" << "令和 08年04月20日";
    QTest::newRow("月末 締切法2") << "0331" << 2 << "令和 07年05月01日" << "令和 08年04月30日";
  }
  void reportPeriod() {
    QFETCH(QString, 決算月日);
    QFETCH(int, 締切法);
    QFETCH(QString, 開始);
    QFETCH(QString, 終了);
    TempBooks books;
    年号表読込み();
    // Twelve rows from 202504 to 202603 make up the one fiscal year whose last month is asked for
    // below.
    月度行("202504", 12, 決算月日, 締切法, "2026");
    QString s, e;
    開始日付_終了日付_算出("202603", s, e);
    QCOMPARE(s, 開始);
    QCOMPARE(e, 終了);
    // the cover prints the same period
    報告用決算データ d = 仮データ(末尾列({0}), {});
    d.表示年月 = "202603";
    auto r = 描く(d, 書類::表紙);
    QVERIFY(全文(*r).contains("自 " + 開始 + "|至 " + 終了));
  }

  // The middle of 599.4 and 9599.4 is 5099.4. A half-width column takes 10 twips per point and a
  // full-width character two columns. The title has 14 columns, so at 24 points half its width is
  // 14 * 24 * 10 / 2 = 1680 and it starts at 3419.4. An empty text starts at the middle itself.
  void centring_data() {
    QTest::addColumn<QString>("文字");
    QTest::addColumn<double>("サイズ");
    QTest::addColumn<double>("x");
    QTest::newRow("題 24") << "決 算 報 告 書" << 24.0 << 3419.4;
    QTest::newRow("日付 12") << "自 令和 08年03月31日" << 12.0 << 3899.4;
    QTest::newRow("空") << "" << 16.0 << 5099.4;
    QTest::newRow("半角") << "ABC" << 10.0 << 4949.4;
  }
  void centring() {
    QFETCH(QString, 文字);
    QFETCH(double, サイズ);
    QFETCH(double, x);
    // The function takes floats, which cannot hold 599.4 exactly, so the result is compared within
    // a hundredth of a twip.
    QVERIFY(qAbs(FUN印字開始位置(599.4f, 9599.4f, 文字, float(サイズ)) - x) < 0.01);
  }

  // Positions on the preview are the printed ones times 0.6, as 1080 becomes 648. The line width
  // is given separately because it does not follow that factor: 20 becomes 6, not 12.
  void coverGeometry_data() {
    QTest::addColumn<bool>("画面");
    QTest::addColumn<double>("倍率");
    QTest::addColumn<QRectF>("枠");
    QTest::addColumn<int>("外幅");
    QTest::addColumn<double>("題y");
    QTest::addColumn<double>("社名y");
    QTest::newRow("印刷") << false << 1.0 << QRectF(QPointF(599.4, 1080), QPointF(9599.4, 15480)) << 20 << 4000.0
                          << 13000.0;
    QTest::newRow("画面") << true << 0.6 << QRectF(QPointF(359.64, 648), QPointF(5759.64, 9288)) << 6 << 2400.0
                          << 7800.0;
  }
  void coverGeometry() {
    QFETCH(bool, 画面);
    QFETCH(double, 倍率);
    QFETCH(QRectF, 枠);
    QFETCH(int, 外幅);
    QFETCH(double, 題y);
    QFETCH(double, 社名y);
    帳簿 b;
    報告用決算データ d = 仮データ(末尾列({0}), {});
    auto r = 描く(d, 書類::表紙, 画面, "試験商店");
    // The frames are picked out by kind, as the recording holds them among the texts. Their order
    // matters, since the white one must be drawn over the black.
    QList<printing::記録> 箱;
    for (const auto& x : r->一覧)
      if (x.種類 == printing::記録::箱) 箱 << x;
    QVERIFY(箱.size() >= 2);
    // a black frame, then a white one inside its width
    QVERIFY(qAbs(箱[0].位置.x() - 枠.left()) < 0.01 && qAbs(箱[0].終点.y() - 枠.bottom()) < 0.01);
    QVERIFY(qAbs(箱[0].位置.y() - 枠.top()) < 0.01 && qAbs(箱[0].終点.x() - 枠.right()) < 0.01);
    QCOMPARE(箱[0].書式.線幅, 外幅);
    QCOMPARE(箱[0].書式.色, 0);
    QCOMPARE(箱[1].書式.線幅, 外幅 / 2);
    QCOMPARE(箱[1].書式.色, 0xFFFFFF);
    const auto t = r->文字一覧();
    QCOMPARE(t[0].文字列, QString("決 算 報 告 書"));
    QCOMPARE(t[0].書式.フォントサイズ, 24.0);
    QVERIFY(qAbs(t[0].位置.y() - 題y) < 0.01);
    const double 中 = (枠.left() + 枠.right()) / 2;
    // The title's type stays at 24 points on the preview too, so half its width is 1680 in both
    // cases and only the middle of the frame moves.
    QVERIFY(qAbs(t[0].位置.x() - (中 - 10 * 24 * 14 / 2.0)) < 0.01);
    // dates at the canvas's own size, the company name at 16 points
    QVERIFY(qAbs(t[1].位置.y() - 9000 * 倍率) < 0.01);
    QVERIFY(qAbs(t[2].位置.y() - 9500 * 倍率) < 0.01);
    QCOMPARE(t[1].書式.フォントサイズ, 画面 ? 9.0 : 12.0);
    QCOMPARE(t[3].文字列, QString("試験商店"));
    QVERIFY(qAbs(t[3].位置.y() - 社名y) < 0.01);
    QCOMPARE(t[3].書式.フォントサイズ, 16.0);
    QVERIFY(qAbs(t[3].位置.x() - (中 - 10 * 16 * 8 / 2.0)) < 0.01);
  }

  // Ends 13, 17, 23, 32; amounts 100, 200, ... with 科目2 a credit asset.
  void balanceSheetColumns_data() {
    // The four ends close current assets, fixed assets, liabilities and capital. The left column
    // prints accounts up to the second end and the right column the rest, each group followed by a
    // rule and its total. The rows differ in how far the right column runs on after the left one
    // is finished.
    QTest::addColumn<QList<int>>("末尾");
    QTest::addColumn<QStringList>("行");
    const QString 点 = "---------------- -----------";
    QTest::newRow("同じ行で終わる") << QList<int>{2, 3, 4, 6}
        << QStringList{"科目1 100 科目4 400", "科目2 -200 " + 点, 点 + " 負債の部 400", "流動資産の部 -100 " + 点,
                       点 + " 科目5 500", "科目3 300 科目6 600", 点 + " " + 点, "固定資産の部 300 資本の部 1,100"};
    // One more capital account makes the right column a row longer. The left total then stands
    // beside the right column's rule, and the capital total 500 + 600 + 700 = 1,800 gets a row
    // with only a rule on its left.
    QTest::newRow("右が一行遅れる") << QList<int>{2, 3, 4, 7}
        << QStringList{"科目1 100 科目4 400", "科目2 -200 " + 点, 点 + " 負債の部 400", "流動資産の部 -100 " + 点,
                       点 + " 科目5 500", "科目3 300 科目6 600", 点 + " 科目7 700", "固定資産の部 300 " + 点,
                       点 + " 資本の部 1,800"};
    // With two more accounts the left side has nothing left to print beside the last total, so
    // 2,600 stands alone on its row.
    QTest::newRow("右が二行遅れる") << QList<int>{2, 3, 4, 8}
        << QStringList{"科目1 100 科目4 400", "科目2 -200 " + 点, 点 + " 負債の部 400", "流動資産の部 -100 " + 点,
                       点 + " 科目5 500", "科目3 300 科目6 600", 点 + " 科目7 700", "固定資産の部 300 科目8 800",
                       点 + " " + 点, "資本の部 2,600"};
    QTest::newRow("固定資産無し") << QList<int>{2, 2, 3, 4}
        << QStringList{"科目1 100 科目3 300", "科目2 -200 " + 点, 点 + " 負債の部 300", "固定資産の部 -100 " + 点,
                       点 + " 科目4 400", 点, "資本の部 400"};
  }
  void balanceSheetColumns() {
    帳簿 b;
    QFETCH(QList<int>, 末尾);
    QFETCH(QStringList, 行);
    std::vector<double> v;
    // Asset accounts get debit amounts and the others credits, which are negative: 科目4 is stored
    // as -400 and printed as 400. 科目2 is the exception, a credit among the assets, so current
    // assets come to 100 - 200 = -100.
    for (int i = 1; i <= 末尾[3]; ++i) v.push_back(i <= 末尾[1] ? (i == 2 ? -200 : 100.0 * i) : -100.0 * i);
    const 報告用決算データ d = 仮データ(末尾列({末尾[0], 末尾[1], 末尾[2], 末尾[3]}), v);
    auto r = 描く(d, 書類::貸借);
    QCOMPARE(貸借の行(*r), 行);
    // the frame closes under the totals: heading 5, the body, a blank and the totals
    double 下 = 0;
    for (const auto& x : r->一覧)
      if (x.種類 == printing::記録::箱) 下 = x.終点.y();
    // Seven body rows give (5 + 7 + 2) * 240 + 387 = 3747. The loop keeps the last box drawn, so
    // the check is on the bottom of that one.
    QCOMPARE(下, (5 + 行.size() + 2) * 240.0 + 387);
  }

  // Cost is opening stock plus purchases less the rebate less closing stock: 300,000 + 400,000 -
  // 20,000 - 250,000 = 430,000, and sales of 950,000 leave 520,000. A closing stock of 900,000
  // makes the cost -520,000, which raises the gross profit to 1,470,000.
  void profitAndLossSteps_data() {
    QTest::addColumn<double>("期首");
    QTest::addColumn<double>("月末");
    QTest::addColumn<QString>("原価");
    QTest::addColumn<QString>("総利益");
    QTest::newRow("通常") << 300000.0 << 250000.0 << "430,000" << "520,000";
    QTest::newRow("原価が負") << 0.0 << 900000.0 << "-520,000" << "1,470,000";
  }
  // Sales 700,000 and 300,000 (credits), a discount of 50,000, purchases
  // 400,000, a rebate of 20,000, expenses of 30,000, 10,000 and 5,000, then
  // 1,000 non-operating income and 2,000 expense; no extraordinary items.
  void profitAndLossSteps() {
    帳簿 b;
    QFETCH(double, 期首);
    QFETCH(double, 月末);
    QFETCH(QString, 原価);
    QFETCH(QString, 総利益);
    std::vector<double> v{-700000, -300000, 50000, 400000, -20000, 30000, 10000, 5000, -1000, 2000};
    // The first four ends are 0, so there are no balance sheet accounts. Accounts 1 and 2 are the
    // sales, the next eight form a group each, and the repeated 10 at the end leaves the last
    // groups empty.
    報告用決算データ d = 仮データ(末尾列({0, 0, 0, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10}), v);
    d.期首棚卸額 = 期首;
    d.月末棚卸額 = 月末;
    auto r = 描く(d, 書類::損益);
    QCOMPARE(行の文字(*r, "科目1"), QStringList{"700,000"});
    QCOMPARE(行の文字(*r, "売上値引き"), QStringList{"50,000"});
    QCOMPARE(行の文字(*r, "【 売 上 高   】"), QStringList{"950,000"});
    QCOMPARE(行の文字(*r, "仕入割戻し"), QStringList{"20,000"});
    QCOMPARE(行の文字(*r, "【 売上 原価  】"), QStringList{原価});
    QCOMPARE(行の文字(*r, "【 総 利 益   】"), QStringList{総利益});
    QCOMPARE(行の文字(*r, "【 販売費及び一般管理費 】"), QStringList{"45,000"});
    QCOMPARE(行の文字(*r, "科目9"), QStringList{"1,000"});
    // The caption is printed even though the group has no accounts, but no amount follows it. A
    // missing caption would give "(無し)" and fail.
    QCOMPARE(行の文字(*r, "【 特別利益   】"), QStringList{});
    // Worked on from the expected gross profit, so both data rows share it: 520,000 - 45,000 +
    // 1,000 - 2,000 = 474,000, and 1,424,000 for the second row.
    const QString 純 = QLocale(QLocale::English).toString(qlonglong(QString(総利益).remove(',').toLongLong() - 45000 + 1000 - 2000));
    QCOMPARE(行の文字(*r, "【 純  利益   】"), QStringList{純});
    // the order of the steps, rules included
    const QString t = 全文(*r);
    QVERIFY2(t.contains("科目2|300,000|売上値引き|50,000|-------------------|【 売 上 高   】|950,000|"
                        "-------------------|期首棚卸し"), qPrintable(t));
    QVERIFY2(t.contains("期末棚卸し|" + QLocale(QLocale::English).toString(qlonglong(月末)) + "|_|仕入割戻し|20,000|"
                        "-------------------|【 売上 原価  】"), qPrintable(t));
    QVERIFY2(t.contains("【 経常 利益  】"), qPrintable(t));
    QVERIFY(t.endsWith("【 純  利益   】|" + 純 + "|試験商店"));
  }

  void expenseGroups_data() {
    QTest::addColumn<QList<int>>("末尾");  // ends 53, 55, 56, 57
    QTest::addColumn<QString>("本文");
    const QString 罫 = "------------------------------ ----------------------";
    QTest::newRow("三群") << QList<int>{0, 1, 2, 3}
        << "科目1|10|" + 罫 + "|【|人件費 計|】|10|_|科目2|20|" + 罫 + "|【|償却費 計|】|20|_|科目3|30|" + 罫 +
               "|【|一般経費 計|】|30|" + 罫 + "|【 経 費 合 計 】|60";
    QTest::newRow("償却費無し") << QList<int>{0, 1, 1, 2}
        << "科目1|10|" + 罫 + "|【|人件費 計|償却費 計|】|10|_|_|科目2|20|" + 罫 + "|【|一般経費 計|】|20|" + 罫 +
               "|【 経 費 合 計 】|30";
    QTest::newRow("人件費無し") << QList<int>{0, 0, 1, 2}
        << "科目1|10|" + 罫 + "|【|償却費 計|】|10|_|科目2|20|" + 罫 + "|【|一般経費 計|】|20|" + 罫 +
               "|【 経 費 合 計 】|30";
    // An account at zero keeps its name but prints no amount, and its group's total becomes a
    // blank, read as "_". The grand total is then 10 + 30 = 40.
    QTest::newRow("零の科目") << QList<int>{0, 1, 2, 3}
        << "科目1|10|" + 罫 + "|【|人件費 計|】|10|_|科目2|" + 罫 + "|【|償却費 計|】|_|_|科目3|30|" + 罫 +
               "|【|一般経費 計|】|30|" + 罫 + "|【 経 費 合 計 】|40";
  }
  void expenseGroups() {
    帳簿 b;
    QFETCH(QList<int>, 末尾);
    QFETCH(QString, 本文);
    std::vector<double> v;
    for (int i = 1; i <= 末尾[3]; ++i) v.push_back(QString(QTest::currentDataTag()) == "零の科目" && i == 2 ? 0 : 10.0 * i);
    // Seven zeros put the four ends at indexes 7 to 10. Accounts up to the first of them would
    // belong to earlier groups, and as it is 0 the expense accounts start at 科目1.
    const 報告用決算データ d = 仮データ(末尾列({0, 0, 0, 0, 0, 0, 0, 末尾[0], 末尾[1], 末尾[2], 末尾[3]}), v);
    auto r = 描く(d, 書類::経費);
    const QString t = 全文(*r);
    // The heading is four characters long, and the fifth one skipped is the separator that 全文 puts
    // after it.
    const QString 本体 = t.mid(t.indexOf("金　　額") + 5);
    QCOMPARE(本体, 本文 + "|試験商店");
  }

  // What the statements window hands over prints the totals of its own
  // statements of the closing month.
  void totalsOfTheMonthlyStatements() {
    帳簿 b;
    BeepCounter beeps;
    MsgResponder msg;
    // The screens must be registered before 作成 can find one by its name.
    レポート画面登録();
    // With a company name stored, the name panel has no reason to open when the report window is
    // activated.
    設定値書込み("自社社名", "試験商店");
    auto* s = static_cast<各_決算書*>(screen_registry::作成("各_決算書"));
    s->show();
    s->Com報告用決算書->setFocus();
    QTest::mousePress(s->Com報告用決算書, Qt::LeftButton);
    QCOMPARE(msg.件数(), 0);  // June closes the year: no question
    auto* w = qobject_cast<各_決算書_報告用*>(screen_registry::表示中("各_決算書_報告用"));
    QVERIFY(w);
    活性(w);
    QCOMPARE(w->Lbl帳票名->text(), QString("表紙"));
    const 決算データ& m = s->データ();
    QCOMPARE(w->データ().表示年月, m.表示年月);
    QCOMPARE(w->データ().区分末尾, m.区分末尾);
    QCOMPARE(w->データ().月末棚卸額, 250000.0);

    // The monthly statements are drawn from the statements window's own data onto one canvas, one
    // after another, to give the figures the report is measured against.
    auto 月次 = std::make_shared<printing::記録出力先>();
    {
      printing::キャンバス c(月次);
      c.FontName = "ＭＳ ゴシック";
      決算書描画 x(m, c, true);
      x.貸借対照表出力();
      x.損益計算書作成();
      x.経費明細書作成();
    }
    const 報告用決算データ& d = w->データ();
    auto 貸借 = 描く(d, 書類::貸借), 損益 = 描く(d, 書類::損益), 経費 = 描く(d, 書類::経費);
    const QStringList 月次資産 = 行の文字(*月次, "資産  合計");
    QCOMPARE(行の文字(*貸借, "資産  合計"), QStringList({月次資産[0], "負債･資本 合計", 月次資産[2]}));
    // The third text of the totals row is the liabilities and capital side, so this checks that
    // the book itself balances.
    QCOMPARE(月次資産[0], 月次資産[2]);
    // value(2) gives an empty string when the row has fewer texts, so a changed layout fails the
    // comparison instead of reading past the list.
    QCOMPARE(行の文字(*損益, "【 純  利益   】"), QStringList{行の文字(*月次, "純  利益").value(2)});
    QCOMPARE(行の文字(*損益, "【 売上 原価  】"), QStringList{行の文字(*月次, "売上 原価").value(2)});
    QCOMPARE(行の文字(*経費, "【 経 費 合 計 】"), QStringList{行の文字(*月次, "経費 合計").value(2)});
    QCOMPARE(行の文字(*損益, "【 販売費及び一般管理費 】"), QStringList{行の文字(*月次, "経費 合計").value(2)});
    // The names come from the book's chart and not from 仮データ, so the made-up caption must not be
    // found.
    QCOMPARE(行の文字(*損益, "科目1"), QStringList{"(無し)"});

    // another month while the window is open replaces the figures
    msg.答え({msgbox::vbYes});
    s->Combo表示月度->setCurrentIndex(s->Combo表示月度->findText(FUN年月和暦表示("202604")));
    s->Combo表示月度_Click();
    QTest::mousePress(s->Com報告用決算書, Qt::LeftButton);
    // w is still the pointer obtained for June: the open window took the new figures and no second
    // one was needed.
    QCOMPARE(w->データ().表示年月, QString("202604"));
    QString 開始, 終了;
    開始日付_終了日付_算出("202604", 開始, 終了);
    QCOMPARE(終了, QString("令和 08年04月30日"));
    w->close();
    s->close();
  }

  // A stocktaking 500 short and an adjustment of 200 in the books' first
  // month, each against 残高 as they are booked: the year opened with the
  // opening journal's stock, and the report, the monthly statements and the
  // trial balance give one profit.
  void oneProfitAfterFirstMonthStocktaking() {
    帳簿 b;
    b.仕訳("202601", "9999", "1399", 500);
    b.仕訳("202601", "1399", "9999", 200);
    決算データ m;
    m.月設定("202606");
    m.科目読込み();
    m.決算データ作成();
    // If the two bookings counted towards the opening stock, it would be 200,000 - 500 + 200 =
    // 199,700.
    QCOMPARE(m.期首棚卸額, 200000.0);
    報告用決算データ d;
    d.受取り(m.表示年月, m.科目件数, m.科目ID配列, m.科目名配列, m.累計額配列, m.期首棚卸額, m.月末棚卸額, m.区分末尾);
    auto 損益 = 描く(d, 書類::損益);
    auto 月次 = std::make_shared<printing::記録出力先>();
    {
      printing::キャンバス c(月次);
      c.FontName = "ＭＳ ゴシック";
      決算書描画 x(m, c, true);
      x.損益計算書作成();
    }
    試算表データ t;
    t.月設定("202606");
    t.科目読込み();
    t.棚卸額と利益の算出();
    // Credits are held as negative sums, so the profit on the balance sheet has its sign turned
    // before it is compared.
    const double 貸借の利益 = -m.累計(m.当期利益位置);
    QCOMPARE(t.当期利益額, 貸借の利益);
    const QString 利益 = QLocale(QLocale::English).toString(qlonglong(貸借の利益));
    QCOMPARE(行の文字(*損益, "【 純  利益   】"), QStringList{利益});
    QCOMPARE(行の文字(*月次, "純  利益").value(2), 利益);
  }

  // The frames stand between the texts they frame on any printer: the
  // preview, a printer at the main printer's origin (1000 twips left of the
  // printable area) and one whose font is smaller than the layouts' 12 points.
  void framesStandBetweenTheTexts_data() {
    QTest::addColumn<int>("doc");
    QTest::addColumn<bool>("screen");
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("origin");
    const std::pair<const char*, 書類> 書類々[] = {{"貸借", 書類::貸借}, {"損益", 書類::損益}, {"経費", 書類::経費}};
    for (const auto& [名, k] : 書類々) {
      QTest::newRow(qPrintable(QString("%1 画面").arg(名))) << int(k) << true << 9.0 << 0.0;
      QTest::newRow(qPrintable(QString("%1 印刷").arg(名))) << int(k) << false << 12.0 << 0.0;
      QTest::newRow(qPrintable(QString("%1 主プリンター").arg(名))) << int(k) << false << 12.0 << -1000.0;
      QTest::newRow(qPrintable(QString("%1 11ポイント").arg(名))) << int(k) << false << 11.0 << -1000.0;
    }
  }
  void framesStandBetweenTheTexts() {
    QFETCH(int, doc);
    QFETCH(bool, screen);
    QFETCH(double, size);
    QFETCH(double, origin);
    帳簿 b;
    決算データ m;
    m.月設定("202606");
    m.科目読込み();
    m.決算データ作成();
    報告用決算データ d;
    d.受取り(m.表示年月, m.科目件数, m.科目ID配列, m.科目名配列, m.累計額配列, m.期首棚卸額, m.月末棚卸額, m.区分末尾);
    auto r = 描く(d, 書類(doc), screen, "試験商店", size, origin);
    // A drawing with hardly any text would have nothing cut and pass the check below, so a filled
    // page is required first.
    QVERIFY(r->文字一覧().size() > 20);
    const QStringList 切れ = testsupport::切られた文字(*r);
    QVERIFY2(切れ.isEmpty(), qPrintable(QString::number(切れ.size()) + ": " + 切れ.mid(0, 4).join(" | ")));
  }

  void companyNamePanel() {
    帳簿 b;
    MsgResponder msg;
    各_決算書_報告用 w;
    // No accounts are handed over, only the filler at index 0, as the panel does not depend on the
    // figures.
    w.報告用決算書("202606", 0, {""}, {""}, {0}, 0, 0, {});
    活性(&w);
    // the default is one blank: the panel opens at each activation
    QVERIFY(w.Frm自社名登録枠->isVisibleTo(&w));
    QCOMPARE(w.focusWidget(), w.Txt自社名);
    // typing a name that holds the command keys does not run them
    QTest::keyClicks(w.Txt自社名, "P1Z");
    w.Txt自社名->insert("商店");
    QCOMPARE(msg.件数(), 0);
    QCOMPARE(w.Txt自社名->text(), QString("P1Z商店"));
    // Closing the panel without saving keeps the typed name in this window only. The stored
    // setting stays blank, and the next activation reads it again and drops the typed name.
    w.Comキャンセル2->click();
    QVERIFY(!w.Frm自社名登録枠->isVisibleTo(&w));
    QCOMPARE(w.自社名(), QString("P1Z商店"));
    QCOMPARE(FUN設定値読込み("自社社名"), QString(" "));
    活性(&w);
    QCOMPARE(w.自社名(), QString(" "));
    QVERIFY(w.Frm自社名登録枠->isVisibleTo(&w));
    // saving an empty name keeps the panel coming
    w.Txt自社名->clear();
    msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(msg.本文一覧().last(), QString("自社名を [  ] で 登録します"));
    活性(&w);
    QVERIFY(w.Frm自社名登録枠->isVisibleTo(&w));
    // No: back to the box, nothing stored
    w.Txt自社名->setText("丸山商店");
    msg.答え({msgbox::vbNo});
    w.Com保存->click();
    QCOMPARE(w.focusWidget(), w.Txt自社名);
    QCOMPARE(FUN設定値読込み("自社社名"), QString(" "));
    msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(FUN設定値読込み("自社社名"), QString("丸山商店"));
    QVERIFY(!w.Frm自社名登録枠->isVisibleTo(&w));
    活性(&w);
    QVERIFY(!w.Frm自社名登録枠->isVisibleTo(&w));
    QCOMPARE(w.自社名(), QString("丸山商店"));
  }

  void keysAndScale_data() {
    QTest::addColumn<QString>("鍵");
    QTest::addColumn<QString>("帳票");
    QTest::addColumn<QString>("次");
    QTest::addColumn<double>("倍率");
    QTest::newRow("1") << "1" << "表紙" << "Com貸借対照書" << 0.6;
    QTest::newRow("2") << "2" << "貸借対照書" << "Com損益計算書" << 0.75;
    QTest::newRow("3") << "3" << "損益計算書" << "Com経費明細書" << 0.75;
    QTest::newRow("4") << "4" << "経費明細書" << "Com表紙表示" << 0.75;
  }
  void keysAndScale() {
    QFETCH(QString, 鍵);
    QFETCH(QString, 帳票);
    QFETCH(QString, 次);
    QFETCH(double, 倍率);
    帳簿 b;
    設定値書込み("自社社名", "試験商店");
    MsgResponder msg;
    各_決算書_報告用 w;
    w.報告用決算書("202606", 0, {""}, {""}, {0}, 0, 0, {});
    活性(&w);
    // Starting from the last document proves for keys 1 to 3 that the key changed the display.
    w.Com経費明細書_Click();
    QTest::keyClicks(w.Comキャンセル, 鍵);
    QCOMPARE(w.Lbl帳票名->text(), 帳票);
    // The focus moves on to the button of the following document, and from the fourth back to the
    // cover.
    QCOMPARE(w.focusWidget()->objectName(), 次);
    // 0.6 as a double differs from 0.6 as a float, so the expected value is narrowed to the type
    // returned.
    QCOMPARE(w.描画倍率(), float(倍率));
    QVERIFY(w.描画高さ() > 0);
    // lower case p and z do nothing
    QTest::keyClicks(w.focusWidget(), "pz");
    QCOMPARE(msg.件数(), 0);
    QCOMPARE(w.Lbl帳票名->text(), 帳票);
  }

  // P prints all four, each its own job; then Z refuses until one is shown.
  void printKeysToTheRecorder() {
    帳簿 b;
    設定値書込み("自社社名", "試験商店");
    MsgResponder msg;
    BeepCounter beeps;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
    const auto 元 = printing::システムプリンター設定(一覧);
    QVERIFY(printing::プリンター切替("記録"));
    auto r = 一覧->記録先("記録");
    {
      各_決算書_報告用 w;
      w.報告用決算書("202606", 0, {""}, {""}, {0}, 0, 0, {});
      活性(&w);
      msg.答え({msgbox::vbYes});
      QTest::keyClicks(w.Com貸借対照書, "P");
      QCOMPARE(msg.本文一覧().last(),
               QString("表   紙  \r\n貸借対照表\r\n損益計算書\r\n経費明細\r\nの 各帳票を印刷します\r\nよろしいですか"));
      QCOMPARE(w.Lbl帳票名->text(), QString());
      QCOMPARE(w.focusWidget(), w.Comキャンセル);
      QStringList 題;
      // Raised at each document start and lowered at the next text, so 題 collects just the first
      // text of each job. Four titles therefore mean four separate jobs.
      bool 新 = false;
      for (const auto& x : r->一覧) {
        if (x.種類 == printing::記録::文書開始) 新 = true;
        if (x.種類 == printing::記録::文字 && 新) {
          題 << x.文字列;
          新 = false;
        }
      }
      QCOMPARE(題, QStringList({"決 算 報 告 書", "【 貸借対照表  】", "【  損益計算書  】", "【  経 費  明 細  】"}));
      QCOMPARE(r->一覧.last().種類, printing::記録::文書終了);
      // Emptied so that the checks below see only what the Z key prints.
      r->一覧.clear();
      msg.答え({msgbox::vbOK});
      QTest::keyClicks(w.Comキャンセル, "Z");
      QCOMPARE(msg.本文一覧().last(), QString("先に出力する帳票を指定して下さい"));
      QVERIFY(r->一覧.isEmpty());
      // shown again, Z prints only that one after asking
      QTest::keyClicks(w.Comキャンセル, "3");
      msg.答え({msgbox::vbNo});
      QTest::keyClicks(w.Comキャンセル, "Z");
      QCOMPARE(msg.本文一覧().last(), QString("損益計算書を　印刷します"));
      QVERIFY(r->一覧.isEmpty());
      msg.答え({msgbox::vbYes});
      QTest::keyClicks(w.Comキャンセル, "Z");
      QCOMPARE(r->文字一覧().value(0).文字列, QString("【  損益計算書  】"));
      QCOMPARE(r->一覧.last().種類, printing::記録::文書終了);
    }
    printing::システムプリンター設定(元);
  }

  // The four documents through the built-in PDF printer (looked at by hand
  // with TRELMONT_SAVE_PRINTS set).
  void printsTheFourToPdf() {
    帳簿 b;
    設定値書込み("自社社名", "試験商店");
    MsgResponder msg;
    BeepCounter beeps;
    // Passing nullptr drops any printer list set by a test and brings in the built-in printers,
    // among them "PDF".
    const auto 元 = printing::システムプリンター設定(nullptr);
    QVERIFY(printing::プリンター切替("PDF"));
    {
      レポート画面登録();
      各_決算書 s;
      s.show();
      QTest::mousePress(s.Com報告用決算書, Qt::LeftButton);
      auto* w = qobject_cast<各_決算書_報告用*>(screen_registry::表示中("各_決算書_報告用"));
      QVERIFY(w);
      活性(w);
      // Queued before the click, because printing all four asks for confirmation first.
      msg.答え({msgbox::vbYes});
      w->Com全て印刷->click();
      if (!qEnvironmentVariable("TRELMONT_SAVE_PRINTS").isEmpty()) {
        w->Com損益計算書->click();
        w->画面画像().save(qEnvironmentVariable("TRELMONT_SAVE_PRINTS") + "/報告用画面.png");
        w->Com表紙表示->click();
        w->grab().save(qEnvironmentVariable("TRELMONT_SAVE_PRINTS") + "/報告用窓.png");
      }
      w->close();
    }
    const QStringList f = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files);
    QVERIFY(!f.isEmpty());
    印刷物保存("報告用決算書");
    printing::システムプリンター設定(元);
  }
};

TRELMONT_TEST_MAIN(AnnualReportTest)
#include "tst_annual_report.moc"
