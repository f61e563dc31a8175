/*
 * Holds the one table that describes the four masters and answers questions about captions and
 * columns from it. Lookups go through 分類マスター定義, and an unknown table name gives nullptr there and
 * an empty text in the callers.
 */
#include "masters/classifications.h"

#include "common/byte_width.h"
#include "common/globals.h"
#include "platform/msgbox.h"

namespace {

// The captions are held by address, so a caption loaded later is seen without touching this table.
constexpr 分類マスター 一覧[] = {
    {"MT_分類1", "分類1ID", "かな1名", "分類1名", "-----", &分類1見出し},
    {"MT_分類2", "分類2ID", "かな2名", "分類2名", "---------", &分類2見出し},
    {"MT_分類3", "分類3ID", "かな3名", "分類3名", "-----", &分類3見出し},
    {"MT_続柄", "続柄ID", "続柄かな名", "続柄名", "-------", nullptr},
};

constexpr int 漢字名最大バイト = 12;

}  // namespace

const 分類マスター* 分類マスター定義(const QString& 表名) {
  for (const 分類マスター& m : 一覧)
    if (表名 == QString::fromUtf8(m.表名)) return &m;
  return nullptr;
}

QString FUNマスター名取得(const QString& 表名) {
  const 分類マスター* m = 分類マスター定義(表名);
  if (!m) return {};
  return m->見出し ? *m->見出し : QStringLiteral("続き柄");
}

QString FUNフィールド名の取得(const QString& 表名, const QString& 区分) {
  const 分類マスター* m = 分類マスター定義(表名);
  if (!m) return {};
  if (区分 == QStringLiteral("ID")) return QString::fromUtf8(m->ID列);
  if (区分 == QStringLiteral("かな")) return QString::fromUtf8(m->かな列);
  if (区分 == QStringLiteral("漢字")) return QString::fromUtf8(m->漢字列);
  return {};
}

int Fun漢字名チェック(const QString& 漢字名, const QString& 表名) {
  Q_UNUSED(表名);
  // Seven full-width characters take 14 bytes and are refused; the message halves the limit to
  // name six.
  if (FUNバイト長(漢字名) <= 漢字名最大バイト) return 0;
  msgbox::MsgBox(QStringLiteral("漢字名の文字数が多すぎます \r%1 文字以内の 全角文字で入力して下さい")
                     .arg(漢字名最大バイト / 2),
                 msgbox::vbOKOnly);
  return 1;
}
