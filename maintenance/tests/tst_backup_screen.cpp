#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <optional>
#include <functional>

#include "common/globals.h"
#include "common/shell_hooks.h"
#include "platform/paths.h"
#include <QDir>
#include "maintenance/backup.h"
#include "maintenance/ui/backup_screen.h"
#include "platform/db.h"
#include "platform/keyboard.h"
#include "platform/picture.h"
#include "tests/support/bad_files.h"
#include "tests/support/fixture.h"
#include "tests/support/frame_edges.h"
#include "tests/support/mount_list.h"
#include "tests/support/responder.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_main.h"

using namespace testsupport;

namespace {

// Keeps the Caps Lock state in a flag and stands registered as the key for its own lifetime, so
// keyboard code reads and presses this flag. One simulated press flips it.
class 試験キー : public keyboard::CapsLockキー {
 public:
  explicit 試験キー(bool on) : on_(on) { keyboard::CapsLock設定(this); }
  ~試験キー() override { keyboard::CapsLock設定(nullptr); }
  uint16_t 状態() override { return on_ ? 1 : 0; }
  void 押下解放() override { on_ = !on_; }
  // Public so that a test can read the final state, or set a state without a press.
  bool on_;
};

// Counts the placement saves for as long as it lives.
struct 位置保存計数 {
  int 回数 = 0;
  位置保存計数() {
    backup::主画面位置保存 = [this] { ++回数; };
  }
  // The hook holds this object's address, so it has to be cleared before the object goes.
  ~位置保存計数() { backup::主画面位置保存 = nullptr; }
};

// Set when a screen was still open a while after its action: an action
// that should have closed it did not.
bool 取り残し = false;

// Runs the action on the screen once it is up, then calls バックアップor復元.
// True when the program ended.
bool 画面操作(QString 区分, QString& 終了区分, std::function<void(BackupScreen*)> action, bool 起動中 = false) {
  // The flag is shared by the whole program and cleared on entry, so it tells about the latest
  // call only. A test that opens the screen twice has to check it in between if both openings
  // matter.
  取り残し = false;
  // Queued before the blocking call below; the zero timer fires once the screen's event loop is
  // running.
  QTimer::singleShot(0, [action] {
    auto* w = qobject_cast<BackupScreen*>(QApplication::activeModalWidget());
    QVERIFY(w);
    action(w);
    // The three seconds start after the action has returned. The screen is the timer's context, so
    // the timer is dropped if the screen is destroyed first and w is never used after its death.
    QTimer::singleShot(3000, w, [w] {
      取り残し = true;
      w->done(QDialog::Rejected);
    });
  });
  // The end of the program arrives here as an exception instead of leaving the process. 終了区分 is
  // passed by reference, so the caller can still compare it after either way out.
  try {
    バックアップor復元(区分, 終了区分, nullptr, 起動中);
  } catch (const program_end::終了&) {
    return true;
  }
  return false;
}

template <class T>
T* 部品(BackupScreen* w, const char* name) {
  // Looks a control up by type and object name, so renaming a control in the screen breaks the
  // tests that use it. qFatal aborts the run at once and names the control, where a null pointer
  // would crash later without a hint.
  T* c = w->findChild<T*>(QString::fromUtf8(name));
  if (!c) qFatal("no control %s", name);
  return c;
}

}  // namespace

class BackupScreenTest : public QObject {
  Q_OBJECT

 private slots:
  void leavingExitMode_data();
  void leavingExitMode();
  void backupThenEnd();
  void refusedBackupDoesNotEnd();
  void restoreAndChoiceOpenInTheirMode_data();
  void restoreAndChoiceOpenInTheirMode();
  void metafilePicturesShow();
  void badPictureIsNamedAndTheScreenGoesOn_data();
  void badPictureIsNamedAndTheScreenGoesOn();
  void restoreFromTheScreen();
  void destinationTakesTextAsTyped();
  void runningLabelGoesBeforeTheMessage_data();
  void runningLabelGoesBeforeTheMessage();
  void restoreOffersTheLastBackup();
  void escapeInTheOpenListClosesOnlyTheList();
  void theFrameIsWholeAtTheScale();
};

