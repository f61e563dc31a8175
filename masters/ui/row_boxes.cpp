#include "masters/ui/row_boxes.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/dates.h"
#include "common/ui/input_mode.h"
#include "common/lookups.h"
#include "common/ui/date_entry_dialog.h"
#include "masters/ui/master_picker.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"

namespace row_boxes {

QLineEdit* 原型(QWidget* 親, const char* 名前, const QRectF& r) {
  auto* e = new QLineEdit(親);
  e->setObjectName(QString::fromUtf8(名前));
  e->setProperty("index", 0);
  control_array::配置(e, r);
  e->hide();
  return e;
}

QLineEdit* 複製(QLineEdit* t, int i, double 上, QObject* 監視) {
  auto* e = new QLineEdit(t->parentWidget());
  e->setObjectName(t->objectName());
  e->setProperty("index", i);
  e->setFont(t->font());
  e->setAlignment(t->alignment());
  e->setToolTip(t->toolTip());
  e->setMaxLength(t->maxLength());
  e->setInputMethodHints(t->inputMethodHints());
  入力モード設定(e, 入力モード取得(t));
  QRectF r = control_array::配置値(t);
  r.moveTop(上);
  control_array::配置(e, r);
  if (監視) e->installEventFilter(監視);
  e->show();
  return e;
}

int 行(const QObject* o) {
  const QVariant v = o ? o->property("index") : QVariant();
  return v.isValid() ? v.toInt() : -1;
}

int 位置(const QVector<QLineEdit*>& 列, const QObject* o) {
  for (int i = 1; i < 列.size(); ++i)
    if (列[i] == o) return i;
  return -1;
}

bool Enter(const QKeyEvent* k) { return k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter; }

QString 日付表示(QString 日付) {
  const QString r = FUN日付入力変換(日付, QStringLiteral("g ee mm dd"));
  return r == "エラー" ? QString() : r;
}

int 日付誤り行(const QVector<QLineEdit*>& 列, int 行数) {
  for (int n = 1; n <= 行数; ++n) {
    QString t = 列[n]->text().trimmed();
    if (!t.isEmpty() && FUN日付入力変換(t, QStringLiteral("yyyy/mm/dd")) == "エラー") return n;
  }
  return 0;
}

QLabel* ラベル(QWidget* 親, const char* 名前, const QString& 表示, const QRectF& r, bool 枠) {
  auto* l = new QLabel(表示, 親);
  l->setObjectName(QString::fromUtf8(名前));
  if (枠) l->setFrameShape(QFrame::Box);
  control_array::配置(l, r);
  return l;
}

QPushButton* ボタン(QWidget* 親, const char* 名前, const QString& 表示, const QRectF& r) {
  auto* b = new QPushButton(表示, 親);
  b->setObjectName(QString::fromUtf8(名前));
  b->setAutoDefault(false);
  control_array::配置(b, r);
  return b;
}

void 浮きボタン(QObject* 監視, std::initializer_list<QPushButton*> ボタン群) {
  for (QPushButton* b : ボタン群) {
    b->setFocusPolicy(Qt::NoFocus);
    b->installEventFilter(監視);
    b->hide();
  }
}

void 分類確定(QWidget* 画面, QLineEdit* w, QLineEdit* 次, bool 分類1, const QString& 入力前の値) {
  const QString t = w->text().trimmed();
  if (t.isEmpty()) {
    次->setFocus();
    return;
  }
  const QString r = MasterPicker::fun_MT選択(分類1 ? QStringLiteral("MT_分類1") : QStringLiteral("MT_分類2"), t);
  if (r == "キャンセル") {
    w->setText(入力前の値);
    画面->unsetCursor();
    return;
  }
  if (r.isEmpty()) return;
  w->setText((分類1 ? FUN分類1名取得(r) : FUN分類2名取得(r)).trimmed());
  次->setFocus();
}

void 分類参照(QLineEdit* 欄, const QString& 表, QLineEdit* 品種, QLineEdit* 品種の次, QLineEdit* メーカー,
              QLineEdit* メーカーの次) {
  if (!欄) return;
  const QString r = MasterPicker::fun_MT選択(表, QString());
  if (r == "キャンセル") {
    欄->setFocus();
    return;
  }
  if (欄 == 品種) {
    品種->setText(r.isEmpty() ? QString() : FUN分類1名取得(r).trimmed());
    品種の次->setFocus();
  } else if (欄 == メーカー) {
    メーカー->setText(r.isEmpty() ? QString() : FUN分類2名取得(r).trimmed());
    メーカーの次->setFocus();
  }
}

bool 日付選択(QLineEdit* e, const QPoint& 位置) {
  const QPoint p = e->mapToGlobal(位置);
  const QString r = DateEntryDialog::fun入力(QStringLiteral("日"), e->text(), screen::pixelsToTwipsX(p.x()),
                                             screen::pixelsToTwipsY(p.y()), 1);
  if (r == "キャンセル") {
    e->setFocus();
    return false;
  }
  e->setText(r);
  return true;
}

void 日付確定(QLineEdit* w, QLineEdit* 次, const QString& 誤り, int 形式, bool 空は消す) {
  QString t = w->text().trimmed();
  if (t.isEmpty()) {
    if (空は消す) w->clear();
    次->setFocus();
    return;
  }
  const QString r = FUN日付入力変換(t, QStringLiteral("g ee mm dd"));
  if (r == "エラー") {
    msgbox::MsgBox(誤り, 形式);
    return;
  }
  w->setText(r);
  次->setFocus();
}

}  // namespace row_boxes
