/*
 * Shows a modal list of numbered rows and hands back the number or name of the row picked. The
 * base dialog builds the row labels, scrolls them and turns keys and clicks into a choice; the two
 * derived pickers supply the data, one from the unit table and one from the label layouts. A run
 * sets the cancel result first, then builds the rows, fills their text and enters exec(). Picking
 * a row overwrites that result and closes the dialog. The registration function at the end makes
 * both pickers callable by name.
 */
#include "stock/ui/unit_picker_screen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <cmath>

#include "common/globals.h"
#include "common/ui/code_table_entry.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/ui/wheel_scroll.h"
#include "stock/label_layouts.h"

namespace {

constexpr double 画素 = 15;  // twips per pixel
// Rounds to the nearest pixel: 30 twips give 2, and 200 give 13.
int px(double twips) { return int(std::lround(twips / 画素)); }

// The colour is packed with red in the lowest byte, then green, then blue, so 0x0000FF becomes
// rgb(255,0,0).
QString 背景(int 色) {
  return QStringLiteral("background-color: rgb(%1,%2,%3);").arg(色 & 0xFF).arg((色 >> 8) & 0xFF).arg((色 >> 16) & 0xFF);
}

}  // namespace

RowPicker::RowPicker(QWidget* parent, const QString& 名前列見出し) : QDialog(parent) {
  setModal(true);
  auto* 全体 = new QVBoxLayout(this);
  auto* 見出し = new QHBoxLayout;
  Lbl番号MSG = new QLabel(QStringLiteral("ID"), this);
  Lbl番号MSG->setObjectName(QStringLiteral("Lbl番号MSG"));
  Lbl番号MSG->setFixedWidth(40);
  Lbl名MSG = new QLabel(名前列見出し, this);
  見出し->addWidget(Lbl番号MSG);
  見出し->addWidget(Lbl名MSG, 1);
  全体->addLayout(見出し);
  auto* 枠 = new QHBoxLayout;
  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFixedHeight(px(表示高));
  Picture2->setMinimumWidth(200);
  Picture2->setStyleSheet(QStringLiteral("#Picture2 { background-color: white; }"));
  Picture2->setAttribute(Qt::WA_StyledBackground);
  // A child of Picture2, which therefore clips it; scrolling moves this whole panel behind that
  // fixed window.
  Picture1 = new QWidget(Picture2);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->move(0, px(30));
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  VScroll1->setFixedHeight(px(表示高));
  枠->addWidget(Picture2, 1);
  枠->addWidget(VScroll1);
  全体->addLayout(枠);
  auto* 下 = new QHBoxLayout;
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setAutoDefault(false);
  下->addStretch();
  下->addWidget(Comキャンセル);
  全体->addLayout(下);
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    // The hook runs before reject() so that the cancel result is in place when exec() returns.
    キャンセル時();
    reject();
  });
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  // The bar counts in twips: at 300 the panel's top is 2 - 20 = -18 pixels.
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { Picture1->move(0, px(30) - px(v)); });
  VScroll1->setSingleStep(50);
  VScroll1->setPageStep(200);
  // The dialog filters its own events as well as the button's, so the row keys work whichever of
  // them has the focus.
  installEventFilter(this);
  Comキャンセル->installEventFilter(this);
  resize(300, 0);
  // Centred over the main window; a caller may move it afterwards.
  if (QWidget* m = screen_place::主画面()) {
    const QRect g = m->frameGeometry();
    // The height comes from sizeHint() because the dialog was just resized to height 0 and the
    // layout has not yet settled it.
    move(g.left() + (g.width() - width()) / 2, g.top() + (g.height() - sizeHint().height()) / 2);
  }
}

void RowPicker::行削除() {
  qDeleteAll(Lbl番号);
  qDeleteAll(Lbl名);
  // The lists must be emptied too, or they would keep pointers to deleted labels.
  Lbl番号.clear();
  Lbl名.clear();
}

