/*
 * Prints the receipt form for journals posted into a temporary set of books and compares what was
 * drawn with expected texts, positions, fonts, rules and job counts. The setup puts recording
 * printers in place of the system printer, so most tests read drawing records and need no real
 * device. A test writes its settings, posts a sale, selects the receipt printer and prints by
 * journal number, in that order. Other tests follow the same form into a PDF file, a preview
 * canvas and a device file, or check how an unusable printer is reported.
 */
#include <QtTest>

#include <QDir>
#include <QFile>

#include "books/tests/posting_support.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "counter/receipt_form.h"
#include "counter/tests/drawn_extent.h"
#include "platform/db.h"
#include "platform/escpos.h"
#include "platform/printing.h"
#include "tests/support/fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using printing::記録;
using namespace 領収書;

namespace {

// Positions in the expectations are multiplied by this and by the paper's scale before they are
// compared: 10.5 at scale 0.62 becomes 10.5 * 567 * 0.62 = 3691.17.
constexpr double 糎 = 567;

// A cash sale through the posting engine: 10,000 and 1,000 tax in cash.
QString 現金売上(const QString& 顧客ID = "100001", const QString& 税 = "1000") {
  // The goods line totals 10000 plus the tax, so it agrees with the cash taken: "1000" gives 11000
  // on both sides and "0" gives 10000.
  const 伝票記帳結果 r =
      伝票記帳(記帳試験::伝票("売上", 顧客ID, {{"現金売上", "10000", 税}}, {{"P1", 1, 10000, 10000 + 税.toDouble()}}));
  return r.仕訳番号;
}

// Matches the whole string, leading spaces included, and returns the first hit or null. The
// pointer leads into the list passed in, so callers that read the record keep that list in a local
// variable.
const 記録* 探す(const QList<記録>& 一覧, const QString& 文字列) {
  for (const 記録& x : 一覧)
    if (x.文字列 == 文字列) return &x;
  return nullptr;
}

// Counts the end-of-document records, so a job that was begun but never ended does not count.
int 文書数(const printing::記録出力先& r) {
  int n = 0;
  for (const 記録& x : r.一覧) n += x.種類 == 記録::文書終了;
  return n;
}

}  // namespace

