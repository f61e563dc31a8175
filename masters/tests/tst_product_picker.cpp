/*
 * Checks the product picker's search statements, sort keys and small text helpers against a
 * temporary book that is built afresh for each test row. A condition from 条件文作成 goes into 最近月検索文
 * or 全期間検索文, and the statement and arguments they return are run on the shared connection 共通接続.
 * Some tests compare the result with rows written out by hand; others work the expected rows out a
 * second time from a plain statement or a plain sum. Tests may write to the book before they
 * query, since init() and cleanup() replace it around each of them.
 */
#include <QtTest>

#include <cmath>

#include "common/globals.h"
#include "common/month_areas.h"
#include "masters/product_picker.h"
#include "masters/tests/product_picker_rows.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace product_picker;

namespace {

// "商品ID:在庫数" of each listed row, in query order.
QStringList 一覧(const 検索文& s) {
  QStringList out;
  // c6 and c12 are the sixth and twelfth result columns, stock text and product ID, in the same
  // order as the plain statement in listsMatchThePlainStatement.
  db::Query q(共通接続, s.並べた文(), s.引数);
  while (q.next()) out << q.text("c12") + u':' + q.text("c6");
  return out;
}

// Cuts each entry at its first colon, so "100002:", a product without stock text, still gives
// "100002".
QStringList IDだけ(const QStringList& rows) {
  QStringList ids;
  for (const QString& r : rows) ids << r.section(u':', 0, 0);
  return ids;
}

}  // namespace

