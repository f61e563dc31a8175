/*
 * Exercises saving, correcting, deleting and reading back vouchers against a temporary book,
 * comparing stored rows as pipe-joined strings. 伝票入力 turns a short row notation into save input,
 * 保存 posts it and hands back the journal number, and 明細 and 元帳 read what that number left in the
 * tables. Failures come from the global hook 記帳工程通知, which throws when the posting announces a
 * chosen step; comparing 帳簿内容 from before and after then shows whether the book was left whole.
 * The connection, 処理日付, the clock 仕訳時計 and the hook are shared globals, so the book must be built
 * before anything is posted, and a hook meant for a correction is installed after the first save.
 */
#include <QtTest>

#include "books/account_rules.h"
#include "books/voucher.h"
#include "books_fixture.h"
#include "common/tax.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/printing.h"
#include "posting_support.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;
using 帳簿試験::行一覧;

namespace {

// Parties 100001 and 200001 are the ones the data rows name, and 処理日付 is the same day as the
// R08/04/15 slips from 伝票入力. Changing any of them changes expected values further down.
void 準備() {
  年号表読込み();
  固定科目ID設定();
  処理日付 = "2026/04/15";
  設定値書込み("消費税端数処理", "切捨て");
  顧客登録("100001", "山田");
  db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名) VALUES ('200001', 'ｼｲﾚｻｷ', '仕入商事')");
}

// A voucher of the kind: rows "name|amount|tax" on the account vouchers,
// "借|name|amount" or "貸|name|amount" on the transfer slip.
伝票保存入力 伝票入力(const QString& 区分, const QString& 相手ID, const QStringList& 行一覧) {
  伝票保存入力 入力;
  入力.処理区分 = 区分;
  入力.入力モード = "通常入力";
  入力.月度 = testsupport::試験月度;
  入力.画面.年 = "R08";
  入力.画面.月 = "04";
  入力.画面.日 = "15";
  // The outer blanks here and in 摘要文2 matter: the stored texts are expected without them.
  入力.画面.摘要文 = " 試験の摘要 ";
  入力.相手ID = 相手ID;
  入力.摘要文2 = " 元帳の摘要 ";
  // The transfer slip bypasses the screen fields: its rows go through 振替仕訳配列作成 into 行指定. It
  // returns early, so 税率 stays unset and no rate memo is expected for this kind.
  if (区分 == "その他振替") {
    振替行 v;
    // Each side has its own counter, so debits and credits may be mixed in the notation while the
    // order within a side is kept. "借|A|30", "貸|B|10", "貸|C|20" fills debit row 0 and credit rows
    // 0 and 1.
    int 借 = 0, 貸 = 0;
    for (const QString& x : 行一覧) {
      const QStringList p = x.split('|');
      // The comma operator finishes the account assignment before the amount's index is stepped,
      // so both land on the same row. A test may give no more rows a side than 振替行 holds.
      if (p[0] == "借") v.借方科目[借] = p[1], v.借方金額[借++] = p[2];
      else v.貸方科目[貸] = p[1], v.貸方金額[貸++] = p[2];
    }
    入力.行指定 = 振替仕訳配列作成(v);
    return 入力;
  }
  // Each row goes onto the preset row of its account, else the first free one.
  const auto 枠 = 固定科目枠設定(区分);
  for (int r = 0; r < 科目行数; ++r) 入力.画面.種別名[r] = 枠[r].種別名;
  // Needed because the search for a free row looks at the preset names in 枠, not at what was
  // already written to 入力. Without these flags two accounts that are not preset would both land on
  // the first blank row.
  std::array<bool, 科目行数> 使用{};
  for (const QString& x : 行一覧) {
    const QStringList p = x.split('|');
    // Outer blanks are ignored but inner ones count, so cash must be spelled "現    金". This search
    // does not consult 使用: a preset account given twice would overwrite its own row, so name it
    // once per voucher.
    int r = 0;
    while (r < 科目行数 && 枠[r].種別名.trimmed() != p[0]) ++r;
    // Reaching 科目行数 means the account is not preset. The rows of a test must leave a blank row for
    // it, because r is used as an index straight afterwards.
    if (r == 科目行数)
      for (r = 0; r < 科目行数 && (使用[r] || !枠[r].種別名.trimmed().isEmpty());) ++r;
    使用[r] = true;
    入力.画面.種別名[r] = p[0];
    入力.画面.金額欄[r] = p[1];
    // value(2) yields an empty string for rows without a tax part, where p[2] would be out of
    // range.
    入力.画面.税金額欄[r] = p.value(2);
  }
  // The rate is typed as a percentage and stored as a fraction: "10" here is the "0.1" expected in
  // 税率MEMTBL.
  if (区分 == "他入金" || 区分 == "他出金" || 区分 == "口座の入金" || 区分 == "口座の出金") 入力.税率 = "10";
  return 入力;
}

// One string per line: account, counter account, side (1 debit, -1 credit), amount, taxed account,
// 担当者, 部門1, month. Sorting by rowid ties the comparison to the order of writing, and ifnull makes
// a NULL taxed account read like an empty one.
QStringList 明細(const QString& 番号) {
  return 行一覧("SELECT trim(科目ID), trim(相手科目ID), 貸借区分, 金額, trim(ifnull(税対応科目ID, '')), 担当者, 部門1, "
                "処理年月 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY rowid",
                {番号});
}

