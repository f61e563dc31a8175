// The invoice run through the real main window: the invoice screen from the
// menu bar on the balance list, a closing day typed into its choice, the
// listed customers walked with PageDown, the balance list printed, and a
// receipt started for the shown customer.
#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>

#include "common/globals.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/byte_receivers.h"
#include "tests/support/cups_queues.h"
#include "platform/print_queue.h"
#include "platform/ui/grid.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

// The design screen from the menu bar: the standard colours, saved; whether
// it asked and went.
bool 標準色で保存(店& shop) {
  待ち受け w("設定_請求書デザイン", [](QWidget* d) {
    押す(部品<QAbstractButton>(d, "Comカラー標準"));
    押す(部品<QAbstractButton>(d, "Com保存"));
  });
  shop.メニュー("mnu請求書デザイン変更");
  return w.済み() && shop.答え.新着() == QStringList{"設定値を保存します"};
}

// Customers on account and the credit sales of a month before the working one.
void 売掛帳() {
  値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 締日, 新住所, 訪問順) VALUES "
    "('100001', 'ﾔﾏﾀﾞ', '山田', '20', '東京都', 2), ('100002', 'ｻﾄｳ', '佐藤', '20', '大阪府', 1), "
    "('100003', 'ｽｽﾞｷ', '鈴木', '10', '京都府', 3)");
  int n = 0;
  for (const auto& [id, 額] : {std::pair{"100001", 1100}, {"100002", 2200}, {"100003", 3300}}) {
    const QString 番号 = QStringLiteral("0000%1").arg(9000 + ++n);
    値("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, '2026/04/05', '202604')", {番号});
    値("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, ?, '', '202604')", {番号, QString(id)});
    値("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
      "(?, ?, ?, 1, ?, '202604'), (?, ?, ?, -1, ?, '202604')",
      {番号, 売掛金科目ID, 掛売上科目ID, 額, 番号, 掛売上科目ID, 売掛金科目ID, 額});
  }
}

// 件数 credit sales of 佐藤 (100002) on the first day of the month after the
// working one, which the automatic period of the starter book shows; memo
// "第n回", numbers from 00009200.
void 五月の売上(int 件数) {
  for (int i = 0; i < 件数; ++i) {
    const QString 番号 = QStringLiteral("%1").arg(9200 + i, 8, 10, QChar('0'));
    値("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, '2026/05/01', '202605')", {番号});
    値("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, '100002', ?, '202605')",
      {番号, QStringLiteral("第%1回").arg(i + 1)});
    値("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
      "(?, ?, ?, 1, 100, '202605'), (?, ?, ?, -1, 100, '202605')",
      {番号, 売掛金科目ID, 掛売上科目ID, 番号, 掛売上科目ID, 売掛金科目ID});
  }
}

// The customers on account of 売掛帳 in the invoice screen's balance list,
// opened from the menu bar; nothing asked yet.
QWidget* 売掛一覧(店& shop) {
  売掛帳();
  shop.メニュー("mnu請求書売掛一覧");
  QWidget* s = 店::画面("各_請求書");
  shop.答え.新着();
  return s;
}

QString 摘要(const QString& 番号) {
  return 値("SELECT 摘要文 FROM 売掛元帳 WHERE 仕訳番号 = ?", {番号}).toString();
}

// The edit view's cell of the grid row i (0 to 60).
QLineEdit* 行の欄(QWidget* s, const char* 名, int i) {
  for (QLineEdit* e : s->findChildren<QLineEdit*>(QString::fromUtf8(名)))
    if (e->property("Index").toInt() == i) return e;
  return nullptr;
}

QStringList 一覧(QWidget* s) {
  auto* g = 部品<FlexGrid>(s, "MSHFlexGrid1");
  QStringList r;
  for (int i = 1; g && i < g->Rows(); ++i) r << g->TextMatrix(i, 1) + " " + g->TextMatrix(i, 3).trimmed();
  return r;
}

}  // namespace

