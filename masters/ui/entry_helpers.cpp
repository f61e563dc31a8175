/*
 * Widgets are made and placed in twips through control_array, while windows are moved in pixels,
 * so the two unit systems meet in the centring and placement functions. The box checks show their
 * own message and return false, leaving the focus to the caller.
 */
#include "masters/ui/entry_helpers.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "common/lookups.h"
#include "common/ui/input_mode.h"
#include "common/ui/screen_place.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/postal_dictionary_dialogs.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"

namespace entry_helpers {

QString 郵便番号表示(const QString& 番号) { return 番号.size() == 7 ? 番号.left(3) + "-" + 番号.right(4) : 番号; }

// 番号 is a by-value copy, so the caller gets a code only through the return value. The right button
// ignores 辞書.
QString 郵便番号選択(const QString& 種別, Qt::MouseButton ボタン, QString 番号, QString& 住所, bool 辞書) {
  if (ボタン == Qt::RightButton) {
    beep::鳴らす();
    return PostalCodePicker::Fun郵便番号_選択(種別, 住所).trimmed();
  }
  if (!辞書) return {};
  PostalDictionaryDialog::住所取得_2(番号, 住所);
  return 番号;
}

QLabel* ラベル作成(QWidget* 親, const QString& 名前, const QString& 表示, const QRectF& r) {
  auto* l = new QLabel(表示, 親);
  l->setObjectName(名前);
  control_array::配置(l, r);
  return l;
}

QLineEdit* 欄作成(QWidget* 親, const QString& 名前, const QRectF& r, const QString& 説明, QObject* 監視) {
  auto* e = new QLineEdit(親);
  e->setObjectName(名前);
  e->setToolTip(説明);
  control_array::配置(e, r);
  e->installEventFilter(監視);
  return e;
}

QPushButton* ボタン作成(QWidget* 親, const QString& 名前, const QString& 表示, const QRectF& r, const QString& 説明,
                        bool Enterで押す) {
  auto* b = new QPushButton(表示, 親);
  b->setObjectName(名前);
  b->setToolTip(説明);
  // Set explicitly because Qt makes buttons inside a dialog auto-default, and Enter would then
  // press them.
  b->setAutoDefault(Enterで押す);
  control_array::配置(b, r);
  return b;
}

void 枠を中央に(QWidget* 窓, QWidget* 枠) {
  const double 幅 = screen::pixelsToTwipsX(窓->frameGeometry().width());
  const double 高 = screen::pixelsToTwipsY(窓->frameGeometry().height());
  // The frame sits 100 twips left of and 200 above the centre, never below zero. A window 9000
  // wide with a frame of 5000 gives (9000 - 5000) / 2 - 100 = 1900.
  const QRectF f = control_array::配置値(枠);
  control_array::配置(枠, {std::max(0.0, (幅 - f.width()) / 2 - 100), std::max(0.0, (高 - f.height()) / 2 - 200),
                           f.width(), f.height()});
}

int16_t 整数(const QString& s) {
  double v = 0;
  if (!vb::IsNumeric(s, &v)) return 0;
  // Rounding comes before the range test, and halves go to the even number: 2.5 gives 2, and
  // 32767.5 becomes 32768 and so gives 0. Use 範囲内整数 to tell a typed 0 from a refused text.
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
  // The borrowed frame is 元's outer height less its inner one: 400 inside with 630 and 600 gives
  // 430.
  return w->height() + 元->frameGeometry().height() - 元->height();
}

// QRect::bottom() is top + height - 1, hence the 1 added back.
void 下端を揃える(QWidget* w, QWidget* 元) { w->move(w->x(), 元->frameGeometry().bottom() + 1 - 外高(w, 元)); }

void 保有画面配置(QWidget* w, QWidget* 元) {
  if (外高(w, 元) >= 元->frameGeometry().height()) screen_place::中央配置(w);
  else 下端を揃える(w, 元);
  QWidget* 主 = screen_place::主画面();
  const int 上限 = (主 ? 主->geometry().top() : 0) + screen::twipsToPixelsY(100);
  if (w->y() < 上限) w->move(w->x(), 上限);
}

}  // namespace entry_helpers
