/*
 * Runs the phrase picker against a small set of stored phrases and checks what it lists, what it
 * hands back and what it writes to the tables. The picker is one shared instance that opens
 * modally, so a test passes its steps to 呼ぶ as a lambda; they run while the window is up, and the
 * values they capture are compared after it has closed. Before each test init makes new temporary
 * books and fills them with 作る, so the expected rows can be written out in full. 一覧 reads the grid
 * and 保存内容 the table, which keeps what is shown apart from what is stored.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <functional>
#include <memory>

#include "common/globals.h"
#include "masters/ui/phrase_picker_screen.h"
#include "masters/ui/search_condition_dialog.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::升目位置;

namespace {

using 画面 = PhrasePicker;

// Cell colours are numbers with red in the lowest byte, then green, then blue. 赤 is 255 alone, and
// 灰 is 207 in all three bytes, 13619151.
constexpr int 赤 = 255;
constexpr int 白 = 16777215;
constexpr int 灰 = 207 + 207 * 256 + 207 * 65536;

const QString 活動 = QStringLiteral("活動情報");
const QString 部品 = QStringLiteral("活動使用部品等");
const QString メモ = QStringLiteral("商品内訳メモ");
const QString 作業 = QStringLiteral("作業内容");
const QString 使用部品 = QStringLiteral("使用部品技術料等");
const QString コメント = QStringLiteral("コメント");

// The rows every test starts from. Phrases of 作業内容 with their flags (rowid order).
const QList<std::pair<QVariant, QVariant>> 作業内容の行{
    {"修理", 1},     {"修理", 1}, {"修理", 0}, {"点検", 1},      {"部品交換", 0}, {"交換修理", 1},
    {"交換修理", 0}, {" ", 1},    {"", 1},     {QVariant(), 1}, {"清掃", -1},
};

// Fills the three phrase tables. Insertion order matters, because 保存内容 lists by rowid and the
// expected lists are written in that order. Adding or moving a row here changes the expectations
// of most mode tests below.
void 作る() {
  // One transaction covers the whole fill. It must reach commit at the end, or the tests would
  // start without these rows.
  db::Transaction t(共通接続);
  int n = 0;
  for (const auto& [語句, 表示] : 作業内容の行)
    db::exec(共通接続, "INSERT INTO 活動情報 (登録番号, 作業内容, 作業内容K) VALUES (?, ?, ?)",
             {QString::number(++n), 語句, 表示});
  // Only row 1 gets a 備考, which gives the tests a second phrase column with its own flag to tell
  // apart from 作業内容.
  db::exec(共通接続, "UPDATE 活動情報 SET 備考 = '備考だけ', 備考K = 1 WHERE 登録番号 = '1'");
  for (const auto& [語句, 表示] : QList<std::pair<QString, int>>{{"技術料", 1}, {"部品代", 0}, {"技術料", 1}})
    db::exec(共通接続, "INSERT INTO 活動使用部品等 (使用部品技術料等, 使用部品技術料等K) VALUES (?, ?)", {語句, 表示});
  db::exec(共通接続, "INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾚﾋﾞ', 'テレビ'), ('0002', 'ｵｰﾃﾞｨｵ', 'オーディオ')");
  // The rows cover the special classes: 0099 has no entry in MT_分類1, and 0000 is listed under a
  // name of five spaces. 0001 with 配送 is there twice to show that equal lines are listed once.
  const QList<QStringList> メモ行{{"0001", "配送", "1"}, {"0002", "配送", "1"}, {"0099", "配送", "1"},
                                  {"0001", "設置", "0"}, {"0001", "", "1"},     {"0000", "持込", "1"},
                                  {"0001", "配送", "1"}};
  for (const QStringList& r : メモ行)
    db::exec(共通接続, "INSERT INTO 商品内訳メモ (品種ID, コメント, 記憶) VALUES (?, ?, ?)", {r[0], r[1], r[2].toInt()});
  t.commit();
}

// The stored rows of a phrase column: "phrase:flag" (商品内訳メモ "品種ID:コメント:記憶"), rowid order.
QStringList 保存内容(const QString& 表) {
  // Picks the query by table; any name other than メモ and 部品 falls through to 活動情報. NULL is written
  // as ~ so that it can be told from an empty text, which matters because the seeded phrases hold
  // both.
  QString sql;
  if (表 == メモ)
    sql = "SELECT 品種ID || ':' || ifnull(コメント, '~') || ':' || ifnull(記憶, '~') FROM 商品内訳メモ ORDER BY rowid";
  else if (表 == 部品)
    sql = "SELECT 使用部品技術料等 || ':' || 使用部品技術料等K FROM 活動使用部品等 ORDER BY rowid";
  else
    sql = "SELECT ifnull(作業内容, '~') || ':' || ifnull(作業内容K, '~') FROM 活動情報 ORDER BY rowid";
  QStringList rows;
  db::Query q(共通接続, sql);
  while (q.next()) rows << q.text(0);
  return rows;
}

// The data rows of the list, columns 1 onward joined by "|".
QStringList 一覧(const FlexGrid* g) {
  // Row 0 holds the headings and column 0 the line numbers, so both are skipped. An empty list
  // still has one blank data row, which reads as "" with one column and as "|" with two.
  QStringList rows;
  for (int r = 1; r < g->Rows(); ++r) {
    QStringList cells;
    for (int c = 1; c < g->Cols(); ++c) cells << g->TextMatrix(r, c);
    rows << cells.join('|');
  }
  return rows;
}

// The data row showing `行` as 一覧 gives it, or -1.
int 行番号(const FlexGrid* g, const QString& 行) { return int(一覧(g).indexOf(行)) + 1; }

// Press and release are sent to the table's viewport, since that is the widget that receives a
// cell's mouse events.
void 押す(FlexGrid* g, int row, int col, Qt::MouseButton b = Qt::LeftButton) {
  const QPoint p = 升目位置(g, row, col);
  QTest::mousePress(g->table()->viewport(), b, {}, p);
  QTest::mouseRelease(g->table()->viewport(), b, {}, p);
}

// Runs 操作 once the modal window W is up; a window the step leaves open is
// closed by its frame.
template <class W>
void 開いたら(std::function<void(W*)> 操作) {
  // The zero timer fires once the modal window's own event loop runs, so this has to be called
  // before the call that opens the window. 操作 is copied into the timer's lambda because the
  // parameter is gone by then.
  QTimer::singleShot(0, [操作] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    QVERIFY(w);
    操作(w);
    // Without this close a step that picks nothing would leave the modal call waiting for ever. It
    // also ends the window when a check inside the step fails, because such a check returns from
    // the step alone.
    if (w->isVisible()) w->close();
  });
}

// 語句 is the returned phrase. 条件 is what the call left in its third argument, which goes in as the
// search pattern and comes back as a classification name or empty.
struct 結果 {
  QString 語句;
  QString 条件;
};

// Schedules the steps, opens the picker and waits until it closes. Variables captured by reference
// are therefore complete when this returns.
結果 呼ぶ(const QString& 区分, const QString& 対象, const QString& 抽出条件, std::function<void(画面*)> 操作) {
  開いたら<画面>(std::move(操作));
  // fun語句選択 writes to its third argument, so it gets a local copy, and that copy is returned next
  // to the phrase.
  QString 条件 = 抽出条件;
  const QString r = 画面::実体().fun語句選択(区分, 対象, 条件);
  return {r, 条件};
}

// Clicks 6 pixels from the left edge, on the check mark. The default click position is the
// widget's centre, which can miss the box and its text when the widget is wide. The click toggles,
// so a second call would leave edit mode again.
void 編集にする(画面* w) { QTest::mouseClick(w->Check表示編集, Qt::LeftButton, {}, QPoint(6, w->Check表示編集->height() / 2)); }

}  // namespace

class PhrasePickerTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs this before every test function and every data row, so changes one row writes do
  // not reach the next. The picker instance itself lives on, and state left in it is what noChoice
  // looks for.
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    分類1見出し = QStringLiteral("品種");
    作る();
    beeps_ = 0;
  }
  void cleanup() { books_.reset(); }

  // Visibility and position are read while the window is open, as they would mean nothing after it
  // closes. The fixed captions can be read afterwards because the instance outlives the call.
  void controls() {
    QString title, name;
    int help = 0;
    QPoint pos(-1, -1);
    bool invertHidden = false, panelHidden = false, sideShown = false, editOff = false;
    呼ぶ(活動, 作業, "", [&](画面* w) {
      title = w->windowTitle();
      name = w->objectName();
      help = w->property("HelpContextID").toInt();
      pos = w->pos();
      invertHidden = !w->Com表示反転->isVisible();
      panelHidden = !w->Frm語句書換->isVisible();
      sideShown = w->Frm_0->isVisible();
      editOff = !w->Check表示編集->isChecked();
    });
    QCOMPARE(name, "選択_前使用語句");
    QCOMPARE(title, "前使用語句選択");
    QCOMPARE(help, 107);
    QCOMPARE(pos, QPoint(0, 0));
    QVERIFY(invertHidden);
    QVERIFY(panelHidden);
    QVERIFY(sideShown);
    QVERIFY(editOff);
    画面& w = 画面::実体();
    QCOMPARE(w.Com条件設定->text(), "抽出条件設定");
    QCOMPARE(w.Com表示反転->text(), "表示全反転");
    QCOMPARE(w.Lbl商品総数名->text(), "一覧総数");
    QCOMPARE(w.Com表示停止->toolTip(), "赤で 表示中の データを 非表示にします");
  }

  // What each mode lists, with headings, widths, numbers, count, colours and the beep.
  void lists_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("grey");
    const QStringList 活動見出し{" 番号", "作業内容"};
    const QList<int> 活動幅{500, 2500};
    const QStringList 活動編集見出し{" 番号", "表示", "作業内容"};
    const QList<int> 活動編集幅{500, 500, 2500};
    // Only phrases with flag 1 are listed, each once, and a single space counts as a phrase. The
    // empty text, the NULL and 清掃 with its -1 are left out, so 11 stored rows give 4 lines.
    QTest::newRow("shown phrases, blank one included")
        << 活動 << 作業 << "" << false << 活動見出し << 活動幅 << QStringList{" ", "交換修理", "修理", "点検"} << 4
        << QList<int>{};
    // A leading % finds the text anywhere, so 交換修理 is included. Without it the text has to stand
    // at the start, and 修 finds 修理 alone.
    QTest::newRow("% and a text: contains") << 活動 << 作業 << "%修理" << false << 活動見出し << 活動幅
                                            << QStringList{"交換修理", "修理"} << 2 << QList<int>{};
    QTest::newRow("a text: begins with") << 活動 << 作業 << "修" << false << 活動見出し << 活動幅
                                         << QStringList{"修理"} << 1 << QList<int>{};
    QTest::newRow("_ is any one character") << 活動 << 作業 << "_検" << false << 活動見出し << 活動幅
                                            << QStringList{"点検"} << 1 << QList<int>{};
    // 部品交換 is stored with flag 0 alone, so nothing is left to list. The grid keeps one blank line
    // while the count says 0, and no beep is expected.
    QTest::newRow("hidden everywhere: empty list") << 活動 << 作業 << "部品" << false << 活動見出し << 活動幅
                                                   << QStringList{""} << 0 << QList<int>{};
    QTest::newRow("another column of the table") << 活動 << "備考" << "" << false << QStringList{" 番号", "備考"}
                                                 << 活動幅 << QStringList{"備考だけ"} << 1 << QList<int>{};
    QTest::newRow("edit: every flag, twice when mixed")
        << 活動 << 作業 << "" << true << 活動編集見出し << 活動編集幅
        << QStringList{"1| ", "0|交換修理", "1|交換修理", "0|修理", "1|修理", "-1|清掃", "1|点検", "0|部品交換"} << 8
        << QList<int>{2, 4, 8};
    QTest::newRow("edit: hidden phrase listed grey") << 活動 << 作業 << "部品" << true << 活動編集見出し << 活動編集幅
                                                     << QStringList{"0|部品交換"} << 1 << QList<int>{1};
    QTest::newRow("edit: empty list") << 活動 << 作業 << "無い" << true << 活動編集見出し << 活動編集幅
                                      << QStringList{"|"} << 0 << QList<int>{};
    QTest::newRow("parts") << 部品 << 使用部品 << "" << false << QStringList{" 番号", "使用部品技術料等"} << 活動幅
                           << QStringList{"技術料"} << 1 << QList<int>{};
    QTest::newRow("parts, edit") << 部品 << 使用部品 << "" << true
                                 << QStringList{" 番号", "表示", "使用部品技術料等"} << 活動編集幅
                                 << QStringList{"1|技術料", "0|部品代"} << 2 << QList<int>{2};
    // The two equal rows of 0001 become one line. 0099 gives an empty class name, and within 配送
    // the lines follow the class name, the empty one first.
    QTest::newRow("memo: once per classification")
        << メモ << コメント << "" << false << QStringList{" 番号", "品種", "コメント"} << QList<int>{500, 1000, 2200}
        << QStringList{"     |持込", "|配送", "オーディオ|配送", "テレビ|配送"} << 4 << QList<int>{};
    QTest::newRow("memo, edit") << メモ << コメント << "" << true << QStringList{" 番号", "表示", "品種", "コメント"}
                                << QList<int>{500, 500, 1000, 2200}
                                << QStringList{"1|     |持込", "0|テレビ|設置", "1||配送", "1|オーディオ|配送",
                                               "1|テレビ|配送"}
                                << 5 << QList<int>{2};
    // With no match the memo list lacks its コメント column, so the headings and widths are one
    // shorter than usual.
    QTest::newRow("memo: empty list") << メモ << コメント << "無い" << false << QStringList{" 番号", "品種"}
                                      << QList<int>{500, 1000} << QStringList{""} << 0 << QList<int>{};
    QTest::newRow("memo, edit: empty list") << メモ << コメント << "無い" << true
                                            << QStringList{" 番号", "表示", "品種"} << QList<int>{500, 500, 1000}
                                            << QStringList{"|"} << 0 << QList<int>{};
  }
  void lists() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, pattern);
    QFETCH(bool, edit);
    QFETCH(QStringList, headings);
    QFETCH(QList<int>, widths);
    QFETCH(QStringList, rows);
    QFETCH(int, count);
    QFETCH(QList<int>, grey);
    QStringList seen, seenHeadings, numbers;
    QList<int> seenWidths, greyRows;
    QString total;
    int beeps = -1, red = 0;
    QPoint current;
    bool phraseColumnFollows = true;
    呼ぶ(table, column, pattern, [&](画面* w) {
      if (edit) {
        // Opening the window has already beeped, so the counter is cleared to count the rebuild
        // for edit mode alone. One beep is expected for a list with lines and none for an empty
        // one.
        beeps_ = 0;
        編集にする(w);
      }
      beeps = beeps_;
      FlexGrid* g = w->MSFlexGrid1;
      seen = 一覧(g);
      for (int c = 0; c < g->Cols(); ++c) {
        seenHeadings << g->TextMatrix(0, c);
        seenWidths << int(g->ColWidth(c));
      }
      for (int r = 1; r < g->Rows(); ++r) {
        numbers << g->TextMatrix(r, 0);
        if (edit && g->CellBackColor(r, 1) == 灰) greyRows << r;
        // The empty memo list has no phrase column, so its existence is tested before its colour
        // is read.
        if (edit && g->Cols() > w->語句列() && g->CellBackColor(r, 1) != g->CellBackColor(r, w->語句列()))
          phraseColumnFollows = false;
      }
      total = w->Lbl商品総数->text();
      red = g->CellBackColor(1, 1);
      // The point holds the row as x and the column as y; the first data cell is expected to be
      // current.
      current = {g->Row(), g->Col()};
    });
    QCOMPARE(seen, rows);
    QCOMPARE(seenHeadings, headings);
    QCOMPARE(seenWidths, widths);
    QStringList expectedNumbers;
    for (int i = 1; i <= rows.size(); ++i) expectedNumbers << QString::number(i);
    QCOMPARE(numbers, expectedNumbers);
    QCOMPARE(total, QString::number(count));
    QCOMPARE(beeps, count > 0 ? 1 : 0);
    QCOMPARE(current, QPoint(1, 1));
    if (edit) {
      QCOMPARE(greyRows, grey);
      QVERIFY(phraseColumnFollows);
      QCOMPARE(red, grey.contains(1) ? 灰 : 白);
    } else {
      QCOMPARE(red, 赤);
    }
  }

  // The phrase handed back, as listed, and the classification name in 抽出条件.
  // Phrases list in Japanese order, as the shop reads them, not by code
  // (ﾊﾞｯｸｱｯﾌﾟ before ﾊﾟｿｺﾝ設定 and ｺﾊﾞﾝ before ｺﾞﾃﾝ by code).
  void phrasesListInJapaneseOrder() {
    // The voicing mark is a character of its own in half-width kana, so the prefix ﾊ finds both ﾊﾞ
    // and ﾊﾟ. Ignoring the marks, ﾊｿ comes before ﾊﾂ and ｺﾃ before ｺﾊ, which gives the expected
    // order.
    db::exec(共通接続, "INSERT INTO 活動使用部品等 (使用部品技術料等, 使用部品技術料等K) VALUES "
                       "('ﾊﾞｯｸｱｯﾌﾟ', 1), ('ﾊﾟｿｺﾝ設定', 1), ('ｺﾊﾞﾝ', 1), ('ｺﾞﾃﾝ', 1)");
    QStringList seen;
    呼ぶ(部品, 使用部品, "ﾊ", [&](画面* w) { seen = 一覧(w->MSFlexGrid1); });
    QStringList seen2;
    呼ぶ(部品, 使用部品, "ｺ", [&](画面* w) { seen2 = 一覧(w->MSFlexGrid1); });
    QCOMPARE(seen + seen2, (QStringList{"ﾊﾟｿｺﾝ設定", "ﾊﾞｯｸｱｯﾌﾟ", "ｺﾞﾃﾝ", "ｺﾊﾞﾝ"}));
  }

  void choose_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("row");  // as 一覧 shows it
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QString>("condition");
    // The pattern % alone matches everything, and the chosen single space must come back as it is,
    // not trimmed to an empty text.
    QTest::newRow("決定, blank phrase untrimmed") << 活動 << 作業 << "%" << " " << "決定" << " " << "";
    QTest::newRow("Enter") << 活動 << 作業 << "" << "修理" << "Enter" << "修理" << "";
    QTest::newRow("double-click") << 活動 << 作業 << "" << "点検" << "double" << "点検" << "";
    QTest::newRow("parts") << 部品 << 使用部品 << "技" << "技術料" << "決定" << "技術料" << "";
    QTest::newRow("memo with its class") << メモ << コメント << "" << "テレビ|配送" << "決定" << "配送" << "テレビ";
    QTest::newRow("memo without a class") << メモ << コメント << "" << "|配送" << "Enter" << "配送" << "";
    // Class 0000 hands back its listed name, five spaces, whereas a class missing from MT_分類1
    // hands back an empty text.
    QTest::newRow("memo of class 0000") << メモ << コメント << "" << "     |持込" << "double" << "持込" << "     ";
    QTest::newRow("empty list") << 活動 << 作業 << "無い" << "" << "決定" << "" << "";
    QTest::newRow("memo: empty list") << メモ << コメント << "無い" << "" << "Enter" << "" << "";
  }
  void choose() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, pattern);
    QFETCH(QString, row);
    QFETCH(QString, how);
    QFETCH(QString, phrase);
    QFETCH(QString, condition);
    const 結果 r = 呼ぶ(table, column, pattern, [&](画面* w) {
      FlexGrid* g = w->MSFlexGrid1;
      const int n = 行番号(g, row);
      // A line that is not listed gives 0, since indexOf returns -1 and 1 is added. The check
      // stops the step there, before the heading row could be pressed by mistake.
      QVERIFY2(n >= 1, qPrintable(row));
      // The press makes the line current first, because the button and Enter act on the current
      // row.
      押す(g, n, 1);
      if (how == "決定")
        w->Com決定->click();
      else if (how == "Enter")
        QTest::keyClick(g->table(), Qt::Key_Return);
      else
        QTest::mouseDClick(g->table()->viewport(), Qt::LeftButton, {}, 升目位置(g, n, 1));
    });
    QCOMPARE(r.語句, phrase);
    QCOMPARE(r.条件, condition);
  }

  // Leaving without a choice after an earlier call chose one.
  void noChoice_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("キャンセル") << "キャンセル";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("frame") << "frame";
    QTest::newRow("Enter and double-click in edit mode") << "edit";
  }
  void noChoice() {
    QFETCH(QString, how);
    const 結果 first = 呼ぶ(メモ, コメント, "", [](画面* w) {
      押す(w->MSFlexGrid1, 4, 1);
      w->Com決定->click();
    });
    QCOMPARE(first.語句, "配送");
    QCOMPARE(first.条件, "テレビ");
    bool buttonHidden = false;
    // The case "frame" has no branch: the step does nothing and 開いたら closes the window.
    const 結果 r = 呼ぶ(メモ, コメント, "配", [&](画面* w) {
      FlexGrid* g = w->MSFlexGrid1;
      if (how == "キャンセル") {
        w->Comキャンセル->click();
      } else if (how == "Esc") {
        QTest::keyClick(g->table(), Qt::Key_Escape);
      } else if (how == "edit") {
        // Enter and a double-click choose a line in selection mode. In edit mode they must not
        // close the window, and the choose button is hidden.
        編集にする(w);
        buttonHidden = !w->Com決定->isVisible();
        QTest::keyClick(g->table(), Qt::Key_Return);
        QTest::mouseDClick(g->table()->viewport(), Qt::LeftButton, {}, 升目位置(g, 2, 1));
        QVERIFY(w->isVisible());
      }
    });
    QCOMPARE(r.語句, QString());
    // The call went in with the pattern 配, so an empty 条件 also shows that the pattern is not
    // handed back as a class name.
    QCOMPARE(r.条件, QString());
    if (how == "edit") QVERIFY(buttonHidden);
  }

  // A table or column the picker does not serve gives the empty text and no window.
  void unknownSource_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::newRow("other table") << "MT_商品" << "品名";
    QTest::newRow("other column of 活動情報") << 活動 << "金額";
    QTest::newRow("flag column") << 活動 << "作業内容K";
    QTest::newRow("other column of the memo") << メモ << "メモ";
    QTest::newRow("other column of the parts") << 部品 << "価格";
    // The names must match a served table and column as a whole. The row count at the end shows
    // that the text was not run as a statement: 活動情報 still has its 11 rows.
    QTest::newRow("a statement for a name") << "活動情報; DELETE FROM 活動情報" << 作業;
    QTest::newRow("another table's column") << 部品 << 作業;
  }
  void unknownSource() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    bool opened = false;
    // If a window did open, this closes it, so the test fails on opened and does not hang in the
    // modal call.
    QTimer::singleShot(0, [&] {
      if (auto* w = QApplication::activeModalWidget()) {
        opened = true;
        w->close();
      }
    });
    QString 条件 = "%修";
    QCOMPARE(画面::実体().fun語句選択(table, column, 条件), QString());
    // With no window no event loop has run, so the timer is still pending. It has to fire here,
    // before opened goes out of scope, and only then is the check below meaningful.
    QCoreApplication::processEvents();
    QVERIFY(!opened);
    QCOMPARE(条件, QString());
    QCOMPARE(保存内容(活動).size(), 作業内容の行.size());
  }

  // 表示停止: the flag 0 in every row of the phrase (the memo: of the line's class).
  void hide_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");
    // All three stored rows of 修理 end with 0, the one that was already hidden included, and the
    // line leaves the list.
    QTest::newRow("every row of the phrase")
        << 活動 << 作業 << "修理" << int(msgbox::vbYes)
        << QStringList{"修理:0", "修理:0", "修理:0", "点検:1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1",
                       "~:1", "清掃:-1"}
        << QStringList{" ", "交換修理", "点検"};
    QTest::newRow("No keeps it")
        << 活動 << 作業 << "修理" << int(msgbox::vbNo)
        << QStringList{"修理:1", "修理:1", "修理:0", "点検:1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1",
                       "~:1", "清掃:-1"}
        << QStringList{" ", "交換修理", "修理", "点検"};
    QTest::newRow("parts") << 部品 << 使用部品 << "技術料" << int(msgbox::vbYes)
                           << QStringList{"技術料:0", "部品代:0", "技術料:0"} << QStringList{""};
    QTest::newRow("memo: that class only")
        << メモ << コメント << "テレビ|配送" << int(msgbox::vbYes)
        << QStringList{"0001:配送:0", "0002:配送:1", "0099:配送:1", "0001:設置:0", "0001::1", "0000:持込:1",
                       "0001:配送:0"}
        << QStringList{"     |持込", "|配送", "オーディオ|配送"};
    // The class is found back from its listed name, so five spaces must lead to 0000 alone.
    QTest::newRow("memo: class 0000 by its blank name")
        << メモ << コメント << "     |持込" << int(msgbox::vbYes)
        << QStringList{"0001:配送:1", "0002:配送:1", "0099:配送:1", "0001:設置:0", "0001::1", "0000:持込:0",
                       "0001:配送:1"}
        << QStringList{"|配送", "オーディオ|配送", "テレビ|配送"};
    // The missing class is listed with an empty name, and no stored row has an empty 品種ID. The
    // question is asked and answered Yes, yet nothing changes and the line stays.
    QTest::newRow("memo without a class: only an empty 品種ID matches")
        << メモ << コメント << "|配送" << int(msgbox::vbYes)
        << QStringList{"0001:配送:1", "0002:配送:1", "0099:配送:1", "0001:設置:0", "0001::1", "0000:持込:1",
                       "0001:配送:1"}
        << QStringList{"     |持込", "|配送", "オーディオ|配送", "テレビ|配送"};
  }
  void hide() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, row);
    QFETCH(int, answer);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    MsgResponder answers;
    // The answer is queued before the window opens, because the question comes up inside the click
    // on 表示停止.
    answers.答え({answer});
    QStringList after;
    呼ぶ(table, column, "", [&](画面* w) {
      const int n = 行番号(w->MSFlexGrid1, row);
      QVERIFY2(n >= 1, qPrintable(row));
      押す(w->MSFlexGrid1, n, 1);
      w->Com表示停止->click();
      after = 一覧(w->MSFlexGrid1);
    });
    QCOMPARE(保存内容(table), stored);
    QCOMPARE(after, listed);
    QCOMPARE(answers.件数(), 1);
    // The phrase is the last part of the line: "テレビ|配送" gives 配送, and a line with one column gives
    // itself.
    const QString phrase = row.section('|', -1);
    QCOMPARE(answers.記録()[0].本文, "[ " + phrase +
                                       " ] を　一覧表示を停止します\n\n  ( 停止すれば 今後は 表示されません )\n\n"
                                       "   表示停止にしますか ?");
    QCOMPARE(answers.記録()[0].形式, msgbox::vbYesNo + msgbox::vbInformation);
  }

  // 表示停止 and 書換え on a blank phrase or the empty list only beep.
  void blankOnlyBeeps_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("pattern");
    // The pattern of one space lists the blank phrase as the only line, so it is the current one
    // when the button is clicked.
    QTest::newRow("表示停止, blank phrase") << "Com表示停止" << " ";
    QTest::newRow("表示停止, empty list") << "Com表示停止" << "無い";
    QTest::newRow("書換え, blank phrase") << "Com書換え" << " ";
    QTest::newRow("書換え, empty list") << "Com書換え" << "無い";
  }
  void blankOnlyBeeps() {
    QFETCH(QString, button);
    QFETCH(QString, pattern);
    MsgResponder answers;
    const QStringList before = 保存内容(活動);
    // beeps and panel start with values that fail the checks, so a step that never ran cannot
    // pass.
    int beeps = -1;
    bool panel = true;
    呼ぶ(活動, 作業, pattern, [&](画面* w) {
      beeps_ = 0;
      w->findChild<QPushButton*>(button)->click();
      beeps = beeps_;
      panel = w->Frm語句書換->isVisible();
    });
    QCOMPARE(beeps, 1);
    QVERIFY(!panel);
    QCOMPARE(answers.件数(), 0);
    QCOMPARE(保存内容(活動), before);
  }

  // Edit mode: Enter or a press turns the row's flag, stores it at once, asks nothing.
  void toggle_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("row");  // as 一覧 shows it in edit mode
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");
    // A press turns -1 into 1, while Enter on the same line turns it into 0. The two cases are
    // kept apart because they disagree on -1 and agree on 1, which both turn into 0.
    QTest::newRow("-1 clicked becomes 1")
        << 活動 << 作業 << "-1|清掃" << "left" << "1"
        << QStringList{"修理:1", "修理:1", "修理:0", "点検:1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1",
                       "~:1", "清掃:1"}
        << QStringList{"1| ", "0|交換修理", "1|交換修理", "0|修理", "1|修理", "1|清掃", "1|点検", "0|部品交換"};
    QTest::newRow("-1 with Enter becomes 0")
        << 活動 << 作業 << "-1|清掃" << "Enter" << "0"
        << QStringList{"修理:1", "修理:1", "修理:0", "点検:1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1",
                       "~:1", "清掃:0"}
        << QStringList{"1| ", "0|交換修理", "1|交換修理", "0|修理", "1|修理", "0|清掃", "1|点検", "0|部品交換"};
    QTest::newRow("one of two lines sets every row, the other line waits")
        << 活動 << 作業 << "0|修理" << "right" << "1"
        << QStringList{"修理:1", "修理:1", "修理:1", "点検:1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1",
                       "~:1", "清掃:-1"}
        << QStringList{"1| ", "0|交換修理", "1|交換修理", "1|修理", "1|修理", "-1|清掃", "1|点検", "0|部品交換"};
    QTest::newRow("1 with Enter becomes 0")
        << 部品 << 使用部品 << "1|技術料" << "Enter" << "0" << QStringList{"技術料:0", "部品代:0", "技術料:0"}
        << QStringList{"0|技術料", "0|部品代"};
    // Both stored rows of 0001 change with one press, and 配送 under 0002 and 0099 keeps its flag.
    QTest::newRow("memo: that class only")
        << メモ << コメント << "1|テレビ|配送" << "left" << "0"
        << QStringList{"0001:配送:0", "0002:配送:1", "0099:配送:1", "0001:設置:0", "0001::1", "0000:持込:1",
                       "0001:配送:0"}
        << QStringList{"1|     |持込", "0|テレビ|設置", "1||配送", "1|オーディオ|配送", "0|テレビ|配送"};
    QTest::newRow("memo: 0 clicked becomes 1")
        << メモ << コメント << "0|テレビ|設置" << "left" << "1"
        << QStringList{"0001:配送:1", "0002:配送:1", "0099:配送:1", "0001:設置:1", "0001::1", "0000:持込:1",
                       "0001:配送:1"}
        << QStringList{"1|     |持込", "1|テレビ|設置", "1||配送", "1|オーディオ|配送", "1|テレビ|配送"};
  }
  void toggle() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, row);
    QFETCH(QString, how);
    QFETCH(QString, flag);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    MsgResponder answers;
    QStringList after;
    QList<int> colours;
    QString label;
    呼ぶ(table, column, "", [&](画面* w) {
      編集にする(w);
      FlexGrid* g = w->MSFlexGrid1;
      const int n = 行番号(g, row);
      QVERIFY2(n >= 1, qPrintable(row));
      if (how == "Enter") {
        // The row is made current without the mouse, because a press would already turn the flag
        // and Enter would then turn it a second time.
        g->setCurrent(n, 1);
        QTest::keyClick(g->table(), Qt::Key_Return);
      } else {
        // Either mouse button turns the flag in edit mode; in selection mode a right press opens
        // the search dialog instead. Label1 then shows the number of the pressed row.
        押す(g, n, w->語句列(), how == "left" ? Qt::LeftButton : Qt::RightButton);
        label = w->Label1->text();
        QCOMPARE(label, QString::number(n));
      }
      after = 一覧(g);
      for (int c = 1; c <= w->語句列(); ++c) colours << g->CellBackColor(n, c);
      QVERIFY(w->isVisible());
    });
    QCOMPARE(保存内容(table), stored);
    QCOMPARE(after, listed);
    // The new colour must cover every column from the flag to the phrase: white for 1, grey for 0.
    // The expected list takes its length from the measured one, so the next check rules out that
    // both are empty.
    QCOMPARE(colours, QList<int>(colours.size(), flag == "1" ? 白 : 灰));
    QVERIFY(!colours.isEmpty());
    QCOMPARE(answers.件数(), 0);
  }

  // A double-click on the background reveals 表示全反転 and leaves edit mode.
  void revealInversion_data() {
    QTest::addColumn<bool>("edit");
    QTest::newRow("selection mode") << false;
    QTest::newRow("edit mode") << true;
  }
  void revealInversion() {
    QFETCH(bool, edit);
    bool before = true, after = false, editAfter = true, chooseShown = false, onList = true;
    呼ぶ(活動, 作業, "", [&](画面* w) {
      if (edit) 編集にする(w);
      before = w->Com表示反転->isVisible();
      QTest::mouseDClick(w->Label1, Qt::LeftButton);  // a label of the panel is not the background
      onList = w->Com表示反転->isVisible();
      // The point (2, 2) lies on the window itself near its corner, clear of the controls. The
      // double-click on Label1 before it must reveal nothing.
      QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(2, 2));
      after = w->Com表示反転->isVisible();
      editAfter = w->Check表示編集->isChecked();
      chooseShown = w->Com決定->isVisible();
    });
    QVERIFY(!before);
    QVERIFY(!onList);
    QVERIFY(after);
    QVERIFY(!editAfter);
    QVERIFY(chooseShown);
  }

  // 表示全反転: every flag of the table, whatever the pattern.
  void invert_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");
    // A flag of 0 becomes 1 and a flag other than 0 becomes 0, so the -1 of 清掃 ends as 0. Under
    // the pattern 修 only 修理 is listed, now because of its third row.
    QTest::newRow("activity, rows outside the pattern too")
        << 活動 << 作業 << int(msgbox::vbYes)
        << QStringList{"修理:0", "修理:0", "修理:1", "点検:0", "部品交換:1", "交換修理:0", "交換修理:1", " :0", ":0",
                       "~:0", "清掃:0"}
        << QStringList{"修理"};
    QTest::newRow("No keeps every flag")
        << 活動 << 作業 << int(msgbox::vbNo)
        << QStringList{"修理:1", "修理:1", "修理:0", "点検:1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1",
                       "~:1", "清掃:-1"}
        << QStringList{"修理"};
    QTest::newRow("parts") << 部品 << 使用部品 << int(msgbox::vbYes) << QStringList{"技術料:0", "部品代:1", "技術料:0"}
                           << QStringList{"部品代"};
    // The row with an empty comment is inverted too, although it is never listed.
    QTest::newRow("memo, every comment")
        << メモ << コメント << int(msgbox::vbYes)
        << QStringList{"0001:配送:0", "0002:配送:0", "0099:配送:0", "0001:設置:1", "0001::0", "0000:持込:0",
                       "0001:配送:0"}
        << QStringList{"テレビ|設置"};
  }
  void invert() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(int, answer);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    MsgResponder answers;
    answers.答え({answer});
    QStringList after;
    bool buttonAfter = false;
    const QString pattern = table == 活動 ? "修" : "";
    呼ぶ(table, column, pattern, [&](画面* w) {
      編集にする(w);
      // This reveals the inversion button and also leaves edit mode, so the list read below has no
      // flag column.
      QTest::mouseDClick(w, Qt::LeftButton, {}, QPoint(2, 2));
      w->Com表示反転->click();
      after = 一覧(w->MSFlexGrid1);
      buttonAfter = w->Com表示反転->isVisible();
    });
    QCOMPARE(保存内容(table), stored);
    QCOMPARE(after, listed);
    // After Yes the button hides again; after No it stays for another try.
    QCOMPARE(buttonAfter, answer != msgbox::vbYes);
    QCOMPARE(answers.本文一覧(), QStringList{"現在表示されている語句は 表示停止に\r\r現在表示されていない語句は "
                                             "表示にと\r\r表示停止が　反転されます\r\rよろしいですか ?"});
    QCOMPARE(answers.記録()[0].形式, msgbox::vbYesNo + msgbox::vbInformation);
    // Only the flag of the listed column.
    if (table == 活動) QCOMPARE(db::scalar(共通接続, "SELECT 備考K FROM 活動情報 WHERE 登録番号 = '1'").toInt(), 1);
  }

  // 書換え: the new text in every row of the old phrase, any flag, any class.
  void rewrite_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");  // 決定, Enter, No, キャンセル, Esc
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("listed");
    const QStringList 元{"修理:1", "修理:1", "修理:0", "点検:1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1",
                         "~:1", "清掃:-1"};
    const QStringList 元一覧{" ", "交換修理", "修理", "点検"};
    // The third row of 修理 has flag 0 and is rewritten as well, while the flags themselves stay as
    // they were. 交換修理 is untouched, since the whole phrase has to match.
    QTest::newRow("hidden rows too")
        << 活動 << 作業 << "修理" << "修繕" << "決定"
        << QStringList{"修繕:1", "修繕:1", "修繕:0", "点検:1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1",
                       "~:1", "清掃:-1"}
        << QStringList{" ", "交換修理", "修繕", "点検"};
    QTest::newRow("Enter in the box") << 活動 << 作業 << "点検" << "点検作業" << "Enter"
                                      << QStringList{"修理:1", "修理:1", "修理:0", "点検作業:1", "部品交換:0",
                                                     "交換修理:1", "交換修理:0", " :1", ":1", "~:1", "清掃:-1"}
                                      << QStringList{" ", "交換修理", "修理", "点検作業"};
    // An empty new text is allowed and stored, and the rebuilt list drops the line because empty
    // phrases are not listed.
    QTest::newRow("empty text leaves the list")
        << 活動 << 作業 << "点検" << "" << "決定"
        << QStringList{"修理:1", "修理:1", "修理:0", ":1", "部品交換:0", "交換修理:1", "交換修理:0", " :1", ":1", "~:1",
                       "清掃:-1"}
        << QStringList{" ", "交換修理", "修理"};
    QTest::newRow("No stores nothing") << 活動 << 作業 << "修理" << "修繕" << "No" << 元 << 元一覧;
    QTest::newRow("キャンセル stores nothing") << 活動 << 作業 << "修理" << "修繕" << "キャンセル" << 元 << 元一覧;
    QTest::newRow("Esc stores nothing") << 活動 << 作業 << "修理" << "修繕" << "Esc" << 元 << 元一覧;
    // Hiding is limited to one class, but rewriting is not: 配送 changes under 0001, 0002 and 0099
    // although the line of テレビ was picked.
    QTest::newRow("memo: every class")
        << メモ << コメント << "テレビ|配送" << "配達" << "決定"
        << QStringList{"0001:配達:1", "0002:配達:1", "0099:配達:1", "0001:設置:0", "0001::1", "0000:持込:1",
                       "0001:配達:1"}
        << QStringList{"     |持込", "|配達", "オーディオ|配達", "テレビ|配達"};
    QTest::newRow("parts") << 部品 << 使用部品 << "技術料" << "出張料" << "決定"
                           << QStringList{"出張料:1", "部品代:0", "出張料:1"} << QStringList{"出張料"};
  }
  void rewrite() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QStringList, stored);
    QFETCH(QStringList, listed);
    MsgResponder answers;
    // キャンセル and Esc never reach the question, so the queued Yes goes unused there and the count of
    // messages stays 0.
    answers.答え({how == "No" ? int(msgbox::vbNo) : int(msgbox::vbYes)});
    QStringList after;
    QString old, box, warning;
    bool panelOpen = false, sideHidden = false, focusInBox = false, panelAfter = true, sideAfter = false;
    int maxLength = 0;
    呼ぶ(table, column, "", [&](画面* w) {
      const int n = 行番号(w->MSFlexGrid1, row);
      QVERIFY2(n >= 1, qPrintable(row));
      押す(w->MSFlexGrid1, n, 1);
      w->Com書換え->click();
      panelOpen = w->Frm語句書換->isVisible();
      sideHidden = !w->Frm_0->isVisible();
      old = w->Lbl書換え前->text();
      box = w->Txt書換え語句->text();
      warning = w->Label5->text();
      maxLength = w->Txt書換え語句->maxLength();
      w->Txt書換え語句->setText(typed);
      if (how == "Enter")
        QTest::keyClick(w->Txt書換え語句, Qt::Key_Return);
      else if (how == "キャンセル")
        w->Com語句書換キャンセル->click();
      else if (how == "Esc")
        QTest::keyClick(w->Txt書換え語句, Qt::Key_Escape);
      else
        w->Com語句書換決定->click();
      // Read straight after the action, while the window is open. It matters for No, which has to
      // return to the box with the typed text for correction.
      focusInBox = w->focusWidget() == w->Txt書換え語句;
      panelAfter = w->Frm語句書換->isVisible();
      sideAfter = w->Frm_0->isVisible();
      after = 一覧(w->MSFlexGrid1);
    });
    const QString phrase = row.section('|', -1);
    QVERIFY(panelOpen);
    QVERIFY(sideHidden);
    QCOMPARE(old, phrase);
    // The box opens with the old phrase in it, so a small change needs no retyping.
    QCOMPARE(box, phrase);
    QCOMPARE(warning, "今まで " + column + "欄で 書込み登録した　旧語句は　全て　新語句に書き換わります");
    QCOMPARE(maxLength, table == 活動 ? 100 : table == 部品 ? 50 : 100);
    QCOMPARE(保存内容(table), stored);
    QCOMPARE(after, listed);
    if (how == "No") {
      QVERIFY(panelAfter);
      QVERIFY(!sideAfter);
      QVERIFY(focusInBox);
    } else {
      QVERIFY(!panelAfter);
      QVERIFY(sideAfter);
    }
    if (how == "キャンセル" || how == "Esc") {
      QCOMPARE(answers.件数(), 0);
    } else {
      QCOMPARE(answers.本文一覧(), QStringList{"[ " + phrase + " ] を [ " + typed + " ] に 書替えします\r\r\r" + table +
                                               "の " + column + "で　今まで書込み登録した　[ " + phrase + " ]は \r" +
                                               "すべて [ " + typed + " ] に 替わります"});
      QCOMPARE(answers.記録()[0].形式, msgbox::vbYesNo + msgbox::vbInformation);
    }
  }

  // The width of the phrase column bounds the new text.
  void rewriteWidth_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("width");
    QTest::newRow("品種") << "品種" << 10;
    QTest::newRow("品名") << "品名" << 25;
    QTest::newRow("メーカー名") << "メーカー名" << 20;
    QTest::newRow("保証期間有無") << "保証期間有無" << 50;
  }
  void rewriteWidth() {
    QFETCH(QString, column);
    QFETCH(int, width);
    db::exec(共通接続, "UPDATE 活動情報 SET " + column + " = 'あ', " + column + "K = 1 WHERE 登録番号 = '2'");
    MsgResponder answers;
    int maxLength = 0;
    呼ぶ(活動, column, "", [&](画面* w) {
      w->Com書換え->click();
      maxLength = w->Txt書換え語句->maxLength();
      // QLineEdit cuts text longer than maxLength, so for 品種 15 characters go in and 10 reach the
      // table.
      w->Txt書換え語句->setText(QString(width + 5, u'い'));
      w->Com語句書換決定->click();
    });
    QCOMPARE(maxLength, width);
    QCOMPARE(db::scalar(共通接続, "SELECT " + column + " FROM 活動情報 WHERE 登録番号 = '2'").toString(),
             QString(width, u'い'));
  }

  // 抽出条件設定 and a right press: a new pattern rebuilds, "キャンセル" keeps the old one.
  void search_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("anywhere");
    QTest::addColumn<QString>("how");  // button, right, cancel
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("option1");
    QTest::addColumn<QStringList>("listed");
    QTest::newRow("begins with") << 活動 << 作業 << "修" << false << "button" << false << 作業 << QStringList{"修理"};
    QTest::newRow("contains") << 活動 << 作業 << "修理" << true << "button" << false << 作業
                              << QStringList{"交換修理", "修理"};
    // A star in front works like the "contains" option, so *修理 also finds 交換修理. This case opens
    // the dialog with a right press.
    QTest::newRow("star: contains") << 活動 << 作業 << "*修理" << false << "right" << false << 作業
                                    << QStringList{"交換修理", "修理"};
    QTest::newRow("empty answer lists all") << 活動 << 作業 << "" << false << "button" << false << 作業
                                            << QStringList{" ", "交換修理", "修理", "点検"};
    // The typed word キャンセル counts as cancelling and is not used as a pattern, so the list still
    // shows 点検.
    QTest::newRow("typed キャンセル keeps the pattern")
        << 活動 << 作業 << "キャンセル" << false << "button" << false << 作業 << QStringList{"点検"};
    QTest::newRow("cancel keeps the pattern") << 活動 << 作業 << "修" << false << "cancel" << false << 作業
                                              << QStringList{"点検"};
    QTest::newRow("edit mode: coloured") << 活動 << 作業 << "部品" << false << "button" << true << 作業
                                         << QStringList{"0|部品交換"};
    QTest::newRow("memo: the dialog's own captions")
        << メモ << コメント << "持" << false << "button" << false << "品種" << QStringList{"     |持込"};
  }
  void search() {
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(bool, anywhere);
    QFETCH(QString, how);
    QFETCH(bool, edit);
    QFETCH(QString, option1);
    QFETCH(QStringList, listed);
    QStringList after;
    QString caption;
    QPoint current, dialogAt, expectedAt;
    int grey = 0;
    // 活動情報 starts with the pattern 点, which lists 点検 alone. A kept pattern can then be told from a
    // new one by the list.
    呼ぶ(table, column, table == 活動 ? "点" : "", [&](画面* w) {
      if (edit) 編集にする(w);
      FlexGrid* g = w->MSFlexGrid1;
      // The dialog opens on top of the picker, so its steps are scheduled from within the picker's
      // steps. At that time it is the active modal window that 開いたら looks for.
      開いたら<SearchConditionDialog>([&](SearchConditionDialog* d) {
        caption = d->Option1->text();
        dialogAt = d->frameGeometry().topLeft();
        const QRect 枠 = w->frameGeometry();
        // The dialog is centred across the picker, and its top edge lies level with the bottom of
        // the search button.
        expectedAt = {枠.left() + (枠.width() - d->frameGeometry().width()) / 2,
                      枠.top() + w->Com条件設定->y() + w->Com条件設定->height()};
        if (how == "cancel") {
          d->Comキャンセル->click();
          return;
        }
        if (anywhere) d->Option含まれる文字->setChecked(true);
        d->Txt_OPT->setText(typed);
        d->Com設定完了->click();
      });
      if (how == "right")
        押す(g, 1, 1, Qt::RightButton);
      else
        w->Com条件設定->click();
      after = 一覧(g);
      current = {g->Row(), g->Col()};
      grey = g->CellBackColor(1, 1);
    });
    QCOMPARE(caption, option1);
    QCOMPARE(dialogAt, expectedAt);
    QCOMPARE(after, listed);
    QCOMPARE(current, QPoint(1, 1));
    if (edit) QCOMPARE(grey, 灰);
  }

  // A mouse press on a sort option sorts on the current column, also when
  // it is selected already; the keyboard selects without sorting.
  void sort() {
    QStringList descending, afterKeyboard, ascending;
    int whiteAfter = 0;
    呼ぶ(活動, 作業, "", [&](画面* w) {
      FlexGrid* g = w->MSFlexGrid1;
      // Clicks on the round mark near the left edge, because the centre of a wide option may miss
      // it.
      auto 押下 = [](QRadioButton* o) { QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2)); };
      押下(w->Option並替降順);
      descending = 一覧(g);
      // Sorting removes the red mark, so the first cell is white although it may be current.
      whiteAfter = g->CellBackColor(1, 1);
      w->Option並替昇順->setFocus();
      // Space checks the ascending option but leaves the list descending. The mouse click that
      // follows finds it already checked and must sort all the same, so sorting cannot hang on a
      // change of the checked state.
      QTest::keyClick(w->Option並替昇順, Qt::Key_Space);
      QVERIFY(w->Option並替昇順->isChecked());
      afterKeyboard = 一覧(g);
      押下(w->Option並替昇順);
      ascending = 一覧(g);
    });
    QCOMPARE(descending, (QStringList{"点検", "修理", "交換修理", " "}));
    QCOMPARE(whiteAfter, 白);
    QCOMPARE(afterKeyboard, descending);
    QCOMPARE(ascending, (QStringList{" ", "交換修理", "修理", "点検"}));
  }

  // Selection mode: the red mark follows the cell the mouse makes current;
  // Label1 shows the row after a press and after Up or Down.
  void markAndRowNumber() {
    QList<int> colours;
    QStringList labels;
    呼ぶ(活動, 作業, "", [&](画面* w) {
      FlexGrid* g = w->MSFlexGrid1;
      押す(g, 3, 1);
      colours << g->CellBackColor(1, 1) << g->CellBackColor(3, 1);
      labels << w->Label1->text();
      QTest::keyClick(g->table(), Qt::Key_Down);
      labels << w->Label1->text();
      colours << g->CellBackColor(3, 1) << g->CellBackColor(4, 1);
      QTest::keyClick(g->table(), Qt::Key_Up);
      QTest::keyClick(g->table(), Qt::Key_Up);
      labels << w->Label1->text();
      QHeaderView* head = g->table()->horizontalHeader();
      // A click on the heading must not change the current row, so 2 is expected twice in the list
      // of labels.
      QTest::mouseClick(head->viewport(), Qt::LeftButton, {}, QPoint(head->sectionViewportPosition(1) + 5, 5));
      labels << QString::number(g->Row());
    });
    QCOMPARE(colours, (QList<int>{白, 赤, 白, 赤}));
    QCOMPARE(labels, (QStringList{"3", "4", "2", "2"}));
  }

 private:
  // Held by pointer so that init can make new books for each test and cleanup can drop them before
  // the next.
  std::unique_ptr<testsupport::TempBooks> books_;
  // Declared before beeps_, because members are initialised in order of declaration and the
  // reference binds to this counter's count.
  testsupport::BeepCounter beepCounter_;
  int& beeps_ = beepCounter_.count;
};

TRELMONT_TEST_MAIN(PhrasePickerTest)
#include "tst_phrase_picker.moc"
