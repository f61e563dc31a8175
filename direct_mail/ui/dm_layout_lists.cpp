/*
 * Shows the stored layouts in a grid and lets the user edit, delete, choose, export or import
 * them. DmLayoutGridScreen builds the common window and fills the grid, calling 行を飾る and ボタン設定 for
 * what differs between the list and the chooser. A mouse press writes the name into Lbl文面ファイル名,
 * and the buttons work from that label, not from the grid's selection. The export and import
 * dialogs work the same way, with a DmFolderPicker reporting the folder through its 変更時 callback.
 * Slots run inside 障害表示 or 交換エラー表示, which turn exceptions into messages.
 */
#include "direct_mail/ui/dm_layout_lists.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStorageInfo>
#include <QTableWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/globals.h"
#include "common/os_version.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "customers/saved_lists.h"
#include "direct_mail/dm_exchange.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"

namespace {

const QColor 薄緑(192, 255, 192);
const QColor 薄橙(255, 224, 192);

void 背景(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

QPushButton* ボタン(const QString& 名, const QString& 字, const QString& 助言, QWidget* 親) {
  auto* b = new QPushButton(字, 親);
  b->setObjectName(名);
  if (!助言.isEmpty()) b->setToolTip(助言);
  control_array::背景設定(b, 薄橙);
  // A push button in a dialog is otherwise an auto-default one, and Enter could press whichever
  // has the focus. A button meant for Enter is made the default explicitly, as in the chooser.
  b->setAutoDefault(false);
  return b;
}

// An empty name leaves the label without an object name, which suits captions that nobody looks
// up.
QLabel* 札(const QString& 名, QWidget* 親, const QString& 字 = {}) {
  auto* l = new QLabel(字, 親);
  if (!名.isEmpty()) l->setObjectName(名);
  return l;
}

// The large title line of the export and import dialogs.
QLabel* 題札(QWidget* 親, const QString& 字) {
  auto* l = 札({}, 親, 字);
  QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
  f.setPointSize(16);
  l->setFont(f);
  return l;
}

// Cells cannot be edited and one whole row is selected at a time. Column 0 is an ordinary column
// that the screens use as the fixed one.
QTableWidget* 表作成(const QString& 名, QWidget* 親) {
  auto* t = new QTableWidget(親);
  t->setObjectName(名);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  return t;
}

QTableWidgetItem* 升(const QString& s) { return new QTableWidgetItem(s); }

// The grid's column widths by heading, twips.
void 幅設定(QTableWidget* t, double 固定列, const QList<QPair<QString, double>>& 幅) {
  t->setColumnWidth(0, screen::twipsToPixelsX(固定列));
  // Columns are matched by their heading text, so the headings must be set first and spelled
  // exactly as in the width list. A heading without an entry keeps its width.
  for (int c = 1; c < t->columnCount(); ++c) {
    const QString h = t->horizontalHeaderItem(c) ? t->horizontalHeaderItem(c)->text() : QString();
    for (const auto& p : 幅)
      if (p.first == h) t->setColumnWidth(c, screen::twipsToPixelsX(p.second));
  }
}

// Fills an exchange-style grid: fixed column, name, kind, orientation, time.
void 交換表を埋める(QTableWidget* t, const QVector<dm_exchange::一覧行>& 行々) {
  // clear() drops the headings along with the cells, so they are set again each time. An empty
  // list leaves a grid with headings and no rows.
  t->clear();
  t->setColumnCount(5);
  t->setHorizontalHeaderLabels({"", "ファイル名", "抽出区分", "用紙向き", "登録日時"});
  t->setRowCount(int(行々.size()));
  for (int r = 0; r < 行々.size(); ++r) {
    const auto& x = 行々[r];
    t->setItem(r, 0, 升(QString()));
    t->setItem(r, 1, 升(x.F_NAME));
    t->setItem(r, 2, 升(x.区分TBL));
    t->setItem(r, 3, 升(x.用紙向き));
    t->setItem(r, 4, 升(x.登録日時));
  }
  幅設定(t, 200, {{"ファイル名", 2500}, {"抽出区分", 1000}, {"用紙向き", 800}, {"登録日時", 1800}});
}

// A grid's row under a mouse press: -1 on the heading, -2 below the rows.
int 押下行(QTableWidget* t, QEvent* e) {
  const auto* m = static_cast<QMouseEvent*>(e);
  // The event comes from the viewport, so its y fits rowAt directly. rowAt gives -1 below the last
  // row, which becomes -2 here: the export and import screens answer -2 with a beep and -1 with
  // silence.
  const int r = t->rowAt(int(m->position().y()));
  return r < 0 ? -2 : r;
}

// The folder path as a layout screen compares it: canonical, ending in "/".
QString 正規(const QString& p) {
  // Links are resolved, and a path that does not exist is only tidied. The closing "/" lets a
  // prefix test compare whole folder names, so "/data2/" does not count as lying in "/data/".
  const QString c = QFileInfo(p).canonicalFilePath();
  return dm_exchange::末尾付き(c.isEmpty() ? QDir::cleanPath(p) : c);
}

// An exchange refusal is the user's message; anything else is a failure of the screen.
void 交換エラー表示(const QObject* 画面, const std::function<void()>& f) {
  障害表示(画面, [&] {
    // The refusal is caught inside 障害表示, so it is shown with its own text and does not reach the
    // general failure handling.
    try {
      f();
    } catch (const dm_exchange::交換エラー& e) {
      msgbox::MsgBox(e.内容, msgbox::vbOKOnly | msgbox::vbExclamation);
    }
  });
}

}  // namespace

// ---- the layout grid ----

DmLayoutGridScreen::DmLayoutGridScreen(QWidget* parent, const QString& 名, const QString& 題, const QString& 見出し)
    : QDialog(parent) {
  setObjectName(名);
  setWindowTitle(題);
  setModal(true);
  背景(this, 薄緑);
  auto* v = new QVBoxLayout(this);
  Label1 = 札(QStringLiteral("Label1"), this, 見出し);
  QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
  f.setPointSizeF(18);
  Label1->setFont(f);
  Label1->setAlignment(Qt::AlignCenter);
  v->addWidget(Label1);
  auto* 枠 = new QGroupBox(QStringLiteral("作成済み文面ファイル一覧"), this);
  枠->setObjectName(QStringLiteral("Frame文面リスト"));
  v->addWidget(枠, 1);
  auto* fv = new QVBoxLayout(枠);
  Lbl文面ファイル名 = 札(QStringLiteral("Lbl文面ファイル名"), 枠);
  QFont lf(QStringLiteral("ＭＳ Ｐゴシック"));
  lf.setPointSizeF(15.75);
  lf.setBold(true);
  Lbl文面ファイル名->setFont(lf);
  QPalette lp = Lbl文面ファイル名->palette();
  lp.setColor(QPalette::WindowText, Qt::red);
  Lbl文面ファイル名->setPalette(lp);
  fv->addWidget(Lbl文面ファイル名);
  MSHFlexGrid2 = 表作成(QStringLiteral("MSHFlexGrid2"), 枠);
  // A table's mouse events go to its viewport; a filter on the table itself would not see presses
  // on the cells.
  MSHFlexGrid2->viewport()->installEventFilter(this);
  fv->addWidget(MSHFlexGrid2, 1);
  auto* 操作 = new QWidget(枠);
  操作->setObjectName(QStringLiteral("Frame操作枠"));
  fv->addWidget(操作);
  // The layout stays empty here. The derived constructors find this frame by its object name, cast
  // its layout to QHBoxLayout and add their buttons along with Com文面閉じる, so both the name and the
  // layout type must stay.
  new QHBoxLayout(操作);
  Com文面閉じる = ボタン(QStringLiteral("Com文面閉じる"), QStringLiteral("キャンセル"), {}, 操作);
  connect(Com文面閉じる, &QPushButton::clicked, this, [this] { reject(); });
  resize(screen::twipsToPixelsX(9400), screen::twipsToPixelsY(5500));
}

// Reads the book anew and rebuilds the grid. It calls functions that derived screens supply, so it
// is run from their methods and not from the base constructor.
void DmLayoutGridScreen::文面リスト表示() {
  MSHFlexGrid2->clear();
  // Repainting at once empties the visible grid before the list is read.
  MSHFlexGrid2->repaint();
  const auto 行々 = dm_exchange::帳簿一覧();
  MSHFlexGrid2->setColumnCount(6);
  MSHFlexGrid2->setHorizontalHeaderLabels({"", "ファイル名", "抽出区分", "用紙向き", "用紙サイズ", "登録日時"});
  MSHFlexGrid2->setRowCount(int(行々.size()));
  行数_ = int(行々.size());
  for (int r = 0; r < 行々.size(); ++r) {
    const auto& x = 行々[r];
    MSHFlexGrid2->setItem(r, 0, 升(QString::number(r + 1)));
    MSHFlexGrid2->setItem(r, 1, 升(x.F_NAME));
    MSHFlexGrid2->setItem(r, 2, 升(x.区分TBL));
    MSHFlexGrid2->setItem(r, 3, 升(x.用紙向き));
    MSHFlexGrid2->setItem(r, 4, 升(x.用紙サイズ));  // a blank one reads "A4" already
    MSHFlexGrid2->setItem(r, 5, 升(x.登録日時));
    // Called after the row's cells are set, because the chooser's version uses the items without
    // testing them.
    行を飾る(r);
  }
  列幅調整();
  ボタン設定(行数_ > 0);
}

void DmLayoutGridScreen::列幅調整() {
  幅設定(MSHFlexGrid2, 500,
         {{"ファイル名", 3000}, {"抽出区分", 1000}, {"用紙向き", 800}, {"用紙サイズ", 1000}, {"登録日時", 1800}});
}

// Looks the name up in the grid and not in the database, taking the first exact match. A name that
// is not in the list gives an empty text; FUN用紙サイズ does the same with column 4.
QString DmLayoutGridScreen::FUN区分(const QString& 文面名) const {
  for (int r = 0; r < MSHFlexGrid2->rowCount(); ++r)
    if (MSHFlexGrid2->item(r, 1) && MSHFlexGrid2->item(r, 1)->text() == 文面名) return MSHFlexGrid2->item(r, 2)->text();
  return {};
}

QString DmLayoutGridScreen::FUN用紙サイズ(const QString& 文面名) const {
  for (int r = 0; r < MSHFlexGrid2->rowCount(); ++r)
    if (MSHFlexGrid2->item(r, 1) && MSHFlexGrid2->item(r, 1)->text() == 文面名) return MSHFlexGrid2->item(r, 4)->text();
  return {};
}

// The label is the choice the buttons act on. A press outside the rows keeps it, and a row with a
// blank name only beeps.
void DmLayoutGridScreen::行押下(int 行) {
  if (行 < 0 || 行 >= MSHFlexGrid2->rowCount()) return;  // the heading row: the choice stays
  const QString 名 = MSHFlexGrid2->item(行, 1) ? MSHFlexGrid2->item(行, 1)->text() : QString();
  if (名.trimmed().isEmpty()) {
    beep::鳴らす();
    return;
  }
  Lbl文面ファイル名->setText(名);
}

bool DmLayoutGridScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == MSHFlexGrid2->viewport()) {
    if (e->type() == QEvent::MouseButtonPress) {
      行押下(押下行(MSHFlexGrid2, e));
    } else if (e->type() == QEvent::MouseButtonDblClick) {
      障害表示(this, [this] { ダブルクリック(); });
      // Qt sends a press before the double click, so the label already holds the row's name here.
      // The press itself is passed on, which lets the grid select the row.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// ---- the layout list ----

DmLayoutListScreen::DmLayoutListScreen(QWidget* parent)
    : DmLayoutGridScreen(parent, QStringLiteral("顧客_DM文面データ編集リスト"), QStringLiteral("DM文面編集"),
                         QStringLiteral("文面データの作成・編集")) {
  setProperty("helpTopic", 157);
  auto* 操作 = findChild<QWidget*>(QStringLiteral("Frame操作枠"));
  // The cast relies on the base constructor having given this frame a QHBoxLayout.
  auto* h = static_cast<QHBoxLayout*>(操作->layout());
  Com文面新規編集 = ボタン(QStringLiteral("Com文面新規編集"), QStringLiteral("新規作成"),
                           QStringLiteral("文面を新規作成します"), 操作);
  Com文面再編集 = ボタン(QStringLiteral("Com文面再編集"), QStringLiteral("再編集"),
                         QStringLiteral("既存の文面を修正をします"), 操作);
  Com削除 = ボタン(QStringLiteral("Com削除"), QStringLiteral("削除"), QStringLiteral("不用になった 文面データを 削除します"),
                   操作);
  h->addWidget(Com文面新規編集);
  h->addWidget(Com文面再編集);
  h->addWidget(Com削除);
  h->addStretch();
  h->addWidget(Com文面閉じる);
  // Not put into a layout: it floats over the window, and 待機表示 gives it its place each time.
  Picture待機 = 札(QStringLiteral("Picture待機"), this, QStringLiteral("お待ち下さい"));
  QFont f(QStringLiteral("ＭＳ Ｐゴシック"));
  f.setPointSize(36);
  Picture待機->setFont(f);
  Picture待機->setAlignment(Qt::AlignCenter);
  QPalette p = Picture待機->palette();
  p.setColor(QPalette::WindowText, Qt::red);
  p.setColor(QPalette::Window, QColor(255, 255, 192));
  Picture待機->setPalette(p);
  Picture待機->setAutoFillBackground(true);
  Picture待機->hide();
  connect(Com文面新規編集, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com文面新規編集_Click(); }); });
  connect(Com文面再編集, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com文面再編集_Click(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com削除_Click(); }); });
  障害表示(this, [this] { フォーム位置復元(this, 9400, 5500); });
}

