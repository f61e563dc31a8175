/*
 * Checks the staff ID kept in the workstation's numbered records, the storing and checking of the
 * usage password, and the rule for when it is asked. The password sits in the books' settings as a
 * salted hash, so tests go through the check function and look at the stored text only to see that
 * it changed or hides the password. Each test has its own temporary books.
 */
#include <QtTest>

#include <optional>

#include "common/globals.h"
#include "common/password_hash.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "settings/machine_usage.h"
#include "tests/support/fixture.h"
#include "tests/support/mount_list.h"
#include "tests/support/test_main.h"

class MachineUsageTest : public QObject {
  Q_OBJECT
 private slots:
  void recordTwoRoundTrips() {
    testsupport::TempBooks books;
    // Neither start value is a valid result, so the reading must itself set 0 and "" when there is
    // no file.
    int flag = -1;
    QString id = "x";
    担当ID読込み(flag, id);  // no file yet
    QCOMPARE(flag, 0);
    QCOMPARE(id, "");
    dbps::書込み(1, {"一", 7});
    担当ID書き込み(1, "12");
    担当ID読込み(flag, id);
    QCOMPARE(flag, 1);
    QCOMPARE(id, "12");
    QCOMPARE(dbps::読込み(1).文字欄, "一");  // the other records stay
  }

  void passwordIsHashed() {
    testsupport::TempBooks books;
    // Outer blanks are dropped, but all 20 digits count: the 19-digit try below must fail.
    使用用途パスワード保存(" 12345678901234567890 ");
    const QString stored = FUN設定値読込み("営業マン設定用PSW");
    QVERIFY(!stored.contains("1234"));
    QVERIFY(使用用途パスワード有り());
    QVERIFY(使用用途パスワード照合("12345678901234567890"));
    QVERIFY(!使用用途パスワード照合("1234567890123456789"));
    使用用途パスワード保存("12345678901234567890");
    QVERIFY(FUN設定値読込み("営業マン設定用PSW") != stored);  // salted
    使用用途パスワード保存("  ");
    // A blank password is stored as one space and means none is set; even an empty try does not
    // match it.
    QCOMPARE(FUN設定値読込み("営業マン設定用PSW"), " ");
    QVERIFY(!使用用途パスワード有り());
    QVERIFY(!使用用途パスワード照合(""));
  }

  // A password an older book kept in clear is still accepted, and its hash
  // takes its place at the first right answer; a wrong one changes nothing.
  void clearPasswordIsHashedAtItsFirstCheck() {
    testsupport::TempBooks books;
    設定値書込み("営業マン設定用PSW", "abc123");
    QVERIFY(!使用用途パスワード照合("abc124"));
    QCOMPARE(FUN設定値読込み("営業マン設定用PSW"), "abc123");
    QVERIFY(使用用途パスワード照合(" abc123 "));
    const QString stored = FUN設定値読込み("営業マン設定用PSW");
    QVERIFY2(password_hash::有効(stored), qPrintable(stored));
    QVERIFY(!stored.contains("abc"));
    QVERIFY(使用用途パスワード照合("abc123"));
    QVERIFY(!使用用途パスワード照合("abc124"));
  }

  void askedOnlyOnANetworkFolderWithAPassword_data() {
    QTest::addColumn<bool>("network");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("asked");
    QTest::newRow("local, set") << false << "1234" << false;
    QTest::newRow("network, blank") << true << "" << false;
    QTest::newRow("network, set") << true << "1234" << true;
  }
  void askedOnlyOnANetworkFolderWithAPassword() {
    QFETCH(bool, network);
    QFETCH(QString, password);
    QFETCH(bool, asked);
    testsupport::TempBooks books;
    std::optional<testsupport::ネットワーク上の機械> 網;
    if (network) 網.emplace();
    // Saving "" sets no password, so the second network row expects no question.
    使用用途パスワード保存(password);
    QCOMPARE(使用用途パスワード要求(), asked);
  }
};

TRELMONT_TEST_GUILESS_MAIN(MachineUsageTest)
#include "tst_machine_usage.moc"
