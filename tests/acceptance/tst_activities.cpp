// Activity records as a shop keeps them: a credit sale to a registered
// customer is noted on the activity screen the slip offers, the note is
// found again from the customer card, and the list and the detail are
// printed from the menu's all-customers screen.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

// One screen name serves all three waits below: the memo offered by the slip, the list behind the
// customer card and the menu's list of every customer.
const QString 活動画面 = QStringLiteral("顧客_活動情報");

void 書く(const QString& sql, const QVariantList& 値 = {}) { db::exec(共通接続, sql, 値); }

// The barcode and the customer ID are the ones the test types later, and 500 is the price before
// tax.
void 仕込み() {
  書く("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  書く("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) VALUES "
       "('100001', 'りんご', 300, 500, 550, '0001', 1, '4901234567894')");
  書く("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 担当ID) VALUES ('100001', 'ﾔﾏﾀﾞ', '山田', ' ', '1')");
  設定値書込み("顧客活動情報登録利用有無", "1");
}

// Gives "-" when nothing holds the focus, so a failed comparison shows that instead of
// dereferencing null.
QString 焦点() {
  QWidget* f = QApplication::focusWidget();
  return f ? f->objectName() : QStringLiteral("-");
}

// Counts over all that was recorded for the printer so far, so callers take the number before a
// print and compare the difference.
int 文書数(店& shop) {
  int n = 0;
  for (const auto& r : shop.印刷(通常プリンター)->一覧) n += r.種類 == printing::記録::文書終了;
  return n;
}

QStringList 印字(店& shop) {
  QStringList out;
  for (const auto& r : shop.印刷(通常プリンター)->文字一覧()) out << r.文字列;
  return out;
}

}  // namespace

