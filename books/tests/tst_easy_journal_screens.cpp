#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QtTest>

#include "books/chart_of_accounts.h"
#include "books/easy_journal.h"
#include "books/ui/easy_journal_editor_screen.h"
#include "books/ui/easy_journal_exchange_screens.h"
#include "books/ui/easy_journal_list_screen.h"
#include "books/ui/journal_browser_calls.h"
#include "books/ui/screens.h"
#include "books_fixture.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "posting_support.h"
#include "tests/support/responder.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

// Rows are brace lists that leave the other fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

using 帳簿試験::行一覧;
using msgbox::vbNo;
using msgbox::vbYes;

namespace {

QStringList 雛形行一覧() {
  return 行一覧(
      "SELECT 登録番号, 処理項目, 摘要文, 借方科目, 借方金額, 貸方科目, 貸方金額, 相手先コード, 掛摘要文 "
      "FROM 簡単入力用仕訳データ ORDER BY 登録番号, rowid");
}

// Runs f once the modal editor is up (the entry shows it and waits).
void 開いたら(std::function<void(EasyJournalEditor*)> f) {
  QTimer::singleShot(0, [f] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* e = qobject_cast<EasyJournalEditor*>(w); e && e->isVisible()) {
        QApplication::setActiveWindow(e);
        f(e);
        if (e->isVisible()) e->reject();
        return;
      }
  });
}

void 区分を選ぶ(EasyJournalEditor* e, int i) {
  e->Comb処理項目->setFocus();
  e->Comb処理項目->setCurrentIndex(i);
  emit e->Comb処理項目->activated(i);
}

void 打つ(QLineEdit* 欄, const QString& 文) {
  欄->setFocus();
  欄->setText(文);
  QTest::keyClick(欄, Qt::Key_Return);
}

void 雛形(int 番号, const QString& 摘要, const QString& 借, const QString& 貸, const QString& 区分 = "その他振替") {
  db::exec(共通接続,
           "INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, "
           "貸方金額, 相手先コード, 掛摘要文) VALUES (?, ?, ?, '説明', ?, ?, '1000', '1000', ' ', ' ')",
           {番号, 区分, 摘要, 借, 貸});
}

// An exchange file at ファイル that cannot be read, of the kind named; the
// damaged ones start from a sound file of the book's templates.
void 壊れた交換ファイル(const QString& ファイル, const QString& 種類) {
  QFile::remove(ファイル);
  QFile::remove(ファイル + "-journal");
  const auto 書く = [&](const QByteArray& b) {
    QFile f(ファイル);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
  };
  if (種類 == "text") return 書く("これは 簡単仕訳用データでは ありません\n");
  if (種類 == "empty") return 書く({});
  if (種類 == "zeros") return 書く(QByteArray(8192, '\0'));
  if (種類 == "a folder") {
    QVERIFY(QDir().mkpath(ファイル));
    return;
  }
  QTemporaryDir 元;
  簡単仕訳::交換ファイル書出し(元.path());
  const QString 健全 = QDir(元.path()).filePath(簡単仕訳::交換ファイル名);
  if (種類 == "header only" || 種類 == "damaged pages") {
    QFile f(健全);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QByteArray b = f.readAll();
    if (種類 == "header only") b.truncate(100);
    else b.replace(4096, b.size() - 4096, QByteArray(b.size() - 4096, '\x55'));
    return 書く(b);
  }
  if (種類 != "a journal left beside it") {
    db::Connection c;
    c.open(健全);
    db::exec(c, 種類 == "no template table" ? "DROP TABLE 簡単入力用仕訳データ"
                                            : "ALTER TABLE 簡単入力用仕訳データ DROP COLUMN 掛摘要文");
    c.close();
  }
  QVERIFY(QFile::copy(健全, ファイル));
  // a journal that no one holds: the file must be rolled back before it is read
  if (種類 == "a journal left beside it") {
    QFile j(ファイル + "-journal");
    QVERIFY(j.open(QIODevice::WriteOnly));
    j.write(QByteArray(4096, '\x7f'));
  }
}


// A way of taking templates in, and a file changed for it.
enum class 取込み { 追加, 入換え, 戻す };
enum class 結末 { 入る, 残る, 断る };  // the template goes in, it stays out, the file is refused
struct 取込み例 {
  取込み 方法 = 取込み::追加;
  QString 変更;              // SQL on the file; empty: none
  結末 結果 = 結末::入る;
  QString 注記;              // in the last message; empty: no note
  bool 七行 = false;         // template 1001 with six rows more on the file
  int 本の番号 = 1001;       // the book's own template
  QString 入った形;          // what the template that went in meets, as the file has it
};

QString 方法名(取込み m) {
  switch (m) {
    case 取込み::追加: return "追加";
    case 取込み::入換え: return "入換え";
    case 取込み::戻す: return "戻す";
  }
  return {};
}

void 交換ファイルを変える(const QString& ファイル, const 取込み例& 例) {
  db::Connection f;
  f.open(ファイル);
  if (例.七行) {
    // the same columns, in the table's order, six more rows of template 1001
    QStringList 列;
    db::Query q(f, "SELECT name FROM pragma_table_info('簡単入力用仕訳データ')");
    while (q.next()) 列 << q.text(0);
    const QString 選 = 列.join(", ");
    db::exec(f, "INSERT INTO 簡単入力用仕訳データ (" + 選 + ") SELECT " + 選 +
                    " FROM 簡単入力用仕訳データ, (SELECT 1 AS k UNION SELECT 2 UNION SELECT 3 UNION SELECT 4 UNION "
                    "SELECT 5 UNION SELECT 6) WHERE 登録番号 = 1001");
  } else if (!例.変更.isEmpty()) {
    db::exec(f, 例.変更);
  }
  f.close();
}

// The last message of a take-in that went through, of the file's two templates.
QString 完了文(取込み m, bool 両方) {
  const QString 内 = 両方 ? QString() : QStringLiteral("2件の内 1件");
  switch (m) {
    case 取込み::戻す:
      return 両方 ? QStringLiteral("簡単仕訳用データを 元に 戻しました")
                  : QStringLiteral("簡単仕訳用データを 元に 戻しました\r\r控えの 簡単仕訳 2件の内 1件を 戻しました");
    case 取込み::追加:
      return "簡単仕訳用データの 追加 完了です\r\rファイルの 簡単仕訳 " + (両方 ? QStringLiteral("2件を 全て") : 内 + "を") +
             " 追加しました";
    case 取込み::入換え:
      return "簡単仕訳用データの 入換え 完了です\r\rファイルの 簡単仕訳 " + (両方 ? QStringLiteral("2件") : 内) + "に 入換えました";
  }
  return {};
}

}  // namespace

Q_DECLARE_METATYPE(取込み例)

class TestEasyJournalScreens : public QObject {
  Q_OBJECT
  std::unique_ptr<testsupport::TempBooks> books_;

 private slots:
  void init() {
    books_ = std::make_unique<testsupport::TempBooks>();
    帳簿試験::月度作成("202602", "202604");
    処理日付 = "2026/04/15";
    現在処理年月 = "202604";
    記帳試験::顧客登録("100001", "山田");
  }
  void cleanup() { books_.reset(); }

