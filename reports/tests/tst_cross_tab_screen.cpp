/*
 * Drives the cross-tabulation screen through its own widgets and checks messages, grid contents,
 * button locks, print pages and preview steps. Each test sets up a 場 before constructing the
 * screen, because that puts the books and the global period in place. The work tables are then
 * built, either by calling 準備 directly or by showing the window, and a click on 集計 fills the grid.
 * Print and preview tests skip the tabulation and load a fixed grid instead. Message boxes are
 * answered and recorded by a responder, so nothing waits for a user.
 */
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <QtTest>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "reports/tests/cross_tab_books.h"
#include "reports/ui/cross_tab_screen.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// The member books is constructed before the constructor body runs, so 作成 already works on the
// temporary books. The month shown, 200102, is set one month before the latest, 200103, so a test
// can tell the two apart.
struct 場 {
  TempBooks books;
  場() {
    cross_tab_books::作成();
    現在処理年月 = QStringLiteral("200102");
    最新処理年月 = QStringLiteral("200103");
    分類1見出し = QStringLiteral("分類");
  }
};

// setCurrentText does not emit activated, which Qt keeps for choices made by the user, so it is
// emitted here by hand. Without it, handlers connected to that signal would not run.
void 選ぶ(QComboBox* c, const QString& t) {
  c->setCurrentText(t);
  emit c->activated(c->currentIndex());
}

// Leaves the period alone. Callers set it afterwards, because the axis chosen here decides which
// period controls apply.
void 設定(CrossTabScreen& s, const QString& 量, const QString& 項目, const QString& 軸, bool 縦) {
  選ぶ(s.Combo集計項目, 量);
  選ぶ(s.Combo軸A項目, 項目);
  選ぶ(s.Combo軸B項目, 軸);
  (縦 ? s.Option縦方向 : s.Option横方向)->click();
}

// Joins text and background colour of each cell, so comparing two snapshots also catches a lost
// colour.
QStringList 全文字(FlexGrid* g) {
  QStringList l;
  for (int r = 0; r < g->Rows(); ++r) {
    QStringList row;
    for (int c = 0; c < g->Cols(); ++c) row << g->TextMatrix(r, c) + "#" + QString::number(g->CellBackColor(r, c));
    l << row.join(u'|');
  }
  return l;
}

QStringList 行文字(FlexGrid* g, int r) {
  QStringList l;
  for (int c = 0; c < g->Cols(); ++c) l << g->TextMatrix(r, c);
  return l;
}

// True only when all four are enabled, so its negation holds as soon as one of them is locked.
bool 結果釦可(CrossTabScreen& s) {
  return s.Com印刷->isEnabled() && s.Comプレビュー->isEnabled() && s.Comエクスポート->isEnabled() &&
         s.Com並替操作->isEnabled();
}

// A formatted grid of 3 x 2 pages: 70 body rows, ten columns of 2000 twips.
void 大表(CrossTabScreen& s) {
  FlexGrid* g = s.MSHFlexGrid1;
  g->setFixedCols(1);
  g->setCols(10);
  g->setRows(71);
  for (int c = 0; c < 10; ++c) {
    g->setColWidth(c, 2000);
    g->setTextMatrix(0, c, c == 1 ? QStringLiteral("品名") : QStringLiteral("列%1").arg(c));
  }
  // Column 0 holds the row number, which the print test looks for on the page. The other cells are
  // unique: row 35, column 2 is 35002.
  for (int r = 1; r < 71; ++r)
    for (int c = 0; c < 10; ++c) g->setTextMatrix(r, c, c == 0 ? QString::number(r) : QString::number(r * 1000 + c));
}

}  // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data supplies the
// rows for the slot of the same name, which then runs once per row.
class CrossTabScreenTest : public QObject {
  Q_OBJECT
 private slots:
  void buildsOnceOnTheDisplay();
  void tablesFollowThePeriod();
  void departmentOnlyWhenInUse_data();
  void departmentOnlyWhenInUse();
  void refusals_data();
  void refusals();
  void tabulatesAndFormats_data();
  void tabulatesAndFormats();
  void figuresStandRight_data();
  void figuresStandRight();
  void staleResultLocksButtons();
  void sortModeGivesBackTheTexts();
  void mainClassesNeedTheList();
  void printsPagesInOrder();
  void refusedPageEndsTheRunAndSaysWhatWentOut();
  void previewWalksAndBeeps();
  void exportNeedsAResult();
  void emptyResultBoxStandsOverTheLockedGrid();
};

