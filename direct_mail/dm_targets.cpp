#include "direct_mail/dm_targets.h"

#include <QRegularExpression>

#include "common/dates.h"
#include "common/globals.h"
#include "common/settings.h"
#include "customers/saved_lists.h"
#include "masters/list_table_names.h"
#include "platform/db.h"
#include "platform/format.h"

namespace {

QString 引用(const QString& 名) { return db::識別子(名); }

bool クライアント() { return 運用形態 == QStringLiteral("クライアント"); }

}  // namespace

QString DMリスト表(const QString& リスト名) {
  const QString 名 = リスト名.trimmed();
  // The built-in list bears a fixed name, so the list lookup refuses it.
  if (リスト名::照合形(名) == リスト名::照合形(QStringLiteral("全顧客"))) {
    if (FUNテーブル有無点検(QStringLiteral("全顧客")) == 0) return QStringLiteral("全顧客");
  } else {
    const QString 表 = リスト名::リスト実表(名);
    if (!表.isEmpty()) return 表;
  }
  throw db::DbError(db::ErrorKind::Other, 0, QStringLiteral("抽出済みファイル [ %1 ] が 有りません").arg(名));
}

std::vector<印刷対象者> 印刷対象者算出(const QString& リスト名, bool 宛名専用, DM並び 並び) {
  const QString 区分 = FUN抽出区分取得(リスト名);
  const QString L = 引用(DMリスト表(リスト名));
  const bool 家族 = !宛名専用 && 区分 == QStringLiteral("顧客家族");
  QString sql;
  QVariantList 値;
  const QString 担当 = クライアント() ? QStringLiteral(" AND T.担当ID = ?") : QString();
  if (クライアント()) 値 << QString::number(本機担当ID);
  if (宛名専用) {
    // One target per marked customer: the register's rows of the customers
    // the list marks, so no row of the list is compared with another.
    sql = "SELECT T.顧客ID, T.氏名 FROM MT_顧客台帳 AS T WHERE T.顧客ID IN (SELECT 顧客ID FROM " + L +
          " WHERE 抽出個人 = 1)" + 担当;
  } else {
    sql = QString("SELECT T.顧客ID, ") +
          (家族 ? "substr(T.氏名, 1, instr(T.氏名, ' ')) || ifnull(L.名前, '')" : "NULL") +
          ", L.ID2 FROM " + L + " AS L, MT_顧客台帳 AS T WHERE L.抽出個別 = 1 AND T.顧客ID = L.顧客ID" + 担当;
  }
  switch (並び) {
    case DM並び::訪問順: sql += " ORDER BY T.訪問順"; break;
    case DM並び::アイウエオ順: sql += " ORDER BY T.顧客かな名"; break;
    case DM並び::購入額順:
      if (宛名専用) break;  // the screen never offers it there
      if (区分 == QStringLiteral("買上累計")) sql += " ORDER BY Val(L.お買上累計) DESC";
      else if (区分 == QStringLiteral("クレジット")) sql += " ORDER BY L.商品価格 DESC";
      else sql += " ORDER BY Val(L.購入価格) DESC";
      break;
    case DM並び::無し: break;
  }
  static const QString 一 = QStringLiteral("1"), 無し = QStringLiteral("無し");
  std::vector<印刷対象者> 表;
  db::Query q(共通接続, sql, 値);
  while (q.next()) {
    印刷対象者 t;
    t.連番 = QString::number(qint64(表.size()) + 1);
    t.抽出値 = 一;  // only marked rows are selected
    t.顧客ID = q.text(0).trimmed();
    if (宛名専用) {
      t.氏名 = q.text(1).trimmed();
    } else {
      t.ID2 = q.text(2);
      t.氏名 = 家族 ? q.text(1).trimmed() : 無し;
    }
    表.push_back(std::move(t));
  }
  return 表;
}

int32_t DM総頁数(int64_t n, int64_t 頁当たり) {
  if (n <= 0 || 頁当たり <= 0) return 1;
  return int32_t((n + 頁当たり - 1) / 頁当たり);
}

int32_t FUN次開始値算出(int32_t 頁, int32_t N, int32_t L) {
  if (頁 <= 0) return 0;
  const int64_t 前 = int64_t(頁) * L;
  return 前 <= N ? int32_t(前) : N + 1;
}

bool DM読込み選択(bool 宛名専用, const QString& 区分, DM読込み& 読込み) {
  if (宛名専用) {
    読込み = DM読込み::宛名印刷用;
    return true;
  }
  static const std::pair<const char*, DM読込み> 表[] = {
      {"買上累計", DM読込み::お買上額}, {"クレジット", DM読込み::クレジット}, {"購入記録", DM読込み::購入記録},
      {"保有記録", DM読込み::保有記録}, {"顧客家族", DM読込み::家族名},     {"顧客基本", DM読込み::基本抽出}};
  for (const auto& [k, v] : 表)
    if (区分 == QString::fromUtf8(k)) {
      読込み = v;
      return true;
    }
  return false;
}

