#pragma once
// Buttons kept off while a step runs (a save, a dialog over the slip), and
// on again however the step ends: a failure that leaves the handler must not
// leave the screen without its save and close buttons.
#include <QPointer>
#include <QPushButton>
#include <initializer_list>
#include <vector>

class 押下止め {
 public:
  explicit 押下止め(std::initializer_list<QPushButton*> ボタン) {
    for (QPushButton* b : ボタン) {
      if (!b) continue;
      b->setEnabled(false);
      ボタン_.emplace_back(b);
    }
  }
  ~押下止め() {
    for (const QPointer<QPushButton>& b : ボタン_)
      if (b) b->setEnabled(true);
  }
  押下止め(const 押下止め&) = delete;
  押下止め& operator=(const 押下止め&) = delete;

 private:
  std::vector<QPointer<QPushButton>> ボタン_;
};
