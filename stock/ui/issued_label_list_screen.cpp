/*
 * Lists issued labels in a modal dialog and sends the chosen ones back for editing. The
 * constructor fills a flat text model from the database and then numbers its rows; mouse presses
 * are caught in eventFilter and passed to グリッド押下, which records the choice purely as row colour.
 * That colour is the shared state: it enables Com決定, travels with its row through sorting, and is
 * read again when ラベル編集表示復帰 gathers the barcodes. The model counts rows from 0, while the
 * colouring helpers and 範囲開始 count from 1, so a crossing between them adds or takes one.
 */
#include "stock/ui/issued_label_list_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/globals.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "stock/label_records.h"

namespace {

// Red sits in the lowest byte, so 0xFFFFC0 gives red 0xC0, green 0xFF and blue 0xFF.
QColor 色(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Least widths of the 13 columns in twips; at 15 twips a pixel, 500 makes 33 pixels.
const int 幅[13] = {500, 1400, 800, 800, 800, 800, 1200, 1200, 1200, 1500, 900, 500, 1200};

}  // namespace

// The grid's rows: the texts read, row after row, and per row its number
// and its colour. A list of thousands of labels then costs little more than
// its texts, where an item a cell cost several allocations each.
class 作成済ラベル表 : public QAbstractTableModel {
 public:
  static constexpr int 読む列 = 12;  // the columns read; column 0 is the number
  // Sorting moves these small records while the texts in 値 stay put, so a row's number, colour and
  // text offset travel together.
  struct 行 {
    int 番号 = 0;
    int 色 = IssuedLabelList::白色;
    qsizetype 先 = 0;  // its first text in 値
  };

  explicit 作成済ラベル表(QObject* parent) : QAbstractTableModel(parent) {}

  int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : int(行一覧.size()); }
  int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 読む列 + 1; }
  Qt::ItemFlags flags(const QModelIndex& i) const override {
    return i.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
  }
  // The lookup is unchecked: r and c must lie inside the table. For a row with 先 = 24, column 3
  // reads 値[26], since column 0 has no stored text.
  QString 文字(int r, int c) const {
    const 行& x = 行一覧[r];
    return c == 0 ? QString::number(x.番号) : 値[x.先 + c - 1];
  }
  QVariant data(const QModelIndex& i, int role) const override {
    if (!i.isValid()) return {};
    switch (role) {
      case Qt::DisplayRole:
      case Qt::EditRole: return 文字(i.row(), i.column());
      // The number column stays grey whatever the row's state, so a choice shows from column 1 on.
      case Qt::BackgroundRole: return i.column() == 0 ? 灰 : QBrush(色(行一覧[i.row()].色));
      case Qt::TextAlignmentRole:
        if (i.column() >= 2 && i.column() <= 4) return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
      default: return {};
    }
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 見出し.size()) return 見出し[section];
    return QAbstractTableModel::headerData(section, o, role);
  }

  // Expects 12 texts a row in reading order: 24 texts make two rows, starting at 0 and 12. The new
  // rows are white and carry number 0, so 番号付け has to follow.
  void 入替え(QList<QString> 新値) {
    beginResetModel();
    値 = std::move(新値);
    行一覧.clear();
    行一覧.resize(値.size() / 読む列);
    for (qsizetype r = 0; r < 行一覧.size(); ++r) 行一覧[r].先 = r * 読む列;
    endResetModel();
  }
  void 番号付け() {
    for (qsizetype r = 0; r < 行一覧.size(); ++r) 行一覧[r].番号 = int(r + 1);
    // With no rows the last index would be invalid, so the change is announced only when there is
    // something to repaint.
    if (!行一覧.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::DisplayRole});
  }
  // Here r is 0-based, unlike in IssuedLabelList::行着色, which subtracts one before calling.
  void 着色(int r, int c) {
    行一覧[r].色 = c;
    emit dataChanged(index(r, 1), index(r, 読む列), {Qt::BackgroundRole});
  }
  // The rows in place in their new order: the current cell stays where it
  // is, as when the cells' texts are rewritten.
  template <typename Less>
  void 並べる(Less 小) {
    // A stable sort leaves rows that compare equal in their previous order, so sorting by one
    // column and then by another nests the two.
    std::stable_sort(行一覧.begin(), 行一覧.end(), 小);
    if (!行一覧.isEmpty()) emit dataChanged(index(0, 0), index(rowCount() - 1, 読む列));
  }

  QStringList 見出し;
  QList<QString> 値;
  QList<行> 行一覧;
  const QBrush 灰{QColor(224, 224, 224)};
};

