/*
 * Shows one account's ledger for a range of months in a fixed grid of labels, and prints that
 * account or all of them. Choosing an account or a month leads to 画面_出力メイン, which loads 元帳_, sets
 * the scroll range and calls 表示 to copy a window of rows into the labels. The account fields at
 * the top double as state: month changes, redraws and printing read the current account back from
 * them. Most actions run inside 障害表示, so an exception is reported there. 出力区分 is "画面" except while
 * printing.
 */
#include "reports/ui/general_ledger_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "books/ui/journal_browser_calls.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/month_areas.h"
#include "common/ui/cancel_wait.h"
#include "common/ui/fault_notice.h"
#include "common/ui/month_list_boxes.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/event_pump.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/wheel_scroll.h"

using screen_place::twips;
using namespace general_ledger;

using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;

namespace {

constexpr int 行高twips = 240;
const QColor 白色値(0xFF, 0xFF, 0xFF);
const QColor 帯色値(0xE0, 0xFF, 0xE0);  // &HE0FFE0

// Left edge and width are in twips. Columns 6 to 8 have width 0: their labels carry row data
// without taking room, and column 8 holds the number that 日付クリック reads.
struct 列定義 {
  int 左, 幅;
  Qt::Alignment 揃え;
};
// The debit and credit columns are as wide as the balance's, so that a
// ten-digit amount of a book kept for years stands whole in the screens' font;
// the rows' frame has the room.
constexpr 列定義 列[9] = {{100, 990, Qt::AlignLeft},    {1090, 2340, Qt::AlignLeft}, {3430, 1080, Qt::AlignLeft},
                          {4510, 1350, Qt::AlignRight}, {5860, 1350, Qt::AlignRight}, {7210, 1350, Qt::AlignRight},
                          {8560, 0, Qt::AlignRight},    {8560, 0, Qt::AlignRight},    {8560, 0, Qt::AlignRight}};

// Turns a combo box's text into "yyyymm". The error text is dropped, so callers test the result
// itself. Strings of this fixed width sort in date order ("202312" < "202401"), which the
// comparisons in 年月選択 rely on.
QString 年月値(const QString& 表示) {
  QString 誤り;
  return FUN日付変換(表示, QStringLiteral("yyyymm"), 誤り);
}

// Blank text is not a number, nor is one with thousands separators such as "1,234".
bool 数値(const QString& s) {
  bool ok = false;
  s.trimmed().toDouble(&ok);
  return ok;
}

// Maps a grid column to its field. Numbers outside 0 to 7 fall to 仕訳番号, which is how column 8 gets
// its value.
QString 行欄(const 元帳表示行& r, int 列番号) {
  switch (列番号) {
    case 0: return r.日付;
    case 1: return r.摘要;
    case 2: return r.相手科目;
    case 3: return r.借方;
    case 4: return r.貸方;
    case 5: return r.残高;
    case 6: return r.予備1;
    case 7: return r.予備2;
    default: return r.仕訳番号;
  }
}

}  // namespace

