// Japanese typed as a shop types it: through ibus with the mozc engine, or
// fcitx5 with mozc (tests/acceptance/with_input_method.sh starts them),
// romaji converted and committed, on the real main window. A customer
// registered by name and reading, found again by a kana search typed in
// hiragana; a conversion left open when another box is clicked; a product
// registered with its price and bought on a slip; numbers typed with the
// input method on reach their boxes as digits. fcitx5 starts each new
// window with its input method off: the cases switch it on there, as a
// shop does, where they type Japanese.
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTableView>

#include "common/globals.h"
#include "platform/db.h"
#include "platform/receipt_device.h"
#include "platform/ui/grid.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"

using namespace acceptance;

// Pick lists are brace lists that leave the other fields at their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace {

// fcitx5's input method is off in every new window; ibus mostly keeps its
// state, but a new window's context can come up in direct input on a loaded
// machine, so the cases that type Japanese into a new window switch it on
// under both.
bool fcitx() { return qgetenv("QT_IM_MODULE") == "fcitx"; }

QString 焦点名() {
  QWidget* f = QApplication::focusWidget();
  if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
  return f ? f->objectName() : QString();
}

QString 焦点の文字() {
  auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  return e ? e->text() : QString();
}

// Romaji key by key, as the keyboard gives it (no Shift: mozc reads the
// letters itself, Caps Lock or not).
void ローマ字(const char* 綴り) {
  落ち着く();
  for (const char* c = 綴り; *c; ++c) desktop_input::入力方式へ文字(*c);
  落ち着く();
}

void 方式キー(Qt::Key k) {
  落ち着く();
  desktop_input::入力方式へ(k);
  落ち着く();
}

// Switches mozc on in the focused box, which takes Japanese: the switch key
// (fcitx5's trigger key Ctrl+Space toggles, a us keyboard having no
// 半角/全角 key; a letter that went in as it is says it was off), then a
// probe key that tells whether it composes now; its kana is taken
// out again. The key that switches gives nothing to wait for: the probe's
// answer follows it. mozc's server starts with the first key it is asked
// about, late on a loaded machine: until then the keys pass as they are, so
// the switch is tried again for a while.
bool 日本語入力オン() {
  for (int i = 0; i < 60; ++i) {
    if (i > 0) QTest::qWait(500);
    落ち着く();
    const QString 前 = 焦点の文字();
    if (fcitx()) {
      desktop_input::入力方式へ(Qt::Key_Space, false, Qt::ControlModifier);
    } else {
      // ibus gives a context made before its engine was set the default
      // keyboard: the engine is set again for the focused box.
      if (i % 4 == 1) QProcess::execute(QStringLiteral("ibus"), {QStringLiteral("engine"), QStringLiteral("mozc-jp")});
      desktop_input::入力方式へ(Qt::Key_Hiragana_Katakana, false);
    }
    if (desktop_input::入力方式へ文字('a') && desktop_input::最後の編集中() == "あ|") {
      // Backspace takes the probe's kana out of the pre-edit, or out of the
      // box where it was committed; unlike Escape it never closes a screen.
      desktop_input::入力方式へ(Qt::Key_Backspace);
      落ち着く();
      for (int k = 0; k < 4 && 焦点の文字() != 前; ++k) {
        QTest::qWait(200);
        if (焦点の文字() != 前) キー(Qt::Key_Backspace);
      }
      return 焦点の文字() == 前;
    }
    // The letter went in as it is: take it out and switch again.
    if (焦点の文字() != 前) キー(Qt::Key_Backspace);
  }
  return false;
}

// A product the pickers find: 林檎, bought at 8,000, sold at 10,000.
void 林檎を置く() {
  db::exec(共通接続, "INSERT INTO MT_分類1 (分類1ID, かな1名, 分類1名) VALUES ('0001', 'ｼｮｸﾋﾝ', '食品')");
  db::exec(共通接続,
           "INSERT INTO MT_商品 (商品ID, 品名, かな名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード, 登録年月, "
           "分類2ID, 分類3ID) VALUES ('100001', '林檎', 'ﾘﾝｺﾞ', 8000, 10000, 11000, '0001', 1, '4901234567894', "
           "'202601', '0000', '0000')");
}

// A slip from the menu screen's daily page (Key_1 a purchase, Key_2 a
// sale), its date gone through as it comes; null where it did not open on
// its date.
QWidget* 伝票の日付の先(Qt::Key 種類) {
  落ち着く();
  キー(Qt::Key_Escape);
  キー(Qt::Key_1);
  キー(種類);
  QWidget* slip = 店::画面("会計_仕入売上処理");
  if (!slip || 焦点名() != "Txt日") return nullptr;
  for (int i = 0; i < 3; ++i) キー(Qt::Key_Return);
  return slip;
}

// A sale from the menu screen's daily page, its header gone through to
// the first goods line: the date as it comes, staff and department 1, the
// walk-in customer.
QWidget* 売上伝票() {
  QWidget* slip = 伝票の日付の先(Qt::Key_2);
  if (!slip) return nullptr;
  // Staff, department and the customer's code typed with mozc on where it
  // was left on: full-width digits committed into the boxes are the codes.
  const auto 番号 = [](const char* 欄, const char* 数字) {
    if (焦点名() != 欄) return false;
    ローマ字(数字);
    if (焦点の文字() != 数字) 方式キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    return true;
  };
  if (!番号("Txt担当者", "1") || !番号("Txt部門", "1") || !番号("Txtかな名", "100000")) return nullptr;
  return slip;
}