// Creating a layout stays possible with an empty list; only the buttons that need a row are
// switched.
void DmLayoutListScreen::ボタン設定(bool 行有り) {
  Com文面再編集->setEnabled(行有り);
  Com削除->setEnabled(行有り);
}

void DmLayoutListScreen::文面選択() {
  Lbl文面ファイル名->clear();
  Picture待機->hide();
  文面リスト表示();
  exec();
}

namespace {

void 待機表示(QLabel* l, QWidget* 画面) {
  const int h = 画面->height() / 4;
  // In a window 400 pixels high the label is 100 high and starts at 150, less 100 twips. std::max
  // keeps it inside a very low window.
  l->setGeometry(20, std::max(0, (画面->height() - h) / 2 - screen::twipsToPixelsY(100)), 画面->width() - 40, h);
  l->show();
  l->raise();
  // The editor is built right after this on the same thread, so the label has to be drawn now to
  // be seen.
  事象::描画処理();
}

QStringList 編集(QWidget* 親, const QStringList& 引数) {
  QWidget* w = screen_registry::作成(QStringLiteral("顧客_DM文面編集"), 親);
  // The arguments go by position: mode, kind, layout name and paper size, in the order 文面編集入口
  // takes them. Both callers ignore the returned list and read the grid afresh.
  return screen_registry::呼出し(w, QStringLiteral("文面編集入口"), 引数).toStringList();
}

}  // namespace

