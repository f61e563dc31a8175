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

#include "books/ui/closing_settings_screen.h"
#include "common/globals.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "reports/daily_report.h"
#include "reports/tests/payables_fixture.h"
#include "reports/ui/daily_report_screen.h"
#include "reports/ui/payables_ledger_screen.h"
#include "reports/ui/purchase_book_screen.h"
#include "reports/ui/statements_screen.h"
#include "reports/ui/trial_balance_screen.h"
#include "tests/support/book_lock.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace payables_fixture;
using testsupport::他端末の占有;

namespace {

enum class 障害 { 帳簿読めず, 帳簿書けず, 印刷不可 };

const QString 使用中 = QStringLiteral("他の端末が 帳簿データを 使用中です");
const QString 紙切れ = QStringLiteral("プリンターを 確認して下さい");

struct 場面 {
  QPointer<QWidget> 画面;
  std::shared_ptr<printing::記録出力先> 紙;
  QImage 画像;
  QString 開始月;
  template <class T>
  T* as() const {
    return qobject_cast<T*>(画面.data());
  }
};

// A window the way the menu makes it: it goes when it closes.
template <class T>
QWidget* 開く() {
  auto* w = new T;
  w->setAttribute(Qt::WA_DeleteOnClose);
  w->show();
  return w;
}

int 終了数(const printing::記録出力先& r) {
  int n = 0;
  for (const auto& k : r.一覧) n += k.種類 == printing::記録::文書終了;
  return n;
}

struct 事例 {
  障害 種類;
  QString 画面名;
  std::function<void(場面&)> 準備;  // before the fault
  std::function<void(場面&)> 操作;  // under the fault
  std::function<void(場面&)> 確認;  // once it is gone: the same action succeeds
};

QMap<QString, 事例> 事例表() {
  QMap<QString, 事例> t;
  auto 買掛帳 = [](場面& s) { s.画面 = 開く<PayablesLedgerScreen>(); };
  auto 仕入帳 = [](場面& s) { s.画面 = 開く<PurchaseBookScreen>(); };
  auto 日報 = [](場面& s) { s.画面 = 開く<DailyReportScreen>(); };

  t["payables ledger opens"] = {障害::帳簿読めず, "各_買掛金帳", {},
    [=](場面& s) {
      買掛帳(s);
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
  t["payables ledger print"] = {障害::印刷不可, "各_買掛金帳",
    [=](場面& s) {
      買掛帳(s);
      QTest::keyClick(s.画面, Qt::Key_PageDown);
    },
    [](場面& s) { QTest::keyClicks(s.画面, "P"); },
    [](場面& s) {
      QTest::keyClicks(s.画面, "P");
      QCOMPARE(終了数(*s.紙), 1);
    }};
  t["payables list print"] = {障害::印刷不可, "各_買掛金帳", 買掛帳,
    [](場面& s) { QTest::keyClicks(s.画面, "P"); },
    [](場面& s) {
      QTest::keyClicks(s.画面, "P");
      QCOMPARE(終了数(*s.紙), 1);
    }};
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
    [](場面& s) { QTest::keyClicks(s.画面, "P"); },
    [](場面& s) {
      QTest::keyClicks(s.画面, "P");
      QVERIFY(終了数(*s.紙) >= 1);
      QVERIFY(s.as<PurchaseBookScreen>()->Com印刷->isHidden());
    }};
  t["purchase list print"] = {障害::印刷不可, "各_仕入帳", 仕入帳,
    [](場面& s) { QTest::keyClicks(s.画面, "P"); },
    [](場面& s) {
      QTest::keyClicks(s.画面, "P");
      QCOMPARE(終了数(*s.紙), 1);
    }};
  t["daily report view"] = {障害::帳簿読めず, "各_営業日報", 日報,
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_2);
      s.画像 = s.as<DailyReportScreen>()->画面画像();
    },
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_2);
      QVERIFY(s.as<DailyReportScreen>()->画面画像() != s.画像);
    }};
  t["daily report print"] = {障害::印刷不可, "各_営業日報", 日報,
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_4);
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
      QVERIFY(s.画面 && s.画面->isVisible());
    },
    [](場面& s) {
      日報状態 st;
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
  t["closing settings open"] = {障害::帳簿読めず, "補_決算月締め日変更", {},
    [](場面& s) {
      s.画面 = 開く<ClosingSettingsScreen>();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 開く<ClosingSettingsScreen>();
      QCOMPARE(s.as<ClosingSettingsScreen>()->Txt月->text(), QString("3"));
    }};
  t["closing settings register"] = {障害::帳簿書けず, "補_決算月締め日変更",
    [](場面& s) {
      s.画面 = 開く<ClosingSettingsScreen>();
      s.開始月 = s.as<ClosingSettingsScreen>()->開始月();
      s.as<ClosingSettingsScreen>()->Option締切法[0]->setChecked(true);
      s.as<ClosingSettingsScreen>()->Txt月->setText("12");
    },
    [](場面& s) {
      QTest::mouseClick(s.as<ClosingSettingsScreen>()->Com登録, Qt::LeftButton, Qt::ShiftModifier);
      QVERIFY(s.画面 && s.画面->isVisible());
      QCOMPARE(s.as<ClosingSettingsScreen>()->Txt月->text(), QString("12"));
    },
    [](場面& s) {
      QTest::mouseClick(s.as<ClosingSettingsScreen>()->Com登録, Qt::LeftButton, Qt::ShiftModifier);
      QTRY_VERIFY(!s.画面);
      QCOMPARE(db::scalar(共通接続, "SELECT 決算月日 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {s.開始月})
                   .toString()
                   .left(2),
               QString("12"));
    }};
  return t;
}

}  // namespace

class ReportFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { printing::フォント置換(); }
  void cleanup() { printing::システムプリンター設定(nullptr); }

  void aFaultIsAMessageAndTheWindowGoesOn_data() {
    QTest::addColumn<QString>("path");
    for (const QString& k : 事例表().keys()) QTest::newRow(qPrintable(k)) << k;
  }
  void aFaultIsAMessageAndTheWindowGoesOn() {
    QFETCH(QString, path);
    const 事例 c = 事例表().value(path);
    帳簿 b;
    処理日付 = "2026/04/10";
    auto 一覧 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主"}, "主");
    printing::システムプリンター設定(一覧);
    testsupport::MsgResponder r;  // each box answers its first button: yes, OK
    場面 s;
    s.紙 = 一覧->記録先("主");
    if (c.準備) c.準備(s);
    QVERIFY2(r.件数() == 0, qPrintable(r.本文一覧().join(" / ")));
    const QStringList 前 = testsupport::帳簿の全行();
    s.紙->一覧.clear();
    {
      std::unique_ptr<他端末の占有> 占有;
      if (c.種類 == 障害::帳簿読めず) 占有 = std::make_unique<他端末の占有>(他端末の占有::排他);
      if (c.種類 == 障害::帳簿書けず) 占有 = std::make_unique<他端末の占有>(他端末の占有::書込み);
      if (c.種類 == 障害::印刷不可)
        s.紙->開始時 = [] { throw printing::印刷エラー(printing::印刷エラー番号, "用紙がありません"); };
      c.操作(s);
      if (QTest::currentTestFailed()) return;
    }
    s.紙->開始時 = nullptr;
    // One message, critical, naming what failed and the window.
    QStringList 失敗;
    for (const msgbox::Request& q : r.記録())
      if (q.アイコン() == msgbox::vbCritical) 失敗 << q.本文;
    QCOMPARE(失敗.size(), 1);
    QVERIFY2(失敗[0].contains(c.種類 == 障害::印刷不可 ? 紙切れ : 使用中), qPrintable(失敗[0]));
    QVERIFY2(失敗[0].contains(c.画面名), qPrintable(失敗[0]));
    QCOMPARE(testsupport::帳簿の全行(), 前);
    QCOMPARE(終了数(*s.紙), 0);  // nothing half printed went out
    QVERIFY(!printing::Printer().文書中());
    QCOMPARE(共通接続.transactionDepth(), 0);
    r.消去();
    c.確認(s);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(r.記録().isEmpty() || r.記録().last().アイコン() != msgbox::vbCritical, qPrintable(r.本文一覧().join(" / ")));
    delete s.画面.data();
  }
};

TRELMONT_TEST_MAIN(ReportFaultsTest)
#include "tst_report_faults.moc"
