/*
 * Runs the modal screen that sets up a fresh book: first data month, closing month and day,
 * closing method, fiscal year rule, and which masters to keep. 立上時データの初期化 fills the boxes from the
 * current book and enters exec. Handlers then keep the boxes consistent with one another, while
 * di::期間計算 supplies the year and period labels. The run button checks the entries, asks twice,
 * hands them over as one 実行入力 and stores the resulting month and date in 開始前月 and 開始前月日付. While
 * 焦点喪失 works, 処理中_ keeps the focus moves it causes from starting it again.
 */
#include "maintenance/ui/data_init_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/ledger_refresh.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "maintenance/data_init.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/program_end.h"
#include "platform/ui/fonts.h"

using screen_place::twips;
using namespace msgbox;
namespace di = data_init;

namespace {

QLabel* 札(QWidget* on, const QString& name, const QString& text, QRect r) {
  auto* l = new QLabel(text, on);
  if (!name.isEmpty()) l->setObjectName(name);
  l->setGeometry(r);
  return l;
}

QLineEdit* 箱(QWidget* on, const QString& name, const QString& tip, QRect r) {
  auto* e = new QLineEdit(on);
  e->setObjectName(name);
  e->setToolTip(tip);
  e->setGeometry(r);
  e->setAlignment(Qt::AlignRight);
  return e;
}

QCheckBox* 札箱(QWidget* on, const QString& name, const QString& text, const QString& tip, QRect r) {
  auto* c = new QCheckBox(text, on);
  c->setObjectName(name);
  c->setToolTip(tip);
  c->setGeometry(r);
  return c;
}

QRadioButton* 選択肢(QWidget* on, const QString& name, int index, const QString& text, const QString& tip, QRect r) {
  auto* o = new QRadioButton(text, on);
  o->setObjectName(name);
  // The property only labels the button; the code here reads the choice from the ids of the button
  // groups.
  o->setProperty("index", index);
  o->setToolTip(tip);
  o->setGeometry(r);
  return o;
}

int 値(const QLineEdit* e) { return di::数値読み(e->text()); }

// The error text of the conversion is dropped. 年号表示 takes the result "ER" as no usable date.
QString 和暦(const QString& 日付, const QString& 書式) {
  QString エラー;
  return FUN日付変換(日付, 書式, エラー);
}

}  // namespace

