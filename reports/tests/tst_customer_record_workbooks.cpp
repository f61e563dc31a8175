#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

#include "common/globals.h"
#include "platform/db.h"
#include "reports/ui/customer_record_workbooks.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/xlsx_read.h"

using namespace testsupport;

namespace {

QString 位置(int 行, int 列) { return QChar(u'A' + 列 - 1) + QString::number(行); }

// The inquiry's working list: 山田太郎 with three records out of date order,
// 阿部花子 without any (one row of empty record columns), and 山田次郎, who
// shares 太郎's kana name and comes between 太郎's rows in the table.
void 一覧作成() {
  db::exec(共通接続,
           "CREATE TEMP TABLE TEMP_抽出済みデータ (顧客ID TEXT, 氏名 TEXT, 客層 TEXT, 分類1名 TEXT, 品名 TEXT, "
           "購入年月日 TEXT, 入出庫数 REAL, 購入価格 REAL, 分類2名 TEXT, メモ TEXT, 訪問順 INTEGER, 顧客かな名 TEXT, "
           "分類1ID TEXT)");
  const QList<QVariantList> 行{
      {"000010", "山田太郎", " A ", "カメラ", "品1", "2004/03/05", 1, 1500.5, "黒", "赤", 1, "ﾔﾏﾀﾞ", "0001"},
      {"000030", "山田次郎", "C  ", "額縁", "品4", "2004/02/15", 3, 12000, "金", "", 3, "ﾔﾏﾀﾞ", "0003"},
      {"000010", "山田太郎", " A ", "レンズ", "品2", "2004/01/10", 2, 1501.5, "白", QVariant(), 1, "ﾔﾏﾀﾞ", "0002"},
      {"000010", "山田太郎", " A ", "カメラ", "品3", "2004/02/01", 0.5, 980, QVariant(), "青", 1, "ﾔﾏﾀﾞ", "0001"},
      {"000020", "阿部花子", "B", QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), 2,
       "ｱﾍﾞ", QVariant()},
  };
  for (const auto& r : 行) db::exec(共通接続, "INSERT INTO TEMP_抽出済みデータ VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", r);
}

// Cells B.. of a line of the purchase records; the owned goods drop 数量 and
// 商品メモ.
const QMap<QString, QStringList> 行の値{
    {"太郎0310", {"000010", "山田太郎", "A", "レンズ", "品2", "2004/01/10", "2", "1502", "白", ""}},
    {"太郎0201", {"000010", "山田太郎", "A", "カメラ", "品3", "2004/02/01", "0.5", "980", "", "青"}},
    {"太郎0305", {"000010", "山田太郎", "A", "カメラ", "品1", "2004/03/05", "1", "1500", "黒", "赤"}},
    {"花子", {"000020", "阿部花子", "B", "", "購入記録無し", "", "", "", "", ""}},
    {"次郎", {"000030", "山田次郎", "C", "額縁", "品4", "2004/02/15", "3", "12000", "金", ""}},
};

QStringList 保有の値(QStringList v) {
  v.removeAt(9);
  v.removeAt(6);
  // A customer without goods: one line saying so under the goods name.
  if (v[0] == "000020") v = QStringList{"000020", "阿部花子", "B", "", "保有記録無し", "", "", ""};
  return v;
}

void 置く(const QString& p, const QByteArray& b) {
  QFile f(p);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(b);
}

}  // namespace

class CustomerRecordWorkbooksTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    分類1見出し = QStringLiteral("メーカー");
    分類2見出し = QStringLiteral("色");
  }

  void recordsGoToTheSheet_data() {
    QTest::addColumn<bool>("purchases");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("lines");
    // One block per customer: the purchases by date within it, the owned
    // goods by class and date.
    const QStringList 訪問順{"太郎0201", "太郎0305", "太郎0310", "花子", "次郎"};
    const QStringList かな順{"花子", "太郎0201", "太郎0305", "太郎0310", "次郎"};
    QTest::newRow("purchases by visit") << true << 0 << QStringList{"太郎0310", "太郎0201", "太郎0305", "花子", "次郎"};
    QTest::newRow("purchases by kana") << true << 1 << QStringList{"花子", "太郎0310", "太郎0201", "太郎0305", "次郎"};
    QTest::newRow("owned goods by visit") << false << 0 << 訪問順;
    QTest::newRow("owned goods by kana") << false << 1 << かな順;
  }
  void recordsGoToTheSheet() {
    QFETCH(bool, purchases);
    QFETCH(int, order);
    QFETCH(QStringList, lines);
    TempBooks books;
    一覧作成();
    QTemporaryDir dir;
    const QString 名 = QStringLiteral("得意先一覧");
    置く(dir.path() + "/" + 名 + ".xlsx", "old");
    // A stand-in for the inquiry screen.
    QWidget 画面;
    auto* 進捗 = new QProgressBar(&画面);
    進捗->setObjectName("ProgressBar1");
    進捗->setMaximum(100);
    進捗->setValue(50);
    QList<int> 値;
    connect(進捗, &QProgressBar::valueChanged, 進捗, [&](int v) { 値 << v; });
    MsgResponder r;
    const auto 結果 = purchases ? EXCEL_購入記録_書込み(&画面, dir.path() + "/", order, 名)
                                : EXCEL_保有記録_書込み(&画面, dir.path() + "/", order, 名);
    QCOMPARE(結果, 書込み結果::書込み済み);
    QCOMPARE(r.本文一覧(), QStringList{});
    QCOMPARE(進捗->maximum(), 5);
    QCOMPARE(値, (QList<int>{0, 1, 2, 3, 4, 5}));

    const auto シート = xlsx読込み(dir.path() + "/" + 名 + ".xlsx");
    QCOMPARE(シート.size(), 1);
    QCOMPARE(シート[0].名前, 名);
    const auto& c = シート[0].セル;
    QStringList 見出し{"顧客コード", "顧客氏名", "客層", "メーカー", "品名", "日付", "数量", "売り価格", "色", "商品メモ"};
    if (!purchases) 見出し = 保有の値(見出し);
    for (int k = 0; k < 見出し.size(); ++k) QCOMPARE(c.value(位置(2, 2 + k)).値, 見出し[k]);
    QVERIFY(!c.contains(位置(2, 2 + int(見出し.size()))));
    for (int y = 1; y <= 9; ++y) QVERIFY(!c.contains(位置(y, 1)));
    for (int k = 1; k <= 12; ++k) QVERIFY(!c.contains(位置(3, k)));
    for (int i = 0; i < lines.size(); ++i) {
      const QStringList e = purchases ? 行の値[lines[i]] : 保有の値(行の値[lines[i]]);
      for (int k = 0; k < e.size(); ++k)
        QVERIFY2(c.value(位置(4 + i, 2 + k)).値 == e[k], qPrintable(lines[i] + " " + 見出し[k]));
      if (lines[i] == "花子") continue;
      // quantity and price are numbers, the date a text
      QCOMPARE(c.value(位置(4 + i, 7)).型, QStringLiteral("s"));
      QCOMPARE(c.value(位置(4 + i, purchases ? 9 : 8)).型, QStringLiteral("n"));
    }
    QVERIFY(!c.contains(位置(9, 2)));
  }

  // A title that cannot name a file, or a folder that is gone: the
  // save-place message, and the previous workbook stays byte for byte.
  void refusedWriteKeepsPreviousWorkbook_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("missingFolder");
    QTest::newRow("separator") << "顧客/一覧" << false;
    QTest::newRow("parent") << ".." << false;
    QTest::newRow("blank") << "  " << false;
    QTest::newRow("missing folder") << "得意先一覧" << true;
    QTest::newRow("folder through a file") << "得意先一覧" << false;
  }
  void refusedWriteKeepsPreviousWorkbook() {
    QFETCH(QString, title);
    QFETCH(bool, missingFolder);
    TempBooks books;
    一覧作成();
    QTemporaryDir dir;
    const QString 先 = dir.path() + "/得意先一覧.xlsx";
    置く(先, "PK\x03\x04 previous");
    // A folder path that runs through a file cannot be written into.
    const bool 通過 = QString(QTest::currentDataTag()) == "folder through a file";
    if (通過) 置く(dir.path() + "/ファイル", "x");
    MsgResponder r;
    const QString 先フォルダー = dir.path() + (通過 ? "/ファイル/下/" : missingFolder ? "/無い/" : "/");
    QCOMPARE(EXCEL_保有記録_書込み(先フォルダー, 0, title), 書込み結果::失敗);
    r.消去();
    QCOMPARE(EXCEL_購入記録_書込み(先フォルダー, 0, title), 書込み結果::失敗);
    QCOMPARE(r.本文一覧(), QStringList{"保存先指定が不正です\r\r保存先を変更して下さい"});
    QFile f(先);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("PK\x03\x04 previous"));
    const QStringList 残る = 通過 ? QStringList{"ファイル", "得意先一覧.xlsx"} : QStringList{"得意先一覧.xlsx"};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), 残る);
  }

  void recordCount_data() {
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("count");
    QTest::newRow("three records") << "000010" << 3;
    QTest::newRow("row without records") << "000020" << 1;
    QTest::newRow("not listed") << "000099" << 0;
  }
  void recordCount() {
    QFETCH(QString, id);
    QFETCH(int, count);
    TempBooks books;
    一覧作成();
    QCOMPARE(int(FUN顧客レコード数(id, "TEMP_抽出済みデータ")), count);
  }
};

TRELMONT_TEST_MAIN(CustomerRecordWorkbooksTest)
#include "tst_customer_record_workbooks.moc"
