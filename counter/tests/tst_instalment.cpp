/*
 * Checks the arithmetic and the input checks of the instalment terms, then the printed statement
 * and the goods list. Most tests fill the screen's text boxes, run one calculation and compare the
 * boxes it wrote; amounts are therefore strings with commas, and years go through the era
 * conversion in both directions. The computation step combines the check, the schedule and the
 * questions to the user, which a responder answers. Books with an era table and one class are set
 * up before each test, since the conversions and the class names need them.
 */
#include <QtTest>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "counter/instalment.h"
#include "counter/instalment_statement.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::TempBooks;

namespace {

QString 和暦(const QString& 年月) {
  QString e;
  // "/01" completes the month to a date, so the era is the one in force on the first of that
  // month.
  return FUN日付変換(年月 + "/01", "g ee", e);
}

// The month of a year and month box as "yyyy/mm".
QString 年月(const QString& 年, const QString& 月) {
  QString e;
  // Turns the boxes back into a plain month, which lets the expected values be written without era
  // years.
  return FUN日付変換(年 + "/" + 月 + "/01", "yyyy/mm", e);
}

// Terms of a method with a start ("" for none).
割賦画面値 条件(const QString& 方式, const QString& 総額, const QString& 開始 = "2010/04") {
  // Price, balance and total get the same amount, so tax, deposit and interest do not disturb the
  // schedule under test.
  割賦画面値 v;
  v.割賦入力モード = "模擬";
  v.売上処理年月 = "201004";
  v.支払方式 = 方式;
  v.支払総額 = 総額;
  v.差引残高 = 総額;
  v.商品価格 = 総額;
  // With no start the boxes stay empty and the calculation has to derive the start from the sales
  // month.
  if (!開始.isEmpty()) {
    v.開始年 = 和暦(開始);
    v.開始月 = 開始.right(2);
  }
  return v;
}

}  // namespace

class TestInstalment : public QObject {
  Q_OBJECT
  std::unique_ptr<TempBooks> books_;

 private slots:
  // A product name of the card's 20 characters and a long class name end
  // inside the statement's frame: in the table of terms and in the goods.
  void statementKeepsLongNamesInsideTheFrame() {
    // The fonts must be replaced before widths are measured, or the text ends would be computed
    // for another font.
    printing::フォント置換();
    const QString 名 = QStringLiteral("北海道産特選純米大吟醸原酒限定品一升瓶箱"), 種 = QStringLiteral("日本酒焼酎果実酒洋酒類");
    割賦画面値 v;
    v.顧客名 = "山田";
    v.分類1 = 種;
    v.品名 = 名;
    v.支払方式 = "分割払い";
    // The first row holds the captions and column 0 stays empty, the same shape that 販売商品一覧作成
    // returns.
    std::vector<QStringList> 表{{"", "品種", "品名", "数量", "金額"}, {"", 種, 名, "1", "10,000"}};
    auto r = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(r);
    c.FontName = "ＭＳ 明朝";
    c.FontSize = 12;
    割賦明細印刷(c, v, true, 表);
    int 名の数 = 0;
    for (const printing::記録& t : r->文字一覧()) {
      // Looks at the first 8 characters, so a name cut to fit still counts; one hit comes from the
      // terms and one from the goods.
      if (t.文字列.startsWith(名.left(8))) ++名の数;
      const double 端 = t.位置.x() + printing::文字列幅(t.書式, t.文字列);
      // Texts may end at 7950 at most, 50 units inside the frame at 8000. The loop further down
      // keeps the same 50 units from the goods' rules at 2000 and 6000.
      QVERIFY2(端 <= 8000 - 50, qPrintable(t.文字列 + QString(" ends at %1").arg(端)));
    }
    QCOMPARE(名の数, 2);
    // the goods' columns end at their rules
    for (const printing::記録& t : r->文字一覧())
      if (t.位置.y() > 21 * 600 && t.位置.x() < 5 * 400)
        QVERIFY2(t.位置.x() + printing::文字列幅(t.書式, t.文字列) <= 5 * 400 - 50, qPrintable(t.文字列));
      else if (t.位置.y() > 21 * 600 && t.位置.x() < 15 * 400)
        QVERIFY2(t.位置.x() + printing::文字列幅(t.書式, t.文字列) <= 15 * 400 - 50, qPrintable(t.文字列));
  }

