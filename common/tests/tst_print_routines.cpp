#include <QtTest>

#include <QTemporaryDir>

#include "common/globals.h"
#include "common/print_routines.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "platform/ui/qprinter_target.h"
#include "tests/support/cups_queues.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using namespace printing;

namespace {

struct 印字 {
  QString 文字列;
  QPointF 位置;
  double サイズ;
};

QList<印字> 印字一覧(const 記録出力先& r) {
  QList<印字> out;
  for (const 記録& k : r.文字一覧()) out.append({k.文字列, k.位置, k.書式.フォントサイズ});
  return out;
}

// The recorded lines are `lines`, one 12-point row (240 twips) below the other from (x, y).
void 行照合(const 記録出力先& r, const QStringList& lines, double x, double y) {
  const QList<印字> got = 印字一覧(r);
  QCOMPARE(got.size(), lines.size());
  for (int i = 0; i < got.size(); ++i) {
    QCOMPARE(got[i].文字列, lines[i]);
    QCOMPARE(got[i].位置, QPointF(x, y + 240 * i));
  }
}

}  // namespace

class TestPrintRoutines : public QObject {
  Q_OBJECT

  std::shared_ptr<記録プリンター一覧> 一覧_;

  // The program's printer on a recording, or a preview picture: the
  // routines must act the same on both.
  struct 対象 {
    キャンバス* 印字先;
    std::unique_ptr<キャンバス> 所有;
    std::shared_ptr<記録出力先> 記録;
  };
  対象 対象作成(bool preview) {
    if (preview) {
      auto c = std::make_unique<キャンバス>(std::make_shared<プレビュー出力先>(QSizeF(9000, 3000)));
      キャンバス* p = c.get();
      return {p, std::move(c), nullptr};
    }
    return {&Printer(), nullptr, 一覧_->記録先("主")};
  }

 private slots:
  void initTestCase() { フォント置換(); }