class TestReceiptForm : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books;
  // The printer system that was in place before the test; cleanup puts it back.
  std::shared_ptr<printing::システムプリンター> 元;
  std::shared_ptr<printing::記録プリンター一覧> 機;

  // Dereferences the lookup directly, so the name has to be one of those given to the recorder
  // list in init.
  printing::記録出力先& レシート機() { return *機->記録先("レシート機"); }

 private slots:
  void init() {
    books = std::make_unique<testsupport::TempBooks>();
    年号表読込み();
    固定科目ID設定();
    機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主機", "レシート機"}, "主機");
    元 = printing::システムプリンター設定(機);
    主プリンター名 = "主機";
    プリンター名保存("主機", "", "", "", "", "レシート機");
    記帳試験::顧客登録("100001", "山田太郎");
    記帳試験::商品登録("P1", "冷蔵庫");
    // With "1" no empty job goes out before the form. Tests that expect one document rely on this,
    // and firstJobOfTheRunIsEmpty sets it to "0" itself.
    端末設定値書込み("レシート初回印刷FLAG", "1");
    設定値書込み("領収書社名", "試験商店");
    設定値書込み("領収書郵便番号", "〒100-0001");
    設定値書込み("領収書住所1", "東京都千代田区");
    設定値書込み("領収書住所2", "一丁目");
    設定値書込み("領収書電話", "03-1234-5678");
    // The fixed posting time makes the dates predictable: 2026 is year 8 of the era, hence
    // 令和08年04月15日.
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 0, 0)); };
  }
  void cleanup() {
    printing::システムプリンター設定(元);
    books.reset();
  }

  void lookupsOfACashSale() {
    const QString 番号 = 現金売上();
    QCOMPARE(FUN領収総額(番号), 11000.0);
    QCOMPARE(FUN領収消費税額(番号), 1000.0);
    QCOMPARE(Fun顧客名(番号), QStringLiteral("山田太郎"));
    // Compares only the date part; whatever follows the first ten characters is ignored.
    QCOMPARE(FUN仕訳した日付(番号).left(10), QStringLiteral("2026/04/15"));
    QCOMPARE(FUN最終の仕訳番号抽出(), 番号);
    QCOMPARE(仕訳日付表示(番号), QStringLiteral("令和08年04月15日"));
  }

  void customerName_data() {
    QTest::addColumn<QString>("種類");
    QTest::addColumn<QString>("氏名");
    QTest::newRow("一般客") << "一般客" << "";
    QTest::newRow("売掛入金") << "入金" << "山田太郎";
    QTest::newRow("台帳に無い") << "無い" << "";
  }
  void customerName() {
    QFETCH(QString, 種類);
    QString 番号;
    if (種類 == "一般客") {
      // The walk-in customer gets a ledger row with a name, so the empty result expected below
      // cannot come from a missing row.
      db::exec(共通接続, "INSERT OR REPLACE INTO MT_顧客台帳 (顧客ID, 氏名) VALUES ('100000', '一般')");
      番号 = 現金売上("100000");
    } else if (種類 == "入金") {
      番号 = 伝票記帳(記帳試験::伝票("売掛入金", "100001", {{"現    金", "5000"}})).仕訳番号;
    } else {
      // This ID is not in the ledger; the sale is still posted and the name lookup has to give an
      // empty string.
      番号 = 現金売上("100077");
    }
    QFETCH(QString, 氏名);
    QCOMPARE(Fun顧客名(番号), 氏名);
  }

  // The whole 1,100 goes on account, so no journal contains cash and the search for the latest one
  // returns an empty string.
  void noCashReceivedGivesNoJournal() {
    伝票記帳(記帳試験::伝票("売上", "100001", {{"掛 売 上", "1000", "100"}}, {{"P1", 1, 1000, 1100}}));
    QCOMPARE(FUN最終の仕訳番号抽出(), QString());
  }

  // The scale changes between 79 and 80. An empty width and "0" count as narrow paper and take
  // 0.62 as well.
  void layoutOnThePrinter_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<double>("倍率");
    QTest::newRow("空白") << "" << 0.62;
    QTest::newRow("0") << "0" << 0.62;
    QTest::newRow("58") << "58" << 0.62;
    QTest::newRow("79") << "79" << 0.62;
    QTest::newRow("80") << "80" << 0.9;
    QTest::newRow("112") << "112" << 0.9;
  }
  // The customer, the total with its tax and the shop's lines where the
  // layout puts them, every length times the scale.
  void layoutOnThePrinter() {
    QFETCH(QString, 紙幅);
    QFETCH(double, 倍率);
    端末設定値書込み("レシート紙幅", 紙幅);
    const QString 番号 = 現金売上();
    printing::プリンター切替("レシート機");
    領収書印刷(番号, "令和08年04月15日", "印刷");
    const QList<記録> t = レシート機().文字一覧();
    struct 期待 {
      QString 文字列;
      double x, y, 大きさ;
      bool 太字;
      QString 書体;
    };
    // Here x and y are unscaled layout lengths, and the size is the font size before scaling. At
    // 0.9 the title's size 20 becomes 18 and its x becomes 6 * 567 * 0.9 = 3061.8.
    const QList<期待> 一覧{
        {"令和08年04月15日", 10.5, 0.75, 11, false, "ＭＳ ゴシック"},
        {"00" + 番号, 12, 1.25, 9, false, "ＭＳ ゴシック"},
        {"領 収 書", 6, 0.5, 20, true, "ＭＳ ゴシック"},
        {"山田太郎", 1.3, 1.7, 12, true, "ＭＳ 明朝"},
        {"様", 5, 1.5, 18, true, "ＭＳ ゴシック"},
        {"    金 11,000 円", 4, 2.55, 18, true, "ＭＳ 明朝"},
        {" 内消費税額 1,000 円", 6.1, 3.4, 7.5, false, "ＭＳ 明朝"},
        {"但し", 4, 3.9, 9, false, "ＭＳ ゴシック"},
        {"上記金額正に領収いたしました", 4, 4.4, 9, false, "ＭＳ ゴシック"},
        {"試験商店", 9, 5, 14, false, "ＭＳ ゴシック"},
        {"〒100-0001", 9, 5.7, 10, false, "ＭＳ ゴシック"},
        {"東京都千代田区", 9, 6.2, 10, false, "ＭＳ ゴシック"},
        {"一丁目", 9, 6.7, 10, false, "ＭＳ ゴシック"},
        {"03-1234-5678", 9, 7.2, 10, false, "ＭＳ ゴシック"},
        {"`", 16, 7.2, 6, false, "ＭＳ ゴシック"},
    };
    for (const 期待& e : 一覧) {
      const 記録* r = 探す(t, e.文字列);
      QVERIFY2(r, qPrintable(e.文字列));
      QCOMPARE(r->位置.x(), e.x * 糎 * 倍率);
      QCOMPARE(r->位置.y(), e.y * 糎 * 倍率);
      QCOMPARE(r->書式.フォントサイズ, e.大きさ * 倍率);
      QCOMPARE(r->書式.太字, e.太字);
      QCOMPARE(r->書式.フォント名, e.書体);
    }
    // The frame, white inside, and the double rule under the total.
    const QList<記録>& a = レシート機().一覧;
    // Takes unscaled corners and applies the scale itself, while colour and line width are
    // compared as given, so widths stay the same on both papers. The 1 added to both sides is
    // needed because qFuzzyCompare does not work against zero, and the frame starts at 0, 0.
    auto 線を探す = [&](記録::記録種類 種, double x1, double y1, double x2, double y2, int 色, int 幅) {
      for (const 記録& x : a)
        if (x.種類 == 種 && qFuzzyCompare(x.位置.x() + 1, x1 * 倍率 + 1) && qFuzzyCompare(x.位置.y() + 1, y1 * 倍率 + 1) &&
            qFuzzyCompare(x.終点.x() + 1, x2 * 倍率 + 1) && qFuzzyCompare(x.終点.y() + 1, y2 * 倍率 + 1) &&
            x.書式.色 == 色 && x.書式.線幅 == 幅)
          return true;
      return false;
    };
    QVERIFY(線を探す(記録::塗り箱, 0, 0, 8221.5, 4422.6, 0xFFFFFF, 3));
    QVERIFY(線を探す(記録::箱, 0, 0, 8221.5, 4422.6, 0, 3));
    // The double rule is a black line of width 6 with a white line of width 2 along its middle.
    // The white one reaches 0.2 further at both ends, so the black is split over its full length.
    QVERIFY(線を探す(記録::線, 4 * 糎, 3.25 * 糎, 10 * 糎, 3.25 * 糎, 0, 6));
    QVERIFY(線を探す(記録::線, 3.8 * 糎, 3.25 * 糎, 10.2 * 糎, 3.25 * 糎, 0xFFFFFF, 2));
    QCOMPARE(文書数(レシート機()), 1);
  }

  // Without tax the inner tax line disappears and the total sits at 2.95 instead of 2.55. No paper
  // width is set here, so the scale is 0.62.
  void taxFreeMovesTheTotalDown() {
    const QString 番号 = 現金売上("100001", "0");
    printing::プリンター切替("レシート機");
    領収書印刷(番号, "x", "印刷");
    const QList<記録> t = レシート機().文字一覧();
    const 記録* r = 探す(t, "    金 10,000 円");
    QVERIFY(r);
    QCOMPARE(r->位置.y(), 2.95 * 糎 * 0.62);
    for (const 記録& x : t) QVERIFY(!x.文字列.contains("内消費税額"));
  }

  // Up to eight characters fit on one line at size 12. From nine on, the name is cut into lines of
  // ten at size 9, and a 21st character is dropped.
  void nameLines_data() {
    QTest::addColumn<QString>("氏名");
    QTest::addColumn<QStringList>("行");
    QTest::addColumn<double>("大きさ");
    QTest::newRow("8文字") << "一二三四五六七八" << QStringList{"一二三四五六七八"} << 12.0;
    QTest::newRow("9文字") << "一二三四五六七八九" << QStringList{"一二三四五六七八九", ""} << 9.0;
    QTest::newRow("20文字") << "一二三四五六七八九十あいうえおかきくけこ"
                            << QStringList{"一二三四五六七八九十", "あいうえおかきくけこ"} << 9.0;
    QTest::newRow("21文字は20文字まで") << "一二三四五六七八九十あいうえおかきくけこ々"
                                     << QStringList{"一二三四五六七八九十", "あいうえおかきくけこ"} << 9.0;
  }
  void nameLines() {
    QFETCH(QString, 氏名);
    QFETCH(QStringList, 行);
    QFETCH(double, 大きさ);
    db::exec(共通接続, "UPDATE MT_顧客台帳 SET 氏名 = ? WHERE 顧客ID = '100001'", {氏名});
    const QString 番号 = 現金売上();
    printing::プリンター切替("レシート機");
    領収書印刷(番号, "x", "印刷");
    const QList<記録> t = レシート機().文字一覧();
    const 記録* a = 探す(t, 行[0]);
    QVERIFY(a);
    QCOMPARE(a->書式.フォントサイズ, 大きさ * 0.62);
    // A single line sits at 1.7, while a split name has its lines at 1.5 and 1.8. Nine characters
    // already use the split position although their second line is empty.
    QCOMPARE(a->位置.y(), (行.size() == 1 ? 1.7 : 1.5) * 糎 * 0.62);
    if (行.size() == 2 && !行[1].isEmpty()) {
      const 記録* b = 探す(t, 行[1]);
      QVERIFY(b);
      QCOMPARE(b->位置.y(), 1.8 * 糎 * 0.62);
    }
  }

  // The first form of a run sends an empty job before it; later ones do not.
  void firstJobOfTheRunIsEmpty() {
    // The flag lives in the terminal settings and carries the state between prints: the first call
    // ends two documents and sets it to "1", the second adds just one, making three.
    端末設定値書込み("レシート初回印刷FLAG", "0");
    const QString 番号 = 現金売上();
    printing::プリンター切替("レシート機");
    領収書印刷(番号, "x", "印刷");
    QCOMPARE(文書数(レシート機()), 2);
    QCOMPARE(FUN端末設定値読込み("レシート初回印刷FLAG"), QStringLiteral("1"));
    領収書印刷(番号, "x", "印刷");
    QCOMPARE(文書数(レシート機()), 3);
  }

  // On the built-in printer: sideways on a page of the roll's width, as long
  // as the form reaches, and the user is told where the file is.
  void printsToThePdfPrinter_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::newRow("58") << "58";
    QTest::newRow("80") << "80";
  }
  void printsToThePdfPrinter() {
    QFETCH(QString, 紙幅);
    端末設定値書込み("レシート紙幅", 紙幅);
    const QString 番号 = 現金売上();
    printing::プリンター切替("レシート機");
    領収書印刷(番号, "令和08年04月15日", "印刷");
    QCOMPARE(レシート機().一覧.first().用紙.ロール幅, 紙幅.toDouble());
    QCOMPARE(レシート機().一覧.first().用紙.Orientation, int(printing::横向き));
    // The farthest point drawn is taken from the recorder first, because the expected PDF page
    // length is calculated from it after the printer has been switched.
    const QPointF 端 = 描画範囲::端(レシート機().一覧);
    QCOMPARE(printing::Printer().ロール紙幅, 0.0);

    // Has to exist before the PDF is printed, since it receives the message that names the file.
    testsupport::MsgResponder msg;
    printing::プリンター切替(printing::内蔵PDF名);
    領収書印刷(番号, "令和08年04月15日", "印刷");
    const QStringList files = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(files.size(), qsizetype(1));
    const QString path = printing::PDFフォルダ() + files[0];
    QVERIFY(QFileInfo(path).size() > 1000);
    QCOMPARE(msg.本文一覧(), QStringList{"印刷内容を次のファイルに保存しました。\r\r" + path});
    const QList<QSizeF> 頁 = testsupport::PDF頁寸法(path);
    QCOMPARE(頁.size(), qsizetype(1));
    // The page is as long as the drawing plus 240 at both ends, divided by 20 to get points. Its
    // height is the roll width converted from millimetres: 58 * 72 / 25.4 is about 164.4 points.
    const QSizeF 期待((240 + 端.x() + 240) / 20, 紙幅.toDouble() * 72 / 25.4);
    QVERIFY2(testsupport::ほぼ同じ(頁[0], 期待),
             qPrintable(QString("%1 x %2, not %3 x %4").arg(頁[0].width()).arg(頁[0].height()).arg(期待.width()).arg(期待.height())));
    // Setting this variable to a directory keeps a copy of each page for viewing. QFile::copy does
    // not overwrite, so a form-58.pdf already there stays as it is.
    if (qEnvironmentVariableIsSet("RECEIPT_PDF_KEEP"))
      QFile::copy(path, qEnvironmentVariable("RECEIPT_PDF_KEEP") + "/form-" + 紙幅 + ".pdf");
  }

  // No text of the form runs into another or is crossed by a rule.
  void rulesAndTextsKeepApart_data() {
    QTest::addColumn<QString>("税");
    QTest::newRow("tax") << "1000";
    QTest::newRow("tax free") << "0";
  }
  void rulesAndTextsKeepApart() {
    QFETCH(QString, 税);
    const QString 番号 = 現金売上("100001", 税);
    printing::プリンター切替("レシート機");
    領収書印刷(番号, "令和08年04月15日", "印刷");
    const QList<記録> t = レシート機().文字一覧();
    for (qsizetype i = 0; i < t.size(); ++i) {
      const QRectF a = 描画範囲::文字枠(t[i]);
      // Starting at i + 1 checks each pair once and never a text against itself. Frames that
      // merely touch do not intersect.
      for (qsizetype j = i + 1; j < t.size(); ++j)
        QVERIFY2(!a.intersects(描画範囲::文字枠(t[j])), qPrintable(t[i].文字列 + " / " + t[j].文字列));
      // Rules are taken as horizontal and drawn from left to right: the start gives the height,
      // which must not lie strictly inside a text's frame where the two overlap sideways.
      for (const 記録& l : レシート機().一覧)
        if (l.種類 == 記録::線)
          QVERIFY2(!(l.位置.y() > a.top() && l.位置.y() < a.bottom() && l.位置.x() < a.right() && a.left() < l.終点.x()),
                   qPrintable(t[i].文字列));
    }
  }

  // The preview goes to the canvas passed in, begins by erasing it and ends no document. The
  // frame's far corner is the printed one at 0.62: 8221.5 * 0.62 = 5097.33.
  void previewDrawsTheSameFrame() {
    const QString 番号 = 現金売上();
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    領収書印刷(番号, "x", "画面", &c);
    QCOMPARE(先->一覧.first().種類, 記録::消去);
    bool 枠 = false;
    for (const 記録& x : 先->一覧)
      枠 |= x.種類 == 記録::箱 && qFuzzyCompare(x.終点.x(), 5097.33) && qFuzzyCompare(x.終点.y(), 2742.012);
    QVERIFY(枠);
    QVERIFY(探す(先->文字一覧(), "    金 11,000 円"));
    QCOMPARE(文書数(*先), 0);
  }

  // A receipt printer on a device file: the check accepts it, and the form
  // goes to it as ESC/POS raster, sideways along the roll, no PDF.
  void formOnADeviceFileIsRaster_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<int>("ドット");
    QTest::newRow("58") << "58" << 384;
    QTest::newRow("80") << "80" << 576;
  }
  void formOnADeviceFileIsRaster() {
    QFETCH(QString, 紙幅);
    QFETCH(int, ドット);
    const QString 装置 = books->root() + "/lp0";
    QFile f(装置);
    // Creates the file empty, so that the check finds a device under this path; the path itself is
    // registered as the printer's name.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    プリンター名保存("主機", "", "", "", "", 装置);
    端末設定値書込み("レシート紙幅", 紙幅);
    testsupport::MsgResponder r;
    // The check also leaves the device selected. Nothing else in this test switches printers, so
    // the print below depends on it.
    QCOMPARE(FUNプリンターの設定と点検(), int16_t(0));
    QCOMPARE(printing::Printer().DeviceName(), 装置);
    const QString 番号 = 現金売上();
    領収書印刷(番号, "令和08年04月15日", "印刷");
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    QVERIFY(!b.contains("%PDF"));
    QVERIFY(b.startsWith(QByteArray::fromHex("1b401d763000")));
    const QImage 復号 = escpos::ラスター復号(b);
    QCOMPARE(復号.width(), ドット);
    // The form lies along the roll, so the picture must be more than twice as long as it is wide:
    // over 768 rows for 384 dots.
    QVERIFY(復号.height() > 2 * ドット);
    QCOMPARE(r.件数(), 0);
  }

  void printerCheck_data() {
    QTest::addColumn<QString>("登録名");
    QTest::addColumn<bool>("故障");
    QTest::addColumn<QString>("本文");
    QTest::newRow("未登録") << "" << false << "領収書を 発行できませんでした\r\rレシート用のプリンターが登録されてません";
    QTest::newRow("見付からない") << "旧機" << false << "領収書を 発行できませんでした\r\rレシート用の プリンター[ 旧機 ]が 見付かりません";
    QTest::newRow("応答無し") << "レシート機" << true
                          << "プリンターが異常です。\r\rレシートプリンターを点検して下さい\r\r"
                             "プリンター [ レシート機 ] が 印刷を 受け付けません";
    QTest::newRow("正常") << "レシート機" << false << "";
  }
  void printerCheck() {
    QFETCH(QString, 登録名);
    QFETCH(bool, 故障);
    QFETCH(QString, 本文);
    プリンター名保存("主機", "", "", "", "", 登録名);
    // The printer exists and is found, but throws as soon as a job starts, which is how the check
    // notices that it does not respond.
    if (故障) レシート機().開始時 = [] { throw printing::印刷エラー(printing::印刷エラー番号, "無応答"); };
    testsupport::MsgResponder r;
    testsupport::BeepCounter b;
    const int16_t 結果 = FUNプリンターの設定と点検();
    QCOMPARE(結果, int16_t(本文.isEmpty() ? 0 : 1));
    QCOMPARE(r.本文一覧(), 本文.isEmpty() ? QStringList{} : QStringList{本文});
    if (故障) QCOMPARE(r.記録().first().詳細, QString("無応答"));  // behind the detail button
    // Only the printer that does not respond beeps; a missing or unknown name gives just the
    // message.
    QCOMPARE(b.count, 故障 ? 1 : 0);
    if (本文.isEmpty()) QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("レシート機"));
  }
};

TRELMONT_TEST_MAIN(TestReceiptForm)
#include "tst_receipt_form.moc"