  // Qt Test calls this before each test function, so it also precedes the statement test declared
  // above it.
  void init() {
    books_ = std::make_unique<TempBooks>();
    年号表読込み();
    // Tests further down rely on this class to turn 0101 into テレビ and back.
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0101', 'ﾃﾚﾋﾞ', 'テレビ')");
  }
  void cleanup() { books_.reset(); }

  void instalmentsSchedule_data() {
    QTest::addColumn<QString>("総額");
    QTest::addColumn<QString>("回数");
    QTest::addColumn<QString>("開始");
    QTest::addColumn<QString>("売上月");
    QTest::addColumn<QString>("賞与");
    QTest::addColumn<QString>("月A");
    QTest::addColumn<QString>("月B");
    QTest::addColumn<QString>("初回");
    QTest::addColumn<QString>("月々");
    QTest::addColumn<QString>("始");
    QTest::addColumn<QString>("終");
    QTest::addColumn<QString>("賞与回数");
    // The monthly amount is cut to hundreds and the first payment takes the rest: 123,456 / 10
    // gives 12,300, and 123,456 - 9 x 12,300 = 12,756.
    QTest::newRow("十回") << "123,456" << "10" << "2010/04" << "201004" << "" << "" << "" << "12,756" << "12,300"
                        << "2010/04" << "2011/01" << "0";
    // A single payment is the whole total as first payment, though the monthly box still shows the
    // amount cut to hundreds.
    QTest::newRow("一回") << "123,456" << "1" << "2010/04" << "201004" << "" << "" << "" << "123,456" << "123,400"
                        << "2010/04" << "2010/04" << "0";
    QTest::newRow("一月始まり") << "130,000" << "13" << "2011/01" << "201101" << "" << "" << "" << "10,000" << "10,000"
                             << "2011/01" << "2012/01" << "0";
    // July and December fall twice each in these 24 months, so 4 x 50,000 goes to bonuses and the
    // other 300,000 / 24 = 12,500 is due monthly.
    QTest::newRow("賞与七と十二") << "500,000" << "24" << "2010/04" << "201004" << "50,000" << "7" << "12" << "12,500"
                              << "12,500" << "2010/04" << "2012/03" << "4";
    // The same month given twice counts once a year: 2 x 50,000 leaves 400,000, which is 16,600 a
    // month and 400,000 - 23 x 16,600 = 18,200 first.
    QTest::newRow("賞与月が同じ") << "500,000" << "24" << "2010/04" << "201004" << "50,000" << "7" << "7" << "18,200"
                              << "16,600" << "2010/04" << "2012/03" << "2";
    // A sale in December without a start begins two months later, in February of the next year.
    QTest::newRow("開始無し十二月") << "120,000" << "12" << "" << "201012" << "" << "" << "" << "10,000" << "10,000"
                               << "2011/02" << "2012/01" << "0";
  }
  void instalmentsSchedule() {
    QFETCH(QString, 総額);
    QFETCH(QString, 回数);
    QFETCH(QString, 開始);
    QFETCH(QString, 売上月);
    QFETCH(QString, 賞与);
    QFETCH(QString, 月A);
    QFETCH(QString, 月B);
    割賦画面値 v = 条件("分割払い", 総額, 開始);
    // Replaces the month preset by 条件; it matters for the row that has no start.
    v.売上処理年月 = 売上月;
    v.支払回数 = 回数;
    v.ボーナス額 = 賞与;
    v.ボーナス月A = 月A;
    v.ボーナス月B = 月B;
    計算作業(v);
    QTEST(v.初回金, "初回");
    QTEST(v.月々支払額, "月々");
    QTEST(年月(v.開始年, v.開始月), "始");
    QTEST(年月(v.終了年, v.終了月), "終");
    QTEST(v.賞与回数, "賞与回数");
    QCOMPARE(v.支払回数, 回数);
  }

