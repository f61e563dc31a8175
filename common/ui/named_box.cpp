/*
 * Turns a box's text into an ID through the lookup for its kind, with one optional pick when
 * blank.
 */
#include "common/ui/named_box.h"

#include <QLineEdit>

#include "common/lookups.h"
#include "platform/msgbox.h"

std::optional<int16_t> 名指し欄を読む(QLineEdit* 欄, 名指し区分 区分, const std::function<void()>& 参照) {
  const bool 担当者 = 区分 == 名指し区分::担当者;
  const auto 名指し = [&] { return 担当者 ? 担当者の名指し(欄->text()) : 部門の名指し(欄->text()); };
  区分の名指し r;
  if (参照 && 欄->text().trimmed().isEmpty()) {
    参照();
    r = 名指し();
    // Set even after a successful pick, but shown only when r.名 is still empty.
    r.文 = 担当者 ? QStringLiteral("担当者を 設定して下さい。") : QStringLiteral("部門を 設定して下さい。");
  } else {
    r = 名指し();
  }
  if (r.名.isEmpty()) {
    msgbox::MsgBox(r.文, msgbox::vbOKOnly);
    欄->setFocus();
    欄->selectAll();
    return std::nullopt;
  }
  欄->setText(r.名);
  return r.ID;
}
