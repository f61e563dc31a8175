/*
 * Runs a single window with a grid of debit and credit boxes, one row per account, filled from the
 * book and written back box by box as the focus leaves. Form_Activate reloads the grid through
 * 読込み表示: names, then colours and locks, then amounts and totals. The event filter turns keys and
 * focus changes into moves, checks and writes, and a write is followed by refilling the amounts.
 * 点検中_ and 活性化保留_ keep message boxes and other windows from counting as leaving a box or as a
 * fresh activation. Closing runs through done, which forces the pending write and compares the
 * profits.
 */
#include "books/ui/opening_balance_screen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "books/opening_balance.h"
#include "books/retained_earnings.h"
#include "books/ui/account_ui_parts.h"
#include "books/ui/opening_party_balance_screen.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/stock_value.h"
#include "common/text_helpers.h"
#include "common/ui/calculator_screen.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/initial_product_screen.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/entry_select.h"
#include "platform/ui/fonts.h"
#include "platform/ui/wheel_scroll.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"

using namespace control_array;
using 部品作り::ボタン;
using 部品作り::ラベル;
using screen_font::字体;

bool OpeningBalanceScreen::終了フラグ = false;

namespace {

// Grid measures in twips, relative to Picture内側. Columns 0 to 2 are the labels; an amount column
// is found at its side plus 2, so 借方 (1) uses index 3 and 貸方 (2) index 4.
constexpr double 行高 = 285;
constexpr double 列左[] = {0, 540, 1695, 3630, 5655};
constexpr double 列幅[] = {555, 1170, 1935, 2055, 2055};
enum { 借方 = 1, 貸方 = 2 };

// Becomes null by itself when WA_DeleteOnClose deletes the window, so the next call of 財務残高登録
// builds a new one.
QPointer<OpeningBalanceScreen> 開いている画面;

QString 金額表示(double v) { return vb::Format(v, QStringLiteral("#,###")); }
double 数(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}

// A locked box also gives up Tab and click focus, so the cursor does not land in a box that takes
// no typing.
void 錠(QLineEdit* e, bool 閉) {
  e->setReadOnly(閉);
  e->setFocusPolicy(閉 ? Qt::NoFocus : Qt::StrongFocus);
}

}  // namespace

void OpeningBalanceScreen::財務残高登録(const QString& 処理年月) {
  if (!開いている画面) {
    開いている画面 = new OpeningBalanceScreen(主画面());
    開いている画面->setAttribute(Qt::WA_DeleteOnClose);
  }
  // Set before show: showEvent loads the grid, and 読込み表示 does nothing while the month is empty.
  開いている画面->月設定(処理年月);
  // A window already on screen gets no new show event, so the new month has to be loaded by hand.
  if (開いている画面->isVisible()) 開いている画面->Form_Activate();
  開いている画面->show();
  開いている画面->raise();
  開いている画面->activateWindow();
}

// Null when no such window exists.
OpeningBalanceScreen* OpeningBalanceScreen::表示中() { return 開いている画面.data(); }