// Builds all widgets first and connects the signals at the end, so no handler can run while some
// of the boxes do not exist yet.
DataInitScreen::DataInitScreen(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("初期_データー初期化"));
  setWindowTitle(QStringLiteral("データーの初期化"));
  setFixedSize(twips(0, 0, 11400, 8400).size());
  setFont(screen_font::字体(9.75));

  auto* 枠 = new QGroupBox(QStringLiteral("立ち上げる　事業年度　データ入力開始年月 及び　決算月等の　設定"), this);
  枠->setGeometry(twips(120, 120, 6600, 5700));

  auto* 開始枠 = new QGroupBox(QStringLiteral("データ入力し始める月度"), 枠);
  開始枠->setGeometry(twips(120, 300, 3000, 1200));
  Txt開始年 = 箱(開始枠, "Txt開始年", "立上げる年を 西暦で 入力します", twips(120, 360, 900, 360));
  札(開始枠, {}, "年", twips(1080, 400, 300, 300));
  Txt開始月 = 箱(開始枠, "Txt開始月", "立上げる月を 入力します", twips(1440, 360, 600, 360));
  札(開始枠, {}, "月度", twips(2100, 400, 600, 300));
  Label3 = 札(開始枠, "Label3", {}, twips(120, 800, 2700, 300));

  auto* 決算枠 = new QGroupBox(QStringLiteral("決算月日"), 枠);
  決算枠->setGeometry(twips(3300, 300, 3120, 1200));
  札(決算枠, {}, "決算月", twips(120, 400, 700, 300));
  Txt決算月 = 箱(決算枠, "Txt決算月", "決算月を入力しします", twips(840, 360, 600, 360));
  札(決算枠, {}, "締め日", twips(1620, 400, 700, 300));
  Txt決算日 = 箱(決算枠, "Txt決算日", "締め日(決算日)を入力します", twips(2340, 360, 600, 360));

  auto* 締切枠 = new QGroupBox(QStringLiteral("締切法"), 枠);
  締切枠->setGeometry(twips(120, 1620, 6300, 1320));
  // The ids given to this group equal the indexes of Option締切法, so checkedId can go straight into
  // the calculation and back into the array. The fiscal year group below follows the same rule.
  締切法組_ = new QButtonGroup(this);
  const char* 締切文[3] = {"決算日が 月末締めの場合", "月度が ２ヶ月にまたがる場合で 締め日の月が 決算月になる時",
                         "月度が ２ヶ月にまたがる場合で 開始日の月が 決算月になる時"};
  const char* 締切説明[3] = {"決算日が 月末の場合", "締め日の 後半が 決算月になる時", "締め日の 前半が　決算月となる時"};
  for (int i = 0; i < 3; ++i) {
    Option締切法[i] = 選択肢(締切枠, "Option締切法", i, QString::fromUtf8(締切文[i]), QString::fromUtf8(締切説明[i]),
                          twips(120, 300 + i * 320, 6000, 300));
    締切法組_->addButton(Option締切法[i], i);
  }

  auto* 年度枠 = new QGroupBox(QStringLiteral("事業年度の設定"), 枠);
  年度枠->setGeometry(twips(120, 3060, 6300, 1000));
  年度組_ = new QButtonGroup(this);
  Option年度[0] = 選択肢(年度枠, "Option年度", 0, "決算月の年が 事業年度に なる時", "決算月の 年を 会計年度と する時",
                        twips(120, 300, 6000, 300));
  Option年度[1] = 選択肢(年度枠, "Option年度", 1, "開始月の年が 事業年度に なる時", "決算開始月の 年を 会計年度と する時",
                        twips(120, 620, 6000, 300));
  年度組_->addButton(Option年度[0], 0);
  年度組_->addButton(Option年度[1], 1);

  札(枠, {}, "事業年度", twips(120, 4200, 1200, 300));
  Lbl事業年度 = 札(枠, "Lbl事業年度", {}, twips(1380, 4200, 900, 300));
  札(枠, {}, "事業年度の期間", twips(120, 4560, 1500, 300));
  Label_MSG2 = 札(枠, "Label_MSG2", {}, twips(1680, 4560, 4700, 300));
  Label16 = 札(枠, "Label16", "月度", twips(120, 4920, 700, 300));
  札(枠, {}, "の範囲", twips(840, 4920, 800, 300));
  Label_MSG3 = 札(枠, "Label_MSG3", {}, twips(1680, 4920, 4700, 300));
  for (QLabel* l : {Lbl事業年度, Label_MSG2, Label_MSG3}) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);

  auto* 請求枠 = new QGroupBox(QStringLiteral("請求書締日"), this);
  請求枠->setGeometry(twips(120, 5940, 3000, 780));
  Txt請求書締日 = 箱(請求枠, "Txt請求書締日",
                     "自社の 請求書の 規定の締日を 設定します。顧客個々の締め日が無い時はここでの締め日で請求になります。",
                     twips(240, 300, 900, 360));
  for (QLineEdit* e : {Txt開始年, Txt開始月, Txt決算月, Txt決算日, Txt請求書締日}) 入力モード設定(e, 入力モード::オフ);

  auto* 項目枠 = new QGroupBox(QStringLiteral("  初期化項目"), this);
  項目枠->setGeometry(twips(6900, 120, 4380, 6600));
  札(項目枠, {}, "初期化される帳票", twips(120, 300, 4000, 300));
  札(項目枠, {}, "仕訳帳　買掛元帳　売掛元帳　商品出納帳", twips(240, 600, 4000, 300));
  札(項目枠, {}, "顧客活動情報　クレジット情報　購入履歴", twips(240, 900, 4000, 300));
  札(項目枠, {}, "初期化選択が出来る帳票", twips(120, 1380, 4000, 300));
  札(項目枠, {}, "現在登録されているデータ (既存データ) を ", twips(240, 1680, 4000, 300));
  札(項目枠, {}, "そのまま使う項目は チェックする", twips(240, 1980, 4000, 300));
  const QString 既存 = QStringLiteral("現在のデータを そのまま使う場合は チェックする");
  const QString 既存時 = QStringLiteral("現在のデータを そのまま使う時は チェックします");
  Check自社名 = 札箱(項目枠, "Check自社名", "自社名情報", "現在の 社名や住所などを そのまま使う時 チェックします",
                    twips(360, 2400, 3800, 300));
  Check商品台帳 = 札箱(項目枠, "Check商品台帳", "商品台帳", 既存, twips(360, 2760, 3800, 300));
  Check仕入先台帳 = 札箱(項目枠, "Check仕入先台帳", "仕入先台帳", 既存, twips(360, 3120, 3800, 300));
  Check顧客台帳 = 札箱(項目枠, "Check顧客台帳", "顧客台帳", 既存, twips(360, 3480, 3800, 300));
  Check分類1 = 札箱(項目枠, "Check分類1", {}, 既存時, twips(360, 3840, 3800, 300));
  Check分類2 = 札箱(項目枠, "Check分類2", {}, 既存時, twips(360, 4200, 3800, 300));
  Check分類3 = 札箱(項目枠, "Check分類3", {}, 既存時, twips(360, 4560, 3800, 300));
  Check続柄 = 札箱(項目枠, "Check続柄", "続柄 ﾏｽﾀｰ", 既存時, twips(360, 4920, 3800, 300));

  Label_MSG = 札(this, "Label_MSG", {}, twips(120, 6840, 11160, 360));
  Com初期化実行 = new QPushButton(QStringLiteral("初期化開始"), this);
  Com初期化実行->setObjectName("Com初期化実行");
  Com初期化実行->setToolTip(QStringLiteral("初期化を 実行します"));
  Com初期化実行->setGeometry(twips(6900, 7320, 2100, 600));
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), this);
  Comキャンセル->setObjectName("Comキャンセル");
  Comキャンセル->setGeometry(twips(9180, 7320, 2100, 600));
  // Without this the dialog could press one of these buttons when Enter is hit elsewhere. Enter in
  // the boxes is meant to move the focus, see Enter押下.
  for (QPushButton* b : {Com初期化実行, Comキャンセル}) b->setAutoDefault(false);

  for (QLineEdit* e : {Txt開始年, Txt開始月, Txt決算月, Txt決算日, Txt請求書締日}) e->installEventFilter(this);

  // idToggled also fires when code changes the choice, so 締切法選択 gets the same check as a user's
  // click. It fires for the button going off as well, which the test of on filters out.
  connect(締切法組_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
    if (on) 保護([this, id] { Option締切法_Click(id); });
  });
  // clicked comes from the user only. 初期値設定 and 焦点喪失 can therefore set these options with
  // setChecked without running the check for empty boxes; they refresh the labels themselves where
  // needed.
  for (int k = 0; k < 2; ++k)
    connect(Option年度[k], &QRadioButton::clicked, this, [this, k] { 保護([this, k] { Option年度_Click(k); }); });
  // Keeping the customer register forces 分類1 and 分類2 to be kept too, and locks them. Unticking it
  // clears and unlocks both; 分類3 stays a free choice.
  connect(Check顧客台帳, &QCheckBox::toggled, this, [this](bool on) {
    Check分類1->setChecked(on);
    Check分類2->setChecked(on);
    Check分類1->setEnabled(!on);
    Check分類2->setEnabled(!on);
  });
  connect(Com初期化実行, &QPushButton::clicked, this, [this] { 保護([this] { Com初期化実行_Click(); }); });
  // Closing happens as soon as the button is pressed down, without waiting for the release.
  connect(Comキャンセル, &QPushButton::pressed, this, &QDialog::reject);
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
}