void CrossTabScreenTest::departmentOnlyWhenInUse_data() {
  QTest::addColumn<QString>("値");
  QTest::addColumn<bool>("有り");
  QTest::newRow("1") << "1" << true;
  QTest::newRow("0") << "0" << false;
}

void CrossTabScreenTest::departmentOnlyWhenInUse() {
  QFETCH(QString, 値);
  QFETCH(bool, 有り);
  場 b;
  // Written before the screen is constructed. 準備 is not called here, so the constructor itself has
  // to read the setting when it fills the lists.
  設定値書込み(QStringLiteral("部門区分利用"), 値);
  CrossTabScreen s;
  QCOMPARE(s.Combo軸A項目->findText(QStringLiteral("部門")) >= 0, 有り);
  QCOMPARE(s.Combo軸A項目->currentText(), QStringLiteral("全品種"));
  QCOMPARE(s.Combo軸B項目->currentText(), QStringLiteral("月度"));
  // The window is not shown in this test, so isVisible would be false for both frames. isHidden
  // tells which of them was hidden explicitly.
  QVERIFY(!s.Frm集計期間月度->isHidden());
  QVERIFY(s.Frm集計期間年月日->isHidden());
}

void CrossTabScreenTest::refusals_data() {
  QTest::addColumn<QString>("量");
  QTest::addColumn<QString>("項目");
  QTest::addColumn<QString>("軸");
  QTest::addColumn<QString>("開始");
  QTest::addColumn<QString>("終了");
  QTest::addColumn<QString>("文");
  const QString 期間 = QStringLiteral(
      "集計期間の 設定が 間違っています\r\r\r確認して下さい\r\r開始と 終了が 逆になっていないか\r\r在り得ない日付 など");
  // H13 is 2001 and H11 is 1999, so the period runs backwards. The next three rows reach the same
  // message with a date one day before 1989, an end that is no date, and two days in the wrong
  // order.
  QTest::newRow("年度が逆") << "販売金額" << "全品種" << "年度" << "H13" << "H11" << 期間;
  QTest::newRow("1989年前") << "販売金額" << "全品種" << "日間" << "1988/12/31" << "2000/01/01" << 期間;
  QTest::newRow("終了が日付でない") << "販売金額" << "全品種" << "時間" << "2000/01/01" << "あいう" << 期間;
  QTest::newRow("日付が逆") << "販売金額" << "全品種" << "日間" << "2000/01/02" << "2000/01/01" << 期間;
  QTest::newRow("数量 担当者") << "数量" << "担当者" << "年度" << "H11" << "H13"
                            << "縦軸 又は 横軸が 担当者の 場合は 数量の 集計は出来ません";
  QTest::newRow("数量 販売形態") << "数量" << "販売形態" << "年度" << "H11" << "H13"
                              << "縦軸 又は 横軸が 販売形態の 場合は 数量の 集計は出来ません";
  // This period is well formed and passes the date checks; the refusal comes from finding no data
  // in it.
  QTest::newRow("空の期間") << "販売金額" << "全品種" << "日間" << "2000/06/01" << "2000/06/30"
                        << "指定 集計期間には 集計するデータが有りません";
}

