/*
 * Opens the slip number search on a small set of books, operates it as a user would, and checks
 * both what it shows and which party ID it hands back. 環境 fills the books and sets the global
 * 現在処理項目, which decides whether receivables or payables are searched, so it has to exist before
 * the screen opens. 選択 then opens the screen, runs the test's steps inside it and returns the
 * result. Checks on labels and grid therefore sit in the steps, and checks on the result come
 * after them.
 */
#include <QtTest>

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "books/fixed_accounts.h"
#include "books/ui/screens.h"
#include "books/ui/slip_number_search.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::TempBooks;

namespace {

// Two customers and two suppliers; in 202604 slip "A-1" (customer 300002,
// 5,000), "A-2" reversed within its journal (customer 300001), "B-1"
// (customer 300001, 12,000, earlier date) and a payable "P-1"; in 202603
// "A-0".
struct 環境 {
  TempBooks books;
  MsgResponder msg;
  // Member initialisers run before the constructor body, so this holds the value from before the
  // body overwrites the global. The destructor puts it back, which keeps one test's setting out of
  // the next.
  QString 前処理 = 現在処理項目;
  explicit 環境(const QString& 処理 = "売掛入金") {
    年号表読込み();
    testsupport::月度設定("202601", "202604");
    固定科目ID設定();
    現在処理項目 = 処理;
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順) VALUES ('300001', 'ｱ', '安藤', 2), "
                       "('300002', 'ｲ', '伊東', 1)");
    db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名, 訪問順) VALUES ('400001', 'ｳ', '上野商事', 1)");
    仕訳("00000001", "2026/04/10", "A-1", "202604", "売掛元帳", "300002", 売掛金科目ID, {{1, 5000}});
    // The two lines cancel, 3000 - 3000 = 0, so the slip is absent from the list but can still be
    // found by typing its number.
    仕訳("00000002", "2026/04/11", "A-2", "202604", "売掛元帳", "300001", 売掛金科目ID, {{1, 3000}, {-1, 3000}});
    仕訳("00000003", "2026/04/02", "B-1", "202604", "売掛元帳", "300001", 売掛金科目ID, {{1, 12000}});
    仕訳("00000004", "2026/04/05", "P-1", "202604", "買掛元帳", "400001", 買掛金科目ID, {{-1, 8000}});
    仕訳("00000005", "2026/03/20", "A-0", "202603", "売掛元帳", "300001", 売掛金科目ID, {{1, 700}});
  }
  ~環境() { 現在処理項目 = 前処理; }

  // Writes one complete slip: the journal header, its lines, and the ledger row that ties it to a
  // party. All lines share one account and have cash as the counter account.
  static void 仕訳(const QString& 番号, const QString& 日付, const QString& 伝票, const QString& 月, const QString& 元帳,
                   const QString& 相手, const QString& 科目, std::initializer_list<std::pair<int, double>> 行) {
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 伝票番号, 処理年月) VALUES (?, ?, ?, ?)", {番号, 日付, 伝票, 月});
    for (const auto& [貸借, 金額] : 行)
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)",
               {番号, 科目, 現金科目ID, 貸借, 金額, 月});
    // Any ledger name other than 売掛元帳 is treated as the supplier side. Table and column names are
    // put in as text because SQL placeholders can stand for values only.
    const QString id列 = 元帳 == "売掛元帳" ? "顧客ID" : "仕先ID";
    db::exec(共通接続, QString("INSERT INTO %1 (仕訳番号, %2, 処理年月) VALUES (?, ?, ?)").arg(元帳, id列), {番号, 相手, 月});
  }
};

// Starts at row 1 to leave out the header and reads columns 1 to 7, which includes the two of zero
// width.
QStringList 一覧(FlexGrid* g) {
  QStringList out;
  for (int r = 1; r < g->Rows(); ++r) {
    QStringList c;
    for (int k = 1; k < 8; ++k) c << g->TextMatrix(r, k);
    out << c.join("|");
  }
  return out;
}