  void bonusPaymentsSchedule_data() {
    QTest::addColumn<QString>("方式");
    QTest::addColumn<QString>("総額");
    QTest::addColumn<QString>("開始");
    QTest::addColumn<QString>("月A");
    QTest::addColumn<QString>("月B");
    QTest::addColumn<QString>("初回");
    QTest::addColumn<QString>("第二回");
    QTest::addColumn<QString>("始");
    QTest::addColumn<QString>("終");
    QTest::addColumn<QString>("回数");
    // July has already passed for a start in September 2010, so the payment falls in July 2011.
    QTest::newRow("一括九月開始七月") << "一括払い" << "100,000" << "2010/09" << "7" << "" << "100,000" << ""
                                 << "2011/07" << "2011/07" << "1";
    // From August the next of the two months is December, so the start is 2010/12 and the end
    // 2011/07, whatever their order in the boxes. Half of 300,500 is 150,250; the second payment
    // is 150,000 and the first takes the remaining 150,500.
    QTest::newRow("二括") << "二括払い" << "300,500" << "2010/08" << "7" << "12" << "150,500" << "150,000" << "2010/12"
                        << "2011/07" << "2";
    // With one month for both, the two payments fall together in July 2011 and the count is still
    // 2.
    QTest::newRow("二括同月") << "二括払い" << "300,500" << "2010/08" << "7" << "7" << "150,500" << "150,000"
                          << "2011/07" << "2011/07" << "2";
  }
  void bonusPaymentsSchedule() {
    QFETCH(QString, 方式);
    QFETCH(QString, 総額);
    QFETCH(QString, 開始);
    QFETCH(QString, 月A);
    QFETCH(QString, 月B);
    割賦画面値 v = 条件(方式, 総額, 開始);
    v.ボーナス月A = 月A;
    v.ボーナス月B = 月B;
    計算作業(v);
    QTEST(v.初回金, "初回");
    QCOMPARE(v.月々支払額, QString());
    QTEST(年月(v.開始年, v.開始月), "始");
    QTEST(年月(v.終了年, v.終了月), "終");
    QTEST(v.支払回数, "回数");
    // The two-payment method reuses the bonus box for its second payment.
    if (方式 == "二括払い") QTEST(v.ボーナス額, "第二回");
  }

  void revolvingSchedule_data() {
    QTest::addColumn<QString>("残高");
    QTest::addColumn<QString>("利率");
    QTest::addColumn<QString>("月々");
    QTest::addColumn<QString>("回数");
    QTest::addColumn<QString>("金利");
    QTest::addColumn<QString>("総額");
    QTest::addColumn<QString>("メモ");
    QTest::addColumn<QString>("終");
    // Ten payments of 10,000 and a last one of 5,892 make 105,892, so the interest happens to
    // equal the last payment. Eleven months from 2010/04 end in 2011/02.
    QTest::newRow("一パーセント") << "100,000" << "1" << "10,000" << "11" << "5,892" << "105,892"
                              << "最終回支払額　5,892" << "2011/02";
    // Month one adds 204 interest and leaves 10,704. Month two adds 107, and after 10,000 just 811
    // would remain; being under 1,000 it joins the last payment, 10,811. The interest is 204 + 107
    // = 311.
    QTest::newRow("千円未満の残りは加算") << "20,500" << "1" << "10,000" << "2" << "311" << "20,811"
                                     << "最終回支払額　10,811" << "2010/05";
    // The count stops at 49, one past the limit; interest, memo and end stay blank and the total
    // keeps the balance.
    QTest::newRow("四十八回を超える") << "500,000" << "1.2" << "10,000" << "49" << "" << "500,000" << "" << "";
  }
  void revolvingSchedule() {
    QFETCH(QString, 残高);
    QFETCH(QString, 利率);
    QFETCH(QString, 月々);
    割賦画面値 v = 条件("リボ払い", 残高);
    v.利率 = 利率;
    v.月々支払額 = 月々;
    計算作業(v);
    QTEST(v.支払回数, "回数");
    QTEST(v.金利額, "金利");
    QTEST(v.支払総額, "総額");
    QTEST(v.メモ, "メモ");
    if (v.支払回数 != "49") {
      QTEST(年月(v.終了年, v.終了月), "終");
      QCOMPARE(v.初回金, QString());
    } else {
      QCOMPARE(v.終了年, QString());  // nothing else written past the limit
    }
  }

