#include "masters/ui/entry_helpers.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>
#include <QWidget>
#include <cmath>

#include "common/lookups.h"
#include "common/ui/screen_place.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

namespace entry_helpers {

void 入力方式(QWidget* w, bool 有効) {
  w->setAttribute(Qt::WA_InputMethodEnabled, 有効);
  Qt::InputMethodHints h = w->inputMethodHints();
  h.setFlag(Qt::ImhPreferLatin, !有効);
  w->setInputMethodHints(h);
  if (w->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

QString 郵便番号表示(const QString& 番号) { return 番号.size() == 7 ? 番号.left(3) + "-" + 番号.right(4) : 番号; }

int16_t 整数(const QString& s) {
  double v = 0;
  if (!vb::IsNumeric(s, &v)) return 0;
  v = std::nearbyint(v);
  return v < -32768 || v > 32767 ? int16_t(0) : int16_t(v);
}

bool 範囲内整数(const QString& s) {
  double v = 0;
  return vb::IsNumeric(s, &v) && std::nearbyint(v) >= -32768 && std::nearbyint(v) <= 32767;
}

bool 担当者欄点検(const QLineEdit* w, bool 空白名は不在) {
  const QString t = w->text().trimmed();
  if (!vb::IsNumeric(t)) {
    msgbox::MsgBox("担当者コードで入力して下さい");
    return false;
  }
  const QString 名 = FUN担当者名取得(t);
  if ((空白名は不在 ? 名.trimmed() : 名).isEmpty()) {
    msgbox::MsgBox(w->text() + " の コードに 該当する 担当者は 存在しません。");
    return false;
  }
  return true;
}

bool 客層欄点検(QLineEdit* w) {
  const QString t = w->text().trimmed();
  if ((t >= "a" && t <= "z") || (t >= "A" && t <= "Z")) {
    w->setText(t.toUpper());
    return true;
  }
  msgbox::MsgBox("ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい");
  return false;
}

int 外高(QWidget* w, QWidget* 元) {
  if (w->isVisible()) return w->frameGeometry().height();
  return w->height() + 元->frameGeometry().height() - 元->height();
}

void 下端を揃える(QWidget* w, QWidget* 元) { w->move(w->x(), 元->frameGeometry().bottom() + 1 - 外高(w, 元)); }

void 保有画面配置(QWidget* w, QWidget* 元) {
  if (外高(w, 元) >= 元->frameGeometry().height()) screen_place::中央配置(w);
  else 下端を揃える(w, 元);
  QWidget* 主 = screen_place::親画面();
  const int 上限 = (主 ? 主->geometry().top() : 0) + screen::twipsToPixelsY(100);
  if (w->y() < 上限) w->move(w->x(), 上限);
}

}  // namespace entry_helpers
