// A shop's day through the real main window: start, enter, print, look at
// the books, leave.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>

#include "common/dates.h"
#include "common/globals.h"
#include "platform/program_end.h"
#include "shell/ui/main_window.h"
#include "tests/acceptance/shop.h"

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
};

ACCEPTANCE_MAIN(TestShopDay)
#include "tst_shop_day.moc"
