#pragma once
// Filling the month and fiscal-year pick lists and the tool tips of the
// account boxes; the items come from common/month_lists.h.
#include <QString>

class QComboBox;
class QListWidget;
class QWidget;

// Clears the list and fills it with the month areas that hold data, up to
// 上限処理年月 (callers pass 最新処理年月).
void 処理年月リスト作成(const QString& 上限処理年月, QComboBox* リスト);
void 処理年月リスト作成(const QString& 上限処理年月, QListWidget* リスト);

// Appends the fiscal years; the list is not cleared first.
void 処理年度リスト作成(QComboBox* リスト);

// Sets the tool tip of an account box (a QLineEdit, a QComboBox or any
// widget with a "text" property) when its text names a fixed account of
// 処理区分; otherwise the tool tip stays as it was.
void 入力欄説明設定(const QString& 処理区分, QWidget* 入力欄);