  // The first month's interest at 1 % of 100,000 is 999: the rate factor is
  // the 32-bit float nearest 0.01.
  void revolvingFirstInterestUsesTheFloatFactor() {
    割賦画面値 v = 条件("リボ払い", "100,000");
    v.利率 = "1";
    v.月々支払額 = "100,000";
    計算作業(v);
    QCOMPARE(v.金利額, QString("999"));
    // After the payment of 100,000 the interest of 999 is left; being under 1,000 it is added to
    // that payment, so one is enough.
    QCOMPARE(v.支払回数, QString("1"));
  }

  void checks_data() {
    QTest::addColumn<QString>("方式");
    QTest::addColumn<QStringList>("欄");  // name=value
    // 1 means refused and 0 passed; a refusal comes with one message and the box that gets the
    // focus.
    QTest::addColumn<int>("結果");
    QTest::addColumn<QString>("文");
    QTest::addColumn<QString>("焦点");
    const QString 月誤り = 月欄誤り文;
    QTest::newRow("価格無し") << "分割払い" << QStringList{"商品価格=", "支払回数=10"} << 1 << "元本金額が未設定です"
                          << "Txt商品価格";
    // An empty price is refused, but a negative one passes this check.
    QTest::newRow("負の価格") << "分割払い" << QStringList{"商品価格=-5,000", "支払回数=10"} << 0 << "" << "";
    QTest::newRow("回数無し") << "分割払い" << QStringList{"支払回数="} << 1 << "支払回数が設定されてません"
                          << "Txt支払回数";
    QTest::newRow("回数千") << "分割払い" << QStringList{"支払回数=1,000"} << 1
                        << "支払回数は 1 から 999 までの 整数で 設定して下さい" << "Txt支払回数";
    QTest::newRow("回数端数") << "分割払い" << QStringList{"支払回数=2.5"} << 1
                          << "支払回数は 1 から 999 までの 整数で 設定して下さい" << "Txt支払回数";
    QTest::newRow("回数999") << "分割払い" << QStringList{"支払回数=999"} << 0 << "" << "";
    QTest::newRow("賞与月無し") << "分割払い" << QStringList{"支払回数=10", "ボーナス額=50,000"} << 1
                           << "ボーナス月が設定されてません" << "Txtボーナス月A";
    QTest::newRow("賞与月十五") << "分割払い"
                           << QStringList{"支払回数=10", "ボーナス額=50,000", "ボーナス月A=15"} << 1 << 月誤り
                           << "Txtボーナス月A";
    // A month without a bonus amount is no error: the check passes and empties the month box.
    QTest::newRow("賞与額無しの月") << "分割払い" << QStringList{"支払回数=10", "ボーナス月A=7"} << 0 << "" << "";
    QTest::newRow("賞与4000") << "分割払い" << QStringList{"支払回数=10", "ボーナス額=4,000", "ボーナス月A=7"} << 1
                            << "ボーナスの支払額は 5,000円以上で 設定して下さい" << "Txtボーナス額";
    QTest::newRow("賞与5500") << "分割払い" << QStringList{"支払回数=10", "ボーナス額=5,500", "ボーナス月A=7"} << 1
                            << "ボーナスの支払額は 1,000円単位で 設定して下さい" << "Txtボーナス額";
    QTest::newRow("賞与5000") << "分割払い" << QStringList{"支払回数=10", "ボーナス額=5,000", "ボーナス月A=7"} << 0
                            << "" << "";
    // The month is missing here as well, yet the message is about the amount, so the limit on the
    // amount is reported first.
    QTest::newRow("賞与負") << "分割払い" << QStringList{"支払回数=10", "ボーナス額=-2,000"} << 1
                          << "ボーナスの支払額は 5,000円以上で 設定して下さい" << "Txtボーナス額";
    // The lump sum has no use for a bonus amount; a leftover 3,000 is cleared instead of being
    // held to the minimum of 5,000.
    QTest::newRow("一括の残り賞与額") << "一括払い" << QStringList{"ボーナス額=3,000", "ボーナス月A=7"} << 0 << "" << "";
    QTest::newRow("一括月無し") << "一括払い" << QStringList{} << 1 << "ボーナス月が設定されてません"
                           << "Txtボーナス月A";
    // Month B is needed for two payments and is checked separately, with its own focus.
    QTest::newRow("二括月十五") << "二括払い" << QStringList{"ボーナス月A=7", "ボーナス月B=15"} << 1 << 月誤り
                           << "Txtボーナス月B";
    QTest::newRow("二括月無し") << "二括払い" << QStringList{"ボーナス月A=7"} << 1 << "ボーナス月が設定されてません"
                           << "Txtボーナス月B";
    QTest::newRow("リボ利率0") << "リボ払い" << QStringList{"利率=0", "月々支払額=10,000"} << 1
                           << "利率の 設定が間違っています" << "Txt利率";
    QTest::newRow("リボ利率負") << "リボ払い" << QStringList{"利率=-1", "月々支払額=10,000"} << 1
                            << "利率の 設定が間違っています" << "Txt利率";
    QTest::newRow("リボ利率文字") << "リボ払い" << QStringList{"利率=abc", "月々支払額=10,000"} << 1
                              << "利率の 設定が間違っています" << "Txt利率";
    QTest::newRow("リボ月々無し") << "リボ払い" << QStringList{"利率=1.2"} << 1 << "月々の支払額が 設定されてません"
                              << "Txt月々支払額";
    QTest::newRow("リボ2500") << "リボ払い" << QStringList{"利率=1.2", "月々支払額=2,500"} << 1
                            << "月々の支払額は 1,000円単位で 設定して下さい" << "Txt月々支払額";
    QTest::newRow("方式無し") << "" << QStringList{} << 1 << "支払方式が未設定です" << "Combo支払方式";
  }
  void checks() {
    QFETCH(QString, 方式);
    QFETCH(QStringList, 欄);
    QFETCH(int, 結果);
    QFETCH(QString, 文);
    QFETCH(QString, 焦点);
    割賦画面値 v = 条件(方式, "100,000");
    // Each entry overwrites one box after the presets of 条件; "商品価格=" empties it. The name is
    // matched with "Txt" in front, and one that fits no box changes nothing, so a misspelt entry
    // would leave the preset in force.
    for (const QString& f : 欄) {
      const QString 名 = "Txt" + f.section('=', 0, 0);
      for (const 割賦欄& k : 割賦欄一覧()) {
        const QString n = QString::fromUtf8(k.名前);
        if (n == 名) v.*(k.値) = f.section('=', 1);
      }
    }
    // Has to exist before the check runs, as it answers and records the message box.
    MsgResponder answers;
    QCOMPARE(int(Fun計算前点検(v)), 結果);
    QCOMPARE(answers.本文一覧(), 文.isEmpty() ? QStringList{} : QStringList{文});
    QCOMPARE(v.焦点, 焦点);
    if (!焦点.isEmpty() && 焦点 != "Combo支払方式") QCOMPARE(v.色取得(焦点), 割賦赤);
    // When both months are empty, both boxes turn red although the focus goes to A.
    if (QTest::currentDataTag() == QString("賞与月無し")) QCOMPARE(v.色取得("Txtボーナス月B"), 割賦赤);
    // The boxes are passed by reference, so the check can clear leftovers as well as judge them.
    if (QTest::currentDataTag() == QString("賞与額無しの月")) QCOMPARE(v.ボーナス月A, QString());
    if (QTest::currentDataTag() == QString("一括の残り賞与額")) QCOMPARE(v.ボーナス額, QString());
  }