OpeningBalanceScreen::OpeningBalanceScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("初期_財務残高入力"));
  setWindowTitle(QStringLiteral("財務残高の登録"));
  setProperty("HelpContextID", 77);
  setWindowFlag(Qt::WindowMinMaxButtonsHint);
  背景設定(this, QColor(192, 255, 192));
  resize(screen::twipsToPixelsX(11385), screen::twipsToPixelsY(8250));

  auto* 題 = ラベル(this, "Lblタイトル", QStringLiteral("財務残高 登録"), QRectF(165, 30, 2745, 345));
  題->setFont(字体(12, true));
  色設定(題, QPalette::WindowText, Qt::blue);
  背景設定(題, QColor(192, 255, 255));
  const char* 見出し[] = {"No.", "科目コード", "勘定科目名", "借り方 金額", "貸し方 金額"};
  const double 見出し左[] = {165, 735, 1890, 3810, 5865};
  const double 見出し幅[] = {585, 1170, 1935, 2055, 2055};
  for (int i = 0; i < 5; ++i) {
    auto* h = ラベル(this, nullptr, QString::fromUtf8(見出し[i]), QRectF(見出し左[i], 435, 見出し幅[i], 255));
    h->setAlignment(Qt::AlignCenter);
  }

  Picture外側 = new QWidget(this);
  Picture外側->setObjectName(QStringLiteral("Picture外側"));
  背景設定(Picture外側, QColor(255, 255, 240));
  配置(Picture外側, {150, 705, 8055, 6990});
  Picture内側 = new QWidget(Picture外側);
  Picture内側->setObjectName(QStringLiteral("Picture内側"));
  配置(Picture内側, {0, 0, 7800, 行高});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {7950, 735, 210, 6555});
  // The scroll value is in twips and the inner picture is moved up by it: at 570 the third row
  // stands at the top.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture内側, -v); });
  wheel_scroll::棒に渡す(Picture外側, VScroll1);

  Com電卓 = ボタン(this, "Com電卓", QStringLiteral("電卓"), QRectF(11385 - 100 - 450, 0, 450, 270));
  Com電卓->hide();
  押下で動作(Com電卓, [this](Qt::MouseButton) { 電卓(); });

  Frm操作枠 = new QFrame(this);
  Frm操作枠->setObjectName(QStringLiteral("Frm操作枠"));
  背景設定(Frm操作枠, QColor(192, 255, 192));
  配置(Frm操作枠, {8190, 45, 2790, 8010});
  Lbl前期末 = ラベル(Frm操作枠, "Lbl前期末", QStringLiteral("前期末商品棚卸し額"), QRectF(180, 510, 1665, 195));
  Txt前期末商品集計額 = new QLineEdit(Frm操作枠);
  Txt前期末商品集計額->setObjectName(QStringLiteral("Txt前期末商品集計額"));
  Txt前期末商品集計額->setAlignment(Qt::AlignRight);
  入力モード設定(Txt前期末商品集計額, 入力モード::オフ);
  Txt前期末商品集計額->setToolTip(
      QStringLiteral("会計年度の 途中から 導入する場合に 前期末の 棚卸し額を 入力します"));
  配置(Txt前期末商品集計額, {180, 720, 1710, 300});
  Txt前期末商品集計額->installEventFilter(this);

  auto* 補助 = new QGroupBox(QStringLiteral("補助簿の登録"), Frm操作枠);
  配置(補助, {135, 1260, 1815, 3330});
  Com商品登録 = ボタン(補助, "Com商品登録", QStringLiteral("在庫商品登録"), QRectF(120, 405, 1575, 570));
  Com商品登録->setToolTip(QStringLiteral("在庫している全商品を 登録します"));
  Com売掛残高登録 = ボタン(補助, "Com売掛残高登録", QStringLiteral("売掛残高登録"), QRectF(120, 1410, 1575, 570));
  Com売掛残高登録->setToolTip(QStringLiteral("得意先 個々の 売掛金残高を 登録します"));
  Com買掛残高登録 = ボタン(補助, "Com買掛残高登録", QStringLiteral("買掛残高登録"), QRectF(120, 2415, 1575, 570));
  Com買掛残高登録->setToolTip(QStringLiteral("仕入先 個々の 買掛金残高を 登録します"));
  Com閉じる = ボタン(Frm操作枠, "Com閉じる", QStringLiteral("閉じる"), QRectF(240, 4830, 1650, 480));
  connect(Com商品登録, &QPushButton::clicked, this, [this] {
    // Raised before the other window opens, so that changeEvent swallows the activation on coming
    // back instead of reloading the grid.
    活性化保留_ = true;
    障害表示(this, [this] { InitialProductScreen::商品登録(月_); });
  });
  connect(Com売掛残高登録, &QPushButton::clicked, this, [this] {
    活性化保留_ = true;
    障害表示(this, [this] { PartyBalanceScreen::掛残登録(QStringLiteral("売掛入金"), 月_, 締日付_); });
  });
  connect(Com買掛残高登録, &QPushButton::clicked, this, [this] {
    活性化保留_ = true;
    障害表示(this, [this] { PartyBalanceScreen::掛残登録(QStringLiteral("買掛振替"), 月_, 締日付_); });
  });
  // The box being left writes its amount before the screen goes.
  押下で動作(Com閉じる, [this](Qt::MouseButton) {
    Com閉じる->setFocus(Qt::MouseFocusReason);
    close();
  }, false);
  connect(Com閉じる, &QPushButton::clicked, this, [this] { close(); });

  auto* 貸借 = new QGroupBox(QStringLiteral("貸借勘定"), Frm操作枠);
  配置(貸借, {150, 5505, 2235, 870});
  ラベル(貸借, nullptr, QStringLiteral("純利益"), QRectF(60, 240, 700, 240));
  ラベル(貸借, nullptr, QStringLiteral("合   計"), QRectF(60, 540, 700, 240));
  LbL貸借純益 = ラベル(貸借, "LbL貸借純益", {}, QRectF(800, 240, 1350, 240));
  Lbl貸借合計 = ラベル(貸借, "Lbl貸借合計", {}, QRectF(800, 540, 1350, 240));
  auto* 損益 = new QGroupBox(QStringLiteral("損益勘定"), Frm操作枠);
  配置(損益, {165, 6525, 2235, 870});
  ラベル(損益, nullptr, QStringLiteral("純利益"), QRectF(60, 240, 700, 240));
  ラベル(損益, nullptr, QStringLiteral("合   計"), QRectF(60, 540, 700, 240));
  Lbl損益純益 = ラベル(損益, "Lbl損益純益", {}, QRectF(800, 240, 1350, 240));
  Lbl損益合計 = ラベル(損益, "Lbl損益合計", {}, QRectF(800, 540, 1350, 240));
  for (QLabel* l : {LbL貸借純益, Lbl貸借合計, Lbl損益純益, Lbl損益合計}) l->setAlignment(Qt::AlignRight);

  Frmお待ち下さい = new QFrame(this);
  Frmお待ち下さい->setObjectName(QStringLiteral("Frmお待ち下さい"));
  背景設定(Frmお待ち下さい, Qt::red);
  配置(Frmお待ち下さい, {1350, 3390, 5355, 735});
  auto* 待 = ラベル(Frmお待ち下さい, nullptr, QStringLiteral("少しお待ちください"), QRectF(0, 120, 5355, 500));
  待->setAlignment(Qt::AlignCenter);
  待->setFont(字体(20, true));
  Frmお待ち下さい->hide();

  フォーム位置復元(this, 12000, 8600);
  // Books that cannot be read now: the window says so and closes.
  開けた_ = 障害表示(this, [this] { 行作成(FUN財務残高科目数() + 7); });
  // With 開けた_ false, Form_Activate returns at once and done skips the profit check, so the closing
  // window does not touch the book again.
  if (!開けた_) 開けずに閉じる(this);
  setTabOrder(Com閉じる, Com商品登録);
  setTabOrder(Com商品登録, Com売掛残高登録);
  setTabOrder(Com売掛残高登録, Com買掛残高登録);
}

