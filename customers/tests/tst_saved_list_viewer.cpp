/*
 * Works the saved-list viewer and its rename dialog through the combo box, the buttons and mouse
 * events, then reads the outcome from the grid, the labels and the database. The helpers turn the
 * grid into plain lists: 見出し leaves out the fixed column 0, 列 finds a column by its heading, and 色
 * reads the marks from the cell colours. MsgResponder answers message boxes and records their
 * texts, so a test gives it the answer before the click that asks. Every test gets its own
 * temporary database with the same lists.
 */
#include <QtTest>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QHeaderView>
#include <QTableView>

#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "customers/saved_list_view.h"
#include "customers/tests/saved_list_fixture.h"
#include "customers/ui/list_rename_screen.h"
#include "customers/ui/saved_list_viewer.h"
#include "customers/ui/screens.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "tests/support/direct_mail_access.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using namespace msgbox;

namespace {

// Setting the text alone is not relied on to load the list, so the handler is called directly.
// That also lets a test open a name the box does not offer.
void 開く(SavedListViewer& s, const QString& 名) {
  s.Comb抽出済2->setEditText(名);
  s.Comb抽出済2_Click();
}

QStringList 見出し(FlexGrid* g) {
  QStringList r;
  for (int c = 1; c < g->Cols(); ++c) r << g->TextMatrix(0, c);
  return r;
}

QStringList 列(FlexGrid* g, const QString& h) {
  // 見出し starts at grid column 1, hence the + 1. The heading has to exist: for an unknown one
  // indexOf gives -1 and column 0 would be read.
  const int c = 見出し(g).indexOf(h) + 1;
  QStringList r;
  for (int i = 1; i < g->Rows(); ++i) r << g->TextMatrix(i, c);
  return r;
}

// Column 2 (顧客ID) speaks for the whole row; true means the row is included.
QList<bool> 色(FlexGrid* g) {
  QList<bool> r;
  for (int i = 1; i < g->Rows(); ++i) r << (g->CellBackColor(i, 2) == 抽出済み::対象色);
  return r;
}

// Grid rows count the heading as row 0 while the model does not, so grid row 2 is model row 1. The
// point comes from the laid-out table, so the window must be shown and the cell in view.
void クリック(FlexGrid* g, int row, int col) {
  QTableView* t = g->table();
  const QRect rc = row == 0 ? QRect(t->horizontalHeader()->sectionViewportPosition(col) + 2, 2, 4, 4)
                            : t->visualRect(t->model()->index(row - 1, col));
  QWidget* w = row == 0 ? t->horizontalHeader()->viewport() : t->viewport();
  QTest::mouseClick(w, Qt::LeftButton, {}, rc.center());
}

bool 有り(const QString& 表) {
  return db::scalar(共通接続, "SELECT count(*) FROM sqlite_master WHERE name = ?", {表}).toInt() > 0;
}

}  // namespace

