/*
 * Shows the easy-journal templates as a scrolling page of labels and starts entry, editing,
 * deletion, renumbering and file exchange from it. データ読込み filters and reads the templates into
 * 行表_, and 表示 paints the part of it that begins at the scroll bar's value, so a change of data
 * needs both, in that order. The chosen template is kept as the number in Lbl番号; actions that may
 * change the numbers clear it and call 再表示. Entry mode and edit mode share the one window and
 * differ in which of Frm入力 and Frm編集 is visible, which also decides what a double click does.
 */
#include "books/ui/easy_journal_list_screen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "books/ui/journal_browser_calls.h"
#include "common/lookups.h"
#include "books/ui/journal_reopen.h"
#include "books/ui/voucher_frame.h"
#include "common/shell_hooks.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

using namespace 伝票部品;
using msgbox::MsgBox;

namespace {
constexpr double 桁 = 120;    // one character cell, twips wide
constexpr double 行間 = 360;  // row spacing of the page
// Widths in character cells, one for each of the eight label columns. Columns 4 and 7 carry
// neither heading nor text and serve as gaps.
constexpr std::array<int, 8> 列幅{5, 30, 8, 7, 8, 8, 7, 2};
// The list's width, twips: its columns side by side.
constexpr double 一覧幅() {
  // 75 cells of 120 twips make 9000 twips.
  double w = 0;
  for (int c : 列幅) w += c * 桁;
  return w;
}
const QString CR = QStringLiteral("\r");
// These object names are also data: 表示区分 returns the checked one and 該当番号抽出 receives it as the
// filter. Changing a name changes the filter, and the captions below must keep the same order.
const char* const 表示名[7] = {"Option全部", "Option経費発生", "Option資産増加", "Option負債増加",
                               "Option収益発生", "Option資産減少", "Option負債減少"};
const char* const 表示題[7] = {"全部", "経費の発生", "資産の増加", "負債の増加", "収益の発生", "資産の減少", "負債の減少"};
const char* const 並び名[3] = {"Option番号順", "Option借方科目順", "Option貸方科目順"};
const char* const 並び題[3] = {"登録番号順", "借方科目順", "貸方科目順"};
}  // namespace

