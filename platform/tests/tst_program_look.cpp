#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QMessageBox>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>
#include <algorithm>

#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "platform/ui/widgets_layers.h"
#include "tests/support/font_names.h"
#include "tests/support/seam.h"
#include "tests/support/test_main.h"

namespace {

// The captions of a box's buttons, left to right as the box shows them.
QStringList 並び(QMessageBox* box) {
  QList<QAbstractButton*> bs;
  for (QAbstractButton* b : box->buttons())
    if (b->isVisible()) bs << b;
  std::sort(bs.begin(), bs.end(), [](auto* a, auto* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
  QStringList out;
  for (auto* b : bs) out << b->text();
  return out;
}

// Runs 見る on the first modal window of type T once it is shown, then
// closes it with 閉じる.
template <class T>
void 開いたら(const std::function<void(T*)>& 見る, const std::function<void(T*)>& 閉じる) {
  auto* 時計 = new QTimer;
  QObject::connect(時計, &QTimer::timeout, [=] {
    auto* w = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible()) return;
    時計->stop();
    時計->deleteLater();
    見る(w);
    閉じる(w);
  });
  時計->start(20);
}

}  // namespace

class TestProgramLook : public QObject {
  Q_OBJECT
 private slots:
  // A unit test draws a screen as the shop sees it: the program's style,
  // colours, font, tool tips and locale, Qt's own texts in Japanese.
  void unitTestsDrawInTheProgramsLook() {
    const QStyle* 様式 = QApplication::style();
    if (auto* p = qobject_cast<const QProxyStyle*>(様式)) 様式 = p->baseStyle();
    QCOMPARE(様式->name(), QStringLiteral("fusion"));
    QVERIFY2(testsupport::字体の族名(QApplication::font()).contains("IPAPGothic"),
             qPrintable(QFontInfo(QApplication::font()).family()));
    QCOMPARE(QApplication::font().pointSizeF(), 9.0);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(0xef, 0xef, 0xef));
    QCOMPARE(QLocale().language(), QLocale::Japanese);
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QString("アドレス:"));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(0xff, 0xff, 0xdc));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipText), QColor(Qt::black));
    QCOMPARE(QToolTip::font().family(), QApplication::font().family());
  }

  // A control given a colour shows it: a button on its face, as the forms
  // paint it, whatever the desktop's theme (run under a dark one as well).
  void aColouredControlShowsItsColour_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("push button") << "QPushButton";
    QTest::newRow("tool button") << "QToolButton";
    QTest::newRow("check box") << "QCheckBox";
  }
  void aColouredControlShowsItsColour() {
    QFETCH(QString, kind);
    QWidget 窓;
    窓.resize(200, 60);
    QAbstractButton* b = kind == "QPushButton"   ? static_cast<QAbstractButton*>(new QPushButton("印刷", &窓))
                         : kind == "QToolButton" ? static_cast<QAbstractButton*>(new QToolButton(&窓))
                                                 : new QCheckBox("印刷", &窓);
    b->setText("印刷");
    b->setGeometry(10, 10, 120, 30);
    const QColor 色(255, 192, 128);
    control_array::背景設定(b, 色);
    窓.show();
    QVERIFY(QTest::qWaitForWindowExposed(&窓));
    // Right of the text, clear of the border.
    const QImage 絵 = b->grab().toImage();
    QCOMPARE(絵.pixelColor(絵.width() - 8, 絵.height() / 2), 色);
    QCOMPARE(b->palette().color(QPalette::ButtonText), QColor(Qt::black));
  }

  // A tool tip looks as every other one of the program whatever the colour of
  // the control it tells of, given by the program's colouring or by a style
  // sheet on the control (run under a dark theme as well).
  void aToolTipKeepsItsLookOverAColouredControl_data() {
    QTest::addColumn<QString>("sheet");  // empty: 背景設定
    QTest::newRow("背景設定") << QString();
    QTest::newRow("ground by a sheet") << "background:#FFC080;";
    QTest::newRow("ground and text by a sheet") << "color:#FF0000;background:white;";
    QTest::newRow("bold text by a sheet") << "font-weight:bold;";
  }
  void aToolTipKeepsItsLookOverAColouredControl() {
    QFETCH(QString, sheet);
    QWidget 窓;
    窓.resize(300, 60);
    auto* 素 = new QPushButton("印刷", &窓);
    素->setGeometry(10, 10, 120, 30);
    auto* 色付き = new QPushButton("印刷", &窓);
    色付き->setGeometry(150, 10, 120, 30);
    if (sheet.isEmpty())
      control_array::背景設定(色付き, QColor(255, 192, 128));
    else
      色付き->setStyleSheet(sheet);
    窓.show();
    QVERIFY(QTest::qWaitForWindowExposed(&窓));
    // The tip's picture as it stands over b.
    auto 札 = [](QPushButton* b) -> QImage {
      QToolTip::showText(b->mapToGlobal(QPoint(5, 5)), "表示中の頁を 印刷します", b);
      QWidget* tip = nullptr;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTipLabel")) tip = w;
      if (!tip) return {};
      const QImage 絵 = tip->grab().toImage();
      QToolTip::hideText();
      return 絵;
    };
    const QImage 素の札 = 札(素);
    QVERIFY(!素の札.isNull());
    QCOMPARE(素の札.pixelColor(素の札.width() - 3, 素の札.height() / 2), QColor(0xff, 0xff, 0xdc));
    QTest::qWait(0);
    const QImage 色付きの札 = 札(色付き);
    QVERIFY(!色付きの札.isNull());
    QCOMPARE(色付きの札.size(), 素の札.size());
    for (const QPoint p : {QPoint(0, 0), QPoint(2, 2), QPoint(素の札.width() - 3, 素の札.height() / 2)})
      QCOMPARE(色付きの札.pixelColor(p), 素の札.pixelColor(p));
    QCOMPARE(色付きの札, 素の札);
  }

  // Every standard box shows its buttons in one order whatever the desktop
  // theme's dialog-button layout (GTK's puts the answer on the right). Run
  // under the gtk3 theme as well.
  void buttonsStandInTheProgramsOrder_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("OK") << int(msgbox::vbOKOnly) << QStringList{"OK"};
    QTest::newRow("OK キャンセル") << int(msgbox::vbOKCancel) << QStringList{"OK", "キャンセル"};
    QTest::newRow("中止 再試行 無視") << int(msgbox::vbAbortRetryIgnore) << QStringList{"中止", "再試行", "無視"};
    QTest::newRow("はい いいえ キャンセル") << int(msgbox::vbYesNoCancel) << QStringList{"はい", "いいえ", "キャンセル"};
    QTest::newRow("はい いいえ") << int(msgbox::vbYesNo) << QStringList{"はい", "いいえ"};
    QTest::newRow("再試行 キャンセル") << int(msgbox::vbRetryCancel) << QStringList{"再試行", "キャンセル"};
  }
  void buttonsStandInTheProgramsOrder() {
    QFETCH(int, buttons);
    QFETCH(QStringList, expected);
    const testsupport::暫定 仮(msgbox::設定, msgbox::Handler{});
    widgets_layers::導入();
    QStringList seen;
    開いたら<QMessageBox>([&](QMessageBox* box) { seen = 並び(box); },
                          [](QMessageBox* box) { box->buttons().value(0)->click(); });
    msgbox::MsgBox("終了しますか?", buttons + msgbox::vbQuestion);
    QCOMPARE(seen, expected);
  }

  // The file dialog is the program's own, not the desktop's; it opens in the
  // folder it is given or, where that is not there yet, in its nearest
  // folder that is; it says its columns in Japanese and shows whole dates.
  void theFileDialogIsTheProgramsOwn_data() {
    QTest::addColumn<QString>("asked");     // under the temporary folder
    QTest::addColumn<QString>("expected");  // the folder it opens in
    QTest::newRow("the folder there") << "備品" << "備品";
    QTest::newRow("a file in it") << "備品/財務.MDB" << "備品";
    QTest::newRow("a folder not there yet") << "備品/未作成/下" << "備品";
    QTest::newRow("a file in a folder not there yet") << "未作成/財務.MDB" << "";
  }
  void theFileDialogIsTheProgramsOwn() {
    QFETCH(QString, asked);
    QFETCH(QString, expected);
    QTemporaryDir d;
    QVERIFY(QDir(d.path()).mkpath("備品/棚"));
    QFile f(d.filePath("備品/古い.mdb"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    const testsupport::暫定 仮(dialogs::設定, dialogs::Handler{});
    widgets_layers::導入();
    QString folder, date;
    QStringList types, headers;
    bool native = true;
    int dateWidth = 0, dateNeeds = 0;
    開いたら<QFileDialog>(
        [&](QFileDialog* dlg) {
          native = !dlg->testOption(QFileDialog::DontUseNativeDialog) &&
                   !QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
          folder = dlg->directory().absolutePath();
          if (expected.isEmpty()) return;
          dlg->setViewMode(QFileDialog::Detail);
          auto* view = dlg->findChild<QTreeView*>("treeView");
          QVERIFY(view);
          QAbstractItemModel* m = view->model();
          QTRY_VERIFY(m->rowCount(view->rootIndex()) > 0);
          QTRY_COMPARE(m->rowCount(view->rootIndex()), 2);
          for (int c = 0; c < 4; ++c) headers << m->headerData(c, Qt::Horizontal).toString();
          for (int i = 0; i < 2; ++i) types << m->index(i, 2, view->rootIndex()).data().toString();
          date = m->index(1, 3, view->rootIndex()).data().toString();
          // In view, not past the list's right edge.
          dateWidth = std::min(view->header()->sectionSize(3),
                               view->viewport()->width() - view->header()->sectionViewportPosition(3));
          dateNeeds = view->fontMetrics().horizontalAdvance(date);
        },
        [](QFileDialog* dlg) { dlg->reject(); });
    dialogs::ファイル選択(QString(), d.filePath(asked), QStringLiteral("DATA ファイル (*.mdb *.MDB);;すべてのファイル (*)"));
    QVERIFY(!native);
    QCOMPARE(folder, QDir(d.filePath(expected)).absolutePath());
    if (expected.isEmpty()) return;
    // The folder holds a folder and a file; the file's date as the program
    // writes dates.
    QVERIFY2(QRegularExpression("^[^A-Za-z]+$").match(headers.join("")).hasMatch(), qPrintable(headers.join(" | ")));
    QVERIFY2(!types.join("").contains("File") && !types.join("").contains("Folder"), qPrintable(types.join(" | ")));
    QVERIFY2(QRegularExpression("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}$").match(date).hasMatch(), qPrintable(date));
    QVERIFY2(dateWidth > dateNeeds, qPrintable(QString("%1 <= %2").arg(dateWidth).arg(dateNeeds)));
  }
};

TRELMONT_TEST_MAIN(TestProgramLook)
#include "tst_program_look.moc"
