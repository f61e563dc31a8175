/*
 * Checks the guard on changes to old months by comparing whole verdict texts, so wording, spacing
 * and the order of checks are pinned together. For one data row a test opens temporary books,
 * fills them through 帳簿, asks the guard for a verdict and compares it after 文 has flattened it to
 * one string. One group covers outright refusals under a month limit, the other two cover warnings
 * before saving and before deleting. Distances count back from the newest month area, so the
 * expected results hold only together with the months 帳簿 creates.
 */
#include <QtTest>

#include "books/old_month_guard.h"
#include "books/tests/books_fixture.h"
#include "common/month_areas.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace 帳簿試験;

namespace {

// Month areas 202504 to the newest, the fiscal year closing in March (so
// 202604 opens the year 2027); one journal "10" + month in every month but
// 202512, which stays empty.
void 帳簿(const QString& 最新) {
  月度作成("202504", 最新, 3);
  // Months are six-digit text, so < and <= follow the calendar. The last pass, one month past the
  // newest, writes nothing.
  for (QString m = "202504"; m <= FUN翌月(最新); m = FUN翌月(m))
    if (m != "202512" && m <= 最新) 仕訳("10" + m, m, "1111", "4111", 1);
}

// Joins verdict, heading and lines with '/'. Trailing empty strings are dropped, so a verdict
// without text becomes just 通過; an empty line in the middle would stay visible as a double slash.
QString 文(const 月度監視判定& r) {
  // Indexed by the integer value of 結果, so the labels must keep the order of that enum, and a new
  // kind of verdict needs a label here.
  const char* 種類[] = {"通過", "拒否", "警告"};
  QStringList s{QString::fromUtf8(種類[int(r.結果)]), r.見出し};
  for (const QString& l : r.行) s << l;
  while (!s.isEmpty() && s.last().isEmpty()) s.removeLast();
  return s.join('/');
}

const QString 連動 = "総ての月度の 決算書の数値が 連動して 変わります。";

}  // namespace

