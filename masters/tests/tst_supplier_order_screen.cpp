/*
 * Works the supplier order screen and its two pickers by keys and clicks, and reads the outcome
 * from labels, grid, messages and beeps. One temporary book serves the whole class, so each test
 * first replaces the register through 仕入先設定 or 六社. A picker opened from a call or an option holds
 * that call until it closes; the handler that works it is therefore handed to 開いたら残りは失敗
 * beforehand, and 開いた tells afterwards whether the window came up. MsgResponder answers the
 * questions and keeps their texts, and init resets the beep count and the mode.
 */
#include <QtTest>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <functional>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/tests/screen_input.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/screens.h"
#include "masters/ui/supplier_order_screen.h"
#include "masters/ui/tier_picker.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::開いたら残りは失敗;

using masters_test::行クリック;

namespace {

const QColor 水色(0, 255, 255);
const QColor 白(255, 255, 255);

// Suppliers 200001 … named 仕入先1 …, numbered 1 … unless given.
struct 行 {
  QString 郵便番号;
  QVariant 客層;
  // Left invalid, it is replaced by the row's position, starting at 1. A number 0 is valid and is
  // stored as 0, which zeroCannotBeMoved relies on.
  QVariant 訪問順 = {};
};

void 仕入先設定(const QList<行>& rows) {
  db::Transaction t(共通接続);
  // The register is emptied first, so the IDs cannot collide with rows of an earlier test, and the
  // new rows are the only ones the screen lists.
  db::exec(共通接続, "DELETE FROM MT_仕入先台帳");
  for (int i = 0; i < rows.size(); ++i)
    db::exec(共通接続,
             "INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 郵便番号, 客層, 訪問順) VALUES (?, ?, ?, ?, ?)",
             {QString::number(200001 + i), QString("仕入先%1").arg(i + 1), rows[i].郵便番号, rows[i].客層,
              rows[i].訪問順.isValid() ? rows[i].訪問順 : QVariant(i + 1)});
  t.commit();
}

void 辞書設定(const QList<QStringList>& rows) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM MT_住所_ALL");
  for (const QStringList& r : rows)
    db::exec(共通接続, "INSERT INTO MT_住所_ALL (郵便番号, 市区町, 町字) VALUES (?, ?, ?)", {r[0], r[1], r[2]});
  t.commit();
}

// The six suppliers of the group moves: 1110001 at 1 and 2, class A at 2 and 5.
void 六社() {
  仕入先設定({{"1110001", "B"}, {"1110001", "A"}, {"2220002", "C"}, {"3330003", "B"}, {"4440004", "A"},
              {"5550005", "C"}});
  辞書設定({{"1110001", "千代田区", "丸の内"}});
}

// Row 0 is the header. The last digit of the ID tells the suppliers apart only up to 200009, which
// is enough for the six of 六社.
QStringList 表示順(FlexGrid* g) {
  QStringList out;
  for (int r = 1; r < g->Rows(); ++r) out << g->TextMatrix(r, 1).right(1);
  return out;
}

QColor 背景(QLabel* l) { return l->palette().color(QPalette::Window); }

