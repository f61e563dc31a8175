/*
 * Checks the name block from its stored rows to the drawn page. Rows are built by 十行 and ロゴ, saved
 * through 社名行保存 and ロゴ行保存, and drawn by 自社名欄印刷 onto a 記録出力先, which keeps the drawing calls in
 * order so that kind, position, colour and font can be compared. Tests that touch stored rows or
 * picture files create a TempBooks first, since the tables and 画像フォルダ() belong to the open books.
 * The remaining tests cover number conversions, picture import and file names.
 */
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QImage>

#include "common/globals.h"
#include "common/settings.h"
#include "name_block/name_block.h"
#include "name_block/name_block_drawing.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace 自社名欄;
using printing::記録;

namespace {

std::array<社名行, 行数> 十行() {
  std::array<社名行, 行数> r;
  for (int i = 0; i < 行数; ++i) {
    r[size_t(i)].ID = int16_t(i);
    r[size_t(i)].コメント = QStringLiteral("行%1").arg(i);
    r[size_t(i)].POSX = float(i);
    r[size_t(i)].POSY = float(2 * i);
    r[size_t(i)].サイズ = 10;
    r[size_t(i)].色 = 255;
    r[size_t(i)].表示有無 = 0;
  }
  return r;
}

// Creates the folder if needed and overwrites a file already at that path, which the keep test
// uses to turn a red picture blue. PNG is lossless, so a pixel read back has exactly the fill
// colour.
QString 画像作成(const QString& パス, QColor 色, QSize 大きさ = {20, 10}) {
  QDir().mkpath(QFileInfo(パス).absolutePath());
  QImage img(大きさ, QImage::Format_RGB32);
  img.fill(色);
  img.save(パス, "PNG");
  return パス;
}

// Builds the row only; no file is created or looked for, so a name may point to nothing. x and y
// are millimetres, w and h twips.
ロゴ行 ロゴ(int id, const QString& 名前, float x = 1, float y = 2, float w = 300, float h = 200, int 表示 = 1) {
  ロゴ行 r;
  r.ID = int16_t(id);
  r.ファイル名 = 名前;
  r.フォルダ = 画像フォルダ() + 名前;
  r.POSX = x;
  r.POSY = y;
  r.サイズX = w;
  r.サイズY = h;
  r.表示有無 = int16_t(表示);
  return r;
}

// The texts a block prints on paper for a calling screen, blanks left out.
QStringList 紙の文字(const QString& 画面名) {
  // No 画面部品 is passed, so the block takes its lines from 印字社名行, with the shop's name standing in
  // where the design has no text.
  auto rec = std::make_shared<printing::記録出力先>();
  printing::キャンバス c(rec);
  自社名欄印刷(画面名, c, 印字先::紙, 1, 0, 0, 1, 1);
  QStringList 文字;
  for (const 記録& k : rec->文字一覧())
    if (!k.文字列.trimmed().isEmpty()) 文字 << k.文字列;
  return 文字;
}

// Makes a save fail partway: the insert of the row with this ID is aborted, after the save has
// already deleted rows and inserted those before it. The trigger is a TEMP one, so it exists only
// on this connection and ends with it.
void 失敗仕掛け(const QString& 表, int id) {
  db::exec(共通接続, QStringLiteral("CREATE TEMP TRIGGER 失敗 BEFORE INSERT ON %1 WHEN NEW.ID = %2 "
                                "BEGIN SELECT RAISE(ABORT, '失敗'); END")
                      .arg(表)
                      .arg(id));
}

// The calls that draw, without the document's own.
QList<記録> 描画一覧(const printing::記録出力先& r) {
  QList<記録> out;
  for (const 記録& k : r.一覧)
    if (k.種類 != 記録::文書開始 && k.種類 != 記録::文書終了) out.append(k);
  return out;
}

// A text answers with its own string, so an expected order names the line. Pictures all answer 図
// and have to be told apart by position.
QString 種類名(const 記録& k) {
  switch (k.種類) {
    case 記録::塗り箱: return "塗";
    case 記録::箱: return "枠";
    case 記録::画像: return "図";
    case 記録::文字: return k.文字列;
    default: return "?";
  }
}

}  // namespace

class TestNameBlock : public QObject {
  Q_OBJECT

