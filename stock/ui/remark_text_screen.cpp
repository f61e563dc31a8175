/*
 * Shows the stored remark texts as rows of edit boxes on an inner widget, which the scroll bar
 * slides behind the outer one in steps of a row. The constructor counts the texts, builds that
 * many rows and fills them; later loads reuse the same boxes. The event filter drives the editing:
 * a changed box is stored when the focus leaves it, a code is checked first, and Enter and the
 * arrows move between boxes. Two presses on row handles exchange two codes, and the save button
 * writes all rows at once.
 */
#include "stock/ui/remark_text_screen.h"

#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/reading_filter.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "stock/remark_texts.h"

namespace {

// In pixels. Row i starts at (i - 1) * 19, so row 3 is at 38, and one step of the scroll bar is
// one such row.
constexpr int 行高 = 19;  // 285 twips

QString 色(int r, int g, int b) { return QStringLiteral("background-color: rgb(%1,%2,%3);").arg(r).arg(g).arg(b); }
const QString 取手通常 = 色(128, 255, 255);
const QString 取手選択 = 色(0, 0, 255) + QStringLiteral("color: white;");

}  // namespace

RemarkTextScreen::RemarkTextScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("バーコード摘要文登録"));
  setWindowTitle(QStringLiteral("バーコード用摘要文登録"));
  setModal(true);
  auto* 全体 = new QHBoxLayout(this);
  auto* 左 = new QVBoxLayout;
  全体->addLayout(左, 1);
  auto* タイトル = new QLabel(QStringLiteral("バーコード用コメント文 登録"), this);
  タイトル->setObjectName(QStringLiteral("Lblタイトル"));
  QFont f = タイトル->font();
  f.setPointSize(f.pointSize() + 4);
  タイトル->setFont(f);
  左->addWidget(タイトル);
  auto* 見出し = new QHBoxLayout;
  見出し->setSpacing(2);
  const auto 見出し欄 = [&](const char* 名, const char* 文, int 幅) {
    auto* l = new QLabel(QString::fromUtf8(文), this);
    l->setObjectName(QString::fromUtf8(名));
    if (幅) l->setFixedWidth(幅);
    見出し->addWidget(l, 幅 ? 0 : 1);
  };
  見出し->addSpacing(44);
  見出し欄("Lbl番号名", "コード", 52);
  見出し欄("Lbl摘要文名", "摘要コメント文", 320);
  見出し欄("Lbl摘要文かな名", "コメント文かな", 0);
  左->addLayout(見出し);
  auto* 枠 = new QHBoxLayout;
  Picture外側 = new QWidget(this);
  Picture外側->setObjectName(QStringLiteral("Picture外側"));
  Picture内側 = new QWidget(Picture外側);
  Picture内側->setObjectName(QStringLiteral("Picture内側"));
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  枠->addWidget(Picture外側, 1);
  枠->addWidget(VScroll1);
  左->addLayout(枠, 1);

  Frm操作枠 = new QFrame(this);
  Frm操作枠->setObjectName(QStringLiteral("Frm操作枠"));
  auto* 操作 = new QVBoxLayout(Frm操作枠);
  Com登録 = new QPushButton(QStringLiteral("保　存"), Frm操作枠);
  Com登録->setObjectName(QStringLiteral("Com登録"));
  Com登録->setToolTip(QStringLiteral("記入されたデーターを登録します"));
  Com一覧印刷 = new QPushButton(QStringLiteral("印  刷"), Frm操作枠);
  Com一覧印刷->setObjectName(QStringLiteral("Com一覧印刷"));
  Comキャンセル = new QPushButton(QStringLiteral("閉じる"), Frm操作枠);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  for (auto* b : {Com登録, Com一覧印刷, Comキャンセル}) {
    b->setAutoDefault(false);
    b->setMinimumHeight(40);
    操作->addWidget(b);
  }
  操作->addStretch();
  全体->addWidget(Frm操作枠);

  connect(Com登録, &QPushButton::clicked, this, [this] { 保存押下(); });
  connect(Com一覧印刷, &QPushButton::clicked, this, [this] { 印刷押下(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture内側->move(0, -v * 行高); });

  resize(900, 640);
  フォーム位置復元(this, 11400, 0);
  // The count comes first: it fixes how many boxes exist, and the load indexes the lists that the
  // build step fills.
  障害表示(this, [this] {
    行数_ = FUNデータ数();
    行コントロール配列作成(行数_);
    データ読込と表示(行数_);
  });
}