void CrossTabScreenTest::refusals() {
  QFETCH(QString, 量);
  QFETCH(QString, 項目);
  QFETCH(QString, 軸);
  QFETCH(QString, 開始);
  QFETCH(QString, 終了);
  QFETCH(QString, 文);
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  // Builds the work tables without showing the window. A click on 集計 before they exist does
  // nothing, so no message would appear.
  s.準備();
  設定(s, 量, 項目, 軸, false);
  // Only the yearly axis takes its period from the combo boxes; the daily and hourly cases use the
  // two date fields.
  if (軸 == u"年度") {
    s.Combo集計期間開始年度->setCurrentText(開始);
    s.Combo集計期間終了年度->setCurrentText(終了);
  } else {
    s.Txt開始年月日->setText(開始);
    s.Txt終了年月日->setText(終了);
  }
  s.Com集計->click();
  // Compares the whole list, so a second message box after the expected one would fail too.
  QCOMPARE(m.本文一覧(), QStringList{文});
  QVERIFY(!結果釦可(s));
}

// 行1 and 合計 hold the leading cells of the first body row and of the totals row, separated by bars.
// In the first case 5,700 is the sum of 1,000, -300 and 5,000, and 38.6 is 2,200 as a percentage
// of 5,700. The horizontal layout shows a round percentage as 39, the vertical one as 80.0.
void CrossTabScreenTest::tabulatesAndFormats_data() {
  QTest::addColumn<QString>("項目");
  QTest::addColumn<bool>("縦");
  QTest::addColumn<int>("固定");
  QTest::addColumn<QString>("行1");
  QTest::addColumn<QString>("合計");
  QTest::newRow("販売形態 横") << "販売形態" << false << 6 << "1 |4111|現金売上|5,700|2,200|38.6|1,000|-300|5,000"
                           << "3 |合計||7,700|3,000|39|1,000|1,700|5,000";
  QTest::newRow("全商品 横") << "全商品" << false << 7 << "1 |A類|商品1|5,700|4,600|80.7|11|1,000|-300|5,000"
                          << "4 |合計||7,700|6,435|83.6|15.5|1,000|1,700|5,000";
  QTest::newRow("全品種 縦") << "全品種" << true << 5 << "1 |1999|1,000|800|80.0|1,000|"
                          << "4 |合計|7,700|6,435|83.6|6,200|1,500";
}

void CrossTabScreenTest::tabulatesAndFormats() {
  QFETCH(QString, 項目);
  QFETCH(bool, 縦);
  QFETCH(int, 固定);
  QFETCH(QString, 行1);
  QFETCH(QString, 合計);
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  s.準備();
  設定(s, "販売金額", 項目, "年度", 縦);
  // The first entry starts the period early enough to take in 1999, the year of the first row in
  // the vertical case.
  s.Combo集計期間開始年度->setCurrentIndex(0);
  s.Com集計->click();
  QCOMPARE(m.件数(), 0);
  FlexGrid* g = s.MSHFlexGrid1;
  QCOMPARE(g->TextMatrix(0, 0), QStringLiteral("No"));
  // Takes as many cells as the expected text names: eight bars mean nine cells. A trailing bar
  // stands for an empty last cell, which is compared as well.
  QCOMPARE(行文字(g, 1).mid(0, 行1.count(u'|') + 1).join(u'|'), 行1);
  QCOMPARE(行文字(g, g->Rows() - 1).mid(0, 合計.count(u'|') + 1).join(u'|'), 合計);
  QCOMPARE(g->FixedCols(), 固定);
  QCOMPARE(g->cellBackground(g->Rows() - 1, 1), QColor(255, 255, 192));
  QCOMPARE(g->cellBackground(1, 0), QColor(192, 255, 192));
  QCOMPARE(g->cellBackground(0, 3), QColor(192, 255, 192));
  // The heading row and the totals row are not counted: a grid of five rows shows 3.
  QCOMPARE(s.Lbl行->text(), QString::number(g->Rows() - 2));
  QCOMPARE(s.Lbl列->text(), QString::number(g->Cols() - 1));
  QVERIFY(結果釦可(s));
}