// Qt Test pairs each slot with the slot of the same name ending in _data and runs it once for each
// row added there. QFETCH looks a column up by name and type, so both must agree with addColumn.
class TestProductPicker : public QObject {
  Q_OBJECT
 private slots:
  // Runs before each data row, not just once for a test, so lines inserted for one row do not add
  // to the stock seen by the next. The book has to exist before the products are written.
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    picker_test::商品一式();
  }
  // Without the reset, the next init() would construct its new book while the old one was still
  // alive, because make_unique runs before the assignment drops the old object.
  void cleanup() { books_.reset(); }

  // Recent months count movements up to the month: stock-managed products
  // with stock or a movement in the month or the one before, the others
  // with such a movement; all periods list every product of the kind whose
  // maker exists, with the stock of all movements.
  void searchesListByPeriodAndKind_data() {
    QTest::addColumn<bool>("recent");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("rows");
    // The order is by class, then name, then ID: 100005 comes last because its class code is 0002.
    QTest::newRow("recent, managed") << true << 1 << "202604"
                                     << QStringList{"100001:3", "100010:123456.7", "100005:5"};
    // 100004 stands at 0, so it is a movement in 202601 or 202602 that keeps it here. By 202604
    // that movement is too old and the row above no longer has it.
    QTest::newRow("recent, an earlier month") << true << 1 << "202602" << QStringList{"100004:0", "100005:5"};
    QTest::newRow("recent, not managed") << true << 0 << "202604" << QStringList{"100006:1"};
    // "100002:" and "100004:0" differ on purpose: a product without any movement has an empty
    // stock text, one whose movements cancel out has 0.
    QTest::newRow("all, managed") << false << 1 << "202604"
                                  << QStringList{"100001:3", "100002:", "100003:2", "100004:0", "100010:123456.7",
                                                 "100005:5"};
    QTest::newRow("all, not managed") << false << 0 << "202604" << QStringList{"100006:1", "100007:1"};
  }
  void searchesListByPeriodAndKind() {
    QFETCH(bool, recent);
    QFETCH(int, kind);
    QFETCH(QString, month);
    QFETCH(QStringList, rows);
    const 抽出条件 none = 条件文作成(QString(), QString());
    // 全期間検索文 takes no month, so the month of the "all" rows has no effect.
    QCOMPARE(一覧(recent ? 最近月検索文(none, kind, month) : 全期間検索文(none, kind)), rows);
  }

  void recentStockCountsMovementsUpToTheMonth() {
    // The line falls one month after the listed one: the recent list of 202604 still shows 3,
    // while the list of all periods shows 3 - 3 = 0.
    db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月, 数量) VALUES ('100001', '202605', -3)");
    const 抽出条件 none = 条件文作成(QString(), QString());
    QVERIFY(一覧(最近月検索文(none, 1, "202604")).contains("100001:3"));
    QVERIFY(一覧(全期間検索文(none, 1)).contains("100001:0"));
  }

  // The stock text of a product whose movements are the given quantities,
  // the first in 202601, the others in the next months; whether the recent
  // list of 202606 keeps it (its stock is not exactly 0, or it moved in
  // 202605 or 202606).
  void stockTextAndRecentListOfOddQuantities_data() {
    QTest::addColumn<QVariantList>("moves");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<bool>("recent");
    // In binary floating point 0.1 + 0.2 - 0.3 leaves about 5.6e-17. The text rounds to 0, but the
    // stock is not exactly 0, so the product stays in the recent list although its last movement
    // is in 202603.
    QTest::newRow("a remainder of sums") << QVariantList{0.1, 0.2, -0.3} << "0" << true;
    QTest::newRow("sold out long ago") << QVariantList{2, -2} << "0" << false;
    // Five quantities put the last one in 202605, the month before the listed one, so the movement
    // keeps a product whose stock is exactly 0.
    QTest::newRow("sold out lately") << QVariantList{2, 0, 0, 0, -2} << "0" << true;
    // Rounds to zero from below; the text must not keep the minus sign.
    QTest::newRow("a little below 0") << QVariantList{-0.004} << "0" << true;
    // 1.125 is exact in binary, so this is a true half: 112.5 hundredths round away from zero to
    // 113.
    QTest::newRow("rounded up") << QVariantList{1.125} << "1.13" << true;
    QTest::newRow("negative") << QVariantList{-2.5} << "-2.5" << true;
    QTest::newRow("whole after rounding") << QVariantList{2.999} << "3" << true;
    // The minus sign is one of the eight characters, which leaves seven digits. The cut comes
    // after rounding and does not round again.
    QTest::newRow("cut to eight") << QVariantList{-1234567.891} << "-1234567" << true;
    QTest::newRow("whole from halves") << QVariantList{0.5, 0.5} << "1" << true;
    QTest::newRow("whole, cut to eight") << QVariantList{12345678901.0} << "12345678" << true;
    QTest::newRow("whole below 1e14") << QVariantList{-99999999999999.0} << "-9999999" << true;
    // Plain digits are expected before the cut, not an exponent form such as 1e+15.
    QTest::newRow("very large") << QVariantList{1e15} << "10000000" << true;
    // A line with a NULL quantity still counts as a movement, so the text is 0 and not empty. It
    // lies in 202601, too early for the recent list of 202606.
    QTest::newRow("no quantity") << QVariantList{QVariant()} << "0" << false;
  }
  void stockTextAndRecentListOfOddQuantities() {
    QFETCH(QVariantList, moves);
    QFETCH(QString, stock);
    QFETCH(bool, recent);
    // Adding i to 202601 gives real months for up to twelve quantities. 100002 has no lines of its
    // own in the book, so these alone make its stock.
    for (int i = 0; i < moves.size(); ++i)
      db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月, 数量) VALUES ('100002', ?, ?)",
               {QString::number(202601 + i), moves[i]});
    const 抽出条件 none = 条件文作成(QString(), QString());
    // contains() compares whole entries, so "100002:1" would not be satisfied by "100002:1.13".
    QVERIFY(一覧(全期間検索文(none, 1)).contains("100002:" + stock));
    QCOMPARE(一覧(最近月検索文(none, 1, "202606")).contains("100002:" + stock), recent);
  }

  // Every row and value of both lists, in order, against the plain statement
  // of the list: each product grouped with its month totals up to the month,
  // the recent test and the stock text worked out here. Beside the book of
  // init(): products of one class and name (the sort's ties) written out of
  // ID order, an ID shorter than the others, a product without a name, one
  // without a third class; fractions and a remainder of sums over months,
  // movements only after some months, none at all, both kinds, a product made
  // stock-managed after its movements, months after which only products of
  // the other kind move; products whose class 1 is NULL, empty or a code the
  // master lacks, which stand with the placeholder's name.
  void listsMatchThePlainStatement_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::newRow("no condition") << "" << "";
    QTest::newRow("name begins") << "品名" << "同";
    QTest::newRow("class name") << "品種" << "酒";
    QTest::newRow("class code") << "分類1ID" << "0001";
    QTest::newRow("stock range") << "数量" << "0/5";
    QTest::newRow("class 3") << "分類３" << "瓶";
    QTest::newRow("maker") << "メーカー" << "甲社";
  }
  void listsMatchThePlainStatement() {
    QFETCH(QString, column);
    QFETCH(QString, value);
    struct 追加 {
      const char* ID;
      // nullptr means the usual class 0001 and the text "NULL" a database NULL; an empty string is
      // stored as it is.
      const char* 分類1;
      // Unlike for 分類1, nullptr is stored as NULL here.
      const char* 分類3;
      const char* 品名;
      int 管理;
      // Pairs of month and quantity. A month may come twice, as for 200004, whose 1 and -1 in
      // 202601 must add up within the month.
      QList<QPair<const char*, double>> 動き;
    };
    const 追加 rows[] = {
        {"200003", "0001", "0001", "同名", 1, {{"202602", 0.1}, {"202603", 0.2}, {"202604", -0.3}}},
        {"99999", "0001", "0000", "同名", 1, {{"202601", 2.5}, {"202602", -0.25}, {"202603", 1.125}}},
        {"200001", "0001", "0000", "同名", 1, {{"202605", 4}}},
        {"200007", nullptr, nullptr, "同名", 1, {{"202604", -2}}},
        {"200002", "0001", "0000", "同名", 1, {}},
        {"200004", "0002", "0000", nullptr, 1, {{"202601", 1}, {"202601", -1}, {"202602", 0}}},
        {"200005", "0001", "0000", "同名", 0, {{"202601", 7}}},
        {"200006", "0001", "0001", "同名", 0, {}},
        {"200008", "NULL", "0000", "同名", 1, {{"202603", 2}}},
        {"200009", "0099", "0000", "同名", 0, {{"202604", 1}}},
        {"200010", "", "0001", "無分類", 1, {{"202601", 4}}},
        {"200011", "0001", "0000", "同名", 0, {{"202602", 3}, {"202608", 5}}},
        {"200012", "0001", "0000", "同名", 0, {{"202601", 1}, {"202607", 2}}},
    };
    for (const 追加& r : rows) {
      db::exec(共通接続,
               "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, かな名, 仕入単価, 売り価格, 備考, 管理, 登録年月, "
               "Bコード) VALUES (?, ?, '0001', ?, ?, 'ﾄﾞｳﾒｲ', 10.5, 20, '', ?, '202601', ' ')",
               {r.ID, !r.分類1 ? QVariant("0001") : QByteArray(r.分類1) == "NULL" ? QVariant() : QVariant(r.分類1),
                r.分類3 ? QVariant(r.分類3) : QVariant(),
                r.品名 ? QVariant(QString::fromUtf8(r.品名)) : QVariant(), r.管理});
      for (const auto& [月, 数] : r.動き)
        db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月, 数量) VALUES (?, ?, ?)", {r.ID, 月, 数});
    }
    // Made stock-managed after its movements: its months join the kept stock
    // values then.
    db::exec(共通接続, "UPDATE MT_商品 SET 管理 = 1 WHERE 商品ID = '200012'");
    const 抽出条件 c = 条件文作成(column, value);
    // The expected stock text: NULL gives an empty one, otherwise round to hundredths and keep
    // eight characters. For 99999 up to 202603, 2.5 - 0.25 + 1.125 = 3.375 becomes "3.38".
    auto 文字 = [](const QVariant& v) {
      return v.isNull() ? QString() : QString::number(std::round(v.toDouble() * 100) / 100, 'g', 15).left(8);
    };
    // The months start before the first added movement and cross a year end, where the month
    // before 202601 is 202512. The line of 200011 in 202608 lies after them all, so just the list
    // of all periods counts it.
    for (const QString 月 : {"202512", "202601", "202602", "202603", "202604", "202605", "202607"})
      for (int 管理 : {1, 0})
        for (bool 最近 : {true, false}) {
          // The first fourteen columns match c1 to c14; the count and the latest month after them
          // serve the recent test below. The month limit stands in the ON clause: in WHERE it
          // would drop products without a movement up to the month instead of giving them a NULL
          // sum. The inner join on MT_分類2 leaves out products whose maker is missing.
          QString sql = QStringLiteral(
              "SELECT P.分類1ID, CASE WHEN A.分類1ID IS NULL THEN Z.分類1名 ELSE A.分類1名 END, P.品名, P.仕入単価, "
              "P.売り価格, sum(S.数量) AS 在庫合計, P.かな名, B.分類2名, C.分類3名, P.備考, P.登録年月, P.商品ID, "
              "P.Bコード, P.管理, count(S.商品ID), max(S.処理年月) "
              "FROM MT_商品 AS P LEFT JOIN MT_分類1 AS A ON A.分類1ID = P.分類1ID "
              "LEFT JOIN MT_分類1 AS Z ON Z.分類1ID = '0000' JOIN MT_分類2 AS B ON B.分類2ID = P.分類2ID "
              "LEFT JOIN MT_分類3 AS C ON C.分類3ID = P.分類3ID "
              "LEFT JOIN 商品月計 AS S ON S.商品ID = P.商品ID AND S.処理年月 <= ? WHERE P.管理 = ?");
          // 999999 sorts after every real month, so the same statement sums all periods.
          QVariantList 値{最近 ? 月 : QStringLiteral("999999"), 管理};
          // The lists' own condition text is spliced in here, so the aliases and the name 在庫合計
          // above must stay those it refers to. A condition on the summed stock cannot stand in
          // WHERE and goes to HAVING after the grouping.
          if (c.有り() && !c.集計後) sql += " AND " + c.文;
          sql += " GROUP BY P.商品ID";
          if (c.集計後) sql += " HAVING " + c.文;
          // The ID comes last to settle ties of class and name; without it the order of the many
          // products with one name would be left open.
          sql += " ORDER BY P.分類1ID, P.品名 COLLATE ja, P.商品ID";
          // The placeholders are filled in order: month in the join, kind in WHERE, then the
          // condition, which follows both whether it stands in WHERE or HAVING.
          値 << c.値;
          QStringList 期待;
          db::Query q(共通接続, sql, 値);
          while (q.next()) {
            // Months are six-digit texts, so comparing them as text compares them in time. 200005,
            // not stock-managed and moved in 202601, is expected for 202601 and 202602 but not for
            // 202603, although its stock is still 7.
            const bool 月内 = q.value(14).toInt() > 0, 動き = q.text(15) >= FUN前月(月);
            if (最近 && !(月内 && (動き || (管理 == 1 && q.value(5).toDouble() != 0)))) continue;
            QStringList 列;
            // Column 5 is the raw sum and needs the text form worked out here; the lists deliver
            // theirs ready made, so below each column is read as it comes.
            for (int i = 0; i < 14; ++i) 列 << (i == 5 ? 文字(q.value(i)) : q.text(i));
            期待 << 列.join(u'|');
          }
          QStringList 実際;
          const 検索文 s = 最近 ? 最近月検索文(c, 管理, 月) : 全期間検索文(c, 管理);
          db::Query l(共通接続, s.並べた文(), s.引数);
          while (l.next()) {
            QStringList 列;
            for (int i = 0; i < 14; ++i) 列 << l.text(i);
            実際 << 列.join(u'|');
          }
          const QString 場面 = QStringLiteral("%1, month %2, kind %3").arg(最近 ? "recent" : "all").arg(月).arg(管理);
          // Prints both lists in full with the month and kind, since QCOMPARE would name just the
          // first difference. QFAIL leaves the function, so the remaining months are not tried.
          if (実際 != 期待)
            QFAIL(qPrintable(場面 + "\n list:     " + 実際.join("\n           ") + "\n expected: " +
                             期待.join("\n           ")));
        }
  }

  // The lists' rows sorted by their keys, as the grid shows them, come in
  // the order of the lists' ordering statements, on names hard for the
  // Japanese order (long vowels, voiced, semi-voiced and small kana,
  // half-width kana, kanji, the same name under other IDs, none or empty)
  // and classes that tie, lack or sort by code.
  void rowsByTheirKeysComeInTheListsOrder() {
    // ｺｰﾋｰ stands here twice on purpose, to get one name under two IDs.
    const char* const 名[] = {"ｺｰﾋｰ", "ｺｳﾋｰ", "コーヒー", "ｺｵﾘ", "ﾊﾟﾝ", "ﾊﾞﾝ", "ﾊﾝ", "ｷｬﾍﾞﾂ", "ｷﾔﾉﾝ", "ｷﾞｬﾝｸﾞ",
                              "ｼﾞｭｰｽ", "ｼｭｳ", "ｼﾕｳ", "佐藤", "齋藤", "斎藤", "ABｶ", "abｶ", "ｽｽﾞｷ", "すずき",
                              "スズキ", "ｽｽｷ", "", nullptr, "ｺｰﾋｰ", "純米酒", "ｳﾞｨｰﾅｽ", "ヴィーナス"};
    // Taken in turn by i % 8. nullptr is stored as NULL, and 0099 is a code the class master
    // lacks.
    const char* const 分類[] = {"0001", "0002", "0001", nullptr, "0001", "0099", "", "0002"};
    int i = 0;
    for (const char* n : 名) {
      const QString id = QString::number(200100 - i * 7);  // IDs out of the table's order
      db::exec(共通接続,
               "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, 管理) VALUES (?, ?, '0001', '0001', ?, ?)",
               {id, 分類[i % 8] ? QVariant(分類[i % 8]) : QVariant(), n ? QVariant(QString::fromUtf8(n)) : QVariant(),
                i % 3 == 0 ? 0 : 1});
      // The quantity is 0 for every fourth name, yet the recent list of 202604 keeps these too
      // because the line itself is a movement in that month.
      db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月, 数量) VALUES (?, '202604', ?)", {id, i % 4});
      ++i;
    }
    for (int 管理 : {1, 0})
      for (const bool 最近 : {true, false}) {
        const 検索文 s = 最近 ? 最近月検索文(条件文作成({}, {}), 管理, "202604") : 全期間検索文(条件文作成({}, {}), 管理);
        QStringList 期待;
        {
          // The expected order comes from the database's own sort; the inner block ends this query
          // before the next one opens.
          db::Query q(共通接続, s.並べた文(), s.引数);
          while (q.next()) 期待 << q.text("c12");
        }
        std::vector<std::pair<QByteArray, QString>> 行;
        // s.SQL is the statement without its ordering and takes the same arguments. 並び鍵 reads the
        // current row, so the key must be taken before the next step of the query.
        db::Query q(共通接続, s.SQL, s.引数);
        while (q.next()) 行.emplace_back(並び鍵(q), q.text("c12"));
        // Just the key bytes are compared. Rows with equal keys would stay as the unordered
        // statement gave them, so the key has to settle ties of class and name by ID as well.
        std::stable_sort(行.begin(), 行.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        QStringList 鍵で;
        for (const auto& r : 行) 鍵で << r.second;
        // Guards against two short lists agreeing by chance. The smallest case is the recent list
        // of kind 0: ten of the added names and 100006 make 11.
        QVERIFY(期待.size() > 10);
        QCOMPARE(鍵で, 期待);
      }
  }

  // The stock of both lists follows every write of the goods lines, against
  // the plain sum of each product's lines up to the month: lines written
  // back into earlier months and after the month, corrected, moved to
  // another month or product, emptied and deleted.
  void stockFollowsTheWritesOfTheLines_data() {
    QTest::addColumn<QStringList>("writes");
    QTest::newRow("back-dated and later lines")
        << QStringList{"INSERT INTO 商品出納帳 (商品ID, 処理年月, 数量) VALUES ('100001', '202512', 4), "
                       "('100001', '202607', -1), ('100005', '202603', -2.5), ('100002', '202602', 0.5)"};
    QTest::newRow("corrected") << QStringList{"UPDATE 商品出納帳 SET 数量 = 数量 * 2 - 1 WHERE 商品ID IN ('100001', '100005')"};
    QTest::newRow("moved to another month")
        << QStringList{"UPDATE 商品出納帳 SET 処理年月 = '202602' WHERE 商品ID = '100001'",
                       "UPDATE 商品出納帳 SET 処理年月 = '202605' WHERE 商品ID = '100005'"};
    // The second statement moves lines to 100006, which is not stock-managed, so the stock has to
    // follow from one kind's list to the other's.
    QTest::newRow("moved to another product")
        << QStringList{"UPDATE 商品出納帳 SET 商品ID = '100002' WHERE 商品ID IN ('100001', '100004')",
                       "UPDATE 商品出納帳 SET 商品ID = '100006', 数量 = 7 WHERE 商品ID = '100005'"};
    // A NULL quantity counts as 0, but a line with a NULL month is at or before no month and so
    // drops out of every sum, that of all periods included.
    QTest::newRow("emptied") << QStringList{"UPDATE 商品出納帳 SET 数量 = NULL WHERE 商品ID = '100001'",
                                            "UPDATE 商品出納帳 SET 処理年月 = NULL WHERE 商品ID = '100005'"};
    QTest::newRow("deleted") << QStringList{"DELETE FROM 商品出納帳 WHERE 商品ID IN ('100004', '100010')",
                                            "DELETE FROM 商品出納帳 WHERE 処理年月 < '202604'"};
    QTest::newRow("product deleted and made again")
        << QStringList{"DELETE FROM MT_商品 WHERE 商品ID = '100001'",
                       "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, 管理) "
                       "VALUES ('100001', '0001', '0001', '0001', '純米酒', 1)"};
  }
  void stockFollowsTheWritesOfTheLines() {
    QFETCH(QStringList, writes);
    for (const QString& w : writes) db::exec(共通接続, w);
    const 抽出条件 none = 条件文作成(QString(), QString());
    // The empty month stands for the list of all periods.
    for (const QString 月 : {"202512", "202601", "202603", "202604", "202606", "202607", ""})
      for (int 管理 : {1, 0}) {
        const QStringList rows = 月.isEmpty() ? 一覧(全期間検索文(none, 管理)) : 一覧(最近月検索文(none, 管理, 月));
        for (const QString& r : rows) {
          // ifnull lets a line without quantity count as 0, while a product with no line up to the
          // month still gives a NULL sum and so an empty text.
          const QVariant 和 = db::scalar(共通接続,
                                         "SELECT sum(ifnull(数量, 0)) FROM 商品出納帳 WHERE 商品ID = ? AND 処理年月 <= ?",
                                         {r.section(u':', 0, 0), 月.isEmpty() ? QStringLiteral("999999") : 月});
          const QString 期待 =
              和.isNull() ? QString() : QString::number(std::round(和.toDouble() * 100) / 100, 'g', 15).left(8);
          QVERIFY2(r.section(u':', 1) == 期待, qPrintable(月 + ' ' + r + " / " + 期待));
        }
      }
  }

  void conditionsNarrowByTheirColumn_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("ids");
    const QStringList 全部{"100001", "100002", "100003", "100004", "100010", "100005"};
    QTest::newRow("class code") << "分類1ID" << "0002" << "品種ｺｰﾄﾞ" << QStringList{"100005"};
    QTest::newRow("class name") << "品種" << "酒" << "品種"
                                << QStringList{"100001", "100002", "100003", "100004", "100010"};
    // Without a percent sign the value must match the start of the name; with a leading one, as in
    // the next row, it may stand anywhere.
    QTest::newRow("name begins") << "品名" << "生" << "品名" << QStringList{"100003"};
    QTest::newRow("name contains") << "品名" << "%酒" << "品名"
                                   << QStringList{"100001", "100003", "100004", "100010", "100005"};
    // Both ends belong to the range: 100002 costs exactly 150 and is found.
    QTest::newRow("price range") << "仕入単価" << "100/150" << "仕入単価" << QStringList{"100001", "100002", "100004"};
    QTest::newRow("one price") << "仕入単価" << "150" << "仕入単価" << QStringList{"100002"};
    QTest::newRow("up to") << "仕入単価" << "/120" << "仕入単価" << QStringList{"100001", "100004", "100010"};
    QTest::newRow("stock range") << "数量" << "1/5" << "在庫数" << QStringList{"100001", "100003", "100005"};
    QTest::newRow("selling price") << "売り価格" << "300" << "売り価格" << QStringList{"100002"};
    // In half-width kana the voicing mark is a character of its own, so ｼ also finds the reading
    // of 100001, which begins with ｼﾞ.
    QTest::newRow("kana") << "かな名" << "ｼ" << "カナ名" << QStringList{"100001", "100002"};
    QTest::newRow("maker") << "メーカー" << "乙社" << "メーカー" << QStringList{"100002", "100004"};
    QTest::newRow("class 3") << "分類３" << "瓶" << "分類３" << QStringList{"100001"};
    QTest::newRow("remarks") << "備考" << "常" << "備考" << QStringList{"100002", "100004"};
    QTest::newRow("quote stays a value") << "品名" << "x' OR '1'='1" << "品名" << QStringList{};
    // A column that offers no condition gives a blank label and narrows nothing, yet the typed
    // value is still shown.
    QTest::newRow("other column") << "登録年月" << "202604" << " " << 全部;
    QTest::newRow("all products") << "全品" << "" << " " << 全部;
  }
  void conditionsNarrowByTheirColumn() {
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QString, label);
    QFETCH(QStringList, ids);
    const 抽出条件 c = 条件文作成(column, value);
    QCOMPARE(c.列表示, label);
    QCOMPARE(c.値表示, value);
    QCOMPARE(IDだけ(一覧(全期間検索文(c, 1))), ids);
  }

  // A reading typed in hiragana or full-width katakana finds the product
  // whose kana name holds it in half-width; the condition shows it as typed.
  void aReadingInAnyKanaFindsTheProduct_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("ids");
    QTest::newRow("hiragana") << "なまざけ" << QStringList{"100003"};
    QTest::newRow("full-width katakana") << "ショウチュウ" << QStringList{"100002"};
    QTest::newRow("voiced and small") << "じゅんまい" << QStringList{"100001"};
    QTest::newRow("semi-voiced") << "ぷりん" << QStringList{"100011"};
    QTest::newRow("long mark") << "びーる" << QStringList{"100005"};
    QTest::newRow("mixed forms") << "ｼﾞュンマイ" << QStringList{"100001"};
    QTest::newRow("contains") << "%ちゅう" << QStringList{"100002"};
    QTest::newRow("half-width as it was") << "ﾌﾟﾘ" << QStringList{"100011"};
    // しゅ becomes ｼｭ while the stored reading has ｼﾞｭ, so they part at the second character.
    QTest::newRow("a wrong voicing finds nothing") << "しゅんまい" << QStringList{};
  }
  void aReadingInAnyKanaFindsTheProduct() {
    QFETCH(QString, value);
    QFETCH(QStringList, ids);
    // Adds a product with a semi-voiced reading; ﾌﾟﾘﾝ is four characters in half-width, as the
    // mark stands apart.
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, かな名, 仕入単価, 売り価格, 備考, 管理, "
             "登録年月, Bコード) VALUES ('100011', '0001', '0001', '0000', '布丁', 'ﾌﾟﾘﾝ', 10, 20, '', 1, '202601', ' ')");
    const 抽出条件 c = 条件文作成("かな名", value);
    QCOMPARE(c.値表示, value);
    QCOMPARE(IDだけ(一覧(全期間検索文(c, 1))), ids);
  }

  // A product whose class 1 the master lacks (NULL, empty, a code since
  // gone) is listed with the placeholder's name under its own code, in
  // every form of the query; a condition on class 1's name asks for a class
  // of that name.
  void aClassTheMasterLacksStandsWithThePlaceholder_data() {
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("rows");
    // Each entry is ID, class code and class name, the five blanks being the placeholder's name.
    // NULL and an empty code both read as empty text, but NULL sorts first, so 300001 comes before
    // 300003, and the code 0099 follows.
    const QStringList 全部{"300001||     ", "300003||     ", "300002|0099|     "};
    QTest::newRow("no condition") << "" << "" << 全部;
    QTest::newRow("name") << "品名" << "無分類" << 全部;
    QTest::newRow("maker") << "メーカー" << "乙社" << QStringList{"300002|0099|     "};
    QTest::newRow("stock range") << "数量" << "5/9" << QStringList{"300002|0099|     "};
    QTest::newRow("class name") << "品種" << "酒" << QStringList{};
  }
  void aClassTheMasterLacksStandsWithThePlaceholder() {
    QFETCH(QString, column);
    QFETCH(QString, value);
    QFETCH(QStringList, rows);
    // ID, class 1, maker and quantity. The quantities 2, 7 and 1 leave just 300002 within the
    // stock range 5/9.
    const QVariantList 分類[] = {{"300001", QVariant(), "0001", 2}, {"300002", "0099", "0002", 7}, {"300003", "", "0001", 1}};
    for (const QVariantList& r : 分類) {
      db::exec(共通接続,
               "INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID, 品名, かな名, 仕入単価, 売り価格, 備考, 管理, "
               "登録年月, Bコード) VALUES (?, ?, ?, '0000', '無分類', 'ﾑﾌﾞﾝﾙｲ', 10, 20, '', 1, '202601', ' ')",
               {r[0], r[1], r[2]});
      db::exec(共通接続, "INSERT INTO 商品出納帳 (商品ID, 処理年月, 数量) VALUES (?, '202604', ?)", {r[0], r[3]});
    }
    const 抽出条件 c = 条件文作成(column, value);
    for (bool 最近 : {false, true}) {
      const 検索文 s = 最近 ? 最近月検索文(c, 1, "202604") : 全期間検索文(c, 1);
      QStringList got;
      db::Query q(共通接続, s.並べた文(), s.引数);
      // Drops the products of the book itself, whose IDs begin with 1.
      while (q.next())
        if (q.text("c12").startsWith(u'3')) got << QStringList{q.text("c12"), q.text("c1"), q.text("c2")}.join(u'|');
      QCOMPARE(got, rows);
    }
  }

  void captionsFollowTheSettings() {
    // Has to be set before the conditions are built, as the caption is both a column name that
    // 条件文作成 accepts and the stem of the labels checked below.
    分類1見出し = "銘柄";
    const 抽出条件 c = 条件文作成("銘柄", "ビール");
    QCOMPARE(c.列表示, QString("銘柄"));
    QCOMPARE(IDだけ(一覧(全期間検索文(c, 1))), QStringList{"100005"});
    QCOMPARE(条件文作成("分類1ID", "0001").列表示, QString("銘柄ｺｰﾄﾞ"));
    QCOMPARE(見出し一覧().first(), QString("銘柄ID"));
    // Once renamed, the former caption names no column and gives no condition.
    QVERIFY(!条件文作成("品種", "酒").有り());
  }

  void rangesReadTheirLeadingNumbers_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::newRow("range") << "100/200" << 100.0 << 200.0;
    QTest::newRow("one") << "150" << 150.0 << 150.0;
    QTest::newRow("no low") << "/200" << 0.0 << 200.0;
    // A missing end reads as 0, just as a missing start does, so the result alone does not tell
    // "100/" from "100/0".
    QTest::newRow("no high") << "100/" << 100.0 << 0.0;
    QTest::newRow("text") << "abc" << 0.0 << 0.0;
    // The high end stops at the second slash; what follows is ignored.
    QTest::newRow("second slash") << "1.5/2/3" << 1.5 << 2.0;
  }
  void rangesReadTheirLeadingNumbers() {
    QFETCH(QString, value);
    QFETCH(double, low);
    QFETCH(double, high);
    // No row expects -1, so a value that 範囲値 left unset would show.
    double l = -1, h = -1;
    範囲値(value, l, h);
    QCOMPARE(l, low);
    QCOMPARE(h, high);
  }

  void stockValueReadsPriceAndStockTexts_data() {
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "1500" << "2" << 3000.0;
    // The thousands separator is skipped: 1500 * 2.5 = 3750. Reading up to the comma would give 1
    // * 2.5.
    QTest::newRow("separators") << "1,500" << "2.5" << 3750.0;
    QTest::newRow("no stock") << "1500" << "" << 0.0;
    QTest::newRow("eight characters") << "10" << "123456.7" << 1234567.0;
  }
  void stockValueReadsPriceAndStockTexts() {
    QFETCH(QString, price);
    QFETCH(QString, stock);
    QFETCH(double, value);
    // Pairs are price first, then stock. The second pair adds 0 * 9 = 0, so the sum runs over more
    // than one row without changing the expected value.
    QCOMPARE(在庫集計額({{price, stock}, {"0", "9"}}), value);
  }

  void rightClickProposesByHeading_data() {
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("column");
    QTest::newRow("class code") << "品種ID" << "分類1ID";
    QTest::newRow("class") << "品種" << "品種";
    QTest::newRow("selling price") << "売り価格" << "売り価格";
    QTest::newRow("stock") << "在庫数" << "数量";
    QTest::newRow("maker") << "メーカー" << "メーカー";
    // An empty result means that a right click on this heading proposes no search column.
    QTest::newRow("month") << "登録年月" << "";
    QTest::newRow("id") << "商品ID" << "";
    QTest::newRow("barcode") << "ﾊﾞｰｺｰﾄﾞ" << "";
    QTest::newRow("kind") << "管理" << "";
  }
  void rightClickProposesByHeading() {
    QFETCH(QString, heading);
    QFETCH(QString, column);
    QCOMPARE(右釦提案列(heading), column);
  }

  void periodLabelReadsTheMonth() { QCOMPARE(期間表示("202604"), QString("2026年 04月 現在")); }

 private:
  // Held by pointer so that the book can be made and destroyed around each test while the test
  // object itself lives on.
  std::unique_ptr<testsupport::TempBooks> books_;
};

// The moc file is included below because the class with Q_OBJECT is defined in this source file
// and not in a header; without it the meta-object code would not be linked in.
TRELMONT_TEST_GUILESS_MAIN(TestProductPicker)
#include "tst_product_picker.moc"
