#include <QtTest>

#include "common/settings.h"
#include "platform/era_calendar.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "print_forms/invoice_drawing.h"
#include "print_forms/tests/invoice_goods_fixture.h"
#include "tests/support/invoice_fixture.h"
#include "tests/support/test_main.h"

using namespace invoice_fixture;
using printing::記録;
using namespace 請求書描画;

namespace {

// The printer: one recording canvas turning its pages.
struct 紙先 : 頁先 {
  std::shared_ptr<printing::記録出力先> 記録 = std::make_shared<printing::記録出力先>();
  printing::キャンバス 面_{記録};
  printing::キャンバス& 面() override { return 面_; }
  void 次頁(int) override { 面_.NewPage(); }
};

// The screen: one recording canvas per page picture, made when missing.
struct 画面先 : 頁先 {
  struct 頁 {
    std::shared_ptr<printing::記録出力先> 記録 = std::make_shared<printing::記録出力先>();
    std::unique_ptr<printing::キャンバス> 面 = std::make_unique<printing::キャンバス>(記録);
  };
  std::vector<頁> 頁一覧 = std::vector<頁>(1);
  int 現在 = 0, 作成数 = 0;
  const 個別メッセージ* 表示メッセージ = nullptr;
  bool メッセージ呼出し = false;
  printing::キャンバス& 面() override { return *頁一覧[size_t(現在)].面; }
  void 次頁(int i) override {
    const printing::キャンバス& 前 = 面();
    if (size_t(i) >= 頁一覧.size()) {
      頁一覧.resize(size_t(i) + 1);
      ++作成数;
    }
    現在 = i;
    printing::キャンバス& c = 面();
    c.Cls();
    c.ScaleLeft = -200;
    c.FontName = 前.FontName;
    c.FontSize = 前.FontSize;
    c.ForeColor = 前.ForeColor;
  }
  void 個別メッセージ表示(const 個別メッセージ* m) override {
    表示メッセージ = m;
    メッセージ呼出し = true;
  }
  void 最初へ() {
    現在 = 0;
    for (auto& p : 頁一覧) p.記録->一覧.clear();
    頁一覧[0].面->ScaleLeft = -200;
    頁一覧[0].面->ScaleTop = -200;
  }
};

// A text drawn, with its page (1 on).
struct 文字 {
  int 頁;
  QPointF 位置;
  QString 文;
  double サイズ;
  QString 書体;
  int 色;
};

QList<文字> 文字列(const QList<記録>& 一覧, int 頁 = 0) {
  QList<文字> r;
  for (const 記録& k : 一覧)
    if (k.種類 == 記録::文字) r << 文字{頁 ? 頁 : k.書式.頁, k.位置, k.文字列, k.書式.フォントサイズ, k.書式.フォント名, k.書式.色};
  return r;
}
QList<文字> 文字列(const 紙先& p) { return 文字列(p.記録->一覧); }
QList<文字> 文字列(const 画面先& s) {
  QList<文字> r;
  for (size_t i = 0; i < s.頁一覧.size(); ++i) r << 文字列(s.頁一覧[i].記録->一覧, int(i) + 1);
  return r;
}

QStringList 文だけ(const QList<文字>& l) {
  QStringList r;
  for (const auto& x : l) r << x.文;
  return r;
}

std::optional<文字> 探す(const QList<文字>& l, const QString& s, int 何番目 = 0) {
  for (const auto& x : l)
    if (x.文.trimmed() == s.trimmed() && 何番目-- == 0) return x;
  return std::nullopt;
}

int 数(const QList<文字>& l, const QString& s) {
  int n = 0;
  for (const auto& x : l) n += x.文.trimmed() == s.trimmed();
  return n;
}

// Every call a recording took, with all it carries, one line each.
QString 記録文(const QList<記録>& 一覧) {
  const auto 数 = [](double v) { return QString::number(v, 'g', 17); };
  QString r;
  for (const 記録& k : 一覧) {
    const printing::描画書式& f = k.書式;
    r += QStringList{QString::number(k.種類), 数(k.位置.x()), 数(k.位置.y()), 数(k.終点.x()), 数(k.終点.y()), k.文字列,
                     f.フォント名, 数(f.フォントサイズ), QString::number(f.太字 + 2 * f.斜体 + 4 * f.下線),
                     QString::number(f.色), QString::number(f.線幅), 数(f.原点.x()), 数(f.原点.y()), QString::number(f.頁),
                     QString::number(k.用紙.PaperSize), QString::number(k.用紙.Orientation), 数(k.用紙.ロール幅),
                     数(k.用紙.幅), 数(k.用紙.高さ)}
             .join(u'|') +
         u'\n';
  }
  return r;
}

入力 標準入力(const QString& サイズ = "A4", const QString& 向き = "縦") {
  入力 v;
  v.顧客番号 = "100020";
  v.開始日 = QDate(2026, 3, 21);
  v.終了日 = QDate(2026, 4, 20);
  v.用紙サイズ = サイズ;
  v.用紙向き = 向き;
  v.氏名 = "二十日";
  return v;
}

// The invoice printed on paper: the texts it drew.
QList<文字> 印刷した文字(const 入力& v = 標準入力()) {
  紙先 p;
  請求書描画::請求書描画 d(対象::印刷, p, v);
  d.実行();
  return 文字列(p);
}

}  // namespace

class TestInvoiceDrawing : public QObject {
  Q_OBJECT
  std::unique_ptr<商品帳簿> b;

 private slots:
  void init() { b = std::make_unique<商品帳簿>(); }
  void cleanup() { b.reset(); }