namespace {

struct 列定義 {
  QString 式;
  QString 見出し;
  int 金額 = 0;  // formatted "#,#" while the grid is filled
};

}  // namespace

DM格子 DM格子読込み(DM読込み 読込み, const QString& リスト名, DM並び 並び, int16_t& 不具合) {
  DM格子 g;
  const bool 宛名 = 読込み == DM読込み::宛名印刷用;
  std::vector<列定義> 列;
  QString 金額順;
  int 日付列 = 0;  // grid column shown as an era date
  bool 年月列 = false;
  const auto 主 = [&](const QString& 名前式) {
    列.push_back({宛名 ? "T.顧客ID" : "L.ID2", 宛名 ? "顧客ID" : "ID2"});
    列.push_back({宛名 ? "L.抽出個人" : "L.抽出個別", 宛名 ? "抽出個人" : "抽出個別"});
    列.push_back({"T.顧客ID", "顧客ID"});
    列.push_back({名前式, "氏名"});
  };
  switch (読込み) {
    case DM読込み::保有記録:
    case DM読込み::購入記録:
      主("T.氏名");
      列.push_back({"L.品名", "品名"});
      列.push_back({"L.分類1名", 分類1見出し});
      列.push_back({"L.購入年月日", "購入年月日"});
      列.push_back({"L.購入価格", "購入価格", 1});
      列.push_back({"L.分類2名", 分類2見出し});
      列.push_back({"T.客層", "客層"});
      g.幅 = {600, 0, 0, 800, 1500, 2000, 1000, 1000, 1000, 1000, 600};
      g.揃え = {{8, 8}};
      金額順 = "Val(L.購入価格) DESC";
      日付列 = 7;
      break;
    case DM読込み::お買上額: {
      主("T.氏名");
      列.push_back({"L.お買上累計", "お買上累計", 1});
      列.push_back({"L.ポイント数", "ﾎﾟｲﾝﾄ数", 1});
      列.push_back({"T.新住所", "新住所"});
      列.push_back({"T.顧客かな名", "顧客かな名"});
      列.push_back({"T.訪問順", "訪問順"});
      const double P = FUN設定値読込み(QStringLiteral("ポイント利用有無")).trimmed() == QStringLiteral("有") ? 1000 : 0;
      g.幅 = {600, 0, 0, 800, 1500, 1200, P, 3500, 1500, 700};
      g.揃え = {{5, 8}, {6, 8}};
      金額順 = "L.お買上累計 DESC";
      break;
    }
    case DM読込み::クレジット:
      主("T.氏名");
      列.push_back({"L.品名", "品名"});
      列.push_back({"L.品種", 分類1見出し});
      列.push_back({"L.支払方式", "支払方式"});
      列.push_back({"L.商品価格", "商品価格", 1});
      列.push_back({"L.支払総額", "支払総額", 1});
      for (const char* c : {"支払回数", "初回金", "月々払い額", "ボーナス額", "開始年月", "終了年月", "ボーナス月１",
                            "ボーナス月２"})
        列.push_back({"L." + 引用(QString::fromUtf8(c)), QString::fromUtf8(c)});
      g.幅 = {600, 0, 0, 800, 1500, 2000};
      for (int c = 6; c <= 17; ++c) g.幅.push_back(1000);
      g.揃え = {{8, 8}, {9, 8}, {16, 8}, {17, 8}};
      金額順 = "L.商品価格 DESC";
      年月列 = true;
      break;
    case DM読込み::家族名:
    case DM読込み::基本抽出:
    case DM読込み::宛名印刷用:
      主(読込み == DM読込み::家族名 ? "substr(T.氏名, 1, instr(T.氏名, ' ')) || ifnull(L.名前, '')" : "T.氏名");
      列.push_back({"T.新住所", "住所"});
      列.push_back({"T.郵便番号", "郵便番号"});
      列.push_back({"T.顧客かな名", "顧客かな名"});
      列.push_back({"T.訪問順", "訪問順"});
      if (宛名) 列.push_back({"T.客層", "客層"});
      g.幅 = {600, 0, 0, 800, 1500, 3500, 1000, 1500, 700, 700};
      g.揃え = {{5, 1}, {6, 1}};
      break;
  }
  g.購入額順可 = !金額順.isEmpty();
  QStringList 選択;
  for (const 列定義& c : 列) {
    g.見出し << c.見出し;
    選択 << c.式;
  }
  QString sql;
  QVariantList 値;
  try {
    sql = QString(宛名 ? "SELECT DISTINCT " : "SELECT ") + 選択.join(", ") + " FROM " +
          引用(DMリスト表(リスト名)) + " AS L, MT_顧客台帳 AS T WHERE T.顧客ID = L.顧客ID";
  } catch (const db::DbError&) {
    if (宛名) throw;
    不具合 = 1;
    return g;
  }
  if (クライアント()) {
    sql += " AND T.担当ID = ?";
    値 << QString::number(本機担当ID);
  }
  if (並び == DM並び::訪問順) sql += " ORDER BY T.訪問順";
  else if (並び == DM並び::アイウエオ順) sql += " ORDER BY T.顧客かな名";
  else if (並び == DM並び::購入額順 && g.購入額順可) sql += " ORDER BY " + 金額順;
  try {
    db::Query q(共通接続, sql, 値);
    while (q.next()) {
      QStringList r;
      for (int i = 0; i < int(列.size()); ++i) {
        QString v = q.text(i);
        if (列[size_t(i)].金額) v = q.isNull(i) ? QString() : vb::Format(q.number(i), QStringLiteral("#,#"));
        r << v;
      }
      if (日付列) {
        QString d = r[日付列 - 1];
        const QString e = FUN日付入力変換(d, QStringLiteral("g ee mm dd"));
        r[日付列 - 1] = e == QStringLiteral("エラー") ? QString() : e;
      }
      if (年月列)
        for (int c : {14, 15}) {
          // A stored month ("2024/01") reads as its first day.
          static const QRegularExpression 年月(QStringLiteral("^\\s*\\d{4}/\\d{1,2}\\s*$"));
          QString v = r[c - 1];
          if (年月.match(v).hasMatch()) v = v.trimmed() + "/01";
          r[c - 1] = FUN日付変換(v, QStringLiteral("g ee mm"), 日付エラー文);
        }
      g.行.push_back(std::move(r));
    }
  } catch (const db::DbError&) {
    if (宛名) throw;
    不具合 = 1;
    g.行.clear();
  }
  return g;
}