EasyJournalListScreen::EasyJournalListScreen(QWidget* parent) : QWidget(parent) {
  // A window of the main window's work area.
  setProperty("MDI子", true);
  setObjectName("補_仕訳簡単入力");
  setWindowTitle("仕訳簡単入力");
  // 1. The entry-time menu items stay off while the list is open.
  shell_hooks::入力中メニュー(false);

  Picture3 = new QWidget(this);
  Picture3->setObjectName("Picture3");
  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  control_array::背景設定(Picture2, Qt::white);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setRange(0, 0);
  Lbl解説 = new QLabel(this);
  Lbl解説->setObjectName("Lbl解説");

  double 左 = 0;
  const char* 見出し[8] = {"登録番号", "摘  要  文", "借方科目", "借方金額", nullptr, "貸方科目", "貸方金額", nullptr};
  for (int c = 0; c < 8; ++c) {
    // A heading runs on over the next column, but not past the strip's end.
    const double 見出し左 = c == 1 ? 左 + 300 : 左;
    // For 貸方金額 the left edge is 66 cells, 7920 twips. Its own 840 plus 600 would reach 9360, so
    // the width is cut to the 1080 left before 9000.
    if (見出し[c])
      ラベル(Picture3, nullptr, QString::fromUtf8(見出し[c]),
             {見出し左, 30, std::min(列幅[size_t(c)] * 桁 + 600, 一覧幅() - 見出し左), 300});
    for (int r = 0; r < 頁行数; ++r) {
      // The control number is r + 1, so eventFilter gets rows counted from 1, while Lbl_ is
      // indexed from 0. That is the reason for the r - 1 in the methods below.
      QLabel* l = control_array::要素作成<QLabel>(Picture2, QStringLiteral("Lbl_%1").arg(c), r + 1);
      l->setAutoFillBackground(true);
      l->setAlignment((c == 3 || c == 6 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      // The label is 9.6 twips taller than the row spacing, so neighbouring rows overlap a little
      // and no white line shows between tinted ones.
      control_array::配置(l, {左, r * 行間, 列幅[size_t(c)] * 桁, 行間 + 0.04 * 240});
      l->installEventFilter(this);
      l->show();
      Lbl_[size_t(c)][size_t(r)] = l;
    }
    左 += 列幅[size_t(c)] * 桁;
  }

  Frm操作枠 = new QWidget(this);
  Frm操作枠->setObjectName("Frm操作枠");
  QWidget* p = Frm操作枠;
  ComOK = ボタン(p, "ComOK", "閉じる", {100, 100, 3100, 450});
  Frm入力 = 枠(p, "Frm入力", "", {100, 650, 3100, 1300});
  Com入力開始 = ボタン(Frm入力, "Com入力開始", "   簡単仕訳    入力開始", {100, 200, 2900, 1000});
  Com入力開始->setToolTip("簡単仕訳で 入力作業を 開始します ( 右クリックで 編集モードになります )");
  Frm編集 = 枠(p, "Frm編集", "登録・編集・削除", {100, 650, 3100, 3700});
  Com新規登録 = ボタン(Frm編集, "Com新規登録", "新規登録", {100, 300, 2900, 400});
  Com新規登録->setToolTip("簡単仕訳入力用データを 新規に 作成します");
  Com再編集 = ボタン(Frm編集, "Com再編集", "再編集", {100, 750, 2900, 400});
  Com再編集->setToolTip("既存の 簡単仕訳入力用データを 編集し直します");
  Com削除 = ボタン(Frm編集, "Com削除", "削　　除", {100, 1200, 2900, 400});
  Com削除->setToolTip("必要の 無くなった 簡単仕訳入力用データを 削除します");
  QGroupBox* 内枠 = 枠(Frm編集, nullptr, "", {50, 1700, 3000, 1450});
  Com登録番号整理 = ボタン(内枠, "Com登録番号整理", "登録番号の整理", {50, 100, 2900, 400});
  Comデータ作成 = ボタン(内枠, "Comデータ作成", "送信用の簡単仕訳用データ作成", {50, 530, 2900, 400});
  Comデータ作成->setToolTip("簡単仕訳 問合せ用の  勘定科目の 基礎データを 作成します");
  Com取込み = ボタン(内枠, "Com取込み", "データの取込み", {50, 960, 2900, 400});
  Com取込み->setToolTip("簡単仕訳用に 受取ったデータを 自分の 簡単仕訳入力用データに 組み込みます");
  Com切替え = ボタン(Frm編集, "Com切替え", "通常入力へ戻る", {100, 3200, 2900, 400});
  Com切替え->setToolTip("通常の 簡単仕訳入力モードに します");
  Lbl番号 = ラベル(p, "Lbl番号", "", {100, 4450, 3100, 360});
  Lbl番号->setAlignment(Qt::AlignCenter);
  QGroupBox* 表示枠 = 枠(p, nullptr, "表示", {100, 4900, 3100, 2300});
  for (int i = 0; i < 7; ++i) {
    表示選択[size_t(i)] = new QRadioButton(QString::fromUtf8(表示題[i]), 表示枠);
    表示選択[size_t(i)]->setObjectName(QString::fromUtf8(表示名[i]));
    control_array::配置(表示選択[size_t(i)], {150, 250 + 290.0 * i, 2850, 280});
  }
  QGroupBox* 並び枠 = 枠(p, nullptr, "並び順", {100, 7300, 3100, 1100});
  for (int i = 0; i < 3; ++i) {
    並び選択[size_t(i)] = new QRadioButton(QString::fromUtf8(並び題[i]), 並び枠);
    並び選択[size_t(i)]->setObjectName(QString::fromUtf8(並び名[i]));
    control_array::配置(並び選択[size_t(i)], {150, 250 + 280.0 * i, 2850, 270});
  }

  Frm登録番号整理 = 枠(this, "Frm登録番号整理", "登録番号整理", {2000, 2000, 5000, 1400});
  ProgressBar1 = new QProgressBar(Frm登録番号整理);
  ProgressBar1->setObjectName("ProgressBar1");
  control_array::配置(ProgressBar1, {200, 800, 4600, 350});
  ラベル(Frm登録番号整理, "Label2", "登録番号の整理中", {200, 350, 4600, 360});
  Frm登録番号整理->hide();

  // 2. Placement: wide enough for the list and the panel beside it, tall
  // enough for the panel's last option.
  フォーム位置復元(this, 12700, 9400);
  // 3-5.
  Lbl解説->clear();
  表示データ消去();
  表示選択[0]->setChecked(true);
  並び選択[0]->setChecked(true);

  for (int i = 0; i < 7; ++i)
    connect(表示選択[size_t(i)], &QRadioButton::clicked, this, [this, i] {
      // 全部 keeps the scroll position, the six narrower choices go to the top. clicked is not
      // emitted by setChecked, so the presets above cause no read.
      障害表示(this, [&] { 表示区分変更(i != 0); });
    });
  for (auto* b : 並び選択)
    connect(b, &QRadioButton::clicked, this, [this] { 障害表示(this, [&] { 表示区分変更(false); }); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 障害表示(this, [&] { 表示(v); }); });
  connect(ComOK, &QPushButton::clicked, this, &QWidget::close);
  connect(Com入力開始, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 入力開始(); }); });
  Com入力開始->setContextMenuPolicy(Qt::NoContextMenu);
  // The right click on this button, which opens edit mode, is caught in eventFilter; clicked
  // reports only the left button.
  Com入力開始->installEventFilter(this);
  connect(Com切替え, &QPushButton::clicked, this, [this] {
    ヘルプ番号 = 99;
    Frm入力->show();
    Frm編集->hide();
    Lbl番号->clear();
    障害表示(this, [this] { 表示(VScroll1->value()); });
  });
  connect(Com新規登録, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 新規登録(); }); });
  connect(Com再編集, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 再編集(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 削除(); }); });
  connect(Com登録番号整理, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 番号整理(); }); });
  connect(Com取込み, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 取込み(); }); });
  connect(Comデータ作成, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { データ作成(); }); });

  障害表示(this, [this] { 再表示(); });
  // 6. Decided once, as the list opens.
  const bool 入力中 = 仕訳閲覧呼出し::入力画面有無 && 仕訳閲覧呼出し::入力画面有無();
  // The hook may be unset, which counts as no entry running. Disabling the button does not stop a
  // double click on a row, which calls 入力開始 with its own check.
  Com入力開始->setEnabled(!入力中);
}

