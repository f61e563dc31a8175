#include "masters/ui/product_entry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringList>

#include "common/byte_width.h"
#include "common/text_helpers.h"
#include "platform/format.h"
#include "platform/msgbox.h"

using msgbox::MsgBox;
using msgbox::vbOKOnly;

namespace 商品欄 {

double 値(const QString& 文字列) {
  QString t = 文字列;
  return FUNコンマ除去数値(t);
}

QString バイト切詰め(const QString& 文字列, int n) {
  QString r;
  for (QChar c : 文字列) {
    if (FUNバイト長(r + c) > n) break;
    r += c;
  }
  return r;
}

void 区分欄補正(QComboBox* c, bool 記録) {
  const QString t = c->currentText().trimmed();
  if (t.isEmpty() || t == QStringLiteral("0")) c->setEditText(記録 ? QStringLiteral("不要") : 管理しない);
  else if (t == QStringLiteral("1")) c->setEditText(記録 ? QStringLiteral("要") : 管理する);
}

bool 区分欄点検(QComboBox* c, bool 記録, int 形式) {
  const QString t = c->currentText().trimmed();
  const QStringList 可 = 記録 ? QStringList{"0", "1", "不要", "要", ""} : QStringList{"0", "1", 管理しない, 管理する, ""};
  if (可.contains(t)) return true;
  MsgBox(記録 ? QStringLiteral("「0」か「不要」　又は　 「1」か「要」 で記入して下さい ")
              : QStringLiteral("「0」か「在庫管理しない」　又は　 「1」か「在庫管理する」 で記入して下さい "),
         形式);
  c->setEditText({});
  c->setFocus();
  return false;
}

void ポイント点検(QLineEdit* 欄) {
  const QString t = 欄->text();
  double v = 0;
  const bool 数 = vb::IsNumeric(t, &v);
  if (!t.trimmed().isEmpty() && !数) {
    MsgBox(QStringLiteral("数字で入力してください"), vbOKOnly);
    欄->setFocus();
    return;
  }
  if (t.size() > 10) {
    MsgBox(QStringLiteral("数字が大き過ぎます"), vbOKOnly);
    欄->setFocus();
    return;
  }
  if (数 && v < 0) {
    MsgBox(QStringLiteral("入力間違い"), vbOKOnly);
    欄->setFocus();
    return;
  }
  if (数) 欄->setText(vb::Format(v, QStringLiteral("#,#")));
}

}  // namespace 商品欄
