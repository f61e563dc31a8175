#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/eras.h"
#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "customers/tests/inquiry_fixture.h"
#include "customers/ui/credit_inquiry_screen.h"
#include "customers/ui/owned_goods_inquiry_screen.h"
#include "customers/ui/purchase_record_inquiry_screen.h"
#include "customers/ui/screens.h"
#include "masters/ui/customer_card_screen.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/grid.h"
#include "reports/ui/export_folder_dialog.h"
#include "tests/support/direct_mail_access.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

using 問合せ試験::列;
using 問合せ試験::出力先を選ぶ;
using 問合せ試験::表の列;

}  // namespace

class TestInquiryScreens : public QObject {
  Q_OBJECT

  std::unique_ptr<TempBooks> books_;

 private slots:
  void initTestCase() {
    顧客画面登録();
    testsupport::DM画面登録();
  }
  void init() {
    books_ = std::make_unique<TempBooks>();
    問合せ試験::始める("メーカー", "色");
    PlaceholderScreen::全記録().clear();
  }
  void cleanup() { books_.reset(); }

  void registered() {
    QVERIFY(!screen_registry::未構築画面().contains("顧客クレジット"));
    QVERIFY(!screen_registry::未構築画面().contains("顧客_保有調べ"));
    QVERIFY(screen_registry::手続き登録済み("顧客クレジット", "割賦表示"));
  }

