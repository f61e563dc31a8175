/*
 * Builds the window that adds the next month area or removes the newest one, and carries the
 * result to the rest of the program. A left press on the start button or the key 1 leads to 開始,
 * which either hands over to 帳簿領域の削除 or asks and then runs 月度追加実行. Both routes finish with 後処理,
 * which refreshes the month globals before the menu and the open entry screens are redrawn from
 * them. Once the month area has been changed, a failure in those later steps is collected and told
 * together with what was done, since the change itself stands.
 */
#include "books/ui/month_area_screen.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "books/month_area_add.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/ui/fonts.h"
#include "common/ui/fault_notice.h"

using screen_font::字体;
using screen_place::twips;

// The four entry screens are looked up by name; one that is not showing is passed over, and so is
// a box that a screen does not have. Both dates are turned into era form once, before the loop, so
// all the screens get the same texts.
void 毎日のデータ入力_日付と月度の表示替(const QString& 処理年月, const QString& 日付) {
  QString エラー;
  // The pieces are cut by position, so the text has to be seven characters long: R060415 gives
  // R06, 04 and 15.
  const QString d = FUN日付変換(日付, QStringLiteral("geemmdd"), エラー);
  const QString n = FUN日付変換(処理年月.left(4) + "/" + 処理年月.right(2), QStringLiteral("gee mm"), エラー);
  for (const char* 名 : {"会計_振替入力", "会計_他現金当座入出金", "会計_売掛買掛処理", "会計_仕入売上処理"}) {
    QWidget* w = screen_registry::表示中(QString::fromUtf8(名));
    if (!w) continue;
    auto 書く = [w](const char* 箱, const QString& 値) {
      if (auto* e = w->findChild<QLineEdit*>(QString::fromUtf8(箱))) e->setText(値);
    };
    書く("Txt年", d.left(3));
    書く("Txt月", d.mid(3, 2));
    書く("Txt日", d.right(2));
    書く("Txt月度", n);
    事象::描画処理();
  }
}

MonthAreaScreen::MonthAreaScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("月度領域の追加"));
  setWindowTitle(QStringLiteral("月度領域の作成"));
  setProperty("HelpContextID", 57);
  setFixedSize(twips(0, 0, 9525, 6120).size());
  auto* 題 = new QLabel(QStringLiteral("月度領域の追加"), this);
  題->setObjectName(QStringLiteral("Label1"));
  題->setGeometry(twips(2790, 480, 3645, 615));
  題->setFont(字体(20.25, true));
  題->setAlignment(Qt::AlignCenter);
  auto* 追加 = new QLabel(QStringLiteral("追加される 月度"), this);
  追加->setGeometry(twips(2790, 1755, 3615, 315));
  auto* 枠 = new QFrame(this);
  枠->setObjectName(QStringLiteral("Picture1"));
  枠->setFrameShape(QFrame::Box);
  枠->setGeometry(twips(2775, 2085, 3660, 1035));
  Lbl年2 = new QLabel(枠);
  Lbl年2->setObjectName(QStringLiteral("Lbl年2"));
  Lbl年2->setGeometry(twips(75, 270, 1080, 480));
  Lbl年2->setFont(字体(18, true));
  (new QLabel(QStringLiteral("年"), 枠))->setGeometry(twips(1200, 300, 400, 480));
  Lbl次月 = new QLabel(枠);
  Lbl次月->setObjectName(QStringLiteral("Lbl次月"));
  Lbl次月->setGeometry(twips(1650, 120, 855, 735));
  Lbl次月->setFont(字体(27.75, true));
  (new QLabel(QStringLiteral("月度"), 枠))->setGeometry(twips(2550, 300, 900, 480));
  Lbl_MSG = new QLabel(this);
  Lbl_MSG->setObjectName(QStringLiteral("Lbl_MSG"));
  Lbl_MSG->setGeometry(twips(555, 3405, 8355, 390));
  Lbl_MSG->setAlignment(Qt::AlignCenter);
  Lbl_MSG->setFont(字体(12));
  (new QLabel(QStringLiteral("1"), this))->setGeometry(twips(1335, 4950, 615, 495));
  Com帳簿領域追加開始 = new QPushButton(QStringLiteral("開   始"), this);
  Com帳簿領域追加開始->setObjectName(QStringLiteral("Com帳簿領域追加開始"));
  Com帳簿領域追加開始->setGeometry(twips(1950, 4950, 2055, 495));
  Com帳簿領域追加開始->setAutoDefault(false);
  Com帳簿領域追加開始->installEventFilter(this);
  (new QLabel(QStringLiteral("ESC"), this))->setGeometry(twips(4935, 5010, 615, 360));
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(twips(5520, 4950, 2055, 495));
  // Qt lets Enter click a dialog button that has autoDefault. With it off on both buttons, a stray
  // Enter neither closes the window nor starts anything.
  Comキャンセル->setAutoDefault(false);
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
}

