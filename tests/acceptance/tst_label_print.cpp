// Shelf labels as a shop makes them: a product's labels saved in the label
// editor opened from the menu bar, the sheet printed to a PDF file whose
// barcodes read back as the labels' codes; the editor from the menu screen;
// the layout designer beside the editor, its changes followed by the
// editor's preview, cancelled and applied.
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <set>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "stock/jan_barcode.h"
#include "stock/ui/label_editor_screen.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

void 書く(const QString& sql) { db::exec(共通接続, sql); }

// One category and one product that refers to it, '0001' in both rows. Run it after the shop is
// built, since it writes through the shared connection.
void 仕込み() {
  書く("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  書く("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 分類2ID, 管理, Bコード) VALUES "
       "('100001', 'りんご', 300, 500, 550, '0001', '0000', 1, '4901234567894')");
}

// The EAN-13 codes found along one row of pixels: runs of dark pixels with
// short light gaps make a candidate, decoded when its guards are right.
QString 解読(const QVector<bool>& 黒) {
  // Light margins are trimmed, so that the first and last sampled modules fall on the guard bars.
  // A row without a dark pixel gives -1 and reads as nothing.
  const int 始 = int(黒.indexOf(true)), 終 = int(黒.lastIndexOf(true));
  if (始 < 0) return {};
  // An EAN-13 symbol is 95 modules wide: 3 for the start guard, 42 for six digits, 5 for the
  // centre, 42 for six digits, 3 for the end guard.
  const double 幅 = double(終 - 始 + 1) / 95;
  QString m;
  // Each module is sampled at its middle, away from blurred edges. A run of 190 pixels has modules
  // 2 wide: module 0 is read at pixel 1 and module 94 at pixel 189, so the index stays inside the
  // run.
  for (int i = 0; i < 95; ++i) m += 黒[int(始 + (i + 0.5) * 幅)] ? u'1' : u'0';
  // The place in the list is the digit, so the order must not change. These are the odd-parity
  // patterns; the other two sets are turned back into them before the lookup.
  static const QStringList A = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                "0110001", "0101111", "0111011", "0110111", "0001011"};
  const auto 反転 = [](QString s) {
    for (QChar& c : s) c = c == u'1' ? u'0' : u'1';
    return s;
  };
  if (m.left(3) != "101" || m.mid(45, 5) != "01010" || m.right(3) != "101") return {};
  QString 桁, 偶奇;
  for (int i = 0; i < 6; ++i) {
    // The left digits fill modules 3 to 44, seven each.
    const QString p = m.mid(3 + 7 * i, 7);
    int d = int(A.indexOf(p));
    if (d >= 0) {
      偶奇 += u'O';
    } else {
      // An even-parity digit is an odd one inverted and mirrored. "0100111" inverts to "1011000",
      // which reversed is "0001101", digit 0.
      QString r = 反転(p);
      std::reverse(r.begin(), r.end());
      d = int(A.indexOf(r));
      偶奇 += u'E';
    }
    if (d < 0) return {};
    桁 += QChar(u'0' + d);
  }
  for (int i = 0; i < 6; ++i) {
    // The right digits start after the centre guard, at module 50, and are only inverted:
    // "1110010" becomes "0001101", digit 0. They carry no parity.
    const int d = int(A.indexOf(反転(m.mid(50 + 7 * i, 7))));
    if (d < 0) return {};
    桁 += QChar(u'0' + d);
  }
  // The thirteenth digit has no bars of its own; it is the one whose parity pattern matches the O
  // and E letters gathered from the left half. The letters must be those FUNパリティ表 returns.
  for (int first = 0; first <= 9; ++first)
    if (FUNパリティ表(QString::number(first)) == 偶奇) return QString::number(first) + 桁;
  return {};
}