// The run's label says the run is going on; once the message that says it
// ended is up, the label is gone.
void BackupScreenTest::runningLabelGoesBeforeTheMessage_data() {
  QTest::addColumn<QString>("mode");
  QTest::addColumn<QString>("message");
  QTest::newRow("backup") << "バックアップ" << "バックアップ 完了です";
  QTest::newRow("restore") << "復元" << "復元 完了です";
}

void BackupScreenTest::runningLabelGoesBeforeTheMessage() {
  QFETCH(QString, mode);
  QFETCH(QString, message);
  TempBooks books;
  EndCatcher end;
  const QString 先 = books.root() + "/BK/財務.MDB";
  QDir().mkpath(books.root() + "/BK");
  // A restore needs a backup to read, so the open books are copied to the destination first. The
  // backup row starts with an empty folder and writes the file itself.
  if (mode == "復元") db::オンライン複写(共通接続, books.bookFile(), 先, "quick_check");
  shell_hooks::窓口 h;
  // A finished restore calls the start-up and menu hooks. Empty ones keep this test to the label
  // alone.
  h.起動時処理 = [](const QString&) {};
  h.復元後画面 = [] {};
  const shell_hooks::窓口 before = shell_hooks::設定(h);
  BackupScreen* screen = nullptr;
  QStringList 見た;
  const msgbox::Handler 前 = msgbox::設定([&](const msgbox::Request& r) {
    // Other boxes, such as the question before the run, are answered but not recorded. The label
    // is read while the finishing box is up, which is the moment that matters.
    if (r.本文.startsWith(message))
      見た << QString(screen && 部品<QLabel>(screen, "Lbl実行中")->isVisible() ? "表示中" : "消えた");
    // The style is tested as a bit mask: a box with the Yes/No bit gets Yes, so the run goes on,
    // and the rest get OK.
    return r.形式 & msgbox::vbYesNo ? msgbox::vbYes : msgbox::vbOK;
  });
  QString kind = "通常";
  画面操作(mode, kind, [&](BackupScreen* w) {
    // Set before the click, because the message handler runs during the click and reads this
    // pointer.
    screen = w;
    部品<QComboBox>(w, "Comboバックアップ先")->setEditText(先);
    部品<QPushButton>(w, "Com実行")->click();
    // A successful restore closes the screen by itself, while a screen that is still up has to be
    // left by hand or the timer would flag it.
    if (w->isVisible()) 部品<QPushButton>(w, "Com戻る")->click();
  });
  // Put back before the checks: a failed check returns from the test, and the handler refers to
  // locals that would then be gone.
  msgbox::設定(前);
  shell_hooks::設定(before);
  QVERIFY(!取り残し);
  // Exactly one entry is expected, so a finishing box that never came or came twice fails as well
  // as a label left showing.
  QCOMPARE(見た, QStringList{"消えた"});
}

// The restore box starts from the folder the last backup went to, also
// when that was not the default destination.
void BackupScreenTest::restoreOffersTheLastBackup() {
  TempBooks books;
  EndCatcher end;
  const QString 既定 = books.root() + "/既定/財務.MDB";
  const QString 前回 = books.root() + "/前回/財務.MDB";
  // The same path is registered as destination 1 and stored as the default, so the later backup to
  // 前回 is the only thing that can make the two modes differ.
  backup::登録先書込み(1, 既定);
  backup::既定値書込み(既定);
  QDir().mkpath(books.root() + "/前回");
  {
    MsgResponder r;
    // Runs the backup without the screen; 0 means it was carried out. The inner block ends the
    // responder before the screens are opened.
    QCOMPARE(backup::バックアップ実行(前回), int16_t(0));
  }
  QString kind = "通常";
  QString 復元時, バックアップ時;
  画面操作("復元", kind, [&](BackupScreen* w) {
    復元時 = 部品<QComboBox>(w, "Comboバックアップ先")->currentText();
    部品<QPushButton>(w, "Com戻る")->click();
  });
  // Opened a second time in backup mode to show that the last destination did not replace the
  // default: restore offers 前回, backup still offers 既定.
  画面操作("バックアップ", kind, [&](BackupScreen* w) {
    バックアップ時 = 部品<QComboBox>(w, "Comboバックアップ先")->currentText();
    部品<QPushButton>(w, "Com戻る")->click();
  });
  QCOMPARE(復元時, 前回);
  QCOMPARE(バックアップ時, 既定);
}

