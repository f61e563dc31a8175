#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <cerrno>
#include <cstring>
#include <functional>

#include "common/data_folder_file.h"
#include "common/globals.h"
#include "common/settings.h"
#include "common/shell_hooks.h"
#include "common/ui/wait_window.h"
#include "common/workstation_file.h"
#include "maintenance/data_folder_change.h"
#include "maintenance/ui/data_folder_change_screen.h"
#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "platform/records.h"
#include "tests/support/fixture.h"
#include "tests/support/mount_list.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/shell_access.h"
#include "tests/support/test_main.h"

using namespace msgbox;
namespace fc = folder_change;

namespace {

// Only holds the state; 機械 registers it and takes it out again.
struct 偽CapsLock : keyboard::CapsLockキー {
  bool on = false;
  uint16_t 状態() override { return on ? 1 : 0; }
  void 押下解放() override { on = !on; }
};

// A missing or unreadable file gives an empty array, the same as an empty file.
QByteArray 中身(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Searches the top-level windows by object name, because the start-up hook that asks has no
// pointer to the screen.
bool 変更画面表示中() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QStringLiteral("補_データ領域変更") && w->isVisible()) return true;
  return false;
}

// A workstation whose books lie in a fresh local data folder. Folders under
// those put on ネット are network folders, as are "//" paths; every
// storage is a fixed disk with room unless 装置 says otherwise.
struct 機械 {
  // The first member is destroyed last, so the temporary folder is still there while the others
  // go.
  testsupport::TempBooks books;
  偽CapsLock caps;
  shell_hooks::窓口 previous;
  std::shared_ptr<printing::システムプリンター> printers;
  testsupport::マウント一覧 網;
  // Enters the folder in the mount list as a network file system, so a path that looks local
  // counts as remote.
  void ネット(const QString& フォルダー) { 網.追加(フォルダー, "cifs", "rw,vers=3.1.1"); }
  fc::装置情報 装置{QStringLiteral("固定ディスク"), qint64(1) << 40, QStringLiteral("/")};
  // One line per start-up run: its data folder, the wait window's text when
  // it was up, and whether the change screen was still open.
  QStringList 起動記録;

  機械() {
    keyboard::CapsLock設定(&caps);
    shell_hooks::窓口 g = testsupport::シェル窓口();
    // Wraps the usual start-up: the real one runs first, then the line is logged, so it shows the
    // data folder as start-up left it. A dash stands for a wait window that is not up.
    g.起動時処理 = [this, 起動 = g.起動時処理](const QString& 区分) {
      起動(区分);
      const QString wait = 待機画面().isVisible() ? 待機画面().表示文() : QStringLiteral("-");
      起動記録 << データ領域パス + "|" + wait + "|" + (変更画面表示中() ? "画面有り" : "画面無し");
    };
    previous = shell_hooks::設定(g);
    printers = printing::システムプリンター設定(std::make_shared<printing::記録プリンター一覧>(QStringList{"テスト機"}, "テスト機"));
    // Returns the member as it is at the time of the call, so a test can change 装置 after the
    // workstation is built.
    fc::装置情報設定([this](const QString&) { return 装置; });
  }
  ~機械() {
    fc::装置情報設定(nullptr);
    printing::システムプリンター設定(printers);
    shell_hooks::設定(previous);
    keyboard::机上へ返す();
    keyboard::CapsLock設定(nullptr);
    待機終了();
  }
  QString root() const { return books.root(); }
  QString data() const { return books.dataFolder(); }
  // Both records in one value for a before-and-after comparison. As a missing file reads as empty,
  // a record that appears only later shows up as a change too.
  QByteArray 記録ファイル() const {
    return 中身(books.programFolder() + "Path_NAME.dat") + "|" + 中身(books.programFolder() + "DBPS.dat");
  }
  // A folder holding a copy of the starter book (and ZUG when asked).
  void 帳簿フォルダー(const QString& f, bool zug = true) const {
    // The folder name has to end in a slash, since the names are simply appended.
    QDir().mkpath(f);
    if (zug) QDir().mkpath(f + "ZUG");
    QFile::copy(testsupport::試験用立上ブック(), f + "財務.MDB");
    // QFile::copy takes over the permissions of its source, so the owner's write permission is set
    // here in case the source is read-only.
    QFile::setPermissions(f + "財務.MDB", QFile::ReadOwner | QFile::WriteOwner);
  }
};