  // A run of several invoices reads the shop name block, the settings and
  // the class names once: a change made meanwhile shows from the next run on.
  void aRunReadsItsDesignOnceAndTheNextRunAnew() {
    std::array<自社名欄::社名行, 自社名欄::行数> 社名;
    for (int i = 0; i < 自社名欄::行数; ++i) 社名[size_t(i)].ID = int16_t(i);
    社名[0].コメント = "一の店";
    社名[0].表示有無 = 1;
    自社名欄::社名行保存(社名);
    設定値書込み("請求書コメント1", "一の文");
    const auto 見えたもの = [](const QList<文字>& l) {
      QStringList r;
      for (const char* s : {"一の店", "二の店", "一の文", "二の文", "文具 : ノート", "筆記 : ノート"})
        if (数(l, QString::fromUtf8(s)) > 0) r << QString::fromUtf8(s);
      return r;
    };
    入力 他 = 標準入力();
    他.顧客番号 = "100000";
    QList<QStringList> 各回;
    {
      const 一括印刷 一回目;
      各回 << 見えたもの(印刷した文字());
      実行("UPDATE 請求書自社名データ SET コメント = '二の店' WHERE ID = 0");
      実行("UPDATE 各種設定値 SET 設定値 = '二の文' WHERE 設定項目 = '請求書コメント1'");
      実行("UPDATE MT_分類1 SET 分類1名 = '筆記' WHERE 分類1ID = '01'");
      各回 << 見えたもの(印刷した文字(他)) << 見えたもの(印刷した文字());
    }
    {
      const 一括印刷 二回目;
      各回 << 見えたもの(印刷した文字(他));
    }
    {
      const 一括印刷 三回目;
      各回 << 見えたもの(印刷した文字());
    }
    QCOMPARE(各回, QList<QStringList>({{"一の店", "一の文", "文具 : ノート"},
                                      {"一の店", "一の文"},
                                      {"一の店", "一の文", "文具 : ノート"},
                                      {"二の店", "二の文"},
                                      {"二の店", "二の文", "筆記 : ノート"}}));
  }

  // A run writes each date in words once: it prints what each invoice
  // prints alone, under the era calendar in use, a change of it seen at once.
  void aRunWritesItsDatesAsEachInvoiceAlone() {
    const QStringList 令和 = 文だけ(印刷した文字());
    const auto 平成で = [] {
      const era_calendar::差替え 平成まで(era_calendar::現行の暦().先頭(4));
      return 文だけ(印刷した文字());
    };
    const QStringList 平成 = 平成で();
    QVERIFY(令和 != 平成);
    const 一括印刷 控え;
    QCOMPARE(文だけ(印刷した文字()), 令和);
    QCOMPARE(文だけ(印刷した文字()), 令和);
    QCOMPARE(平成で(), 平成);
    QCOMPARE(文だけ(印刷した文字()), 令和);
  }

  // The comments of a period's journals read at once are those each
  // journal's own read gives, per line and equal line; a journal not read
  // ahead is read when asked.
  void commentsReadAheadAreThoseReadAlone() {
    内訳("00000002", "P2", 550, "二本目", 1, 100, 110);
    実行("INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格, メモ) "
         "VALUES ('00000002', 'P1', 550, '二行目の分', 1, 10, 11, '2'), ('00000005', 'P2', 545, '後の分', 0, 0, 0, NULL)");
    内訳("00000002", "P1", 549, "表紙 青", 1, 300, 330);
    const QStringList 番号{"00000002", "00000005", "00000001", "99999999"};
    請求内訳::読み手 先, 一つずつ;
    先.先読み(番号.mid(0, 3));
    const auto 文 = [](const QList<const 請求内訳::行*>& l) {
      QStringList r;
      for (const 請求内訳::行* x : l) r << x->文 + u'|' + QString::number(x->数量) + u'|' + QString::number(x->税込);
      return r;
    };
    int 見た = 0;
    for (const QString& n : 番号)
      for (const char* 品 : {"P1", "P2"})
        for (const int 税込 : {1650, 2180, 550})
          for (const int 順 : {1, 2}) {
            const QStringList a = 文(先.該当(n, QString::fromLatin1(品), 税込, -3, 順)),
                              b = 文(一つずつ.該当(n, QString::fromLatin1(品), 税込, -3, 順));
            QCOMPARE(a, b);
            見た += int(a.size());
          }
    QVERIFY(見た >= 4);
  }

  // Equal lines are counted per product and whole unit-price key.
  void equalLinesCountedPerProductAndKey() {
    請求内訳::同一行数え c;
    QList<int> 順;
    const double nan = std::nan("");
    for (const auto& [品, 鍵] : std::initializer_list<std::pair<const char*, double>>{
             {"P1", 550}, {"P1", 550}, {"P2", 550}, {"P1", 551}, {"P1", 550}, {"P1", 0.0}, {"P1", -0.0}, {"P1", -0.0},
             {"P1", nan}, {"P1", nan}})
      順 << c.次(QString::fromLatin1(品), 鍵);
    QCOMPARE(順, QList<int>({1, 2, 1, 1, 3, 1, 1, 2, 1, 2}));
  }

