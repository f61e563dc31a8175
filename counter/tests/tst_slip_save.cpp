/*
 * Tests how a sale or purchase slip is worked out, checked and booked. The first group calls the
 * tax, totals, clash and confirmation functions directly with plain values; the rest fill in a
 * SlipScreen through its widgets, press 保存 and read the journal, goods and ledger tables back by
 * the new journal number. Those tests build 保存環境 before opening a slip, and where messages matter
 * they clear the recorded ones just before the press. Books, date globals and the hooks for
 * posting steps, instalment entry and the retained-earnings display are shared by the whole
 * process, so a hook has to be set before the save it watches.
 */
#include <QtTest>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "books/fixed_accounts.h"
#include "books/posting.h"
#include "books/retained_earnings.h"
#include "tests/support/book_lock.h"
#include "books/tests/posting_support.h"
#include "common/date_boxes.h"
#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "counter/customer_display.h"
#include "counter/slip_payments.h"
#include "counter/slip_save.h"
#include "counter/ui/change_dialog.h"
#include "counter/ui/slip_screen.h"
#include "masters/ui/product_master_screen.h"
#include "platform/db.h"
#include "platform/printing.h"
#include "tests/support/slip_save_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;
using testsupport::TempBooks;

using namespace slip_test;

namespace {

// The message among those recorded that holds every one of the pieces.
QString 含む文(const MsgResponder& r, const QStringList& 片) {
  // Messages are tried in the order they were recorded and the first match wins. With no match the
  // result is a null string, which the caller tests with isEmpty(); an empty list of pieces would
  // match the first message whatever it says.
  for (const QString& 文 : r.本文一覧()) {
    bool 全部 = true;
    for (const QString& p : 片) 全部 = 全部 && 文.contains(p);
    if (全部) return 文;
  }
  return {};
}

// A slip with its staff, department and trading partner, and one apple on it.
void 担当付きでりんご一つ(SlipScreen* s, const QString& 相手) {
  // Staff and department go in by setText, without Enter, so the save has to read the boxes as
  // they stand. Filling them here keeps the later save from being refused for a missing staff
  // member.
  s->Txt担当者->setText("担当");
  // The department box can be hidden by a setting, and then it is left empty.
  if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
  s->社氏名読込み表示_売上仕入(相手);
  りんご一つ(s);
}

// The eight asterisks in 伝票番号 mark the retained-earnings transfer journals, so this counts
// transfers and leaves ordinary slips out.
int 振替仕訳数() { return db::scalar(共通接続, "SELECT count(*) FROM 主仕訳 WHERE 伝票番号 = '********'").toInt(); }

// 12 % from 2026/04/10 for the general class; bread on the reduced rate of
// 8 %; an apple of 1,000 registered at 10 % (1,100 with tax), a pear of
// 1,000 registered at 12 % (1,120) and a melon whose tax-inclusive 1,000 was
// set by hand (900 without tax).
void 税率改定() {
  // The last value of each rate row ties it to a tax class: the 8 % row carries 3, the 区分ID that
  // the next insert gives to 軽減税率.
  db::exec(共通接続, "INSERT INTO 消費税率TBL VALUES (5, 0.12, '2026/04/10', 1), (6, 0.08, '2019/10/01', 3)");
  db::exec(共通接続, "INSERT INTO 課税区分TBL (区分ID, 区分名, 並順) VALUES (3, '軽減税率', 3)");
  // The pear has a NULL 課税区分 and is still expected at the general rate, 10 % on the 9th: 1,120 /
  // 1.10 = 1,018. The barcodes are what the tests type into Txt型式 to put a product on a line.
  db::exec(共通接続,
           "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード, 課税区分) VALUES "
           "('100002', 'パン', 300, 500, 540, '0001', 1, '4901234567801', '軽減税率'), "
           "('100003', 'なし', 600, 1000, 1120, '0001', 1, '4901234567818', NULL), "
           "('100004', 'メロン', 600, 900, 1000, '0001', 1, '4901234567825', '課税一般')");
}

}  // namespace

// Qt Test runs the private slots one by one. A slot whose name ends in _data supplies the rows for
// the slot of the same name without it, and that one runs once per row, so a body that builds 保存環境
// does so afresh for every row.
class TestSlipSave : public QObject {
  Q_OBJECT
 private slots:
  void rowTaxOfASale_data() {
    QTest::addColumn<double>("E");
    QTest::addColumn<double>("I");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<bool>("inclusive");
    QTest::addColumn<bool>("inMode");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("tax");
    QTest::addColumn<bool>("kept");
    QTest::newRow("slash 10800") << 10000.0 << 10800.0 << "10800" << true << true << "10,000" << "800" << false;
    // Nothing marks the entry as tax-inclusive here, but 10800 equals the inclusive total of the
    // goods, so it is split into 10,000 and 800 as if it had been marked.
    QTest::newRow("inclusive total by itself") << 10000.0 << 10800.0 << "10800" << false << true << "10,000" << "800" << false;
    QTest::newRow("exclusive total") << 10000.0 << 10800.0 << "10000" << true << false << "10,000" << "800" << false;
    // 5,006.25 at 8 % gives a tax of exactly 400.5. Rounding a half to the even neighbour makes it
    // 400, where rounding halves up would give 401.
    QTest::newRow("half to even") << 10000.0 << 10800.0 << "5006.25" << false << false << "5,006" << "400" << false;
    // Without goods there are no totals to derive a rate from. The result then asks the caller to
    // keep the tax already in the row, and the tax column of this case is not compared.
    QTest::newRow("no goods keeps tax") << 0.0 << 0.0 << "500" << false << false << "500" << "" << true;
    // A typed zero stays visible as 0 while its tax is blank; an empty entry, in the next case,
    // leaves both blank.
    QTest::newRow("zero memo") << 10000.0 << 10800.0 << "0" << false << false << "0" << "" << false;
    QTest::newRow("empty memo") << 10000.0 << 10800.0 << "" << false << false << "" << "" << false;
  }
  void rowTaxOfASale() {
    QFETCH(double, E);
    QFETCH(double, I);
    QFETCH(QString, memo);
    QFETCH(bool, inclusive);
    // The last two arguments are opposite flags, so exactly one of the exclusive and inclusive
    // modes is on at the call. The function may still answer with the inclusive mode when the
    // exclusive flag is set, as for an entry equal to the inclusive total.
    const 種別行税額 r = 売上種別行税額(E, I, memo, !inclusive, inclusive);
    QTEST(r.内税, "inMode");
    QTEST(r.金額, "amount");
    QTEST(r.税額保持, "kept");
    // With 税額保持 set the tax text of the result carries no meaning, so it is compared only when the
    // row's tax is to be replaced.
    if (!r.税額保持) QTEST(r.税額, "tax");
  }

