/*
 * Checks how a screen entry is turned into the slots of a journal, four slots for a row with tax
 * and two for a row without. The tests fill a 画面仕訳入力, pass it to 画面仕訳配列作成 and compare the slots or
 * the header values it gives back. Before each test init() opens a fresh book, sets the fixed
 * account IDs and pins the clock, so the expected times are constant.
 */
#include <QtTest>

#include "books/fixed_accounts.h"
#include "books/journal_lines.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

// "{名}" in an expected slot stands for a fixed account's ID, "{行}" for the
// row's own account.
QString 記号解決(QString t, const QString& 行科目) {
  // QtTest runs a _data function before init(), so the fixed IDs are not yet set for the test when
  // the expected rows are written. The pointers are followed here, at comparison time, when the
  // globals hold this book's IDs.
  const std::pair<const char*, const QString*> 表[] = {
      {"{現金}", &現金科目ID},   {"{売掛金}", &売掛金科目ID}, {"{買掛金}", &買掛金科目ID}, {"{仕入}", &仕入科目ID},
      {"{商品}", &商品科目ID},   {"{消費税}", &消費税科目ID}, {"{口座}", &主力口座科目ID}, {"{割賦売掛金}", &割賦売掛金科目ID}};
  for (const auto& [名, 値] : 表) t.replace(QString::fromUtf8(名), *値);
  return t.replace("{行}", 行科目);
}

QString 枠(const 仕訳行配列& a, int k) {
  // An empty account leaves nothing between its commas, so an untouched slot reads ",,0,0,".
  return QStringLiteral("%1,%2,%3,%4,%5")
      .arg(a.科目ID[k], a.相手科目ID[k])
      .arg(a.貸借区分[k])
      .arg(a.金額[k])
      .arg(a.税対応科目ID[k]);
}

画面仕訳入力 一行の画面(const QString& 種別名, const QString& 金額, const QString& 税) {
  画面仕訳入力 画面;
  画面.年 = "2026";
  // Month and day are unpadded, and slip number and memo carry outer blanks, because
  // headerOfTheJournal checks which of them are padded, trimmed or left alone.
  画面.月 = "4";
  画面.日 = "5";
  画面.伝票番号 = " 12 ";
  画面.摘要文 = " 摘要 ";
  画面.種別名[0] = 種別名;
  画面.金額欄[0] = 金額;
  画面.税金額欄[0] = 税;
  return 画面;
}

}  // namespace

