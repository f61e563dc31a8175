/*
 * Checks the customer extraction screen by clicking its buttons and calling its handlers, then
 * reading back its widgets, its messages, the saved lists and the calls made to the viewer. init()
 * gives each test its own temporary book with a small shop, and 選ぶ() brings a screen to a chosen
 * source, item and condition. Tests then fill the value boxes, confirm or run, and compare the
 * outcome. A MsgResponder has to exist before a step that may raise a message, since it collects
 * the texts and supplies the answers. Globals and the viewer's call record outlive a single test,
 * so init() sets them anew.
 */
#include <QtTest>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "customers/extraction.h"
#include "customers/saved_lists.h"
#include "customers/tests/extraction_fixture.h"
#include "customers/ui/extraction_screen.h"
#include "customers/ui/screens.h"
#include "common/ui/date_entry_dialog.h"
#include "platform/screen.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// isVisibleTo() tells whether the widget would show if the screen did, so most tests can check the
// frames without opening a window; isVisible() would be false throughout for an unshown screen.
bool 見える(ExtractionScreen& s, const QWidget* w) { return w->isVisibleTo(&s); }

// Captions come in the order of the container, so a comparison checks the order of the buttons as
// well as their presence; no visible button gives an empty list.
QStringList 見える題(ExtractionScreen& s, const auto& 釦) {
  QStringList r;
  for (QRadioButton* b : 釦)
    if (見える(s, b)) r << b->text();
  return r;
}

// New extraction, a source (by its button's caption) and an item.
void 選ぶ(ExtractionScreen& s, const QString& 元, const QString& 項目, int 条件 = -1) {
  // Starting over each time lets a test call this twice on one screen, as runNormalisesValues
  // does.
  s.Com新規抽出_Click();
  // The source is clicked before the items, because the source decides which captions the item
  // buttons carry.
  for (QRadioButton* b : s.Frm部位->findChildren<QRadioButton*>())
    if (b->text() == 元) b->click();
  for (QRadioButton* b : s.Option項目)
    if (b->text() == 項目) b->click();
  // The default of -1 leaves the condition the screen itself selected when the item was clicked.
  if (条件 >= 0) s.Option設定条件[条件]->click();
}

}  // namespace

