#include <QtTest>

#include "common/globals.h"
#include "common/settings.h"
#include "common/tax.h"
#include "platform/db.h"
#include "print_forms/invoice_edit.h"
#include "print_forms/tests/invoice_goods_fixture.h"
#include "tests/support/test_main.h"

using namespace invoice_fixture;
using namespace 請求書編集;

namespace {

constexpr int 背景 = 16777184;

条件 二十日(int 明細 = 1, bool 税込 = false, int 計算法 = 0) {
  条件 c;
  c.顧客ID = "100020";
  c.開始日 = QDate(2026, 3, 21);
  c.終了日 = QDate(2026, 4, 20);
  c.明細表示FLAG = 明細;
  c.税込表示 = 税込;
  c.税差異計算法 = 計算法;
  return c;
}

// The rows as "text|qty|charged|received|balance|journal|product|kind".
QStringList 行一覧(const 行表& t, int n) {
  QStringList r;
  for (int i = 0; i < n; ++i) {
    const 編集行データ x = t.行(i);
    r << QStringList{x.摘要文.trimmed(), x.数量.trimmed(), x.お買上額.trimmed(), x.入金額.trimmed(), x.残高.trimmed(),
                     x.仕訳番号, x.商品ID, x.コメント行() ? "c" : (x.摘要文背景色 == 白 ? "w" : "-")}
             .join('|');
  }
  return r;
}

int 行番号(const 行表& t, int n, const QString& 文, int 何番目 = 0) {
  for (int i = 0; i < n; ++i)
    if (t.行(i).摘要文.trimmed() == 文 && 何番目-- == 0) return i;
  return -1;
}

QString 値(const QString& sql, const QVariantList& p = {}) { return db::scalar(共通接続, sql, p).toString(); }

QStringList 内訳一覧(const QString& 番号) {
  QStringList r;
  db::Query q(共通接続,
              "SELECT 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格, 品種ID, 記憶 FROM 商品内訳メモ "
              "WHERE 仕訳番号 = ? ORDER BY rowid",
              {番号});
  while (q.next()) {
    QStringList f;
    for (int i = 0; i < 8; ++i) f << q.text(i);
    r << f.join('|');
  }
  return r;
}

}  // namespace

class TestInvoiceEdit : public QObject {
  Q_OBJECT
  std::unique_ptr<商品帳簿> b;

 private slots:
  void init() { b = std::make_unique<商品帳簿>(); }
  void cleanup() { b.reset(); }

  void rowsOfThePeriod_data() {
    QTest::addColumn<int>("明細");
    QTest::addColumn<bool>("税込");
    QTest::addColumn<int>("計算法");
    QTest::addColumn<QStringList>("期待");
    // The sale at 00:00 of 03/21 is in; the one at 00:00 of 04/21 (00000009) is not.
    QTest::newRow("details, tax apart") << 1 << false << 0
        << QStringList{"前月残額||||1,100|||-",
                       "文具 : ノート|3|1,500|||00000002|P1|w",
                       "表紙 赤|(    2)|(300)|||00000002|P1|c",
                       "文具 : ボールペン|1|498|||00000002|P2|w",
                       "税計算差異||2|||||-",
                       "消費税||200|||||-",
                       "( 小 計 )||2,200||3,300|||-",
                       "お支払いありがとうございました銀行振込分|||1,000|2,300|00000003||w",
                       "|||550|1,750|00000004||w",
                       "特別品名|4|2,000|||00000005|P2|w",
                       "消費税||180|||||-",
                       "( 小 計 )||2,180||3,930|||-",
                       "||300||4,230|00000006||w",
                       "文具 : ノート|3|1,500|||00000021|P1|w",
                       "消費税||150|||||-",
                       "現金売上の分||-1,000|||||-",
                       "消費税||-100|||||-",
                       "( 小 計 )||550||4,780|||-",
                       "|||100|4,680|00000007||w",
                       "税計算差異||300|||||-",
                       "消費税||30|||||-",
                       "||330||5,010|00000008||w"};
    QTest::newRow("tax inclusive") << 1 << true << 0
        << QStringList{"前月残額||||1,100|||-",
                       "文具 : ノート|3|1,650|||00000002|P1|w",
                       "表紙 赤|(    2)|(330)|||00000002|P1|c",
                       "文具 : ボールペン|1|550|||00000002|P2|w",
                       "税計算差異||2|||||-",
                       "( 小 計 )||2,200||3,300|||-"};
    QTest::newRow("no details") << 0 << false << 0
        << QStringList{"前月残額||||1,100|||-",
                       "||2,200||3,300|00000002||w",
                       "お支払いありがとうございました銀行振込分|||1,000|2,300|00000003||w",
                       "|||550|1,750|00000004||w",
                       "||2,180||3,930|00000005||w",
                       "||300||4,230|00000006||w",
                       "||550||4,780|00000021||w",
                       "|||100|4,680|00000007||w",
                       "||330||5,010|00000008||w"};
  }
  void rowsOfThePeriod() {
    QFETCH(int, 明細);
    QFETCH(bool, 税込);
    QFETCH(int, 計算法);
    QFETCH(QStringList, 期待);
    行表 t(背景);
    帯見出し h;
    const int n = 行作成(二十日(明細, 税込, 計算法), t, h);
    const QStringList r = 行一覧(t, n);
    for (int i = 0; i < 期待.size(); ++i) QCOMPARE(r.value(i), 期待[i]);
    if (!税込) QCOMPARE(r.size(), 期待.size());
    QVERIFY(!r.join('\n').contains("00000009"));
    QCOMPARE(h.氏名, QString("二十日"));
    // Beyond the rows in use: blank rows carrying their numbers.
    QCOMPARE(t.行(n + 5).番号, QString::number(n + 5));
    QVERIFY(t.行(n + 5).摘要文.isEmpty());
  }