namespace {
const QString 読込み手順 = QStringLiteral("処理月と 処理日付の 読込み");
}  // namespace

// Shows the month that would be added, worked out afresh from the newest one. The year label takes
// the first four characters of the era text and the month label the last two of the plain month.
void MonthAreaScreen::次月表示() {
  const QString x = FUN翌月(最新処理年月確認());
  Lbl年2->setText(FUN年月和暦表示(x).left(4));
  Lbl次月->setText(x.right(2));
}

// Runs at every showing, not just at construction, so a window that is opened again offers the
// month that is next by then.
void MonthAreaScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  screen_place::中央配置(this);
  Com帳簿領域追加開始->setEnabled(true);
  次月表示();
  Lbl_MSG->setText(QStringLiteral("月度領域を作成します。"));
}

// The order matters: the two displays are given 処理日付 and 最新処理年月 as they stand after 月度変数更新 has
// run.
void MonthAreaScreen::後処理() {
  月度変数更新();
  メニュー日付表示(処理日付);
  毎日のデータ入力_日付と月度の表示替(最新処理年月, 処理日付);
}

void MonthAreaScreen::帳簿領域の削除() {
  beep::鳴らす();
  QString エラー;
  const QString 最新 = FUN最新処理年月();
  // The caption is made before the removal, because afterwards the newest month is a different one
  // and the closing message would name the wrong month.
  const QString t = FUN日付変換(最新.left(4) + "/" + 最新.right(2), QStringLiteral("gee年 mm月度"), エラー);
  if (msgbox::MsgBox(t + QStringLiteral("の　帳簿の月度領域を 削除します。"), msgbox::vbYesNo) != msgbox::vbYes) return;
  const bool 削除 = 最新月度領域削除();
  if (!削除) {
    後処理();
    次月表示();
    beep::鳴らす();
    msgbox::MsgBox(t + QStringLiteral("の 月度領域は データが有ります、削除出来ません"));
    return;
  }
  // Removed: a reading that fails now is told after it.
  確定後失敗 後;
  // The refresh runs through 確定後手順 so that a failure goes into 後 and the removal can still be
  // reported as done.
  確定後手順(後, 読込み手順, [this] {
    後処理();
    次月表示();
  });
  beep::鳴らす();
  const QString 済み = t + QStringLiteral("の 月度領域を 削除しました");
  if (!確定後障害表示(this, 済み, 後)) msgbox::MsgBox(済み);
}

// With Shift the window closes after 帳簿領域の削除 returns, even when the user said no or the removal
// was refused. When adding, a refusal or a no leaves it open.
void MonthAreaScreen::開始(bool shift) {
  if (shift) {
    帳簿領域の削除();
    accept();
    return;
  }
  const QString n = FUN最新処理年月(), x = FUN翌月(n);
  // A month is added only after one that has entries: if the newest month is March and it holds
  // none, April is refused.
  if (fun今月分仕訳数(n) == 0) {
    msgbox::MsgBox(FUN年月和暦表示(n) + QStringLiteral(" の 月には　データが 入力されてませんので\r\r") +
                       FUN年月和暦表示(x) + QStringLiteral(" の 月度領域の 追加作成は 出来ません"),
                   msgbox::vbCritical);
    return;
  }
  if (msgbox::MsgBox(FUN年月和暦表示(x) + QStringLiteral("切りの\r\r月度領域を 新規作成します \r\r確認よろしいですか ?"),
                     msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes)
    return;
  事象::描画処理();
  // Added: a reading that fails now is told after it, and the window
  // closes as after a success.
  確定後失敗 後 = 月度追加実行(x);
  // 後 may already hold a failure from 月度追加実行 itself; the same record goes through the refresh and
  // on to the message.
  確定後手順(後, 読込み手順, [this] { 後処理(); });
  確定後障害表示(this, FUN年月和暦表示(x) + QStringLiteral("切りの 月度領域は 作成しました"), 後);
  accept();
}

// The press is caught instead of a click because the mouse event carries the Shift state. The
// comparison is exact, so Shift held together with Ctrl counts as adding.
bool MonthAreaScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Com帳簿領域追加開始 && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    if (m->button() == Qt::LeftButton) {
      // Not made: the window stays to try again.
      障害表示(this, [&] { 開始(m->modifiers() == Qt::ShiftModifier); });
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void MonthAreaScreen::keyPressEvent(QKeyEvent* e) {
  // Keypad digits arrive with KeypadModifier set, so a test for no modifier alone would miss them.
  // The key always adds; removal needs the mouse.
  const bool keypad = e->modifiers() & Qt::KeypadModifier;
  if (e->key() == Qt::Key_1 && (keypad || e->modifiers() == Qt::NoModifier)) {
    障害表示(this, [&] { 開始(false); });
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    reject();
    return;
  }
  QDialog::keyPressEvent(e);
}