// Tokens: Up, Down, F11, F12, Enter, Esc, OK, cancel, close, clickN (row N's
// value), clickNi (its number); for the postal-code list rows count from 0.
template <class W>
void 操作列(W* w, QWidget* 鍵先, const QString& actions, LabelArray* 値列, LabelArray* 番号列) {
  // Works for both pickers: the keys go to the widget passed as 鍵先, and the two label arrays
  // supply the click targets. ComOK is looked up by name at run time, so a picker needs that
  // button only when the actions contain OK.
  for (const QString& t : actions.split(' ', Qt::SkipEmptyParts)) {
    // An Enter, click or Esc may have closed the window; the tokens after it are then skipped.
    if (!w->isVisible()) return;
    if (t == "Up") QTest::keyClick(鍵先, Qt::Key_Up);
    else if (t == "Down") QTest::keyClick(鍵先, Qt::Key_Down);
    else if (t == "F11") QTest::keyClick(鍵先, Qt::Key_F11);
    else if (t == "F12") QTest::keyClick(鍵先, Qt::Key_F12);
    else if (t == "Enter") QTest::keyClick(鍵先, Qt::Key_Return);
    else if (t == "Esc") QTest::keyClick(鍵先, Qt::Key_Escape);
    else if (t == "OK") w->template findChild<QPushButton*>("ComOK")->click();
    else if (t == "cancel") w->Comキャンセル->click();
    else if (t == "close") w->close();
    else if (t.startsWith("click")) {
      const bool 番号 = t.endsWith('i');
      // click3i has seven characters: less the five of click and the i, one is left, the 3.
      const int i = t.mid(5, t.size() - 5 - (番号 ? 1 : 0)).toInt();
      QTest::mouseClick((*(番号 ? 番号列 : 値列))[i], Qt::LeftButton);
    } else
      QFAIL(qPrintable("unknown token " + t));
  }
}

}  // namespace

class SupplierOrderScreenTest : public QObject {
  Q_OBJECT

  testsupport::TempBooks* books = nullptr;
  testsupport::BeepCounter beepCounter;
  // A reference to the counter's own field, so beeps = 0 resets the counter. It must stay below
  // beepCounter, because members are initialised in order of declaration.
  int& beeps = beepCounter.count;

 private slots:
  void initTestCase() {
    books = new testsupport::TempBooks;
  }
  void cleanupTestCase() { delete books; }
  void init() {
    beeps = 0;
    // The test named opening switches the mode to the client one, which disables the two group
    // options; this puts it back for the tests that follow.
    運用形態 = "サーバー";
  }

  // ---- 選択_仕客層

