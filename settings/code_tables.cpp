#include "settings/code_tables.h"

#include "common/globals.h"
#include "common/lookups.h"
#include "platform/msgbox.h"

using namespace msgbox;

namespace {

const QList<小区分表定義>& 定義一覧() {
  static const QList<小区分表定義> t = {
      {"担当者", "担当ID", "担当者名", "担当者", "担当者 の 登録", "担当ID", "担当者名", true, 62},
      {"部門A", "部門ID", "部門名", "部門", "部門 の 登録", "部門ID", "部門名", true, 128},
      {"地区TBL", "地区ID", "地区名", "地区", "地区 の 登録", "地区ID", "地区名", false, 137},
      {"単位TBL", "単位ID", "単位名", "単位", "単位 の 登録", "単位ID", "単位名", false, 133},
      {"課税区分TBL", "区分ID", "区分名", "課税区分", "課税区分 の 登録", "区分ID", "区分名", false, 148},
  };
  return t;
}

bool 表示印(const QVariant& 予備) { return 予備.isNull() || 予備.toString().trimmed() != "0"; }

}  // namespace

std::optional<小区分表定義> 小区分表定義取得(const QString& 表名) {
  for (const auto& d : 定義一覧())
    if (d.表名 == 表名) return d;
  return std::nullopt;
}

QString 小区分表::FUN最大番号設定() const {
  const QVariant m = db::scalar(共通接続, "SELECT max(CAST(" + d_.ID列 + " AS INTEGER)) FROM " + d_.表名);
  if (!m.isValid() || m.isNull()) return "1";
  return QString::number(m.toLongLong() + 1);
}

QString 小区分表::FUN漢字名(int16_t ID) const {
  if (d_.表名 == "担当者") return FUN担当者名取得(ID);
  if (d_.表名 == "部門A") return FUN部門名取得(int(ID));
  if (d_.表名 == "地区TBL") return FUN地区名取得(ID);
  const QVariant v = db::scalar(共通接続, "SELECT " + d_.名前列 + " FROM " + d_.表名 + " WHERE " + d_.ID列 + " = ?", {ID});
  return v.isValid() ? v.toString() : QString();
}

int 小区分表::FUNリスト数MAX() const { return db::scalar(共通接続, "SELECT count(*) FROM " + d_.表名).toInt(); }

QList<小区分行> 小区分表::読込み(const QString& 順) const {
  QList<小区分行> rows;
  db::Query q(共通接続, "SELECT " + d_.ID列 + ", " + d_.名前列 + ", 並順, 予備 FROM " + d_.表名 + " ORDER BY " + 順);
  while (q.next()) {
    小区分行 r;
    r.ID = q.value(0).toInt();
    r.名前 = q.text(1);
    r.並順 = q.value(2).isNull() ? r.ID : q.value(2).toInt();
    r.表示 = 表示印(q.value(3));
    rows << r;
  }
  return rows;
}

QList<小区分行> 小区分表::一覧() const { return 読込み("並順, " + d_.ID列); }
QList<小区分行> 小区分表::格納順一覧() const { return 読込み("rowid"); }

bool 小区分表::保存(int16_t& 行位置, double ID, const QString& 名前, int 表示, const QString& 前の名前, bool 新規) {
  const bool 課税区分 = d_.表名 == "課税区分TBL";
  if (ID == 0 && !新規) {
    MsgBox("変更する" + d_.見出し語 + "を先に指定して下さい");
    return false;
  }
  if (名前.toUcs4().size() > 6) {
    MsgBox(" 文字数が多過ぎる(6文字以内)", vbCritical);
    return false;
  }
  if (名前.trimmed().isEmpty()) {
    MsgBox(d_.見出し語 + "名が未入力です", vbCritical);
    return false;
  }
  if (課税区分 && !新規 && (ID == 1 || ID == 2)) {
    MsgBox(前の名前 + "　は　変更出来ません");
    return false;
  }
  if (課税区分 && db::scalar(共通接続, "SELECT 1 FROM 課税区分TBL WHERE 区分名 = ? AND 区分ID <> ?", {名前, 新規 ? -1.0 : ID})
                      .isValid()) {
    MsgBox(名前 + "は　登録済みです");
    --行位置;
    return false;
  }
  db::Transaction t(共通接続);
  QVariant id = 新規 ? QVariant(FUN最大番号設定().toLongLong()) : QVariant(qint64(ID));
  const QString 印 = 表示 ? "1" : "0";
  if (!新規 && db::scalar(共通接続, "SELECT 1 FROM " + d_.表名 + " WHERE " + d_.ID列 + " = ?", {id}).isValid()) {
    db::exec(共通接続,
             "UPDATE " + d_.表名 + " SET 並順 = ?, " + d_.名前列 + " = ?, 予備 = ? WHERE " + d_.ID列 + " = ?",
             {行位置, 名前, 印, id});
  } else {
    db::exec(共通接続, "INSERT INTO " + d_.表名 + " (" + d_.ID列 + ", " + d_.名前列 + ", 並順, 予備) VALUES (?, ?, ?, ?)",
             {id, 名前, 行位置, 印});
  }
  t.commit();
  return true;
}

