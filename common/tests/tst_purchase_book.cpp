#include <QComboBox>
#include <QtTest>

#include "common/ui/purchase_book.h"
#include "common/ui/screen_registry.h"
#include "tests/support/test_main.h"

namespace {

// A purchase book as its area will build it: the two month combos.
class 試験仕入帳 : public QWidget {
 public:
  explicit 試験仕入帳(QWidget* parent) : QWidget(parent, Qt::Window) {
    for (const char* n : {"Combo開始年月", "Combo終了年月"}) {
      auto* c = new QComboBox(this);
      c->setObjectName(QString::fromUtf8(n));
      c->addItems({"R 08年 03月", "R 08年 04月", "R 08年 05月"});
    }
  }
  QString 月(const char* n) const { return findChild<QComboBox*>(QString::fromUtf8(n))->currentText(); }
};

}  // namespace

class TestPurchaseBook : public QObject {
  Q_OBJECT
 private slots:
  // Until the book is built its placeholder records the combos, then the call.
  void placeholderRecordsMonthsThenTheCall() {
    PlaceholderScreen::全記録().clear();
    QWidget* w = purchase_book::各_仕入帳表示("200003", "R 08年 04月", "R 08年 05月");
    QCOMPARE(PlaceholderScreen::全記録(),
             QStringList({"各_仕入帳.Combo開始年月(R 08年 04月)", "各_仕入帳.Combo終了年月(R 08年 05月)",
                          "各_仕入帳.仕入帳画面(200003, 仕入累計)"}));
    QVERIFY(w->isVisible());
    delete w;
  }

  // A built book gets its combos set before its procedure runs; an open one
  // is reused.
  void builtBookGetsMonthsBeforeItsProcedure() {
    screen_registry::登録("各_仕入帳", [](QWidget* p) -> QWidget* { return new 試験仕入帳(p); });
    QStringList 呼出し;
    screen_registry::手続き登録("各_仕入帳", "仕入帳画面", [&](QWidget* w, const QStringList& a) {
      auto* b = static_cast<試験仕入帳*>(w);
      呼出し << b->月("Combo開始年月") + "〜" + b->月("Combo終了年月") + " " + a.value(0) + " " + a.value(1);
      return QVariant();
    });
    QWidget* w = purchase_book::各_仕入帳表示("200001", "R 08年 03月", "R 08年 04月");
    QCOMPARE(purchase_book::各_仕入帳表示("200002", "R 08年 04月", "R 08年 05月", "通常"), w);
    QCOMPARE(呼出し, QStringList({"R 08年 03月〜R 08年 04月 200001 仕入累計", "R 08年 04月〜R 08年 05月 200002 通常"}));
    delete w;
  }
};

TRELMONT_TEST_MAIN(TestPurchaseBook)
#include "tst_purchase_book.moc"
