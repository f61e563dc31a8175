#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QTcpServer>
#include <QTemporaryDir>

#include "common/eras.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/receipt_control.h"
#include "common/settings.h"
#include "counter/cash_drawer.h"
#include "counter/receipt.h"
#include "counter/slip_state.h"
#include "counter/tests/drawn_extent.h"
#include "counter/ui/receipt_form.h"
#include "platform/db.h"
#include "platform/escpos.h"
#include "platform/print_queue.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/text.h"
#include "tests/support/byte_receivers.h"
#include "tests/support/cups_queues.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/raster_strokes.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using printing::記録;

namespace {

const QString TM = QStringLiteral("EPSON TM-T88V Receipt");
const QString 普通 = QStringLiteral("Receipt80");
const QString 仕訳 = QStringLiteral("00001234");

const QByteArray 初期 = QByteArray::fromHex("1b40");
const QByteArray 切断 = QByteArray::fromHex("1d564200");
const QByteArray 開放 = QByteArray::fromHex("1b70003232");

// A book with four goods lines, the printers, and the receipt printer's
// device as a file.
struct 環境 {
  testsupport::TempBooks books;
  testsupport::MsgResponder msg;
  std::shared_ptr<printing::記録プリンター一覧> 一覧;
  QString 機器 = books.root() + "/lp0";
  QStringList 起動記録;
  receipt_device::送り先解決 前送り先;
  ドロワーOPEN::起動関数 前起動;
  QString 前開済み = ドロワー開済み;

  explicit 環境(const QString& レシート = TM) {
    年号表読込み();
    一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主", TM, 普通}, "主");
    printing::システムプリンター設定(一覧);
    printing::内蔵PDF設定(false);
    プリンター名保存("主", "", "", "", "", レシート);
    主プリンター名 = "主";
    前送り先 = receipt_device::送り先設定([this](const QString& n) {
      receipt_device::送り先 d;
      if (n != "主") d.デバイスファイル = 機器;
      return d;
    });
    const QString ulmaro = books.root() + "/ulmaro";
    QFile f(ulmaro);
    f.open(QIODevice::WriteOnly);
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    f.close();
    前起動 = ドロワーOPEN::起動設定(
        [this](const QString& p, const QStringList& a) {
          起動記録 << QFileInfo(p).fileName() + " " + a.join(' ');
          return true;
        },
        ulmaro);
    分類("01", "食品");
    分類("02", "雑貨");
    商品("P1", "ＡＢＣＤＥＦＧＨＩＪＫ", "01");       // 22 bytes
    商品("P2", "aＢＣＤＥＦＧＨＩＪＫbc", "01");      // 23 bytes
    商品("P3", "消えるはず", "02");
    商品("P4", "ＡＢＣＤＥＦＧＨＩ", "02");           // 18 bytes
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, '2026/04/15 14:05:00', '202604')",
             {仕訳});
    端末設定値書込み("レシート初回印刷FLAG", "1");
    ドロワー開済み.clear();
  }
  ~環境() {
    receipt_device::送り先設定(前送り先);
    ドロワーOPEN::起動設定(前起動);
    printing::内蔵PDF設定(true);
    printing::システムプリンター設定(nullptr);
    ドロワー開済み = 前開済み;
  }
  void 分類(const QString& id, const QString& 名) {
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES (?, '', ?)", {id, 名});
  }
  void 商品(const QString& id, const QString& 名, const QString& 分類) {
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES (?, ?, ?)", {id, 名, 分類});
  }
  std::shared_ptr<printing::記録出力先> 紙() { return 一覧->記録先(レシート名()); }
  QString レシート名() const { return FUNプリンター名取得("レシート"); }
  QByteArray 送信済み() const {
    QFile f(機器);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  // Prints the fixture sale; returns the not-issued flag.
  int16_t 印刷(bool 掛売 = false, bool 割賦 = false, double 税 = 0, double 預り = 0) {
    int16_t 未発行 = 0;
    レシート印刷画面().レシート印刷実行(仕訳, {"P1", "P2", "P3", "P4"}, {2, 1.5, 0, 1}, {1000, 0, 500, -200},
                                {1100, 0, 550, -220}, {1, 1, 1, -1}, 掛売, 割賦, 税, 未発行, 預り);
    return 未発行;
  }
};

QList<記録> 文字(const printing::記録出力先& r) { return r.文字一覧(); }

// The receipt printer on a device file, keeping each text drawn and where.
class 文字を控える直結 : public escpos::直結出力先 {
 public:
  struct 片 {
    QPointF 位置;
    QString 文字列;
    printing::描画書式 書式;
  };
  QList<片> 控え;
  QList<QByteArray> 職;
  文字を控える直結()
      : 直結出力先(QStringLiteral("/dev/usb/lp0"), [this](const QString&, const QByteArray& b) { 職 << b; }) {}
  void 文字(QPointF 位置, const QString& 文字列, const printing::描画書式& 書式) override {
    // A page is kept and drawn when it ends: the text as drawn then.
    if (!保留中() && 書式.フォント名 != "CONTROL") 控え << 片{位置, 文字列, 書式};
    直結出力先::文字(位置, 文字列, 書式);
  }
};

// The shop's name block as the receipt's settings hold it; a line left
// empty is not written.
struct 社名欄 {
  QString 社名, 郵便番号, 住所1, 住所2, 電話;
};

// A receipt on a one-bit printer: the paper's width and the name block.
struct 一ビット行 {
  int 紙幅;
  社名欄 欄;
};

// The rows of a one-bit test: its name block on both widths of paper.
void 一ビット表(const 社名欄& 欄) {
  QTest::addColumn<一ビット行>("行");
  for (const int 幅 : {58, 80}) QTest::newRow(qPrintable(QStringLiteral("%1 mm").arg(幅))) << 一ビット行{幅, 欄};
}

// The fixture's book with the row's name block, and a receipt printer on a
// device file that keeps every text drawn and each job's bytes.
struct 一ビット環境 : 環境 {
  explicit 一ビット環境(const 一ビット行& 行) : 紙幅(行.紙幅) {
    const std::pair<const char*, QString> 欄[] = {{"レシート社名", 行.欄.社名},
                                                   {"レシート郵便番号", 行.欄.郵便番号},
                                                   {"レシート住所1", 行.欄.住所1},
                                                   {"レシート住所2", 行.欄.住所2},
                                                   {"レシート電話", 行.欄.電話}};
    for (const auto& [鍵, 値] : 欄)
      if (!値.isEmpty()) 設定値書込み(鍵, 値);
  }
  // Draws the sale's receipt on the paper, as the device gets it.
  bool 印刷(const レシート::売上内容& 売上) {
    printing::キャンバス c(先);
    return レシート::レシート印刷通常(c, レシート::出力::紙, 売上, 紙幅);
  }
  // Keeps the raster where RECEIPT_RASTER_KEEP names a folder, to be looked at.
  void 控える(const QImage& 印字, const QString& 名) const {
    if (qEnvironmentVariableIsSet("RECEIPT_RASTER_KEEP"))
      印字.save(qEnvironmentVariable("RECEIPT_RASTER_KEEP") + QStringLiteral("/%1-%2.png").arg(名).arg(紙幅));
  }
  const int 紙幅;
  const std::shared_ptr<文字を控える直結> 先 = std::make_shared<文字を控える直結>();
};

