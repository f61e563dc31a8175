#include "books/journal_writer.h"

#include <QDebug>
#include <QDir>
#include <QGuiApplication>
#include <QSet>
#include <QStringList>
#include <cmath>

#include "books/row_insert.h"
#include "common/failure_text.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"

void 売上原価配分(std::array<double, 仕訳行数>& 原価, double 原価合計, const 仕訳行配列& 行, const QString& 処理区分) {
  原価.fill(0);
  if (処理区分 != "売上") return;
  const double C = 原価合計;
  double S = 0, P = 0, N = 0;
  int n = 0;
  for (int k : {0, 2, 4}) {
    S += 行.金額[k];
    if (行.金額[k] > 0) P += 行.金額[k];
    if (行.金額[k] < 0) N += 行.金額[k];
    if (!行.科目ID[k].isEmpty()) ++n;
  }
  for (int k : {0, 2, 4}) {
    double c = 0;
    if (P == 0 && N == 0) {
      if (n > 1) c = C / 6 * 2;
      else if (n == 1 && !行.科目ID[k].isEmpty()) c = C;
    } else if (-N == P) {
      if (行.金額[k] > 0) c = -std::abs(C / P * 行.金額[k]);
      else if (行.金額[k] < 0) c = std::abs(C / N * 行.金額[k]);
    } else {
      c = C / S * 行.金額[k];
    }
    原価[k] = 原価[k + 1] = std::trunc(c);
  }
  const double T = 原価[0] + 原価[2] + 原価[4];
  for (int k : {0, 2, 4})
    if (原価[k] != 0) {
      原価[k] += C - T;
      原価[k + 1] = 原価[k];
      break;
    }
}

void 仕訳データ書込み(const QString& 仕訳番号, const QString& 摘要文, QString& 伝票番号, const QString& 処理年月,
                      const QString& 日付, const 仕訳行配列& 行, int16_t 担当者, int16_t 部門1, double 原価合計,
                      const QString& 処理区分, 書込み表示先* 表示先, const QList<主仕訳追加列>& 追加列) {
  if (表示先) {
    表示先->表示();
    printing::キャンバス& 面 = 表示先->面();
    面.Cls();
    面.Print();
    面.Print(QStringLiteral("仕訳データー書き込み中"));
  }
  // A failed insert takes the echo away again: it would stay over the goods
  // lines of the screen that is left open.
  struct 隠し {
    書込み表示先* 先;
    bool 済み = false;
    ~隠し() {
      if (先 && !済み) 先->隠す();
    }
  } 後始末{表示先};
  if (伝票番号.isEmpty()) 伝票番号 = "*" + 仕訳番号.right(5);
  QString 列 = QStringLiteral("仕訳番号, 日付, 摘要文, 伝票番号, 処理年月"), 値 = QStringLiteral("?, ?, ?, ?, ?");
  QVariantList 束 = {仕訳番号, 日付, 摘要文, 伝票番号, 処理年月};
  for (const 主仕訳追加列& c : 追加列) {
    列 += ", " + c.列;
    値 += c.空で補う ? QStringLiteral(", ifnull(?, '')") : QStringLiteral(", ?");
    束 << c.値;
  }
  db::exec(共通接続, "INSERT INTO 主仕訳 (" + 列 + ") VALUES (" + 値 + ")", 束);
  std::array<double, 仕訳行数> 原価;
  売上原価配分(原価, 原価合計, 行, 処理区分);
  QList<QVariantList> 行一覧;
  for (int k = 0; k < 仕訳行数; ++k)
    if (行.行有り(k))
      行一覧 << QVariantList{仕訳番号, 行.科目ID[k], 行.相手科目ID[k], 行.貸借区分[k], 行.金額[k], 担当者, 部門1, 原価[k],
                              処理年月, 行.税対応科目ID[k]};
  // One statement in slot order: the rows keep that order.
  記帳内部::複数行追加("仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 担当者, 部門1, 原価, 処理年月, 税対応科目ID)",
                     行一覧);
  if (!表示先) return;
  printing::キャンバス& 面 = 表示先->面();
  for (int k = 0; k < 仕訳行数; ++k) {
    if (!行.行有り(k)) continue;
    const QString 金額 = vb::Format(行.金額[k], QStringLiteral("#,###"));
    面.Tab(行.貸借区分[k] == 1 ? 10 : 20);
    面.Print(FUN科目名取得(行.科目ID[k]), printing::行末::継続);
    面.Tab(32);
    面.Print(金額 + "  " + 摘要文 + "   " + 伝票番号);
    面.Tab(24);
    面.Print("金額    " + 金額);
  }
  後始末.済み = true;
  表示先->隠す();
}

namespace {
// SQLite's busy and locked: another workstation holds the book.
bool 帳簿使用中(int エラー番号) { return (エラー番号 & 0xff) == 5 || (エラー番号 & 0xff) == 6; }
}  // namespace

QString 帳簿使用中文(const QString& 場所) {
  return QStringLiteral("他の端末が 帳簿を 使用中です。\rしばらくしてから もう一度 保存して下さい。\r\r( ") + 場所 +
         QStringLiteral(" )");
}

