/*
 * Drives the name block designer through its widgets, mouse and keyboard events, and checks texts,
 * box positions, focus, messages and stored rows. Tests that open a screen first create a
 * TempBooks, then put rows or pictures in place, because the designer reads them in its
 * constructor. Tests that depend on focus or visibility open the window through 開画面; the others
 * work on a designer that is not shown. Answers to message boxes and the file choice are prepared
 * before the action that asks for them. Positions on screen are in twips and those in the text
 * boxes in millimetres, at 56.7 twips each.
 */
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "common/globals.h"
#include "common/settings.h"
#include "name_block/name_block.h"
#include "name_block/ui/name_block_designer.h"
#include "name_block/ui/name_block_widgets.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/format.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using namespace 自社名欄;
using control_array::配置値;

namespace {

// Makes the missing folders first, since QImage::save does not create them. The picture is 40 by
// 20 pixels in a single colour, so a test can tell two files apart by reading one pixel.
QString 画像作成(const QString& パス, QColor 色) {
  QDir().mkpath(QFileInfo(パス).absolutePath());
  QImage img(QSize(40, 20), QImage::Format_RGB32);
  img.fill(色);
  img.save(パス, "PNG");
  return パス;
}

// Twips of a pointer move of so many pixels.
QPointF 画素移動(QPoint px) {
  // The factor is taken over 1000 pixels and divided as a double, so rounding in the conversion
  // hardly shows. At 15 twips a pixel, a move of 40 by 20 gives 600 by 300 twips.
  return {screen::pixelsToTwipsX(1000) / 1000.0 * px.x(), screen::pixelsToTwipsY(1000) / 1000.0 * px.y()};
}

// Mouse events on a box at pixel points of the box.
void マウス(QWidget* w, QEvent::Type t, QPoint 点, Qt::MouseButton b, Qt::MouseButtons 押下) {
  // The button b is the one that caused the event, 押下 those held down after it. sendEvent delivers
  // at once, so a test can check the result on the next line without running the event loop.
  const QPointF px(点);
  QMouseEvent e(t, px, w->mapToGlobal(px), b, 押下, Qt::NoModifier);
  QCoreApplication::sendEvent(w, &e);
}

// Both points are in the box's own coordinates. The global point is worked out again for each
// event, so it follows the box if the move has already shifted it. As in Qt's own events, the move
// names no causing button but reports b as held, and the release reports none held.
void 引く(QWidget* w, QPoint 押す, QPoint 離す, Qt::MouseButton b = Qt::LeftButton) {
  マウス(w, QEvent::MouseButtonPress, 押す, b, b);
  マウス(w, QEvent::MouseMove, 離す, Qt::NoButton, b);
  マウス(w, QEvent::MouseButtonRelease, 離す, b, Qt::NoButton);
}

// Leaves the box the way a user does: the focus goes elsewhere.
void 離れる(NameBlockDesigner& s, QWidget* w) {
  // The box must hold the focus before it can lose it, hence the two steps with the events run
  // after each. The window has to be active for this, which 開画面 waits for.
  w->setFocus();
  QApplication::processEvents();
  s.Com保存->setFocus();
  QApplication::processEvents();
}

// Focus changes need an active window, so the constructor waits for it. A failing QVERIFY here
// returns from this constructor alone: the test is marked as failed but its body still runs.
struct 開画面 {
  NameBlockDesigner s;
  開画面() {
    s.show();
    QVERIFY(QTest::qWaitForWindowActive(&s));
  }
};

// Answers the file choice for as long as it lives, then puts back the handler that was set before.
// An empty answer stands for a cancelled choice. Two of them in one scope nest correctly, because
// the later one is destroyed first.
class 選択応答 {
 public:
  explicit 選択応答(QString 答え) {
    前_ = dialogs::設定([答え](const dialogs::要求&) -> std::optional<QString> {
      if (答え.isEmpty()) return std::nullopt;
      return 答え;
    });
  }
  ~選択応答() { dialogs::設定(前_); }

 private:
  dialogs::Handler 前_;
};

// The file name is relative to 画像フォルダ(). Position is fixed at 1 mm across and 2 mm down, which
// tests later expect as 56.7 and 113.4 twips.
ロゴ行 ロゴ(int id, const QString& 名前, float w = 300, float h = 200) {
  ロゴ行 r;
  r.ID = int16_t(id);
  r.ファイル名 = 名前;
  r.POSX = 1;
  r.POSY = 2;
  r.サイズX = w;
  r.サイズY = h;
  r.表示有無 = 1;
  return r;
}

}  // namespace

