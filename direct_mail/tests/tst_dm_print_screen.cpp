// 顧客_DM印刷 offscreen: opened from a hand-off, its five modes, printing
// labels sheet by sheet, the rename and the close.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include <QTableView>
#include "common/ui/screen_registry.h"
#include "customers/ui/screens.h"
#include "customers/saved_lists.h"
#include "direct_mail/dm_targets.h"
#include "direct_mail/tests/dm_fixture.h"
#include "direct_mail/ui/dm_layout_editor.h"
#include "direct_mail/ui/dm_layout_lists.h"
#include "direct_mail/ui/dm_print_screen.h"
#include "direct_mail/ui/label_sheet_screen.h"
#include "direct_mail/ui/screens.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "tests/support/button_face.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace printing;
using namespace DM試験;

namespace {

// A stand-in for the saved-list viewer: it keeps the procedures called on it.
class FakeViewer : public QWidget {
 public:
  FakeViewer() : QWidget(nullptr, Qt::Window) {
    setObjectName("顧客_抽出済みデータ表示印刷");
    auto* c = new QComboBox(this);
    c->setObjectName("Comb抽出済2");
  }
  static QStringList& 記録() {
    static QStringList r;
    return r;
  }
};

void 格子押下(FlexGrid* g, int 行, int 列) {
  QTableView* t = g->table();
  const QRect r = t->visualRect(t->model()->index(行 - 1, 列));
  // The fixed column is shown by the view laid over the table.
  QWidget* v = 列 < 1 && g->frozenTable()->isVisible() ? g->frozenTable()->viewport() : t->viewport();
  QTest::mouseClick(v, Qt::LeftButton, {}, r.center());
}
int 行of(FlexGrid* g, int 列, const QString& 値) {
  for (int r = 1; r < g->Rows(); ++r)
    if (g->TextMatrix(r, 列) == 値) return r;
  return -1;
}

// Everything the grid and the counts show, and the targets' order.
QStringList 見えるもの(DmPrintScreen* s) {
  FlexGrid* g = s->MSHFlexGrid1;
  QStringList v{s->Lbl対象者総数->text(), s->Lbl総頁数->text()};
  for (int r = 0; r < g->Rows(); ++r) {
    QStringList 行;
    for (int c = 0; c < g->Cols(); ++c) 行 << g->TextMatrix(r, c) + '#' + QString::number(g->CellBackColor(r, c), 16);
    v << 行.join('|');
  }
  for (const 印刷対象者& t : s->印刷対象者表()) v << t.連番 + ',' + t.抽出値 + ',' + t.ID2 + ',' + t.顧客ID + ',' + t.氏名;
  return v;
}

void 押す(QRadioButton* b) { QTest::mousePress(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); }

}  // namespace

