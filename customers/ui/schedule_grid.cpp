/*
 * Shows the monthly appointments as a scrolling grid of text boxes and stores each edit as focus
 * leaves its box. Each row has five boxes and an entry in 行予定ID at the same position, and 最終行番号 is
 * the last row's index. The event filter sends focus changes to 行に入った, which remembers the old
 * text, and 行を出た, which calls 予定データ書換え if it differs. Every change to the table is followed by a
 * full refill, so a row number may mean another appointment afterwards. 抑止_ mutes the focus
 * handling while the code itself moves focus or refills.
 */
#include "customers/ui/schedule_grid.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/ui/box_events.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "customers/schedule.h"
#include "customers/ui/schedule_dialogs.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/wheel_scroll.h"

namespace {

int px(double twips) { return screen::twipsToPixelsX(twips); }
int py(double twips) { return screen::twipsToPixelsY(twips); }

// True for 28, 29 and 30, whose appointments are kept under 31. Days 27 and 31 give false.
bool 月末寄せ(const QString& 日) {
  const int d = 予定::先頭数値(日);
  return d >= 28 && d <= 30;
}

}  // namespace

QPushButton* 予定ボタン(QWidget* p, const char* 名, const QString& 題) {
  auto* b = new QPushButton(題, p);
  b->setObjectName(QString::fromUtf8(名));
  b->setAutoDefault(false);
  control_array::背景設定(b, QColor(255, 192, 128));
  return b;
}

予定操作ボタン 予定操作枠(QWidget* 枠, QVBoxLayout* 右) {
  auto* 内枠 = new QWidget(枠);
  内枠->setObjectName(QStringLiteral("Frm操作内枠"));
  auto* 内 = new QVBoxLayout(内枠);
  予定操作ボタン b{予定ボタン(内枠, "Com予定編集", QStringLiteral("予定編集")),
                   予定ボタン(内枠, "Com行追加", QStringLiteral("予定行 追加")),
                   予定ボタン(内枠, "Comキャンセル", QStringLiteral("閉じる"))};
  // NoFocus leaves the cursor in the row's box when one of these is pressed. Otherwise the box
  // would lose focus first, and 行を出た would hide the button under the mouse. They stay hidden until
  // a row is entered.
  for (QPushButton* r : {b.予定編集, b.行追加}) {
    r->setFocusPolicy(Qt::NoFocus);
    r->hide();
    内->addWidget(r);
  }
  内->addWidget(b.閉じる);
  右->addWidget(内枠);
  右->addSpacing(py(600));
  return b;
}

// Returns the checked time and puts it back in the box. An empty result means either a blank box
// or a refused time, so callers must take it as nothing to store; only the refused one beeps,
// selects the text and calls focus back.
QString 開始時刻確定(QLineEdit* box, const QString& 知らせ) {
  const QString s = box->text().trimmed();
  if (s.isEmpty()) return {};
  const QString t = FUN時刻点検(s);
  if (t.isEmpty()) {
    beep::鳴らす();
    if (!知らせ.isEmpty()) msgbox::MsgBox(知らせ);
    box->selectAll();
    // Queued because focus is still moving to another control at this point. The box as context
    // cancels the call if its row is deleted meanwhile.
    QTimer::singleShot(0, box, [box] { box->setFocus(); });
    return {};
  }
  box->setText(t);
  return t;
}