void CrossTabScreenTest::figuresStandRight_data() {
  QTest::addColumn<QString>("項目");
  QTest::addColumn<bool>("縦");
  QTest::addColumn<int>("数字列");
  QTest::newRow("販売形態 横") << "販売形態" << false << 3;
  QTest::newRow("全商品 横") << "全商品" << false << 3;
  QTest::newRow("全品種 縦") << "全品種" << true << 2;
}

// The amounts, frozen or not, and their totals stand right; the names, keys
// and times before them left, also where an earlier table had figures there.
void CrossTabScreenTest::figuresStandRight() {
  QFETCH(QString, 項目);
  QFETCH(bool, 縦);
  QFETCH(int, 数字列);
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  s.準備();
  // Tabulates twice on the same screen. The first table has figures from column 2 on, so a case
  // whose figures start at column 3 shows whether column 2 goes back to the left.
  for (const auto& [表, 向き] : {std::pair<QString, bool>{"全品種", true}, {項目, 縦}}) {
    設定(s, "販売金額", 表, "年度", 向き);
    s.Combo集計期間開始年度->setCurrentIndex(0);
    s.Com集計->click();
  }
  FlexGrid* g = s.MSHFlexGrid1;
  const QAbstractItemModel* t = g->table()->model();
  for (int r : {1, g->Rows() - 1})
    for (int c = 1; c < g->Cols(); ++c) {
      // The model has no heading row, so grid row r is model row r - 1. The mask drops the
      // vertical part of the alignment.
      const int a = t->index(r - 1, c).data(Qt::TextAlignmentRole).toInt() & Qt::AlignHorizontal_Mask;
      QVERIFY2(a == (c < 数字列 ? Qt::AlignLeft : Qt::AlignRight),
               qPrintable(QString("row %1 column %2 '%3'").arg(r).arg(c).arg(g->TextMatrix(r, c))));
    }
  // Makes sure that at least one figure column is frozen, so the loop above has covered frozen
  // figures as well as scrolling ones.
  QVERIFY(g->FixedCols() > 数字列);
}

void CrossTabScreenTest::staleResultLocksButtons() {
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  s.準備();
  QList<std::function<void()>> 変更{
      [&] { 選ぶ(s.Combo集計項目, "数量"); },
      [&] { 選ぶ(s.Combo軸A項目, "全商品"); },
      [&] { 選ぶ(s.Combo軸B項目, "曜日"); },
      [&] { s.Option縦方向->click(); },
      [&] { 選ぶ(s.Combo集計期間開始年度, s.Combo集計期間開始年度->itemText(1)); },
      [&] { s.Txt開始年月日->setText("2000/01/01"); },
  };
  // Every round tabulates afresh with the same settings, so each change starts from unlocked
  // buttons and is a real change: the direction was horizontal and the start year was entry 0. The
  // last one edits a date field that the yearly axis does not use, and it must lock the buttons
  // all the same.
  for (const auto& f : 変更) {
    設定(s, "販売金額", "全品種", "年度", false);
    s.Combo集計期間開始年度->setCurrentIndex(0);
    s.Com集計->click();
    QVERIFY(結果釦可(s));
    f();
    QVERIFY(!結果釦可(s));
  }
  QCOMPARE(m.件数(), 0);
}

