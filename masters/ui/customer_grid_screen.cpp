#include "masters/ui/customer_grid_screen.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "masters/customer_grid.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/fonts.h"

using screen_font::字体;
using namespace 顧客一覧表;

namespace {

constexpr double 初期幅 = 12000, 初期高 = 7000;
constexpr double 表左 = 0, 表上 = 0;

int pxX(double twips) { return screen::twipsToPixelsX(twips); }
int pxY(double twips) { return screen::twipsToPixelsY(twips); }

}  // namespace

CustomerGridScreen::CustomerGridScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("顧客編集"));
  setWindowTitle(QStringLiteral("顧客編集"));
  setProperty("HelpContextID", 94);
  setProperty("MDI子", true);
  if (parent) setWindowFlag(Qt::Window);
  setFont(字体(9));
  resize(pxX(初期幅), pxY(初期高));

  DataGrid1 = new DataGrid(共通接続, this);
  DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
  DataGrid1->move(pxX(表左), pxY(表上));
  DataGrid1->installEventFilter(this);
  // Room in the corner for the sort column's name.
  DataGrid1->verticalHeader()->setFixedWidth(pxX(1100));

  // Over the grid's top-left corner.
  Lbl_GRHEAD = new QLabel(QStringLiteral("訪問順"), this);
  Lbl_GRHEAD->setObjectName(QStringLiteral("Lbl_GRHEAD"));
  Lbl_GRHEAD->setAlignment(Qt::AlignCenter);
  Lbl_GRHEAD->setFont(字体(9, true));
  Lbl_GRHEAD->setAutoFillBackground(true);

  Fram操作枠 = new QGroupBox(this);
  Fram操作枠->setObjectName(QStringLiteral("Fram操作枠"));
  Option昇順 = new QRadioButton(QStringLiteral("並順昇順"), Fram操作枠);
  Option昇順->setObjectName(QStringLiteral("Option昇順"));
  Option昇順->setGeometry(pxX(120), pxY(240), pxX(1400), pxY(330));
  Option昇順->setChecked(true);
  Option降順 = new QRadioButton(QStringLiteral("並順降順"), Fram操作枠);
  Option降順->setObjectName(QStringLiteral("Option降順"));
  Option降順->setGeometry(pxX(120), pxY(660), pxX(1400), pxY(330));
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), Fram操作枠);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setGeometry(pxX(120), pxY(1260), pxX(1400), pxY(450));

  connect(Option昇順, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 並び替え(Option昇順); }); });
  connect(Option降順, &QRadioButton::pressed, this, [this] { 障害表示(this, [&] { 並び替え(Option降順); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
  });

  DataGridModel* m = DataGrid1->行集合();
  m->編集可否 = [](int, int col) { return col != 顧客ID列; };
  DataGrid1->編集拒否 = [this](int, int) {
    msgbox::MsgBox(QStringLiteral("インデックスは変更できません"), msgbox::vbOKOnly + msgbox::vbCritical);
    Comキャンセル->setFocus();
  };
  m->更新前 = [this](int, int col, const QVariant&, const QVariant& 入力値) -> std::optional<QVariant> {
    const std::optional<QString> v = セル点検(col, 入力値.toString());
    if (!v) return std::nullopt;
    if (col == 電話列) 入力電話番号 = 入力値.toString();
    return QVariant(*v);
  };
  // Inside the cell's transaction: the card's form of the number goes with it.
  m->書込み時 = [this](int row, int col, const QVariant&, const QVariant&) {
    if (col == 電話列) 電話番号2書込み(DataGrid1->行集合()->値(row, 顧客ID列).toString(), 入力電話番号);
  };
  connect(m, &DataGridModel::failed, this, [this] {
    if (std::exception_ptr e = DataGrid1->行集合()->保留エラー()) 障害通知(番号付き障害文(e, this));
  });

  connect(DataGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int col) {
    Lbl_GRHEAD->setText(DataGrid1->model()->headerData(col, Qt::Horizontal).toString());
  });

  // The selection model is the view's own and outlives every reload.
  connect(DataGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& now) {
    if (!now.isValid()) return;
    const QString n = DataGrid1->model()->headerData(now.column(), Qt::Horizontal).toString();
    if (!n.trimmed().isEmpty()) Lbl_GRHEAD->setText(n);
  });

  表示(QStringLiteral("訪問順"));
  大きさ合わせ();
}