GeneralLedgerWindow::GeneralLedgerWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("各_総勘定元帳"));
  setWindowTitle(QStringLiteral("元帳表示"));
  setProperty("MDI子", true);
  resize(twips(0, 0, 11900, 9000).size());

  Label4 = ラベル(this, "Label4", QStringLiteral("総勘定元帳"), twips(100, 60, 2000, 360));
  QFont 題 = Label4->font();
  題.setPointSize(14);
  題.setBold(true);
  Label4->setFont(題);
  ラベル(this, "Label1", QStringLiteral("科目名"), twips(2300, 120, 700, 300));
  Lbl科目名 = ラベル(this, "Lbl科目名", {}, twips(3000, 100, 2200, 320));
  Lbl科目名->setFrameShape(QFrame::Panel);
  Lbl科目ID = ラベル(this, "Lbl科目ID", {}, twips(5250, 100, 700, 320));
  Txt科目カナ名 = 部品(this, "Txt科目カナ名", new QLineEdit);
  Txt科目カナ名->setGeometry(twips(3000, 480, 2200, 320));
  Txt科目カナ名->setToolTip(QStringLiteral("ここに読み仮名をキーインしEnterキーを押して科目を呼出します"));
  Txt科目カナ名->installEventFilter(this);
  Com科目選択 = ボタン(this, "Com科目選択", "参照", twips(5250, 480, 700, 320), "出力する科目を選択します");

  Picture頭 = 部品(this, "Picture頭", new QWidget);
  Picture頭->setGeometry(twips(0, 880, 8700, 280));
  Frame1 = 部品(this, "Frame1", new QWidget);
  Frame1->setGeometry(twips(0, 1180, 8700, 7000));
  Frame1->setAutoFillBackground(true);
  control_array::背景設定(Frame1, 白色値);
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  VScroll1->setMinimum(0);
  VScroll1->setMaximum(0);
  VScroll1->setValue(0);
  VScroll1->setSingleStep(1);
  VScroll1->setPageStep(10);

  // The grid: element 1 of each array is the template's first copy.
  for (int c = 0; c < 9; ++c) {
    // Element 0 is a hidden template; the visible rows are 1 to 70, with row i placed (i - 1) *
    // 240 twips down, so row 3 starts at 480. Column 8 is loaded but never shown.
    auto* t = new QLabel(Frame1);
    t->setObjectName(QStringLiteral("Lbl_%1").arg(c));
    t->setAlignment(列[c].揃え | Qt::AlignVCenter);
    t->setAutoFillBackground(true);
    control_array::配置(t, QRectF(列[c].左, 0, 列[c].幅, 行高twips));
    t->hide();
    Lbl_[c] = new LabelArray(t, this);
    for (int i = 1; i <= 70; ++i) {
      QLabel* l = Lbl_[c]->Load(i);
      control_array::配置(l, QRectF(列[c].左, (i - 1) * 行高twips, 列[c].幅, 行高twips));
      if (c < 8) l->show();
    }
  }
  Lbl_[0]->operator[](1)->setToolTip(QStringLiteral("日付をクリックすると毎日のデータ入力画面に戻って入力し直しが出来ます"));
  for (int i = 1; i <= 70; ++i)
    Lbl_[0]->operator[](i)->setToolTip(Lbl_[0]->operator[](1)->toolTip()), Lbl_[0]->operator[](i)->setCursor(Qt::PointingHandCursor);
  connect(Lbl_[0], &LabelArray::clicked, this, [this](int i) { 障害表示(this, [&] { 日付クリック(i); }); });

  // Column heads over element 1 of each column.
  const struct {
    int 列番号;
    QString 文字;
  } 見出し[] = {{0, "月 日"},
                {1, "摘   要"},
                {2, "相手科目"},
                {3, vb::Format(QStringLiteral("借り方"), "@@@@@@@@@@")},
                {4, vb::Format(QStringLiteral("貸し方"), "@@@@@@@@@@")},
                {5, vb::Format(QStringLiteral("残  高"), "@@@@@@@@@@@@")}};
  for (const auto& h : 見出し) {
    auto* l = new QLabel(h.文字, Picture頭);
    // The minimum of 1000 twips affects the first column alone, widening its 990; the other headed
    // columns are already wider.
    control_array::配置(l, QRectF(列[h.列番号].左, 0, std::max(列[h.列番号].幅, 1000), 260));
    if (h.列番号 >= 3) l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }

  Frm操作枠 = 部品(this, "Frm操作枠", new QWidget);
  Frm操作枠->setGeometry(twips(9000, 0, 2800, 9000));
  Frame2 = 部品(Frm操作枠, "Frame2", new QGroupBox(QStringLiteral("表示区間")));
  Frame2->setGeometry(twips(100, 100, 2600, 1500));
  ラベル(Frame2, "Label2", QStringLiteral("開始月"), twips(100, 300, 700, 300));
  Combo開始年月 = 部品(Frame2, "Combo開始年月", new QComboBox);
  Combo開始年月->setGeometry(twips(800, 280, 1700, 340));
  Combo開始年月->setToolTip(QStringLiteral("出力し始める年月を指定"));
  ラベル(Frame2, "Label3", QStringLiteral("終了月"), twips(100, 800, 700, 300));
  Combo終了年月 = 部品(Frame2, "Combo終了年月", new QComboBox);
  Combo終了年月->setGeometry(twips(800, 780, 1700, 340));
  Combo終了年月->setToolTip(QStringLiteral("出力し終る年月を指定"));
  Com続き表示 = ボタン(Frm操作枠, "Com続き表示", "▼", twips(100, 1750, 600, 400),
                   "一度に表示出来なかった時に次の頁を画面表示します");
  Com続き表示->hide();
  Checkライン表示 = 部品(Frm操作枠, "Checkライン表示", new QCheckBox(QStringLiteral("ライン表示")));
  Checkライン表示->setGeometry(twips(900, 1800, 1700, 300));
  Com印刷 = ボタン(Frm操作枠, "Com印刷", "表示科目印刷", twips(100, 2400, 2600, 450),
                 "表示されている科目の 元帳を 印刷します");
  Com全科目印刷 = ボタン(Frm操作枠, "Com全科目印刷", "全科目印刷", twips(100, 2950, 2600, 450),
                     "全科目の元帳を 連続して 印刷します");
  Com印字中止 = ボタン(Frm操作枠, "Com印字中止", "印字中止", twips(100, 3500, 2600, 450));
  Com印字中止->hide();
  ProgressBar1 = 部品(Frm操作枠, "ProgressBar1", new QProgressBar);
  ProgressBar1->setGeometry(twips(100, 4100, 2600, 250));
  ProgressBar1->setValue(0);
  ProgressBar1->setTextVisible(false);
  Comキャンセル = ボタン(Frm操作枠, "Comキャンセル", "閉じる", twips(100, 4500, 2600, 450));

  PictureMSG = 部品(this, "PictureMSG", new QLabel);
  PictureMSG->setAlignment(Qt::AlignCenter);
  PictureMSG->setFrameShape(QFrame::Box);
  PictureMSG->setAutoFillBackground(true);
  PictureMSG->resize(twips(0, 0, 4200, 1300).size());
  PictureMSG->hide();

  connect(Com科目選択, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 科目選択(); }); });
  connect(Combo開始年月, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [this] { 年月選択(true); }); });
  connect(Combo終了年月, qOverload<int>(&QComboBox::activated), this, [this] { 障害表示(this, [this] { 年月選択(false); }); });
  wheel_scroll::棒に渡す(Frame1, VScroll1);
  // Moving the bar is what scrolls: the labels stay in place and 表示 refills them from the new
  // first row.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 表示(v); });
  connect(Checkライン表示, &QCheckBox::toggled, this, [this] { 表示(VScroll1->value()); });
  connect(Com続き表示, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 続き表示(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 表示科目印刷(); }); });
  connect(Com全科目印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [this] { 全科目印刷(); }); });
  connect(Com印字中止, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 印字中止(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QWidget::close);

  printing::Printer().FontName = QStringLiteral("ＭＳ 明朝");
  printing::Printer().FontSize = 11;
  // Books that cannot be read now: the window says so and closes.
  if (!障害表示(this, [this] {
        // The month lists must be filled before setCurrentText, since a combo box that is not
        // editable can only select a text it already contains.
        科目コード配列 = 科目コードを配列に取込();
        処理年月リスト作成(最新処理年月確認(), Combo開始年月);
        処理年月リスト作成(最新処理年月確認(), Combo終了年月);
        Combo開始年月->setCurrentText(FUN年月和暦表示(現在処理年月));
        Combo終了年月->setCurrentText(FUN年月和暦表示(現在処理年月));
      }))
    開けずに閉じる(this);
  // Lays the window out once before it is first shown. The null event skips the base class call.
  // It has to come last, because the layout uses the grid labels, the scroll bar and the button
  // panel.
  resizeEvent(nullptr);
}

