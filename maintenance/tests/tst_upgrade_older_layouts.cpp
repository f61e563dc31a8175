/*
 * Tests upgrade steps that turn the layout of an older book into the current one. A typical test
 * opens temporary books, takes columns, tables or settings away so that the book looks old, runs
 * one step with 段階実行, and compares rows, column types and settings with expected text, often
 * running the step again to see that nothing more changes. The last tests send a book through
 * 更新実行, which takes it across the steps in one run. Tests share the open book behind 共通接続, the
 * account IDs held in globals and the hooks in 更新::文脈(), so the temporary books must exist before
 * any SQL runs and the hooks are reset around each test.
 */
#include <QtTest>

#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/month_totals.h"
#include "common/settings.h"
#include "common/startup_loads.h"
#include "maintenance/upgrade.h"
#include "maintenance/upgrade_steps.h"
#include "maintenance/upgrade_steps_older_layouts.h"
#include "masters/customer_card.h"
#include "platform/db.h"
#include "platform/paths.h"
#include "platform/records.h"
#include "platform/text.h"
#include "reports/trial_balance.h"
#include "tests/support/fixture.h"
#include "tests/support/old_books.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"
#include "tests/support/upgrade_test_helpers.h"

namespace 旧 = testsupport::旧帳簿;
using testsupport::行一覧;
using namespace testsupport::更新試験;

namespace {

// The before-states of the steps on a starter book: what a book of the
// generation before each step lacked, with a few rows that show the change.
void 段階前(int n) {
  // A step with no case here falls to the default and leaves the starter book as it is. The rows
  // put in below are paired with the expected text in stepOnItsBeforeState, so a value changed
  // here has to be changed there too.
  switch (n) {
    case 11:
      落とす("MT_顧客台帳", "電話番号2");
      落とす("MT_仕入先台帳", "電話番号2");
      // Four shapes of phone number: with hyphens, too short to split, NULL and blanks only. The
      // last two must both come out as one blank in each column, while 1234 stays whole in both.
      実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名, 電話番号) VALUES ('000001', '一', '012-345-6789'), "
           "('000002', '二', '1234'), ('000003', '三', NULL), ('000004', '四', '  ')");
      実行("INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 電話番号) VALUES ('200001', '甲', '090-1234-5678')");
      break;
    case 12:
      // Takes out the whole group of cheque settings, 16 rows once step 12 has written them back.
      // chequeGroupsAreSeparate covers a book that still holds part of them.
      実行("DELETE FROM 各種設定値 WHERE 設定項目 LIKE '小切手%'");
      break;
    case 13: {
      for (const char* t : {"MT_分類1", "MT_分類2", "MT_分類3"}) 実行(QStringLiteral("DROP TABLE %1").arg(t));
      実行("CREATE TABLE MT_品種 (品種ID TEXT(3) PRIMARY KEY, 品種カナ名 TEXT(10), 品種名 TEXT(12))");
      // Codes are three characters wide here and step 13 keeps them so; widening to four is left
      // to step 14. The name of two blanks must arrive as two blanks, since names in the class
      // tables are copied without trimming.
      実行("INSERT INTO MT_品種 VALUES ('000', '---', '  '), ('012', 'ﾃﾚﾋﾞ', 'テレビ')");
      実行("CREATE TABLE MT_ﾒｰｶｰ名 (メーカー名ID TEXT(3), メーカーかな名 TEXT(10), メーカー名 TEXT(12))");
      実行("INSERT INTO MT_ﾒｰｶｰ名 VALUES ('000', '---', ''), ('005', 'ｱ', '甲社')");
      実行("CREATE TABLE MT_分類A (分類AID TEXT(4), 分類Aかな名 TEXT(10), 分類A名 TEXT(12))");
      実行("INSERT INTO MT_分類A VALUES ('0000', '---------', '     ')");
      for (const char* t : {"MT_商品", "保有商品", "購入記録", "クレジット欄", "販売主力商品リスト"}) {
        // One list of columns serves five tables that need not all have them, so each column is
        // looked up before it is dropped.
        for (const char* c : {"分類1ID", "分類2ID", "分類3ID", "品名"})
          if (更新::列有無(t, c)) 落とす(t, c);
        // The REFERENCES clause gives each of the five tables a foreign key to MT_品種. The step
        // drops that table, so the check afterwards counts foreign keys over the whole book and
        // expects none.
        実行(QStringLiteral("ALTER TABLE %1 ADD COLUMN 品種ID TEXT(3) REFERENCES MT_品種 (品種ID)").arg(t));
        if (QString(t) != "販売主力商品リスト") {
          // The old columns are spread unevenly: 販売主力商品リスト gets only 品種ID, クレジット欄 gets 品種ID and
          // 型式, and the other three get the maker's column as well. The step has to cope with each
          // mix.
          if (QString(t) != "クレジット欄") 実行(QStringLiteral("ALTER TABLE %1 ADD COLUMN ﾒｰｶｰ名ID TEXT(3)").arg(t));
          実行(QStringLiteral("ALTER TABLE %1 ADD COLUMN 型式 TEXT(25)").arg(t));
        }
      }
      実行("ALTER TABLE MT_商品 ADD COLUMN 分類品種ID TEXT(4)");
      // The blanks around the model text are there to be trimmed: '  ABC-1  ' must become the
      // product name ABC-1. In the owned goods below, the code '012 ' likewise loses its trailing
      // blank.
      実行("INSERT INTO MT_商品 (商品ID, 品種ID, ﾒｰｶｰ名ID, 分類品種ID, 型式) VALUES ('000101', '012', '005', '0000', '  ABC-1  ')");
      実行("INSERT INTO 保有商品 (顧客ID, 品種ID, ﾒｰｶｰ名ID, 型式) VALUES ('000001', '012 ', '005', ' 型 ')");
      落とす("活動情報", "品名");
      落とす("活動情報", "品名K");
      実行("ALTER TABLE 活動情報 ADD COLUMN 型式 TEXT(50)");
      実行("ALTER TABLE 活動情報 ADD COLUMN 型式K INTEGER");
      実行("INSERT INTO 活動情報 (登録番号, 型式, 型式K) VALUES ('1', ' X ', 3)");
      // A saved list and its entry in 抽出済み題名. The step drops the table and deletes the entry
      // together, so that no title is left pointing at a list that is gone.
      実行("CREATE TABLE 得意先一覧 (顧客ID TEXT(10))");
      実行("INSERT INTO 抽出済み題名 (NO, フアイル名, 抽出元テーブル) VALUES (1, '得意先一覧', '保有商品')");
      鍵削除({"分類1", "分類2", "分類3"});
      break;
    }
    case 14:
      実行("DELETE FROM MT_分類1");
      // Three-character codes gain a leading zero, so 000 becomes 0000 and 012 becomes 0012. The
      // code in MT_分類3 already has four characters and must stay 0000.
      実行("INSERT INTO MT_分類1 VALUES ('000', '', ''), ('012', 'ﾃ', 'テレビ')");
      実行("DELETE FROM MT_分類3");
      実行("INSERT INTO MT_分類3 VALUES ('0000', '', '')");
      実行("INSERT INTO MT_商品 (商品ID, 分類1ID, 分類2ID, 分類3ID) VALUES ('000101', '012', '005', '0000')");
      // Empty codes differ by table. In 保有商品 both '' and NULL become a single 0, and ' 012 ' is
      // trimmed and padded to 0012. In 購入記録 below, '' becomes 0000.
      実行("INSERT INTO 保有商品 (顧客ID, 分類1ID, 分類2ID) VALUES ('1', '', '005'), ('2', ' 012 ', NULL)");
      実行("INSERT INTO 購入記録 (顧客ID, 分類1ID, 分類2ID) VALUES ('1', '', '000'), ('2', '000', '005')");
      // Saved lists are treated by their source table. This one comes from 購入記録, so '' becomes
      // 0000 and 007 becomes 0007; the next comes from MT_顧客台帳 and keeps its 012 unchanged.
      実行("CREATE TABLE 購入一覧 (顧客ID TEXT(10), 分類1ID TEXT(5), 分類2ID TEXT(5))");
      実行("INSERT INTO 購入一覧 VALUES ('1', '', '007')");
      実行("CREATE TABLE 顧客一覧 (顧客ID TEXT(10), 分類1ID TEXT(5))");
      実行("INSERT INTO 顧客一覧 VALUES ('1', '012')");
      実行("INSERT INTO 抽出済み題名 (NO, フアイル名, 抽出元テーブル) VALUES (1, '購入一覧', '購入記録'), "
           "(2, '顧客一覧', 'MT_顧客台帳')");
      break;
    case 15:
      落とす("MT_顧客台帳", "担当ID");
      if (更新::列有無("抽出済み題名", "担当ID")) 落とす("抽出済み題名", "担当ID");
      実行("DROP TABLE 担当者");
      鍵削除({"営業マン設定用PSW"});
      // Staff names used to be five numbered settings. The third is a single blank, and the step
      // must still make row 3 for it, so that staff 4 and 5 keep their numbers.
      for (int i = 1; i <= 5; ++i) 設定値書込み(QStringLiteral("担当者名%1").arg(i), i == 3 ? " " : QStringLiteral("担当%1").arg(i));
      break;
    case 16:
      落とす("MT_仕入先台帳", "訪問順");
      // The visiting order follows the supplier's ID and not the count of rows: 200000 is expected
      // to get 1 and 200015 to get 16, that is 15 + 1.
      実行("INSERT INTO MT_仕入先台帳 (仕先ID, 会社名) VALUES ('200015', '乙')");
      break;
    case 17:
      実行("DROP TABLE 予定_日常");
      実行("DROP TABLE 予定_毎月");
      実行("CREATE TABLE 予定表 (日付 TEXT, 予定内容 TEXT(100), 処理済 INTEGER)");
      // The dates are deliberately out of order: new IDs follow the order of the rows, so
      // 2003/05/01 gets 00000001 and 2003/04/02 gets 00000002. The second row is marked done, yet
      // its completion time is expected to stay empty.
      実行("INSERT INTO 予定表 VALUES ('2003/05/01', '集金', 0), ('2003/04/02', '配達', 1), ('2003/06/30', '点検', 0)");
      実行("CREATE TABLE 予定表毎月 (日付 TEXT(10), 予定内容 TEXT(100))");
      // Eight rows of which four survive. '5', '05日' and the full-width '５' all become 05, and '
      // 29 ' becomes 31. The word, 32, the NULL and 0 give no day, so their rows are not carried
      // over and use up no ID.
      実行("INSERT INTO 予定表毎月 VALUES ('5', '五日'), ('05日', '五日二'), ('５', '全角'), (' 29 ', '末'), "
           "('abc', '字'), ('32', '越え'), (NULL, '空'), ('0', '零')");
      鍵削除({"起動時予定表示"});
      break;
    case 18:
      落とす("MT_商品", "かな名");
      // Narrows the name column so that the step has something to widen to TEXT(40). The value put
      // in next has blanks at both ends, which the step trims without cutting the name itself.
      更新::列再定義("保有商品", "品名", "TEXT(25)", "品名");
      実行("INSERT INTO 保有商品 (顧客ID, 品名) VALUES ('1', ' 三十文字の品名三十文字の品名三十文字の品名三十文 ')");
      // Only a leading H is turned into its era digit: H150401 becomes 4150401, 4150401 is already
      // in that form, and S630101 stays with its letter.
      実行("INSERT INTO 購入記録 (顧客ID, 購入年月日) VALUES ('1', 'H150401'), ('2', '4150401'), ('3', 'S630101')");
      for (const char* c : {"会社電話", "携帯電話", "メール"}) 落とす("MT_顧客台帳", c);
      実行("DROP TABLE クレジット欄");
      // The old instalment table has no 割賦ID and keeps its amounts as SINGLE. The step has to
      // number the rows it finds, turn the monthly amount into INTEGER and add the payment
      // columns.
      実行("CREATE TABLE クレジット欄 (顧客ID TEXT(10), 分類1ID TEXT(5), 商品ID TEXT(10), 品名 TEXT(25), 月々払い額 SINGLE, "
           "ボーナス額 SINGLE, 開始年月 TEXT(20), 終了年月 TEXT(20), 仕訳番号 TEXT(8))");
      実行("INSERT INTO クレジット欄 (顧客ID, 品名, 月々払い額) VALUES ('1', ' 冷蔵庫 ', 5000), ('2', 'テレビ', 3000)");
      鍵削除({"品名IMEMODE"});
      break;
    case 21: {
      // The book loses its rate table while 財務.MDB in the program folder gets the rows, because
      // the step fetches the table from that file. The braces of this case are needed: C++ allows
      // no jump to a later case past the initialisation of 元.
      実行("DROP TABLE 金利表");
      db::Connection 元;
      元.open(paths::プログラムフォルダ() + "財務.MDB");
      db::exec(元, "INSERT INTO 金利表 (ID番号, 区分, 並順, メモ, 利率) VALUES ('01', '十二回', 1, '12', '3.5'), "
                   "('02', '二十四回', 2, '24', '4.5'), ('03', '言葉', 3, '一年', '5')");
      break;
    }
    case 22:
      実行("DROP TABLE 摘要文");
      実行("CREATE TABLE 摘要文 (番号 TEXT(4), 摘要文 TEXT(100), 摘要文かな TEXT(50))");
      // Rows are stored out of number order. The new ID is the number read as an integer, so 0003
      // gives 3, and the rows keep their stored order.
      実行("INSERT INTO 摘要文 VALUES ('0003', '三', ''), ('0001', '一', ''), ('0002', '二', '')");
      break;
    case 23:
      落とす("MT_顧客台帳", "締日");
      実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES ('000001', '一')");
      // The newest month closes on 20 March. The step derives the invoice closing day from the
      // last two digits, so 0320 gives the setting 20, while the customers themselves get 00.
      実行("UPDATE 各月度の締日税率年度 SET 決算月日 = '0320' WHERE 処理年月 = (SELECT MAX(処理年月) FROM 各月度の締日税率年度)");
      鍵削除({"請求書締め日"});
      break;
    case 26:
      for (const char* t : {"保有商品", "購入記録", "クレジット欄"}) 落とす(t, "商品ID");
      落とす("商品出納帳", "製造番号");
      落とす("購入記録", "製造番号");
      // Two products share both name and class, which makes the choice between them ambiguous on
      // purpose. 000103 will only be purchased and 000104 never moves, so neither may be matched
      // as sold.
      実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('000101', 'TV', '0001'), ('000102', 'TV', '0001'), "
           "('000103', '売れず', '0001'), ('000104', '消えた', '0001')");
      // sales of 101 in journal 2 and of 102 in journal 5; a purchase of 103
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分) VALUES ('00000005', '000102', -1, -1), "
           "('00000002', '000101', -1, -1), ('00000007', '000103', 3, 1), ('00000008', '000999', -1, -1)");
      // Owned goods match a sold product on the exact name and class. Customer 1 fits both TVs and
      // gets 000102, since journal 5 comes after journal 2. The purchased-only product, class 0002
      // and 'TV ' with a trailing blank find nothing and get 000000.
      実行("INSERT INTO 保有商品 (顧客ID, 品名, 分類1ID) VALUES ('1', 'TV', '0001'), ('2', '売れず', '0001'), "
           "('3', 'TV', '0002'), ('4', 'TV ', '0001')");
      実行("INSERT INTO 購入記録 (顧客ID, 品名, 分類1ID) VALUES ('1', 'TV', '0001')");
      実行("INSERT INTO クレジット欄 (顧客ID, 品名, 分類1ID) VALUES ('1', 'TV', '0001'), ('2', 'x', '0001')");
      break;
    case 29:
      更新::列再定義("商品出納帳", "販売金額", "SINGLE", "販売金額");
      // 1500.25 has an exact binary form even in single precision, so the amount can be compared
      // to the last digit after the column becomes REAL.
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 販売金額) VALUES ('00000001', '000101', 1500.25)");
      break;
    case 37:
      落とす("金利表", "回数");
      実行("DELETE FROM 金利表");
      // The instalment count comes from the memo only when that is a number: '12' gives 12, while
      // '一年' and NULL leave it NULL. The label loses its outer blanks but keeps the one inside,
      // giving '十二 回'.
      実行("INSERT INTO 金利表 (ID番号, 区分, 並順, メモ, 利率) VALUES ('1', '  十二 回 ', 1, '12', '3.5'), "
           "('2', '言葉', 2, '一年', '4'), ('3', '空', 3, NULL, '5')");
      break;
    case 40:
      for (const char* t : {"担当者", "単位TBL", "部門A"}) 落とす(t, "並順");
      実行("DELETE FROM 担当者");
      // Staff are inserted out of order to show that the display order follows the ID: 3, 7 and 12
      // get 1, 2 and 3.
      実行("INSERT INTO 担当者 (担当ID, 担当者名) VALUES (12, 'c'), (3, 'a'), (7, 'b')");
      break;
    case 41:
      落とす("各月度の締日税率年度", "在庫額");
      break;
    case 42:
      for (const char* c : {"郵便番号", "住所かな", "新住所", "地区ID"}) 落とす("MT_顧客台帳", c);
      for (const char* c : {"郵便番号", "住所かな", "新住所"}) 落とす("MT_仕入先台帳", c);
      実行("ALTER TABLE MT_顧客台帳 ADD COLUMN 住所ID TEXT(8)");
      実行("ALTER TABLE MT_仕入先台帳 ADD COLUMN 住所ID TEXT(8)");
      実行("CREATE TABLE MT_住所A (住所ID TEXT(8), 郵便番号 TEXT(8), 住所 TEXT(50), 住所B TEXT(50), 住所かな名 TEXT(50))");
      // The two address parts are trimmed and joined with one blank, which gives '東京都 千代田区 1-1'.
      // The blank is added even when the second part is empty, so the other address ends as '横浜 '.
      実行("INSERT INTO MT_住所A VALUES ('1', '100-0001', '東京都 千代田区  ', ' 1-1 ', 'ﾄｳｷｮｳ'), ('2', '200-0002', '横浜', '', NULL)");
      // The third customer points to address 9, which is not in MT_住所A. Its new columns must stay
      // NULL and the customer must not be lost.
      実行("INSERT INTO MT_顧客台帳 (顧客ID, 住所ID) VALUES ('000001', '1'), ('000002', '2'), ('000003', '9')");
      実行("INSERT INTO MT_仕入先台帳 (仕先ID, 住所ID) VALUES ('200001', '2')");
      break;
    case 43:
      実行("DROP TABLE 地区TBL");
      break;
    case 44:
      落とす("単位TBL", "予備");
      break;
    // Steps 68 and 73 add different rows to the same table, so one start serves both: step 68
    // appends 売掛振替, and step 73 appends the two 口座 rows. The existing row with account 1111 has to
    // survive.
    case 68:
    case 73:
      実行("CREATE TABLE 自動設定用科目 (処理 TEXT(20), 科目ID_0 TEXT(5), 科目ID_1 TEXT(5), 科目ID_2 TEXT(5), "
           "科目ID_3 TEXT(5), 科目ID_4 TEXT(5), 科目ID_5 TEXT(5))");
      実行("INSERT INTO 自動設定用科目 (処理, 科目ID_0) VALUES ('現金売上', '1111')");
      break;
    case 74:
      落とす("MT_勘定科目", "固定科目");
      実行("DELETE FROM MT_勘定科目 WHERE 科目ID = '1399'");
      break;
    default:
      break;
  }
}

