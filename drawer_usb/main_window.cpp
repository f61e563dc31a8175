/*
 * Runs the drawer program's window from start to tear-down. 実行 builds a TfrmMain, whose
 * constructor restores the stored options and starts the drawer library; 起動判定 then either ends the
 * run with an exit code or lets the window show. While it is open, button clicks call the library
 * directly and put the result in the title, which a device count also overwrites. The destructor
 * saves changed options and closes the library, so the window has to be destroyed before the run
 * returns its code.
 */
#include "drawer_usb/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QToolButton>

#include "platform/beep.h"
#include "platform/msgbox.h"

namespace ulmaro {

namespace {

const QString 字体名 = QStringLiteral("ＭＳ Ｐゴシック");
const QString 製造者表示 = QStringLiteral("(C) Trelmont 開発チーム");
const QString 機種表示 = QStringLiteral("KYVOシリーズ USBドロワ");

// Sized in pixels, not points, so the text keeps its proportion to the widgets, which are placed
// by pixel.
QFont 字体(bool 太字) {
  QFont f(字体名);
  f.setPixelSize(12);
  f.setBold(太字);
  return f;
}

QString 設定値(bool on) {
  return on ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

// A dot in a folder name does not count as an extension, and just the last suffix is cut:
// "a.b.exe" gives "a.b.ini".
QString 設定ファイルパス(const QString& プログラム) {
  const QFileInfo fi(プログラム);
  const QString base = fi.suffix().isEmpty() ? fi.fileName() : fi.completeBaseName();
  return fi.path() + '/' + base + QStringLiteral(".ini");
}

// Asks the window system for the keys as they are now; the modifiers kept from past events would
// say nothing at start, before a key event has arrived.
bool Shift押下中() {
  return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ShiftModifier);
}

int 実行(const 起動条件& 条件) {
  auto main = std::make_unique<TfrmMain>(条件);
  if (const auto rc = main->起動判定()) {
    // The code was copied out of the window, so it survives the reset; the library is closed
    // before the program returns it.
    main.reset();
    return *rc;
  }
  // Outlives the window's use of it: the window keeps a bare pointer and is reset first.
  TdlgAboutBox about;
  main->情報画面設定(&about);
  main->show();
  // The event loop's own result is dropped; a run that showed its window ends with 0.
  QApplication::exec();
  main.reset();
  return 0;
}

}  // namespace ulmaro

TdlgAboutBox::TdlgAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("dlgAboutBox");
  setWindowTitle(QStringLiteral("バージョン情報"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setFixedSize(298, 213);
  setFont(ulmaro::字体(false));

  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(2);
  panel->setGeometry(8, 8, 281, 161);

  auto* icon = new QLabel(panel);
  icon->setObjectName("ProgramIcon");
  icon->setGeometry(8, 8, 64, 64);
  icon->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(64, 64));
  icon->setScaledContents(true);

  // The labels are children of the panel, so positions count from its corner: (88, 16) lies at
  // (96, 24) in the dialog.
  const auto 文字 = [panel](const char* name, int x, int y, const QString& text) {
    auto* l = new QLabel(text, panel);
    l->setObjectName(name);
    l->move(x, y);
    l->adjustSize();
  };
  文字("ProductName", 88, 16, ulmaro::機種表示);
  文字("Version", 88, 40, QStringLiteral("バージョン 1.2"));
  文字("Copyright", 16, 88, ulmaro::製造者表示);
  文字("Comments", 16, 120, QStringLiteral("KYVOシリーズのUSB I/F ドロワを制御します"));
  文字("Comments2", 16, 136, QStringLiteral("FIRIDLLU.DLL ライブラリが必須です"));

  OKButton = new QPushButton(QStringLiteral("OK"), this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(111, 180, 75, 25);
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // Centred on the screen, not over the main window.
  if (const QScreen* s = QGuiApplication::primaryScreen()) move(s->availableGeometry().center() - rect().center());
}

TfrmMain::TfrmMain(const ulmaro::起動条件& 条件, QWidget* parent)
    : QWidget(parent), 条件_(条件), 設定_(ulmaro::設定ファイルパス(条件.プログラム)) {
  setObjectName("frmMain");
  setFont(ulmaro::字体(true));
  setWindowIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));
  setFixedSize(212, 200);

  btOpen = new QPushButton(QStringLiteral("ドロワオープン"), this);
  btOpen->setObjectName("btOpen");
  btOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
  btOpen->setGeometry(8, 8, 177, 41);