void CrossTabScreenTest::sortModeGivesBackTheTexts() {
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  s.準備();
  // A name made of digits shows whether sort mode mistakes it for a number and drops the leading
  // zero. 準備 runs again after the update, ahead of the tabulation that has to show the new name.
  cross_tab_books::実行("UPDATE MT_商品 SET 品名 = '0123' WHERE 商品ID = 'P3'");
  s.準備();
  設定(s, "数量", "全商品", "年度", false);
  s.Combo集計期間開始年度->setCurrentIndex(0);
  s.Com集計->click();
  FlexGrid* g = s.MSHFlexGrid1;
  const QStringList 前 = 全文字(g);
  s.Com並替操作->click();
  QCOMPARE(s.Com並替操作->text(), QStringLiteral("並替操作終了"));
  QCOMPARE(g->FixedCols(), 0);
  QVERIFY(!s.Com印刷->isEnabled() && !s.Comプレビュー->isEnabled() && !s.Com集計->isEnabled());
  QCOMPARE(g->TextMatrix(1, 2), QStringLiteral("0123"));  // a name stays as it is
  // The thousands separator is gone while sorting, whereas the name 0123 above keeps its form.
  QCOMPARE(g->TextMatrix(2, 3), QStringLiteral("5700"));
  s.Com並替操作->click();
  QCOMPARE(全文字(g), 前);

  // Sorted by 販売額 descending: the rows move with their old numbers;
  // leaving numbers them again and puts the totals row last.
  s.Com並替操作->click();
  g->setCurrent(1, 3);
  // The press alone triggers the sort, on the column of the current cell, so column 3 is made
  // current first.
  QTest::mousePress(s.Option降順, Qt::LeftButton);
  QCOMPARE(行文字(g, 1).mid(0, 4), (QStringList{"2 ", "A類", "商品1", "5700"}));
  QCOMPARE(行文字(g, 3).mid(0, 4), (QStringList{"1 ", "A類", "0123", "500"}));
  s.Com並替操作->click();
  QCOMPARE(行文字(g, 1).mid(0, 4), (QStringList{"1 ", "A類", "商品1", "5,700"}));
  QCOMPARE(行文字(g, 4).mid(0, 4), (QStringList{"4 ", "合計", "", "7,700"}));
  QVERIFY(結果釦可(s));
}

void CrossTabScreenTest::mainClassesNeedTheList() {
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  s.準備();
  選ぶ(s.Combo軸A項目, "担当者");
  // A window that is not shown gets no focus event from setFocus, so one is sent by hand. The item
  // current at that moment, 担当者, is the one the box must return to after the refusal.
  s.Combo軸A項目->setFocus();
  QFocusEvent 入り(QEvent::FocusIn);
  QApplication::sendEvent(s.Combo軸A項目, &入り);
  選ぶ(s.Combo軸A項目, "主力品種");
  QCOMPARE(m.本文一覧(), QStringList{"売上集計用主力商品を 登録していないと 使えません\r\r"
                                    "先に 売上集計用主力商品設定フォームにて 主力商品の 設定を して下さい"});
  QCOMPARE(s.Combo軸A項目->currentText(), QStringLiteral("担当者"));
}

