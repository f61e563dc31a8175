// DM letters: the merge texts of each list kind, the blocks of a layout
// drawn on a recording printer, the range test, and a run to PDF.
#include <QDir>
#include <QImage>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "direct_mail/dm_layouts.h"
#include "direct_mail/dm_letters.h"
#include "direct_mail/dm_paper.h"
#include "direct_mail/tests/dm_fixture.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace printing;
using namespace DM試験;

namespace {

// The arguments take the name first, but the table takes the kind first, so the bound list swaps
// them.
void 見出し(const QString& 名, const QString& 区分, const QString& 向き = "縦置き", const QString& 時 = "2026/01/01 10:00:00") {
  実行("INSERT INTO DM用紙向きデータ VALUES (?, ?, ?, ?, 'A4')", {区分, 名, 向き, 時});
}
// The inserts are positional. The individual table has a tenth column for the set number; for the
// other two tables 組 is ignored. 表示 is the display mode, and a null 色 reaches the table as NULL.
void 文(const char* 表, const QString& 名, int no, const QVariant& 文字, double x, double y, int 表示,
       const QVariant& 組 = QVariant(), const QVariant& 色 = 0) {
  const QString t = QString::fromUtf8(表);
  if (t == "DM個別文データ")
    実行("INSERT INTO DM個別文データ VALUES (?, ?, ?, ?, ?, 12, 'ＭＳ 明朝', ?, ?, ?)", {名, no, 文字, x, y, 色, 表示, 組});
  else
    実行("INSERT INTO " + t + " VALUES (?, ?, ?, ?, ?, 12, 'ＭＳ 明朝', ?, ?)", {名, no, 文字, x, y, 色, 表示});
}
// Ten individual rows, all hidden unless the test shows them.
void 個別十行(const QString& 名) {
  // Row i stands at x 10 and y 100 + 10 × i, so row 1, the name, is at 110 until a test moves it.
  for (int i = 0; i < 10; ++i) 文("DM個別文データ", 名, i, " ", 10, 100 + 10 * i, 0, " ");
}
// 組 holds the number of a common line to be drawn behind the merged text; a single blank means
// none.
void 個別表示(const QString& 名, int no, int 表示, const QString& 組 = " ") {
  実行("UPDATE DM個別文データ SET 表示有無 = ?, 共通文組番号 = ? WHERE F_NAME = ? AND NO = ?", {表示, 組, 名, no});
}

QStringList 文字列(const QList<記録>& k) {
  QStringList r;
  for (const 記録& x : k) r << x.文字列;
  return r;
}

}  // namespace