  // A typed memo stays through the computation; the revolving computation's
  // own memo is written anew.
  void computationKeepsATypedMemo() {
    MsgResponder answers;
    割賦画面値 v = 条件("分割払い", "100,000");
    v.支払回数 = "10";
    v.メモ = "配達は土曜日";
    QVERIFY(割賦計算実行(v, true));
    QCOMPARE(v.メモ, QString("配達は土曜日"));
    // The second argument decides where the focus goes after success: true leads to Com入力完了, false
    // to Com印刷.
    QCOMPARE(v.焦点, QString("Com入力完了"));
    v = 条件("リボ払い", "100,000");
    v.利率 = "1";
    v.月々支払額 = "10,000";
    // A memo from an earlier revolving run with an outdated amount, which the new run must
    // replace.
    v.メモ = "最終回支払額　1";
    QVERIFY(割賦計算実行(v, false));
    QCOMPARE(v.メモ, QString("最終回支払額　5,892"));
    QCOMPARE(v.焦点, QString("Com印刷"));
    QCOMPARE(answers.件数(), 0);
  }

  void computationStepLimits_data() {
    QTest::addColumn<QString>("方式");
    QTest::addColumn<QString>("総額");
    QTest::addColumn<QString>("回数");
    QTest::addColumn<QString>("月々");
    QTest::addColumn<int>("答え");
    QTest::addColumn<bool>("受理");
    QTest::addColumn<QString>("文頭");
    // 20,000 in 10 payments is 2,000 a month, below 3,000, so the user is asked and the answer
    // decides.
    QTest::newRow("三千未満はい") << "分割払い" << "20,000" << "10" << "" << int(msgbox::vbYes) << true
                              << "月々の支払額は 3,000円以下になりました。";
    QTest::newRow("三千未満いいえ") << "分割払い" << "20,000" << "10" << "" << int(msgbox::vbNo) << false
                               << "月々の支払額は 3,000円以下になりました。";
    // Exactly 3,000 raises no question, although the message speaks of 3,000 or less.
    QTest::newRow("ちょうど三千") << "分割払い" << "30,000" << "10" << "" << int(msgbox::vbYes) << true << "";
    // Past 48 payments the box just informs; OK does not accept the terms.
    QTest::newRow("四十八回") << "リボ払い" << "500,000" << "" << "10,000" << int(msgbox::vbOK) << false
                          << "支払回数が ４８回を 超えます。";
  }
  void computationStepLimits() {
    QFETCH(QString, 方式);
    QFETCH(QString, 総額);
    QFETCH(QString, 回数);
    QFETCH(QString, 月々);
    QFETCH(int, 答え);
    QFETCH(QString, 文頭);
    割賦画面値 v = 条件(方式, 総額);
    v.支払回数 = 回数;
    v.月々支払額 = 月々;
    v.利率 = 方式 == "リボ払い" ? "1.2" : "";
    MsgResponder answers;
    // For the row with exactly 3,000 the queued answer stays unused.
    answers.答え({答え});
    QTEST(割賦計算実行(v, true), "受理");
    QCOMPARE(answers.件数(), 文頭.isEmpty() ? 0 : 1);
    if (!文頭.isEmpty()) {
      QVERIFY(answers.本文一覧().first().startsWith(文頭));
      // The monthly box must be red after a refusal; the row answered with yes is left out of this
      // check.
      if (!QTest::currentDataTag() || QString(QTest::currentDataTag()) != "三千未満はい")
        QCOMPARE(v.色取得("Txt月々支払額"), 割賦赤);
    }
    if (方式 == "リボ払い") QCOMPARE(v.支払回数, QString("49"));
  }