void CrossTabScreenTest::printsPagesInOrder() {
  場 b;
  MsgResponder m;
  // The recording printer replaces the system printers for the whole process. The previous list is
  // kept and put back at the end for the tests that follow.
  auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
  auto 前 = printing::システムプリンター設定(一覧);
  CrossTabScreen s;
  大表(s);
  m.答え({msgbox::vbYes});
  // No tabulation has run on this hand-filled grid, so the button is unlocked here.
  s.Com印刷->setEnabled(true);
  s.Com印刷->click();
  QCOMPARE(m.本文一覧().value(0),
           QStringLiteral("印刷しますか\r\r頁数は  縦 [ 3 ]　×　横 [ 2 ]  =  合計 [ 6 ] 頁になります"));
  QStringList 頁, 文書;
  // Each time a document ends, the latest page label seen is noted. The result matches the
  // expected order only if every page is closed before the next one begins.
  for (const auto& r : 一覧->記録先("記録")->一覧) {
    if (r.種類 == printing::記録::文字 && r.文字列.startsWith("P. ")) 頁 << r.文字列;
    if (r.種類 == printing::記録::文書終了) 文書 << 頁.value(頁.size() - 1);
  }
  const QStringList 順{"P. 1　-　1", "P. 1　-　2", "P. 2　-　1", "P. 2　-　2", "P. 3　-　1", "P. 3　-　2"};
  QCOMPARE(文書, 順);  // each page a document of its own
  // The second vertical page begins with grid row 35, at line 5.
  bool 見た = false;
  for (const auto& r : 一覧->記録先("記録")->一覧)
    if (r.種類 == printing::記録::文字 && r.文字列 == "   35") 見た = 見た || r.位置.y() == 1350;
  QVERIFY(見た);
  QCOMPARE(s.頁().横区切り列, (QList<int>{0, 5, 9}));
  // After the leading 0, each entry is the last grid row of a page: rows 1 to 34, 35 to 68, and 69
  // to 70.
  QCOMPARE(s.頁().縦区切り行, (QList<int>{0, 34, 68, 70}));
  QCOMPARE(s.頁().列幅[1], 2000 * 1.1 * 1.3);  // 品名 is wider in print

  // The same through the built-in PDF printer, for a look.
  printing::システムプリンター設定(nullptr);
  QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
  m.答え({msgbox::vbYes});
  s.Com印刷->click();
  const QStringList pdf = QDir(printing::PDFフォルダ()).entryList({"*.pdf"});
  QVERIFY(!pdf.isEmpty());
  // With this variable set to a folder, the PDF files are copied there for viewing. QFile::copy
  // does not overwrite, so a file of the same name already there stays.
  const QString 見本 = qEnvironmentVariable("TRELMONT_LOOK_DIR");
  if (!見本.isEmpty())
    for (const QString& f : pdf) QFile::copy(printing::PDFフォルダ() + f, 見本 + "/" + f);
  printing::システムプリンター設定(前);
}

// The printer refuses the third page as it is handed over: the screen says
// why in the shop's words, the run says how many pages went out, and the
// rest is not tried.
void CrossTabScreenTest::refusedPageEndsTheRunAndSaysWhatWentOut() {
  場 b;
  MsgResponder m;
  auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
  auto 前 = printing::システムプリンター設定(一覧);
  auto 先 = 一覧->記録先("記録");
  int 終了数 = 0;
  // Called as each document ends. The first two pass and the third throws, so a final count of 3
  // shows that no fourth document was finished.
  先->終了時 = [&] {
    if (++終了数 == 3)
      throw printing::印刷エラー(printing::印刷エラー番号, "プリンター [ 記録 ] が 印刷を 受け付けていません",
                                 "not accepting jobs");
  };
  CrossTabScreen s;
  大表(s);
  m.答え({msgbox::vbYes});
  s.Com印刷->setEnabled(true);
  s.Com印刷->click();
  // mid(1) skips the question asked before printing. The printer's technical reason is not in
  // these texts but in the details of the first of them, checked below.
  QCOMPARE(m.本文一覧().mid(1),
           (QStringList{"印刷が出来ませんでした\r\rプリンター [ 記録 ] が 印刷を 受け付けていません",
                        "印刷は途中で止まりました。\r\rプリンター [ 記録 ] が 受け付けたのは 最初の 2 件です。\r"
                        "その後の 分は 印刷されていません。"}));
  QVERIFY2(m.記録()[1].詳細.contains("not accepting jobs"), qPrintable(m.記録()[1].詳細));
  QCOMPARE(終了数, 3);
  // The failed document must not stay open, or the next print run would start inside it.
  QVERIFY(!printing::Printer().文書中());
  printing::システムプリンター設定(前);
}

