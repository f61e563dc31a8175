/*
 * Edits one stored setting, a minimum amount, in a small dialog. The constructor reads it into
 * Text1 with commas; leaving the box runs 金額点検 through eventFilter, which shows a refusal and
 * brings the focus back. 保存 puts the same text through 点検文 again without a message, asks for
 * confirmation, and writes the amount without commas before closing. Cancelling writes nothing.
 */
#include "masters/ui/owned_minimum_screen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/settings.h"
#include "common/ui/input_mode.h"
#include "common/text_helpers.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"

using screen_font::字体;

namespace {
const QString 鍵 = QStringLiteral("保有商品登録低限金額");
}

OwnedMinimumScreen::OwnedMinimumScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("設定_保有登録低限金額"));
  setWindowTitle(QStringLiteral("保有登録低限金額の設定"));
  setProperty("HelpContextID", 126);
  setStyleSheet("QDialog,QLabel{background-color:rgb(192,255,255);}");

  Label1 = new QLabel(
      QStringLiteral("売上が有った時　保有登録する画面を 自動的に 起動させるための              最低金額を 指定します。"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setWordWrap(true);
  Label2 = new QLabel(QStringLiteral("設定した金額以上の商品を　売上げた時　顧客台帳の 商品保有登録するフォームが　"
                                     "自動的に表示され　保有商品の登録作業が出来ます。"),
                      this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Text1->setFont(字体(18, true));
  入力モード設定(Text1, 入力モード::オフ);
  Com保存 = new QPushButton(QStringLiteral("保　　存"), this);
  Com保存->setObjectName(QStringLiteral("Com保存"));
  // With auto-default off on both buttons, the dialog does not turn Enter into a press on either
  // of them.
  Com保存->setAutoDefault(false);
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setAutoDefault(false);
  for (QPushButton* b : {Com保存, Comキャンセル}) control_array::背景設定(b, QColor(255, 192, 128));

  auto* v = new QVBoxLayout(this);
  v->addWidget(Label1);
  auto* 金額行 = new QHBoxLayout;
  金額行->addStretch();
  金額行->addWidget(Text1);
  金額行->addWidget(new QLabel(QStringLiteral("円"), this));
  金額行->addStretch();
  v->addLayout(金額行);
  v->addWidget(Label2);
  auto* b = new QHBoxLayout;
  b->addWidget(Com保存);
  b->addWidget(Comキャンセル);
  v->addLayout(b);

  Text1->installEventFilter(this);
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 保存(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  resize(480, 260);
  screen_place::中央配置(this);
  Text1->setText(vb::Format(設定値数値(FUN設定値読込み(鍵)), QStringLiteral("#,###")));
}

namespace {
// The refusal of the box's text, "" when it is acceptable.
QString 点検文(const QString& t) {
  double v = 0;
  // The focus check and the save both rely on this one test. Zero passes, and an emptied box has
  // been set to 0 before its text gets here.
  if (!vb::IsNumeric(t, &v)) return QStringLiteral("数字で入力して下さい");
  if (v < 0) return QStringLiteral("マイナスの金額は登録出来ません");
  return {};
}
}  // namespace

bool OwnedMinimumScreen::金額点検() {
  if (Text1->text().trimmed().isEmpty()) Text1->setText(QStringLiteral("0"));
  const QString 文 = 点検文(Text1->text());
  if (文.isEmpty()) return true;
  msgbox::MsgBox(文);
  Text1->setFocus(Qt::OtherFocusReason);
  return false;
}

void OwnedMinimumScreen::保存() {
  // A refused amount is never written: the click that left the box has
  // shown the refusal already.
  if (Text1->text().trimmed().isEmpty()) Text1->setText(QStringLiteral("0"));
  if (!点検文(Text1->text()).isEmpty()) return;
  // Any answer but Yes leaves the dialog open and the setting unchanged.
  if (msgbox::MsgBox(QStringLiteral("保有登録画面を自動起動させる低限金額を\r\r[  ") + Text1->text() +
                         QStringLiteral("  ] 円に設定します。"),
                     msgbox::vbYesNo) != msgbox::vbYes)
    return;
  QString 文 = Text1->text();
  // The commas go before storing: 50,000 is written as 50000. With 15 digits 1234567 stays as it
  // is, where the default precision of 6 would write 1.23457e+06.
  設定値書込み(鍵, QString::number(FUNコンマ除去数値(文), 'g', 15));
  accept();
}

bool OwnedMinimumScreen::eventFilter(QObject* o, QEvent* e) {
  if (o != Text1 || 点検中_) return QDialog::eventFilter(o, e);
  if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      // Enter does not save. It moves the focus to the button, and the FocusOut this causes runs
      // 金額点検, which takes the focus back to the box when the text is refused.
      Com保存->setFocus(Qt::OtherFocusReason);
      return true;
    }
  } else if (e->type() == QEvent::FocusOut && !box_events::窓切替(e)) {
    // The refusal's message box and the setFocus after it can cause further focus events; while
    // this flag is set they pass by the check, so one refusal does not start another.
    点検中_ = true;
    QPointer<OwnedMinimumScreen> self(this);
    金額点検();
    if (self) 点検中_ = false;
  }
  return QDialog::eventFilter(o, e);
}
