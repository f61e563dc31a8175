#pragma once
// The book the invoice benches draw from: the big book with April 2026 as
// the month, goods P0.. of one class, and every fifth journal of the book on
// one of 2,000 other accounts, so that a customer's rows are found among
// many.
#include <QSqlQuery>

#include "bench/big_book.h"
#include "common/eras.h"
#include "common/globals.h"
#include "platform/printing.h"

// The big book of 仕訳数 journals, April 2026 as the month, and the
// receivable, tax and credit-sales accounts.
inline void 請求帳簿準備(int 仕訳数) {
  年号表読込み();
  大きな帳簿作成(仕訳数);
  最新処理年月 = "202604";
  現在処理年月 = "202604";
  売掛金科目ID = "1121";
  消費税科目ID = "2115";
  掛売上科目ID = "4112";
}

// The statements an invoice's rows are written with, in the caller's
// transaction.
struct 請求の行 {
  QSqlQuery 主{共通接続.database()}, 行{共通接続.database()}, 売{共通接続.database()}, 品{共通接続.database()};

  請求の行() {
    主.prepare("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '', ' ', ?)");
    行.prepare("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)");
    売.prepare("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, ?, '', ?)");
    品.prepare("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 税込金額, 貸借区分, 処理年月, 並順) "
               "VALUES (?, ?, -1, 100, 110, -1, ?, ?)");
  }

  // Goods P0 to P<最終> of the class 01.
  static void 商品作成(int 最終) {
    db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('01', 'ﾌﾞﾝ', '文具')");
    for (int g = 0; g <= 最終; ++g)
      db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES (?, ?, '01')",
               {QStringLiteral("P%1").arg(g), QStringLiteral("ノート %1 号").arg(g)});
  }

  // Other customers: every fifth journal of the book on one of 2,000
  // accounts, with 明細数 goods lines of P0.
  void 他の客(int 明細数) {
    db::Query q(共通接続, "SELECT 仕訳番号, 処理年月 FROM 主仕訳 WHERE 仕訳番号 >= '10000000'");
    int k = 0;
    while (q.next()) {
      if (k++ % 5) continue;
      const QString n = q.text(0), m = q.text(1);
      束ねて実行(売, {n, QString::number(110000 + k % 2000), m});
      for (int i = 1; i <= 明細数; ++i) 束ねて実行(品, {n, "P0", m, i});
    }
  }

  // A credit sale of 税抜 plus 税 to 顧客ID on 日 of April 2026; its goods
  // lines are the caller's.
  void 掛売上(const QString& 番号, const QString& 日, const QString& 顧客ID, int 税抜, int 税) {
    束ねて実行(主, {番号, 日, "202604"});
    束ねて実行(行, {番号, "1121", "4112", 1, 税抜 + 税, "202604"});
    束ねて実行(行, {番号, "4112", "1121", -1, 税抜, "202604"});
    束ねて実行(行, {番号, "2115", "1121", -1, 税, "202604"});
    束ねて実行(売, {番号, 顧客ID, "202604"});
  }
};

// A print target that keeps nothing: the run's reads, layout and text
// measuring without a record of its calls. Its paper and pixel are the
// recording target's, so that it is given the same pages.
struct 捨てる先 : printing::出力先 {
  QString 名前() const override { return {}; }
  printing::用紙寸法 寸法(const printing::用紙設定& s) const override { return printing::標準用紙(s, 240); }
  double 画素() const override { return 2.4; }
  void 文書開始(const printing::用紙設定&) override {}
  void 改頁(const printing::用紙設定&) override {}
  void 文書終了() override {}
  void 文書破棄() override {}
  void 消去(int) override {}
  void 文字(QPointF, const QString&, const printing::描画書式&) override {}
  void 縦文字(QPointF, const QString&, const printing::描画書式&) override {}
  void 線(QPointF, QPointF, const printing::描画書式&) override {}
  void 箱(QRectF, bool, const printing::描画書式&) override {}
  void 画像(QRectF, const QImage&, const printing::描画書式&) override {}
};
