/*
 * Checks how a master code is picked: what fun_MT選択 settles from typed text alone, the list it
 * opens otherwise, and the SQL built for a search. The books are created once for the class, so
 * init puts tables, settings and globals back before each test. A modal list blocks its caller, so
 * tests pass a lambda to 一覧で, whose timer-driven watcher 開いたら runs it on the open window and
 * closes what is left over. The expected keys rest on the rows in 試験データ, their visiting order
 * above all.
 */
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QtTest>
#include <functional>

#include "common/globals.h"
#include "common/settings.h"
#include "masters/master_pick.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/search_condition_dialog.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// What fun_MT選択 returns when nothing was chosen or the typed text was refused.
const QString キャンセル = QStringLiteral("キャンセル");

void 行追加(const QString& sql, const QList<QVariantList>& rows) {
  for (const QVariantList& r : rows) db::exec(共通接続, sql, r);
}

// The books every test starts from.
void 試験データ() {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_顧客台帳");
  // An invalid QVariant is bound as NULL.
  const QVariant N;
  // 訪問順 decides the list order, not the code: 100013 has 2 and 100012 has 3, so 100013 comes
  // first. 100015 has no reading, which keeps it out of lists filtered on the reading. The class
  // letters A and lower-case b pass the A/B filter, C does not, and staff 1 owns 100012, 100014
  // and 100015.
  行追加(
      "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 電話番号, 電話番号2, 客層, 担当ID, 訪問順) "
      "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
      {{"100000", "ﾌﾘｰｷｬｸ", "フリー客", "0000000", N, " ", N, 1},
       {"100012", "ﾔﾏﾀﾞ", "山田", "0312345678", " 03-1234-5678 ", "A", "1", 3},
       {"100013", "ﾔﾏｼﾀ", "山下", "0498765432", "049-876-5432", "C", "2", 2},
       {"100014", "ｻﾄｳ", "佐藤", "0611112222", "06-1111-2222", "b", "1", 4},
       {"100015", N, "無名", N, N, "A", "1", 5},
       {"100016", "ｼﾏﾀﾞ", "島田", "0755556666", "075-555-6666", "AB", "2", 6}});
  db::exec(共通接続, "DELETE FROM MT_仕入先台帳");
  行追加(
      "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 電話番号, 電話番号2, 客層, 訪問順) "
      "VALUES (?, ?, ?, ?, ?, ?, ?)",
      {{"200000", "ﾌﾘｰｼｲﾚ", "フリー仕入先", "0000000", N, " ", 1},
       {"200012", "ﾔﾏﾄ", "ヤマト商事", "0311110000", "03-1111-0000", "A", 2},
       {"200013", "ｱｵｲ", "葵", "0322220000", "03-2222-0000", "C", 3}});
  // 0000 stays in each classification table, which is why the unfiltered 分類1 list has three keys
  // although two are inserted.
  db::exec(共通接続, "DELETE FROM MT_分類1 WHERE 分類1ID <> '0000'");
  行追加("INSERT INTO MT_分類1 VALUES (?, ?, ?)", {{"0007", "ｱｶ", "赤物"}, {"0012", "ｸﾛ", "黒物"}});
  db::exec(共通接続, "DELETE FROM MT_分類2 WHERE 分類2ID <> '0000'");
  行追加("INSERT INTO MT_分類2 VALUES (?, ?, ?)", {{"0005", "ﾒｰｶｰ", "メーカーA"}});
  db::exec(共通接続, "DELETE FROM MT_分類3 WHERE 分類3ID <> '0000'");
  行追加("INSERT INTO MT_分類3 VALUES (?, ?, ?)", {{"0002", "ﾌﾞﾝ", "分類B"}});
  db::exec(共通接続, "DELETE FROM MT_続柄 WHERE 続柄ID <> '0000'");
  // A relation named with digits is found by its name, not as code 0020.
  行追加("INSERT INTO MT_続柄 VALUES (?, ?, ?)", {{"0001", "ﾁﾁ", "父"}, {"0003", "ﾆｼﾞｭｳ", "20"}});
  db::exec(共通接続, "DELETE FROM 摘要文 WHERE 番号 = '0012'");
  t.commit();
  // Tests for the text size and the A/B box overwrite these settings in the shared books, so both
  // are put back for each test.
  設定値書込み("選択文字サイズ", "9");
  設定値書込み("選択顧客AB客", "0");
}

QStringList 鍵一覧(FlexGrid* g) {
  // Reads the key column below the heading row. An empty result still shows one blank row and so
  // gives a list holding one empty string, not an empty list.
  QStringList out;
  for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, 1);
  return out;
}

QWidget* 升目面(FlexGrid* g) { return g->table()->viewport(); }
QPoint 升目(FlexGrid* g, int row, int col) { return testsupport::升目位置(g, row, col); }
QWidget* 見出し面(FlexGrid* g) { return g->table()->horizontalHeader()->viewport(); }
QPoint 見出し(FlexGrid* g, int col) {
  // The centre of the section: one starting at 200 and 100 wide gives x = 250.
  // sectionViewportPosition already accounts for horizontal scrolling.
  const QHeaderView* h = g->table()->horizontalHeader();
  return QPoint(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
}

// Runs 操作 on the window that opens next (a modal widget of type W) and
// closes it by its frame when 操作 left it open. The timer belongs to the
// caller's scope, so a window that never opens leaves nothing behind.
template <class W>
class 開いたら {
 public:
  // 操作 is copied into the timer's lambda, while the flags are reached through this, so the object
  // must outlive the window it waits for.
  explicit 開いたら(std::function<void(W*)> 操作) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this, 操作] {
      // A modal window of another type counts as not open yet, which lets a watcher for the dialog
      // wait while the list is the active one.
      auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
      if (!w) {
        // About two seconds at 5 ms a tick; then the watcher gives up and 開いた stays false.
        if (++ticks_ > 400) timer_.stop();
        return;
      }
      // 操作 may run event loops of its own, for waits or for a nested dialog. With the timer still
      // on, it would be started again on the same window.
      timer_.stop();
      開いた = true;
      QVERIFY(QTest::qWaitForWindowExposed(w));
      操作(w);
      // A failed check inside 操作 returns from that lambda only. The window is then still open and
      // its blocked caller would not come back, so it is closed here and noted in 閉じ残し.
      if (w->isVisible()) {
        閉じ残し = true;
        w->close();
      }
    });
    timer_.start();
  }
  bool 開いた = false;
  bool 閉じ残し = false;

 private:
  QTimer timer_;
  int ticks_ = 0;
};