IssuedLabelList::IssuedLabelList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("バーコードラベル_リスト"));
  setWindowTitle(QStringLiteral("作成済みバーコードリスト"));
  setModal(true);
  auto* 全体 = new QHBoxLayout(this);
  MSFlexGrid1 = new QTableView(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  表 = new 作成済ラベル表(this);
  MSFlexGrid1->setModel(表);
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Qt's own selection is off because the row colours stand for the choice.
  MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
  // A scroll area receives its mouse events on the viewport, so the filters go there and not on
  // the table or header itself.
  MSFlexGrid1->viewport()->installEventFilter(this);
  MSFlexGrid1->horizontalHeader()->viewport()->installEventFilter(this);
  全体->addWidget(MSFlexGrid1, 1);
  Frm操作枠 = new QFrame(this);
  Frm操作枠->setObjectName(QStringLiteral("Frm操作枠"));
  auto* 操作 = new QVBoxLayout(Frm操作枠);
  Lbl商品総数名 = new QLabel(QStringLiteral("一覧総数"), Frm操作枠);
  Lbl商品総数名->setObjectName(QStringLiteral("Lbl商品総数名"));
  Lbl商品総数 = new QLabel(Frm操作枠);
  Lbl商品総数->setObjectName(QStringLiteral("Lbl商品総数"));
  Option並替昇順 = new QRadioButton(QStringLiteral("並替昇順"), Frm操作枠);
  Option並替昇順->setObjectName(QStringLiteral("Option並替昇順"));
  Option並替降順 = new QRadioButton(QStringLiteral("並替降順"), Frm操作枠);
  Option並替降順->setObjectName(QStringLiteral("Option並替降順"));
  Option並替昇順->setChecked(true);
  Com決定 = new QPushButton(QStringLiteral("再編集へ"), Frm操作枠);
  Com決定->setObjectName(QStringLiteral("Com決定"));
  Com決定->setEnabled(false);
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), Frm操作枠);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  for (auto* b : {Com決定, Comキャンセル}) {
    b->setAutoDefault(false);
    b->setMinimumHeight(36);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Lbl商品総数名, Lbl商品総数, Option並替昇順, Option並替降順, Com決定,
                                                    Comキャンセル})
    操作->addWidget(w);
  操作->addStretch();
  全体->addWidget(Frm操作枠);
  // The pressed signal arrives before the radio button changes state, so it is checked by hand
  // first; 並べ替え reads it for the direction. Pressing the button already checked sorts again, which
  // is how a newly chosen column takes effect.
  connect(Option並替昇順, &QRadioButton::pressed, this, [this] {
    Option並替昇順->setChecked(true);
    並べ替え();
  });
  connect(Option並替降順, &QRadioButton::pressed, this, [this] {
    Option並替降順->setChecked(true);
    並べ替え();
  });
  connect(Com決定, &QPushButton::clicked, this, [this] { 決定(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { reject(); });

  resize(1000, 560);
  フォーム位置復元(this, 0, 0);
  // Numbering comes second because loading resets the row numbers to 0.
  障害表示(this, [this] {
    レコードセット作成();
    グリッドへ番号設定();
  });
}

void IssuedLabelList::レコードセット作成() {
  // The order must match the SELECT below, shifted by one for the number column. 並べ替え recognises
  // numeric columns by these very texts. They are set before 入替え because its model reset is what
  // makes the header read them again.
  表->見出し = QStringList{" 番号", "品名", "税込単価", "税抜単価", "仕入単価", "容量", "摘要1",
                           "摘要2", "摘要3", "バーコード", "商品ID", "管理", "登録日付"};
  // In stock are a few of all labels ever issued: found through the mark's
  // index and sorted as read ("+" keeps the barcode index from walking every
  // label in order). Equal codes keep that index's order, which is rowid's.
  db::Query q(共通接続, QStringLiteral("SELECT 型式, 税込単価, 売単価, 仕入単価, 容量, 摘要1, 摘要2, 摘要3, バーコード, "
                                       "商品コード, 管理, 登録日付 FROM バーコードラベル通常TBL WHERE %1 "
                                       "ORDER BY +バーコード, rowid")
                            .arg(QString::fromUtf8(在庫条件)));
  QList<QString> 値;
  while (q.next())
    for (int i = 0; i < 作成済ラベル表::読む列; ++i) 値 << q.text(i);
  表->入替え(std::move(値));
  // The list's widths, widened where a text (a name of 20 characters, a
  // code's 13 digits) needs more to show whole.
  const QAbstractItemView* v = MSFlexGrid1;
  // The base class pointer is needed because QTableView makes sizeHintForColumn protected.
  for (int c = 0; c < 13; ++c)
    MSFlexGrid1->setColumnWidth(c, std::max({幅[c] / 15, v->sizeHintForColumn(c),
                                             MSFlexGrid1->horizontalHeader()->sectionSizeHint(c)}));
  Lbl商品総数->setText(QString::number(行数()));
}

void IssuedLabelList::グリッドへ番号設定() { 表->番号付け(); }

int IssuedLabelList::行数() const { return 表->rowCount(); }
QString IssuedLabelList::升(int 行, int 列) const { return 表->文字(行, 列); }
QString IssuedLabelList::見出し(int 列) const { return 表->見出し.value(列); }

// Takes a 1-based row; one outside the list reads as white, and 行着色 likewise ignores it.
int IssuedLabelList::行色(int 行) const {
  return 行 >= 1 && 行 <= 行数() ? 表->行一覧[行 - 1].色 : 白色;
}

void IssuedLabelList::行着色(int 行, int c) {
  if (行 >= 1 && 行 <= 行数()) 表->着色(行 - 1, c);
}

void IssuedLabelList::グリッド押下(int 行, int 列, Qt::MouseButton ボタン, Qt::KeyboardModifiers 状態) {
  beep::鳴らす();
  // The sort column is remembered for header and right presses too, before the return below. A
  // press past the last header section gives -1 and keeps the former column.
  if (列 >= 0) 並替列 = 列;
  if (ボタン == Qt::RightButton || 行 < 0) return;
  const int r = 行 + 1;
  MSFlexGrid1->setUpdatesEnabled(false);
  // Other flags, such as the keypad's, are dropped so that the exact comparisons below still
  // match.
  状態 &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  if (状態 == Qt::NoModifier) {
    // A plain press closes a pending Shift start by choosing that row alone. With row 3 pending, a
    // press on row 5 leaves both chosen; a press on row 3 itself turns it white again.
    if (範囲開始) {
      行着色(範囲開始, 選択色);
      範囲開始 = 0;
    }
    行着色(r, 行色(r) == 選択色 ? 白色 : 選択色);
  } else if (状態 == Qt::ShiftModifier) {
    if (!範囲開始) {
      範囲開始 = r;
      開始前色 = 行色(r);
      行着色(r, 開始色);
    } else {
      // The run is toggled row by row and may be given from either end. With row 4 already chosen,
      // Shift on 5 and then on 2 chooses 2, 3 and 5 and clears 4. The start row wears 開始色 by now,
      // so its earlier colour decides for it.
      int a = 範囲開始, b = r;
      if (b < a) std::swap(a, b);
      for (int i = a; i <= b; ++i) {
        const int c = 行色(i) == 開始色 ? 開始前色 : 行色(i);
        行着色(i, c == 選択色 ? 白色 : 選択色);
      }
      範囲開始 = 0;
    }
  }
  // Only 選択色 counts, so a pending start alone does not enable the button.
  int n = 0;
  for (int i = 1; i <= 行数(); ++i)
    if (行色(i) == 選択色) ++n;
  Com決定->setEnabled(n > 0);
  MSFlexGrid1->setUpdatesEnabled(true);
}

void IssuedLabelList::並べ替え() {
  static const QStringList 数値列 = {"税抜単価", "税込単価", "仕入単価", "バーコード", "商品ID", "管理"};
  const bool 数値 = 数値列.contains(見出し(並替列));
  const bool 昇順 = Option並替昇順->isChecked();
  const int k = 並替列;
  if (k < 0 || k >= 表->columnCount()) return;
  using 行 = 作成済ラベル表::行;
  // Texts are fetched through the record, not by row index, because rows change places while the
  // sort runs.
  const auto 文字 = [&](const 行& a) { return k == 0 ? QString::number(a.番号) : 表->値[a.先 + k - 1]; };
  const auto 小 = [&](const 行& a, const 行& b) {
    const QString x = 文字(a), y = 文字(b);
    double dx = 0, dy = 0;
    const bool nx = 数値 && vb::IsNumeric(x, &dx), ny = 数値 && vb::IsNumeric(y, &dy);
    // Numeric columns compare by value, so 80 comes before 100, which as text would be the other
    // way round.
    if (nx && ny) return dx < dy;
    if (nx != ny) return nx;  // numbers before texts
    return x.compare(y, Qt::CaseInsensitive) < 0;
  };
  // Descending swaps the arguments instead of negating the result: equal rows must compare false
  // both ways for std::stable_sort. It also puts texts before numbers.
  表->並べる([&](const 行& a, const 行& b) { return 昇順 ? 小(a, b) : 小(b, a); });
}

void IssuedLabelList::ラベル編集表示復帰() {
  QStringList コード;
  for (int r = 1; r <= 行数(); ++r)
    if (行色(r) == 選択色) コード << 升(r - 1, 9);
  ::ラベル編集表示復帰(共通接続, コード);
}

void IssuedLabelList::決定() {
  if (行数() == 0) return;
  if (msgbox::MsgBox(QStringLiteral("指定されたラベルを 編集画面へ戻します。"), msgbox::vbYesNo) != msgbox::vbYes) return;
  // The dialog closes only when 障害表示 returns true; otherwise the list stays open with its colours
  // as they were.
  if (障害表示(this, [this] { ラベル編集表示復帰(); })) accept();
}

void IssuedLabelList::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    決定();
    return;
  }
  QDialog::keyPressEvent(e);
}