// Path_NAME.dat as the start-up reads it, from the path's CP932 bytes.
QByteArray 期待Path記録(const QByteArray& bytes) {
  // The record is 250 bytes: a two-byte length with the low byte first, the path's bytes, then
  // zeros. A path of 12 bytes starts with 0C 00 and leaves 236 zeros at the end.
  QByteArray rec(250, '\0');
  rec[0] = char(bytes.size() & 0xFF);
  rec[1] = char(bytes.size() >> 8);
  rec.replace(2, bytes.size(), bytes);
  return rec;
}

QByteArray 期待番号記録(int16_t n) {
  // 32 blanks, the number in two bytes with the low byte first, then 30 zeros make 64 bytes. The
  // number 3 is stored as 03 00.
  QByteArray rec(32, ' ');
  rec += char(n & 0xFF);
  rec += char((n >> 8) & 0xFF);
  rec += QByteArray(30, '\0');
  return rec;
}

// 途中 goes between the change itself and the sentence on later starts; it is empty unless the
// workstation turns into a client.
QString 確認文(const QString& 元, const QString& 先, const QString& 途中 = {}) {
  return "データ領域を [ " + 元 + " ] から [ " + 先 + " ] に 変更します\r\r" + 途中 + "次回以降は [ " + 先 +
         " ] の データ領域で 帳簿データの 読書きが 行われます。\r\r\r確認よろしいですか?";
}

QString コピー問(const QString& 元, const QString& 先) {
  return "変更先には 帳簿データが 在りません\r\r元の領域 [ " + 元 + " ] の データを 変更先 [ " + 先 + " ] に コピーしますか ?";
}

// Opens the screen modal and runs 手順 on it once it is up; a screen the
// steps leave open is closed, so a failing test ends.
void 画面で(DataFolderChangeScreen& s, std::function<void(DataFolderChangeScreen*)> 手順) {
  // Arranged before exec, which does not return until the screen is closed.
  testsupport::開いたら残りは棄却<DataFolderChangeScreen>(手順);
  s.exec();
}

void 押す(QWidget* w, const char* name) { QTest::mouseClick(w->findChild<QPushButton*>(QString::fromUtf8(name)), Qt::LeftButton); }

// Counts in the books that are open now, so 0 for a key added earlier shows that other books have
// taken their place.
int 設定値件数(const QString& key) {
  return db::scalar(共通接続, "SELECT COUNT(*) FROM 各種設定値 WHERE 設定項目 = ?", {key}).toInt();
}

}  // namespace