  void tierPickerLists() {
    仕入先設定({{"", "B"}, {"", "A"}, {"", "B"}, {"", "C"}});
    for (const QString 区分 : {"仕入先", "顧客"}) {
      if (区分 == "顧客") {
        db::exec(共通接続, "DELETE FROM MT_顧客台帳");
        int id = 100001;
        for (const char* t : {"Z", "X", "Z"})
          db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 客層) VALUES (?, ?)", {QString::number(id++), t});
      }
      bool 開いた;
      QStringList 行一覧;
      QString 題名, 見出し;
      // The handler only collects, and the comparisons wait until the window is gone. A failing
      // QCOMPARE inside the lambda would leave just the lambda, before the cancel that ends the
      // call below.
      開いたら残りは失敗<TierPicker>(
          [&](TierPicker* w) {
            題名 = w->windowTitle();
            見出し = w->Lbl客層MSG->text();
            for (int i = 1; i <= w->行数; ++i) 行一覧 << (*w->Lbl番号)[i]->text() + (*w->Lbl客層)[i]->text();
            w->Comキャンセル->click();
          },
          &開いた);
      TierPicker::Fun仕客層の取得(区分);
      QVERIFY(開いた);
      if (区分 == "仕入先") {
        QCOMPARE(題名, QString("クラス選択"));
        QCOMPARE(見出し, QString("  ク ラ ス"));
        QCOMPARE(行一覧, (QStringList{"1 A", "2 B", "3 C"}));
      } else {
        QCOMPARE(題名, QString("客層選択"));
        QCOMPARE(見出し, QString("  客   層"));
        QCOMPARE(行一覧, (QStringList{"1 X", "2 Z"}));
      }
    }
  }

  void tierPickerAnswers_data() {
    QTest::addColumn<QString>("操作");
    QTest::addColumn<QString>("結果");
    QTest::addColumn<int>("行");  // the highlighted row before the window closes
    QTest::newRow("Enter") << "Enter" << "A" << 1;
    QTest::newRow("Down Enter") << "Down Enter" << "B" << 2;
    // Four Downs on three rows stop at the third; the ends neither wrap nor beep.
    QTest::newRow("Down past the last") << "Down Down Down Down Enter" << "C" << 3;
    QTest::newRow("Up on the first") << "Up Enter" << "A" << 1;
    QTest::newRow("F12 as Down") << "F12 Enter" << "B" << 2;
    QTest::newRow("F11 as Up") << "F12 F12 F11 Enter" << "B" << 2;
    QTest::newRow("OK") << "Down OK" << "B" << 2;
    // A click answers at once with the clicked row; the highlight, read before it, is still on row
    // 1.
    QTest::newRow("click value") << "click2" << "B" << 1;
    QTest::newRow("click number") << "click3i" << "C" << 1;
    QTest::newRow("cancel") << "Down cancel" << "キャンセル" << 2;
    QTest::newRow("Esc") << "Esc" << "キャンセル" << 1;
    // Closing by the frame gives an empty text, not キャンセル, so a caller has to handle both.
    QTest::newRow("closed by the frame") << "Down close" << "" << 2;
  }
  void tierPickerAnswers() {
    QFETCH(QString, 操作);
    QFETCH(int, 行);
    仕入先設定({{"", "B"}, {"", "A"}, {"", "B"}, {"", "C"}});
    bool 開いた;
    int 最後 = 0;
    bool 着色正 = true;
    開いたら残りは失敗<TierPicker>(
        [&](TierPicker* w) {
          // Remember the highlight just before the last token.
          const QStringList tokens = 操作.split(' ');
          // All tokens but the last run first, as the last one closes the window. For a single
          // token such as Enter this part is empty and does nothing.
          操作列(w, w->Picture1, tokens.mid(0, tokens.size() - 1).join(' '), w->Lbl客層, w->Lbl番号);
          最後 = w->ポイント行;
          // Rows count from 1 here. Both labels of the highlighted row must be coloured and the
          // labels of the rest white.
          for (int i = 1; i <= w->行数; ++i)
            着色正 = 着色正 && 背景((*w->Lbl客層)[i]) == (i == 最後 ? 水色 : 白) &&
                     背景((*w->Lbl番号)[i]) == (i == 最後 ? 水色 : 白);
          操作列(w, w->Picture1, tokens.last(), w->Lbl客層, w->Lbl番号);
        },
        &開いた);
    QTEST(TierPicker::Fun仕客層の取得("仕入先"), "結果");
    QVERIFY(開いた);
    QCOMPARE(最後, 行);
    QVERIFY(着色正);
    QCOMPARE(beeps, 0);
  }

  void tierPickerEmpty_data() {
    QTest::addColumn<QString>("操作");
    QTest::addColumn<QString>("結果");
    QTest::newRow("OK") << "Down Enter F12 OK" << "";
    QTest::newRow("cancel") << "Down Enter F12 cancel" << "キャンセル";
  }
  void tierPickerEmpty() {
    QFETCH(QString, 操作);
    仕入先設定({});
    bool 開いた;
    int 行数 = -1;
    開いたら残りは失敗<TierPicker>(
        [&](TierPicker* w) {
          行数 = w->行数;
          操作列(w, w->Picture1, 操作, w->Lbl客層, w->Lbl番号);
        },
        &開いた);
    QTEST(TierPicker::Fun仕客層の取得("仕入先"), "結果");
    QVERIFY(開いた);
    QCOMPARE(行数, 0);
    // One beep each for Down, Enter and F12, which have no row to act on. None of them closes the
    // window, and OK or cancel closes it silently.
    QCOMPARE(beeps, 3);
  }

  // ---- 既使用_郵便番号

  void postalPickerRows() {
    仕入先設定({{"3330003", "A"}, {"1110001", "A"}, {"1110001", "B"}, {"2220002", "A"}, {"444-0004", "A"}});
    辞書設定({{"1110001", "千代田区", "丸の内"}, {"2220002", "港区", "芝"}, {"2220002", "港区", "赤坂"}});
    PostalCodePicker w("仕入先");
    // Five rows from four codes: 1110001 is used twice but listed once, and 2220002 is listed for
    // each of its two districts. The last index is therefore 4.
    QCOMPARE(w.最終行位置, 4);
    QStringList 行一覧;
    for (int i = 0; i <= w.最終行位置; ++i)
      行一覧 << (*w.Lbl番号)[i]->text() + "|" + (*w.Lbl郵番)[i]->text() + "|" + (*w.Lbl地名)[i]->text();
    // One row per district: the two districts of 2220002 in either order.
    QCOMPARE(行一覧[0], QString("0|1110001|千代田区 丸の内"));
    QCOMPARE((QSet<QString>{行一覧[1].mid(2), 行一覧[2].mid(2)}),
             (QSet<QString>{"2220002|港区 芝", "2220002|港区 赤坂"}));
    QCOMPARE(行一覧[3], QString("3|3330003|"));
    QCOMPARE(行一覧[4], QString("4|444-0004|"));
    QCOMPARE((*w.Lbl番号)[5]->text(), QString());
    // The table keeps the code with a blank in front and padded to 25 characters, so it has to be
    // trimmed before it is compared with a plain code.
    QCOMPARE(w.既使用郵便番号表[0].郵便番号, QString(" 1110001").leftJustified(25));
    QCOMPARE(背景((*w.Lbl地名)[0]), 水色);
    QCOMPARE(背景((*w.Lbl地名)[1]), 白);
  }

  void postalPickerAnswers_data() {
    QTest::addColumn<QString>("操作");
    QTest::addColumn<QString>("郵便番号");
    QTest::addColumn<QString>("地区");
    QTest::addColumn<int>("音");
    // The rows are 0: 1110001, 1: 2220002, 2: 3330003, 3: 444-0004. Enter beeps once even when it
    // chooses, while a click that chooses is silent.
    QTest::newRow("Enter") << "Enter" << "1110001" << "千代田区 丸の内" << 1;
    QTest::newRow("code missing from the dictionary") << "Down Down Enter" << "3330003" << "" << 1;
    QTest::newRow("Up at the top") << "Up Up Down Enter" << "2220002" << "港区 芝" << 1;
    // Not numeric: a beep, and the window stays until cancelled.
    QTest::newRow("Enter on a hyphenated code") << "Down Down Down Enter cancel" << "" << "" << 1;
    // Five Downs stop at row 3, the hyphenated code, where Enter is refused. The single beep is
    // the refusal; the arrows are silent at the ends.
    QTest::newRow("Down past the last") << "Down Down Down Down Down Enter Esc" << "" << "" << 1;
    QTest::newRow("frame after a refused Enter") << "Down Down Down Enter close" << "" << "" << 1;
    QTest::newRow("click a district") << "click1" << "2220002" << "港区 芝" << 0;
    QTest::newRow("click a number") << "click2i" << "3330003" << "" << 0;
    // Label 7 lies below the last row, 3: the click beeps and chooses nothing, so the cancel is
    // needed to close the window.
    QTest::newRow("click an empty row") << "click7 cancel" << "" << "" << 1;
  }
  void postalPickerAnswers() {
    QFETCH(QString, 操作);
    仕入先設定({{"3330003", "A"}, {"1110001", "A"}, {"1110001", "B"}, {"2220002", "A"}, {"444-0004", "A"}});
    辞書設定({{"1110001", "千代田区", "丸の内"}, {"2220002", "港区", "芝"}});
    bool 開いた;
    開いたら残りは失敗<PostalCodePicker>(
        [&](PostalCodePicker* w) { 操作列(w, w->Picture2, 操作, w->Lbl地名, w->Lbl番号); }, &開いた);
    // The old value shows that a picker left without a choice clears 地区 and does not keep what the
    // caller had.
    QString 地区 = "前の値";
    QTEST(PostalCodePicker::Fun郵便番号_選択("仕入先", 地区), "郵便番号");
    QVERIFY(開いた);
    QTEST(地区, "地区");
    QTEST(beeps, "音");
  }

  // Dragging the bar makes its value the highlighted top row; the arrows
  // scroll the highlight back into view.
  void postalPickerScrolls() {
    QList<行> rows;
    for (int i = 0; i < 40; ++i) rows << 行{QString::number(1000000 + i), "A"};
    仕入先設定(rows);
    辞書設定({});
    PostalCodePicker w("仕入先");
    w.show();
    QVERIFY(w.VScroll1->maximum() > 10);
    // The slider is pressed, moved and released as a mouse drag would do it.
    w.VScroll1->setSliderDown(true);
    w.VScroll1->setSliderPosition(10);
    w.VScroll1->setSliderDown(false);
    QCOMPARE(w.表示開始位置, 10);
    QCOMPARE((*w.Lbl番号)[0]->text(), QString("10"));
    QCOMPARE(背景((*w.Lbl郵番)[0]), 水色);
    QCOMPARE(背景((*w.Lbl郵番)[1]), 白);
    QTest::keyClick(w.Picture2, Qt::Key_Up);
    QCOMPARE((*w.Lbl番号)[0]->text(), QString("9"));
    QCOMPARE(背景((*w.Lbl郵番)[0]), 水色);
    for (int i = 0; i < 30; ++i) QTest::keyClick(w.Picture2, Qt::Key_Down);
    // 表示開始位置 follows the highlighted row, not the top one: thirty Downs from 9 reach 39, while the
    // top label shows a smaller number.
    QCOMPARE(w.表示開始位置, 39);
    const int 上 = (*w.Lbl番号)[0]->text().toInt();
    QVERIFY(上 > 0 && 上 < 39);
    // Labels count from the top of the window, so row 39 stands at label 39 - 上; with 上 at 20, for
    // example, at label 19.
    QCOMPARE(背景((*w.Lbl郵番)[39 - 上]), 水色);
    QTest::keyClick(w.Picture2, Qt::Key_Return);
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.選択郵便番号.trimmed(), QString("1000039"));
  }

  void postalPickerEmptyAndSingle() {
    仕入先設定({});
    {
      PostalCodePicker w("仕入先");
      w.show();
      QCOMPARE(w.最終行位置, -1);
      QTest::keyClick(w.Picture2, Qt::Key_Down);
      QTest::keyClick(w.Picture2, Qt::Key_Return);
      QTest::mouseClick((*w.Lbl郵番)[0], Qt::LeftButton);
      // One beep each for Down, Enter and the click; with no rows the last index is -1, and none
      // of them may pick or close.
      QCOMPARE(beeps, 3);
      QVERIFY(w.isVisible());
    }
    // One row: the arrows stay on it and Enter chooses it.
    仕入先設定({{"1234567", "A"}, {"1234567", "B"}});
    辞書設定({});
    bool 開いた;
    開いたら残りは失敗<PostalCodePicker>(
        [&](PostalCodePicker* w) {
          QCOMPARE(w->最終行位置, 0);
          操作列(w, w->Picture2, "Down Up Down Enter", w->Lbl地名, w->Lbl番号);
        },
        &開いた);
    QString 地区;
    QCOMPARE(PostalCodePicker::Fun郵便番号_選択("仕入先", 地区), QString("1234567"));
    QVERIFY(開いた);
  }

  // ---- 仕入先表示順並替え

  void registeredUnderItsName() {
    マスター画面登録();
    仕入先設定({{"", "A"}});
    QWidget* w = screen_registry::作成("仕入先表示順並替え");
    QVERIFY(qobject_cast<SupplierOrderScreen*>(w));
    QCOMPARE(w->objectName(), QString("仕入先表示順並替え"));
    delete w;
  }

  void opening() {
    六社();
    SupplierOrderScreen w;
    QCOMPARE(w.windowTitle(), QString("仕入先の並替え"));
    QVERIFY(w.Option顧客名で->isChecked());
    QCOMPARE(w.Lbl移動MSG->text(), QString("移動したい 仕入先をクリックしてください。"));
    QVERIFY(w.Txt_待ち下さい->isHidden());
    QCOMPARE(w.MSFlexGrid1->Cols(), 7);
    QCOMPARE(w.MSFlexGrid1->TextMatrix(0, 2), QString("並順"));
    QCOMPARE(w.MSFlexGrid1->TextMatrix(0, 6), QString("クラス"));
    QCOMPARE(w.MSFlexGrid1->ColWidth(4), 3800.0);
    QCOMPARE(表示順(w.MSFlexGrid1), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QVERIFY(w.Option郵便番号で->isEnabled());
    QVERIFY(w.Option客層で->isEnabled());
    w.show();
    QTest::keyClick(w.MSFlexGrid1->table(), Qt::Key_Escape);
    QVERIFY(!w.isVisible());
    // The mode is set before the second screen is built; on a client only the move of one supplier
    // is offered.
    運用形態 = "クライアント";
    SupplierOrderScreen c;
    QVERIFY(!c.Option郵便番号で->isEnabled());
    QVERIFY(!c.Option客層で->isEnabled());
    QVERIFY(c.Option顧客名で->isEnabled());
  }

  // The ID column shows a six-digit supplier ID whole in the list's font.
  void idColumnShowsTheWholeId() {
    六社();
    SupplierOrderScreen w;
    w.show();
    const QString id = w.MSFlexGrid1->TextMatrix(1, 1);
    QCOMPARE(id.size(), 6);
    QVERIFY(masters_test::全部見える(w.MSFlexGrid1, 1, id));
  }

  void oneSupplier_data() {
    QTest::addColumn<int>("答え");
    QTest::addColumn<QStringList>("順");
    QTest::newRow("yes") << int(msgbox::vbYes) << QStringList{"1", "3", "4", "2", "5", "6"};
    QTest::newRow("no") << int(msgbox::vbNo) << QStringList{"1", "2", "3", "4", "5", "6"};
  }
  void oneSupplier() {
    QFETCH(int, 答え);
    六社();
    testsupport::MsgResponder r;
    // Set before the clicks, because the question comes up within the second one.
    r.答え({答え});
    SupplierOrderScreen w;
    w.show();
    FlexGrid* g = w.MSFlexGrid1;
    行クリック(g, 2);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("2"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("仕入先2"));
    QCOMPARE(w.Lbl移動MSG->text(), QString("移動先をクリックしてください。"));
    QVERIFY(w.Com取り消し->isVisible());
    QCOMPARE(g->CellBackColor(2, 1), 255);
    行クリック(g, 4);
    // The question is the only message: unlike the group moves, a single move ends without a
    // closing notice.
    QCOMPARE(r.件数(), 1);
    QCOMPARE(r.記録()[0].本文, QString("仕入先2 を 仕入先4の後ろに 並べ替えを します。"));
    QCOMPARE(r.記録()[0].形式, msgbox::vbYesNo + msgbox::vbExclamation);
    QTEST(表示順(g), "順");
    // Either way the screen starts over.
    QVERIFY(w.Option顧客名で->isChecked());
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString());
    QCOMPARE(w.Lbl移動MSG->text(), QString("移動したい仕入先をクリックしてください。"));
    QVERIFY(!w.Com取り消し->isVisible());
    QVERIFY(w.Txt_待ち下さい->isHidden());
  }

  void sameRowOnlyBeeps() {
    六社();
    testsupport::MsgResponder r;
    SupplierOrderScreen w;
    w.show();
    行クリック(w.MSFlexGrid1, 3);
    // Resetting here leaves only the second click's beeps to be counted: three, with no question
    // and the choice unchanged.
    beeps = 0;
    行クリック(w.MSFlexGrid1, 3);
    QCOMPARE(beeps, 3);
    QCOMPARE(r.件数(), 0);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("3"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("仕入先3"));
  }

  // Number 0 reads as "nothing chosen": the next click chooses again.
  void zeroCannotBeMoved() {
    仕入先設定({{"", "A", 0}, {"", "A", 1}, {"", "A", 2}});
    testsupport::MsgResponder r;
    SupplierOrderScreen w;
    w.show();
    行クリック(w.MSFlexGrid1, 1);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("0"));
    行クリック(w.MSFlexGrid1, 3);
    QCOMPARE(r.件数(), 0);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("2"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("仕入先3"));
  }

  void cancelDropsTheChoice() {
    六社();
    SupplierOrderScreen w;
    w.show();
    行クリック(w.MSFlexGrid1, 2);
    QCOMPARE(w.MSFlexGrid1->CellBackColor(2, 1), 255);
    w.Com取り消し->click();
    QCOMPARE(w.MSFlexGrid1->CellBackColor(2, 1), 0xFFFFFF);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString());
    QVERIFY(!w.Com取り消し->isVisible());
    // Leaving the clicked cell takes its mark away.
    行クリック(w.MSFlexGrid1, 3);
    QCOMPARE(w.MSFlexGrid1->CellBackColor(3, 1), 255);
    // Down moves the current cell to row 4. Only the mark goes; supplier 3 stays chosen.
    QTest::keyClick(w.MSFlexGrid1->table(), Qt::Key_Down);
    QCOMPARE(w.MSFlexGrid1->CellBackColor(3, 1), 0xFFFFFF);
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("3"));
  }

  void postalCodeMove() {
    六社();
    testsupport::MsgResponder r;
    SupplierOrderScreen w;
    w.show();
    bool 開いた;
    // Enter takes the top row, 1110001. This must be set up before the option is clicked, as that
    // click opens the picker and returns only once it is closed.
    開いたら残りは失敗<PostalCodePicker>([](PostalCodePicker* p) { QTest::keyClick(p->Picture2, Qt::Key_Return); },
                                         &開いた);
    QTest::mouseClick(w.Option郵便番号で, Qt::LeftButton);
    QVERIFY(開いた);
    QVERIFY(w.Option郵便番号で->isChecked());
    QCOMPARE(w.Lbl対象MSG->text(), QString("移動対象の郵便番号"));
    QCOMPARE(w.Lbl移動対照顧客No->text(), QString("1110001"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("千代田区 丸の内"));
    QCOMPARE(w.Lbl移動MSG->text(), QString("移動先をクリックしてください。"));
    QVERIFY(w.Com取り消し->isVisible());
    // No answer is queued, and the move goes ahead on the responder's own reply.
    行クリック(w.MSFlexGrid1, 4);
    QCOMPARE(r.本文一覧(), (QStringList{"千代田区 丸の内地区の仕入先 を 仕入先4の後ろに 並べ替えを します。",
                                         "並べ替え終了"}));
    QCOMPARE(r.記録()[1].形式, int(msgbox::vbInformation));
    // 1110001 stood at 1 and 2. Behind supplier 4 the pair comes out reversed, 2 before 1, whereas
    // a class move keeps the order of its members.
    QCOMPARE(表示順(w.MSFlexGrid1), (QStringList{"3", "4", "2", "1", "5", "6"}));
    for (int i = 1; i <= 6; ++i) QCOMPARE(w.MSFlexGrid1->TextMatrix(i, 2), QString::number(i));
    QVERIFY(w.Option顧客名で->isChecked());
    QVERIFY(w.Txt_待ち下さい->isHidden());
  }

  void classMove() {
    六社();
    testsupport::MsgResponder r;
    SupplierOrderScreen w;
    w.show();
    bool 開いた;
    QRect 枠;
    開いたら残りは失敗<TierPicker>(
        [&](TierPicker* p) {
          枠 = p->frameGeometry();
          QTest::mouseClick((*p->Lbl客層)[1], Qt::LeftButton);
        },
        &開いた);
    QTest::mouseClick(w.Option客層で, Qt::LeftButton);
    QVERIFY(開いた);
    // Level with the window's inner top, its right edge on the option frame.
    QVERIFY(qAbs(枠.top() - w.mapToGlobal(QPoint(0, 0)).y()) <= 1);
    // 幅 is in twips and is turned into pixels before it is added to the left edge; the 2 pixels
    // allow for rounding.
    QVERIFY(qAbs(枠.left() + screen::twipsToPixelsX(TierPicker::幅()) - w.Frm並替え作業->mapToGlobal(QPoint(0, 0)).x()) <= 2);
    QCOMPARE(w.Lbl対象MSG->text(), QString("移動対象の客層"));
    QCOMPARE(w.Lbl対象顧客名->text(), QString("A"));
    QVERIFY(w.Com取り消し->isVisible());
    行クリック(w.MSFlexGrid1, 3);
    QCOMPARE(r.件数(), 2);
    QCOMPARE(r.記録()[0].本文, QString("Aクラスの仕入先 を 仕入先3の後ろに 並べ替えを します。"));
    // Class A at 2 and 5 moves behind 3 in its old order, giving 1 3 2 5 4 6.
    QCOMPARE(表示順(w.MSFlexGrid1), (QStringList{"1", "3", "2", "5", "4", "6"}));
    QVERIFY(w.Option顧客名で->isChecked());
  }

  // A cancelled picker, or No to the question, starts over and moves nothing.
  void groupWaysStartOver() {
    六社();
    testsupport::MsgResponder r;
    SupplierOrderScreen w;
    w.show();
    bool 開いた;
    開いたら残りは失敗<PostalCodePicker>([](PostalCodePicker* p) { p->Comキャンセル->click(); }, &開いた);
    QTest::mouseClick(w.Option郵便番号で, Qt::LeftButton);
    QVERIFY(開いた);
    QVERIFY(w.Option顧客名で->isChecked());
    QCOMPARE(w.Lbl対象MSG->text(), QString("移動対象の仕入先名"));
    開いたら残りは失敗<TierPicker>([](TierPicker* p) { p->Comキャンセル->click(); }, &開いた);
    QTest::mouseClick(w.Option客層で, Qt::LeftButton);
    QVERIFY(開いた);
    QVERIFY(w.Option顧客名で->isChecked());
    QVERIFY(!w.Com取り消し->isVisible());
    // The third round does choose a class, so that the No below is what stops the move.
    開いたら残りは失敗<TierPicker>([](TierPicker* p) { QTest::keyClick(p->Picture1, Qt::Key_Return); }, &開いた);
    QTest::mouseClick(w.Option客層で, Qt::LeftButton);
    r.答え({msgbox::vbNo});
    行クリック(w.MSFlexGrid1, 4);
    QCOMPARE(r.件数(), 1);
    QCOMPARE(表示順(w.MSFlexGrid1), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QVERIFY(w.Option顧客名で->isChecked());
  }

  // A move the book refuses is reported, and the order stays as it was.
  void failedMoveIsReported() {
    六社();
    // Moving 2 behind 4 also renumbers supplier 3, from 3 to 2, and the trigger refuses that
    // update.
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 拒否 BEFORE UPDATE OF 訪問順 ON MT_仕入先台帳 "
             "WHEN OLD.仕先ID = '200003' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    testsupport::MsgResponder r;
    SupplierOrderScreen w;
    w.show();
    行クリック(w.MSFlexGrid1, 2);
    行クリック(w.MSFlexGrid1, 4);
    // Dropped before the checks: a failing one returns from the test, and the trigger would then
    // stay on the shared connection for whatever runs after it.
    db::exec(共通接続, "DROP TRIGGER temp.拒否");
    QCOMPARE(r.件数(), 2);
    // The shop's words in the box; the number and the book's own text
    // behind its detail button.
    QVERIFY2(!r.記録()[1].本文.contains("エラーNO") && !r.記録()[1].本文.contains("refused"), qPrintable(r.記録()[1].本文));
    QVERIFY(r.記録()[1].詳細.contains("エラーNO = ") && r.記録()[1].詳細.contains("refused"));
    QCOMPARE(r.記録()[1].アイコン(), int(msgbox::vbCritical));
    QCOMPARE(表示順(w.MSFlexGrid1), (QStringList{"1", "2", "3", "4", "5", "6"}));
    QVERIFY(w.Txt_待ち下さい->isHidden());
    QVERIFY(w.Option顧客名で->isChecked());
  }

};

TRELMONT_TEST_MAIN(SupplierOrderScreenTest)
#include "tst_supplier_order_screen.moc"
