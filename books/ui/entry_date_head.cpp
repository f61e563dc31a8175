/*
 * Handles the keys, focus changes and checks of the date boxes on an entry screen. On focus entry
 * 入り stores a date box's text, and on leaving 出 checks year, month and day together, puts the
 * stored text back if they make no date, and otherwise rewrites the box and recomputes the month
 * area. The screen must set the control pointers, the three stored-text pointers, 検証中 and both
 * callbacks before these run.
 */
#include "books/ui/entry_date_head.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "common/dates.h"
#include "common/globals.h"
#include "common/month_areas.h"
#include "common/ui/date_boxes_ui.h"
#include "common/ui/fault_notice.h"
#include "common/ui/input_mode.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/ui/control_array.h"

namespace {
// Pads to two digits, so "5" becomes "05". Text that is no number would become "00", so callers
// run 日付確認 first.
QString 二桁(const QLineEdit* 欄) { return QStringLiteral("%1").arg(欄->text().trimmed().toInt(), 2, 10, QChar('0')); }
}  // namespace

void 帳簿日付欄::日付ボタン接続() {
  for (QLineEdit* e : {Txt年, Txt月, Txt日, Txt月度})
    if (e) 入力モード設定(e, 入力モード::オフ);
  // ▲ steps by -1 and ▼ by +1, the same signs as the Up and Down keys.
  for (QPushButton* b : {Com日付UP, Com日付DOWN})
    control_array::押下で動作(b, [this, 増減 = b == Com日付UP ? -1 : 1](Qt::MouseButton) {
      障害表示(画面, [&] {
        日付増減("日", 増減);
        Txt日->setFocus();
      });
    });
}

QString 帳簿日付欄::画面日付() const { return Txt年->text() + "/" + Txt月->text() + "/" + Txt日->text(); }

QString 帳簿日付欄::処理年月() const {
  QString err;
  return FUN日付変換(Txt月度->text(), "yyyymm", err);
}

int 帳簿日付欄::現月度() const { return Option月度前月->isChecked() ? -1 : Option月度次月->isChecked() ? 1 : 0; }

// Counts both months as year * 12 + month, so differences hold across a year end. With the box at
// 2024/03, the computed area at 2024/06 and option +1 checked, it gives 24291 - (24294 - 1) = -2.
// If either month is unreadable, the checked option stands in.
int 帳簿日付欄::表示の月度() const {
  QString err;
  const QString 表示 = 処理年月(), 算出 = FUN日付変換(月度算出(画面日付()), "yyyymm", err);
  if (表示 == "ER" || 算出 == "ER") return 現月度();
  const auto 通し = [](const QString& 年月) { return 年月.left(4).toInt() * 12 + 年月.mid(4, 2).toInt(); };
  return 通し(表示) - (通し(算出) - 現月度());
}

std::optional<bool> 帳簿日付欄::キー(QWidget* w, QKeyEvent* k) {
  const int key = k->key();
  const bool Enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  const bool 上 = key == Qt::Key_Up || key == Qt::Key_PageUp, 下 = key == Qt::Key_Down || key == Qt::Key_PageDown;
  const bool 日付 = w == Txt年 || w == Txt月 || w == Txt日;
  if (!日付 && w != Txt月度) return std::nullopt;
  // The month box stops at the option range: at -3, Up does nothing and Down gives -2, clamped to
  // -1. The key counts as used even when nothing moves.
  if (上 || 下) {
    if (日付) 日付増減(w == Txt年 ? "年" : w == Txt月 ? "月" : "日", 上 ? -1 : 1);
    else if (const int now = 表示の月度(); 上 ? now > -1 : now < 1) 月度選択(std::clamp(上 ? now - 1 : now + 1, -1, 1));
    return true;
  }
  if (!Enter) return false;
  (w == Txt年 ? Txt月 : w == Txt月 ? Txt日 : w == Txt日 ? Txt月度 : Txt伝票番号)->setFocus();
  return true;
}

bool 帳簿日付欄::入り(QWidget* w) {
  if (w == Txt月度) {
    for (QRadioButton* o : {Option月度前月, Option月度当月, Option月度次月}) o->show();
    return true;
  }
  if (w != Txt年 && w != Txt月 && w != Txt日) return false;
  auto* e = static_cast<QLineEdit*>(w);
  *(w == Txt年 ? 年前値 : w == Txt月 ? 月前値 : 日前値) = e->text();
  // Queued so that it runs after the mouse click that gave the focus, which would otherwise clear
  // the selection.
  QMetaObject::invokeMethod(e, &QLineEdit::selectAll, Qt::QueuedConnection);
  if (w == Txt日) {
    Com日付UP->show();
    Com日付DOWN->show();
  }
  return true;
}

bool 帳簿日付欄::出(QWidget* w) {
  if (w == Txt月度) {
    for (QRadioButton* o : {Option月度前月, Option月度当月, Option月度次月}) o->hide();
    return true;
  }
  if (w == Txt年) {
    if (!日付確認(Txt年, *年前値)) return true;
    QString err;
    // Built from the whole date because an era can change within a year.
    Txt年->setText(FUN日付変換(FUN日付変換(画面日付(), "yyyy/mm/dd", err), "gee", err));
  } else if (w == Txt月) {
    if (vb::IsNumeric(Txt月->text()) && vb::IsNumeric(Txt日->text())) {
      QString err;
      const QString ym = FUN日付変換(Txt年->text() + "/" + Txt月->text(), "yyyy/mm", err);
      if (ym == "ER") {
        *検証中 = true;
        msgbox::MsgBox(日付エラー文.isEmpty() ? err : 日付エラー文, msgbox::vbOKOnly);
        *検証中 = false;
        Txt月->setText(*月前値);
        return true;
      }
      const int 末日 = FUN月末日(ym);
      // The day is cut to the month's end before the date check: 31 with month 4 becomes 30
      // instead of being refused.
      if (Txt日->text().trimmed().toInt() > 末日) Txt日->setText(QString::number(末日));
    }
    // An emptied month box is refused rather than read as another date.
    if (空欄を戻す && Txt月->text().trimmed().isEmpty()) {
      Txt月->setText(*月前値);
      return true;
    }
    if (!日付確認(Txt月, *月前値)) return true;
    Txt月->setText(二桁(Txt月));
  } else if (w == Txt日) {
    if (!日を二桁に) {
      Com日付UP->hide();
      Com日付DOWN->hide();
    }
    if (空欄を戻す && Txt日->text().trimmed().isEmpty()) {
      Txt日->setText(*日前値);
      return true;
    }
    if (!日付確認(Txt日, *日前値)) return true;
    Com日付UP->hide();
    Com日付DOWN->hide();
    if (日を二桁に) Txt日->setText(二桁(Txt日));
  } else {
    return false;
  }
  // Reached only after an accepted date; a refused one returns earlier and leaves the month area
  // as it was.
  Txt月度->setText(月度算出(画面日付()));
  return true;
}

bool 帳簿日付欄::日付確認(QLineEdit* 欄, const QString& 前値) {
  QString err;
  if (FUN日付変換(画面日付(), "yyyy/mm/dd", err) != "ER") return true;
  *検証中 = true;
  msgbox::MsgBox(日付エラー文.isEmpty() ? err : 日付エラー文, msgbox::vbOKOnly);
  *検証中 = false;
  欄->setText(前値);
  return false;
}

void 帳簿日付欄::日付増減(const QString& 単位, int 増減) {
  QString 月 = Txt月->text(), 日 = Txt日->text();
  *検証中 = true;
  入力日付増減(画面, Txt年->text(), 月, 日, 単位, 増減);
  *検証中 = false;
}
