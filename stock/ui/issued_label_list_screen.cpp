#include "stock/ui/issued_label_list_screen.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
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

QColor 色(int c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
int 色値(const QColor& c) { return c.red() + 256 * c.green() + 65536 * c.blue(); }

const int 幅[13] = {500, 1400, 800, 800, 800, 800, 1200, 1200, 1200, 1500, 900, 500, 1200};

}  // namespace

IssuedLabelList::IssuedLabelList(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("バーコードラベル_リスト"));
  setWindowTitle(QStringLiteral("作成済みバーコードリスト"));
  setModal(true);
  auto* 全体 = new QHBoxLayout(this);
  MSFlexGrid1 = new QTableWidget(this);
  MSFlexGrid1->setObjectName(QStringLiteral("MSFlexGrid1"));
  MSFlexGrid1->verticalHeader()->hide();
  MSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSFlexGrid1->setSelectionMode(QAbstractItemView::NoSelection);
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
  障害表示(this, [this] {
    レコードセット作成();
    グリッドへ番号設定();
  });
}

void IssuedLabelList::レコードセット作成() {
  const QStringList 見出し = {" 番号", "品名", "税込単価", "税抜単価", "仕入単価", "容量", "摘要1",
                            "摘要2", "摘要3", "バーコード", "商品ID", "管理", "登録日付"};
  db::Query q(共通接続, QStringLiteral("SELECT 型式, 税込単価, 売単価, 仕入単価, 容量, 摘要1, 摘要2, 摘要3, バーコード, "
                                       "商品コード, 管理, 登録日付 FROM バーコードラベル通常TBL WHERE %1 "
                                       "ORDER BY バーコード")
                            .arg(QString::fromUtf8(在庫条件)));
  QList<QStringList> 行;
  while (q.next()) {
    QStringList r;
    for (int i = 0; i < 12; ++i) r << q.text(i);
    行 << r;
  }
  MSFlexGrid1->clear();
  MSFlexGrid1->setColumnCount(13);
  MSFlexGrid1->setRowCount(int(行.size()));
  MSFlexGrid1->setHorizontalHeaderLabels(見出し);
  for (int c = 0; c < 13; ++c) MSFlexGrid1->setColumnWidth(c, 幅[c] / 15);
  // The views hear of the cells once, after the last one.
  QAbstractItemModel* m = MSFlexGrid1->model();
  const bool 止め = m->blockSignals(true);
  for (int r = 0; r < 行.size(); ++r)
    for (int c = 1; c < 13; ++c) {
      auto* it = new QTableWidgetItem(行[r][c - 1]);
      it->setBackground(色(白色));
      if (c >= 2 && c <= 4) it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      MSFlexGrid1->setItem(r, c, it);
    }
  m->blockSignals(止め);
  if (!行.isEmpty()) emit m->dataChanged(m->index(0, 1), m->index(int(行.size()) - 1, 12));
  Lbl商品総数->setText(QString::number(行.size()));
}

void IssuedLabelList::グリッドへ番号設定() {
  QAbstractItemModel* m = MSFlexGrid1->model();
  const bool 止め = m->blockSignals(true);
  for (int r = 0; r < MSFlexGrid1->rowCount(); ++r) {
    auto* it = new QTableWidgetItem(QString::number(r + 1));
    it->setBackground(QColor(224, 224, 224));
    MSFlexGrid1->setItem(r, 0, it);
  }
  m->blockSignals(止め);
  if (MSFlexGrid1->rowCount() > 0) emit m->dataChanged(m->index(0, 0), m->index(MSFlexGrid1->rowCount() - 1, 0));
}

int IssuedLabelList::行色(int 行) const {
  const QTableWidgetItem* it = MSFlexGrid1->item(行 - 1, 1);
  return it ? 色値(it->background().color()) : 白色;
}

void IssuedLabelList::行着色(int 行, int c) {
  for (int col = 1; col < MSFlexGrid1->columnCount(); ++col)
    if (QTableWidgetItem* it = MSFlexGrid1->item(行 - 1, col)) it->setBackground(色(c));
}