  // The staff and department the save books are the ones the boxes name:
  // a code committed in full width and never confirmed with Enter is read
  // as that code; a text that names nobody stops the save.
  void savedStaffAndDepartmentAreTheBoxes_data() {
    QTest::addColumn<QString>("staff");
    QTest::addColumn<QString>("department");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("booked");
    // booked holds staff code and department code as one pair. Codes 1 and 2 differ, so a mix-up
    // of the two boxes would show.
    QTest::newRow("１ and ２ committed") << "１" << "２" << "" << "1|2";
    // Staff 12 is added in the test body. Reading just the first digit would book staff 1, who
    // also exists, and the wrong code would pass unnoticed without this case.
    QTest::newRow("１２ committed") << "１２" << "本店" << "" << "12|1";
    QTest::newRow("names") << "担当" << "部門3" << "" << "1|3";
    QTest::newRow("no such staff code") << "７" << "本店" << "７ の コードに 該当する 担当者は 存在しません。" << "";
    QTest::newRow("no such staff name") << "佐藤" << "本店" << "佐藤 の 名前の 担当者は 存在しません。" << "";
    QTest::newRow("no such department") << "担当" << "９" << "９ の コードに 該当する 部門は 存在しません。" << "";
  }
  void savedStaffAndDepartmentAreTheBoxes() {
    QFETCH(QString, staff);
    QFETCH(QString, department);
    QFETCH(QString, message);
    保存環境 env;
    設定値書込み("部門区分利用", "1");
    db::exec(共通接続, "INSERT INTO 担当者 VALUES (12, '高橋', 12, '1')");
    // A QPointer turns null when the slip is destroyed, so the checks after the press can ask
    // whether it is still there without touching a deleted widget.
    QPointer<SlipScreen> s = 開く("売上");
    s->社氏名読込み表示_売上仕入("100001");
    りんご一つ(s);
    入力(s->Txt金額欄[1], "1000");
    QVERIFY(s->Txt部門->isVisible());
    // Both boxes get their text the way an input method commits it, with no Enter afterwards. The
    // staff box loses the focus when the department box takes it; the department box still has it
    // when the memo is set and 保存 is clicked.
    for (auto [欄, 文] : {std::pair{s->Txt担当者, staff}, std::pair{s->Txt部門, department}}) {
      欄->setFocus();
      欄->clear();
      testsupport::入力方式で確定(欄, 文);
    }
    s->Txt摘要文->setText("担当確認");
    env.answers.消去();
    s->Com保存->click();
    // The memo text is unique to this test and serves as the key for finding the journal. A
    // refused save leaves no such row and the number comes back empty.
    const QString 番号 = db::scalar(共通接続, "SELECT 仕訳番号 FROM 主仕訳 WHERE 摘要文 = '担当確認'").toString();
    if (message.isEmpty()) {
      QVERIFY2(!番号.isEmpty(), qPrintable(env.answers.本文一覧().join(" / ")));
      // DISTINCT folds the journal lines into the pairs they carry. The comparison with a single
      // pair therefore also proves that all lines of the journal were booked with the same staff
      // and department.
      QTEST(行("SELECT DISTINCT 担当者 || '|' || 部門1 FROM 仕訳帳 WHERE 仕訳番号 = '" + 番号 + "'").join(","), "booked");
    } else {
      QCOMPARE(番号, QString());
      QVERIFY2(env.answers.本文一覧().contains(message), qPrintable(env.answers.本文一覧().join(" / ")));
      QVERIFY(s && s->isVisible());
      // The focus must land in the box that was refused. The one failing case whose staff text
      // starts with 担 has a valid staff member, so there the department is at fault; in the other
      // failing cases it is the staff box.
      QVERIFY((staff.startsWith("担") ? s->Txt部門 : s->Txt担当者)->hasFocus());
    }
    if (s) s->close();
  }

  void purchaseRowTaxMayBeNegative() {
    // The rate again comes from the totals, 800 / 10,000 = 8 %, and the sign is carried through:
    // -1,000 gives a tax of -80.
    const 種別行税額 r = 仕入種別行税額(10000, 10800, "-1000", false, false);
    QCOMPARE(r.内税, false);
    QCOMPARE(r.金額, "-1,000");
    QCOMPARE(r.税額, "-80");
  }

  void saleTotalsCheck_data() {
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("tax");
    QTest::addColumn<QString>("message");
    // %1 takes the total of the payment rows. The goods side is fixed at 10,000 without tax and
    // 10,800 with it, the same figures the test body passes.
    const QString 込 = "商品欄の税込み売価合計 = [ 10,800 ] と\r\r種別金額欄の税込み合計 = [ %1 ] が\r\r合わない";
    const QString 抜 = "商品欄の税抜き売価合計 = [ 10,000 ] と\r\r種別金額欄の税抜き合計 = [ %1 ] が\r\r合わない";
    const QString 助言 = "\r\r\r消費税算出により発生した誤差は\r\r先に 種別金額を合わせ\r\r続いて 消費税を合わせます";
    // 10,000 + 791 = 10,791 is 9 short of 10,800 and passes. The last case, at 10,790, shows that
    // a gap of exactly ten is still let through by the tax-inclusive check.
    QTest::newRow("within ten yen") << 10000.0 << 791.0 << "";
    QTest::newRow("eleven yen short") << 10000.0 << 789.0 << 込.arg("10,789") + 助言;
    // 9,998 + 800 = 10,798 passes the tax-inclusive check, but the tax-exclusive side allows less:
    // a gap of 2 is already reported. The advice on rounding is added here and left off in the
    // next case, where the gap is 10.
    QTest::newRow("untaxed two yen off") << 9998.0 << 800.0 << 抜.arg("9,998") + 助言;
    QTest::newRow("untaxed ten yen off") << 9990.0 << 800.0 << 抜.arg("9,990");
  }
  void saleTotalsCheck() {
    QFETCH(double, amount);
    QFETCH(double, tax);
    // The tax-inclusive sum of the payment rows goes first and their tax-exclusive sum second,
    // followed by the goods totals in the opposite order, exclusive before inclusive.
    QTEST(売上合計不一致文(amount + tax, amount, 10000, 10800), "message");
  }

  void counterAccountClash_data() {
    QTest::addColumn<QStringList>("kinds");
    QTest::addColumn<QString>("message");
    QTest::newRow("cash and credit") << QStringList{"現金売上", "掛 売 上"} << "";
    // Neither kind has a preset counter account. Two missing accounts must not count as the same
    // account, or such rows could not be used together.
    QTest::newRow("two without preset") << QStringList{"雑収入", "受取利息"} << "";
    QTest::newRow("same preset") << QStringList{"現金売上", "現金売上"}
                                 << "現金売上の 欄と 現金売上の 欄に 同時に入力出来ません\r\r相手科目が 同じです";
  }
  void counterAccountClash() {
    QFETCH(QStringList, kinds);
    保存環境 env;
    // Only rows 1 and 4 are filled. The others stay empty in both arrays, so the check also has to
    // pass over empty rows without seeing a clash between them.
    std::array<QString, 科目行数> 種別, 金額;
    種別[1] = kinds[0];
    種別[4] = kinds[1];
    金額[1] = "100";
    金額[4] = "200";
    QTEST(相手科目重複文(種別, 金額), "message");
  }