class TestNameBlockDesigner : public QObject {
  Q_OBJECT

 private slots:
  void opensWithTheStoredLinesOnThePreview() {
    testsupport::TempBooks books;
    // The row is changed before the designer exists, because its constructor fills the boxes.
    db::exec(共通接続, "UPDATE 請求書自社名データ SET コメント = 'トレル商店' WHERE ID = 0");
    NameBlockDesigner s;
    QCOMPARE(s.objectName(), QStringLiteral("設定_自社名欄デザイン"));
    QCOMPARE(s.Txt社名[0]->text(), QStringLiteral("トレル商店"));
    QCOMPARE(s.Txt_社名Y[2]->text(), QStringLiteral("15.2"));
    QCOMPARE(s.Check表示有無[3]->text(), QStringLiteral("  3"));
    QVERIFY(s.Check表示有無[5]->isChecked());
    QVERIFY(!s.Check表示有無[6]->isChecked());
    QCOMPARE(s.Combo1->currentText(), QStringLiteral("標準"));
    QCOMPARE(s.Picture社名枠内->色(), 14737632);
    QVERIFY(!s.Frame社名->isHidden());
    QVERIFY(s.Frameカラー設定->isHidden());
    QCOMPARE(s.Comboサイズ[0]->count(), 55);
    // Line 0 at 5 mm, 3.5 mm of the inside area.
    QCOMPARE(配置値(s.Picture社名[0]).topLeft(), QPointF(5 * 56.7, 3.5f * 56.7));
    QVERIFY(!s.Picture社名[0]->isHidden());
    QVERIFY(s.Picture社名[6]->isHidden());
  }

  void shortTableOpensWithDefaults() {
    testsupport::TempBooks books;
    // Rows 8 and 9 are gone, so their boxes must show the defaults: empty text, size 11, position
    // 0 and not shown.
    db::exec(共通接続, "DELETE FROM 請求書自社名データ WHERE ID >= 8");
    NameBlockDesigner s;
    QCOMPARE(s.Txt社名[8]->text(), QString());
    QCOMPARE(s.Comboサイズ[8]->currentText(), QStringLiteral("11"));
    QCOMPARE(s.Txt_社名X[9]->text(), QStringLiteral("0"));
    QVERIFY(!s.Check表示有無[9]->isChecked());
  }

  void saveWritesTenLinesAndThePreset() {
    testsupport::TempBooks books;
    // An eleventh row, ID 10, is put in so that the count of ten after the save proves it does not
    // come back.
    db::exec(共通接続, "INSERT INTO 請求書自社名データ (ID, コメント) VALUES (10, 'x')");
    NameBlockDesigner s;
    // An emptied line is expected back as one blank, not as an empty text.
    s.Txt社名[1]->setText("");
    s.Txt社名[2]->setText("本町1-2");
    s.Check表示有無[7]->setChecked(true);
    // The preset's two colours and its width ratio are checked as settings after the save, apart
    // from the ten lines.
    s.Comカラー標準->click();
    testsupport::MsgResponder r;
    r.答え({msgbox::vbYes});
    s.Com保存->click();
    QCOMPARE(r.本文一覧(), QStringList{"設定値を保存します"});
    QCOMPARE(s.result(), int(QDialog::Accepted));
    const QList<社名行> l = 社名行読込み();
    QCOMPARE(l.size(), 10);
    QCOMPARE(l[1].コメント, QStringLiteral(" "));
    QCOMPARE(l[2].コメント, QStringLiteral("本町1-2"));
    QCOMPARE(l[2].POSY, 15.2f);
    QCOMPARE(l[7].表示有無, int16_t(1));
    QCOMPARE(FUN設定値読込み("請求書社名枠色"), QStringLiteral("8041728"));
    QCOMPARE(FUN設定値読込み("請求書社名枠内色"), QStringLiteral("15531723"));
    QCOMPARE(FUN設定値読込み("請求書社名枠線太さ比"), QStringLiteral("3"));
  }

