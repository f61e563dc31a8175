#include <QtTest>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

#include "common/ui/input_mode.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::入力方式で確定;
using testsupport::入力方式を受ける;

Q_DECLARE_METATYPE(入力モード)

namespace {

// How the text reaches the box.
enum class 道 { 確定, キー, 貼付け };

void 入れる(QWidget* w, QLineEdit* 文字, 道 d, const QString& s) {
  switch (d) {
    case 道::確定: 入力方式で確定(w, s); break;
    case 道::キー:
      // a key that carries its character, as a keyboard layout may give it
      for (QChar c : s) {
        QKeyEvent k(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &k);
      }
      break;
    case 道::貼付け:
      QApplication::clipboard()->setText(s);
      文字->paste();
      break;
  }
}

}  // namespace

Q_DECLARE_METATYPE(道)

class TestInputMode : public QObject {
  Q_OBJECT
 private slots:
  void boxesTakeWhatTheirModeSays_data() {
    QTest::addColumn<入力モード>("mode");
    QTest::addColumn<道>("way");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inputMethod");
    QTest::addColumn<QString>("text");
    using M = 入力モード;
    QTest::newRow("off: a committed price") << M::オフ << 道::確定 << "８０００" << false << "8000";
    QTest::newRow("off: a typed quantity") << M::オフ << 道::キー << "１" << false << "1";
    QTest::newRow("off: a pasted telephone number")
        << M::オフ << 道::貼付け << "０３−１２３４−５６７８" << false << "03-1234-5678";
    QTest::newRow("off: a day") << M::オフ << 道::確定 << "０１" << false << "01";
    QTest::newRow("off: a committed kana is dropped") << M::オフ << 道::確定 << "あ" << false << "";
    QTest::newRow("off: a commit keeps its digits and signs")
        << M::オフ << 道::確定 << "０３−かぜ１２３４" << false << "03-1234";
    QTest::newRow("off: a commit keeps its Latin letters") << M::オフ << 道::確定 << "ｔａｒｏ＠ｅｘ．ｊｐ" << false
                                                         << "taro@ex.jp";
    QTest::newRow("direct: a commit keeps what a code holds") << M::直接 << 道::確定 << "ＡＢＣ型￥" << false
                                                            << "ＡＢＣ￥";
    QTest::newRow("direct: a paste kept as it comes") << M::直接 << 道::貼付け << "ＡＢＣ型" << false << "ＡＢＣ型";
    QTest::newRow("Japanese: kept as it comes") << M::日本語 << 道::確定 << "山田　太郎１" << true << "山田　太郎１";
    QTest::newRow("kana: hiragana") << M::半角カナ << 道::確定 << "やまだ　たろう" << true << "ﾔﾏﾀﾞ ﾀﾛｳ";
    QTest::newRow("kana: full-width katakana") << M::半角カナ << 道::確定 << "ヤマダ" << true << "ﾔﾏﾀﾞ";
    QTest::newRow("kana: pasted hiragana and digits") << M::半角カナ << 道::貼付け << "がっこう２" << true
                                                      << "ｶﾞｯｺｳ2";
    QTest::newRow("kana: half-width as typed") << M::半角カナ << 道::キー << "ﾔﾏﾀﾞ" << true << "ﾔﾏﾀﾞ";
  }
  void boxesTakeWhatTheirModeSays() {
    QFETCH(入力モード, mode);
    QFETCH(道, way);
    QFETCH(QString, typed);
    QFETCH(bool, inputMethod);
    QFETCH(QString, text);
    for (const bool combo : {false, true}) {
      QLineEdit line;
      QComboBox box;
      box.setEditable(true);
      QWidget* w = combo ? static_cast<QWidget*>(&box) : &line;
      QLineEdit* 文字 = combo ? box.lineEdit() : &line;
      // the opposite first, so the call has to switch
      入力モード設定(w, inputMethod ? 入力モード::オフ : 入力モード::日本語);
      入力モード設定(w, mode);
      QCOMPARE(入力モード取得(w), mode);
      QCOMPARE(入力方式を受ける(w), inputMethod);
      QCOMPARE(入力方式を受ける(文字), inputMethod);
      入れる(w, 文字, way, typed);
      QCOMPARE(文字->text(), text);
    }
  }

