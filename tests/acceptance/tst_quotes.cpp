// A quote written from the real main window's menu: the header filled by
// keys alone, a product put on the first line by its barcode and one on the
// second through the product search, and the screen closed with the
// question about the unsaved quote answered. A quote of three lines saved,
// found again in the picker, reopened and handed over to a sale. A stored
// document with a customer reopened from the picker prints and goes on to
// a sale at once; a customer picked with F9 into it is an unsaved change.
// A quote handed over after a rate change sells at the new rate.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QTableWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/globals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/pdf_pages.h"

using namespace acceptance;

namespace {

void 書く(const QString& sql, const QVariantList& 値 = {}) { db::exec(共通接続, sql, 値); }

void 仕込み() {
  書く("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  書く("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) VALUES "
       "('100001', 'りんご', 300, 500, 550, '0001', 1, '4901234567894'), "
       "('100002', 'みかん', 200, 300, 330, '0001', 1, '4901234567801'), "
       "('100003', 'バナナ', 100, 150, 165, '0001', 1, '4901234567818')");
  書く("UPDATE MT_商品 SET かな名 = 品名, 登録年月 = '202601', 分類2ID = '0000', 分類3ID = '0000'");
  書く("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名) VALUES ('100001', 'ﾔﾏﾀﾞ', '山田')");
}

QString 焦点() {
  QWidget* f = QApplication::focusWidget();
  if (!f) return QStringLiteral("-");
  const QVariant i = f->property("index");
  return f->objectName() + (i.isValid() ? "(" + i.toString() + ")" : QString());
}

QString 文字(QWidget* w, const QString& 名前, int i = -1) {
  QWidget* c = i < 0 ? 部品(w, 名前) : 要素<QWidget>(w, 名前, i);
  if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
  if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
  return {};
}

// A document of the kind stored as the save writes it: customer 100001 山田
// with the reading given (one blank for none), two apples.
void 保存済み(const QString& 区分, const QString& 読み = QStringLiteral("ﾔﾏﾀﾞ")) {
  const bool 見積 = 区分 == "見積書";
  書く(QStringLiteral("INSERT INTO %1 (見積ID, 見積件名, 日付, 担当者ID, 顧客ID, 顧客名, かな名, 郵便番号, 電話番号, 住所, "
                      "受渡期日, 受渡場所, 取引方法, 有効期限, 処理年月) VALUES ('10000001', '春の見積', ?, 1, '100001', "
                      "'山田', ?, '  ', ' ', ' ', ' ', ' ', ' ', ' ', ?)")
           .arg(見積 ? "見積書TBL" : "仮納品書TBL"),
       {処理日付, 読み, 最新処理年月});
  書く(QStringLiteral("INSERT INTO %1 (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 商品メモ, 請求書用品名, "
                      "単位, 並順, 処理年月) VALUES ('10000001', '100001', 1000, 1100, 10, -2, -1, ' ', '食品： りんご', "
                      "' ', 0, ?)")
           .arg(見積 ? "見積書商品TBL" : "仮納品書商品TBL"),
       {最新処理年月});
}

// The stored document 10000001 brought back through the reopen button and
// the picker's first row.
void 再表示(QWidget* w) {
  待ち受け 選択("選択_見積書", [](QWidget*) { キー(Qt::Key_Return); });
  押す(部品<QAbstractButton>(w, "Com見積書参照"));
  QVERIFY(選択.済み());
  落ち着く();
  QCOMPARE(文字(w, "Lbl見積書ID"), "10000001");
}

QStringList 印字(店& shop) {
  QStringList out;
  for (const auto& r : shop.印刷(通常プリンター)->文字一覧()) out << r.文字列;
  return out;
}

}  // namespace

