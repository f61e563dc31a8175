// A credit sale on instalments through the real main window: the sale on
// the slip, its terms computed in the instalment window (24 payments with
// two bonus months) and stored with the journal; then a simulation and a
// new add-on rate from the menu, which store no contract.
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include "common/dates.h"
#include "common/globals.h"
#include "platform/db.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

const QString 伝票画面 = QStringLiteral("会計_仕入売上処理");
const QString 割賦画面 = QStringLiteral("会計_割賦入力");

void 書く(const QString& sql, const QVariantList& 値 = {}) { db::exec(共通接続, sql, 値); }

const QString テレビ = QStringLiteral("4901234567894");

void 仕込み() {
  書く("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0201', 'ﾃﾚﾋﾞ', 'テレビ')");
  書く("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) VALUES "
       "('200001', '液晶テレビ', 70000, 100000, 110000, '0201', 1, ?)",
       {テレビ});
  書く("INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層) VALUES ('100001', 'ﾔﾏﾀﾞ', '山田', ' ')");
}

QString 焦点() {
  QWidget* f = QApplication::focusWidget();
  if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
  if (!f) return QStringLiteral("-");
  const QVariant i = f->property("index");
  return f->objectName() + (i.isValid() ? "(" + i.toString() + ")" : QString());
}

// The month n months after the working month, "yyyy/mm".
QString 月後(int n) {
  const QDate d = QDate::fromString(処理日付.left(10), "yyyy/MM/dd").addMonths(n);
  return d.toString("yyyy/MM");
}

}  // namespace

class TestInstalments : public QObject {
  Q_OBJECT

 private slots:
  void creditSaleOnInstalmentsThenSimulationAndRate() {
    店 shop;
    仕込み();
    // The prompts after the save are answered No: owned goods, activities.
    shop.答え.規則("顧客台帳に記録しますか", msgbox::vbNo, true);
    shop.答え.新着();
    shop.メニュー("mnu売上処理");
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    QCOMPARE(焦点(), "Txt日");
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txt担当者");
    打つ("1");
    キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txtかな名");
    打つ("100001");
    キー(Qt::Key_Return);
    打つ(テレビ);
    キー(Qt::Key_Return);
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt金額欄(0)");
    キー(Qt::Key_Down);
    キー(Qt::Key_Down);
    QCOMPARE(要素(slip, "Txt種別名", 2)->text(), "割賦売上");
    打つ("100000");

    // The end of the payment rows opens the instalment window.
    bool 見た = false;
    待ち受け 割賦(割賦画面, [&](QWidget* w) {
      見た = true;
      落ち着く();
      QCOMPARE(部品<QLabel>(w, "Lblモード")->text(), "クレジット販売情報を 入力して下さい");
      QCOMPARE(焦点(), "Combo支払方式");
      QCOMPARE(部品<QLineEdit>(w, "Txt商品価格")->text(), "100,000");
      QCOMPARE(部品<QLineEdit>(w, "Txt消費税")->text(), "10,000");
      for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txt頭金");
      打つ("10000");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txt利率");
      入力(部品<QLineEdit>(w, "Txt支払回数"), "24");
      入力(部品<QLineEdit>(w, "Txtボーナス額"), "5000");
      入力(部品<QLineEdit>(w, "Txtボーナス月A"), "7");
      QCOMPARE(焦点(), "Txtボーナス月B");
      打つ("12");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txtメモ");
      キー(Qt::Key_F7);
      QCOMPARE(焦点(), "Com入力完了");
      QCOMPARE(部品<QLineEdit>(w, "Txt差引残高")->text(), "100,000");
      QCOMPARE(部品<QLineEdit>(w, "Txt初回金")->text(), "4,100");
      QCOMPARE(部品<QLineEdit>(w, "Txt月々支払額")->text(), "3,300");
      QCOMPARE(部品<QLineEdit>(w, "Txt賞与回数")->text(), "4");
      キー(Qt::Key_F12);
    });
    キー(Qt::Key_End);
    QVERIFY(見た);
    落ち着く();
    QCOMPARE(要素(slip, "Txt税金額欄", 2)->text(), "10,000");
    QCOMPARE(部品<QLabel>(slip, "Lbl割賦月々支払額")->text(), "3,300");
    QPointer<QWidget> p(slip);
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!p || !p->isVisible(), 10000);
    const QString 番号 = 値("SELECT MAX(仕訳番号) FROM 主仕訳").toString();
    QCOMPARE(行("SELECT 顧客ID, 分類1ID, 品名, 支払方式, 商品価格, 消費税, 頭金, 差引残高, 支払総額, 支払回数, 初回金, "
               "月々払い額, ボーナス額, 開始年月, 終了年月, ボーナス月A, ボーナス月B, 仕訳番号 FROM クレジット欄"),
             QStringList{"100001|0201|液晶テレビ|分割払い|100000|10000|10000|100000|100000|24|4100|3300|5000|" +
                         月後(2) + "|" + 月後(25) + "|7|12|" + 番号});

    // A simulation from the menu stores nothing.
    bool 模擬 = false;
    待ち受け 試算(割賦画面, [&](QWidget* w) {
      模擬 = true;
      落ち着く();
      QCOMPARE(部品<QLabel>(w, "Lblモード")->text(), "クレジット支払いの シミュレーションが 出来ます");
      QVERIFY(!部品<QAbstractButton>(w, "Com入力完了")->isVisible());
      入力(部品<QLineEdit>(w, "Txt商品価格"), "50000");
      入力(部品<QLineEdit>(w, "Txt支払回数"), "10");
      キー(Qt::Key_F7);
      QCOMPARE(部品<QLineEdit>(w, "Txt月々支払額")->text(), "5,500");
      キー(Qt::Key_Escape);
    });
    shop.メニュー("MNUクレジットシミュレーション");
    QVERIFY(模擬);
    QCOMPARE(行("SELECT COUNT(*) FROM クレジット欄"), QStringList{"1"});

