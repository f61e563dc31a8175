#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>
#include <functional>

#include "common/ui/cancel_wait.h"
#include "common/ui/wait_window.h"
#include "platform/event_pump.h"
#include "platform/pause.h"
#include "platform/print_queue.h"
#include "tests/support/cups_queues.h"
#include "tests/support/test_main.h"

namespace {

// What a handler saw when its wait was over.
struct 記録 {
  int 入った = 0;
  int 他の数 = 0;
  bool 生きていた = false;
  QString 後の表題;
};

// A screen that goes when it closes, whose button's handler waits as
// 待つ says and then reads its own members, as a screen's save reads its
// boxes after the receipt's follow.
class 待つ画面 : public QWidget {
 public:
  待つ画面(記録& r, std::function<void()> 待つ) {
    setAttribute(Qt::WA_DeleteOnClose);
    auto* l = new QVBoxLayout(this);
    押す = new QPushButton("保存", this);
    他 = new QPushButton("他", this);
    l->addWidget(押す);
    l->addWidget(他);
    connect(押す, &QPushButton::clicked, this, [this, &r, 待つ] {
      ++r.入った;
      const QPointer<QWidget> 自分 = this;
      待つ();
      r.生きていた = !自分.isNull();
      if (自分) r.後の表題 = 押す->text();
    });
    connect(他, &QPushButton::clicked, this, [&r] { ++r.他の数; });
    resize(200, 120);
  }
  QPushButton* 押す;
  QPushButton* 他;
};

// The close the window manager asks, as the platform hands it to the window.
void 窓から閉じる(QWidget* w) { QCoreApplication::postEvent(w->windowHandle(), new QCloseEvent); }

void 出す(QWidget* w) {
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w));
}

}  // namespace

class HandlerWaitsTest : public QObject {
  Q_OBJECT
 private slots:
  // Whatever the handler waits on, a screen closed from inside the wait (by
  // the window manager, or by a call queued before it) is there for the
  // handler when it resumes, hidden, and freed once the handler has ended.
  void screenClosedDuringAWaitOutlivesItsHandler_data() {
    QTest::addColumn<QString>("wait");
    QTest::addColumn<bool>("byWindowManager");
    for (const char* w : {"follow", "box", "pause", "pump", "wait window"}) {
      QTest::newRow(QByteArray(w).append(", window manager").constData()) << QString(w) << true;
      QTest::newRow(QByteArray(w).append(", queued call").constData()) << QString(w) << false;
    }
  }
  void screenClosedDuringAWaitOutlivesItsHandler() {
    QFETCH(QString, wait);
    QFETCH(bool, byWindowManager);
    QString q;
    if (wait == "follow") {
      if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER)");
      q = testsupport::生待ち行列作成("waits", testsupport::閉じたポート());
      QVERIFY(!q.isEmpty());
    }
    const testsupport::待ち行列片付け 片付け{{q}};
    const int 前 = print_queue::追跡時間設定(400);
    const auto 戻す = qScopeGuard([&] { print_queue::追跡時間設定(前); });
    QElapsedTimer 時計;
    const std::function<void()> 待つ = [&] {
      if (wait == "follow") {
        // A receipt printer that is off: the follow says so once it ends.
        try {
          print_queue::生データ送信(q, "waits", "x");
        } catch (const std::exception&) {
        }
      } else if (wait == "box") {
        QMessageBox b(QMessageBox::Information, "t", "待って下さい");
        QTimer::singleShot(300, &b, &QMessageBox::accept);
        b.exec();
      } else if (wait == "pause") {
        休止::一時停止(300);
      } else if (wait == "pump") {
        時計.start();
        while (時計.elapsed() < 300) 事象::描画処理();
      } else {
        待機中表示(0, "");
        時計.start();
        while (時計.elapsed() < 300) 待機中表示(0, "");
        待機終了();
      }
    };
    記録 r;
    auto* s = new 待つ画面(r, 待つ);
    const QPointer<QWidget> 画面 = s;
    出す(s);
    if (byWindowManager) 窓から閉じる(s);
    else QMetaObject::invokeMethod(s, &QWidget::close, Qt::QueuedConnection);
    QTest::mouseClick(s->押す, Qt::LeftButton);
    QCOMPARE(r.入った, 1);
    QVERIFY(r.生きていた);
    QCOMPARE(r.後の表題, QString("保存"));
    QVERIFY(画面);
    // Gone once the event loop has it again, whatever closed it.
    QTRY_VERIFY(画面.isNull());
  }

  // While a run that takes its 中止 button stands, only that button and the
  // windows opened meanwhile take the user's input: a click elsewhere in the
  // screen and the window manager's close are dropped, not kept for later.
  void cancelWaitTakesOnlyItsButton() {
    待つ画面* s = nullptr;
    bool 中止された = false;
    int 箱の答え = 0;
    QPushButton* 中止 = nullptr;
    記録 r;
    auto* 画面 = new 待つ画面(r, [&] {
      const 中止待ち 待ち(中止);
      QTest::mouseClick(s->他, Qt::LeftButton);
      窓から閉じる(s);
      QTest::mouseClick(中止, Qt::LeftButton);
      // A box asked meanwhile still takes its answer.
      QMessageBox b(QMessageBox::Question, "t", "続けますか", QMessageBox::Yes | QMessageBox::No, s);
      QTimer::singleShot(0, &b, [&] { QTest::mouseClick(b.button(QMessageBox::No), Qt::LeftButton); });
      箱の答え = b.exec();
      for (int i = 0; i < 5; ++i) 中止待ち::処理();
    });
    s = 画面;
    中止 = new QPushButton("中止", s);
    s->layout()->addWidget(中止);
    connect(中止, &QPushButton::clicked, [&] { 中止された = true; });
    const QPointer<QWidget> 生存 = s;
    出す(s);
    QTest::mouseClick(s->押す, Qt::LeftButton);
    QVERIFY(中止された);
    QCOMPARE(箱の答え, int(QMessageBox::No));
    QCOMPARE(r.他の数, 0);
    QCoreApplication::processEvents();
    QVERIFY(生存);
    QVERIFY(s->isVisible());
    // Afterwards the screen takes its clicks again.
    QTest::mouseClick(s->他, Qt::LeftButton);
    QCOMPARE(r.他の数, 1);
    s->close();
  }
};

TRELMONT_TEST_MAIN(HandlerWaitsTest)
#include "tst_handler_waits.moc"