  // One row per journal and side: the sale with two receivable debit lines
  // shows once, with its summed amount.
  void spreadsTheDifference() {
    行表 t(背景);
    帯見出し h;
    const int n = 行作成(二十日(1, false, 1), t, h);
    QCOMPARE(t.行(行番号(t, n, "文具 : ノート")).お買上額, QString("1,501"));
    QCOMPARE(t.行(行番号(t, n, "文具 : ボールペン")).お買上額, QString("499"));
    // Both yen went into the goods rows: no difference row for the journal.
    QCOMPARE(t.行(行番号(t, n, "文具 : ボールペン") + 1).摘要文, QString("消費税"));
  }

  void insertAndDeleteMoveTheRows() {
    行表 t(背景);
    帯見出し h;
    int n = 行作成(二十日(), t, h);
    const int g = 行番号(t, n, "文具 : ノート");
    QVERIFY(t.挿入(g + 1, n));
    ++n;
    QCOMPARE(t.行(g + 1).番号, QString::number(g + 1));
    QVERIFY(t.行(g + 1).摘要文.isEmpty());
    QCOMPARE(t.行(g + 2).摘要文, QString("表紙 赤"));
    QCOMPARE(t.行(g + 2).番号, QString::number(g + 2));
    t.削除(g + 1, n);
    --n;
    QCOMPARE(t.行(g + 1).摘要文, QString("表紙 赤"));
    QVERIFY(t.行(n).摘要文.isEmpty());
    QCOMPARE(同一商品行数(t, n, "00000002", "P1"), 2);
  }

  void bracketedNumbers_data() {
    QTest::addColumn<QString>("文");
    QTest::addColumn<double>("値");
    QTest::newRow("separator in brackets") << "(1,200)" << 1200.0;
    QTest::newRow("blanks before") << "(    2)" << 2.0;
    QTest::newRow("blank") << "" << 0.0;
    QTest::newRow("letters") << "(ab)" << 0.0;
  }
  void bracketedNumbers() {
    QFETCH(QString, 文);
    QFETCH(double, 値);
    QCOMPARE(Fun括弧抜き数字文字列(文), 値);
  }