 private slots:
  void starterBookHoldsTenDefaultLines() {
    testsupport::TempBooks books;
    const QList<社名行> r = 社名行読込み();
    QCOMPARE(r.size(), 10);
    QCOMPARE(r[2].POSY, 15.2f);
    QCOMPARE(r[2].サイズ, 15.0f);
    QCOMPARE(r[0].コメント, QStringLiteral(" "));
    QCOMPARE(r[9].コメント, QStringLiteral("社名9"));
    QCOMPARE(r[9].表示有無, int16_t(0));
    QCOMPARE(r[5].表示有無, int16_t(1));
    QVERIFY(ロゴ行読込み().isEmpty());
  }

  void textLinesRoundTripAsTen() {
    testsupport::TempBooks books;
    // Rows beyond ID 9 show that the save clears the whole table: if it deleted only 0 to 9,
    // twelve rows would come back.
    db::exec(共通接続, "INSERT INTO 請求書自社名データ (ID, コメント) VALUES (10, 'x'), (11, 'y')");
    auto l = 十行();
    l[3].コメント.clear();
    l[4].表示有無 = 1;
    l[4].書体 = QStringLiteral("ＭＳ ゴシック");
    l[4].POSX = 12.5f;
    社名行保存(l);
    const QList<社名行> r = 社名行読込み();
    QCOMPARE(r.size(), 10);
    for (int i = 0; i < 10; ++i) QCOMPARE(r[i].ID, int16_t(i));
    QCOMPARE(r[3].コメント, QStringLiteral(" "));
    QCOMPARE(r[4].表示有無, int16_t(1));
    QCOMPARE(r[4].書体, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(r[4].POSX, 12.5f);
    QCOMPARE(r[4].色, 255.0);
  }

  void failedTextSaveKeepsTheStoredLines() {
    testsupport::TempBooks books;
    // The insert fails at ID 7, when the old rows are deleted and 0 to 6 are new. Only a rollback
    // of the whole save brings 社名9 back; a partial one would leave fewer rows.
    失敗仕掛け("請求書自社名データ", 7);
    QVERIFY_THROWS_EXCEPTION(db::DbError, 社名行保存(十行()));
    const QList<社名行> r = 社名行読込み();
    QCOMPARE(r.size(), 10);
    QCOMPARE(r[9].コメント, QStringLiteral("社名9"));
  }

  // While a keep lives the rows and pictures are read once: a change by
  // another road is not seen until it ends, a save through the block's own
  // road at once.
  void rowsAreReadOnceWhileTheKeepLives() {
    testsupport::TempBooks books;
    社名行保存(十行());
    const QString 絵 = 画像作成(画像フォルダ() + "keep.png", Qt::red);
    db::exec(共通接続, "DELETE FROM 請求書ロゴデータ");
    db::exec(共通接続, "INSERT INTO 請求書ロゴデータ (ID, フォルダ, ファイル名, POSX, POSY, サイズX, サイズY, 表示有無) "
                       "VALUES (2, '', 'keep.png', 0, 0, 100, 100, 1), (4, '', 'keep.png', 0, 0, 100, 100, 1)");
    // Changes both tables by plain SQL and overwrites the picture file, going round the save
    // functions that drop what is kept.
    auto 外から = [&](const char* 文, const char* 名) {
      db::exec(共通接続, "UPDATE 請求書自社名データ SET コメント = ? WHERE ID = 0", {QString::fromUtf8(文)});
      db::exec(共通接続, "UPDATE 請求書ロゴデータ SET ファイル名 = ?", {QString::fromUtf8(名)});
      画像作成(絵, Qt::blue);
    };
    // Reads the four kept things at once: first text line, first of pictures 0 to 3, picture 4,
    // and the colour of a pixel of the image. value(0) gives a default row instead of failing on
    // an empty list.
    auto 今 = [] {
      const std::optional<ロゴ行> 四 = ロゴ4行読込み();
      return QStringList{社名行読込み().value(0).コメント, 自社ロゴ行読込み().value(0).ファイル名,
                         四 ? 四->ファイル名 : QString(), QString::number(画像読込み("keep.png").pixel(0, 0), 16)};
    };
    const QString 赤 = QString::number(QColor(Qt::red).rgb(), 16), 青 = QString::number(QColor(Qt::blue).rgb(), 16);
    {
      // The keep needs a name: an unnamed temporary would end at the semicolon and nothing would
      // be kept.
      const 行保持 保持;
      QCOMPARE(今(), QStringList({"行0", "keep.png", "keep.png", 赤}));
      外から("外", "other.png");
      QCOMPARE(今(), QStringList({"行0", "keep.png", "keep.png", 赤}));
      std::array<社名行, 行数> 新 = 十行();
      新[0].コメント = "保存";
      社名行保存(新);
      // Saving the text lines drops the pictures and the image as well, so the earlier outside
      // change to other.png and blue shows up here too.
      QCOMPARE(今(), QStringList({"保存", "other.png", "other.png", 青}));
      外から("外二", "keep.png");
    }
    // The keep has ended with its scope, so the last outside change is read at once.
    QCOMPARE(今(), QStringList({"外二", "keep.png", "keep.png", 青}));
  }

  void logoSaveReplacesOnlyTheGivenSlots() {
    testsupport::TempBooks books;
    ロゴ行保存({ロゴ(0, "a.png"), ロゴ(1, "b.png"), ロゴ(3, "d.png")});
    // Slot 1 is given again with all fields changed; 0 and 3 are not given and must keep their
    // rows.
    ロゴ行保存({ロゴ(1, "b2.png", 5, 6, 700, 800, 0)});
    const QList<ロゴ行> r = ロゴ行読込み();
    QCOMPARE(r.size(), 3);
    QCOMPARE(r[0].ファイル名, QStringLiteral("a.png"));
    QCOMPARE(r[1].ファイル名, QStringLiteral("b2.png"));
    QCOMPARE(r[1].POSX, 5.0f);
    QCOMPARE(r[1].サイズY, 800.0f);
    QCOMPARE(r[1].表示有無, int16_t(0));
    QCOMPARE(r[2].ID, int16_t(3));
    // The drawing's order is highest ID first, the reverse of ロゴ行読込み.
    QCOMPARE(自社ロゴ行読込み().first().ID, int16_t(3));
    QVERIFY(!ロゴ4行読込み());
  }

  void failedLogoSaveKeepsEveryRow() {
    testsupport::TempBooks books;
    ロゴ行保存({ロゴ(0, "a.png"), ロゴ(2, "c.png")});
    // Slot 0 goes in before slot 2 fails, so a.png returning proves that the slots share one
    // transaction.
    失敗仕掛け("請求書ロゴデータ", 2);
    QVERIFY_THROWS_EXCEPTION(db::DbError, ロゴ行保存({ロゴ(0, "新.png"), ロゴ(2, "新2.png")}));
    const QList<ロゴ行> r = ロゴ行読込み();
    QCOMPARE(r.size(), 2);
    QCOMPARE(r[0].ファイル名, QStringLiteral("a.png"));
  }

  void frameKeysReadAsLeadingNumbers_data() {
    QTest::addColumn<QString>("値");
    QTest::addColumn<int>("数");
    // The stored text may begin with a blank, which is skipped before the number.
    QTest::newRow("既定") << " 3" << 3;
    QTest::newRow("数字でない") << "赤" << 0;
    QTest::newRow("後ろに文字") << "255abc" << 255;
    QTest::newRow("空") << " " << 0;
  }
  void frameKeysReadAsLeadingNumbers() {
    QFETCH(QString, 値);
    QFETCH(int, 数);
    testsupport::TempBooks books;
    設定値書込み("請求書社名枠線太さ比", 値);
    設定値書込み("請求書社名枠色", 値);
    設定値書込み("請求書社名枠内色", 値);
    const 枠設定 s = 枠設定読込み();
    QCOMPARE(s.太さ比, 数);
    QCOMPARE(s.枠色, 数);
    QCOMPARE(s.枠内色, 数);
  }

  void frameKeysWrittenAsDecimalText() {
    testsupport::TempBooks books;
    // The braces fill 枠色, 枠内色 and 太さ比 in that order; three different values catch a swap.
    枠設定書込み({8041728, 15531723, 6});
    QCOMPARE(FUN設定値読込み("請求書社名枠色"), QStringLiteral("8041728"));
    QCOMPARE(FUN設定値読込み("請求書社名枠内色"), QStringLiteral("15531723"));
    QCOMPARE(FUN設定値読込み("請求書社名枠線太さ比"), QStringLiteral("6"));
  }

  void widthNames_data() {
    QTest::addColumn<QString>("名前");
    QTest::addColumn<int>("番号");
    QTest::newRow("細い") << "細い" << 1;
    QTest::newRow("標準") << "標準" << 3;
    QTest::newRow("極太") << "極太" << 6;
    QTest::newRow("他") << "普通" << 0;
  }
  void widthNames() {
    QFETCH(QString, 名前);
    QFETCH(int, 番号);
    QCOMPARE(FUN線の太さ数字に変換(名前), 番号);
    // An unknown name gives 0, and 0 gives an empty text, so that row does not come back to its
    // name.
    QCOMPARE(FUN線の太さ文字に変換(番号), 番号 ? 名前 : QString());
  }

  void lineWidthOnPaperAndScreen_data() {
    QTest::addColumn<int>("比");
    QTest::addColumn<int>("紙");
    QTest::addColumn<int>("画面");
    // From width 4: paper 4 × 3 = 12, screen 12 × 0.2 = 2.4, rounded to 2. For 細い the screen gets
    // 0.8, raised to 1; ratio 0 is raised to 1 on both; 極太 gives 24 and 4.8, rounded to 5.
    QTest::newRow("標準") << 3 << 12 << 2;
    QTest::newRow("細い") << 1 << 4 << 1;
    QTest::newRow("0") << 0 << 1 << 1;
    QTest::newRow("極太") << 6 << 24 << 5;
  }
  void lineWidthOnPaperAndScreen() {
    QFETCH(int, 比);
    QFETCH(int, 紙);
    QFETCH(int, 画面);
    printing::キャンバス c(std::make_shared<printing::記録出力先>());
    枠線太さ設定(c, 印字先::紙, 4, 比);
    QCOMPARE(c.DrawWidth, 紙);
    枠線太さ設定(c, 印字先::画面, 4, 比);
    QCOMPARE(c.DrawWidth, 画面);
  }

  // Fill, frame, pictures 3..0, lines 9..0, and picture 4 for invoices only.
  void stackingOrderByCaller_data() {
    QTest::addColumn<QString>("画面名");
    QTest::addColumn<int>("種類");
    QTest::addColumn<QStringList>("順");
    // Lines are drawn from 9 down to 0, so 行5 comes before 行0 and the lower number lies on top
    // where they overlap.
    const QStringList 基本{"塗", "枠", "図", "図", "行5", "行0"};
    QTest::newRow("納品書 紙") << "納品書発行" << int(印字先::紙) << 基本;
    QTest::newRow("請求書 紙") << "各_請求書" << int(印字先::紙) << (基本 + QStringList{"図"});
    QTest::newRow("請求書デザイン") << "設定_請求書デザイン" << int(印字先::紙) << (基本 + QStringList{"図"});
    QTest::newRow("レシート") << "レシート印刷FORM" << int(印字先::紙) << 基本;
    // A screen target without a 画面部品 paints the fill colour behind each picture and line before
    // its content.
    QTest::newRow("納品書 画面")
        << "納品書発行" << int(印字先::画面)
        << QStringList{"塗", "枠", "塗", "図", "塗", "図", "塗", "行5", "塗", "行0"};
  }
  void stackingOrderByCaller() {
    QFETCH(QString, 画面名);
    QFETCH(int, 種類);
    QFETCH(QStringList, 順);
    testsupport::TempBooks books;
    auto l = 十行();
    l[0].表示有無 = 1;
    l[5].表示有無 = 1;
    社名行保存(l);
    画像作成(画像フォルダ() + "p0.png", Qt::red);
    画像作成(画像フォルダ() + "p2.png", Qt::blue);
    画像作成(画像フォルダ() + "p4.png", Qt::green);
    ロゴ行保存({ロゴ(0, "p0.png"), ロゴ(2, "p2.png", 30, 3), ロゴ(4, "p4.png")});
    auto rec = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(rec);
    自社名欄印刷(画面名, c, 印字先(種類), 1, 4, 61.5, 120, 240);
    QStringList 実際;
    for (const 記録& k : 描画一覧(*rec)) 実際 << 種類名(k);
    QCOMPARE(実際, 順);
    // Picture 2 comes before picture 0.
    const QList<記録> d = 描画一覧(*rec);
    const int 最初の図 = int(実際.indexOf("図"));
    // The corner lies at 61.5 × 120 = 7380, so picture 2 at 30 mm starts at 7380 + 1701 + 50 =
    // 9131. Picture 0, at 1 mm, would start at 7486.7.
    QCOMPARE(d[最初の図].位置.x(), 61.5 * 120 + 30 * 56.7 + 50);
  }

  void geometryFollowsScaleAndGrid_data() {
    QTest::addColumn<QString>("画面名");
    QTest::addColumn<double>("倍率");
    QTest::addColumn<double>("行");
    QTest::addColumn<double>("桁");
    QTest::addColumn<double>("桁幅");
    QTest::addColumn<double>("行高");
    QTest::addColumn<int>("線幅");
    QTest::addColumn<int>("枠色");
    QTest::addColumn<int>("枠内色");
    QTest::addColumn<int>("文字色");
    // The keys hold a blue frame, a yellow fill, ratio 2; the line is red.
    QTest::newRow("レシート 0.9") << "レシート印刷FORM" << 0.9 << 0.3 << 0.2 << 81.0 << 162.0 << 4 << 0
                                 << 0xFFFFFF << 0;
    QTest::newRow("レシート 0.66") << "レシート印刷FORM" << 0.66 << 0.3 << 0.2 << 59.4 << 118.8 << 4 << 0
                                  << 0xFFFFFF << 0;
    QTest::newRow("納品書") << "納品書発行" << 1.0 << 4.0 << 61.5 << 120.0 << 240.0 << 8 << 0xFF0000
                           << 0x00FFFF << 0x0000FF;
  }
  void geometryFollowsScaleAndGrid() {
    QFETCH(QString, 画面名);
    QFETCH(double, 倍率);
    QFETCH(double, 行);
    QFETCH(double, 桁);
    QFETCH(double, 桁幅);
    QFETCH(double, 行高);
    QFETCH(int, 線幅);
    QFETCH(int, 枠色);
    QFETCH(int, 枠内色);
    QFETCH(int, 文字色);
    testsupport::TempBooks books;
    枠設定書込み({0xFF0000, 0x00FFFF, 2});
    auto l = 十行();
    l[1].表示有無 = 1;
    l[1].サイズ = 12;
    l[1].POSX = 10;
    l[1].POSY = 5;
    社名行保存(l);
    auto rec = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(rec);
    // Font, size and colour that the block itself does not use, so a value not given back would
    // show at the end.
    c.FontName = "ＭＳ ゴシック";
    c.FontSize = 8;
    c.ForeColor = 0x123456;
    自社名欄印刷(画面名, c, 印字先::紙, 倍率, 行, 桁, 桁幅, 行高);
    const QList<記録> d = 描画一覧(*rec);
    // Fill, frame and the one visible line; the starter book has no pictures to add.
    QCOMPARE(d.size(), 3);
    const QPointF 角(桁 * 桁幅, 行 * 行高);
    QCOMPARE(d[0].種類, 記録::塗り箱);
    QCOMPARE(d[0].位置, 角);
    QCOMPARE(d[0].終点, 角 + QPointF(4300 * 倍率, 2200 * 倍率));
    QCOMPARE(d[0].書式.色, 枠内色);
    QCOMPARE(d[1].種類, 記録::箱);
    QCOMPARE(d[1].終点, d[0].終点);
    QCOMPARE(d[1].書式.色, 枠色);
    QCOMPARE(d[1].書式.線幅, 線幅);
    QCOMPARE(d[2].文字列, QStringLiteral("行1"));
    // Offsets scale, the corner does not. At 0.9 the corner is (16.2, 48.6) and the line's offset
    // (617 × 0.9, 333.5 × 0.9) = (555.3, 300.15).
    QCOMPARE(d[2].位置, 角 + QPointF((10 * 56.7 + 50) * 倍率, (5 * 56.7 + 50) * 倍率));
    QCOMPARE(d[2].書式.フォントサイズ, 12 * 倍率);
    QCOMPARE(d[2].書式.色, 文字色);
    // The caller's font and colour come back; the line width stays the frame's.
    QCOMPARE(c.FontName, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(c.FontSize, 8.0);
    QCOMPARE(c.ForeColor, 0x123456);
    QCOMPARE(c.DrawWidth, 線幅);
  }

  // A line longer than the frame leaves it no more than any other line
  // does: it is drawn smaller until it fits inside the frame's inner edge,
  // down to half its size, and what still does not fit is cut off. A line
  // that fits is left as designed. The receipt and the invoice alike.
  void longLineStaysInTheFrame_data() {
    QTest::addColumn<QString>("画面名");
    QTest::addColumn<double>("倍率");
    QTest::addColumn<QString>("文");
    QTest::addColumn<QString>("結果");  // as designed, shrunk, cut
    // Seventeen characters. At 8 mm a line starts at 503.6 twips and has 4250 - 503.6 = 3746.4
    // left. With a full-width character about 220 twips wide at size 11, some 17 fit as designed
    // and some 34 at half size: 19 characters must shrink, and 51 must also be cut.
    const QString 住所 = "東京都千代田区内神田一丁目二番三号";
    for (const auto& [画面, 倍] : {std::pair{QString("レシート印刷FORM"), 0.66}, std::pair{QString("各_請求書"), 1.0}}) {
      QTest::newRow(qPrintable(画面 + " fits")) << 画面 << 倍 << "東京都千代田区" << "as designed";
      QTest::newRow(qPrintable(画面 + " a little long")) << 画面 << 倍 << 住所 + "四階" << "shrunk";
      QTest::newRow(qPrintable(画面 + " far too long")) << 画面 << 倍 << 住所 + 住所 + 住所 << "cut";
    }
  }
  void longLineStaysInTheFrame() {
    QFETCH(QString, 画面名);
    QFETCH(double, 倍率);
    QFETCH(QString, 文);
    QFETCH(QString, 結果);
    testsupport::TempBooks books;
    auto l = 十行();
    l[2].表示有無 = 1;
    l[2].サイズ = 11;
    l[2].POSX = 8;
    l[2].POSY = 20;
    l[2].コメント = 文;
    社名行保存(l);
    auto rec = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(rec);
    自社名欄印刷(画面名, c, 印字先::紙, 倍率, 0, 0, 1, 1);
    const QList<記録> t = rec->文字一覧();
    QCOMPARE(t.size(), 1);
    const 記録& k = t[0];
    const double 内右 = (枠幅 - 内側余白) * 倍率;
    const double 右端 = k.位置.x() + printing::文字列幅(k.書式, k.文字列);
    // The right limit mirrors the left margin of 50 twips, scaled. Half a twip is allowed for
    // rounding in the measured width.
    QVERIFY2(右端 <= 内右 + 0.5, qPrintable(QString("%1 > %2").arg(右端).arg(内右)));
    // Shrinking changes the size only; the line keeps its designed upper left corner.
    QCOMPARE(k.位置, QPointF((8 * 換算 + 内側余白) * 倍率, (20 * 換算 + 内側余白) * 倍率));
    if (結果 == "as designed") {
      QCOMPARE(k.文字列, 文);
      QCOMPARE(k.書式.フォントサイズ, 11 * 倍率);
    } else if (結果 == "shrunk") {
      QCOMPARE(k.文字列, 文);
      QVERIFY(k.書式.フォントサイズ < 11 * 倍率 && k.書式.フォントサイズ >= 5.5 * 倍率);
    } else {
      // Characters are taken from the end, and only once the size has reached its lower limit,
      // half of 11.
      QVERIFY2(文.startsWith(k.文字列) && k.文字列.size() < 文.size(), qPrintable(k.文字列));
      QCOMPARE(k.書式.フォントサイズ, 5.5 * 倍率);
    }
  }

  void receiptCornerAndSize() {
    testsupport::TempBooks books;
    auto rec = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(rec);
    自社名欄印刷("レシート印刷FORM", c, 印字先::紙, 0.9, 0.3, 0.2, 90 * 0.9, 180 * 0.9);
    const 記録 枠 = 描画一覧(*rec)[1];
    // 0.2 × 81 = 16.2 across and 0.3 × 162 = 48.6 down; the frame is 4300 × 0.9 by 2200 × 0.9.
    QCOMPARE(枠.位置, QPointF(16.2, 48.6));
    QCOMPARE(枠.終点 - 枠.位置, QPointF(3870, 1980));
  }

  void missingOrEmptyPicturesAreLeftOut() {
    testsupport::TempBooks books;
    auto l = 十行();
    社名行保存(l);
    画像作成(画像フォルダ() + "有.png", Qt::red);
    // Slot 0 is drawn. Slot 1 names a file that does not exist, slot 2 has no name though it is
    // marked as shown, and slot 3 has a good file but is hidden.
    ロゴ行保存({ロゴ(0, "有.png"), ロゴ(1, "消えた.png"), ロゴ(2, ""), ロゴ(3, "有.png", 0, 0, 100, 100, 0)});
    auto rec = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(rec);
    自社名欄印刷("納品書発行", c, 印字先::紙, 1, 0, 0, 1, 1);
    QStringList 実際;
    for (const 記録& k : 描画一覧(*rec)) 実際 << 種類名(k);
    QCOMPARE(実際, (QStringList{"塗", "枠", "図"}));
  }

  // The shop's name stands in only for a block with no text in any line:
  // lines deliberately hidden (pre-printed paper) leave the block empty on
  // paper, as the designer shows it.
  void fallbackOnlyForABlockWithoutText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("shown");
    QTest::addColumn<bool>("fallback");
    QTest::newRow("text, every line hidden") << "行" << 0 << false;
    QTest::newRow("no text, lines hidden") << "" << 0 << true;
    QTest::newRow("no text, lines shown") << " " << 1 << true;
    // a new book: its hidden lines hold their placeholders
    QTest::newRow("placeholders, lines hidden") << "社名" << 0 << true;
  }
  void fallbackOnlyForABlockWithoutText() {
    QFETCH(QString, text);
    QFETCH(int, shown);
    QFETCH(bool, fallback);
    testsupport::TempBooks books;
    auto l = 十行();
    for (社名行& r : l) {
      // Adding the ID rebuilds the placeholders 社名0 to 社名9, which count as no text. The other
      // texts are used as they stand, the same in all ten lines.
      r.コメント = text == "社名" ? text + QString::number(r.ID) : text;
      r.表示有無 = int16_t(shown);
    }
    社名行保存(l);
    // An empty list replaces no slot, and the starter book has no picture rows, so no shown
    // picture keeps the shop's name from standing in.
    ロゴ行保存({});
    設定値書込み("自社社名", "山田商店");
    for (const QString& 画面名 : {QStringLiteral("納品書発行"), QStringLiteral("レシート印刷FORM")}) {
      const QStringList 文字 = 紙の文字(画面名);
      QCOMPARE(文字.contains("山田商店"), fallback);
      if (!fallback) QVERIFY2(文字.isEmpty(), qPrintable(画面名 + ": " + 文字.join('|')));
    }
  }

  // The shop's name put in for a block with no text is kept with the block
  // for a run, the receipt's apart from the other documents', and taken
  // anew from the company data by the next run.
  void fallbackNameKeptForTheRunAndReadAnewByTheNext() {
    testsupport::TempBooks books;
    auto l = 十行();
    for (社名行& r : l) r.コメント = "";
    社名行保存(l);
    ロゴ行保存({});
    設定値書込み("葉書社名", "葉書の店");
    設定値書込み("レシート社名", "レシートの店");
    auto 名前 = [](const QString& 画面名) { return 紙の文字(画面名).join('|'); };
    QStringList 各回;
    {
      const 行保持 保持;
      // Both kinds are read inside the same keep; if they shared one kept result, the receipt
      // would repeat the name of the delivery note.
      各回 << 名前("納品書発行") << 名前("レシート印刷FORM");
      // Changed while the keep lives: the next print still gives the first name, and the one after
      // the scope gives the new name.
      設定値書込み("葉書社名", "次の店");
      各回 << 名前("納品書発行");
    }
    各回 << 名前("納品書発行");
    QCOMPARE(各回, QStringList({"葉書の店", "レシートの店", "葉書の店", "次の店"}));
  }

  // A text table short of ten rows draws what it has.
  void fewerRowsDrawWhatTheyHave() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DELETE FROM 請求書自社名データ");
    // No column list, so the values depend on the table's column order: ID, text, X, Y, size,
    // font, colour, shown. A column added or moved there has to be followed here.
    db::exec(共通接続,
             "INSERT INTO 請求書自社名データ VALUES (0, 'A', 0, 0, 9, 'ＭＳ 明朝', 0, 1), "
             "(1, 'B', 0, 5, 9, 'ＭＳ 明朝', 0, 1)");
    auto rec = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(rec);
    自社名欄印刷("納品書発行", c, 印字先::紙, 1, 0, 0, 1, 1);
    QStringList 文字;
    for (const 記録& k : rec->文字一覧()) 文字 << k.文字列;
    QCOMPARE(文字, (QStringList{"B", "A"}));
  }