MonthlyGridScreen::MonthlyGridScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("予定カレンダー定期"));
  setWindowTitle(QStringLiteral("定期予定一覧・編集"));
  setProperty("HelpContextID", 109);
  setStyleSheet(QStringLiteral("MonthlyGridScreen { background: rgb(128,255,255); }"));
  resize(px(11800), py(7650));
  const double 設計[5] = {1035, 615, 540, 3930, 2220};
  for (int c = 0; c < 5; ++c) 幅_[c] = px(設計[c]);
  {
    // These two columns hold text of known length, so they are widened if the row font needs more
    // than the design width. It must happen before 左_ is added up from the widths.
    QFont f = font();
    f.setPointSize(9);
    const QFontMetrics fm(f);
    幅_[1] = qMax(幅_[1], fm.horizontalAdvance(QStringLiteral("担当者1")) + 6);
    幅_[2] = qMax(幅_[2], fm.horizontalAdvance(QStringLiteral("00:00")) + 6);
  }
  高_ = py(315);
  // Rows are set closer than their height so that neighbouring borders overlap. At 96 dpi 315
  // twips are 21 pixels, and the step is int(19.95) = 19.
  間隔_ = int(0.95 * 高_);
  左_[0] = 0;
  左_[1] = int(0.99 * 幅_[0]);
  左_[2] = 左_[1] + int(0.96 * 幅_[1]);
  左_[3] = 左_[2] + int(0.96 * 幅_[2]) + px(10);
  左_[4] = 左_[3] + int(0.99 * 幅_[3]) + px(20);

  auto* 全体 = new QHBoxLayout(this);
  auto* 左 = new QVBoxLayout;
  全体->addLayout(左, 1);
  auto* 見出し = new QWidget(this);
  見出し->setFixedHeight(高_);
  const char* 題[5] = {"日　付", "担当者", "時刻", "予　定　内　容  ( 定期 )", "　場　　所 　( 相手先 )"};
  for (int c = 0; c < 5; ++c) (new QLabel(QString::fromUtf8(題[c]), 見出し))->setGeometry(左_[c], 0, 幅_[c], 高_);
  左->addWidget(見出し);
  Picture2 = new QScrollArea(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->verticalScrollBar()->setObjectName(QStringLiteral("VScroll1"));
  wheel_scroll::行で巻く(Picture2, 間隔_);
  行枠 = new QWidget;
  行枠->setObjectName(QStringLiteral("行枠"));
  Picture2->setWidget(行枠);
  Picture2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The horizontal scroll bar is switched off, so the area must be wide enough for all five
  // columns plus the vertical bar.
  Picture2->setMinimumWidth(左_[4] + 幅_[4] + Picture2->verticalScrollBar()->sizeHint().width() + 6);
  左->addWidget(Picture2, 1);

  auto* 枠 = new QWidget(this);
  枠->setObjectName(QStringLiteral("Frm操作枠"));
  枠->setFixedWidth(px(2600));
  全体->addWidget(枠);
  auto* 右 = new QVBoxLayout(枠);
  auto* 注 = new QLabel(QStringLiteral("ここには  毎月  定期的に 有る  予定を 設定      します"), 枠);
  注->setWordWrap(true);
  右->addWidget(注);
  右->addStretch();
  const 予定操作ボタン 操作 = 予定操作枠(枠, 右);
  Com予定編集 = 操作.予定編集;
  Com行追加 = 操作.行追加;
  auto* 閉じる = 操作.閉じる;
  connect(Com予定編集, &QPushButton::pressed, this, [this] { Com予定編集_Press(); });
  connect(Com行追加, &QPushButton::pressed, this, [this] { Com行追加_Press(); });
  connect(閉じる, &QPushButton::clicked, this, &QDialog::reject);

  フォーム位置復元(this, 10800, 0);
  最終行番号 = FUN定期行数();
  // The count is used as the last index, so a result of 40 gives rows 0 to 40, which is 41 rows.
  // The rows must exist before the list is filled in.
  for (int k = 0; k <= 最終行番号; ++k) コントロール配列追加(k);
  定期予定一覧表示();
}

// Esc, the close button and the title bar's box all end here; a row's text
// still in its box is taken as when the box is left.
void MonthlyGridScreen::done(int r) {
  // Esc closes without moving focus, so the edited box is still the focus widget and its text is
  // stored here. The property test picks out the grid's own boxes.
  if (auto* box = qobject_cast<QLineEdit*>(focusWidget()); box && !抑止_ && box->property("index").isValid()) {
    const QString 名 = box->objectName();
    if (名 == "Txt開始時刻" || 名 == "Txt用件" || 名 == "Txt相手場所") 行を出た(box, box->property("index").toInt());
  }
  フォーム位置保存(this);
  QDialog::done(r);
}

