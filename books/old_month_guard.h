#pragma once
// The guard every save and delete of an entry screen passes: refusals (the
// opening month, a month whose previous month holds no journal, months the
// editable range no longer reaches) and warnings (a month two or more back,
// an earlier fiscal year, a journal moved to another month). The engine
// decides and words the case; the dialog (books/ui/old_month_guard_dialog)
// shows it.
#include <QString>
#include <array>
#include <cstdint>

struct 月度監視判定 {
  enum class 種類 { 通過, 拒否, 警告 };
  種類 結果 = 種類::通過;
  QString 見出し;
  std::array<QString, 4> 行;
};

// A month as the guard names it: its first day as "gee年 mm月度".
QString 監視月表示(const QString& 処理年月);

// The refusals. 目的 "保存" for a save, anything else a delete; 仕訳番号 of
// the journal under correction, empty for a new slip.
月度監視判定 変更可否判定(const QString& 処理年月, int32_t 編集可能月数, const QString& 仕訳番号, const QString& 目的);
// The warnings before a save into 処理年月.
月度監視判定 以前の月度変更判定(const QString& 処理年月, const QString& 仕訳番号);
// The warning before the stored journal is deleted.
月度監視判定 以前の月度削除判定(const QString& 仕訳番号);
