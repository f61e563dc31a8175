#pragma once
// The book and the slip the save and reload tests start from.
#include <QApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>

#include "books/journal_lines.h"
#include "books/fixed_accounts.h"
#include "books/posting.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "counter/customer_display.h"
#include "counter/slip_state.h"
#include "counter/ui/slip_screen.h"
#include "platform/db.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"

namespace slip_test {

// A book on 2026/04/15 with one product (1,000 without tax, 1,100 with), a
// customer and a supplier, and no printing after a sale.
struct 保存環境 {
  testsupport::TempBooks books;
  testsupport::MsgResponder answers;
  保存環境() {
    年号表読込み();
    testsupport::月度設定("202601", "202604");
    編集可能月数 = 12;
    // the month before holds a journal, so the month guard lets April be saved
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 処理年月, 日付, 摘要文) VALUES ('09000001', '202603', '2026/03/31 09:00:00', '前月')");
    最新処理年月 = "202604";
    現在処理年月 = "202604";
    処理日付 = "2026/04/15";
    本機担当ID = 1;
    売上連続処理FLAG = 0;
    連続処理初回済み = 0;
    カスタマディスプレイ異常FLAG = 0;
    端末設定値書込み("納品書の発行既定値", "0");
    端末設定値書込み("レシートの発行既定値", "0");
    仕訳時計 = [] { return QDateTime(QDate(2026, 4, 15), QTime(10, 20, 30)); };
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) "
             "VALUES ('100001', 'りんご', 600, 1000, 1100, '0001', 1, '4901234567894')");
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層) VALUES ('100001', 'ﾔﾏﾀﾞ', '山田', ' ')");
    db::exec(共通接続, "INSERT INTO MT_仕入先台帳 (仕先ID, 仕先かな名, 会社名) VALUES ('300001', 'ｶﾌﾞｼｷ', '青果商店')");
    // the staff and department names the tests type
    db::exec(共通接続, "UPDATE 担当者 SET 担当者名 = '担当' WHERE 担当ID = 1");
    db::exec(共通接続, "UPDATE 部門A SET 部門名 = '本店' WHERE 部門ID = 1");
    固定科目ID設定();
    SlipScreen::窓口初期化();
    SlipScreen::支払窓口初期化();
  }
  ~保存環境() {
    仕訳時計 = nullptr;
    記帳工程通知 = nullptr;
    SlipScreen::窓口初期化();
    SlipScreen::支払窓口初期化();
  }
};

inline SlipScreen* 開く(const QString& 処理項目) {
  現在処理項目 = 処理項目;
  auto* s = new SlipScreen();
  s->setAttribute(Qt::WA_DeleteOnClose);
  QString mode = "通常入力";
  s->新規入力(処理項目, mode);
  s->activateWindow();
  if (!QTest::qWaitForWindowActive(s)) qWarning("slip screen not active");
  return s;
}

inline void 打つ(QWidget* w, const QString& 文) {
  for (QChar c : 文) QTest::keyClick(w, char(c.unicode()));
}

// Types into the box, then Enter.
inline void 入力(QLineEdit* e, const QString& 文) {
  e->setFocus();
  e->selectAll();
  打つ(e, 文);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// The staff and department the fixture's book names.
inline void 担当を入れる(SlipScreen* s) {
  s->Txt担当者->setText("担当");
  if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
}

// The product on goods line 0 by its barcode (one piece).
inline void りんご一つ(SlipScreen* s) { 入力(s->Txt型式[0], "4901234567894"); }

inline QStringList 行(const QString& sql) {
  QStringList out;
  db::Query q(共通接続, sql);
  while (q.next()) {
    QStringList r;
    for (int i = 0; i < q.columnCount(); ++i) r << q.value(i).toString();
    out << r.join('|');
  }
  return out;
}


// The journal of the slip saved on 2026/04/15.
inline QString 売上番号() {
  return db::scalar(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 日付 LIKE '2026/04/15%'").toString();
}

// A sale to the registered customer on the credit-sale row, ready to save.
inline SlipScreen* 掛売上伝票() {
  SlipScreen* s = 開く("売上");
  s->Txt担当者->setText("担当");
  if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
  s->社氏名読込み表示_売上仕入("100001");
  りんご一つ(s);
  入力(s->Txt金額欄[1], "1000");
  return s;
}

}  // namespace slip_test