  void previewGivesEachLineTheFillBehindIt() {
    testsupport::TempBooks books;
    枠設定書込み({0, 0x00FF00, 3});
    auto l = 十行();
    l[0].表示有無 = 1;
    社名行保存(l);
    auto rec = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(rec);
    // Measured with the line's own font and size at scale 1, so the expected background has the
    // same extent as the one the drawing computes.
    c.FontName = l[0].書体;
    c.FontSize = 10;
    const double w = c.TextWidth("行0"), h = c.TextHeight("行0");
    自社名欄印刷("納品書発行", c, 印字先::画面, 1, 0, 0, 1, 1);
    const QList<記録> d = 描画一覧(*rec);
    // The block's fill and frame, then the line's own background and its text.
    QCOMPARE(d.size(), 4);
    QCOMPARE(d[1].書式.線幅, 2);
    QCOMPARE(d[2].種類, 記録::塗り箱);
    QCOMPARE(d[2].書式.色, 0x00FF00);
    QCOMPARE(d[2].位置, QPointF(50, 50));
    QCOMPARE(d[2].終点, QPointF(50 + w, 50 + h));
    QCOMPARE(d[3].位置, QPointF(50, 50));
  }

  void pictureCopyNeverReplacesAnotherFile() {
    testsupport::TempBooks books;
    QTemporaryDir 外;
    const QString 赤 = 画像作成(外.path() + "/a/logo.png", Qt::red);
    // Same file name as the red one but in another folder, so the two collide once copied into
    // ZUG.
    const QString 青 = 画像作成(外.path() + "/b/logo.png", Qt::blue);
    取込結果 r = 画像取込み(赤);
    QVERIFY(r.成功);
    QCOMPARE(r.ファイル名, QStringLiteral("logo.png"));
    // The same bytes again: nothing new.
    QCOMPARE(画像取込み(赤).ファイル名, QStringLiteral("logo.png"));
    // A different picture of the same name gets a free name.
    r = 画像取込み(青);
    QVERIFY(r.成功);
    QCOMPARE(r.ファイル名, QStringLiteral("logo(2).png"));
    QCOMPARE(QImage(画像フォルダ() + "logo.png").pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(QImage(画像フォルダ() + "logo(2).png").pixelColor(0, 0), QColor(Qt::blue));
    // A file that lies in ZUG already stays itself.
    QCOMPARE(画像取込み(画像フォルダ() + "logo(2).png").ファイル名, QStringLiteral("logo(2).png"));
    // Two files in all: neither repeating the red picture nor importing one from ZUG itself made a
    // further copy. The bracket sorts before the full stop.
    QCOMPARE(QDir(画像フォルダ()).entryList({"logo*"}, QDir::Files),
             (QStringList{"logo(2).png", "logo.png"}));
    QVERIFY(!画像取込み(外.path() + "/無い.png").成功);
  }

  void fileNameIsThePartAfterTheLastSeparator_data() {
    QTest::addColumn<QString>("パス");
    QTest::addColumn<QString>("名前");
    QTest::newRow("/") << "/home/a/b.png" << "b.png";
    // The backslash has to count on every platform, also where Qt's own path functions would take
    // it as part of the name.
    QTest::newRow("\\") << "C:\\DB\\ZUG\\c.jpg" << "c.jpg";
    QTest::newRow("無し") << "d.bmp" << "d.bmp";
  }
  void fileNameIsThePartAfterTheLastSeparator() {
    QFETCH(QString, パス);
    QFETCH(QString, 名前);
    QCOMPARE(FUNイラスト文字ファイル名取得(パス), 名前);
  }
};

// The test class is declared in a .cpp file, so its generated .moc has to be included after it, or
// the class's meta-object would be undefined at link time.
TRELMONT_TEST_MAIN(TestNameBlock)
#include "tst_name_block.moc"
