/*
 * Checks the cheque from its amount to its printed page: the transfer fee, the amount in numerals,
 * the stored layout, the positions on paper and preview, and the payable balance offered as the
 * total. Each test gets a fresh recording printer from init, and cleanup takes it away again.
 * Tests that touch settings or ledgers open their own temporary books first, since settings and
 * connection are shared globals. A layout travels from 設計保存 through 設定読込み and 設定から図 to 描画, and the
 * recorded calls are compared with the sums of position and offset.
 */
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "name_block/name_block.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "reports/cheque.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace printing;

namespace {

QString 値(const char* 項目) { return FUN設定値読込み(QString::fromUtf8(項目)); }

// Writes a small picture of one colour, so that a later look at a single pixel tells which file
// ended up under a name. The folder is made first because QImage::save does not create it.
QString 画像作成(const QString& パス, QColor 色) {
  QDir().mkpath(QFileInfo(パス).absolutePath());
  QImage img(QSize(40, 20), QImage::Format_RGB32);
  img.fill(色);
  img.save(パス, "PNG");
  return パス;
}

// A layout with values that differ from the stored defaults, so a save that skipped one of them
// would show. 社名 is empty on purpose, and no picture path is set. The year, month and day
// positions are offsets within 振出枠位置.
小切手::設計値 設計例() {
  小切手::設計値 v;
  v.住所 = "本町1-2";
  v.社名 = "";
  v.役職名 = "店主";
  v.代表社名 = "山田";
  v.金額位置 = {700, 1200.5};
  v.振出枠位置 = {600, 2100};
  v.年位置 = {800, 0};
  v.月位置 = {1500, 0};
  v.日位置 = {2200, 0};
  v.会社名位置 = {3900, 2050};
  v.渡り位置 = {7000, 150};
  v.社名フォント名 = "ＭＳ 明朝";
  v.図形大きさH = "20";
  v.図形大きさW = "150";
  return v;
}

// The first text call that drew 文字列.
const 記録* 文字at(const QList<記録>& 一覧, const QString& 文字列) {
  for (const 記録& r : 一覧)
    if (r.種類 == 記録::文字 && r.文字列 == 文字列) return &r;
  return nullptr;
}

const 記録* 画像記録(const QList<記録>& 一覧, int n = 0) {
  for (const 記録& r : 一覧)
    if (r.種類 == 記録::画像 && n-- == 0) return &r;
  return nullptr;
}

}  // namespace

class TestCheque : public QObject {
  Q_OBJECT

  std::shared_ptr<記録プリンター一覧> 一覧_;

