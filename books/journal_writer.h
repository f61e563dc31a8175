#pragma once
// Writing a journal's header and lines, the cost of goods spread over a
// sale's lines, and the report of a posting that failed.
#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>

#include "books/journal_lines.h"

namespace printing {
class キャンバス;
}

// The echo area: a picture box of the calling screen that shows each line
// as it is written. The screen brings it forward, places and shows it
// (1200 twips from the top, full width, 4800 high) and hides it again; the
// writer prints on its canvas.
struct 書込み表示先 {
  virtual ~書込み表示先() = default;
  virtual void 表示() = 0;  // forward, placed, shown, pending window events run
  virtual printing::キャンバス& 面() = 0;
  virtual void 隠す() = 0;
};

// The cost of slot k: for a sale (処理区分 "売上") 原価合計 spread over the
// debit slots 0, 2 and 4 by their amounts, whole yen, each copied to its
// credit partner, the remainder on the first slot that got any; 0 elsewhere.
void 売上原価配分(std::array<double, 仕訳行数>& 原価, double 原価合計, const 仕訳行配列& 行, const QString& 処理区分);

// A further column of the 主仕訳 row, written with it (a sale's quote
// links); 空で補う writes NULL as ''. 列 is the caller's own constant.
struct 主仕訳追加列 {
  QString 列;
  QVariant 値;
  bool 空で補う = false;
};

// Appends the 主仕訳 row and one 仕訳帳 row per slot with an account. An
// empty 伝票番号 becomes "*" and the last five digits of the number (the
// caller's variable too). The caller holds the transaction. 表示先, when
// given, echoes the lines.
void 仕訳データ書込み(const QString& 仕訳番号, const QString& 摘要文, QString& 伝票番号, const QString& 処理年月,
                      const QString& 日付, const 仕訳行配列& 行, int16_t 担当者, int16_t 部門1, double 原価合計,
                      const QString& 処理区分, 書込み表示先* 表示先 = nullptr, const QList<主仕訳追加列>& 追加列 = {});

// A posting that did not go through: the message with the failing step,
// the error number and text, and "[ エラー報告書 ]" on the default printer.
// Nothing was written, so the program goes on. A failure because another
// workstation holds the book only says so, with the step, and prints nothing.
// A full or read-only data folder is named with its cause; its report is
// printed once a run for each cause, and a report that could not be printed
// is said on the screen.
void 記録異常報告(const QString& 仕訳番号, int エラー番号, const QString& 場所, const QString& エラー内容);
QString 帳簿使用中文(const QString& 場所);