class TestActivitiesAcceptance : public QObject {
  Q_OBJECT
 private slots:
  // The steps build on each other: the note saved with the sale is the record the card lists, and
  // it is counted again in the menu's list.
  void saleIsNotedFoundOnTheCardAndPrinted() {
    店 shop;
    仕込み();
    printing::プリンター切替(通常プリンター);
    // The credit sale on the daily page's sales key.
    QWidget* page = 部品(shop.メニュー画面(), "Frm_毎日データ入力");
    QVERIFY(page);
    // On the daily page itself 1 would open a purchase slip, so it is pressed only while that page
    // is not shown.
    if (!page->isVisible()) キー(Qt::Key_1);
    キー(Qt::Key_2);
    QWidget* slip = 店::画面("会計_仕入売上処理");
    QVERIFY(slip);
    // Accepts the proposed date, month area and slip number; staff and department follow, then the
    // customer and the barcode.
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    打つ("100001");
    キー(Qt::Key_Return);
    打つ("4901234567894");
    キー(Qt::Key_Return);
    // End leaves the goods lines for the payment rows, where Down goes from cash sale to credit
    // sale.
    キー(Qt::Key_End);
    キー(Qt::Key_Down);
    打つ("500");
    キー(Qt::Key_End);
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), QString("Com保存"));
    shop.答え.新着();
    // Set as the handler's last step, because a failed check inside the lambda returns from the
    // lambda alone.
    bool 記入 = false;
    待ち受け メモ(活動画面, [&](QWidget* w) {
      QCOMPARE(部品<QLabel>(w, "Lbl顧客ID2")->text(), QString("100001"));
      QCOMPARE(要素(w, "Txt_部品名", 0)->text(), QString("りんご"));
      QCOMPARE(要素(w, "Txt入出庫数", 0)->text(), QString("1"));
      QVERIFY(!部品<QPushButton>(w, "Com新規登録")->isVisible());
      入力(部品<QLineEdit>(w, "Txt区分"), "納品");
      QCOMPARE(焦点(), QString("Txt担当者"));
      入力(部品<QLineEdit>(w, "Txt作業内容"), "設置まで");
      入力(部品<QLineEdit>(w, "Txt色"), "赤");
      押す(部品<QPushButton>(w, "Com保存"));
      記入 = true;
    });
    // Turns null once the slip is destroyed, so the wait below asks for more than a hidden window.
    QPointer<QWidget> p(slip);
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!p, 10000);
    QVERIFY(メモ.済み());
    QVERIFY(記入);
    QVERIFY(shop.答え.新着().contains("活動情報をメモしますか?"));
    // The save assigns the journal number, so it is read back to build the expected row.
    const QString 売上 = 値("SELECT 仕訳番号 FROM 売掛元帳").toString();
    QCOMPARE(行("SELECT 登録番号, 顧客ID, 仕訳番号, 区分, 作業内容, 色, 金額 FROM 活動情報"),
             QStringList{"10000001|100001|" + 売上 + "|納品|設置まで|赤|500"});
    QCOMPARE(行("SELECT 使用部品技術料等, 数量, 価格, 商品ID FROM 活動使用部品等"), QStringList{"りんご|1|500|100001"});

    // Found from the customer card, then printed there as a detail.
    shop.メニュー("MNU顧客問合せ");
    QWidget* card = 店::画面("顧客入力問合");
    QVERIFY(card);
    入力(部品<QLineEdit>(card, "Txtかな名"), "100001");
    QCOMPARE(部品<QLabel>(card, "Lbl顧客コード表示")->text().trimmed(), QString("100001"));
    const int 前 = 文書数(shop);
    待ち受け 一覧(活動画面, [&](QWidget* w) {
      auto* g = 部品<FlexGrid>(w, "MSHFlexGrid1");
      // Two rows are the heading and the one note.
      QCOMPARE(g->Rows(), 2);
      QCOMPARE(g->TextMatrix(1, 2), QString("納品"));
      QCOMPARE(g->TextMatrix(1, 7), QString("10000001"));
      emit g->mouseDown(Qt::LeftButton, 1, 1);
      QCOMPARE(部品<QLabel>(w, "Lbl番号")->text(), QString("10000001"));
      押す(部品<QRadioButton>(w, "Option詳細印刷"));
      押す(部品<QPushButton>(w, "Com印刷"));
      // Sends a press without a release, so the button has to act on the press itself.
      QTest::mousePress(部品<QPushButton>(w, "Comキャンセル"), Qt::LeftButton);
    });
    押す(部品<QAbstractButton>(card, "Com活動情報"));
    QTRY_VERIFY(一覧.済み());
    QCOMPARE(文書数(shop), 前 + 1);
    QVERIFY(印字(shop).contains("区　分　 : 納品"));
    QVERIFY(印字(shop).contains("りんご"));

    // The menu's list of every customer, printed as a list of two pages.
    for (int i = 0; i < 28; ++i)
      書く("INSERT INTO 活動情報 (登録番号, 顧客ID, 仕訳番号, 日付, 区分, 処理年月) VALUES (?, '100001', ' ', ?, '訪問', ?)",
           {QString::number(10000002 + i), 処理日付.left(10), 処理日付.left(4) + 処理日付.mid(5, 2)});
    // The 28 visits run from 10000002 to 10000029 and with the sale's note make 29. A working date
    // of 2026/04/10 would give them the month 202604.
    const int 前2 = 文書数(shop);
    待ち受け 全員(活動画面, [&](QWidget* w) {
      QCOMPARE(部品<QLabel>(w, "Lbl氏名")->text(), QString("全顧客"));
      QCOMPARE(部品<QLabel>(w, "Lbl行数")->text(), QString("29"));
      押す(部品<QRadioButton>(w, "Option履歴一覧印刷"));
      押す(部品<QPushButton>(w, "Com印刷"));
      QTest::mousePress(部品<QPushButton>(w, "Comキャンセル"), Qt::LeftButton);
    });
    shop.メニュー("mnu顧客活動情報");
    QTRY_VERIFY(全員.済み());
    // The two pages are recorded as two ended documents, not as one.
    QCOMPARE(文書数(shop), 前2 + 2);
    QVERIFY(shop.答え.本文一覧().contains("一覧表を印刷します"));
  }
};

ACCEPTANCE_MAIN(TestActivitiesAcceptance)
#include "tst_activities.moc"
