// The books of a month through the real main window: a cash purchase and
// two sales entered on the slip screen by keys, then the trial balance, the
// financial statements, the printed journal book and the sales workbooks;
// and a journal moved from the browser into a closed fiscal year.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <sys/stat.h>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include "books/retained_earnings.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/print_queue.h"
#include "platform/ui/qprinter_target.h"
#include "platform/ui/grid.h"
#include "reports/ui/cross_tab_screen.h"
#include "reports/ui/statements_screen.h"
#include "reports/ui/trial_balance_screen.h"
#include "shell/ui/main_window.h"
#include "stock/ui/stock_books_screen.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/screen_table.h"
#include "tests/acceptance/shop.h"
#include "tests/support/cups_queues.h"
#include "tests/support/ruled_text.h"
#include "tests/support/seam.h"
#include "tests/support/shown_pixels.h"
#include "tests/support/small_disk.h"
#include "tests/support/xlsx_read.h"

using namespace acceptance;

namespace {

// The master rows the month's slips use: a product kind, two products, a
// customer and a supplier (whose purchases carry no tax).
void 台帳() {
  値("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  値("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) VALUES "
    "('100001', 'りんご', 600, 1000, 1100, '0001', 1, '4901234567894'), "
    "('100002', 'みかん', 300, 500, 550, '0001', 1, '4901234567900')");
  値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層) VALUES ('100001', 'ﾔﾏﾀﾞ', '山田', ' ')");
  値("INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名) VALUES ('300001', 'ｾｲｶ', '青果商店')");
}

const QString りんご = QStringLiteral("4901234567894");
const QString みかん = QStringLiteral("4901234567900");

// The frames of the work area that are shown, by their screen's name ("" for
// a frame without a screen).
QStringList 作業域() {
  QStringList r;
  if (MainWindow* m = 主ウィンドウ())
    for (QMdiSubWindow* s : m->作業域()->subWindowList())
      if (s->isVisible()) r << (s->widget() ? s->widget()->objectName() : QString());
  return r;
}

// The party by its reading: the list shows the one match, 決定 takes it.
void 相手(const QString& かな) {
  打つ(かな);
  待ち受け 一覧("選択_マスター", [](QWidget* w) { 押す(部品<QAbstractButton>(w, "Com決定")); });
  キー(Qt::Key_Return);
  QVERIFY(一覧.済み());
}

// Goods lines by barcode, one piece each.
void 商品(const QStringList& コード) {
  for (const QString& c : コード) {
    打つ(c);
    キー(Qt::Key_Return);
  }
}

// The focus has come to 保存: Space presses it, the confirmation is
// answered yes, and the slip screen closes.
void 保存() {
  QWidget* f = QApplication::focusWidget();
  QVERIFY2(f && f->objectName() == "Com保存", qPrintable(状況()));
  キー(Qt::Key_Space);
  QTRY_VERIFY2(!店::画面("会計_仕入売上処理"), qPrintable(状況()));
}

// From the menu screen: back to its start page, daily entry, then 1 (仕入)
// or 2 (売上); date, month area and slip number as proposed.
void 伝票を開く(店& shop, Qt::Key 処理) {
  shop.メニュー画面()->activateWindow();
  キー(Qt::Key_Escape);
  キー(Qt::Key_1);
  キー(処理);
  QVERIFY2(店::画面("会計_仕入売上処理"), qPrintable(状況()));
  for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
}

void 担当と部門() {
  打つ("1");
  キー(Qt::Key_Return);
  打つ("1");
  キー(Qt::Key_Return);
}

// The month's slips, on the working date the start-up proposes (the day
// after the starter month, so the first save adds the month R08 05):
//   cash purchase from 青果商店: りんご ×2 (600 each), みかん ×1 (300), no tax
//   cash sale to the walk-in customer: りんご 1,000 + tax 100
//   credit sale to 山田: みかん 500 + tax 50
// and the books page of the menu screen moved on to that month.
void 月の記帳(店& shop) {
  台帳();
  伝票を開く(shop, Qt::Key_1);
  相手("ｾｲｶ");
  商品({りんご, りんご, みかん});
  キー(Qt::Key_End);     // to the payment rows: 買掛金 first
  キー(Qt::Key_Down);    // 現金
  キー(Qt::Key_Insert);  // the rest of the slip
  キー(Qt::Key_End);     // the memo holds the supplier
  キー(Qt::Key_Return);
  保存();

  伝票を開く(shop, Qt::Key_2);
  担当と部門();
  相手("ﾌﾘｰ");
  商品({りんご});
  // The walk-in's cash row is filled, and leaving it wrote the party into
  // the memo: End goes on to 保存. The memo is typed over with a click.
  キー(Qt::Key_End);
  {
    QWidget* slip = 店::画面("会計_仕入売上処理");
    auto* 摘要 = 部品<QLineEdit>(slip, "Txt摘要文");
    QVERIFY(摘要);
    QCOMPARE(摘要->text(), QString("フリー客"));
    QCOMPARE(QApplication::focusWidget(), 部品<QWidget>(slip, "Com保存"));
    入力(摘要, "店頭");
  }
  保存();

  伝票を開く(shop, Qt::Key_2);
  担当と部門();
  相手("ﾔﾏﾀﾞ");
  商品({みかん});
  キー(Qt::Key_End);   // 現金売上
  キー(Qt::Key_Down);  // 掛売上
  キー(Qt::Key_Insert);
  キー(Qt::Key_End);
  キー(Qt::Key_Return);  // memo
  キー(Qt::Key_Return);  // the receivable's memo
  保存();

  QCOMPARE(shop.答え.新着(),
           (QStringList{"[ R08 05 ] 月度 に\r\r現金仕入れ\r\rの保存をします\r\r\r確認よろしいですか",
                        "[ R08 05 ] 月度 に\r\r現金売上 の 売上\r\rの保存をします\r\r\r確認よろしいですか",
                        "[ R08 05 ] 月度 に\r\r掛 売 上 の 売上\r\rの保存をします\r\r\r確認よろしいですか"}));
  QCOMPARE(行("SELECT 摘要文, 処理年月 FROM 主仕訳 WHERE 仕訳番号 <> '09999999' ORDER BY 仕訳番号"),
           (QStringList{"青果商店|202605", "店頭|202605", "山田|202605"}));
  // every journal balances (the starter book's carry-forward journal has no lines)
  QCOMPARE(不一致仕訳(), QStringList{});

  // The books page shows the working month R08 04; Page Down moves it on.
  キー(Qt::Key_Escape);
  キー(Qt::Key_2);
  QWidget* menu = shop.メニュー画面();
  QCOMPARE(部品<QLabel>(menu, "Lbl月_各種帳簿")->text(), QString("04"));
  キー(Qt::Key_PageDown);
  QCOMPARE(部品<QLabel>(menu, "Lbl年_各種帳簿")->text() + "/" + 部品<QLabel>(menu, "Lbl月_各種帳簿")->text(),
           QString("R08/05"));
}

// ---- the trial balance's lines

// The characters of s in print columns 列 .. 列 + 幅 - 1 (from 1; a
// full-width character takes two).
QString 桁(const QString& s, int 列, int 幅) {
  QString r;
  int c = 1;
  for (QChar ch : s) {
    const int w = ch.unicode() < 0x80 || (ch.unicode() >= 0xFF61 && ch.unicode() <= 0xFF9F) ? 1 : 2;
    if (c >= 列 && c + w <= 列 + 幅) r += ch;
    c += w;
  }
  return r;
}

