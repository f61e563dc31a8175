#include <QtTest>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>

#include "books/journal_month_move.h"
#include "books/posting.h"
#include "books/retained_earnings.h"
#include "books/tests/books_fixture.h"
#include "books/ui/journal_browser_month_move.h"
#include "books/ui/old_month_guard_dialog.h"
#include "common/month_totals.h"
#include "tests/support/modal.h"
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

// Fiscal years ending in March: R08 02..03 closed, its profit carried
// forward by the transfer in R08 04; R08 04..06 open, R08 06 the newest.
void 決算済み帳簿() {
  月度作成("202602", "202606", 3);
  編集可能月数 = 12;
  db::exec(共通接続, "DELETE FROM 主仕訳");
  仕訳("10000001", "202603", "1111", "4111", 254600);
  仕訳("10000002", "202604", "1111", "4111", 382);
  仕訳("10000003", "202605", "1111", "4111", 1000);
  繰越利益へ振替処理("202603", "", "非表示");
}

// The carried-forward profit: the transfer journal's amount and month.
QStringList 繰越() {
  return 行一覧("SELECT 金額, 処理年月 FROM 仕訳帳 WHERE 科目ID = ? AND 相手科目ID = ?", {先期繰越金科目ID, 当期利益科目ID});
}

QByteArray 帳簿(const testsupport::TempBooks& b) {
  QFile f(b.bookFile());
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The month move of journal 番号 to 先 (a listed month) started with the
// button; the guard's dialog, when one comes up, is answered 続行 and its
// texts kept in 見た.
void 移転(const QString& 番号, const QString& 先, bool 続行, QStringList* 見た, bool* 監視 = nullptr) {
  JournalMonthMoveDialog d;
  d.開く(番号);
  d.Combo移転先年月->setCurrentText(FUN年月和暦表示(先));
  testsupport::開いたら残りは失敗<MonthGuardDialog>(
      [=](MonthGuardDialog* g) {
        if (見た)
          *見た << g->Labe_MSG1->text() << g->Labe_MSG2->text() << g->Labe_MSG3->text() << g->Labe_MSG4->text()
                << g->Labe_MSG5->text() << g->Label_KMS->text();
        QTest::mouseClick(続行 ? g->ComOK : g->ComNO, Qt::LeftButton);
      },
      監視);
  QTest::mouseClick(d.Com開始, Qt::LeftButton);
  QCoreApplication::processEvents();  // the answer's timer, when no dialog came up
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

  // Into a closed year and out of it, the old-month guard asks as for a
  // correction that moves the journal, before the move's own question.
  void closedYearMoveAsksTheGuard_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("texts");
    const QString 連動 = "総ての月度の 決算書の数値が 連動して 変わります。";
    QTest::newRow("April sale into March")
        << "10000002" << "202603"
        << QStringList{"前期の 決算年度のデータを 変更しようとしています。", "R08年 04月度の データを",
                       "R08年 03月度の データに 変更します。", "データ変更した月度 から R08年 06月度 まで", 連動,
                       "このまま 続行しますか ??"};
    QTest::newRow("recent sale into March")
        << "10000003" << "202603"
        << QStringList{"前期の 決算年度のデータを 変更しようとしています。", "R08年 05月度の データを",
                       "R08年 03月度の データに 変更します。", "データ変更した月度  から R08年 06月度 まで", 連動,
                       "このまま 続行しますか ??"};
    QTest::newRow("March sale out to May")
        << "10000001" << "202605"
        << QStringList{"前期の 決算年度のデータを 変更しようとしています。", "R08年 03月度の データを",
                       "R08年 05月度の データに 変更します。", "データ変更した月度 から R08年 06月度 まで", 連動,
                       "このまま 続行しますか ??"};
  }
  void closedYearMoveAsksTheGuard() {
    QFETCH(QString, journal);
    QFETCH(QString, target);
    QFETCH(QStringList, texts);
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    testsupport::BeepCounter beeps;
    決算済み帳簿();
    QStringList seen;
    bool 監視 = false;
    移転(journal, target, false, &seen, &監視);
    QVERIFY(監視);
    QCOMPARE(seen, texts);
  }

  // The move's guard opens centred over the move's own window (not hung
  // from its month list, which put it at the lower right), the focus mark
  // on the button it starts on.
  void theGuardStandsOverTheMove() {
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    testsupport::BeepCounter beeps;
    決算済み帳簿();
    JournalMonthMoveDialog d;
    d.開く("10000002");
    d.Combo移転先年月->setCurrentText(FUN年月和暦表示("202603"));
    d.move(150, 120);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QPoint 中心;
    QString 焦点;
    bool 印 = false, 開いた = false;
    testsupport::開いたら残りは失敗<MonthGuardDialog>(
        [&](MonthGuardDialog* g) {
          中心 = g->frameGeometry().center();
          QTRY_VERIFY(g->focusWidget());
          焦点 = g->focusWidget()->objectName();
          印 = g->testAttribute(Qt::WA_KeyboardFocusChange);
          QTest::mouseClick(g->ComNO, Qt::LeftButton);
        },
        &開いた);
    QTest::mouseClick(d.Com開始, Qt::LeftButton);
    QVERIFY(開いた);
    const QPoint 差 = 中心 - d.frameGeometry().center();
    QVERIFY2(差.manhattanLength() <= 4, qPrintable(QString("off the centre by %1, %2").arg(差.x()).arg(差.y())));
    QCOMPARE(焦点, QStringLiteral("ComOK"));
    QVERIFY(印);
  }

  // 戻る at the guard or No at the move's question leave the book as it
  // was, to the byte; 続行 and Yes move the journal and carry the closed
  // year's new profit forward.
  void closedYearMoveAnswers_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("goOn");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("carried");
    QTest::newRow("into March, 戻る") << "10000002" << "202603" << false << int(msgbox::vbYes) << QStringList{};
    QTest::newRow("into March, いいえ") << "10000002" << "202603" << true << int(msgbox::vbNo) << QStringList{};
    QTest::newRow("into March, はい") << "10000002" << "202603" << true << int(msgbox::vbYes)
                                     << QStringList{"254982|202604"};
    QTest::newRow("out of March, はい") << "10000001" << "202605" << true << int(msgbox::vbYes)
                                       << QStringList{"0|202604"};
  }
  void closedYearMoveAnswers() {
    QFETCH(QString, journal);
    QFETCH(QString, target);
    QFETCH(bool, goOn);
    QFETCH(int, answer);
    QFETCH(QStringList, carried);
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    testsupport::BeepCounter beeps;
    決算済み帳簿();
    QCOMPARE(繰越(), QStringList{"254600|202604"});
    const QString 元 = 行一覧("SELECT 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?", {journal}).value(0);
    const QByteArray 前 = 帳簿(books);
    answers.答え({answer});
    移転(journal, target, goOn, nullptr);
    QCOMPARE(answers.件数(), goOn ? 1 : 0);
    if (carried.isEmpty()) {
      QVERIFY(帳簿(books) == 前);
      QCOMPARE(月一覧(journal), (QStringList{元, 元}));
      return;
    }
    QCOMPARE(月一覧(journal), (QStringList{target, target}));
    QCOMPARE(繰越(), carried);
    QVERIFY2(科目月計照合(共通接続).isEmpty(), qPrintable(科目月計照合(共通接続).join('\n')));
  }

  // Within the open year the move asks only its own question, and the
  // closed year's carried-forward profit stays.
  void openYearMoveUnchanged() {
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    testsupport::BeepCounter beeps;
    決算済み帳簿();
    answers.答え({msgbox::vbYes});
    bool 監視 = true;
    移転("10000003", "202606", true, nullptr, &監視);
    QVERIFY(!監視);
    QCOMPARE(answers.件数(), 1);
    QVERIFY(answers.本文一覧().value(0).startsWith("仕訳番号 10000003 番"));
    QCOMPARE(月一覧("10000003"), (QStringList{"202606", "202606"}));
    QCOMPARE(繰越(), QStringList{"254600|202604"});
  }

  void question() {
    QCOMPARE(移転確認文("10000001", "摘要", "R 08年 04月", "R 08年 02月"),
             QString("仕訳番号 10000001 番\r\r摘要文 ( 摘要 )の データを\r\r[ R 08年 04月度 ] から [ R 08年 02月度 ] へ "
                     "移転させます\r\rよろしいですか\r\r"));
  }
};

TRELMONT_TEST_MAIN(TestJournalMonthMove)
#include "tst_journal_browser_move.moc"