class TestInvoiceRun : public QObject {
  Q_OBJECT
 private slots:
  void closingDayListWalkAndReceipt() {
    店 shop;
    売掛帳();
    shop.メニュー("mnu請求書売掛一覧");
    QWidget* s = 店::画面("各_請求書");
    QVERIFY2(s, qPrintable(状況()));
    QCOMPARE(部品<QLabel>(s, "Lblタイトル")->text(), QString("売掛金残高一覧"));
    QCOMPARE(一覧(s), (QStringList{"100002 2,200", "100001 1,100", "100003 3,300"}));

    // The closing day typed into its choice and Enter: the 20th's customers.
    auto* 締日 = 部品<QComboBox>(s, "Combo締め日指定");
    QTest::mouseClick(締日->lineEdit(), Qt::LeftButton);
    締日->lineEdit()->selectAll();
    打つ("20");
    キー(Qt::Key_Return);
    QCOMPARE(一覧(s), (QStringList{"100002 2,200", "100001 1,100"}));
    QCOMPARE(部品<QComboBox>(s, "Combo終了日")->currentText(), QString("20"));
    QCOMPARE(部品<QLabel>(s, "Lbl集計額")->text(), QString("3,300"));

    // Printed: one page for the 20th's customers.
    押す(部品<QAbstractButton>(s, "Com画面頁印刷"));
    QCOMPARE(shop.答え.新着(), QStringList{"締め日が 20日の　顧客の\r\r売掛残高一覧表を印刷します "});
    QStringList 紙;
    for (const auto& k : shop.印刷(通常プリンター)->一覧)
      if (k.種類 == printing::記録::文字) 紙 << k.文字列;
    QVERIFY2(紙.contains("売掛け残高一覧表") && 紙.contains("佐藤") && 紙.contains("山田") && !紙.contains("鈴木"),
             qPrintable(紙.join("|")));

    // PageDown walks the list; past its end a beep and no change.
    auto* 顧客ID = 部品<QLineEdit>(s, "Txt顧客ID");
    キー(Qt::Key_PageDown);
    QCOMPARE(顧客ID->text(), QString("100002"));
    QCOMPARE(部品<QLineEdit>(s, "Txt氏名")->text(), QString("佐藤"));
    キー(Qt::Key_PageDown);
    QCOMPARE(顧客ID->text(), QString("100001"));
    QCOMPARE(部品<QLabel>(s, "Lbl_NO")->text(), QString("2"));
    キー(Qt::Key_PageDown);
    QCOMPARE(顧客ID->text(), QString("100001"));

    // A receipt for the shown customer: the voucher opens on 山田, who cannot be changed.
    押す(部品<QAbstractButton>(s, "Com売掛入金"));
    QWidget* v = 店::画面("会計_売掛買掛処理");
    QVERIFY2(v, qPrintable(状況()));
    QCOMPARE(現在処理項目, QString("売掛入金"));
    auto* かな = 部品<QLineEdit>(v, "Txtかな名");
    QVERIFY(!かな->isEnabled());
    QVERIFY2(部品一覧(v).contains("山田") || かな->text() == "ﾔﾏﾀﾞ", qPrintable(部品一覧(v)));
  }

  // One customer's invoice from the menu: drawn on the invoice view and
  // printed to a PDF file through the built-in printer of the invoice role.
  void oneInvoiceToPdf() {
    店 shop;
    売掛帳();
    // The built-in printer beside the workstation's two, as on a machine that has it.
    printing::内蔵PDF設定(true);
    プリンター名保存(通常プリンター, printing::内蔵PDF名, 通常プリンター, 通常プリンター, 通常プリンター, レシートプリンター);
    shop.メニュー("mnu請求書売掛一覧");
    QWidget* s = 店::画面("各_請求書");
    QVERIFY2(s, qPrintable(状況()));
    キー(Qt::Key_PageDown);
    QCOMPARE(部品<QLineEdit>(s, "Txt顧客ID")->text(), QString("100002"));
    QCOMPARE(部品<QLabel>(s, "Lblタイトル")->text(), QString("請  求  書"));
    // The customer's ID and the key back to the list read whole, and the
    // view's scroll bar and buttons stand clear of the panel on the right.
    auto* 顧客ID = 部品<QLineEdit>(s, "Txt顧客ID");
    QVERIFY(QFontMetrics(顧客ID->font()).horizontalAdvance(顧客ID->text()) + 6 <= 顧客ID->width());
    auto* 戻り = 部品<QLabel>(s, "Label3");
    QVERIFY(QFontMetrics(戻り->font()).horizontalAdvance(戻り->text()) <= 戻り->contentsRect().width());
    const int 枠左 = 部品<QWidget>(s, "Frm操作枠")->x();
    for (const char* n : {"VScroll1", "Comプレビュー"})
      QVERIFY2(部品<QWidget>(s, n)->geometry().right() < 枠左 + 2, n);
    // The first page picture (the one without an index) carries the drawing.
    QLabel* 頁 = nullptr;
    for (QLabel* l : s->findChildren<QLabel*>("Picture1"))
      if (!l->property("Index").isValid()) 頁 = l;
    QVERIFY(頁 && !頁->pixmap().isNull() && 頁->isVisible());

    押す(部品<QAbstractButton>(s, "Com画面頁印刷"));
    const QStringList 問い = shop.答え.新着();
    QCOMPARE(問い.value(0), QString("佐藤 の請求書を印刷します "));
    const QString フォルダ = printing::PDFフォルダ();
    const QStringList 出力 = QDir(フォルダ).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(出力.size(), 1);
    QVERIFY2(問い.contains("印刷内容を次のファイルに保存しました。\r\r" + フォルダ + 出力.first()), qPrintable(問い.join("|")));
    const QList<QSizeF> 寸法 = testsupport::PDF頁寸法(フォルダ + 出力.first());
    QCOMPARE(寸法.size(), 1);
    QVERIFY(testsupport::ほぼ同じ(寸法.first(), QSizeF(595, 842)));
    // Nothing was printed on the main printer.
    QVERIFY(shop.印刷(通常プリンター)->文字一覧().isEmpty());
  }

