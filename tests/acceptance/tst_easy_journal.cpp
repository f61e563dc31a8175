// The easy journal through the real main window: a template made in the
// editor from the editing menu, a voucher started from it in entry mode, the
// templates sent to the exchange folder and taken back in.
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

#include "books/easy_journal.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "shell/ui/main_window.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

QStringList 雛形() {
  return 行("SELECT 登録番号, 処理項目, 摘要文, 借方科目, 借方金額, 貸方科目, 貸方金額 FROM 簡単入力用仕訳データ "
           "ORDER BY 登録番号, rowid");
}

}  // namespace

class TestEasyJournalRoads : public QObject {
  Q_OBJECT
 private slots:
  void templateMadeUsedSentAndTakenBack() {
    店 shop;
    // Editing mode from the menu bar: nothing stored yet.
    shop.メニュー("mnu簡単入力編集");
    QWidget* 一覧 = 店::画面("補_仕訳簡単入力");
    QVERIFY2(一覧, qPrintable(状況()));
    QVERIFY(部品(一覧, "Frm編集")->isVisible());
    QVERIFY(部品(一覧, "Com切替え")->isHidden());
    QVERIFY(shop.答え.新着().contains("簡単入力用仕訳データには　まだ 何も記録されてません。"));
    QVERIFY(!shop.項目("mnu毎日のデーター入力")->isEnabled());

    待ち受け 編集("補_仕訳簡単設定登録", [](QWidget* w) {
      auto* 区分 = 部品<QComboBox>(w, "Comb処理項目");
      区分->setFocus();
      区分->setCurrentIndex(8);
      emit 区分->activated(8);
      入力(要素(w, "Txt振替借方科目", 0), "1113");
      入力(要素(w, "Txt振替借方金額", 0), "20000");
      入力(要素(w, "Txt振替貸方科目", 0), "1114");
      入力(要素(w, "Txt振替貸方金額", 0), "20000");
      入力(部品<QLineEdit>(w, "Txt摘要文"), "定期の積立");
      入力(部品<QLineEdit>(w, "Txt説明"), "毎月の積立");
      押す(部品<QAbstractButton>(w, "Com保存"));
    });
    押す(部品<QAbstractButton>(一覧, "Com新規登録"));
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QCOMPARE(雛形(), QStringList{"1001|その他振替|定期の積立|1113|20000|1114|20000"});
    QCOMPARE(要素<QLabel>(一覧, "Lbl_0", 1)->text(), QString("1001"));

    // Entry mode from the menu, which the open list keeps off until it is
    // closed: the press selects, the start opens the voucher filled.
    押す(部品<QAbstractButton>(一覧, "ComOK"));
    落ち着く();
    shop.メニュー("mnu簡単仕訳入力");
    一覧 = 店::画面("補_仕訳簡単入力");
    QVERIFY2(一覧, qPrintable(状況()));
    QVERIFY(部品(一覧, "Frm入力")->isVisible());
    QTest::mousePress(要素<QLabel>(一覧, "Lbl_1", 1), Qt::LeftButton);
    QCOMPARE(部品<QLabel>(一覧, "Lbl番号")->text(), QString("1001"));
    QCOMPARE(部品<QLabel>(一覧, "Lbl解説")->text(), QString("毎月の積立"));
    押す(部品<QAbstractButton>(一覧, "Com入力開始"));
    QWidget* 伝票 = 店::画面("会計_振替入力");
    QVERIFY2(伝票, qPrintable(状況()));
    QCOMPARE(要素(伝票, "Txt振替借方科目", 0)->text().trimmed(), FUN科目名取得("1113").trimmed());
    QCOMPARE(要素(伝票, "Txt振替借方金額", 0)->text(), QString("20,000"));
    伝票->close();
    落ち着く();

    // Sent to ~/A_KANTAN, the book emptied, taken back by a replace.
    shop.メニュー("mnu簡単入力編集");
    一覧 = 店::画面("補_仕訳簡単入力");
    QVERIFY2(一覧, qPrintable(状況()));
    待ち受け 送信("補_仕訳簡単データ送信", [](QWidget* w) {
      押す(部品<QAbstractButton>(w, "Com送信科目作成開始"));
      押す(部品<QAbstractButton>(w, "Com科目作成開始キャンセル"));
    });
    押す(部品<QAbstractButton>(一覧, "Comデータ作成"));
    QVERIFY2(送信.済み(), qPrintable(状況()));
    QVERIFY(QFileInfo::exists(QDir::home().filePath("A_KANTAN/簡単仕訳用データ.mdb")));
    値("DELETE FROM 簡単入力用仕訳データ");
    待ち受け 受信("補_仕訳簡単データ受信", [](QWidget* w) {
      auto* f = 部品<QListWidget>(w, "File1");
      const auto 候補 = f->findItems("簡単仕訳用データ.mdb", Qt::MatchExactly);
      QVERIFY(!候補.isEmpty());
      f->setCurrentItem(候補.first());
      emit f->itemClicked(候補.first());
      押す(部品<QAbstractButton>(w, "Com入換え"));
    });
    押す(部品<QAbstractButton>(一覧, "Com取込み"));
    QVERIFY2(受信.済み(), qPrintable(状況()));
    QVERIFY(shop.答え.本文一覧().contains("簡単仕訳用データの 入換え 完了です\r\rファイルの 簡単仕訳 1件に 入換えました"));
    QCOMPARE(雛形(), QStringList{"1001|その他振替|定期の積立|1113|20000|1114|20000"});

    押す(部品<QAbstractButton>(一覧, "ComOK"));
    落ち着く();
    QVERIFY(shop.項目("mnu毎日のデーター入力")->isEnabled());
  }