void CrossTabScreenTest::previewWalksAndBeeps() {
  場 b;
  MsgResponder m;
  BeepCounter beeps;
  CrossTabScreen s;
  大表(s);
  s.Comプレビュー->setEnabled(true);
  s.Comプレビュー->click();
  QCOMPARE(s.Comプレビュー->text(), QStringLiteral("プレビュー解除"));
  QVERIFY(!s.Frame頁変更->isHidden());
  QCOMPARE(s.Lbl縦頁MAX->text(), QStringLiteral("/3"));
  QVERIFY(!s.Com集計->isEnabled() && !s.Comエクスポート->isEnabled() && !s.Com並替操作->isEnabled());
  // Pages are noted as vertical, horizontal. The walk goes across before it goes down, the same
  // order as in print.
  QStringList 歩み{QStringLiteral("%1,%2").arg(s.現在縦頁()).arg(s.現在横頁())};
  for (int i = 0; i < 5; ++i) {
    s.Com次頁->click();
    歩み << QStringLiteral("%1,%2").arg(s.現在縦頁()).arg(s.現在横頁());
  }
  QCOMPARE(歩み, (QStringList{"1,1", "1,2", "2,1", "2,2", "3,1", "3,2"}));
  QCOMPARE(s.Lbl縦頁->text(), QStringLiteral("3"));
  QCOMPARE(beeps.count, 0);
  // Reaching the last page leaves the button enabled. It is the click beyond it that beeps, stays
  // on 3,2 and locks the button; the first page behaves likewise going back.
  s.Com次頁->click();
  QCOMPARE(beeps.count, 1);
  QVERIFY(!s.Com次頁->isEnabled());
  QCOMPARE(QStringLiteral("%1,%2").arg(s.現在縦頁()).arg(s.現在横頁()), QStringLiteral("3,2"));
  for (int i = 0; i < 5; ++i) s.Com前頁->click();
  QCOMPARE(QStringLiteral("%1,%2").arg(s.現在縦頁()).arg(s.現在横頁()), QStringLiteral("1,1"));
  s.Com前頁->click();
  QCOMPARE(beeps.count, 2);
  QVERIFY(!s.Com前頁->isEnabled());
  s.Comプレビュー->click();
  QVERIFY(s.Com集計->isEnabled());
  QVERIFY(s.Frame頁変更->isHidden());
}

void CrossTabScreenTest::exportNeedsAResult() {
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  // Called directly and not through the button, so the check inside the method is what answers.
  s.エクスポート();
  QCOMPARE(m.本文一覧(), QStringList{"まだ 集計されたデータが 有りません"});
}

// Opening builds the work tables once the window is on the display, so the
// wait notice shows over it for as long as a large book takes; a click of
// 集計 before that does nothing, and showing it again builds nothing.
void CrossTabScreenTest::buildsOnceOnTheDisplay() {
  場 b;
  CrossTabScreen s;
  MsgResponder m;
  s.show();
  // show returns before the tables are built. The build waits for the event loop, which
  // QTRY_VERIFY runs below.
  QVERIFY(!s.準備済み());
  s.Com集計->click();  // before the tables: nothing happens
  QCOMPARE(m.件数(), 0);
  QTRY_VERIFY(s.準備済み());
  QVERIFY(s.windowHandle()->isExposed());
  QVERIFY(!s.PictureMSG->isVisible());
  // the goods line of the month shown, 200102
  QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM temp.TEMP_商品統計用").toInt(), 1);
  // Emptying the table leaves a mark: another build would put the one row back, so a count of 0
  // after the second show proves that none took place.
  db::exec(共通接続, "DELETE FROM temp.TEMP_商品統計用");
  s.hide();
  s.show();
  QCoreApplication::processEvents();
  QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM temp.TEMP_商品統計用").toInt(), 0);
}

// Lists the distinct months in ascending order, as in 200001,200102. An empty table gives an empty
// string, since group_concat over no rows is NULL.
QString 表の月(const QString& 表) {
  return db::scalar(共通接続, "SELECT group_concat(処理年月) FROM (SELECT DISTINCT 処理年月 FROM temp." + 表 +
                                " ORDER BY 処理年月)")
      .toString();
}

