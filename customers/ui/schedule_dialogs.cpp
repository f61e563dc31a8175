/*
 * Builds and runs the modal form that enters, changes or deletes one appointment, either dated or
 * monthly as 毎月_ says. The constructor creates the controls and fills the lists, 予定表示 has 開く load
 * a record or prepare a new one, and exec then runs until the form is closed. Lbl予定ID carries the
 * state between the steps: text there makes saving an update, blank makes it an insert. The time
 * boxes are checked through the event filter as focus leaves them. Saving and deleting work on the
 * table that 表 names and end in accept.
 */
#include "customers/ui/schedule_dialogs.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/box_events.h"
#include "common/ui/screen_place.h"
#include "customers/schedule.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

namespace {

QComboBox* 一覧箱(QWidget* p, const char* 名) {
  auto* c = new QComboBox(p);
  c->setObjectName(QString::fromUtf8(名));
  c->setEditable(true);
  // Without NoInsert, Enter in an editable combo would add the typed text to its list.
  c->setInsertPolicy(QComboBox::NoInsert);
  return c;
}

QLineEdit* 文字箱(QWidget* p, const char* 名) {
  auto* e = new QLineEdit(p);
  e->setObjectName(QString::fromUtf8(名));
  return e;
}

QPushButton* ボタン(QWidget* p, const char* 名, const char* 題) {
  auto* b = new QPushButton(QString::fromUtf8(題), p);
  b->setObjectName(QString::fromUtf8(名));
  // A push button in a QDialog is auto-default unless told otherwise, and Enter in a box could
  // then press it.
  b->setAutoDefault(false);
  return b;
}

bool 空白(const QString& s) { return s.trimmed().isEmpty(); }

}  // namespace

