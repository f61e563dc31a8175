// The label layout designer as a shop uses it beside the label editor: a
// wrong size confirmed with Enter warns once, Esc after deleting a layout
// cancels and the editor keeps its own, the designer and the unit picker
// stand where the screen puts them.
#include <QComboBox>
#include <QLabel>
#include <QScreen>

#include "common/globals.h"
#include "shell/ui/main_window.h"
#include "stock/ui/label_editor_screen.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

// Chooses row 行 (1-based) of the layout picker by the keys.
void タイプを選ぶ(QWidget* 設計, int 行) {
  待ち受け 選択("選択_バーコードタイプ", [&](QWidget*) {
    for (int i = 1; i < 行; ++i) キー(Qt::Key_Down);
    キー(Qt::Key_Return);
  });
  押す(部品<QAbstractButton>(設計, "Comタイプ参照"));
  QVERIFY2(選択.済み(), qPrintable(状況()));
}

}  // namespace

class TestLabelDesigner : public QObject {
  Q_OBJECT
 private slots:
  // Enter on a size the list refuses: one message box (and one beep where
  // the message beeps), the focus back in the list.
  void wrongSizeWithEnterWarnsOnce_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("beeps");
    QTest::newRow("magnification 1.5") << "Combo_BCord" << "1.5"
                                       << "0.8 又は 1 又は 1.2 又は 1.6 又は 2 の数字で入力して下さい" << 0;
    QTest::newRow("name size 0") << "Combo品名" << "0" << "０以上の数字で入力して下さい" << 1;
    QTest::newRow("price size letter") << "Combo売価" << "x" << "数字で入力して下さい" << 1;
  }
  void wrongSizeWithEnterWarnsOnce() {
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, beeps);
    店 shop;
    testsupport::BeepCounter 音;
    int 件 = -1, 鳴 = -1;
    QString 焦点;
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      待ち受け 設計("バーコードラベル用紙設定", [&](QWidget* d) {
        auto* 一覧 = 部品<QComboBox>(d, list);
        QVERIFY(一覧);
        入力(一覧->lineEdit(), typed);
        落ち着く();
        件 = int(shop.答え.本文一覧().count(message));
        鳴 = 音.count;
        if (QWidget* f = QApplication::focusWidget()) 焦点 = f == 一覧->lineEdit() ? 一覧->objectName() : f->objectName();
        一覧->setEditText(list == "Combo_BCord" ? "1" : "9");
        押す(部品<QAbstractButton>(d, "Comキャンセル"));
      });
      押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
      QVERIFY2(設計.済み(), qPrintable(状況()));
      キー(Qt::Key_Escape);
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QVERIFY2(件 == 1, qPrintable(shop.答え.本文一覧().join(" | ")));
    QCOMPARE(鳴, beeps);
    QCOMPARE(焦点, list);
  }

  // The editor works with layout 03; in the designer layout 02 is picked
  // and deleted, which shows the default 01; Esc then cancels: the editor
  // keeps 03.
  void escAfterDeletingKeepsTheEditorsLayout() {
    店 shop;
    QString 初回, 削除後, 取消後;
    int 段数 = 0;
    bool 閉じた = false;
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      auto* e = qobject_cast<LabelEditor*>(s);
      QVERIFY(e);
      {
        待ち受け 設計("バーコードラベル用紙設定", [&](QWidget* d) {
          タイプを選ぶ(d, 3);
          QCOMPARE(部品<QLineEdit>(d, "Txt登録番号")->text(), QString("03"));
          押す(部品<QAbstractButton>(d, "COM設定OK"));
        });
        押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
        QVERIFY2(設計.済み(), qPrintable(状況()));
      }
      初回 = e->使用ラベル番号;
      {
        待ち受け 設計("バーコードラベル用紙設定", [&](QWidget* d) {
          タイプを選ぶ(d, 2);
          QCOMPARE(部品<QLineEdit>(d, "Txt登録番号")->text(), QString("02"));
          押す(部品<QAbstractButton>(d, "Com削除"));
          削除後 = 部品<QLineEdit>(d, "Txt登録番号")->text();
          キー(Qt::Key_Escape);
          QTRY_VERIFY_WITH_TIMEOUT(!d->isVisible(), 5000);
          閉じた = true;
        });
        押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
        QVERIFY2(設計.済み(), qPrintable(状況()));
      }
      取消後 = e->使用ラベル番号;
      段数 = e->配置.最大段数;
      キー(Qt::Key_Escape);
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QCOMPARE(初回, QString("03"));
    QCOMPARE(削除後, QString("01"));
    QVERIFY(閉じた);
    QCOMPARE(取消後, QString("03"));
    QCOMPARE(段数, 7);
    QVERIFY(shop.答え.本文一覧().contains("02 [ 幅:53.34 * 高:38.1 ]   3行 * 6段 の　データーを削除します"));
    QCOMPARE(値("SELECT count(*) FROM バーコードラベル設定値 WHERE NO = 2").toInt(), 0);
  }

  // Positions typed into the boxes are kept as typed, on the screen and in
  // the book.
  void typedPositionsAreKept_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("column");
    QTest::addColumn<double>("stored");
    QTest::newRow("name Y 3") << "Txt品名Y" << "3" << "3.0" << "品名Y" << 3.0;
    QTest::newRow("price X 3.0") << "Txt売価X" << "3.0" << "3.0" << "売価X" << 3.0;
    QTest::newRow("capacity Y 7.7") << "Txt容量Y" << "7.7" << "7.7" << "容量Y" << 7.7;
  }
  void typedPositionsAreKept() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, column);
    QFETCH(double, stored);
    店 shop;
    QString 表示, 番号;
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      待ち受け 設計("バーコードラベル用紙設定", [&](QWidget* d) {
        auto* 欄 = 部品<QLineEdit>(d, box);
        QVERIFY(欄);
        入力(欄, typed);
        入力(欄, typed, Qt::Key_Tab);
        落ち着く();
        表示 = 欄->text();
        番号 = 部品<QLineEdit>(d, "Txt登録番号")->text();
        押す(部品<QAbstractButton>(d, "COM設定OK"));
      });
      押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
      QVERIFY2(設計.済み(), qPrintable(状況()));
      押す(部品<QAbstractButton>(s, "Commキャンセル"));
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QCOMPARE(表示, shown);
    // The columns hold single-precision numbers.
    QCOMPARE(値("SELECT " + column + " FROM バーコードラベル設定値 WHERE NO = ?", {番号.toInt()}).toFloat(), float(stored));
  }

  // The main window moved down, its foot past the screen's: the designer
  // still opens wholly inside the desktop's free area. On this display the
  // fitting at the show brought it in before its own placement did as well;
  // tst_label_runs guards that placement.
  void designerInsideTheFreeAreaBelowALowMainWindow() {
    店 shop;
    QWidget& 主 = shop.主画面();
    const QRect 域 = 主.screen()->availableGeometry();
    主.showNormal();
    落ち着く();
    主.setGeometry(域.left() + 40, 域.top() + 域.height() / 3, 域.width() - 80, 域.height() - 60);
    落ち着く();
    QRect 設計枠;
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      待ち受け 設計("バーコードラベル用紙設定", [&](QWidget* d) {
        QTRY_VERIFY(d->frameGeometry().top() < d->geometry().top());
        落ち着く();
        設計枠 = d->frameGeometry();
        if (const QString f = qEnvironmentVariable("TRELMONT_FIT_SHOTS"); !f.isEmpty())
          d->screen()->grabWindow(0).save(f + "/label_designer_low_main.png");
        押す(部品<QAbstractButton>(d, "Comキャンセル"));
      });
      押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
      QVERIFY2(設計.済み(), qPrintable(状況()));
      キー(Qt::Key_Escape);
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QVERIFY2(域.contains(設計枠), qPrintable(QString("designer %1,%2 %3x%4 on %5x%6")
                                              .arg(設計枠.x())
                                              .arg(設計枠.y())
                                              .arg(設計枠.width())
                                              .arg(設計枠.height())
                                              .arg(域.width())
                                              .arg(域.height())));
  }

  // The designer stands wholly on the screen beside the editor; the unit
  // picker's right edge meets the unit button's. A placement check only: on
  // this display it passed before the designer's placement was mended as
  // well, so it says where the designer stands, and guards no mend.
  void designerAndUnitPickerPlaces() {
    店 shop;
    QRect 設計枠, 画面域, 単位枠;
    int 釦右 = 0;
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      {
        待ち受け 設計("バーコードラベル用紙設定", [&](QWidget* d) {
          落ち着く();
          設計枠 = d->frameGeometry();
          画面域 = d->screen()->availableGeometry();
          押す(部品<QAbstractButton>(d, "Comキャンセル"));
        });
        押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
        QVERIFY2(設計.済み(), qPrintable(状況()));
      }
      auto* 容量 = 部品<QLineEdit>(s, "Txt容量");
      desktop_input::クリック(容量);
      落ち着く();
      auto* 釦 = 部品<QAbstractButton>(s, "Com単位参照");
      QTRY_VERIFY_WITH_TIMEOUT(釦->isVisible(), 5000);
      釦右 = 釦->mapToGlobal(釦->rect().topRight()).x();
      待ち受け 単位("選択_バーコード単位", [&](QWidget* u) {
        落ち着く();
        単位枠 = u->frameGeometry();
        キー(Qt::Key_Escape);
      });
      desktop_input::クリック(釦);
      QTRY_VERIFY_WITH_TIMEOUT(単位.済み(), 10000);
      落ち着く();
      キー(Qt::Key_Escape);
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QVERIFY2(画面域.contains(設計枠), qPrintable(QString("designer %1,%2 %3x%4 on %5x%6")
                                                    .arg(設計枠.x())
                                                    .arg(設計枠.y())
                                                    .arg(設計枠.width())
                                                    .arg(設計枠.height())
                                                    .arg(画面域.width())
                                                    .arg(画面域.height())));
    QCOMPARE(単位枠.right(), 釦右);
  }
};

ACCEPTANCE_MAIN(TestLabelDesigner)
#include "tst_label_designer.moc"