  void taxAndDifference_data() {
    QTest::addColumn<QString>("番号");
    QTest::addColumn<double>("金額");
    QTest::addColumn<double>("税額");
    QTest::addColumn<double>("違算額");
    QTest::addColumn<double>("他");
    QTest::newRow("goods short by 2") << "00000002" << 2200.0 << 200.0 << 2.0 << 0.0;
    QTest::newRow("two credit rows summed, exact") << "00000005" << 2180.0 << 180.0 << -99.0 << 0.0;
    QTest::newRow("partly cash, exact") << "00000021" << 550.0 << 150.0 << -99.0 << -1000.0;
    QTest::newRow("no goods lines") << "00000008" << 330.0 << 30.0 << 300.0 << 0.0;
  }
  void taxAndDifference() {
    QFETCH(QString, 番号);
    QFETCH(double, 金額);
    double 税額 = 0, 違算額 = -99;
    std::array<QString, 請求金額::部分数> 科目;
    std::array<double, 請求金額::部分数> 額{}, 税{};
    消費税額及び違算額算出(番号, 金額, 税額, 違算額, 科目, 額, 税);
    QTEST(税額, "税額");
    QTEST(違算額, "違算額");  // -99: left as the caller set it
    QTEST(額[0], "他");
  }

  void oneRowPerJournalAndSide() {
    const QList<仕訳行> r = 請求仕訳行("100020", QDate(2026, 3, 21), QDate(2026, 4, 20));
    QStringList s;
    for (const auto& x : r) s << x.仕訳番号.right(2) + ":" + QString::number(x.金額) + ":" + QString::number(x.貸借区分);
    // Midnight on the first day in, 18:30 on the last day in, the 21st out;
    // journal 5's two credit rows are one charge.
    QCOMPARE(s, (QStringList{"02:2200:1", "03:1000:-1", "04:550:-1", "05:2180:1", "06:300:1", "21:550:1", "07:100:-1",
                             "08:330:1"}));
  }

  // One invoice per row: the rows, amounts and balance it draws, on paper.
  void invoices_data() {
    QTest::addColumn<int>("明細");
    QTest::addColumn<bool>("税込");
    QTest::addColumn<int>("計算法");
    QTest::addColumn<QString>("サイズ");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<bool>("自由");
    QTest::addColumn<QStringList>("有る");
    QTest::addColumn<QStringList>("無い");
    QTest::addColumn<QString>("月");
    QTest::addColumn<bool>("脚注");
    QTest::newRow("details, tax apart, difference shown, A4")
        << 1 << false << 0 << "A4" << "縦" << false << QStringList{"文具 : ノート", "特別品名", "表紙 赤", "税計算差異", "消費税", "現金売上の分", "( 小 計 )"}
        << QStringList{"別の単価"} << "04 月" << true;
    QTest::newRow("details, tax inclusive, difference spread, B5 landscape")
        << 1 << true << 1 << "B5" << "横" << false << QStringList{"文具 : ノート", "表紙 赤", "現金売上の分", "( 小 計 )"}
        << QStringList{} << "04 月" << false;
    QTest::newRow("no details") << 0 << false << 0 << "A4" << "縦" << false << QStringList{"前月残額"}
                                << QStringList{"文具 : ノート", "表紙 赤", "税計算差異", "( 小 計 )", "現金売上の分"} << "04 月" << false;
    QTest::newRow("free period names its end month")
        << 1 << false << 0 << "A4" << "縦" << true << QStringList{"前月残額", "税計算差異"} << QStringList{"特別品名"} << "03 月"
        << true;
  }
  void invoices() {
    QFETCH(int, 明細);
    QFETCH(bool, 税込);
    QFETCH(int, 計算法);
    QFETCH(QString, サイズ);
    QFETCH(QString, 向き);
    QFETCH(bool, 自由);
    QFETCH(QStringList, 有る);
    QFETCH(QStringList, 無い);
    QFETCH(QString, 月);
    QFETCH(bool, 脚注);
    入力 v = 標準入力(サイズ, 向き);
    v.明細表示FLAG = int16_t(明細);
    v.税込表示 = 税込;
    v.税差異計算区分 = int16_t(計算法);
    if (自由) {
      v.開始日 = QDate(2026, 3, 1);
      v.終了日 = QDate(2026, 3, 31);
    }
    紙先 p;
    請求書描画::請求書描画 d(対象::印刷, p, v);
    const 結果 z = d.実行();
    const QList<文字> t = 文字列(p);
    const QStringList s = 文だけ(t);
    for (const QString& x : 有る) QVERIFY2(探す(t, x), qPrintable(x + " missing in " + s.join('|')));
    for (const QString& x : 無い) QVERIFY2(!探す(t, x), qPrintable(x));
    QVERIFY2(std::any_of(s.begin(), s.end(), [&](const QString& x) { return x.startsWith("令和") && x.endsWith(月); }),
             qPrintable(s.join('|')));
    // The summary's caption, and tax rows only apart from details shown without tax.
    if (税込 || !明細) QCOMPARE(数(t, "消費税"), 1);
    else QVERIFY(数(t, "消費税") > 1);
    // Journal 2's difference of 2 is spread or shown; the sale without goods shows its own.
    QCOMPARE(数(t, "税計算差異"), !明細 ? 0 : 自由 ? 2 : 計算法 ? 1 : 2);
    QCOMPARE(bool(探す(t, "税計算差異は 消費税計算を 一品毎算出と 合計後算出で起こる差異で")), 脚注);

    const double U = 90 * d.倍率, H = 180 * d.倍率, R = d.頁最大行数;
    // The closing balance stands in the total row; the amount to pay is the same.
    const double 締め = 自由 ? 3300 : 5010;
    QCOMPARE(z.残高, 締め);
    QCOMPARE(z.請求額, int32_t(締め));
    const auto 合計 = 探す(t, "合     計");
    QVERIFY(合計);
    QCOMPARE(合計->位置.y(), (R + 1) * H);
    const int i合計 = int(std::find_if(t.begin(), t.end(), [](const 文字& x) { return x.文 == "合     計"; }) - t.begin());
    QCOMPARE(t[i合計 + 1].文.trimmed(), vb::Format(締め, "#,##0"));
    QCOMPARE(t[i合計 + 1].位置.x(), 96 * U);
    // Page breaks: "次ページ へ" at row R + 3, column 13, one less than the pages.
    const int 頁数 = z.頁番号;
    QCOMPARE(数(t, "次ページ へ"), 頁数 - 1);
    for (const auto& x : t) {
      if (x.文 == "次ページ へ") {
        QVERIFY(qAbs(x.位置.x() - 13 * U) < 0.01 && qAbs(x.位置.y() - (R + 3) * H) < 0.01);
      }
      if (x.文.startsWith("[ P.")) QCOMPARE(x.位置.y(), 2 * H);
    }
    QCOMPARE(p.記録->一覧.last().種類, 記録::文字);  // the caller ends the document
    // Nothing of the table below its foot but the foot texts.
    for (const auto& x : t) {
      if (x.位置.y() > (R + 2.5) * H)
        QVERIFY2(x.文 == "次ページ へ" || x.書体 == "ＭＳ ゴシック" || x.サイズ == 7, qPrintable(x.文));
    }
  }