void CustomerGridScreen::表示(const QString& 並び項目) {
  const QString 並び = 列名().contains(並び項目) ? 並び項目 : QStringLiteral("訪問順");
  DataGridModel* m = DataGrid1->行集合();
  QString 条件;
  QVariantList 値;
  if (運用形態 == QStringLiteral("クライアント")) {
    条件 = QStringLiteral("担当ID = ?");
    値 << QString::number(本機担当ID);
  }
  m->読込み(QStringLiteral("MT_顧客台帳"), 列名(), 並び, !Option昇順->isChecked(), 条件, 値);
  // The cursor starts at the top of the sort column, so a grid that takes
  // the focus keeps the name of the sort column.
  // The view shows the list from its top-left corner, not the cursor.
  DataGrid1->setAutoScroll(false);
  if (m->rowCount() > 0) DataGrid1->setCurrentIndex(m->index(0, int(列名().indexOf(並び))));
  DataGrid1->setAutoScroll(true);
  DataGrid1->scrollToTop();
  DataGrid1->horizontalScrollBar()->setValue(0);
}

void CustomerGridScreen::並び替え(QRadioButton* o) {
  o->setChecked(true);
  QList<int> 幅;
  const int n = DataGrid1->model()->columnCount();
  for (int c = 0; c < n; ++c) 幅 << DataGrid1->columnWidth(c);
  表示(Lbl_GRHEAD->text());
  for (int c = 0; c < n && c < DataGrid1->model()->columnCount(); ++c) DataGrid1->setColumnWidth(c, 幅[c]);
}

int CustomerGridScreen::Fun読み仮名チェック(const QString& 読み仮名) { return 顧客一覧表::Fun読み仮名チェック(読み仮名); }

int CustomerGridScreen::fun電話番号の点検(const QString& 電話番号) { return 顧客一覧表::fun電話番号の点検(電話番号); }

bool CustomerGridScreen::eventFilter(QObject* o, QEvent* e) {
  // F1 in the grid: the focus goes to the order options and the help
  // key goes on as anywhere else on the screen.
  if (o == DataGrid1 && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1 &&
      !DataGrid1->編集中())
    Option昇順->setFocus();
  return QWidget::eventFilter(o, e);
}

void CustomerGridScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  if (配置済み) return;
  配置済み = true;
  フォーム位置復元(this, 0, 0);
}

void CustomerGridScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    Comキャンセル->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void CustomerGridScreen::closeEvent(QCloseEvent* e) {
  フォーム位置保存(this);
  e->accept();
}

void CustomerGridScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  大きさ合わせ();
}

void CustomerGridScreen::大きさ合わせ() {
  const double 高 = screen::pixelsToTwipsY(height());
  const double 幅 = screen::pixelsToTwipsX(width());
  if (高 - 800 > 1) DataGrid1->resize(DataGrid1->width(), pxY(高 - 800));
  if (幅 > 1800) DataGrid1->resize(pxX(幅 - 1800), DataGrid1->height());
  const QRect g = DataGrid1->geometry();
  Fram操作枠->setGeometry(g.right() + 1 + pxX(100), g.top(), pxX(1650), pxY(1900));
  // The grid's corner: the row headings' width, the column headings' height.
  Lbl_GRHEAD->setGeometry(g.left() + DataGrid1->frameWidth(), g.top() + DataGrid1->frameWidth(),
                          DataGrid1->verticalHeader()->width(), DataGrid1->horizontalHeader()->sizeHint().height());
  Lbl_GRHEAD->raise();
}