class TestDmPrintScreen : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;
  std::shared_ptr<記録プリンター一覧> 一覧_;
  記録出力先& 紙() { return *一覧_->記録先("記録"); }
  int 文書数() {
    int n = 0;
    for (const 記録& r : 紙().一覧) n += r.種類 == 記録::文書終了;
    return n;
  }
  QPointer<DmPrintScreen> s_;

  DmPrintScreen* 開く(const QString& リスト) {
    QWidget* w = screen_registry::作成("顧客_DM印刷");
    screen_registry::呼出し(w, "DM印刷入口", {リスト});
    w->show();
    QCoreApplication::processEvents();
    s_ = qobject_cast<DmPrintScreen*>(w);
    return s_;
  }

 private slots:
  void initTestCase() {
    顧客画面登録();
    DM画面登録();
  }
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    システムプリンター設定(一覧_);
    年号表読込み();
    店();
    DmPrintScreen::自社名書体.clear();
  }
  void cleanup() {
    if (s_) delete s_.data();
    システムプリンター設定(nullptr);
    books_.reset();
  }

  void handOffReadsTheList() {
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("購入");
    QVERIFY(s);
    QCOMPARE(s->呼出し状態, int16_t(1));
    QCOMPARE(s->Lbl表示用ファイル名->text(), QString("購入"));
    QCOMPARE(s->MSHFlexGrid1->Rows(), 4);
    QCOMPARE(s->MSHFlexGrid1->TextMatrix(1, 0), QString("1"));
    QCOMPARE(s->MSHFlexGrid1->TextMatrix(1, 5), QString("冷蔵庫"));
    QCOMPARE(s->Lbl対象者総数->text(), QString("2 "));
    QVERIFY(s->Option購入額順->isEnabled());
    QVERIFY(r.本文一覧().isEmpty());
    // The "葉書値" row of the printer in use.
    QCOMPARE(db::scalar(共通接続, "SELECT NO FROM 各種設定値 WHERE 設定項目 = '葉書値記録'").toString(), QString("83"));
    // A second hand-off re-targets the open screen.
    screen_registry::呼出し(s, "DM印刷入口", {"家族"});
    QCOMPARE(s->呼出し状態, int16_t(2));
    s->活性化();
    QCOMPARE(s->Optリスト[0]->text(), QString("家族名のリスト"));
    QCOMPARE(s->MSHFlexGrid1->Rows(), 4);
    QVERIFY(!s->Option購入額順->isEnabled());
  }

  void modes_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    const QStringList 頁{"Txt現在頁", "Lbl総頁数", "Comアップ", "Comダウン", "Com表示頁印刷", "Com全印刷"};
    QTest::newRow("labels") << "Optラベル" << (頁 + QStringList{"FrmラベルOPT", "Picture2", "VScroll1"})
                            << QStringList{"MSHFlexGrid1", "COM対象者反転", "Frm葉書宛名OPT", "HScroll2"};
    QTest::newRow("postcards") << "Opt葉書" << (頁 + QStringList{"Frm葉書宛名OPT", "Picture葉書"})
                               << QStringList{"MSHFlexGrid1", "FrmラベルOPT", "VScroll1", "Picture2"};
    QTest::newRow("names") << "OPT氏名のみ" << (頁 + QStringList{"Picture2"})
                           << QStringList{"MSHFlexGrid1", "FrmラベルOPT", "Frm文面印刷OPT"};
    QTest::newRow("ledger cards") << "Opt顧客台帳" << (頁 + QStringList{"HScroll2", "Picture2"})
                                  << QStringList{"MSHFlexGrid1", "FrmラベルOPT"};
    QTest::newRow("letters") << "Opt文面印刷" << (頁 + QStringList{"Frm文面印刷OPT", "Picture文面外側"})
                             << QStringList{"MSHFlexGrid1", "Frm自社名フォント", "Frm葉書宛名OPT", "FrmラベルOPT"};
  }
  void modes() {
    QFETCH(QString, mode);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く(mode == "OPT氏名のみ" || mode == "Opt顧客台帳" ? "家族" : "基本");
    if (mode == "Opt顧客台帳") 押す(s->Optリスト[1]);
    auto* b = s->findChild<QRadioButton*>(mode);
    QVERIFY(b && b->isEnabled());
    押す(b);
    QVERIFY(b->isChecked());
    for (const QString& n : shown) QVERIFY2(s->findChild<QWidget*>(n)->isVisibleTo(s), qPrintable(n));
    for (const QString& n : hidden) QVERIFY2(!s->findChild<QWidget*>(n)->isVisibleTo(s), qPrintable(n));
  }

  // Where the previews stand: the labels' page 400 twips in, the names'
  // page at the left with its origin 200 twips in, the letter's sheet under
  // the list's name, as tall as the window less 1200 twips.
  void previewPlaces() {
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("家族");
    押す(s->Optラベル);
    QCOMPARE(s->Picture1->x(), screen::twipsToPixelsX(400));
    押す(s->OPT氏名のみ);
    QCOMPARE(s->Picture1->x(), 0);
    const QImage p = s->プレビュー画像();
    int 左 = p.width();
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < std::min(左, p.width()); ++x)
        if (qGray(p.pixel(x, y)) < 128) 左 = x;
    QVERIFY2(左 >= 200 / 15 - 1 && 左 < 200 / 15 + 4, qPrintable(QString::number(左)));
    delete s;
    s = 開く("基本");
    押す(s->Opt文面印刷);
    const QRect g = s->Picture文面外側->geometry();
    QCOMPARE(g.x(), s->Lbl表示用ファイル名->mapTo(s, QPoint(0, 0)).x());
    QCOMPARE(g.height(), s->height() - screen::twipsToPixelsY(1200));
    QCOMPARE(g.width(), int(g.height() / 1.414));
  }

  // From the letters to the labels: the letter panel goes, the label panel
  // takes its place.
  void lettersThenLabelsShowOnePanel() {
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("基本");
    押す(s->Opt文面印刷);
    QVERIFY(s->Frm文面印刷OPT->isVisibleTo(s));
    押す(s->Optラベル);
    QVERIFY(s->FrmラベルOPT->isVisibleTo(s));
    QVERIFY(!s->Frm文面印刷OPT->isVisibleTo(s));
  }

  void labelsPrintSheetBySheet() {
    testsupport::MsgResponder r;
    実行("CREATE TABLE 多 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER)");
    for (int i = 1; i <= 22; ++i) 実行("INSERT INTO 多 VALUES ('100001', ?, 1, 1)", {i});
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "多");
    DmPrintScreen* s = 開く("多");
    s->宛名ラベル番号 = "3";
    押す(s->Optラベル);
    QCOMPARE(s->Lbl総頁数->text(), QString("2"));
    QVERIFY(!s->プレビュー画像().isNull());
    // Page Down turns the preview to page 2 and stops there.
    QTest::keyClick(s->Combo1, Qt::Key_PageDown);
    QTest::keyClick(s->Combo1, Qt::Key_PageDown);
    QCOMPARE(s->Txt現在頁->text(), QString("2"));
    QTest::keyClick(s, Qt::Key_PageUp);
    QCOMPARE(s->Txt現在頁->text(), QString("1"));
    r.答え({msgbox::vbYes});
    s->Com全印刷->click();
    QCOMPARE(r.本文一覧().last(), QString("[ 1 ]番目から\r\r抽出者全部の 宛名ラベルの 印刷をします "));
    QCOMPARE(文書数(), 2);
    QCOMPARE(s->印刷範囲, QString("全部"));
    // The displayed page alone.
    紙().一覧.clear();
    r.答え({msgbox::vbYes});
    s->Com表示頁印刷->click();
    QCOMPARE(文書数(), 1);
    // Marks all cleared: nothing to print.
    実行("UPDATE 多 SET 抽出個別 = 0");
    紙().一覧.clear();
    s->Com全印刷->click();
    QCOMPARE(r.本文一覧().last(), QString("[ 多 ] の名簿には 印刷する データーが有りません"));
    QCOMPARE(文書数(), 0);
  }

  // A stored layout whose counts the sheet editor would refuse (a damaged or
  // foreign book) is told as damaged; nothing is drawn or printed from it,
  // from whatever page.
  void damagedSheetIsRefused_data() {
    QTest::addColumn<int>("列数");
    QTest::addColumn<int>("段数");
    QTest::newRow("negative columns") << -3 << 7;
    QTest::newRow("negative rows") << 3 << -2;
    QTest::newRow("both negative") << -3 << -2;
    QTest::newRow("no columns") << 0 << 7;
    QTest::newRow("seven columns") << 7 << 7;
  }
  void damagedSheetIsRefused() {
    QFETCH(int, 列数);
    QFETCH(int, 段数);
    testsupport::MsgResponder r;
    実行("CREATE TABLE 多 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER)");
    for (int i = 1; i <= 40; ++i) 実行("INSERT INTO 多 VALUES ('100001', ?, 1, 1)", {i});
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "多");
    実行("UPDATE ラベル設定値 SET 最大列数 = ?, 最大段数 = ? WHERE NO = 3", {列数, 段数});
    const QString 破損 = "ラベル用紙の設定 [ 3 ] は 壊れています\r\r列数か 段数が 正しくありません\r\r"
                         "[ ラベル用紙設定 ]で 設定し直して下さい";
    DmPrintScreen* s = 開く("多");
    s->宛名ラベル番号 = "3";
    押す(s->Optラベル);
    QCOMPARE(r.本文一覧(), QStringList{破損});
    QCOMPARE(s->Lbl総頁数->text(), QString("1"));
    s->Txt現在頁->setText("2");
    s->Txt現在頁_Enter();
    s->Txt現在頁->setText("2");
    r.答え({msgbox::vbYes});
    s->Com全印刷->click();
    QCOMPARE(r.本文一覧().last(), 破損);
    r.答え({msgbox::vbYes});
    s->Com表示頁印刷->click();
    QCOMPARE(r.本文一覧().last(), 破損);
    QCOMPARE(文書数(), 0);
    // The drawing itself draws nothing from such a sheet.
    ラベル設定 壊れ;
    壊れ.列数 = int16_t(列数);
    壊れ.段数 = int16_t(段数);
    auto 先 = std::make_shared<記録出力先>();
    キャンバス c(先);
    ラベル書式 f;
    f.印刷 = true;
    QCOMPARE(::宛名ラベル連続印刷(c, s->印刷対象者表(), 壊れ, ラベル種類::横書き, f, 2, true), 0);
    QVERIFY(先->一覧.isEmpty() || std::none_of(先->一覧.begin(), 先->一覧.end(), [](const 記録& k) { return k.種類 == 記録::文字; }));
  }

  // The sheet editor: another layout applied, its number kept; a cancel keeps the old.
  void sheetEditor() {
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("基本");
    押す(s->Optラベル);
    QCOMPARE(s->宛名ラベル番号, QString("0"));
    testsupport::開いたら残りは棄却<LabelSheetScreen>([](LabelSheetScreen* d) {
      QCOMPARE(d->Txt登録番号->text(), QString("00"));
      d->Combo1->setCurrentIndex(3);
      emit d->Combo1->activated(3);
      QCOMPARE(d->Txt登録番号->text(), QString("03"));
      d->COM設定OK->click();
    });
    s->COMラベル用紙設定->click();
    QCOMPARE(s->宛名ラベル番号, QString("03"));
    QCOMPARE(s->用紙.段数, int16_t(7));
    testsupport::開いたら残りは棄却<LabelSheetScreen>([](LabelSheetScreen* d) { d->Comキャンセル->click(); });
    s->COMラベル用紙設定->click();
    QCOMPARE(s->宛名ラベル番号, QString("03"));
  }

  // Numbering a long list repaints its count a few times a second, not at
  // every row (each repaint lets the window system run), and still ends on
  // the last row: the count bounded by the time the numbering took.
  void longListCountsAFewTimesASecond() {
    testsupport::MsgResponder r;
    実行("CREATE TABLE 長い (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER, 住所 TEXT)");
    実行("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
         "INSERT INTO 長い SELECT printf('%06d', 100000 + (i % 3) + 1), i, 1, 1, '' FROM n");
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "長い");
    QWidget* w = screen_registry::作成("顧客_DM印刷");
    s_ = qobject_cast<DmPrintScreen*>(w);
    QVERIFY(s_);
    QSignalSpy 値(s_->ProgressBar1, &QProgressBar::valueChanged);
    QElapsedTimer 計;
    計.start();
    screen_registry::呼出し(w, "DM印刷入口", {"長い"});
    w->show();
    QCoreApplication::processEvents();
    const qint64 ms = 計.elapsed();
    QCOMPARE(s_->MSHFlexGrid1->Rows(), 3001);
    QCOMPARE(s_->MSHFlexGrid1->TextMatrix(3000, 0), QString("3000"));
    QCOMPARE(s_->ProgressBar1->value(), 3000);
    QCOMPARE(s_->Lblカウント表示->text(), QString("3000"));
    QVERIFY2(値.count() <= 4 + ms / 50, qPrintable(QString("%1 updates in %2 ms").arg(値.count()).arg(ms)));
  }

  // A stop confirmed while the list is numbered closes the screen; the
  // screen's other controls take no click meanwhile (the name's label
  // would start the rename inside the reading).
  void stopDuringTheReadingCloses() {
    testsupport::MsgResponder r;
    r.答え({msgbox::vbYes});
    static int 改名;
    改名 = 0;
    screen_registry::登録("顧客_抽出済み名簿名の変更", [](QWidget* p) { return new QWidget(p); });
    screen_registry::手続き登録("顧客_抽出済み名簿名の変更", "funファイル名変更", [](QWidget*, const QStringList&) {
      ++改名;
      return QVariant();
    });
    QWidget* w = screen_registry::作成("顧客_DM印刷");
    s_ = qobject_cast<DmPrintScreen*>(w);
    screen_registry::呼出し(w, "DM印刷入口", {"基本"});
    // Clicked from inside the numbering, as its count moves.
    connect(s_->ProgressBar1, &QProgressBar::valueChanged, s_, [this](int v) {
      if (v != 1) return;
      QTest::mouseClick(s_->Lbl表示用ファイル名, Qt::LeftButton);
      QTest::mousePress(s_->Com読込中止, Qt::LeftButton);
    });
    w->show();
    QTRY_VERIFY(!s_ || !s_->isVisible());
    QCOMPARE(r.本文一覧(), QStringList{"中止しますと このフォームは 閉じられます。\r\r中止しますか?"});
    QCOMPARE(改名, 0);
  }

  // A close while the list is numbered (the program's: the window
  // manager's is dropped there) asks as the stop button does;
  // the screen stays whole until the reading has returned, then closes.
  void closeDuringTheReadingIsAStop() {
    testsupport::MsgResponder r;
    r.答え({msgbox::vbYes});
    DmPrintScreen* s = 開く("基本");
    QVERIFY(s);
    QVERIFY(s->MSHFlexGrid1->Rows() > 2);
    // a write since the last read: the order change reads the list again
    実行("UPDATE MT_顧客台帳 SET 氏名 = 氏名");
    QTimer::singleShot(0, s, [s] { s->close(); });
    s->並び_Click();
    QVERIFY(s_);
    QCOMPARE(r.本文一覧(), QStringList{"中止しますと このフォームは 閉じられます。\r\r中止しますか?"});
    QTRY_VERIFY(!s_ || !s_->isVisible());
  }

  // A closed screen waits for its deletion; an activation that reaches it
  // late (the window system's, after the close) reads nothing again.
  void closedScreenIgnoresALateActivation() {
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("基本");
    QVERIFY(s);
    s->close();
    QCOMPARE(s->呼出し状態, int16_t(0));
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(s, &activate);
    QVERIFY(s_);
    QCOMPARE(s->呼出し状態, int16_t(0));
  }

  void editorLimits_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("left");
    QTest::newRow("width 30 kept") << "Text幅" << "30" << "" << "30";
    QTest::newRow("width 29.9") << "Text幅" << "29.9" << "30 以下の設定は入力できません" << "30";
    QTest::newRow("height 19") << "Text高さ" << "19" << "20mm以下の設定はできません" << "20";
    QTest::newRow("margin 0 kept") << "TextLEFT" << "0" << "" << "0";
    QTest::newRow("margin -1") << "TextLEFT" << "-1" << "0 以下の設定はできません" << "0";
    QTest::newRow("7 columns") << "Text最大列数" << "7" << "6以上の設定はできません" << "3";
    QTest::newRow("1.5 columns") << "Text最大列数" << "1.5" << "整数で入力して下さい" << "3";
    QTest::newRow("number 00") << "Txt登録番号" << "00" << "番号が範囲外です (登録番号の 有効範囲は1～99までです)" << "03";
    QTest::newRow("margin 0.5 too wide") << "TextLEFT" << "0.5" << "幅合計が 210.5 で 数字が大き過ぎます" << "0";
    QTest::newRow("top 1 too tall") << "TextTOP" << "1" << "縦合計が 297.1 で 数字が大き過ぎます" << "0";
  }
  // The label sheet window's buttons show their light orange flat on their
  // faces, the caption readable on it.
  void labelSheetButtonsShowTheirColour_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : {"COM設定OK", "Com印刷", "Comキャンセル"}) QTest::newRow(n) << QString::fromUtf8(n);
  }
  void labelSheetButtonsShowTheirColour() {
    QFETCH(QString, name);
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("基本");
    LabelSheetScreen d(s);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    testsupport::面の色と字(&d, name, QColor(255, 192, 128));
  }

  void editorLimits() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, left);
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("基本");
    LabelSheetScreen d(s);
    d.対象顧客ID表 = QStringList{"100001"};
    d.対象件数 = 1;
    d.呼出し元画面 = s;
    d.ディスクからデーター読込み表示("3");
    auto* e = d.findChild<QLineEdit*>(box);
    QVERIFY(e);
    d.入力前値 = float(e->text().toDouble());
    e->setText(typed);
    d.箱離脱(e);
    QCOMPARE(r.本文一覧().value(0), message);
    QCOMPARE(e->text(), left);
    // Only a value taken that differs from the one on entry counts as a change.
    QCOMPARE(d.変更有無, int16_t(box == "Text幅" && typed == "30" ? -1 : 0));
  }

  void fonts() {
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("基本");
    for (int i = 0; i < s->Combo1->count(); ++i) {
      const QString f = s->Combo1->itemText(i);
      QVERIFY2(!f.startsWith('@') && DmPrintScreen::FUN日本語フォントチェック(f) == 1, qPrintable(f));
    }
    QCOMPARE(s->宛名書体, QString("MS P明朝"));
    QCOMPARE(s->Combo1->currentText(), QString("MS P明朝"));
    s->Combo1->setEditText("Arial");
    s->Combo1_Click();
    QCOMPARE(r.本文一覧().last(), QString("日本語を指定して下さい"));
    QCOMPARE(s->宛名書体, QString("MS P明朝"));
  }

  // The rename runs on the open connection: an inquiry's TEMP table stays.
  void renameKeepsTheWorkTable() {
    testsupport::MsgResponder r;
    実行("CREATE TEMP TABLE TEMP_抽出済みデータ (顧客ID TEXT)");
    実行("INSERT INTO TEMP_抽出済みデータ VALUES ('100001')");
    screen_registry::登録("顧客_抽出済み名簿名の変更", [](QWidget* p) { return new QWidget(p); });
    screen_registry::手続き登録("顧客_抽出済み名簿名の変更", "funファイル名変更", [](QWidget*, const QStringList& a) {
      実行("ALTER TABLE " + db::識別子(a.value(0)) + " RENAME TO 新名簿");
      実行("UPDATE 抽出済み題名 SET フアイル名 = '新名簿' WHERE フアイル名 = ?", {a.value(0)});
      return QVariant(QStringLiteral("新名簿"));
    });
    DmPrintScreen* s = 開く("基本");
    s->抽出済みファイル名変更();
    QCOMPARE(s->Lbl表示用ファイル名->text(), QString("新名簿"));
    QCOMPARE(s->表示中リスト名, QString("新名簿"));
    QCOMPARE(db::scalar(共通接続, "SELECT 顧客ID FROM TEMP_抽出済みデータ").toString(), QString("100001"));
    QCOMPARE(s->MSHFlexGrid1->Rows(), 4);
  }

  void closingReloadsTheViewer() {
    testsupport::MsgResponder r;
    FakeViewer::記録().clear();
    screen_registry::登録("顧客_抽出済みデータ表示印刷", [](QWidget*) { return new FakeViewer; });
    screen_registry::手続き登録("顧客_抽出済みデータ表示印刷", "Comb抽出済2_Click", [](QWidget*, const QStringList&) {
      FakeViewer::記録() << "Comb抽出済2_Click";
      return QVariant();
    });
    QWidget* v = screen_registry::作成("顧客_抽出済みデータ表示印刷");
    v->show();
    DmPrintScreen* s = 開く("基本");
    Printer().FontName = "ＭＳ ゴシック";
    Printer().ScaleLeft = 0;
    s->Comキャンセル2->click();
    QCOMPARE(FakeViewer::記録(), QStringList{"Comb抽出済2_Click"});
    QCOMPARE(Printer().FontName, QString("ＭＳ 明朝"));
    QCOMPARE(Printer().ScaleLeft, -1000.0);
    QCOMPARE(s->呼出し状態, int16_t(0));
    delete v;
  }

  // From the menu: 全顧客 is built and the newest list shown.
  void menuOpeningBuildsTheAllCustomersList() {
    testsupport::MsgResponder r;
    QWidget* w = screen_registry::作成("顧客_DM印刷");
    w->show();
    QCoreApplication::processEvents();
    s_ = qobject_cast<DmPrintScreen*>(w);
    QCOMPARE(FUNテーブル有無点検("全顧客"), int16_t(0));
    QVERIFY(s_->Comb抽出済1->findText("全顧客") >= 0);
    QCOMPARE(s_->表示中リスト名, s_->Comb抽出済1->itemText(0));
    QVERIFY(s_->表示中リスト名 != "全顧客");
  }

  // ---- marks, inversion, pages, postcards, cards ----

  void marksInBothViews() {
    testsupport::MsgResponder r;
    testsupport::BeepCounter beeps;
    DmPrintScreen* s = 開く("購入");
    FlexGrid* g = s->MSHFlexGrid1;
    const int 行 = 行of(g, 1, "1");
    QVERIFY(行 > 0);
    QCOMPARE(s->Lbl対象者総数->text(), QString("2 "));
    格子押下(g, 行, 3);
    QCOMPARE(db::scalar(共通接続, "SELECT 抽出個別 FROM 購入 WHERE ID2 = 1").toInt(), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT 抽出個別 FROM 購入 WHERE ID2 = 2").toInt(), 1);  // the other row of the customer
    QCOMPARE(g->CellBackColor(行, 3), 0xFFFFFF);
    QCOMPARE(s->Lbl対象者総数->text(), QString("1 "));
    QCOMPARE(beeps.count, 1);
    格子押下(g, 行, 3);
    QCOMPARE(g->CellBackColor(行, 3), 0xFFFFC0);
    QCOMPARE(s->Lbl対象者総数->text(), QString("2 "));
    // The header row and the hidden columns change nothing.
    格子押下(g, 行, 1);
    QCOMPARE(beeps.count, 2);
    // Address view: every row of the customer at once.
    押す(s->Optリスト[1]);
    const int 客 = 行of(g, 3, "100001");
    QVERIFY(客 > 0);
    格子押下(g, 客, 3);
    QCOMPARE(db::scalar(共通接続, "SELECT sum(抽出個人) FROM 購入 WHERE 顧客ID = '100001'").toInt(), 0);
    QCOMPARE(g->CellBackColor(客, 3), 0xFFFFFF);
    QCOMPARE(s->Lbl対象者総数->text(), QString("1 "));
    // The number column of an excluded customer: nothing, no beep.
    const int n = beeps.count;
    格子押下(g, 客, 0);
    QCOMPARE(beeps.count, n);
  }

  // The grid, however it reads its rows, shows the loader's rows cell for
  // cell and the count of the targets the print takes.
  void gridShowsTheLoadersRows_data() {
    QTest::addColumn<QString>("リスト");
    QTest::addColumn<bool>("宛名");
    QTest::addColumn<int>("順");  // 0 visit, 1 reading
    for (const char* l : {"基本", "家族", "購入"})
      for (const bool a : {false, true})
        for (const int o : {0, 1})
          QTest::newRow(qPrintable(QString("%1 %2 %3").arg(l, a ? "address" : "list", o ? "reading" : "visit")))
              << QString(l) << a << o;
  }
  void gridShowsTheLoadersRows() {
    QFETCH(QString, リスト);
    QFETCH(bool, 宛名);
    QFETCH(int, 順);
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く(リスト);
    if (宛名) 押す(s->Optリスト[1]);
    if (順 == 1) s->Optionアイウエオ順->click();
    s->印刷対象者コード読込み(リスト);
    DM読込み 読込み;
    QVERIFY(DM読込み選択(宛名, FUN抽出区分取得(リスト), 読込み));
    int16_t f = 0;
    const DM格子 期待 = DM格子読込み(読込み, リスト, 順 == 1 ? DM並び::アイウエオ順 : DM並び::訪問順, f);
    FlexGrid* g = s->MSHFlexGrid1;
    QCOMPARE(g->Cols(), int(期待.見出し.size()) + 1);
    QCOMPARE(g->Rows(), int(期待.行.size()) + 1);
    for (int c = 1; c < g->Cols(); ++c) QCOMPARE(g->TextMatrix(0, c), 期待.見出し[c - 1]);
    for (int r = 1; r < g->Rows(); ++r) {
      QCOMPARE(g->TextMatrix(r, 0), QString::number(r));
      for (int c = 1; c < g->Cols(); ++c) QCOMPARE(g->TextMatrix(r, c), 期待.行[size_t(r - 1)][c - 1]);
    }
    QCOMPARE(s->Lbl対象者総数->text(), QString::number(s->印刷対象者表().size()) + ' ');
  }

  // An order change shows what a fresh read in that order shows; on an
  // unchanged book the rows are moved, not read again, and after any write
  // to the book they are read again.
  void orderChangeEqualsAFreshRead_data() {
    const QString 名前 = "UPDATE MT_顧客台帳 SET 氏名 = '様' || 氏名";
    QTest::addColumn<QString>("リスト");
    QTest::addColumn<bool>("宛名");
    QTest::addColumn<int>("順");  // 0 visit, 1 reading, 2 amount
    QTest::addColumn<QString>("書換え");  // a write to the book between the two orders
    QTest::newRow("register, reading") << "基本" << false << 1 << QString();
    QTest::newRow("purchases, reading") << "購入" << false << 1 << QString();
    QTest::newRow("purchases, amount") << "購入" << false << 2 << QString();
    QTest::newRow("purchases address view, reading") << "購入" << true << 1 << QString();
    QTest::newRow("family, visit") << "家族" << false << 0 << QString();
    QTest::newRow("totals, amount") << "累計" << false << 2 << QString();
    QTest::newRow("register, reading, a name changed") << "基本" << false << 1 << 名前;
    QTest::newRow("register, reading, a table made") << "基本" << false << 1 << QString("CREATE TABLE 控え (a)");
    QTest::newRow("family, visit, a name changed") << "家族" << false << 0 << 名前;
  }
  void orderChangeEqualsAFreshRead() {
    QFETCH(QString, リスト);
    QFETCH(bool, 宛名);
    QFETCH(int, 順);
    QFETCH(QString, 書換え);
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く(リスト);
    FlexGrid* g = s->MSHFlexGrid1;
    if (宛名) 押す(s->Optリスト[1]);
    QVERIFY(s->Optリスト[宛名 ? 1 : 0]->isChecked());
    QRadioButton* 釦[] = {s->Option訪問順, s->Optionアイウエオ順, s->Option購入額順};
    (順 == 0 ? s->Optionアイウエオ順 : s->Option訪問順)->click();
    const int 見本行 = 行of(g, 3, "100001");
    QVERIFY(見本行 > 0);
    const QString 見本 = g->TextMatrix(見本行, 4);
    if (!書換え.isEmpty()) 実行(書換え);
    釦[順]->click();
    QVERIFY(釦[順]->isChecked());
    const QStringList 並べ替え後 = 見えるもの(s);
    const int 後 = 行of(g, 3, "100001");
    QVERIFY(後 > 0);
    QCOMPARE(g->TextMatrix(後, 4).isSharedWith(見本), 書換え.isEmpty());
    if (書換え.startsWith("UPDATE")) QCOMPARE(g->TextMatrix(後, 4), "様" + 見本);
    s->印刷対象者コード読込み(リスト);
    QCOMPARE(並べ替え後, 見えるもの(s));
  }

  void inversionReloads() {
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("基本");
    QCOMPARE(s->Lbl対象者総数->text(), QString("2 "));
    QVERIFY(s->COM対象者反転->isVisibleTo(s));
    s->COM対象者反転->click();
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(抽出個別) FROM (SELECT 抽出個別 FROM 基本 ORDER BY ID2)").toString(),
             QString("0,0,1"));
    QCOMPARE(s->Lbl対象者総数->text(), QString("1 "));
    const int 行 = 行of(s->MSHFlexGrid1, 3, "100003");
    QCOMPARE(s->MSHFlexGrid1->CellBackColor(行, 3), 0xFFFFC0);
  }

  void pageBoxAndButtons() {
    testsupport::MsgResponder r;
    設定値書込み("DM印刷葉書自社名有無", "0");
    DmPrintScreen* s = 開く("累計");
    // The number column jumps the page box to the customer's card.
    // (visiting order: 100002, 100003, 100001)
    const int 行 = 行of(s->MSHFlexGrid1, 3, "100001");
    格子押下(s->MSHFlexGrid1, 行, 0);
    QCOMPARE(s->Txt現在頁->text(), QString("3"));
    s->Txt現在頁->setText("1");
    押す(s->Opt葉書);
    QCOMPARE(s->Lbl総頁数->text(), QString("3"));
    QVERIFY(!s->Comアップ->isEnabled());
    QVERIFY(s->Comダウン->isEnabled());
    QTest::keyClick(s, Qt::Key_PageUp);
    QCOMPARE(s->Txt現在頁->text(), QString("1"));
    const QImage 一枚目 = s->葉書見本画像();
    s->Comダウン->click();
    QCOMPARE(s->Txt現在頁->text(), QString("2"));
    QVERIFY(s->葉書見本画像() != 一枚目);  // the next card is drawn
    QTest::keyClick(s, Qt::Key_PageDown);
    QCOMPARE(s->Txt現在頁->text(), QString("3"));
    QVERIFY(!s->Comダウン->isEnabled());
    QTest::keyClick(s, Qt::Key_PageDown);
    QCOMPARE(s->Txt現在頁->text(), QString("3"));
    // Enter brings the box into range; typing alone only re-evaluates.
    s->Txt現在頁->setText("abc");
    QVERIFY(!s->Comアップ->isEnabled());
    QTest::keyClick(s->Txt現在頁, Qt::Key_Return);
    QCOMPARE(s->Txt現在頁->text(), QString("1"));
    s->Txt現在頁->setText("9");
    QTest::keyClick(s->Txt現在頁, Qt::Key_Return);
    QCOMPARE(s->Txt現在頁->text(), QString("3"));
  }

  void postcardsPrintAJobEach() {
    testsupport::MsgResponder r;
    設定値書込み("葉書社名", "トレル電器");
    設定値書込み("DM印刷葉書自社名有無", "1");
    設定値書込み("DM印刷葉書年賀普通区分", "普通");
    DmPrintScreen* s = 開く("累計");
    押す(s->Opt葉書);
    QVERIFY(s->Check自社名印刷->isChecked());
    QVERIFY(s->Option普通葉書->isChecked());
    QCOMPARE(s->Label5->text(), QString("郵　便　は　が　き"));
    s->Option年賀葉書->click();
    QCOMPARE(FUN設定値読込み("DM印刷葉書年賀普通区分"), QString("年賀"));
    QCOMPARE(s->Label5->text(), QString("年　賀　は　が　き"));
    QVERIFY(s->Image1[0]->isVisibleTo(s));
    s->Check自社名印刷->click();
    QCOMPARE(FUN設定値読込み("DM印刷葉書自社名有無"), QString("0"));
    QVERIFY(!s->Option年賀葉書->isEnabled());
    r.答え({msgbox::vbYes});
    s->Com全印刷->click();
    QCOMPARE(文書数(), 3);
    QCOMPARE(Printer().PaperSize, int(用紙A4));
  }

  // The shop-block face chosen in Combo2 is the screen's, not the window's:
  // closed and opened again, the postcards print the shop name in it.
  void shopFaceSurvivesAClose() {
    testsupport::MsgResponder r;
    設定値書込み("葉書社名", "トレル電器");
    設定値書込み("DM印刷葉書自社名有無", "1");
    DmPrintScreen* s = 開く("累計");
    押す(s->Opt葉書);
    const int i = s->Combo2->findText("ＭＳ ゴシック");
    QVERIFY(i >= 0);
    s->Combo2->setCurrentIndex(i);
    s->Combo2_Click();
    QCOMPARE(s->自社名書体, QString("ＭＳ ゴシック"));
    s->Comキャンセル2->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!s_);
    s = 開く("累計");
    押す(s->Opt葉書);
    QCOMPARE(s->自社名書体, QString("ＭＳ ゴシック"));
    QCOMPARE(s->Combo2->currentText(), QString("ＭＳ ゴシック"));
    QCOMPARE(s->Lbl自社名フォント->font().family(), QString("ＭＳ ゴシック"));
    r.答え({msgbox::vbYes});
    s->Com全印刷->click();
    bool 社名 = false;
    for (const 記録& k : 紙().一覧)
      if (k.文字列 == "ト" && k.書式.フォント名.contains("ＭＳ ゴシック")) 社名 = true;  // a character at a time
    QVERIFY(社名);
  }

  void shopBlockWithoutAShopName() {
    testsupport::MsgResponder r;
    設定値書込み("DM印刷葉書自社名有無", "1");
    DmPrintScreen* s = 開く("基本");
    押す(s->Opt葉書);
    QCOMPARE(r.本文一覧(), QStringList{"葉書用 自社名が 登録されてません\r\r\r自社名印刷は\r\r葉書用 自社名が 登録されてないと 機能しません"});
    QVERIFY(!s->Check自社名印刷->isEnabled());
    QVERIFY(!s->Check自社名印刷->isChecked());
  }

  void ledgerCardsFromTheScreenAndWithoutIt() {
    testsupport::MsgResponder r;
    DmPrintScreen* s = 開く("家族");
    押す(s->Optリスト[1]);
    押す(s->Opt顧客台帳);
    QVERIFY(!s->プレビュー画像().isNull());
    QCOMPARE(s->プレビュー画像().height(), 8520 / 15);
    r.答え({msgbox::vbYes});
    s->Com全印刷->click();
    QCOMPARE(文書数(), 2);
    QCOMPARE(Printer().PaperSize, int(用紙A4));
    // The procedure serves an instance that is never shown.
    紙().一覧.clear();
    QPointer<QWidget> w = screen_registry::作成("顧客_DM印刷");
    screen_registry::呼出し(w, "台帳一名分出力", {"100001", "印刷"});
    QVERIFY(!w->isVisible());
    QCOMPARE(文書数(), 1);
    delete w.data();
  }

  // The letter mode takes the newest layout of the list's kind, previews the
  // displayed page and prints one letter a job.
  void lettersPreviewAndPrint() {
    testsupport::MsgResponder r;
    for (const char* 名 : {"古い案内", "案内"})
      db::exec(共通接続, "INSERT INTO DM用紙向きデータ VALUES ('顧客基本', ?, '縦置き', ?, 'B5')",
               {QString::fromUtf8(名), QString::fromUtf8(名) == QString("案内") ? "2026/02/01" : "2026/01/01"});
    for (int i = 0; i < 10; ++i)
      db::exec(共通接続, "INSERT INTO DM個別文データ VALUES ('案内', ?, ' ', 20, 40, 14, 'ＭＳ 明朝', 0, ?, ' ')",
               {i, i == 0 ? 1 : 0});
    DmPrintScreen* s = 開く("基本");
    押す(s->Opt文面印刷);
    QCOMPARE(s->TXT文面名->text(), QString("案内"));
    QCOMPARE(s->Combo用紙サイズ->currentText(), QString("B5"));
    QVERIFY(s->Picture文面外側->isVisibleTo(s));
    const QImage 見本 = s->文面見本画像();
    QVERIFY(!見本.isNull());
    bool 墨 = false;
    for (int y = 0; y < 見本.height() && !墨; ++y)
      for (int x = 0; x < 見本.width() && !墨; ++x) 墨 = qGray(見本.pixel(x, y)) < 128;
    QVERIFY(墨);
    r.答え({msgbox::vbYes});
    s->Com全印刷->click();
    QCOMPARE(文書数(), 2);
    QStringList 文字;
    for (const 記録& k : 紙().文字一覧()) 文字 << k.文字列;
    QCOMPARE(文字, (QStringList{"100002", "100001"}));  // in visit order
    QCOMPARE(Printer().PaperSize, int(用紙A4));
    紙().一覧.clear();
    r.答え({msgbox::vbYes});
    s->Com表示頁印刷->click();
    QCOMPARE(文書数(), 1);

    // A double click on the page opens the editor on the layout in use; a
    // cancelled editor changes nothing.
    // The wait window runs the event loop before the editor is up, so the
    // editor is looked for until it is the modal window.
    bool 開いた = false;
    QTimer 探し;
    探し.setInterval(1);
    connect(&探し, &QTimer::timeout, this, [&] {
      if (auto* e = qobject_cast<DmLayoutEditor*>(QApplication::activeModalWidget())) {
        探し.stop();
        開いた = true;
        e->Comキャンセル_Click();
      }
    });
    探し.start();
    QTest::mouseDClick(s->Picture文面内側, Qt::LeftButton, {}, QPoint(20, 20));
    探し.stop();
    QVERIFY(開いた);
    QCOMPARE(s->TXT文面名->text(), QString("案内"));

    // The chooser hands back another layout and its paper.
    testsupport::開いたら残りは棄却<DmLayoutChooser>([&](DmLayoutChooser* c) {
      for (int i = 0; i < c->MSHFlexGrid2->rowCount(); ++i)
        if (c->MSHFlexGrid2->item(i, 1) && c->MSHFlexGrid2->item(i, 1)->text() == "古い案内") c->行押下(i);
      c->Com文面決定->click();
    });
    s->Com文面選択->click();
    QCOMPARE(s->TXT文面名->text(), QString("古い案内"));
    QCOMPARE(s->Combo用紙サイズ->currentText(), QString("B5"));
  }
};

TRELMONT_TEST_MAIN(TestDmPrintScreen)
#include "tst_dm_print_screen.moc"
