#include "settings/tax_rates.h"

#include <cmath>
#include <optional>

#include "common/dates.h"
#include "common/globals.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

using namespace msgbox;

namespace {

const QString CR2 = QStringLiteral("\r\r");

bool 数値(const QString& t, double& v) {
  bool ok = false;
  v = t.trimmed().toDouble(&ok);
  return ok;
}

QString 百分率(double 分率) { return QString::number(分率 * 100, 'g', 15); }

}  // namespace

QStringList 課税区分名一覧() {
  QStringList names;
  db::Query q(共通接続, "SELECT 区分名 FROM 課税区分TBL ORDER BY 並順, 区分ID");
  while (q.next()) names << q.text(0);
  return names;
}

QString FUN課税区分名(int 区分ID) {
  const QVariant v = db::scalar(共通接続, "SELECT 区分名 FROM 課税区分TBL WHERE 区分ID = ?", {区分ID});
  return v.isValid() ? v.toString() : QString();
}

int FUN課税区分ID(const QString& 区分名) {
  const QVariant v = db::scalar(共通接続, "SELECT 区分ID FROM 課税区分TBL WHERE 区分名 = ?", {区分名});
  return v.isValid() ? v.toInt() : -1;
}

int16_t 保存前の点検(const 税率入力& in) {
  const QString 区分 = in.区分名.trimmed();
  const QString mode = in.税率ID表示.trimmed();
  if (区分.isEmpty()) return MsgBox("課税区分が セットされてません"), 1;
  if (mode == "1" || mode == "2") return MsgBox("表示中の税率は 変更出来ません"), 1;
  if (区分 == "非課税") return MsgBox("課税区分が 非課税の場合は 税率は 設定出来ません"), 1;
  if (in.施行年月日.trimmed().isEmpty()) return MsgBox("施行年月日が設定されてません"), 1;
  QString err;
  const QString day = FUN日付変換(in.施行年月日.trimmed(), "yyyy/mm/dd", err);
  if (day == "ER") return MsgBox("施行年月日が間違っています"), 1;
  double pct = 0;
  if (!数値(in.税率, pct)) return MsgBox("税率は数字で入力して下さい"), 1;
  if (pct < 0 || pct > 100) return MsgBox("税率が間違っています"), 1;
  const int id = FUN課税区分ID(区分);
  if (id == -1) return MsgBox(区分 + " は　課税区分名に登録されてません"), 1;
  if (mode != 新規登録表示) return 0;

  const double rate = pct / 100;
  // Rates are compared as stored fractions; a typed "8" and a stored 0.08
  // are the same double only through the same division.
  auto 同じ税率 = [rate](double stored) { return std::fabs(stored - rate) < 1e-12; };
  struct 既存 {
    int id;
    QString day;
  };
  std::optional<既存> later, earlier;
  db::Query q(共通接続, "SELECT 税率ID, 税率, 施行年月日 FROM 消費税率TBL WHERE 区分ID = ? ORDER BY rowid", {id});
  while (q.next()) {
    if (!同じ税率(q.value(1).toDouble())) continue;
    const QString d = q.text(2);
    if (d >= day) {
      if (!later) later = 既存{q.value(0).toInt(), d};
    } else if (!earlier) {
      earlier = 既存{q.value(0).toInt(), d};
    }
  }
  if (later) {
    MsgBox("ただ今　入力した" + CR2 + "課税区分 [ " + 区分 + " ] " + CR2 + "消費税率　[ " + 百分率(rate) + "％ ]  " + CR2 +
           "施行年月日  [ " + day + " ] " + CR2 + "の 税率のデータは" + CR2 + "\r" + "既に 税率ID [  " +
           QString::number(later->id) + "  ] で 登録されています");
    return 1;
  }
  if (earlier) {
    const int a = MsgBox("課税区分 [ " + 区分 + " ] " + CR2 + "消費税率　[ " + 百分率(rate) + "％ ]  " + CR2 +
                             "施行始年月日  [ " + earlier->day + " ] " + CR2 + "の 税率のデータが 既に 税率ID [  " +
                             QString::number(earlier->id) + "  ] で 登録されています" + CR2 + "このまま保存してよろしいですか",
                         vbYesNo + vbDefaultButton2);
    return a == vbYes ? 0 : 1;
  }
  return 0;
}