// Rebuilds all the labels with blank text, so the caller must fill them afterwards. Rows count
// from 1 in 現在行 and in the index property, but from 0 in the label lists.
void RowPicker::コントロール配列作成(int n) {
  行削除();
  行数 = n;
  for (int i = 1; i <= n; ++i) {
    auto* 番号 = new QLabel(Picture1);
    番号->setObjectName(QStringLiteral("Lbl番号"));
    番号->setProperty("index", i);
    番号->setGeometry(0, px((i - 1) * 行高), 40, px(行高));
    auto* 名 = new QLabel(Picture1);
    // Only the object name is taken from the prototype label, which the derived constructor has
    // set by the time rows are built.
    名->setObjectName(名前列原型 ? 名前列原型->objectName() : QString());
    名->setProperty("index", i);
    名->setGeometry(40, px((i - 1) * 行高), 400, px(行高));
    for (QLabel* l : {番号, 名}) {
      l->setAutoFillBackground(true);
      l->setStyleSheet(背景(通常色));
      l->installEventFilter(this);
      // Needed when rows are rebuilt while the dialog is open: a child added to a visible parent
      // stays hidden until shown.
      l->show();
    }
    Lbl番号 << 番号;
    Lbl名 << 名;
  }
  Picture1->resize(440, px((n + 1) * 行高));
  範囲設定();
  現在行 = 1;
  if (n > 0) 着色(1, 強調色);
}

void RowPicker::範囲設定() {
  const int 高さ = (行数 + 1) * 行高;
  // The maximum is the part of the content that does not fit, one spare row included; it is 0 when
  // everything fits.
  VScroll1->setRange(0, std::max(0, 高さ - 表示高));
}

void RowPicker::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  範囲設定();
}

void RowPicker::着色(int 行, int 色) {
  if (行 < 1 || 行 > 行数) return;
  Lbl番号[行 - 1]->setStyleSheet(背景(色));
  Lbl名[行 - 1]->setStyleSheet(背景(色));
}

// Takes the row by reference so that clamping also corrects the caller's 現在行: Up on row 1 gives 0,
// which returns to 1.
void RowPicker::ポイント着色(int& 行, int 色) {
  if (行 < 1) 行 = 1;
  if (行 > 行数) 行 = 行数;
  // Spreads the rows evenly over the bar, first row at 0 and last at the maximum: row 4 of 11 with
  // a maximum of 1000 gives 3 * 1000 / 10 = 300. A single row is skipped, as it would divide by
  // zero.
  if (行数 > 1) VScroll1->setValue(int(std::nearbyint(double(行 - 1) * VScroll1->maximum() / (行数 - 1))));
  着色(行, 色);
}

void RowPicker::行選択(int 行) {
  if (行 < 1 || 行 > 行数) return;
  // The result is read back from the labels, so the name carries the leading blank that the list
  // fill puts before it.
  選択番号 = Lbl番号[行 - 1]->text().toInt();
  選択名 = Lbl名[行 - 1]->text();
  accept();
}

void RowPicker::キー(int k) {
  if (k == Qt::Key_Return || k == Qt::Key_Enter) {
    行選択(現在行);
    return;
  }
  if (k != Qt::Key_Up && k != Qt::Key_Down) return;
  // The old row is cleared before the move; at either end the clamped row is the same one and gets
  // its highlight back.
  着色(現在行, 通常色);
  現在行 += k == Qt::Key_Up ? -1 : 1;
  ポイント着色(現在行, 強調色);
}