bool IssuedLabelList::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    auto* me = static_cast<QMouseEvent*>(e);
    const QPoint p = me->position().toPoint();
    if (o == MSFlexGrid1->viewport()) {
      const QModelIndex i = MSFlexGrid1->indexAt(p);
      if (i.isValid()) {
        // The press is swallowed below, so the table never moves its current cell itself and it is
        // done here.
        MSFlexGrid1->setCurrentIndex(i);
        グリッド押下(i.row(), i.column(), me->button(), me->modifiers());
      }
      return true;
    }
    if (o == MSFlexGrid1->horizontalHeader()->viewport()) {
      グリッド押下(-1, MSFlexGrid1->horizontalHeader()->logicalIndexAt(p), me->button(), me->modifiers());
      return true;
    }
  }
  if (e->type() == QEvent::KeyPress && o == MSFlexGrid1) return false;
  return QDialog::eventFilter(o, e);
}

void IssuedLabelList::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // Deferred to the event loop, so the message box does not run inside the show event.
  QTimer::singleShot(0, this, [this] {
    if (行数() == 0) {
      msgbox::MsgBox(QStringLiteral("作成済みの バーコードラベルは 有りません"), msgbox::vbOKOnly);
      return;
    }
    MSFlexGrid1->setCurrentIndex(表->index(0, 1));
    MSFlexGrid1->setFocus();
  });
}

void IssuedLabelList::done(int r) {
  // QDialog leads both accept and reject through done, so the placement is stored however the
  // dialog closes.
  フォーム位置保存(this);
  QDialog::done(r);
}

bool 作成済リスト選択(QWidget* 親) {
  if (在庫ラベル数(共通接続) == 0) {
    msgbox::MsgBox(QStringLiteral("作成済みバーコード登録リストには 登録データが有りません"), msgbox::vbOKOnly);
    return false;
  }
  IssuedLabelList l(親);
  l.exec();
  // The result of exec is not passed on: true comes back after a cancel as well.
  return true;
}

void 作成済リスト画面登録() { screen_registry::型登録<IssuedLabelList>(QStringLiteral("バーコードラベル_リスト")); }
