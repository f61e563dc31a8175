#pragma once
// Keeping the era table 年号表 by hand: a new era registered before the
// platform calendar knows it, the current era corrected, or taken back
// again. The current era is the row that ends 9000/12/31; a new era ends it
// on the day before its own first day. The four standard eras (numbers 1 to
// 4) are never changed here, and the era arrays hold seven eras at most.
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace 年号保守 {

// "新規登録" registers the next era, "訂正書替" rewrites the current one.
enum class 区分 { 新規, 訂正 };

inline const QString 現行終了日 = QStringLiteral("9000/12/31");

// The highest era number the era arrays take (7).
int 最大年号番号();

// A row as the list shows it.
struct 年号表行 {
  int NO = 0;
  QString 記号;    // 年号名1
  QString 名;      // 年号名3
  QString 終了日;  // 終了西暦年月日 as "yyyy/mm/dd"
};
// Every row, by era number.
QList<年号表行> 年号表一覧();

// The era number and the five boxes for the mode: the next number and empty
// boxes for a new era; the current era with its first day for a
// correction. A table without a current era raises the no-current-row error.
struct 欄内容 {
  int NO = 0;
  QString 年号名, 記号, 年, 月, 日;
};
欄内容 欄内容取得(区分 モード);

// The box a refusal puts the focus back into.
enum class 入力欄 { なし, 年号名, 記号, 年, 月, 日 };
struct 拒否 {
  QString メッセージ;
  int 形式 = 0;  // message-box buttons and icon
  入力欄 欄 = 入力欄::なし;
};

// The checks of a registration in their order, FUN点検 last; nothing when
// the era may be written.
std::optional<拒否> 登録点検(区分 モード, int NO, const QString& 年号名, const QString& 記号, const QString& 年,
                              const QString& 月, const QString& 日);

// 0 when the era may be written, 1 with メッセージ set. A new era must not
// reuse a registered name or letter. In both modes the era before it keeps
// at least one day: the new first day must come two days or more after the
// end of the era before that one, or the eras would fall out of order.
int FUN点検(区分 モード, int NO, const QString& 年号名, const QString& 記号, const QDate& 開始日, QString& メッセージ);

// Writes era NO from its first day, in one transaction: the era before it
// ends the day before, era NO becomes the current era (added for a new
// era, rewritten for a correction). Name and letter are stored without
// surrounding blanks, the name's first character as the abbreviation. A
// first day that is no date raises std::invalid_argument.
void 保存(区分 モード, int NO, const QString& 年号名, const QString& 記号, const QDate& 開始日);

// 年号名3 of era NO; a missing row raises the no-current-row error.
QString 年号名取得(int NO);
// False for an era the platform calendar knows by its name: the platform
// would go on reading its dates, so it stays.
bool 削除可能(const QString& 年号名);
// Takes the current era NO back, in one transaction: its row goes and era
// NO - 1 is the current era again.
void 削除(int NO);

// A month or day box as it is left: numeric content as its last two digits
// with a leading zero ("5" -> "05"), anything else emptied.
QString 月日欄整形(const QString& 文字列);

}  // namespace 年号保守