// Runs 手順 on the open screen and gives what it handed back.
QString 選択(const std::function<void(SlipNumberSearch*)>& 手順, const QString& 月 = "202604") {
  SlipNumberSearch s;
  // The steps are handed over before the screen opens, since the call at the end returns only with
  // the final result. The captured references stay valid because both live in this function until
  // then.
  testsupport::開いたら残りは棄却<SlipNumberSearch>([&](SlipNumberSearch* w) {
    QApplication::setActiveWindow(w);
    // Focus and key presses need an active window. A failure here leaves only the lambda, so the
    // steps are skipped while the function still returns a value.
    QVERIFY(QTest::qWaitForWindowActive(w));
    手順(w);
  });
  return s.Fun伝票番号選択(月);
}

void 番号入力(SlipNumberSearch* w, const QString& 番号) {
  w->Text1->setFocus();
  // setText sends no key events, so the Return below is the only keystroke the field receives.
  w->Text1->setText(番号);
  QTest::keyClick(w->Text1, Qt::Key_Return);
}

}  // namespace

class TestSlipNumberSearch : public QObject {
  Q_OBJECT
 private slots:
  void registeredUnderItsName() {
    環境 e;
    // The screens have to be registered before one can be created by its name.
    帳簿画面登録();
    std::unique_ptr<QWidget> w(screen_registry::作成("伝票番号抽出"));
    QVERIFY(qobject_cast<SlipNumberSearch*>(w.get()));
  }

  void listsTheMonthsOpenSlips_data() {
    QTest::addColumn<QString>("処理");
    QTest::addColumn<QStringList>("行");
    // Sorted by date, so B-1 of the 2nd precedes A-1 of the 10th despite its later journal number.
    // A-2 nets to 0, A-0 belongs to 202603 and P-1 is a payable, so none of them appears. %1 is
    // the place for the cash account's name.
    QTest::newRow("売掛入金") << "売掛入金"
                          << QStringList{"B-1|R08/04/02|安藤|     12,000|%1|300001|00000003",
                                         "A-1|R08/04/10|伊東|      5,000|%1|300002|00000001"};
    // The only line is on side -1, so its 8000 is shown as -8,000.
    QTest::newRow("買掛支払") << "買掛支払" << QStringList{"P-1|R08/04/05|上野商事|     -8,000|%1|400001|00000004"};
  }
  void listsTheMonthsOpenSlips() {
    QFETCH(QString, 処理);
    QFETCH(QStringList, 行);
    環境 e(処理);
    // Reading the name from the books keeps the expected rows independent of how the account is
    // worded there.
    const QString 科目名 = db::scalar(共通接続, "SELECT 科目名 FROM MT_勘定科目 WHERE 科目ID = ?", {現金科目ID}).toString();
    for (QString& r : 行) r = r.arg(科目名);
    選択([&](SlipNumberSearch* w) {
      QCOMPARE(一覧(w->MSHFlexGrid1), 行);
      // The party ID and journal number stay in the grid as text but are hidden by a width of 0.
      QCOMPARE(w->MSHFlexGrid1->ColWidth(6), 0.0);
      QCOMPARE(w->MSHFlexGrid1->ColWidth(7), 0.0);
    });
  }