// Appends n rows to the control lists, so a second run would add further rows behind the first.
// The columns follow each other with a gap of two pixels: 44 + 52 + 2 = 98 and 98 + 320 + 2 = 420.
void RemarkTextScreen::行コントロール配列作成(int n) {
  for (int i = 1; i <= n; ++i) {
    const int y = (i - 1) * 行高;
    const QString 背景 = i % 2 ? QStringLiteral("background-color: white;") : 色(255, 245, 245);
    // Stays hidden and carries the row's ID from the load to the saves.
    auto* id = new QLabel(Picture内側);
    id->setObjectName(QStringLiteral("Lbl_ID"));
    id->setProperty("index", i);
    id->hide();
    auto* 順 = new QLabel(QString::number(i), Picture内側);
    順->setObjectName(QStringLiteral("LBL_順"));
    順->setProperty("index", i);
    順->setGeometry(0, y, 40, 行高 - 1);
    順->setAlignment(Qt::AlignCenter);
    順->setStyleSheet(取手通常);
    // A QLabel takes no focus by default; with click focus it gets the FocusOut on which the
    // filter restores its colour.
    順->setFocusPolicy(Qt::ClickFocus);
    順->installEventFilter(this);
    const auto 欄 = [&](const char* 名, int x, int w) {
      auto* t = new QLineEdit(Picture内側);
      t->setObjectName(QString::fromUtf8(名));
      t->setProperty("index", i);
      t->setGeometry(x, y, w, 行高);
      t->setStyleSheet(背景);
      t->setFrame(false);
      t->installEventFilter(this);
      return t;
    };
    auto* コード = 欄("Txtコード", 44, 52);
    auto* 文 = 欄("Txt摘要文", 98, 320);
    auto* かな = 欄("Txt摘要文かな", 420, 320);
    入力モード設定(コード, 入力モード::オフ);
    // The columns hold 30 and 50 characters.
    文->setMaxLength(30);
    かな->setMaxLength(50);
    フリガナ取得設定(文);
    // Emptying the text empties the reading. Otherwise a new reading is added behind what the box
    // holds, and 最終読み_ keeps the same reading from being added again on the next change signal.
    connect(文, &QLineEdit::textChanged, this, [this, 文, かな](const QString& t) {
      if (t.isEmpty()) {
        かな->clear();
        return;
      }
      const QString 読み = FUNフリガナ取得(文);
      if (!読み.isEmpty() && 読み != 最終読み_) {
        かな->setText(かな->text() + 読み);
        最終読み_ = 読み;
      }
    });
    Lbl_ID << id;
    LBL_順 << 順;
    Txtコード << コード;
    Txt摘要文 << 文;
    Txt摘要文かな << かな;
  }
  for (int i = 0; i < n; ++i) {
    // The chain runs code, text, reading, then the code of the next row; the first row hangs on
    // the save button.
    QWidget::setTabOrder(i ? Txt摘要文かな[i - 1] : static_cast<QWidget*>(Com登録), Txtコード[i]);
    QWidget::setTabOrder(Txtコード[i], Txt摘要文[i]);
    QWidget::setTabOrder(Txt摘要文[i], Txt摘要文かな[i]);
  }
  Picture内側->resize(740, n * 行高);
  目盛設定();
}

void RemarkTextScreen::目盛設定() {
  // Leaves room for one blank row under the last. With 40 rows and an outer height of 380 the
  // maximum is 40 + 1 - 20 = 21; a list that fits gives 0.
  const double m = std::nearbyint(行数_ + 1 - double(Picture外側->height()) / 行高);
  VScroll1->setRange(0, m < 0 ? 0 : int(m));
  VScroll1->setPageStep(10);
  VScroll1->setSingleStep(1);
}

void RemarkTextScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  // The reading boxes take what the outer picture leaves them.
  const int 幅 = std::max(120, Picture外側->width() - 422);
  Picture内側->resize(422 + 幅, Picture内側->height());
  for (QLineEdit* t : Txt摘要文かな) t->resize(幅, t->height());
  目盛設定();
}