// The list for 表 and 入力 with 操作 run on it; fails when it does not open.
QString 一覧で(const QString& 表, const QString& 入力, std::function<void(MasterPicker*)> 操作) {
  // Must exist before the call in the next line, which does not return while the list is open.
  開いたら<MasterPicker> 監視(std::move(操作));
  const QString r = MasterPicker::fun_MT選択(表, 入力);
  // qFail records the failure without leaving the function, so the result is still handed to the
  // caller.
  if (!監視.開いた) QTest::qFail("the list did not open", __FILE__, __LINE__);
  return r;
}

// Answers the search condition dialog with tokens: F9, Enter, Esc, opt1 ..
// opt3 (press that option), anything else is typed into Txt_OPT.
void 条件入力(SearchConditionDialog* d, const QString& 手順) {
  // Spaces separate the tokens, so text to be typed cannot contain one. "F9 ﾔﾏ Enter" presses F9,
  // inserts ﾔﾏ at the cursor and confirms.
  for (const QString& t : 手順.split(' ', Qt::SkipEmptyParts)) {
    if (!d->isVisible()) return;
    if (t == "F9")
      QTest::keyClick(d->Txt_OPT, Qt::Key_F9);
    else if (t == "Enter")
      QTest::keyClick(d->Txt_OPT, Qt::Key_Return);
    else if (t == "Esc")
      QTest::keyClick(d->Txt_OPT, Qt::Key_Escape);
    else if (t.startsWith("opt")) {
      QRadioButton* o = t == "opt1" ? d->Option1 : t == "opt2" ? d->Option2 : d->Option3;
      // Aims at the round mark at the left edge: a radio button can be wider than its label, and a
      // click in the empty part does not toggle it.
      QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(6, o->height() / 2));
    } else
      d->Txt_OPT->insert(t);
  }
}

}  // namespace

// One set of books serves the whole class. A test that changes data, settings or globals relies on
// init to give the next one the same starting state; a new kind of change needs its reset there.
class MasterPickTest : public QObject {
  Q_OBJECT

  testsupport::TempBooks* books = nullptr;

 private slots:
  void initTestCase() {
    books = new testsupport::TempBooks;
    分類1見出し = "品種";
    // The capacity sets the range of codes: 3000 customers allow 100000 to 103000, and 500
    // suppliers 200000 to 200500.
    顧客最大登録数 = 3000;
    仕入先最大登録数 = 500;
  }
  void cleanupTestCase() { delete books; }
  void init() {
    試験データ();
    // clientRestriction switches to a client with staff 1; these lines undo it.
    運用形態 = "サーバー";
    本機担当ID = 0;
  }