// The stock pictures are metafiles: the book and drive pictures show.
void BackupScreenTest::metafilePicturesShow() {
  TempBooks books;
  for (const char* n : {"帳簿.WMF", "ハードディスク.WMF"})
    QVERIFY(testsupport::書出し(books.programFolder() + QString::fromUtf8(n), testsupport::試験メタファイル()));
  試験キー caps(false);
  MsgResponder r;
  EndCatcher end;
  QString kind = "キャンセル";
  bool 帳簿 = false;
  画面操作("バックアップ", kind, [&](BackupScreen* w) {
    // A label without a picture returns a null pixmap, so this is true only when the metafile was
    // really turned into an image.
    帳簿 = !部品<QLabel>(w, "Image0")->pixmap().isNull();
    部品<QPushButton>(w, "Com戻る")->click();
  });
  QVERIFY(帳簿);
}

// A FIFO or a link to /dev/zero where the book's picture lies: the box
// names the file, the screen opens without the picture and leaves as ever.
void BackupScreenTest::badPictureIsNamedAndTheScreenGoesOn_data() {
  QTest::addColumn<int>("kind");
  for (const 悪いファイル k : {悪いファイル::FIFO, 悪いファイル::零装置, 悪いファイル::フォルダ, 悪いファイル::大き過ぎ})
    QTest::newRow(悪いファイル名(k)) << int(k);
}

void BackupScreenTest::badPictureIsNamedAndTheScreenGoesOn() {
  QFETCH(int, kind);
  const 悪いファイル k = 悪いファイル(kind);
  TempBooks books;
  const QString 絵 = books.programFolder() + "帳簿.WMF";
  // The size is one byte past the limit, the smallest file that counts as too big.
  QVERIFY(悪いファイルを置く(絵, k, picture::最大バイト数 + 1));
  試験キー caps(false);
  MsgResponder r;
  EndCatcher end;
  QString kind2 = "キャンセル";
  bool 開いた = false;
  画面操作("バックアップ", kind2, [&](BackupScreen* w) {
    // Stays false if the steps never ran, so one flag proves both that the screen opened and that
    // the picture was left out.
    開いた = 部品<QLabel>(w, "Image0")->pixmap().isNull();
    部品<QPushButton>(w, "Com戻る")->click();
  });
  if (k == 悪いファイル::FIFO) {
    // a writer that never came: freed, should the screen wait on it
    const int fd = ::open(QFile::encodeName(絵).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) ::close(fd);
  }
  QVERIFY(開いた);
  QCOMPARE(r.件数(), 1);
  // The folder is expected without its trailing slash, which cleanPath removes. The first box is
  // read with value(0), so an empty list gives an empty text and not an out-of-range access.
  QVERIFY2(r.本文一覧().value(0).contains("ファイル [ 帳簿.WMF ]\rフォルダー [ " + QDir::cleanPath(books.programFolder()) + " ]"),
           qPrintable(r.本文一覧().value(0)));
}

// The columns ended and restored are kept apart because one does not follow from the other: the
// close box and the end button give true for both, while a confirmed End key ends the program
// without saving the placement or touching Caps Lock.
void BackupScreenTest::leavingExitMode_data() {
  QTest::addColumn<QString>("action");
  QTest::addColumn<QString>("kindAfter");
  QTest::addColumn<bool>("ended");
  QTest::addColumn<bool>("restored");  // placement saved and Caps Lock put back

  QTest::newRow("戻  る") << "back" << "キャンセル" << false << false;
  QTest::newRow("Esc on a button") << "esc" << "キャンセル" << false << false;
  QTest::newRow("close box") << "close" << "Sorvane終了" << true << true;
  QTest::newRow("Sorvane終了 button") << "end button" << "Sorvane終了" << true << true;
  QTest::newRow("End key in the box, yes") << "end key" << "Sorvane終了" << true << false;
  // A focused button takes Enter as its click.
  QTest::newRow("Enter on 戻  る") << "enter back" << "キャンセル" << false << false;
  QTest::newRow("Enter on Sorvane終了") << "enter end" << "Sorvane終了" << true << true;
  // The End that opened the screen from the menu screen, still held: its
  // repeats are no press on this screen and ask nothing.
  QTest::newRow("End held from the menu screen") << "held end" << "キャンセル" << false << false;
}

