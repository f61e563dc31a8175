#include "reports/workbook_writing.h"

#include <QRegularExpression>

#include "common/failure_text.h"
#include "platform/excel.h"
#include "platform/msgbox.h"

namespace workbook {

QString 保存先不正文() { return QStringLiteral("保存先指定が不正です\r\r保存先を変更して下さい"); }

QString 書込み不可文(const QString& 内訳) {
  return QStringLiteral("エクセルにエクスポート出来ません\r\r") + 内訳;
}

QString 終了文(const QString& フォルダー) { return エクスポート終了 + QStringLiteral("\r\r保存先  ") + フォルダー; }

bool ファイル名適格(const QString& 名前) {
  if (名前.trimmed().isEmpty() || 名前.contains(QStringLiteral(".."))) return false;
  // What no file name may hold on the systems a workbook travels to, and
  // what a workbook refuses in a sheet name ([ ] ').
  static const QString 不可 = QStringLiteral("/\\:*?\"<>|[]");
  for (const QChar c : 名前) {
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || 不可.contains(c)) return false;
  }
  return !名前.startsWith(u'\'') && !名前.endsWith(u'\'');
}

bool 数値読取り(const QString& 文字, double& 値) {
  static const QRegularExpression 形(QStringLiteral("^\\s*([+-]?)([0-9,]*)(?:\\.([0-9]*))?\\s*$"));
  const auto m = 形.match(文字);
  if (!m.hasMatch()) return false;
  QString 整数 = m.captured(2);
  const QString 小数 = m.captured(3);
  if (整数.startsWith(u',')) return false;  // a separator needs a digit before it
  整数.remove(u',');
  if (整数.isEmpty() && 小数.isEmpty()) return false;
  bool ok = false;
  const double v = (m.captured(1) + (整数.isEmpty() ? QStringLiteral("0") : 整数) + u'.' +
                    (小数.isEmpty() ? QStringLiteral("0") : 小数))
                       .toDouble(&ok);
  if (!ok) return false;
  値 = v;
  return true;
}

書込み結果 ブック書込み(const QString& フォルダー, const QString& ファイル名, const QString& シート名,
                      const std::function<bool(excel::シート&)>& 記入) {
  excel::ブック b(フォルダー + ファイル名 + QStringLiteral(".xls"));
  excel::シート& s = b.シート追加(シート名);
  if (!記入(s)) return 書込み結果::書込みなし;
  s.名前設定(シート名);
  const excel::結果 r = b.保存();
  const 失敗説明::書込み原因 原因 = 失敗説明::ファイルの原因(r.システム番号);
  if (!r.成功() && r.種類 != excel::結果::中止 && r.システム番号 != 0 && 原因 != 失敗説明::書込み原因::他) {
    // the disk refused the file: the shop is told why and where
    msgbox::MsgBox(書込み不可文(失敗説明::書けない文(原因, b.パス())), msgbox::vbOKOnly, {}, r.内訳);
    return 書込み結果::失敗;
  }
  switch (r.種類) {
    case excel::結果::保存済み:
      return 書込み結果::書込み済み;
    case excel::結果::中止:
      return 書込み結果::書込みなし;
    case excel::結果::保存先不正:
      msgbox::MsgBox(保存先不正文(), msgbox::vbOKOnly);
      return 書込み結果::失敗;
    case excel::結果::書込み失敗:
      break;
  }
  msgbox::MsgBox(書込み不可文(r.内訳), msgbox::vbOKOnly);
  return 書込み結果::失敗;
}

bool グリッド転記(excel::シート& s, const 表源& 表, const 転記通知& 通知, const 転記方式& 方式) {
  const int R = 表.行数, C = 表.列数;
  if (通知.進捗最大) 通知.進捗最大(std::max(R - 1, 0));
  if (方式.進捗値初期化 && 通知.進捗値) 通知.進捗値(0);
  for (int c = 1; c < C; ++c) s.文字列(1, c, 表.文字(0, c));
  std::int64_t 残り = std::int64_t(std::max(R - 1, 0)) * std::max(C - 1, 0);
  for (int r = 1; r < R; ++r) {
    for (int c = 1; c < C; ++c) {
      if (通知.進捗値) 通知.進捗値(r);
      if (方式.残数表示) {
        --残り;
        if (通知.カウンター) 通知.カウンター(QString::number(残り / 10));
      }
      const QString t = 表.文字(r, c);
      double v = 0;
      if (方式.数値変換 && 数値読取り(t, v)) s.数値(r + 3, c, v);
      else s.文字列(r + 3, c, t);
      if (方式.残数表示 && 通知.中止確認 && 通知.中止確認()) return false;
    }
  }
  return true;
}

}  // namespace workbook
