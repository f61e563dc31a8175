/*
 * Runs two dialogs: one stores the usage and the operator of this workstation, the other sets or
 * removes the password that guards that choice. UsageScreen fills itself from the stored values,
 * turns an operator's number or name into the registered name, and on save checks operator and
 * password before it asks and writes. UsagePasswordScreen checks the new entry, then the old
 * password, then asks and stores. Both go through the machine_usage functions, so a password set
 * in the second decides whether the first shows its password frame.
 */
#include "settings/ui/usage_screens.h"
#include "platform/screen.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <cmath>

#include "common/lookups.h"
#include "common/ui/screen_place.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/msgbox.h"
#include "settings/machine_usage.h"
#include "settings/ui/action_fault.h"

using namespace msgbox;

namespace {
bool Enter(QEvent* e) {
  if (e->type() != QEvent::KeyPress) return false;
  const int k = static_cast<QKeyEvent*>(e)->key();
  return k == Qt::Key_Return || k == Qt::Key_Enter;
}
}  // namespace

UsageScreen::UsageScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("設定_機器使用用途設定");
  setWindowTitle("機器の使用用途設定");
  setProperty("ヘルプ番号", 114);
  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  Option本部側 = new QRadioButton("本部用", this);
  Option本部側->setObjectName("Option本部側");
  Option営業マン用 = new QRadioButton("営業マン用", this);
  Option営業マン用->setObjectName("Option営業マン用");
  h->addWidget(Option本部側);
  h->addWidget(Option営業マン用);
  v->addLayout(h);
  auto* s = new QHBoxLayout;
  s->addWidget(new QLabel("担当者", this));
  Txt担当者 = new QLineEdit(this);
  Txt担当者->setObjectName("Txt担当者");
  Com担当者参照 = new QPushButton("参照", this);
  Com担当者参照->setObjectName("Com担当者参照");
  s->addWidget(Txt担当者);
  s->addWidget(Com担当者参照);
  v->addLayout(s);
  Frameパスワード = new QFrame(this);
  Frameパスワード->setObjectName("Frameパスワード");
  auto* p = new QHBoxLayout(Frameパスワード);
  p->addWidget(new QLabel("パスワード", Frameパスワード));
  Txtパスワード = new QLineEdit(Frameパスワード);
  Txtパスワード->setObjectName("Txtパスワード");
  Txtパスワード->setEchoMode(QLineEdit::Password);
  p->addWidget(Txtパスワード);
  v->addWidget(Frameパスワード);
  auto* b = new QHBoxLayout;
  Com保存 = new QPushButton("保存", this);
  Com保存->setObjectName("Com保存");
  Com閉じる = new QPushButton("閉じる", this);
  Com閉じる->setObjectName("Com閉じる");
  // Enter is handled in eventFilter; an auto-default button could be clicked by it instead.
  for (QPushButton* x : {Com担当者参照, Com保存, Com閉じる}) x->setAutoDefault(false);
  b->addWidget(Com保存);
  b->addWidget(Com閉じる);
  v->addLayout(b);
  connect(Com保存, &QPushButton::clicked, this, [this] { 設定操作::実行([this] { 保存(); }); });
  connect(Com閉じる, &QPushButton::clicked, this, &QDialog::reject);
  connect(Com担当者参照, &QPushButton::clicked, this, [this] { 設定操作::実行([this] { 担当者参照(); }); });
  Txt担当者->installEventFilter(this);
  Txtパスワード->installEventFilter(this);

  screen_place::中央配置(this);
  // Decided once, while the dialog is built. 保存 reads the frame's hidden state to know whether to
  // ask for the password.
  Frameパスワード->setVisible(使用用途パスワード要求());
  int flag = 0;
  QString id;
  // The id is kept on screen only as the operator's name; 保存 looks the id up again from that name.
  担当ID読込み(flag, id);
  Txt担当者->setText(FUN担当者名取得(id));
  (flag != 0 ? Option営業マン用 : Option本部側)->setChecked(true);
}

void UsageScreen::次へ() {
  // isHidden tells whether the frame itself was hidden, while isVisible would also depend on the
  // dialog being shown.
  if (!Frameパスワード->isHidden()) Txtパスワード->setFocus();
  else Com保存->setFocus();
}

void UsageScreen::担当者参照() {
  // The list is placed at the dialog's left edge and the lower edge of the operator box, in twips.
  const QPoint 左下 = screen::pixelsToTwips(mapToGlobal(QPoint(0, Txt担当者->geometry().bottom())));
  const int16_t id = StaffPicker::Fun担当者選択(Txt担当者->text(), 左下);
  // An id of 0 or less empties the box, and the focus moves on in either case.
  Txt担当者->setText(id > 0 ? FUN担当者名取得(id) : QString());
  次へ();
}

// Text that reads as a number is taken as an operator id, rounded to a whole one: "12" and "12.4"
// both give 12. Other text is looked up as a name. Without a registered name for the id, the entry
// is selected for retyping and the focus stays.
bool UsageScreen::担当者確定() {
  const QString t = Txt担当者->text().trimmed();
  bool num = false;
  const double n = t.toDouble(&num);
  const int id = num ? int(std::nearbyint(n)) : FUN担当ID取得(t);
  const QString name = id > 0 ? FUN担当者名取得(id) : QString();
  if (name.isEmpty()) {
    MsgBox("既存の担当者番号 又は 担当者名で 入力して下さい。");
    Txt担当者->selectAll();
    Txt担当者->setFocus();
    return false;
  }
  Txt担当者->setText(name);
  次へ();
  return true;
}