  // A message for one customer, then every listed customer's invoice on the
  // invoice printer: only that customer's invoice carries it.
  void printAllWithAMessage() {
    店 shop;
    売掛帳();
    値("UPDATE MT_顧客台帳 SET 郵便番号 = '1234567' WHERE 顧客ID = '100001'");
    shop.メニュー("mnu請求書売掛一覧");
    QWidget* s = 店::画面("各_請求書");
    QVERIFY2(s, qPrintable(状況()));
    キー(Qt::Key_PageDown);
    QCOMPARE(部品<QLineEdit>(s, "Txt顧客ID")->text(), QString("100002"));
    {
      待ち受け w("各_請求書個別メッセージ作成", [](QWidget* d) {
        部品<QPlainTextEdit>(d, "Txtメッセージ")->setFocus();
        打つ("佐藤様 いつもありがとうございます");
        押す(部品<QAbstractButton>(d, "Com完了"));
      });
      押す(部品<QAbstractButton>(s, "Com個別メッセージ編集"));
      QVERIFY(w.済み());
    }
    QVERIFY(部品<QLabel>(s, "Picture個別MSG")->isVisible());
    shop.答え.新着();
    押す(部品<QAbstractButton>(s, "Com全員分印刷"));
    QCOMPARE(shop.答え.新着().value(0), QString("全員の　請求書を印刷します "));
    QList<QStringList> 文書;
    for (const auto& k : shop.印刷(通常プリンター)->一覧) {
      if (k.種類 == printing::記録::文書開始) 文書 << QStringList{};
      else if (k.種類 == printing::記録::文書破棄 && !文書.isEmpty()) 文書.removeLast();
      else if (k.種類 == printing::記録::文字 && !文書.isEmpty()) 文書.last() << k.文字列.trimmed();
    }
    QCOMPARE(文書.size(), 3);
    for (const QStringList& d : 文書) {
      QCOMPARE(d.contains("佐藤様 いつもありがとうございます"), d.join('|').contains("佐藤"));
      // The postal line only on the invoice of the customer who has a code.
      QCOMPARE(d.join('|').contains("〒"), d.contains("山田  様"));
      QCOMPARE(d.contains("〒 123-4567"), d.contains("山田  様"));
    }
  }

  // A design saved between two runs of every listed customer's invoice, the
  // invoice screen open all along: the first run draws its frames in the
  // old colour, the second in the new.
  void aDesignSavedBetweenTwoRunsShowsInTheNext() {
    店 shop;
    売掛帳();
    shop.メニュー("mnu請求書売掛一覧");
    QWidget* s = 店::画面("各_請求書");
    QVERIFY2(s, qPrintable(状況()));
    // the frames' colours of one run, after the question it asks
    auto 一回 = [&] {
      const qsizetype 前 = shop.印刷(通常プリンター)->一覧.size();
      shop.答え.新着();
      押す(部品<QAbstractButton>(s, "Com全員分印刷"));
      QSet<int> 色;
      if (shop.答え.新着().value(0) != QString("全員の　請求書を印刷します ")) return 色;
      const auto& l = shop.印刷(通常プリンター)->一覧;
      for (qsizetype i = 前; i < l.size(); ++i)
        if (l[i].種類 == printing::記録::箱) 色 << l[i].書式.色;
      return 色;
    };
    const QSet<int> 一回目 = 一回();
    QVERIFY2(一回目.contains(0) && !一回目.contains(8041728), qPrintable(状況()));
    QVERIFY(標準色で保存(shop));
    QVERIFY(一回().contains(8041728));
  }

