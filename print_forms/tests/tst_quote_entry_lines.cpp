/*
 * Drives the quote entry screen and the quote picker through their widgets with keys, clicks and
 * focus changes, and checks text, focus, messages and stored rows. The entry tests begin with 環境,
 * which supplies a temporary book, a recorder for message boxes and replacements for the dialogs;
 * then they open the screen and fill it with 商品行 and 見出し. Several checks run when a box is left,
 * so the tests move the focus before they compare. Recorded messages are cleared before a save
 * where their position or number matters.
 */
#include <QtTest>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "books/breakdown_scratch.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "print_forms/quote_entry.h"
#include "print_forms/quote_picker.h"
#include "print_forms/ui/quote_entry_screen.h"
#include "print_forms/ui/quote_picker_screen.h"
#include "print_forms/ui/screens.h"
#include "stock/ui/screens.h"
#include "stock/ui/unit_picker_screen.h"
#include "print_forms/tests/quote_entry_fixture.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::TempBooks;

using quote_entry_test::Enter;
using quote_entry_test::表の中身;
using quote_entry_test::入力;
using quote_entry_test::焦点;
using quote_entry_test::画面の基本データ;
using quote_entry_test::開く;

namespace {

// The hooks capture this object, so it must be declared before the screen, outlive it and not be
// copied. An empty 価格変更結果 stands for a cancelled registration, an empty 内訳結果 for a dialog that
// wrote nothing.
struct 環境 {
  TempBooks books;
  MsgResponder answers;
  QStringList 呼出し;
  QString 価格変更結果;
  QString 内訳結果;
  環境() {
    画面の基本データ();
    // 100001 and 100009 share name, class and selling price and differ in purchase price, 600
    // against 650; purchasePrice reaches the second by typing 650 on the first.
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 仕入単価, 売り価格, 税込売価, 課税区分, 管理) VALUES "
             "('100001', 'りんご', '0001', 600, 1000, 1100, '課税一般', 1), "
             "('100002', 'みかん', '0001', 300, 500, 550, '課税一般', 1), "
             "('100009', 'りんご', '0001', 650, 1000, 1100, '課税一般', 1)");
    商品内訳コメント仮の初期化();
    auto& w = QuoteEntryScreen::窓口;
    // Text beginning with みか gives 100002 and anything else gives 100001, so りん picks the product
    // bought at 600 without a dialog.
    w.商品選択 = [](const QString&, const QString& 値, const QString&, const QString&) {
      return 値.startsWith("みか") ? QStringLiteral("100002") : QStringLiteral("100001");
    };
    w.価格変更 = [this](const QString& id, const QString&, const QString&, double v) {
      呼出し << "価格変更|" + id + "|" + QString::number(v);
      return 価格変更結果;
    };
    // A non-empty result also writes one comment row under the product and unit price passed in,
    // so a later save has a comment to store.
    w.内訳表示 = [this](const QString& id, double u, const QString&, const QString&, const QString&, const QString&,
                        const QString&, QPoint) {
      呼出し << "内訳|" + id + "|" + QString::number(u);
      if (!内訳結果.isEmpty())
        db::exec(共通接続,
                 "INSERT INTO temp.商品内訳メモ仮 (商品ID, 税込単価, 品種ID, コメント, 数量, 税抜価格, 税込価格) "
                 "VALUES (?, ?, '0001', '取付込み', 1, 0, 0)",
                 {id, u});
      return 内訳結果;
    };
  }
  // The hooks are static and would otherwise call into a destroyed 環境 from the next test.
  ~環境() {
    QuoteEntryScreen::窓口初期化();
    見積保存点検口 = nullptr;
  }
};

// A product on line i with a quantity and the focus left on the unit box.
void 商品行(QuoteEntryScreen* s, int i, const QString& 名, const QString& 数量) {
  // Enter in the name box brings in the product, and Enter in the quantity box works out the
  // amounts and moves on, so the order of these steps matters.
  入力(s->Txt型式[i], 名);
  Enter(s->Txt型式[i]);
  入力(s->Txt入出庫数[i], 数量);
  Enter(s->Txt入出庫数[i]);
}

// 担当者 needs a name that is on file, which 鈴木 is in this book; saveChecks shows 佐藤 refused. The
// boxes filled with setText get no key or focus events.
void 見出し(QuoteEntryScreen* s) {
  入力(s->Txt見積件名, "店舗改装");
  s->Txt担当者->setText("鈴木");
  s->Txt氏名->setText("山田");
}

}  // namespace