// Half a year of a shop's books on the starter book: the opening balances
// of March 2003 with ten of product P1 at 600, then three months of credit
// and cash sales, credit purchases and the customer's payments.
void 半年の帳簿() {
  // Clears the starter's own journals and months, so that the figures worked out below rest on the
  // rows of this function alone.
  for (const char* t : {"主仕訳", "仕訳帳", "商品出納帳", "売掛元帳", "買掛元帳", "各月度の締日税率年度"})
    実行("DELETE FROM " + QString::fromUtf8(t));
  // The books close on 31 March and a year is named after the one it ends in: March 2003 belongs
  // to 2003, and April to June 2003 belong to 2004.
  for (const auto& [月, 年度] : {std::pair{"200303", "2003"}, {"200304", "2004"}, {"200305", "2004"}, {"200306", "2004"}})
    実行("INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, ?, '0331', 0)", {月, 年度});
  実行("INSERT INTO MT_顧客台帳 (顧客ID, 氏名) VALUES ('100001', '山田')");
  実行("INSERT INTO MT_仕入先台帳 (仕先ID, 会社名) VALUES ('200009', '問屋')");
  実行("INSERT INTO MT_商品 (商品ID, 品名, 分類1ID, 仕入単価, 売り価格, 管理) VALUES ('000201', '電球', '0000', 600, 800, 1)");
  int 番号 = 10000001;
  // Writes one balanced entry: a header and two mirrored lines, +1 on the debit account and -1 on
  // the credit account, each naming the other as its counterpart. Returns the new number, so the
  // caller can hang ledger and stock lines on the same entry. The counter is captured by reference
  // and goes up with each call.
  auto 仕訳 = [&](const QString& 月, int 日, const QString& 借, const QString& 貸, double 金額) {
    const QString n = QString::number(番号++).rightJustified(8, '0');
    実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '取引', '1', ?)",
         {n, 月.left(4) + "/" + 月.mid(4) + "/" + QString::number(日).rightJustified(2, '0'), 月});
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, 1, ?, ?)", {n, 借, 貸, 金額, 月});
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, -1, ?, ?)", {n, 貸, 借, 金額, 月});
    return n;
  };
  // A sale has 区分 -1 and a negative quantity, a purchase 1 and a positive one. The amount is
  // positive for both: two sold give 2 × 800 = 1600, three bought give 3 × 600 = 1800.
  auto 出納 = [](const QString& n, double 数, int 区分, const QString& 相手, const QString& 月) {
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 販売金額, 貸借区分, 仕客ID, 処理年月) VALUES (?, '000201', ?, ?, ?, ?, ?)",
         {n, 数, std::abs(数) * (区分 < 0 ? 800 : 600), 区分, 相手, 月});
  };
  実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES ('09999999', '2003/03/31', '繰越し額', '--------', '200303')");
  // The opening entry balances: 100,000 in cash and 6,000 in stock against 106,000 of capital. The
  // 6,000 is also the ten pieces at 600 that the stock line below brings in.
  for (const auto& [科目, 区分, 金額] : {std::tuple{"1111", 1, 100000}, {"1399", 1, 6000}, {"3297", -1, 106000}})
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES ('09999999', ?, '9999', ?, ?, '200303')",
         {科目, 区分, 金額});
  出納("09999999", 10, 1, "100000", "200303");
  // Each month sells 2 + 1 pieces and buys 3, so the stock stays at 10. The customer buys for
  // 1,600 on credit and pays 1,000, so the receivable grows by 600 a month to 1,800 in June.
  for (const char* m : {"200304", "200305", "200306"}) {
    const QString 月 = QString::fromUtf8(m);
    const QString 掛 = 仕訳(月, 5, "1121", "4112", 1600);
    実行("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, '100001', '掛売', ?)", {掛, 月});
    出納(掛, -2, -1, "100001", 月);
    // The cash sale goes under customer 100000 and gets no row in 売掛元帳, so it must not show in the
    // receivable of customer 100001.
    出納(仕訳(月, 10, "1111", "4111", 800), -1, -1, "100000", 月);
    const QString 仕 = 仕訳(月, 15, "5211", "2112", 1800);
    実行("INSERT INTO 買掛元帳 (仕訳番号, 仕先ID, 摘要文, 処理年月) VALUES (?, '200009', '仕入', ?)", {仕, 月});
    出納(仕, 3, 1, "200009", 月);
    const QString 入 = 仕訳(月, 25, "1111", "1121", 1000);
    実行("INSERT INTO 売掛元帳 (仕訳番号, 顧客ID, 摘要文, 処理年月) VALUES (?, '100001', '入金', ?)", {入, 月});
  }
}

