/*
 * Draws the receipt form of one journal on paper or on a preview canvas, and readies the printer
 * for it. The lookups turn a journal number into customer, cash total, tax and date; 領収書印刷 fetches
 * the first three itself but takes the date as finished text. Positions in centimetres pass
 * through 描き手, which applies one scale chosen by the paper width, so both outputs share a single
 * layout. For paper, FUNプリンターの設定と点検 has to return 0 first, because the drawing goes to whichever
 * printer is current.
 */
#include "counter/receipt_form.h"

#include "common/text_helpers.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/settings.h"
#include "counter/receipt.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

namespace 領収書 {

namespace {

const QString 明朝 = QStringLiteral("ＭＳ 明朝");
const QString ゴシック = QStringLiteral("ＭＳ ゴシック");
constexpr double 糎 = 567;

double 合計(const QString& sql, const QVariantList& 値) {
  // SUM over no rows gives NULL, which counts as 0, so a journal without matching lines simply
  // totals 0.
  const QVariant v = db::scalar(共通接続, sql, 値);
  return v.isNull() ? 0 : v.toDouble();
}

// One text of the form at (x, y) centimetres.
struct 描き手 {
  printing::キャンバス& p;
  double s;
  // Sets face, size and position for its text but leaves bold and colour as the canvas has them,
  // so the caller switches those between calls. At s = 0.62, x = 10.5 lands on 10.5 × 567 × 0.62 ≈
  // 3691 twips, and 11 point becomes 6.82.
  void 文字(double x, double y, const QString& 文字列, const QString& 書体, double 大きさ) {
    p.FontName = 書体;
    p.FontSize = 大きさ * s;
    p.CurrentX = x * 糎 * s;
    p.CurrentY = y * 糎 * s;
    p.Print(文字列);
  }
  void 線(double x1, double y1, double x2, double y2, int 幅, int 色) {
    p.DrawWidth = 幅;
    p.Line(x1 * 糎 * s, y1 * 糎 * s, x2 * 糎 * s, y2 * 糎 * s, 色);
  }
};

// Pads on the left: "金 12,000 円" has 10 characters and gets 4 spaces in front, so amounts of
// different length end at the same place.
QString 右寄せ14(const QString& 文字列) { return vb::Format(文字列, QStringLiteral("@@@@@@@@@@@@@@")); }

}  // namespace

QString FUN仕訳した日付(const QString& 仕訳番号) {
  db::Query q(共通接続, "SELECT 日付 FROM 主仕訳 WHERE 仕訳番号 = ?", {仕訳番号});
  return q.next() ? q.text(0) : QString();
}

double FUN領収総額(const QString& 仕訳番号) {
  return 合計("SELECT SUM(金額) FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ?", {仕訳番号, 現金科目ID});
}

double FUN領収消費税額(const QString& 仕訳番号) {
  return 合計("SELECT SUM(金額) FROM 仕訳帳 WHERE 仕訳番号 = ? AND 科目ID = ? AND 相手科目ID = ?",
              {仕訳番号, 消費税科目ID, 現金科目ID});
}

QString Fun顧客名(const QString& 仕訳番号) {
  QString ID;
  {
    db::Query q(共通接続, "SELECT 仕客ID FROM 商品出納帳 WHERE 仕訳番号 = ? ORDER BY rowid LIMIT 1", {仕訳番号});
    if (q.next()) ID = q.text(0).trimmed();
  }
  // The receivable row is asked only when the goods lines gave no customer ID.
  if (ID.isEmpty()) {
    db::Query q(共通接続, "SELECT 顧客ID FROM 売掛元帳 WHERE 仕訳番号 = ? ORDER BY rowid LIMIT 1", {仕訳番号});
    if (q.next()) ID = q.text(0).trimmed();
  }
  if (ID.isEmpty() || ID == QStringLiteral("100000")) return {};
  db::Query q(共通接続, "SELECT 氏名 FROM MT_顧客台帳 WHERE 顧客ID = ?", {ID});
  return q.next() ? q.text(0) : QString();
}

QString FUN最終の仕訳番号抽出() {
  return db::scalar(共通接続, "SELECT MAX(仕訳番号) FROM 仕訳帳 WHERE 科目ID = ? AND 貸借区分 = 1", {現金科目ID}).toString();
}

QString 仕訳日付表示(const QString& 仕訳番号) {
  return FUN日付変換(FUN仕訳した日付(仕訳番号).left(10), QStringLiteral("gggee年mm月dd日"), 日付エラー文);
}

double 用紙倍率() {
  int 幅 = int(設定値数値(FUN端末設定値読込み("レシート紙幅")));
  // A blank or 0 setting counts as 58, which lies under the limit of 80 and gives 0.62.
  if (幅 == 0) 幅 = 58;
  return 幅 < 80 ? 0.62 : 0.9;
}

void 領収書印刷(const QString& 仕訳番号, const QString& 日付文字列, const QString& 出力区分, printing::キャンバス* 画面) {
  const bool 紙 = 出力区分 == QStringLiteral("印刷");
  // Any text other than "印刷" means the preview; without a canvas for it nothing is read or drawn.
  if (!紙 && !画面) return;
  printing::キャンバス& p = 紙 ? printing::Printer() : *画面;
  // The form goes sideways on the receipt printer's roll.
  const レシート::ロール紙 ロール(p, レシート::紙幅読込み());

  const QString 氏名 = Fun顧客名(仕訳番号);
  const double 総額 = FUN領収総額(仕訳番号);
  const double 税 = FUN領収消費税額(仕訳番号);
  const double s = 用紙倍率();

  // The empty first job and the form: one run.
  printing::印刷一括 一括;
  if (紙) {
    // The receipt printer's first job of a run goes out empty.
    if (設定値数値(FUN端末設定値読込み("レシート初回印刷FLAG")) == 0) {
      p.Print();
      p.EndDoc();
      // Written only after the empty job has ended, so an error thrown on the way leaves the flag
      // at 0 and the next print tries again.
      端末設定値書込み("レシート初回印刷FLAG", "1");
    }
    p.Orientation = printing::横向き;
    p.ScaleLeft = 0;
  } else {
    p.BackColor = 画面背景色;
    p.Cls();
  }

  p.ForeColor = 0;
  p.FontBold = false;
  p.DrawWidth = 3;
  // The white fill has to come before the border, which it would otherwise cover.
  p.Line(0, 0, 8221.5 * s, 4422.6 * s, 0xFFFFFF, printing::線種::塗り箱);
  p.Line(0, 0, 8221.5 * s, 4422.6 * s, 0, printing::線種::箱);

  描き手 d{p, s};
  d.文字(10.5, 0.75, 日付文字列, ゴシック, 11);
  d.文字(12, 1.25, "00" + 仕訳番号, ゴシック, 9);
  p.FontBold = true;
  d.文字(6, 0.5, QStringLiteral("領 収 書"), ゴシック, 20);
  // Names of 9 characters or more take two smaller lines; the second holds characters 11 to 20 and
  // is blank for a name of 9 or 10.
  if (氏名.size() <= 8) {
    d.文字(1.3, 1.7, 氏名, 明朝, 12);
  } else {
    // A name beyond 20 characters keeps its first 20.
    d.文字(1.3, 1.5, 幅で切る(氏名, 10), 明朝, 9);
    d.文字(1.3, 1.8, 氏名.mid(10, 10), 明朝, 9);
  }
  d.文字(5, 1.5, QStringLiteral("様"), ゴシック, 18);
  d.線(1, 2.2, 6, 2.2, 2, 0);
  // Without tax the tax line is left out, and the amount and its rule move down 0.4 cm: the amount
  // from 2.55 to 2.95.
  const double 下げ = 税 == 0 ? 0.4 : 0;
  d.文字(4, 2.55 + 下げ, 右寄せ14(vb::Format(総額, QStringLiteral("金 #,##0 円"))), 明朝, 18);
  d.線(4, 3.25 + 下げ, 10, 3.25 + 下げ, 6, 0);
  // Drawn after the black line, thinner and 0.2 cm longer at both ends, this white one splits it
  // into two parallel rules.
  d.線(3.8, 3.25 + 下げ, 10.2, 3.25 + 下げ, 2, 0xFFFFFF);
  p.FontBold = false;
  if (税 != 0) d.文字(6.1, 3.4, 右寄せ14(vb::Format(税, QStringLiteral("内消費税額 #,##0 円"))), 明朝, 7.5);
  d.文字(4, 3.9, QStringLiteral("但し"), ゴシック, 9);
  d.線(4, 4.3, 10, 4.3, 1, 0);
  d.文字(4, 4.4, QStringLiteral("上記金額正に領収いたしました"), ゴシック, 9);
  d.文字(9, 5, FUN設定値読込み("領収書社名"), ゴシック, 14);
  d.文字(9, 5.7, FUN設定値読込み("領収書郵便番号"), ゴシック, 10);
  d.文字(9, 6.2, FUN設定値読込み("領収書住所1"), ゴシック, 10);
  d.文字(9, 6.7, FUN設定値読込み("領収書住所2"), ゴシック, 10);
  d.文字(9, 7.2, FUN設定値読込み("領収書電話"), ゴシック, 10);
  d.文字(16, 7.2, QStringLiteral("`"), ゴシック, 6);

  if (紙) p.EndDoc();
  一括.終了();
}

int16_t FUNプリンターの設定と点検() {
  const QString 名 = FUNプリンター名取得(QStringLiteral("レシート"));
  if (名.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("領収書を 発行できませんでした\r\rレシート用のプリンターが登録されてません"));
    return 1;
  }
  if (!プリンター有り(名)) {
    msgbox::MsgBox(QStringLiteral("領収書を 発行できませんでした\r\rレシート用の プリンター[ ") + 名 +
                   QStringLiteral(" ]が 見付かりません"));
    return 1;
  }
  プリンター選択(名, QStringLiteral("レシート"));
  // Whether the selection worked is judged by the name of the printer that is now current,
  // compared with the registered name untrimmed.
  if (printing::Printer().DeviceName() != 名) {
    msgbox::MsgBox(QStringLiteral("プリンターエラー発生しました。\r\rレシートプリンターを点検して下さい"));
    return 1;
  }
  if (FUNプリンター点検() == 1) {
    beep::鳴らす();
    点検異常表示(QStringLiteral("プリンターが異常です。\r\rレシートプリンターを点検して下さい"));
    return 1;
  }
  return 0;
}

}  // namespace 領収書