namespace {

// A line wider than the paper (the database's text of a refused write can
// be) goes on over as many lines as it needs, each carried on under the text
// after its "= ", so the report holds it whole.
void 紙幅で印字(printing::キャンバス& p, const QString& 行) {
  // Widths are measured in fonts, which a run without a display lacks.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    p.Print(行);
    return;
  }
  const double 左 = p.CurrentX;
  const double 幅 = p.ScaleLeft + p.ScaleWidth() - 左;
  const qsizetype 等号 = 行.indexOf(QLatin1String("= "));
  const double 字下げ = 等号 < 0 ? 0 : p.TextWidth(行.left(等号 + 2));
  QString 残り = 行;
  bool 続き = false;
  while (!残り.isEmpty()) {
    const double 使える = 続き ? 幅 - 字下げ : 幅;
    qsizetype n = 残り.size();
    if (p.TextWidth(残り) > 使える) {
      n = 0;
      while (n < 残り.size()) {
        const qsizetype 次 = n + (残り[n].isHighSurrogate() && n + 1 < 残り.size() ? 2 : 1);
        if (n > 0 && p.TextWidth(残り.left(次)) > 使える) break;
        n = 次;
      }
    }
    p.CurrentX = 続き ? 左 + 字下げ : 左;
    p.Print(残り.left(n));
    残り = 残り.mid(n);
    続き = true;
  }
}

}  // namespace

void 記録異常報告(const QString& 仕訳番号, int エラー番号, const QString& 場所, const QString& エラー内容) {
  if (帳簿使用中(エラー番号)) {
    // Nothing failed: the write waited for the lock and gave up. The error
    // report is for real failures.
    msgbox::MsgBox(帳簿使用中文(場所), msgbox::vbOKOnly | msgbox::vbExclamation,
                   QStringLiteral("記録中に 異常が発生 しました｡"));
    return;
  }
  const QString 改行 = QStringLiteral("\r\n");
  // The disk or the folder refused the write: nothing is wrong with what
  // was typed, which the screen still holds.
  const 失敗説明::書込み原因 原因 =
      エラー番号 != 0 ? 失敗説明::帳簿の原因(エラー番号, データ領域パス) : 失敗説明::書込み原因::他;
  const bool 置き場所 = 原因 != 失敗説明::書込み原因::他;
  const QString 本文 =
      置き場所 ? QStringLiteral("帳簿データは 記録前の状態に 戻しました。") + 改行 + 失敗説明::原因文(原因) + 改行 +
                     QStringLiteral("( 帳簿データの フォルダー [ ") + QDir::toNativeSeparators(データ領域パス) +
                     QStringLiteral(" ] )") + 改行 + 改行 + QStringLiteral("入力内容は 画面に 残っています。") + 改行 +
                     QStringLiteral("原因を 取り除いてから もう一度 保存して下さい。")
               : QStringLiteral("帳簿データは 記録前の状態に 戻しました。") + 改行 +
                     QStringLiteral("入力内容を 確かめて もう一度 保存して下さい。");
  const QString 内訳 = QStringLiteral("******  ｴﾗｰ内訳  ******") + 改行 + 改行 + QStringLiteral("エラー発生個所 = ") +
                       場所 + 改行 + QStringLiteral("エラー番号     = ") + QString::number(エラー番号) + 改行 +
                       QStringLiteral("エラー内容     = ") + エラー内容;
  const QString 題名 = QStringLiteral("記録中に 異常が発生 しました｡");
  // A failure the book reported (it has a number) is the database's own
  // text: behind the detail button and on the printed report. A refusal of
  // our own checks says in the box what is wrong with the journal.
  if (エラー番号 != 0)
    失敗説明::通知(本文, 内訳, {}, 題名);
  else
    msgbox::MsgBox(本文 + 改行.repeated(5) + 内訳, msgbox::vbOKOnly | msgbox::vbCritical, 題名);
  // Each save refused by the same full or read-only disk would print the
  // same report again, onto that disk when the printer writes files: one
  // report a cause and data folder.
  static QSet<QString> 印刷済み;
  const QString 鍵 = QString::number(int(原因)) + データ領域パス;
  if (置き場所 && 印刷済み.contains(鍵)) {
    qWarning().noquote() << "error report of" << 仕訳番号 << "not printed again for the same cause:" << 場所;
    return;
  }
  try {
    printing::キャンバス& p = printing::Printer();
    for (const QString& 行 : QStringList{QStringLiteral("[ エラー報告書 ]"), QStringLiteral("仕訳番号　　　　= ") + 仕訳番号,
                              QStringLiteral("エラー発生個所 = ") + 場所,
                              QStringLiteral("エラー番号     = ") + QString::number(エラー番号),
                              QStringLiteral("エラー内容     = ") + エラー内容}) {
      p.Print();
      紙幅で印字(p, 行);
    }
    p.Print();
    p.EndDoc();
    if (置き場所) 印刷済み.insert(鍵);
  } catch (const printing::印刷エラー& e) {
    // The message has said it all; the paper copy did not go out, and the
    // shop must not wait for it.
    printing::Printer().KillDoc();
    if (e.ファイル().isEmpty()) {
      // what the printer did, in the shop's words
      // a job kept in its queue prints later: waiting, not lost
      msgbox::MsgBox((e.待機中() ? QStringLiteral("エラー報告書は まだ 印刷されていません\r\r")
                                 : QStringLiteral("エラー報告書は 印刷できませんでした\r\r")) +
                         e.案内(),
                     msgbox::vbOKOnly | msgbox::vbExclamation, 題名, e.text());
    } else {
      // a file the disk refused: which disk, and why; onto the disk that
      // refused the save it is not tried again for the same cause
      if (置き場所) 印刷済み.insert(鍵);
      const 失敗説明::説明 d = 失敗説明::説明を作る(std::current_exception());
      失敗説明::通知(QStringLiteral("エラー報告書は 印刷できませんでした") + 改行 + 改行 + d.何, 失敗説明::番号と内訳(d), {},
                     題名);
    }
  }
}