  void init() {
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"主", "控え"}, "主");
    システムプリンター設定(一覧_);
  }
  void cleanup() {
    システムプリンター設定(nullptr);
    点検時計設定({});
    主プリンター名.clear();
  }

  void fittedPrint_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("kind");   // 分割区分 afterwards (the caller put in 7)
    QTest::addColumn<int>("split");  // 分割バイト幅 afterwards (20 given)
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<double>("size");
    for (const bool preview : {false, true}) {
      const char* on = preview ? "preview: " : "printer: ";
      QTest::addRow("%s14 bytes as it is", on) << preview << "ABCDあいうえお" << 7 << 20
                                               << QStringList{"ABCDあいうえお"} << 12.0;
      QTest::addRow("%s16 bytes as it is", on) << preview << "ABCDEFGHIJKLMNOP" << 7 << 20
                                               << QStringList{"ABCDEFGHIJKLMNOP"} << 12.0;
      QTest::addRow("%s17 bytes shrunk", on) << preview << "ABCDEFGHIJKLMNOPQ" << 0 << 20
                                             << QStringList{"ABCDEFGHIJKLMNOPQ"} << 9.6;
      QTest::addRow("%s18 bytes shrunk", on) << preview << "品名ABCDEFGHIJKLMN" << 0 << 20
                                             << QStringList{"品名ABCDEFGHIJKLMN"} << 9.6;
      QTest::addRow("%s20 bytes shrunk, not split", on) << preview << "あいうえおかきくけこ" << 0 << 20
                                                        << QStringList{"あいうえおかきくけこ"} << 9.6;
      QTest::addRow("%s24 bytes split", on) << preview << "ABCDEFGHIJKLMNOPQRSTUVWX" << 2 << 19
                                            << QStringList{"ABCDEFGHIJKLMNOPQRS", "TUVWX"} << 9.6;
      QTest::addRow("%s two-byte character crossing the width", on)
          << preview << "ABCDEFGHIJKLMNOPQRあいう" << 2 << 19 << QStringList{"ABCDEFGHIJKLMNOPQRあ", "いう"} << 9.6;
    }
  }
  void fittedPrint() {
    QFETCH(bool, preview);
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(int, split);
    QFETCH(QStringList, lines);
    QFETCH(double, size);
    対象 t = 対象作成(preview);
    キャンバス& c = *t.印字先;
    c.FontSize = 12;
    c.CurrentY = 3000;
    int16_t 区分 = 7, 分割 = 20;
    枠内印字(text, 500, 9999, 区分, 分割, 16, c);
    QCOMPARE(int(区分), kind);
    QCOMPARE(int(分割), split);
    QCOMPARE(c.FontSize, 12.0);
    QCOMPARE(c.CurrentY, 3000.0);
    if (!t.記録) return;
    const QList<印字> got = 印字一覧(*t.記録);
    QCOMPARE(got.size(), lines.size());
    for (int i = 0; i < got.size(); ++i) {
      QCOMPARE(got[i].文字列, lines[i]);
      QCOMPARE(got[i].サイズ, size);
      // The second line is one line of the shrunk font below the first.
      QCOMPARE(got[i].位置, QPointF(500, 3000 + i * size * 20));
    }
  }

  void twoLinePrint_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    for (const bool preview : {false, true}) {
      const char* on = preview ? "preview: " : "printer: ";
      QTest::addRow("%ssplit", on) << preview << "ABCDEFGHIJ" << QStringList{"ABCDEFGHI", "J"};
      QTest::addRow("%sfull-width crossing", on) << preview << "ABCDEFGHあい" << QStringList{"ABCDEFGHあ", "い"};
      QTest::addRow("%sfits: empty second line", on) << preview << "ABCDEFGHI" << QStringList{"ABCDEFGHI"};
    }
  }
  void twoLinePrint() {
    QFETCH(bool, preview);
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    対象 t = 対象作成(preview);
    キャンバス& c = *t.印字先;
    c.FontSize = 12;
    c.CurrentX = 7000;
    c.CurrentY = 100;
    int16_t 幅 = 10;
    二行印字(text, 400, 1200, 幅, c);
    QCOMPARE(int(幅), 9);
    QCOMPARE(c.FontSize, 12.0);
    QCOMPARE(c.CurrentY, 1200.0 + 2 * 240);
    if (t.記録) 行照合(*t.記録, lines, 400, 1200);
  }

  // The boundary is the width itself: at it the text stays on the row, one
  // byte more splits it as 二行印字 does and the row is kept for what follows.
  // Left in place, a text on the row leaves the position where it began.
  void wrapPrint_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("inPlace");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("split");
    QTest::addColumn<QStringList>("lines");
    for (const bool preview : {false, true})
      for (const bool inPlace : {false, true}) {
        const char* on = preview ? "preview: " : "printer: ";
        const char* 末 = inPlace ? "left in place, " : "";
        QTest::addRow("%s%sat the width", on, 末)
            << preview << inPlace << "ABCDEFGHIJ" << false << QStringList{"ABCDEFGHIJ"};
        QTest::addRow("%s%sone byte over", on, 末)
            << preview << inPlace << "ABCDEFGHIJK" << true << QStringList{"ABCDEFGHI", "JK"};
        QTest::addRow("%s%sfull-width over", on, 末)
            << preview << inPlace << "ABCDEFGHIあ" << true << QStringList{"ABCDEFGHI", "あ"};
      }
  }
  void wrapPrint() {
    QFETCH(bool, preview);
    QFETCH(bool, inPlace);
    QFETCH(QString, text);
    QFETCH(bool, split);
    QFETCH(QStringList, lines);
    対象 t = 対象作成(preview);
    キャンバス& c = *t.印字先;
    c.FontSize = 12;
    c.CurrentX = 400;
    c.CurrentY = 1200;
    QCOMPARE(折返し印字(text, 10, c, inPlace ? printing::行末::据置 : printing::行末::継続), split);
    QCOMPARE(c.CurrentY, 1200.0);
    if (inPlace && !split) QCOMPARE(c.CurrentX, 400.0);
    if (t.記録) 行照合(*t.記録, lines, 400, 1200);
  }

  void printPosition_data() {
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    for (const bool preview : {false, true}) {
      const char* on = preview ? "preview: " : "printer: ";
      QTest::addRow("%sinside the page", on) << preview << 1440 << 2880;
      QTest::addRow("%sorigin", on) << preview << 0 << 0;
      QTest::addRow("%snegative, as with a moved origin", on) << preview << -300 << -120;
      QTest::addRow("%slargest 16-bit position", on) << preview << 32767 << 32767;
    }
  }
  void printPosition() {
    QFETCH(bool, preview);
    QFETCH(int, x);
    QFETCH(int, y);
    対象 t = 対象作成(preview);
    キャンバス& c = *t.印字先;
    c.CurrentX = 5000;
    c.CurrentY = 6000;
    印字位置設定(c, int16_t(x), int16_t(y));
    QCOMPARE(c.CurrentX, double(x));
    QCOMPARE(c.CurrentY, double(y));
    c.Print("位置", 行末::継続);
    if (!t.記録) return;
    const QList<印字> got = 印字一覧(*t.記録);
    QCOMPARE(got.size(), 1);
    QCOMPARE(got[0].位置, QPointF(x, y));
  }

  void mainPrinterDefaults() {
    主プリンター名 = "控え";
    キャンバス& p = Printer();
    p.FontName = "ＭＳ ゴシック";
    p.FontSize = 8;
    主プリンター設定();
    QCOMPARE(p.DeviceName(), QString("控え"));
    QCOMPARE(p.FontName, QString("ＭＳ 明朝"));
    QCOMPARE(p.FontSize, 12.0);
    QCOMPARE(p.ScaleLeft, -1000.0);

    // x = 0 lies 1000 twips inside the printable area, in every document.
    for (int doc = 0; doc < 2; ++doc) {
      p.CurrentX = 0;
      p.Print("見出し");
      p.EndDoc();
    }
    const QList<記録> r = 一覧_->記録先("控え")->文字一覧();
    QCOMPARE(r.size(), 2);
    for (const 記録& k : r) {
      QCOMPARE(k.位置.x() - k.書式.原点.x(), 1000.0);
      QCOMPARE(k.書式.フォント名, QString("ＭＳ 明朝"));
      QCOMPARE(k.書式.フォントサイズ, 12.0);
    }
  }

  // A name matching no printer exactly selects none of them: the printer
  // of that name is missing, and its jobs are refused.
  void selectNeedsTheExactName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("refused");
    QTest::newRow("exact") << "控え" << "控え" << false;
    QTest::newRow("differs only in case") << "pdf" << "pdf" << true;
    QTest::newRow("trailing blank") << "控え " << "控え " << true;
    QTest::newRow("empty: the default") << "" << "主" << false;
    QTest::newRow("not installed") << "別室" << "別室" << true;
    QTest::newRow("built-in") << "PDF" << "PDF" << false;
  }
  void selectNeedsTheExactName() {
    QFETCH(QString, name);
    QFETCH(QString, current);
    QFETCH(bool, refused);
    Printer().FontSize = 9;
    プリンター選択(name);
    QCOMPARE(Printer().DeviceName(), current);
    if (current == "主") QCOMPARE(Printer().FontSize, 9.0);  // left as it was
    QCOMPARE(int(FUNプリンター点検()), refused ? 1 : 0);
    for (const char* n : {"主", "控え"})
      for (const 記録& k : 一覧_->記録先(n)->一覧) QVERIFY(k.種類 != 記録::文書終了);
  }

  // The built-in PDF printer that cannot write its folder is a folder that
  // cannot be written, named, not a printer that refuses.
  void pdfFolderThatCannotBeWrittenIsNamed() {
    QTemporaryDir home;
    const testsupport::暫定 家(testsupport::環境変数{"TRELMONT_HOME"}, home.path().toUtf8());
    QFile 邪魔(home.filePath("PDF"));  // a file where the folder would be made
    QVERIFY(邪魔.open(QIODevice::WriteOnly));
    邪魔.close();
    プリンター選択("PDF");
    QCOMPARE(Printer().DeviceName(), QString("PDF"));
    QCOMPARE(int(FUNプリンター点検()), 1);
    const QString 案内 = 最終点検理由().案内;
    QVERIFY2(案内.startsWith("印刷内容を ファイルに 保存できませんでした\r\r"), qPrintable(案内));
    QVERIFY2(案内.contains(QDir::toNativeSeparators(home.filePath("PDF"))), qPrintable(案内));
    QVERIFY2(!案内.contains("受け付けません"), qPrintable(案内));
  }

  // A damaged 各プリンター.dat holds no printer's name: said as that file,
  // never as a printer named by its bytes.
  void damagedPrinterFileIsNamed_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("words");
    QTest::newRow("main") << "主" << "通常のプリンターの 記録が 壊れています";
    QTest::newRow("delivery note") << "納品書" << "納品書のプリンターの 記録が 壊れています";
  }
  void damagedPrinterFileIsNamed() {
    QFETCH(QString, role);
    QFETCH(QString, words);
    QTemporaryDir home;
    const testsupport::暫定 家(testsupport::環境変数{"TRELMONT_HOME"}, home.path().toUtf8());
    QFile f(home.filePath("各プリンター.dat"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    QByteArray 乱れ(255 * 6, '\0');
    for (int i = 0; i < 乱れ.size(); ++i) 乱れ[i] = char((i * 151 + 7) % 256);
    f.write(乱れ);
    f.close();
    const QString 名 = FUNプリンター名取得(role);
    if (role == "主") {
      主プリンター名 = 名;
      主プリンター設定();
    } else {
      プリンター選択(名, role);
    }
    QCOMPARE(int(FUNプリンター点検()), 1);
    const QString 案内 = 最終点検理由().案内;
    QVERIFY2(案内.startsWith(words), qPrintable(案内));
    QVERIFY2(案内.endsWith("ファイル [ 各プリンター.dat ]\rフォルダー [ " + QDir::toNativeSeparators(home.path()) + " ]"),
             qPrintable(案内));
    QVERIFY(!案内.contains(名));
  }

  // The receipt leaves the receipt printer current; a document of a role
  // whose printer is not there then goes to the system's default printer
  // when none was chosen, and is refused, the role and the printer named,
  // when the chosen one is missing or the default is the receipt printer.
  // Never on the receipt printer.
  void missingRolePrinterNeverPrintsOnTheReceiptPrinter_data() {
    QTest::addColumn<QString>("mainName");  // 主プリンター名
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("stored");   // the role's printer
    QTest::addColumn<QString>("systemDefault");
    QTest::addColumn<QString>("printsOn");  // "" refused
    QTest::addColumn<QString>("refusal");
    QTest::newRow("main there") << "控え" << "主" << "控え" << "主" << "控え" << "";
    QTest::newRow("main renamed") << "旧A4" << "主" << "旧A4" << "主" << ""
                                  << "通常のプリンター [ 旧A4 ] が 見付かりません\r印刷設定で 通常のプリンターを 選び直して下さい";
    QTest::newRow("no main: the default") << "" << "主" << "" << "控え" << "控え" << "";
    QTest::newRow("no main, the default the receipt printer")
        << "" << "主" << "" << "レシート機" << ""
        << "通常のプリンターが 選ばれていません\r印刷設定で 通常のプリンターを 選んで下さい";
    QTest::newRow("no delivery-note printer: the main's") << "控え" << "納品書" << "" << "主" << "控え" << "";
    QTest::newRow("no delivery-note printer, main renamed")
        << "旧A4" << "納品書" << "" << "主" << ""
        << "通常のプリンター [ 旧A4 ] が 見付かりません\r印刷設定で 通常のプリンターを 選び直して下さい";
    QTest::newRow("delivery-note printer renamed")
        << "控え" << "納品書" << "旧納品" << "主" << ""
        << "納品書のプリンター [ 旧納品 ] が 見付かりません\r印刷設定で 納品書のプリンターを 選び直して下さい";
  }
  void missingRolePrinterNeverPrintsOnTheReceiptPrinter() {
    QFETCH(QString, mainName);
    QFETCH(QString, role);
    QFETCH(QString, stored);
    QFETCH(QString, systemDefault);
    QFETCH(QString, printsOn);
    QFETCH(QString, refusal);
    QTemporaryDir home;
    const testsupport::暫定 家(testsupport::環境変数{"TRELMONT_HOME"}, home.path().toUtf8());
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"主", "控え", "レシート機"}, systemDefault);
    システムプリンター設定(一覧_);
    プリンター名保存(mainName, "", "", "", "", "レシート機");
    主プリンター名 = mainName;
    QVERIFY(プリンター切替("レシート機"));
    if (role == "主") 主プリンター設定();
    else プリンター選択(stored, role);

    キャンバス& p = Printer();
    QCOMPARE(int(FUNプリンター点検()), printsOn.isEmpty() ? 1 : 0);
    QCOMPARE(最終点検理由().案内, refusal);
    QString 拒否;
    try {
      p.Print("試算表");
      p.EndDoc();
    } catch (const 印刷エラー& e) {
      拒否 = e.案内();
    }
    QCOMPARE(拒否, refusal);
    QVERIFY(一覧_->記録先("レシート機")->一覧.isEmpty());
    if (!printsOn.isEmpty()) QCOMPARE(一覧_->記録先(printsOn)->文字一覧().size(), 1);
  }

  // A raw queue or a device file prints no pages: chosen for a role that
  // prints them, the document is refused, the role and the printer named,
  // and the probe keeps it refused; the receipt takes it.
  void pageRoleNeverPrintsOnTheReceiptRoad_data() {
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("printsOn");  // "" refused
    QTest::addColumn<QString>("refusal");
    const QString 直し = "\r印刷設定で %1を 選び直して下さい";
    QTest::newRow("main a raw queue") << "主" << "生" << ""
                                      << "通常のプリンター [ 生 ] は レシート用の プリンターです" + 直し.arg("通常のプリンター");
    QTest::newRow("invoice a raw queue")
        << "請求書" << "生" << "" << "請求書のプリンター [ 生 ] は レシート用の プリンターです" + 直し.arg("請求書のプリンター");
    QTest::newRow("main a device file") << "主" << "@" << ""
                                        << "通常のプリンター [ @ ] は レシート用の プリンターです" + 直し.arg("通常のプリンター");
    QTest::newRow("receipt a raw queue") << "レシート" << "生" << "生" << "";
  }
  void pageRoleNeverPrintsOnTheReceiptRoad() {
    QFETCH(QString, role);
    QFETCH(QString, stored);
    QFETCH(QString, printsOn);
    QFETCH(QString, refusal);
    QTemporaryDir home;
    const testsupport::暫定 家(testsupport::環境変数{"TRELMONT_HOME"}, home.path().toUtf8());
    const QString 装置 = home.path() + "/lp0";
    QFile(装置).open(QIODevice::WriteOnly);
    stored.replace("@", 装置);
    refusal.replace("@", 装置);
    const testsupport::暫定 仮(receipt_device::生待ち行列判定設定, [](const QString& n) { return n == "生"; });
    一覧_ = std::make_shared<記録プリンター一覧>(QStringList{"生", "控え"});
    システムプリンター設定(一覧_);
    プリンター名保存(role == "主" ? stored : "控え", "", "", "", "", "生");
    主プリンター名 = FUNプリンター名取得("主");
    if (role == "主") 主プリンター設定();
    else プリンター選択(stored, role);
    QCOMPARE(Printer().DeviceName(), printsOn.isEmpty() ? stored : printsOn);
    if (role != "レシート") {
      QCOMPARE(int(FUNプリンター点検()), printsOn.isEmpty() ? 1 : 0);
      QCOMPARE(最終点検理由().案内, refusal);
      QString 拒否;
      try {
        Printer().Print("試算表");
        Printer().EndDoc();
      } catch (const 印刷エラー& e) {
        拒否 = e.案内();
      }
      QCOMPARE(拒否, refusal);
      if (!printsOn.isEmpty()) QCOMPARE(一覧_->記録先(printsOn)->文字一覧().size(), 1);
    }
    QCOMPARE(QFileInfo(装置).size(), 0);
  }

  // A printer missing at one selection (a print server restarting) is taken
  // up again by the probe once it is back.
  void printerBackIsProbedAgain() {
    struct 可変一覧 : 記録プリンター一覧 {
      QStringList 今;
      可変一覧() : 記録プリンター一覧({"主", "A4"}, "主"), 今{"主"} {}
      QStringList 名前一覧() const override { return 今; }
    };
    auto 一覧 = std::make_shared<可変一覧>();
    システムプリンター設定(一覧);
    プリンター選択("A4");
    QCOMPARE(int(FUNプリンター点検()), 1);
    一覧->今 << "A4";
    QCOMPARE(int(FUNプリンター点検()), 0);
    Printer().Print("貸借対照表");
    Printer().EndDoc();
    QCOMPARE(一覧->記録先("A4")->文字一覧().size(), 1);
  }

  void probe_data() {
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");  // in the shop's words
    QTest::addColumn<QString>("detail");  // the system's own
    QTest::newRow("answers") << 0 << false << 0 << "" << "";
    QTest::newRow("15 s is still in time") << 15000 << false << 0 << "" << "";
    QTest::newRow("accepts after 16 s") << 16000 << false << 1 << "プリンター [ 主 ] の 応答に 16 秒 掛かりました"
                                        << "probe took 16000 ms";
    QTest::newRow("refuses the job") << 0 << true << 1 << "プリンター [ 主 ] が 印刷を 受け付けません" << "offline";
  }
  void probe() {
    QFETCH(int, delayMs);
    QFETCH(bool, fails);
    QFETCH(int, result);
    QFETCH(QString, reason);
    QFETCH(QString, detail);
    qint64 now = 50000;
    点検時計設定([&now] { return now; });
    auto rec = 一覧_->記録先("主");
    rec->開始時 = [&] {
      now += delayMs;
      if (fails) throw 印刷エラー(印刷エラー番号, "offline");
    };
    キャンバス& p = Printer();
    p.CurrentX = 123;
    p.CurrentY = 456;
    QCOMPARE(int(FUNプリンター点検()), result);
    QCOMPARE(最終点検理由().案内, reason);
    QCOMPARE(最終点検理由().詳細, detail);
    rec->開始時 = nullptr;
    QVERIFY(!p.文書中());
    for (const 記録& k : rec->一覧) {
      QVERIFY(k.種類 != 記録::文書終了);  // nothing comes out
      QVERIFY(k.種類 != 記録::文字);
    }
    if (!fails) {
      QCOMPARE(rec->一覧.last().種類, 記録::文書破棄);
      QCOMPARE(QPointF(p.CurrentX, p.CurrentY), QPointF(123, 456));
    }
  }

  // On a real queue the check sends no job (it printed a blank page before)
  // and answers 1 for a queue that refuses jobs, is stopped or is gone.
  void probeOfAQueue_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("reason");  // after the queue's name
    QTest::newRow("ready") << "" << 0 << "";
    QTest::newRow("rejecting") << "cupsreject" << 1 << "印刷を 受け付けていません";
    QTest::newRow("stopped") << "cupsdisable" << 1 << "停止しています";
    QTest::newRow("deleted while chosen") << "delete" << 1 << "見つかりません";
  }
  void probeOfAQueue() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    QFETCH(QString, how);
    QFETCH(int, result);
    QFETCH(QString, reason);
    const QString q = testsupport::A4待ち行列作成("probe");
    QVERIFY(!q.isEmpty());
    printing_ui::導入();
    QVERIFY(プリンター切替(q));
    if (how == "delete") QVERIFY(testsupport::待ち行列削除(q));
    else if (!how.isEmpty()) QVERIFY(testsupport::CUPS操作(how, {q}));
    QCOMPARE(int(FUNプリンター点検()), result);
    QCOMPARE(最終点検理由().案内, reason.isEmpty() ? QString() : "プリンター [ " + q + " ] が " + reason);
    QVERIFY(!Printer().文書中());
    QVERIFY(testsupport::ジョブ一覧(q).isEmpty());
    if (how != "delete") QVERIFY(testsupport::待ち行列削除(q));
  }

  void probeOfThePdfPrinterLeavesNoFile() {
    QTemporaryDir home;
    const testsupport::暫定 家(testsupport::環境変数{"TRELMONT_HOME"}, home.path().toUtf8());
    システムプリンター設定(nullptr);
    QCOMPARE(Printer().DeviceName(), QString("PDF"));
    QCOMPARE(int(FUNプリンター点検()), 0);
    QVERIFY(QDir(PDFフォルダ()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  }
};

TRELMONT_TEST_MAIN(TestPrintRoutines)
#include "tst_print_routines.moc"