void 宛名印刷用住所氏名取得(const QString& 顧客ID, QString& 氏名, QString& 住所, QString& 郵便番号) {
  氏名.clear();
  住所.clear();
  QString 番号;
  db::Query q(共通接続, "SELECT 氏名, 新住所, 郵便番号 FROM MT_顧客台帳 WHERE 顧客ID = ?", {顧客ID});
  if (q.next()) {
    氏名 = q.text(0);
    住所 = q.text(1);
    番号 = q.text(2);
  }
  // The last four characters, also where they reach into the first three.
  郵便番号 = 番号.left(3) + "-" + 番号.right(4);
}

int DM抽出切替(const QString& リスト名, bool 宛名専用, const QString& 顧客ID, const QString& 行キー) {
  const QString L = 引用(DMリスト表(リスト名));
  if (宛名専用)
    db::exec(共通接続,
             "UPDATE " + L + " SET 抽出個人 = CASE WHEN 抽出個人 = 1 THEN 0 ELSE 1 END WHERE 顧客ID = ?", {顧客ID});
  else
    db::exec(共通接続, "UPDATE " + L + " SET 抽出個別 = CASE WHEN 抽出個別 = 1 THEN 0 ELSE 1 END WHERE ID2 = ?",
             {行キー.trimmed().toLongLong()});
  return FUN抽出値(リスト名, 宛名専用, 顧客ID, 行キー);
}

int FUN抽出値(const QString& リスト名, bool 宛名専用, const QString& 顧客ID, const QString& 行キー) {
  const QString L = 引用(DMリスト表(リスト名));
  const QVariant v = 宛名専用
                         ? db::scalar(共通接続, "SELECT DISTINCT 抽出個人 FROM " + L + " WHERE 顧客ID = ?", {顧客ID})
                         : db::scalar(共通接続, "SELECT DISTINCT 抽出個別 FROM " + L + " WHERE ID2 = ?",
                                      {行キー.trimmed().toLongLong()});
  return v.isNull() ? 0 : v.toInt();
}

void DM対象者反転(const QString& リスト名, bool 宛名専用) {
  const QString L = 引用(DMリスト表(リスト名));
  const QString 列 = 宛名専用 ? QStringLiteral("抽出個人") : QStringLiteral("抽出個別");
  QString sql = "UPDATE " + L + " SET " + 列 + " = CASE WHEN " + 列 + " = 0 THEN 1 ELSE 0 END";
  QVariantList 値;
  if (クライアント()) {
    sql += QStringLiteral(" WHERE 顧客ID IN (SELECT 顧客ID FROM MT_顧客台帳 WHERE 担当ID = ?)");
    値 << QString::number(本機担当ID);
  }
  db::exec(共通接続, sql, 値);
}
