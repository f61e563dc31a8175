#include "common/product_search.h"

#include "common/settings.h"

namespace {

QString 既定列() {
  const QString 値 = FUN設定値読込み(QStringLiteral("商品検索既定フィールド"));
  if (値 == u"品名") return QStringLiteral("品名");
  if (値 == u"かな名") return QStringLiteral("かな名");
  return QString();
}

// "*" after a name mark asks for names that contain the rest.
QString 含む指定(const QString& 残り) {
  if (残り.startsWith(u'*')) return u'%' + 残り.mid(1);
  return 残り;
}

}  // namespace

QString 商品検索SQL作成(QString& 検索文字列) {
  const QChar 記号 = 検索文字列.isEmpty() ? QChar() : 検索文字列[0];
  const QString 残り = 検索文字列.mid(1);
  switch (記号.unicode()) {
    case u'*': {
      const QString 列 = 既定列();  // a failed read leaves the caller's text alone
      検索文字列 = u'%' + 残り;
      return 列;
    }
    case u'!':
      検索文字列 = 含む指定(残り);
      return QStringLiteral("品名");
    case u'&':
      検索文字列 = 含む指定(残り);
      return QStringLiteral("かな名");
    case u'#':
      検索文字列 = 含む指定(残り);
      return QStringLiteral("備考");
    case u'$':
      検索文字列 = 残り;
      return QStringLiteral("売り価格");
    case u'\\':
      検索文字列 = 残り;
      return QStringLiteral("仕入単価");
    case u'^':
      検索文字列 = 残り;
      return QStringLiteral("数量");
    case u'?':
      検索文字列 = (QStringLiteral("0000") + 残り).right(4);
      return QStringLiteral("分類1ID");
    default:
      return 既定列();
  }
}