void DmLayoutListScreen::Com文面新規編集_Click() {
  待機表示(Picture待機, this);
  QString 用紙;
  // Has its own failure display, so a setting that cannot be read is reported and the editor still
  // opens, with a blank paper size.
  障害表示(this, [&] { 用紙 = FUN設定値読込み(QStringLiteral("DM印刷文面用紙サイズ")); });
  編集(this, {QStringLiteral("新規"), QString(), QString(), 用紙});
  文面リスト表示();
  Picture待機->hide();
}

void DmLayoutListScreen::Com文面再編集_Click() {
  // The version is compared as text, character by character, so the order holds for strings of the
  // same length.
  if (!(FUN_OSバージョン() > QStringLiteral("1040090"))) {
    msgbox::MsgBox(QStringLiteral("Windows Me 以前のOSでは 文面編集は 出来ません"));
    return;
  }
  if (Lbl文面ファイル名->text().trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("先に再編集するファイルを指定して下さい"));
    return;
  }
  // Kept in a variable because the kind and the paper size are looked up by this name in the grid
  // before the editor opens.
  const QString 名 = Lbl文面ファイル名->text();
  待機表示(Picture待機, this);
  編集(this, {QStringLiteral("修正"), FUN区分(名), 名, FUN用紙サイズ(名)});
  Picture待機->hide();
  事象::描画処理();
  文面リスト表示();
}