// Appends one row. k must equal the present number of rows, because the boxes go to the end of
// their lists while the "index" property, by which the event filter finds the row, is set to k.
void MonthlyGridScreen::コントロール配列追加(int k) {
  auto 箱 = [&](QVector<QLineEdit*>& 列, const char* 名, int c) {
    auto* e = new QLineEdit(行枠);
    QFont f = font();
    f.setPointSize(9);
    e->setFont(f);
    e->setTextMargins(0, 0, 0, 0);
    e->setObjectName(QString::fromUtf8(名));
    e->setProperty("index", k);
    e->setGeometry(左_[c], k * 間隔_, 幅_[c], 高_);
    e->installEventFilter(this);
    // A child added to a parent already on screen stays hidden until shown, which matters for rows
    // added while the dialog is open.
    e->show();
    列 << e;
  };
  箱(Txt日付, "Txt日付", 0);
  箱(Txt担当者, "Txt担当者", 1);
  箱(Txt開始時刻, "Txt開始時刻", 2);
  箱(Txt用件, "Txt用件", 3);
  箱(Txt相手場所, "Txt相手場所", 4);
  入力モード設定(Txt開始時刻.last(), 入力モード::オフ);
  Txt相手場所.last()->raise();
  Txt日付.last()->setReadOnly(true);
  Txt担当者.last()->setReadOnly(true);
  Txt開始時刻.last()->setToolTip(QStringLiteral("４桁の 数字 又は △△：△△で 入力"));
  // Keeps the ID list as long as the box lists; the row counts as new until the refill gives it a
  // stored ID.
  行予定ID << 予定::新規ID;
  行枠->setFixedSize(左_[4] + 幅_[4] + 2, 間隔_ * (k + 2));
}

// Meant for the last row: later rows would keep their old index and position. Row 0 is never
// removed. The boxes go through deleteLater because the call can come from the FocusOut of a box
// in that very row.
void MonthlyGridScreen::コントロール配列削除(int k) {
  if (k < 1 || k >= Txt日付.size()) return;
  for (QVector<QLineEdit*>* 列 : {&Txt日付, &Txt担当者, &Txt開始時刻, &Txt用件, &Txt相手場所}) {
    (*列)[k]->hide();
    (*列)[k]->deleteLater();
    列->remove(k);
  }
  行予定ID.remove(k);
  行枠->setFixedSize(左_[4] + 幅_[4] + 2, 間隔_ * (k + 2));
}

// Adds or removes rows at the end until the table's count is met. Going from 40 to 38 deletes row
// 40, then row 39.
void MonthlyGridScreen::行数合わせ() {
  const int 新 = FUN定期行数();
  while (最終行番号 > 新 && 最終行番号 > 0) コントロール配列削除(最終行番号--);
  while (最終行番号 < 新) コントロール配列追加(++最終行番号);
}

void MonthlyGridScreen::定期予定一覧表示() {
  const QVector<定期行> 行 = 定期予定一覧作成(FUN締日(最新処理年月確認()), 最終行番号);
  抑止_ = true;
  for (int r = 0; r <= 最終行番号 && r < 行.size(); ++r) {
    const 定期行& x = 行[r];
    Txt日付[r]->setText(x.日);
    Txt担当者[r]->setText(x.担当者名);
    Txt開始時刻[r]->setText(x.時刻);
    Txt用件[r]->setText(x.用件);
    Txt相手場所[r]->setText(x.相手先);
    // Shows the beginning of a text longer than its box; setText leaves the cursor, and so the
    // view, at the end.
    for (QLineEdit* e : {Txt日付[r], Txt担当者[r], Txt開始時刻[r], Txt用件[r], Txt相手場所[r]}) e->setCursorPosition(0);
    行予定ID[r] = x.予定ID;
    // Rows for 28 to 30 are tinted because they can't be edited in place, with a slightly lighter
    // green where 予定有り is set.
    const QString 背景 = !月末寄せ(x.日) ? QStringLiteral("white")
                         : x.予定有り   ? QStringLiteral("rgb(240,255,240)")
                                        : QStringLiteral("rgb(234,255,234)");
    for (QLineEdit* e : {Txt担当者[r], Txt開始時刻[r], Txt用件[r], Txt相手場所[r]})
      e->setStyleSheet(QStringLiteral("QLineEdit { background: %1; }").arg(背景));
  }
  抑止_ = false;
}

