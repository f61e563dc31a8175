#include "common/ui/product_search_keys.h"

#include <QComboBox>
#include <QLineEdit>

#include "common/ui/input_mode.h"

namespace {

// The box also shows the found product's name, so nothing it holds is
// converted: prices, quantities and codes take no input method, the name
// marks leave it open (a name may be Japanese, and Qt cannot close an input
// method), and the search reads a kana name typed in hiragana as the
// half-width katakana it is stored in (common/product_search.h).
constexpr 入力モード 数の欄 = 入力モード::直接;
constexpr 入力モード 名の欄 = 入力モード::日本語;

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
  入力モード モード = 名の欄;
  switch (キーコード) {
    case 112: 記号 = QStringLiteral("!"), モード = 名の欄; break;
    case 113: 記号 = QStringLiteral("#"), モード = 名の欄; break;
    case 114: 記号 = QStringLiteral("$"), モード = 数の欄; break;
    case 115: 記号 = QStringLiteral("&"), モード = 名の欄; break;
    case 116: 記号 = QStringLiteral("^"), モード = 数の欄; break;
    case 117: 記号 = QStringLiteral("\\"), モード = 数の欄; break;
    case 118: 記号 = QStringLiteral("?"), モード = 数の欄; break;
    default:
      欄->setCursorPosition(int(欄->text().size()));
      return;
  }
  入力モード設定(検索欄, モード);
  欄->setText(記号);
  欄->setCursorPosition(int(記号.size()));
}
