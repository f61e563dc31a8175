#include "masters/ui/postal_code_picker.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/window_placement_ui.h"
#include "masters/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/format.h"
#include "platform/screen.h"
#include "platform/sql_functions.h"
#include "platform/ui/control_array.h"
#include "platform/ui/fonts.h"
#include "platform/ui/wheel_scroll.h"

using screen_font::字体;

using namespace control_array;

namespace {

constexpr double 内幅 = 6360, 内高 = 6600;
constexpr double 窓上 = 420, 窓左 = 120, 窓幅 = 5880;
constexpr double 番号幅 = 720, 郵番幅 = 1500, 地名幅 = 3660, 行高さ = 255;

}  // namespace

PostalCodePicker::PostalCodePicker(const QString& 区分, QWidget* parent)
    : QDialog(parent ? parent : screen_place::開く窓()), 検索区分(区分) {
  setObjectName(QStringLiteral("既使用_郵便番号"));
  setWindowTitle(QStringLiteral("既使用_郵便番号リスト"));
  setProperty("HelpContextID", 139);
  setFont(字体(10.5, false, screen_font::固定幅));
  resize(screen::twipsToPixelsX(内幅), screen::twipsToPixelsY(内高));

  auto 見出し = [this](const char* name, const QString& text, double left, double width) {
    auto* l = new QLabel(text, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setFrameShape(QFrame::Box);
    背景設定(l, QColor(192, 255, 192));
    配置(l, {left, 120, width, 285});
    return l;
  };
  Lbl番号MSG = 見出し("Lbl番号MSG", QStringLiteral("ID"), 窓左, 番号幅);
  Lbl番号MSG->setAlignment(Qt::AlignCenter);
  Label1 = 見出し("Label1", QStringLiteral("　郵便番号"), 窓左 + 番号幅, 郵番幅);
  Label2 = 見出し("Label2", QStringLiteral("　地　域　名"), 窓左 + 番号幅 + 郵番幅, 地名幅);

  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setFocusPolicy(Qt::StrongFocus);
  背景設定(Picture2, Qt::white);
  配置(Picture2, {窓左, 窓上, 窓幅, 内高 - 1700});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {窓左 + 窓幅, 窓上, 255, 内高 - 1700});
  VScroll1->setRange(0, 0);
  VScroll1->setSingleStep(2);
  VScroll1->setPageStep(10);
  Comキャンセル = new QPushButton(QStringLiteral("キャンセル"), this);
  Comキャンセル->setObjectName(QStringLiteral("Comキャンセル"));
  Comキャンセル->setAutoDefault(false);
  配置(Comキャンセル, {4800, 窓上 + 内高 - 1700 + 200, 1200, 375});

  // The three columns side by side; rows 1-60 one row height below each other.
  auto 列 = [this](const char* name, double left, double width) {
    auto* l = new QLabel(Picture2);
    l->setObjectName(QString::fromUtf8(name));
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    配置(l, {left, 0, width, 行高さ});
    auto* a = new LabelArray(l, this);
    connect(a, &LabelArray::clicked, this, [this](int i) { 障害表示(this, [&] { 行押下(i); }); });
    return a;
  };
  Lbl番号 = 列("Lbl番号", 0, 番号幅);
  Lbl郵番 = 列("Lbl郵番", 番号幅, 郵番幅);
  Lbl地名 = 列("Lbl地名", 番号幅 + 郵番幅, 地名幅);
  (*Lbl番号)[0]->setAlignment(Qt::AlignCenter);
  for (int i = 1; i < 表示行数; ++i)
    for (LabelArray* a : {Lbl番号, Lbl郵番, Lbl地名}) {
      QLabel* l = a->Load(i);
      上端設定(l, 配置値((*Lbl番号)[0]).top() + i * 行高());
      l->show();
    }

  フォーム位置復元(this, 内幅, 0);
  通常色 = colour::fromVb(0xFFFFFF);
  着色 = colour::fromVb(0xFFFF00);

  wheel_scroll::棒に渡す(Picture2, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 表示(v); });
  connect(VScroll1, &QScrollBar::sliderMoved, this, [this](int v) {
    表示(v);
    表示開始位置 = v;
    ポジション着色(表示開始位置);
  });
  connect(Comキャンセル, &QPushButton::clicked, this, &PostalCodePicker::reject);

  既使用郵便番号表 = 既使用郵便番号::一覧(区分);
  最終行位置 = int32_t(既使用郵便番号表.size()) - 1;
  表示(0);
  高さ変更();
  ポジション着色(表示開始位置);

  for (QWidget* w : findChildren<QWidget*>())
    if (!qobject_cast<QLabel*>(w)) w->installEventFilter(this);
  Picture2->setFocus();
}

