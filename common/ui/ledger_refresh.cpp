/*
 * Finds open screens by name in the registry to have them reload, and closes the screens left
 * stale once the book was rewritten. 再表示手続き登録 files the call under "再表示", the name 帳簿画面再表示
 * invokes, so the two strings must stay equal.
 */
#include "common/ui/ledger_refresh.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QPointer>
#include <QMdiSubWindow>
#include <QStringList>
#include <QWidget>

#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/wait_window.h"

namespace {

struct 帳簿画面 {
  const char* 名前;
  const char* モード;
  bool 前面へ;
};

constexpr 帳簿画面 帳簿画面一覧[] = {
    {"補_仕訳データー修正", "修正", false}, {"各_決算書", "", false},   {"各_総勘定元帳", "", true},
    {"各_買掛金帳", "", true},              {"各_仕入帳", "", true},    {"各_請求書", "", true},
    {"商品帳簿", "", false},                {"商品出納帳", "", true},   {"会計_在庫調整", "", true},
};

// Within a work area the nearest frame is activated and raised; a screen outside one has its
// top-level window raised instead.
void 前面表示(QWidget* w) {
  for (QWidget* p = w; p; p = p->parentWidget()) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(p)) {
      if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
      sub->raise();
      return;
    }
  }
  w->window()->raise();
  w->window()->activateWindow();
}

}  // namespace

void 帳簿画面再表示() {
  for (const 帳簿画面& s : 帳簿画面一覧) {
    QWidget* w = screen_registry::表示中(QString::fromUtf8(s.名前));
    if (!w) continue;
    if (s.前面へ) 前面表示(w);
    const QString mode = QString::fromUtf8(s.モード);
    screen_registry::呼出し(w, "再表示", mode.isEmpty() ? QStringList{} : QStringList{mode});
  }
}

void 再表示手続き登録(const QString& 画面名) {
  // Without a mode the list is empty and a.value(0) gives an empty string, so such screens need no
  // argument.
  screen_registry::型手続き登録<再表示可能>(画面名, QStringLiteral("再表示"),
                                          [](再表示可能& s, const QStringList& a) { s.再表示(a.value(0)); });
}

void 帳簿替え後に画面を閉じる(QWidget* 実行中) {
  // The run's window and those it stands on, across windows.
  const auto 下敷き = [実行中](QWidget* w) {
    for (QWidget* p = 実行中; p; p = p->parentWidget())
      if (p == w) return true;
    return false;
  };
  const auto 残す = [&](QWidget* w) {
    return screen_place::主画面か(w) || screen_place::メニュー画面か(w) || qobject_cast<WaitWindow*>(w) || 下敷き(w);
  };
  // Collected first and closed afterwards, since closing can change the window lists being walked.
  QList<QPointer<QWidget>> 閉じる;
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || top->objectName().isEmpty() || top->windowType() == Qt::Popup ||
        top->windowType() == Qt::ToolTip || qobject_cast<QDialog*>(top) || 残す(top))
      continue;
    閉じる << top;
  }
  // Work-area screens are children, not top-level windows, so the loop above misses them. The
  // frame is what gets closed, unless its widget is one to keep or 実行中 stands on the frame.
  for (QWidget* top : QApplication::topLevelWidgets())
    for (QMdiArea* area : top->findChildren<QMdiArea*>())
      for (QMdiSubWindow* sub : area->subWindowList())
        if (QWidget* w = sub->widget(); w && !残す(w) && !下敷き(sub)) 閉じる << sub;
  // A closing screen may take others with it.
  for (const QPointer<QWidget>& w : 閉じる)
    if (w) w->close();
}