  void typedSlipNumberFindsItsParty_data() {
    QTest::addColumn<QString>("番号");
    QTest::addColumn<QString>("コード");
    QTest::addColumn<QString>("名");
    QTest::addColumn<QString>("仕訳");
    QTest::addColumn<QStringList>("通知");
    QTest::newRow("listed") << "A-1" << "300002" << "伊東" << "00000001" << QStringList{};
    QTest::newRow("reversed") << "A-2" << "300001" << "安藤" << "00000002" << QStringList{};
    // The screen is opened for 202604, so this shows that a typed number is not limited to that
    // month, unlike the list.
    QTest::newRow("other month") << "A-0" << "300001" << "安藤" << "00000005" << QStringList{};
    // The slip exists, but only in the payable ledger; under 売掛入金 it is reported as not found and
    // the labels stay empty.
    QTest::newRow("payable side") << "P-1" << "" << "" << "" << QStringList{"P-1の　伝票番号は有りません"};
  }
  void typedSlipNumberFindsItsParty() {
    QFETCH(QString, 番号);
    QFETCH(QString, コード);
    QFETCH(QString, 名);
    QFETCH(QString, 仕訳);
    QFETCH(QStringList, 通知);
    環境 e;
    const QString 結果 = 選択([&](SlipNumberSearch* w) {
      番号入力(w, 番号);
      QCOMPARE(w->Lblコード->text(), コード);
      QCOMPARE(w->Lbl仕客名->text(), 名);
      QCOMPARE(w->Label仕訳番号->text(), 仕訳);
      QCOMPARE(e.msg.本文一覧(), 通知);
      QTest::mouseClick(w->ComOK, Qt::LeftButton);
      // Without a party, OK must leave the screen open and add a second message. The result
      // compared after the steps is then empty, the same as コード in that row.
      if (コード.isEmpty()) {
        QVERIFY(w->isVisible());
        QCOMPARE(e.msg.本文一覧().last(), QStringLiteral("有効番号を指定して下さい"));
      }
    });
    QCOMPARE(結果, コード);
  }

  void clickedRowIsHandedBack() {
    環境 e;
    const QString 結果 = 選択([&](SlipNumberSearch* w) {
      // Row 0 is the header and row 1 is B-1 with the earlier date, so row 2 is A-1.
      testsupport::升目クリック(w->MSHFlexGrid1, 2, 1);
      QCOMPARE(w->Text1->text(), QStringLiteral("A-1"));
      QCOMPARE(w->Lbl仕客名->text(), QStringLiteral("伊東"));
      QCOMPARE(w->Label仕訳番号->text(), QStringLiteral("00000001"));
      QTest::mouseClick(w->ComOK, Qt::LeftButton);
    });
    QCOMPARE(結果, QStringLiteral("300002"));
  }

  void cancelHandsBackNothing() {
    環境 e;
    const QString 結果 = 選択([&](SlipNumberSearch* w) {
      // A valid slip is chosen first, so the empty result shows that cancelling drops a party
      // already found.
      番号入力(w, "A-1");
      QTest::mouseClick(w->Comキャンセル, Qt::LeftButton);
    });
    QCOMPARE(結果, QString());
  }

  void headerClickSorts_data() {
    QTest::addColumn<int>("列");
    QTest::addColumn<QStringList>("順");
    // The amounts compare as text padded to equal width, so the space in front of 5,000 sorts
    // before the 1 of 12,000. Without the padding, "12,000" would come before "5,000" and the
    // order would be reversed.
    QTest::newRow("amount text") << 4 << QStringList{"A-1", "B-1"};
    QTest::newRow("slip number") << 1 << QStringList{"A-1", "B-1"};
    // This is also the order in which the list opens, so only the other two rows show a change.
    QTest::newRow("date text") << 2 << QStringList{"B-1", "A-1"};
  }
  void headerClickSorts() {
    QFETCH(int, 列);
    QFETCH(QStringList, 順);
    環境 e;
    選択([&](SlipNumberSearch* w) {
      const QHeaderView* h = w->MSHFlexGrid1->table()->horizontalHeader();
      // The press goes to the header's viewport, which receives its mouse events, at the middle of
      // the section and so clear of the resize edges.
      QTest::mousePress(h->viewport(), Qt::LeftButton, {},
                        QPoint(h->sectionViewportPosition(列) + h->sectionSize(列) / 2, h->height() / 2));
      QStringList 鍵;
      for (int r = 1; r < w->MSHFlexGrid1->Rows(); ++r) 鍵 << w->MSHFlexGrid1->TextMatrix(r, 1);
      QCOMPARE(鍵, 順);
    });
  }
};

TRELMONT_TEST_MAIN(TestSlipNumberSearch)
#include "tst_slip_number_search.moc"