// Bars are taller than three pixels, so every third row is enough. The set drops the repeats of a
// code met on many rows and returns the codes sorted, which lets a caller compare them with an
// ORDER BY list.
QStringList 画像の符号(const QImage& img) {
  std::set<QString> 見つけた;
  for (int y = 0; y < img.height(); y += 3) {
    QVector<bool> 行;
    for (int x = 0; x < img.width(); ++x) 行 << (qGray(img.pixel(x, y)) < 128);
    int x = 0;
    while (x < 行.size()) {
      if (!行[x]) {
        ++x;
        continue;
      }
      int 末 = x, 空 = 0;
      // Up to 29 light pixels are bridged as a space between bars; the thirtieth ends the run. The
      // limit is in pixels, so it depends on the resolution of the image: at 600 dpi, 30 pixels
      // are 1.27 mm.
      for (int k = x; k < 行.size() && 空 < 30; ++k) {
        if (行[k]) 末 = k, 空 = 0;
        else ++空;
      }
      const QString c = 解読(行.mid(x, 末 - x + 1));
      // Text and frame lines also make runs; they decode to an empty string and are dropped here.
      if (c.size() == 13) 見つけた.insert(c);
      // 末 is never before x, so the scan always moves on.
      x = 末 + 1;
    }
  }
  return QStringList(見つけた.begin(), 見つけた.end());
}

}  // namespace

