// A book of the generation before the staff, schedule and Western-date
// layouts is upgraded at start; the customer card, the schedule reminder and
// the trial balance of the closed year then read the upgraded book.
#include <QComboBox>
#include <QDate>
#include <QListWidget>
#include <QLineEdit>

#include "common/globals.h"
#include "platform/db.h"
#include "reports/ui/trial_balance_screen.h"
#include "tests/acceptance/shop.h"
#include "tests/acceptance/upgrade_answer.h"

using namespace acceptance;

namespace {

void 実行(const QString& sql) { db::exec(共通接続, sql); }

// The data folder's book in the older layout, with a customer, a schedule,
// a closed year and the version of its time.
void 旧い帳簿() {
  共通接続.open(データ領域パス + "財務.MDB");
  実行("DROP INDEX IF EXISTS IDX_MT_顧客台帳_訪問順");
  実行("ALTER TABLE MT_顧客台帳 DROP COLUMN 電話番号2");
  実行("ALTER TABLE MT_仕入先台帳 DROP COLUMN 電話番号2");
  実行("ALTER TABLE MT_顧客台帳 DROP COLUMN 担当ID");
  実行("DROP TABLE 担当者");
  実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 電話番号, 新住所, 締日, 訪問順) "
       "VALUES ('100001', 'ﾔﾏﾀﾞ', '山田太郎', '03-1234-5678', '東京都', '00', 1)");
  実行("DROP TABLE 予定_日常");
  実行("DROP TABLE 予定_毎月");
  実行("CREATE TABLE 予定表 (日付 TEXT, 予定内容 TEXT(100), 処理済 INTEGER)");
  db::exec(共通接続, "INSERT INTO 予定表 VALUES (?, '山田様 集金', 0)", {QDate::currentDate().toString("yyyy/MM/dd")});
  実行("CREATE TABLE 予定表毎月 (日付 TEXT(10), 予定内容 TEXT(100))");
  実行("INSERT INTO 予定表毎月 VALUES ('２５日', '給料日')");
  実行("DELETE FROM 各種設定値 WHERE 設定項目 IN ('起動時予定表示', '主力口座')");
  実行("DELETE FROM 各月度の締日税率年度");
  実行("WITH RECURSIVE m(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM m WHERE i < 12) "
       "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) "
       "SELECT strftime('%Y%m', date('2025-04-01', '+' || i || ' months')), CASE WHEN i < 12 THEN '2026' ELSE '2027' END, "
       "'0331', 0 FROM m");
  実行("UPDATE 主仕訳 SET 処理年月 = '202504', 日付 = '2025/04/01'");
  実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES ('10000001', '2025/05/10', '現金売上', '1', '202505')");
  実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) VALUES "
       "('10000001', '1111', '4111', 1, 80000, 1, 1, 0, '202505', ' '), "
       "('10000001', '4111', '1111', -1, 80000, 1, 1, 0, '202505', ' ')");
  実行("UPDATE 各種設定値 SET 設定値 = '9.10.00' WHERE 設定項目 = 'バージョンNO'");
  共通接続.close();
}

QString 画面文(TrialBalanceScreen* s) {
  QStringList out;
  for (const 試算表行& r : s->画面行()) out << r.文字列;
  return out.join('\n');
}

// The amount of an account's line of the trial balance, as printed.
QString 行の末尾(TrialBalanceScreen* s, const QString& 科目) {
  for (const 試算表行& r : s->画面行())
    if (r.文字列.contains(科目)) return r.文字列.simplified();
  return {};
}

}  // namespace

class TestUpgradeOlderLayoutsScenario : public QObject {
  Q_OBJECT
 private slots:
  void olderBookThenCardScheduleAndClosedYear() {
    bool 完了 = false;
    待ち受け 窓("Formデータバージョンアップ", 更新窓を進める("9.10.00", 完了));
    // The reminder at start, switched on by the upgrade, tells today's entry.
    QString 今日の予定;
    待ち受け 知らせ("予定お知らせ", [&](QWidget* w) {
      auto* l1 = 部品<QListWidget>(w, "List1");
      if (l1->count() > 0) 今日の予定 = l1->item(0)->text();
      押す(部品<QAbstractButton>(w, "ComOK"));
    });
    auto shop = std::make_unique<店>(旧い帳簿);
    QVERIFY(窓.済み());
    QVERIFY(完了);

    // The card shows the number in its new two-part form.
    shop->メニュー("MNU顧客問合せ");
    QWidget* card = 店::画面("顧客入力問合");
    QVERIFY2(card && card->isVisible(), qPrintable(状況()));
    入力(部品<QLineEdit>(card, "Txtかな名"), "100001");
    QCOMPARE(部品<QLineEdit>(card, "Txt氏名")->text(), QString("山田太郎"));
    QCOMPARE(部品<QLineEdit>(card, "Txt電話番号")->text(), QString("031234-5678"));
    押す(部品<QAbstractButton>(card, "Comキャンセル"));

    // The schedule carried over: the dated entry and the monthly one.
    QVERIFY(知らせ.済み());
    QCOMPARE(今日の予定, QString("09:00 ： 山田様 集金"));
    QCOMPARE(値("SELECT 用件内訳 || '|' || 開始時刻 FROM 予定_日常").toString(), QString("山田様 集金|09:00"));
    QCOMPARE(値("SELECT 日 || '|' || 用件内訳 FROM 予定_毎月").toString(), QString("25|給料日"));
    QCOMPARE(値("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = '起動時予定表示'").toString(), QString("1"));

    // The closed year's profit moved to retained earnings in its next month.
    shop->メニュー("mnu試算表");
    auto* tb = qobject_cast<TrialBalanceScreen*>(店::画面("各_試算表"));
    QVERIFY2(tb, qPrintable(状況()));
    QVERIFY2(行の末尾(tb, "先期繰越金").endsWith("80,000 80,000 I"), qPrintable(画面文(tb)));
    // The closing month itself still shows the year's profit as such.
    tb->Combo1->setFocus();
    while (tb->Combo1->currentIndex() > 0 && !tb->Combo1->currentText().contains("03月") && !QTest::currentTestFailed())
      キー(Qt::Key_Up);
    落ち着く();
    QVERIFY2(tb->Combo1->currentText().contains("03月"), qPrintable(tb->Combo1->currentText()));
    QVERIFY2(行の末尾(tb, "当期利益").endsWith("80,000 80,000 I"), qPrintable(画面文(tb)));
    QVERIFY2(!行の末尾(tb, "先期繰越金").contains("80,000"), qPrintable(画面文(tb)));
  }
};

ACCEPTANCE_MAIN(TestUpgradeOlderLayoutsScenario)
#include "tst_upgrade_older_layouts.moc"
