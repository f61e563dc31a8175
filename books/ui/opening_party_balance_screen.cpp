/*
 * Shows a scrolling grid with one party per row, loads it from 掛残高一覧 and hands the rows to 掛金残高保存
 * in one call when the user saves. 掛残登録 drives the screen in a fixed order: construct, 準備, exec,
 * then a refresh of the opening-balance screen. A typed name becomes a party through 参照, which
 * asks the pick list and lets 社氏名読込み表示_初期 fill the row. Amounts go through 金額点検 when their box is
 * left or Enter is pressed. While 点検中_ is set, leaving an amount box starts no check, so dialogs
 * opened along the way do not trigger one.
 */
#include "books/ui/opening_party_balance_screen.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <cmath>

#include "books/opening_party_balance.h"
#include "books/ui/opening_balance_screen.h"
#include "common/text_helpers.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "masters/ui/master_picker.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "platform/beep.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/entry_select.h"
#include "platform/ui/fonts.h"

using namespace control_array;
using 部品作り::ボタン;
using 部品作り::ラベル;
using screen_font::字体;

std::function<QString(const QString&, const QString&)> PartyBalanceScreen::選択;

namespace {
constexpr double 行高 = 285;
// From the third column on, each begins 15 units before its left neighbour ends, for example 1455
// against 540 + 930 = 1470, so the borders overlap. Changing a width means moving all the lefts
// after it.
constexpr double 列左[] = {-15, 540, 1455, 2295, 5730, 8580};
constexpr double 列幅[] = {555, 930, 855, 3450, 2865, 1365};
const QString 名前無し文 = QStringLiteral("名前が設定されていません \r名前を 設定してから\r金額を入力して下さい");

// The format has only # places, so 1234567 shows as 1,234,567 and a zero has no digit to show.
QString 金額表示(double v) { return vb::Format(v, QStringLiteral("#,###")); }
double 数(const QString& s) {
  QString t = s;
  return FUNコンマ除去数値(t);
}
}  // namespace

void PartyBalanceScreen::掛残登録(const QString& モード, const QString& 処理年月, const QString& 締日付) {
  PartyBalanceScreen s(screen_place::開く窓());
  s.準備(モード, 処理年月, 締日付);
  s.exec();
  // Runs after a cancel as well as after a save, since the result of exec is not looked at.
  if (auto* w = OpeningBalanceScreen::表示中()) w->Form_Activate();
}

