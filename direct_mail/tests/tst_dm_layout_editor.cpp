/*
 * Drives the layout editor as a user would and checks the message boxes, the arguments it hands
 * back and the rows it stores. Most tests go through 開く, which opens the editor by its registered
 * entry, runs the test's steps while the window is up and cancels whatever is left open. The
 * others build a DmLayoutEditor directly, where no entry or page is needed. Layouts are stored
 * beforehand by 文面作成 in a temporary book that is renewed for each run, and MsgResponder supplies
 * the answers and records the texts. The database and the folder are reached through the globals
 * 共通接続 and データ領域パス.
 */
#include <QtTest>

#include <QApplication>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "customers/ui/screens.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/screens.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::行一覧;
using 種類 = DmLayoutEditor::種類;

namespace {

// Opens the editor through its entry, runs 手順 on it and cancels what is
// left open; gives back the four arguments as the entry left them.
QStringList 開く(const QStringList& 引数, std::function<void(DmLayoutEditor*)> 手順) {
  // The steps must be registered before the entry is called, because the entry does not return
  // until the editor has closed.
  testsupport::開いたら<DmLayoutEditor>([手順](DmLayoutEditor* e) {
    手順(e);
    // Without this the entry would wait for ever after steps that leave the window open. That
    // includes steps ended early by a failed check, since a failed QCOMPARE returns only from the
    // lambda.
    if (e->isVisible()) e->Comキャンセル_Click();
  });
  QWidget* w = screen_registry::作成(QStringLiteral("顧客_DM文面編集"));
  // The four arguments are edit mode, list kind, layout name and paper size. After a save, item 2
  // holds the saved name; after a cancel it holds "キャンセル".
  const QStringList r = screen_registry::呼出し(w, QStringLiteral("文面編集入口"), 引数).toStringList();
  // The window goes by itself once its entry has returned.
  return r;
}

// A stored layout of the kind with one common line typed.
void 文面作成(const QString& 名, const QString& 共通文 = QStringLiteral("旧い文"), const QString& 区分 = QStringLiteral("顧客基本")) {
  dm_layout::文面 d;
  d.区分TBL = 区分;
  d.用紙サイズ = QStringLiteral("A4");
  for (int i = 0; i < 50; ++i) d.共通文 << dm_layout::文行{.NO = i, .コメント = i == 0 ? 共通文 : QString()};
  for (int i = 0; i < 3; ++i) d.挨拶文 << dm_layout::文行{.NO = i, .サイズ = 12};
  for (int i = 0; i < 10; ++i) d.個別文 << dm_layout::文行{.NO = i};
  QVERIFY(!dm_layout::文面保存(名, d));
}

QString 共通文0(const QString& 名) {
  return db::scalar(共通接続, "SELECT コメント FROM DM共通文データ WHERE F_NAME = ? AND NO = 0", {名}).toString();
}

// A stored layout has one heading row, so 1 means saved without a duplicate and 0 means nothing
// was saved.
int 見出し数(const QString& 名) {
  return db::scalar(共通接続, "SELECT count(*) FROM DM用紙向きデータ WHERE F_NAME = ?", {名}).toInt();
}

// Picks the item with the arrow key, as a person does.
void 選ぶ(QComboBox* c, const QString& 項目) {
  // The item must not be the first one, because the key press needs an item above it to start
  // from.
  const int i = c->findText(項目);
  QVERIFY(i > 0);
  c->setCurrentIndex(i - 1);
  // A real key press makes the combo box emit its signals for a choice by the user;
  // setCurrentIndex alone does not emit activated.
  QTest::keyClick(c, Qt::Key_Down);
  QCOMPARE(c->currentIndex(), i);
}

}  // namespace