double PostalCodePicker::行高() const { return 配置値((*Lbl番号)[0]).height(); }

void PostalCodePicker::表示(int32_t 開始) {
  for (int i = 0; i < 表示行数; ++i) {
    const qsizetype r = qsizetype(開始) + i;
    const bool 有 = r >= 0 && r < 既使用郵便番号表.size();
    (*Lbl番号)[i]->setText(有 ? 半角空白除去(既使用郵便番号表[r].番号) : QString());
    (*Lbl郵番)[i]->setText(有 ? 半角空白除去(既使用郵便番号表[r].郵便番号) : QString());
    (*Lbl地名)[i]->setText(有 ? 半角空白除去(既使用郵便番号表[r].地名) : QString());
  }
}

void PostalCodePicker::ポジション着色(int32_t 位置) {
  const double h = 配置値(Picture2).height();
  const int v = 巻取り計算::偶数丸め((h - 行高()) / 行高() - 1);
  if (v < 0) return;
  const int b = std::min<int>(v, 最終行位置);
  // An empty list has no last row to measure against.
  if (b >= 0) {
    if (sql_functions::Val((*Lbl番号)[0]->text()) > 位置) VScroll1->setValue(位置);
    if (sql_functions::Val((*Lbl番号)[b]->text()) < 位置) VScroll1->setValue(位置 - b);
  }
  const QString 番号 = QString::number(位置);
  for (int i = 0; i < 表示行数; ++i) {
    const QColor& c = (*Lbl番号)[i]->text() == 番号 ? 着色 : 通常色;
    for (LabelArray* a : {Lbl番号, Lbl郵番, Lbl地名}) 背景設定((*a)[i], c);
  }
}

void PostalCodePicker::行押下(int i) {
  選択郵便番号 = (*Lbl郵番)[i]->text();
  選択地名 = (*Lbl地名)[i]->text();
  if (半角空白除去(選択郵便番号).isEmpty()) {
    beep::鳴らす();
    return;
  }
  accept();
}

bool PostalCodePicker::キー(int key) {
  if (key == Qt::Key_Escape) {
    Comキャンセル->click();
    return true;
  }
  if (最終行位置 < 0) {
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    beep::鳴らす();
    return true;
  }
  switch (key) {
    case Qt::Key_Up:
      表示開始位置 = std::max(表示開始位置 - 1, 0);
      ポジション着色(表示開始位置);
      return true;
    case Qt::Key_Down:
      表示開始位置 = std::min(表示開始位置 + 1, 最終行位置);
      ポジション着色(表示開始位置);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      const 既使用郵便番号行& r = 既使用郵便番号表[表示開始位置];
      選択郵便番号 = r.郵便番号;
      選択地名 = r.地名;
      beep::鳴らす();
      if (vb::IsNumeric(選択郵便番号)) accept();
      return true;
    }
    default:
      return false;
  }
}

bool PostalCodePicker::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress && 障害時は処理済み(this, [&] { return キー(static_cast<QKeyEvent*>(e)->key()); }))
    return true;
  return QDialog::eventFilter(o, e);
}

void PostalCodePicker::keyPressEvent(QKeyEvent* e) {
  if (!障害時は処理済み(this, [&] { return キー(e->key()); })) QDialog::keyPressEvent(e);
}

void PostalCodePicker::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  高さ変更();
  ポジション着色(表示開始位置);
}

void PostalCodePicker::高さ変更() {
  const double 高 = screen::pixelsToTwipsY(frameGeometry().height());
  if (高 - 1700 <= 1) return;
  const double h = 高 - 1700;
  高さ設定(Picture2, h);
  上端設定(Comキャンセル, 配置値(Picture2).top() + h + 200);
  高さ設定(VScroll1, h);
  VScroll1->setMaximum(std::max(0, 巻取り計算::偶数丸め(最終行位置 - (h - 行高()) / 行高() + 1)));
}

// Closing by the frame counts as a cancel: a code kept from a refused Enter
// must not come back as a choice.
void PostalCodePicker::reject() {
  選択郵便番号.clear();
  選択地名.clear();
  QDialog::reject();
}

void PostalCodePicker::done(int r) {
  フォーム位置保存(this);
  QDialog::done(r);
}

QString PostalCodePicker::Fun郵便番号_選択(const QString& 区分, QString& 地区) {
  PostalCodePicker w(区分);
  w.exec();
  地区 = 半角空白除去(w.選択地名);
  return 半角空白除去(w.選択郵便番号);
}