// The leading tag tells which ledger a row came from, and UNION ALL keeps duplicates, so a ledger
// row written twice would show. ?1 appears twice but is bound once.
QStringList 元帳(const QString& 番号) {
  return 行一覧("SELECT '売掛', 顧客ID, 摘要文, 処理年月 FROM 売掛元帳 WHERE 仕訳番号 = ?1 UNION ALL "
                "SELECT '買掛', 仕先ID, 摘要文, 処理年月 FROM 買掛元帳 WHERE 仕訳番号 = ?1",
                {番号});
}

// An empty string means the save was refused or failed; tests that expect a refusal check
// isEmpty().
QString 保存(const 伝票保存入力& 入力) {
  伝票保存結果 r;
  if (!伝票保存(入力, r)) return {};
  return r.仕訳番号;
}

}  // namespace

// Qt Test calls init and cleanup around every data row, not just every slot, so each row starts
// with a new book and its first voucher gets number 10000000.
class TestVoucherEngine : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    準備();
  }
  // Dropping the hook here covers tests that leave early on a failed check. The book is released
  // now because assigning a new one in init would build it while the old one still existed.
  void cleanup() {
    記帳工程通知 = nullptr;
    books_.reset();
  }

  // Every voucher kind writes its header, its lines in row order, its
  // sub-ledger row and, on the cash vouchers, the rate it was saved with.
  void savesEveryKind_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("ledger");
    QTest::addColumn<QString>("rate");
    // Tail shared by the expected lines: 担当者 0, 部門1 0, month. It starts with a bar, so "5000|" + m
    // gives "5000||0|0|202604" with no taxed account, while "100|6112" + m fills that field in.
    const QString m = "|0|0|202604";
    // Lines follow the screen rows, not the notation: 現金 is given second but sits on the earlier
    // row, so 1111 comes first. Each row writes two lines, the second with account and counter
    // account swapped and the side reversed.
    QTest::newRow("売掛入金") << "売掛入金" << "100001" << QStringList{"受取手形|3,000", "現    金|5000"}
                              << QStringList{"1111|1121|1|5000|" + m, "1121|1111|-1|5000|" + m,
                                             "1118|1121|1|3000|" + m, "1121|1118|-1|3000|" + m}
                              << QStringList{"売掛|100001|元帳の摘要|202604"} << "";
    QTest::newRow("売掛振替") << "売掛振替" << "100001" << QStringList{"前受金|2000"}
                              << QStringList{"1121|2117|1|2000|" + m, "2117|1121|-1|2000|" + m}
                              << QStringList{"売掛|100001|元帳の摘要|202604"} << "";
    QTest::newRow("買掛支払") << "買掛支払" << "200001" << QStringList{"当座預金|7000"}
                              << QStringList{"2112|1112|1|7000|" + m, "1112|2112|-1|7000|" + m}
                              << QStringList{"買掛|200001|元帳の摘要|202604"} << "";
    QTest::newRow("買掛振替") << "買掛振替" << "200001" << QStringList{"前払金|1500"}
                              << QStringList{"1211|2112|1|1500|" + m, "2112|1211|-1|1500|" + m}
                              << QStringList{"買掛|200001|元帳の摘要|202604"} << "";
    // A row with tax writes a second pair: 1000 goes 1111 against 6112, then 100 goes 1111 against
    // 2115, and both tax lines name 6112 as the account taxed.
    QTest::newRow("他入金") << "他入金" << "" << QStringList{"雑収入|1000|100"}
                            << QStringList{"1111|6112|1|1000|" + m, "6112|1111|-1|1000|" + m,
                                           "1111|2115|1|100|6112" + m, "2115|1111|-1|100|6112" + m}
                            << QStringList{} << "0.1";
    QTest::newRow("他出金") << "他出金" << "" << QStringList{"通信費|3000|300", "雑費|200"}
                            << QStringList{"5712|1111|1|3000|" + m, "1111|5712|-1|3000|" + m,
                                           "2115|1111|1|300|5712" + m, "1111|2115|-1|300|5712" + m,
                                           "5799|1111|1|200|" + m, "1111|5799|-1|200|" + m}
                            << QStringList{} << "0.1";
    // The row has no tax, yet the rate is still remembered, because the memo depends on the kind
    // of voucher and not on a tax amount.
    QTest::newRow("口座の入金") << "口座の入金" << "" << QStringList{"受取利息|500"}
                                << QStringList{"1112|6111|1|500|" + m, "6111|1112|-1|500|" + m} << QStringList{}
                                << "0.1";
    QTest::newRow("口座の出金") << "口座の出金" << "" << QStringList{"支払利息|800|80"}
                                << QStringList{"7111|1112|1|800|" + m, "1112|7111|-1|800|" + m,
                                               "2115|1112|1|80|7111" + m, "1112|2115|-1|80|7111" + m}
                                << QStringList{} << "0.1";
    // A transfer writes one line per entry instead of pairs. Each credit names the lone debit 5511
    // as its counter account, but the debit faces two credits and gets 9998.
    QTest::newRow("その他振替") << "その他振替" << ""
                                << QStringList{"借|給料手当|30,000", "貸|預り金|10000", "貸|未払金|20000"}
                                << QStringList{"5511|9998|1|30000|" + m, "2114|5511|-1|10000|" + m,
                                               "2113|5511|-1|20000|" + m}
                                << QStringList{} << "";
  }
  void savesEveryKind() {
    QFETCH(QString, kind);
    QFETCH(QString, party);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, ledger);
    QFETCH(QString, rate);
    // The clock's day differs from the slip's on purpose of the check below: the stored stamp
    // takes its date from the slip (04/15) and just the time, 09:30:05, from the clock.
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 20), QTime(9, 30, 5)); };
    const QString 番号 = 保存(伝票入力(kind, party, rows));
    QCOMPARE(番号, QString("10000000"));
    QCOMPARE(行一覧("SELECT 日付, 摘要文, 伝票番号, 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}),
             QStringList{"2026/04/15 09:30:05|試験の摘要|*00000|202604"});
    QCOMPARE(明細(番号), lines);
    QCOMPARE(元帳(番号), ledger);
    // Spelling NULL out separates a 予備 left NULL from one stored as an empty string. Kinds without
    // a rate must leave the whole table empty.
    QCOMPARE(行一覧("SELECT 仕訳番号, 税率, ifnull(予備, 'NULL') FROM 税率MEMTBL"),
             rate.isEmpty() ? QStringList{} : QStringList{番号 + "|" + rate + "|NULL"});
    QCOMPARE(FUN設定値読込み("最新記録仕訳番号"), 番号);
    // The kind is worked out again from the stored lines alone, which is what a later reopening
    // has to go by.
    QCOMPARE(FUN処理項目判定([&] {
               仕訳行配列 a;
               int16_t s = 0, d = 0;
               仕訳明細読込み(番号, a, s, d);
               return a;
             }()),
             kind);
    仕訳時計 = [] { return QDateTime::currentDateTime(); };
  }

  // What the rows show after a reload writes the same lines again, on every
  // kind, with the kind's preset rows in place.
  void reloadRoundTripsEveryKind_data() { savesEveryKind_data(); }
  void reloadRoundTripsEveryKind() {
    QFETCH(QString, kind);
    QFETCH(QString, party);
    QFETCH(QStringList, rows);
    const QString 番号 = 保存(伝票入力(kind, party, rows));
    仕訳行配列 保存行;
    int16_t 担当 = 0, 部門 = 0;
    int 行数 = 0;
    仕訳明細読込み(番号, 保存行, 担当, 部門, &行数);
    // Built with no rows, so it carries just the header; the amounts must come from the reloaded
    // journal.
    伝票保存入力 再 = 伝票入力(kind, party, {});
    再.入力モード = "修正入力1";
    再.修正中仕訳番号 = 番号;
    if (kind == "その他振替") {
      振替行 v;
      振替画面復元("修正入力1", 保存行, v);
      QVERIFY(振替行で再現可能(v, 保存行, 行数));
      再.行指定 = 振替仕訳配列作成(v);
    } else {
      伝票行 v;
      const auto 枠 = 固定科目枠設定(kind);
      // The preset names go in before the restore, as the stored accounts are to be laid out among
      // the kind's preset rows.
      for (int r = 0; r < 科目行数; ++r) v.種別名[r] = 枠[r].種別名;
      仕訳画面復元("修正入力1", kind, 保存行, v, 10);
      QVERIFY(伝票行で再現可能(kind, v, 保存行, 行数));
      再.画面.種別名 = v.種別名;
      再.画面.金額欄 = v.金額欄;
      再.画面.税金額欄 = v.税金額欄;
      QString 相手 = "x", メモ;
      掛相手読込み(番号, kind, 相手, メモ);
      if (!party.isEmpty()) QCOMPARE(相手, party);
    }
    // Read before the second save, because a correction replaces the lines under the same number.
    const QStringList 前 = 明細(番号);
    QCOMPARE(保存(再), 番号);
    QCOMPARE(明細(番号), 前);
  }

  // Journals the rows cannot hold are told apart from those they can.
  void rowsThatCannotHoldTheJournal_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("stored");  // "account|side|amount"
    QTest::addColumn<bool>("fits");
    // The four lines are two rows of 100 and 50. The repeated 1121 is merely the counter side; in
    // the next case 1111 itself repeats, and one row cannot hold both amounts.
    QTest::newRow("入金2行") << "売掛入金" << QStringList{"1111|1|100", "1121|-1|100", "1112|1|50", "1121|-1|50"} << true;
    QTest::newRow("同じ科目が2回") << "売掛入金" << QStringList{"1111|1|100", "1121|-1|100", "1111|1|50", "1121|-1|50"}
                                   << false;
    QTest::newRow("振替が売掛金に触れる")
        << "売掛振替" << QStringList{"1121|1|300", "9998|-1|300", "5714|1|100", "1121|-1|100"} << false;
    QTest::newRow("七つの科目") << "他出金"
                                << QStringList{"5711|1|1", "1111|-1|1", "5712|1|1", "1111|-1|1", "5713|1|1", "1111|-1|1",
                                               "5714|1|1", "1111|-1|1", "5716|1|1", "1111|-1|1", "5718|1|1", "1111|-1|1",
                                               "5799|1|1", "1111|-1|1"}
                                << false;
    QTest::newRow("振替1対2") << "その他振替" << QStringList{"5511|1|30", "2114|-1|10", "2113|-1|20"} << true;
    // Seven debits exceed what one side of the slip holds, although the journal balances at 7.
    QTest::newRow("振替7借方")
        << "その他振替"
        << QStringList{"5711|1|1", "5712|1|1", "5713|1|1", "5714|1|1", "5716|1|1", "5718|1|1", "5799|1|1", "2114|-1|7"}
        << false;
  }
  void rowsThatCannotHoldTheJournal() {
    QFETCH(QString, kind);
    QFETCH(QStringList, stored);
    QFETCH(bool, fits);
    // Counter accounts stay empty, so the verdict rests on accounts, sides and amounts.
    仕訳行配列 行;
    for (int k = 0; k < stored.size(); ++k) {
      const QStringList p = stored[k].split('|');
      行.科目ID[k] = p[0];
      行.貸借区分[k] = int16_t(p[1].toInt());
      行.金額[k] = p[2].toDouble();
    }
    if (kind == "その他振替") {
      振替行 v;
      振替画面復元("修正入力1", 行, v);
      // The array has a fixed number of slots, so the count of stored lines is passed beside it;
      // it lets the check notice lines the rows did not take up.
      QCOMPARE(振替行で再現可能(v, 行, int(stored.size())), fits);
      return;
    }
    伝票行 v;
    const auto 枠 = 固定科目枠設定(kind);
    for (int r = 0; r < 科目行数; ++r) v.種別名[r] = 枠[r].種別名;
    仕訳画面復元("修正入力1", kind, 行, v, 10);
    QCOMPARE(伝票行で再現可能(kind, v, 行, int(stored.size())), fits);
  }

  // A correction keeps its number and time of day, replaces its lines,
  // ledger row and rate memo, and moves to the month area it names.
  void correctionKeepsItsNumber() {
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 20), QTime(8, 1, 2)); };
    // This first voucher is a bystander: its rate memo of 0.1 must survive the correction of the
    // second one.
    保存(伝票入力("他入金", "", {"雑収入|1000|100"}));
    const QString 番号 = 保存(伝票入力("他入金", "", {"雑収入|2000|200"}));
    // Moving the clock on shows that a correction does not take a new time: the stamp stays
    // 08:01:02 while the day follows the slip to the 18th.
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 21), QTime(17, 0, 0)); };
    伝票保存入力 修正 = 伝票入力("口座の出金", "", {"支払利息|800|80"});
    修正.入力モード = "修正入力1";
    修正.修正中仕訳番号 = 番号;
    修正.画面.日 = "18";
    // The month area is named apart from the date, so a slip dated 2026/04/18 is stored under
    // 202605.
    修正.月度 = "202605";
    修正.税率 = "8";
    QCOMPARE(保存(修正), 番号);
    QCOMPARE(行一覧("SELECT 日付, 処理年月 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}),
             QStringList{"2026/04/18 08:01:02|202605"});
    QCOMPARE(明細(番号), (QStringList{"7111|1112|1|800||0|0|202605", "1112|7111|-1|800||0|0|202605",
                                       "2115|1112|1|80|7111|0|0|202605", "1112|2115|-1|80|7111|0|0|202605"}));
    QCOMPARE(行一覧("SELECT 仕訳番号, 税率 FROM 税率MEMTBL ORDER BY 1"),
             (QStringList{"10000000|0.1", 番号 + "|0.08"}));
    QCOMPARE(件数("SELECT COUNT(*) FROM 各月度の締日税率年度 WHERE 処理年月 = '202605'"), 1);
    仕訳時計 = [] { return QDateTime::currentDateTime(); };
  }

  // A failure anywhere in a correction leaves the old journal whole.
  void failedCorrectionKeepsTheOldJournal_data() {
    // The step strings must match what the posting announces to the hook, letter for letter. With
    // a misspelt one nothing would throw, the save would succeed and the test would fail.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("step");
    QTest::newRow("掛 削除") << "売掛入金" << "旧仕訳削除中";
    QTest::newRow("掛 書込み") << "売掛入金" << "仕訳データ書込中";
    QTest::newRow("掛 元帳") << "売掛入金" << "売掛帳へ書込中";
    QTest::newRow("現金 税率") << "他出金" << "付属データ書込中";
    QTest::newRow("振替 確定") << "その他振替" << "確定中";
  }
  void failedCorrectionKeepsTheOldJournal() {
    QFETCH(QString, kind);
    QFETCH(QString, step);
    const QStringList 行 = kind == "売掛入金" ? QStringList{"現    金|5000"}
                            : kind == "他出金" ? QStringList{"通信費|3000|300"}
                                               : QStringList{"借|給料手当|100", "貸|預り金|100"};
    const QString 番号 = 保存(伝票入力(kind, "100001", 行));
    const QStringList 前 = 帳簿内容();
    // Installed after the first save, which passes through the same steps and would otherwise fail
    // too.
    記帳工程通知 = [step](const QString& 場所) {
      if (場所 == step) throw db::DbError(db::ErrorKind::Other, 11, "試験の故障");
    };
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    auto 旧 = printing::システムプリンター設定(一覧);
    testsupport::MsgResponder 応答;
    伝票保存入力 修正 = 伝票入力(kind, "100001", 行);
    修正.入力モード = "修正入力1";
    修正.修正中仕訳番号 = 番号;
    // With an unchanged memo, a correction that had been written in part could look the same as
    // the old journal.
    修正.画面.摘要文 = "変えた";
    伝票保存結果 r;
    QVERIFY(!伝票保存(修正, r));
    printing::システムプリンター設定(旧);
    QCOMPARE(帳簿内容(), 前);
    // A transaction left open would swallow the next posting on this connection.
    QCOMPARE(共通接続.transactionDepth(), 0);
    // The failed step belongs in the detail, while the raw database text must stay out of the
    // message the user sees first.
    QVERIFY(応答.記録().at(0).詳細.contains(step));
    QVERIFY(!応答.記録().at(0).本文.contains("試験の故障"));
  }

  // A voucher into a month without area adds it inside its own posting: a
  // failed save leaves no area behind, a stored one leaves it.
  void newMonthAreaBelongsToThePosting() {
    // The areas end at 202603, so the April voucher has to create 202604 during its own save.
    testsupport::月度設定("202601", "202603");
    記帳工程通知 = [](const QString& 場所) {
      if (場所 == "売掛帳へ書込中") throw db::DbError(db::ErrorKind::Other, 11, "試験の故障");
    };
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    auto 旧 = printing::システムプリンター設定(一覧);
    testsupport::MsgResponder 応答;
    QVERIFY(保存(伝票入力("売掛入金", "100001", {"現    金|5000"})).isEmpty());
    printing::システムプリンター設定(旧);
    QCOMPARE(行一覧("SELECT max(処理年月) FROM 各月度の締日税率年度"), QStringList{"202603"});
    // A rollback restores tables but not variables, so the remembered latest month needs its own
    // check.
    QCOMPARE(最新処理年月, QString("202603"));
    記帳工程通知 = nullptr;
    QVERIFY(!保存(伝票入力("売掛入金", "100001", {"現    金|5000"})).isEmpty());
    QCOMPARE(行一覧("SELECT max(処理年月) FROM 各月度の締日税率年度"), QStringList{"202604"});
    QCOMPARE(最新処理年月, QString("202604"));
  }

  // Two workstations open one journal for correction; the second saves its
  // correction first. The first's save (or deletion) from its stale copy is
  // refused with the slip's number, the tables that differ behind the
  // detail button, and the book keeps the second's correction whole.
  void staleCopyIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("other");  // the second workstation's writes
    QTest::addColumn<QString>("act");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("table");
    // arg with two values replaces both markers in one pass, so passing "%1" as the first keeps
    // that marker in the text. %2 becomes 保存 or 削除 here, and the journal number is filled in at
    // the comparison.
    const QString 変更 = "伝票 (仕訳番号 = %1) は 他の端末で 変更されています\r\r%2しませんでした。もう一度 開いて下さい";
    QTest::newRow("売上") << "売上" << QStringList{"UPDATE 商品出納帳 SET 数量 = -3 WHERE 仕訳番号 = ?1"} << "保存"
                          << 変更.arg("%1", "保存") << "商品出納帳";
    QTest::newRow("仕入") << "仕入" << QStringList{"UPDATE 仕訳帳 SET 担当者 = 7 WHERE 仕訳番号 = ?1"} << "保存"
                          << 変更.arg("%1", "保存") << "仕訳帳";
    QTest::newRow("入金伝票") << "売掛入金" << QStringList{"UPDATE 主仕訳 SET 摘要文 = '訂正' WHERE 仕訳番号 = ?1"}
                              << "保存" << 変更.arg("%1", "保存") << "主仕訳";
    QTest::newRow("入金伝票の削除") << "売掛入金" << QStringList{"UPDATE 売掛元帳 SET 摘要文 = '訂正' WHERE 仕訳番号 = ?1"}
                                    << "削除" << 変更.arg("%1", "削除") << "売掛元帳";
    // One list serves both kinds; a delete on a table the journal never reached simply affects no
    // rows.
    const QStringList 削除{"DELETE FROM 主仕訳 WHERE 仕訳番号 = ?1", "DELETE FROM 仕訳帳 WHERE 仕訳番号 = ?1",
                           "DELETE FROM 売掛元帳 WHERE 仕訳番号 = ?1", "DELETE FROM 商品出納帳 WHERE 仕訳番号 = ?1"};
    const QString 削除済み = "伝票 (仕訳番号 = %1) は 他の端末で 削除されています\r\r保存しませんでした。";
    QTest::newRow("削除された売上") << "売上" << 削除 << "保存" << 削除済み << "主仕訳";
    QTest::newRow("削除された入金伝票") << "売掛入金" << 削除 << "保存" << 削除済み << "主仕訳";
  }
  void staleCopyIsRefused() {
    QFETCH(QString, kind);
    QFETCH(QStringList, other);
    QFETCH(QString, act);
    QFETCH(QString, text);
    QFETCH(QString, table);
    商品登録("P1", "洗剤");
    // Chooses between two posting routes: 伝票記帳実行 for sales and purchases, 伝票保存 for the receipt.
    // The local name hides the function 伝票, which is why the calls below are qualified.
    const bool 伝票 = kind == "売上" || kind == "仕入";
    伝票記帳入力 slip;
    if (kind == "売上") slip = 記帳試験::伝票("売上", "100001", {{"掛 売 上", "1000", "100"}}, {{"P1", 2, 1000, 1100}});
    else slip = 記帳試験::伝票("仕入", "200001", {{"買 掛 金", "1000", "100"}}, {{"P1", 1, 1000, 1100}});
    伝票保存入力 voucher = 伝票入力("売掛入金", "100001", {"現    金|5000"});
    伝票記帳結果 r;
    QString 番号;
    if (!伝票) 番号 = 保存(voucher);
    else if (伝票記帳実行(slip, r)) 番号 = r.仕訳番号;
    QVERIFY(!番号.isEmpty());

    // Has to be taken before the block below, as the save or deletion compares it with the book to
    // notice the other workstation's writes.
    const 仕訳指紋 読込時 = 仕訳指紋読取り(番号);  // the first workstation opens it
    {
      // A second connection to the same file plays the other workstation. The block commits and
      // closes it before the first one acts, so the refusal comes from the comparison and not from
      // a lock.
      db::Connection 他;
      他.open(共通接続.file());
      db::Transaction t(他);
      for (const QString& sql : other) db::exec(他, sql, {番号});
      t.commit();
    }
    // Taken after the other's writes: their state, not the original, is what must remain.
    const QStringList 他の訂正 = 帳簿内容();

    testsupport::MsgResponder 応答;
    bool ok = true;
    if (act == "削除") {
      確定後失敗 後続;
      // The fingerprint is the optional last argument; deletionIsAtomic leaves it out and deletes
      // without this comparison.
      ok = 伝票削除実行(番号, "202604", "202604", 後続, 読込時);
    } else if (伝票) {
      slip.入力モード = "修正入力1";
      slip.仕訳番号 = 番号;
      slip.画面.摘要文 = "メモの訂正";
      slip.読込時指紋 = 読込時;
      ok = 伝票記帳実行(slip, r);
    } else {
      voucher.入力モード = "修正入力1";
      voucher.修正中仕訳番号 = 番号;
      voucher.画面.摘要文 = "メモの訂正";
      voucher.読込時指紋 = 読込時;
      ok = !保存(voucher).isEmpty();
    }
    QVERIFY(!ok);
    QCOMPARE(応答.本文一覧(), QStringList{text.arg(番号)});
    QCOMPARE(応答.記録()[0].アイコン(), int(msgbox::vbExclamation));
    QVERIFY(応答.記録()[0].詳細.contains("仕訳番号 = " + 番号));
    QVERIFY2(応答.記録()[0].詳細.contains(table), qPrintable(応答.記録()[0].詳細));
    QCOMPARE(帳簿内容(), 他の訂正);
    QCOMPARE(共通接続.transactionDepth(), 0);
  }

  // The deletion takes the journal from every table with its activity
  // records, or nothing when a step fails.
  void deletionIsAtomic_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("成功") << "";
    QTest::newRow("活動情報で故障") << "活動情報削除中";
    QTest::newRow("確定で故障") << "確定中";
  }
  void deletionIsAtomic() {
    QFETCH(QString, step);
    const QString 番号 = 保存(伝票入力("売掛入金", "100001", {"現    金|5000"}));
    const QString 残す = 保存(伝票入力("売掛入金", "100001", {"現    金|700"}));
    db::exec(共通接続, "INSERT INTO 活動情報 (仕訳番号) VALUES (?)", {番号});
    db::exec(共通接続, "INSERT INTO 活動使用部品等 (仕訳番号) VALUES (?)", {番号});
    // The label is not deleted with the journal. It stays, and its 販売時仕訳ID is set to a single
    // blank, as checked at the end.
    db::exec(共通接続, "INSERT INTO バーコードラベル通常TBL (バーコード, 販売時仕訳ID) VALUES ('2000000000028', ?)", {番号});
    const QStringList 前 = 帳簿内容();
    記帳工程通知 = [step](const QString& 場所) {
      if (場所 == step) throw db::DbError(db::ErrorKind::Other, 12, "試験の故障");
    };
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"試験機"}, "試験機");
    auto 旧 = printing::システムプリンター設定(一覧);
    testsupport::MsgResponder 応答;
    確定後失敗 後続;
    // The result is kept in a variable so that the printer list is put back before any check can
    // leave the slot.
    const bool ok = 伝票削除実行(番号, "202604", "202604", 後続);
    printing::システムプリンター設定(旧);
    // 後続 is for trouble after the commit. A step that fails earlier is rolled back and reported by
    // the return value, so it stays empty in all three cases.
    QVERIFY(!後続);
    QCOMPARE(ok, step.isEmpty());
    if (!ok) {
      QCOMPARE(帳簿内容(), 前);
      return;
    }
    // A table name cannot be bound as a parameter, so it is put into the text while the number is
    // bound.
    for (const char* 表 : {"主仕訳", "仕訳帳", "売掛元帳", "活動情報", "活動使用部品等"})
      QCOMPARE(件数(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 仕訳番号 = ?").arg(QString::fromUtf8(表)), {番号}), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT 販売時仕訳ID FROM バーコードラベル通常TBL").toString(), QString(" "));
    QCOMPARE(明細(残す).size(), 2);
  }

  // Stored lines "account|side[|amount]"; after: the filled slots
  // "slot:account|amount|side" once duplicated accounts were merged, empty
  // when the lines stay as they were.
  void kindOfStoredLines_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("売上") << QStringList{"1121|1", "4112|-1"} << "売上" << QStringList{};
    QTest::newRow("仕入") << QStringList{"5211|1", "2112|-1"} << "仕入" << QStringList{};
    QTest::newRow("売掛入金") << QStringList{"1111|1", "1121|-1"} << "売掛入金" << QStringList{};
    QTest::newRow("売掛振替") << QStringList{"1121|1", "2117|-1"} << "売掛振替" << QStringList{};
    QTest::newRow("買掛支払") << QStringList{"2112|1", "1112|-1"} << "買掛支払" << QStringList{};
    QTest::newRow("買掛振替") << QStringList{"1211|1", "2112|-1"} << "買掛振替" << QStringList{};
    QTest::newRow("他出金") << QStringList{"5712|1", "1111|-1"} << "他出金" << QStringList{};
    QTest::newRow("口座の入金") << QStringList{"1112|1", "6111|-1"} << "口座の入金" << QStringList{};
    QTest::newRow("在庫調整") << QStringList{"1399|1", "9999|-1"} << "在庫調整" << QStringList{};
    QTest::newRow("その他振替") << QStringList{"5511|1", "2114|-1"} << "その他振替" << QStringList{};
    QTest::newRow("行無しはその他振替") << QStringList{} << "その他振替" << QStringList{};
    // 5211 decides the kind even when the bank account 1112 pays. In the next case 1111 decides
    // over 1399, which gives 在庫調整 when it stands against 9999.
    QTest::newRow("口座払いの仕入") << QStringList{"5211|1", "1112|-1"} << "仕入" << QStringList{};
    QTest::newRow("商品と現金は他出金") << QStringList{"1399|1", "1111|-1"} << "他出金" << QStringList{};
    QTest::newRow("売上科目の重複は合算しない")
        << QStringList{"1121|1|100", "4112|-1|60", "4112|-1|40"} << "売上" << QStringList{};
    // Amounts are added into the first slot of an account and later slots are cleared: 3000 + 2000
    // = 5000 in slot 0 for 1111, the same in slot 1 for 1121, and slots 2 and 3 are empty.
    QTest::newRow("売掛入金の二行を合算")
        << QStringList{"1111|1|3000", "1121|-1|3000", "1111|1|2000", "1121|-1|2000"} << "売掛入金"
        << QStringList{"0:1111|5000|1", "1:1121|5000|-1"};
    // Amounts are added without regard to side, and the last line's side wins: 1121 has 1000 debit
    // and 4000 credit, giving 5000 at -1. Slots are not closed up, so 1111 stays in slot 3.
    QTest::newRow("合算後の側は最後の行")
        << QStringList{"1121|1|1000", "2117|-1|1000", "1121|-1|4000", "1111|1|4000"} << "売掛入金"
        << QStringList{"0:1121|5000|-1", "1:2117|1000|-1", "3:1111|4000|1"};
    QTest::newRow("買掛の重複も合算") << QStringList{"2112|1|700", "1111|-1|700", "2112|1|300", "1111|-1|300"}
                                      << "買掛支払" << QStringList{"0:2112|1000|1", "1:1111|1000|-1"};
    // Cash alone repeating does not start a merge. In the next case 5712 repeats as well, and then
    // cash is merged along with it.
    QTest::newRow("税付き他入金は合算しない")
        << QStringList{"1111|1|1000", "6111|-1|1000", "1111|1|100", "2115|-1|100"} << "他入金" << QStringList{};
    QTest::newRow("他の科目が重なれば現金も合算")
        << QStringList{"5712|1|1000", "1111|-1|1000", "5712|1|500", "1111|-1|500"} << "他出金"
        << QStringList{"0:5712|1500|1", "1:1111|1500|-1"};
    QTest::newRow("口座と消費税の重複は合算しない")
        << QStringList{"1112|1|1100", "6111|-1|1000", "2115|-1|50", "2115|-1|50"} << "口座の入金" << QStringList{};
    QTest::newRow("口座の出金の重複を合算")
        << QStringList{"5712|1|800", "1112|-1|800", "5712|1|200", "1112|-1|200"} << "口座の出金"
        << QStringList{"0:5712|1000|1", "1:1112|1000|-1"};
    // Side 0 on the deciding account gives an empty kind, unlike a journal with no lines, which
    // counts as その他振替.
    QTest::newRow("売掛金の側0は空") << QStringList{"1121|0", "1111|1"} << "" << QStringList{};
    QTest::newRow("買掛金の側0は空") << QStringList{"2112|0", "1111|-1"} << "" << QStringList{};
    QTest::newRow("現金の側0は空") << QStringList{"1111|0", "1399|1"} << "" << QStringList{};
    QTest::newRow("口座の側0は空") << QStringList{"1112|0", "5511|1"} << "" << QStringList{};
    // The merge takes side 0 from the last 1121 line, so the summed line has no side and the kind
    // comes out empty.
    QTest::newRow("合算後の側0は空") << QStringList{"1111|1|2000", "1121|-1|1000", "1121|0|1000"} << ""
                                     << QStringList{"0:1111|2000|1", "1:1121|2000|0"};
  }
  void kindOfStoredLines() {
    QFETCH(QStringList, stored);
    QFETCH(QString, kind);
    QFETCH(QStringList, after);
    仕訳行配列 行;
    for (int k = 0; k < stored.size(); ++k) {
      行.科目ID[k] = stored[k].section('|', 0, 0);
      行.貸借区分[k] = int16_t(stored[k].section('|', 1, 1).toInt());
      // An entry without a third part gets amount 1.
      行.金額[k] = stored[k].count('|') > 1 ? stored[k].section('|', 2).toDouble() : 1;
    }
    // Lists a slot if its account, amount or side is set, with its index. A merged-away slot must
    // therefore be cleared in all three fields to vanish from the list.
    const auto 埋まり = [](const 仕訳行配列& a) {
      QStringList r;
      for (int k = 0; k < 仕訳行数; ++k)
        if (!a.科目ID[k].isEmpty() || a.金額[k] != 0 || a.貸借区分[k] != 0)
          r << QStringLiteral("%1:%2|%3|%4").arg(k).arg(a.科目ID[k]).arg(a.金額[k]).arg(a.貸借区分[k]);
      return r;
    };
    const QStringList 元 = 埋まり(行);
    // The const copy cannot be changed by the call, so it tests the kind on unmerged lines; the
    // writable array is merged in place. Both must name the same kind.
    const 仕訳行配列 写し = 行;
    QCOMPARE(FUN処理項目判定(写し), kind);
    QCOMPARE(FUN処理項目判定(行), kind);
    QCOMPARE(埋まり(行), after.isEmpty() ? 元 : after);
  }

  // A template: credit sides in slots 0.., debit sides in 6..; its texts;
  // blank where the template holds none.
  void templateReadBack() {
    db::exec(共通接続,
             "INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 摘要文, 借方科目, 貸方科目, 借方金額, 貸方金額, "
             "相手先コード, 掛摘要文) VALUES (3, '売掛入金', '月謝', '1111', '1121', '5,000', '5000', '100001', NULL)");
    簡単仕訳雛形 t;
    仕訳行配列 行;
    QVERIFY(簡単仕訳雛形読込み("3", t, 行));
    // The NULL 掛摘要文 comes back as one blank, and the debit amount stored as "5,000" reads as 5000
    // below.
    QCOMPARE(t.処理項目 + "|" + t.相手先コード + "|" + t.摘要文 + "|" + t.掛摘要文, QString("売掛入金|100001|月謝| "));
    QCOMPARE(行.科目ID[0] + "|" + QString::number(行.金額[0]) + "|" + QString::number(行.貸借区分[0]),
             QString("1121|5000|-1"));
    QCOMPARE(行.科目ID[6] + "|" + QString::number(行.金額[6]) + "|" + QString::number(行.貸借区分[6]),
             QString("1111|5000|1"));
    QVERIFY(!簡単仕訳雛形読込み("4", t, 行));
  }

  void retainedProfitJournalIsProtected() {
    // Arguments run number, month, debit account, credit account, amount. The pair 3299 and 3297
    // is protected in either direction, while 3297 against another account may be deleted.
    帳簿試験::仕訳("10000005", "202604", "3299", "3297", 100);
    帳簿試験::仕訳("10000006", "202604", "3297", "3299", 100);
    帳簿試験::仕訳("10000007", "202604", "1111", "3297", 100);
    QCOMPARE(FUN削除可能確認("10000005"), QString("不可"));
    QCOMPARE(FUN削除可能確認("10000006"), QString("不可"));
    QCOMPARE(FUN削除可能確認("10000007"), QString("可能"));
  }

  // The rate remembered at the save, else the rate in force on the date.
  void rateMemoReadBack() {
    db::Transaction t(共通接続);
    消費税率メモ書込み("10000009", "8");
    // The second write for a number replaces the first: one row remains, and 10 reads back as 0.1.
    消費税率メモ書込み("10000009", "10");
    t.commit();
    QCOMPARE(件数("SELECT COUNT(*) FROM 税率MEMTBL WHERE 仕訳番号 = '10000009'"), 1);
    QCOMPARE(FUN消費税率メモ読み込み("10000009", "2026/04/15"), 0.1);
    // No memo exists for this number and "ER" is not a date; the rate expected is that of
    // 2026/04/15, the day held in 処理日付.
    QCOMPARE(FUN消費税率メモ読み込み("10000001", "ER"), FUN適用税率("2026/04/15", "課税一般"));
  }
};

// The Q_OBJECT class is defined in a .cpp, so the moc output has to be included after it.
TRELMONT_TEST_GUILESS_MAIN(TestVoucherEngine)
#include "tst_voucher_engine.moc"
