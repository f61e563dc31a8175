/*
 * Checks the window where the main product classes for sales totals are ticked, and the button
 * colours of some neighbouring windows. Each test gets a new temporary book with six classes,
 * fills the stored list directly by SQL, and then opens the window, which reads the table as it is
 * built. Ticks are changed by keyboard or by call, and the table is read back in writing order to
 * see what a save, a refusal, a close or a failure left behind.
 */
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/globals.h"
#include "masters/ui/main_classes_screen.h"
#include "masters/ui/scroll_pickers.h"
#include "masters/ui/supplier_register_screen.h"
#include "platform/screen.h"
#include "platform/ui/check_list.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::開いたら;

namespace {

const QString 登録確認 = QStringLiteral("販売主力商品リストを登録します");
const QString 登録完了 = QStringLiteral("販売主力商品のリストの登録　設定完了");

// Pads with zeros to the four characters of a class code: 5 becomes 0005 and 300 becomes 0300.
QString コード(int i) { return QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')); }

// Classes 0001 .. 件数 named 分類1, 分類2, ...
void 分類を作る(int 件数) {
  // All inserts share one transaction, and nothing stays without the commit at the end. The codes
  // must not exist yet.
  db::Transaction t(共通接続);
  for (int i = 1; i <= 件数; ++i)
    db::exec(共通接続, "INSERT INTO MT_分類1 VALUES (?, 'ｶﾅ', ?)", {コード(i), QStringLiteral("分類%1").arg(i)});
  t.commit();
}

// Replaces the whole stored list and writes the codes in the order given, so a test can store them
// out of order or name a class that does not exist.
void 登録しておく(const QStringList& codes) {
  db::exec(共通接続, "DELETE FROM 販売主力商品リスト");
  for (const QString& c : codes) db::exec(共通接続, "INSERT INTO 販売主力商品リスト (分類1ID) VALUES (?)", {c});
}

// The stored codes in the order they were written.
QStringList 表の中身() {
  QStringList codes;
  db::Query q(共通接続, "SELECT 分類1ID FROM 販売主力商品リスト ORDER BY rowid");
  while (q.next()) codes << q.text(0);
  return codes;
}

// A line reads like "0002  分類2", so its first four characters are the code. The result follows the
// order of the list, not that of the table.
QStringList 付いている行(const CheckList* l) {
  QStringList codes;
  for (int i = 0; i < l->件数(); ++i)
    if (l->選択(i)) codes << l->文字(i).left(4);
  return codes;
}

// Gives -1 when no line starts with the code.
int 行(const CheckList* l, const QString& code) {
  for (int i = 0; i < l->件数(); ++i)
    if (l->文字(i).startsWith(code)) return i;
  return -1;
}

// The user ticks or unticks a line with the space bar.
void 切替え(CheckList* l, const QString& code) {
  const int i = 行(l, code);
  // A failure here returns from this helper only; the calling test is marked failed but carries
  // on.
  QVERIFY2(i >= 0, qPrintable(code));
  l->現在位置設定(i);
  QTest::keyClick(l, Qt::Key_Space);
}

// Positions are whole pixels, so a value converted to twips can be slightly off the one asked for;
// the resize test allows for that.
int twipsY(const QWidget* w) { return int(screen::pixelsToTwipsY(w->y())); }
int twipsH(const QWidget* w) { return int(screen::pixelsToTwipsY(w->height())); }

}  // namespace

class TestMainClasses : public QObject {
  Q_OBJECT
 private slots:
  void init() {
    // Built anew for each test and each data row, so ticks saved by one never reach the next.
    // Class 0000 is in the book besides these six.
    books_ = std::make_unique<testsupport::TempBooks>();
    分類を作る(6);
  }
  // Runs after the test function has returned, when the screens it held as locals are already
  // gone, so the book is not closed under an open window.
  void cleanup() { books_.reset(); }

  void controls() {
    MainClassesScreen w;
    QCOMPARE(w.objectName(), "補_販売主力商品設定");
    QCOMPARE(w.windowTitle(), "販売主力商品設定");
    QCOMPARE(w.property("HelpContextID").toInt(), 104);
    QCOMPARE(w.findChild<QLabel*>("Label1")->text(), "売上集計用 主力商品の 品目設定");
    QCOMPARE(w.findChild<QLabel*>("Label2")->text(), "集計の対象とする商品種にチェックマークをつけて下さい");
    QCOMPARE(w.findChild<QPushButton*>("Com保存")->text(), "保　存");
    QCOMPARE(w.findChild<QPushButton*>("Comキャンセル")->text(), "閉じる");
    QVERIFY(w.findChild<CheckList*>("List1"));
  }