PartyBalanceScreen::PartyBalanceScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("初期_掛金残高登録"));
  setWindowTitle(QStringLiteral("掛残高登録"));
  背景設定(this, QColor(192, 255, 192));
  resize(screen::twipsToPixelsX(12525), screen::twipsToPixelsY(7965));
  // Two pixels below the window's top edge, which its large letters reach.
  Lblタイトル = ラベル(this, "Lblタイトル", {}, QRectF(120, 30, 5000, 330));
  Lblタイトル->setFont(字体(15.75, true));
  const char* 見出し名[] = {"Label1", "LBL仕訳IDラベル", "Lblコードラベル", "Lbl住所ラベル", "Lbl名前ラベル", "Lbl金額ラベル"};
  const char* 見出し[] = {"No.", "仕訳ID", "コード", "住所", "名前", "金額"};
  for (int c = 0; c < 6; ++c) ラベル(this, 見出し名[c], QString::fromUtf8(見出し[c]), QRectF(15 + 列左[c], 330, 列幅[c], 255));
  Picture外側 = new QWidget(this);
  Picture外側->setObjectName(QStringLiteral("Picture外側"));
  配置(Picture外側, {15, 585, 10290, 6885});
  Picture内側 = new QWidget(Picture外側);
  Picture内側->setObjectName(QStringLiteral("Picture内側"));
  配置(Picture内側, {0, 0, 10000, 行高});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {10305, 585, 240, 6885});
  VScroll1->setSingleStep(1);
  VScroll1->setPageStep(10);
  // The scroll value is the height hidden above the view, so the inner widget slides up by that
  // amount inside the outer one, which clips it.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture内側, -v); });
  ラベル(this, "Lbl合計名", QStringLiteral("合   　計"), QRectF(7500, 7500, 1100, 255));
  Lbl合計 = ラベル(this, "Lbl合計", {}, QRectF(8670, 7500, 1365, 255));
  Lbl合計->setAlignment(Qt::AlignRight);
  auto* 枠 = new QFrame(this);
  枠->setObjectName(QStringLiteral("Frm操作枠"));
  配置(枠, {10650, 0, 1875, 7965});
  Com登録 = ボタン(枠, "Com登録", QStringLiteral("保　存"), QRectF(180, 600, 1500, 480));
  Comキャンセル = ボタン(枠, "Comキャンセル", QStringLiteral("閉じる"), QRectF(180, 1500, 1500, 480));
  connect(Com登録, &QPushButton::clicked, this, [this] { 保存(); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  // One button serves all rows: it is a child of the scrolling area, and eventFilter moves it
  // beside the name box that has the focus.
  Com参照 = ボタン(Picture内側, "Com参照", QStringLiteral("[F9]  参 照"), QRectF(0, 0, 1000, 240));
  Com参照->hide();
  押下で動作(Com参照, [this](Qt::MouseButton) { 参照(現在行_, false); });
  // Never narrower than the area its buttons stand in.
  フォーム位置復元(this, 12525, 8000);
}

void PartyBalanceScreen::準備(const QString& モード, const QString& 処理年月, const QString& 締日付) {
  モード_ = モード, 月_ = 処理年月, 締日付_ = 締日付;
  const bool 売掛 = 売掛モード(モード);
  setProperty("HelpContextID", 売掛 ? 78 : 79);
  Lblタイトル->setText(売掛 ? QStringLiteral("売掛金の 残高登録") : QStringLiteral("買掛金の 残高登録"));
  抽出表示();
}

// Appends one row to the six parallel arrays, which must stay the same length because a row number
// indexes them all. It then stretches the inner area and the scroll range to take the new row in.
void PartyBalanceScreen::行追加() {
  // Element 0 of each array stands for no row: the rows count from 1.
  if (Txt金額.empty()) {
    Lbl番号 = {nullptr}, Lbl仕訳ID = {nullptr}, Lbl_仕客ID = {nullptr}, Lbl住所 = {nullptr};
    Txt名前 = {nullptr}, Txt金額 = {nullptr};
  }
  // Has to come after the null elements are in place: with empty arrays 行数() is -1 and the first
  // row would get number 0.
  const int i = 行数() + 1;
  const double 上 = (i - 1) * 行高;
  const auto 升 = [&](int c, const char* 名) {
    auto* l = 要素作成<QLabel>(Picture内側, QString::fromUtf8(名), i);
    l->setFrameShape(QFrame::Box);
    配置(l, {列左[c] + 15, 上, 列幅[c], 行高});
    l->show();
    return l;
  };
  const auto 箱 = [&](int c, const char* 名) {
    auto* e = 要素作成<QLineEdit>(Picture内側, QString::fromUtf8(名), i);
    配置(e, {列左[c] + 15, 上, 列幅[c], 行高});
    e->installEventFilter(this);
    e->show();
    return e;
  };
  Lbl番号.push_back(升(0, "Lbl番号"));
  Lbl番号[i]->setText(QString::number(i));
  Lbl仕訳ID.push_back(升(1, "Lbl仕訳ID"));
  Lbl_仕客ID.push_back(升(2, "Lbl_仕客ID"));
  Lbl住所.push_back(升(3, "Lbl住所"));
  Txt名前.push_back(箱(4, "Txt名前"));
  Txt名前[i]->setToolTip(QStringLiteral("カナ名 又は コード番号で入力　他に　?+ｶﾅ名 or *+ｶﾅ名 or /+電話番号 "));
  Txt金額.push_back(箱(5, "Txt金額"));
  Txt金額[i]->setAlignment(Qt::AlignRight);
  入力モード設定(Txt金額[i], 入力モード::オフ);
  entry_select::入ると全選択(Txt金額[i]);
  Txt金額[i]->setToolTip(QStringLiteral("システムを立ち上げる時点の売掛　又は　買掛金の　残高を　入力"));
  // The extra 0.3 row leaves a margin under the last one. With 23 rows, 23.3 × 285 = 6640.5 fits
  // the 6885 high view and the maximum is 0; the 24th row gives 6925.5 and scrolling begins.
  const double 内 = (i + 0.3) * 行高;
  高さ設定(Picture内側, 内);
  VScroll1->setMaximum(std::max(0, int(std::lround(内 - 配置値(Picture外側).height()))));
}

// Makes one row more than there are records, so 3 records give 4 rows and the last is blank for a
// new party. Rows already there are reused and none are removed.
void PartyBalanceScreen::抽出表示() {
  const auto 一覧 = 掛残高一覧(モード_, 月_);
  while (行数() < int(一覧.size()) + 1) 行追加();
  double 合計 = 0;
  for (int i = 0; i < 一覧.size(); ++i) {
    const 掛残高行& r = 一覧[i];
    Lbl仕訳ID[i + 1]->setText(r.仕訳ID);
    Lbl_仕客ID[i + 1]->setText(r.相手ID);
    Txt名前[i + 1]->setText(r.名前);
    Lbl住所[i + 1]->setText(r.住所);
    Txt金額[i + 1]->setText(金額表示(r.金額));
    合計 += r.金額;
  }
  Lbl合計->setText(金額表示(合計));
}

void PartyBalanceScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Only the first showing puts the cursor in the blank last row; later ones leave the focus where
  // it was.
  if (初回_ && 行数() > 0) {
    初回_ = false;
    Txt名前[行数()]->setFocus();
  }
}