class TestOldMonthGuard : public QObject {
  Q_OBJECT
 private slots:
  void refusals_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("purpose");
    QTest::addColumn<QString>("result");
    const QString 保存不可 = "拒否/データの 保存は できません。/";
    const QString 削除不可 = "拒否/データの 削除は できません。/";
    // A limit of 100000 months rules out the age check, so this refusal comes from the opening
    // month alone.
    QTest::newRow("opening month, save") << "202504" << 100000 << "" << "保存"
                                         << 保存不可 + "R07年 04月度 の 月度は 指定できません";
    // 202504 lies 23 months before 202703, past the limit of 12 as well; the expected text shows
    // that the opening month is reported first.
    QTest::newRow("opening month, delete") << "202504" << 12 << "10202504" << "削除"
                                           << 削除不可 + "R07年 04月度 の 月度は 指定できません";
    // 202601 has its own journal, but the gap at 202512 blocks new entries after it. The delete
    // row below uses the same month and passes.
    QTest::newRow("empty month before")
        << "202601" << 100000 << "" << "保存"
        << 保存不可 + "R08年 01月度の 月度に データ入力する事は出来ません。/R07年 12月度の データが まだ 未入力です。";
    QTest::newRow("delete skips the month before") << "202601" << 100000 << "10202601" << "削除" << "通過";
    QTest::newRow("month after the opening month") << "202505" << 100000 << "" << "保存" << "通過";
    // 202603 is exactly 12 months before 202703 and is refused, while 202604, 11 months before,
    // passes: the limit itself already counts as too old.
    QTest::newRow("12 months back") << "202603" << 12 << "" << "保存"
                                    << 保存不可 +
                                           "[ R08年 03月度 ] の 月度では 登録や 修正、削除は 出来ません。/"
                                           "12ヶ月以上 さかのぼった月度へ データ登録は出来ません。";
    QTest::newRow("11 months back") << "202604" << 12 << "" << "保存" << "通過";
    // 22 months back passes here, so the limit argument decides and not a fixed 12.
    QTest::newRow("raised limit") << "202505" << 100000 << "10202505" << "保存" << "通過";
    // The target month 202702 is recent; the refusal comes from the month the journal is stored
    // in. Its wording differs from the refusal of a target month, and the wide space inside it is
    // part of the compared text.
    QTest::newRow("stored journal beyond the limit")
        << "202702" << 12 << "10202603" << "保存"
        << 保存不可 +
               "[ R08年 03月度 ] の 月度の　データは/修正、削除は 出来ません。/"
               "12ヶ月以上 さかのぼった月度のデータは 変更は出来ません。";
    QTest::newRow("recent journal moved beyond the limit")
        << "202603" << 12 << "10202702" << "保存"
        << 保存不可 +
               "[ R08年 03月度 ] の 月度では 登録や 修正、削除は 出来ません。/"
               "12ヶ月以上 さかのぼった月度へ データ登録は出来ません。";
    // 202704 has no month area yet, but 202703 before it holds a journal, so entry may run one
    // month ahead. 202705 fails because 202704 is empty.
    QTest::newRow("month after the newest") << "202704" << 12 << "" << "保存" << "通過";
    QTest::newRow("two after the newest")
        << "202705" << 12 << "" << "保存"
        << 保存不可 + "R09年 05月度の 月度に データ入力する事は出来ません。/R09年 04月度の データが まだ 未入力です。";
  }
  void refusals() {
    QFETCH(QString, month);
    QFETCH(int, limit);
    QFETCH(QString, journal);
    QFETCH(QString, purpose);
    QFETCH(QString, result);
    testsupport::TempBooks books;
    // The newest month is the same for the whole table; changing it shifts the distances the rows
    // rely on.
    帳簿("202703");
    QCOMPARE(文(変更可否判定(month, limit, journal, purpose)), result);
  }

  void saveWarnings_data() {
    QTest::addColumn<QString>("newest");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("result");
    const QString 前期変更 = "警告/前期の 決算年度のデータを 変更しようとしています。/";
    const QString 二月前 = "警告/２ヶ月以上前の 月度の データを 変更しようとしています。/";
    const QString 範囲 = "データ変更した月度 から R09年 03月度 まで/" + 連動;
    // 202603 belongs to the year closed in March, yet one month back stays silent for a new
    // journal. Two months back, in the next row, brings the closed-year warning.
    QTest::newRow("new, one back, earlier year") << "202604" << "202603" << "" << "通過";
    QTest::newRow("new, two back, earlier year")
        << "202604" << "202602" << ""
        << "警告/前期の 決算年度へデータを 登録しようとしています。/R08年 02月度の データを 登録すると/"
           "前年度の 決算内容が 変わってしまいます。/また データ変更した月度 から R08年 04月度 まで/" + 連動;
    // Also two months back, but 202701 and 202703 share a fiscal year, so the milder warning
    // without the closing figures is expected.
    QTest::newRow("new, two back, same year")
        << "202703" << "202701" << ""
        << "警告/２ヶ月以上前の 月度へ データを 登録しようとしています。/R09年 01月度の データとして 登録されます。";
    QTest::newRow("new, newest") << "202703" << "202703" << "" << "通過";
    // This judgement does not deal with months past the newest; whether entry there is possible is
    // tested in refusals.
    QTest::newRow("new, after the newest") << "202703" << "202704" << "" << "通過";
    // The target is one month back, but the journal comes from 202601 in the closed year, so its
    // stored month is enough to raise the warning.
    QTest::newRow("far earlier year, moved")
        << "202703" << "202702" << "10202601"
        << 前期変更 + "R08年 01月度の データを/R09年 02月度の データに 変更します。/" + 範囲;
    QTest::newRow("far earlier year, same month")
        << "202703" << "202601" << "10202601"
        << 前期変更 + "R08年 01月度の データを 変更すると/前年度の 決算内容が 変わってしまいます。/" + 範囲;
    QTest::newRow("far same year, moved")
        << "202703" << "202702" << "10202701" << 二月前 + "R09年 01月度の データを/R09年 02月度の データに 変更します。";
    QTest::newRow("far same year, same month") << "202703" << "202701" << "10202701"
                                               << 二月前 + "R09年 01月度の データを 変更します。";
    // The reverse move: a recent journal goes into the closed year and the target month raises the
    // warning. Two spaces stand before から here and one in 範囲; the comparison is exact, so keep
    // both.
    QTest::newRow("recent into a far earlier year")
        << "202703" << "202601" << "10202702"
        << 前期変更 +
               "R09年 02月度の データを/R08年 01月度の データに 変更します。/"
               "データ変更した月度  から R09年 03月度 まで/" + 連動;
    QTest::newRow("recent into a far month of the year")
        << "202703" << "202604" << "10202702" << 二月前 + "R09年 02月度の データを/R08年 04月度の データに 変更します。";
    // Both months are recent and in the same year, so neither age nor year applies; the change of
    // month by itself is announced.
    QTest::newRow("recent to another recent month")
        << "202703" << "202703" << "10202702"
        << "警告/データの 月度移動が 行なわれます。/R09年 02月度の データを/R09年 03月度の データに 変更します。";
    QTest::newRow("recent, same month") << "202703" << "202702" << "10202702" << "通過";
    // A move between the closed year's closing month and the newest month
    // changes the closed year however near it is.
    const QString 近い範囲 = "データ変更した月度  から R08年 04月度 まで/" + 連動;
    QTest::newRow("newest into the closed year's last month")
        << "202604" << "202603" << "10202604"
        << 前期変更 + "R08年 04月度の データを/R08年 03月度の データに 変更します。/" + 近い範囲;
    QTest::newRow("closed year's last month into the newest")
        << "202604" << "202604" << "10202603"
        << 前期変更 + "R08年 03月度の データを/R08年 04月度の データに 変更します。/" + 近い範囲;
    // The same journal edited in place passes, so the warning in the row above hangs on the move
    // between the two years.
    QTest::newRow("closed year's last month, same month") << "202604" << "202603" << "10202603" << "通過";
  }
  void saveWarnings() {
    QFETCH(QString, newest);
    QFETCH(QString, month);
    QFETCH(QString, journal);
    QFETCH(QString, result);
    testsupport::TempBooks books;
    帳簿(newest);
    // An empty journal number stands for a new entry; otherwise the guard looks up the month the
    // journal is stored in and weighs it against the target month.
    QCOMPARE(文(以前の月度変更判定(month, journal)), result);
  }

  // The table has no month column, because the delete check gets the month from the journal
  // itself: "10202601" is the one 帳簿 stored in 202601.
  void deleteWarnings_data() {
    QTest::addColumn<QString>("journal");
    QTest::addColumn<QString>("result");
    // 202601 is also more than two months back, but the closed-year wording wins over the plain
    // age wording.
    QTest::newRow("earlier year")
        << "10202601"
        << "警告/前期の 決算年度のデータを 削除しようとしています。/R08年 01月度の データを 削除すると/"
           "前年度の 決算内容が 変わってしまいます。/データ削除した月度 から R09年 03月度 まで/" + 連動;
    QTest::newRow("two back, same year")
        << "10202701" << "警告/２ヶ月以上前の 月度の データを 削除しようとしています。/R09年 01月度の データを 削除します。";
    QTest::newRow("one back") << "10202702" << "通過";
  }
  void deleteWarnings() {
    QFETCH(QString, journal);
    QFETCH(QString, result);
    testsupport::TempBooks books;
    帳簿("202703");
    QCOMPARE(文(以前の月度削除判定(journal)), result);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestOldMonthGuard)
#include "tst_old_month_guard.moc"
