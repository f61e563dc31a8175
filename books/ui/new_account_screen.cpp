/*
 * Takes the code, kana name and name of a new account and registers it once the user agrees. Enter
 * leads from box to box through コードEnter, かな名Enter and 科目名Enter, each checking its own box, and
 * ends on the save button. 登録 then checks all three again, since the mouse can reach that button
 * without passing those steps. The first two digits of the code choose the class shown in the
 * three labels, and the class picker can fill in the start of the code while the cursor is in the
 * code box.
 */
#include "books/ui/new_account_screen.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "books/ui/account_class_picker.h"
#include "books/ui/account_ui_parts.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"

using namespace control_array;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace 科目画面部品;
using screen_font::字体;

namespace {

const QColor 地 = QColor(192, 255, 192);

// White and sunken like an entry box, yet a label, so the class can be seen but not typed over.
QLabel* 値ラベル(QWidget* 親, const QRectF& g, const char* 名) {
  auto* l = ラベル(親, 名, {}, g);
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  背景(l, Qt::white);
  return l;
}

QLineEdit* 入力欄(QWidget* 親, const QRectF& g, const char* 名) {
  auto* e = new QLineEdit(親);
  e->setObjectName(QString::fromUtf8(名));
  e->setFont(字体(11.25));
  配置(e, g);
  return e;
}

}  // namespace

