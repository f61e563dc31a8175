/*
 * Moves a product between its MT_商品 row, the entry boxes and the value struct that is saved, and
 * checks or completes single boxes. 表示 fills the boxes from a row and 画面値 reads them back, turning
 * class names into codes again. The price functions keep the selling price and the price with tax
 * in step, while the combo and point checks serve the screens' Enter and leave events. The boxes
 * arrive through 欄組, so nothing is kept here between calls.
 */
#include "masters/ui/product_entry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QWidget>
#include <cmath>

#include "common/byte_width.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/tax.h"
#include "common/text_helpers.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"

using msgbox::MsgBox;
using msgbox::vbOKOnly;

namespace 商品欄 {

// Relies on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
double 偶数丸め(double v) { return std::nearbyint(v); }

void 表示(const 欄組& 欄, const QString& 商品ID, const db::Query& q) {
  欄.コード->setText(商品ID);
  欄.商品種->setText(FUN分類1名取得(q.text("分類1ID")));
  欄.型式->setText(q.text("品名").trimmed());
  // Set after the name, because the master screen's handler on the name box can append to the
  // reading or clear it. This line then puts the stored reading in place.
  欄.かな名->setText(q.text("かな名").trimmed());
  欄.仕入価格->setText(vb::Format(q.value("仕入単価").toDouble(), QStringLiteral("#,##0")));
  欄.売り価格->setText(vb::Format(q.value("売り価格").toDouble(), QStringLiteral("#,##0")));
  欄.税込価格->setText(vb::Format(q.value("税込売価").toDouble(), QStringLiteral("#,##0")));
  欄.課税区分->setText(q.value("課税区分").isNull() ? QStringLiteral("課税一般") : q.text("課税区分"));
  欄.メーカー名->setText(FUN分類2名取得(q.text("分類2ID")));
  欄.記録要不要->setEditText(q.value("記録要不要").toInt() == 1 ? QStringLiteral("要") : QStringLiteral("不要"));
  欄.備考->setText(q.text("備考").trimmed());
  欄.バーコード->setText(q.text("Bコード"));
  欄.在庫管理有無->setEditText(q.value("管理").toInt() == 0 ? 管理しない : 管理する);
  欄.分類製品種->setText(FUN分類3名取得(q.text("分類3ID")));
  欄.ポイント->setText(vb::Format(q.value("ポイント値").isNull() ? 0.0 : 値(q.text("ポイント値")), QStringLiteral("#,#")));
}

QString 分類1ID(const QString& 分類1名) {
  const QString id = FUN分類1ID取得(分類1名);
  return id.isEmpty() ? QStringLiteral("0000") : id;
}

void 価格を見せておく(QWidget* 窓, const 欄組& 欄) {
  // The boxes are handed over by object name, so they must have their names before this is called.
  窓->setProperty(msgbox::避ける部品, QStringList{欄.仕入価格->objectName(), 欄.売り価格->objectName(), 欄.税込価格->objectName()});
}

商品値 画面値(const 欄組& 欄) {
  商品値 v;
  v.商品ID = 欄.コード->text().trimmed();
  v.分類1ID = 分類1ID(欄.商品種->text());
  v.分類2ID = FUN分類2ID取得(欄.メーカー名->text());
  if (v.分類2ID.isEmpty()) v.分類2ID = QStringLiteral("0000");
  v.分類3ID = FUN分類3ID取得(欄.分類製品種->text());
  if (v.分類3ID.isEmpty()) v.分類3ID = QStringLiteral("0000");
  v.仕入単価 = 値(欄.仕入価格->text());
  v.売り価格 = 値(欄.売り価格->text());
  v.税込売価 = qint64(std::llround(値(欄.税込価格->text())));
  v.課税区分 = 欄.課税区分->text();
  // Both combos are compared by their full text, so a typed 0 or 1 has to pass through 区分欄補正
  // first. Any other text counts as 0 for stock control but as 1 for the purchase record.
  v.管理 = 欄.在庫管理有無->currentText() == 管理する ? 1 : 0;
  v.記録要不要 = 欄.記録要不要->currentText() == QStringLiteral("不要") ? 0 : 1;
  const QString 備考 = 幅で切る(欄.備考->text().trimmed(), 25);
  // An empty note is stored as two blanks and an empty bar code as one. Reading trims both, so the
  // blanks do not pile up.
  v.備考 = 備考.isEmpty() ? QStringLiteral("  ") : 備考;
  const QString code = 欄.バーコード->text().trimmed();
  v.Bコード = code.isEmpty() ? QStringLiteral(" ") : code;
  v.ポイント値 = QString::number(qint64(偶数丸め(値(欄.ポイント->text()))));
  return v;
}

void 税込価格の変更(const 欄組& 欄, double 税率) {
  欄.税込価格->setText(vb::Format(偶数丸め(FUN税込額(値(欄.売り価格->text()), 税率)), QStringLiteral("#,##0")));
}

void 売り価格補完(const 欄組& 欄, double 税率) {
  const QString 売り = 欄.売り価格->text().trimmed();
  // A selling price already entered is left alone.
  if (売り.isEmpty() || 売り == QStringLiteral("0"))
    欄.売り価格->setText(vb::Format(FUN税抜額(値(欄.税込価格->text()), 税率), QStringLiteral("#,##0")));
}

void 課税区分既定(QLineEdit* 欄) {
  if (欄->text().trimmed().isEmpty())
    欄->setText(db::scalar(共通接続, QStringLiteral("SELECT 区分名 FROM 課税区分TBL WHERE 並順 = 1")).toString());
}

double 値(const QString& 文字列) {
  // The helper gets a copy, so the caller's text stays as it was.
  QString t = 文字列;
  return FUNコンマ除去数値(t);
}

QString バイト切詰め(const QString& 文字列, int n) {
  QString r;
  for (QChar c : 文字列) {
    // Stops before the character that would pass the limit, so none is cut in half. If a
    // full-width character counts two bytes, a limit of 3 keeps one of them.
    if (FUNバイト長(r + c) > n) break;
    r += c;
  }
  return r;
}

void 区分欄補正(QComboBox* c, bool 記録) {
  const QString t = c->currentText().trimmed();
  if (t.isEmpty() || t == QStringLiteral("0")) c->setEditText(記録 ? QStringLiteral("不要") : 管理しない);
  else if (t == QStringLiteral("1")) c->setEditText(記録 ? QStringLiteral("要") : 管理する);
}

bool 区分欄点検(QComboBox* c, bool 記録, int 形式) {
  const QString t = c->currentText().trimmed();
  // The empty text is accepted too, since 区分欄補正 turns it into the "no" text when the box is left.
  const QStringList 可 = 記録 ? QStringList{"0", "1", "不要", "要", ""} : QStringList{"0", "1", 管理しない, 管理する, ""};
  if (可.contains(t)) return true;
  MsgBox(記録 ? QStringLiteral("「0」か「不要」　又は　 「1」か「要」 で記入して下さい ")
              : QStringLiteral("「0」か「在庫管理しない」　又は　 「1」か「在庫管理する」 で記入して下さい "),
         形式);
  c->setEditText({});
  c->setFocus();
  return false;
}

void ポイント点検(QLineEdit* 欄) {
  const QString t = 欄->text();
  double v = 0;
  const bool 数 = vb::IsNumeric(t, &v);
  // A blank box passes and stays blank.
  if (!t.trimmed().isEmpty() && !数) {
    MsgBox(QStringLiteral("数字で入力してください"), vbOKOnly);
    欄->setFocus();
    return;
  }
  if (t.size() > 10) {
    MsgBox(QStringLiteral("数字が大き過ぎます"), vbOKOnly);
    欄->setFocus();
    return;
  }
  if (数 && v < 0) {
    MsgBox(QStringLiteral("入力間違い"), vbOKOnly);
    欄->setFocus();
    return;
  }
  if (数) 欄->setText(vb::Format(v, QStringLiteral("#,#")));
}

}  // namespace 商品欄