// The grid's real row height in pixels, which can differ from 行高twips after conversion. The floor
// of 1 protects the divisions in 範囲設定.
int GeneralLedgerWindow::行高() const { return std::max(1, Lbl_[0]->operator[](1)->height()); }

QString GeneralLedgerWindow::開始年月() const { return 年月値(Combo開始年月->currentText()); }
QString GeneralLedgerWindow::終了年月() const { return 年月値(Combo終了年月->currentText()); }

void GeneralLedgerWindow::showEvent(QShowEvent* e) {
  // The saved position is applied on the first showing alone; hiding and showing the window again
  // leaves it where the user put it.
  if (!復元済み_) {
    復元済み_ = true;
    障害表示(this, [this] { フォーム位置復元(this, 11900, 0); });
  }
  QWidget::showEvent(e);
}

void GeneralLedgerWindow::resizeEvent(QResizeEvent* e) {
  if (e) QWidget::resizeEvent(e);
  const int 高さ = height() - twips(0, 0, 0, 1300).height();
  // A window shorter than the 1300 twips kept free would give a negative height, so the frame then
  // keeps its old size.
  if (高さ > 1) Frame1->resize(Frame1->width(), 高さ);
  VScroll1->setGeometry(Frame1->geometry().right() + 1, Frame1->y(), twips(0, 0, 255, 0).width(), Frame1->height());
  // Needs the frame's new height, so it follows the resize.
  範囲設定();
  Frm操作枠->setGeometry(width() - Frm操作枠->width(), 0, Frm操作枠->width(), height());
}

