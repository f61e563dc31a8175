/*
 * Drives the export folder chooser by scripted clicks and checks its name rules, its drive rules
 * and the path it returns. Most dialog tests build a temporary set of volumes, put a message
 * responder in place, and hand a list of steps to a helper that runs them once the window is open.
 * The steps copy what they see into locals of the test, since the dialog is gone when the helper
 * returns, and the test then compares these with the returned path. The last data test enters
 * through the calling function instead and also looks at the disk.
 */
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "common/globals.h"
#include "reports/export_folder.h"
#include "reports/ui/export_folder_dialog.h"
#include "reports/ui/screens.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace testsupport;
using namespace export_folder;

namespace {

// A machine of four volumes inside a temporary folder: a local disk holding
// the data folder, a second local disk, a network share and a drive without
// its medium.
struct 機械 {
  QTemporaryDir dir;
  // Each of these ends in "/", so a folder name can be appended directly and the drive box entries
  // can be found by the same text.
  QString 根, 局所, 別, 網, 空;
  // Read by the volume list each time it is asked for, so a test may set it after construction.
  bool 媒体あり = false;
  機械() {
    根 = dir.path() + "/";
    局所 = 根 + "c/";
    別 = 根 + "d/";
    網 = 根 + "z/";
    空 = 根 + "cd/";
    for (const QString& p : {局所 + "DB_DATA13", 別, 網 + "DATA", 空}) QDir().mkpath(p);
    // All four volumes are plain directories on one disk; only the type name given here makes one
    // a network share or a CD. The lambda holds this object's address.
    ボリューム一覧設定([this] {
      return QList<ボリューム>{{局所, "ext4", true}, {別, "ext4", true}, {網, "cifs", true}, {空, "iso9660", 媒体あり}};
    });
  }
  // Takes the list away again, because the lambda would otherwise refer to a destroyed object in
  // the next test.
  ~機械() { ボリューム一覧設定(nullptr); }
};

void 押す(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

// Opens the chooser at 開始, runs 手順 in it and returns its answer.
QString 選択(const QString& 開始, std::function<void(ExportFolderDialog*)> 手順) {
  ExportFolderDialog d;
  // The steps have to be registered before the next call, which gives its answer only when the
  // window has closed.
  開いたら残りは棄却<ExportFolderDialog>(std::move(手順));
  return d.Funドライブ変更(開始);
}

}  // namespace

class ExportFolderTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { レポート画面登録(); }

  void newFolderName_data() {
    QTest::addColumn<QString>("name");
    // Zero-based position of the first character refused, or -1 when the whole name is accepted:
    // in "2005-3" the hyphen is at 4.
    QTest::addColumn<int>("refused");
    QTest::newRow("kanji and digits") << "売上2005" << -1;
    QTest::newRow("letters, @ and _") << "ABC_xyz@9" << -1;
    QTest::newRow("half-width kana") << "ｳﾘｱｹﾞ" << -1;
    QTest::newRow("full-width letters") << "ＡＢ" << -1;
    QTest::newRow("space inside") << "売上 2005" << 2;
    QTest::newRow("hyphen") << "2005-3" << 4;
    QTest::newRow("dot") << "a.b" << 1;
    QTest::newRow("slash") << "a/b" << 1;
    QTest::newRow("half-width sign") << "ｱ｢" << 1;
    QTest::newRow("not in Shift-JIS") << "a\u00e9" << 1;
  }
  void newFolderName() {
    QFETCH(QString, name);
    QFETCH(int, refused);
    QCOMPARE(不適格文字位置(name), refused);
  }

  void driveKinds_data() {
    QTest::addColumn<QByteArray>("fs");
    QTest::addColumn<int>("refused");
    QTest::newRow("ext4") << QByteArray("ext4") << 0;
    QTest::newRow("usb stick") << QByteArray("vfat") << 0;
    QTest::newRow("cd") << QByteArray("iso9660") << 0;
    QTest::newRow("ram disk") << QByteArray("tmpfs") << 0;
    QTest::newRow("windows share") << QByteArray("cifs") << 1;
    QTest::newRow("nfs") << QByteArray("nfs4") << 1;
    // An empty type name is refused like a network one, so a volume has to be of a recognised kind
    // to be accepted.
    QTest::newRow("unknown") << QByteArray() << 1;
  }
  void driveKinds() {
    QFETCH(QByteArray, fs);
    QFETCH(int, refused);
    // Path and ready flag are the same in every row, so the type name alone decides the result.
    QCOMPARE(種類点検(ドライブ種類({"/x/", fs, true})), refused);
  }

