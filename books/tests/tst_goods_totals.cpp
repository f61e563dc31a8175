#include <QtTest>

#include "books/journal_delete.h"
#include "books/journal_month_move.h"
#include "books/posting.h"
#include "books/tests/books_fixture.h"
#include "common/month_totals.h"
#include "masters/opening_stock.h"
#include "masters/products.h"
#include "posting_support.h"
#include "stock/stocktaking.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;
using namespace 帳簿試験;

namespace {

// A goods line of journal 番号 (written by 仕訳 before).
void 出納(const QString& 番号, const QString& 月, const QVariant& 商品, const QVariant& 数量, int 並順 = 1) {
  db::exec(共通接続,
           "INSERT INTO 商品出納帳 (仕訳番号, 並順, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月) VALUES (?, ?, ?, ?, 1, "
           "'100001', ?)",
           {番号, 並順, 商品, 数量, 月});
}

void 準備() {
  月度作成("202501", "202604");
  顧客登録("100001", "山田");
  商品登録("P1", "冷蔵庫");
  商品登録("P2", "洗濯機");
  仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
  棚卸し::時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
  仕訳("10000001", "202604", "1121", "4112", 5000);
  出納("10000001", "202604", "P1", -2);
  出納("10000001", "202604", "P2", -1, 2);
  仕訳("10000002", "202602", "5111", "1111", 900);
  出納("10000002", "202602", "P1", 6);
  出納("10000002", "202602", "P2", 2.5, 2);
  仕訳("10000003", "202604", "5111", "1111", 300);
  出納("10000003", "202604", "P1", 1);
}

伝票記帳入力 掛売り(const QString& 金額, double 数量 = 1) {
  return 伝票("売上", "100001", {{"掛 売 上", 金額, "100"}}, {{"P1", 数量, 1000, 1100}});
}

QString 月計(const QString& 商品, const QString& 月) {
  return 行一覧("SELECT 数量 || '/' || 件数 FROM 商品月計 WHERE 商品ID = ? AND 処理年月 = ?", {商品, 月}).join(',');
}

}  // namespace