class TestJournalLines : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;

 private slots:
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
    固定科目ID設定();
    // A journal that has no stored time takes its time from this clock, so it gets 14:05:33.
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 5), QTime(14, 5, 33)); };
  }
  void cleanup() { books.reset(); }

  // One row of amount 1000 and tax 50 of each kind: the four slots it fills
  // (account, counter account, side, amount, tax account).
  void eachKindFillsItsPairs_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("expected");
    // Cash takes amount and tax together, 1000 + 50 = 1050, against 1000 on the sales account and
    // 50 on the tax account. Slot 2 has no account and amount 0, but its side and tax account are
    // still set.
    QTest::newRow("売上") << "売上" << "現金売上"
                          << QStringList{"{現金},{行},1,1050,", "{行},{現金},-1,1000,", ",{行},1,0,{行}",
                                         "{消費税},{現金},-1,50,{行}"};
    // The mirror of the sale: 1000 and the tax of 50 stand on side 1 against a single line of 1050
    // on side -1.
    QTest::newRow("仕入") << "仕入" << "買 掛 金"
                          << QStringList{"{仕入},{行},1,1000,", "{行},{仕入},-1,1050,", "{消費税},{行},1,50,{行}",
                                         ",{仕入},-1,0,{行}"};
    // The tax is not added to the amount here. The same two accounts are filled once with 1000 and
    // once with 50, so each pair balances by itself.
    QTest::newRow("売掛入金") << "売掛入金" << "現    金"
                              << QStringList{"{行},{売掛金},1,1000,", "{売掛金},{行},-1,1000,",
                                             "{行},{売掛金},1,50,{行}", "{売掛金},{行},-1,50,{行}"};
    QTest::newRow("売掛振替") << "売掛振替" << "前受金"
                              << QStringList{"{売掛金},{行},1,1000,", "{行},{売掛金},-1,1000,",
                                             "{売掛金},{行},1,50,{行}", "{行},{売掛金},-1,50,{行}"};
    QTest::newRow("買掛支払") << "買掛支払" << "現    金"
                              << QStringList{"{買掛金},{行},1,1000,", "{行},{買掛金},-1,1000,",
                                             "{買掛金},{行},1,50,{行}", "{行},{買掛金},-1,50,{行}"};
    QTest::newRow("買掛振替") << "買掛振替" << "未払金"
                              << QStringList{"{行},{買掛金},1,1000,", "{買掛金},{行},-1,1000,",
                                             "{行},{買掛金},1,50,{行}", "{買掛金},{行},-1,50,{行}"};
    // The second pair runs between cash and the tax account; the row's own account appears there
    // in the last field alone.
    QTest::newRow("他入金") << "他入金" << "雑収入"
                            << QStringList{"{現金},{行},1,1000,", "{行},{現金},-1,1000,", "{現金},{消費税},1,50,{行}",
                                           "{消費税},{現金},-1,50,{行}"};
    // The expense paid in cash: expense and cash, then tax and cash.
    QTest::newRow("他出金") << "他出金" << "前払金"
                            << QStringList{"{行},{現金},1,1000,", "{現金},{行},-1,1000,", "{消費税},{現金},1,50,{行}",
                                           "{現金},{消費税},-1,50,{行}"};
    QTest::newRow("口座の入金") << "口座の入金" << "雑収入"
                                << QStringList{"{口座},{行},1,1000,", "{行},{口座},-1,1000,",
                                               "{口座},{消費税},1,50,{行}", "{消費税},{口座},-1,50,{行}"};
    QTest::newRow("口座の出金") << "口座の出金" << "前払金"
                                << QStringList{"{行},{口座},1,1000,", "{口座},{行},-1,1000,",
                                               "{消費税},{口座},1,50,{行}", "{口座},{消費税},-1,50,{行}"};
    // The tax of a stock adjustment has no accounts; the posting refuses it.
    QTest::newRow("在庫調整") << "在庫調整" << "残高"
                              << QStringList{"{商品},{行},1,1000,", "{行},{商品},-1,1050,", ",{行},1,50,{行}",
                                             ",{商品},-1,0,{行}"};
    // A kind without a rule of its own still sets amounts, sides and the tax account, but leaves
    // account and counter account empty.
    QTest::newRow("他の区分") << "その他振替" << "現    金"
                              << QStringList{",,1,1000,", ",,-1,1000,", ",,1,50,{行}", ",,-1,50,{行}"};
  }
  void eachKindFillsItsPairs() {
    QFETCH(QString, kind);
    QFETCH(QString, account);
    QFETCH(QStringList, expected);
    仕訳行配列 a;
    QString 日付, 伝票番号, 摘要文;
    画面仕訳配列作成("", 一行の画面(account, "1,000", "50"), kind, 日付, 伝票番号, 摘要文, a);
    const QString 行科目 = FUN科目ID取得(account);
    // Without this check a name that is not found could give an empty ID, and the slots would then
    // be compared against empty accounts.
    QCOMPARE(行科目.trimmed().size(), 4);
    for (int k = 0; k < 4; ++k) QCOMPARE(枠(a, k), 記号解決(expected[k], 行科目));
    for (int k = 4; k < 仕訳行数; ++k) QCOMPARE(枠(a, k), QString(",,0,0,"));
  }

  // Empty amount boxes are skipped even with a tax; the next row's lines
  // follow directly. A tax of 0 still makes its pair; signs stay.
  void rowsFollowEachOther() {
    // Row 0 has no tax and fills slots 0 and 1. Row 1 has a tax of 80 but no amount, so it takes
    // no slot. Row 2 with tax "0" fills slots 2 to 5, which leaves slot 6 free.
    画面仕訳入力 画面 = 一行の画面("現金売上", "12,345", "");
    画面.種別名[1] = "掛 売 上";
    画面.税金額欄[1] = "80";
    画面.種別名[2] = "掛 売 上";
    画面.金額欄[2] = "-500";
    画面.税金額欄[2] = "0";
    仕訳行配列 a;
    QString 日付, 伝票番号, 摘要文;
    画面仕訳配列作成("", 画面, "売上", 日付, 伝票番号, 摘要文, a);
    QCOMPARE(a.金額[0], 12345.0);
    QCOMPARE(a.金額[1], 12345.0);
    QCOMPARE(a.科目ID[2], 売掛金科目ID);
    QCOMPARE(a.金額[2], -500.0);
    QCOMPARE(a.金額[3], -500.0);
    QCOMPARE(a.科目ID[5], 消費税科目ID);
    QCOMPARE(a.金額[5], 0.0);
    QVERIFY(!a.行有り(6));
    // Six rows with tax use every slot.
    for (int r = 0; r < 科目行数; ++r) 画面.種別名[r] = "掛 売 上", 画面.金額欄[r] = "1", 画面.税金額欄[r] = "1";
    画面仕訳配列作成("", 画面, "売上", 日付, 伝票番号, 摘要文, a);
    // Six rows of four slots end at index 23, where the tax line of the last row stands.
    QCOMPARE(a.科目ID[23], 消費税科目ID);
  }

  // The date with padded month and day and the time of the first save; the
  // slip number untouched, the memo trimmed.
  void headerOfTheJournal() {
    仕訳行配列 a;
    QString 日付, 伝票番号, 摘要文;
    画面仕訳配列作成("10000005", 一行の画面("現金売上", "1", ""), "売上", 日付, 伝票番号, 摘要文, a);
    QCOMPARE(日付, QString("2026/04/05 14:05:33"));
    QCOMPARE(伝票番号, QString(" 12 "));
    QCOMPARE(摘要文, QString("摘要"));
    // The stored header has another day and another time. The day is taken from the screen and the
    // time from the stored row, so 2026/03/01 09:10:11 becomes 2026/04/05 09:10:11 and a changed
    // journal keeps its time.
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付) VALUES ('10000005', '2026/03/01 09:10:11')");
    画面仕訳配列作成("10000005", 一行の画面("現金売上", "1", ""), "売上", 日付, 伝票番号, 摘要文, a);
    QCOMPARE(日付, QString("2026/04/05 09:10:11"));
    // 10000006 has no header row, so the pinned clock answers.
    QCOMPARE(FUN仕訳時刻取得("10000006"), QString("14:05:33"));
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestJournalLines)
#include "tst_journal_lines.moc"