// The figures a shop reads off its books for June 2003: every row of the
// trial balance ("account|debit total|credit total|balance"), the
// customer's receivable and the product's stock.
QStringList 帳簿の数字() {
  // Account IDs and highest numbers live in globals, so they are loaded again on each call.
  // wholeRunKeepsTheMoney calls this before and after the upgrade, and figures read with the IDs
  // of an earlier book would compare nothing.
  固定科目ID設定();
  最大数読込み();
  QStringList r;
  試算表データ t;
  t.月設定("200306");
  t.科目読込み();
  t.棚卸額と利益の算出();
  (void)t.試算表出力("06-30-2003");
  // Accounts with no totals and no balance are left out. An account that an upgrade adds without
  // postings therefore does not upset the comparison; a changed amount still does.
  for (const auto& v : t.行値一覧)
    if (v.借方合計 != 0 || v.貸方合計 != 0 || v.残高 != 0)
      r << QStringLiteral("%1|%2|%3|%4").arg(v.科目ID).arg(v.借方合計, 0, 'f', 0).arg(v.貸方合計, 0, 'f', 0).arg(v.残高, 0, 'f', 0);
  int16_t 取引 = 0;
  r << "売掛|" + QString::number(FUN売掛残高取得("100001", 取引), 'f', 0);
  // Quantities carry their own sign, so the plain sum is the stock: 10 + 3 × (3 - 2 - 1) = 10.
  r << "在庫|" + 値("SELECT sum(数量) FROM 商品出納帳 WHERE 商品ID = '000201'").toString();
  return r;
}
}  // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data fills the rows for the
// slot of the same name without that ending. A test with rows is run once for each, with init and
// cleanup around every run, so each row starts from fresh books.
class TestUpgradeOlderLayouts : public QObject {
  Q_OBJECT
 private slots:
  // Some tests store hooks that capture their local variables by reference. Resetting the context
  // keeps a later test from calling into variables that are gone, and also empties the list of
  // follow-up work that oldBackupFiles counts.
  void init() { 更新::文脈() = {}; }
  void cleanup() { 更新::文脈() = {}; }