 private slots:
  void initTestCase() { フォント置換(); }
  // A new printer list for each test means the recording starts empty and holds only that test's
  // jobs.
  void init() {
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"主"}, "主");
    システムプリンター設定(一覧_);
  }
  void cleanup() { システムプリンター設定(nullptr); }

  // The fee changes at exactly 30,000: 29,999 costs 630 and 30,000 costs 840. A total of zero or
  // less carries no fee, and neither does any total when the fee is switched off.
  void fee_data() {
    QTest::addColumn<double>("total");
    QTest::addColumn<bool>("withFee");
    QTest::addColumn<double>("fee");
    QTest::newRow("30000") << 30000.0 << true << 840.0;
    QTest::newRow("29999") << 29999.0 << true << 630.0;
    QTest::newRow("1") << 1.0 << true << 630.0;
    QTest::newRow("0") << 0.0 << true << 0.0;
    QTest::newRow("負") << -500.0 << true << 0.0;
    QTest::newRow("無し") << 30000.0 << false << 0.0;
  }
  void fee() {
    QFETCH(double, total);
    QFETCH(bool, withFee);
    QFETCH(double, fee);
    QCOMPARE(小切手::振込み手数料(total, withFee), fee);
  }

  void kanji_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("kanji");
    // A one is always written out before 拾, 百 and 千, and a group of four digits that is all zero
    // leaves no unit: 100,000,010 has no 萬. Fifteen digits are the most that convert. Sixteen
    // digits or a decimal point give an empty text.
    const char* 例[][2] = {{"1", "壱"},
                           {"10", "壱拾"},
                           {"100", "壱百"},
                           {"110", "壱百壱拾"},
                           {"1,001", "壱千壱"},
                           {"5,040", "五千四拾"},
                           {"10,500", "壱萬五百"},
                           {"29,370", "弐萬九千参百七拾"},
                           {"30,000", "参萬"},
                           {"149,160", "壱拾四萬九千壱百六拾"},
                           {"1,000,000", "壱百萬"},
                           {"20,000,000", "弐千萬"},
                           {"100,000,010", "壱億壱拾"},
                           {"123,456,789", "壱億弐千参百四拾五萬六千七百八拾九"},
                           {"1,000,000,000,000", "壱兆"},
                           {"999,999,999,999,999", "九百九拾九兆九千九百九拾九億九千九百九拾九萬九千九百九拾九"},
                           {"0", ""},
                           {"-5", "－五"},
                           // No decimal point or exponent reaches the numerals.
                           {"12.5", ""},
                           {"1,000,000,000,000,000", ""}};
    for (const auto& e : 例) QTest::newRow(e[0]) << QString::fromUtf8(e[0]) << QString::fromUtf8(e[1]);
  }
  void kanji() {
    QFETCH(QString, amount);
    QFETCH(QString, kanji);
    QCOMPARE(小切手::FUN漢字に変換(amount), kanji);
  }

  void amountText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    // Digits become full-width between ￥ and ※, and numerals stand between 金 and 円. An empty text
    // takes the second form, while "00" takes the first and loses its zeros.
    QTest::newRow("数字") << "1,000,000" << "￥１，０００，０００※";
    QTest::newRow("全角") << "１２，３４５" << "￥１２，３４５※";
    QTest::newRow("00") << "00" << "￥※";
    QTest::newRow("空") << "" << "金円";
    QTest::newRow("漢字") << "壱百萬" << "金壱百萬円";
  }
  void amountText() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    キャンバス c(std::make_shared<記録出力先>());
    c.FontName = 小切手::金額フォント;
    double size = 18;
    QCOMPARE(小切手::額面欄整形(text, 5600, size, c), shown);
    // The size is passed by reference and may be lowered, so a text that fits must leave it at 18.
    QCOMPARE(size, 18.0);
  }

  void longAmountShrinksToTheLargestFittingSize() {
    キャンバス c(std::make_shared<記録出力先>());
    c.FontName = 小切手::金額フォント;
    double size = 18;
    const QString t = 小切手::額面欄整形("壱億弐千参百四拾五萬六千七百八拾九壱億弐千参百四拾五萬", 5600, size, c);
    QVERIFY(size < 18);
    // Measured at the size the call left on the canvas. One point more must no longer fit, which
    // shows that the text was not shrunk further than needed.
    QVERIFY(c.TextWidth(t) <= 5600);
    c.FontSize = size + 1;
    QVERIFY(c.TextWidth(t) > 5600);
  }

  void openingAddsOnlyMissingRows() {
    testsupport::TempBooks books;
    db::exec(共通接続,
             "DELETE FROM 各種設定値 WHERE 設定項目 IN ('小切手会社名位置X', '小切手会社名位置Y', '小切手社名図形', "
             "'小切手渡り位置Y')");
    // A value other than the default in a row that exists, to show that the check leaves such rows
    // alone.
    設定値書込み("小切手社名図形大きさW", "60");
    小切手::印刷画面項目点検();
    QCOMPARE(値("小切手会社名位置X"), QString("0"));
    QCOMPARE(値("小切手会社名位置Y"), QString("0"));
    QCOMPARE(値("小切手社名図形"), QString(" "));
    QCOMPARE(値("小切手渡り位置Y"), QString("170"));
    QCOMPARE(値("小切手社名図形大きさW"), QString("60"));
    QCOMPARE(db::scalar(共通接続, "SELECT NO FROM 各種設定値 WHERE 設定項目 = '小切手渡り位置Y'").toString(),
             QString("681"));
    QCOMPARE(db::scalar(共通接続, "SELECT NO FROM 各種設定値 WHERE 設定項目 = '小切手会社名位置X'").toString(),
             QString("69"));
    // The row is there by now, so a second request for the same item adds nothing and returns
    // false.
    QVERIFY(!小切手::項目保存スペース点検("小切手会社名位置X", "69", "数字"));
  }

  void designerSaveRoundTrip() {
    testsupport::TempBooks books;
    小切手::保存結果 r = 小切手::設計保存(設計例());
    QVERIFY2(r.成功, qPrintable(r.内容));
    const 小切手::設定 s = 小切手::設定読込み();
    QCOMPARE(s.住所, QString("本町1-2"));
    QCOMPARE(s.社名, QString(" "));  // an empty text is kept as one blank
    QCOMPARE(s.金額位置, QPointF(700, 1200.5));
    QCOMPARE(値("小切手金額欄位置Y"), QString("1200.5"));
    QCOMPARE(s.年位置, QPointF(800, 0));
    QCOMPARE(s.日位置, QPointF(2200, 0));
    QCOMPARE(s.会社名位置, QPointF(3900, 2050));
    QCOMPARE(s.渡り位置, QPointF(7000, 150));
    QCOMPARE(s.社名フォント名, QString("ＭＳ 明朝"));
    QCOMPARE(s.図形大きさW, QString("150"));
    // Without a picture shown the picture key and the printing choices stay.
    QCOMPARE(s.社名図形, QString(" "));
    QCOMPARE(s.印字社名データ種, QString("標準文字"));
    QCOMPARE(s.渡りの印字有無, QString("1"));
  }

  void failedSaveKeepsTheOldLayout() {
    testsupport::TempBooks books;
    // The trigger makes one update in the middle of the save fail. It is a TEMP trigger, so it
    // belongs to this connection and goes with it.
    db::exec(共通接続,
             "CREATE TEMP TRIGGER 失敗 BEFORE UPDATE ON 各種設定値 WHEN NEW.設定項目 = '小切手社名図形大きさW' "
             "BEGIN SELECT RAISE(ABORT, '書込み失敗'); END");
    const 小切手::保存結果 r = 小切手::設計保存(設計例());
    QVERIFY(!r.成功);
    QVERIFY(r.内容.contains("書込み失敗"));
    // The address, the amount position and the font still hold their former values, so a save is
    // all or nothing.
    QCOMPARE(値("小切手住所"), QString(" "));
    QCOMPARE(値("小切手金額欄位置X"), QString("615"));
    QCOMPARE(値("小切手社名フォント名"), QString(" "));
  }

  void savedPictureIsCopiedFirstAndNeverReplacesAnother() {
    testsupport::TempBooks books;
    // Two pictures share a file name, red in the picture folder and blue outside it. The blue one
    // must be stored under a new name while the red one keeps its pixels.
    const QString 既存 = 画像作成(自社名欄::画像フォルダ() + "社名.png", Qt::red);
    const QString 外 = 画像作成(books.root() + "/外/社名.png", Qt::blue);
    小切手::設計値 v = 設計例();
    v.図形パス = 外;
    const 小切手::保存結果 r = 小切手::設計保存(v);
    QVERIFY2(r.成功, qPrintable(r.内容));
    QCOMPARE(r.ファイル名, QString("社名(2).png"));
    QCOMPARE(値("小切手社名図形"), QString("社名(2).png"));
    QImage old(既存);
    QCOMPARE(old.pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(QImage(自社名欄::画像フォルダ() + "社名(2).png").pixelColor(0, 0), QColor(Qt::blue));

    // A path already in ZUG is stored by its name, nothing copied.
    v.図形パス = 既存;
    QVERIFY(小切手::設計保存(v).成功);
    QCOMPARE(値("小切手社名図形"), QString("社名.png"));
    QVERIFY(!QFileInfo::exists(自社名欄::画像フォルダ() + "社名(3).png"));
  }

  void printedItemsLandAtTheirPositionsPlusOffsets() {
    testsupport::TempBooks books;
    設定値書込み("小切手役職名", "取締役");
    設定値書込み("小切手代表社名", "山田");
    設定値書込み("小切手住所", "本町");
    const 小切手::設定 s = 小切手::設定読込み();
    const 小切手::図 z = 小切手::設定から図(s, "1000000", "7", "05", "10", 小切手::図::社名種類::文字, true);
    キャンバス& p = Printer();
    // Portrait and this face are set beforehand so that the checks at the end can tell that 描画 put
    // both back.
    p.Orientation = 縦向き;
    p.FontName = "ＭＳ 明朝";
    小切手::描画(p, true, z, 小切手::印刷偏差);
    const QList<記録> 一覧 = 一覧_->記録先("主")->一覧;
    QCOMPARE(一覧.first().種類, 記録::文書開始);
    QCOMPARE(一覧.last().種類, 記録::文書終了);
    struct 期待 {
      QString 文字列;
      QPointF 位置;
      double サイズ;
    };
    // The signature starts one character beyond the title: (3 + 1) * 12 points * 0.352 * 56.7 is
    // about 958 twips.
    const double 署名x = 4 * 12 * 0.352 * 56.7;  // a title of three characters
    // Each position is the stored one plus the print offset of 1600 across and -300 down. The date
    // digits also add their place within the frame: the year stands at 585 + 720 + 1600 = 2905.
    const QList<期待> 全部 = {
        {"￥１，０００，０００※", {615 + 1600, 1185 - 300}, 18},
        {"７", {585 + 720 + 1600, 2145 - 300}, 8},
        {"０５", {585 + 1447 + 1600, 2145 - 300}, 8},
        {"１０", {585 + 2160 + 1600, 2145 - 300}, 8},
        {"本町", {3930 + 1600, 2000 - 300}, 12},
        {"取締役", {3930 + 1600, 2000 + 570 - 300}, 12},
        {"山田", {3930 + 署名x + 1600, 2000 + 495 - 300}, 18},
    };
    for (const 期待& e : 全部) {
      const 記録* r = 文字at(一覧, e.文字列);
      QVERIFY2(r, qPrintable(e.文字列));
      QCOMPARE(r->位置, e.位置);
      QCOMPARE(r->書式.フォントサイズ, e.サイズ);
    }
    QCOMPARE(文字at(一覧, "￥１，０００，０００※")->書式.フォント名, 小切手::金額フォント);
    QCOMPARE(文字at(一覧, "本町")->書式.フォント名, 小切手::既定社名フォント);
    QCOMPARE(qRound(署名x * 10), 9580);
    const 記録* 渡り = 画像記録(一覧);
    QVERIFY(渡り);
    // The crossing mark has its own offset, 2000 across and 100 down, unlike the texts.
    QCOMPARE(渡り->位置, QPointF(7200 + 2000, 170 + 100));
    QCOMPARE(渡り->終点 - 渡り->位置, QPointF(小切手::渡り幅, 小切手::渡り高さ));
    for (const 記録& r : 一覧)
      if (r.種類 != 記録::文書開始 && r.種類 != 記録::文書終了) QCOMPARE(r.書式.原点, QPointF(0, 0));
    // The landscape page and the face hold for the cheque's job only.
    QCOMPARE(p.Orientation, int(縦向き));
    QCOMPARE(p.FontName, QString("ＭＳ 明朝"));
  }

  void kanjiAndPictureAndNoMark() {
    testsupport::TempBooks books;
    画像作成(自社名欄::画像フォルダ() + "印.png", Qt::green);
    設定値書込み("小切手社名図形", "印.png");
    設定値書込み("小切手会社名位置X", "1000");
    設定値書込み("小切手会社名位置Y", "2000");
    const 小切手::設定 s = 小切手::設定読込み();
    const 小切手::図 z = 小切手::設定から図(s, 小切手::FUN漢字に変換("1,000,000"), "7", "5", "1",
                                            小切手::図::社名種類::図形, false);
    小切手::描画(Printer(), true, z, 小切手::印刷偏差);
    const QList<記録> 一覧 = 一覧_->記録先("主")->一覧;
    QVERIFY(文字at(一覧, "金壱百萬円"));
    const 記録* 図形 = 画像記録(一覧);
    QVERIFY(図形);
    // The picture has a third offset on paper, so 1000 and 2000 become 3500 and 2140.
    QCOMPARE(図形->位置, QPointF(1000 + 2500, 2000 + 140));
    QCOMPARE(図形->終点.x() - 図形->位置.x(), 57 * 56.7);
    QCOMPARE(図形->終点.y() - 図形->位置.y(), 17 * 56.7);
    QVERIFY(!画像記録(一覧, 1));  // no crossing mark

    // On the preview the picture sits at the designer's drawing area.
    キャンバス c(std::make_shared<記録出力先>());
    // The cast holds because the canvas was built on a 記録出力先 in the line above.
    auto* 記録先 = static_cast<記録出力先*>(&c.出力());
    小切手::描画(c, false, z, 小切手::画面偏差);
    QCOMPARE(画像記録(記録先->一覧)->位置, QPointF(1000 + 315, 2000 + 285));
    // On the preview the texts have no offset and stand at their stored position.
    QCOMPARE(文字at(記録先->一覧, "金壱百萬円")->位置, QPointF(615, 1185));
  }

  void failingPrinterGivesThePageSetUpBack() {
    testsupport::TempBooks books;
    // The recorder throws as the job starts. The exception must reach the caller, and the page
    // set-up must be restored on that way out as well.
    一覧_->記録先("主")->開始時 = [] { throw 印刷エラー(印刷エラー番号, "紙切れ"); };
    キャンバス& p = Printer();
    p.Orientation = 縦向き;
    const 小切手::図 z = 小切手::設定から図(小切手::設定読込み(), "100", "7", "5", "1", 小切手::図::社名種類::無し, true);
    QVERIFY_THROWS_EXCEPTION(印刷エラー, 小切手::描画(p, true, z, 小切手::印刷偏差));
    QCOMPARE(p.Orientation, int(縦向き));
    QVERIFY(!p.文書中());
  }

  void issueDateParts_data() {
    QTest::addColumn<QDate>("day");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("era");
    // The year counts within its era and is padded to two digits: 2026 - 2018 gives 08. The era
    // changes between 30 April and 1 May 2019, so the last two rows lie one day apart and read 31
    // and 01.
    QTest::newRow("令和8") << QDate(2026, 5, 10) << QStringList{"08", "05", "10"} << "令和";
    QTest::newRow("令和9") << QDate(2027, 1, 1) << QStringList{"09", "01", "01"} << "令和";
    QTest::newRow("令和元") << QDate(2019, 5, 1) << QStringList{"01", "05", "01"} << "令和";
    QTest::newRow("平成31") << QDate(2019, 4, 30) << QStringList{"31", "04", "30"} << "平成";
  }
  // The year digits and the era they count in, which the caption shows.
  void issueDateParts() {
    QFETCH(QDate, day);
    QFETCH(QStringList, parts);
    QFETCH(QString, era);
    testsupport::TempBooks books;
    // Read after the temporary books are open, and before any date is turned into an era year.
    年号表読込み();
    QCOMPARE(小切手::振出日部分(day), parts);
    QCOMPARE(小切手::振出日元号(day), era);
  }

  void balances() {
    testsupport::TempBooks books;
    // Only lines of this account count towards a balance, so it must be set before the list is
    // read.
    買掛金科目ID = "3110";
    db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 新住所) VALUES ('200001', '甲商事', '東町'), "
                       "('200002', '乙商店', '西町'), ('299999', '丙', '')");
    // Books a journal line and, under the same number, the ledger row that ties it to a supplier.
    // A credit, -1, raises what is owed and a debit lowers it.
    const auto 仕訳 = [](const char* 番号, const char* 仕先, const char* 科目, int 貸借, double 金額, const char* 月) {
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?)",
               {番号, 科目, 貸借, 金額, 月});
      db::exec(共通接続, "INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 処理年月) VALUES (?, ?, ?)", {番号, 仕先, 月});
    };
    仕訳("00000001", "200001", "3110", -1, 150000, "202603");
    仕訳("00000002", "200001", "3110", 1, 20000, "202604");
    仕訳("00000003", "200001", "3110", -1, 5000, "202605");
    仕訳("00000004", "200002", "3110", -1, 1000, "202603");
    仕訳("00000005", "200002", "3110", 1, 1000, "202604");
    仕訳("00000006", "299999", "3110", -1, 700, "202604");
    仕訳("00000007", "299999", "5110", 1, 700, "202604");  // another account
    // The month is an upper limit: 200001 owes 150,000 - 20,000 = 130,000, and the 5,000 of May
    // stays out.
    const QList<小切手::残高行> 行 = 小切手::買掛残高一覧("202604");
    QStringList ID;
    for (const auto& l : 行) ID << l.仕先ID;
    QCOMPARE(ID, QStringList({"200001", "299999"}));  // 200002 is settled
    QCOMPARE(行[0].買掛残高, 130000.0);
    QCOMPARE(行[0].住所, QString("東町"));
    QCOMPARE(行[1].買掛残高, 700.0);
    QCOMPARE(小切手::総額初期値("200001", "202604"), QString("130000"));
    // A trailing blank after the supplier number does not hinder the lookup.
    QCOMPARE(小切手::総額初期値("299999 ", "202604"), QString("700"));
    // These numbers have no payable rows, and the answer is then the text "0" and not an empty
    // one.
    QCOMPARE(小切手::総額初期値("200000", "202604"), QString("0"));
    QCOMPARE(小切手::総額初期値("300000", "202604"), QString("0"));
    QCOMPARE(小切手::総額初期値("200003", "202604"), QString("0"));
  }
};

TRELMONT_TEST_MAIN(TestCheque)
#include "tst_cheque.moc"
