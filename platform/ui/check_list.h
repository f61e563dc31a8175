#pragma once
// A list box with a check box on every line. The check mark is the line's
// "selected" state; each line may carry a value of its own.
#include <QListWidget>
#include <QVariant>

class CheckList : public QListWidget {
  Q_OBJECT
 public:
  explicit CheckList(QWidget* parent = nullptr);

  // Adds an unticked line at the end.
  void 項目追加(const QString& 文字, const QVariant& データ = {});
  int 件数() const { return count(); }
  QString 文字(int i) const;
  QVariant 項目データ(int i) const;
  bool 選択(int i) const;
  void 選択設定(int i, bool 付ける);

  // The current line, -1 for none.
  int 現在位置() const { return currentRow(); }
  void 現在位置設定(int i) { setCurrentRow(i); }
  // The first line in view; setting it scrolls that line to the top.
  int 先頭位置() const;
  void 先頭位置設定(int i);
};
using チェックリスト = CheckList;
