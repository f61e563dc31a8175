#pragma once
// What the quote entry tests share: opening the screen, typing into its boxes,
// and the stored quote tables as text to compare whole.
#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>
#include <memory>

#include "common/eras.h"
#include "common/globals.h"
#include "platform/db.h"
#include "print_forms/ui/quote_entry_screen.h"

namespace quote_entry_test {

// The working date 2026/04/15 in month 202604, class 0001 "食品" and staff
// member 3 "鈴木": what the screen tests' books start from.
inline void 画面の基本データ() {
  年号表読込み();
  最新処理年月 = "202604";
  現在処理年月 = "202604";
  処理日付 = "2026/04/15";
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  db::exec(共通接続, "INSERT INTO 担当者 VALUES (3, '鈴木', 3, '1')");
}

// The screen shown and active, ready for keys.
inline std::unique_ptr<QuoteEntryScreen> 開く(const QString& 区分 = "見積書") {
  auto s = std::make_unique<QuoteEntryScreen>();
  s->開始準備(区分);
  s->show();
  s->activateWindow();
  if (!QTest::qWaitForWindowActive(s.get())) qWarning("quote screen not active");
  return s;
}

// Focus into the box and its text replaced, as a paste would.
inline void 入力(QLineEdit* e, const QString& 文) {
  e->setFocus();
  e->setText(文);
}

inline void Enter(QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }

inline QWidget* 焦点() { return QApplication::focusWidget(); }

// Every row of the three quote tables, in stored order.
inline QString 表の中身() {
  QStringList out;
  for (const char* t : {"見積書TBL", "見積書商品TBL", "見積商品内訳メモ"}) {
    db::Query q(共通接続, QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(QString::fromUtf8(t)));
    while (q.next()) {
      QStringList f;
      for (int c = 0; c < q.columnCount(); ++c) f << q.value(c).toString();
      out << f.join("|");
    }
  }
  return out.join("\n");
}

}  // namespace quote_entry_test
