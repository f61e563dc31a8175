// A book of the generation before the two label tables and the tax-rate
// table is upgraded at start; a printed label of its old label store is then
// scanned and sold on the sales slip at today's rate.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/globals.h"
#include "platform/db.h"
#include "tests/acceptance/shop.h"
#include "tests/acceptance/upgrade_answer.h"

using namespace acceptance;

namespace {

const QString 伝票画面 = QStringLiteral("会計_仕入売上処理");
const QString 印刷済ラベル = QStringLiteral("2000000000015");

void 実行(const QString& sql) { db::exec(共通接続, sql); }

void 旧い帳簿() {
  共通接続.open(データ領域パス + "財務.MDB");
  実行("DROP TABLE バーコードラベル通常TBL");
  実行("DROP TABLE バーコードラベル編集用TBL");
  実行("CREATE TABLE バーコードラベル保存TBL (商品コード TEXT(10), 分類1ID TEXT(5), 型式 TEXT(70), 仕入単価 INTEGER, "
       "売単価 REAL, 税込単価 REAL, 容量 TEXT(30), 摘要1 TEXT(80), 摘要2 TEXT(80), 摘要3 TEXT(80), バーコード TEXT(20) "
       "DEFAULT '', 印刷枚数 INTEGER, 管理 INTEGER, 印刷済 TEXT(5), 登録日付 TEXT(20), 販売済み TEXT(10), 印刷日付 TEXT)");
  実行("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｲｯﾊﾟﾝ', '一般')");
  実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 記録要不要, 分類1ID, 分類2ID, 分類3ID, かな名, 管理, "
       "課税区分) VALUES ('100001', '電球', 600, 1000, 1100, 0, '0001', '0000', '0000', 'ﾃﾞﾝｷｭｳ', 1, '課税一般')");
  // one printed label (marked sold in the old store: still in stock now)
  // and one being edited
  実行("INSERT INTO バーコードラベル保存TBL (商品コード, 分類1ID, 型式, 仕入単価, 売単価, 税込単価, バーコード, 印刷枚数, 管理, "
       "印刷済, 登録日付, 販売済み) VALUES ('100001', '0001', '電球', 600, 1000, 1100, '2000000000015', 1, 1, '済', "
       "'2026/01/05', '済'), ('100001', '0001', '電球', 600, 1000, 1100, '2000000000022', 1, 1, NULL, NULL, NULL)");
  // the rates of old: one per month, no rate table
  実行("DROP TABLE 消費税率TBL");
  実行("ALTER TABLE 各月度の締日税率年度 ADD COLUMN 消費税率 REAL");
  実行("UPDATE 各月度の締日税率年度 SET 消費税率 = 0.05");
  実行("UPDATE 各種設定値 SET 設定値 = '13.4.00' WHERE 設定項目 = 'バージョンNO'");
  共通接続.close();
}

QString 焦点() {
  QWidget* f = QApplication::focusWidget();
  if (!f) return QStringLiteral("-");
  const QVariant i = f->property("index");
  return f->objectName() + (i.isValid() ? "(" + i.toString() + ")" : QString());
}

}  // namespace

class TestUpgradeBarcodeLabelsScenario : public QObject {
  Q_OBJECT
 private slots:
  void olderLabelsThenSaleByScan() {
    bool 完了 = false;
    待ち受け 窓("Formデータバージョンアップ", 更新窓を進める("13.4.00", 完了));
    auto shop = std::make_unique<店>(旧い帳簿);
    QVERIFY(窓.済み());
    QVERIFY(完了);
    QCOMPARE(行("SELECT バーコード || '|' || 販売時仕訳ID || '|' || 登録日付 FROM バーコードラベル通常TBL"),
             QStringList{"2000000000015| |2026/01/05"});
    QCOMPARE(行("SELECT バーコード FROM バーコードラベル編集用TBL"), QStringList{"2000000000022"});
    QCOMPARE(行("SELECT 税率 FROM 消費税率TBL ORDER BY 税率ID"), (QStringList{"0", "0.05", "0.08", "0.1"}));

    // The printed label, scanned on a sale, gives its product and price.
    shop->答え.新着();
    shop->メニュー("mnu売上処理");
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY2(slip, qPrintable(状況()));
    QCOMPARE(焦点(), QString("Txt日"));
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    QCOMPARE(焦点(), QString("Txt担当者"));
    打つ("1");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), QString("Txt部門"));
    打つ("1");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), QString("Txtかな名"));
    打つ("100000");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), QString("Txt型式(0)"));
    打つ(印刷済ラベル);
    QVERIFY2(焦点().startsWith("Txt型式"), qPrintable(焦点()));
    キー(Qt::Key_Return);
    QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100001"));
    QCOMPARE(要素(slip, "Txt型式", 0)->text(), QString("電球"));
    QCOMPARE(部品<QLabel>(slip, "Lbl税込合計")->text(), QString("1,100"));
    // The walk-in sale takes the total in cash; saved, the label is sold.
    キー(Qt::Key_End);
    QCOMPARE(焦点(), QString("Com保存"));
    QPointer<QWidget> p = slip;
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!p, 10000);
    const QString 番号 = 値("SELECT max(仕訳番号) FROM 主仕訳 WHERE 仕訳番号 <> '09999999'").toString();
    QCOMPARE(行("SELECT 販売時仕訳ID FROM バーコードラベル通常TBL"), QStringList{番号});
    QCOMPARE(行("SELECT 商品ID || '|' || 数量 || '|' || 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = ?", {番号}),
             QStringList{"100001|-1.0|1100.0"});
  }
};

ACCEPTANCE_MAIN(TestUpgradeBarcodeLabelsScenario)
#include "tst_upgrade_barcode_labels.moc"