class TestDmLayoutEditor : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  // 開く creates the editor by name, so the screens have to be registered before the first test.
  void initTestCase() {
    顧客画面登録();
    DM画面登録();
  }
  // Runs before each test function and each of its data rows, so settings and layouts written by
  // one run are not seen by the next.
  void init() { books_ = std::make_unique<testsupport::TempBooks>(); }
  void cleanup() { books_.reset(); }

  // The answers 6 and 7 are Yes and No. The table fixes when a question is asked: the button saves
  // a new name without one, Enter asks first, the name the editor opened with asks about
  // overwriting, and another existing name asks about replacing that layout. No leads to a cancel
  // in the arguments.
  void saveRoads_data() {
    QTest::addColumn<QString>("名");
    QTest::addColumn<bool>("Enterで");
    QTest::addColumn<QList<int>>("答え");
    QTest::addColumn<QStringList>("質問");
    QTest::addColumn<QString>("結果");
    QTest::addColumn<QString>("C");  // common line 0 of C afterwards
    const QString 上書き = QStringLiteral("上書き保存します。　よろしいですか");
    const QString 書換え = QStringLiteral("既に 同名の文面のファイルが 有ります\r\r既存の [ C ] は 書換えられます\r\r書換えよろしいですか");
    QTest::newRow("A over A") << "A" << false << QList<int>{6} << QStringList{上書き} << "A" << "Cの文";
    QTest::newRow("A as new B, button") << "B" << false << QList<int>{} << QStringList{} << "B" << "Cの文";
    QTest::newRow("A as new B, Enter") << "B" << true << QList<int>{6} << QStringList{"文面データを保存します"} << "B" << "Cの文";
    QTest::newRow("A over C, yes") << "C" << false << QList<int>{6} << QStringList{書換え} << "C" << "Aの文";
    QTest::newRow("A over C, no") << "C" << false << QList<int>{7} << QStringList{書換え} << "キャンセル" << "Cの文";
    QTest::newRow("blanks trimmed, Enter") << "  B  " << true << QList<int>{6} << QStringList{"文面データを保存します"} << "B" << "Cの文";
    QTest::newRow("A over A, no") << "A" << false << QList<int>{7} << QStringList{上書き} << "キャンセル" << "Cの文";
  }
  void saveRoads() {
    QFETCH(QString, 名);
    QFETCH(bool, Enterで);
    QFETCH(QList<int>, 答え);
    QFETCH(QStringList, 質問);
    QFETCH(QString, 結果);
    QFETCH(QString, C);
    文面作成("A", "Aの文");
    文面作成("C", "Cの文");
    db::exec(共通接続, "UPDATE DM用紙向きデータ SET 登録日時 = '2020/01/01 00:00:00'");
    MsgResponder m;
    for (int a : 答え) m.答え({a});
    const QStringList r = 開く({"修正", "顧客基本", "A", "A4"}, [&](DmLayoutEditor* e) {
      QCOMPARE(e->TXT_FNAME->text(), QStringLiteral("A"));
      QCOMPARE(e->Txt(0), QStringLiteral("Aの文"));
      e->TXT_FNAME->setText(名);
      if (Enterで)
        QTest::keyClick(e->TXT_FNAME, Qt::Key_Return);
      else
        e->Com保存->click();
    });
    // The whole list is compared, so a question too many, too few or in another order fails as
    // well.
    QCOMPARE(m.本文一覧(), 質問);
    QCOMPARE(r.value(2), 結果);
    // Saving under another name must leave the layout that was opened as it was.
    QCOMPARE(共通文0("A"), QStringLiteral("Aの文"));
    QCOMPARE(共通文0("C"), C);
    if (結果 != QStringLiteral("キャンセル")) {
      QCOMPARE(見出し数(結果), 1);
      QVERIFY(db::scalar(共通接続, "SELECT 登録日時 FROM DM用紙向きデータ WHERE F_NAME = ?", {結果}).toString() > "2020");
      QCOMPARE(r.value(1), QStringLiteral("顧客基本"));
      QCOMPARE(r.value(3), QStringLiteral("A4"));
    }
  }

  void refusals_data() {
    QTest::addColumn<QString>("編集");
    QTest::addColumn<QString>("名");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<int>("挨拶長");  // characters of greeting 2
    QTest::addColumn<QString>("文");
    QTest::newRow("new under existing name") << "新規" << "A" << "縦置き" << 0
                                             << "既に 同名の文面のファイルが 有ります\r\rファイル名を変更してください";
    // A blank name is the blank name a new layout opened with: the
    // overwrite question comes first.
    QTest::newRow("blank name") << "新規" << "   " << "縦置き" << 0
                                << "上書き保存します。　よろしいですか|文面のパターン名がありません\r\rパターン名をキー入力して下さい";
    QTest::newRow("orientation 横") << "新規" << "N" << "横" << 0
                                    << "用紙の向きの設定が間違っています\r\r[ 縦置き ] 又は [ 横置き ]で 設定します";
    // 255 characters is the first length refused; acceptedEdges saves 254. The message counts
    // greetings from 1, so 挨拶[1] is reported as the second.
    QTest::newRow("greeting of 255") << "新規" << "N" << "縦置き" << 255 << "2 番目の 挨拶文の 文字数が 多すぎます";
  }
  void refusals() {
    QFETCH(QString, 編集);
    QFETCH(QString, 名);
    QFETCH(QString, 向き);
    QFETCH(int, 挨拶長);
    QFETCH(QString, 文);
    文面作成("A");
    MsgResponder m;
    const QStringList r = 開く({編集, "顧客基本", "", "葉書"}, [&](DmLayoutEditor* e) {
      e->TXT_FNAME->setText(名);
      e->Combo用紙向き->setEditText(向き);
      if (挨拶長) static_cast<QPlainTextEdit*>(e->挨拶[1].文)->setPlainText(QString(挨拶長, u'あ'));
      e->Com保存->click();
      // A refusal keeps the window open so that the input can be corrected. 開く then cancels it,
      // which is why the name comes back as "キャンセル".
      QVERIFY(e->isVisible());
    });
    // One row can expect several boxes; their texts are joined with "|" in the table.
    QCOMPARE(m.本文一覧(), 文.split('|'));
    QCOMPARE(r.value(2), QStringLiteral("キャンセル"));
    QCOMPARE(見出し数("N"), 0);
  }

  void acceptedEdges() {
    // 254 characters and an orientation typed with blanks pass; a new
    // layout's paper becomes the next new layout's.
    const QStringList r = 開く({"新規", "顧客基本", "", "B5"}, [&](DmLayoutEditor* e) {
      e->TXT_FNAME->setText("N");
      // The blanks around the typed orientation are removed before it is checked and stored, as
      // the row read below shows.
      e->Combo用紙向き->setEditText(" 横置き ");
      static_cast<QPlainTextEdit*>(e->挨拶[2].文)->setPlainText(QString(254, u'あ'));
      e->Com保存->click();
    });
    QCOMPARE(r, (QStringList{"新規", "顧客基本", "N", "B5"}));
    QCOMPARE(行一覧("SELECT 用紙向き, 用紙サイズ FROM DM用紙向きデータ WHERE F_NAME = 'N'"), QStringList{"横置き|B5"});
    QCOMPARE(FUN設定値読込み("DM印刷文面用紙サイズ"), QStringLiteral("B5"));
    // A changed layout leaves the setting alone.
    開く({"修正", "顧客基本", "N", "A5"}, [&](DmLayoutEditor* e) {
      MsgResponder m;
      m.答え({6});
      e->Com保存->click();
    });
    QCOMPARE(FUN設定値読込み("DM印刷文面用紙サイズ"), QStringLiteral("B5"));
    // The paper handed in as the fourth argument is stored with the layout: A5 replaces B5, while
    // the orientation stays as it was saved.
    QCOMPARE(行一覧("SELECT 用紙向き, 用紙サイズ FROM DM用紙向きデータ WHERE F_NAME = 'N'"), QStringList{"横置き|A5"});
  }

  void listKindChangeMakesANewLayout() {
    文面作成("A");
    MsgResponder m;
    m.答え({6});
    開く({"修正", "顧客基本", "A", "A4"}, [&](DmLayoutEditor* e) {
      // The tick and the set number are put in first so that the change of list kind has something
      // to clear.
      e->個別[1].表示->setChecked(true);
      e->Lblセット文番号[1]->setText("3");
      // Choosing another list kind turns the edit into a new layout: the name is emptied, the
      // individual lines start afresh with the sample texts of the new kind, and their tab comes
      // to the front.
      選ぶ(e->Combo抽出区分, "買上累計");
      QVERIFY(e->TXT_FNAME->text().isEmpty());
      QVERIFY(e->Option個別文編集タブ->isChecked());
      QVERIFY(e->Frame個別文枠->isVisible());
      QVERIFY(!e->個別[1].表示->isChecked());
      QCOMPARE(e->Lblセット文番号[1]->text(), QString());
      QCOMPARE(e->Txt個別(1), QString(10, u' ') + "ｺｷｬｸﾒｲ");
      e->TXT_FNAME->setText("A");
      e->Com保存->click();
    });
    // "A" is the name the editor opened with, so the overwrite question comes first. The layout
    // now counts as new, however, and a new layout may not take an existing name, so the Yes is
    // followed by a refusal.
    QCOMPARE(m.本文一覧(), (QStringList{"上書き保存します。　よろしいですか",
                                       "既に 同名の文面のファイルが 有ります\r\rファイル名を変更してください"}));
    QCOMPARE(行一覧("SELECT 区分TBL FROM DM用紙向きデータ WHERE F_NAME = 'A'"), QStringList{"顧客基本"});
  }

  void cancelAndFrameClose_data() {
    QTest::addColumn<bool>("枠で");
    QTest::newRow("cancel button") << false;
    QTest::newRow("window frame") << true;
  }
  void cancelAndFrameClose() {
    QFETCH(bool, 枠で);
    文面作成("A");
    const QStringList 前 = 行一覧("SELECT * FROM DM共通文データ");
    const QStringList r = 開く({"修正", "顧客基本", "A", "A4"}, [&](DmLayoutEditor* e) {
      // An unsaved change is made first; otherwise unchanged rows would prove nothing.
      e->共通[0].表示->setChecked(true);
      if (枠で) e->close();
      else e->Comキャンセル->click();
    });
    QCOMPARE(r.value(2), QStringLiteral("キャンセル"));
    QCOMPARE(行一覧("SELECT * FROM DM共通文データ"), 前);
  }

  void settingsHideKinds_data() {
    QTest::addColumn<QString>("家族");
    QTest::addColumn<QString>("保有");
    QTest::addColumn<QStringList>("一覧");
    const QStringList 基本{"顧客基本", "購入記録", "買上累計", "クレジット"};
    QTest::newRow("both") << "1" << "1" << 基本 + QStringList{"顧客家族", "保有記録"};
    QTest::newRow("no family") << "0" << "1" << 基本 + QStringList{"保有記録"};
    QTest::newRow("neither") << "0" << "0" << 基本;
  }
  void settingsHideKinds() {
    QFETCH(QString, 家族);
    QFETCH(QString, 保有);
    QFETCH(QStringList, 一覧);
    // The settings are written before the editor is built, because its constructor already fills
    // the list from them.
    設定値書込み("顧客家族欄利用", 家族);
    設定値書込み("顧客保有商品欄利用", 保有);
    DmLayoutEditor e;
    QStringList 項;
    for (int i = 0; i < e.Combo抽出区分->count(); ++i) 項 << e.Combo抽出区分->itemText(i);
    QCOMPARE(項, 一覧);
  }

  // The name has to contain Japanese characters: full-width Latin letters alone do not count, and
  // a leading @ does not matter here.
  void japaneseFontTest_data() {
    QTest::addColumn<QString>("名");
    QTest::addColumn<int>("結果");
    QTest::newRow("ＭＳ Ｐ明朝") << "ＭＳ Ｐ明朝" << 1;
    QTest::newRow("ＭＳ ゴシック") << "ＭＳ ゴシック" << 1;
    QTest::newRow("ascii") << "DejaVu Sans 2" << 0;
    QTest::newRow("full-width latin only") << "ＡＢＣ" << 0;
    QTest::newRow("@ Japanese") << "@ＭＳ 明朝" << 1;
  }
  void japaneseFontTest() {
    QFETCH(QString, 名);
    QFETCH(int, 結果);
    QCOMPARE(int(DmLayoutEditor::FUN日本語フォントチェック(名)), 結果);
  }

  // Fonts whose names begin with @ are kept out of the list, although the name test accepts them.
  // The ＭＳ ゴシック font is preselected even though ＭＳ 明朝 is the first item. The 55 sizes end at 60,
  // which fits whole numbers from 6: 60 - 6 + 1 = 55.
  void fontAndSizeLists() {
    DmLayoutEditor e;
    QCOMPARE(e.共通[0].書体->currentText(), QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(e.共通[0].書体->itemText(0), QStringLiteral("ＭＳ 明朝"));
    for (int i = 0; i < e.共通[0].書体->count(); ++i) QVERIFY(!e.共通[0].書体->itemText(i).startsWith('@'));
    QCOMPARE(e.個別[9].サイズ->count(), 55);
    QCOMPARE(e.挨拶[2].サイズ->itemText(54), QStringLiteral("60"));
  }

  void zoom_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QStringList>("文");
    QTest::addColumn<int>("音");
    QTest::addColumn<QString>("後");
    QTest::addColumn<double>("率");  // 0: the whole-page fit
    // 1000 is still an allowed number but gives too large an image, so it has a message of its own
    // and no beep. 1001 fails the range check, with message and beep. Both fall back to the
    // whole-page view.
    QTest::newRow("1000, too large an image") << "1000" << QStringList{"指定された倍率が大き過ぎます"} << 0 << "全体表示" << 0.0;
    QTest::newRow("1001") << "1001" << QStringList{"設定値が大きすぎます"} << 1 << "全体表示" << 0.0;
    QTest::newRow("0.5") << "0.5" << QStringList{"設定値が間違っています"} << 1 << "全体表示" << 0.0;
    // Text that is no number only beeps and empties the box. The negative value in the last column
    // selects the branch that expects an unchanged factor.
    QTest::newRow("not a number") << "abc" << QStringList{} << 1 << "" << -1.0;
    // The box takes per cent: 1 gives the factor 0.01 and 200 gives 2.0.
    QTest::newRow("1") << "1" << QStringList{} << 0 << "1" << 0.01;
    QTest::newRow("200") << "200" << QStringList{} << 0 << "200" << 2.0;
  }
  void zoom() {
    QFETCH(QString, 入力);
    QFETCH(QStringList, 文);
    QFETCH(int, 音);
    QFETCH(QString, 後);
    QFETCH(double, 率);
    開く({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      // The editor opens with the whole page fitted, so this factor is what a refused entry must
      // lead back to.
      const double 全体 = e->縮小率;
      MsgResponder m;
      testsupport::BeepCounter b;
      e->Combo縮小率->setEditText(入力);
      QTest::keyClick(e->Combo縮小率, Qt::Key_Return);
      QCOMPARE(m.本文一覧(), 文);
      QCOMPARE(b.count, 音);
      QCOMPARE(e->Combo縮小率->currentText(), 後);
      if (率 == 0) QCOMPARE(e->縮小率, 全体);
      else if (率 > 0) QCOMPARE(e->縮小率, 率);
      else QCOMPARE(e->縮小率, 全体);
    });
  }

  void typedItemIsNoChoice() {
    // Leaving a box whose typed text matches an item is no pick of it.
    開く({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      const double 前 = e->縮小率;
      e->Combo縮小率->setEditText("150");
      // This is the signal a line edit sends when the focus leaves it, so the test needs no second
      // widget to move to.
      emit e->Combo縮小率->lineEdit()->editingFinished();
      QCOMPARE(e->縮小率, 前);
      e->Combo抽出区分->setEditText("購入記録");
      emit e->Combo抽出区分->lineEdit()->editingFinished();
      QCOMPARE(e->編集区分, QStringLiteral("新規"));
      // A real choice of a list kind would have brought the individual lines to the front, as in
      // listKindChangeMakesANewLayout.
      QCOMPARE(e->Frame個別文枠->isVisible(), false);
    });
  }

  // Sizes are in twips: 11907 / 1440 * 25.4 is 210 mm, the width of A4. A postcard is drawn as
  // wide as A4 with a height of 16839 / 1.41 * 1.48, about 17675. B5 is drawn with the A4 size,
  // and landscape swaps the two sides.
  void pageSizes_data() {
    QTest::addColumn<QString>("用紙");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<double>("幅");
    QTest::addColumn<double>("高さ");
    QTest::newRow("postcard portrait") << "葉書" << "縦置き" << 11907.0 << 16839.0 / 1.41 * 1.48;
    QTest::newRow("postcard landscape") << "葉書" << "横置き" << 16839.0 / 1.41 * 1.48 << 11907.0;
    QTest::newRow("B5 as A4") << "B5" << "縦置き" << 11907.0 << 16839.0;
    QTest::newRow("A4 landscape") << "A4" << "横置き" << 16839.0 << 11907.0;
  }
  void pageSizes() {
    QFETCH(QString, 用紙);
    QFETCH(QString, 向き);
    QFETCH(double, 幅);
    QFETCH(double, 高さ);
    開く({"新規", "顧客基本", "", 用紙}, [&](DmLayoutEditor* e) {
      e->Combo用紙向き->setEditText(向き);
      // At 100 per cent the factor is 1.0, so the placement of Picture1 can be compared with the
      // page size without scaling.
      選ぶ(e->Combo縮小率, "100");
      QCOMPARE(e->縮小率, 1.0);
      const QRectF p = control_array::配置値(e->Picture1);
      QVERIFY2(qAbs(p.width() - 幅) < 2, qPrintable(QString::number(p.width())));
      QVERIFY2(qAbs(p.height() - 高さ) < 2, qPrintable(QString::number(p.height())));
      const QRectF in = control_array::配置値(e->Picture内側);
      // The inner area is 94 per cent of the page width; for upright A4 that is about 11193 of
      // 11907.
      QVERIFY(qAbs(in.width() - p.width() * 0.94) < 0.01);
    });
  }

  // A landscape postcard under the whole-page fit is wider than the view and
  // no taller: scrolled sideways, it stays where the scroll bar put it
  // through a resize, a paper click, a zoom and the view switch.
  void sidewaysPlaceKept_data() {
    QTest::addColumn<QString>("道");
    QTest::newRow("resize") << "resize";
    QTest::newRow("paper click") << "paper";
    QTest::newRow("zoom") << "zoom";
    QTest::newRow("enlarged view") << "enlarged";
  }
  void sidewaysPlaceKept() {
    QFETCH(QString, 道);
    開く({"新規", "顧客基本", "", "葉書"}, [&](DmLayoutEditor* e) {
      using control_array::配置値;
      // The window size is fixed so that the landscape page is wider than the view and there is
      // something to scroll.
      e->resize(700, 900);
      選ぶ(e->Combo用紙向き, "横置き");
      QCOMPARE(e->VScroll1->maximum(), 0);
      QCOMPARE(e->HScroll1->maximum(), 1000);
      e->HScroll1->setValue(600);
      const double 左 = 配置値(e->Picture1).left();
      // A clearly negative left edge proves that the page has really moved before the four ways
      // are tried.
      QVERIFY(左 < -100);
      if (道 == "resize") e->resize(720, 900);
      else if (道 == "paper") e->用紙サイズ_Click();
      else if (道 == "zoom") 選ぶ(e->Combo縮小率, "50");
      else e->Check拡大表示->click();
      // The range of the scroll bar must still be 1000 as well, or the same value of 600 would
      // mean another place.
      QCOMPARE(e->HScroll1->maximum(), 1000);
      QCOMPARE(e->HScroll1->value(), 600);
      QCOMPARE(配置値(e->Picture1).left(), 左);
    });
  }

  // Enter and leaving the box have different lower limits: 3 passes with Enter but is refused on
  // leaving, where 6 is accepted. Above 60 both refuse, even 60.5. Input that is no number has its
  // own message, and each refusal brings back the earlier size.
  void sizeBox_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<bool>("Enter");
    QTest::addColumn<QString>("文");
    QTest::addColumn<QString>("後");
    QTest::newRow("3 Enter passes") << "3" << true << "" << "3";
    QTest::newRow("3 on leaving") << "3" << false << "範囲外の数字です" << "14";
    QTest::newRow("61 Enter") << "61" << true << "範囲外の数字です" << "14";
    QTest::newRow("0 Enter") << "0" << true << "範囲外の数字です" << "14";
    QTest::newRow("60.5 on leaving") << "60.5" << false << "範囲外の数字です" << "14";
    QTest::newRow("6 on leaving") << "6" << false << "" << "6";
    QTest::newRow("60 on leaving") << "60" << false << "" << "60";
    QTest::newRow("word Enter") << "大" << true << "数字で入力して下さい" << "14";
    QTest::newRow("word on leaving") << "大" << false << "数字で入力して下さい" << "14";
  }
  void sizeBox() {
    QFETCH(QString, 入力);
    QFETCH(bool, Enter);
    QFETCH(QString, 文);
    QFETCH(QString, 後);
    // The three kinds of line share the same rules, so every row is run on each of them with a new
    // editor.
    for (種類 k : {種類::共通文, 種類::挨拶文, 種類::個別文}) {
      DmLayoutEditor e;
      MsgResponder m;
      auto& r = e.部品(k, 1);
      r.サイズ->setEditText("14");
      // Stores 14 as the size to go back to, as happens when the box is entered; only then is the
      // new value typed.
      e.サイズ取得(k, 1);
      r.サイズ->setEditText(入力);
      if (Enter) e.サイズ_Enter(k, 1);
      else e.サイズ離脱(k, 1);
      QCOMPARE(m.本文一覧(), 文.isEmpty() ? QStringList{} : QStringList{文});
      QCOMPARE(r.サイズ->currentText(), 後);
    }
  }

  // Positions are written with one decimal and without a leading zero: "0.5" becomes ".5". Letters
  // and negative numbers become ".0", and a comma is dropped, so "1,5" is read as 15.
  void positions_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("後");
    QTest::newRow("letters") << "abc" << ".0";
    QTest::newRow("negative") << "-5" << ".0";
    QTest::newRow("half") << "0.5" << ".5";
    QTest::newRow("with comma") << "1,5" << "15.0";
    QTest::newRow("twelve and a half") << "12.5" << "12.5";
    // The inner area of A4 is 0.94 * 210, about 197 mm wide, so one small character at 190 still
    // fits and is not moved.
    QTest::newRow("near the right edge") << "190" << "190.0";
    QTest::newRow("beyond the right edge") << "1000" << "";
  }
  void positions() {
    QFETCH(QString, 入力);
    QFETCH(QString, 後);
    開く({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      // Typed before the line was ever drawn: the clamp takes the text's size.
      static_cast<QLineEdit*>(e->共通[0].文)->setText(後.isEmpty() ? "文字" : "ず");
      e->共通[0].X->setText(入力);
      e->位置確定(種類::共通文, 0, false);
      const QRectF b = control_array::配置値(e->共通[0].塊);
      // An empty expectation stands for a clamped block. Its position depends on the width of the
      // text, so the right edge is checked and not the number.
      if (後.isEmpty()) {
        // Right edge on the inner area's right edge.
        QVERIFY(qAbs(b.right() - control_array::配置値(e->Picture内側).width()) < 0.5);
      } else {
        QCOMPARE(e->共通[0].X->text(), 後);
      }
    });
  }

  void dragging() {
    開く({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      auto& r = e->共通[4];
      static_cast<QLineEdit*>(r.文)->setText("移動する行");
      r.表示->setChecked(true);
      r.X->setText("20");
      r.Y->setText("30");
      // Draws the line first, so that the block has its size and place before it is dragged.
      e->モニター表示();
      // 座標倍率 converts millimetres to the units of the mouse position, so 10 * s is a move of ten
      // millimetres.
      const double s = e->座標倍率;
      // Ten millimetres right and five down.
      e->ブロック押下(種類::共通文, 4, Qt::LeftButton, Qt::NoModifier, {100, 50});
      QVERIFY(e->Option共通文編集タブ->isChecked());
      e->ブロック移動(種類::共通文, 4, Qt::LeftButton, {100 + 10 * s, 50 + 5 * s});
      QCOMPARE(r.X->text(), QStringLiteral("30.0"));
      QCOMPARE(r.Y->text(), QStringLiteral("35.0"));
      e->ブロック離し(種類::共通文, 4);
      QCOMPARE(r.X->text(), QStringLiteral("30.0"));
      // Past the left edge: back to 0.0; past the bottom: its foot on the edge.
      e->ブロック押下(種類::共通文, 4, Qt::LeftButton, Qt::NoModifier, {0, 0});
      // Aims 100 mm left of an X of 30 and far below the page, so both edges are tested in one
      // move.
      e->ブロック移動(種類::共通文, 4, Qt::LeftButton, {-100 * s, 10000 * s});
      e->ブロック離し(種類::共通文, 4);
      // Dragging writes "0.0" here, where a typed position would be written ".0".
      QCOMPARE(r.X->text(), QStringLiteral("0.0"));
      const QRectF b = control_array::配置値(r.塊);
      QVERIFY(qAbs(b.bottom() - control_array::配置値(e->Picture内側).height()) < 0.5);
      // The right button does not drag.
      e->ブロック移動(種類::共通文, 4, Qt::RightButton, {50 * s, 0});
      QCOMPARE(r.X->text(), QStringLiteral("0.0"));
      // A dragged greeting and individual line too.
      e->挨拶[1].表示->setChecked(true);
      static_cast<QPlainTextEdit*>(e->挨拶[1].文)->setPlainText("二行目の長い行");
      e->モニター表示();
      const QRectF g1 = control_array::配置値(e->挨拶[1].塊);
      static_cast<QPlainTextEdit*>(e->挨拶[1].文)->setPlainText("一行目\n二行目の長い行");
      e->モニター表示();
      const QRectF g = control_array::配置値(e->挨拶[1].塊);
      // The second text adds a short line above the same long one. The block must therefore grow
      // in height only, since its width follows the longest line.
      QVERIFY(g.height() > 1.5 * g1.height());
      QCOMPARE(g.width(), g1.width());
      // Pressing a block also brings the tab of its kind to the front and, for a greeting, selects
      // that greeting's button.
      e->ブロック押下(種類::挨拶文, 1, Qt::LeftButton, Qt::ShiftModifier, {0, 0});
      QVERIFY(e->Option挨拶文編集タブ->isChecked());
      QVERIFY(e->Option挨拶文[1]->isChecked());
    });
  }

  void enlargedViewPanel() {
    開く({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      using control_array::配置値;
      const QRectF 元 = 配置値(e->Picture操作外枠);
      // Normal view: the panel does not move.
      e->操作外枠押下({100, 100});
      e->操作外枠移動(Qt::LeftButton, {-20000, 100});
      QCOMPARE(配置値(e->Picture操作外枠), 元);
      e->Check拡大表示->click();
      const QRectF 上 = 配置値(e->Picture操作外枠);
      // The right button does not drag; the left one does, and the release
      // pulls the panel back until 400 twips are in the window.
      e->操作外枠移動(Qt::RightButton, {-20000, 100});
      QCOMPARE(配置値(e->Picture操作外枠), 上);
      // Moves by minus (right edge - 100), which leaves the right edge at 100. That is less than
      // the 400 that must stay visible, so the check afterwards has to bring it back.
      e->操作外枠移動(Qt::LeftButton, {100 - (上.left() + 上.width() - 100), 100});
      QVERIFY(qAbs(配置値(e->Picture操作外枠).right() - 100) < 1);
      e->操作外枠表示範囲点検();
      QVERIFY(qAbs(配置値(e->Picture操作外枠).right() - 400) < 1);
      // Below the window: its top comes back to the outer height - 700.
      e->操作外枠押下({0, 0});
      e->操作外枠移動(Qt::LeftButton, {0, 100000});
      e->操作外枠表示範囲点検();
      // The window height is in pixels, the placements are in twips, and an inch has 1440 twips.
      const double 高 = e->height() * 1440.0 / e->logicalDpiY();
      // The tolerance is about one pixel, which is 15 twips at 96 dots per inch.
      QVERIFY(qAbs(配置値(e->Picture操作外枠).top() - (高 - 700)) < 16);
      // Back to normal: left 0, at the bottom, behind the view.
      e->Check拡大表示->click();
      QCOMPARE(配置値(e->Picture操作外枠).left(), 0.0);
    });
  }

  void pressScrollsTheCommonList() {
    開く({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      QCOMPARE(e->VScroll共通->value(), 0);
      e->ブロック押下(種類::共通文, 45, Qt::LeftButton, Qt::NoModifier, {0, 0});
      QVERIFY(e->VScroll共通->value() > 0);
      const QRectF t = control_array::配置値(e->共通[45].文);
      // The frame that holds the lines moves up as the list scrolls, so adding its top gives the
      // place of a box inside the visible area.
      const double F = control_array::配置値(e->Frame共通スクロール用枠).top();
      QVERIFY(t.top() + F >= 0);
      QVERIFY(t.bottom() + F <= control_array::配置値(e->Picture共通内枠).height());
      e->ブロック押下(種類::共通文, 2, Qt::LeftButton, Qt::NoModifier, {0, 0});
      // Scrolling back up puts the pressed line at the top: the scroll value equals the top of its
      // box.
      QCOMPARE(e->VScroll共通->value(), int(control_array::配置値(e->共通[2].文).top()));
    });
  }

  void enterChains() {
    開く({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      auto 先 = [] { return QApplication::focusWidget(); };
      e->activateWindow();
      // Keyboard focus is only reported for an active window, so the test waits for it before
      // pressing keys.
      QVERIFY(QTest::qWaitForWindowActive(e));
      e->共通[49].書体->setFocus();
      // Enter on the font box of the last line goes round to the text of the first. Within a line
      // it goes from text to X, Y, size and font.
      QTest::keyClick(e->共通[49].書体, Qt::Key_Return);
      QCOMPARE(先(), e->共通[0].文);
      QTest::keyClick(e->共通[0].文, Qt::Key_Return);
      QCOMPARE(先(), static_cast<QWidget*>(e->共通[0].X));
      QTest::keyClick(e->共通[0].X, Qt::Key_Return);
      QCOMPARE(先(), static_cast<QWidget*>(e->共通[0].Y));
      QTest::keyClick(e->共通[0].Y, Qt::Key_Return);
      QCOMPARE(先(), static_cast<QWidget*>(e->共通[0].サイズ));
      QTest::keyClick(e->共通[0].サイズ, Qt::Key_Return);
      QCOMPARE(先(), static_cast<QWidget*>(e->共通[0].書体));
      // The boxes of the individual lines must be visible to take the focus, so their tab is
      // opened first.
      e->タブ_Click(1);
      e->個別[9].書体->setFocus();
      QTest::keyClick(e->個別[9].書体, Qt::Key_Return);
      QCOMPARE(先(), e->個別[0].文);
      QTest::keyClick(e->個別[0].文, Qt::Key_Return);
      QCOMPARE(先(), static_cast<QWidget*>(e->個別[0].X));
    });
  }

  // Leaving a greeting cuts the trailing line break and sets the tick by the content: text turns
  // the display on, blanks alone turn it off.
  void greetingLeave() {
    DmLayoutEditor e;
    auto* t = static_cast<QPlainTextEdit*>(e.挨拶[0].文);
    t->setPlainText("拝啓\n");
    e.文離脱(種類::挨拶文, 0);
    QCOMPARE(t->toPlainText(), QStringLiteral("拝啓"));
    QVERIFY(e.挨拶[0].表示->isChecked());
    t->setPlainText("   ");
    e.文離脱(種類::挨拶文, 0);
    QVERIFY(!e.挨拶[0].表示->isChecked());
  }

  // Captions count from 1 while the indexes count from 0. They are padded with blanks to three
  // characters for common lines and to two for individual ones.
  void focusChainsAndCaptions() {
    DmLayoutEditor e;
    QCOMPARE(e.共通[0].表示->text(), QStringLiteral("  1"));
    QCOMPARE(e.共通[49].表示->text(), QStringLiteral(" 50"));
    QCOMPARE(e.個別[9].表示->text(), QStringLiteral("10"));
    QCOMPARE(e.個別[0].表示->text(), QStringLiteral(" 1"));
  }

  void colourDialog() {
    std::optional<QString> 答;
    // The lambda holds 答 by reference, so changing the variable changes the next answer. An empty
    // value stands for a cancelled dialog, which must leave the colour alone.
    dialogs::設定([&](const dialogs::要求&) { return 答; });
    DmLayoutEditor e;
    e.色_Click(種類::個別文, 2);
    QCOMPARE(e.個別[2].色->色(), 0);
    答 = QStringLiteral("255");
    e.色_Click(種類::個別文, 2);
    QCOMPARE(e.個別[2].色->色(), 255);
    // The answering lambda refers to a local variable and has to be removed before the function
    // returns.
    dialogs::設定({});
  }

  void sampleTexts_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<int>("行");
    QTest::addColumn<QString>("文");
    QTest::newRow("postcode") << "顧客基本" << 2 << "      郵便番号";
    QTest::newRow("base has four") << "顧客基本" << 4 << "";
    QTest::newRow("total name") << "買上累計" << 1 << QString(10, u' ') + "ｺｷｬｸﾒｲ";
    QTest::newRow("relation stays whole") << "顧客家族" << 2 << "ﾂﾂﾞｷｶﾞﾗﾒｲ";
    QTest::newRow("purchase date") << "購入記録" << 6 << "ｺｳﾆｭｳﾈﾝｶﾞｯﾋﾟ  ";
    QTest::newRow("owned date") << "保有記録" << 6 << "ｺｳﾆｭｳﾈﾝｶﾞｯﾋﾟ  ";
    QTest::newRow("first month") << "クレジット" << 8 << "    ｶｲｼﾂｷ";
    QTest::newRow("price") << "購入記録" << 5 << "  ｺｳﾆｭｳｶｶｸ";
  }
  void sampleTexts() {
    QFETCH(QString, 区分);
    QFETCH(int, 行);
    QFETCH(QString, 文);
    開く({"新規", 区分, "", "A4"}, [&](DmLayoutEditor* e) { QCOMPARE(e->Txt個別(行), 文); });
  }

  void setTexts() {
    MsgResponder m;
    testsupport::BeepCounter b;
    const QStringList r = 開く({"新規", "顧客基本", "", "A4"}, [&](DmLayoutEditor* e) {
      static_cast<QLineEdit*>(e->共通[3].文)->setText("様へのご案内");
      // Only lines that are ticked and drawn have a block to press.
      for (int i : {1, 2}) e->個別[i].表示->setChecked(true);
      e->共通[3].表示->setChecked(true);
      e->モニター表示();
      // Line 1 with common line 3: asked, yes.
      m.答え({6});
      // A press with Shift on an individual line marks it, and a following press with Shift on a
      // common line offers to join the two. Plain Shift is needed; with Ctrl added no mark is
      // made.
      e->ブロック押下(種類::個別文, 1, Qt::LeftButton, Qt::ShiftModifier, {0, 0});
      e->ブロック押下(種類::共通文, 3, Qt::LeftButton, Qt::ShiftModifier, {0, 0});
      QCOMPARE(m.本文一覧(), QStringList{"ｺｷｬｸﾒｲ と 様へのご案内 を セット文に します"});
      QCOMPARE(e->Lblセット文番号[1]->text(), QStringLiteral("3"));
      const QRectF 個 = control_array::配置値(e->個別[1].塊);
      // A joined common line is placed directly behind the individual line, its left edge on the
      // other's right edge.
      QCOMPARE(control_array::配置値(e->共通[3].塊).left(), 個.left() + 個.width());
      // Line 2 claims it too: refused.
      m.消去();
      e->ブロック押下(種類::個別文, 2, Qt::LeftButton, Qt::ShiftModifier, {0, 0});
      e->ブロック押下(種類::共通文, 3, Qt::LeftButton, Qt::ShiftModifier, {0, 0});
      QCOMPARE(m.本文一覧(), QStringList{"既に [ ｺｷｬｸﾒｲ ] と セット文字に なっています"});
      QCOMPARE(b.count, 1);
      QCOMPARE(e->Lblセット文番号[2]->text(), QString());
      // A greeting press between the two removes the mark: no question.
      m.消去();
      e->挨拶[0].表示->setChecked(true);
      static_cast<QPlainTextEdit*>(e->挨拶[0].文)->setPlainText("拝啓");
      e->モニター表示();
      e->ブロック押下(種類::個別文, 2, Qt::LeftButton, Qt::ShiftModifier, {0, 0});
      e->ブロック押下(種類::挨拶文, 0, Qt::LeftButton, Qt::NoModifier, {0, 0});
      e->ブロック押下(種類::共通文, 5, Qt::LeftButton, Qt::ShiftModifier, {0, 0});
      QCOMPARE(m.件数(), 0);
      // Ctrl with Shift selects the line without marking it.
      e->ブロック押下(種類::個別文, 2, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, {0, 0});
      e->ブロック押下(種類::共通文, 5, Qt::LeftButton, Qt::ShiftModifier, {0, 0});
      QCOMPARE(m.件数(), 0);
      // Undoing: an empty label only beeps; No keeps the set.
      e->セット番号_Click(4);
      // The counter runs on through the whole test: one beep from the refused claim and one from
      // the empty label.
      QCOMPARE(b.count, 2);
      QCOMPARE(m.件数(), 0);
      m.答え({7});
      // The answer No must leave the number in the label, so the set is still there when the
      // layout is saved below.
      e->セット番号_Click(1);
      QCOMPARE(m.本文一覧(), QStringList{"[ ｺｷｬｸﾒｲ ] と\r\r[ 様へのご案内 ] の\r\rセット文の 解消します"});
      QCOMPARE(e->Lblセット文番号[1]->text(), QStringLiteral("3"));
      e->TXT_FNAME->setText("組");
      m.答え({6});
      QTest::keyClick(e->TXT_FNAME, Qt::Key_Return);
    });
    QCOMPARE(r.value(2), QStringLiteral("組"));
    // A line without a set is stored with a single blank, not with an empty text, and it is read
    // back as that blank.
    QCOMPARE(行一覧("SELECT NO, 共通文組番号 FROM DM個別文データ WHERE F_NAME = '組' AND NO < 3 ORDER BY NO"),
             (QStringList{"0| ", "1|3", "2| "}));
    // Read back: the set number and the common text.
    開く({"修正", "顧客基本", "組", "A4"}, [&](DmLayoutEditor* e) {
      QCOMPARE(e->Lblセット文番号[1]->text(), QStringLiteral("3"));
      QCOMPARE(e->Lblセット文番号[0]->text(), QStringLiteral(" "));
      QCOMPARE(e->Txt(3), QStringLiteral("様へのご案内"));
      // A common line that was left empty also comes back as one blank.
      QCOMPARE(e->Txt(1), QStringLiteral(" "));
    });
  }

  void picturesCarriedThrough() {
    文面作成("A");
    db::exec(共通接続,
             "INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名, POSX, POSY, サイズX, サイズY, 表示有無) "
             "VALUES ('A', 0, 'p0.jpg', 1, 2, 300, 400, 1), ('A', 5, 'p5.jpg', 3, 4, 500, 600, 0)");
    QDir().mkpath(データ領域パス + "ZUG");
    for (const char* f : {"p0.jpg", "p5.jpg"}) QVERIFY(testsupport::試験画像(データ領域パス + "ZUG/" + f, "JPG"));
    const QStringList 前 = 行一覧("SELECT * FROM DM画像データ ORDER BY NO");
    MsgResponder m;
    m.答え({6});
    開く({"修正", "顧客基本", "A", "A4"}, [&](DmLayoutEditor* e) { e->Com保存->click(); });
    // The save writes the layout anew, so picture rows that the editor did not carry along would
    // be lost here.
    QCOMPARE(行一覧("SELECT * FROM DM画像データ ORDER BY NO"), 前);
    QVERIFY(QFile::exists(データ領域パス + "ZUG/p0.jpg"));
    QVERIFY(QFile::exists(データ領域パス + "ZUG/p5.jpg"));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM DM共通文データ WHERE F_NAME = 'A'").toInt(), 50);
  }

  void failedSaveLeavesTheEditorOpen() {
    文面作成("A", "Aの文");
    // Refuses the fifth individual line, when part of the layout may already be written, so only a
    // rollback can bring the old text back. A TEMP trigger belongs to the connection that creates
    // it, which is why it is put on 共通接続.
    db::exec(共通接続, "CREATE TEMP TRIGGER 失敗 BEFORE INSERT ON main.DM個別文データ WHEN NEW.NO = 4 "
                       "BEGIN SELECT RAISE(ABORT, '書けません'); END");
    MsgResponder m;
    m.答え({6});
    const QStringList r = 開く({"修正", "顧客基本", "A", "A4"}, [&](DmLayoutEditor* e) {
      static_cast<QLineEdit*>(e->共通[0].文)->setText("新しい文");
      e->Com保存->click();
      QVERIFY(e->isVisible());
      QCOMPARE(e->Txt(0), QStringLiteral("新しい文"));
    });
    // The two boxes are the overwrite question and the report of the failure.
    QCOMPARE(m.件数(), 2);
    // The database's own words are behind the box's detail button.
    QVERIFY(m.記録().value(1).詳細.contains("書けません"));
    QCOMPARE(r.value(2), QStringLiteral("キャンセル"));
    QCOMPARE(共通文0("A"), QStringLiteral("Aの文"));
  }

  // Once the layout is committed it is saved: a step after it that fails
  // says so after what was saved, and the editor hands the layout back and
  // closes as after a success.
  void failureAfterTheCommitHandsTheLayoutBack_data() {
    QTest::addColumn<QString>("編集");
    QTest::addColumn<QString>("名");
    QTest::addColumn<QString>("障害");
    QTest::addColumn<QString>("手順");
    // The old rows name a picture whose file is gone: the clean-up looks it
    // up, and the lookup is made to fail.
    QTest::newRow("picture clean-up")
        << "修正" << "A" << "CREATE TEMP VIEW 請求書ロゴデータ AS SELECT 1 AS ID"
        << "使われなくなった 画像ファイルの 整理";
    QTest::newRow("paper size of the next new layout")
        << "新規" << "B"
        << "CREATE TEMP TRIGGER 失敗 BEFORE UPDATE ON main.各種設定値 WHEN NEW.設定項目 = 'DM印刷文面用紙サイズ' "
           "BEGIN SELECT RAISE(ABORT, '書けません'); END"
        << "次の 新しい文面の 用紙サイズの 記憶";
  }
  void failureAfterTheCommitHandsTheLayoutBack() {
    QFETCH(QString, 編集);
    QFETCH(QString, 名);
    QFETCH(QString, 障害);
    QFETCH(QString, 手順);
    文面作成("A", "Aの文");
    // The file gone.jpg is never created. The missing file does not stop this save, but it gives
    // the clean-up a name to look up.
    db::exec(共通接続, "INSERT INTO DM画像データ (F_NAME, NO, 画像ファイル名, POSX, POSY, サイズX, サイズY, 表示有無) "
                       "VALUES ('A', 0, 'gone.jpg', 0, 0, 500, 500, 1)");
    // Both faults are TEMP objects on the shared connection. SQLite looks in temp first for a name
    // without a schema, so the view with its single ID column hides a table of that name, and the
    // lookup fails. The trigger refuses only the update of the one setting.
    db::exec(共通接続, 障害);
    MsgResponder m;
    m.答え({6});
    bool 閉じた = false;
    const QStringList r = 開く({編集, "顧客基本", 編集 == "修正" ? "A" : "", "A4"}, [&](DmLayoutEditor* e) {
      e->TXT_FNAME->setText(名);
      static_cast<QLineEdit*>(e->共通[0].文)->setText("新しい文");
      e->Com保存->click();
      閉じた = !e->isVisible();
    });
    QVERIFY(閉じた);
    QCOMPARE(r.value(2), 名);
    // Only the last box is checked, because a changed layout is preceded by the overwrite question
    // and a new one is not.
    QVERIFY2(m.本文一覧().last().startsWith("文面 [ " + 名 + " ] は 保存しました\r\r" + 手順 + "が 出来ませんでした\r\r"),
             qPrintable(m.本文一覧().last()));
    QCOMPARE(共通文0(名), QStringLiteral("新しい文"));
    // The failure after the commit must not leave a transaction open on the connection that the
    // other screens share.
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // A name without a stored layout opens with the starting values: upright paper, size 11 for
  // common lines and 12 for greetings. The name is the one the editor opened with, so saving asks
  // the overwrite question even though nothing is stored under it.
  void missingLayoutOpensReset() {
    MsgResponder m;
    m.答え({6});
    const QStringList r = 開く({"修正", "顧客基本", "消えた", "A4"}, [&](DmLayoutEditor* e) {
      QCOMPARE(e->Combo用紙向き->currentText(), QStringLiteral("縦置き"));
      QCOMPARE(e->共通[7].サイズ->currentText(), QStringLiteral("11"));
      QCOMPARE(e->挨拶[2].サイズ->currentText(), QStringLiteral("12"));
      QCOMPARE(e->Txt個別(0), QStringLiteral("顧客ID"));
      e->Com保存->click();
    });
    QCOMPARE(r.value(2), QStringLiteral("消えた"));
    QCOMPARE(m.本文一覧(), QStringList{"上書き保存します。　よろしいですか"});
  }
};

TRELMONT_TEST_MAIN(TestDmLayoutEditor)
#include "tst_dm_layout_editor.moc"
