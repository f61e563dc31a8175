#include <QtTest>

#include "common/printer_select.h"
#include "common/settings.h"
#include "platform/printing.h"
#include "print_forms/quote_printing.h"
#include "print_forms/tests/quote_print_fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using printing::記録;
using quote_print_test::文書作成;
using quote_print_test::見出し例;

namespace {

const QString 番号 = QStringLiteral("10000001");

struct 印字 {
  double 桁, 行;
  QString 文字列;
  int 頁;
  double 大きさ;
  int 色;
};

// The texts of a recording in columns and rows of the grid of 倍率.
QList<印字> 文字(const printing::記録出力先& r, double 倍率) {
  QList<印字> 結果;
  for (const 記録& x : r.文字一覧())
    結果 << 印字{x.位置.x() / (90 * 倍率), x.位置.y() / (180 * 倍率), x.文字列, x.書式.頁, x.書式.フォントサイズ, x.書式.色};
  return 結果;
}

const 印字* 探す(const QList<印字>& 一覧, const QString& 文字列, int 頁 = 0) {
  for (const 印字& x : 一覧)
    if (x.文字列 == 文字列 && (頁 == 0 || x.頁 == 頁)) return &x;
  return nullptr;
}

QList<印字> 頁内(const QList<印字>& 一覧, int 頁) {
  QList<印字> r;
  for (const 印字& x : 一覧)
    if (x.頁 == 頁) r << x;
  return r;
}

int 件数(const printing::記録出力先& r, 記録::記録種類 種類) {
  int n = 0;
  for (const 記録& x : r.一覧) n += x.種類 == 種類;
  return n;
}

// Grid positions of the scaled papers come out of single-precision scales.
bool 近い(double a, double b) { return qAbs(a - b) < 1e-4; }

double 数(const QString& s) { return QString(s).remove(',').remove(u'円').trimmed().toDouble(); }

void 用紙設定(const QString& P, const QString& 種類, const QString& 向き) {
  設定値書込み(P + "の用紙種類", 種類);
  設定値書込み(P + "の用紙向き", 向き);
}

}  // namespace

class TestQuotePrinting : public QObject {
  Q_OBJECT
  std::unique_ptr<quote_print_test::印刷帳簿> 帳簿;

 private slots:
  void init() { 帳簿 = std::make_unique<quote_print_test::印刷帳簿>(); }
  void cleanup() { 帳簿.reset(); }

  // Each paper row and an unknown setting: the printer's paper, the grid
  // (the title at column 72, the total at row 最大行数 + 1), the body size,
  // the left margin and the fold marks on every page.
  void paperTable_data() {
    QTest::addColumn<QString>("用紙");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<int>("行数");
    QTest::addColumn<double>("倍率");
    QTest::addColumn<double>("余白");
    QTest::addColumn<double>("サイズ");
    QTest::addColumn<int>("用紙コード");
    QTest::addColumn<int>("向きコード");
    QTest::addColumn<int>("折込");
    QTest::newRow("縦A4") << "A4" << "縦" << 79 << 1.0 << 800.0 << 10.0 << 9 << 1 << 3;
    QTest::newRow("縦A5") << "A5" << "縦" << 79 << 0.75 << 200.0 << 7.0 << 11 << 1 << 0;
    QTest::newRow("縦B5") << "B5" << "縦" << 79 << 0.9 << 300.0 << 9.0 << 13 << 1 << 0;
    QTest::newRow("横A4") << "A4" << "横" << 39 << 1.4 << 1200.0 << 12.0 << 9 << 2 << 0;
    QTest::newRow("横A5") << "A5" << "横" << 39 << 1.0 << 800.0 << 10.0 << 11 << 2 << 2;
    QTest::newRow("横B5") << "B5" << "横" << 39 << 1.23 << 900.0 << 11.0 << 13 << 2 << 0;
    QTest::newRow("no setting: A4 portrait") << " " << " " << 79 << 1.0 << 800.0 << 10.0 << 9 << 1 << 3;
  }
  void paperTable() {
    QFETCH(QString, 用紙);
    QFETCH(QString, 向き);
    QFETCH(int, 行数);
    QFETCH(double, 倍率);
    QFETCH(double, 余白);
    QFETCH(double, サイズ);
    QFETCH(int, 用紙コード);
    QFETCH(int, 向きコード);
    QFETCH(int, 折込);
    用紙設定("見積書", 用紙, 向き);
    文書作成("見積書", 番号, 30, 3);
    見積書印刷処理 s;
    s.帳票区分 = "見積書";
    s.見積書出力実行_印刷(番号, 0);
    QCOMPARE(s.最大行数, float(行数));
    const printing::記録出力先& r = 帳簿->記録("主機");
    QCOMPARE(件数(r, 記録::文書開始), 1);
    QCOMPARE(r.一覧.first().用紙.PaperSize, 用紙コード);
    QCOMPARE(r.一覧.first().用紙.Orientation, 向きコード);
    const QList<印字> t = 文字(r, 倍率);
    const 印字* 題 = 探す(t, "お 見 積 書");
    QVERIFY(題);
    QVERIFY(近い(題->桁, 72));
    QVERIFY(近い(題->行, 1.3));
    QVERIFY(近い(題->大きさ, 18 * 倍率));
    QCOMPARE(探す(t, "〒 123-4567")->大きさ, サイズ);
    QCOMPARE(r.文字一覧().first().書式.原点.x(), -余白);
    const 印字* 計 = 探す(t, "合         計");
    QVERIFY(計);
    QVERIFY(近い(計->行, 行数 + 1.0));
    QVERIFY(近い(計->桁, 18));
    const int 頁数 = 計->頁;
    QVERIFY(頁数 >= 2);
    for (int p = 1; p <= 頁数; ++p) {
      QList<double> 位置;
      for (const 記録& x : r.文字一覧())
        if (x.文字列 == "--" && x.書式.頁 == p) {
          QCOMPARE(x.位置.x(), 9960.0);
          位置 << x.位置.y();
        }
      QCOMPARE(位置.size(), 折込);
      if (折込) QCOMPARE(位置.mid(0, 2), (QList<double>{4320, 6240}));
    }
  }

