// The counter's day through the real main window: a purchase paid in cash, a
// cash sale with the change dialog, a credit sale with its delivery note, the
// customer's payment, a sale of a product registered on its goods line,
// continuous sales on one slip, and the correction and deletion of entered
// slips through the journal browser. After every save
// the program goes on, the menu screen shows the new working date and the
// next entry opens at once; at the end the books hold what was entered.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <optional>

#include "common/dates.h"
#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/small_disk.h"

using namespace acceptance;

namespace {

const QString 伝票画面 = QStringLiteral("会計_仕入売上処理");
const QString 掛画面 = QStringLiteral("会計_売掛買掛処理");
const QString 閲覧画面 = QStringLiteral("補_仕訳データー修正");
const QString 振替画面 = QStringLiteral("会計_振替入力");

// Barcodes of the three products; tax-inclusive 550 + 330 + 165 = 1,045.
const QString りんご = QStringLiteral("4901234567894");
const QString みかん = QStringLiteral("4901234567801");
const QString バナナ = QStringLiteral("4901234567818");

void 書く(const QString& sql, const QVariantList& 値 = {}) { db::exec(共通接続, sql, 値); }

// What the shop has registered before the day begins.
void 仕込み() {
  書く("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  書く("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) VALUES "
       "('100001', 'りんご', 300, 500, 550, '0001', 1, ?), ('100002', 'みかん', 200, 300, 330, '0001', 1, ?), "
       "('100003', 'バナナ', 100, 150, 165, '0001', 1, ?)",
       {りんご, みかん, バナナ});
  書く("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層) VALUES ('100001', 'ﾔﾏﾀﾞ', '山田', ' ')");
  書く("INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名) VALUES ('200001', 'ｾｲｶ', '青果商店')");
}

// A setting of this workstation.
void 端末設定(const QString& 項目, const QString& 値) {
  書く("DELETE FROM 各種設定値 WHERE NO = ? AND 設定項目 = ?", {FUN端末NO(), 項目});
  書く("INSERT INTO 各種設定値 (NO, 設定項目, 設定値, 初期値) VALUES (?, ?, ?, ?)", {FUN端末NO(), 項目, 値, 値});
}

// Element i of a control array of the window.

// Clicks the window's button and waits until the window is gone: closed
// and unloaded, as the event loop does it.
void 押して閉じる(QWidget* 窓, const QString& ボタン) {
  QPointer<QWidget> p(窓);
  押す(部品<QAbstractButton>(窓, ボタン));
  QTRY_VERIFY_WITH_TIMEOUT(!p, 10000);
}

// The focused box, or the one the window gives the focus to when it becomes
// active again (the offscreen platform leaves no window active after a
// dialog closed).
QString 焦点(QWidget* 窓 = nullptr) {
  QWidget* f = 窓 ? 窓->focusWidget() : QApplication::focusWidget();
  if (!f) return QStringLiteral("-");
  const QVariant i = f->property("index");
  return f->objectName() + (i.isValid() ? "(" + i.toString() + ")" : QString());
}

QString 文字(QWidget* w, const QString& 名前) {
  QWidget* c = 部品(w, 名前);
  if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  return {};
}

// A key of the menu screen's daily-entry page.
void 毎日の入力(店& shop, Qt::Key k) {
  QWidget* page = 部品(shop.メニュー画面(), "Frm_毎日データ入力");
  QVERIFY(page);
  if (!page->isVisible()) キー(Qt::Key_1);
  QVERIFY(page->isVisible());
  キー(k);
}

// The slip's header as a person goes through it: date, month and slip number
// as they come, staff and department on a sale, then the party by its code.
void 見出し(const QString& 相手, bool 売上) {
  QCOMPARE(焦点(), "Txt日");
  for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
  if (売上) {
    QCOMPARE(焦点(), "Txt担当者");
    打つ("1");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txt部門");
    打つ("1");
    キー(Qt::Key_Return);
  }
  QCOMPARE(焦点(), "Txtかな名");
  打つ(相手);
  キー(Qt::Key_Return);
  QCOMPARE(焦点(), "Txt型式(0)");
}

void 読む(const QString& バーコード) {
  打つ(バーコード);
  QVERIFY2(焦点().startsWith("Txt型式"), qPrintable(焦点()));
  キー(Qt::Key_Return);
}

// The journals of the book in the order they were written.
QStringList 仕訳番号一覧() { return 行("SELECT 仕訳番号 FROM 主仕訳 WHERE 仕訳番号 <> '09999999' ORDER BY 仕訳番号"); }

QStringList 仕訳行(const QString& 番号) {
  return 行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY rowid", {番号});
}

QStringList 在庫行(const QString& 番号) {
  return 行("SELECT 商品ID, 数量, 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = ? ORDER BY 並順", {番号});
}

// Journals that do not balance or have no lines. The starter book's opening
// journal 09999999 has no lines until opening balances are entered.
QStringList 不一致() {
  QStringList r = 不一致仕訳();
  r.removeAll(QStringLiteral("09999999"));
  return r;
}

// The month area of the working date (the books close at the month's end)
// as the slip shows it ("R08 05") and as the books keep it ("202605").
QString 月度表示() {
  QString e;
  return FUN日付変換(処理日付.left(10), "gee", e) + " " + 処理日付.mid(5, 2);
}
QString 処理月() { return 処理日付.left(4) + 処理日付.mid(5, 2); }

// The month totals the triggers keep agree with the journal lines.
void 月計点検() {
  QCOMPARE(行("SELECT 科目ID, 処理年月, 貸借区分, 金額, 件数 FROM 科目月計 ORDER BY 1, 2, 3"),
           行("SELECT 科目ID, 処理年月, ifnull(貸借区分, 0), TOTAL(金額), count(*) FROM 仕訳帳 "
              "WHERE 科目ID IS NOT NULL AND 処理年月 IS NOT NULL GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"));
}