  // The edit view from the invoice view: the receivable memo reworded in its cell.
  void editViewRewordsAMemo() {
    店 shop;
    売掛帳();
    // A sale on the first day of the month after the working one, which the
    // automatic period of the starter book's month areas shows.
    const QString 番号 = "00009100";
    値("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, '2026/05/01', '202605')", {番号});
    値("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, '100002', '', '202605')", {番号});
    値("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
      "(?, ?, ?, 1, 500, '202605'), (?, ?, ?, -1, 500, '202605')",
      {番号, 売掛金科目ID, 掛売上科目ID, 番号, 掛売上科目ID, 売掛金科目ID});
    shop.メニュー("mnu請求書売掛一覧");
    QWidget* s = 店::画面("各_請求書");
    QVERIFY2(s, qPrintable(状況()));
    キー(Qt::Key_PageDown);
    押す(部品<QAbstractButton>(s, "Comプレビュー"));
    QCOMPARE(部品<QAbstractButton>(s, "Comプレビュー")->text(), QString("通常画面へ"));
    QLineEdit* 欄 = nullptr;
    for (QLineEdit* e : s->findChildren<QLineEdit*>("Txt摘要文"))
      if (e->property("Index").toInt() == 1) 欄 = e;
    QVERIFY(欄);
    QTest::mouseClick(欄, Qt::LeftButton);
    QVERIFY2(QApplication::focusWidget() == 欄, qPrintable(状況()));
    欄->selectAll();
    打つ("四月分 お買上げ");
    押す(部品<QAbstractButton>(s, "Comプレビュー"));
    QCOMPARE(db::scalar(共通接続, "SELECT 摘要文 FROM 売掛元帳 WHERE 仕訳番号 = '00009100'").toString(),
             QString("四月分 お買上げ"));
  }

  // Typing in a row of the edit view, then the mouse wheel turned on the
  // rows' scroll bar before the cell is left (the bar takes no focus): the
  // typed text is stored on its own row, and the rows move on with nothing
  // written into the others.
  void typedTextSurvivesAScroll() {
    店 shop;
    売掛帳();
    五月の売上(40);
    shop.メニュー("mnu請求書売掛一覧");
    QWidget* s = 店::画面("各_請求書");
    QVERIFY2(s, qPrintable(状況()));
    キー(Qt::Key_PageDown);
    QCOMPARE(部品<QLineEdit>(s, "Txt顧客ID")->text(), QString("100002"));
    押す(部品<QAbstractButton>(s, "Comプレビュー"));
    QLineEdit* 欄 = 行の欄(s, "Txt摘要文", 1);
    QVERIFY(欄);
    QCOMPARE(欄->text(), QString("第1回"));
    desktop_input::クリック(欄);
    QVERIFY2(QApplication::focusWidget() == 欄, qPrintable(状況()));
    キー(Qt::Key_A, Qt::ControlModifier);
    打つ("五月分 初回");
    auto* 棒 = 部品<QScrollBar>(s, "VScrollH");
    QVERIFY(棒->maximum() > 0);
    // On its left edge, which the operation panel leaves in sight.
    desktop_input::ホイール(棒, 1, QPoint(3, 棒->height() / 2));
    const int v = 棒->value();
    QVERIFY(v > 0);
    QCOMPARE(摘要("00009200"), QString("五月分 初回"));
    for (int i = 1; i <= v + 1; ++i)
      QCOMPARE(摘要(QStringLiteral("%1").arg(9200 + i, 8, 10, QChar('0'))), QStringLiteral("第%1回").arg(i + 1));
    // The grid now starts at row v; row 1 stays what was typed.
    QCOMPARE(行の欄(s, "Txt摘要文", 0)->text(), v == 1 ? QString("五月分 初回") : QStringLiteral("第%1回").arg(v));
    QCOMPARE(行の欄(s, "Txt摘要文", 1)->text(), QStringLiteral("第%1回").arg(v + 1));
    QVERIFY2(QApplication::focusWidget() == 部品<QWidget>(s, "Comキャンセル"), qPrintable(状況()));
  }

