// A layout with two pictures made from the menu screen's DM文面 作成・編集,
// carried out through the chooser's export into a folder, deleted from the
// list and brought back in by the import.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>

#include "common/ui/screen_registry.h"
#include "direct_mail/ui/dm_layout_lists.h"
#include "platform/dialogs.h"
#include "tests/acceptance/shop.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/seam.h"

using namespace acceptance;

namespace {

// The row of the layout in a grid, clicked as a person does.
void 行を押す(QWidget* 画面, const QString& 表名, const QString& 名) {
  // Finds the row by the exact text of column 1 and clicks with the mouse instead of selecting it
  // in code, so the screen's own click handling runs. A name that is not listed fails the test.
  auto* t = 部品<QTableWidget>(画面, 表名);
  QVERIFY(t);
  for (int r = 0; r < t->rowCount(); ++r)
    if (t->item(r, 1)->text() == 名) {
      // visualItemRect gives viewport coordinates, so the click must go to the viewport and not to
      // the table itself.
      QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(r, 1)).center());
      return;
    }
  QFAIL("row not listed");
}

}  // namespace

// One round trip: the rows read after the layout is made are the yardstick for the rows read after
// export, deletion and import.
class TestDmLayoutTravel : public QObject {
  Q_OBJECT
 private slots:
  void layoutWithPicturesTravels() {
    店 shop;
    QTemporaryDir 外, 持出先;
    QVERIFY(testsupport::書出し(外.filePath("看板.WMF"), testsupport::試験メタファイル()));
    QVERIFY(testsupport::試験画像(外.filePath("店内.jpg"), "JPG"));
    QStringList 選ぶ{外.filePath("看板.WMF"), 外.filePath("店内.jpg")};
    // Stands in for the file dialog: each request takes the next path from the front of 選ぶ, so the
    // first import gets 看板.WMF and the second 店内.jpg. Once the list is empty, a further request
    // gets no file.
    const testsupport::暫定 仮(dialogs::設定, [&](const dialogs::要求&) -> std::optional<QString> {
      if (選ぶ.isEmpty()) return std::nullopt;
      return 選ぶ.takeFirst();
    });

    // Each handler is set up before the press that opens its screen, and the nested one inside the
    // outer screen's handler, because 済み() is checked straight after the press.
    待ち受け 一覧("顧客_DM文面データ編集リスト", [&](QWidget* l) {
      // No row has been clicked yet, so there is nothing to delete.
      QVERIFY(!部品<QAbstractButton>(l, "Com削除")->isEnabled());
      待ち受け 編集("顧客_DM文面編集", [&](QWidget* e) {
        // The list kind first: picking one starts a new layout afresh.
        auto* k = 部品<QComboBox>(e, "Combo抽出区分");
        k->setFocus();
        キー(Qt::Key_Down);
        QVERIFY(!k->currentText().isEmpty());
        入力(部品<QLineEdit>(e, "TXT_FNAME"), "夏の案内", Qt::Key_Tab);
        押す(部品<QAbstractButton>(e, "Option画像タブ"));
        押す(要素<QAbstractButton>(e, "Option画像SUB", 0));
        押す(部品<QAbstractButton>(e, "Com画像取込み"));
        押す(要素<QAbstractButton>(e, "Option画像SUB", 1));
        押す(部品<QAbstractButton>(e, "Com画像取込み"));
        QVERIFY(要素<QWidget>(e, "Picture画像", 1)->isVisible());
        QCOMPARE(要素(e, "Txtロゴ横幅", 1)->text(), QStringLiteral("2000"));
        押す(部品<QAbstractButton>(e, "Com保存"));
      });
      押す(部品<QAbstractButton>(l, "Com文面新規編集"));
      QVERIFY2(編集.済み(), qPrintable(状況()));
      QCOMPARE(部品<QTableWidget>(l, "MSHFlexGrid2")->item(0, 1)->text(), QStringLiteral("夏の案内"));
      押す(部品<QAbstractButton>(l, "Com文面閉じる"));
    });
    shop.メニュー画面の釦("Com文面選択");
    QVERIFY2(一覧.済み(), qPrintable(状況()));
    // NO follows the picture slot chosen in the editor: slot 0 holds 看板.WMF and slot 1 holds
    // 店内.jpg.
    const QStringList 画像行 = 行("SELECT NO, 画像ファイル名, 表示有無 FROM DM画像データ ORDER BY NO");
    QCOMPARE(画像行, QStringList({"0|看板.WMF|1", "1|店内.jpg|1"}));
    // Texts, positions and sizes as first saved, joined into one list for the comparison after the
    // import.
    const QStringList 元の行 = 行("SELECT NO, コメント, POSX FROM DM共通文データ ORDER BY NO") +
                               行("SELECT NO, POSX, POSY, サイズX, サイズY FROM DM画像データ ORDER BY NO");

    // Out through the chooser's export.
    待ち受け 選択("顧客_DM文面データ選択", [&](QWidget* c) {
      待ち受け 持出("顧客_DM文面データ持出し", [&](QWidget* x) {
        行を押す(x, "MSHFlexGrid1", "夏の案内");
        QCOMPARE(部品<QLabel>(x, "Lblファイル名")->text(), QStringLiteral("夏の案内"));
        static_cast<DmLayoutExport*>(x)->フォルダ->フォルダ設定(持出先.path());
        押す(部品<QAbstractButton>(x, "Com持出開始"));
        押す(部品<QAbstractButton>(x, "Comキャンセル"));
      });
      押す(部品<QAbstractButton>(c, "Com文面データ持出し"));
      QVERIFY(持出.済み());
      押す(部品<QAbstractButton>(c, "Com文面閉じる"));
    });
    // The chooser is created and called through the registry, with no menu press. The handler
    // above closes it without choosing a layout, hence the キャンセル result.
    QWidget* w = screen_registry::作成(QStringLiteral("顧客_DM文面データ選択"), shop.メニュー画面());
    QCOMPARE(screen_registry::呼出し(w, "FUN文面選択", {"全顧客", "", "A4"}).toStringList().value(0),
             QStringLiteral("キャンセル"));
    QVERIFY(選択.済み());
    QVERIFY(shop.答え.本文一覧().contains("持出しコピー完了"));
    QVERIFY(QFile::exists(持出先.filePath("文面用データ.mdb")));
    QVERIFY(QFile::exists(持出先.filePath("ZUG/看板.WMF")));

    // Deleted from the list, then brought back by the import.
    待ち受け 削除("顧客_DM文面データ編集リスト", [&](QWidget* l) {
      行を押す(l, "MSHFlexGrid2", "夏の案内");
      押す(部品<QAbstractButton>(l, "Com削除"));
      押す(部品<QAbstractButton>(l, "Com文面閉じる"));
    });
    shop.メニュー画面の釦("Com文面選択");
    QVERIFY(削除.済み());
    // With both the rows and the picture file gone from the shop, what is found later must have
    // come from the export folder.
    QCOMPARE(値("SELECT count(*) FROM DM画像データ").toInt(), 0);
    QVERIFY(!QFile::exists(shop.データフォルダ() + "ZUG/看板.WMF"));

    // Carries the result out of the handler, since 取込 exists only inside it.
    bool 取込済 = false;
    待ち受け 選択2("顧客_DM文面データ選択", [&](QWidget* c) {
      待ち受け 取込("顧客_DM文面データ取込み", [&](QWidget* m) {
        static_cast<DmLayoutImport*>(m)->フォルダ->フォルダ設定(持出先.path());
        行を押す(m, "MSHFlexGrid1", "夏の案内");
        auto* b = 部品<QAbstractButton>(m, "Com取込み");
        b->setFocus();
        キー(Qt::Key_Space);  // keys start nothing
        // Still no rows after the space key, so the import checked below comes from the
        // right-button press and release that follow.
        QCOMPARE(値("SELECT count(*) FROM DM用紙向きデータ").toInt(), 0);
        QTest::mousePress(b, Qt::RightButton);
        QTest::mouseRelease(b, Qt::RightButton);
        押す(部品<QAbstractButton>(m, "Comキャンセル"));
      });
      押す(部品<QAbstractButton>(c, "Com文面データ取込み"));
      取込済 = 取込.済み();
      QCOMPARE(部品<QTableWidget>(c, "MSHFlexGrid2")->item(0, 1)->text(), QStringLiteral("夏の案内"));
      押す(部品<QAbstractButton>(c, "Com文面閉じる"));
    });
    QWidget* w2 = screen_registry::作成(QStringLiteral("顧客_DM文面データ選択"), shop.メニュー画面());
    screen_registry::呼出し(w2, "FUN文面選択", {"全顧客", "", "A4"});
    QVERIFY(選択2.済み() && 取込済);
    QVERIFY(shop.答え.本文一覧().last().endsWith("取込み 完了しました"));
    // The import must restore the same numbers, file names and visibility, not merely the same
    // count of pictures.
    QCOMPARE(行("SELECT NO, 画像ファイル名, 表示有無 FROM DM画像データ ORDER BY NO"), 画像行);
    QCOMPARE(行("SELECT NO, コメント, POSX FROM DM共通文データ ORDER BY NO") +
                 行("SELECT NO, POSX, POSY, サイズX, サイズY FROM DM画像データ ORDER BY NO"),
             元の行);
    // Compares the picture brought back with the file first picked, byte for byte, so a copy
    // altered on the way out or in would fail.
    QFile a(shop.データフォルダ() + "ZUG/看板.WMF"), b(外.filePath("看板.WMF"));
    QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    QCOMPARE(a.readAll(), b.readAll());
    delete w;
    delete w2;
  }
};

ACCEPTANCE_MAIN(TestDmLayoutTravel)
#include "tst_dm_layout_travel.moc"
