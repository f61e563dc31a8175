#include <QtTest>

#include "books/journal_month_move.h"
#include "books/posting.h"
#include "books/tests/books_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// A credit sale of one product in 202604 with its ledger and goods rows,
// a breakdown comment and a remembered tax rate.
void 移転用仕訳() {
  月度作成("202501", "202604");
  db::exec(共通接続, "DELETE FROM 主仕訳");
  仕訳("10000001", "202604", "1121", "4112", 5000);
  仕訳("10000002", "202602", "1111", "4111", 100);
  db::exec(共通接続, "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES ('10000001', '100001', 'm', '202604')");
  db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES ('10000001', 'P1', 1, -1, '202604')");
  db::exec(共通接続, "INSERT INTO 商品内訳メモ (仕訳番号, 商品ID) VALUES ('10000001', 'P1')");
}

QStringList 月一覧(const QString& 番号) {
  QStringList r;
  for (const char* 表 : {"売掛元帳", "商品出納帳", "仕訳帳", "主仕訳"})
    r << 行一覧(QStringLiteral("SELECT DISTINCT 処理年月 FROM %1 WHERE 仕訳番号 = ?").arg(QString::fromUtf8(表)), {番号});
  return r;
}

}  // namespace

class TestJournalMonthMove : public QObject {
  Q_OBJECT
 private slots:
  void moveChangesOnlyTheMonth() {
    testsupport::TempBooks books;
    移転用仕訳();
    const QStringList 前 = 行一覧("SELECT 日付, 摘要文, 伝票番号 FROM 主仕訳 WHERE 仕訳番号 = '10000001'");
    処理月移転実行("10000001", "202604", "202602");
    QCOMPARE(月一覧("10000001"), (QStringList{"202602", "202602", "202602", "202602"}));
    QCOMPARE(行一覧("SELECT 日付, 摘要文, 伝票番号 FROM 主仕訳 WHERE 仕訳番号 = '10000001'"), 前);
    QCOMPARE(月一覧("10000002"), (QStringList{"202602", "202602"}));
  }

  // A failure at any step keeps the whole journal where it was.
  void failureKeepsTheJournal_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("first table") << "売掛元帳移転中";
    QTest::newRow("last table") << "主仕訳移転中";
    QTest::newRow("retained earnings") << "繰越利益振替中";
  }
  void failureKeepsTheJournal() {
    QFETCH(QString, step);
    testsupport::TempBooks books;
    移転用仕訳();
    記帳工程通知 = [step](const QString& s) {
      if (s == step) throw db::DbError(db::ErrorKind::Other, 1, "injected");
    };
    QVERIFY_THROWS_EXCEPTION(db::DbError, 処理月移転実行("10000001", "202604", "202602"));
    記帳工程通知 = nullptr;
    QCOMPARE(月一覧("10000001"), (QStringList{"202604", "202604", "202604", "202604"}));
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  void targetCheck_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("own month") << "202604" << "202604" << 0 << "";
    QTest::newRow("eleven back") << "202604" << "202505" << 0 << "";
    QTest::newRow("twelve back") << "202604" << "202504"
                                 << 1 << "[ R 07年 04月度 ] の 月度では 登録や 修正、削除は 出来ません。\r\r12ヶ月以上 さかのぼった月度へ 移転は できません。";
    QTest::newRow("source twelve back") << "202504" << "202604"
                                        << 1 << "[ R 07年 04月度 ] の 月度では 登録や 修正、削除は 出来ません。\r\r12ヶ月以上 さかのぼった月度の データは 移転できません。";
    QTest::newRow("no month area") << "202604" << "202605" << 1
                                   << "移転先の 月度領域が 有りません。\r\r移転先年月を 一覧から 選択してください";
    QTest::newRow("not a month") << "202604" << "ER" << 1
                                 << "移転先の 月度領域が 有りません。\r\r移転先年月を 一覧から 選択してください";
  }
  void targetCheck() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, result);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    月度作成("202501", "202604");
    編集可能月数 = 12;
    QCOMPARE(int(FUN移転先点検(source, target)), result);
    QCOMPARE(answers.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
  }

  // Every month holding a journal except the earliest one.
  void targetList() {
    testsupport::TempBooks books;
    月度作成("202501", "202604");
    db::exec(共通接続, "DELETE FROM 主仕訳");
    QCOMPARE(移転先年月一覧(), QStringList{});
    仕訳("10000001", "202602", "1111", "4111", 1);
    QCOMPARE(移転先年月一覧(), QStringList{});
    仕訳("10000002", "202604", "1111", "4111", 1);
    仕訳("10000003", "202603", "1111", "4111", 1);
    QCOMPARE(移転先年月一覧(), (QStringList{"202603", "202604"}));
  }

  void question() {
    QCOMPARE(移転確認文("10000001", "摘要", "R 08年 04月", "R 08年 02月"),
             QString("仕訳番号 10000001 番\r\r摘要文 ( 摘要 )の データを\r\r[ R 08年 04月度 ] から [ R 08年 02月度 ] へ "
                     "移転させます\r\rよろしいですか\r\r"));
  }
};

TRELMONT_TEST_MAIN(TestJournalMonthMove)
#include "tst_journal_browser_move.moc"
