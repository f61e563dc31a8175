#include "common/ui/date_entry_dialog.h"

#include <QDate>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/date_entry.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

namespace {
const QString キャンセル文 = QStringLiteral("キャンセル");
double 値(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}
}  // namespace

DateEntryDialog::DateEntryDialog(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("年月日入力"));
  setWindowTitle(QStringLiteral("年月日入力"));
  setFixedSize(screen_place::twips(0, 0, 3915, 1005).size());

  auto ラベル = [this](const char* name, const QString& caption, QRect r) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(screen_place::twips(r.x(), r.y(), r.width(), r.height()));
    return l;
  };
  Lbl年 = ラベル("Lbl年", QStringLiteral("年"), {225, 165, 465, 255});
  Lbl月 = ラベル("Lbl月", QStringLiteral("月"), {1140, 150, 360, 255});
  Lbl日 = ラベル("Lbl日", QStringLiteral("日"), {2010, 135, 345, 255});

  const QString 案内 = QStringLiteral("を入力します。 PageUp 又は PageDownｷｰ でも　変更出来ます");
  auto 箱 = [this](const char* name, const QString& tip, QRect r) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QString::fromUtf8(name));
    t->setToolTip(tip);
    t->setGeometry(screen_place::twips(r.x(), r.y(), r.width(), r.height()));
    t->installEventFilter(this);
    return t;
  };
  Txt年 = 箱("Txt年", QStringLiteral("年") + 案内, {180, 435, 585, 360});
  Txt月 = 箱("Txt月", QStringLiteral("月") + 案内, {1080, 435, 495, 360});
  Txt日 = 箱("Txt日", QStringLiteral("日付") + 案内, {1890, 435, 495, 360});
  for (QLineEdit* e : {Txt年, Txt月, Txt日}) 入力モード設定(e, 入力モード::オフ);

  // The step buttons take no focus, so pressing one leaves it in its box.
  auto 段 = [this](const char* name, bool up, int left) {
    auto* b = new QPushButton(up ? QStringLiteral("▲") : QStringLiteral("▼"), this);
    b->setObjectName(QString::fromUtf8(name));
    b->setToolTip(up ? QStringLiteral("日付の変更 = PageUpｷｰ") : QStringLiteral("日付の変更 = PageDownｷｰ"));
    b->setGeometry(screen_place::twips(left, up ? 405 : 615, 255, 195));
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoDefault(false);
    b->hide();
    return b;
  };
  Com年日付UP = 段("Com年日付UP", true, 780);
  Com月日付UP = 段("Com月日付UP", true, 1590);
  Com日日付UP = 段("Com日日付UP", true, 2385);
  Com年日付DOWN = 段("Com年日付DOWN", false, 780);
  Com月日付DOWN = 段("Com月日付DOWN", false, 1590);
  Com日日付DOWN = 段("Com日日付DOWN", false, 2385);

  Com完了 = new QPushButton(QStringLiteral("完了"), this);
  Com完了->setObjectName(QStringLiteral("Com完了"));
  Com完了->setGeometry(screen_place::twips(2805, 90, 900, 405));
  Com完了->setAutoDefault(false);
  Comキャンセル = new QPushButton(キャンセル文, this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(screen_place::twips(2805, 585, 900, 345));
  Comキャンセル->setAutoDefault(false);
  Comキャンセル->installEventFilter(this);

  connect(Com完了, &QPushButton::clicked, this, &DateEntryDialog::完了);
  connect(Comキャンセル, &QPushButton::clicked, this, &DateEntryDialog::キャンセル);
  connect(Com年日付UP, &QPushButton::pressed, this, [this] { 年増減(-1); });
  connect(Com年日付DOWN, &QPushButton::pressed, this, [this] { 年増減(1); });
  connect(Com月日付UP, &QPushButton::pressed, this, [this] { 月増減(-1); });
  connect(Com月日付DOWN, &QPushButton::pressed, this, [this] { 月増減(1); });
  connect(Com日日付UP, &QPushButton::pressed, this, [this] { 日増減(-1); });
  connect(Com日日付DOWN, &QPushButton::pressed, this, [this] { 日増減(1); });
}

void DateEntryDialog::準備(const QString& 区分, const QString& 既定値, double 左, double 上, int マウスボタン) {
  区分_ = 区分;
  if (区分 == QStringLiteral("月")) {
    Lbl日->hide();
    Txt日->hide();
  }
  結果_ = 既定値;
  const QSize 大きさ = 外の大きさ(this).toSize();
  // Within the main window's monitor, measured from its corner.
  const QRectF 画 = 主の画面();
  const QPoint p = 年月日入力位置(左 - 画.left(), 上 - 画.top(), 大きさ, 画.size().toSize());
  move(screen::twipsToPixelsX(p.x() + 画.left()), screen::twipsToPixelsY(p.y() + 画.top()));
  const 日付欄 欄 = 既定値受取り(既定値, マウスボタン);
  Txt年->setText(欄.年);
  Txt月->setText(欄.月);
  Txt日->setText(欄.日);
}

QString DateEntryDialog::戻り値() const {
  if (結果_ == キャンセル文) return キャンセル文;
  return FUN日付変換(結果_, 区分_ == QStringLiteral("月") ? QStringLiteral("g ee mm") : QStringLiteral("g ee mm dd"),
                     日付エラー文);
}

