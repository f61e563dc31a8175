/*
 * Runs a modal list of tiers and hands back the text of the row that was picked. Fun仕客層の取得 drives
 * it: it builds the dialog, makes the row labels, fills them, highlights row 1, waits in exec()
 * and returns 答え. The rows have to exist before they are filled or highlighted, because both steps
 * are bounded by 行数. Keys arrive through eventFilter() or event() and meet in キー(), while a click
 * on a row and Enter both end in 行選択().
 */
#include "masters/ui/tier_picker.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "common/text_helpers.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "masters/party_pickers.h"
#include "masters/scroll_pickers.h"
#include "masters/ui/scroll_pickers.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"

using screen_font::字体;

using namespace control_array;

namespace {

constexpr double 内幅 = 4005, 内高 = 3945;
// In twips. The viewport of 2700 shows ten full rows (2550) and part of an eleventh.
constexpr double 行高 = 255;
const QRectF 窓位置(120, 360, 3765, 2700);
// Taken off the viewport's width to get the sheet's: 3765 - 255 = 3510, which the two columns fill
// as 600 + 2910.
constexpr double 棒幅 = 255;

QLabel* 見出し(QWidget* parent, const char* name, const QString& text, const QRectF& r) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromUtf8(name));
  l->setFrameShape(QFrame::Box);
  l->setFont(字体(11.25));
  背景設定(l, QColor(255, 255, 192));
  配置(l, r);
  return l;
}

}  // namespace

TierPicker::TierPicker(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  setObjectName(QStringLiteral("選択_仕客層"));
  通常色 = colour::fromVb(0x00FFFFFF);
  ポイント色 = colour::fromVb(0x00FFFF00);
  setFont(字体(9));
  resize(screen::twipsToPixelsX(内幅), screen::twipsToPixelsY(内高));

  Lbl番号MSG = 見出し(this, "Lbl番号MSG", QStringLiteral("ID"), {120, 60, 600, 255});
  Lbl番号MSG->setAlignment(Qt::AlignCenter);
  Lbl客層MSG = 見出し(this, "Lbl客層MSG", QString(), {720, 60, 2910, 255});

  Picture2 = new ScrollPictureBox(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  背景設定(Picture2, colour::fromVb(0x00F0FFFF));
  配置(Picture2, 窓位置);
  Picture1 = Picture2->シート();
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setFocusPolicy(Qt::StrongFocus);
  背景設定(Picture1, Qt::white);
  配置(Picture1, {0, 0, 窓位置.width() - 棒幅, 窓位置.height()});
  VScroll1 = Picture2->巻取り棒();
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {窓位置.width() - 棒幅, 0, 棒幅, 窓位置.height()});
  VScroll1->setSingleStep(50);
  VScroll1->setPageStep(200);
  connect(VScroll1, &QScrollBar::valueChanged, this,
          [this](int v) { 上端設定(Picture1, 巻取り計算::シート位置(v)); });

  // Makes element 0 of a label array, the pattern for the rows. It sits one row above the sheet's
  // top and stays hidden, and the click handler ignores indexes below 1 so that it can never be
  // chosen.
  auto 原型 = [this](const char* name, const QRectF& r, Qt::Alignment a) {
    auto* l = new QLabel(Picture1);
    l->setObjectName(QString::fromUtf8(name));
    l->setFont(字体(11.25));
    l->setAlignment(a | Qt::AlignVCenter);
    背景設定(l, 通常色);
    配置(l, r);
    l->hide();
    auto* arr = new LabelArray(l, this);
    connect(arr, &LabelArray::clicked, this, [this](int i) {
      障害表示(this, [&] {
        if (i >= 1) 行選択(i);
      });
    });
    return arr;
  };
  Lbl番号 = 原型("Lbl番号", {0, -行高, 600, 行高}, Qt::AlignHCenter);
  Lbl客層 = 原型("Lbl客層", {600, -行高, 窓位置.width() - 棒幅 - 600, 行高}, Qt::AlignLeft);

  auto 釦 = [this](const char* name, const QString& text, double left) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QString::fromUtf8(name));
    // An auto-default button in a QDialog would take Enter, which here has to choose the
    // highlighted row.
    b->setAutoDefault(false);
    配置(b, {left, 窓位置.bottom() + 200, 1200, 375});
    return b;
  };
  ComOK = 釦("ComOK", QStringLiteral("OK"), 720);
  Comキャンセル = 釦("Comキャンセル", QStringLiteral("キャンセル"), 2280);
  connect(ComOK, &QPushButton::clicked, this, [this] {
    障害表示(this, [&] {
      // A row that got no tier has an empty number label, so OK on it, or with no row at all,
      // gives an empty answer. The dialog is accepted in either case.
      QLabel* l = (*Lbl番号)[ポイント行];
      答え = (ポイント行 >= 1 && l && !半角空白除去(l->text()).isEmpty()) ? (*Lbl客層)[ポイント行]->text() : QString();
      accept();
    });
  });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] {
    // This text lets the caller tell a cancel from a window that was just closed, which leaves 答え
    // empty. Esc comes here too, through click().
    答え = QStringLiteral("キャンセル");
    reject();
  });

  // The window sees every key before its controls.
  for (QWidget* w : findChildren<QWidget*>())
    if (!qobject_cast<QLabel*>(w)) w->installEventFilter(this);
  Picture1->setFocus();
}

double TierPicker::幅() { return 内幅; }

int32_t TierPicker::FUN全層数MAX(const QString& 区分) { return 仕客層::層数(区分); }

