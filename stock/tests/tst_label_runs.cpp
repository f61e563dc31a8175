// Label print runs and the label editor: sheets as documents, the preview
// page, the receipt run, the checks and failures that keep the work list,
// the designer's test print, and the editor's zoom, pages, prices and picks.
#include <QComboBox>
#include <QDir>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "common/globals.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "platform/receipt_device.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "stock/label_layouts.h"
#include "stock/label_records.h"
#include "stock/label_runs.h"
#include "stock/ui/label_editor_screen.h"
#include "stock/ui/label_layout_screen.h"
#include <QCheckBox>
#include <QTimer>
#include "tests/support/desktop.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using printing::記録;

namespace {

// Fills the work table with n labels named 品1 to 品n, whose barcodes come from インストアコード(i). Tests
// compare against these names and codes, so both must keep following i. Integer division decides
// the product code: with n = 5, labels 1 and 2 get A1 and labels 3 to 5 get B2.
void 作業ラベル(int n, int 管理 = 1) {
  // One transaction covers the whole loop, so the labels appear together at the commit.
  db::Transaction t(共通接続);
  for (int i = 1; i <= n; ++i)
    db::exec(共通接続,
             "INSERT INTO バーコードラベル編集用TBL (商品コード, 型式, 仕入単価, 売単価, 税込単価, 容量, 摘要1, 摘要2, 摘要3, "
             "バーコード, 管理) VALUES (?, ?, 50, 100, 110, ' ', ' ', ' ', ' ', ?, ?)",
             {i <= n / 2 ? "A1" : "B2", QString("品%1").arg(i), インストアコード(i), 管理});
  t.commit();
}

// Builds a sound layout in memory with 5 mm margins. Nothing is stored until a test hands it to
// ラベル配置保存, so most tests pass it straight to the run.
ラベル配置値 配置(int 列, int 段, float 幅 = 60, float 高 = 40) {
  ラベル配置値 p;
  p.最大列数 = qint16(列);
  p.最大段数 = qint16(段);
  p.ラベル幅 = 幅;
  p.ラベル高さ = 高;
  p.左マージン = 5;
  p.トップマージン = 5;
  for (auto& it : p.項目) {
    it.FS = 10;
    it.FN = 既定ラベル書体;
  }
  // The barcode's FS is not a point size like the 10 given to the other items; the designer
  // accepts 0.8, 1, 1.2, 1.6 or 2 for it.
  p.項目[BCord項目].FS = 1;
  // The name stands at Y 2 and the barcode at Y 10, so these two do not share a starting height.
  p.項目[品名項目].Y = 2;
  p.項目[BCord項目].Y = 10;
  return p;
}

// The names printed, one list per document.
QList<QStringList> 文書別(const printing::記録出力先& 先) {
  // A list is added when a document's end is recorded. A document without names therefore still
  // counts as an empty list, while names after the last end are dropped. That lets isEmpty() on
  // the result mean that no document was finished.
  QList<QStringList> r;
  QStringList 今;
  for (const 記録& k : 先.一覧) {
    if (k.種類 == 記録::文字 && k.文字列.startsWith(u'品')) 今 << k.文字列;
    if (k.種類 == 記録::文書終了) r << std::exchange(今, {});
  }
  return r;
}

// The table name is pasted into the SQL because a name cannot be bound as a parameter; callers
// pass literals.
int 件数(const char* 表) {
  return db::scalar(共通接続, QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(表))).toInt();
}

// Puts two recording printers, 主 and TM, in place of the system's for the life of the object, with
// 主 as main printer and TM as label printer. Tests declare it after TempBooks, so it is torn down
// while the books still stand.
struct 機械 {
  std::shared_ptr<printing::記録プリンター一覧> 一覧 =
      std::make_shared<printing::記録プリンター一覧>(QStringList{"主", "TM"}, "主");
  std::shared_ptr<printing::システムプリンター> 前;
  機械() {
    // The call installs the new list and hands back the old one, which is kept for the destructor.
    // It comes first so that the main printer set up below is looked up among the recorders.
    前 = printing::システムプリンター設定(一覧);
    主プリンター名 = "主";
    プリンター名保存("主", "", "", "", "", "TM");
    主プリンター設定();
    // TM resolves to a path in the temporary folder, and any other name to an empty destination.
    // This is what makes TM count as a receipt printer with a device behind it.
    装置前 = receipt_device::送り先設定([](const QString& 名) {
      return 名 == "TM" ? receipt_device::送り先{QDir::tempPath() + "/i63-lp0", {}} : receipt_device::送り先{};
    });
  }
  // Puts back both global hooks, so that a later test does not print to recorders that are gone.
  ~機械() {
    receipt_device::送り先設定(装置前);
    printing::システムプリンター設定(前);
  }
  receipt_device::送り先解決 装置前;
  // The pointer is dereferenced unchecked; 主 and TM are the two names given to the list above, so
  // both lookups succeed.
  printing::記録出力先& 主() { return *一覧->記録先("主"); }
  printing::記録出力先& TM() { return *一覧->記録先("TM"); }
};

}  // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for its
// namesake. The body runs afresh for each row, with its own TempBooks, so rows do not see each
// other's data.
class LabelRunsTest : public QObject {
  Q_OBJECT
 private slots:
  // Runs once before the tests, so fonts are already substituted when the first label or screen is
  // drawn.
  void initTestCase() { printing::フォント置換(); }