void DmLayoutListScreen::Com削除_Click() {
  const QString 名 = Lbl文面ファイル名->text().trimmed();
  if (名.isEmpty()) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("削除するファイルを 先に 選択して下さい"));
    return;
  }
  if (msgbox::MsgBox(名 + QStringLiteral("の データを削除します"), msgbox::vbYesNo | msgbox::vbInformation) ==
      msgbox::vbNo)
    return;
  // Once the rows are gone the list goes on as after a deletion, whatever
  // the clean-up after them does.
  確定後障害表示(this, QStringLiteral("文面 [ ") + 名 + QStringLiteral(" ] は 削除しました"), DM文面削除(名));
  文面リスト表示();
  Lbl文面ファイル名->clear();
  // If the print screen is open and shows the deleted layout, its display is cleared. A screen
  // that is not open gives null, which the cast passes on, so the block is skipped.
  if (auto* dm = dynamic_cast<DM印刷連携*>(screen_registry::表示中(QStringLiteral("顧客_DM印刷"))))
    if (dm->表示中文面名() == 名) クリアー();
}

void DmLayoutListScreen::クリアー() {
  if (auto* dm = dynamic_cast<DM印刷連携*>(screen_registry::表示中(QStringLiteral("顧客_DM印刷"))))
    dm->文面表示クリアー();
}

// QDialog takes both accept and reject through done, so the position is saved once for either way
// out, while the window still stands. A failure to save it is shown and the dialog closes all the
// same.
void DmLayoutListScreen::done(int r) {
  障害表示(this, [this] { フォーム位置保存(this); });
  QDialog::done(r);
}

// ---- the chooser ----

DmLayoutChooser::DmLayoutChooser(QWidget* parent)
    : DmLayoutGridScreen(parent, QStringLiteral("顧客_DM文面データ選択"), QStringLiteral("文面選択"),
                         QStringLiteral("文面データの変更")) {
  setProperty("helpTopic", 48);
  // Holds the name of the layout already on display. It is never shown; Com文面決定_Click compares the
  // choice with it.
  Lbl_MEM文面ファイル名 = 札(QStringLiteral("Lbl_MEM文面ファイル名"), this);
  Lbl_MEM文面ファイル名->hide();
  auto* 操作 = findChild<QWidget*>(QStringLiteral("Frame操作枠"));
  auto* h = static_cast<QHBoxLayout*>(操作->layout());
  Com文面データ持出し = ボタン(QStringLiteral("Com文面データ持出し"), QStringLiteral("持出し"),
                               QStringLiteral("他の人に 文面テータを 提供する事が 出来ます"), 操作);
  Com文面データ取込み = ボタン(QStringLiteral("Com文面データ取込み"), QStringLiteral("取込み"),
                               QStringLiteral("他から 提供された文面データを 取込む事が 出来ます"), 操作);
  Com文面決定 = ボタン(QStringLiteral("Com文面決定"), QStringLiteral("採用決定"),
                       QStringLiteral("リスト上の ファイルを 選択して それを採用する時に 押下します"), 操作);
  Com文面決定->setDefault(true);
  h->addWidget(Com文面データ持出し);
  h->addWidget(Com文面データ取込み);
  h->addStretch();
  h->addWidget(Com文面決定);
  h->addWidget(Com文面閉じる);
  connect(Com文面決定, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com文面決定_Click(); }); });
  connect(Com文面データ持出し, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com文面データ持出し_Click(); }); });
  connect(Com文面データ取込み, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { Com文面データ取込み_Click(); }); });
  障害表示(this, [this] { フォーム位置復元(this, 9400, 5500); });
}

// Returns "キャンセル" and an empty paper size unless Com文面決定_Click accepts a layout. 対象名簿名 must be set
// before the list is filled, because 行を飾る looks up the kind of that name list to colour the rows.
QString DmLayoutChooser::FUN文面選択(const QString& 名簿名, const QString& 表示中文面名, QString& 文面用紙サイズ) {
  Lbl文面ファイル名->setText(表示中文面名);
  Lbl_MEM文面ファイル名->setText(表示中文面名);
  対象名簿名 = 名簿名;
  選択文面名 = QStringLiteral("キャンセル");
  選択用紙サイズ.clear();
  文面リスト表示();
  exec();
  文面用紙サイズ = 選択用紙サイズ;
  return 選択文面名;
}

void DmLayoutChooser::行を飾る(int r) {
  // The kind is read once, at the first row, and kept for the others. This works because the grid
  // is filled from row 0 upwards.
  if (r == 0) 名簿区分_ = FUN抽出区分取得(対象名簿名);
  const QString 区分 = MSHFlexGrid2->item(r, 2)->text();
  // Layouts of another kind are greyed, except "顧客基本", which suits every list. The colour blocks
  // nothing: a grey row can still be picked, and Com文面決定_Click refuses it.
  if (区分 != 名簿区分_ && 区分 != QStringLiteral("顧客基本")) {
    MSHFlexGrid2->item(r, 1)->setForeground(QColor(85, 85, 85));
    for (int c = 2; c <= 5; ++c) MSHFlexGrid2->item(r, c)->setForeground(QColor(136, 136, 136));
  } else {
    MSHFlexGrid2->item(r, 0)->setBackground(QColor(160, 255, 160));
    QFont f = MSHFlexGrid2->font();
    f.setBold(true);
    MSHFlexGrid2->item(r, 1)->setFont(f);
  }
}

void DmLayoutChooser::ボタン設定(bool 行有り) {
  Com文面データ持出し->setEnabled(行有り);
  Com文面決定->setEnabled(行有り);
}