void TierPicker::コントロール配列作成(int32_t 件数) {
  for (int i = 1; i <= 件数; ++i)
    for (LabelArray* a : {Lbl番号, Lbl客層}) {
      QLabel* l = a->Load(i);
      上端設定(l, 巻取り計算::行上端(i, 0, 行高));
      l->show();
    }
  // From here on 行数 is the upper limit for filling, highlighting, keys and resizing.
  行数 = 件数;
  const double 窓 = 配置値(Picture2).height();
  const double シート = 巻取り計算::シート高さ(件数, 行高);
  // The sheet is never made lower than the viewport, so a short list still has its white ground
  // down to the bottom. The scroll range below is worked out from the height the rows need, not
  // from this enlarged one.
  高さ設定(Picture1, std::max(窓, シート));
  VScroll1->setMaximum(巻取り計算::最大値(シート, 窓));
}

void TierPicker::仕客層リスト表示(const QString& 区分) {
  const QStringList 層 = 仕客層::一覧(区分);
  // The tiers are read apart from the count that made the rows, so the two may differ. With 5 rows
  // and 4 tiers row 5 stays blank; with 4 rows and 5 tiers the fifth is left out.
  const int n = std::min<int>(int(層.size()), 行数);
  for (int i = 1; i <= n; ++i) {
    (*Lbl番号)[i]->setText(QString::number(i));
    (*Lbl客層)[i]->setText(" " + 層[i - 1]);
  }
}

// Paints the new row only. A caller that moves the highlight must first give the old row its
// normal colour back, as キー() does.
void TierPicker::ポイント着色(int32_t& 行, const QColor& 色) {
  行 = 巻取り計算::行範囲内(行, 行数);
  if (行 < 1) return;
  VScroll1->setValue(巻取り計算::比例巻取り値(行, 行数, VScroll1->value(), VScroll1->maximum()));
  for (LabelArray* a : {Lbl番号, Lbl客層}) 背景設定((*a)[行], 色);
}

void TierPicker::行選択(int 行) {
  // A number without a label is ignored and the window stays open.
  if (!(*Lbl客層)[行]) return;
  答え = (*Lbl客層)[行]->text();
  accept();
}

// Returns true when the key is used up. Esc is tested first so that the window can also be left by
// key when the list is empty.
bool TierPicker::キー(int key) {
  if (key == Qt::Key_Escape) {
    Comキャンセル->click();
    return true;
  }
  if (行数 <= 0) {
    // With no rows Tab still moves between the controls; other keys just beep and never reach the
    // row code.
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    beep::鳴らす();
    return true;
  }
  switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      行選択(ポイント行);
      return true;
    case Qt::Key_Up:
    case Qt::Key_F11:
    case Qt::Key_Down:
    case Qt::Key_F12: {
      for (LabelArray* a : {Lbl番号, Lbl客層})
        if (QLabel* l = (*a)[ポイント行]) 背景設定(l, 通常色);
      // The number may step outside the list here, and ポイント着色 brings it back. Up on row 1 gives 0,
      // which becomes 1 again, and the row is repainted in the highlight colour.
      ポイント行 += (key == Qt::Key_Up || key == Qt::Key_F11) ? -1 : 1;
      ポイント着色(ポイント行, ポイント色);
      return true;
    }
    default:
      return false;
  }
}

bool TierPicker::eventFilter(QObject* o, QEvent* e) {
  return 選択窓の事象(
      this, o, e, [this](int k) {
        bool 使用 = true;  // a key whose work failed is spent on the message
        障害表示(this, [&] { 使用 = キー(k); });
        return 使用;
      }, [this] { 高さ変更(); },
      [this, o, e] { return QDialog::eventFilter(o, e); });
}

bool TierPicker::event(QEvent* e) {
  return 選択窓の事象(
      this, this, e, [this](int k) {
        bool 使用 = true;  // a key whose work failed is spent on the message
        障害表示(this, [&] { 使用 = キー(k); });
        return 使用;
      }, [this] { 高さ変更(); },
      [this, e] { return QDialog::event(e); });
}

void TierPicker::高さ変更() {
  const auto h = 巻取り計算::高さ変更(screen::pixelsToTwipsY(frameGeometry().height()), 配置値(Picture2).top(),
                                     配置値(Picture1).height(), 行数, 行高);
  // No result means that the layout stays as it is.
  if (!h) return;
  高さ設定(Picture2, h->窓高さ);
  高さ設定(VScroll1, h->窓高さ);
  高さ設定(Picture1, h->シート高さ);
  for (QPushButton* b : {ComOK, Comキャンセル}) 上端設定(b, h->釦上端);
  // Comes after the heights: if the new maximum is below the present value, Qt lowers the value,
  // and the valueChanged handler then moves the resized sheet.
  VScroll1->setMaximum(h->最大値);
}

QString TierPicker::Fun仕客層の取得(const QString& 区分, std::optional<QPoint> 左上) {
  TierPicker w;
  const bool 顧客 = 区分 == QStringLiteral("顧客");
  w.setWindowTitle(顧客 ? QStringLiteral("客層選択") : QStringLiteral("クラス選択"));
  w.Lbl客層MSG->setText(顧客 ? QStringLiteral("  客   層") : QStringLiteral("  ク ラ ス"));
  w.答え.clear();
  w.コントロール配列作成(w.FUN全層数MAX(区分));
  w.仕客層リスト表示(区分);
  w.ポイント行 = 1;
  w.ポイント着色(w.ポイント行, w.ポイント色);
  if (左上) w.move(screen::twipsToPixelsX(左上->x()), screen::twipsToPixelsY(左上->y()));
  w.exec();
  // The row texts carry a leading blank for display, which is removed here before the caller sees
  // the tier.
  return 半角空白除去(w.答え);
}