class TestQuoteEntryLines : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    帳票画面登録();
    在庫画面登録();
  }

  // A quantity gives the amounts, the totals and the margin.
  void quantityGivesAmountsAndTotals() {
    環境 env;
    設定値書込み("消費税端数処理", "切捨て");
    auto s = 開く();
    商品行(s.get(), 0, "りん", "3");
    QCOMPARE(焦点(), s->Txt単位[0]);
    QCOMPARE(s->Txt税抜額[0]->text(), "3,000");  // 売り価格 × 3 without a unit price
    QCOMPARE(s->Txt税込額[0]->text(), "3,300");
    QCOMPARE(s->Lbl売単価[0]->text(), "1,100");
    QCOMPARE(s->Lbl税抜き合計->text(), "3,000");
    QCOMPARE(s->Lbl税込合計->text(), "3,300");
    QCOMPARE(s->Lbl仕入総額->text(), "1,800");
    // The margin is taken before tax: 3,000 less 3 × 600 = 1,800 leaves 1,200.
    QCOMPARE(s->Lbl差益->text(), "1,200");
    QCOMPARE(s->Lbl変更確認->text(), "変更");
  }

  // A click in a line's rate box opens the rate list with its top at the
  // bottom of the line and its left 1500 twips left of the box, given in
  // twips as the list takes its place.
  void rateListOpensBelowTheLine() {
    環境 env;
    auto s = 開く();
    s->move(40, 30);
    // mapToGlobal gives dependable positions once the window stands on the screen, so the test
    // waits for it first.
    QVERIFY(QTest::qWaitForWindowExposed(s.get()));
    商品行(s.get(), 1, "りん", "1");
    QPoint 左上(-1, -1);
    QuoteEntryScreen::窓口.税率選択 = [&](QPoint p) {
      左上 = p;
      return 0;
    };
    QTest::mouseClick(s->Txt課税率[1], Qt::LeftButton);
    const QPoint 画素(screen::twipsToPixelsX(左上.x()), screen::twipsToPixelsY(左上.y()));
    const QPoint 行下 = s->Picture一商品分[1]->mapToGlobal(QPoint(0, s->Picture一商品分[1]->height()));
    const QPoint 率欄 = s->Txt課税率[1]->mapToGlobal(QPoint(0, 0));
    // One pixel of slack covers the rounding from pixels to twips and back; at 96 dpi 1500 twips
    // are 100 pixels.
    QVERIFY2(std::abs(画素.y() - 行下.y()) <= 1, qPrintable(QString("%1 / %2").arg(画素.y()).arg(行下.y())));
    QVERIFY2(std::abs(画素.x() - (率欄.x() - screen::twipsToPixelsX(1500))) <= 1,
             qPrintable(QString("%1 / %2").arg(画素.x()).arg(率欄.x())));
  }

  // The quantity box's limits.
  void quantityLimits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("after");
    // an emptied box reads as 0 when it is left
    QTest::newRow("seven characters") << "1234567" << "桁数が大き過ぎます。" << "0";
    // The comma counts as a character: seven in all, though the number has six digits.
    QTest::newRow("with comma") << "123,456" << "桁数が大き過ぎます。" << "0";
    // Six characters pass the length check and fail on the size; this refusal leaves the box
    // blank, while the length refusal leaves 0.
    QTest::newRow("999999") << "999999" << "数が大き過ぎます。" << "";
    QTest::newRow("32767") << "32767" << "" << "32767";
    QTest::newRow("negative") << "-9999" << "" << "-9999";
  }
  void quantityLimits() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    環境 env;
    auto s = 開く();
    入力(s->Txt型式[0], "りん");
    Enter(s->Txt型式[0]);
    入力(s->Txt入出庫数[0], typed);
    s->Txt単位[0]->setFocus();
    // Joining the texts makes an unexpected second message show up, and an empty string means no
    // message appeared.
    QCOMPARE(env.answers.本文一覧().join("/"), message);
    QTEST(s->Txt入出庫数[0]->text(), "after");
  }

  // A quantity or amount box entered by a click (left of the right-aligned
  // number too) shows its value selected: the value typed there replaces it.
  void typedOverByAClick_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("quantity") << "Txt入出庫数" << "5";
    QTest::newRow("amount without tax") << "Txt税抜額" << "2000";
  }
  void typedOverByAClick() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    環境 env;
    auto s = 開く();
    商品行(s.get(), 0, "りん", "3");
    QLineEdit* 箱 = box == "Txt入出庫数" ? s->Txt入出庫数[0] : s->Txt税抜額[0];
    QCOMPARE(箱->text(), box == "Txt入出庫数" ? QString("3") : QString("3,000"));
    // The click lands two pixels from the left edge, away from the digits. keyClicks types at the
    // cursor, so without the selection the old 3 would stay beside the new 5.
    QTest::mouseClick(箱, Qt::LeftButton, {}, QPoint(2, 箱->height() / 2));
    QCOMPARE(焦点(), 箱);
    QTest::keyClicks(箱, typed);
    QTEST(箱->text(), "typed");
  }

  // A third decimal is swallowed with a beep; Esc empties the line.
  void quantityKeys() {
    環境 env;
    testsupport::BeepCounter beeps;
    auto s = 開く();
    入力(s->Txt型式[0], "りん");
    Enter(s->Txt型式[0]);
    s->Txt入出庫数[0]->setFocus();
    QTest::keyClicks(s->Txt入出庫数[0], "1.25");
    QTest::keyClick(s->Txt入出庫数[0], Qt::Key_7);
    QCOMPARE(s->Txt入出庫数[0]->text(), "1.25");
    QCOMPARE(beeps.count, 1);
    // The counterpart: after one decimal a further digit still goes in, so the refusal above comes
    // from the third place and not from typing digits as such.
    s->Txt入出庫数[0]->setText("1.5");
    QTest::keyClick(s->Txt入出庫数[0], Qt::Key_5);
    QCOMPARE(s->Txt入出庫数[0]->text(), "1.55");
    s->Txt商品メモ[0]->setText("メモ");
    QTest::keyClick(s->Txt入出庫数[0], Qt::Key_Escape);
    QCOMPARE(s->Lbl商品ID[0]->text(), "");
    QCOMPARE(s->Txt商品メモ[0]->text(), "");
    QCOMPARE(焦点(), s->Txt型式[0]);
  }

  // Enter in the unit box passes the tax-exclusive box; the picker's choice
  // and cancel.
  void unitRoads_data() {
    QTest::addColumn<QString>("priority");
    QTest::addColumn<QString>("enterEnds");
    QTest::newRow("default") << "税込み価格" << "Txt税込額";
    QTest::newRow("exclusive first") << "税抜き価格" << "Txt税抜額";
  }
  void unitRoads() {
    QFETCH(QString, priority);
    QFETCH(QString, enterEnds);
    環境 env;
    設定値書込み("販売価格入力優先順位", priority);
    auto s = 開く();
    商品行(s.get(), 1, "りん", "2");
    Enter(s->Txt単位[1]);
    // The object name has no line index, so this tells which kind of box was reached, not on which
    // line.
    QCOMPARE(焦点()->objectName(), enterEnds);
    s->Txt単位[1]->setFocus();
    QVERIFY(s->Com単位参照->isVisible());
    // F9 runs the picker modally and returns when it closes, so the action on it has to be
    // arranged beforehand.
    testsupport::開いたら<UnitPicker>([](UnitPicker* p) {
      QCOMPARE(p->Lbl名[0]->text(), " g");
      QCOMPARE(p->Lbl名[5]->text(), " 個");
      QTest::mouseClick(p->Lbl名[5], Qt::LeftButton);
    });
    QTest::keyClick(s->Txt単位[1], Qt::Key_F9);
    QCOMPARE(s->Txt単位[1]->text(), " 個");
    // After the picker closes the screen may not be the active window, so its own focusWidget is
    // asked. Choice and cancel both go to the tax-exclusive box, whatever the priority setting.
    QCOMPARE(s->focusWidget(), s->Txt税抜額[1]);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.get()));
    s->Txt単位[1]->setFocus();
    testsupport::開いたら<UnitPicker>([](UnitPicker* p) { QTest::keyClick(p, Qt::Key_Escape); });
    QTest::keyClick(s->Txt単位[1], Qt::Key_F9);
    QCOMPARE(s->Txt単位[1]->text(), " 個");
    QCOMPARE(s->focusWidget(), s->Txt税抜額[1]);
  }

  // The comment dialog's result colours the class label and marks a change.
  void commentsColourTheClassLabel() {
    環境 env;
    env.内訳結果 = "変更";
    auto s = 開く();
    商品行(s.get(), 0, "りん", "1");
    // Entering the line has set the mark already; cleared here, it has to come back through the
    // comment dialog.
    s->Lbl変更確認->clear();
    QTest::mouseClick(s->Lbl品種[0], Qt::LeftButton);
    QCOMPARE(env.呼出し, QStringList{"内訳|100001|1100"});
    QCOMPARE(s->Lbl変更確認->text(), "変更");
    // The colour for a line with comments; saveAndReopen shows the lighter 221, 255, 255 for one
    // without.
    QCOMPARE(s->Lbl品種[0]->palette().color(QPalette::Window), QColor(187, 255, 255));
    QCOMPARE(焦点(), s->Txt型式[0]);
  }

  // Another purchase price finds or registers another product; an unchanged
  // one keeps what the user set.
  void purchasePrice_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("calls");
    QTest::addColumn<QString>("message");
    QTest::newRow("unchanged") << "600" << "" << "100001" << "" << "";
    QTest::newRow("another product") << "650" << "" << "100009" << "" << "";
    QTest::newRow("registered") << "700" << "100002" << "100002" << "価格変更|100001|700" << "";
    QTest::newRow("registration cancelled") << "700" << "" << "100001" << "価格変更|100001|700" << "";
    QTest::newRow("not a number") << "12a" << "" << "100001" << "" << "仕入単価は数字でなければなりません";
    QTest::newRow("negative") << "-5" << "" << "100001" << "" << "マイナスの仕入価格は登録出来ません";
  }
  void purchasePrice() {
    QFETCH(QString, typed);
    QFETCH(QString, registered);
    QFETCH(QString, message);
    環境 env;
    env.価格変更結果 = registered;
    auto s = 開く();
    商品行(s.get(), 0, "りん", "1");
    s->Txt請求書用品名[0]->setText("特製りんご");
    s->Txt課税率[0]->setText("8");
    s->TXT単価[0]->setFocus();
    if (typed != "600") s->TXT単価[0]->setText(typed);
    s->Txt入出庫数[0]->setFocus();
    QTEST(s->Lbl商品ID[0]->text(), "id");
    QTEST(env.呼出し.join(","), "calls");
    QCOMPARE(env.answers.本文一覧().join("/"), message);
    // An accepted different price shows the product afresh, which replaces 特製りんご by class and
    // name. This holds for the cancelled registration too, although its product stays 100001.
    const bool 再表示 = typed != "600" && message.isEmpty();
    QCOMPARE(s->Txt請求書用品名[0]->text(), 再表示 ? "食品： " + s->Txt型式[0]->text() : QString("特製りんご"));
    if (!message.isEmpty()) QCOMPARE(焦点(), s->TXT単価[0]);
  }

  // Amounts: the markers, the limits and the sign check.
  void amountBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<QString>("excl");
    QTest::addColumn<QString>("incl");
    QTest::addColumn<QString>("message");
    QTest::newRow("/ in exclusive") << "税抜" << "/10800" << "1" << "10,000" << "10,800" << "";
    QTest::newRow("* in inclusive") << "税込" << "*10000" << "1" << "10,000" << "10,800" << "";
    // A refused exclusive amount stays in its box, while a refused inclusive one is emptied in the
    // next two rows; in none of the three is the other box filled.
    QTest::newRow("exclusive too large") << "税抜" << "100,000,000" << "1" << "100,000,000" << "" << "税抜額が大き過ぎます";
    QTest::newRow("inclusive too large") << "税込" << "100000000" << "1" << "" << "" << "税込額が多すぎます";
    QTest::newRow("marked too large") << "税込" << "*100000000" << "1" << "" << "" << "税込額が多すぎます";
    // The quantity is positive and the amount negative. The inclusive box has already got -1,080
    // from -1,000 at 8 %, and the offending box is emptied.
    QTest::newRow("sign") << "税抜" << "-1000" << "1" << "" << "-1,080" << "入力間違い";
    QTest::newRow("both negative") << "税抜" << "-2000" << "-2" << "-2,000" << "-2,160" << "";
  }
  void amountBoxes() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, quantity);
    QFETCH(QString, message);
    環境 env;
    auto s = 開く();
    商品行(s.get(), 0, "りん", quantity);
    s->Txt課税率[0]->setText("8");
    QLineEdit* 欄 = box == "税抜" ? s->Txt税抜額[0] : s->Txt税込額[0];
    // 商品行 has filled both boxes from the selling price; left in place, those amounts could pass
    // for results.
    s->Txt税抜額[0]->clear();
    s->Txt税込額[0]->clear();
    入力(欄, typed);
    s->Txt商品メモ[0]->setFocus();
    QTEST(s->Txt税抜額[0]->text(), "excl");
    QTEST(s->Txt税込額[0]->text(), "incl");
    if (message == "入力間違い") {
      QCOMPARE(env.answers.記録().value(0).題名, "入力間違い");
    } else {
      QCOMPARE(env.answers.本文一覧().join("/"), message);
    }
    if (!message.isEmpty()) QCOMPARE(焦点(), 欄);
  }

  // Leaving an amount merges the same product at the same price and rate.
  void equalGoodsMerge() {
    環境 env;
    auto s = 開く();
    商品行(s.get(), 1, "りん", "1");
    商品行(s.get(), 4, "みか", "1");
    商品行(s.get(), 6, "りん", "1");
    入力(s->Txt税抜額[6], "1,000");
    s->Txt商品メモ[6]->setFocus();
    QCOMPARE(s->Txt入出庫数[6]->text(), "2");
    QCOMPARE(s->Txt税抜額[6]->text(), "2,000");
    QCOMPARE(s->Lbl商品ID[1]->text(), "");
    QCOMPARE(s->Lbl商品ID[4]->text(), "100002");
    QCOMPARE(s->Lbl前残[6]->text(), "0");
  }

  // Each check of the save refuses with its text and focus.
  void saveChecks_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("message");
    QTest::newRow("date") << 1 << "";
    QTest::newRow("sold") << 2 << "売上処理済みの データは 上書き保存は 出来ません";
    QTest::newRow("staff") << 3 << "担当者が 設定されてません";
    QTest::newRow("staff code nobody has") << 10 << "２ の コードに 該当する 担当者は 存在しません。";
    QTest::newRow("staff name nobody has") << 11 << "佐藤 の 名前の 担当者は 存在しません。";
    QTest::newRow("name") << 5 << "顧客名が設定されてません";
    QTest::newRow("quantity") << 6 << "入出庫数が設定されてません";
    QTest::newRow("memo") << 7 << "2 行目の 商品メモの文字数が 長すぎます";
    QTest::newRow("printed name") << 8 << "2 行目の 印字される品名の 文字数が長すぎます";
    QTest::newRow("no goods") << 9 << "商品が なにも入力されてません";
  }
  void saveChecks() {
    QFETCH(int, step);
    QFETCH(QString, message);
    環境 env;
    auto s = 開く();
    見出し(s.get());
    if (step != 9) 商品行(s.get(), 1, "りん", "1");
    // Case 7 tries 17 characters here and case 8 tries 36 in the printed name, one more than these
    // two lines set. In case 8 the memo of 16 has to get past its own check first.
    s->Txt商品メモ[1]->setText(QString(16, QChar(0x3042)));
    s->Txt請求書用品名[1]->setText(QString(35, QChar(0x3042)));
    QWidget* 先 = nullptr;
    switch (step) {
      case 1: s->Txt月->setText("13"); 先 = s->Txt年; break;
      case 2: s->Lbl売上有無->setText("売上処理済み"); 先 = s->Comキャンセル; break;
      // The check reads the label on the screen, so setting its text is enough and no sold
      // document has to exist.
      case 3: s->Txt担当者->clear(); 先 = s->Txt担当者; break;
      // Blanks count as no name. Without a target in 先 the focus is not checked for this case.
      case 5: s->Txt氏名->setText("  "); break;
      case 6: s->Txt入出庫数[1]->setText("0"); 先 = s->Txt入出庫数[1]; break;
      case 7: s->Txt商品メモ[1]->setText(QString(17, QChar(0x3042))); 先 = s->Txt商品メモ[1]; break;
      case 8: s->Txt請求書用品名[1]->setText(QString(36, QChar(0x3042))); 先 = s->Txt請求書用品名[1]; break;
      case 9: 先 = s->Txt型式[0]; break;  // a line without product sends the focus on
      case 10:
        s->Txt担当者->clear();
        testsupport::入力方式で確定(s->Txt担当者, "２");
        先 = s->Txt担当者;
        break;
      case 11: s->Txt担当者->setText("佐藤"); 先 = s->Txt担当者; break;
    }
    env.answers.消去();
    s->Com保存->click();
    // One message means that the save stopped at the first failed check and did not go on to its
    // question.
    QCOMPARE(env.answers.件数(), 1);
    if (!message.isEmpty()) QCOMPARE(env.answers.本文一覧().value(0), message);
    if (先) QCOMPARE(焦点(), 先);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書TBL").toInt(), 0);
    QVERIFY(s->Comキャンセル->isEnabled());
  }

  // A staff code committed through the input method in full width and
  // saved without Enter is the member of that code, never staff 0.
  void committedStaffCodeIsSaved_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("shown");
    QTest::newRow("１") << "１" << 1 << "担当者1";
    QTest::newRow("２") << "２" << 2 << "田中";
    // Two digits show that the whole code is read: its first digit alone would find staff 1.
    QTest::newRow("１２") << "１２" << 12 << "高橋";
  }
  void committedStaffCodeIsSaved() {
    QFETCH(QString, typed);
    環境 env;
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (2, '田中', 2, '1'), (12, '高橋', 12, '1')");
    auto s = 開く();
    見出し(s.get());
    s->Txt担当者->setFocus();
    s->Txt担当者->clear();
    testsupport::入力方式で確定(s->Txt担当者, typed);
    商品行(s.get(), 0, "りん", "1");
    env.answers.消去();
    s->Com保存->click();
    QCOMPARE(env.answers.本文一覧().value(0), "保存(書込み)します。\r\r確認よろしいですか");
    QTEST(db::scalar(共通接続, "SELECT 担当者ID FROM 見積書TBL").toInt(), "id");
    QTEST(s->Txt担当者->text(), "shown");
  }

  // New, overwrite and a new copy round-trip header, goods and comments.
  void saveAndReopen() {
    環境 env;
    auto s = 開く();
    見出し(s.get());
    s->Txt郵便番号->setText("1234567");
    s->Txt読み仮名->setText("ﾔﾏﾀﾞ");
    商品行(s.get(), 0, "りん", "2");
    s->Txt単位[0]->setText("個");
    商品行(s.get(), 3, "みか", "3");
    s->Txt商品メモ[3]->setText("青果");
    env.内訳結果 = "変更";
    s->Txt型式[3]->setFocus();
    QTest::mouseClick(s->Lbl品種[3], Qt::LeftButton);
    env.answers.消去();
    s->Com保存->click();
    QCOMPARE(env.answers.本文一覧().value(0), "保存(書込み)します。\r\r確認よろしいですか");
    QCOMPARE(s->Lbl見積書ID->text(), "10000001");
    QCOMPARE(s->Lbl変更確認->text(), "");
    // The saved document is now the current one, and the option moves to overwrite so that another
    // save does not make a copy.
    QVERIFY(s->Option上書保存->isChecked());
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書商品TBL").toInt(), 2);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積商品内訳メモ").toInt(), 1);

    // Reopened on another screen.
    auto t = 開く();
    QVERIFY(t->SUB修正("10000001"));
    QCOMPARE(t->Lbl商品ID[0]->text(), "100001");
    QCOMPARE(t->Lbl商品ID[1]->text(), "100002");
    QCOMPARE(t->Txt入出庫数[1]->text(), "3");
    QCOMPARE(t->Txt単位[0]->text(), "個");
    QCOMPARE(t->Txt商品メモ[1]->text(), "青果");
    QCOMPARE(t->Txt郵便番号->text(), "123-4567");
    QCOMPARE(t->Txt担当者->text(), "鈴木");
    QCOMPARE(t->Lbl売上有無->text(), "売上未処理");
    QCOMPARE(t->Lbl品種[1]->palette().color(QPalette::Window), QColor(187, 255, 255));
    QCOMPARE(t->Lbl品種[0]->palette().color(QPalette::Window), QColor(221, 255, 255));
    QCOMPARE(焦点(), t->Txt月);
    QCOMPARE(t->Lbl税抜き合計->text(), s->Lbl税抜き合計->text());

    // Overwrite keeps the number; a new copy takes the next one.
    入力(t->Txt入出庫数[1], "5");
    // Leaving the box makes the new quantity count; the goods table then holds it as -5, negative
    // for goods going out.
    t->Txt単位[1]->setFocus();
    t->Option上書保存->setChecked(true);
    env.answers.消去();
    t->Com保存->click();
    QVERIFY(env.answers.本文一覧().value(0).contains("上書きで 保存します。"));
    QCOMPARE(t->Lbl見積書ID->text(), "10000001");
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書TBL").toInt(), 1);
    QCOMPARE(db::scalar(共通接続, "SELECT 数量 FROM 見積書商品TBL WHERE 商品ID = '100002'").toDouble(), -5.0);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積商品内訳メモ").toInt(), 1);
    // For the separate copy, number 10000002 gets its own goods and comment, and the two goods
    // rows of 10000001 stay.
    t->Option別頁保存->setChecked(true);
    env.answers.消去();
    t->Com保存->click();
    QVERIFY(env.answers.本文一覧().value(0).contains("別頁で"));
    QCOMPARE(t->Lbl見積書ID->text(), "10000002");
    QVERIFY(t->Option上書保存->isChecked());
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書商品TBL WHERE 見積ID = '10000001'").toInt(), 2);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積商品内訳メモ WHERE 見積ID = '10000002'").toInt(), 1);
  }

  // A failure at any step: the tables as they were, the screen as typed.
  void failedSaveKeepsEverything_data() {
    QTest::addColumn<QString>("step");
    for (const char* s : {"旧データ削除中", "見出し書込中", "商品書込中", "内訳書込中", "確定中"})
      QTest::newRow(s) << QString::fromUtf8(s);
  }
  void failedSaveKeepsEverything() {
    QFETCH(QString, step);
    環境 env;
    auto s = 開く();
    見出し(s.get());
    商品行(s.get(), 0, "りん", "2");
    // This first save gives the document a number, so the failing one below is an overwrite and
    // passes through 旧データ削除中.
    s->Com保存->click();
    const QString 前 = 表の中身();
    s->Txt入出庫数[0]->setText("4");
    // The first save has cleared the mark; set again, it shows that a failed save leaves it alone.
    s->Lbl変更確認->setText("変更");
    見積保存点検口 = [&](const QString& x) {
      // Busy is the kind that makes the message speak of another workstation using the book, as
      // checked below.
      if (x == step) throw db::DbError(db::ErrorKind::Busy, 5, "database is locked");
    };
    env.answers.消去();
    s->Com保存->click();
    QCOMPARE(表の中身(), 前);
    QCOMPARE(s->Txt入出庫数[0]->text(), "4");
    QCOMPARE(s->Lbl変更確認->text(), "変更");
    QCOMPARE(s->Lbl見積書ID->text(), "10000001");
    // The box speaks to the shop; the step and the database's text stay
    // behind its detail button.
    const msgbox::Request 失敗 = env.answers.記録().value(1);
    // Message 0 is the question whether to save, message 1 the failure.
    QVERIFY2(失敗.本文.startsWith("保存できませんでした。何も書き込まれていません。"), qPrintable(失敗.本文));
    QVERIFY2(失敗.本文.contains("他の端末が 帳簿データを 使用中です"), qPrintable(失敗.本文));
    QVERIFY2(!失敗.本文.contains(testsupport::技術文()) && !失敗.本文.contains(step), qPrintable(失敗.本文));
    QVERIFY(失敗.詳細.contains(step) && 失敗.詳細.contains("database is locked"));
    QVERIFY(s->Comキャンセル->isEnabled());
  }

  // A sold quote is refused for overwrite and saved as a new unsold copy;
  // a sold slip cannot be saved at all.
  void soldDocuments() {
    環境 env;
    auto s = 開く();
    見出し(s.get());
    商品行(s.get(), 0, "りん", "1");
    s->Com保存->click();
    db::exec(共通接続, "UPDATE 見積書TBL SET 売上完了済 = '売上済み'");
    QVERIFY(s->SUB修正("10000001"));
    QCOMPARE(s->Lbl売上有無->text(), "売上処理済み");
    QCOMPARE(s->Lbl売上有無->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    s->Option上書保存->setChecked(true);
    env.answers.消去();
    s->Com保存->click();
    QCOMPARE(env.answers.本文一覧(), QStringList{"売上処理済みの データは 上書き保存は 出来ません"});
    s->Option別頁保存->setChecked(true);
    s->Com保存->click();
    QCOMPARE(s->Lbl見積書ID->text(), "10000002");
    // The copy starts unsold although it was made from a sold document, whose own mark stays.
    QCOMPARE(s->Lbl売上有無->text(), "売上未処理");
    QCOMPARE(db::scalar(共通接続, "SELECT 売上完了済 FROM 見積書TBL WHERE 見積ID = '10000001'").toString(), "売上済み");
    // 仮納品書 goes to a table of its own and counts from 10000001 again, so the same number here
    // means another document.
    auto t = 開く("仮納品書");
    見出し(t.get());
    商品行(t.get(), 0, "りん", "1");
    t->Com保存->click();
    db::exec(共通接続, "UPDATE 仮納品書TBL SET 売上完了済 = '売上済み'");
    QVERIFY(t->SUB修正("10000001"));
    env.answers.消去();
    t->Com保存->click();
    QCOMPARE(env.answers.本文一覧(), QStringList{"売上処理済みの データは 再保存は 出来ません"});
  }

  // A document deleted elsewhere is reported and the screen stays.
  void reopenOfAGoneDocument() {
    環境 env;
    auto s = 開く();
    見出し(s.get());
    QVERIFY(!s->SUB修正("10000005"));
    QCOMPARE(env.answers.件数(), 1);
    // The screen must learn that the document is gone before it clears anything; the typed subject
    // is still there.
    QCOMPARE(s->Txt見積件名->text(), "店舗改装");
  }

  // The picker: filters, their marks, the delete of a sold document.
  void pickerFilters_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("condition");
    QTest::addColumn<QStringList>("numbers");
    QTest::addColumn<int>("columnAfter");
    QTest::newRow("subject begins") << 4 << "店舗" << QStringList{"10000001", "10000003"} << 4;
    QTest::newRow("? dropped") << 4 << "？店舗" << QStringList{"10000001", "10000003"} << 4;
    QTest::newRow("* contains") << 4 << "＊改装" << QStringList{"10000001", "10000002"} << 4;
    // A leading slash moves the search from the date column to the subject and matches anywhere in
    // it. The slash inside 2026/05 in the next row leaves the column alone.
    QTest::newRow("/ turns to subject") << 2 << "/改装" << QStringList{"10000001", "10000002"} << 4;
    QTest::newRow("year and month") << 2 << "2026/05" << QStringList{"10000003"} << 2;
    QTest::newRow("customer") << 3 << "佐藤" << QStringList{"10000002"} << 3;
    // The underscore works as the SQL wildcard for one character, so 店_ finds 店舗.
    QTest::newRow("wildcard kept") << 4 << "店_" << QStringList{"10000001", "10000003"} << 4;
    QTest::newRow("none") << 4 << "無い" << QStringList{""} << 4;
  }
  void pickerFilters() {
    QFETCH(int, column);
    QFETCH(QString, condition);
    QFETCH(QStringList, numbers);
    TempBooks books;
    for (auto [n, d, c, k] : {std::tuple{"10000001", "2026/04/01", "山田", "店舗改装"},
                              std::tuple{"10000002", "2026/04/20", "佐藤", "事務所改装"},
                              std::tuple{"10000003", "2026/05/02", "山田", "店舗清掃"}})
      db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 日付, 顧客名, 見積件名) VALUES (?, ?, ?, ?)", {n, d, c, k});
    // The search may change the column through this variable, so it gets a copy and the result is
    // compared afterwards.
    int 列 = column;
    const auto r = 見積一覧読込み("見積書TBL", 列, condition);
    QStringList got;
    for (const auto& x : r) got << x.番号;
    // No hit is written as one blank entry, because the grid keeps one row for an empty list while
    // the total shows 0.
    if (got.isEmpty()) got << "";
    QCOMPARE(got, numbers);
    QTEST(列, "columnAfter");
    QuotePicker p;
    p.見積表名 = "見積書TBL";
    p.選択用一覧表作成("見積書TBL", column, condition);
    QCOMPARE(p.MSFlexGrid6->rowCount(), int(numbers.size()));
    QCOMPARE(p.Lbl商品総数->text(), QString::number(r.size()));
    if (!r.empty()) QCOMPARE(p.MSFlexGrid6->item(0, 5)->text(), "未処理");
  }

  // Only a sold document is deleted, after its question; Enter chooses.
  void pickerDeleteAndChoose() {
    TempBooks books;
    MsgResponder answers;
    testsupport::BeepCounter beeps;
    db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 日付, 顧客名, 見積件名, 売上完了済) VALUES "
                       "('10000001', '2026/04/01', '山田', '改装', '売上済み'), ('10000002', '2026/04/02', '佐藤', '清掃', NULL)");
    db::exec(共通接続, "INSERT INTO 見積書商品TBL (見積ID, 商品ID, 数量, 並順) VALUES ('10000001', 'P', -1, 0)");
    QuotePicker p;
    p.見積表名 = "見積書TBL";
    p.選択用一覧表作成("見積書TBL", 2, "");
    QCOMPARE(p.MSFlexGrid6->item(0, 5)->foreground().color(), QColor(255, 0, 0));
    p.削除("10000002", "清掃", "未処理");
    QCOMPARE(beeps.count, 1);
    QCOMPARE(answers.件数(), 0);
    answers.答え({msgbox::vbNo});
    p.削除("10000001", "改装", "売上済み");
    QCOMPARE(p.MSFlexGrid6->rowCount(), 2);
    answers.答え({msgbox::vbYes});
    p.削除("10000001", "改装", "売上済み");
    // Index 1 is the second question; the one answered with No is index 0 and left both rows.
    QCOMPARE(answers.本文一覧().value(1), "番号 [ 10000001 ]\r\r件名 [ 改装 ]\r\rの データを 削除します");
    QCOMPARE(p.MSFlexGrid6->rowCount(), 1);
    // The goods rows go with their document.
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 見積書商品TBL").toInt(), 0);
    // fun_MT選択 runs the picker until it closes, so the key press is arranged first. One document
    // is left, and Return picks it; closing the window instead gives キャンセル.
    testsupport::開いたら<QuotePicker>([](QuotePicker* w) { QTest::keyClick(w->MSFlexGrid6, Qt::Key_Return); });
    QCOMPARE(p.fun_MT選択("見積書TBL"), "10000002");
    testsupport::開いたら<QuotePicker>([](QuotePicker* w) { w->close(); });
    QCOMPARE(p.fun_MT選択("見積書TBL"), "キャンセル");
  }

  // A taller window gives the grid the room; a wider one goes back to its width.
  void pickerResizeKeepsItsWidth() {
    TempBooks books;
    QuotePicker p;
    p.show();
    const int 幅 = p.width();
    const int 格子高 = p.MSFlexGrid6->height();
    p.resize(幅 + 200, p.height() + 100);
    QCOMPARE(p.width(), 幅);
    QCOMPARE(p.MSFlexGrid6->height(), 格子高 + 100);
  }

  // The condition button: number column moves to the date; sales column
  // gives the column message.
  void pickerConditionButton() {
    TempBooks books;
    MsgResponder answers;
    db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 日付, 顧客名, 見積件名) VALUES ('10000001', '2026/04/01', '山田', '改装')");
    QuotePicker p;
    QStringList 呼出し;
    const auto 元 = QuotePicker::条件入力;
    // The replaced dialog notes the column it was given and cancels, so the list stays unfiltered
    // while the column change is visible.
    QuotePicker::条件入力 = [&](const QString& 表, int& 列, QPoint) {
      呼出し << 表 + "|" + QString::number(列);
      return QStringLiteral("キャンセル");
    };
    p.見積表名 = "見積書TBL";
    p.選択用一覧表作成("見積書TBL", 2, "");
    p.MSFlexGrid6->setCurrentCell(0, 1);
    p.条件設定();
    QCOMPARE(呼出し, QStringList{"見積書TBL|2"});
    QCOMPARE(p.MSFlexGrid6->currentColumn(), 2);
    QCOMPARE(p.MSFlexGrid6->item(0, 2)->background().color(), QColor(255, 0, 0));
    QCOMPARE(p.MSFlexGrid6->item(0, 1)->background().color(), QColor(255, 255, 255));
    p.MSFlexGrid6->setCurrentCell(0, 5);
    p.条件設定();
    // Index 0 is the first message so far: the call on the number column moved on without one.
    QCOMPARE(answers.本文一覧().value(0), "先にカーソル移動キー( ← 又は → )で\r検索したい列(２列目以降)を指定して下さい");
    p.Lbl条件文字->setText("X");
    p.全部表示();
    QCOMPARE(p.Lbl条件文字->text(), "X");
    QuotePicker::条件入力 = 元;
  }
};

TRELMONT_TEST_MAIN(TestQuoteEntryLines)
#include "tst_quote_entry_lines.moc"
