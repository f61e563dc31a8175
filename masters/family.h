#pragma once
// 顧客家族: up to ten family members of a customer, as the screen 顧客家族
// reads and writes them. A save replaces the rows it read by the filled
// records, in one transaction; rows beyond the ten read stay.
#include <QString>
#include <QVector>
#include <cstdint>

inline constexpr int 家族欄行数 = 10;

// One record of fixed-width texts (続柄ID 4, 名前 8, 生年月日 10, 職業 12,
// 勤務先 20, 備考 20); a value set through 設定 is cut or padded to its width.
struct 家族欄記録 {
  QString 続柄ID, 名前, 生年月日, 職業, 勤務先, 備考;
  // 続柄ID "0000", every other field blanks.
  static 家族欄記録 空();
  static 家族欄記録 設定(const QString& 続柄ID, const QString& 名前, const QString& 生年月日, const QString& 職業,
                         const QString& 勤務先, const QString& 備考);
};

// 1 when the record counts as filled (a relation other than blank/"0000",
// a name, birth date, occupation or workplace), 0 otherwise.
int16_t fun顧客家族有無点検(const QString& 続柄ID, const QString& 名前, const QString& 生年月日, const QString& 職業,
                           const QString& 勤務先);

// The customer's rows in the order saved, at most ten, into places 1..10
// of 行 (the rest blank); 氏名 from the register. false, with blank
// records, when the customer is not registered. 連番 gets the rows read.
bool 家族データー読込み(const QString& 顧客ID, QString& 氏名, QVector<家族欄記録>& 行, QVector<qint64>& 連番);

// Deletes the rows read (連番) and adds one row per filled record of
// places 1..10, in one transaction.
void 家族欄の保存(const QString& 顧客ID, const QVector<家族欄記録>& 行, const QVector<qint64>& 連番);
