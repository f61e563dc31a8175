// A new shop's first use through the real main window: a product kind,
// products registered from the purchase slip and paid in cash, a customer
// with a postal-code lookup.
#include <QDialog>
#include <QDirIterator>
#include <QHostInfo>
#include <QProcess>
#include <QScreen>
#include <sqlite3.h>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QStorageInfo>
#include <QTableView>
#include <csignal>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/globals.h"
#include "common/ui/wait_window.h"
#include "platform/paths.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "shell/ui/main_window.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/failing_disk.h"
#include "tests/support/mount_list.h"
#include "tests/support/seam.h"
#include "shell/startup.h"
#include "tests/support/small_disk.h"

using namespace acceptance;

namespace {

QString 焦点名() {
  QWidget* f = QApplication::focusWidget();
  return f ? f->objectName() : QString();
}

// The kind screen is up: a name, its reading, and the save, by keys.
void 品種登録(const QString& 名, const QString& 読み) {
  QTRY_COMPARE(焦点名(), QString("TXT漢字名"));
  打つ(名);
  キー(Qt::Key_Return);
  QCOMPARE(焦点名(), QString("Txtかな名"));
  打つ(読み);
  キー(Qt::Key_Return);
  QCOMPARE(焦点名(), QString("Comディスクへ登録"));
  キー(Qt::Key_Return);
}

struct 品 {
  QString 種;  // kind as typed: its name or its code
  QString 名, かな, 仕入, 売価, 数;
};

}  // namespace