class TestDataFolderChange : public QObject {
  Q_OBJECT
 private slots:
  void newFolderFromText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folder");
    QTest::newRow("普通") << "/srv/DB_NEW/財務.MDB" << "/srv/DB_NEW/";
    QTest::newRow("大文字小文字") << "/srv/db_new/財務.mdb" << "/srv/db_new/";
    // The text is cut at the first match of the book's file name, so /srv/財務.MDB/財務.MDB gives
    // /srv/ and not the longer folder.
    QTest::newRow("最初の一致") << "/srv/財務.MDB/財務.MDB" << "/srv/";
    // Without the file name there is nothing to cut at and the result is empty, even though the
    // text is a folder.
    QTest::newRow("ファイル名無し") << "/srv/DATA/" << "";
    QTest::newRow("逆斜線") << "\\\\SV01\\DB\\財務.MDB" << "\\\\SV01\\DB\\";
  }
  void newFolderFromText() {
    QFETCH(QString, text);
    QFETCH(QString, folder);
    // The function looks for the name held in this global, so the test fixes it and does not rely
    // on what ran before.
    帳簿ファイル名 = "財務.MDB";
    QCOMPARE(fc::FUN変更先フォルダー(text), folder);
  }

  void networkPathParts_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("folder");
    QTest::newRow("一段") << "//SV01/DB_DATA13/" << "SV01" << "DB_DATA13";
    QTest::newRow("二段") << "//SV01/share/data/" << "SV01" << "share/data";
    // Backslashes separate just like slashes. The one inside the folder part is kept as typed, the
    // closing one is dropped.
    QTest::newRow("逆斜線") << "\\\\SV01\\share\\data\\" << "SV01" << "share\\data";
    QTest::newRow("フォルダー無し") << "//SV01/" << "SV01" << "";
    QTest::newRow("サーバー名も無し") << "//" << "" << "";
  }
  void networkPathParts() {
    QFETCH(QString, path);
    // Filled beforehand so that the rows expecting empty parts fail if the function leaves its
    // outputs untouched.
    QString s = "x", f = "x";
    fc::ネットワークパス名からサーバー名フォルダー名抽出(path, s, f);
    QFETCH(QString, server);
    QFETCH(QString, folder);
    QCOMPARE(s, server);
    QCOMPARE(f, folder);
  }

  // On a stand-alone workstation the books move into an empty folder: the
  // data is copied, both records are written and the start-up runs on the
  // new folder behind the wait window.
  void confirmedMoveCopiesTheData() {
    機械 m;
    // A picture in the subfolder and a loose text file show that the whole folder is copied, not
    // just the book.
    QDir().mkpath(m.data() + "ZUG");
    QFile pic(m.data() + "ZUG/商品.jpg");
    QVERIFY(pic.open(QIODevice::WriteOnly));
    pic.write("jpeg");
    // Closing writes the buffered bytes out, so the copy finds the full content.
    pic.close();
    QFile memo(m.data() + "メモ.txt");
    QVERIFY(memo.open(QIODevice::WriteOnly));
    memo.write("memo");
    memo.close();
    // A marker in the old books; reading it back after the move proves that the new folder holds a
    // copy of them and not a fresh book.
    設定値追加("Z9", "移設試験", "有り");
    const QString 新 = m.root() + "/新領域/";

    testsupport::MsgResponder r;
    DataFolderChangeScreen s;
    画面で(s, [&](DataFolderChangeScreen* w) {
      w->Txt追加フォルダー->setText(新 + "財務.MDB");
      押す(w, "Com設定完了");
    });

    // The question about copying comes first, then the confirmation; both have to be answered with
    // Yes for the move to go on.
    QCOMPARE(r.本文一覧(), QStringList({コピー問(m.data(), 新), 確認文(m.data(), 新)}));
    QCOMPARE(r.記録()[1].形式, vbYesNo + vbInformation);
    // The three characters of the folder's name take two bytes each in CP932, so the stored length
    // counts bytes and not characters.
    QCOMPARE(中身(m.books.programFolder() + "Path_NAME.dat"), 期待Path記録(m.root().toLatin1() + "/\x90\x56\x97\xCC\x88\xE6/"));
    // Records are 64 bytes long and counted from 1, so record 3 starts at byte 128. A stand-alone
    // workstation stores 0 there.
    QCOMPARE(中身(m.books.programFolder() + "DBPS.dat").mid(128, 64), 期待番号記録(0));
    // One run only, with the wait window up and the change screen already gone. A second start-up
    // or one behind the open screen would change this list.
    QCOMPARE(m.起動記録, QStringList{新 + "|少しお待ち下さい|画面無し"});
    QVERIFY(!待機画面().isVisible());
    QCOMPARE(s.result(), int(QDialog::Accepted));
    QCOMPARE(データ領域パス, 新);
    QVERIFY(共通接続.isOpen());
    QCOMPARE(共通接続.file(), 新 + "財務.MDB");
    QCOMPARE(FUN設定値読込み("移設試験"), QString("有り"));
    QCOMPARE(中身(新 + "ZUG/商品.jpg"), QByteArray("jpeg"));
    QCOMPARE(中身(新 + "メモ.txt"), QByteArray("memo"));
    // The book is first written under this name, and nothing of it may remain after a finished
    // move.
    QVERIFY(!QFile::exists(新 + "財務.MDB.part"));
  }

  // A client points at the server's folder: nothing is copied, the number
  // is stored, and the screen reads it back now that the folder is remote.
  void confirmedClientChangeKeepsTheNumber() {
    機械 m;
    const QString 網 = m.root() + "/網/";
    m.ネット(網);
    m.帳簿フォルダー(網);
    設定値追加("Z9", "移設試験", "有り");

    testsupport::MsgResponder r;
    {
      // The block destroys the first screen before the second one is opened on the new folder.
      DataFolderChangeScreen s;
      画面で(s, [&](DataFolderChangeScreen* w) {
        w->Optionクライアント側->click();
        // Choosing the client side replaces the text with the start of a network path, so the
        // folder is typed after the click; the other way round it would be lost.
        QCOMPARE(w->Txt追加フォルダー->text(), QString("//"));
        w->Txt追加フォルダー->setText(網 + "財務.MDB");
        w->Txtネットワーク番号->setText("3");
        押す(w, "Com設定完了");
      });
    }
    // Just one box: the folder already holds books, so nothing is offered for copying, and the
    // confirmation carries the extra line about becoming a client.
    QCOMPARE(r.本文一覧(), QStringList{確認文(m.data(), 網, "変更後は　クライアント.コンピューターになります\r\r")});
    QCOMPARE(中身(m.books.programFolder() + "Path_NAME.dat"), 期待Path記録(m.root().toLatin1() + "/\x96\xD4/"));
    QCOMPARE(中身(m.books.programFolder() + "DBPS.dat").mid(128, 64), 期待番号記録(3));
    QCOMPARE(m.起動記録, QStringList{網 + "|少しお待ち下さい|画面無し"});
    QCOMPARE(共通接続.file(), 網 + "財務.MDB");
    QCOMPARE(設定値件数("移設試験"), 0);  // the server's books, not a copy of ours

    // Opened again without any setting, so what it shows can come only from the stored records and
    // the folder now in use.
    DataFolderChangeScreen again;
    QString number, text;
    bool client = false;
    画面で(again, [&](DataFolderChangeScreen* w) {
      number = w->Txtネットワーク番号->text();
      text = w->Txt追加フォルダー->text();
      client = w->Optionクライアント側->isChecked();
    });
    QCOMPARE(number, QString("3"));
    QCOMPARE(text, 網 + "財務.MDB");
    QVERIFY(client);
  }

  void opening_data() {
    // {D} in the text column stands for the data folder, which is known only once the test has
    // built its workstation.
    QTest::addColumn<bool>("remote");
    QTest::addColumn<bool>("clientOnly");
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("example");
    // The stored number is 5 in every row: only a network folder shows it.
    QTest::newRow("単独") << false << false << true << "{D}財務.MDB" << "0" << "[ /フォルダー名1/フォルダー名2/財務.MDB ]";
    QTest::newRow("クライアント") << true << false << false << "{D}財務.MDB" << "5" << "[ //サーバー名/フォルダー名/財務.MDB ]";
    // Fixed to the client side, the screen does not offer the present local folder but starts with
    // the two slashes, and the server option is disabled.
    QTest::newRow("クライアントに固定") << false << true << false << "//" << "0" << "[ //サーバー名/フォルダー名/財務.MDB ]";
  }
  void opening() {
    QFETCH(bool, remote);
    QFETCH(bool, clientOnly);
    QFETCH(bool, server);
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(QString, example);
    機械 m;
    if (remote) m.ネット(m.data());
    // Writes record 3, where the number is kept. The row's expected number is then 5 or 0
    // depending on the folder, not on the record.
    dbps::書込み(3, {" ", 5});
    DataFolderChangeScreen s;
    // Has to be called before the screen is shown, as the checks below look at its opening state.
    if (clientOnly) s.クライアント側に固定();
    画面で(s, [&](DataFolderChangeScreen* w) {
      QCOMPARE(w->Optionサーバー側->isChecked(), server);
      QCOMPARE(w->Optionクライアント側->isChecked(), !server);
      QCOMPARE(w->Optionサーバー側->isEnabled(), !clientOnly);
      QCOMPARE(w->Txt追加フォルダー->text(), QString(text).replace("{D}", m.data()));
      QCOMPARE(w->Txtネットワーク番号->text(), number);
      QCOMPARE(w->Lbl記入例->text(), example);
      QCOMPARE(w->findChild<QLabel*>("Label現在のドライブ")->text(), m.data() + "財務.MDB");
      QCOMPARE(w->Label1->text(), QString("帳簿データのアクセス領域の 変更・設定"));
    });
  }

  void refusals_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("server");
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("beeps");
    // Server and folder in these lines come from splitting the typed path: //SV01/share/data/
    // gives SV01 and share/data.
    const QString 網無し = "サーバー上に [ //SV01/share/data/ ]の フォルダー 又は ファイルが 見つかりません\r\r"
                           "下記を参考にして点検して下さい\r\r"
                           "サーバーに接続されていない\r"
                           "サーバーが立ち上っていない\r"
                           "サーバーにフォルダー名[ share/data ]がない\r"
                           "サーバーのフォルダー[ share/data ]が共有になっていない\r"
                           "サーバーのフォルダー[ share/data ]がネットワークユーザーによるファイルの変更を許可するにチェックされていない\r"
                           "サーバーのフォルダー[ share/data ]に 帳簿データ　[ 財務.MDB ]が 無い\r"
                           "サーバーのフォルダー[ share/data ]が 読取専用になっている\r"
                           "サーバーの名前[ SV01 ]が違っている";
    const QString ドライブ = "ドライブ名　以外に\rフォルダー名も 指定 又は 設定して下さい";
    const QString 間違い = "パス名が間違っています。";
    // In the texts {P} is the program folder, {P-} the same without its last slash, {D} the data
    // folder and {R} the temporary root. They are filled in by the test, since the paths differ on
    // each run.
    QTest::newRow("システムのフォルダー") << "{P}財務.MDB" << "0" << true << "" << QList<int>{}
        << QStringList{"{P-} は　システムの有るフォルダーです。\r\rシステムの 置かれている フォルダーは 設定できません。"} << 0;
    // The letter é has no code in CP932, so the path could not be written to the record.
    QTest::newRow("CP932に無い文字") << "{R}/café/財務.MDB" << "0" << true << "" << QList<int>{}
        << QStringList{"パス名に 使えない文字が 有ります"} << 0;
    QTest::newRow("根") << "/財務.MDB" << "0" << true << "" << QList<int>{} << QStringList{ドライブ} << 0;
    QTest::newRow("ファイル名無し") << "{R}/新/" << "0" << true << "" << QList<int>{} << QStringList{ドライブ} << 0;
    QTest::newRow("クライアントで名前無し") << "//財務.MDB" << "1" << false << "" << QList<int>{} << QStringList{間違い} << 0;
    QTest::newRow("相対パス") << "新/財務.MDB" << "0" << true << "" << QList<int>{} << QStringList{間違い} << 0;
    // The one refusal that also beeps.
    QTest::newRow("変更前と同じ") << "{D}財務.MDB" << "0" << true << "" << QList<int>{} << QStringList{"変更前と 変更先が 同じです"} << 1;
    QTest::newRow("番号が数字でない") << "{R}/新/財務.MDB" << "a" << true << "" << QList<int>{}
        << QStringList{"ネットワーク内の番号は 数字を 設定して下さい"} << 0;
    // The number is stored in 16 signed bits, so 32767 is the highest; 40000 is made of digits but
    // does not fit.
    QTest::newRow("番号が16ビットを越える") << "//SV01/DB/財務.MDB" << "40000" << false << "" << QList<int>{}
        << QStringList{"ネットワーク内の番号は 32767 以下の 数字を 設定して下さい"} << 0;
    QTest::newRow("クライアントで番号0") << "//SV01/DB/財務.MDB" << "0" << false << "" << QList<int>{}
        << QStringList{"クライアントの場合\r\rネットワーク内の番号は [ １ ] 以上の 数字を 設定して下さい"} << 0;
    QTest::newRow("サーバーで番号2") << "{R}/新/財務.MDB" << "2" << true << "" << QList<int>{}
        << QStringList{"サーバーの場合\r\rネットワーク内の番号は [ 0 ] に 設定して下さい"} << 0;
    QTest::newRow("サーバー側でネットワーク") << "//SV01/DB/財務.MDB" << "1" << true << "" << QList<int>{}
        << QStringList{"この コンピュータは サーバー 又は 単独に チェックされています\r\rネットワークドライブの設定は出来ません\r\r"
                       "クライアント側に チェックしてから 設定して下さい"}
        << 0;
    QTest::newRow("クライアント側でローカル") << "{R}/新/財務.MDB" << "0" << false << "" << QList<int>{}
        << QStringList{"この コンピュータは クライアント側に チェックされています\r\r単独( 又は サーバー )側に チェックを してから 設定するか\r\r"
                       "ネットワークドライブを 指定して下さい"}
        << 0;
    QTest::newRow("サーバーにフォルダー無し") << "//SV01/share/data/財務.MDB" << "1" << false << "" << QList<int>{} << QStringList{網無し} << 0;
    // The folder is reachable and has the book file, but without its ZUG subfolder it does not
    // count as a folder with books.
    QTest::newRow("サーバーにZUG無し") << "{R}/網/財務.MDB" << "1" << false << "網ZUG無し" << QList<int>{}
        << QStringList{"サーバー上の [ {R}/網/ ] には　帳簿データーが有りません\r\r帳簿データの有る　フォルダーを指定して下さい "} << 0;
    // The message names the root of the storage, here /media/cdrom, and not the folder that was
    // typed.
    QTest::newRow("CD-ROM") << "{R}/新/財務.MDB" << "0" << true << "CD" << QList<int>{}
        << QStringList{"/media/cdrom ドライブには データ領域の 設定は 出来ません"} << 0;
    QTest::newRow("RAMディスク") << "{R}/新/財務.MDB" << "0" << true << "RAM" << QList<int>{}
        << QStringList{"/run ドライブには データ領域の 設定は 出来ません"} << 0;
    QTest::newRow("空き不足") << "{R}/新/財務.MDB" << "0" << true << "満杯" << QList<int>{}
        << QStringList{"/media/usb ドライブは 空き容量が足りません。"} << 0;
    // Here the parent is missing as well, and creation fails with ENOENT. In the other rows {R}/新/
    // does not exist either but its parent does. The last line is the system's own wording, so it
    // is fetched and not written out.
    QTest::newRow("親フォルダー無し") << "{R}/無/新/財務.MDB" << "0" << true << "" << QList<int>{}
        << QStringList{"変更先の フォルダー [ {R}/無/新/ ] を 作成 又は 書込み 出来ません\r\r" +
                       QString::fromLocal8Bit(std::strerror(ENOENT))}
        << 0;
    // Coming from a network folder, an empty local folder is refused outright: the offer to copy
    // is made only when the present books are local.
    QTest::newRow("クライアントから空のローカルへ") << "{R}/新/財務.MDB" << "0" << true << "現在ネット" << QList<int>{}
        << QStringList{"変更先の [ {R}/新/ ] には　帳簿データーが有りません\r\r帳簿データの有る　フォルダーを指定して下さい "} << 0;
    // No to the copy ends it there; the confirmation is not asked.
    QTest::newRow("コピーしない") << "{R}/新/財務.MDB" << "0" << true << "" << QList<int>{vbNo} << QStringList{コピー問("{D}", "{R}/新/")}
                     << 0;
    // The folder already has books, so the copy question is skipped and No is given to the
    // confirmation.
    QTest::newRow("確認でいいえ") << "{R}/有/財務.MDB" << "0" << true << "帳簿有り" << QList<int>{vbNo}
                    << QStringList{確認文("{D}", "{R}/有/")} << 0;
  }
  // Every refusal leaves the records, the data folder and the open books as
  // they were.
  void refusals() {
    QFETCH(QString, text);
    QFETCH(QString, number);
    QFETCH(bool, server);
    QFETCH(QString, setup);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, messages);
    QFETCH(int, beeps);
    機械 m;
    auto 展開 = [&](QString s) {
      // Cuts the last slash for {P-}, as the program folder ends in one.
      const QString p = m.books.programFolder();
      return s.replace("{P-}", p.left(p.size() - 1)).replace("{P}", p).replace("{D}", m.data()).replace("{R}", m.root());
    };
    if (setup == "網ZUG無し") {
      m.ネット(m.root() + "/網/");
      m.帳簿フォルダー(m.root() + "/網/", false);
    } else if (setup == "CD") {
      m.装置 = {"CD-ROM", qint64(1) << 30, "/media/cdrom"};
    } else if (setup == "RAM") {
      m.装置 = {"RAMディスク", qint64(1) << 30, "/run"};
    } else if (setup == "満杯") {
      // One below the required space, so the limit itself is tested and not just a full disk.
      m.装置 = {"リムーバブルディスク", fc::必要空き容量 - 1, "/media/usb"};
    } else if (setup == "現在ネット") {
      m.ネット(m.data());
    } else if (setup == "帳簿有り") {
      m.帳簿フォルダー(m.root() + "/有/");
    }
    // Both records are written first, so that an unwanted write would show. The 7 is used by none
    // of the rows, so storing a row's number would alter the file.
    dbps::書込み(3, {" ", 7});
    path_name::書込み(m.books.programFolder(), m.data());
    const QByteArray before = m.記録ファイル();
    int beeped = 0;
    const auto oldBeep = beep::置換([&] { ++beeped; });

    testsupport::MsgResponder r;
    for (int a : answers) r.答え({a});
    fc::完了入力 in{展開(text), number, server};
    bool closed = false;
    // The first callback closes the screen; it must not be called on a refusal. The other two are
    // left empty.
    const int16_t result = fc::設定完了(in, {[&] { closed = true; }, nullptr, nullptr});
    // Undone before the checks, since a failed check returns and the replacement refers to a local
    // counter.
    beep::置換(oldBeep);

    QStringList expected;
    for (const QString& s : messages) expected << 展開(s);
    QCOMPARE(r.本文一覧(), expected);
    // 1 stands for refused and 0 for carried out.
    QCOMPARE(result, int16_t(1));
    QCOMPARE(beeped, beeps);
    QVERIFY(!closed);
    QCOMPARE(m.記録ファイル(), before);
    QVERIFY(m.起動記録.isEmpty());
    QCOMPARE(データ領域パス, m.data());
    QVERIFY(共通接続.isOpen());
    QCOMPARE(共通接続.file(), m.data() + "財務.MDB");
  }

  void lengthLimit_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("50文字") << 50;
    QTest::newRow("51文字") << 51;
  }
  void lengthLimit() {
    QFETCH(int, length);
    機械 m;
    // A folder of its own with a short name, as the limit of 50 characters leaves little room for
    // the path of the temporary books.
    QTemporaryDir shortRoot(QDir::tempPath() + "/d-XXXXXX");
    const QString base = shortRoot.path() + "/";
    // Room for the name after the base and the closing slash. With a base of 20 characters and a
    // length of 50 the name gets 29, and 20 + 29 + 1 is 50.
    const int pad = length - int(base.size()) - 1;
    // At least two are needed so that the name holds both a one-byte and a two-byte character. The
    // mix makes the path longer in bytes than in characters, and 50 characters must still pass.
    if (pad < 2) QSKIP("the temporary folder's path is too long for this case");
    QString name;
    for (int i = 0; i < pad; ++i) name += (i % 2 ? QChar(u'域') : QChar(u'a'));
    const QString 新 = base + name + "/";
    QCOMPARE(新.size(), length);
    // Given books of its own, so that no copy is involved and only the length decides.
    m.帳簿フォルダー(新);

    testsupport::MsgResponder r;
    const int16_t result = fc::設定完了({新 + "財務.MDB", "0", true}, {});
    if (length > fc::最大文字数) {
      QCOMPARE(result, int16_t(1));
      QCOMPARE(r.本文一覧(), QStringList{"パス名が長すぎます"});
      return;
    }
    QCOMPARE(result, int16_t(0));
    QCOMPARE(path_name::読込み(m.books.programFolder()), 新);
    QCOMPARE(データ領域パス, 新);
  }

  // The copy into the new folder fails: nothing is stored, no book file is
  // left in the folder, and the books stay open where they were.
  void failedMoveChangesNothing() {
    機械 m;
    QDir().mkpath(m.data() + "ZUG");
    const QString 新 = m.root() + "/新/";
    // Made beforehand, so the failure comes from the copy and not from creating the folder.
    QDir().mkpath(新);
    QFile blocker(新 + "ZUG");  // a file where the picture folder must go
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray before = m.記録ファイル();

    testsupport::MsgResponder r;
    const int16_t result = fc::設定完了({新 + "財務.MDB", "0", true}, {});
    QCOMPARE(result, int16_t(1));
    // The copy question and the confirmation come first, so the failure is the third box.
    QCOMPARE(r.件数(), 3);
    QVERIFY(r.本文一覧()[2].startsWith("データを [ " + 新 + " ] に コピー出来ませんでした\r\r"));
    // Neither the finished book nor the partly written one may stay, or a later attempt would take
    // the folder for one with books.
    QVERIFY(!QFile::exists(新 + "財務.MDB"));
    QVERIFY(!QFile::exists(新 + "財務.MDB.part"));
    QCOMPARE(m.記録ファイル(), before);
    QVERIFY(共通接続.isOpen());
    QCOMPARE(共通接続.file(), m.data() + "財務.MDB");
  }

  void folderChoice_data() {
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("text");
    QTest::newRow("選択") << true << "/srv/選択/財務.MDB";
    QTest::newRow("キャンセル") << false << "{D}財務.MDB";
  }
  void folderChoice() {
    QFETCH(bool, chosen);
    QFETCH(QString, text);
    機械 m;
    QList<dialogs::要求> asked;
    const auto old = dialogs::設定([&](const dialogs::要求& q) -> std::optional<QString> {
      asked << q;
      // An empty optional is the answer of a cancelled dialog.
      if (!chosen) return std::nullopt;
      return QStringLiteral("/srv/選択");
    });
    DataFolderChangeScreen s;
    QString shown;
    画面で(s, [&](DataFolderChangeScreen* w) {
      // The dialog returns the folder without a closing slash; the screen adds the slash and the
      // book's file name, so /srv/選択 becomes /srv/選択/財務.MDB. After a cancel the text stays as it
      // was.
      押す(w, "Com変更開始");
      shown = w->Txt追加フォルダー->text();
    });
    // Put back before the checks, because the handler refers to locals of this test.
    dialogs::設定(old);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].種類, dialogs::要求::フォルダ);
    QCOMPARE(shown, QString(text).replace("{D}", m.data()));
  }
};

TRELMONT_TEST_MAIN(TestDataFolderChange)
#include "tst_data_folder_change.moc"