  // Each step on its before-state brings its change; a second run of it
  // changes nothing.
  void stepOnItsBeforeState_data() {
    QTest::addColumn<int>("step");
    // A number added here needs a case in 段階前 and another in the switch below. Without them the
    // test checks only that two runs on the starter book end alike.
    for (int n : {11, 12, 13, 14, 15, 16, 17, 18, 21, 22, 23, 26, 29, 37, 40, 41, 42, 43, 44, 68, 73, 74})
      QTest::newRow(qPrintable(QString::number(n))) << n;
  }
  void stepOnItsBeforeState() {
    QFETCH(int, step);
    testsupport::TempBooks books;
    段階前(step);
    段階実行(step);
    switch (step) {
      case 11:
        // The underscore in LIKE stands for exactly one character, so the filter takes 000001 to
        // 000009 and leaves out 000000. Only the four rows that 段階前 put in are compared.
        QCOMPARE(行一覧("SELECT 電話番号, 電話番号2 FROM MT_顧客台帳 WHERE 顧客ID LIKE '00000_' AND 顧客ID > '000000' ORDER BY 顧客ID"),
                 (QStringList{"0123456789|012345-6789", "1234|1234", " | ", " | "}));
        QCOMPARE(行一覧("SELECT 電話番号, 電話番号2 FROM MT_仕入先台帳 WHERE 仕先ID = '200001'"), QStringList{"09012345678|0901234-5678"});
        break;
      case 12:
        // A setting reads as number, name, value and default, joined by bars. A new row starts
        // with its value equal to the default.
        QCOMPARE(設定行("小切手役職名"), QStringList{"53|小切手役職名|代表取締役|代表取締役"});
        QCOMPARE(設定行("小切手会社名位置Y"), QStringList{"68|小切手会社名位置Y|2000|2000"});
        QCOMPARE(件数("SELECT count(*) FROM 各種設定値 WHERE 設定項目 LIKE '小切手%'"), 16);
        break;
      case 13:
        QCOMPARE(行一覧("SELECT * FROM MT_分類1"), (QStringList{"000|---|  ", "012|ﾃﾚﾋﾞ|テレビ"}));
        QCOMPARE(行一覧("SELECT * FROM MT_分類2"), (QStringList{"000|---|", "005|ｱ|甲社"}));
        QCOMPARE(行一覧("SELECT * FROM MT_分類3"), QStringList{"0000|---------|     "});
        // Shows the four renamings at once: 品種ID becomes 分類1ID, ﾒｰｶｰ名ID becomes 分類2ID, 分類品種ID
        // becomes 分類3ID and 型式 becomes 品名. The old columns must then be gone, which is checked
        // below.
        QCOMPARE(行一覧("SELECT 分類1ID, 分類2ID, 分類3ID, 品名 FROM MT_商品 WHERE 商品ID = '000101'"),
                 QStringList{"012|005|0000|ABC-1"});
        QCOMPARE(行一覧("SELECT 分類1ID, 分類2ID, 品名 FROM 保有商品"), QStringList{"012|005|型"});
        QCOMPARE(行一覧("SELECT 品名, 品名K FROM 活動情報"), QStringList{"X|3"});
        for (const char* c : {"品種ID", "ﾒｰｶｰ名ID", "分類品種ID", "型式"}) QVERIFY(!更新::列有無("MT_商品", c));
        QVERIFY(!更新::列有無("活動情報", "型式K"));
        for (const char* t : {"MT_品種", "MT_ﾒｰｶｰ名", "MT_分類A", "得意先一覧"}) QVERIFY(!更新::表有無(t));
        QCOMPARE(件数("SELECT count(*) FROM 抽出済み題名"), 0);
        // Joins each table to its own list of foreign keys, so one key left on any table of the
        // book makes the count differ from zero.
        QCOMPARE(件数("SELECT count(*) FROM sqlite_master m, pragma_foreign_key_list(m.name) WHERE m.type = 'table'"), 0);
        QCOMPARE(設定行("分類3"), QStringList{"47|分類3|分類３|分類３"});
        QCOMPARE(更新::列型("MT_分類1", "分類1ID"), QString("TEXT(5)"));
        break;
      case 14:
        QCOMPARE(行一覧("SELECT 分類1ID FROM MT_分類1"), (QStringList{"0000", "0012"}));
        QCOMPARE(行一覧("SELECT 分類3ID FROM MT_分類3"), QStringList{"0000"});
        QCOMPARE(行一覧("SELECT 分類1ID, 分類2ID, 分類3ID FROM MT_商品 WHERE 商品ID = '000101'"),
                 QStringList{"0012|0005|0000"});
        QCOMPARE(行一覧("SELECT 分類1ID, 分類2ID FROM 保有商品 ORDER BY 顧客ID"), (QStringList{"0|0005", "0012|0"}));
        QCOMPARE(行一覧("SELECT 分類1ID, 分類2ID FROM 購入記録 ORDER BY 顧客ID"), (QStringList{"0000|0000", "0000|0005"}));
        QCOMPARE(行一覧("SELECT 分類1ID, 分類2ID FROM 購入一覧"), QStringList{"0000|0007"});
        QCOMPARE(行一覧("SELECT 分類1ID FROM 顧客一覧"), QStringList{"012"});
        break;
      case 15:
        QVERIFY(更新::列有無("MT_顧客台帳", "担当ID"));
        QVERIFY(更新::列有無("抽出済み題名", "担当ID"));
        QCOMPARE(行一覧("SELECT 担当ID, 担当者名 FROM 担当者 ORDER BY rowid"),
                 (QStringList{"1|担当1", "2|担当2", "3| ", "4|担当4", "5|担当5"}));
        QCOMPARE(設定行("営業マン設定用PSW"), QStringList{"72|営業マン設定用PSW| | "});
        break;
      case 16:
        QCOMPARE(行一覧("SELECT 仕先ID, 訪問順 FROM MT_仕入先台帳 WHERE 仕先ID IN ('200000', '200015') ORDER BY 仕先ID"),
                 (QStringList{"200000|1", "200015|16"}));
        break;
      case 17:
        QCOMPARE(行一覧("SELECT 予定ID, 年月日, 開始時刻, 終了時刻, 用件内訳, 完了日時 FROM 予定_日常 ORDER BY rowid"),
                 (QStringList{"00000001|2003/05/01|09:00|09:00|集金|", "00000002|2003/04/02|09:00|09:00|配達|",
                              "00000003|2003/06/30|09:00|09:00|点検|"}));
        QCOMPARE(行一覧("SELECT 予定ID, 日, 開始時刻, 終了時刻, 用件内訳, 担当者 FROM 予定_毎月 ORDER BY rowid"),
                 (QStringList{"00000001|05|09:00|09:00|五日|0", "00000002|05|09:00|09:00|五日二|0",
                              "00000003|05|09:00|09:00|全角|0", "00000004|31|09:00|09:00|末|0"}));
        QVERIFY(!更新::表有無("予定表"));
        QVERIFY(!更新::表有無("予定表毎月"));
        QCOMPARE(設定行("起動時予定表示"), QStringList{"70|起動時予定表示|1|1"});
        break;
      case 18: {
        QVERIFY(更新::列有無("MT_商品", "かな名"));
        QCOMPARE(更新::列型("保有商品", "品名"), QString("TEXT(40)"));
        // cid is the position of a column, so the highest one names the last column. The redefined
        // 品名 is expected at the end of the table.
        QCOMPARE(db::scalar(共通接続, "SELECT name FROM pragma_table_info('保有商品') ORDER BY cid DESC LIMIT 1").toString(),
                 QString("品名"));
        QCOMPARE(行一覧("SELECT 品名 FROM 保有商品"), QStringList{"三十文字の品名三十文字の品名三十文字の品名三十文"});
        QCOMPARE(行一覧("SELECT 購入年月日 FROM 購入記録 ORDER BY 顧客ID"), (QStringList{"4150401", "4150401", "S630101"}));
        for (const char* c : {"会社電話", "携帯電話", "メール"}) QVERIFY(更新::列有無("MT_顧客台帳", c));
        for (const char* c : {"支払方式", "支払総額", "初回金", "ボーナス月B", "メモ"}) QVERIFY(更新::列有無("クレジット欄", c));
        QCOMPARE(更新::列型("クレジット欄", "月々払い額"), QString("INTEGER"));
        QCOMPARE(行一覧("SELECT 割賦ID, 品名, 月々払い額 FROM クレジット欄 ORDER BY 割賦ID"),
                 (QStringList{"1|冷蔵庫|5000", "2|テレビ|3000"}));
        // the new contract still draws its number
        実行("INSERT INTO クレジット欄 (顧客ID) VALUES ('3')");
        // The two old contracts took numbers 1 and 2, so a row inserted without a number must draw
        // 3. This proves that the rebuilt table numbers its own rows and was not merely filled
        // once.
        QCOMPARE(件数("SELECT MAX(割賦ID) FROM クレジット欄"), 3);
        実行("DELETE FROM クレジット欄 WHERE 顧客ID = '3'");
        QCOMPARE(設定行("品名IMEMODE"), QStringList{"76|品名IMEMODE|0|0"});
        break;
      }
      case 21: {
        db::Connection 元;
        元.open(books.programFolder() + "財務.MDB", db::OpenMode::ReadOnly);
        QCOMPARE(行一覧("SELECT * FROM 金利表 ORDER BY rowid"),
                 (QStringList{"01|十二回|1|12|3.5", "02|二十四回|2|24|4.5", "03|言葉|3|一年|5"}));
        break;
      }
      case 22:
        QCOMPARE(行一覧("SELECT 番号, ID FROM 摘要文 ORDER BY rowid"), (QStringList{"0003|3", "0001|1", "0002|2"}));
        break;
      case 23:
        QCOMPARE(行一覧("SELECT DISTINCT 締日 FROM MT_顧客台帳"), QStringList{"00"});
        QCOMPARE(設定行("請求書締め日"), QStringList{"30|請求書締め日|20|20"});
        break;
      case 26:
        QCOMPARE(行一覧("SELECT 商品ID FROM 保有商品 ORDER BY 顧客ID"), (QStringList{"000102", "000000", "000000", "000000"}));
        QCOMPARE(行一覧("SELECT 商品ID, 製造番号 FROM 購入記録"), QStringList{"000102|"});
        QCOMPARE(行一覧("SELECT 商品ID FROM クレジット欄 ORDER BY 顧客ID"), (QStringList{"000102", "000000"}));
        QCOMPARE(件数("SELECT count(*) FROM 商品出納帳 WHERE 製造番号 IS NOT NULL"), 0);
        break;
      case 29:
        QCOMPARE(更新::列型("商品出納帳", "販売金額"), QString("REAL"));
        QCOMPARE(行一覧("SELECT 販売金額 FROM 商品出納帳 WHERE 仕訳番号 = '00000001'"), QStringList{"1500.25"});
        QCOMPARE(件数("SELECT count(*) FROM 商品出納帳 WHERE 仕訳番号 = '99999999'"), 0);
        break;
      case 37:
        // A NULL reads as empty text between the bars, which is why the row without a memo comes
        // out as '空||'.
        QCOMPARE(行一覧("SELECT 区分, メモ, 回数 FROM 金利表 ORDER BY ID番号"),
                 (QStringList{"十二 回|12|12", "言葉|一年|", "空||"}));
        break;
      case 40:
        QCOMPARE(行一覧("SELECT 担当ID, 並順 FROM 担当者 ORDER BY 担当ID"), (QStringList{"3|1", "7|2", "12|3"}));
        QVERIFY(更新::列有無("単位TBL", "並順"));
        QCOMPARE(件数("SELECT count(*) FROM 部門A WHERE 並順 IS NULL"), 0);
        break;
      case 41:
        QCOMPARE(更新::列型("各月度の締日税率年度", "在庫額"), QString("INTEGER"));
        QCOMPARE(件数("SELECT count(*) FROM 各月度の締日税率年度 WHERE 在庫額 IS NOT NULL"), 0);
        break;
      case 42:
        QCOMPARE(行一覧("SELECT 郵便番号, 新住所, 住所かな, 地区ID FROM MT_顧客台帳 WHERE 顧客ID IN ('000001', '000002', '000003') ORDER BY 顧客ID"),
                 (QStringList{"100-0001|東京都 千代田区 1-1|ﾄｳｷｮｳ|", "200-0002|横浜 ||", "|||"}));
        QCOMPARE(行一覧("SELECT 郵便番号, 新住所, 住所かな FROM MT_仕入先台帳 WHERE 仕先ID = '200001'"),
                 QStringList{"200-0002|横浜 |"});
        // Unlike step 13, which drops the tables it has replaced, this step leaves the old address
        // table in the book.
        QVERIFY(更新::表有無("MT_住所A"));
        break;
      case 43:
        QCOMPARE(行一覧("SELECT name FROM pragma_table_info('地区TBL') ORDER BY cid"),
                 (QStringList{"地区ID", "地区名", "並順", "予備"}));
        QCOMPARE(件数("SELECT count(*) FROM 地区TBL"), 0);
        break;
      case 44:
        QCOMPARE(更新::列型("単位TBL", "予備"), QString("TEXT(20)"));
        break;
      case 68:
        QCOMPARE(行一覧("SELECT 処理, 科目ID_0 FROM 自動設定用科目 ORDER BY rowid"), (QStringList{"現金売上|1111", "売掛振替|"}));
        break;
      case 73:
        QCOMPARE(行一覧("SELECT 処理 FROM 自動設定用科目 ORDER BY rowid"), (QStringList{"現金売上", "口座の入金", "口座の出金"}));
        break;
      case 74:
        QCOMPARE(件数("SELECT count(*) FROM MT_勘定科目 WHERE 固定科目 = '固定'"), 19);
        // The column may hold only the mark or NULL. Together with the count of 19 above, this
        // catches accounts given an empty text or some other value.
        QCOMPARE(件数("SELECT count(*) FROM MT_勘定科目 WHERE 固定科目 IS NOT NULL AND 固定科目 <> '固定'"), 0);
        QCOMPARE(行一覧("SELECT 科目ID FROM MT_勘定科目 WHERE 固定科目 = '固定' ORDER BY 科目ID LIMIT 3"),
                 (QStringList{"1111", "1112", "1118"}));
        break;
    }
    // The content is recorded after the checks and compared after a second run. A step that did
    // its work again, for example by padding codes twice or numbering rows anew, would show here.
    const QString 一回目 = 旧::全内容();
    段階実行(step);
    QCOMPARE(旧::全内容(), 一回目);
  }

  // A book that has what a step brings is left as it is, whatever else it
  // lacks.
  void currentShapeIsLeftAlone_data() {
    // Each row takes away or alters something that the step would normally supply, but leaves in
    // place what the step looks at to decide whether it has work. Repairing the rest would be a
    // failure here.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("setup");
    QTest::newRow("11: supplier lacks its column") << 11 << "ALTER TABLE MT_仕入先台帳 DROP COLUMN 電話番号2";
    // The owned item has a three-character code, but the class table's first code has four. The
    // step judges by the class table, so 012 must not become 0012.
    QTest::newRow("14: first class code has four") << 14 << "INSERT INTO 保有商品 (顧客ID, 分類1ID) VALUES ('1', '012')";
    QTest::newRow("15: customer has 担当ID") << 15 << "DROP TABLE 担当者";
    QTest::newRow("17: no monthly table") << 17 << "DROP TABLE 予定_毎月";
    QTest::newRow("18: kana there") << 18 << "ALTER TABLE MT_顧客台帳 DROP COLUMN メール";
    QTest::newRow("40: staff numbered") << 40 << "ALTER TABLE 単位TBL DROP COLUMN 並順";
    QTest::newRow("42: customer has postcode") << 42 << "ALTER TABLE MT_仕入先台帳 DROP COLUMN 新住所";
    // The marks are wiped but the column exists, so the step must not mark the accounts again.
    QTest::newRow("74: column there, no marks") << 74 << "UPDATE MT_勘定科目 SET 固定科目 = NULL";
  }
  // Step 26 shows each sales line it matches, by its journal number and on
  // the bar, and ends with a beep.
  void productIdStepShowsEachSalesLine() {
    testsupport::TempBooks books;
    段階前(26);
    QStringList 件数表示;
    QList<std::pair<int, int>> 進捗;
    // Both hooks write into local lists by reference. They stay set until cleanup replaces the
    // context, so no step may run between the end of this test and that reset.
    更新::文脈().件数表示 = [&](const QString& t) { 件数表示 << t; };
    更新::文脈().進捗表示 = [&](int m, int v) { 進捗 << std::pair{m, v}; };
    testsupport::BeepCounter beeps;
    段階実行(26);
    QCOMPARE(件数表示, (QStringList{"00000002", "00000005"}));
    // The bar is first given its maximum of 3, one for each sales line, and then moves to 1 and 2;
    // -1 fills the place that is not being set. It stops at 2 because the third sale, of 000999,
    // has no product to match.
    QCOMPARE(進捗, (QList<std::pair<int, int>>{{3, -1}, {-1, 1}, {-1, 2}}));
    QCOMPARE(beeps.count, 1);
  }