void OpeningBalanceScreen::月設定(const QString& 処理年月) { 月_ = 処理年月; }

// Switches the screen between two modes. When the month is its own closing month, the previous
// stock box is hidden, balances with codes after the profit account stay blank and closing books
// the profit transfer; in other months the user enters the previous stock and closing compares the
// two profits.
bool OpeningBalanceScreen::年度始め() const { return FUN決算月度(月_) == 月_; }

// Throws the old grid away and builds n rows. The lists hold the row's widgets under the row
// number, which 位置 relies on to match an event's sender with its box.
void OpeningBalanceScreen::行作成(int n) {
  for (auto* v : {&Lbl振替番号, &Lbl勘定科目コード, &Lbl勘定科目名})
    for (QLabel* l : *v) delete l;
  for (auto* v : {&Txt振替借方金額, &Txt振替貸方金額})
    for (QLineEdit* e : *v) delete e;
  for (QWidget* w : 帯) delete w;
  // Slot 0 stays null so that index i is row i; the loops over rows start at 1. The reset also
  // drops the pointers to the widgets just deleted.
  Lbl振替番号 = {nullptr}, Lbl勘定科目コード = {nullptr}, Lbl勘定科目名 = {nullptr};
  Txt振替借方金額 = {nullptr}, Txt振替貸方金額 = {nullptr}, 帯 = {nullptr};
  // The Tab chain goes on from the last registration button and then runs debit, credit, next row.
  QWidget* 前 = Com買掛残高登録;
  for (int i = 1; i <= n; ++i) {
    // Row 1 starts at 0 and row 3 at 2 * 285 = 570.
    const double 上 = (i - 1) * 行高;
    const auto 升 = [&](int c, const char* 名) {
      auto* l = 要素作成<QLabel>(Picture内側, QString::fromUtf8(名), i);
      l->setFrameShape(QFrame::Box);
      配置(l, {列左[c], 上, 列幅[c], 行高});
      return l;
    };
    Lbl振替番号.push_back(升(0, "Lbl振替番号"));
    Lbl勘定科目コード.push_back(升(1, "Lbl勘定科目コード"));
    Lbl勘定科目名.push_back(升(2, "Lbl勘定科目名"));
    for (int c : {借方, 貸方}) {
      auto* e = 要素作成<QLineEdit>(Picture内側, c == 借方 ? "Txt振替借方金額" : "Txt振替貸方金額", i);
      e->setAlignment(Qt::AlignRight);
      入力モード設定(e, 入力モード::オフ);
      配置(e, {列左[c + 2], 上, 列幅[c + 2], 行高});
      e->installEventFilter(this);
      entry_select::入ると全選択(e);
      (c == 借方 ? Txt振替借方金額 : Txt振替貸方金額).push_back(e);
      setTabOrder(前, e);
      前 = e;
    }
    // A plain strip as wide as the whole row. It stays hidden until 各枠の着色 shows it and raises it
    // over the row's boxes.
    auto* b = new QWidget(Picture内側);
    配置(b, {0, 上, 7800, 行高});
    背景設定(b, palette().color(QPalette::Window));
    b->hide();
    帯.push_back(b);
  }
  // One row height more than the rows need: 30 rows give 31 * 285 = 8835.
  配置(Picture内側, {0, 0, 7800, (n + 1) * 行高});
  // Qt leaves children added to a parent already on screen hidden until they are shown, so a
  // rebuilt grid would stay invisible. This shows the strips too, hence the loop after it.
  for (QWidget* w : Picture内側->findChildren<QWidget*>()) w->show();
  for (int i = 1; i <= n; ++i) 帯[i]->hide();
  巻取り範囲();
}