  // A new receivable receipt: the party step first, then the rows with the
  // receivable account frozen on the credit side, the credit total copied.
  void newReceivableReceiptSaved() {
    testsupport::MsgResponder 応答;
    応答.答え({vbYes});
    EasyJournalEditor 画面;
    bool 見た = false;
    開いたら([&](EasyJournalEditor* e) {
      QCOMPARE(e->Lbl番号->text(), QString("1"));
      QVERIFY(e->Frmその他の振替->isHidden());
      区分を選ぶ(e, 0);
      QVERIFY(e->Frmその他の振替->isHidden());
      QVERIFY(e->Frm相手先->isVisible());
      QVERIFY(e->Txt_MSG->toPlainText().contains("得意先"));
      QTest::keyClick(e->Txtかな名, Qt::Key_Return);
      QVERIFY(e->Frmその他の振替->isVisible());
      QCOMPARE(QApplication::focusWidget(), e->Txt振替借方科目[0]);
      for (QLineEdit* c : e->Txt振替貸方科目) {
        QVERIFY(!c->isEnabled());
        QCOMPARE(c->text(), FUN科目名取得(売掛金科目ID).trimmed());
      }
      打つ(e->Txt振替借方科目[0], "1111");
      QCOMPARE(QApplication::focusWidget(), e->Txt振替借方金額[0]);
      打つ(e->Txt振替借方金額[0], "1000");
      打つ(e->Txt振替借方科目[1], "1113");
      打つ(e->Txt振替借方金額[1], "500");
      e->Txt摘要文->setFocus();
      QCOMPARE(e->Txt振替貸方金額[0]->text(), QString("1,500"));
      QCOMPARE(e->Lbl振替借方合計->text(), QString("1,500"));
      QCOMPARE(e->Lbl振替貸方合計->text(), QString("1,500"));
      e->Txt摘要文->setText("月末入金");
      e->Com保存->click();
      見た = true;
    });
    画面.登録編集_新規();
    QVERIFY(見た);
    QCOMPARE(画面.完了区分(), QString("完了"));
    QCOMPARE(雛形行一覧(), QStringList({"1001|売掛入金|月末入金|1111|1000|1121|1500| | ",
                                       "1001|売掛入金|月末入金|1113|500| |0| | "}));
  }

  // What the save question asks about stays in view: the help text is put
  // away and the box is told to keep off the rows of accounts and amounts.
  void saveQuestionLeavesTheRowsInView() {
    testsupport::MsgResponder 応答;
    応答.答え({vbYes});
    bool 問うた = false, 見えた = true;
    QStringList 避ける;
    EasyJournalEditor* 画面p = nullptr;
    const auto 元 = msgbox::表示前点検設定([&](const msgbox::Request& r) {
      if (!r.本文.contains("保存(書込み)します") || !画面p) return;
      問うた = true;
      見えた = 画面p->Txt_MSG->isVisible();
      避ける = 画面p->property(msgbox::避ける部品).toStringList();
    });
    EasyJournalEditor 画面;
    画面p = &画面;
    開いたら([&](EasyJournalEditor* e) {
      区分を選ぶ(e, 0);
      QTest::keyClick(e->Txtかな名, Qt::Key_Return);
      打つ(e->Txt振替借方科目[0], "1111");
      打つ(e->Txt振替借方金額[0], "1000");
      e->Txt摘要文->setText("月末入金");
      e->Comb処理項目->setFocus();
      QVERIFY(e->Txt_MSG->isVisible());
      QVERIFY(e->Txt_MSG->geometry().intersects(e->Frmその他の振替->geometry()));
      e->Com保存->click();
    });
    画面.登録編集_新規();
    msgbox::表示前点検設定(元);
    QCOMPARE(画面.完了区分(), QString("完了"));
    QVERIFY(問うた);
    QVERIFY(!見えた);
    QVERIFY(避ける.contains("Frmその他の振替"));
  }

  void saveChecks_data() {
    QTest::addColumn<QString>("区分");
    QTest::addColumn<QStringList>("借方");
    QTest::addColumn<QStringList>("貸方");
    QTest::addColumn<QString>("摘要");
    QTest::addColumn<QString>("説明");
    QTest::addColumn<QString>("相手");
    QTest::addColumn<int>("コード");
    QTest::addColumn<QString>("文");
    const QString 現 = "現    金", 普 = "普通預金", 定 = "定期預金", 前 = "前払金";
    QTest::newRow("no account") << "その他振替" << QStringList{} << QStringList{} << "A" << "" << "" << 1
                                << "勘定科目が 設定されてません";
    QTest::newRow("two and two") << "その他振替" << QStringList{普, 定} << QStringList{前, 現} << "A" << "" << ""
                                 << 1 << "借方か 貸方の どちらかの科目は１つでなければなりません";
    QTest::newRow("two and one") << "その他振替" << QStringList{普, 定} << QStringList{前} << "A" << "" << "" << 0
                                 << "";
    QTest::newRow("the same debit twice") << "その他振替" << QStringList{普, "", 普} << QStringList{前} << "A" << ""
                                          << "" << 1 << "借方に 同じ科目名が ２回以上 使われています";
    QTest::newRow("an unknown name") << "その他振替" << QStringList{"架空"} << QStringList{前} << "A" << "" << ""
                                     << 1 << "借方科目名で [ 架空 ] の 科目名は 登録されていない科目です";
    QTest::newRow("both sides") << "その他振替" << QStringList{普} << QStringList{普} << "A" << "" << "" << 1
                                << "借方と貸方で同じ科目が有ります";
    QTest::newRow("cash typed against the frozen cash") << "他出金" << QStringList{現} << QStringList{} << "A"
                                                         << "" << "" << 1 << "借方と貸方で同じ科目が有ります";
    QTest::newRow("description of 72 bytes") << "その他振替" << QStringList{普} << QStringList{前} << "A"
                                             << QString(36, u'説') << "" << 0 << "";
    QTest::newRow("description of 73 bytes") << "その他振替" << QStringList{普} << QStringList{前} << "A"
                                             << QString(36, u'説') + "a" << "" << 2 << "説明文の 文字数が 多すぎます";
    QTest::newRow("no memo") << "その他振替" << QStringList{普} << QStringList{前} << " " << "" << "" << 2
                             << "摘要文の欄が未入力です";
    QTest::newRow("another template's memo") << "その他振替" << QStringList{普} << QStringList{前} << "既存" << ""
                                             << "" << 2
                                             << "同じ摘要文が既に登録されています\r既に有るリストと同じ摘要文は登録できません";
    QTest::newRow("the walk-in customer") << "売掛入金" << QStringList{現} << QStringList{} << "A" << "" << "100000"
                                          << 3 << "相手先に 一般客 の 指定は出来ません";
  }
  void saveChecks() {
    QFETCH(QString, 区分);
    QFETCH(QStringList, 借方);
    QFETCH(QStringList, 貸方);
    QFETCH(QString, 摘要);
    QFETCH(QString, 説明);
    QFETCH(QString, 相手);
    QFETCH(int, コード);
    QFETCH(QString, 文);
    雛形(1001, "既存", "1111", "1113");
    EasyJournalEditor e;
    e.Lbl番号->setText("1002");
    e.入力凍結設定(区分);
    for (int i = 0; i < 借方.size(); ++i) e.Txt振替借方科目[size_t(i)]->setText(借方[i]);
    for (int i = 0; i < 貸方.size(); ++i) e.Txt振替貸方科目[size_t(i)]->setText(貸方[i]);
    e.Txt摘要文->setText(摘要);
    e.Txt説明->setText(説明);
    if (!相手.isEmpty()) {
      e.Lbl相手先コード->setText(相手);
      e.Lbl相手先名->setText("一般客");
    }
    QString 結果文;
    QCOMPARE(e.FUN保存前点検(結果文), コード);
    QCOMPARE(結果文, 文);
  }

