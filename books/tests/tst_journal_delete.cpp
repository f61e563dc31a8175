/*
 * Checks the deletion of a journal and the filling of the scratch table 商品内訳メモ仮 against a
 * temporary book. For the deletion, two journals with the same kinds of rows are stored and one is
 * deleted, so the other shows that the delete goes by number. For the scratch table, each source
 * row carries its own table's name as its comment, which tells where a copied row came from.
 */
#include <QtTest>

#include "books/breakdown_scratch.h"
#include "books/journal_delete.h"
#include "common/globals.h"
#include "posting_support.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;

namespace {

// Rows of journal 番号 in every table that holds a journal, with a label
// sold by it and activity records naming it.
void 仕訳の行(const QString& 番号) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月) VALUES (?, '202604')", {番号});
  for (const char* 表 : {"仕訳帳", "売掛元帳", "買掛元帳", "商品出納帳", "購入記録", "商品内訳メモ", "クレジット欄",
                         "活動情報", "活動使用部品等"})
    db::exec(共通接続, QStringLiteral("INSERT INTO %1 (仕訳番号) VALUES (?)").arg(QString::fromUtf8(表)), {番号});
  db::exec(共通接続, "INSERT INTO バーコードラベル通常TBL (バーコード, 販売時仕訳ID) VALUES (?, ?)", {"2" + 番号, 番号});
}

}  // namespace

class TestJournalDelete : public QObject {
  Q_OBJECT
 private slots:
  void deletesTheJournalEverywhere() {
    testsupport::TempBooks books;
    仕訳の行("10000001");
    仕訳の行("10000002");
    const QStringList 表一覧{"主仕訳", "仕訳帳", "売掛元帳", "買掛元帳", "商品出納帳", "購入記録", "商品内訳メモ", "クレジット欄"};
    仕訳全削除("10000001");
    for (const QString& 表 : 表一覧) {
      QCOMPARE(件数("SELECT COUNT(*) FROM " + 表 + " WHERE 仕訳番号 = '10000001'"), 0);
      QCOMPARE(件数("SELECT COUNT(*) FROM " + 表 + " WHERE 仕訳番号 = '10000002'"), 1);
    }
    // The label row itself stays; its sale is undone by setting 販売時仕訳ID to one blank, not to NULL
    // or an empty text. The barcode is "2" followed by the journal number, so journal 10000001 has
    // label 210000001.
    QCOMPARE(db::scalar(共通接続, "SELECT 販売時仕訳ID FROM バーコードラベル通常TBL WHERE バーコード = '210000001'").toString(),
             QString(" "));
    QCOMPARE(db::scalar(共通接続, "SELECT 販売時仕訳ID FROM バーコードラベル通常TBL WHERE バーコード = '210000002'").toString(),
             QString("10000002"));
    // Activity records stay until they are deleted on their own.
    QCOMPARE(件数("SELECT COUNT(*) FROM 活動情報 WHERE 仕訳番号 = '10000001'"), 1);
    関連活動情報削除("10000001");
    // Counts cannot be negative, so the sum is 0 exactly when both activity tables are free of the
    // journal.
    QCOMPARE(件数("SELECT COUNT(*) FROM 活動情報 WHERE 仕訳番号 = '10000001'") +
                 件数("SELECT COUNT(*) FROM 活動使用部品等 WHERE 仕訳番号 = '10000001'"),
             0);
    QCOMPARE(件数("SELECT COUNT(*) FROM 活動使用部品等 WHERE 仕訳番号 = '10000002'"), 1);
    // A number without rows is no error.
    仕訳全削除("10009999");
  }

  void scratchReloadedFromTheStoredDocument_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("source");
    QTest::newRow("見積入力") << "見積入力" << "見積商品内訳メモ";
    QTest::newRow("仮納品書入力") << "仮納品書入力" << "仮納品商品内訳メモ";
    QTest::newRow("修正入力1") << "修正入力1" << "商品内訳メモ";
    QTest::newRow("再使用入力") << "再使用入力" << "商品内訳メモ";
    QTest::newRow("簡単入力") << "簡単入力" << "";
  }
  void scratchReloadedFromTheStoredDocument() {
    QFETCH(QString, mode);
    QFETCH(QString, source);
    testsupport::TempBooks books;
    for (const QString& 表 : {QString("見積商品内訳メモ"), QString("仮納品商品内訳メモ")})
      db::exec(共通接続,
               "INSERT INTO " + 表 + " (見積ID, 品種ID, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格, 記憶) "
               "VALUES ('10000001', 'K', 'P1', 1100, ?, 1, 1000, 1100, 1)", {表});
    db::exec(共通接続,
             "INSERT INTO 商品内訳メモ (仕訳番号, 品種ID, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格, 記憶) "
             "VALUES ('10000001', 'K', 'P1', 1100, '商品内訳メモ', 1, 1000, 1100, 1)");
    商品内訳メモ仮準備();
    商品内訳メモ仮作成("10000001", mode);
    商品内訳メモ仮作成("10000001", mode);
    db::Query q(共通接続, "SELECT コメント, 仕訳番号, 記憶, 品種ID FROM temp.商品内訳メモ仮");
    int n = 0;
    while (q.next()) {
      ++n;
      QCOMPARE(q.text(0), source);
      // 記憶 is 1 in the source row but must arrive as NULL, and so must the journal number.
      QVERIFY(q.value(1).isNull() && q.value(2).isNull());
      QCOMPARE(q.text(3), QString("K"));
    }
    // The second call adds to the first instead of replacing it: one source row copied twice gives
    // 2. 簡単入力 has no source table, so its scratch stays empty.
    QCOMPARE(n, source.isEmpty() ? 0 : 2);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestJournalDelete)
#include "tst_journal_delete.moc"