// After a save the program goes on: the working date is the journal's date
// with its time, the menu screen's daily page shows that day, and nothing
// else was asked or reported than the save's own question.
void 保存後(店& shop, const QString& 番号, const QStringList& 文) {
  const QString 日付 = 値("SELECT 日付 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}).toString();
  QCOMPARE(日付.size(), 19);
  QCOMPARE(処理日付, 日付);
  QWidget* menu = shop.メニュー画面();
  QVERIFY(menu && menu->isVisible());
  QString e;
  QCOMPARE(文字(menu, "Lbl年_毎日データ入力"), FUN日付変換(日付.left(10), "gee", e));
  QCOMPARE(文字(menu, "Lbl月_毎日データ入力"), 日付.mid(5, 2));
  QCOMPARE(文字(menu, "Lbl日_毎日データ入力"), 日付.mid(8, 2));
  // and the month area of that day
  QCOMPARE(文字(menu, "Lbl年度") + " " + 文字(menu, "Lbl月度"), 月度表示());
  QCOMPARE(shop.答え.新着(), 文);
}

int 文書数(店& shop, const QString& プリンター) {
  int n = 0;
  for (const auto& r : shop.印刷(プリンター)->一覧) n += r.種類 == printing::記録::文書終了;
  return n;
}

QStringList 印字(店& shop, const QString& プリンター) {
  QStringList out;
  for (const auto& r : shop.印刷(プリンター)->文字一覧()) out << r.文字列;
  return out;
}

QString 確認文(const QString& 本文) { return "[ " + 月度表示() + " ] 月度 に\r\r" + 本文 + "\r\r\r確認よろしいですか"; }
// The question before a stored journal is rewritten.
QString 書換の問い(const QString& 番号) {
  return 確認文("仕訳番号[ " + 番号 + " ]の\r\r入力済みデータを 書換します。\r\r\r");
}

// A purchase slip from the supplier with ten apples on its first line.
QWidget* 十個仕入(店& shop, const QString& 仕入先) {
  shop.答え.新着();
  毎日の入力(shop, Qt::Key_1);
  QWidget* slip = 店::画面(伝票画面);
  if (!slip) return nullptr;
  見出し(仕入先, false);
  読む(りんご);
  入力(要素(slip, "Txt入出庫数", 0), "10");
  return slip;
}

// A purchase of ten apples from the supplier, paid in cash; its journal.
void 現金仕入(店& shop, QString& 番号) {
  QWidget* slip = 十個仕入(shop, "200001");
  QVERIFY(slip);
  キー(Qt::Key_End);
  // the cash row is the second; the first is the payable
  QCOMPARE(焦点(), "Txt金額欄(0)");
  キー(Qt::Key_Down);
  QCOMPARE(焦点(), "Txt金額欄(1)");
  打つ("3000");
  キー(Qt::Key_End);
  QCOMPARE(焦点(), "Txt摘要文");
  入力(部品<QLineEdit>(slip, "Txt摘要文"), "りんご仕入");
  QCOMPARE(焦点(), "Com保存");
  const QStringList 前 = 仕訳番号一覧();
  押して閉じる(slip, "Com保存");
  const QStringList 後 = 仕訳番号一覧();
  QCOMPARE(後.size(), 前.size() + 1);
  番号 = 後.last();
}

// A cash sale of the three products to the walk-in customer, with 2,000
// tendered in the change dialog; its journal and what the dialog showed.
void 現金売上(店& shop, QString& 番号, QStringList& 表示) {
  shop.答え.新着();
  毎日の入力(shop, Qt::Key_2);
  QWidget* slip = 店::画面(伝票画面);
  QVERIFY(slip);
  QCOMPARE(slip->windowTitle(), QString("販売した商品を入力します"));
  見出し("100000", true);
  QCOMPARE(文字(slip, "Lbl社氏名"), "フリー客");
  for (const QString& b : {りんご, みかん, バナナ}) 読む(b);
  QCOMPARE(文字(slip, "Lbl税込合計"), "1,045");
  待ち受け change("会計_つり銭計算", [&](QWidget* d) {
    表示 << 文字(d, "Lbl売り形態") << 文字(d, "Lbl売上額");
    打つ("2000");
    キー(Qt::Key_Return);
    表示 << 文字(d, "Txt預り額") << 文字(d, "Lbl差額");
    QCOMPARE(焦点(), "ComOK");
    キー(Qt::Key_End);
  });
  入力(要素(slip, "Txt金額欄", 0), QString(), Qt::Key_F11);
  QVERIFY(change.済み());
  QCOMPARE(要素(slip, "Txt金額欄", 0)->text(), "950");
  QCOMPARE(要素(slip, "Txt税金額欄", 0)->text(), "95");
  QVERIFY(要素<QRadioButton>(slip, "Option内税", 0)->isChecked());
  const QStringList 前 = 仕訳番号一覧();
  押して閉じる(slip, "Com保存");
  const QStringList 後 = 仕訳番号一覧();
  QCOMPARE(後.size(), 前.size() + 1);
  番号 = 後.last();
}

// Ten apples from the cash supplier, whose party ticks the tax box, at the
// apple's rate or at 税率 typed over it, paid in cash (現金行: the cash
// row's amount and tax); its journal.
void 現金仕入先から仕入(店& shop, QString& 番号, const QString& 税率 = {}, const QString& 現金行 = "3,000|300") {
  QWidget* slip = 十個仕入(shop, "200000");
  QVERIFY(slip);
  if (!税率.isEmpty()) 入力(要素(slip, "Txt課税率", 0), 税率);
  QCOMPARE(要素(slip, "Txt金額欄", 1)->text() + "|" + 要素(slip, "Txt税金額欄", 1)->text(), 現金行);
  キー(Qt::Key_End);
  キー(Qt::Key_End);
  QCOMPARE(焦点(), "Txt摘要文");
  入力(部品<QLineEdit>(slip, "Txt摘要文"), "りんご仕入");
  QCOMPARE(焦点(), "Com保存");
  押して閉じる(slip, "Com保存");
  番号 = 仕訳番号一覧().last();
}

// Picks the journal's row in the journal browser with a click and starts
// its correction; the slip it opens.
QWidget* 訂正を開く(QWidget* 閲覧, const QString& 番号) {
  QLabel* 行 = nullptr;
  for (QLabel* l : 閲覧->findChildren<QLabel*>("Lbl_7"))
    if (l->text() == 番号) 行 = 要素<QLabel>(閲覧, "Lbl_5", l->property("index").toInt());
  if (!行) {
    qWarning("no row of %s", qPrintable(番号));
    return nullptr;
  }
  QTest::mouseClick(行, Qt::LeftButton);
  if (文字(閲覧, "Lbl仕訳ID") != 番号) return nullptr;
  auto* 開始 = 部品<QAbstractButton>(閲覧, "Com開始");
  if (!開始 || 開始->text() != "修正開始") return nullptr;
  押す(開始);
  QCoreApplication::processEvents();
  return 店::画面(伝票画面);
}

}  // namespace

class TestCounterDay : public QObject {
  Q_OBJECT
 private slots:
  // Each picker and card opened from the slip gives it back (a product
  // registered with F8 in a goods line: tst_first_use): when it closes,
  // the slip is the active window with the keyboard, not the main window
  // behind it with its menus off.
  void pickersGiveTheSlipBack_data() {
    QTest::addColumn<int>("処理");
    QTest::addColumn<QString>("欄");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("画面");
    QTest::newRow("staff picker") << int(Qt::Key_2) << "Txt担当者" << int(Qt::Key_F9) << "選択_担当者";
    QTest::newRow("customer list") << int(Qt::Key_2) << "Txtかな名" << int(Qt::Key_F9) << "選択_マスター";
    QTest::newRow("new supplier") << int(Qt::Key_1) << "Txtかな名" << int(Qt::Key_F8) << "仕先入力問合";
  }
  void pickersGiveTheSlipBack() {
    QFETCH(int, 処理);
    QFETCH(QString, 欄);
    QFETCH(int, key);
    QFETCH(QString, 画面);
    店 shop;
    仕込み();
    毎日の入力(shop, Qt::Key(処理));
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY2(slip, qPrintable(状況()));
    auto* box = 部品<QLineEdit>(slip, 欄);
    QVERIFY(box);
    入力(box, "", Qt::Key_unknown);
    bool 開いた = false;
    待ち受け w(画面, [&](QWidget* d) {
      開いた = true;
      キー(Qt::Key_Escape);
      if (d->isVisible()) 題名棒で閉じる(d);
    });
    キー(Qt::Key(key));
    QVERIFY2(開いた, qPrintable(状況()));
    落ち着く();
    QCOMPARE(活性窓(), slip);
    QVERIFY2(QApplication::focusWidget() && QApplication::focusWidget()->window() == slip, qPrintable(状況()));
    押して閉じる(slip, "Comキャンセル");
  }