void RemarkTextScreen::wheelEvent(QWheelEvent* e) {
  const int 段 = e->angleDelta().y() / 120;
  // One wheel notch is a delta of 120 and moves three rows; setValue keeps the result inside the
  // range.
  VScroll1->setValue(VScroll1->value() - 3 * 段);
  e->accept();
}

int RemarkTextScreen::FUNデータ数() { return FUN摘要文データ数(共通接続); }

void RemarkTextScreen::データ読込と表示(int n) {
  const QList<摘要文行> 行 = 摘要文一覧(共通接続);
  for (int i = 0; i < n && i < 行.size(); ++i) {
    Lbl_ID[i]->setText(行[i].ID);
    Txtコード[i]->setText(行[i].番号);
    // Loaded text must not run the textChanged handler, which would treat it as typed and touch
    // the reading and 最終読み_.
    QSignalBlocker b(Txt摘要文[i]);
    Txt摘要文[i]->setText(行[i].摘要文);
    Txt摘要文かな[i]->setText(行[i].摘要文かな);
  }
}

// Returns 1 after telling the user the reason, 0 when the code is accepted. The row's own code is
// left out of the comparison list, or it would count as its own duplicate.
int RemarkTextScreen::FUNコード点検(int i) {
  QStringList 他;
  for (int k = 0; k < 行数_; ++k)
    if (k != i - 1) 他 << Txtコード[k]->text();
  const QString 理由 = 摘要文コード点検(Txtコード[i - 1]->text(), 他);
  if (理由.isEmpty()) return 0;
  msgbox::MsgBox(理由, msgbox::vbOKOnly);
  return 1;
}

void RemarkTextScreen::一行保存(int i) {
  摘要文一行保存(共通接続, {Lbl_ID[i - 1]->text(), Txtコード[i - 1]->text(), Txt摘要文[i - 1]->text(),
                           Txt摘要文かな[i - 1]->text()});
}

void RemarkTextScreen::全データ保存() {
  QList<摘要文行> 行;
  for (int i = 0; i < 行数_; ++i)
    行 << 摘要文行{Lbl_ID[i]->text(), Txtコード[i]->text(), Txt摘要文[i]->text(), Txt摘要文かな[i]->text()};
  摘要文全データ保存(共通接続, 行);
  msgbox::MsgBox(QStringLiteral("登録完了"), msgbox::vbOKOnly);
}

// The leading :: picks the free function; without it the name would find this member, which takes
// two arguments.
void RemarkTextScreen::摘要文の入替(const QString& 元, const QString& 先) { ::摘要文の入替(共通接続, 元, 先); }

// Returns the row to go to, held within 1 and 行数_, and scrolls one step if it lies outside the
// view. With 20 rows in view at scroll 0, Down on row 20 gives 21 * 19 = 399 > 380, so the bar
// moves to 1.
int RemarkTextScreen::FUN位置設定(int 行, int キー) {
  if (キー == Qt::Key_Down || キー == Qt::Key_Return || キー == Qt::Key_Enter) {
    if (行 < 行数_) ++行;
    if (行 * 行高 - VScroll1->value() * 行高 > Picture外側->height() && VScroll1->value() < VScroll1->maximum())
      VScroll1->setValue(VScroll1->value() + 1);
  } else if (キー == Qt::Key_Up) {
    if (行 > 1) --行;
    if ((行 - 1) * 行高 < VScroll1->value() * 行高) VScroll1->setValue(VScroll1->value() - 1);
  }
  return 行;
}

// The first press remembers the row's code, the second exchanges it with the code of the row
// pressed then. An empty source code makes the second press end the pick without an exchange; the
// filter also empties it when a box gets the focus.
void RemarkTextScreen::取手押下(int i) {
  if (!入替中) {
    LBL_順[i - 1]->setStyleSheet(取手選択);
    入替元 = Txtコード[i - 1]->text().trimmed();
    入替中 = true;
    return;
  }
  if (!入替元.isEmpty()) {
    const QString 元 = 入替元, 先 = Txtコード[i - 1]->text().trimmed();
    障害表示(this, [&] {
      摘要文の入替(元, 先);
      データ読込と表示(行数_);
    });
  }
  入替元.clear();
  入替中 = false;
  for (QLabel* l : LBL_順) l->setStyleSheet(取手通常);
}