  void totals_data() {
    QTest::addColumn<QString>("価格");
    QTest::addColumn<QString>("税");
    QTest::addColumn<QString>("頭金");
    QTest::addColumn<QString>("利率");
    QTest::addColumn<QString>("金利");
    QTest::addColumn<QString>("残高");
    QTest::addColumn<QString>("金利後");
    QTest::addColumn<QString>("総額");
    // The balance is price plus tax less deposit, 100,000 + 10,000 - 0, and the total adds the
    // interest to it.
    QTest::newRow("頭金無し") << "100,000" << "10,000" << "" << "" << "" << "110,000" << "" << "110,000";
    // A deposit above the price gives a negative balance, which is kept and not raised to 0.
    QTest::newRow("負の残高") << "100,000" << "" << "120,000" << "" << "" << "-20,000" << "" << "-20,000";
    QTest::newRow("利率1") << "100,000" << "" << "" << "1" << "" << "100,000" << "1,000" << "101,000";
    QTest::newRow("利率12.5") << "100,000" << "" << "" << "12.5" << "" << "100,000" << "12,500" << "112,500";
    // With a rate the interest is computed from the balance; without one the typed interest stays
    // and is added.
    QTest::newRow("利率無しは打った金利") << "100,000" << "" << "" << "" << "3,000" << "100,000" << "3,000"
                                 << "103,000";
    // A balance of 0 is shown as an empty box, and so is the total.
    QTest::newRow("残高0") << "10,000" << "" << "10,000" << "" << "" << "" << "" << "";
  }
  void totals() {
    QFETCH(QString, 価格);
    QFETCH(QString, 税);
    QFETCH(QString, 頭金);
    QFETCH(QString, 利率);
    QFETCH(QString, 金利);
    割賦画面値 v;
    v.支払方式 = "分割払い";
    v.商品価格 = 価格;
    v.消費税 = 税;
    v.頭金 = 頭金;
    v.利率 = 利率;
    v.金利額 = 金利;
    差引残高と支払総額の計算算出(v);
    QTEST(v.差引残高, "残高");
    QTEST(v.金利額, "金利後");
    QTEST(v.支払総額, "総額");
  }

