// Every window's own answer to a fault, driven through the window as the
// shop meets it, under the program's own application object: another
// workstation holding the book, a book opened read-only, a printer that
// fails in the job, a PDF folder that cannot be written. Each case says what
// failed, leaves the book as it was (or as the commit before the fault left
// it), leaves no transaction open, and the same action succeeds once the
// fault is gone.
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <memory>

#include "books/breakdown_scratch.h"
#include "books/fixed_accounts.h"
#include "books/retained_earnings.h"
#include "books/tests/books_fixture.h"
#include "books/tests/posting_support.h"
#include "books/ui/closing_settings_screen.h"
#include "books/ui/month_area_screen.h"
#include "books/ui/old_month_guard_dialog.h"
#include "books/ui/opening_balance_screen.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "counter/ui/breakdown_dialog.h"
#include "counter/ui/receipt_form_screen.h"
#include "counter/ui/slip_screen.h"
#include "platform/ui/control_array.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "reports/daily_report.h"
#include "reports/ui/daily_report_screen.h"
#include "reports/ui/payables_ledger_screen.h"
#include "reports/ui/purchase_book_screen.h"
#include "reports/ui/statements_screen.h"
#include "reports/ui/trial_balance_screen.h"
#include "settings/ui/environment_screen.h"
#include "settings/ui/printer_screen.h"
#include "shell/compaction.h"
#include "shell/ui/help.h"
#include "stock/ui/screens.h"
#include "stock/ui/stocktaking_screen.h"
#include "tests/support/fault_cases.h"
#include "tests/support/modal.h"
#include "tests/support/payables_fixture.h"
#include "tests/support/slip_save_fixture.h"
#include "tests/support/stock_rows.h"
#include "tests/support/test_main.h"

using testsupport::他端末の占有;
using testsupport::障害;
using testsupport::開く;
using 場面 = testsupport::障害場面;
using 事例 = testsupport::障害事例;

namespace {

// ---------------------------------------------------------------- books the cases start from

using 帳簿作成 = std::function<std::shared_ptr<void>()>;

// A slip on 2026/04/15 (the counter's save fixture), the receipt printer
// registered beside the main one.
std::shared_ptr<void> 伝票の帳簿() {
  auto e = std::make_shared<slip_test::保存環境>();
  主プリンター名 = "主";
  プリンター名保存("主", "", "", "", "", "レシート機");
  端末設定値書込み("レシート初回印刷FLAG", "1");
  return e;
}

// Month areas 202603..202605 closing in 12, a journal in 202605.
std::shared_ptr<void> 月度の帳簿(int 決算月 = 12) {
  auto b = std::make_shared<testsupport::TempBooks>();
  帳簿試験::月度作成("202603", "202605", 決算月);
  帳簿試験::仕訳("10000000", "202605", "1111", "4111", 1);
  OpeningBalanceScreen::終了フラグ = false;
  return b;
}

// The payables book of the report tests and a cash sale of the day.
std::shared_ptr<void> 帳票の帳簿() {
  auto b = std::make_shared<payables_fixture::帳簿>();
  処理日付 = "2026/04/10";
  payables_fixture::実行(
      "INSERT INTO 主仕訳 (仕訳番号, 日付, 伝票番号, 処理年月) VALUES ('10000001', '2026/04/10', '1', '202604')");
  payables_fixture::実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
                         "('10000001', '1111', '4111', 1, 1000, '202604'), "
                         "('10000001', '4111', '1111', -1, 1000, '202604')");
  return b;
}

