#include <QProgressBar>
#include <QPushButton>
#include <QtTest>

#include "common/failure_text.h"
#include "common/globals.h"
#include "masters/postal_dictionary.h"
#include "masters/ui/postal_dictionary_dialogs.h"
#include "platform/db.h"
#include "platform/ui/grid.h"
#include "tests/support/bad_files.h"
#include "tests/support/fault_cases.h"
#include "tests/support/fixture.h"
#include "tests/support/grid_cells.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// The program folder's starter copy gets a small dictionary; the data
// folder's book loses its own table (新規) or keeps it empty (追加).
void 元辞書(const testsupport::TempBooks& books) {
  db::Connection c;
  c.open(books.programFolder() + "財務.MDB");
  const QList<QVariantList> 行{
      {"0600001", "ﾎｯｶｲﾄﾞｳ", "ｻｯﾎﾟﾛｼﾁｭｳｵｳｸｷﾀ1ｼﾞｮｳﾆｼ", "北海道", "札幌市中央区", "北一条西"},
      {"1000001", "ﾄｳｷｮｳﾄ", "ﾁﾖﾀﾞｸﾁﾖﾀﾞ", "東京都", "千代田区", "千代田"},
      {"1000005", "ﾄｳｷｮｳﾄ", QVariant(), "東京都", "千代田区", ""},
      {"9100001", "ﾌｸｲｹﾝ", "ﾌｸｲｼ", "福井県", "福井市", "大願寺"},
  };
  for (const auto& r : 行) db::exec(c, "INSERT INTO MT_住所_ALL VALUES (?, ?, ?, ?, ?, ?)", r);
  c.close();
}

QString 列型(const QString& 表, const QString& 列, int* 位置 = nullptr) {
  db::Query q(共通接続, "SELECT cid, type FROM pragma_table_info(?) WHERE name = ?", {表, 列});
  if (!q.next()) return {};
  if (位置) *位置 = q.value(0).toInt();
  return q.text(1);
}

int 列数(const QString& 表) { return db::scalar(共通接続, "SELECT COUNT(*) FROM pragma_table_info(?)", {表}).toInt(); }

}  // namespace

class TestPostalDictionary : public QObject {
  Q_OBJECT
 private slots:
  void listLinesSplitIntoPrefectureCityTown_data() {
    QTest::addColumn<QString>("行");
    QTest::addColumn<QStringList>("分割");
    QTest::newRow("政令市の区") << "0010010 /北海道札幌市北区北十条西/" << QStringList{"北海道", "札幌市北区", "北十条西"};
    QTest::newRow("郡") << "0028089 /北海道石狩郡当別町ビトエ/" << QStringList{"北海道", "石狩郡当別町", "ビトエ"};
    QTest::newRow("町で終わる市") << "3980002 /長野県大町市大町/" << QStringList{"長野県", "大町市", "大町"};
    QTest::newRow("市区町村だけ") << "6370000 /奈良県五條市/" << QStringList{"奈良県", "五條市", ""};
    QTest::newRow("東京の区") << "1000001 /東京都千代田区千代田/" << QStringList{"東京都", "千代田区", "千代田"};
  }
  void listLinesSplitIntoPrefectureCityTown() {
    QFETCH(QString, 行);
    QFETCH(QStringList, 分割);
    // The municipality entries (codes ending in 00) name the cities.
    const QStringList 一覧{";; comment", "0010000 /北海道札幌市北区/", "3980000 /長野県大町市/", 行};
    const QList<住所辞書::行> r = 住所辞書::郵便番号一覧解析(一覧);
    const 住所辞書::行& e = r.back();
    QCOMPARE(e.郵便番号, 行.left(7));
    QCOMPARE(QStringList({e.府県名, e.市区町, e.町字}), 分割);
    QVERIFY(e.かな名1.isEmpty() && e.かな名2.isEmpty());
    QCOMPARE(住所辞書::郵便番号一覧解析({"0040000 /北海道札幌市厚別区/北海道札幌市清田区/"}).size(), 2);
  }

