#pragma once
// An exception cannot cross Qt's event loop. A modal dialog whose handler
// fails keeps the exception, closes, and raises it from exec() once its
// loop has returned, so the caller sees the failure as if it were direct;
// a screen that outlives its failures shows them instead.
#include <QDialog>
#include <exception>
#include <utility>

#include "platform/msgbox.h"
#include "platform/ui/modal_run.h"

class 例外保留 {
 public:
  // Runs f; an exception it raises is kept and the dialog closes rejected.
  template <class F>
  void 守る(QDialog* 画面, F&& f) {
    try {
      f();
    } catch (...) {
      保留(画面, std::current_exception());
    }
  }
  // Keeps e and closes the dialog rejected.
  void 保留(QDialog* 画面, std::exception_ptr e) {
    例外_ = std::move(e);
    画面->QDialog::done(QDialog::Rejected);
  }
  // The dialog's own modal run; what was kept meanwhile is raised after it.
  // This keeper is part of the dialog: one that goes on closing goes later.
  int 実行(QDialog* 画面) {
    例外_ = nullptr;
    const int r = modal_run::実行(画面);
    再送出();
    return r;
  }
  void 再送出() {
    if (例外_) std::rethrow_exception(std::exchange(例外_, nullptr));
  }
  void 消去() { 例外_ = nullptr; }
  bool 有り() const { return bool(例外_); }

 private:
  std::exception_ptr 例外_;
};