// Two products moving in 202602..202604; 202603 closes a fiscal year, so a
// change there rewrites the transfer to 先期繰越金.
std::shared_ptr<void> 在庫の帳簿() {
  auto b = std::make_shared<testsupport::TempBooks>();
  testsupport::月度設定("202602", "202604");
  最新処理年月 = 現在処理年月 = "202604";
  編集可能月数 = 12;
  年号表読込み();
  固定科目ID設定();
  db::Transaction t(共通接続);
  stock_test::分類("0001", "酒");
  stock_test::商品("100001", "0001", "純米酒", 100);
  stock_test::商品("100002", "0001", "猪口", 50);
  stock_test::記帳({"100001", "202602", 6, "2026/02/10"});
  stock_test::記帳({"100001", "202603", 4, "2026/03/10"});
  stock_test::記帳({"100002", "202604", 4, "2026/04/20"});
  t.commit();
  return b;
}

std::shared_ptr<void> 設定の帳簿() {
  auto b = std::make_shared<testsupport::TempBooks>();
  年号表読込み();
  主プリンター名 = "主";
  return b;
}

// ---------------------------------------------------------------- small steps

// The book after a fault that came after a commit: it differs from before
// only by rows that name the journals the commit (and what went well after
// it) wrote or removed, by the totals the commit keeps, by the
// settings that count journals, and by the tables given.
void 差分は仕訳だけ(const QStringList& 前, const QStringList& 後, const QStringList& 番号,
                   const QStringList& 他の表 = {}) {
  QVERIFY(!番号.isEmpty());
  const QSet<QString> a(前.begin(), 前.end()), b(後.begin(), 後.end());
  QSet<QString> 見た;
  for (const QString& r : (b - a) + (a - b)) {
    const QString 表 = r.section(": ", 0, 0);
    bool 仕訳 = false;
    for (const QString& n : 番号)
      if (r.contains(n)) {
        仕訳 = true;
        見た << n;
      }
    // the month totals and the totals kept from them follow the journals
    QVERIFY2(仕訳 || 表.endsWith("月計") || 表 == "売掛顧客計" || 表 == "売掛顧客日計" || 表 == "商品在庫計" ||
                 表 == "各種設定値" || 表 == "端末設定値" || 他の表.contains(表),
             qPrintable(r));
  }
  QCOMPARE(見た.size(), 番号.size());
}

