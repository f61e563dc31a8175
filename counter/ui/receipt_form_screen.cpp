/*
 * Previews the receipt form of one journal, lets the user change its date or pick another journal,
 * and prints it. 対象仕訳番号 and the text of Lbl印刷日付 are the shared state: the preview and the print
 * button both read them, so a handler sets them before the form is drawn. Printing first checks
 * the receipt printer and ends with 主プリンター設定(), whether or not the check passed. The print-only
 * road takes the same steps without opening the preview.
 */
#include "counter/ui/receipt_form_screen.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

#include "common/dates.h"
#include "common/globals.h"
#include "common/printer_select.h"
#include "common/ui/wait_window.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "counter/receipt_form.h"
#include "counter/ui/receipt_chooser.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

using 部品作り::部品;
using 部品作り::ボタン;

// Both hooks stay empty until set. Calling an empty std::function throws, so each use tests the
// hook first and otherwise takes the system date or opens ReceiptChooser.
std::function<QDate()> ReceiptFormScreen::本日時計;
std::function<QString(QWidget*)> ReceiptFormScreen::発行先選択;

ReceiptFormScreen::ReceiptFormScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("レシート領収書"));
  setWindowTitle(QStringLiteral("レシート領収書"));
  setFont(screen_font::字体(9));
  resize(screen::twipsToPixelsX(11550), screen::twipsToPixelsY(5730));

  Frame_A = 部品(this, "Frame_A", new QWidget);
  control_array::配置(Frame_A, QRectF(0, 0, 11400, 4500));

  Picture1 = 部品(Frame_A, "Picture1", new QLabel);
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Picture1->setFont(screen_font::字体(9, false, QStringLiteral("ＭＳ ゴシック")));
  control_array::配置(Picture1, QRectF(120, 120, 領収書::画面幅, 領収書::画面高さ));
  control_array::背景設定(Picture1, QColor(192, 255, 192));

  Frame1 = 部品(Frame_A, "Frame1", new QGroupBox(QStringLiteral("領収書の日付選択")));
  control_array::配置(Frame1, QRectF(7800, 120, 3450, 1800));
  Lbl印刷日付 = 部品(Frame1, "Lbl印刷日付", new QLabel);
  Lbl印刷日付->setFont(screen_font::字体(11));
  control_array::配置(Lbl印刷日付, QRectF(150, 300, 3150, 400));
  Com登録日 = ボタン(Frame1, "Com登録日", "登録日", QRectF(150, 900, 1000, 600));
  Com本日 = ボタン(Frame1, "Com本日", "本日", QRectF(1225, 900, 1000, 600));
  Comその他 = ボタン(Frame1, "Comその他", "その他", QRectF(2300, 900, 1000, 600));

  MonthView1 = 部品(Frame_A, "MonthView1", new QCalendarWidget);
  control_array::配置(MonthView1, QRectF(4500, 120, 3600, 3000));
  MonthView1->hide();

  Com発行先選択 = ボタン(Frame_A, "Com発行先選択", "発行先選択", QRectF(7800, 2100, 3450, 600));
  Com発行先選択->setToolTip(QStringLiteral("表示中のデータ以外の 領収書を 発行出来ます"));
  Com印刷 = ボタン(Frame_A, "Com印刷", "印   刷", QRectF(7800, 2850, 3450, 600));
  Comキャンセル = ボタン(Frame_A, "Comキャンセル", "キャンセル", QRectF(7800, 3600, 3450, 600));

  Picture_メッセージ = 部品(this, "Picture_メッセージ", new QLabel);
  Picture_メッセージ->setFont(screen_font::字体(18));
  control_array::配置(Picture_メッセージ, QRectF(0, 0, 8000, 900));
  control_array::背景設定(Picture_メッセージ, Qt::white);
  Picture_メッセージ->hide();

  // The page takes its size from the same two constants as Picture1. 画面_ draws into プレビュー_, which
  // therefore has to exist first.
  プレビュー_ = std::make_shared<printing::プレビュー出力先>(QSizeF(領収書::画面幅, 領収書::画面高さ));
  画面_ = std::make_unique<printing::キャンバス>(プレビュー_);

  connect(Com登録日, &QPushButton::clicked, this, [this] {
    MonthView1->hide();
    日付設定(仕訳日付());
    beep::鳴らす();
  });
  connect(Com本日, &QPushButton::clicked, this, [this] {
    MonthView1->hide();
    日付設定(和暦(本日時計 ? 本日時計() : QDate::currentDate()));
    beep::鳴らす();
  });
  connect(Comその他, &QPushButton::clicked, this, [this] {
    // Shown before today is selected, because the selectionChanged handler ignores a hidden
    // calendar; a changed selection then reaches the date label at once.
    MonthView1->show();
    MonthView1->raise();
    MonthView1->setSelectedDate(本日時計 ? 本日時計() : QDate::currentDate());
  });
  connect(MonthView1, &QCalendarWidget::clicked, this, [this](QDate d) {
    日付設定(和暦(d));
    Com印刷->setFocus();
  });
  // Arrow keys move the selection without a click, so the selection sets the date too. The
  // visibility test keeps a hidden calendar from overwriting a date chosen by another button.
  connect(MonthView1, &QCalendarWidget::selectionChanged, this, [this] {
    if (MonthView1->isVisible()) 日付設定(和暦(MonthView1->selectedDate()));
  });
  connect(Com発行先選択, &QPushButton::clicked, this, [this] { 発行先押下(); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 印刷押下(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });

  フォーム位置復元(this, 11550, 5730);
}

ReceiptFormScreen::~ReceiptFormScreen() = default;

