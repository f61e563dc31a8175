/*
 * Drives the instalment window and the rate table window through their modal entry points and
 * checks what they show, hand back, store and print. A typical test builds 環境, hands 開いて a step to
 * run inside the window, then calls a blocking entry point such as SUB入力, シミュレーション or クレジット詳細表示.
 * The step therefore runs during that call, and what follows the call checks the terms, the
 * messages or the tables. Window state and the shared processing dates are global, so 環境 has to
 * exist before a screen is built.
 */
#include <QtTest>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "counter/instalment_rates.h"
#include "counter/ui/instalment_rates_screen.h"
#include "counter/ui/instalment_screen.h"
#include "counter/ui/screens.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "platform/ui/grid.h"
#include "tests/support/modal.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/slip_save_fixture.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::TempBooks;

namespace {

// The order of the members matters: the destructor body runs before books and answers are
// destroyed, so the closing 窓口初期化 still finds both in place.
struct 環境 {
  TempBooks books;
  MsgResponder answers;
  環境() {
    年号表読込み();
    // Fixed dates, equal to those the tests pass to the screens, keep expected schedules such as
    // 2026/06 to 2027/03 independent of the day the tests run.
    最新処理年月 = "202604";
    現在処理年月 = "202604";
    処理日付 = "2026/04/15";
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0101', 'ﾃﾚﾋﾞ', 'テレビ')");
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層) VALUES ('100001', 'ﾔﾏﾀﾞ', '山田', ' ')");
    // Twelve goods, T01 at 1,000 up to T12 at 12,000. The IDs are padded to two digits, as 商品
    // builds them, so a sale of up to 12 goods finds its master rows.
    for (int i = 1; i <= 12; ++i)
      db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 管理, 売り価格) VALUES (?, ?, '0101', '0000', 1, ?)",
               {QStringLiteral("T%1").arg(i, 2, 10, QChar('0')), QStringLiteral("品%1").arg(i), 1000 * i});
    InstalmentScreen::窓口初期化();
  }
  // pickedRateFillsRateAndCount replaces a static hook and does not put it back itself, so the
  // windows are initialised again after each test as well as before.
  ~環境() { InstalmentScreen::窓口初期化(); }
};

// Price 100,000 plus tax 10,000 makes the 110,000 from which the expected schedules below are
// worked out. The down payment, count and months stay unset, which is what handBack looks for
// after a cancel.
割賦条件 元の条件() {
  割賦条件 c;
  c.分類1ID = "0101";
  c.商品ID = "T01";
  c.品名 = "液晶テレビ";
  c.商品価格 = 100000;
  c.消費税 = 10000;
  return c;
}

// Builds parallel lists, where index k of each list describes the same good. Good i gets the
// amount 1,000 × i, with quantity and side both -1 as for a sale.
割賦商品 商品(int 件) {
  割賦商品 g;
  for (int i = 1; i <= 件; ++i) {
    g.商品ID.push_back(QStringLiteral("T%1").arg(i, 2, 10, QChar('0')));
    g.数量.push_back(-1);
    g.販売金額.push_back(1000.0 * i);
    g.貸借区分.push_back(-1);
  }
  return g;
}

// Taking the focus first makes the box left behind run its leaving check. setText then replaces
// the whole value without key events, so the new value is not checked until a later key or focus
// change.
void 打つ(QLineEdit* e, const QString& t) {
  e->setFocus();
  e->setText(t);
}

// Runs 手順 on the modal window W once it is active; what it leaves open
// is closed, so a failing step ends the test instead of waiting.
template <class W>
void 開いて(std::function<void(W*)> 手順) {
  // This only arms the step, so it must come before the call that opens the window. A QVERIFY in
  // here returns from the lambda alone, so a window that never becomes active skips 手順 while the
  // test body goes on; tests keep a flag such as 見た to notice that.
  testsupport::開いたら残りは棄却<W>([手順](W* w) {
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    手順(w);
  });
}

// Every shown button lies wholly inside its window.
void 釦は窓の内(QWidget* 窓) {
  for (QAbstractButton* b : 窓->findChildren<QAbstractButton*>()) {
    if (!b->isVisible()) continue;
    // A button inside a frame has a geometry relative to that frame, so its corner is mapped to
    // the window before the comparison.
    const QRect r(b->mapTo(窓, QPoint(0, 0)), b->size());
    QVERIFY2(窓->rect().contains(r), qPrintable(b->objectName()));
  }
}

// The control with the focus; an editable combo's line edit counts as the combo.
QString 焦点名() {
  QWidget* f = QApplication::focusWidget();
  if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
  return f ? f->objectName() : QString();
}

// The conversion needs a full date, so the first day is added: "2010/05" is converted as
// "2010/05/01". The second text, e, is not used.
QString 和暦(const QString& ym) {
  QString e;
  return FUN日付変換(ym + "/01", "g ee", e);
}

}  // namespace

class TestInstalmentScreen : public QObject {
  Q_OBJECT

 private slots:
  // creditSaleFromTheSlipStoresTheSchedule and registeredProceduresOpenModally reach their windows
  // through the registry, so the screens are registered before the first test.
  void initTestCase() { 窓口画面登録(); }