  // A receipt whose ledger comment is left empty is refused in that box's
  // own words, the focus in the comment box.
  void aReceiptWithoutItsCommentIsRefused() {
    店 shop;
    仕込み();
    毎日の入力(shop, Qt::Key_3);
    QWidget* v = 店::画面(掛画面);
    QVERIFY(v);
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txtかな名");
    打つ("100001");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(v), "Txt金額欄(0)");
    打つ("500");
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt摘要文");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txt摘要文2");
    部品<QLineEdit>(v, "Txt摘要文2")->clear();
    shop.答え.新着();
    押す(部品<QAbstractButton>(v, "Com保存"));
    落ち着く();
    QCOMPARE(shop.答え.新着(), QStringList{"請求書コメントの欄が未入力です"});
    QCOMPARE(焦点(v), "Txt摘要文2");
    QVERIFY(仕訳番号一覧().isEmpty());
    押して閉じる(v, "Comキャンセル");
  }


  // The walk-in customer picked from the customer list (F9, 決定) gets its
  // memo as when its code is typed; End after the goods leaves the focus on
  // 保存, where F11 still opens the change dialog; the sale saves.
  void walkInPickedFromTheList() {
    店 shop;
    仕込み();
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    QCOMPARE(焦点(), "Txt日");
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txtかな名");
    // 山田 stands first in the list, the walk-in customer below.
    待ち受け 一覧("選択_マスター", [](QWidget* w) {
      キー(Qt::Key_Down);
      押す(部品<QAbstractButton>(w, "Com決定"));
    });
    キー(Qt::Key_F9);
    QVERIFY(一覧.済み());
    落ち着く();
    QCOMPARE(文字(slip, "Lbl社氏名コード"), "100000");
    QVERIFY2(文字(slip, "Txt摘要文").startsWith("フリー客"), qPrintable(文字(slip, "Txt摘要文")));
    QVERIFY2(焦点().startsWith("Txt型式"), qPrintable(焦点()));
    for (const QString& b : {りんご, みかん}) 読む(b);
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Com保存");
    待ち受け change("会計_つり銭計算", [&](QWidget*) {
      打つ("1000");
      キー(Qt::Key_Return);
      キー(Qt::Key_End);
    });
    キー(Qt::Key_F11);
    QVERIFY(change.済み());
    落ち着く();
    QCOMPARE(要素(slip, "Txt金額欄", 0)->text(), "800");
    const QStringList 前 = 仕訳番号一覧();
    押して閉じる(slip, "Com保存");
    QCOMPARE(仕訳番号一覧().size(), 前.size() + 1);
    QVERIFY2(!shop.答え.本文一覧().contains("摘要文の欄が未入力です"), qPrintable(shop.答え.本文一覧().join('\n')));
  }

  // The shop registers a new rate of 12 % from today on the rate screen of
  // the menu bar; a credit sale of the apple, registered at 10 % (500, 550
  // with tax), then takes the new rate: the line keeps the apple's price of
  // 550, of which the tax at 12 % is 59, the amount the shop types on the
  // credit row gets the same tax, and the slip saves as it stands.
  void aSaleAfterARateChange() {
    店 shop;
    仕込み();
    const QString 今日 = 処理日付.left(10);
    待ち受け 税率("設定_消費税率の変更", [&](QWidget* w) {
      QCOMPARE(部品<QComboBox>(w, "Combo課税区分名")->currentText(), "課税一般");
      入力(部品<QLineEdit>(w, "Txt課税率"), "12");
      QCOMPARE(焦点(w), "Txt施行年月日");
      打つ(今日);
      キー(Qt::Key_Return);
      QCOMPARE(焦点(w), "Com保存");
      押す(部品<QAbstractButton>(w, "Com保存"));
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    shop.メニュー("mnu消費税率の変更");
    QVERIFY(税率.済み());
    QCOMPARE(shop.答え.新着(), (QStringList{"消費税率   [ 12％ ] を\r\r課税区分   [　課税一般 ]\r\r施行年月日 [ " + 今日 +
                                               " ]\r\rで 新規登録 します",
                                           "登録完了"}));
    QCOMPARE(行("SELECT 税率ID, 税率, 施行年月日, 区分ID FROM 消費税率TBL ORDER BY 税率ID DESC LIMIT 1"),
             QStringList{"5|0.12|" + 今日 + "|1"});

    毎日の入力(shop, Qt::Key_2);
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    見出し("100001", true);
    読む(りんご);
    QCOMPARE(要素(slip, "Txt課税率", 0)->text(), "12");
    QCOMPARE(要素(slip, "Txt税抜額", 0)->text(), "491");
    QCOMPARE(要素(slip, "Txt税込額", 0)->text(), "550");
    QCOMPARE(文字(slip, "Lbl税込合計"), "550");
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt金額欄(0)");
    キー(Qt::Key_Down);
    QCOMPARE(要素(slip, "Txt種別名", 1)->text(), "掛 売 上");
    打つ("491");
    キー(Qt::Key_End);
    QCOMPARE(要素(slip, "Txt税金額欄", 1)->text(), "59");
    QCOMPARE(文字(slip, "Lbl掛今回分"), "550");
    QCOMPARE(焦点(), "Txt摘要文");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txt摘要文2");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押して閉じる(slip, "Com保存");
    const QStringList 番号 = 仕訳番号一覧();
    QCOMPARE(番号.size(), 1);
    QCOMPARE(仕訳行(番号[0]), (QStringList{"1121|4112|1|550", "4112|1121|-1|491", "2115|1121|-1|59"}));
    QCOMPARE(行("SELECT 商品ID, 数量, 販売金額, 税込金額, 課税率 FROM 商品出納帳 WHERE 仕訳番号 = ?", {番号[0]}),
             QStringList{"100001|-1|491|550|12"});
    保存後(shop, 番号[0], {確認文("掛 売 上 の 売上\r\rの保存をします")});
    QCOMPARE(不一致(), QStringList());
    月計点検();
  }

  // A book whose sales start without tax, 12 % in force from the 15th of
  // the working month. A credit sale of the 20th, its tax ticked by hand:
  // the apple typed at the old 10 % keeps it as the slip is dated back to
  // the 10th and forward again, while the lines at their class's rate follow
  // the date. Two products put on their lines by the cost search keep their
  // prices when their quantity is left empty, by Enter and by a click, and
  // the quantity typed later prices them.
  void aTypedRateAndEmptyQuantitiesOnABookWithoutTaxByDefault() {
    店 shop;
    仕込み();
    設定値書込み("売上の消費税計上既定値", "0");
    // what the product search lists
    書く("UPDATE MT_商品 SET 登録年月 = '202601', 分類2ID = '0000', 分類3ID = '0000'");
    const QString 月 = 処理日付.left(8);
    書く("INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (5, 0.12, ?, 1)", {月 + "15"});
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    QCOMPARE(焦点(), "Txt日");
    入力(部品<QLineEdit>(slip, "Txt日"), "20", Qt::Key_unknown);
    for (int i = 0; i < 3 && 焦点() != "Txt担当者"; ++i) キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txt担当者");
    打つ("1");
    キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    打つ("100001");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txt型式(0)");
    auto* 税 = 部品<QCheckBox>(slip, "Check消費税計上");
    QVERIFY(!税->isChecked());
    押す(税);
    QVERIFY(税->isChecked());
    desktop_input::クリック(要素(slip, "Txt型式", 0));
    読む(りんご);
    const auto 行0 = [&] {
      return 要素(slip, "Txt課税率", 0)->text() + "|" + 要素(slip, "Txt税抜額", 0)->text() + "|" +
             要素(slip, "Txt税込額", 0)->text();
    };
    QCOMPARE(行0(), "12|491|550");
    入力(要素(slip, "Txt課税率", 0), "10");
    QCOMPARE(行0(), "10|491|540");

    // the orange and the banana by their purchase prices, their quantity
    // left empty by Enter and by a click elsewhere
    const QStringList 探す = {"\\200", "\\100"};
    for (int i = 1; i <= 2; ++i) {
      desktop_input::クリック(要素(slip, "Txt型式", i));
      打つ(探す[i - 1]);
      待ち受け 選択("商品選択_全", [](QWidget* w) { 押す(部品<QAbstractButton>(w, "Com決定")); });
      キー(Qt::Key_Return);
      QVERIFY(選択.済み());
      落ち着く();
      QCOMPARE(焦点(), "Txt入出庫数(" + QString::number(i) + ")");
      if (i == 1)
        キー(Qt::Key_Return);
      else
        desktop_input::クリック(要素(slip, "Txt型式", 3));
      落ち着く();
      QCOMPARE(要素<QLabel>(slip, "Lbl売単価", i)->text(), i == 1 ? "330" : "165");
      入力(要素(slip, "Txt入出庫数", i), "2");
      QCOMPARE(要素(slip, "Txt税込額", i)->text(), i == 1 ? "660" : "330");
    }

    入力(部品<QLineEdit>(slip, "Txt日"), "10");
    QCOMPARE(行0(), "10|491|540");
    QCOMPARE(要素(slip, "Txt課税率", 1)->text() + "|" + 要素(slip, "Txt課税率", 2)->text(), "10|10");
    入力(部品<QLineEdit>(slip, "Txt日"), "20");
    QCOMPARE(行0(), "10|491|540");
    QCOMPARE(要素(slip, "Txt課税率", 1)->text() + "|" + 要素(slip, "Txt課税率", 2)->text(), "12|12");

    desktop_input::クリック(要素(slip, "Txt金額欄", 1));
    QCOMPARE(要素(slip, "Txt種別名", 1)->text(), "掛 売 上");
    打つ(文字(slip, "Lbl税抜き合計").remove(','));
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt摘要文");
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押して閉じる(slip, "Com保存");
    const QStringList 番号 = 仕訳番号一覧();
    QCOMPARE(番号.size(), 1);
    QCOMPARE(値("SELECT 日付 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号[0]}).toString().left(10), 月 + "20");
    const QStringList 在庫 = 行("SELECT 商品ID, 数量, 課税率 FROM 商品出納帳 WHERE 仕訳番号 = ? ORDER BY 並順", {番号[0]});
    QCOMPARE(在庫, (QStringList{"100001|-1|10", "100002|-2|12", "100003|-2|12"}));
    QCOMPARE(行("SELECT 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = ? AND 商品ID = '100001'", {番号[0]}),
             QStringList{"491|540"});
    QCOMPARE(不一致(), QStringList());
    月計点検();
  }

  // A product the shop has not registered, typed on a sale's goods line and
  // registered there with F8: the product screen's answers, then the product
  // stands on that line, the sale saves and the book holds the product and
  // its movement. A class the master does not know, left in the class box
  // with the mouse, stores the row that stands for none.
  void saleOfAProductRegisteredByF8_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("enter");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("chosen class") << "食品" << true << "0001" << "食品";
    QTest::newRow("unknown class") << "飲料" << false << "0000" << "     ";
  }
  void saleOfAProductRegisteredByF8() {
    QFETCH(QString, typed);
    QFETCH(bool, enter);
    店 shop;
    仕込み();
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    見出し("100001", true);
    打つ("ジュース");
    待ち受け 登録("商品_マスター登録", [&](QWidget* w) {
      QCOMPARE(部品<QLabel>(w, "Lbl_タイトル")->text(), QString("商品の新規登録"));
      QCOMPARE(部品<QLabel>(w, "Lblコード")->text(), QString("100004"));
      キー(Qt::Key_Return);  // 在庫管理する
      QTRY_COMPARE(焦点(), QString("Txt商品種"));
      打つ(typed);
      if (enter) {
        キー(Qt::Key_Return);
      } else {
        QTest::mouseClick(部品<QLineEdit>(w, "Txt型式"), Qt::LeftButton);
        落ち着く();
      }
      QCOMPARE(焦点(), QString("Txt型式"));
      打つ("ジュース");
      キー(Qt::Key_Return);
      打つ("ｼﾞｭｰｽ");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), QString("Txt課税区分"));
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), QString("Txt仕入価格"));
      打つ("100");
      キー(Qt::Key_Return);
      打つ("200");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), QString("Txt税込価格"));
      QCOMPARE(部品<QLineEdit>(w, "Txt税込価格")->text(), QString("220"));
      // Clicked with the mouse, as a person may.
      押す(部品<QAbstractButton>(w, "Com保存"));
    });
    キー(Qt::Key_F8);
    QVERIFY2(登録.済み(), qPrintable(状況()));
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(状況()));
    // No barcode (answered Yes), then the provisional registration.
    QCOMPARE(shop.答え.新着(), (QStringList{"バーコードが設定されてません\n\nよろしいですか",
                                           "商品名 [ ジュース ]を\r\r仕入単価 [ 100 ] で\r\r仮登録します"}));
    // The line it was registered from carries it.
    QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100004"));
    QCOMPARE(要素(slip, "Txt型式", 0)->text(), QString("ジュース"));
    QTEST(要素<QLabel>(slip, "Lbl品種", 0)->text(), "shown");
    QCOMPARE(要素<QLabel>(slip, "Lbl売単価", 0)->text(), QString("220"));
    落ち着く();
    手前にある(slip);
    QCOMPARE(焦点(), QString("Txt入出庫数(0)"));
    打つ("3");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), QString("Txt税込額(0)"));
    QCOMPARE(要素(slip, "Txt税込額", 0)->text(), QString("660"));
    キー(Qt::Key_End);
    QCOMPARE(焦点(), QString("Txt金額欄(0)"));
    キー(Qt::Key_Down);
    QCOMPARE(要素(slip, "Txt種別名", 1)->text(), "掛 売 上");
    打つ("600");
    キー(Qt::Key_End);
    QCOMPARE(焦点(), QString("Txt摘要文"));
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), QString("Com保存"));
    押して閉じる(slip, "Com保存");
    const QStringList 番号 = 仕訳番号一覧();
    QCOMPARE(番号.size(), 1);
    QCOMPARE(shop.答え.新着(), QStringList{確認文("掛 売 上 の 売上\r\rの保存をします")});
    QFETCH(QString, stored);
    QCOMPARE(行("SELECT 品名, かな名, 分類1ID, 仕入単価, 売り価格, 税込売価, 管理, 仮登録印 FROM MT_商品 WHERE 商品ID = "
               "'100004'"),
             QStringList{"ジュース|ｼﾞｭｰｽ|" + stored + "|100|200|220|1|仮"});
    QCOMPARE(在庫行(番号[0]), QStringList{"100004|-3|600|660"});
    QCOMPARE(仕訳行(番号[0]), (QStringList{"1121|4112|1|660", "4112|1121|-1|600", "2115|1121|-1|60"}));
    QCOMPARE(不一致(), QStringList());
  }

  // A cashier types ahead: the product screen opened by F8 from a sale is
  // filled by keys and saved by Enter, by Space or by a click, and the first
  // Enter typed on its save question answers it. The question takes the keyboard as it comes up, as it does
  // over the product screen opened from the menu.
  void theProductScreensSaveQuestionTakesTheFirstEnter_data() {
    QTest::addColumn<QString>("press");
    QTest::newRow("保存 by Enter") << "Enter";
    QTest::newRow("保存 by Space") << "Space";
    QTest::newRow("保存 clicked") << "click";
  }
  void theProductScreensSaveQuestionTakesTheFirstEnter() {
    QFETCH(QString, press);
    店 shop;
    仕込み();
    毎日の入力(shop, Qt::Key_2);
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    見出し("100001", true);
    打つ("ジュース");
    const QString 問い = QStringLiteral("商品名 [ ジュース ]を\r\r仕入単価 [ 100 ] で\r\r仮登録します");
    shop.答え.規則(問い, 応答::手で答える);
    shop.答え.新着();
    QString 答え方;
    QPointer<QTimer> 見張り = new QTimer;
    見張り->setInterval(5);
    QObject::connect(見張り, &QTimer::timeout, 見張り, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || box->text() != QString(問い).replace("\r", "\n") || !box->isVisible() || !box->windowHandle() ||
          !box->windowHandle()->isExposed())
        return;
      見張り->stop();
      // As soon as it is on the screen and has the keyboard, once.
      if (!QTest::qWaitFor([box] { return box->isActiveWindow() && desktop_input::鍵盤が届く(box); }, 5000))
        答え方 = "the question never took the keyboard: " + 状況();
      else
        キー(Qt::Key_Return);
      QCoreApplication::processEvents();
      if (box->isVisible()) {
        答え方 += " the first Enter did not answer it: " + 状況();
        box->reject();
      }
    });
    待ち受け 登録("商品_マスター登録", [&](QWidget* w) {
      キー(Qt::Key_Return);  // 在庫管理する
      QTRY_COMPARE(焦点(), QString("Txt商品種"));
      打つ("食品");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), QString("Txt型式"));
      打つ("ジュース");
      キー(Qt::Key_Return);
      打つ("ｼﾞｭｰｽ");
      キー(Qt::Key_Return);
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), QString("Txt仕入価格"));
      打つ("100");
      キー(Qt::Key_Return);
      打つ("200");
      キー(Qt::Key_Return);
      for (int k = 0; k < 8 && 焦点() != "Com保存"; ++k) キー(Qt::Key_Return);
      QCOMPARE(焦点(), QString("Com保存"));
      見張り->start();
      if (press == "Enter") キー(Qt::Key_Return);
      else if (press == "Space") キー(Qt::Key_Space);
      else 押す(部品<QAbstractButton>(w, "Com保存"));
    });
    キー(Qt::Key_F8);
    QVERIFY2(登録.済み(), qPrintable(状況()));
    delete 見張り.data();
    QVERIFY2(答え方.isEmpty(), qPrintable(答え方));
    QVERIFY2(!QApplication::activeModalWidget(), qPrintable(状況()));
    QCOMPARE(shop.答え.新着(), (QStringList{"バーコードが設定されてません\n\nよろしいですか", 問い}));
    QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100004"));
    QCOMPARE(要素(slip, "Txt型式", 0)->text(), QString("ジュース"));
    落ち着く();
    手前にある(slip);
    QCOMPARE(焦点(), QString("Txt入出庫数(0)"));
  }

  // A completed credit sale closed by the title bar's box: the window
  // manager's close request asks as 閉じる does; answered no, the slip stays
  // as it was, with the keyboard, and nothing is saved; answered yes, it
  // goes, and nothing is saved either.
  void aCompletedSlipClosedByItsBoxAsksFirst() {
    店 shop;
    仕込み();
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QPointer<QWidget> slip = 店::画面(伝票画面);
    QVERIFY(slip);
    見出し("100001", true);
    読む(りんご);
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt金額欄(0)");
    キー(Qt::Key_Down);
    打つ("500");
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt摘要文");
    const QString 問い = QStringLiteral("保存(記録)終了してませんが\rキャンセルしてよろしいですか");
    shop.答え.新着();
    shop.答え.規則(問い, msgbox::vbNo);
    QVERIFY(題名棒で閉じる(slip));
    落ち着く();
    QCOMPARE(shop.答え.新着(), QStringList{問い});
    QVERIFY2(slip && slip->isVisible(), qPrintable(状況()));
    手前にある(slip);
    QCOMPARE(焦点(), "Com保存");
    QCOMPARE(要素(slip, "Txt金額欄", 1)->text(), "500");
    QCOMPARE(文字(slip, "Lbl税込合計"), "550");
    QCOMPARE(仕訳番号一覧(), QStringList());
    QVERIFY(題名棒で閉じる(slip));
    QTRY_VERIFY_WITH_TIMEOUT(!slip, 10000);
    QCOMPARE(shop.答え.新着(), QStringList{問い});
    QCOMPARE(仕訳番号一覧(), QStringList());
    QCOMPARE(行("SELECT count(*) FROM 商品出納帳"), QStringList{"0"});
  }

  // The change dialog has taken the cash and opened the drawer: the slip is
  // unsaved work, so its close box asks; いいえ keeps it, はい drops it with
  // nothing booked.
  void cashTakenThenTheCloseBoxAsks() {
    店 shop;
    仕込み();
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QPointer<QWidget> slip = 店::画面(伝票画面);
    QVERIFY(slip);
    見出し("100000", true);
    読む(りんご);
    待ち受け change("会計_つり銭計算", [&](QWidget*) {
      打つ("1000");
      キー(Qt::Key_Return);
      キー(Qt::Key_End);
    });
    入力(要素(slip, "Txt金額欄", 0), QString(), Qt::Key_F11);
    QVERIFY(change.済み());
    const QString 問い = QStringLiteral("保存(記録)終了してませんが\rキャンセルしてよろしいですか");
    shop.答え.新着();
    shop.答え.規則(問い, msgbox::vbNo);
    QVERIFY(題名棒で閉じる(slip));
    落ち着く();
    QCOMPARE(shop.答え.新着(), QStringList{問い});
    QVERIFY2(slip && slip->isVisible(), qPrintable(状況()));
    QCOMPARE(文字(slip, "Lbl税込合計"), "550");
    shop.答え.規則(問い, msgbox::vbYes);
    QVERIFY(題名棒で閉じる(slip));
    QTRY_VERIFY_WITH_TIMEOUT(!slip, 10000);
    QCOMPARE(shop.答え.新着(), QStringList{問い});
    QCOMPARE(仕訳番号一覧(), QStringList());
    QCOMPARE(行("SELECT count(*) FROM 商品出納帳"), QStringList{"0"});
  }

  // A purchase paid in cash, then a cash sale of three lines to the walk-in
  // customer with the change counted in the change dialog.
  void cashPurchaseThenCashSaleWithChange() {
    店 shop;
    仕込み();
    QString 仕入番号;
    現金仕入(shop, 仕入番号);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(仕訳行(仕入番号), (QStringList{"5211|1111|1|3000", "1111|5211|-1|3000"}));
    QCOMPARE(在庫行(仕入番号), QStringList{"100001|10|3000|3000"});
    保存後(shop, 仕入番号, {確認文("現金仕入れ\r\rの保存をします")});

    // the next entry opens at once
    QString 売上番号;
    QStringList 表示;
    現金売上(shop, 売上番号, 表示);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(表示, (QStringList{"現金売上", "1,045 ", "2,000 ", "955 "}));
    QCOMPARE(仕訳番号一覧(), (QStringList{仕入番号, 売上番号}));
    QCOMPARE(仕訳行(売上番号), (QStringList{"1111|4111|1|1045", "4111|1111|-1|950", "2115|1111|-1|95"}));
    QCOMPARE(在庫行(売上番号), (QStringList{"100001|-1|500|550", "100002|-1|300|330", "100003|-1|150|165"}));
    保存後(shop, 売上番号, {確認文("現金売上 の 売上\r\rの保存をします")});
    QCOMPARE(行("SELECT count(*) FROM 売掛元帳"), QStringList{"0"});
    QCOMPARE(不一致(), QStringList());
    月計点検();

    毎日の入力(shop, Qt::Key_2);
    QVERIFY(店::画面(伝票画面));
    押して閉じる(店::画面(伝票画面), "Comキャンセル");
  }

  // A credit sale to the registered customer with its delivery note, then
  // the customer's payment on the receivable voucher.
  void creditSaleWithDeliveryNoteThenPayment() {
    店 shop;
    仕込み();
    端末設定("納品書の発行有無", "1");
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    見出し("100001", true);
    QCOMPARE(文字(slip, "Lbl社氏名"), "山田");
    読む(りんご);
    読む(みかん);
    auto* 納品書 = 部品<QCheckBox>(slip, "Check納品書発行");
    QVERIFY(納品書 && 納品書->isVisible() && !納品書->isChecked());
    キー(Qt::Key_F4);
    QVERIFY(納品書->isChecked());
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt金額欄(0)");
    キー(Qt::Key_Down);
    QCOMPARE(要素(slip, "Txt種別名", 1)->text(), "掛 売 上");
    打つ("800");
    キー(Qt::Key_End);
    QCOMPARE(要素(slip, "Txt税金額欄", 1)->text(), "80");
    QCOMPARE(文字(slip, "Lbl掛今回分"), "880");
    QCOMPARE(焦点(), "Txt摘要文");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txt摘要文2");
    QCOMPARE(文字(slip, "Txt摘要文2"), "食品 りんご");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押して閉じる(slip, "Com保存");
    QStringList 番号 = 仕訳番号一覧();
    QCOMPARE(番号.size(), 1);
    const QString 売上番号 = 番号.last();
    QCOMPARE(仕訳行(売上番号), (QStringList{"1121|4112|1|880", "4112|1121|-1|800", "2115|1121|-1|80"}));
    QCOMPARE(行("SELECT 顧客ID, 摘要文, 処理年月 FROM 売掛元帳 WHERE 仕訳番号 = ?", {売上番号}),
             QStringList{"100001|食品 りんご|" + 処理月()});
    保存後(shop, 売上番号, {確認文("掛 売 上 の 売上\r\rの保存をします")});
    // the delivery note went to the workstation's printer
    const QStringList 納品 = 印字(shop, 通常プリンター);
    for (const char* t : {"納   品   書", "山田  様", "食品 ： りんご", "食品 ： みかん", "         80", "        880"})
      QVERIFY2(納品.contains(QString(t)), qPrintable(QString(t) + " not in " + 納品.join("|")));
    QCOMPARE(文書数(shop, 通常プリンター), 1);
    QVERIFY(印字(shop, レシートプリンター).isEmpty());

    毎日の入力(shop, Qt::Key_3);
    QWidget* v = 店::画面(掛画面);
    QVERIFY(v);
    QCOMPARE(文字(v, "Lblタイトル"), "売掛入金の 処理");
    QCOMPARE(焦点(), "Txt日");
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txtかな名");
    // the customer found by the sale's slip number (F5): the list shows the
    // open credit sale with its day
    const QString 伝票番号 = 値("SELECT 伝票番号 FROM 主仕訳 WHERE 仕訳番号 = ?", {売上番号}).toString();
    QStringList 一覧;
    待ち受け 抽出("伝票番号抽出", [&](QWidget* d) {
      auto* g = 部品<FlexGrid>(d, "MSHFlexGrid1");
      for (int r = 1; g && r < g->Rows(); ++r) {
        QStringList c;
        for (int k = 1; k <= 5; ++k) c << g->TextMatrix(r, k).trimmed();
        一覧 << c.join('|');
      }
      入力(部品<QLineEdit>(d, "Text1"), 伝票番号);
      QCOMPARE(文字(d, "Lbl仕客名"), "山田");
      押す(部品<QAbstractButton>(d, "ComOK"));
    });
    キー(Qt::Key_F5);
    QVERIFY(抽出.済み());
    QString e;
    QCOMPARE(一覧, QStringList{伝票番号 + "|" + FUN日付変換(処理日付.left(10), "gee/mm/dd", e) + "|山田|880|掛 売 上"});
    QCOMPARE(文字(v, "Lbl社氏名コード"), "100001");
    QCOMPARE(文字(v, "Lbl社氏名"), "山田");
    QCOMPARE(文字(v, "Lbl掛前回まで残"), "880");
    QCOMPARE(焦点(v), "Txt金額欄(0)");
    QCOMPARE(要素(v, "Txt種別名", 0)->text(), "現    金");
    打つ("880");
    キー(Qt::Key_End);
    QCOMPARE(文字(v, "Lbl掛残合計"), "0");
    QCOMPARE(焦点(), "Txt摘要文");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txt摘要文2");
    打つ("ご入金");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押して閉じる(v, "Com保存");
    番号 = 仕訳番号一覧();
    QCOMPARE(番号.size(), 2);
    QCOMPARE(仕訳行(番号.last()), (QStringList{"1111|1121|1|880", "1121|1111|-1|880"}));
    QCOMPARE(行("SELECT 顧客ID, 摘要文, 処理年月 FROM 売掛元帳 WHERE 仕訳番号 = ?", {番号.last()}),
             QStringList{"100001|ご入金|" + 処理月()});
    保存後(shop, 番号.last(), {"[ " + 月度表示() + " ] 月度 に\r\r保存(書込み)します。\r\r確認よろしいですか"});
    QCOMPARE(不一致(), QStringList());
    QCOMPARE(行("SELECT TOTAL(貸借区分 * 金額) FROM 仕訳帳 WHERE 科目ID = '1121'"), QStringList{"0"});
    月計点検();

    毎日の入力(shop, Qt::Key_3);
    QVERIFY(店::画面(掛画面));
    押して閉じる(店::画面(掛画面), "Comキャンセル");
  }

  // Continuous sales: on this workstation a sale slip stays open after its
  // save, empty and ready for the next walk-in customer.
  void continuousSalesOnOneSlip() {
    店 shop;
    仕込み();
    端末設定("売上処理繰返し", "1");
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    auto* 連続 = 部品<QCheckBox>(slip, "Check売上連続処理");
    QVERIFY(連続 && 連続->isVisible() && 連続->isChecked());
    QCOMPARE(文字(slip, "Lbl社氏名コード"), "100000");
    QCOMPARE(焦点(), "Txt型式(0)");

    struct 売上 {
      QStringList 商品;
      QString 預り, 税込, 釣り;
      QStringList 仕訳;
    };
    const QList<売上> 売上一覧 = {
        {{りんご, みかん}, "1000", "880 ", "120 ", {"1111|4111|1|880", "4111|1111|-1|800", "2115|1111|-1|80"}},
        {{バナナ}, "200", "165 ", "35 ", {"1111|4111|1|165", "4111|1111|-1|150", "2115|1111|-1|15"}}};
    for (const 売上& u : 売上一覧) {
      for (const QString& b : u.商品) 読む(b);
      // the end of the goods counts the change first
      QStringList 表示;
      待ち受け change("会計_つり銭計算", [&](QWidget* d) {
        表示 << 文字(d, "Lbl売上額");
        打つ(u.預り);
        キー(Qt::Key_Return);
        表示 << 文字(d, "Lbl差額");
        キー(Qt::Key_End);
      });
      キー(Qt::Key_End);
      QVERIFY(change.済み());
      QCOMPARE(表示, (QStringList{u.税込, u.釣り}));
      const int 前 = int(仕訳番号一覧().size());
      押す(部品<QAbstractButton>(slip, "Com保存"));
      const QStringList 番号 = 仕訳番号一覧();
      QCOMPARE(int(番号.size()), 前 + 1);
      QCOMPARE(仕訳行(番号.last()), u.仕訳);
      QVERIFY(値("SELECT 摘要文 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号.last()}).toString().startsWith("フリー客 : "));
      保存後(shop, 番号.last(), {確認文("現金売上 の 売上\r\rの保存をします")});
      // the slip stays, empty, for the next customer
      QCOMPARE(店::画面(伝票画面), slip);
      QVERIFY(slip->isVisible() && 連続->isChecked());
      QCOMPARE(文字(slip, "Lbl社氏名コード"), "100000");
      for (int i = 0; i < 3; ++i) QVERIFY(要素(slip, "Txt型式", i)->text().isEmpty());
      QVERIFY(文字(slip, "Lbl税込合計").isEmpty());
      QVERIFY(要素(slip, "Txt金額欄", 0)->text().isEmpty());
      QCOMPARE(焦点(slip), "Txt型式(0)");
    }
    QCOMPARE(不一致(), QStringList());
    月計点検();
    QCOMPARE(行("SELECT 商品ID, SUM(数量) FROM 商品出納帳 GROUP BY 商品ID ORDER BY 商品ID"),
             (QStringList{"100001|-1", "100002|-1", "100003|-1"}));
    押して閉じる(slip, "Comキャンセル");
    毎日の入力(shop, Qt::Key_1);
    QVERIFY(店::画面(伝票画面));
    押して閉じる(店::画面(伝票画面), "Comキャンセル");
  }

  // The cash sale reopened through the journal browser, one quantity
  // corrected and saved; the purchase deleted on the same road. The books
  // then hold what is left.
  void correctTheSaleDeleteThePurchase() {
    店 shop;
    仕込み();
    QString 仕入番号, 売上番号;
    QStringList 表示;
    現金仕入(shop, 仕入番号);
    if (QTest::currentTestFailed()) return;
    現金売上(shop, 売上番号, 表示);
    if (QTest::currentTestFailed()) return;
    shop.答え.新着();
    const QString 作業日 = 処理日付;

    毎日の入力(shop, Qt::Key_C);
    QWidget* b = 店::画面(閲覧画面);
    QVERIFY(b);
    QWidget* slip = 訂正を開く(b, 売上番号);
    QVERIFY(slip);
    // A window of its own where slips open, not drawn inside the browser's
    // frame at the desktop's corner.
    QVERIFY(slip->isWindow());
    QVERIFY(!qobject_cast<QMdiSubWindow*>(slip->parentWidget()));
    QVERIFY(slip->frameGeometry().topLeft() != QPoint(0, 0));
    QCOMPARE(文字(slip, "Lblタイトル"), "売上げ の 修正");
    QCOMPARE(要素(slip, "Txt型式", 1)->text(), "みかん");
    // two oranges instead of one: the cash row follows the goods
    入力(要素(slip, "Txt入出庫数", 1), "2");
    QCOMPARE(要素(slip, "Txt税込額", 1)->text(), "660");
    QCOMPARE(文字(slip, "Lbl税込合計"), "1,375");
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Com保存");
    QCOMPARE(要素(slip, "Txt金額欄", 0)->text(), "1,250");
    QCOMPARE(要素(slip, "Txt税金額欄", 0)->text(), "125");
    押して閉じる(slip, "Com保存");
    QCOMPARE(shop.答え.新着(), QStringList{書換の問い(売上番号)});
    QCOMPARE(仕訳番号一覧(), (QStringList{仕入番号, 売上番号}));
    QCOMPARE(仕訳行(売上番号), (QStringList{"1111|4111|1|1375", "4111|1111|-1|1250", "2115|1111|-1|125"}));
    QCOMPARE(在庫行(売上番号), (QStringList{"100001|-1|500|550", "100002|-2|600|660", "100003|-1|150|165"}));
    // a correction keeps the working date
    QCOMPARE(処理日付, 作業日);

    // the purchase, on the same road, deleted
    QCOMPARE(店::画面(閲覧画面), b);
    slip = 訂正を開く(b, 仕入番号);
    QVERIFY2(slip, qPrintable(shop.答え.新着().join("\n")));
    QCOMPARE(文字(slip, "Lblタイトル"), "仕入 の 修正");
    押して閉じる(slip, "Com伝票削除");
    QCOMPARE(shop.答え.新着(), (QStringList{"表示中のデーターを 削除します。 よろしいですか",
                                           "削除したデータは 復帰する事は 出来ません。 よろしいですね?",
                                           "仕訳番号 = " + 仕入番号 + "\r\r の　データーを全て削除しました。"}));
    QCOMPARE(仕訳番号一覧(), QStringList{売上番号});
    QCOMPARE(行("SELECT count(*) FROM 仕訳帳 WHERE 仕訳番号 = ?", {仕入番号}), QStringList{"0"});
    QCOMPARE(行("SELECT count(*) FROM 商品出納帳 WHERE 仕訳番号 = ?", {仕入番号}), QStringList{"0"});
    QCOMPARE(行("SELECT count(*) FROM 買掛元帳"), QStringList{"0"});

    // the books: every journal balances, the accounts and the stock hold
    // the corrected sale alone
    QCOMPARE(不一致(), QStringList());
    月計点検();
    QCOMPARE(行("SELECT 科目ID, TOTAL(貸借区分 * 金額) FROM 仕訳帳 GROUP BY 科目ID ORDER BY 科目ID"),
             (QStringList{"1111|1375", "2115|-125", "4111|-1250"}));
    QCOMPARE(行("SELECT 商品ID, TOTAL(数量) FROM 商品出納帳 GROUP BY 商品ID ORDER BY 商品ID"),
             (QStringList{"100001|-1", "100002|-2", "100003|-1"}));
    QCOMPARE(行("SELECT count(*) FROM 売掛元帳"), QStringList{"0"});
    // the browser lists what is left
    QStringList 一覧;
    for (QLabel* l : b->findChildren<QLabel*>("Lbl_7"))
      if (!l->text().isEmpty()) 一覧 << l->text();
    QCOMPARE(一覧, QStringList{売上番号});
    // The deleted journal is no longer chosen: 修正 asks for a row and opens
    // no window.
    QCOMPARE(文字(b, "Lbl仕訳ID"), QString());
    押す(部品<QAbstractButton>(b, "Com開始"));
    落ち着く();
    QCOMPARE(shop.答え.新着(), QStringList{"先に修正する 伝票(行)を指定して下さい"});
    QVERIFY(!店::画面(伝票画面));
    QVERIFY(!店::画面(振替画面));

    // and the next entry opens from the menu bar
    shop.メニュー("mnu売上処理");
    QVERIFY2(店::画面(伝票画面), qPrintable(shop.答え.新着().join("\n")));
    押して閉じる(店::画面(伝票画面), "Comキャンセル");
  }

  // Back in the journal browser after a correction saved from it, or after
  // its message that no row is chosen, the keys work the browser: Tab goes
  // on from 修正開始 to the process kinds, the arrow key picks the next kind
  // and the list reads it, and Space on 戻る closes the browser.
  void theBrowserTakesKeysAgain_data() {
    QTest::addColumn<bool>("保存");
    QTest::newRow("correction saved") << true;
    QTest::newRow("no row chosen") << false;
  }
  void theBrowserTakesKeysAgain() {
    QFETCH(bool, 保存);
    店 shop;
    仕込み();
    QString 番号;
    QStringList 表示;
    現金売上(shop, 番号, 表示);
    if (QTest::currentTestFailed()) return;
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_C);
    QPointer<QWidget> b = 店::画面(閲覧画面);
    QVERIFY(b);
    if (保存) {
      QWidget* slip = 訂正を開く(b, 番号);
      QVERIFY(slip);
      入力(要素(slip, "Txt入出庫数", 1), "2");
      押して閉じる(slip, "Com保存");
      QCOMPARE(shop.答え.新着(), QStringList{書換の問い(番号)});
    } else {
      押す(部品<QAbstractButton>(b, "Com開始"));
      QCOMPARE(shop.答え.新着(), QStringList{"先に修正する 伝票(行)を指定して下さい"});
    }
    落ち着く();
    QCOMPARE(活性窓(), b->window());
    QVERIFY2(b->isAncestorOf(QApplication::focusWidget()), qPrintable(状況()));
    for (int i = 0; i < 12 && 焦点() != "Combo1"; ++i) キー(Qt::Key_Tab);
    QCOMPARE(焦点(), "Combo1");
    auto* 項目 = 部品<QComboBox>(b, "Combo1");
    QCOMPARE(項目->currentText(), "全部");
    キー(Qt::Key_Down);
    QCOMPARE(項目->currentText(), "仕入");
    QVERIFY(部品(b, "TextX")->isVisible());
    QCOMPARE(文字(b, "Lbl仕訳数"), "0");
    QCOMPARE(焦点(), "Com戻る");
    キー(Qt::Key_Space);
    QTRY_VERIFY(!b);
  }

  // A purchase from the cash supplier and a sale to the walk-in customer,
  // reopened through the journal browser and corrected as a cashier types:
  // Enter through the header to the first goods line's quantity, the new
  // quantity typed over the old, Enter, End out of the goods (and out of
  // the payment rows), Enter on to 保存 and Enter there. The cash row's
  // amount and tax follow the goods and the save goes through.
  void aCashSlipCorrectedByKeys_data() {
    QTest::addColumn<bool>("仕入");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QStringList>("goods");
    QTest::newRow("cash supplier 200000")
        << true << QStringList{"5211|1111|1|3600", "1111|5211|-1|3960", "2115|1111|1|360"}
        << QStringList{"100001|12|3600|3960"};
    QTest::newRow("walk-in customer 100000")
        << false << QStringList{"1111|4111|1|7095", "4111|1111|-1|6450", "2115|1111|-1|645"}
        << QStringList{"100001|-12|6000|6600", "100002|-1|300|330", "100003|-1|150|165"};
  }
  void aCashSlipCorrectedByKeys() {
    QFETCH(bool, 仕入);
    店 shop;
    仕込み();
    設定値書込み("仕入の消費税計上既定値", "1");
    QString 番号;
    if (仕入) {
      現金仕入先から仕入(shop, 番号);
    } else {
      QStringList 表示;
      現金売上(shop, 番号, 表示);
    }
    if (QTest::currentTestFailed()) return;
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_C);
    QWidget* b = 店::画面(閲覧画面);
    QVERIFY(b);
    QPointer<QWidget> slip = 訂正を開く(b, 番号);
    QVERIFY(slip);
    落ち着く();
    QCOMPARE(焦点(), "Txt日");
    QStringList 道;
    for (int i = 0; i < 8 && 焦点() != "Txt入出庫数(0)"; ++i) {
      キー(Qt::Key_Return);
      道 << 焦点();
    }
    QCOMPARE(道, 仕入 ? QStringList({"Txt月度", "Txt伝票番号", "Txt型式(0)", "Txt入出庫数(0)"})
                      : QStringList({"Txt月度", "Txt伝票番号", "Txt担当者", "Txt部門", "Txt型式(0)", "Txt入出庫数(0)"}));
    打つ("12");
    キー(Qt::Key_Return);
    キー(Qt::Key_End);
    const int c = 仕入 ? 1 : 0;
    QCOMPARE(要素(slip, "Txt金額欄", c)->text() + "|" + 要素(slip, "Txt税金額欄", c)->text(),
             仕入 ? "3,600|360" : "6,450|645");
    if (仕入) キー(Qt::Key_End);
    for (int i = 0; i < 3 && 焦点() != "Com保存"; ++i) キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    QCOMPARE(shop.答え.新着(), QStringList());
    キー(Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!slip, 10000);
    QCOMPARE(shop.答え.新着(), QStringList{書換の問い(番号)});
    QTEST(仕訳行(番号), "journal");
    QTEST(在庫行(番号), "goods");
    QCOMPARE(不一致(), QStringList());
  }

  // A purchase from the cash supplier with its tax, reopened through the
  // journal browser and corrected in one quantity: the cash row's tax
  // follows the goods, and the save goes through.
  void correctACashPurchase() {
    店 shop;
    仕込み();
    設定値書込み("仕入の消費税計上既定値", "1");
    QString 仕入番号;
    現金仕入先から仕入(shop, 仕入番号);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(仕訳行(仕入番号), (QStringList{"5211|1111|1|3000", "1111|5211|-1|3300", "2115|1111|1|300"}));
    shop.答え.新着();

    毎日の入力(shop, Qt::Key_C);
    QWidget* b = 店::画面(閲覧画面);
    QVERIFY(b);
    QWidget* slip = 訂正を開く(b, 仕入番号);
    QVERIFY(slip);
    QCOMPARE(文字(slip, "Lblタイトル"), "仕入 の 修正");
    入力(要素(slip, "Txt入出庫数", 0), "12");
    QCOMPARE(要素(slip, "Txt金額欄", 1)->text() + "|" + 要素(slip, "Txt税金額欄", 1)->text(), "3,600|360");
    キー(Qt::Key_End);
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt摘要文");
    QCOMPARE(shop.答え.新着(), QStringList());
    押して閉じる(slip, "Com保存");
    QCOMPARE(shop.答え.新着(), QStringList{書換の問い(仕入番号)});
    QCOMPARE(仕訳行(仕入番号), (QStringList{"5211|1111|1|3600", "1111|5211|-1|3960", "2115|1111|1|360"}));
    QCOMPARE(在庫行(仕入番号), QStringList{"100001|12|3600|3960"});
    QCOMPARE(不一致(), QStringList());

  }

  // On the starter book's settings (purchases post no tax by default) a
  // purchase from the cash supplier, whose party ticks the tax box, with 8 %
  // typed over the apple's 10 %; reopened through the journal browser it
  // shows its 8 %, saves with a new memo alone and the book keeps its
  // amounts; reopened again, a new quantity saves at 8 % with the cash row
  // following.
  void aCashPurchaseAtATypedRateCorrectedTwice() {
    店 shop;
    仕込み();
    QCOMPARE(FUN設定値読込み("仕入の消費税計上既定値").trimmed(), "0");
    QString 番号;
    現金仕入先から仕入(shop, 番号, "8", "3,000|240");
    if (QTest::currentTestFailed()) return;
    const QStringList 仕訳 = {"5211|1111|1|3000", "1111|5211|-1|3240", "2115|1111|1|240"};
    QCOMPARE(仕訳行(番号), 仕訳);
    QCOMPARE(在庫行(番号), QStringList{"100001|10|3000|3240"});
    shop.答え.新着();

    const QString 書換 = 書換の問い(番号);
    毎日の入力(shop, Qt::Key_C);
    QWidget* b = 店::画面(閲覧画面);
    QVERIFY(b);
    QWidget* slip = 訂正を開く(b, 番号);
    QVERIFY(slip);
    QCOMPARE(要素(slip, "Txt課税率", 0)->text(), "8");
    QCOMPARE(要素(slip, "Txt税込額", 0)->text(), "3,240");
    QCOMPARE(要素(slip, "Txt金額欄", 1)->text() + "|" + 要素(slip, "Txt税金額欄", 1)->text(), "3,000|240");
    入力(部品<QLineEdit>(slip, "Txt摘要文"), "りんご仕入 訂正");
    QCOMPARE(焦点(), "Com保存");
    押して閉じる(slip, "Com保存");
    QCOMPARE(shop.答え.新着(), QStringList{書換});
    QCOMPARE(仕訳行(番号), 仕訳);
    QCOMPARE(在庫行(番号), QStringList{"100001|10|3000|3240"});
    QCOMPARE(行("SELECT 摘要文 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}), QStringList{"りんご仕入 訂正"});

    QCOMPARE(店::画面(閲覧画面), b);
    slip = 訂正を開く(b, 番号);
    QVERIFY(slip);
    入力(要素(slip, "Txt入出庫数", 0), "12");
    QCOMPARE(要素(slip, "Txt課税率", 0)->text(), "8");
    QCOMPARE(要素(slip, "Txt金額欄", 1)->text() + "|" + 要素(slip, "Txt税金額欄", 1)->text(), "3,600|288");
    キー(Qt::Key_End);
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt摘要文");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押して閉じる(slip, "Com保存");
    QCOMPARE(shop.答え.新着(), QStringList{書換});
    QCOMPARE(仕訳行(番号), (QStringList{"5211|1111|1|3600", "1111|5211|-1|3888", "2115|1111|1|288"}));
    QCOMPARE(在庫行(番号), QStringList{"100001|12|3600|3888"});
    QCOMPARE(不一致(), QStringList());
    月計点検();
  }

  // On a book whose sales post no tax by default, a credit sale whose tax
  // box the cashier ticks by hand (its invoice comment left empty first is
  // refused by that name); reopened through the journal browser it
  // shows its tax, saves with a new memo alone and the book keeps its
  // amounts; reopened again, a new quantity saves with its tax, the credit
  // row following.
  void aCreditSaleTickedByHandCorrectedTwice() {
    店 shop;
    仕込み();
    設定値書込み("売上の消費税計上既定値", "0");
    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    見出し("100001", true);
    auto* 税 = 部品<QCheckBox>(slip, "Check消費税計上");
    QVERIFY(税 && !税->isChecked());
    押す(税);
    QVERIFY(税->isChecked());
    desktop_input::クリック(要素(slip, "Txt型式", 0));
    読む(りんご);
    QCOMPARE(要素(slip, "Txt税込額", 0)->text(), "550");
    キー(Qt::Key_End);
    キー(Qt::Key_Down);
    QCOMPARE(焦点(), "Txt金額欄(1)");
    打つ("500");
    キー(Qt::Key_End);
    QCOMPARE(要素(slip, "Txt税金額欄", 1)->text(), "50");
    QCOMPARE(焦点(), "Txt摘要文");
    キー(Qt::Key_Return);
    // the invoice comment emptied (Home) is refused by its name
    QCOMPARE(焦点(), "Txt摘要文2");
    キー(Qt::Key_Home);
    QCOMPARE(文字(slip, "Txt摘要文2"), QString());
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    shop.答え.新着();
    押す(部品<QAbstractButton>(slip, "Com保存"));
    落ち着く();
    QCOMPARE(shop.答え.新着(), QStringList{"請求書ｺﾒﾝﾄの欄が未入力です"});
    QCOMPARE(焦点(slip), "Txt摘要文2");
    QVERIFY(仕訳番号一覧().isEmpty());
    入力(部品<QLineEdit>(slip, "Txt摘要文2"), "りんご");
    QCOMPARE(焦点(), "Com保存");
    押して閉じる(slip, "Com保存");
    const QString 番号 = 仕訳番号一覧().last();
    const QStringList 仕訳 = {"1121|4112|1|550", "4112|1121|-1|500", "2115|1121|-1|50"};
    QCOMPARE(仕訳行(番号), 仕訳);
    QCOMPARE(在庫行(番号), QStringList{"100001|-1|500|550"});
    shop.答え.新着();

    const QString 書換 = 書換の問い(番号);
    毎日の入力(shop, Qt::Key_C);
    QWidget* b = 店::画面(閲覧画面);
    QVERIFY(b);
    slip = 訂正を開く(b, 番号);
    QVERIFY(slip);
    QVERIFY(部品<QCheckBox>(slip, "Check消費税計上")->isChecked());
    QCOMPARE(要素(slip, "Txt税込額", 0)->text(), "550");
    QCOMPARE(要素(slip, "Txt金額欄", 1)->text() + "|" + 要素(slip, "Txt税金額欄", 1)->text(), "500|50");
    入力(部品<QLineEdit>(slip, "Txt摘要文"), "山田 訂正");
    QCOMPARE(焦点(), "Txt摘要文2");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押して閉じる(slip, "Com保存");
    QCOMPARE(shop.答え.新着(), QStringList{書換});
    QCOMPARE(仕訳行(番号), 仕訳);
    QCOMPARE(行("SELECT 摘要文 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}), QStringList{"山田 訂正"});

    QCOMPARE(店::画面(閲覧画面), b);
    slip = 訂正を開く(b, 番号);
    QVERIFY(slip);
    入力(要素(slip, "Txt入出庫数", 0), "3");
    QCOMPARE(要素(slip, "Txt税込額", 0)->text(), "1,650");
    QCOMPARE(要素(slip, "Txt金額欄", 1)->text() + "|" + 要素(slip, "Txt税金額欄", 1)->text(), "1,500|150");
    押して閉じる(slip, "Com保存");
    QCOMPARE(shop.答え.新着(), QStringList{書換});
    QCOMPARE(仕訳行(番号), (QStringList{"1121|4112|1|1650", "4112|1121|-1|1500", "2115|1121|-1|150"}));
    QCOMPARE(在庫行(番号), QStringList{"100001|-3|1500|1650"});
    QCOMPARE(不一致(), QStringList());
    月計点検();
  }

  // The data folder's disk is full (no byte left, or no inode with bytes
  // free), then read-only: each save is refused with the cause and the
  // folder, the sale stays on the slip, the error report is printed once for
  // each cause; once the cause is gone the same slip saves.
  void aSaleRefusedByTheDiskSavesOnceTheCauseIsGone_data() {
    QTest::addColumn<bool>("inodes");  // what the disk has none of
    QTest::newRow("no byte left") << false;
    QTest::newRow("no inode left") << true;
  }
  void aSaleRefusedByTheDiskSavesOnceTheCauseIsGone() {
    QFETCH(bool, inodes);
    店 shop;
    仕込み();
    const QString 帳簿 = shop.データフォルダ() + "財務.MDB";
    共通接続.close();
    std::optional<testsupport::小領域> 小(std::in_place, shop.データフォルダ(), testsupport::小領域::小さな, 8 << 20,
                                         inodes ? 1024 : 0);
    共通接続.open(帳簿);
    小領域必須(*小);
    QVERIFY(inodes ? 小->索引を詰める(0) : 小->詰める(0));
    if (inodes) QVERIFY(小->空き() > (1 << 20));

    shop.答え.新着();
    毎日の入力(shop, Qt::Key_2);
    QPointer<QWidget> slip = 店::画面(伝票画面);
    QVERIFY(slip);
    見出し("100000", true);
    for (const QString& b : {りんご, みかん, バナナ}) 読む(b);
    QCOMPARE(文字(slip, "Lbl税込合計"), "1,045");
    待ち受け change("会計_つり銭計算", [&](QWidget*) {
      打つ("2000");
      キー(Qt::Key_Return);
      キー(Qt::Key_End);
    });
    入力(要素(slip, "Txt金額欄", 0), QString(), Qt::Key_F11);
    QVERIFY(change.済み());
    QCOMPARE(要素(slip, "Txt金額欄", 0)->text(), "950");
    const QStringList 前 = 仕訳番号一覧();
    auto 報告書数 = [&] {
      int n = 0;
      for (const QString& t : 印字(shop, 通常プリンター)) n += t == "[ エラー報告書 ]";
      return n;
    };
    auto 拒否 = [&](const QString& 原因) {
      const qsizetype 既 = shop.答え.本文一覧().size();
      押す(部品<QAbstractButton>(slip, "Com保存"));
      QTRY_VERIFY_WITH_TIMEOUT(shop.答え.本文一覧().size() >= 既 + 2, 10000);
      const QStringList 文 = shop.答え.新着();
      QCOMPARE(文.value(0), 確認文("現金売上 の 売上\r\rの保存をします"));
      QCOMPARE(文.size(), 2);
      QVERIFY2(文[1].contains(原因), qPrintable(文[1]));
      QVERIFY2(文[1].contains("[ " + shop.データフォルダ() + " ]"), qPrintable(文[1]));
      QVERIFY2(文[1].contains("入力内容は 画面に 残っています。\r\n原因を 取り除いてから もう一度 保存して下さい。"),
               qPrintable(文[1]));
      落ち着く();
      QVERIFY(slip);
      QCOMPARE(文字(slip, "Lbl税込合計"), "1,045");
      QCOMPARE(仕訳番号一覧(), 前);
    };
    拒否("ディスクの 空きが 足りないため 書き込めません");
    if (QTest::currentTestFailed()) return;
    拒否("ディスクの 空きが 足りないため 書き込めません");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(報告書数(), 1);

    小->空ける();
    std::optional<testsupport::小領域> 読専(std::in_place, shop.データフォルダ(), testsupport::小領域::読取専用);
    小領域必須(*読専);
    拒否("読み取り専用のため 書き込めません");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(報告書数(), 2);

    読専.reset();
    押して閉じる(slip, "Com保存");
    const QStringList 後 = 仕訳番号一覧();
    QCOMPARE(後.size(), 前.size() + 1);
    QCOMPARE(仕訳行(後.last()), (QStringList{"1111|4111|1|1045", "4111|1111|-1|950", "2115|1111|-1|95"}));
    保存後(shop, 後.last(), {確認文("現金売上 の 売上\r\rの保存をします")});
    QCOMPARE(不一致(), QStringList());
  }
};

ACCEPTANCE_MAIN(TestCounterDay)
#include "tst_counter_day.moc"
