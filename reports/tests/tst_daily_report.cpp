#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>

#include "common/eras.h"
#include "common/globals.h"
#include "common/stock_value.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "reports/daily_report.h"
#include "tests/support/fixture.h"
#include "tests/support/neighbour_gap.h"
#include "tests/support/posting_between_reads.h"
#include "tests/support/responder.h"
#include "tests/support/shown_pixels.h"
#include "tests/support/test_main.h"
#include "reports/ui/daily_report_screen.h"
#include "common/globals.h"

using namespace testsupport;

namespace {

struct 明細 {
  QString 科目, 相手;
  int 貸借;
  double 金額;
};

void 仕訳(const QString& 番号, const QString& 月, const QList<明細>& 行, const QString& 摘要 = QStringLiteral("売上"),
          const QString& 伝票 = QStringLiteral("123456789")) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, ?, ?)",
           {番号, 月.left(4) + "/" + 月.right(2) + "/10 09:00:00", 摘要, 伝票, 月});
  for (const auto& l : 行)
    db::exec(共通接続,
             "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月) "
             "VALUES (?, ?, ?, ?, ?, 1, 1, 0, ?)",
             {番号, l.科目, l.相手, l.貸借, l.金額, 月});
}

// A cash sale of 1000 as a pair of lines.
void 現金売上(const QString& 番号, const QString& 月, double 金額, const QString& 摘要 = QStringLiteral("売上")) {
  仕訳(番号, 月, {{"1111", "4111", 1, 金額}, {"4111", "1111", -1, 金額}}, 摘要);
}

日報状態 状態(const QString& 月 = QStringLiteral("202605")) {
  日報状態 s;
  s.日報月度 = 月;
  s.売上科目読込み();
  return s;
}

// Every line of every page as flat text.
QStringList 平文(const std::vector<印字頁>& 頁) {
  QStringList v;
  for (const 印字頁& p : 頁) {
    for (const 印字行& l : p) v << l.平文();
    v << QStringLiteral("--");
  }
  return v;
}

// 10,000 put in, 3,000 sold in cash on the days before the mark, 1,000 today.
日報状態 前日と本日の現金() {
  月度設定("202604", "202606");
  仕訳("10000001", "202604", {{"1111", "3111", 1, 10000}, {"3111", "1111", -1, 10000}}, "元入");
  現金売上("10000002", "202605", 3000);
  日報状態 s = 状態();
  日報メモ更新(s);
  現金売上("10000003", "202605", 1000);
  return s;
}

QStringList 番号一覧(const 日報状態& s) {
  QStringList v;
  for (const auto& r : 日報行一覧(s))
    if (!v.contains(r.仕訳番号)) v << r.仕訳番号;
  return v;
}

// Runs its action on every paint of the widget it watches.
struct 描画捕捉 : QObject {
  explicit 描画捕捉(std::function<void()> f) : 動作(std::move(f)) {}
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) 動作();
    return false;
  }
  std::function<void()> 動作;
};

}  // namespace

class DailyReportTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    現金科目ID = "1111";
    売掛金科目ID = "1121";
  }

  // The starter book holds the opening journal "09999999" in its first
  // month area; entries are numbered from "10000000".
  void marks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QStringList>("today");
    QTest::addColumn<long>("mark");
    QTest::newRow("no row") << "none" << "202605" << QStringList{"10000001", "10000002"} << 0L;
    QTest::newRow("after an update") << "update" << "202605" << QStringList{"10000003"} << 10000002L;
    QTest::newRow("entered later in an earlier month") << "earlier" << "202605" << QStringList{"10000004"} << 10000002L;
    QTest::newRow("newest journal 09999999") << "wide" << "202604" << QStringList{"10000000"} << 9999999L;
  }
  void marks() {
    QFETCH(QString, kind);
    QFETCH(QString, month);
    QFETCH(QStringList, today);
    QFETCH(long, mark);
    TempBooks books;
    月度設定("202604", "202606");
    日報状態 s = 状態(month);
    if (kind == "wide") {
      日報メモ更新(s);
      現金売上("10000000", "202604", 800);
    } else {
      現金売上("10000001", "202605", 1000);
      現金売上("10000002", "202605", 2000);
    }
    if (kind == "update") {
      日報メモ更新(s);
      現金売上("10000003", "202605", 500);
    }
    if (kind == "earlier") {
      日報メモ更新(s);
      日報状態 後月 = 状態("202606");
      現金売上("10000003", "202606", 500);
      日報メモ更新(後月);
      現金売上("10000004", "202605", 700);
    }
    QCOMPARE(番号一覧(s), today);
    QCOMPARE(FUN前日仕訳番号(s), mark);
  }

  void updateKeepsThePreviousMark() {
    TempBooks books;
    月度設定("202604", "202606");
    現金売上("10000001", "202605", 1000);
    日報状態 s = 状態();
    QVERIFY(Fun日報用データー有無確認(s, FUN前日仕訳番号(s)) > 0);
    日報メモ更新(s);
    QCOMPARE(Fun日報用データー有無確認(s, FUN前日仕訳番号(s)), 0L);
    現金売上("10000002", "202604", 1000);
    日報メモ更新(s);
    QCOMPARE(db::scalar(共通接続, "SELECT 前日 || '/' || 前前日 FROM 日報メモ WHERE 処理年月 = '202605'").toString(),
             QStringLiteral("10000002/10000001"));
    // the previous days' mode: everything up to the mark, nothing carried
    s.前日まで = true;
    QCOMPARE(FUN前日仕訳番号(s), 0L);
    QCOMPARE(番号一覧(s), QStringList{"10000001"});
  }

  void salesDayBook() {
    TempBooks books;
    月度設定("202604", "202606");
    現金売上("10000001", "202605", 3000);
    日報状態 s = 状態();
    日報メモ更新(s);
    現金売上("10000002", "202605", 1000, "あいうえおかきくけこさしすせそ");
    仕訳("10000003", "202605", {{"4112", "1121", 1, 400}, {"1121", "4112", -1, 400}}, "返品");
    const auto 頁 = 売上日報出力(s, false);
    QCOMPARE(int(頁.size()), 1);
    const 印字頁& p = 頁[0];
    const int n = s.n;
    QCOMPARE(n, 2);
    QCOMPARE(p[2].列の文字(0), QStringLiteral("前合計"));
    QCOMPARE(p[2].列の文字(28).trimmed(), QStringLiteral("3,000"));
    // the slip's last eight characters; a memo over 20 bytes on two lines
    QCOMPARE(p[3].列の文字(0), QStringLiteral("23456789"));
    QCOMPARE(p[3].列の文字(9) + p[4].列の文字(9), QStringLiteral("あいうえおかきくけこさしすせそ"));
    QCOMPARE(p[3].列の文字(50 + 12 * n), QStringLiteral("  100.0"));
    // a return: negative in its column
    QCOMPARE(p[5].列の文字(40).trimmed(), QStringLiteral("-400"));
    QCOMPARE(p[7].列の文字(0), QStringLiteral("売上 日計"));
    QCOMPARE(p[7].列の文字(16).trimmed(), QStringLiteral("600"));
    QCOMPARE(p[11].列の文字(0), QStringLiteral("売上 合計    "));
    QCOMPARE(p[11].列の文字(16).trimmed(), QStringLiteral("3,600"));
  }

  // An account set on two sales forms counts in both columns, today's lines
  // and the previous days alike; the line shows in the later column.
  void salesDayBookAccountOnTwoForms() {
    TempBooks books;
    月度設定("202604", "202606");
    db::exec(共通接続, "UPDATE 自動設定用_科目 SET 売上 = '4111' WHERE 並順 = '2'");
    現金売上("10000001", "202605", 3000);
    日報状態 s = 状態();
    QCOMPARE(s.売上科目.mid(0, s.n + 1), (QStringList{"4111", "4112", "4111"}));
    日報メモ更新(s);
    現金売上("10000002", "202605", 1000);
    const auto 頁 = 売上日報出力(s, false);
    const 印字頁& p = 頁[0];
    QCOMPARE(p[2].列の文字(0), QStringLiteral("前合計"));
    QCOMPARE(p[2].列の文字(28).trimmed(), QStringLiteral("3,000"));
    QCOMPARE(p[2].列の文字(28 + 24).trimmed(), QStringLiteral("3,000"));
    QCOMPARE(p[3].列の文字(28 + 24).trimmed(), QStringLiteral("1,000"));
    QCOMPARE(p[5].列の文字(0), QStringLiteral("売上 日計"));
    QCOMPARE(p[5].列の文字(28).trimmed(), QStringLiteral("1,000"));
    QCOMPARE(p[5].列の文字(28 + 24).trimmed(), QStringLiteral("1,000"));
    QCOMPARE(p[9].列の文字(0), QStringLiteral("売上 合計    "));
    QCOMPARE(p[9].列の文字(28).trimmed(), QStringLiteral("4,000"));
    QCOMPARE(p[9].列の文字(28 + 24).trimmed(), QStringLiteral("4,000"));
  }

  // The margins take the goods cost of each journal; a journal with two
  // sales lines splits it by their amounts, as FUN売上原価 does.
  void salesDayBookMargins() {
    TempBooks books;
    月度設定("202604", "202606");
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 管理, 分類1ID) VALUES "
                       "('200001', '管理品', 500, 1, '0001'), ('200002', '管理品2', 100, 1, '0001'), "
                       "('200003', '非管理', 900, 0, '0001')");
    auto 出庫 = [](const QString& 番号, const QString& 商品, double 数) {
      db::exec(共通接続,
               "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 仕客ID, 処理年月) VALUES (?, ?, ?, -1, '100000', '202605')",
               {番号, 商品, -数});
    };
    現金売上("10000001", "202605", 3000);
    出庫("10000001", "200001", 2);
    日報状態 s = 状態();
    日報メモ更新(s);
    仕訳("10000002", "202605", {{"1111", "4111", 1, 1000}, {"4111", "1111", -1, 600}, {"4112", "1111", -1, 400}});
    出庫("10000002", "200002", 3);
    現金売上("10000003", "202605", 1000);
    出庫("10000003", "200002", 2);
    出庫("10000003", "200003", 1);
    QCOMPARE(FUN売上原価("10000002", "4111"), 180);
    QCOMPARE(FUN売上原価("10000002", "4112"), 120);
    QCOMPARE(FUN売上原価("10000003", "4111"), 200);
    const auto 頁 = 売上日報出力(s, false);
    const 印字頁& p = 頁[0];
    const int 差益 = 40 + 12 * s.n;
    QCOMPARE(p[2].列の文字(0), QStringLiteral("前合計"));
    QCOMPARE(p[2].列の文字(差益).trimmed(), QStringLiteral("2,000"));
    QCOMPARE(p[3].列の文字(差益).trimmed(), QStringLiteral("420"));
    QCOMPARE(p[4].列の文字(差益).trimmed(), QStringLiteral("280"));
    QCOMPARE(p[5].列の文字(差益).trimmed(), QStringLiteral("800"));
  }

  void cashDayBook() {
    TempBooks books;
    日報状態 s = 前日と本日の現金();
    // a cash refund: a debit on the sales account
    仕訳("10000004", "202605", {{"4111", "1111", 1, 300}, {"1111", "4111", -1, 300}}, "返金");
    仕訳("10000005", "202605", {{"1111", "1121", 1, 500}, {"1121", "1111", -1, 500}}, "入金");
    仕訳("10000006", "202605", {{"5714", "1111", 1, 200}, {"1111", "5714", -1, 200}}, "支払");
    QCOMPARE(FUN前日まで現金残高(s), 13000.0);
    const auto 頁 = 現金日計表出力(s, false);
    const 印字頁& p = 頁[0];
    QCOMPARE(p[2].列の文字(0), QStringLiteral("前日残高"));
    QCOMPARE(p[2].列の文字(14).trimmed(), QStringLiteral("13,000"));
    QCOMPARE(p[2].列の文字(32).trimmed(), QStringLiteral("3,000"));
    QCOMPARE(p[4].列の文字(32).trimmed(), QStringLiteral("-300"));
    QCOMPARE(p[5].列の文字(44).trimmed(), QStringLiteral("500"));
    QCOMPARE(p[6].列の文字(68).trimmed(), QStringLiteral("200"));
    const 印字行& 日計 = p[8];
    QCOMPARE(日計.列の文字(0), QStringLiteral("日 計"));
    QCOMPARE(日計.列の文字(14).trimmed(), QStringLiteral("1,000"));
    QCOMPARE(日計.列の文字(32).trimmed(), QStringLiteral("700"));
    QCOMPARE(p[10].列の文字(14).trimmed(), QStringLiteral("14,000"));
    QCOMPARE(p[10].列の文字(32).trimmed(), QStringLiteral("3,700"));
  }

  // Another workstation updating the day's mark and back between the reads
  // of the cash day book: the earlier days and today come from one state of
  // the book, so the closing cash is the book's, today's lines neither
  // counted twice nor left out.
  void cashDayBookWhileTheMarkMoves() {
    TempBooks books;
    日報状態 s = 前日と本日の現金();
    仕訳("10000004", "202605", {{"1111", "1121", 1, 500}, {"1121", "1111", -1, 500}}, "入金");
    文の間の記帳 他([](db::Connection& c, int n) {
      db::exec(c, "UPDATE 日報メモ SET 前日 = ? WHERE 処理年月 = '202605'", {n % 2 == 0 ? 10000004 : 10000002});
    });
    const auto 頁 = 現金日計表出力(s, false);
    他.止める();
    QVERIFY(他.待った数() > 0);
    const 印字頁& p = 頁.back();
    QCOMPARE(p.back().列の文字(0), QStringLiteral("合 計"));
    QCOMPARE(p.back().列の文字(14).trimmed(), QStringLiteral("14,500"));
  }

  void transferList() {
    TempBooks books;
    月度設定("202604", "202606");
    現金売上("10000001", "202605", 3000);
    仕訳("10000002", "202605", {{"5714", "2111", 1, 800}, {"2111", "5714", -1, 800}},
         "あいうえおかきくけこさしすせそ", "77");
    仕訳("10000003", "202605", {{"1211", "2111", 1, 100}, {"2111", "1211", -1, 100}}, "前払", "78");
    日報状態 s = 状態();
    const 印字頁 p = 振替伝票出力(s, false)[0];
    QCOMPARE(p[2].列の文字(0), QStringLiteral("05/10"));
    QCOMPARE(p[2].列の文字(8), QStringLiteral("消耗品費"));
    QCOMPARE(p[2].列の文字(20).trimmed(), QStringLiteral("800"));
    QCOMPARE(p[2].列の文字(67), QStringLiteral("77"));
    QCOMPARE(p[3].列の文字(32).trimmed(), QStringLiteral("800"));
    QCOMPARE(p[2].列の文字(45) + p[3].列の文字(45), QStringLiteral("あいうえおかきくけこさしすせそ"));
    QCOMPARE(p[4].項目.size(), 0);
    QCOMPARE(p[5].列の文字(67), QStringLiteral("78"));
  }

  // The carried sums of the previous days, each of its own lines.
  void cashDayBookCarriesThePreviousDays() {
    TempBooks books;
    月度設定("202604", "202606");
    現金売上("10000001", "202605", 3000);
    仕訳("10000002", "202605", {{"1111", "1121", 1, 500}, {"1121", "1111", -1, 500}}, "入金");
    仕訳("10000003", "202605", {{"1111", "3111", 1, 10000}, {"3111", "1111", -1, 10000}}, "元入");
    仕訳("10000004", "202605", {{"5714", "1111", 1, 200}, {"1111", "5714", -1, 200}}, "支払");
    日報状態 s = 状態();
    日報メモ更新(s);
    現金売上("10000005", "202605", 1000);
    const 印字行 前日 = 現金日計表出力(s, false)[0][2];
    QCOMPARE(前日.列の文字(0), QStringLiteral("前日残高"));
    QCOMPARE(前日.列の文字(14).trimmed(), QStringLiteral("13,300"));
    QCOMPARE(前日.列の文字(32).trimmed(), QStringLiteral("3,000"));
    QCOMPARE(前日.列の文字(44).trimmed(), QStringLiteral("500"));
    QCOMPARE(前日.列の文字(56).trimmed(), QStringLiteral("10,000"));
    QCOMPARE(前日.列の文字(68).trimmed(), QStringLiteral("200"));
  }

  // The month's journals are found wherever they lie in the numbering:
  // between another month's, far from the rest, under a number that is not
  // 8 digits; a journal's lines count with its header's month.
  void linesAcrossTheNumbering() {
    TempBooks books;
    月度設定("202604", "202606");
    QStringList 今月;
    db::Transaction t(共通接続);
    for (int i = 0; i < 300; ++i) {
      const QString 番号 = QString::number(10000000 + 20 * i);
      現金売上(番号, "202605", 100);
      今月 << 番号;
      現金売上(QString::number(10000010 + 20 * i), "202606", 100);
    }
    現金売上("10900000", "202605", 100);
    現金売上("1000000A", "202605", 100);
    今月 << "10900000" << "1000000A";
    仕訳("10950000", "202605", {{"1111", "4111", 1, 100}, {"4111", "1111", -1, 100}});
    db::exec(共通接続, "UPDATE 仕訳帳 SET 処理年月 = '202604' WHERE 仕訳番号 = '10950000'");
    今月 << "10950000";
    t.commit();
    今月.sort();
    QCOMPARE(番号一覧(状態()), 今月);
  }

  // The print reads the journals once for its three books; each book comes
  // out as it does from its own read.
  void sharedReadGivesTheSameBooks_data() {
    QTest::addColumn<bool>("previousDays");
    QTest::addColumn<bool>("print");
    QTest::newRow("screen") << false << false;
    QTest::newRow("paper") << false << true;
    QTest::newRow("previous days' mode") << true << true;
  }
  void sharedReadGivesTheSameBooks() {
    QFETCH(bool, previousDays);
    QFETCH(bool, print);
    TempBooks books;
    月度設定("202604", "202606");
    現金売上("10000001", "202605", 3000);
    仕訳("10000002", "202605", {{"1111", "1121", 1, 500}, {"1121", "1111", -1, 500}}, "入金");
    日報状態 s = 状態();
    日報メモ更新(s);
    現金売上("10000003", "202605", 1000, "あいうえおかきくけこさしすせそ");
    仕訳("10000004", "202605", {{"1121", "4112", 1, 400}, {"4112", "1121", -1, 400}}, "掛売");
    仕訳("10000005", "202605", {{"5714", "2111", 1, 800}, {"2111", "5714", -1, 800}}, "振替");
    仕訳("10000006", "202605", {{"5714", "1111", 1, 200}, {"1111", "5714", -1, 200}}, "支払");
    仕訳("10000007", "202605", {{"5714", QString(), 1, 50}, {"9999", "1111", -1, 50}}, "相手なし");
    現金売上("10000008", "202604", 700);
    仕訳("10000009", "202605", {{"1111", "4111", 1, 1000}, {"4111", "1111", -1, 600}, {"4112", "1111", -1, 400}});
    仕訳("10000100", "202605", {{"1211", "2111", 1, 100}, {"2111", "1211", -1, 100}}, "前払");
    s.前日まで = previousDays;
    const 日報仕訳 仕訳一括(s);
    QCOMPARE(平文(売上日報出力(s, print, &仕訳一括)), 平文(売上日報出力(s, print)));
    QCOMPARE(平文(現金日計表出力(s, print, &仕訳一括)), 平文(現金日計表出力(s, print)));
    QCOMPARE(平文(振替伝票出力(s, print, &仕訳一括)), 平文(振替伝票出力(s, print)));
    // the books see the lines they list
    QVERIFY(平文(振替伝票出力(s, print)).join('\n').contains(QStringLiteral("前払")) != previousDays);
  }

  void printsEveryPageAsAJob() {
    TempBooks books;
    月度設定("202604", "202606");
    for (int i = 1; i <= 60; ++i) 現金売上(QString::number(10000000 + i), "202605", 100);
    日報状態 s = 状態();
    auto 先 = std::make_shared<printing::記録出力先>();
    printing::キャンバス p(先);
    日報印刷(s, p);
    QStringList 題;
    int 終了 = 0;
    for (const auto& r : 先->一覧) {
      if (r.文字列.startsWith("P.")) 題 << r.文字列;
      if (r.種類 == printing::記録::文書終了) ++終了;
    }
    // 60 sales lines: two pages of the sales day book; 60 cash sales at two
    // counted lines each: three pages; one of the transfer list
    QCOMPARE(題, (QStringList{"P.1", "P.2", "P.1", "P.2", "P.3", "P.1"}));
    QCOMPARE(終了, 6);
    QCOMPARE(p.Orientation, int(printing::縦向き));
  }

  // In the work area the report is drawn again, from the sales day book,
  // each time its frame becomes the active window, not only when it is first
  // shown; closed, its frame's placement is kept.
  void redrawnOnEveryActivationInTheWorkArea() {
    TempBooks books;
    月度設定("202604", "202606");
    処理日付 = "2026/05/12";
    現金売上("10000001", "202605", 1000);
    screen::設定(QSize(19200, 15360));
    MsgResponder r;
    QImage 売上, 現金;
    {
      各_営業日報 ref;
      ref.show();
      売上 = ref.画面画像();
      ref.現金日計表画面();
      現金 = ref.画面画像();
    }
    QVERIFY(売上 != 現金);
    QMdiArea area;
    area.resize(1200, 900);
    area.show();
    auto* w = new 各_営業日報;
    w->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QMdiSubWindow> sub = area.addSubWindow(w);
    sub->show();
    QTRY_COMPARE(w->画面画像(), 売上);
    w->現金日計表画面();
    QCOMPARE(w->画面画像(), 現金);
    QMdiSubWindow* other = area.addSubWindow(new QWidget);
    other->show();
    QTRY_COMPARE(area.activeSubWindow(), other);
    QCoreApplication::processEvents();
    QCOMPARE(w->画面画像(), 現金);
    area.setActiveSubWindow(sub);
    QTRY_COMPARE(w->画面画像(), 売上);

    sub->move(30, 40);
    sub->close();
    QTRY_VERIFY(!sub);
    QCOMPARE(行一覧("SELECT T, L, 表示状態 FROM フォーム初期値 WHERE FormName = '各_営業日報'"),
             QStringList{QString("%1|%2|0").arg(screen::pixelsToTwipsY(40)).arg(screen::pixelsToTwipsX(30))});
    screen::設定(std::nullopt);
  }

  // The sales and cash day books show the wait text on the surface while
  // they are read; the transfer list does not.
  void booksShowTheWaitText_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("waits");
    QTest::newRow("1: sales day book") << int(Qt::Key_1) << true;
    QTest::newRow("2: cash day book") << int(Qt::Key_2) << true;
    QTest::newRow("3: transfer list") << int(Qt::Key_3) << false;
  }
  void booksShowTheWaitText() {
    QFETCH(int, key);
    QFETCH(bool, waits);
    TempBooks books;
    月度設定("202604", "202606");
    処理日付 = "2026/05/12";
    現金売上("10000001", "202605", 1000);
    MsgResponder r;
    bool 走った = false;
    QImage 途中;
    各_営業日報 w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // the first paint of the surface after the key shows what stands there
    描画捕捉 捕捉([&] {
      if (走った) return;
      走った = true;
      途中 = w.画面画像();
    });
    w.Picture1->installEventFilter(&捕捉);
    QTest::keyClick(&w, Qt::Key(key));
    QCOMPARE(走った, waits);
    if (!waits) return;
    QVERIFY(途中 != w.画面画像());
    途中.save(QDir::tempPath() + "/daily_report_wait.png");
    // the text stands in the top left corner, 28 points high
    int 下端 = -1;
    for (int y = 0; y < 途中.height(); ++y)
      for (int x = 0; x < 途中.width(); ++x)
        if (qGray(途中.pixel(x, y)) < 128) 下端 = y;
    QVERIFY(下端 > 0);
    QVERIFY2(下端 > screen::twipsToPixelsY(28 * 20) / 2, qPrintable(QString::number(下端)));
  }

  // The panel's buttons keep room round their captions, the widest one
  // "現金日計表(画面)" too.
  void panelCaptionsKeepRoom() {
    TempBooks books;
    月度設定("202604", "202606");
    処理日付 = "2026/05/12";
    MsgResponder r;
    各_営業日報 w;
    w.show();
    for (QPushButton* b : {w.Com売上日報画面, w.Com現金日計表画面, w.Com振替伝票画面, w.Com印刷, w.Com更新, w.Comキャンセル})
      QVERIFY2(testsupport::文字の余白(b) >= 4, qPrintable(b->text() + " " + QString::number(testsupport::文字の余白(b))));
  }

  // At 125-200 % the day book has the screen's pixels (run at
  // QT_SCALE_FACTOR=2 too).
  void theSheetHasTheScreensPixels() {
    TempBooks books;
    月度設定("202604", "202606");
    処理日付 = "2026/05/12";
    MsgResponder r;
    各_営業日報 w;
    w.show();
    w.Com売上日報画面->click();
    const double 比 = w.Picture1->devicePixelRatioF();
    QCOMPARE(w.画面画像().devicePixelRatio(), 比);
    QCOMPARE(w.Picture1->size(), w.画面画像().deviceIndependentSize().toSize());
    const QImage 見え = w.Picture1->grab().toImage();
    QCOMPARE(見え.devicePixelRatio(), 比);
    QCOMPARE(testsupport::画素の違い(見え, QPointF(0, 0), w.画面画像(), QRect(QPoint(0, 0), 見え.size())), QString());
  }

  // A long month's day book is drawn as far as the view shows it, not into
  // one picture of the whole month; what the view shows, at the top and
  // scrolled to the end, is the sheet of the whole month there.
  void aLongMonthIsDrawnAsFarAsTheViewShows() {
    TempBooks books;
    月度設定("202604", "202606");
    処理日付 = "2026/05/12";
    {
      db::Transaction t(共通接続);
      for (int i = 0; i < 1200; ++i) 現金売上(QString::number(10000001 + i), "202605", 100 + i);
      t.commit();
    }
    MsgResponder r;
    各_営業日報 w;
    w.resize(800, 600);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QTest::keyClick(&w, Qt::Key_1);
    const QImage 全体 = w.画面画像();
    QVERIFY2(全体.height() > 10 * w.Frame1->viewport()->height(), qPrintable(QString::number(全体.height())));
    QCOMPARE(w.Picture1->size(), 全体.deviceIndependentSize().toSize());
    // no picture the height of the month stands behind the view
    QVERIFY(w.Picture1->pixmap().height() < 全体.height() / 4);
    for (const bool 末尾 : {false, true}) {
      QScrollBar* 棒 = w.Frame1->verticalScrollBar();
      棒->setValue(末尾 ? 棒->maximum() : 0);
      QCoreApplication::processEvents();
      const QRect 見える = w.Picture1->visibleRegion().boundingRect();
      QVERIFY(!見える.isEmpty());
      const QImage 見え = w.Picture1->grab(見える).toImage();
      QCOMPARE(testsupport::画素の違い(見え, -QPointF(見える.topLeft()), 全体, QRect(見える.topLeft() * 見え.devicePixelRatio(), 見え.size())),
               QString());
    }
  }

  void screenPrintUpdateAndClose() {
    TempBooks books;
    月度設定("202604", "202606");
    処理日付 = "2026/05/12";
    現金売上("10000001", "202605", 1000);
    auto 先 = std::make_shared<printing::記録出力先>(QStringLiteral("PDF"));
    printing::Printer().出力先変更(先);
    MsgResponder r;
    r.答え({msgbox::vbOK, msgbox::vbYes, msgbox::vbNo});
    各_営業日報 w;
    w.show();
    QCOMPARE(w.Lbl月度->text(), FUN年月和暦表示("202605") + "度");
    QTest::keyClick(&w, Qt::Key_4);
    QCOMPARE(w.更新未済FLAG, 1);
    QVERIFY(!先->一覧.isEmpty());
    // closing asks; Yes, then No at the update's own question, stays open
    w.close();
    QVERIFY(w.isVisible());
    QCOMPARE(r.本文一覧().value(1).left(16), QStringLiteral("更新がされてません 更新しますか"));
    QCOMPARE(FUN前日仕訳番号(w.状態()), 0L);
    // Shift on a view button: the previous days' mode refuses the update
    QTest::mouseClick(w.Com売上日報画面, Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(w.Lbl再印刷->isVisibleTo(&w));
    r.消去();
    QTest::keyClick(&w, Qt::Key_5);
    QVERIFY(r.本文一覧().value(0).startsWith("更新出来ません"));
    QTest::mouseClick(w.Com売上日報画面, Qt::LeftButton, Qt::ShiftModifier);
    r.答え({msgbox::vbYes});
    QTest::keyClick(&w, Qt::Key_5);
    QVERIFY(!w.isVisible());
    QCOMPARE(FUN前日仕訳番号(w.状態()), 10000001L);
    w.画面画像().save(QDir::tempPath() + "/daily_report_screen.png");
  }
};

TRELMONT_TEST_MAIN(DailyReportTest)
#include "tst_daily_report.moc"
