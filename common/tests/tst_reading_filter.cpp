/*
 * Drives line edits with hand-made input method events and checks the half-width katakana reading
 * kept for each. A table of step strings is played by 入力, which turns each step into a pre-edit
 * event, a commit event or key clicks; the test then asks FUNフリガナ取得 for the reading and the box
 * for its text. A box has to pass through フリガナ取得設定 before the steps, since the reading is gathered
 * from the events as they arrive. The later tests cover the length limit, unprepared boxes,
 * several boxes at once and reading from within textChanged.
 */
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QtTest>

#include "common/ui/reading_filter.h"
#include "tests/support/test_main.h"

namespace {

// What the input method sends while composing.
void 編集中(QWidget* 欄, const QString& 文字) {
  QInputMethodEvent e(文字, {});
  QCoreApplication::sendEvent(欄, &e);
}

// A commit, with the pre-edit of the next composition when one follows.
void 確定(QWidget* 欄, const QString& 文字, const QString& 次の編集 = {}) {
  // The constructor's text is the pre-edit and the commit string is set apart from it, so one
  // event can end a composition and open the next.
  QInputMethodEvent e(次の編集, {});
  e.setCommitString(文字);
  QCoreApplication::sendEvent(欄, &e);
}

// Steps: "p:" pre-edit, "c:" commit ("c:山田|た" commits with a new
// pre-edit), "k:" keys typed without the input method.
void 入力(QWidget* 欄, const QStringList& 手順) {
  for (const QString& s : 手順) {
    // Drops the two-character prefix. "p:" alone leaves an empty value, which empties the
    // pre-edit; "c:山田|た" is split below into the commit 山田 and the new pre-edit た, and without a
    // bar the second part is empty.
    const QString 値 = s.mid(2);
    if (s.startsWith("p:"))
      編集中(欄, 値);
    else if (s.startsWith("c:"))
      確定(欄, 値.section('|', 0, 0), 値.section('|', 1));
    else if (s.startsWith("k:"))
      QTest::keyClicks(欄, 値);
    else
      QFAIL(qPrintable(s));
  }
}

}  // namespace