void OpeningBalanceScreen::巻取り範囲() {
  const double 内 = 配置値(Picture内側).height(), 外 = 配置値(Picture外側).height();
  // The range is the part of the grid that does not fit: 8835 inside and 6990 outside give 1845.
  // When everything fits it is 0, not negative.
  VScroll1->setMaximum(std::max(0, int(std::lround(内 - 外))));
  // By whole rows, as the other lists move: a notch of the wheel as many
  // rows as there, a click in the track the rows in view.
  VScroll1->setSingleStep(int(行高));
  // Whole rows in view, at least one: 6990 / 285 is 24.5, so a page is 24 * 285 = 6840.
  VScroll1->setPageStep(int(std::max(1.0, std::floor(外 / 行高)) * 行高));
}

void OpeningBalanceScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Spontaneous show events come from the window system, as when a minimised window is restored,
  // and do not reload the grid.
  if (!e->spontaneous()) Form_Activate();
}

void OpeningBalanceScreen::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    // A message box, the calculator or a registration in front: coming back
    // from it is no activation (the registrations refresh us themselves).
    if (QApplication::activeModalWidget() && QApplication::activeModalWidget() != this) 活性化保留_ = true;
    return;
  }
  // The hold lasts for one activation; the next one loads again.
  if (活性化保留_) {
    活性化保留_ = false;
    return;
  }
  if (isVisible() && !点検中_) Form_Activate();
}

void OpeningBalanceScreen::Form_Activate() {
  // The balances are read again on every activation; books that cannot be
  // read close the window, or the box's own closing would activate it again.
  if (!開けた_ || 障害表示(this, [this] { 読込み表示(); })) return;
  // A load broken off by an exception has not reached its own hide, so the wait sign is taken down
  // here.
  Frmお待ち下さい->hide();
  // Cleared before closing, so that done does not run the profit check on balances that could not
  // be read.
  開けた_ = false;
  開けずに閉じる(this);
}

// Runs a write started by a focus change. An exception must not travel on through Qt's event
// handling, so it is caught and reported here; only the request to end the program is passed on.
void OpeningBalanceScreen::書込みを守る(const std::function<void()>& 書込み) {
  try {
    書込み();
  } catch (const program_end::終了&) {
    throw;
  } catch (...) {
    // Not stored: said so, and the boxes show again what the book holds.
    const std::exception_ptr 失敗 = std::current_exception();
    // While the notice is up, its taking of the focus must not start another write, nor its
    // closing a reload.
    点検中_ = true;
    障害通知(画面障害文(失敗, this));
    // Reading the book again can fail as well, so it has its own guard.
    障害表示(this, [this] { 金額の記入と合計表示(); });
    点検中_ = false;
  }
}