QString DateEntryDialog::fun入力(const QString& 区分, const QString& 既定値, double 左, double 上, int マウスボタン) {
  DateEntryDialog d;
  d.準備(区分, 既定値, 左, 上, マウスボタン);
  d.exec();
  return d.戻り値();
}

int DateEntryDialog::FUN年号と年数の点検(const QString& 年テキスト) {
  const int r = ::FUN年号と年数の点検(年テキスト);
  if (r == 1) Txt年->setFocus();
  return r;
}

void DateEntryDialog::完了() {
  if (Txt日->isHidden()) Txt日->setText(QStringLiteral("1"));
  if (FUN年号と年数の点検(Txt年->text()) == 1) return;
  const QString r = FUN日付変換(Txt年->text() + "/" + Txt月->text() + "/" + Txt日->text(),
                                QStringLiteral("yyyy/mm/dd"), 日付エラー文);
  if (r.trimmed() == QStringLiteral("ER")) {
    msgbox::MsgBox(日付エラー文, msgbox::vbOKOnly);
    Txt年->setFocus();
    return;
  }
  結果_ = r;
  accept();
}

void DateEntryDialog::キャンセル() {
  結果_ = キャンセル文;
  QDialog::reject();
}

// Closed through its frame or by Esc, the dialog counts as cancelled.
void DateEntryDialog::reject() { キャンセル(); }

void DateEntryDialog::年増減(int 数) {
  if (Txt年->text().trimmed().isEmpty()) {
    const QDate today = QDate::currentDate();
    Txt年->setText(FUN日付変換(QString::number(today.year()) + "/1/1", QStringLiteral("gee"), 日付エラー文));
    Txt月->setText(today.toString(QStringLiteral("MM")));
    Txt日->setText(today.toString(QStringLiteral("dd")));
    if (!Txt日->isHidden()) Txt日->setFocus();
    return;
  }
  QString m = Txt月->text(), d = Txt日->text();
  入力日付増減(this, Txt年->text(), m, d, QStringLiteral("年"), 数);
  Txt年->setFocus();
}

void DateEntryDialog::月増減(int 数) {
  const double v = 値(Txt月->text());
  if (v >= 1 && v <= 12) {
    QString m = Txt月->text(), d = Txt日->text();
    入力日付増減(this, Txt年->text(), m, d, QStringLiteral("月"), 数);
  } else {
    Txt月->setText(v > 12 ? QStringLiteral("12") : QStringLiteral("01"));
  }
  Txt月->setFocus();
}

void DateEntryDialog::日増減(int 数) {
  if (数 > 0 && 値(Txt日->text()) < 1) {
    Txt日->setText(QStringLiteral("01"));
  } else {
    QString m = Txt月->text(), d = Txt日->text();
    入力日付増減(this, Txt年->text(), m, d, QStringLiteral("日"), 数);
  }
  Txt日->setFocus();
}

void DateEntryDialog::釦表示(QLineEdit* 箱, bool 表示) {
  QPushButton* up = 箱 == Txt年 ? Com年日付UP : 箱 == Txt月 ? Com月日付UP : Com日日付UP;
  QPushButton* down = 箱 == Txt年 ? Com年日付DOWN : 箱 == Txt月 ? Com月日付DOWN : Com日日付DOWN;
  up->setVisible(表示);
  down->setVisible(表示);
}

void DateEntryDialog::離脱(QLineEdit* 箱) {
  if (箱 == Txt年) {
    if (!Txt年->text().trimmed().isEmpty()) {
      const QString r = FUN日付変換(Txt年->text() + "/1/1", QStringLiteral("gee"), 日付エラー文);
      if (r == QStringLiteral("ER")) {
        msgbox::MsgBox(日付エラー文, msgbox::vbOKOnly);
        Txt年->setFocus();
        return;
      }
      Txt年->setText(r);
    }
  } else if (箱 == Txt月) {
    Txt月->setText(月欄整形(Txt月->text()));
  } else {
    Txt日->setText(日欄整形(Txt日->text()));
  }
  釦表示(箱, false);
}

bool DateEntryDialog::eventFilter(QObject* o, QEvent* e) {
  if (o == Comキャンセル) {
    if (e->type() == QEvent::MouseButtonPress) {
      キャンセル();
      return true;
    }
    return QDialog::eventFilter(o, e);
  }
  auto* 箱 = qobject_cast<QLineEdit*>(o);
  if (!箱) return QDialog::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::FocusIn:
      釦表示(箱, true);
      箱->selectAll();
      break;
    case QEvent::FocusOut:
      // Only a real move of the focus counts; the window losing activation
      // (a message box of its own) does not.
      if (!box_events::窓切替(e)) 離脱(箱);
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(e)->key();
      const int 方向 = (key == Qt::Key_Up || key == Qt::Key_PageUp)       ? -1
                       : (key == Qt::Key_Down || key == Qt::Key_PageDown) ? 1
                                                                          : 0;
      if (方向 != 0) {
        if (箱 == Txt年)
          年増減(方向);
        else if (箱 == Txt月)
          月増減(方向);
        else
          日増減(方向);
        return true;
      }
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (箱 == Txt年)
          Txt月->setFocus();
        else if (箱 == Txt月 && !Txt日->isHidden())
          Txt日->setFocus();
        else if (箱 == Txt月)
          完了();
        else
          Com完了->setFocus();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}