  void confirmationText_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text");
    const QString 末 = "\r\r\r確認よろしいですか";
    // The wording depends on the kind of slip: a sale names each row as it is called and adds の
    // 売上, while a purchase replaces the row name, 買 掛 金 becoming 掛仕入れ and 現    金 becoming 現金仕入れ.
    QTest::newRow("sale") << "通常入力" << "売上" << QStringList{"現金売上", "掛 売 上"}
                          << "[ R08 04 ] 月度 に\r\r現金売上 の 売上\r\r掛 売 上 の 売上\r\rの保存をします" + 末;
    QTest::newRow("purchase") << "通常入力" << "仕入" << QStringList{"買 掛 金", "現    金"}
                              << "[ R08 04 ] 月度 に\r\r掛仕入れ\r\r現金仕入れ\r\rの保存をします" + 末;
    QTest::newRow("stock") << "通常入力" << "在庫調整" << QStringList{"残高", ""} << "保存(書込み)します。" + 末;
    // A correction names the journal it overwrites, which a new stock entry does not; both leave
    // out the row names even though the first row has one.
    QTest::newRow("stock correction") << "修正入力1" << "在庫調整" << QStringList{"残高", ""}
                                      << "[ R08 04 ] 月度 に\r\r仕訳番号[ 10000005 ]の\r\r入力済みデータを 書換します。\r\r\r" + 末;
  }
  void confirmationText() {
    QFETCH(QString, mode);
    QFETCH(QString, kind);
    QFETCH(QStringList, rows);
    保存環境 env;
    保存確認内容 c;
    c.入力モード = mode;
    c.処理項目 = kind;
    c.月度 = "R08 04";
    c.仕訳番号 = "10000005";
    for (int i = 0; i < rows.size(); ++i) {
      c.種別名[size_t(i)] = rows[i];
      c.金額[size_t(i)] = "100";
    }
    QTEST(FUN保存の時のメッセージ(c), "text");
  }

  // A slip dated on, after or before a rate change: each line takes the rate
  // in force on the slip's day and the product's stored tax-inclusive price,
  // whose tax-exclusive part follows that rate, and the payment rows agree
  // with the goods, so the slip saves as it stands. A day changed after the
  // lines moves them to the rate of the new day on their tax-exclusive
  // amounts, and switching tax posting off and on keeps that.
  void aRateChangeSavesAsEntered_data() {
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("laterDay");
    QTest::addColumn<bool>("toggle");
    QTest::addColumn<QString>("party");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QStringList>("journal");
    QTest::addColumn<QStringList>("goods");
    const QString りんご = "4901234567894", パン = "4901234567801", なし = "4901234567818", メロン = "4901234567825";
    // The parts are account, counter account, side and amount, with 1 for debit and -1 for credit.
    // The first line carries the whole 1,100 and the two others split it into 982 for the sale and
    // 118 for the tax, so the sides balance.
    const QStringList 掛12{"1121|4112|1|1100", "4112|1121|-1|982", "2115|1121|-1|118"};
    const QStringList 現金12{"1111|4111|1|1120", "4111|1111|-1|1000", "2115|1111|-1|120"};
    // The stored price of 1,100 stays and the part without tax is worked out from it: 1,100 / 1.12
    // = 982.14, hence 982 and a tax of 118. The 10th is the first day of the new rate and already
    // counts.
    QTest::newRow("credit, the first day") << "10" << "" << false << "100001" << QStringList{りんご} << "982"
                                           << QStringList{"12|982|1,100"} << "982|118" << 掛12
                                           << QStringList{"100001|-1|982|1100|12"};
    QTest::newRow("credit, after") << "15" << "" << false << "100001" << QStringList{りんご} << "982"
                                   << QStringList{"12|982|1,100"} << "982|118" << 掛12
                                   << QStringList{"100001|-1|982|1100|12"};
    QTest::newRow("credit, the day before") << "09" << "" << false << "100001" << QStringList{りんご} << "1000"
                                            << QStringList{"10|1,000|1,100"} << "1,000|100"
                                            << QStringList{"1121|4112|1|1100", "4112|1121|-1|1000", "2115|1121|-1|100"}
                                            << QStringList{"100001|-1|1000|1100|10"};
    QTest::newRow("walk-in, after") << "15" << "" << false << "100000" << QStringList{りんご} << ""
                                    << QStringList{"12|982|1,100"} << "982|118"
                                    << QStringList{"1111|4111|1|1100", "4111|1111|-1|982", "2115|1111|-1|118"}
                                    << QStringList{"100001|-1|982|1100|12"};
    QTest::newRow("registered at the new rate, sold before it")
        << "09" << "" << false << "100000" << QStringList{なし} << "" << QStringList{"10|1,018|1,120"} << "1,018|102"
        << QStringList{"1111|4111|1|1120", "4111|1111|-1|1018", "2115|1111|-1|102"}
        << QStringList{"100003|-1|1018|1120|10"};
    // The typed 1000 equals the tax-inclusive total and is taken as such: 1,000 / 1.12 = 892.86,
    // so 893 and 107. The 900 stored as the melon's price without tax is not used.
    QTest::newRow("tax-inclusive price set by hand") << "15" << "" << false << "100001" << QStringList{メロン} << "1000"
                                                     << QStringList{"12|893|1,000"} << "893|107"
                                                     << QStringList{"1121|4112|1|1000", "4112|1121|-1|893", "2115|1121|-1|107"}
                                                     << QStringList{"100004|-1|893|1000|12"};
    // Each line keeps its own rate and the payment row holds their sums: 982 + 500 = 1,482 and 118
    // + 40 = 158, together 1,640.
    QTest::newRow("reduced rate beside the new one")
        << "15" << "" << false << "100000" << QStringList{りんご, パン} << ""
        << QStringList{"12|982|1,100", "8|500|540"} << "1,482|158"
        << QStringList{"1111|4111|1|1640", "4111|1111|-1|1482", "2115|1111|-1|158"}
        << QStringList{"100001|-1|982|1100|12", "100002|-1|500|540|8"};
    // Here the part without tax is what stays. The line was entered on the 9th as 1,000 and 1,100,
    // and the move to the 15th makes it 1,000 x 1.12 = 1,120, unlike a line entered on the 15th,
    // which keeps 1,100.
    QTest::newRow("day changed after the line") << "09" << "15" << false << "100000" << QStringList{りんご} << ""
                                                << QStringList{"12|1,000|1,120"} << "1,000|120" << 現金12
                                                << QStringList{"100001|-1|1000|1120|12"};
    QTest::newRow("day changed, tax posting off and on") << "09" << "15" << true << "100000" << QStringList{りんご} << ""
                                                         << QStringList{"12|1,000|1,120"} << "1,000|120" << 現金12
                                                         << QStringList{"100001|-1|1000|1120|12"};
  }
  void aRateChangeSavesAsEntered() {
    QFETCH(QString, day);
    QFETCH(QString, laterDay);
    QFETCH(bool, toggle);
    QFETCH(QString, party);
    QFETCH(QStringList, codes);
    QFETCH(QString, typed);
    QFETCH(QStringList, lines);
    QFETCH(QString, row);
    保存環境 env;
    税率改定();
    QPointer<SlipScreen> s = 開く("売上");
    // The day goes in before the goods because a line takes its rate from the date on the slip at
    // the moment it is entered.
    入力(s->Txt日, day);
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    QString id = party;
    if (party == "100000")
      s->setWalkInCustomer(id);
    else
      s->社氏名読込み表示_売上仕入(party);
    for (int i = 0; i < codes.size(); ++i) 入力(s->Txt型式[i], codes[i]);
    // Changing the day after the lines are in is what triggers the recalculation on the amounts
    // without tax.
    if (!laterDay.isEmpty()) 入力(s->Txt日, laterDay);
    if (toggle) {
      s->Check消費税計上->click();
      s->Check消費税計上->click();
    }
    const int r = party == "100000" ? 0 : 1;  // the cash row, or the credit row
    // For the walk-in customer nothing is typed, and the check below expects the cash row to have
    // filled itself from the goods.
    if (!typed.isEmpty()) 入力(s->Txt金額欄[r], typed);
    QStringList 商品;
    for (int i = 0; i < codes.size(); ++i)
      商品 << s->Txt課税率[i]->text() + "|" + s->Txt税抜額[i]->text() + "|" + s->Txt税込額[i]->text();
    QCOMPARE(商品, lines);
    QCOMPARE(s->Txt金額欄[r]->text() + "|" + s->Txt税金額欄[r]->text(), row);
    // An empty memo would stop the save, so one is supplied where the slip has not filled it in.
    if (s->Txt摘要文->text().isEmpty()) s->Txt摘要文->setText("売上");
    env.answers.消去();
    s->Com保存->click();
    QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    // the sale's own journal, not the month's retained-earnings transfer
    const QString 番号 =
        db::scalar(共通接続, "SELECT max(仕訳番号) FROM 主仕訳 WHERE ifnull(伝票番号, '') <> '********'").toString();
    QCOMPARE(db::scalar(共通接続, "SELECT substr(日付, 1, 10) FROM 主仕訳 WHERE 仕訳番号 = ?", {番号}).toString(),
             "2026/04/" + (laterDay.isEmpty() ? day : laterDay));
    QTEST(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 番号 + "' ORDER BY rowid"), "journal");
    QTEST(行("SELECT 商品ID, 数量, 販売金額, 税込金額, 課税率 FROM 商品出納帳 WHERE 仕訳番号 = '" + 番号 + "' ORDER BY 並順"),
          "goods");
  }

  void walkInCashSaleWithChange() {
    保存環境 env;
    SlipScreen* s = 開く("売上");
    QPointer<SlipScreen> 窓(s);
    QString id = "100000";
    s->setWalkInCustomer(id);
    りんご一つ(s);
    QCOMPARE(s->Lbl税込合計->text(), "1,100");
    s->Txt金額欄[0]->setFocus();
    // The handler has to be in place before F11 is pressed, because the lines after the key click
    // already rely on the dialog being finished. Enter may close the dialog by itself, hence the
    // test for visibility before OK.
    testsupport::開いたら<ChangeDialog>([](ChangeDialog* d) {
      d->Txt預り額->setFocus();
      打つ(d->Txt預り額, "2000");
      QTest::keyClick(d->Txt預り額, Qt::Key_Return);
      if (d->isVisible()) d->ComOK->click();
    });
    QTest::keyClick(s->Txt金額欄[0], Qt::Key_F11);
    // The slip remembers the 2,000 handed over, while the payment row gets the price of the goods:
    // 1,100 split into 1,000 and 100 with the tax-inclusive option on.
    QCOMPARE(s->状態().預り金額, 2000.0);
    QCOMPARE(s->Txt金額欄[0]->text(), "1,000");
    QCOMPARE(s->Txt税金額欄[0]->text(), "100");
    QVERIFY(s->Option内税[0]->isChecked());
    QCOMPARE(s->focusWidget(), s->Txt摘要文);
    // The dialog took the activation, and the focus checks that follow need the slip to be the
    // active window again.
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    入力(s->Txt摘要文, "ringo");
    QCOMPARE(s->focusWidget(), s->Com保存);
    env.answers.消去();
    s->Com保存->click();
    QVERIFY2(env.answers.件数() >= 1, "no confirmation");
    // Only the beginning is compared, since the closing question follows the list of payment
    // kinds.
    QVERIFY(env.answers.記録().first().本文.startsWith("[ R08 04 ] 月度 に\r\r現金売上 の 売上"));
    const QString 番号 = 売上番号();
    QCOMPARE(行("SELECT 日付, 摘要文, 伝票番号, 処理年月 FROM 主仕訳 WHERE 仕訳番号 = '" + 番号 + "'"),
             QStringList{"2026/04/15 10:20:30|ringo|*00000|202604"});
    QCOMPARE(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 番号 + "' ORDER BY rowid"),
             (QStringList{"1111|4111|1|1100", "4111|1111|-1|1000", "2115|1111|-1|100"}));
    QCOMPARE(行("SELECT 商品ID, 数量, 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = '" + 番号 + "'"),
             QStringList{"100001|-1|1000|1100"});
    QCOMPARE(処理日付, "2026/04/15 10:20:30");
    // A cash sale leaves no debt, so the receivables ledger must stay empty.
    QCOMPARE(行("SELECT count(*) FROM 売掛元帳"), QStringList{"0"});
    QVERIFY(!窓->isVisible());
  }

  // A memo that carries control characters (taken from a name an older
  // version stored) is saved without them.
  void aMemoIsSavedWithoutControlCharacters() {
    保存環境 env;
    SlipScreen* s = 開く("売上");
    QString id = "100000";
    s->setWalkInCustomer(id);
    りんご一つ(s);
    入力(s->Txt金額欄[0], "1100");
    // The two control characters go, but the p and the question mark beside them are printable and
    // stay, which is why the stored memo reads 山田p?太郎.
    s->Txt摘要文->setText(QString("山田") + QChar(0x1b) + "p" + QChar(0x19) + "?太郎");
    s->Com保存->click();
    QCOMPARE(行("SELECT 摘要文 FROM 主仕訳 WHERE 仕訳番号 = '" + 売上番号() + "'"), QStringList{"山田p?太郎"});
  }

  // Once the change dialog has taken the cash, the slip is work the shop
  // has not saved: closing it asks, No keeps it, Yes drops it unbooked.
  void cashTakenAsksBeforeTheSlipCloses_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::addColumn<int>("answer");
    QTest::newRow("閉じる, いいえ") << false << int(msgbox::vbNo);
    QTest::newRow("閉じる, はい") << false << int(msgbox::vbYes);
    QTest::newRow("close box, いいえ") << true << int(msgbox::vbNo);
    QTest::newRow("close box, はい") << true << int(msgbox::vbYes);
  }
  void cashTakenAsksBeforeTheSlipCloses() {
    QFETCH(bool, closeBox);
    QFETCH(int, answer);
    保存環境 env;
    SlipScreen* s = 開く("売上");
    QPointer<SlipScreen> 窓(s);
    QString id = "100000";
    s->setWalkInCustomer(id);
    りんご一つ(s);
    s->Txt金額欄[0]->setFocus();
    // The 1,000 entered is less than the 1,100 owed, and the slip still records it as cash taken.
    testsupport::開いたら<ChangeDialog>([](ChangeDialog* d) {
      d->Txt預り額->setFocus();
      打つ(d->Txt預り額, "1000");
      QTest::keyClick(d->Txt預り額, Qt::Key_Return);
      QTest::keyClick(d->Txt預り額, Qt::Key_End);
    });
    QTest::keyClick(s->Txt金額欄[0], Qt::Key_F11);
    QCOMPARE(s->状態().預り金額, 1000.0);
    const QStringList 前 = 行("SELECT count(*) FROM 主仕訳");
    env.answers.消去();
    // The reply is queued before the closing starts, since the question is asked and answered
    // within the call.
    env.answers.答え({answer});
    if (closeBox)
      s->close();
    else
      s->Comキャンセル->click();
    // Comparing the whole list also proves that the question is asked exactly once, by the button
    // and by the close box alike.
    QCOMPARE(env.answers.本文一覧(), QStringList{"保存(記録)終了してませんが\rキャンセルしてよろしいですか"});
    // Qt holds back objects released with deleteLater until the event loop runs. Sending those
    // events here settles whether the slip still exists before it is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(!窓.isNull() && 窓->isVisible(), answer == msgbox::vbNo);
    QCOMPARE(行("SELECT count(*) FROM 主仕訳"), 前);
    if (窓) 窓->close();
  }

  // A product registered by F8 on a sale's goods line stands on that line
  // and is sold with the slip, also when its class is one the master does not
  // know (the product then names the row that stands for none).
  void aProductRegisteredByF8IsSoldFromItsLine_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("known class") << "食品" << "0001" << "食品";
    // A class the master lacks is stored as 0000, and its name on the line is five spaces, not an
    // empty text.
    QTest::newRow("unknown class") << "雑貨" << "0000" << "     ";
  }
  void aProductRegisteredByF8IsSoldFromItsLine() {
    QFETCH(QString, typed);
    保存環境 env;
    QPointer<SlipScreen> s = 開く("売上");
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    s->社氏名読込み表示_売上仕入("100001");
    りんご一つ(s);
    QCOMPARE(QApplication::focusWidget(), s->Txt型式[1]);
    s->Txt型式[1]->setText("新商品");
    // Set from inside the handler, this proves that F8 really opened the product screen.
    bool 登録 = false;
    testsupport::開いたら<ProductMasterScreen>([&](ProductMasterScreen* w) {
      登録 = true;
      w->Txt商品種->setText(typed);
      w->Txt型式->setText("新商品");
      w->Txt課税区分->setText("課税一般");
      w->Txt仕入価格->setText("300");
      w->Txt売り価格->setText("500");
      w->Txt税込価格->setText("550");
      w->Com保存->click();
      // If the save was refused, the screen is still open and is closed here, so that the key
      // press can return and the checks below can fail properly.
      if (w->isVisible()) w->reject();
    });
    QTest::keyClick(s->Txt型式[1], Qt::Key_F8);
    QVERIFY(登録);
    QCOMPARE(s->Lbl商品ID[1]->text(), "100002");
    QCOMPARE(s->Txt型式[1]->text(), "新商品");
    QTEST(s->Lbl品種[1]->text(), "shown");
    // The first line must keep its apple; the new product belongs on the line where F8 was pressed
    // and nowhere else.
    QCOMPARE(s->Lbl商品ID[0]->text(), "100001");
    QCOMPARE(s->focusWidget(), s->Txt入出庫数[1]);
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    入力(s->Txt入出庫数[1], "2");
    // Two pieces at 550 make 1,100 with tax. The payment typed next, 2000, is the total without
    // tax: 1,000 for the apple plus 2 x 500.
    QCOMPARE(s->Txt税込額[1]->text(), "1,100");
    入力(s->Txt金額欄[1], "2000");
    s->Com保存->click();
    QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join("\n")));
    QTEST(行("SELECT 分類1ID FROM MT_商品 WHERE 商品ID = '100002'").value(0), "stored");
    QCOMPARE(行("SELECT 商品ID, 数量, 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = '" + 売上番号() +
               "' ORDER BY 商品ID"),
             (QStringList{"100001|-1|1000|1100", "100002|-2|1000|1100"}));
  }

  // A product an older version stored without a class, or with a class the
  // master no longer has, fills its line under the placeholder class and is
  // sold like any other.
  void aProductOfAClassTheMasterLacksIsSold_data() {
    QTest::addColumn<QVariant>("class1");
    // An invalid QVariant is bound as NULL, which makes this the product without a class.
    QTest::newRow("no class") << QVariant();
    QTest::newRow("class not in the master") << QVariant("0099");
  }
  void aProductOfAClassTheMasterLacksIsSold() {
    QFETCH(QVariant, class1);
    保存環境 env;
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 品名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) VALUES "
             "('100002', 'はさみ', 300, 500, 550, ?, 1, '4901234567801')",
             {class1});
    QPointer<SlipScreen> s = 開く("売上");
    s->Txt担当者->setText("担当");
    if (s->Txt部門->isVisible()) s->Txt部門->setText("本店");
    s->社氏名読込み表示_売上仕入("100001");
    // The barcode is typed into the product box; the line then shows the name はさみ in its place.
    入力(s->Txt型式[0], "4901234567801");
    QCOMPARE(s->Lbl商品ID[0]->text(), "100002");
    QCOMPARE(s->Txt型式[0]->text(), "はさみ");
    QCOMPARE(s->Lbl品種[0]->text(), "     ");
    QCOMPARE(s->Txt税込額[0]->text(), "550");
    入力(s->Txt金額欄[1], "500");
    s->Com保存->click();
    QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join("\n")));
    QCOMPARE(行("SELECT 商品ID, 数量, 販売金額, 税込金額 FROM 商品出納帳 WHERE 仕訳番号 = '" + 売上番号() + "'"),
             QStringList{"100002|-1|500|550"});
  }

  void creditSaleWritesTheReceivable() {
    保存環境 env;
    QPointer<SlipScreen> s = 掛売上伝票();
    QCOMPARE(s->Txt税金額欄[1]->text(), "100");
    QCOMPARE(s->Lbl掛今回分->text(), "1,100");
    QVERIFY(s->Frm請求適用文->isVisibleTo(s));
    QCOMPARE(s->Txt摘要文2->text(), "食品 りんご");
    s->Com保存->click();
    QVERIFY(!s->isVisible());
    const QString 番号 = 売上番号();
    // The ledger takes its text from Txt摘要文2, the invoice comment, and not from the slip's own
    // memo.
    QCOMPARE(行("SELECT 顧客ID, 摘要文, 処理年月 FROM 売掛元帳 WHERE 仕訳番号 = '" + 番号 + "'"),
             QStringList{"100001|食品 りんご|202604"});
  }

  void creditPurchaseWritesThePayable() {
    保存環境 env;
    QPointer<SlipScreen> s = 開く("仕入");
    担当付きでりんご一つ(s, "300001");
    QCOMPARE(s->Txt種別名[0]->text(), "買 掛 金");
    入力(s->Txt金額欄[0], "600");
    QCOMPARE(s->Txt摘要文2->text(), "食品 りんご");
    env.answers.消去();
    s->Com保存->click();
    QCOMPARE(env.answers.本文一覧().value(0), "[ R08 04 ] 月度 に\r\r掛仕入れ\r\rの保存をします\r\r\r確認よろしいですか");
    QVERIFY(!s->isVisible());
    const QString 番号 = 売上番号();
    // The journal's memo is the supplier's name, though the test never typed one; the payables
    // ledger below carries the goods text from Txt摘要文2 instead.
    QCOMPARE(行("SELECT 摘要文, 処理年月 FROM 主仕訳 WHERE 仕訳番号 = '" + 番号 + "'"), QStringList{"青果商店|202604"});
    QCOMPARE(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 番号 + "' ORDER BY rowid"),
             (QStringList{"5211|2112|1|600", "2112|5211|-1|600"}));
    QCOMPARE(行("SELECT 仕先ID, 摘要文, 商品ID, 処理年月 FROM 買掛元帳 WHERE 仕訳番号 = '" + 番号 + "'"),
             QStringList{"300001|食品 りんご|100001|202604"});
    // A purchase brings goods in, so the quantity is positive where a sale books -1.
    QCOMPARE(行("SELECT 商品ID, 数量 FROM 商品出納帳 WHERE 仕訳番号 = '" + 番号 + "'"), QStringList{"100001|1"});
    QCOMPARE(行("SELECT 仕訳番号 FROM 売掛元帳"), QStringList{});
  }

  // The first save finds no terms and opens the instalment screen (a double
  // here); the second writes the terms with the journal.
  void instalmentSaleWritesTheTerms() {
    保存環境 env;
    QStringList 呼出し;
    // The double fills the terms and the rate through its reference parameters. The figures hang
    // together: 100 down and 1,000 left make the 1,100 of the sale, 6 % of 1,000 is 60, the total
    // is 1,060, and 202605 to 202704 is twelve months.
    SlipScreen::支払.割賦入力 = [&](const QString& 相手ID, const QString& 仕訳番号, 割賦条件& c, float& 利率,
                                   const std::vector<QString>& 商品ID, const std::vector<double>&,
                                   const std::vector<double>& 税抜額, const std::vector<int16_t>&, const QString& 月,
                                   const QString& 日付) {
      呼出し << 相手ID + "|" + 仕訳番号 + "|" + 商品ID[0] + "|" + QString::number(税抜額[0]) + "|" + 月 + "|" + 日付;
      c.支払方式 = "12回払い";
      c.頭金 = 100;
      c.差引残高 = 1000;
      c.金利 = 60;
      c.支払総額 = 1060;
      c.支払回数 = 12;
      c.月々払い額 = 87;
      c.開始年月 = "202605";
      c.終了年月 = "202704";
      利率 = 6;
    };
    QPointer<SlipScreen> s = 開く("売上");
    担当付きでりんご一つ(s, "100001");
    QCOMPARE(s->Txt種別名[2]->text(), "割賦売上");
    入力(s->Txt金額欄[2], "1000");
    env.answers.消去();
    s->Com保存->click();
    QCOMPARE(env.answers.本文一覧(), QStringList{"クレジットの欄が未入力です"});
    // The journal number, between the first two bars, is still empty because nothing has been
    // booked when the terms are asked for.
    QCOMPARE(呼出し, QStringList{"100001||100001|1000|202604|2026/04/15"});
    QVERIFY(s->isVisible());
    QVERIFY(売上番号().isEmpty());
    env.answers.消去();
    s->Com保存->click();
    // The second press finds the terms filled in and goes straight to the confirmation, without
    // asking for them again.
    QCOMPARE(env.answers.本文一覧().value(0),
             "[ R08 04 ] 月度 に\r\r割賦売上 の 売上\r\rの保存をします\r\r\r確認よろしいですか");
    QVERIFY(!s || !s->isVisible());
    const QString 番号 = 売上番号();
    QCOMPARE(行("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '" + 番号 + "' ORDER BY rowid"),
             (QStringList{"1122|4113|1|1100", "4113|1122|-1|1000", "2115|1122|-1|100"}));
    QCOMPARE(行("SELECT 顧客ID, 分類1ID, 商品ID, 品名, 支払方式, 商品価格, 消費税, 頭金, 差引残高, 支払総額, 支払回数, "
               "開始年月, 終了年月, 仕訳番号 FROM クレジット欄"),
             QStringList{"100001|0001|100001|りんご|12回払い|1000|100|100|1000|1060|12|202605|202704|" + 番号});
  }

  // A payment box left by moving the focus (not by Enter) runs the payment
  // row's own leave handler, whichever element number it has.
  void paymentBoxLeftByFocus_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("tax");
    // A refused amount stays in the box as typed, with no thousands separators and no tax, and the
    // focus goes back to it.
    QTest::newRow("too large") << 1 << "1000000000" << QStringList{"金額が大き過ぎます"} << "1000000000" << "";
    // The slash marks an amount that includes tax, so 1100 becomes 1,000 and 100.
    QTest::newRow("tax-inclusive") << 1 << "/1100" << QStringList{} << "1,000" << "100";
    QTest::newRow("instalment row") << 2 << "1000" << QStringList{} << "1,000" << "100";
  }
  void paymentBoxLeftByFocus() {
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(QStringList, messages);
    保存環境 env;
    QPointer<SlipScreen> s = 開く("売上");
    s->社氏名読込み表示_売上仕入("100001");
    りんご一つ(s);
    QLineEdit* e = s->Txt金額欄[row];
    e->setFocus();
    e->setText(typed);
    env.answers.消去();
    // Moving the focus away is the only trigger here; setText alone sends no key that could end
    // the entry.
    s->Txt摘要文->setFocus();
    QCOMPARE(env.answers.本文一覧(), messages);
    QTEST(e->text(), "amount");
    QTEST(s->Txt税金額欄[row]->text(), "tax");
    QCOMPARE(e->hasFocus(), !messages.isEmpty());
    s->close();
  }

  // Two tax-inclusive part payments, the last one ended with a key that
  // ends the payment entry: its leave step runs once, not again when the
  // focus then leaves the box, so the rows still add up to the goods.
  void partPaymentEndedByKeyStaysAsSplit_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("End") << int(Qt::Key_End);
    QTest::newRow("PageDown") << int(Qt::Key_PageDown);
    QTest::newRow("F12") << int(Qt::Key_F12);
  }
  void partPaymentEndedByKeyStaysAsSplit() {
    QFETCH(int, key);
    保存環境 env;
    QPointer<SlipScreen> s = 開く("売上");
    担当付きでりんご一つ(s, "100001");
    // Ten apples make 11,000 with tax, which two payments of 5,500 cover exactly, each split into
    // 5,000 and 500.
    入力(s->Txt入出庫数[0], "10");
    QCOMPARE(s->Lbl税込合計->text(), "11,000");
    入力(s->Txt金額欄[0], "/5500");
    QCOMPARE(s->Txt金額欄[0]->text(), "5,000");
    QLineEdit* e = s->Txt金額欄[1];
    e->setFocus();
    e->selectAll();
    打つ(e, "/5500");
    QTest::keyClick(e, Qt::Key(key));
    QCOMPARE(e->text(), "5,000");
    QCOMPARE(s->Txt税金額欄[1]->text(), "500");
    QCOMPARE(s->Txt税金額欄[0]->text(), "500");
    env.answers.消去();
    s->Com保存->click();
    QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    // Matching on the slip's date leaves out the transfer journal, which carries a different one.
    QCOMPARE(行("SELECT count(*) FROM 主仕訳 WHERE 日付 LIKE '2026/04/15%'"), QStringList{"1"});
  }

  void saveChecksRefuseWithTheirTexts_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("no party") << "party" << 1 << "顧客名が設定されてません";
    QTest::newRow("no staff") << "staff" << 1 << "担当者が 設定されてません";
    QTest::newRow("walk-in on credit") << "walkin" << 1 << "フリー客の 場合は  掛 売 上  欄 に 入力してはな りません";
    QTest::newRow("no amount") << "noamount" << 1 << "金額が 設定されてない";
    QTest::newRow("memo empty") << "memo" << 1 << "摘要文の欄が未入力です";
    QTest::newRow("invoice memo empty") << "memo2" << 1 << "請求書ｺﾒﾝﾄの欄が未入力です";
    QTest::newRow("payables memo empty") << "purchasememo2" << 1 << "買掛帳ｺﾒﾝﾄの欄が未入力です";
    QTest::newRow("goods memo 33 bytes") << "goodsmemo" << 1 << "1 行目の 商品メモの文字数が 長すぎます";
    QTest::newRow("receipt form on credit") << "receipt" << 1
                                            << "現金売上以外での 領収書の発行は 出来ません\r\r領収書発行の チェックを外して下さい";
    QTest::newRow("customer deleted") << "deleted" << 1 << "[ 山田 ] が 削除されています";
    QTest::newRow("product deleted") << "product" << 1 << "[ りんご ] の 商品が有りません";
  }
  void saveChecksRefuseWithTheirTexts() {
    QFETCH(QString, change);
    QFETCH(QString, text);
    保存環境 env;
    端末設定値書込み("レシート印刷有無", "1");
    QPointer<SlipScreen> s;
    if (change == "purchasememo2") {
      s = 開く("仕入");
      担当付きでりんご一つ(s, "300001");
      入力(s->Txt金額欄[0], "600");
    } else {
      s = 掛売上伝票();
    }
    // With the memo filled, the one thing changed below is what the check has to refuse. The memo
    // cases empty their box again afterwards.
    s->Txt摘要文->setText("掛売");
    if (change == "party") s->Lbl社氏名コード->clear();
    if (change == "staff") s->Txt担当者->clear();
    if (change == "walkin") {
      // The labels are changed directly so that the amount already in the credit row stays, which
      // is the combination to be refused.
      s->Lbl社氏名コード->setText("100000");
      s->Lbl社氏名->setText("フリー客");
    }
    if (change == "noamount")
      for (QLineEdit* e : s->Txt金額欄) e->clear();
    // A memo made only of spaces counts as empty.
    if (change == "memo") s->Txt摘要文->setText("  ");
    if (change.endsWith("memo2")) s->Txt摘要文2->clear();
    // Sixteen characters of two bytes each make 32, and the a makes 33, one over the limit.
    if (change == "goodsmemo") s->Txt商品メモ[0]->setText(QString(16, QChar(0x3042)) + "a");
    if (change == "receipt") {
      s->レシート_領収書_納品書_発行可否判断();
      s->Check領収書発行->setChecked(true);
    }
    // The customer is deleted after the slip has loaded it, so the check has to look in the master
    // again and not rely on what the screen shows. The product case works the same way.
    if (change == "deleted") db::exec(共通接続, "DELETE FROM MT_顧客台帳 WHERE 顧客ID = '100001'");
    if (change == "product") db::exec(共通接続, "DELETE FROM MT_商品 WHERE 商品ID = '100001'");
    env.answers.消去();
    QTEST(int(s->FUN保存前点検()), "code");
    // This guards the next line: last() must not be called on an empty list.
    QVERIFY(env.answers.件数() > 0);
    QCOMPARE(env.answers.記録().last().本文, text);
    // an empty memo is where the cashier goes on
    if (change == "memo" || change.endsWith("memo2")) QCOMPARE(s->focusWidget(), change.endsWith("memo2") ? s->Txt摘要文2 : s->Txt摘要文);
    s->close();
  }

  // The receipt form ticked by F3 on a credit sale is refused at the save,
  // and the focus stays where the user was: on 保存 pressed by a key, in
  // the box the save was started from.
  void aRefusedReceiptFormLeavesTheFocusWhereItWas_data() {
    QTest::addColumn<QString>("from");
    QTest::newRow("保存 by Space") << "Com保存";
    QTest::newRow("the memo box") << "Txt摘要文";
  }
  void aRefusedReceiptFormLeavesTheFocusWhereItWas() {
    QFETCH(QString, from);
    保存環境 env;
    端末設定値書込み("レシート印刷有無", "1");
    QPointer<SlipScreen> s = 掛売上伝票();
    s->Txt摘要文->setText("掛売");
    s->レシート_領収書_納品書_発行可否判断();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s));
    s->Txt摘要文->setFocus();
    QTest::keyClick(s->Txt摘要文, Qt::Key_F3);
    QVERIFY(s->Check領収書発行->isChecked());
    QWidget* w = s->findChild<QWidget*>(from);
    w->setFocus();
    const QStringList 前 = 行("SELECT count(*) FROM 主仕訳");
    env.answers.消去();
    // Space presses the button that has the focus. click() called from code does not move the
    // focus, so in the other case the memo box keeps it during the save.
    if (from == "Com保存") QTest::keyClick(s->Com保存, Qt::Key_Space);
    else s->Com保存->click();
    QVERIFY(s && s->isVisible());
    QCOMPARE(env.answers.本文一覧(),
             QStringList{"現金売上以外での 領収書の発行は 出来ません\r\r領収書発行の チェックを外して下さい"});
    QCOMPARE(QApplication::focusWidget(), w);
    QVERIFY(s->Com保存->isEnabled() && s->Comキャンセル->isEnabled());
    QCOMPARE(行("SELECT count(*) FROM 主仕訳"), 前);
    s->close();
  }

  // A month or date that does not convert, or a date the books do not take
  // yet, is refused with its own reason, not with what an older failure
  // left behind.
  void badDateShowsItsOwnReason_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::newRow("month") << "Txt月度" << "xx";
    QTest::newRow("day") << "Txt日" << "32";
    // December is a valid date, so this row reaches the refusal of a month the books do not take
    // yet and not the one for a failed conversion.
    QTest::newRow("month not yet open") << "Txt月" << "12";
  }
  void badDateShowsItsOwnReason() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    保存環境 env;
    QPointer<SlipScreen> s = 掛売上伝票();
    s->Txt摘要文->setText("掛売");
    s->findChild<QLineEdit*>(box)->setText(typed);
    // The expected text comes from the same conversion functions, called with what the boxes hold,
    // so the test does not depend on the exact wording.
    QString 理由;
    if (box == "Txt月度") FUN日付変換(typed, "yyyymm", 理由);
    else FUN年月日合成(s->Txt年->text(), s->Txt月->text(), s->Txt日->text(), 理由);
    QVERIFY(!理由.isEmpty());
    // A stale reason is planted in the shared variable after those calls, just before the check.
    // If the check showed it without a fresh one, the comparison below would fail.
    日付エラー文 = "前の失敗の理由";
    env.answers.消去();
    QCOMPARE(int(s->FUN保存前点検()), 1);
    QCOMPARE(env.answers.記録().last().本文, 理由);
    s->close();
  }

  void aGoodsMemoOf32BytesPasses() {
    保存環境 env;
    QPointer<SlipScreen> s = 掛売上伝票();
    s->Txt摘要文->setText("掛売");
    // The same sixteen characters without the extra a come to exactly 32 bytes. Together with the
    // refused 33 this pins the limit from both sides.
    s->Txt商品メモ[0]->setText(QString(16, QChar(0x3042)));
    env.answers.消去();
    QCOMPARE(int(s->FUN保存前点検()), 0);
    QCOMPARE(env.answers.件数(), 0);
    s->close();
  }

  // A second press while the posting runs finds the button off: one
  // journal, one receipt.
  void aSecondPressDuringThePostingDoesNothing() {
    保存環境 env;
    auto 機 = std::make_shared<printing::記録プリンター一覧>(QStringList{"主", "レシート機"}, "主");
    printing::システムプリンター設定(機);
    // A failing check returns from the test at once, and the guard still takes the recording
    // printers out of use on that path.
    const auto 戻す = qScopeGuard([] { printing::システムプリンター設定(nullptr); });
    主プリンター名 = "主";
    プリンター名保存("主", "", "", "", "", "レシート機");
    端末設定値書込み("レシート印刷有無", "1");
    端末設定値書込み("レシートの発行既定値", "1");
    端末設定値書込み("レシート初回印刷FLAG", "1");
    QPointer<SlipScreen> s = 掛売上伝票();
    QVERIFY(s->Checkレシート発行->isChecked());
    int 押下 = 0;
    記帳工程通知 = [&](const QString&) {
      // The hook is called at the steps of the posting. The count limits the second press to the
      // first call, and Qt ignores click() on a button that is off.
      if (押下++ == 0) {
        QVERIFY(!s->Com保存->isEnabled());
        s->Com保存->click();
      }
    };
    s->Com保存->click();
    記帳工程通知 = nullptr;
    // Had the hook never run, there would have been no second press and the counts below would
    // prove nothing.
    QVERIFY(押下 > 0);
    QCOMPARE(行("SELECT count(*) FROM 主仕訳 WHERE 日付 LIKE '2026/04/15%'"), QStringList{"1"});
    int 文書 = 0;
    // Every finished document leaves one end record, so adding up the comparisons counts the
    // printed receipts.
    for (const printing::記録& k : 機->記録先("レシート機")->一覧) 文書 += k.種類 == printing::記録::文書終了;
    QCOMPARE(文書, 1);
    if (s) QVERIFY(s->Com保存->isEnabled());
  }

  void aFailedSaveLeavesTheBookAndTheSlip() {
    保存環境 env;
    QPointer<SlipScreen> s = 掛売上伝票();
    const QStringList 前 = 行("SELECT 仕訳番号 FROM 主仕訳") + 行("SELECT 仕訳番号 FROM 仕訳帳") + 行("SELECT 仕訳番号 FROM 売掛元帳");
    記帳工程通知 = [](const QString& 場所) {
      // The failure comes in the middle of the posting, so whatever was written before this step
      // has to be undone with it. The screen handles the exception itself, and click() returns
      // normally.
      if (場所 == "商品出納帳へ書込中") throw std::runtime_error("disk full");
    };
    s->Com保存->click();
    QVERIFY(s);
    QVERIFY(s->isVisible());
    QCOMPARE(行("SELECT 仕訳番号 FROM 主仕訳") + 行("SELECT 仕訳番号 FROM 仕訳帳") + 行("SELECT 仕訳番号 FROM 売掛元帳"), 前);
    QCOMPARE(s->Txt金額欄[1]->text(), "1,000");
    QCOMPARE(s->Lbl商品ID[0]->text(), "100001");
    QVERIFY(s->Comキャンセル->isEnabled());
    記帳工程通知 = nullptr;
    // With the hook gone the same slip is saved again without being filled in anew, which shows
    // that the failed try left it complete.
    s->Com保存->click();
    QVERIFY(!s->isVisible());
    QVERIFY(!売上番号().isEmpty());
  }

  // A check that cannot read the book (another workstation holding it
  // whole) fails out of the press, to the guard's message: the slip keeps
  // its save and close buttons for the next try.
  void aFailingCheckLeavesTheButtonsOn() {
    保存環境 env;
    QPointer<SlipScreen> s = 掛売上伝票();
    {
      // The other workstation holds the book for as long as this object lives; the closing brace
      // frees it for the second press.
      testsupport::他端末の占有 他(testsupport::他端末の占有::排他, true);
      // Unlike a failure during the posting, this one is not caught by the slip and leaves click()
      // as a DbError.
      QVERIFY_THROWS_EXCEPTION(db::DbError, s->Com保存->click());
    }
    QVERIFY(s->Com保存->isEnabled());
    QVERIFY(s->Comキャンセル->isEnabled());
    s->Com保存->click();
    QVERIFY(!売上番号().isEmpty());
  }

  // The first sale of a new month: the month's housekeeping runs inside the
  // posting and spares the product on the slip, though it was registered
  // long ago and never moved; a posting that fails leaves no month area.
  void theFirstSaleOfAMonthKeepsItsProduct_data() {
    QTest::addColumn<bool>("failing");
    QTest::newRow("stored") << false;
    QTest::newRow("failed") << true;
  }
  void theFirstSaleOfAMonthKeepsItsProduct() {
    QFETCH(bool, failing);
    保存環境 env;
    // Without its month row, and with 最新処理年月 set back to 202603 below, April counts as a month not
    // yet opened. Both products are registered in 202601 and have no movement, so the housekeeping
    // would drop either one.
    db::exec(共通接続, "DELETE FROM 各月度の締日税率年度 WHERE 処理年月 = '202604'");
    db::exec(共通接続, "UPDATE MT_商品 SET 登録年月 = '202601'");
    db::exec(共通接続, "INSERT INTO MT_商品 (商品ID, 品名, 登録年月, 管理) VALUES ('100002', '使わない品', '202601', 1)");
    最新処理年月 = "202603";
    QPointer<SlipScreen> s = 掛売上伝票();
    if (failing)
      記帳工程通知 = [](const QString& 場所) {
        if (場所 == "商品出納帳へ書込中") throw std::runtime_error("disk full");
      };
    s->Com保存->click();
    // The hook is removed before the checks, since a failing check would leave the test with it
    // still set.
    記帳工程通知 = nullptr;
    if (failing) {
      QVERIFY(s && s->isVisible());
      QCOMPARE(行("SELECT max(処理年月) FROM 各月度の締日税率年度"), QStringList{"202603"});
      QCOMPARE(行("SELECT 商品ID FROM MT_商品 ORDER BY 商品ID"), (QStringList{"100001", "100002"}));
      // The global has to go back along with the tables. If it stayed at 202604, the next save
      // would take the month as opened already.
      QCOMPARE(最新処理年月, "202603");
      return;
    }
    QVERIFY(!s || !s->isVisible());
    const QString 番号 = 売上番号();
    QCOMPARE(行("SELECT max(処理年月) FROM 各月度の締日税率年度"), QStringList{"202604"});
    QCOMPARE(最新処理年月, "202604");
    // the unused product goes, the one sold stays with its goods line
    QCOMPARE(行("SELECT 商品ID FROM MT_商品"), QStringList{"100001"});
    QCOMPARE(行("SELECT s.商品ID, m.品名 FROM 商品出納帳 s JOIN MT_商品 m ON m.商品ID = s.商品ID WHERE s.仕訳番号 = '" +
               番号 + "'"),
             QStringList{"100001|りんご"});
  }

  // Another workstation holds the book's write lock at a step of the save:
  // at the posting that adds the month area nothing is written and the slip
  // stays; after it (the retained-earnings transfer, an
  // after-save step) the sale is stored, the message says so and what
  // failed, and the rest of the save runs. Once the lock is gone the next
  // save goes through.
  void anotherWorkstationsLockAroundThePosting_data() {
    QTest::addColumn<QString>("箇所");
    QTest::addColumn<QStringList>("文片");
    QTest::addColumn<int>("振替数");  // transfer journals after the first save
    QTest::newRow("月度領域の追加") << "月度追加"
                                    << QStringList{"他の端末が 帳簿を 使用中です。",
                                                   "しばらくしてから もう一度 保存して下さい。"}
                                    << 0;
    QTest::newRow("繰越利益の振替") << "振替"
                                    << QStringList{"伝票は 保存しました (仕訳番号 = ",
                                                   "先期繰越金への 振替処理が 出来ませんでした",
                                                   "他の端末が 帳簿データを 使用中です"}
                                    << 0;
    QTest::newRow("活動情報のメモ") << "活動情報"
                                    << QStringList{"伝票は 保存しました (仕訳番号 = ",
                                                   "活動情報の メモが 出来ませんでした",
                                                   "他の端末が 帳簿データを 使用中です"}
                                    << 1;
  }
  void anotherWorkstationsLockAroundThePosting() {
    QFETCH(QString, 箇所);
    QFETCH(QStringList, 文片);
    QFETCH(int, 振替数);
    const bool 記帳後 = 箇所 != "月度追加";
    保存環境 env;
    // The lock is not taken yet; each case chooses its moment by calling 占有(). Being declared
    // after env, this object is destroyed before it, also when a check ends the test early.
    testsupport::他端末の占有 他(testsupport::他端末の占有::書込み, false);
    const auto 元の表示 = 繰越利益処理表示作成;
    if (箇所 == "振替") {
      // the other workstation comes in between the commit and the transfer
      繰越利益処理表示作成 = [&] {
        他.占有();
        // The hook may return no display at all; the transfer then goes on without one and runs
        // into the lock.
        return std::unique_ptr<繰越利益処理表示>();
      };
    } else if (箇所 == "活動情報") {
      設定値書込み("顧客活動情報登録利用有無", "1");
      SlipScreen::支払.活動情報登録 = [&](const QString&, const QString&, const QString&) {
        他.占有();
        // This transaction has no work to do. It is opened to run into the lock just taken, so
        // that the step fails as a real one would.
        db::Transaction t(共通接続);
      };
    } else {
      db::exec(共通接続, "DELETE FROM 各月度の締日税率年度 WHERE 処理年月 = '202604'");
      // The lock is taken before the slip is even filled in. It blocks writing only, so the
      // masters can still be read and the slip completed.
      他.占有();
    }
    QPointer<SlipScreen> s = 掛売上伝票();
    const QStringList 前 = 記帳試験::帳簿内容();
    env.answers.消去();
    s->Com保存->click();

    const QString 文 = 含む文(env.answers, 文片);
    QVERIFY2(!文.isEmpty(), qPrintable(env.answers.本文一覧().join(" / ")));
    // The count shows how far the save got: none when the transfer itself met the lock, one when
    // the transfer was done and the later activity memo failed.
    QCOMPARE(振替仕訳数(), 振替数);
    if (記帳後) {
      const QString 番号 = 売上番号();
      QVERIFY(!番号.isEmpty());
      QVERIFY(文.contains(番号));
      QVERIFY(!文.contains("もう一度"));  // another save would store the sale twice
      QVERIFY(!s || !s->isVisible());
      QCOMPARE(処理日付, "2026/04/15 10:20:30");
    } else {
      QCOMPARE(記帳試験::帳簿内容(), 前);
      QVERIFY(s && s->isVisible());
      QCOMPARE(s->Txt金額欄[1]->text(), "1,000");
      QVERIFY(s->Comキャンセル->isEnabled());
    }
    // Whichever step failed, no transaction may be left open on the shared connection, or the next
    // save would run inside it.
    QCOMPARE(共通接続.transactionDepth(), 0);

    他.解放();
    繰越利益処理表示作成 = 元の表示;
    SlipScreen::支払.活動情報登録 = [](const QString&, const QString&, const QString&) {};
    // After a stored sale the first slip is closed and a new one is needed; in the month case the
    // same slip is simply pressed again.
    if (記帳後) s = 掛売上伝票();
    env.answers.消去();
    s->Com保存->click();
    QVERIFY2(!s || !s->isVisible(), qPrintable(env.answers.本文一覧().join(" / ")));
    for (const QString& t : env.answers.本文一覧()) QVERIFY2(!t.contains("出来ませんでした"), qPrintable(t));
    // Two sales when the first press had already stored one, otherwise one.
    QCOMPARE(db::scalar(共通接続, "SELECT count(*) FROM 主仕訳 WHERE 日付 LIKE '2026/04/15%'").toInt(), 記帳後 ? 2 : 1);
    // One transfer in all three cases: the next save makes up for one that failed and does not add
    // a second to one that was done.
    QCOMPARE(振替仕訳数(), 1);
  }
};

// The class with Q_OBJECT is defined in this .cpp, so the code moc generates for it has to be
// included here, after the class is complete.
TRELMONT_TEST_MAIN(TestSlipSave)
#include "tst_slip_save.moc"