// Searches downward from the given row, since the 31st lies below 28 to 30. Row 0 is the answer
// when none is found.
int MonthlyGridScreen::FUN31日検索(int 行) const {
  for (int i = qMax(行, 0); i < Txt日付.size(); ++i)
    if (Txt日付[i]->text() == QStringLiteral("31")) return i;
  return 0;
}

bool MonthlyGridScreen::eventFilter(QObject* o, QEvent* e) {
  auto* box = qobject_cast<QLineEdit*>(o);
  if (!box || !o->property("index").isValid()) return QDialog::eventFilter(o, e);
  const int i = o->property("index").toInt();
  const QString 名 = o->objectName();
  const bool 編集箱 = 名 == "Txt開始時刻" || 名 == "Txt用件" || 名 == "Txt相手場所";
  switch (e->type()) {
    case QEvent::FocusIn:
      if (box_events::窓切替(e) || 抑止_) return false;
      if (!編集箱) {
        // The date and person boxes are read-only, so focus is passed on to the same row's 用件.
        // That waits for the current focus change to end, and the index is tested again because
        // rows may have been removed by then.
        QTimer::singleShot(0, this, [this, i] {
          if (i < Txt用件.size()) Txt用件[i]->setFocus();
        });
        return false;
      }
      行に入った(box, i);
      return false;
    case QEvent::FocusOut:
      if (box_events::窓切替(e) || 抑止_ || !編集箱) return false;
      行を出た(box, i);
      return false;
    case QEvent::MouseButtonDblClick:
      if (!編集箱) return false;
      予定行編集(行予定ID.value(i), Txt日付[i]->text());
      return true;
    case QEvent::KeyPress: {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
      // Enter in the last row goes back to the top: with 最終行番号 40, row 40 leads to row 0.
      const int 次 = i + 1 > 最終行番号 ? 0 : i + 1;
      if (名 == "Txt開始時刻") Txt用件[i]->setFocus();
      else if (名 == "Txt用件") Txt用件[次]->setFocus();
      else if (名 == "Txt相手場所") Txt相手場所[次]->setFocus();
      else return false;
      return true;
    }
    default:
      return false;
  }
}

void MonthlyGridScreen::行に入った(QLineEdit* box, int r) {
  if (月末寄せ(Txt日付[r]->text())) {
    // An entry in a row for 28 to 30 is moved to the same column of the row for 31, and r and box
    // are changed with it so that the rest works on the new row.
    r = FUN31日検索(r);
    beep::鳴らす();
    QVector<QLineEdit*>& 列 = box->objectName() == "Txt開始時刻" ? Txt開始時刻
                              : box->objectName() == "Txt用件"   ? Txt用件
                                                                 : Txt相手場所;
    box = 列[r];
    // Muted so that this move neither stores the box being left nor enters this method a second
    // time.
    抑止_ = true;
    box->setFocus();
    抑止_ = false;
  }
  現在行 = r;
  Com予定編集->show();
  Com行追加->setVisible(!Txt用件[r]->text().trimmed().isEmpty());
  // Only one box is edited at a time, so one remembered value per kind is enough. The trimming
  // must match the comparison in 行を出た, or an untouched box would count as changed.
  if (box->objectName() == "Txt開始時刻")
    変更前時刻 = box->text();
  else
    変更前文字 = box->text().trimmed();
  Picture2->ensureWidgetVisible(box, 0, 0);
}

void MonthlyGridScreen::行を出た(QLineEdit* box, int r) {
  Com予定編集->hide();
  Com行追加->hide();
  if (box->objectName() == "Txt開始時刻") {
    const QString t = 開始時刻確定(box);
    if (!t.isEmpty() && t != 変更前時刻) 予定データ書換え(r);
    return;
  }
  if (box->text().trimmed() != 変更前文字) 予定データ書換え(r);
}