// The first goods line's quantity, prices and amounts as the slip shows them.
QStringList 行の金額(QWidget* slip) {
  QStringList r;
  for (const char* 名 : {"Txt入出庫数", "TXT単価", "Txt税抜額", "Txt税込額"}) r << 要素(slip, 名, 0)->text();
  return r << 要素<QLabel>(slip, "Lbl売単価", 0)->text();
}

// A pick list that Return on the focused box opens: its only row holds
// these texts, its labels say the column and the condition searched where
// given, and 決定 takes the row.
struct 一覧の例 {
  QString 画面 = "選択_マスター";
  QString 表 = "MSFlexGrid6";
  QStringList 行の文字;
  QString 抽出列, 条件;
};

bool 一覧から選ぶ(const 一覧の例& 例) {
  待ち受け 一覧(例.画面, [&例](QWidget* w) {
    QTableView* t = 部品<FlexGrid>(w, 例.表)->table();
    QTRY_COMPARE(t->model()->rowCount(), 1);
    if (!例.抽出列.isNull()) QCOMPARE(部品<QLabel>(w, "Lb抽出列")->text(), 例.抽出列);
    if (!例.条件.isNull()) QCOMPARE(部品<QLabel>(w, "Lbl_条件MSG")->text(), 例.条件);
    QStringList 行の文字;
    for (int c = 0; c < t->model()->columnCount(); ++c) 行の文字 << t->model()->index(0, c).data().toString();
    for (const QString& 文字 : 例.行の文字) QVERIFY2(行の文字.contains(文字), qPrintable(行の文字.join('|')));
    押す(部品<QAbstractButton>(w, "Com決定"));
  });
  キー(Qt::Key_Return);
  return 一覧.済み();
}

}  // namespace