税率行 画面データを変数に代入(const 税率入力& in) {
  税率行 r;
  QString err;
  r.施行年月日 = FUN日付変換(in.施行年月日.trimmed(), "yyyy/mm/dd", err);
  r.税率 = sql_functions::Val(in.税率) / 100;
  r.区分ID = FUN課税区分ID(in.区分名.trimmed());
  if (in.税率ID表示.trimmed() == 新規登録表示) {
    const QVariant m = db::scalar(共通接続, "SELECT max(税率ID) AS 税率IDの最大 FROM 消費税率TBL");
    r.税率ID = (m.isValid() && !m.isNull() ? m.toInt() : 0) + 1;
  } else {
    r.税率ID = in.税率ID表示.trimmed().toInt();
  }
  return r;
}

void 保存実行(const QString& 区分, 税率行& r) {
  db::Transaction t(共通接続);
  if (区分 == 新規登録表示) {
    // Drawn again under the write lock; the key refuses a number taken twice.
    const QVariant m = db::scalar(共通接続, "SELECT max(税率ID) FROM 消費税率TBL");
    r.税率ID = (m.isValid() && !m.isNull() ? m.toInt() : 0) + 1;
    db::exec(共通接続, "INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (?, ?, ?, ?)",
             {r.税率ID, r.税率, r.施行年月日, r.区分ID});
  } else {
    db::exec(共通接続, "UPDATE 消費税率TBL SET 税率 = ?, 施行年月日 = ?, 区分ID = ? WHERE 税率ID = ?",
             {r.税率, r.施行年月日, r.区分ID, r.税率ID});
  }
  t.commit();
}

bool 税率保存(const 税率入力& in) {
  if (保存前の点検(in) == 1) return false;
  税率行 r = 画面データを変数に代入(in);
  const bool 新規 = in.税率ID表示.trimmed() == 新規登録表示;
  const QString q = "消費税率   [ " + 百分率(r.税率) + "％ ] を" + CR2 + "課税区分   [　" + in.区分名 + " ]" + CR2 +
                    "施行年月日 [ " + r.施行年月日 + " ]" + CR2 + (新規 ? "で 新規登録 します" : "で 変更登録 します");
  if (MsgBox(q, vbYesNo) != vbYes) return false;
  保存実行(in.税率ID表示.trimmed(), r);
  MsgBox("登録完了");
  return true;
}

bool 税率削除(const 税率入力& in) {
  bool ok = false;
  const int id = in.税率ID表示.trimmed().toInt(&ok);
  if (!ok) return MsgBox("削除する 税率が 設定されてません"), false;
  if (id == 1 || id == 2) return MsgBox("税率ID [ " + QString::number(id) + " ] の 税率は 削除 出来ません"), false;
  if (MsgBox("税率ID [ " + QString::number(id) + " ] の 税率を 削除します\rよろしいですか", vbYesNo) != vbYes) return false;
  db::exec(共通接続, "DELETE FROM 消費税率TBL WHERE 税率ID = ?", {id});
  return true;
}

税率入力 税率読込み(int 税率ID) {
  税率入力 in;
  db::Query q(共通接続, "SELECT 税率, 施行年月日, 区分ID FROM 消費税率TBL WHERE 税率ID = ?", {税率ID});
  if (!q.next()) return in;
  QString err;
  in.税率 = 百分率(q.value(0).toDouble());
  in.施行年月日 = FUN日付変換(q.text(1), "g ee mm dd", err);
  in.区分名 = FUN課税区分名(q.value(2).toInt());
  in.税率ID表示 = QString::number(税率ID);
  return in;
}