  // Home from the edit view back to the balance list, then the tax box
  // ticked there: the list stays in front, with no empty edit pane over it;
  // the next customer opens in the edit view again.
  void listAfterTheEditView() {
    店 shop;
    売掛帳();
    shop.メニュー("mnu請求書売掛一覧");
    QWidget* s = 店::画面("各_請求書");
    QVERIFY2(s, qPrintable(状況()));
    キー(Qt::Key_PageDown);
    押す(部品<QAbstractButton>(s, "Comプレビュー"));
    auto* 行欄 = 部品<QWidget>(s, "PictureH0");
    auto* 格子 = 部品<FlexGrid>(s, "MSHFlexGrid1");
    QVERIFY(行欄->isVisible());
    // The list in front: what lies at the middle of its place is the grid.
    auto 一覧が前 = [&] {
      QWidget* w = s->childAt(格子->geometry().center());
      return 格子->isVisible() && w && (w == 格子 || 格子->isAncestorOf(w));
    };
    キー(Qt::Key_Home);
    QCOMPARE(部品<QLabel>(s, "Lblタイトル")->text(), QString("売掛金残高一覧"));
    QVERIFY(一覧が前());
    desktop_input::クリック(部品<QCheckBox>(s, "Check商品税込表示"));
    QVERIFY(部品<QCheckBox>(s, "Check商品税込表示")->isChecked());
    QVERIFY2(一覧が前(), qPrintable(状況()));
    QCOMPARE(部品<QLabel>(s, "Lblタイトル")->text(), QString("売掛金残高一覧"));
    QCOMPARE(一覧(s), (QStringList{"100002 2,200", "100001 1,100", "100003 3,300"}));
    キー(Qt::Key_PageDown);
    QCOMPARE(部品<QLineEdit>(s, "Txt顧客ID")->text(), QString("100002"));
    QVERIFY(行欄->isVisible() && !格子->isVisible());
    QCOMPARE(部品<QAbstractButton>(s, "Comプレビュー")->text(), QString("通常画面へ"));
  }

  // The next billing period from the screen: a free period, the start month
  // chosen as the month after the working one, and
  // the end follows it; the list and the invoice then run to that month.
  // Every listed customer's invoice printed from there leaves the list as
  // it was.
  void nextPeriodFromTheScreen() {
    店 shop;
    売掛帳();
    値("INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) "
      "SELECT '202605', 処理年度, 決算月日, 締切法 FROM 各月度の締日税率年度 WHERE 処理年月 = '202604'");
    最新処理年月 = "202605";
    const QString 番号 = "00009300";
    値("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, '2026/05/15', '202605')", {番号});
    値("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, '100002', '', '202605')", {番号});
    値("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
      "(?, ?, ?, 1, 700, '202605'), (?, ?, ?, -1, 700, '202605')",
      {番号, 売掛金科目ID, 掛売上科目ID, 番号, 掛売上科目ID, 売掛金科目ID});
    shop.メニュー("mnu請求書売掛一覧");
    QWidget* s = 店::画面("各_請求書");
    QVERIFY2(s, qPrintable(状況()));
    auto* 締日 = 部品<QComboBox>(s, "Combo締め日指定");
    desktop_input::クリック(締日->lineEdit());
    キー(Qt::Key_A, Qt::ControlModifier);
    打つ("自由");
    キー(Qt::Key_Return);
    auto* 終了月 = 部品<QComboBox>(s, "Combo終了年月");
    QVERIFY(終了月->isEnabled());
    const QString 四月 = 終了月->currentText();
    auto* 開始月 = 部品<QComboBox>(s, "Combo開始年月");
    QCOMPARE(開始月->currentText(), 四月);
    shop.答え.新着();
    // The start month's list (the months after the first journal's) opened
    // from the keyboard, its entry taken with Enter.
    desktop_input::クリック(開始月->lineEdit());
    キー(Qt::Key_Down, Qt::AltModifier);
    キー(Qt::Key_Return);
    QCOMPARE(開始月->currentText(), QString("R08 05"));
    QCOMPARE(shop.答え.新着(), QStringList{});
    QCOMPARE(終了月->currentText(), QString("R08 05"));
    // The list runs to the end of May: 佐藤 owes the May sale too.
    QCOMPARE(一覧(s), (QStringList{"100002 2,900", "100001 1,100", "100003 3,300"}));
    QCOMPARE(部品<QLabel>(s, "Lbl集計額")->text(), QString("7,300"));

    // Every listed customer printed from the list: the list stays.
    押す(部品<QAbstractButton>(s, "Com全員分印刷"));
    QCOMPARE(shop.答え.新着().value(0), QString("全員の　請求書を印刷します "));
    QCOMPARE(部品<QLabel>(s, "Lblタイトル")->text(), QString("売掛金残高一覧"));
    QCOMPARE(部品<QLineEdit>(s, "Txt顧客ID")->text(), QString());
    QCOMPARE(部品<QLabel>(s, "Lbl_NO")->text(), QString("0"));
    QVERIFY(部品<FlexGrid>(s, "MSHFlexGrid1")->isVisible());
    QVERIFY(部品<QLabel>(s, "Lbl集計額")->isVisible());
    QCOMPARE(一覧(s), (QStringList{"100002 2,900", "100001 1,100", "100003 3,300"}));

    // 佐藤's invoice of the period that ends in May carries the May sale.
    キー(Qt::Key_PageDown);
    QCOMPARE(部品<QLineEdit>(s, "Txt顧客ID")->text(), QString("100002"));
    QVERIFY2(部品<QLabel>(s, "Label終了年月日")->text().startsWith("2026/05/"), qPrintable(状況()));
  }