void DmLayoutChooser::Com文面決定_Click() {
  const QString 名 = Lbl文面ファイル名->text();
  if (名.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("ファイルを 先に 指定して下さい"), msgbox::vbOKOnly | msgbox::vbCritical);
    return;
  }
  // Choosing the layout that is already shown is refused with a message, and the dialog stays
  // open.
  if (名 == Lbl_MEM文面ファイル名->text()) {
    msgbox::MsgBox(QStringLiteral("[ ") + 名 + QStringLiteral(" ] は 既に 表示されています\r\r") +
                       QStringLiteral("他の文面ファイルを 選択するか 編集後に 押下して下さい"),
                   msgbox::vbOKOnly | msgbox::vbExclamation);
    return;
  }
  const QString 名簿区分 = FUN抽出区分取得(対象名簿名);
  const QString 区分 = FUN区分(名), 用紙 = FUN用紙サイズ(名);
  // The same rule as in 行を飾る, with the kind read afresh at the moment of the decision. The result
  // fields are filled only here.
  if (区分 == QStringLiteral("顧客基本") || 区分 == 名簿区分) {
    選択文面名 = 名;
    選択用紙サイズ = 用紙;
    accept();
    return;
  }
  beep::鳴らす();
  msgbox::MsgBox(QStringLiteral("[ ") + 対象名簿名 + QStringLiteral(" ] の 名簿には\r\r[ ") + 名 +
                 QStringLiteral(" ] の 文面ファイルは 対応してません\r\r抽出区分が [ ") + 名簿区分 +
                 QStringLiteral(" ] の ファイルから 選択して下さい"));
}

void DmLayoutChooser::Com文面データ持出し_Click() {
  DmLayoutExport d(this);
  d.exec();
}

void DmLayoutChooser::Com文面データ取込み_Click() {
  {
    // The block destroys the import dialog before the grid is refilled. The refill follows a
    // cancelled import too.
    DmLayoutImport d(this);
    d.exec();
  }
  文面リスト表示();
}

void DmLayoutChooser::reject() {
  // Cancel and Escape come through here, so the caller gets the cancel word.
  選択文面名 = QStringLiteral("キャンセル");
  QDialog::reject();
}

void DmLayoutChooser::done(int r) {
  障害表示(this, [this] { フォーム位置保存(this); });
  QDialog::done(r);
}

// ---- folder lists ----

DmFolderPicker::DmFolderPicker(QWidget* parent) : QWidget(parent) {
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);
  Drive1 = new QComboBox(this);
  Drive1->setObjectName(QStringLiteral("Drive1"));
  // The root is offered first, then the mounted volumes below /media, /mnt or /run/media that are
  // ready; other mounts are left out.
  QStringList 根{QStringLiteral("/")};
  for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
    if (s.isValid() && s.isReady() && !根.contains(s.rootPath()) &&
        (s.rootPath().startsWith(QStringLiteral("/media")) || s.rootPath().startsWith(QStringLiteral("/mnt")) ||
         s.rootPath().startsWith(QStringLiteral("/run/media"))))
      根 << s.rootPath();
  Drive1->addItems(根);
  v->addWidget(Drive1);
  model_ = new QFileSystemModel(this);
  model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  model_->setRootPath(QStringLiteral("/"));
  Dir1 = new QTreeView(this);
  Dir1->setObjectName(QStringLiteral("Dir1"));
  Dir1->setModel(model_);
  // Column 0 holds the folder names; the model's further columns are hidden.
  for (int c = 1; c < model_->columnCount(); ++c) Dir1->hideColumn(c);
  Dir1->setHeaderHidden(true);
  Dir1->setRootIndex(model_->index(QStringLiteral("/")));
  v->addWidget(Dir1, 1);
  connect(model_, &QFileSystemModel::directoryLoaded, this, [this] {
    if (!選択待ち_.isEmpty()) 選択表示();
  });
  // activated is sent for a user's choice only, so filling the box above does not set a folder.
  connect(Drive1, &QComboBox::activated, this, [this] {
    Dir1->setRootIndex(model_->index(Drive1->currentText()));
    フォルダ設定(Drive1->currentText());
  });
  connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
    const QString p = model_->filePath(i);
    // A folder that is already current is not reported twice.
    if (p.isEmpty() || p == 現在_) return;
    現在_ = p;
    if (変更時) 変更時(p);
  });
}

// Sets the folder from code and reports it at once, even when the tree cannot show it yet. The
// wanted path is kept so that 選択表示 can run again as the model loads folders.
void DmFolderPicker::フォルダ設定(const QString& パス) {
  const QString p = QDir::cleanPath(パス);
  現在_ = p;
  選択待ち_ = p;
  選択表示();
  if (変更時) 変更時(p);
}

void DmFolderPicker::選択表示() {
  // The model reads folders in the background: the path is shown once its
  // parents are read.
  const QModelIndex i = model_->index(選択待ち_);
  if (!i.isValid()) return;
  // Opens every folder above the target, since a row inside a closed branch could not be seen.
  for (QModelIndex a = i.parent(); a.isValid(); a = a.parent()) Dir1->expand(a);
  // Blocked because the selection made here would otherwise be taken for the user's and reported
  // through 変更時.
  QSignalBlocker b(Dir1->selectionModel());
  Dir1->setCurrentIndex(i);
  Dir1->scrollTo(i);
}

// ---- export ----

