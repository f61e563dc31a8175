#pragma once
// The upgrade window a scenario meets when the shop starts on an older book.
#include <QtTest>

#include "maintenance/ui/upgrade_window.h"
#include "tests/acceptance/shop.h"

namespace acceptance {

// Answers the window: checks that it names version 版, starts the run and
// closes it; 完了 tells whether the run said it had finished.
inline std::function<void(QWidget*)> 更新窓を進める(const QString& 版, bool& 完了) {
  return [版, &完了](QWidget* w) {
    auto* f = qobject_cast<UpgradeWindow*>(w);
    QVERIFY(f);
    QCOMPARE(f->Label1->text(), QString("現在のデータは　バージョン [ %1 ] 用のデータです").arg(版));
    押す(f->Com開始);
    完了 = f->Label1->text() == "データのバージョンアップを完了しました";
    押す(f->Comキャンセル);
  };
}

}  // namespace acceptance
