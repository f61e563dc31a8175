/*
 * Shows one master's rows in an editable grid and ties the grid's hooks to the rules for codes,
 * readings and names. The constructor sets the hooks before 表示 loads the rows, so no row can be
 * edited without them. An edit meets the row test, then セル点検, and a new code is then carried to
 * its holders. A failed write is kept in 保留_ and leaves through exec.
 */
#include "masters/ui/master_grid_edit_screen.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <utility>

#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "masters/classifications.h"
#include "masters/code_cascade.h"
#include "masters/master_grid_edit.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/data_grid.h"
#include "platform/ui/fonts.h"

using screen_font::字体;

using namespace 一覧表修正;

namespace {

// Sizes are twips, 1440 to the inch: at 96 dpi 7950 twips are 530 pixels.
constexpr int 最小幅 = 7950;
constexpr int 既定高さ = 6000;
constexpr int 表左 = 120, 表上 = 120;
// 幅余白 covers the left margin 120, the gap 200 and the right column 1450, 1770 together, and leaves
// 130 for the right edge.
constexpr int 高さ余白 = 750, 幅余白 = 1900, 右列間 = 200;
constexpr int 右列幅 = 1450;

int pxX(double twips) { return screen::twipsToPixelsX(twips); }
int pxY(double twips) { return screen::twipsToPixelsY(twips); }

}  // namespace

void MasterGridEditScreen::SUB熟語グリッドで修正(const QString& マスター表名) {
  MasterGridEditScreen w(マスター表名);
  w.exec();
}

MasterGridEditScreen::MasterGridEditScreen(const QString& マスター表名, QWidget* parent)
    : QDialog(parent ? parent : screen_place::開く窓()), 表名_(マスター表名) {
  setObjectName(QStringLiteral("補_各マスター一覧表で修正"));
  setWindowTitle(QStringLiteral("各マスター登録修正"));
  setFont(字体(9));
  setMinimumWidth(pxX(最小幅));
  resize(pxX(最小幅), pxY(既定高さ));

  DataGrid1 = new DataGrid(共通接続, this);
  DataGrid1->setObjectName(QStringLiteral("DataGrid1"));
  DataGrid1->move(pxX(表左), pxY(表上));

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setFont(字体(12));
  Label1->setWordWrap(true);

  Comキャンセル = new QPushButton(QStringLiteral("戻 る"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  // Enter belongs to the grid's editor; Escape answers the button.
  Comキャンセル->setAutoDefault(false);
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  DataGridModel* m = DataGrid1->行集合();
  // The test reads the row's code and ignores the column, so a refused row is locked in its
  // reading and name too.
  m->編集可否 = [this](int row, int) { return 編集可能(DataGrid1->行集合()->値(row, コード列).toString()); };
  DataGrid1->編集拒否 = [](int, int) { 編集不可通知(); };
  m->更新前 = [this](int, int col, const QVariant& 旧値, const QVariant& 入力値) -> std::optional<QVariant> {
    const std::optional<QString> v = セル点検(表名_, col, 旧値.toString(), 入力値.toString());
    if (!v) return std::nullopt;
    return QVariant(*v);
  };
  // Inside the cell's transaction: the holders commit with the master row.
  m->書込み時 = [this](int, int col, const QVariant& 旧値, const QVariant& 新値) {
    if (col == コード列) 各部マスターコード変更(表名_, 旧値.toString(), 新値.toString());
  };
  // The error is kept here and raised by exec, since an exception must not pass through Qt's event
  // loop.
  connect(m, &DataGridModel::failed, this, [this] {
    保留_.保留(this, DataGrid1->行集合()->保留エラー());
  });

  フォーム位置復元(this, 最小幅, 0);
  表示(表名_);
  配置();
}

int MasterGridEditScreen::exec() {
  return 保留_.実行(this);
}

void MasterGridEditScreen::表示(const QString& マスター表名) {
  Label1->setText(FUNマスター名取得(マスター表名));
  const 分類マスター* m = 分類マスター定義(マスター表名);
  if (!m) return;
  // Code, reading, name: the hooks and the widths below count on this column order.
  DataGrid1->行集合()->読込み(QString::fromUtf8(m->表名),
                              {QString::fromUtf8(m->ID列), QString::fromUtf8(m->かな列), QString::fromUtf8(m->漢字列)},
                              QString::fromUtf8(m->ID列));
  DataGrid1->setColWidth(かな列, 1800);
  DataGrid1->setColWidth(漢字列, 2500);
}

// The namespace is needed: the bare name would find this member and call itself without end.
int MasterGridEditScreen::Fun読み仮名チェック(const QString& 読み仮名) { return 一覧表修正::Fun読み仮名チェック(読み仮名); }

int MasterGridEditScreen::FUN同名コード番号有無点検(const QString& コード) {
  return ::FUN同名コード番号有無点検(コード, 表名_);
}

int MasterGridEditScreen::Fun同名チェック(const QString& マスター表名, const QString& 名前) {
  return 一覧表修正::Fun同名チェック(マスター表名, 名前);
}

void MasterGridEditScreen::各部マスターコード変更(const QString& マスター表名, const QString& 旧コード,
                                               const QString& 新コード) {
  各部コード変更(マスター表名, 旧コード, 新コード);
}

// The position must be stored before QDialog::done, which hides the window.
void MasterGridEditScreen::done(int r) {
  if (isVisible()) フォーム位置保存(this);
  QDialog::done(r);
}

void MasterGridEditScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  配置();
}

// Works from the frame in twips: a frame 7950 wide gives a grid of 6050. A direction whose result
// is not positive is skipped, so the grid never gets a negative size.
void MasterGridEditScreen::配置() {
  const QRect 枠 = frameGeometry();
  const double 高さ = screen::pixelsToTwipsY(枠.height()) - 高さ余白;
  const double 幅 = screen::pixelsToTwipsX(枠.width()) - 幅余白;
  if (高さ > 0) DataGrid1->resize(DataGrid1->width(), pxY(高さ));
  if (幅 > 0) {
    DataGrid1->resize(pxX(幅), DataGrid1->height());
    const int 左 = DataGrid1->geometry().right() + 1 + pxX(右列間);
    Label1->setGeometry(左, pxY(表上 + 120), pxX(右列幅), pxY(720));
    Comキャンセル->setGeometry(左, pxY(表上 + 1080), pxX(右列幅 - 250), pxY(450));
  }
}
