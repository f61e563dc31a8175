#include <QtTest>

#include <QTemporaryDir>

#include "common/globals.h"
#include "common/print_routines.h"
#include "common/printer_select.h"
#include "platform/printing.h"
#include "platform/ui/qprinter_target.h"
#include "tests/support/cups_queues.h"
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

  void selectNeedsTheExactName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("current");
    QTest::newRow("exact") << "控え" << "控え";
    QTest::newRow("differs only in case") << "pdf" << "主";
    QTest::newRow("trailing blank") << "控え " << "主";
    QTest::newRow("empty") << "" << "主";
    QTest::newRow("not installed") << "別室" << "主";
    QTest::newRow("built-in") << "PDF" << "PDF";
  }
  void selectNeedsTheExactName() {
    QFETCH(QString, name);
    QFETCH(QString, current);
    Printer().FontSize = 9;
    プリンター選択(name);
    QCOMPARE(Printer().DeviceName(), current);
    if (current == "主") QCOMPARE(Printer().FontSize, 9.0);  // left as it was
  }

  void probe_data() {
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<bool>("fails");
    QTest::addColumn<int>("result");
    QTest::newRow("answers") << 0 << false << 0;
    QTest::newRow("15 s is still in time") << 15000 << false << 0;
    QTest::newRow("accepts after 16 s") << 16000 << false << 1;
    QTest::newRow("refuses the job") << 0 << true << 1;
  }
  void probe() {
    QFETCH(int, delayMs);
    QFETCH(bool, fails);
    QFETCH(int, result);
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
    QTest::newRow("ready") << "" << 0;
    QTest::newRow("rejecting") << "cupsreject" << 1;
    QTest::newRow("stopped") << "cupsdisable" << 1;
    QTest::newRow("deleted while chosen") << "delete" << 1;
  }
  void probeOfAQueue() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
    QFETCH(QString, how);
    QFETCH(int, result);
    const QString q = testsupport::A4待ち行列作成("probe");
    QVERIFY(!q.isEmpty());
    printing_ui::導入();
    QVERIFY(プリンター切替(q));
    if (how == "delete") QVERIFY(testsupport::待ち行列削除(q));
    else if (!how.isEmpty()) QVERIFY(testsupport::CUPS操作(how, {q}));
    QCOMPARE(int(FUNプリンター点検()), result);
    QVERIFY(!Printer().文書中());
    QVERIFY(testsupport::ジョブ一覧(q).isEmpty());
    if (how != "delete") QVERIFY(testsupport::待ち行列削除(q));
  }

  void probeOfThePdfPrinterLeavesNoFile() {
    QTemporaryDir home;
    qputenv("TRELMONT_HOME", home.path().toUtf8());
    システムプリンター設定(nullptr);
    QCOMPARE(Printer().DeviceName(), QString("PDF"));
    QCOMPARE(int(FUNプリンター点検()), 0);
    QVERIFY(QDir(PDFフォルダ()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    qunsetenv("TRELMONT_HOME");
  }
};

TRELMONT_TEST_MAIN(TestPrintRoutines)
#include "tst_print_routines.moc"