  void yearCheck_data() {
    QTest::addColumn<QString>("年");
    QTest::addColumn<int>("結果");
    // Western years are accepted from 1989 to 2100, both included; a year in era form passes too.
    QTest::newRow("1988") << "1988" << 1;
    QTest::newRow("1989") << "1989" << 0;
    QTest::newRow("2100") << "2100" << 0;
    QTest::newRow("2101") << "2101" << 1;
    QTest::newRow("和暦") << 和暦("2010/04") << 0;
    QTest::newRow("文字") << "abc" << 1;
  }
  void yearCheck() {
    QFETCH(QString, 年);
    QTEST(int(Fun年度点検(年)), "結果");
  }

  void rateFromInterest_data() {
    QTest::addColumn<QString>("方式");
    QTest::addColumn<QString>("残高");
    QTest::addColumn<QString>("金利");
    QTest::addColumn<QString>("利率");
    QTest::newRow("12.345") << "分割払い" << "100,000" << "12,345" << "12.345";
    // The rate is interest / balance x 100 with three decimals. 1 / 8,000 is 0.0125 and gives
    // 0.012, while 3 / 8,000 is 0.0375 and gives 0.038: a half goes to the even digit.
    QTest::newRow("0.012") << "分割払い" << "8,000" << "1" << "0.012";
    QTest::newRow("0.038") << "分割払い" << "8,000" << "3" << "0.038";
    // The revolving method takes 1.2 here, not the 0.038 that the same amounts give for
    // instalments.
    QTest::newRow("リボ") << "リボ払い" << "8,000" << "3" << "1.2";
    QTest::newRow("残高0") << "分割払い" << "" << "500" << "0";
    // Without interest there is nothing to derive, so the rate already in the box stays.
    QTest::newRow("金利0は変えない") << "分割払い" << "8,000" << "" << "9";
  }
  void rateFromInterest() {
    QFETCH(QString, 方式);
    QFETCH(QString, 残高);
    QFETCH(QString, 金利);
    割賦画面値 v;
    v.支払方式 = 方式;
    v.差引残高 = 残高;
    v.金利額 = 金利;
    // A value that no other row expects, so a rate left untouched can be told from a computed one.
    v.利率 = "9";
    利率の逆算(v);
    QTEST(v.利率, "利率");
  }

  // A stored contract with no balance left shows the rate 0 instead of
  // dividing by the balance.
  void storedContractWithBalanceZero() {
    割賦条件 c;
    c.分類1ID = "0101";
    c.品名 = "液晶テレビ";
    c.支払方式 = "分割払い";
    c.商品価格 = 50000;
    c.頭金 = 50000;
    c.金利 = 500;
    c.支払総額 = 500;
    c.開始年月 = "2010/05";
    c.終了年月 = "2011/02";
    割賦画面値 v;
    // Balance is price less deposit, 50,000 - 50,000 = 0, while interest of 500 remains; that is
    // the case where a plain division would fail.
    割賦表示(v, "", "10000001", c, 0);
    QCOMPARE(v.利率, QString("0"));
    QCOMPARE(v.分類1, QString("テレビ"));
    QCOMPARE(v.開始月, QString("05"));
    QCOMPARE(v.開始年, 和暦("2010/05"));
    // Zero amounts appear as empty boxes, the rate as "0".
    QCOMPARE(v.差引残高, QString());
    QCOMPARE(v.頭金, QString("50,000"));
    // An empty method shows the first of the list; a new sale keeps rate 0.
    c.支払方式.clear();
    割賦表示(v, "", "", c, 0);
    QCOMPARE(v.支払方式, QString("分割払い"));
    QCOMPARE(v.利率, QString("0"));
  }