// Returning true consumes the key, so the box and the dialog do not act on it as well. Enter in
// the password box only moves to the save button.
bool UsageScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Txt担当者 && Enter(e)) return 設定操作::実行([this] { 担当者確定(); }), true;
  if (o == Txt担当者 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F9)
    return 設定操作::実行([this] { 担当者参照(); }), true;
  if (o == Txtパスワード && Enter(e)) return Com保存->setFocus(), true;
  return QDialog::eventFilter(o, e);
}

void UsageScreen::保存() {
  const QString name = Txt担当者->text().trimmed();
  const int id = FUN担当ID取得(name);
  // The name has to lead to an id and that id back to exactly the same name. A number typed
  // without Enter is not turned into a name here, as 担当者確定 would do.
  if (id == 0 || FUN担当者名取得(id) != name) {
    MsgBox("担当者名が　間違っています\r登録済み 担当者から 選択入力して下さい ");
    Txt担当者->setFocus();
    return;
  }
  if (!Frameパスワード->isHidden()) {
    // The void cast drops the message box's result, so the refusal and the return fit one
    // statement; the dialog stays open.
    if (Txtパスワード->text().trimmed().isEmpty()) return void(MsgBox("パスワードが有りません。"));
    if (!使用用途パスワード照合(Txtパスワード->text())) return void(MsgBox("パスワードが違います。"));
  }
  // 0 is head office and 1 is sales, the same coding the constructor reads back.
  const int flag = Option本部側->isChecked() ? 0 : 1;
  const QString line = flag == 0 ? "このマシンを [　 本部用 　]" : "このマシンを [　 営業マン用　 ]";
  const QString staff = "担当者を　　[　 " + name + "　 ]";
  if (MsgBox(line + "\r\r" + staff + "\r\rに設定します", vbYesNo + vbExclamation) != vbYes) return;
  // If this write throws, neither the message of success nor accept is reached, and the dialog
  // stays open with its entries.
  担当ID書き込み(flag, QString::number(id));
  MsgBox(line + "\r\r" + staff + "\r\rに設定しまた。\r\r設定は 再起動後に 有効になります");
  accept();
}

UsagePasswordScreen::UsagePasswordScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("設定_機器使用用途変更用パスワード設定");
  setWindowTitle("機器使用用途用 パスワード設定");
  setProperty("ヘルプ番号", 114);
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel("機器使用用途変更用の パスワード設定", this));
  auto* f = new QFormLayout;
  Txt旧パスワード = new QLineEdit(this);
  Txt旧パスワード->setObjectName("Txt旧パスワード");
  Text1 = new QLineEdit(this);
  Text1->setObjectName("Text1");
  for (QLineEdit* e : {Txt旧パスワード, Text1}) e->setEchoMode(QLineEdit::Password);
  f->addRow("現在のパスワード", Txt旧パスワード);
  f->addRow("パスワード", Text1);
  v->addLayout(f);
  auto* b = new QHBoxLayout;
  Com保存 = new QPushButton("保存", this);
  Com保存->setObjectName("Com保存");
  Comキャンセル = new QPushButton("閉じる", this);
  Comキャンセル->setObjectName("Comキャンセル");
  for (QPushButton* x : {Com保存, Comキャンセル}) {
    x->setAutoDefault(false);
    b->addWidget(x);
  }
  v->addLayout(b);
  // A password that cannot be stored keeps the entries for another try.
  connect(Com保存, &QPushButton::clicked, this, [this] { 設定操作::実行([this] { 保存(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  // Enter moves to the save button without pressing it, so saving takes a further action.
  connect(Text1, &QLineEdit::returnPressed, Com保存, [this] { Com保存->setFocus(); });
  screen_place::中央配置(this);
  // The stored password is a hash and is never shown; the old-password box
  // is there only while one is set.
  Txt旧パスワード->setVisible(使用用途パスワード有り());
  f->labelForField(Txt旧パスワード)->setVisible(使用用途パスワード有り());
}

void UsagePasswordScreen::保存() {
  const QString t = Text1->text().trimmed();
  // Returns void like 保存 itself, so "return 拒否(...)" both reports and leaves, with the new entry
  // selected for retyping.
  auto 拒否 = [this](const QString& m) {
    MsgBox(m);
    Text1->selectAll();
    Text1->setFocus();
  };
  // Only the ASCII digits 0 to 9 pass; full-width digits such as "１２" are refused. An empty entry
  // skips this test, because it stands for removing the password.
  if (!t.isEmpty() && std::any_of(t.begin(), t.end(), [](QChar c) { return c < '0' || c > '9'; }))
    return 拒否("全て数字で入力して下さい。");
  // 20 digits pass, 21 are refused.
  if (t.size() > 20) return 拒否("２０桁以内で入力して下さい。");
  // Asked for a removal as well as a change, but not when no password is set yet.
  if (使用用途パスワード有り() && !使用用途パスワード照合(Txt旧パスワード->text())) {
    MsgBox("パスワードが違います。");
    Txt旧パスワード->selectAll();
    Txt旧パスワード->setFocus();
    return;
  }
  // Shows the length only: "1234" appears as four asterisks. Any answer but Yes leaves the stored
  // password and both entries alone.
  if (MsgBox(t.isEmpty() ? QString("パスワード を解除します。") : "パスワード [  " + QString(t.size(), u'*') + "  ] を保存します。",
             vbYesNo) != vbYes)
    return;
  使用用途パスワード保存(t);
  Txt旧パスワード->clear();
  Text1->clear();
  const bool set = 使用用途パスワード有り();
  Txt旧パスワード->setVisible(set);
}