EasyJournalListScreen::~EasyJournalListScreen() {
  if (!閉じた_) shell_hooks::入力中メニュー(true);
}

void EasyJournalListScreen::closeEvent(QCloseEvent* e) {
  if (!閉じた_) {
    // Set first, so that a second close event neither switches the menu nor saves the position
    // again.
    閉じた_ = true;
    shell_hooks::入力中メニュー(true);
    フォーム位置保存(this);
  }
  QWidget::closeEvent(e);
}

void EasyJournalListScreen::作業域表示() {
  QWidget* 親 = parentWidget();
  // Only the first call, with the main window still the direct parent, puts the list into the work
  // area. Afterwards the parent is a QMdiSubWindow, so later calls just show it and the signal is
  // not connected twice.
  if (親 && !qobject_cast<QMdiSubWindow*>(親) && screen_place::主画面か(親))
    if (auto* 域 = 親->findChild<QMdiArea*>()) {
      QMdiSubWindow* 枠 = 作業域へ入れる(域, this);
      // Moving between sub windows leaves the main window active, so this signal is needed beside
      // changeEvent to notice the return to the list.
      connect(域, &QMdiArea::subWindowActivated, this, [this, 枠](QMdiSubWindow* w) {
        if (w == 枠) 活性時再読込み();
      });
    }
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->show();
  show();
}

void EasyJournalListScreen::入力() {
  ヘルプ番号 = 99;
  Frm入力->show();
  Frm編集->hide();
  作業域表示();
}

void EasyJournalListScreen::編集() {
  ヘルプ番号 = 100;
  // Opened directly for editing, the list offers no way over to entry. Edit mode reached by the
  // right click keeps the button.
  Com切替え->hide();
  Frm入力->hide();
  Frm編集->show();
  作業域表示();
}

QString EasyJournalListScreen::表示区分() const {
  for (auto* b : 表示選択)
    if (b->isChecked()) return b->objectName();
  return QStringLiteral("Option全部");
}

QString EasyJournalListScreen::並び順() const {
  for (auto* b : 並び選択)
    if (b->isChecked()) return b->objectName();
  return QStringLiteral("Option番号順");
}

void EasyJournalListScreen::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // The event also comes when the window loses activation; only gaining it is a reason to read
  // again.
  if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  活性時再読込み();
}

void EasyJournalListScreen::活性時再読込み() {
  // Reread once the activation has settled; a message box of that read
  // gives the activation back and must not start another.
  QTimer::singleShot(0, this, [this] {
    障害表示(this, [this] {
      表示データ消去();
      データ読込み();
      表示(VScroll1->value());
    });
  });
}

void EasyJournalListScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  const QRectF 内 = control_array::配置値(this);
  const double 操作幅 = 3300;
  control_array::配置(Frm操作枠, {内.width() - 操作幅, 0, 操作幅, 内.height()});
  control_array::配置(Picture3, {0, 0, 一覧幅(), 360});
  // 1700 twips stay free for the heading, the explanation and the gaps: an inner height of 9400
  // gives a page of 7700, with the explanation from 8260 to 8860. If nothing is left for the page,
  // the earlier layout stays.
  const double 高さ = 内.height() - 1700;
  if (高さ > 0) {
    control_array::配置(Picture2, {0, 360, 一覧幅(), 高さ});
    control_array::配置(VScroll1, {一覧幅(), 360, 240, 高さ});
    control_array::配置(Lbl解説, {0, 360 + 高さ + 200, 一覧幅(), 600});
    範囲設定();
  }
}

void EasyJournalListScreen::範囲設定() {
  const double 高さ = control_array::配置値(Picture2).height();
  // With 59 lines 表示行数_ is 60, and a page 7700 high holds 21.27 rows, so the maximum is 60 -
  // 21.27, rounded to 39. A list shorter than the page gives a negative figure, which becomes 0.
  const int 最大 = int(std::lround(表示行数_ - 高さ / 362));
  VScroll1->setMaximum(std::max(0, 最大));
}

// Takes the row counted from 1 and empties its text and tips. The text colour is left alone; 表示
// sets it for the two account columns.
void EasyJournalListScreen::行配置(bool 色, int r) {
  for (size_t c = 0; c < 8; ++c) {
    QLabel* l = Lbl_[c][size_t(r - 1)];
    l->clear();
    l->setToolTip({});
    control_array::背景設定(l, 色 ? QColor(224, 255, 224) : QColor(Qt::white));
  }
}

void EasyJournalListScreen::表示データ消去() {
  for (int r = 1; r <= 頁行数; ++r) 行配置(false, r);
  行表_.clear();
}

void EasyJournalListScreen::データ読込み() {
  // 一覧行読込み is given only the sort order, so the filter has to run before it.
  簡単仕訳::該当番号抽出(表示区分());
  const auto 行 = 簡単仕訳::一覧行読込み(並び順());
  if (行.empty()) {
    // Closing this message activates the window again, which starts another read. Without the flag
    // an empty list would bring the message up over and over.
    if (!空通知済み_) {
      空通知済み_ = true;
      beep::鳴らす();
      MsgBox("簡単入力用仕訳データには　まだ 何も記録されてません。", msgbox::vbOKOnly | msgbox::vbExclamation);
    }
    return;
  }
  空通知済み_ = false;
  // Every read starts on a tinted template, so rereads do not flicker.
  色切替_ = false;
  // 行表_ must be filled before 範囲設定: a smaller maximum can pull the scroll value down, and
  // valueChanged then paints from 行表_ at once.
  行表_ = 簡単仕訳::一覧行作成(行, 色切替_);
  表示行数_ = int(行表_.size()) + 1;
  範囲設定();
}

void EasyJournalListScreen::表示(int 先頭) {
  const QString 選択 = Lbl番号->text().trimmed();
  for (int r = 1; r <= 頁行数; ++r) {
    // 先頭 counts from 0 and r from 1: with 先頭 10 the top row shows 行表_[10], the eleventh line. Rows
    // past the end are only cleared.
    const size_t i = size_t(先頭 + r - 1);
    const bool 有 = i < 行表_.size();
    行配置(有 && 行表_[i].色付き, r);
    if (!有) continue;
    const auto& l = 行表_[i];
    const std::array<QString, 8> 文{l.番号, l.摘要文, l.借方科目名, l.借方金額.trimmed(), {}, l.貸方科目名, l.貸方金額.trimmed(), {}};
    for (size_t c = 0; c < 8; ++c) Lbl_[c][size_t(r - 1)]->setText(文[c]);
    // a code the chart has lost, in red, the reason on its tip
    for (const auto& [c, 注意] : {std::pair{2, &l.借方注意}, std::pair{5, &l.貸方注意}}) {
      QLabel* x = Lbl_[size_t(c)][size_t(r - 1)];
      x->setToolTip(*注意);
      QPalette p = x->palette();
      // Black is set as well as red, because the same label shows another line after scrolling and
      // would otherwise keep the red.
      p.setColor(QPalette::WindowText, 注意->isEmpty() ? QColor(Qt::black) : QColor(255, 0, 0));
      x->setPalette(p);
    }
    // Marks just the number cell, and compares by number, so the mark follows the chosen template
    // when the page scrolls.
    if (!選択.isEmpty() && l.番号.trimmed() == 選択) control_array::背景設定(Lbl_[0][size_t(r - 1)], QColor(255, 0, 16));
  }
}