void GeneralLedgerWindow::closeEvent(QCloseEvent* e) {
  // A failure to save the position is reported, but the window still closes.
  障害表示(this, [this] { フォーム位置保存(this); });
  QWidget::closeEvent(e);
}

bool GeneralLedgerWindow::eventFilter(QObject* o, QEvent* e) {
  // F9 opens the account picker without a search text, Enter opens it with the typed reading. Both
  // return true so the key does not reach the line edit; other keys just remove the message and
  // are handled as usual.
  if (o == Txt科目カナ名 && e->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(e);
    if (k->key() == Qt::Key_F9) {
      PictureMSG->hide();
      障害表示(this, [this] { 科目選択(); });
      return true;
    }
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      PictureMSG->hide();
      障害表示(this, [this] {
        const QString id = MasterPicker::fun_MT選択(QStringLiteral("MT_勘定科目"), Txt科目カナ名->text());
        if (id != QStringLiteral("キャンセル")) 画面_出力メイン(id, 開始年月(), 終了年月());
      });
      return true;
    }
    PictureMSG->hide();
  }
  return QWidget::eventFilter(o, e);
}

void GeneralLedgerWindow::科目選択() {
  PictureMSG->hide();
  const QString id = MasterPicker::fun_MT選択(QStringLiteral("MT_勘定科目"), QString());
  if (id == QStringLiteral("キャンセル")) return;
  画面_出力メイン(id, 開始年月(), 終了年月());
  Txt科目カナ名->setFocus();
}

// All three fields are filled from the one ID, which keeps them in step. 年月選択, 読み直し and 表示科目印刷
// later take the account from here.
void GeneralLedgerWindow::科目表示欄設定(const QString& 科目ID) {
  Lbl科目ID->setText(科目ID);
  Lbl科目名->setText(FUN科目名取得(科目ID));
  Txt科目カナ名->setText(FUN科目かな名(科目ID));
}