int 小区分表::FUN使用中有無(int ID) const {
  const QString text = QString::number(ID);
  auto 有り = [](const QString& sql, const QVariant& v) { return db::scalar(共通接続, sql, {v}).isValid(); };
  if (d_.表名 == "担当者")
    return 有り("SELECT 1 FROM MT_顧客台帳 WHERE 担当ID = ? LIMIT 1", text) ||
                   有り("SELECT 1 FROM 仕訳帳 WHERE 担当者 = ? LIMIT 1", ID)
               ? 1
               : 0;
  if (d_.表名 == "部門A") return 有り("SELECT 1 FROM 仕訳帳 WHERE 部門1 = ? LIMIT 1", ID) ? 1 : 0;
  if (d_.表名 == "地区TBL") return 有り("SELECT 1 FROM MT_顧客台帳 WHERE 地区ID = ? LIMIT 1", text) ? 1 : 0;
  if (d_.表名 == "課税区分TBL") return 有り("SELECT 1 FROM 消費税率TBL WHERE 区分ID = ? LIMIT 1", ID) ? 1 : 0;
  return 0;
}

void 小区分表::削除(int ID) {
  db::Transaction t(共通接続);
  db::exec(共通接続, "DELETE FROM " + d_.表名 + " WHERE " + d_.ID列 + " = ?", {ID});
  QList<int> ids;
  {
    db::Query q(共通接続, "SELECT " + d_.ID列 + " FROM " + d_.表名 + " ORDER BY 並順, " + d_.ID列);
    while (q.next()) ids << q.value(0).toInt();
  }
  for (int i = 0; i < ids.size(); ++i)
    db::exec(共通接続, "UPDATE " + d_.表名 + " SET 並順 = ? WHERE " + d_.ID列 + " = ?", {i + 1, ids[i]});
  t.commit();
}

bool 小区分表::削除実行(int ID) {
  if (ID == 0) {
    MsgBox("削除する " + d_.見出し語 + "を 指定して下さい");
    return false;
  }
  const QString name = FUN漢字名(static_cast<int16_t>(ID));
  if (d_.表名 == "課税区分TBL" && (name == "非課税" || name == "課税一般")) {
    MsgBox(d_.見出し語 + " [ " + name + " ]は 削除する事は 出来ません。");
    return false;
  }
  if (FUN使用中有無(ID) > 0) {
    MsgBox(d_.見出し語 + " [ " + name + " ]は 使用中につき 削除出来ません。");
    return false;
  }
  if (MsgBox("[ " + QString::number(ID) + " ： " + name + " ]の　" + d_.見出し語 + "を削除します", vbYesNo) != vbYes)
    return false;
  削除(ID);
  return true;
}

void 小区分表::並べ買え(int 元位置, int 先位置, int ID) {
  db::Transaction t(共通接続);
  if (元位置 < 先位置)
    db::exec(共通接続, "UPDATE " + d_.表名 + " SET 並順 = 並順 - 1 WHERE 並順 >= ? AND 並順 <= ?", {元位置, 先位置});
  else
    db::exec(共通接続, "UPDATE " + d_.表名 + " SET 並順 = 並順 + 1 WHERE 並順 >= ? AND 並順 <= ?", {先位置, 元位置});
  db::exec(共通接続, "UPDATE " + d_.表名 + " SET 並順 = ? WHERE " + d_.ID列 + " = ?", {先位置, ID});
  t.commit();
}

void 小区分表::表示切替(int ID, bool 現在表示) {
  db::exec(共通接続, "UPDATE " + d_.表名 + " SET 予備 = ? WHERE " + d_.ID列 + " = ?", {現在表示 ? "0" : "1", ID});
}
