// DM letters through the real main window: the DM screen from the menu on
// the newest saved list, the letter mode with the newest layout of the
// list's kind, the preview paged, and every marked customer's letter printed
// with its picture and the customer's own name and address merged in.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "customers/saved_lists.h"
#include "direct_mail/dm_layouts.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

// The expected page, name and picture counts in lettersForTheMarked rest on these rows: customers
// 100201 to 100203, named 顧客 1 to 顧客 3, and one layout, 春の案内.
void 名簿と文面() {
  for (int i = 1; i <= 3; ++i)
    値("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所, 郵便番号, 訪問順) VALUES (?, ?, ?, ?, ?, ?)",
      {QString::number(100200 + i), "ｶﾅ", "顧客 " + QString::number(i), "大阪市北区" + QString::number(i), "5300001", i});
  // The IDs compare as text, and the bound keeps customers with lower IDs out of the list, so it
  // holds just the three added above.
  値("CREATE TABLE 案内先 AS SELECT 顧客ID, 氏名, 新住所 AS 住所, 1 AS 抽出個人, 1 AS 抽出個別, 訪問順 AS ID2, "
    "郵便番号, 訪問順 FROM MT_顧客台帳 WHERE 顧客ID > '100200'");
  抽出済み題名登録("MT_顧客台帳", "氏名", "", "案内先");
  QDir().mkpath(dm_layout::画像フォルダ());
  // The layout's picture row stores only the file name 店.bmp, so the file has to be in the
  // layouts' picture folder under that name.
  QImage 絵(40, 20, QImage::Format_RGB32);
  絵.fill(Qt::darkGreen);
  QVERIFY(絵.save(dm_layout::画像フォルダ() + "店.bmp"));
  値("INSERT INTO DM用紙向きデータ VALUES ('顧客基本', '春の案内', '縦置き', '2026/03/01 10:00:00', 'A4')");
  値("INSERT INTO DM画像データ VALUES ('春の案内', 0, '店.bmp', 140, 10, 2268, 1134, 1)");
  値("INSERT INTO DM挨拶文データ VALUES ('春の案内', 0, ?, 20, 60, 12, 'ＭＳ 明朝', 0, 1)",
    {"拝啓\r\n陽春の候 いかがお過ごしでしょうか。"});
  値("INSERT INTO DM共通文データ VALUES ('春の案内', 0, '春の大売り出し', 20, 40, 16, 'ＭＳ ゴシック', 255, 1)");
  値("INSERT INTO DM共通文データ VALUES ('春の案内', 1, ' 様', 0, 20, 12, 'ＭＳ 明朝', 0, 1)");
  // Ten rows, numbered 0 to 9, but only 1 and 3 carry the flag 1. Row 1 sits at 20, level with the
  // common line " 様", and the others at 25.
  for (int i = 0; i < 10; ++i)
    値("INSERT INTO DM個別文データ VALUES ('春の案内', ?, ' ', 20, ?, 12, 'ＭＳ 明朝', 0, ?, ?)",
      {i, i == 1 ? 20 : 25, i == 1 || i == 3 ? 1 : 0, i == 1 ? "1" : " "});
}

// Counts finished documents: each comparison adds 0 or 1, so a job that was started but not ended
// does not count.
int 文書数(printing::記録出力先& p) {
  int n = 0;
  for (const printing::記録& r : p.一覧) n += r.種類 == printing::記録::文書終了;
  return n;
}

}  // namespace

class TestDmLetters : public QObject {
  Q_OBJECT
 private slots:
  void lettersForTheMarked() {
    店 shop;
    名簿と文面();
    shop.メニュー("mnu宛名_名簿_台帳印刷");
    QWidget* s = 店::画面("顧客_DM印刷");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    QTRY_COMPARE(部品<QLabel>(s, "Lbl表示用ファイル名")->text(), QString("案内先"));
    auto* 文面 = 部品<QRadioButton>(s, "Opt文面印刷");
    QTest::mousePress(文面, Qt::LeftButton, {}, QPoint(6, 文面->height() / 2));
    QTest::mouseRelease(文面, Qt::LeftButton, {}, QPoint(6, 文面->height() / 2));
    QCOMPARE(部品<QLineEdit>(s, "TXT文面名")->text(), QString("春の案内"));
    QCOMPARE(部品<QLabel>(s, "Lbl総頁数")->text(), QString("3"));
    QVERIFY(!部品<QLabel>(s, "Picture文面内側")->pixmap().isNull());
    // This page turn decides what is printed below: the run starts at the page shown, so 3 pages
    // from page 2 give 2 letters, for 顧客 2 and 顧客 3.
    QTest::keyClick(s, Qt::Key_PageDown);
    QCOMPARE(部品<QLineEdit>(s, "Txt現在頁")->text(), QString("2"));

    auto p = shop.印刷(通常プリンター);
    // Drops what was recorded earlier, so that the counts below are of this run alone.
    p->一覧.clear();
    押す(部品<QAbstractButton>(s, "Com全印刷"));
    QVERIFY(shop.答え.新着().join("\n").contains("[ 2 ]番目から"));
    QCOMPARE(文書数(*p), 2);
    QStringList 文字;
    int 絵 = 0;
    for (const printing::記録& r : p->一覧) {
      if (r.種類 == printing::記録::文字) 文字 << r.文字列;
      絵 += r.種類 == printing::記録::画像;
    }
    QCOMPARE(絵, 2);
    // The list is searched for whole strings, so each name must have been drawn in one piece. 顧客 1
    // is absent because its page lies before the starting one.
    QVERIFY(文字.contains("顧客 2") && 文字.contains("顧客 3") && !文字.contains("顧客 1"));
    QVERIFY(文字.contains("大阪市北区3"));
    QCOMPARE(文字.count(" 様"), 2);
    // The layout was stored for A4, which the job carries as paper size 9. The document count
    // checked above ensures that there is a first record.
    QCOMPARE(p->一覧.first().用紙.PaperSize, 9);

    押す(部品<QAbstractButton>(s, "Comキャンセル2"));
    QTRY_VERIFY(!店::画面("顧客_DM印刷"));
  }
};

ACCEPTANCE_MAIN(TestDmLetters)
#include "tst_dm_letters.moc"
