/*
 * Builds a starter book once with 立上ブック::作成 for month 202604 and checks its contents row by row
 * against fixed expectations. The shared connection is opened after the build and is used only for
 * reading, so those tests don't depend on one another's order. Tests that need another month, a
 * refused month or a second build make their own book in their own temporary directory. The lists
 * at the top drive the data-driven tests, one run per setting key or account name, and 全行 turns a
 * whole book into text so that two builds can be compared.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

#include "maintenance/starter_book.h"
#include "platform/db.h"
#include "tests/support/test_main.h"

namespace {

// Every key the program reads globally; a book must hold a row of each.
const char* const 全体設定項目[] = {
    "仕入先最大数", "顧客先最大数", "勘定科目最大数", "仕入累計清算月", "売上累計清算月", "請求書社名0",
    "請求書社名1", "請求書社名2", "請求書社名3", "請求書社名4", "請求書社名5", "請求書社名6",
    "請求書コメント1", "請求書コメント2", "請求書コメント3", "請求書用紙行数", "担当者名1", "担当者名2",
    "担当者名3", "担当者名4", "担当者名5", "請求書用紙種類", "請求書客名欄TOP", "請求書客名欄LEFT",
    "バージョンNO", "RND", "選択仕入先五十音順", "選択顧客五十音順", "選択顧客AB客", "選択文字サイズ", " ",
    "宛名ラベル規定値", "最新記録仕訳番号", "分類1", "分類2", "分類3", "小切手住所", "小切手社名",
    "小切手役職名", "小切手代表社名", "小切手金額欄位置X", "小切手金額欄位置Y", "小切手振出枠位置X",
    "小切手振出枠位置Y", "小切手振出年位置X", "小切手振出年位置Y", "小切手振出月位置X", "小切手振出月位置Y",
    "小切手振出日位置X", "小切手振出日位置Y", "小切手会社名位置X", "小切手会社名位置Y", "小切手渡り位置X",
    "小切手渡り位置Y", "小切手社名フォント名", "小切手社名図形", "小切手社名図形大きさW", "小切手社名図形大きさH",
    "小切手印字社名データ種", "小切手渡りの印字有無", "起動時予定表示", "起動時の日付選択", "営業マン設定用PSW",
    "品名IMEMODE", "自社郵便番号", "自社住所1", "自社住所2", "自社社名", "自社電話", "葉書郵便番号", "葉書住所1",
    "葉書住所2", "葉書社名", "葉書電話", "レシート郵便番号", "レシート住所1", "レシート住所2", "レシート社名",
    "レシート電話", "領収書社名", "領収書郵便番号", "領収書住所1", "領収書住所2", "領収書電話", "請求書控え発行",
    "請求書締め日", "請求書〆日印字", "摘要文_仕訳文利用", "税差異計算法", "顧客活動情報登録利用有無", "主力口座",
    "部門区分利用", "マスター一覧表示", "初期表品一覧表示", "バーコードラベル規定値", "バーコード利用有無",
    "バーコードラベル削除日数", "バーコードMAX", "管理商品登録時優先値", "保有商品登録自動起動",
    "保有商品登録低限金額", "請求書枠太さ比", "請求書項目フォント名", "請求書社名枠色", "請求書社名枠内色",
    "請求書枠色", "請求書項目枠内色", "請求書項目文字色", "請求書固定文字色", "請求書コメント位置X1",
    "請求書コメント位置X2", "請求書コメント位置X3", "請求書コメント色1", "請求書コメント色2", "請求書コメント色3",
    "顧客家族欄利用", "顧客保有商品欄利用", "顧客活動情報利用", "請求書ゼロ円金額表示有無", "販売価格入力優先順位",
    "商品検索既定フィールド", "請求書小計の摘要文表示有無", "消費税端数処理", "顧客呼出方式", "バーコード印刷用プリンタ",
    "ポイント利用有無", "仕入売上処理新旧FLAG", "売上の消費税計上既定値", "仕入の消費税計上既定値",
    "請求書商品税込み表示", "保有商品登録最大数", "請求書社名枠線太さ比", "見積書の用紙種類", "見積書の用紙向き",
    "見積書の控え印刷有無", "見積書の税込表示", "仮納品書の用紙種類", "仮納品書の用紙向き", "仮納品書の控え印刷有無",
    "仮納品書の税込表示", "宛名印刷葉書自社名有無", "宛名印刷葉書年賀普通区分", "DM印刷葉書自社名有無",
    "DM印刷葉書年賀普通区分", "DM印刷文面用紙サイズ", "年度設定方式", "デモ用データ有無",
};

// Keys kept per workstation: their rows come from the first write there.
const char* const 端末設定項目[] = {
    "売上処理繰返し", "カスタマディスプレィ利用", "COMポート設定値", "レシート印刷有無", "レシートの発行既定値",
    "ドロワー開く", "ドロワー種", "レシート紙幅", "レシート速度", "レシート簡易MD", "レシート初回印刷FLAG",
    "レシート幅", "レシート印刷速度", "納品書の発行有無", "納品書の発行既定値", "納品書の控え印刷有無",
    "納品書の税込表示", "納品書の用紙種類", "納品書の用紙向き",
};

// The names by which every screen finds the fixed accounts.
const char* const 固定科目名[] = {
    "現    金", "当座預金", "受取手形", "売 掛 金", "割賦売掛金", "商    品", "支払手形",
    "買 掛 金", "消 費 税", "先期繰越金", "先期利益", "当期利益", "現金売上", "掛 売 上",
    "割賦売上", "売上値引き", "仕    入", "仕入割戻", "諸    口", "残高",
};

// A NULL result reads as an empty string here, so a comparison with a non-empty expected text also
// fails when the value is NULL.
QString 文字(db::Connection& c, const QString& sql, const QVariantList& p = {}) {
  return db::scalar(c, sql, p).toString();
}

int 件数(db::Connection& c, const QString& sql, const QVariantList& p = {}) {
  return db::scalar(c, sql, p).toInt();
}

// Every row of every table, with the schema, as text.
QStringList 全行(const QString& file) {
  // Opens its own read-only connection, so a book that the test class already holds open can be
  // dumped as well.
  db::Connection c;
  c.open(file, db::OpenMode::ReadOnly);
  QStringList out;
  QStringList tables;
  {
    // SQLite keeps a NULL sql for the indexes it makes itself, hence the ifnull. The ordering by
    // type and name makes the dump independent of the order in which the objects were created.
    db::Query q(c, "SELECT name, ifnull(sql, '') FROM sqlite_master ORDER BY type, name");
    while (q.next()) {
      out << q.text(0) + ": " + q.text(1);
      // Only real tables are read for rows; views and indexes are covered by their definition text
      // alone.
      if (q.text(1).startsWith("CREATE TABLE")) tables << q.text(0);
    }
  }
  for (const QString& t : tables) {
    // a table kept in its key's order has no rowid and reads in that order
    const bool 行番号 = db::scalar(c, "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = ?", {t}).toInt() == 0;
    // Reading by rowid makes the stored order part of the comparison: the same rows written in
    // another order give a different dump. ORDER BY rowid would be an error on a table without
    // one.
    db::Query q(c, "SELECT * FROM " + db::識別子(t) + (行番号 ? " ORDER BY rowid" : ""));
    while (q.next()) {
      QStringList cells;
      for (int i = 0; i < q.columnCount(); ++i) {
        const QVariant v = q.value(i);
        // The type name goes in front of the value so that a text 1 and an integer 1 don't compare
        // equal, and NULL stays distinct from an empty text, which reads "QString:".
        cells << (v.isNull() ? QStringLiteral("NULL") : QString(v.typeName()) + ":" + v.toString());
      }
      out << t + "|" + cells.join('|');
    }
  }
  return out;
}

}  // namespace

// Qt Test runs initTestCase first and cleanupTestCase last. A slot ending in _data fills the table
// for the slot of the same name, which then runs once per row.
class TestStarterBook : public QObject {
  Q_OBJECT

  QTemporaryDir dir_;
  QString file_;
  db::Connection c_;

 private slots:
  // A failed check here makes Qt Test skip the remaining tests, as none of them has a book to
  // read. The file with the .part suffix must be gone once the build returns.
  void initTestCase() {
    QVERIFY(dir_.isValid());
    file_ = dir_.path() + "/財務.MDB";
    立上ブック::作成(file_, "202604");
    QVERIFY(!QFile::exists(file_ + ".part"));
    c_.open(file_);
  }
  void cleanupTestCase() { c_.close(); }

  void opensWhole() {
    // On a sound database integrity_check gives the single row "ok"; otherwise the first row is a
    // problem message, which the comparison then prints.
    QCOMPARE(文字(c_, "PRAGMA integrity_check"), QString("ok"));
    // In this mode the rollback journal is removed when a transaction ends. WAL mode would be
    // remembered in the file itself and bring companion files along with the book.
    QCOMPARE(文字(c_, "PRAGMA journal_mode").toLower(), QString("delete"));
  }

  // Checks a book built beforehand, whose path comes from the environment; without one the test is
  // skipped, not failed.
  void builtStarterIsCurrent() {
    const QString built = qEnvironmentVariable("TRELMONT_STARTER");
    if (built.isEmpty()) QSKIP("no built starter book given");
    db::Connection b;
    b.open(built, db::OpenMode::ReadOnly);
    QCOMPARE(文字(b, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'"), QString("13.5.00"));
    // With exactly one row, the month read next can't come from some other row. The expected month
    // is taken from the file's modification time, so a copy stamped in a later month would no
    // longer match.
    QCOMPARE(件数(b, "SELECT count(*) FROM 各月度の締日税率年度"), 1);
    // written on the build's day, for the month before it
    QCOMPARE(文字(b, "SELECT 処理年月 FROM 各月度の締日税率年度"),
             QFileInfo(built).lastModified().date().addMonths(-1).toString("yyyyMM"));
  }

  void defaultMonthIsTheMonthBefore_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QString>("month");
    QTest::newRow("december") << QDate(2026, 12, 18) << "202611";
    QTest::newRow("january: last year's december") << QDate(2027, 1, 1) << "202612";
    // February has no 31st, so stepping back a month must not carry the day along unchanged:
    // 2026-03-31 gives 202602, not a date that spills back into March.
    QTest::newRow("end of march") << QDate(2026, 3, 31) << "202602";
  }
  void defaultMonthIsTheMonthBefore() {
    QFETCH(QDate, day);
    QFETCH(QString, month);
    QCOMPARE(立上ブック::既定月度(day), month);
  }

  // The blanks inside names such as "現    金" are part of the name; the lookup is an exact match,
  // so a different number of blanks finds no row.
  void fixedAccountFoundOnce_data() {
    QTest::addColumn<QString>("name");
    for (const char* n : 固定科目名) QTest::newRow(n) << QString::fromUtf8(n);
  }
  void fixedAccountFoundOnce() {
    QFETCH(QString, name);
    QCOMPARE(件数(c_, "SELECT count(*) FROM MT_勘定科目 WHERE 科目名 = ?", {name}), 1);
    // the protected codes are the ones the upgrade marks, and only those
    QCOMPARE(文字(c_, "SELECT 固定科目 FROM MT_勘定科目 WHERE 科目名 = ?", {name}), QString("固定"));
  }

  // Closes the other direction of fixedAccountFoundOnce: that test shows each of the twenty names
  // on one marked row, and the twenty codes here leave no room for a further marked account.
  void fixedAccountCodes() {
    QStringList marked;
    db::Query q(c_, "SELECT 科目ID FROM MT_勘定科目 WHERE 固定科目 = '固定' ORDER BY 科目ID");
    while (q.next()) marked << q.text(0);
    QCOMPARE(marked.join(' '), QString("1111 1112 1118 1121 1122 1399 2111 2112 2115 3297 3298 3299 "
                                       "4111 4112 4113 4219 5211 5311 9998 9999"));
    QCOMPARE(文字(c_, "SELECT 科目ID FROM MT_勘定科目 WHERE 科目名 = '残高'"), QString("9999"));
    for (const char* n : {"当座預金", "売 掛 金", "割賦売掛金", "受取手形"})
      QVERIFY2(文字(c_, "SELECT 科目ID FROM MT_勘定科目 WHERE 科目名 = ?", {QString::fromUtf8(n)}).startsWith("11"), n);
    // the main bank account of the settings is an account of the chart
    QCOMPARE(件数(c_, "SELECT count(*) FROM MT_勘定科目 WHERE 科目名 = "
                      "(SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = '主力口座')"),
             1);
  }

  // What the account screens accept: names of at most 8 characters, unique;
  // readings of at most 10 half-width katakana.
  void chartWithinScreenRules() {
    QSet<QString> names;
    db::Query q(c_, "SELECT 科目ID, 科目カナ名, 科目名 FROM MT_勘定科目");
    // The range starts at ｦ, so half-width punctuation is refused, while the long-vowel mark and
    // the voicing marks pass. A voicing mark is a character of its own: ｶﾞ uses two of the ten.
    static const QRegularExpression kana(QStringLiteral("^[\\x{FF66}-\\x{FF9F}]{1,10}$"));
    while (q.next()) {
      const QString id = q.text(0);
      QVERIFY2(QRegularExpression("^[0-9]{4}$").match(id).hasMatch(), qPrintable(id));
      // The length counts blanks too: "現    金" takes six of the eight characters.
      QVERIFY2(q.text(2).size() <= 8, qPrintable(q.text(2)));
      QVERIFY2(!names.contains(q.text(2)), qPrintable(q.text(2)));
      names << q.text(2);
      QVERIFY2(kana.match(q.text(1)).hasMatch(), qPrintable(id + " " + q.text(1)));
    }
    // Duplicates were refused in the loop, so the size of the set is the number of accounts. A
    // missing limit would read as 0 and fail.
    QVERIFY(names.size() <= 文字(c_, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = '勘定科目最大数'").toInt());
  }

  // Checks that the preset rows refer only to accounts that exist, then that the sales presets
  // pair up with the right counter accounts.
  void presetsNameAccounts() {
    QCOMPARE(文字(c_, "SELECT group_concat(並順, ',') FROM (SELECT 並順 FROM 自動設定用_科目 ORDER BY 並順)"),
             QString("0,1,2,3,4,5"));
    const QStringList columns = {"売上", "仕入", "売掛入金", "売掛振替", "買掛支払", "買掛振替", "他入金",
                                 "他出金", "当座の入金", "当座の出金", "口座の入金", "口座の出金", "在庫調整",
                                 "売上相手科目"};
    for (const QString& col : columns) {
      db::Query q(c_, "SELECT " + col + " FROM 自動設定用_科目");
      while (q.next()) {
        const QVariant v = q.value(0);
        QVERIFY2(!v.isNull(), qPrintable(col));
        // One blank stands for "no account" in a preset; NULL is not accepted for that, and any
        // other value must be the code of exactly one account.
        if (v.toString() == " ") continue;
        QVERIFY2(件数(c_, "SELECT count(*) FROM MT_勘定科目 WHERE 科目ID = ?", {v}) == 1,
                 qPrintable(col + " " + v.toString()));
      }
    }
    // the fixed sales accounts against their fixed counter accounts
    db::Query q(c_, "SELECT s.科目名, a.科目名 FROM 自動設定用_科目 p JOIN MT_勘定科目 s ON s.科目ID = p.売上 "
                    "JOIN MT_勘定科目 a ON a.科目ID = p.売上相手科目 ORDER BY p.並順");
    // The inner joins drop presets whose sales or counter account is blank, so three of the six
    // rows remain here.
    QStringList pairs;
    while (q.next()) pairs << q.text(0) + ">" + q.text(1);
    QCOMPARE(pairs.join(','), QString("現金売上>現    金,掛 売 上>売 掛 金,割賦売上>割賦売掛金"));
    // every account of the sales class stands among the sales presets
    QCOMPARE(件数(c_, "SELECT count(*) FROM MT_勘定科目 WHERE 科目ID LIKE '41%' "
                      "AND 科目ID NOT IN (SELECT 売上 FROM 自動設定用_科目)"),
             0);
  }

  void globalKeyHasRow_data() {
    QTest::addColumn<QString>("key");
    for (const char* k : 全体設定項目) {
      const QString key = QString::fromUtf8(k);
      // A single blank is itself one of the keys, and it gets a readable tag because it would not
      // show in the test output.
      QTest::newRow(key == " " ? "(blank key)" : k) << key;
    }
  }
  void globalKeyHasRow() {
    QFETCH(QString, key);
    db::Query q(c_, "SELECT NO, 設定値, 初期値 FROM 各種設定値 WHERE 設定項目 = ?", {key});
    QVERIFY2(q.next(), "no row");
    // Numbers starting with A belong to the per-workstation rows, which workstationKeysHaveNoRow
    // expects to be absent altogether.
    QVERIFY(!q.text(0).startsWith('A'));
    QVERIFY(!q.text(1).isEmpty());  // an empty value is stored as one blank
    // In a new book each global setting still stands at its default, so the two columns must
    // agree.
    QCOMPARE(q.text(2), q.text(1));
  }

  void workstationKeysHaveNoRow() {
    QCOMPARE(件数(c_, "SELECT count(*) FROM 各種設定値 WHERE NO LIKE 'A%'"), 0);
    // Looks by key as well as by number: a workstation key stored under an ordinary number would
    // pass the count above but is caught here.
    for (const char* k : 端末設定項目)
      QVERIFY2(件数(c_, "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = ?", {QString::fromUtf8(k)}) == 0, k);
  }

  void settingsOfACleanBook_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::newRow("version") << "バージョンNO" << "13.5.00";
    QTest::newRow("write test") << "RND" << "0";
    QTest::newRow("no sample data") << "デモ用データ有無" << " ";
    QTest::newRow("fiscal year") << "年度設定方式" << "終了月の年";
    QTest::newRow("invoice closing day") << "請求書締め日" << "31";
    QTest::newRow("main bank") << "主力口座" << "当座預金";
    QTest::newRow("no barcode issued") << "バーコードMAX" << "0";
  }
  void settingsOfACleanBook() {
    QFETCH(QString, key);
    QFETCH(QString, value);
    // The count comes first because the value read next is a single one and would not reveal a
    // second row for the same key.
    QCOMPARE(件数(c_, "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = ?", {key}), 1);
    QCOMPARE(文字(c_, "SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = ?", {key}), value);
  }

  // Each query folds its rows into one text, so a missing, extra or changed row shows up in a
  // single comparison. In SQL, joining with || gives NULL if any part is NULL, and group_concat
  // skips such a row, so an unexpected NULL also alters the text.
  void seedRows_data() {
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("expected");
    // The parts run together: "M明明治1912/07/29" is the letter, the one-character name, the full
    // name and the end date. Dates written as yyyy/mm/dd sort correctly as text, and the current
    // era carries a far-off end date.
    QTest::newRow("eras") << "SELECT group_concat(年号名1 || 年号名2 || 年号名3 || 終了西暦年月日, ',') FROM "
                             "(SELECT * FROM 年号表 ORDER BY 終了西暦年月日)"
                          << "M明明治1912/07/29,T大大正1926/12/24,S昭昭和1989/01/07,H平平成2019/04/30,"
                             "R令令和9000/12/31";
    QTest::newRow("era numbers follow end dates")
        << "SELECT group_concat(NO, ',') FROM (SELECT NO FROM 年号表 ORDER BY 終了西暦年月日)" << "1,2,3,4,5";
    QTest::newRow("journals") << "SELECT group_concat(仕訳番号 || ' ' || 摘要文 || ' ' || 伝票番号, ',') FROM 主仕訳"
                              << "09999999 繰越し額 --------";
    QTest::newRow("no journal lines") << "SELECT count(*) FROM 仕訳帳" << "0";
    QTest::newRow("no goods") << "SELECT count(*) FROM MT_商品" << "0";
    QTest::newRow("no goods movements") << "SELECT count(*) FROM 商品出納帳" << "0";
    QTest::newRow("walk-in customer")
        << "SELECT group_concat(顧客ID || 顧客かな名 || 氏名 || 電話番号 || 郵便番号 || 訪問順, ',') FROM MT_顧客台帳"
        << "100000ﾌﾘｰｷｬｸフリー客000000000000001";
    // The brackets make a value of blanks visible; here the address must be exactly two blanks.
    QTest::newRow("cash supplier")
        << "SELECT group_concat(仕先ID || 仕先かな名 || 会社名 || '[' || 新住所 || ']' || 訪問順, ',') FROM MT_仕入先台帳"
        << "200000ﾌﾘｰｼｲﾚフリー仕入先[  ]1";
    // Four placeholder tables are read in one go. A second row in any of them would put a comma
    // into the text, so this also proves that each holds a single row.
    QTest::newRow("classification placeholders")
        << "SELECT (SELECT group_concat(分類1ID || かな1名 || '[' || 分類1名 || ']') FROM MT_分類1) || "
           "(SELECT group_concat(分類2ID || かな2名) FROM MT_分類2) || "
           "(SELECT group_concat(分類3ID || かな3名) FROM MT_分類3) || "
           "(SELECT group_concat(続柄ID || 続柄かな名) FROM MT_続柄)"
        << "0000-----[     ]0000---------0000-----0000-------";
    // "1部門111" reads as ID 1, name 部門1, order 1 and 予備 1.
    QTest::newRow("departments") << "SELECT group_concat(部門ID || 部門名 || 並順 || 予備, ',') FROM 部門A"
                                 << "1部門111,2部門221,3部門331";
    QTest::newRow("staff shown") << "SELECT count(*) FROM 担当者 WHERE 予備 IS NULL OR 予備 = '1'" << "1";
    // The names are joined without a separator, so the leading count of 12 is what fixes how many
    // units there are.
    QTest::newRow("units") << "SELECT count(*) || group_concat(単位名, '') FROM (SELECT * FROM 単位TBL ORDER BY 並順)"
                           << "12gKgcmm㎡個台枚箱ケース尾冊";
    QTest::newRow("tax classes") << "SELECT group_concat(区分ID || 区分名 || 並順, ',') FROM 課税区分TBL"
                                 << "1課税一般1,2非課税2";
    // Rates are stored as fractions, 0.1 for ten percent, each with the day it takes effect.
    QTest::newRow("general rates")
        << "SELECT group_concat(税率 || ' ' || 施行年月日, ',') FROM "
           "(SELECT * FROM 消費税率TBL WHERE 区分ID = 1 ORDER BY 施行年月日)"
        << "0.05 1997/04/01,0.08 2014/04/01,0.1 2019/10/01";
    // SQLite writes a real zero as "0.0" and an integer zero as "0", so the expected text also
    // fixes the storage type.
    QTest::newRow("untaxed rate") << "SELECT group_concat(税率 || ' ' || 施行年月日) FROM 消費税率TBL WHERE 区分ID = 2"
                                  << "0.0 1990/04/01";
    // The zero-padded numbers compare correctly as text. A hundred distinct ones between 0001 and
    // 0100 means the numbering runs without gaps.
    QTest::newRow("phrases") << "SELECT count(*) || ' ' || min(番号) || ' ' || max(番号) || ' ' || "
                                "count(DISTINCT 番号) || ' ' || count(DISTINCT ID) FROM 摘要文"
                             << "100 0001 0100 100 100";
  }
  void seedRows() {
    QFETCH(QString, sql);
    QFETCH(QString, expected);
    QCOMPARE(文字(c_, sql), expected);
  }

  void monthArea_data() {
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("firstDay");
    QTest::newRow("test month") << "202604" << "2026" << "2026/04/01";
    QTest::newRow("january") << "202701" << "2027" << "2027/01/01";
    // The book closes its year on 1231, so December still belongs to its own calendar year and
    // 202701 already to 2027.
    QTest::newRow("closing month") << "202512" << "2025" << "2025/12/01";
  }
  void monthArea() {
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, firstDay);
    QTemporaryDir d;
    const QString f = d.path() + "/財務.MDB";
    立上ブック::作成(f, month);
    db::Connection c;
    c.open(f, db::OpenMode::ReadOnly);
    db::Query q(c, "SELECT 処理年月, 処理年度, 決算月日, 締切法, 在庫額 FROM 各月度の締日税率年度");
    QVERIFY(q.next());
    QCOMPARE(q.text("処理年月"), month);
    QCOMPARE(q.text("処理年度"), year);
    QCOMPARE(q.text("決算月日"), QString("1231"));
    QCOMPARE(q.value("締切法").toInt(), 0);
    QVERIFY(q.value("在庫額").isNull());
    QVERIFY(!q.next());
    // The opening journal is dated the first day of the starting month: 202604 gives "2026/04/01
    // 202604".
    QCOMPARE(文字(c, "SELECT 日付 || ' ' || 処理年月 FROM 主仕訳 WHERE 仕訳番号 = '09999999'"),
             firstDay + " " + month);
    // Both built-in parties are registered in the starting month, so the joined text is the month
    // twice, such as 202604202604. A NULL on either side would make the whole result empty.
    QCOMPARE(文字(c, "SELECT (SELECT 登録年月 FROM MT_顧客台帳 WHERE 顧客ID = '100000') || "
                     "(SELECT 登録年月 FROM MT_仕入先台帳 WHERE 仕先ID = '200000')"),
             month + month);
  }

  void badMonthRefused_data() {
    QTest::addColumn<QString>("month");
    QTest::newRow("month 13") << "202613";
    QTest::newRow("month 00") << "202600";
    // Has the right length and a valid month, so only a check of the year itself can refuse it.
    QTest::newRow("year 0000") << "000004";
    QTest::newRow("dashed") << "2026-4";
    QTest::newRow("date") << "20260401";
    QTest::newRow("empty") << "";
    // QChar::isDigit accepts these characters too, so a digit test that isn't limited to ASCII
    // would let them through.
    QTest::newRow("full-width digits") << "２０２６０４";
  }
  void badMonthRefused() {
    QFETCH(QString, month);
    QTemporaryDir d;
    const QString f = d.path() + "/財務.MDB";
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument, 立上ブック::作成(f, month));
    // A refused month must leave nothing behind, neither the book nor its .part file.
    QVERIFY(!QFile::exists(f));
    QVERIFY(!QFile::exists(f + ".part"));
  }

  // The second build happens later and under another path, so a clock time, random value or path
  // stored in the book would show up as a difference.
  void sameInputSameRows() {
    QTemporaryDir d;
    const QString again = d.path() + "/財務.MDB";
    立上ブック::作成(again, "202604");
    const QStringList first = 全行(file_);
    QCOMPARE(全行(again), first);
    // and a rebuild in place replaces the earlier file
    立上ブック::作成(again, "202605");
    // The month is stored in several rows, so a dump still equal to the first would mean that the
    // 202604 book had stayed in place.
    QVERIFY(全行(again) != first);
  }
};

// The test class is defined in this .cpp file, so the moc output has to be included after it for
// its Q_OBJECT code to be compiled.
TRELMONT_TEST_GUILESS_MAIN(TestStarterBook)
#include "tst_starter_book.moc"
