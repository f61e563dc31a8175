// Address labels and a name list through the real main window: the DM
// screen from the menu on the newest saved list, vertical labels paged
// through and printed sheet by sheet, then the list of names; the label
// sheet editor chooses another sheet.
#include <QCheckBox>
#include <QCollator>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>

#include "common/ui/screen_registry.h"
#include "customers/saved_lists.h"
#include "platform/ui/grid.h"
#include "shell/ui/main_window.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

// 25 customers in one saved list, the newest.
void 名簿() {
  for (int i = 1; i <= 25; ++i)
    値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所, 郵便番号, 訪問順) VALUES (?, ?, ?, ?, ?, ?)",
      {QString::number(200000 + i), "ｶﾅ", "顧客 " + QString::number(i), "東京都千代田区一丁目ー" + QString::number(i),
       "1000001", i});
  値("CREATE TABLE 案内先 AS SELECT 顧客ID, 顧客かな名, 氏名, 新住所 AS 住所, 1 AS 抽出個人, 1 AS 抽出個別, 訪問順 AS ID2, "
    "地区ID AS 地区コード, 客層, 電話番号2 AS 電話番号, 郵便番号, 家族数, 訪問順 FROM MT_顧客台帳 WHERE 顧客ID > '200000'");
  抽出済み題名登録("MT_顧客台帳", "氏名", "", "案内先");
}

void 印(QAbstractButton* b) {
  QVERIFY(b && b->isVisible());
  QTest::mousePress(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
  QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
}

int 文書数(printing::記録出力先& p) {
  int n = 0;
  for (const printing::記録& r : p.一覧) n += r.種類 == printing::記録::文書終了;
  return n;
}

// The shown page printed as one document: the texts on it that begin with 頭.
void 表示頁の印字(QWidget* s, printing::記録出力先& p, const QString& 頭, QStringList& 印字) {
  p.一覧.clear();
  押す(部品<QAbstractButton>(s, "Com表示頁印刷"));
  QTRY_COMPARE(文書数(p), 1);
  for (const printing::記録& r : p.文字一覧())
    if (r.文字列.startsWith(頭)) 印字 << r.文字列;
}

}  // namespace

class TestDmLabels : public QObject {
  Q_OBJECT
 private slots:
  // A customer without a postal code gets a label without a postal line:
  // no lone "-" where the others have theirs.
  void labelWithoutAPostalCode() {
    店 shop;
    名簿();
    値("UPDATE MT_顧客台帳 SET 郵便番号 = '' WHERE 顧客ID = '200002'");
    shop.メニュー("mnu宛名_名簿_台帳印刷");
    QWidget* s = 店::画面("顧客_DM印刷");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    QTRY_COMPARE(部品<QLabel>(s, "Lbl表示用ファイル名")->text(), QString("案内先"));
    印(部品<QRadioButton>(s, "Optラベル"));
    auto p = shop.印刷(通常プリンター);
    p->一覧.clear();
    押す(部品<QAbstractButton>(s, "Com全印刷"));
    QStringList 郵便;
    for (const printing::記録& r : p->文字一覧())
      if (r.文字列.contains(u'-')) 郵便 << r.文字列;
    QCOMPARE(郵便.size(), 24);
    QVERIFY2(郵便.count("100-0001") == 24, qPrintable(郵便.join(",")));
  }
  void verticalLabelsAndNames() {
    店 shop;
    名簿();
    shop.メニュー("mnu宛名_名簿_台帳印刷");
    QWidget* s = 店::画面("顧客_DM印刷");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    QTRY_COMPARE(部品<QLabel>(s, "Lbl表示用ファイル名")->text(), QString("案内先"));
    QTRY_VERIFY(店::画面("顧客_DM印刷"));

    // Vertical labels on the starting sheet (3 × 6): 25 make 2 pages.
    印(部品<QRadioButton>(s, "Optラベル"));
    QCOMPARE(部品<QLabel>(s, "Lbl総頁数")->text(), QString("2"));
    押す(部品<QCheckBox>(s, "Checkラベル縦書印字"));
    QTest::keyClick(s, Qt::Key_PageDown);
    QCOMPARE(部品<QLineEdit>(s, "Txt現在頁")->text(), QString("2"));
    QTest::keyClick(s, Qt::Key_PageUp);
    QCOMPARE(部品<QLineEdit>(s, "Txt現在頁")->text(), QString("1"));
    auto p = shop.印刷(通常プリンター);
    p->一覧.clear();
    押す(部品<QAbstractButton>(s, "Com全印刷"));
    QVERIFY(shop.答え.新着().contains("[ 1 ]番目から\r\r抽出者全部の 宛名ラベルの 印刷をします "));
    QCOMPARE(文書数(*p), 2);
    int 名 = 0;
    bool 縦 = false;
    for (const printing::記録& r : p->文字一覧()) {
      名 += r.文字列.startsWith("顧客 ");
      縦 = 縦 || (r.文字列.startsWith("顧客 ") && r.書式.縦書き面());
    }
    QCOMPARE(名, 25);
    QVERIFY(縦);

    // The sheet editor: the 3 × 7 sheet applied, 25 labels now on 2 pages still.
    // Its corner goes on the main window's, whose frame here reaches past
    // the screen's bottom edge.
    shop.主画面().setGeometry(0, 40, 1280, 1010);
    QTRY_VERIFY(shop.主画面().frameGeometry().bottom() > 1024);
    待ち受け 編集("ラベル用紙設定", [](QWidget* d) {
      // Its corner on the main window's, and the whole of it on the screen.
      // A placement check only: on this display it passed before the
      // dialog's placement was mended as well, so it guards no mend.
      QTRY_VERIFY2(d->screen()->availableGeometry().contains(d->frameGeometry()),
                   qPrintable(QStringLiteral("%1,%2 %3 x %4")
                                  .arg(d->frameGeometry().x())
                                  .arg(d->frameGeometry().y())
                                  .arg(d->frameGeometry().width())
                                  .arg(d->frameGeometry().height())));
      auto* c = 部品<QComboBox>(d, "Combo1");
      c->setCurrentIndex(3);
      emit c->activated(3);
      押す(部品<QAbstractButton>(d, "COM設定OK"));
    });
    押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
    QVERIFY(編集.済み());
    QCOMPARE(部品<QLabel>(s, "Lbl総頁数")->text(), QString("2"));

    // The list of names on one page.
    印(部品<QRadioButton>(s, "OPT氏名のみ"));
    QVERIFY(!部品<QRadioButton>(s, "OPT氏名のみ")->isChecked());  // the DM view offers no name list
    QRadioButton* 宛名 = nullptr;
    for (QRadioButton* b : s->findChildren<QRadioButton*>("Optリスト"))
      if (b->property("index").toInt() == 1) 宛名 = b;
    印(宛名);
    印(部品<QRadioButton>(s, "OPT氏名のみ"));
    QCOMPARE(部品<QLabel>(s, "Lbl総頁数")->text(), QString("1"));
    QStringList 見出し;
    表示頁の印字(s, *p, "顧客リスト", 見出し);
    QCOMPARE(見出し, QStringList{"顧客リスト [ 案内先 ]"});

    押す(部品<QAbstractButton>(s, "Comキャンセル2"));
    QTRY_VERIFY(!店::画面("顧客_DM印刷"));
  }

