#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "common/byte_width.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "customers/saved_lists.h"
#include "customers/tests/inquiry_fixture.h"
#include "customers/ui/customer_sales_totals_screen.h"
#include "customers/ui/owned_goods_inquiry_screen.h"
#include "customers/ui/purchase_record_inquiry_screen.h"
#include "customers/ui/screens.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "reports/ui/export_folder_dialog.h"
#include "tests/support/direct_mail_access.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

using 問合せ試験::列;
using 問合せ試験::出力先を選ぶ;
using 問合せ試験::表の列;

// January 2025 confirmed in the totals panel.
void 一月(顧客_お買上集計表& w) {
  w.Com条件設定_Click();
  w.Txt年月日[0]->setText("2025/01/01");
  w.Txt年月日[1]->setText("2025/01/31");
  w.Com条件設定完了_Click();
}

// The goods names of the records the screen lists.
QStringList 記録の品名(顧客_購入記録調べ& w) {
  QStringList r;
  for (const auto& x : w.行データ())
    if (x.区分 == "商品" && x.セル[1] != "購入記録無し") r << x.セル[1];
  return r;
}

}  // namespace

class TestPurchaseScreens : public QObject {
  Q_OBJECT

  std::unique_ptr<TempBooks> books_;

 private slots:
  void initTestCase() {
    顧客画面登録();
    testsupport::DM画面登録();
  }
  void init() {
    books_ = std::make_unique<TempBooks>();
    問合せ試験::始める("品種", "メーカー");
    問合せ試験::購入を作る();
    最新処理年月 = testsupport::試験月度;
    PlaceholderScreen::全記録().clear();
  }
  void cleanup() { books_.reset(); }

  void registered() {
    for (const char* n : {"顧客_購入記録調べ", "顧客_お買上集計表"}) {
      QVERIFY(!screen_registry::未構築画面().contains(n));
      QVERIFY(screen_registry::登録済み(n));
    }
    QVERIFY(screen_registry::手続き登録済み("顧客_購入記録調べ", "一名出力"));
  }

  // The first activation lists everyone but the walk-in customer; the memo
  // label swaps the last column without a new query.
  void recordsFirstList() {
    MsgResponder r;
    顧客_購入記録調べ w;
    w.show();
    QCOMPARE(w.Lbl客ID->text(), "全顧客");
    QCOMPARE(w.Txt題名->text(), "購入記録一覧");
    QCOMPARE(w.Lbl対象者総数->text(), "4");
    QCOMPARE(w.Lbl[1][1]->text(), "鈴木花子");
    QCOMPARE(w.Lbl[1][2]->text(), "購入記録無し");
    QCOMPARE(w.Lbl[1][3]->text(), "山田太郎");
    QCOMPARE(w.Lbl[1][4]->text(), "テレビ");
    QCOMPARE(w.Lbl[6][4]->text(), "大型");
    QVERIFY(w.Frameメッセージ枠->isHidden());
    const auto 版 = 抽出テーブル版();
    w.Lbl商品メモ_Click();
    QCOMPARE(w.Lbl商品メモ->text(), "メーカー");
    QCOMPARE(w.Lbl[6][4]->text(), "壁掛け");
    QCOMPARE(抽出テーブル版(), 版);
    w.Lbl商品メモ_Click();
    QCOMPARE(w.Lbl商品メモ->text(), "商品メモ");
    QCOMPARE(w.Lbl[6][4]->text(), "大型");
    w.Check税込価格表示->click();
    QCOMPARE(w.Lbl[4][5]->text(), "*3000");
    // Closing right after opening asks nothing.
    w.Comキャンセル_Click();
    QCOMPARE(r.件数(), 0);
  }

  // Each heading of the strip stands at its column as the rows' texts are
  // measured, a full-width character two columns wide, so it stays over its
  // column of the rows below whatever texts come before it.
  void headingsStandAtTheirColumns() {
    MsgResponder r;
    顧客_購入記録調べ w;
    w.show();
    const QString 見出し = w.Pictトップ->text();
    for (const auto& [桁, 文字] : std::initializer_list<std::pair<int, QString>>{
             {2, "品種"}, {13, "品     名"}, {36, "年 月 日"}, {49, "数"}, {56, "売 価 格"}, {68, "メーカー"}}) {
      const qsizetype at = 見出し.indexOf(文字);
      QVERIFY2(at >= 0, qPrintable(見出し));
      QCOMPARE(FUNバイト長(見出し.left(at)), 桁 - 1);
    }
  }