// Stores one row. An empty 用件 deletes its appointment, an ID of zero inserts, and any other ID
// updates. The refill at the end puts the row where it now belongs.
void MonthlyGridScreen::予定データ書換え(int r) {
  if (Txt用件[r]->text().trimmed().isEmpty()) {
    予定削除(予定::毎月, 行予定ID[r]);
    行予定ID[r] = 予定::新規ID;
    行数合わせ();
  } else {
    QString s = Txt開始時刻[r]->text();
    if (s.isEmpty()) s = QStringLiteral("09:00");
    const QString 相手 = Txt相手場所[r]->text().isEmpty() ? QStringLiteral(" ") : Txt相手場所[r]->text();
    if (行予定ID[r].toLongLong() == 0) {
      行予定ID[r] = 予定挿入(予定::毎月, {{"日", Txt日付[r]->text()},
                                          {"用件内訳", Txt用件[r]->text()},
                                          {"相手先", 相手},
                                          {"開始時刻", s},
                                          {"終了時刻", s},
                                          {"担当者", QString::number(本機担当ID)}});
    } else {
      // The end time is raised only if it lies before the new start: with start 10:30 a stored
      // 10:00 becomes 10:30 and 11:00 stays. ifnull is needed because a comparison with NULL is
      // never true and would leave the end empty.
      db::exec(共通接続,
               "UPDATE 予定_毎月 SET 開始時刻 = ?, 用件内訳 = ?, 相手先 = ?, "
               "終了時刻 = CASE WHEN ifnull(終了時刻, '') < ? THEN ? ELSE 終了時刻 END WHERE 予定ID = ?",
               {s, Txt用件[r]->text(), 相手, s, s, 行予定ID[r]});
    }
  }
  定期予定一覧表示();
}

void MonthlyGridScreen::予定行追加(int r) {
  if (Txt用件[r]->text().trimmed().isEmpty()) return;
  const QString 日 = Txt日付[r]->text();
  const QString t = Txt開始時刻[r]->text();
  const int h = (予定::先頭数値(t.left(2)) + 1) % 24;
  const QString 新 = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + u':' + t.right(2);
  // The extra row must exist before the refill, which fills no more rows than there are.
  コントロール配列追加(++最終行番号);
  予定挿入(予定::毎月, {{"日", 日},
                        {"担当者", QString::number(本機担当ID)},
                        {"用件内訳", 予定::無し},
                        {"開始時刻", 新},
                        {"終了時刻", 新}});
  定期予定一覧表示();
  // The refill decides where the new appointment lands, so it is found again by its placeholder
  // text.
  for (int i = 0; i <= 最終行番号; ++i) {
    if (Txt用件[i]->text() != 予定::無し) continue;
    抑止_ = true;
    Txt用件[i]->setFocus();
    抑止_ = false;
    現在行 = i;
    // With focus handling muted, 行に入った did not run and its notes are made by hand. Because the
    // placeholder is remembered while the box is emptied, leaving it blank counts as a change, and
    // 予定データ書換え deletes the placeholder's appointment.
    変更前文字 = 予定::無し;
    Txt用件[i]->clear();
    Picture2->ensureWidgetVisible(Txt用件[i], 0, 0);
    break;
  }
  if (現在行 == 最終行番号) Picture2->verticalScrollBar()->setValue(Picture2->verticalScrollBar()->maximum());
  Com予定編集->hide();
  Com行追加->hide();
}

void MonthlyGridScreen::予定行編集(const QString& 予定ID, const QString& 日) {
  const qint64 n = 予定ID.trimmed().toLongLong();
  {
    予定設定月々 d(this);
    // The number is padded to the eight digits of a key: 123 becomes 00000123, and an empty ID
    // becomes 00000000, which opens a new appointment on 日.
    d.予定表示(QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')), 日);
  }
  // The dialog may have added or deleted an appointment, so the row count is fitted before the
  // refill. After a cancel this changes nothing.
  行数合わせ();
  定期予定一覧表示();
}

void MonthlyGridScreen::Com予定編集_Press() { 予定行編集(行予定ID.value(現在行), Txt日付[現在行]->text()); }

void MonthlyGridScreen::Com行追加_Press() { 予定行追加(現在行); }
