/*
 * Asks for a column and a search text for one master table and hands the finished condition back
 * as a string. Callers share the instance from 実体 and call fun_MSG, which sets the captions, runs
 * the dialog modally and resets it afterwards. Each opening clears 設定結果_ in showEvent, and 設定完了 or
 * キャンセル fills it before closing, so the close box gives an empty string. 列番号_ holds the current
 * column throughout and links the option clicks with the value given back to the caller.
 */
#include "masters/ui/search_condition_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "common/ui/screen_place.h"
#include "masters/search_condition.h"
#include "platform/ui/fonts.h"

namespace {
// Serves as the button's caption and as the result after a cancel, so changing the caption also
// changes what callers receive.
const QString キャンセル文 = QStringLiteral("キャンセル");
constexpr int ヘルプ番号 = 53;
}  // namespace

SearchConditionDialog& SearchConditionDialog::実体() {
  // The pointer turns null when the dialog is destroyed, for example along with its parent window,
  // and the next call then builds a new one.
  static QPointer<SearchConditionDialog> w;
  if (!w) w = new SearchConditionDialog();
  return *w;
}

SearchConditionDialog::SearchConditionDialog(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("選択_マスターの条件設定"));
  setWindowTitle(QStringLiteral("選択条件設定"));
  setFixedSize(screen_place::twips(0, 0, 5415, 3420).size());
  setFont(screen_font::字体(9));

  auto 置く = [](QWidget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(screen_place::twips(left, top, width, height));
  };

  Frame1 = new QGroupBox(QStringLiteral("抽出する列"), this);
  置く(Frame1, "Frame1", 120, 60, 2535, 1470);
  Option1 = new QRadioButton(Frame1);
  置く(Option1, "Option1", 240, 330, 2175, 300);
  Option2 = new QRadioButton(Frame1);
  置く(Option2, "Option2", 240, 690, 2175, 300);
  Option3 = new QRadioButton(Frame1);
  置く(Option3, "Option3", 240, 1050, 2175, 300);

  Option先頭から = new QRadioButton(QStringLiteral("先頭からの文字で検索"), this);
  置く(Option先頭から, "Option先頭から", 2835, 390, 2460, 300);
  Option含まれる文字 = new QRadioButton(QStringLiteral("含まれる文字で検索"), this);
  置く(Option含まれる文字, "Option含まれる文字", 2835, 810, 2460, 300);

  Frm_OPT = new QGroupBox(this);
  置く(Frm_OPT, "Frm_OPT", 120, 1620, 5175, 750);
  Txt_OPT = new QLineEdit(Frm_OPT);
  置く(Txt_OPT, "Txt_OPT", 150, 300, 4875, 345);
  Txt_OPT->installEventFilter(this);

  Lblメッセージ = new QLabel(this);
  置く(Lblメッセージ, "Lblメッセージ", 120, 2445, 5175, 255);

  Com設定完了 = new QPushButton(QStringLiteral("設定完了"), this);
  置く(Com設定完了, "Com設定完了", 2835, 2835, 1170, 435);
  Comキャンセル = new QPushButton(キャンセル文, this);
  置く(Comキャンセル, "Comキャンセル", 4125, 2835, 1170, 435);
  // Enter confirms only from the text box or on the button that has the
  // focus (keyPressEvent); no button is the dialog's default.
  Com設定完了->setAutoDefault(false);
  Comキャンセル->setAutoDefault(false);

  // Two explicit groups: the column choices and the two ways of searching
  // would otherwise share one exclusive set through the dialog.
  列選択_ = new QButtonGroup(this);
  for (QRadioButton* o : {Option1, Option2, Option3}) 列選択_->addButton(o);
  auto* 検索方法 = new QButtonGroup(this);
  検索方法->addButton(Option先頭から);
  検索方法->addButton(Option含まれる文字);

  QRadioButton* 列[] = {Option1, Option2, Option3};
  for (int i = 0; i < 3; ++i) {
    // Options 1 to 3 stand for columns 2 to 4, the numbers 条件設定列の設定 expects. The clicked signal is
    // not sent by setChecked, so checking an option in code does not come back here.
    connect(列[i], &QRadioButton::clicked, this, [this, n = i + 2] {
      列番号_ = n;
      条件設定列の設定(n);
    });
  }
  for (QRadioButton* o : {Option1, Option2, Option3, Option先頭から, Option含まれる文字}) o->installEventFilter(this);
  connect(Com設定完了, &QPushButton::clicked, this, &SearchConditionDialog::設定完了);
  connect(Comキャンセル, &QPushButton::clicked, this, &SearchConditionDialog::キャンセル);

  設計状態へ();
}