// A sale of one line, the receipt's name block and little else.
const レシート::売上内容 一行の売上{仕訳, {"P1"}, {1}, {1000}, {1000}, {1}, false, false, 0, 0};

// The printed lines from the first one that starts with 先頭, each piece as
// "column:text" (columns of 基準 when given, else of the piece's own face);
// control characters left out.
QStringList 行一覧(const printing::記録出力先& r, const QString& 先頭, std::optional<QFont> 基準 = {}) {
  QStringList out;
  double y = -1;
  bool 開始 = false;
  for (const 記録& k : 文字(r)) {
    if (k.書式.フォント名 == "CONTROL") continue;
    if (!開始 && !k.文字列.startsWith(先頭)) continue;
    開始 = true;
    const double w = QFontMetricsF(基準 ? *基準 : k.書式.フォント()).averageCharWidth();
    const QString piece = QStringLiteral("%1:%2").arg(qRound(k.位置.x() / w) + 1).arg(k.文字列);
    if (k.位置.y() != y) out << piece;
    else out.last() += "|" + piece;
    y = k.位置.y();
  }
  return out;
}

QString 制御(const printing::記録出力先& r) {
  QString s;
  for (const 記録& k : 文字(r))
    if (k.書式.フォント名 == "CONTROL") s += k.文字列;
  return s;
}

QFont 基準書体(double r) {
  printing::描画書式 f;
  f.フォント名 = "ＭＳ ゴシック";
  f.フォントサイズ = 8 * r;
  return f.フォント();
}

}  // namespace

Q_DECLARE_METATYPE(一ビット行)

