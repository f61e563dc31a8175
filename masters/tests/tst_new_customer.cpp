/*
 * Exercises customer registration from both ends: the rule functions in 新規顧客 called directly on
 * plain field sets, and NewCustomerScreen driven by keys, clicks and its modal entry. Tests that
 * touch the books start with a 準備, which resets the shared globals and seeds known rows, and then
 * change whatever global they need before the screen or the check reads it. Expected IDs, visit
 * orders and capacities all count from those seeded rows. Modal cases arm their steps first and
 * only then call the blocking entry, so the lambda at the top of such a test runs later than the
 * lines below it. Results are read back from MT_顧客台帳, from the recorded messages and from the
 * focus.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "common/globals.h"
#include "common/ui/screen_registry.h"
#include "masters/new_customer.h"
#include "masters/ui/family_screen.h"
#include "masters/ui/new_customer_screen.h"
#include "masters/ui/postal_code_picker.h"
#include "masters/ui/screens.h"
#include "platform/db.h"
#include "platform/ui/control_array.h"
#include "tests/support/fixture.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

namespace {

// Appends a customer at the end of the visiting order: the subquery takes the highest 訪問順 plus
// one, or 1 in an empty table. The default postal code matters to postalCodeLookups, which expects
// 1000001 among the codes already in use. Tests also call this in mid-run to play another
// workstation.
void 顧客(const QString& ID, const QString& 氏名, const QString& かな, const QString& 郵便番号 = "1000001") {
  db::exec(共通接続,
           "INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 顧客かな名, 締日, 家族数, 担当ID, 地区ID, 郵便番号, 訪問順) "
           "VALUES (?, ?, ?, '05', '0', '1', '0', ?, (SELECT ifnull(MAX(訪問順), 0) + 1 FROM MT_顧客台帳))",
           {ID, 氏名, かな, 郵便番号});
}

// Reads one column of one customer as text. A column name cannot be bound to a placeholder, so 列
// is joined into the SQL and has to be a literal from the test; only the ID is bound.
QString 値(const QString& 列, const QString& ID) {
  return db::scalar(共通接続, "SELECT " + 列 + " FROM MT_顧客台帳 WHERE 顧客ID = ?", {ID}).toString();
}

// Tells a missing row (0) from a stored one (1), for the tests that must show that nothing was
// written.
int 行数(const QString& ID) {
  return db::scalar(共通接続, "SELECT COUNT(*) FROM MT_顧客台帳 WHERE 顧客ID = ?", {ID}).toInt();
}

// The starting state for a test. The members are built before the constructor body, so the books
// exist by the time the inserts run. Because the body sets 運用形態, 本機担当ID and 顧客最大登録数, a test that
// wants other values must assign them after declaring its 準備. The seed gives district 3, staff 2
// and customer 100005, which makes 100006 the next ID expected throughout, while code 9 stays
// unknown for both district and staff.
struct 準備 {
  testsupport::TempBooks books;
  testsupport::MsgResponder msg;
  準備() {
    運用形態 = "サーバー";
    本機担当ID = 0;
    顧客最大登録数 = 100;
    最新処理年月 = "202604";
    処理日付 = "2026/04/15";
    db::exec(共通接続, "INSERT INTO 地区TBL VALUES (3, '北区', 1, '1')");
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (2, '担当二', 2, '1')");
    顧客("100005", "五番", "ｺﾞﾊﾞﾝ");
  }
};

// A screen with a customer that passes every check.
void 記入(NewCustomerScreen& w, const QString& 氏名 = "新規 太郎", const QString& かな = "ｼﾝｷ ﾀﾛｳ") {
  // The name goes in before the reading because a change to the name can alter the reading; the
  // other way round, the reading given here might not survive.
  w.Txt氏名->setText(氏名);
  w.Txt読み仮名->setText(かな);
  w.Txt郵便番号->setText("100-0002");
  w.Txt番地->setText("北区一丁目");
  w.Txt電話番号->setText("03-1234-5678");
  w.Txt担当者->setText("2");
  w.Txt客層->setText("B");
}

// Runs 操作 on the screen once its modal loop is up and closes what a
// failing step leaves open, so the test ends.
void 開いたら(std::function<void(NewCustomerScreen*)> 操作) {
  // Has to be called before the modal entry, which does not return until the screen closes. What
  // 操作 captures by reference must therefore outlive that entry call.
  testsupport::開いたら残りは棄却<NewCustomerScreen>(std::move(操作));
}

}  // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row.
// A failing QCOMPARE or QVERIFY returns from the function it stands in, so inside a lambda it ends
// only the lambda.
class TestNewCustomer : public QObject {
  Q_OBJECT
 private slots:
  // Control codes for Enter, Backspace, paste and copy must pass, or the field could not be left
  // or edited. The rows for "." (46) and "/" (47) lie between "-" (45) and "0" (48), so a plain
  // range test from "-" to "9" would fail here.
  void phoneKeysAreFiltered_data() {
    QTest::addColumn<int>("キー");
    QTest::addColumn<int>("結果");
    QTest::newRow("Enter") << 13 << 13;
    QTest::newRow("BS") << 8 << 8;
    QTest::newRow("Ctrl+V") << 22 << 22;
    QTest::newRow("Ctrl+C") << 3 << 3;
    QTest::newRow("0") << int('0') << int('0');
    QTest::newRow("9") << int('9') << int('9');
    QTest::newRow("-") << int('-') << int('-');
    QTest::newRow(".") << int('.') << 0;
    QTest::newRow("/") << int('/') << 0;
    QTest::newRow("a") << int('a') << 0;
    QTest::newRow("blank") << int(' ') << 0;
  }
  // A refused key comes back as 0 and beeps exactly once; an accepted key comes back unchanged and
  // silent.
  void phoneKeysAreFiltered() {
    QFETCH(int, キー);
    QFETCH(int, 結果);
    testsupport::BeepCounter beeps;
    QCOMPARE(新規顧客::FUN数字キーのみ許可(キー), 結果);
    QCOMPARE(beeps.count, 結果 == 0 ? 1 : 0);
  }

  // The checks in their order: each row breaks one field of a valid
  // customer, and the first broken check is the one reported.
  void checksComeInOrder_data() {
    QTest::addColumn<QString>("欄名");
    QTest::addColumn<QString>("値");
    QTest::addColumn<QString>("本文");
    QTest::addColumn<QString>("焦点");
    QTest::addColumn<int>("アイコン");
    // The value is a single blank, so a name made only of spaces counts as missing.
    QTest::newRow("氏名なし") << "氏名" << " " << "氏名が 有りません" << "Txt氏名" << int(msgbox::vbCritical);
    QTest::newRow("読みなし") << "読み仮名" << "" << "読み仮名が 有りません\r\n\r\n(ｶﾅ小文字で 入力して下さい)"
                          << "Txt読み仮名" << int(msgbox::vbCritical);
    QTest::newRow("全角読み") << "読み仮名" << "シンキ" << "読み仮名は すべて ｶﾅ小文字で 入力して下さい" << "Txt読み仮名"
                          << int(msgbox::vbCritical);
    QTest::newRow("11桁") << "電話番号" << "090-1234-56789" << "電話番号は 10桁以内で 入力して下さい" << "Txt電話番号" << 0;
    QTest::newRow("電話文字") << "電話番号" << "03(1234)" << "電話番号は 数字 と [ - ] のみで 入力して下さい"
                          << "Txt電話番号" << 0;
    QTest::newRow("会社電話") << "会社電話" << "03 1234" << "会社の電話番号は 数字 と [ - ] のみで 入力して下さい"
                          << "Txt_会社電話" << 0;
    QTest::newRow("携帯") << "携帯電話" << "090a" << "携帯電番号は 数字 と [ - ] のみで 入力して下さい" << "Txt携帯電話" << 0;
    QTest::newRow("無い地区") << "地区" << "9" << "地区コードで 該当する地区が有りません" << "Txt地区" << 0;
    QTest::newRow("地区文字") << "地区" << "北" << "地区コードが間違っています" << "Txt地区" << 0;
    QTest::newRow("担当なし") << "担当者" << "" << "担当者がセットされてません" << "Txt担当者" << 0;
    QTest::newRow("無い担当") << "担当者" << "9" << "担当者コードが間違っています" << "Txt担当者" << 0;
    QTest::newRow("客層空") << "客層" << "" << "客層には ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい"
                        << "Txt客層" << 0;
    // The check refuses a lower-case tier outright. It is Enter on the screen that turns "b" into
    // "B", as enterWalksTheFields shows.
    QTest::newRow("客層小文字") << "客層" << "b" << "客層には ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい"
                          << "Txt客層" << 0;
    QTest::newRow("締日文字") << "請求締日" << "x" << "請求締日は数字で入力して下さい" << "Txt請求締日" << 0;
    QTest::newRow("締日32") << "請求締日" << "32" << "請求締日が間違っています" << "Txt請求締日" << 0;
    // "-1" parses as a number, so it gets the range message that 32 gets and not the one for
    // non-digits.
    QTest::newRow("締日-1") << "請求締日" << "-1" << "請求締日が間違っています" << "Txt請求締日" << 0;
  }
  void checksComeInOrder() {
    QFETCH(QString, 欄名);
    QFETCH(QString, 値);
    QFETCH(QString, 本文);
    QFETCH(QString, 焦点);
    QFETCH(int, アイコン);
    準備 p;
    // Filled by position: name, reading, three phones, district, staff, staff name, tier, closing
    // day. A new member in the middle of the struct would shift the values here and in the other
    // tests that build one.
    顧客入力欄 欄{"新規 太郎", "ｼﾝｷ ﾀﾛｳ", "03-1234-5678", "", "", "", "2", "担当二", "B", ""};
    // Runs parallel to 名: the position of 欄名 there selects the pointer here, so both lists need
    // the same order. A row whose name is not in 名 would give index -1 and write outside the
    // array.
    QString* 対象[] = {&欄.氏名, &欄.読み仮名, &欄.電話番号, &欄.会社電話, &欄.携帯電話, &欄.地区, &欄.担当者, &欄.客層, &欄.請求締日};
    const QStringList 名{"氏名", "読み仮名", "電話番号", "会社電話", "携帯電話", "地区", "担当者", "客層", "請求締日"};
    *対象[名.indexOf(欄名)] = 値;
    QString 先;
    QCOMPARE(新規顧客::FUN保存前点検("100006", 欄, 先), int16_t(1));
    // Comparing the whole list shows that checking stops at the first fault. It also guards the
    // next line, since first() is reached only when one message is there.
    QCOMPARE(p.msg.本文一覧(), QStringList{本文});
    QCOMPARE(p.msg.記録().first().アイコン(), アイコン);
    QCOMPARE(先, 焦点);
    // A reading refused for its width is still converted in place: "シンキ" is reported, yet the
    // field set then holds "ｼﾝｷ", ready for another try.
    if (欄名 == "読み仮名" && !値.isEmpty()) QCOMPARE(欄.読み仮名, QString("ｼﾝｷ"));
  }

  // What passes: a blank phone, district and closing day (which becomes
  // "00"), 10 digits with hyphens, a two-letter tier.
  void validCustomersPass_data() {
    QTest::addColumn<QString>("電話");
    QTest::addColumn<QString>("地区");
    QTest::addColumn<QString>("客層");
    QTest::addColumn<QString>("締日");
    QTest::addColumn<QString>("締日後");
    QTest::newRow("空欄") << "" << "" << "B" << "" << "00";
    // Hyphens do not count towards the limit: "03-1234-5678" has 12 characters but 10 digits.
    QTest::newRow("10桁") << "03-1234-5678" << "3" << "AB" << "31" << "31";
    // Only a blank closing day is rewritten by the check. "0" stays "0" here, although Enter on
    // the screen pads it to "00". A district of one blank passes as empty.
    QTest::newRow("締日0") << "0312345678" << " " << "Z" << "0" << "0";
  }
  void validCustomersPass() {
    QFETCH(QString, 電話);
    QFETCH(QString, 地区);
    QFETCH(QString, 客層);
    QFETCH(QString, 締日);
    QFETCH(QString, 締日後);
    準備 p;
    顧客入力欄 欄{"新規 太郎", "ｼﾝｷ ﾀﾛｳ", 電話, "", "", 地区, "2", "担当二", 客層, 締日};
    QString 先;
    QCOMPARE(新規顧客::FUN保存前点検("100006", 欄, 先), int16_t(0));
    QCOMPARE(p.msg.件数(), 0);
    QCOMPARE(欄.請求締日, 締日後);
  }

  // Another customer with the reading: asked; No stops on the reading, Yes
  // goes on. The customer's own row is not "another".
  void sameReadingAsks_data() {
    QTest::addColumn<QString>("ID");
    QTest::addColumn<int>("答え");
    QTest::addColumn<int>("結果");
    QTest::addColumn<bool>("問い");
    QTest::newRow("いいえ") << "100006" << int(msgbox::vbNo) << 1 << true;
    QTest::newRow("はい") << "100006" << int(msgbox::vbYes) << 0 << true;
    // 100005 is the seeded owner of the reading. The No is queued all the same: if the question
    // were wrongly asked, it would turn the result into 1.
    QTest::newRow("本人") << "100005" << int(msgbox::vbNo) << 0 << false;
  }
  void sameReadingAsks() {
    QFETCH(QString, ID);
    QFETCH(int, 答え);
    QFETCH(int, 結果);
    QFETCH(bool, 問い);
    準備 p;
    顧客入力欄 欄{"別の 五番", "ｺﾞﾊﾞﾝ", "", "", "", "", "2", "担当二", "B", ""};
    QString 先;
    // Answers are queued before the call because the question is asked and answered inside the
    // check.
    p.msg.答え({答え});
    QCOMPARE(int(新規顧客::FUN保存前点検(ID, 欄, 先)), 結果);
    QCOMPARE(p.msg.本文一覧(), 問い ? QStringList{"ｺﾞﾊﾞﾝ  は コード番号  100005 で 既に登録済みですが\r\nよろしいですか"}
                                 : QStringList{});
    QCOMPARE(先, 結果 ? QString("Txt読み仮名") : QString());
  }

  // On a client the staff is the workstation's, refused nowhere, and is
  // what the save stores whatever the record holds.
  void clientKeepsItsStaff() {
    準備 p;
    // Set after 準備, whose constructor has just put back server mode and staff 0.
    運用形態 = "クライアント";
    本機担当ID = 2;
    顧客入力欄 欄{"新規 太郎", "ｼﾝｷ ﾀﾛｳ", "", "", "", "", "", "", "B", ""};
    QString 先;
    QCOMPARE(新規顧客::FUN保存前点検("100006", 欄, 先), int16_t(0));
    // The staff fields went in blank, so both values come from the check itself: the ID from
    // 本機担当ID and the name from the 担当者 row with that ID.
    QCOMPARE(欄.担当者, QString("2"));
    QCOMPARE(欄.担当者名, QString("担当二"));
    顧客基本データー r;
    顧客基本データー変数消去(r);
    r.氏名 = "新規 太郎";
    // Deliberately differs from the workstation's staff 2, so the stored value shows which of the
    // two wins.
    r.担当ID = 1;
    QCOMPARE(新規顧客::登録(r, "100006", false), QString("100006"));
    QCOMPARE(値("担当ID", "100006"), QString("2"));
    // The mode is a global that outlives the test. If a comparison above fails, this line is
    // skipped, and the next 準備 restores the mode instead.
    運用形態 = "サーバー";
  }

  // The save: within the capacity a new row under the ID; an ID that another
  // workstation took meanwhile gives the next free one; a row this screen
  // stored is rewritten. Each save drops the all-customer list.
  void saveStoresUnderItsID() {
    準備 p;
    db::exec(共通接続, "CREATE TABLE 全顧客 (顧客ID TEXT)");
    顧客基本データー r;
    顧客基本データー変数消去(r);
    r.氏名 = "新規 太郎";
    r.読み = "ｼﾝｷ";
    QCOMPARE(新規顧客::登録(r, "100006", false), QString("100006"));
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM sqlite_master WHERE name = '全顧客'").toInt(), 0);
    // Two rows exist before this save, so the new one comes third in the visiting order.
    QCOMPARE(値("訪問順", "100006"), QString("3"));
    QCOMPARE(値("登録年月", "100006"), QString("202604"));
    QCOMPARE(値("締日", "100006"), QString("00"));
    r.氏名 = "他 次郎";
    // The flag is still false, so the existing 100006 counts as someone else's row and the save
    // moves on to 100007 rather than overwriting it.
    QCOMPARE(新規顧客::登録(r, "100006", false), QString("100007"));
    QCOMPARE(値("氏名", "100006"), QString("新規 太郎"));
    r.氏名 = "新規 太郎改";
    // With the flag true the same ID means the screen's own row: it is updated in place and keeps
    // visit order 3, even though 100007 has been added since.
    QCOMPARE(新規顧客::登録(r, "100006", true), QString("100006"));
    QCOMPARE(値("氏名", "100006"), QString("新規 太郎改"));
    QCOMPARE(値("訪問順", "100006"), QString("3"));
    QCOMPARE(p.msg.件数(), 0);
  }

  // At the capacity (the walk-in customer and a row stored early count)
  // nothing is written and "" comes back.
  void capacityRefuses_data() {
    QTest::addColumn<int>("容量");
    QTest::addColumn<QString>("結果");
    // Two customers are already on file, so a capacity of 2 leaves no room, while 3 admits exactly
    // one more.
    QTest::newRow("満杯") << 2 << "";
    QTest::newRow("一つ空き") << 3 << "100006";
  }
  void capacityRefuses() {
    QFETCH(int, 容量);
    QFETCH(QString, 結果);
    準備 p;
    顧客最大登録数 = int16_t(容量);
    顧客基本データー r;
    顧客基本データー変数消去(r);
    r.氏名 = "新規 太郎";
    QCOMPARE(新規顧客::登録(r, "100006", false), 結果);
    QCOMPARE(p.msg.本文一覧(), 結果.isEmpty() ? QStringList{"登録するｽﾍﾟｰｽがいっぱいになりました"} : QStringList{});
    QCOMPARE(行数("100006"), 結果.isEmpty() ? 0 : 1);
  }

  // ---- the screen

  void opensEmpty_data() {
    QTest::addColumn<QString>("形態");
    QTest::addColumn<bool>("担当有効");
    QTest::addColumn<QString>("担当");
    QTest::addColumn<QString>("担当名");
    QTest::newRow("サーバー") << "サーバー" << true << "" << "";
    QTest::newRow("クライアント") << "クライアント" << false << "2" << "担当二";
  }
  void opensEmpty() {
    QFETCH(QString, 形態);
    QFETCH(bool, 担当有効);
    QFETCH(QString, 担当);
    QFETCH(QString, 担当名);
    準備 p;
    運用形態 = 形態;
    // Staff 2 is set for both rows, so the server row also proves that the workstation's staff is
    // ignored there. The globals must be in place before the screen is built, because the fields
    // are checked straight after construction.
    本機担当ID = 2;
    NewCustomerScreen w;
    QCOMPARE(w.objectName(), QString("顧客_新規登録"));
    QCOMPARE(w.windowTitle(), QString("顧客 新規登録"));
    // The window is never shown in this test, so isVisible would be false for every child.
    // isVisibleTo asks whether the child would appear once the window did.
    QVERIFY(w.Lbl新規登録中->isVisibleTo(&w));
    QVERIFY(w.Lbl顧客コード表示->text().isEmpty());
    QCOMPARE(w.Txt担当者->isEnabled(), 担当有効);
    QCOMPARE(w.Txt担当者->text(), 担当);
    QCOMPARE(w.Lbl担当者->text(), 担当名);
    QVERIFY(!w.Frameポイント表示枠->isVisibleTo(&w));
    QVERIFY(w.Com顧客家族->isVisibleTo(&w) && w.Com顧客保有商品->isVisibleTo(&w));
    運用形態 = "サーバー";
  }

  // Enter walks the fields in order; the looked-up fields move only when
  // their value holds.
  void enterWalksTheFields_data() {
    QTest::addColumn<QString>("欄");
    QTest::addColumn<QString>("値");
    QTest::addColumn<QString>("次");
    QTest::addColumn<QString>("本文");
    QTest::addColumn<QString>("後");
    QTest::newRow("読み") << "Txt読み仮名" << "ｱ" << "Txt郵便番号" << "" << "ｱ";
    QTest::newRow("住所") << "Txt番地" << "北区" << "Txt地区" << "" << "北区";
    QTest::newRow("地区空") << "Txt地区" << "" << "Txt電話番号" << "" << "";
    QTest::newRow("地区有り") << "Txt地区" << "3" << "Txt電話番号" << "" << "3";
    // A failed lookup leaves both the focus and the typed text where they are, so the user can
    // correct the code.
    QTest::newRow("地区無し") << "Txt地区" << "9" << "Txt地区" << "9 の コードに 該当する 地区は 存在しません。" << "9";
    QTest::newRow("地区文字") << "Txt地区" << "x" << "Txt地区" << "地区コードで入力して下さい" << "x";
    QTest::newRow("電話") << "Txt電話番号" << "" << "Txt_会社電話" << "" << "";
    QTest::newRow("会社") << "Txt_会社電話" << "" << "Txt携帯電話" << "" << "";
    QTest::newRow("携帯") << "Txt携帯電話" << "" << "Txt電子メール" << "" << "";
    QTest::newRow("メール") << "Txt電子メール" << "" << "Txt担当者" << "" << "";
    QTest::newRow("担当空") << "Txt担当者" << "" << "Txt担当者" << "担当者コードで入力して下さい" << "";
    QTest::newRow("担当無し") << "Txt担当者" << "9" << "Txt担当者" << "9 の コードに 該当する 担当者は 存在しません。"
                          << "9";
    QTest::newRow("担当有り") << "Txt担当者" << "2" << "Txt客層" << "" << "2";
    QTest::newRow("客層小文字") << "Txt客層" << "b" << "Txt家族数" << "" << "B";
    QTest::newRow("客層空") << "Txt客層" << "" << "Txt客層"
                        << "ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい" << "";
    QTest::newRow("客層数字") << "Txt客層" << "1" << "Txt客層"
                          << "ｱﾙﾌｧﾍﾞｯﾄの大文字 A から Z までの　文字で入力して下さい" << "1";
    QTest::newRow("家族数") << "Txt家族数" << "3" << "Txt請求締日" << "" << "3";
    // A single digit is padded to two: "5" becomes "05". Zero and blank both end up as "00" and
    // move on, although the message for 32 speaks of 1 to 31.
    QTest::newRow("締日5") << "Txt請求締日" << "5" << "Txtメモ" << "" << "05";
    QTest::newRow("締日0") << "Txt請求締日" << "0" << "Txtメモ" << "" << "00";
    QTest::newRow("締日空") << "Txt請求締日" << "" << "Txtメモ" << "" << "00";
    QTest::newRow("締日32") << "Txt請求締日" << "32" << "Txt請求締日" << "１～３１までの数字で入力して下さい" << "32";
    QTest::newRow("締日-1") << "Txt請求締日" << "-1" << "Txt請求締日" << "１～３１までの数字で入力して下さい" << "-1";
    QTest::newRow("締日文字") << "Txt請求締日" << "x" << "Txt請求締日" << "数字で入力して下さい" << "x";
    QTest::newRow("メモ30全角") << "Txtメモ" << QString(30, QChar(u'あ')) << "Com保存" << "" << QString(30, QChar(u'あ'));
    // 40 half-width letters pass while 31 full-width ones are refused, so the limit depends on
    // width and is not a plain count of characters.
    QTest::newRow("メモ40半角") << "Txtメモ" << QString(40, 'a') << "Com保存" << "" << QString(40, 'a');
    QTest::newRow("メモ31全角") << "Txtメモ" << QString(31, QChar(u'あ')) << "Txtメモ" << "全角30文字以内で入力して下さい"
                            << QString(31, QChar(u'あ'));
    QTest::newRow("氏名31字") << "Txt氏名" << QString(31, QChar(u'山')) << "Txt氏名"
                          << "氏名の 文字数が多過ぎます 30文字以内にして下さい" << QString(31, QChar(u'山'));
    QTest::newRow("住所46字") << "Txt番地" << QString(46, QChar(u'町')) << "Txt番地"
                          << "住所番地の 文字数が多過ぎます 45文字以内にして下さい" << QString(46, QChar(u'町'));
  }
  void enterWalksTheFields() {
    QFETCH(QString, 欄);
    QFETCH(QString, 値);
    QFETCH(QString, 次);
    QFETCH(QString, 本文);
    QFETCH(QString, 後);
    準備 p;
    NewCustomerScreen w;
    w.show();
    // Keyboard focus needs an active window. Without this wait QApplication::focusWidget() could
    // be null when it is dereferenced below.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // The row names the field by its objectName, so a misspelt name gives a null pointer here.
    auto* e = w.findChild<QLineEdit*>(欄);
    e->setFocus();
    e->setText(値);
    QTest::keyClick(e, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget()->objectName(), 次);
    QCOMPARE(p.msg.本文一覧(), 本文.isEmpty() ? QStringList{} : QStringList{本文});
    QCOMPARE(e->text(), 後);
    w.reject();
  }

  // Latin letters typed into the name go into the reading too; Enter in the
  // name moves to the end of the reading; emptying the name empties it.
  void nameTypingFillsTheReading() {
    準備 p;
    NewCustomerScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Txt氏名->setFocus();
    QTest::keyClicks(w.Txt氏名, "Abc1");
    QCOMPARE(w.Txt読み仮名->text(), QString("Abc1"));
    QTest::keyClick(w.Txt氏名, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.Txt読み仮名);
    // The cursor stands after the four copied characters, so further typing extends the reading
    // instead of replacing it.
    QCOMPARE(w.Txt読み仮名->cursorPosition(), 4);
    w.Txt氏名->clear();
    QVERIFY(w.Txt読み仮名->text().isEmpty());
    w.reject();
  }

  // On a client, Enter in the e-mail field sets the workstation's staff
  // again and goes on to the tier.
  void clientSkipsTheStaff() {
    準備 p;
    運用形態 = "クライアント";
    本機担当ID = 2;
    NewCustomerScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // A different staff is put in first, so the 2 found afterwards must have been set by Enter.
    w.Txt担当者->setText("1");
    w.Txt電子メール->setFocus();
    QTest::keyClick(w.Txt電子メール, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.Txt客層);
    QCOMPARE(w.Txt担当者->text(), QString("2"));
    QCOMPARE(w.Lbl担当者->text(), QString("担当二"));
    w.reject();
    運用形態 = "サーバー";
  }

  // The filter seen from the keyboard: of "090-a1.2 3" the letter, the point and the blank are
  // dropped with one beep each, which leaves "090-123" and a count of 3.
  void phoneFieldsDropOtherKeys() {
    準備 p;
    testsupport::BeepCounter beeps;
    NewCustomerScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Txt携帯電話->setFocus();
    QTest::keyClicks(w.Txt携帯電話, "090-a1.2 3");
    QCOMPARE(w.Txt携帯電話->text(), QString("090-123"));
    QCOMPARE(beeps.count, 3);
    w.reject();
  }

  // Enter on an unchanged postal code goes to the address; a changed one
  // searches. The used-code list (right button) fills code and district.
  void postalCodeLookups() {
    準備 p;
    // The address row shares its code with customer 100005, so one pick can supply both the code
    // and the district text.
    db::exec(共通接続, "INSERT INTO MT_住所_ALL (郵便番号, 市区町, 町字) VALUES ('1000001', '千代田区', '千代田')");
    NewCustomerScreen w;
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.Txt郵便番号->setFocus();
    // The field is still as the screen opened it, so this is the unchanged case and no search
    // comes between.
    QTest::keyClick(w.Txt郵便番号, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w.Txt番地);
    bool 開いた = false;
    // Armed before the button is pressed, because the click on the entry has to happen while the
    // picker is open. 開いた later proves that it really came up.
    testsupport::開いたら残りは失敗<PostalCodePicker>(
        [](PostalCodePicker* d) { QTest::mouseClick((*d->Lbl郵番)[1], Qt::LeftButton); }, &開いた);
    QTest::mousePress(w.Com郵便番号検索, Qt::RightButton);
    QVERIFY(開いた);
    // The code is kept as seven digits and displayed with a hyphen: 1000001 becomes 100-0001.
    QCOMPARE(w.Txt郵便番号->text(), QString("100-0001"));
    QCOMPARE(w.Txt番地->text(), QString("千代田区 千代田"));
    // Asks the window for its own focus child, which does not depend on the window being active
    // again after the picker closes.
    QCOMPARE(w.focusWidget(), w.Txt番地);
    w.reject();
  }

  // Com保存: ID shown first, the checks, the question, the save; the screen
  // closes and Fun顧客新規登録 hands the ID back.
  void saveHandsBackTheID() {
    準備 p;
    QString 結果;
    開いたら([&](NewCustomerScreen* w) {
      記入(*w);
      // Eleven digits, one over the limit, so the first press gets as far as the checks and no
      // further.
      w->Txt電話番号->setText("03-1234-56789");
      w->Com保存->click();
      // The ID is already on display although the check failed: it is assigned before the checks
      // run.
      QCOMPARE(w->Lbl顧客コード表示->text(), QString("100006"));
      QVERIFY(w->isVisible());
      QCOMPARE(w->focusWidget(), w->Txt電話番号);
      w->Txt電話番号->setText("03-1234-5678");
      // No at the question leaves the screen open with its entries, and the next press asks again
      // under the same ID.
      p.msg.答え({msgbox::vbNo});
      w->Com保存->click();
      QVERIFY(w->isVisible());
      p.msg.答え({msgbox::vbYes});
      w->Com保存->click();
    });
    NewCustomerScreen w;
    結果 = w.Fun顧客新規登録();
    QCOMPARE(結果, QString("100006"));
    QCOMPARE(p.msg.本文一覧(), QStringList({"電話番号は 10桁以内で 入力して下さい",
                                           "コード番号 [100006 ] の　顧客基本データを登録します。",
                                           "コード番号 [100006 ] の　顧客基本データを登録します。"}));
    QCOMPARE(値("氏名", "100006"), QString("新規 太郎"));
    // One entry fills two columns: 電話番号 takes the digits alone and 電話番号2 the text as typed. The
    // postal code loses its hyphen as well.
    QCOMPARE(値("電話番号", "100006"), QString("0312345678"));
    QCOMPARE(値("電話番号2", "100006"), QString("03-1234-5678"));
    QCOMPARE(値("郵便番号", "100006"), QString("1000002"));
    QCOMPARE(値("担当ID", "100006"), QString("2"));
  }

  // The ID shown was taken by another workstation meanwhile: the customer is
  // stored under the next free one, the user is told, and that one comes back.
  void takenIdIsTold() {
    準備 p;
    開いたら([&](NewCustomerScreen* w) {
      記入(*w);
      // Answering No fixes 100006 on the screen without storing it, which opens the gap in which
      // the other workstation can take it.
      p.msg.答え({msgbox::vbNo});
      w->Com保存->click();
      QCOMPARE(w->Lbl顧客コード表示->text(), QString("100006"));
      顧客("100006", "他端末", "ﾀﾀﾝﾏﾂ");
      p.msg.答え({msgbox::vbYes});
      w->Com保存->click();
    });
    NewCustomerScreen w;
    QCOMPARE(w.Fun顧客新規登録(), QString("100007"));
    QCOMPARE(p.msg.本文一覧().last(),
             QString("コード [ 100006 ] は 他の端末で 登録されたので\r\rコード [ 100007 ] で 登録しました"));
    QCOMPARE(値("氏名", "100006"), QString("他端末"));
    QCOMPARE(値("氏名", "100007"), QString("新規 太郎"));
  }

  void cancelStoresNothing() {
    準備 p;
    開いたら([](NewCustomerScreen* w) {
      記入(*w);
      // The cancel button is pressed with the focus in a filled phone field, so leaving that field
      // must not raise a check or a question either.
      w->Txt電話番号->setFocus();
      QTest::mousePress(w->Comキャンセル, Qt::LeftButton);
    });
    NewCustomerScreen w;
    QCOMPARE(w.Fun顧客新規登録(), QString());
    QCOMPARE(行数("100006"), 0);
    QCOMPARE(p.msg.件数(), 0);
  }

  // At the capacity the save refuses and the screen stays open; the next
  // press keeps the ID shown.
  void capacityKeepsTheScreenOpen() {
    準備 p;
    顧客最大登録数 = 2;
    NewCustomerScreen w;
    // Shown without the modal entry, so the steps can follow in plain order and the result is read
    // from 登録顧客ID.
    w.show();
    記入(w);
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧().last(), QString("登録するｽﾍﾟｰｽがいっぱいになりました"));
    QVERIFY(w.isVisible());
    QCOMPARE(w.Lbl顧客コード表示->text(), QString("100006"));
    // A higher ID arrives between the two presses. The second save must still use the 100006
    // already displayed and not work out a new one.
    顧客("100009", "割込み", "ﾜﾘｺﾐ");
    顧客最大登録数 = 100;
    p.msg.答え({msgbox::vbYes});
    w.Com保存->click();
    QCOMPARE(p.msg.本文一覧().last(), QString("コード番号 [100006 ] の　顧客基本データを登録します。"));
    QCOMPARE(w.登録顧客ID, QString("100006"));
  }

  // The family button saves a new customer first: No stores nothing; Yes
  // stores it, keeps the all-customer list and hides the marker; a later
  // save rewrites the same row and drops the list; cancelling after the
  // early save keeps the row but hands back no customer.
  void familyButtonSavesEarly_data() {
    QTest::addColumn<bool>("保存で閉じる");
    QTest::newRow("保存") << true;
    QTest::newRow("キャンセル") << false;
  }
  void familyButtonSavesEarly() {
    QFETCH(bool, 保存で閉じる);
    準備 p;
    db::exec(共通接続, "CREATE TABLE 全顧客 (顧客ID TEXT)");
    // Reads the catalogue afresh at each call, so it can be asked both inside the modal steps and
    // after the screen has closed.
    const auto 一覧有り = [] {
      return db::scalar(共通接続, "SELECT COUNT(*) FROM sqlite_master WHERE name = '全顧客'").toInt() == 1;
    };
    開いたら([&](NewCustomerScreen* w) {
      記入(*w);
      p.msg.答え({msgbox::vbNo});
      w->Com顧客家族->click();
      QCOMPARE(p.msg.本文一覧().last(),
               QString("[ 家族欄 ] を　開く前に　\r\rコード番号 [ 100006 ] の　顧客基本データを　保存します。\r\r"));
      QCOMPARE(行数("100006"), 0);
      QVERIFY(w->Lbl新規登録中->isVisibleTo(w));
      // This local hides the helper function 顧客 for the rest of the lambda.
      QString 顧客;
      // A second modal screen on top of the first: armed before the click that opens it, it copies
      // the customer code and is then rejected, so control returns to the steps below.
      testsupport::開いたら残りは棄却<FamilyScreen>(
          [&](FamilyScreen* f) { 顧客 = f->findChild<QLabel*>("Lbl顧客コード")->text(); });
      p.msg.答え({msgbox::vbYes});
      w->Com顧客家族->click();
      QCOMPARE(顧客, QString("100006"));
      QCOMPARE(値("氏名", "100006"), QString("新規 太郎"));
      // The early save leaves the list in place, unlike a call to 登録 alone. The closing save drops
      // it, and cancelling leaves it there.
      QVERIFY(一覧有り());
      QVERIFY(!w->Lbl新規登録中->isVisibleTo(w));
      w->Txt氏名->setText("新規 太郎改");
      if (保存で閉じる) {
        p.msg.答え({msgbox::vbYes});
        w->Com保存->click();
      } else {
        w->Comキャンセル->click();
      }
    });
    // Comes before the steps above in running order, since they start only inside the entry call
    // below. The screens are thus registered by the time the family button is pressed.
    マスター画面登録();
    NewCustomerScreen w;
    QCOMPARE(w.Fun顧客新規登録(), 保存で閉じる ? QString("100006") : QString());
    // The name changed after the early save reaches the row only through the second save. After
    // cancelling, the row keeps the name it was first stored with.
    QCOMPARE(値("氏名", "100006"), 保存で閉じる ? QString("新規 太郎改") : QString("新規 太郎"));
    QCOMPARE(一覧有り(), !保存で閉じる);
    // The second save must recognise its own row. Treated as taken, 100006 would have led to a
    // duplicate customer under 100007.
    QCOMPARE(行数("100007"), 0);
  }

  // Callers reach the screen by its name: the registry gives the real
  // screen, whose entry answers through the meta-object as well.
  void registryHandsOffToTheSlip() {
    準備 p;
    マスター画面登録();
    // QPointer turns null if the widget is deleted, so the check after the call shows that the
    // screen outlives its own closing. The test owns it and deletes it at the end.
    QPointer<QWidget> s = screen_registry::作成("顧客_新規登録");
    QVERIFY(qobject_cast<NewCustomerScreen*>(s.data()));
    開いたら([&](NewCustomerScreen* w) {
      記入(*w);
      p.msg.答え({msgbox::vbYes});
      w->Com保存->click();
    });
    QString ID;
    // Blocks like the direct call, because the screen lives in the calling thread, and so the
    // return value is ready on the next line. The slot is found by its name at run time, so
    // renaming it would fail here and not in the build.
    QVERIFY(QMetaObject::invokeMethod(s, "registerCustomer", Q_RETURN_ARG(QString, ID)));
    QCOMPARE(ID, QString("100006"));
    QVERIFY(s);
    delete s.data();
  }
};

// The class is declared in a source file, so its moc output has to be included after it.
TRELMONT_TEST_MAIN(TestNewCustomer)
#include "tst_new_customer.moc"