void IssuedLabelList::グリッド押下(int 行, int 列, Qt::MouseButton ボタン, Qt::KeyboardModifiers 状態) {
  beep::鳴らす();
  if (列 >= 0) 並替列 = 列;
  if (ボタン == Qt::RightButton || 行 < 0) return;
  const int r = 行 + 1;
  MSFlexGrid1->setUpdatesEnabled(false);
  状態 &= Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
  if (状態 == Qt::NoModifier) {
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
      int a = 範囲開始, b = r;
      if (b < a) std::swap(a, b);
      for (int i = a; i <= b; ++i) {
        const int c = 行色(i) == 開始色 ? 開始前色 : 行色(i);
        行着色(i, c == 選択色 ? 白色 : 選択色);
      }
      範囲開始 = 0;
    }
  }
  int n = 0;
  for (int i = 1; i <= MSFlexGrid1->rowCount(); ++i)
    if (行色(i) == 選択色) ++n;
  Com決定->setEnabled(n > 0);
  MSFlexGrid1->setUpdatesEnabled(true);
}

void IssuedLabelList::並べ替え() {
  const QTableWidgetItem* h = MSFlexGrid1->horizontalHeaderItem(並替列);
  const QString 見出し = h ? h->text() : QString();
  static const QStringList 数値列 = {"税抜単価", "税込単価", "仕入単価", "バーコード", "商品ID", "管理"};
  const bool 数値 = 数値列.contains(見出し);
  const bool 昇順 = Option並替昇順->isChecked();
  struct 行値 {
    QStringList 文字;
    QList<QBrush> 背景;
  };
  QList<行値> 行;
  const int cols = MSFlexGrid1->columnCount();
  for (int r = 0; r < MSFlexGrid1->rowCount(); ++r) {
    行値 v;
    for (int c = 0; c < cols; ++c) {
      const QTableWidgetItem* it = MSFlexGrid1->item(r, c);
      v.文字 << (it ? it->text() : QString());
      v.背景 << (it ? it->background() : QBrush());
    }
    行 << v;
  }
  const int k = 並替列;
  const auto 小 = [&](const 行値& a, const 行値& b) {
    const QString& x = a.文字.value(k);
    const QString& y = b.文字.value(k);
    double dx = 0, dy = 0;
    const bool nx = 数値 && vb::IsNumeric(x, &dx), ny = 数値 && vb::IsNumeric(y, &dy);
    if (nx && ny) return dx < dy;
    if (nx != ny) return nx;  // numbers before texts
    return x.compare(y, Qt::CaseInsensitive) < 0;
  };
  std::stable_sort(行.begin(), 行.end(), [&](const 行値& a, const 行値& b) { return 昇順 ? 小(a, b) : 小(b, a); });
  for (int r = 0; r < 行.size(); ++r)
    for (int c = 0; c < cols; ++c)
      if (QTableWidgetItem* it = MSFlexGrid1->item(r, c)) {
        it->setText(行[r].文字[c]);
        it->setBackground(行[r].背景[c]);
      }
}

void IssuedLabelList::ラベル編集表示復帰() {
  QStringList コード;
  for (int r = 1; r <= MSFlexGrid1->rowCount(); ++r)
    if (行色(r) == 選択色) コード << MSFlexGrid1->item(r - 1, 9)->text();
  ::ラベル編集表示復帰(共通接続, コード);
}

void IssuedLabelList::決定() {
  if (MSFlexGrid1->rowCount() == 0) return;
  if (msgbox::MsgBox(QStringLiteral("指定されたラベルを 編集画面へ戻します。"), msgbox::vbYesNo) != msgbox::vbYes) return;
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
        MSFlexGrid1->setCurrentCell(i.row(), i.column());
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
  QTimer::singleShot(0, this, [this] {
    if (MSFlexGrid1->rowCount() == 0) {
      msgbox::MsgBox(QStringLiteral("作成済みの バーコードラベルは 有りません"), msgbox::vbOKOnly);
      return;
    }
    MSFlexGrid1->setCurrentCell(0, 1);
    MSFlexGrid1->setFocus();
  });
}

void IssuedLabelList::done(int r) {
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
  return true;
}

void 作成済リスト画面登録() { screen_registry::型登録<IssuedLabelList>(QStringLiteral("バーコードラベル_リスト")); }
