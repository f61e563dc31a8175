/*
 * Shows one code table as a column of lines and writes each edit to the table as it is made. 表設定
 * picks the table, コントロール配列作成 builds the lines and リスト表示 fills them from 表_; after that
 * eventFilter receives the events of the line boxes and turns them into saves, moves, marks and
 * selections. Lines are counted from 1, and 0 in 選択行_ or 移動元_ means none. Work that reaches the
 * table or the printer goes through 設定操作::実行, and a change of the row count rebuilds the lines, so
 * pointers to line boxes do not outlast a save.
 */
#include "settings/ui/code_table_screen.h"

#include <algorithm>
#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "common/ui/fault_notice.h"
#include "settings/ui/action_fault.h"

using namespace msgbox;

namespace {

const int 行高 = 22;

QString 背景(const QString& 色) { return "background-color:" + 色 + ";"; }
const QString 通常並順 = "rgb(240,255,240)", 通常ID = "rgb(255,255,224)", 通常名前 = "white";
constexpr int 番号欄幅 = 45, 名前欄幅 = 170;  // pixels, the lines' boxes and their headings
const QString 選択色 = "rgb(192,255,255)", 移動元色 = "rgb(255,192,192)", 移動先色 = "rgb(160,192,255)";

}  // namespace

CodeTableScreen::CodeTableScreen(QWidget* parent) : QDialog(parent) {
  setObjectName("設定_担当部門地区単位課税区分");
  setWindowTitle("登録");
  auto* v = new QVBoxLayout(this);
  Lbl題名 = new QLabel(this);
  Lbl題名->setObjectName("Lbl題名");
  QFont f("ＭＳ Ｐゴシック");
  f.setPointSize(18);
  Lbl題名->setFont(f);
  v->addWidget(Lbl題名);
  // The headings take the widths of the lines' boxes, from the lines' left
  // edge inside the list's frame, so each stands over its column.
  auto* head = new QHBoxLayout;
  head->setSpacing(0);
  for (auto [n, w] : {std::pair{"Lbl並順見出し", 番号欄幅}, {"LblID見出し", 番号欄幅}, {"Lbl名前見出し", 名前欄幅}}) {
    auto* l = new QLabel(this);
    l->setObjectName(QString::fromUtf8(n));
    l->setFixedWidth(w);
    head->addWidget(l);
  }
  Lbl表示見出し = new QLabel("表示", this);
  Lbl表示見出し->setObjectName("Lbl表示見出し");
  head->addWidget(Lbl表示見出し);
  head->addStretch();
  v->addLayout(head);
  findChild<QLabel*>("Lbl並順見出し")->setText("並び順");
  Picture枠 = new QScrollArea(this);
  head->setContentsMargins(Picture枠->frameWidth(), 0, 0, 0);
  Picture枠->setObjectName("Picture枠");
  Picture枠->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Picture枠->setWidgetResizable(true);
  Picture内側 = new QWidget;
  Picture内側->setObjectName("Picture内側");
  auto* lines = new QVBoxLayout(Picture内側);
  lines->setSpacing(0);
  lines->setContentsMargins(0, 0, 0, 0);
  lines->addStretch();
  Picture枠->setWidget(Picture内側);
  v->addWidget(Picture枠, 1);
  auto* buttons = new QHBoxLayout;
  Com削除 = new QPushButton("削除", this);
  Com削除->setObjectName("Com削除");
  Com一覧印刷 = new QPushButton("一覧・印刷", this);
  Com一覧印刷->setObjectName("Com一覧印刷");
  Comキャンセル = new QPushButton("閉じる", this);
  Comキャンセル->setObjectName("Comキャンセル");
  for (QPushButton* b : {Com削除, Com一覧印刷, Comキャンセル}) {
    // A QDialog lets Enter press an auto-default button; switched off, Enter cannot set off 削除 by
    // accident.
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  v->addLayout(buttons);
  connect(Com削除, &QPushButton::clicked, this, [this] {
    // ID and name are copied out first, because the rebuild after the delete replaces the labels
    // they come from. With no line selected the ID is 0.
    const int id = 選択行_ > 0 ? 行(選択行_).ID->text().trimmed().toInt() : 0;
    const QString 名 = 選択行_ > 0 ? 行(選択行_).名前->text().trimmed() : QString();
    bool 削除した = false;
    設定操作::実行([&] { 削除した = 表_->削除実行(id); });
    // The lines show the table as stored, also after a failed delete.
    if (削除した)
      保存後の再表示("[ " + 名 + " ] は 削除しました", [this] { 作り直し(0); });
    else
      設定操作::実行([this] { 作り直し(0); });
    // The rebuild does not touch 選択行_, and the old number would now point at a different row.
    選択行_ = 0;
  });
  connect(Com一覧印刷, &QPushButton::clicked, this, [this] { 一覧印刷(); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::close);
}

void CodeTableScreen::表設定(const QString& 表名) {
  const auto d = 小区分表定義取得(表名);
  if (!d) return;
  // 表_ has to be set before コントロール配列作成, which asks it for the number of lines and whether the show
  // box is wanted.
  表_.emplace(*d);
  setProperty("ヘルプ番号", d->ヘルプ番号);
  Lbl題名->setText(d->題名);
  findChild<QLabel*>("LblID見出し")->setText(d->ID見出し);
  findChild<QLabel*>("Lbl名前見出し")->setText(d->名前見出し);
  Lbl表示見出し->setVisible(d->表示欄);
  フォーム位置復元(this, 6500, 5000);
  選択行_ = 移動元_ = 0;
  コントロール配列作成();
  リスト表示();
}

void CodeTableScreen::登録(const QString& 表名, QWidget* parent) {
  // The window stands on the stack: exec returns when it closes, and it is destroyed with its
  // lines on the way out.
  CodeTableScreen w(parent ? parent : screen_place::開く窓());
  w.表設定(表名);
  w.exec();
}

void 登録(const QString& 表名) { CodeTableScreen::登録(表名); }

void CodeTableScreen::コントロール配列作成() {
  // While this flag is set eventFilter ignores the line boxes, whose list is incomplete until the
  // loop ends.
  作成中_ = true;
  const int n = 表_->FUNリスト数MAX();
  auto* box = static_cast<QVBoxLayout*>(Picture内側->layout());
  // One line more than the table has rows: 5 rows give 6 lines, and the sixth is the blank one for
  // a new entry.
  for (int i = 1; i <= n + 1; ++i) {
    行部品 p;
    auto* row = new QWidget(Picture内側);
    row->setFixedHeight(行高);
    auto* h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(0);
    QFont f("ＭＳ Ｐゴシック");
    f.setPointSize(12);
    p.並順 = new QLabel(row);
    p.並順->setObjectName("Lbl並順");
    p.ID = new QLabel(row);
    p.ID->setObjectName("Lbl_ID");
    for (QLabel* l : {p.並順, p.ID}) {
      l->setFont(f);
      l->setFixedWidth(番号欄幅);
      l->setAlignment(Qt::AlignCenter);
      l->installEventFilter(this);
      h->addWidget(l);
    }
    p.名前 = new QLineEdit(row);
    p.名前->setObjectName("TXT漢字名");
    p.名前->setFixedWidth(名前欄幅);
    p.名前->installEventFilter(this);
    h->addWidget(p.名前);
    p.表示 = new QCheckBox(row);
    p.表示->setObjectName("Check表示");
    p.表示->installEventFilter(this);
    p.表示->setVisible(表_->定義().表示欄);
    h->addWidget(p.表示);
    h->addStretch();
    // The layout's last item is the stretch, so a new row goes in just before it; that keeps the
    // lines packed at the top and in order.
    box->insertWidget(box->count() - 1, row);
    lines_ << p;
  }
  作成中_ = false;
}

void CodeTableScreen::コントロール配列削除() {
  // Hiding a row whose name box has the focus sends a FocusOut; without the flag it would start
  // another save in the middle of the rebuild.
  作成中_ = true;
  for (const 行部品& p : lines_) {
    QWidget* row = p.名前->parentWidget();
    // Lines go while one of their boxes may still be handling an event.
    row->hide();
    // Taking the parent away removes the row from the layout at once, while deleteLater waits for
    // the event loop. The next コントロール配列作成 therefore finds just the stretch left.
    row->setParent(nullptr);
    row->deleteLater();
  }
  lines_.clear();
  作成中_ = false;
}

// Refills the lines that exist and resets their colours, but neither adds lines nor clears 選択行_
// and 移動元_. After a change in the number of rows 作り直し is needed instead.
void CodeTableScreen::リスト表示() {
  const QList<小区分行> rows = 表_->一覧();
  for (int i = 0; i < lines_.size(); ++i) {
    const 行部品& p = lines_[i];
    if (i < rows.size()) {
      p.並順->setText(QString::number(rows[i].並順));
      p.ID->setText(QString::number(rows[i].ID));
      p.名前->setText(rows[i].名前);
      p.表示->setChecked(rows[i].表示);
    } else {
      p.並順->clear();
      p.ID->clear();
      p.名前->clear();
      // A new entry is stored as shown, so the blank line's box stands ticked.
      p.表示->setChecked(true);
    }
    着色(i + 1, 通常並順, 通常ID, 通常名前);
  }
}

void CodeTableScreen::着色(int i, const QString& a, const QString& b, const QString& c) {
  const 行部品& p = lines_[i - 1];
  p.並順->setStyleSheet(背景(a));
  p.ID->setStyleSheet(背景(b));
  p.名前->setStyleSheet(背景(c));
  // The colours are also kept as a property, where they can be read back without taking the style
  // sheet apart.
  p.並順->setProperty("色", a);
  p.ID->setProperty("色", b);
  p.名前->setProperty("色", c);
}

void CodeTableScreen::着色と変数の初期化() {
  for (int i = 1; i <= 行数(); ++i) 着色(i, 通常並順, 通常ID, 通常名前);
  選択行_ = 移動元_ = 0;
}

void CodeTableScreen::指定行を着色(int i) {
  着色と変数の初期化();
  // The blank line has no position, so a click on it leaves nothing selected and 選択行_ at 0.
  if (行(i).並順->text().trimmed().isEmpty()) return;
  着色(i, 選択色, 選択色, 選択色);
  選択行_ = i;
}

void CodeTableScreen::ID又は並び順ラベル押した時(int i) {
  if (行(i).ID->text().trimmed().isEmpty()) {
    beep::鳴らす();
    return;
  }
  if (移動元_ == 0) {
    着色と変数の初期化();
    着色(i, 移動元色, 移動元色, 移動元色);
    選択行_ = 移動元_ = i;
    return;
  }
  // Coloured before the question, so the user sees the target line while the box is open.
  着色(i, 移動先色, 移動先色, 移動先色);
  if (i == 移動元_) {
    移動元_ = 0;
    beep::鳴らす();
    リスト表示();
    return;
  }
  const int from = 移動元_;
  const QString 名 = 行(from).名前->text();
  if (MsgBox(名 + " を  " + QString::number(i) + " 番目に 並べ替えます", vbYesNo) == vbYes) {
    表_->並べ買え(from, i, 行(from).ID->text().trimmed().toInt());
    // A move keeps the number of rows, so refilling the lines is enough and no rebuild is made.
    保存後の再表示("[ " + 名.trimmed() + " ] は 並べ替えました", [this] { リスト表示(); });
  } else {
    リスト表示();
  }
  選択行_ = 移動元_ = 0;
}

void CodeTableScreen::保存後の再表示(const QString& 済み, const std::function<void()>& 再表示) {
  確定後の一手順(this, 済み, QStringLiteral("一覧の 再表示"), 再表示);
}

// Replaces the lines after the number of rows may have changed, then scrolls towards the end,
// where the blank line is. 次行 names the line that gets the focus; 0 leaves that to the caller.
void CodeTableScreen::作り直し(int 次行) {
  コントロール配列削除();
  コントロール配列作成();
  リスト表示();
  QScrollBar* bar = Picture枠->verticalScrollBar();
  bar->setValue(bar->maximum());
  if (次行 >= 1 && 次行 <= 行数()) 行(次行).名前->setFocus();
}

// Saves the name of a line whose box has lost the focus. 編集前_ holds the text from when the box got
// the focus; an equal text writes nothing, so passing through the blank line adds no entry. A line
// without an ID is a new entry, which gets its number from FUN最大番号設定 and is marked as shown.
void CodeTableScreen::名前離れた(int i) {
  const 行部品& p = 行(i);
  const QString t = p.名前->text().trimmed();
  QString s = p.ID->text().trimmed();
  int v = p.表示->isChecked() ? 1 : 0;
  const bool 新規 = s.isEmpty();
  if (新規) {
    s = 表_->FUN最大番号設定();
    v = 1;
  }
  if (t == 編集前_) return;
  int16_t pos = static_cast<int16_t>(i);
  const bool 保存した = 表_->保存(pos, s.toDouble(), t, v, 編集前_, 新規);
  // Set before the rebuild, so a further loss of focus with the same text finds nothing to save.
  編集前_ = t;
  const int next = pos + 1;
  const auto 再表示 = [this, next] {
    作り直し(0);
    // The count is taken after the rebuild. If pos stays 6 when the blank sixth line is saved,
    // next is 7, the new blank line; min holds next inside a list that has not grown.
    const int n = std::min(next, 行数());
    if (n >= 1) 行(n).名前->setFocus();
  };
  if (保存した)
    保存後の再表示("[ " + t + " ] は 保存しました", 再表示);
  else
    再表示();
  beep::鳴らす();
}

// Gives the line number from 1, or 0 for an object that is not a line box; eventFilter and
// closeEvent both rely on the 0.
int CodeTableScreen::行番号(QObject* o) const {
  for (int i = 0; i < lines_.size(); ++i) {
    const 行部品& p = lines_[i];
    if (o == p.並順 || o == p.ID || o == p.名前 || o == p.表示) return i + 1;
  }
  return 0;
}

bool CodeTableScreen::eventFilter(QObject* o, QEvent* e) {
  const int i = 作成中_ ? 0 : 行番号(o);
  if (i == 0) return QDialog::eventFilter(o, e);
  // p refers into lines_, which a rebuild empties. After a step that may save, go on with i and
  // check it against 行数() again, not with p.
  const 行部品& p = 行(i);
  switch (e->type()) {
    case QEvent::FocusIn:
      if (o == p.名前) {
        編集前_ = p.名前->text();
        // The line that takes the typing stands in view, the whole line.
        Picture枠->ensureWidgetVisible(p.名前->parentWidget(), 0, 0);
      }
      break;
    case QEvent::FocusOut:
      // A save that fails shows the stored names again.
      if (o == p.名前 && !設定操作::実行([this, i] { 名前離れた(i); })) 設定操作::実行([this] { リスト表示(); });
      break;
    case QEvent::KeyPress:
      if (o == p.名前) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
          // With one line the next line is the same one and the focus would not move, so nothing
          // would be saved. Going to the button first forces the FocusOut, and next is worked out
          // from the count after it.
          if (行数() == 1) Comキャンセル->setFocus();
          const int next = i < 行数() ? i + 1 : 1;
          if (next <= 行数()) 行(next).名前->setFocus();
          return true;
        }
      }
      break;
    case QEvent::MouseButtonPress:
      if (o == p.並順) {
        // A label does not take the focus on a click, so it is moved by hand: a name still being
        // edited is saved before the row is marked or moved.
        Comキャンセル->setFocus();
        // the save of a name being edited may have rebuilt the lines
        if (i <= 行数() && !設定操作::実行([this, i] { ID又は並び順ラベル押した時(i); }))
          設定操作::実行([this] {
            リスト表示();
            着色と変数の初期化();
          });
        return true;
      }
      if (o == p.ID || o == p.名前) 指定行を着色(i);
      if (o == p.表示) {
        // The press comes before the box toggles, so 表示切替 receives the mark as it stood before the
        // click.
        const QString id = p.ID->text().trimmed();
        // A mark that cannot be stored eats the press: the box keeps the stored mark.
        if (!id.isEmpty() && !設定操作::実行([this, id, on = p.表示->isChecked()] { 表_->表示切替(id.toInt(), on); }))
          return true;
        beep::鳴らす();
      }
      break;
    default:
      break;
  }
  return QDialog::eventFilter(o, e);
}