  // A fresh install creates the table, blanks the empty and NULL parts,
  // widens the twelve master columns to the end of their tables and drops
  // the relation index; the progress follows every row.
  // The list the starter book is built from: one of another form is refused
  // and says why, so the build does not ship a dictionary of garbage.
  void listOfAnotherFormIsRefused_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("why");
    const QByteArray 頭 = ";; a comment\n\n";
    QTest::newRow("good") << 頭 + "0600001 /北海道札幌市中央区北一条西/\n1000001 /東京都千代田区千代田/\n" << "";
    QTest::newRow("not UTF-8") << QByteArray("0600001 /\xcb\xcc\xb3\xa4\xc6\xbb/\n") << "not UTF-8";
    QTest::newRow("random bytes") << QByteArray("\x01\x02garbage\x7f\n") << "line 1: not \"code /address/\"";
    QTest::newRow("another form") << 頭 + "060-0001,北海道,札幌市\n" << "line 3: not \"code /address/\"";
    QTest::newRow("mojibake") << QByteArray("0600001 /ÅÌ³¤Æ»/\n") << "line 1: an address without its prefecture";
    QTest::newRow("empty") << 頭 << "no postal-code entry";
  }
  void listOfAnotherFormIsRefused() {
    QFETCH(QByteArray, list);
    QFETCH(QString, why);
    const QString 不備 = 住所辞書::郵便番号一覧点検(list);
    if (why.isEmpty()) QVERIFY2(不備.isEmpty(), qPrintable(不備));
    else QVERIFY2(不備.startsWith(why), qPrintable(不備));
  }

  void newInstallCopiesRowsAndWidensMasters() {
    testsupport::TempBooks books;
    元辞書(books);
    db::exec(共通接続, "DROP TABLE MT_住所_ALL");
    QCOMPARE(住所辞書::辞書状態(), 住所辞書::状態::無し);
    QList<int> 進捗;
    QCOMPARE(住所辞書::取込み(住所辞書::取込元ファイル(), "新規", [&](int i, int n) { 進捗 << i << n; }), 4);
    QCOMPARE(進捗, QList<int>({1, 4, 2, 4, 3, 4, 4, 4}));
    QCOMPARE(住所辞書::辞書状態(), 住所辞書::状態::有り);
    QCOMPARE(db::scalar(共通接続, "SELECT かな名2 || '|' || 町字 FROM MT_住所_ALL WHERE 郵便番号 = '1000005'").toString(),
             QString(" | "));
    for (const char* 表 : {"MT_分類1", "MT_続柄"}) {
      const QString t = QString::fromUtf8(表);
      const QString 名 = t == "MT_分類1" ? "分類1名" : "続柄名";
      int 位置 = -1;
      QCOMPARE(列型(t, 名, &位置), QString("TEXT(100)"));
      QCOMPARE(位置, 列数(t) - 1);
    }
    QCOMPARE(列型("MT_分類3", "分類3ID"), QString("TEXT(10)"));
    QVERIFY(列型("MT_分類1", "仮FLD").isEmpty());
    QCOMPARE(db::scalar(共通接続, "SELECT 分類1名 FROM MT_分類1 WHERE 分類1ID = '0000'").toString(), QString("     "));
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM sqlite_master WHERE name = 'IDX_MT_続柄'").toInt(), 0);
    // A second run widens the same way.
    db::exec(共通接続, "DELETE FROM MT_住所_ALL");
    QCOMPARE(住所辞書::取込み(住所辞書::取込元ファイル(), "追加"), 4);
    QCOMPARE(列型("MT_続柄", "続柄ID"), QString("TEXT(10)"));
  }

  // A failing install leaves nothing: no table that would look installed.
  void failedInstallLeavesNothing() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DROP TABLE MT_住所_ALL");
    QVERIFY_THROWS_EXCEPTION(住所辞書::取込エラー, 住所辞書::取込み(books.root() + "/無い.MDB", "新規"));
    元辞書(books);
    db::exec(共通接続, "ALTER TABLE MT_分類2 ADD COLUMN 仮FLD TEXT");  // the widening of 分類2 fails
    QVERIFY_THROWS_EXCEPTION(住所辞書::取込エラー, 住所辞書::取込み(住所辞書::取込元ファイル(), "新規"));
    QCOMPARE(住所辞書::辞書状態(), 住所辞書::状態::無し);
    QCOMPARE(列型("MT_分類1", "分類1名"), QString("TEXT(12)"));
  }

  // The dialog tells a failed install in the shop's words; the book's own
  // text stays behind the detail button.
  // The list chosen as a FIFO, a device or a file far past the list's size:
  // refused at once, naming the file.
  void listThatIsNoListFileIsNamed_data() {
    QTest::addColumn<int>("kind");
    for (const auto k : {testsupport::悪いファイル::FIFO, testsupport::悪いファイル::零装置, testsupport::悪いファイル::大き過ぎ})
      QTest::newRow(testsupport::悪いファイル名(k)) << int(k);
  }
  void listThatIsNoListFileIsNamed() {
    QFETCH(int, kind);
    const auto k = testsupport::悪いファイル(kind);
    testsupport::TempBooks books;
    const QString p = books.root() + "/KEN_ALL.CSV";
    QVERIFY(testsupport::悪いファイルを置く(p, k, (64 << 20) + 1));
    bool 詰まった = false;
    const std::exception_ptr x =
        testsupport::詰まらずに(p, k, [&] { 住所辞書::郵便番号一覧取込(共通接続, p); }, 詰まった);
    QVERIFY(!詰まった);
    try {
      std::rethrow_exception(x);
    } catch (const 住所辞書::取込エラー& e) {
      QVERIFY(e.原因);
      QVERIFY2(失敗説明::説明を作る(e.原因).何.contains("ファイル [ KEN_ALL.CSV ]"), qPrintable(失敗説明::説明を作る(e.原因).何));
    }
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM MT_住所_ALL").toInt(), 0);
  }

  void dialogTellsAFailedInstall() {
    testsupport::TempBooks books;
    元辞書(books);
    db::exec(共通接続, "DROP TABLE MT_住所_ALL");
    db::exec(共通接続, "ALTER TABLE MT_分類2 ADD COLUMN 仮FLD TEXT");  // the widening of 分類2 fails
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes});
    testsupport::開いたら<PostalInstallDialog>([](PostalInstallDialog* d) {
      d->Com開始->click();
      QVERIFY(d->Comキャンセル->isEnabled());
      d->Comキャンセル->click();
    });
    PostalInstallDialog::辞書インストール("新規");
    const msgbox::Request m = msg.記録().last();
    QVERIFY2(m.本文.startsWith("住所辞書データをインストール出来ませんでした。\r\r"), qPrintable(m.本文));
    QVERIFY2(!m.本文.contains(testsupport::技術文()) && !m.本文.contains("MT_分類2"), qPrintable(m.本文));
    QVERIFY(m.詳細.contains("MT_分類2"));
    QCOMPARE(m.アイコン(), int(msgbox::vbCritical));
  }

  void searchByCodeReadingOrAddress_data() {
    QTest::addColumn<QString>("文字");
    QTest::addColumn<QStringList>("番号");
    QTest::newRow("先頭の数字") << "100" << QStringList{"1000001", "1000005"};
    QTest::newRow("途中の数字") << "0001" << QStringList{};
    QTest::newRow("読みは二列を続けて") << "ﾄｳｷｮｳﾄﾁﾖ" << QStringList{"1000001"};
    QTest::newRow("住所は三列を続けて") << "中央区北一条" << QStringList{"0600001"};
    QTest::newRow("読みを平仮名で") << "とうきょうとちよ" << QStringList{"1000001"};
    QTest::newRow("読みを片仮名で") << "サッポロ" << QStringList{"0600001"};
    QTest::newRow("仮名だけの住所も") << "ビトエ" << QStringList{"0028089"};
    QTest::newRow("空白二つ") << "  " << QStringList{};
  }
  void searchByCodeReadingOrAddress() {
    QFETCH(QString, 文字);
    QFETCH(QStringList, 番号);
    testsupport::TempBooks books;
    元辞書(books);
    住所辞書::取込み(住所辞書::取込元ファイル(), "追加");
    // a town written in kana
    db::exec(共通接続, "INSERT INTO MT_住所_ALL VALUES ('0028089', 'ﾎｯｶｲﾄﾞｳ', 'ｲｼｶﾘｸﾞﾝﾄｳﾍﾞﾂﾁｮｳ', '北海道', '石狩郡当別町', 'ビトエ')");
    QStringList 結果;
    for (const auto& r : 住所辞書::検索(文字)) 結果 << r.郵便番号;
    QCOMPARE(結果, 番号);
    if (文字 == "中央区北一条") {
      const auto r = 住所辞書::検索(文字).front();
      QCOMPARE(r.地区名, QString("北海道 札幌市中央区 北一条西"));
      QCOMPARE(r.かな名, QString("ﾎｯｶｲﾄﾞｳ ｻｯﾎﾟﾛｼﾁｭｳｵｳｸｷﾀ1ｼﾞｮｳﾆｼ"));
    }
  }

  // The dialog offers the install when the table is missing, searches the
  // seed, and hands back the clicked row; cancel gives a blank code.
  void dialogInstallsThenPicksOrCancels() {
    testsupport::TempBooks books;
    元辞書(books);
    db::exec(共通接続, "DROP TABLE MT_住所_ALL");
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes, msgbox::vbYes, msgbox::vbOK});
    testsupport::開いたら<PostalInstallDialog>([](PostalInstallDialog* d) {
      QCOMPARE(d->区分, QString("新規"));
      d->Com開始->click();
      QCOMPARE(d->ProgressBar1->value(), 4);
    });
    {
      PostalDictionaryDialog d;
      d.辞書の点検();
    }
    QCOMPARE(msg.本文一覧().first(), QString("住所辞書が有りません　インストールしますか"));
    QCOMPARE(msg.本文一覧().last(), QString("住所辞書データをインストール完了しました。"));
    QCOMPARE(住所辞書::辞書状態(), 住所辞書::状態::有り);

    testsupport::開いたら<PostalDictionaryDialog>([](PostalDictionaryDialog* w) {
      QCOMPARE(w->Lbデータ数->text(), QString("2"));
      testsupport::升目クリック(w->MSHFlexGrid1, 2, 2);
    });
    QString 番号 = "1000", 住所;
    PostalDictionaryDialog::住所取得_2(番号, 住所);
    QCOMPARE(番号, QString("1000005"));
    QCOMPARE(住所, QString("東京都 千代田区  "));

    testsupport::開いたら<PostalDictionaryDialog>([](PostalDictionaryDialog* w) {
      QCOMPARE(w->Lbデータ数->text(), QString());
      QCOMPARE(w->MSHFlexGrid1->Rows(), 2);
      w->Txt検索->clear();
      w->Com検索->click();
      w->Comキャンセル->click();
    });
    msg.消去();
    番号 = "  ";
    PostalDictionaryDialog::住所取得_2(番号, 住所);
    QVERIFY(番号.trimmed().isEmpty());
    QVERIFY(msg.本文一覧().first().startsWith("検索用文字を入力して下さい"));
  }

  // The rows are chosen by the keys as well: Tab from the search box past
  // the search button into the list, Down to the row, Enter takes it.
  void rowPickedByTheKeys() {
    testsupport::TempBooks books;
    元辞書(books);
    testsupport::MsgResponder msg;
    msg.答え({msgbox::vbYes, msgbox::vbOK});
    testsupport::開いたら<PostalInstallDialog>([](PostalInstallDialog* d) { d->Com開始->click(); });
    {
      PostalDictionaryDialog d;
      d.辞書の点検();
    }
    testsupport::開いたら<PostalDictionaryDialog>([](PostalDictionaryDialog* w) {
      QCOMPARE(w->Lbデータ数->text(), QString("2"));
      w->activateWindow();
      w->Txt検索->setFocus();
      QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
      QTest::keyClick(w->focusWidget(), Qt::Key_Tab);
      QVERIFY2(w->MSHFlexGrid1->isAncestorOf(w->focusWidget()), qPrintable(w->focusWidget()->objectName()));
      QTest::keyClick(w->focusWidget(), Qt::Key_Down);
      QTest::keyClick(w->focusWidget(), Qt::Key_Return);
      if (w->isVisible()) w->reject();
    });
    QString 番号 = "1000", 住所;
    PostalDictionaryDialog::住所取得_2(番号, 住所);
    QCOMPARE(番号, QString("1000005"));
    QCOMPARE(住所, QString("東京都 千代田区  "));
  }
};

TRELMONT_TEST_MAIN(TestPostalDictionary)
#include "tst_postal_dictionary.moc"