QString ReceiptFormScreen::和暦(const QDate& d) const {
  return FUN日付変換(d.toString(QStringLiteral("yyyy/MM/dd")), QStringLiteral("gggee年mm月dd日"), 日付エラー文);
}

QString ReceiptFormScreen::仕訳日付() const { return 領収書::仕訳日付表示(対象仕訳番号); }

void ReceiptFormScreen::日付設定(const QString& 表示) {
  Lbl印刷日付->setText(表示);
  再描画();
}

// Draws the form anew with the date text in the label and copies page 1 into Picture1. A change of
// journal or date shows in the preview only after this call.
void ReceiptFormScreen::再描画() {
  領収書::領収書印刷(対象仕訳番号, Lbl印刷日付->text(), QStringLiteral("画面"), 画面_.get());
  Picture1->setPixmap(QPixmap::fromImage(プレビュー_->ページ(1)));
}

QString ReceiptFormScreen::FUN最終の仕訳番号抽出() {
  対象仕訳番号 = 領収書::FUN最終の仕訳番号抽出();
  return 対象仕訳番号;
}

namespace {

// The form on the receipt printer; a printer that fails during the job has
// the job thrown away and is told as the check tells it. The sale itself was
// saved before and stays. False when nothing was printed.
bool 紙に印刷(const QString& 仕訳番号, const QString& 日付, const QString& 出力区分) {
  try {
    領収書::領収書印刷(仕訳番号, 日付, 出力区分);
    return true;
  } catch (const printing::印刷エラー& e) {
    // Throwing the job away can fail on the same printer. That second error is swallowed so that
    // the message below still appears and the caller still gets false.
    try {
      printing::Printer().KillDoc();
    } catch (const printing::印刷エラー&) {
    }
    msgbox::MsgBox(QStringLiteral("プリンターエラー発生しました。\r\rレシートプリンターを点検して下さい"), msgbox::vbOKOnly, {},
                   e.text());
    return false;
  }
}

}  // namespace

int16_t ReceiptFormScreen::FUNプリンターの設定と点検() {
  const int16_t r = 領収書::FUNプリンターの設定と点検();
  事象::描画処理();
  return r;
}

void ReceiptFormScreen::領収書発行初期画面() {
  if (FUN最終の仕訳番号抽出().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("まだ 領収書を 発行出来る データは有りません"), msgbox::vbOKOnly);
    return;
  }
  Lbl印刷日付->setText(仕訳日付());
  再描画();
  exec();
}

void ReceiptFormScreen::印刷押下() {
  if (対象仕訳番号.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("領収書の発行は出来ません\r\r発行先が設定されてないか、データが有りません"),
                   msgbox::vbOKOnly);
    return;
  }
  if (msgbox::MsgBox(QStringLiteral("領収書を 印刷します"), msgbox::vbYesNo) != msgbox::vbYes) {
    Comキャンセル->setFocus();
    return;
  }
  Picture_メッセージ->setText(QStringLiteral("プリンター点検中 少しお待ち下さい"));
  Picture_メッセージ->setContentsMargins(screen::twipsToPixelsX(500), screen::twipsToPixelsY(200), 0, 0);
  Picture_メッセージ->move((width() - Picture_メッセージ->width()) / 2, (height() - Picture_メッセージ->height()) / 2);
  Picture_メッセージ->show();
  Picture_メッセージ->raise();
  // repaint() draws at once, whereas update() would wait for the event loop; the check that
  // follows holds this function up, and the notice has to be visible during it.
  repaint();
  const int16_t 点検 = FUNプリンターの設定と点検();
  Picture_メッセージ->hide();
  repaint();
  if (点検 == 1) {
    // The receipt printer stays unusable; the main printer serves the rest.
    主プリンター設定();
    return;
  }
  紙に印刷(対象仕訳番号, Lbl印刷日付->text(), QStringLiteral("印刷"));
  主プリンター設定();
}

void ReceiptFormScreen::発行先押下() {
  MonthView1->hide();
  QString 番号;
  if (発行先選択) {
    番号 = 発行先選択(this);
  } else {
    ReceiptChooser 選択(this);
    番号 = 選択.FUN発効日選択();
  }
  if (!番号.isEmpty()) {
    // The new journal brings its own date, replacing one chosen before. An empty answer leaves
    // journal, date and preview as they were.
    対象仕訳番号 = 番号;
    Lbl印刷日付->setText(仕訳日付());
    再描画();
  }
  Com印刷->setFocus();
}

void ReceiptFormScreen::領収書印刷のみ実行(const QString& 仕訳番号, const QString& 出力区分) {
  // Has to be set before 仕訳日付() below, which reads this member and not the parameter.
  対象仕訳番号 = 仕訳番号;
  待機中表示(18, QStringLiteral("少しお待ち下さい。レシートプリンターの点検中"));
  const int16_t 点検 = FUNプリンターの設定と点検();
  待機終了();
  事象::描画処理();
  if (点検 == 0) 紙に印刷(仕訳番号, 仕訳日付(), 出力区分);
  主プリンター設定();
  close();
}

void ReceiptFormScreen::印刷のみ(const QString& 仕訳番号, const QString& 出力区分) {
  ReceiptFormScreen 画面;
  画面.領収書印刷のみ実行(仕訳番号, 出力区分);
}

void ReceiptFormScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // Keeps the frame centred: a window 800 pixels wide with a 760 pixel frame puts it at x = 20.
  // Frame_A starts as null, so an event that comes before it is made moves nothing.
  if (Frame_A) Frame_A->move((width() - Frame_A->width()) / 2, (height() - Frame_A->height()) / 2);
}

// accept() and reject() both end here, so the position is saved on either way out, while the
// window still stands where the user left it.
void ReceiptFormScreen::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}
