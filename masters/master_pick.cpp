/*
 * Finds rows of a master by code, name or search text, and gives the list window its caption,
 * headings, layout and saved settings. The table 一覧 drives it: 定義取得 finds a master's entry, from
 * which column names, captions and kind are read. 画面前解決 comes before the list and tries an exact
 * name, then the number checks FUNコード点検 and FUNコード確認; it returns nothing when the list has to
 * open. 検索用SQL文作成 builds the list's statement with its bound values, and 該当有り tells whether that
 * finds a row.
 */
#include "masters/master_pick.h"

#include <algorithm>

#include "common/globals.h"
#include "common/half_width_kana.h"
#include "common/lookups.h"
#include "common/settings.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/sql_functions.h"

namespace マスター選択 {

namespace {

// The account table stores its reading as 科目カナ名; the list names it
// 科目かな名 as every screen does.
const 定義 一覧[] = {
    {"MT_分類1", 種類::分類, "分類1ID", "かな1名", "かな1名", "分類1名", nullptr, nullptr, &分類1見出し},
    {"MT_分類2", 種類::分類, "分類2ID", "かな2名", "かな2名", "分類2名", nullptr, nullptr, &分類2見出し},
    {"MT_分類3", 種類::分類, "分類3ID", "かな3名", "かな3名", "分類3名", nullptr, nullptr, &分類3見出し},
    {"MT_続柄", 種類::分類, "続柄ID", "続柄かな名", "続柄かな名", "続柄名", "続柄選択", "続柄かな名 又は 続柄名 を ",
     nullptr},
    {"摘要文", 種類::一般, "番号", "摘要文かな", "摘要文かな", "摘要文", "摘要文", "摘要文かな 又は 摘要文 を ",
     nullptr},
    {"BC摘要文", 種類::一般, "番号", "摘要文かな", "摘要文かな", "摘要文", "BC摘要文", "摘要文かな 又は 摘要文 を ",
     nullptr},
    {"MT_勘定科目", 種類::一般, "科目ID", "科目カナ名", "科目かな名", "科目名", "勘定科目",
     "科目かな名 又は 科目名 を ", nullptr},
    {"MT_顧客台帳", 種類::顧客, "顧客ID", "顧客かな名", "顧客かな名", "氏名", "顧客台帳",
     "顧客かな名 又は 氏名 又は 電話番号 を ", nullptr},
    {"MT_仕入先台帳", 種類::仕入先, "仕先ID", "仕先かな名", "仕先かな名", "会社名", "仕入先台帳",
     "仕入先かな名 又は 会社名 又は 電話番号 を ", nullptr},
};

QString 文(const char* s) { return QString::fromUtf8(s); }

void 通知(const QString& 本文) { msgbox::MsgBox(本文, msgbox::vbOKOnly); }

// Without a master the limit is 0, so FUNコード点検 refuses non-empty input for an unknown table as too
// long.
int コード桁(const 定義* m) {
  if (!m) return 0;
  return m->取引先() ? 6 : 4;
}

}  // namespace

const 定義* 定義取得(const QString& 表名) {
  for (const 定義& m : 一覧)
    if (表名 == 文(m.表名)) return &m;
  return nullptr;
}

// 見出し is dereferenced when 題名 is null, so an entry of 一覧 needs at least one of them; 案内文 relies on
// the same for 案内中段. The caption is read through the pointer at each call, so its current text is
// shown.
QString 画面題名(const 定義& m) {
  if (m.題名) return 文(m.題名);
  return *m.見出し + QStringLiteral("選択");
}

QStringList 列見出し(const 定義& m) {
  QStringList h{文(m.キー列), 文(m.かな見出し), 文(m.名列)};
  if (m.見出し) {
    h[1] = *m.見出し + QStringLiteral("かな名");
    h[2] = *m.見出し + QStringLiteral("名");
  }
  if (m.取引先()) h << QStringLiteral("電話番号");
  return h;
}

QString 案内文(const 定義& m) {
  const QString 中段 =
      m.案内中段 ? 文(m.案内中段) : *m.見出し + QStringLiteral("かな名 又は ") + *m.見出し + QStringLiteral("名 を ");
  return QStringLiteral("絞込み表示する場合は \r") + 中段 + QStringLiteral("\r右クリックし 条件を 設定します");
}

// 表幅 has to follow a changed column width: 6400 + 350 = 6750 with the telephone column, 5501 + 350
// = 5851 without it, where column 4 shrinks to 1.
画面配置 配置取得(const 定義& m) {
  if (m.取引先()) return {{200, 1000, 1200, 2600, 1400}, 6750, 56, true};
  return {{200, 1000, 1500, 2800, 1}, 5851, 53, false};
}

検索文 検索用SQL文作成(const QString& 表名, int& 条件NO, const QString& 条件文字, bool ABクラス) {
  const 定義* m = 定義取得(表名);
  if (!m) return {};

  if (条件文字.size() > 検索文字上限) {
    通知(QStringLiteral("検索する 文字が 長すぎます (%1 文字まで)").arg(検索文字上限));
    return {};
  }
  // The marks at the front are this screen's own; whatever else was typed
  // matches literally. A reading is compared in the half-width form the
  // masters store, however the input method typed it.
  const auto 文字 = [&](const QString& 残り) { return LIKE文字(条件NO == 2 ? FUN読み検索形(残り) : 残り); };
  QString t = 条件文字;
  if (t.startsWith(u'?') || t.startsWith(u'？')) {
    t = 文字(t.mid(1));
  } else if (t.startsWith(u'*') || t.startsWith(u'＊') || t.startsWith(u'%')) {
    // "%" is the mark as the condition dialog hands it on
    t = u'%' + 文字(t.mid(1));
  } else if (t.startsWith(u'/')) {
    // Must precede the call of 文字, which sees 条件NO by reference: with 4 the text is not turned
    // into the reading form, even if the caller asked for the reading column.
    条件NO = 4;
    t = u'%' + 文字(t.mid(1));
  } else {
    t = 文字(t);
  }
  // "山" becomes "山%" and "*山" becomes "%山%". Empty text gives "%", which matches any value except
  // NULL.
  const QString 型 = t + u'%';

  // Stays empty when 条件NO names no column, or is 4 for a master without a telephone; the typed
  // text then restricts nothing.
  QString 条件列;
  if (条件NO == 2)
    条件列 = 文(m->かな列);
  else if (条件NO == 3)
    条件列 = 文(m->名列);
  else if (条件NO == 4 && m->取引先())
    条件列 = QStringLiteral("電話番号");

  QStringList 条件;
  // Filled in the order of the "?" marks in 条件: the pattern first, then the staff ID.
  QVariantList 引数;
  if (!条件列.isEmpty()) {
    条件 << QStringLiteral("t.%1 LIKE ? ESCAPE '\\'").arg(条件列);
    引数 << 型;
  }
  // Jet's LIKE '%[AB]%' ignored case.
  if (m->取引先() && ABクラス)
    条件 << QStringLiteral("(instr(upper(t.客層), 'A') > 0 OR instr(upper(t.客層), 'B') > 0)");
  if (m->区分 == 種類::顧客 && 運用形態 == QStringLiteral("クライアント")) {
    条件 << QStringLiteral("t.担当ID = ?");
    引数 << QString::number(本機担当ID);
  }

  QString sql = QStringLiteral("SELECT t.%1, t.%2, t.%3").arg(文(m->キー列), 文(m->かな列), 文(m->名列));
  // The list shows 電話番号2 under the name 電話番号, while the condition above, through its "t." prefix,
  // searches the table's own column 電話番号.
  if (m->取引先()) sql += QStringLiteral(", trim(t.電話番号2) AS 電話番号");
  sql += QStringLiteral(" FROM %1 AS t").arg(表名);
  if (!条件.isEmpty()) sql += QStringLiteral(" WHERE ") + 条件.join(QStringLiteral(" AND "));
  // Rows of one visiting order keep their code order.
  if (m->取引先())
    sql += QStringLiteral(" ORDER BY t.訪問順, t.%1").arg(文(m->キー列));
  else
    sql += QStringLiteral(" ORDER BY t.%1").arg(文(m->キー列));
  return {sql, 引数};
}

bool 該当有り(const 検索文& s) {
  if (!s.有効()) return false;
  db::Query q(共通接続, s.SQL, s.引数);
  return q.next();
}

QString FUN_MT名でID検索(const QString& 表名, const QString& 名前) {
  if (表名 == QStringLiteral("MT_分類1")) return FUN分類1ID取得(名前);
  if (表名 == QStringLiteral("MT_分類2")) return FUN分類2ID取得(名前);
  if (表名 == QStringLiteral("MT_分類3")) return FUN分類3ID取得(名前);
  if (表名 == QStringLiteral("MT_続柄")) return FUN続柄ID取得(名前);
  return {};
}

QString FUNコード点検(const QString& 表名, const QString& 入力値) {
  const 定義* m = 定義取得(表名);
  if (入力値.size() > コード桁(m)) {
    通知(QStringLiteral("桁数が多すぎます"));
    return QStringLiteral("ER");
  }
  double 値 = 0;
  if (!vb::IsNumeric(入力値, &値)) 値 = sql_functions::Val(入力値);
  if (値 < 0 || 値 >= 300000 || 入力値.startsWith(u'+')) {
    通知(QStringLiteral("コードの入力間違い"));
    return QStringLiteral("ER");
  }
  if (!m) return QStringLiteral("ER");
  // "7" becomes "000007", whose last four characters are "0007".
  if (!m->取引先()) return (QStringLiteral("00000") + 入力値).right(4);

  const bool 顧客 = m->区分 == 種類::顧客;
  const int 上限 = 顧客 ? 顧客最大登録数 : 仕入先最大登録数;
  const QString 先頭 = 顧客 ? QStringLiteral("1") : QStringLiteral("2");
  // A full code must carry the master's leading digit, and its last five digits must not exceed
  // the limit: if that were 5000, "105001" would be refused for 5001.
  if (入力値.size() == 6) {
    if (入力値 > 先頭 + QStringLiteral("99999") || 入力値 < 先頭 + QStringLiteral("00000") ||
        sql_functions::Val(入力値.right(5)) > 上限) {
      通知(先頭 + QStringLiteral("00000 ～ ") + 先頭 + QStringLiteral("%1").arg(上限, 5, 10, QChar(u'0')) +
           QStringLiteral(" までの数字で 入力して下さい"));
      return QStringLiteral("ER");
    }
    return 入力値;
  }
  if (値 > 99999) return 入力値;
  if (値 > 上限) {
    通知(QStringLiteral("ｶﾅ名 又は 1 ～  %1 までの数字で 入力して下さい").arg(上限));
    return QStringLiteral("ER");
  }
  // "12" becomes "00012" and, with the leading digit, "100012" for a customer or "200012" for a
  // supplier.
  return 先頭 + (QStringLiteral("00000") + 入力値).right(5);
}

QString FUNコード確認(const QString& 表名, const QString& コード) {
  const 定義* m = 定義取得(表名);
  int 件数 = 0;
  if (m) {
    件数 =
        db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(表名, 文(m->キー列)), {コード})
            .toInt();
  }
  if (件数 == 1) return QStringLiteral("有り");
  // For the message only: "MT_顧客台帳" is shown as "顧客台帳", while "摘要文" stays as it is.
  const QString 名 = 表名.startsWith(QStringLiteral("MT_")) ? 表名.mid(3) : 表名;
  通知(コード + QStringLiteral("の　コードは ") + 名 + QStringLiteral(" では　未登録です"));
  return QStringLiteral("無し");
}

