#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>

#include "books/posting.h"
#include "books/ui/voucher_account_screens.h"
#include "books/ui/voucher_transfer_screen.h"
#include "books/ui/write_echo.h"
#include "books/voucher.h"
#include "books/voucher_memo.h"
#include "books_fixture.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/tax.h"
#include "common/ui/screen_place.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "posting_support.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/neighbour_gap.h"
#include "tests/support/option_rows.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 記帳試験;
using 帳簿試験::行一覧;

namespace {

void 準備() {
  // The first month area and a month without journals before the slip's
  // would refuse it; 202604 follows 202603 which holds one.
  帳簿試験::月度作成("202602", "202604");
  帳簿試験::仕訳("00000001", "202603", "1111", "3111", 1);
  処理日付 = "2026/04/15";
  現在処理年月 = "202604";
  編集可能月数 = 12;
  設定値書込み("消費税端数処理", "切捨て");
  顧客登録("100001", "山田");
}

template <class Screen>
Screen* 新規(const QString& 区分) {
  現在処理項目 = 区分;
  auto* s = new Screen;
  s->setAttribute(Qt::WA_DeleteOnClose);
  QString mode = "通常入力";
  s->新規入力(区分, mode);
  QApplication::setActiveWindow(s);
  return s;
}

QStringList 明細(const QString& 番号) {
  return 行一覧("SELECT trim(科目ID), trim(相手科目ID), 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY rowid",
                {番号});
}

void 押す(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

}  // namespace

class TestVoucherScreens : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    準備();
  }
  void cleanup() { books_.reset(); }

  // A receipt typed on the screen is written with its receivable row; the
  // working date follows the slip.
  // The save's echo area: placed and shown while the writer lists the lines.
  void echoAreaShowsWhatTheWriterPrints() {
    QWidget 画面;
    画面.resize(1200, 800);
    WriteEchoBox 面(&画面);
    QVERIFY(面.isHidden());
    面.表示();
    QVERIFY(!面.isHidden());
    QCOMPARE(面.geometry(), screen_place::twips(0, 1200, 14400, 4800));
    printing::キャンバス& c = 面.面();
    c.Cls();
    c.Print(QStringLiteral("仕訳データー書き込み中"));
    const QImage 絵 = 面.grab().toImage();
    bool 描いた = false;
    for (int y = 0; y < 絵.height() && !描いた; ++y)
      for (int x = 0; x < 絵.width() && !描いた; ++x) 描いた = 絵.pixelColor(x, y) != Qt::white;
    QVERIFY(描いた);
    面.隠す();
    QVERIFY(面.isHidden());
  }

  void receivableReceiptSaved() {
    QPointer<会計_売掛買掛処理> s = 新規<会計_売掛買掛処理>("売掛入金");
    QCOMPARE(s->Lblタイトル->text(), QString("売掛入金の 処理"));
    QCOMPARE(s->Txt年->text() + s->Txt月->text() + s->Txt日->text(), QString("R080415"));
    QCOMPARE(s->Txt月度->text(), QString("R08 04"));
    QCOMPARE(s->Txt種別名[0]->text().trimmed(), QString("現    金"));
    s->Txt日->setText("20");
    s->Txt月度->setFocus();
    s->社氏名読込み表示_売買掛("100001");
    QCOMPARE(s->Lbl社氏名->text(), QString("山田"));
    s->Txt金額欄[0]->setFocus();
    s->Txt金額欄[0]->setText("12000");
    QTest::keyClick(s->Txt金額欄[0], Qt::Key_End);
    QCOMPARE(s->未保存FLAG, int16_t(1));
    QCOMPARE(s->Lbl掛今回分->text(), QString("12,000"));
    s->Txt摘要文->setText("入金");
    s->Txt摘要文2->setText("4月分");
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbYes});
    押す(s->Com保存);
    QTRY_VERIFY(s.isNull());
    const QString 番号 = FUN設定値読込み("最新記録仕訳番号");
    QCOMPARE(明細(番号), (QStringList{"1111|1121|1|12000", "1121|1111|-1|12000"}));
    QCOMPARE(行一覧("SELECT 顧客ID, 摘要文 FROM 売掛元帳 WHERE 仕訳番号 = ?", {番号}), QStringList{"100001|4月分"});
    QCOMPARE(処理日付.left(10), QString("2026/04/20"));
    QVERIFY(応答.記録().at(0).本文.contains("保存(書込み)します。"));
  }

  // A second press while the posting runs finds the button off: one journal.
  void aSecondPressDuringThePostingDoesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("売掛入金") << "売掛入金";
    QTest::newRow("買掛支払") << "買掛支払";
  }
  void aSecondPressDuringThePostingDoesNothing() {
    QFETCH(QString, kind);
    db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名) VALUES ('300001', 'ｶﾜﾉ', '川野物産')");
    QPointer<会計_売掛買掛処理> s = 新規<会計_売掛買掛処理>(kind);
    s->社氏名読込み表示_売買掛(kind == "売掛入金" ? "100001" : "300001");
    s->Txt金額欄[0]->setFocus();
    s->Txt金額欄[0]->setText("12000");
    QTest::keyClick(s->Txt金額欄[0], Qt::Key_End);
    s->Txt摘要文->setText("入出金");
    s->Txt摘要文2->setText("4月分");
    testsupport::MsgResponder 応答;
    const int 前 = 件数("SELECT count(*) FROM 主仕訳");
    int 押下 = 0;
    記帳工程通知 = [&](const QString&) {
      if (押下++ == 0) {
        QVERIFY(!s->Com保存->isEnabled());
        押す(s->Com保存);
      }
    };
    押す(s->Com保存);
    記帳工程通知 = nullptr;
    QVERIFY(押下 > 0);
    QTRY_VERIFY(s.isNull());
    QCOMPARE(件数("SELECT count(*) FROM 主仕訳"), 前 + 1);
    QCOMPARE(件数("SELECT count(*) FROM 主仕訳 WHERE 摘要文 LIKE '%入出金%'"), 1);
  }

  // The save refuses what the checks find, and the screen stays as it was;
  // an empty memo box is refused by its own caption, the first empty one
  // named and given the focus.
  void receivableRefusals_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("memo2");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::newRow("相手なし") << "売掛入金" << "" << "摘要" << "x" << "顧客名 が 設定されてません" << "";
    QTest::newRow("摘要なし") << "売掛入金" << "100001" << " " << "x" << "摘要文の欄が未入力です" << "Txt摘要文";
    QTest::newRow("両方なし") << "売掛入金" << "100001" << "" << " " << "摘要文の欄が未入力です" << "Txt摘要文";
    QTest::newRow("請求書コメントなし")
        << "売掛入金" << "100001" << "入金" << "  " << "請求書コメントの欄が未入力です" << "Txt摘要文2";
    QTest::newRow("振替の請求書コメントなし")
        << "売掛振替" << "100001" << "振替" << "" << "請求書コメントの欄が未入力です" << "Txt摘要文2";
    QTest::newRow("買掛帳コメントなし")
        << "買掛支払" << "200001" << "支払" << "" << "買掛帳コメントの欄が未入力です" << "Txt摘要文2";
  }
  void receivableRefusals() {
    QFETCH(QString, kind);
    QFETCH(QString, party);
    QFETCH(QString, memo);
    QFETCH(QString, memo2);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名) VALUES ('200001', 'ｼｲﾚｻｷ', '仕入商事')");
    QPointer<会計_売掛買掛処理> s = 新規<会計_売掛買掛処理>(kind);
    if (!party.isEmpty()) s->社氏名読込み表示_売買掛(party);
    s->Txt金額欄[0]->setText("100");
    s->Txt摘要文->setText(memo);
    s->Txt摘要文2->setText(memo2);
    testsupport::MsgResponder 応答;
    押す(s->Com保存);
    QVERIFY(!s.isNull());
    QCOMPARE(応答.記録().size(), qsizetype(1));
    QCOMPARE(応答.記録().at(0).本文, message);
    if (!focus.isEmpty()) QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    QVERIFY(s->Com保存->isEnabled() && s->Comキャンセル->isEnabled());
    s->close();
  }

  // A row with an amount and no account, or an account no one bears, is
  // refused by its side and row, and the row's account box takes the focus.
  // Rows: the box to fill, its row, its text; the amounts follow.
  void accountRowRefusals_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("fill");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("row");
    const QString 振替 = "振替";
    QTest::newRow("振替 借方 科目なし")
        << 振替
        << QStringList{"借方科目", "0", "給料手当", "借方金額", "0", "30,000", "借方金額", "1", "5,000",
                       "貸方科目", "0", "預り金",   "貸方金額", "0", "35,000"}
        << "借方の [ 2 ] 番目は 勘定科目が設定されてません" << "借方科目" << 1;
    QTest::newRow("振替 貸方 科目なし")
        << 振替 << QStringList{"借方科目", "0", "給料手当", "借方金額", "0", "30,000", "貸方金額", "0", "30,000"}
        << "貸方の [ 1 ] 番目は 勘定科目が設定されてません" << "貸方科目" << 0;
    QTest::newRow("振替 借方 未登録")
        << 振替
        << QStringList{"借方科目", "0", "架空", "借方金額", "0", "30,000", "貸方科目", "0", "預り金", "貸方金額", "0",
                       "30,000"}
        << "借方科目名で [ 架空 ] の 科目名は 登録されていない科目です" << "借方科目" << 0;
    QTest::newRow("振替 貸方 未登録")
        << 振替
        << QStringList{"借方科目", "0", "給料手当", "借方金額", "0", "30,000", "貸方科目", "0", "架空", "貸方金額", "0",
                       "30,000"}
        << "貸方科目名で [ 架空 ] の 科目名は 登録されていない科目です" << "貸方科目" << 0;
    QTest::newRow("他出金 科目なし") << "他出金" << QStringList{"種別名", "1", "", "金額", "1", "3000"}
                                     << "種別名での [ 2 ] 行目は 勘定科目が設定されてません" << "種別名" << 1;
    QTest::newRow("他出金 未登録") << "他出金" << QStringList{"種別名", "1", "架空", "金額", "1", "3000"}
                                   << "種別名で [ 架空 ] の 科目名は 登録されていない科目です" << "種別名" << 1;
  }
  void accountRowRefusals() {
    QFETCH(QString, kind);
    QFETCH(QStringList, fill);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    QFETCH(int, row);
    QPointer<VoucherFrame> s;
    std::function<QLineEdit*(const QString&, int)> 欄;
    if (kind == "振替") {
      auto* t = 新規<会計_振替入力>("");
      欄 = [t](const QString& n, int r) {
        return n == "借方科目"   ? t->Txt振替借方科目[r]
               : n == "借方金額" ? t->Txt振替借方金額[r]
               : n == "貸方科目" ? t->Txt振替貸方科目[r]
                                 : t->Txt振替貸方金額[r];
      };
      s = t;
    } else {
      auto* c = 新規<会計_他現金当座入出金>(kind);
      欄 = [c](const QString& n, int r) { return n == "種別名" ? c->Txt種別名[r] : c->Txt金額欄[r]; };
      s = c;
    }
    for (qsizetype i = 0; i + 2 < fill.size(); i += 3) {
      QLineEdit* e = 欄(fill[i], fill[i + 1].toInt());
      // as the box stands once emptied and entered: open to typing
      if (fill[i] == "種別名") 伝票部品::地色(e, 科目枠_白);
      e->setText(fill[i + 2]);
    }
    s->Txt摘要文->setText("摘要");
    const int 前 = db::scalar(共通接続, "SELECT count(*) FROM 主仕訳").toInt();
    testsupport::MsgResponder 応答;
    押す(s->Com保存);
    QVERIFY(!s.isNull());
    QCOMPARE(応答.本文一覧(), QStringList{message});
    QCOMPARE(QApplication::focusWidget(), 欄(focus, row));
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 主仕訳").toInt(), 前);
    s->close();
  }

  // Esc asks before dropping a finished amount entry; a fresh screen closes.
  void closeQuestion() {
    QPointer<会計_振替入力> s = 新規<会計_振替入力>("売上");
    QCOMPARE(現在処理項目, QString("その他振替"));
    s->未保存FLAG = 1;
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbNo});
    QTest::keyClick(s->Txt日, Qt::Key_Escape);
    QVERIFY(!s.isNull());
    QCOMPARE(応答.記録().at(0).本文, QString("保存(記録)終了してませんが\rキャンセルしてよろしいですか"));
    応答.答え({msgbox::vbYes});
    QTest::keyClick(s->Txt日, Qt::Key_Escape);
    QTRY_VERIFY(s.isNull());
  }

  // The title bar's close box asks as the cancel does; Yes closes.
  void closeBoxAsksAsTheCancelDoes() {
    QPointer<会計_振替入力> s = 新規<会計_振替入力>("売上");
    s->未保存FLAG = 1;
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbNo});
    s->close();
    QVERIFY(s && s->isVisible());
    QCOMPARE(応答.記録().size(), qsizetype(1));
    QCOMPARE(応答.記録().at(0).本文, QString("保存(記録)終了してませんが\rキャンセルしてよろしいですか"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(s->Com保存));
    応答.答え({msgbox::vbYes});
    s->close();
    QCOMPARE(応答.記録().size(), qsizetype(2));
    QTRY_VERIFY(s.isNull() || !s->isVisible());
  }

  // A cash voucher reopened for correction shows its rows, tax and rate,
  // and saving it unchanged keeps its number and lines.
  // The rate button takes a rate from the pick list; closing it without a
  // choice keeps the box.
  void cashRateFromThePickList() {
    const QVariant id = db::scalar(共通接続, "SELECT 税率ID FROM 消費税率TBL ORDER BY 税率ID LIMIT 1");
    QVERIFY(id.isValid());
    QPointer<会計_他現金当座入出金> s = 新規<会計_他現金当座入出金>("他出金");
    const auto 前の選択 = 会計_他現金当座入出金::税率選択;
    int16_t 答え = 0;
    QPoint 位置;
    会計_他現金当座入出金::税率選択 = [&](const QPoint& p) {
      位置 = p;
      return 答え;
    };
    s->Txt税率->setText("12");
    QTest::mousePress(s->Com税率変更, Qt::LeftButton);
    QCOMPARE(s->Txt税率->text(), QString("12"));
    // the list takes twips
    const QPoint 下 = s->Txt税率->mapToGlobal(QPoint(0, s->Txt税率->height()));
    QVERIFY2(std::abs(screen::twipsToPixelsX(位置.x()) - 下.x()) <= 1 && std::abs(screen::twipsToPixelsY(位置.y()) - 下.y()) <= 1,
             qPrintable(QString("%1,%2 / %3,%4").arg(位置.x()).arg(位置.y()).arg(下.x()).arg(下.y())));
    答え = int16_t(id.toInt());
    QTest::mousePress(s->Com税率変更, Qt::LeftButton);
    QCOMPARE(s->Txt税率->text(), QString::number(100 * FUN税率取得(id)));
    会計_他現金当座入出金::税率選択 = 前の選択;
    delete s;
  }

  void cashCorrectionRoundTrip() {
    伝票保存入力 in;
    in.処理区分 = "他出金";
    in.入力モード = "通常入力";
    in.月度 = "202604";
    in.画面.年 = "R08";
    in.画面.月 = "04";
    in.画面.日 = "10";
    in.画面.摘要文 = "電話代";
    in.画面.種別名[1] = "通信費";
    in.画面.金額欄[1] = "3000";
    in.画面.税金額欄[1] = "240";
    in.税率 = "8";
    // longer than may be typed: a correction keeps it whole
    in.画面.伝票番号 = "ABCDEFGHIJKLMN";
    伝票保存結果 r;
    QVERIFY(伝票保存(in, r));
    const QStringList 前 = 明細(r.仕訳番号);

    現在処理項目 = "他出金";
    QPointer<会計_他現金当座入出金> s = new 会計_他現金当座入出金;
    s->setAttribute(Qt::WA_DeleteOnClose);
    QString mode = "修正入力1", 番号 = r.仕訳番号;
    s->SUB修正(mode, 番号);
    QCOMPARE(s->Lblタイトル->text(), QString("その他の 現金出金修正"));
    QVERIFY(s->Com伝票削除->isVisible() && s->Frame処理変更->isVisible());
    QCOMPARE(s->Txt金額欄[1]->text() + "|" + s->Txt税金額欄[1]->text() + "|" + s->Txt税率->text(),
             QString("3,000|240|8"));
    QCOMPARE(s->Txt日->text(), QString("10"));
    QCOMPARE(s->Txt伝票番号->text(), "ABCDEFGHIJKLMN");
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbYes});
    押す(s->Com保存);
    QTRY_VERIFY(s.isNull());
    QVERIFY(応答.記録().at(0).本文.contains("仕訳番号[ " + 番号 + " ]の"));
    QCOMPARE(明細(番号), 前);
    QCOMPARE(db::scalar(共通接続, "SELECT 伝票番号 FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}).toString(), "ABCDEFGHIJKLMN");
    QCOMPARE(処理日付, QString("2026/04/15"));
  }

  // Another workstation corrected the voucher after this one opened it: the
  // save or deletion from the stale copy is refused and the voucher stays.
  void staleVoucherIsRefused_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("act");
    QTest::newRow("現金出金の保存") << "現金" << "保存";
    QTest::newRow("現金出金の削除") << "現金" << "削除";
    QTest::newRow("振替の保存") << "振替" << "保存";
  }
  void staleVoucherIsRefused() {
    QFETCH(QString, screen);
    QFETCH(QString, act);
    帳簿試験::仕訳("10000000", "202604", "5712", "1111", 3000);
    QPointer<VoucherFrame> s;
    if (screen == "現金") {
      現在処理項目 = "他出金";
      s = new 会計_他現金当座入出金;
    } else {
      s = new 会計_振替入力;
    }
    s->setAttribute(Qt::WA_DeleteOnClose);
    QString mode = "修正入力1", 番号 = "10000000";
    s->SUB修正(mode, 番号);
    QVERIFY(s && s->isVisible());
    {
      db::Connection 他;
      他.open(共通接続.file());
      db::exec(他, "UPDATE 仕訳帳 SET 金額 = 4000 WHERE 仕訳番号 = ?", {番号});
    }
    const QStringList 他の訂正 = testsupport::帳簿の全行();
    s->Txt摘要文->setText("メモの訂正");
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbYes, msgbox::vbYes});
    押す(act == "保存" ? s->Com保存 : s->Com伝票削除);
    const QString 文 = "伝票 (仕訳番号 = 10000000) は 他の端末で 変更されています\r\r" + act +
                       "しませんでした。もう一度 開いて下さい";
    QVERIFY2(応答.本文一覧().contains(文), qPrintable(応答.本文一覧().join(" / ")));
    QVERIFY(s && s->isVisible() && s->Com保存->isEnabled());
    QCOMPARE(testsupport::帳簿の全行(), 他の訂正);
    s->close();
  }

  // A journal with more lines a side than the rows hold is not opened for
  // correction; a save could only drop what it cannot show.
  void correctionRefusedWhenRowsCannotHoldIt() {
    for (int k = 0; k < 7; ++k)
      帳簿試験::仕訳("1000000" + QString::number(k), "202604", k % 2 ? "5712" : "5711", "2114", 100);
    db::exec(共通接続, "UPDATE 仕訳帳 SET 仕訳番号 = '10000000'");
    QPointer<会計_振替入力> s = new 会計_振替入力;
    s->setAttribute(Qt::WA_DeleteOnClose);
    testsupport::MsgResponder 応答;
    QString mode = "修正入力1", 番号 = "10000000";
    s->SUB修正(mode, 番号);
    QVERIFY(s.isNull() || !s->isVisible());
    QVERIFY(応答.記録().at(0).本文.contains("修正できません"));
  }

  // A transfer slip saved from the screen: one debit against two credits.
  // The dates and amounts take no input method and read full-width digits
  // as digits; the customer search keeps kana half-width; the memo stays
  // open to Japanese.
  void inputMethodOfTheBoxes_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    testsupport::入力方式の列();
    QTest::newRow("day") << "売掛入金" << "Txt日" << -1 << false << "２０" << "20";
    QTest::newRow("receipt amount") << "売掛入金" << "Txt金額欄" << 0 << false << "１２０００" << "12000";
    QTest::newRow("payment tax") << "買掛支払" << "Txt税金額欄" << 1 << false << "５００" << "500";
    QTest::newRow("customer search") << "売掛入金" << "Txtかな名" << -1 << true << "やまだ" << "ﾔﾏﾀﾞ";
    QTest::newRow("memo") << "売掛入金" << "Txt摘要文" << -1 << true << "入金　４月分" << "入金　４月分";
    QTest::newRow("transfer debit") << "" << "Txt振替借方金額" << 0 << false << "３０，０００" << "30,000";
    QTest::newRow("transfer credit") << "" << "Txt振替貸方金額" << 1 << false << "１００００" << "10000";
  }
  void inputMethodOfTheBoxes() {
    QFETCH(QString, kind);
    QFETCH(QString, box);
    QFETCH(int, index);
    QWidget* s = kind.isEmpty() ? static_cast<QWidget*>(新規<会計_振替入力>(kind)) : 新規<会計_売掛買掛処理>(kind);
    QPointer<QWidget> 窓(s);
    testsupport::欄の入力方式確認(testsupport::名の欄(s, box, index));
    if (窓) 窓->deleteLater();
  }

  // A scan that reaches the party's kana box composed by an input method that
  // is on is refused with the kind's warning; a code committed so is the code.
  void scannedCodeWithTheInputMethodOnIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("left");
    const QString 入金文 = "バーコード入力の場合は\r\r日本語入力モードを OFFにして下さい";
    QTest::newRow("13 digits") << "売掛入金" << "２０００００１０００００１" << 入金文 << "";
    QTest::newRow("12 digits of UPC-A") << "売掛入金" << "０３６０００２９１４５２" << 入金文 << "";
    QTest::newRow("8 digits") << "売掛入金" << "４９０１２３４５" << 入金文 << "";
    QTest::newRow("into a payment") << "買掛支払" << "４９０１２３４５６７８９４"
                                    << "バーコード入力は仕入先呼出しでは利用出来ません" << "";
    QTest::newRow("a customer code") << "売掛入金" << "１０００７７" << "" << "100077";
  }
  void scannedCodeWithTheInputMethodOnIsRefused() {
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, left);
    testsupport::MsgResponder 応答;
    QPointer<会計_売掛買掛処理> s = 新規<会計_売掛買掛処理>(kind);
    s->Txtかな名->setFocus();
    testsupport::入力方式で確定(s->Txtかな名, typed, typed);
    QTRY_COMPARE(応答.本文一覧(), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(s->Txtかな名->text(), left);
    s->close();
  }

  // The slip number holds ten characters, pasted or committed too.
  void slipNumberHoldsTenPastedOrCommitted() {
    QPointer<会計_売掛買掛処理> s = 新規<会計_売掛買掛処理>("売掛入金");
    QLineEdit* e = testsupport::名の欄(s, "Txt伝票番号");
    QVERIFY(e);
    e->setFocus();
    QTest::keyClicks(e, "12");
    testsupport::入力方式で確定(e, "ABCDEFGHIJKL");
    QCOMPARE(e->text(), "12ABCDEFGH");
    e->clear();
    QApplication::clipboard()->setText("ABCDEFGHIJKL");
    e->paste();
    QCOMPARE(e->text(), "ABCDEFGHIJ");
    s->deleteLater();
  }

  void transferSavedAndDeleted() {
    QPointer<会計_振替入力> s = 新規<会計_振替入力>("");
    s->Txt振替借方科目[0]->setText("給料手当");
    s->Txt振替借方金額[0]->setText("30,000");
    s->Txt振替貸方科目[0]->setText("預り金");
    s->Txt振替貸方金額[0]->setText("10,000");
    s->Txt振替貸方科目[1]->setText("未払金");
    s->Txt振替貸方金額[1]->setText("20,000");
    s->Txt摘要文->setText("給与");
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbYes});
    押す(s->Com保存);
    QTRY_VERIFY(s.isNull());
    // The transfer's question names no month.
    QCOMPARE(応答.本文一覧(), QStringList{"保存(書込み)します。\r\r確認よろしいですか"});
    const QString 番号 = FUN設定値読込み("最新記録仕訳番号");
    QCOMPARE(明細(番号), (QStringList{"5511|9998|1|30000", "2114|5511|-1|10000", "2113|5511|-1|20000"}));

    QPointer<会計_振替入力> d = new 会計_振替入力;
    d->setAttribute(Qt::WA_DeleteOnClose);
    QString mode = "修正入力1", n = 番号;
    d->SUB修正(mode, n);
    QCOMPARE(d->Txt振替貸方科目[1]->text() + "|" + d->Txt振替貸方金額[1]->text(), QString("未払金|20,000"));
    応答.消去();
    応答.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK});
    押す(d->Com伝票削除);
    QTRY_VERIFY(d.isNull());
    QCOMPARE(明細(番号), QStringList{});
    QCOMPARE(応答.記録().at(2).本文, "仕訳番号 = " + 番号 + "\r\r の　データーを全て削除しました。");
  }

  // The transfers to retained earnings follow the posting's commit: when
  // they fail, the save and the deletion say what was done and the screen
  // closes as after a success, so the slip is not posted twice.
  void transferFailureAfterTheCommit() {
    // 202604 closes a business year that 202605 follows: a slip of 202604
    // brings the transfer into 202605 up to date.
    帳簿試験::月度作成("202602", "202605", 4);
    db::exec(共通接続, "CREATE TEMP TRIGGER 止め BEFORE INSERT ON main.主仕訳 WHEN NEW.摘要文 = '前期の当期利益を先期繰越金に振替' "
                       "BEGIN SELECT RAISE(ABORT, '振替不可'); END");
    QPointer<会計_振替入力> s = 新規<会計_振替入力>("");
    s->Txt振替借方科目[0]->setText("給料手当");
    s->Txt振替借方金額[0]->setText("30,000");
    s->Txt振替貸方科目[0]->setText("未払金");
    s->Txt振替貸方金額[0]->setText("30,000");
    s->Txt摘要文->setText("給与");
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbYes, msgbox::vbOK});
    押す(s->Com保存);
    QTRY_VERIFY(s.isNull());
    const QString 番号 = FUN設定値読込み("最新記録仕訳番号");
    QCOMPARE(明細(番号), (QStringList{"5511|2113|1|30000", "2113|5511|-1|30000"}));
    QCOMPARE(応答.件数(), 2);
    QVERIFY2(応答.本文一覧()[1].startsWith("仕訳番号 = " + 番号 + " の 伝票は 保存しました\r\r先期繰越金への 振替処理が 出来ませんでした\r\r"),
             qPrintable(応答.本文一覧()[1]));
    QCOMPARE(共通接続.transactionDepth(), 0);

    QPointer<会計_振替入力> d = new 会計_振替入力;
    d->setAttribute(Qt::WA_DeleteOnClose);
    QString mode = "修正入力1", n = 番号;
    d->SUB修正(mode, n);
    応答.消去();
    応答.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK, msgbox::vbOK});
    押す(d->Com伝票削除);
    QTRY_VERIFY(d.isNull());
    QCOMPARE(明細(番号), QStringList{});
    QCOMPARE(応答.件数(), 4);
    QVERIFY2(応答.本文一覧()[2].startsWith("仕訳番号 = " + 番号 + " の データーは 削除しました\r\r先期繰越金への 振替処理が 出来ませんでした\r\r"),
             qPrintable(応答.本文一覧()[2]));
    QCOMPARE(応答.本文一覧()[3], "仕訳番号 = " + 番号 + "\r\r の　データーを全て削除しました。");
  }

  // A memo over 70 bytes is offered a cut to 69 or 70; one of 70 enters
  // the recent list.
  // The debit total, right-aligned in its box, and the credit total's
  // caption after it stand apart: "5,000" does not run into "貸し方合計".
  void transferTotalsStandApartFromTheNextCaption() {
    QPointer<会計_振替入力> s = 新規<会計_振替入力>("");
    const auto* 額 = s->findChild<QLabel*>("Lbl振替借方合計");
    const auto* 名 = s->findChild<QLabel*>("Lbl振替貸方合計名");
    QVERIFY(額 && 名);
    QVERIFY2(名->x() - (額->x() + 額->width()) >= 6, qPrintable(QString::number(名->x() - 額->x() - 額->width())));
    s->close();
  }

  // The month options beside the month, clear of each other and of the date.
  void monthOptionsStandApart() {
    QPointer<会計_振替入力> s = 新規<会計_振替入力>("");
    const QString 重なり = testsupport::丸印の重なり({s->Option月度前月, s->Option月度当月, s->Option月度次月},
                                                   s->findChild<QLabel*>("Label日付"));
    QVERIFY2(重なり.isEmpty(), qPrintable(重なり));
    s->close();
  }

  // Each row's "外" ends clear of the "内" circle beside it.
  void cashTaxOptionsStandApart() {
    QPointer<会計_他現金当座入出金> s = 新規<会計_他現金当座入出金>("他出金");
    for (int i = 0; i < 2; ++i) {
      s->Frame税法[i]->show();
      const QRect 外 = testsupport::文字の枠(s->Option外税[i]);
      const QRect 丸 = testsupport::見える枠(s->Option内税[i]);
      QVERIFY2(testsupport::隙間(外, 丸) >= 4, qPrintable(QString::number(testsupport::隙間(外, 丸))));
      QVERIFY(testsupport::窓での枠(s->Option外税[i]).contains(外));
    }
    s->close();
  }

  void memoLength() {
    QPointer<会計_振替入力> s = 新規<会計_振替入力>("");
    s->show();
    QApplication::setActiveWindow(s);
    s->Txt摘要文->setFocus();
    s->Txt摘要文->setText(QString(35, QChar(0x3042)));
    s->Txt伝票番号->setFocus();
    QCOMPARE(摘要文履歴[1], QString(35, QChar(0x3042)));
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbYes});
    s->Txt摘要文->setFocus();
    s->Txt摘要文->setText(QString(71, 'a'));
    s->Txt伝票番号->setFocus();
    QCOMPARE(応答.記録().at(0).本文, QString("文字数が多すぎます\r余分な分を削除します"));
    QCOMPARE(s->Txt摘要文->text(), QString(69, 'a'));
    s->close();
  }
};

TRELMONT_TEST_MAIN(TestVoucherScreens)
#include "tst_voucher_screens.moc"
