#include "reports/ui/workbook_writers.h"

#include <QLabel>
#include <QProgressBar>
#include <QWidget>

#include "common/ui/cancel_wait.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/ui/grid.h"

namespace {

workbook::表源 表から(FlexGrid* 表) {
  workbook::表源 s;
  if (!表) return s;
  s.行数 = 表->Rows();
  s.列数 = 表->Cols();
  s.文字 = [表](int r, int c) { return 表->TextMatrix(r, c); };
  return s;
}

workbook::転記通知 通知(QProgressBar* 進捗, QLabel* カウンター) {
  workbook::転記通知 n;
  if (進捗) {
    n.進捗最大 = [進捗](int v) { 進捗->setMaximum(v); };
    n.進捗値 = [進捗](int v) { 進捗->setValue(v); };
  }
  if (カウンター) n.カウンター = [カウンター](const QString& t) { カウンター->setText(t); };
  return n;
}

書込み結果 グリッド書出し(FlexGrid* 表, const QString& フォルダー, const QString& ファイル名, const QString& シート名,
                        const workbook::転記通知& n, const workbook::転記方式& 方式) {
  事象::描画処理();
  const auto 結果 = workbook::ブック書込み(フォルダー, ファイル名, シート名, [&](excel::シート& s) {
    return workbook::グリッド転記(s, 表から(表), n, 方式);
  });
  if (結果 == 書込み結果::書込み済み) msgbox::MsgBox(workbook::終了文(フォルダー), msgbox::vbOKOnly);
  return 結果;
}

template <class T>
T* 部品(QWidget* フォーム, const char* 名前) {
  return フォーム ? フォーム->findChild<T*>(QString::fromUtf8(名前)) : nullptr;
}

}  // namespace

書込み結果 EXCEL_グリッド_書込み(FlexGrid* 表, QProgressBar* 進捗, const QString& 保存先フォルダー,
                               const QString& ファイル名) {
  // The name becomes a file in the chosen folder and the sheet's name.
  if (!workbook::ファイル名適格(ファイル名)) {
    msgbox::MsgBox(workbook::保存先不正文(), msgbox::vbOKOnly);
    return 書込み結果::失敗;
  }
  return グリッド書出し(表, 保存先フォルダー, ファイル名, ファイル名, 通知(進捗, nullptr), {});
}

書込み結果 EXCEL_グリッド_書込み(QWidget* フォーム, const QString& 保存先フォルダー, const QString& ファイル名) {
  return EXCEL_グリッド_書込み(部品<FlexGrid>(フォーム, "MSHFlexGrid1"), 部品<QProgressBar>(フォーム, "ProgressBar1"),
                               保存先フォルダー, ファイル名);
}

書込み結果 EXCEL_在庫商品_書込み(FlexGrid* 表, QProgressBar* 進捗, const QString& 保存先フォルダー) {
  workbook::転記方式 方式;
  方式.進捗値初期化 = true;
  const QString 名 = QStringLiteral("在庫商品");
  return グリッド書出し(表, 保存先フォルダー, 名, 名, 通知(進捗, nullptr), 方式);
}

書込み結果 EXCEL_在庫商品_書込み(QWidget* フォーム, const QString& 保存先フォルダー) {
  return EXCEL_在庫商品_書込み(部品<FlexGrid>(フォーム, "MSFlexGrid1"), 部品<QProgressBar>(フォーム, "ProgressBar1"),
                               保存先フォルダー);
}

書込み結果 EXCEL_販売分析_書込み(FlexGrid* 表, QProgressBar* 進捗, QLabel* カウンター,
                               const QString& 保存先フォルダー) {
  workbook::転記方式 方式;
  方式.進捗値初期化 = true;
  方式.数値変換 = true;
  方式.残数表示 = true;
  auto n = 通知(進捗, カウンター);
  // The stop button is handled while the cells go in (the caller's
  // 中止待ち lets its click through).
  n.中止確認 = [] {
    中止待ち::処理();
    return エクスポート中止FLAG == 1;
  };
  const QString 名 = QStringLiteral("販売分析");
  return グリッド書出し(表, 保存先フォルダー, 名, 名, n, 方式);
}

書込み結果 EXCEL_販売分析_書込み(QWidget* フォーム, const QString& 保存先フォルダー) {
  return EXCEL_販売分析_書込み(部品<FlexGrid>(フォーム, "MSHFlexGrid1"), 部品<QProgressBar>(フォーム, "ProgressBar1"),
                               部品<QLabel>(フォーム, "Lblカウンター"), 保存先フォルダー);
}