    // A new add-on rate from the menu.
    bool 金利 = false;
    待ち受け 金利表("会計_割賦金利表", [&](QWidget* w) {
      金利 = true;
      落ち着く();
      QCOMPARE(焦点(), "Txt金利区分配列(0)");
      打つ("標準");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txt回数(1)");
      打つ("24");
      キー(Qt::Key_Return);
      打つ("12.5");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txtメモ(1)");
      キー(Qt::Key_Return);
      QCOMPARE(焦点(), "Txt回数(2)");
      キー(Qt::Key_Escape);
      Q_UNUSED(w);
    });
    shop.メニュー("mnuクレジット金利表編集");
    QVERIFY(金利);
    QCOMPARE(行("SELECT ID番号, 区分, 並順, メモ, 利率, 回数 FROM 金利表"), QStringList{"10001|標準|1| |12.5|24"});
  }

  // The terms finished with Enter on the highlighted OK, after the arrow
  // keys in the locked name box changed nothing; then the instalment amount
  // changed on the slip: the save asks for the terms again, they are
  // finished with Space, and the stored contract carries the new amount
  // with its own balance and schedule.
  void changedAmountAsksForTheTermsAgain() {
    店 shop;
    仕込み();
    const QString ケーブル = QStringLiteral("4901234567900");
    書く("INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0202', 'ｹｰﾌﾞﾙ', 'ケーブル類')");
    書く("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) VALUES "
         "('200002', 'HDMIケーブル', 700, 1000, 1100, '0202', 1, ?)",
         {ケーブル});
    shop.答え.規則("顧客台帳に記録しますか", msgbox::vbNo, true);
    shop.答え.新着();
    shop.メニュー("mnu売上処理");
    QWidget* slip = 店::画面(伝票画面);
    QVERIFY(slip);
    for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    打つ("1");
    キー(Qt::Key_Return);
    QCOMPARE(焦点(), "Txtかな名");
    打つ("100001");
    キー(Qt::Key_Return);
    打つ(テレビ);
    キー(Qt::Key_Return);
    打つ(ケーブル);
    キー(Qt::Key_Return);
    キー(Qt::Key_End);
    QCOMPARE(焦点(), "Txt金額欄(0)");
    キー(Qt::Key_Down);
    キー(Qt::Key_Down);
    QCOMPARE(要素(slip, "Txt種別名", 2)->text(), "割賦売上");
    打つ("101000");

    bool 見た = false;
    待ち受け 割賦(割賦画面, [&](QWidget* w) {
      見た = true;
      落ち着く();
      QCOMPARE(焦点(), "Combo支払方式");
      auto* 品名 = 部品<QComboBox>(w, "Comb品名");
      QCOMPARE(品名->count(), 2);
      desktop_input::クリック(品名->lineEdit());
      QCOMPARE(焦点(), "Comb品名");
      キー(Qt::Key_Down);
      キー(Qt::Key_Down);
      キー(Qt::Key_Up);
      QCOMPARE(品名->currentText(), "液晶テレビ");
      QCOMPARE(部品<QLineEdit>(w, "Txt分類1")->text(), "テレビ");
      入力(部品<QLineEdit>(w, "Txt支払回数"), "10");
      キー(Qt::Key_F7);
      QCOMPARE(焦点(), "Com入力完了");
      キー(Qt::Key_Return);
      QVERIFY(!w->isVisible());
    });
    キー(Qt::Key_End);
    QVERIFY(見た);
    落ち着く();
    QCOMPARE(部品<QLabel>(slip, "Lbl割賦月々支払額")->text(), "11,100");

    // Part of it paid in cash after all: 11,000 cash, 90,000 on instalments.
    入力(要素(slip, "Txt金額欄", 0), "11000", Qt::Key_unknown);
    入力(要素(slip, "Txt金額欄", 2), "90000", Qt::Key_unknown);
    bool 再び = false;
    待ち受け 再入力(割賦画面, [&](QWidget* w) {
      再び = true;
      落ち着く();
      QCOMPARE(部品<QLineEdit>(w, "Txt商品価格")->text(), "90,000");
      QCOMPARE(部品<QLineEdit>(w, "Txt消費税")->text(), "9,000");
      キー(Qt::Key_F7);
      QCOMPARE(焦点(), "Com入力完了");
      QCOMPARE(部品<QLineEdit>(w, "Txt差引残高")->text(), "99,000");
      キー(Qt::Key_Space);
      QVERIFY(!w->isVisible());
    });
    QPointer<QWidget> p(slip);
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QVERIFY(再び);
    QVERIFY2(shop.答え.新着().contains("クレジットの欄が未入力です"), qPrintable(状況()));
    QVERIFY(p && p->isVisible());
    落ち着く();
    QCOMPARE(部品<QLabel>(slip, "Lbl割賦月々支払額")->text(), "9,900");
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!p || !p->isVisible(), 10000);
    QCOMPARE(行("SELECT 品名, 分類1ID, 商品価格, 消費税, 差引残高, 支払総額, 支払回数, 初回金, 月々払い額 FROM クレジット欄"),
             QStringList{"液晶テレビ|0201|90000|9000|99000|99000|10|9900|9900"});
    // Every journal balances (the new book's opening journal has no lines yet).
    QStringList 不一致 = 不一致仕訳();
    不一致.removeAll("09999999");
    QCOMPARE(不一致, QStringList{});
  }
};

ACCEPTANCE_MAIN(TestInstalments)
#include "tst_instalments.moc"
