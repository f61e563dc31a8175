// A shop's day through the real main window: start, enter, print, look at
// the books, leave.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>

#include "common/dates.h"
#include "common/globals.h"
#include "masters/product_picker.h"
#include "platform/db.h"
#include "platform/program_end.h"
#include "platform/ui/grid.h"
#include "shell/ui/main_window.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/grid_cells.h"

using namespace acceptance;

class TestShopDay : public QObject {
  Q_OBJECT
 private slots:
  // The program comes up on the starter book with its menu screen and the
  // working date, and 終了 ends it after the backup question.
  void startAndLeave() {
    店 shop;
    QWidget* menu = shop.メニュー画面();
    QVERIFY(menu);
    // The daily page shows the working date; 2 opens the sales slip on it.
    キー(Qt::Key_1);
    QCOMPARE(部品<QLabel>(menu, "Lbl年_毎日データ入力")->text(), FUN日付変換(処理日付, "gee", 日付エラー文));
    キー(Qt::Key_2);
    QWidget* slip = 店::画面("会計_仕入売上処理");
    QVERIFY(slip);
    QCOMPARE(slip->windowTitle(), QString("販売した商品を入力します"));
    押す(部品<QAbstractButton>(slip, "Comキャンセル"));
    QTRY_VERIFY(!店::画面("会計_仕入売上処理"));

    // 終了 asks for the backup, writes it and ends the program.
    int code = -1;
    待ち受け backup("補_バックアップ", [](QWidget* w) { 押す(部品<QAbstractButton>(w, "Com実行")); });
    try {
      shop.メニュー("mnu終了");
    } catch (const program_end::終了& e) {
      code = e.code;
    }
    QVERIFY(backup.済み());
    QCOMPARE(code, 0);
    QVERIFY2(shop.答え.本文一覧().contains("バックアップ 完了です"), qPrintable(shop.答え.本文一覧().join("\n")));
    QVERIFY(QFile::exists(QDir::homePath() + "/BACKUP_DB_DATA/財務.MDB"));
  }

  // A click on the main window's empty grey area leaves the open slip in
  // front of it; the menu screen's keys then start no second entry.
  void theSlipStaysInFrontOfTheMainWindow() {
    店 shop;
    キー(Qt::Key_1);
    キー(Qt::Key_2);
    QWidget* slip = 店::画面("会計_仕入売上処理");
    QVERIFY(slip);
    落ち着く();
    QWidget* 面 = shop.主画面().findChild<QMdiArea*>()->viewport();
    // A spot of the work area under neither the slip nor a window of the area.
    const QPoint 空き = 作業域の空き(slip);
    QVERIFY2(!空き.isNull(), "no empty spot of the work area");
    desktop_input::クリック(面, 空き);
    落ち着く();
    QTRY_VERIFY2_WITH_TIMEOUT(desktop_input::手前にある(slip, &shop.主画面()), qPrintable(状況()), 5000);
    shop.答え.新着();
    キー(Qt::Key_4);
    QVERIFY2(!店::画面("会計_売掛買掛処理"), qPrintable(状況()));
    const QStringList 箱 = shop.答え.新着();
    QCOMPARE(箱.size(), 1);
    QVERIFY2(箱[0].startsWith("仕入か 売上の処理が 既に 実行中です"), qPrintable(箱.join("\n")));
    QTRY_VERIFY_WITH_TIMEOUT(desktop_input::手前にある(slip, &shop.主画面()), 5000);
    押す(部品<QAbstractButton>(slip, "Comキャンセル"));
    QTRY_VERIFY(!店::画面("会計_仕入売上処理"));
  }

  // The goods ledger opened from the product books comes in front of them,
  // inside the main window.
  void theLedgerOpensInFrontOfTheProductBooks() {
    店 shop;
    shop.メニュー("mnu商品関係帳簿");
    QWidget* 帳簿 = 店::画面("商品帳簿");
    QVERIFY2(帳簿 && 帳簿->isVisible(), qPrintable(状況()));
    押す(部品<QAbstractButton>(帳簿, "Com商品出納帳"));
    落ち着く();
    QWidget* 出納帳 = 店::画面("商品出納帳");
    QVERIFY2(出納帳 && 出納帳->isVisible(), qPrintable(状況()));
    QTRY_VERIFY2_WITH_TIMEOUT(desktop_input::手前にある(出納帳, 帳簿), qPrintable(状況()), 5000);
    QCOMPARE(活性窓(), 出納帳->window());
    // Closed, it leaves the books in front of the main window, where a
    // click on the work area's grey part keeps them.
    押す(部品<QAbstractButton>(出納帳, "Comキャンセル"));
    QTRY_VERIFY(!店::画面("商品出納帳"));
    落ち着く();
    QTRY_VERIFY2(desktop_input::手前にある(帳簿, &shop.主画面()), qPrintable(状況()));
    const QPoint 空き = 作業域の空き(帳簿);
    QVERIFY2(!空き.isNull(), "no empty spot of the work area");
    desktop_input::クリック(shop.主画面().findChild<QMdiArea*>()->viewport(), 空き);
    落ち着く();
    QTRY_VERIFY2(desktop_input::手前にある(帳簿, &shop.主画面()), qPrintable(状況()));
  }

  // The goods ledger from the menu: 商品参照 lists the products and 決定
  // shows the chosen one's ledger, pick after pick.
  void ledgerShowsEachProductPicked() {
    店 shop;
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 分類2ID, 管理) VALUES "
             "('100001', 'りんご', 300, 500, 550, '0001', '0000', 1), "
             "('100002', 'みかん', 200, 400, 440, '0001', '0000', 1), "
             "('100003', 'ぶどう', 600, 900, 990, '0001', '0000', 1)");
    shop.メニュー("mnu商品出納帳");
    QWidget* 出納帳 = 店::画面("商品出納帳");
    QVERIFY2(出納帳, qPrintable(状況()));
    shop.答え.新着();
    const QList<QPair<QString, QString>> 選択{
        {"100002", "みかん"}, {"100003", "ぶどう"}, {"100001", "りんご"}, {"100002", "みかん"}};
    for (const auto& [ID, 品名] : 選択) {
      待ち受け 検索("商品選択_全", [ID](QWidget* p) {
        auto* g = 部品<FlexGrid>(p, "MSHFlexGrid1");
        int 行 = 0;
        for (int r = 1; g && r < g->Rows() && !行; ++r)
          if (g->TextMatrix(r, product_picker::商品ID列) == ID) 行 = r;
        QVERIFY2(行, qPrintable(ID + " is not listed"));
        desktop_input::クリック(g->table()->viewport(), testsupport::升目位置(g, 行, 3));
        押す(部品<QAbstractButton>(p, "Com決定"));
      });
      押す(部品<QAbstractButton>(出納帳, "Com商品参照"));
      QVERIFY2(検索.済み(), qPrintable(状況()));
      QVERIFY(!店::画面("商品選択_全"));
      QCOMPARE(部品<QLabel>(出納帳, "Lbl商品ID")->text(), ID);
      QCOMPARE(部品<QLabel>(出納帳, "Lbl商品名")->text(), 品名);
    }
    const QStringList 箱 = shop.答え.新着();
    QVERIFY2(箱.isEmpty(), qPrintable(箱.join("\n")));
  }
};

ACCEPTANCE_MAIN(TestShopDay)
#include "tst_shop_day.moc"
