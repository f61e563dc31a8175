// The customer inquiries through the real main window: the credit sales list
// from the menu, narrowed by a month range, sorted by name with a right click
// on its heading, printed and exported; then the owned goods of all
// customers from the menu screen, exported to a workbook.
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QTableView>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"
#include "platform/ui/grid.h"
#include "shell/ui/main_window.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/xlsx_read.h"

using namespace acceptance;

namespace {

void 店の顧客() {
  値("INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾞﾝｶ', '家電')");
  値("INSERT INTO MT_分類2 VALUES ('0001', 'ｵｵｶﾞﾀ', '大型')");
  値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層, 新住所, 訪問順) VALUES "
    "('100001', 'ﾔﾏﾀﾞ', '山田太郎', 'A', '東京都', 2), ('100002', 'ｱﾍﾞ', '阿部花子', 'B', '大阪府', 3), "
    "('100003', 'ﾔﾏﾀﾞ', '山田次郎', 'A', '京都府', 4)");
  値("INSERT INTO クレジット欄 (顧客ID, 分類1ID, 品名, 支払方式, 支払総額, 開始年月, 終了年月, 仕訳番号) VALUES "
    "('100001', '0001', 'テレビ', '分割払い', 100000, '2025/03', '2026/02', '00000001'), "
    "('100002', '0001', '冷蔵庫', '分割払い', 200000, '2025/06', '2026/05', '00000002'), "
    "('100003', '0001', 'ラジオ', '一括払い', 30000, '2024/01', '2024/01', '00000003'), "
    "('100002', '0001', '洗濯機', '分割払い', 90000, '2025/09', '2026/08', '00000004')");
  // 100002 owns nothing; 100001 and 100003 share a reading.
  値("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES "
    "('100001', '0001', '0001', 'テレビ', '2020/01/01', 1000), ('100003', '0001', '0001', 'ラジオ', '2021/01/01', 500), "
    "('100001', '0001', '0001', 'ビデオ', '2022/01/01', 800)");
}

// A right click on the heading of grid column c.
void 見出し右押し(FlexGrid* g, int c) {
  QHeaderView* h = g->table()->horizontalHeader();
  QTest::mouseClick(h->viewport(), Qt::RightButton, {}, QPoint(h->sectionViewportPosition(c) + 5, h->height() / 2));
}

QStringList 列(FlexGrid* g, int c) {
  QStringList r;
  for (int i = 1; i < g->Rows(); ++i) r << g->TextMatrix(i, c);
  return r;
}

}  // namespace