void PartyBalanceScreen::合計集計表示(int n) {
  double 合計 = 0;
  for (int i = 1; i <= n && i <= 行数(); ++i) 合計 += 数(Txt金額[i]->text());
  Lbl合計->setText(金額表示(合計));
}

// Puts a party into a row, or refuses it with a message. The labels are written only after both
// refusals have been passed, so a refused row keeps what it had.
int PartyBalanceScreen::社氏名読込み表示_初期(const QString& 相手ID, int 行) {
  QString 仕訳 = Lbl仕訳ID[行]->text().trimmed();
  // A row that already carries an entry ID keeps it when its party is changed; a number is fetched
  // only for a row without one.
  if (仕訳.isEmpty()) 仕訳 = fun掛仕訳番号取得(モード_, 相手ID, 月_);
  QString 名前, 住所;
  相手住所名前読込み(モード_, 相手ID, 名前, 住所);
  if (相手ID == "100000" || 相手ID == "200000") {
    msgbox::MsgBox(名前 + " は　ここには 設定出来ません", msgbox::vbCritical);
    return 1;
  }
  for (int i = 1; i <= 行数(); ++i)
    if (i != 行 && Lbl_仕客ID[i]->text() == 相手ID) {
      msgbox::MsgBox(名前 + " は　既に " + QString::number(i) + " 行目に　設定済みです", msgbox::vbCritical);
      return 1;
    }
  Lbl_仕客ID[行]->setText(相手ID);
  Txt名前[行]->setText(名前);
  Lbl住所[行]->setText(住所);
  Lbl仕訳ID[行]->setText(仕訳);
  Txt金額[行]->setFocus(Qt::OtherFocusReason);
  return 0;
}

void PartyBalanceScreen::参照(int 行, bool Enterから) {
  // 現在行_ is 0 until a box has had the focus, and the button passes it on as it is.
  if (行 < 1 || 行 > 行数()) return;
  const QString 表 = 売掛モード(モード_) ? QStringLiteral("MT_顧客台帳") : QStringLiteral("MT_仕入先台帳");
  // From Enter the typed text goes to the pick list and is cleared on cancel; from F9 or the
  // button the list opens without text and a cancel leaves the name alone.
  const QString 入力 = Enterから ? Txt名前[行]->text() : QString();
  点検中_ = true;
  const QString id = 選択 ? 選択(表, 入力) : MasterPicker::fun_MT選択(表, 入力);
  点検中_ = false;
  if (id == QStringLiteral("キャンセル")) {
    if (Enterから) Txt名前[行]->clear();
    Txt名前[行]->setFocus(Qt::OtherFocusReason);
    return;
  }
  点検中_ = true;
  const int 拒否 = 社氏名読込み表示_初期(id, 行);
  点検中_ = false;
  if (拒否) Txt名前[行]->setFocus(Qt::OtherFocusReason);
}

