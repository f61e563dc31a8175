// Customer lists through the real main window: from the menu, the customers
// whose name holds a text, then that list narrowed by 客層; both lists are
// offered to narrow from.
#include <QComboBox>
#include <QProgressBar>
#include <algorithm>
#include <QRadioButton>

#include "common/ui/screen_registry.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

void 顧客() {
  値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 新住所, 訪問順) VALUES "
    "('100001', 'ﾔﾏﾀﾞ', '山田太郎', 'A', '東京都', 3), ('100002', 'ｽｽﾞｷ', '鈴木花子', 'A', '大阪府', 2), "
    "('100003', 'ﾀﾅｶ', '田中山男', 'B', '京都府', 4)");
}

// Picks the entry of a combo by keys, as a person does without opening it.
void 選ぶ(QComboBox* c, const QString& 文) {
  QVERIFY(c);
  c->setFocus();
  const int i = c->findText(文, Qt::MatchStartsWith);
  QVERIFY2(i >= 0, qPrintable(文));
  if (c->currentIndex() < 0) キー(Qt::Key_Down);
  // A key that goes nowhere fails the test; the presses stop there.
  while (c->currentIndex() < i && !QTest::currentTestFailed()) キー(Qt::Key_Down);
  QCOMPARE(c->currentIndex(), i);
}

// Clicks an option button on its mark.
void 印(QAbstractButton* b) {
  QVERIFY(b && b->isVisible());
  QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

// Clicks the option of the array whose caption is 題.
void 項目(QWidget* s, const QString& 題) {
  for (QRadioButton* b : s->findChildren<QRadioButton*>("Option項目"))
    if (b->text() == 題) return 印(b);
  QFAIL(qPrintable("no item " + 題));
}

}  // namespace

class TestCustomerExtraction : public QObject {
  Q_OBJECT
 private slots:
  void buildsAndNarrowsAList() {
    店 shop;
    顧客();
    PlaceholderScreen::全記録().clear();
    shop.メニュー("mnu顧客抽出");
    QWidget* s = 店::画面("顧客_抽出");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));

    押す(部品<QAbstractButton>(s, "Com新規抽出"));
    印(部品<QAbstractButton>(s, "Option顧客台帳"));
    項目(s, "氏名");
    入力(要素(s, "Text_0", 0), "山");  // Enter goes on to the name box
    QCOMPARE(QApplication::focusWidget(), 部品<QWidget>(s, "TXT保存先"));
    打つ("山の人");
    キー(Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), 部品<QWidget>(s, "Com抽出開始"));
    押す(部品<QAbstractButton>(s, "Com抽出開始"));
    QVERIFY2(shop.答え.新着().isEmpty(), qPrintable(shop.答え.本文一覧().join('|')));
    QCOMPARE(行("SELECT 顧客ID, 氏名, ID2 FROM 山の人 ORDER BY ID2"), (QStringList{"100001|山田太郎|1", "100003|田中山男|2"}));
    // The viewer shows the new list (and has built 全顧客 on opening).
    QWidget* v = 店::画面("顧客_抽出済みデータ表示印刷");
    QVERIFY2(v && v->isVisible(), qPrintable(状況()));
    QCOMPARE(部品<QComboBox>(v, "Comb抽出済2")->currentText(), QString("山の人"));

    // Narrowed by 客層.
    s->activateWindow();
    // back in front once the window manager has given it the keyboard
    QTRY_VERIFY2_WITH_TIMEOUT(desktop_input::鍵盤が届く(s), qPrintable(状況()), 10000);
    押す(部品<QAbstractButton>(s, "Com重ね抽出"));
    選ぶ(部品<QComboBox>(s, "Comb抽出済1"), "山の人");
    印(部品<QAbstractButton>(s, "Option顧客台帳"));
    項目(s, "客層");
    選ぶ(要素<QComboBox>(s, "Combo条件データ", 0), "A");
    入力(部品<QLineEdit>(s, "TXT保存先"), "山のA");
    押す(部品<QAbstractButton>(s, "Com抽出開始"));
    QCOMPARE(shop.答え.新着(), QStringList{});
    QCOMPARE(行("SELECT 顧客ID FROM 山のA"), QStringList{"100001"});
    QCOMPARE(行("SELECT フアイル名, 抽出元テーブル, 重ね元ファイル, 項目 FROM 抽出済み題名 WHERE フアイル名 <> '全顧客' ORDER BY rowid"),
             (QStringList{"山の人|MT_顧客台帳| |氏名", "山のA|MT_顧客台帳|山の人|客層"}));

    // Both lists are offered to narrow from.
    auto* 元 = 部品<QComboBox>(s, "Comb抽出済1");
    QStringList 項;
    for (int i = 0; i < 元->count(); ++i) 項 << 元->itemText(i);
    QCOMPARE(項, (QStringList{"山の人", "山のA"}));
    QCOMPARE(元->currentText(), QString("山の人"));
  }

  // A long list: the bar runs to the row count as the rows are numbered;
  // customers without a visit order come first, those of one visit order
  // in the order they were entered.
  void numbersALongListInVisitOrder() {
    店 shop;
    QStringList 客;
    for (int i = 0; i < 600; ++i)
      客 << QString("('%1', '山%2', %3)").arg(200000 + i).arg(i).arg(i % 7 == 0 ? QString("NULL") : QString::number(900 - i / 3));
    値("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順) VALUES " + 客.join(", "));
    PlaceholderScreen::全記録().clear();
    shop.メニュー("mnu顧客抽出");
    QWidget* s = 店::画面("顧客_抽出");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    auto* 棒 = 部品<QProgressBar>(s, "ProgressBar1");
    QList<int> 値々;
    QObject::connect(棒, &QProgressBar::valueChanged, s, [&](int v) { 値々 << v; });

    押す(部品<QAbstractButton>(s, "Com新規抽出"));
    印(部品<QAbstractButton>(s, "Option顧客台帳"));
    項目(s, "氏名");
    入力(要素(s, "Text_0", 0), "山");
    打つ("山の客");
    キー(Qt::Key_Return);
    押す(部品<QAbstractButton>(s, "Com抽出開始"));
    QVERIFY2(shop.答え.新着().isEmpty(), qPrintable(shop.答え.本文一覧().join('|')));
    QCOMPARE(棒->maximum(), 600);
    QCOMPARE(値々.front(), 0);
    QCOMPARE(値々.back(), 600);
    QVERIFY(std::is_sorted(値々.begin(), 値々.end()));
    QVERIFY(!棒->isVisible());
    const QStringList 番号順 = 行("SELECT 顧客ID FROM 山の客 ORDER BY ID2");
    QCOMPARE(番号順.mid(0, 3), (QStringList{"200000", "200007", "200014"}));
    QCOMPARE(番号順.mid(86, 3), (QStringList{"200597", "200598", "200599"}));
    QCOMPARE(行("SELECT min(ID2), max(ID2), count(DISTINCT ID2) FROM 山の客"), QStringList{"1|600|600"});
  }
};

ACCEPTANCE_MAIN(TestCustomerExtraction)
#include "tst_customer_extraction.moc"
