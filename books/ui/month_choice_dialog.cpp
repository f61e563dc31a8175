/*
 * Lets the user pick a working month from a list and hands it back to the caller. FUN年度と年月の変更
 * builds the dialog, which fills its list while being constructed, then 開始 records the present
 * month as both the answer and the value to fall back on. Arrow keys move the row and the two
 * boxes, a mouse press also sets the answer at once, and 決定 takes the current row. OK, cancel and
 * Escape all leave through close(), so the window position is saved on the way out.
 */
#include "books/ui/month_choice_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"

using screen_place::twips;

MonthChoiceDialog::MonthChoiceDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("月度の変更"));
  setWindowTitle(QStringLiteral("月度変更"));
  setProperty("HelpContextID", 28);
  setFixedSize(twips(0, 0, 5235, 3930).size());
  List1 = new QListWidget(this);
  List1->setObjectName(QStringLiteral("List1"));
  List1->setGeometry(twips(300, 195, 1995, 2760));
  List1->setFont(screen_font::字体(12, false, QStringLiteral("ＭＳ 明朝")));
  List1->installEventFilter(this);
  // Keys reach the list itself but mouse presses go to its viewport, so the filter has to sit on
  // both.
  List1->viewport()->installEventFilter(this);
  LblMSG = new QLabel(this);
  LblMSG->setObjectName(QStringLiteral("LblMSG"));
  LblMSG->setGeometry(twips(2655, 1140, 1230, 240));
  auto 箱 = [this](const char* 名, QRect g) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromUtf8(名));
    e->setGeometry(g);
    e->setFont(screen_font::字体(14.25));
    // Tab skips these boxes. They show the month, while 決定 takes it from the list row and not from
    // their text.
    e->setFocusPolicy(Qt::ClickFocus);
    入力モード設定(e, 入力モード::オフ);
    return e;
  };
  Txt年 = 箱("Txt年", twips(2595, 1440, 855, 495));
  (new QLabel(QStringLiteral("年"), this))->setGeometry(twips(3480, 1560, 300, 300));
  Txt月 = 箱("Txt月", twips(3810, 1455, 600, 495));
  (new QLabel(QStringLiteral("月"), this))->setGeometry(twips(4440, 1560, 300, 300));
  Com_OK = new QPushButton(QStringLiteral("OK"), this);
  Com_OK->setObjectName(QStringLiteral("Com_OK"));
  Com_OK->setGeometry(twips(2565, 2550, 1050, 375));
  Com_OK->setAutoDefault(false);
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(twips(3765, 2550, 1125, 375));
  Comキャンセル->setAutoDefault(false);
  auto* m1 = new QLabel(QStringLiteral("ここで指定した 月度のデータが"), this);
  m1->setGeometry(twips(555, 3180, 4020, 240));
  auto* m2 = new QLabel(QStringLiteral("帳簿閲覧の時 優先的に 表示されます。"), this);
  m2->setGeometry(twips(555, 3465, 4020, 240));
  connect(Com_OK, &QPushButton::pressed, this, [this] { 障害表示(this, [this] { 決定(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    // A mouse press in the list may already have changed chosen_, so the month given at the start
    // is put back.
    chosen_ = given_;
    close();
  });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { 障害表示(this, [&] { 決定(); }); });
  リスト作成();
  LblMSG->setText(QStringLiteral("設定 月度"));
}

QString MonthChoiceDialog::FUN開始月度算出() { return FUN翌月(FUN最初処理年月()); }

void MonthChoiceDialog::リスト作成() {
  QStringList 月;
  {
    // The comparison includes the start month itself: with areas for March, April and May, the
    // start is April and the list holds April and May.
    db::Query q(共通接続, "SELECT 処理年月 FROM 各月度の締日税率年度 WHERE 処理年月 >= ? ORDER BY 処理年月",
                {FUN開始月度算出()});
    while (q.next()) 月 << q.text(0);
  }
  // With nothing found the list has no current row, so 決定 leaves chosen_ alone and the caller gets
  // its own month back.
  if (月.isEmpty()) return;
  // Row r of List1 stands for months_[r]; the two must be filled together and in the same order.
  months_ = 月;
  List1->clear();
  for (const QString& m : months_) List1->addItem(FUN年月和暦表示(m));
  // The newest month is last in the order and becomes the current row, so OK pressed at once
  // returns it.
  List1->setCurrentRow(int(months_.size()) - 1);
}

void MonthChoiceDialog::開始(const QString& 現在月, double 左, double 上) {
  given_ = chosen_ = 現在月;
  // Held within the main window's monitor.
  const QPointF p = 主の画面内({左, 上}, 外の大きさ(this));
  move(screen::twipsToPixelsX(p.x()), screen::twipsToPixelsY(p.y()));
  Txt年->setText(FUN年月和暦年(現在月));
  Txt月->setText(現在月.right(2));
}

QString MonthChoiceDialog::FUN年度と年月の変更(const QString& 現在月, double 左, double 上) {
  MonthChoiceDialog d(screen_place::開く窓());
  d.開始(現在月, 左, 上);
  // The result of exec is not needed, since chosen_ holds the right month after OK and after
  // cancel alike.
  d.exec();
  return d.選択月();
}

void MonthChoiceDialog::表示(int 行) {
  if (行 < 0 || 行 >= months_.size()) return;
  Txt年->setText(FUN年月和暦年(months_[行]));
  Txt月->setText(months_[行].right(2));
}

// A row of -1, as in an empty list, keeps the present answer.
void MonthChoiceDialog::決定() {
  const int r = List1->currentRow();
  if (r >= 0 && r < months_.size()) chosen_ = months_[r];
  close();
}

bool MonthChoiceDialog::eventFilter(QObject* o, QEvent* e) {
  if (o == List1 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Up || k->key() == Qt::Key_Down) {
      // std::clamp needs its upper bound not below the lower one, hence the max for an empty list.
      // With three months, Down on row 2 gives 3 and is held at 2.
      const int r = std::clamp(List1->currentRow() + (k->key() == Qt::Key_Up ? -1 : 1), 0,
                               std::max(0, int(months_.size()) - 1));
      List1->setCurrentRow(r);
      表示(r);
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      決定();
      return true;
    }
  }
  if (o == List1->viewport() && e->type() == QEvent::MouseButtonPress) {
    auto* m = static_cast<QMouseEvent*>(e);
    // A press below the last row finds no item and changes nothing. The event is passed on
    // afterwards, so the list still does its own selecting and double-click handling.
    if (QListWidgetItem* it = List1->itemAt(m->position().toPoint())) {
      const int r = List1->row(it);
      List1->setCurrentRow(r);
      chosen_ = months_.value(r, chosen_);
      表示(r);
    }
  }
  return QDialog::eventFilter(o, e);
}

void MonthChoiceDialog::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    chosen_ = given_;
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}

void MonthChoiceDialog::closeEvent(QCloseEvent* e) {
  // Saved before the base class handles the event, while the window is still on the screen.
  フォーム位置保存(this);
  QDialog::closeEvent(e);
}
