#pragma once
// 待機: one line of large text shown around long work, closed by whoever
// opened it.
#include <QWidget>

class WaitWindow : public QWidget {
  Q_OBJECT
 public:
  explicit WaitWindow(QWidget* parent = nullptr);
  // Size 0 means 30 points; an empty text " 少しお待ち下さい ".
  void 待機中表示(double 文字サイズ, const QString& 表示文);
  const QString& 表示文() const { return text_; }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString text_;
  QFont font_;
};
using 待機 = WaitWindow;

// The one shared wait window.
WaitWindow& 待機画面();
void 待機中表示(double 文字サイズ, const QString& 表示文);
void 待機終了();
