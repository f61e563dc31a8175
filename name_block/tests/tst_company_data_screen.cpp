/*
 * Drives CompanyDataScreen as a user would, then reads the stored settings back with FUN設定値読込み.
 * Boxes are found by object name, panels and buttons through the screen's own members. Each test
 * builds its TempBooks before the screen, because the screen shows the stored values from the
 * moment it is built. Message boxes are answered by a MsgResponder whose answers must be queued
 * before the click that raises them.
 */
#include <QtTest>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "name_block/ui/company_data_screen.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 自社データ;

namespace {

// findChild gives null for an unknown name and the callers dereference it at once, so renaming a
// box on the screen crashes these tests instead of failing a comparison.
QLineEdit* 箱(CompanyDataScreen& s, const char* 名前) {
  return s.findChild<QLineEdit*>(QString::fromUtf8(名前));
}

}  // namespace

class TestCompanyDataScreen : public QObject {
  Q_OBJECT

 private slots:
  void opensOnThePostcardPanelWithTheStoredSets() {
    testsupport::TempBooks books;
    CompanyDataScreen s;
    QCOMPARE(s.objectName(), QStringLiteral("設定_葉書_決算書_自社名設定"));
    QVERIFY(s.Option1(0)->isChecked());
    // isHidden and not isVisible: the screen is never shown here, so isVisible would be false for
    // all panels alike.
    QVERIFY(!s.面(葉書)->isHidden());
    QVERIFY(s.面(基本)->isHidden());
    QCOMPARE(箱(s, "Txt領収書自社社名")->text(), QStringLiteral("店名セット位置"));
    QCOMPARE(箱(s, "Txt領収書電話番号")->text(), QStringLiteral("登録出来ます"));
    QCOMPARE(箱(s, "Txt葉書社名")->text(), QStringLiteral(" "));
    QVERIFY(!箱(s, "Txt自社住所1")->isEnabled());
    QVERIFY(箱(s, "Txt自社社名")->isEnabled());
  }

  // The postcard's code is typed behind the blank an empty field shows: it
  // is stored as typed, without the blank, so every digit reaches the card.
  void postcardCodeStoredWithoutTheBlank() {
    testsupport::TempBooks books;
    CompanyDataScreen s;
    QLineEdit* e = 箱(s, "Txt葉書郵便番号");
    QCOMPARE(e->text(), QStringLiteral(" "));
    e->setFocus();
    QTest::keyClicks(e, "604-8001");
    QCOMPARE(e->text(), QStringLiteral(" 604-8001"));
    testsupport::MsgResponder r;
    // Answers are used in order: Yes to the save question, then OK to the closing message.
    r.答え({msgbox::vbYes, msgbox::vbOK});
    s.Com保存->click();
    QCOMPARE(FUN設定値読込み("葉書郵便番号"), QStringLiteral("604-8001"));
  }

  void optionsShowTheirPanel_data() {
    QTest::addColumn<int>("選択");
    QTest::addColumn<int>("組");
    QTest::newRow("葉書") << 0 << int(葉書);
    QTest::newRow("決算報告書") << 1 << int(基本);
    QTest::newRow("レシート") << 2 << int(レシート);
    QTest::newRow("領収書") << 3 << int(領収書);
  }
  void optionsShowTheirPanel() {
    QFETCH(int, 選択);
    QFETCH(int, 組);
    testsupport::TempBooks books;
    CompanyDataScreen s;
    s.Option1(選択)->click();
    // Going through all panels proves that the chosen one is open and that the previous one was
    // closed.
    for (int g = 0; g < 組数; ++g) QCOMPARE(s.面(自社データ::組(g))->isHidden(), g != 組);
  }