void BackupScreenTest::leavingExitMode() {
  QFETCH(QString, action);
  QFETCH(QString, kindAfter);
  QFETCH(bool, ended);
  QFETCH(bool, restored);
  TempBooks books;
  // The start-up state is ON while the key stands off, so putting it back takes one press and
  // leaves on_ true. That is why on_ can be compared directly with the restored column.
  起動時CapsLock状態 = "ON";
  試験キー caps(false);
  位置保存計数 placement;
  MsgResponder r;
  EndCatcher end;

  // This start value opens the screen in its exit mode. A way out that only goes back has to
  // change it to キャンセル.
  QString kind = "Sorvane終了";
  const bool got = 画面操作("バックアップ", kind, [action](BackupScreen* w) {
    if (action == "back") 部品<QPushButton>(w, "Com戻る")->click();
    else if (action == "esc") QTest::keyClick(部品<QPushButton>(w, "Com実行"), Qt::Key_Escape);
    else if (action == "close") w->close();
    else if (action == "end button") 部品<QPushButton>(w, "Com終了")->click();
    else if (action == "end key") QTest::keyClick(部品<QComboBox>(w, "Comboバックアップ先")->lineEdit(), Qt::Key_End);
    else if (action == "enter back" || action == "enter end") {
      auto* b = 部品<QPushButton>(w, action == "enter back" ? "Com戻る" : "Com終了");
      b->setFocus();
      QTest::keyClick(b, Qt::Key_Return);
    }
    else if (action == "held end") {
      // The event is built by hand because its last argument marks it as an auto-repeat, which a
      // simulated key click does not do. It goes to a radio button, the destination's text field
      // and the screen itself, since End could be handled at each of them.
      for (QWidget* to : {static_cast<QWidget*>(部品<QRadioButton>(w, "Option_B")),
                          static_cast<QWidget*>(部品<QComboBox>(w, "Comboバックアップ先")->lineEdit()),
                          static_cast<QWidget*>(w)}) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(to, &repeat);
      }
      // A failure here returns from the steps with the screen still open; the timer then closes it
      // and sets 取り残し.
      QVERIFY(w->isVisible());
      部品<QPushButton>(w, "Com戻る")->click();
    }
  });
  QVERIFY(!取り残し);
  QCOMPARE(got, ended);
  QCOMPARE(end.回数(), ended ? 1 : 0);
  QCOMPARE(kind, kindAfter);
  QCOMPARE(placement.回数, restored ? 1 : 0);
  QCOMPARE(caps.on_, restored);
  // Only a fresh press of End asks. The other ways out, the held key included, must not show a
  // box.
  if (action == "end key") QCOMPARE(r.本文一覧(), QStringList{"Sorvaneを終了しますか"});
  else QCOMPARE(r.件数(), 0);
}