class TestJapaneseInput : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    const QByteArray なし = qgetenv("TRELMONT_NO_INPUT_METHOD");
    if (!なし.isEmpty()) QSKIP(qPrintable("no input method: " + QString::fromUtf8(なし)));
    if (qgetenv("QT_IM_MODULE") != "ibus" && !fcitx()) QSKIP("not run under tests/acceptance/with_input_method.sh");
  }

  // The card's kana search typed as romaji with the input method off, as
  // a new window starts under fcitx5: the keys arrive as letters and the
  // box reads them as the reading. First, before mozc is switched on
  // anywhere.
  void kanaSearchTypedAsRomajiWithTheInputMethodOff() {
    店 shop;
    db::exec(共通接続,
             "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 客層) VALUES ('100001', 'ｽｽﾞｷﾊﾅｺ', '鈴木　花子', ' ')");
    shop.メニュー("MNU顧客問合せ");
    QTRY_VERIFY(店::画面("顧客入力問合"));
    QWidget* card = 店::画面("顧客入力問合");
    QTRY_COMPARE(焦点名(), QString("Txtかな名"));
    打つ("suzuk");
    QCOMPARE(焦点の文字(), QString("ｽｽﾞk"));
    打つ("i");
    QCOMPARE(焦点の文字(), QString("ｽｽﾞｷ"));
    QVERIFY(一覧から選ぶ({.行の文字 = {"100001", "ｽｽﾞｷﾊﾅｺ"}}));
    落ち着く();
    QTRY_COMPARE(部品<QLineEdit>(card, "Txt氏名")->text(), QString("鈴木　花子"));
  }

  // A conversion left open in a sale's goods memo, then a click into the
  // quantity of the line, which takes no input method: the memo keeps it
  // once; the quantity, the price and the amounts stay as they were, and
  // nothing is asked. Then the cost mark with mozc still on. Early, while
  // ibus still types the header's codes as keys.
  void conversionLeftOpenThenAClickIntoTheQuantityThenTheCostMark() {
    店 shop;
    林檎を置く();
    QWidget* slip = 売上伝票();
    QVERIFY(slip);
    QCOMPARE(焦点名(), QString("Txt型式"));
    打つ("4901234567894");
    キー(Qt::Key_Return);
    落ち着く();
    QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100001"));
    const QStringList 前 = 行の金額(slip);
    QCOMPARE(前, (QStringList{"1", "8,000", "10,000", "11,000", "11,000"}));
    QLineEdit* メモ = 要素(slip, "Txt商品メモ", 0);
    QLineEdit* 数 = 要素(slip, "Txt入出庫数", 0);
    // The memo stands right of the view: reached from the quantity.
    desktop_input::クリック(数);
    QTRY_COMPARE(焦点名(), QString("Txt入出庫数"));
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点名(), QString("Txt商品メモ"));
    QCOMPARE(行の金額(slip), 前);
    shop.答え.新着();
    QVERIFY2(日本語入力オン(), "mozc did not switch on");
    ローマ字("oiwai");
    方式キー(Qt::Key_Space);
    const QString 変換中 = desktop_input::最後の編集中();
    QVERIFY2(変換中.endsWith('|') && 変換中.size() > 1, qPrintable(変換中));
    QCOMPARE(メモ->text(), QString());
    desktop_input::クリック(数);
    QTRY_COMPARE(焦点名(), QString("Txt入出庫数"));
    落ち着く();
    QCOMPARE(メモ->text(), 変換中.chopped(1));
    QCOMPARE(行の金額(slip), 前);
    QCOMPARE(shop.答え.新着(), QStringList());
    QVERIFY(!QApplication::activeModalWidget());

    // With mozc still on, the next lines' product box, which takes no input
    // method where barcodes are in use: the cost mark, typed as "\" or put
    // by Shift+F6, searches by purchase price.
    for (int 行 = 1; 行 <= 2; ++行) {
      desktop_input::クリック(要素(slip, "Txt型式", 行));
      QTRY_COMPARE(焦点名(), QString("Txt型式"));
      if (行 == 1) {
        ローマ字("\\8000");
      } else {
        キー(Qt::Key_F6, Qt::ShiftModifier);
        QCOMPARE(焦点の文字(), QString("\\"));
        ローマ字("8000");
      }
      QCOMPARE(焦点の文字(), QString("\\8000"));
      QVERIFY(一覧から選ぶ(
          {.画面 = "商品選択_全", .表 = "MSHFlexGrid1", .行の文字 = {"林檎"}, .抽出列 = "仕入単価", .条件 = "8000"}));
      落ち着く();
      QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 行)->text(), QString("100001"));
    }
    QCOMPARE(shop.答え.新着(), QStringList());
  }

  // A new customer by name and reading, the postal code, telephone and
  // class typed with mozc on; the card finds the customer again by the
  // reading typed in hiragana.
  void customerByNameAndKanaSearch() {
    店 shop;
    for (const char* 行 : {"1000001|東京都|千代田区|千代田"}) {
      const QStringList f = QString::fromUtf8(行).split('|');
      db::exec(共通接続,
               "INSERT INTO MT_住所_ALL (郵便番号, かな名1, かな名2, 府県名, 市区町, 町字) VALUES (?, ' ', ' ', ?, ?, ?)",
               {f[0], f[1], f[2], f[3]});
    }
    QString 読み, 氏名;
    {
      待ち受け 顧客 = 待ち受け("顧客_新規登録", [&](QWidget* w) {
        QTRY_COMPARE(焦点名(), QString("Txt氏名"));
        QVERIFY2(日本語入力オン(), "mozc did not switch on");
        // 山田, a blank, 太郎: each clause converted and committed.
        ローマ字("yamada");
        QCOMPARE(desktop_input::最後の編集中(), QString("やまだ|"));
        方式キー(Qt::Key_Space);
        方式キー(Qt::Key_Return);
        方式キー(Qt::Key_Space);
        ローマ字("tarou");
        方式キー(Qt::Key_Space);
        方式キー(Qt::Key_Return);
        氏名 = 部品<QLineEdit>(w, "Txt氏名")->text();
        読み = 部品<QLineEdit>(w, "Txt読み仮名")->text();
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt読み仮名"));
        キー(Qt::Key_Return);
        // The postal code takes no input method: the keys come as digits.
        QCOMPARE(焦点名(), QString("Txt郵便番号"));
        ローマ字("1000001");
        QCOMPARE(焦点の文字(), QString("1000001"));
        待ち受け 辞書 = 待ち受け("郵便番号辞書", [](QWidget* d) {
          QTableView* t = 部品<FlexGrid>(d, "MSHFlexGrid1")->table();
          QTRY_VERIFY(t->model()->rowCount() >= 1);
          QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualRect(t->model()->index(0, 3)).center());
        });
        キー(Qt::Key_Return);
        QVERIFY(辞書.済み());
        落ち着く();
        QCOMPARE(焦点名(), QString("Txt番地"));
        キー(Qt::Key_Return);
        キー(Qt::Key_Return);  // no district
        QCOMPARE(焦点名(), QString("Txt電話番号"));
        ローマ字("03-1234-5678");
        QCOMPARE(焦点の文字(), QString("03-1234-5678"));
        for (int i = 0; i < 4; ++i) キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt担当者"));
        ローマ字("1");
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt客層"));
        ローマ字("a");
        QCOMPARE(焦点の文字().toUpper(), QString("A"));
        押す(部品<QAbstractButton>(w, "Com保存"));
      });
      shop.メニュー("mnu顧客_新規登録");
      QVERIFY(顧客.済み());
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(氏名, QString("山田　太郎"));
    QCOMPARE(読み, QString("ﾔﾏﾀﾞﾀﾛｳ"));
    QCOMPARE(行("SELECT 氏名, 顧客かな名, 郵便番号, 電話番号, 電話番号2, 客層 FROM MT_顧客台帳 WHERE 顧客ID <> '100000'"),
             QStringList{"山田　太郎|ﾔﾏﾀﾞﾀﾛｳ|1000001|0312345678|03-1234-5678|A"});

    // The card's search box keeps the hiragana typed there as the
    // half-width katakana the readings are stored in.
    落ち着く();
    shop.メニュー("MNU顧客問合せ");
    QTRY_VERIFY(店::画面("顧客入力問合"));
    QWidget* card = 店::画面("顧客入力問合");
    QTRY_COMPARE(焦点名(), QString("Txtかな名"));
    QVERIFY2(日本語入力オン(), "mozc did not switch on in the card");
    ローマ字("yamada");
    方式キー(Qt::Key_Return);
    QCOMPARE(焦点の文字(), QString("ﾔﾏﾀﾞ"));
    // The pick list of the customers whose reading begins so.
    QVERIFY(一覧から選ぶ({.行の文字 = {"100001", "ﾔﾏﾀﾞﾀﾛｳ"}}));
    落ち着く();
    QTRY_COMPARE(部品<QLineEdit>(card, "Txt氏名")->text(), QString("山田　太郎"));
    QCOMPARE(部品<QLineEdit>(card, "Txt郵便番号")->text(), QString("100-0001"));
  }

  // A conversion left open in the memo box, then a click into the
  // telephone box, which takes no input method: the memo keeps what was
  // being converted, once, and the telephone box none of it, taking the
  // digits typed next.
  void conversionLeftOpenThenAClickIntoTheTelephoneBox() {
    店 shop;
    待ち受け 顧客 = 待ち受け("顧客_新規登録", [](QWidget* w) {
      QTRY_COMPARE(焦点名(), QString("Txt氏名"));
      auto* メモ = 部品<QLineEdit>(w, "Txtメモ");
      auto* 電話 = 部品<QLineEdit>(w, "Txt電話番号");
      desktop_input::クリック(メモ);
      QTRY_COMPARE(焦点名(), QString("Txtメモ"));
      QVERIFY2(日本語入力オン(), "mozc did not switch on");
      ローマ字("oiwai");
      方式キー(Qt::Key_Space);
      const QString 変換中 = desktop_input::最後の編集中();
      QVERIFY2(変換中.endsWith('|') && 変換中.size() > 1, qPrintable(変換中));
      QCOMPARE(メモ->text(), QString());
      desktop_input::クリック(電話);
      QTRY_COMPARE(焦点名(), QString("Txt電話番号"));
      落ち着く();
      QCOMPARE(電話->text(), QString());
      QCOMPARE(メモ->text(), 変換中.chopped(1));
      ローマ字("0312345678");
      QCOMPARE(電話->text(), QString("0312345678"));
      QCOMPARE(メモ->text(), 変換中.chopped(1));
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    shop.メニュー("mnu顧客_新規登録");
    QVERIFY(顧客.済み());
  }

  // A composition left open, then a click into another box that takes
  // Japanese: the text lands once, in the box it was composed in, and the
  // box clicked keeps what it had (ibus's mozc commits it again, late, into
  // the box clicked). The new customer's name, then its address; a row of
  // the schedule, then the next row; the sale's memo, then its name box.
  void compositionLeftOpenLandsOnceWhereverTheClickGoes_data() {
    QTest::addColumn<QString>("place");
    QTest::newRow("new customer's name, then the address") << "顧客";
    QTest::newRow("a row of the schedule, then the next") << "予定";
    QTest::newRow("the sale's memo, then the name box") << "売上";
  }
  void compositionLeftOpenLandsOnceWhereverTheClickGoes() {
    QFETCH(QString, place);
    店 shop;
    // Composes 綴り in 元 (converted where 変換), clicks 先; 元 then holds
    // what was being composed after 元の文, and 先 what it had.
    const auto 開いたまま移る = [](QLineEdit* 元, QLineEdit* 先, const char* 綴り, bool 変換) {
      const QString 元の文 = 元->text(), 先の文 = 先->text();
      QVERIFY2(日本語入力オン(), "mozc did not switch on");
      ローマ字(綴り);
      if (変換) 方式キー(Qt::Key_Space);
      const QString 編集中 = desktop_input::最後の編集中();
      QVERIFY2(編集中.endsWith('|') && 編集中.size() > 1, qPrintable(編集中));
      QCOMPARE(元->text(), 元の文);
      desktop_input::クリック(先);
      QTRY_COMPARE(QApplication::focusWidget(), 先);
      落ち着く();
      QCOMPARE(元->text(), 元の文 + 編集中.chopped(1));
      QCOMPARE(先->text(), 先の文);
    };
    if (place == "顧客") {
      QString 氏名;
      待ち受け 顧客 = 待ち受け("顧客_新規登録", [&](QWidget* w) {
        QTRY_COMPARE(焦点名(), QString("Txt氏名"));
        開いたまま移る(部品<QLineEdit>(w, "Txt氏名"), 部品<QLineEdit>(w, "Txt番地"), "yamada", true);
        if (QTest::currentTestFailed()) return;
        氏名 = 部品<QLineEdit>(w, "Txt氏名")->text();
        // The card saves with a staff member and a class, typed as keys.
        desktop_input::クリック(部品<QLineEdit>(w, "Txt担当者"));
        QTRY_COMPARE(焦点名(), QString("Txt担当者"));
        ローマ字("1");
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt客層"));
        ローマ字("a");
        押す(部品<QAbstractButton>(w, "Com保存"));
        QTRY_VERIFY2_WITH_TIMEOUT(!w->isVisible(), qPrintable(shop.答え.本文一覧().join(" / ")), 窓待ち上限);
      });
      shop.メニュー("mnu顧客_新規登録");
      QVERIFY(顧客.済み());
      QTRY_VERIFY(!QApplication::activeModalWidget());
      QCOMPARE(行("SELECT 氏名, trim(ifnull(新住所, '')) FROM MT_顧客台帳 WHERE 顧客ID <> '100000'"),
               QStringList{氏名 + "|"});
    } else if (place == "予定") {
      const QString 明日 = QDate::currentDate().addDays(1).toString("yyyy/MM/dd");
      QString 用件;
      待ち受け 予定表("予定カレンダー日々", [&](QWidget* s) {
        int 行 = -1;
        for (int i = 0; i < 90 && 行 < 0; ++i)
          if (要素(s, "Txt日付", i)->text() == 明日) 行 = i;
        QVERIFY(行 >= 0);
        desktop_input::クリック(要素(s, "Txt用件", 行));
        QTRY_COMPARE(焦点名(), QString("Txt用件"));
        開いたまま移る(要素(s, "Txt用件", 行), 要素(s, "Txt用件", 行 + 1), "buhin", true);
        if (QTest::currentTestFailed()) return;
        用件 = 要素(s, "Txt用件", 行)->text();
        押す(部品<QAbstractButton>(s, "Comキャンセル"));
      });
      shop.メニュー("mnu予定表編集");
      QVERIFY2(予定表.済み(), qPrintable(状況()));
      QCOMPARE(行("SELECT 年月日, 用件内訳 FROM 予定_日常 ORDER BY 年月日"), QStringList{明日 + "|" + 用件});
    } else {
      林檎を置く();
      QWidget* slip = 売上伝票();
      QVERIFY(slip);
      QTRY_COMPARE(焦点名(), QString("Txt型式"));
      打つ("4901234567894");
      キー(Qt::Key_Return);
      落ち着く();
      QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100001"));
      auto* 摘要 = 部品<QLineEdit>(slip, "Txt摘要文");
      desktop_input::クリック(摘要);
      QTRY_COMPARE(焦点名(), QString("Txt摘要文"));
      キー(Qt::Key_End);
      開いたまま移る(摘要, 部品<QLineEdit>(slip, "Txtかな名"), "yamada", false);
      if (QTest::currentTestFailed()) return;
      押す(部品<QAbstractButton>(slip, "Com保存"));
      QTRY_VERIFY2_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), qPrintable(shop.答え.本文一覧().join(" / ")), 窓待ち上限);
      // No customer was looked up under the memo's text: the sale is the walk-in customer's.
      QCOMPARE(行("SELECT DISTINCT 仕客ID FROM 商品出納帳"), QStringList{"100000"});
    }
  }

  // A product registered from a purchase slip with mozc on: its name in
  // kana, its reading kept half-width, its prices and the quantity typed as
  // digits; the slip saved with them.
  void productPriceAndQuantity() {
    店 shop;
    QWidget* slip = 伝票の日付の先(Qt::Key_1);
    QVERIFY(slip);
    QCOMPARE(焦点名(), QString("Txtかな名"));
    // The supplier's code typed with mozc on: full-width digits committed
    // into the kana search box are its digits.
    QVERIFY2(日本語入力オン(), "mozc did not switch on");
    ローマ字("200000");
    方式キー(Qt::Key_Return);
    QCOMPARE(焦点の文字(), QString("200000"));
    キー(Qt::Key_Return);
    落ち着く();
    QTRY_COMPARE(焦点名(), QString("Txt型式"));
    {
      待ち受け 登録 = 待ち受け("商品_マスター登録", [](QWidget*) {
        キー(Qt::Key_Return);  // 在庫管理する
        QTRY_COMPARE(焦点名(), QString("Txt商品種"));
        {
          // No class typed: the class list, its first row the class of none.
          待ち受け 品種 = 待ち受け("選択_マスター", [](QWidget* l) { 押す(部品<QAbstractButton>(l, "Com決定")); });
          キー(Qt::Key_Return);
          QVERIFY(品種.済み());
        }
        落ち着く();
        QTRY_COMPARE(焦点名(), QString("Txt型式"));
        QVERIFY2(日本語入力オン(), "mozc did not switch on in the product screen");
        ローマ字("ringo");
        方式キー(Qt::Key_Return);
        QCOMPARE(焦点の文字(), QString("りんご"));
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txtかな名"));
        // The name's reading came along in half-width katakana.
        QCOMPARE(焦点の文字(), QString("ﾘﾝｺﾞ"));
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt課税区分"));
        キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Txt仕入価格"));
        ローマ字("8000");
        QCOMPARE(焦点の文字(), QString("8000"));
        キー(Qt::Key_Return);
        ローマ字("12000");
        キー(Qt::Key_Return);
        for (int k = 0; k < 9 && 焦点名() != "Com保存"; ++k) キー(Qt::Key_Return);
        QCOMPARE(焦点名(), QString("Com保存"));
        キー(Qt::Key_Return);
      });
      キー(Qt::Key_F8);
      QVERIFY(登録.済み());
    }
    落ち着く();
    手前にある(slip);
    QCOMPARE(要素(slip, "TXT単価", 0)->text(), QString("8,000"));
    QCOMPARE(焦点名(), QString("Txt入出庫数"));
    ローマ字("2");
    QCOMPARE(焦点の文字(), QString("2"));
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(要素(slip, "TXT単価", 0)->text(), QString("8,000"));
    // The cash supplier pays in cash: its row holds the slip's amount.
    キー(Qt::Key_End);
    QCOMPARE(焦点名(), QString("Txt金額欄"));
    QCOMPARE(要素(slip, "Txt金額欄", 1)->text(), QString("16,000"));
    キー(Qt::Key_End);
    QCOMPARE(焦点名(), QString("Txt摘要文"));
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 窓待ち上限);
    QCOMPARE(行("SELECT 品名, かな名, 仕入単価, 売り価格 FROM MT_商品"), QStringList{"りんご|ﾘﾝｺﾞ|8000|12000"});
    QCOMPARE(行("SELECT m.数量, m.販売金額 FROM 商品出納帳 m JOIN MT_商品 p ON p.商品ID = m.商品ID"),
             QStringList{"2|16000"});
  }

  // Five scans with mozc on: into the purchase's product box, which takes
  // no input method where barcodes are in use, each finds the product; into
  // the sale's kana box, where mozc composes them and the scanner's Enter
  // only commits, each is refused with the warning and leaves nothing.
  void fiveScansWithMozcOn() {
    店 shop;
    林檎を置く();
    const char* 符号 = "4901234567894";
    QWidget* slip = 伝票の日付の先(Qt::Key_1);
    QVERIFY(slip);
    QCOMPARE(焦点名(), QString("Txtかな名"));
    QVERIFY2(日本語入力オン(), "mozc did not switch on");
    ローマ字("200000");
    方式キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QTRY_COMPARE(焦点名(), QString("Txt型式"));
    for (int n = 0; n < 5; ++n) {
      QVERIFY2(焦点名() == "Txt型式", qPrintable(焦点名()));
      ローマ字(符号);
      キー(Qt::Key_Return);
      落ち着く();
    }
    double 数 = 0;
    for (int i = 0; i < 30; ++i) {
      const QString id = 要素<QLabel>(slip, "Lbl商品ID", i)->text();
      QVERIFY2(id.isEmpty() || id == "100001", qPrintable(id));
      if (!id.isEmpty()) 数 += 要素(slip, "Txt入出庫数", i)->text().toDouble();
      QVERIFY2(要素(slip, "Txt型式", i)->text().size() < 13, qPrintable(要素(slip, "Txt型式", i)->text()));
    }
    QCOMPARE(数, 5.0);
    QCOMPARE(shop.答え.新着(), QStringList());
    押す(部品<QAbstractButton>(slip, "Comキャンセル"));
    QTRY_VERIFY_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), 窓待ち上限);
    shop.答え.新着();

    QWidget* sale = 伝票の日付の先(Qt::Key_2);
    QVERIFY(sale);
    QCOMPARE(焦点名(), QString("Txt担当者"));
    desktop_input::クリック(部品<QLineEdit>(sale, "Txtかな名"));
    QTRY_COMPARE(焦点名(), QString("Txtかな名"));
    QVERIFY2(日本語入力オン(), "mozc did not switch on in the kana box");
    const QString 警告 = "バーコード入力の場合は\r\r日本語入力モードを OFFにして下さい";
    for (int n = 0; n < 5; ++n) {
      ローマ字(符号);
      方式キー(Qt::Key_Return);
      QTRY_COMPARE_WITH_TIMEOUT(int(shop.答え.本文一覧().count(警告)), n + 1, 窓待ち上限);
      落ち着く();
      QCOMPARE(部品<QLineEdit>(sale, "Txtかな名")->text(), QString());
    }
  }

  // A conversion cancelled with Esc, twice, in the sale's memo, then a
  // click on 保存: the memo saved is what the box shows, without the
  // cancelled name (ibus's plugin would commit the hidden text as the focus
  // leaves).
  void aConversionCancelledWithEscIsNeverSaved() {
    店 shop;
    林檎を置く();
    QWidget* slip = 売上伝票();
    QVERIFY(slip);
    QTRY_COMPARE(焦点名(), QString("Txt型式"));
    打つ("4901234567894");
    キー(Qt::Key_Return);
    落ち着く();
    QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100001"));
    auto* 摘要 = 部品<QLineEdit>(slip, "Txt摘要文");
    const QString 前 = 摘要->text();
    QVERIFY2(前.startsWith("フリー客"), qPrintable(前));
    desktop_input::クリック(摘要);
    QTRY_COMPARE(焦点名(), QString("Txt摘要文"));
    キー(Qt::Key_End);
    QVERIFY2(日本語入力オン(), "mozc did not switch on");
    ローマ字("yamada");
    方式キー(Qt::Key_Space);
    QVERIFY2(desktop_input::最後の編集中().size() > 1, qPrintable(desktop_input::最後の編集中()));
    方式キー(Qt::Key_Escape);
    方式キー(Qt::Key_Escape);
    QCOMPARE(摘要->text(), 前);
    shop.答え.新着();
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY2_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), qPrintable(shop.答え.本文一覧().join(" / ")), 窓待ち上限);
    QCOMPARE(行("SELECT 摘要文 FROM 主仕訳 WHERE 仕訳番号 <> '09999999'"), QStringList{前});
  }

  // Staff and department codes typed with mozc on, as a shop that leaves
  // it on types them: the full-width digits it commits are the codes,
  // confirmed by Enter (staff 12) or left unconfirmed by a click into the
  // next box (department 2), and the sale books the staff and department
  // they name.
  void staffAndDepartmentCodesTypedWithMozcOn() {
    店 shop;
    林檎を置く();
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (12, '高橋', 12, '1')");
    QWidget* slip = 伝票の日付の先(Qt::Key_2);
    QVERIFY(slip);
    QCOMPARE(焦点名(), QString("Txt担当者"));
    QVERIFY2(日本語入力オン(), "mozc did not switch on");
    ローマ字("12");
    方式キー(Qt::Key_Return);
    QCOMPARE(焦点の文字(), QString("１２"));
    キー(Qt::Key_Return);
    QCOMPARE(shop.答え.新着(), QStringList());
    QCOMPARE(部品<QLineEdit>(slip, "Txt担当者")->text(), QString("高橋"));
    QCOMPARE(焦点名(), QString("Txt部門"));
    ローマ字("2");
    方式キー(Qt::Key_Return);
    QCOMPARE(焦点の文字(), QString("２"));
    desktop_input::クリック(部品<QLineEdit>(slip, "Txtかな名"));
    QTRY_COMPARE(焦点名(), QString("Txtかな名"));
    ローマ字("100000");
    if (焦点の文字() != "100000") 方式キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QTRY_COMPARE(焦点名(), QString("Txt型式"));
    打つ("4901234567894");
    キー(Qt::Key_Return);
    落ち着く();
    QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100001"));
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY2_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), qPrintable(shop.答え.本文一覧().join(" / ")), 窓待ち上限);
    QCOMPARE(行("SELECT DISTINCT 担当者 || '|' || 部門1 FROM 仕訳帳"), QStringList{"12|2"});
  }

  // A purchase-totals extraction with mozc left on from the list's name:
  // the amounts go into their boxes as the digits they are, the name as
  // mozc composed it.
  void purchaseTotalsWithMozcLeftOnFromTheName() {
    店 shop;
    const QString 月 = 最新処理年月, 日 = 最新処理年月.left(4) + "/" + 最新処理年月.mid(4) + "/15 10:00:00";
    db::exec(共通接続, "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 訪問順) VALUES ('100001', '山田太郎', 2), ('100002', '佐藤花子', 1)");
    const char* 売上[][3] = {{"00000901", "100001", "3000"}, {"00000902", "100002", "5000"}, {"00000903", "100001", "1200"}};
    for (const auto& r : 売上) {
      db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 処理年月) VALUES (?, ?, '', ?)", {r[0], 日, 月});
      db::exec(共通接続, "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, '4111', '1111', -1, ?, ?)",
               {r[0], r[2], 月});
      db::exec(共通接続,
               "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, ポイント数, 処理年月) "
               "VALUES (?, '', -1, ?, -1, ?, '1', ?)",
               {r[0], r[2], r[1], 月});
    }
    shop.メニュー("mnu顧客抽出");
    QWidget* s = 店::画面("顧客_抽出");
    QVERIFY2(s && s->isVisible(), qPrintable(状況()));
    押す(部品<QAbstractButton>(s, "Com新規抽出"));
    押す(部品<QAbstractButton>(s, "Option顧客台帳"));
    for (QRadioButton* b : s->findChildren<QRadioButton*>("Option項目"))
      if (b->text() == "お買上累計") 押す(b);
    desktop_input::クリック(部品<QLineEdit>(s, "TXT保存先"));
    QVERIFY2(日本語入力オン(), "mozc did not switch on in the list's name");
    ローマ字("ruikei");
    方式キー(Qt::Key_Return);
    QCOMPARE(焦点の文字(), QString("るいけい"));
    desktop_input::クリック(要素(s, "Text_0", 0));
    ローマ字("1000");
    キー(Qt::Key_Return);
    QCOMPARE(焦点名(), QString("Text_0"));
    ローマ字("5000");
    キー(Qt::Key_Return);
    QCOMPARE(焦点名(), QString("TXT保存先"));
    QCOMPARE(要素(s, "Text_0", 0)->text(), QString("1,000"));
    QCOMPARE(要素(s, "Text_0", 1)->text(), QString("5,000"));
    押す(部品<QAbstractButton>(s, "Com抽出開始"));
    QCOMPARE(shop.答え.新着(), QStringList{});
    QCOMPARE(行("SELECT 顧客ID, お買上累計, ポイント数, ID2 FROM るいけい ORDER BY ID2"),
             (QStringList{"100002|5000|1|1", "100001|4200|2|2"}));
  }

  // A sale typed with mozc on throughout: the starter's staff member by
  // name, its digit full-width as mozc commits it; the product by its
  // reading in hiragana after the name mark, which finds 林檎 by its kana
  // name. The sale books both.
  void staffNameAndProductReadingTypedWithMozcOn() {
    店 shop;
    林檎を置く();
    QWidget* slip = 伝票の日付の先(Qt::Key_2);
    QVERIFY(slip);
    QCOMPARE(焦点名(), QString("Txt担当者"));
    QVERIFY2(日本語入力オン(), "mozc did not switch on");
    ローマ字("tanntousya");
    方式キー(Qt::Key_Space);
    ローマ字("1");
    方式キー(Qt::Key_Return);
    QCOMPARE(焦点の文字(), QString("担当者１"));
    キー(Qt::Key_Return);
    QCOMPARE(shop.答え.新着(), QStringList());
    QCOMPARE(部品<QLineEdit>(slip, "Txt担当者")->text(), QString("担当者1"));
    QCOMPARE(焦点名(), QString("Txt部門"));
    ローマ字("1");
    方式キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QTRY_COMPARE(焦点名(), QString("Txtかな名"));
    ローマ字("100000");
    if (焦点の文字() != "100000") 方式キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QTRY_COMPARE(焦点名(), QString("Txt型式"));
    キー(Qt::Key_F1, Qt::ShiftModifier);
    QCOMPARE(焦点の文字(), QString("!"));
    QVERIFY2(日本語入力オン(), "mozc did not switch on in the product box");
    ローマ字("ringo");
    方式キー(Qt::Key_Return);
    QCOMPARE(焦点の文字(), QString("!りんご"));
    QVERIFY(一覧から選ぶ({.画面 = "商品選択_全",
                          .表 = "MSHFlexGrid1",
                          .行の文字 = {"林檎", "ﾘﾝｺﾞ"},
                          .抽出列 = "品名と かな名",
                          .条件 = "りんご"}));
    落ち着く();
    QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100001"));
    QCOMPARE(shop.答え.新着(), QStringList());
    QCOMPARE(焦点名(), QString("Txt入出庫数"));
    ローマ字("1");
    キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(行の金額(slip), (QStringList{"1", "8,000", "10,000", "11,000", "11,000"}));
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY2_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), qPrintable(shop.答え.本文一覧().join(" / ")), 窓待ち上限);
    QCOMPARE(行("SELECT DISTINCT 担当者 || '|' || 部門1 FROM 仕訳帳 WHERE 仕訳番号 <> '09999999'"), QStringList{"1|1"});
    QCOMPARE(行("SELECT 商品ID, 数量 FROM 商品出納帳"), QStringList{"100001|-1"});
  }

  // Cash counted in the change dialog (F11) with mozc left on from the
  // sale's kana box: the cash box takes no input method, so the digits go
  // in as they are typed, Enter shows the change and kicks the drawer on
  // the receipt printer, and the sale is booked as cash.
  void changeDialogTakesTheCashWithMozcOn() {
    店 shop;
    林檎を置く();
    // The drawer on the receipt printer, opened by the change dialog; the
    // printer's device a file the test reads back.
    const QString 機器 = shop.データフォルダ() + "receipt_printer.dev";
    const receipt_device::送り先解決 前の送り先 = receipt_device::送り先設定([機器](const QString& 名) {
      return 名 == レシートプリンター ? receipt_device::送り先{機器, {}} : receipt_device::送り先{};
    });
    const auto 戻す = qScopeGuard([&] { receipt_device::送り先設定(前の送り先); });
    const auto 一覧から = [](QComboBox* c, const QString& 文) {
      QVERIFY(c);
      const int i = c->findText(文);
      QVERIFY2(i >= 0, qPrintable(c->objectName() + " has no " + 文));
      QTest::mouseClick(c, Qt::LeftButton);
      QTRY_VERIFY_WITH_TIMEOUT(c->view()->isVisible(), 窓待ち上限);
      QTest::keyClick(c->view(), Qt::Key_Home);
      for (int k = 0; k < i; ++k) QTest::keyClick(c->view(), Qt::Key_Down);
      QTest::keyClick(c->view(), Qt::Key_Return);
      QTRY_COMPARE_WITH_TIMEOUT(c->currentText(), 文, 窓待ち上限);
    };
    const auto 印 = [](const QString& 名, QWidget* w) {
      auto* b = 部品<QAbstractButton>(w, 名);
      QVERIFY(b);
      if (!b->isChecked()) QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
      QVERIFY2(b->isChecked(), qPrintable(名));
    };
    待ち受け 印刷("設定_印刷設定", [&](QWidget* w) {
      一覧から(部品<QComboBox>(w, "Comboレシート"), レシートプリンター);
      押す(部品<QAbstractButton>(w, "Com保存"));
    });
    shop.メニュー("MNU印刷設定");
    QVERIFY(印刷.済み());
    待ち受け レシート("設定_レシート発行", [&](QWidget* w) {
      印("Check発行有無", w);  // the drawer's settings stand with the receipt's
      印("CheckドロワーOPEN", w);
      印("OptionDKD", w);
      押す(部品<QAbstractButton>(w, "Com保存"));
    });
    shop.メニュー("MNUレシート発行設定");
    QVERIFY(レシート.済み());
    shop.答え.新着();

    QWidget* slip = 伝票の日付の先(Qt::Key_2);
    QVERIFY(slip);
    QCOMPARE(焦点名(), QString("Txt担当者"));
    QVERIFY2(日本語入力オン(), "mozc did not switch on");
    ローマ字("1");
    方式キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点名(), QString("Txt部門"));
    ローマ字("1");
    方式キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QCOMPARE(焦点名(), QString("Txtかな名"));
    ローマ字("100000");
    if (焦点の文字() != "100000") 方式キー(Qt::Key_Return);
    キー(Qt::Key_Return);
    QTRY_COMPARE(焦点名(), QString("Txt型式"));
    打つ("4901234567894");
    キー(Qt::Key_Return);
    落ち着く();
    QCOMPARE(要素<QLabel>(slip, "Lbl商品ID", 0)->text(), QString("100001"));
    desktop_input::クリック(要素(slip, "Txt型式", 1));
    QTRY_COMPARE(焦点名(), QString("Txt型式"));

    QStringList 見た;
    QByteArray 開いた;
    待ち受け つり銭("会計_つり銭計算", [&](QWidget* d) {
      QCOMPARE(焦点名(), QString("Txt預り額"));
      // ibus keeps mozc on into the dialog's window; fcitx5 opens it off.
      ローマ字("12000");
      見た << 焦点の文字();
      キー(Qt::Key_Return);
      落ち着く();
      見た << 部品<QLineEdit>(d, "Txt預り額")->text() << 部品<QLabel>(d, "Lbl差額")->text();
      QFile f(機器);
      if (f.open(QIODevice::ReadOnly)) 開いた = f.readAll();
      QCOMPARE(焦点名(), QString("ComOK"));
      キー(Qt::Key_Return);
    });
    キー(Qt::Key_F11);
    QVERIFY(つり銭.済み());
    QCOMPARE(見た, (QStringList{"12,000 ", "12,000 ", "1,000 "}));
    QCOMPARE(開いた, QByteArray::fromHex("1b70003232"));
    QCOMPARE(shop.答え.新着(), QStringList());
    押す(部品<QAbstractButton>(slip, "Com保存"));
    QTRY_VERIFY2_WITH_TIMEOUT(!店::画面("会計_仕入売上処理"), qPrintable(shop.答え.本文一覧().join(" / ")), 窓待ち上限);
    QVERIFY2(shop.答え.本文一覧().join(" ").contains("現金売上"), qPrintable(shop.答え.本文一覧().join(" / ")));
    QCOMPARE(行("SELECT 科目ID, 相手科目ID, 金額 FROM 仕訳帳 WHERE 仕訳番号 <> '09999999' AND 貸借区分 = 1"),
             QStringList{"1111|4111|11000"});
    QStringList 不均衡 = 不一致仕訳();
    不均衡.removeAll("09999999");
    QCOMPARE(不均衡, QStringList());
  }
};

ACCEPTANCE_MAIN(TestJapaneseInput)
#include "tst_japanese_input.moc"
