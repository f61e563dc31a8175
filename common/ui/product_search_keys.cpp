#include "common/ui/product_search_keys.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QLineEdit>

namespace {

// Input-method modes as the boxes numbered them.
constexpr int IME_オフ = 2;
constexpr int IME_半角カナ = 6;

// Qt has no katakana hint: "half-width katakana" turns the input method on
// and lets it keep its own mode, "off" disables it on the box.
void 入力方式設定(QWidget* w, int モード) {
  const bool 有効 = モード != IME_オフ;
  w->setAttribute(Qt::WA_InputMethodEnabled, 有効);
  Qt::InputMethodHints h = w->inputMethodHints();
  h.setFlag(Qt::ImhPreferLatin, !有効);
  w->setInputMethodHints(h);
}

void 入力方式(QWidget* 検索欄, int モード) {
  入力方式設定(検索欄, モード);
  if (auto* c = qobject_cast<QComboBox*>(検索欄); c && c->lineEdit()) 入力方式設定(c->lineEdit(), モード);
  if (検索欄->hasFocus()) QGuiApplication::inputMethod()->update(Qt::ImEnabled | Qt::ImHints);
}

QLineEdit* 文字欄(QWidget* 検索欄) {
  if (auto* e = qobject_cast<QLineEdit*>(検索欄)) return e;
  if (auto* c = qobject_cast<QComboBox*>(検索欄)) return c->lineEdit();
  return nullptr;
}

}  // namespace

int16_t 機能キーコード(int qtキー) {
  if (qtキー >= Qt::Key_F1 && qtキー <= Qt::Key_F12) return int16_t(112 + (qtキー - Qt::Key_F1));
  return 0;
}

void 検索記号設定(QWidget* 検索欄, int16_t& キーコード) {
  QLineEdit* 欄 = 文字欄(検索欄);
  if (!欄) return;  // a combo box without a text part has nothing to mark
  QString 記号;
  int モード = 0;
  switch (キーコード) {
    case 112: 記号 = QStringLiteral("!"), モード = IME_オフ; break;
    case 113: 記号 = QStringLiteral("#"), モード = IME_半角カナ; break;
    case 114: 記号 = QStringLiteral("$"), モード = IME_オフ; break;
    case 115: 記号 = QStringLiteral("&"), モード = IME_半角カナ; break;
    case 116: 記号 = QStringLiteral("^"), モード = IME_オフ; break;
    case 117: 記号 = QStringLiteral("\\"), モード = IME_オフ; break;
    case 118: 記号 = QStringLiteral("?"), モード = IME_オフ; break;
    default:
      欄->setCursorPosition(int(欄->text().size()));
      return;
  }
  入力方式(検索欄, モード);
  欄->setText(記号);
  欄->setCursorPosition(int(記号.size()));
}