  SpeedButton1 = new QToolButton(this);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setAutoRaise(true);
  // A click on the arrow leaves the keyboard focus where it was.
  SpeedButton1->setFocusPolicy(Qt::NoFocus);
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
  SpeedButton1->setGeometry(192, 8, 17, 41);

  btSwitch = new QPushButton(QStringLiteral("ドロワ開閉状態"), this);
  btSwitch->setObjectName("btSwitch");
  btSwitch->setGeometry(8, 64, 177, 49);

  chkNotDispWin = new QCheckBox(QStringLiteral("起動時ドロワオープン後終了"), this);
  chkNotDispWin->setObjectName("chkNotDispWin");
  chkNotDispWin->setGeometry(152, 136, 41, 17);
  chkNotDispWin->setVisible(false);
  // chkNotDispWinClick ignores a disabled box, so restoring a stored tick below asks no question.
  // 起動判定 enables the box when Shift is held.
  chkNotDispWin->setEnabled(false);

  chkZorder = new QCheckBox(QStringLiteral("最前面に表示"), this);
  chkZorder->setObjectName("chkZorder");
  chkZorder->setGeometry(24, 128, 97, 17);

  const auto 標示 = [this](const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, this);
    l->setObjectName(name);
    l->setFont(ulmaro::字体(false));
    l->setGeometry(r);
    // Labels size themselves to their text, as the designed widths did in
    // the original face.
    l->adjustSize();
    l->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal; eventFilter turns the mouse release into one.
    l->installEventFilter(this);
    return l;
  };
  lblVirsion = 標示("lblVirsion", QStringLiteral("Version 1.2  バージョン情報表示"), {16, 160, 166, 12});
  lblCopyright = 標示("lblCopyright", ulmaro::製造者表示, {8, 176, 191, 12});

  setTabOrder(btOpen, btSwitch);
  setTabOrder(btSwitch, chkNotDispWin);
  setTabOrder(chkNotDispWin, chkZorder);

  connect(btOpen, &QPushButton::clicked, this, [this] { btOpenClick(); });
  connect(btSwitch, &QPushButton::clicked, this, [this] { btSwitchClick(); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
  // A tick set from code runs the handler as a click does.
  connect(chkZorder, &QCheckBox::toggled, this, [this] { chkZorderClick(); });
  connect(chkNotDispWin, &QCheckBox::toggled, this, [this] { chkNotDispWinClick(); });

  // The options as stored; a missing file reads as both off and is created.
  AutoCloseAtStart = 設定_.整数(ulmaro::設定区分, ulmaro::自動終了キー, 0) != 0;
  // The start value is stored before the tick is set, since the destructor compares the two to
  // find a change.
  chkNotDispWin->setChecked(AutoCloseAtStart);
  OnTopAtStart = 設定_.整数(ulmaro::設定区分, ulmaro::前面表示キー, 0) != 0;
  chkZorder->setChecked(OnTopAtStart);
  if (!設定_.存在()) {
    設定_.書込(ulmaro::設定区分, ulmaro::自動終了キー, ulmaro::設定値(chkNotDispWin->isChecked()));
    設定_.書込(ulmaro::設定区分, ulmaro::前面表示キー, ulmaro::設定値(chkZorder->isChecked()));
  }

  ulmaro::USBドロワー& lib = *条件_.ライブラリ;
  // The callback is set before the count is asked for, so a change reported in between still
  // arrives. The count taken here gives the title and the buttons their first state.
  lib.InitFRIUSBLibrary();
  lib.SetFRIUSBCallbackProc([this](int32_t n) { DeviceCountCallback(n); });
  DeviceCountCallback(lib.GetDeviceCount());
}

TfrmMain::~TfrmMain() {
  // Either change writes both keys. The comparison is between on and off, so a stored 2 that is
  // still ticked is left as 2, but becomes 1 when the other box changed.
  if (chkNotDispWin->isChecked() != AutoCloseAtStart || chkZorder->isChecked() != OnTopAtStart) {
    設定_.書込(ulmaro::設定区分, ulmaro::自動終了キー, ulmaro::設定値(chkNotDispWin->isChecked()));
    設定_.書込(ulmaro::設定区分, ulmaro::前面表示キー, ulmaro::設定値(chkZorder->isChecked()));
  }
  // The callback captures this window, so the library is closed while the window still exists.
  条件_.ライブラリ->CloseFRIUSBLibrary();
}

// The command words come first, so neither Shift nor the stored option affects them. The library's
// result is the exit code unchanged: for "SWITCH", 0 means open and 1 closed. Without arguments
// the word is empty and matches neither.
std::optional<int> TfrmMain::起動判定() {
  ulmaro::USBドロワー& lib = *条件_.ライブラリ;
  const QString word = 条件_.引数.value(0).toUpper();
  if (word == QLatin1String("SWITCH")) return lib.GetFRIDoorStatus();
  if (word == QLatin1String("OPEN")) return lib.OpenFRIDoor();
  // An empty function object would throw when called, hence the test before it. Shift overrides a
  // stored auto-close, which is the way back to the window.
  if (条件_.Shift押下 && 条件_.Shift押下()) {
    chkNotDispWin->setEnabled(true);
  } else if (chkNotDispWin->isChecked()) {
    return lib.OpenFRIDoor();
  }
  表示面積(64);
  return std::nullopt;
}

void TfrmMain::DeviceCountCallback(int32_t 台数) {
  if (QThread::currentThread() != thread()) {
    // Widgets may be touched on their own thread only. The count is copied into the queued call,
    // and Qt drops that call if the window is destroyed first.
    QMetaObject::invokeMethod(this, [this, 台数] { 台数反映(台数); }, Qt::QueuedConnection);
    return;
  }
  台数反映(台数);
}

// Zero and negative counts both mean no drawer: -1 shows "ドロワ未接続（-1）" and disables both buttons.
// The title also replaces the result of an earlier command.
void TfrmMain::台数反映(int32_t 台数) {
  const bool 接続 = 台数 > 0;
  setWindowTitle((接続 ? QStringLiteral("ドロワ接続済（") : QStringLiteral("ドロワ未接続（")) + QString::number(台数) +
                 QStringLiteral("）"));
  btOpen->setEnabled(接続);
  btSwitch->setEnabled(接続);
}

void TfrmMain::btOpenClick() {
  const int32_t r = 条件_.ライブラリ->OpenFRIDoor();
  setWindowTitle((r == 0 ? QStringLiteral("オープンコマンド正常終了(") : QStringLiteral("オープン コマンド エラー(")) +
                 QString::number(r) + ')');
}

void TfrmMain::btSwitchClick() {
  const int32_t s = 条件_.ライブラリ->GetFRIDoorStatus();
  const QString head = s == 0   ? QStringLiteral("開放状態です(")
                       : s == 1 ? QStringLiteral("閉じてます(")
                                : QStringLiteral("ステータ スコマンド エラー(");
  setWindowTitle(head + QString::number(s) + ')');
}

void TfrmMain::chkZorderClick() {
  // Read before the flag changes, as isVisible would be false afterwards. A window not yet shown,
  // as in the constructor, stays hidden.
  const bool shown = isVisible();
  setWindowFlag(Qt::WindowStaysOnTopHint, chkZorder->isChecked());
  // Changing a window's flags hides it.
  if (shown) show();
}

void TfrmMain::chkNotDispWinClick() {
  // The question belongs to a tick being set on an enabled box; unticking and restoring the stored
  // value pass silently.
  if (!chkNotDispWin->isEnabled() || !chkNotDispWin->isChecked()) return;
  beep::鳴らす();
  const QString text = QStringLiteral(
      "チェックした場合は、次回起動時から起動画面を表示しなくなります\n"
      "画面に何も表示しないでドロワオープン後、自動的に終了します\n"
      "\n"
      "チェックをクリアするには、Shiftキーを押したまま起動すると\n"
      "設定を無視して、現在の起動画面を表示します。\n"
      "\n"
      "\n"
      "設定してよろしいですか？\n");
  // Taking the tick back runs this handler again, which then returns at its first line.
  if (msgbox::MsgBox(text, msgbox::vbOKCancel | msgbox::vbExclamation) != msgbox::vbOK)
    chkNotDispWin->setChecked(false);
}

void TfrmMain::SpeedButton1Click() {
  // Any height under 100 counts as compact: 64 opens to 200, and 200 folds back to 64.
  表示面積(height() < 100 ? 200 : 64);
}

void TfrmMain::表示面積(int 高さ) {
  setFixedSize(212, 高さ);
  SpeedButton1->setIcon(style()->standardIcon(高さ < 100 ? QStyle::SP_ArrowDown : QStyle::SP_ArrowUp));
}

void TfrmMain::lblCopyrightClick() {
  // Without a box handed over by 情報画面設定, a click does nothing.
  if (dlgAboutBox_) dlgAboutBox_->exec();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == lblVirsion || watched == lblCopyright) && event->type() == QEvent::MouseButtonRelease) {
    lblCopyrightClick();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