// The order matters: the codes in the labels must be there before colours and amounts look rows up
// by them, and the previous stock box must be filled before the amounts are, since one row is
// copied from its text.
void OpeningBalanceScreen::読込み表示() {
  if (月_.isEmpty()) return;
  VScroll1->setMinimum(0);
  VScroll1->setValue(0);
  Frmお待ち下さい->show();
  Frmお待ち下さい->raise();
  // Painted at once, because the event loop does not run again until the load is over.
  Frmお待ち下さい->repaint();
  締日付_ = FUN月度締日付(月_);
  // Accounts may have been added or removed since the last load. The sum must stay the same as in
  // the constructor, or the grid built there would be thrown away on the first load.
  if (行数() != FUN財務残高科目数() + 7) 行作成(FUN財務残高科目数() + 7);
  if (年度始め()) {
    Lbl前期末->hide();
    Txt前期末商品集計額->hide();
    // Loading in this mode also writes: the month-end stock value goes to the debit side (1) of
    // the goods account before the balances are read.
    ディスクへ書き込み2(月_, 商品科目ID, FUN月末棚卸額(月_), 1);
  } else {
    Lbl前期末->show();
    Txt前期末商品集計額->show();
    前期末商品有高表示処理();
  }
  科目名の記入();
  各枠の着色();
  金額の記入と合計表示();
  開始仕訳見出し追加(月_);
  Frmお待ち下さい->hide();
}

void OpeningBalanceScreen::科目名の記入() {
  const auto 行 = 財務残高行一覧();
  for (int i = 1; i <= 行数(); ++i) {
    // Rows beyond the list get an empty code and name, so nothing from an earlier load remains in
    // them.
    const 財務残高行 r = i <= 行.size() ? 行[i - 1] : 財務残高行{};
    Lbl振替番号[i]->setText(QString::number(i));
    Lbl勘定科目コード[i]->setText(r.コード);
    Lbl勘定科目名[i]->setText(r.名前);
  }
}

void OpeningBalanceScreen::各枠の着色() {
  const bool 始め = 年度始め();
  for (int i = 1; i <= 行数(); ++i) {
    // The leading :: picks the free function that decides the look; without it the name would mean
    // this method.
    const 財務残高枠 f = ::各枠の着色(Lbl勘定科目コード[i]->text().trimmed(), 始め);
    背景設定(Lbl振替番号[i], colour::fromVb(f.番号色));
    QFont 番号字 = Lbl振替番号[i]->font();
    番号字.setBold(f.番号太字);
    Lbl振替番号[i]->setFont(番号字);
    // Takes back the number 科目名の記入 has just written, so this method has to run after it.
    if (!f.番号表示) Lbl振替番号[i]->clear();
    背景設定(Lbl勘定科目コード[i], colour::fromVb(f.科目色));
    背景設定(Lbl勘定科目名[i], colour::fromVb(f.科目色));
    QFont 名字 = Lbl勘定科目名[i]->font();
    名字.setBold(f.名前太字);
    Lbl勘定科目名[i]->setFont(名字);
    科目画面部品::地色(Txt振替借方金額[i], colour::fromVb(f.借方色));
    科目画面部品::地色(Txt振替貸方金額[i], colour::fromVb(f.貸方色));
    錠(Txt振替借方金額[i], f.借方錠);
    錠(Txt振替貸方金額[i], f.貸方錠);
    if (f.借方空) Txt振替借方金額[i]->clear();
    if (f.貸方空) Txt振替貸方金額[i]->clear();
    帯[i]->setVisible(f.帯);
    if (f.帯) 帯[i]->raise();
  }
}

// Finds a row by the code shown in its label. The first match wins, and 0 means the code is not on
// the grid, which cannot be mistaken for a row.
int OpeningBalanceScreen::FUN配列の位置検出(const QString& コード) const {
  for (int i = 1; i <= 行数(); ++i)
    if (Lbl勘定科目コード[i]->text().trimmed() == コード) return i;
  return 0;
}

void OpeningBalanceScreen::前期末商品有高表示処理() {
  Txt前期末商品集計額->setText(金額表示(前期末商品有高(月_)));
}

// The totals may only follow a fresh fill, as they write into rows that they also sum. With debits
// 1000 and credits 700 the profit row gets 300; summing again without the refill would count that
// 300 as a credit and give a profit of 0.
void OpeningBalanceScreen::金額の記入と合計表示() {
  貸借金額欄の記入(月_);
  金額欄貸借対照表合計表示();
  金額欄損益合計表示();
}

