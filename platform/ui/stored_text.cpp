#include "platform/ui/stored_text.h"

#include <QLineEdit>

namespace stored_text {

void 入力上限設定(QLineEdit* 欄, int 上限) {
  欄->setMaxLength(上限);
  // An edit of a longer stored text cuts it to the limit, as a paste would be.
  QObject::connect(欄, &QLineEdit::textEdited, 欄, [欄, 上限] { 欄->setMaxLength(上限); });
  // Emptied or refilled by the screen: the next text typed is held again.
  QObject::connect(欄, &QLineEdit::textChanged, 欄, [欄, 上限](const QString& t) {
    if (t.size() <= 上限 && 欄->maxLength() != 上限) 欄->setMaxLength(上限);
  });
}

void 保存値表示(QLineEdit* 欄, const QString& 文) {
  if (文.size() > 欄->maxLength()) 欄->setMaxLength(int(文.size()));
  欄->setText(文);
}

}  // namespace stored_text