  // Two equal lines of one journal: each prints its own comments once, the
  // slip's unmarked one under the first.
  void equalLinesPrintTheirOwnComments() {
    商品("00000008", "P1", -1, 150, 165, 1);
    商品("00000008", "P1", -1, 150, 165, 2);
    内訳("00000008", "P1", 165, "伝票の注", 0, 0, 0);
    実行("INSERT INTO 商品内訳メモ (仕訳番号, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格, メモ) "
         "VALUES ('00000008', 'P1', 165, '二つ目の注', 0, 0, 0, '2')");
    QStringList 順;
    for (const 文字& x : 印刷した文字())
      if (x.文 == "伝票の注" || x.文 == "二つ目の注" || x.文 == "文具 : ノート") 順 << x.文;
    // The first two notebooks are of 00000002 and 00000021.
    QCOMPARE(順.mid(2), (QStringList{"文具 : ノート", "伝票の注", "文具 : ノート", "二つ目の注"}));
  }

  void spreadingOverGoodsRows_data() {
    QTest::addColumn<int>("計算法");
    QTest::addColumn<QStringList>("額");
    QTest::newRow("spread one yen a row") << 1 << QStringList{"1,501", "499"};
    QTest::newRow("kept apart") << 0 << QStringList{"1,500", "498"};
  }
  void spreadingOverGoodsRows() {
    QFETCH(int, 計算法);
    QFETCH(QStringList, 額);
    入力 v = 標準入力();
    v.税差異計算区分 = int16_t(計算法);
    // The subtotal with its memo and "小計" in the quantity column.
    if (計算法 == 0) 設定値書込み("請求書小計の摘要文表示有無", "0");
    const QList<文字> t = 印刷した文字(v);
    if (計算法 == 0) {
      QCOMPARE(探す(t, "小計")->文, QString("   小計"));
      QCOMPARE(探す(t, "小計")->位置.x(), 54 * 90.0);
      QVERIFY(!探す(t, "( 小 計 )"));
    }
    const int i = int(std::find_if(t.begin(), t.end(), [](const 文字& x) { return x.文 == "文具 : ノート"; }) - t.begin());
    QVERIFY(i < t.size());
    QCOMPARE(t[i + 1].文, QString("     3"));  // the quantity, negated, in six places
    QCOMPARE(t[i + 2].文.trimmed(), 額[0]);
    const int j = int(std::find_if(t.begin(), t.end(), [](const 文字& x) { return x.文 == "文具 : ボールペン"; }) - t.begin());
    QCOMPARE(t[j + 2].文.trimmed(), 額[1]);
    // The comment of the unit price 550 under the first row, smaller, in brackets.
    const auto c = 探す(t, "表紙 赤");
    QVERIFY(c);
    QCOMPARE(c->位置.x(), 16 * 90.0);
    QCOMPARE(c->サイズ, 0.8 * 10);
    QVERIFY(探す(t, "(    2)"));
    QVERIFY(探す(t, "(        300)"));
  }

  // A two-page invoice on the screen: the continuation page picture is made
  // once and reused by the next run; a shorter invoice shows its own pages.
  void screenPagesAndTwins() {
    b->多数(12);
    画面先 s;
    s.最初へ();
    // B5 portrait paper has the small screen's scale and size.
    入力 v = 標準入力("B5", "縦");
    v.画面高さ = 9000;
    {
      請求書描画::請求書描画 d(対象::画面, s, v);
      const 結果 z = d.実行();
      QCOMPARE(z.最終頁, 1);
      QCOMPARE(z.頁番号, int16_t(2));
      QCOMPARE(s.作成数, 1);
      QVERIFY(z.表示全体量 > 0);
      QVERIFY(s.メッセージ呼出し && !s.表示メッセージ);
    }
    const QList<文字> 画面 = 文字列(s);
    QVERIFY(探す(画面, "[ P.  2 ]"));
    QCOMPARE(探す(画面, "[ P.  2 ]")->頁, 2);
    QCOMPARE(探す(画面, "二十日  様", 1)->頁, 2);
    // The printer draws the same texts at the same places, its fold marks aside.
    紙先 p;
    請求書描画::請求書描画(対象::印刷, p, v).実行();
    QList<文字> 紙 = 文字列(p);
    QCOMPARE(数(紙, "--"), 0);
    QCOMPARE(紙.size(), 画面.size());
    for (qsizetype i = 0; i < 紙.size(); ++i) {
      QCOMPARE(画面[i].文, 紙[i].文);
      QCOMPARE(画面[i].頁, 紙[i].頁);
      if (画面[i].文.startsWith("税計算差異は") || 画面[i].文.startsWith("商品本体")) continue;  // the left edge
      QVERIFY2(qAbs(画面[i].位置.y() - 紙[i].位置.y()) < 0.01 && qAbs(画面[i].位置.x() - 紙[i].位置.x()) < 0.01,
               qPrintable(画面[i].文));
    }
    v = 標準入力();
    // Again: the page picture is reused.
    s.最初へ();
    請求書描画::請求書描画(対象::画面, s, v).実行();
    QCOMPARE(s.作成数, 1);
    // A one-page invoice of another customer ends on its first page.
    s.最初へ();
    v.顧客番号 = "100028";
    const 結果 z = 請求書描画::請求書描画(対象::画面, s, v).実行();
    QCOMPARE(z.最終頁, 0);
    QCOMPARE(s.現在, 0);
  }

