/*
 * Checks the functions behind the invoice design: stored settings and their defaults, line widths,
 * fonts, comment positions, addressee margins and paper layouts. Expected values are written out
 * as numbers, so a changed constant or rounding shows up here. Several tests write through one
 * function and then read the raw key, which catches a writer and reader that agree on a wrong key.
 */
#include <QtTest>

#include "common/settings.h"
#include "print_forms/invoice_design.h"
#include "print_forms/invoice_paper.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace 請求書デザイン;

class TestInvoiceDesign : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;

 private slots:
  // Qt Test calls this before each test function and again for each data row, so every row starts
  // on a newly made TempBooks.
  void init() { books = std::make_unique<testsupport::TempBooks>(); }
  void cleanup() { books.reset(); }

  void everyKeyHasItsDefault() {
    for (const 設定キー& k : 設定キー一覧)
      QCOMPARE(FUN設定値読込み(QString::fromUtf8(k.キー)), QString::fromUtf8(k.既定値));
  }

  void widthNames() {
    QCOMPARE(int(FUN線の太さ数字に変換("標準")), 3);
    QCOMPARE(int(FUN線の太さ数字に変換("")), 0);
    QCOMPARE(FUN線の太さ文字に変換(6), QString("極太"));
    QCOMPARE(FUN線の太さ文字に変換(7), QString());
    // Names and numbers are inverses only for 1 to 6; outside that range the number gives an empty
    // name, and an empty name gives 0.
    for (int i = 1; i <= 6; ++i) QCOMPARE(int(FUN線の太さ数字に変換(FUN線の太さ文字に変換(i))), i);
  }

  void penWidths_data() {
    QTest::addColumn<int>("比率");
    QTest::addColumn<QList<int>>("画面");
    QTest::newRow("1") << 1 << QList<int>{1, 1, 1, 1, 1, 1};
    QTest::newRow("2") << 2 << QList<int>{1, 1, 1, 2, 2, 2};
    // These fit 太さ × 比率 / 5, rounded: 0.8, 1.6, 2.4, 3.2, 4.0 and 4.8 give 1, 2, 2, 3, 4 and 5.
    QTest::newRow("4") << 4 << QList<int>{1, 2, 2, 3, 4, 5};
  }
  void penWidths() {
    QFETCH(int, 比率);
    QList<int> w;
    for (int 太さ = 1; 太さ <= 6; ++太さ) w << int(std::lround(FUN_LINE線太さ調整(出力面::画面, 太さ, 比率)));
    QTEST(w, "画面");
    QCOMPARE(FUN_LINE線太さ調整(出力面::印刷, 3, 4), 12.0f);
    QCOMPARE(FUN_LINE線太さ調整(出力面::画面, 3, 4), 2.4f);
    // 1 × 1 / 5 would be 0.2, so on screen a line is held to at least one unit.
    QCOMPARE(FUN_LINE線太さ調整(出力面::画面, 1, 1), 1.0f);
  }

  void japaneseFontNames_data() {
    QTest::addColumn<QString>("名前");
    QTest::addColumn<int>("結果");
    QTest::newRow("ＭＳ 明朝") << "ＭＳ 明朝" << 1;
    // Full-width Latin alone counts as 0, as the rows below show; the kana after ＭＳ make this 1.
    QTest::newRow("ＭＳ ゴシック") << "ＭＳ ゴシック" << 1;
    QTest::newRow("Latin") << "Arial" << 0;
    QTest::newRow("全角 Latin") << "Ａｒｉａｌ" << 0;
    QTest::newRow("全角 記号") << "Ａ－１（２）" << 0;
    QTest::newRow("半角カナ") << "ｱｲｳ" << 1;
    QTest::newRow("全角カナ") << "アイウ" << 1;
  }
  void japaneseFontNames() {
    QFETCH(QString, 名前);
    const QString 前 = 名前;
    QTEST(int(FUN日本語フォントチェック(名前)), "結果");
    // The check must leave the caller's string as it was.
    QCOMPARE(名前, 前);
  }

  void unusableFontFallsBack() {
    QString f = "存在しない書体XYZ";
    フォントの有無点検(f);
    QCOMPARE(f, QString("ＭＳ 明朝"));
    // The unusable name goes into the settings as it is; the replacement happens on reading.
    設定値書込み("請求書項目フォント名", "存在しない書体XYZ");
    QCOMPARE(各枠色_書体_太さ_読込み().項目フォント名, QString("ＭＳ 明朝"));
  }

  void frameKeysRoundTrip() {
    枠設定 v;
    v.太さ = 5;
    // Four different colours, so that two swapped keys cannot pass.
    v.枠色 = 255;
    v.項目枠内色 = 65280;
    v.項目文字色 = 16711680;
    v.固定文字色 = 1;
    v.項目フォント名 = "ＭＳ ゴシック";
    各枠色_書体_太さ_書き込み(v);
    QCOMPARE(FUN設定値読込み("請求書枠太さ比"), QString("5"));
    const 枠設定 r = 各枠色_書体_太さ_読込み();
    QCOMPARE(r.太さ, int16_t(5));
    QCOMPARE(QList<int>({r.枠色, r.項目枠内色, r.項目文字色, r.固定文字色}), QList<int>({255, 65280, 16711680, 1}));
    v.太さ = 9;  // no width name: saved as 0
    各枠色_書体_太さ_書き込み(v);
    QCOMPARE(FUN設定値読込み("請求書枠太さ比"), QString("0"));
  }

  void commentKeys() {
    コメント設定 c;
    c.文 = {"一行目", "", "三行目"};
    c.位置 = {"10.5", "0.0", "1,200.0"};
    c.色 = {255, 0, 1};
    請求書下段コメントデーター書込み(c);
    QCOMPARE(FUN設定値読込み("請求書コメント2"), QString(" "));  // cleared: one blank
    const コメント設定 r = 請求書下段コメントデーター読込み();
    // The blank is not turned back into an empty string, so isEmpty() is false for a cleared
    // comment.
    QCOMPARE(r.文[1], QString(" "));
    QCOMPARE(r.位置[2], QString("1,200.0"));
    QCOMPARE(r.色[0], 255);
  }

  void commentFitting_data() {
    QTest::addColumn<QString>("位置");
    QTest::addColumn<double>("幅");
    QTest::addColumn<double>("左");
    QTest::addColumn<QString>("表示");
    QTest::newRow("収まる") << "10" << 1000.0 << 567.0 << "10.0";
    // 200 × 56.7 = 11340 would overrun the room's right end at 9885, so left becomes 9885 - 1000 =
    // 8885, shown as 8885 / 56.7 = 156.7.
    QTest::newRow("200 はみ出し") << "200" << 1000.0 << 8885.0 << "156.7";
    QTest::newRow("域より広い") << "5" << 12000.0 << 0.0 << "0.0";
    QTest::newRow("数でない") << "abc" << 100.0 << 0.0 << "0.0";
    QTest::newRow("先頭が数") << "3mm" << 100.0 << 170.1 << "3.0";
  }
  void commentFitting() {
    QFETCH(QString, 位置);
    QFETCH(double, 幅);
    const 横位置 r = 下段コメント横位置範囲はみ出し修正(位置, 幅);
    QTEST(r.左, "左");
    QTEST(r.位置, "表示");
  }

  void commentCut() {
    auto 幅 = [](const QString& s) { return 100.0 * s.size(); };
    // At 100 per character from 9000, eight end at 9800 and a ninth would pass 9885.
    QCOMPARE(下段文字列幅点検修正(QString(50, u'a'), 9000, 幅), QString(8, u'a'));
    QCOMPARE(下段文字列幅点検修正("abc", 0, 幅), QString("abc"));
  }

  // The four conversions as they stand; they are not inverses.
  void addresseeConversions() {
    QCOMPARE(上余白表示(4), QString("13.0"));
    QCOMPARE(左余白表示(3), QString("4.9"));
    QCOMPARE(余白から箱上(13.0), 611.0);
    QCOMPARE(余白から箱左(4.9), 4.9 * 55.9);
    QCOMPARE(箱上から余白(611), QString("13.0"));
    // 567 / 56.7 gives 10.0 here, while 余白から箱左 multiplies by 55.9, so 10.0 typed in would land at
    // 559.
    QCOMPARE(箱左から余白(567), QString("10.0"));
    QCOMPARE(箱上から保存値(611), 611 / 151.6);
    QCOMPARE(箱左から保存値(905), 10.0);
    請求書宛名位置保存(611, 4.9 * 55.9);
    // A stored 4 is shown as 13.0 and placed at 611, yet saves as about 4.03. Saving an unmoved
    // box would therefore alter the setting.
    QCOMPARE(FUN設定値読込み("請求書客名欄TOP").toDouble(), 611 / 151.6);
    QVERIFY(qAbs(FUN設定値読込み("請求書客名欄TOP").toDouble() - 4.03) < 0.01);
    QCOMPARE(FUN設定値読込み("請求書客名欄LEFT").toDouble(), 4.9 * 55.9 / 90.5);
  }

  void invoicePaper_data() {
    QTest::addColumn<QString>("サイズ");
    QTest::addColumn<QString>("向き");
    QTest::addColumn<QList<double>>("値");
    // Values run 行, 倍, 左, 字, 用紙, 向. The f suffix matters: the results are floats widened to
    // double, and a plain 1.23 is a different number.
    QTest::newRow("B5 横") << "B5" << "横" << QList<double>{37, 1.23f, 900, 11, 13, 2};
    QTest::newRow("A5 縦") << " A5 " << "縦" << QList<double>{77, 0.75, 200, 7, 11, 1};
    QTest::newRow("A4 縦") << "A4" << "縦" << QList<double>{77, 1, 800, 10, 9, 1};
    QTest::newRow("A4 横") << "A4" << "横" << QList<double>{37, 1.4f, 1200, 12, 9, 2};
    // An unknown size or direction leaves all six outputs untouched, so the starting -1 remains.
    QTest::newRow("A3 打込み") << "A3" << "縦" << QList<double>{-1, -1, -1, -1, -1, -1};
    QTest::newRow("向き 数") << "A4" << "77" << QList<double>{-1, -1, -1, -1, -1, -1};
  }
  void invoicePaper() {
    QFETCH(QString, サイズ);
    QFETCH(QString, 向き);
    float 行 = -1, 倍 = -1, 左 = -1, 字 = -1;
    int 用紙 = -1, 向 = -1;
    請求書用紙::請求用紙レイアウト値設定(サイズ, 向き, 行, 倍, 左, 字, 用紙, 向);
    QTEST((QList<double>{行, 倍, 左, 字, double(用紙), double(向)}), "値");
  }

  void listPaper() {
    float 左 = -1, 字 = -1;
    int 用紙 = -1;
    QVERIFY(請求書用紙::一覧表用紙レイアウト値設定("B5", 左, 字, 用紙));
    QCOMPARE(QList<double>({左, 字, double(用紙)}), QList<double>({500, 10, 13}));
    QVERIFY(請求書用紙::一覧表用紙レイアウト値設定("A5", 左, 字, 用紙));
    QCOMPARE(QList<double>({左, 字, double(用紙)}), QList<double>({500, 9, 11}));
    QVERIFY(!請求書用紙::一覧表用紙レイアウト値設定("A3", 左, 字, 用紙));
    // Still 11 from the A5 call: a refused size does not overwrite the outputs.
    QCOMPARE(用紙, 11);
    QVERIFY(請求書用紙::一覧表用紙レイアウト値設定("A4", 左, 字, 用紙));
    QCOMPARE(QList<double>({左, 字, double(用紙)}), QList<double>({800, 11, 9}));
  }

  void storedPaperShown() {
    設定値書込み("請求書用紙行数", "66");
    請求書用紙::用紙選択 r = 請求書用紙::用紙初期データ読込み();  // starter: "指定無し"
    QCOMPARE(r.サイズ, QString("A4"));
    QCOMPARE(r.向き, QString("縦"));
    QCOMPARE(r.客名欄TOP, 4.0f);
    QCOMPARE(r.客名欄LEFT, 3.0f);
    // Showing A4 縦 for an unset paper is only a reading; the stored keys keep their old values.
    QCOMPARE(FUN設定値読込み("請求書用紙種類"), QString("指定無し"));
    QCOMPARE(FUN設定値読込み("請求書用紙行数"), QString("66"));
    設定値書込み("請求書用紙種類", "B5");
    // This key also carries the direction: 横 is taken as such, while 66 above came out as 縦.
    設定値書込み("請求書用紙行数", "横");
    r = 請求書用紙::用紙初期データ読込み();
    QCOMPARE(r.サイズ + r.向き, QString("B5横"));
  }
};

TRELMONT_TEST_MAIN(TestInvoiceDesign)
#include "tst_invoice_design.moc"
