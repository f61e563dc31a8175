#pragma once
// MDI親: the program's frame from start to exit. Its first activation runs
// the start-up; every close request takes the exit road.
#include <QMainWindow>
#include <QPointer>
#include <exception>
#include <functional>

class QMdiArea;
class SplashScreen;

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  void 親画面位置設定();
  // 合図で: at a shutdown's or logout's end, where no box may wait for an
  // answer: a failure goes to the program's record instead.
  void FORM状態保存(bool 合図で = false);
  void 起動時のみの処理();
  static QString 隠し機能一覧文();
  // What every activation does after the first start-up: the menu screen,
  // unless maximised, centred in the main window.
  void メニュー画面中央配置();

  QMdiArea* 作業域() const { return mdi_; }
  // How long the status bar says where a file without a box went.
  static constexpr int 案内表示ミリ秒 = 60000;
  SplashScreen* スプラッシュ() const;
  // The start-up ran (tests wait for it).
  bool 起動済み() const { return started_ != 0; }

 protected:
  void changeEvent(QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void 起動時画面接続();
  void 起動の手順();
  void 初回起動();
  QMdiArea* mdi_;
  // Deletes itself when closed; a rerun of the start-up finds it gone.
  QPointer<SplashScreen> splash_;
  int16_t started_ = 0;
  // FORM_SIZE.dat could not be read at creation: said at the start.
  std::exception_ptr 位置の障害_;
};
using MDI親 = MainWindow;

// The one main window, once created.
MainWindow* 主ウィンドウ();

// Damage met after the start: the damaged book's road runs once the work
// that met it has returned to the event loop and no box is up; the screens,
// modal ones too, go first (they read the book), the menu screen comes back
// after.
void 損傷時の案内を出す(const std::function<void()>& 道);
