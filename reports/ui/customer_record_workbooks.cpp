/*
 * Looks up the progress bar on a form, wraps it in the callback pair the workbook writers report
 * through, and forwards the remaining arguments to the overload that takes those callbacks.
 */
#include "reports/ui/customer_record_workbooks.h"

#include <QProgressBar>
#include <QWidget>

workbook::進捗表示 進捗バー表示(QProgressBar* 進捗) {
  workbook::進捗表示 p;
  // A null bar gives back the struct with neither callback assigned.
  if (!進捗) return p;
  p.最大 = [進捗](int v) { 進捗->setMaximum(v); };
  p.値 = [進捗](int v) { 進捗->setValue(v); };
  return p;
}

namespace {

QProgressBar* 進捗バー(QWidget* フォーム) {
  return フォーム ? フォーム->findChild<QProgressBar*>(QStringLiteral("ProgressBar1")) : nullptr;
}

}  // namespace

書込み結果 EXCEL_購入記録_書込み(QWidget* フォーム, const QString& 保存先フォルダー, int16_t 並び順,
                               const QString& ファイル名) {
  return EXCEL_購入記録_書込み(保存先フォルダー, 並び順, ファイル名, 進捗バー表示(進捗バー(フォーム)));
}

書込み結果 EXCEL_保有記録_書込み(QWidget* フォーム, const QString& 保存先フォルダー, int16_t 並び順,
                               const QString& ファイル名) {
  return EXCEL_保有記録_書込み(保存先フォルダー, 並び順, ファイル名, 進捗バー表示(進捗バー(フォーム)));
}