void GeneralLedgerWindow::年月選択(bool 開始側) {
  // Ignores calls that arrive while 選び直し is moving the combo box.
  if (年月処理中_) return;
  PictureMSG->hide();
  QComboBox* 変更 = 開始側 ? Combo開始年月 : Combo終了年月;
  QComboBox* 他方 = 開始側 ? Combo終了年月 : Combo開始年月;
  const QString F = FUN最初処理年月(), L = 最新処理年月確認();
  QString S = 開始年月(), E = 終了年月();
  // Checks the last two digits as a month: "202413" gives 13 and is refused, as is an empty
  // conversion result.
  auto 月不正 = [](const QString& m) {
    const int mm = m.right(2).toInt();
    return !数値(m) || mm < 1 || mm > 12;
  };
  // Moves the changed box to another entry and runs the whole check again on it. The flag is
  // cleared before that second call, which would otherwise return at once.
  auto 選び直し = [&](int 位置) {
    年月処理中_ = true;
    変更->setCurrentIndex(位置);
    年月処理中_ = false;
    年月選択(開始側);
  };
  if (月不正(S) || 月不正(E)) {
    msgbox::MsgBox(QStringLiteral("年月が 設定が間違っています"), msgbox::vbQuestion | msgbox::vbOKOnly);
    選び直し(変更->count() - 1);
    return;
  }
  const QString M = 開始側 ? S : E;
  // The comparison is strict: with F "202304", "202304" itself is refused and "202305" is
  // accepted.
  if (!(M > F)) {
    msgbox::MsgBox(QStringLiteral("年月の 設定区間が小さ過ぎます"), msgbox::vbQuestion | msgbox::vbOKOnly);
    選び直し(0);
    return;
  }
  if (M > L) {
    msgbox::MsgBox(QStringLiteral("年月の 設定区間が大き過ぎます"), msgbox::vbQuestion | msgbox::vbOKOnly);
    選び直し(変更->count() - 1);
    return;
  }
  // When the range is turned round, the other end follows the one just changed. Moving the start
  // to 202406 with the end at 202403 makes both 202406, which is why S and E are read again
  // afterwards.
  if (E < S) 他方->setCurrentText(変更->currentText());
  S = 開始年月();
  E = 終了年月();
  const QString 科目 = 開始側 ? FUN科目ID取得(Lbl科目名->text()).trimmed() : Lbl科目ID->text().trimmed();
  // With no account on show there is nothing to redraw; the new months simply wait for the next
  // choice.
  if (科目.isEmpty()) {
    Txt科目カナ名->setFocus();
    return;
  }
  画面_出力メイン(科目, S, E);
}

void GeneralLedgerWindow::範囲設定() {
  // Largest first row the bar may reach. With 100 rows loaded 表示範囲行数 is 101.5; a frame 30 rows
  // high gives 71.5, rounded to 72, so the end of the book shows with two blank rows under it. A
  // book shorter than the frame gives a negative value and becomes 0, which leaves nothing to
  // scroll.
  const double m = std::round(表示範囲行数 - double(Frame1->height()) / 行高());
  VScroll1->setMaximum(m < 0 ? 0 : int(m));
  wheel_scroll::頁を合わせる(VScroll1, double(Frame1->height()) / 行高());
}

void GeneralLedgerWindow::メッセージ(const QString& 一行目, const QString& 二行目, double 大きさ) {
  const QRect f = Frame1->geometry();
  // Centred across the grid and set slightly above its middle. The message is a sibling of the
  // frame, so raise() below is needed to bring it in front of the rows.
  PictureMSG->move(f.x() + (f.width() - PictureMSG->width()) / 2,
                   f.y() + f.height() / 2 - twips(0, 0, 0, 200).height() - PictureMSG->height() / 2);
  QFont ft = font();
  ft.setPointSizeF(大きさ);
  PictureMSG->setFont(ft);
  // A second line switches to rich text at 60 percent of the size: 16 points above, 9.6 below.
  PictureMSG->setText(二行目.isEmpty() ? 一行目
                                       : QStringLiteral("%1<br><span style='font-size:%2pt'>%3</span>")
                                             .arg(一行目)
                                             .arg(大きさ * 0.6)
                                             .arg(二行目));
  PictureMSG->show();
  PictureMSG->raise();
}

void GeneralLedgerWindow::お待たせメッセージ() {
  メッセージ(QStringLiteral("少しお待ちください"),
             出力区分 == QStringLiteral("画面") ? QStringLiteral("(データー抽出中)") : QStringLiteral("印刷中"), 16);
  事象::描画処理();
}

