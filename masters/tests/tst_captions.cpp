/*
 * Tests the dialog that renames the three product classes, each test on temporary books of its
 * own. Constructing CaptionsDialog loads the settings into the program-wide captions and its
 * boxes; a confirmed save writes the settings only, and 分類目的名変更 brings the program-wide captions
 * up to date afterwards. The tests therefore check the settings and the globals separately.
 * Answers for MsgResponder and actions for 開いたら are set up before the click or exec that needs
 * them.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "common/globals.h"
#include "common/settings.h"
#include "common/ui/screen_registry.h"
#include "masters/captions.h"
#include "masters/ui/captions_dialog.h"
#include "masters/ui/screens.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::開いたら;

namespace {

const QString 確認文 = QStringLiteral(" 分類名目を 変更します 確認よろしいてすか｡");

// Reads the stored settings, not the program-wide captions, so a comparison shows what was really
// written.
QStringList 設定() {
  return {FUN設定値読込み("分類1"), FUN設定値読込み("分類2"), FUN設定値読込み("分類3")};
}

// The keys count from 1 and the list from 0: v[0] goes to "分類1".
void 設定する(const QStringList& v) {
  for (int i = 0; i < 3; ++i) 設定値書込み(QStringLiteral("分類%1").arg(i + 1), v[i]);
}

void 入れる(CaptionsDialog& w, const QStringList& v) {
  for (int i = 0; i < 3; ++i) w.Txt新分類名[i]->setText(v[i]);
}

// SQLite counts the rows changed since the connection opened, including updates that store the
// same value, so a difference of two readings reveals rewrites that the values alone would hide.
qlonglong 書込み数() { return db::scalar(共通接続, "SELECT total_changes()").toLongLong(); }

}  // namespace

// Qt Test runs each private slot between init and cleanup, and a slot with a _data partner once
// for each of its rows.
class TestCaptions : public QObject {
  Q_OBJECT
 private slots:
  void init() { books_ = std::make_unique<testsupport::TempBooks>(); }
  // Releases the old books before init makes the next ones, so two sets never exist at once.
  void cleanup() { books_.reset(); }

  void controls() {
    CaptionsDialog w;
    QCOMPARE(w.objectName(), "補_各マスター分類目的名設定");
    QCOMPARE(w.windowTitle(), "商品の分類名目設定");
    QCOMPARE(w.Frame1->title(), "商品分類マスター");
    QStringList 文字;
    for (auto* l : w.findChildren<QLabel*>()) 文字 << l->text();
    for (const char* t : {"商品の分類１", "商品の分類2", "商品の分類3", "現在設定されている", "変更する分類目的名",
                          "分類目的名", "４文字以内で入力して下さい",
                          "商品を　分類区分するための　目的名を　変更設定 出来ます。"})
      QVERIFY2(文字.contains(QString::fromUtf8(t)), t);
    // The three boxes and the three options share one object name each; the "index" property, 0 to
    // 2, tells them apart.
    QCOMPARE(w.findChildren<QRadioButton*>("Option1").size(), 3);
    QCOMPARE(w.findChildren<QLineEdit*>("Txt新分類名").size(), 3);
    QCOMPARE(w.Txt新分類名[0]->toolTip(), "商品の 分類１の 名目を 自店の 分類目的名にします");
    QCOMPARE(w.Txt新分類名[1]->toolTip(), "商品の 分類２の 名目を 自店の 分類目的名にします");
    QCOMPARE(w.Txt新分類名[2]->toolTip(), "商品の 分類３の 名目を 自店の 分類目的名にします");
    QCOMPARE(w.Com保存->text(), "保存");
    QCOMPARE(w.Com保存->toolTip(), "変更結果を 保存します");
    QCOMPARE(w.Comキャンセル->text(), "キャンセル");
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(w.Option1[i]->property("index").toInt(), i);
      QCOMPARE(w.Txt新分類名[i]->property("index").toInt(), i);
    }
  }

  // Opening reloads the captions from the settings, whatever the
  // program-wide ones held, and shows them in both columns.
  void opening_data() {
    QTest::addColumn<QStringList>("stored");
    QTest::newRow("starter captions") << QStringList{};
    QTest::newRow("shop's own") << QStringList{"衣料品", "産地", "色"};
  }
  void opening() {
    QFETCH(QStringList, stored);
    if (!stored.isEmpty()) 設定する(stored);
    const QStringList 期待 = stored.isEmpty() ? QStringList{"品種", "メーカー", "分類３"} : stored;
    // A stale value in all three globals, so the comparison below can only pass if the constructor
    // reloaded them.
    分類1見出し = 分類2見出し = 分類3見出し = QStringLiteral("古い");
    CaptionsDialog w;
    QCOMPARE((QStringList{分類1見出し, 分類2見出し, 分類3見出し}), 期待);
    for (int i = 0; i < 3; ++i) {
      QCOMPARE(w.Option1[i]->text(), 期待[i]);
      QCOMPARE(w.Txt新分類名[i]->text(), 期待[i]);
    }
  }

  void save_data() {
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("refusal");  // empty: accepted and asked
    // Index of the refused box from 0, while the message counts from 1; -1 where nothing is
    // refused.
    QTest::addColumn<int>("focus");
    QTest::addColumn<QStringList>("stored");
    const QStringList 元 = {"品種", "メーカー", "分類３"};
    QTest::newRow("four full-width characters")
        << QStringList{"衣料品類", "メーカー", "産地"} << "" << -1 << QStringList{"衣料品類", "メーカー", "産地"};
    // "ｶﾀﾛｸﾞ" has five characters because the voiced mark ﾞ stands alone, one over the limit.
    QTest::newRow("a half-width voiced mark is a character") << QStringList{"ABCD", "ｶﾀﾛｸﾞ", "色"}
                                                << "2番目の分類名目を　４文字以内で入力して下さい" << 1 << 元;
    QTest::newRow("five characters") << QStringList{"品種", "メーカー名", "色"}
                                     << "2番目の分類名目を　４文字以内で入力して下さい" << 1 << 元;
    QTest::newRow("blanks only count as empty") << QStringList{"品種", "メーカー", " 　 "}
                                                << "3番目の分類名目を　４文字以内で入力して下さい" << 2 << 元;
    QTest::newRow("first and third faulty: the first") << QStringList{"", "メーカー", "長すぎる名目"}
                                                       << "1番目の分類名目を　４文字以内で入力して下さい" << 0 << 元;
    QTest::newRow("surrounding blanks are not stored")
        << QStringList{" 品種 ", "　ABCD　", "色"} << "" << -1 << QStringList{"品種", "ABCD", "色"};
    // 𠮷 takes two UTF-16 units, so this text has a QString length of 5 yet counts as four
    // characters and is accepted.
    QTest::newRow("a character outside the BMP counts once")
        << QStringList{"𠮷野家具", "メーカー", "色"} << "" << -1 << QStringList{"𠮷野家具", "メーカー", "色"};
  }
  void save() {
    QFETCH(QStringList, typed);
    QFETCH(QString, refusal);
    QFETCH(int, focus);
    QFETCH(QStringList, stored);
    MsgResponder r;
    r.答え({msgbox::vbYes});
    CaptionsDialog w;
    w.show();
    // A widget reports hasFocus only in an active window, so the focus check below depends on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    入れる(w, typed);
    w.Com保存->click();
    // One message either way: a refusal is not followed by the question, and two faulty boxes give
    // a single refusal.
    QCOMPARE(r.件数(), 1);
    const msgbox::Request& q = r.記録().first();
    if (refusal.isEmpty()) {
      QCOMPARE(q.本文, 確認文);
      QCOMPARE(q.形式, msgbox::vbYesNo + msgbox::vbInformation);
      QCOMPARE(q.題名, "分類名の登録");
      QVERIFY(!w.isVisible());
      QCOMPARE(w.result(), int(QDialog::Accepted));
    } else {
      QCOMPARE(q.本文, refusal);
      QCOMPARE(q.形式, int(msgbox::vbOKOnly));
      QVERIFY(w.isVisible());
      QVERIFY(w.Txt新分類名[focus]->hasFocus());
    }
    // A refused save must leave all three settings alone, including valid entries: in the "five
    // characters" row 色 would pass, yet 分類３ stays. So all boxes are checked before the first
    // write.
    QCOMPARE(設定(), stored);
  }

  // No keeps the dialog open and writes nothing; a second try saves.
  void answerNo() {
    MsgResponder r;
    // The answers are used in order: the first click gets No, the second Yes.
    r.答え({msgbox::vbNo, msgbox::vbYes});
    CaptionsDialog w;
    w.show();
    入れる(w, {"A", "B", "C"});
    w.Com保存->click();
    QVERIFY(w.isVisible());
    QCOMPARE(設定(), (QStringList{"品種", "メーカー", "分類３"}));
    w.Com保存->click();
    QVERIFY(!w.isVisible());
    QCOMPARE(設定(), (QStringList{"A", "B", "C"}));
    QCOMPARE(r.本文一覧(), (QStringList{確認文, 確認文}));
  }

  void saveUnchangedWritesAgain() {
    MsgResponder r;
    r.答え({msgbox::vbYes});
    CaptionsDialog w;
    // Taken after the dialog is constructed, so only the changes made by the save are counted, one
    // for each caption.
    const qlonglong 前 = 書込み数();
    w.Com保存->click();
    QCOMPARE(r.本文一覧(), QStringList{確認文});
    QCOMPARE(書込み数() - 前, 3);
    QCOMPARE(設定(), (QStringList{"品種", "メーカー", "分類３"}));
  }

  // The dialog itself leaves the program-wide captions alone.
  void saveLeavesCaptionsToTheOpener() {
    MsgResponder r;
    r.答え({msgbox::vbYes});
    CaptionsDialog w;
    入れる(w, {"A", "B", "C"});
    w.Com保存->click();
    QCOMPARE(設定(), (QStringList{"A", "B", "C"}));
    // メーカー was loaded when the dialog was constructed; finding it here after "B" was stored shows
    // that the save left the global as it was.
    QCOMPARE(分類2見出し, "メーカー");
  }

  // Enter walks the boxes to the save button and saves nothing on the way;
  // Enter on the button saves, Enter on an option does nothing.
  void enterKey() {
    MsgResponder r;
    r.答え({msgbox::vbYes});
    CaptionsDialog w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    入れる(w, {"A", "B", "C"});
    w.Option1[0]->setFocus();
    // Has no check of its own; the message count of 0 and the visible dialog further down cover
    // it.
    QTest::keyClick(w.Option1[0], Qt::Key_Return);
    w.Txt新分類名[0]->setFocus();
    QTest::keyClick(w.Txt新分類名[0], Qt::Key_Return);
    QVERIFY(w.Txt新分類名[1]->hasFocus());
    // Key_Enter is the keypad's key and Key_Return the main one; the walk must work with both.
    QTest::keyClick(w.Txt新分類名[1], Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(w.Txt新分類名[2]->hasFocus());
    QTest::keyClick(w.Txt新分類名[2], Qt::Key_Return);
    QVERIFY(w.Com保存->hasFocus());
    QCOMPARE(r.件数(), 0);
    QVERIFY(w.isVisible());
    QCOMPARE(設定(), (QStringList{"品種", "メーカー", "分類３"}));
    QTest::keyClick(w.Com保存, Qt::Key_Return);
    QCOMPARE(r.本文一覧(), QStringList{確認文});
    QCOMPARE(設定(), (QStringList{"A", "B", "C"}));
  }

  void cancel_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("button") << false;
    QTest::newRow("Escape") << true;
  }
  void cancel() {
    QFETCH(bool, escape);
    MsgResponder r;
    // Must be arranged before exec, which does not return until the dialog closes.
    開いたら<CaptionsDialog>([escape](CaptionsDialog* w) {
      入れる(*w, {"A", "B", "C"});
      if (escape)
        QTest::keyClick(w->Txt新分類名[0], Qt::Key_Escape);
      else
        w->Comキャンセル->click();
    });
    CaptionsDialog w;
    QCOMPARE(w.exec(), int(QDialog::Rejected));
    // Cancelling drops the typed captions without asking.
    QCOMPARE(r.件数(), 0);
    QCOMPARE(設定(), (QStringList{"品種", "メーカー", "分類３"}));
  }

  // The caption button's road: after the dialog closes the program-wide
  // captions hold what was saved, and the next dialog shows it.
  void openerReloads() {
    MsgResponder r;
    r.答え({msgbox::vbYes});
    開いたら<CaptionsDialog>([](CaptionsDialog* w) {
      w->Txt新分類名[1]->setText("型式");
      w->Com保存->click();
    });
    分類目的名変更();
    QCOMPARE(分類2見出し, "型式");
    CaptionsDialog 次;
    QCOMPARE(次.Option1[1]->text(), "型式");
  }

  // A key that is missing stops the writes there and reaches the opener.
  void failedWrite() {
    MsgResponder r;
    r.答え({msgbox::vbYes});
    CaptionsDialog w;
    // Deleted only after the constructor has read the settings, so the failure comes from the save
    // and not from the loading.
    db::exec(共通接続, "DELETE FROM 各種設定値 WHERE 設定項目 = '分類2'");
    開いたら<CaptionsDialog>([](CaptionsDialog* d) {
      入れる(*d, {"A", "B", "C"});
      d->Com保存->click();
    });
    // The error raised by the click inside the modal dialog has to come out of exec, with the
    // dialog closed.
    QVERIFY_THROWS_EXCEPTION(db::DbError, w.exec());
    QVERIFY(!w.isVisible());
    // The captions are written in order and earlier ones stay: "A" is stored, 分類2 throws, and 分類3
    // is never reached.
    QCOMPARE(FUN設定値読込み("分類1"), "A");
    QCOMPARE(FUN設定値読込み("分類3"), "分類３");
  }

  void registered() {
    マスター画面登録();
    QVERIFY(screen_registry::登録済み("補_各マスター分類目的名設定"));
    // The registry hands back a plain QWidget, so the cast proves which screen the name creates;
    // the test deletes it itself.
    QWidget* w = screen_registry::作成("補_各マスター分類目的名設定");
    QVERIFY(qobject_cast<CaptionsDialog*>(w));
    delete w;
  }

 private:
  std::unique_ptr<testsupport::TempBooks> books_;
};

TRELMONT_TEST_MAIN(TestCaptions)
#include "tst_captions.moc"