  void saveWritesEverySetAlsoFromHiddenPanels() {
    testsupport::TempBooks books;
    // Written before the screen is built, since this box is disabled; the save must carry the
    // value through unchanged.
    設定値書込み("自社住所1", "本町1-2");
    CompanyDataScreen s;
    s.Option1(2)->click();
    箱(s, "Txtレシート社名")->setText("トレル商店");
    箱(s, "Txtレシート電話")->setText("03-1111-2222");
    s.Option1(0)->click();
    箱(s, "Txt葉書郵便番号")->setText("100-0001");
    箱(s, "Txt自社社名")->setText("株式会社トレル");
    // An emptied box is stored as one blank, which the second screen below shows again.
    箱(s, "Txt領収書自社社名")->clear();
    testsupport::MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbOK});
    s.Com保存->click();
    // The trailing blanks belong to the message text and are compared too.
    QCOMPARE(r.本文一覧(), (QStringList{"自社情報を 保存します", "登録終了です     "}));
    QCOMPARE(r.記録()[0].形式, msgbox::vbYesNo + msgbox::vbInformation);
    QCOMPARE(r.記録()[1].形式, msgbox::vbOKOnly + msgbox::vbExclamation);
    QCOMPARE(s.result(), int(QDialog::Accepted));
    QCOMPARE(FUN設定値読込み("レシート社名"), QStringLiteral("トレル商店"));
    QCOMPARE(FUN設定値読込み("レシート電話"), QStringLiteral("03-1111-2222"));
    QCOMPARE(FUN設定値読込み("葉書郵便番号"), QStringLiteral("100-0001"));
    QCOMPARE(FUN設定値読込み("自社社名"), QStringLiteral("株式会社トレル"));
    QCOMPARE(FUN設定値読込み("自社住所1"), QStringLiteral("本町1-2"));
    QCOMPARE(FUN設定値読込み("領収書社名"), QStringLiteral(" "));
    CompanyDataScreen again;
    QCOMPARE(箱(again, "Txt領収書自社社名")->text(), QStringLiteral(" "));
  }

  void noSaveWithoutYes_data() {
    QTest::addColumn<int>("方法");
    QTest::newRow("いいえ") << 0;
    QTest::newRow("閉じる") << 1;
    QTest::newRow("Esc") << 2;
  }
  void noSaveWithoutYes() {
    QFETCH(int, 方法);
    testsupport::TempBooks books;
    CompanyDataScreen s;
    s.show();
    箱(s, "Txt葉書社名")->setText("新しい名前");
    testsupport::MsgResponder r;
    r.答え({msgbox::vbNo});
    if (方法 == 0) s.Com保存->click();
    if (方法 == 1) s.Comキャンセル->click();
    if (方法 == 2) QTest::keyClick(&s, Qt::Key_Escape);
    QCOMPARE(FUN設定値読込み("葉書社名"), QStringLiteral(" "));
    // No leaves the screen open for more typing, while cancel and Esc close it; in none of the
    // three is the typed name stored.
    QCOMPARE(s.isVisible(), 方法 == 0);
    QCOMPARE(箱(s, "Txt葉書社名")->text(), QStringLiteral("新しい名前"));
  }

  void enterWalksThePostcardBoxes() {
    testsupport::TempBooks books;
    CompanyDataScreen s;
    s.show();
    // Focus moves only in an active window, so the keys must wait for it.
    QVERIFY(QTest::qWaitForWindowActive(&s));
    const QStringList 順{"Txt葉書郵便番号", "Txt葉書住所1", "Txt葉書住所2", "Txt葉書社名", "Txt葉書電話"};
    箱(s, "Txt葉書郵便番号")->setFocus();
    for (int i = 1; i < 順.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget()->objectName(), 順[i]);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), s.Com保存);
  }

  void designerOptionComesBackToThePostcardPanelKeepingTheTyping() {
    testsupport::TempBooks books;
    bool 開いた = false;
    screen_registry::登録("設定_自社名欄デザイン", [&開いた](QWidget* parent) -> QWidget* {
      auto* d = new QDialog(parent);
      d->setAttribute(Qt::WA_DeleteOnClose);
      QTimer::singleShot(0, d, [d, &開いた] {
        開いた = true;
        d->reject();
      });
      return d;
    });
    CompanyDataScreen s;
    s.show();
    箱(s, "Txt葉書社名")->setText("未保存");
    s.Option1(4)->click();
    QVERIFY(開いた);
    QVERIFY(s.Option1(0)->isChecked());
    QVERIFY(!s.面(葉書)->isHidden());
    // The typing survives in the box but has not reached the settings.
    QCOMPARE(箱(s, "Txt葉書社名")->text(), QStringLiteral("未保存"));
    QCOMPARE(FUN設定値読込み("葉書社名"), QStringLiteral(" "));
  }
};

TRELMONT_TEST_MAIN(TestCompanyDataScreen)
#include "tst_company_data_screen.moc"