  void currentShapeIsLeftAlone() {
    QFETCH(int, step);
    QFETCH(QString, setup);
    testsupport::TempBooks books;
    実行(setup);
    // Recorded after the setup, so what is compared is the altered book and not the starter.
    const QString 前 = 旧::全内容();
    段階実行(step);
    QCOMPARE(旧::全内容(), 前);
  }

  // A partly upgraded book: the column a step probes is missing, but a
  // column the step would add and fill is already there with the shop's
  // data. The step adds what is missing and leaves that data alone.
  void partlyUpgradedColumnsKeepTheirData_data() {
    // The drop column names the table and column to remove, joined by a dot. The setup runs after
    // the removal, so its SQL must not mention the removed column; the query puts the kept and the
    // filled values side by side.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("drop");
    QTest::addColumn<QStringList>("setup");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("after");
    // The missing customer column makes the step run, but the supplier already has both phone
    // columns. If the step split supplier phones regardless, 090-1234-5678 would lose its hyphens
    // in the first column.
    QTest::newRow("11: supplier phones") << 11 << "MT_顧客台帳.電話番号2"
                                        << QStringList{"INSERT INTO MT_仕入先台帳 (仕先ID, 会社名, 電話番号, 電話番号2) VALUES "
                                                       "('200001', '甲', '090-1234-5678', '090-1234-5678')"}
                                        << "SELECT 電話番号, 電話番号2 FROM MT_仕入先台帳 WHERE 仕先ID = '200001'"
                                        << QStringList{"090-1234-5678|090-1234-5678"};
    // Only the owned goods lack their product ID, so only they are matched and get 000101 from the
    // sale in journal 2. The purchase and the instalment keep 000555 and 000556 although the same
    // sale would fit them, and both serial numbers stay.
    QTest::newRow("26: product IDs of purchases and instalments")
        << 26 << "保有商品.商品ID"
        << QStringList{"INSERT INTO MT_商品 (商品ID, 品名, 分類1ID) VALUES ('000101', 'TV', '0001')",
                       "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 製造番号) VALUES ('00000002', '000101', -1, -1, 'SN-9')",
                       "INSERT INTO 保有商品 (顧客ID, 品名, 分類1ID) VALUES ('1', 'TV', '0001')",
                       "INSERT INTO 購入記録 (顧客ID, 品名, 分類1ID, 商品ID, 製造番号) VALUES ('1', 'TV', '0001', '000555', 'SN-1')",
                       "INSERT INTO クレジット欄 (顧客ID, 品名, 分類1ID, 商品ID) VALUES ('1', 'TV', '0001', '000556')"}
        << "SELECT '保有' || 商品ID FROM 保有商品 UNION ALL SELECT '購入' || 商品ID || 製造番号 FROM 購入記録 UNION ALL "
           "SELECT '割賦' || 商品ID FROM クレジット欄 UNION ALL SELECT '出納' || 製造番号 FROM 商品出納帳"
        << QStringList{"保有000101", "購入000555SN-1", "割賦000556", "出納SN-9"};
    // For the customer only the postcode is filled from the address table, giving 100-0001; the
    // address and kana already there stay. The supplier has all three columns, so nothing of
    // address 1 reaches it.
    QTest::newRow("42: addresses already on the registers")
        << 42 << "MT_顧客台帳.郵便番号"
        << QStringList{"ALTER TABLE MT_顧客台帳 ADD COLUMN 住所ID TEXT(8)", "ALTER TABLE MT_仕入先台帳 ADD COLUMN 住所ID TEXT(8)",
                       "CREATE TABLE MT_住所A (住所ID TEXT(8), 郵便番号 TEXT(8), 住所 TEXT(50), 住所B TEXT(50), 住所かな名 TEXT(50))",
                       "INSERT INTO MT_住所A VALUES ('1', '100-0001', '東京都', '1-1', 'ﾄｳｷｮｳ')",
                       "INSERT INTO MT_顧客台帳 (顧客ID, 住所ID, 新住所, 住所かな) VALUES ('000001', '1', '今の住所', 'ｲﾏ')",
                       "INSERT INTO MT_仕入先台帳 (仕先ID, 住所ID, 郵便番号, 新住所, 住所かな) VALUES "
                       "('200001', '1', '999-9999', '今の仕入先', 'ｼｲﾚ')"}
        << "SELECT 郵便番号, 新住所, 住所かな FROM MT_顧客台帳 WHERE 顧客ID = '000001' UNION ALL "
           "SELECT 郵便番号, 新住所, 住所かな FROM MT_仕入先台帳 WHERE 仕先ID = '200001'"
        << QStringList{"100-0001|今の住所|ｲﾏ", "999-9999|今の仕入先|ｼｲﾚ"};
    QTest::newRow("77: customers' points") << 77 << "MT_商品.ポイント値"
                                          << QStringList{"INSERT INTO 購入記録 (顧客ID, ポイント数) VALUES ('1', '120')",
                                                         "DELETE FROM 各種設定値 WHERE 設定項目 = 'ポイント利用有無'",
                                                         "INSERT INTO 各種設定値 (NO, 設定項目, 設定値, 初期値) VALUES "
                                                         "('972', 'ポイント利用有無', '有', '無')"}
                                          << "SELECT ポイント数 FROM 購入記録 UNION ALL SELECT 設定値 FROM 各種設定値 "
                                             "WHERE 設定項目 = 'ポイント利用有無'"
                                          << QStringList{"120", "有"};
    // The new memo in the stock journal is filled from the serial number, S-1. The purchase record
    // already has a memo column, so its text stays and is not replaced by S-9.
    QTest::newRow("82: purchase-record memos")
        << 82 << "商品出納帳.商品メモ"
        << QStringList{"INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 製造番号) VALUES ('10000001', 'P1', 'S-1')",
                       "INSERT INTO 購入記録 (顧客ID, 商品ID, 製造番号, 商品メモ) VALUES ('1', 'P1', 'S-9', '箱なし')"}
        << "SELECT '出納' || 商品メモ FROM 商品出納帳 UNION ALL SELECT '購入' || 商品メモ FROM 購入記録"
        << QStringList{"出納S-1", "購入箱なし"};
  }
  void partlyUpgradedColumnsKeepTheirData() {
    QFETCH(int, step);
    QFETCH(QString, drop);
    QFETCH(QStringList, setup);
    QFETCH(QString, query);
    QFETCH(QStringList, after);
    testsupport::TempBooks books;
    落とす(drop.section('.', 0, 0), drop.section('.', 1));
    for (const QString& sql : setup) 実行(sql);
    段階実行(step);
    // Shows that the step really ran. Without this check, a step that skipped the book altogether
    // could pass for one that kept the data.
    QVERIFY(更新::列有無(drop.section('.', 0, 0), drop.section('.', 1)));
    QCOMPARE(行一覧(query), after);
  }

  // Step 26 on a book that has its product IDs: every run, the owned goods
  // marked with the ID 9999999 go, and nothing else changes.
  void markedOwnedGoodsGoEveryRun() {
    testsupport::TempBooks books;
    // The third ID begins with the same seven digits but is longer. It must survive, which shows
    // that the mark is compared as a whole and not as a prefix.
    実行("INSERT INTO 保有商品 (顧客ID, 品名, 商品ID) VALUES ('1', '消す', '9999999'), ('2', '残す', '000101'), "
         "('3', '残す2', '99999990')");
    段階実行(26);
    QCOMPARE(行一覧("SELECT 顧客ID FROM 保有商品 ORDER BY 顧客ID"), (QStringList{"2", "3"}));
  }

