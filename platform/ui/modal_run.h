#pragma once
// QDialog::exec() deletes a dialog that goes when it closes
// (WA_DeleteOnClose) before it returns, so a procedure that runs its own
// dialog and then hands back what was chosen would read a freed window.
// 実行 runs the dialog modal and lets it go only once control is back in
// the event loop: its own procedure and its caller read it first.
#include <QDialog>
#include <QPointer>

namespace modal_run {

// The dialog's modal run (QDialog's own, past any override of exec).
inline int 実行(QDialog* 画面) {
  const QPointer<QDialog> 生存 = 画面;
  const bool 破棄 = 画面->testAttribute(Qt::WA_DeleteOnClose);
  画面->setAttribute(Qt::WA_DeleteOnClose, false);
  const int r = 画面->QDialog::exec();
  if (破棄 && 生存) 画面->deleteLater();
  return r;
}

}  // namespace modal_run