class TestDmLetters : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;
  std::shared_ptr<記録プリンター一覧> 一覧_;
  // Looked up on each call, so it follows 一覧_ when init installs a new list.
  記録出力先& 紙() { return *一覧_->記録先("記録"); }
  QStringList 通知_;
  int 音_ = 0;

  // A list of every column the kinds read, one row ID2 = 5.
  void 名簿(const QString& 区分) {
    // One wide table serves the different kinds, so a mergeTexts case changes only the kind in the
    // layout's header.
    実行("CREATE TABLE 文面名簿 (顧客ID TEXT, ID2 INTEGER, 抽出個人 INTEGER, 抽出個別 INTEGER, 氏名 TEXT, 住所 TEXT, "
         "お買上累計 REAL, ポイント数 REAL, 品種 TEXT, 品名 TEXT, 商品価格 REAL, 支払回数 INTEGER, 月々払い額 REAL, "
         "ボーナス額 REAL, 開始年月 TEXT, 終了年月 TEXT, 分類1名 TEXT, 分類2名 TEXT, 購入価格 TEXT, 購入年月日 TEXT, "
         "入出庫数 REAL, 続柄名 TEXT, 名前 TEXT, 生年月日 TEXT, 職業 TEXT, 勤務先 TEXT, 備考 TEXT)");
    // The odd values are there for the edge cases: blanks around the address, NULL price and
    // payment count, zero points and bonus, and an end month of "x" that is no date.
    実行("INSERT INTO 文面名簿 VALUES ('100001', 5, 1, 1, '山田 太郎', ' 東京都 千代田区 ', 1234567, 0, '家電', "
         "'洗濯機', NULL, NULL, 5000, 0, '2024/01', 'x', '白物', '大型', '0', '2026/03/01', 3, '妻', '花子', "
         "'1980/05/03', NULL, NULL, 'メモ')");
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "文面名簿");
    見出し("案内", 区分);
  }

  void 名簿2() {
    名簿("顧客基本");
    // The columns not listed stay NULL, which is enough for the name and address these tests draw.
    実行("INSERT INTO 文面名簿 (顧客ID, ID2, 氏名, 住所) VALUES ('100002', 6, '青木花子', '大阪府')");
  }
  // The third field is the ID2 of the list row, 5 or 6, as text. "無し" means that no name is stored
  // to replace the register's.
  std::vector<印刷対象者> 二名() { return {{"1", "", "5", "100001", "無し"}, {"2", "", "6", "100002", "無し"}}; }

 private slots:
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    システムプリンター設定(一覧_);
    運用形態 = "サーバー";
    年号表読込み();
    店();
    通知_.clear();
    音_ = 0;
    // Messages are collected and answered with OK, so no dialog stops the run and a test can
    // compare the exact texts.
    msgbox::設定([this](const msgbox::Request& r) {
      通知_ << r.本文;
      return msgbox::vbOK;
    });
    beep::置換([this] { ++音_; });
  }
  // Both hooks capture this test object, so they are taken out here. Qt Test runs cleanup after a
  // failed test too.
  void cleanup() {
    beep::置換(nullptr);
    msgbox::設定(nullptr);
    システムプリンター設定(nullptr);
    books_.reset();
  }

  void helpers_data() {
    QTest::addColumn<QString>("郵便");
    QTest::addColumn<QString>("番号");
    QTest::newRow("seven") << "1234567" << "123-4567";
    QTest::newRow("hyphen") << "123-4567" << "123-4567";
    // The results fit the first three characters, a hyphen and the last four. With "12" both parts
    // are the whole text, giving "12-12", and an empty code leaves the bare hyphen.
    QTest::newRow("short") << "12" << "12-12";
    QTest::newRow("empty") << "" << "-";
  }
  void helpers() {
    QFETCH(QString, 郵便);
    QFETCH(QString, 番号);
    実行("UPDATE MT_顧客台帳 SET 郵便番号 = ? WHERE 顧客ID = '100001'", {郵便});
    QCOMPARE(dm_letter::FUN郵便番号("100001"), 番号);
    QCOMPARE(dm_letter::FUN名前の変換("甲 乙", "丙"), QString("甲 丙"));
    QCOMPARE(dm_letter::FUN名前の変換("甲　乙", "丙"), QString("甲　丙"));
    // With both kinds of blank present the split falls at the half-width one, although the
    // full-width blank comes first. Without a blank there is no family name to keep and the result
    // is empty.
    QCOMPARE(dm_letter::FUN名前の変換("甲　乙 丁", "丙"), QString("甲　乙 丙"));
    QCOMPARE(dm_letter::FUN名前の変換("甲乙", "丙"), QString());
  }

  void mergeTexts_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QStringList>("期待");
    // Amounts are right-aligned with blanks, so the widths are part of the expected text: 1234567
    // becomes " 1,234,567" in ten places, and zero points become six blanks.
    const QString 空10(10, u' '), 空6(6, u' ');
    QTest::newRow("register") << "顧客基本"
                              << QStringList{"100001", "山田 太郎", "123-4567", "東京都 千代田区", "", "", "", "", "", ""};
    QTest::newRow("totals") << "買上累計"
                            << QStringList{"100001", "山田 太郎", " 1,234,567", 空6, "東京都 千代田区", "", "", "", "", ""};
    // NULL price and zero bonus both give nine blanks, while the NULL payment count gives "0". The
    // start 2024/01 is Reiwa 6, as 2024 - 2018 = 6, and the end "x" comes out as "ER".
    QTest::newRow("instalments") << "クレジット"
                                 << QStringList{"100001", "山田 太郎", "家電", "洗濯機", QString(9, u' '), "0",
                                                "    5,000", QString(9, u' '), "令和06年01月", "ER"};
    // The price is the text '0' and prints as a zero in ten places, unlike the numeric zeros
    // above, which print as blanks.
    QTest::newRow("purchases") << "購入記録"
                               << QStringList{"100001", "山田 太郎", "白物", "洗濯機", "大型", 空10.left(9) + "0",
                                              "令和08年03月01日", "     3", "", ""};
    QTest::newRow("owned") << "保有記録"
                           << QStringList{"100001", "山田 太郎", "白物", "洗濯機", "大型", 空10.left(9) + "0",
                                          "令和08年03月01日", "", "", ""};
    // The fourth text joins the family name of 山田 太郎 with the member's own name 花子. Birth year
    // 1980 is Showa 55, as 1980 - 1925 = 55.
    QTest::newRow("family") << "顧客家族"
                            << QStringList{"100001", "山田 太郎", "妻", "山田 花子", "昭和55年05月03日", "", "", "メモ", "",
                                           ""};
    QTest::newRow("other kind") << "何か" << QStringList(10, QString());
  }
  void mergeTexts() {
    QFETCH(QString, 区分);
    QFETCH(QStringList, 期待);
    名簿(区分);
    // The list must already hold ten entries, because the texts are placed by index.
    QStringList r(10);
    dm_letter::個別文章読込み("文面名簿", "案内", "5", r);
    QCOMPARE(r, 期待);
    // A row number that is no number fills nothing.
    QStringList n(10);
    dm_letter::個別文章読込み("文面名簿", "案内", "x", n);
    QCOMPARE(n, QStringList(10, QString()));
  }

  void purchasesWithoutQuantity() {
    実行("CREATE TABLE 無数 (顧客ID TEXT, ID2 INTEGER, 氏名 TEXT, 品名 TEXT, 購入価格 TEXT)");
    実行("INSERT INTO 無数 VALUES ('100002', 1, '青木花子', 'ラジオ', '9000')");
    抽出済み題名登録("購入記録", "品名", "", "無数");
    見出し("購入案内", "購入記録");
    QStringList r(10);
    // This list has no 入出庫数 column, so slot 7 must be left alone. The marker put there beforehand
    // would reveal even an empty string being written.
    r[7] = "前";
    dm_letter::個別文章読込み("無数", "購入案内", "1", r);
    QCOMPARE(r[3], QString("ラジオ"));
    QCOMPARE(r[5], QString("     9,000"));
    QCOMPARE(r[7], QString("前"));
  }

  void newestLayout() {
    QCOMPARE(dm_letter::FUN最新の文面ファイル抽出("基本"), QString());
    見出し("古い", "顧客基本", "縦置き", "2025/01/01 09:00:00");
    見出し("新しい", "顧客基本", "縦置き", "2026/01/01 09:00:00");
    // The family layout is the newest of all, so "基本" finds 新しい only if the kind is filtered
    // before the dates are compared.
    見出し("他", "顧客家族", "縦置き", "2027/01/01 09:00:00");
    QCOMPARE(dm_letter::FUN最新の文面ファイル抽出("基本"), QString("新しい"));
    QCOMPARE(dm_letter::FUN最新の文面ファイル抽出("家族"), QString("他"));
  }

  // Every block kind on one page, printed for two addressees from page 1.
  void letterBlocks() {
    名簿2();
    QDir().mkpath(dm_layout::画像フォルダ());
    QImage 絵(20, 10, QImage::Format_RGB32);
    絵.fill(Qt::red);
    QVERIFY(絵.save(dm_layout::画像フォルダ() + "logo.bmp"));
    // This file really exists, so its absence from the print shows that the name was refused and
    // not that the file was missing.
    QVERIFY(絵.save(dm_layout::画像フォルダ() + "../x.bmp"));
    // Position is in millimetres but size is in twips: 1134 by 567 is 20 by 10 mm at 56.7 twips to
    // the millimetre.
    const char* 画像 = "INSERT INTO DM画像データ VALUES ('案内', ?, ?, 10, 20, 1134, 567, ?)";
    実行(画像, {0, "logo.bmp", 1});
    実行(画像, {1, "../x.bmp", 1});
    実行(画像, {2, "a/b.bmp", 1});
    実行(画像, {3, "ない.bmp", 1});
    実行(画像, {4, "logo.bmp", 0});
    文("DM挨拶文データ", "案内", 0, "拝啓\r\n春の候", 20, 30, 1);
    文("DM挨拶文データ", "案内", 1, "隠れた挨拶", 20, 40, 2);
    文("DM共通文データ", "案内", 0, "共通の行", 15, 60, 1, {}, QVariant());
    // Used as the set line of the name. Its own x of 0 is not used, only its y of 101, and it is
    // printed once a page, not a second time as a common line.
    文("DM共通文データ", "案内", 1, "様", 0, 101, 1);
    文("DM共通文データ", "案内", 2, "二は出ない", 15, 70, 2);
    個別十行("案内");
    // Display mode 2 still prints an individual row, whereas the greeting and the common line
    // given mode 2 stay out.
    個別表示("案内", 1, 2, "1");  // the name with its set line
    個別表示("案内", 3, 1);       // the address
    個別表示("案内", 4, 1);       // not filled for this kind: not drawn
    const auto 対象 = 二名();
    QCOMPARE(dm_letter::文面の連続印刷(Printer(), 対象, 1, true, "文面名簿", "案内", "A4"), 2);

    const QList<記録> 文字 = 紙().文字一覧();
    QCOMPARE(文字列(文字), (QStringList{"拝啓", "春の候", "共通の行", "東京都 千代田区", "山田 太郎", "様", "拝啓", "春の候",
                                  "共通の行", "大阪府", "青木花子", "様"}));
    // Layout millimetres are scaled by 0.99 and turned into twips: 20 × 0.99 × 56.7 = 1122.66.
    const double s = 0.99;
    // Greeting lines: each one line and the size in twips lower.
    QCOMPARE(文字[0].位置, QPointF(20 * s * 56.7, 30 * s * 56.7));
    // The step is 237.6 + 11.88 = 249.48 twips for 12 points at this scale.
    QVERIFY(qAbs(文字[1].位置.y() - (30 * s * 56.7 + 12 * s * 20 + 12 * s)) < 0.5);
    // A null colour is white.
    QCOMPARE(文字[2].書式.色, 16777215);
    // The set line follows the merged text on its own height.
    Printer().FontName = "ＭＳ 明朝";
    // TextWidth measures with the printer's current font, so it has to match the letter's scaled
    // 12 points before the width of the name is taken.
    Printer().FontSize = 12 * s;
    QVERIFY(qAbs(文字[5].位置.x() - (10 * s * 56.7 + Printer().TextWidth("山田 太郎"))) < 0.5);
    QCOMPARE(文字[5].位置.y(), 101 * s * 56.7);
    // One picture a page: the names with a path and the missing file are left out.
    int 絵数 = 0, 文書 = 0;
    for (const 記録& k : 紙().一覧) {
      if (k.種類 == 記録::画像) {
        ++絵数;
        QCOMPARE(k.位置, QPointF(10 * s * 56.7, 20 * s * 56.7));
        // The size is already in twips, so it is multiplied by the scale alone.
        QCOMPARE(k.終点, QPointF(10 * s * 56.7 + 1134 * s, 20 * s * 56.7 + 567 * s));
      }
      if (k.種類 == 記録::文書開始) ++文書;
    }
    QCOMPARE(絵数, 2);
    QCOMPARE(文書, 2);
    QCOMPARE(Printer().PaperSize, int(用紙A4));
    QVERIFY(通知_.isEmpty());
  }

  void displayedPageOnly() {
    名簿2();
    個別十行("案内");
    個別表示("案内", 1, 1);
    const auto 対象 = 二名();
    // With the run flag false only the addressee at position 2 is printed. An empty layout name
    // prints nothing and gives 0.
    QCOMPARE(dm_letter::文面の連続印刷(Printer(), 対象, 2, false, "文面名簿", "案内", "B5"), 1);
    QCOMPARE(文字列(紙().文字一覧()), QStringList{"青木花子"});
    QCOMPARE(dm_letter::文面の連続印刷(Printer(), 対象, 1, false, "文面名簿", "", "B5"), 0);
  }

  // A greeting whose second line passes the bottom: the first prints, one
  // message for the second, the third is dropped; the common line too.
  void rangeTest() {
    名簿2();
    個別十行("案内");
    // The page bottom expressed in layout millimetres, the inverse of the scaling used when
    // printing.
    const double 底 = Printer().ScaleHeight() / (0.99 * 56.7);
    // The first line starts 300 twips above the bottom. The next is 249.48 lower, which leaves
    // about 50 twips, too little for 12-point text.
    文("DM挨拶文データ", "案内", 0, "一行目\r\n二行目\r\n三行目", 20, 底 - 300 / (0.99 * 56.7), 1);
    文("DM共通文データ", "案内", 0, "下の行", 15, 底 + 5, 1);
    // One addressee only, so each message and beep is counted for a single page.
    const std::vector<印刷対象者> 対象{二名().front()};
    dm_letter::文面の連続印刷(Printer(), 対象, 1, true, "文面名簿", "案内", "A4");
    QCOMPARE(文字列(紙().文字一覧()), QStringList{"一行目"});
    QCOMPARE(通知_, (QStringList{"二行目 は 表示範囲外のため 印字されません", "下の行 は 表示範囲外のため 印字されません"}));
    QCOMPARE(音_, 2);
  }

  // A portrait postcard letter prints on the postcard chosen: every page the
  // card's own size, no taller, at the scale that brings the 210 mm layout
  // sheet onto the card's 100 mm.
  void postcardHeight() {
    名簿2();
    個別十行("案内");
    個別表示("案内", 1, 1);
    // The card's height is read from the printer itself, and the paper is then set back to A4 so
    // that the run has to choose the card.
    Printer().PaperSize = 用紙葉書;
    const double 高さ = Printer().Height();
    Printer().PaperSize = 用紙A4;
    設定値追加("83", 葉書値キー(Printer()), "43");
    const std::vector<印刷対象者> 対象{二名().front()};
    dm_letter::文面の連続印刷(Printer(), 対象, 1, true, "文面名簿", "案内", "葉書");
    const 記録& 始 = 紙().一覧.first();
    QCOMPARE(始.種類, 記録::文書開始);
    QCOMPARE(紙().寸法(始.用紙).用紙.height(), 高さ);
    // 12 × 0.445 × 1.05 gives 5.607 points.
    QCOMPARE(紙().文字一覧().first().書式.フォントサイズ, 12 * 0.445 * 1.05);
    QCOMPARE(Printer().PaperSize, int(用紙A4));
  }

  // Two letters with a picture through a PDF printer; DM_LETTER_PDF keeps
  // copies to look at.
  void pdfRun() {
    QTemporaryDir 先;
    auto pdf = std::make_shared<PDF出力先>("PDF", 先.path());
    // Pages end on the program's printer, so the PDF printer stands in for it.
    Printer().出力先変更(pdf);
    キャンバス& c = Printer();
    名簿2();
    QDir().mkpath(dm_layout::画像フォルダ());
    QImage 絵(200, 100, QImage::Format_RGB32);
    絵.fill(Qt::blue);
    QVERIFY(絵.save(dm_layout::画像フォルダ() + "logo.jpg"));
    実行("INSERT INTO DM画像データ VALUES ('案内', 0, 'logo.jpg', 130, 15, 2835, 1417, 1)");
    文("DM挨拶文データ", "案内", 0, "拝啓\r\n陽春の候 ますますご清栄のことと存じます。", 20, 50, 1);
    文("DM共通文データ", "案内", 0, "春の大売り出しのご案内", 20, 30, 1);
    文("DM共通文データ", "案内", 1, " 様", 0, 20, 1);
    個別十行("案内");
    個別表示("案内", 1, 1, "1");
    個別表示("案内", 3, 1);
    // The helper put the name at y 110; it moves to 20, the height of its set line " 様".
    実行("UPDATE DM個別文データ SET POSY = 20 WHERE F_NAME = '案内' AND NO = 1");
    const auto 対象 = 二名();
    QCOMPARE(dm_letter::文面の連続印刷(c, 対象, 1, true, "文面名簿", "案内", "A4"), 2);
    // The program's printer returns to a recorder before the files are counted and before the
    // temporary folder goes away with 先.
    Printer().出力先変更(一覧_->作成("記録"));
    const QStringList 紙面 = QDir(先.path()).entryList({"*.pdf"});
    QCOMPARE(紙面.size(), 2);
    // Nothing is copied when the variable is unset or empty. QFile::copy does not overwrite, so a
    // copy of the same name already in the folder stays.
    if (const QString 控え = qEnvironmentVariable("DM_LETTER_PDF"); !控え.isEmpty()) {
      QDir().mkpath(控え);
      for (const QString& f : 紙面) QFile::copy(先.path() + "/" + f, 控え + "/" + f);
    }
  }
};

TRELMONT_TEST_MAIN(TestDmLetters)
#include "tst_dm_letters.moc"
