/*
 * Checks the texts offered to the user: the month and fiscal-year lists in era notation, the hints
 * for input boxes, and the colour number that comes back from a dialog. The list tests load the
 * era table, then build month areas with 月度設定, and the month list also needs its journals from
 * 仕訳設定. The hint test relies on accounts set up by a support function, and the colour test
 * replaces the dialog handler with its own, so no real dialog is needed.
 */
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/month_lists.h"
#include "common/settings.h"
#include "platform/dialogs.h"
#include "tests/support/fixture.h"
#include "tests/support/hint_accounts.h"
#include "tests/support/test_main.h"

namespace {

// Steps through calendar months in yyyymm form; 201812 gives 201901, with the zero kept so that
// text comparison in the loop below stays correct.
QString 次月(const QString& 年月) {
  const int y = 年月.left(4).toInt(), m = 年月.right(2).toInt();
  return QString("%1%2").arg(m == 12 ? y + 1 : y).arg(m == 12 ? 1 : m + 1, 2, 10, QChar('0'));
}

// Replaces the month areas by from..to; the fiscal-year labels follow the
// setting 年度設定方式 as the month-area screens store them.
void 月度設定(const QString& from, const QString& to, const QString& 決算月日 = "0331") {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  // An empty from leaves the table without rows, which is how yearList tests books with no month
  // areas.
  if (!from.isEmpty())
    for (QString m = from; m <= to; m = 次月(m))
      db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, '', ?, 0)",
               {m, 決算月日});
  t.commit();
  // Labels are filled in by a second pass, because FUN処理年度 needs the closing dates of rows already
  // stored. The months are collected first, so the updates do not run while the result is still
  // being read.
  db::Query q(共通接続, "SELECT 処理年月 FROM 各月度の締日税率年度");
  QStringList months;
  while (q.next()) months << q.text("処理年月");
  for (const QString& m : months)
    db::exec(共通接続, "UPDATE 各月度の締日税率年度 SET 処理年度 = ? WHERE 処理年月 = ?", {FUN処理年度(m), m});
}

// Replaces the journals (the starter book may hold an opening journal).
void 仕訳設定(const QStringList& months) {
  db::exec(共通接続, "DELETE FROM 主仕訳");
  int n = 0;
  // An empty entry becomes a journal whose month and date are both NULL. Otherwise the journal is
  // dated the first of its month: 200904 gives 2009/04/01.
  for (const QString& m : months)
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月, 日付) VALUES (?, ?, ?)",
             {QString::number(++n), m.isEmpty() ? QVariant() : QVariant(m),
              m.isEmpty() ? QVariant() : QVariant(m.left(4) + "/" + m.mid(4) + "/01")});
}

}  // namespace

