/*
 * Deletes purchase rows up to a chosen date, optionally limited by price and sparing the main-line
 * goods. The two text fields and the checkbox hold the conditions; nothing else keeps them between
 * events. Edits reach 削除対象状態表示 through eventFilter, the date dialog or the checkbox, and it shows
 * the counts. Com実行_Click checks the fields with FUN実行前点検, counts again, asks twice and then hands
 * the counted limits to purchase_history.
 */
#include "maintenance/ui/purchase_history_screen.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/dates.h"
#include "common/globals.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "maintenance/purchase_history.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/screen.h"

using namespace msgbox;

namespace {

QLabel* ラベル(const QString& text, const char* name, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  if (name) l->setObjectName(QString::fromUtf8(name));
  return l;
}

// The format keeps at least one digit and ends in a blank: 1234 gives "1,234 " and 0 gives "0 ".
QString 件数文(qint64 n) { return vb::Format(double(n), QStringLiteral("#,#0 ")); }

}  // namespace

// Builds and wires the widgets only; the labels for counts and conditions stay blank until the
// first refresh, as no count is taken here.
PurchaseHistoryScreen::PurchaseHistoryScreen(QWidget* 親) : QDialog(親) {
  setObjectName(QStringLiteral("補_購入履歴削除"));
  setWindowTitle(QStringLiteral("古い購入履歴の削除"));
  setModal(true);
  auto* body = new QVBoxLayout(this);
  auto* title = ラベル(QStringLiteral("購入履歴データーの削除"), nullptr, this);
  title->setStyleSheet("font-size: 16pt; font-weight: bold;");
  body->addWidget(title);

  Frame1 = new QGroupBox(QStringLiteral("削除条件入力"), this);
  Frame1->setObjectName("Frame1");
  auto* g = new QGridLayout(Frame1);
  Txt年月日 = new QLineEdit(Frame1);
  Txt年月日->setObjectName(QStringLiteral("Txt年月日"));
  Com日付入力 = new QPushButton(QStringLiteral("日付入力"), Frame1);
  Com日付入力->setObjectName(QStringLiteral("Com日付入力"));
  Com日付入力->setAutoDefault(false);
  // A click must not take the focus from the date field, which the button serves; it stays hidden
  // until eventFilter sees that field gain the focus.
  Com日付入力->setFocusPolicy(Qt::NoFocus);
  Com日付入力->hide();
  Txt価格 = new QLineEdit(Frame1);
  Txt価格->setObjectName(QStringLiteral("Txt価格"));
  for (QLineEdit* e : {Txt年月日, Txt価格}) 入力モード設定(e, 入力モード::オフ);
  Check非主力商品 = new QCheckBox(QStringLiteral("主力商品を除く"), Frame1);
  Check非主力商品->setObjectName(QStringLiteral("Check非主力商品"));
  g->addWidget(ラベル(QStringLiteral("削除対象日付"), nullptr, Frame1), 0, 0);
  g->addWidget(Txt年月日, 0, 1);
  g->addWidget(ラベル(QStringLiteral("以前"), nullptr, Frame1), 0, 2);
  g->addWidget(Com日付入力, 0, 3);
  g->addWidget(ラベル(QStringLiteral("購入価格"), nullptr, Frame1), 1, 0);
  g->addWidget(Txt価格, 1, 1);
  g->addWidget(ラベル(QStringLiteral("以下"), nullptr, Frame1), 1, 2);
  g->addWidget(Check非主力商品, 2, 1);
  body->addWidget(Frame1);
  Label4 = ラベル(QString(), "Label4", this);
  body->addWidget(Label4);

  auto* info = new QGridLayout;
  Lbl年月日 = ラベル(QString(), "Lbl年月日", this);
  Lbl価格 = ラベル(QString(), "Lbl価格", this);
  Lbl非主力商品 = ラベル(QString(), "Lbl非主力商品", this);
  Lbl削除対象件数 = ラベル(QString(), "Lbl削除対象件数", this);
  Lbl該当者数 = ラベル(QString(), "Lbl該当者数", this);
  int row = 0;
  for (auto [caption, label] : {std::pair{"日　付", Lbl年月日}, {"価　格", Lbl価格}, {"商品種", Lbl非主力商品},
                                {"削除対象件数", Lbl削除対象件数}, {"該当者数", Lbl該当者数}}) {
    info->addWidget(ラベル(QString::fromUtf8(caption), nullptr, this), row, 0);
    info->addWidget(label, row++, 1);
  }
  body->addLayout(info);
  LblMSG = ラベル(QString(), "LblMSG", this);
  Label2 = ラベル(QString(), "Label2", this);
  Label2->setStyleSheet("color: #c00000;");
  body->addWidget(LblMSG);
  body->addWidget(Label2);

  auto* buttons = new QHBoxLayout;
  Com実行 = new QPushButton(QStringLiteral("実行"), this);
  Com実行->setObjectName(QStringLiteral("Com実行"));
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  for (QPushButton* b : {Com実行, Comキャンセル}) {
    // QDialog gives Enter to an auto-default button. With that off, Enter on the checkbox, which
    // eventFilter does not catch, cannot start a deletion.
    b->setAutoDefault(false);
    b->setMinimumHeight(32);
    buttons->addWidget(b);
  }
  body->addLayout(buttons);
  resize(screen::twipsToPixelsX(7000), screen::twipsToPixelsY(6000));

  Txt年月日->installEventFilter(this);
  Txt価格->installEventFilter(this);
  connect(Com日付入力, &QPushButton::clicked, this, [this] { 保護([this] { 日付入力(1); }); });
  connect(Check非主力商品, &QCheckBox::clicked, this, [this] {
    保護([this] {
      削除対象状態表示();
      Com実行->setFocus();
    });
  });
  connect(Com実行, &QPushButton::clicked, this, [this] { 保護([this] { Com実行_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  // Load
  screen_place::中央配置(this, nullptr, 100);
  Label4->setText(QStringLiteral("↑ ここに 削除条件を 入力して下さい"));
  Txt価格->clear();
}

template <class F>
void PurchaseHistoryScreen::保護(F&& f) {
  // The end of the program is no failure of this screen: it goes on to the guard.
  障害表示(this, std::forward<F>(f));
}

// Converts the typed date afresh into the wanted format. The error text in e is dropped, so
// callers must look for "ER" themselves, as FUN実行前点検 and 削除対象状態表示 do.
QString PurchaseHistoryScreen::日付(const QString& 書式) const {
  QString e;
  return FUN日付変換(Txt年月日->text().trimmed(), 書式, e);
}

bool PurchaseHistoryScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Txt年月日 && e->type() == QEvent::FocusIn) Com日付入力->show();
  // The price has no confirming step of its own: leaving the field, also by a click elsewhere,
  // refreshes the counts.
  if (o == Txt価格 && e->type() == QEvent::FocusOut) 保護([this] { 削除対象状態表示(); });
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (o == Txt年月日 && enter) {
      保護([this] { 日付確定(); });
      return true;
    }
    if (o == Txt年月日 && key == Qt::Key_F9) {
      保護([this] { 日付入力(0); });
      return true;
    }
    // Moving the focus is enough here, because the FocusOut it causes runs the refresh above.
    if (o == Txt価格 && enter) {
      Com実行->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(o, e);
}

// An empty date passes on to the price; FUN実行前点検 refuses it later. A date that converts is written
// back in the form "g ee mm dd", while "ER" leaves the typed text and the display as they were.
void PurchaseHistoryScreen::日付確定() {
  if (!Txt年月日->text().trimmed().isEmpty()) {
    QString エラー;
    const QString r = FUN日付変換(Txt年月日->text().trimmed(), QStringLiteral("g ee mm dd"), エラー);
    if (r == "ER") {
      MsgBox(エラー);
      Txt年月日->setFocus();
      return;
    }
    Txt年月日->setText(r);
  }
  削除対象状態表示();
  Txt価格->setFocus();
}

// マウスボタン is 1 from the button and 0 from F9. The dialog takes its place in twips, so the lower
// left corner of the date field, in screen pixels, is converted first.
void PurchaseHistoryScreen::日付入力(int マウスボタン) {
  const QPoint p = Txt年月日->mapToGlobal(QPoint(0, Txt年月日->height()));
  const QString r = DateEntryDialog::fun入力(QStringLiteral("日"), Txt年月日->text(), screen::pixelsToTwipsX(p.x()),
                                             screen::pixelsToTwipsY(p.y()), マウスボタン);
  if (r == "キャンセル") {
    Txt年月日->setFocus();
    return;
  }
  Txt年月日->setText(r);
  削除対象状態表示();
  Com日付入力->hide();
  Com実行->setFocus();
}

// A price text that gives no number is passed on as -1, the value for no limit. FUN該当者数 does the
// same, so both figures rest on the same conditions.
qint64 PurchaseHistoryScreen::FUN削除対象件数取得(const QString& 日付, const QString& 価格文) {
  const auto p = purchase_history::価格数値(価格文);
  return purchase_history::FUN削除対象件数取得(日付, p ? *p : -1, Check非主力商品->isChecked());
}

qint64 PurchaseHistoryScreen::FUN該当者数(const QString& 日付, const QString& 価格文) {
  const auto p = purchase_history::価格数値(価格文);
  return purchase_history::FUN該当者数(日付, p ? *p : -1, Check非主力商品->isChecked());
}

void PurchaseHistoryScreen::削除対象状態表示() {
  const bool 日付有り = !Txt年月日->text().trimmed().isEmpty();
  QString 限 = 日付有り ? 日付(QStringLiteral("yyyy/mm/dd")) : QString();
  // After this a blank 限 covers both a missing and an unusable date, and neither count is queried
  // without a real limit.
  if (限 == "ER") 限.clear();
  if (日付有り && !限.isEmpty()) Lbl削除対象件数->setText(件数文(FUN削除対象件数取得(限, Txt価格->text())));
  else if (!日付有り) Lbl年月日->clear();
  Lbl該当者数->setText(限.isEmpty() ? QString() : 件数文(FUN該当者数(限, Txt価格->text())));
  const auto p = purchase_history::価格数値(Txt価格->text());
  // An empty field reads as all prices, 1500 as "1,500 円 以下", and text without a number is shown
  // as typed.
  if (Txt価格->text().trimmed().isEmpty()) Lbl価格->setText(QStringLiteral("全ての価格"));
  else Lbl価格->setText(p ? vb::Format(*p, QStringLiteral("#,#0 円 以下")) : Txt価格->text() + " 以下");
  Lbl非主力商品->setText(Check非主力商品->isChecked() ? QStringLiteral("主力商品は削除せず") : QStringLiteral("全ての商品対象"));
  if (日付有り && !限.isEmpty()) Lbl年月日->setText(日付(QStringLiteral("g ee年mm月dd日 以前")));
  else if (日付有り) Lbl年月日->setText(Txt年月日->text() + "以前");
  LblMSG->setText(QStringLiteral("上記の 購入履歴データーを 削除します"));
  Label2->setText(QStringLiteral("(注意) 削除したデータは戻す事は出来ません。"));
}

int16_t PurchaseHistoryScreen::FUN実行前点検() {
  if (Txt年月日->text().trimmed().isEmpty()) {
    MsgBox("削除対象の 年月日を 設定して下さい");
    return 1;
  }
  const QString d = 日付(QStringLiteral("yyyy/mm/dd"));
  if (d == "ER" || d.isEmpty()) {
    MsgBox("日付の設定間違い");
    return 1;
  }
  const QString 価格 = Txt価格->text().trimmed();
  if (!価格.isEmpty()) {
    const auto p = purchase_history::価格数値(価格);
    if (!p) {
      MsgBox("価格は数字で入力して下さい");
      return 2;
    }
    // A negative price must stop here: -1 means no limit further on, so a typed -1 would otherwise
    // delete at every price. 0 is accepted.
    if (*p < 0) {
      MsgBox("マイナスの価格は設定出来ません");
      return 2;
    }
  }
  return 0;
}

void PurchaseHistoryScreen::古い履歴データーの削除(const QString& 日付, double 価格) {
  purchase_history::古い履歴データーの削除(日付, 価格, Check非主力商品->isChecked());
}

void PurchaseHistoryScreen::Com実行_Click() {
  Label4->hide();
  const int16_t r = FUN実行前点検();
  if (r != 0) {
    (r == 1 ? Txt年月日 : Txt価格)->setFocus();
    Label4->show();
    return;
  }
  const auto p = purchase_history::価格数値(Txt価格->text());
  const double 価格 = p ? *p : -1;
  const QString 限 = 日付(QStringLiteral("yyyy/mm/dd"));
  const QString 和暦 = 日付(QStringLiteral("g ee年mm月dd日"));
  // Counted again rather than taken from the label, with the very values the deletion gets. A
  // count of 0 still asks and runs.
  const qint64 n = purchase_history::FUN削除対象件数取得(限, 価格, Check非主力商品->isChecked());
  const QString 改2 = QStringLiteral("\r\r");
  if (MsgBox("削除対象件数 [ " + QString::number(n) + " ] 件分" + 改2 + 和暦 + "以前の" + 改2 +
                 "購入履歴データーを 削除します " + 改2 + "削除されたデータは戻す事は出来ません " + 改2 + "よろしいですか",
             vbYesNo + vbInformation) == vbNo) {
    Label4->show();
    return;
  }
  // The last point at which nothing has been deleted; a No leaves the dialog open with its
  // conditions.
  if (MsgBox(QStringLiteral("本当に削除してよろしいですか ?"), vbYesNo + vbExclamation) == vbNo) return;
  古い履歴データーの削除(限, 価格);
  LblMSG->setText(QStringLiteral("上記 以前の 購入履歴のデーターは 削除されました"));
  MsgBox(和暦 + " 以前の" + "\r" + "データーを 削除完了しました ");
  accept();
}