void OpeningBalanceScreen::貸借金額欄の記入(const QString& m) {
  // Accounts without a balance do not come up in the loop below, so old amounts have to be emptied
  // first.
  for (int i = 1; i <= 行数(); ++i) Txt振替借方金額[i]->clear(), Txt振替貸方金額[i]->clear();
  const bool 始め = FUN決算月度(m) == m;
  const auto 残高 = 科目別残高(m);
  for (auto it = 残高.cbegin(); it != 残高.cend(); ++it) {
    const int r = FUN配列の位置検出(it.key());
    // A balance whose account has no row is passed over.
    if (r == 0) continue;
    if (始め && it.key() > 当期利益科目ID) continue;
    // The flags, not the amounts, decide whether a side is filled in, so a side without an entry
    // stays empty.
    if (it->借方有り) Txt振替借方金額[r]->setText(金額表示(it->借方));
    if (it->貸方有り) Txt振替貸方金額[r]->setText(金額表示(it->貸方));
  }
  const double 月末 = FUN月末棚卸額(m);
  // The goods row shows the month-end stock value whatever balance the loop put there.
  if (const int r = FUN配列の位置検出(商品科目ID)) Txt振替借方金額[r]->setText(金額表示(月末));
  if (!始め) {
    // Taken from the text of the box, not from the book, so the box must already hold the right
    // amount.
    if (const int r = FUN配列の位置検出("XX1")) Txt振替借方金額[r]->setText(金額表示(数(Txt前期末商品集計額->text())));
    // The month-end stock stands here as a deduction: a stock of 300 is shown as a debit of -300.
    if (const int r = FUN配列の位置検出("XX2")) Txt振替借方金額[r]->setText(金額表示(-月末));
  }
  // Any stored profit is set to 0 before the totals, because the profit row lies inside the range
  // summed for the balance sheet.
  if (const int r = FUN配列の位置検出(当期利益科目ID)) Txt振替貸方金額[r]->setText("0");
  if (const int r = FUN配列の位置検出("XX3")) Txt振替借方金額[r]->setText("0");
}

// Sums rows 1 to the profit row and puts the difference there as a credit. Debits 1000 and credits
// 700 give a profit of 300; with it both sides come to 1000, which is why ZZ1 shows D twice.
void OpeningBalanceScreen::金額欄貸借対照表合計表示() {
  const int r = FUN配列の位置検出(当期利益科目ID);
  if (r == 0) return;
  double D = 0, C = 0;
  for (int i = 1; i <= r; ++i) D += 数(Txt振替借方金額[i]->text()), C += 数(Txt振替貸方金額[i]->text());
  Txt振替貸方金額[r]->setText(金額表示(D - C));
  if (const int z = FUN配列の位置検出("ZZ1")) {
    Txt振替借方金額[z]->setText(金額表示(D));
    Txt振替貸方金額[z]->setText(金額表示(D));
  }
  Lbl貸借合計->setText(金額表示(D));
  LbL貸借純益->setText(金額表示(D - C));
}

// Sums from two rows below the profit row to the end; the row between belongs to neither sum.
// Debits 700 and credits 1000 give (300) in XX3, and ZZ2 shows the credit total 1000 on both
// sides.
void OpeningBalanceScreen::金額欄損益合計表示() {
  const int r = FUN配列の位置検出(当期利益科目ID);
  if (r == 0) return;
  double D = 0, C = 0;
  for (int i = r + 2; i <= 行数(); ++i) D += 数(Txt振替借方金額[i]->text()), C += 数(Txt振替貸方金額[i]->text());
  if (const int x = FUN配列の位置検出("XX3")) Txt振替借方金額[x]->setText("(" + 金額表示(C - D) + ")");
  if (const int z = FUN配列の位置検出("ZZ2")) {
    Txt振替借方金額[z]->setText(金額表示(C));
    Txt振替貸方金額[z]->setText(金額表示(C));
  }
  Lbl損益合計->setText(金額表示(C));
  Lbl損益純益->setText(金額表示(C - D));
}

// Tells which row and column an event's sender is. The two outputs may be used only when the
// answer is true.
bool OpeningBalanceScreen::位置(QObject* o, int& 行, int& 列) const {
  const int i = 番号(o);
  // While a row is being made its boxes already take events (a child added).
  if (i < 1 || i > 行数() || i >= int(Txt振替借方金額.size()) || i >= int(Txt振替貸方金額.size())) return false;
  if (o == Txt振替借方金額[i]) 列 = 借方;
  else if (o == Txt振替貸方金額[i]) 列 = 貸方;
  else return false;
  行 = i;
  return true;
}

QLineEdit* OpeningBalanceScreen::箱(int 行, int 列) const {
  return 列 == 借方 ? Txt振替借方金額[行] : Txt振替貸方金額[行];
}

