#pragma once
// The journal lines of a posting: 24 slots of five parallel arrays, built
// from the six account rows of an entry screen by its process kind.
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

constexpr int 仕訳行数 = 24;
constexpr int 科目行数 = 6;

struct 仕訳行配列 {
  std::array<QString, 仕訳行数> 科目ID;
  std::array<QString, 仕訳行数> 相手科目ID;
  std::array<int16_t, 仕訳行数> 貸借区分{};
  std::array<double, 仕訳行数> 金額{};
  std::array<QString, 仕訳行数> 税対応科目ID;

  // A slot with a blank account is no line.
  bool 行有り(int k) const { return !科目ID[k].trimmed().isEmpty(); }
};

// What an entry screen shows in its header and its six account rows, as
// typed (the screen hands its boxes' texts over, nothing is trimmed).
struct 画面仕訳入力 {
  QString 年, 月, 日;
  QString 伝票番号;
  QString 摘要文;
  std::array<QString, 科目行数> 金額欄;
  std::array<QString, 科目行数> 種別名;
  std::array<QString, 科目行数> 税金額欄;
};

// The clock a new journal takes its time of day from; tests set their own.
extern std::function<QDateTime()> 仕訳時計;

// "hh:nn:ss" of the stored journal's 日付, or of 仕訳時計 when there is none.
QString FUN仕訳時刻取得(const QString& 仕訳番号);

// Clears all 24 slots and fills them from the rows for 処理区分; 日付 is
// "yyyy/mm/dd hh:nn:ss" (the time kept from the stored journal 仕訳番号),
// 伝票番号 as typed, 摘要文 trimmed. A date that cannot be converted gives
// "ER" before the time, with the reason in 日付エラー文.
void 画面仕訳配列作成(const QString& 仕訳番号, const 画面仕訳入力& 画面, const QString& 処理区分, QString& 日付,
                      QString& 伝票番号, QString& 摘要文, 仕訳行配列& 行);

// The account of each row with an amount (FUN科目ID取得 of its name) and,
// for a sale, the counter account preset for it (FUN売上相手科目取得): each
// name looked up once, so that a posting reads them once for its lines and
// its checks.
struct 行の科目 {
  std::array<QString, 科目行数> 科目ID, 売上相手;
};
行の科目 行の科目取得(const 画面仕訳入力& 画面, const QString& 処理区分);

// 画面仕訳配列作成 with the rows' accounts looked up before.
void 画面仕訳配列作成(const QString& 仕訳番号, const 画面仕訳入力& 画面, const QString& 処理区分, const 行の科目& 科目,
                      QString& 日付, QString& 伝票番号, QString& 摘要文, 仕訳行配列& 行);