// Exceptions must not travel through Qt's event loop, so handlers run under 保留_, the same object
// that exec uses to run the dialog.
template <class F>
void DataInitScreen::保護(F&& f) {
  保留_.守る(this, f);
}

int DataInitScreen::exec() { return 保留_.実行(this); }

// 読込み runs before the dialog is shown. The caller's two values stay in the fields if the user
// closes the screen without a run; a successful run replaces them.
void DataInitScreen::立上時データの初期化(const QString& 前月, const QString& 前月日付) {
  読込み();
  開始前月 = 前月;
  開始前月日付 = 前月日付;
  exec();
}

void DataInitScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for example on restoring a minimised window;
  // the place the user gave the screen is then left alone.
  if (e->spontaneous()) return;
  // Over the main window, whoever opened it.
  screen_place::中央配置(this, screen_place::主画面());
}

void DataInitScreen::読込み() {
  // Kept from before the run, because the initialisation is given the old first month along with
  // the new settings.
  旧最初処理年月 = FUN最初処理年月();
  Check分類1->setText(分類1見出し + " ﾏｽﾀｰ");
  Check分類2->setText(分類2見出し + " ﾏｽﾀｰ");
  Check分類3->setText(分類3見出し + " ﾏｽﾀｰ");
  // A box is clicked on its caption: each as wide as its text.
  for (QCheckBox* c : findChildren<QCheckBox*>()) c->resize(c->sizeHint().width(), c->height());
  Txt請求書締日->setText(FUN設定値読込み("請求書締め日"));
  デモ用データ有無判定();
  // Comes after the invoice closing day and the demo check. It fills the fiscal boxes and works
  // out the labels from them.
  初期値設定();
}