  // The main classes window's, the pickers' and the supplier register's
  // buttons show their orange flat on their faces, the caption readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("classes save") << "classes" << "Com保存";
    QTest::newRow("classes close") << "classes" << "Comキャンセル";
    QTest::newRow("staff register") << "staff" << "Com登録";
    QTest::newRow("staff OK") << "staff" << "ComOK";
    QTest::newRow("tax rate cancel") << "rate" << "Comキャンセル";
    QTest::newRow("suppliers all") << "suppliers" << "Com全仕入先";
    QTest::newRow("suppliers names") << "suppliers" << "Com全仕入先氏名のみ";
  }
  void buttonsShowTheirColour() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    // Set up before the window, so a message raised while it opens does not wait for somebody to
    // answer.
    MsgResponder r;
    std::unique_ptr<QWidget> s;
    if (window == "classes") s.reset(new MainClassesScreen);
    else if (window == "staff") s.reset(new StaffPicker);
    else if (window == "rate") s.reset(new TaxRatePicker);
    else s.reset(new SupplierRegisterScreen);
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    testsupport::面の色と字(s.get(), name, QColor(255, 192, 128));
  }

  // What the list shows and ticks for what the table holds.
  void load_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("ticked");
    QTest::newRow("nothing stored") << QStringList{} << QStringList{};
    // Stored in reverse on purpose: ticks come back in list order.
    QTest::newRow("stored classes ticked") << QStringList{"0005", "0002"} << QStringList{"0002", "0005"};
    QTest::newRow("deleted class not shown") << QStringList{"0003", "0099"} << QStringList{"0003"};
    QTest::newRow("0000 never listed") << QStringList{"0000", "0001"} << QStringList{"0001"};
  }
  void load() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, ticked);
    登録しておく(stored);
    MainClassesScreen w;
    QCOMPARE(w.List1->件数(), 6);
    QCOMPARE(w.List1->文字(0), "0001  分類1");
    QCOMPARE(w.List1->文字(5), "0006  分類6");
    QCOMPARE(付いている行(w.List1), ticked);
    // Ticking the stored classes must leave the current line and the scroll position at the top.
    QCOMPARE(w.List1->現在位置(), 0);
    QCOMPARE(w.List1->先頭位置(), 0);
  }

  void save_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("toggled");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("nothing ticked leaves it empty")
        << QStringList{"0002"} << QStringList{"0002"} << int(msgbox::vbYes) << QStringList{};
    // Ticked as 5, 2, 4 but written as 2, 4, 5: a save goes through the list from the top, not by
    // the order of ticking.
    QTest::newRow("rows in list order")
        << QStringList{} << QStringList{"0005", "0002", "0004"} << int(msgbox::vbYes) << QStringList{"0002", "0004", "0005"};
    QTest::newRow("untick one") << QStringList{"0001", "0003"} << QStringList{"0001"} << int(msgbox::vbYes)
                                << QStringList{"0003"};
    // Nothing is toggled, yet 0099 disappears: it has no line in the list, and a save writes only
    // ticked lines.
    QTest::newRow("deleted class goes") << QStringList{"0003", "0099"} << QStringList{} << int(msgbox::vbYes)
                                        << QStringList{"0003"};
    QTest::newRow("0000 goes") << QStringList{"0000", "0001"} << QStringList{} << int(msgbox::vbYes)
                               << QStringList{"0001"};
    QTest::newRow("No writes nothing") << QStringList{"0001"} << QStringList{"0002"} << int(msgbox::vbNo)
                                       << QStringList{"0001"};
  }
  void save() {
    QFETCH(QStringList, stored);
    QFETCH(QStringList, toggled);
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    登録しておく(stored);
    MsgResponder answers;
    answers.答え({answer});
    MainClassesScreen w;
    w.show();
    // A toggle reverses the tick, so a code that is already stored is unticked by it.
    for (const QString& c : toggled) 切替え(w.List1, c);
    QTest::mouseClick(w.Com保存, Qt::LeftButton);

    QCOMPARE(表の中身(), expected);
    const bool yes = answer == msgbox::vbYes;
    // Yes brings the question and then the completion notice; No stops after the question.
    QCOMPARE(answers.件数(), yes ? 2 : 1);
    QCOMPARE(answers.記録()[0].本文, 登録確認);
    QCOMPARE(answers.記録()[0].形式, msgbox::vbYesNo + msgbox::vbExclamation);
    if (yes) {
      QCOMPARE(answers.記録()[1].本文, 登録完了);
      QCOMPARE(answers.記録()[1].形式, int(msgbox::vbOKOnly));
    }
    // A save closes the screen; No leaves it open with its ticks.
    QCOMPARE(w.isVisible(), !yes);
  }

  void closeDiscards_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("閉じる") << false;
    QTest::newRow("Escape") << true;
  }
  void closeDiscards() {
    QFETCH(bool, escape);
    登録しておく({"0001"});
    MsgResponder answers;
    MainClassesScreen w;
    w.show();
    // One class is ticked and the stored one unticked, so a save made by mistake would leave 0002
    // in place of 0001.
    切替え(w.List1, "0002");
    切替え(w.List1, "0001");
    if (escape)
      QTest::keyClick(w.List1, Qt::Key_Escape);
    else
      QTest::mouseClick(w.Comキャンセル, Qt::LeftButton);
    QVERIFY(!w.isVisible());
    QCOMPARE(表の中身(), QStringList{"0001"});
    QCOMPARE(answers.件数(), 0);
  }

  // More stored codes than the old list of 200 held: every one is ticked
  // and kept by the next save.
  void manyStoredKept() {
    // The six classes made for each test would collide with the 300 about to be inserted; class
    // 0000 stays.
    db::exec(共通接続, "DELETE FROM MT_分類1 WHERE 分類1ID <> '0000'");
    分類を作る(300);
    QStringList stored;
    for (int i = 1; i <= 250; ++i) stored << コード(i);
    登録しておく(stored);
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    MainClassesScreen w;
    w.show();
    QCOMPARE(付いている行(w.List1), stored);
    w.List1->選択設定(行(w.List1, "0300"), true);
    // Scrolled away from the top before saving, so the save has to take in ticked lines far out of
    // view as well.
    w.List1->先頭位置設定(120);
    QCOMPARE(w.List1->先頭位置(), 120);
    QTest::mouseClick(w.Com保存, Qt::LeftButton);
    // The new class is the last line of the list, so it is expected after the 250 stored codes.
    QCOMPARE(表の中身(), stored << "0300");
  }

  // The delete and the inserts stand or fall together.
  void failedSaveKeepsTable() {
    登録しておく({"0001", "0002"});
    // The trigger refuses only 0004. By then the old rows are deleted and 0001 to 0003 written, so
    // the table comes back whole only if all of that is undone.
    db::execScript(共通接続, "CREATE TEMP TRIGGER 拒否 BEFORE INSERT ON 販売主力商品リスト "
                             "WHEN NEW.分類1ID = '0004' BEGIN SELECT RAISE(ABORT, '拒否'); END");
    MsgResponder answers;
    answers.答え({msgbox::vbYes});
    MainClassesScreen w;
    // Registered before exec, which runs the window's own loop; the ticks and the click happen
    // inside it, and the error must come out of exec to the caller.
    開いたら<MainClassesScreen>([](MainClassesScreen* s) {
      切替え(s->List1, "0003");
      切替え(s->List1, "0004");
      s->Com保存->click();
    });
    QVERIFY_THROWS_EXCEPTION(db::DbError, w.exec());
    QVERIFY(!w.isVisible());
    QCOMPARE(表の中身(), QStringList({"0001", "0002"}));
    // Only the question was shown; the completion notice must not follow a failed save.
    QCOMPARE(answers.件数(), 1);
  }

  void resize_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("moves");
    QTest::newRow("taller") << 9000 << true;
    QTest::newRow("lower") << 4000 << true;
    QTest::newRow("too low") << 1500 << false;
  }
  void resize() {
    QFETCH(int, height);
    QFETCH(bool, moves);
    MainClassesScreen w;
    // Taken before the resize: a window that is too low must keep exactly these values.
    const int listHeight = twipsH(w.List1), hintTop = twipsY(w.Label2);
    w.resize(w.width(), screen::twipsToPixelsY(height));
    QCoreApplication::sendPostedEvents();
    // Qt holds back the resize event of a hidden window until it is shown, so measure only after
    // this.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    if (moves) {
      // The list takes the window height less 1550 twips: 9000 gives 7450 and 4000 gives 2450. At
      // 1500 the result would be negative, so the layout is left alone. The 30 twips of slack are
      // two pixels at 96 dpi.
      QVERIFY(qAbs(twipsH(w.List1) - (height - 1550)) <= 30);
      QVERIFY(qAbs(twipsY(w.Label2) - (twipsY(w.List1) + twipsH(w.List1) + 100)) <= 30);
    } else {
      QCOMPARE(twipsH(w.List1), listHeight);
      QCOMPARE(twipsY(w.Label2), hintTop);
    }
    // Both buttons stay level with the hint, whether or not the layout moved.
    QCOMPARE(w.Com保存->y(), w.Label2->y());
    QCOMPARE(w.Comキャンセル->y(), w.Label2->y());
  }


 private:
  std::unique_ptr<testsupport::TempBooks> books_;
};

TRELMONT_TEST_MAIN(TestMainClasses)
#include "tst_main_classes.moc"