void PartyBalanceScreen::名前Enter(int 行) {
  // Enter on a blank name ends the entry: the rest of the visible row is emptied, the total
  // follows and the focus goes to the save button.
  if (Txt名前[行]->text().trimmed().isEmpty()) {
    Txt名前[行]->clear();
    Lbl住所[行]->clear();
    Txt金額[行]->clear();
    合計集計表示(行数());
    Com登録->setFocus(Qt::OtherFocusReason);
    return;
  }
  参照(行, true);
}

bool PartyBalanceScreen::名前無し(int 行) {
  // The party ID decides, not the name box, so a name that was typed but never looked up still
  // counts as missing.
  if (!Lbl_仕客ID[行]->text().trimmed().isEmpty()) return false;
  点検中_ = true;
  msgbox::MsgBox(名前無し文, msgbox::vbCritical, QStringLiteral("名前が設定されてない "));
  点検中_ = false;
  // Must be emptied before the focus moves: leaving the amount box runs 金額点検, which would find a
  // non-zero amount without a party and show the message again.
  Txt金額[行]->clear();
  Txt名前[行]->setFocus(Qt::OtherFocusReason);
  return true;
}

bool PartyBalanceScreen::金額点検(int 行) {
  QString t = Txt金額[行]->text();
  const double v = FUNコンマ除去数値(t);
  // Zero is tested first, so passing through the amount box of an unused row brings up no message.
  if (v != 0 && 名前無し(行)) return false;
  Txt金額[行]->setText(金額表示(v));
  合計集計表示(行数());
  return true;
}

bool PartyBalanceScreen::eventFilter(QObject* o, QEvent* e) {
  const int i = 番号(o);
  if (i < 1 || i > 行数() || (o != Txt名前[i] && o != Txt金額[i])) return QDialog::eventFilter(o, e);
  const bool 名前欄 = o == Txt名前[i];
  if (e->type() == QEvent::FocusIn) {
    現在行_ = i;
    if (名前欄) {
      const QRectF g = 配置値(Txt名前[i]);
      配置(Com参照, {g.left() - 1050, g.top() + 60, 1000, 240});
      Com参照->show();
      // Rows are created after the button and would lie over it; it also covers the right end of
      // the address label.
      Com参照->raise();
    }
  } else if (e->type() == QEvent::FocusOut && !名前欄 && !点検中_) {
    const auto r = static_cast<QFocusEvent*>(e)->reason();
    // Switching windows or opening a popup does not count as leaving the box.
    if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason) 金額点検(i);
  } else if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (名前欄 && k == Qt::Key_F9) {
      参照(i, false);
      return true;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
      if (名前欄) {
        名前Enter(i);
      } else if (!名前無し(i)) {
        点検中_ = true;
        // The following row must exist before the focus is sent to it, so Enter in row 4 of 4
        // first creates row 5 and scrolls to the bottom.
        if (i == 行数()) {
          行追加();
          VScroll1->setValue(VScroll1->maximum());
        }
        点検中_ = false;
        金額点検(i);
        Txt名前[i + 1]->setFocus(Qt::OtherFocusReason);
      }
      // Consumed here, because a QDialog answers an unhandled Enter by pressing its default
      // button.
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

void PartyBalanceScreen::保存() {
  const bool 売掛 = 売掛モード(モード_);
  if (msgbox::MsgBox((売掛 ? QStringLiteral("売掛金残高") : QStringLiteral("買掛金残高")) + "を登録します",
                     msgbox::vbExclamation | msgbox::vbYesNo) != msgbox::vbYes)
    return;
  QList<掛残高保存行> 行;
  // Every row is passed on, the blank last one included; amounts are read back from the formatted
  // text.
  for (int i = 1; i <= 行数(); ++i) 行 << 掛残高保存行{Lbl仕訳ID[i]->text(), Lbl_仕客ID[i]->text(), 数(Txt金額[i]->text())};
  // Nothing was written; the rows stay for another try.
  if (!障害表示(this, [&] { 掛金残高保存(モード_, 月_, 締日付_, 行); })) return;
  beep::鳴らす();
  accept();
}

// Both accept and reject end here, so the window position is stored however the dialog is closed.
void PartyBalanceScreen::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}