// Adds the setting with an empty value when its row does not exist, then reads it. With demo data
// in the book, the four registers are unticked and locked, so they cannot be carried into the new
// book.
void DataInitScreen::デモ用データ有無判定() {
  if (!db::scalar(共通接続, "SELECT 1 FROM 各種設定値 WHERE 設定項目 = 'デモ用データ有無' LIMIT 1").isValid())
    設定値追加("97", "デモ用データ有無", QString());
  if (FUN設定値読込み("デモ用データ有無").trimmed() == QStringLiteral("デモ用データ")) {
    for (QCheckBox* c : {Check顧客台帳, Check仕入先台帳, Check商品台帳, Check自社名}) {
      c->setChecked(false);
      c->setEnabled(false);
    }
  }
}

void DataInitScreen::初期値設定() {
  // December 31 stands in until the stored values arrive. The day must be in its box before
  // 締切法選択(0), whose handler refuses month-end closing for a day below 28.
  Txt決算月->setText("12");
  Txt決算日->setText("31");
  締切法選択(0);
  const QString 最初 = FUN最初処理年月();
  // Entry starts in the month after the book's first month. A 開始 of "202404" puts 2024 in the year
  // box and 04 in the month box.
  const QString 開始 = FUN翌月(最初);
  const QString 年度 = FUN処理年度(開始);
  Txt開始年->setText(開始.left(4));
  Txt開始月->setText(開始.mid(4, 2));
  Txt決算月->setText(QString::number(FUN決算月(最初)));
  Txt決算日->setText(QString::number(FUN開始前月の締日読込み(最初)));
  // Follows the stored closing day for the same reason: the handler compares the method with the
  // day already in the box.
  締切法選択(FUN締切法(最初));
  事業年度と月度の期間を計算表示();
  // Written after the calculation so that the year taken from the book wins over a calculated one.
  // Choosing the option below does not recalculate, as setChecked emits no clicked.
  Lbl事業年度->setText(年度);
  if (FUN設定値読込み("年度設定方式") == QStringLiteral("終了月の年")) Option年度[0]->setChecked(true);
  else Option年度[1]->setChecked(true);
}

