#include "books/journal_stamp.h"

#include <QCryptographicHash>

#include "common/globals.h"
#include "platform/db.h"

namespace {

// Every table a posting writes rows of the journal into, with the column
// that names it. 税率MEMTBL has no index: it is small, one row a voucher.
struct 指紋表 {
  const char* 表;
  const char* 列;
};
constexpr 指紋表 指紋の表[] = {
    {"主仕訳", "仕訳番号"},       {"仕訳帳", "仕訳番号"},       {"商品出納帳", "仕訳番号"},
    {"商品内訳メモ", "仕訳番号"}, {"売掛元帳", "仕訳番号"},     {"買掛元帳", "仕訳番号"},
    {"購入記録", "仕訳番号"},     {"クレジット欄", "仕訳番号"}, {"税率MEMTBL", "仕訳番号"},
    {"バーコードラベル通常TBL", "販売時仕訳ID"},
};

QByteArray 表の指紋(const QString& 表, const QString& 列, const QString& 仕訳番号, int& 行数) {
  QCryptographicHash h(QCryptographicHash::Sha1);
  db::Query q(共通接続, QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid").arg(表, 列), {仕訳番号});
  行数 = 0;
  while (q.next()) {
    ++行数;
    for (int c = 0; c < q.columnCount(); ++c) {
      // the type and the length go in too, so no two rows hash alike by
      // running into each other
      const db::Query::Type t = q.type(c);
      QByteArray v;
      switch (t) {
        case db::Query::Type::Null: break;
        case db::Query::Type::Integer: v = QByteArray::number(q.integer(c)); break;
        case db::Query::Type::Real: v = QByteArray::number(q.number(c), 'g', 17); break;
        case db::Query::Type::Text:
        case db::Query::Type::Blob: v = q.utf8(c).toByteArray(); break;
      }
      h.addData(QByteArray::number(int(t)) + ':' + QByteArray::number(v.size()) + ':');
      h.addData(v);
    }
    h.addData(QByteArrayView("\n"));
  }
  return h.result();
}

}  // namespace

仕訳指紋 仕訳指紋読取り(const QString& 仕訳番号) {
  const db::ReadScope 読み(共通接続);
  仕訳指紋 f;
  for (const 指紋表& t : 指紋の表) {
    int 行数 = 0;
    const QString 表 = QString::fromUtf8(t.表);
    f.表.insert(表, 表の指紋(表, QString::fromUtf8(t.列), 仕訳番号, 行数));
    if (表 == QStringLiteral("主仕訳")) f.有り = 行数 > 0;
  }
  return f;
}

QStringList 指紋の違い(const 仕訳指紋& 前, const 仕訳指紋& 今) {
  QStringList 違い;
  for (const 指紋表& t : 指紋の表) {
    const QString 表 = QString::fromUtf8(t.表);
    if (前.表.value(表) != 今.表.value(表)) 違い << 表;
  }
  return 違い;
}
