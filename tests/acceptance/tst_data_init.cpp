// A shop starts its books afresh: the initial setup's data initialisation
// with the customer register kept, back to the menu screen, and the first
// year's trial balance.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/globals.h"
#include "common/month_areas.h"
#include "common/month_totals.h"
#include "common/settings.h"
#include "platform/db.h"
#include "reports/ui/trial_balance_screen.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

// The initial setup's data initialisation from the menu bar: a start in
// April 2027 with a March closing, the customer register kept; the hub.
QWidget* 初期化する(店& shop) {
  shop.メニュー("mnu初期登録");
  QWidget* hub = 店::画面("初期設定メイン");
  if (!hub) return nullptr;
  {
    待ち受け 画面 = 待ち受け("初期_データー初期化", [](QWidget* w) {
      QCOMPARE(w->windowTitle(), QString("データーの初期化"));
      auto* 年 = 部品<QLineEdit>(w, "Txt開始年");
      入力(年, "2027");
      入力(部品<QLineEdit>(w, "Txt開始月"), "4");
      入力(部品<QLineEdit>(w, "Txt決算月"), "3", Qt::Key_Tab);
      入力(部品<QLineEdit>(w, "Txt決算日"), "31", Qt::Key_Tab);
      押す(部品<QCheckBox>(w, "Check顧客台帳"));
      QVERIFY(部品<QCheckBox>(w, "Check分類1")->isChecked());
      QCOMPARE(部品<QLabel>(w, "Label_MSG2")->text(), QString("2027/04/01 から   2028/03/31"));
      押す(部品<QAbstractButton>(w, "Com初期化実行"));
    });
    押す(部品<QAbstractButton>(hub, "Comデーター初期化"));
    if (!画面.済み()) return nullptr;
  }
  return hub;
}

}  // namespace

class DataInitAcceptance : public QObject {
  Q_OBJECT
 private slots:
  // A trial balance left open across the initialisation does not go on
  // showing the old book.
  void anOpenTrialBalanceFollowsTheBook() {
    店 shop;
    shop.メニュー("mnu試算表");
    QPointer<QWidget> tb = 店::画面("各_試算表");
    QVERIFY2(tb, qPrintable(状況()));
    const QString 前 = 部品<QComboBox>(tb, "Combo1")->currentText();
    shop.答え.新着();
    QVERIFY(初期化する(shop));
    落ち着く();
    QVERIFY2(!tb || 部品<QComboBox>(tb, "Combo1")->currentText() == "R 09年 04月",
             qPrintable(前 + " / " + 状況()));
  }

  void freshStartKeepingTheCustomers() {
    店 shop;
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名, 電話番号2) VALUES ('100001', '山田太郎', 'ﾔﾏﾀﾞ', '0312345678')");
    db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES ('10000000', ?, '売上', '1', ?)",
             {FUN月度最終日付(FUN最新処理年月()), FUN最新処理年月()});
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES ('10000000', '1111', 1, 500, ?)",
             {FUN最新処理年月()});
    db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 貸借区分, 金額, 処理年月) VALUES ('10000000', '4111', -1, 500, ?)",
             {FUN最新処理年月()});

    QWidget* hub = 初期化する(shop);
    QVERIFY(hub);
    const QStringList 文 = shop.答え.新着();
    QVERIFY2(文.size() == 3 && 文[0].startsWith("初期化を 開始します") && 文[1] == "本当によろしいですね ? " &&
                 文[2] == "データーの初期化完了",
             qPrintable(文.join("\n")));
    QVERIFY(!店::画面("初期_データー初期化"));
    // The hub shows the new first month.
    QCOMPARE(部品<QLabel>(hub, "Lbl月")->text(), QString("03"));
    QCOMPARE(FUN最初処理年月(), QString("202703"));
    QCOMPARE(最新処理年月, QString("202704"));
    // A March closing: the screen took the start month's year, and the
    // start month opens the business year 2027.
    QCOMPARE(FUN設定値読込み("年度設定方式"), QString("開始月の年"));
    QCOMPARE(行("SELECT 処理年月, 処理年度 FROM 各月度の締日税率年度 ORDER BY 処理年月"),
             QStringList({"202703|2026", "202704|2027"}));
    QCOMPARE(FUN年度開始年月("202704"), QString("202704"));
    QCOMPARE(行("SELECT 顧客ID FROM MT_顧客台帳 ORDER BY 顧客ID"), QStringList({"100000", "100001"}));
    QCOMPARE(行("SELECT count(*) FROM 仕訳帳 WHERE 仕訳番号 = '10000000' AND 金額 <> 0"), QStringList{"0"});
    QCOMPARE(行("SELECT 仕訳番号, 摘要文 FROM 主仕訳 WHERE 仕訳番号 = '09999999'"), QStringList{"09999999|繰越し額"});
    QCOMPARE(科目月計照合(共通接続), QStringList());
    QCOMPARE(商品月計照合(共通接続), QStringList());

    // Back to the menu screen.
    押す(部品<QAbstractButton>(hub, "Comキャンセル"));
    落ち着く();
    QVERIFY(shop.メニュー画面());
    QVERIFY(shop.メニュー画面()->isVisible());

    // The first year's trial balance: the start month, nothing posted yet.
    shop.メニュー("mnu試算表");
    auto* tb = qobject_cast<TrialBalanceScreen*>(店::画面("各_試算表"));
    QVERIFY2(tb, qPrintable(状況()));
    QCOMPARE(shop.答え.新着(), QStringList());
    QCOMPARE(部品<QComboBox>(tb, "Combo1")->currentText(), QString("R 09年 04月"));
    QStringList 総合計;
    for (const 試算表行& r : tb->画面行())
      if (r.文字列.contains("総 合 計")) 総合計 << r.文字列.simplified();
    QCOMPARE(総合計.size(), 1);
    押す(部品<QAbstractButton>(tb, "Comキャンセル"));
    落ち着く();
  }
};

ACCEPTANCE_MAIN(DataInitAcceptance)
#include "tst_data_init.moc"