// Clearing the account fields means a later month change or single print finds no account, until
// one is chosen again.
void GeneralLedgerWindow::終了メッセージ() {
  beep::鳴らす();
  Lbl科目ID->clear();
  Lbl科目名->clear();
  Txt科目カナ名->clear();
  メッセージ(QStringLiteral("終  了"), {}, 28);
  QApplication::restoreOverrideCursor();
}

void GeneralLedgerWindow::画面_出力メイン(const QString& 科目ID, const QString& 開始, const QString& 終了) {
  PictureMSG->hide();
  if (科目ID.trimmed().isEmpty() || 開始.isEmpty() || 終了.isEmpty()) {
    // One missing item is named at a time: the end month first, then the start month, then the
    // account.
    const QString 語 = 終了.isEmpty()   ? QStringLiteral("終了年月")
                       : 開始.isEmpty() ? QStringLiteral("開始年月")
                                        : QStringLiteral("勘定科目");
    msgbox::MsgBox(語 + QStringLiteral("が　設定されてません"), msgbox::vbOKOnly);
    return;
  }
  const QString 科目 = 科目ID.trimmed();
  // This account takes a shorter path, without the waiting message, the progress bar or the button
  // for more rows.
  if (科目 == 商品科目ID.trimmed()) {
    元帳_.開始(科目, 開始, 終了);
    科目表示欄設定(科目);
    Com続き表示->hide();
    表示範囲行数 = 元帳_.行().size() + 1.5;
    範囲設定();
    beep::鳴らす();
    PictureMSG->hide();
    表示(VScroll1->value());
    return;
  }
  お待たせメッセージ();
  ProgressBar1->setValue(0);
  科目表示欄設定(科目);
  元帳_.開始(科目, 開始, 終了);
  // An empty result keeps the old maximum, because a QProgressBar whose range is 0 to 0 turns into
  // a busy indicator.
  if (元帳_.件数() > 0) ProgressBar1->setMaximum(元帳_.件数());
  // Capped because QProgressBar ignores a value beyond its maximum and would stay where it was.
  ProgressBar1->setValue(std::min(元帳_.読込件数(), ProgressBar1->maximum()));
  Com続き表示->setVisible(元帳_.続きあり());
  表示範囲行数 = 元帳_.行().size() + 1.5;
  範囲設定();
  // Called directly since the bar sends valueChanged only when its value really changes; a new
  // account viewed at the same position would otherwise leave the old rows standing. It also takes
  // down the waiting message.
  表示(VScroll1->value());
}

// Loads more of the current ledger, then repeats the progress, range and drawing steps of
// 画面_出力メイン. The range must be recomputed from the new row count before drawing, and the view keeps
// its scroll value while that is still in range.
void GeneralLedgerWindow::続き表示() {
  if (!元帳_.続き()) return;
  ProgressBar1->setValue(std::min(元帳_.読込件数(), ProgressBar1->maximum()));
  Com続き表示->setVisible(元帳_.続きあり());
  表示範囲行数 = 元帳_.行().size() + 1.5;
  範囲設定();
  表示(VScroll1->value());
}

void GeneralLedgerWindow::表示(int 先頭行) {
  PictureMSG->hide();
  const auto& 行 = 元帳_.行();
  for (int i = 1; i <= 70; ++i) {
    // Buffer rows count from 1; the vector from 0.
    const int r = 先頭行 + i - 1;
    const 元帳表示行 空;
    const 元帳表示行& row = r >= 0 && r < 行.size() ? 行[r] : 空;
    // Rows marked -1 stay white whatever the check box says; the others turn green when it is
    // ticked.
    const QColor 背景 = row.行色区分 == -1 ? 白色値 : (Checkライン表示->isChecked() ? 帯色値 : 白色値);
    // The hidden columns are refilled too, so the number in column 8 belongs to the row now on
    // show at this label.
    for (int c = 0; c < 9; ++c) {
      QLabel* l = Lbl_[c]->operator[](i);
      l->setText(行欄(row, c).trimmed());
      control_array::背景設定(l, 背景);
    }
    // A value of 0 colours the date blue, any other black.
    control_array::色設定(Lbl_[0]->operator[](i), QPalette::WindowText,
                          row.日付色区分 == 0 ? QColor(0, 0, 0xFF) : QColor(0, 0, 0));
  }
}