  // A goods name cut at its column stands apart from the date beside it:
  // at least a blank's width is left free at the column's end.
  void cutNamesStandApartFromTheDate_data() {
    QTest::addColumn<bool>("owned");
    QTest::newRow("購入記録調べ") << false;
    QTest::newRow("保有調べ") << true;
  }
  void cutNamesStandApartFromTheDate() {
    QFETCH(bool, owned);
    const QString 長い名 = "高音質据置型多機能音響再生装置専用台座付";
    db::exec(共通接続, QString("UPDATE %1 SET 品名 = ? WHERE 品名 = 'テレビ'").arg(owned ? "保有商品" : "購入記録"), {長い名});
    MsgResponder r;
    std::unique_ptr<PerCustomerList> w;
    if (owned) w = std::make_unique<顧客_保有調べ>();
    else w = std::make_unique<顧客_購入記録調べ>();
    w->show();
    int 行 = 0;
    for (int i = 1; i <= 60 && !行; ++i)
      if (!w->Lbl[1][i]->text().isEmpty() && 長い名.startsWith(w->Lbl[1][i]->text())) 行 = i;
    QVERIFY(行 > 0);
    QLabel* 名 = w->Lbl[1][行];
    QVERIFY(!w->Lbl[2][行]->text().isEmpty());
    QCOMPARE(名->x() + 名->width(), w->Lbl[2][行]->x());
    const QFontMetrics fm(名->font());
    QVERIFY2(fm.horizontalAdvance(名->text()) + fm.horizontalAdvance(u' ') <= 名->width(), qPrintable(名->text()));
    QVERIFY(名->text().size() < 長い名.size());
  }

  // A list longer than its area is read as it scrolls: scrolled to its end
  // it shows the last rows, and it holds the rows of the whole list as read
  // from the work table, with that table's counts.
  void recordsScrolledToTheEnd_data() {
    QTest::addColumn<bool>("kana");
    QTest::newRow("visit order") << false;
    QTest::newRow("kana order") << true;
  }
  void recordsScrolledToTheEnd() {
    QFETCH(bool, kana);
    {
      db::Transaction t(共通接続);
      const char* 読み[] = {"ｱｵｷ", "ｲﾄｳ", "ｳｴﾉ", "ｴﾝﾄﾞｳ", "ｵｵﾀ"};
      for (int i = 0; i < 60; ++i) {
        const QString id = QString::number(100100 + i);
        問合せ試験::実行("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 訪問順) VALUES (?, ?, ?, ?)",
                       {id, 読み[i % 5], "客" + id, 100 - i % 7});
        for (int k = 0; k < 3; ++k)
          問合せ試験::実行("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID, 品名, 購入年月日, 入出庫数, 購入価格) "
                         "VALUES (?, ?, '0001', ?, ?, 1, '100')",
                         {id, k % 2 ? "0001" : "0002", "品" + id + QString::number(k),
                          QString("2025/0%1/01").arg(3 - k + i % 2)});
      }
      t.commit();
    }
    MsgResponder r;
    顧客_購入記録調べ w;
    w.show();
    if (kana) w.Checkあいうえお順->click();
    QVERIFY(w.VScroll1->maximum() > 0);
    w.VScroll1->setValue(w.VScroll1->maximum());
    問合せ::購入記録抽出("全顧客", {});
    問合せ::購入表示 方;
    方.かな順 = kana;
    const std::vector<問合せ::保有行> 全部 = 問合せ::購入一覧作成(方).行;
    // The last record, above the blank row that ends the list.
    const int 最後 = int(全部.size()) - w.VScroll1->value() * w.スクロール倍率 - 1;
    QVERIFY(最後 > 1 && 最後 <= 60);
    QCOMPARE(w.Lbl[1][最後]->text(), 全部[全部.size() - 2].セル[1]);
    QCOMPARE(問合せ試験::一覧の行(w.行データ()), 問合せ試験::一覧の行(全部));
    const int n = db::scalar(共通接続, "SELECT COUNT(*) FROM TEMP_抽出済みデータ").toInt();
    const int c = db::scalar(共通接続, "SELECT COUNT(DISTINCT 顧客ID) FROM TEMP_抽出済みデータ").toInt();
    QCOMPARE(w.Lbl対象者総数->text(), QString::number(c));
    QCOMPARE(w.Lbl総頁数->text(), 問合せ::保有頁見込み(n, c));
    QCOMPARE(w.ProgressBar1->maximum(), 問合せ::保有進捗最大(n, c));
  }