  void screenScale_data() {
    QTest::addColumn<double>("高さ");
    QTest::addColumn<double>("X単位");
    QTest::newRow("9000 twips") << 9000.0 << 81.0;
    QTest::newRow("9001 twips") << 9001.0 << 90.0;
  }
  void screenScale() {
    QFETCH(double, 高さ);
    画面先 s;
    s.最初へ();
    入力 v = 標準入力();
    v.画面高さ = 高さ;
    請求書描画::請求書描画 d(対象::画面, s, v);
    d.実行();
    QCOMPARE(d.文字サイズ, 9.0f);
    const auto m = 探す(文字列(s), "前月残額");  // the first table row
    QVERIFY(m);
    QTEST(m->位置.x() / 13, "X単位");
  }

  void foldMarksAndFootnote_data() {
    QTest::addColumn<QString>("サイズ");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<int>("印");
    QTest::newRow("A4 portrait") << "A4" << "縦" << 3;
    QTest::newRow("A5 landscape") << "A5" << "横" << 2;
    QTest::newRow("A4 landscape") << "A4" << "横" << 0;
    QTest::newRow("B5 portrait") << "B5" << "縦" << 0;
  }
  void foldMarksAndFootnote() {
    QFETCH(QString, サイズ);
    QFETCH(QString, 向き);
    QFETCH(int, 印);
    // Settings that are no numbers draw at 0 in black.
    設定値書込み("請求書コメント1", "毎度ありがとうございます");
    設定値書込み("請求書コメント位置X1", "abc");
    設定値書込み("請求書コメント色1", "赤");
    設定値書込み("請求書コメント3", "三行目");
    設定値書込み("請求書コメント位置X3", "100");
    紙先 p;
    請求書描画::請求書描画 d(対象::印刷, p, 標準入力(サイズ, 向き));
    d.実行();
    const QList<文字> t = 文字列(p);
    QCOMPARE(数(t, "--"), 印 * d.頁番号);
    if (印) {
      QCOMPARE(探す(t, "--")->位置, QPointF(9960, 4320));
      QCOMPARE(探す(t, "--", 1)->位置, QPointF(9960, 6240));
    }
    const double H = 180 * d.倍率, R = d.頁最大行数;
    const auto c1 = 探す(t, "毎度ありがとうございます");
    QVERIFY(c1);
    QCOMPARE(c1->位置, QPointF(0, H * (R + 3)));
    QCOMPARE(c1->色, 0);
    QCOMPARE(c1->サイズ, double(9 * d.倍率));
    // " " keeps the second line: the third stands two lines lower.
    const auto c3 = 探す(t, "三行目");
    QVERIFY(c3);
    QCOMPARE(c3->位置.x(), 100 * 56.7 * d.倍率);
    QVERIFY(qAbs(c3->位置.y() - (H * (R + 3) + 2 * 9 * d.倍率 * 20)) < 0.01);
    // The footnote at (H + 3) × (R + 3) from the left edge: over the second
    // and third comment lines.
    const auto f = 探す(t, "税計算差異は 消費税計算を 一品毎算出と 合計後算出で起こる差異で");
    QVERIFY(f);
    QCOMPARE(f->位置, QPointF(-d.左余白, (H + 3) * (R + 3)));
    QCOMPARE(探す(t, "商品本体に含まれるべき金額をあらわしています。")->位置.y(), (H + 5) * (R + 3));
    QCOMPARE(f->サイズ, 7.0);
    QVERIFY(f->位置.y() < c3->位置.y() + 9 * d.倍率 * 20);
  }

  void customerMessageOnPortraitPaper() {
    入力 v = 標準入力();
    v.メッセージ = {"一行目\r\n二行目が とても長い 行で 幅を 超えて しまいます とても長い 行で 幅を 超えて しまいます", 10, 255, "ＭＳ ゴシック", 220, 200, 3000, 600};
    v.表示幅 = 6000;
    紙先 p;
    請求書描画::請求書描画 d(対象::印刷, p, v);
    d.実行();
    const QList<文字> t = 文字列(p);
    const auto a = 探す(t, "一行目");
    QVERIFY(a);
    QCOMPARE(a->位置, QPointF(0, 0));
    QCOMPARE(a->色, 255);
    const auto last = *std::find_if(t.begin(), t.end(), [](const 文字& x) { return x.文.startsWith("二行目が"); });
    QCOMPARE(last.位置.y(), 200.0 + 10);  // one line and the point size in twips lower
    QVERIFY(last.文.size() < 40);
    // The white box under it.
    QVERIFY(std::any_of(p.記録->一覧.begin(), p.記録->一覧.end(), [](const 記録& k) {
      return k.種類 == 記録::塗り箱 && k.書式.色 == 16777215 && k.位置 == QPointF(0, 0);
    }));
    // Landscape carries no message; neither does an X past the limit loop.
    QCOMPARE(d.FUM個別メッセージの幅点検修正("長い行", 9999), QString());
    紙先 q;
    請求書描画::請求書描画(対象::印刷, q, 標準入力("A4", "横")).実行();
    QVERIFY(!探す(文字列(q), "一行目"));
  }

