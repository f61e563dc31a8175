/*
 * Drives the master maintenance screen through its boxes, list and buttons, and compares the
 * resulting rows, labels, focus and message boxes. The screen is built on the first call of 画面(),
 * so a test first prepares rows and its MsgResponder and then opens it. From there most paths are
 * alike: fill the boxes or click a list row, press a button, then check the recorded boxes and
 * read the table back. Tests of modal dialogs hand over a lambda with 開いたら before the click that
 * opens the dialog, since that click returns after the dialog has closed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "common/window_placement.h"
#include "masters/master_maintenance.h"
#include "masters/tests/master_rows.h"
#include "masters/ui/captions_dialog.h"
#include "masters/ui/master_grid_edit_screen.h"
#include "masters/ui/master_maintenance_screen.h"
#include "masters/ui/master_merge_screen.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/screens.h"
#include "masters/ui/search_condition_dialog.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "tests/support/after_commit_fault.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using masters_test::行追加;
using testsupport::MsgResponder;
using testsupport::開いたら;

namespace {

constexpr int 重大 = msgbox::vbOKOnly + msgbox::vbCritical;
constexpr int 無印 = msgbox::vbOKOnly;
constexpr int 問警告 = msgbox::vbYesNo + msgbox::vbExclamation;

// Flattens each row into one string joined with \"|\", such as 0003|ﾔｻｲ|野菜, so a whole table can
// be compared as a list and a failure prints readable rows. The sort order comes from the SQL.
QStringList 行(const QString& sql, const QVariantList& 引数 = {}) {
  QStringList v;
  db::Query q(共通接続, sql, 引数);
  while (q.next()) {
    QStringList r;
    for (int i = 0; i < q.columnCount(); ++i) r << q.text(i);
    v << r.join("|");
  }
  return v;
}
QStringList 分類1() { return 行("SELECT 分類1ID, かな1名, 分類1名 FROM MT_分類1 ORDER BY 分類1ID"); }

void 行クリック(FlexGrid* g, int row, int col = 3) { testsupport::升目クリック(g, row, col); }
// Row 0 of the grid is the heading, so the search starts at 1. It gives -1 for a code not listed,
// which deletes() uses to see that the row has left the list.
int 行番号(FlexGrid* g, const QString& コード) {
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, 1) == コード) return r;
  return -1;
}
QStringList 一覧コード(FlexGrid* g) {
  QStringList v;
  for (int r = 1; r < g->Rows(); ++r) v << g->TextMatrix(r, 1);
  return v;
}

// The reading is set last because the name box acts on it: emptying the name empties the reading
// as well, as theNameGivesItsReading shows.
void 入力(MasterMaintenanceScreen& w, const QString& コード, const QString& 名, const QString& かな) {
  w.Txtコード番号->setText(コード);
  w.TXT漢字名->setText(名);
  w.Txtかな名->setText(かな);
}

}  // namespace

class TestMasterMaintenance : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::TempBooks> books_;
  std::unique_ptr<MasterMaintenanceScreen> w_;

  // Built at the first call and kept until cleanup(). Rows added before that call are in the list
  // from the start; rows added afterwards do not show until the screen refills it.
  MasterMaintenanceScreen& 画面() {
    if (!w_) {
      w_ = std::make_unique<MasterMaintenanceScreen>();
      w_->show();
      w_->activateWindow();
      // QVERIFY contains a plain return, which does not compile in a function that returns a
      // reference, so it sits in a lambda of its own. A failed wait is recorded and the screen is
      // still handed back.
      [&] { QVERIFY(QTest::qWaitForWindowActive(w_.get())); }();
    }
    return *w_;
  }
  void 選ぶ(int 番号) {
    画面().Combo1->setCurrentIndex(番号);
    // Qt emits activated() for a choice made by the user and not for setCurrentIndex(), so the
    // signal is sent by hand to make the screen switch its master.
    emit 画面().Combo1->activated(番号);
  }

 private slots:
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    masters_test::既定見出し();
    masters_test::三件追加();
  }
  void cleanup() {
    // The screen goes first, while the books it works on still exist.
    w_.reset();
    books_.reset();
  }

  void opensOnTheFirstMaster() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    QCOMPARE(w.objectName(), "補_各マスター登録変更");
    QCOMPARE(w.windowTitle(), "各マスターﾃﾞｰﾀ 登録 変更");
    QCOMPARE(w.property("HelpContextID").toInt(), 60);
    QStringList kinds;
    for (int i = 0; i < w.Combo1->count(); ++i) kinds << w.Combo1->itemText(i);
    QCOMPARE(kinds, (QStringList{"商品の分類１", "商品の分類２", "商品の分類３", "続き柄"}));
    QCOMPARE(w.マスター表名(), "MT_分類1");
    QCOMPARE(w.Lbl主処理->text(), "[ 品種 ] の 新規登録");
    QCOMPARE(w.Lbl主処理->palette().color(QPalette::Window), QColor(255, 255, 224));
    QCOMPARE(w.Label4->text(), "品種");
    QCOMPARE(w.Label6->text(), "品種マスターは 商品を 分類 区分するためものです");
    QVERIFY(w.Lbl分類時メッセージ->isVisible());
    QVERIFY(!w.Com統合->isEnabled());
    // The highest code, 0005, plus one. The gaps at 0002 and 0004 are not filled.
    QCOMPARE(w.Txtコード番号->text(), "0006");
    QCOMPARE(w.Label表示用名->text(), "表示用品種");
    // The count includes the fixed row 0000.
    QCOMPARE(w.Label登録済み数->text(), "4");
    FlexGrid* g = w.MSFlexGrid1;
    QCOMPARE(一覧コード(g), (QStringList{"0000", "0001", "0003", "0005"}));
    QCOMPARE(g->TextMatrix(0, 1), "ｺｰﾄﾞ");
    QCOMPARE(g->TextMatrix(0, 2), "かな名");
    QCOMPARE(g->TextMatrix(0, 3), "品種");
    QCOMPARE(g->ColWidth(0), 0.0);
    QCOMPARE(g->ColWidth(3), 3500.0);
    QTRY_COMPARE(QApplication::focusWidget(), w.TXT漢字名);
    QCOMPARE(w.Label_MSG->text(), "表示用  品種名 を 入力して下さい");

    選ぶ(3);
    QCOMPARE(w.マスター表名(), "MT_続柄");
    QVERIFY(!w.Lbl分類時メッセージ->isVisible());
    QCOMPARE(w.Label6->text(), "続き柄マスターは 家族名を 分類 区分するためものです");
    QCOMPARE(w.Lbl主処理->text(), "[ 続き柄 ] の 新規登録");
    QCOMPARE(g->TextMatrix(0, 3), "続柄名");  // the relation keeps its column's name
    QCOMPARE(answers.件数(), 0);
  }

  // The cases agree with taking the code that sorts last as text, reading its leading digits as a
  // number, adding one and keeping four digits. So 0012 gives 0013 and 12ab gives 0013; ab12 sorts
  // after 0007 but has no leading digits, counts as 0 and gives 0001; 9999 runs over to 0000.
  void proposesTheNextCode_data() {
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("only 0000") << QStringList{} << "0001";
    QTest::newRow("0012") << QStringList{"0003", "0012"} << "0013";
    QTest::newRow("9999") << QStringList{"9999"} << "0000";
    QTest::newRow("letters first") << QStringList{"0007", "ab12"} << "0001";
    QTest::newRow("digits then letters") << QStringList{"12ab"} << "0013";
  }
  void proposesTheNextCode() {
    QFETCH(QStringList, codes);
    QFETCH(QString, proposal);
    // Leaves just 0000, so the highest code is the one the data row brings. The names are built
    // from the codes to keep them distinct.
    db::exec(共通接続, "DELETE FROM MT_分類2 WHERE 分類2ID <> '0000'");
    for (const QString& c : codes) 行追加("MT_分類2", c, "ｱ", "名" + c);
    QCOMPARE(マスター登録::新規コード提案("MT_分類2"), proposal);
  }

  void theProposal0000IsRefused() {
    行追加("MT_分類1", "9999", "ｻｲｺﾞ", "最後");
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    // After 9999 the proposal wraps to 0000, a code that is always taken here. The duplicate check
    // at saving has to catch it, as the proposal itself does not.
    QCOMPARE(w.Txtコード番号->text(), "0000");
    入力(w, w.Txtコード番号->text(), "新規", "ｼﾝｷ");
    const QStringList before = 分類1();
    w.Comディスクへ登録->click();
    QCOMPARE(answers.本文一覧(), QStringList{"0000　の　コード番号は既に登録済み"});
    QCOMPARE(分類1(), before);
  }

  void convertsAndChecksReadings_data() {
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");  // empty: accepted
    QTest::addColumn<int>("form");
    QTest::newRow("hiragana") << "さかな" << "ｻｶﾅ" << "" << 0;
    QTest::newRow("voiced") << "がぎ" << "ｶﾞｷﾞ" << "" << 0;
    QTest::newRow("full-width katakana and letters") << "パンＡ１" << "ﾊﾟﾝA1" << "" << 0;
    // The limit of ten applies after conversion, where a voiced kana becomes two half-width
    // characters: ぱぴぷぺぽ is five typed and ten converted. One more あ makes eleven and is refused.
    QTest::newRow("ten after conversion") << "ぱぴぷぺぽ" << "ﾊﾟﾋﾟﾌﾟﾍﾟﾎﾟ" << "" << 0;
    QTest::newRow("eleven after conversion") << "ぱぴぷぺぽあ" << "" << "読み仮名の文字数が多すぎます" << 無印;
    QTest::newRow("0 and z") << "0z" << "0z" << "" << 0;
    QTest::newRow("blank inside") << "ｱ ｲ" << "" << "読み仮名に不可の文字が含まれています。" << 重大;
    QTest::newRow("full-width blank inside") << "あ　い" << "" << "読み仮名に不可の文字が含まれています。" << 重大;
    QTest::newRow("tilde") << "ｱ~" << "" << "読み仮名に不可の文字が含まれています。" << 重大;
    QTest::newRow("kanji") << "魚" << "" << "読み仮名に不可の文字が含まれています。" << 重大;
    // An empty reading passes without a message, so a caller that needs one has to check for it;
    // saving does so with its own text, see \"no reading\" in refusesASave_data.
    QTest::newRow("empty") << "" << "" << "" << 0;
  }
  void convertsAndChecksReadings() {
    QFETCH(QString, reading);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(int, form);
    MsgResponder answers;
    // Starts at a value the function does not give in these cases, so the comparison also shows
    // that it sets the flag to 0 on success and does not merely leave it alone.
    int error = -1;
    QCOMPARE(Fun読み仮名_変換とチェック(reading, error), result);
    QCOMPARE(error, message.isEmpty() ? 0 : 1);
    if (message.isEmpty()) {
      QCOMPARE(answers.件数(), 0);
    } else {
      QCOMPARE(answers.本文一覧(), QStringList{message});
      QCOMPARE(answers.記録()[0].形式, form);
    }
  }

  void savesANewEntry_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("half-width") << "青果" << "ｾｲｶ" << "ｾｲｶ";
    QTest::newRow("hiragana") << "青果" << " せいか " << "ｾｲｶ";
    // Six full-width characters at two bytes each, the longest name accepted.
    QTest::newRow("twelve bytes") << "ああああああ" << "ｱｱｱ" << "ｱｱｱ";
  }
  void savesANewEntry() {
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    // The blanks around the name are typed on purpose: both the question and the stored row must
    // show it trimmed.
    入力(w, "0006", " " + name + " ", typed);
    w.Comディスクへ登録->click();
    // No answer is queued, and the responder's own reply lets the save go on. Tests that need a No
    // queue it before the click.
    QCOMPARE(answers.本文一覧(), QStringList{"品種 マスターを\r\rかな名 [ " + stored + " ]\r\r名前　 [ " + name +
                                       " ]\r\rで 新規登録します。これでよろしいですか ?"});
    QCOMPARE(answers.記録()[0].形式, 問警告);
    QVERIFY(分類1().contains("0006|" + stored + "|" + name));
    // Back to a new entry, the list refilled.
    QCOMPARE(w.Txtコード番号->text(), "0007");
    QVERIFY(w.TXT漢字名->text().isEmpty());
    QCOMPARE(w.Label登録済み数->text(), "5");
    // List rows count from 1 below the heading, so 0006 comes fifth, after 0000, 0001, 0003 and
    // 0005.
    QCOMPARE(行番号(w.MSFlexGrid1, "0006"), 5);
    QTRY_COMPARE(QApplication::focusWidget(), w.TXT漢字名);
  }

  // Stored once committed: a redraw that fails after the commit says the
  // entry is saved, and the boxes are emptied all the same, so another
  // press does not save it twice.
  void aFailedRedrawAfterTheSave() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    入力(w, "0006", "茶", "ﾁｬ");
    {
      // The fault lives just inside this block, so the table can be read normally afterwards.
      testsupport::確定後は失敗 f;
      w.Comディスクへ登録->click();
      QVERIFY(f.確定済み());
    }
    QCOMPARE(answers.件数(), 2);
    // Just the start is compared, because the text of the error follows and is not fixed here.
    QVERIFY2(answers.本文一覧()[1].startsWith("[ 茶 ] は 保存しました\r\r一覧の 再表示が 出来ませんでした\r\r"),
             qPrintable(answers.本文一覧()[1]));
    QCOMPARE(answers.記録()[1].アイコン(), int(msgbox::vbCritical));
    QVERIFY(分類1().contains("0006|ﾁｬ|茶"));
    QVERIFY(w.TXT漢字名->text().isEmpty());
  }

  void noWritesNothing() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    入力(w, "0006", "青果", "ｾｲｶ");
    answers.答え({msgbox::vbNo});
    const QStringList before = 分類1();
    w.Comディスクへ登録->click();
    QCOMPARE(answers.件数(), 1);
    QCOMPARE(分類1(), before);
    // After a No the boxes keep what was typed, so the user can correct it and press again.
    QCOMPARE(w.TXT漢字名->text(), "青果");
  }

  // Each row has one wrong box and valid values in the others, so the message and the focused box
  // can be traced to a single check.
  void refusesASave_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("form");
    QTest::addColumn<QString>("focus");
    const QString 長さ = "コード番号の文字数が違います  [ 4 ] 文字で 入力して下さい";
    QTest::newRow("code of 3") << "006" << "青果" << "ｾｲｶ" << 長さ << 重大 << "Txtコード番号";
    QTest::newRow("code of 5") << "00066" << "青果" << "ｾｲｶ" << 長さ << 重大 << "Txtコード番号";
    QTest::newRow("code exists") << "0003" << "青果" << "ｾｲｶ" << "0003　の　コード番号は既に登録済み" << 無印
                                 << "Txtコード番号";
    QTest::newRow("no reading") << "0006" << "青果" << "  " << "かな名が ありません " << 重大 << "Txtかな名";
    QTest::newRow("reading too long") << "0006" << "青果" << "ｱｲｳｴｵｶｷｸｹｺｻ" << "読み仮名の文字数が多すぎます" << 無印
                                      << "Txtかな名";
    QTest::newRow("reading with a blank") << "0006" << "青果" << "ｾｲ ｶ" << "読み仮名に不可の文字が含まれています。"
                                          << 重大 << "Txtかな名";
    QTest::newRow("no name") << "0006" << "" << "ｾｲｶ" << "表示用語句 の欄が 未入力です" << 重大 << "TXT漢字名";
    QTest::newRow("thirteen bytes") << "0006" << "ああああああa" << "ｱ"
                                    << "漢字名の文字数が多すぎます \r6 文字以内の 全角文字で入力して下さい" << 無印
                                    << "TXT漢字名";
    // For a new entry a name already in use is refused outright. When an existing entry is changed
    // the same clash is just a question, as aChangeToAnotherEntrysNameAsks shows.
    QTest::newRow("name exists") << "0006" << "野菜" << "ﾔｻｲ" << "[  野菜  ]  は 登録済み" << 重大 << "TXT漢字名";
  }
  void refusesASave() {
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, reading);
    QFETCH(QString, message);
    QFETCH(int, form);
    QFETCH(QString, focus);
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    const QStringList before = 分類1();
    入力(w, code, name, reading);
    w.Comディスクへ登録->click();
    QCOMPARE(answers.本文一覧(), QStringList{message});
    QCOMPARE(answers.記録()[0].形式, form);
    QCOMPARE(分類1(), before);
    QCOMPARE(w.Txtコード番号->text(), code);  // the boxes stay as they were
    // The focus moves to the box at fault; it is retried because it may settle after the click has
    // returned.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
  }

  void clickingARowChangesIt() {
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('100001', '大根', '0003')");
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    FlexGrid* g = w.MSFlexGrid1;
    行クリック(g, 行番号(g, "0003"));
    QVERIFY(w.変更モード());
    QCOMPARE(w.Lbl主処理->text(), "[ 品種 ] の 変更登録");
    QCOMPARE(w.Lbl主処理->palette().color(QPalette::Window), QColor(255, 224, 224));
    QVERIFY(w.Com統合->isEnabled());
    // The labels for the old values carry two leading blanks. The confirmation takes them over as
    // they are, which is why the text expected further down has three blanks before 0003 and one
    // before 0009.
    QCOMPARE(w.Label元コード番号->text(), "  0003");
    QCOMPARE(w.Label元かな名->text(), "  ﾔｻｲ");
    QCOMPARE(w.Label元表示用名前->text(), "  野菜");
    // Three labels share this object name, so findChild would return just one of them.
    QCOMPARE(w.findChildren<QLabel*>("Label修正前").size(), 3);
    for (QLabel* l : w.findChildren<QLabel*>("Label修正前")) QCOMPARE(l->text(), "修正前");
    QCOMPARE(w.Txtコード番号->text(), "0003");
    QCOMPARE(w.TXT漢字名->text(), "野菜");
    QCOMPARE(w.Txtかな名->text(), "ﾔｻｲ");
    QTRY_COMPARE(QApplication::focusWidget(), w.Txtコード番号);

    入力(w, "0009", "青果", "せいか");
    w.Comディスクへ登録->click();
    QCOMPARE(answers.本文一覧(),
             QStringList{"品種 マスターを\r\rコード [   0003 ]　⇒ [ 0009 ]\r\rかな名 [   ﾔｻｲ ]　⇒ [ ｾｲｶ ]\r\r名前　 [   野菜 ]　⇒ "
                         "[ 青果 ]\r\rに 変更登録します。\r\r[ 0003 ]の コードの　データは 全て 新データに "
                         "置き換わります。\r\rこれでよろしいですか ?"});
    // The row is changed in place: 0003 is gone, 0009 stands in its order and the count of rows
    // stays at four.
    QCOMPARE(分類1(), (QStringList{"0000|-----|     ", "0001|ｸﾀﾞﾓﾉ|果物", "0005|ｻｶﾅ|魚", "0009|ｾｲｶ|青果"}));
    // The product follows its classification from 0003 to 0009 in the same save.
    QCOMPARE(行("SELECT 分類1ID FROM MT_商品 WHERE 商品ID = '100001'"), QStringList{"0009"});
    QVERIFY(!w.変更モード());
    QCOMPARE(w.Label元コード番号->text(), "");
    // Back to a new entry, with the proposal worked out again from the changed table: 0009 plus
    // one.
    QCOMPARE(w.Txtコード番号->text(), "0010");
  }

  void aChangeOfNameOnlyKeepsTheCode() {
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('100001', '大根', '0003')");
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    行クリック(w.MSFlexGrid1, 行番号(w.MSFlexGrid1, "0003"));
    // The old reading stays in its box when the name is replaced this way, so the row is saved as
    // 0003|ﾔｻｲ|根菜.
    w.TXT漢字名->setText("根菜");
    w.Comディスクへ登録->click();
    QCOMPARE(answers.件数(), 1);
    QVERIFY(分類1().contains("0003|ﾔｻｲ|根菜"));
    QCOMPARE(行("SELECT 分類1ID FROM MT_商品"), QStringList{"0003"});
  }

  void aChangeToAnotherEntrysNameAsks_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("yes") << int(msgbox::vbYes);
    QTest::newRow("no") << int(msgbox::vbNo);
  }
  void aChangeToAnotherEntrysNameAsks() {
    QFETCH(int, answer);
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    行クリック(w.MSFlexGrid1, 行番号(w.MSFlexGrid1, "0003"));
    w.TXT漢字名->setText("魚");
    // The first answer is for the question about the double name, the second for the confirmation
    // after it. With No the second question does not come up.
    answers.答え({answer, msgbox::vbYes});
    w.Comディスクへ登録->click();
    QCOMPARE(answers.本文一覧()[0],
             "[  魚  ]  は コード番号[ 0005 ]でも 登録されてます\r\r同じ名前が 重複しますが　よろしいですか?");
    QCOMPARE(answers.記録()[0].形式, msgbox::vbYesNo + msgbox::vbCritical);
    if (answer == msgbox::vbNo) {
      QCOMPARE(answers.件数(), 1);
      QVERIFY(分類1().contains("0003|ﾔｻｲ|野菜"));
      QTRY_COMPARE(QApplication::focusWidget(), w.TXT漢字名);
    } else {
      QCOMPARE(answers.件数(), 2);  // then the confirmation
      QVERIFY(分類1().contains("0003|ﾔｻｲ|魚"));
      // The other entry is left alone; two codes may then carry the same name.
      QVERIFY(分類1().contains("0005|ｻｶﾅ|魚"));
    }
  }

  void theRow0000IsLocked() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    const QStringList before = 分類1();
    // Sorted by code, 0000 is the first row below the heading. Clicking it does load it; the lock
    // lies in the save, delete and merge buttons, each of which has its own message.
    行クリック(w.MSFlexGrid1, 1);
    QCOMPARE(w.Label元コード番号->text(), "  0000");
    w.TXT漢字名->setText("なし");
    w.Comディスクへ登録->click();
    w.Com削除->click();
    w.Com統合->click();
    QCOMPARE(answers.本文一覧(), (QStringList{"0000 の コード番号は　変更出来ません", "0000のコードのデータは　削除できません。",
                                         "0000 の コードの データは 統合の対象にできません。"}));
    for (const msgbox::Request& r : answers.記録()) QCOMPARE(r.形式, 重大);
    QCOMPARE(分類1(), before);
  }

  void deletes_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("unused, yes") << "0001" << int(msgbox::vbYes) << true;
    QTest::newRow("unused, no") << "0001" << int(msgbox::vbNo) << false;
    // An entry in 販売主力商品リスト does not keep a code from being deleted, while one in 保有商品 does, see
    // refusesToDeleteACodeInUse.
    QTest::newRow("main-product list only") << "0005" << int(msgbox::vbYes) << true;
  }
  void deletes() {
    QFETCH(QString, code);
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID, A) VALUES ('0005', '魚')");
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    行クリック(w.MSFlexGrid1, 行番号(w.MSFlexGrid1, code));
    // One answer is enough: deleting asks a single question and shows nothing more afterwards, in
    // either case.
    answers.答え({answer});
    w.Com削除->click();
    const auto row = マスター登録::行読込み("MT_分類1", code);
    const QString 行 = row ? row->コード + "|" + row->かな + "|" + row->名 : QString();
    QCOMPARE(answers.件数(), 1);
    QCOMPARE(answers.記録()[0].形式, 問警告);
    QVERIFY(answers.本文一覧()[0].startsWith("コード番号 : " + code + "\r\rかな名     : "));
    QVERIFY(answers.本文一覧()[0].endsWith("\r\rの データを 削除しまか。"));
    QCOMPARE(row.has_value(), !deleted);
    // The helper gives -1 for a missing row, so below zero means the list was refilled without the
    // code.
    QCOMPARE(行番号(w.MSFlexGrid1, code) < 0, deleted);
    if (deleted) QVERIFY(!w.変更モード());
  }

  void refusesToDeleteACodeInUse() {
    db::exec(共通接続, "INSERT INTO 保有商品 (顧客ID, 分類1ID) VALUES ('000001', '0003')");
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    // With no entry loaded the button just asks for one to be chosen, which accounts for the first
    // of the two messages.
    w.Com削除->click();  // nothing loaded yet
    行クリック(w.MSFlexGrid1, 行番号(w.MSFlexGrid1, "0003"));
    w.Com削除->click();
    QCOMPARE(answers.本文一覧(),
             (QStringList{"削除するデータを 先に 指定して下さい。",
                          "コード番号 : 0003\r\rかな名     : ﾔｻｲ\r\r表示名　　 : 野菜\r\rの データは　使用中につき　削除できません"}));
    QCOMPARE(answers.記録()[1].形式, 重大);
    QVERIFY(マスター登録::行読込み("MT_分類1", "0003"));
  }

  void tellsEvery25Entries() {
    // Adds the twenty codes 0010 to 0029 to the four already there. That makes 24, so the next
    // save is the 25th entry and brings the notice after its confirmation.
    for (int i = 10; i < 30; ++i) 行追加("MT_分類1", QString("00%1").arg(i), "ｱ", QString("名%1").arg(i));
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    QCOMPARE(w.Label登録済み数->text(), "24");
    入力(w, w.Txtコード番号->text(), "二十五", "ﾆｼﾞｭｳｺﾞ");
    w.Comディスクへ登録->click();
    QCOMPARE(answers.件数(), 2);
    QCOMPARE(answers.本文一覧()[1],
             "品種の　登録数が [ 25 ]に　なりました\r\r不必要な登録が ある場合は 精査して下さい\r\r不必要な登録は 検索や "
             "選択で 支障をきたす原因になります\r\rこのメッセージは ２５ 登録毎 に出ます");
    QCOMPARE(answers.記録()[1].形式, msgbox::vbOKOnly + msgbox::vbInformation);
    // A change at 25 says nothing more; neither does the 26th entry.
    answers.消去();
    行クリック(w.MSFlexGrid1, 行番号(w.MSFlexGrid1, "0010"));
    w.TXT漢字名->setText("十");
    w.Comディスクへ登録->click();
    入力(w, w.Txtコード番号->text(), "二十六", "ﾆｼﾞｭｳﾛｸ");
    w.Comディスクへ登録->click();
    // Two confirmations and nothing else: one for the change made while the count was 25, one for
    // the 26th entry.
    QCOMPARE(answers.件数(), 2);
    QCOMPARE(w.Label登録済み数->text(), "26");
  }

  void keysInTheListLoadAndMark() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    FlexGrid* g = w.MSFlexGrid1;
    行クリック(g, 2, 2);  // 0001, reading column
    // The mark is set on the cell that was clicked, in its own column; moving down keeps the
    // column and takes the mark along.
    QCOMPARE(g->CellBackColor(2, 2), 255);
    g->table()->setFocus();
    QTest::keyClick(g->table(), Qt::Key_Down);
    QCOMPARE(g->Row(), 3);
    QCOMPARE(w.Label元コード番号->text(), "  0003");
    QCOMPARE(g->CellBackColor(3, 2), 255);
    QCOMPARE(g->CellBackColor(2, 2), 0xFFFFFF);  // its own colour back
    // The arrow keys load a row but leave the focus in the list, so several rows can be looked
    // through. Return is what moves on to the boxes.
    QCOMPARE(QApplication::focusWidget(), g->table());
    QTest::keyClick(g->table(), Qt::Key_Return);
    QTRY_COMPARE(QApplication::focusWidget(), w.Txtコード番号);
    QCOMPARE(answers.件数(), 0);
  }

  void theBoxesMoveOnWithEnter() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    w.Txtコード番号->setFocus();
    QCOMPARE(w.Label_MSG->text(), "コード番号を 4桁で 入力して下さい");
    // Enter checks the box before it moves on: two digits fail on length, 0003 fails as a
    // duplicate, and the focus stays where it is both times. 0008 passes.
    w.Txtコード番号->setText("12");
    QTest::keyClick(w.Txtコード番号, Qt::Key_Return);
    w.Txtコード番号->setText("0003");
    QTest::keyClick(w.Txtコード番号, Qt::Key_Return);
    QCOMPARE(answers.本文一覧(), (QStringList{"文字数が違います　[ 4 ] 文字で 入力して下さい ?",
                                         "0003　の　コード番号は既に登録済み"}));
    QCOMPARE(QApplication::focusWidget(), w.Txtコード番号);
    w.Txtコード番号->setText("0008");
    QTest::keyClick(w.Txtコード番号, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.TXT漢字名);

    answers.消去();
    // Six full-width characters and one letter make 13 bytes, one too many, so Enter keeps the
    // focus in the name box.
    w.TXT漢字名->setText("ああああああa");
    QTest::keyClick(w.TXT漢字名, Qt::Key_Return);
    QCOMPARE(answers.件数(), 1);
    QCOMPARE(QApplication::focusWidget(), w.TXT漢字名);
    w.TXT漢字名->setText("根菜");
    QTest::keyClick(w.TXT漢字名, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.Txtかな名);
    QCOMPARE(w.Label_MSG->text(), "カナ文字で入力して下さい");
    w.Txtかな名->setText("こんさい");
    QTest::keyClick(w.Txtかな名, Qt::Key_Return);
    QCOMPARE(w.Txtかな名->text(), "ｺﾝｻｲ");
    QCOMPARE(QApplication::focusWidget(), w.Comディスクへ登録);
    // Still the one message of the name that was too long; the accepted name and reading added
    // none.
    QCOMPARE(answers.件数(), 1);
  }

  // The reading of a name: the input method's kana of each commit, and
  // what is typed without it.
  void theNameGivesItsReading() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    QLineEdit* 名 = w.TXT漢字名;
    名->setFocus();
    // Plays an input method at work: the uncommitted text grows kana by kana, and the last state,
    // やさい, is the reading of what is committed next.
    for (const char* p : {"や", "やさ", "やさい"}) {
      QInputMethodEvent e(QString::fromUtf8(p), {});
      QCoreApplication::sendEvent(名, &e);
    }
    // The commit carries the kanji and no more uncommitted text. The reading therefore has to be
    // remembered from the events before it and turned into half-width ﾔｻｲ.
    QInputMethodEvent 確定({}, {});
    確定.setCommitString("野菜");
    QCoreApplication::sendEvent(名, &確定);
    QCOMPARE(名->text(), "野菜");
    QCOMPARE(w.Txtかな名->text(), "ﾔｻｲ");
    // Characters typed without an input method are added to the reading one by one, as long as a
    // reading may contain them.
    QTest::keyClicks(名, "AB~");
    QCOMPARE(名->text(), "野菜AB~");
    QCOMPARE(w.Txtかな名->text(), "ﾔｻｲAB");  // "~" is no reading
    名->clear();
    QCOMPARE(w.Txtかな名->text(), "");
  }

  void theListBesideTheFrame() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    QVERIFY(!w.Check一覧表示->isChecked());
    QVERIFY(!w.Frame一覧->isVisible());
    QVERIFY(w.Com熟語選択->isVisible());
    // The frame is centred while the list is hidden; one pixel of difference is allowed for the
    // rounding when an odd width is halved.
    QVERIFY(qAbs((w.width() - w.Frame編集->width()) / 2 - w.Frame編集->x()) <= 1);
    w.Check一覧表示->setFocus();
    // The check box is switched with Return here, which a plain QCheckBox leaves to the space bar.
    QTest::keyClick(w.Check一覧表示, Qt::Key_Return);
    QVERIFY(w.Check一覧表示->isChecked());
    QCOMPARE(FUN設定値読込み("マスター一覧表示"), "1");
    QVERIFY(w.Frame一覧->isVisible());
    QVERIFY(!w.Com熟語選択->isVisible());
    QCOMPARE(w.Frame編集->x(), 0);
    QCOMPARE(QApplication::focusWidget(), w.TXT漢字名);
    // F9 opens the pick list only while its button shows.
    QTest::keyClick(w.TXT漢字名, Qt::Key_F9);
    QVERIFY(!QApplication::activeModalWidget());
    w.Check一覧表示->click();
    QCOMPARE(FUN設定値読込み("マスター一覧表示"), "0");
    QVERIFY(!w.Frame一覧->isVisible());
    QCOMPARE(answers.件数(), 0);

    // A new screen opens as the setting was left.
    設定値書込み("マスター一覧表示", "1");
    // A second screen is built because the setting is read when a screen is set up; the first one
    // is still alive beside it.
    MasterMaintenanceScreen again;
    QVERIFY(again.Check一覧表示->isChecked());
  }

  void sortsAndFilters() {
    行追加("MT_分類1", "0002", "ｱｵﾓﾉ", "青物");
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    w.Check一覧表示->setChecked(true);
    FlexGrid* g = w.MSFlexGrid1;
    w.Optionあいうえお順->click();
    // The order by reading is that of -----, ｱｵﾓﾉ, ｸﾀﾞﾓﾉ, ｻｶﾅ, ﾔｻｲ.
    QCOMPARE(一覧コード(g), (QStringList{"0000", "0002", "0001", "0005", "0003"}));
    w.Optionコード番号順->click();
    QCOMPARE(一覧コード(g), (QStringList{"0000", "0001", "0002", "0003", "0005"}));

    // From the hidden column the search takes the reading.
    QCOMPARE(g->Col(), 0);
    int column = 0;
    開いたら<SearchConditionDialog>([&](SearchConditionDialog* d) {
      column = d->列番号();
      // Without another option the text has to stand at the start: ｻ finds ｻｶﾅ (0005) and not ﾔｻｲ
      // (0003), which has it in the middle.
      d->Txt_OPT->setText("ｻ");
      d->Com設定完了->click();
    });
    w.Com条件設定->click();
    QCOMPARE(column, 2);
    QCOMPARE(一覧コード(g), QStringList{"0005"});
    QCOMPARE(w.Label登録済み数->text(), "1");
    QCOMPARE(w.focusWidget(), g->table());

    // The name column, a text anywhere in it.
    行クリック(g, 1, 3);
    開いたら<SearchConditionDialog>([&](SearchConditionDialog* d) {
      column = d->列番号();
      d->Option含まれる文字->setChecked(true);
      // Finds 果物 and 青物. Neither was in the previous result, so a new condition replaces the old
      // one and does not narrow it further.
      d->Txt_OPT->setText("物");
      d->Com設定完了->click();
    });
    w.Com条件設定->click();
    QCOMPARE(column, 3);
    QCOMPARE(一覧コード(g), (QStringList{"0001", "0002"}));

    // Cancelled: the list stays.
    開いたら<SearchConditionDialog>([](SearchConditionDialog* d) { d->Comキャンセル->click(); });
    w.Com条件設定->click();
    QCOMPARE(一覧コード(g), (QStringList{"0001", "0002"}));
    QCOMPARE(answers.件数(), 0);
  }

  void theButtonsOpenTheirScreens() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    FlexGrid* g = w.MSFlexGrid1;

    // The grid edit; the list shows what was stored meanwhile.
    QString edited;
    開いたら<MasterGridEditScreen>([&](MasterGridEditScreen* d) {
      edited = d->マスター表名();
      // Written straight to the table while the dialog is open; the row can appear in the list
      // only if the screen reads the table again after the dialog has closed.
      行追加("MT_分類1", "0007", "ﾏﾒ", "豆");
      d->Comキャンセル->click();
    });
    w.Com表登録修正->click();
    QCOMPARE(edited, "MT_分類1");
    QVERIFY(行番号(g, "0007") > 0);

    // The merge of the loaded entry, then a new entry.
    行クリック(g, 行番号(g, "0005"));
    QString kind, source;
    開いたら<MasterMergeScreen>([&](MasterMergeScreen* d) {
      kind = d->Labelマスター種類名->text();
      source = d->Label元コード番号->text();
      // Cancelling is enough for this test: the screen returns to a new entry even when nothing
      // was merged.
      d->Comキャンセル->click();
    });
    w.Com統合->click();
    QCOMPARE(kind, "商品の分類１");
    QCOMPARE(source, " 0005");
    QVERIFY(!w.変更モード());

    // The pick list loads what it gives.
    開いたら<MasterPicker>([](MasterPicker* d) {
      FlexGrid* p = d->MSFlexGrid6;
      // Selects the wanted code by moving the current row of the picker; Return then takes the
      // current row over into the screen.
      for (int r = 1; r < p->Rows(); ++r)
        if (p->TextMatrix(r, 1) == "0003") p->setCurrent(r, 1);
      QTest::keyClick(d, Qt::Key_Return);
    });
    w.Com熟語選択->click();
    QCOMPARE(w.Label元コード番号->text(), "  0003");
    QCOMPARE(w.focusWidget(), w.TXT漢字名);

    // New captions show at once.
    開いたら<CaptionsDialog>([](CaptionsDialog* d) {
      d->Txt新分類名[0]->setText("種類");
      d->Com保存->click();
    });
    w.Com分類名変更->click();
    // The caption is a shared global, and the screen has to redraw each label and the heading
    // built from it without being opened again.
    QCOMPARE(分類1見出し, "種類");
    QCOMPARE(w.Label4->text(), "種類");
    QCOMPARE(w.Lbl主処理->text(), "[ 種類 ] の 新規登録");
    QCOMPARE(w.Label6->text(), "種類マスターは 商品を 分類 区分するためものです");
    QCOMPARE(g->TextMatrix(0, 3), "種類");
  }

  // Two classifications of one caption: each list keeps its own master.
  void thePickListFollowsTheMasterNotItsCaption() {
    // With equal captions a list chosen by caption could belong to either master. The code 0008
    // exists in MT_分類2 alone, so seeing it shows that the right table was read.
    分類2見出し = 分類1見出し;
    行追加("MT_分類2", "0008", "ﾒｰｶｰ", "製造元");
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    選ぶ(1);
    QStringList shown;
    開いたら<MasterPicker>([&](MasterPicker* d) {
      shown = 一覧コード(d->MSFlexGrid6);
      QTest::keyClick(d, Qt::Key_Escape);
    });
    w.Com熟語選択->click();
    QVERIFY(shown.contains("0008"));
    // Escape closes the picker without loading anything, so the screen is still at a new entry.
    QVERIFY(!w.変更モード());
  }

  void printsTheList() {
    // Puts a recording printer in place of the system's, so that the printed texts can be read
    // back and nothing goes to paper.
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"記録"}, "記録");
    printing::システムプリンター設定(一覧);
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    answers.答え({msgbox::vbNo});
    w.Com一覧表印刷->click();
    QCOMPARE(answers.本文一覧(), QStringList{"品種 の 一覧表を 印刷します"});
    QCOMPARE(answers.記録()[0].形式, msgbox::vbYesNo + msgbox::vbInformation);
    // The queued No was used by the first click, which printed nothing. The second click has no
    // answer queued and goes through to the print.
    QVERIFY(一覧->記録先("記録")->一覧.isEmpty());
    w.Com一覧表印刷->click();
    QStringList texts;
    for (const printing::記録& k : 一覧->記録先("記録")->一覧) texts << k.文字列;
    QVERIFY(texts.contains("0003"));
    QVERIFY(texts.contains("野菜"));
    // Takes the recording printers out again, since cleanup() resets just the screen and the
    // books.
    printing::システムプリンター設定(nullptr);
  }

  void registered() {
    マスター画面登録();
    QWidget* w = screen_registry::作成("補_各マスター登録変更");
    QVERIFY(qobject_cast<MasterMaintenanceScreen*>(w));
    // The registry returns a plain pointer without a parent, and the test deletes it itself.
    delete w;
  }

  void closes() {
    MsgResponder answers;
    MasterMaintenanceScreen& w = 画面();
    // Changes the size first, then closes, so there is a placement to store under the screen's
    // name.
    w.resize(w.width() + 30, w.height());
    w.Comキャンセル->click();
    QVERIFY(!w.isVisible());
    // Closing clears the chosen master, but the object lives on in w_ until cleanup(), so it can
    // still be asked. The check then returns 1 and tells the user to choose a master first.
    QVERIFY(w.マスター表名().isEmpty());
    QVERIFY(window_placement::読込み("補_各マスター登録変更").has_value());
    QCOMPARE(w.FUN対象マスター有無点検(), 1);
    QCOMPARE(answers.本文一覧(), QStringList{"登録対象マスターを先に選択して下さい。"});
  }
};

TRELMONT_TEST_MAIN(TestMasterMaintenance)
#include "tst_master_maintenance.moc"