  // A list of 1,500 customers with readings as a town has them, from the
  // menu: each row numbered to the last, and in アイウエオ順 the readings
  // stand as ICU's Japanese collator orders them (their half-width kana
  // made full-width first), ties by customer as the list gave them.
  void aLongListInJapaneseOrder() {
    店 shop;
    const QStringList 姓{"ｻﾄｳ", "ｽｽﾞｷ", "ｽｽｷ", "ｺﾞﾄｳ", "ｺｳﾄﾞ", "ｺｰﾄﾞ", "ﾊﾞﾊﾞ", "ﾊﾟﾊﾟ", "ﾊﾊ", "ｷｬﾉﾝ", "ｷﾔﾏ",
                         "ｼｮｳｼﾞ", "ｼﾖｳｼﾞ", "ｳﾞｨｰﾅｽ", "ｳｲﾅｽ", "ｱﾍﾞ", "ｱｰﾍﾞ", "ﾜﾀﾅﾍﾞ", "ｵｵﾀ", "ｵｰﾀ"};
    const QStringList 名{"ﾀﾛｳ", "ｼﾞｭﾝ", "ｼﾕﾝ", "ｹﾝｲﾁ", "ﾕｳｺ", "ﾕｰｺ", "ﾐﾂﾙ", "ﾐﾂﾞﾙ", "ﾁｮｳｼﾞ", "ﾁﾖｳｼﾞ"};
    for (int i = 0; i < 1500; ++i)
      値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所, 郵便番号, 訪問順) VALUES (?, ?, ?, ?, ?, ?)",
        {QString::number(300000 + i), 姓[(i * 7) % 姓.size()] + " " + 名[(i * 3) % 名.size()],
         "顧客 " + QString::number(i), "東京都千代田区", "1000001", 1500 - i});
    値("CREATE TABLE 町の客 AS SELECT 顧客ID, 顧客かな名, 氏名, 新住所 AS 住所, 1 AS 抽出個人, 1 AS 抽出個別, 訪問順 AS ID2, "
      "地区ID AS 地区コード, 客層, 電話番号2 AS 電話番号, 郵便番号, 家族数, 訪問順 FROM MT_顧客台帳 WHERE 顧客ID >= '300000'");
    抽出済み題名登録("MT_顧客台帳", "氏名", "", "町の客");
    shop.メニュー("mnu宛名_名簿_台帳印刷");
    QWidget* s = 店::画面("顧客_DM印刷");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    QTRY_COMPARE(部品<QLabel>(s, "Lbl表示用ファイル名")->text(), QString("町の客"));
    auto* g = 部品<FlexGrid>(s, "MSHFlexGrid1");
    QTRY_COMPARE(g->Rows(), 1501);
    QTRY_VERIFY(!部品<QWidget>(s, "Frameカウント表示")->isVisible());
    QCOMPARE(g->TextMatrix(1500, 0), QString("1500"));
    印(部品<QRadioButton>(s, "Optラベル"));
    印(部品<QRadioButton>(s, "Optionアイウエオ順"));
    QTRY_VERIFY(部品<QRadioButton>(s, "Optionアイウエオ順")->isChecked());
    QTRY_VERIFY(!部品<QWidget>(s, "Frameカウント表示")->isVisible());
    int 読み列 = -1, 番号列 = -1;
    for (int c = 0; c < g->Cols(); ++c) {
      if (g->TextMatrix(0, c) == "顧客かな名") 読み列 = c;
      if (g->TextMatrix(0, c) == "顧客ID") 番号列 = c;
    }
    QVERIFY(読み列 > 0 && 番号列 > 0);
    QCollator icu(QLocale(QLocale::Japanese, QLocale::Japan));
    QStringList 見えた, 期待;
    QList<QPair<QString, QString>> 行;
    for (int r = 1; r < g->Rows(); ++r) {
      見えた << g->TextMatrix(r, 読み列);
      行.append({g->TextMatrix(r, 読み列), g->TextMatrix(r, 番号列)});
      QCOMPARE(g->TextMatrix(r, 0), QString::number(r));
    }
    std::stable_sort(行.begin(), 行.end(), [&](const auto& a, const auto& b) {
      return icu.compare(a.first.normalized(QString::NormalizationForm_KC), b.first.normalized(QString::NormalizationForm_KC)) < 0;
    });
    for (const auto& r : 行) 期待 << r.first;
    QCOMPARE(見えた, 期待);
    QStringList 符号順 = 見えた;
    std::sort(符号順.begin(), 符号順.end());
    QVERIFY(符号順 != 見えた);
    // The labels of the shown page in that order, as the rows stand.
    int 氏名列 = -1;
    for (int c = 0; c < g->Cols(); ++c)
      if (g->TextMatrix(0, c) == "氏名") 氏名列 = c;
    QVERIFY(氏名列 > 0);
    QStringList 印字名;
    表示頁の印字(s, *shop.印刷(通常プリンター), "顧客 ", 印字名);
    QCOMPARE(印字名.size(), 18);
    for (int r = 1; r <= 印字名.size(); ++r)
      QVERIFY2(印字名[r - 1].startsWith(g->TextMatrix(r, 氏名列)), qPrintable(印字名.join(",")));
    // Back to the visit order: the rows as they were first shown, numbered,
    // their marks coloured.
    印(部品<QRadioButton>(s, "Option訪問順"));
    QTRY_VERIFY(部品<QRadioButton>(s, "Option訪問順")->isChecked());
    QTRY_VERIFY(!部品<QWidget>(s, "Frameカウント表示")->isVisible());
    for (int r = 1; r < g->Rows(); ++r) {
      QCOMPARE(g->TextMatrix(r, 0), QString::number(r));
      QCOMPARE(g->TextMatrix(r, 番号列), QString::number(300000 + 1500 - r));
      QCOMPARE(g->CellBackColor(r, 3), 0xFFFFC0);
    }
    押す(部品<QAbstractButton>(s, "Comキャンセル2"));
    QTRY_VERIFY(!店::画面("顧客_DM印刷"));
  }

  // The viewer hands its list to the DM screen; labels of two sheets.
  void fromTheViewer() {
    店 shop;
    名簿();
    shop.メニュー("MNU顧客抽出済みデータ表示");
    QWidget* v = 店::画面("顧客_抽出済みデータ表示印刷");
    QVERIFY2(v && v->isVisible(), qPrintable(状況()));
    auto* combo = 部品<QComboBox>(v, "Comb抽出済2");
    combo->setFocus();
    // The list is read when it is chosen: down to it, from the blank or the one after it.
    if (combo->currentText() == "案内先") キー(Qt::Key_Down), キー(Qt::Key_Up);
    while (combo->currentText() != "案内先" && combo->currentIndex() + 1 < combo->count() && !QTest::currentTestFailed()) キー(Qt::Key_Down);
    QCOMPARE(combo->currentText(), QString("案内先"));
    押す(部品<QAbstractButton>(v, "ComDM印刷"));
    QWidget* s = 店::画面("顧客_DM印刷");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    QTRY_COMPARE(部品<QLabel>(s, "Lbl対象者総数")->text(), QString("25 "));
    QCOMPARE(部品<QLabel>(s, "Lbl表示用ファイル名")->text(), QString("案内先"));
    印(部品<QRadioButton>(s, "Optラベル"));
    auto p = shop.印刷(通常プリンター);
    p->一覧.clear();
    押す(部品<QAbstractButton>(s, "Com全印刷"));
    QCOMPARE(文書数(*p), 2);
  }
};

ACCEPTANCE_MAIN(TestDmLabels)
#include "tst_dm_labels.moc"