class TestCustomerInquiries : public QObject {
  Q_OBJECT
 private slots:
  // A box the screen raises while the wait window still stands comes in
  // front of it: its OK is clicked with the mouse.
  void aBoxRaisedUnderTheWaitWindowIsInFront() {
    店 shop;
    shop.答え.規則("条件に合致する", 応答::手で答える);
    bool 見た = false, 待機中 = false, 手前 = false;
    QTimer 見張り;
    見張り.setInterval(5);
    connect(&見張り, &QTimer::timeout, &見張り, [&] {
      QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isActiveWindow() || !box->windowHandle()->isExposed()) return;
      見張り.stop();
      見た = true;
      待機中 = 待機画面().isVisible();
      手前 = desktop_input::手前にある(box, &待機画面());
      if (手前) desktop_input::クリック(box->buttons().value(0));
      if (box) box->reject();
    });
    見張り.start();
    shop.メニュー画面の釦("Comクレジット");
    QVERIFY(見た);
    QVERIFY(待機中);
    QVERIFY2(手前, qPrintable(状況()));
    QCOMPARE(shop.答え.本文一覧(), QStringList{"条件に合致する データは 有りませんでした。"});
    QVERIFY(!待機画面().isVisible());
  }

  // A list left open while the shop opens another screen from the menu bar
  // is in front of the main window again once that screen has closed. (While
  // the modal screen is open the window manager lifts the main window with
  // it.)
  void aListComesBackInFrontAfterAnotherScreen() {
    店 shop;
    店の顧客();
    shop.メニュー("MNUクレジット販売一覧表");
    QWidget* 一覧 = 店::画面("顧客クレジット");
    QVERIFY2(一覧 && 一覧->isVisible(), qPrintable(状況()));
    落ち着く();
    QTRY_VERIFY2_WITH_TIMEOUT(desktop_input::手前にある(一覧, &shop.主画面()), qPrintable(状況()), 5000);
    bool 上 = false;
    待ち受け 登録("顧客_新規登録", [&](QWidget* w) {
      落ち着く();
      上 = desktop_input::手前にある(w, 一覧);
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    shop.メニュー("mnu顧客_新規登録");
    QVERIFY(登録.済み());
    QVERIFY2(上, "the new screen stands under the list");
    落ち着く();
    QTRY_VERIFY2_WITH_TIMEOUT(desktop_input::手前にある(一覧, &shop.主画面()), qPrintable(状況()), 5000);
    押す(部品<QAbstractButton>(一覧, "Com戻る"));
  }

  void creditListThenOwnedGoods() {
    店 shop;
    店の顧客();
    shop.メニュー("MNUクレジット販売一覧表");
    QWidget* s = 店::画面("顧客クレジット");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    auto* g = 部品<FlexGrid>(s, "MSHFlexGrid1");
    QCOMPARE(部品<QLabel>(s, "Lbl総数")->text(), "4");

    // Narrowed to contracts starting in 2025.
    押す(部品<QAbstractButton>(s, "Com条件設定"));
    入力(要素(s, "Txt開始年月", 0), "2025 01");
    QCOMPARE(QApplication::focusWidget(), 要素<QWidget>(s, "Txt開始年月", 1));
    入力(要素(s, "Txt開始年月", 1), "2025 12");
    押す(部品<QAbstractButton>(s, "Com条件設定完了"));
    QCOMPARE(shop.答え.新着(), QStringList{});
    QCOMPARE(列(g, 1), (QStringList{"山田太郎", "阿部花子", "阿部花子"}));

    // Sorted by name, descending, in Japanese order (阿部 あべ before 山田 やまだ).
    押す(部品<QAbstractButton>(s, "Option降順"));
    見出し右押し(g, 1);
    QCOMPARE(列(g, 1), (QStringList{"山田太郎", "阿部花子", "阿部花子"}));

    // Printed on the workstation's printer: one landscape page.
    const qsizetype 前 = shop.印刷(通常プリンター)->一覧.size();
    押す(部品<QAbstractButton>(s, "Com印刷"));
    QCOMPARE(shop.答え.新着(), QStringList{"クレジット購入一覧表を印刷します。\r\r頁数は　[ 1 ]　頁です　"});
    // The printer that is current prints it.
    QCOMPARE(printing::Printer().DeviceName(), 通常プリンター);
    const auto 紙 = shop.印刷(通常プリンター)->一覧.mid(前);
    QStringList 名前;
    int 文書 = 0;
    for (const auto& k : 紙) {
      if (k.種類 == printing::記録::文書開始) {
        ++文書;
        QCOMPARE(k.用紙.Orientation, int(printing::横向き));
      }
      if (k.種類 == printing::記録::文字 && (k.文字列 == "阿部花子" || k.文字列 == "山田太郎")) 名前 << k.文字列;
    }
    QCOMPARE(文書, 1);
    QCOMPARE(名前, (QStringList{"山田太郎", "阿部花子", "阿部花子"}));

    // Exported under its title.
    {
      待ち受け 選択("補_エクスポート先変更", [](QWidget* d) {
        入力(部品<QLineEdit>(d, "Txt追加フォルダー"), "EXCEL");
        押す(部品<QAbstractButton>(d, "Com設定完了"));
      });
      押す(部品<QAbstractButton>(s, "Comエクスポート"));
      QVERIFY(選択.済み());
    }
    const QString 先 = shop.データフォルダ() + "EXCEL/";
    QVERIFY(shop.答え.新着().last().startsWith("エクスポート終了"));
    const auto 表 = testsupport::xlsx読込み(先 + "クレジット一覧.xlsx");
    QCOMPARE(表.size(), 1);
    QStringList 氏名;
    for (auto it = 表[0].セル.begin(); it != 表[0].セル.end(); ++it)
      氏名 << it.value().値;
    QCOMPARE(氏名.count("阿部花子"), 2);
    QVERIFY(氏名.contains("メーカー") || 氏名.contains(分類1見出し));
    押す(部品<QAbstractButton>(s, "Com戻る"));
    const QStringList 問{"抽出済みデータを保存しますか?",
                        "表示中の表を 宛名印刷用リストとして 保存します\r\rファイル名は　[ クレジット一覧 ] の 名前で 保存されます"};
    QCOMPARE(shop.答え.新着(), 問);
    QCOMPARE(行("SELECT 氏名 FROM クレジット一覧 ORDER BY rowid").size(), 3);

    // The owned goods of all customers from the menu screen.
    QWidget* menu = shop.メニュー画面();
    menu->activateWindow();
    QWidget* page = 部品(menu, "Frm_顧客管理");
    if (!page->isVisible()) キー(Qt::Key_3);
    押す(部品<QAbstractButton>(menu, "Com顧客保有調べ"));
    QWidget* o = 店::画面("顧客_保有調べ");
    QVERIFY2(o && o->isVisible(), qPrintable(状況()));
    QCOMPARE(部品<QLabel>(o, "Lbl対象者総数")->text(), "3");
    {
      待ち受け 選択("補_エクスポート先変更", [](QWidget* d) {
        入力(部品<QLineEdit>(d, "Txt追加フォルダー"), "保有");
        押す(部品<QAbstractButton>(d, "Com設定完了"));
      });
      押す(部品<QAbstractButton>(o, "Comエクスポート"));
      QVERIFY(選択.済み());
    }
    QCOMPARE(shop.答え.新着().last(), "エクスポート終了");
    const auto 保有 = testsupport::xlsx読込み(shop.データフォルダ() + "保有/保有商品一覧.xlsx");
    QCOMPARE(保有.size(), 1);
    QStringList 行一覧;
    for (int r = 4; 保有[0].セル.contains("B" + QString::number(r)); ++r)
      行一覧 << 保有[0].セル.value("B" + QString::number(r)).値 + ":" + 保有[0].セル.value("F" + QString::number(r)).値;
    QCOMPARE(行一覧, (QStringList{"100001:テレビ", "100001:ビデオ", "100002:保有記録無し", "100003:ラジオ"}));
  }
};

ACCEPTANCE_MAIN(TestCustomerInquiries)
#include "tst_customer_inquiries.moc"