void RemarkTextScreen::保存押下() {
  if (msgbox::MsgBox(QStringLiteral("ﾃﾞｨｽｸに保存します\n\r確認よろしいですか"), msgbox::vbYesNo + msgbox::vbInformation) !=
      msgbox::vbYes)
    return;
  障害表示(this, [this] {
    全データ保存();
    データ読込と表示(行数_);
    VScroll1->setValue(0);
  });
}

void RemarkTextScreen::印刷押下() {
  if (msgbox::MsgBox(QStringLiteral("摘要文 一覧表を 印刷します。よろしいですか?"), msgbox::vbYesNo) != msgbox::vbYes)
    return;
  // The printing gets the connection and the printer, not the boxes, so it does not see text that
  // has not been stored.
  障害表示(this, [] { 摘要文一覧印刷(共通接続, printing::Printer()); });
}

// Tells the column by searching the three lists: 種 is 0 for the code, 1 for the text, 2 for the
// reading. It returns true just for the moving keys, so other events still reach their widget.
bool RemarkTextScreen::eventFilter(QObject* o, QEvent* e) {
  if (auto* l = qobject_cast<QLabel*>(o)) {
    const int i = int(LBL_順.indexOf(l)) + 1;
    if (i > 0 && e->type() == QEvent::MouseButtonPress) 取手押下(i);
    if (i > 0 && e->type() == QEvent::FocusOut && !入替中) l->setStyleSheet(取手通常);
    return false;
  }
  auto* t = qobject_cast<QLineEdit*>(o);
  if (!t) return false;
  int 行 = int(Txtコード.indexOf(t)) + 1;
  int 種 = 0;
  if (!行) {
    行 = int(Txt摘要文.indexOf(t)) + 1;
    種 = 1;
  }
  if (!行) {
    行 = int(Txt摘要文かな.indexOf(t)) + 1;
    種 = 2;
  }
  if (!行) return false;
  // Another window taking the focus (a message box) is no leaving of the box.
  if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) {
    const auto 理由 = static_cast<QFocusEvent*>(e)->reason();
    if (理由 == Qt::ActiveWindowFocusReason || 理由 == Qt::PopupFocusReason) return false;
  }
  if (e->type() == QEvent::FocusIn) {
    入力前値_ = t->text().trimmed();
    入替元.clear();
  } else if (e->type() == QEvent::FocusOut) {
    // Both sides are trimmed, so blanks added at the ends do not cause a save.
    const bool 変更 = t->text().trimmed() != 入力前値_;
    if (種 == 0) {
      if (FUNコード点検(行)) {
        t->setText(入力前値_);
        // The focus is still on its way to another widget here, so taking it back has to wait for
        // the event loop. With t as context the call is dropped if the box is gone.
        QTimer::singleShot(0, t, [t] { t->setFocus(); });
        return false;
      }
      if (変更) 障害表示(this, [&] {
          一行保存(行);
          データ読込と表示(行数_);
        });
    } else if (変更) {
      障害表示(this, [&] { 一行保存(行); });
    }
  } else if (e->type() == QEvent::KeyPress) {
    const int k = static_cast<QKeyEvent*>(e)->key();
    if (k != Qt::Key_Return && k != Qt::Key_Enter && k != Qt::Key_Up && k != Qt::Key_Down) return false;
    const bool 決定 = k == Qt::Key_Return || k == Qt::Key_Enter;
    QLineEdit* 先 = nullptr;
    // Enter goes from code to text to reading, then to the code of the next row; arrows stay in
    // their column. Enter in the reading of row 3 gets r = 4 and focuses Txtコード[3].
    if (決定 && 種 == 0) 先 = Txt摘要文[行 - 1];
    else if (決定 && 種 == 1) 先 = Txt摘要文かな[行 - 1];
    else {
      const int r = FUN位置設定(行, k);
      const QList<QLineEdit*>& 列 = 決定 ? Txtコード : 種 == 0 ? Txtコード : 種 == 1 ? Txt摘要文 : Txt摘要文かな;
      先 = 列[r - 1];
    }
    先->setFocus();
    return true;
  }
  return false;
}

// Accepting, rejecting and closing a QDialog come through here, so the position is saved on these
// ways out.
void RemarkTextScreen::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}

void 摘要文登録画面登録() {
  screen_registry::型登録<RemarkTextScreen>(QStringLiteral("バーコード摘要文登録"));
}