  void amountLimits_data() {
    QTest::addColumn<QString>("金額");
    QTest::addColumn<QString>("文");
    QTest::addColumn<QString>("残り");
    QTest::newRow("9,999,999,999") << "9,999,999,999" << "" << "9,999,999,999";
    QTest::newRow("eleven digits") << "10000000000" << "金額が多すぎます" << "10000000000";
    QTest::newRow("fourteen characters") << "10,000,000,000" << "文字数が多すぎます" << "10,000,000,000";
    QTest::newRow("no account") << "-" << "勘定科目を 設定してから\r金額を入力して下さい" << "";
  }
  void amountLimits() {
    QFETCH(QString, 金額);
    QFETCH(QString, 文);
    QFETCH(QString, 残り);
    testsupport::MsgResponder 応答;
    EasyJournalEditor e;
    e.show();
    QApplication::setActiveWindow(&e);
    e.入力凍結設定("その他振替");
    if (金額 != "-") e.Txt振替借方科目[0]->setText("普通預金");
    e.Txt振替借方金額[0]->setFocus();
    e.Txt振替借方金額[0]->setText(金額 == "-" ? "300" : 金額);
    e.Txt摘要文->setFocus();
    QCOMPARE(応答.本文一覧().join("/"), 文);
    QCOMPARE(e.Txt振替借方金額[0]->text(), 残り);
    QCOMPARE(QApplication::focusWidget(),
             文.isEmpty() ? static_cast<QWidget*>(e.Txt摘要文)
                          : (金額 == "-" ? e.Txt振替借方科目[0] : e.Txt振替借方金額[0]));
  }

  // A template without kind whose fixed account is cash on the debit side.
  void reeditInfersTheKind() {
    雛形(1005, "昔の", "1111", "5716", " ");
    db::exec(共通接続,
             "INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, "
             "貸方金額, 相手先コード, 掛摘要文) VALUES (1005, ' ', '昔の', ' ', '1113', ' ', '200', '0', ' ', ' ')");
    testsupport::MsgResponder 応答;
    EasyJournalEditor 画面;
    開いたら([&](EasyJournalEditor* e) {
      QCOMPARE(e->Comb処理項目->currentText(), QString("その他の現金入金処理"));
      QVERIFY(!e->Txt振替借方科目[0]->isEnabled());
      QCOMPARE(e->Txt振替貸方科目[0]->text(), FUN科目名取得("5716").trimmed());
      QCOMPARE(e->Lbl新規編集->text(), QString("再編集"));
    });
    画面.登録編集_修正(1005);
  }

  void fullBookRefusesNewTemplate() {
    db::Transaction t(共通接続);
    for (int i = 1; i <= 1000; ++i) 雛形(i, QString("T%1").arg(i), "1111", "1113");
    t.commit();
    testsupport::MsgResponder 応答;
    EasyJournalEditor e;
    e.登録編集_新規();
    QCOMPARE(応答.本文一覧(), QStringList{"登録件数が一杯です\r\r登録出来ません"});
    QVERIFY(!e.isVisible());
  }

  // A stored journal taken over: a receivable receipt and a two-line
  // transfer; the calling voucher's button goes after the save.
  void takeOverStoredJournal_data() {
    QTest::addColumn<bool>("入金");
    QTest::newRow("receivable receipt") << true;
    QTest::newRow("two-line transfer") << false;
  }
  void takeOverStoredJournal() {
    QFETCH(bool, 入金);
    if (入金) {
      帳簿試験::仕訳("00000007", "202604", "1111", "1121", 3000);
      db::exec(共通接続, "UPDATE 主仕訳 SET 摘要文 = '四月分' WHERE 仕訳番号 = '00000007'");
      db::exec(共通接続,
               "INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES ('00000007', '100001', '請求分', '202604')");
    } else {
      帳簿試験::仕訳("00000007", "202604", "1113", "2111", 1000);
      db::exec(共通接続,
               "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID) "
               "VALUES ('00000007', '1114', '2111', 1, 500, 1, 1, 0, '202604', ' ')");
      db::exec(共通接続, "UPDATE 仕訳帳 SET 金額 = 1500 WHERE 仕訳番号 = '00000007' AND 貸借区分 = -1");
    }
    QWidget 伝票;
    伝票.setObjectName("会計_売掛買掛処理");
    auto* 釦 = new QPushButton(&伝票);
    釦->setObjectName("Com簡単仕訳登録");
    伝票.show();
    testsupport::MsgResponder 応答;
    応答.答え({vbYes});
    EasyJournalEditor 画面;
    開いたら([&](EasyJournalEditor* e) {
      QCOMPARE(e->Lbl新規編集->text(), QString("新規登録"));
      if (入金) {
        QCOMPARE(e->Comb処理項目->currentText(), QString("売掛金の入金処理"));
        QVERIFY(!e->Txt振替貸方科目[0]->isEnabled());
        QCOMPARE(e->Txt振替借方科目[0]->text(), FUN科目名取得("1111").trimmed());
        QCOMPARE(e->Txt振替借方金額[0]->text(), QString("3,000"));
        QCOMPARE(e->Txt摘要文->text(), QString("四月分"));
        QCOMPARE(e->Lbl相手先コード->text(), QString("100001"));
        QCOMPARE(e->Lbl相手先名->text(), QString("山田"));
        QCOMPARE(e->Txt掛摘要文->text(), QString("請求分"));
      } else {
        QCOMPARE(e->Comb処理項目->currentText(), QString("その他の振替処理"));
        QCOMPARE(e->Txt振替借方科目[1]->text(), FUN科目名取得("1114").trimmed());
        QCOMPARE(e->Txt振替借方金額[1]->text(), QString("500"));
        QCOMPARE(e->Txt振替貸方金額[0]->text(), QString("1,500"));
        e->Txt摘要文->setText("振替の雛形");
      }
      QVERIFY(e->Txt_MSG->isHidden());
      e->Com保存->click();
    });
    画面.登録編集_既存データ("会計_売掛買掛処理", "00000007");
    QCOMPARE(画面.完了区分(), QString("完了"));
    QVERIFY(応答.本文一覧().contains("表示中の 仕訳を 簡単仕訳用リストに 追加しました"));
    QVERIFY(釦->isHidden());
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 簡単入力用仕訳データ").toInt(), 入金 ? 1 : 2);
  }

