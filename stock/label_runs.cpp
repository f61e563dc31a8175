/*
 * Draws the label work list on a preview or prints it, as sheets of columns and rows or as one
 * label a page. ラベル印刷実行 leads a real print: for a receipt run it first checks the layout and
 * switches printers, then it asks, sets the print scale and starts one of the two runs. Both runs
 * read the list afresh, begin at the position ラベル頁先頭 gives and change only their own copy of the
 * drawing state. The current printer and its scale are shared, so they have to be put back
 * afterwards.
 */
#include "stock/label_runs.h"

#include <QDir>
#include <QFileInfo>

#include <limits>

#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/receipt_control.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/receipt_device.h"
#include "stock/label_records.h"

namespace {

const QString CR2 = QStringLiteral("\r\r");

QString 短い数(double v) { return vb::Format(v, QStringLiteral("0.########")); }

}  // namespace

QList<ラベル表示値> 印刷用ラベル候補作成(db::Connection& c) {
  QList<ラベル表示値> 一覧;
  db::Query q(c,
              "SELECT 型式, 税込単価, 容量, 摘要1, 摘要2, 摘要3, 管理, バーコード FROM バーコードラベル編集用TBL "
              "ORDER BY バーコード");
  while (q.next()) {
    ラベル表示値 v;
    v.品名 = q.text(0);
    v.価格 = q.number(1);
    v.容量 = q.text(2);
    v.摘要1 = q.text(3);
    v.摘要2 = q.text(4);
    v.摘要3 = q.text(5);
    v.管理 = int(q.integer(6));
    v.バーコード = q.text(7);
    一覧.append(v);
  }
  return 一覧;
}

// Pages count from 1, and anything lower is taken as 1. With 3 columns and 8 rows, page 2 starts
// at 1 × 3 × 8 = 24. The product is formed in 64 bits and capped at the largest int before it is
// narrowed.
int ラベル頁先頭(const ラベル配置値& p, int 頁) {
  // a page beyond every list starts past its end
  const qint64 先頭 = (qint64(qMax(頁, 1)) - 1) * qMax<qint64>(p.最大列数, 0) * qMax<qint64>(p.最大段数, 0);
  return int(qMin<qint64>(先頭, std::numeric_limits<int>::max()));
}

void バーコードラベル_連続印刷_通常(db::Connection& c, printing::キャンバス& 先, bool 印刷, bool 枠有,
                                 const ラベル配置値& p, ラベル描画状態 s, int 頁) {
  if (!ラベル配置正常(p)) return;  // a damaged layout draws nothing
  printing::印刷一括 一括;  // a sheet a job
  s.印刷 = 印刷;
  if (印刷) 先.ScaleLeft = 0;
  else 先.Cls();
  const QList<ラベル表示値> 一覧 = 印刷用ラベル候補作成(c);
  const int 列数 = qMax<int>(p.最大列数, 1), 段数 = qMax<int>(p.最大段数, 1);
  int col = 0, row = 0;
  for (int i = ラベル頁先頭(p, 頁); i < 一覧.size(); ++i) {
    double x = p.左マージン + col * (p.ラベル幅 + p.横間隔);
    double y = p.トップマージン + row * (p.ラベル高さ + p.縦間隔);
    バーコードラベル一片分表示(先, 一覧[i], p, x, y, p.ラベル幅, p.ラベル高さ, 枠有, s);
    if (++col >= 列数) {
      col = 0;
      ++row;
    }
    // With 3 × 8 places, 26 labels end one document here and leave col at 2, so the last two get
    // theirs after the loop. Exactly 24 leave both counters at 0, and no blank sheet follows.
    if (row >= 段数) {
      if (!印刷) break;
      先.EndDoc();
      row = col = 0;
      if (枠有) break;
    }
  }
  if (!印刷 && row < 段数) 残り空白枠表示(先, col, row, p, s.位置倍率);
  else if (印刷 && (row > 0 || col > 0)) 先.EndDoc();
  一括.終了();
}