// A row as "name|debit balance|debit total|credit total|credit balance",
// the name with its blanks collapsed.
QString 行の欄(const QString& s) {
  return QStringList{桁(s, 33, 18).simplified(), 桁(s, 3, 13).trimmed(), 桁(s, 17, 13).trimmed(),
                     桁(s, 51, 13).trimmed(), 桁(s, 65, 13).trimmed()}
      .join('|');
}

// The rows of these names among the lines, in the order of the names.
QStringList 試算表の行(const QStringList& 行一覧, const QStringList& 名前) {
  QStringList r;
  for (const QString& n : 名前)
    for (const QString& l : 行一覧)
      if (l.startsWith('I') && 行の欄(l).section('|', 0, 0) == n) {
        r << 行の欄(l);
        break;
      }
  return r;
}

const QStringList 試算表の名前 = {"現 金",    "当座預金", "売 掛 金", "商 品",       "買 掛 金",
                                 "消 費 税", "当期利益", "BSの部 合計", "現金売上",  "掛 売 上",
                                 "仕 入",    "( 利益 合計 )", "PLの部 合計", "総 合 計"};

// Cash 1,100 in and 1,500 out; goods valued at the one りんご left (600);
// purchases 1,500 less that stock; profit 1,500 - 900.
const QStringList 試算表の期待 = {"現 金||1,100|1,500|400",
                                 "当座預金||||",
                                 "売 掛 金|550|550||",
                                 "商 品|600|600||",
                                 "買 掛 金||||",
                                 "消 費 税|||150|150",
                                 "当期利益|||600|600",
                                 "BSの部 合計|1,150|2,250|2,250|1,150",
                                 "現金売上|||1,000|1,000",
                                 "掛 売 上|||500|500",
                                 "仕 入|900|1,500|600|",
                                 "( 利益 合計 )|600|600||",
                                 "PLの部 合計|1,500|2,100|2,100|1,500",
                                 "総 合 計|2,650|4,350|4,350|2,650"};

// ---- printed pages

QStringList 印字文字(const QList<printing::記録>& 記録) {
  QStringList r;
  for (const auto& k : 記録)
    if (k.種類 == printing::記録::文字) r << k.文字列;
  return r;
}

// The printed lines: the texts of one height, left to right, trimmed and
// with their blanks collapsed, joined by "|"; blank texts (an amount left
// empty) are left out unless 空欄も.
QStringList 印字行(const QList<printing::記録>& 記録, bool 空欄も = false) {
  QMap<int, QMap<double, QString>> 行;
  for (const auto& k : 記録)
    if (k.種類 == printing::記録::文字 && (空欄も || !k.文字列.trimmed().isEmpty()))
      行[qRound(k.位置.y())][k.位置.x()] = k.文字列.simplified();
  QStringList r;
  for (const auto& l : 行) r << QStringList(l.values()).join('|');
  return r;
}

// The printed line that begins with the label (blanks not counted).
QString 印字行(const QStringList& 行一覧, const QString& 見出し) {
  for (const QString& l : 行一覧)
    if (QString(l.section('|', 0, 0)).remove(' ') == 見出し) return l.section('|', 1);
  return QStringLiteral("(no line %1)").arg(見出し);
}

// A statement's account: each printed name with the amount printed right
// after it on its line.
QMap<QString, QString> 科目と金額(const QList<printing::記録>& 記録) {
  QMap<QString, QString> r;
  const printing::記録* 名 = nullptr;
  for (const auto& k : 記録) {
    if (k.種類 != printing::記録::文字) continue;
    const QString t = k.文字列.trimmed();
    bool 数 = false;
    QString(t).remove(',').toDouble(&数);
    if (名 && 数 && qFuzzyCompare(k.位置.y(), 名->位置.y())) r[QString(名->文字列).remove(' ')] = t;
    名 = 数 || t.isEmpty() ? nullptr : &k;
  }
  return r;
}

double 累計(const 決算データ& d, const QString& 科目ID) { return d.累計(int(d.科目ID配列.indexOf(科目ID))); }

// ---- a closed fiscal year

void 売上仕訳(const QString& 番号, const QString& 日付, const QString& 摘要, double 金額) {
  const QString 月 = QString(日付).remove('/').left(6);
  値("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, '1', ?)", {番号, 日付, 摘要, 月});
  const QString sql = "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
                      "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?)";
  値(sql, {番号, 現金科目ID, 現金売上科目ID, 1, 金額, 月});
  値(sql, {番号, 現金売上科目ID, 現金科目ID, -1, 金額, 月});
}

// Fiscal years closing on 31 March: R08 02 the opening month, R08 03 the
// closed year's last month, R08 04 .. 06 the open year, R08 06 the newest.
// The closed year's sales of 254,600 are carried forward by the transfer in
// R08 04; an April sale of 382 and a June one; the working date in April.
void 決算済みの帳簿() {
  値("DELETE FROM 各月度の締日税率年度");
  for (const QString m : {"202602", "202603", "202604", "202605", "202606"})
    値("INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)",
      {m, m <= QString("202603") ? "2026" : "2027"});
  値("UPDATE 主仕訳 SET 処理年月 = '202602', 日付 = '2026/02/01' WHERE 仕訳番号 = '09999999'");
  売上仕訳("10000001", "2026/03/20", "三月分", 254600);
  売上仕訳("10000002", "2026/04/10", "店頭", 382);
  売上仕訳("10000003", "2026/06/05", "六月分", 1000);
  最新処理年月 = "202606";
  現在処理年月 = "202604";
  処理日付 = "2026/04/10";
  繰越利益へ振替処理("202603", "", "非表示");
}

// The closed year's profit as carried forward: the transfer's amount and month.
QStringList 繰越額() {
  return 行("SELECT 金額, 処理年月 FROM 仕訳帳 WHERE 科目ID = ? AND 相手科目ID = ?", {先期繰越金科目ID, 当期利益科目ID});
}

// The trial balance opened from its menu.
TrialBalanceScreen* 試算表を開く(店& shop) {
  shop.メニュー("mnu試算表");
  return qobject_cast<TrialBalanceScreen*>(店::画面("各_試算表"));
}

}  // namespace

class TestBooks : public QObject {
  Q_OBJECT
 private slots:
  // 試算表 from the menu bar: the month's trial balance on the screen, and
  // the same rows on paper with the profit-and-loss part on its own page.
  void trialBalanceOfTheMonth() {
    店 shop;
    月の記帳(shop);
    if (QTest::currentTestFailed()) return;
    auto* tb = 試算表を開く(shop);
    QVERIFY2(tb, qPrintable(状況()));
    QCOMPARE(部品<QComboBox>(tb, "Combo1")->currentText(), QString("R 08年 05月"));
    QStringList 画面;
    for (const 試算表行& r : tb->画面行()) 画面 << r.文字列;
    QCOMPARE(試算表の行(画面, 試算表の名前), 試算表の期待);
    // The sheet as the X server shows it is the sheet's own pixels, as sharp
    // as the captions beside it, at the desktop's scaling too (run at 125
    // and 200 %).
    {
      落ち着く();
      QWindow* 窓 = tb->window()->windowHandle();
      QVERIFY(窓);
      const QImage 写 = 窓->screen()->grabWindow(窓->winId()).toImage();
      const QImage 画 = tb->画面画像();
      QCOMPARE(写.devicePixelRatio(), 画.devicePixelRatio());
      const QRect 見える = tb->Picture1->visibleRegion().boundingRect();
      QVERIFY2(見える.width() > 100 && 見える.height() > 100, qPrintable(状況()));
      const double 比 = 画.devicePixelRatio();
      const QString 違い = testsupport::画素の違い(写, tb->Picture1->mapTo(tb->window(), QPoint(0, 0)), 画,
                                               QRect(見える.topLeft() * 比, 見える.size() * 比).adjusted(2, 2, -2, -2));
      QVERIFY2(違い.isEmpty(), qPrintable("pixels that differ at each place:" + 違い));
    }

    押す(部品<QAbstractButton>(tb, "Com出力印刷"));
    QCOMPARE(shop.答え.新着(), QStringList{"試算表を印刷します\r\nよろしいですか"});
    const auto& 紙 = shop.印刷(通常プリンター)->一覧;
    QCOMPARE(試算表の行(印字文字(紙), 試算表の名前), 試算表の期待);
    int BS計 = -1, PL題 = -1, 改頁 = -1;
    for (int i = 0; i < 紙.size(); ++i) {
      if (紙[i].文字列.contains("BSの部 合計")) BS計 = i;
      if (紙[i].文字列.contains("残高試算表  PLの部")) PL題 = i;
      if (紙[i].種類 == printing::記録::改頁 && BS計 >= 0 && 改頁 < 0) 改頁 = i;
    }
    QVERIFY(BS計 >= 0 && BS計 < 改頁 && 改頁 < PL題);
    QCOMPARE(紙.last().種類, printing::記録::文書終了);

    押す(部品<QAbstractButton>(tb, "Comキャンセル"));
    QTRY_COMPARE(作業域(), QStringList{"メニューFORM"});
  }