  void startFolderIsAcceptedAtOnce() {
    機械 m;
    MsgResponder r;
    QString 変更後;
    const QString 結果 = 選択(m.局所 + "DB_DATA13/", [&](ExportFolderDialog* d) {
      QCOMPARE(d->Label1->text(), QStringLiteral("Excel 保存先フォルダー設定"));
      QCOMPARE(d->Label現在のドライブ->text(), m.局所 + "DB_DATA13/");
      QCOMPARE(d->Drive1->currentText(), m.局所);
      // The start folder loses its final "/" in this label, and the returned path has it again.
      変更後 = d->Label変更後のドライブ->text();
      押す(d->Com設定完了);
    });
    QCOMPARE(変更後, m.局所 + "DB_DATA13");
    QCOMPARE(結果, m.局所 + "DB_DATA13/");
    QVERIFY(r.本文一覧().isEmpty());
  }

  // What the done button makes of the chosen folder and the new name.
  void doneButton_data() {
    QTest::addColumn<QString>("chosen");  // relative to the machine's root
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");  // empty: the window stays open
    QTest::addColumn<QString>("message");
    // -1 means the selection is not checked in that row. A selLength of -1 stands for the whole
    // name, whose length is known only at run time.
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::newRow("new folder") << "c/DB_DATA13" << "売上2005" << "c/DB_DATA13/売上2005/" << "" << -1 << 0;
    QTest::newRow("space refused") << "c/DB_DATA13" << "売上 2005" << "" << 不適格文字文 << 2 << 1;
    QTest::newRow("dot refused") << "c/DB_DATA13" << "a.b" << "" << 不適格文字文 << 1 << 1;
    QTest::newRow("volume root alone") << "d" << "" << "" << ドライブのみ文 << -1 << 0;
    QTest::newRow("volume root and a name") << "d" << "ABC" << "d/ABC/" << "" << -1 << 0;
    QTest::newRow("nothing chosen") << "" << "ABC" << "" << ドライブ必須 << -1 << 0;
    // "50" and "51" are not names but the wanted length of the full path; "=50" asks for the
    // result to be built from the generated name.
    QTest::newRow("50 characters") << "c/DB_DATA13" << "50" << "=50" << "" << -1 << 0;
    QTest::newRow("51 characters") << "c/DB_DATA13" << "51" << "" << パス長すぎ << 0 << -1;
  }
  void doneButton() {
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QFETCH(QString, result);
    QFETCH(QString, message);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    機械 m;
    const QString 選んだ = chosen.isEmpty() ? QString() : m.根 + chosen;
    // The path is folder, "/", name, "/", so the name gets the wanted length less the folder and
    // two slashes. With a folder of 30 characters, 50 gives a name of 18 (30+1+18+1) and 51 one of
    // 19. The temporary root must be short enough to leave room for a name.
    if (name == "50" || name == "51") {
      // A name that makes the path that long, final "/" included.
      name = QString(name.toInt() - 選んだ.size() - 2, u'A');
      if (result == "=50") result = chosen + "/" + name + "/";
    }
    MsgResponder r;
    // QLineEdit reports -1 when nothing is selected, so -2 shows that the steps never ran.
    int 選択開始 = -2, 選択長 = -2;
    bool 開いている = false;
    const QString 結果 = 選択(m.根 + "z/", [&](ExportFolderDialog* d) {
      // Opening on the network volume already brings up a refusal; it is dropped so that only the
      // done button's message is compared.
      r.消去();
      // Written straight into the label, which lets a row use a folder that the lists would not
      // offer, or none.
      d->Label変更後のドライブ->setText(選んだ);
      d->Txt追加フォルダー->setText(name);
      押す(d->Com設定完了);
      開いている = d->isVisible();
      選択開始 = d->Txt追加フォルダー->selectionStart();
      選択長 = d->Txt追加フォルダー->selectionLength();
    });
    QCOMPARE(r.本文一覧(), message.isEmpty() ? QStringList{} : QStringList{message});
    QCOMPARE(開いている, result.isEmpty());
    if (!result.isEmpty()) {
      QCOMPARE(結果, m.根 + result);
      QCOMPARE((m.根 + result).size() <= パス上限, true);
    }
    if (selStart >= 0) {
      QCOMPARE(選択開始, selStart);
      QCOMPARE(選択長, selLength < 0 ? name.size() : selLength);
    }
  }

