// The book and stock windows when the book or the printer fails under them:
// another workstation holding the book, a printer that refuses the job. Each
// says what failed, leaves the book as it was, and works once the fault is
// gone.
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "reports/daily_report.h"
#include "tests/support/payables_fixture.h"
#include "reports/ui/cheque_designer.h"
#include "reports/ui/cross_tab_screen.h"
#include "reports/ui/daily_report_screen.h"
#include "reports/ui/general_ledger_window.h"
#include "reports/ui/payables_ledger_screen.h"
#include "reports/ui/purchase_book_screen.h"
#include "reports/ui/sales_analysis_screen.h"
#include "reports/ui/sales_list_screen.h"
#include "reports/ui/statements_screen.h"
#include "reports/ui/trial_balance_screen.h"
#include "tests/support/fault_cases.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace payables_fixture;

namespace {

using 場面 = testsupport::障害場面;
using 事例 = testsupport::障害事例;
using testsupport::障害;
using testsupport::開く;
int 終了数(const printing::記録出力先& r) { return testsupport::文書終了数(r); }

// Cases are keyed by test row name. Each holds the fault, a screen name, a preparing step, a step
// run under the fault and a step that must work afterwards. The preparation is empty where opening
// the window is itself what fails. Steps using the local lambdas capture them by copy, as they run
// after this function has returned.
QMap<QString, 事例> 事例表() {
  QMap<QString, 事例> t;
  auto 買掛帳 = [](場面& s) { s.画面 = 開く<PayablesLedgerScreen>(); };
  auto 仕入帳 = [](場面& s) { s.画面 = 開く<PurchaseBookScreen>(); };
  auto 日報 = [](場面& s) {
    // a cash sale of the day
    実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 伝票番号, 処理年月) VALUES ('10000001', '2026/04/10', '1', '202604')");
    // One balanced entry: 1000 on 1111 with sign 1 against 1000 on 4111 with sign -1, dated the
    // day the test sets as 処理日付.
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
         "('10000001', '1111', '4111', 1, 1000, '202604'), ('10000001', '4111', '1111', -1, 1000, '202604')");
    s.画面 = 開く<DailyReportScreen>();
  };

  // P prints the screen's book: one job once the printer answers.
  const auto P印刷 = [](場面& s) { QTest::keyClicks(s.画面, "P"); };
  const auto P印刷で一部 = [](場面& s) {
    QTest::keyClicks(s.画面, "P");
    // Exactly one finished document: none would mean the job was still refused, two that it went
    // out twice. A failed QCOMPARE returns from this lambda only, not from the test function.
    QCOMPARE(終了数(*s.紙), 1);
  };

  t["payables ledger opens"] = {障害::帳簿読めず, "各_買掛金帳", {},
    [=](場面& s) {
      買掛帳(s);
      // Polls with the event loop running, as the window may go only after the opening call has
      // returned.
      QTRY_VERIFY(!s.画面);  // said so and closed
    },
    [=](場面& s) {
      買掛帳(s);
      QCOMPARE(s.as<PayablesLedgerScreen>()->MSHFlexGrid1->TextMatrix(1, 1), QString("300002"));
      QTest::keyClick(s.画面, Qt::Key_PageDown);
      QCOMPARE(s.as<PayablesLedgerScreen>()->Lbl社名->text(), QString("川野物産"));
    }};
  t["payables ledger next supplier"] = {障害::帳簿読めず, "各_買掛金帳", 買掛帳,
    [](場面& s) { QTest::keyClick(s.画面, Qt::Key_PageDown); },
    [](場面& s) {
      auto* w = s.as<PayablesLedgerScreen>();
      QTest::keyClick(w, Qt::Key_PageDown);
      QVERIFY(!w->Lbl社名->text().isEmpty());
      QCOMPARE(w->Lbl[1][0]->text(), QString("前月残額"));
    }};
  // P prints the view in front. Page Down leaves the list for a supplier's page, so this case and
  // the next cover both views with the same print steps.
  t["payables ledger print"] = {障害::印刷不可, "各_買掛金帳",
    [=](場面& s) {
      買掛帳(s);
      QTest::keyClick(s.画面, Qt::Key_PageDown);
    },
    P印刷, P印刷で一部};
  t["payables list print"] = {障害::印刷不可, "各_買掛金帳", 買掛帳, P印刷, P印刷で一部};
  t["purchase book opens"] = {障害::帳簿読めず, "各_仕入帳", {},
    [=](場面& s) {
      仕入帳(s);
      QTRY_VERIFY(!s.画面);
    },
    [=](場面& s) {
      仕入帳(s);
      QCOMPARE(s.as<PurchaseBookScreen>()->MSHFlexGrid1->TextMatrix(1, 1), QString("300001"));
      QTest::keyClick(s.画面, Qt::Key_PageDown);
      QCOMPARE(s.as<PurchaseBookScreen>()->Lbl社名->text(), QString("青井商店"));
    }};
  t["purchase book print"] = {障害::印刷不可, "各_仕入帳",
    [=](場面& s) {
      仕入帳(s);
      QTest::keyClick(s.画面, Qt::Key_PageDown);
    },
    P印刷,
    [](場面& s) {
      QTest::keyClicks(s.画面, "P");
      QVERIFY(終了数(*s.紙) >= 1);
      // isHidden reads the button's own state; a check on isVisible would also pass if the whole
      // window had gone from view.
      QVERIFY(s.as<PurchaseBookScreen>()->Com印刷->isHidden());
    }};
  t["purchase list print"] = {障害::印刷不可, "各_仕入帳", 仕入帳, P印刷, P印刷で一部};
  t["daily report view"] = {障害::帳簿読めず, "各_営業日報", 日報,
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_2);
      // Keeps the picture left by the failed view in the scene. The retry must draw something
      // different, which shows that the report really came up the second time.
      s.画像 = s.as<DailyReportScreen>()->画面画像();
    },
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_2);
      QVERIFY(s.as<DailyReportScreen>()->画面画像() != s.画像);
    }};
  t["daily report print"] = {障害::印刷不可, "各_営業日報", 日報,
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_4);
      // A refused job must leave 更新未済FLAG at 0. The retry raises it to 1, so the flag follows a
      // print that succeeded, not the key press.
      QCOMPARE(s.as<DailyReportScreen>()->更新未済FLAG, 0);
    },
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_4);
      QCOMPARE(s.as<DailyReportScreen>()->更新未済FLAG, 1);
      QVERIFY(終了数(*s.紙) >= 1);
    }};
  t["daily report update"] = {障害::帳簿書けず, "各_営業日報", 日報,
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_5);
      // A failed update keeps the window open for another try, while a successful one closes it.
      QVERIFY(s.画面 && s.画面->isVisible());
    },
    [](場面& s) {
      日報状態 st;
      // The month is read before the key press, and the result is looked up through the report's
      // functions, as the window is gone by then.
      st.日報月度 = 日報月度取得();
      QTest::keyClick(s.画面, Qt::Key_5);
      QTRY_VERIFY(!s.画面);
      QVERIFY(FUN前日仕訳番号(st) > 0);
    }};
  t["trial balance opens"] = {障害::帳簿読めず, "各_試算表", {},
    [](場面& s) {
      s.画面 = 開く<TrialBalanceScreen>();
      QTRY_VERIFY(!s.画面);  // said so and closed
    },
    [](場面& s) {
      s.画面 = 開く<TrialBalanceScreen>();
      QVERIFY(!s.as<TrialBalanceScreen>()->画面行().isEmpty());
      QVERIFY(s.画面->isVisible());
    }};
  t["statements open"] = {障害::帳簿読めず, "各_決算書", {},
    [](場面& s) {
      s.画面 = 開く<StatementsScreen>();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 開く<StatementsScreen>();
      QCOMPARE(s.画面->findChild<QLabel*>("Lbl帳票名")->text(), QString("貸借対照書"));
      QVERIFY(s.画面->isVisible());
    }};
  t["trial balance print"] = {障害::印刷不可, "各_試算表",
    [](場面& s) { s.画面 = 開く<TrialBalanceScreen>(); },
    [](場面& s) { s.as<TrialBalanceScreen>()->Com出力印刷->click(); },
    [](場面& s) {
      s.as<TrialBalanceScreen>()->Com出力印刷->click();
      QCOMPARE(終了数(*s.紙), 1);
    }};
  t["statements print"] = {障害::印刷不可, "各_決算書",
    [](場面& s) { s.画面 = 開く<StatementsScreen>(); },
    P印刷, P印刷で一部};
  // Windows that read the books while opening say so and close.
  const auto 開いて閉じる = [](std::function<QWidget*()> 作る) {
    // The opener is copied into the returned step, since the parameter ends with this call while
    // the step runs later.
    return [作る](場面& s) {
      s.画面 = 作る();
      QTRY_VERIFY(!s.画面);
    };
  };
  const auto 開いて使える = [](std::function<QWidget*()> 作る) {
    return [作る](場面& s) {
      s.画面 = 作る();
      // Lets pending events run first, so a close that was only queued would show up in the check
      // below.
      QTest::qWait(0);
      QVERIFY(s.画面 && s.画面->isVisible());
    };
  };
  const std::pair<const char*, std::pair<const char*, std::function<QWidget*()>>> 開く窓[] = {
      {"general ledger opens", {"各_総勘定元帳", [] { return 開く<GeneralLedgerWindow>(); }}},
      {"cross tab opens", {"各_売上分析クロス集計", [] { return 開く<CrossTabScreen>(); }}},
      {"sales list opens", {"各_売上一覧_当月分", [] { return 開く<SalesListScreen>(); }}},
      {"sales by month opens", {"各_売上分析年月別集計", [] { return 開く<SalesAnalysisScreen>(); }}},
  };
  for (const auto& [名, 窓] : 開く窓)
    t[名] = {障害::帳簿読めず, 窓.first, {}, 開いて閉じる(窓.second), 開いて使える(窓.second)};

  auto 元帳 = [](場面& s) {
    s.画面 = 開く<GeneralLedgerWindow>();
    s.as<GeneralLedgerWindow>()->画面_出力メイン("1111", "202603", "202603");
  };
  t["general ledger print"] = {障害::印刷不可, "各_総勘定元帳", 元帳,
    [](場面& s) { s.as<GeneralLedgerWindow>()->findChild<QPushButton*>("Com印刷")->click(); },
    [](場面& s) {
      s.as<GeneralLedgerWindow>()->findChild<QPushButton*>("Com印刷")->click();
      QCOMPARE(終了数(*s.紙), 1);
    }};
  // The cheque's drawer block saved while another workstation holds the
  // book: not saved, said in the shop's words, saved once it is free.
  const auto 振出人欄を保存 = [](場面& s, const QString& 住所) {
    s.as<ChequeDesigner>()->Txt住所->setText(住所);
    s.as<ChequeDesigner>()->Com保存->click();
  };
  t["cheque designer save"] = {障害::帳簿書けず, "Form小切手デザイン設定",
    [](場面& s) { s.画面 = 開く<ChequeDesigner>(); },
    [=](場面& s) { 振出人欄を保存(s, "本町1-2"); },
    [=](場面& s) {
      // The text differs from that of the failed save, so the value read back can only come from
      // this one.
      振出人欄を保存(s, "本町3-4");
      QCOMPARE(FUN設定値読込み("小切手住所"), QString("本町3-4"));
    }};
  return t;
}

}  // namespace

class ReportFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { printing::フォント置換(); }
  // Runs after each row, failed ones too, so a printer set for one case does not stay for the
  // next.
  void cleanup() { printing::システムプリンター設定(nullptr); }

  void aFaultIsAMessageAndTheWindowGoesOn_data() {
    testsupport::障害事例の行(事例表());
  }
  void aFaultIsAMessageAndTheWindowGoesOn() {
    QFETCH(QString, path);
    // Built anew for each row and kept until the function ends, so it outlasts the steps that use
    // it.
    帳簿 b;
    処理日付 = "2026/04/10";
    // The row names come from the same table, so the lookup finds its case; value() would give a
    // default one for an unknown name.
    testsupport::障害事例を試す(事例表().value(path));
  }
};

TRELMONT_TEST_MAIN(ReportFaultsTest)
#include "tst_report_faults.moc"