// Owns the temporary book behind the screens; it is replaced between tests, so no list, setting or
// customer passes from one test to the next.
class TestExtractionScreen : public QObject {
  Q_OBJECT

  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void initTestCase() {
    顧客画面登録();
    // The run hands its list to the viewer: a stand-in records the call.
    screen_registry::登録(QStringLiteral("顧客_抽出済みデータ表示印刷"), [](QWidget* p) -> QWidget* {
      return new PlaceholderScreen(QStringLiteral("顧客_抽出済みデータ表示印刷"), p);
    });
  }
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    分類1見出し = "品種";
    分類2見出し = "メーカー";
    最新処理年月 = testsupport::試験月度;
    年号表読込み();
    抽出試験::店を作る();
    screen_registry::作成(QStringLiteral("顧客_抽出済みデータ表示印刷"))->deleteLater();
    PlaceholderScreen::全記録().clear();
  }
  // Without this reset the next init() would construct its new book while the old one still
  // existed, because make_unique finishes before the assignment destroys the previous object.
  void cleanup() { books_.reset(); }

  // Walks one screen through the steps and compares the complete set of visible frames after the
  // early ones, so a frame that shows too soon fails as surely as one that is missing.
  void framesFollowTheSteps() {
    ExtractionScreen s;
    QCOMPARE(s.objectName(), QString("顧客_抽出"));
    QCOMPARE(s.windowTitle(), QString("顧客データの抽出"));
    // The expected lists below follow this order, not the order in which the frames appear.
    const QList<QWidget*> 枠{s.Frm部位, s.Frame処理年月, s.Frm項目, s.Frm抽出条件, s.Frm重ね元ファイル,
                            s.Frm_条件文枠1, s.Frm_条件文枠2, s.Frm保存先ファイル名, s.Frm確認MSG};
    const auto 表示中 = [&] {
      QStringList r;
      for (QWidget* w : 枠)
        if (見える(s, w)) r << w->objectName();
      for (QWidget* w : {static_cast<QWidget*>(s.Com確認), static_cast<QWidget*>(s.Com抽出開始)})
        if (見える(s, w)) r << w->objectName();
      return r;
    };
    QCOMPARE(表示中(), QStringList{});
    QVERIFY(見える(s, s.Com新規抽出) && 見える(s, s.Com重ね抽出) && 見える(s, s.Comキャンセル));
    // Both condition frames occupy the same place, which is why the checks below want exactly one
    // of them visible: the first for typed values, the second for pick lists.
    QCOMPARE(s.Frm_条件文枠1->pos(), s.Frm_条件文枠2->pos());

    s.Com新規抽出_Click();
    QCOMPARE(表示中(), (QStringList{"Frm部位", "Com確認", "Com抽出開始"}));
    // A real click, unlike setChecked(), emits clicked() and so runs what the screen hangs on the
    // button.
    s.Option顧客台帳->click();
    QCOMPARE(表示中(), (QStringList{"Frm部位", "Frm項目", "Com確認", "Com抽出開始"}));
    s.Option項目[1]->click();  // 氏名
    QCOMPARE(表示中(),
             (QStringList{"Frm部位", "Frm項目", "Frm抽出条件", "Frm_条件文枠1", "Frm保存先ファイル名", "Com確認", "Com抽出開始"}));
    QVERIFY(s.Option設定条件[0]->isChecked());
    QCOMPARE(s.設定条件名, QString("が　含まれる"));
    // The indexes match the captions listed for 顧客基本 in itemsPerSource: 1 is 氏名, 4 is 客層 and 5 is
    // お買上累計.
    s.Option項目[5]->click();  // お買上累計 brings the period
    QVERIFY(見える(s, s.Frame処理年月));
    QVERIFY(!s.Combo開始年月->currentText().isEmpty());
    s.Option項目[4]->click();  // 客層, picked from a list
    QVERIFY(!見える(s, s.Frame処理年月));
    QVERIFY(見える(s, s.Frm_条件文枠2) && !見える(s, s.Frm_条件文枠1));
    // Another source clears the items and conditions.
    s.Option家族欄->click();
    QVERIFY(!見える(s, s.Frm_条件文枠2) && !見える(s, s.Frm_条件文枠1));
    QCOMPARE(見える題(s, s.Option設定条件), QStringList{});
  }

  // A value box takes the input method for a text item only: amounts and
  // months typed in full width read as the half-width they stand for, not
  // as nothing once the box is left.
  void valueBoxesTakeTheInputMethodByTheirKind_data() {
    // The helper called below adds three columns, filled by the bool and the two strings after it,
    // so a row has six values. Its call must stay between item and left, or the values land in the
    // wrong columns.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("item");
    testsupport::入力方式の列();
    QTest::addColumn<QString>("left");
    QTest::newRow("purchase totals") << "顧客基本" << "お買上累計" << false << "１０００" << "1000" << "1,000";
    QTest::newRow("family size") << "顧客基本" << "家族数" << false << "３" << "3" << "3";
    QTest::newRow("instalment's first month") << "クレジット" << "開始年月" << false << "Ｒ０８／１２" << "R08/12"
                                              << "R 08 12";
    QTest::newRow("name") << "顧客基本" << "氏名" << true << "山田" << "山田" << "山田";
  }
  void valueBoxesTakeTheInputMethodByTheirKind() {
    QFETCH(QString, source);
    QFETCH(QString, item);
    QFETCH(QString, left);
    ExtractionScreen s;
    MsgResponder r;
    // The window has to be shown and exposed, because the focus changes below need a real window.
    s.show();
    QVERIFY(QTest::qWaitForWindowExposed(&s));
    選ぶ(s, source, item);
    testsupport::欄の入力方式確認(s.Text_0[0]);
    // Moving the focus to the save name makes the value box lose it, and that is what turns 1000
    // into 1,000 or R08/12 into R 08 12.
    s.TXT保存先->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(s.Text_0[0]->text(), left);
    QCOMPARE(r.件数(), 0);
  }

  // Goes through three states on one screen: no list at all, only the list of all customers, and
  // one registered list. The count of messages rises to 2 over the first two and stays there for
  // the third.
  void narrowingNeedsAList() {
    ExtractionScreen s;
    MsgResponder r;
    s.Com重ね抽出_Click();
    QCOMPARE(r.本文一覧(), QStringList{"重ね元用の抽出済みファイルが有りません\r\r先に 新規抽出で データの抽出をして下さい"});
    QVERIFY(!見える(s, s.Frm重ね元ファイル));
    全顧客確保();  // 全顧客 alone is no list to narrow
    s.Com重ね抽出_Click();
    QCOMPARE(r.件数(), 2);
    抽出済み題名登録("MT_顧客台帳", "", "", "先の名簿");
    s.Com重ね抽出_Click();
    QCOMPARE(r.件数(), 2);
    QVERIFY(見える(s, s.Frm重ね元ファイル));
    // No list is preselected, so the prompt label shows and the sources stay hidden until a base
    // is picked.
    QCOMPARE(s.Comb抽出済1->currentText(), QString());
    QVERIFY(見える(s, s.Label抽出済みファイル名) && !見える(s, s.Frm部位));
    // Setting the index from code does not count as a user's choice, so the click handler is
    // called by hand after it.
    s.Comb抽出済1->setCurrentIndex(0);
    s.Comb抽出済1_Click();
    QCOMPARE(s.Comb抽出済1->currentText(), QString("先の名簿"));
    QVERIFY(!見える(s, s.Label抽出済みファイル名) && 見える(s, s.Frm部位));
  }

  // The caption lists are compared as a whole, so order counts too. 保有商品 and 購入記録 share the same
  // seven items.
  void itemsPerSource_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("顧客基本") << "顧客基本"
                            << QStringList{"かな名", "氏名", "電話番号", "家族数", "客層", "お買上累計", "住所", "郵便番号", "地区"};
    QTest::newRow("家族") << "家族" << QStringList{"続き柄", "名前", "生年月日", "職業", "勤務先", "備考"};
    QTest::newRow("保有商品") << "保有商品"
                            << QStringList{"品種", "メーカー", "購入年月日", "品名", "メモ", "購入価格", "備考"};
    QTest::newRow("購入記録") << "購入記録"
                            << QStringList{"品種", "メーカー", "購入年月日", "品名", "メモ", "購入価格", "備考"};
    QTest::newRow("クレジット") << "クレジット"
                              << QStringList{"品種", "品名", "開始年月", "終了年月", "月々払い額", "ボーナス額"};
  }
  void itemsPerSource() {
    QFETCH(QString, source);
    ExtractionScreen s;
    選ぶ(s, source, {});
    QTEST(見える題(s, s.Option項目), "items");
  }

  // Both settings are written before the screen exists, so they hold whether it reads them while
  // being built or at the click.
  void settingsHideTwoSources() {
    設定値書込み("顧客家族欄利用", "0");
    設定値書込み("顧客保有商品欄利用", "0");
    ExtractionScreen s;
    s.Com新規抽出_Click();
    QCOMPARE(見える題(s, s.Frm部位->findChildren<QRadioButton*>()), (QStringList{"顧客基本", "購入記録", "クレジット"}));
  }

  // The entry column describes the visible inputs in the order in which conditionsPerKind collects
  // them: box numbers, label texts, then buttons. For example, "Text_0 0 1 から までの" means boxes 0
  // and 1 with the range labels and no button.
  void conditionsPerKind_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("conditions");
    QTest::addColumn<QString>("entry");  // what shows for the values
    QTest::newRow("text") << "顧客基本" << "氏名" << 0 << QStringList{"が　含まれる", "で　始まる", "と 一致する", "以外の"}
                          << "Text_0 0";
    QTest::newRow("text, alternatives") << "顧客基本" << "氏名" << 2
                                        << QStringList{"が　含まれる", "で　始まる", "と 一致する", "以外の"}
                                        << "Text_0 0 1 2 又は 又は";
    QTest::newRow("telephone: a range of text") << "顧客基本" << "電話番号" << 0
                                                << QStringList{"範囲内の", "範囲外の", "より大きい", "より小さい"}
                                                << "Text_0 0 1 から までの";
    QTest::newRow("postal code: 参照") << "顧客基本" << "郵便番号" << 2
                                       << QStringList{"範囲内の", "範囲外の", "より大きい", "より小さい"}
                                       << "Text_0 0 郵便1";
    QTest::newRow("postal code range: two 参照") << "顧客基本" << "郵便番号" << 0
                                               << QStringList{"範囲内の", "範囲外の", "より大きい", "より小さい"}
                                               << "Text_0 0 1 から までの 郵便1 郵便2";
    QTest::newRow("date: 入力") << "家族" << "生年月日" << 3
                               << QStringList{"範囲内の", "範囲外の", "より大きい", "より小さい"} << "Text_0 0 日付1";
    QTest::newRow("month range: two 入力") << "クレジット" << "開始年月" << 0
                                         << QStringList{"範囲内の", "範囲外の", "より大きい", "より小さい"}
                                         << "Text_0 0 1 から までの 日付1 日付2";
    QTest::newRow("pick") << "顧客基本" << "客層" << 0 << QStringList{"と 一致する", "以外の"} << "Combo 3";
    QTest::newRow("pick, other than") << "家族" << "続き柄" << 1 << QStringList{"と 一致する", "以外の"} << "Combo 3";
  }
  // Builds a description of what is visible and compares it with the row, so an extra box, label
  // or button fails the test just as a missing one does.
  void conditionsPerKind() {
    QFETCH(QString, source);
    QFETCH(QString, item);
    QFETCH(int, option);
    ExtractionScreen s;
    選ぶ(s, source, item, option);
    QTEST(見える題(s, s.Option設定条件), "conditions");
    QStringList 入力;
    if (見える(s, s.Frm_条件文枠2)) {
      // The 3 stands for the third list having entries; an empty one would give "Combo 0". The
      // next check requires the first and third lists to be equally long.
      入力 << "Combo" << QString::number(s.Combo条件データ[2]->count() > 0 ? 3 : 0);
      QCOMPARE(s.Combo条件データ[0]->count(), s.Combo条件データ[2]->count());
    } else {
      入力 << "Text_0";
      for (int i = 0; i < 3; ++i)
        if (見える(s, s.Text_0[i])) 入力 << QString::number(i);
      // The same two labels serve both uses: they read 又は between alternatives, and から and までの
      // around a range.
      for (QLabel* l : {s.Lbl又は1_1, s.Lbl又は1_2})
        if (見える(s, l)) 入力 << l->text();
      if (見える(s, s.Com郵便番号入力1)) 入力 << "郵便1";
      if (見える(s, s.Com郵便番号入力2)) 入力 << "郵便2";
      if (見える(s, s.Com日付入力1)) 入力 << "日付1";
      if (見える(s, s.Com日付入力2)) 入力 << "日付2";
    }
    QTEST(入力.join(' '), "entry");
  }

  // The work is in a private function that is no slot, so QtTest runs it only through this one.
  void pickListsHoldTheirCodes() {
    実行区分();
  }

  // The sentences end in a space, which is part of the expected text and is followed directly by
  // the line about the save name.
  void confirmation_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("option");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("contains") << "氏名" << 0 << QStringList{"山"} << "顧客台帳の 氏名 で 山 が　含まれる データを抽出します。 ";
    QTest::newRow("range") << "家族数" << 0 << QStringList{"1", "3"}
                           << "顧客台帳の 家族数 で 1 から 3 までの 範囲内の データを抽出します。 ";
    QTest::newRow("range, upper missing") << "家族数" << 0 << QStringList{"1", ""}
                                          << "顧客台帳の 家族数 で 1 までの 範囲内の データを抽出します。 ";
    QTest::newRow("alternatives") << "氏名" << 2 << QStringList{"A", "B", "C"}
                                  << "顧客台帳の 氏名 で A 又は B 又は C と 一致する データを抽出します。 ";
  }
  // Checks the sentence twice: from the function that builds it, and inside the text that the
  // confirm button displays with the save name added.
  void confirmation() {
    QFETCH(QString, item);
    QFETCH(int, option);
    QFETCH(QStringList, values);
    QFETCH(QString, sentence);
    ExtractionScreen s;
    選ぶ(s, "顧客基本", item, option);
    // Rows with fewer than three values leave the remaining boxes untouched.
    for (int i = 0; i < values.size(); ++i) s.Text_0[i]->setText(values[i]);
    QCOMPARE(s.FUN確認用メッセージの1(), sentence);
    s.TXT保存先->setText("名簿");
    MsgResponder r;
    // The button works as a toggle. The first press shows the frame and changes the caption to
    // 確認解除; the second hides the frame and restores 確認.
    s.Com確認_Click();
    QCOMPARE(r.件数(), 0);
    QCOMPARE(s.Lbl確認MSG->text(), sentence + "\n\r抽出後は　［　名簿　］ ファイルとして　保存されます");
    QVERIFY(見える(s, s.Frm確認MSG));
    QCOMPARE(s.Com確認->text(), QString("確認解除"));
    s.Com確認_Click();
    QVERIFY(!見える(s, s.Frm確認MSG));
    QCOMPARE(s.Com確認->text(), QString("確認"));
  }

  // A real extraction makes the base list first, because the base box offers saved lists and the
  // screen must find one at index 0.
  void confirmationOfANarrowingAndItsName() {
    抽出::抽出実行({"MT_顧客台帳", "氏名", "が　含まれる", "文", {"山", "", ""}, {}, {}, {}, "山の人"});
    ExtractionScreen s;
    s.Com重ね抽出_Click();
    s.Comb抽出済1->setCurrentIndex(0);
    s.Comb抽出済1_Click();
    s.Option顧客台帳->click();
    s.Option項目[4]->click();  // 客層
    // The entry is found by its text, so the test does not depend on where A stands in the list.
    s.Combo条件データ[0]->setCurrentIndex(s.Combo条件データ[0]->findText("A"));
    MsgResponder r;
    s.Com確認_Click();
    QCOMPARE(r.件数(), 0);
    QVERIFY(s.Lbl確認MSG->text().startsWith("抽出済みの　［ 山の人 ］を参照元にし　さらに　 顧客台帳の 客層 で A と 一致する"));
    // A blank name was given the proposed one, and it stays.
    QCOMPARE(s.TXT保存先->text(), 抽出::FUN保存先ファイル名自動作成());
    // The proposed name contains the current day, so the expected beginning is built from the
    // clock.
    QVERIFY(s.TXT保存先->text().startsWith("抽出データ" + QDate::currentDate().toString("yyyy年MM月dd日")));
    // A name beginning with a digit passes the confirmation.
    s.TXT保存先->setText("1月名簿");
    s.Com確認_Click();
    QCOMPARE(r.件数(), 0);
  }

  // Only the middle box is filled. The check moves its value to the front, so "", "B", "" becomes
  // "B", "", "", and the boxes are therefore read after the call.
  void packsAlternatives() {
    ExtractionScreen s;
    選ぶ(s, "顧客基本", "氏名", 2);
    s.Text_0[1]->setText("B");
    QString 名 = "名簿";
    QCOMPARE(int(s.FUN条件画面点検({}, 名)), 0);
    QCOMPARE((QStringList{s.Text_0[0]->text(), s.Text_0[1]->text(), s.Text_0[2]->text()}), (QStringList{"B", "", ""}));
  }

  // The setup column is a small code that runRefusesInOrder takes apart: a bare word picks a
  // prepared case, while the text after 氏名:, date: or name: goes into a box.
  void runRefusesInOrder_data() {
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("message");
    QTest::newRow("no item") << "new" << "抽出する項目が　設定されてません";
    QTest::newRow("no value") << "氏名" << "抽出する条件データが　設定されてません";
    QTest::newRow("blanks only") << "氏名:　 " << "抽出する条件データが　設定されてません";
    QTest::newRow("narrowing without a list") << "narrow-none" << "重ね元ファイルが選択されてません\r\r先に 重ね元ファイルを 指定して下さい";
    QTest::newRow("totals from totals") << "narrow-totals" << "お買上累計で 抽出したデータは　お買上累計で　再抽出できません";
    QTest::newRow("empty base list") << "narrow-empty" << "空の名簿の ファイルは 内容が有りません";
    QTest::newRow("base list gone") << "narrow-gone" << "抽出済ファイルに 消えた名簿の ファイルは 有りません";
    QTest::newRow("same name as the base") << "narrow-same" << "抽出済フアィル名 が　[　山の人　]　";
    QTest::newRow("bad date") << "date:abc" << "開始年月日の設定が間違っています";
    QTest::newRow("digit first") << "name:1月名簿" << "数字で始まるファイル名は設定できません";
    QTest::newRow("bad character") << "name:名簿(A)" << "保存先ファイル名に 不適格文字が含まれています";
    QTest::newRow("fixed name") << "name:mt_顧客台帳" << "保存先ファイルに [ ｍｔ＿顧客台帳 ] は　使用できません";
    QTest::newRow("a table that is no list") << "name:年号表" << "保存先ファイルに [ 年号表 ] は　使用できません";
    QTest::newRow("too long") << "long" << "重ね検索の 回数が オーバーしました。";
  }
  // Each case has to be refused before anything is saved: the first message must match, the lists
  // must be as before and the viewer must not have been called.
  void runRefusesInOrder() {
    QFETCH(QString, setup);
    QFETCH(QString, message);
    ExtractionScreen s;
    const QStringList 前 = 抽出済みリスト一覧();
    if (setup == "new") {
      s.Com新規抽出_Click();
    } else if (setup.startsWith("氏名")) {
      選ぶ(s, "顧客基本", "氏名");
      // "氏名:" has three characters, so mid(3) is the value after it. For plain "氏名" the position
      // lies past the end and the box gets an empty text, the case of no value.
      s.Text_0[0]->setText(setup.mid(3));
    } else if (setup.startsWith("narrow")) {
      // All four lists are made for each narrowing case, so the base box has the same content and
      // only the choice differs. Nobody is called 誰も, so the last two come out without rows.
      抽出::抽出実行({"MT_顧客台帳", "お買上累計", "より大きい", "数", {"0", "", ""}, "202601", "202603", {}, "累計の名簿"});
      抽出::抽出実行({"MT_顧客台帳", "氏名", "が　含まれる", "文", {"山", "", ""}, {}, {}, {}, "山の人"});
      抽出::抽出実行({"MT_顧客台帳", "氏名", "と 一致する", "文", {"誰も", "", ""}, {}, {}, {}, "空の名簿"});
      抽出::抽出実行({"MT_顧客台帳", "氏名", "と 一致する", "文", {"誰も", "", ""}, {}, {}, {}, "消えた名簿"});
      // Dropping the table leaves the title behind, which gives a list that can still be chosen
      // but no longer read.
      抽出試験::実行("DROP TABLE 消えた名簿");
      s.Com重ね抽出_Click();
      const QString 元 = setup == "narrow-totals"  ? "累計の名簿"
                        : setup == "narrow-empty" ? "空の名簿"
                        : setup == "narrow-gone"  ? "消えた名簿"
                                                  : "山の人";
      // Index -1 means no base chosen. The cases narrow-none and narrow-same both fall through to
      // 山の人 above, but only the second one selects it.
      s.Comb抽出済1->setCurrentIndex(setup == "narrow-none" ? -1 : s.Comb抽出済1->findText(元));
      s.Option顧客台帳->click();
      for (QRadioButton* b : s.Option項目)
        if (b->text() == (setup == "narrow-totals" ? "お買上累計" : "氏名")) b->click();
      // Gives the item a value, so the refusal for a missing value cannot come before the one
      // under test.
      s.Text_0[0]->setText("1");
      if (setup == "narrow-same") s.TXT保存先->setText("山の人");
    } else if (setup.startsWith("date:")) {
      選ぶ(s, "家族", "生年月日", 2);
      s.Text_0[0]->setText(setup.mid(5));
    } else if (setup.startsWith("name:")) {
      選ぶ(s, "顧客基本", "氏名");
      s.Text_0[0]->setText("山");
      s.TXT保存先->setText(setup.mid(5));
    } else if (setup == "long") {
      選ぶ(s, "顧客基本", "氏名");
      s.Text_0[0]->setText(QString(1000, u'山'));
    }
    // Taken after the setup, since the narrowing cases add lists of their own that must not count
    // as a change.
    const QStringList 前の一覧 = 抽出済みリスト一覧();
    MsgResponder r;
    s.Com抽出開始_Click();
    QVERIFY(r.件数() >= 1);
    // Only the first message is compared, and only its beginning; that fixes which check answers
    // first when several could.
    QVERIFY2(r.本文一覧().first().startsWith(message), qPrintable(r.本文一覧().first()));
    QCOMPARE(抽出済みリスト一覧(), 前の一覧);
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
    Q_UNUSED(前);
  }

  // A statement of exactly the limit runs; one character more is refused.
  void lengthLimit() {
    ExtractionScreen s;
    選ぶ(s, "顧客基本", "氏名");
    s.TXT保存先->setText("名簿");
    s.Text_0[0]->setText("山");
    // Repeats by hand the condition the screen will build, with the same name and value, so that
    // its statement length can be measured without running it.
    抽出::条件 c{"MT_顧客台帳", "氏名", "が　含まれる", "文", {"山", "", ""}, {}, {}, {}, "名簿"};
    const int 余り = 抽出::文字数上限 - 抽出::抽出文作成(c).長さ;
    QVERIFY(余り > 0);
    // Each x adds one character. If the statement with 山 alone has length L, the room is the limit
    // minus L; one x more than that is refused, and exactly that many run.
    s.Text_0[0]->setText("山" + QString(余り + 1, u'x'));
    MsgResponder r;
    s.Com抽出開始_Click();
    QCOMPARE(r.本文一覧(), QStringList{"重ね検索の 回数が オーバーしました。"});
    s.Text_0[0]->setText("山" + QString(余り, u'x'));
    s.Com抽出開始_Click();
    // Still the one message from the refused run, so the second run raised none.
    QCOMPARE(r.件数(), 1);
    QCOMPARE(抽出済みリスト一覧(), QStringList{"名簿"});
  }

  // The bar moves with each numbered row, and the window's events are
  // served meanwhile: a call queued at the first row runs before the second.
  void progressMovesAsRowsAreNumbered() {
    // The shop has two customers with 山 in the name, 100001 and 100003, so the bar must go 0, 1,
    // 2.
    ExtractionScreen s;
    s.show();
    選ぶ(s, "顧客基本", "氏名");
    s.Text_0[0]->setText("山");
    s.TXT保存先->setText("名簿");
    QList<int> 値;
    int 途中 = -1;
    connect(s.ProgressBar1, &QProgressBar::valueChanged, &s, [&](int v) {
      値 << v;
      // The queued call runs only when events are processed. Served between the rows it reads 1;
      // served after the run it would read 2, and never served it would leave -1.
      if (v == 1) QMetaObject::invokeMethod(&s, [&] { 途中 = s.ProgressBar1->value(); }, Qt::QueuedConnection);
    });
    MsgResponder r;
    s.Com抽出開始_Click();
    QCOMPARE(r.件数(), 0);
    QCOMPARE(s.ProgressBar1->maximum(), 2);
    QCOMPARE(値, (QList<int>{0, 1, 2}));
    QCOMPARE(途中, 1);
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID || ':' || ID2 FROM 名簿 ORDER BY ID2"),
             (QStringList{"100001:1", "100003:2"}));
  }

  // On a long list the bar shows a row only where its percentage or its
  // filled width moves, and ends full.
  void progressShowsWhatMoves() {
    {
      // One transaction around the 3000 inserts spares a commit for each row. With the two
      // matching customers of the shop they make the 3002 rows expected below.
      db::Transaction t(共通接続);
      for (int i = 0; i < 3000; ++i)
        抽出試験::実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順) VALUES (?, '山', ?)", {200000 + i, 10 + i});
      t.commit();
    }
    ExtractionScreen s;
    s.show();
    選ぶ(s, "顧客基本", "氏名");
    s.Text_0[0]->setText("山");
    s.TXT保存先->setText("名簿");
    QList<int> 値;
    connect(s.ProgressBar1, &QProgressBar::valueChanged, &s, [&](int v) { 値 << v; });
    MsgResponder r;
    s.Com抽出開始_Click();
    QCOMPARE(r.件数(), 0);
    const int n = 3002, 幅 = s.ProgressBar1->width();
    QCOMPARE(s.ProgressBar1->maximum(), n);
    QCOMPARE(値.front(), 0);
    QCOMPARE(値.back(), n);
    for (int i = 1; i < 値.size(); ++i) {
      QVERIFY(値[i] > 値[i - 1]);
      // A step is justified by a new percentage or a new pixel. Of 3002 rows, 30 gives 0 percent
      // and 31 gives 1; on a bar 300 wide, row 10 fills 0 pixels and row 11 fills 1.
      QVERIFY(値[i] * 100 / n != 値[i - 1] * 100 / n || 値[i] * 幅 / n != 値[i - 1] * 幅 / n);
    }
    // The bar may skip rows, but the numbering may not: all of them carry a number from 1 to n.
    QCOMPARE(testsupport::行一覧("SELECT count(*) FROM 名簿 WHERE ID2 BETWEEN 1 AND ?", {n}), QStringList{"3002"});
  }

  void runMakesTheListAndCallsTheViewer() {
    ExtractionScreen s;
    選ぶ(s, "顧客基本", "氏名");
    s.Text_0[0]->setText("山");
    // The outer blanks are dropped and the inner one becomes full width, so box, table and viewer
    // call all carry the same name.
    s.TXT保存先->setText(" 得意先 A ");
    MsgResponder r;
    s.Com抽出開始_Click();
    QCOMPARE(r.件数(), 0);
    QCOMPARE(s.TXT保存先->text(), QString("得意先　A"));
    // The table name contains a space, so the SQL has to quote it.
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID FROM \"得意先　A\" ORDER BY ID2"), (QStringList{"100001", "100003"}));
    QCOMPARE(PlaceholderScreen::全記録(), QStringList{"顧客_抽出済みデータ表示印刷.fun抽出済みデータ表示(得意先　A)"});
    // The base-list box offers the new list; its text is unchanged.
    QCOMPARE(s.Comb抽出済1->count(), 1);
    QCOMPARE(s.Comb抽出済1->itemText(0), QString("得意先　A"));
    QCOMPARE(s.Comb抽出済1->currentText(), QString());

    // Again under that name: the list has rows, so the run asks first.
    r.答え({msgbox::vbNo});
    // Answering No must leave things as they are, so the viewer's record still holds a single
    // call.
    s.Com抽出開始_Click();
    QVERIFY(r.本文一覧().last().startsWith("既に 抽出済のデータとして 保存されて有る\r\r［ 得意先　A ］"));
    QCOMPARE(PlaceholderScreen::全記録().size(), 1);
    r.答え({msgbox::vbYes});
    s.Text_0[0]->setText("鈴木");
    // After Yes the list is replaced, not extended: only 100002 remains and the two earlier
    // customers are gone.
    s.Com抽出開始_Click();
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID FROM \"得意先　A\""), QStringList{"100002"});
    QCOMPARE(PlaceholderScreen::全記録().size(), 2);
  }


  // The date dialog opens just under its box, and its answer is shown there
  // in era form.
  void dateDialogUnderItsBox() {
    ExtractionScreen s;
    // Away from the origin, screen coordinates differ from the window's own, so a position that
    // was never converted would show up.
    s.move(40, 30);
    s.show();
    選ぶ(s, "家族", "生年月日", 0);
    s.Text_0[0]->setText("H 12 01 02");
    QPoint 位置;
    MsgResponder r;
    // Registered before the press because the modal dialog holds up the mouse event until it
    // closes; the position has to be taken while it is open.
    testsupport::開いたら残りは棄却<DateEntryDialog>([&](DateEntryDialog* d) {
      位置 = d->pos();
      QTest::mouseClick(d->Com完了, Qt::LeftButton);
    });
    QTest::mousePress(s.Com日付入力1, Qt::LeftButton);
    const QPoint 下 = s.Text_0[0]->mapToGlobal(QPoint(0, s.Text_0[0]->height()));
    QCOMPARE(位置, QPoint(screen::twipsToPixelsX(s.日付位置().x()), screen::twipsToPixelsY(s.日付位置().y())));
    // One pixel of tolerance covers the rounding between twips and pixels.
    QVERIFY(qAbs(screen::twipsToPixelsX(s.日付位置().x()) - 下.x()) <= 1);
    QVERIFY(qAbs(screen::twipsToPixelsY(s.日付位置().y()) - 下.y()) <= 1);
    QCOMPARE(s.Text_0[0]->text(), QString("H 12 01 02"));
    QVERIFY2(r.件数() == 0, qPrintable(r.本文一覧().join('|')));
  }


  // An empty message column means that leaving the box must stay silent. The year 2000 is Heisei
  // 12, hence H 12 01 02.
  void valueBoxNormalisedOnLeaving_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::newRow("number with separators") << "顧客基本" << "家族数" << "1200" << "1,200" << "";
    QTest::newRow("not a number") << "顧客基本" << "家族数" << "abc" << "" << "";
    QTest::newRow("date in era form") << "家族" << "生年月日" << "2000/01/02" << "H 12 01 02" << "";
    QTest::newRow("empty date: nothing") << "家族" << "生年月日" << "" << "" << "";
    QTest::newRow("empty month: a message") << "クレジット" << "開始年月" << "" << "" << "入力間違い";
    QTest::newRow("text as typed") << "顧客基本" << "氏名" << "abc" << "abc" << "";
  }
  void valueBoxNormalisedOnLeaving() {
    QFETCH(QString, source);
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    ExtractionScreen s;
    選ぶ(s, source, item);
    s.Text_0[0]->setText(typed);
    MsgResponder r;
    // The handler is called directly, so neither a visible window nor a real change of focus is
    // needed.
    s.Text_0_LostFocus(0);
    QTEST(s.Text_0[0]->text(), "shown");
    // Works in both directions: an unexpected message fails, and so does a missing one.
    QCOMPARE(r.件数() > 0, !message.isEmpty());
    if (!message.isEmpty()) QVERIFY(r.本文一覧().first().startsWith(message));
  }

  void runNormalisesValues() {
    ExtractionScreen s;
    選ぶ(s, "顧客基本", "家族数", 2);
    s.Text_0[0]->setText("1,2");
    s.TXT保存先->setText("多い");
    MsgResponder r;
    s.Com抽出開始_Click();
    // The run strips separators instead of adding them: "1,2" is read as 12, where leaving a box
    // would format for display.
    QCOMPARE(s.Text_0[0]->text(), QString("12"));
    選ぶ(s, "家族", "生年月日", 2);
    s.Text_0[0]->setText("2000/1/1");
    s.TXT保存先->setText("若い");
    s.Com抽出開始_Click();
    QCOMPARE(r.件数(), 0);
    // The date is padded to a fixed width. As text 2000/1/1 would not sort properly among dates
    // such as 2000/01/02.
    QCOMPARE(s.Text_0[0]->text(), QString("2000/01/01"));
    QCOMPARE(testsupport::行一覧("SELECT 顧客ID FROM 若い"), QStringList{"100002"});
  }

 private:
  void 実行区分() {
    抽出試験::実行("INSERT INTO 地区TBL (地区ID, 地区名) VALUES ('12', '北町'), ('3', '南町')");
    ExtractionScreen s;
    選ぶ(s, "顧客基本", "地区");
    // The codes are right-aligned to four places and ordered as numbers: 3 comes before 12,
    // although as text '12' would come first.
    QCOMPARE(s.Combo条件データ[1]->itemText(0), QString("   3 南町"));
    QCOMPARE(s.Combo条件データ[1]->itemText(1), QString("  12 北町"));
    選ぶ(s, "顧客基本", "客層");
    QCOMPARE(s.Combo条件データ[2]->count(), 3);  // " ", "A", "B"
    選ぶ(s, "保有商品", "メーカー");
    QCOMPARE(s.Combo条件データ[0]->itemText(1), QString("0001 大型"));
  }
};

// The class is declared in this source, so its generated meta-object code is included below;
// without it the Q_OBJECT members would be undefined at link time.
TRELMONT_TEST_MAIN(TestExtractionScreen)
#include "tst_extraction_screen.moc"
