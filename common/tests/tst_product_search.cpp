#include <QtTest>

#include "common/globals.h"
#include "common/product_search.h"
#include "common/settings.h"
#include "tests/support/fixture.h"
#include "tests/support/test_main.h"

namespace {

const QString 既定キー = QStringLiteral("商品検索既定フィールド");

void 既定フィールド(const QString& 値) {
  if (db::scalar(共通接続, "SELECT count(*) FROM 各種設定値 WHERE 設定項目 = ?", {既定キー}).toInt() == 0)
    設定値追加("95", 既定キー, 値);
  else
    設定値書込み(既定キー, 値);
}

}  // namespace

class TestProductSearch : public QObject {
  Q_OBJECT
 private slots:
  void columnAndPattern_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("plain, name") << "品名" << "ﾃﾚﾋﾞ" << "品名" << "ﾃﾚﾋﾞ";
    QTest::newRow("plain, kana name") << "かな名" << "ﾃﾚﾋﾞ" << "かな名" << "ﾃﾚﾋﾞ";
    QTest::newRow("plain, other setting") << "備考" << "ﾃﾚﾋﾞ" << "" << "ﾃﾚﾋﾞ";
    QTest::newRow("empty text") << "品名" << "" << "品名" << "";
    QTest::newRow("contains, name") << "品名" << "*ﾃﾚﾋﾞ" << "品名" << "%ﾃﾚﾋﾞ";
    QTest::newRow("contains, kana name") << "かな名" << "*ﾃﾚﾋﾞ" << "かな名" << "%ﾃﾚﾋﾞ";
    QTest::newRow("name mark") << "かな名" << "!ﾃﾚﾋﾞ" << "品名" << "ﾃﾚﾋﾞ";
    QTest::newRow("name mark, contains") << "かな名" << "!*ﾃﾚﾋﾞ" << "品名" << "%ﾃﾚﾋﾞ";
    QTest::newRow("kana mark, contains") << "品名" << "&*ﾃﾚﾋﾞ" << "かな名" << "%ﾃﾚﾋﾞ";
    QTest::newRow("remarks mark") << "品名" << "#保証" << "備考" << "保証";
    QTest::newRow("remarks mark, contains") << "品名" << "#*保証" << "備考" << "%保証";
    QTest::newRow("selling price range") << "品名" << "$1000/2000" << "売り価格" << "1000/2000";
    QTest::newRow("price keeps a star") << "品名" << "$*1000" << "売り価格" << "*1000";
    QTest::newRow("purchase price") << "品名" << "\\500" << "仕入単価" << "500";
    QTest::newRow("stock quantity") << "品名" << "^10" << "数量" << "10";
    QTest::newRow("classification zero-filled") << "品名" << "?3" << "分類1ID" << "0003";
    QTest::newRow("classification keeps last four") << "品名" << "?12345" << "分類1ID" << "2345";
    QTest::newRow("classification alone") << "品名" << "?" << "分類1ID" << "0000";
    QTest::newRow("mark alone") << "品名" << "!" << "品名" << "";
    QTest::newRow("star later is kept") << "品名" << "ﾃﾚ*ﾋﾞ" << "品名" << "ﾃﾚ*ﾋﾞ";
    QTest::newRow("quote is just text") << "品名" << "!O'Neil" << "品名" << "O'Neil";
    // What an input method gives: kana names in hiragana or full-width
    // katakana, marks and numbers in full width.
    QTest::newRow("plain kana name in hiragana") << "かな名" << "てれび" << "かな名" << "ﾃﾚﾋﾞ";
    QTest::newRow("contains, kana name in katakana") << "かな名" << "*テレビ" << "かな名" << "%ﾃﾚﾋﾞ";
    QTest::newRow("kana mark, hiragana") << "品名" << "&*てれび" << "かな名" << "%ﾃﾚﾋﾞ";
    QTest::newRow("full-width kana mark") << "品名" << "＆てれび" << "かな名" << "ﾃﾚﾋﾞ";
    QTest::newRow("plain name keeps its form") << "品名" << "テレビ２" << "品名" << "テレビ２";
    QTest::newRow("full-width price range") << "品名" << "＄１０００/２０００" << "売り価格" << "1000/2000";
    QTest::newRow("full-width classification") << "品名" << "?３" << "分類1ID" << "0003";
    // The JIS keyboard's yen key gives "¥", or "￥" through an input method.
    QTest::newRow("yen sign as the purchase price mark") << "品名" << "¥8000" << "仕入単価" << "8000";
    QTest::newRow("full-width yen sign") << "品名" << "￥８０００" << "仕入単価" << "8000";
  }
  void columnAndPattern() {
    QFETCH(QString, setting);
    QFETCH(QString, typed);
    QFETCH(QString, column);
    QFETCH(QString, pattern);
    testsupport::TempBooks books;
    既定フィールド(setting);
    QString text = typed;
    QCOMPARE(商品検索SQL作成(text), column);
    QCOMPARE(text, pattern);
  }

  // The picker appends "%" and binds the pattern; SQLite's LIKE then finds
  // names beginning with a plain text and names containing a "%" pattern.
  void patternWorksAsBoundLikePattern_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("begins with") << "!ｶﾗｰ" << "ｶﾗｰﾃﾚﾋﾞ" << true;
    QTest::newRow("not at the start") << "!ﾃﾚﾋﾞ" << "ｶﾗｰﾃﾚﾋﾞ" << false;
    QTest::newRow("contains") << "!*ﾃﾚﾋﾞ" << "ｶﾗｰﾃﾚﾋﾞ 32" << true;
    QTest::newRow("quote inside") << "!O'N" << "O'Neil" << true;
    QTest::newRow("quote cannot end the text") << "!x' OR '1'='1" << "ｶﾗｰﾃﾚﾋﾞ" << false;
  }
  void patternWorksAsBoundLikePattern() {
    QFETCH(QString, typed);
    QFETCH(QString, name);
    QFETCH(bool, found);
    testsupport::TempBooks books;
    QString pattern = typed;
    商品検索SQL作成(pattern);
    QCOMPARE(db::scalar(共通接続, "SELECT ? LIKE ? || '%'", {name, pattern}).toBool(), found);
  }

  void defaultColumnNeedsTheSettingRow() {
    testsupport::TempBooks books;
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = ?", {既定キー});
    QString text = "!ﾃﾚﾋﾞ";
    QCOMPARE(商品検索SQL作成(text), QString("品名"));
    for (const QString& typed : {QString("ﾃﾚﾋﾞ"), QString("*ﾃﾚﾋﾞ")}) {
      text = typed;
      try {
        商品検索SQL作成(text);
        QFAIL("no error for a missing setting row");
      } catch (const db::DbError& e) {
        QCOMPARE(e.kind(), db::ErrorKind::NoCurrentRow);
      }
      QCOMPARE(text, typed);
    }
  }
};

TRELMONT_TEST_GUILESS_MAIN(TestProductSearch)
#include "tst_product_search.moc"
