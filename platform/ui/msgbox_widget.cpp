#include <QAbstractButton>
#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>

#include "platform/beep.h"
#include "platform/dialogs.h"
#include "platform/msgbox.h"
#include "platform/ui/focused_button.h"
#include "platform/ui/opening_window.h"
#include "platform/ui/widgets_layers.h"

namespace {

// What a title bar holds beside the title: its icon, its buttons and their
// spacing.
constexpr int 題名棒の余白 = 120;

int 表示(const msgbox::Request& r) {
  QMessageBox box(opening_window::作業中の窓());
  // A style sheet reaches child windows too: the box keeps the platform's
  // own colours, not the background of the screen that asks.
  box.setStyleSheet(QStringLiteral("QMessageBox { background-color: palette(window); }"));
  box.setWindowTitle(r.題名.isEmpty() ? QApplication::applicationName() : r.題名);
  box.setTextFormat(Qt::PlainText);
  box.setText(msgbox::表示用本文(r.本文));
  if (!r.詳細.isEmpty()) box.setDetailedText(msgbox::表示用本文(r.詳細));
  switch (r.アイコン()) {
    case msgbox::vbCritical: box.setIcon(QMessageBox::Critical); break;
    case msgbox::vbQuestion: box.setIcon(QMessageBox::Question); break;
    case msgbox::vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case msgbox::vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon);
  }
  struct 釦 {
    const char* caption;
    int result;
    QMessageBox::ButtonRole role;
  };
  QList<釦> list;
  switch (r.ボタン()) {
    case msgbox::vbOKCancel:
      list = {{"OK", msgbox::vbOK, QMessageBox::AcceptRole}, {"キャンセル", msgbox::vbCancel, QMessageBox::RejectRole}};
      break;
    case msgbox::vbAbortRetryIgnore:
      list = {{"中止", msgbox::vbAbort, QMessageBox::RejectRole},
              {"再試行", msgbox::vbRetry, QMessageBox::AcceptRole},
              {"無視", msgbox::vbIgnore, QMessageBox::AcceptRole}};
      break;
    case msgbox::vbYesNoCancel:
      list = {{"はい", msgbox::vbYes, QMessageBox::YesRole},
              {"いいえ", msgbox::vbNo, QMessageBox::NoRole},
              {"キャンセル", msgbox::vbCancel, QMessageBox::RejectRole}};
      break;
    case msgbox::vbYesNo:
      list = {{"はい", msgbox::vbYes, QMessageBox::YesRole}, {"いいえ", msgbox::vbNo, QMessageBox::NoRole}};
      break;
    case msgbox::vbRetryCancel:
      list = {{"再試行", msgbox::vbRetry, QMessageBox::AcceptRole},
              {"キャンセル", msgbox::vbCancel, QMessageBox::RejectRole}};
      break;
    default: list = {{"OK", msgbox::vbOK, QMessageBox::AcceptRole}};
  }
  QList<QPushButton*> buttons;
  for (const 釦& b : list) buttons << box.addButton(QString::fromUtf8(b.caption), b.role);
  const int def = qBound(0, r.既定ボタン(), int(buttons.size()) - 1);
  box.setDefaultButton(buttons[def]);
  // Esc answers the cancel button where there is one, as the platform did;
  // a box with only OK answers OK.
  const int cancelIndex = [&] {
    for (int i = 0; i < list.size(); ++i)
      if (list[i].result == msgbox::vbCancel) return i;
    return list.size() == 1 ? 0 : -1;
  }();
  if (cancelIndex >= 0) box.setEscapeButton(buttons[cancelIndex]);
  // The window manager shortens a title wider than the box; a short message
  // keeps the box as wide as its title beside the title bar's buttons.
  if (auto* g = qobject_cast<QGridLayout*>(box.layout())) {
    QFont 太 = box.font();
    太.setBold(true);
    const int 幅 = QFontMetrics(太).horizontalAdvance(box.windowTitle()) + 題名棒の余白;
    g->addItem(new QSpacerItem(幅, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), g->rowCount(), 0, 1, g->columnCount());
  }
  if (r.アイコン() == msgbox::vbCritical || r.アイコン() == msgbox::vbExclamation) QApplication::beep();
  box.exec();
  for (int i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return list[i].result;
  // Closed without a button: the cancel answer where there is one.
  return cancelIndex >= 0 ? list[cancelIndex].result : list.last().result;
}

}  // namespace

namespace widgets_layers {
void 導入() {
  opening_window::見張り開始();
  focused_button::全窓に導入();
  msgbox::設定(表示);
  beep::音設定([] { QApplication::beep(); });
  dialogs::導入Widgets();
}
}  // namespace widgets_layers