  // Left and Right in an account box cross to the other side's box of the
  // row while it is free; against a frozen side they move the caret.
  void arrowsInAccountBoxes_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("fromDebit");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("crosses");
    QTest::addColumn<int>("caret");
    QTest::newRow("credit frozen, Left moves the caret") << 5 << true << int(Qt::Key_Left) << false << 1;
    QTest::newRow("credit frozen, Right moves the caret") << 5 << true << int(Qt::Key_Right) << false << 3;
    QTest::newRow("debit frozen, Left moves the caret") << 4 << false << int(Qt::Key_Left) << false << 1;
    QTest::newRow("both free, Right crosses") << 8 << true << int(Qt::Key_Right) << true << 0;
    QTest::newRow("both free, Left crosses back") << 8 << false << int(Qt::Key_Left) << true << 0;
  }
  void arrowsInAccountBoxes() {
    QFETCH(int, kind);
    QFETCH(bool, fromDebit);
    QFETCH(int, key);
    QFETCH(bool, crosses);
    QFETCH(int, caret);
    testsupport::MsgResponder 応答;
    EasyJournalEditor 画面;
    bool 見た = false;
    開いたら([&](EasyJournalEditor* e) {
      区分を選ぶ(e, kind);
      QVERIFY(e->Frmその他の振替->isVisible());
      QLineEdit* 元 = (fromDebit ? e->Txt振替借方科目 : e->Txt振替貸方科目)[1];
      QLineEdit* 他 = (fromDebit ? e->Txt振替貸方科目 : e->Txt振替借方科目)[1];
      QVERIFY(元->isEnabled());
      QCOMPARE(他->isEnabled(), crosses);
      元->setFocus();
      元->setText(FUN科目名取得("1113").trimmed());
      元->setCursorPosition(2);
      QTest::keyClick(元, Qt::Key(key));
      QCOMPARE(QApplication::focusWidget(), crosses ? 他 : 元);
      if (!crosses) QCOMPARE(元->cursorPosition(), caret);
      見た = true;
    });
    画面.登録編集_新規();
    QVERIFY(見た);
  }

  // An account code typed into an account box becomes the account's name
  // whether the box is left by Enter or by Tab; the amount typed beside it
  // is then taken without a word.
  void aCodeLeftByEnterOrTabBecomesItsName_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Tab") << int(Qt::Key_Tab);
  }
  void aCodeLeftByEnterOrTabBecomesItsName() {
    QFETCH(int, key);
    testsupport::MsgResponder 応答;
    EasyJournalEditor 画面;
    bool 見た = false;
    開いたら([&](EasyJournalEditor* e) {
      区分を選ぶ(e, 8);
      QLineEdit* 科目 = e->Txt振替借方科目[0];
      QLineEdit* 金額 = e->Txt振替借方金額[0];
      QCOMPARE(QApplication::focusWidget(), 科目);
      科目->setText("5716");
      QTest::keyClick(科目, Qt::Key(key));
      QCOMPARE(科目->text(), FUN科目名取得("5716").trimmed());
      QCOMPARE(QApplication::focusWidget(), 金額);
      金額->setText("1,000");
      QTest::keyClick(金額, Qt::Key_Tab);
      QCOMPARE(応答.本文一覧(), QStringList{});
      QCOMPARE(金額->text(), QString("1,000"));
      見た = true;
    });
    画面.登録編集_新規();
    QVERIFY(見た);
  }

  // The account list's button, shown while an account box has the focus,
  // covers no box and no caption: not the row number, not the amount beside.
  void accountButtonCoversNothing_data() {
    QTest::addColumn<bool>("debit");
    QTest::addColumn<int>("row");
    QTest::newRow("debit, row 1") << true << 0;
    QTest::newRow("debit, row 6") << true << 5;
    QTest::newRow("credit, row 1") << false << 0;
    QTest::newRow("credit, row 6") << false << 5;
  }
  void accountButtonCoversNothing() {
    QFETCH(bool, debit);
    QFETCH(int, row);
    testsupport::MsgResponder 応答;
    EasyJournalEditor 画面;
    QStringList 覆う;
    bool 見た = false;
    開いたら([&](EasyJournalEditor* e) {
      区分を選ぶ(e, 8);
      QLineEdit* 欄 = (debit ? e->Txt振替借方科目 : e->Txt振替貸方科目)[size_t(row)];
      欄->setFocus();
      QVERIFY(e->Com科目参照->isVisible());
      const QRect 釦(e->Com科目参照->mapTo(e, QPoint()), e->Com科目参照->size());
      const auto 所 = [e](QWidget* w, const QRect& r) { return QRect(w->mapTo(e, r.topLeft()), r.size()); };
      for (QLineEdit* b : e->findChildren<QLineEdit*>())
        if (b->isVisible() && 所(b, b->rect()).intersects(釦)) 覆う << b->objectName();
      for (QLabel* l : e->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
        const QRect 字 = QStyle::alignedRect(l->layoutDirection(), l->alignment(), l->fontMetrics().size(0, l->text()),
                                             l->contentsRect());
        if (所(l, 字).intersects(釦)) 覆う << l->objectName() + " '" + l->text() + "'";
      }
      見た = true;
    });
    画面.登録編集_新規();
    QVERIFY(見た);
    QCOMPARE(覆う.join(", "), QString());
  }

  // A double click on a template acts as the start button, also while the
  // button is disabled because an entry screen was open: the busy check
  // runs and names it.
  void doubleClickRunsTheStartWhileItIsDisabled() {
    帳簿画面登録();
    雛形(1001, "家賃の振替", "5350", "1113");
    testsupport::MsgResponder 応答;
    QStringList 点検;
    const testsupport::暫定 仮(仕訳閲覧呼出し::処理実行中点検, [&](QString& 名) -> int16_t {
      点検 << 名;
      msgbox::MsgBox("振替の処理が 既に 実行中です");
      return 1;
    });
    EasyJournalListScreen 一覧;
    一覧.入力();
    一覧.Com入力開始->setEnabled(false);
    QTest::mouseDClick(一覧.Lbl_[2][0], Qt::LeftButton);
    QCOMPARE(点検, QStringList{"簡単仕分"});
    QCOMPARE(応答.本文一覧(), QStringList{"振替の処理が 既に 実行中です"});
    QVERIFY(!screen_registry::表示中("会計_振替入力"));
  }

  // The import's drive list: a drive that is missing asks for the disk; one
  // that is there but is no folder to list says "エラー発生"; the lists stay.
  void importDriveFailures() {
    QTemporaryDir 家;
    const testsupport::暫定 家に(testsupport::環境変数{"HOME"}, 家.path().toLocal8Bit());
    QFile 札(家.filePath("札"));
    QVERIFY(札.open(QIODevice::WriteOnly));
    札.close();
    testsupport::MsgResponder 応答;
    応答.答え({msgbox::vbCancel, msgbox::vbCancel});
    EasyJournalImportScreen 受信;
    const QString 元 = 受信.Lbl現在フォルダー->text();
    for (const QString& 先 : {家.filePath("無い"), 札.fileName()}) {
      受信.Drive1->addItem(先);
      受信.Drive1->setCurrentIndex(受信.Drive1->count() - 1);
      emit 受信.Drive1->activated(受信.Drive1->currentIndex());
    }
    QCOMPARE(応答.本文一覧(), QStringList({"ディスクがセットされてません セットして下さい", "エラー発生"}));
    QCOMPARE(応答.記録().value(1).アイコン(), int(msgbox::vbCritical));
    QCOMPARE(受信.Lbl現在フォルダー->text(), 元);
  }

  // The list: select by a press, start a voucher filled from the template.
  void listStartsVoucherFromTemplate() {
    帳簿画面登録();
    雛形(1001, "家賃の振替", "5716", "1113");
    testsupport::MsgResponder 応答;
    auto* 一覧 = new EasyJournalListScreen;
    一覧->setAttribute(Qt::WA_DeleteOnClose);
    一覧->入力();
    QCOMPARE(一覧->Lbl_[0][0]->text(), QString("1001"));
    QCOMPARE(一覧->Lbl_[1][0]->text(), QString("家賃の振替"));
    QTest::mousePress(一覧->Lbl_[2][0], Qt::LeftButton);
    QCOMPARE(一覧->Lbl番号->text(), QString("1001"));
    QCOMPARE(一覧->Lbl解説->text(), QString("説明"));
    一覧->Com入力開始->click();
    QWidget* 伝票 = screen_registry::表示中("会計_振替入力");
    QVERIFY(伝票);
    auto* 借 = 伝票->findChild<QLineEdit*>("Txt振替借方科目");
    QVERIFY(借);
    QVERIFY(!FUN科目名取得("5716").trimmed().isEmpty());
    QCOMPARE(借->text().trimmed(), FUN科目名取得("5716").trimmed());
    QCOMPARE(応答.件数(), 0);
    伝票->close();
    一覧->close();
  }

  // Editing mode: delete, move by a right press, renumber with its panel,
  // and the kind filter that finds nothing.
  void listEditsTemplates() {
    雛形(1001, "A", "1111", "1113");
    雛形(1002, "B", "1111", "1113");
    雛形(1003, "C", "5350", "1113");
    雛形(1004, "D", "1111", "1113");
    testsupport::MsgResponder 応答;
    EasyJournalListScreen 一覧;
    一覧.編集();
    QVERIFY(!一覧.Frm編集->isHidden());
    QVERIFY(一覧.Frm入力->isHidden());
    const auto 番号 = [] {
      return 行一覧("SELECT DISTINCT 登録番号 || ':' || 摘要文 FROM 簡単入力用仕訳データ ORDER BY 登録番号").join(',');
    };
    // A onto C: B and C move down one place.
    QTest::mousePress(一覧.Lbl_[1][0], Qt::LeftButton);
    QTest::mousePress(一覧.Lbl_[1][2], Qt::RightButton);
    QCOMPARE(番号(), QString("1001:B,1002:C,1003:A,1004:D"));
    QVERIFY(一覧.Lbl番号->text().isEmpty());
    // Delete 1002 (C): the others keep their numbers.
    QTest::mousePress(一覧.Lbl_[0][1], Qt::LeftButton);
    応答.答え({vbYes});
    一覧.Com削除->click();
    QCOMPARE(番号(), QString("1001:B,1003:A,1004:D"));
    QVERIFY(応答.本文一覧().contains("登録番号 = 1002\r\r の　データーを削除しました。"));
    QCOMPARE(一覧.Lbl_[0][1]->text(), QString("1003"));
    // Renumber.
    応答.消去();
    応答.答え({vbYes});
    一覧.Com登録番号整理->click();
    QCOMPARE(番号(), QString("1001:B,1002:A,1003:D"));
    QCOMPARE(応答.本文一覧(), QStringList({"登録番号を整理します", "登録番号の整理　終了"}));
    QVERIFY(一覧.Frm登録番号整理->isHidden());
    QCOMPARE(一覧.ProgressBar1->value(), 1000);
    // Nothing of the kind: the message, the page empty.
    応答.消去();
    一覧.表示選択[3]->click();
    QCOMPARE(応答.本文一覧(), QStringList{"簡単入力用仕訳データには　まだ 何も記録されてません。"});
    QVERIFY(一覧.Lbl_[0][0]->text().isEmpty());
    // Without a selection, re-edit and delete say so.
    応答.消去();
    一覧.表示選択[0]->click();
    一覧.Com再編集->click();
    一覧.Com削除->click();
    QCOMPARE(応答.本文一覧(), QStringList({"先に 編集するデータを 指定してください", "削除する処理番号が 指定されてません"}));
  }

  // What each way of taking templates in does with template 1001 of a file
  // that also holds a sound 1002, the same for the add, the replace and the
  // restore: out stays only what would corrupt the book, told after the copy
  // with the others; the rest goes in as the file has it, the message saying
  // what the editor will not take. A file of which nothing can go in is
  // refused and the book stays as it was.
  void importChecksByMode_data() {
    QTest::addColumn<取込み例>("row");
    const QString 表 = "UPDATE 簡単入力用仕訳データ SET ";
    const QString 一 = " WHERE 登録番号 = 1001";
    const auto 行 = [](const QString& 名, const 取込み例& 例) { QTest::newRow(qPrintable(名)) << 例; };
    for (const 取込み m : {取込み::追加, 取込み::入換え, 取込み::戻す}) {
      const QString 名 = 方法名(m) + ": ";
      行(名 + "blank memo", {.方法 = m, .変更 = 表 + "摘要文 = ' '" + 一,
                             .注記 = "の 摘要文が 空白です (使う前に 再編集で 摘要文を 入れて下さい)", .入った形 = "摘要文 = ' '"});
      行(名 + "memo of 51 characters", {.方法 = m, .変更 = 表 + "摘要文 = printf('%.51c', '長')" + 一,
                                        .注記 = "の 摘要文が 50文字を 超えています", .入った形 = "length(摘要文) = 51"});
      行(名 + "memo of 50 characters", {.方法 = m, .変更 = 表 + "摘要文 = printf('%.50c', '長')" + 一});
      行(名 + "description of 73 bytes",
         {.方法 = m, .変更 = 表 + "説明項目 = printf('%.36c', '説') || 'a'" + 一,
          .注記 = "の 説明文が 長すぎます (再編集で 保存する前に 短くして下さい)", .入った形 = "length(説明項目) = 37"});
      行(名 + "description of 72 bytes", {.方法 = m, .変更 = 表 + "説明項目 = printf('%.36c', '説')" + 一});
      行(名 + "seven rows", {.方法 = m, .注記 = "の 7行目から後は 使われません", .七行 = true});
      行(名 + "an account the chart lacks", {.方法 = m, .変更 = 表 + "借方科目 = '9876'" + 一,
                                             .注記 = "の 科目コード [ 9876 ] は 勘定科目に 登録されていません",
                                             .入った形 = "借方科目 = '9876'"});
      行(名 + "amount of eleven digits", {.方法 = m, .変更 = 表 + "借方金額 = '10000000000'" + 一});
      行(名 + "letters for an amount", {.方法 = m, .変更 = 表 + "借方金額 = 'abc'" + 一, .結果 = 結末::残る,
                                        .注記 = "ファイルの 登録番号 [ 1001 ] の 金額 [ abc ] が 正しくありません"});
      行(名 + "amount beyond a double",
         {.方法 = m, .変更 = 表 + "貸方金額 = '1e400'" + 一, .結果 = 結末::残る,
          .注記 = "ファイルの 登録番号 [ 1001 ] の 金額 [ 1e400 ] が"});
      行(名 + "NUL in the memo", {.方法 = m, .変更 = 表 + "摘要文 = 'A' || char(0) || 'B'" + 一, .結果 = 結末::残る,
                                  .注記 = "ファイルの 登録番号 [ 1001 ] の 摘要文に 使えない文字が 有ります"});
      行(名 + "a line feed in the description", {.方法 = m, .変更 = 表 + "説明項目 = 'A' || char(10) || 'B'" + 一, .結果 = 結末::残る,
                                                 .注記 = "ファイルの 登録番号 [ 1001 ] の 説明文に 使えない文字が 有ります"});
      行(名 + "a number that is no number", {.方法 = m, .変更 = 表 + "登録番号 = 'abc'" + 一, .結果 = 結末::残る,
                                             .注記 = "ファイルの 登録番号 [ abc ] は 使えない番号です"});
      行(名 + "nothing sound", {.方法 = m, .変更 = 表 + "借方金額 = 'abc'", .結果 = 結末::断る,
                                .注記 = "登録番号 [ 1001 ] の 金額 [ abc ] が 正しくありません\r"
                                "登録番号 [ 1002 ] の 金額 [ abc ] が 正しくありません"});
    }
    // The replace and the restore keep the file's numbers: one no template can bear stays out.
    for (const 取込み m : {取込み::入換え, 取込み::戻す})
      for (const QString n : {"0", "-1", "4294967295"})
        行(方法名(m) + ": number " + n, {.方法 = m, .変更 = 表 + "登録番号 = " + n + 一, .結果 = 結末::残る,
                                         .注記 = QString("ファイルの 登録番号 [ %1 ] は 使えない番号です").arg(n)});
    行("入換え: number 4294967296",
       {.方法 = 取込み::入換え, .変更 = 表 + "登録番号 = 4294967296" + 一, .結果 = 結末::残る,
        .注記 = "ファイルの 登録番号 [ 4294967296 ] は"});
    行("追加: number 0 is numbered on", {.方法 = 取込み::追加, .変更 = 表 + "登録番号 = 0" + 一});
    行("追加: number 4294967296 is numbered on", {.方法 = 取込み::追加, .変更 = 表 + "登録番号 = 4294967296" + 一});
    行("追加: the book's memo", {.方法 = 取込み::追加, .変更 = 表 + "摘要文 = 'B'" + 一,
                                .注記 = "登録番号 [ 1002 ] の 摘要文は 同じ摘要文が 有るので [ Bの2 ] に しました"});
    // Past the greatest number a template can bear, the add has none to give.
    行("追加: no number left", {.方法 = 取込み::追加, .結果 = 結末::断る, .注記 = "登録番号 [ 1001 ] に 付ける 新しい番号が 有りません",
                                .本の番号 = 2147483647});
  }
  void importChecksByMode() {
    QFETCH(取込み例, row);
    QTemporaryDir 家;
    const testsupport::暫定 家に(testsupport::環境変数{"HOME"}, 家.path().toLocal8Bit());
    const bool 戻す = row.方法 == 取込み::戻す, 追加 = row.方法 == 取込み::追加;
    雛形(1001, "A", "1111", "1114");
    雛形(1002, "C", "1111", "1113");
    const QString 先 = 戻す ? 簡単仕訳::控えフォルダー() : 簡単仕訳::交換フォルダー();
    QDir().mkpath(先);
    簡単仕訳::交換ファイル書出し(先);
    交換ファイルを変える(QDir(先).filePath(簡単仕訳::交換ファイル名), row);
    // The book holds another template than the file.
    db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ");
    雛形(row.本の番号, "B", "1111", "1113");
    const QStringList 前 = 雛形行一覧();
    testsupport::MsgResponder 応答;
    応答.答え({vbYes});
    EasyJournalImportScreen 受信;
    if (戻す) {
      受信.Com元に戻す->click();
    } else {
      受信.ファイル選択(簡単仕訳::交換ファイル名);
      (追加 ? 受信.Com追加 : 受信.Com入換え)->click();
    }
    const QString 最後 = 応答.本文一覧().value(応答.件数() - 1);
    const QString 全部 = 応答.本文一覧().join("\n");
    if (row.結果 == 結末::断る) {
      QCOMPARE(雛形行一覧(), 前);
      QVERIFY2(最後.startsWith("取込み出来ません\r\r") && 最後.contains(row.注記), qPrintable(全部));
      QVERIFY(受信.isVisible() || !受信.result());
      return;
    }
    const bool 入る = row.結果 == 結末::入る;
    const auto 件数 = [](const QString& 条件) {
      return db::scalar(共通接続, "SELECT count(DISTINCT 登録番号) FROM 簡単入力用仕訳データ WHERE " + 条件).toInt();
    };
    // 1001 is told by its credit account, 1002 by its memo, the book's own by "B".
    QCOMPARE(件数("貸方科目 = '1114'"), 入る ? 1 : 0);
    QCOMPARE(件数("摘要文 = 'C'"), 1);
    QCOMPARE(件数("摘要文 = 'B'"), 追加 ? 1 : 0);
    QCOMPARE(件数("1"), (入る ? 2 : 1) + (追加 ? 1 : 0));
    const QString 完了 = 完了文(row.方法, 入る);
    if (row.注記.isEmpty()) {
      QCOMPARE(最後, 完了);
    } else {
      QVERIFY2(最後.startsWith(完了 + "\r\r") && 最後.contains(row.注記), qPrintable(全部));
      if (!入る) QVERIFY2(最後.contains("(取込みませんでした)"), qPrintable(最後));
    }
    // What goes in goes in as the file has it: a blank memo as one blank, long texts whole.
    if (!row.入った形.isEmpty()) QCOMPARE(件数(row.入った形), 1);
    if (row.七行)
      QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 簡単入力用仕訳データ WHERE 貸方科目 = '1114'").toInt(), 7);
  }

  // A template brought back on an account the chart has since lost shows
  // the stored code and says that the account is not in the chart; its save
  // names the code.
  void templateOnDeletedAccountShowsItsCode() {
    QTemporaryDir 家;
    const testsupport::暫定 家に(testsupport::環境変数{"HOME"}, 家.path().toLocal8Bit());
    雛形(1001, "交際費の振替", "5721", "1113");
    雛形(1002, "普通の", "1111", "1113");
    testsupport::MsgResponder 応答;
    {
      // Replaced, the account deleted, then the templates put back.
      簡単仕訳::簡単仕訳用データの控え作成();
      db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ");
      応答.答え({vbYes, vbYes});
      QVERIFY(科目削除("5721"));
      応答.消去();
      応答.答え({vbYes});
      EasyJournalImportScreen 受信;
      受信.Com元に戻す->click();
      QVERIFY2(応答.本文一覧().value(応答.件数() - 1).contains("登録番号 [ 1001 ] の 科目コード [ 5721 ] は 勘定科目に 登録されていません"),
               qPrintable(応答.本文一覧().join("\n")));
    }
    const QStringList 前 = 雛形行一覧();
    応答.消去();
    EasyJournalEditor 画面;
    bool 見た = false;
    開いたら([&](EasyJournalEditor* e) {
      QCOMPARE(e->Txt振替借方科目[0]->text(), QString("5721"));
      QCOMPARE(e->Txt振替借方金額[0]->text(), QString("1,000"));
      QCOMPARE(応答.本文一覧(), QStringList{"借方 1行目の 科目コード [ 5721 ] は 勘定科目に 登録されていません\r\r"
                                            "保存する前に 有る勘定科目に 直して下さい"});
      e->Com保存->click();
      QCOMPARE(応答.本文一覧().value(1), QString("借方科目名で [ 5721 ] の 科目名は 登録されていない科目です"));
      見た = true;
    });
    画面.登録編集_修正(1001);
    QVERIFY(見た);
    QCOMPARE(画面.完了区分(), QString("未完"));
    QCOMPARE(雛形行一覧(), 前);
    // The list shows the code too, and says it is not in the chart; the
    // voucher started from the template shows it and says so over itself.
    帳簿画面登録();
    応答.消去();
    auto* 一覧 = new EasyJournalListScreen;
    一覧->setAttribute(Qt::WA_DeleteOnClose);
    一覧->入力();
    QCOMPARE(一覧->Lbl_[0][0]->text(), QString("1001"));
    QCOMPARE(一覧->Lbl_[2][0]->text(), QString("5721"));
    QCOMPARE(一覧->Lbl_[2][0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(一覧->Lbl_[2][0]->toolTip(), QString("科目コード [ 5721 ] は 勘定科目に 登録されていません"));
    QCOMPARE(一覧->Lbl_[5][0]->text().trimmed(), FUN科目名取得("1113").trimmed());
    QVERIFY(一覧->Lbl_[5][0]->toolTip().isEmpty());
    // a template on accounts the chart has shows their names and says nothing
    QCOMPARE(一覧->Lbl_[0][1]->text(), QString("1002"));
    QCOMPARE(一覧->Lbl_[2][1]->text().trimmed(), FUN科目名取得("1111").trimmed());
    QVERIFY(一覧->Lbl_[2][1]->toolTip().isEmpty());
    QCOMPARE(一覧->Lbl_[2][1]->palette().color(QPalette::WindowText), QColor(Qt::black));
    QTest::mousePress(一覧->Lbl_[1][0], Qt::LeftButton);
    // the pressed template's reading says it too
    QCOMPARE(一覧->Lbl解説->text(), QString("説明\n科目コード [ 5721 ] は 勘定科目に 登録されていません"));
    一覧->Com入力開始->click();
    QWidget* 伝票 = screen_registry::表示中("会計_振替入力");
    QVERIFY(伝票);
    QCOMPARE(伝票->findChild<QLineEdit*>("Txt振替借方科目")->text().trimmed(), QString("5721"));
    QTRY_COMPARE(応答.本文一覧(), QStringList{"借方 1行目の 科目コード [ 5721 ] は 勘定科目に 登録されていません\r\r"
                                              "保存する前に 有る勘定科目に 直して下さい"});
    // its save names the code, never "勘定科目が設定されてません"
    伝票->findChild<QPushButton*>("Com保存")->click();
    QCOMPARE(応答.本文一覧().value(1), QString("借方科目名で [ 5721 ] の 科目名は 登録されていない科目です"));
    伝票->close();
    一覧->close();
    // A template on accounts the chart has opens without a word.
    応答.消去();
    EasyJournalEditor 他;
    開いたら([&](EasyJournalEditor* e) { QCOMPARE(e->Txt振替借方科目[0]->text(), FUN科目名取得("1111").trimmed()); });
    他.登録編集_修正(1002);
    QCOMPARE(応答.件数(), 0);
  }

  // A voucher started from a template on an account the chart has lost
  // closes at once, by 閉じる, Esc or the close box, with the focus in the
  // amount beside that account: the close checks no box it leaves.
  void voucherOnALostAccountClosesAtOnce_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("閉じる") << "閉じる";
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("close box") << "close box";
  }
  void voucherOnALostAccountClosesAtOnce() {
    QFETCH(QString, how);
    帳簿画面登録();
    雛形(1001, "消えた科目の振替", "5790", "1113");
    QVERIFY(FUN科目名取得("5790").trimmed().isEmpty());
    const QStringList 仕訳 = 行一覧("SELECT 仕訳番号 FROM 主仕訳");
    testsupport::MsgResponder 応答;
    auto* 一覧 = new EasyJournalListScreen;
    一覧->setAttribute(Qt::WA_DeleteOnClose);
    一覧->入力();
    QTest::mousePress(一覧->Lbl_[1][0], Qt::LeftButton);
    一覧->Com入力開始->click();
    QPointer<QWidget> 伝票 = screen_registry::表示中("会計_振替入力");
    QVERIFY(伝票);
    QTRY_COMPARE(応答.件数(), 1);
    QLineEdit* 金額 = nullptr;
    for (auto* e : 伝票->findChildren<QLineEdit*>("Txt振替借方金額"))
      if (e->property("index").toInt() == 0) 金額 = e;
    QVERIFY(金額);
    QCOMPARE(金額->text(), QString("1,000"));
    QApplication::setActiveWindow(伝票);
    金額->setFocus();
    QCOMPARE(QApplication::focusWidget(), 金額);
    if (how == "閉じる")
      QTest::mousePress(伝票->findChild<QPushButton*>("Comキャンセル"), Qt::LeftButton);
    else if (how == "Esc")
      QTest::keyClick(金額, Qt::Key_Escape);
    else
      伝票->close();
    QVERIFY(!伝票 || !伝票->isVisible());
    QVERIFY2(応答.件数() == 1, qPrintable(応答.本文一覧().join(" / ")));
    QCOMPARE(行一覧("SELECT 仕訳番号 FROM 主仕訳"), 仕訳);
    一覧->close();
  }

  // After a replace the templates from before it come back, also those the
  // template editor would no longer take: one on an account the chart screen
  // has since deleted, a blank memo, a long description; the message names them.
  void restoreAfterReplaceBringsBackTheOldTemplates() {
    QTemporaryDir 家;
    const testsupport::暫定 家に(testsupport::環境変数{"HOME"}, 家.path().toLocal8Bit());
    testsupport::MsgResponder 応答;
    ディスクに書込み("5399", "ｼｹﾝ", "試験費");
    雛形(2001, "新しい", "1111", "1113");
    QDir().mkpath(簡単仕訳::交換フォルダー());
    簡単仕訳::交換ファイル書出し(簡単仕訳::交換フォルダー());
    db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ");
    雛形(1001, "試験費の振替", "5399", "1113");
    雛形(1002, "  ", "1111", "1113");
    雛形(1003, "長い説明", "1111", "1113");
    db::exec(共通接続, "UPDATE 簡単入力用仕訳データ SET 説明項目 = printf('%.60c', '説') WHERE 登録番号 = 1003");
    // as the readers see them: the restore trims the memo
    const auto 見える行 = [] {
      return 行一覧("SELECT 登録番号, 処理項目, trim(摘要文), 説明項目, 借方科目, 借方金額, 貸方科目, 貸方金額 "
                    "FROM 簡単入力用仕訳データ ORDER BY 登録番号, rowid");
    };
    const QStringList 前 = 見える行();
    {
      応答.答え({vbYes});
      EasyJournalImportScreen 受信;
      受信.ファイル選択(簡単仕訳::交換ファイル名);
      受信.Com入換え->click();
    }
    QCOMPARE(行一覧("SELECT DISTINCT 登録番号 FROM 簡単入力用仕訳データ"), QStringList{"2001"});
    応答.答え({vbYes, vbYes});
    QVERIFY(科目削除("5399"));
    for (int 回 = 0; 回 < 2; ++回) {
      応答.消去();
      応答.答え({vbYes});
      EasyJournalImportScreen 受信;
      受信.Com元に戻す->click();
      // Each one the editor will not take as it is, told.
      QCOMPARE(応答.本文一覧().value(応答.件数() - 1),
               QString("簡単仕訳用データを 元に 戻しました\r\r"
                       "登録番号 [ 1001 ] の 科目コード [ 5399 ] は 勘定科目に 登録されていません\r"
                       "登録番号 [ 1002 ] の 摘要文が 空白です (使う前に 再編集で 摘要文を 入れて下さい)\r"
                       "登録番号 [ 1003 ] の 説明文が 長すぎます (再編集で 保存する前に 短くして下さい)"));
      QCOMPARE(見える行(), 前);
    }
  }

  // The import takes every template of the file, past the number the
  // template editor accepts, and says how many.
  void importHasNoCapacity() {
    QTemporaryDir 家;
    const testsupport::暫定 家に(testsupport::環境変数{"HOME"}, 家.path().toLocal8Bit());
    db::exec(共通接続,
             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1201) "
             "INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目, 摘要文, 説明項目, 借方科目, 貸方科目, 借方金額, 貸方金額, "
             "相手先コード, 掛摘要文) SELECT i, 'その他振替', 'F' || i, ' ', '1111', '1113', '0', '0', ' ', ' ' FROM n");
    QDir().mkpath(簡単仕訳::交換フォルダー());
    簡単仕訳::交換ファイル書出し(簡単仕訳::交換フォルダー());
    db::exec(共通接続, "DELETE FROM 簡単入力用仕訳データ");
    for (int i = 0; i < 3; ++i) 雛形(1001 + i, QString("B%1").arg(i), "1111", "1113");
    testsupport::MsgResponder 応答;
    応答.答え({vbYes});
    EasyJournalImportScreen 受信;
    受信.ファイル選択(簡単仕訳::交換ファイル名);
    受信.Com追加->click();
    QCOMPARE(db::scalar(共通接続, "SELECT count(DISTINCT 登録番号) FROM 簡単入力用仕訳データ").toInt(), 1204);
    QCOMPARE(db::scalar(共通接続, "SELECT 摘要文 FROM 簡単入力用仕訳データ WHERE 登録番号 = 2204").toString(),
             QString("F1201"));
    QCOMPARE(応答.本文一覧().value(応答.件数() - 1),
             QString("簡単仕訳用データの 追加 完了です\r\rファイルの 簡単仕訳 1201件を 全て 追加しました"));
  }

  // An exchange file that cannot be read is told as that file, by its name
  // and folder, never in the book's words; the book stays as it was.
  void unreadableExchangeFileNamed_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("kind");
    for (const char* m : {"追加", "戻す"})
      for (const char* k : {"text", "empty", "zeros", "header only", "damaged pages", "no template table",
                            "a column missing", "a folder", "a journal left beside it"})
        QTest::addRow("%s: %s", m, k) << QString::fromUtf8(m) << QString::fromUtf8(k);
  }
  void unreadableExchangeFileNamed() {
    QFETCH(QString, mode);
    QFETCH(QString, kind);
    QTemporaryDir 家;
    const testsupport::暫定 家に(testsupport::環境変数{"HOME"}, 家.path().toLocal8Bit());
    雛形(1001, "A", "1111", "1113");
    const QString 先 = mode == "戻す" ? 簡単仕訳::控えフォルダー() : 簡単仕訳::交換フォルダー();
    QDir().mkpath(先);
    const QString ファイル = QDir(先).filePath(簡単仕訳::交換ファイル名);
    壊れた交換ファイル(ファイル, kind);
    const QStringList 前 = 雛形行一覧();
    testsupport::MsgResponder 応答;
    応答.答え({vbYes});
    EasyJournalImportScreen 受信;
    if (mode == "戻す") {
      受信.Com元に戻す->click();
    } else {
      受信.ファイル選択(簡単仕訳::交換ファイル名);
      受信.Com追加->click();
    }
    QCOMPARE(雛形行一覧(), 前);
    QCOMPARE(応答.件数(), 1);
    const msgbox::Request& 箱 = 応答.記録()[0];
    QVERIFY2(箱.本文.startsWith("ファイルを 読み込めませんでした"), qPrintable(箱.本文));
    QVERIFY2(箱.本文.contains("ファイル [ 簡単仕訳用データ.mdb ]\rフォルダー [ " + QDir::toNativeSeparators(先) + " ]"),
             qPrintable(箱.本文));
    QVERIFY2(!箱.本文.contains("帳簿"), qPrintable(箱.本文));
    QCOMPARE(箱.形式, msgbox::vbOKOnly | msgbox::vbCritical);
  }

  // The export into an exchange file that is there but damaged names it.
  void exportIntoDamagedFileNamed() {
    QTemporaryDir 家;
    const testsupport::暫定 家に(testsupport::環境変数{"HOME"}, 家.path().toLocal8Bit());
    QDir().mkpath(簡単仕訳::交換フォルダー());
    const QString ファイル = QDir(簡単仕訳::交換フォルダー()).filePath(簡単仕訳::交換ファイル名);
    壊れた交換ファイル(ファイル, "text");
    testsupport::MsgResponder 応答;
    応答.答え({vbYes});
    EasyJournalExportScreen 送信;
    送信.Com送信科目作成開始->click();
    QCOMPARE(応答.件数(), 2);
    const QString 本文 = 応答.記録()[1].本文;
    QVERIFY2(本文.contains("ファイル [ 簡単仕訳用データ.mdb ]\rフォルダー [ " +
                           QDir::toNativeSeparators(簡単仕訳::交換フォルダー()) + " ]"),
             qPrintable(本文));
    QVERIFY2(本文.contains("書き込めません") && !本文.contains("帳簿"), qPrintable(本文));
    QVERIFY(送信.Com送信科目作成開始->isEnabled());
  }

  // No to the import's question leaves the last backup as it was.
  void importNoKeepsBackup() {
    QTemporaryDir 家;
    const testsupport::暫定 家に(testsupport::環境変数{"HOME"}, 家.path().toLocal8Bit());
    雛形(1001, "A", "1111", "1113");
    簡単仕訳::簡単仕訳用データの控え作成();
    QFile 控え(QDir(簡単仕訳::控えフォルダー()).filePath(簡単仕訳::交換ファイル名));
    QVERIFY(控え.open(QIODevice::ReadOnly));
    const QByteArray 前 = 控え.readAll();
    控え.close();
    雛形(1002, "B", "1111", "1113");
    QDir().mkpath(簡単仕訳::交換フォルダー());
    簡単仕訳::交換ファイル書出し(簡単仕訳::交換フォルダー());
    testsupport::MsgResponder 応答;
    応答.答え({vbNo});
    EasyJournalImportScreen 受信;
    QCOMPARE(受信.Lbl現在フォルダー->text(), QDir(簡単仕訳::交換フォルダー()).absolutePath());
    受信.ファイル選択(簡単仕訳::交換ファイル名);
    受信.Com入換え->click();
    QVERIFY(控え.open(QIODevice::ReadOnly));
    QCOMPARE(控え.readAll(), 前);
    控え.close();
    // A wrong name never reaches the book; a restore puts back the backup.
    受信.ファイル選択("簡単仕訳用データ.MDB");
    受信.Com追加->click();
    QVERIFY(応答.本文一覧().last().startsWith("ファイル名が違います。"));
    応答.答え({vbYes});
    受信.Com元に戻す->click();
    QCOMPARE(db::scalar(共通接続, "SELECT group_concat(摘要文) FROM 簡単入力用仕訳データ").toString(), QString("A"));
    QVERIFY(応答.本文一覧().contains("簡単仕訳用データを 元に 戻しました"));
  }
};

TRELMONT_TEST_MAIN(TestEasyJournalScreens)
#include "tst_easy_journal_screens.moc"