  // What a typed name or code settles without the list, with its messages.
  void resolvesWithoutList_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("messages");
    const QStringList 無{};
    QTest::newRow("relation by name") << "MT_続柄" << "父" << "0001" << 無;
    QTest::newRow("a name of digits before the code") << "MT_続柄" << "20" << "0003" << 無;
    // Short codes are padded to four digits before the lookup, and the message for a missing one
    // shows the padded form 0008.
    QTest::newRow("classification 7 is 0007") << "MT_分類1" << "7" << "0007" << 無;
    QTest::newRow("classification 12") << "MT_分類1" << "12" << "0012" << 無;
    QTest::newRow("classification 2 by name") << "MT_分類2" << "メーカーA" << "0005" << 無;
    QTest::newRow("classification 3 by code") << "MT_分類3" << "2" << "0002" << 無;
    QTest::newRow("classification not registered")
        << "MT_分類1" << "8" << キャンセル << QStringList{"0008の　コードは 分類1 では　未登録です"};
    QTest::newRow("phrase 12 missing names 摘要文")
        << "摘要文" << "12" << キャンセル << QStringList{"0012の　コードは 摘要文 では　未登録です"};
    QTest::newRow("label phrase") << "BC摘要文" << "7" << "0007" << 無;
    QTest::newRow("account") << "MT_勘定科目" << "1111" << "1111" << 無;
    QTest::newRow("five digits for a four-digit code")
        << "MT_分類2" << "12345" << キャンセル << QStringList{"桁数が多すぎます"};
    QTest::newRow("leading plus") << "MT_分類2" << "+1" << キャンセル << QStringList{"コードの入力間違い"};
    QTest::newRow("negative") << "MT_勘定科目" << "-5" << キャンセル << QStringList{"コードの入力間違い"};
    // A short number is added to the base of its book: 12 becomes 100012 for a customer and 200012
    // for a supplier.
    QTest::newRow("customer 12 is 100012") << "MT_顧客台帳" << "12" << "100012" << 無;
    QTest::newRow("customer 0 is 100000") << "MT_顧客台帳" << "0" << "100000" << 無;
    QTest::newRow("customer six digits") << "MT_顧客台帳" << "100013" << "100013" << 無;
    QTest::newRow("customer not registered")
        << "MT_顧客台帳" << "99" << キャンセル << QStringList{"100099の　コードは 顧客台帳 では　未登録です"};
    // A short number past the limit is answered with the short range, 1 to 3000; the six-digit
    // 103001 below is answered with the full codes instead.
    QTest::newRow("customer number above the capacity")
        << "MT_顧客台帳" << "3001" << キャンセル << QStringList{"ｶﾅ名 又は 1 ～  3000 までの数字で 入力して下さい"};
    // 200012 exists as a supplier, but its first digit puts it outside 100000 to 103000, so it is
    // refused by range and not as unregistered.
    QTest::newRow("supplier code for a customer")
        << "MT_顧客台帳" << "200012" << キャンセル << QStringList{"100000 ～ 103000 までの数字で 入力して下さい"};
    QTest::newRow("six digits above the capacity")
        << "MT_顧客台帳" << "103001" << キャンセル << QStringList{"100000 ～ 103000 までの数字で 入力して下さい"};
    QTest::newRow("300000 and above") << "MT_顧客台帳" << "300000" << キャンセル << QStringList{"コードの入力間違い"};
    QTest::newRow("seven digits") << "MT_顧客台帳" << "1000120" << キャンセル << QStringList{"桁数が多すぎます"};
    QTest::newRow("supplier 12 is 200012") << "MT_仕入先台帳" << "12" << "200012" << 無;
    QTest::newRow("customer code for a supplier")
        << "MT_仕入先台帳" << "100012" << キャンセル << QStringList{"200000 ～ 200500 までの数字で 入力して下さい"};
    QTest::newRow("a master not served") << "MT_商品" << "12" << キャンセル << 無;
    QTest::newRow("a master not served, by reading") << "担当者" << "ﾔﾏ" << キャンセル << 無;
  }
  void resolvesWithoutList() {
    QFETCH(QString, table);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(QStringList, messages);
    testsupport::MsgResponder 応答;
    // Does nothing on the list; it is there to notice a list that opens against expectation and to
    // close it, so that the test can go on and fail.
    開いたら<MasterPicker> 監視([](MasterPicker*) {});
    QCOMPARE(MasterPicker::fun_MT選択(table, typed), result);
    QVERIFY(!監視.開いた);
    QCOMPARE(応答.本文一覧(), messages);
    for (const auto& r : 応答.記録()) QCOMPARE(r.形式, int(msgbox::vbOKOnly));
  }

  // A reading (or a name that is not exact) always opens the list, which
  // hands back the key of the row chosen.
  void readingOpensList_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::newRow("MT_分類1") << "MT_分類1" << "ｸ" << "0012";
    // The list opens, but 赤 is matched against readings and finds nothing, so Return on the blank
    // row gives キャンセル.
    QTest::newRow("MT_分類1, part of a name") << "MT_分類1" << "赤" << キャンセル;
    QTest::newRow("MT_分類2") << "MT_分類2" << "ﾒ" << "0005";
    QTest::newRow("MT_分類3") << "MT_分類3" << "ﾌﾞ" << "0002";
    QTest::newRow("MT_続柄") << "MT_続柄" << "ﾁ" << "0001";
    QTest::newRow("摘要文") << "摘要文" << "ｶｹ" << "0002";
    QTest::newRow("BC摘要文") << "BC摘要文" << "ﾖｳ" << "0002";
    QTest::newRow("MT_勘定科目") << "MT_勘定科目" << "ﾄｳｻﾞ" << "1112";
    QTest::newRow("MT_顧客台帳") << "MT_顧客台帳" << "ｻﾄ" << "100014";
    QTest::newRow("MT_仕入先台帳") << "MT_仕入先台帳" << "ｱｵ" << "200013";
    // the reading as an input method types it
    QTest::newRow("MT_分類1, hiragana") << "MT_分類1" << "くろ" << "0012";
    // Full-width kana are turned into the half-width form stored in the books: メーカ becomes ﾒｰｶ,
    // and in the next row ぶん becomes ﾌﾞﾝ, where the voiced mark is a character of its own.
    QTest::newRow("MT_分類2, katakana and long mark") << "MT_分類2" << "メーカ" << "0005";
    QTest::newRow("MT_分類3, voiced") << "MT_分類3" << "ぶん" << "0002";
    QTest::newRow("MT_続柄, hiragana") << "MT_続柄" << "ちち" << "0001";
    QTest::newRow("摘要文, hiragana") << "摘要文" << "かけ" << "0002";
    QTest::newRow("BC摘要文, hiragana") << "BC摘要文" << "よう" << "0002";
    QTest::newRow("MT_勘定科目, voiced") << "MT_勘定科目" << "とうざ" << "1112";
    QTest::newRow("MT_顧客台帳, hiragana") << "MT_顧客台帳" << "さと" << "100014";
    QTest::newRow("MT_仕入先台帳, katakana") << "MT_仕入先台帳" << "アオ" << "200013";
  }
  void readingOpensList() {
    QFETCH(QString, table);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    testsupport::MsgResponder 応答;
    const QString r =
        一覧で(table, typed, [](MasterPicker* w) { QTest::keyClick(w->MSFlexGrid6->table(), Qt::Key_Return); });
    QCOMPARE(r, result);
    QCOMPARE(応答.件数(), 0);
  }

  // Caption, headings, widths, help topic, A/B frame and hint by master.
  void layoutByMaster_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<int>("help");
    QTest::addColumn<bool>("abFrame");
    QTest::addColumn<QString>("hintMiddle");
    // Both lists have five widths; the last one of the three-column list comes into play only if
    // the grid has a fifth column, as the check cuts the list to Cols().
    const QList<int> 三列{200, 1000, 1500, 2800, 1};
    const QList<int> 四列{200, 1000, 1200, 2600, 1400};
    QTest::newRow("MT_分類1")
        << "MT_分類1" << "品種選択" << QStringList{"分類1ID", "品種かな名", "品種名"} << 三列 << 53 << false << "品種かな名 又は 品種名 を ";
    QTest::newRow("MT_続柄")
        << "MT_続柄" << "続柄選択" << QStringList{"続柄ID", "続柄かな名", "続柄名"} << 三列 << 53 << false << "続柄かな名 又は 続柄名 を ";
    QTest::newRow("BC摘要文")
        << "BC摘要文" << "BC摘要文" << QStringList{"番号", "摘要文かな", "摘要文"} << 三列 << 53 << false << "摘要文かな 又は 摘要文 を ";
    QTest::newRow("MT_勘定科目")
        << "MT_勘定科目" << "勘定科目" << QStringList{"科目ID", "科目かな名", "科目名"} << 三列 << 53 << false << "科目かな名 又は 科目名 を ";
    QTest::newRow("MT_顧客台帳")
        << "MT_顧客台帳" << "顧客台帳" << QStringList{"顧客ID", "顧客かな名", "氏名", "電話番号"} << 四列 << 56 << true << "顧客かな名 又は 氏名 又は 電話番号 を ";
    QTest::newRow("MT_仕入先台帳")
        << "MT_仕入先台帳" << "仕入先台帳" << QStringList{"仕先ID", "仕先かな名", "会社名", "電話番号"} << 四列 << 56 << true << "仕入先かな名 又は 会社名 又は 電話番号 を ";
  }
  void layoutByMaster() {
    QFETCH(QString, table);
    QFETCH(QString, caption);
    QFETCH(QStringList, headings);
    QFETCH(QList<int>, widths);
    QFETCH(int, help);
    QFETCH(bool, abFrame);
    QFETCH(QString, hintMiddle);
    一覧で(table, "", [&](MasterPicker* w) {
      QCOMPARE(w->windowTitle(), caption);
      FlexGrid* g = w->MSFlexGrid6;
      QStringList seen;
      for (int c = 1; c < g->Cols() && c <= int(headings.size()); ++c) seen << g->TextMatrix(0, c);
      QCOMPARE(seen, headings);
      // Three-column masters bind four grid columns.
      QList<int> w5;
      for (int c = 0; c < g->Cols(); ++c) w5 << int(g->ColWidth(c));
      QCOMPARE(w5, widths.mid(0, g->Cols()));
      QCOMPARE(g->width(), screen::twipsToPixelsX(help == 56 ? 6750 : 5851));
      QCOMPARE(w->property("HelpContextID").toInt(), help);
      QCOMPARE(w->FrmABクラス->isVisible(), abFrame);
      QCOMPARE(w->LblMSG->text(), "絞込み表示する場合は \n" + hintMiddle + "\n右クリックし 条件を 設定します");
      QCOMPARE(w->Lbl条件NO->text(), QString("2"));
      QCOMPARE(g->CellBackColor(1, 1), 255);
      QTest::keyClick(g->table(), Qt::Key_Escape);
    });
  }

  // The first list: narrowed by the typed text under the pattern rules.
  void firstList_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("keys");
    // The condition number is the grid column searched: 2 the reading, 3 the name, 4 the
    // telephone.
    QTest::addColumn<QString>("conditionNo");
    QTest::addColumn<QString>("count");
    QTest::newRow("reading prefix, visiting order")
        << "MT_顧客台帳" << "ﾔﾏ" << QStringList{"100013", "100012"} << "2" << "2";
    // Without the star a reading must begin with the text; with it ｼﾏﾀﾞ matches too, by its second
    // character.
    QTest::newRow("* anywhere")
        << "MT_顧客台帳" << "*ﾏ" << QStringList{"100013", "100012", "100016"} << "2" << "3";
    QTest::newRow("full-width ＊ anywhere")
        << "MT_顧客台帳" << "＊ﾏ" << QStringList{"100013", "100012", "100016"} << "2" << "3";
    QTest::newRow("/ searches the telephone") << "MT_顧客台帳" << "/5678" << QStringList{"100012"} << "4" << "1";
    QTest::newRow("empty: every row with a reading")
        << "MT_顧客台帳" << "" << QStringList{"100000", "100013", "100012", "100014", "100016"} << "2" << "5";
    // As a wildcard the underscore would find ﾔﾏｼﾀ, so the empty result shows it is taken
    // literally.
    QTest::newRow("_ is no wildcard") << "MT_顧客台帳" << "ﾔ_ｼ" << QStringList{""} << "2" << "0";
    QTest::newRow("[ is a character") << "MT_顧客台帳" << "[ﾔ]" << QStringList{""} << "2" << "0";
    QTest::newRow("nothing found: one blank row") << "MT_顧客台帳" << "ﾝﾝ" << QStringList{""} << "2" << "0";
    QTest::newRow("supplier") << "MT_仕入先台帳" << "ﾔﾏ" << QStringList{"200012"} << "2" << "1";
    QTest::newRow("hiragana reading") << "MT_顧客台帳" << "やま" << QStringList{"100013", "100012"} << "2" << "2";
    QTest::newRow("long mark and small kana") << "MT_顧客台帳" << "ふりーきゃく" << QStringList{"100000"} << "2" << "1";
    QTest::newRow("* anywhere, hiragana")
        << "MT_顧客台帳" << "*ま" << QStringList{"100013", "100012", "100016"} << "2" << "3";
    QTest::newRow("full-width ％ and ＿ stay characters") << "MT_顧客台帳" << "ヤ＿" << QStringList{""} << "2" << "0";
    QTest::newRow("? dropped") << "摘要文" << "?ｹﾞﾝ" << QStringList{"0001"} << "2" << "1";
    QTest::newRow("account reading") << "MT_勘定科目" << "ｹﾞﾝｷﾝ" << QStringList{"1111", "4111"} << "2" << "2";
    QTest::newRow("classification") << "MT_分類1" << "ｱ" << QStringList{"0007"} << "2" << "1";
    // The slash asks for column 4, which classifications lack. The filter then falls away and ｸﾛ
    // narrows nothing.
    QTest::newRow("/ without a telephone: all rows")
        << "MT_分類1" << "/ｸﾛ" << QStringList{"0000", "0007", "0012"} << "4" << "3";
  }
  void firstList() {
    QFETCH(QString, table);
    QFETCH(QString, typed);
    QFETCH(QStringList, keys);
    QFETCH(QString, conditionNo);
    QFETCH(QString, count);
    一覧で(table, typed, [&](MasterPicker* w) {
      FlexGrid* g = w->MSFlexGrid6;
      QCOMPARE(鍵一覧(g), keys);
      QCOMPARE(w->Lbl条件NO->text(), conditionNo);
      QCOMPARE(w->Lbl条件文字->text(), typed);
      QCOMPARE(w->Lbl商品総数->text(), count);
      QVERIFY(g->Cols() >= 4);
      if (count == "0") QCOMPARE(g->Cols(), 5);
      w->Comキャンセル->click();
    });
  }

  // The telephone column shows the stored display form, trimmed.
  void telephoneColumn() {
    // The search hits the number, but what is shown is 電話番号2, stored with a space at both ends,
    // and not the plain digits of 電話番号.
    一覧で("MT_顧客台帳", "/5678", [](MasterPicker* w) {
      QCOMPARE(w->MSFlexGrid6->TextMatrix(1, 4), QString("03-1234-5678"));
      w->close();
    });
  }

  // Choosing and cancelling on the customer list of every reading.
  void keys_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("actions");
    QTest::addColumn<QString>("result");
    // The list runs 100000, 100013, 100012, 100014, 100016 and opens on row 1, so "Down Down
    // Enter" ends on row 3 with 100012.
    QTest::newRow("Enter") << "" << "Enter" << "100000";
    QTest::newRow("arrows then Enter") << "" << "Down Down Enter" << "100012";
    QTest::newRow("Enter on a button") << "" << "Down Enter@全部表示" << "100013";
    QTest::newRow("Enter on the A/B box") << "" << "Enter@AB" << "100000";
    QTest::newRow("決定") << "" << "Down 決定" << "100013";
    QTest::newRow("left press on a row") << "" << "press3" << "100012";
    // A real double click begins with a press, which has chosen already.
    QTest::newRow("double click") << "" << "Down dclick" << "100013";
    QTest::newRow("Esc") << "" << "Down Esc" << キャンセル;
    QTest::newRow("キャンセル") << "" << "キャンセル" << キャンセル;
    QTest::newRow("close box") << "" << "Down close" << キャンセル;
    QTest::newRow("heading press does not choose") << "" << "heading3 Esc" << キャンセル;
    QTest::newRow("empty list") << "ﾝﾝ" << "Enter" << キャンセル;
  }
  void keys() {
    QFETCH(QString, typed);
    QFETCH(QString, actions);
    QFETCH(QString, result);
    const QString r = 一覧で("MT_顧客台帳", typed, [&](MasterPicker* w) {
      FlexGrid* g = w->MSFlexGrid6;
      for (const QString& t : actions.split(' ')) {
        QVERIFY2(w->isVisible(), qPrintable("closed before " + t));
        if (t == "Enter")
          QTest::keyClick(g->table(), Qt::Key_Return);
        else if (t == "Down")
          QTest::keyClick(g->table(), Qt::Key_Down);
        else if (t == "Esc")
          QTest::keyClick(g->table(), Qt::Key_Escape);
        else if (t == "Enter@全部表示")
          QTest::keyClick(w->Com全部表示, Qt::Key_Return);
        else if (t == "Enter@AB")
          QTest::keyClick(w->Check_ABクラス, Qt::Key_Return);
        else if (t == "決定")
          w->Com決定->click();
        else if (t == "キャンセル")
          w->Comキャンセル->click();
        else if (t == "close")
          w->close();
        else if (t == "press3")
          QTest::mousePress(升目面(g), Qt::LeftButton, {}, 升目(g, 3, 2));
        else if (t == "dclick")
          QTest::mouseDClick(升目面(g), Qt::LeftButton, {}, 升目(g, 2, 2));
        else if (t == "heading3")
          QTest::mouseClick(見出し面(g), Qt::LeftButton, {}, 見出し(g, 3));
        else
          QFAIL(qPrintable("unknown step " + t));
      }
      // The last step has to close the list by itself; this is checked here because the watcher
      // closes a list left open.
      QVERIFY(!w->isVisible());
    });
    QCOMPARE(r, result);
  }

  // The current cell is red and every cell it leaves white again.
  void currentCellPainted() {
    一覧で("MT_顧客台帳", "", [](MasterPicker* w) {
      FlexGrid* g = w->MSFlexGrid6;
      QTest::keyClick(g->table(), Qt::Key_Down);
      QTest::keyClick(g->table(), Qt::Key_Right);
      QCOMPARE(w->現在行(), 2);
      QCOMPARE(w->現在列(), 2);
      QCOMPARE(g->CellBackColor(2, 2), 255);
      QCOMPARE(g->CellBackColor(1, 1), 16777215);
      QCOMPARE(g->CellBackColor(2, 1), 16777215);
      w->close();
    });
  }

  // The search condition dialog from a right press on columns 2 to 4 or
  // from 抽出条件設定 (column 1 of the current cell becomes 2).
  void searchCondition_data() {
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("optionShown");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("conditionNo");
    QTest::addColumn<QString>("conditionText");
    const QStringList 全部{"100000", "100013", "100012", "100014", "100016"};
    // F9 puts a ? in front of the typed text. It stays in the condition shown, yet the search
    // ignores it.
    QTest::newRow("F9 appends ?")
        << "right2" << "F9 ﾔﾏ Enter" << 1 << QStringList{"100013", "100012"} << "2" << "?ﾔﾏ";
    // The dialog turns the leading star into %, and 田 is then found at the end of 山田 and 島田.
    QTest::newRow("name anywhere")
        << "right3" << "*田 Enter" << 2 << QStringList{"100012", "100016"} << "3" << "%田";
    QTest::newRow("telephone") << "right4" << "*5678 Enter" << 3 << QStringList{"100012"} << "4" << "%5678";
    QTest::newRow("button on column 1 asks for column 2")
        << "button" << "ﾔﾏﾀﾞ Enter" << 1 << QStringList{"100012"} << "2" << "ﾔﾏﾀﾞ";
    // The dialog opens on the pressed column 2, but the option chosen inside decides: the
    // condition number becomes 3.
    QTest::newRow("the dialog changes the column")
        << "right2" << "opt2 *田 Enter" << 1 << QStringList{"100012", "100016"} << "3" << "%田";
    QTest::newRow("Esc changes nothing") << "right2" << "ﾔﾏ Esc" << 1 << 全部 << "2" << "";
  }
  void searchCondition() {
    QFETCH(QString, trigger);
    QFETCH(QString, dialog);
    QFETCH(int, optionShown);
    QFETCH(QStringList, keys);
    QFETCH(QString, conditionNo);
    QFETCH(QString, conditionText);
    一覧で("MT_顧客台帳", "", [&](MasterPicker* w) {
      FlexGrid* g = w->MSFlexGrid6;
      int shown = 0;
      QPoint 位置, 期待位置;
      // Armed before the trigger. The list's own watcher has stopped its timer by now, so the two
      // do not interfere.
      開いたら<SearchConditionDialog> 条件([&](SearchConditionDialog* d) {
        const QRadioButton* o[] = {d->Option1, d->Option2, d->Option3};
        for (int i = 0; i < 3; ++i)
          if (o[i]->isChecked()) shown = i + 1;
        位置 = d->pos();
        const QRect f = w->frameGeometry();
        // Centred on the list and level with the lower edge of the button, measured from the top
        // of the frame: a list at 100 and 600 wide puts a 200 wide dialog at x = 300.
        期待位置 = QPoint(f.left() + (f.width() - d->frameGeometry().width()) / 2,
                          f.top() + w->Com条件設定->y() + w->Com条件設定->height());
        条件入力(d, dialog);
      });
      if (trigger == "button")
        w->Com条件設定->click();
      else
        QTest::mousePress(升目面(g), Qt::RightButton, {}, 升目(g, 2, trigger.back().digitValue()));
      QTRY_VERIFY(条件.開いた);
      // Waits for the dialog to go before the list is read; 閉じ残し then tells that the tokens closed
      // it and not the watcher.
      QTRY_VERIFY(!qobject_cast<SearchConditionDialog*>(QApplication::activeModalWidget()));
      QVERIFY(!条件.閉じ残し);
      QCOMPARE(shown, optionShown);
      QCOMPARE(位置, 期待位置);
      QCOMPARE(鍵一覧(g), keys);
      QCOMPARE(w->Lbl条件NO->text(), conditionNo);
      QCOMPARE(w->Lbl条件文字->text(), conditionText);
      QVERIFY(w->isVisible());
      w->close();
    });
  }

  // A right press on column 1 opens nothing; a condition asked on the fixed
  // column is refused with the message.
  void conditionColumnChecks() {
    testsupport::MsgResponder 応答;
    一覧で("MT_顧客台帳", "ﾔﾏ", [&](MasterPicker* w) {
      FlexGrid* g = w->MSFlexGrid6;
      開いたら<SearchConditionDialog> 条件([](SearchConditionDialog* d) { d->Comキャンセル->click(); });
      QTest::mousePress(升目面(g), Qt::RightButton, {}, 升目(g, 1, 1));
      // Leaves time for about ten ticks of the watcher before its flag is read.
      QTest::qWait(50);
      QVERIFY(!条件.開いた);
      // Pressing the heading of column 0 makes the fixed column the one to search, which the
      // button then has to refuse.
      QTest::mouseClick(見出し面(g), Qt::LeftButton, {}, 見出し(g, 0));
      w->Com条件設定->click();
      QTest::qWait(50);
      QVERIFY(!条件.開いた);
      QCOMPARE(応答.本文一覧(),
               QStringList{"先にカーソル移動キー( ← 又は → )で\r検索したい列(２列目以降)を指定して下さい"});
      QCOMPARE(鍵一覧(g), (QStringList{"100013", "100012"}));
      QVERIFY(w->isVisible());
      w->close();
    });
  }

  // Sorting by the column last pressed in the heading or of the current cell.
  void sorting_data() {
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("direction");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("keys");
    // The order is that of the character codes, not of the readings: descending gives 島, 山, 佐 and
    // then the kana of フリー客. 山田 precedes 山下 because 田 has the higher code.
    QTest::newRow("names descending")
        << "heading3" << "降順" << 3 << QStringList{"100016", "100012", "100013", "100014", "100000"};
    QTest::newRow("readings ascending")
        << "heading2" << "昇順" << 2 << QStringList{"100014", "100016", "100000", "100013", "100012"};
    QTest::newRow("codes descending")
        << "heading1" << "降順" << 1 << QStringList{"100016", "100014", "100013", "100012", "100000"};
    QTest::newRow("telephones ascending, blank first")
        << "heading4" << "昇順" << 4 << QStringList{"100000", "100012", "100013", "100014", "100016"};
    QTest::newRow("column of the current cell")
        << "cell3" << "降順" << 3 << QStringList{"100016", "100012", "100013", "100014", "100000"};
  }
  void sorting() {
    QFETCH(QString, choose);
    QFETCH(QString, direction);
    QFETCH(int, column);
    QFETCH(QStringList, keys);
    一覧で("MT_顧客台帳", "", [&](MasterPicker* w) {
      FlexGrid* g = w->MSFlexGrid6;
      const int c = choose.back().digitValue();
      if (choose.startsWith("heading")) {
        QTest::mouseClick(見出し面(g), Qt::LeftButton, {}, 見出し(g, c));
      } else {
        // Down moves to row 2 first, so the later check for row 1 shows that sorting takes the
        // cell back to the top. The current cell begins in column 1, hence c - 1 steps to the
        // right.
        QTest::keyClick(g->table(), Qt::Key_Down);
        for (int i = 1; i < c; ++i) QTest::keyClick(g->table(), Qt::Key_Right);
      }
      (direction == "降順" ? w->Option降順 : w->Option昇順)->click();
      QVERIFY(w->isVisible());
      QCOMPARE(鍵一覧(g), keys);
      QCOMPARE(w->Lbl商品総数->text(), QString("5"));
      QCOMPARE(g->Row(), 1);
      QCOMPARE(g->Col(), column);
      QCOMPARE(w->現在列(), column);
      // Goes over the whole grid, so a red cell left from before the sort would be found wherever
      // its row ended up.
      for (int r = 1; r < g->Rows(); ++r)
        for (int col = 1; col < g->Cols(); ++col)
          QCOMPARE(g->CellBackColor(r, col), r == 1 && col == column ? 255 : 16777215);
      w->close();
    });
  }

  // ▲ and ▼ store the size at once; a cancelled pick keeps it, and the next
  // list opens with it.
  void textSize_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("presses");
    QTest::addColumn<double>("opened");
    QTest::addColumn<QString>("after");
    // Each press moves the size by one point, and the range ends at 6 and 36. A stored half is
    // kept: 10.5 goes to 11.5.
    QTest::newRow("up") << "9" << "up" << 9.0 << "10";
    QTest::newRow("down twice") << "9" << "down down" << 9.0 << "7";
    QTest::newRow("a half size") << "10.5" << "up" << 10.5 << "11.5";
    QTest::newRow("not a number opens at 9") << "abc" << "down" << 9.0 << "8";
    QTest::newRow("the largest size stays") << "36" << "up" << 36.0 << "36";
    QTest::newRow("the smallest size stays") << "6" << "down" << 6.0 << "6";
  }
  void textSize() {
    QFETCH(QString, stored);
    QFETCH(QString, presses);
    QFETCH(double, opened);
    QFETCH(QString, after);
    設定値書込み("選択文字サイズ", stored);
    double 開いた大きさ = 0, 文字 = 0;
    const QString r = 一覧で("MT_勘定科目", "", [&](MasterPicker* w) {
      // Read before the presses; 文字 is read after them from the table itself, to see that the open
      // list follows.
      開いた大きさ = w->MSFlexGrid6->font().pointSizeF();
      for (const QString& p : presses.split(' ')) (p == "up" ? w->Comアップ : w->Comダウン)->click();
      QCOMPARE(FUN設定値読込み("選択文字サイズ"), after);
      文字 = w->MSFlexGrid6->table()->font().pointSizeF();
      w->Comキャンセル->click();
    });
    QCOMPARE(r, キャンセル);
    QCOMPARE(開いた大きさ, opened);
    QCOMPARE(文字, after.toDouble());
    QCOMPARE(FUN設定値読込み("選択文字サイズ"), after);
    一覧で("MT_勘定科目", "", [&](MasterPicker* w) {
      QCOMPARE(w->MSFlexGrid6->font().pointSizeF(), after.toDouble());
      w->close();
    });
  }

  // The A/B box at opening: the customer list takes the stored state unless
  // it would leave the first list empty; the supplier list opens without it.
  void abAtOpening_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("stored on") << "MT_顧客台帳" << "1" << "ﾔﾏ" << true << QStringList{"100012"};
    // The only match, 100013, has class C. The filter would leave nothing, so the list opens with
    // the box off.
    QTest::newRow("dropped when it would be empty")
        << "MT_顧客台帳" << "1" << "ﾔﾏｼ" << false << QStringList{"100013"};
    QTest::newRow("stored off") << "MT_顧客台帳" << "0" << "ﾔﾏ" << false << QStringList{"100013", "100012"};
    QTest::newRow("lower-case class letters count")
        << "MT_顧客台帳" << "1" << "ｻ" << true << QStringList{"100014"};
    QTest::newRow("suppliers open without it")
        << "MT_仕入先台帳" << "1" << "" << false << QStringList{"200000", "200012", "200013"};
  }
  void abAtOpening() {
    QFETCH(QString, table);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, checked);
    QFETCH(QStringList, keys);
    設定値書込み("選択顧客AB客", stored);
    一覧で(table, typed, [&](MasterPicker* w) {
      QCOMPARE(w->Check_ABクラス->isChecked(), checked);
      QCOMPARE(鍵一覧(w->MSFlexGrid6), keys);
      w->close();
    });
    // Opening must not write the setting, not even when the box was dropped for this list.
    QCOMPARE(FUN設定値読込み("選択顧客AB客"), stored);
  }

  // A click on the box filters under the condition in force and, for
  // customers only, stores the state; 全部表示 drops it without storing and
  // a later click applies the condition again.
  void abClicks() {
    一覧で("MT_顧客台帳", "ﾔﾏ", [](MasterPicker* w) {
      FlexGrid* g = w->MSFlexGrid6;
      w->Check_ABクラス->click();
      QCOMPARE(鍵一覧(g), QStringList{"100012"});
      QCOMPARE(FUN設定値読込み("選択顧客AB客"), QString("1"));
      // 全部表示 also lifts the filter on the reading, so 100015 appears for the first time, making
      // six rows.
      w->Com全部表示->click();
      QVERIFY(!w->Check_ABクラス->isChecked());
      QCOMPARE(鍵一覧(g), (QStringList{"100000", "100013", "100012", "100014", "100015", "100016"}));
      QCOMPARE(w->Lbl商品総数->text(), QString("6"));
      // The condition text outlives 全部表示; that is why the next click on the box narrows to ﾔﾏ
      // again.
      QCOMPARE(w->Lbl条件文字->text(), QString("ﾔﾏ"));
      QCOMPARE(FUN設定値読込み("選択顧客AB客"), QString("1"));
      w->Check_ABクラス->click();
      QCOMPARE(鍵一覧(g), QStringList{"100012"});
      w->Check_ABクラス->click();
      QCOMPARE(鍵一覧(g), (QStringList{"100013", "100012"}));
      QCOMPARE(FUN設定値読込み("選択顧客AB客"), QString("0"));
      w->close();
    });
    一覧で("MT_仕入先台帳", "", [](MasterPicker* w) {
      w->Check_ABクラス->click();
      QCOMPARE(鍵一覧(w->MSFlexGrid6), QStringList{"200012"});
      w->close();
    });
    QCOMPARE(FUN設定値読込み("選択顧客AB客"), QString("0"));
  }

  // A client workstation lists only its own staff's customers, also after
  // 全部表示; suppliers are not restricted.
  void clientRestriction() {
    運用形態 = "クライアント";
    // Staff 1 has 100012, 100014 and 100015; the last lacks a reading and appears only once 全部表示
    // lifts that filter.
    本機担当ID = 1;
    const QString r = 一覧で("MT_顧客台帳", "", [](MasterPicker* w) {
      FlexGrid* g = w->MSFlexGrid6;
      QCOMPARE(鍵一覧(g), (QStringList{"100012", "100014"}));
      w->Com全部表示->click();
      QCOMPARE(鍵一覧(g), (QStringList{"100012", "100014", "100015"}));
      // 100015 has class A but drops out again, because the box brings back the condition on the
      // reading.
      w->Check_ABクラス->click();
      QCOMPARE(鍵一覧(g), (QStringList{"100012", "100014"}));
      QTest::keyClick(g->table(), Qt::Key_Down);
      QTest::keyClick(g->table(), Qt::Key_Return);
    });
    QCOMPARE(r, QString("100014"));
    一覧で("MT_仕入先台帳", "", [](MasterPicker* w) {
      QCOMPARE(w->Lbl商品総数->text(), QString("3"));
      w->close();
    });
  }

  // The query the maintenance screen borrows: bound values only, and the
  // condition number written back for "/".
  void searchStatement_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("conditionNo");
    QTest::addColumn<QString>("text");
    // The condition number is passed by reference; a leading slash changes 2 to 4, so the caller
    // learns which column is searched.
    QTest::addColumn<int>("conditionAfter");
    QTest::addColumn<QVariantList>("params");
    // Without a star a % is added at the end only, giving a prefix search; "*父" in the next row
    // gets one at both ends.
    QTest::newRow("reading") << "MT_分類2" << 2 << "ｱ" << 2 << QVariantList{"ｱ%"};
    QTest::newRow("name anywhere") << "MT_続柄" << 3 << "*父" << 3 << QVariantList{"%父%"};
    // Classifications have no column 4, so no condition and no bound value remain.
    QTest::newRow("no column 4") << "MT_分類3" << 4 << "x" << 4 << QVariantList{};
    QTest::newRow("/ makes it 4") << "MT_分類1" << 2 << "/1" << 4 << QVariantList{};
    QTest::newRow("quote stays a value")
        << "MT_分類1" << 3 << "a'; DROP TABLE MT_分類1; --" << 3 << QVariantList{"a'; DROP TABLE MT\\_分類1; --%"};
    // The typed % is escaped by a backslash, the added ones are not: *5% becomes %5\%%.
    QTest::newRow("typed % is no wildcard") << "MT_続柄" << 3 << "*5%" << 3 << QVariantList{"%5\\%%"};
    QTest::newRow("typed _ and \\ are no wildcards") << "MT_分類2" << 2 << "a_b\\" << 2 << QVariantList{"a\\_b\\\\%"};
  }

  // Typed "%" and "_" find only names that hold them; a pasted text beyond the
  // limit is refused with a message.
  void typedWildcardsMatchLiterally() {
    // As a wildcard, 50% would also find 500円, and 5_ would find all three rows; taken literally
    // each finds one.
    行追加("INSERT INTO MT_分類1 VALUES (?, ?, ?)", {{"0031", "ｺﾞ", "50%引"}, {"0032", "ｺﾞ", "500円"}, {"0033", "ｺﾞ", "5_0"}});
    auto 名 = [](const QString& text) {
      int n = 3;
      const auto s = マスター選択::検索用SQL文作成("MT_分類1", n, text);
      QStringList r;
      db::Query q(共通接続, s.SQL, s.引数);
      while (q.next()) r << q.text(2);
      return r;
    };
    QCOMPARE(名("50%"), QStringList{"50%引"});
    QCOMPARE(名("5_"), QStringList{"5_0"});
    QCOMPARE(名("*%"), QStringList{"50%引"});
    QCOMPARE(名("%円"), QStringList{"500円"});  // the dialog's own mark
    testsupport::MsgResponder r;
    int n = 3;
    // An over-long text yields an invalid statement, which the caller must test with 有効 before
    // running it; the message appears once.
    QVERIFY(!マスター選択::検索用SQL文作成("MT_分類1", n, QString(60000, u'あ')).有効());
    QCOMPARE(r.本文一覧(), QStringList{"検索する 文字が 長すぎます (1000 文字まで)"});
  }
  void searchStatement() {
    QFETCH(QString, table);
    QFETCH(int, conditionNo);
    QFETCH(QString, text);
    QFETCH(int, conditionAfter);
    QFETCH(QVariantList, params);
    int n = conditionNo;
    const auto s = マスター選択::検索用SQL文作成(table, n, text);
    QCOMPARE(n, conditionAfter);
    QCOMPARE(s.引数, params);
    QVERIFY(!s.SQL.contains("DROP"));
    // Reading the rows through makes the database compile and run the statement, which shows that
    // the SQL is valid and its marks fit the bound values.
    db::Query q(共通接続, s.SQL, s.引数);
    while (q.next()) {
    }
    int m = 2;
    QVERIFY(!マスター選択::検索用SQL文作成("MT_商品", m, "").有効());
  }
};

TRELMONT_TEST_MAIN(MasterPickTest)
#include "tst_master_pick.moc"