  void noJournalsStillCloses() {
    入力 v = 標準入力();
    v.顧客番号 = "100099";  // no customer's journal in the period
    v.開始日 = QDate(2026, 3, 1);
    v.終了日 = QDate(2026, 3, 31);
    紙先 p;
    請求書描画::請求書描画 d(対象::印刷, p, v);
    const 結果 z = d.実行();
    QCOMPARE(z.残高, 0.0);
    const QList<文字> t = 文字列(p);
    QVERIFY(探す(t, "合     計"));
    QVERIFY(探す(t, "ご入金額"));
    // Zero payments print "0" in the summary row.
    QVERIFY(std::count_if(t.begin(), t.end(), [](const 文字& x) { return x.文 == QString(11, ' ') + "0"; }) >= 2);
  }

  void firstPageAddressee_data() {
    QTest::addColumn<QString>("住所");
    QTest::addColumn<QString>("氏名");
    QTest::addColumn<int>("住所行");
    QTest::addColumn<double>("氏名サイズ");
    QTest::newRow("30 bytes, 26 bytes") << QString(15, u'あ') << QString(13, u'い') << 1 << 16.0;
    QTest::newRow("31 bytes, 27 bytes") << QString(15, u'あ') + "1" << QString(13, u'い') + "x" << 2 << 10.0;
    QTest::newRow("over 60 bytes, 33 bytes") << QString(40, u'あ') << QString(16, u'い') + "x" << 3 << 10.0;
  }
  void firstPageAddressee() {
    QFETCH(QString, 住所);
    QFETCH(QString, 氏名);
    QFETCH(int, 住所行);
    QFETCH(double, 氏名サイズ);
    実行("UPDATE MT_顧客台帳 SET 新住所 = ?, 氏名 = ? WHERE 顧客ID = '100020'", {住所, 氏名});
    const QList<文字> t = 印刷した文字();
    const double U = 90, H = 180, L = 3 * U;
    int n = 0;
    QString 全部;
    for (const auto& x : t)
      if (x.位置.x() == L && x.位置.y() >= (4 + 1.8) * H - 1 && x.位置.y() <= (4 + 4.2) * H + 1 && !x.文.isEmpty()) {
        ++n;
        全部 += x.文;
      }
    QCOMPARE(n, 住所行);
    QCOMPARE(全部, 住所);  // the third line is never cut
    const auto 名 = std::find_if(t.begin(), t.end(), [](const 文字& x) { return x.文.endsWith("様"); });
    QVERIFY(名 != t.end());
    QCOMPARE(名->サイズ, 氏名サイズ);
    QVERIFY(探す(t, "請   求   書"));
  }

  // A return's quantity stands in the quantity column as a sale's does: its
  // figures right-aligned to the same edge, clear of the dashed rules on
  // either side, on every paper and on the screen.
  void returnedQuantityStandsInItsColumn_data() {
    QTest::addColumn<QString>("サイズ");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<bool>("画面");
    for (const auto& [サ, 向] : {std::pair{"A4", "縦"}, {"A5", "縦"}, {"B5", "縦"}, {"A4", "横"}, {"A5", "横"}, {"B5", "横"}})
      QTest::newRow(qPrintable(QString::fromUtf8(サ) + QString::fromUtf8(向))) << QString::fromUtf8(サ) << QString::fromUtf8(向) << false;
    QTest::newRow("screen") << "A4" << "縦" << true;
  }
  void returnedQuantityStandsInItsColumn() {
    QFETCH(QString, サイズ);
    QFETCH(QString, 向き);
    QFETCH(bool, 画面);
    商品("00000005", "P1", 1, -500, -550, 2);  // one notebook back
    const 入力 v = 標準入力(サイズ, 向き);
    紙先 p;
    画面先 s;
    s.最初へ();
    請求書描画::請求書描画 d(画面 ? 対象::画面 : 対象::印刷, 画面 ? static_cast<頁先&>(s) : p, v);
    d.実行();
    const QList<記録>& 一覧 = 画面 ? s.頁一覧[0].記録->一覧 : p.記録->一覧;
    const double U = 90 * d.倍率;
    std::optional<記録> 返品, 売上;
    double 半幅 = 0;
    for (const 記録& k : 一覧) {
      const bool 数量欄 = k.種類 == 記録::文字 && qAbs(k.位置.x() - 54 * U) < 0.5;
      if (数量欄 && k.文字列.trimmed() == "-1") 返品 = k;
      if (数量欄 && k.文字列.trimmed() == "4") 売上 = k;
      if (k.種類 == 記録::線 && qAbs(k.位置.x() - 61 * U) < 0.5) 半幅 = std::max(半幅, k.書式.線幅 * 2.4 / 2);
    }
    QVERIFY(返品 && 売上);
    QVERIFY(半幅 > 0);
    const auto 右端 = [](const 記録& k) { return k.位置.x() + printing::文字列幅(k.書式, k.文字列); };
    const auto 左端 = [](const 記録& k) {
      const QString t = k.文字列;
      return k.位置.x() + printing::文字列幅(k.書式, t.left(t.size() - t.trimmed().size()));
    };
    QVERIFY2(右端(*返品) < 61 * U - 半幅, qPrintable(QString("%1 >= %2").arg(右端(*返品)).arg(61 * U - 半幅)));
    QVERIFY(左端(*返品) > 53 * U + 半幅);
    QCOMPARE(右端(*返品), 右端(*売上));
  }

