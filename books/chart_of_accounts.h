#pragma once
// The chart of accounts MT_勘定科目: the fixed table of the 25 account
// classes, the lookups the account screens share, and the checks and writes
// of the account editor and the new-account screen. Checks that refuse show
// their message themselves (platform/msgbox) and answer non-zero.
#include <QString>
#include <QStringList>
#include <array>

struct 勘定科目区分 {
  QString コード;  // "11" ... "91"
  QString 大区分;  // "貸借" / "損益"
  QString 中区分;  // trailing blanks kept
  QString 小区分;
};

inline constexpr int 勘定科目区分数 = 25;
// Index 1 to 25 hold the classes in their order; index 0 is empty.
const std::array<勘定科目区分, 勘定科目区分数 + 1>& 勘定科目区分表();

// Fills index 1 to 25 of each list with the class table (the lists grow to
// 26 entries when shorter); index 0 and further slots stay as they are, or
// empty when they had to be made.
void 勘定科目区分用データ(QStringList& 区分コード, QStringList& 大区分, QStringList& 中区分, QStringList& 小区分);
// 1-25 for a class code, -1 when no class has it.
int fun科目コード左2桁区分位置(const QString& 左2桁);
// Position (1 = first) of the account in code order, its name through 科目名;
// 0 and 科目名 untouched when there is none.
int Fun同科目有無点検(const QString& 科目ID, QString& 科目名);
// Minus the number of the 21 fixed-account codes the code equals; 0 for none.
int FUN固定科目点検(const QString& 科目ID);
// Every row of MT_勘定科目.
int FUN科目数();

// Account editor.
// A typed reading as stored: hiragana and full-width katakana become
// half-width katakana, full-width letters, digits and signs half width.
QString 科目かな名変換(const QString& 文字列);
// Journal lines on the account plus preset rows naming it in any of the
// fourteen account columns.
int FUNコード対照科目使用中点検(const QString& 科目ID);
// 1 after the message when refused, 0 when accepted.
int FUNかな名変更前点検(const QString& かな名);
int FUN漢字科目名変更前点検(const QString& 科目ID, const QString& 科目名);
// 1 and the other account's code when another code bears exactly the name;
// 0 otherwise.
int FUN同名漢字科目名点検(const QString& 科目ID, const QString& 科目名, QString& 他の科目ID);
void 科目かな名変更登録(const QString& 科目ID, const QString& かな名);
void 科目漢字名変更登録(const QString& 科目ID, const QString& 科目名);
// The delete of the editor with its refusals, question and end message.
// True when the account was deleted.
bool 科目削除(const QString& 選択科目ID);

// New account registration.
enum class 新規登録点検 { 良 = 0, コード = 1, かな名 = 2, 科目名 = 3, 上限 = 4 };
// The checks of a typed code on Enter; 0 when accepted, 1 after the message.
int FUN新規科目コード入力点検(const QString& 科目コード);
// The save checks; 科目コード is trimmed, 科目カナ名 converted to half-width
// katakana, 科目名 kept as typed.
新規登録点検 FUN登録前点検(QString& 科目コード, QString& 科目カナ名, QString& 科目名);
// The first account bearing exactly the name.
int FUN同名漢字科目名点検(const QString& 科目名, QString& 科目ID);
void ディスクに書込み(const QString& 科目コード, const QString& 科目カナ名, const QString& 科目名);