void GeneralLedgerWindow::日付クリック(int i) {
  // i is the label's place in the grid, not the row's index in 元帳_; reading the label's text
  // avoids having to add the scroll position.
  const QString 番号 = Lbl_[8]->operator[](i)->text().trimmed();
  // "10000" opens the correction screen; "9999", a blank row or any other text just beeps.
  if (数値(番号) && 番号.toDouble() >= 10000) {
    QString 名 = QStringLiteral("商品の入出庫訂正");
    // The check is optional and is tried for being set first. An answer of 1 stops the click here.
    if (仕訳閲覧呼出し::処理実行中点検 && 仕訳閲覧呼出し::処理実行中点検(名) == 1) return;
    仕訳閲覧呼出し::修正画面呼出し(番号, QStringLiteral("修正入力1"), parentWidget());
    return;
  }
  beep::鳴らす();
}

void GeneralLedgerWindow::再表示(const QString& モード) {
  // Called by another screen after its own work is stored: a redraw that
  // fails is this window's message, not the caller's failure.
  障害表示(this, [&] { 読み直し(モード); });
}

void GeneralLedgerWindow::読み直し(const QString&) {
  事象::描画処理();
  // Rebuilding the lists loses the selection, so both texts are kept and chosen again afterwards.
  // The rebuild lets a newly opened month appear.
  const QString 開始 = Combo開始年月->currentText(), 終了 = Combo終了年月->currentText();
  処理年月リスト作成(最新処理年月確認(), Combo開始年月);
  処理年月リスト作成(最新処理年月確認(), Combo終了年月);
  Combo開始年月->setCurrentText(開始);
  Combo終了年月->setCurrentText(終了);
  // Without a numeric account ID there is nothing to read again, and the window closes instead.
  if (数値(Lbl科目ID->text())) {
    VScroll1->setValue(0);
    画面_出力メイン(Lbl科目ID->text().trimmed(), 開始年月(), 終了年月());
  } else {
    close();
  }
}

void GeneralLedgerWindow::決算書から元帳表示(const QString& 処理年月, const QString& 科目ID) {
  縮小_ = true;
  Com科目選択->hide();
  Com全科目印刷->hide();
  Txt科目カナ名->hide();
  // The same month serves as both ends, giving a ledger of one month. The hidden controls are the
  // ones for picking another account and for printing them all.
  画面_出力メイン(科目ID, 処理年月, 処理年月);
}

void GeneralLedgerWindow::表示科目印刷() {
  PictureMSG->hide();
  const QString 科目 = Lbl科目ID->text(), 開始 = 開始年月(), 終了 = 終了年月();
  if (科目.trimmed().isEmpty() || 開始.isEmpty() || 終了.isEmpty()) {
    const QString 語 = 終了.isEmpty()   ? QStringLiteral("終了年月")
                       : 開始.isEmpty() ? QStringLiteral("開始年月")
                                        : QStringLiteral("勘定科目");
    msgbox::MsgBox(語 + QStringLiteral("が　設定されてません"), msgbox::vbOKOnly);
    return;
  }
  if (msgbox::MsgBox(Lbl科目名->text() + QStringLiteral("の　印刷開始します"), msgbox::vbInformation | msgbox::vbYesNo) !=
      msgbox::vbYes)
    return;
  出力区分 = QStringLiteral("印刷");
  printing::キャンバス& p = printing::Printer();
  // Printer() is shared between screens: DailyReportScreen, for one, sets it to 12 points when it
  // is built. The font is therefore set again before the ledger is printed.
  p.FontName = QStringLiteral("ＭＳ 明朝");
  p.FontSize = 11;
  int16_t 頁 = 0;
  元帳印刷(p).科目元帳印刷(科目.trimmed(), 開始, 終了, 頁);
  出力区分 = QStringLiteral("画面");
}