QString 振替仕訳番号() {
  return db::scalar(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 伝票番号 = '********'").toString();
}

int 振替仕訳数() { return db::scalar(共通接続, "SELECT count(*) FROM 主仕訳 WHERE 伝票番号 = '********'").toInt(); }

// The other workstation comes in once the commit is done, as the transfer
// to 先期繰越金 begins; released when it goes.
struct 振替前に占有 {
  他端末の占有 他{他端末の占有::書込み, false};
  decltype(繰越利益処理表示作成) 元 = 繰越利益処理表示作成;
  振替前に占有() {
    繰越利益処理表示作成 = [this] {
      他.占有();
      return std::unique_ptr<繰越利益処理表示>();
    };
  }
  ~振替前に占有() { 繰越利益処理表示作成 = 元; }
};

SlipScreen* 修正で開く(const QString& 番号) {
  auto* s = new SlipScreen();
  s->setAttribute(Qt::WA_DeleteOnClose);
  QString m = "修正入力1";
  if (!s->SUB修正(m, 番号)) {
    delete s;
    return nullptr;
  }
  return s;
}

QString 保存済み掛売上() {
  QPointer<SlipScreen> s = slip_test::掛売上伝票();
  s->Com保存->click();
  return slip_test::売上番号();
}

// A cash sale of one apple to the registered customer, its receipt form asked.
SlipScreen* 領収書付き現金売上() {
  端末設定値書込み("レシート印刷有無", "1");
  SlipScreen* s = slip_test::開く("売上");
  s->Txt担当者->setText("担当");
  if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
  s->社氏名読込み表示_売上仕入("100001");
  slip_test::りんご一つ(s);
  slip_test::入力(s->Txt金額欄[0], "1100");
  s->Check領収書発行->setChecked(true);
  return s;
}

// The receipt printer passes its probe and fails once the job has begun.
void レシート機は印刷中に失敗(場面& s) {
  auto n = std::make_shared<int>(0);
  s.機->記録先("レシート機")->開始時 = [n] {
    if (++*n == 2) throw printing::印刷エラー(printing::印刷エラー番号, "用紙切れ");
  };
}

int レシート機の文書数(const 場面& s) { return testsupport::文書終了数(*s.機->記録先("レシート機")); }

// The breakdown dialog on product 100001 at 1,100: adds a line and presses OK.
QString 内訳に一行足す(const QString& コメント) {
  BreakdownDialog d;
  QString 結果 = "未";
  testsupport::開いたら残りは棄却<BreakdownDialog>([&](BreakdownDialog* w) {
    QApplication::setActiveWindow(w);
    w->Txt品コメント[1]->setFocus();
    w->Txt品コメント[1]->selectAll();
    w->Txt品コメント[1]->insert(コメント);
    QTest::mouseClick(w->Com_OK, Qt::LeftButton);
  });
  d.品内訳仮メモ読込み表示("100001", 1100, "時計", "腕時計A", "1,000", "1,100", 結果, "2026/04/15");
  return 結果;
}

QStringList 内訳の行() {
  QStringList r;
  for (const 内訳行& x : 仮商品内訳メモ読み込み("100001", 1100)) r << x.コメント;
  return r;
}

QLineEdit* 棚卸数(QWidget* w, int i) {
  return qobject_cast<QLineEdit*>(control_array::要素(w, QStringLiteral("Lbl_5"), i));
}

void 離れる(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

// Goes on past every month-guard question while it lives.
class 月度監視は続行 {
 public:
  月度監視は続行() { 見張る(); }
  ~月度監視は続行() { *終了_ = true; }
  月度監視は続行(const 月度監視は続行&) = delete;
  月度監視は続行& operator=(const 月度監視は続行&) = delete;

 private:
  void 見張る() {
    QTimer::singleShot(0, [終了 = 終了_, this] {
      if (*終了) return;
      if (auto* d = qobject_cast<MonthGuardDialog*>(QApplication::activeModalWidget()))
        d->ComOK->isVisible() ? d->ComOK->click() : d->ComNO->click();
      見張る();
    });
  }
  std::shared_ptr<bool> 終了_ = std::make_shared<bool>(false);
};

// Types a count on the first product line and saves the difference.
void 棚卸保存(場面& s, const QString& 数) {
  auto* w = s.as<StocktakingScreen>();
  棚卸数(w, 2)->setText(数);
  離れる(棚卸数(w, 2));
  月度監視は続行 続行;
  w->Com保存->click();
}

QString 環境の控え(const 場面& s) {
  return QString::number(s.as<EnvironmentScreen>()->チェック("Checkバーコードの利用")->isChecked());
}

// ---------------------------------------------------------------- the cases

struct 経路 {
  帳簿作成 帳簿;
  事例 c;
};

QMap<QString, 経路> 経路表() {
  QMap<QString, 経路> t;

  // The slip's save into a month without area: the area is added inside the
  // posting; nothing is written when another workstation holds the book,
  // the refusal says so, and no error report is printed for a busy book.
  {
    事例 c{障害::帳簿書けず, "会計_仕入売上処理",
      [](場面& s) {
        db::exec(共通接続, "DELETE FROM 各月度の締日税率年度 WHERE 処理年月 = '202604'");
        s.画面 = slip_test::掛売上伝票();
      },
      [](場面& s) {
        s.as<SlipScreen>()->Com保存->click();
        QVERIFY(s.画面 && s.画面->isVisible());
        QCOMPARE(s.as<SlipScreen>()->Txt金額欄[1]->text(), QString("1,000"));
        for (const auto& k : s.紙->一覧) QVERIFY(k.文字列 != "[ エラー報告書 ]");
      },
      [](場面& s) {
        s.as<SlipScreen>()->Com保存->click();
        QVERIFY(!s.画面 || !s.画面->isVisible());
        QVERIFY(!slip_test::売上番号().isEmpty());
      },
      "他の端末が 帳簿を 使用中です。"};
    c.画面名入り = false;
    c.重大 = false;  // a refusal to try again, not a failure
    t["slip save, month area"] = {伝票の帳簿, c};
  }
  // ... and the transfer after the commit: the sale is stored and the
  // message says so.
  {
    事例 c{障害::途中, "会計_仕入売上処理", [](場面& s) { s.画面 = slip_test::掛売上伝票(); },
      [](場面& s) {
        振替前に占有 占有;
        s.as<SlipScreen>()->Com保存->click();
        QVERIFY(!s.画面 || !s.画面->isVisible());
        QCOMPARE(処理日付, QString("2026/04/15 10:20:30"));
        QCOMPARE(振替仕訳数(), 0);
      },
      [](場面& s) {
        s.画面 = slip_test::掛売上伝票();
        s.as<SlipScreen>()->Com保存->click();
        QVERIFY(!s.画面 || !s.画面->isVisible());
        QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 主仕訳 WHERE 日付 LIKE '2026/04/15%'").toInt(), 2);
        QCOMPARE(振替仕訳数(), 1);
      },
      "先期繰越金への 振替処理が 出来ませんでした"};
    c.画面名入り = false;
    c.重大 = false;
    c.帳簿確認 = [](場面&, const QStringList& 前, const QStringList& 後) {
      差分は仕訳だけ(前, 後, {slip_test::売上番号()});
    };
    t["slip save, transfer after the commit"] = {伝票の帳簿, c};
  }
  // The slip reopened and deleted: the deletion stands, the transfer fails.
  {
    事例 c{障害::途中, "会計_仕入売上処理",
      [](場面& s) {
        s.控え = 保存済み掛売上();
        s.画面 = 修正で開く(s.控え);
      },
      [](場面& s) {
        振替前に占有 占有;
        s.as<SlipScreen>()->Com伝票削除->click();
        QVERIFY(!s.画面 || !s.画面->isVisible());
      },
      [](場面& s) {
        const QString 番号 = 保存済み掛売上();
        s.画面 = 修正で開く(番号);
        s.as<SlipScreen>()->Com伝票削除->click();
        QVERIFY(!s.画面 || !s.画面->isVisible());
        QCOMPARE(slip_test::売上番号(), QString());
      },
      "先期繰越金への 振替処理が 出来ませんでした"};
    c.画面名入り = false;
    c.重大 = false;
    c.帳簿確認 = [](場面& s, const QStringList& 前, const QStringList& 後) {
      差分は仕訳だけ(前, 後, {s.控え});
      QCOMPARE(slip_test::売上番号(), QString());
    };
    t["slip deletion, transfer after the commit"] = {伝票の帳簿, c};
  }
  // The breakdown comment's OK writes this workstation's scratch rows only:
  // another workstation's write lock does not stop it.
  {
    事例 c{障害::帳簿書けず, "商品内訳コメント",
      [](場面&) {
        現在処理項目 = "売上";
        商品内訳コメント仮の初期化();
        仮商品内訳メモ書込み("100001", 1100, {{"電池", 1, 1000, 1100}});
      },
      [](場面&) {
        QCOMPARE(内訳に一行足す("保証書"), QString("変更"));
        QCOMPARE(内訳の行(), (QStringList{"電池", "保証書"}));
      },
      [](場面&) {
        QCOMPARE(内訳に一行足す("箱"), QString("変更"));
        QCOMPARE(内訳の行(), (QStringList{"電池", "箱"}));
      }};
    c.失敗なし = true;
    t["breakdown comment OK"] = {伝票の帳簿, c};
  }
  // The receipt form printed from its window and after a sale: the job is
  // thrown away, the main printer set again, the sale's other steps go on.
  {
    事例 c{障害::途中, "レシート領収書",
      [](場面& s) {
        s.控え = 保存済み掛売上();
        auto* w = new ReceiptFormScreen;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->対象仕訳番号 = s.控え;
        w->Lbl印刷日付->setText(QStringLiteral("令和08年04月15日"));
        s.画面 = w;
      },
      [](場面& s) {
        レシート機は印刷中に失敗(s);
        QTest::mouseClick(s.as<ReceiptFormScreen>()->Com印刷, Qt::LeftButton);
        QCOMPARE(printing::Printer().DeviceName(), QString("主"));
      },
      [](場面& s) {
        QTest::mouseClick(s.as<ReceiptFormScreen>()->Com印刷, Qt::LeftButton);
        QCOMPARE(レシート機の文書数(s), 1);
        QCOMPARE(printing::Printer().DeviceName(), QString("主"));
      },
      "レシートプリンターを点検して下さい"};
    c.他の機 = {"レシート機"};
    c.画面名入り = false;
    c.重大 = false;
    t["receipt form from its window"] = {伝票の帳簿, c};

    事例 d{障害::途中, "会計_仕入売上処理", [](場面& s) { s.画面 = 領収書付き現金売上(); },
      [](場面& s) {
        レシート機は印刷中に失敗(s);
        s.as<SlipScreen>()->Com保存->click();
        // the steps after the receipt ran: the slip is done and closed
        QVERIFY(!s.画面 || !s.画面->isVisible());
        QCOMPARE(処理日付, QString("2026/04/15 10:20:30"));
        QCOMPARE(printing::Printer().DeviceName(), QString("主"));
      },
      [](場面& s) {
        s.画面 = 領収書付き現金売上();
        s.as<SlipScreen>()->Com保存->click();
        QVERIFY(!s.画面 || !s.画面->isVisible());
        QCOMPARE(レシート機の文書数(s), 1);
        QCOMPARE(printing::Printer().DeviceName(), QString("主"));
      },
      "レシートプリンターを点検して下さい"};
    d.他の機 = {"レシート機"};
    d.画面名入り = false;
    d.重大 = false;
    d.帳簿確認 = [](場面&, const QStringList& 前, const QStringList& 後) {
      // the sale and the transfer after it
      差分は仕訳だけ(前, 後, {slip_test::売上番号(), 振替仕訳番号()}, {"フォーム初期値"});
    };
    t["receipt form after a sale"] = {伝票の帳簿, d};
  }

  // The payables ledger and the purchase book: read and print.
  const auto 買掛帳 = [](場面& s) { s.画面 = 開く<PayablesLedgerScreen>(); };
  const auto 仕入帳 = [](場面& s) { s.画面 = 開く<PurchaseBookScreen>(); };
  // P prints the screen's book: one job once the printer answers.
  const auto P印刷 = [](場面& s) { QTest::keyClicks(s.画面, "P"); };
  const auto P印刷で一部 = [](場面& s) {
    QTest::keyClicks(s.画面, "P");
    QCOMPARE(testsupport::文書終了数(*s.紙), 1);
  };
  t["payables ledger opens"] = {帳票の帳簿, {障害::帳簿読めず, "各_買掛金帳", {},
    [=](場面& s) {
      買掛帳(s);
      QTRY_VERIFY(!s.画面);
    },
    [=](場面& s) {
      買掛帳(s);
      QTest::keyClick(s.画面, Qt::Key_PageDown);
      QCOMPARE(s.as<PayablesLedgerScreen>()->Lbl社名->text(), QString("川野物産"));
    }}};
  t["payables ledger print"] = {帳票の帳簿, {障害::印刷不可, "各_買掛金帳",
    [=](場面& s) {
      買掛帳(s);
      QTest::keyClick(s.画面, Qt::Key_PageDown);
    },
    P印刷, P印刷で一部}};
  t["purchase book opens"] = {帳票の帳簿, {障害::帳簿読めず, "各_仕入帳", {},
    [=](場面& s) {
      仕入帳(s);
      QTRY_VERIFY(!s.画面);
    },
    [=](場面& s) {
      仕入帳(s);
      QTest::keyClick(s.画面, Qt::Key_PageDown);
      QCOMPARE(s.as<PurchaseBookScreen>()->Lbl社名->text(), QString("青井商店"));
    }}};
  t["purchase book print"] = {帳票の帳簿, {障害::印刷不可, "各_仕入帳", 仕入帳, P印刷, P印刷で一部}};

  // The daily business report: its views, and the memo update that closes it.
  const auto 日報 = [](場面& s) { s.画面 = 開く<DailyReportScreen>(); };
  t["daily report view"] = {帳票の帳簿, {障害::帳簿読めず, "各_営業日報", 日報,
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_2);
      s.画像 = s.as<DailyReportScreen>()->画面画像();
    },
    [](場面& s) {
      QTest::keyClick(s.画面, Qt::Key_2);
      QVERIFY(s.as<DailyReportScreen>()->画面画像() != s.画像);
    }}};
  for (const 障害 k : {障害::帳簿書けず, 障害::読取専用})
    t[k == 障害::帳簿書けず ? "daily report update" : "daily report update, read-only book"] = {帳票の帳簿, {k, "各_営業日報", 日報,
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
      }}};

  // Windows that read the book as they open say so and close.
  t["trial balance opens"] = {帳票の帳簿, {障害::帳簿読めず, "各_試算表", {},
    [](場面& s) {
      s.画面 = 開く<TrialBalanceScreen>();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 開く<TrialBalanceScreen>();
      QVERIFY(!s.as<TrialBalanceScreen>()->画面行().isEmpty());
    }}};
  t["statements open"] = {帳票の帳簿, {障害::帳簿読めず, "各_決算書", {},
    [](場面& s) {
      s.画面 = 開く<StatementsScreen>();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 開く<StatementsScreen>();
      QCOMPARE(s.画面->findChild<QLabel*>("Lbl帳票名")->text(), QString("貸借対照書"));
    }}};
  t["closing settings open"] = {[] { return 月度の帳簿(); }, {障害::帳簿読めず, "補_決算月締め日変更", {},
    [](場面& s) {
      s.画面 = 開く<ClosingSettingsScreen>();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 開く<ClosingSettingsScreen>();
      QCOMPARE(s.as<ClosingSettingsScreen>()->Txt月->text(), QString("12"));
    }}};
  // The built-in PDF printer, its folder blocked.
  t["trial balance print, PDF folder"] = {帳票の帳簿, {障害::PDF保存先不可, "各_試算表",
    [](場面& s) {
      QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
      主プリンター名 = printing::内蔵PDF名;
      s.画面 = 開く<TrialBalanceScreen>();
    },
    [](場面& s) {
      s.as<TrialBalanceScreen>()->Com出力印刷->click();
      QVERIFY(QFileInfo(QDir::cleanPath(printing::PDFフォルダ())).isFile());
    },
    [](場面& s) {
      s.as<TrialBalanceScreen>()->Com出力印刷->click();
      QCOMPARE(QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files).size(), 1);
    }}};

  // The month areas: adding one.
  for (const 障害 k : {障害::帳簿書けず, 障害::読取専用})
    t[k == 障害::帳簿書けず ? "month area add" : "month area add, read-only book"] = {[] { return 月度の帳簿(); },
      {k, "月度領域の追加", [](場面& s) { s.画面 = 開く<MonthAreaScreen>(); },
      [](場面& s) {
        QTest::keyClick(s.画面, Qt::Key_1);
        QVERIFY(s.画面 && s.画面->isVisible());
      },
      [](場面& s) {
        QTest::keyClick(s.画面, Qt::Key_1);
        QTRY_VERIFY(!s.画面);
        QCOMPARE(FUN最新処理年月(), QString("202606"));
      }}};

  // The compaction from the menu: the unused products are not purged and the
  // box says so in the shop's words; it has no window of its own to name.
  t["compaction"] = {[] { return 月度の帳簿(); }, {障害::帳簿書けず, QString(), {},
    [](場面&) { データーの最適化(); },
    [](場面&) { データーの最適化(); }, {}, {}, false}};

  // The opening balances: opening, and the transfer as the window closes on
  // the first month of a fiscal year.
  const auto 財務残高 = [](場面& s) {
    auto* w = new OpeningBalanceScreen;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->月設定("202603");
    w->show();
    s.画面 = w;
  };
  t["opening balances open"] = {[] { return 月度の帳簿(); }, {障害::帳簿読めず, "初期_財務残高入力", {},
    [=](場面& s) {
      財務残高(s);
      QTRY_VERIFY(!s.画面);
    },
    [=](場面& s) {
      財務残高(s);
      QVERIFY(s.as<OpeningBalanceScreen>()->FUN配列の位置検出("1113") > 0);
    }}};
  t["opening balances close, transfer"] = {[] { return 月度の帳簿(3); }, {障害::帳簿書けず, "初期_財務残高入力", 財務残高,
    [](場面& s) {
      s.画面->close();
      QVERIFY(s.画面 && s.画面->isVisible());
    },
    [](場面& s) {
      s.画面->close();
      QTRY_VERIFY(!s.画面);
      QCOMPARE(振替仕訳数(), 1);
    }}};

  // Stocktaking: opening, the transfer after the differences are stored,
  // and the redraw another window asks for.
  const auto 棚卸 = [](場面& s) {
    auto* w = new StocktakingScreen;
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->棚卸手続き("202603");
    s.画面 = w;
  };
  t["stocktaking opens"] = {在庫の帳簿, {障害::帳簿読めず, "会計_在庫調整", {},
    [](場面& s) {
      s.画面 = 開く<StocktakingScreen>();
      QTRY_VERIFY(!s.画面);
    },
    [](場面& s) {
      s.画面 = 開く<StocktakingScreen>();
      QCOMPARE(s.as<StocktakingScreen>()->Lbl商品数->text().trimmed(), QString("2"));
    }}};
  {
    事例 c{障害::途中, "会計_在庫調整", 棚卸,
      [](場面& s) {
        振替前に占有 占有;
        棚卸保存(s, "12");
        s.控え = db::scalar(共通接続, "SELECT max(仕訳番号) FROM 主仕訳").toString();
        // the sheet cannot be redrawn either: it goes rather than show the
        // book from before the save, whose differences are stored now
        QTRY_VERIFY(!s.画面);
      },
      [=](場面& s) {
        棚卸(s);
        QCOMPARE(s.as<StocktakingScreen>()->Lbl違算点数->text(), QString("0"));
        棚卸保存(s, "14");
        QCOMPARE(振替仕訳数(), 1);
        QCOMPARE(s.as<StocktakingScreen>()->Lbl違算点数->text(), QString("0"));
        QCOMPARE(testsupport::行一覧("SELECT sum(数量) FROM 商品出納帳 WHERE 商品ID = '100001' AND 処理年月 <= '202603'"),
                 QStringList{"14"});
      },
      "他の端末が 帳簿データを 使用中です"};
    c.帳簿確認 = [](場面& s, const QStringList& 前, const QStringList& 後) {
      差分は仕訳だけ(前, 後, {s.控え}, {"在庫合せ用TBL"});
      QCOMPARE(振替仕訳数(), 0);
    };
    t["stocktaking save, transfer after the commit"] = {在庫の帳簿, c};
  }
  // The redraw another window asks for after storing a movement of the
  // sheet's month.
  t["stocktaking redraw"] = {在庫の帳簿, {障害::帳簿読めず, "会計_在庫調整",
    [=](場面& s) {
      棚卸(s);
      stock_test::記帳({"100001", "202603", 3, "2026/03/20"});
    },
    [](場面& s) {
      s.as<StocktakingScreen>()->再表示("");
      QTRY_VERIFY(!s.画面);  // said so, and went rather than show the book from before
    },
    [=](場面& s) {
      棚卸(s);
      棚卸保存(s, "13");  // what the shelf holds: no difference to the book
      QCOMPARE(testsupport::行一覧("SELECT sum(数量) FROM 商品出納帳 WHERE 商品ID = '100001' AND 処理年月 <= '202603'"),
               QStringList{"13"});
      const QImage 前 = s.画面->grab().toImage();
      db::exec(共通接続, "UPDATE MT_商品 SET 品名 = '大吟醸' WHERE 商品ID = '100001'");
      s.as<StocktakingScreen>()->再表示("");
      QVERIFY(s.画面->grab().toImage() != 前);
    }}};

  // The settings: a setting stored as it is ticked; the printers saved.
  // Their message says the settings stay as they were, naming no window.
  {
    事例 c{障害::帳簿書けず, "設定_環境",
    [](場面& s) {
      s.画面 = 開く<EnvironmentScreen>();
      s.控え = 環境の控え(s);
    },
    [](場面& s) {
      s.as<EnvironmentScreen>()->チェック("Checkバーコードの利用")->click();
      QCOMPARE(環境の控え(s), s.控え);
    },
    [](場面& s) {
      s.as<EnvironmentScreen>()->チェック("Checkバーコードの利用")->click();
      QVERIFY(環境の控え(s) != s.控え);
    },
    "設定は 変更されていません"};
    c.画面名入り = false;
    t["environment setting"] = {設定の帳簿, c};
  }
  {
    事例 c{障害::読取専用, "設定_印刷設定", [](場面& s) { s.画面 = 開く<PrinterScreen>(); },
      [](場面& s) {
        auto* w = s.as<PrinterScreen>();
        w->Combo通常->setCurrentText("乙");
        w->Com保存->click();
        QCOMPARE(主プリンター名, QString("主"));
        QCOMPARE(printing::Printer().DeviceName(), QString("主"));
      },
      [](場面& s) {
        auto* w = s.as<PrinterScreen>();
        w->Combo通常->setCurrentText("乙");
        w->Com保存->click();
        QCOMPARE(主プリンター名, QString("乙"));
      }};
    c.他の機 = {"乙"};
    c.画面名入り = false;
    t["printer settings save, read-only book"] = {設定の帳簿, c};
  }
  return t;
}