bool バーコードラベル_連続印刷_レシート(db::Connection& c, printing::キャンバス& 先, bool 枠有, const ラベル配置値& p,
                                     ラベル描画状態 s, int 頁) {
  if (!ラベル配置正常(p)) return false;
  s.印刷 = true;
  try {
    制御文字印字(先, u'g');
    制御文字送信(先, u'g');
    先.FontName = 既定ラベル書体;
    // Negative origins put coordinate 0 inside the page, 283.5 units from its left and top edges;
    // ラベル印刷実行 restores both values.
    先.ScaleLeft = -283.5;
    先.ScaleTop = -283.5;
    const QList<ラベル表示値> 一覧 = 印刷用ラベル候補作成(c);
    for (int i = ラベル頁先頭(p, 頁); i < 一覧.size(); ++i) {
      double x = p.左マージン, y = p.トップマージン;
      バーコードラベル一片分表示(先, 一覧[i], p, x, y, p.ラベル幅, p.ラベル高さ, 枠有, s);
      先.NewPage();
      if (枠有 && i + 1 >= 3) break;
    }
    先.EndDoc();
    return true;
  } catch (const printing::印刷エラー& e) {
    if (先.文書中()) 先.KillDoc();
    msgbox::MsgBox(e.案内(), msgbox::vbOKOnly, {}, e.text());
  } catch (const receipt_device::機器エラー& e) {
    if (先.文書中()) 先.KillDoc();
    msgbox::MsgBox(e.案内(), msgbox::vbOKOnly, {}, e.text());
  }
  return false;
}

int FUN印刷前点検(const QString& 機器名, const ラベル配置値& p) {
  // Only the left margin and one label count: 3 + 78 = 81 is refused, exactly 80 passes.
  const double 幅 = double(p.左マージン + p.ラベル幅);
  if (幅 > 80) {
    msgbox::MsgBox(QStringLiteral("印刷出来ません") + CR2 + QStringLiteral("ラベルの幅が　") + 短い数(幅) +
                   QStringLiteral("　mmです　用紙を食み出します"));
    return 1;
  }
  if (機器名.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("ラベルを印刷できません") + CR2 + QStringLiteral("ラベル用のプリンターが登録されてません"));
    return 1;
  }
  if (!プリンター有り(機器名)) {
    msgbox::MsgBox(QStringLiteral("ラベルを印刷できません") + CR2 + QStringLiteral("ラベル用の プリンター[ ") + 機器名 +
                   QStringLiteral(" ]が 見付かりません"));
    return 1;
  }
  return 0;
}

bool レシートプリンター選択(const QString& 機器名) {
  const QString 装置 = receipt_device::送り先取得(機器名).デバイスファイル;
  // The switch comes first, so a missing device folder is found with the new printer already
  // current; hence the return to the main printer below. An empty device path passes, otherwise
  // only the folder is tested, not the device file.
  if (printing::プリンター切替(機器名) && (装置.isEmpty() || QFileInfo(装置).dir().exists())) return true;
  msgbox::MsgBox(プリンターエラー文);
  主プリンター設定();
  return false;
}

bool ラベル印刷実行(db::Connection& c, bool レシート, const ラベル配置値& p, const ラベル描画状態& 状態) {
  QString 問い;
  if (レシート) {
    const QString 名 = FUNプリンター名取得(QStringLiteral("レシート"));
    if (FUN印刷前点検(名, p) == 1) return false;
    if (!レシートプリンター選択(名)) return false;
    問い = QStringLiteral("印刷をします") + CR2 + QStringLiteral("印刷プリンター [ ラベル プリンター ]");
  } else {
    問い = QStringLiteral("印刷をします") + CR2 + QStringLiteral("印刷プリンター [ ") + printing::Printer().DeviceName() +
           QStringLiteral(" ]");
  }
  if (msgbox::MsgBox(問い, msgbox::vbYesNo) != msgbox::vbYes) {
    if (レシート) 主プリンター設定();
    return false;
  }
  printing::キャンバス& 先 = printing::Printer();
  const double 元左 = 先.ScaleLeft;
  先.ScaleLeft = 0;
  ラベル描画状態 印刷時 = 状態;
  印刷時.位置倍率 = 56.7;
  印刷時.表示倍率 = 1;
  bool 完了 = false;
  if (レシート) {
    const double 元上 = 先.ScaleTop;
    完了 = バーコードラベル_連続印刷_レシート(c, 先, false, p, 印刷時, 1);
    先.ScaleTop = 元上;
  } else {
    try {
      バーコードラベル_連続印刷_通常(c, 先, true, false, p, 印刷時, 1);
      完了 = true;
    } catch (const printing::印刷エラー& e) {
      if (先.文書中()) 先.KillDoc();
      msgbox::MsgBox(プリンターエラー文, msgbox::vbOKOnly, {}, e.text());
      主プリンター設定();
    }
  }
  先.ScaleLeft = 元左;
  // A failed run leaves 完了 false, so its labels stay in the work list and can be printed again.
  if (完了) 通常用バーコードラベルのテーブルへ移動(c);
  if (レシート) 主プリンター設定();
  return 完了;
}