  // The lists a shop reads move with the wheel over them, Qt's lines a
  // notch, and page by what stands in view: the trial balance (also by
  // PageDown), the journal browser and the account list.
  void listsMoveWithTheWheel() {
    店 shop;
    const QString 月 = 現在処理年月;
    for (int i = 1; i <= 40; ++i) {
      const QString n = QString::number(20000000 + i);
      db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '店頭', '1', ?)",
               {n, 月.left(4) + "/" + 月.right(2) + "/10", 月});
      const QString 行 = "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)";
      db::exec(共通接続, 行, {n, "1111", "4111", 1, 100 * i, 月});
      db::exec(共通接続, 行, {n, "4111", "1111", -1, 100 * i, 月});
    }
    const int 一刻み = QApplication::wheelScrollLines();

    auto* tb = 試算表を開く(shop);
    QVERIFY2(tb, qPrintable(状況()));
    落ち着く();
    QScrollBar* 棒 = tb->VScroll1;
    QCOMPARE(棒->pageStep(), int(tb->Picture2->height() / 16));
    QVERIFY(棒->maximum() > 棒->pageStep() + 一刻み);
    desktop_input::ホイール(tb->Picture2, 1);
    QCOMPARE(棒->value(), 一刻み);
    キー(Qt::Key_PageDown);
    QCOMPARE(棒->value(), 一刻み + 棒->pageStep());
    QCOMPARE(tb->Picture1->y(), -棒->value() * 16);
    押す(部品<QAbstractButton>(tb, "Comキャンセル"));
    落ち着く();

    shop.メニュー("mnu仕訳データーの確認");
    QWidget* jb = 店::画面("補_仕訳データー修正");
    QVERIFY2(jb, qPrintable(状況()));
    落ち着く();
    auto* 仕訳棒 = 部品<QScrollBar>(jb, "VScroll1");
    QWidget* 仕訳面 = 部品(jb, "Picture2");
    QVERIFY(仕訳棒 && 仕訳面);
    QCOMPARE(仕訳棒->pageStep(), int(仕訳面->height() / 16));
    const int 末 = 仕訳棒->value();
    QVERIFY(末 > 一刻み);
    desktop_input::ホイール(仕訳面, -1);
    QCOMPARE(仕訳棒->value(), 末 - 一刻み);
    押す(部品<QAbstractButton>(jb, "Com戻る"));
    落ち着く();

    待ち受け 一覧 = 待ち受け("補_勘定科目一覧", [&](QWidget* w) {
      auto* 科目棒 = 部品<QScrollBar>(w, "VScroll1");
      QWidget* 科目面 = 部品(w, "Picture2");
      QVERIFY(科目棒 && 科目面);
      QCOMPARE(科目棒->pageStep(), int(科目面->height() / 16));
      QVERIFY(科目棒->maximum() >= 2 * 一刻み);
      desktop_input::ホイール(科目面, 2);
      QCOMPARE(科目棒->value(), 2 * 一刻み);
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    shop.メニュー("mnu科目一覧");
    QVERIFY(一覧.済み());
  }

  // The trial balance printed on a print server's queue that refuses jobs
  // or was deleted while chosen: the window says so in the shop's words, the
  // server's own reason behind the detail button, no job is left, and once
  // the printer is back the same window prints.
  void trialBalanceOnAFailingQueue_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("what");
    QTest::newRow("rejecting") << "cupsreject" << "印刷を 受け付けていません";
    QTest::newRow("deleted") << "delete" << "見つかりません";
  }
  void trialBalanceOnAFailingQueue() {
    QFETCH(QString, how);
    QFETCH(QString, what);
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    const QString q = testsupport::A4待ち行列作成("tb");
    QVERIFY(!q.isEmpty());
    店 shop;
    // the workstation's printers are the server's queues, this one chosen
    printing_ui::導入();
    QVERIFY(printing::プリンター切替(q));
    auto* tb = 試算表を開く(shop);
    QVERIFY2(tb, qPrintable(状況()));
    shop.答え.新着();

    if (how == "delete") QVERIFY(testsupport::待ち行列削除(q));
    else QVERIFY(testsupport::CUPS操作(how, {q}));
    const qsizetype 前 = shop.答え.記録().size();
    押す(部品<QAbstractButton>(tb, "Com出力印刷"));
    const QList<msgbox::Request> 箱 = shop.答え.記録().mid(前 + 1);
    QCOMPARE(shop.答え.新着().value(0), QString("試算表を印刷します\r\nよろしいですか"));
    QCOMPARE(箱.size(), 1);
    QCOMPARE(箱[0].本文, "印刷できませんでした\r\rプリンター [ " + q + " ] が " + what + "\r\rプリンターを 確認して下さい");
    QVERIFY(箱[0].アイコン() == msgbox::vbCritical);
    QVERIFY2(箱[0].詳細.contains(q), qPrintable(箱[0].詳細));
    QVERIFY(testsupport::ジョブ一覧(q).isEmpty());

    // the window goes on: the printer back, the same button prints one job
    if (how == "delete")
      QVERIFY(testsupport::A4待ち行列追加(q));
    else QVERIFY(testsupport::CUPS操作("cupsaccept", {q}));
    QVERIFY(tb->isVisible());
    押す(部品<QAbstractButton>(tb, "Com出力印刷"));
    QCOMPARE(shop.答え.新着(), QStringList{"試算表を印刷します\r\nよろしいですか"});
    QCOMPARE(testsupport::ジョブ一覧(q).size(), 1);
    押す(部品<QAbstractButton>(tb, "Comキャンセル"));
    QTRY_COMPARE(作業域(), QStringList{"メニューFORM"});
    testsupport::待ち行列削除(q);
  }

  // The trial balance printed on a queue whose device cannot be reached:
  // the server takes the job, the window says the printer is not there in
  // the shop's words (CUPS's behind the detail button) and the job waits;
  // pressed again, it asks first, and No sends nothing.
  void trialBalanceOnAnUnreachablePrinter() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    // The backend's word that it cannot connect comes some seconds after the
    // job (its filters first): the follow, which judges by it at its last
    // look, long enough for a loaded machine.
    const testsupport::暫定 長い追跡(print_queue::追跡時間設定, 20000);
    const QString q = testsupport::不通待ち行列作成("tb-off", "socket://127.0.0.1:9");
    const testsupport::待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    店 shop;
    printing_ui::導入();
    QVERIFY(printing::プリンター切替(q));
    auto* tb = 試算表を開く(shop);
    QVERIFY2(tb, qPrintable(状況()));
    shop.答え.新着();

    const qsizetype 前 = shop.答え.記録().size();
    押す(部品<QAbstractButton>(tb, "Com出力印刷"));
    const QList<msgbox::Request> 箱 = shop.答え.記録().mid(前 + 1);
    QCOMPARE(shop.答え.新着().value(0), QString("試算表を印刷します\r\nよろしいですか"));
    QCOMPARE(箱.size(), 1);
    QCOMPARE(箱[0].本文, "印刷は まだ 始まっていません\r\rプリンター [ " + q +
                           " ] に つながりません。\r電源と 接続を 確かめて下さい\r印刷は つながると 始まります"
                           "\r\rプリンターを 確認して下さい");
    QVERIFY(箱[0].アイコン() == msgbox::vbCritical);
    // the backend's own word, as the server has it now
    const QString 伝言 = print_queue::状態取得(q).伝言;
    QVERIFY(!伝言.isEmpty());
    QVERIFY2(箱[0].詳細.contains("job ") && 箱[0].詳細.contains(伝言), qPrintable(箱[0].詳細));
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(1));

    shop.答え.規則("前の 印刷が まだ 終わっていません", msgbox::vbNo);
    押す(部品<QAbstractButton>(tb, "Com出力印刷"));
    QCOMPARE(shop.答え.新着(), (QStringList{"試算表を印刷します\r\nよろしいですか",
                                         "前の 印刷が まだ 終わっていません。\r\r試算表\r\rもう一度 印刷しますか"}));
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(1));
    押す(部品<QAbstractButton>(tb, "Comキャンセル"));
    QTRY_COMPARE(作業域(), QStringList{"メニューFORM"});
  }

  // 印刷 pressed again while the trial balance's first print is followed
  // on a printer that cannot be reached: one print runs at a time. The
  // second press starts nothing inside the first; its question, if it
  // comes at all, comes after the first print's word, and the queue holds
  // the one job.
  void trialBalancePressedAgainWhilePrinting() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    // longer than any load: the second press ends it, stopping the queue
    const testsupport::暫定 長い追跡(print_queue::追跡時間設定, 120000);
    const QString q = testsupport::不通待ち行列作成(
        "tb-twice", QStringLiteral("socket://127.0.0.1:%1").arg(testsupport::閉じたポート()));
    const testsupport::待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    店 shop;
    printing_ui::導入();
    QVERIFY(printing::プリンター切替(q));
    auto* tb = 試算表を開く(shop);
    QVERIFY2(tb, qPrintable(状況()));
    shop.答え.規則("前の 印刷が まだ 終わっていません", msgbox::vbNo, true);
    shop.答え.新着();

    QAbstractButton* 印刷 = 部品<QAbstractButton>(tb, "Com出力印刷");
    追跡中に 二度目(q, tb, {[&] { return desktop_input::クリックを送る(印刷); }});
    押す(印刷);
    QTRY_VERIFY_WITH_TIMEOUT(二度目.済み(), 30000);
    落ち着く();
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 30000);
    const QString 問い = QStringLiteral("試算表を印刷します\r\nよろしいですか");
    const QStringList 箱 = shop.答え.新着();
    QVERIFY2(箱.value(0) == 問い && 箱.size() >= 2 && 箱[1] != 問い, qPrintable(箱.join(" / ")));
    // each print's question comes after the word of the one before
    for (qsizetype i = 1; i < 箱.size(); ++i)
      QVERIFY2(!(箱[i] == 問い && 箱[i - 1] == 問い), qPrintable(箱.join(" / ")));
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(1));
    押す(部品<QAbstractButton>(tb, "Comキャンセル"));
    QTRY_COMPARE(作業域(), QStringList{"メニューFORM"});
  }

  // The trial balance printed on the built-in PDF printer while the disk
  // of its folder is full: no file, and the message says the disk is full
  // and where; with room again the same print is saved whole.
  void trialBalanceToAFullPdfFolder() {
    店 shop;
    月の記帳(shop);
    if (QTest::currentTestFailed()) return;
    // the built-in printer beside the workstation's two, as on a machine that has it
    printing::内蔵PDF設定(true);
    QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
    const QString PDF = printing::PDFフォルダ();
    testsupport::小領域 領域(PDF, testsupport::小領域::小さな, 4 << 20);
    小領域必須(領域);
    QVERIFY(領域.詰める(0));
    auto PDF一覧 = [&] { return QDir(PDF).entryList(QDir::Files | QDir::Hidden); };
    auto* tb = 試算表を開く(shop);
    QVERIFY2(tb, qPrintable(状況()));
    shop.答え.新着();
    押す(部品<QAbstractButton>(tb, "Com出力印刷"));
    落ち着く();
    const QStringList 満杯 = shop.答え.新着();
    QCOMPARE(満杯.value(0), QString("試算表を印刷します\r\nよろしいですか"));
    QCOMPARE(満杯.size(), 2);
    QVERIFY2(満杯[1].contains("ディスクの 空きが 足りないため 書き込めません") &&
                 満杯[1].contains("フォルダー [ " + QDir::cleanPath(PDF) + " ]"),
             qPrintable(満杯[1]));
    QVERIFY2(!満杯[1].contains("保存しました"), qPrintable(満杯[1]));
    QCOMPARE(PDF一覧(), QStringList());

    領域.空ける();
    押す(部品<QAbstractButton>(tb, "Com出力印刷"));
    落ち着く();
    const QStringList 済み = shop.答え.新着();
    QCOMPARE(PDF一覧().size(), qsizetype(1));
    QCOMPARE(済み.value(1), "印刷内容を次のファイルに保存しました。\r\r" + PDF + PDF一覧()[0]);
    押す(部品<QAbstractButton>(tb, "Comキャンセル"));
    QTRY_COMPARE(作業域(), QStringList{"メニューFORM"});
  }

  // The general ledger of a book kept for years: the cash brought forward,
  // ten digits, stands whole in the debit column of the opening row.
  void generalLedgerBringsATenDigitBalanceForward() {
    店 shop;
    売上仕訳("10000001", "2016/04/20", "十年分", 2277240078.0);
    shop.メニュー("mnu総勘定元帳");
    QWidget* g = 店::画面("各_総勘定元帳");
    QVERIFY2(g, qPrintable(状況()));
    入力(部品<QLineEdit>(g, "Txt科目カナ名"), 現金科目ID);
    auto* 借方 = 要素<QLabel>(g, "Lbl_3", 1);
    QVERIFY(借方);
    QTRY_COMPARE(借方->text(), QString("2,277,240,078"));
    const int 幅 = QFontMetrics(借方->font()).horizontalAdvance(借方->text());
    QVERIFY2(幅 <= 借方->contentsRect().width(), qPrintable(QString("%1 px in %2").arg(幅).arg(借方->contentsRect().width())));
    キー(Qt::Key_Escape);
  }

  // B on the books page: the statements of the month from its figures, the
  // profit and loss statement (2, P) and the balance sheet (1, P) on paper.
  void statementsOfTheMonth() {
    店 shop;
    月の記帳(shop);
    if (QTest::currentTestFailed()) return;
    キー(Qt::Key_B);
    auto* st = qobject_cast<StatementsScreen*>(店::画面("各_決算書"));
    QVERIFY2(st, qPrintable(状況()));
    QTRY_VERIFY(!店::画面("待機中表示"));
    const 決算データ& d = st->データ();
    QCOMPARE(d.表示年月, QString("202605"));
    QCOMPARE(d.開始年月, QString("202604"));
    // debit positive: sales and the liabilities on the credit side
    QCOMPARE(累計(d, "4111"), -1000.0);
    QCOMPARE(累計(d, "4112"), -500.0);
    QCOMPARE(累計(d, "5211"), 1500.0);
    QCOMPARE(d.期首棚卸額, 0.0);
    QCOMPARE(d.月末棚卸額, 600.0);
    QCOMPARE(d.累計構成比基準, 1500.0);
    QCOMPARE(累計(d, "1111"), -400.0);
    QCOMPARE(累計(d, "1121"), 550.0);
    QCOMPARE(累計(d, "1399"), 600.0);
    QCOMPARE(累計(d, "2115"), -150.0);
    QCOMPARE(累計(d, "3299"), -600.0);

    auto 紙 = shop.印刷(通常プリンター);
    打つ("2");
    打つ("P");
    QCOMPARE(shop.答え.新着(), QStringList{"損益計算書を　印刷します"});
    const QStringList 損益 = 印字行(紙->一覧);
    QCOMPARE(印字行(損益, "総売上"), QString("1,500|100.0|1,500|100.0"));
    QCOMPARE(印字行(損益, "総仕入れ"), QString("1,500|100.0|1,500|100.0"));
    QCOMPARE(印字行(損益, "期末棚卸し"), QString("600|40.0|600|40.0"));
    QCOMPARE(印字行(損益, "売上原価"), QString("900|60.0|900|60.0"));
    QCOMPARE(印字行(損益, "総利益"), QString("600|40.0|600|40.0"));
    QCOMPARE(印字行(損益, "純利益"), QString("600|40.0|600|40.0"));
    紙->一覧.clear();

    打つ("1");
    打つ("P");
    QCOMPARE(shop.答え.新着(), QStringList{"貸借対照書を　印刷します"});
    const QMap<QString, QString> 貸借 = 科目と金額(紙->一覧);
    QCOMPARE(貸借.value("現金"), QString("-400"));
    QCOMPARE(貸借.value("売掛金"), QString("550"));
    QCOMPARE(貸借.value("商品"), QString("600"));
    QCOMPARE(貸借.value("流動資産の部"), QString("750"));
    QCOMPARE(貸借.value("消費税"), QString("150"));
    QCOMPARE(貸借.value("当期利益"), QString("600"));

    // 全て印刷 asks first; its five lines stand on the screen whole and
    // apart in the box, which いいえ closes without a print.
    const QString 問い = "貸借対照表\r\n損益計算書\r\n経費明細\r\nの 各帳簿を印刷します\r\nよろしいですか";
    shop.答え.規則(問い, 応答::手で答える);
    紙->一覧.clear();
    QString 見た;
    QPointer<QTimer> 見張り = new QTimer;
    見張り->setInterval(5);
    QObject::connect(見張り, &QTimer::timeout, 見張り, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
      見張り->stop();
      auto* 文 = box->findChild<QTextEdit*>("本文欄");
      if (!文 || !文->isVisible())
        見た = "no message";
      else if (文->verticalScrollBar()->maximum() != 0 || 文->document()->blockCount() != 5)
        見た = "scrolled or wrapped";
      else if (!box->screen()->availableGeometry().contains(box->frameGeometry()))
        見た = "off the screen";
      else
        見た = 文->toPlainText();
      if (const QString d = qEnvironmentVariable("TRELMONT_FIT_SHOTS"); !d.isEmpty())
        box->grab().save(d + "/statements_question.png");
      for (QAbstractButton* b : box->buttons())
        if (b->text() == "いいえ") desktop_input::クリック(b);
    });
    見張り->start();
    押す(部品<QAbstractButton>(st, "Com全て印刷"));
    delete 見張り;
    QCOMPARE(見た, msgbox::表示用本文(問い));
    QVERIFY(紙->一覧.isEmpty());

    キー(Qt::Key_Escape);
    QTRY_COMPARE(作業域(), QStringList{"メニューFORM"});
  }

  // A book whose fiscal year closes in April: the starter month R08 04
  // ends a year and the month's slips of R08 05 fall in the books' first.
  // A count in that first month finds no りんご left and one みかん (300
  // less in all), booked against 残高. The year opened with no stock, so
  // R08 05's statements and the annual report printed from them give one
  // profit (1,500 of sales less 1,500 of purchases and the 300 of stock
  // now), and the report's rules stand between its texts on the A4 printer.
  void firstMonthCountGivesOneProfit() {
    店 shop;
    月の記帳(shop);
    if (QTest::currentTestFailed()) return;
    // the two month areas as a book whose year closes in April holds them
    db::exec(共通接続,
             "UPDATE 各月度の締日税率年度 SET 決算月日 = '0430', 処理年度 = CAST(substr(処理年月, 1, 4) AS INTEGER) - "
             "CASE WHEN ? = '終了月の年' THEN 0 ELSE 1 END + CASE WHEN 処理年月 > '202604' THEN 1 ELSE 0 END",
             {FUN設定値読込み("年度設定方式")});
    QCOMPARE(FUN年度開始年月("202605"), QString("202605"));
    shop.メニュー("mnu棚卸し作業");
    QWidget* st = 店::画面("会計_在庫調整");
    QVERIFY2(st, qPrintable(状況()));
    手前にある(st);
    QCOMPARE(要素<QLabel>(st, "Lbl_0", 2)->text().trimmed(), QString("みかん"));
    QLineEdit* みかん数 = 要素(st, "Lbl_5", 2);
    desktop_input::クリック(みかん数, QPoint(3, みかん数->height() / 2));
    打つ("1");
    キー(Qt::Key_Return);
    打つ("0");
    キー(Qt::Key_Return);
    QCOMPARE(部品<QLabel>(st, "Lbl違算額")->text(), QString("-300"));
    {
      待ち受け 質問("メッセージボックス", [&](QWidget*) { キー(Qt::Key_Y); });
      押す(部品<QAbstractButton>(st, "Com保存"));
      QVERIFY(質問.済み());
    }
    QCOMPARE(行("SELECT m.処理年月, l.科目ID, l.貸借区分, l.金額 FROM 主仕訳 m JOIN 仕訳帳 l ON l.仕訳番号 = m.仕訳番号 "
               "WHERE m.摘要文 = '在庫の過不足を調整' ORDER BY l.科目ID"),
             (QStringList{"202605|1399|1|-300", "202605|9999|-1|-300"}));
    押す(部品<QAbstractButton>(st, "Comキャンセル"));
    QTRY_VERIFY(!店::画面("会計_在庫調整"));

    QWidget* menu = shop.メニュー画面();
    menu->activateWindow();
    QTRY_VERIFY(menu->isActiveWindow());
    キー(Qt::Key_B);
    auto* s = qobject_cast<StatementsScreen*>(店::画面("各_決算書"));
    QVERIFY2(s, qPrintable(状況()));
    QTRY_VERIFY(!店::画面("待機中表示"));
    const 決算データ& d = s->データ();
    QCOMPARE(d.表示年月, QString("202605"));
    QCOMPARE(d.開始年月, QString("202605"));
    QCOMPARE(d.期首棚卸額, 0.0);
    QCOMPARE(d.月末棚卸額, 300.0);
    QCOMPARE(累計(d, "3299"), -300.0);

    設定値書込み("自社社名", "試験商店");
    auto 紙 = shop.印刷(通常プリンター);
    押す(部品<QAbstractButton>(s, "Com報告用決算書"));
    QWidget* r = 店::画面("各_決算書_報告用");
    QVERIFY2(r, qPrintable(状況()));
    QTRY_VERIFY2(r->isActiveWindow(), qPrintable(状況()));
    打つ("P");
    QTRY_VERIFY(!紙->一覧.isEmpty() && 紙->一覧.last().種類 == printing::記録::文書終了);
    QList<QList<printing::記録>> 書類;
    for (const printing::記録& k : 紙->一覧) {
      if (k.種類 == printing::記録::文書開始) 書類.append(QList<printing::記録>());
      if (!書類.isEmpty()) 書類.last() << k;
    }
    // a job begun and dropped before the run (the printer's check) holds no text
    書類.removeIf([](const QList<printing::記録>& 書) { return 印字文字(書).isEmpty(); });
    QStringList 題;
    for (const auto& 書 : 書類) 題 << (印字文字(書).isEmpty() ? QString() : 印字文字(書).first());
    QVERIFY2(題 == (QStringList{"決 算 報 告 書", "【 貸借対照表  】", "【  損益計算書  】", "【  経 費  明 細  】"}), qPrintable(題.join("|")));
    for (int i = 0; i < 書類.size(); ++i) {
      printing::記録出力先 頁;
      頁.一覧 = 書類[i];
      const QStringList 切れ = testsupport::切られた文字(頁);
      QVERIFY2(切れ.isEmpty(), qPrintable(QString("document %1: ").arg(i + 1) + 切れ.mid(0, 3).join(" | ")));
    }
    QCOMPARE(科目と金額(書類[1]).value("当期利益"), QString("300"));
    QCOMPARE(科目と金額(書類[2]).value("【純利益】"), QString("300"));
    QCOMPARE(科目と金額(書類[2]).value("期首棚卸し", "(none)"), QString("(none)"));
    QCOMPARE(科目と金額(書類[2]).value("期末棚卸し"), QString("300"));
    r->close();
    キー(Qt::Key_Escape);
  }

  // The goods books opened right after the day's first purchase added the
  // month R08 05, the menu still working in the starter month R08 04,
  // which the books' month box does not list: the box shows R08 05 and the
  // stock summary is that month's, the goods just bought.
  void stockBooksRightAfterTheSlipAddsTheMonth() {
    店 shop;
    台帳();
    伝票を開く(shop, Qt::Key_1);
    相手("ｾｲｶ");
    商品({りんご, りんご, みかん});
    キー(Qt::Key_End);
    キー(Qt::Key_Down);
    キー(Qt::Key_Insert);
    キー(Qt::Key_End);
    キー(Qt::Key_Return);
    保存();
    QCOMPARE(値("SELECT MAX(処理年月) FROM 各月度の締日税率年度").toString(), QString("202605"));
    QCOMPARE(現在処理年月, QString("202604"));
    shop.メニュー("mnu商品関係帳簿");
    auto* 帳簿 = qobject_cast<StockBooksScreen*>(店::画面("商品帳簿"));
    QVERIFY2(帳簿 && 帳簿->isVisible(), qPrintable(状況()));
    QCOMPARE(部品<QComboBox>(帳簿, "Combo1")->currentText(), FUN年月和暦表示("202605"));
    押す(部品<QAbstractButton>(帳簿, "Com在庫集計表"));
    QCOMPARE(帳簿->選択月(), QString("202605"));
    QStringList 品目;
    for (const auto& r : 帳簿->行記憶())
      if (r.管理 == 1) 品目 << r.列[3].trimmed() + "|" + r.列[5].trimmed();
    QCOMPARE(品目, (QStringList{"みかん|1", "りんご|2"}));
    if (const QString d = qEnvironmentVariable("TRELMONT_FIT_SHOTS"); !d.isEmpty())
      帳簿->window()->grab().save(d + "/stock_books_after_slip.png");
    キー(Qt::Key_Escape);
  }

  // The cheque screen from the payables ledger, dated today: the caption
  // before the year digits names today's era.
  void chequeDatedTodayNamesItsEra() {
    店 shop;
    QString 元号, 年;
    const 画面* 行 = nullptr;
    for (const 画面& x : 画面一覧())
      if (x.名前 == "Form小切手印刷") 行 = &x;
    QVERIFY(行);
    開く(shop, *行, [&](QWidget* w) {
      元号 = 部品<QLabel>(w, "Lbl平成")->text();
      年 = 部品<QLineEdit>(w, "Txt年")->text();
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    QString 理由;
    const QString 今日 = QDate::currentDate().toString("yyyy/MM/dd");
    QCOMPARE(元号, FUN西暦和暦書式(今日, "ggg", 理由));
    QCOMPARE(年, FUN西暦和暦書式(今日, "ee", 理由));
    QVERIFY(元号 != "平成" || QDate::currentDate() < QDate(2019, 5, 1));
  }

  // 棚卸し作業 from the menu bar over the month's books (りんご 1 on the
  // shelf by the books, みかん sold out): a count typed over the one the
  // sheet shows replaces it, whether the box was entered by a click or by
  // Enter from the line above; 保存 posts the differences as one
  // stock-adjustment voucher and the sheet then shows none.
  void stocktakingCountsTypedOver() {
    店 shop;
    月の記帳(shop);
    if (QTest::currentTestFailed()) return;
    shop.メニュー("mnu棚卸し作業");
    QWidget* st = 店::画面("会計_在庫調整");
    QVERIFY2(st, qPrintable(状況()));
    手前にある(st);
    auto 品名 = [&](int i) { return 要素<QLabel>(st, "Lbl_0", i)->text().trimmed(); };
    QCOMPARE(品名(2), QString("みかん"));
    QCOMPARE(品名(3), QString("りんご"));
    QLineEdit* みかん数 = 要素(st, "Lbl_5", 2);
    QLineEdit* りんご数 = 要素(st, "Lbl_5", 3);
    QCOMPARE(みかん数->text(), QString("0"));
    QCOMPARE(りんご数->text(), QString("1"));
    // a click left of the right-aligned count, then Enter down the column
    desktop_input::クリック(みかん数, QPoint(3, みかん数->height() / 2));
    打つ("2");
    キー(Qt::Key_Return);
    QVERIFY2(りんご数->hasFocus(), qPrintable(状況()));
    打つ("3");
    キー(Qt::Key_Return);
    QCOMPARE(要素(st, "Lbl_4", 2)->text(), QString("2"));
    QCOMPARE(要素(st, "Lbl_4", 3)->text(), QString("2"));
    QCOMPARE(部品<QLabel>(st, "Lbl違算額")->text(), QString("1,800"));
    QCOMPARE(行("SELECT 商品ID, 帳簿数, 実在数量 FROM 在庫合せ用TBL WHERE 処理年月 = '202605' ORDER BY 商品ID"),
             (QStringList{"100001|1|3", "100002|0|2"}));
    shop.答え.新着();

    // the save's own question box, read whole without scrolling, answered Y
    QString 問い;
    int 巻き = -1;
    {
      待ち受け 質問("メッセージボックス", [&](QWidget* d) {
        auto* 文 = 部品<QPlainTextEdit>(d, "Txtメッセージ");
        問い = 文->toPlainText();
        巻き = 文->verticalScrollBar()->maximum();
        if (const QString s = qEnvironmentVariable("TRELMONT_FIT_SHOTS"); !s.isEmpty()) d->grab().save(s + "/question.png");
        キー(Qt::Key_Y);
      });
      押す(部品<QAbstractButton>(st, "Com保存"));
      QVERIFY(質問.済み());
    }
    QVERIFY2(問い.contains("違算品目 [ 2 ] 点") && 問い.contains("違算額計 [ 1,800 ] 円"), qPrintable(問い));
    QCOMPARE(巻き, 0);
    const QString 番号 = 値("SELECT 仕訳番号 FROM 主仕訳 WHERE 摘要文 = '在庫の過不足を調整'").toString();
    QVERIFY(!番号.isEmpty());
    QCOMPARE(行("SELECT 商品ID, 数量, 仕客ID FROM 商品出納帳 WHERE 仕訳番号 = ? ORDER BY 並順", {番号}),
             (QStringList{"100002|2|200000", "100001|2|200000"}));
    // 商品 against 残高, the value of the differences
    QCOMPARE(行("SELECT 科目ID = '1399', 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY 貸借区分 DESC", {番号}),
             (QStringList{"1|1|1800", "0|-1|1800"}));
    QCOMPARE(不一致仕訳(), QStringList{});
    // the sheet drawn again from the books: the counts are the stock now
    QCOMPARE(行("SELECT 商品ID, 帳簿数, 実在数量 FROM 在庫合せ用TBL WHERE 処理年月 = '202605' ORDER BY 商品ID"),
             (QStringList{"100001|3|3", "100002|2|2"}));
    QCOMPARE(部品<QLabel>(st, "Lbl違算点数")->text(), QString("0"));
    押す(部品<QAbstractButton>(st, "Comキャンセル"));
    QTRY_VERIFY(!店::画面("会計_在庫調整"));
  }

  // The journal browser from the menu bar lists the month's journals; its
  // print button puts them on paper as the journal book.
  void journalBookPrints() {
    店 shop;
    月の記帳(shop);
    if (QTest::currentTestFailed()) return;
    shop.メニュー("mnu仕訳データーの確認");
    QWidget* jb = 店::画面("補_仕訳データー修正");
    QVERIFY2(jb, qPrintable(状況()));
    押す(部品<QAbstractButton>(jb, "Com印刷"));
    QCOMPARE(shop.答え.新着(), QStringList{"仕訳帳を印刷します。\r\r頁数は 約 1 頁 に　なります"});
    const QStringList 紙 = 印字行(shop.印刷(通常プリンター)->一覧, true);
    // the rows under the header's last rule
    const QStringList 仕訳 = 紙.mid(紙.lastIndexOf(QRegularExpression("^-+$")) + 1);
    // date, debit account, credit account, debit, credit, memo, slip number;
    // the empty row ends the list
    QCOMPARE(仕訳, (QStringList{"05/01|仕 入|1,500||青果商店|*00000", "現 金||1,500",
                                "05/01|現 金|1,100||店頭|*00001", "現金売上||1,000", "消 費 税||100",
                                "05/01|売 掛 金|550||山田|*00002", "掛 売 上||500", "消 費 税||50", "|"}));
    QCOMPARE(紙.value(0), QString("R 08年 05月|【 仕訳帳 】|No. 1"));
    QCOMPARE(紙.value(2), QString("月 日|科 目|金 額|摘 要 文|伝票No."));
    押す(部品<QAbstractButton>(jb, "Com戻る"));
    QTRY_COMPARE(作業域(), QStringList{"メニューFORM"});
  }

  // The correction browser from the menu bar: the April sale chosen, Shift
  // with the start button opens the month move, R08 03 of the closed year
  // chosen. The old-month guard asks before the move's own question: 戻る
  // leaves the book as it was; 続行する and Yes move the sale and carry the
  // closed year's new profit forward.
  void journalMovedIntoAClosedYear() {
    店 shop;
    決算済みの帳簿();
    QCOMPARE(繰越額(), QStringList{"254600|202604"});
    const QStringList 前 = 行("SELECT 仕訳番号, 処理年月 FROM 仕訳帳 ORDER BY rowid");
    shop.メニュー("mnu入力済データー修正");
    QWidget* jb = 店::画面("補_仕訳データー修正");
    QVERIFY2(jb, qPrintable(状況()));
    QTRY_VERIFY(!店::画面("待機中表示"));
    auto* 日付 = 要素<QLabel>(jb, "Lbl_0", 1);
    QVERIFY(日付);
    QCOMPARE(要素<QLabel>(jb, "Lbl_7", 1)->text(), QString("10000002"));
    落ち着く();
    desktop_input::クリック(日付);
    QCOMPARE(部品<QLabel>(jb, "Lbl仕訳ID")->text(), QString("10000002"));
    shop.答え.新着();

    QStringList 見出し;
    待ち受け 移転("補_仕訳データ処理月移転", [&](QWidget* d) {
      QCOMPARE(部品<QLabel>(d, "Lbl移転元")->text(), QString("R 08年 04月"));
      auto* 先 = 部品<QComboBox>(d, "Combo移転先年月");
      QCOMPARE(先->currentText(), QString("R 08年 06月"));
      // the list opened from the keyboard, its first month taken with Enter
      desktop_input::クリック(先->lineEdit());
      キー(Qt::Key_Down, Qt::AltModifier);
      QTRY_VERIFY(先->view()->isVisible());
      キー(Qt::Key_Home);
      キー(Qt::Key_Return);
      QTRY_VERIFY(!先->view()->isVisible());
      QCOMPARE(先->currentText(), QString("R 08年 03月"));
      auto 監視 = [&](bool 続行) {
        return [&見出し, 続行](QWidget* g) {
          QStringList t;
          for (const char* n : {"Labe_MSG1", "Labe_MSG2", "Labe_MSG3", "Labe_MSG4", "Labe_MSG5", "Label_KMS"})
            t << 部品<QLabel>(g, QString::fromUtf8(n))->text();
          見出し << t.join('|');
          押す(部品<QAbstractButton>(g, 続行 ? "ComOK" : "ComNO"));
        };
      };
      {
        待ち受け 戻る("補_月度外のデータ変更監視", 監視(false));
        押す(部品<QAbstractButton>(d, "Com開始"));
        QVERIFY(戻る.済み());
      }
      // nothing asked beyond the guard, nothing written
      QCOMPARE(shop.答え.新着(), QStringList{});
      QCOMPARE(行("SELECT 仕訳番号, 処理年月 FROM 仕訳帳 ORDER BY rowid"), 前);
      QCOMPARE(繰越額(), QStringList{"254600|202604"});
      QVERIFY(d->isVisible());
      {
        待ち受け 続行("補_月度外のデータ変更監視", 監視(true));
        押す(部品<QAbstractButton>(d, "Com開始"));
        QVERIFY(続行.済み());
      }
    });
    desktop_input::クリック(部品<QWidget>(jb, "Com開始"), {}, Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(移転.済み());
    const QString 警告 =
        "前期の 決算年度のデータを 変更しようとしています。|R08年 04月度の データを|R08年 03月度の データに "
        "変更します。|データ変更した月度 から R08年 06月度 まで|総ての月度の 決算書の数値が 連動して 変わります。|"
        "このまま 続行しますか ??";
    QCOMPARE(見出し, (QStringList{警告, 警告}));
    QCOMPARE(shop.答え.新着(),
             QStringList{"仕訳番号 10000002 番\r\r摘要文 ( 店頭 )の データを\r\r[ R 08年 04月度 ] から [ R 08年 03月度 ] へ "
                         "移転させます\r\rよろしいですか\r\r"});
    QTRY_VERIFY(!店::画面("補_仕訳データ処理月移転"));
    QCOMPARE(行("SELECT DISTINCT 処理年月 FROM 仕訳帳 WHERE 仕訳番号 = '10000002'"), QStringList{"202603"});
    QCOMPARE(行("SELECT 処理年月 FROM 主仕訳 WHERE 仕訳番号 = '10000002'"), QStringList{"202603"});
    QCOMPARE(繰越額(), QStringList{"254982|202604"});
    QCOMPARE(不一致仕訳(), QStringList{});
    // the browser has read its month again: the sale has left April
    QCOMPARE(部品<QLabel>(jb, "Lbl仕訳ID")->text(), QString());
    QVERIFY(要素<QLabel>(jb, "Lbl_7", 1)->text() != "10000002");
    押す(部品<QAbstractButton>(jb, "Com戻る"));
    QTRY_COMPARE(作業域(), QStringList{"メニューFORM"});
  }

  // C on the books page, 3 on the analysis menu: the month's sales list
  // writes its daily table by sales form and its sales line list into a
  // folder made in the export chooser; the workbooks hold the month.
  void salesWorkbooksOfTheMonth() {
    店 shop;
    月の記帳(shop);
    if (QTest::currentTestFailed()) return;
    // a shop that keeps its files to itself: the workbooks follow its umask
    struct 利用者のumask {
      mode_t 前 = ::umask(077);
      ~利用者のumask() { ::umask(前); }
    } 閉じた;
    const QString 先 = shop.データフォルダ() + "EXCEL/";
    QStringList 表種;
    待ち受け 一覧表("各_売上一覧_当月分", [&](QWidget* w) {
      表種 << 部品<QLabel>(w, "Lbl表種")->text();
      {
        // the chooser starts in the data folder; a new folder is made there
        待ち受け 選択("補_エクスポート先変更", [](QWidget* d) {
          入力(部品<QLineEdit>(d, "Txt追加フォルダー"), "EXCEL");
          押す(部品<QAbstractButton>(d, "Com設定完了"));
        });
        押す(部品<QAbstractButton>(w, "Comエクスポート"));
        QVERIFY(選択.済み());
      }
      打つ("2");
      表種 << 部品<QLabel>(w, "Lbl表種")->text();
      {
        // the folder made before, picked in the folder list
        待ち受け 選択("補_エクスポート先変更", [](QWidget* d) {
          auto* 一覧 = 部品<QListWidget>(d, "Dir1");
          const auto 候補 = 一覧->findItems("EXCEL", Qt::MatchEndsWith);
          QCOMPARE(候補.size(), 1);
          QTest::mouseClick(一覧->viewport(), Qt::LeftButton, {}, 一覧->visualItemRect(候補[0]).center());
          押す(部品<QAbstractButton>(d, "Com設定完了"));
        });
        押す(部品<QAbstractButton>(w, "Comエクスポート"));
        QVERIFY(選択.済み());
      }
      キー(Qt::Key_Escape);
    });
    待ち受け 分析("各_売上分析メニュー", [](QWidget*) {
      打つ("3");
      キー(Qt::Key_Escape);
    });
    キー(Qt::Key_C);
    QVERIFY(分析.済み());
    QVERIFY(一覧表.済み());
    QCOMPARE(表種, (QStringList{"形態別売上日計表", "形態別売上一覧表"}));
    QCOMPARE(shop.答え.新着(),
             (QStringList{"形態別売上日計表 データを Excel へ エクスポートします。\r\r保存先フォルダー [  " + 先 + "  ]",
                          "エクスポート終了",
                          "形態別売上一覧表 データを Excel へ エクスポートします。\r\r保存先フォルダー [  " + 先 + "  ]",
                          "エクスポート終了"}));

    const QString 日計 = 先 + "形態別日計表.xlsx";
    QVERIFY2(QFile::exists(日計), qPrintable(QDir(先).entryList().join(", ")));
    for (const QString& f : {日計, 先 + "形態別売上一覧表.xlsx"}) {
      struct stat st {};
      QVERIFY(::stat(QFile::encodeName(f).constData(), &st) == 0);
      QCOMPARE(int(st.st_mode & 0777), 0600);
    }
    const auto 日計表 = testsupport::xlsx読込み(日計);
    QCOMPARE(日計表.size(), 1);
    const auto& s = 日計表[0].セル;
    auto 値 = [&](const QString& r) { return s.value(r).値; };
    QCOMPARE(日計表[0].名前, QString("形態別日計表"));
    QCOMPARE((QStringList{値("D2"), 値("E2"), 値("F2"), 値("G2"), 値("H2")}),
             (QStringList{"現金売上", "掛 売 上", "割賦売上", "合計", "原価"}));
    // the first of May: both sales, their cost 600 + 300
    QCOMPARE(値("B3"), QString("202605"));
    QCOMPARE((QStringList{値("D3"), 値("E3"), 値("G3"), 値("H3"), 値("I3")}),
             (QStringList{"1000", "500", "1500", "900", "600"}));
    QCOMPARE(値("G4"), QString("0"));

    const auto 一覧 = testsupport::xlsx読込み(先 + "形態別売上一覧表.xlsx");
    QCOMPARE(一覧.size(), 1);
    const auto& l = 一覧[0].セル;
    QCOMPARE(l.value("C3").値, QString("店頭"));
    QCOMPARE(l.value("D3").値, QString("1000"));
    QCOMPARE(l.value("C4").値, QString("山田"));
    QCOMPARE(l.value("E4").値, QString("500"));
  }

  // C on the books page, 1 on the analysis menu: the cross tabulation of the
  // month by goods class shows its amounts and totals right-aligned under
  // their headings, the class names left.
  void crossTabulationFiguresStandRight() {
    店 shop;
    月の記帳(shop);
    if (QTest::currentTestFailed()) return;
    QStringList 寄せ;
    // The work tables are built once the window is on the display, with the
    // wait notice painted by a spin of events: the step begins once they are.
    待ち受け 集計(
        "各_売上分析クロス集計",
        [&](QWidget* w) {
      QVERIFY(qobject_cast<CrossTabScreen*>(w)->準備済み());
      押す(部品<QAbstractButton>(w, "Com集計"));
      auto* g = 部品<FlexGrid>(w, "MSHFlexGrid1");
      QTRY_VERIFY(g->Rows() > 2);
      const QAbstractItemModel* m = g->table()->model();
      for (int r = 1; r < g->Rows(); ++r) {
        QStringList 行;
        for (int c = 1; c <= 3; ++c) {
          const int a = m->index(r - 1, c).data(Qt::TextAlignmentRole).toInt();
          行 << g->TextMatrix(r, c) + ((a & Qt::AlignRight) ? ">" : "<");
        }
        寄せ << 行.join(' ');
      }
      押す(部品<QAbstractButton>(w, "Com閉じる"));
        },
        [](QWidget* w) {
          auto* s = qobject_cast<CrossTabScreen*>(w);
          return s && s->準備済み();
        });
    待ち受け 分析("各_売上分析メニュー", [](QWidget*) {
      打つ("1");
      キー(Qt::Key_Escape);
    });
    キー(Qt::Key_C);
    QVERIFY(分析.済み());
    QVERIFY(集計.済み());
    QCOMPARE(寄せ.size(), 2);
    QVERIFY2(寄せ.last().startsWith("合計< 1,500> "), qPrintable(寄せ.join(" / ")));
    for (const QString& l : 寄せ) QVERIFY2(l.count('>') == 2 && l.count('<') == 1, qPrintable(寄せ.join(" / ")));
  }
};

ACCEPTANCE_MAIN(TestBooks)
#include "tst_books.moc"
