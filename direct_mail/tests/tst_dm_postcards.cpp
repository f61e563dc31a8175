// Postcards, the postcard paper per printer, the grid marks and the ledger
// cards of the DM screen's engine, on recording printers.
#include <QDir>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "direct_mail/dm_paper.h"
#include "direct_mail/dm_targets.h"
#include "direct_mail/ledger_cards.h"
#include "direct_mail/postcards.h"
#include "direct_mail/tests/dm_fixture.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

using namespace printing;
using namespace DM試験;

namespace {

// The characters of one column: drawn at the same x, in order.
struct 列 {
  // Position and size are those of the column's first character.
  double x = 0, y = 0, サイズ = 0;
  QString 文字;
};

// Only neighbouring records are joined. A later return to an earlier x opens a new entry, so the
// result keeps the drawing order, and runsAndJobs relies on that when it takes entry 1 as the
// name.
QList<列> 縦列(const QList<記録>& 一覧) {
  QList<列> r;
  for (const 記録& k : 一覧) {
    if (k.種類 != 記録::縦文字) continue;
    if (r.isEmpty() || qAbs(r.last().x - k.位置.x()) > 0.01)
      r.append({k.位置.x(), k.位置.y(), k.書式.フォントサイズ, {}});
    r.last().文字 += k.文字列;
  }
  return r;
}

// The pointer leads into the list passed in, so that list has to outlive it. Null means that no
// column stands at this x.
const 列* 列at(const QList<列>& r, double x) {
  for (const 列& c : r)
    if (qAbs(c.x - x) < 0.01) return &c;
  return nullptr;
}

}  // namespace