// Takes the last two characters of 決算月日 as the day, so a value ending in "31" gives 31. With no
// row for the month the text is empty and the result is 0.
int DataInitScreen::FUN開始前月の締日読込み(const QString& 処理年月) {
  const QString s =
      db::scalar(共通接続, "SELECT 決算月日 FROM 各月度の締日税率年度 WHERE 処理年月 = ?", {処理年月}).toString();
  return s.trimmed().right(2).toInt();
}

// Gives -1 when no option is chosen, which 締切法解除 can bring about; the same holds for 年度方式 and
// 年度解除.
int DataInitScreen::締切法() const { return 締切法組_->checkedId(); }
int DataInitScreen::年度方式() const { return 年度組_->checkedId(); }

void DataInitScreen::締切法選択(int i) {
  if (i < 0 || i > 2) return;
  // Checking a button that is already checked emits no toggle, so the handler is called directly.
  // Otherwise setChecked starts it through the signal. An index outside 0 to 2 changes nothing.
  if (Option締切法[i]->isChecked()) Option締切法_Click(i);
  else Option締切法[i]->setChecked(true);
}

void DataInitScreen::締切法解除(int i) {
  // An exclusive group does not let its checked button be unchecked, so exclusivity is lifted for
  // the moment. The toggle this causes has on = false and runs no handler.
  締切法組_->setExclusive(false);
  Option締切法[i]->setChecked(false);
  締切法組_->setExclusive(true);
}

void DataInitScreen::年度解除() {
  年度組_->setExclusive(false);
  Option年度[0]->setChecked(false);
  Option年度[1]->setChecked(false);
  年度組_->setExclusive(true);
}

void DataInitScreen::事業年度と月度の期間を計算表示() {
  const di::期間表示 r = di::期間計算(値(Txt開始年), 値(Txt開始月), 値(Txt決算月), 値(Txt決算日), 締切法(), 年度方式());
  // Without a change flagged by the calculation, all four labels keep what they showed before.
  if (!r.変更) return;
  Lbl事業年度->setText(r.事業年度);
  Label_MSG2->setText(r.期間);
  Label16->setText(r.月度);
  Label_MSG3->setText(r.月度範囲);
}

// Starts from the year shown in Lbl事業年度, so that label has to be up to date before the call.
// Besides the returned year it fills 立上日, the date the opening balances refer to.
int DataInitScreen::FUN立上月事業年度算出(QDate& 立上日) {
  return di::FUN立上月事業年度算出(di::数値読み(Lbl事業年度->text()), 値(Txt開始年), 値(Txt開始月), 値(Txt決算月),
                                   値(Txt決算日), 締切法(), 立上日);
}

// Returns 1 when no method is chosen and 0 when one is, the same sense as FUN初期化開始前点検, where 1
// stops the run.
int DataInitScreen::FUN締切法セット点検() {
  for (QRadioButton* o : Option締切法)
    if (o->isChecked()) return 0;
  return 1;
}

