/*
 * Checks the code behind a customer record against a test database: the checks before saving, the
 * save itself, the delete, the receivable balance and the points total. A test builds its own
 * TempBooks first, then puts rows in through the shared connection 共通接続, calls the function and
 * reads the tables back. MsgResponder records the text of message boxes and hands out queued
 * answers, so a refusal is judged by its text, its return value and the box named for the focus.
 * Several globals steer the results, so init sets them again before each test.
 */
#include <QDate>
#include <QtTest>

#include "common/globals.h"
#include "masters/customer_card.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// An entry that passes the checks as it stands, so a test can break one field and know the refusal
// comes from that field. The fields left out here (office and mobile telephone, district) may be
// empty.
顧客入力欄 良い欄() {
  顧客入力欄 欄;
  欄.氏名 = "山田 太郎";
  欄.読み仮名 = "ﾔﾏﾀﾞ ﾀﾛｳ";
  欄.電話番号 = "03-1234-5678";
  欄.担当者 = "1";
  欄.客層 = "A";
  欄.請求締日 = "20";
  return 欄;
}

// Writes the row with plain SQL, past the checks and the ID numbering of the save, so it can also
// play a customer stored by another workstation.
void 顧客(const QString& ID, const QString& 氏名, const QString& かな = "ｶﾅ") {
  db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名) VALUES (?, ?, ?)", {ID, 氏名, かな});
}

int 件数(const QString& sql, const QVariantList& p = {}) { return db::scalar(共通接続, sql, p).toInt(); }

}  // namespace

class TestCustomerCard : public QObject {
  Q_OBJECT
 private slots:
  // Qt Test calls init before each test function and each data row. Tests below switch 運用形態 to the
  // client and lower the capacity to 4, which would otherwise leak into the next test.
  void init() {
    運用形態 = "サーバー";
    本機担当ID = 1;
    顧客最大登録数 = 100;
  }

