#include "customers/inquiry_common.h"

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/print_routines.h"
#include "common/text_helpers.h"
#include "platform/format.h"
#include "platform/printing.h"

namespace 問合せ {

bool クライアント運用() { return 運用形態 == QStringLiteral("クライアント"); }

void 群条件(QStringList& 条件, QVariantList& 値, const QString& 列, const std::array<QString, 3>& 群) {
  QStringList 印;
  for (const QString& c : 群) {
    if (c.isEmpty()) continue;
    印 << QStringLiteral("?");
    値 << c;
  }
  if (!印.isEmpty()) 条件 << 列 + QStringLiteral(" IN (") + 印.join(", ") + QStringLiteral(")");
}

void 顧客商品条件(QStringList& 条件, QVariantList& 値, const QString& 対象, const QString& 別名,
               const std::array<QString, 3>& 客層, const std::array<QString, 3>& 地区,
               const std::array<QString, 3>& 分類1, const std::array<QString, 3>& 分類2, const QString& 品名型,
               bool 逃がし有り) {
  if (対象 == QStringLiteral("全顧客")) {
    条件 << QStringLiteral("K.顧客ID <> '100000'");
  } else {
    条件 << QStringLiteral("K.顧客ID = ?");
    値 << 対象;
  }
  if (クライアント運用()) {
    条件 << QStringLiteral("K.担当ID = ?");
    値 << QString::number(本機担当ID);
  }
  群条件(条件, 値, QStringLiteral("K.客層"), 客層);
  群条件(条件, 値, QStringLiteral("K.地区ID"), 地区);
  群条件(条件, 値, 別名 + QStringLiteral(".分類1ID"), 分類1);
  群条件(条件, 値, 別名 + QStringLiteral(".分類2ID"), 分類2);
  if (!品名型.isEmpty()) {
    条件 << 別名 + (逃がし有り ? QStringLiteral(".品名 LIKE ? ESCAPE '\\'") : QStringLiteral(".品名 LIKE ?"));
    値 << 品名型;
  }
}

QString 抽出並び句(const QString& 別名) {
  return QStringLiteral("K.訪問順, K.顧客ID, K.氏名, K.新住所, K.締日, K.rowid, %1.分類1ID, %1.購入年月日, %1.rowid")
      .arg(別名);
}

QString 名前欄(const QString& 氏名) {
  // No character takes more than two bytes: a short name needs no count.
  if (氏名.size() <= 20) return 氏名;
  return FUNバイト長(氏名) > 40 ? 氏名.left(20) : 氏名;
}

保有行 客名行(const QString& 顧客ID, const QString& 氏名, const QString& 客層) {
  保有行 k;
  k.セル[0] = 顧客ID.left(25);
  k.セル[1] = 名前欄(氏名).left(25);
  k.セル[2] = 客層.left(25);
  k.色 = 保有客色;
  k.区分 = QStringLiteral("客名");
  return k;
}

QString 和暦日付表::operator()(const QString& 元) {
  auto it = 済み_.constFind(元);
  if (it == 済み_.cend()) {
    QString d = 元;
    const QString e = FUN日付入力変換(d, QStringLiteral("g ee mm dd"));
    it = 済み_.insert(元, e == QStringLiteral("エラー") ? QString() : e);
  }
  return *it;
}

void 一覧頁見出し(printing::キャンバス& p, const QString& 表題, const QString& 題名, int& 頁番号,
              std::initializer_list<std::pair<int, QString>> 列) {
  ++頁番号;
  using printing::行末;
  p.Print(表題 + QStringLiteral("  [ ") + 題名 + QStringLiteral(" ]"), 行末::継続);
  p.Tab(90);
  p.Print(QStringLiteral("P [ ") + vb::Format(vb::Format(double(頁番号), QStringLiteral("#,#")), QStringLiteral("@@@")) +
          QStringLiteral(" ]"));
  for (auto it = 列.begin(); it != 列.end(); ++it) {
    p.Tab(it->first);
    p.Print(it->second, it + 1 == 列.end() ? 行末::改行 : 行末::継続);
  }
  p.Print(QString(100, u'-'));
}

bool 商品行印字(printing::キャンバス& p, const QString& 分類1名, const QString& 品名, const QString& 日付,
             const std::optional<QString>& 数, const QString& 価格, const QString& 末欄, int16_t 末幅) {
  using printing::行末;
  int16_t 区分1 = 0, 区分2 = 0, 区分3 = 0;
  int16_t 幅1 = 14, 幅2 = 24;
  p.Tab(22);
  枠内印字(分類1名, p.CurrentX, p.CurrentY, 区分1, 幅1, 12, p);
  p.Tab(35);
  枠内印字(品名, p.CurrentX, p.CurrentY, 区分2, 幅2, 20, p);
  p.Tab(57);
  p.Print(vb::Format(日付, QStringLiteral("@@@@@@@@@@")), 行末::継続);
  if (数) {
    p.Tab(71);
    p.Print(vb::Format(*数, QStringLiteral("@@@@")), 行末::継続);
  }
  p.Tab(76);
  p.Print(vb::Format(価格, QStringLiteral("@@@@@@@@@@")), 行末::継続);
  p.Tab(88);
  枠内印字(末欄, p.CurrentX, p.CurrentY, 区分3, 末幅, 12, p);
  p.Print();
  const bool 二行 = 区分1 == 2 || 区分2 == 2 || 区分3 == 2;
  if (二行) p.Print();
  return 二行;
}

int 行位置(const printing::キャンバス& p) { return int(p.CurrentY / 202); }

void 客名行出力(printing::キャンバス& p, const QString& 顧客ID, const QString& 氏名, const QString& 客層, bool 継続) {
  using printing::行末;
  p.Print(継続 ? QStringLiteral("←←←") : 顧客ID, 行末::継続);
  p.Tab(8);
  QString 名 = 氏名;
  double 戻X, 戻Y;
  if (FUNバイト長(名) <= 12) {
    p.Print(名, 行末::継続);
    戻X = p.CurrentX;
    戻Y = p.CurrentY;
  } else {
    if (FUNバイト長(名) > 16) 名 = 名.left(16);
    戻X = p.CurrentX;
    戻Y = p.CurrentY;
    const double 元 = p.FontSize;
    p.FontSize = 元 * 0.8;
    int16_t 幅 = 16;
    QString 前, 後;
    バイト幅分割(名, 幅, 前, 後);
    p.Print(前);
    p.CurrentX = 戻X;
    p.Print(後, 行末::継続);
    p.FontSize = 元;
  }
  p.CurrentX = 9979.2;
  p.Print(客層, 行末::継続);
  p.CurrentX = 戻X;
  p.CurrentY = 戻Y;
}

}  // namespace 問合せ