class TestMonthLists : public QObject {
  Q_OBJECT
 private slots:
  void monthList_data() {
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("journals");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QStringList>("expected");
    const QStringList 開始年度 = {"H 21年 04月", "H 21年 05月", "H 21年 06月", "H 21年 07月"};
    // The earliest journal month counts as the opening and is left out: with journals in 200904
    // and 200906 the list starts at 200905.
    QTest::newRow("after the opening journal month")
        << "200904" << "200907" << QStringList{"200904", "200906"} << "200907" << 開始年度.mid(1);
    QTest::newRow("only the opening month: the upper month alone")
        << "200904" << "200907" << QStringList{"200904"} << "200904" << QStringList{"H 21年 04月"};
    QTest::newRow("no journal lists every month area") << "200904" << "200907" << QStringList{} << "200907"
                                                       << 開始年度;
    QTest::newRow("upper month cuts the list") << "200904" << "200907" << QStringList{} << "200905"
                                               << 開始年度.mid(0, 2);
    // The upper month only cuts, it does not extend: after the opening in 200905 there remain
    // 200906 and 200907, although 201012 was asked for.
    QTest::newRow("upper month beyond the latest area") << "200904" << "200907" << QStringList{"200905"}
                                                        << "201012" << 開始年度.mid(2);
    // When nothing lies between the opening month and the upper month, the list falls back to the
    // upper month alone, so it still has one entry.
    QTest::newRow("journals only after the upper month")
        << "200904" << "200907" << QStringList{"200907"} << "200905" << QStringList{"H 21年 05月"};
    QTest::newRow("journals without a month are no first month")
        << "200904" << "200907" << QStringList{"", "200905"} << "200907" << 開始年度.mid(2);
    QTest::newRow("upper month before every area") << "202604" << "202606" << QStringList{} << "202603"
                                                   << QStringList{"R 08年 03月"};
    // The era is chosen by month: Reiwa began on 1 May 2019, so April is still H 31 and May is R
    // 01.
    QTest::newRow("across the change of era")
        << "201903" << "201906" << QStringList{} << "201906"
        << QStringList{"H 31年 03月", "H 31年 04月", "R 01年 05月", "R 01年 06月"};
  }
  void monthList() {
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, journals);
    QFETCH(QString, upper);
    QFETCH(QStringList, expected);
    testsupport::TempBooks books;
    // The era table is loaded before the list is built, since the expected texts depend on it.
    年号表読込み();
    月度設定(from, to);
    仕訳設定(journals);
    QCOMPARE(処理年月リスト項目(upper), expected);
  }

  void yearList_data() {
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("March closing, named by the opening year")
        << "開始月の年" << "0331" << "202304" << "202503" << QStringList{"R05", "R06"};
    QTest::newRow("March closing, named by the closing year")
        << "終了月の年" << "0331" << "202304" << "202503" << QStringList{"R06", "R07"};
    // Four months touch two fiscal years: January to March 2024 close in 2024, R06, and April
    // already belongs to the year closing in 2025, R07.
    QTest::newRow("part of a fiscal year") << "終了月の年" << "0331" << "202401" << "202404"
                                           << QStringList{"R06", "R07"};
    // A fiscal year gets a single era name. 2019 appears as H31 although the era changed during
    // it, and 2020 follows as R02.
    QTest::newRow("December closing across the change of era")
        << "終了月の年" << "1231" << "201801" << "202012" << QStringList{"H30", "H31", "R02"};
    QTest::newRow("December closing, opening-year rule")
        << "開始月の年" << "1231" << "201801" << "201812" << QStringList{"H29"};
    QTest::newRow("no month areas") << "終了月の年" << "0331" << "" << "" << QStringList{};
  }
  void yearList() {
    QFETCH(QString, rule);
    QFETCH(QString, closing);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);
    testsupport::TempBooks books;
    年号表読込み();
    // Must come before 月度設定, which stores the labels by the rule in force at that moment.
    設定値書込み("年度設定方式", rule);
    月度設定(from, to, closing);
    QCOMPARE(処理年度リスト項目(), expected);
  }

  void inputHints_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // empty: no tip
    QTest::newRow("仕入 cash") << "仕入" << "現    金" << "現金で 仕入れた時 この欄に 入力します";
    QTest::newRow("仕入 payables") << "仕入" << "買 掛 金" << "掛で 仕入れた時 この欄に 入力します";
    QTest::newRow("売上 cash sale") << "売上" << "現金売上" << "現金で 販売した時 この欄に 入力します";
    QTest::newRow("売上 credit sale") << "売上" << "掛 売 上" << "掛で 販売した時 この欄に 入力します";
    QTest::newRow("売上 instalment") << "売上" << "割賦売上" << "クレジットで 販売した時 この欄に 入力します";
    QTest::newRow("売掛入金 cash") << "売掛入金" << "現    金"
                                   << "売掛金が 現金で入金になった時 この欄に 入力します";
    QTest::newRow("売掛入金 bank") << "売掛入金" << "当座預金"
                                   << "当座預金に 売掛入金が有った時 この欄に 入力します";
    QTest::newRow("売掛入金 bill") << "売掛入金" << "受取手形" << "売掛金を 手形で 受取った時 この欄に 入力します";
    QTest::newRow("売掛入金 discount") << "売掛入金" << "売上値引き" << "売掛金を 値引きした時 この欄に 入力します";
    QTest::newRow("買掛支払 cash") << "買掛支払" << "現    金" << "買掛金を 現金で支払った時 この欄に 入力します";
    QTest::newRow("買掛支払 cheque") << "買掛支払" << "当座預金"
                                     << "買掛金を 小切手で 支払った時 この欄に 入力します";
    QTest::newRow("買掛支払 bill") << "買掛支払" << "支払手形" << "買掛金を 手形で 支払った時 この欄に 入力します";
    QTest::newRow("買掛支払 rebate") << "買掛支払" << "仕入割戻" << "買掛金を リベート相殺した時 この欄に 入力します";
    QTest::newRow("an account of another kind") << "仕入" << "掛 売 上" << "";
    // The blanks inside an account name are part of the match: the same account written 掛 売 上 has
    // a hint in the credit sale row above.
    QTest::newRow("name without its inner blanks") << "売上" << "掛売上" << "";
    QTest::newRow("kind without hints") << "在庫調整" << "現    金" << "";
    QTest::newRow("empty box") << "売上" << "" << "";
  }
  void inputHints() {
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    testsupport::TempBooks books;
    // Sets up the accounts that the hints are looked up by, so it has to run after the books are
    // opened and before the call.
    testsupport::入力欄説明科目設定();
    QCOMPARE(FUN入力欄説明(kind, text).value_or(QString()), expected);
  }

  void colourChoice_data() {
    QTest::addColumn<QVariant>("answer");  // null: cancelled
    QTest::addColumn<int>("expected");
    QTest::newRow("cancelled") << QVariant() << -1;
    QTest::newRow("black") << QVariant("0") << 0;
    // Red sits in the lowest byte of the colour number, so pure red is 255, or 0x0000FF. White
    // fills the three bytes and gives 16777215.
    QTest::newRow("red") << QVariant("255") << 255;
    QTest::newRow("white") << QVariant("16777215") << 16777215;
    QTest::newRow("an answer that is no colour") << QVariant("abc") << -1;
  }
  void colourChoice() {
    QFETCH(QVariant, answer);
    QFETCH(int, expected);
    // Starts at a value that is neither a colour nor the -1 for cancelled, so the check on asked
    // fails if no colour request arrives.
    int asked = -2;
    // Installing a handler returns the previous one, which is put back at the end because this one
    // refers to local variables. A null answer becomes nullopt, the dialog's sign for cancelled.
    const auto old = dialogs::設定([&](const dialogs::要求& r) -> std::optional<QString> {
      if (r.種類 == dialogs::要求::色) asked = r.初期色;
      if (answer.isNull()) return std::nullopt;
      return answer.toString();
    });
    QCOMPARE(FUN色選択(0x00FF00), expected);
    QCOMPARE(asked, 0x00FF00);
    dialogs::設定(old);
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestMonthLists)
#include "tst_month_lists.moc"