  // The checks refuse in their order, each with its text and its field.
  void presaveChecksRefuseInOrder_data() {
    QTest::addColumn<QString>("ID");
    QTest::addColumn<QString>("欄名");
    QTest::addColumn<QString>("値");
    QTest::addColumn<QString>("本文");
    QTest::addColumn<QString>("焦点");
    // This refusal names no box, so the focus result stays empty.
    QTest::newRow("フリー客の改名") << "100000" << "氏名" << "山田"
                              << "顧客コード [ 100000 ] の 氏名は [ フリー客 ] 又は [ 現金客 ] 以外には 変更出来ません"
                              << "";
    // A single blank counts as no name, and the focus goes to the search box rather than the name
    // box.
    QTest::newRow("氏名なし") << "100001" << "氏名" << " " << "表示する 顧客を 先に 指定してください" << "Txtかな名";
    QTest::newRow("読みなし") << "100001" << "読み仮名" << ""
                          << "読み仮名が 有りません\r\n\r\n(ｶﾅ小文字で 入力して下さい)" << "Txt読み仮名";
    // Hyphens are not counted: 03-1234-56789 holds 11 digits and is refused, while 03-1234-5678
    // holds 10 and passes although it is 12 characters long.
    QTest::newRow("電話11桁") << "100001" << "電話番号" << "03-1234-56789" << "電話番号は 10桁以内で 入力して下さい"
                           << "Txt電話番号";
    QTest::newRow("電話の文字") << "100001" << "電話番号" << "03/1234" << "電話番号は 数字 と [ - ] のみで 入力して下さい"
                            << "Txt電話番号";
    QTest::newRow("会社電話") << "100001" << "会社電話" << "a" << "会社の電話番号は 数字 と [ - ] のみで 入力して下さい"
                          << "Txt_会社電話";
    QTest::newRow("携帯") << "100001" << "携帯電話" << "090.1" << "携帯電番号は 数字 と [ - ] のみで 入力して下さい"
                        << "Txt携帯電話";
    QTest::newRow("地区の文字") << "100001" << "地区" << "x" << "地区コードが間違っています" << "Txt地区";
    // 7 passes the number check that stops x, then fails because no such district is stored.
    QTest::newRow("無い地区") << "100001" << "地区" << "7" << "地区コードで 該当する地区が有りません" << "Txt地区";
    QTest::newRow("担当者なし") << "100001" << "担当者" << "" << "担当者がセットされてません" << "Txt担当者";
    QTest::newRow("無い担当者") << "100001" << "担当者" << "9" << "担当者コードが間違っています" << "Txt担当者";
    QTest::newRow("客層の小文字") << "100001" << "客層" << "a"
                              << "客層には ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい" << "Txt客層";
    // Two capitals, yet refused, so testing for letters alone is not enough.
    QTest::newRow("客層ZA") << "100001" << "客層" << "ZA"
                          << "客層には ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい" << "Txt客層";
    QTest::newRow("締日の文字") << "100001" << "請求締日" << "x" << "請求締日は数字で入力して下さい" << "Txt請求締日";
    QTest::newRow("締日32") << "100001" << "請求締日" << "32" << "請求締日が間違っています" << "Txt請求締日";
  }
  void presaveChecksRefuseInOrder() {
    QFETCH(QString, ID);
    QFETCH(QString, 欄名);
    QFETCH(QString, 値);
    QFETCH(QString, 本文);
    QFETCH(QString, 焦点);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    顧客入力欄 欄 = 良い欄();
    // 対象 and 名 run in parallel and must keep the same order. A field name missing from 名 would
    // give index -1 and write outside the array.
    QString* 対象[] = {&欄.氏名, &欄.読み仮名, &欄.電話番号, &欄.会社電話, &欄.携帯電話, &欄.地区, &欄.担当者, &欄.客層, &欄.請求締日};
    const QStringList 名{"氏名", "読み仮名", "電話番号", "会社電話", "携帯電話", "地区", "担当者", "客層", "請求締日"};
    *対象[名.indexOf(欄名)] = 値;
    // The last check's fault never shows before the first one.
    if (欄名 != "請求締日") 欄.請求締日 = "x";
    QString 焦点結果;
    QCOMPARE(FUN保存前点検(ID, 欄, 焦点結果), int16_t(1));
    // The list must hold exactly one text: the checking stops at the first fault although the
    // closing day is wrong too.
    QCOMPARE(msg.本文一覧(), QStringList{本文});
    QCOMPARE(焦点結果, 焦点);
  }