  // The boxes come back as the terms, the start and end as "yyyy/mm".
  void boxesBackToTerms() {
    割賦画面値 v = 条件("分割払い", "123,456");
    v.分類1 = "テレビ";
    v.支払回数 = "10";
    v.利率 = "1.2";
    v.月々支払額 = "12,300";
    // Fills in the first payment and the start and end, which are then read back from the boxes.
    計算作業(v);
    割賦条件 c;
    float r = 0;
    表示データを変数に代入(v, c, r);
    // The class box holds a name, so the ID has to be looked up in the class table.
    QCOMPARE(c.分類1ID, QString("0101"));
    QCOMPARE(c.支払総額, 123456);
    QCOMPARE(c.初回金, 12756);
    QCOMPARE(c.月々払い額, 12300.0);
    QCOMPARE(c.開始年月, QString("2010/04"));
    QCOMPARE(c.終了年月, QString("2011/01"));
    // Compared with a float literal, because 1.2 as a double differs from the float nearest to it.
    QCOMPARE(r, 1.2f);
  }

  void priceSplit_data() {
    QTest::addColumn<QString>("価格");
    QTest::addColumn<bool>("内税前");
    QTest::addColumn<bool>("内税後");
    QTest::addColumn<double>("税抜");
    QTest::addColumn<double>("税");
    QTest::addColumn<QString>("前回");
    // "/" marks a price with tax and also switches the flag on: 10,800 / 1.08 = 10,000, leaving
    // 800.
    QTest::newRow("/10800") << "/10800" << false << true << 10000.0 << 800.0 << "10800";
    // "*" marks a price without tax and switches the flag off: 8 % of 10,000 is 800.
    QTest::newRow("*10000") << "*10000" << true << false << 10000.0 << 800.0 << "10000";
    // Without a mark the flag passed in decides and keeps its value; the price is remembered
    // without its comma.
    QTest::newRow("印無し内税") << "10,800" << true << true << 10000.0 << 800.0 << "10800";
  }
  void priceSplit() {
    QFETCH(QString, 価格);
    QFETCH(bool, 内税前);
    // The flag goes in and out by reference, so the row's starting value is copied to a variable
    // first.
    bool 内税 = 内税前;
    QString 前回;
    double 抜 = 0, 税 = 0;
    消費税算出(価格, 内税, 8, 前回, 抜, 税);
    QTEST(内税, "内税後");
    QTEST(抜, "税抜");
    QTEST(税, "税");
    QTEST(前回, "前回");
  }

  void goodsList() {
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 分類2ID, 管理) VALUES ('T1', '液晶テレビ', '0101', "
                       "'0000', 1), ('T2', '台', '0101', '0000', 1)");
    割賦商品 g;
    // The lists run in parallel by index, so the empty slip line keeps its place in the other
    // three as well.
    g.商品ID = {"T1", "", "T2"};
    g.数量 = {-3, 0, -1};
    g.販売金額 = {90000, 0, 5000};
    g.貸借区分 = {-1, 0, -1};
    const 割賦商品一覧 r = 販売商品一覧作成(g);
    // The caption row and two goods; the line without an ID is skipped.
    QCOMPARE(int(r.行.size()), 3);
    // Column 0 is left out of the comparison, as the table's texts begin at column 1.
    QCOMPARE(r.行[0].mid(1, 4), QStringList({"品種", "品名", "数量", "販売価格"}));
    // The stored quantity of -3 is shown as 3.
    QCOMPARE(r.行[1].mid(1, 4), QStringList({"テレビ", "液晶テレビ", "3", "90,000"}));
    QCOMPARE(r.品名リスト, QStringList({"0101  液晶テレビ", "0101  台"}));
    // An ID of one blank counts as empty, so no goods are left and the caption row is followed by
    // a single row with the notice.
    const 割賦商品一覧 無 = 販売商品一覧作成(割賦商品{{" ", ""}, {0, 0}, {0, 0}, {0, 0}});
    QVERIFY(無.無し);
    QCOMPARE(int(無.行.size()), 2);
    QCOMPARE(無.行[1][2], 割賦商品無し文);
    割賦商品 読み;
    // A number without a sale in the books gives 0 goods.
    QCOMPARE(販売商品取得("10000009", 読み), 0);
  }
};

TRELMONT_TEST_MAIN(TestInstalment)
#include "tst_instalment.moc"