void EasyJournalListScreen::再表示() {
  // After an action the user is told again if the list is empty, even if the message was already
  // shown.
  空通知済み_ = false;
  表示データ消去();
  データ読込み();
  表示(VScroll1->value());
}

void EasyJournalListScreen::表示区分変更(bool 先頭へ) {
  // A choice of the user reads afresh, with its message when empty.
  空通知済み_ = false;
  表示データ消去();
  データ読込み();
  if (先頭へ) {
    // Without the blocker setValue would paint through valueChanged, and the call below would
    // paint the same page a second time.
    const QSignalBlocker b(VScroll1);
    VScroll1->setValue(0);
  }
  表示(VScroll1->value());
}

void EasyJournalListScreen::仕訳番号検索(int 行, Qt::MouseButton ボタン) {
  // Only a line with a number identifies a template, so a click on a line without one climbs to
  // the nearest number above: with 12 in row 5 and blanks in rows 6 and 7, a click on row 7 gives
  // 12. If the top of the page is reached without a number, it beeps and nothing is chosen.
  int r = 行;
  const int 先頭 = VScroll1->value();
  while (r >= 1 && Lbl_[0][size_t(r - 1)]->text().trimmed().isEmpty()) --r;
  if (r < 1) {
    beep::鳴らす();
    return;
  }
  const int 番号 = Lbl_[0][size_t(r - 1)]->text().trimmed().toInt();
  const auto 行群 = 簡単仕訳::雛形読込み(番号);
  QString 摘要 = " ", 説明 = " ";
  if (!行群.empty()) {
    摘要 = 行群.front().摘要文.isEmpty() ? " " : 行群.front().摘要文;
    説明 = 行群.front().説明項目.isEmpty() ? " " : 行群.front().説明項目;
    // and what the template's accounts lack, where the owner reads it
    QStringList 無い;
    // Looks at both accounts of each row and gathers a sentence for those without a name in the
    // chart; an account used in several rows is named once.
    for (const auto& g : 行群)
      for (const QString& id : {g.借方科目.trimmed(), g.貸方科目.trimmed()})
        if (!id.isEmpty() && FUN科目名取得(id).trimmed().isEmpty() && !無い.contains(簡単仕訳::無い科目の文(id)))
          無い << 簡単仕訳::無い科目の文(id);
    if (!無い.isEmpty()) 説明 = 説明.trimmed() + "\n" + 無い.join("\n");
  }
  // A click other than the right one selects; a right click then acts on that selection. Selecting
  // 3 and right-clicking 8 calls データ並替え with the text of 3, then 8, then 3.
  if (ボタン != Qt::RightButton) {
    選択摘要文_ = 摘要;
    Lbl番号->setText(QString::number(番号));
    Lbl解説->setText(説明);
    表示(先頭);
    if (Frm入力->isVisible() && Com入力開始->isEnabled()) Com入力開始->setFocus();
    return;
  }
  if (Lbl番号->text().trimmed().isEmpty()) return;
  簡単仕訳::データ並替え(選択摘要文_, 番号, Lbl番号->text().trimmed().toInt());
  // The reordering may give the number to another template, so the selection is dropped before the
  // list is read again.
  Lbl番号->clear();
  再表示();
}

void EasyJournalListScreen::入力開始() {
  if (!Frm入力->isVisible()) return;
  QString 名 = QStringLiteral("簡単仕分");
  // An unset hook counts as free; the result 1 stops the start.
  if (仕訳閲覧呼出し::処理実行中点検 && 仕訳閲覧呼出し::処理実行中点検(名) == 1) return;
  if (Lbl番号->text().trimmed().isEmpty()) {
    MsgBox("先に　簡単入力する項目を指定して下さい", msgbox::vbOKOnly);
    return;
  }
  仕訳修正画面呼出し(Lbl番号->text(), QStringLiteral("簡単入力"));
}

template <class F>
void EasyJournalListScreen::子画面(const QString& 名前, F&& 呼ぶ) {
  // The screen may be deleted while it runs, and the QPointer then turns null. A screen that still
  // exists but is hidden is released here; one still visible is left alone.
  QPointer<QWidget> w = screen_registry::作成(名前, this);
  呼ぶ(w.data());
  if (w && !w->isVisible()) w->deleteLater();
}