class TestFirstUse : public QObject {
  Q_OBJECT
 private slots:
  // Qt's own dialogs (the folder chooser of a damaged data-folder record,
  // the print dialog) are in Japanese like the rest.
  void qtDialogsInJapanese() {
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("アドレス:"));
  }

  // The very first start opens the main window maximised; given its normal
  // size back by the title bar, it stands whole on the screen, its frame
  // and borders too.
  void firstUnmaximiseStaysOnTheScreen() {
    店 shop;
    落ち着く();
    MainWindow& m = shop.主画面();
    QTRY_VERIFY_WITH_TIMEOUT(m.isMaximized(), 窓待ち上限);
    desktop_input::題名棒で元の大きさへ(&m);
    QTRY_VERIFY_WITH_TIMEOUT(!m.isMaximized(), 窓待ち上限);
    落ち着く();
    desktop_input::窓主に追い付く();
    const QRect 域 = m.screen()->availableGeometry();
    QTRY_VERIFY2_WITH_TIMEOUT(域.contains(m.frameGeometry()),
                              qPrintable(QString("frame %1,%2 %3x%4 on %5x%6")
                                             .arg(m.frameGeometry().x()).arg(m.frameGeometry().y())
                                             .arg(m.frameGeometry().width()).arg(m.frameGeometry().height())
                                             .arg(域.width()).arg(域.height())),
                              5000);
  }

  // Kinds through both roads to the master screen, then a purchase from a
  // new supplier whose goods are registered from the slip, paid in cash.
  void kindsProductsAndPurchase() {
    店 shop;
    const QStringList 前の不一致 = 不一致仕訳();

    // 1. The menu bar's 各マスターの登録・変更 opens on the first
    // classification, the shop's 品種.
    {
      待ち受け 画面 = 待ち受け("補_各マスター登録変更", [](QWidget* w) {
        QCOMPARE(部品<QLabel>(w, "Label4")->text(), QString("品種"));
        QCOMPARE(部品<QLineEdit>(w, "Txtコード番号")->text(), QString("0001"));
        品種登録("果物", "くだもの");
        QCOMPARE(部品<QLineEdit>(w, "Txtコード番号")->text(), QString("0002"));
        押す(部品<QAbstractButton>(w, "Comキャンセル"));
      });
      shop.メニュー("mnu各マスターの登録変更");
      QVERIFY(画面.済み());
    }
    QVERIFY2(shop.答え.新着().contains("品種 マスターを\r\rかな名 [ ｸﾀﾞﾓﾉ ]\r\r名前　 [ 果物 ]\r\rで 新規登録します。"
                                        "これでよろしいですか ?"),
             qPrintable(shop.答え.本文一覧().join("\n")));
    // The menu screen's settings page (5), its key 0, reaches the same screen.
    {
      落ち着く();
      待ち受け 画面 = 待ち受け("補_各マスター登録変更", [](QWidget* w) {
        QCOMPARE(部品<QLineEdit>(w, "Txtコード番号")->text(), QString("0002"));
        品種登録("野菜", "ﾔｻｲ");
        押す(部品<QAbstractButton>(w, "Comキャンセル"));
      });
      キー(Qt::Key_5);
      キー(Qt::Key_0);
      QVERIFY(画面.済み());
    }
    QCOMPARE(行("SELECT 分類1ID, かな1名, 分類1名 FROM MT_分類1 ORDER BY 分類1ID"),
             QStringList({"0000|-----|     ", "0001|ｸﾀﾞﾓﾉ|果物", "0002|ﾔｻｲ|野菜"}));

    // 2. The purchase slip from the start page: 1, then 1.
    落ち着く();
    キー(Qt::Key_Escape);
    キー(Qt::Key_1);
    キー(Qt::Key_1);
    QWidget* slip = 店::画面("会計_仕入売上処理");
    QVERIFY(slip);
    QCOMPARE(slip->windowTitle(), QString("仕入れた商品を入力します"));
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    QCOMPARE(焦点名(), QString("Txtかな名"));

    // A new supplier by F8 in the party box.
    {
      待ち受け 仕入先 = 待ち受け("仕先入力問合", [](QWidget* w) {
        打つ("青果商店");
        キー(Qt::Key_Return);
        打つ("ｾｲｶ");
        キー(Qt::Key_Return);
        押す(部品<QAbstractButton>(w, "Com保存"));
      });
      キー(Qt::Key_F8);
      QVERIFY(仕入先.済み());
    }
    QCOMPARE(部品<QLabel>(slip, "Lbl社氏名")->text(), QString("青果商店"));
    const QString 仕先ID = 部品<QLabel>(slip, "Lbl社氏名コード")->text();
    QCOMPARE(行("SELECT 仕先かな名, 会社名 FROM MT_仕入先台帳 WHERE 仕先ID = ?", {仕先ID}), QStringList{"ｾｲｶ|青果商店"});
    落ち着く();
    手前にある(slip);
    QCOMPARE(焦点名(), QString("Txt型式"));

    // Three goods, each registered by F8 in its goods line.
    const QList<品> 品々{{"果物", "りんご", "ﾘﾝｺﾞ", "80", "120", "10"},
                        {"0001", "みかん", "ﾐｶﾝ", "50", "90", "20"},
                        {"野菜", "キャベツ", "ｷｬﾍﾞﾂ", "150", "200", "4"}};
    for (int i = 0; i < 品々.size(); ++i) {
      const 品& p = 品々[i];
      待ち受け 登録 = 待ち受け("商品_マスター登録", [&p](QWidget* w) {
        QCOMPARE(部品<QLabel>(w, "Lbl_タイトル")->text(), QString("商品の新規登録"));
        キー(Qt::Key_Return);  // 在庫管理する
        QTRY_COMPARE(焦点名(), QString("Txt商品種"));
        打つ(p.種);
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt型式"));
        打つ(p.名);
        キー(Qt::Key_Return);
        打つ(p.かな);
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt課税区分"));
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt仕入価格"));
        打つ(p.仕入);
        キー(Qt::Key_Return);
        打つ(p.売価);
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt税込価格"));
        // On through the maker, the record flag, the third class and the
        // remark to 保存, which takes Enter.
        for (int k = 0; k < 8 && 焦点名() != "Com保存"; ++k) キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Com保存"));
        QVERIFY(w->testAttribute(Qt::WA_KeyboardFocusChange));
        キー(Qt::Key_Return);
      });
      QCOMPARE(焦点名(), QString("Txt型式"));
      キー(Qt::Key_F8);
      QVERIFY2(登録.済み(), qPrintable(p.名));
      QVERIFY2(!QApplication::activeModalWidget(), qPrintable(状況()));
      // The line carries the new product with its kind and purchase price.
      QVERIFY2(!要素<QLabel>(slip, "Lbl商品ID", i)->text().isEmpty(), qPrintable(p.名));
      QCOMPARE(要素(slip, "Txt型式", i)->text(), p.名);
      QCOMPARE(要素<QLabel>(slip, "Lbl品種", i)->text(), i == 2 ? QString("野菜") : QString("果物"));
      QCOMPARE(要素(slip, "TXT単価", i)->text(), p.仕入);
      落ち着く();
      手前にある(slip);
      QCOMPARE(焦点名(), QString("Txt入出庫数"));
      打つ(p.数);
      キー(Qt::Key_Return);  // to the line's memo
      キー(Qt::Key_Return);  // to the next line
    }
    QCOMPARE(部品<QLabel>(slip, "Lbl仕入総額")->text(), QString("2,400"));

    // End leaves the goods; cash pays the whole slip.
    キー(Qt::Key_End);
    QCOMPARE(焦点名(), QString("Txt金額欄"));
    QCOMPARE(要素(slip, "Txt種別名", 1)->text().remove(' '), QString("現金"));
    キー(Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), 要素(slip, "Txt金額欄", 1));
    打つ("2400");
    キー(Qt::Key_End);
    QCOMPARE(焦点名(), QString("Txt摘要文"));
    キー(Qt::Key_Return);
    QCOMPARE(焦点名(), QString("Com保存"));
    const QString 月度 = 部品<QLineEdit>(slip, "Txt月度")->text();
    shop.答え.新着();
    // Clicked: a button outside a dialog does not take Enter.
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 10000);
    QCOMPARE(shop.答え.新着(), QStringList{"[ " + 月度 + " ] 月度 に\r\r現金仕入れ\r\rの保存をします\r\r\r確認よろしいですか"});

    // The products as registered, with their kinds and prices.
    QCOMPARE(行("SELECT 品名, かな名, 分類1ID, 仕入単価, 売り価格, 税込売価, 管理 FROM MT_商品 ORDER BY 商品ID"),
             QStringList({"りんご|ﾘﾝｺﾞ|0001|80|120|132|1", "みかん|ﾐｶﾝ|0001|50|90|99|1",
                          "キャベツ|ｷｬﾍﾞﾂ|0002|150|200|220|1"}));
    // One journal: purchases against cash, and the goods taken in.
    const QStringList 仕訳 = 行("SELECT 仕訳番号 FROM 主仕訳 WHERE 摘要文 = '青果商店'");
    QCOMPARE(仕訳.size(), 1);
    QCOMPARE(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY 貸借区分 DESC",
               {仕訳[0]}),
             QStringList({"5211|1111|1|2400", "1111|5211|-1|2400"}));
    QCOMPARE(行("SELECT p.品名, m.数量, m.販売金額, m.仕客ID FROM 商品出納帳 m JOIN MT_商品 p ON p.商品ID = m.商品ID "
               "WHERE m.仕訳番号 = ? ORDER BY m.並順",
               {仕訳[0]}),
             QStringList({"りんご|10|800|" + 仕先ID, "みかん|20|1000|" + 仕先ID, "キャベツ|4|600|" + 仕先ID}));
    QCOMPARE(不一致仕訳(), 前の不一致);
  }

  // A workstation whose main printer is an A4 queue and whose receipt
  // printer is a raw queue starts without a job on either: the start's
  // printer check asks the main printer's state and prints nothing.
  void startPrintsNothing() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): the start's jobs cannot be counted");
    const QString 生 = testsupport::生待ち行列作成("startraw", 9);
    const testsupport::待ち行列片付け 片付け{{生}};
    QVERIFY(!生.isEmpty());
    const 印刷サーバー店 所("start", 生);
    QVERIFY(所.ok());
    const 店& shop = 所.shop();
    const QString& A4 = 所.A4;
    QCOMPARE(printing::Printer().DeviceName(), A4);
    QVERIFY2(!shop.答え.本文一覧().join("\n").contains("プリンター"), qPrintable(shop.答え.本文一覧().join("\n")));
    QCOMPARE(testsupport::ジョブ一覧(A4), QList<int>{});
    QCOMPARE(testsupport::ジョブ一覧(生), QList<int>{});
  }

  // A customer registered from 顧客管理 takes the address the postal-code
  // lookup offers and adds the house number to it.
  // The customer card opened from the initial setup keeps the name typed
  // into it while the hub comes in front of it: its menu opened and closed,
  // a click on the hub, and the card brought back.
  void customerCardFromTheHubKeepsWhatWasTyped() {
    店 shop;
    shop.メニュー("mnu初期登録");
    QWidget* hub = 店::画面("初期設定メイン");
    QVERIFY(hub);
    押す(部品<QAbstractButton>(hub, "Com顧客登録"));
    落ち着く();
    QWidget* card = 店::画面("顧客入力問合");
    QVERIFY(card && card->isVisible());
    QTRY_COMPARE(焦点名(), QString("Txt氏名"));
    const QString 番号 = 部品<QLabel>(card, "Lbl顧客コード表示")->text();
    打つ("山田 花子");
    auto* 帯 = 部品<QMenuBar>(hub, "メニュー");
    QVERIFY(帯);
    // the card moved aside, off the hub's menu, as a person drags it
    card->move(帯->mapToGlobal(QPoint(0, 0)) + QPoint(0, 帯->height() + 60));
    落ち着く();
    QAction* 登録 = 帯->actions().value(3);
    QVERIFY(登録 && 登録->menu());
    desktop_input::クリック(帯, 帯->actionGeometry(登録).center());
    QTRY_VERIFY(登録->menu()->isVisible());
    キー(Qt::Key_Escape);
    キー(Qt::Key_Escape);
    落ち着く();
    desktop_input::クリック(部品(hub, "Label7"));
    落ち着く();
    QCOMPARE(活性窓(), static_cast<QWidget*>(&shop.主画面()));
    // the window manager restacks in its own time
    QTRY_VERIFY2(desktop_input::手前にある(card, &shop.主画面()), qPrintable(状況()));
    // the work area's grey part
    const QPoint 空き = 作業域の空き(card);
    QVERIFY2(!空き.isNull(), "no empty spot of the work area");
    desktop_input::クリック(shop.主画面().findChild<QMdiArea*>()->viewport(), 空き);
    落ち着く();
    QTRY_VERIFY2(desktop_input::手前にある(card, &shop.主画面()), qPrintable(状況()));
    // the card, in front, taken up again by a click on its box
    desktop_input::クリック(部品<QLineEdit>(card, "Txt氏名"), QPoint(2, 2));
    QTRY_COMPARE(活性窓(), card);
    落ち着く();
    QVERIFY(desktop_input::鍵盤が届く(card));
    QCOMPARE(部品<QLineEdit>(card, "Txt氏名")->text(), QString("山田 花子"));
    QCOMPARE(部品<QLabel>(card, "Lbl顧客コード表示")->text(), 番号);
  }

  // The staff registration takes typing at once, each time it opens, from
  // the menu bar and from the initial setup's 登録 menu: a name typed and
  // Enter is a new member of staff.
  void staffRegistrationTakesTypingAtOnce_data() {
    QTest::addColumn<bool>("hub");
    QTest::newRow("menu bar") << false;
    QTest::newRow("initial setup") << true;
  }
  void staffRegistrationTakesTypingAtOnce() {
    QFETCH(bool, hub);
    店 shop;
    QWidget* 立上 = nullptr;
    if (hub) {
      shop.メニュー("mnu初期登録");
      立上 = 店::画面("初期設定メイン");
      QVERIFY(立上);
    }
    for (const QString 名 : {"佐藤", "鈴木"}) {
      QString 焦点;
      待ち受け 登録("設定_担当部門地区単位課税区分", [&](QWidget* d) {
        焦点 = 焦点名();
        QVERIFY2(d->isAncestorOf(QApplication::focusWidget()), qPrintable(状況()));
        打つ(名);
        キー(Qt::Key_Return);
        キー(Qt::Key_Escape);
      });
      if (!hub) {
        shop.メニュー("mnu担当者名登録");
      } else {
        auto* 帯 = 部品<QMenuBar>(立上, "メニュー");
        QAction* 項目 = 帯->actions().value(3);
        QVERIFY(項目 && 項目->menu());
        desktop_input::クリック(帯, 帯->actionGeometry(項目).center());
        QTRY_VERIFY(項目->menu()->isVisible());
        QAction* 担当 = nullptr;
        for (QAction* a : 項目->menu()->actions())
          if (a->objectName() == "mnu担当者名登録") 担当 = a;
        QVERIFY(担当);
        QCOMPARE(担当->text(), QString("担当者名登録・修正"));
        desktop_input::クリック(項目->menu(), 項目->menu()->actionGeometry(担当).center());
      }
      落ち着く();
      QVERIFY(登録.済み());
      QCOMPARE(焦点, QString("TXT漢字名"));
    }
    QCOMPARE(行("SELECT 担当者名 FROM 担当者 ORDER BY 並順"), (QStringList{"担当者1", "佐藤", "鈴木"}));
  }

  void customerWithPostalLookup() {
    店 shop;
    // The shipped starter book carries the whole postal-code list; the test
    // starter carries none, so the rows round the code are put in as the
    // list has them.
    QCOMPARE(値("SELECT COUNT(*) FROM MT_住所_ALL").toInt(), 0);
    for (const char* 行 : {"1000000|東京都|千代田区| ", "1000001|東京都|千代田区|千代田", "1000002|東京都|千代田区|皇居外苑",
                           "1000004|東京都|千代田区|大手町"}) {
      const QStringList f = QString::fromUtf8(行).split('|');
      db::exec(共通接続,
               "INSERT INTO MT_住所_ALL (郵便番号, かな名1, かな名2, 府県名, 市区町, 町字) VALUES (?, ' ', ' ', ?, ?, ?)",
               {f[0], f[1], f[2], f[3]});
    }
    QString 提示;
    {
      待ち受け 顧客 = 待ち受け("顧客_新規登録", [&提示](QWidget* w) {
        QTRY_COMPARE(焦点名(), QString("Txt氏名"));
        打つ("山田 花子");
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt読み仮名"));
        打つ("ﾔﾏﾀﾞ ﾊﾅｺ");
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt郵便番号"));
        打つ("1000001");
        // Enter after a changed code opens the dictionary searched with it;
        // a click on its row takes the row.
        待ち受け 辞書 = 待ち受け("郵便番号辞書", [&提示](QWidget* d) {
          auto* g = 部品<FlexGrid>(d, "MSHFlexGrid1");
          QVERIFY(g);
          QTableView* t = g->table();
          QTRY_VERIFY(t->model()->rowCount() >= 1);
          QCOMPARE(t->model()->index(0, 1).data().toString(), QString("1000001"));
          提示 = t->model()->index(0, 3).data().toString();
          const QRect r = t->visualRect(t->model()->index(0, 3));
          QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
        });
        キー(Qt::Key_Return);
        QVERIFY(辞書.済み());
        落ち着く();
        QCOMPARE(部品<QLineEdit>(w, "Txt番地")->text(), 提示);
        QCOMPARE(焦点名(), QString("Txt番地"));
        打つ("1-1");
        キー(Qt::Key_Return);
        キー(Qt::Key_Return);  // no district
        QCOMPARE(焦点名(), QString("Txt電話番号"));
        打つ("03-1234-5678");
        for (int i = 0; i < 4; ++i) キー(Qt::Key_Return);
        // The starter book's one member of staff.
        QCOMPARE(焦点名(), QString("Txt担当者"));
        打つ("1");
        キー(Qt::Key_Return);
        QCOMPARE(部品<QLabel>(w, "Lbl担当者")->text(), QString("担当者1"));
        QCOMPARE(焦点名(), QString("Txt客層"));
        打つ("A");
        押す(部品<QAbstractButton>(w, "Com保存"));
      });
      shop.メニュー("mnu顧客_新規登録");
      QVERIFY(顧客.済み());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(提示, QString("東京都 千代田区 千代田"));
    QCOMPARE(行("SELECT 氏名, 顧客かな名, 郵便番号, 新住所, 電話番号, 担当ID, 客層 FROM MT_顧客台帳 WHERE 顧客ID <> '100000'"),
             QStringList{"山田 花子|ﾔﾏﾀﾞ ﾊﾅｺ|1000001|東京都 千代田区 千代田1-1|0312345678|1|A"});
    QVERIFY2(shop.答え.本文一覧().join("\n").contains("の　顧客基本データを登録します。"),
             qPrintable(shop.答え.本文一覧().join("\n")));
  }

  // The postal-code lookup by the keys alone: Tab into the list, Down to the
  // row, Enter takes it.
  void postalLookupByKeys() {
    店 shop;
    for (const char* 行 : {"1000000|東京都|千代田区| ", "1000001|東京都|千代田区|千代田", "1000002|東京都|千代田区|皇居外苑"}) {
      const QStringList f = QString::fromUtf8(行).split('|');
      db::exec(共通接続,
               "INSERT INTO MT_住所_ALL (郵便番号, かな名1, かな名2, 府県名, 市区町, 町字) VALUES (?, ' ', ' ', ?, ?, ?)",
               {f[0], f[1], f[2], f[3]});
    }
    QString 番号, 住所;
    bool 辞書を見た = false;
    {
      待ち受け 顧客 = 待ち受け("顧客_新規登録", [&](QWidget* w) {
        QTRY_COMPARE(焦点名(), QString("Txt氏名"));
        キー(Qt::Key_Return);
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt郵便番号"));
        打つ("100");
        待ち受け 辞書 = 待ち受け("郵便番号辞書", [&](QWidget* d) {
          QTRY_VERIFY(部品<FlexGrid>(d, "MSHFlexGrid1")->Rows() == 4);
          QCOMPARE(焦点名(), QString("Txt検索"));
          キー(Qt::Key_Tab);
          キー(Qt::Key_Tab);
          キー(Qt::Key_Down);
          キー(Qt::Key_Down);
          キー(Qt::Key_Return);
          辞書を見た = true;
          落ち着く();
          QVERIFY2(!d->isVisible(), "Enter left the dictionary open");
        });
        キー(Qt::Key_Return);
        QVERIFY(辞書.済み());
        落ち着く();
        番号 = 部品<QLineEdit>(w, "Txt郵便番号")->text();
        住所 = 部品<QLineEdit>(w, "Txt番地")->text();
        押す(部品<QAbstractButton>(w, "Comキャンセル"));
      });
      shop.メニュー("mnu顧客_新規登録");
      QVERIFY(顧客.済み());
    }
    QVERIFY(辞書を見た);
    QCOMPARE(番号.remove(QLatin1Char('-')), QString("1000002"));
    QCOMPARE(住所, QString("東京都 千代田区 皇居外苑"));
  }

  // The shop starts the program on a data folder whose disk is full, or
  // mounted read-only, with a sound book: the box names the cause and the
  // folder and the program ends; no damaged-book dialog. With room on the
  // disk the program starts to the menu on the book there.
  void startOnAFullOrReadOnlyDataFolder_data() {
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<qint64>("free");
    QTest::newRow("no room at all") << false << qint64(0);
    QTest::newRow("16 KB free") << false << qint64(16 << 10);
    QTest::newRow("read-only mount") << true << qint64(-1);
  }
  void startOnAFullOrReadOnlyDataFolder() {
    QFETCH(bool, readOnly);
    QFETCH(qint64, free);
    std::unique_ptr<testsupport::小領域> disk;
    // the disk comes off before the shop's folder goes
    struct 外す {
      std::unique_ptr<testsupport::小領域>& d;
      ~外す() { d.reset(); }
    };
    bool 破損 = false;
    待ち受け 破損画面("補_サーバーエラー", [&](QWidget* w) {
      破損 = true;
      押す(部品<QPushButton>(w, "Com終了"));
    });
    QString folder;
    {
      店 shop(
          [&] {
            folder = QDir::cleanPath(データ領域パス);
            disk = std::make_unique<testsupport::小領域>(
                データ領域パス, readOnly ? testsupport::小領域::読取専用 : testsupport::小領域::小さな, 64 << 20);
            if (disk->使える() && !readOnly) QVERIFY(disk->詰める(free));
          },
          印刷先::記録, true);
      const 外す 後{disk};
      小領域必須(*disk);
      QVERIFY2(shop.起動時の終了().has_value(), qPrintable(状況()));
      QVERIFY(!破損);
      const QStringList 文 = shop.答え.本文一覧();
      const QString 原因 = readOnly ? "読み取り専用のため 書き込めません" : "ディスクの 空きが 足りないため 書き込めません";
      QVERIFY2(文.size() == 1 && 文[0].startsWith(原因 + "\r\rフォルダー [ " + folder + " ]") &&
                   文[0].endsWith("終了します"),
               qPrintable(文.join("\n")));
    }
    // the same disk with room: the program starts on the book there
    {
      店 shop([&] {
        disk = std::make_unique<testsupport::小領域>(データ領域パス, testsupport::小領域::小さな, 64 << 20);
      });
      const 外す 後{disk};
      小領域必須(*disk);
      QVERIFY(!破損);
      QVERIFY(shop.メニュー画面());
      QCOMPARE(QStorageInfo(shop.データフォルダ()).fileSystemType(), QByteArray("tmpfs"));
      QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
    }
  }

  // The shop starts on a data folder whose file system keeps its locks on
  // this machine (the mount list says sshfs): a box names the folder and the
  // file system and says that it serves one workstation only; answered, the
  // program starts to the menu on the book there.
  void startOnAFolderThatLocksOnThisMachineOnly() {
    std::unique_ptr<testsupport::sshfs上の領域> sshfs;
    店 shop([&] { sshfs = std::make_unique<testsupport::sshfs上の領域>(データ領域パス); });
    QVERIFY(shop.メニュー画面());
    const QStringList 文 = shop.答え.本文一覧();
    QVERIFY2(文.size() == 1 && 文[0].startsWith("フォルダー [ " + shop.データフォルダ() + " ]\r\r") &&
                 文[0].contains("[ fuse.sshfs ]") && 文[0].contains("１台の 端末でしか 使えません") &&
                 文[0].contains("複数の 端末で 帳簿を 共有するには"),
             qPrintable(文.join("\n")));
    QCOMPARE(shop.答え.記録()[0].形式, msgbox::vbOKOnly + msgbox::vbExclamation);
    QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
  }

  // On such a folder another machine's workstation holds the book by its
  // mark: the box names it and since when. The shop says it has ended: the
  // mark is cleared, the journal checked, and the program starts to the menu
  // on the book there, the mark now this workstation's.
  void startWhereAnotherWorkstationLeftItsMark() {
    std::unique_ptr<testsupport::sshfs上の領域> sshfs;
    店 shop([&] {
      sshfs = std::make_unique<testsupport::sshfs上の領域>(データ領域パス);
      QFile f(データ領域パス + "使用中端末.txt");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("端末 = レジ2\n開始 = 2026/04/20 09:05:00\nPID = 4321\n起動 = x\n");
      f.close();
      shop.答え.規則("端末 [ レジ2 ]", msgbox::vbNo);
    });
    QVERIFY(shop.メニュー画面());
    const QStringList 文 = shop.答え.本文一覧();
    QVERIFY2(文.size() == 2 && 文[1].contains("上記の フォルダーの 帳簿は 端末 [ レジ2 ] (PID 4321) が 2026/04/20 09:05 から 使用中です"),
             qPrintable(文.join("\n")));
    QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
    QFile f(shop.データフォルダ() + "使用中端末.txt");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("PID = " + QByteArray::number(::getpid()) + "\n"));
  }


  // This machine's mark on a share names a process number that another
  // process has taken since (it started at another time): the box says the
  // mark was left, not that the book is in use; OK clears it, the book is
  // checked fully and the program starts to the menu.
  void markWhoseProcessNumberAnotherProcessTook() {
    QProcess other;
    other.start("sleep", {"600"});
    QVERIFY(other.waitForStarted());
    const qint64 pid = other.processId();
    QFile boot("/proc/sys/kernel/random/boot_id");
    QVERIFY(boot.open(QIODevice::ReadOnly));
    const QString 起動 = QString::fromLatin1(boot.readAll()).trimmed();
    std::unique_ptr<testsupport::sshfs上の領域> sshfs;
    店 shop([&] {
      sshfs = std::make_unique<testsupport::sshfs上の領域>(データ領域パス);
      QFile f(データ領域パス + "使用中端末.txt");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(("端末 = " + QHostInfo::localHostName() + "\n開始 = 2026/04/20 09:05:00\nPID = " + QString::number(pid) +
               "\n起動 = " + 起動 + "\n始動 = 1\n")
                  .toUtf8());
    });
    other.kill();
    other.waitForFinished();
    QVERIFY(shop.メニュー画面());
    const QStringList 文 = shop.答え.本文一覧();
    QVERIFY2(文.size() == 2 && 文[1].contains("帳簿を 開いた 印が 残っています") &&
                 文[1].contains("(PID " + QString::number(pid) + ")"),
             qPrintable(文.join("\n")));
    QCOMPARE(shop.答え.記録()[1].形式, msgbox::vbOKCancel + msgbox::vbExclamation);
    QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
  }

  // The disk under a sound book fails its reads (EIO): the start says it is
  // the disk's error with the file and its folder, and ends; no damaged
  // book's dialog offers a restore onto that disk, and the book is as it was.
  void startOnADiskThatFailsItsReads() {
    bool 破損 = false;
    待ち受け 破損画面("補_サーバーエラー", [&](QWidget* w) {
      破損 = true;
      押す(部品<QPushButton>(w, "Com終了"));
    });
    std::unique_ptr<testsupport::壊れかけの円盤> disk;
    QByteArray 前;
    QString book;
    {
      店 shop(
          [&] {
            book = データ領域パス + "財務.MDB";
            QFile f(book);
            QVERIFY(f.open(QIODevice::ReadOnly));
            前 = f.readAll();
            disk = std::make_unique<testsupport::壊れかけの円盤>(book, true);
          },
          印刷先::記録, true);
      disk.reset();
      QVERIFY(shop.起動時の終了().has_value());
      QVERIFY(!破損);
      const QStringList 文 = shop.答え.本文一覧();
      QVERIFY2(文.size() == 1 && 文[0].startsWith("帳簿の 読み書きで ディスクの エラーが 発生しました\r\r"
                                                 "ファイル [ 財務.MDB ]\rフォルダー [ " + QDir::cleanPath(shop.データフォルダ()) + " ]") &&
                   文[0].endsWith("終了します"),
               qPrintable(文.join("\n")));
      QVERIFY(!共通接続.isOpen());
      QFile f(book);
      QVERIFY(f.open(QIODevice::ReadOnly));
      QVERIFY(f.readAll() == 前);
    }
  }

  // A new share's data folder, made empty on its server: the first start
  // offers the starter data as on a new machine, and the program starts to
  // the menu on the book it put there.
  void firstStartOnANewEmptyShare() {
    std::unique_ptr<testsupport::sshfs上の領域> sshfs;
    店 shop([&] {
      QVERIFY(QDir(データ領域パス).removeRecursively());
      QVERIFY(QDir().mkpath(データ領域パス));
      sshfs = std::make_unique<testsupport::sshfs上の領域>(データ領域パス);
    });
    QVERIFY(shop.メニュー画面());
    const QStringList 文 = shop.答え.本文一覧();
    QVERIFY2(文.size() == 4 && 文[1].endsWith("上記フォルダーに データファイルが 有りません\r\r"
                                             "立上用(兼デモ用)データをインストールしますか?") &&
                 文[3] == "コピー 完了です",
             qPrintable(文.join("\n")));
    QVERIFY(!文.join("\n").contains("帳簿データが削除されています"));
    QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
  }

  // A mark on a share that cannot be read may be one another workstation
  // is making: the box says so and offers retry or the end only; retried,
  // the same; ended, the book was never opened and the mark stays.
  void markOnAShareThatCannotBeRead() {
    std::unique_ptr<testsupport::sshfs上の領域> sshfs;
    // looked at again a few times before asking, not for seconds
    const testsupport::暫定 短く(起動時使用中待ち設定, 起動時使用中待ち{1, 3});
    店 shop(
        [&] {
          sshfs = std::make_unique<testsupport::sshfs上の領域>(データ領域パス);
          QFile f(データ領域パス + "使用中端末.txt");
          QVERIFY(f.open(QIODevice::WriteOnly));
          shop.答え.規則("読めません", msgbox::vbRetry);
          shop.答え.規則("読めません", msgbox::vbCancel);
        },
        印刷先::記録, true);
    QVERIFY(shop.起動時の終了().has_value());
    const QStringList 文 = shop.答え.本文一覧();
    QVERIFY2(文.size() == 3 && 文[1] == 文[2] &&
                 文[1].contains("上記の フォルダーに 帳簿を 使用中の 印 [ 使用中端末.txt ] が 有りますが 読めません") &&
                 文[1].endsWith("もう一度 開く          = 再試行\r\rSorvaneを 終了する = キャンセル"),
             qPrintable(文.join("\n")));
    QCOMPARE(shop.答え.記録()[1].形式, msgbox::vbRetryCancel + msgbox::vbExclamation);
    QVERIFY(!共通接続.isOpen());
    QVERIFY(QFile::exists(shop.データフォルダ() + "使用中端末.txt"));
  }

  // The shop's PC was shut down with the program open on a share at a slip
  // not saved: the shutdown's SIGTERM ends it without a question and leaves
  // neither mark, so the next start (here the other workstation's program
  // on the same folder) goes straight to the menu, with no full check.
  void startAfterTheProgramWasEndedByAShutdown() {
    QDir build = QFileInfo(qEnvironmentVariable("TRELMONT_STARTER")).absoluteDir();
    build.cdUp();
    const QString 本体 = build.filePath("trelmont");
    QVERIFY(QFile::exists(本体));
    std::unique_ptr<testsupport::sshfs上の領域> sshfs;
    QString 着;
    QProcess 前の端末;
    int 点検 = 0;
    struct 点検記録 : QObject {
      int& n;
      explicit 点検記録(int& c) : n(c) {}
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint)
          if (auto* w = qobject_cast<WaitWindow*>(o); w && w->表示文().startsWith("帳簿を 点検しています")) ++n;
        return false;
      }
    } 記録(点検);
    店 shop([&] {
      sshfs = std::make_unique<testsupport::sshfs上の領域>(データ領域パス);
      // the earlier run: the program itself on this display, with the same
      // program folder, at the sales slip once its notice was answered
      着 = QDir::temp().filePath(QString("trelmont-shutdown-%1").arg(QCoreApplication::applicationPid()));
      QFile::remove(着);
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert("TRELMONT_STEPS", "mnu売上処理,@" + 着);
      前の端末.setProcessEnvironment(env);
      前の端末.start(本体, {});
      QVERIFY(前の端末.waitForStarted(30000));
      for (QElapsedTimer t; !QFile::exists(着);) {
        if (!t.isValid()) t.start();
        QVERIFY(t.elapsed() < 窓待ち上限 && 前の端末.state() == QProcess::Running);
        // its first box is the share's notice: answered as the shop does
        QTest::qWait(500);
        // (-2: xdotool could not be started, so no box would ever be answered)
        QVERIFY2(QProcess::execute("xdotool", {"search", "--onlyvisible", "--pid", QString::number(前の端末.processId()),
                                               "--name", "^Trelmont", "windowactivate", "--sync", "%1", "key", "Return"}) != -2,
                 "xdotool is not installed");
      }
      QVERIFY(QFile::exists(データ領域パス + "使用中端末.txt"));
      QVERIFY(QFile::exists(paths::プログラムフォルダ() + "実行中.txt"));
      ::kill(pid_t(前の端末.processId()), SIGTERM);
      QVERIFY(前の端末.waitForFinished(窓待ち上限));
      QCOMPARE(前の端末.exitStatus(), QProcess::NormalExit);
      QCOMPARE(前の端末.exitCode(), 0);
      QVERIFY(!QFile::exists(データ領域パス + "使用中端末.txt"));
      QVERIFY(!QFile::exists(paths::プログラムフォルダ() + "実行中.txt"));
      qApp->installEventFilter(&記録);
    });
    qApp->removeEventFilter(&記録);
    QFile::remove(着);
    QVERIFY(shop.メニュー画面());
    QCOMPARE(shop.答え.本文一覧().size(), 1);  // the share's notice alone
    QCOMPARE(点検, 0);
    QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
  }

  // A start file that cannot be read: FORM_SIZE.dat with a folder in its
  // place, 実行中.txt a link to /dev/zero. A box names the file and why,
  // and the program starts to the menu, its window maximised as at a first
  // use; the link is taken away, what it pointed to stays as it was.
  void startWithAFileThatCannotBeRead_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("words");
    QTest::newRow("FORM_SIZE.dat a folder") << "FORM_SIZE.dat" << "ファイルの 場所に フォルダーが 置かれています";
    // what a start with sudo leaves: root's, 0600, met by an ordinary user
    QTest::newRow("FORM_SIZE.dat root's") << "root's FORM_SIZE.dat" << "ファイルの 読込みが 許されていません";
    QTest::newRow("実行中.txt a link to /dev/zero") << "実行中.txt" << "普通の ファイルでない物 (パイプ・装置)";
  }
  void startWithAFileThatCannotBeRead() {
    QFETCH(QString, file);
    QFETCH(QString, words);
    const bool 他人の = file.startsWith("root's ");
    if (他人の && ::geteuid() != 0) QSKIP("another user's file needs root to be made");
    file = file.section(' ', -1);
    QString path;
    // the start's file access as nobody, who owns the shop's folders
    struct 利用者 {
      bool 変えた = false;
      ~利用者() { 戻す(); }
      void 戻す() {
        if (!std::exchange(変えた, false)) return;
        ::setfsuid(0);
        ::setfsgid(0);
      }
    } 一般;
    店 shop([&] {
      path = paths::プログラムフォルダ() + file;
      QFile::remove(path);
      if (他人の) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(50, '\0'));
        f.close();
        QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
        const QString 根 = QDir::cleanPath(shop.データフォルダ() + "..");
        QDirIterator it(根, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        for (::lchown(QFile::encodeName(根).constData(), 65534, 65534); it.hasNext();)
          if (const QString f = it.next(); f != path) ::lchown(QFile::encodeName(f).constData(), 65534, 65534);
        ::setfsgid(65534);
        ::setfsuid(65534);
        一般.変えた = true;
      } else if (file == "FORM_SIZE.dat") {
        QVERIFY(QDir().mkpath(path));
      } else {
        QVERIFY(QFile::link("/dev/zero", path));
      }
    });
    一般.戻す();
    QVERIFY(shop.メニュー画面());
    const QStringList 文 = shop.答え.本文一覧();
    QVERIFY2(文.size() == 1 && 文[0].contains(words) && 文[0].contains("ファイル [ " + file + " ]") &&
                 文[0].contains("フォルダー [ " + QDir::cleanPath(paths::プログラムフォルダ()) + " ]"),
             qPrintable(文.join("\n")));
    QCOMPARE(shop.答え.記録()[0].形式, msgbox::vbOKOnly + msgbox::vbExclamation);
    if (file == "FORM_SIZE.dat") {
      QTRY_VERIFY_WITH_TIMEOUT(shop.主画面().isMaximized(), 窓待ち上限);
      if (他人の) QVERIFY(文[0].contains("ファイルの 持ち主は [ root ] です"));
      QVERIFY(他人の ? QFileInfo(path).isFile() : QFileInfo(path).isDir());
    } else {
      QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
      QVERIFY(QFileInfo::exists("/dev/zero") && !QFileInfo("/dev/zero").isFile());
    }
    QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
  }

  // After an unclean end the start checks the book fully, and the wait
  // window says so on the screen while it does: on a local folder, and on a
  // share after the box that cleared another machine's mark.
  void fullCheckAfterAnUncleanEndSaysSo_data() {
    QTest::addColumn<bool>("share");
    QTest::newRow("local folder") << false;
    QTest::newRow("share that cannot lock") << true;
  }
  void fullCheckAfterAnUncleanEndSaysSo() {
    QFETCH(bool, share);
    // What the screen shows of the wait window when the check's first
    // statement runs: taken from the display itself, as a person sees it.
    struct 画面記録 : QObject {
      QImage 写し;
      bool 掛けた = false;
      static int 初めの一歩(void* p) {
        auto* r = static_cast<画面記録*>(p);
        if (r->写し.isNull()) {
          const QWidget& w = 待機画面();
          const QRect g(w.mapToGlobal(QPoint(0, 0)), w.size());
          r->写し = w.screen()->grabWindow(0, g.x(), g.y(), g.width(), g.height()).toImage();
        }
        return 0;
      }
      bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && !掛けた)
          if (auto* w = qobject_cast<WaitWindow*>(o); w && w->表示文().startsWith("帳簿を 点検しています") && 共通接続.handle()) {
            sqlite3_progress_handler(共通接続.handle(), 1, &初めの一歩, this);
            掛けた = true;
          }
        return false;
      }
    } 記録;
    std::unique_ptr<testsupport::sshfs上の領域> sshfs;
    店 shop([&] {
      qApp->installEventFilter(&記録);
      // a run of an earlier boot of this machine that never ended
      QFile run(paths::プログラムフォルダ() + "実行中.txt");
      QVERIFY(run.open(QIODevice::WriteOnly));
      run.write(("端末 = " + QHostInfo::localHostName() + "\n開始 = 2026/04/20 09:05:00\nPID = 4321\n起動 = x\n").toUtf8());
      if (!share) return;
      sshfs = std::make_unique<testsupport::sshfs上の領域>(データ領域パス);
      QFile f(データ領域パス + "使用中端末.txt");
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write("端末 = レジ2\n開始 = 2026/04/20 09:05:00\nPID = 4321\n起動 = x\n");
      shop.答え.規則("端末 [ レジ2 ]", msgbox::vbNo);
    });
    qApp->removeEventFilter(&記録);
    if (共通接続.handle()) sqlite3_progress_handler(共通接続.handle(), 0, nullptr, nullptr);
    QVERIFY(shop.メニュー画面());
    QVERIFY(記録.掛けた);
    QVERIFY(!記録.写し.isNull());
    // the text's black strokes on the screen, not what stood there before
    int 黒 = 0;
    for (int y = 0; y < 記録.写し.height(); ++y)
      for (int x = 0; x < 記録.写し.width(); ++x) {
        const QColor c = 記録.写し.pixelColor(x, y);
        if (c.red() < 80 && c.green() < 80 && c.blue() < 80) ++黒;
      }
    if (黒 < 記録.写し.width() * 記録.写し.height() / 50) 記録.写し.save(QDir::temp().filePath("full-check-wait.png"));
    QVERIFY2(黒 >= 記録.写し.width() * 記録.写し.height() / 50,
             qPrintable(QString("%1 dark pixels of %2 x %3").arg(黒).arg(記録.写し.width()).arg(記録.写し.height())));
  }
};

ACCEPTANCE_MAIN(TestFirstUse)
#include "tst_first_use.moc"