  // Every listed customer's invoice to an office printer that takes the
  // first and is slow to print it, then pressed again: one question for the
  // run, naming the customers whose invoices still wait; answered no,
  // nothing more is queued, answered yes, each is queued once more.
  void runPressedAgainAsksOnceByCustomer_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("jobsAfter");
    QTest::newRow("not again") << int(msgbox::vbNo) << 3;
    QTest::newRow("again") << int(msgbox::vbYes) << 6;
  }
  void runPressedAgainAsksOnceByCustomer() {
    QFETCH(int, answer);
    QFETCH(int, jobsAfter);
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    testsupport::読まない受信 受け手;
    QVERIFY(受け手.ok());
    const QString q =
        testsupport::不通待ち行列作成("inv-slow", "socket://127.0.0.1:" + QString::number(受け手.ポート()));
    const testsupport::待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    店 shop([&] { プリンター名保存(q, q, q, q, q, {}); }, 印刷先::システム);
    QWidget* s = 売掛一覧(shop);
    QVERIFY2(s, qPrintable(状況()));
    押す(部品<QAbstractButton>(s, "Com全員分印刷"));
    QCOMPARE(shop.答え.新着(), QStringList{"全員の　請求書を印刷します "});
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::ジョブ一覧(q).size(), qsizetype(3), 30000);
    QCOMPARE(testsupport::未完了ジョブ一覧(q).size(), qsizetype(3));

    shop.答え.規則("前の 印刷が まだ 終わっていません", answer);
    押す(部品<QAbstractButton>(s, "Com全員分印刷"));
    QCOMPARE(shop.答え.新着(), (QStringList{"全員の　請求書を印刷します ",
                                         "前の 印刷が まだ 終わっていません。\r\r請求書 佐藤 様\r請求書 山田 様\r"
                                         "請求書 鈴木 様\r\rもう一度 印刷しますか"}));
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(jobsAfter));
  }

  // Every listed customer's invoice to an office printer that dies while it
  // prints the first: one word when the run ends, naming the invoices that
  // wait in the queue and the one the printer had; pressed again, the
  // repeat question names them all and No queues nothing; the printer back,
  // the two waiting invoices come out on A4, each once.
  void officePrinterLostDuringTheRunIsSaidOnce() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): run under tests/support/cupsd.sh");
    QTemporaryDir dir;
    // The printer prints its first job for a second, then its power is cut.
    const QString 死ぬ = testsupport::事務所プリンター::手順(dir.filePath("dies.sh"), "sleep 1\nkill -9 $PPID\n");
    QVERIFY(!死ぬ.isEmpty());
    testsupport::事務所プリンター 機(dir.filePath("printer"));
    if (!機.起動(死ぬ)) QSKIP("no driverless printer (ippeveprinter)");
    const QString q = 機.待ち行列作成("inv-lost");
    const testsupport::待ち行列片付け 片付け{{q}};
    QVERIFY(!q.isEmpty());
    店 shop([&] { プリンター名保存(q, q, q, q, q, {}); }, 印刷先::システム);
    QWidget* s = 売掛一覧(shop);
    QVERIFY2(s, qPrintable(状況()));
    押す(部品<QAbstractButton>(s, "Com全員分印刷"));
    // Whether the first invoice is still the printer's when the run ends is
    // CUPS's word, which its backend may already have turned into done on a
    // loaded machine: then it goes unsaid, and is not asked for again.
    const QString 待つ分 = "プリンター [ " + q + " ] に つながりません。\r電源と 接続を 確かめて下さい\r\r"
                          "次の 文書は まだ 印刷されていません。\r\r請求書 山田 様\r請求書 鈴木 様\r\r"
                          "印刷は 待ち行列に 残っていて、つながると 始まります";
    const QString 届いた分 = "\r\r次の 文書は プリンターに 届いた後 つながらなくなりました。印刷されたか 確かめて下さい\r\r"
                            "請求書 佐藤 様";
    const QStringList 案内 = shop.答え.新着();
    QCOMPARE(案内.size(), qsizetype(2));
    QCOMPARE(案内[0], QString("全員の　請求書を印刷します "));
    QVERIFY2(案内[1] == 待つ分 + 届いた分 || 案内[1] == 待つ分, qPrintable(案内[1]));
    const qsizetype 未完了 = testsupport::未完了ジョブ一覧(q).size();
    QVERIFY2(未完了 == 3 || 未完了 == 2, qPrintable(QString::number(未完了)));

    // Pressed again while the printer is still off: the repeat question; or,
    // where the backend already says it cannot reach the printer, the
    // printer check's word before anything is drawn. No to either.
    shop.答え.規則("前の 印刷が まだ 終わっていません", msgbox::vbNo);
    shop.答え.規則("請求書用 プリンターが異常です", msgbox::vbNo);
    押す(部品<QAbstractButton>(s, "Com全員分印刷"));
    const QString 問い = shop.答え.新着().value(1);
    QVERIFY2(問い == "前の 印刷が まだ 終わっていません。\r\r請求書 佐藤 様\r請求書 山田 様\r請求書 鈴木 様\r\rもう一度 印刷しますか" ||
                 問い == "前の 印刷が まだ 終わっていません。\r\r請求書 山田 様\r請求書 鈴木 様\r\rもう一度 印刷しますか" ||
                 問い == "請求書用 プリンターが異常です 点検して下さい\r\rプリンター [ " + q +
                             " ] に つながりません。\r電源と 接続を 確かめて下さい\r\r点検OKなら はいを 押して下さい\r\r"
                             "印刷中止なら いいえを 押して下さい",
             qPrintable(問い));
    QCOMPARE(testsupport::ジョブ一覧(q).size(), qsizetype(3));

    QVERIFY(機.起動(QStringLiteral("/bin/true"), dir.filePath("back")));
    // The backend tries again after some ten seconds at most; generous for
    // a loaded machine.
    QTRY_COMPARE_WITH_TIMEOUT(testsupport::未完了ジョブ一覧(q).size(), qsizetype(0), 90000);
    const QStringList 届いた = 機.受取文書();
    QCOMPARE(届いた.size(), qsizetype(2));
    for (const QString& f : 届いた) {
      const QList<QSizeF> 頁 = testsupport::pdfinfo頁寸法(f);
      QCOMPARE(頁.size(), qsizetype(1));
      QVERIFY2(testsupport::ほぼ同じ(頁.first(), QSizeF(595, 842)), qPrintable(f));
    }
  }

  // The design screen from the menu bar: a preset, saved.
  void designFromTheMenu() {
    店 shop;
    QVERIFY(標準色で保存(shop));
    QCOMPARE(FUN設定値読込み("請求書枠色"), QString("8041728"));
    QVERIFY(!店::画面("設定_請求書デザイン") || !店::画面("設定_請求書デザイン")->isVisible());
  }
};

ACCEPTANCE_MAIN(TestInvoiceRun)
#include "tst_invoice_run.moc"