void BackupScreenTest::backupThenEnd() {
  TempBooks books;
  // The reverse of the case above: start-up state OFF and the key on, so putting it back must
  // switch the key off.
  起動時CapsLock状態 = "OFF";
  試験キー caps(true);
  EndCatcher end;
  // Stays -1 if the placement was never saved, is 0 if it was saved before the end and 1 if after,
  // so the order shows up in one number.
  int 位置保存時の終了回数 = -1;
  backup::主画面位置保存 = [&] { 位置保存時の終了回数 = end.回数(); };
  const QString 先 = books.root() + "/backup/財務.MDB";
  backup::登録先書込み(1, 先);
  backup::既定値書込み(先);
  MsgResponder r;

  QString kind = "Sorvane終了";
  QString captions;
  const bool got = 画面操作("バックアップ", kind, [&](BackupScreen* w) {
    auto* exec = 部品<QPushButton>(w, "Com実行");
    // Read before the click, as the click leads to the end of the program. Joined into one string
    // so that a single comparison covers text, tool tips, enabled state and the END label.
    captions = 部品<QComboBox>(w, "Comboバックアップ先")->currentText() + "|" + exec->text() + "|" + exec->toolTip() +
               "|" + 部品<QPushButton>(w, "Com戻る")->text() + "|" + 部品<QPushButton>(w, "Com終了")->toolTip() + "|" +
               (部品<QPushButton>(w, "Com終了")->isEnabled() ? "enabled" : "disabled") + "|" +
               (部品<QLabel>(w, "Lbl_END")->isVisible() ? "END" : "");
    exec->click();
  });
  // The hook refers to locals of this test, so it is removed before a failed check can return.
  backup::主画面位置保存 = nullptr;

  QVERIFY(!取り残し);
  QCOMPARE(captions, 先 + "|バックアップ後 終了|バックアップをしてから Sorvaneを 終了します。|戻  る|"
                         "バックアップせず 即 終了します|enabled|END");
  QVERIFY(got);
  QCOMPARE(end.回数(), 1);
  QCOMPARE(位置保存時の終了回数, 0);  // saved before the end
  QVERIFY(!caps.on_);
  QCOMPARE(kind, QString("Sorvane終了"));
  // Two boxes in order: the question before the copy and the notice after it.
  QCOMPARE(r.件数(), 2);
  QVERIFY(r.記録()[0].本文.contains("ﾊﾞｯｸｱｯﾌﾟ(ｺﾋﾟｰ)します"));
  QCOMPARE(r.記録()[1].本文, QString("バックアップ 完了です"));

  // The copy is opened on a connection of its own and read-only, so the check cannot alter it. The
  // integrity check shows a sound file, the equal row count that it holds the live books'
  // settings.
  db::Connection copy;
  copy.open(先, db::OpenMode::ReadOnly);
  QCOMPARE(db::scalar(copy, "PRAGMA integrity_check").toString(), QString("ok"));
  QCOMPARE(db::scalar(copy, "SELECT count(*) FROM 各種設定値").toInt(),
           db::scalar(共通接続, "SELECT count(*) FROM 各種設定値").toInt());
}

void BackupScreenTest::refusedBackupDoesNotEnd() {
  TempBooks books;
  試験キー caps(false);
  位置保存計数 placement;
  MsgResponder r;
  EndCatcher end;
  QString kind = "Sorvane終了";
  const bool got = 画面操作("バックアップ", kind, [](BackupScreen* w) {
    部品<QComboBox>(w, "Comboバックアップ先")->setEditText(QString());
    部品<QPushButton>(w, "Com実行")->click();
    // Even in exit mode a refused backup has to leave the screen up, otherwise the user would lose
    // the chance to correct the destination.
    QVERIFY(w->isVisible());
    部品<QPushButton>(w, "Com戻る")->click();
  });
  QVERIFY(!取り残し);
  QVERIFY(!got);
  QCOMPARE(kind, QString("キャンセル"));
  QCOMPARE(r.本文一覧(), QStringList{"バックアップ先の ドライブが 指定されてません"});
  QCOMPARE(placement.回数, 0);
}

void BackupScreenTest::restoreAndChoiceOpenInTheirMode_data() {
  QTest::addColumn<QString>("mode");
  QTest::addColumn<bool>("network");
  QTest::addColumn<QString>("checked");
  QTest::addColumn<QString>("title");
  QTest::addColumn<bool>("bEnabled");
  QTest::addColumn<bool>("rEnabled");
  QTest::addColumn<QString>("afterKeyR");  // Frm主枠 after the R key
  QTest::addColumn<QString>("afterKeyB");  // and then after B
  QTest::newRow("復元") << "復元" << false << "Option_R" << "データの復元" << false << true << "データの復元"
                       << "データの復元";
  QTest::newRow("選択") << "選択" << false << "Option_B" << "データのバックアップ" << true << true << "データの復元"
                       << "データのバックアップ";
  // With the books in a network folder restore is barred. Opened for restore, neither option is
  // enabled, the empty checked column means that no option is looked at, and the keys R and B
  // change nothing.
  QTest::newRow("復元, network folder") << "復元" << true << "" << "データのバックアップ" << false << false
                                        << "データのバックアップ" << "データのバックアップ";
  QTest::newRow("選択, network folder") << "選択" << true << "Option_B" << "データのバックアップ" << true << false
                                        << "データのバックアップ" << "データのバックアップ";
}