  void noOrCancelWritesNothing_data() {
    QTest::addColumn<bool>("キャンセル");
    QTest::newRow("いいえ") << false;
    QTest::newRow("キャンセル") << true;
  }
  void noOrCancelWritesNothing() {
    QFETCH(bool, キャンセル);
    testsupport::TempBooks books;
    開画面 v;
    v.s.Txt社名[0]->setText("変更");
    v.s.Comモノクロ標準->click();
    // The No is there for the save button's question. After it the window stays open, while the
    // cancel button closes it; in both cases the row and the inner colour keep their stored
    // values.
    testsupport::MsgResponder r;
    r.答え({msgbox::vbNo});
    (キャンセル ? v.s.Comキャンセル : v.s.Com保存)->click();
    QCOMPARE(v.s.isVisible(), !キャンセル);
    QCOMPARE(社名行読込み()[0].コメント, QStringLiteral(" "));
    QCOMPARE(FUN設定値読込み("請求書社名枠内色"), QStringLiteral("14737632"));
  }

  // Both ends, 6 and 60, are accepted. Refused input puts back the line's size of 12, with one
  // message for a number out of range and another for text that is no number.
  void sizeBoxAcceptsSixToSixty_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("文");
    QTest::addColumn<QString>("結果");
    QTest::newRow("5") << "5" << "範囲外の数字です" << "12";
    QTest::newRow("60") << "60" << "" << "60";
    QTest::newRow("6") << "6" << "" << "6";
    QTest::newRow("60.5") << "60.5" << "範囲外の数字です" << "12";
    QTest::newRow("文字") << "大" << "数字で入力して下さい" << "12";
  }
  void sizeBoxAcceptsSixToSixty() {
    QFETCH(QString, 入力);
    QFETCH(QString, 文);
    QFETCH(QString, 結果);
    testsupport::TempBooks books;
    開画面 v;
    QComboBox* c = v.s.Comboサイズ[0];
    c->setFocus();
    QApplication::processEvents();
    c->setEditText(入力);
    testsupport::MsgResponder r;
    QTest::keyClick(c, Qt::Key_Return);
    QCOMPARE(r.本文一覧(), 文.isEmpty() ? QStringList{} : QStringList{文});
    QCOMPARE(c->currentText(), 結果);
    // Return moves on to the font box when the size was accepted.
    if (文.isEmpty()) QCOMPARE(QApplication::focusWidget(), v.s.Comboフォント[0]);
  }

  void enterWalksTheRowAndWraps() {
    testsupport::TempBooks books;
    開画面 v;
    v.s.Txt社名[9]->setFocus();
    QApplication::processEvents();
    testsupport::MsgResponder r;
    // The last row is used so that the step after its font box has to wrap to the first line's
    // name.
    const QList<QWidget*> 順{v.s.Txt_社名X[9], v.s.Txt_社名Y[9], v.s.Comboサイズ[9], v.s.Comboフォント[9],
                             v.s.Txt社名[0]};
    for (QWidget* w : 順) {
      // The key goes to whatever holds the focus now, so a wrong step fails at the first box that
      // differs.
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      QCOMPARE(QApplication::focusWidget(), w);
    }
    QVERIFY(r.本文一覧().isEmpty());
  }

  // Typed positions show no leading zero, so 0.5 becomes ".5", whereas a dragged one shows "0.0".
  // 12.25 is exact in binary and lies halfway between two tenths; it is expected to end as 12.2,
  // not 12.3. Text and negative numbers settle at zero.
  void typedPositionsSettleInsideTheBlock_data() {
    QTest::addColumn<QString>("入力");
    QTest::addColumn<bool>("縦");
    QTest::addColumn<QString>("表示");
    QTest::newRow("文字") << "abc" << false << ".0";
    QTest::newRow("0.5") << "0.5" << false << ".5";
    QTest::newRow("12.25") << "12.25" << false << "12.2";
    QTest::newRow("負") << "-3" << true << ".0";
  }
  void typedPositionsSettleInsideTheBlock() {
    QFETCH(QString, 入力);
    QFETCH(bool, 縦);
    QFETCH(QString, 表示);
    testsupport::TempBooks books;
    開画面 v;
    QLineEdit* t = 縦 ? v.s.Txt_社名Y[0] : v.s.Txt_社名X[0];
    t->setFocus();
    t->setText(入力);
    離れる(v.s, t);
    QCOMPARE(t->text(), 表示);
  }

  void typedPositionPastTheEdgeComesBack() {
    testsupport::TempBooks books;
    開画面 v;
    v.s.Txt_社名X[0]->setFocus();
    // 500 mm would be 28350 twips, far past the block's right edge at 4200. The tolerance of 0.05
    // mm is half a step of the one-decimal position.
    v.s.Txt_社名X[0]->setText("500");
    離れる(v.s, v.s.Txt_社名X[0]);
    const QRectF r = 配置値(v.s.Picture社名[0]);
    // It settles on the one-decimal position of its left edge.
    QVERIFY(qAbs(r.right() - 4200) <= 0.05 * 56.7);
  }

  void draggingMovesALine() {
    testsupport::TempBooks books;
    開画面 v;
    LineBox* b = v.s.Picture社名[0];
    const QRectF 前 = 配置値(b);
    引く(b, {1, 1}, {41, 21});
    const QPointF d = 画素移動({40, 20});
    QCOMPARE(v.s.Txt_社名X[0]->text(), vb::Format((前.left() + d.x()) / 56.7, "#,##0.0"));
    QCOMPARE(v.s.Txt_社名Y[0]->text(), vb::Format((前.top() + d.y()) / 56.7, "#,##0.0"));
    // A line's box snaps to the tenth of a millimetre its text shows. At 15 twips a pixel the left
    // edge goes from 283.5 to 883.5 twips, which is 15.58 mm; the text reads 15.6 and the box lies
    // at 884.52.
    QCOMPARE(配置値(b).left(), std::round((前.left() + d.x()) / 56.7 * 10) / 10 * 56.7);
    QVERIFY(!v.s.Frame社名->isHidden());
    QCOMPARE(QApplication::focusWidget(), v.s.Txt社名[0]);
  }

  // The drag goes out on one axis alone: that coordinate ends at 0.0 and the other must keep its
  // stored value, 5.0 or 3.5.
  void draggingOutsideComesBackAtRelease_data() {
    QTest::addColumn<QPoint>("移動");
    QTest::addColumn<QString>("X");
    QTest::addColumn<QString>("Y");
    QTest::newRow("上") << QPoint(0, -200) << "5.0" << "0.0";
    QTest::newRow("左") << QPoint(-200, 0) << "0.0" << "3.5";
  }
  void draggingOutsideComesBackAtRelease() {
    QFETCH(QPoint, 移動);
    QFETCH(QString, X);
    QFETCH(QString, Y);
    testsupport::TempBooks books;
    開画面 v;
    LineBox* b = v.s.Picture社名[0];
    引く(b, {1, 1}, QPoint(1, 1) + 移動);
    QCOMPARE(v.s.Txt_社名X[0]->text(), X);
    QCOMPARE(v.s.Txt_社名Y[0]->text(), Y);
  }

  void draggingPastTheRightEdgeEndsOnIt() {
    testsupport::TempBooks books;
    開画面 v;
    LineBox* b = v.s.Picture社名[0];
    引く(b, {1, 1}, {601, 1});
    QVERIFY(qAbs(配置値(b).right() - 4200) <= 0.05 * 56.7);
  }

  void rightButtonSelectsButNeverMoves() {
    testsupport::TempBooks books;
    開画面 v;
    // The designer opens with Frame社名 shown. Without this switch to the colours first, the
    // visibility check below would pass even if the press selected nothing.
    v.s.Option枠カラー編集->click();
    LineBox* b = v.s.Picture社名[2];
    const QRectF 前 = 配置値(b);
    引く(b, {1, 1}, {41, 21}, Qt::RightButton);
    QCOMPARE(配置値(b), 前);
    QVERIFY(!v.s.Frame社名->isHidden());
    QCOMPARE(v.s.Txt_社名Y[2]->text(), QStringLiteral("15.2"));
  }

  void clickOnTheEmptyAreaTurnsToColours() {
    testsupport::TempBooks books;
    開画面 v;
    // The events are sent straight to the block itself, so a line or logo box lying at that point
    // cannot take them.
    マウス(v.s.Picture自社名欄, QEvent::MouseButtonPress, {260, 130}, Qt::LeftButton, Qt::LeftButton);
    マウス(v.s.Picture自社名欄, QEvent::MouseButtonRelease, {260, 130}, Qt::LeftButton, Qt::NoButton);
    QVERIFY(!v.s.Frameカラー設定->isHidden());
    QVERIFY(v.s.Frame社名->isHidden());
  }

  // The three thinnest names share a width of 2 pixels; from there each name adds one. The frame's
  // rectangle must stay the same at each width.
  void previewFrameWidthByName_data() {
    QTest::addColumn<QString>("名前");
    QTest::addColumn<int>("画素");
    QTest::newRow("細い") << "細い" << 2;
    QTest::newRow("やや細い") << "やや細い" << 2;
    QTest::newRow("標準") << "標準" << 2;
    QTest::newRow("やや太い") << "やや太い" << 3;
    QTest::newRow("太い") << "太い" << 4;
    QTest::newRow("極太") << "極太" << 5;
  }
  void previewFrameWidthByName() {
    QFETCH(QString, 名前);
    QFETCH(int, 画素);
    testsupport::TempBooks books;
    NameBlockDesigner s;
    s.Combo1->setCurrentText(名前);
    s.社名枠描画();
    QCOMPARE(s.Picture1->線幅(), 画素);
    QCOMPARE(s.Picture1->枠(), QRectF(670, 40, 4300, 2200));
  }

  // Full-width Latin letters do not make a name Japanese, but half-width kana do. The first name
  // holds both full-width letters and kanji, and counts as Japanese.
  void japaneseFontNames_data() {
    QTest::addColumn<QString>("名前");
    QTest::addColumn<int>("結果");
    QTest::newRow("ＭＳ 明朝") << "ＭＳ 明朝" << 1;
    QTest::newRow("全角英字") << "ＡＢＣ" << 0;
    QTest::newRow("ASCII") << "DejaVu Sans" << 0;
    QTest::newRow("半角カナ") << "ｱｲｳ" << 1;
  }
  void japaneseFontNames() {
    QFETCH(QString, 名前);
    QFETCH(int, 結果);
    QCOMPARE(int(自社名欄::FUN日本語フォントチェック(名前)), 結果);
  }

  // Text that is no plain number falls back to 200, and so does "1,000" with its separator.
  // Numbers too large are cut to the limit of their own axis, 4125 across and 2040 down.
  void logoSizeBoxes_data() {
    QTest::addColumn<bool>("縦");
    QTest::addColumn<QString>("入力");
    QTest::addColumn<QString>("結果");
    QTest::newRow("文字") << false << "abc" << "200";
    QTest::newRow("幅 5000") << false << "5000" << "4125";
    QTest::newRow("高さ 5000") << true << "5000" << "2040";
    QTest::newRow("1,000") << false << "1,000" << "200";
    QTest::newRow("800") << true << "800" << "800";
  }
  void logoSizeBoxes() {
    QFETCH(bool, 縦);
    QFETCH(QString, 入力);
    QFETCH(QString, 結果);
    testsupport::TempBooks books;
    開画面 v;
    v.s.Optionロゴ編集->click();
    QLineEdit* t = 縦 ? v.s.Txtロゴ高さ[0] : v.s.Txtロゴ横幅[0];
    t->setFocus();
    t->setText(入力);
    離れる(v.s, t);
    QCOMPARE(t->text(), 結果);
    // The slider has to follow the corrected value, not the typed one.
    QCOMPARE((縦 ? v.s.Slider高さ[0] : v.s.Slider横幅[0])->value(), 結果.toInt());
  }

  void logoTabsCaptionsAndTips_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::newRow("0") << 0 << "図_１" << "ロゴを 取込む箇所を １番目に 指定します";
    QTest::newRow("1") << 1 << "図_２" << "ロゴを 取込む箇所を ２番目に 指定します";
    QTest::newRow("2") << 2 << "図_３" << "ロゴを 取込む箇所を ３番目に 指定します";
    QTest::newRow("3") << 3 << "図_４" << "ロゴを 取込む箇所を ４番目に 指定します";
    QTest::newRow("invoice") << 4 << "請求書専用" << "請求書 自社名欄専用の ロゴを 取込む箇所を 指定します";
  }
  void logoTabsCaptionsAndTips() {
    QFETCH(int, slot);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    testsupport::TempBooks books;
    NameBlockDesigner s;
    QCOMPARE(s.Optionロゴタブ[size_t(slot)]->text(), caption);
    QCOMPARE(s.Optionロゴタブ[size_t(slot)]->toolTip(), tip);
  }

  void logoRowsFillTheSlots() {
    testsupport::TempBooks books;
    画像作成(画像フォルダ() + "a.png", Qt::red);
    // The stored width 0 must open as 200 while the valid height 500 is kept. ID 5 has no slot, as
    // the slots run from 0 to 4, and must not disturb the opening.
    ロゴ行保存({ロゴ(0, "a.png", 0, 500), ロゴ(5, "x.png")});
    NameBlockDesigner s;
    QCOMPARE(s.Txtロゴ横幅[0]->text(), QStringLiteral("200"));
    QCOMPARE(s.Txtロゴ高さ[0]->text(), QStringLiteral("500"));
    QCOMPARE(s.Lblフォルダ[0]->text(), 画像フォルダ() + "a.png");
    QVERIFY(s.Checkロゴ表示有無[0]->isChecked());
    QVERIFY(!s.Image1[0].isNull());
    QCOMPARE(配置値(s.Pictureロゴ[0]), QRectF(56.7, 2 * 56.7, 200, 500));
  }

  void missingPictureStopsTheLaterSlotsAndSaveKeepsThem() {
    testsupport::TempBooks books;
    画像作成(画像フォルダ() + "a.png", Qt::red);
    画像作成(画像フォルダ() + "c.png", Qt::blue);
    // Slot 1's file does not exist, so loading stops there and slot 2 stays empty although c.png
    // is present. Its size of 700 differs from the helper's defaults, so finding 700 after the
    // save shows that the stored row was kept rather than rebuilt from the empty slot.
    ロゴ行保存({ロゴ(0, "a.png"), ロゴ(1, "消えた.png"), ロゴ(2, "c.png", 700, 700)});
    NameBlockDesigner s;
    QCOMPARE(s.Lblフォルダ[1]->text(),
             "[ " + 画像フォルダ() + "消えた.png ]に　ロゴ ファイルが見つかりません");
    QCOMPARE(s.Lblフォルダ[2]->text(), QString());
    QVERIFY(s.Image1[2].isNull());
    // A change in a loaded slot shows that the save does write, while the rows of the slots not
    // loaded stay.
    s.Txtロゴ_X[0]->setText("9");
    s.保存処理();
    const QList<ロゴ行> r = ロゴ行読込み();
    QCOMPARE(r.size(), 3);
    QCOMPARE(r[0].POSX, 9.0f);
    QCOMPARE(r[1].ファイル名, QStringLiteral("消えた.png"));
    QCOMPARE(r[2].サイズX, 700.0f);
  }

  void importSizesFromTheSliders() {
    testsupport::TempBooks books;
    QTemporaryDir 外;
    const QString 元 = 画像作成(外.path() + "/logo.png", Qt::green);
    開画面 v;
    v.s.Optionロゴ編集->click();
    // The height is set before the import and the width is left alone. The logo must come in at
    // 500 by 300, from the sliders and not from the picture's own 40 by 20 pixels.
    v.s.Txtロゴ高さ[0]->setFocus();
    v.s.Txtロゴ高さ[0]->setText("300");
    離れる(v.s, v.s.Txtロゴ高さ[0]);
    選択応答 a(元);
    v.s.Comロゴ取込み->click();
    QCOMPARE(v.s.Lblフォルダ[0]->text(), 元);
    QVERIFY(v.s.Checkロゴ表示有無[0]->isChecked());
    QCOMPARE(配置値(v.s.Pictureロゴ[0]).size(), QSizeF(500, 300));
    QCOMPARE(v.s.Txtロゴ横幅[0]->text(), QStringLiteral("500"));
    // Nothing reaches ZUG before the save.
    QVERIFY(!QFile::exists(画像フォルダ() + "logo.png"));
  }

  void importOfAnUnreadableFileChangesNothing() {
    testsupport::TempBooks books;
    QTemporaryDir 外;
    // The ending is that of a picture but the content is plain text, so the import fails on
    // reading and must leave the slot's label as it was.
    QFile f(外.path() + "/壊れ.png");
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    NameBlockDesigner s;
    s.Lblフォルダ[0]->setText("前の図");
    testsupport::MsgResponder r;
    選択応答 a(f.fileName());
    s.ロゴ取込み();
    QCOMPARE(r.本文一覧(), QStringList{"利用できないデータです"});
    QCOMPARE(s.Lblフォルダ[0]->text(), QStringLiteral("前の図"));
    // The braces are needed: with round brackets this line would declare a function instead of an
    // object. The empty answer then plays a cancelled choice.
    選択応答 b{QString()};
    s.ロゴ取込み();
    QCOMPARE(s.Lblフォルダ[0]->text(), QStringLiteral("前の図"));
  }

  void savedImportNeverReplacesAnotherPictureOfTheSameName() {
    testsupport::TempBooks books;
    // The picture folder already holds a red logo.png when a blue file of the same name is
    // imported into slot 3. The copy must go to "logo(2).png", and a pixel of each file shows that
    // neither was overwritten.
    画像作成(画像フォルダ() + "logo.png", Qt::red);
    QTemporaryDir 外;
    const QString 青 = 画像作成(外.path() + "/logo.png", Qt::blue);
    NameBlockDesigner s;
    s.ロゴタブ選択(3);
    選択応答 a(青);
    s.ロゴ取込み();
    s.保存処理();
    const QList<ロゴ行> r = ロゴ行読込み();
    QCOMPARE(r.size(), 1);
    QCOMPARE(r[0].ID, int16_t(3));
    QCOMPARE(r[0].ファイル名, QStringLiteral("logo(2).png"));
    QCOMPARE(QImage(画像フォルダ() + "logo.png").pixelColor(0, 0), QColor(Qt::red));
    QCOMPARE(QImage(画像フォルダ() + "logo(2).png").pixelColor(0, 0), QColor(Qt::blue));
  }

  void draggingALogoMovesItAndBringsItBack() {
    testsupport::TempBooks books;
    画像作成(画像フォルダ() + "a.png", Qt::red);
    ロゴ行保存({ロゴ(2, "a.png", 600, 400)});
    開画面 v;
    LogoBox* b = v.s.Pictureロゴ[2];
    const QRectF 前 = 配置値(b);
    引く(b, {2, 2}, {42, 22});
    const QPointF d = 画素移動({40, 20});
    QCOMPARE(v.s.Txtロゴ_X[2]->text(), vb::Format((前.left() + d.x()) / 56.7, "#,##0.0"));
    QCOMPARE(v.s.Txtロゴ_Y[2]->text(), vb::Format((前.top() + d.y()) / 56.7, "#,##0.0"));
    // Unlike a line, a logo keeps the exact dragged position. At 15 twips a pixel its left edge
    // goes from 56.7 to 656.7 twips, though the text shows 11.6 mm, which would be 657.72.
    QCOMPARE(配置値(b).topLeft(), 前.topLeft() + d);
    QVERIFY(v.s.Optionロゴタブ[2]->isChecked());
    QVERIFY(!v.s.Frameロゴ->isHidden());
    引く(b, {2, 2}, {602, 2});
    // A logo is not redrawn at the release: its edge lies exactly on the block's.
    QCOMPARE(配置値(b).right(), 4200.0);
  }

  void thumbnailShrinksOnlyWideLogos() {
    testsupport::TempBooks books;
    画像作成(画像フォルダ() + "a.png", Qt::red);
    ロゴ行保存({ロゴ(0, "a.png", 4000, 1000)});
    NameBlockDesigner s;
    s.ロゴサムネール表示(0);
    // The width 4000 is brought down to 2280, a factor of 0.57, and the height follows in
    // proportion from 1000 to 570.
    QCOMPARE(s.Picture3[0]->描画枠(), QRectF(0, 640, 2280, 570));
  }

  void logo4LiesOverTheLinesAndTheOthersUnder() {
    testsupport::TempBooks books;
    画像作成(画像フォルダ() + "a.png", Qt::red);
    ロゴ行保存({ロゴ(0, "a.png"), ロゴ(4, "a.png")});
    NameBlockDesigner s;
    // Qt paints sibling widgets in the order of the parent's child list, so a later index lies on
    // top. Slot 4 has to come after the lines and slot 0 before them.
    const QObjectList 順 = s.Picture自社名欄->children();
    const auto 位置 = [&](QObject* o) { return 順.indexOf(o); };
    QVERIFY(位置(s.Pictureロゴ[0]) < 位置(s.Picture社名[0]));
    QVERIFY(位置(s.Pictureロゴ[4]) > 位置(s.Picture社名[0]));
  }
};

TRELMONT_TEST_MAIN(TestNameBlockDesigner)
#include "tst_name_block_designer.moc"