  // The postal line stands only where the customer has a postal code, on
  // paper and on the screen alike.
  void postalLineOnlyWithACode_data() {
    QTest::addColumn<QVariant>("番号");
    QTest::addColumn<bool>("画面");
    QTest::addColumn<QString>("行");
    QTest::newRow("seven digits, paper") << QVariant("1234567") << false << "〒 123-4567";
    QTest::newRow("seven digits, screen") << QVariant("1234567") << true << "〒 123-4567";
    QTest::newRow("empty, paper") << QVariant("") << false << "";
    QTest::newRow("empty, screen") << QVariant("") << true << "";
    QTest::newRow("blanks, paper") << QVariant("       ") << false << "";
    QTest::newRow("null, paper") << QVariant() << false << "";
  }
  void postalLineOnlyWithACode() {
    QFETCH(QVariant, 番号);
    QFETCH(bool, 画面);
    QFETCH(QString, 行);
    実行("UPDATE MT_顧客台帳 SET 郵便番号 = ? WHERE 顧客ID = '100020'", {番号});
    QList<文字> t;
    if (画面) {
      画面先 s;
      s.最初へ();
      請求書描画::請求書描画(対象::画面, s, 標準入力()).実行();
      t = 文字列(s);
    } else {
      t = 印刷した文字();
    }
    QStringList 郵便;
    for (const auto& x : t)
      if (x.文.contains(u'〒')) 郵便 << x.文;
    QCOMPARE(郵便, 行.isEmpty() ? QStringList() : QStringList{行});
    // The address keeps its place under where the postal line stands.
    const auto 住所 = 探す(t, "住所20");
    QVERIFY(住所);
    if (!画面) QCOMPARE(住所->位置.y(), (4 + 1.8) * 180);
  }

  // One yen a goods row while the difference lasts; what is left is its own row.
  void spreadOverRows_data() {
    QTest::addColumn<QString>("顧客");
    QTest::addColumn<QStringList>("額");
    QTest::addColumn<QString>("残り");
    QTest::newRow("3 over five rows") << "100005" << QStringList{"51", "51", "51", "50", "47"} << "";
    QTest::newRow("-7 over two rows") << "100006" << QStringList{"79", "76"} << "-5";
  }
  void spreadOverRows() {
    QFETCH(QString, 顧客);
    QFETCH(QStringList, 額);
    QFETCH(QString, 残り);
    int i = 0;
    for (double v : {50.0, 50.0, 50.0, 50.0, 47.0}) 商品("00000018", "P1", -1, v, v, ++i);  // 250 on credit
    商品("00000019", "P1", -1, 80, 80, 1);  // 150 on credit
    商品("00000019", "P2", -1, 77, 77, 2);
    入力 v = 標準入力();
    v.顧客番号 = 顧客;
    v.開始日 = QDate(2026, 3, 6);
    v.終了日 = QDate(2026, 4, 5);
    v.税差異計算区分 = 1;
    const QList<文字> t = 印刷した文字(v);
    QStringList 行額;
    for (qsizetype k = 0; k + 2 < t.size(); ++k)
      if (t[k].文.startsWith("文具 : ")) 行額 << t[k + 2].文.trimmed();
    QCOMPARE(行額, 額);
    const auto 差 = std::find_if(t.begin(), t.end(), [](const 文字& x) { return x.文 == "税計算差異"; });
    QCOMPARE(差 == t.end() ? QString() : (差 + 1)->文.trimmed(), 残り);
  }

  void namesAndMemos_data() {
    QTest::addColumn<QVariant>("用品名");
    QTest::addColumn<QString>("摘要");
    QTest::addColumn<QString>("名");
    QTest::addColumn<int>("名の行");
    QTest::addColumn<int>("摘要の行");
    QTest::newRow("empty name, 34-byte memo") << QVariant("") << QString(17, u'摘') << "文具 : ノート" << 1 << 1;
    QTest::newRow("one blank, 35-byte memo") << QVariant(" ") << QString(17, u'摘') + "x" << "文具 : ノート" << 1 << 2;
    QTest::newRow("36-byte name") << QVariant(QString(18, u'品')) << "" << QString(18, u'品') << 2 << 0;
  }
  void namesAndMemos() {
    QFETCH(QVariant, 用品名);
    QFETCH(QString, 摘要);
    QFETCH(QString, 名);
    QFETCH(int, 名の行);
    QFETCH(int, 摘要の行);
    実行("UPDATE 商品出納帳 SET 請求書用品名 = ? WHERE 仕訳番号 = '00000021'", {用品名});
    実行("UPDATE 売掛元帳 SET 摘要文 = ? WHERE 仕訳番号 = '00000006'", {摘要});
    const QList<文字> t = 印刷した文字();
    // The name's lines at column 13 from the row of journal 21's date.
    const qsizetype i = std::find_if(t.begin(), t.end(), [](const 文字& x) { return x.文 == "R08 04 16"; }) - t.begin();
    QVERIFY(i < t.size());
    QString 全部;
    int n = 0;
    for (qsizetype k = i + 1; k < t.size() && t[k].位置.x() == 13 * 90.0 && n < 3; ++k, ++n) 全部 += t[k].文;
    QCOMPARE(n, 名の行);
    QCOMPARE(全部, 名);
    // Journal 6 without goods: its memo on one or two lines, the amounts on the first.
    const qsizetype j = std::find_if(t.begin(), t.end(), [](const 文字& x) { return x.文 == "R08 04 15"; }) - t.begin();
    int m = 0;
    for (qsizetype k = j + 1; k < t.size() && t[k].位置.x() == 13 * 90.0; ++k) ++m;
    QCOMPARE(m, 摘要の行);
    if (摘要の行) QCOMPARE(t[j + 1 + m].位置.y(), t[j].位置.y());
  }