  // A finished list, on screen or on paper, leaves the bar full.
  void recordProgressEndsFull() {
    MsgResponder r;
    auto 機 = 問合せ試験::記録機();
    顧客_購入記録調べ w;
    w.show();
    QVERIFY(w.ProgressBar1->maximum() > 1);
    QCOMPARE(w.ProgressBar1->value(), w.ProgressBar1->maximum());
    w.ProgressBar1->setValue(0);
    r.答え({msgbox::vbYes});
    w.Com印刷_Click();
    QVERIFY(!機->記録先("記録")->一覧.isEmpty());
    QCOMPARE(w.ProgressBar1->value(), w.ProgressBar1->maximum());
    printing::システムプリンター設定(nullptr);
  }

  // A date that does not convert stops every query, not only the panel's.
  void badDateStopsEveryQuery() {
    MsgResponder r;
    顧客_購入記録調べ w;
    w.show();
    const auto 版 = 抽出テーブル版();
    w.Txt年月日[0]->setText("2025/13/45");
    w.Check税込価格表示->click();
    w.Com条件設定完了_Click();
    QCOMPARE(r.本文一覧(), (QStringList{"日付の設定間違い", "日付の設定間違い"}));
    QCOMPARE(抽出テーブル版(), 版);
    QCOMPARE(w.未保存結果FLAG, 0);
  }

  // The card's road: one customer, tiers and areas greyed, no way back to
  // everyone, no save question.
  void oneCustomerFromTheCard() {
    MsgResponder r;
    QWidget* w = screen_registry::作成("顧客_購入記録調べ");
    screen_registry::開く(w, "一名出力", {"100001", "画面"}, false);
    auto* s = qobject_cast<顧客_購入記録調べ*>(w);
    QVERIFY(s);
    QVERIFY(s->isVisible());
    QCOMPARE(s->Lbl客ID->text(), "100001");
    QCOMPARE(s->Txt題名->text(), "山田太郎");
    QVERIFY(s->ComDM印刷->isHidden());
    QVERIFY(s->Checkあいうえお順->isHidden());
    QVERIFY(!s->Comb客層[0]->isEnabled());
    QCOMPARE(記録の品名(*s), (QStringList{"テレビ", "ラジオ"}));
    s->Com条件設定_Click();
    QVERIFY(s->Check未登録出力->isHidden());
    s->Com条件設定完了_Click();
    QCOMPARE(s->未保存結果FLAG, 1);
    s->Comキャンセル_Click();
    QCOMPARE(r.件数(), 0);
  }