  // Romaji typed into a kana box with no input method composing is read as
  // the kana the input method gives, while typing: letters that may still
  // make a kana stay letters.
  void romajiTypedIntoAKanaBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("suzu") << "suzu" << "ｽｽﾞ";
    QTest::newRow("capitals of Caps Lock") << "SUZUKI" << "ｽｽﾞｷ";
    QTest::newRow("kyo") << "kyo" << "ｷｮ";
    QTest::newRow("shi, tsu, chi, fu") << "shitsuchifu" << "ｼﾂﾁﾌ";
    QTest::newRow("a consonant pending") << "suzuk" << "ｽｽﾞk";
    QTest::newRow("two letters pending") << "toky" << "ﾄky";
    QTest::newRow("nn") << "nn" << "ﾝ";
    QTest::newRow("n' before a vowel") << "kan'i" << "ｶﾝｲ";
    QTest::newRow("n before a vowel") << "kana" << "ｶﾅ";
    QTest::newRow("n before y") << "konya" << "ｺﾆｬ";
    QTest::newRow("n before a consonant") << "kanji" << "ｶﾝｼﾞ";
    QTest::newRow("n at the end waits") << "yaman" << "ﾔﾏn";
    QTest::newRow("doubled consonant") << "gakkou" << "ｶﾞｯｺｳ";
    QTest::newRow("doubled t before chi") << "macchi" << "ﾏｯﾁ";
    QTest::newRow("long vowel mark") << "ra-menn" << "ﾗｰﾒﾝ";
    QTest::newRow("small kana") << "fa xtu" << "ﾌｧ ｯ";
    QTest::newRow("voiced and semi-voiced") << "pabuvu" << "ﾊﾟﾌﾞｳﾞ";
    QTest::newRow("after digits") << "2ka" << "2ｶ";
    QTest::newRow("a letter that makes no kana") << "qa" << "qｱ";
    // a typo mended by Backspace ("\b") reads as typed without it
    QTest::newRow("kt, Backspace, a") << "kt\ba" << "ｶ";
    QTest::newRow("tokyp, Backspace, o") << "tokyp\bo" << "ﾄｷｮ";
    QTest::newRow("yamadq, Backspace, a") << "yamadq\ba" << "ﾔﾏﾀﾞ";
    QTest::newRow("sh, Backspace twice, ka") << "sh\b\bka" << "ｶ";
    QTest::newRow("a kana taken back") << "kaki\bu" << "ｶｳ";
  }
  void romajiTypedIntoAKanaBox() {
    QFETCH(QString, typed);
    QFETCH(QString, text);
    for (const bool combo : {false, true}) {
      QLineEdit line;
      QComboBox box;
      box.setEditable(true);
      QWidget* w = combo ? static_cast<QWidget*>(&box) : &line;
      QLineEdit* 文字 = combo ? box.lineEdit() : &line;
      入力モード設定(w, 入力モード::半角カナ);
      for (const QString& 片 : typed.split('\b')) {
        if (&片 != &typed.split('\b').constFirst()) QTest::keyClick(文字, Qt::Key_Backspace);
        QTest::keyClicks(文字, 片);
      }
      QCOMPARE(文字->text(), text);
    }
  }

  // A kana box with no input method gives a reading of kana whatever the
  // keys: a voiced kana taken back whole, letters that made no kana dropped
  // once the typing there ends (another key, a click, Enter), a paste read
  // as romaji with its kanji left out. Each step: text typed as keys, a key
  // ("⌫", "←", "Home", "End", "⏎"), "click" at the box's start, or a
  // paste ("^V:" by the key, "menu:" by the box's menu) of the text after it.
  void aKanaBoxReadsWhateverTheKeys_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("shinbi, Backspace, bu") << QStringList{"shinbi", "⌫", "bu"} << "ｼﾝﾌﾞ" << 0;
    QTest::newRow("a semi-voiced kana taken back") << QStringList{"kapa", "⌫"} << "ｶ" << 0;
    QTest::newRow("sa, Left, k, End, i") << QStringList{"sa", "←", "k", "End", "i"} << "ｻｲ" << 1;
    QTest::newRow("a consonant left at Enter") << QStringList{"suzuk", "⏎"} << "ｽｽﾞ" << 1;
    QTest::newRow("a letter of no kana at Enter") << QStringList{"qa", "⏎"} << "ｱ" << 1;
    QTest::newRow("a consonant left by a click") << QStringList{"sak", "click", "a"} << "ｱｻ" << 1;
    QTest::newRow("kt, Backspace, a, Enter") << QStringList{"kt", "⌫", "a", "⏎"} << "ｶ" << 0;
    QTest::newRow("n at Enter") << QStringList{"yaman", "⏎"} << "ﾔﾏﾝ" << 0;
    QTest::newRow("pasted romaji") << QStringList{"^V:suzuki"} << "ｽｽﾞｷ" << 0;
    QTest::newRow("pasted full-width romaji") << QStringList{"^V:ＳＵＺＵＫＩ"} << "ｽｽﾞｷ" << 0;
    QTest::newRow("pasted name in romaji") << QStringList{"^V:Yamada Tarou"} << "ﾔﾏﾀﾞ ﾀﾛｳ" << 0;
    QTest::newRow("pasted kanji and kana") << QStringList{"^V:山田たろう"} << "ﾀﾛｳ" << 1;
    QTest::newRow("pasted after typing") << QStringList{"ya", "^V:mada"} << "ﾔﾏﾀﾞ" << 0;
    QTest::newRow("pasted by the menu") << QStringList{"menu:suzuki"} << "ｽｽﾞｷ" << 0;
    QTest::newRow("kanji pasted by the menu") << QStringList{"menu:鈴木"} << "" << 1;
  }
  void aKanaBoxReadsWhateverTheKeys() {
    QFETCH(QStringList, steps);
    QFETCH(QString, text);
    QFETCH(int, beeps);
    for (const bool combo : {false, true}) {
      QWidget 窓;
      auto* line = new QLineEdit(&窓);
      auto* box = new QComboBox(&窓);
      box->setEditable(true);
      QWidget* w = combo ? static_cast<QWidget*>(box) : line;
      QLineEdit* 文字 = combo ? box->lineEdit() : line;
      入力モード設定(w, 入力モード::半角カナ);
      窓.show();
      QVERIFY(QTest::qWaitForWindowExposed(&窓));
      文字->setFocus();
      testsupport::BeepCounter 鳴った;
      const QHash<QString, Qt::Key> 鍵{
          {"⌫", Qt::Key_Backspace}, {"←", Qt::Key_Left}, {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"⏎", Qt::Key_Return}};
      for (const QString& 手 : steps) {
        if (鍵.contains(手)) {
          QTest::keyClick(文字, 鍵.value(手));
        } else if (手 == "click") {
          QTest::mouseClick(文字, Qt::LeftButton, {}, QPoint(1, 文字->height() / 2));
        } else if (手.startsWith("^V:")) {
          QApplication::clipboard()->setText(手.mid(3));
          QTest::keyClick(文字, Qt::Key_V, Qt::ControlModifier);
        } else if (手.startsWith("menu:")) {
          QApplication::clipboard()->setText(手.mid(5));
          QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(2, 2), 文字->mapToGlobal(QPoint(2, 2)));
          QCoreApplication::sendEvent(文字, &e);
          QMenu* 表 = nullptr;
          QTRY_VERIFY((表 = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
          const QString 貼付け名 = QCoreApplication::translate("QLineEdit", "&Paste");
          QAction* 貼付け = nullptr;
          for (QAction* a : 表->actions())
            if (a->text().startsWith(貼付け名)) 貼付け = a;
          QVERIFY(貼付け);
          貼付け->trigger();
          表->close();
        } else {
          QTest::keyClicks(文字, 手);
        }
      }
      QCOMPARE(文字->text(), text);
      QCOMPARE(鳴った.count, beeps);
    }
  }

  // Enter, Tab or leaving the box finishes a pending "n"; what the other
  // boxes give, or an input method's commit, stays.
  void romajiFinishedAndLeftAlone() {
    QLineEdit line;
    入力モード設定(&line, 入力モード::半角カナ);
    QTest::keyClicks(&line, "yaman");
    QTest::keyClick(&line, Qt::Key_Return);
    QCOMPARE(line.text(), "ﾔﾏﾝ");
    line.clear();
    QTest::keyClicks(&line, "suzuk");
    QTest::keyClick(&line, Qt::Key_Return);
    QCOMPARE(line.text(), "ｽｽﾞ");
    // a letter typed after the caret moved away starts afresh
    line.clear();
    QTest::keyClicks(&line, "ka");
    QTest::keyClick(&line, Qt::Key_Home);
    QTest::keyClicks(&line, "a");
    QCOMPARE(line.text(), "ｱｶ");
    // what an input method commits is kept
    line.clear();
    入力方式で確定(&line, "ka");
    QCOMPARE(line.text(), "ka");
    for (const 入力モード m : {入力モード::オフ, 入力モード::直接, 入力モード::日本語}) {
      QLineEdit other;
      入力モード設定(&other, m);
      QTest::keyClicks(&other, "suzu");
      QCOMPARE(other.text(), "suzu");
    }
  }

  // The caret stays behind what was typed where a kana gives two characters.
  void caretAfterConvertedKana() {
    QLineEdit line;
    入力モード設定(&line, 入力モード::半角カナ);
    line.setText("ﾀﾛｳ");
    line.setCursorPosition(0);
    入力方式で確定(&line, "やまだ", "やまだ");
    QCOMPARE(line.text(), "ﾔﾏﾀﾞﾀﾛｳ");
    QCOMPARE(line.cursorPosition(), 4);
    QTest::keyClicks(&line, " ");
    QCOMPARE(line.text(), "ﾔﾏﾀﾞ ﾀﾛｳ");
  }

  // A commit an IME-off box cannot hold, as ibus gives a conversion left
  // open in another box into the box clicked next: nothing is written, the
  // text and caret stay, nothing is replaced, and the box beeps once.
  void aCommitOfNoNumberLeavesTheBoxAsItWas_data() {
    QTest::addColumn<入力モード>("mode");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<int>("replace");
    using M = 入力モード;
    QTest::newRow("off: a conversion") << M::オフ << "お祝い" << 0;
    QTest::newRow("off: one replacing what is there") << M::オフ << "かぜ" << 2;
    QTest::newRow("direct: a conversion") << M::直接 << "お祝い" << 0;
  }
  void aCommitOfNoNumberLeavesTheBoxAsItWas() {
    QFETCH(入力モード, mode);
    QFETCH(QString, commit);
    QFETCH(int, replace);
    QLineEdit line;
    入力モード設定(&line, mode);
    line.setText("12");
    line.setCursorPosition(1);
    QStringList 変化;
    QObject::connect(&line, &QLineEdit::textChanged, [&](const QString& t) { 変化 << t; });
    testsupport::BeepCounter beeps;
    QInputMethodEvent e;
    e.setCommitString(commit, -1, replace);
    QCoreApplication::sendEvent(&line, &e);
    QCOMPARE(line.text(), "12");
    QCOMPARE(line.cursorPosition(), 1);
    QCOMPARE(変化, QStringList{});
    QCOMPARE(beeps.count, 1);
  }

  // ibus's Qt plugin commits a conversion the engine only hid (mozc on Esc)
  // as the focus moves on; a commit that ends a composition passes. Each
  // step: "p:" a pre-edit, "c:" a commit, "-" a pre-edit emptied.
  void aCancelledConversionIsNotCommittedLater_data() {
    QTest::addColumn<入力モード>("mode");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("text");
    using M = 入力モード;
    QTest::newRow("cancelled, then the focus moves")
        << M::日本語 << QStringList{"p:やまだ", "p:山田", "p:やまだ", "-", "c:やまだ"} << "";
    QTest::newRow("a commit that ends the composition") << M::日本語 << QStringList{"p:やまだ", "p:山田", "c:山田", "-"}
                                                        << "山田";
    QTest::newRow("composed again after the cancel")
        << M::日本語 << QStringList{"p:やまだ", "-", "p:かぜ", "c:かぜ"} << "かぜ";
    QTest::newRow("deleted to nothing, then another") << M::日本語 << QStringList{"p:あ", "-", "p:い", "-", "c:う"}
                                                      << "う";
    QTest::newRow("a kana box") << M::半角カナ << QStringList{"p:やまだ", "-", "c:やまだ"} << "";
  }
  void aCancelledConversionIsNotCommittedLater() {
    QFETCH(入力モード, mode);
    QFETCH(QStringList, steps);
    QLineEdit line;
    入力モード設定(&line, mode);
    for (const QString& 手 : steps) {
      QInputMethodEvent e(手.startsWith("p:") ? 手.mid(2) : QString(), {});
      if (手.startsWith("c:")) e.setCommitString(手.mid(2));
      QCoreApplication::sendEvent(&line, &e);
    }
    QTEST(line.text(), "text");
  }

  // ibus's plugin commits a composition into the box the focus leaves, and
  // mozc the same text again, late, into the box clicked: the repeat never
  // reaches it. Each step names the box ("A" where the composition was, "B"
  // clicked) and gives "p:" a pre-edit, "c:" a commit, "focus" the focus
  // moved to it, "key" a key it received, "press" a mouse press on it.
  void aLateRepeatIntoTheBoxClickedIsDropped_data() {
    QTest::addColumn<入力モード>("modeB");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("textA");
    QTest::addColumn<QString>("textB");
    using M = 入力モード;
    const QStringList 開いたまま{"A:p:やまだ", "A:p:山田", "B:press", "A:c:山田", "B:focus"};
    QTest::newRow("a name, then a click on the address")
        << M::日本語 << 開いたまま + QStringList{"B:press", "B:c:山田"} << "山田" << "";
    QTest::newRow("into a kana box") << M::半角カナ << QStringList{"A:p:やまだ", "B:press", "A:c:やまだ", "B:focus",
                                                                 "B:c:やまだ"}
                                     << "やまだ" << "";
    QTest::newRow("a staff code, then a click on the department")
        << M::オフ << QStringList{"A:p:２", "A:c:２", "B:focus", "B:c:２"} << "２" << "";
    QTest::newRow("composed again in the box clicked")
        << M::日本語 << 開いたまま + QStringList{"B:p:やまだ", "B:p:山田", "B:c:山田"} << "山田" << "山田";
    QTest::newRow("a key reached the box clicked")
        << M::日本語 << 開いたまま + QStringList{"B:key", "B:c:山田"} << "山田" << "山田";
    QTest::newRow("committed before the click")
        << M::日本語 << QStringList{"A:p:やまだ", "A:c:山田", "B:press", "B:focus", "B:c:山田"} << "山田" << "山田";
    QTest::newRow("a commit that ended no composition")
        << M::日本語 << QStringList{"A:c:　", "B:focus", "B:c:　"} << "　" << "　";
    QTest::newRow("another text") << M::日本語 << 開いたまま + QStringList{"B:c:　"} << "山田" << "　";
  }
  void aLateRepeatIntoTheBoxClickedIsDropped() {
    QFETCH(入力モード, modeB);
    QFETCH(QStringList, steps);
    QWidget 窓;
    auto* A = new QLineEdit(&窓);
    auto* B = new QLineEdit(&窓);
    new QVBoxLayout(&窓);
    窓.layout()->addWidget(A);
    窓.layout()->addWidget(B);
    入力モード設定(B, modeB);
    窓.show();
    窓.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&窓));
    A->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), A);
    for (const QString& 手 : steps) {
      QLineEdit* 欄 = 手.startsWith("A:") ? A : B;
      const QString 何 = 手.mid(2);
      if (何 == "focus") {
        欄->setFocus(Qt::MouseFocusReason);
        QCOMPARE(QApplication::focusWidget(), 欄);
      } else if (何 == "key") {
        QTest::keyClick(欄, Qt::Key_Shift);
      } else if (何 == "press") {
        QMouseEvent 押し(QEvent::MouseButtonPress, QPointF(2, 2), 欄->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                         Qt::LeftButton, {});
        QCoreApplication::sendEvent(欄, &押し);
        QMouseEvent 離し(QEvent::MouseButtonRelease, QPointF(2, 2), 欄->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                         {}, {});
        QCoreApplication::sendEvent(欄, &離し);
      } else {
        QInputMethodEvent e(何.startsWith("p:") ? 何.mid(2) : QString(), {});
        if (何.startsWith("c:")) e.setCommitString(何.mid(2));
        QCoreApplication::sendEvent(欄, &e);
      }
    }
    QTEST(A->text(), "textA");
    QTEST(B->text(), "textB");
  }

  // A kana box keeps of a commit what a reading holds: kanji a conversion
  // gave are dropped with a beep, kana read as half-width.
  void aKanaBoxKeepsOnlyKanaOfACommit_data() {
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("beeps");
    QTest::newRow("kanji and kana") << "山田たろう" << "ﾀﾛｳ" << 1;
    QTest::newRow("kana, a blank and digits") << "やまだ　たろう２" << "ﾔﾏﾀﾞ ﾀﾛｳ2" << 0;
    QTest::newRow("katakana and the long mark") << "ラーメン" << "ﾗｰﾒﾝ" << 0;
    QTest::newRow("kanji only") << "山田" << "" << 1;
  }
  void aKanaBoxKeepsOnlyKanaOfACommit() {
    QFETCH(QString, commit);
    QLineEdit line;
    入力モード設定(&line, 入力モード::半角カナ);
    testsupport::BeepCounter beeps;
    入力方式で確定(&line, commit);
    QTEST(line.text(), "text");
    QTEST(beeps.count, "beeps");
  }

  // One commit, already converted, reaches the box: its change event sees
  // the stored form only.
  void oneChangePerCommit() {
    QLineEdit line;
    入力モード設定(&line, 入力モード::オフ);
    QStringList 変化;
    QObject::connect(&line, &QLineEdit::textChanged, [&](const QString& t) { 変化 << t; });
    testsupport::BeepCounter beeps;
    入力方式で確定(&line, "１");
    QCOMPARE(変化, QStringList{"1"});
    QCOMPARE(beeps.count, 0);
  }
};

TRELMONT_TEST_MAIN(TestInputMode)
#include "tst_input_mode.moc"