  void phoneSplit_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("shown");
    // Hyphens are taken out first and one is then set before the last four characters, so
    // 012-345-6789 gives 0123456789 and 012345-6789. With four characters or fewer there is
    // nothing to split off, and blank input gives one blank in both results.
    QTest::newRow("hyphens") << "012-345-6789" << "0123456789" << "012345-6789";
    QTest::newRow("four") << "1234" << "1234" << "1234";
    QTest::newRow("five") << "12345" << "12345" << "1-2345";
    QTest::newRow("empty") << "" << " " << " ";
    QTest::newRow("blanks") << "   " << " " << " ";
    // Only the ASCII hyphen is removed. The full-width dash counts as an ordinary character, so
    // the new hyphen lands right after it.
    QTest::newRow("full-width dash stays") << "03－1234" << "03－1234" << "03－-1234";
    QTest::newRow("full-width digits") << "０３１２３４５" << "０３１２３４５" << "０３１-２３４５";
  }
  void phoneSplit() {
    QFETCH(QString, in);
    QFETCH(QString, plain);
    QFETCH(QString, shown);
    const auto r = 更新::電話番号分割(in);
    QCOMPARE(r.電話番号, plain);
    QCOMPARE(r.電話番号2, shown);
  }

  void chequeGroupsAreSeparate() {
    testsupport::TempBooks books;
    // Leaves one cheque setting in place. Its presence stops its own group from being added, so
    // 小切手社名 stays away, while the separate group numbered 57 to 68 is still written with its 12
    // rows.
    実行("DELETE FROM 各種設定値 WHERE 設定項目 LIKE '小切手%' AND 設定項目 <> '小切手住所'");
    設定値書込み("小切手住所", "大阪");
    段階実行(12);
    QCOMPARE(行一覧("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = '小切手住所'"), QStringList{"大阪"});
    QVERIFY(!更新::設定行有無("小切手社名"));
    QCOMPARE(件数("SELECT count(*) FROM 各種設定値 WHERE NO BETWEEN '57' AND '68' AND 設定項目 LIKE '小切手%'"), 12);
  }

  void oldMonthlyDay_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("day");
    QTest::newRow("5") << "5" << "05";
    QTest::newRow("05") << "05" << "05";
    QTest::newRow("5日") << "5日" << "05";
    QTest::newRow("full width") << "５" << "05";
    QTest::newRow("full width 日") << "１２日" << "12";
    QTest::newRow("27") << "27" << "27";
    // Days from 28 on count as the end of the month and become 31, so that a monthly entry also
    // has a day in February; 27 is the last day kept as it is.
    QTest::newRow("28 folds") << "28" << "31";
    QTest::newRow("31") << "31日" << "31";
    // An empty result means that no day could be read. Zero, numbers above 31, words, whole dates
    // and signed numbers all end there; step 17 leaves out rows of this kind.
    QTest::newRow("0") << "0" << "";
    QTest::newRow("32") << "32" << "";
    QTest::newRow("words") << "毎月末" << "";
    QTest::newRow("date") << "2003/05/01" << "";
    QTest::newRow("sign") << "+5" << "";
  }
  void oldMonthlyDay() {
    QFETCH(QString, in);
    QFETCH(QString, day);
    QCOMPARE(更新::旧毎月日(in), day);
  }

  void oldDates_data() {
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // The first digit is the era, followed by two digits each for year, month and day. 4050115 is
    // Heisei 5, and 1988 + 5 gives 1993; 3640107 is Showa 64, and 1925 + 64 gives 1989.
    QTest::newRow("H5") << "保有商品" << "4050115" << "1993/01/15";
    QTest::newRow("S64") << "保有商品" << "3640107" << "1989/01/07";
    QTest::newRow("none") << "保有商品" << "0000000" << "0000/00/00";
    // A part that cannot be converted becomes zeros without spoiling the rest: era year 00 gives
    // 0000 but keeps 03/15. A month of 00 in the next row keeps its year.
    QTest::newRow("era year 00") << "購入記録" << "4000315" << "0000/03/15";
    QTest::newRow("month 00") << "購入記録" << "4050015" << "1993/00/15";
    QTest::newRow("letter") << "購入記録" << "H150401" << "2003/04/01";
    QTest::newRow("M45") << "顧客家族" << "1450701" << "1912/07/01";
    QTest::newRow("T1") << "顧客家族" << "2010801" << "1912/08/01";
    // A year beyond the end of its era is not carried into the next one: Showa 65 gives year 0000.
    // A month of 13 also clears the year, though the 13 itself stays in the text.
    QTest::newRow("S65 beyond") << "顧客家族" << "3650101" << "0000/01/01";
    QTest::newRow("month 13") << "顧客家族" << "4051301" << "0000/13/01";
    // Instalment dates have five digits and no day, so the result stops at the month. The table
    // name passed in selects this shorter form.
    QTest::newRow("credit") << "クレジット欄" << "40504" << "1993/04";
    QTest::newRow("empty") << "保有商品" << "" << "0000/00/00";
  }
  void oldDates() {
    QFETCH(QString, table);
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(更新::FUN旧日付変換(table, in), out);
  }

  // The five columns of an older book become dated text; the customer
  // tables get their auto-numbers where the schema has them.
  void step100ConvertsOldDates() {
    testsupport::TempBooks books;
    // Rebuilds both tables with seven-character dates and without 連番, so the step has to add the
    // number and convert the dates in the same pass.
    for (const char* t : {"保有商品", "購入記録"}) {
      実行(QStringLiteral("DROP TABLE %1").arg(t));
      実行(QStringLiteral("CREATE TABLE %1 (顧客ID TEXT, 商品ID TEXT(10), 分類1ID TEXT(5), 品名 TEXT(40), "
                          "購入年月日 TEXT(7), 購入価格 REAL)").arg(t));
    }
    // The NULL date must become 0000/00/00, as an empty text does, so that the column holds text
    // of one shape throughout.
    実行("INSERT INTO 保有商品 (顧客ID, 購入年月日) VALUES ('1', '4050115'), ('2', NULL), ('3', '3640107')");
    実行("INSERT INTO 購入記録 (顧客ID, 購入年月日) VALUES ('1', '4150401'), ('2', '3640107')");
    実行("DROP TABLE 顧客家族");
    実行("CREATE TABLE 顧客家族 (顧客ID TEXT, 続柄ID TEXT(4), 名前 TEXT, 生年月日 TEXT(7))");
    実行("INSERT INTO 顧客家族 VALUES ('1', '0001', '花子', '3400505')");
    更新::列再定義("クレジット欄", "開始年月", "TEXT(5)", "開始年月");
    更新::列再定義("クレジット欄", "終了年月", "TEXT(5)", "終了年月");
    実行("INSERT INTO クレジット欄 (顧客ID, 開始年月, 終了年月) VALUES ('1', '40504', '40703')");
    QStringList 状態;
    更新::文脈().状態表示 = [&](const QString& s) { 状態 << s; };
    段階実行(100);
    QCOMPARE(行一覧("SELECT 連番, 購入年月日 FROM 保有商品 ORDER BY 連番"),
             (QStringList{"1|1993/01/15", "2|0000/00/00", "3|1989/01/07"}));
    QCOMPARE(行一覧("SELECT 購入年月日 FROM 購入記録 ORDER BY 顧客ID"), (QStringList{"2003/04/01", "1989/01/07"}));
    QCOMPARE(行一覧("SELECT 生年月日, 連番 FROM 顧客家族"), QStringList{"1965/05/05|1"});
    QCOMPARE(行一覧("SELECT 開始年月, 終了年月 FROM クレジット欄"), QStringList{"1993/04|1995/03"});
    for (const auto& [t, c] : {std::pair{"保有商品", "購入年月日"}, {"購入記録", "購入年月日"}, {"顧客家族", "生年月日"},
                               {"クレジット欄", "開始年月"}, {"クレジット欄", "終了年月"}})
      QCOMPARE(更新::列型(t, c), QString("TEXT(20)"));
    // Positions count from zero, so cid 1 is the second column: the number must stand directly
    // after 顧客ID and not at the end of the table.
    QCOMPARE(db::scalar(共通接続, "SELECT name FROM pragma_table_info('保有商品') WHERE cid = 1").toString(), QString("連番"));
    // With AUTOINCREMENT, SQLite does not give the number of a deleted row to a new one. The
    // keyword shows only in the stored CREATE statement, so that text is searched.
    QVERIFY(db::scalar(共通接続, "SELECT sql FROM sqlite_master WHERE name = '顧客家族'").toString().contains("AUTOINCREMENT"));
    QVERIFY(状態.contains("保有商品を 変換中　"));
    QVERIFY(状態.contains("クレジット欄を 変換中　"));
    // a new owned good still draws its number
    実行("INSERT INTO 保有商品 (顧客ID) VALUES ('4')");
    // The three converted rows hold 1 to 3, so the new one must draw 4. It is deleted again before
    // the content is recorded for the second run.
    QCOMPARE(件数("SELECT MAX(連番) FROM 保有商品"), 4);
    実行("DELETE FROM 保有商品 WHERE 顧客ID = '4'");
    const QString 一回目 = 旧::全内容();
    段階実行(100);
    QCOMPARE(旧::全内容(), 一回目);
  }

  void settingsRowSteps_data() {
    // The probe is the one key whose absence makes the step write its rows. It need not stand
    // first among them: in step 70 it is the second, so the test below picks a companion by
    // comparing names and not by position alone.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("19") << 19 << "葉書郵便番号"
                        << QStringList{"82|葉書郵便番号| | ", "82|葉書住所1| | ", "82|葉書住所2| | ", "82|葉書社名| | ",
                                       "82|葉書電話| | "};
    QTest::newRow("20") << 20 << "請求書控え発行" << QStringList{"17|請求書控え発行| | "};
    QTest::newRow("24") << 24 << "請求書〆日印字" << QStringList{"30|請求書〆日印字|無|無"};
    QTest::newRow("25") << 25 << "自社郵便番号"
                        << QStringList{"81|自社郵便番号| | ", "81|自社住所1| | ", "81|自社住所2| | ", "81|自社社名| | ",
                                       "81|自社電話| | "};
    QTest::newRow("27") << 27 << "摘要文_仕訳文利用" << QStringList{"85|摘要文_仕訳文利用|1|1"};
    QTest::newRow("30") << 30 << "税差異計算法" << QStringList{"87|税差異計算法|1|1"};
    QTest::newRow("31") << 31 << "顧客活動情報登録利用有無" << QStringList{"89|顧客活動情報登録利用有無|0|0"};
    QTest::newRow("39") << 39 << "保有商品登録自動起動"
                        << QStringList{"95|保有商品登録自動起動|1|1", "95|保有商品登録低限金額|20000|20000"};
    QTest::newRow("47") << 47 << "レシート郵便番号"
                        << QStringList{"821|レシート郵便番号| | ", "821|レシート住所1| | ", "821|レシート住所2| | ",
                                       "821|レシート社名| | ", "821|レシート電話| | "};
    QTest::newRow("70") << 70 << "領収書郵便番号"
                        << QStringList{"822|領収書社名|店名セット位置|店名セット位置",
                                       "822|領収書郵便番号|住所等セット位置|住所等セット位置",
                                       "822|領収書住所1|店名や住所等は|店名や住所等は",
                                       "822|領収書住所2|自社名情報フォームで|自社名情報フォームで",
                                       "822|領収書電話|登録出来ます|登録出来ます"};
    QTest::newRow("71") << 71 << "顧客呼出方式" << QStringList{"895|顧客呼出方式|通常|通常"};
    QTest::newRow("75") << 75 << "バーコード印刷用プリンタ" << QStringList{"936|バーコード印刷用プリンタ|A4|A4"};
  }
  void settingsRowSteps() {
    QFETCH(int, step);
    QFETCH(QString, probe);
    QFETCH(QStringList, rows);
    testsupport::TempBooks books;
    QStringList 鍵;
    // The keys are cut from the second field of the expected rows. The same list thus says what to
    // delete beforehand and what to read back afterwards.
    for (const QString& r : rows) 鍵 << r.section('|', 1, 1);
    鍵削除(鍵);
    段階実行(step);
    QStringList got;
    for (const QString& k : 鍵) got << 設定行(k);
    QCOMPARE(got, rows);
    const QString 一回目 = 旧::全内容();
    段階実行(step);
    QCOMPARE(旧::全内容(), 一回目);
    // the probed key alone decides: a companion missing stays missing
    if (鍵.size() > 1) {
      // Takes a key that is certainly not the probe: the last one if the probe stands first,
      // otherwise the first. With the probe still in the book, deleting this companion must not
      // make the step write it again.
      const QString 他 = 鍵.front() == probe ? 鍵.last() : 鍵.front();
      鍵削除({他});
      段階実行(step);
      QVERIFY(!更新::設定行有無(他));
      // with the probed key gone, a companion the book holds is not doubled
      const QString 残る = 鍵.front() == probe ? 鍵.at(1) : 鍵.front();
      鍵削除({probe});
      段階実行(step);
      QVERIFY(更新::設定行有無(probe));
      QCOMPARE(件数("SELECT count(*) FROM 各種設定値 WHERE 設定項目 = ?", {残る}), 1);
    }
  }

  void mainAccountStep() {
    testsupport::TempBooks books;
    鍵削除({"主力口座"});
    実行("INSERT INTO 簡単入力用仕訳データ (登録番号, 処理項目) VALUES (1, '当座の出金'), (2, '当座の入金'), (3, '現金売上')");
    段階実行(32);
    QCOMPARE(設定行("主力口座"), QStringList{"041|主力口座|当座預金|当座預金"});
    QCOMPARE(行一覧("SELECT 処理項目 FROM 簡単入力用仕訳データ WHERE 登録番号 <= 3 ORDER BY 登録番号"),
             (QStringList{"口座の出金", "口座の入金", "現金売上"}));
    // The shop has chosen another account and one old label has come back. Step 72 must keep the
    // choice and still turn 当座の入金 into 口座の入金, so the renaming does not depend on the setting being
    // absent.
    設定値書込み("主力口座", "普通預金");
    実行("UPDATE 簡単入力用仕訳データ SET 処理項目 = '当座の入金' WHERE 登録番号 = 2");
    段階実行(72);
    QCOMPARE(行一覧("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = '主力口座'"), QStringList{"普通預金"});
    QCOMPARE(行一覧("SELECT 処理項目 FROM 簡単入力用仕訳データ WHERE 登録番号 = 2"), QStringList{"口座の入金"});
  }

  // Step 32 reloads the fixed accounts from the work copy: a chart that
  // numbers them apart from the starter's gets the transfers on its own.
  void transferPostsOnTheWorkCopysAccounts() {
    testsupport::TempBooks books;
    固定科目ID設定();
    // Copies are taken because the globals change when step 32 loads the accounts again. The last
    // check needs the starter's numbers to prove that 3290 and 3296 really differ from them.
    const QString 繰越 = 先期繰越金科目ID, 利益 = 当期利益科目ID;
    実行("UPDATE MT_勘定科目 SET 科目ID = '3290' WHERE 科目ID = ?", {繰越});
    実行("UPDATE MT_勘定科目 SET 科目ID = '3296' WHERE 科目ID = ?", {利益});
    testsupport::月度設定("200304", "200505");
    実行("DELETE FROM 主仕訳");
    設定値書込み("バージョンNO", "9.21.00");
    // Number 10 is the only entry left, so the transfer of the first closed year gets 11. Cash
    // rose by 1,000 and there is no stock, so 1,000 is the amount to move.
    実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES ('00000010', '2003/05/01', '200305')");
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
         "('00000010', '1111', '4111', 1, 1000, '200305'), ('00000010', '4111', '1111', -1, 1000, '200305')");
    段階実行(32);
    QCOMPARE(先期繰越金科目ID, QString("3290"));
    段階実行(33);
    // Two mirrored lines are expected on the renumbered accounts. Had step 33 used the IDs loaded
    // at the start of this test, the profit would have gone to accounts that this chart no longer
    // has.
    QCOMPARE(行一覧("SELECT 科目ID, 相手科目ID, 貸借区分, 金額 FROM 仕訳帳 WHERE 仕訳番号 = '00000011' ORDER BY rowid"),
             (QStringList{"3290|3296|-1|1000", "3296|3290|1|1000"}));
    QVERIFY(繰越 != "3290" && 利益 != "3296");
  }

  // The profit of each closed year moves to retained earnings at the start
  // of the next; the stock value replaces the goods account.
  void profitTransfer_data() {
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("closing");
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QStringList>("amounts");
    QTest::addColumn<bool>("split");  // the stock bought in two movements of the month
    // Year 1 ends with cash of 1000 - 999 + 999 = 1000 and stock of 3 × 100.25 = 300.75, counted
    // as 301, which makes 1301. Year 2 loses 400 in cash while the stock stays the same, so -400
    // is moved.
    QTest::newRow("0331") << "9.21.00" << "0331"
                          << QStringList{"00000021|2004/04/01|200404|前期の純利益を先期繰越金に振替|********",
                                         "00000022|2005/04/01|200504|前期の純利益を先期繰越金に振替|********"}
                          << QStringList{"1301", "-400"} << false;
    // The stock must be summed before it is rounded. The movements are worth 200.50 and 100.25;
    // rounded one by one they would give 200 + 100 = 300, and the transfer would come to 1300.
    QTest::newRow("0331, stock in two movements")
        << "9.21.00" << "0331"
        << QStringList{"00000021|2004/04/01|200404|前期の純利益を先期繰越金に振替|********",
                       "00000022|2005/04/01|200504|前期の純利益を先期繰越金に振替|********"}
        << QStringList{"1301", "-400"} << true;
    // The transfer is dated the day after closing. With a closing day of 20 March that is 21
    // March, although the entry still belongs to the month 200404.
    QTest::newRow("0320") << "" << "0320"
                          << QStringList{"00000021|2004/03/21|200404|前期の純利益を先期繰越金に振替|********",
                                         "00000022|2005/03/21|200504|前期の純利益を先期繰越金に振替|********"}
                          << QStringList{"1301", "-400"} << false;
    // From this value of バージョンNO on, the transfers count as done. The step must add nothing and
    // also leave the old-form entries alone.
    QTest::newRow("9.22.00 skips") << "9.22.00" << "0331" << QStringList{} << QStringList{} << false;
  }
  void profitTransfer() {
    QFETCH(QString, version);
    QFETCH(QString, closing);
    QFETCH(QStringList, headers);
    QFETCH(QStringList, amounts);
    QFETCH(bool, split);
    testsupport::TempBooks books;
    testsupport::月度設定("200304", "200505", closing);
    実行("DELETE FROM 主仕訳");
    設定値書込み("バージョンNO", version);
    固定科目ID設定();
    const QString 現金 = 現金科目ID, 売上 = 現金売上科目ID, 商品 = 商品科目ID, 繰越 = 先期繰越金科目ID,
                  当期 = 当期利益科目ID, 先期 = 先期利益科目ID, 残高 = 残高科目ID;
    実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価) VALUES ('000101', 'A', 100.25)");
    // Writes a header with an empty date and the two mirrored lines. The dates do not matter here,
    // since the year an entry falls in follows from its month.
    auto 仕訳 = [&](const QString& 番号, const QString& 月, const QString& 借, const QString& 貸, double 金額) {
      実行("INSERT INTO 主仕訳 (仕訳番号, 日付, 処理年月) VALUES (?, '', ?)", {番号, 月});
      実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, 1, ?, ?), "
           "(?, ?, ?, -1, ?, ?)",
           {番号, 借, 貸, 金額, 月, 番号, 貸, 借, 金額, 月});
    };
    // year 1: sales 1000 in cash, stock of 3 at 100.25 bought on the goods
    // account (which never counts); year 2: a loss of 400
    仕訳("00000001", "200305", 現金, 売上, 1000);
    仕訳("00000002", "200306", 商品, 現金, 999);
    if (split)
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES ('00000002', '000101', 2, 1, '200306'), "
           "('00000002', '000101', 1, 1, '200306')");
    else
      実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES ('00000002', '000101', 3, 1, '200306')");
    仕訳("00000003", "200306", 現金, 売上, 999);  // pays the stock back into cash
    仕訳("00000004", "200406", 売上, 現金, 400);
    // an old-form transfer and balance lines, deleted; the first month's stay
    仕訳("00000005", "200404", 当期, 繰越, 77);
    // The same posting as the one before, but in the first month of the books. It is kept as part
    // of the opening figures, while the balance lines of number 7 go even though they are in that
    // month too.
    仕訳("00000006", "200304", 当期, 繰越, 55);
    仕訳("00000007", "200304", 残高, 先期, 33);
    // An entry of zero that changes no balance. It only raises the highest number to 20, so that
    // the transfers must start at 21.
    仕訳("00000020", "200305", 現金, 現金, 0);
    段階実行(33);
    QCOMPARE(行一覧("SELECT 仕訳番号, 日付, 処理年月, 摘要文, 伝票番号 FROM 主仕訳 WHERE 仕訳番号 > '00000020' ORDER BY 仕訳番号"),
             headers);
    QStringList 金額;
    for (const QString& h : headers) {
      const QString n = h.left(8);
      // The line for retained earnings comes first with -1, the line for the year's profit second
      // with 1. A loss keeps the same sides and is posted as a negative amount.
      QCOMPARE(行一覧("SELECT 科目ID, 相手科目ID, 貸借区分, 担当者, 原価, 処理年月 FROM 仕訳帳 WHERE 仕訳番号 = ? ORDER BY rowid", {n}),
               (QStringList{繰越 + "|" + 当期 + "|-1|0|0|" + h.section('|', 2, 2), 当期 + "|" + 繰越 + "|1|0|0|" + h.section('|', 2, 2)}));
      金額 << 行一覧("SELECT 金額 FROM 仕訳帳 WHERE 仕訳番号 = ? AND 貸借区分 = 1", {n});
    }
    // the stock of 300.75 counts as 301
    QCOMPARE(金額, amounts);
    const int 旧形 = 件数("SELECT count(*) FROM 仕訳帳 WHERE 仕訳番号 IN ('00000005', '00000007')");
    // Two entries of two lines each: all four remain when the step is skipped, and none when it
    // runs.
    QCOMPARE(旧形, headers.isEmpty() ? 4 : 0);
    QCOMPARE(件数("SELECT count(*) FROM 仕訳帳 WHERE 仕訳番号 = '00000006'"), 2);
  }

  void stockValueRoundsHalfToEven_data() {
    QTest::addColumn<double>("price");
    QTest::addColumn<int>("value");
    // Exact halves go to the even neighbour, so 2.5 and 3.5 become 2 and 4. Rounding halves away
    // from zero would give 3 and 4, and the stock value would then differ by one.
    QTest::newRow("2.5 to 2") << 2.5 << 2;
    QTest::newRow("3.5 to 4") << 3.5 << 4;
    QTest::newRow("-2.5 to -2") << -2.5 << -2;
  }
  void stockValueRoundsHalfToEven() {
    QFETCH(double, price);
    QFETCH(int, value);
    testsupport::TempBooks books;
    実行("INSERT INTO MT_商品 (商品ID, 品名, 仕入単価) VALUES ('000101', 'A', ?)", {price});
    実行("INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 処理年月) VALUES ('1', '000101', 1, '200304')");
    QCOMPARE(更新::FUN対象月末棚卸額("200304"), value);
  }

  void firstMonthThatClosesCarriesZero() {
    testsupport::TempBooks books;
    // March 2003 is both the first month held and the last of its year. Its 500 is not moved in
    // April 2003, where the transfer is zero; it comes in with the transfer of April 2004.
    testsupport::月度設定("200303", "200403");
    設定値書込み("バージョンNO", "9.21.00");
    固定科目ID設定();
    実行("INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES "
         "('1', ?, ?, 1, 500, '200303'), ('1', ?, ?, -1, 500, '200303')",
         {現金科目ID, 現金売上科目ID, 現金売上科目ID, 現金科目ID});
    段階実行(33);
    QCOMPARE(行一覧("SELECT m.処理年月, l.金額 FROM 主仕訳 m JOIN 仕訳帳 l ON l.仕訳番号 = m.仕訳番号 AND l.貸借区分 = 1 "
                    "WHERE m.摘要文 = '前期の純利益を先期繰越金に振替' ORDER BY m.仕訳番号"),
             (QStringList{"200304|0", "200404|500"}));
  }

  void oldBackupFiles_data() {
    QTest::addColumn<QByteArray>("old");  // backup_Path.dat, "-" for none
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("path");     // パス1, "=" for the default
    QTest::addColumn<QString>("picture");
    const QString 自前 = "/";
    // Builds the old 250-byte record: the path's length in bytes in the first two, then the path
    // in CP932, then blanks. For '/var/' the length is 5. Within this function the name hides the
    // namespace alias 旧.
    auto 旧 = [](const QString& p) {
      QByteArray b = cp932::符号化(p);
      QByteArray r(250, ' ');
      records::符号無16書き(r, 0, uint16_t(b.size()));
      r.replace(2, b.size(), b);
      return r;
    };
    QTest::newRow("none") << QByteArray("-") << false << "=" << "ハードディスク.WMF";
    QTest::newRow("fixed disk") << 旧("/var/") << false << "/var/" << "ハードディスク.WMF";
    // A network path and a drive letter are not taken over; both end with the default folder under
    // the user's home, just as when there is no old file.
    QTest::newRow("network") << 旧("//server/share/") << false << "=" << "ハードディスク.WMF";
    QTest::newRow("drive letter") << 旧("D:\\BACKUP\\") << false << "=" << "ハードディスク.WMF";
    QTest::newRow("marked") << 旧("/var/") << true << "" << "";
  }
  void oldBackupFiles() {
    QFETCH(QByteArray, old);
    QFETCH(bool, marked);
    QFETCH(QString, path);
    QFETCH(QString, picture);
    testsupport::TempBooks books;
    const QString 一 = books.programFolder() + "backup_Path.dat", 二 = books.programFolder() + "backup_Path_2.dat";
    if (old != "-") {
      QFile f(一);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(old);
    }
    QByteArray 前;
    if (marked) {
      // A new-style file that already has its mark at byte 602. Its path differs from the one in
      // the old file, so an overwrite would show in the comparison of bytes.
      前 = QByteArray(700, ' ');
      records::文字書き(前, 2, 100, "/old/");
      records::文字書き(前, 602, 10, "設定済み");
      QFile f(二);
      QVERIFY(f.open(QIODevice::WriteOnly));
      f.write(前);
    }
    段階実行(28);
    // nothing before the book is written
    QCOMPARE(QFile::exists(二), marked);
    // The step only queues its file work in the context; the new file does not exist until the
    // queued call is made. Expecting exactly one entry relies on init having emptied the list.
    QCOMPARE(int(更新::文脈().後処理.size()), 1);
    更新::文脈().後処理.front()();
    QFile f(二);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray r = f.readAll();
    // With the mark present the queued call must do nothing at all: the new file stays the same
    // byte for byte and the old one is not removed either.
    if (marked) {
      QCOMPARE(r, 前);
      QVERIFY(QFile::exists(一));
      return;
    }
    // The new record has 700 bytes: a two-byte number at 0, paths of 100 bytes from 2 and 102, the
    // picture name at 302, and the mark at 602. The old file is removed once this one stands.
    QCOMPARE(r.size(), 700);
    QCOMPARE(records::整数16読み(r, 0), int16_t(0));
    QCOMPARE(records::文字読み(r, 2, 100), path == "=" ? QDir::homePath() + "/BACKUP_DB_DATA/" : path);
    QCOMPARE(records::文字読み(r, 102, 100), QString());
    QCOMPARE(records::文字読み(r, 302, 100), picture);
    QCOMPARE(records::文字読み(r, 402, 200), QString());
    QCOMPARE(records::文字読み(r, 602, 10), QString("設定済み"));
    QVERIFY(!QFile::exists(一));
  }

  // A failing step shows its message with the book as it was.
  void failedStepLeavesTheBook() {
    testsupport::TempBooks books;
    段階前(21);
    設定値書込み("バージョンNO", "12.0.0");
    // The rate table is gone from the book, and now the file that step 21 would copy it from is
    // gone as well, so the step is bound to fail.
    QFile::remove(books.programFolder() + "財務.MDB");
    const QString 前 = 旧::全内容();
    bool 失敗 = false;
    try {
      更新実行("有り");
    } catch (const 更新失敗& e) {
      失敗 = true;
      QCOMPARE(e.段階, 21);
      QCOMPARE(e.名前, QString("割賦金利表テーブル点検"));
      // After the failure the shared connection must be back on the real book, with its content
      // unchanged. A connection left on a work copy would send the shop's later entries to the
      // wrong file.
      QCOMPARE(共通接続.file(), books.bookFile());
      QCOMPARE(旧::全内容(), 前);
    }
    // Without this flag the test would pass even if the upgrade raised nothing, because the checks
    // above run only in the handler.
    QVERIFY(失敗);
  }

  // An older book of these steps' generation through the whole run.
  // The whole run on a book of the oldest layout that holds half a year of
  // sales, purchases, payments and stock: the trial balance, the
  // customer's receivable and the product's stock read the same before and
  // after it.
  void wholeRunKeepsTheMoney() {
    testsupport::TempBooks books;
    半年の帳簿();
    const QStringList 前 = 帳簿の数字();
    // opening cash 100,000 and three months of 800 cash sales and 1,000
    // paid in; 1,600 sold on credit a month, 1,000 of it paid
    QVERIFY2(前.contains("1111|105400|0|105400") && 前.contains("1121|4800|3000|1800"), qPrintable(前.join('\n')));
    QVERIFY2(前.contains("売掛|1800") && 前.contains("在庫|10"), qPrintable(前.join('\n')));
    // the oldest layout, with the before-states of the earlier steps that
    // sit together with it, newest first (those of 13, 14, 23, 42, 68, 73
    // and 74 write rows, months or accounts of their own that clash)
    for (int n : {44, 43, 41, 40, 37, 29, 26, 22, 21, 18, 17, 16, 15, 12, 11}) 段階前(n);
    旧::最古形();
    // the oldest books kept no month totals
    QStringList 付属;
    {
      // The trigger names are collected before any is dropped, so that no query is still reading
      // sqlite_master while the drops change it.
      db::Query q(共通接続, "SELECT name FROM sqlite_master WHERE type = 'trigger'");
      while (q.next()) 付属 << q.text(0);
    }
    for (const QString& t : 付属) 実行("DROP TRIGGER " + db::識別子(t));
    // The triggers are already gone at this point, so none is left that would write to a total
    // table after it has been dropped.
    for (const char* sql : {"DROP VIEW 売掛顧客計増減", "DROP TABLE 科目月計", "DROP TABLE 商品月計", "DROP TABLE 在庫額月計", "DROP TABLE 売掛顧客計",
                            "DROP TABLE 売掛顧客日計"})
      実行(sql);
    更新実行("無し");
    QCOMPARE(設定("バージョンNO"), QString("13.5.00"));
    QCOMPARE(帳簿の数字(), 前);
    // Each of these calls compares stored totals with the journals and returns the differences.
    // Empty lists show that the upgrade rebuilt the totals dropped above and filled them from the
    // old entries.
    QCOMPARE(科目月計照合(共通接続), QStringList{});
    QCOMPARE(商品月計照合(共通接続), QStringList{});
    QCOMPARE(在庫額月計照合(共通接続), QStringList{});
    QCOMPARE(商品在庫計照合(共通接続), QStringList{});
  }

  void wholeRunOnAnOlderBook() {
    testsupport::TempBooks books;
    // Runs from the newest step to the oldest, so that the older states are laid over the newer
    // ones. Steps 23 and 42 stay out because their rows use customer 000001, which the state for
    // step 11 inserts and a check below reads.
    for (int n : {74, 40, 37, 26, 22, 18, 17, 15, 11}) 段階前(n);
    鍵削除({"主力口座", "顧客呼出方式", "領収書郵便番号", "請求書〆日印字"});
    設定値書込み("バージョンNO", "9.10.00");
    更新実行("有り");
    QCOMPARE(共通接続.file(), books.bookFile());
    QCOMPARE(行一覧("SELECT 電話番号2 FROM MT_顧客台帳 WHERE 顧客ID = '000001'"), QStringList{"012345-6789"});
    QCOMPARE(件数("SELECT count(*) FROM 予定_日常"), 3);
    QCOMPARE(設定行("主力口座"), QStringList{"041|主力口座|当座預金|当座預金"});
    // A list of exactly one value also proves that the run has not left a second version row
    // beside the first.
    QCOMPARE(行一覧("SELECT 設定値 FROM 各種設定値 WHERE 設定項目 = 'バージョンNO'"), QStringList{帳簿バージョン()});
    // once past the profit transfer's version, a run changes nothing more
    設定値書込み("バージョンNO", "13.4.00");
    更新実行("有り");
    // The version is set to the same value before each recording, so it cannot make the two
    // differ. Setting it back to 13.4.00 in between gives the second run a book that still counts
    // as older.
    設定値書込み("バージョンNO", 帳簿バージョン());
    const QString 二回目 = 旧::全内容();
    設定値書込み("バージョンNO", "13.4.00");
    更新実行("有り");
    設定値書込み("バージョンNO", 帳簿バージョン());
    QCOMPARE(旧::全内容(), 二回目);
  }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so the generated
// moc code has to be included here, below the class, or the test would not link.
TRELMONT_TEST_MAIN(TestUpgradeOlderLayouts)
#include "tst_upgrade_older_layouts.moc"
