/*
 * Tells the user of a changed code, trimming only 元 so its blank padding is not taken for a
 * change.
 */
#include "masters/taken_code.h"

#include "platform/msgbox.h"

void 別コード通知(const QString& 元, const QString& 新) {
  if (新.isEmpty() || 元.trimmed() == 新) return;
  msgbox::MsgBox(QStringLiteral("コード [ ") + 元.trimmed() + QStringLiteral(" ] は 他の端末で 登録されたので\r\rコード [ ") +
                     新 + QStringLiteral(" ] で 登録しました"),
                 msgbox::vbOKOnly + msgbox::vbInformation);
}
