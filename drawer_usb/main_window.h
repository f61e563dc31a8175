#pragma once
// Ulmaro's main window and about box, and its start and tear-down.
#include <QDialog>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>

#include "drawer_usb/profile_file.h"
#include "drawer_usb/usb_drawer.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace ulmaro {

inline const QString 設定区分 = QStringLiteral("動作設定");
inline const QString 自動終了キー = QStringLiteral("ドロワオープン後自動終了");
inline const QString 前面表示キー = QStringLiteral("前面表示");
// Where the drawer's device file is; read only, never written.
inline const QString デバイスキー = QStringLiteral("デバイス");
inline const QString アプリ題名 = QStringLiteral("USBドロワオープン");

// The settings file beside the program: its path with the extension replaced
// by ".ini" ("ulmaro" gives "ulmaro.ini").
QString 設定ファイルパス(const QString& プログラム);

// Whether a Shift key is held at this moment.
bool Shift押下中();

struct 起動条件 {
  QString プログラム;                      // the program file's full path
  QStringList 引数;                        // the arguments after the program's name
  std::function<bool()> Shift押下 = Shift押下中;
  USBドロワー* ライブラリ = nullptr;        // not owned; outlives the window
};

}  // namespace ulmaro

class TdlgAboutBox : public QDialog {
  Q_OBJECT
 public:
  explicit TdlgAboutBox(QWidget* parent = nullptr);
  QPushButton* OKButton;
};

class TfrmMain : public QWidget {
  Q_OBJECT
 public:
  // Reads the options, creates the settings file when it is missing and
  // starts the library.
  explicit TfrmMain(const ulmaro::起動条件& 条件, QWidget* parent = nullptr);
  // Writes the options back when they changed and closes the library.
  ~TfrmMain() override;

  // The command line and Shift: the exit code when the run ends here;
  // otherwise none, and the window is set to its compact view to be shown.
  std::optional<int> 起動判定();

  // Safe to call from any thread; the window changes on its own thread.
  void DeviceCountCallback(int32_t 台数);

  void btOpenClick();
  void btSwitchClick();
  void chkZorderClick();
  void chkNotDispWinClick();
  void SpeedButton1Click();
  void lblCopyrightClick();

  // The about box the labels show (created after the main window).
  void 情報画面設定(TdlgAboutBox* box) { dlgAboutBox_ = box; }

  bool AutoCloseAtStart = false;
  bool OnTopAtStart = false;

  QPushButton* btOpen;
  QToolButton* SpeedButton1;
  QPushButton* btSwitch;
  QCheckBox* chkNotDispWin;
  QCheckBox* chkZorder;
  QLabel* lblVirsion;
  QLabel* lblCopyright;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void 台数反映(int32_t 台数);
  void 表示面積(int 高さ);

  ulmaro::起動条件 条件_;
  ulmaro::プロファイル 設定_;
  TdlgAboutBox* dlgAboutBox_ = nullptr;
};

namespace ulmaro {
// The whole run: start, then the window and its event loop where the start
// does not end the program; returns the exit code.
int 実行(const 起動条件& 条件);
}  // namespace ulmaro