bool RowPicker::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    auto* ke = static_cast<QKeyEvent*>(e);
    // With no rows every key press, Escape included, is answered with a beep and goes no further.
    if (行数 == 0) {
      beep::鳴らす();
      return true;
    }
    const int k = ke->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Up || k == Qt::Key_Down) {
      キー(k);
      return true;
    }
    if (k == Qt::Key_Escape) {
      // Goes through the button instead of QDialog's own Escape handling, so that キャンセル時 runs.
      Comキャンセル->click();
      return true;
    }
    return false;
  }
  if (e->type() == QEvent::MouseButtonPress) {
    if (auto* l = qobject_cast<QLabel*>(o)) {
      int i = int(Lbl番号.indexOf(l));
      if (i < 0) i = int(Lbl名.indexOf(l));
      if (i >= 0) {
        行選択(i + 1);
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

// ---------------------------------------------------------------- units

UnitPicker::UnitPicker(QWidget* parent) : RowPicker(parent, QStringLiteral("　　単　位　名")) {
  setObjectName(QStringLiteral("選択_バーコード単位"));
  setWindowTitle(QStringLiteral("単位の選択"));
  Lbl名MSG->setObjectName(QStringLiteral("Lbl単位名MSG"));
  名前列原型 = new QLabel(this);
  名前列原型->setObjectName(QStringLiteral("Lbl単位"));
  名前列原型->hide();
  Com登録 = new QPushButton(QStringLiteral("単位登録"), this);
  Com登録->setObjectName(QStringLiteral("Com登録"));
  Com登録->setAutoDefault(false);
  Com登録->installEventFilter(this);
  // Relies on the base constructor adding the button row last; index 0 puts this button left of
  // the stretch.
  static_cast<QBoxLayout*>(layout()->itemAt(layout()->count() - 1)->layout())->insertWidget(0, Com登録);
  connect(Com登録, &QPushButton::clicked, this, [this] { 単位登録(); });
}

int UnitPicker::FUN単位通常表示数MAX() { return db::scalar(共通接続, "SELECT count(*) FROM 単位TBL").toInt(); }
int UnitPicker::FUN全単位表示数MAX() { return FUN単位通常表示数MAX(); }

void UnitPicker::単位リスト表示() {
  db::Query q(共通接続, "SELECT 単位ID, 単位名 FROM 単位TBL ORDER BY 並順");
  // The count and the list come from separate queries, so the loop stops at whichever runs out
  // first.
  for (int i = 0; i < 行数 && q.next(); ++i) {
    Lbl番号[i]->setText(QString::number(q.integer(0)));
    Lbl名[i]->setText(QStringLiteral(" ") + q.text(1));
  }
}

void UnitPicker::開く() {
  // Both results are preset because closing the window by its frame does not run キャンセル時; the
  // caller then still gets 0 or キャンセル.
  選択番号 = 0;
  選択名 = QStringLiteral("キャンセル");
  コントロール配列作成(FUN単位通常表示数MAX());
  単位リスト表示();
  exec();
}

QString UnitPicker::Fun単位名() {
  開く();
  return 選択名;
}

int UnitPicker::Fun単位登録時選択() {
  開く();
  return 選択番号;
}

void UnitPicker::キャンセル時() { 選択名 = QStringLiteral("キャンセル"); }

// Runs while exec() is still active. The rows are counted again before the refill, since the fill
// writes no further than 行数 and would miss added units.
void UnitPicker::単位登録() {
  code_table_entry::登録(QStringLiteral("単位TBL"), this);
  選択番号 = 0;
  コントロール配列作成(FUN単位通常表示数MAX());
  単位リスト表示();
}

// ---------------------------------------------------------------- layouts

LayoutPicker::LayoutPicker(QWidget* parent) : RowPicker(parent, QStringLiteral("　バーコードのタイプ")) {
  setObjectName(QStringLiteral("選択_バーコードタイプ"));
  setWindowTitle(QStringLiteral("ラベルタイプの選択"));
  Lbl名MSG->setObjectName(QStringLiteral("Lblタイプ名MSG"));
  名前列原型 = new QLabel(this);
  名前列原型->setObjectName(QStringLiteral("Lblタイプ"));
  名前列原型->hide();
}

int LayoutPicker::FUN全タイプ表示数MAX() { return ラベル配置数(共通接続); }

void LayoutPicker::タイプリスト表示() {
  const QList<ラベル種類行> l = ラベル種類一覧(共通接続);
  for (int i = 0; i < 行数 && i < l.size(); ++i) {
    Lbl番号[i]->setText(QString::number(l[i].NO));
    Lbl名[i]->setText(QStringLiteral(" ") + l[i].ラベル種類);
  }
}

// Returns the layout's NO, not its position in the list, or 0 when nothing was picked.
int LayoutPicker::Funタイプ番号() {
  選択番号 = 0;
  コントロール配列作成(FUN全タイプ表示数MAX());
  タイプリスト表示();
  exec();
  return 選択番号;
}

void LayoutPicker::キャンセル時() { 選択番号 = 0; }

// The procedures ignore their argument list, and each blocks until its dialog closes. The screen
// name must be the same in both calls for a picker.
void 単位選択登録() {
  screen_registry::型登録<UnitPicker>(QStringLiteral("選択_バーコード単位"), false);
  screen_registry::型手続き登録<UnitPicker>(QStringLiteral("選択_バーコード単位"), "Fun単位名",
                                            [](UnitPicker& s, const QStringList&) { return s.Fun単位名(); });
  screen_registry::型手続き登録<UnitPicker>(QStringLiteral("選択_バーコード単位"), "Fun単位登録時選択",
                                            [](UnitPicker& s, const QStringList&) { return s.Fun単位登録時選択(); });
  screen_registry::型登録<LayoutPicker>(QStringLiteral("選択_バーコードタイプ"), false);
  screen_registry::型手続き登録<LayoutPicker>(QStringLiteral("選択_バーコードタイプ"), "Funタイプ番号",
                                              [](LayoutPicker& s, const QStringList&) { return s.Funタイプ番号(); });
}