  void presaveChecksPassAndRepair() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    QString 焦点;
    顧客入力欄 欄 = 良い欄();
    欄.携帯電話 = "090-1234-56789";  // no length rule there
    欄.請求締日 = " ";
    // The comma expression yields 欄 itself, not a copy, so the repairs made inside the check can
    // be seen afterwards.
    QCOMPARE(FUN保存前点検("100000", (欄.氏名 = "現金客", 欄), 焦点), int16_t(0));
    QCOMPARE(欄.請求締日, QString("00"));
    // A reading with other characters is refused once and converted.
    欄.読み仮名 = "やまだ　タロウ";
    QCOMPARE(FUN保存前点検("100001", 欄, 焦点), int16_t(1));
    // Hiragana, full-width katakana and the full-width space all end as half-width. The repaired
    // value is written back, which is why the second call passes.
    QCOMPARE(欄.読み仮名, QString("ﾔﾏﾀﾞ ﾀﾛｳ"));
    QCOMPARE(FUN保存前点検("100001", 欄, 焦点), int16_t(0));
    // The same reading as another customer asks; No refuses.
    顧客("100001", "山田", "ﾔﾏﾀﾞ ﾀﾛｳ");
    msg.消去();
    // The answers are used in order: No for the first call, Yes for the second.
    msg.答え({msgbox::vbNo, msgbox::vbYes});
    QCOMPARE(FUN保存前点検("100002", 欄, 焦点), int16_t(1));
    QCOMPARE(msg.本文一覧().first(), QString("ﾔﾏﾀﾞ ﾀﾛｳ  は コード番号  100001 で 既に登録済みですが\r\nよろしいですか"));
    QCOMPARE(焦点, QString("Txt読み仮名"));
    QCOMPARE(FUN保存前点検("100002", 欄, 焦点), int16_t(0));
    // On a client the staff always ends as the workstation's.
    運用形態 = "クライアント";
    本機担当ID = 1;
    欄.担当者 = "";
    QCOMPARE(FUN保存前点検("100002", 欄, 焦点), int16_t(0));
    // Joins code and name to check both at once: the empty staff field was filled with 1 from
    // 本機担当ID and with the name 担当者1.
    QCOMPARE(欄.担当者 + 欄.担当者名, QString("1担当者1"));
  }

  // A new customer goes in under a fresh ID when the one drawn at the start
  // was taken meanwhile; a named row is rewritten; the capacity refuses.
  void saveInsertsWithoutOverwritingOrUpdates() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    // Stands in for an existing table that the save has to drop.
    db::exec(共通接続, "CREATE TABLE 全顧客 (x)");
    顧客基本データー r;
    顧客基本データー変数消去(r);
    r.氏名 = "新規";
    r.読み = "ｼﾝｷ";
    QCOMPARE(顧客基本データー保存(r, "100001", "202501", true), QString("100001"));
    QCOMPARE(db::scalar(共通接続, "SELECT 登録年月 FROM MT_顧客台帳 WHERE 顧客ID = '100001'").toString(), QString("202501"));
    QCOMPARE(件数("SELECT COUNT(*) FROM sqlite_master WHERE name = '全顧客'"), 0);
    顧客("100002", "他の端末");
    r.氏名 = "二人目";
    QCOMPARE(顧客基本データー保存(r, "100002", "202501", true), QString("100003"));
    QCOMPARE(db::scalar(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = '100002'").toString(), QString("他の端末"));
    r.氏名 = "改名";
    // The month 209912 is passed but must not be stored: an update keeps the month of the first
    // registration, 202501.
    QCOMPARE(顧客基本データー保存(r, "100001", "209912", false), QString("100001"));
    QCOMPARE(db::scalar(共通接続, "SELECT 氏名 || 登録年月 FROM MT_顧客台帳 WHERE 顧客ID = '100001'").toString(),
             QString("改名202501"));
    // Four rows exist by now, 100000 to 100003, so the table is full. The empty ID makes this a
    // new customer even with false as the last argument, and an empty result reports the refusal.
    顧客最大登録数 = 4;
    QCOMPARE(顧客基本データー保存(r, "", "202501", false), QString());
    QCOMPARE(msg.本文一覧(), QStringList{"登録するｽﾍﾟｰｽがいっぱいになりました"});
    QCOMPARE(件数("SELECT COUNT(*) FROM MT_顧客台帳"), 4);
  }

  void deleteTakesDependantsInOneTransaction() {
    testsupport::TempBooks books;
    顧客("100001", "消す");
    for (const char* 表 : {"顧客家族", "保有商品", "クレジット欄", "購入記録"})
      db::exec(共通接続, "INSERT INTO " + QString::fromUtf8(表) + " (顧客ID) VALUES ('100001'), ('100002')");
    db::exec(共通接続, "INSERT INTO 活動情報 (登録番号, 顧客ID) VALUES ('1', '100001'), ('2', '100002')");
    // This table has no customer ID. Its rows can be reached only through the 登録番号 in 活動情報, so
    // those numbers are needed before that table is emptied.
    db::exec(共通接続, "INSERT INTO 活動使用部品等 (登録番号) VALUES ('1'), ('2')");
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 仕客ID) VALUES ('1', '100001')");
    // A failure at the last step leaves everything in place.
    db::exec(共通接続,
             "CREATE TRIGGER 妨害 BEFORE DELETE ON MT_顧客台帳 BEGIN SELECT RAISE(ABORT, 'x'); END");
    // RAISE(ABORT) undoes only its own statement. The rows deleted earlier come back only because
    // the whole transaction is rolled back.
    QVERIFY_THROWS_EXCEPTION(db::DbError, 顧客削除("100001"));
    QCOMPARE(件数("SELECT COUNT(*) FROM 顧客家族 WHERE 顧客ID = '100001'"), 1);
    QCOMPARE(件数("SELECT COUNT(*) FROM 商品出納帳 WHERE 仕客ID = '100001'"), 1);
    db::exec(共通接続, "DROP TRIGGER 妨害");
    顧客削除("100001");
    for (const char* 表 : {"顧客家族", "保有商品", "クレジット欄", "購入記録", "活動情報", "MT_顧客台帳"})
      QCOMPARE(件数("SELECT COUNT(*) FROM " + QString::fromUtf8(表) + " WHERE 顧客ID = '100001'"), 0);
    QCOMPARE(件数("SELECT COUNT(*) FROM 顧客家族"), 1);
    QCOMPARE(件数("SELECT COUNT(*) FROM 活動使用部品等"), 1);
    // The goods ledger line is not deleted but handed over to customer 100000.
    QCOMPARE(件数("SELECT COUNT(*) FROM 商品出納帳 WHERE 仕客ID = '100000'"), 1);
  }

  void receivableHistoryAndPoints() {
    testsupport::TempBooks books;
    売掛金科目ID = "1130";
    // Starts at 9 so that both results, 0 and 1, are seen to be written by the call.
    int16_t 有無 = 9;
    QCOMPARE(FUN売掛残高取得("100001", 有無), 0.0);
    QCOMPARE(有無, int16_t(0));
    const QString 今日 = QDate::currentDate().toString("yyyy/MM/dd");
    const QString 昔 = QDate::currentDate().addDays(-400).toString("yyyy/MM/dd");
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月, 日付) VALUES ('1', '202604', ?), ('2', '202604', ?)", {今日, 昔});
    db::exec(共通接続,
             "INSERT INTO 仕訳帳 (仕訳番号, 処理年月, 科目ID, 金額, 貸借区分) VALUES ('1', '202604', '1130', 1000, 1), "
             "('2', '202604', '1130', 1000, -1)");
    db::exec(共通接続, "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID) VALUES ('1', '100001'), ('2', '100001')");
    // 1000 × 1 + 1000 × -1 gives 0. The flag 有無 is what tells a settled account from a customer
    // without any journal.
    QCOMPARE(FUN売掛残高取得("100001", 有無), 0.0);
    QCOMPARE(有無, int16_t(1));
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 仕客ID, ポイント数) VALUES ('1', '100001', '12'), ('1', '100001', '3'), "
             "('2', '100001', '50'), ('1', '100002', '7')");
    // 12 + 3 = 15: the 50 points belong to the journal 400 days old, the 7 to another customer.
    QCOMPARE(FUNポイント数合計("100001"), 15);
    QCOMPARE(FUNポイント数合計("100009"), 0);
  }

  // The window is now less 365 days to the second: a journal at exactly
  // that moment is out, one a second later is in, a future one is in.
  void pointWindowToTheSecond_data() {
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("points");
    QTest::newRow("a day earlier") << "2025/04/14 10:20:31" << 0;
    QTest::newRow("the cut-off second") << "2025/04/15 10:20:30" << 0;
    QTest::newRow("the same day, earlier") << "2025/04/15 09:00:00" << 0;
    QTest::newRow("a second later") << "2025/04/15 10:20:31" << 5;
    QTest::newRow("future") << "2026/05/01 09:00:00" << 5;
  }
  void pointWindowToTheSecond() {
    QFETCH(QString, date);
    testsupport::TempBooks books;
    ポイント集計時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 20, 30)); };
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月, 日付) VALUES ('1', '202604', ?)", {date});
    // Two halves show that the sum is rounded, not the parts: 2.5 + 2.5 is 5, while rounding each
    // first would give 4 or 6.
    db::exec(共通接続, "INSERT INTO 商品出納帳 (仕訳番号, 仕客ID, ポイント数) VALUES ('1', '100001', '2.5'), ('1', '100001', '2.5')");
    const int32_t r = FUNポイント数合計("100001");
    // The clock is a global and is put back before the comparison, because QTEST leaves the
    // function when it fails.
    ポイント集計時計 = [] { return QDateTime::currentDateTime(); };
    QTEST(int(r), "points");
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestCustomerCard)
#include "tst_customer_card.moc"