  // A template whose debit account the chart has lost: the list shows the
  // stored code in red and says why under the pressed template; the voucher
  // started from it shows the code and says so over itself; its save names
  // the code.
  void templateOnALostAccount() {
    店 shop;
    値("INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, 貸方金額, "
      "相手先コード, 掛摘要文) VALUES (1001, 'その他振替', '交際費の振替', '説明', '5721', '1113', '1000', '1000', ' ', ' ')");
    値("DELETE FROM MT_勘定科目 WHERE 科目ID = '5721'");
    shop.メニュー("mnu簡単仕訳入力");
    QWidget* 一覧 = 店::画面("補_仕訳簡単入力");
    QVERIFY2(一覧, qPrintable(状況()));
    auto* 借方 = 要素<QLabel>(一覧, "Lbl_2", 1);
    QCOMPARE(借方->text(), QString("5721"));
    QCOMPARE(借方->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mousePress(要素<QLabel>(一覧, "Lbl_1", 1), Qt::LeftButton);
    QVERIFY2(部品<QLabel>(一覧, "Lbl解説")->text().endsWith("科目コード [ 5721 ] は 勘定科目に 登録されていません"),
             qPrintable(部品<QLabel>(一覧, "Lbl解説")->text()));
    shop.答え.新着();
    const int 仕訳数 = 値("SELECT count(*) FROM 主仕訳").toInt();
    押す(部品<QAbstractButton>(一覧, "Com入力開始"));
    QWidget* 伝票 = 店::画面("会計_振替入力");
    QVERIFY2(伝票, qPrintable(状況()));
    QCOMPARE(要素(伝票, "Txt振替借方科目", 0)->text().trimmed(), QString("5721"));
    QStringList 文;
    QTRY_VERIFY2((文 += shop.答え.新着()).contains("借方 1行目の 科目コード [ 5721 ] は 勘定科目に 登録されていません\r\r"
                                                   "保存する前に 有る勘定科目に 直して下さい"),
                 qPrintable(文.join("\n")));
    押す(部品<QAbstractButton>(伝票, "Com保存"));
    QTRY_VERIFY2((文 += shop.答え.新着()).contains("借方科目名で [ 5721 ] の 科目名は 登録されていない科目です"),
                 qPrintable(文.join("\n")));
    QCOMPARE(値("SELECT count(*) FROM 主仕訳").toInt(), 仕訳数);
    伝票->close();
    落ち着く();
    押す(部品<QAbstractButton>(一覧, "ComOK"));
    落ち着く();
  }

  // A file whose templates include one with a blank memo (as another book
  // holds it after an import) goes in whole by an add; the message names
  // the template whose memo is to be filled in.
  void blankMemoTemplateAdded() {
    店 shop;
    for (const char* 摘要 : {"家賃の支払", " "})
      値("INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, 貸方金額, "
        "相手先コード, 掛摘要文) VALUES (?, 'その他振替', ?, ' ', '5716', '1113', '50000', '50000', ' ', ' ')",
        {QString::fromUtf8(摘要) == " " ? 1002 : 1001, QString::fromUtf8(摘要)});
    shop.メニュー("mnu簡単入力編集");
    QWidget* 一覧 = 店::画面("補_仕訳簡単入力");
    QVERIFY2(一覧, qPrintable(状況()));
    待ち受け 送信("補_仕訳簡単データ送信", [](QWidget* w) {
      押す(部品<QAbstractButton>(w, "Com送信科目作成開始"));
      押す(部品<QAbstractButton>(w, "Com科目作成開始キャンセル"));
    });
    押す(部品<QAbstractButton>(一覧, "Comデータ作成"));
    QVERIFY2(送信.済み(), qPrintable(状況()));
    値("DELETE FROM 簡単入力用仕訳データ WHERE 登録番号 = 1002");
    shop.答え.新着();
    待ち受け 受信("補_仕訳簡単データ受信", [](QWidget* w) {
      auto* f = 部品<QListWidget>(w, "File1");
      const auto 候補 = f->findItems("簡単仕訳用データ.mdb", Qt::MatchExactly);
      QVERIFY(!候補.isEmpty());
      f->setCurrentItem(候補.first());
      emit f->itemClicked(候補.first());
      押す(部品<QAbstractButton>(w, "Com追加"));
    });
    押す(部品<QAbstractButton>(一覧, "Com取込み"));
    QVERIFY2(受信.済み(), qPrintable(状況()));
    QVERIFY2(shop.答え.新着().contains("簡単仕訳用データの 追加 完了です\r\rファイルの 簡単仕訳 2件を 全て 追加しました\r\r"
                                       "登録番号 [ 1002 ] の 摘要文は 同じ摘要文が 有るので [ 家賃の支払の2 ] に しました\r"
                                       "登録番号 [ 1003 ] の 摘要文が 空白です (使う前に 再編集で 摘要文を 入れて下さい)"),
             qPrintable(shop.答え.本文一覧().join("\n")));
    QCOMPARE(雛形(), QStringList({"1001|その他振替|家賃の支払|5716|50000|1113|50000",
                                 "1002|その他振替|家賃の支払の2|5716|50000|1113|50000",
                                 "1003|その他振替| |5716|50000|1113|50000"}));
    押す(部品<QAbstractButton>(一覧, "ComOK"));
    落ち着く();
  }
};

ACCEPTANCE_MAIN(TestEasyJournalRoads)
#include "tst_easy_journal.moc"