// Scrolls no further than needed: a row above the view comes to its top edge, one below to its
// bottom edge. Row 30 ends at 8550, so with 6990 in view the bar goes from 0 to 1560.
void OpeningBalanceScreen::見える様に(QWidget* w) {
  const QRectF g = 配置値(w);
  const double 外 = 配置値(Picture外側).height();
  const int v = VScroll1->value();
  if (g.top() < v) VScroll1->setValue(int(g.top()));
  else if (g.bottom() > v + 外) VScroll1->setValue(std::min(VScroll1->maximum(), int(std::ceil(g.bottom() - 外))));
}

bool OpeningBalanceScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Txt前期末商品集計額) {
    if (e->type() == QEvent::KeyPress) {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Moving the focus is enough to store the amount, since the FocusOut branch below does the
        // writing.
        Com閉じる->setFocus();
        return true;
      }
    } else if (e->type() == QEvent::FocusOut) {
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      // Switching to another window or opening a popup menu is not leaving the box, so nothing is
      // checked or written then.
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !点検中_) 書込みを守る([this] { 前期末離脱(); });
    }
    return QDialog::eventFilter(o, e);
  }
  int 行 = 0, 列 = 0;
  if (!位置(o, 行, 列)) return QDialog::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::FocusIn: {
      // Remembered for 電卓, which needs to know the box to work for.
      最終行_ = 行, 最終列_ = 列;
      見える様に(箱(行, 列));
      Com電卓->show();
      Com電卓->raise();
      break;
    }
    case QEvent::FocusOut: {
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason && !点検中_)
        書込みを守る([&] { 離脱(行, 列); });
      break;
    }
    case QEvent::KeyPress: {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        Enter(行, 列);
        // The key stops here, so QDialog does not also take Enter as a press of a default button.
        return true;
      }
      if (k == Qt::Key_PageDown || k == Qt::Key_End) {
        // The key only raises the flag; 離脱 reads it after storing an amount and then goes to 閉じる.
        終了フラグ = true;
        return true;
      }
      if (k == Qt::Key_F9) {
        電卓();
        return true;
      }
      // Only the arrow pointing at the other column is taken; the opposite one still moves the
      // cursor in the text.
      if ((k == Qt::Key_Right && 列 == 借方) || (k == Qt::Key_Left && 列 == 貸方)) {
        // The other column: the row Enter last reached, else this row; a
        // locked box there leaves the focus where it is.
        const int 先行 = Enter行_ >= 1 && Enter行_ <= 行数() ? Enter行_ : 行;
        QLineEdit* 先 = 箱(先行, 列 == 借方 ? 貸方 : 借方);
        if (!先->isReadOnly()) 先->setFocus(Qt::TabFocusReason);
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}

void OpeningBalanceScreen::Enter(int 行, int 列) {
  // At most one round of the grid: a column with no open box keeps the focus.
  for (int n = 1; n <= 行数(); ++n) {
    // Steps down and wraps round: with 40 rows, row 5 goes to 6 and row 40 to (40 - 1 + 1) % 40 +
    // 1 = 1. The last step comes back to the starting row.
    const int i = (行 - 1 + n) % 行数() + 1;
    if (!箱(i, 列)->isReadOnly()) {
      Enter行_ = i;
      箱(i, 列)->setFocus(Qt::TabFocusReason);
      return;
    }
  }
}

// Checks the amount of the box being left, stores it and refreshes the grid. An unreadable amount
// is not stored; the reason is shown and the focus goes back to the box.
void OpeningBalanceScreen::離脱(int 行, int 列) {
  Com電卓->hide();
  QLineEdit* e = 箱(行, 列);
  if (e->isReadOnly()) return;
  e->setText(vb::Format(e->text().trimmed(), QStringLiteral("#,###")));
  QString 理由;
  const auto 金額 = 財務金額読取り(e->text(), &理由);
  if (!金額) {
    // The message box takes the focus and gives it back; the flag keeps that from starting a
    // second check or a reload.
    点検中_ = true;
    msgbox::MsgBox(理由, msgbox::vbOKOnly);
    点検中_ = false;
    e->setFocus(Qt::OtherFocusReason);
    return;
  }
  QLineEdit* 他 = 箱(行, 列 == 借方 ? 貸方 : 借方);
  // Passing through the empty side of an account whose amount stands on the other side stores
  // nothing.
  if (e->text().trimmed().isEmpty() && 数(他->text()) != 0) return;
  // The last argument is the side: 1 for debit, -1 for credit. The amount is written even if it
  // was not changed.
  ディスクへ書き込み2(月_, Lbl勘定科目コード[行]->text().trimmed(), *金額, 列 == 借方 ? 1 : -1);
  金額の記入と合計表示();
  if (終了フラグ) Com閉じる->setFocus(Qt::OtherFocusReason);
}