void BackupScreenTest::restoreAndChoiceOpenInTheirMode() {
  QFETCH(QString, mode);
  QFETCH(bool, network);
  QFETCH(QString, checked);
  QFETCH(QString, title);
  QFETCH(bool, bEnabled);
  QFETCH(bool, rEnabled);
  QFETCH(QString, afterKeyR);
  QFETCH(QString, afterKeyB);
  TempBooks books;
  EndCatcher end;
  std::optional<testsupport::ネットワーク上の機械> 網;
  // The optional builds the network machine for the network rows only, and it has to exist before
  // the screen opens.
  if (network) 網.emplace();
  QString kind = "通常";
  QString seenTitle, seenR, seenB;
  bool optionSet = false, b = false, r = false, lblB = false;
  const bool ended = 画面操作(mode, kind, [&](BackupScreen* w) {
    optionSet = checked.isEmpty() || 部品<QRadioButton>(w, checked.toUtf8().constData())->isChecked();
    b = 部品<QRadioButton>(w, "Option_B")->isEnabled();
    r = 部品<QRadioButton>(w, "Option_R")->isEnabled();
    // Compared later with bEnabled: the label Lbl_B is there exactly when the backup option can be
    // chosen.
    lblB = !部品<QLabel>(w, "Lbl_B")->isHidden();
    seenTitle = 部品<QGroupBox>(w, "Frm主枠")->title();
    // The letters are sent to a push button, not to the options, so they have to work as shortcuts
    // of the whole screen. B follows R without a reset, so the last title depends on both keys.
    QTest::keyClick(部品<QPushButton>(w, "Com戻る"), Qt::Key_R);
    seenR = 部品<QGroupBox>(w, "Frm主枠")->title();
    QTest::keyClick(部品<QPushButton>(w, "Com戻る"), Qt::Key_B);
    seenB = 部品<QGroupBox>(w, "Frm主枠")->title();
    部品<QPushButton>(w, "Com戻る")->click();
  });
  網.reset();
  QVERIFY(!取り残し);
  QVERIFY(!ended);
  QVERIFY(optionSet);
  QCOMPARE(b, bEnabled);
  QCOMPARE(r, rEnabled);
  QCOMPARE(lblB, bEnabled);
  QCOMPARE(seenTitle, title);
  QCOMPARE(seenR, afterKeyR);
  QCOMPARE(seenB, afterKeyB);
  QCOMPARE(kind, QString("キャンセル"));
}

// A restore from the screen brings the backup back, closes the screen and
// makes a fresh start: start-up again with "初回", then the menu screen.
void BackupScreenTest::restoreFromTheScreen() {
  TempBooks books;
  EndCatcher end;
  const QString F = books.root() + "/BK/";
  QDir().mkpath(F);
  // Copied before the entry below is inserted, so the entry exists in the live books but not in
  // the backup. Its absence after the restore proves that the backup came back.
  db::オンライン複写(共通接続, books.bookFile(), F + 帳簿ファイル名, "quick_check");
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月) VALUES ('10000001', '202604')");
  QStringList calls;
  shell_hooks::窓口 h;
  // Both hooks write to one list, so the order of start-up and menu is checked along with their
  // number.
  h.起動時処理 = [&](const QString& k) { calls << "起動時処理 " + k; };
  h.復元後画面 = [&] { calls << "復元後画面"; };
  const shell_hooks::窓口 before = shell_hooks::設定(h);
  MsgResponder r;
  r.答え({msgbox::vbYes});
  QString kind = "通常";
  // The steps do not click Com戻る: the restore has to close the screen itself, or 取り残し is set.
  画面操作("復元", kind, [&](BackupScreen* w) {
    部品<QComboBox>(w, "Comboバックアップ先")->setEditText(F + 帳簿ファイル名);
    部品<QPushButton>(w, "Com実行")->click();
  });
  shell_hooks::設定(before);
  QVERIFY(!取り残し);
  QVERIFY2(r.本文一覧().contains("復元 完了です"), qPrintable(r.本文一覧().join("\n")));
  QCOMPARE(calls, (QStringList{"起動時処理 初回", "復元後画面"}));
  QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 主仕訳 WHERE 仕訳番号 = '10000001'").toInt(), 0);

  // On the start-up road start-up reruns itself: no second run from here.
  calls.clear();
  shell_hooks::設定(h);
  r.答え({msgbox::vbYes});
  画面操作("復元", kind, [&](BackupScreen* w) {
    部品<QComboBox>(w, "Comboバックアップ先")->setEditText(F + 帳簿ファイル名);
    部品<QPushButton>(w, "Com実行")->click();
  }, true);
  shell_hooks::設定(before);
  QVERIFY(!取り残し);
  QCOMPARE(calls, QStringList{});
}