void GeneralLedgerWindow::全科目印刷() {
  PictureMSG->hide();
  const QString 開始 = 開始年月(), 終了 = 終了年月();
  if (開始.isEmpty() || 終了.isEmpty()) {
    msgbox::MsgBox((終了.isEmpty() ? QStringLiteral("終了年月") : QStringLiteral("開始年月")) +
                       QStringLiteral("が　設定されてません"),
                   msgbox::vbOKOnly);
    return;
  }
  if (msgbox::MsgBox("自 " + Combo開始年月->currentText() + "\r至 " + Combo終了年月->currentText() +
                         "\r上記 全科目の印刷開始します",
                     msgbox::vbInformation | msgbox::vbYesNo) != msgbox::vbYes) {
    QApplication::restoreOverrideCursor();
    return;
  }
  出力区分 = QStringLiteral("印刷");
  お待たせメッセージ();
  Com印字中止->show();
  printing::キャンバス& p = printing::Printer();
  p.FontName = QStringLiteral("ＭＳ 明朝");
  p.FontSize = 11;
  全科目印刷経過 経過;
  // Runs for each account found: shows its name, then gives a press on Com印字中止 the chance to
  // arrive. 印刷後 does the same after an account has been printed.
  経過.探索後 = [this](const QString& 科目) {
    科目表示欄設定(科目);
    中止待ち::処理();
  };
  経過.印刷後 = [] { 中止待ち::処理(); };
  // Points at a local object so that 印字中止 can reach the running job. It must be null again before
  // this method is left, which both the normal and the failing path see to.
  経過_ = &経過;
  // Only 印字中止 is pressed while the accounts print; the button that
  // started them stays off, so no second run starts inside this one.
  Com全科目印刷->setEnabled(false);
  try {
    // Lives inside the try block, so it is gone before either path puts the buttons back.
    中止待ち 待ち(Com印字中止);
    general_ledger::全科目印刷(p, 科目コード配列, 開始, 終了, 経過);
  } catch (...) {
    経過_ = nullptr;
    Com全科目印刷->setEnabled(true);
    Com印字中止->hide();
    出力区分 = QStringLiteral("画面");
    // Passed on after the screen is restored, so that the 障害表示 around the button's handler reports
    // it.
    throw;
  }
  経過_ = nullptr;
  Com全科目印刷->setEnabled(true);
  // Turned off, it gave the focus to 印字中止, which now goes.
  Com全科目印刷->setFocus();
  Com印字中止->hide();
  終了メッセージ();
  出力区分 = QStringLiteral("画面");
}

void GeneralLedgerWindow::印字中止() {
  // The flag tells the running loop to stop; KillDoc drops the document being printed. Each has
  // its own test because a run may be between documents, or no run may be active.
  if (経過_) 経過_->中止 = true;
  if (printing::Printer().文書中()) printing::Printer().KillDoc();
  事象::描画処理();
}

namespace general_ledger_window {

QWidget* 決算書から元帳表示(const QString& 処理年月, const QString& 科目ID, QWidget* 親) {
  const QString 名 = QStringLiteral("各_総勘定元帳");
  // A ledger window already on show is reused with its new month and account. Only a new one is
  // created and, if it is marked as an MDI child, placed in the main window's area.
  QWidget* w = screen_registry::表示中(名);
  if (!w) {
    QWidget* 主 = 主画面();
    w = screen_registry::作成(名, 親 ? 親 : 主);
    if (auto* area = 主 ? 主->findChild<QMdiArea*>() : nullptr; area && w->property("MDI子").toBool())
      area->addSubWindow(w);
  }
  w->show();
  // Inside the work area the widget's parent is its frame, and it is the frame that must be
  // activated and raised; a window of its own is activated directly.
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget())) {
    if (sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    sub->raise();
  } else {
    w->raise();
    w->activateWindow();
  }
  // Calls the window's method by name through the registry, since only a QWidget is known here.
  // The arguments go in the method's order: month, then account.
  screen_registry::呼出し(w, "決算書から元帳表示", {処理年月, 科目ID});
  return w;
}

}  // namespace general_ledger_window