  // Opened from a card taller than itself, the credit window stands with its
  // foot level with the card's.
  void creditWindowSitsAtTheFootOfATallerCard() {
    MsgResponder r;
    const testsupport::暫定 枠(顧客最大登録数, 100);
    CustomerCardScreen card;
    card.開始("通常時", "202604");
    card.resize(screen::twipsToPixelsX(12000), screen::twipsToPixelsY(11000));
    card.move(40, 30);
    QVERIFY(QTest::qWaitForWindowActive(&card));
    card.Txtかな名->setFocus();
    card.Txtかな名->setText("100001");
    QTest::keyClick(card.Txtかな名, Qt::Key_Return);
    QCOMPARE(card.Lbl顧客コード表示->text(), QString("100001"));
    card.Com顧客クレジット->click();
    QWidget* w = screen_registry::表示中("顧客クレジット");
    QVERIFY(w);
    const std::unique_ptr<QWidget> 後(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect 札 = card.frameGeometry(), 窓 = w->frameGeometry();
    QVERIFY(窓.height() < 札.height());
    QCOMPARE(窓.top(), 札.top() + 札.height() - 窓.height());
    QCOMPARE(w->findChild<QLabel*>("Lbl顧客コード")->text(), QString("100001"));
  }

  // After the card opened it for one customer, "全員" can be narrowed and
  // is titled as the all-customers list again.
  void allAfterOneCustomer() {
    MsgResponder r;
    顧客クレジット w;
    w.割賦表示("100001");
    QCOMPARE(w.Txt題名->text(), "山田太郎");
    QVERIFY(w.Com条件設定->isHidden());
    QCOMPARE(w.MSHFlexGrid1->TextMatrix(0, 19), "仕訳番号");
    QCOMPARE(w.MSHFlexGrid1->TextMatrix(0, 3), "メーカー");
    QCOMPARE(w.Lbl総数->text(), "2");
    QCOMPARE(w.Lbl頁数->text(), "1");
    QCOMPARE(w.MSHFlexGrid1->CellForeColor(1, 4), 16711680);
    w.割賦表示("全員");
    QVERIFY(!w.Com条件設定->isHidden());
    QCOMPARE(w.Txt題名->text(), "クレジット一覧");
    QCOMPARE(w.Lbl総数->text(), "7");
    QCOMPARE(w.Lbl頁数->text(), "2");
    QCOMPARE(列(w.MSHFlexGrid1, 17), (QStringList{"5", "3", "6", "2", "1", "4", "7"}));
    // A title typed on the all-customers list stays.
    w.Txt題名->setText("冬の一覧");
    w.割賦表示("全員");
    QCOMPARE(w.Txt題名->text(), "冬の一覧");
    QCOMPARE(r.件数(), 0);
  }

  // Amounts in the list carry thousands separators; a zero shows nothing.
  void creditAmountsWithSeparators() {
    MsgResponder r;
    顧客クレジット w;
    w.割賦表示("100001");
    FlexGrid* g = w.MSHFlexGrid1;
    QCOMPARE(g->TextMatrix(0, 7), "支払総額");
    // ラジオ (仕訳番号 00000001), then テレビA.
    QCOMPARE(列(g, 6), (QStringList{"300,000", "100,000"}));
    QCOMPARE(列(g, 7), (QStringList{"300,000", "100,000"}));
    QCOMPARE(列(g, 8), (QStringList{"24", "10"}));
    QCOMPARE(列(g, 10), (QStringList{"12,500", "10,000"}));
    QCOMPARE(列(g, 11), (QStringList{"50,000", ""}));
  }

  // A finished list leaves the bar full.
  void ownedProgressEndsFull() {
    MsgResponder r;
    顧客_保有調べ o;
    o.show();
    QVERIFY(o.ProgressBar1->maximum() > 1);
    QCOMPARE(o.ProgressBar1->value(), o.ProgressBar1->maximum());
  }

  void sortRules_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("ascending");
    QTest::addColumn<QStringList>("ids");
    // 氏名: a子 (8) before B子 (9) whatever the case; 品名 in Japanese order,
    // where case only parts texts otherwise alike: "b1" (8) before "B2" (9);
    // 支払総額 by value.
    QTest::newRow("name ignores case") << 1 << true << QStringList{"8", "9"};
    QTest::newRow("goods name keeps case") << 4 << true << QStringList{"8", "9"};
    QTest::newRow("goods name descending") << 4 << false << QStringList{"9", "8"};
    QTest::newRow("amount by value") << 7 << true << QStringList{"9", "8"};
  }
  void sortRules() {
    QFETCH(int, column);
    QFETCH(bool, ascending);
    QFETCH(QStringList, ids);
    問合せ試験::実行("DELETE FROM クレジット欄");
    問合せ試験::実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順) VALUES ('100008', 'a子', 8), ('100009', 'B子', 9)");
    問合せ試験::実行("INSERT INTO クレジット欄 (割賦ID, 顧客ID, 分類1ID, 品名, 支払総額) VALUES "
                 "(8, '100008', '0001', 'b1', 100000), (9, '100009', '0001', 'B2', 90000)");
    MsgResponder r;
    顧客クレジット w;
    w.割賦表示("全員");
    (ascending ? w.Option昇順 : w.Option降順)->setChecked(true);
    // The left button on the heading only picks the column.
    w.格子押下(Qt::LeftButton, 0, column);
    QCOMPARE(w.並替列番号, column);
    QCOMPARE(列(w.MSHFlexGrid1, 17), (QStringList{"8", "9"}));
    // A right press on a data row does nothing more.
    w.格子押下(Qt::RightButton, 1, column);
    QCOMPARE(列(w.MSHFlexGrid1, 17), (QStringList{"8", "9"}));
    w.格子押下(Qt::RightButton, 0, column);
    QCOMPARE(列(w.MSHFlexGrid1, 17), ids);
  }

  void handOffRefusals() {
    MsgResponder r;
    顧客クレジット w;
    w.割賦表示("100001");
    QTest::mouseClick(w.ComDM印刷, Qt::LeftButton);
    w.Lbl顧客コード->setText("XYZ");
    QTest::mouseClick(w.ComDM印刷, Qt::LeftButton);
    QCOMPARE(r.本文一覧(), (QStringList{"一名だけの宛名印刷は出来ません", "先に 宛名印刷の 対象者を 画面表示して下さい"}));
    顧客_保有調べ o;
    o.一名出力("100001");
    r.消去();
    o.ComDM印刷_Click();
    QCOMPARE(r.本文一覧(), QStringList{"一名だけの宛名印刷は出来ません"});
    QVERIFY(PlaceholderScreen::全記録().isEmpty());
  }

  // The windows share the work table; each saves and hands off its own result.
  void twoWindowsSaveTheirOwn() {
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbYes});
    顧客クレジット c;
    c.割賦表示("全員");
    顧客_保有調べ o;
    o.show();
    QCOMPARE(o.Lbl対象者総数->text(), "4");
    // Its printout builds its result, replacing the table.
    auto 機 = 問合せ試験::記録機();
    o.Com印刷_Click();
    printing::システムプリンター設定(nullptr);
    c.ComDM印刷_Click();
    QCOMPARE(表の列("クレジット一覧", "割賦ID"), (QStringList{"5", "3", "6", "2", "1", "4", "7"}));
    o.ComDM印刷_Click();
    QCOMPARE(表の列("保有商品一覧", "顧客ID").size(), 6);
    // Both hand-offs reached the one DM screen; the second re-targeted it.
    QPointer<QWidget> dm = testsupport::DM印刷画面(screen_registry::表示中("顧客_DM印刷"));
    QVERIFY(dm);
    QCOMPARE(testsupport::DM表示中リスト名(dm), QString("保有商品一覧"));
    delete dm.data();
    QCOMPARE(c.抽出実行FLAG, 0);
  }

  void closingAsksAfterConditions() {
    MsgResponder r;
    r.答え({msgbox::vbYes});
    顧客クレジット w;
    w.割賦表示("全員");
    w.show();
    w.Com条件設定_Click();
    w.Txt支払総額[0]->setText("100,000");
    w.Com条件設定完了_Click();
    QCOMPARE(w.抽出実行FLAG, 1);
    QCOMPARE(列(w.MSHFlexGrid1, 17), (QStringList{"5", "6", "2", "1", "4"}));
    w.Com条件クリアー_Click();  // also empties the title
    QCOMPARE(w.Txt題名->text(), "");
    w.Com戻る_Click();
    QCOMPARE(r.本文一覧(), (QStringList{"抽出済みデータを保存しますか?", "ファイル名が有りません"}));
    QVERIFY(w.isVisible());
  }

  void dateBoxes() {
    MsgResponder r;
    顧客クレジット w;
    w.割賦表示("全員");
    w.show();
    w.Com条件設定_Click();
    w.Txt開始年月[0]->setText("2025 07");
    w.日付Enter(w.Txt開始年月[0]);
    QVERIFY(w.Txt開始年月[0]->text().endsWith("07"));
    QVERIFY(!w.Txt開始年月[0]->text().startsWith("2025"));
    w.Txt終了年月[1]->setText("2300/01");
    w.Com条件設定完了_Click();
    QCOMPARE(r.本文一覧().last(), "日付の設定間違い");
    QCOMPARE(w.抽出実行FLAG, 0);
    w.Txt終了年月[1]->clear();
    w.Com条件設定完了_Click();
    QCOMPARE(列(w.MSHFlexGrid1, 17), (QStringList{"5", "4"}));
  }

  void ownedPriceChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("letters") << "abc" << "数字で入力して下さい。";
    QTest::newRow("negative") << "-5" << "設定金額が違う (設定金額が大きすぎる 又は ﾏｲﾅｽになっている)";
    QTest::newRow("too big") << "100000001" << "設定金額が違う (設定金額が大きすぎる 又は ﾏｲﾅｽになっている)";
    QTest::newRow("comma passes on its digits") << "100,000,000,000" << "";
  }
  void ownedPriceChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MsgResponder r;
    顧客_保有調べ o;
    o.Txt金額[0]->setText(typed);
    o.金額点検(0);
    QCOMPARE(r.本文一覧().value(0), message);
    QCOMPARE(o.Txt金額[0]->text().isEmpty(), !message.isEmpty());
  }

  void ownedScreenListAndScroll() {
    MsgResponder r;
    BeepCounter b;
    顧客_保有調べ o;
    o.show();
    QCOMPARE(o.Lbl客ID->text(), "全顧客");
    QCOMPARE(o.Txt題名->text(), "保有商品一覧");
    QCOMPARE(o.Lbl総頁数->text(), "約 1");
    QCOMPARE(o.Lbl対象者総数->text(), "4");
    QCOMPARE(b.count, 1);
    QCOMPARE(o.Lbl[1][1]->text(), "鈴木花子");
    QCOMPARE(o.Lbl[1][2]->text(), "保有商品無し");
    QCOMPARE(o.Lbl[1][3]->text(), "山田太郎");
    QCOMPARE(o.Lbl[1][4]->text(), "テレビ台");
    QCOMPARE(o.Lbl[0][4]->text(), "家電");
    QCOMPARE(o.Lbl[1][7]->text(), "");  // the blank row after 太郎's goods
    QCOMPARE(o.スクロール刻み, 1);
    o.Checkあいうえお順->click();
    QCOMPARE(o.Lbl[1][1]->text(), "佐藤一");
    QCOMPARE(r.件数(), 0);
  }

  // A list cut at the store's limit: read as it scrolls, it says so at
  // once, and scrolled to its end it shows the rows of the whole list as
  // read from the work table, its row count and range set by where it stops.
  void ownedScreenCutListScrolledToTheEnd() {
    {
      db::Transaction t(共通接続);
      問合せ試験::実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順) VALUES ('100009', 'ﾜ', '和田', 9)");
      for (int i = 0; i < 65000; ++i)
        問合せ試験::実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 購入価格) VALUES "
                       "(?, '0001', '0001', ?, '2020/01/01', 1)",
                       {i < 33000 ? "100004" : "100009", QString::number(i)});
      t.commit();
    }
    MsgResponder r;
    顧客_保有調べ o;
    o.show();
    QCOMPARE(r.件数(), 1);
    QVERIFY(r.本文一覧().value(0).startsWith("抽出するデータが 多過ぎて"));
    o.VScroll1->setValue(o.VScroll1->maximum());
    問合せ::保有抽出("全顧客", {});
    const std::vector<問合せ::保有行> 全部 = 問合せ::保有一覧作成(false).行;
    QCOMPARE(o.表示行数, int(全部.size()) + 1);
    const int 最後 = int(全部.size()) - o.VScroll1->value() * o.スクロール刻み;
    QVERIFY(最後 > 1 && 最後 <= 60);
    QCOMPARE(o.Lbl[1][最後]->text(), 全部.back().セル[1]);
    QCOMPARE(問合せ試験::一覧の行(o.行データ()), 問合せ試験::一覧の行(全部));
  }

  // A title that cannot name a file, or a workbook's place taken by a
  // folder: the writer reports it and no end message follows.
  void refusedExportsShowNoEndMessage_data() {
    QTest::addColumn<bool>("credit");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("credit, title with a slash") << true << "冬/一覧" << false;
    QTest::newRow("owned, title with a slash") << false << "冬/一覧" << false;
    QTest::newRow("owned, place taken") << false << "冬の一覧" << true;
    QTest::newRow("owned, written") << false << "冬の一覧" << false;
  }
  void refusedExportsShowNoEndMessage() {
    QFETCH(bool, credit);
    QFETCH(QString, title);
    QFETCH(bool, blocked);
    const QString 先 = データ領域パス + "出力/";
    if (blocked) QVERIFY(QDir().mkpath(先 + title + ".xlsx"));
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK});
    出力先を選ぶ("出力");
    if (credit) {
      顧客クレジット w;
      w.割賦表示("全員");
      w.Txt題名->setText(title);
      w.Comエクスポート_Click();
    } else {
      顧客_保有調べ o;
      o.show();
      r.消去();
      o.Txt題名->setText(title);
      o.Comエクスポート_Click();
    }
    const bool 書けた = !blocked && !title.contains('/');
    QCOMPARE(r.本文一覧().contains("エクスポート終了") ||
                 (credit && r.本文一覧().join("|").contains("エクスポート終了\r\r保存先")),
             書けた);
    QCOMPARE(QFileInfo(先 + title + ".xlsx").isFile(), 書けた);
  }

  // The credit list prints its sorted rows on landscape sheets.
  void creditPrint() {
    auto 機 = 問合せ試験::記録機();
    MsgResponder r;
    r.答え({msgbox::vbYes});
    顧客クレジット w;
    w.割賦表示("全員");
    w.Com印刷_Click();
    QCOMPARE(r.本文一覧(), QStringList{"クレジット購入一覧表を印刷します。\r\r頁数は　[ 2 ]　頁です　"});
    int 開始 = 0, 文字 = 0;
    for (const auto& k : 機->記録先("記録")->一覧) {
      if (k.種類 == printing::記録::文書開始) {
        ++開始;
        QCOMPARE(k.用紙.Orientation, int(printing::横向き));
      }
      文字 += k.種類 == printing::記録::文字;
    }
    QCOMPARE(開始, 2);
    QVERIFY(文字 > 100);
    printing::システムプリンター設定(nullptr);
  }

  // One customer's list names the customer and what it lists in the
  // questions of printing and export; No ends there.
  void oneCustomerQuestions_data() {
    QTest::addColumn<bool>("owned");
    QTest::addColumn<bool>("print");
    QTest::addColumn<QString>("question");
    QTest::newRow("owned, print") << true << true << "山田太郎の　保有商品を印刷します";
    QTest::newRow("owned, export") << true << false << "山田太郎の　保有商品をEXCELへエクスポートいたします";
    QTest::newRow("records, print") << false << true << "山田太郎の　購入記録を印刷します";
    QTest::newRow("records, export") << false << false << "山田太郎の　購入記録をEXCELへエクスポートいたします";
  }
  void oneCustomerQuestions() {
    QFETCH(bool, owned);
    QFETCH(bool, print);
    QFETCH(QString, question);
    auto 機 = 問合せ試験::記録機();
    MsgResponder r;
    std::unique_ptr<PerCustomerList> w;
    if (owned) {
      auto o = std::make_unique<顧客_保有調べ>();
      o->一名出力("100001");
      w = std::move(o);
    } else {
      auto p = std::make_unique<顧客_購入記録調べ>();
      p->一名出力("100001");
      w = std::move(p);
    }
    r.消去();
    r.答え({msgbox::vbNo});
    if (print) w->Com印刷_Click();
    else w->Comエクスポート_Click();
    QCOMPARE(r.本文一覧(), QStringList{question});
    QVERIFY(機->記録先("記録")->一覧.isEmpty());
    printing::システムプリンター設定(nullptr);
  }

  // Printing all customers asks with the estimate, then prints.
  void ownedPrintQuestion() {
    auto 機 = 問合せ試験::記録機();
    MsgResponder r;
    r.答え({msgbox::vbYes});
    顧客_保有調べ o;
    o.show();
    o.Com印刷_Click();
    QCOMPARE(r.本文一覧().value(0), "全員分を印刷します\r\r頁数 約 1 頁です");
    int 開始 = 0;
    for (const auto& k : 機->記録先("記録")->一覧) 開始 += k.種類 == printing::記録::文書開始;
    QCOMPARE(開始, 1);
    printing::システムプリンター設定(nullptr);
  }
};

TRELMONT_TEST_MAIN(TestInquiryScreens)
#include "tst_inquiry_screens.moc"