DmLayoutExport::DmLayoutExport(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客_DM文面データ持出し"));
  setWindowTitle(QStringLiteral("文面データ持出し"));
  setProperty("helpTopic", 48);
  setModal(true);
  背景(this, 薄緑);
  auto* g = new QGridLayout(this);
  g->addWidget(題札(this, QStringLiteral("文面用データの 持出し")), 0, 0, 1, 2);
  g->addWidget(札({}, this, QStringLiteral("既存の 文面ファイルを 持出し用フォルダーに コピーします")), 1, 0, 1, 2);
  g->addWidget(札({}, this, QStringLiteral("1　保存先フォルダ枠に フォルダーを 指定しておきます。( 持出し可能な USBメモリーなど )")), 2, 0, 1, 2);
  g->addWidget(札({}, this, QStringLiteral("2　既存の 文面ファイル枠で　持出すファイルを クリックして指定します。")), 3, 0, 1, 2);
  g->addWidget(札({}, this, QStringLiteral("3　持出し開始ボタンを クリックして 指定してあった保存先フォルダに コピーします。")), 4, 0, 1, 2);
  auto* 枠1 = new QGroupBox(QStringLiteral("保存先フォルダ ( 持出し用 )"), this);
  (new QVBoxLayout(枠1))->addWidget(フォルダ = new DmFolderPicker(枠1));
  g->addWidget(枠1, 5, 0);
  auto* 枠2 = new QGroupBox(QStringLiteral("既存の文面ファイル"), this);
  MSHFlexGrid1 = 表作成(QStringLiteral("MSHFlexGrid1"), 枠2);
  MSHFlexGrid1->setFont(QFont(QStringLiteral("ＭＳ ゴシック")));
  MSHFlexGrid1->viewport()->installEventFilter(this);
  (new QVBoxLayout(枠2))->addWidget(MSHFlexGrid1);
  g->addWidget(枠2, 5, 1);
  g->setRowStretch(5, 1);
  g->setColumnStretch(1, 1);
  auto* 下 = new QHBoxLayout;
  下->addWidget(札({}, this, QStringLiteral("持出し　ファイル")));
  下->addWidget(Lblファイル名 = 札(QStringLiteral("Lblファイル名"), this));
  下->addWidget(Lbl区分 = 札(QStringLiteral("Lbl区分"), this));
  下->addWidget(札({}, this, QStringLiteral("保存先")));
  下->addWidget(Lblパス名 = 札(QStringLiteral("Lblパス名"), this), 1);
  g->addLayout(下, 6, 0, 1, 2);
  auto* 釦 = new QHBoxLayout;
  釦->addStretch();
  釦->addWidget(Com持出開始 = ボタン(QStringLiteral("Com持出開始"), QStringLiteral("持出し開始"), {}, this));
  釦->addWidget(Comキャンセル = ボタン(QStringLiteral("Comキャンセル"), QStringLiteral("キャンセル"), {}, this));
  g->addLayout(釦, 7, 0, 1, 2);
  // The folder label is written by this callback alone, and the export reads its target from the
  // label.
  フォルダ->変更時 = [this](const QString& p) { フォルダ変更(p); };
  connect(Com持出開始, &QPushButton::clicked, this, [this] { 交換エラー表示(this, [this] { Com持出開始_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { Comキャンセル_Click(); });
  resize(screen::twipsToPixelsX(12500), screen::twipsToPixelsY(7500));
  if (QWidget* m = parentWidget() ? parentWidget()->window() : nullptr)
    move(m->x() + (m->width() - width()) / 2, m->y() + (m->height() - height()) / 2 + screen::twipsToPixelsY(200));
  データ領域_ = データ領域パス;
  障害表示(this, [this] { リストボックスにファイル名セット(); });
}

void DmLayoutExport::リストボックスにファイル名セット() {
  交換表を埋める(MSHFlexGrid1, dm_exchange::帳簿一覧());
  列幅調整();
}

void DmLayoutExport::列幅調整() {
  幅設定(MSHFlexGrid1, 200, {{"ファイル名", 2500}, {"抽出区分", 1000}, {"用紙向き", 800}, {"登録日時", 1800}});
}

// A press below the rows (-2) beeps and keeps the choice, and so does a row with a blank name. A
// row with a name fills both labels and beeps as confirmation.
void DmLayoutExport::行押下(int 行) {
  if (行 == -1 || 行 >= MSHFlexGrid1->rowCount()) return;
  if (行 >= 0) {
    const QString 名 = MSHFlexGrid1->item(行, 1)->text();
    if (!名.trimmed().isEmpty()) {
      Lblファイル名->setText(名);
      Lbl区分->setText(MSHFlexGrid1->item(行, 2)->text());
    }
  }
  beep::鳴らす();
}

void DmLayoutExport::フォルダ変更(const QString& パス) { Lblパス名->setText(パス.trimmed()); }

void DmLayoutExport::Com持出開始_Click() {
  const QString 名 = Lblファイル名->text();
  if (名.trimmed().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("ファイルを選択して下さい"));
    return;
  }
  QString 先 = dm_exchange::末尾付き(Lblパス名->text().trimmed());
  // An empty folder label becomes the root, which the next test refuses.
  if (先.isEmpty()) 先 = QStringLiteral("/");
  const QString 正 = 正規(先);
  // A drive root: the file system's root or the root of a mounted volume.
  if (正 == QStringLiteral("/") || 正 == dm_exchange::末尾付き(QStorageInfo(正).rootPath())) {
    msgbox::MsgBox(先.left(1) + QStringLiteral("ドライブに直接データを作成できません　フォルダーを指定した下さい"));
    return;
  }
  const QString 領域 = 正規(データ領域_);
  // Refuses the data folder and everything below it. Both sides went through 正規, so a link that
  // leads there is recognised too.
  if (正.startsWith(領域)) {
    beep::鳴らす();
    msgbox::MsgBox(データ領域_ + QStringLiteral(" フォルダーは 既存の帳簿データが 有る フォルダーです。\r\r") +
                   QStringLiteral("このフォルダーへ 保存は 出来ません。"));
    return;
  }
  if (!QFileInfo(先).isDir()) return;
  dm_exchange::交換ファイル準備(先);
  beep::鳴らす();
  if (msgbox::MsgBox(QStringLiteral("文面データ [ ") + 名 + QStringLiteral(" ] を 持出し\r\r[ ") + 先 +
                         QStringLiteral(" ]フォルダーに 保存します。"),
                     msgbox::vbYesNo) == msgbox::vbNo)
    return;
  // Becomes true only after a Yes to the second question, whose default answer is No.
  bool 上書き = false;
  if (dm_exchange::FUN同名のファイル有無点検(先, 名)) {
    if (msgbox::MsgBox(QStringLiteral("既に同名のファイルが登録済みです\r\r上書き保存しますか"),
                       msgbox::vbYesNo | msgbox::vbInformation | msgbox::vbDefaultButton2) == msgbox::vbNo)
      return;
    上書き = true;
  }
  // A refusal thrown here leaves the method and is shown by 交換エラー表示, so the completion message
  // appears only after a finished copy.
  dm_exchange::持出し(名, 先, 上書き);
  beep::鳴らす();
  msgbox::MsgBox(QStringLiteral("持出しコピー完了"));
}

void DmLayoutExport::Comキャンセル_Click() {
  // Tells an import dialog that opened this one to close as well. Only this button sets the flag;
  // Escape goes straight to reject and leaves the import open.
  取込みも閉じる = true;
  reject();
}

bool DmLayoutExport::eventFilter(QObject* o, QEvent* e) {
  if (o == MSHFlexGrid1->viewport() && e->type() == QEvent::MouseButtonPress) 行押下(押下行(MSHFlexGrid1, e));
  return QDialog::eventFilter(o, e);
}

// ---- import ----

DmLayoutImport::DmLayoutImport(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客_DM文面データ取込み"));
  setWindowTitle(QStringLiteral("文面データ取込み"));
  setProperty("helpTopic", 48);
  setModal(true);
  背景(this, 薄緑);
  auto* g = new QGridLayout(this);
  g->addWidget(題札(this, QStringLiteral("文面用データの 取込み")), 0, 0, 1, 2);
  auto* 値 = new QGridLayout;
  値->addWidget(札({}, this, QStringLiteral("取込み先")), 0, 0);
  値->addWidget(Lblパス名 = 札(QStringLiteral("Lblパス名"), this), 0, 1);
  値->addWidget(札({}, this, QStringLiteral("取込みファイル")), 1, 0);
  値->addWidget(Lblファイル名 = 札(QStringLiteral("Lblファイル名"), this), 1, 1);
  値->addWidget(札({}, this, QStringLiteral("区分")), 2, 0);
  値->addWidget(Lblタイプ = 札(QStringLiteral("Lblタイプ"), this), 2, 1);
  値->setColumnStretch(1, 1);
  g->addLayout(値, 1, 0, 1, 2);
  auto* 枠1 = new QGroupBox(QStringLiteral("取込先フォルダ"), this);
  auto* v1 = new QVBoxLayout(枠1);
  v1->addWidget(フォルダ = new DmFolderPicker(枠1));
  v1->addWidget(札({}, 枠1, QStringLiteral("ここで フォルダーを指定して下さい")));
  g->addWidget(枠1, 2, 0);
  auto* 枠2 = new QGroupBox(QStringLiteral("取込むファイル名"), this);
  auto* v2 = new QVBoxLayout(枠2);
  MSHFlexGrid1 = 表作成(QStringLiteral("MSHFlexGrid1"), 枠2);
  MSHFlexGrid1->viewport()->installEventFilter(this);
  v2->addWidget(MSHFlexGrid1);
  v2->addWidget(札({}, 枠2, QStringLiteral("文面ファイルが 表示されたら 取込むファイルを 指定して下さい")));
  g->addWidget(枠2, 2, 1);
  auto* 手順 = new QVBoxLayout;
  for (const char* s : {"　 取込み手順", "１　取込む文面データの有る フォルダを 指定します", "２　文面データの有る フォルダーが 指定されると",
                        "文面データの ファイル名リストが 右の表に 表示されます", "３　リストが表示されたら ファイルを 指定します",
                        "４　取込み開始ボタンを 押下して 取り込みを 開始します"})
    手順->addWidget(札({}, this, QString::fromUtf8(s)));
  g->addLayout(手順, 3, 0, 1, 2);
  auto* 釦 = new QHBoxLayout;
  釦->addStretch();
  釦->addWidget(Com取込み = ボタン(QStringLiteral("Com取込み"), QStringLiteral("取込み開始"),
                                   QStringLiteral("取込先の フォルダーと ファイルを 指定後に 押下します"), this));
  釦->addWidget(Comキャンセル = ボタン(QStringLiteral("Comキャンセル"), QStringLiteral("キャンセル"), {}, this));
  g->addLayout(釦, 4, 0, 1, 2);
  g->setRowStretch(2, 1);
  g->setColumnStretch(1, 1);
  // The run starts on a mouse press only; the keyboard starts nothing.
  Com取込み->installEventFilter(this);
  フォルダ->変更時 = [this](const QString& p) { フォルダ変更(p); };
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
  resize(screen::twipsToPixelsX(12500), screen::twipsToPixelsY(7500));
  障害表示(this, [this] { フォーム位置復元(this, 11500, 0); });
  // リストボックスにファイル名セット is not called here: the list depends on a folder, so the grid starts with its
  // headings only.
  データ領域_ = データ領域パス;
  交換表を埋める(MSHFlexGrid1, {});
}

QString DmLayoutImport::FUN文面ファイルの有無確認(const QString& フォルダ) {
  return dm_exchange::交換ファイル有無(フォルダ) ? QStringLiteral("有り") : QStringLiteral("無し");
}

void DmLayoutImport::フォルダ変更(const QString& パス) {
  // Any change of folder clears the choice: a name picked from another
  // file's list is never looked up in this one.
  Lblファイル名->clear();
  Lblタイプ->clear();
  if (FUN文面ファイルの有無確認(パス) == QStringLiteral("有り")) {
    beep::鳴らす();
    // Set before the list is read, because リストボックスにファイル名セット takes the folder from this label.
    Lblパス名->setText(パス);
    try {
      リストボックスにファイル名セット();
      return;
    } catch (const program_end::終了&) {
      // The signal to end the program must not be swallowed by the catch-all below, so it is
      // passed on.
      throw;
    } catch (...) {
      msgbox::MsgBox(QStringLiteral("[ ") + パス + QStringLiteral(" ] の 文面用データを 読めません"),
                     msgbox::vbOKOnly | msgbox::vbExclamation);
    }
  }
  // Reached when the folder has no exchange file and also when its list could not be read. The
  // blank path makes Com取込み_MouseDown refuse to start.
  Lblパス名->clear();
  交換表を埋める(MSHFlexGrid1, {});
}

void DmLayoutImport::リストボックスにファイル名セット() {
  交換表を埋める(MSHFlexGrid1, dm_exchange::交換一覧(Lblパス名->text()));
}

void DmLayoutImport::行押下(int 行) {
  if (行 == -1 || 行 >= MSHFlexGrid1->rowCount()) return;
  if (行 >= 0) {
    const QString 名 = MSHFlexGrid1->item(行, 1)->text();
    if (!名.trimmed().isEmpty()) {
      Lblファイル名->setText(名);
      Lblタイプ->setText(MSHFlexGrid1->item(行, 2)->text());
    }
  }
  beep::鳴らす();
}

// With Shift alone the button opens the export dialog instead. Otherwise the folder, the choice,
// the book and the exchange file are checked in that order before the question and the copying.
void DmLayoutImport::Com取込み_MouseDown(Qt::KeyboardModifiers m) {
  if ((m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ShiftModifier) {
    bool 閉じる = false;
    {
      DmLayoutExport d(this);
      d.exec();
      // The flag is read while the export dialog still exists; this dialog closes only after that
      // one is gone.
      閉じる = d.取込みも閉じる;
    }
    if (閉じる) reject();
    return;
  }
  const QString 先 = Lblパス名->text().trimmed();
  if (先.isEmpty()) {
    msgbox::MsgBox(QStringLiteral("取込み先のフォルダーが 設定されてません。\r\r先に 文面用データの有る フォルダーを 指定して下さい"));
    return;
  }
  if (Lblファイル名->text().isEmpty()) {
    msgbox::MsgBox(QStringLiteral("取込むファイルが 選択されてません。"));
    return;
  }
  const QString 名 = Lblファイル名->text().trimmed();
  // A name that is already in the book is refused, so this path does not overwrite a stored
  // layout.
  if (db::scalar(共通接続, "SELECT count(*) FROM DM用紙向きデータ WHERE F_NAME = ?", {名}).toInt() > 0) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("既に [ ") + 名 + QStringLiteral(" ] のファイルは 登録済みです"));
    return;
  }
  if (!dm_exchange::交換ファイル記録有り(先)) {
    beep::鳴らす();
    msgbox::MsgBox(QStringLiteral("[ ") + 先 + QStringLiteral(" ] フォルダーには\r\r文面用データは 何も記録されてません。"),
                   msgbox::vbOKOnly | msgbox::vbExclamation);
    return;
  }
  const QString 区分 = Lblタイプ->text();
  if (msgbox::MsgBox(QStringLiteral("文面用データを 取込みます\r\r[ ") + Lblファイル名->text() +
                         QStringLiteral(" ] のファイルは\r\r[ ") + 区分 +
                         QStringLiteral(" ] 抽出用の\r\r文面用データに 用いる事が 出来ます\r\rよろしいですか??"),
                     msgbox::vbYesNo | msgbox::vbInformation) == msgbox::vbNo)
    return;
  // A refusal thrown by the import ends the method here, before the completion message.
  データ書き写し();
  beep::鳴らす();
  msgbox::MsgBox(QStringLiteral("[ ") + Lblファイル名->text() + QStringLiteral(" ] のファイルを\r\r[ ") + 区分 +
                 QStringLiteral(" ] 抽出用の ファイルとして\r\r取込み 完了しました"));
}

void DmLayoutImport::データ書き写し() { dm_exchange::取込み(Lblファイル名->text(), Lblパス名->text().trimmed()); }

bool DmLayoutImport::eventFilter(QObject* o, QEvent* e) {
  if (o == MSHFlexGrid1->viewport() && e->type() == QEvent::MouseButtonPress) 行押下(押下行(MSHFlexGrid1, e));
  if (o == Com取込み) {
    if (e->type() == QEvent::MouseButtonPress) {
      const auto m = static_cast<QMouseEvent*>(e)->modifiers();
      交換エラー表示(this, [this, m] { Com取込み_MouseDown(m); });
      // The press is consumed, so the button neither sinks nor emits clicked; the run hangs on
      // this filter alone.
      return true;
    }
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      // Press and release are both swallowed, since a button reacts to the two together. Other
      // keys, such as Tab, go through.
      if (k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void DmLayoutImport::done(int r) {
  障害表示(this, [this] { フォーム位置保存(this); });
  QDialog::done(r);
}