void CodeTableScreen::一覧印刷() {
  const QString w = 表_->定義().見出し語;
  if (MsgBox(w + "名を印刷します。", vbYesNo + vbExclamation) != vbYes) return;
  printing::キャンバス& P = printing::Printer();
  // A printer that fails, or a book that cannot be read, throws the job away.
  設定操作::実行(
      [&] {
        P.Tab(30);
        P.Print(w + "名 一覧表");
        P.Print(QString(79, '-'));
        for (const 小区分行& r : 表_->格納順一覧()) {
          P.Print(QString::number(r.ID).rightJustified(3, ' '), printing::行末::継続);
          P.Tab(6);
          P.Print(r.名前);
          // Tested after each row: when the next line would end below the printable area, the page
          // is changed first.
          if (P.CurrentY + P.TextHeight() > P.ScaleTop + P.ScaleHeight()) P.NewPage();
        }
        P.Print();
        P.EndDoc();  // PLホーム: out of the printer at once
      },
      [&P] { P.KillDoc(); });
}

void CodeTableScreen::closeEvent(QCloseEvent* e) {
  // Takes the focus out of a line box, so a name still being edited is saved before the window
  // closes.
  if (QWidget* f = focusWidget(); f && 行番号(f)) Comキャンセル->setFocus();
  フォーム位置保存(this);
  QDialog::closeEvent(e);
}

// A show that comes from the window system, such as a restore after minimising, is spontaneous and
// leaves the focus where it was.
void CodeTableScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Typing goes at once into the blank line's box, a new entry, first in
  // the lines' tab order; left to itself the window would give the focus
  // to the list's frame, which takes no text.
  if (e->spontaneous() || lines_.isEmpty()) return;
  lines_.last().名前->setFocus();
}

void CodeTableScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const QRect min = screen_place::twips(0, 0, 6500, 6000);
  // The resize sends a second resizeEvent, which meets the minimum and ends there. A maximised or
  // minimised window has its size from the system and is left alone.
  if (!isMaximized() && !isMinimized() && (width() < min.width() || height() < min.height()))
    resize(std::max(width(), min.width()), std::max(height(), min.height()));
}