// What the dialog looks like before a caller touches it; it returns to this
// after every call, so one caller's captions never show for the next.
void SearchConditionDialog::設計状態へ() {
  for (QRadioButton* o : {Option1, Option2, Option3}) {
    o->setText(QString());
    o->setVisible(true);
  }
  screen_place::中央配置(this);
}

// 列番号 goes in as the preset column and comes back as the last one clicked, even after a cancel: 2
// becomes 3 when Option2 is clicked. A number outside 2 to 4 opens with no column checked and
// returns unchanged unless one is clicked.
QString SearchConditionDialog::fun_MSG(const QString& マスター表名, int& 列番号) {
  マスター表名_ = マスター表名;
  列番号_ = 列番号;
  // The instance is reused, so the search method chosen in an earlier call has to be reset.
  Option先頭から->setChecked(true);
  const 条件列選択肢 選択肢 = FUN条件列選択肢(マスター表名);
  QRadioButton* 列[] = {Option1, Option2, Option3};
  for (int i = 0; i < 3; ++i) {
    // A column without a caption keeps the empty text that 設計状態へ gave it.
    if (選択肢.見出し[i]) 列[i]->setText(*選択肢.見出し[i]);
    列[i]->setVisible(選択肢.表示[i]);
  }
  {
    // The braces end the life of 親 as soon as the dialog closes, before the result is handled.
    const screen_place::開く間の親 親(this);
    exec();
  }
  列番号 = 列番号_;
  const QString 結果 = 設定結果_;
  設計状態へ();
  return 結果;
}

// The frame title and the message are derived from the option's caption, so the captions must be
// set before this runs. fun_MSG ensures that by setting them before exec, whose show event calls
// this.
void SearchConditionDialog::条件設定列の設定(int 列番号) {
  QRadioButton* 選択 = 列番号 == 2 ? Option1 : 列番号 == 3 ? Option2 : 列番号 == 4 ? Option3 : nullptr;
  if (選択) {
    選択->setChecked(true);
  } else {
    // An exclusive group keeps one option checked; clear it outside that rule.
    列選択_->setExclusive(false);
    for (QRadioButton* o : {Option1, Option2, Option3}) o->setChecked(false);
    列選択_->setExclusive(true);
  }
  const QString c = 選択 ? 選択->text() : QString();
  Frm_OPT->setTitle(条件枠見出し(c));
  Lblメッセージ->setText(条件案内文(c));
}

void SearchConditionDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A spontaneous show comes from the window system, for example on restoring a minimised window,
  // and must not wipe the text already typed.
  if (e->spontaneous()) return;
  設定結果_.clear();
  Txt_OPT->clear();
  setProperty("HelpContextID", ヘルプ番号);
  条件設定列の設定(列番号_);
  Txt_OPT->setFocus();
}

void SearchConditionDialog::設定完了() {
  bool 含まれる = Option含まれる文字->isChecked();
  設定結果_ = FUN条件設定結果(Txt_OPT->text(), 含まれる);
  // The flag is read again after the call, and when it is set the contains option is checked to
  // match it.
  if (含まれる) Option含まれる文字->setChecked(true);
  accept();
}

// Stores the cancel word before closing, which lets the caller tell a cancel from the close box.
void SearchConditionDialog::キャンセル() {
  設定結果_ = キャンセル文;
  QDialog::reject();
}

bool SearchConditionDialog::eventFilter(QObject* o, QEvent* e) {
  if (o == Txt_OPT && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_F9) {
      // F9 adds the mark at the end of the text wherever the cursor stands, then puts the cursor
      // behind it: "ab" becomes "ab?".
      Txt_OPT->setText(Txt_OPT->text() + u'?');
      Txt_OPT->setCursorPosition(int(Txt_OPT->text().size()));
      return true;
    }
    // Using the key up here keeps it from travelling on to keyPressEvent.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      設定完了();
      return true;
    }
  } else if (e->type() == QEvent::MouseButtonRelease && qobject_cast<QRadioButton*>(o)) {
    // Only after the option has taken the release: losing the focus while
    // pressed would cancel its click.
    QMetaObject::invokeMethod(Txt_OPT, [this] { Txt_OPT->setFocus(); }, Qt::QueuedConnection);
  }
  return QDialog::eventFilter(o, e);
}

void SearchConditionDialog::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      // Clicking the button stores the cancel word; the dialog's own Esc handling would close with
      // an empty result.
      Comキャンセル->click();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // With the focus on anything but an enabled button, such as a column option, Enter does
      // nothing and is not passed to QDialog.
      if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isEnabled()) b->click();
      return;
    default:
      QDialog::keyPressEvent(e);
  }
}