  void modesLockAndPlaceTheFocus_data() {
    QTest::addColumn<QString>("モード");
    // The column has two uses: in the 入力 rows it is the slip number given to SUB入力, in the 模擬 rows
    // the customer ID given to シミュレーション. The 詳細表示 row leaves it unused.
    QTest::addColumn<QString>("仕訳番号");
    QTest::addColumn<QString>("文");
    QTest::addColumn<QString>("焦点");
    QTest::newRow("入力 新規") << "入力" << "" << "クレジット販売情報を 入力して下さい" << "Combo支払方式";
    QTest::newRow("入力 修正") << "入力" << "10000001" << "クレジット販売情報を 編集出来ます" << "Combo支払方式";
    QTest::newRow("模擬 顧客無し") << "模擬" << "" << "クレジット支払いの シミュレーションが 出来ます" << "Txt顧客名";
    QTest::newRow("模擬 顧客有り") << "模擬" << "100001" << "クレジット支払いの シミュレーションが 出来ます" << "Comb品名";
    QTest::newRow("詳細表示") << "詳細表示" << "" << "クレジット詳細の表示中 ( 編集不可 )" << "Com印刷";
  }
  void modesLockAndPlaceTheFocus() {
    QFETCH(QString, モード);
    QFETCH(QString, 仕訳番号);
    QFETCH(QString, 焦点);
    環境 env;
    InstalmentScreen s;
    bool 見た = false;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      見た = true;
      QTEST(w->Lblモード->text(), "文");
      QCOMPARE(焦点名(), 焦点);
      const bool 入力 = モード == "入力", 模擬 = モード == "模擬", 詳細 = モード == "詳細表示";
      QCOMPARE(w->Txt商品価格->isReadOnly(), !模擬);
      QCOMPARE(w->Txt頭金->isReadOnly(), 詳細);
      QCOMPARE(w->Txt分類1->isReadOnly(), true);
      QCOMPARE(w->Com入力完了->isVisible(), 入力);
      // In 入力 the finish button is shown but disabled until a computation is accepted. In the
      // other two modes it is hidden and its enabled state stays true, hence the negation.
      QCOMPARE(w->Com入力完了->isEnabled(), !入力);
      QCOMPARE(w->Com計算->isVisible(), !詳細);
      QCOMPARE(w->Check商品確認->isVisible(), !模擬);
      QCOMPARE(w->Com利率参照->isEnabled(), !詳細);
      // The memo takes several lines, wrapped, locked in the stored view.
      auto* メモ = w->findChild<QPlainTextEdit*>("Txtメモ");
      QVERIFY(メモ);
      QCOMPARE(メモ->isReadOnly(), 詳細);
      QVERIFY(メモ->height() >= 2 * メモ->fontMetrics().lineSpacing());
      if (入力) QCOMPARE(w->Txt商品価格->text(), QString("100,000"));
      // The category, customer and product look-ups only in the simulation.
      if (!詳細) {
        // The look-up is tested with the focus in its own box, so the 入力 rows show that it stays
        // hidden even there.
        w->Txt分類1->setFocus();
        QCOMPARE(w->findChild<QPushButton*>("Com参照品種")->isVisible(), 模擬);
      }
      if (模擬) QCOMPARE(w->Txt顧客名->text(), QString(仕訳番号.isEmpty() ? "" : "山田"));
      釦は窓の内(w);
      w->close();
    });
    float 利率 = 0;
    割賦条件 c = 元の条件();
    // The step captures locals by reference. That holds because each of these calls blocks until
    // the window has closed.
    if (モード == "入力") s.SUB入力("100001", 仕訳番号, c, 利率, 商品(2), "202604", "2026/04/15");
    else if (モード == "模擬") s.シミュレーション(仕訳番号, "202604", "2026/04/15");
    else s.クレジット詳細表示("1", "100001", "");
    // Without this flag a window that never opened would pass, since the checks inside the step
    // would not have run.
    QVERIFY(見た);
  }

  // The finish after an accepted computation hands back the new terms; Esc
  // and the close box hand back the terms the window opened with.
  void handBack_data() {
    QTest::addColumn<QString>("閉じ方");
    QTest::addColumn<bool>("新しい条件");
    // The flag tells whether the caller's terms must change. 計算Esc is the telling row: a schedule
    // has been computed, yet leaving by Esc must still discard it.
    QTest::newRow("F12") << "F12" << true;
    // After F7 the focus sits on the enabled OK: it acts as a focused button does.
    QTest::newRow("OKでEnter") << "Enter" << true;
    QTest::newRow("OKでSpace") << "Space" << true;
    QTest::newRow("OKのclick") << "click" << true;
    QTest::newRow("Esc") << "Esc" << false;
    QTest::newRow("キャンセル") << "キャンセル" << false;
    QTest::newRow("閉じる箱") << "閉じる" << false;
    QTest::newRow("計算後のEsc") << "計算Esc" << false;
  }
  void handBack() {
    QFETCH(QString, 閉じ方);
    QFETCH(bool, 新しい条件);
    環境 env;
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      // 10,000 down from 110,000 leaves a balance of 100,000. The memo is given 85 characters,
      // five more than the 80 expected back.
      打つ(w->Txt頭金, "10,000");
      打つ(w->Txt支払回数, "10");
      w->Txtメモ->setPlainText(QString(85, QChar(u'あ')));
      if (閉じ方 == "F12") {
        QTest::keyClick(w->Txt支払回数, Qt::Key_F7);
        // F7 moves the focus, so F12 goes to whichever control holds it now, as a real key would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
        return;
      }
      if (閉じ方 == "Enter" || 閉じ方 == "Space" || 閉じ方 == "click") {
        QTest::keyClick(w->Txt支払回数, Qt::Key_F7);
        QVERIFY(w->Com入力完了->hasFocus());
        if (閉じ方 == "click") w->Com入力完了->click();
        else QTest::keyClick(w->Com入力完了, 閉じ方 == "Enter" ? Qt::Key_Return : Qt::Key_Space);
        QVERIFY(!w->isVisible());
        return;
      }
      if (閉じ方 == "計算Esc") QTest::keyClick(w->Txt支払回数, Qt::Key_F7);
      // The suffix test covers both Esc and 計算Esc; the latter has already pressed F7 above.
      if (閉じ方.endsWith("Esc")) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
      else if (閉じ方 == "キャンセル") w->Comキャンセル->click();
      else w->close();
    });
    // 2.5 has an exact float form, so the comparisons with 2.5f below can be exact.
    float 利率 = 2.5f;
    割賦条件 c = 元の条件();
    s.SUB入力("100001", "", c, 利率, 商品(2), "202604", "2026/04/15");
    QCOMPARE(env.answers.本文一覧(), QStringList{});
    // After a cancel the caller's struct must hold its opening values, here zeros and an empty
    // month, and the rate must be untouched.
    if (!新しい条件) {
      QCOMPARE(c.頭金, 0);
      QCOMPARE(c.支払回数, 0);
      QCOMPARE(c.開始年月, QString());
      QCOMPARE(利率, 2.5f);
      return;
    }
    QCOMPARE(c.頭金, 10000);
    QCOMPARE(c.メモ, QString(80, QChar(u'あ')));
    QCOMPARE(c.差引残高, 100000);
    QCOMPARE(c.支払方式, QString("分割払い"));
    QCOMPARE(c.支払回数, 10);
    // The rate the slip had gives the interest: 2.5 % of 100,000.
    QCOMPARE(c.金利, 2500);
    // 100,000 plus 2,500 interest is 102,500. A tenth is 10,250, cut to 10,200 a month, and the
    // first payment takes the rest: 102,500 - 9 × 10,200 = 10,700.
    QCOMPARE(c.支払総額, 102500);
    QCOMPARE(c.初回金, 10700);
    QCOMPARE(c.月々払い額, 10200.0);
    QCOMPARE(利率, 2.5f);
    // The first payment falls two months after the processing month 2026/04, and ten payments from
    // 2026/06 end in 2027/03.
    QCOMPARE(c.開始年月, QString("2026/06"));
    QCOMPARE(c.終了年月, QString("2027/03"));
    QCOMPARE(c.分類1ID, QString("0101"));
    QCOMPARE(c.商品ID, QString("T01"));
  }

  // A monthly amount below 3,000 let through after F7 is not asked about
  // again when OK recomputes the same schedule.
  void smallMonthlyAmountAskedOnce() {
    環境 env;
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      打つ(w->Txt支払回数, "60");
      // The answer has to be queued before F7, because the question comes up while that key is
      // being handled.
      env.answers.答え({msgbox::vbYes});
      QTest::keyClick(w->Txt支払回数, Qt::Key_F7);
      QVERIFY(w->Com入力完了->hasFocus());
      QTest::keyClick(w->Com入力完了, Qt::Key_F12);
      QVERIFY(!w->isVisible());
    });
    float 利率 = 0;
    割賦条件 c = 元の条件();
    s.SUB入力("100001", "", c, 利率, 商品(1), "202604", "2026/04/15");
    // The list must hold exactly one question; asking again at OK would add a second entry.
    // 110,000 over 60 payments is 1,833, cut to 1,800.
    QCOMPARE(env.answers.本文一覧(), QStringList{"月々の支払額は 3,000円以下になりました。\r\rこのままでよろしいですか"});
    QCOMPARE(c.支払回数, 60);
    QCOMPARE(c.月々払い額, 1800.0);
  }

  // The name box is locked in 入力: no key, wheel or pick from its list
  // changes the sale's name or category, nor what goes back to the slip.
  void lockedNameBoxKeepsTheSale_data() {
    QTest::addColumn<QString>("手");
    QTest::newRow("下矢印") << "下";
    QTest::newRow("上矢印") << "上";
    QTest::newRow("ホイール") << "ホイール";
    QTest::newRow("一覧から") << "一覧";
  }
  void lockedNameBoxKeepsTheSale() {
    QFETCH(QString, 手);
    環境 env;
    // T02 is moved to a second category so that a pick slipping through the lock would change the
    // category as well as the name.
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0202', 'ｵｰﾃﾞｨｵ', 'オーディオ')");
    db::exec(共通接続, "UPDATE MT_商品 SET 分類1ID = '0202' WHERE 商品ID = 'T02'");
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      QCOMPARE(w->Comb品名->count(), 2);
      w->Comb品名->setFocus();
      if (手 == "下" || 手 == "上") {
        // The keys go to the combo box and also to its line edit, since either can receive them
        // and a lock on one alone would leave the other open.
        QTest::keyClick(w->Comb品名, 手 == "下" ? Qt::Key_Down : Qt::Key_Up);
        QTest::keyClick(w->Comb品名, Qt::Key_Down);
        QTest::keyClick(w->Comb品名->lineEdit(), Qt::Key_Down);
      } else if (手 == "ホイール") {
        // A delta of -120 is one wheel notch downwards, which on an unlocked combo box steps to
        // the next item.
        QWheelEvent we(QPointF(5, 5), w->Comb品名->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                       Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->Comb品名, &we);
      } else {
        w->Comb品名->showPopup();
        QTest::keyClick(w->Comb品名->view(), Qt::Key_Down);
        QTest::keyClick(w->Comb品名->view(), Qt::Key_Return);
      }
      QCOMPARE(w->Comb品名->currentText(), QString("液晶テレビ"));
      QCOMPARE(w->Txt分類1->text(), QString("テレビ"));
      w->close();
    });
    float 利率 = 0;
    割賦条件 c = 元の条件();
    s.SUB入力("100001", "", c, 利率, 商品(2), "202604", "2026/04/15");
    // Checked again after closing, because the terms are handed back separately from what the
    // boxes displayed.
    QCOMPARE(c.品名, QString("液晶テレビ"));
    QCOMPARE(c.分類1ID, QString("0101"));
    QCOMPARE(c.商品ID, QString("T01"));
  }

  // The sale's product name, wider than the name box, shows its head.
  void aLongNameShowsItsHead() {
    環境 env;
    const QString 長い名 = "高音質据置型多機能音響再生装置専用台座付";
    InstalmentScreen s;
    bool 見た = false;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      QLineEdit* e = w->Comb品名->lineEdit();
      QCOMPARE(e->text(), 長い名);
      // Proves the premise first: if the name fitted the box, its head would be visible wherever
      // the cursor stood.
      QVERIFY(e->fontMetrics().horizontalAdvance(e->text()) > e->width());
      // A line edit scrolls to keep its cursor in view, so a cursor at 0 is what brings the start
      // of the name into view.
      QCOMPARE(e->cursorPosition(), 0);
      見た = true;
      w->close();
    });
    float 利率 = 0;
    割賦条件 c = 元の条件();
    c.品名 = 長い名;
    s.SUB入力("100001", "", c, 利率, 商品(1), "202604", "2026/04/15");
    QVERIFY(見た);
  }

  // F7 in a bonus month box holding 15 runs the box's check first: it
  // refuses and nothing is computed.
  void functionKeysRunTheLeavingCheckFirst() {
    環境 env;
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      打つ(w->Txt支払回数, "10");
      打つ(w->Txtボーナス額, "50,000");
      打つ(w->Txtボーナス月A, "15");
      QTest::keyClick(w->Txtボーナス月A, Qt::Key_F7);
      // The refusal empties the box, keeps the focus there and leaves the first payment blank,
      // which shows that the computation did not start.
      QCOMPARE(env.answers.本文一覧(), QStringList{月欄誤り文});
      QCOMPARE(w->Txtボーナス月A->text(), QString());
      QCOMPARE(w->Txt初回金->text(), QString());
      QVERIFY(w->Txtボーナス月A->hasFocus());
      打つ(w->Txt商品価格, "100000");
      打つ(w->Txtボーナス月A, "7");
      env.answers.消去();
      QTest::keyClick(w->Txtボーナス月A, Qt::Key_F7);
      QCOMPARE(env.answers.本文一覧(), QStringList{});
      // Ten monthly payments can meet July only once, so one bonus of 50,000 applies. 110,000 less
      // 50,000 leaves 60,000, or 6,000 for each of the ten.
      QCOMPARE(w->Txt賞与回数->text(), QString("1"));
      QCOMPARE(w->Txt初回金->text(), QString("6,000"));
      w->close();
    });
    s.シミュレーション("", "202604", "2026/04/15");
  }

  void simulationF12StaysOpen() {
    環境 env;
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      w->Txt分類1->setText("テレビ");
      打つ(w->Txt商品価格, "100000");
      打つ(w->Txt支払回数, "10");
      QTest::keyClick(w->Txt支払回数, Qt::Key_F7);
      // A simulation has no slip to hand terms back to, so F12 leaves the window open and puts the
      // focus on printing. With no rate given, 110,000 over ten payments is 11,000.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
      QVERIFY(w->isVisible());
      QCOMPARE(w->Txt月々支払額->text(), QString("11,000"));
      QVERIFY(w->Com印刷->hasFocus());
      w->close();
    });
    s.シミュレーション("", "202604", "2026/04/15");
    QCOMPARE(env.answers.本文一覧(), QStringList{});
  }

  void enterChainAndMonthBoxes() {
    環境 env;
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      // A zero amount is shown as an empty box, and Enter still moves on to the rate.
      打つ(w->Txt頭金, "0");
      QTest::keyClick(w->Txt頭金, Qt::Key_Return);
      QCOMPARE(w->Txt頭金->text(), QString());
      QVERIFY(w->Txt利率->hasFocus());
      // A western year is rewritten in era form as soon as Enter leaves the box. The month is
      // still empty, so the expected text is taken for January.
      打つ(w->Txt開始年, "2026");
      QTest::keyClick(w->Txt開始年, Qt::Key_Return);
      QCOMPARE(w->Txt開始年->text(), 和暦("2026/01"));
      QVERIFY(w->Txt開始月->hasFocus());
      打つ(w->Txt開始月, "3");
      QTest::keyClick(w->Txt開始月, Qt::Key_Return);
      QCOMPARE(w->Txt開始月->text(), QString("03"));
      QVERIFY(w->Txt終了年->hasFocus());
      打つ(w->Txt終了年, "1988");
      QTest::keyClick(w->Txt終了年, Qt::Key_Return);
      打つ(w->Txt開始年, "2101");
      QTest::keyClick(w->Txt開始年, Qt::Key_Return);
      // The two refusals differ by a trailing space: 1988 in the end year gives the first text,
      // 2101 in the start year the second.
      QCOMPARE(env.answers.本文一覧(), (QStringList{"入力間違い", "入力間違い "}));
      QCOMPARE(w->Txt開始年->text(), QString());
      w->close();
    });
    float 利率 = 0;
    割賦条件 c = 元の条件();
    s.SUB入力("100001", "", c, 利率, 商品(1), "202604", "2026/04/15");
  }

  void priceMarksAndTaxOptions() {
    環境 env;
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      QCOMPARE(w->findChild<QLineEdit*>("Txt税率")->text(), QString("10"));
      w->Txt税率->setText("8");
      // A leading slash marks the price as including tax. At 8 %, 10,800 splits into 10,000 and
      // 800, and 内税 becomes checked.
      打つ(w->Txt商品価格, "/10800");
      w->Txt消費税->setFocus();
      QCOMPARE(w->Txt商品価格->text(), QString("10,000"));
      QCOMPARE(w->Txt消費税->text(), QString("800"));
      QVERIFY(w->Option内税->isChecked());
      QVERIFY(w->Option外税->isVisible());
      // The first click on 外税 leaves the amounts and the choice as they were; the second one
      // switches. The former total of 10,800 then becomes the price, and 8 % of it gives the tax
      // of 864.
      w->Option外税->click();
      QCOMPARE(w->Txt商品価格->text(), QString("10,000"));
      QVERIFY(w->Option内税->isChecked());
      w->Option外税->click();
      QCOMPARE(w->Txt商品価格->text(), QString("10,800"));
      QCOMPARE(w->Txt消費税->text(), QString("864"));
      QVERIFY(w->Option外税->isChecked());
      // A rate not in the table is refused and the earlier one comes back.
      w->Txt税率->setFocus();
      // The rate is checked on leaving the box, so the message appears when the focus moves to the
      // down payment.
      w->Txt税率->setText("9");
      w->Txt頭金->setFocus();
      QCOMPARE(env.answers.本文一覧(), QStringList{"消費税率 [ 9% ]の 税率は 登録されてません"});
      QCOMPARE(w->Txt税率->text(), QString("8"));
      // Enter in the interest box without a balance.
      env.answers.消去();
      打つ(w->Txt商品価格, "");
      w->Txt金利額->setFocus();
      QTest::keyClick(w->Txt金利額, Qt::Key_Return);
      QCOMPARE(env.answers.本文一覧(), QStringList{"元本金額が間違っています"});
      QVERIFY(w->Txt商品価格->hasFocus());
      w->close();
    });
    s.シミュレーション("", "202604", "2026/04/15");
  }

  void pickedRateFillsRateAndCount() {
    環境 env;
    // Stands in for the rate table window, so F9 opens no second modal window inside the step. The
    // count comes back through the reference, padded as the table shows it, and the box must show
    // it trimmed. The lambda captures nothing and can outlive this test.
    InstalmentScreen::外部.金利利率 = [](QString& 回数) {
      回数 = "  24";
      return 12.5f;
    };
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      打つ(w->Txt商品価格, "100000");
      w->Txt利率->setFocus();
      QTest::keyClick(w->Txt利率, Qt::Key_F9);
      QCOMPARE(w->Txt利率->text(), QString("12.5"));
      QCOMPARE(w->Txt支払回数->text(), QString("24"));
      // The interest is filled in when the focus leaves the rate box, so the focus has to move
      // before the check.
      w->Txt頭金->setFocus();
      QCOMPARE(w->Txt金利額->text(), QString("13,750"));  // 12.5 % of 110,000
      w->close();
    });
    s.シミュレーション("", "202604", "2026/04/15");
  }

  void storedContractIsShownReadOnly() {
    環境 env;
    // The goods row and the contract share slip number 10000001, which is how the window finds the
    // goods. The stored quantity is -3 and must be shown as 3.
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 並順) VALUES "
                       "('10000001', 'T01', -3, 90000, -1, 0)");
    // The zero amounts and the NULL bonus month test the blank display. The payments add up:
    // 123,463 + 9 × 123,456 = 1,234,567.
    db::exec(共通接続, "INSERT INTO クレジット欄 (割賦ID, 顧客ID, 分類1ID, 品名, 支払方式, 商品価格, 消費税, 頭金, 差引残高, "
                       "金利, 支払総額, 支払回数, 初回金, 月々払い額, ボーナス額, 開始年月, 終了年月, ボーナス月A, メモ, "
                       "仕訳番号) VALUES (5, '100001', '0101', '液晶テレビ', '分割払い', 1234567, 0, 0, 1234567, 0, "
                       "1234567, 10, 123463, 123456, 0, '2010/05', '2011/02', NULL, 'メモ', '10000001')");
    InstalmentScreen s;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      QCOMPARE(w->Txt商品価格->text(), QString("1,234,567"));
      QCOMPARE(w->Txt頭金->text(), QString());
      QCOMPARE(w->Txtボーナス額->text(), QString());
      QCOMPARE(w->Txt開始月->text(), QString("05"));
      QCOMPARE(w->Txt開始年->text(), 和暦("2010/05"));
      QCOMPARE(w->Txt利率->text(), QString());
      QCOMPARE(w->Txt顧客名->text(), QString("山田"));
      // One heading row plus the single good.
      QCOMPARE(w->MSHFlexGrid1->Rows(), 2);
      QCOMPARE(w->MSHFlexGrid1->TextMatrix(1, 3), QString("3"));
      QVERIFY(w->Check商品確認->isEnabled());
      w->Check商品確認->click();
      QVERIFY(w->Framei商品確認->isVisible());
      // A click on the bare frame, away from its controls, must close the goods panel and clear
      // the check box with it.
      QTest::mouseClick(w->Frm割賦ワク, Qt::LeftButton, {}, QPoint(5, 5));
      QVERIFY(!w->Check商品確認->isChecked());
      QVERIFY(!w->Framei商品確認->isVisible());
      // The print button has the focus: Enter asks to print, as a click does.
      w->Com印刷->setFocus();
      // Answering No ends the request at the question, so this test needs no printer of its own.
      env.answers.答え({msgbox::vbNo});
      QTest::keyClick(w->Com印刷, Qt::Key_Return);
      QCOMPARE(env.answers.本文一覧().value(0), QString("印刷しますか?"));
      QVERIFY(w->isVisible());
      w->close();
    });
    s.クレジット詳細表示("5", "100001", "");
    // Viewing a contract must not add a row to the table.
    QCOMPARE(testsupport::行一覧("SELECT COUNT(*) FROM クレジット欄"), QStringList{"1"});
    InstalmentScreen 無し;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      QCOMPARE(w->Txt開始年->text(), QString("ER"));
      QCOMPARE(w->Txt終了年->text(), QString("ER"));
      QCOMPARE(w->Txt商品価格->text(), QString());
      w->close();
    });
    // There is no contract 99: the window still opens, with ER in both year boxes and no price.
    無し.クレジット詳細表示("99", "100001", "");
  }

  // The statement: title, the table of terms and the goods, to a recording
  // printer for the places and to the built-in PDF printer for a look.
  void statementPrints_data() {
    QTest::addColumn<int>("件数");
    QTest::addColumn<int>("行数");
    QTest::addColumn<QString>("先頭");
    QTest::newRow("三件") << 3 << 4 << "品1";
    // 行数 counts the grid rows with the heading. Three goods keep their order and give 4 rows;
    // twelve are sorted dearest first and cut to nine, giving 10 rows with 品12 on top.
    QTest::newRow("十二件は価格順") << 12 << 10 << "品12";
  }
  void statementPrints() {
    QFETCH(int, 件数);
    QFETCH(int, 行数);
    QFETCH(QString, 先頭);
    環境 env;
    // The list has a single recording printer that keeps each text with its position. The previous
    // printer system is kept in 元 and put back at the end.
    auto 機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主"}, "主");
    auto 元 = printing::システムプリンター設定(機);
    for (const QString& 先 : {QString("主"), printing::内蔵PDF名}) {
      QVERIFY(printing::プリンター切替(先));
      InstalmentScreen s;
      開いて<InstalmentScreen>([&](InstalmentScreen* w) {
        打つ(w->Txt支払回数, "24");
        打つ(w->Txtボーナス額, "5,000");
        打つ(w->Txtボーナス月A, "7");
        打つ(w->Txtボーナス月B, "12");
        QTest::keyClick(w->Txtボーナス月B, Qt::Key_F7);
        // The messages F7 may have left are dropped, so the print question is the first entry when
        // it is checked.
        env.answers.消去();
        env.answers.答え({msgbox::vbYes});
        // Printing changes the font on the shared printer object, so a size is set beforehand and
        // must be found unchanged afterwards.
        printing::Printer().FontSize = 11;
        w->Com印刷->click();
        QCOMPARE(env.answers.本文一覧().value(0), QString("印刷しますか?"));
        QCOMPARE(printing::Printer().FontSize, 11.0);
        QCOMPARE(w->MSHFlexGrid1->TextMatrix(1, 2), 先頭);
        w->close();
      });
      float 利率 = 0;
      割賦条件 c = 元の条件();
      s.SUB入力("100001", "", c, 利率, 商品(件数), "202604", "2026/04/15");
    }
    const auto 紙 = 機->記録先("主");
    // The two lists are filled together, so one index gives a text and its place.
    QStringList 文;
    QList<QPointF> 位置;
    for (const printing::記録& r : 紙->文字一覧()) {
      文 << r.文字列;
      位置 << r.位置;
    }
    QCOMPARE(文.value(0), QString("クレジット支払明細  [ 山田 様 ]"));
    QCOMPARE(位置.value(0), QPointF(400, 600));
    QVERIFY(文.contains("    100,000"));  // right-aligned in 11 places
    QVERIFY(文.contains("07月  12月"));
    QVERIFY(文.contains("分割払い"));
    // The goods section: the headings and one line per good shown.
    const int 見出し = int(文.indexOf("品種", 1));
    QVERIFY(文.lastIndexOf("品種") > 見出し);
    const int 商品頭 = int(文.lastIndexOf("品種"));
    // The goods section opens with four headings, so +4 is the first column of the first good and
    // +5 its name.
    QCOMPARE(文.value(商品頭 + 5), 先頭);
    // Each good prints four texts. What follows the headings, divided by four, is the number of
    // goods: 12 / 4 = 3 for three, 36 / 4 = 9 for twelve.
    QCOMPARE((文.size() - 商品頭 - 4) / 4, 行数 - 1);
    const QStringList 出力 = QDir(printing::PDFフォルダ()).entryList({"*.pdf"});
    QCOMPARE(出力.size(), 1);
    QCOMPARE(testsupport::PDF頁寸法(printing::PDFフォルダ() + 出力.first()).size(), 1);
    // The variable holds a path prefix, not a folder: a prefix of /tmp/s gives /tmp/s3.pdf and
    // /tmp/s12.pdf, so the two data rows do not collide.
    if (qEnvironmentVariableIsSet("TRELMONT_KEEP_PDF"))
      QFile::copy(printing::PDFフォルダ() + 出力.first(), qEnvironmentVariable("TRELMONT_KEEP_PDF") + QString::number(件数) + ".pdf");
    printing::システムプリンター設定(元);
  }

  // The slip's instalment button reaches the window through the registry;
  // the terms finished there are stored with the sale.
  void creditSaleFromTheSlipStoresTheSchedule() {
    using slip_test::保存環境, slip_test::開く, slip_test::りんご一つ, slip_test::入力, slip_test::売上番号, slip_test::行;
    保存環境 env;
    InstalmentScreen::窓口初期化();
    // A QPointer, because the slip may be destroyed when it closes after the save; the last check
    // accepts either a null pointer or a hidden window.
    QPointer<SlipScreen> s = 開く("売上");
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    s->社氏名読込み表示_売上仕入("100001");
    りんご一つ(s);
    入力(s->Txt金額欄[2], "1000");
    bool 見た = false;
    開いて<InstalmentScreen>([&](InstalmentScreen* w) {
      見た = true;
      QCOMPARE(w->Txt商品価格->text(), QString("1,000"));
      QCOMPARE(w->Txt消費税->text(), QString("100"));
      QCOMPARE(w->Txt分類1->text(), QString("食品"));
      打つ(w->Txt支払回数, "1");
      QTest::keyClick(w->Txt支払回数, Qt::Key_F7);
      QTest::keyClick(w->Com入力完了, Qt::Key_F12);
    });
    // The answers are queued in the order the messages come, starting with OK to the notice that
    // the credit part is empty. The first save then leads into the instalment window.
    env.answers.答え({msgbox::vbOK, msgbox::vbYes, msgbox::vbYes});
    s->Com保存->click();
    QVERIFY(見た);
    QCOMPARE(env.answers.本文一覧().value(0), QString("クレジットの欄が未入力です"));
    env.answers.消去();
    // The first save brought the terms in; this second one writes the sale and its contract.
    s->Com保存->click();
    const QString 番号 = 売上番号();
    QVERIFY(!番号.isEmpty());
    // One payment makes the first payment equal the total of 1,100 and the start month equal the
    // end month. The last column ties the contract to the number of the slip just saved.
    QCOMPARE(行("SELECT 顧客ID, 分類1ID, 支払方式, 商品価格, 消費税, 差引残高, 支払総額, 支払回数, 初回金, 開始年月, "
               "終了年月, 仕訳番号 FROM クレジット欄"),
             QStringList{"100001|0001|分割払い|1000|100|1100|1100|1|1100|2026/06|2026/06|" + 番号});
    QVERIFY(!s || !s->isVisible());
  }

  // The rate table: edits through the boxes, a move by the order labels,
  // a pick that hands back rate and count.
  void rateTableEditsAndPicks() {
    環境 env;
    {
      // This screen lives in its own block and is gone before the picks below, while env stays, so
      // they read the rows stored here.
      RateTableScreen t;
      開いて<RateTableScreen>([&](RateTableScreen* w) {
        QVERIFY(w->編集モード());
        釦は窓の内(w);
        QLineEdit* 区分 = w->Txt金利区分配列[0];
        QVERIFY(区分->hasFocus());
        区分->setText("標準");
        QTest::keyClick(区分, Qt::Key_Return);
        QVERIFY(w->Txt回数[1]->hasFocus());
        for (const auto& [回, 率] : {std::pair{"12", "5"}, std::pair{"24", "12.3456"}, std::pair{"36", "0.5"}}) {
          // The row is taken from the focus rather than counted, which also tests that Enter in a
          // memo box leads to the count box of the next row.
          QLineEdit* c = qobject_cast<QLineEdit*>(QApplication::focusWidget());
          QVERIFY(c);
          const int i = control_array::番号(c);
          c->setText(回);
          QTest::keyClick(c, Qt::Key_Return);
          w->Txt利率[size_t(i)]->setText(率);
          QTest::keyClick(w->Txt利率[size_t(i)], Qt::Key_Return);
          QTest::keyClick(w->Txtメモ[size_t(i)], Qt::Key_Return);
        }
        // Rates are stored with up to three decimals, 12.3456 as 12.346, while the boxes show two.
        // An empty memo is stored as one space.
        QCOMPARE(testsupport::行一覧("SELECT ID番号, 区分, 並順, メモ, 利率, 回数 FROM 金利表 ORDER BY ID番号"),
                 (QStringList{"10001|標準|1| |5|12", "10002|標準|2| |12.346|24", "10003|標準|3| |0.5|36"}));
        QCOMPARE(w->Txt利率[2]->text(), QString("  12.35"));
        QCOMPARE(w->Txt利率[3]->text(), QString("    .50"));
        // A count of letters is refused.
        w->Txt回数[1]->setFocus();
        w->Txt回数[1]->setText("ab");
        w->Txt利率[1]->setFocus();
        QCOMPARE(env.answers.本文一覧(), QStringList{"支払回数は数字のみで入力して下さい"});
        // A valid count is put back so that leaving the box again raises no further refusal during
        // the move.
        w->Txt回数[1]->setText("12");
        // Move the third row to the first place.
        env.answers.消去();
        env.answers.答え({msgbox::vbYes});
        // The first click chooses the row and the second its new place. The question names the row
        // by its displayed rate, and on Yes the rows in between shift down by one.
        QTest::mouseClick(w->Lbl並順[3], Qt::LeftButton);
        QTest::mouseClick(w->Lbl並順[1], Qt::LeftButton);
        QCOMPARE(env.answers.本文一覧(), QStringList{"    .50 を  1 番目に 並べ替えます"});
        QCOMPARE(testsupport::行一覧("SELECT ID番号 FROM 金利表 ORDER BY 並順"),
                 (QStringList{"10003", "10001", "10002"}));
        QTest::keyClick(w->Txt回数[1], Qt::Key_Escape);
      });
      t.金利表編集();
    }
    // The pick: the instalment window's rate button opens the table.
    RateTableScreen t;
    開いて<RateTableScreen>([&](RateTableScreen* w) {
      QVERIFY(!w->編集モード());
      QVERIFY(w->ComOK->isVisible());
      釦は窓の内(w);
      // After the move the second row is ID 10001, with count 12 and rate 5, which is what the
      // double click must return. The count keeps its display padding of four places.
      w->Txt回数[2]->setFocus();
      QTest::mouseDClick(w->Txt回数[2], Qt::LeftButton);
    });
    QString 回数;
    QCOMPARE(t.FUN金利利率(回数), 5.0f);
    QCOMPARE(回数, QString("  12"));
    RateTableScreen 取消;
    開いて<RateTableScreen>([&](RateTableScreen* w) { QTest::keyClick(w->Txt金利区分配列[0], Qt::Key_Escape); });
    // The two ways out without a pick differ: Esc returns -1 and the close box 0. A caller has to
    // allow for both.
    QCOMPARE(取消.FUN金利利率(回数), -1.0f);
    RateTableScreen 閉;
    開いて<RateTableScreen>([&](RateTableScreen* w) { w->close(); });
    QCOMPARE(閉.FUN金利利率(回数), 0.0f);
  }

  // The menu's items open both windows modally through their procedures.
  void registeredProceduresOpenModally() {
    環境 env;
    for (const auto& [名, 手続き] : {std::pair{"会計_割賦入力", "シミュレーション"}, std::pair{"会計_割賦金利表", "金利表編集"}}) {
      QVERIFY(!screen_registry::未構築画面().contains(名));
      QPointer<QWidget> w = screen_registry::作成(名);
      QVERIFY(!screen_registry::未構築(w));
      QString 見た;
      // Queued before the blocking call, so it runs in the modal window's own event loop. It must
      // close the window or 開く would not return. If no modal window is active, 見た stays empty and
      // the comparison fails.
      QTimer::singleShot(0, [&] {
        if (QWidget* m = QApplication::activeModalWidget()) {
          見た = m->objectName();
          m->close();
        }
      });
      screen_registry::開く(w, 手続き, {"", "202604", "2026/04/15"}, true);
      QCOMPARE(見た, QString(名));
      // The test owns the window it created. If closing had already destroyed it, the QPointer
      // would be null and the delete would do nothing.
      delete w.data();
    }
  }
};

TRELMONT_TEST_MAIN(TestInstalmentScreen)
#include "tst_instalment_screen.moc"
