// A direct-mail layout made in the editor as DM printing opens it: a
// greeting typed, a common line typed and dragged on the page, the page
// zoomed to 200 % and the layout saved under a new name.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "common/ui/screen_registry.h"
#include "platform/ui/control_array.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

class TestDmLayouts : public QObject {
  Q_OBJECT
 private slots:
  void makesAPostcardLayout() {
    店 shop;
    QStringList 結果;
    待ち受け 編集("顧客_DM文面編集", [&](QWidget* e) {
      // A common line: typed, shown, then dragged 10 mm to the right.
      押す(部品<QAbstractButton>(e, "Option共通文編集タブ"));
      入力(要素(e, "Txt共通文", 0), "春の感謝祭のご案内");
      押す(要素<QCheckBox>(e, "Check共通文表示有無", 0));
      入力(要素(e, "Txt_共通X", 0), "20");
      入力(要素(e, "Txt_共通Y", 0), "15");
      QWidget* 塊 = 要素<QWidget>(e, "Picture共通文", 0);
      QVERIFY(塊 && 塊->isVisible());
      const QPoint p(2, 2);
      QTest::mousePress(塊, Qt::LeftButton, {}, p);
      const int dx = 30;
      QTest::mouseMove(塊, p + QPoint(dx, 0));
      QTest::mouseRelease(塊, Qt::LeftButton, {}, p + QPoint(dx, 0));
      QVERIFY(要素(e, "Txt_共通X", 0)->text() != "20.0");
      // A greeting.
      押す(部品<QAbstractButton>(e, "Option挨拶文編集タブ"));
      auto* g = 要素<QPlainTextEdit>(e, "Txt挨拶文", 0);
      g->setFocus();
      打つ("拝啓 いつもありがとうございます");
      // Leaving the greeting ticks it: it holds text.
      // 200 %.
      auto* z = 部品<QComboBox>(e, "Combo縮小率");
      z->setFocus();
      z->lineEdit()->selectAll();
      打つ("200");
      キー(Qt::Key_Return);
      QCOMPARE(z->currentText(), QStringLiteral("200"));
      入力(部品<QLineEdit>(e, "TXT_FNAME"), "春の案内");  // Enter saves after the question
    });
    QWidget* w = screen_registry::作成(QStringLiteral("顧客_DM文面編集"), shop.メニュー画面());
    結果 = screen_registry::呼出し(w, QStringLiteral("文面編集入口"), {"新規", "顧客基本", "", "葉書"}).toStringList();
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QCOMPARE(結果.value(2), QStringLiteral("春の案内"));
    QCOMPARE(shop.答え.本文一覧(), QStringList{"文面データを保存します"});
    QCOMPARE(行("SELECT 区分TBL, 用紙向き, 用紙サイズ FROM DM用紙向きデータ WHERE F_NAME = '春の案内'"),
             QStringList{"顧客基本|縦置き|葉書"});
    const QStringList 共通 = 行("SELECT コメント, POSY, 表示有無 FROM DM共通文データ WHERE F_NAME = '春の案内' AND NO = 0");
    QCOMPARE(共通, QStringList{"春の感謝祭のご案内|15|1"});
    QVERIFY(値("SELECT POSX FROM DM共通文データ WHERE F_NAME = '春の案内' AND NO = 0").toDouble() > 20);
    QCOMPARE(行("SELECT コメント, 表示有無 FROM DM挨拶文データ WHERE F_NAME = '春の案内' AND NO = 0"),
             QStringList{"拝啓 いつもありがとうございます|1"});
    QCOMPARE(値("SELECT count(*) FROM DM共通文データ WHERE F_NAME = '春の案内'").toInt(), 50);
    QCOMPARE(値("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'DM印刷文面用紙サイズ'").toString(), QStringLiteral("葉書"));
  }
};

ACCEPTANCE_MAIN(TestDmLayouts)
#include "tst_dm_layouts.moc"
