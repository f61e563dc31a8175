/*
 * Builds a splash screen over a temporary program folder and checks that its picture loaded.
 */
#include <QtTest>

#include "shell/ui/splash.h"
#include "tests/support/fixture.h"
#include "tests/support/sample_pictures.h"
#include "tests/support/test_main.h"

class TestSplash : public QObject {
  Q_OBJECT
 private slots:
  // The computer picture is a metafile of the program folder.
  void computerPictureShows() {
    testsupport::TempBooks b;
    QVERIFY(testsupport::書出し(b.programFolder() + "コンピューター本体.WMF", testsupport::試験メタファイル()));
    // Constructed only after the metafile is written, since no later call here would load it.
    SplashScreen s;
    QVERIFY(!s.Image0->pixmap().isNull());
  }
};

TRELMONT_TEST_MAIN(TestSplash)
#include "tst_splash.moc"
