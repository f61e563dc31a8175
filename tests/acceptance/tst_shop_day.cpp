// A shop's day through the real main window: start, enter, print, look at
// the books and the day's report, leave.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QWindow>

#include "common/dates.h"
#include "common/globals.h"
#include "masters/product_picker.h"
#include "platform/db.h"
#include "platform/program_end.h"
#include "platform/ui/grid.h"
#include "reports/ui/daily_report_screen.h"
#include "shell/ui/main_window.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/grid_cells.h"
#include "tests/support/shown_pixels.h"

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

  // The daily report of a month of 1,200 cash sales, from the menu: the
  // sheet is drawn as far as the view shows it, and what the X server shows
  // at the top and scrolled to the end is the whole month's sheet there.
  void dailyReportOfALongMonth() {
    店 shop;
    for (int i = 0; i < 1200; ++i) {
      const QString 番号 = QString::number(10000001 + i);
      値("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, '2026/05/10 09:00:00', '売上', ?, '202605')",
        {番号, QString::number(i)});
      値("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) VALUES "
        "(?, '1111', '4111', 1, ?, 1, 1, 0, '202605'), (?, '4111', '1111', -1, ?, 1, 1, 0, '202605')",
        {番号, 100 + i, 番号, 100 + i});
    }
    shop.メニュー("mnu営業日報");
    auto* d = qobject_cast<DailyReportScreen*>(店::画面("各_営業日報"));
    QVERIFY2(d && d->isVisible(), qPrintable(状況()));
    QTRY_VERIFY(d->画面画像().height() > 20 * d->Frame1->viewport()->height());
    const QImage 画 = d->画面画像();
    QVERIFY(d->Picture1->pixmap().height() < 画.height() / 4);
    for (const bool 末尾 : {false, true}) {
      QScrollBar* 棒 = d->Frame1->verticalScrollBar();
      棒->setValue(末尾 ? 棒->maximum() : 0);
      落ち着く();
      QWindow* 窓 = d->window()->windowHandle();
      QVERIFY(窓);
      const QImage 写 = 窓->screen()->grabWindow(窓->winId()).toImage();
      const QRect 見える = d->Picture1->visibleRegion().boundingRect();
      QVERIFY2(見える.width() > 100 && 見える.height() > 100, qPrintable(状況()));
      const double 比 = 画.devicePixelRatio();
      const QString 違い = testsupport::画素の違い(写, d->Picture1->mapTo(d->window(), QPoint(0, 0)), 画,
                                               QRect(見える.topLeft() * 比, 見える.size() * 比).adjusted(2, 2, -2, -2));
      QVERIFY2(違い.isEmpty(), qPrintable(QString(末尾 ? "at the end" : "at the top") + ": pixels that differ:" + 違い));
    }
    QTest::keyClick(d, Qt::Key_Escape);
    QTRY_VERIFY(!店::画面("各_営業日報"));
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