// Exactly one of Combo日付 and DTPicker1 is created and the other stays null, so code that uses
// either must test 毎月_ first. The lists are filled last, once the controls they belong to exist.
AppointmentDialog::AppointmentDialog(bool 毎月, QWidget* parent) : QDialog(parent), 毎月_(毎月) {
  setObjectName(毎月 ? QStringLiteral("予定設定月々") : QStringLiteral("予定設定日々"));
  setWindowTitle(毎月 ? QStringLiteral("月定期予定設定") : QStringLiteral("予定設定"));
  setProperty("HelpContextID", 109);
  setStyleSheet(QStringLiteral("QDialog { background: rgb(192,255,255); }"));
  auto* g = new QGridLayout(this);
  auto* 見出し = new QLabel(毎月 ? QStringLiteral("毎月の定期予定の設定") : QStringLiteral("予定設定・編集・確認"), this);
  QFont f = 見出し->font();
  f.setPointSize(14);
  見出し->setFont(f);
  g->addWidget(見出し, 0, 0, 1, 4);
  int r = 1;
  if (毎月) {
    g->addWidget(new QLabel(QStringLiteral("毎月 定期的に有る 予定を 登録します。"), this), r++, 0, 1, 4);
    Combo日付 = 一覧箱(this, "Combo日付");
    g->addWidget(new QLabel(QStringLiteral("予定日"), this), r, 0);
    g->addWidget(Combo日付, r++, 1);
  } else {
    DTPicker1 = new QDateEdit(this);
    DTPicker1->setObjectName(QStringLiteral("DTPicker1"));
    DTPicker1->setCalendarPopup(true);
    DTPicker1->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
    g->addWidget(new QLabel(QStringLiteral("年月日"), this), r, 0);
    g->addWidget(DTPicker1, r++, 1);
  }
  Combo開始時刻 = 一覧箱(this, "Combo開始時刻");
  Combo終了時刻 = 一覧箱(this, "Combo終了時刻");
  if (毎月) {
    const QString 助言 = QStringLiteral("４桁の 数字 又は △△：△△で 入力");
    Combo開始時刻->setToolTip(助言);
    Combo終了時刻->setToolTip(助言);
  }
  g->addWidget(new QLabel(QStringLiteral("開始時刻"), this), r, 0);
  g->addWidget(Combo開始時刻, r, 1);
  g->addWidget(new QLabel(QStringLiteral("終了時刻"), this), r, 2);
  g->addWidget(Combo終了時刻, r++, 3);
  Combo種類 = 一覧箱(this, "Combo種類");
  Combo担当者 = 一覧箱(this, "Combo担当者");
  g->addWidget(new QLabel(QStringLiteral("用件種類"), this), r, 0);
  g->addWidget(Combo種類, r, 1);
  g->addWidget(new QLabel(QStringLiteral("担当者"), this), r, 2);
  g->addWidget(Combo担当者, r++, 3);
  Txt用件 = 文字箱(this, "Txt用件");
  Txt相手先 = 文字箱(this, "Txt相手先");
  Txt用具 = 文字箱(this, "Txt用具");
  g->addWidget(new QLabel(QStringLiteral("用件"), this), r, 0);
  g->addWidget(Txt用件, r++, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("相手先・場所"), this), r, 0);
  g->addWidget(Txt相手先, r++, 1, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("メモ"), this), r, 0);
  g->addWidget(Txt用具, r++, 1, 1, 3);
  Lbl予定ID = new QLabel(this);
  Lbl予定ID->setObjectName(QStringLiteral("Lbl予定ID"));
  g->addWidget(Lbl予定ID, r, 0);
  // Created for both kinds because 開く and Com予定追加_Click write to it without testing 毎月_. The
  // monthly form keeps it out of the layout, so it has to be hidden there or it would lie over the
  // top left corner.
  Lbl完了チェック日 = new QLabel(this);
  Lbl完了チェック日->setObjectName(QStringLiteral("Lbl完了チェック日"));
  if (!毎月) {
    g->addWidget(new QLabel(QStringLiteral("完了チェック日"), this), r, 2);
    g->addWidget(Lbl完了チェック日, r, 3);
  } else {
    Lbl完了チェック日->hide();
  }
  ++r;
  Label7 = new QLabel(this);
  Label7->setObjectName(QStringLiteral("Label7"));
  Label7->setStyleSheet(QStringLiteral("color: rgb(255,0,0);"));
  Label7->hide();
  g->addWidget(Label7, r++, 0, 1, 4);
  auto* 行 = new QHBoxLayout;
  Com保存 = ボタン(this, "Com保存", "保存");
  Com予定削除 = ボタン(this, "Com予定削除", "予定削除");
  Com予定追加 = ボタン(this, "Com予定追加", "予定追加");
  Comキャンセル = ボタン(this, "Comキャンセル", "キャンセル");
  for (QPushButton* b : {Com予定追加, Com予定削除, Com保存, Comキャンセル}) {
    control_array::背景設定(b, QColor(255, 192, 128));
    行->addWidget(b);
  }
  g->addLayout(行, r, 0, 1, 4);
  connect(Com保存, &QPushButton::clicked, this, [this] { Com保存_Click(); });
  connect(Com予定削除, &QPushButton::clicked, this, [this] { Com予定削除_Click(); });
  connect(Com予定追加, &QPushButton::clicked, this, [this] { Com予定追加_Click(); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  for (QWidget* w : std::initializer_list<QWidget*>{Combo開始時刻, Combo終了時刻, Combo種類, Combo担当者, Txt用件,
                                                    Txt相手先, Txt用具})
    w->installEventFilter(this);
  // The monthly form has no date picker, hence the null test.
  if (DTPicker1) DTPicker1->installEventFilter(this);

  if (!毎月 && 運用形態 == QStringLiteral("クライアント")) Combo担当者->setEnabled(false);
  初期設定();
  adjustSize();
  screen_place::中央配置(this, nullptr, 100);
}

QString AppointmentDialog::表() const { return 毎月_ ? 予定::毎月 : 予定::日常; }
// The ID label is the one record of new against stored. Clearing it turns the next save into an
// insert.
bool AppointmentDialog::既存() const { return !空白(Lbl予定ID->text()); }
QString AppointmentDialog::時刻点検(const QString& s) const { return FUN時刻点検(s, !毎月_); }

// Resets the lists and gives the starting values that a new appointment keeps, since 開く overwrites
// the times and the kind just for a stored one.
void AppointmentDialog::初期設定() {
  QStringList 時刻;
  for (int h = 0; h < 24; ++h)
    for (const char* m : {":00", ":30"}) 時刻 << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + QString::fromLatin1(m);
  for (QComboBox* c : {Combo開始時刻, Combo終了時刻}) {
    c->clear();
    c->addItems(時刻);
    // Two entries an hour make index 18 the entry 09:00.
    c->setCurrentIndex(18);
  }
  Combo担当者->clear();
  Combo担当者->addItem(QStringLiteral("全員"));
  {
    db::Query q(共通接続, "SELECT 担当者名 FROM 担当者 ORDER BY 担当ID");
    while (q.next()) Combo担当者->addItem(q.text(0));
  }
  // Adding to an empty combo selects its first entry, so the selection is taken back. The box
  // starts blank, and Com保存_Click refuses a blank person.
  Combo担当者->setCurrentIndex(-1);
  Combo担当者->setEditText({});
  Combo種類->clear();
  Combo種類->addItems({"会議", "商談", "修理", "点検", "工事", "設置", "配達"});
  Combo種類->setCurrentIndex(-1);
  Combo種類->setEditText({});
  if (毎月_) {
    Combo日付->clear();
    // 28, 29 and 30 are not offered because saving turns them into 31, which stands for the month
    // end.
    for (int d = 1; d <= 27; ++d) Combo日付->addItem(QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
    Combo日付->addItem(QStringLiteral("31"));
  } else {
    DTPicker1->setDate(予定::今日());
    Txt用件->clear();
    Txt相手先->clear();
    Txt用具->clear();
    Lbl予定ID->clear();
    Lbl完了チェック日->clear();
  }
}

// The overload must fit the kind of dialog: 開く reads 日付 for a dated appointment and 日 for a
// monthly one, and the other argument is left empty.
void AppointmentDialog::予定表示(const QString& 予定ID, const QDate& 日付) {
  if (開く(予定ID, 日付, {})) exec();
}

void AppointmentDialog::予定表示(const QString& 予定ID, const QString& 日) {
  if (開く(予定ID, {}, 日)) exec();
}

// Fills the controls for one key and returns false, after a beep, when the key has no row; the
// caller then skips exec. It relies on the blank fields and default times left by 初期設定, since for
// a new appointment it sets just the day and the person.
bool AppointmentDialog::開く(const QString& 予定ID, const QDate& 日付, const QString& 日) {
  const bool 端末 = 運用形態 == QStringLiteral("クライアント") && !毎月_;
  const QString 本機名 = FUN担当者名取得(本機担当ID);
  const QVariant 有り = 毎月_ ? db::scalar(共通接続, "SELECT 1 FROM 予定_毎月 WHERE 日 = ? LIMIT 1", {日})
                             : db::scalar(共通接続, "SELECT 1 FROM 予定_日常 WHERE 年月日 = ? LIMIT 1",
                                          {予定::日付文字(日付)});
  // A valid result means at least one row exists on the day the caller passed, which need not be
  // the row being opened.
  const bool ボタン有り = 有り.isValid();
  bool 新規 = 予定ID == 予定::新規ID;
  if (新規) {
    if (毎月_)
      Combo日付->setEditText(日);
    else
      DTPicker1->setDate(日付);
    Combo担当者->setEditText(本機名);
  } else {
    db::Query q(共通接続,
                "SELECT 予定ID, " + QString(毎月_ ? "日" : "年月日") +
                    ", 開始時刻, 終了時刻, 用件種類, 担当者, 相手先, 用件内訳, 予定メモ, 完了日時 FROM " +
                    db::識別子(表()) + " WHERE 予定ID = ?",
                {予定ID});
    if (!q.next()) {
      beep::鳴らす();
      return false;
    }
    Lbl予定ID->setText(q.text(0));
    if (毎月_)
      Combo日付->setEditText(q.text(1));
    else
      DTPicker1->setDate(予定::日付読取り(q.text(1)));
    Combo開始時刻->setEditText(q.text(2));
    Combo終了時刻->setEditText(q.text(3));
    Combo種類->setEditText(q.text(4));
    const int 担当 = 予定::先頭数値(q.text(5));
    // A monthly row shows 全員 whenever no name is found for its number; a dated row does so for
    // number 0 alone.
    if (毎月_) {
      const QString 名 = FUN担当者名取得(担当);
      Combo担当者->setEditText(名.isEmpty() ? QStringLiteral("全員") : 名);
    } else {
      Combo担当者->setEditText(担当 == 0 ? QStringLiteral("全員") : FUN担当者名取得(担当));
    }
    Txt相手先->setText(q.text(6));
    Txt用件->setText(q.text(7));
    Txt用具->setText(q.text(8));
    Lbl完了チェック日->setText(q.text(9));
    // A dated row whose text is still the 編集中 marker is treated as new: the marker is removed from
    // the box and the ID cleared, so saving inserts.
    if (!毎月_ && Txt用件->text() == 予定::編集中) {
      Lbl予定ID->clear();
      Txt用件->clear();
      新規 = true;
    }
  }
  // Has to follow both branches, because it replaces the person just loaded with this machine's
  // own on a client's dated form.
  if (端末) Combo担当者->setEditText(本機名);
  // Adding a further appointment and deleting need a stored one as their base, so both buttons
  // stay hidden for a new entry.
  Com予定追加->setVisible(!新規 && ボタン有り);
  Com予定削除->setVisible(!新規 && ボタン有り);
  return true;
}

bool AppointmentDialog::eventFilter(QObject* o, QEvent* e) {
  // The focus event is only observed here and still reaches the box, which needs it for its own
  // cursor and selection handling.
  if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
    if (o == Combo開始時刻) Combo開始時刻_LostFocus();
    if (o == Combo終了時刻) Combo終了時刻_LostFocus();
  }
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      QWidget* 次 = nullptr;
      if (o == DTPicker1) 次 = Combo開始時刻;
      else if (o == Combo開始時刻) 次 = Combo終了時刻;
      else if (o == Combo終了時刻) 次 = Combo種類;
      else if (o == Combo種類) 次 = Combo担当者->isEnabled() ? static_cast<QWidget*>(Combo担当者) : Txt相手先;
      else if (o == Combo担当者) 次 = Txt用件;
      else if (o == Txt用件) 次 = Txt相手先;
      else if (o == Txt相手先) 次 = Txt用具;
      else if (o == Txt用具) 次 = Com保存;
      if (次) {
        // setFocus sends FocusOut to the old box before it returns, so a time is checked within
        // this call. If the check fails, the queued timer brings focus back afterwards. Returning
        // true keeps Enter from QDialog.
        次->setFocus();
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

void AppointmentDialog::Combo開始時刻_LostFocus() {
  const QString t = 時刻点検(Combo開始時刻->currentText().trimmed());
  if (t.isEmpty()) {
    beep::鳴らす();
    // Focus is still on its way to the next control, so setting it here directly would be
    // overridden. The zero timer waits until that is over, and with the combo as context it is
    // dropped if the combo is destroyed.
    QTimer::singleShot(0, Combo開始時刻, [c = Combo開始時刻] { c->setFocus(); });
    return;
  }
  Combo開始時刻->setEditText(t);
  // Times are compared as text, which gives clock order as long as both have two-digit hours. With
  // start 10:30 and end 10:00 the end becomes 10:30; an end of 11:00 stays, and a blank end takes
  // the start.
  if (Combo終了時刻->currentText() < t) Combo終了時刻->setEditText(t);
}

void AppointmentDialog::Combo終了時刻_LostFocus() {
  const QString t = 時刻点検(Combo終了時刻->currentText());
  if (t.isEmpty()) {
    beep::鳴らす();
    QTimer::singleShot(0, Combo終了時刻, [c = Combo終了時刻] { c->setFocus(); });
    return;
  }
  // The counterpart of the start time's rule: an end before the start is raised to it, so start
  // 10:30 with a typed 09:00 gives 10:30.
  Combo終了時刻->setEditText(t < Combo開始時刻->currentText() ? Combo開始時刻->currentText() : t);
}

// Turns the open form into a new entry on the same day, one hour later. Nothing is written until
// Com保存_Click.
void AppointmentDialog::Com予定追加_Click() {
  const QString s = Combo開始時刻->currentText();
  // Minutes are kept and the hour wraps at 24: 09:30 gives 10:30, and 23:30 gives 00:30.
  const int h = (予定::先頭数値(s.left(2)) + 1) % 24;
  const QString 新 = QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0')) + u':' + s.right(2);
  Combo開始時刻->setEditText(新);
  if (新 > Combo終了時刻->currentText()) Combo終了時刻->setEditText(新);
  // From here on 既存 is false, so the appointment that was open keeps its row and saving inserts
  // another.
  Lbl予定ID->clear();
  Combo種類->setEditText({});
  Combo担当者->setEditText(!毎月_ && 運用形態 == QStringLiteral("クライアント") ? FUN担当者名取得(本機担当ID)
                                                                             : QString());
  Txt相手先->clear();
  Txt用件->clear();
  Txt用具->clear();
  Lbl完了チェック日->clear();
  const QString 日 = 毎月_ ? Combo日付->currentText() : 予定::日付文字(DTPicker1->date());
  Label7->setText(日 + QStringLiteral(" の日付に 予定を 追加登録できます。"));
  Label7->show();
  // With the ID cleared there is no row left for the delete button to act on.
  Com予定追加->hide();
  Com予定削除->hide();
  Txt用件->setFocus();
}

// Checks, asks, then writes. Each early return leaves the dialog open with its entries, so the
// user can correct them and save again.
void AppointmentDialog::Com保存_Click() {
  if (空白(Combo担当者->currentText())) {
    msgbox::MsgBox(QStringLiteral("担当者が記入されてません"), msgbox::vbOKOnly);
    Combo担当者->setFocus();
    return;
  }
  if (空白(Txt用件->text())) {
    msgbox::MsgBox(QStringLiteral("用件が記入されてません"), msgbox::vbOKOnly);
    Txt用件->setFocus();
    return;
  }
  QString 日;
  if (毎月_) {
    // Readers compare two-digit days: pad 1 to 9, fold 28 to 30 into the
    // month end, refuse what no month has.
    bool ok = false;
    const int n = Combo日付->currentText().trimmed().toInt(&ok);
    // Blank or non-numeric text leaves ok false; the number alone would read as 0.
    if (!ok || n < 1 || n > 31) {
      msgbox::MsgBox(QStringLiteral("日付が間違っています。"), msgbox::vbOKOnly);
      Combo日付->setFocus();
      return;
    }
    日 = n >= 28 ? QStringLiteral("31") : QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
  }
  if (msgbox::MsgBox(Txt用件->text() + QStringLiteral(" で \r\r予定を登録します"), msgbox::vbYesNo | msgbox::vbExclamation) !=
      msgbox::vbYes)
    return;
  // One list of column and value pairs serves both the update and the insert, so a column added
  // here reaches both.
  QList<QPair<QString, QVariant>> 列;
  列 << qMakePair(毎月_ ? QStringLiteral("日") : QStringLiteral("年月日"),
                 QVariant(毎月_ ? 日 : 予定::日付文字(DTPicker1->date())));
  列 << qMakePair(QStringLiteral("開始時刻"), QVariant(Combo開始時刻->currentText()));
  列 << qMakePair(QStringLiteral("終了時刻"), QVariant(Combo終了時刻->currentText()));
  列 << qMakePair(QStringLiteral("用件種類"), QVariant(任意文字(Combo種類->currentText())));
  // The table holds the person's number, not the name, so whatever was picked or typed is looked
  // up again here.
  列 << qMakePair(QStringLiteral("担当者"), QVariant(QString::number(FUN担当ID取得(Combo担当者->currentText().trimmed()))));
  列 << qMakePair(QStringLiteral("相手先"), QVariant(任意文字(Txt相手先->text())));
  列 << qMakePair(QStringLiteral("予定メモ"), QVariant(任意文字(Txt用具->text())));
  列 << qMakePair(QStringLiteral("用件内訳"), QVariant(Txt用件->text()));
  if (既存())
    予定変更(表(), Lbl予定ID->text(), 列);
  else
    予定挿入(表(), 列);
  accept();
}

// Needs the ID in Lbl予定ID. The button is visible only while that label is filled, because 開く and
// Com予定追加_Click hide it for a new entry.
void AppointmentDialog::Com予定削除_Click() {
  if (msgbox::MsgBox(Txt用件->text() + QStringLiteral(" の \r\r予定を削除します"), msgbox::vbYesNo | msgbox::vbExclamation) !=
      msgbox::vbYes)
    return;
  予定削除(表(), Lbl予定ID->text());
  accept();
}
