#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <memory>
#include <QLabel>

#include "common/globals.h"
#include "maintenance/ui/upgrade_window.h"
#include "platform/db.h"
#include "reports/ui/trial_balance_screen.h"
#include "tests/acceptance/shop.h"
#include "tests/support/old_books.h"
#include "tests/support/small_disk.h"

using namespace acceptance;

namespace {

// The data folder's book turned into the oldest layout, old files beside it.
void 最古の帳簿() {
  共通接続.open(データ領域パス + "財務.MDB");
  testsupport::旧帳簿::最古形();
  共通接続.close();
}

// The data folder's book as the program before today's goods-line and
// customer indexes left it, stamped older or not.
void 前回索引の帳簿(bool 古い版) {
  共通接続.open(データ領域パス + "財務.MDB");
  testsupport::旧帳簿::前回索引形();
  if (古い版) db::exec(共通接続, "UPDATE 各種設定値 SET 設定値 = '13.4.00' WHERE 設定項目 = 'バージョンNO'");
  共通接続.close();
}

// The book's indexes as a new book has them.
QStringList 索引の形() {
  QStringList out;
  db::Query q(共通接続, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL ORDER BY name");
  while (q.next()) out << q.text(0) + " " + q.text(1);
  return out;
}

}  // namespace

class TestUpgradeScenario : public QObject {
  Q_OBJECT
 private slots:
  // The data folder's disk has two inodes free: the work folder and its
  // copy take them and the run is refused; the refusal leaves the disk as
  // it found it, no work folder behind, the book as it was.
  void upgradeRefusedOnADiskOutOfInodes() {
    std::unique_ptr<testsupport::小領域> disk;
    QByteArray 前;
    bool 押した = false;
    待ち受け 窓("Formデータバージョンアップ", [&](QWidget* w) {
      auto* f = qobject_cast<UpgradeWindow*>(w);
      QVERIFY(f);
      押す(f->Com開始);
      押した = true;
    });
    店 shop(
        [&] {
          最古の帳簿();
          int 数 = 1;  // the folder itself
          for (QDirIterator it(データ領域パス, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                               QDirIterator::Subdirectories);
               it.hasNext(); it.next())
            ++数;
          disk = std::make_unique<testsupport::小領域>(データ領域パス, testsupport::小領域::小さな, 64 << 20, 数 + 2);
          QFile f(データ領域パス + "財務.MDB");
          if (f.open(QIODevice::ReadOnly)) 前 = f.readAll();
        },
        印刷先::記録, true);
    小領域必須(*disk);
    QVERIFY(窓.済み());
    QVERIFY(押した);
    QVERIFY2(shop.起動時の終了().has_value(), qPrintable(状況()));
    const QString 文 = shop.答え.本文一覧().join("\n");
    QVERIFY2(文.contains("データのバージョンアップを 中止しました") && 文.contains("ディスクの 空きが 足りないため 書き込めません"),
             qPrintable(文));
    const QString 域 = shop.データフォルダ();
    QVERIFY2(!QFileInfo::exists(域 + "TEMPFOLDER"), qPrintable(QDir(域).entryList().join(",") + " / " + 文));
    QFile f(域 + "財務.MDB");
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll() == 前);
  }

  // A book of an older version at start: the window tells both versions;
  // the start button upgrades it to "完了" and the menu opens on the
  // upgraded book, whose trial balance opens from the menu bar.
  void olderBookIsUpgradedAtStart() {
    QStringList 文;
    bool 完了 = false;
    待ち受け 窓("Formデータバージョンアップ", [&](QWidget* w) {
      auto* f = qobject_cast<UpgradeWindow*>(w);
      QVERIFY(f);
      文 << f->Label1->text() << f->Label2->text();
      押す(f->Com開始);
      完了 = f->Comキャンセル->text() == "完了" && f->Label1->text() == "データのバージョンアップを完了しました";
      押す(f->Comキャンセル);
    });
    // The shop's fresh data folder is データ領域パス when the book is changed.
    auto shop = std::make_unique<店>(最古の帳簿);
    QVERIFY(窓.済み());
    QVERIFY(完了);
    QCOMPARE(文, (QStringList{"現在のデータは　旧バージョン用の データです",
                              "現在のSorvane　バージョン [ 13.5.0 ] 用に データを変換します。"}));
    QCOMPARE(値("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'").toString(), QString("13.5.00"));
    QCOMPARE(共通接続.file(), shop->データフォルダ() + "財務.MDB");
    QVERIFY(!QDir(shop->データフォルダ() + "TEMPFOLDER").exists());
    QVERIFY(!QFile::exists(shop->データフォルダ() + "財務.MDB-journal"));
    QVERIFY(!QFile::exists(shop->データフォルダ() + "最大数.dat"));
    // The later steps' changes: pictures moved into ZUG, the eras of a new
    // book, sales' counter accounts of the new automatic-account table.
    QVERIFY(QFile::exists(shop->データフォルダ() + "ZUG/写真.Bmp"));
    QVERIFY(!QFile::exists(shop->データフォルダ() + "写真.Bmp"));
    QCOMPARE(値("SELECT 年号名3 FROM 年号表 WHERE 終了西暦年月日 = '9000/12/31'").toString(), QString("令和"));
    QCOMPARE(値("SELECT 売上相手科目 FROM 自動設定用_科目 WHERE 売上 = (SELECT 科目ID FROM MT_勘定科目 WHERE 科目名 = '現金売上')")
                 .toString(),
             値("SELECT 科目ID FROM MT_勘定科目 WHERE 科目名 = '現    金'").toString());
    QCOMPARE(値("PRAGMA integrity_check").toString(), QString("ok"));
    shop->メニュー("mnu試算表");
    QVERIFY2(qobject_cast<TrialBalanceScreen*>(店::画面("各_試算表")), qPrintable(状況()));
  }

  // A book of the layout before today's indexes: with the current version
  // the start completes them without a window; stamped older, the window's
  // start button does. Either way the menu opens on a book whose indexes
  // are a new book's.
  void bookBeforeTodaysIndexesIsCompleted_data() {
    QTest::addColumn<bool>("older");
    QTest::newRow("current version, at start") << false;
    QTest::newRow("older version, in the window") << true;
  }
  void bookBeforeTodaysIndexesIsCompleted() {
    QFETCH(bool, older);
    QStringList 新しい形;
    bool 完了 = false;
    待ち受け 窓("Formデータバージョンアップ", [&](QWidget* w) {
      auto* f = qobject_cast<UpgradeWindow*>(w);
      QVERIFY(f);
      押す(f->Com開始);
      完了 = f->Comキャンセル->text() == "完了";
      押す(f->Comキャンセル);
    });
    auto shop = std::make_unique<店>([&] {
      共通接続.open(データ領域パス + "財務.MDB");
      新しい形 = 索引の形();
      共通接続.close();
      前回索引の帳簿(older);
    });
    QCOMPARE(窓.済み(), older);
    QCOMPARE(完了, older);
    QCOMPARE(値("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'").toString(), QString("13.5.00"));
    QCOMPARE(索引の形(), 新しい形);
    QVERIFY(!QDir(shop->データフォルダ() + "TEMPFOLDER").exists());
    QCOMPARE(値("PRAGMA integrity_check").toString(), QString("ok"));
    shop->メニュー("mnu試算表");
    QVERIFY2(qobject_cast<TrialBalanceScreen*>(店::画面("各_試算表")), qPrintable(状況()));
  }
};

ACCEPTANCE_MAIN(TestUpgradeScenario)
#include "tst_upgrade.moc"
