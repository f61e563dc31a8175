#pragma once
// F1 help. No help file is installed with this program, so the help key and
// the help item say so. A widget that uses F1 itself (a product search box)
// accepts the key and no help is shown.
#include <QApplication>

void ヘルプ表示();

class TrelmontApplication : public QApplication {
  Q_OBJECT
 public:
  TrelmontApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* e) override;
};

// Whether an F1 press that reached receiver and was accepted by no widget
// should show the help: only for key presses on widgets, not for the
// re-sent presses of a shortcut override.
bool ヘルプキー未処理(QObject* receiver, QEvent* e);

// The focused button an Enter press reached that no widget took, or null.
class QAbstractButton;
QAbstractButton* Enter未処理のボタン(QObject* receiver, QEvent* e);