class TestReceipt : public QObject {
  Q_OBJECT
 private slots:
  void normalLayout_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<bool>("掛売");
    QTest::addColumn<bool>("割賦");
    QTest::addColumn<double>("税");
    QTest::addColumn<double>("預り");
    QTest::addColumn<QStringList>("行");
    auto 本体 = [](int c, const QString& 題, QStringList 金額, QStringList 末尾) {
      auto C = [c](int n) { return QString::number(c + n); };
      QStringList l{C(4) + ":令和08年04月15日(水) 14:05", C(10) + ":" + 題, C(7) + ":=====================",
                    "1:食品|" + C(20) + ":   2|" + C(25) + ":" + 金額[0], "1:ＡＢＣＤＥＦＧＨＩＪＫ",
                    "1:食品|" + C(20) + ": 1.5|" + C(25) + ":         ", "1:aＢＣＤＥＦＧＨＩＪＫ", "1:bc",
                    "1:雑貨|" + C(20) + ":  -1|" + C(25) + ":" + 金額[1], "1:ＡＢＣＤＥＦＧＨＩ"};
      for (QString& s : 末尾) s.replace("@", C(25));
      return l + 末尾 + QStringList{"1:お買い上げ有難う御座います。"};
    };
    const QStringList 税抜{"    1,000", "     -200"}, 税込{"    1,100", "     -220"};
    QTest::newRow("blank width is 58, change") << " " << false << false << 0.0 << 1000.0
                                               << 本体(0, "領 収 書", 税抜,
                                                       {"1:合  計|@:      800", "1:お預り|@:    1,000",
                                                        "1:お釣り|@:      200"});
    QTest::newRow("79 is narrow, too little tendered") << "79" << false << false << 0.0 << 500.0
                                                       << 本体(0, "領 収 書", 税抜,
                                                               {"1:合  計|@:      800", "1:お預り|@:      500",
                                                                "1:お釣り|@:     -300"});
    QTest::newRow("tendered equals total") << "0" << false << false << 0.0 << 800.0
                                           << 本体(0, "領 収 書", 税抜, {"1:合  計|@:      800"});
    QTest::newRow("nothing tendered") << "58" << false << false << 0.0 << 0.0
                                      << 本体(0, "領 収 書", 税抜, {"1:合  計|@:      800"});
    QTest::newRow("80 on account, tax inclusive") << "80" << true << false << 100.0 << 1000.0
                                                  << 本体(2, "納 品 書", 税込,
                                                          {"1:合  計|@:      880", "1:内税計|@:      100"});
    QTest::newRow("instalment") << "80" << false << true << 0.0 << 1000.0
                                << 本体(2, "納 品 書", 税抜, {"1:合  計|@:      800"});
  }
  void normalLayout() {
    QFETCH(QString, 紙幅);
    QFETCH(bool, 掛売);
    QFETCH(bool, 割賦);
    QFETCH(double, 税);
    QFETCH(double, 預り);
    QFETCH(QStringList, 行);
    環境 e(普通);
    端末設定値書込み("レシート紙幅", 紙幅);
    端末設定値書込み("レシート速度", "1");  // no effect on a printer that is not a TM-T88
    QCOMPARE(e.印刷(掛売, 割賦, 税, 預り), int16_t(0));
    // Columns in cells of the date line's type (8 × r points, r shrunk on
    // narrow paper to the printable width).
    const QList<記録> t = 文字(*e.紙());
    const auto 日付 = std::find_if(t.begin(), t.end(), [](const 記録& k) { return k.文字列.startsWith("令和"); });
    QVERIFY(日付 != t.end());
    QCOMPARE(行一覧(*e.紙(), "令和", 基準書体(日付->書式.フォントサイズ / 8)), 行);
    QCOMPARE(e.msg.件数(), 0);
    QCOMPARE(e.紙()->一覧.last().種類, 記録::文書終了);
  }

  // The receipt number, the sizes of the type and the block's scale by
  // width; on 58 mm paper the layout's scales at most those, shrunk to the
  // printable width.
  void headerAndSizes_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("r");
    QTest::addColumn<bool>("縮小");
    QTest::newRow("58") << "58" << 0.66 << 1.1 << true;
    QTest::newRow("80") << "80" << 0.9 << 1.4 << false;
  }
  void headerAndSizes() {
    QFETCH(QString, 紙幅);
    QFETCH(double, s);
    QFETCH(double, r);
    QFETCH(bool, 縮小);
    環境 e(普通);
    端末設定値書込み("レシート紙幅", 紙幅);
    e.印刷();
    const QList<記録> t = 文字(*e.紙());
    auto 探す = [&](const QString& s) {
      for (const 記録& k : t)
        if (k.文字列 == s) return k;
      return 記録{};
    };
    const 記録 番号 = 探す(仕訳 + "00");
    if (縮小) {
      const double s2 = 番号.書式.フォントサイズ / 9, r2 = 探す("食品").書式.フォントサイズ / 8;
      QVERIFY2(s2 < s && s2 > 0.8 * s, qPrintable(QString::number(s2)));
      QVERIFY2(r2 < r && r2 > 0.8 * r, qPrintable(QString::number(r2)));
      s = s2;
      r = r2;
    }
    QCOMPARE(番号.位置, QPointF(38 * 90 * s, 13 * 180 * s));
    QCOMPARE(番号.書式.フォントサイズ, 9 * s);
    QCOMPARE(番号.書式.フォント名, QStringLiteral("ＭＳ ゴシック"));
    QCOMPARE(探す("領 収 書").書式.フォントサイズ, 16 * r);
    QCOMPARE(探す("ＡＢＣＤＥＦＧＨＩＪＫ").書式.フォントサイズ, 6 * r);
    QCOMPARE(探す("食品").書式.フォントサイズ, 8 * r);
    // The block is drawn black on white before everything else.
    const 記録 塗 = *std::find_if(e.紙()->一覧.begin(), e.紙()->一覧.end(),
                                 [](const 記録& k) { return k.種類 == 記録::塗り箱; });
    QCOMPARE(塗.書式.色, 0xFFFFFF);
  }

  // Whatever a receipt draws ends inside what the roll prints across (48 mm
  // of a 58 mm roll, 72 of an 80 mm one), with an eight-digit journal number
  // and amounts of seven and eight digits, in both modes.
  void everythingEndsOnThePaper_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<bool>("高速");
    QTest::addColumn<double>("印字幅");  // mm
    QTest::newRow("58") << "58" << false << 48.0;
    QTest::newRow("80") << "80" << false << 72.0;
    QTest::newRow("fast 58") << "58" << true << 48.0;
    QTest::newRow("fast 80") << "80" << true << 72.0;
  }
  void everythingEndsOnThePaper() {
    QFETCH(QString, 紙幅);
    QFETCH(bool, 高速);
    QFETCH(double, 印字幅);
    環境 e;
    端末設定値書込み("レシート紙幅", 紙幅);
    端末設定値書込み("レシート速度", 高速 ? "1" : "0");
    const QString 番号 = "87654321";
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, '2026/12/31 23:59:00', '202612')",
             {番号});
    int16_t 未発行 = 0;
    レシート印刷画面().レシート印刷実行(番号, {"P1", "P4"}, {2, 1}, {9999999, 1234567}, {9999999, 1234567},
                                {1, 1}, false, false, 0, 未発行, 99999999);
    QCOMPARE(未発行, int16_t(0));
    const double 限 = 印字幅 * 1440 / 25.4;
    for (const 記録& k : 文字(*e.紙())) {
      if (k.書式.フォント名 == "CONTROL") continue;
      const double 右 = 描画範囲::文字枠(k).right() - k.書式.原点.x();
      QVERIFY2(右 <= 限, qPrintable(QString("%1 ends at %2 mm").arg(k.文字列).arg(右 * 25.4 / 1440)));
    }
    const double 端 = 描画範囲::端(e.紙()->一覧).x();
    QVERIFY2(端 <= 限, qPrintable(QString("%1 mm").arg(端 * 25.4 / 1440)));
  }

  void fastLayout_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<QStringList>("行");
    QTest::newRow("58") << "58"
                        << QStringList{"1:令和08年04月15日(水) 14:05", "7:納 品 書", "4:=====================",
                                       "1:ＡＢＣＤＥＦＧＨＩ|20:      1,100", "1:ＪＫ",
                                       "1:aＢＣＤＥＦＧＨＩ|20:           ", "1:ＪＫbc",
                                       "1:ＡＢＣＤＥＦＧＨＩ|20:       -220", "1:合  計|20:        880",
                                       "1:内税計|20:        100", "1:お買い上げ有難う御座います。"};
    QTest::newRow("80") << "80"
                        << QStringList{"6:令和08年04月15日(水) 14:05", "13:納 品 書", "10:=====================",
                                       "1:ＡＢＣＤＥＦＧＨＩ|22:    2|30:      1,100", "1:ＪＫ",
                                       "1:aＢＣＤＥＦＧＨＩ|22:  1.5|30:           ", "1:ＪＫbc",
                                       "1:ＡＢＣＤＥＦＧＨＩ|22:   -1|30:       -220", "1:合  計|30:        880",
                                       "1:内税計|30:        100", "1:お買い上げ有難う御座います。"};
  }
  void fastLayout() {
    QFETCH(QString, 紙幅);
    QFETCH(QStringList, 行);
    環境 e;
    端末設定値書込み("レシート紙幅", 紙幅);
    端末設定値書込み("レシート速度", "1");
    QCOMPARE(e.印刷(true, false, 100, 1000), int16_t(0));
    QCOMPARE(行一覧(*e.紙(), "令和"), 行);
    // Below the header everything is in the device fonts.
    QStringList 書体;
    bool 本体 = false;
    for (const 記録& k : 文字(*e.紙())) {
      本体 = 本体 || k.文字列.startsWith("令和");
      if (本体 && !書体.contains(k.書式.フォント名)) 書体 << k.書式.フォント名;
    }
    QCOMPARE(書体, (QStringList{"Japanese11", "Japanese22", "Japanese12", "CONTROL"}));
  }

  // Header kind 1: the shop data as text, no block and no receipt number;
  // each split narrows the lines after it.
  void fastTextHeader() {
    環境 e;
    端末設定値書込み("レシート速度", "1");
    端末設定値書込み("レシート簡易MD", "1");
    設定値書込み("レシート社名", "トレルモント商店本店ABC");  // 23 bytes
    設定値書込み("レシート郵便番号", "");
    設定値書込み("レシート住所1", "東京都千代田区千代田一丁目一番一号ＡＢＣＤＥビル");  // 48 bytes
    設定値書込み("レシート住所2", "ＸＹＺ");
    設定値書込み("レシート電話", "03-0000-0000");
    QCOMPARE(e.印刷(), int16_t(0));
    QStringList 頭;
    for (const 記録& k : 文字(*e.紙())) {
      if (k.文字列.startsWith("令和")) break;
      if (k.書式.フォント名 != "CONTROL") 頭 << k.書式.フォント名 + ":" + k.文字列;
    }
    QCOMPARE(頭, (QStringList{"Japanese22:トレルモント商店本店", "Japanese22:ABC", "Japanese11: ",
                              "Japanese11:東京都千代田区千代田一丁目一番一号ＡＢＣ", "Japanese11:ＤＥビル",
                              "Japanese11:ＸＹＺ", "Japanese11:03-0000-0000"}));
    for (const 記録& k : e.紙()->一覧) QVERIFY(k.種類 != 記録::塗り箱);
  }

  // With the text header the body is back in the size it started in: on
  // each paper width the amounts end inside the printable width.
  void fastTextHeaderBodyStaysOnThePaper_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<double>("印字幅");  // mm
    QTest::newRow("58") << "58" << 48.0;
    QTest::newRow("80") << "80" << 72.0;
  }
  void fastTextHeaderBodyStaysOnThePaper() {
    QFETCH(QString, 紙幅);
    QFETCH(double, 印字幅);
    環境 e;
    端末設定値書込み("レシート紙幅", 紙幅);
    端末設定値書込み("レシート速度", "1");
    端末設定値書込み("レシート簡易MD", "1");
    設定値書込み("レシート社名", "トレルモント商店");
    QCOMPARE(e.印刷(false, false, 100, 10000), int16_t(0));
    double 右端 = 0;
    QString 最右;
    bool 本体 = false;
    for (const 記録& k : 文字(*e.紙())) {
      本体 = 本体 || k.文字列.startsWith("令和");
      if (!本体 || k.書式.フォント名 == "CONTROL") continue;
      const double r = 描画範囲::文字枠(k).right() - k.書式.原点.x();
      if (r > 右端) {
        右端 = r;
        最右 = k.文字列.trimmed();
      }
    }
    QVERIFY2(右端 <= 印字幅 * 1440 / 25.4, qPrintable(QString("%1 mm").arg(右端 * 25.4 / 1440)));
    QVERIFY2(QRegularExpression("^-?[0-9,]+$").match(最右).hasMatch(), qPrintable(最右));  // an amount
  }

  void startCharacterOnceAfterStartUp() {
    環境 e;
    端末設定値書込み("レシート初回印刷FLAG", "0");
    e.印刷();
    QCOMPARE(制御(*e.紙()), QStringLiteral("g6"));
    QCOMPARE(文字(*e.紙()).first().文字列, QStringLiteral("g"));
    QCOMPARE(FUN端末設定値読込み("レシート初回印刷FLAG"), QStringLiteral("1"));
    e.印刷();
    QCOMPARE(制御(*e.紙()), QStringLiteral("g66"));
    QCOMPARE(e.送信済み(), 初期 + 切断 + 切断);
  }

  // A receipt printer behind a driver queue (the print server's own: the
  // A4 driver and cups-pdf) would print each command as a blank page: none
  // is sent, the receipt itself prints, and the first receipt of the run
  // says so once.
  void driverQueueTakingNoRawJobsGetsNoCommands_data() {
    QTest::addColumn<bool>("pdf");
    QTest::newRow("A4 driver queue") << false;
    QTest::newRow("cups-pdf queue") << true;
  }
  void driverQueueTakingNoRawJobsGetsNoCommands() {
    QFETCH(bool, pdf);
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    const QString q = pdf ? testsupport::PDF待ち行列作成("rcptdrv") : testsupport::A4待ち行列作成("rcptdrv");
    testsupport::待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    環境 e(q);
    e.一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主", q}, "主");
    printing::システムプリンター設定(e.一覧);
    receipt_device::送り先設定([](const QString& n) {
      receipt_device::送り先 d;
      if (n != "主") d.待ち行列 = n;
      return d;
    });
    端末設定値書込み("レシート初回印刷FLAG", "0");
    端末設定値書込み("ドロワー開く", "1");
    端末設定値書込み("ドロワー種", "DKD");
    QCOMPARE(e.印刷(), int16_t(0));
    QCOMPARE(e.印刷(), int16_t(0));
    QCOMPARE(e.msg.本文一覧(), QStringList{"レシートプリンター [ " + q + " ] は 制御コマンドを 受け付けません\r"
                                           "開始文字・用紙カット・ドロワーの 信号は 送りません"});
    QCOMPARE(e.msg.記録().first().形式, msgbox::vbOKOnly + msgbox::vbInformation);
    int 終了 = 0;
    for (const 記録& k : e.紙()->一覧) 終了 += k.種類 == 記録::文書終了;
    QCOMPARE(終了, 2);
    QCOMPARE(e.送信済み(), QByteArray());
  }

  void closingCharacterAndDrawer_data() {
    QTest::addColumn<QString>("開く");
    QTest::addColumn<QString>("種");
    QTest::addColumn<QString>("済み");
    QTest::addColumn<QString>("末");
    QTest::addColumn<QByteArray>("送信");
    QTest::addColumn<QStringList>("起動");
    QTest::addColumn<QString>("済み後");
    QTest::newRow("DKD opens on the printer") << "1" << "DKD" << "" << "B" << 開放 + 切断 << QStringList{} << "";
    QTest::newRow("DKD with blanks") << "1" << " DKD " << "" << "B" << 開放 + 切断 << QStringList{} << "";
    QTest::newRow("USB starts the program") << "1" << "USB" << "" << "6" << 切断 << QStringList{"ulmaro OPEN"} << "";
    QTest::newRow("lower-case dkd is USB") << "1" << "dkd" << "" << "6" << 切断 << QStringList{"ulmaro OPEN"} << "";
    QTest::newRow("already open") << "1" << "DKD" << "開済み" << "6" << 切断 << QStringList{} << "開済み";
    QTest::newRow("drawer off") << "0" << "DKD" << "" << "6" << 切断 << QStringList{} << "";
    QTest::newRow("no row") << "" << "DKD" << "" << "6" << 切断 << QStringList{} << "";
  }
  void closingCharacterAndDrawer() {
    QFETCH(QString, 開く);
    QFETCH(QString, 種);
    QFETCH(QString, 済み);
    QFETCH(QString, 末);
    QFETCH(QByteArray, 送信);
    QFETCH(QStringList, 起動);
    QFETCH(QString, 済み後);
    環境 e;
    if (!開く.isEmpty()) 端末設定値書込み("ドロワー開く", 開く);
    端末設定値書込み("ドロワー種", 種);
    ドロワー開済み = 済み;
    QCOMPARE(e.印刷(), int16_t(0));
    QCOMPARE(制御(*e.紙()), 末);
    // On a line of its own after the thank-you line and two empty ones.
    const QList<記録> t = 文字(*e.紙());
    QCOMPARE(t.last().文字列, 末);
    QCOMPARE(t.last().位置.x(), 0.0);
    QCOMPARE(t[t.size() - 2].文字列, QStringLiteral("お買い上げ有難う御座います。"));
    QCOMPARE(e.送信済み(), 送信);
    QCOMPARE(e.起動記録, 起動);
    QCOMPARE(ドロワー開済み, 済み後);
  }

  // Whatever keeps the receipt from coming out sets the not-issued flag.
  void everyFailureSetsNotIssued_data() {
    QTest::addColumn<QString>("場合");
    QTest::addColumn<QString>("本文");
    QTest::addColumn<int>("音");
    const QString 題 = "レシートを 発行できませんでした\r\r";
    QTest::newRow("not registered") << "未登録" << 題 + "レシート用のプリンターが登録されてません" << 0;
    QTest::newRow("not installed") << "未導入" << 題 + "レシート用の プリンター[ EPSON TM-T88IV ]が 見付かりません" << 0;
    QTest::newRow("not answering") << "無応答"
                                   << "プリンターが異常です。\r\rレシートプリンターを点検して下さい\r\r"
                                      "プリンター [ " + TM + " ] が 印刷を 受け付けません\r\rレシートは 発行されていません"
                                   << 1;
    QTest::newRow("device does not open") << "開かない" << "" << 1;
    QTest::newRow("start character") << "開始文字" << "" << 0;
    QTest::newRow("page") << "頁" << "頁が開けません\r\r" + レシート::未発行の案内 << 0;
    QTest::newRow("closing character") << "終了文字" << "" << 0;
  }
  void everyFailureSetsNotIssued() {
    QFETCH(QString, 場合);
    QFETCH(QString, 本文);
    QFETCH(int, 音);
    環境 e(場合 == "未登録" ? "" : 場合 == "未導入" ? "EPSON TM-T88IV" : TM);
    testsupport::BeepCounter beeps;
    int 開始回数 = 0;
    if (場合 == "無応答" || 場合 == "頁")
      e.一覧->記録先(TM)->開始時 = [&] {
        // The probe is the first job; the page fails at the second.
        if (場合 == "無応答" || ++開始回数 == 2) throw printing::印刷エラー(482, "頁が開けません");
      };
    if (場合 == "開始文字") 端末設定値書込み("レシート初回印刷FLAG", "0");
    if (場合 == "開始文字" || 場合 == "終了文字") e.機器 = e.books.root() + "/無い/lp0";
    // A FIFO no one reads, as a serial port without carrier: it never opens.
    if (場合 == "開かない") {
      e.機器 = e.books.root() + "/ttyUSB0";
      QCOMPARE(::mkfifo(QFile::encodeName(e.機器).constData(), 0600), 0);
      プリンター名保存("主", "", "", "", "", e.機器);
    }
    QCOMPARE(e.印刷(), int16_t(1));
    QCOMPARE(e.msg.件数(), 1);
    if (本文.isEmpty()) QVERIFY(e.msg.本文一覧().first().contains(e.機器));
    else QCOMPARE(e.msg.本文一覧().first(), 本文);
    if (場合 == "開かない")
      QVERIFY2(e.msg.本文一覧().first().startsWith("プリンターが異常です。\r\rレシートプリンターを点検して下さい\r\r"
                                                   "レシートプリンター[ " + e.機器 + " ]に 送れません") &&
                   e.msg.本文一覧().first().endsWith("\r\rレシートは 発行されていません"),
               qPrintable(e.msg.本文一覧().first()));
    QCOMPARE(e.msg.記録().first().形式, 0);
    QCOMPARE(beeps.count, 音);
    if (場合 == "開始文字") QCOMPARE(e.紙()->一覧.last().種類, 記録::文書破棄);
    // A receipt that did not come out is said not issued.
    if (場合 == "開始文字") QVERIFY2(e.msg.本文一覧().first().endsWith("\r\r" + レシート::未発行の案内), qPrintable(e.msg.本文一覧().first()));
    // The main printer is the current one again.
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主"));
  }

  // Another workstation holding the book: the receipt printer's settings
  // cannot be read, or the first receipt's flag cannot be written. No
  // receipt, and the box says so in the shop's words.
  void bookHeldAtTheReceipt_data() {
    QTest::addColumn<bool>("reads");
    QTest::newRow("settings read") << true;
    QTest::newRow("first receipt's flag") << false;
  }
  void bookHeldAtTheReceipt() {
    QFETCH(bool, reads);
    環境 e;
    端末設定値書込み("レシート初回印刷FLAG", "0");
    {
      testsupport::他端末の占有 占有(reads ? testsupport::他端末の占有::排他 : testsupport::他端末の占有::書込み);
      QCOMPARE(e.印刷(), int16_t(1));
    }
    QCOMPARE(e.msg.件数(), 1);
    const msgbox::Request m = e.msg.記録().first();
    QVERIFY2(m.本文.startsWith("他の端末が 帳簿データを 使用中です"), qPrintable(m.本文));
    QVERIFY2(!m.本文.contains(testsupport::技術文()), qPrintable(m.本文));
    QVERIFY(m.詳細.contains("locked"));
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主"));
  }

  // The job's paper is the receipt printer's roll of the receipt's width, in
  // both modes; afterwards the printer's paper is as it was, also when the
  // receipt printer is the main one and keeps its state.
  void receiptGoesOnTheRoll_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<bool>("高速");
    QTest::addColumn<double>("ロール");
    QTest::newRow("blank is 58") << "" << false << 58.0;
    QTest::newRow("80") << "80" << false << 80.0;
    QTest::newRow("fast 58") << "58" << true << 58.0;
    QTest::newRow("fast 112") << "112" << true << 112.0;
  }
  void receiptGoesOnTheRoll() {
    QFETCH(QString, 紙幅);
    QFETCH(bool, 高速);
    QFETCH(double, ロール);
    環境 e;
    if (!紙幅.isEmpty()) 端末設定値書込み("レシート紙幅", 紙幅);
    端末設定値書込み("レシート速度", 高速 ? "1" : "0");
    主プリンター名 = TM;
    QCOMPARE(e.印刷(), int16_t(0));
    const QList<記録>& a = e.紙()->一覧;
    const auto 開始 = std::find_if(a.rbegin(), a.rend(), [](const 記録& k) { return k.種類 == 記録::文書開始; });
    QVERIFY(開始 != a.rend());
    QCOMPARE(開始->用紙.ロール幅, ロール);
    QCOMPARE(a.last().種類, 記録::文書終了);
    QCOMPARE(printing::Printer().DeviceName(), TM);
    QCOMPARE(printing::Printer().ロール紙幅, 0.0);
  }

  // The rule under the title starts below the title's cell, and no text of
  // the body crosses another.
  void ruleStaysOffTheTitle_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::addColumn<bool>("高速");
    QTest::newRow("58") << "58" << false;
    QTest::newRow("80") << "80" << false;
    QTest::newRow("fast 58") << "58" << true;
    QTest::newRow("fast 80") << "80" << true;
  }
  void ruleStaysOffTheTitle() {
    QFETCH(QString, 紙幅);
    QFETCH(bool, 高速);
    環境 e;
    端末設定値書込み("レシート紙幅", 紙幅);
    端末設定値書込み("レシート速度", 高速 ? "1" : "0");
    e.印刷();
    QList<記録> 本体;
    for (const 記録& k : 文字(*e.紙()))
      if (k.書式.フォント名 != "CONTROL" && (!本体.isEmpty() || k.文字列.startsWith("令和"))) 本体 << k;
    const auto 探す = [&](const QString& t) {
      return *std::find_if(本体.begin(), 本体.end(), [&](const 記録& k) { return k.文字列 == t; });
    };
    const QRectF 題 = 描画範囲::文字枠(探す("領 収 書"));
    const QRectF 線 = 描画範囲::文字枠(探す("====================="));
    QVERIFY2(線.top() >= 題.bottom(), qPrintable(QString("%1 < %2").arg(線.top()).arg(題.bottom())));
    QVERIFY(線.left() < 題.right() && 題.left() < 線.right());  // right under it
    for (qsizetype i = 0; i < 本体.size(); ++i)
      for (qsizetype j = i + 1; j < 本体.size(); ++j)
        QVERIFY2(!描画範囲::文字枠(本体[i]).intersects(描画範囲::文字枠(本体[j])),
                 qPrintable(本体[i].文字列 + " / " + 本体[j].文字列));
  }

  // The built-in printer as the receipt printer: one file whose page is the
  // roll's width and as long as the receipt, and one word of where it is,
  // without a box to answer.
  void receiptOnThePdfPrinter_data() {
    QTest::addColumn<QString>("紙幅");
    QTest::newRow("58") << "58";
    QTest::newRow("80") << "80";
  }
  void receiptOnThePdfPrinter() {
    QFETCH(QString, 紙幅);
    環境 e(普通);
    端末設定値書込み("レシート紙幅", 紙幅);
    e.印刷();  // the same receipt recorded, for how far it reaches
    const QPointF 端 = 描画範囲::端(e.紙()->一覧);
    QVERIFY(端.y() > 2000);
    printing::内蔵PDF設定(true);
    プリンター名保存("主", "", "", "", "", printing::内蔵PDF名);
    QStringList 案内;
    const printing::案内先 元案内 = printing::箱なし案内設定([&](const QString& s) { 案内 << s; });
    const int16_t 未発行 = e.印刷();
    printing::箱なし案内設定(元案内);
    QCOMPARE(未発行, int16_t(0));
    const QStringList files = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(files.size(), qsizetype(1));
    const QString path = printing::PDFフォルダ() + files[0];
    QCOMPARE(e.msg.件数(), 0);
    QCOMPARE(案内, QStringList{"印刷内容を次のファイルに保存しました。 " + path});
    const QList<QSizeF> 頁 = testsupport::PDF頁寸法(path);
    QCOMPARE(頁.size(), qsizetype(1));
    const QSizeF 期待(紙幅.toDouble() * 72 / 25.4, (240 + 端.y() + 240) / 20);
    QVERIFY2(testsupport::ほぼ同じ(頁[0], 期待),
             qPrintable(QString("%1 x %2, not %3 x %4").arg(頁[0].width()).arg(頁[0].height()).arg(期待.width()).arg(期待.height())));
    if (qEnvironmentVariableIsSet("RECEIPT_PDF_KEEP"))
      QFile::copy(path, qEnvironmentVariable("RECEIPT_PDF_KEEP") + "/receipt-" + 紙幅 + ".pdf");
  }

  // A receipt printer on a device file gets the drawn receipt as ESC/POS
  // raster at its own resolution: the start character, the job (ESC @ and
  // the GS v 0 bands of the receipt the image target draws one bit a dot),
  // the cut.
  void deviceFileGetsTheReceiptAsRaster_data() {
    QTest::addColumn<int>("紙幅");
    QTest::addColumn<int>("ドット");
    QTest::newRow("80 mm") << 80 << 576;
    QTest::newRow("58 mm") << 58 << 384;
  }
  void deviceFileGetsTheReceiptAsRaster() {
    QFETCH(int, 紙幅);
    QFETCH(int, ドット);
    環境 e;
    QFile f(e.機器);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    プリンター名保存("主", "", "", "", "", e.機器);
    端末設定値書込み("レシート紙幅", QString::number(紙幅));
    端末設定値書込み("レシート速度", "1");
    端末設定値書込み("レシート初回印刷FLAG", "0");
    // Amounts of eight digits and more, the widest the layout takes.
    const レシート::売上内容 高額{仕訳, {"P1", "P4"}, {2, 1}, {9999999, 1234567}, {9999999, 1234567}, {1, 1}, false, false, 0,
                              99999999};
    int16_t 未発行 = 0;
    レシート印刷画面().レシート印刷実行(高額.仕訳番号, 高額.商品ID, 高額.数量, 高額.税抜金額, 高額.税込金額, 高額.貸借区分,
                                false, false, 0, 未発行, 高額.預り金額);
    QCOMPARE(未発行, int16_t(0));
    QCOMPARE(e.msg.件数(), 0);
    const QByteArray b = e.送信済み();
    QVERIFY(!b.contains("%PDF"));
    QVERIFY(b.startsWith(初期 + 初期 + QByteArray::fromHex("1d763000")));
    QVERIFY(b.endsWith(切断));
    const QImage 復号 = escpos::ラスター復号(b);
    QCOMPARE(復号.width(), ドット);

    // The same receipt drawn by the image target at 203 dpi, one bit a dot.
    端末設定値書込み("レシート初回印刷FLAG", "0");
    receipt_device::送り先設定([](const QString&) { return receipt_device::送り先{}; });
    // Twice as wide as the printer's dots: what falls beyond them would be
    // lost on the paper, the end of an amount or of the receipt number.
    auto 画 = std::make_shared<testsupport::無補間出力先>(
        QSizeF(2 * ドット * escpos::ドット, 復号.height() * escpos::ドット), escpos::ドット);
    printing::キャンバス c(画);
    QVERIFY(レシート::レシート印刷通常(c, レシート::出力::紙, 高額, 紙幅));
    const QImage 全体 = escpos::二値化(画->ページ(1).copy(0, 0, 2 * ドット, 復号.height()));
    QCOMPARE(復号.convertToFormat(QImage::Format_RGB32), 全体.copy(0, 0, ドット, 復号.height()).convertToFormat(QImage::Format_RGB32));
    for (int y = 0; y < 全体.height(); ++y)
      for (int x = ドット; x < 全体.width(); ++x)
        QVERIFY2(全体.pixelIndex(x, y) == 0, qPrintable(QString("ink at %1, %2 beyond %3 dots").arg(x).arg(y).arg(ドット)));
    QVERIFY(復号.height() > 300);
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主"));
  }

  // Every character of the receipt on a one-bit printer keeps its strokes:
  // the shop's name block in the Mincho face (森田 not 森山, 千代田 not 千代山,
  // the hyphens of the postal code and the telephone), the gothic body, its
  // amounts and its separators. Each text is checked against itself drawn
  // one bit a dot.
  void everyStrokeOfTheReceiptPrints_data() {
    一ビット表({"森田商店", "〒101-0047", "東京都千代田区内神田一丁目", "千代田ビル二階", "TEL 03-1234-5678"});
  }
  void everyStrokeOfTheReceiptPrints() {
    QFETCH(一ビット行, 行);
    一ビット環境 e(行);
    const レシート::売上内容 売上{仕訳, {"P1", "P4"}, {2, 1}, {1234567, -8900}, {1234567, -8900}, {1, 1}, false, false, 0,
                              1300000};
    QVERIFY(e.印刷(売上));
    QCOMPARE(e.先->職.size(), qsizetype(1));
    const QImage 印字 = escpos::ラスター復号(e.先->職[0]);
    QCOMPARE(印字.width(), escpos::印字幅(e.紙幅));
    e.控える(印字, "receipt-raster");
    QStringList 見た, 欠けた;
    for (const auto& k : std::as_const(e.先->控え)) {
      QImage 見本(印字.size(), QImage::Format_RGB32);
      見本.fill(Qt::white);
      // in the face the dots keep (a small Mincho is drawn in the gothic face)
      testsupport::無補間文字(見本, k.位置, k.文字列, printing::一ビット書式(k.書式, escpos::ドット), escpos::ドット);
      const QList<QPoint> 欠け = testsupport::欠けた点(印字, 見本);
      if (!欠け.isEmpty())
        欠けた << QString("%1 (%2, %3 pt): %4 dots lost, the first at %5, %6")
                      .arg(k.文字列, k.書式.フォント名)
                      .arg(k.書式.フォントサイズ)
                      .arg(欠け.size())
                      .arg(欠け[0].x())
                      .arg(欠け[0].y());
      見た << k.文字列.trimmed();
    }
    QVERIFY2(欠けた.isEmpty(), qPrintable(欠けた.join(" / ")));
    for (const QString t : {"森田商店", "〒101-0047", "東京都千代田区内神田一丁目", "千代田ビル二階", "TEL 03-1234-5678",
                             "=====================", "1,234,567", "-8,900", "1,225,667"})
      QVERIFY2(見た.contains(t), qPrintable(t + " not in " + 見た.join(" / ")));
  }

  // Every digit of the shop's name block keeps its shape on a one-bit
  // printer: the flag of a "1" (03-1234, not 03-l234), the bars of the
  // others, each checked against its outline drawn finely.
  void nameBlockDigitsKeepTheirShapes_data() {
    一ビット表({"森田商店", "〒101-0047", "千代田区内神田1-2-3", "千代田ビル4567号", "TEL 03-1234-5678"});
  }
  void nameBlockDigitsKeepTheirShapes() {
    QFETCH(一ビット行, 行);
    一ビット環境 e(行);
    QVERIFY(e.印刷(一行の売上));
    QCOMPARE(e.先->職.size(), qsizetype(1));
    const QImage 印字 = escpos::ラスター復号(e.先->職[0]);
    e.控える(印字, "receipt-digits");
    QStringList 欠けた;
    int 数字 = 0;
    for (const auto& k : std::as_const(e.先->控え)) {
      if (k.書式.フォント名 != "ＭＳ 明朝") continue;  // the name block's lines
      // the face the dots are drawn in
      const printing::描画書式 描く = printing::一ビット書式(k.書式, escpos::ドット);
      const QFontMetricsF m(描く.フォント());
      for (qsizetype i = 0; i < k.文字列.size(); ++i) {
        const QChar ch = k.文字列[i];
        if (!ch.isDigit()) continue;
        ++数字;
        const QPointF 位置(k.位置.x() + m.horizontalAdvance(k.文字列.left(i)), k.位置.y());
        const QList<QPoint> 欠け = testsupport::形の欠け(印字, 位置, QString(ch), 描く, escpos::ドット, 3);
        if (!欠け.isEmpty())
          欠けた << QString("%1 of %2 (%3 pt): %4 dots lost, at %5, %6")
                        .arg(ch)
                        .arg(k.文字列)
                        .arg(k.書式.フォントサイズ)
                        .arg(欠け.size())
                        .arg(欠け[0].x())
                        .arg(欠け[0].y());
      }
    }
    QCOMPARE(数字, 24);
    QVERIFY2(欠けた.isEmpty(), qPrintable(欠けた.join(" / ")));
  }

  // The name block's "1" keeps its flag wherever on the dots it falls: in
  // each size the block's lines print in at 58 and 80 mm, drawn at eight
  // positions an eighth of a dot apart, the "1" has ink left of its stem in
  // its top third, which an "l" has not.
  void nameBlockOneKeepsItsFlag_data() { 一ビット表({"森田商店", "〒101-0047", "", "", "TEL 03-1234-5678"}); }
  void nameBlockOneKeepsItsFlag() {
    QFETCH(一ビット行, 行);
    一ビット環境 e(行);
    const int 紙幅 = e.紙幅;
    QSet<double> 大きさ;
    QVERIFY(e.印刷(一行の売上));
    for (const auto& k : std::as_const(e.先->控え))
      if (k.書式.フォント名 == "ＭＳ 明朝") 大きさ.insert(k.書式.フォントサイズ);
    QVERIFY(!大きさ.isEmpty());
    QStringList 旗なし;
    for (const double pt : std::as_const(大きさ)) {
      auto 先 = std::make_shared<文字を控える直結>();
      printing::キャンバス c(先);
      c.ロール紙幅 = 紙幅;
      c.FontName = "ＭＳ 明朝";
      c.FontSize = pt;
      const double 間 = 40 * escpos::ドット;
      for (int i = 0; i < 8; ++i) {
        c.CurrentX = i * (間 + escpos::ドット / 8);
        c.CurrentY = 0;
        c.Print("1", printing::行末::継続);
      }
      c.EndDoc();
      QCOMPARE(先->職.size(), qsizetype(1));
      const QImage 印字 = escpos::ラスター復号(先->職[0]);
      for (int i = 0; i < 8; ++i) {
        const int x0 = int(i * (間 + escpos::ドット / 8) / escpos::ドット), x1 = std::min(印字.width(), x0 + 38);
        if (!testsupport::旗あり(印字, x0, x1)) 旗なし << QString("%1 pt at %2/8 of a dot").arg(pt).arg(i);
      }
    }
    QVERIFY2(旗なし.isEmpty(), qPrintable(旗なし.join(" / ")));
  }

  // A receipt printer's device that stops taking bytes (a FIFO whose reader
  // no longer reads, one page of buffer): the box says the printer is at
  // fault, names the device, and whether the receipt may be cut short or
  // was not issued at all; the system's reason is behind the detail
  // button. The device holds whole raster bands only.
  void deviceThatStopsTakingBytes_data() {
    QTest::addColumn<bool>("満杯");
    QTest::addColumn<QString>("結果");
    QTest::newRow("stops in the receipt") << false << "レシートは 最後まで 印刷されていないかもしれません";
    QTest::newRow("full before it") << true
                                    << "レシートは 発行されていません\rプリンターの 電源と 接続を 確かめてから 再発行して下さい";
  }
  void deviceThatStopsTakingBytes() {
    QFETCH(bool, 満杯);
    QFETCH(QString, 結果);
    環境 e;
    e.機器 = e.books.root() + "/lp0";
    QCOMPARE(::mkfifo(QFile::encodeName(e.機器).constData(), 0600), 0);
    const int 読み手 = ::open(QFile::encodeName(e.機器).constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    QVERIFY(読み手 >= 0);
    QVERIFY(::fcntl(読み手, F_SETPIPE_SZ, 4096) >= 0);
    if (満杯)
      while (::write(読み手, "x", 1) == 1) {
      }
    プリンター名保存("主", "", "", "", "", e.機器);
    const int16_t 未発行 = e.印刷();
    QByteArray 中身(1 << 16, 0);
    const ssize_t n = ::read(読み手, 中身.data(), size_t(中身.size()));
    ::close(読み手);
    QCOMPARE(未発行, int16_t(1));
    QCOMPARE(e.msg.本文一覧(), QStringList{"プリンターが異常です。\r\rレシートプリンターを点検して下さい\r\r"
                                           "レシートプリンター[ " + e.機器 + " ]に 送れません\r\r" + 結果});
    QVERIFY2(e.msg.記録().first().詳細.contains("3秒待っても受け付けません"), qPrintable(e.msg.記録().first().詳細));
    if (満杯) return;
    QVERIFY(n > 0);
    中身.truncate(n);
    // ESC @ and whole bands after it.
    QVERIFY(中身.startsWith(初期 + QByteArray::fromHex("1d763000")));
    qsizetype i = 初期.size();
    while (i + 8 <= 中身.size() && 中身.mid(i, 4) == QByteArray::fromHex("1d763000"))
      i += 8 + qsizetype(uchar(中身[i + 4]) | uchar(中身[i + 5]) << 8) * (uchar(中身[i + 6]) | uchar(中身[i + 7]) << 8);
    QCOMPARE(i, 中身.size());
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主"));
  }

  // The receipt printer switched off behind a raw queue (a closed port): the
  // receipt is cancelled in the queue, so the receipt said not issued never
  // prints later and no drawer pulse is left to open the drawer by itself.
  // The box says so and what the shop does next.
  void receiptPrinterSwitchedOff() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    quint16 閉じた = 9;
    {
      QTcpServer s;
      if (s.listen(QHostAddress::LocalHost)) 閉じた = s.serverPort();
    }
    const QString q = testsupport::生待ち行列作成("rcptoff", 閉じた);
    testsupport::待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    環境 e(q);
    e.一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主", q}, "主");
    printing::システムプリンター設定(e.一覧);
    receipt_device::送り先設定([](const QString& n) {
      receipt_device::送り先 d;
      if (n != "主") d.待ち行列 = n;
      return d;
    });
    const testsupport::暫定 仮(receipt_device::生待ち行列判定設定, [q](const QString& n) { return n == q; });
    端末設定値書込み("ドロワー開く", "1");
    端末設定値書込み("ドロワー種", "DKD");
    QCOMPARE(e.印刷(), int16_t(1));
    QCOMPARE(e.msg.本文一覧(), QStringList{"プリンターが異常です。\r\rレシートプリンターを点検して下さい\r\r"
                                           "プリンター [ " + q + " ] に つながりません。\r電源と 接続を 確かめて下さい\r"
                                           "印刷は 取り消しました\r\rレシートは 発行されていません\r"
                                           "プリンターの 電源と 接続を 確かめてから 再発行して下さい"});
    QCOMPARE(testsupport::未完了ジョブ一覧(q), QList<int>{});
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(1));
    QCOMPARE(printing::Printer().DeviceName(), QStringLiteral("主"));
  }

  // The same receipt printed again (re-issued) while the first still waits
  // in its raw queue, behind a job its printer has not finished: a question
  // first, as for a page; No sends neither the receipt nor its closing cut,
  // Yes sends both.
  void receiptIssuedAgainWhileTheFirstWaitsAsks() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    testsupport::読まない受信 受け手;
    QVERIFY(受け手.ok());
    const QString q = testsupport::生待ち行列作成("rcptwait", 受け手.ポート());
    testsupport::待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    QTemporaryDir 置場;
    // More than the connection's buffers hold: the backend stays sending.
    QFile f(置場.path() + "/前");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(32 << 20, '\n'));
    f.close();
    QVERIFY(testsupport::CUPS操作("lp", {"-d", q, "-o", "raw", f.fileName()}));
    QTRY_COMPARE_WITH_TIMEOUT(print_queue::状態取得(q).状態番号, 4, 30000);
    const int 前追跡 = print_queue::追跡時間設定(1000);
    const auto 戻す = qScopeGuard([&] { print_queue::追跡時間設定(前追跡); });
    環境 e(q);
    e.一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主", q}, "主");
    printing::システムプリンター設定(e.一覧);
    receipt_device::送り先設定([](const QString& n) {
      receipt_device::送り先 d;
      if (n != "主") d.待ち行列 = n;
      return d;
    });
    const testsupport::暫定 仮(receipt_device::生待ち行列判定設定, [q](const QString& n) { return n == q; });
    QCOMPARE(e.印刷(), int16_t(0));
    QCOMPARE(e.msg.件数(), 0);
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(3));  // the one ahead, the receipt, the cut
    const QString 問い = "前の 印刷が まだ 終わっていません。\r\rもう一度 印刷しますか";
    e.msg.答え({msgbox::vbNo});
    QCOMPARE(e.印刷(), int16_t(0));
    QCOMPARE(e.msg.本文一覧(), QStringList{問い});
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(3));
    e.msg.消去();
    e.msg.答え({msgbox::vbYes});
    QCOMPARE(e.印刷(), int16_t(0));
    QCOMPARE(e.msg.本文一覧(), QStringList{問い});
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(5));
  }

  void deviceFileNotThereIsNotInstalled() {
    環境 e;
    const QString 名 = e.books.root() + "/無い/lp0";
    プリンター名保存("主", "", "", "", "", 名);
    QCOMPARE(e.印刷(), int16_t(1));
    QCOMPARE(e.msg.本文一覧(),
             QStringList{"レシートを 発行できませんでした\r\rレシート用の プリンター[ " + 名 + " ]が 見付かりません"});
  }

  // The fast mode on a raw queue is ESC/POS text: Shift-JIS in kanji mode,
  // the device fonts' sizes, the columns of the layout; no picture at all.
  void fastModeOnARawQueueIsText() {
    環境 e;
    const testsupport::暫定 仮(receipt_device::生待ち行列判定設定, [](const QString& n) { return n == TM; });
    端末設定値書込み("レシート紙幅", "80");
    端末設定値書込み("レシート速度", "1");
    端末設定値書込み("レシート簡易MD", "1");
    const int16_t 未発行 = e.印刷();
    QCOMPARE(未発行, int16_t(0));
    QVERIFY(e.紙()->一覧.isEmpty());
    const QByteArray b = e.送信済み();
    QVERIFY(!b.contains("%PDF"));
    QVERIFY(!b.contains(QByteArray::fromHex("1d7630")));
    QVERIFY(b.startsWith(初期 + QByteArray::fromHex("1d50cbcb") + escpos::漢字モード()));
    const QByteArray 普 = escpos::文字サイズ({1, 1}), 大 = escpos::文字サイズ({2, 2}), 縦 = escpos::文字サイズ({1, 2});
    // The title at column 13 in double size.
    QVERIFY(b.contains(普 + QByteArray(12, ' ') + 大 + cp932::符号化("領 収 書")));
    QVERIFY(b.contains(普 + cp932::符号化("ＡＢＣＤＥＦＧＨＩ")));
    // The total in double height with its amount at column 30.
    QVERIFY(b.contains(縦 + cp932::符号化("合  計") + 普 + QByteArray(23, ' ') + 縦 + "        800"));
    QVERIFY(b.contains(普 + cp932::符号化("お買い上げ有難う御座います。")));
    QVERIFY(b.endsWith(escpos::漢字モード解除() + 切断));
  }

  void lookupsBindTheirKeys() {
    環境 e;
    QCOMPARE(レシート::FUN商品名("P1' OR '1'='1"), QString());
    QCOMPARE(レシート::FUN品種名2("P4"), QStringLiteral("雑貨"));
    QCOMPARE(レシート::FUN仕訳した日付(仕訳), QStringLiteral("2026/04/15 14:05:00"));
  }
};

TRELMONT_TEST_MAIN(TestReceipt)
#include "tst_receipt.moc"