class TestDmPostcards : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;
  std::shared_ptr<記録プリンター一覧> 一覧_;
  記録出力先& 紙() { return *一覧_->記録先("記録"); }
  QStringList 通知_;

  void 自社(bool 有り) {
    設定値書込み("葉書郵便番号", 有り ? "604-8001" : " ");
    設定値書込み("葉書住所1", 有り ? "京都市中京区" : " ");
    設定値書込み("葉書住所2", 有り ? "河原町通り1番" : " ");
    設定値書込み("葉書社名", 有り ? "トレル電器" : " ");
    設定値書込み("葉書電話", 有り ? "075-111-2222" : " ");
  }
  void 顧客(const QString& 住所, const QString& 氏名) {
    実行("UPDATE MT_顧客台帳 SET 新住所 = ?, 氏名 = ? WHERE 顧客ID = '100001'", {住所, 氏名});
  }
  std::vector<印刷対象者> 一名() { return {{"1", "1", "1", "100001", "無し"}}; }
  // The one addressee's card without the shop's name; its format for a rerun.
  葉書書式 社名無しで一名印刷() {
    // Without the shop's block the only upright columns recorded are the addressee's address and
    // name.
    葉書書式 f;
    f.自社名 = false;
    葉書連続印刷(Printer(), 一名(), 1, false, f);
    return f;
  }

 private slots:
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録"}, "記録");
    システムプリンター設定(一覧_);
    運用形態 = "サーバー";
    年号表読込み();
    店();
    // Storing 43 lets the runs use that paper without detecting it first. The key is built from
    // the current printer, "葉書値記録" here, so the printer list has to be installed before this line.
    設定値追加("83", 葉書値キー(Printer()), "43");
    通知_.clear();
    msgbox::設定([this](const msgbox::Request& r) {
      通知_ << r.本文;
      return msgbox::vbOK;
    });
  }
  void cleanup() {
    msgbox::設定(nullptr);
    システムプリンター設定(nullptr);
    // inversionOnAClient changes this global, and it would otherwise carry over into later tests.
    運用形態 = "サーバー";
    books_.reset();
  }

  void addressColumns_data() {
    QTest::addColumn<int>("長さ");
    QTest::addColumn<QList<int>>("列長");
    QTest::newRow("16") << 16 << QList<int>{16};
    QTest::newRow("17") << 17 << QList<int>{17};
    QTest::newRow("34") << 34 << QList<int>{17, 17};
    QTest::newRow("35") << 35 << QList<int>{17, 17, 1};
    // Columns hold 17 characters each, but the third takes whatever is left: 60 - 34 = 26.
    QTest::newRow("60") << 60 << QList<int>{17, 17, 26};
  }
  void addressColumns() {
    QFETCH(int, 長さ);
    QFETCH(QList<int>, 列長);
    顧客(QString(長さ, u'町'), "山田");
    社名無しで一名印刷();
    const QList<列> r = 縦列(紙().一覧);
    for (qsizetype i = 0; i < 列長.size(); ++i) {
      // Columns run from right to left, 400 units apart before the factor 1.125: x = 4950, 4500,
      // 4050.
      const 列* c = 列at(r, 1.125 * (4400 - 400 * double(i)));
      QVERIFY2(c, qPrintable(QString::number(i)));
      QCOMPARE(c->文字.size(), 列長[i]);
      QCOMPARE(c->y, 1040.0 + 180);
      QCOMPARE(c->サイズ, 18.0);
    }
    // One step further left must be empty, which shows that the text was not split into more
    // columns than expected.
    QVERIFY(!列at(r, 1.125 * (4400 - 400 * double(列長.size()))));
  }

  void nameColumns_data() {
    QTest::addColumn<int>("長さ");
    QTest::addColumn<QStringList>("列");
    QTest::addColumn<double>("サイズ");
    QTest::addColumn<double>("上");
    QTest::newRow("5") << 5 << QStringList{"ああああああ様"} << 24.0 << 1800.0;
    // Sixteen characters stay in one column at size 16. The top centres 16 + 2 places of 20 × 16
    // twips in 7485: (7485 - 5760) / 2 + 400 = 1262.5.
    QTest::newRow("16") << 16 << QStringList{QString(16, u'あ') + "様"} << 16.0 << (7485 - 20 * 16 * 18) / 2.0 + 400;
    // From 17 the name splits into 9 and 8 at size 24, with 様 closing the second column. The
    // longer column sets the top: (7485 - 20 × 24 × 11) / 2 + 400 = 1502.5.
    QTest::newRow("17") << 17 << QStringList{QString(9, u'あ'), QString(8, u'あ') + "様"} << 24.0 << 1502.5;
  }
  void nameColumns() {
    QFETCH(int, 長さ);
    QFETCH(QStringList, 列);
    QFETCH(double, サイズ);
    QFETCH(double, 上);
    顧客("京都府", QString(長さ, u'あ'));
    社名無しで一名印刷();
    // The fetched QStringList is also called 列 and hides the struct, so the type needs the leading
    // ::.
    const QList<::列> r = 縦列(紙().一覧);
    for (qsizetype i = 0; i < 列.size(); ++i) {
      // The first name column is at 1.125 × 2900 = 3262.5 and the second at 1.125 × 2500 = 2812.5.
      const ::列* c = 列at(r, 1.125 * (2900 - 400 * double(i)));
      QVERIFY(c);
      // Blanks advance without being drawn.
      QCOMPARE(c->文字, 長さ == 5 ? QString("あああああ様") : 列[i]);
      QCOMPARE(c->サイズ, サイズ);
      QCOMPARE(c->y, 上 + 180);
    }
  }

  void blanksHyphensAndHalfWidth() {
    // Six characters go in and five are drawn, since the blank only moves the position. Half-width
    // letters and digits become full-width, and the full-width minus becomes "-".
    顧客("A1 －-ー", "山田");
    社名無しで一名印刷();
    QList<記録> 字;
    for (const 記録& k : 紙().一覧)
      if (k.種類 == 記録::縦文字 && qAbs(k.位置.x() - 1.125 * 4400) < 0.01) 字 << k;
    QCOMPARE(字.size(), 5);
    QCOMPARE(字[0].文字列, QString("Ａ"));
    QCOMPARE(字[1].文字列, QString("１"));
    QCOMPARE(字[2].文字列, QString("-"));
    QCOMPARE(字[3].文字列, QString("-"));
    QCOMPARE(字[4].文字列, QString("ー"));  // the layer's stacked form turns it along the column
    QVERIFY(字[4].書式.縦書き面());
    // The column starts at 1040 + 180 = 1220. At size 18 the characters then fall at 1220, 1580,
    // 2048, 2264 and 2480.
    const double y0 = 1220;
    // Full-width forms advance 20 × size, the blank 6 × size, "-" 12 × size.
    QCOMPARE(字[1].位置.y(), y0 + 20 * 18);
    QCOMPARE(字[2].位置.y(), y0 + 40 * 18 + 6 * 18);
    QCOMPARE(字[3].位置.y(), y0 + 40 * 18 + 6 * 18 + 12 * 18);
    QCOMPARE(字[4].位置.y(), y0 + 40 * 18 + 6 * 18 + 24 * 18);
  }

  // The addressee's code is drawn as ordinary horizontal text, so 文字一覧 returns it without the
  // upright columns.
  void codeDigits() {
    葉書書式 f = 社名無しで一名印刷();
    QList<double> x;
    QString 字;
    for (const 記録& k : 紙().文字一覧()) {
      x << k.位置.x();
      字 += k.文字列;
    }
    QCOMPARE(字, QString("1234567"));
    // Digits are 380 twips apart, with 500 between the third and the fourth where the code
    // divides.
    QCOMPARE(x, (QList<double>{2350, 2730, 3110, 3610, 3990, 4370, 4750}));
    // The preview places a box over each digit.
    auto 先 = std::make_shared<プレビュー出力先>(QSizeF(5670, 8392));
    キャンバス 画面(先);
    // The format of the printed card is reused for the screen, with printing off and everything
    // halved.
    f.印刷 = false;
    f.縮小率 = 0.5;
    QList<QRectF> 枠;
    葉書連続印刷(画面, 一名(), 1, false, f, &枠);
    QCOMPARE(枠.size(), 7);
    // The first box starts at 0.5 × 2270 = 1135. Its base of 2330 is 20 less than the x of the
    // printed digit.
    QCOMPARE(枠[0].left(), 0.5 * (2330 - 60));
    QCOMPARE(枠[6].left(), 0.5 * (4730 - 60));
    QCOMPARE(枠[0].top(), 0.5 * 400);
  }

  void shopBlock_data() {
    QTest::addColumn<bool>("年賀");
    QTest::addColumn<double>("s");
    QTest::newRow("年賀") << true << 0.0;
    QTest::newRow("普通") << false << 820.0;
  }
  void shopBlock() {
    QFETCH(bool, 年賀);
    QFETCH(double, s);
    自社(true);
    葉書書式 f;
    f.年賀 = 年賀;
    f.自社名書体 = "ＭＳ ゴシック";
    葉書連続印刷(Printer(), 一名(), 1, false, f);
    const QList<列> r = 縦列(紙().一覧);
    QCOMPARE(列at(r, 1.125 * 1200)->y, 3200 + s + 180);
    // The stored "1" is half-width and is printed full-width, like the digits of the phone number
    // below.
    QCOMPARE(列at(r, 1.125 * 1000)->文字, QString("河原町通り１番"));
    QCOMPARE(列at(r, 1.125 * 700)->文字, QString("トレル電器"));
    QCOMPARE(列at(r, 1.125 * 700)->y, 3540 + s + 180);
    QCOMPARE(列at(r, 1.125 * 400)->文字, QString("℡０７５-１１１-２２２２"));
    // The shop's code lies below the A4 page's printable area only on the card.
    QList<double> y;
    // The addressee's digits begin at 2350, so x below 2000 leaves only the shop's code.
    for (const 記録& k : 紙().文字一覧())
      if (k.位置.x() < 2000) y << k.位置.y();
    QCOMPARE(y.size(), 7);
    QCOMPARE(y[0], 6800 + s);
    // Blank line 2 moves line 1 over; a blank phone prints no sign.
    紙().一覧.clear();
    // Settings are read again on each run, so writing them between two runs is enough. The
    // recorder is emptied first so that old columns cannot satisfy the new checks.
    設定値書込み("葉書住所2", " ");
    設定値書込み("葉書電話", " ");
    葉書連続印刷(Printer(), 一名(), 1, false, f);
    const QList<列> r2 = 縦列(紙().一覧);
    QCOMPARE(列at(r2, 1.125 * 1000)->文字, QString("京都市中京区"));
    QVERIFY(!列at(r2, 1.125 * 1200));
    QVERIFY(!列at(r2, 1.125 * 400));
    // Switched off: nothing of the shop.
    紙().一覧.clear();
    f.自社名 = false;
    葉書連続印刷(Printer(), 一名(), 1, false, f);
    QVERIFY(!列at(縦列(紙().一覧), 1.125 * 700));
  }

  // The shop's code prints every character it holds, blanks around it
  // dropped, 218 twips apart and 80 for the hyphen.
  void shopCodeEveryDigit_data() {
    QTest::addColumn<QString>("番号");
    QTest::addColumn<QString>("字");
    QTest::addColumn<QList<double>>("x");
    // Seven drawn positions for eight typed characters. The hyphen moves the position but is not
    // among the recorded characters: 554 + 218 + 80 = 852.
    const QList<double> 八{118, 336, 554, 852, 1070, 1288, 1506};
    QTest::newRow("as typed") << "604-8001" << "6048001" << 八;
    QTest::newRow("a leading blank") << " 604-8001" << "6048001" << 八;
    QTest::newRow("a trailing blank") << "604-8001 " << "6048001" << 八;
    // Without the hyphen the fourth digit follows directly at 554 + 218 = 772.
    QTest::newRow("no hyphen") << "6048001" << "6048001" << QList<double>{118, 336, 554, 772, 990, 1208, 1426};
    // The sign takes a place of its own, so each digit moves right by 218.
    QTest::newRow("with the sign") << "〒604-8001" << "〒6048001"
                                   << QList<double>{118, 336, 554, 772, 1070, 1288, 1506, 1724};
  }
  void shopCodeEveryDigit() {
    QFETCH(QString, 番号);
    QFETCH(QString, 字);
    QFETCH(QList<double>, x);
    自社(true);
    設定値書込み("葉書郵便番号", 番号);
    葉書書式 f;
    f.年賀 = true;
    葉書連続印刷(Printer(), 一名(), 1, false, f);
    QString 印字;
    QList<double> 位置;
    // Blank strings are skipped so that only visible characters are compared with the expected
    // positions.
    for (const 記録& k : 紙().文字一覧())
      if (k.位置.x() < 2000 && !k.文字列.trimmed().isEmpty()) {
        印字 += k.文字列;
        位置 << k.位置.x();
      }
    QCOMPARE(印字, 字);
    QCOMPARE(位置, x);
  }

  // A result of 0 means that text of this size fits at the given height, 1 that it does not and is
  // left out.
  void shopCodeLeftOutPastThePrintableHeight() {
    自社(true);
    // A5's printable height (about 11426 twips) holds 6800; a tall origin shift does not matter.
    QCOMPARE(FUN葉書文字印刷位置点検(Printer(), 6800, 9), 0);
    Printer().用紙指定(用紙葉書);
    QCOMPARE(FUN葉書文字印刷位置点検(Printer(), 7800, 9), 1);
  }

  void runsAndJobs() {
    // Only the second addressee carries a stored name; the others have "無し" and take theirs from
    // the register.
    std::vector<印刷対象者> t{{"1", "1", "1", "100001", "無し"}, {"2", "1", "2", "100002", "青木 様方"},
                              {"3", "1", "3", "100003", "無し"}};
    葉書書式 f;
    f.自社名 = false;
    // Starting at the second of three addressees leaves two cards, each a print document with its
    // own start and end.
    QCOMPARE(葉書連続印刷(Printer(), t, 2, true, f), 2);
    int 終了 = 0;
    QList<int> 用紙;
    for (const 記録& k : 紙().一覧) {
      終了 += k.種類 == 記録::文書終了;
      if (k.種類 == 記録::文書開始) 用紙 << k.用紙.PaperSize;
    }
    QCOMPARE(終了, 2);
    QCOMPARE(用紙, (QList<int>{43, 43}));
    // The card paper is used only during the run; afterwards the printer has its A4 again.
    QCOMPARE(Printer().PaperSize, int(用紙A4));
    // Entry 0 is the address of the first card printed and entry 1 its name.
    QVERIFY(縦列(紙().一覧)[1].文字.startsWith("青木"));  // a stored name replaces the register's
    紙().一覧.clear();
    QCOMPARE(葉書連続印刷(Printer(), t, 3, false, f), 1);
    // A start past the last addressee prints nothing and gives 0.
    QCOMPARE(葉書連続印刷(Printer(), t, 4, true, f), 0);
    QCOMPARE(Printer().PaperSize, int(用紙A4));
  }

  // Through the built-in PDF printer each postcard is a file of its own; the
  // run says once, at its end, where they went.
  void pdfPostcardsAreToldOnce() {
    // With no printer list installed the program falls back on its built-in PDF printer.
    システムプリンター設定(nullptr);
    QCOMPARE(Printer().DeviceName(), 内蔵PDF名);
    // The key depends on the printer's name, so the row stored by init does not serve this
    // printer.
    設定値追加("83", 葉書値キー(Printer()), "43");
    // Files left from earlier runs would spoil both the count and the list of paths.
    QDir(PDFフォルダ()).removeRecursively();
    std::vector<印刷対象者> t{{"1", "1", "1", "100001", "無し"}, {"2", "1", "2", "100002", "無し"},
                              {"3", "1", "3", "100003", "無し"}};
    葉書書式 f;
    f.自社名 = false;
    QCOMPARE(葉書連続印刷(Printer(), t, 1, true, f), 3);
    const QStringList files = QDir(PDFフォルダ()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), qsizetype(3));
    QStringList 場所;
    for (const QString& n : files) 場所 << PDFフォルダ() + n;
    // The whole list of messages is compared, so one message for each card would fail here. The
    // paths are joined in name order.
    QCOMPARE(通知_, QStringList{"印刷内容を次のファイルに保存しました。\r\r" + 場所.join("\r")});
  }

  // 受付 lists the paper numbers the recorder accepts, 保存 is the value stored before the run, 結果 the
  // value after it and 用紙 the paper actually printed on.
  void paperDetection_data() {
    QTest::addColumn<QList<int>>("受付");
    QTest::addColumn<QString>("保存");
    QTest::addColumn<QString>("結果");
    QTest::addColumn<int>("用紙");
    QTest::newRow("found") << QList<int>{9, 43, 256} << "0" << "43" << 43;
    // When 43 is not accepted, "2000" is stored and the card is printed on paper 256, with its
    // width and height given explicitly.
    QTest::newRow("none") << QList<int>{9, 11, 12, 13, 256} << "0" << "2000" << 256;
    // The stored 12 is not among the accepted papers, so it is detected anew and replaced by 43.
    QTest::newRow("refused stored") << QList<int>{9, 43, 256} << "12" << "43" << 43;
    QTest::newRow("stored kept") << QList<int>{9, 43, 256} << "43" << "43" << 43;
  }
  void paperDetection() {
    QFETCH(QList<int>, 受付);
    QFETCH(QString, 保存);
    QFETCH(QString, 結果);
    QFETCH(int, 用紙);
    紙().受付用紙 = 受付;
    設定値書込み(葉書値キー(Printer()), 保存);
    QList<int> 残り;
    葉書書式 f;
    f.自社名 = false;
    QCOMPARE(葉書連続印刷(Printer(), 一名(), 1, false, f, nullptr, [&](int n) { 残り << n; }), 1);
    QCOMPARE(FUN設定値読込み(葉書値キー(Printer())), 結果);
    const 記録& 開始 = 紙().一覧.first();
    QCOMPARE(開始.用紙.PaperSize, 用紙);
    if (用紙 == 256) {
      QCOMPARE(開始.用紙.幅, 5670.0);
      QCOMPARE(開始.用紙.高さ, 8392.0);
    }
    // Detection runs when the stored value is 0 or is refused, and it reports a countdown that
    // starts at 1023 and does not go below 0. A stored value that is kept must cause no reports at
    // all.
    if (保存 != 結果 || 保存 == "0") {
      QCOMPARE(残り.first(), 1023);
      QVERIFY(残り.last() >= 0);
    } else {
      QVERIFY(残り.isEmpty());
    }
    QVERIFY(通知_.isEmpty());
  }

  // A paper setting that cannot be saved must end in one message and no print, not in endless
  // detection.
  void paperThatNeverSticks() {
    // The stored value stays 0 when the detections cannot be written.
    設定値書込み(葉書値キー(Printer()), "0");
    // SQLite allows no bound parameters inside a trigger, so the key is joined into its text.
    // Other settings can still be updated.
    実行("CREATE TRIGGER 書込み不可 BEFORE UPDATE ON 各種設定値 WHEN OLD.設定項目 = '" + 葉書値キー(Printer()) +
         "' BEGIN SELECT RAISE(ABORT, 'locked'); END");
    葉書書式 f;
    f.自社名 = false;
    QCOMPARE(葉書連続印刷(Printer(), 一名(), 1, false, f), 0);
    QCOMPARE(通知_, QStringList{"プリンター設定に以上有り"});
    QVERIFY(紙().一覧.isEmpty());
    通知_.clear();
    // The letter route to postcard paper meets the same obstacle: it answers false and also gives
    // one message.
    QVERIFY(!用紙サイズ設定(Printer(), "葉書"));
    QCOMPARE(通知_.size(), 1);
  }

  // The printer changed after the screen registered its paper row: the run
  // gives the printer it prints on a row of its own and detects its paper.
  void printerWithoutPaperRow_data() {
    QTest::addColumn<bool>("葉書");
    QTest::newRow("postcard run") << true;
    QTest::newRow("letter on postcard paper") << false;
  }
  void printerWithoutPaperRow() {
    QFETCH(bool, 葉書);
    // Two printers are needed here. The row stored by init belongs to 記録, so after the switch the
    // current printer 別 has none, which the count of 0 confirms.
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"記録", "別"}, "記録");
    システムプリンター設定(一覧_);
    プリンター切替("別");
    一覧_->記録先("別")->受付用紙 = {9, 43, 256};
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = ?", {葉書値キー(Printer())}).toInt(), 0);
    if (葉書) {
      葉書書式 f;
      f.自社名 = false;
      QCOMPARE(葉書連続印刷(Printer(), 一名(), 1, false, f), 1);
      QCOMPARE(一覧_->記録先("別")->一覧.first().用紙.PaperSize, 43);
    } else {
      QVERIFY(用紙サイズ設定(Printer(), "葉書"));
      QCOMPARE(Printer().PaperSize, 43);
    }
    QCOMPARE(FUN設定値読込み("葉書値別"), QString("43"));
    // The new row must not disturb the one of the other printer.
    QCOMPARE(FUN設定値読込み("葉書値記録"), QString("43"));
    QVERIFY(通知_.isEmpty());
  }

  void letterPaperBox_data() {
    QTest::addColumn<QString>("紙名");
    QTest::addColumn<int>("用紙");
    QTest::newRow("B4") << "B4" << 12;
    // Blanks around the paper name are ignored. A name that is not known, or an empty one, gives
    // paper 9, which is A4.
    QTest::newRow("A5") << " A5 " << 11;
    QTest::newRow("B5") << "B5" << 13;
    QTest::newRow("other") << "レター" << 9;
    QTest::newRow("blank") << "" << 9;
  }
  void letterPaperBox() {
    QFETCH(QString, 紙名);
    QFETCH(int, 用紙);
    Printer().用紙指定(用紙A4);
    QVERIFY(用紙サイズ設定(Printer(), 紙名));
    QCOMPARE(Printer().PaperSize, 用紙);
  }

  void orientationKept() {
    Printer().Orientation = 横向き;
    // A stored 0 forces a detection, which has to leave the landscape setting alone although it
    // changes the paper.
    設定値書込み(葉書値キー(Printer()), "0");
    葉書サイズに設定(Printer(), 0);
    QCOMPARE(Printer().Orientation, int(横向き));
    QCOMPARE(FUN設定値読込み(葉書値キー(Printer())), QString("43"));
  }

  void marks() {
    // List view: one row; address view: every row of the customer.
    QCOMPARE(DM抽出切替("購入", false, "100001", "2"), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT 抽出個別 FROM 購入 WHERE ID2 = 1").toInt(), 1);
    // The return value is the new mark, so a second click on the same row brings back 1.
    QCOMPARE(DM抽出切替("購入", false, "100001", "2"), 1);
    QCOMPARE(DM抽出切替("購入", true, "100001", ""), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT sum(抽出個人) FROM 購入 WHERE 顧客ID = '100001'").toInt(), 0);
    // An empty mark: a click sets it, the inversion clears it.
    実行("UPDATE 基本 SET 抽出個別 = NULL WHERE ID2 = 3");
    // An empty mark counts as off for a click and so becomes 1, but as on for the inversion below
    // and so becomes 0.
    QCOMPARE(DM抽出切替("基本", false, "100003", "3"), 1);
    実行("UPDATE 基本 SET 抽出個別 = NULL WHERE ID2 = 3");
    DM対象者反転("基本", false);
    // group_concat skips NULL, so three values also show that no empty mark is left. The inner
    // ORDER BY fixes their order.
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(抽出個別) FROM (SELECT 抽出個別 FROM 基本 ORDER BY ID2)").toString(),
             QString("0,0,0"));
    DM対象者反転("基本", false);
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(抽出個別) FROM (SELECT 抽出個別 FROM 基本 ORDER BY ID2)").toString(),
             QString("1,1,1"));
  }

  void inversionOnAClient() {
    実行("UPDATE MT_顧客台帳 SET 担当ID = '1'");
    // The order matters: the first update gives every customer to staff 1, and this one then moves
    // 100002 to staff 2.
    実行("UPDATE MT_顧客台帳 SET 担当ID = '2' WHERE 顧客ID = '100002'");
    運用形態 = "クライアント";
    本機担当ID = 1;
    DM対象者反転("基本", true);
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(抽出個人) FROM (SELECT 抽出個人 FROM 基本 ORDER BY ID2)").toString(),
             QString("0,1,1"));  // the other staff's customer is left alone
  }

  // The first page holds 20 products with the family block and 33 without it, and a further page
  // holds 40. That is why 33 + 40 = 73 still fits two pages and 74 needs a third.
  void ledgerPages_data() {
    QTest::addColumn<QString>("家族");
    QTest::addColumn<int>("商品数");
    QTest::addColumn<int>("頁数");
    QTest::newRow("family, 20") << "1" << 20 << 1;
    QTest::newRow("family, 21") << "1" << 21 << 2;
    QTest::newRow("no family, 33") << "0" << 33 << 1;
    QTest::newRow("no family, 73") << "0" << 73 << 2;
    QTest::newRow("no family, 74") << "0" << 74 << 3;
  }
  void ledgerPages() {
    QFETCH(QString, 家族);
    QFETCH(int, 商品数);
    QFETCH(int, 頁数);
    設定値書込み("顧客家族欄利用", 家族);
    実行("INSERT INTO MT_分類1 VALUES ('0001', 'ﾃﾚﾋﾞ', 'テレビ')");
    for (int i = 0; i < 商品数; ++i)
      実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES ('100001', '0001', '0000', ?, "
           "'', 1234)",
           {QString("品%1").arg(i + 1)});
    台帳一枚出力(Printer(), "100001", true);
    int 終了 = 0;
    QStringList 見出し;
    double 最後の行 = 0;
    for (const 記録& k : 紙().一覧) {
      // Each page is a document of its own, so the document ends give the number of pages.
      終了 += k.種類 == 記録::文書終了;
      if (k.種類 == 記録::文書開始) QCOMPARE(k.用紙.Orientation, int(横向き));
      if (k.種類 == 記録::文字 && k.文字列.startsWith("P.")) 見出し << k.文字列;
      if (k.種類 == 記録::文字 && k.文字列 == QString("品%1").arg(商品数)) 最後の行 = k.位置.y();
    }
    QCOMPARE(終了, 頁数);
    // Only pages after the first carry a "P." heading, hence one less than the number of pages.
    QCOMPARE(見出し.size(), 頁数 - 1);
    if (頁数 > 1) QCOMPARE(見出し.first(), QString("P. 2 "));
    // Product 21 is the first one on page 2, in the fifth line: 4 × 239.94 = 959.76.
    if (商品数 == 21) QCOMPARE(最後の行, 4 * 239.94);
    // The ledger is printed in landscape, and the printer must be back in portrait afterwards.
    QCOMPARE(Printer().Orientation, int(縦向き));
  }

  void ledgerMemoLinesAndLongTexts() {
    設定値書込み("顧客保有商品欄利用", "0");
    設定値書込み("顧客家族欄利用", "0");
    // The 23-character name is one longer than its field and is cut to 22; the address of 45
    // full-width characters still fits.
    顧客(QString(45, u'住'), QString(23, u'名'));
    台帳一枚出力(Printer(), "100001", true);
    int 横線 = 0;
    QStringList 文;
    for (const 記録& k : 紙().一覧) {
      // Counts horizontal lines from the thirteenth row down, 12 × 239.94 = 2879.28. The 0.01
      // keeps a line lying exactly there in spite of rounding.
      if (k.種類 == 記録::線 && qAbs(k.位置.y() - k.終点.y()) < 0.01 && k.位置.y() >= 12 * 239.94 - 0.01) ++横線;
      if (k.種類 == 記録::文字) 文 << k.文字列;
    }
    QCOMPARE(横線, 17);
    QVERIFY(文.contains(QString(22, u'名')) || 文.contains(QString(23, u'名').left(22)));
    // contains compares whole entries, so this fails if the address is broken into two texts.
    QVERIFY(文.contains(QString(45, u'住')));  // 90 bytes: one line
    QVERIFY(文.contains("   0"));               // a missing 家族数, right-aligned
  }

  void ledgerPreviewHeight_data() {
    QTest::addColumn<QString>("家族");
    QTest::addColumn<double>("高さ");
    QTest::newRow("off") << "0" << 7080.0;
    QTest::newRow("on") << "1" << 9420.0;
  }
  void ledgerPreviewHeight() {
    QFETCH(QString, 家族);
    QFETCH(double, 高さ);
    設定値書込み("顧客家族欄利用", 家族);
    // By the counts in ledgerPages, 25 products fit the first page without the family block but
    // run past its 20 rows with it, so the two settings give different heights.
    for (int i = 0; i < 25; ++i) 実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID) VALUES ('100001', '0000', '0000')");
    QCOMPARE(FUN_Picture1の高さ設定("100001"), 高さ);
  }
};

TRELMONT_TEST_MAIN(TestDmPostcards)
#include "tst_dm_postcards.moc"