QString 既定外ポート(int n) { return n >= 1 ? QString("/nonexistent/tty%1").arg(n) : QString(); }

}  // namespace

class FaultPathsTest : public QObject {
  Q_OBJECT
  QString (*既定ポート名_)(int) = nullptr;

 private slots:
  void initTestCase() {
    printing::フォント置換();
    在庫画面登録();
    // no serial port is probed
    既定ポート名_ = EnvironmentScreen::ポート名;
    EnvironmentScreen::ポート名 = 既定外ポート;
  }
  void cleanupTestCase() { EnvironmentScreen::ポート名 = 既定ポート名_; }
  void cleanup() { printing::システムプリンター設定(nullptr); }

  void eachWindowSaysWhatFailedAndGoesOn_data() {
    QTest::addColumn<QString>("path");
    for (const QString& k : 経路表().keys()) QTest::newRow(qPrintable(k)) << k;
  }
  void eachWindowSaysWhatFailedAndGoesOn() {
    QFETCH(QString, path);
    const 経路 r = 経路表().value(path);
    const std::shared_ptr<void> 帳簿 = r.帳簿();
    testsupport::障害事例を試す(r.c);
  }
};

TRELMONT_TEST_APP_MAIN(FaultPathsTest, TrelmontApplication)
#include "tst_fault_paths.moc"