  // The amount boxes read the whole number, separators and all, as the
  // query does: 120,000,000 is refused, not taken as 120.
  void recordPriceChecks_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    const QString 違う = "設定金額が違う (設定金額が大きすぎる 又は ﾏｲﾅｽになっている)";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("letters") << "abc" << "数字で入力して下さい。";
    QTest::newRow("negative") << "-5" << 違う;
    QTest::newRow("separators, too big") << "120,000,000" << 違う;
    QTest::newRow("separators, the limit") << "100,000,000" << "";
    QTest::newRow("just past the limit") << "100,000,000.5" << 違う;
    QTest::newRow("separators, small") << "1,500" << "";
  }
  void recordPriceChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    MsgResponder r;
    顧客_購入記録調べ w;
    for (int i = 0; i < 2; ++i) {
      r.消去();
      w.Txt金額[i]->setText(typed);
      w.金額点検(i);
      QCOMPARE(r.本文一覧().value(0), message);
      QCOMPARE(w.Txt金額[i]->text().isEmpty(), !message.isEmpty() || typed.isEmpty());
    }
  }

  void refusedRecordExports_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("blocked");
    QTest::newRow("title with a slash") << "冬/一覧" << false;
    QTest::newRow("place taken by a folder") << "冬の一覧" << true;
    QTest::newRow("written") << "冬の一覧" << false;
  }
  void refusedRecordExports() {
    QFETCH(QString, title);
    QFETCH(bool, blocked);
    const QString 先 = データ領域パス + "出力/";
    if (blocked) QVERIFY(QDir().mkpath(先 + title + ".xlsx"));
    MsgResponder r;
    r.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK});
    出力先を選ぶ("出力");
    顧客_購入記録調べ w;
    w.show();
    w.Txt題名->setText(title);
    w.Comエクスポート_Click();
    const bool 書けた = !blocked && !title.contains('/');
    QCOMPARE(r.本文一覧().value(0), "全員分をEXCELへエクスポートいたします \"");
    QCOMPARE(r.本文一覧().contains("エクスポート終了"), 書けた);
    QCOMPARE(QFileInfo(先 + title + ".xlsx").isFile(), 書けた);
  }

  // The totals: the period's list, stale buttons while the panel changes,
  // sorting by the total and a 氏名 press opening the records of the period.
  void totalsListSortAndRecords() {
    MsgResponder r;
    顧客_お買上集計表 w;
    w.show();
    一月(w);
    QVERIFY(w.未保存結果FLAG);
    QCOMPARE(w.Txt題名->text(), "お買上額集計");
    QCOMPARE(列(w.MSHFlexGrid1, 1), (QStringList{"100000", "100002", "100001", "100003"}));
    QCOMPARE(列(w.MSHFlexGrid1, 3), (QStringList{"3,000", "-2,001", "15,000", ""}));
    QCOMPARE(w.MSHFlexGrid1->CellForeColor(1, 2), 16711680);
    // Typing a bound disables sorting and output until the panel is left.
    w.Com条件設定_Click();
    QTest::keyClicks(w.Txt開始値, "1");
    for (QWidget* b : std::initializer_list<QWidget*>{w.Option昇順, w.Comプレビュー, w.Com印刷, w.ComDM印刷, w.Comエクスポート})
      QVERIFY(!b->isEnabled());
    w.Com条件設定キャンセル_Click();
    QVERIFY(w.Com印刷->isEnabled());
    // Header press picks the column and turns it green; descending sorts.
    w.表_MouseDown(Qt::LeftButton, 0, 3);
    QCOMPARE(w.MSHFlexGrid1->CellBackColor(0, 3), 65280);
    w.並順_MouseDown(false);
    QCOMPARE(列(w.MSHFlexGrid1, 1), (QStringList{"100001", "100000", "100003", "100002"}));
    QCOMPARE(列(w.MSHFlexGrid1, 3), (QStringList{"15,000", "3,000", "", "-2,001"}));
    QCOMPARE(列(w.MSHFlexGrid1, 0), (QStringList{"1", "2", "3", "4"}));
    QCOMPARE(w.MSHFlexGrid1->CellBackColor(0, 3), w.見出し地色);
    // A right press only beeps.
    BeepCounter b;
    w.表_MouseDown(Qt::RightButton, 1, 2);
    QCOMPARE(b.count, 1);
    w.表_MouseDown(Qt::LeftButton, 1, 2);
    auto* s = qobject_cast<顧客_購入記録調べ*>(screen_registry::表示中("顧客_購入記録調べ"));
    QVERIFY(s);
    QCOMPARE(s->Lbl客ID->text(), "100001");
    QCOMPARE(s->Txt年月日[1]->text(), w.Txt年月日[1]->text());
    QCOMPARE(記録の品名(*s), QStringList{"テレビ"});
    QCOMPARE(r.件数(), 0);
    s->close();
  }

  // The hand-off saves the list the window shows, even after another
  // inquiry replaced the work table, and closing then asks nothing.
  void totalsHandOff() {
    MsgResponder r;
    顧客_お買上集計表 w;
    w.show();
    一月(w);
    顧客_購入記録調べ o;
    o.show();
    // Its printout builds its own result into the shared work table.
    {
      auto 機 = 問合せ試験::記録機();
      r.答え({msgbox::vbYes});
      const auto 版 = 抽出テーブル版();
      o.Com印刷_Click();
      QVERIFY(抽出テーブル版() != 版);
      printing::システムプリンター設定(nullptr);
    }
    r.消去();
    w.ComDM印刷_Click();
    QCOMPARE(表の列("お買上額集計", "顧客ID", "ID2"), (QStringList{"100000", "100002", "100001", "100003"}));
    QCOMPARE(表の列("お買上額集計", "お買上累計", "ID2"), (QStringList{"3000", "-2001", "15000", "0"}));
    QPointer<QWidget> dm = testsupport::DM印刷画面(screen_registry::表示中("顧客_DM印刷"));
    QVERIFY(dm);
    QCOMPARE(testsupport::DM表示中リスト名(dm), QString("お買上額集計"));
    delete dm.data();
    QVERIFY(!w.未保存結果FLAG);
    r.消去();
    w.Comキャンセル_Click();
    QCOMPARE(r.件数(), 0);
  }

  void totalsEmptyAndClose() {
    MsgResponder r;
    顧客_お買上集計表 w;
    w.show();
    w.Com条件設定_Click();
    w.Txt年月日[0]->setText("2030/01/01");
    w.Txt年月日[1]->setText("");
    w.Com条件設定完了_Click();
    QCOMPARE(r.本文一覧(), QStringList{"期間の日付設定が間違っています"});
    w.Txt年月日[1]->setText("2030/01/31");
    w.Com条件設定完了_Click();
    QCOMPARE(w.MSHFlexGrid1->Rows(), 1);
    r.消去();
    w.Com印刷_Click();
    QCOMPARE(r.本文一覧(), QStringList{"データは 有りません"});
  }

  // The item names the bounds' labels and titles the list.
  void totalsItemLabels_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("title");
    QTest::newRow("お買上額") << 0 << "金額" << "お買上額集計";
    QTest::newRow("ポイント数") << 1 << "ﾎﾟﾝﾝﾄ数" << "ポイント数の集計";
  }
  void totalsItemLabels() {
    QFETCH(int, item);
    QFETCH(QString, label);
    QFETCH(QString, title);
    設定値書込み("ポイント利用有無", "有");
    MsgResponder r;
    顧客_お買上集計表 w;
    w.show();
    w.Combo1->setCurrentIndex(item);
    w.Combo1_Click();
    QCOMPARE(w.Lbl金額->text(), label);
    QCOMPARE(w.Lbl金額2->text(), label);
    QCOMPARE(w.Txt題名->text(), title);
  }

  // Printing: the question with the estimate, then one portrait document;
  // the standard widths take landscape paper.
  void totalsPrintAndPreview() {
    auto 機 = 問合せ試験::記録機();
    MsgResponder r;
    r.答え({msgbox::vbYes});
    顧客_お買上集計表 w;
    w.show();
    一月(w);
    w.Com印刷_Click();
    QCOMPARE(r.本文一覧(), QStringList{"印刷を 開始します\r\r用紙向きは 横置き です\r\r頁数は 約　1 頁 です"});
    QCOMPARE(w.Lbl頁数->text(), "約 1 頁");
    int 開始 = 0;
    QStringList 文;
    for (const auto& k : 機->記録先("記録")->一覧) {
      if (k.種類 == printing::記録::文書開始) {
        ++開始;
        QCOMPARE(k.用紙.Orientation, int(printing::横向き));
      }
      if (k.種類 == printing::記録::文字) 文 << k.文字列;
    }
    QCOMPARE(開始, 1);
    QCOMPARE(文.value(0), "[ お買上額集計 ]");
    QVERIFY(文.contains("P. 1"));
    QVERIFY(文.contains("    15,000"));
    w.Comプレビュー_Click();
    QCOMPARE(w.Comプレビュー->text(), "プレビュー解除");
    QCOMPARE(w.Lbl向き->text(), "横置き");
    QVERIFY(!w.Option昇順->isEnabled());
    w.Comプレビュー_Click();
    QCOMPARE(w.Comプレビュー->text(), "プレビュー");
    QVERIFY(w.Option昇順->isEnabled());
    printing::システムプリンター設定(nullptr);
  }
};

TRELMONT_TEST_MAIN(TestPurchaseScreens)
#include "tst_purchase_screens.moc"