void DataInitScreen::案内(const QString& 文, bool 右寄せ) {
  Label_MSG->setAlignment((右寄せ ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  Label_MSG->setText(文);
}

void DataInitScreen::年号表示() {
  // Uses the first day of the start month, for example "2024/4/01". If that gives no date, Label3
  // keeps its previous text.
  const QString 日 = QString::number(値(Txt開始年)) + "/" + QString::number(値(Txt開始月)) + "/01";
  const QString r = 和暦(日, "ggge年mm月");
  if (r != QStringLiteral("ER")) Label3->setText(r);
}

// A closing day of 28 or more counts as month end. Method 0 therefore needs such a day, and
// methods 1 and 2 need a smaller one: day 20 with method 0 is refused, and so is day 31 with
// method 1. A refused option is unchecked and the focus goes to the day.
void DataInitScreen::Option締切法_Click(int i) {
  const int D = 値(Txt決算日);
  if (i == 0 && D < 28) {
    MsgBox("締切り法を　月末締めに設定出来ません\r\r先に　現在 " + Txt決算日->text() + "日の 締め日を ３１日に 変更して下さい");
    締切法解除(0);
    Txt決算日->setFocus();
    return;
  }
  if (i != 0 && D >= 28) {
    MsgBox("締切り法を　月中締めに設定出来ません\r\r先に　現在 " + Txt決算日->text() + "日の 締め日を 変更して下さい");
    締切法解除(i);
    Txt決算日->setFocus();
  }
  事業年度と月度の期間を計算表示();
}

void DataInitScreen::Option年度_Click(int k) {
  Option年度[k]->setChecked(true);
  // The boxes are tested in this order and the first empty one ends the check: its message is
  // shown, the option is taken back and the focus moves there.
  const std::pair<QLineEdit*, const char*> 順[] = {{Txt決算月, "決算月を先に入力して下さい"},
                                                    {Txt決算日, "決算日を先に入力して下さい"},
                                                    {Txt開始年, "データ入力開始年を先に入力して下さい"},
                                                    {Txt開始月, "データ入力開始月を先に入力して下さい"}};
  for (const auto& [e, m] : 順) {
    if (e->text().trimmed().isEmpty()) {
      MsgBox(QString::fromUtf8(m));
      年度解除();
      e->setFocus();
      return;
    }
  }
  事業年度と月度の期間を計算表示();
}

bool DataInitScreen::eventFilter(QObject* o, QEvent* e) {
  auto* box = qobject_cast<QLineEdit*>(o);
  if (!box) return QDialog::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::FocusIn:
      // Focus events are only observed; they still go on to the box, which needs them for its
      // cursor and selection.
      if (!処理中_) 保護([this, box] { 焦点取得(box); });
      break;
    case QEvent::FocusOut: {
      // Another window coming up (a message) is no leaving of the box.
      const auto r = static_cast<QFocusEvent*>(e)->reason();
      if (!処理中_ && r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
        保護([this, box] { 焦点喪失(box); });
      break;
    }
    case QEvent::KeyPress: {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        // Returning true swallows the key, so the dialog does not act on Enter as well. If the
        // handler throws, 済 stays false and the key takes its normal way.
        bool 済 = false;
        保護([&] { 済 = Enter押下(box); });
        return 済;
      }
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}

void DataInitScreen::焦点取得(QLineEdit* e) {
  if (e == Txt開始年) {
    案内("毎日のデーターを 入力し始める 年を 西暦で 入力して下さい");
  } else if (e == Txt開始月) {
    // Queued, because the box still has to process its own focus event after this filter, and that
    // could undo a selection made now.
    QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
    案内("毎日のデーターを 入力し始める 月度を設定して下さい");
  } else if (e == Txt決算月) {
    案内("決算月を入力して下さい");
  } else if (e == Txt決算日) {
    案内("締め日(決算日)を入力して下さい");
  } else if (e == Txt請求書締日) {
    案内("自社の 請求書の締め日を入力して下さい", true);
  }
}

void DataInitScreen::焦点喪失(QLineEdit* e) {
  Label_MSG->clear();
  // These two boxes are not checked on leaving. The year is checked on Enter, and both are checked
  // before the run.
  if (e == Txt開始年 || e == Txt請求書締日) return;
  処理中_ = true;
  // Clears the flag on each way out, including the early return and an exception. If it stayed
  // set, the filter would ignore later focus changes.
  struct 戻す {
    bool& f;
    ~戻す() { f = false; }
  } 戻{処理中_};
  const bool 空 = e->text().trimmed().isEmpty();
  bool 範囲内 = true;
  const int v = di::数値読み(e->text(), &範囲内);
  const int 上限 = e == Txt決算日 ? 31 : 12;
  // An empty box may be left without a message. Anything else must lie within 1 to 12, or 1 to 31
  // for the closing day; a month of 13 is cleared and the focus brought back.
  if (!空 && (!範囲内 || v < 1 || v > 上限)) {
    MsgBox("入力間違い");
    e->clear();
    e->setFocus();
    return;
  }
  if (e == Txt開始月) {
    事業年度と月度の期間を計算表示();
    年号表示();
  } else if (e == Txt決算月) {
    // Proposes the fiscal year rule from the closing month: 12 selects option 0, 3 selects option
    // 1. The user can still change it afterwards.
    Option年度[v > 6 ? 0 : 1]->setChecked(true);
    事業年度と月度の期間を計算表示();
  } else if (e == Txt決算日) {
    if (v >= 28) {
      if (v <= 30) MsgBox("２８ から ３０までの 日付は ３１に 変更されます");
      // The box must hold 31 before the method is chosen, as the handler reads the day from it.
      // Days 28 to 30 are announced; 31 goes through silently.
      e->setText("31");
      締切法選択(0);
    } else {
      // Below 28 the month is split: day 20 selects method 1, day 10 selects method 2.
      締切法選択(v > 15 ? 1 : 2);
    }
    事業年度と月度の期間を計算表示();
    // The invoice closing day follows the fiscal one only while it is empty, so an entered or
    // stored day is not overwritten.
    if (Txt請求書締日->text().trimmed().isEmpty()) Txt請求書締日->setText(e->text());
  }
}

// Leads from closing month to closing day, start year, start month and then the run button. A
// refused year keeps the focus with its text selected. Moving the focus makes the box being left
// go through 焦点喪失.
bool DataInitScreen::Enter押下(QLineEdit* e) {
  if (e == Txt開始年) {
    if (di::FUN年点検(e->text()) == 1) {
      e->selectAll();
      e->setFocus();
    } else {
      年号表示();
      Txt開始月->setFocus();
    }
    事業年度と月度の期間を計算表示();
  } else if (e == Txt開始月 || e == Txt請求書締日) {
    Com初期化実行->setFocus();
  } else if (e == Txt決算月) {
    Txt決算日->setFocus();
  } else if (e == Txt決算日) {
    Txt開始年->setFocus();
  }
  return true;
}

int DataInitScreen::FUN初期化開始前点検() {
  // Shows the message, moves the focus if a box is given and returns 1, so that each failed check
  // can end the method in one statement. Checking stops at the first fault.
  auto 拒否 = [](QLineEdit* e, const char* m, int 形式) {
    MsgBox(QString::fromUtf8(m), 形式);
    if (e) e->setFocus();
    return 1;
  };
  if (Txt決算月->text().trimmed().isEmpty()) return 拒否(Txt決算月, "決算月が設定されてません", vbCritical);
  if (Txt決算日->text().trimmed().isEmpty()) return 拒否(Txt決算日, "締め日が設定されてません", vbCritical);
  if (di::FUN年点検(Txt開始年->text()) == 1) {
    Txt開始年->setFocus();
    return 1;
  }
  double m = 0;
  if (!vb::IsNumeric(Txt開始月->text(), &m) || m < 1 || m > 12)
    return 拒否(Txt開始月, "月数入力の間違い", vbCritical);
  if (FUN締切法セット点検() == 1) return 拒否(nullptr, "締切法を セットして下さい", vbOKOnly);
  double d = 0;
  if (!vb::IsNumeric(Txt請求書締日->text(), &d)) return 拒否(Txt請求書締日, "請求書締日を 数字でセットして下さい", vbOKOnly);
  if (d < 1 || d > 31)
    return 拒否(Txt請求書締日, "請求書締日を １ から ３１までの 間の 数字でセットして下さい", vbOKOnly);
  return 0;
}

void DataInitScreen::復元処理月の再読込み() {
  // The month is read first because the closing date is looked up from it.
  開始前月 = FUN最初処理年月();
  開始前月日付 = FUN月度最終日付(開始前月);
}

void DataInitScreen::Com初期化実行_Click() {
  if (FUN初期化開始前点検() == 1) return;
  // No fiscal year option is chosen. FUN初期化開始前点検 does not cover this, so it is tested before the
  // year is worked out.
  if (年度方式() < 0) {
    MsgBox("事業年度の設定を選択して下さい");
    Option年度[0]->setFocus();
    return;
  }
  QDate 立上日;
  const int 年度 = FUN立上月事業年度算出(立上日);
  const int 開始年 = 値(Txt開始年), 開始月 = 値(Txt開始月);
  const QString 締日 = 立上日.toString("yyyy/MM/dd");
  const QString CR = "\r";
  // Names two neighbouring days: with 立上日 at 2024/03/31, balances are entered as of that day and
  // daily entry begins with the era date of 2024/04/01.
  const QString 文 = "初期化を 開始します" + CR + CR + CR + CR + "初期化後 立ち上げ用のデータは" + CR + CR +
                     立上日.toString("yyyy") + " 年 " + 立上日.toString("MM") + " 月 " + 立上日.toString("dd") + " 日  " +
                     "(" + 和暦(締日, "ggge年mm月dd日") + ") 時点の" + CR + CR + "決算データを セットして下さい" + CR +
                     CR + CR + CR + "立ち上げ用のデータセット後は" + CR + CR + QString::number(開始年) + " 年  " +
                     QString::number(開始月) + "月  (" + 和暦(立上日.addDays(1).toString("yyyy/MM/dd"), "ggge年mm月dd日") +
                     ")から" + CR + CR + "毎日のデータを入力します　" + CR + CR + CR + CR + " 初期化をすると " + CR +
                     " 今までに入力した データーは 全て無くなります " + CR + CR + CR + CR + "確認よろしいですか";
  if (MsgBox(文, vbYesNo) == vbNo) return;
  if (MsgBox("本当によろしいですね ? ", vbYesNo + vbInformation) == vbNo) return;
  Label_MSG->setText("データーの初期化中");
  // The run blocks the event loop, so the text is painted at once; setText alone would only
  // schedule it.
  Label_MSG->repaint();

  di::実行入力 in;
  // A ticked box means that the existing data is kept. Locked boxes count too, with the state they
  // were locked in.
  in.残す.自社名 = Check自社名->isChecked();
  in.残す.商品台帳 = Check商品台帳->isChecked();
  in.残す.仕入先台帳 = Check仕入先台帳->isChecked();
  in.残す.顧客台帳 = Check顧客台帳->isChecked();
  in.残す.分類1 = Check分類1->isChecked();
  in.残す.分類2 = Check分類2->isChecked();
  in.残す.分類3 = Check分類3->isChecked();
  in.残す.続柄 = Check続柄->isChecked();
  in.旧最初処理年月 = 旧最初処理年月;
  in.開始年 = 開始年;
  in.開始月 = 開始月;
  in.決算月 = Txt決算月->text();
  in.決算日 = Txt決算日->text();
  in.締切法 = 締切法();
  in.年度方式 = 年度方式();
  in.請求書締日 = Txt請求書締日->text();
  in.処理年度 = 年度;
  // Declared outside the try because it is reported only after the run has been committed.
  確定後失敗 後;
  try {
    const di::実行結果 r = di::初期化実行(in);
    開始前月 = r.開始前月;
    開始前月日付 = r.開始前月日付;
    後 = r.後続;
  } catch (const program_end::終了&) {
    // The program's end is not a failed initialisation; it goes on to 保護 without a message.
    throw;
  } catch (const std::exception&) {
    // The transaction has rolled back: the book is as it was.
    Label_MSG->clear();
    障害文面 文面 = 画面障害文(std::current_exception(), this);
    文面.本文 += CR + CR + "帳簿は 初期化前のままです";
    障害通知(文面, "データーの初期化が 出来ませんでした");
    // The screen stays open with its entries, so the user can correct them and start again.
    return;
  }
  // Committed: a step after it that failed is told as such, and the screen
  // closes as after a success.
  if (!確定後障害表示(this, "データーの初期化は 完了しました", 後)) MsgBox("データーの初期化完了", vbOKOnly + vbExclamation);
  帳簿替え後に画面を閉じる(this);
  accept();
}