  // 30 lines with two comments each: a goods row fills the page at row
  // 最大行数 + 1, its comments open the next page, the carried amount is what
  // the earlier pages printed, the page number fills two characters.
  void pageBreaks_data() {
    QTest::addColumn<QString>("向き");
    QTest::newRow("portrait") << "縦";
    QTest::newRow("landscape") << "横";
  }
  void pageBreaks() {
    QFETCH(QString, 向き);
    用紙設定("見積書", "A4", 向き);
    文書作成("見積書", 番号, 30, 2);
    見積書印刷処理 s;
    s.帳票区分 = "見積書";
    s.見積書出力実行_印刷(番号, 0);
    const double R = s.最大行数;
    const QList<印字> t = 文字(帳簿->記録("主機"), s.倍率);
    const int 頁数 = 探す(t, "合         計")->頁;
    QVERIFY2(頁数 >= 2, qPrintable(QString::number(頁数)));
    double 累計 = 0;
    for (int p = 1; p <= 頁数; ++p) {
      const QList<印字> 頁 = 頁内(t, p);
      if (p > 1) {
        const 印字* 頁番 = 探す(頁, QStringLiteral("[ P.  %1 ]").arg(p, 2));
        QVERIFY2(頁番, qPrintable(QString::number(p)));
        QVERIFY(近い(頁番->桁, 98));
        QVERIFY(近い(頁番->行, 2));
        QVERIFY(探す(頁, "件名 : 店舗改装"));
        const 印字* 繰越 = 探す(頁, "前ﾍﾟ-ｼﾞ繰越し");
        QVERIFY(繰越);
        QVERIFY(近い(繰越->行, 6));
        bool 見付 = false;
        for (const 印字& x : 頁)
          if (近い(x.桁, 95) && 近い(x.行, 6)) {
            QCOMPARE(x.文字列.size(), 11);
            QCOMPARE(数(x.文字列), 累計);
            見付 = true;
          }
        QVERIFY(見付);
      }
      // The goods amounts of this page (column 95 below the header rows).
      const double 上 = p == 1 ? 28 : 6.5;
      double 最下行 = 0;
      QString 最下文字;
      for (const 印字& x : 頁) {
        if (x.行 < 上 || x.行 > R) continue;
        if (近い(x.桁, 95)) 累計 += 数(x.文字列);
        if (x.行 > 最下行) {
          最下行 = x.行;
          最下文字 = x.文字列;
        }
      }
      if (p < 頁数) {
        QVERIFY(探す(頁, "次ページ へ"));
        QVERIFY(近い(探す(頁, "次ページ へ")->桁, 94));
        QVERIFY(近い(探す(頁, "次ページ へ")->行, R + 3));
        QVERIFY(探す(頁, 番号 + "00"));
        QVERIFY(近い(探す(頁, 番号 + "00")->桁, 3));
        // The page is left only when it is full.
        QVERIFY2(最下行 >= R - 1.5, qPrintable(QString::number(最下行)));
      }
    }
    // The comments of the line that filled a page open the next one.
    const QList<印字> 二頁 = 頁内(t, 2);
    double 最上 = 1e9;
    QString 最上文字;
    for (const 印字& x : 二頁)
      if (x.行 > 6.5 && x.行 < 最上) {
        最上 = x.行;
        最上文字 = x.文字列;
      }
    QVERIFY2(最上文字.startsWith("内訳") || 最上文字.startsWith("文具"), qPrintable(最上文字));
    // Tax-exclusive display: the tax line is in the total; the amounts sum up.
    const double 税抜 = 100.0 * 465, 税 = 10.0 * 465;
    const 印字* 計 = 探す(t, "合         計");
    for (const 印字& x : 頁内(t, 頁数))
      if (近い(x.桁, 95) && 近い(x.行, 計->行)) QCOMPARE(数(x.文字列), 税抜 + 税);
    QVERIFY(探す(t, "消費税"));
  }