class TestQuotes : public QObject {
  Q_OBJECT
 private slots:
  void writeAQuoteByKeysAndCloseIt() {
    店 shop;
    仕込み();
    QStringList 道, 見出し, 一行目;
    QString 二行目;
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      QCOMPARE(w->windowTitle(), "見積書 作成");
      QCOMPARE(文字(w, "Txt年") + 文字(w, "Txt月") + 文字(w, "Txt日"), 文字(w, "Txt年") + 処理日付.mid(5, 2) + 処理日付.mid(8, 2));
      道 << 焦点();
      打つ("春の見積");
      キー(Qt::Key_Return);
      道 << 焦点();
      打つ("1");
      キー(Qt::Key_Return);
      道 << 焦点();
      打つ("山田");
      キー(Qt::Key_Return);
      道 << 焦点();
      for (int i = 0; i < 4; ++i) {
        キー(Qt::Key_Return);
        道 << 焦点();
      }
      打つ("4901234567894");
      キー(Qt::Key_Return);
      // the second line through the product search, its first row chosen
      QTest::mouseClick(要素(w, "Txt型式", 1), Qt::LeftButton);
      {
        待ち受け 検索("商品選択_全", [](QWidget* p) { 押す(部品<QAbstractButton>(p, "Com決定")); });
        キー(Qt::Key_F9);
        QVERIFY(検索.済み());
      }
      落ち着く();
      道 << 焦点();
      for (const char* n : {"Txt見積件名", "Txt担当者", "Lbl顧客コード", "Txt氏名", "Txt読み仮名"})
        見出し << 文字(w, QString::fromUtf8(n));
      for (const char* n : {"Lbl商品ID", "Txt型式", "Lbl売単価", "Txt入出庫数", "Txt税込額", "Txt課税率"})
        一行目 << 文字(w, QString::fromUtf8(n), 0);
      二行目 = 文字(w, "Lbl商品ID", 1);
      // Esc in the quantity box empties its line; in the product box it closes
      キー(Qt::Key_Escape);
      QCOMPARE(焦点(), "Txt型式(1)");
      キー(Qt::Key_Escape);
    });
    shop.メニュー("mnu見積書の作成");
    QVERIFY(見積.済み());
    QCOMPARE(道, (QStringList{"Txt見積件名", "Txt担当者", "Txt氏名", "Txt読み仮名", "Txt郵便番号", "Txt電話番号",
                              "Txt住所", "Txt型式(0)", "Txt入出庫数(1)"}));
    // the picker's first row: by code, or by name in Japanese order (バナナ before みかん and りんご)
    QVERIFY2(二行目 == "100001" || 二行目 == "100003", qPrintable(二行目));
    QCOMPARE(見出し, (QStringList{"春の見積", "担当者1", "100001", "山田", ""}));
    QCOMPARE(一行目, (QStringList{"100001", "りんご", "550", "1", "550", "10"}));
    QCOMPARE(shop.答え.新着(), QStringList{"入力中のデータは 保存されません。\r\rよろしいですか"});
    QVERIFY(!店::画面("見積書作成"));
    QCOMPARE(値("SELECT COUNT(*) FROM 見積書TBL").toInt(), 0);
  }

  // The line's breakdown comments open under the line, moved up as far as
  // the dialog's frame, title bar included, needs to stay on the desktop.
  void theBreakdownStaysOnTheDesktop() {
    店 shop;
    仕込み();
    QRect 枠, 域;
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      QTest::mouseClick(要素(w, "Txt型式", 0), Qt::LeftButton);
      打つ("4901234567894");
      キー(Qt::Key_Return);
      落ち着く();
      QCOMPARE(文字(w, "Lbl商品ID", 0), "100001");
      待ち受け 内訳("商品内訳コメント", [&](QWidget* d) {
        QPointer<QWidget> p(d);
        // the window manager's frame is known once it has framed the window
        QTRY_VERIFY(d->frameGeometry().top() < d->geometry().top());
        落ち着く();
        枠 = d->frameGeometry();
        域 = screen::作業領域(d->screen());
        キー(Qt::Key_Escape);
      });
      desktop_input::クリック(要素<QWidget>(w, "Lbl品種", 0));
      QTRY_VERIFY2(内訳.済み(), qPrintable(状況()));
      落ち着く();
      キー(Qt::Key_Escape);
    });
    shop.メニュー("mnu見積書の作成");
    QVERIFY(見積.済み());
    QVERIFY2(域.contains(枠), qPrintable(QString("frame %1,%2 %3x%4 on a desktop of %5x%6")
                                          .arg(枠.x()).arg(枠.y()).arg(枠.width()).arg(枠.height())
                                          .arg(域.width()).arg(域.height())));
  }

  void quoteSavedReopenedAndSold() {
    店 shop;
    仕込み();
    QString 番号, 再表示;
    QStringList 行一覧;
    bool 選んだ = false;
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      打つ("春の見積");
      キー(Qt::Key_Return);
      打つ("1");
      キー(Qt::Key_Return);
      打つ("山田");
      for (int i = 0; i < 5; ++i) キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txt型式(0)");
      for (const char* b : {"4901234567894", "4901234567801", "4901234567818"}) {
        打つ(b);
        キー(Qt::Key_Return);
      }
      QCOMPARE(焦点(), "Txt型式(3)");
      // three apples in boxes, the oranges at a marked tax-exclusive price
      入力(要素(w, "Txt入出庫数", 0), "3");
      QCOMPARE(焦点(), "Txt単位(0)");
      打つ("箱");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txt税込額(0)");
      入力(要素(w, "Txt税込額", 1), "*400", Qt::Key_Return);
      QCOMPARE(文字(w, "Txt税込額", 1), "440");
      QCOMPARE(文字(w, "Lbl税込合計"), "2,255");  // 1,650 + 440 + 165
      押す(部品<QAbstractButton>(w, "Com保存"));
      番号 = 文字(w, "Lbl見積書ID");
      // found again in the picker and reopened
      待ち受け 選択("選択_見積書", [&](QWidget* p) {
        auto* g = 部品<QTableWidget>(p, "MSFlexGrid6");
        選んだ = g && g->rowCount() == 1 && g->item(0, 5)->text() == "未処理";
        キー(Qt::Key_Return);
      });
      押す(部品<QAbstractButton>(w, "Com見積書参照"));
      QVERIFY(選択.済み());
      落ち着く();
      再表示 = 文字(w, "Lbl見積書ID");
      for (int i = 0; i < 3; ++i) 行一覧 << 文字(w, "Lbl商品ID", i) + "|" + 文字(w, "Txt入出庫数", i) + "|" + 文字(w, "Txt単位", i);
      押す(部品<QAbstractButton>(w, "Com売上編入"));
    });
    shop.メニュー("mnu見積書の作成");
    QVERIFY(見積.済み());
    QCOMPARE(番号, "10000001");
    QVERIFY(選んだ);
    QCOMPARE(再表示, "10000001");
    QCOMPARE(行一覧, (QStringList{"100001|3|箱", "100002|1|", "100003|1|"}));
    QCOMPARE(値("SELECT count(*) FROM 見積書商品TBL WHERE 見積ID = '10000001'").toInt(), 3);
    // the sale made from it, saved as a credit sale
    QTRY_VERIFY(店::画面("会計_仕入売上処理"));
    QWidget* slip = 店::画面("会計_仕入売上処理");
    落ち着く();
    QCOMPARE(文字(slip, "Lbl社氏名コード"), "100001");
    QCOMPARE(文字(slip, "Txt入出庫数", 0), "3");
    QPointer<QWidget> p(slip);
    入力(部品<QLineEdit>(slip, "Txt部門"), "1");
    要素(slip, "Txt型式", 3)->setFocus();
    キー(Qt::Key_End);
    キー(Qt::Key_Down);
    打つ("2050");
    キー(Qt::Key_End);
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY2_WITH_TIMEOUT(!p, qPrintable(shop.答え.本文一覧().join(" / ")), 10000);
    QCOMPARE(値("SELECT 売上完了済 FROM 見積書TBL WHERE 見積ID = '10000001'").toString(), "売上済み");
    QCOMPARE(値("SELECT count(*) FROM 主仕訳 WHERE 見積書ID = '10000001'").toInt(), 1);
    QCOMPARE(値("SELECT TOTAL(金額) FROM 仕訳帳 WHERE 貸借区分 = 1 AND 仕訳番号 = "
               "(SELECT 仕訳番号 FROM 主仕訳 WHERE 見積書ID = '10000001')").toDouble(), 2255.0);
    QVERIFY(不一致仕訳().isEmpty());
  }

  // A quote of yesterday at 10 %, 12 % in force from today: handed over to
  // a sale today, its two apples take today's rate on their tax-exclusive
  // 1,000, and the credit sale books the tax of 12 %.
  void quoteHandedOverAfterARateChange() {
    店 shop;
    仕込み();
    保存済み("見積書");
    const QString 今日 = 処理日付.left(10);
    const QString 昨日 = QDate::fromString(今日, "yyyy/MM/dd").addDays(-1).toString("yyyy/MM/dd");
    書く("UPDATE 見積書TBL SET 日付 = ?", {昨日});
    書く("INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (5, 0.12, ?, 1)", {今日});
    QString 見積の率;
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      再表示(w);
      見積の率 = 文字(w, "Txt課税率", 0);
      押す(部品<QAbstractButton>(w, "Com売上編入"));
    });
    shop.メニュー("mnu見積書の作成");
    QVERIFY(見積.済み());
    QCOMPARE(見積の率, "10");
    QTRY_VERIFY(店::画面("会計_仕入売上処理"));
    QWidget* slip = 店::画面("会計_仕入売上処理");
    落ち着く();
    QCOMPARE(文字(slip, "Txt課税率", 0) + "|" + 文字(slip, "Txt税抜額", 0) + "|" + 文字(slip, "Txt税込額", 0),
             "12|1,000|1,120");
    QPointer<QWidget> p(slip);
    入力(部品<QLineEdit>(slip, "Txt部門"), "1");
    要素(slip, "Txt型式", 1)->setFocus();
    キー(Qt::Key_End);
    キー(Qt::Key_Down);
    打つ("1000");
    キー(Qt::Key_End);
    QCOMPARE(文字(slip, "Txt税金額欄", 1), "120");
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY2_WITH_TIMEOUT(!p, qPrintable(shop.答え.本文一覧().join(" / ")), 10000);
    const QString 番号 = 値("SELECT 仕訳番号 FROM 主仕訳 WHERE 見積書ID = '10000001'").toString();
    QCOMPARE(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY rowid", {番号}),
             (QStringList{"1121|4112|1|1120", "4112|1121|-1|1000", "2115|1121|-1|120"}));
    QCOMPARE(行("SELECT 数量, 販売金額, 税込金額, 課税率 FROM 商品出納帳 WHERE 仕訳番号 = ?", {番号}),
             QStringList{"-2|1000|1120|12"});
    QVERIFY(不一致仕訳().isEmpty());
  }

  // A book whose sales start without tax, 12 % in force from the 15th of
  // the working month, a quote of the 5th: two apples at their class's 10 %
  // and an orange typed at 12 %. Handed over, the sale carries the quote's
  // tax; dated to the 10th and the 20th, the apples follow the date and the
  // orange keeps its 12 %.
  void quoteWithATypedRateHandedOverOnABookWithoutTaxByDefault() {
    店 shop;
    仕込み();
    保存済み("見積書");
    設定値書込み("売上の消費税計上既定値", "0");
    const QString 月 = 処理日付.left(8);
    書く("UPDATE 見積書TBL SET 日付 = ?", {月 + "05"});
    書く("INSERT INTO 見積書商品TBL (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 商品メモ, 請求書用品名, "
         "単位, 並順, 処理年月) VALUES ('10000001', '100002', 300, 336, 12, -1, -1, ' ', '食品： みかん', ' ', 1, ?)",
         {最新処理年月});
    書く("INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) VALUES (5, 0.12, ?, 1)", {月 + "15"});
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      再表示(w);
      押す(部品<QAbstractButton>(w, "Com売上編入"));
    });
    shop.メニュー("mnu見積書の作成");
    QVERIFY(見積.済み());
    QTRY_VERIFY(店::画面("会計_仕入売上処理"));
    QWidget* slip = 店::画面("会計_仕入売上処理");
    落ち着く();
    QVERIFY(部品<QCheckBox>(slip, "Check消費税計上")->isChecked());
    const auto 線 = [&](int i) {
      return 文字(slip, "Txt課税率", i) + "|" + 文字(slip, "Txt税抜額", i) + "|" + 文字(slip, "Txt税込額", i);
    };
    QCOMPARE(線(1), "12|300|336");
    QCOMPARE(線(0), 処理日付.mid(8, 2).toInt() < 15 ? "10|1,000|1,100" : "12|1,000|1,120");
    入力(部品<QLineEdit>(slip, "Txt日"), "10");
    QCOMPARE(線(0) + " " + 線(1), "10|1,000|1,100 12|300|336");
    入力(部品<QLineEdit>(slip, "Txt日"), "20");
    QCOMPARE(線(0) + " " + 線(1), "12|1,000|1,120 12|300|336");
    QPointer<QWidget> p(slip);
    入力(部品<QLineEdit>(slip, "Txt部門"), "1");
    desktop_input::クリック(要素<QLineEdit>(slip, "Txt金額欄", 1));
    打つ("1300");
    キー(Qt::Key_End);
    QCOMPARE(文字(slip, "Txt税金額欄", 1), "156");
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Com保存");
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY2_WITH_TIMEOUT(!p, qPrintable(shop.答え.本文一覧().join(" / ")), 10000);
    const QString 番号 = 値("SELECT 仕訳番号 FROM 主仕訳 WHERE 見積書ID = '10000001'").toString();
    QCOMPARE(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY rowid", {番号}),
             (QStringList{"1121|4112|1|1456", "4112|1121|-1|1300", "2115|1121|-1|156"}));
    QCOMPARE(行("SELECT 商品ID, 販売金額, 税込金額, 課税率 FROM 商品出納帳 WHERE 仕訳番号 = ? ORDER BY 並順", {番号}),
             (QStringList{"100001|1000|1120|12", "100002|300|336|12"}));
    QVERIFY(不一致仕訳().isEmpty());
  }

  // Reopened, a document whose customer has a reading moves the focus to
  // the month box, one without keeps it in the subject box; leaving either
  // unchanged for a command is no change, so the command goes on.
  void reopenedDocumentGoesOnAtOnce_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("focus");
    QTest::newRow("見積書 印刷") << "見積書" << "mnu見積書の作成" << "ﾔﾏﾀﾞ" << "Com印刷" << "見積書を印刷します"
                              << "Txt月";
    QTest::newRow("仮納品書 印刷") << "仮納品書" << "mnu仮納品積書の作成" << "ﾔﾏﾀﾞ" << "Com印刷"
                                << "納品書を印刷します" << "Txt月";
    QTest::newRow("見積書 売上処理へ") << "見積書" << "mnu見積書の作成" << "ﾔﾏﾀﾞ" << "Com売上編入"
                                   << "件名 [  春の見積  ] を\r\r売上処理に進めます。\r\r確認よろしいですか" << "Txt月";
    QTest::newRow("見積書 読み無し 印刷") << "見積書" << "mnu見積書の作成" << " " << "Com印刷" << "見積書を印刷します"
                                      << "Txt見積件名";
  }
  void reopenedDocumentGoesOnAtOnce() {
    QFETCH(QString, kind);
    QFETCH(QString, menu);
    QFETCH(QString, reading);
    QFETCH(QString, button);
    QFETCH(QString, question);
    QFETCH(QString, focus);
    店 shop;
    仕込み();
    保存済み(kind, reading);
    // the hand-over is not followed further here
    shop.答え.規則("売上処理に進めます", msgbox::vbNo);
    QString 焦点先, 変更;
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      再表示(w);
      焦点先 = 焦点();
      押す(部品<QAbstractButton>(w, button));
      変更 = 文字(w, "Lbl変更確認");
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    shop.メニュー(menu);
    QVERIFY(見積.済み());
    QCOMPARE(焦点先, focus);
    QCOMPARE(shop.答え.新着(), QStringList{question});
    QCOMPARE(変更, "");
    if (button == "Com印刷") {
      const QStringList 紙 = 印字(shop);
      QVERIFY2(紙.contains("春の見積") && 紙.join("").contains("山田  様"), qPrintable(紙.join(" / ")));
    }
  }

  // A stored quote of more goods lines than a page holds, printed once on
  // an A4 queue of the print server: one job, its pages on A4, as many as
  // the quote runs to (each page after the first is announced by the one
  // before it).
  void quotePrintedOnceIsOneJobOnA4() {
    if (!testsupport::印刷サーバー有り()) QSKIP("no print server (CUPS_SERVER): the quote's jobs cannot be counted");
    const 印刷サーバー店 所("quote");
    QVERIFY(所.ok());
    店& shop = 所.shop();
    const QString& A4 = 所.A4;
    仕込み();
    保存済み("見積書");
    for (int i = 1; i < 100; ++i)
      書く("INSERT INTO 見積書商品TBL (見積ID, 商品ID, 販売金額, 税込金額, 課税率, 数量, 貸借区分, 商品メモ, 請求書用品名, "
           "単位, 並順, 処理年月) VALUES ('10000001', '100002', 300, 330, 10, -1, -1, ' ', '食品： みかん', ' ', ?, ?)",
           {i, 最新処理年月});
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      再表示(w);
      押す(部品<QAbstractButton>(w, "Com印刷"));
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    shop.メニュー("mnu見積書の作成");
    QVERIFY(見積.済み());
    QCOMPARE(shop.答え.新着(), QStringList{"見積書を印刷します"});
    const QList<int> jobs = testsupport::ジョブ一覧(A4);
    QCOMPARE(jobs.size(), qsizetype(1));
    const QString 文書 = testsupport::ジョブ文書(jobs[0]);
    const QList<QSizeF> 頁 = testsupport::pdfinfo頁寸法(文書);
    QProcess 文字;
    文字.start("pdftotext", {"-layout", 文書, "-"});
    QVERIFY(文字.waitForFinished(30000));
    const QString 本文 = QString::fromUtf8(文字.readAllStandardOutput());
    QVERIFY2(本文.contains("春の見積"), qPrintable(本文.left(2000)));
    qInfo("quote: %lld job(s) on %s, %lld page(s), first %g x %g pt", qlonglong(jobs.size()), qPrintable(A4),
          qlonglong(頁.size()), 頁.value(0).width(), 頁.value(0).height());
    QVERIFY2(頁.size() >= 2, qPrintable(QString::number(頁.size())));
    QCOMPARE(頁.size(), 本文.count("次ページ") + 1);
    for (const QSizeF& s : 頁)
      QVERIFY2(testsupport::ほぼ同じ(s, QSizeF(595, 842)), qPrintable(QString("%1 x %2").arg(s.width()).arg(s.height())));
  }

  // Another customer picked with F9 into a saved quote is a change, also
  // when the name reads the same: print waits for the save, closing asks,
  // and the save and the print then carry the customer picked.
  void customerPickedWithF9IsAChange() {
    店 shop;
    仕込み();
    書く("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 新住所) VALUES ('000099', 'ﾔﾏﾀﾞｲﾁﾛｳ', '山田', '東京都千代田区1-1')");
    保存済み("見積書");
    shop.答え.規則("入力中のデータは 保存されません", msgbox::vbNo);
    QStringList 答え;
    QString 顧客;
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      再表示(w);
      押す(部品<QAbstractButton>(w, "Com保存"));
      QCOMPARE(文字(w, "Lbl変更確認"), "");
      shop.答え.新着();
      desktop_input::クリック(部品(w, "Txt氏名"));
      {
        // the first row of the list, the other 山田
        待ち受け 一覧("選択_マスター", [](QWidget* p) { 押す(部品<QAbstractButton>(p, "Com決定")); });
        キー(Qt::Key_F9);
        QVERIFY(一覧.済み());
      }
      落ち着く();
      顧客 = 文字(w, "Lbl顧客コード") + "|" + 文字(w, "Txt氏名") + "|" + 文字(w, "Txt住所");
      // the focus has gone on, and the name box's lookup button with it
      QVERIFY(!部品(w, "Com仕客参照")->isVisible());
      押す(部品<QAbstractButton>(w, "Com印刷"));
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
      答え = shop.答え.新着();
      QVERIFY(店::画面("見積書作成"));
      押す(部品<QAbstractButton>(w, "Com保存"));
      押す(部品<QAbstractButton>(w, "Com印刷"));
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    shop.メニュー("mnu見積書の作成");
    QVERIFY(見積.済み());
    QCOMPARE(顧客, "000099|山田|東京都千代田区1-1");
    QCOMPARE(答え, (QStringList{"先に保存して下さい", "入力中のデータは 保存されません。\r\rよろしいですか"}));
    QCOMPARE(値("SELECT 顧客ID || '|' || 住所 FROM 見積書TBL WHERE 見積ID = '10000001'").toString(),
             "000099|東京都千代田区1-1");
    QCOMPARE(shop.答え.新着().last(), "見積書を印刷します");
    const QString 紙 = 印字(shop).join("");
    QVERIFY2(紙.contains("東京都千代田区1-1"), qPrintable(紙));
  }

  // A product stored at 10 % (1,000 + 100) quoted after a change to 12 %:
  // scanned on one line and found by its name on another, it costs its
  // stored 1,100 on both, on screen and in the saved quote.
  void oneProductOnePriceByBarcodeAndByName() {
    店 shop;
    仕込み();
    書く("INSERT INTO MT_商品 (商品ID, 品名, かな名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード, 登録年月, "
         "分類2ID, 分類3ID) VALUES ('100004', 'なし', 'ﾅｼ', 600, 1000, 1100, '0001', 1, '4901234567825', '202601', "
         "'0000', '0000')");
    書く("INSERT INTO 消費税率TBL (税率ID, 税率, 施行年月日, 区分ID) "
         "SELECT MAX(税率ID) + 1, 0.12, ?, 1 FROM 消費税率TBL",
         {QDate::fromString(処理日付, "yyyy/MM/dd").addDays(-1).toString("yyyy/MM/dd")});
    QStringList 画面上;
    待ち受け 見積("見積書作成", [&](QWidget* w) {
      落ち着く();
      打つ("梨の見積");
      キー(Qt::Key_Return);
      打つ("1");
      キー(Qt::Key_Return);
      打つ("山田");
      for (int i = 0; i < 5; ++i) キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txt型式(0)");
      打つ("4901234567825");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txt型式(1)");
      // the box takes codes; Shift+F1 marks a name and lets the input method compose
      キー(Qt::Key_F1, Qt::ShiftModifier);
      打つ("なし");
      {
        待ち受け 検索("商品選択_全", [](QWidget* p) { 押す(部品<QAbstractButton>(p, "Com決定")); });
        キー(Qt::Key_Return);
        QVERIFY(検索.済み());
      }
      落ち着く();
      QCOMPARE(焦点(), "Txt入出庫数(1)");
      打つ("1");
      キー(Qt::Key_Return);
      for (int i = 0; i < 2; ++i)
        画面上 << 文字(w, "Lbl商品ID", i) + "|" + 文字(w, "Txt課税率", i) + "|" + 文字(w, "Lbl売単価", i) + "|" +
                      文字(w, "Txt税込額", i);
      画面上 << 文字(w, "Lbl税込合計");
      押す(部品<QAbstractButton>(w, "Com保存"));
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    shop.メニュー("mnu見積書の作成");
    QVERIFY(見積.済み());
    QCOMPARE(画面上, (QStringList{"100004|12|1,100|1,100", "100004|12|1,100|1,100", "2,200"}));
    QCOMPARE(値("SELECT group_concat(商品ID || '|' || CAST(税込金額 AS INTEGER) || '|' || CAST(課税率 AS INTEGER) || '|' || "
               "CAST(数量 AS INTEGER), ' / ') FROM "
               "(SELECT * FROM 見積書商品TBL WHERE 見積ID = '10000001' ORDER BY 並順)")
                 .toString(),
             "100004|1100|12|-1 / 100004|1100|12|-1");
  }
};

ACCEPTANCE_MAIN(TestQuotes)
#include "tst_quotes.moc"