  // Every goods and journal row is rewritten; texts are cut at 70 bytes.
  void namesAndMemos_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("保存");
    QTest::newRow("plain") << "特注ノート" << "特注ノート";
    QTest::newRow("36 full-width") << QString(36, QChar(u'あ')) << QString(35, QChar(u'あ'));
    QTest::newRow("71 half-width") << QString(71, QChar('a')) << QString(69, QChar('a'));
  }
  void namesAndMemos() {
    QFETCH(QString, 入力);
    QFETCH(QString, 保存);
    行表 t(背景);
    帯見出し h;
    const int n = 行作成(二十日(), t, h);
    t.編集(行番号(t, n, "文具 : ノート")).摘要文 = 入力;
    t.編集(行番号(t, n, "お支払いありがとうございました銀行振込分")).摘要文 = "振込分";
    編集データ保存(t, n, false);
    QCOMPARE(値("SELECT 請求書用品名 FROM 商品出納帳 WHERE 仕訳番号 = '00000002' AND 並順 = 1"), 保存);
    QCOMPARE(値("SELECT 請求書用品名 FROM 商品出納帳 WHERE 仕訳番号 = '00000002' AND 並順 = 2"),
             QString("文具 : ボールペン"));
    QCOMPARE(値("SELECT 摘要文 FROM 売掛元帳 WHERE 仕訳番号 = '00000003'"), QString("振込分"));
    // The comment set was written again under the reader's key.
    QCOMPARE(内訳一覧("00000002"), (QStringList{"P1|552|別の単価|1|100|110||", "P1|550|表紙 赤|2|300|330|0000|1"}));
  }

  // A line of 1,000 for 3 pieces: its comments go under 333, whole, and the
  // view finds them again.
  void commentsOfAnUnevenLine() {
    商品("00000008", "P2", -3, 909, 1000, 1);
    内訳("00000008", "P2", 333, "旧い", 1, 0, 0);
    内訳("00000008", "P2", 334, "隣の旧い", 1, 0, 0);
    行表 t(背景);
    帯見出し h;
    int n = 行作成(二十日(1, true), t, h);
    const int g = 行番号(t, n, "文具 : ボールペン", 1);
    QCOMPARE(t.行(g).仕訳番号, QString("00000008"));
    QCOMPARE(t.行(g + 1).摘要文, QString("旧い"));
    t.編集(g + 1).摘要文 = "新しい";
    t.編集(g + 1).お買上額 = "(1,000)";
    t.編集(g + 2).摘要文.clear();  // dropped at this save
    編集データ保存(t, n, true);
    QCOMPARE(内訳一覧("00000008").size(), 1);
    QVERIFY(内訳一覧("00000008")[0].startsWith("P2|333|新しい|1|"));
    n = 行作成(二十日(1, true), t, h);
    QCOMPARE(t.行(g + 1).摘要文, QString("新しい"));
    QCOMPARE(t.行(g + 1).お買上額, QString("(1,000)"));
  }

  // Two equal lines of one journal each keep their own wording.
  void equalLinesEditedApart() {
    商品("00000008", "P1", -1, 150, 165, 1);
    商品("00000008", "P1", -1, 150, 165, 2);
    行表 t(背景);
    帯見出し h;
    const int n = 行作成(二十日(), t, h);
    const int a = 行番号(t, n, "文具 : ノート", 2), c = 行番号(t, n, "文具 : ノート", 3);
    QCOMPARE(t.行(a).仕訳番号, QString("00000008"));
    t.編集(a).摘要文 = "一つ目";
    t.編集(c).摘要文 = "二つ目";
    編集データ保存(t, n, false);
    QCOMPARE(値("SELECT 請求書用品名 FROM 商品出納帳 WHERE 仕訳番号 = '00000008' AND 並順 = 1"), QString("一つ目"));
    QCOMPARE(値("SELECT 請求書用品名 FROM 商品出納帳 WHERE 仕訳番号 = '00000008' AND 並順 = 2"), QString("二つ目"));
  }

  // Two equal lines of one journal, a comment typed under each: each stays
  // under its own line, at the save and when the invoice is opened again; a
  // comment the slip wrote for them stands under the first only.
  void equalLinesKeepTheirOwnComments() {
    商品("00000008", "P1", -1, 150, 165, 1);
    商品("00000008", "P1", -1, 150, 165, 2);
    内訳("00000008", "P1", 165, "伝票の注", 0, 0, 0);
    行表 t(背景);
    帯見出し h;
    int n = 行作成(二十日(), t, h);
    const int a = 行番号(t, n, "文具 : ノート", 2);
    QCOMPARE(t.行(a).仕訳番号, QString("00000008"));
    QCOMPARE(t.行(a + 1).摘要文, QString("伝票の注"));
    QCOMPARE(t.行(a + 2).摘要文, QString("文具 : ノート"));
    QVERIFY(!t.行(a + 3).コメント行());
    auto コメント追加 = [&](int g, const QString& 文) {
      QVERIFY(t.挿入(g + 1, n));
      ++n;
      編集行データ& c = t.編集(g + 1);
      c.仕訳番号 = t.行(g).仕訳番号;
      c.商品ID = t.行(g).商品ID;
      c.番号文字色 = 緑;
      c.摘要文背景色 = c.数量背景色 = c.お買上額背景色 = 白;
      c.摘要文 = 文;
    };
    コメント追加(a + 1, "一つ目の注");
    コメント追加(a + 3, "二つ目の注");
    編集データ保存(t, n, false);
    n = 行作成(二十日(), t, h);
    QCOMPARE(行一覧(t, n).mid(a, 5), (QStringList{"文具 : ノート|1|150|||00000008|P1|w", "伝票の注|||||00000008|P1|c",
                                                  "一つ目の注|||||00000008|P1|c", "文具 : ノート|1|150|||00000008|P1|w",
                                                  "二つ目の注|||||00000008|P1|c"}));
    QVERIFY(!t.行(a + 5).コメント行());
  }

  // Lines of an upgraded book or of the remarks conversion have no 並順: a
  // renamed line and its edited comment are stored all the same, and the
  // lines keep the order they were written in.
  void linesWithoutOrderAreStored() {
    実行("UPDATE 商品出納帳 SET 並順 = NULL WHERE 仕訳番号 = '00000002'");
    行表 t(背景);
    帯見出し h;
    int n = 行作成(二十日(), t, h);
    t.編集(行番号(t, n, "文具 : ノート")).摘要文 = "特注ノート";
    t.編集(行番号(t, n, "表紙 赤")).摘要文 = "表紙 青";
    編集データ保存(t, n, false);
    n = 行作成(二十日(), t, h);
    const int g = 行番号(t, n, "特注ノート");
    QVERIFY(g > 0);
    QCOMPARE(t.行(g + 1).摘要文, QString("表紙 青"));
    QCOMPARE(t.行(g + 2).摘要文, QString("文具 : ボールペン"));
  }

  // A line gone from the book between the view and the save: the save says
  // so and keeps nothing of itself, never a silent success.
  void saveOfAVanishedLineSaysSo() {
    行表 t(背景);
    帯見出し h;
    const int n = 行作成(二十日(), t, h);
    t.編集(行番号(t, n, "お支払いありがとうございました銀行振込分")).摘要文 = "振込分";
    実行("DELETE FROM 商品出納帳 WHERE 仕訳番号 = '00000005'");
    QVERIFY_THROWS_EXCEPTION(保存先なし, 編集データ保存(t, n, false));
    QCOMPARE(値("SELECT 摘要文 FROM 売掛元帳 WHERE 仕訳番号 = '00000003'"),
             QString("お支払いありがとうございました銀行振込分"));
  }

  // A comment is priced at the rate of its journal's day, whatever the working date.
  void commentPricedAtTheJournalsRate() {
    実行("INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (9, 0.2, '2026/05/01', 1)");
    const QString 元 = 処理日付;
    処理日付 = "2026/06/01";
    行表 t(背景);
    帯見出し h;
    const int n = 行作成(二十日(), t, h);
    const int c = 行番号(t, n, "表紙 赤");
    t.編集(c).お買上額 = "(1,000)";
    編集データ保存(t, n, false);
    処理日付 = 元;
    QCOMPARE(内訳一覧("00000002").value(1), QString("P1|550|表紙 赤|2|1000|%1|0000|1").arg(FUN税込額(1000.0, 10)));
  }

  // A failure inside a save leaves every stored row as it was.
  void failedSaveKeepsTheRows() {
    実行("CREATE TRIGGER 故障 BEFORE INSERT ON 商品内訳メモ WHEN NEW.コメント = '壊す' "
         "BEGIN SELECT RAISE(ABORT, '故障'); END");
    const QStringList 前 = 内訳一覧("00000002");
    行表 t(背景);
    帯見出し h;
    const int n = 行作成(二十日(), t, h);
    t.編集(行番号(t, n, "文具 : ノート")).摘要文 = "変えた";
    t.編集(行番号(t, n, "表紙 赤")).摘要文 = "壊す";
    QVERIFY_THROWS_EXCEPTION(db::DbError, 編集データ保存(t, n, false));
    QCOMPARE(内訳一覧("00000002"), 前);
    QCOMPARE(値("SELECT ifnull(請求書用品名, '') FROM 商品出納帳 WHERE 仕訳番号 = '00000002' AND 並順 = 1"), QString());
  }

  void tableCapacity() {
    行表 t(背景);
    QVERIFY(!t.挿入(1, 最大行数 - 1));
    QVERIFY(t.挿入(1, 最大行数 - 2));
  }
};

TRELMONT_TEST_MAIN(TestInvoiceEdit)
#include "tst_invoice_edit.moc"
