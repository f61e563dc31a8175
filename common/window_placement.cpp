/*
 * Reads, writes and applies one stored row of フォーム初期値 per screen name. 読込み yields the row or
 * nothing, 復元位置 turns that result into a placement that fits its frame, and 保存 puts a placement
 * back under the same name. 小画面位置 works without the table, from the screen's name and size alone.
 * The measures pass through float in both directions, so a value is stable to about seven digits.
 */
#include "common/window_placement.h"

#include <QStringList>

#include "common/globals.h"
#include "platform/db.h"

namespace window_placement {

namespace {
double 数(const QVariant& v) { return v.isNull() ? 0.0 : double(v.toString().toFloat()); }
// Seven significant digits are what a float holds: 1234.5678 is stored as "1234.568".
QString 文(double v) { return QString::number(float(v), 'g', 7); }
}  // namespace

std::optional<フォーム位置> 読込み(const QString& FormName) {
  db::Query q(共通接続, "SELECT T, L, W, H, 表示状態 FROM フォーム初期値 WHERE FormName = ? ORDER BY rowid LIMIT 1",
              {FormName});
  if (!q.next()) return std::nullopt;
  フォーム位置 p;
  p.T = 数(q.value(0));
  p.L = 数(q.value(1));
  p.W = 数(q.value(2));
  p.H = 数(q.value(3));
  p.表示状態 = q.value(4).isNull() ? int16_t(0) : int16_t(q.value(4).toInt());
  return p;
}

void 保存(const QString& FormName, const フォーム位置& p) {
  // One transaction spans lookup, insert and update, so a new row never stays behind without its
  // values when a later statement fails.
  db::Transaction t(共通接続);
  QVariant rowid = db::scalar(共通接続, "SELECT rowid FROM フォーム初期値 WHERE FormName = ? ORDER BY rowid LIMIT 1",
                              {FormName});
  if (!rowid.isValid()) {
    db::exec(共通接続, "INSERT INTO フォーム初期値 (FormName) VALUES (?)", {FormName});
    rowid = db::scalar(共通接続, "SELECT last_insert_rowid()");
  }
  if (p.表示状態 == 2) {
    // T, L, W and H keep the last values stored for the unmaximised screen; in a new row they stay
    // Null.
    db::exec(共通接続, "UPDATE フォーム初期値 SET 表示状態 = 2 WHERE rowid = ?", {rowid});
  } else {
    db::exec(共通接続, "UPDATE フォーム初期値 SET T = ?, L = ?, W = ?, H = ?, 表示状態 = ? WHERE rowid = ?",
             {文(p.T), 文(p.L), 文(p.W), 文(p.H), p.表示状態, rowid});
  }
  t.commit();
}

void 全削除() { db::exec(共通接続, "DELETE FROM フォーム初期値"); }

フォーム位置 復元位置(const std::optional<フォーム位置>& 行, double 最小幅, double 最小高さ, const 配置条件& c) {
  フォーム位置 p;
  if (行) {
    p = *行;
    if (最小幅 > p.W) p.W = 最小幅;
    if (最小高さ > p.H) p.H = 最小高さ;
  } else {
    p.W = 最小幅 <= 0 ? 12000 : 最小幅;
    p.H = 最小高さ <= 0 ? 8500 : 最小高さ;
    if (c.MDI子) {
      // With 主H 12000 and p.H 8500 this gives 1750 - 400 = 1350.
      p.T = (c.主H - p.H) / 2 - 400;
      p.L = (c.主W - p.W) / 2 - 100;
    } else {
      p.T = (c.主H - p.H) / 2 + 300;
      p.L = (c.主W - p.W) / 2;
    }
    p.表示状態 = 0;
  }
  if (p.表示状態 == 2) return p;
  // A screen stored as minimised (1) reopens as normal.
  p.表示状態 = 0;
  if (p.H < 4000) p.H = 4000;
  if (c.MDI子) {
    // Bottom edge first, top edge second: a screen taller than the main window ends at T = 0.
    if (p.T + p.H > c.主H) p.T = c.主H - p.H;
    if (p.T < 0) p.T = 0;
    if (p.L < 0) p.L = 0;
    if (p.L + p.W > c.主W) p.L = c.主W - p.W;
  } else {
    p.T += c.主T;
    p.L += c.主L;
    if (p.T + p.H > c.画面.height()) p.T = c.画面.height() - p.H;
    if (p.L + p.W > c.画面.width()) p.L = c.画面.width() - p.W;
    if (p.T < 0) p.T = 0;
    if (p.L < 0) p.L = 0;
  }
  return p;
}

小画面配置 小画面位置(const QString& FormName, double W, double H, const QSizeF& 画面) {
  static const QStringList 最大化画面 = {
      "顧客_活動情報",   "顧客_訪問順並替",     "補_摘要文登録",        "補_各マスター登録変更",
      "顧客_抽出済みデータ表示印刷", "初期_掛金残高登録", "予定カレンダー日々", "補_勘定科目編集",
      "初期_商品新規登録", "バーコードラベル作成_印刷", "各_売上分析クロス集計", "各_売上一覧_当月分",
      "各_売上商品別集計", "会計_割賦金利表",   "商品選択_全",          "顧客_DM文面編集"};
  小画面配置 r;
  if (最大化画面.contains(FormName)) {
    r.最大化 = true;
    return r;
  }
  r.大きさ変更 = true;
  r.W = W;
  r.H = H;
  if (FormName == "選択_マスター") {
    r.T = 10;
    r.L = 10;
    r.H = 8500;
    return r;
  }
  // Centred from the requested size, before the cuts below: H 10000 on a height of 9000 gives
  // -700, which becomes T = 0 with H cut to 9000.
  r.T = (画面.height() - H) / 2 - 200;
  r.L = (画面.width() - W) / 2;
  if (r.T < 0) r.T = 0;
  if (r.L < 0) r.L = 0;
  if (r.H > 画面.height()) r.H = 画面.height();
  if (r.W > 画面.width()) r.W = 画面.width();
  return r;
}

}  // namespace window_placement
