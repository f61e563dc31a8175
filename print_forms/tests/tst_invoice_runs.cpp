#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include "books/ui/journal_browser_calls.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/printing.h"
#include "platform/ui/grid.h"
#include "print_forms/tests/invoice_goods_fixture.h"
#include "print_forms/quote_printing.h"
#include "print_forms/ui/invoice_message_dialog.h"
#include "print_forms/ui/invoice_screen.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace invoice_fixture;
using printing::記録;

namespace {

// The book cut down to three listed customers, with a main and an invoice printer.
struct 三人帳簿 : 商品帳簿 {
  std::shared_ptr<printing::記録プリンター一覧> 機;
  std::shared_ptr<printing::システムプリンター> 元;
  三人帳簿() {
    実行("DELETE FROM 売掛元帳 WHERE 顧客ID NOT IN ('100031', '100005', '100020')");
    機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主機", "請求機"}, "主機");
    元 = printing::システムプリンター設定(機);
    主プリンター名 = "主機";
    プリンター名保存("主機", "請求機", "", "", "", "");
    主プリンター設定();
  }
  ~三人帳簿() { printing::システムプリンター設定(元); }
  printing::記録出力先& 記録先(const QString& 名) { return *機->記録先(名); }
};

// The documents a recording printer kept, each as its texts.
QList<QStringList> 文書一覧(const printing::記録出力先& p) {
  QList<QStringList> r;
  for (const 記録& k : p.一覧) {
    if (k.種類 == 記録::文書開始) r << QStringList{};
    else if (k.種類 == 記録::文字 && !r.isEmpty()) r.last() << k.文字列.trimmed();
    else if (k.種類 == 記録::文書破棄 && !r.isEmpty()) r.removeLast();  // the probe's
  }
  return r;
}

void 顧客を開く(InvoiceScreen& s, const QString& id) {
  const int i = s.FUN売掛残有者NO算出(id);
  QVERIFY(i > 0);
  emit s.MSHFlexGrid1->mouseDown(Qt::LeftButton, i, 1);
  QCOMPARE(s.Txt顧客ID->text(), id);
}

// Writes the message in the dialog the screen opens and leaves it by 完了
// (or by its close box).
void 書いて閉じる(const QString& 文, bool 完了) {
  testsupport::開いたら<InvoiceMessageDialog>([文, 完了](InvoiceMessageDialog* d) {
    d->Txtメッセージ->setPlainText(文);
    d->Comboサイズ->setEditText("14");
    if (完了) d->Com完了->click();
    else d->close();
  });
}

}  // namespace

class TestInvoiceRuns : public QObject {
  Q_OBJECT
  std::unique_ptr<三人帳簿> b;

 private slots:
  void init() {
    b = std::make_unique<三人帳簿>();
    InvoiceMessageDialog::確定結果.clear();
  }
  void cleanup() { b.reset(); }

  // Customer, copy, next: six documents, each with its own customer's message.
  void printAllWithCopies() {
    testsupport::MsgResponder msg;
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    QCOMPARE(s.売掛残有者数, 3);
    s.Check請求書控え発行->setChecked(true);
    for (int i = 1; i <= 3; ++i) {
      顧客を開く(s, s.売掛残有者ID[i]);
      書いて閉じる("お客様" + QString::number(i) + "へ", true);
      s.Com個別メッセージ編集->click();
      QCOMPARE(s.個別メッセージ文[i], "お客様" + QString::number(i) + "へ");
    }
    QCOMPARE(s.個別メッセージサイズ[2], 14.0f);
    msg.答え({msgbox::vbYes});
    s.Com全員分印刷->click();
    QCOMPARE(msg.本文一覧().value(0), QString("全員の　請求書を印刷します "));
    QCOMPARE(msg.記録().value(0).形式, msgbox::vbYesNo | msgbox::vbExclamation);
    const QList<QStringList> d = 文書一覧(b->記録先("請求機"));
    QCOMPARE(d.size(), 6);
    for (int k = 0; k < 6; ++k) {
      const int i = k / 2 + 1;
      const QString 名 = FUN顧客名取得(s.売掛残有者ID[i]);
      QVERIFY2(d[k].join('\n').contains(名), qPrintable(名));
      QCOMPARE(d[k].count("お客様" + QString::number(i) + "へ"), 1);
      QVERIFY(d[k].join('\n').contains("(控え)") == (k % 2 == 1));
      for (int j = 1; j <= 3; ++j)
        if (j != i) QVERIFY(!d[k].contains("お客様" + QString::number(j) + "へ"));
    }
    QVERIFY(b->記録先("主機").一覧.isEmpty());
    QCOMPARE(printing::Printer().DeviceName(), QString("主機"));
    QVERIFY(s.Com全員分印刷->isEnabled() && s.Com画面頁印刷->isEnabled());
    QCOMPARE(beeps.count, 1);
  }