class TestReadingFilter : public QObject {
  Q_OBJECT
 private slots:
  void reading_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("text");
    QTest::newRow("converted to kanji")
        << QStringList{"p:や", "p:やま", "p:やまだ", "p:山田", "c:山田"} << "ﾔﾏﾀﾞ" << "山田";
    QTest::newRow("romaji half typed is no reading")
        << QStringList{"p:y", "p:や", "p:やm", "p:やま", "p:やまd", "p:やまだ", "p:山田", "c:山田"} << "ﾔﾏﾀﾞ"
        << "山田";
    QTest::newRow("two compositions: the last")
        << QStringList{"p:やまだ", "p:山田", "c:山田", "p:たろう", "p:太郎", "c:太郎"} << "ﾀﾛｳ" << "山田太郎";
    // The た that arrives with the commit of 山田 belongs to 太郎, so it must neither be added to ﾔﾏﾀﾞ
    // nor hold back the reading that grows from it.
    QTest::newRow("next composition starts with the commit")
        << QStringList{"p:やまだ", "p:山田", "c:山田|た", "p:たろ", "p:たろう", "p:太郎", "c:太郎"} << "ﾀﾛｳ"
        << "山田太郎";
    QTest::newRow("several clauses") << QStringList{"p:やまだはなこ", "p:山田花子", "c:山田花子"} << "ﾔﾏﾀﾞﾊﾅｺ"
                                     << "山田花子";
    QTest::newRow("committed as kana") << QStringList{"p:さとう", "c:さとう"} << "ｻﾄｳ" << "さとう";
    QTest::newRow("converted to katakana") << QStringList{"p:さとう", "p:サトウ", "c:サトウ"} << "ｻﾄｳ" << "サトウ";
    QTest::newRow("voiced and small kana") << QStringList{"p:じゅんぺい", "p:順平", "c:順平"} << "ｼﾞｭﾝﾍﾟｲ" << "順平";
    QTest::newRow("blanks removed")
        << QStringList{"p:やまだ　たろう ", "p:山田　太郎 ", "c:山田　太郎 "} << "ﾔﾏﾀﾞﾀﾛｳ" << "山田　太郎 ";
    // An empty pre-edit alone must not drop the reading, because the commit of the same
    // composition may still follow.
    QTest::newRow("pre-edit cleared just before the commit")
        << QStringList{"p:やまだ", "p:山田", "p:", "c:山田"} << "ﾔﾏﾀﾞ" << "山田";
    QTest::newRow("cancelled composition, then another")
        << QStringList{"p:やまだ", "p:", "p:たなか", "p:田中", "c:田中"} << "ﾀﾅｶ" << "田中";
    // Here the typed x stands between the emptied pre-edit and the commit, so やまだ must not be
    // handed to 田中.
    QTest::newRow("cancelled composition, keys, commit without pre-edit")
        << QStringList{"p:やまだ", "p:", "k:x", "c:田中"} << "" << "x田中";
    // The reading turns empty rather than staying ﾔﾏﾀﾞ, which would credit 田中 with the name before
    // it.
    QTest::newRow("commit without pre-edit: reading unknown")
        << QStringList{"p:やまだ", "p:山田", "c:山田", "c:田中"} << "" << "山田田中";
    QTest::newRow("commit without pre-edit: kana is its own reading") << QStringList{"c:すずき"} << "ｽｽﾞｷ"
                                                                      << "すずき";
    QTest::newRow("digits among the kana") << QStringList{"p:３", "p:３２", "p:３２が", "p:３２がた", "p:３２型", "c:３２型"}
                                           << "32ｶﾞﾀ" << "３２型";
    QTest::newRow("half-width digits among the kana") << QStringList{"p:32がた", "p:32型", "c:32型"} << "32ｶﾞﾀ"
                                                      << "32型";
    QTest::newRow("digits alone are no reading") << QStringList{"p:３２", "c:３２"} << "" << "３２";
    QTest::newRow("ASCII typing only") << QStringList{"k:abc"} << "" << "abc";
    QTest::newRow("ASCII typing keeps the last reading")
        << QStringList{"p:やまだ", "p:山田", "c:山田", "k:abc"} << "ﾔﾏﾀﾞ" << "山田abc";
    // Unlike typed keys, which leave the reading alone, a commit of abc replaces it, and abc has
    // no kana to offer.
    QTest::newRow("ASCII through the input method") << QStringList{"p:やまだ", "c:やまだ", "c:abc"} << ""
                                                    << "やまだabc";
    QTest::newRow("nothing committed yet") << QStringList{"p:やまだ", "p:山田"} << "" << "";
  }
  void reading() {
    QFETCH(QStringList, steps);
    QFETCH(QString, reading);
    QFETCH(QString, text);
    QLineEdit 欄;
    フリガナ取得設定(&欄);
    入力(&欄, steps);
    QCOMPARE(FUNフリガナ取得(&欄), reading);
    QCOMPARE(欄.text(), text);
  }

  // The input method's buffer held 256 characters of reading.
  void longReading() {
    QLineEdit 欄;
    フリガナ取得設定(&欄);
    // あ becomes a single half-width character, so 300 of them show the cut at 256 directly; a
    // voiced kana would become two.
    入力(&欄, {"p:" + QString(300, u'あ'), "c:" + QString(300, u'亜')});
    QCOMPARE(FUNフリガナ取得(&欄), QString(256, u'ｱ'));
  }

  void boxWithoutReadings() {
    QLineEdit 欄;
    入力(&欄, {"p:やまだ", "p:山田", "c:山田"});
    // The box never went through フリガナ取得設定, so the same steps leave no reading, and a null box is
    // answered in the same way.
    QCOMPARE(FUNフリガナ取得(&欄), "");
    QCOMPARE(FUNフリガナ取得(nullptr), "");
  }

  // Each box keeps its own reading, and setting a box up twice does not
  // lose what it knows.
  void boxesApart() {
    QLineEdit 名前, 会社;
    ReadingFilter* f = フリガナ取得設定(&名前);
    フリガナ取得設定(&会社);
    入力(&名前, {"p:やまだ", "p:山田", "c:山田"});
    入力(&会社, {"p:みどりや", "p:緑屋", "c:緑屋"});
    // Called after the steps and before the readings are compared, so a second filter or a reset
    // reading would show.
    QCOMPARE(フリガナ取得設定(&名前), f);
    QCOMPARE(FUNフリガナ取得(&名前), "ﾔﾏﾀﾞ");
    QCOMPARE(FUNフリガナ取得(&会社), "ﾐﾄﾞﾘﾔ");
  }

  // The callers' road: on each change of the name box a reading that
  // differs from the one remembered is appended to the kana box, and an
  // empty name box clears it. The reading must be ready when the commit
  // changes the text.
  void changeEventRoad() {
    QLineEdit 名前, かな;
    フリガナ取得設定(&名前);
    QString 記憶;
    QObject::connect(&名前, &QLineEdit::textChanged, [&](const QString& 文字) {
      if (文字.isEmpty()) {
        かな.clear();
        記憶.clear();
        return;
      }
      // Runs while the box is still handling the commit, so a reading stored only after the text
      // changed would come one name late.
      const QString 読み = FUNフリガナ取得(&名前);
      // ﾔﾏﾀﾞ differs from the empty memory and is appended, then ﾀﾛｳ differs from ﾔﾏﾀﾞ and is
      // appended too, giving ﾔﾏﾀﾞﾀﾛｳ.
      if (読み != 記憶) {
        かな.setText(かな.text() + 読み);
        記憶 = 読み;
      }
    });
    入力(&名前, {"p:やまだ", "p:山田", "c:山田", "p:たろう", "p:太郎", "c:太郎"});
    QCOMPARE(かな.text(), "ﾔﾏﾀﾞﾀﾛｳ");
    名前.clear();
    QCOMPARE(かな.text(), "");
    入力(&名前, {"p:すずき", "p:鈴木", "c:鈴木"});
    QCOMPARE(かな.text(), "ｽｽﾞｷ");
  }
};

TRELMONT_TEST_MAIN(TestReadingFilter)
#include "tst_reading_filter.moc"