  // A folder opened in the list is shown under 変更後 up to 50 characters.
  void openedFolderLength() {
    機械 m;
    MsgResponder r;
    const QString 五十 = m.局所 + QString(50 - m.局所.size(), u'F');
    // The letter lengthens the last name, so the two folders are siblings and not one inside the
    // other.
    const QString 五十一 = 五十 + "G";
    QDir().mkpath(五十);
    QDir().mkpath(五十一);
    選択(m.局所, [&](ExportFolderDialog* d) {
      r.消去();
      // A failing check in here leaves only the lambda; the test function itself runs on after the
      // helper returns.
      QVERIFY(d->Dir1->setPath(五十));
      QCOMPARE(d->Label変更後のドライブ->text(), 五十);
      QVERIFY(d->Dir1->setPath(五十一));
      QCOMPARE(r.本文一覧(), QStringList{パス長すぎ});
      // The refused folder does not replace the last one that fitted.
      QCOMPARE(d->Label変更後のドライブ->text(), 五十);
      r.消去();
      押す(d->Com設定完了);
      QCOMPARE(r.本文一覧(), QStringList{パス長すぎ});  // the final "/" makes 51
    });
  }

  void networkStartLeavesTheLists() {
    機械 m;
    MsgResponder r;
    // This path lies on none of the four volumes, so no folder is preselected and the done button
    // asks for a drive.
    const QString 結果 = 選択("//server/share/DB_DATA13/", [&](ExportFolderDialog* d) {
      QVERIFY(d->Label変更後のドライブ->text().isEmpty());
      押す(d->Com設定完了);
      QCOMPARE(r.本文一覧(), QStringList{ドライブ必須});
      QVERIFY(d->isVisible());
      押す(d->Comキャンセル);
    });
    QCOMPARE(結果, キャンセル);
  }

  // A data folder on a network volume: the refusal as the window opens, yet
  // the folder is shown and accepted.
  void startOnANetworkVolume() {
    機械 m;
    MsgResponder r;
    QStringList 開いた時;
    const QString 結果 = 選択(m.網 + "DATA/", [&](ExportFolderDialog* d) {
      // Taken as the first step, so it holds just what was reported while the window opened.
      開いた時 = r.本文一覧();
      QCOMPARE(d->Label変更後のドライブ->text(), m.網 + "DATA");
      押す(d->Com設定完了);
    });
    QCOMPARE(開いた時, QStringList{"[ " + m.網 + " ] ドライバーは設定不可"});
    QCOMPARE(結果, m.網 + "DATA/");
  }