  // A sale that came in after the list was shown (another workstation's):
  // the run's invoices read it, and the list shows it after the run, on the
  // row it was, the button pressed keeping the focus.
  void listShowsTheRunsFiguresAfterIt() {
    testsupport::MsgResponder msg;
    InvoiceScreen s;
    s.show();
    const int i = s.FUN売掛残有者NO算出("100020");
    QVERIFY(i > 0);
    const auto 額 = [](const QString& t) { return QString(t).remove(',').toDouble(); };
    const double 前 = 額(s.MSHFlexGrid1->TextMatrix(i, 3)), 前計 = 額(s.Lbl集計額->text());
    s.MSHFlexGrid1->setCurrent(i, 1);
    掛売("00000090", "2026/04/19", "100020", 500, 50);
    const QString 後 = vb::Format(前 + 550, "#,##0");
    s.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&s));
    s.Com全員分印刷->setFocus();
    msg.答え({msgbox::vbYes});
    s.Com全員分印刷->click();
    QCOMPARE(QApplication::focusWidget(), s.Com全員分印刷);
    bool 紙に = false;
    for (const QStringList& d : 文書一覧(b->記録先("請求機")))
      紙に = 紙に || (d.join('\n').contains(FUN顧客名取得("100020")) && d.contains(後));
    QVERIFY2(紙に, qPrintable(後));
    QCOMPARE(s.MSHFlexGrid1->TextMatrix(s.FUN売掛残有者NO算出("100020"), 3).trimmed(), 後);
    QCOMPARE(s.Lbl集計額->text(), vb::Format(前計 + 550, "#,##0"));
    QCOMPARE(s.MSHFlexGrid1->Row(), s.FUN売掛残有者NO算出("100020"));
  }

  // Every listed customer's invoice through the built-in PDF printer, told
  // in one message at the end of the run; the files are kept in
  // INVOICE_ALL_PDF (a folder) when it is set.
  void printAllToPdf() {
    testsupport::MsgResponder msg;
    const auto 元 = printing::システムプリンター設定(nullptr);
    プリンター名保存(printing::内蔵PDF名, printing::内蔵PDF名, printing::内蔵PDF名, printing::内蔵PDF名, printing::内蔵PDF名,
                    printing::内蔵PDF名);
    主プリンター名 = printing::内蔵PDF名;
    QDir(printing::PDFフォルダ()).removeRecursively();
    {
      InvoiceScreen s;
      s.show();
      顧客を開く(s, "100020");
      書いて閉じる("いつもありがとうございます", true);
      s.Com個別メッセージ編集->click();
      msg.答え({msgbox::vbYes});
      s.Com全員分印刷->click();
    }
    const QStringList 出力 = QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    QCOMPARE(出力.size(), 3);
    QStringList 場所;
    for (const QString& f : 出力) 場所 << printing::PDFフォルダ() + f;
    QCOMPARE(msg.本文一覧(),
             (QStringList{"全員の　請求書を印刷します ", "印刷内容を次のファイルに保存しました。\r\r" + 場所.join("\r")}));
    if (const QString keep = qEnvironmentVariable("INVOICE_ALL_PDF"); !keep.isEmpty()) {
      QDir().mkpath(keep);
      for (const QString& f : 出力) QFile::copy(printing::PDFフォルダ() + f, keep + "/" + f);
    }
    printing::システムプリンター設定(元);
  }

  // No to the probe's question stops the run on the main printer.
  void probeRefused() {
    testsupport::MsgResponder msg;
    InvoiceScreen s;
    s.show();
    b->記録先("請求機").開始時 = [] { throw printing::印刷エラー(printing::印刷エラー番号, "紙切れ"); };
    msg.答え({msgbox::vbYes, msgbox::vbNo});
    s.Com全員分印刷->click();
    QCOMPARE(msg.本文一覧().value(1),
             QString("請求書用 プリンターが異常です 点検して下さい\r\rプリンター [ 請求機 ] が 印刷を 受け付けません\r\r"
                     "点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい"));
    QCOMPARE(msg.記録().value(1).形式, msgbox::vbYesNo);
    QCOMPARE(msg.記録().value(1).詳細, QString("紙切れ"));
    QCOMPARE(printing::Printer().DeviceName(), QString("主機"));
    QVERIFY(s.Com全員分印刷->isEnabled());
    QVERIFY(文書一覧(b->記録先("請求機")).isEmpty());
  }

  // The invoice printer failing when its font is read: the message, the
  // main printer again, and the screen closes.
  void printerErrorClosesTheScreen() {
    testsupport::MsgResponder msg;
    InvoiceScreen s;
    s.show();
    const auto 元 = 見積印刷::フォント読取り設定([]() -> QString {
      if (printing::Printer().DeviceName() == "請求機") throw printing::印刷エラー(printing::印刷エラー番号, "故障");
      return printing::Printer().FontName;
    });
    msg.答え({msgbox::vbYes});
    s.Com全員分印刷->click();
    見積印刷::フォント読取り設定(元);
    QCOMPARE(msg.本文一覧().value(1), QString("プリンターのエラー\r\r請求書用のプリンターを点検した下さい"));
    QCOMPARE(msg.記録().value(1).形式, msgbox::vbOKOnly);
    QVERIFY(!s.isVisible());
    QCOMPARE(printing::Printer().DeviceName(), QString("主機"));
    QVERIFY(文書一覧(b->記録先("請求機")).isEmpty());
  }

  // The close box takes nothing; cancelling a proposed text leaves none either.
  void closeBoxLeavesNoMessage() {
    InvoiceScreen s;
    s.show();
    顧客を開く(s, s.売掛残有者ID[1]);
    書いて閉じる("最初の", true);
    s.Com個別メッセージ編集->click();
    QCOMPARE(s.前回確定メッセージ, QString("最初の"));
    顧客を開く(s, s.売掛残有者ID[2]);
    testsupport::開いたら<InvoiceMessageDialog>([](InvoiceMessageDialog* d) {
      QCOMPARE(d->Txtメッセージ->toPlainText(), QString("最初の"));  // the proposal
      d->close();
    });
    s.Com個別メッセージ編集->click();
    QVERIFY(s.個別メッセージ文[2].isEmpty());
    QVERIFY(s.Picture個別MSG->isHidden());
    // 完了 with an empty text removes the message.
    顧客を開く(s, s.売掛残有者ID[1]);
    書いて閉じる("", true);
    s.Com個別メッセージ編集->click();
    QVERIFY(s.個別メッセージ文[1].isEmpty());
    QVERIFY(s.前回確定メッセージ.isEmpty());
    // Back to the list: the messages are gone.
    s.個別メッセージ文[3] = "x";
    s.Com売掛残一覧->click();
    QVERIFY(s.個別メッセージ文.value(3).isEmpty());
  }

  void dragIsPulledBackInside() {
    InvoiceScreen s;
    s.show();
    顧客を開く(s, s.売掛残有者ID[1]);
    書いて閉じる("動かす", true);
    s.Com個別メッセージ編集->click();
    QLabel* m = s.Picture個別MSG;
    QVERIFY(m->isVisible());
    QTest::mousePress(m, Qt::LeftButton, {}, QPoint(2, 2));
    QMouseEvent mv(QEvent::MouseMove, QPointF(2 + 2000, 2 - 900), m->mapToGlobal(QPointF(2 + 2000, 2 - 900)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(m, &mv);
    QTest::mouseRelease(m, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(m->x(), s.Picture2->width() - int(800 / 15.0 + 0.5));
    QCOMPARE(m->y(), 0);
    QCOMPARE(s.個別メッセージX[1], float(m->x() * 15.0));
  }

  void sizeListFromThePrinter() {
    InvoiceMessageDialog d;
    QCOMPARE(d.Comboサイズ->count(), 55);
    QCOMPARE(d.Comboサイズ->itemText(0), QString("6"));
    QCOMPARE(d.Comboサイズ->itemText(54), QString("60"));
    for (int i = 0; i < d.Combo1->count(); ++i) {
      QVERIFY(!d.Combo1->itemText(i).startsWith('@'));
      QCOMPARE(InvoiceMessageDialog::FUN日本語フォントチェック(d.Combo1->itemText(i)), int16_t(1));
    }
  }

  // The edit view: reword a goods line, add a comment row and delete it.
  void editViewRewordsAndComments() {
    testsupport::MsgResponder msg;
    testsupport::BeepCounter beeps;
    InvoiceScreen s;
    s.show();
    顧客を開く(s, "100020");
    s.Comプレビュー->click();
    QCOMPARE(s.Comプレビュー->text(), QString("通常画面へ"));
    QVERIFY(s.PictureH0->isVisible() && s.Picture2->isHidden());
    QCOMPARE(s.行Txt摘要文[1]->text(), QString("文具 : ノート"));
    QCOMPARE(s.行Lbl番号[1]->text(), QString("1 "));
    QCOMPARE(s.Lbl顧客氏名->text(), QString("二十日"));
    // Reword: focus in, type, focus out.
    s.行Txt摘要文[1]->setFocus();
    QApplication::processEvents();
    s.行Txt摘要文[1]->setText("特注ノート");
    s.Comキャンセル->setFocus();
    QApplication::processEvents();
    QCOMPARE(db::scalar(共通接続, "SELECT 請求書用品名 FROM 商品出納帳 WHERE 仕訳番号 = '00000002' AND 並順 = 1").toString(),
             QString("特注ノート"));
    // A refused cell: beep, focus to the close button.
    const int b0 = beeps.count;
    s.行Txt数量[1]->setFocus();
    QApplication::processEvents();
    QCOMPARE(beeps.count, b0 + 1);
    QCOMPARE(QApplication::focusWidget(), s.Comキャンセル);
    // Left press on the goods row's number: a comment row below it.
    QTest::mousePress(s.行Lbl番号[1], Qt::LeftButton);
    QVERIFY(s.行Txt摘要文[2]->text().isEmpty());
    QCOMPARE(s.行Txt摘要文[3]->text(), QString("表紙 赤"));
    s.行Txt摘要文[2]->setFocus();
    QApplication::processEvents();
    s.行Txt摘要文[2]->setText("新しい内訳");
    s.Comキャンセル->setFocus();
    QApplication::processEvents();
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 商品内訳メモ WHERE コメント = '新しい内訳'").toInt(), 1);
    // A right press on a goods row is refused; on the comment it asks, then deletes.
    QTest::mousePress(s.行Lbl番号[1], Qt::RightButton);
    QCOMPARE(beeps.count, b0 + 2);
    msg.答え({msgbox::vbYes});
    QTest::mousePress(s.行Lbl番号[2], Qt::RightButton);
    QCOMPARE(msg.本文一覧().last(), QString("2行  新しい内訳の　コメントを削除します。"));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 商品内訳メモ WHERE コメント = '新しい内訳'").toInt(), 0);
    QCOMPARE(s.行Txt摘要文[2]->text(), QString("表紙 赤"));
    // A blank new row goes without a question.
    QTest::mousePress(s.行Lbl番号[1], Qt::LeftButton);
    const int n = msg.件数();
    QTest::mousePress(s.行Lbl番号[2], Qt::RightButton);
    QCOMPARE(msg.件数(), n);
    QCOMPARE(s.行Txt摘要文[2]->text(), QString("表紙 赤"));
    // Letters in a comment's quantity: message, emptied.
    s.行Txt数量[2]->setFocus();
    QApplication::processEvents();
    s.行Txt数量[2]->setText("abc");
    s.Comキャンセル->setFocus();
    QApplication::processEvents();
    QCOMPARE(msg.本文一覧().last(), QString("この場所は 数字以外は 入力出来ません"));
    QVERIFY(s.行Txt数量[2]->text().isEmpty());
    // Back to the invoice view.
    s.Comプレビュー->click();
    QCOMPARE(s.Comプレビュー->text(), QString("修正画面へ"));
  }

  // A reworded line whose goods line went from the book meanwhile: the
  // screen says the edit was not stored and shows the book again.
  void rewordOfAVanishedLineIsTold() {
    testsupport::MsgResponder msg;
    InvoiceScreen s;
    s.show();
    顧客を開く(s, "100020");
    s.Comプレビュー->click();
    QCOMPARE(s.行Txt摘要文[1]->text(), QString("文具 : ノート"));
    実行("DELETE FROM 商品出納帳 WHERE 仕訳番号 = '00000002'");
    s.行Txt摘要文[1]->setFocus();
    QApplication::processEvents();
    s.行Txt摘要文[1]->setText("特注ノート");
    s.Comキャンセル->setFocus();
    QApplication::processEvents();
    QCOMPARE(msg.本文一覧().value(0), 請求書編集::保存先なし文);
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 商品出納帳 WHERE 請求書用品名 = '特注ノート'").toInt(), 0);
    for (QLineEdit* e : s.行Txt摘要文) QVERIFY(e->text() != "特注ノート");
  }

  // A date opens its journal for correction after the busy check; a blank
  // date only beeps.
  void dateOpensTheJournal() {
    QStringList 呼出し;
    const auto 元開 = std::exchange(仕訳閲覧呼出し::仕訳修正画面呼出し,
                                   [&](const QString& n, const QString& m) { 呼出し << n + " " + m; });
    int16_t 忙しい = 0;
    const auto 元点検 = std::exchange(仕訳閲覧呼出し::処理実行中点検, [&](QString& 名) {
      呼出し << 名;
      return 忙しい;
    });
    testsupport::BeepCounter beeps;
    {
      InvoiceScreen s;
      s.show();
      顧客を開く(s, "100020");
      s.Comプレビュー->click();
      QTest::mousePress(s.行Lbl日付[1], Qt::LeftButton);
      QCOMPARE(呼出し, (QStringList{"商品の入出庫訂正", "00000002 修正入力1"}));
      忙しい = 1;
      QTest::mousePress(s.行Lbl日付[1], Qt::LeftButton);
      QCOMPARE(呼出し.size(), 3);
      QTest::mousePress(s.行Lbl日付[2], Qt::LeftButton);
      QCOMPARE(beeps.count, 1);
    }
    仕訳閲覧呼出し::仕訳修正画面呼出し = 元開;
    仕訳閲覧呼出し::処理実行中点検 = 元点検;
  }

  // The twenty-first comment row of one product is refused.
  void twentyCommentRowsAtMost() {
    for (int i = 0; i < 19; ++i) 内訳("00000002", "P1", 550, "追加" + QString::number(i), 0, 0, 0);
    testsupport::MsgResponder msg;
    InvoiceScreen s;
    s.show();
    顧客を開く(s, "100020");
    s.Comプレビュー->click();
    QTest::mousePress(s.行Lbl番号[1], Qt::LeftButton);
    QCOMPARE(msg.本文一覧().value(0), QString("同一商品に 20行以上の コメント行の 追加はできません"));
    QCOMPARE(msg.記録().value(0).形式, msgbox::vbOKOnly | msgbox::vbCritical);
  }
};

TRELMONT_TEST_MAIN(TestInvoiceRuns)
#include "tst_invoice_runs.moc"
