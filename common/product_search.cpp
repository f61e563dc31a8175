#include "common/product_search.h"

#include "common/half_width_kana.h"
#include "common/settings.h"
#include "common/text_helpers.h"

namespace {

QString 既定列() {
  const QString 値 = FUN設定値読込み(QStringLiteral("商品検索既定フィールド"));
  if (値 == u"品名") return QStringLiteral("品名");
  if (値 == u"かな名") return QStringLiteral("かな名");
  return QString();
}

// "*" after a name mark asks for names that contain the rest.
QString 含む指定(const QString& 残り) {
  if (残り.startsWith(u'*') || 残り.startsWith(u'＊')) return u'%' + 残り.mid(1);
  return 残り;
}

// A kana name is stored in half-width katakana; an input method gives
// hiragana or full-width katakana.
QString 列の形(const QString& 列, const QString& 文字列) {
  return 列 == u"かな名" ? FUN読み検索形(文字列) : 文字列;
}

}  // namespace

QChar 商品検索記号(const QString& 文字列) {
  if (文字列.isEmpty()) return {};
  QChar c = FUN半角英数変換(文字列.left(1))[0];
  // The JIS keyboard's yen key stands where "\" is: it gives "¥", and an
  // input method "￥".
  if (c == u'\u00A5' || c == u'\uFFE5') c = u'\\';
  return QStringView(u"*!&#$\\^?").contains(c) ? c : QChar();
}

QString 商品検索SQL作成(QString& 検索文字列) {
  const QChar 記号 = 商品検索記号(検索文字列);
  const QString 残り = 検索文字列.mid(1);
  // Prices, quantities and codes typed in full width read as half-width.
  const QString 数 = FUN半角英数変換(残り);
  switch (記号.unicode()) {
    case u'*': {
      const QString 列 = 既定列();  // a failed read leaves the caller's text alone
      検索文字列 = u'%' + 列の形(列, 残り);
      return 列;
    }
    case u'!':
      検索文字列 = 含む指定(残り);
      return QStringLiteral("品名");
    case u'&':
      検索文字列 = 列の形(QStringLiteral("かな名"), 含む指定(残り));
      return QStringLiteral("かな名");
    case u'#':
      検索文字列 = 含む指定(残り);
      return QStringLiteral("備考");
    case u'$':
      検索文字列 = 数;
      return QStringLiteral("売り価格");
    case u'\\':
      検索文字列 = 数;
      return QStringLiteral("仕入単価");
    case u'^':
      検索文字列 = 数;
      return QStringLiteral("数量");
    case u'?':
      検索文字列 = (QStringLiteral("0000") + 数).right(4);
      return QStringLiteral("分類1ID");
    default: {
      const QString 列 = 既定列();
      検索文字列 = 列の形(列, 検索文字列);
      return 列;
    }
  }
}