  void pickingDrives_data() {
    QTest::addColumn<QString>("drive");
    QTest::addColumn<bool>("medium");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("changed");
    QTest::newRow("local disk") << "d/" << true << QList<int>{} << "" << true;
    QTest::newRow("network share") << "z/" << true << QList<int>{} << "ドライバーは設定不可" << false;
    QTest::newRow("no medium, cancel") << "cd/" << false << QList<int>{msgbox::vbCancel} << 媒体なし << false;
  }
  void pickingDrives() {
    QFETCH(QString, drive);
    QFETCH(bool, medium);
    QFETCH(QList<int>, answers);
    QFETCH(QString, message);
    QFETCH(bool, changed);
    機械 m;
    m.媒体あり = medium;
    MsgResponder r;
    QString 前, 後, フォルダー, 本文;
    // Stays -1 if picking the drive brings up no message.
    int 形式 = -1;
    const QString 結果 = 選択(m.局所 + "DB_DATA13/", [&](ExportFolderDialog* d) {
      r.消去();
      for (int a : answers) r.答え({a});
      前 = d->Label変更後のドライブ->text();
      const int i = d->Drive1->findText(m.根 + drive);
      QVERIFY(i >= 0);
      d->Drive1->setCurrentIndex(i);
      // Qt emits activated only for a choice by the user, not for setCurrentIndex, so the signal
      // is sent by hand.
      emit d->Drive1->activated(i);
      後 = d->Label変更後のドライブ->text();
      フォルダー = d->Dir1->Path();
      if (!r.記録().isEmpty()) {
        形式 = r.記録()[0].形式;
        本文 = r.記録()[0].本文;
      }
      // After a refused drive the done button is pressed as well, to show that the earlier folder
      // is still valid and passes without a message.
      if (!changed) {
        r.消去();
        押す(d->Com設定完了);
      }
    });
    if (message.isEmpty()) QCOMPARE(形式, -1);
    // The full text contains the temporary root, so it is put together here; the row holds only
    // its fixed ending.
    if (drive == "z/") QCOMPARE(本文, "[ " + m.網 + " ] ドライバーは設定不可");
    if (drive == "cd/") QCOMPARE(本文, message);
    if (drive == "cd/") QCOMPARE(形式, msgbox::vbCritical | msgbox::vbOKCancel);
    // Without a final "/", as both the label and the folder list show it: picking "d/" gives the
    // root followed by "d".
    const QString 期待 = changed ? m.根 + "d" : m.局所 + "DB_DATA13";
    QCOMPARE(後, changed ? 期待 : 前);
    QCOMPARE(フォルダー, 期待);
    // The previous folder can still be accepted; after a change the window
    // was closed without a button and gives back the start.
    QCOMPARE(結果, m.局所 + "DB_DATA13/");
    if (!changed) QVERIFY(r.本文一覧().isEmpty());
  }

  void enterMovesToDone() {
    機械 m;
    MsgResponder r;
    bool 焦点 = false, 開いている = false;
    選択(m.局所 + "DB_DATA13/", [&](ExportFolderDialog* d) {
      d->Txt追加フォルダー->setFocus();
      QTest::keyClick(d->Txt追加フォルダー, Qt::Key_Return);
      // Asks the dialog for its own focus child, which does not depend on the window being active
      // on the desktop.
      焦点 = d->focusWidget() == d->Com設定完了;
      開いている = d->isVisible();
    });
    QVERIFY(焦点);
    QVERIFY(開いている);
  }

  // The entry point starts at the data folder and creates the chosen folder.
  void choiceCreatesTheFolder_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("message");
    QTest::newRow("new folder") << "" << "売上2005" << false << "c/DB_DATA13/売上2005/" << "";
    QTest::newRow("cancelled") << "" << "売上2005" << true << "キャンセル" << "";
    QTest::newRow("parent missing") << "c/無い" << "ABC" << false << "キャンセル" << "保存先フォルダーを作成出来ません";
  }
  void choiceCreatesTheFolder() {
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QFETCH(bool, cancel);
    QFETCH(QString, result);
    QFETCH(QString, message);
    機械 m;
    // Must be set before the entry point is called, as that takes its start folder from this
    // global.
    データ領域パス = m.局所 + "DB_DATA13/";
    MsgResponder r;
    QString 開始;
    // The entry point creates the dialog itself, so the steps are registered directly and not
    // through the helper above.
    開いたら残りは棄却<ExportFolderDialog>([&](ExportFolderDialog* d) {
      開始 = d->Label現在のドライブ->text();
      if (!chosen.isEmpty()) d->Label変更後のドライブ->setText(m.根 + chosen);
      d->Txt追加フォルダー->setText(name);
      押す(cancel ? d->Comキャンセル : d->Com設定完了);
    });
    const QString 結果 = FUN保存先フォルダー選択();
    QCOMPARE(開始, データ領域パス);
    QCOMPARE(結果, result == "キャンセル" ? result : m.根 + result);
    if (result != "キャンセル") QVERIFY(QFileInfo(結果).isDir());
    // Only a cancelled row is really tested here: the folder named in the window must not have
    // been created.
    QVERIFY(!QFileInfo::exists(m.局所 + "DB_DATA13/" + name) || !cancel);
    // A missing parent is not created along with the new folder; the choice ends as cancelled,
    // with a message.
    QVERIFY(!QFileInfo::exists(m.局所 + "無い"));
    if (message.isEmpty()) QVERIFY(r.本文一覧().isEmpty());
    else QVERIFY(r.本文一覧().value(0).startsWith(message));
  }
};

TRELMONT_TEST_MAIN(ExportFolderTest)
#include "tst_export_folder.moc"