class TestSavedListViewer : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void initTestCase() {
    顧客画面登録();
    testsupport::DM画面登録();
  }
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    分類3見出し = "色";
    運用形態 = "サーバー";
    年号表読込み();
    名簿試験::名簿を作る();
    // This record is reached through the class and outlives a single test, so it is emptied here.
    PlaceholderScreen::全記録().clear();
  }
  void cleanup() { books_.reset(); }

  void opensWithAllCustomersAndReadsAList() {
    SavedListViewer s;
    QCOMPARE(s.property("HelpContextID").toInt(), 47);
    // The viewer creates 全顧客 itself on construction; the test has not asked for it.
    QVERIFY(有り("全顧客"));
    QCOMPARE(s.Comb抽出済2->itemText(s.Comb抽出済2->count() - 1), QString("全顧客"));
    QVERIFY(!s.Frame4->isVisibleTo(&s));
    QVERIFY(!s.Option1[0]->isVisibleTo(&s) && !s.Option1[1]->isVisibleTo(&s));
    開く(s, "購入");
    QVERIFY(s.Frame4->isVisibleTo(&s) && s.グリッド->isVisibleTo(&s));
    QCOMPARE(s.グリッド->ColWidth(0), 0.0);
    const QStringList h = 見出し(s.グリッド);
    const auto 幅 = [&](const QString& n) { return s.グリッド->ColWidth(h.indexOf(n) + 1); };
    // ID2 and the two marks stay in the grid at width 0: unseen, but there for the code that needs
    // the row's key and state.
    QCOMPARE(幅("ID2"), 0.0);
    QCOMPARE(幅("抽出個人"), 0.0);
    QCOMPARE(幅("抽出個別"), 0.0);
    QCOMPARE(幅("メモ"), 1500.0);
    QCOMPARE(幅("品種"), 1100.0);
    QCOMPARE(幅("住所"), 3400.0);
    QCOMPARE(s.LBL抽出総数->text(), QString("1"));
    QCOMPARE(s.Lbl対象者->text(), QString("1"));
    開く(s, "保有");
    // The width of メモ depends on the list as well as on the heading: 1500 in 購入, 500 in 保有.
    QCOMPARE(s.グリッド->ColWidth(見出し(s.グリッド).indexOf("メモ") + 1), 500.0);
    QCOMPARE(色(s.グリッド), (QList<bool>{true, true, true}));
    // A right press on the buttons' frame shows the mode options.
    QTest::mouseClick(s.Frmグリッド操作部枠, Qt::RightButton, {}, QPoint(2, 2));
    QVERIFY(s.Option1[0]->isVisibleTo(&s) && s.Option1[1]->isVisibleTo(&s));
  }

  // Every column shown stands as wide as its heading's letters need.
  void headingsFitTheirColumns_data() {
    QTest::addColumn<QString>("list");
    for (const char* n : {"基本", "家族", "保有", "割賦", "累計"}) QTest::newRow(n) << QString::fromUtf8(n);
  }
  void headingsFitTheirColumns() {
    QFETCH(QString, list);
    SavedListViewer s;
    s.show();
    開く(s, list);
    QHeaderView* h = s.グリッド->table()->horizontalHeader();
    // Narrow columns are gathered and compared as one string, so a failure names each of them with
    // both sizes. Columns of width 0 are skipped because they are hidden on purpose.
    QStringList 狭い;
    for (int c = 1; c < s.グリッド->Cols(); ++c)
      if (s.グリッド->ColWidth(c) > 0 && h->sectionSize(c) < h->sectionSizeHint(c))
        狭い << QString("%1 %2 < %3").arg(s.グリッド->TextMatrix(0, c)).arg(h->sectionSize(c)).arg(h->sectionSizeHint(c));
    QCOMPARE(狭い.join(", "), QString());
  }

  void listsThatCannotBeShown() {
    SavedListViewer s;
    MsgResponder r;
    // A table without a catalogue row. The two cases after it are a catalogue row without a table,
    // and a list with both but no rows; each has its own message.
    抽出試験::実行("CREATE TABLE 迷子 (顧客ID, ID2)");
    開く(s, "迷子");
    QCOMPARE(r.本文一覧(), QStringList{"迷子 の　ファイルは　有りません"});
    QVERIFY(!s.グリッド->isVisibleTo(&s));
    抽出試験::実行("DROP TABLE 家族");
    開く(s, "家族");
    QCOMPARE(r.本文一覧().last(), QString("家族 の　ファイルは不具合があります。\r削除して下さい。"));
    // The frame with the buttons stays for a damaged list, because deleting is the one thing left
    // to do with it.
    QVERIFY(s.Frame4->isVisibleTo(&s) && s.Com削除->isEnabled() && !s.グリッド->isVisibleTo(&s));
    抽出試験::実行("DELETE FROM 割賦");
    開く(s, "割賦");
    QCOMPARE(r.本文一覧().last(), QString("抽出データは ０件です、表示出来ません"));
    // Without rows there is nothing to print, mark, sort or rename, so these are all off; deleting
    // stays on.
    for (QPushButton* b : {s.Comプレビュー, s.Com印刷, s.ComDM印刷, s.COM対象者反転, s.Com並替昇順, s.Com並替降順, s.Command1})
      QVERIFY(!b->isEnabled());
    QVERIFY(s.Com削除->isEnabled());
    // The damaged list can still be deleted.
    開く(s, "家族");
    r.答え({vbYes});
    s.Com削除->click();
    QVERIFY(!抽出済みリスト一覧().contains("家族"));
  }

  void clicksToggleInBothModes() {
    SavedListViewer s;
    s.resize(1200, 800);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    testsupport::BeepCounter beeps;
    開く(s, "保有");
    // Rows 1 and 2 of 保有 belong to the same customer. In the first mode a click changes its own
    // row only, so one colour goes and 2 remain counted.
    クリック(s.グリッド, 2, 2);
    QCOMPARE(色(s.グリッド), (QList<bool>{true, false, true}));
    QCOMPARE(s.Lbl対象者->text(), QString("2"));
    QCOMPARE(beeps.count, 1);
    // Right of 顧客ID and on the heading nothing changes.
    クリック(s.グリッド, 1, 3);
    クリック(s.グリッド, 0, 2);
    QCOMPARE(色(s.グリッド), (QList<bool>{true, false, true}));
    s.Option1[1]->setVisible(true);
    s.Option1[1]->click();
    // The other mode shows the other mark, which the clicks so far have not touched, so all rows
    // are coloured again.
    QCOMPARE(色(s.グリッド), (QList<bool>{true, true, true}));
    // This mode marks customers: one click on row 1 clears rows 1 and 2 together, and the count
    // drops to 1.
    クリック(s.グリッド, 1, 2);
    QCOMPARE(色(s.グリッド), (QList<bool>{false, false, true}));
    QCOMPARE(s.Lbl対象者->text(), QString("1"));
    s.COM対象者反転->click();
    QCOMPARE(色(s.グリッド), (QList<bool>{true, true, false}));
  }

  void sortsTextOrGenericWithColours() {
    SavedListViewer s;
    // Wide enough for the columns clicked below; a click on a cell scrolled out of view would miss
    // it.
    s.resize(1200, 800);
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    開く(s, "基本");
    // Changes the mark in the database behind the viewer's back, so the list has to be opened
    // again before the grid shows it.
    抽出済み::手動抽出チェック("基本", 抽出済み::方式::DM用, "1", "100001");
    開く(s, "基本");
    QCOMPARE(列(s.グリッド, "顧客ID"), (QStringList{"100002", "100001", "100003", "100009"}));
    // A click on a heading picks the sort column. Further down a click on a cell does the same,
    // and since 訪問順 is right of 顧客ID it toggles nothing.
    クリック(s.グリッド, 0, 見出し(s.グリッド).indexOf("顧客かな名") + 1);
    s.Com並替昇順->click();
    QCOMPARE(列(s.グリッド, "顧客かな名"), (QStringList{"ｷｴﾀ", "ｽｽﾞｷ", "ﾀﾅｶ", "ﾔﾏﾀﾞ"}));
    // The cleared row is 100001 (ﾔﾏﾀﾞ). It is last by reading and third by descending visit order,
    // so its colour must have moved with it both times.
    QCOMPARE(色(s.グリッド), (QList<bool>{true, true, true, false}));
    クリック(s.グリッド, 1, 見出し(s.グリッド).indexOf("訪問順") + 1);
    s.Com並替降順->click();
    QCOMPARE(列(s.グリッド, "訪問順"), (QStringList{"5", "4", "3", "2"}));
    QCOMPARE(色(s.グリッド), (QList<bool>{true, true, false, true}));
    // The printout reads the marks back from the colours.
    QCOMPARE(s.印刷用表().色[2], 抽出済み::対象外色);
  }

  // Closed by the program with a list's name typed in the box and the
  // keyboard in it: the box reports the name as chosen while the window
  // goes, and nothing of the screen may take it then.
  void destroyedWithANameTypedInTheBox() {
    auto* s = new SavedListViewer;
    s->show();
    QApplication::setActiveWindow(s);
    // With no item current, the text typed next is not yet a choice, which is the state the box
    // must be in when the window goes.
    s->Comb抽出済2->setCurrentIndex(-1);
    s->Comb抽出済2->setEditText("購入");
    s->Comb抽出済2->lineEdit()->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return s->Comb抽出済2->lineEdit()->hasFocus(); }));
    // Made before the delete, so a message raised while the screen is being destroyed is recorded
    // here.
    MsgResponder r;
    delete s;
    QVERIFY(r.本文一覧().isEmpty());
  }

  void typedTableNameIsNoList() {
    SavedListViewer s;
    MsgResponder r;
    r.答え({vbYes});
    // The name is only typed, never opened; the delete button takes it from the box. The
    // confirmation comes first and the lookup after it, so two messages are expected and the table
    // survives.
    s.Comb抽出済2->setEditText("主仕訳");
    s.Com削除->click();
    QVERIFY(有り("主仕訳"));
    QCOMPARE(r.本文一覧(), (QStringList{"［ 主仕訳 ］を 削除します\r\rよろしいですか", "主仕訳 の　ファイルは　有りません"}));
    // An empty box is turned down with its own message.
    s.Comb抽出済2->setEditText("");
    s.Com削除->click();
    QCOMPARE(r.本文一覧().last(), QString("削除する ファイルが 指定されてません"));
  }

  void previewAndPrint() {
    SavedListViewer s;
    MsgResponder r;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
    printing::システムプリンター設定(一覧);
    開く(s, "基本");
    s.Comプレビュー->click();
    QCOMPARE(s.Comプレビュー->text(), QString("プレビュー解除"));
    QVERIFY(!s.Com並替昇順->isEnabled() && !s.Com削除->isEnabled());
    QCOMPARE(s.Lbl向き->text(), QString("横置き"));
    r.答え({vbYes});
    // A value set from outside, to show that printing gives the printer its font size back.
    printing::Printer().FontSize = 12;
    s.Com印刷->click();
    QCOMPARE(r.本文一覧().last(), QString("印刷を 開始します\r\r用紙向きは 横置き です\r\r頁数は 約　1 頁 です"));
    QCOMPARE(printing::Printer().FontSize, 12.0);
    QStringList 名;
    // ID2 takes no room and 顧客ID 900 twips, so 氏名 begins at 900. Its heading comes first, then the
    // names in visit order.
    for (const printing::記録& k : 一覧->記録先("記録")->文字一覧())
      if (k.位置.x() == 900) 名 << k.文字列;
    QCOMPARE(名, (QStringList{"氏名", "鈴木花子", "山田太郎", "田中山男", "消えた人"}));
    s.Comプレビュー->click();
    QCOMPARE(s.Comプレビュー->text(), QString("プレビュー"));
    QVERIFY(s.Com並替昇順->isEnabled() && s.Com削除->isEnabled());
    // Too wide: refused.
    s.グリッド->setColWidth(4, 12000);
    s.Comプレビュー->click();
    QCOMPARE(s.Lbl向き->text(), QString("印刷不可(横幅過大)"));
    s.Com印刷->click();
    QCOMPARE(r.本文一覧().last(), QString("横幅が多き過ぎます。\r\r列幅を調節して下さい"));
    QCOMPARE(s.Comプレビュー->text(), QString("プレビュー"));
    s.close();
    // The list was printed across, so closing the screen has to turn the printer upright again.
    QCOMPARE(printing::Printer().Orientation, int(printing::縦向き));
    printing::システムプリンター設定(nullptr);
  }

  // The paper takes the list's own widths: a column the screen widened to
  // fit its heading takes no more room there, so the list prints in the
  // orientation its widths give and its columns stand where they give.
  void printKeepsTheListsWidths_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("隠す");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<double>("かな名位置");
    // 9,500 twips once the screen hides the telephone and postal columns.
    QTest::newRow("9,500 twips: portrait") << "基本" << QStringList{"電話番号", "郵便番号"} << "縦" << 8300.0;
    // The two columns hidden in the row above account for 12,200 - 9,500 = 2,700 twips, and 顧客かな名
    // moves by the same amount, from 11,000 to 8,300.
    QTest::newRow("12,200 twips: landscape") << "基本" << QStringList{} << "横" << 11000.0;
  }
  void printKeepsTheListsWidths() {
    QFETCH(QString, list);
    QFETCH(QStringList, 隠す);
    QFETCH(QString, 向き);
    QFETCH(double, かな名位置);
    SavedListViewer s;
    MsgResponder r;
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
    printing::システムプリンター設定(一覧);
    s.show();
    開く(s, list);
    // Width 0 set on the grid counts for the paper too, unlike the widening done to fit a heading.
    for (const QString& h : 隠す) s.グリッド->setColWidth(見出し(s.グリッド).indexOf(h) + 1, 0);
    // The screen shows some column wider than the list has it.
    double 画面幅 = 0;
    for (int c = 1; c < s.グリッド->Cols(); ++c) 画面幅 += s.グリッド->ColWidth(c);
    // Guards the test itself: if the screen were no wider than the list, the checks below could
    // not tell the two widths apart.
    QVERIFY2(画面幅 > (向き == "縦" ? 9500 : 12200), qPrintable(QString::number(画面幅)));
    r.答え({vbYes});
    s.Com印刷->click();
    QCOMPARE(r.本文一覧().last(), QString("印刷を 開始します\r\r用紙向きは " + 向き + "置き です\r\r頁数は 約　1 頁 です"));
    const QList<printing::記録> t = 一覧->記録先("記録")->文字一覧();
    const auto かな = std::find_if(t.begin(), t.end(), [](const printing::記録& k) { return k.文字列 == "顧客かな名"; });
    QVERIFY(かな != t.end());
    QCOMPARE(かな->位置.x(), かな名位置);
    const auto 頁 = std::find_if(t.begin(), t.end(), [](const printing::記録& k) { return k.文字列.startsWith("P. "); });
    QVERIFY(頁 != t.end());
    // The page number hangs at the right edge of the paper, so it shows the orientation
    // independently of the message.
    QCOMPARE(頁->位置.x(), 向き == "縦" ? 9500.0 : 14300.0);
    s.close();
    printing::システムプリンター設定(nullptr);
  }

  void renameFromTheViewer() {
    SavedListViewer s;
    MsgResponder r;
    開く(s, "保有");
    // Has to be set up before the button is clicked: the dialog holds the click until it closes,
    // and this function works it meanwhile.
    testsupport::開いたら<ListRenameDialog>([&](ListRenameDialog* d) {
      QCOMPARE(d->property("HelpContextID").toInt(), 47);
      QCOMPARE(d->Txt元ファイル名->text(), QString("保有"));
      d->Txt新ファイル名->setText("a-b");
      d->Com完了->click();
      // A refused name keeps the dialog open with the offending character selected, ready to be
      // typed over.
      QCOMPARE(d->Txt新ファイル名->selectedText(), QString("-"));
      QCOMPARE(d->Txt新ファイル名->selectionStart(), 1);
      QVERIFY(d->isVisible());
      d->Txt新ファイル名->setText("秋 の 案内");
      // Declining the confirmation returns to the dialog with nothing renamed; the same button
      // then asks again.
      r.答え({vbNo});
      d->Com完了->click();
      QVERIFY(d->isVisible());
      r.答え({vbYes});
      d->Com完了->click();
    });
    s.Command1->click();
    QCOMPARE(r.本文一覧().at(0), QString("不適格文字が含まれています"));
    QCOMPARE(r.本文一覧().at(1), QString("[ 保有 ]の ファイル名を \r\r[ 秋　の　案内 ]に 変更します"));
    QCOMPARE(s.Comb抽出済2->currentText(), QString("秋　の　案内"));
    QVERIFY(s.Comb抽出済2->findText("秋　の　案内") >= 0);
    // The viewer has loaded the list under its new name: one heading row and three data rows.
    QCOMPARE(s.グリッド->Rows(), 4);
    QVERIFY(有り("秋　の　案内") && !有り("保有"));
  }

  void renameHelpByCallerAndCancel() {
    ListRenameDialog d;
    testsupport::開いたら<ListRenameDialog>([](ListRenameDialog* w) { w->Comキャンセル->click(); });
    // A cancelled rename returns an empty string. The second argument names the caller and decides
    // the help page: 48 here, 47 when the viewer opens the dialog.
    QCOMPARE(d.funファイル名変更("保有", "顧客_DM印刷"), QString());
    QCOMPARE(d.property("HelpContextID").toInt(), 48);
    QVERIFY(有り("保有"));
    testsupport::開いたら<ListRenameDialog>([](ListRenameDialog* w) {
      w->Txt新ファイル名->setText("9番");
      // Return in the name field only moves the focus to the button; it does not accept the name.
      QTest::keyClick(w->Txt新ファイル名, Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Com完了));
      MsgResponder r;
      w->Com完了->click();
      QCOMPARE(r.本文一覧(), QStringList{"数字で始まるファイルは 設定出来ません"});
      QCOMPARE(w->Txt新ファイル名->selectedText(), QString("9"));
      w->reject();
    });
    QCOMPARE(d.funファイル名変更("保有", "顧客_抽出済みデータ表示印刷"), QString());
  }

  void handsTheListToDirectMail() {
    SavedListViewer s;
    開く(s, "基本");
    s.ComDM印刷->click();
    // The direct mail screen may be a child of the viewer or stand among the registered screens,
    // so both places are searched. QPointer turns null if the screen goes before the test deletes
    // it.
    QPointer<QWidget> dm = testsupport::DM印刷子画面(&s);
    if (!dm) dm = testsupport::DM印刷画面(screen_registry::表示中("顧客_DM印刷"));
    QVERIFY(dm);
    QCOMPARE(testsupport::DM表示中リスト名(dm), QString("基本"));
    QCOMPARE(testsupport::DM表示用ファイル名(dm), QString("基本"));
    delete dm.data();
  }
};

TRELMONT_TEST_MAIN(TestSavedListViewer)
#include "tst_saved_list_viewer.moc"