  // A 3 × 7 sheet holds 21 labels, so 22 labels must give two documents of 21 and 1. Success also
  // moves the rows: the work table ends empty and the 22 rows stand in バーコードラベル通常TBL under today's
  // date.
  void sheetRunEndsEachFullSheet() {
    testsupport::TempBooks books;
    機械 m;
    作業ラベル(22);
    testsupport::MsgResponder msg;
    // Answers are queued before the run because the confirmation is asked inside it.
    msg.答え({msgbox::vbYes});
    QVERIFY(ラベル印刷実行(共通接続, false, 配置(3, 7), {}));
    QCOMPARE(msg.本文一覧(), QStringList{"印刷をします\r\r印刷プリンター [ 主 ]"});
    const auto 文書 = 文書別(m.主());
    QCOMPARE(文書.size(), 2);
    QCOMPARE(文書[0].size(), 21);
    QCOMPARE(文書[1], QStringList{"品22"});
    QCOMPARE(件数("バーコードラベル編集用TBL"), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM バーコードラベル通常TBL WHERE 登録日付 = ?",
                        {QDate::currentDate().toString("yyyy/MM/dd")})
                 .toInt(),
             22);
    QCOMPARE(printing::Printer().ScaleLeft, -1000.0);  // the main printer's setting, put back
  }

  // Page 2 of 22 labels at 21 a page starts at label 22, which leaves 21 - 1 = 20 places empty.
  // The drawing goes to a recorder through a canvas of its own, so no printer needs to be set up.
  void previewPageShowsItsLabelsAndEmptyPlaces() {
    testsupport::TempBooks books;
    作業ラベル(22);
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    バーコードラベル_連続印刷_通常(共通接続, c, false, true, 配置(3, 7), {}, 2);
    QStringList 名;
    int 空 = 0;
    for (const 記録& k : 先->一覧) {
      if (k.種類 == 記録::文字 && k.文字列.startsWith(u'品')) 名 << k.文字列;
      // An empty place is recognised by its fill colour 0xFAFAFA, so changing that shade in the
      // preview means changing it here.
      if (k.種類 == 記録::塗り箱 && k.書式.色 == 0xFAFAFA) ++空;
    }
    QCOMPARE(名, QStringList{"品22"});
    QCOMPARE(空, 20);
  }

  // A stored layout whose counts no designer could have saved (beyond 16
  // bits, beyond the six columns, none) is damaged: read without
  // narrowing, refused by the runs, which draw and print nothing, and by
  // the print button with its number named.
  void damagedLayoutIsRefused_data() {
    QTest::addColumn<qint64>("columns");
    QTest::addColumn<qint64>("rows");
    // The large values are chosen for what 16 bits would make of them: 40000 becomes -25536, 65537
    // becomes 1 and 65543 becomes 7. The last two would look like sound counts after narrowing, so
    // the check must see the full value.
    QTest::newRow("40000 columns") << qint64(40000) << qint64(7);
    QTest::newRow("65537 columns") << qint64(65537) << qint64(7);
    QTest::newRow("seven columns") << qint64(7) << qint64(7);
    QTest::newRow("no rows") << qint64(3) << qint64(0);
    QTest::newRow("negative rows") << qint64(3) << qint64(-4);
    QTest::newRow("65536 + 7 rows") << qint64(3) << qint64(65543);
  }
  void damagedLayoutIsRefused() {
    QFETCH(qint64, columns);
    QFETCH(qint64, rows);
    testsupport::TempBooks books;
    機械 m;
    作業ラベル(30);
    // A sound layout is saved first and then spoiled by a direct UPDATE, because the 配置 helper
    // casts its counts to qint16 and could not carry these values.
    ラベル配置保存(共通接続, 1, 配置(3, 7));
    設定値書込み("バーコードラベル規定値", "01");
    db::exec(共通接続, "UPDATE バーコードラベル設定値 SET 最大列数 = ?, 最大段数 = ? WHERE NO = 1", {columns, rows});
    ラベル配置値 p;
    // Loading succeeds even for a damaged row; judging it is the separate step below. A caller
    // that skips ラベル配置正常 would go on with the bad counts.
    QVERIFY(ラベル配置読込み(共通接続, "01", p));
    QVERIFY(!ラベル配置正常(p));

    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    バーコードラベル_連続印刷_通常(共通接続, c, false, true, p, {}, 1);
    // The check looks for label names and not for an empty recording, so other records on the
    // canvas would not fail it.
    for (const 記録& k : 先->一覧) QVERIFY(!(k.種類 == 記録::文字 && k.文字列.startsWith(u'品')));

    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes});
    LabelEditor e;
    e.Com印刷->click();
    // The last message is the one compared, so messages shown before the refusal do not matter.
    // The emptiness test comes first because back() on an empty list is undefined.
    QVERIFY2(!msg.本文一覧().isEmpty() && msg.本文一覧().back().startsWith("ラベル用紙の設定 [ 01 ] は 壊れています"),
             qPrintable(msg.本文一覧().join("\n")));
    QVERIFY(文書別(m.主()).isEmpty());
    QCOMPARE(件数("バーコードラベル編集用TBL"), 30);
  }

  // A page number far beyond the list on a sound layout draws nothing.
  void pageBeyondEveryLabel_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("2^31-1") << std::numeric_limits<int>::max();
    // On a 6 × 7 sheet page p starts at (p - 1) × 42. INT_MAX / 42 + 2 is 51130565, and 51130564 ×
    // 42 = 2147483688, which is 41 more than an int holds. This is the first page whose start
    // overflows.
    QTest::newRow("2^31/42") << std::numeric_limits<int>::max() / 42 + 2;
  }
  void pageBeyondEveryLabel() {
    QFETCH(int, page);
    testsupport::TempBooks books;
    作業ラベル(5);
    // With 5 labels, a start of 5 or more lies past the end. A start that had wrapped to a
    // negative number would fail here.
    QVERIFY(ラベル頁先頭(配置(6, 7), page) >= 5);
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス c(先);
    バーコードラベル_連続印刷_通常(共通接続, c, false, true, 配置(6, 7), {}, page);
    // The receipt drawing takes the same page number by its own path, so the limit is checked for
    // both on one recorder.
    バーコードラベル_連続印刷_レシート(共通接続, c, true, 配置(6, 7), {}, page);
    for (const 記録& k : 先->一覧) QVERIFY(!(k.種類 == 記録::文字 && k.文字列.startsWith(u'品')));
  }

  // On a receipt printer the run is one document with a page break for each label, unlike a sheet
  // run, which ends a document at each full sheet. Five labels give 5 breaks and 1 end.
  void receiptRunSendsTheStartFirst() {
    testsupport::TempBooks books;
    機械 m;
    作業ラベル(5);
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes});
    QVERIFY(ラベル印刷実行(共通接続, true, 配置(1, 1), {}));
    // The question names the label printer in general words, whereas the sheet run's question
    // shows the printer's own name.
    QCOMPARE(msg.本文一覧(), QStringList{"印刷をします\r\r印刷プリンター [ ラベル プリンター ]"});
    const auto& 一覧 = m.TM().一覧;
    const auto 字 = m.TM().文字一覧();
    // The first text sent must be "g" in the CONTROL font, ahead of any label. Moving the drawing
    // of labels before it breaks this order.
    QCOMPARE(字[0].文字列, "g");
    QCOMPARE(字[0].書式.フォント名, "CONTROL");
    int 改頁 = 0, 終了 = 0;
    QStringList 名;
    for (const 記録& k : 一覧) {
      // The comparison yields 0 or 1, so adding it counts the matching records.
      改頁 += k.種類 == 記録::改頁;
      終了 += k.種類 == 記録::文書終了;
      if (k.種類 == 記録::文字 && k.文字列.startsWith(u'品')) 名 << k.文字列;
    }
    QCOMPARE(名, QStringList({"品1", "品2", "品3", "品4", "品5"}));
    QCOMPARE(改頁, 5);
    QCOMPARE(終了, 1);
    // The run switches to TM and must switch back, or whatever is printed next would come out on
    // the label printer.
    QCOMPARE(printing::Printer().DeviceName(), "主");
    QCOMPARE(件数("バーコードラベル通常TBL"), 5);
  }

  // The error is thrown when the document starts. The receipt run shows the error's own text, and
  // the sheet run a fixed sentence instead.
  void failedPrintKeepsTheWorkList_data() {
    QTest::addColumn<bool>("receipt");
    QTest::addColumn<QString>("message");
    QTest::newRow("receipt") << true << "紙詰まり";
    QTest::newRow("sheet") << false << "プリンターエラー 印刷できません";
  }
  void failedPrintKeepsTheWorkList() {
    QFETCH(bool, receipt);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    機械 m;
    作業ラベル(5);
    (receipt ? m.TM() : m.主()).開始時 = [] { throw printing::印刷エラー(482, "紙詰まり"); };
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes});
    QVERIFY(!ラベル印刷実行(共通接続, receipt, 配置(1, 1), {}));
    // Entry 0 is the confirmation and entry 1 the failure. value(1) gives an empty string when
    // there is no second message, so a missing one fails the comparison instead of stopping the
    // program.
    QCOMPARE(msg.本文一覧().value(1), message);
    QCOMPARE(件数("バーコードラベル編集用TBL"), 5);
    // Rows are neither deleted from the work table nor copied to the finished one, so the same
    // labels can be printed again without duplicates.
    QCOMPARE(件数("バーコードラベル通常TBL"), 0);
    QCOMPARE(printing::Printer().DeviceName(), "主");
  }

  void receiptChecks_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<float>("width");
    QTest::addColumn<QString>("message");
    // The width checked is label plus left margin, and the test sets that margin to 10. 72.5 + 10
    // = 82.5 is refused, while 70 + 10 = 80 in the last row still fits.
    QTest::newRow("too wide") << "TM" << 72.5f << "印刷出来ません\r\rラベルの幅が　82.5　mmです　用紙を食み出します";
    // A single space stands for no registered printer. TM2 in the next row is a name that the
    // recording list does not hold, which gives a different message.
    QTest::newRow("none registered") << " " << 60.f << "ラベルを印刷できません\r\rラベル用のプリンターが登録されてません";
    QTest::newRow("gone") << "TM2" << 60.f << "ラベルを印刷できません\r\rラベル用の プリンター[ TM2 ]が 見付かりません";
    QTest::newRow("fits") << "TM" << 70.f << "";
  }
  void receiptChecks() {
    QFETCH(QString, name);
    QFETCH(float, width);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    機械 m;
    testsupport::MsgResponder msg;
    ラベル配置値 p = 配置(1, 1, width);
    p.左マージン = 10;
    // The check returns 0 when printing may go on and 1 when it is refused, so an expected empty
    // message stands for 0.
    QCOMPARE(FUN印刷前点検(name, p), message.isEmpty() ? 0 : 1);
    QCOMPARE(msg.本文一覧().value(0), message);
  }

  // Declining makes the run return false, just as a failure does. The current printer is 主 again,
  // TM has recorded nothing, and both labels stay in the work table.
  void answeringNoPrintsNothing() {
    testsupport::TempBooks books;
    機械 m;
    作業ラベル(2);
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbNo});
    QVERIFY(!ラベル印刷実行(共通接続, true, 配置(1, 1), {}));
    QCOMPARE(printing::Printer().DeviceName(), "主");
    QVERIFY(m.TM().一覧.isEmpty());
    QCOMPARE(件数("バーコードラベル編集用TBL"), 2);
  }

  // A receipt printer whose device is not there: the print button and the
  // designer's test print both say "プリンターエラー 印刷できません", print
  // nothing and leave the main printer current.
  void missingReceiptDevice_data() {
    QTest::addColumn<bool>("designer");
    QTest::newRow("print button") << false;
    QTest::newRow("designer test print") << true;
  }
  void missingReceiptDevice() {
    QFETCH(bool, designer);
    testsupport::TempBooks books;
    機械 m;
    作業ラベル(2);
    // Replaces the resolver that 機械 installed, sending TM to a folder that does not exist. It is
    // declared after m, so it is undone first and the destructor of 機械 then restores the resolver
    // from before.
    const testsupport::暫定 仮(receipt_device::送り先設定, [](const QString& 名) {
      return 名 == "TM" ? receipt_device::送り先{QDir::tempPath() + "/i84-no-such-port/lp0", {}} : receipt_device::送り先{};
    });
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes});
    if (designer) {
      LabelEditor e;
      // The receipt option is chosen on the editor before the designer is built on it, because the
      // designer's test print goes to the printer picked there.
      e.Optionレシート->click();
      LabelLayoutScreen d(&e);
      d.初期化設定();
      d.ラベルデーター読込み表示(1);
      d.モニター再表示();
      d.テスト印刷();
    } else {
      QVERIFY(!ラベル印刷実行(共通接続, true, 配置(1, 1), {}));
    }
    // The error is the sole message, so the device is found missing before the confirmation is
    // asked. The queued Yes stays unused.
    QCOMPARE(msg.本文一覧(), QStringList{"プリンターエラー 印刷できません"});
    QVERIFY(m.TM().一覧.isEmpty());
    QCOMPARE(printing::Printer().DeviceName(), "主");
    QCOMPARE(件数("バーコードラベル編集用TBL"), 2);
  }

  // The printer refuses the designer's test print as it is handed over: the
  // shop is told once, the reason behind the detail button, and nothing
  // stays open.
  void designerTestPrintRefused_data() {
    QTest::addColumn<bool>("receipt");
    QTest::addColumn<QString>("message");
    QTest::newRow("receipt") << true << "プリンター [ 機 ] が 印刷を 受け付けていません";
    QTest::newRow("sheet") << false << "プリンターエラー 印刷できません";
  }
  void designerTestPrintRefused() {
    QFETCH(bool, receipt);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    機械 m;
    作業ラベル(2);
    (receipt ? m.TM() : m.主()).終了時 = [] {
      // Thrown at the document's end, when the pages are already drawn. The third argument is the
      // technical reason, which must reach the detail text and not the message itself.
      throw printing::印刷エラー(482, "プリンター [ 機 ] が 印刷を 受け付けていません", "not accepting jobs");
    };
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes});
    LabelEditor e;
    (receipt ? e.Optionレシート : e.OptionA4)->click();
    LabelLayoutScreen d(&e);
    // The designer is prepared in a fixed order: set up the boxes, load layout 1 into them, redraw
    // the monitor, and then print what they hold.
    d.初期化設定();
    d.ラベルデーター読込み表示(1);
    d.モニター再表示();
    d.テスト印刷();
    // mid(1) drops the confirmation and compares the whole rest, so a second error message would
    // fail the test.
    QCOMPARE(msg.本文一覧().mid(1), QStringList{message});
    QVERIFY2(msg.記録().last().詳細.contains("not accepting jobs"), qPrintable(msg.記録().last().詳細));
    // After a refusal at the end no document may remain open on the current printer, or the next
    // print would join it.
    QVERIFY(!printing::Printer().文書中());
    QCOMPARE(printing::Printer().DeviceName(), "主");
  }

  // ---------------------------------------------------------------- editor

  void designerTestPrint_data() {
    QTest::addColumn<bool>("receipt");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("names");
    QStringList 一, 二;
    // The names of both pages are built in one pass: i runs to 10, giving 品1 to 品10 and 品11 to
    // 品20, which are the two pages of the 2 × 5 layout below.
    for (int i = 1; i <= 10; ++i) 一 << QString("品%1").arg(i), 二 << QString("品%1").arg(i + 10);
    QTest::newRow("sheet page 1") << false << 1 << 一;
    QTest::newRow("sheet page 2") << false << 2 << 二;
    // With the same 2 × 5 layout a receipt test print stops after three labels instead of filling
    // a page.
    QTest::newRow("receipt page 1") << true << 1 << QStringList({"品1", "品2", "品3"});
  }
  void designerTestPrint() {
    QFETCH(bool, receipt);
    QFETCH(int, page);
    QFETCH(QStringList, names);
    testsupport::TempBooks books;
    機械 m;
    作業ラベル(30);
    testsupport::MsgResponder msg;
    LabelEditor e;
    (receipt ? e.Optionレシート : e.OptionA4)->click();
    // The editor's print method is called directly here, so the test makes TM the current printer
    // itself.
    if (receipt) printing::プリンター切替("TM");
    // The page to print is taken from the editor's page box, not passed as an argument.
    e.Txt現在頁->setText(QString::number(page));
    e.設定用連続印刷("印刷", 配置(2, 5, 50, 30));
    auto& 先 = receipt ? m.TM() : m.主();
    QStringList 名;
    int 枠 = 0;
    for (const 記録& k : 先.一覧) {
      if (k.種類 == 記録::文字 && k.文字列.startsWith(u'品')) 名 << k.文字列;
      枠 += k.種類 == 記録::箱 && k.書式.色 == 0;
    }
    QCOMPARE(名, names);
    // Each printed label needs a black frame. The count is a lower bound, because other black
    // boxes may be recorded too.
    QVERIFY(枠 >= names.size());
    QCOMPARE(文書別(先).size(), 1);
    // A test print leaves the work table as it was, whereas a real run empties it.
    QCOMPARE(件数("バーコードラベル編集用TBL"), 30);
  }

  void zoomBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("scale");
    // Too large a zoom falls back to 100 with a message. Zero and 0.5 are raised to 1 % silently,
    // and letters empty the box while the scale stays at 1.0.
    QTest::newRow("too big") << "2000" << "100" << 1.0;
    QTest::newRow("zero") << "0" << "1" << 0.01;
    QTest::newRow("half") << "0.5" << "1" << 0.01;
    QTest::newRow("seventy") << "70" << "70" << 0.7;
    QTest::newRow("letters") << "ab" << "" << 1.0;
  }
  void zoomBox() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(double, scale);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    LabelEditor e;
    e.前回縮小率 = 100;
    e.Combo縮小率->setEditText(typed);
    e.縮小率Enter();
    QCOMPARE(e.Combo縮小率->currentText(), shown);
    // The scale is compared in whole hundredths, so that float rounding in a value such as 0.7
    // does not matter.
    QCOMPARE(qRound(e.表示倍率 * 100), qRound(scale * 100));
    QCOMPARE(msg.本文一覧(), typed == "2000" ? QStringList{"指定された倍率が大き過ぎます"} : QStringList{});
  }

  // Opened for the first time, the editor is as wide as the preview needs to
  // show the default sheet's columns whole at 100 %, as far as the desktop
  // gives room; it never runs off the desktop.
  void previewShowsTheSheetsColumns_data() {
    QTest::addColumn<QSize>("desktop");
    QTest::addColumn<bool>("room");
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << true;
    QTest::newRow("1024 x 768") << QSize(1024, 768) << false;
  }
  void previewShowsTheSheetsColumns() {
    QFETCH(QSize, desktop);
    QFETCH(bool, room);
    testsupport::TempBooks books;
    // The desktop size is replaced before the editor is built, because the editor chooses its
    // width from the room it finds.
    const testsupport::机上 d(desktop);
    LabelEditor e;
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    const QRect f = e.frameGeometry();
    QVERIFY2(QRect(QPoint(0, 0), desktop).contains(f),
             qPrintable(QString("%1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
    QCOMPARE(e.表示倍率, 1.0f);
    const ラベル配置値& p = e.配置;
    // The right edge of the last column in pixels: millimetres × 56.7 give twips, and 15 twips
    // make a pixel. Three columns of 70 mm without margin or gaps end at 210 × 56.7 / 15 = 793.8.
    const double 右端 = (p.左マージン + p.最大列数 * p.ラベル幅 + (p.最大列数 - 1) * p.横間隔) * 56.7 / 15;
    QVERIFY(p.最大列数 >= 3);
    if (room) {
      QVERIFY2(右端 <= e.Picture2->width(), qPrintable(QString("%1 > %2").arg(右端).arg(e.Picture2->width())));
      // The whole page's width is in view: nothing to scroll across.
      QCOMPARE(e.HScroll1->maximum(), 0);
    } else {
      // Without enough room the editor takes the full desktop width and the sheet may be cut, so
      // the column check is left out here.
      QCOMPARE(f.width(), desktop.width());
    }
    // The panel stands whole beside the preview and its scroll bar.
    QVERIFY(e.Frm操作枠->geometry().left() >= e.Picture2->geometry().right() + 16);
    // The panel may pass the editor's lower edge by one pixel, which the -1 allows for; the other
    // three sides must lie inside.
    QVERIFY(e.rect().contains(e.Frm操作枠->geometry().adjusted(0, 0, 0, -1)));
  }

  void fitFigures() {
    testsupport::TempBooks books;
    LabelEditor e;
    // The preview gets a fixed size so that the ratios can be worked out. An A4 page is 210 × 56.7
    // = 11907 twips wide and 297 × 56.7 = 16839.9 high. The whole page gives 7110 / 16839.9 =
    // 0.4222, limited by height, and the page width gives 5700 / 11907 = 0.4787.
    e.Picture2->resize(380, 474);  // 5700 × 7110 twips
    QCOMPARE(qRound(e.FUN全体表示() * 10000), 4222);
    QCOMPARE(e.Combo縮小率->currentText(), "42.22");
    QCOMPARE(qRound(e.FUN頁幅基準() * 10000), 4787);
    QCOMPARE(e.Combo縮小率->currentText(), "47.87");
  }

  void pageBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("page");
    // Numbers outside the range go to the nearest page, so 9 becomes 4 and -3 becomes 1. Text that
    // is no number counts as page 1.
    QTest::newRow("beyond") << "9" << "4";
    QTest::newRow("zero") << "0" << "1";
    QTest::newRow("negative") << "-3" << "1";
    QTest::newRow("letter") << "x" << "1";
    QTest::newRow("inside") << "3" << "3";
  }
  void pageBox() {
    QFETCH(QString, typed);
    QFETCH(QString, page);
    testsupport::TempBooks books;
    作業ラベル(70);  // 3 × 7 default sheet: four pages
    LabelEditor e;
    QCOMPARE(e.Lbl総頁数->text(), "4");
    QVERIFY(!e.Comアップ->isEnabled());
    e.Txt現在頁->setText(typed);
    e.頁Enter();
    QCOMPARE(e.Txt現在頁->text(), page);
    // The buttons follow the corrected page and not the typed one: typing 9 ends on page 4, where
    // going further is disabled.
    QCOMPARE(e.Comダウン->isEnabled(), page != "4");
    QCOMPARE(e.Comアップ->isEnabled(), page != "1");
  }

  void prices_data() {
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("net");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // Net to gross multiplies, 1000 × 1.10 = 1100. Gross to net divides, 1000 / 1.08 = 925.93,
    // rounded to 926. An empty or zero net price leaves the gross box empty instead of showing 0.
    QTest::newRow("net 1000 at 10") << "10" << true << "1,000" << "1,100";
    QTest::newRow("gross 1000 at 8") << "8" << false << "1,000" << "926";
    QTest::newRow("empty net") << "10" << true << "" << "";
    QTest::newRow("zero net") << "10" << true << "0" << "";
  }
  void prices() {
    QFETCH(QString, rate);
    QFETCH(bool, net);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    testsupport::TempBooks books;
    // The rounding rule is set before the editor is built; under a different one 925.93 might not
    // become 926.
    設定値書込み("消費税端数処理", "四捨五入");
    LabelEditor e;
    e.Txt税率->setText(rate);
    if (net) {
      e.TXT売単価->setText(typed);
      e.売単価Enter();
      QCOMPARE(e.Txt税込売価->text(), result);
    } else {
      e.Txt税込売価->setText(typed);
      e.税込売価Enter();
      QCOMPARE(e.TXT売単価->text(), result);
    }
  }

  void rateRefusals_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("negative") << "-1";
    QTest::newRow("letters") << "abc";
    QTest::newRow("empty") << "";
  }
  void rateRefusals() {
    QFETCH(QString, typed);
    testsupport::TempBooks books;
    testsupport::BeepCounter beeps;
    LabelEditor e;
    // A refused rate is replaced by this remembered value. The price must stay at 500, since
    // nothing may be worked out from a rate that was not accepted, and one beep takes the place of
    // a message.
    e.前回税率 = "10";
    e.Txt税込売価->setText("500");
    e.Txt税率->setText(typed);
    QVERIFY(!e.税率確認());
    QCOMPARE(e.Txt税率->text(), "10");
    QCOMPARE(e.Txt税込売価->text(), "500");
    QCOMPARE(beeps.count, 1);
  }

  void picksOnThePreview() {
    testsupport::TempBooks books;
    作業ラベル(6);  // A1: 1-3, B2: 4-6
    LabelEditor e;
    // 3 × 7 sheet of 70 × 42.3 mm; label k's middle.
    const auto 中 = [](int k) {
      // Labels fill the sheet row by row. Label 5 has c = 1 and r = 1, so its middle lies at 105
      // mm across and 62.3 mm down, turned into twips.
      const int c = (k - 1) % 3, r = (k - 1) / 3;
      return QPointF((c * 70 + 35) * 56.7, (r * 42.3 + 20) * 56.7);
    };
    e.プレビュー押下(Qt::LeftButton, {}, 中(2).x(), 中(2).y());
    // A single pick loads the label for changing, so both deleting and saving are offered.
    QCOMPARE(e.Lbl編集モード->text(), "変更");
    QCOMPARE(e.Lblバーコード->text(), インストアコード(2));
    QVERIFY(e.Com削除->isEnabled());
    QVERIFY(e.Com保存->isEnabled());
    // Shift extends the pick from label 2 to label 5. The fields show the label just clicked, but
    // saving is switched off because the fields describe one label and the pick covers four.
    e.プレビュー押下(Qt::LeftButton, Qt::ShiftModifier, 中(5).x(), 中(5).y());
    QCOMPARE(e.描画.選択開始, インストアコード(2));
    QCOMPARE(e.描画.選択終了, インストアコード(5));
    QCOMPARE(e.Txt型式->text(), "品5");
    QVERIFY(!e.Com保存->isEnabled());
    // Shift while a range is picked: that label alone.
    e.プレビュー押下(Qt::LeftButton, Qt::ShiftModifier, 中(1).x(), 中(1).y());
    QCOMPARE(e.描画.選択開始, インストアコード(1));
    QCOMPARE(e.描画.選択終了, インストアコード(1));
    // A right click clears the pick and the fields wherever it lands, and saving comes back for a
    // new label.
    e.プレビュー押下(Qt::RightButton, {}, 0, 0);
    QCOMPARE(e.Txt型式->text(), "");
    QVERIFY(e.描画.選択開始.isEmpty());
    QVERIFY(e.Com保存->isEnabled());
    // Off every label with nothing picked: nothing at all.
    e.プレビュー押下(Qt::LeftButton, {}, 20 * 56.7, 290 * 56.7);
    QVERIFY(e.描画.選択開始.isEmpty());
  }

  void unitsAndPhrasesAppend() {
    testsupport::TempBooks books;
    // The phrase is stored with a space on either side. The result below has none, so it is
    // trimmed when appended.
    db::exec(共通接続, "INSERT INTO BC摘要文 (番号, 摘要文) VALUES ('7', ' 要冷蔵 ')");
    LabelEditor e;
    // The pickers are static hooks shared by the editors, so the test swaps in functions that
    // answer at once and puts the old ones back at the end.
    auto 前単位 = LabelEditor::単位選択;
    auto 前摘要 = LabelEditor::摘要文選択;
    QString 単位 = "ml";
    QPoint 右上;
    // The comma operator notes the position asked for and then returns the unit. 単位 is captured by
    // reference, so changing it later changes the next answer.
    LabelEditor::単位選択 = [&](QPoint p) { return 右上 = p, 単位; };
    LabelEditor::摘要文選択 = [] { return QStringLiteral("7"); };
    e.Txt容量->setText("500");
    e.単位参照();
    QCOMPARE(e.Txt容量->text(), "500ml");
    // The picker's right edge meets the button's.
    QCOMPARE(右上.x(), e.Com単位参照->mapToGlobal(e.Com単位参照->rect().topRight()).x());
    // キャンセル is an answer like any other text to the hook; the editor must recognise it and not
    // append it to the 500ml.
    単位 = "キャンセル";
    e.単位参照();
    QCOMPARE(e.Txt容量->text(), "500ml");
    e.Txt摘要[1]->setText("国産");
    e.摘要参照(1);
    QCOMPARE(e.Txt摘要[1]->text(), "国産要冷蔵");
    QCOMPARE(e.Txt摘要[1]->cursorPosition(), 5);
    LabelEditor::単位選択 = 前単位;
    LabelEditor::摘要文選択 = 前摘要;
  }

  void printerOptionFromTheSetting_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<bool>("a4");
    QTest::newRow("A4") << "A4" << true;
    // Anything but A4 selects the receipt option. Opening the editor also writes the choice back,
    // so a blank setting reads レシート afterwards.
    QTest::newRow("blank") << " " << false;
    QTest::newRow("receipt") << "レシート" << false;
  }
  void printerOptionFromTheSetting() {
    QFETCH(QString, setting);
    QFETCH(bool, a4);
    testsupport::TempBooks books;
    設定値書込み("バーコード印刷用プリンタ", setting);
    LabelEditor e;
    QCOMPARE(e.OptionA4->isChecked(), a4);
    QCOMPARE(FUN設定値読込み("バーコード印刷用プリンタ"), a4 ? "A4" : "レシート");
  }

  void layoutAnswerKeptOrTaken() {
    testsupport::TempBooks books;
    // Layout 2 is stored beforehand, because answering 02 makes the editor load that layout from
    // the books.
    ラベル配置保存(共通接続, 2, 配置(2, 5));
    LabelEditor e;
    auto 前 = LabelEditor::用紙設定;
    QString 答 = "キャンセル";
    QString 渡し;
    // Notes the layout number the editor passes in and returns the current answer, so one hook
    // serves both the cancelled and the accepted case.
    LabelEditor::用紙設定 = [&](LabelEditor*, const QString& n) { return 渡し = n, 答; };
    const QString 元 = e.使用ラベル番号;
    e.COMラベル用紙設定->click();
    QCOMPARE(渡し, 元);
    QCOMPARE(e.使用ラベル番号, 元);
    答 = "02";
    e.COMラベル用紙設定->click();
    QCOMPARE(e.使用ラベル番号, "02");
    QCOMPARE(int(e.配置.最大列数), 2);
    LabelEditor::用紙設定 = 前;
  }

  // ---------------------------------------------------------------- designer

  void designerScale_data() {
    QTest::addColumn<float>("w");
    QTest::addColumn<float>("h");
    QTest::addColumn<int>("zoom");  // ten-thousandths
    QTest::addColumn<int>("twips");  // thousandths
    // The figures correspond to a monitor of 6255 × 4845 twips. 100 × 80 mm needs 5670 × 4536 and
    // stays at full scale. 120 mm needs 6804, so 6255 / 6804 = 0.9193. At 120 × 100 the height is
    // tighter, 4845 / 5670 = 0.8545, and the smaller ratio is used.
    QTest::newRow("fits") << 100.f << 80.f << 10000 << 56700;
    QTest::newRow("too wide") << 120.f << 50.f << 9193 << 52125;
    QTest::newRow("too wide and tall") << 120.f << 100.f << 8545 << 48450;
  }
  void designerScale() {
    QFETCH(float, w);
    QFETCH(float, h);
    QFETCH(int, zoom);
    QFETCH(int, twips);
    testsupport::TempBooks books;
    LabelLayoutScreen d;
    d.配置.ラベル幅 = w;
    d.配置.ラベル高さ = h;
    d.縮小率設定();
    QCOMPARE(qRound(d.表示倍率 * 10000), zoom);
    QCOMPARE(qRound(d.位置倍率 * 1000), twips);
    QCOMPARE(qRound(d.mm換算率 * 1000), twips);  // the other name of the same scale
  }

  // The designer is put with its bottom at the main window's, but never
  // below the desktop's free area: a main window that runs past the screen's
  // foot, the editor beside it or not.
  void designerStandsInTheFreeArea_data() {
    QTest::addColumn<bool>("editor");
    QTest::newRow("editor open") << true;
    QTest::newRow("no editor") << false;
  }
  void designerStandsInTheFreeArea() {
    QFETCH(bool, editor);
    testsupport::TempBooks books;
    // a desktop of 1280 x 1024
    screen::設定(QSize(int(screen::pixelsToTwipsX(1280)), int(screen::pixelsToTwipsY(1024))));
    // Registered as soon as the screen is overridden, so the real size returns even when a check
    // below ends the test early.
    const auto 戻す = qScopeGuard([] { screen::設定(std::nullopt); });
    const QRect 域 = screen::作業領域();
    QCOMPARE(域.size(), QSize(1280, 1024));
    QWidget 主;
    const testsupport::暫定 主画面判定(screen_place::主画面判定設定, testsupport::この窓(&主));
    // The main window starts a third of the way down and is as high as the desktop, so it passes
    // the foot by about 341 pixels. Lining up with its bottom alone would put the designer off the
    // screen.
    主.setGeometry(域.left(), 域.top() + 域.height() / 3, 域.width(), 域.height());
    主.show();
    std::unique_ptr<LabelEditor> e;
    if (editor) {
      e = std::make_unique<LabelEditor>();
      e->resize(200, 150);
    }
    LabelLayoutScreen d(e.get());
    d.FORM位置調整();
    QVERIFY2(域.contains(d.frameGeometry()),
             qPrintable(QString("%1,%2 %3x%4").arg(d.x()).arg(d.y()).arg(d.frameGeometry().width()).arg(d.frameGeometry().height())));
  }

  // The monitor: a light cyan canvas with the label white on it, the items
  // in white boxes, the sample symbol drawn from the layout's X and Y
  // inside its box.
  void monitorColoursAndSymbolOrigin() {
    testsupport::TempBooks books;
    LabelLayoutScreen d;
    d.初期化設定();
    d.ラベルデーター読込み表示(1);
    d.モニター再表示();
    const QImage 面 = d.Picture一枚分->grab().toImage();
    // A pixel just inside the lower right corner lies outside the label, so it shows the canvas
    // colour and not the label's white.
    QCOMPARE(QColor(面.pixel(面.width() - 2, 面.height() - 2)), QColor(192, 255, 255));
    const QImage 品名 = d.Picture[品名項目]->grab().toImage();
    QCOMPARE(QColor(品名.pixel(品名.width() - 1, 0)), QColor(Qt::white));
    // The first dark column and row of the symbol, at the origin 0, 0 and
    // at X 60, Y 45 (box units: 60 and 45 twips, 4 and 3 pixels).
    const auto 最初の黒 = [&](const QString& x, const QString& y) {
      d.TxtX[BCord項目]->setText(x);
      d.TxtY[BCord項目]->setText(y);
      d.モニター再表示();
      const QImage img = d.Picture[BCord項目]->pixmap().toImage();
      const auto 黒 = [&](int px, int py) { return qGray(img.pixel(px, py)) < 100; };
      int 上 = img.height();
      // The rows are scanned from the bottom up, so the last assignment leaves the topmost dark
      // row in 上. If no pixel is dark, it keeps the image height.
      for (int py = img.height() - 1; py >= 0; --py)
        for (int px = 0; px < img.width(); ++px)
          if (黒(px, py)) 上 = py;
      // The left guard, a few rows down the bars.
      int 左 = 0;
      while (左 < img.width() && !黒(左, 上 + 5)) ++左;
      return QPoint(左, 上);
    };
    const QPoint 原点 = 最初の黒("0", "0");
    const QPoint 移動 = 最初の黒("60", "45");
    // The difference of two drawings is compared, so the symbol's own quiet margin inside the box
    // cancels out. 60 / 15 = 4 and 45 / 15 = 3 pixels.
    QCOMPARE(移動 - 原点, QPoint(4, 3));
  }

  void sheetTotals_data() {
    QTest::addColumn<QStringList>("boxes");  // left, width, gap, columns / top, height, gap, rows
    QTest::addColumn<bool>("across");
    QTest::addColumn<QString>("message");
    // A total equal to the paper width is accepted: 3 × 70 = 210.
    QTest::newRow("210 exactly") << QStringList{"0", "70", "0", "3"} << true << "";
    QTest::newRow("220") << QStringList{"5", "50", "5", "4"} << true
                         << "幅合計が 220 で 数字が大き過ぎます\r\r\r左余白　+　ラベルの幅 × 4　+　横の間隔 × 3　=　220 で\r\r"
                            "用紙の 幅を 超えています";
    // Gaps lie between columns, so they count one time fewer than the columns. With one column the
    // 99 is multiplied by 0 and the total is 10 + 200 = 210.
    QTest::newRow("one column ignores the gap") << QStringList{"10", "200", "99", "1"} << true << "";
    QTest::newRow("296.1") << QStringList{"0", "42.3", "0", "7"} << false << "";
    QTest::newRow("297.5") << QStringList{"0", "42.5", "0", "7"} << false
                           << "高さ合計が 297.5 で 数字が大き過ぎます\r\r\r上余白　+　ラベルの高さ × 7　+　上下の間隔 × 6　=　"
                              "297.5 に なり\r\r用紙の 高さを 超えています";
  }
  void sheetTotals() {
    QFETCH(QStringList, boxes);
    QFETCH(bool, across);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    LabelLayoutScreen d;
    d.初期化設定();
    d.ラベルデーター読込み表示(1);
    QLineEdit* 欄[] = {d.TextLEFT, d.Text幅, d.Text横間隔, d.Text最大列数, d.TextTOP, d.Text高さ, d.Text縦間隔, d.Text最大段数};
    // The offset picks the first four boxes for a width check and the last four for a height
    // check; the other four keep the loaded layout's values.
    for (int i = 0; i < 4; ++i) 欄[(across ? 0 : 4) + i]->setText(boxes[i]);
    QCOMPARE(across ? d.FUN横サイズ点検() : d.FUN縦サイズ点検(), message.isEmpty());
    QCOMPARE(msg.本文一覧().value(0), message);
  }

  void geometryLimits_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    // The limit itself is allowed, although the message text says 以下. A width below it is raised
    // to 30, while a bad column count goes back to the 3 that stood there before.
    QTest::newRow("width 30") << "Text幅" << "30" << "30" << "";
    QTest::newRow("width 29.9") << "Text幅" << "29.9" << "30" << "30 以下の設定は入力できません";
    QTest::newRow("height 19") << "Text高さ" << "19" << "20" << "20mm以下の設定はできません";
    QTest::newRow("left -5") << "TextLEFT" << "-5" << "0" << "0 以下の設定はできません";
    QTest::newRow("columns 7") << "Text最大列数" << "7" << "3" << "6以上の設定はできません";
    QTest::newRow("columns 2.5") << "Text最大列数" << "2.5" << "3" << "整数で入力して下さい";
    QTest::newRow("rows 0") << "Text最大段数" << "0" << "1" << "１以下の設定はできません";
  }
  void geometryLimits() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    LabelLayoutScreen d;
    d.初期化設定();
    d.ラベルデーター読込み表示(1);  // 3 × 6 of 60 × 45
    auto* e = d.findChild<QLineEdit*>(box);
    // The value before editing is noted by hand, since the test sets the text without entering the
    // box. It is what a refused entry can return to.
    d.編集前値 = sql_functions::Val(e->text());
    e->setText(typed);
    d.寸法欄確認(e);
    QCOMPARE(e->text(), shown);
    QCOMPARE(msg.本文一覧().value(0), message);
  }

  void saveChecks_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    QTest::newRow("no width") << "Text幅" << "0" << "ラベルの幅が設定されてません";
    QTest::newRow("number 100") << "Txt登録番号" << "100" << "登録番号が範囲外です。";
    QTest::newRow("number 0") << "Txt登録番号" << "0" << "登録番号が範囲外です。";
    QTest::newRow("new number") << "Txt登録番号" << "45" << "";
  }
  void saveChecks() {
    QFETCH(QString, box);
    QFETCH(QString, value);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    LabelLayoutScreen d;
    d.初期化設定();
    d.ラベルデーター読込み表示(1);
    d.データ変更FLAG = false;
    d.findChild<QLineEdit*>(box)->setText(value);
    // Cleared after setText, so that the flag tested at the end comes from the check alone. A
    // check that passes sets it, and a refused one leaves it false.
    d.データ変更FLAG = false;
    QString 文;
    QCOMPARE(d.FUN保存前点検(文), message.isEmpty() ? 0 : 1);
    QCOMPARE(文, message);
    QCOMPARE(d.データ変更FLAG, message.isEmpty());
  }

  void numberBoxAndFormats() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    ラベル配置値 p = 配置(3, 7);
    p.項目[品名項目].X = 0;
    p.項目[売価項目].X = 4;
    p.項目[容量項目].X = 1234.5f;
    ラベル配置保存(共通接続, 7, p);
    LabelLayoutScreen d;
    d.初期化設定();
    d.ラベルデーター読込み表示(7);
    QCOMPARE(d.Txt登録番号->text(), "07");
    QVERIFY(d.Labelタイプ名->text().startsWith("07"));
    // Coordinates are shown with one decimal, thousands separators and no leading zero, so 0
    // appears as .0.
    QCOMPARE(d.TxtX[品名項目]->text(), ".0");
    QCOMPARE(d.TxtX[売価項目]->text(), "4.0");
    QCOMPARE(d.TxtX[容量項目]->text(), "1,234.5");
    // Reading the screen back must cope with the separator: 1,234.5 has to return as 1234.5 and
    // not stop at the comma.
    QCOMPARE(d.G_画面上のデータ読込み().項目[容量項目].X, 1234.5f);
    d.Txt登録番号->setText("123");
    QTest::keyClick(d.Txt登録番号, Qt::Key_Return);
    // Return keeps the last two digits, so 123 becomes 23, which is within the 1 to 99 the books
    // allow.
    QCOMPARE(d.Txt登録番号->text(), "23");
    d.編集前値 = 7;
    d.Txt登録番号->setText("0");
    d.番号欄確認();
    QCOMPARE(msg.本文一覧().value(0), "番号が範囲外です (登録番号の 有効範囲は1～99までです)");
    // The refused 0 is replaced by the number from before the edit, padded to two digits again.
    QCOMPARE(d.Txt登録番号->text(), "07");
  }

  void fontListsAndSavedName() {
    testsupport::TempBooks books;
    // The check returns 1 for Gothic names, whether written in full-width or half-width kana, and
    // 0 for Mincho.
    QCOMPARE(LabelLayoutScreen::FUN日本語フォントチェック("ＭＳ 明朝"), 0);
    QCOMPARE(LabelLayoutScreen::FUN日本語フォントチェック("ＭＳ ゴシック"), 1);
    QCOMPARE(LabelLayoutScreen::FUN日本語フォントチェック("ｺﾞｼｯｸ"), 1);
    const QStringList 一覧 = LabelLayoutScreen::日本語フォント一覧();
    QCOMPARE(一覧.mid(0, 2), QStringList({"ＭＳ ゴシック", "ＭＳ Ｐゴシック"}));
    // On Windows a leading @ marks the variant of a font for vertical writing, which would turn
    // the characters on a label.
    for (const QString& f : 一覧) QVERIFY(!f.startsWith(u'@'));
    LabelLayoutScreen d;
    d.新規作成();
    QCOMPARE(d.ComboFN[品名項目]->currentText(), "ＭＳ ゴシック");
    // On fresh books a new layout gets number 4, and the save below must write the row under that
    // number.
    QCOMPARE(d.Txt登録番号->text(), "04");
    d.レイアウト保存();
    QCOMPARE(db::scalar(共通接続, "SELECT 品名FN FROM バーコードラベル設定値 WHERE NO = 4").toString(), "ＭＳ ゴシック");
  }

  void itemDrags() {
    testsupport::TempBooks books;
    LabelLayoutScreen d;
    d.初期化設定();
    d.ラベルデーター読込み表示(1);  // 60 × 45, fits: 56.7 twips a mm
    d.モニター再表示();
    // 10 mm right: 37.8 pixels of 15 twips.
    d.TxtX[品名項目]->setText("0");
    d.位置欄確認(d.TxtX[品名項目]);
    // 38 pixels × 15 / 56.7 = 10.05 mm, which the box shows as 10.1.
    d.項目移動(品名項目, 38, 0);
    QCOMPARE(d.TxtX[品名項目]->text(), "10.1");
    // Far edge: pulled back so that the right edge meets the label's.
    d.項目移動(品名項目, 2000, 0);
    // Moving alone does not keep the item on the label: 2000 pixels are about 529 mm. The
    // correction is a step of its own and pulls the right edge back to 60 mm.
    d.項目位置補正(品名項目);
    const double 幅mm = d.Picture[品名項目]->width() * 15 / 56.7;
    QVERIFY(qAbs(d.Picture[品名項目]->x() * 15 / 56.7 - (60 - 幅mm)) < 0.5);
    // Left of the label: to 0, shown as .0 on leaving the box.
    d.TxtX[売価項目]->setText("-3");
    d.位置欄確認(d.TxtX[売価項目]);
    QCOMPARE(d.TxtX[売価項目]->text(), ".0");
    d.TxtY[容量項目]->setText("abc");
    d.位置欄確認(d.TxtY[容量項目]);
    QCOMPARE(d.TxtY[容量項目]->text(), ".0");
  }

  void sizeLists_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("beeps");
    // The barcode accepts just the listed sizes and refuses with a message but no beep. The other
    // items take any number above 0, and refusing one of those beeps as well.
    QTest::newRow("barcode 1.5") << int(BCord項目) << "1.5" << "0.8 又は 1 又は 1.2 又は 1.6 又は 2 の数字で入力して下さい" << 0;
    QTest::newRow("barcode 1.6") << int(BCord項目) << "1.6" << "" << 0;
    QTest::newRow("barcode 0") << int(BCord項目) << "0" << "0.8 又は 1 又は 1.2 又は 1.6 又は 2 の数字で入力して下さい" << 0;
    QTest::newRow("name 0") << int(品名項目) << "0" << "０以上の数字で入力して下さい" << 1;
    QTest::newRow("name letter") << int(品名項目) << "x" << "数字で入力して下さい" << 1;
    QTest::newRow("remark 12") << int(摘要3項目) << "12" << "" << 0;
  }
  void sizeLists() {
    QFETCH(int, item);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, beeps);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    testsupport::BeepCounter beep;
    LabelLayoutScreen d;
    d.初期化設定();
    d.ComboFS[item]->setEditText(typed);
    QCOMPARE(d.FUN数字の確認(d.ComboFS[item]), message.isEmpty() ? 0 : 1);
    QCOMPARE(msg.本文一覧().value(0), message);
    QCOMPARE(beep.count, beeps);
  }

  void colourCancelKeepsTheFlag() {
    testsupport::TempBooks books;
    LabelLayoutScreen d;
    d.初期化設定();
    auto 前 = LabelLayoutScreen::色選択窓;
    // -1 stands for a cancelled choice. The hook reads 答 by reference, so the same one later
    // returns a colour.
    int 答 = -1;
    LabelLayoutScreen::色選択窓 = [&](int) { return 答; };
    d.色選択(摘要1項目);
    // Cancelling must leave both the flag and the colour alone, or closing the designer would ask
    // about changes nobody made.
    QVERIFY(!d.データ変更FLAG);
    QCOMPARE(d.G_画面上のデータ読込み().項目[摘要1項目].FC, 0.0);
    答 = 0x0000FF;
    d.色選択(摘要1項目);
    QVERIFY(d.データ変更FLAG);
    QCOMPARE(d.G_画面上のデータ読込み().項目[摘要1項目].FC, double(0x0000FF));
    LabelLayoutScreen::色選択窓 = 前;
  }

  void designerAnswers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer");
    QTest::newRow("cancel") << "Comキャンセル" << "キャンセル";
    QTest::newRow("apply") << "COM設定OK" << "02";
  }
  void designerAnswers() {
    QFETCH(QString, button);
    QFETCH(QString, answer);
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    LabelLayoutScreen d;
    // Funラベル番号設定 does not return until the designer is answered, so the click is queued first and
    // runs once its event loop starts. Placed after the call, it would never be reached.
    QTimer::singleShot(0, &d, [&] { d.findChild<QPushButton*>(button)->click(); });
    QCOMPARE(d.Funラベル番号設定("02"), answer);
    QCOMPARE(msg.件数(), 0);  // nothing changed: no question
  }

  // Layout 1 is the default on fresh books. Deleting it is refused with one message, without a
  // question first, and its row stays, since the editor falls back on that number.
  void deletingTheDefaultIsRefused() {
    testsupport::TempBooks books;
    testsupport::MsgResponder msg;
    LabelLayoutScreen d;
    d.初期化設定();
    d.ラベルデーター読込み表示(1);
    d.モニター再表示();
    d.削除();
    QCOMPARE(msg.本文一覧(), QStringList{"NO [ 1 ] の　データーは既定値です 削除出来ません"});
    QCOMPARE(ラベル番号行数(共通接続, 1), 1);
  }
};

TRELMONT_TEST_MAIN(LabelRunsTest)
#include "tst_label_runs.moc"