void EasyJournalListScreen::新規登録() {
  子画面("補_仕訳簡単設定登録", [](QWidget* w) { screen_registry::呼出し(w, "登録編集_新規"); });
  // The new template and the renumbering may give the selected number to another.
  Lbl番号->clear();
  再表示();
}

void EasyJournalListScreen::再編集() {
  // toInt gives 0 for an empty label, so 0 stands for no selection; 削除 uses the same test.
  const int n = Lbl番号->text().trimmed().toInt();
  if (n == 0) {
    beep::鳴らす();
    MsgBox("先に 編集するデータを 指定してください", msgbox::vbOKOnly);
    return;
  }
  子画面("補_仕訳簡単設定登録", [n](QWidget* w) { screen_registry::呼出し(w, "登録編集_修正", {QString::number(n)}); });
  Lbl番号->clear();
  再表示();
}

void EasyJournalListScreen::削除() {
  const int n = Lbl番号->text().trimmed().toInt();
  if (n == 0) {
    MsgBox("削除する処理番号が 指定されてません", msgbox::vbOKOnly);
    return;
  }
  const QString N = QString::number(n);
  if (MsgBox("登録番号 " + N + " 番の" + CR + CR + "簡単仕訳データーを削除します" + CR + CR + "よろしいですか" + CR +
                 CR + "削除したデーターは復帰する事はできません",
             msgbox::vbYesNo | msgbox::vbQuestion) != msgbox::vbYes)
    return;
  簡単仕訳::雛形削除(n);
  MsgBox("登録番号 = " + N + CR + CR + " の　データーを削除しました。", msgbox::vbOKOnly | msgbox::vbInformation);
  Lbl番号->clear();
  再表示();
}

void EasyJournalListScreen::番号整理() {
  if (MsgBox("登録番号を整理します", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes) return;
  Frm登録番号整理->show();
  Frm登録番号整理->raise();
  ProgressBar1->setMaximum(1000);
  ProgressBar1->setValue(0);
  // Paints at once, since the work that follows keeps the event loop from doing it.
  repaint();
  bool 済 = false;
  // 済 stays false if the renumbering fails. The closing message is then skipped, but the frame is
  // still hidden and the list read again.
  障害表示(this, [&] {
    簡単仕訳::範囲番号整理([this](int v) {
      ProgressBar1->setValue(v);
      // The bar gets every reported value, but pending painting is handled only at multiples of
      // 100: at 300, not at 350.
      if (v % 100 == 0) 事象::描画処理();
    });
    済 = true;
  });
  if (済) MsgBox("登録番号の整理　終了", msgbox::vbOKOnly);
  Frm登録番号整理->hide();
  Lbl番号->clear();
  再表示();
}

void EasyJournalListScreen::取込み() {
  子画面("補_仕訳簡単データ受信", [](QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
  });
  // Done after a cancel too, as the outcome of the dialog is not looked at.
  Lbl番号->clear();
  再表示();
}

// Writing the exchange file leaves the list as it is, so the selection stays and nothing is read
// again.
void EasyJournalListScreen::データ作成() {
  子画面("補_仕訳簡単データ送信", [](QWidget* w) {
    if (auto* d = qobject_cast<QDialog*>(w)) d->exec();
  });
}

bool EasyJournalListScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Com入力開始 && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    ヘルプ番号 = 100;
    Frm入力->hide();
    Frm編集->show();
    Lbl番号->clear();
    障害表示(this, [this] { 表示(VScroll1->value()); });
    // Swallows the press, so the button does not also handle it.
    return true;
  }
  if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
  auto* l = qobject_cast<QLabel*>(o);
  // The filter also sits on Com入力開始; its other presses end here and reach the button normally.
  if (!l || l->parentWidget() != Picture2) return false;
  const int r = control_array::番号(l);
  if (r < 1) return false;
  auto* m = static_cast<QMouseEvent*>(e);
  // Qt sends a press before the double click, so the row is already selected when the double click
  // starts entry or editing. A double click with another button is swallowed without effect.
  if (e->type() == QEvent::MouseButtonPress) {
    障害表示(this, [&] { 仕訳番号検索(r, m->button()); });
  } else if (m->button() == Qt::LeftButton) {
    障害表示(this, [&] {
      // The start button's action itself, also while the button is
      // disabled: its busy check names the entry screen that is running.
      if (Frm入力->isVisible())
        入力開始();
      else
        再編集();
    });
  }
  return true;
}