class TestGoodsTotals : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;

 private slots:
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    準備();
  }
  void cleanup() {
    books.reset();
    仕訳時計 = nullptr;
    棚卸し::時計 = [] { return QDateTime::currentDateTime(); };
  }

  // Whatever writes the goods lines, the totals follow inside its transaction.
  void totalsFollowEveryWriter_data() {
    QTest::addColumn<QString>("change");
    for (const char* s : {"記帳", "修正", "削除", "月移転", "商品ID合算", "導入時在庫", "導入時在庫の書換え",
                          "導入時在庫削除", "棚卸し違算保存", "空の数量と商品", "数量の反転", "他の列だけ", "端数",
                          "全行削除"})
      QTest::newRow(s) << QString::fromUtf8(s);
  }
  void totalsFollowEveryWriter() {
    QFETCH(QString, change);
    QVERIFY2(商品月計照合(共通接続).isEmpty(), qPrintable(商品月計照合(共通接続).join('\n')));
    if (change == "記帳") {
      伝票記帳(掛売り("1000"));
    } else if (change == "修正") {
      const 伝票記帳結果 r = 伝票記帳(掛売り("1000"));
      伝票記帳入力 修正 = 掛売り("2500", 3);
      修正.入力モード = "修正入力1";
      修正.仕訳番号 = r.仕訳番号;
      伝票記帳(修正);
      QCOMPARE(月計("P1", "202604"), QString("-4.0/3"));
    } else if (change == "削除") {
      仕訳全削除("10000002");
    } else if (change == "月移転") {
      処理月移転実行("10000001", "202604", "202602");
    } else if (change == "商品ID合算") {
      商品ID合算と旧商品マスターの削除("P1", "P2", "0001");
      QCOMPARE(月計("P1", "202602"), QString("8.5/2"));
    } else if (change == "導入時在庫") {
      数量の記録("P1", 5, "202501");
    } else if (change == "導入時在庫の書換え") {
      数量の記録("P1", 5, "202501");
      数量の記録("P1", 7, "202501");
      QCOMPARE(月計("P1", "202501"), QString("7.0/1"));
      数量の記録("P1", 0, "202501");
    } else if (change == "導入時在庫削除") {
      数量の記録("P2", 4, "202501");
      導入時在庫削除("P2", "202604");
    } else if (change == "棚卸し違算保存") {
      棚卸し::在庫調整テーブル新規作成("202604");
      棚卸し::棚卸表に記録("202604", "P1", 1);
      棚卸し::調整表 表;
      QVERIFY(棚卸し::調整表読込み("202604", true, 表));
      棚卸し::違算保存(表, "202604", "2026/04/15 10:00:00", "");
      QCOMPARE(月計("P1", "202604"), QString("-5.0/3"));  // book 5, counted 1
    } else if (change == "空の数量と商品") {
      db::exec(共通接続, "UPDATE 商品出納帳 SET 数量 = NULL WHERE 仕訳番号 = '10000003'");
      出納("10000003", "202604", QVariant(), 4, 2);
      db::exec(共通接続, "UPDATE 商品出納帳 SET 商品ID = 'P2', 処理年月 = '202603' WHERE 商品ID IS NULL");
      db::exec(共通接続, "UPDATE 商品出納帳 SET 処理年月 = NULL WHERE 仕訳番号 = '10000002' AND 商品ID = 'P1'");
    } else if (change == "数量の反転") {
      db::exec(共通接続, "UPDATE 商品出納帳 SET 数量 = -数量, 貸借区分 = -貸借区分 WHERE 仕訳番号 = '10000002'");
    } else if (change == "他の列だけ") {
      db::exec(共通接続, "UPDATE 商品出納帳 SET 摘要文 = '変更', 販売金額 = 1, 貸借区分 = -1");
    } else if (change == "端数") {
      // 0.1 + 0.2 - 0.3 leaves no remainder in the total
      for (const double q : {0.1, 0.2, -0.3}) 出納("10000003", "202603", "P2", q, 5);
      QCOMPARE(月計("P2", "202603"), QString("0.0/3"));
    } else if (change == "全行削除") {
      db::exec(共通接続, "DELETE FROM 商品出納帳");
      QVERIFY(行一覧("SELECT * FROM 商品月計").isEmpty());
    }
    QVERIFY2(商品月計照合(共通接続).isEmpty(), qPrintable(商品月計照合(共通接続).join('\n')));
  }

  // Two lines of one product and month are one row; the row goes with its
  // last line.
  void rowsSumAndVanish() {
    QCOMPARE(月計("P1", "202604"), QString("-1.0/2"));
    仕訳全削除("10000001");
    QCOMPARE(月計("P1", "202604"), QString("1.0/1"));
    仕訳全削除("10000003");
    QCOMPARE(月計("P1", "202604"), QString());
  }

  // A posting that fails leaves the totals as they were.
  void failedPostingLeavesTheTotals() {
    const QStringList 前 = 行一覧("SELECT * FROM 商品月計 ORDER BY 1, 2");
    記帳工程通知 = [](const QString& 場所) {
      if (場所 == "仕訳点検中") throw db::DbError(db::ErrorKind::Other, 10, "試験の故障");
    };
    QVERIFY_THROWS_EXCEPTION(std::exception, 伝票記帳(掛売り("1000")));
    記帳工程通知 = nullptr;
    QCOMPARE(行一覧("SELECT * FROM 商品月計 ORDER BY 1, 2"), 前);
  }

  // The check tells a total that went astray.
  void checkFindsADifference_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("found");
    QTest::newRow("quantity") << "UPDATE 商品月計 SET 数量 = 数量 + 1 WHERE 商品ID = 'P2' AND 処理年月 = '202602'"
                              << "商品月計 P2 202602 3.5 1";
    QTest::newRow("count") << "UPDATE 商品月計 SET 件数 = 3 WHERE 商品ID = 'P1' AND 処理年月 = '202604'"
                           << "商品出納帳 P1 202604 -1 2";
    QTest::newRow("missing row") << "DELETE FROM 商品月計 WHERE 商品ID = 'P2' AND 処理年月 = '202604'"
                                 << "商品出納帳 P2 202604 -1 1";
    QTest::newRow("extra row") << "INSERT INTO 商品月計 VALUES ('P9', '202604', 0, 1)" << "商品月計 P9 202604 0 1";
  }
  void checkFindsADifference() {
    QFETCH(QString, sql);
    QFETCH(QString, found);
    db::exec(共通接続, sql);
    const QStringList d = 商品月計照合(共通接続);
    QVERIFY2(d.join('\n').contains(found), qPrintable(d.join('\n')));
  }
};

TRELMONT_TEST_MAIN(TestGoodsTotals)
#include "tst_goods_totals.moc"