std::optional<QString> 画面前解決(const QString& 表名, const QString& 入力値) {
  const 定義* m = 定義取得(表名);
  if (!m) return キャンセル;
  // The name goes before the number, so an entry whose name is itself a number, say "100", is
  // found by name and not taken as code "0100".
  if (m->区分 == 種類::分類) {
    const QString id = FUN_MT名でID検索(表名, 入力値);
    if (!id.isEmpty()) return id;
  }
  // Text that is neither a known name nor a number is not refused; the empty optional asks for the
  // list, whereas キャンセル ends the pick.
  if (!vb::IsNumeric(入力値)) return std::nullopt;
  const QString コード = FUNコード点検(表名, 入力値);
  if (コード == QStringLiteral("ER")) return キャンセル;
  if (FUNコード確認(表名, コード) == QStringLiteral("無し")) return キャンセル;
  return コード;
}

double 文字サイズ読込み() {
  const double v = 設定値数値(FUN設定値読込み(QStringLiteral("選択文字サイズ")));
  // Written as a negation so that NaN also falls back to 9, like 0 and negative values. Positive
  // sizes are clamped instead: 3 gives 6, 50 gives 36.
  if (!(v > 0)) return 9;
  return std::clamp(v, 最小文字サイズ, 最大文字サイズ);
}

double 文字サイズ変更(double 現在, int 増減) {
  // At a bound the size stays put, 36 + 1 giving 36, and is still written.
  const double v = std::clamp(現在 + 増減, 最小文字サイズ, 最大文字サイズ);
  設定値書込み(QStringLiteral("選択文字サイズ"), QString::number(v));
  return v;
}

// Anything but "1" after trimming, an empty setting included, reads as off.
bool 顧客AB既定() { return FUN設定値読込み(QStringLiteral("選択顧客AB客")).trimmed() == QStringLiteral("1"); }

void 顧客AB保存(bool 選択) {
  設定値書込み(QStringLiteral("選択顧客AB客"), 選択 ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace マスター選択
