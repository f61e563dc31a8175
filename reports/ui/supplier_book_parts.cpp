/*
 * Small helpers for supplier book windows: placing widgets given in twips, filling month lists,
 * styling and captioning page rows, and reading an address. They keep no state; results go into
 * the widgets or reference arguments passed in.
 */
#include "reports/ui/supplier_book_parts.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMdiSubWindow>

#include "common/eras.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/month_lists.h"
#include "platform/db.h"

namespace 仕入先帳部品 {

namespace {
// Swaps the red and blue bytes and pads to six digits: 0xFF0000 becomes "#0000ff".
QString 色名(int bgr) {
  return QString("#%1").arg(QString::number((bgr & 0xFF) << 16 | (bgr & 0xFF00) | (bgr >> 16 & 0xFF), 16), 6, u'0');
}
}  // namespace

void 置(QWidget* w, double 左, double 上, double 幅, double 高) { w->setGeometry(px(左), px(上), px(幅), px(高)); }

void 欄の文字(QLabel* l, const QString& 文) {
  // The dashes, then the blanks a column adds after its value.
  qsizetype n = 文.size();
  while (n > 0 && 文[n - 1] == u' ') --n;
  const QString 後 = 文.mid(n);
  // Only captions made wholly of dashes are shortened; the loop below keeps at least one dash and
  // the trailing blanks.
  if (n == 0 || 文.left(n).count(u'-') != n) {
    l->setText(文);
    return;
  }
  const QFontMetrics fm(l->font());
  const int 幅 = l->contentsRect().width();
  while (n > 1 && fm.horizontalAdvance(QString(n, u'-') + 後) > 幅) --n;
  l->setText(QString(n, u'-') + 後);
}

void 右端に置く(QWidget* 窓, QWidget* 枠, int 外幅差) {
  auto* sub = qobject_cast<QMdiSubWindow*>(窓->parentWidget());
  const int 外幅 = sub && !窓->isWindow() ? sub->width() : 窓->frameGeometry().width();
  // With an outer width of 800 and a difference of 160 the panel starts at 640.
  const int 左 = 外幅 - 外幅差;
  枠->setGeometry(左, 0, std::max(0, 窓->width() - 左), 窓->height());
}

void 月一覧(std::initializer_list<QComboBox*> 欄, const QString& 選ぶ年月) {
  for (QComboBox* c : 欄) {
    const QString t = c->currentText();
    c->clear();
    c->addItems(処理年月リスト項目(最新処理年月確認()));
    if (!t.isEmpty()) c->setCurrentText(t);
    if (!選ぶ年月.isEmpty()) c->setCurrentText(FUN年月和暦表示(選ぶ年月));
  }
}

void 色(QLabel* l, int 文字, int 背景) {
  // A sheet set again restyles the row even when it is the same.
  const QString 様式 = QString("color:%1;background:%2;").arg(色名(文字), 色名(背景));
  if (l->styleSheet() != 様式) l->setStyleSheet(様式);
}

void 住所読込み(const QString& 仕先ID, QString& 会社名, QString& 住所, QString& 郵便番号) {
  db::Query q(共通接続, "SELECT 会社名, 新住所, 郵便番号 FROM MT_仕入先台帳 WHERE 仕先ID = ?", {仕先ID});
  // An unknown supplier leaves the three output strings as the caller passed them.
  if (!q.next()) return;
  会社名 = q.text(0).trimmed();
  住所 = q.text(1);
  const QString z = q.text(2);
  // "1234567" becomes "123-4567"; an empty code becomes a lone "-".
  郵便番号 = z.left(3) + "-" + z.right(4);
}

}  // namespace 仕入先帳部品
