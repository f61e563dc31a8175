#pragma once
// The entry screens' echo area Picture1: a hidden picture box on which the
// journal writer lists the lines while it writes. It stands at top 1200,
// left 0, 14400 x 4800 twips of its screen while shown.
#include <QWidget>
#include <memory>

#include "books/journal_writer.h"

namespace printing {
class プレビュー出力先;
}

// No Q_OBJECT: moc cannot take the Japanese base class, and the box has no
// signals or slots.
class WriteEchoBox : public QWidget, public 書込み表示先 {
 public:
  explicit WriteEchoBox(QWidget* parent);
  ~WriteEchoBox() override;

  void 表示() override;
  printing::キャンバス& 面() override;
  void 隠す() override;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::shared_ptr<printing::プレビュー出力先> 先_;
  std::unique_ptr<printing::キャンバス> 面_;
};
using 書込み表示面 = WriteEchoBox;
