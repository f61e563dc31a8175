// The box that names a staff member or a department: a code or a name in
// either width is named and shown by its name; nobody is refused with the
// text as typed, the box selected; an empty box takes the pick list first.
#include <QLineEdit>
#include <QtTest>
#include <optional>

#include "common/globals.h"
#include "common/ui/named_box.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

Q_DECLARE_METATYPE(名指し区分)

class NamedBoxTest : public QObject {
  Q_OBJECT
 private slots:
  void readAsItsEnterReadsIt_data() {
    QTest::addColumn<名指し区分>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");  // what the pick list leaves, "-" for no pick list
    QTest::addColumn<int>("id");          // -1: refused
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("said");
    const auto 担 = 名指し区分::担当者, 部 = 名指し区分::部門;
    QTest::newRow("staff code") << 担 << "1" << "-" << 1 << "担当者1" << "";
    QTest::newRow("staff code, full width") << 担 << "０１" << "-" << 1 << "担当者1" << "";
    QTest::newRow("staff name, full-width digit") << 担 << "担当者１" << "-" << 1 << "担当者1" << "";
    QTest::newRow("staff nobody by code") << 担 << "99" << "-" << -1 << "99"
                                          << "99 の コードに 該当する 担当者は 存在しません。";
    QTest::newRow("staff nobody by name") << 担 << "担当者９" << "-" << -1 << "担当者９"
                                          << "担当者９ の 名前の 担当者は 存在しません。";
    QTest::newRow("staff empty, picked") << 担 << "" << "担当者1" << 1 << "担当者1" << "";
    QTest::newRow("staff empty, nothing picked") << 担 << "" << "" << -1 << "" << "担当者を 設定して下さい。";
    QTest::newRow("department code") << 部 << "2" << "-" << 2 << "部門2" << "";
    QTest::newRow("department name, full-width digit") << 部 << "部門１" << "-" << 1 << "部門1" << "";
    QTest::newRow("department nobody") << 部 << "部門９" << "-" << -1 << "部門９"
                                       << "部門９ の 名前の 部門は 存在しません。";
    QTest::newRow("department empty, nothing picked") << 部 << "" << "" << -1 << "" << "部門を 設定して下さい。";
  }
  void readAsItsEnterReadsIt() {
    QFETCH(名指し区分, kind);
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    QFETCH(int, id);
    testsupport::TempBooks books;
    testsupport::MsgResponder answers;
    QWidget w;
    QLineEdit* 欄 = new QLineEdit(&w);
    new QLineEdit(&w);  // where the focus was
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    欄->setText(typed);
    const std::optional<int16_t> r =
        picked == "-" ? 名指し欄を読む(欄, kind) : 名指し欄を読む(欄, kind, [&] { 欄->setText(picked); });
    QCOMPARE(r ? int(*r) : -1, id);
    QTEST(欄->text(), "shown");
    QFETCH(QString, said);
    QCOMPARE(answers.本文一覧(), said.isEmpty() ? QStringList() : QStringList{said});
    if (id >= 0) return;
    QCOMPARE(QApplication::focusWidget(), 欄);
    QCOMPARE(欄->selectedText(), 欄->text());
  }
};

TRELMONT_TEST_MAIN(NamedBoxTest)
#include "tst_named_box.moc"
