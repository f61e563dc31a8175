#include "reports/ui/sales_analysis_menu.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "reports/sales_analysis.h"

using screen_place::twips;

using 部品作り::部品;

SalesAnalysisMenu::SalesAnalysisMenu(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("各_売上分析メニュー"));
  setWindowTitle(QStringLiteral("売上分析メニュー"));
  setProperty("ヘルプ番号", 141);
  resize(screen::twipsToPixelsX(5200), screen::twipsToPixelsY(4400));
  Frame1 = 部品(this, "Frame1", new QGroupBox);
  Frame1->setGeometry(twips(0, 0, 4400, 3800));
  struct 行 {
    QPushButton*& ボタン;
    QLabel*& 札;
    const char* 名;
    const char* 札名;
    const char* 表題;
    const char* 説明;
    const char* 鍵;
  };
  const 行 行一覧[] = {
      {Comクロス集計, Label1, "Comクロス集計", "Label1", "クロス集計", "縦軸、横軸に 各種の条件を設定し クロス集計する", "1"},
      {Com月別集計, Label2, "Com月別集計", "Label2", "支払形態別年月別集計",
       "月度別に 支払形態別で 販売金額、差益額、差益率、構成比を 集計", "2"},
      {Com当月分売上集計, Label3, "Com当月分売上集計", "Label3", "単月度の売上集計",
       "単月度で 各売上形態別に　販売金額、差益額、差益率、構成比等を 集計", "3"},
      {Com商品別集計, Label4, "Com商品別集計", "Label4", "主力商品別集計",
       "主力商品別の集計　及び 販売した主力商品の明細を 出力", "4"},
      {Com閉じる, Label5, "Com閉じる", "Label5", "閉じる", "", "ESC"},
  };
  QFont 大(font());
  大.setPointSize(18);
  int y = 250;
  for (const 行& r : 行一覧) {
    r.ボタン = 部品(Frame1, r.名, new QPushButton(QString::fromUtf8(r.表題)));
    r.ボタン->setGeometry(twips(300, y, 2900, 550));
    r.ボタン->setAutoDefault(false);
    if (*r.説明) r.ボタン->setToolTip(QString::fromUtf8(r.説明));
    r.札 = 部品(Frame1, r.札名, new QLabel(QString::fromUtf8(r.鍵)));
    r.札->setFont(大);
    r.札->setGeometry(twips(3350, y, 950, 550));
    y += 700;
  }
  connect(Comクロス集計, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Comクロス集計_Click(); }); });
  connect(Com月別集計, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com月別集計_Click(); }); });
  connect(Com当月分売上集計, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com当月分売上集計_Click(); }); });
  connect(Com商品別集計, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com商品別集計_Click(); }); });
  connect(Com閉じる, &QPushButton::clicked, this, [this] { reject(); });
  control_array::キー先取り(this, this);
}

void SalesAnalysisMenu::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (配置済み_) return;
  配置済み_ = true;
  if (QWidget* 親 = parentWidget() ? parentWidget()->window() : nullptr) {
    const QRect m = 親->frameGeometry();
    const QRect s = frameGeometry();
    move(m.left() + (m.width() - s.width()) / 2,
         m.top() + (m.height() - s.height()) / 2 + int(screen::twipsToPixelsY(300)));
  }
}

void SalesAnalysisMenu::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const QRectF f = control_array::配置値(Frame1);
  const double w = screen::pixelsToTwipsX(width()), h = screen::pixelsToTwipsY(height());
  control_array::左上設定(Frame1, (w - f.width()) / 2 - 70, (h - f.height()) / 2);
}

bool SalesAnalysisMenu::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_Escape) {
      Com閉じる->click();
      return true;
    }
    const QString t = k->text();
    if (t.size() == 1 && t[0] >= u'1' && t[0] <= u'4') {
      QPushButton* b[] = {Comクロス集計, Com月別集計, Com当月分売上集計, Com商品別集計};
      b[t[0].unicode() - u'1']->click();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void SalesAnalysisMenu::開く(const QString& 名前) {
  // A screen that is open is reused; a closed one is made afresh.
  QWidget* w = screen_registry::表示中(名前);
  if (!w) w = screen_registry::作成(名前, this);
  if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
  else if (w) {
    w->setWindowModality(Qt::ApplicationModal);
    w->show();
  }
}

void SalesAnalysisMenu::Comクロス集計_Click() {
  if (!sales_analysis::売上データ有り()) {
    msgbox::MsgBox(QStringLiteral("まだ売上データーが　有りません"), msgbox::vbExclamation);
    return;
  }
  開く(QStringLiteral("各_売上分析クロス集計"));
}
void SalesAnalysisMenu::Com月別集計_Click() { 開く(QStringLiteral("各_売上分析年月別集計")); }
void SalesAnalysisMenu::Com当月分売上集計_Click() { 開く(QStringLiteral("各_売上一覧_当月分")); }
void SalesAnalysisMenu::Com商品別集計_Click() { 開く(QStringLiteral("各_売上商品別集計")); }