NewAccountScreen::NewAccountScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_勘定科目新規登録"));
  setWindowTitle(QStringLiteral("勘定科目新規登録"));
  setProperty("HelpContextID", 64);
  背景(this, 地);
  setFixedSize(screen_place::twips(0, 0, 10335, 4035).size());

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  配置(Frame1, {120, 120, 7215, 2535});
  ラベル(Frame1, nullptr, QStringLiteral("科目ｺｰﾄﾞ"), QRectF(240, 300, 1125, 255));
  ラベル(Frame1, nullptr, QStringLiteral("科目ｶﾅ名"), QRectF(1455, 300, 1575, 255));
  ラベル(Frame1, nullptr, QStringLiteral("科目名"), QRectF(3120, 300, 2280, 255));
  Txt科目コード = 入力欄(Frame1, {240, 570, 1125, 390}, "Txt科目コード");
  Txt科目カナ名 = 入力欄(Frame1, {1455, 570, 1575, 390}, "Txt科目カナ名");
  Txt科目名 = 入力欄(Frame1, {3120, 570, 2280, 390}, "Txt科目名");
  ラベル(Frame1, nullptr, QStringLiteral("貸借･損益の区分 "), QRectF(240, 1140, 1800, 255));
  ラベル(Frame1, nullptr, QStringLiteral("大分類の科目区分"), QRectF(240, 1530, 1800, 255));
  ラベル(Frame1, nullptr, QStringLiteral("小分類の科目区分"), QRectF(240, 1920, 1800, 255));
  Label貸借損益の区分後 = 値ラベル(Frame1, {2100, 1110, 1800, 315}, "Label貸借損益の区分後");
  Label大分類の科目区分後 = 値ラベル(Frame1, {2100, 1500, 1800, 315}, "Label大分類の科目区分後");
  Label小分類の科目区分後 = 値ラベル(Frame1, {2100, 1890, 1800, 315}, "Label小分類の科目区分後");

  Lbl_変更MSG = ラベル(this, "Lbl_変更MSG", {}, QRectF(120, 2760, 5400, 540));
  色設定(Lbl_変更MSG, QPalette::WindowText, Qt::blue);
  ラベル(this, nullptr, QStringLiteral("科目数"), QRectF(7560, 240, 900, 255));
  Lbl科目数 = 値ラベル(this, {8520, 210, 900, 315}, "Lbl科目数");
  Lbl科目数->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Lbl入力モード = ラベル(this, "Lbl入力モード", QStringLiteral("新規登録"), QRectF(7560, 690, 1860, 315));
  Lbl入力モード->setAlignment(Qt::AlignCenter);
  Lbl入力モード->setFrameShape(QFrame::Box);

  Com科目区分表参照 = ボタン(this, "Com科目区分表参照", QStringLiteral("科目区分参照"), QRectF(7560, 1230, 1860, 405));
  // Pressing it must leave the focus in the code box it serves.
  Com科目区分表参照->setFocusPolicy(Qt::NoFocus);
  Com登録 = ボタン(this, "Com登録", QStringLiteral("保　　　存"), QRectF(7560, 1860, 1860, 465));
  Com登録->setToolTip(QStringLiteral("新規入力した時 ここで 必ず 登録しておきます"));
  Comキャンセル = ボタン(this, "Comキャンセル", QStringLiteral("キャンセル"), QRectF(7560, 2520, 1860, 405));

  auto* 題 = ラベル(this, nullptr, QStringLiteral("簿記の苦手な方へ "), QRectF(5640, 2760, 1800, 255));
  題->setFont(字体(9, true));
  色設定(題, QPalette::WindowText, Qt::red);
  auto* 注 = ラベル(this, nullptr,
                    QStringLiteral("勘定科目の追加は慎重に行って下さい。勘定科目は 継続して使い続けるものです"
                                   "無闇に追加をしますと後々大変になります"),
                    QRectF(5640, 3030, 4500, 855));
  注->setWordWrap(true);
  色設定(注, QPalette::WindowText, Qt::blue);

  // The filter sits on the three entry boxes alone, so eventFilter deals with their focus changes
  // and their Enter key.
  for (QLineEdit* e : {Txt科目コード, Txt科目カナ名, Txt科目名}) e->installEventFilter(this);
  connect(Com科目区分表参照, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 科目区分表参照(); }); });
  connect(Com登録, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 登録(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  // The four lists run in parallel: one index gives a class code and its three names. They are
  // loaded once here and serve both 科目区分表示 and the picker.
  勘定科目区分用データ(区分コード_, 大区分_, 中区分_, 小区分_);
  // Must come before 初期化, which shows this count plus one.
  科目数_ = FUN科目数();
  初期化();
  // The button starts disabled and is switched on when the code box gets the focus, as the picker
  // writes into that box.
  Com科目区分表参照->setEnabled(false);
  screen_place::中央配置(this, nullptr, -300);
}

// The leading :: is needed: without it the method would call itself instead of the free function
// of the same name.
int NewAccountScreen::FUN科目数() const { return ::FUN科目数(); }

void NewAccountScreen::初期化() {
  // Shows the number of accounts as it will be with the new one: 120 existing accounts appear as
  // 121.
  Lbl科目数->setText(QString::number(科目数_ + 1));
  Frame1->setTitle(QStringLiteral("勘定科目の新規登録"));
  for (QLabel* l : {Label貸借損益の区分後, Label大分類の科目区分後, Label小分類の科目区分後}) l->clear();
  for (QLineEdit* e : {Txt科目コード, Txt科目カナ名, Txt科目名}) e->clear();
}

// Clears the code together with the class labels that depend on it. The kana name and the name
// stay as typed.
void NewAccountScreen::Txtクリアー() {
  for (QLabel* l : {Label貸借損益の区分後, Label大分類の科目区分後, Label小分類の科目区分後}) l->clear();
  Txt科目コード->clear();
}

// Looks the class up by the first two characters, so 1110 is found under 11. A code without a
// class falls back to entry 0, and value() gives an empty text where a list has no such entry.
void NewAccountScreen::科目区分表示() {
  int i = fun科目コード左2桁区分位置(Txt科目コード->text().trimmed().left(2));
  if (i < 0) i = 0;
  Label貸借損益の区分後->setText(大区分_.value(i));
  Label大分類の科目区分後->setText(中区分_.value(i));
  Label小分類の科目区分後->setText(小区分_.value(i));
}

// Fills the three references from the boxes before checking them, so 登録 confirms and writes the
// same strings that were checked.
新規登録点検 NewAccountScreen::FUN登録前点検(QString& 科目コード, QString& 科目カナ名, QString& 科目名) {
  科目コード = Txt科目コード->text();
  科目カナ名 = Txt科目カナ名->text();
  科目名 = Txt科目名->text();
  return ::FUN登録前点検(科目コード, 科目カナ名, 科目名);
}

void NewAccountScreen::ディスクに書込み(const QString& 科目コード, const QString& 科目カナ名, const QString& 科目名) {
  ::ディスクに書込み(科目コード, 科目カナ名, 科目名);
}

void NewAccountScreen::登録() {
  QString コード, かな名, 名;
  // The check names the box at fault and the cursor goes there. Nothing has been written at this
  // point, so the user can correct the entry and press again.
  switch (FUN登録前点検(コード, かな名, 名)) {
    case 新規登録点検::コード: Txt科目コード->setFocus(); return;
    case 新規登録点検::かな名: Txt科目カナ名->setFocus(); return;
    case 新規登録点検::科目名:
    case 新規登録点検::上限: Txt科目名->setFocus(); return;
    case 新規登録点検::良: break;
  }
  // The code may have been changed without Enter, so the class labels are brought up to date
  // before the question is asked.
  科目区分表示();
  const QString 二改行 = QStringLiteral("\r\r");
  const QString 文 = QStringLiteral("科目コード = ") + コード + 二改行 + QStringLiteral("科目かな名 = ") + かな名 + 二改行 +
                     QStringLiteral("科目漢字名 = ") + 名 + 二改行 + QStringLiteral("を　新規登録します ") + 二改行 +
                     QStringLiteral("確認よろしいですか ");
  // A no leaves the window open with all three entries in place.
  if (msgbox::MsgBox(文, msgbox::vbYesNo | msgbox::vbInformation) != msgbox::vbYes) return;
  // If the write throws, neither the closing message nor accept() is reached; the connection made
  // in the constructor runs this method inside 障害表示, and the window stays.
  ディスクに書込み(コード, かな名, 名);
  msgbox::MsgBox(QStringLiteral("登録終了です"), msgbox::vbExclamation);
  accept();
}

void NewAccountScreen::科目区分表参照() {
  if (!Com科目区分表参照->isEnabled()) return;
  const QString 区分 = AccountClassPicker::Fun科目区分選択(区分コード_, 大区分_, 中区分_, 小区分_, this);
  // An empty answer means that no class was picked, and the code already in the box is kept.
  if (区分.isEmpty()) return;
  Txt科目コード->setText(区分);
  科目区分表示();
  Txt科目コード->setFocus();
  // The cursor goes behind the inserted class so the rest of the code can be typed on: after 11,
  // typing 10 gives 1110.
  Txt科目コード->setCursorPosition(区分.size());
}

// Any result other than 0 is a refusal and keeps the cursor in the code box. An accepted code
// shows its class and moves on.
void NewAccountScreen::コードEnter() {
  if (FUN新規科目コード入力点検(Txt科目コード->text()) != 0) {
    Txt科目コード->setFocus();
    return;
  }
  科目区分表示();
  Txt科目カナ名->setFocus();
}

void NewAccountScreen::かな名Enter() {
  // The length is measured on the converted text, which is also what goes back into the box. An
  // empty name keeps the cursor here without a message; ten characters pass and eleven are
  // refused.
  const QString t = 科目かな名変換(Txt科目カナ名->text().trimmed());
  if (t.isEmpty()) return;
  if (t.size() <= 10) {
    Txt科目カナ名->setText(t);
    Txt科目名->setFocus();
    return;
  }
  msgbox::MsgBox(QStringLiteral("10文字以内で入力して下さい"));
  Txt科目カナ名->setFocus();
}

// Enter here saves nothing; it moves to the save button. An empty name gets past this length test
// and is left to the check in 登録.
void NewAccountScreen::科目名Enter() {
  if (Txt科目名->text().size() <= 8) {
    Com登録->setFocus();
    return;
  }
  msgbox::MsgBox(QStringLiteral("漢字で８文字以内で入力して下さい"));
  Txt科目名->setFocus();
}

bool NewAccountScreen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusIn) {
    if (o == Txt科目コード) {
      入力モード設定(Txt科目コード, 入力モード::オフ);
      Com科目区分表参照->setEnabled(true);
      Lbl_変更MSG->setText(QStringLiteral("科目ｺｰﾄﾞ( 4 ｹﾀ ) 入力"));
    } else if (o == Txt科目カナ名) {
      入力モード設定(Txt科目カナ名, 入力モード::半角カナ);
      Lbl_変更MSG->setText(QStringLiteral("科目ｶﾅ名 入力 (10文字以内)\nｶﾀｶﾅ で 入力して下さい"));
    } else if (o == Txt科目名) {
      入力モード設定(Txt科目名, 入力モード::日本語);
      Lbl_変更MSG->setText(QStringLiteral("科目名 入力  (漢字で 6文字以内)"));
    }
  } else if (e->type() == QEvent::FocusOut && o == Txt科目コード) {
    // This also happens when another window takes over; the FocusIn on coming back enables the
    // button again.
    Com科目区分表参照->setEnabled(false);
  } else if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // One branch runs, depending on the box. The key is then swallowed, so the dialog does not
      // act on Enter as well.
      障害表示(this, [&] {
        if (o == Txt科目コード) コードEnter();
        else if (o == Txt科目カナ名) かな名Enter();
        else if (o == Txt科目名) 科目名Enter();
      });
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}
