/*
 * Drives the direct-mail layout editor, list, chooser and export windows through real widgets, and
 * checks texts, colours, beeps, files and database rows. The tests set up temporary books, save
 * layouts or lists through the helpers, queue the answers to file dialogs and messages, and
 * register a step for the window before opening it through the screen registry. That step runs on
 * the open window; the value the call returns and the stored rows are checked after it. Answers
 * and steps must therefore be in place before the click or call that uses them.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTableWidget>
#include <QTemporaryDir>
#include <memory>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "customers/ui/screens.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/dm_layout_lists.h"
#include "direct_mail/ui/screens.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::行一覧;

namespace {

// Answers every file choice with the next path.
struct FileAnswers {
  QStringList paths;
  dialogs::Handler previous;
  // Installing the handler hands back the one in force before, which the destructor puts back. The
  // handler holds a pointer to this object, so the object has to stay where it is and outlive any
  // file dialog it answers. Paths are used up from the front; an empty list gives no path at all.
  FileAnswers() {
    previous = dialogs::設定([this](const dialogs::要求&) -> std::optional<QString> {
      if (paths.isEmpty()) return std::nullopt;
      return paths.takeFirst();
    });
  }
  ~FileAnswers() { dialogs::設定(previous); }
};

// Saves a layout with 3 greeting lines and 10 individual lines, numbered from 0 through NO. The
// save's result tests false on success. A failing check here only leaves this helper: the test is
// marked failed, but its remaining lines still run.
void 文面作成(const QString& 名, const QString& 区分, const QString& 用紙 = QStringLiteral("A4")) {
  dm_layout::文面 d;
  d.区分TBL = 区分;
  d.用紙サイズ = 用紙;
  for (int i = 0; i < 3; ++i) d.挨拶文 << dm_layout::文行{.NO = i};
  for (int i = 0; i < 10; ++i) d.個別文 << dm_layout::文行{.NO = i};
  QVERIFY(!dm_layout::文面保存(名, d));
}

// Runs 手順 on the editor opened through its entry, cancelling what is left.
void 編集(const QStringList& 引数, std::function<void(DmLayoutEditor*)> 手順) {
  // Registered before the entry call below, because the editor opens within that call. A step that
  // saves may already have closed the editor, hence the visibility check before cancelling.
  testsupport::開いたら<DmLayoutEditor>([手順](DmLayoutEditor* e) {
    手順(e);
    if (e->isVisible()) e->Comキャンセル_Click();
  });
  // The arguments are, in order, mode (新規 or 修正), layout kind, layout name and paper. The name is
  // empty for a new layout, and the tests type one before saving.
  QWidget* w = screen_registry::作成(QStringLiteral("顧客_DM文面編集"));
  screen_registry::呼出し(w, QStringLiteral("文面編集入口"), 引数);
}

// Reduces the source path shown for slot i to its file name; an empty slot gives an empty string.
QString 元(DmLayoutEditor* e, int i) { return QFileInfo(e->画像[size_t(i)].Lbl取得先フォルダ->text()).fileName(); }

// A catalogued customer list of the source table.
void 名簿作成(const QString& 名, const QString& 元表, const QString& 項目 = QStringLiteral("全体")) {
  db::exec(共通接続, "INSERT INTO 抽出済み題名 (フアイル名, 抽出元テーブル, 項目) VALUES (?, ?, ?)", {名, 元表, 項目});
}

// Finds the row of the name in a layout grid.
int 行of(QTableWidget* t, const QString& 名) {
  // Compares with column 1, which must hold an item in each row it passes. Gives -1 when no row
  // matches.
  for (int r = 0; r < t->rowCount(); ++r)
    if (t->item(r, 1)->text() == 名) return r;
  return -1;
}

// The open DM printing screen as the list sees it.
class DmPrintStandIn : public QWidget, public DmPrintLink {
 public:
  QString 名;
  bool 消去 = false;
  QString 表示中文面名() const override { return 名; }
  void 文面表示クリアー() override {
    名.clear();
    消去 = true;
  }
};

}  // namespace

// Qt Test runs the private slots as tests and feeds each one from the slot of the same name ending
// in _data, if there is one. Tests create their own TempBooks, so no rows or files carry over. A
// check that fails inside a lambda returns from that lambda alone; the test code after it goes on.
class TestDmLayoutScreens : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the tests. Screens are later created by name, so both groups have to be
  // registered by then.
  void initTestCase() {
    顧客画面登録();
    DM画面登録();
  }

  // The layout list, chooser, export and import windows' buttons show their
  // light orange flat on their faces, the caption readable on it.
  void buttonsShowTheirColour_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::newRow("list new") << "list" << "Com文面新規編集";
    QTest::newRow("list delete") << "list" << "Com削除";
    QTest::newRow("list close") << "list" << "Com文面閉じる";
    QTest::newRow("chooser decide") << "chooser" << "Com文面決定";
    QTest::newRow("export start") << "export" << "Com持出開始";
    QTest::newRow("import start") << "import" << "Com取込み";
  }
  void buttonsShowTheirColour() {
    QFETCH(QString, window);
    QFETCH(QString, name);
    testsupport::TempBooks b;
    MsgResponder m;
    std::unique_ptr<QWidget> s;
    if (window == "list") s.reset(new DmLayoutListScreen);
    else if (window == "chooser") s.reset(new DmLayoutChooser);
    else if (window == "export") s.reset(new DmLayoutExport);
    else s.reset(new DmLayoutImport);
    // The face is checked only after the window has been exposed. The window is declared after the
    // books and the responder, so it is destroyed before them.
    s->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    testsupport::面の色と字(s.get(), name, QColor(255, 224, 192));
  }

  void picturesInSlotsTwoAndSevenRoundTrip() {
    testsupport::TempBooks b;
    QTemporaryDir 外;
    QVERIFY(testsupport::書出し(外.filePath("mark.WMF"), testsupport::試験メタファイル()));
    QVERIFY(testsupport::試験画像(外.filePath("shop.jpg"), "JPG"));
    QVERIFY(testsupport::書出し(外.filePath("memo.txt"), "not a picture"));
    FileAnswers fa;
    // Taken in this order by the three import clicks below: the metafile for slot 2, the text file
    // refused for slot 7, then the JPEG for the same slot 7.
    fa.paths = {外.filePath("mark.WMF"), 外.filePath("memo.txt"), 外.filePath("shop.jpg")};
    MsgResponder m;
    編集({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      e->TXT_FNAME->setText("絵入り");
      e->Option画像タブ->click();
      e->画像[2].Option画像SUB->click();
      e->Com画像取込み_Click();
      QCOMPARE(e->画像[2].Txtロゴ横幅->text(), QString("2000"));
      QCOMPARE(e->画像[2].Txtロゴ高さ->text(), QString("2000"));
      QVERIFY(e->画像[2].Checkロゴ表示有無->isChecked());
      e->画像[7].Option画像SUB->click();
      e->Com画像取込み_Click();  // the text file: refused, slot unchanged
      QCOMPARE(m.本文一覧().value(0), QString("利用できないデータです"));
      QVERIFY(e->画像[7].Lbl取得先フォルダ->text().isEmpty());
      e->Com画像取込み_Click();
      QVERIFY(!e->Picture画像[7]->isHidden());
      // Queued before the click, since saving asks its question during it. In these tests 6
      // answers yes and 7 answers no.
      m.答え({6});
      e->Com保存->click();
    });
    // NO is the slot itself, not a running count: the pictures stay at 2 and 7 with the gap
    // between them. The second run of the editor then proves that they load back into those slots
    // and leave the other eight empty.
    QCOMPARE(行一覧("SELECT NO, 画像ファイル名, サイズX, サイズY FROM DM画像データ ORDER BY NO"),
             QStringList({"2|mark.WMF|2000|2000", "7|shop.jpg|2000|2000"}));
    QVERIFY(QFile::exists(b.dataFolder() + "ZUG/mark.WMF"));
    編集({"修正", "顧客基本", "絵入り", "A4"}, [&](DmLayoutEditor* e) {
      QCOMPARE(元(e, 2), QString("mark.WMF"));
      QCOMPARE(元(e, 7), QString("shop.jpg"));
      for (int i : {0, 1, 3, 4, 5, 6, 8, 9}) QVERIFY(元(e, i).isEmpty());
      QVERIFY(!e->画像[2].Image1.isNull());
    });
  }

  void reordering_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("answer");  // 6 front, 7 back; 0 = Shift + press on slot "to"
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expected");
    const QStringList 五{"p0", "p1", "p2", "p3", "p4"};
    // Sending p1 to the back puts it in slot 9, the last of ten, and p2 to p4 each move one slot
    // forward. Slots 4 to 8 end up empty.
    QTest::newRow("back from slot 1") << 1 << 7 << 9
                                      << QStringList{"p0", "p2", "p3", "p4", "", "", "", "", "", "p1"};
    QTest::newRow("front from slot 4") << 4 << 6 << 0
                                       << QStringList{"p4", "p0", "p1", "p2", "p3", "", "", "", "", ""};
    // The caption counts from 1, so 画像6 is slot 5. p1 lands there, and the slots between close up:
    // p2, p3 and p4 take 1 to 3, and the empty slot 5 becomes slot 4.
    QTest::newRow("Shift press on 画像6 from slot 1") << 1 << 0 << 5
                                                     << QStringList{"p0", "p2", "p3", "p4", "", "p1", "", "", "", ""};
    QTest::newRow("cancel") << 2 << 2 << 2 << QStringList{"p0", "p1", "p2", "p3", "p4", "", "", "", "", ""};
  }
  void reordering() {
    QFETCH(int, from);
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    testsupport::TempBooks b;
    QTemporaryDir 外;
    FileAnswers fa;
    for (int i = 0; i < 5; ++i) {
      QVERIFY(testsupport::試験画像(外.filePath(QString("p%1.bmp").arg(i)), "BMP"));
      fa.paths << 外.filePath(QString("p%1.bmp").arg(i));
    }
    testsupport::BeepCounter beeps;
    編集({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      e->Option画像タブ->click();
      for (int i = 0; i < 5; ++i) {
        e->画像[size_t(i)].Option画像SUB->click();
        e->Com画像取込み_Click();
      }
      e->画像[size_t(from)].Option画像SUB->click();
      int asked = 0;
      // Replaces the editor's front-or-back question with a hook that counts the calls and returns
      // the row's answer. It refers to locals of this lambda, so it is set back to nullptr before
      // they go out of scope.
      DmLayoutEditor::前後確認 = [&](const QString& s) {
        ++asked;
        // QVERIFY returns without a value on failure, which a function returning int cannot do, so
        // it sits in a lambda of its own.
        [&] { QVERIFY(s.contains("最前面へ　又　は最背面へ 移動します")); }();
        return answer;
      };
      const int 前 = beeps.count;
      if (answer == 0) {
        QFETCH(int, to);
        QTest::mouseClick(e->画像[size_t(to)].Option画像SUB, Qt::LeftButton, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(元(e, 1), QString("p1.bmp"));  // Shift + Ctrl: no re-ordering
        // Selects the source slot again after the click on the target, so that the Shift press
        // moves the intended picture. The beep count was taken before both, so the expected single
        // beep also shows that the Shift + Ctrl click was silent.
        e->画像[size_t(from)].Option画像SUB->click();
        QTest::mousePress(e->画像[size_t(to)].Option画像SUB, Qt::LeftButton, Qt::ShiftModifier);
        QCOMPARE(beeps.count, 前 + 1);
      } else {
        QTest::mouseDClick(e->画像[size_t(from)].Option画像SUB, Qt::LeftButton);
        QCOMPARE(asked, 1);
      }
      DmLayoutEditor::前後確認 = nullptr;
      QStringList got;
      // Reads all ten slots, so a picture lost, doubled or moved by one slot too many shows up as
      // well.
      for (int i = 0; i < 10; ++i) got << QFileInfo(元(e, i)).completeBaseName();
      QCOMPARE(got, expected);
      // A double-click on an empty slot only beeps.
      const int b2 = beeps.count;
      QTest::mouseDClick(e->画像[8].Option画像SUB, Qt::LeftButton);
      if (expected[8].isEmpty()) QCOMPARE(beeps.count, b2 + 1);
    });
  }

  void sizeBoxes_data() {
    QTest::addColumn<QString>("orientation");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("start");  // "w x h"
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");  // "w x h" afterwards
    // Widths are held between 200 and a maximum set by the paper's orientation: 30000 becomes
    // 13680 in portrait and 19368 in landscape. Letters end at the minimum, as a too small number
    // does.
    QTest::newRow("below minimum") << "縦置き" << false << "2000x2000" << "50" << "200x2000";
    QTest::newRow("above maximum, portrait") << "縦置き" << false << "2000x2000" << "30000" << "13680x2000";
    QTest::newRow("above maximum, landscape") << "横置き" << false << "2000x1000" << "30000" << "19368x1000";
    QTest::newRow("letters") << "縦置き" << false << "2000x2000" << "abc" << "200x2000";
    // The start ratio is 4000 to 2000, so typing a width of 6000 carries the height to 3000.
    QTest::newRow("keep aspect") << "縦置き" << true << "4000x2000" << "6000" << "6000x3000";
    // Keep-aspect is off in this row, yet the typed 3000 is expected to be turned down: the size
    // stays 2000x10000 and there is one beep.
    QTest::newRow("counterpart too tall") << "横置き" << false << "2000x10000" << "3000" << "2000x10000";
  }
  void sizeBoxes() {
    QFETCH(QString, orientation);
    QFETCH(bool, keep);
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    testsupport::TempBooks b;
    testsupport::BeepCounter beeps;
    編集({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      e->Combo用紙向き->setEditText(orientation);
      // Comes before the sizes are filled in, because the maximum width depends on the
      // orientation.
      e->用紙向き_Click();
      auto& g = e->画像[3];
      e->Option画像タブ->click();
      e->画像[3].Option画像SUB->click();
      const QStringList s = start.split('x');
      // Boxes and sliders both get the start size, so that they agree before the edit begins.
      g.Txtロゴ横幅->setText(s[0]);
      g.Txtロゴ高さ->setText(s[1]);
      g.Slider横幅->setValue(s[0].toInt());
      g.Slider高さ->setValue(s[1].toInt());
      g.Check縦横比維持->setChecked(keep);
      // Called while the boxes still hold the start size, then the new text is set and the
      // lost-focus handler called directly. This plays one edit of the width box without relying
      // on real keyboard focus.
      e->サイズ入力開始(3, false);
      g.Txtロゴ横幅->setText(typed);
      const int 前 = beeps.count;
      e->Txtロゴ横幅_LostFocus(3);
      QCOMPARE(g.Txtロゴ横幅->text() + "x" + g.Txtロゴ高さ->text(), result);
      // Whatever the box was corrected to, the slider must show the same value.
      QCOMPARE(g.Slider横幅->value(), g.Txtロゴ横幅->text().toInt());
      if (QTest::currentDataTag() == QString("counterpart too tall")) QCOMPARE(beeps.count, 前 + 1);
    });
  }

  // Keep-aspect ticked, ratio 2 on a portrait page: the width slider
  // dragged up carries the height to its maximum; the move after that beeps
  // once and fixes the stop, the moves past it snap back without a sound, a
  // move below it couples again. By mouse and by the bar's page steps.
  void keepAspectStopBeepsOnce_data() {
    QTest::addColumn<bool>("引き");
    QTest::newRow("dragged") << true;
    QTest::newRow("page steps") << false;
  }
  void keepAspectStopBeepsOnce() {
    QFETCH(bool, 引き);
    testsupport::TempBooks b;
    testsupport::BeepCounter beeps;
    編集({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      e->Option画像タブ->click();
      auto& g = e->画像[3];
      g.Option画像SUB->click();
      g.Slider横幅->setValue(5000);
      g.Slider高さ->setValue(10000);
      // Ticked after both sliders are set, so the proportion to keep is 5000 to 10000, a height of
      // twice the width.
      g.Check縦横比維持->setChecked(true);
      QSlider* s = g.Slider横幅;
      const int 前 = beeps.count;
      if (引き) {
        // Marks the handle as held, so the positions that follow count as a drag. They run from
        // 5000 to 13000 in steps of 100, well past the point where the height reaches its maximum.
        s->setSliderDown(true);
        for (int x = 5000; x <= 13000; x += 100) s->setSliderPosition(x);
      } else {
        // Forty page steps are meant to overrun the stop too. Events are processed after each one,
        // so work the editor has queued is done before the next step.
        for (int k = 0; k < 40; ++k) {
          s->triggerAction(QAbstractSlider::SliderPageStepAdd);
          QCoreApplication::processEvents();
        }
      }
      // Exactly one beep over the whole run, although many moves come after the stop.
      QCOMPARE(beeps.count, 前 + 1);
      QCOMPARE(g.Slider高さ->value(), g.Slider高さ->maximum());
      const int 止 = s->value();
      // A click on the bar takes the proportions after its first step.
      QVERIFY2(止 > 9600 && 止 < 10600, qPrintable(QString::number(止)));
      if (引き) {
        // Below the stop the height follows again at ratio 2: with a stop at 10000, the width 9400
        // would give a height of 18800. The final beep count shows that this move makes no sound.
        s->setSliderPosition(止 - 600);
        QCOMPARE(g.Slider高さ->value(), 2 * (止 - 600));
        s->setSliderDown(false);
      }
      QCOMPARE(beeps.count, 前 + 1);
    });
  }

  void keepOnPage_data() {
    QTest::addColumn<double>("width");  // mm
    QTest::addColumn<double>("left");
    QTest::addColumn<QString>("shown");
    // Both corrected rows leave the picture's right edge at 15 mm: -25 + 40 here, and 5 + 10 in
    // the next row. A picture already inside keeps its position.
    QTest::newRow("hangs 10 mm inside") << 40.0 << -30.0 << "-25.0";
    QTest::newRow("narrow at the edge") << 10.0 << 0.0 << "5.0";
    QTest::newRow("inside") << 40.0 << 30.0 << "30.0";
  }
  void keepOnPage() {
    QFETCH(double, width);
    QFETCH(double, left);
    QFETCH(QString, shown);
    testsupport::TempBooks b;
    編集({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      auto& g = e->画像[0];
      // Turns millimetres into the unit of the size box: 40 mm becomes 2268. The position boxes
      // take millimetres directly.
      g.Txtロゴ横幅->setText(QString::number(width * 56.7));
      g.Txtロゴ高さ->setText("2000");
      g.Txtロゴ_X->setText(QString::number(left));
      g.Txtロゴ_Y->setText("30");
      e->画像位置確定(0, false);
      QCOMPARE(g.Txtロゴ_X->text(), shown == "5.0" ? QString("5.0") : shown);
      // Typed positions show without a leading zero.
      g.Txtロゴ_Y->setText("0.5");
      // The second argument is true for a position the user typed. The call above passes false and
      // shows 5.0 with its decimal, while this one turns 0.5 into .5.
      e->画像位置確定(0, true);
      QCOMPARE(g.Txtロゴ_Y->text(), QString(".5"));
    });
  }

  void chooserFitsTheListKind_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("layoutKind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("purchases, purchases layout") << "購入記録" << "購入記録" << true;
    // A basic layout also serves a purchase list, but not the other way round: a basic customer
    // list refuses a purchases layout. Purchases and owned goods do not mix either.
    QTest::newRow("purchases, basic layout") << "購入記録" << "顧客基本" << true;
    QTest::newRow("purchases, owned-goods layout") << "購入記録" << "保有記録" << false;
    QTest::newRow("basic list, purchases layout") << "MT_顧客台帳" << "購入記録" << false;
    QTest::newRow("owned goods, owned-goods layout") << "保有商品" << "保有記録" << true;
  }
  void chooserFitsTheListKind() {
    QFETCH(QString, source);
    QFETCH(QString, layoutKind);
    QFETCH(bool, accepted);
    testsupport::TempBooks b;
    名簿作成("春の名簿", source);
    文面作成("案内", layoutKind, "");
    // Clears the paper size of the layout saved so far. 表示中 is saved afterwards and so keeps its
    // A4.
    db::exec(共通接続, "UPDATE DM用紙向きデータ SET 用紙サイズ = NULL");
    文面作成("表示中", "顧客基本");
    MsgResponder m;
    testsupport::BeepCounter beeps;
    auto* w = screen_registry::作成(QStringLiteral("顧客_DM文面データ選択"));
    testsupport::開いたら残りは棄却<DmLayoutChooser>([&](DmLayoutChooser* c) {
      const int r = 行of(c->MSHFlexGrid2, "案内");
      QVERIFY(r >= 0);
      // A layout without a paper size is listed as A4, and the same A4 is returned in the result
      // below, although the caller passes 葉書.
      QCOMPARE(c->MSHFlexGrid2->item(r, 4)->text(), QString("A4"));
      // The fit is visible before anything is chosen: a fitting layout has a bold name and a green
      // first cell, the other a plain name and grey text in column 2.
      QCOMPARE(c->MSHFlexGrid2->item(r, 1)->font().bold(), accepted);
      if (!accepted) QCOMPARE(c->MSHFlexGrid2->item(r, 2)->foreground().color(), QColor(136, 136, 136));
      else QCOMPARE(c->MSHFlexGrid2->item(r, 0)->background().color(), QColor(160, 255, 160));
      // The layout shown already is refused first.
      c->Com文面決定->click();
      QVERIFY(m.本文一覧().value(0).contains("[ 表示中 ] は 既に 表示されています"));
      c->行押下(r);
      c->Com文面決定->click();
    });
    // The call returns once the chooser is done, with the layout's name and paper, or キャンセル in
    // first place. The refusal is message 1, since message 0 is the one about the layout already
    // shown.
    const QStringList 結果 =
        screen_registry::呼出し(w, QStringLiteral("FUN文面選択"), {"春の名簿", "表示中", "葉書"}).toStringList();
    if (accepted) {
      QCOMPARE(結果, QStringList({"案内", "A4"}));
    } else {
      QCOMPARE(結果.value(0), QString("キャンセル"));
      QVERIFY(m.本文一覧().value(1).startsWith("[ 春の名簿 ] の 名簿には\r\r[ 案内 ] の 文面ファイルは 対応してません"));
      QVERIFY(beeps.count >= 1);
    }
    delete w;
  }

  void chooserCancelsEveryWay_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("button") << "button";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("frame") << "frame";
  }
  void chooserCancelsEveryWay() {
    QFETCH(QString, how);
    testsupport::TempBooks b;
    名簿作成("名簿", "MT_顧客台帳");
    文面作成("甲", "顧客基本");
    auto* w = screen_registry::作成(QStringLiteral("顧客_DM文面データ選択"));
    testsupport::開いたら残りは棄却<DmLayoutChooser>([](DmLayoutChooser* c) {
      c->行押下(0);
      c->Com文面決定->click();
    });
    // A first run that does choose 甲. The same chooser is opened again below, so a cancel that
    // left the earlier result standing would return 甲 and fail.
    QCOMPARE(screen_registry::呼出し(w, "FUN文面選択", {"名簿", "", ""}).toStringList().value(0), QString("甲"));
    testsupport::開いたら<DmLayoutChooser>([how](DmLayoutChooser* c) {
      // A row is picked before each way of leaving, to show that a selection alone is not taken as
      // the choice.
      c->行押下(0);
      if (how == "button") c->Com文面閉じる->click();
      else if (how == "Esc") QTest::keyClick(c, Qt::Key_Escape);
      else c->close();
    });
    QCOMPARE(screen_registry::呼出し(w, "FUN文面選択", {"名簿", "", ""}).toStringList().value(0), QString("キャンセル"));
    delete w;
  }

  // Fresh books hold no layouts: there is nothing to choose or export, but importing must stay
  // possible.
  void chooserWithoutLayouts() {
    testsupport::TempBooks b;
    DmLayoutChooser c;
    c.文面リスト表示();
    QVERIFY(!c.Com文面データ持出し->isEnabled());
    QVERIFY(!c.Com文面決定->isEnabled());
    QVERIFY(c.Com文面データ取込み->isEnabled());
  }

  void exportRefusesBookFolders_data() {
    QTest::addColumn<QString>("folder");  // relative to the test root; "/" the file system's root
    QTest::addColumn<QString>("message");  // start of the message; empty = accepted
    // Neither a row nor a folder is given here, and the message is about the missing selection, so
    // that is checked before the folder.
    QTest::newRow("no layout picked") << "" << "ファイルを選択して下さい";
    QTest::newRow("root") << "/" << "/ドライブに直接データを作成できません";
    QTest::newRow("data folder") << "DB_DATA13" << "DB_DATA13/ フォルダーは 既存の帳簿データが";
    // The path goes out of the data folder and back into a subfolder. The message still names
    // DB_DATA13, so it is the resolved location that counts, not the text of the path.
    QTest::newRow("inside it, by another path") << "DB_DATA13/../DB_DATA13/ZUG" << "DB_DATA13/ フォルダーは";
    // The name merely begins with the same letters. This folder lies beside the data folder and
    // must be accepted, which a plain comparison of leading text would get wrong.
    QTest::newRow("same letters, outside") << "DB_DATA13x" << "文面データ [ 甲 ] を 持出し";
  }
  void exportRefusesBookFolders() {
    QFETCH(QString, folder);
    QFETCH(QString, message);
    testsupport::TempBooks b;
    文面作成("甲", "顧客基本");
    QDir().mkpath(b.dataFolder() + "ZUG");
    QDir().mkpath(b.root() + "/DB_DATA13x");
    MsgResponder m;
    m.答え({7});  // No to the question: nothing is copied
    DmLayoutExport x;
    if (!folder.isEmpty()) x.行押下(0);
    x.フォルダ変更(folder == "/" ? "/" : folder.isEmpty() ? QString() : b.root() + "/" + folder);
    x.Com持出開始_Click();
    const QString 文 = m.本文一覧().value(0);
    // The message may begin with the full path of the temporary folder, so finding the expected
    // text anywhere in it is enough.
    QVERIFY2(文.startsWith(message) || 文.contains(message), qPrintable(文));
    const bool 受付 = message.startsWith("文面データ");
    // In the accepted row 文面用データ.mdb is expected in the target folder even though the question was
    // answered no; in the refused rows it must not appear there. The data folder must not receive
    // one in any row.
    QCOMPARE(QFile::exists(b.root() + "/DB_DATA13x/文面用データ.mdb"), 受付);
    QVERIFY(!QFile::exists(b.dataFolder() + "文面用データ.mdb"));
  }

  void listDeletesAndClearsTheDmScreen_data() {
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("cleared");
    QTest::newRow("the deleted layout") << "甲" << true;
    QTest::newRow("another layout") << "乙" << false;
  }
  void listDeletesAndClearsTheDmScreen() {
    QFETCH(QString, shown);
    QFETCH(bool, cleared);
    testsupport::TempBooks b;
    文面作成("甲", "顧客基本");
    文面作成("乙", "顧客基本");
    DmPrintStandIn dm;
    dm.setObjectName("顧客_DM印刷");
    dm.名 = shown;
    // Named and shown before the list opens, so that the list can find it as the open printing
    // screen.
    dm.show();
    MsgResponder m;
    testsupport::開いたら残りは棄却<DmLayoutListScreen>([&](DmLayoutListScreen* s) {
      QCOMPARE(s->MSHFlexGrid2->item(0, 1)->text(), QString("乙"));  // newest first
      QVERIFY(s->Com削除->isEnabled());
      s->Com削除->click();
      QCOMPARE(m.本文一覧().value(0), QString("削除するファイルを 先に 選択して下さい"));
      s->行押下(行of(s->MSHFlexGrid2, "甲"));
      // Answering no must leave both rows in place. The row is then pressed again before the
      // second try, which is answered yes.
      m.答え({7});
      s->Com削除->click();
      QCOMPARE(s->MSHFlexGrid2->rowCount(), 2);
      s->行押下(行of(s->MSHFlexGrid2, "甲"));
      m.答え({6});
      s->Com削除->click();
      QCOMPARE(s->MSHFlexGrid2->rowCount(), 1);
      QVERIFY(s->Lbl文面ファイル名->text().isEmpty());
      QCOMPARE(dm.消去, cleared);
      // The printing screen's result has been checked by now, so the last deletion runs with it
      // hidden. With no layout left, delete and re-edit must both be disabled.
      dm.hide();
      s->行押下(0);
      m.答え({6});
      s->Com削除->click();
      QVERIFY(!s->Com削除->isEnabled());
      QVERIFY(!s->Com文面再編集->isEnabled());
    });
    auto* w = screen_registry::作成(QStringLiteral("顧客_DM文面データ編集リスト"));
    screen_registry::開く(w, "文面選択", {}, true);
    QCOMPARE(行一覧("SELECT count(*) FROM DM用紙向きデータ"), QStringList({"0"}));
  }

  // The rows are gone once the deletion commits: a clean-up after it that
  // fails says so after the deletion, and the list goes on as after one.
  void listDeletionStandsWhenTheCleanUpFails() {
    testsupport::TempBooks b;
    文面作成("甲", "顧客基本");
    文面作成("乙", "顧客基本");
    // Gives 甲 a picture, so that its deletion leaves a file name for the clean-up to deal with.
    db::exec(共通接続, "INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名, POSX, POSY, サイズX, サイズY, 表示有無) "
                       "VALUES ('甲', 0, 'gone.jpg', 0, 0, 500, 500, 1)");
    // In SQLite a temporary view hides a table of the same name. This one has only the column ID,
    // so a statement that asks for any other column of it fails, and that makes the clean-up fail.
    db::exec(共通接続, "CREATE TEMP VIEW 請求書ロゴデータ AS SELECT 1 AS ID");
    DmPrintStandIn dm;
    dm.setObjectName("顧客_DM印刷");
    dm.名 = "甲";
    dm.show();
    MsgResponder m;
    testsupport::開いたら残りは棄却<DmLayoutListScreen>([&](DmLayoutListScreen* s) {
      s->行押下(行of(s->MSHFlexGrid2, "甲"));
      m.答え({6});
      s->Com削除->click();
      // The two messages are the question before the deletion and the notice after it.
      QCOMPARE(m.件数(), 2);
      QVERIFY2(m.本文一覧()[1].startsWith("文面 [ 甲 ] は 削除しました\r\r使われなくなった 画像ファイルの 整理が 出来ませんでした\r\r"),
               qPrintable(m.本文一覧()[1]));
      QCOMPARE(s->MSHFlexGrid2->rowCount(), 1);
      QVERIFY(s->Lbl文面ファイル名->text().isEmpty());
      QVERIFY(dm.消去);
    });
    auto* w = screen_registry::作成(QStringLiteral("顧客_DM文面データ編集リスト"));
    screen_registry::開く(w, "文面選択", {}, true);
    // Reads both tables at once: 乙 remains as a layout, and the picture row of 甲 is gone together
    // with its layout row.
    QCOMPARE(行一覧("SELECT F_NAME FROM DM用紙向きデータ UNION ALL SELECT F_NAME FROM DM画像データ"), QStringList({"乙"}));
    // The failed clean-up must not leave a transaction open on the shared connection.
    QCOMPARE(共通接続.transactionDepth(), 0);
  }
};

// The test class is declared in this source file itself, so its moc file has to be included here
// as well.
TRELMONT_TEST_MAIN(TestDmLayoutScreens)
#include "tst_dm_layout_screens.moc"
