#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <stdexcept>

#include "platform/ui/deferred_error.h"
#include "platform/ui/modal_run.h"
#include "tests/support/test_main.h"

namespace {

// A dialog that keeps what was chosen, as the pickers do.
struct 選択窓 : QDialog {
  QString 選択;
  例外保留 保留;
};

}  // namespace

class TestModalRun : public QObject {
  Q_OBJECT
 private slots:
  // A dialog that goes when it closes is still there when its run returns,
  // for its procedure and its caller to read, and goes once the caller is
  // back in the event loop; one its caller owns stays.
  void theDialogOutlivesItsRun_data() {
    QTest::addColumn<QString>("run");
    QTest::addColumn<bool>("goes");
    QTest::newRow("plain, goes") << "plain" << true;
    QTest::newRow("plain, owned") << "plain" << false;
    QTest::newRow("kept fault, goes") << "fault" << true;
    QTest::newRow("kept result, goes") << "kept" << true;
  }
  void theDialogOutlivesItsRun() {
    QFETCH(QString, run);
    QFETCH(bool, goes);
    auto* d = new 選択窓;
    if (goes) d->setAttribute(Qt::WA_DeleteOnClose);
    const QPointer<QDialog> 生存 = d;
    QTimer::singleShot(0, d, [d, run] {
      if (run == "fault") {
        d->保留.守る(d, [] { throw std::runtime_error("止め"); });
        return;
      }
      d->選択 = "100001";
      d->accept();
    });
    int r = -1;
    QString 失敗;
    try {
      r = run == "plain" ? modal_run::実行(d) : d->保留.実行(d);
    } catch (const std::runtime_error& e) {
      失敗 = e.what();
    }
    QVERIFY(生存);
    QVERIFY(d->isHidden());
    if (run == "fault") {
      QCOMPARE(失敗, QString("止め"));
      QVERIFY(!d->保留.有り());
    } else {
      QCOMPARE(r, int(QDialog::Accepted));
      QCOMPARE(d->選択, QString("100001"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(bool(生存), !goes);
    delete 生存.data();
  }
};

TRELMONT_TEST_MAIN(TestModalRun)
#include "tst_modal_run.moc"