// The same check and write for the previous stock box. An empty box counts as 0 and is stored as
// such.
void OpeningBalanceScreen::前期末離脱() {
  QString t = Txt前期末商品集計額->text();
  int32_t 金額 = 0;
  if (!t.trimmed().isEmpty()) {
    const auto v = 財務金額読取り(t);
    // Both tests must accept the text; commas are taken out first so that 1,000 counts as a
    // number.
    if (!v || !vb::IsNumeric(FUNコンマ除去(t.trimmed()))) {
      点検中_ = true;
      msgbox::MsgBox(数字入力要求, msgbox::vbOKOnly);
      点検中_ = false;
      Txt前期末商品集計額->setFocus(Qt::OtherFocusReason);
      return;
    }
    金額 = *v;
  }
  Txt前期末商品集計額->setText(金額表示(金額));
  ディスクへ書き込み2(月_, 商品科目ID, 金額, 1);
  // Filling the grid again carries the new amount from the box into the XX1 row.
  金額の記入と合計表示();
}

void OpeningBalanceScreen::電卓() {
  // Before any amount box has had the focus, or after the grid shrank below that row, there is no
  // box to calculate for.
  if (最終行_ < 1 || 最終行_ > 行数()) return;
  QLineEdit* e = 箱(最終行_, 最終列_);
  const QPoint p = e->mapToGlobal(QPoint(0, e->height()));
  QString 日付 = 締日付_;
  活性化保留_ = true;
  const double v = CalculatorScreen::FUN計算値(e, screen::pixelsToTwipsX(p.x()), screen::pixelsToTwipsY(p.y()) - 120, 日付);
  // The result is only text so far; it is checked and stored when the focus next leaves the box.
  e->setText(金額表示(v));
  e->setFocus(Qt::OtherFocusReason);
}

void OpeningBalanceScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // close reaches done by way of QDialog's reject, so Esc gets the same write and check as the
    // button.
    close();
    return;
  }
  QDialog::keyPressEvent(e);
}

void OpeningBalanceScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double 高 = screen::pixelsToTwipsY(height()), 幅 = screen::pixelsToTwipsX(width());
  QRectF f = 配置値(Frm操作枠);
  配置(Frm操作枠, {幅 - f.width(), 0, f.width(), 高});
  // Keeps 1300 twips for what lies above and below the grid: a height of 8250 leaves 6950. A
  // window too low for that keeps the grid's last height.
  if (高 - 1300 > 0) {
    高さ設定(Picture外側, 高 - 1300);
    高さ設定(VScroll1, 高 - 1300);
  }
  左上設定(Com電卓, 幅 - 100 - 450, 0);
  // The scroll range depends on the outer height, so it is worked out after that has changed.
  巻取り範囲();
}

bool OpeningBalanceScreen::閉じる確認() {
  if (年度始め()) {
    // In a closing month nothing is asked; the profit transfer is booked and the window may close.
    繰越利益へ振替処理(月_, QString(), QStringLiteral("非表示"));
    return true;
  }
  // Compares the profits as shown in the two labels, which the last totals filled in.
  if (数(Lbl損益純益->text()) == 数(LbL貸借純益->text())) return true;
  点検中_ = true;
  // The second button is the default, so a bare Enter keeps the window open for correction.
  const int a = msgbox::MsgBox(QStringLiteral("貸借対照表の純利益と 損益計算書の純利益が 一致してません\r\r通常\r"
                                              "互いの純利益は 同じになるようにします。\r\rこのままで よろしいですか?"),
                               msgbox::vbYesNo | msgbox::vbCritical | msgbox::vbDefaultButton2);
  点検中_ = false;
  return a == msgbox::vbYes;
}

void OpeningBalanceScreen::done(int r) {
  // Esc and the title bar's box leave the amount box as the press of
  // "閉じる" does, so its amount is written before the check.
  if (QWidget* f = focusWidget(); f && f != Com閉じる) Com閉じる->setFocus(Qt::OtherFocusReason);
  // Balances never read need no check; a check the book refuses now keeps
  // the window, to close again.
  if (開けた_) {
    bool 閉じて良い = false;
    障害表示(this, [&] { 閉じて良い = 閉じる確認(); });
    // Returning without calling QDialog::done leaves the window open.
    if (!閉じて良い) return;
  }
  フォーム位置保存(this);
  QDialog::done(r);
}