class TestLabelPrint : public QObject {
  Q_OBJECT
 private slots:
  void makeLabelsAndPrintASheet() {
    店 shop;
    仕込み();
    printing::内蔵PDF設定(true);
    QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
    QString 頁数;
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      QCOMPARE(s->windowTitle(), QString("バーコードラベル作成・印刷"));
      QVERIFY(部品<QAbstractButton>(s, "OptionA4")->isChecked());
      {
        待ち受け 検索("商品選択_全", [](QWidget* p) { 押す(部品<QAbstractButton>(p, "Com決定")); });
        // One product in the book: the picker may settle it without a look.
        QTest::mousePress(部品<QAbstractButton>(s, "Com商品の検索"), Qt::LeftButton);
      }
      QVERIFY2(部品<QLineEdit>(s, "Txt型式")->text() == "りんご", qPrintable(shop.答え.本文一覧().join("|") + 状況()));
      QCOMPARE(部品<QLineEdit>(s, "Txt税込売価")->text(), QString("550"));
      入力(部品<QLineEdit>(s, "Txt印刷枚数"), "3");
      押す(部品<QAbstractButton>(s, "Com保存"));
      // Read after the save and before printing, while the three labels are still on the work
      // list.
      頁数 = 部品<QLabel>(s, "Lbl総頁数")->text();
      押す(部品<QAbstractButton>(s, "Com印刷"));
      押す(部品<QAbstractButton>(s, "Commキャンセル"));
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QCOMPARE(頁数, QString("1"));
    QCOMPARE(値("SELECT count(*) FROM バーコードラベル編集用TBL").toInt(), 0);
    const QStringList 符号 = 行("SELECT バーコード FROM バーコードラベル通常TBL ORDER BY バーコード");
    // Running numbers behind a leading 2, not the product's own Bコード. The last digit is the check
    // digit: for label 1, 2 + 3 × 1 = 5, and 5 more makes ten.
    QCOMPARE(符号, (QStringList{"2000000000015", "2000000000022", "2000000000039"}));
    QVERIFY(shop.答え.本文一覧().contains("印刷をします\r\r印刷プリンター [ PDF ]"));
    const QString フォルダ = printing::PDFフォルダ();
    const QStringList 出力 = QDir(フォルダ).entryList({"*.pdf"}, QDir::Files);
    QCOMPARE(出力.size(), 1);
    // The tables and the PDF count are checked by now; without the tool only the reading of the
    // barcodes is skipped.
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) QSKIP("pdftoppm is not installed");
    QProcess p;
    // At 600 dpi, 4960 pixels span the width of A4 and 1800 are the top 76 mm. With -singlefile
    // the output is page.png, without a page number.
    p.start("pdftoppm", {"-png", "-r", "600", "-singlefile", "-x", "0", "-y", "0", "-W", "4960", "-H", "1800",
                        フォルダ + 出力.first(), フォルダ + "page"});
    QVERIFY(p.waitForFinished(120000));
    QCOMPARE(p.exitCode(), 0);
    const QImage img(フォルダ + "page.png");
    QVERIFY(!img.isNull());
    QCOMPARE(画像の符号(img), 符号);  // the first row of labels
  }

  // A product whose name has the card's 20 characters: its labels printed
  // on the A4 printer keep every text inside its own label's frame, the name
  // smaller than the layout's size.
  void longNameStaysInsideItsLabels() {
    店 shop;
    仕込み();
    const QString 名 = QStringLiteral("北海道産特選純米大吟醸原酒限定品一升瓶箱");
    書く("UPDATE MT_商品 SET 品名 = '" + 名 + "' WHERE 商品ID = '100001'");
    auto 紙 = shop.印刷(通常プリンター);
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      {
        待ち受け 検索("商品選択_全", [](QWidget* p) { 押す(部品<QAbstractButton>(p, "Com決定")); });
        QTest::mousePress(部品<QAbstractButton>(s, "Com商品の検索"), Qt::LeftButton);
      }
      QCOMPARE(部品<QLineEdit>(s, "Txt型式")->text(), 名);
      入力(部品<QLineEdit>(s, "Txt印刷枚数"), "4");
      押す(部品<QAbstractButton>(s, "Com保存"));
      if (const QString d = qEnvironmentVariable("TRELMONT_FIT_SHOTS"); !d.isEmpty())
        s->window()->grab().save(d + "/label_editor_long_name.png");
      押す(部品<QAbstractButton>(s, "Com印刷"));
      押す(部品<QAbstractButton>(s, "Commキャンセル"));
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    // the labels of the sheet where the layout puts them, 282 twips up and
    // left on paper, as drawn
    const QStringList v = 行("SELECT 左マージン || '|' || トップマージン || '|' || ラベル幅 || '|' || ラベル高さ || '|' || "
                             "横間隔 || '|' || 縦間隔 || '|' || 最大列数 || '|' || 最大段数 FROM バーコードラベル設定値 WHERE NO = 1")
                              .value(0)
                              .split('|');
    // Catches a missing layout row or a NULL column, which makes the whole joined text NULL,
    // before v is indexed up to 7.
    QCOMPARE(v.size(), 8);
    // Millimetres become twips at 56.7 each. The pitch is label plus gap, so column c starts at
    // margin + c × (width + gap); a 10 mm margin puts column 0 at 567 - 282 = 285.
    QList<QRectF> 枠々;
    for (int c = 0; c < v[6].toInt(); ++c)
      for (int r = 0; r < v[7].toInt(); ++r)
        枠々 << QRectF((v[0].toDouble() + c * (v[2].toDouble() + v[4].toDouble())) * 56.7 - 282,
                       (v[1].toDouble() + r * (v[3].toDouble() + v[5].toDouble())) * 56.7 - 282, v[2].toDouble() * 56.7,
                       v[3].toDouble() * 56.7);
    int 名の数 = 0;
    for (const printing::記録& t : 紙->文字一覧()) {
      if (t.文字列.trimmed().isEmpty()) continue;
      const QRectF* 枠 = nullptr;
      // Edges count as inside, so where two frames touch, the later one wins: the label to the
      // right or below.
      for (const QRectF& f : 枠々)
        if (f.contains(t.位置)) 枠 = &f;
      QVERIFY2(枠, qPrintable(t.文字列 + " outside every label"));
      const double 端 = t.位置.x() + printing::文字列幅(t.書式, t.文字列);
      QVERIFY2(端 <= 枠->right(), qPrintable(QString("%1 ends at %2, its label at %3").arg(t.文字列).arg(端).arg(枠->right())));
      // Only the first 8 characters are compared, so a name cut at its end would still be counted.
      if (t.文字列.startsWith(名.left(8))) {
        ++名の数;
        QVERIFY(t.書式.フォントサイズ < 12);
      }
    }
    // One name for each of the four labels; this also fails if nothing was recorded and the loop
    // checked nothing.
    QCOMPARE(名の数, 4);
  }

  // A stored sheet layout whose counts are damaged (beyond 16 bits): the
  // editor opens, and the print button refuses the layout by its number;
  // nothing is printed and the work list stays.
  void damagedLayoutRefusedOnPrint() {
    店 shop;
    仕込み();
    // Without a WHERE every layout is damaged, so the default one is too, whichever number it has.
    書く("UPDATE バーコードラベル設定値 SET 最大列数 = 40000");
    printing::内蔵PDF設定(true);
    QVERIFY(printing::プリンター切替(printing::内蔵PDF名));
    QString 番号;
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      {
        待ち受け 検索("商品選択_全", [](QWidget* p) { 押す(部品<QAbstractButton>(p, "Com決定")); });
        QTest::mousePress(部品<QAbstractButton>(s, "Com商品の検索"), Qt::LeftButton);
      }
      入力(部品<QLineEdit>(s, "Txt印刷枚数"), "3");
      押す(部品<QAbstractButton>(s, "Com保存"));
      番号 = FUN設定値読込み("バーコードラベル規定値").trimmed();
      押す(部品<QAbstractButton>(s, "Com印刷"));
      押す(部品<QAbstractButton>(s, "Commキャンセル"));
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    bool 拒否 = false;
    for (const QString& t : shop.答え.本文一覧()) 拒否 |= t.startsWith("ラベル用紙の設定 [ " + 番号 + " ] は 壊れています");
    QVERIFY2(拒否, qPrintable(shop.答え.本文一覧().join("|")));
    QCOMPARE(値("SELECT count(*) FROM バーコードラベル編集用TBL").toInt(), 3);
    QCOMPARE(QDir(printing::PDFフォルダ()).entryList({"*.pdf"}, QDir::Files).size(), 0);
  }

  void openedFromTheMenuScreen() {
    店 shop;
    QWidget* menu = shop.メニュー画面();
    押す(部品<QAbstractButton>(menu, "Com補助処理"));
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      // No product was set up and no label saved here, yet the page count already shows 1.
      QCOMPARE(部品<QLabel>(s, "Lbl総頁数")->text(), QString("1"));
      キー(Qt::Key_Escape);
    });
    押す(部品<QAbstractButton>(menu, "Comバーコードセット"));
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QVERIFY(!店::画面("バーコードラベル作成_印刷"));
  }

  void designerBesideTheEditor() {
    店 shop;
    // Filled inside the handler, while the editor is open, and compared after it has closed.
    QString 取消後, 適用後;
    int 追従列 = 0;
    待ち受け 編集("バーコードラベル作成_印刷", [&](QWidget* s) {
      auto* e = qobject_cast<LabelEditor*>(s);
      QVERIFY(e);
      {
        待ち受け 設計("バーコードラベル用紙設定", [&](QWidget* d) {
          QCOMPARE(部品<QLineEdit>(d, "Txt登録番号")->text(), QString("01"));
          入力(部品<QLineEdit>(d, "Text最大列数"), "2");
          // Read before the designer is left, so it shows that the editor follows the typing
          // without an OK.
          追従列 = e->配置.最大列数;
          押す(部品<QAbstractButton>(d, "Comキャンセル"));
        });
        押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
        QVERIFY2(設計.済み(), qPrintable(状況()));
      }
      // The typed 2 columns must be gone again: the expected "01/3" is the layout number and its
      // stored column count.
      取消後 = e->使用ラベル番号 + "/" + QString::number(e->配置.最大列数);
      {
        待ち受け 設計("バーコードラベル用紙設定", [&](QWidget* d) {
          // Typing 2 moves the designer to layout 02, so the 5 rows and the OK apply to that
          // layout and not to 01.
          入力(部品<QLineEdit>(d, "Txt登録番号"), "2");
          入力(部品<QLineEdit>(d, "Text最大段数"), "5");
          押す(部品<QAbstractButton>(d, "COM設定OK"));
        });
        押す(部品<QAbstractButton>(s, "COMラベル用紙設定"));
        QVERIFY2(設計.済み(), qPrintable(状況()));
      }
      適用後 = e->使用ラベル番号 + "/" + QString::number(e->配置.最大段数);
      // The designer gone, the editor has the keyboard again.
      手前にある(s->window());
      キー(Qt::Key_Escape);
    });
    shop.メニュー("MNUバーコードラベル印刷");
    QVERIFY2(編集.済み(), qPrintable(状況()));
    QCOMPARE(追従列, 2);
    QCOMPARE(取消後, QString("01/3"));
    QCOMPARE(適用後, QString("02/5"));
    QVERIFY(shop.答え.本文一覧().contains("データーの変更を保存します"));
    QCOMPARE(値("SELECT 最大段数 FROM バーコードラベル設定値 WHERE NO = 2").toInt(), 5);
  }
};

ACCEPTANCE_MAIN(TestLabelPrint)
#include "tst_label_print.moc"
