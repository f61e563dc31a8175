/*
 * Decides whether text typed into a cell of the customer register grid may be stored, and in what
 * form. セル点検 is the entry: it switches on the column, refuses the columns that are not edited
 * here, sends readings and telephone numbers to their own checks and district and staff codes to a
 * name lookup, then measures the result against 桁数. A refusal has already shown its message when
 * nothing comes back, so the caller adds none. The only write is 電話番号2書込み, which セル点検 does not
 * call: the caller must, with the number as typed.
 */
#include "masters/customer_grid.h"

#include <cmath>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

namespace 顧客一覧表 {

namespace {

// Shows the message and gives the empty result, so a case can refuse in one return statement.
std::nullopt_t 拒否(const QString& 文, int 形式 = msgbox::vbOKOnly) {
  msgbox::MsgBox(文, 形式);
  return std::nullopt;
}

constexpr int 重大 = msgbox::vbOKOnly + msgbox::vbCritical;

// The widths the register's columns were made with.
int 桁数(int 列) {
  switch (列) {
    case かな列: return 40;
    case 氏名列: return 30;
    case 電話列: return 20;
    case 客層列: return 2;
    case 家族数列: return 3;
    case メモ列: return 100;
    case 地区列:
    case 担当列: return 5;
    default: return 0;
  }
}

// CInt: to the nearest whole number, halves to even; nothing outside 16 bits.
std::optional<int> 整数16(double v) {
  // With the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const double r = std::nearbyint(v);
  // The range is tested after rounding, so 32767.5 becomes 32768 and is refused. The negated form
  // also refuses NaN, for which both comparisons are false.
  if (!(r >= -32768 && r <= 32767)) return std::nullopt;
  return int(r);
}

}  // namespace

const QStringList& 列名() {
  static const QStringList n{"顧客ID", "顧客かな名", "氏名", "電話番号", "客層", "新住所",
                             "郵便番号", "地区ID", "家族数", "メモ", "訪問順", "担当ID"};
  return n;
}

int Fun読み仮名チェック(const QString& 読み仮名) {
  if (読み仮名.size() > 10) {
    msgbox::MsgBox(QStringLiteral("読み仮名の文字数が多すぎます"), msgbox::vbOKOnly);
    return 1;
  }
  for (const QChar c : 読み仮名)
    if (c.unicode() < 0xFF66 || c.unicode() > 0xFF9F) {
      msgbox::MsgBox(QStringLiteral("読み仮名に不可の文字が含まれています。\r\r"
                                    "読み仮名はカタカナ小文字でなくてはなりません。\r\r"),
                     重大);
      return 1;
    }
  return 0;
}

int fun電話番号の点検(const QString& 電話番号) {
  // Length is tested first: a text that is both too long and holds a letter gives 2.
  if (電話番号.size() > 10) return 2;
  for (const QChar c : 電話番号)
    if (!(c >= u'0' && c <= u'9') && c != u'-') return 1;
  return 0;
}

QString 半角化(const QString& 文字列) {
  QString out = 文字列;
  for (QChar& c : out) {
    const char16_t u = c.unicode();
    // The full-width forms lie 0xFEE0 above ASCII: "１" (0xFF11) becomes 0x31, "1".
    if (u >= 0xFF01 && u <= 0xFF5E) c = QChar(char16_t(u - 0xFEE0));
    else if (u == 0x3000) c = QChar(u' ');
  }
  return out;
}

std::optional<QString> セル点検(int 列, const QString& 入力値) {
  const QString t = 入力値.trimmed();
  QString 値 = 入力値;
  switch (列) {
    case 顧客ID列:
      return 拒否(QStringLiteral("インデックスは変更できません"), 重大);
    case かな列:
      if (t.isEmpty()) return 拒否(QStringLiteral("空白は許されません"));
      if (Fun読み仮名チェック(t) == 1) return std::nullopt;
      break;
    case 氏名列:
      if (t.isEmpty()) return 拒否(QStringLiteral("空白は許されません"));
      if (t.size() >= 17) return 拒否(QStringLiteral("氏名の 文字数が多過ぎます 16文字以内にして下さい"));
      break;
    case 電話列:
      switch (fun電話番号の点検(半角化(t))) {
        case 1:
          return 拒否(QStringLiteral("電話番号に数字以外の文字が含まれています　全部数字で入力して下さい"), 重大);
        case 2:
          return 拒否(QStringLiteral("電話番号は１０文字以内で入力して下さい"), 重大);
      }
      値 = FUNハイフン除去(入力値);
      break;
    case 住所列:
      return 拒否(QStringLiteral("住所はここでは変更できません"), 重大);
    case 郵便列:
      return 拒否(QStringLiteral("郵便番号はここでは変更できません"), 重大);
    case 訪問順列:
      return 拒否(QStringLiteral("訪問順はここでは変更できません"), 重大);
    case 地区列: {
      if (t.isEmpty()) break;
      double v = 0;
      if (!vb::IsNumeric(t, &v)) return 拒否(QStringLiteral("地区コード は 数字で入力して下さい"));
      const std::optional<int> id = 整数16(v);
      if (!id || FUN地区名取得(int16_t(*id)).isEmpty())
        return 拒否("[ " + t + " ] は 該当する地区コードが有りません");
      break;
    }
    case 担当列: {
      double v = 0;
      // Blank or non-numeric text counts as 0, so it passes only if the lookup has a name for
      // staff number 0.
      if (!vb::IsNumeric(t, &v)) v = 0;
      const std::optional<int> id = 整数16(v);
      if (!id || FUN担当者名取得(*id).isEmpty()) return 拒否(QStringLiteral("指定の 担当者番号は 有りません "), 重大);
      break;
    }
    default:
      break;
  }
  // A column for which 桁数 gives 0 is not measured. The length is that of the value to store, so
  // outer blanks count.
  if (const int n = 桁数(列); n > 0 && 値.size() > n)
    return 拒否("[ " + 列名().value(列) + " ] は " + QString::number(n) + "文字以内で入力して下さい",
                msgbox::vbOKOnly + msgbox::vbExclamation);
  return 値;
}

void 電話番号2書込み(const QString& 顧客ID, const QString& 電話番号) {
  db::exec(共通接続, "UPDATE MT_顧客台帳 SET 電話番号2 = ? WHERE 顧客ID = ?", {幅で切る(電話番号, 50), 顧客ID});
}

}  // namespace 顧客一覧表