// The work tables hold the journals of the period shown; a tabulation of the
// same period reads the tables as built, one of another period builds them
// again for its own.
void CrossTabScreenTest::tablesFollowThePeriod() {
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  s.準備();
  QCOMPARE(表の月("TEMP_販売額統計用"), QStringLiteral("200102"));
  QCOMPARE(表の月("TEMP_商品統計用"), QStringLiteral("200102"));
  設定(s, "販売金額", "担当者", "月度", false);
  // Entered after the tables were built. The first tabulation keeps the same period and must not
  // see it; moving the start month forces a rebuild, and then it counts once.
  cross_tab_books::仕訳("00000009", "2001/02/10 10:00:00", "200102", "4111", -1, 10, 1, 1, 0);
  s.Com集計->click();
  const auto 後の仕訳 = [] {
    return db::scalar(共通接続, "SELECT COUNT(*) FROM temp.TEMP_販売額統計用 WHERE 仕訳番号 = '00000009'").toInt();
  };
  QCOMPARE(後の仕訳(), 0);
  s.Combo集計期間開始月度->setCurrentIndex(0);
  s.Com集計->click();
  QCOMPARE(m.件数(), 0);
  QCOMPARE(表の月("TEMP_販売額統計用"), QStringLiteral("200001,200102"));
  QCOMPARE(後の仕訳(), 1);
}

// While "no data" is up, the window behind it stands as it stood before the
// tabulation: the grid in its place (so neither the frames stretch nor the
// controls drop), and print, preview, export and sort locked.
void CrossTabScreenTest::emptyResultBoxStandsOverTheLockedGrid() {
  場 b;
  MsgResponder m;
  CrossTabScreen s;
  s.show();
  QTRY_VERIFY(s.準備済み());
  設定(s, "販売金額", "全品種", "日間", false);
  s.Txt開始年月日->setText("2000/06/01");
  s.Txt終了年月日->setText("2000/06/30");
  QCoreApplication::processEvents();
  // The grid stands last so that the final loop can leave it out. All geometry is read from a
  // shown window, where the layout has taken effect.
  const QList<QWidget*> 部品{s.Frame2, s.Frm集計期間年月日, s.Com集計, s.Frame1, s.Com印刷, s.Com閉じる, s.MSHFlexGrid1};
  auto 位置 = [&] {
    QList<QRect> r;
    for (QWidget* w : 部品) r << w->geometry();
    return r;
  };
  const QList<QRect> 前 = 位置();
  QList<QRect> 箱の時;
  // Each flag starts at the opposite of what is expected, so the checks fail if the handler is
  // never called.
  bool 表 = false, 釦 = true, 待ち = true;
  QString 文;
  // Takes the place of the responder's handler so that the window can be examined while the box is
  // up, inside the click on 集計. The earlier handler is put back right after the click.
  const msgbox::Handler 元 = msgbox::設定([&](const msgbox::Request& r) {
    QCoreApplication::processEvents();  // what the box's own loop lays out behind it
    文 = r.本文;
    箱の時 = 位置();
    表 = s.MSHFlexGrid1->isVisible();
    釦 = s.Com印刷->isEnabled() || s.Comプレビュー->isEnabled() || s.Comエクスポート->isEnabled() ||
        s.Com並替操作->isEnabled();
    待ち = s.PictureMSG->isVisible();
    return msgbox::vbOK;
  });
  s.Com集計->click();
  msgbox::設定(元);
  QCOMPARE(文, QStringLiteral("指定 集計期間には 集計するデータが有りません"));
  QVERIFY(表);
  QVERIFY(!釦);
  QVERIFY(!待ち);
  for (int i = 0; i < 部品.size(); ++i) QCOMPARE(箱の時.value(i), 前[i]);
  QVERIFY(!結果釦可(s));
  // Nor does anything move while a tabulation works with the grid hidden
  // under the wait notice.
  s.MSHFlexGrid1->hide();
  QCoreApplication::processEvents();
  const QList<QRect> 隠れ = 位置();
  // Stops before the last entry, the grid itself, which is hidden at this point.
  for (int i = 0; i + 1 < 部品.size(); ++i) QCOMPARE(隠れ[i], 前[i]);
}

TRELMONT_TEST_MAIN(CrossTabScreenTest)
#include "tst_cross_tab_screen.moc"