// A path typed into the destination box names the folder the user means:
// the desktop's own Caps Lock holds there, the program's on the buttons.
void BackupScreenTest::destinationTakesTextAsTyped() {
  TempBooks books;
  試験キー caps(false);
  caps.on_ = true;
  // The key stands on as the program's own state, while false is handed over as the desktop's. So
  // the box must show off, the button on, and the key is off again once it is given back.
  keyboard::保持開始(false);
  MsgResponder r;
  EndCatcher end;
  QString kind = "通常";
  bool 箱で = true, ボタンで = false;
  画面操作("バックアップ", kind, [&](BackupScreen* w) {
    auto* 箱 = 部品<QComboBox>(w, "Comboバックアップ先");
    auto* 戻る = 部品<QPushButton>(w, "Com戻る");
    箱->setFocus();
    // Focus can arrive with a later event, so the check keeps the event loop turning until it
    // does.
    QTRY_VERIFY(箱->hasFocus());
    箱で = caps.on_;
    戻る->setFocus();
    QTRY_VERIFY(戻る->hasFocus());
    ボタンで = caps.on_;
    戻る->click();
  });
  keyboard::机上へ返す();
  QVERIFY(!箱で);
  QVERIFY(ボタンで);
  QVERIFY(!caps.on_);
}

TRELMONT_TEST_MAIN(BackupScreenTest)
// Esc in the destination's open list closes the list; the screen stays.
void BackupScreenTest::escapeInTheOpenListClosesOnlyTheList() {
  TempBooks books;
  MsgResponder r;
  EndCatcher end;
  QString kind;
  bool 残った = false;
  画面操作("バックアップ", kind, [&残った](BackupScreen* w) {
    auto* c = 部品<QComboBox>(w, "Comboバックアップ先");
    c->setFocus();
    c->showPopup();
    QTRY_VERIFY(QApplication::activePopupWidget());
    // The key goes to the widget with focus inside the popup, usually its list, or to the popup
    // itself when nothing in it has focus.
    QWidget* 一覧 = QApplication::activePopupWidget()->focusWidget();
    QTest::keyClick(一覧 ? 一覧 : QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Noted before the screen is left below, as it is hidden by then.
    残った = w->isVisible();
    部品<QPushButton>(w, "Com戻る")->click();
  });
  QVERIFY(残った);
  QVERIFY(!取り残し);
}

// The frame round the screen's controls keeps its four edges at the
// desktop's scaling (run at 125, 150 and 200 % too).
void BackupScreenTest::theFrameIsWholeAtTheScale() {
  TempBooks books;
  MsgResponder r;
  EndCatcher end;
  QString kind = "キャンセル";
  QStringList 欠け;
  double 比 = 0;
  画面操作("バックアップ", kind, [&](BackupScreen* w) {
    // Lets pending layout and paint events finish, so the picture shows the screen in its final
    // state.
    QCoreApplication::processEvents();
    auto* 枠 = 部品<QFrame>(w, "Frame_A");
    const QImage 絵 = testsupport::窓の絵(w);
    比 = 絵.devicePixelRatio();
    // The panel's line is the ground a shade darker, not black.
    欠け = testsupport::欠けた辺(絵, 枠, qGray(w->palette().window().color().rgb()) - 25);
    部品<QPushButton>(w, "Com戻る")->click();
  });
  // Shows that the picture was taken at the desktop's scaling; at another one the edge check would
  // prove nothing about the frame as displayed.
  QCOMPARE(比, qApp->devicePixelRatio());
  QVERIFY2(欠け.isEmpty(), qPrintable(欠け.join('/')));
}

#include "tst_backup_screen.moc"