  // A run printing every customer's invoice on one printer draws each one
  // call for call as the same invoices printed one after another, each
  // reading everything anew: the same texts, lines and boxes at the same
  // places in the same faces, pages and papers. Also with goods
  // lines out of order, a doubled or missing class, a product not found, a
  // journal on two ledger rows and a receivable line of no side.
  void aPrintRunDrawsEachInvoiceAsItsOwnPrintDoes_data() {
    QTest::addColumn<int>("明細");
    QTest::addColumn<bool>("税込");
    QTest::addColumn<int>("計算法");
    QTest::addColumn<QString>("サイズ");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<bool>("乱れ");
    QTest::newRow("details, A4") << 1 << false << 0 << "A4" << "縦" << false;
    QTest::newRow("tax inclusive, spread, B5 landscape") << 1 << true << 1 << "B5" << "横" << false;
    QTest::newRow("no details, A5 landscape") << 0 << false << 0 << "A5" << "横" << false;
    QTest::newRow("untidy book") << 1 << false << 1 << "A4" << "縦" << true;
  }
  void aPrintRunDrawsEachInvoiceAsItsOwnPrintDoes() {
    QFETCH(int, 明細);
    QFETCH(bool, 税込);
    QFETCH(int, 計算法);
    QFETCH(QString, サイズ);
    QFETCH(QString, 向き);
    QFETCH(bool, 乱れ);
    b->多数(14);
    商品("00000018", "P2", -2, 120, 132, 1);
    内訳("00000018", "P2", 66, "五日の注", 2, 120, 132);
    if (乱れ) {
      実行("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES ('00000004', '100020', '返品 二行目', '202604')");
      実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES ('00000008', ?, ?, NULL, 5, '202604')",
           {売掛金科目ID, 掛売上科目ID});
      実行("INSERT INTO MT_分類1 (分類1ID, 分類1名) VALUES ('02', '紙'), ('02', '紙 二')");
      実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('P3', '便箋', '02'), ('P4', '鉛筆', '99')");
      int 順 = 0;
      for (const char* 番号 : {"00000008", "00000006", "00000018"})
        for (const char* 品 : {"P3", "P1", "PX", "P4", "P1"}) {
          ++順;
          実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 請求書用品名, 並順) VALUES (?, ?, ?, ?, ?, ?, ?)",
               {QString::fromLatin1(番号), QString::fromLatin1(品), -順, 100.4 * 順, 110.6 * 順,
                順 % 3 ? QVariant(QString()) : QVariant(QStringLiteral("名 %1").arg(順)),
                順 % 4 ? QVariant(10 - 順 % 5) : QVariant(順 % 8 ? QVariant() : QVariant("x"))});
        }
    }
    QStringList 顧客 = testsupport::行一覧("SELECT 顧客ID FROM MT_顧客台帳 ORDER BY 訪問順");
    顧客 << "999999";
    const auto 入力値 = [&](qsizetype i) {
      入力 v = 標準入力(サイズ, 向き);
      v.顧客番号 = 顧客[i];
      v.明細表示FLAG = int16_t(明細);
      v.税込表示 = 税込;
      v.税差異計算区分 = int16_t(計算法);
      v.開始日 = QDate(2026, 3, 6);
      v.終了日 = QDate(2026, 4, 30);
      if (i % 2) v.メッセージ = {"いつも\r\nありがとうございます", 10, 255, "ＭＳ ゴシック", 220, 200, 3000, 600};
      return v;
    };
    QStringList 一件ずつ;
    {
      紙先 p;
      for (qsizetype i = 0; i < 顧客.size(); ++i) {
        請求書描画::請求書描画(対象::印刷, p, 入力値(i)).実行();
        p.面_.EndDoc();
        一件ずつ << 記録文(p.記録->一覧);
        p.記録->一覧.clear();
      }
    }
    紙先 p;
    const 一括印刷 控え;
    int 頁 = 0;
    for (qsizetype i = 0; i < 顧客.size(); ++i) {
      頁 += 請求書描画::請求書描画(対象::印刷, p, 入力値(i)).実行().頁番号;
      p.面_.EndDoc();
      QCOMPARE(記録文(p.記録->一覧), 一件ずつ[i]);
      p.記録->一覧.clear();
    }
    QVERIFY(頁 > 顧客.size());
  }

  void copyAndUnknownCustomer() {
    入力 v = 標準入力();
    v.区分 = 1;
    v.顧客番号 = "999999";
    紙先 p;
    請求書描画::請求書描画(対象::印刷, p, v).実行();
    const QList<文字> t = 文字列(p);
    QVERIFY(探す(t, "請求書(控え)"));
    QVERIFY(std::none_of(t.begin(), t.end(), [](const 文字& x) { return x.文.contains(u'〒'); }));
    QVERIFY(探す(t, "  様"));
  }
};

TRELMONT_TEST_MAIN(TestInvoiceDrawing)
#include "tst_invoice_drawing.moc"