  // The titles and first-page parts of the variants of both kinds.
  void variants_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<int>("控え");
    QTest::addColumn<bool>("請求書");
    QTest::addColumn<QString>("題");
    QTest::addColumn<QString>("額見出し");
    QTest::addColumn<QString>("文");
    QTest::addColumn<bool>("仮");
    QTest::addColumn<bool>("受領印");
    QTest::addColumn<bool>("条件");
    const QString 見 = "下記の通りお見積申し上げます。", 納 = "下記の通り納品申し上げます。",
                  請 = "下記の通りご請求申し上げます。";
    QTest::newRow("quote") << "見積書" << 0 << false << "お 見 積 書" << "お見積額" << 見 << false << false << true;
    QTest::newRow("quote copy") << "見積書" << 1 << false << "見積書(控え)" << "お見積額" << 見 << false << false << true;
    QTest::newRow("quote invoice") << "見積書" << 0 << true << "  請 求 書" << "請 求 額" << 請 << false << false << false;
    QTest::newRow("slip") << "仮納品書" << 0 << false << "  納 品 書" << "納 品 額" << 納 << true << false << false;
    QTest::newRow("slip copy") << "仮納品書" << 1 << false << "納品書(控え)" << "納 品 額" << 納 << true << true << false;
    QTest::newRow("slip invoice copy") << "仮納品書" << 1 << true << "請求書(控え)" << "請 求 額" << 請 << false << false
                                       << false;
  }
  void variants() {
    QFETCH(QString, 区分);
    QFETCH(int, 控え);
    QFETCH(bool, 請求書);
    QFETCH(QString, 題);
    QFETCH(QString, 額見出し);
    QFETCH(QString, 文);
    QFETCH(bool, 仮);
    QFETCH(bool, 受領印);
    QFETCH(bool, 条件);
    設定値書込み("請求書項目文字色", "255");
    文書作成(区分, 番号, 3);
    見積書印刷処理 s;
    s.帳票区分 = 区分;
    s.請求書印刷 = 請求書;
    s.見積書出力実行_印刷(番号, 控え);
    const QList<印字> t = 文字(帳簿->記録("主機"), 1);
    QVERIFY(探す(t, 題));
    QCOMPARE(探す(t, 額見出し)->色, 255);
    QVERIFY(探す(t, 文));
    QCOMPARE(bool(探す(t, "(仮)")), 仮);
    QCOMPARE(bool(探す(t, "受領印")), 受領印);
    if (受領印) QCOMPARE(探す(t, "受領印")->色, 255);
    QCOMPARE(bool(探す(t, "受渡期日  ： 受注後一週間")), 条件);
    QCOMPARE(bool(探す(t, "有効期限  ： 一か月")), 条件);
    // 3 lines: 600 without tax, 60 tax.
    QVERIFY(探す(t, QString(10, u' ') + "660 円"));
    QVERIFY(探す(t, QString(10, u' ') + "600 円"));
    QVERIFY(探す(t, QString(10, u' ') + "60 円"));
  }

  // The copy is a second job when P + "の控え印刷有無" is "1".
  void copies_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QString>("見積控え");
    QTest::addColumn<QString>("仮控え");
    QTest::addColumn<QStringList>("題");
    QTest::newRow("quote with copy") << "見積書" << "1" << "0" << QStringList{"お 見 積 書", "見積書(控え)"};
    QTest::newRow("quote without") << "見積書" << "0" << "1" << QStringList{"お 見 積 書"};
    QTest::newRow("slip with copy") << "仮納品書" << "0" << "1" << QStringList{"  納 品 書", "納品書(控え)"};
    QTest::newRow("slip without") << "仮納品書" << "1" << "0" << QStringList{"  納 品 書"};
  }
  void copies() {
    QFETCH(QString, 区分);
    QFETCH(QString, 見積控え);
    QFETCH(QString, 仮控え);
    QFETCH(QStringList, 題);
    設定値書込み("見積書の控え印刷有無", 見積控え);
    設定値書込み("仮納品書の控え印刷有無", 仮控え);
    文書作成(区分, 番号, 3);
    見積書印刷処理 s;
    s.見積書印刷メイン(番号, 区分);
    const printing::記録出力先& r = 帳簿->記録("主機");
    QCOMPARE(件数(r, 記録::文書終了), 題.size());
    QStringList 実;
    for (const 記録& x : r.文字一覧())
      if (x.位置.y() == 1.3 * 180) 実 << x.文字列;
    QCOMPARE(実, 題);
  }

  // Addressee and subject sizes by their byte length.
  void sizes_data() {
    QTest::addColumn<QString>("氏名");
    QTest::addColumn<QString>("住所");
    QTest::addColumn<QString>("件名");
    QTest::addColumn<QStringList>("名行");  // texts at rows 11 and 12
    QTest::addColumn<double>("名サイズ");
    QTest::addColumn<QStringList>("住所行");
    QTest::addColumn<double>("件名サイズ");
    QTest::addColumn<bool>("件名60桁");
    const QString 名13 = QString(13, u'山');  // 26 bytes
    const QString 住30 = QString(15, u'東'), 住31 = QString(15, u'東') + "1";
    QTest::newRow("26 bytes, 30, 31") << 名13 << 住30 << QString(15, u'件') + "1" << QStringList{名13 + "  様"} << 16.0
                                      << QStringList{住30} << 15.0 << true;
    QTest::newRow("27 bytes, 31, 32") << 名13 + "a" << 住31 << QString(16, u'件') << QStringList{名13 + "a  様"} << 10.0
                                      << QStringList{QString(14, u'東') + "東", "1"} << 12.0 << false;
    QTest::newRow("30 bytes, 38") << QString(15, u'山') << 住30 << QString(19, u'件') << QStringList{QString(15, u'山') + "  様"}
                                  << 10.0 << QStringList{住30} << 12.0 << false;
    QTest::newRow("31 bytes, 39") << QString(15, u'山') + "a" << 住30 << QString(19, u'件') + "1"
                                  << QStringList{QString(8, u'山'), QString(7, u'山') + "a  様"} << 10.0 << QStringList{住30}
                                  << 10.0 << false;
  }
  void sizes() {
    QFETCH(QString, 氏名);
    QFETCH(QString, 住所);
    QFETCH(QString, 件名);
    QFETCH(QStringList, 名行);
    QFETCH(double, 名サイズ);
    QFETCH(QStringList, 住所行);
    QFETCH(double, 件名サイズ);
    QFETCH(bool, 件名60桁);
    見積見出し入力 h = 見出し例();
    h.氏名 = 氏名;
    h.住所 = 住所;
    h.見積件名 = 件名;
    文書作成("見積書", 番号, 1, 0, h);
    見積書印刷処理 s;
    s.見積書出力実行_印刷(番号, 0);
    const QList<印字> t = 文字(帳簿->記録("主機"), 1);
    QStringList 名, 住;
    for (const 印字& x : t) {
      if (x.桁 == 11 && (x.行 == 11 || x.行 == 12)) {
        名 << x.文字列;
        QCOMPARE(x.大きさ, 名サイズ);
      }
      if (x.桁 == 11 && (x.行 == 6.8 || x.行 == 8)) 住 << x.文字列;
    }
    QCOMPARE(名, 名行);
    QCOMPARE(住, 住所行);
    const 印字* 件 = 探す(t, 件名);
    QVERIFY(件);
    QCOMPARE(件->大きさ, 件名サイズ);
    QCOMPARE(件->行, 18.0);
    if (件名60桁)
      QCOMPARE(件->桁, 60.0);
    else
      QVERIFY(件->桁 > 50 && 件->桁 < 60);
  }

  // Goods and comment rows: the printed name, the negated quantity, the
  // unit price, comments within one yen only, no price when 税抜価格 is 0;
  // a date that does not convert prints "ER".
  void goodsRows() {
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 管理) VALUES ('B1', 'ボールペン', '0101', 0), "
                       "('B2', '消しゴム', '0101', 0)");
    db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 見積件名, 日付, 顧客名, 住所, 郵便番号) VALUES (?, '件', '2026/13/45', "
                       "'客', ' ', '  ')",
             {番号});
    const char* 行 = "INSERT INTO 見積書商品TBL (見積ID, 商品ID, 販売金額, 税込金額, 数量, 貸借区分, 請求書用品名, 単位, 並順) "
                     "VALUES (?, ?, ?, ?, ?, -1, ?, '本', ?)";
    db::exec(共通接続, 行, {番号, "B1", 1000, 1100, -3, " ", 0});
    db::exec(共通接続, 行, {番号, "B2", 200, 220, 2, "特製消しゴム", 1});
    const char* 内 = "INSERT INTO 見積商品内訳メモ (見積ID, 商品ID, 税込単価, コメント, 数量, 税抜価格, 税込価格) VALUES (?, 'B1', "
                     "?, ?, ?, ?, ?)";
    db::exec(共通接続, 内, {番号, 367, "一円上", 2, 10, 11});
    db::exec(共通接続, 内, {番号, 368, "二円上", 0, 10, 11});
    db::exec(共通接続, 内, {番号, 366, "価格なし", 0, 0, 11});
    見積書印刷処理 s;
    s.見積書出力実行_印刷(番号, 0);
    const QList<印字> t = 文字(帳簿->記録("主機"), 1);
    const 印字* 名 = 探す(t, "文具 : ボールペン");
    QVERIFY(名);
    QCOMPARE(名->桁, 4.0);
    QVERIFY(探す(t, "特製消しゴム"));
    QVERIFY(探す(t, "     3"));
    QVERIFY(探す(t, "    -2"));
    QCOMPARE(探す(t, "     3")->桁, 50.0);
    QVERIFY(探す(t, "        333"));
    QVERIFY(探す(t, "      1,000"));
    QVERIFY(探す(t, "        100"));  // 200 / 2, without its sign
    QVERIFY(探す(t, "一円上"));
    QCOMPARE(探す(t, "一円上")->大きさ, 8.0);
    QCOMPARE(探す(t, "一円上")->桁, 8.0);
    QVERIFY(探す(t, "(    2)"));
    QVERIFY(探す(t, "(         10)"));
    QVERIFY(!探す(t, "二円上"));
    QVERIFY(探す(t, "価格なし"));
    int 価格数 = 0;
    for (const 印字& x : t) 価格数 += x.桁 == 96;
    QCOMPARE(価格数, 1);
    QVERIFY(探す(t, "ER"));
    QCOMPARE(探す(t, "ER")->桁, 90.0);
    QCOMPARE(探す(t, "特製消しゴム")->大きさ, 10.0);  // the body size is back after the comments
  }

  // Tax-inclusive display: the rows show and total the tax-inclusive
  // amounts, and no tax line is printed.
  void taxInclusive() {
    設定値書込み("見積書の税込表示", "1");
    文書作成("見積書", 番号, 3);
    見積書印刷処理 s;
    s.見積書出力実行_印刷(番号, 0);
    const QList<印字> t = 文字(帳簿->記録("主機"), 1);
    QVERIFY(探す(t, "        330"));
    QVERIFY(探す(t, "        110"));  // the unit price from 330 / 3
    for (const 印字& x : t) QVERIFY(!(近い(x.桁, 4) && x.文字列 == "消費税"));
    const 印字* 計 = 探す(t, "合         計");
    bool 見付 = false;
    for (const 印字& x : t)
      if (近い(x.桁, 95) && 近い(x.行, 計->行)) 見付 = 数(x.文字列) == 660;
    QVERIFY(見付);
  }

  // The addressee's postal code: 7 characters get their hyphen.
  void postalCode_data() {
    QTest::addColumn<QString>("保存");
    QTest::addColumn<QString>("読込");
    QTest::newRow("seven") << "1234567" << "123-4567";
    QTest::newRow("with hyphen") << "123-4567" << "123-4567";
    QTest::newRow("six, blanks around") << " 123456 " << "123456";
  }
  void postalCode() {
    QFETCH(QString, 保存);
    QFETCH(QString, 読込);
    db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 顧客名, 住所, 郵便番号) VALUES (?, '客', '所', ?)", {番号, 保存});
    QString 名, 住所, 郵便 = "前";
    見積印刷::顧客データ読込み(見積表組選択("見積書"), 番号, 名, 住所, 郵便);
    QCOMPARE(郵便, 読込);
    QCOMPARE(名, QString("客"));
  }

  // The postal line is printed where the addressee has a code, and not at
  // all where it has none: no lone "〒" above the address.
  void postalLineOnlyWithACode_data() {
    QTest::addColumn<QString>("保存");
    QTest::addColumn<QString>("印字");  // the postal line, empty when none
    QTest::newRow("seven digits") << "1234567" << "〒 123-4567";
    QTest::newRow("none") << "" << "";
    QTest::newRow("blanks") << "       " << "";
  }
  void postalLineOnlyWithACode() {
    QFETCH(QString, 保存);
    QFETCH(QString, 印字);
    見積見出し入力 h = quote_print_test::見出し例();
    h.郵便番号 = 保存;
    文書作成("見積書", 番号, 1, 0, h);
    見積書印刷処理 s;
    s.見積書出力実行_印刷(番号, 0);
    QStringList 郵便;
    for (const 記録& x : 帳簿->記録("主機").文字一覧())
      if (x.文字列.contains(u'〒')) 郵便 << x.文字列;
    QCOMPARE(郵便, 印字.isEmpty() ? QStringList() : QStringList{印字});
    QVERIFY(探す(文字(帳簿->記録("主機"), 1), "東京都千代田区"));
  }

  // An item font that is not installed prints in "ＭＳ 明朝".
  void missingFont() {
    設定値書込み("請求書項目フォント名", "無い書体XYZ");
    文書作成("見積書", 番号, 1);
    見積書印刷処理 s;
    s.見積書出力実行_印刷(番号, 0);
    QCOMPARE(s.項目フォント名, QString("ＭＳ 明朝"));
    for (const 記録& x : 帳簿->記録("主機").文字一覧())
      if (x.文字列 == "数量" || x.文字列 == "合         計") QCOMPARE(x.書式.フォント名, QString("ＭＳ 明朝"));
  }

  // A header row that is gone: the print is the total row alone.
  void missingHeader() {
    見積書印刷処理 s;
    s.見積書出力実行_印刷("10000999", 0);
    const QList<印字> t = 文字(帳簿->記録("主機"), 1);
    QVERIFY(!探す(t, "お 見 積 書"));
    QVERIFY(探す(t, "合         計"));
    QVERIFY(探す(t, "          0"));
    QVERIFY(探す(t, "1000099900"));
    見積書印刷処理 画面;
    画面.見積書出力実行_画面("10000999", 0);
    QCOMPARE(画面.頁数(), 1);
    QCOMPARE(画面.最終ページ, 0);
  }

  // The role printer is chosen and probed; one that raises its error while
  // its font is read is said, the main printer becomes current, the check
  // says not ready and nothing is printed anywhere.
  void printerCheck_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QString>("機");
    QTest::addColumn<QString>("文");
    QTest::newRow("quote") << "見積書" << "見積機" << "プリンターのエラー\r\r見積書用のプリンターを点検した下さい";
    QTest::newRow("slip") << "仮納品書" << "仮納品機" << "プリンターのエラー\r\r仮納品書用のプリンターを点検した下さい";
  }
  void printerCheck() {
    QFETCH(QString, 区分);
    QFETCH(QString, 機);
    QFETCH(QString, 文);
    testsupport::MsgResponder 答;
    見積書印刷処理 s;
    QCOMPARE(s.FUNプリンターのセットと点検(区分), 0);
    QCOMPARE(printing::Printer().DeviceName(), 機);
    QCOMPARE(答.件数(), 0);

    主プリンター設定();
    const auto 元 = 見積印刷::フォント読取り設定([&]() -> QString {
      if (printing::Printer().DeviceName() == 機) throw printing::印刷エラー(printing::印刷エラー番号, "故障");
      return printing::Printer().FontName;
    });
    QCOMPARE(s.FUNプリンターのセットと点検(区分), 1);
    見積印刷::フォント読取り設定(元);
    QCOMPARE(答.本文一覧(), QStringList{文});
    QCOMPARE(printing::Printer().DeviceName(), QString("主機"));
    for (const QString n : {"主機", "見積機", "仮納品機"}) QVERIFY(帳簿->記録(n).文字一覧().isEmpty());
  }

  // No printer stored for the role: the main printer, not whichever one
  // the last document left current.
  void noRolePrinter() {
    プリンター名保存("主機", "", "", "", "", "");
    printing::プリンター切替("仮納品機");
    見積書印刷処理 s;
    QCOMPARE(s.FUNプリンターのセットと点検("見積書"), 0);
    QCOMPARE(printing::Printer().DeviceName(), QString("主機"));
  }

  // A printer that fails during the job: said, the job thrown away.
  void failingJob() {
    文書作成("見積書", 番号, 3);
    testsupport::MsgResponder 答;
    帳簿->記録("主機").開始時 = [] { throw printing::印刷エラー(printing::印刷エラー番号, "紙切れ"); };
    見積書印刷処理 s;
    s.見積書印刷メイン(番号, "見積書");
    QCOMPARE(答.本文一覧(), QStringList{"プリンターのエラー\r\r見積書用のプリンターを点検した下さい"});
    QCOMPARE(件数(帳簿->記録("主機"), 記録::文書終了), 0);
  }

  // The screen run draws every page at 9 points into page pictures, with
  // 39 or 79 rows whatever the paper and the scale 0.9 on a small screen.
  void screenRun_data() {
    QTest::addColumn<QString>("用紙");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<bool>("大画面");
    QTest::addColumn<int>("行数");
    QTest::newRow("A5 landscape") << "A5" << "横" << true << 39;
    QTest::newRow("B5 portrait, small screen") << "B5" << "縦" << false << 79;
  }
  void screenRun() {
    QFETCH(QString, 用紙);
    QFETCH(QString, 向き);
    QFETCH(bool, 大画面);
    QFETCH(int, 行数);
    用紙設定("仮納品書", 用紙, 向き);
    文書作成("仮納品書", 番号, 30, 2);
    見積書印刷処理 s;
    s.帳票区分 = "仮納品書";
    s.大画面 = 大画面;
    s.見積書出力実行_画面(番号, 0);
    const double 倍率 = 大画面 ? 1 : 0.9;
    QCOMPARE(s.倍率, float(倍率));
    QCOMPARE(s.最大行数, float(行数));
    QCOMPARE(s.表示ページ, 0);
    QVERIFY(s.最終ページ >= 1);
    QCOMPARE(s.頁数(), s.最終ページ + 1);
    auto& 最初 = static_cast<printing::記録出力先&>(s.頁(0).出力());
    const QList<印字> t = 文字(最初, 倍率);
    QCOMPARE(探す(t, "  納 品 書")->桁, 72.0);
    QCOMPARE(探す(t, "〒 123-4567")->大きさ, 9.0);
    QVERIFY(探す(t, "受領印"));
    QCOMPARE(探す(t, "受領印")->色, 0);
    QVERIFY(!探す(t, "--"));
    auto& 最後 = static_cast<printing::記録出力先&>(s.頁(s.最終ページ).出力());
    const QList<印字> u = 文字(最後, 倍率);
    QCOMPARE(探す(u, "合         計")->行, 行数 + 1.0);
    QVERIFY(探す(u, QStringLiteral("[ P.  %1 ]").arg(s.最終ページ + 1, 2)));
    QVERIFY(s.描画高さ > (行数 + 3) * 180 * 倍率);
  }
};

TRELMONT_TEST_MAIN(TestQuotePrinting)
#include "tst_quote_printing.moc"
