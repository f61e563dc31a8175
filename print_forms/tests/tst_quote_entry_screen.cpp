#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "common/dates.h"
#include "common/eras.h"
#include "common/globals.h"
#include "common/settings.h"
#include "books/ui/journal_browser_calls.h"
#include "common/ui/screen_registry.h"
#include "platform/db.h"
#include "platform/pause.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "counter/ui/slip_screen.h"
#include "masters/ui/product_master_screen.h"
#include "print_forms/ui/quote_entry_screen.h"
#include "print_forms/ui/quote_picker_screen.h"
#include "print_forms/ui/screens.h"
#include "print_forms/tests/quote_entry_fixture.h"
#include "tests/support/fixture.h"
#include "tests/support/input_method_probe.h"
#include "tests/support/modal.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::BeepCounter;
using testsupport::MsgResponder;
using testsupport::TempBooks;
using control_array::配置値;

using quote_entry_test::Enter;
using quote_entry_test::入力;
using quote_entry_test::焦点;
using quote_entry_test::画面の基本データ;
using quote_entry_test::開く;

namespace {

void 商品追加(const QString& id, const QString& 品名, double 仕入, double 税込, const QString& Bコード = {}, int 管理 = 1) {
  db::exec(共通接続,
           "INSERT INTO MT_商品 (商品ID, 品名, かな名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) "
           "VALUES (?, ?, ?, ?, ?, ?, '0001', ?, ?)",
           {id, 品名, 品名, 仕入, 税込 / 1.1, 税込, 管理, Bコード});
}

// A book with the working date 2026/04/15, a class, products with stock,
// a label, staff and customers; the pick lists answered by the test.
struct 見積環境 {
  TempBooks books;
  MsgResponder answers;
  QStringList 選択呼出し, 内訳呼出し;
  QString 選択結果, 新規結果, 顧客選択結果 = "キャンセル";
  見積環境() {
    画面の基本データ();
    商品追加("100001", "りんご", 600, 1100, "4901234567894");
    商品追加("100002", "みかん", 300, 550, "49012345");
    商品追加("100003", "包装紙", 20, 110, "", 0);
    db::exec(共通接続,
             "INSERT INTO 商品出納帳 (仕訳番号, 商品ID, 数量, 貸借区分, 処理年月) VALUES "
             "('1', '100001', 10, 1, '202603'), ('2', '100001', -3, -1, '202604'), ('3', '100001', 5, 1, '202605')");
    db::exec(共通接続, "INSERT INTO バーコードラベル通常TBL (バーコード, 商品コード, 売単価, 税込単価, 販売時仕訳ID) "
                       "VALUES ('49012345', '100001', 800, 880, ' ')");
    for (auto [id, 名, かな] : {std::tuple{"000101", "山田太郎", "ﾔﾏﾀﾞﾀﾛｳ"}, std::tuple{"000102", "山田太郎", "ﾔﾏﾀﾞﾀﾛｳ2"},
                                std::tuple{"000103", "佐藤花子", "ｻﾄｳﾊﾅｺ"}})
      db::exec(共通接続,
               "INSERT INTO MT_顧客台帳 (顧客ID, 顧客かな名, 氏名, 郵便番号, 新住所, 電話番号2) VALUES (?, ?, ?, ?, ?, ?)",
               {id, かな, 名, "1000001", "東京都千代田区1-1", "03-1234-5678"});
    auto& w = QuoteEntryScreen::窓口;
    w.商品選択 = [this](const QString& 項目, const QString& 値, const QString& a, const QString& b) {
      選択呼出し << 項目 + "|" + 値 + "|" + a + "|" + b;
      return 選択結果;
    };
    w.商品新規登録 = [this](const QString& 年月, const QString& 日付) {
      選択呼出し << "新規|" + 年月 + "|" + 日付;
      return 新規結果;
    };
    w.マスター選択 = [this](const QString& 表, const QString&) {
      選択呼出し << "顧客|" + 表;
      return 顧客選択結果;
    };
    w.担当者選択 = [this](const QString& 名, QPoint) {
      選択呼出し << "担当者|" + 名;
      return int16_t(3);
    };
    w.内訳表示 = [this](const QString& id, double 単価, const QString&, const QString&, const QString&, const QString&,
                        const QString&, QPoint) {
      内訳呼出し << id + "|" + QString::number(単価);
      return QString();
    };
  }
  ~見積環境() { QuoteEntryScreen::窓口初期化(); }
};

}  // namespace

class TestQuoteEntryScreen : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() { 帳票画面登録(); }

  // Both menu roads: the registry's procedure shows the screen modally and
  // returns once it has closed.
  void entryPointsShowTheScreenModallyWithTheKindsCaptions_data() {
    QTest::addColumn<QString>("procedure");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("idHeading");
    QTest::addColumn<QString>("reopen");
    QTest::addColumn<QString>("frame");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("K");
    QTest::addColumn<bool>("terms");
    QTest::newRow("見積書") << "見積書の作成" << "見積書 作成" << "見積書 の 作成" << "見積ID" << "登録済 見積書 表示"
                         << "見積する商品の入力" << "見積書TBL" << "見積書" << true;
    QTest::newRow("仮納品書") << "仮納品書の作成" << "仮納品書 作成" << "仮納品書の作成" << "納品ID"
                           << "登録済 納品書 表示" << "納品する商品の入力" << "仮納品書TBL" << "仮納品書" << false;
  }
  void entryPointsShowTheScreenModallyWithTheKindsCaptions() {
    QFETCH(QString, procedure);
    QFETCH(QString, K);
    見積環境 env;
    QVERIFY(!screen_registry::未構築画面().contains("見積書作成"));
    QVERIFY(!screen_registry::未構築画面().contains("見積書印刷"));
    QVERIFY(!screen_registry::未構築画面().contains("選択_見積書"));
    bool 見た = false;
    testsupport::開いたら<QuoteEntryScreen>([&](QuoteEntryScreen* s) {
      見た = true;
      // a failed check still ends the modal loop
      struct 閉じる {
        QWidget* w;
        ~閉じる() { w->close(); }
      } 後始末{s};
      QVERIFY(QTest::qWaitForWindowActive(s));
      QVERIFY(s->isModal());
      QTEST(s->windowTitle(), "caption");
      QTEST(s->Lblタイトル->text(), "title");
      QTEST(s->Lbl見積ID->text(), "idHeading");
      QTEST(s->Com見積書参照->text(), "reopen");
      QTEST(s->Frm在庫枠->title(), "frame");
      QTEST(s->見積表名, "table");
      QTEST(s->Frame取引条件->isVisible(), "terms");
      QCOMPARE(s->帳票区分, K);
      QCOMPARE(s->Txt見積件名->toolTip(), K + "の件名(題名)を記入します");
      QCOMPARE(s->Com売上編入->toolTip(), "表示中の" + K + "を　売上処理へ 進めます");
      QCOMPARE(s->Txt請求書用品名[49]->toolTip(), "ここには " + K + "に 表示する 品名を 記入します(任意)　ENDキー = 商品入力欄の終了");
      QCOMPARE(s->Txt年->text(), "R08");
      QCOMPARE(s->Txt月->text(), "04");
      QCOMPARE(s->Txt日->text(), "15");
      QVERIFY(s->Txt見積件名->hasFocus());
      for (QPushButton* b : {s->Com印刷, s->Comプレビュー, s->Com削除, s->Com売上編入}) QVERIFY(!b->isEnabled());
      QVERIFY(!s->Com電卓->isVisible());
      QVERIFY(!s->Frame保存モード選択枠->isVisible());
      QTest::keyClick(s->Txt見積件名, Qt::Key_Escape);  // unchanged: closes without a question
    });
    QPointer<QWidget> w = screen_registry::作成("見積書作成");
    screen_registry::呼出し(w, procedure);
    QVERIFY(見た);
    QVERIFY(!w || !w->isVisible());
    QCOMPARE(env.answers.件数(), 0);
    delete w.data();
  }

  // A paper setting the screen does not know shows as A4 / 縦 and stays
  // stored as it was until a control is used; each use stores at once.
  void paperOptionsReadAndWriteTheKindsSettings_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("見積書") << "見積書";
    QTest::newRow("仮納品書") << "仮納品書";
  }
  void paperOptionsReadAndWriteTheKindsSettings() {
    QFETCH(QString, kind);
    見積環境 env;
    設定値書込み(kind + "の用紙種類", "B4");
    設定値書込み(kind + "の用紙向き", "斜");
    設定値書込み(kind + "の控え印刷有無", "1");
    auto s = 開く(kind);
    QCOMPARE(s->Combo用紙サイズ->currentText(), "A4");
    QCOMPARE(s->Combo用紙向き->currentText(), "縦");
    QVERIFY(s->Check見積書控え発行->isChecked());
    QVERIFY(!s->Check商品税込表示->isChecked());
    QCOMPARE(FUN設定値読込み(kind + "の用紙種類"), "B4");
    s->Check商品税込表示->click();
    QCOMPARE(FUN設定値読込み(kind + "の税込表示"), "1");
    s->Check見積書控え発行->click();
    QCOMPARE(FUN設定値読込み(kind + "の控え印刷有無"), "0");
    s->Combo用紙サイズ->setCurrentIndex(2);
    emit s->Combo用紙サイズ->activated(2);
    QCOMPARE(FUN設定値読込み(kind + "の用紙種類"), "B5");
    // the other kind's settings are not touched
    const QString other = kind == "見積書" ? "仮納品書" : "見積書";
    QCOMPARE(FUN設定値読込み(other + "の税込表示"), "0");
  }

  // Enter walks the header from the subject to the first goods line, and a
  // quote's goods end in the terms, which lead to the save button.
  void enterRoadThroughTheHeader() {
    見積環境 env;
    auto s = 開く();
    入力(s->Txt見積件名, "春の見積");
    Enter(s->Txt見積件名);
    QCOMPARE(焦点(), s->Txt担当者);
    QTest::keyClicks(s->Txt担当者, "3");
    Enter(s->Txt担当者);
    QCOMPARE(s->Txt担当者->text(), "鈴木");
    QCOMPARE(焦点(), s->Txt氏名);
    QTest::keyClicks(s->Txt氏名, "Smith");
    QCOMPARE(s->Txt読み仮名->text(), "Smith");  // Latin keys read as typed
    Enter(s->Txt氏名);
    QCOMPARE(焦点(), s->Txt読み仮名);
    Enter(s->Txt読み仮名);
    QCOMPARE(焦点(), s->Txt郵便番号);
    QCOMPARE(s->Lbl顧客コード->text(), "000000");
    Enter(s->Txt郵便番号);  // unchanged: no lookup
    QCOMPARE(焦点(), s->Txt電話番号);
    Enter(s->Txt電話番号);
    QCOMPARE(焦点(), s->Txt住所);
    Enter(s->Txt住所);
    QCOMPARE(焦点(), s->Txt型式[0]);
    QTest::keyClick(s->Txt型式[0], Qt::Key_End);
    QCOMPARE(焦点(), s->Txt受渡期日);
    for (QLineEdit* e : {s->Txt受渡期日, s->Txt受渡場所, s->Txt取引方法, s->Txt有効期限}) Enter(e);
    QCOMPARE(焦点(), s->Com保存);
    QCOMPARE(s->Lbl変更確認->text(), "変更");
    QCOMPARE(env.answers.件数(), 0);
  }

  void goodsEndGoesToSaveOnASlip_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("End") << int(Qt::Key_End);
    QTest::newRow("PageDown") << int(Qt::Key_PageDown);
    QTest::newRow("F12") << int(Qt::Key_F12);
  }
  void goodsEndGoesToSaveOnASlip() {
    QFETCH(int, key);
    見積環境 env;
    auto s = 開く("仮納品書");
    s->Txt型式[3]->setFocus();
    QTest::keyClick(s->Txt型式[3], Qt::Key(key));
    QCOMPARE(焦点(), s->Com保存);
    QCOMPARE(s->Txt型式[3]->text(), "");
  }

  // A staff member by code or name; a code without a member, also one too
  // large for a staff ID, brings the code message and keeps the focus.
  void staffByCodeOrName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    QTest::newRow("code") << "3" << "鈴木" << "";
    QTest::newRow("code 3.4") << "3.4" << "鈴木" << "";
    QTest::newRow("name") << "鈴木" << "鈴木" << "";
    QTest::newRow("no code") << "99" << "99" << "99 の コードに 該当する 担当者は 存在しません。";
    QTest::newRow("beyond 16 bits") << "65539" << "65539" << "65539 の コードに 該当する 担当者は 存在しません。";
    QTest::newRow("no name") << "佐藤" << "佐藤" << "佐藤 の 名前の 担当者は 存在しません。";
  }
  void staffByCodeOrName() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    見積環境 env;
    auto s = 開く();
    入力(s->Txt担当者, typed);
    Enter(s->Txt担当者);
    QTEST(s->Txt担当者->text(), "shown");
    if (message.isEmpty()) {
      QCOMPARE(env.answers.件数(), 0);
      QCOMPARE(焦点(), s->Txt氏名);
    } else {
      QCOMPARE(env.answers.本文一覧(), QStringList{message});
      QCOMPARE(焦点(), s->Txt担当者);
      QCOMPARE(s->Txt担当者->selectedText(), typed);
    }
  }

  // Enter on an empty staff box runs the pick list; with nobody registered
  // it offers the staff editor and asks again.
  void emptyStaffBoxPicksAndOffersRegistration() {
    見積環境 env;
    int 回 = 0;
    QStringList 登録;
    QuoteEntryScreen::窓口.担当者選択 = [&](const QString&, QPoint) { return int16_t(++回 == 1 ? -1 : 3); };
    QuoteEntryScreen::窓口.区分登録 = [&](const QString& 表) { 登録 << 表; };
    auto s = 開く();
    env.answers.答え({msgbox::vbYes});
    s->Txt担当者->setFocus();
    Enter(s->Txt担当者);
    QCOMPARE(回, 2);
    QCOMPARE(登録, QStringList{"担当者"});
    QCOMPARE(env.answers.件数(), 1);
    QVERIFY(env.answers.本文一覧()[0].endsWith("登録をしますか"));
    QCOMPARE(s->Txt担当者->text(), "鈴木");
    QCOMPARE(s->Lbl変更確認->text(), "変更");
  }

  // Of two customers of one name the picked one stays on the document; a
  // typed name links the first of that name, a changed one none.
  void customerByPickOrName() {
    見積環境 env;
    auto s = 開く();
    s->Txt担当者->setText("鈴木");
    env.顧客選択結果 = "000102";
    s->Txt氏名->setFocus();
    QTest::keyClick(s->Txt氏名, Qt::Key_F9);
    QCOMPARE(s->Lbl顧客コード->text(), "000102");
    QCOMPARE(s->Txt読み仮名->text(), "ﾔﾏﾀﾞﾀﾛｳ2");
    QCOMPARE(s->Txt郵便番号->text(), "100-0001");
    QCOMPARE(焦点(), s->Txt型式[0]);
    QCOMPARE(s->Lbl顧客コード->text(), "000102");  // leaving the name box kept it
    s->Txt氏名->setFocus();
    s->Txt住所->setFocus();
    QCOMPARE(s->Lbl顧客コード->text(), "000102");
    入力(s->Txt氏名, "山田次郎");
    s->Txt住所->setFocus();
    QCOMPARE(s->Lbl顧客コード->text(), "000000");
    入力(s->Txt氏名, "山田太郎");  // typed: the first of that name
    s->Txt住所->setFocus();
    QCOMPARE(s->Lbl顧客コード->text(), "000101");
    QCOMPARE(env.answers.件数(), 0);
  }

  // A cancelled pick falls back on the customer whose kana name is in the
  // reading box.
  void cancelledPickFallsBackOnTheReading() {
    見積環境 env;
    auto s = 開く();
    s->Txt読み仮名->setText("ｻﾄｳﾊﾅｺ");
    s->Txt氏名->setFocus();
    QTest::keyClick(s->Txt氏名, Qt::Key_F9);
    QCOMPARE(s->Lbl顧客コード->text(), "000103");
    QCOMPARE(s->Txt氏名->text(), "佐藤花子");
  }

  void nameLongerThanThirtyIsRefused_data() {
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("refused");
    QTest::newRow("30") << 30 << false;
    QTest::newRow("31") << 31 << true;
  }
  void nameLongerThanThirtyIsRefused() {
    QFETCH(int, length);
    QFETCH(bool, refused);
    見積環境 env;
    auto s = 開く();
    入力(s->Txt氏名, " " + QString(length, QChar(u'名')) + " ");
    s->Txt住所->setFocus();
    QCOMPARE(env.answers.件数(), refused ? 1 : 0);
    if (refused) QCOMPARE(env.answers.本文一覧()[0], "氏名の 文字数が多過ぎます 30文字以内にして下さい");
    QCOMPARE(焦点() == s->Txt氏名, refused);
    QCOMPARE(s->Lbl顧客コード->text(), "000000");
  }

  // The reading comes from the input method's kana; a run of six ﾜ is no
  // reading; emptying the name empties the reading.
  void readingFollowsTheInputMethod() {
    見積環境 env;
    auto s = 開く();
    QLineEdit* 名 = s->Txt氏名;
    名->setFocus();
    auto 変換 = [&](const char* 仮名, const char* 確定) {
      QInputMethodEvent e(QString::fromUtf8(仮名), {});
      QCoreApplication::sendEvent(名, &e);
      QInputMethodEvent c({}, {});
      c.setCommitString(QString::fromUtf8(確定));
      QCoreApplication::sendEvent(名, &c);
    };
    変換("やまだ", "山田");
    QCOMPARE(s->Txt読み仮名->text(), "ﾔﾏﾀﾞ");
    変換("わわわわわわ", "和");
    QCOMPARE(s->Txt読み仮名->text(), "ﾔﾏﾀﾞ");
    名->clear();
    QCOMPARE(s->Txt読み仮名->text(), "");
  }

  // Every header box that the user changes sets the change mark on leaving,
  // the date boxes, reading and terms too; an unchanged box does not.
  void changedBoxSetsTheChangeMark_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("changed");
    for (const char* b : {"Txt見積件名", "Txt読み仮名", "Txt電話番号", "Txt住所", "Txt受渡期日", "Txt受渡場所",
                          "Txt取引方法", "Txt有効期限"})
      QTest::newRow(b) << b << "x" << true;
    QTest::newRow("day") << "Txt日" << "20" << true;
    QTest::newRow("month") << "Txt月" << "5" << true;
    QTest::newRow("month unchanged") << "Txt月" << "04" << false;
    QTest::newRow("year") << "Txt年" << "R07" << true;
    QTest::newRow("year unchanged") << "Txt年" << "2026" << false;
  }
  void changedBoxSetsTheChangeMark() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    見積環境 env;
    auto s = 開く();
    auto* e = s->findChild<QLineEdit*>(box);
    QVERIFY(e);
    入力(e, typed);
    s->Txt電話番号 == e ? s->Txt住所->setFocus() : s->Txt電話番号->setFocus();
    QTEST(s->Lbl変更確認->text() == "変更", "changed");
  }

  void customerClearSetsTheChangeMark() {
    見積環境 env;
    BeepCounter beeps;
    auto s = 開く();
    s->Txt担当者->setText("鈴木");
    s->Txt読み仮名->setText("x");
    env.顧客選択結果 = "000101";
    s->Txt氏名->setFocus();
    QTest::keyClick(s->Txt氏名, Qt::Key_F9);
    s->Lbl変更確認->clear();
    s->Txt氏名->setFocus();
    QVERIFY(s->Com顧客消去->isVisible());
    QTest::mouseClick(s->Com顧客消去, Qt::LeftButton);
    QCOMPARE(s->Txt氏名->text(), "");
    QCOMPARE(s->Lbl顧客コード->text(), "");
    QCOMPARE(beeps.count, 1);
    QCOMPARE(s->Lbl変更確認->text(), "変更");
  }

  // Month and day become two digits on leaving; a Western year shows in
  // era form; the arrows step the date by the box's unit.
  void dateBoxes() {
    見積環境 env;
    auto s = 開く();
    入力(s->Txt月, "5");
    s->Txt日->setFocus();
    QCOMPARE(s->Txt月->text(), "05");
    入力(s->Txt日, "");
    s->Txt年->setFocus();
    QCOMPARE(s->Txt日->text(), "00");
    入力(s->Txt年, "2010");
    s->Txt月->setFocus();
    QCOMPARE(s->Txt年->text(), "H22");
    s->Txt月->setText("04");
    s->Txt日->setText("15");
    QTest::keyClick(s->Txt月, Qt::Key_Up);
    QCOMPARE(s->Txt月->text(), "03");
    s->Txt年->setFocus();
    QTest::keyClick(s->Txt年, Qt::Key_PageDown);
    QCOMPARE(s->Txt年->text(), "H23");
    s->Txt月->setFocus();
    s->Txt月->setText("13");
    Enter(s->Txt月);
    QCOMPARE(s->Txt月->text(), "03");  // back to what it held on entry
    QCOMPARE(焦点(), s->Txt月);
    s->Txt月->setText("12");
    Enter(s->Txt月);
    QCOMPARE(焦点(), s->Txt日);
    s->Txt日->setText("32");
    Enter(s->Txt日);
    QCOMPARE(焦点(), s->Txt日);
    s->Txt日->setText("31");
    Enter(s->Txt日);
    QCOMPARE(焦点(), s->Txt見積件名);
    s->Txt年->setFocus();
    Enter(s->Txt年);
    QCOMPARE(焦点(), s->Txt月);
  }

  // The focus moved while the window stands behind a pick list sends no
  // focus events; when the window comes back, the box that has the focus
  // now is entered, and the box it left runs its leave steps then.
  void focusMovedBehindAPickList_data() {
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("mark");
    QTest::newRow("month entered, unchanged") << "Txt見積件名" << "" << "Txt月" << "";
    QTest::newRow("name changed, left") << "Txt氏名" << "佐藤花子" << "Txt住所" << "変更";
    QTest::newRow("subject unchanged, left") << "Txt見積件名" << "" << "Txt住所" << "";
  }
  void focusMovedBehindAPickList() {
    QFETCH(QString, left);
    QFETCH(QString, typed);
    QFETCH(QString, entered);
    QFETCH(QString, mark);
    見積環境 env;
    auto s = 開く();
    auto* 元 = s->findChild<QLineEdit*>(left);
    auto* 先 = s->findChild<QLineEdit*>(entered);
    元->setFocus();
    QCOMPARE(焦点(), 元);
    QWidget 一覧;
    一覧.show();
    一覧.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&一覧));
    if (!typed.isEmpty()) 元->setText(typed);
    先->setFocus();
    一覧.close();
    s->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(s.get()));
    QCOMPARE(焦点(), 先);
    QCOMPARE(s->Com仕客参照->isVisible(), false);
    s->Txt電話番号->setFocus();
    QCOMPARE(s->Lbl変更確認->text(), mark);
    if (left == "Txt氏名") QCOMPARE(s->Lbl顧客コード->text(), "000103");
  }

  // The date, postal, telephone and quantity boxes take no input method and
  // read full-width digits and letters as half-width.
  void inputMethodOfTheBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index");
    testsupport::入力方式の列();
    QTest::newRow("era year") << "Txt年" << -1 << false << "Ｒ０８" << "R08";
    QTest::newRow("month") << "Txt月" << -1 << false << "０４" << "04";
    QTest::newRow("day") << "Txt日" << -1 << false << "１５" << "15";
    QTest::newRow("postal code") << "Txt郵便番号" << -1 << false << "５３００００１" << "5300001";
    QTest::newRow("telephone") << "Txt電話番号" << -1 << false << "０６−１２３４" << "06-1234";
    QTest::newRow("quantity") << "Txt入出庫数" << 0 << false << "３" << "3";
    QTest::newRow("subject") << "Txt見積件名" << -1 << true << "工事　２件" << "工事　２件";
  }
  void inputMethodOfTheBoxes() {
    QFETCH(QString, box);
    QFETCH(int, index);
    見積環境 env;
    auto s = 開く();
    testsupport::欄の入力方式確認(testsupport::名の欄(s.get(), box, index));
  }

  // An era year composed by an input method is the era: Enter takes it and
  // moves on.
  void composedEraYearIsTaken() {
    見積環境 env;
    auto s = 開く();
    s->Txt年->setFocus();
    s->Txt年->clear();
    testsupport::入力方式で確定(s->Txt年, "Ｒ０８", "Ｒ０８");
    Enter(s->Txt年);
    QCOMPARE(env.answers.本文一覧(), QStringList());
    QCOMPARE(s->Txt年->text(), "R08");
    QCOMPARE(焦点(), s->Txt月);
  }

  // A year that does not convert shows the reason of that conversion, not a
  // message an earlier conversion elsewhere left behind.
  void wrongYearShowsItsOwnMessage_data() {
    QTest::addColumn<QString>("year");
    QTest::newRow("X") << "X";
    QTest::newRow("/5") << "/5";
    QTest::newRow("R99") << "R99x";
  }
  void wrongYearShowsItsOwnMessage() {
    QFETCH(QString, year);
    見積環境 env;
    auto s = 開く();
    QString 理由;
    QCOMPARE(FUN日付変換(year + "/1/1", "gee", 理由), "ER");
    日付エラー文 = "開始年月と 終了年月で 年月の設定が 逆転してます";
    入力(s->Txt年, year);
    s->Txt見積件名->setFocus();
    QCOMPARE(env.answers.本文一覧(), QStringList{理由});
    QCOMPARE(焦点(), s->Txt年);
  }

  // The postal lookup: the dictionary by the left button (and Enter on a
  // changed code), the used codes by the right one.
  void postalLookup() {
    見積環境 env;
    BeepCounter beeps;
    QString 渡した;
    QuoteEntryScreen::窓口.住所取得 = [&](QString& 番号, QString& 住所) {
      渡した = 番号;
      番号 = "5300001";
      住所 = "大阪府大阪市北区梅田";
    };
    QuoteEntryScreen::窓口.既使用郵便番号 = [&](const QString& 区分, QString& 住所) {
      住所 = 区分 + "の住所";
      return QString(" 123456 ");
    };
    auto s = 開く();
    入力(s->Txt郵便番号, "530-0001");
    Enter(s->Txt郵便番号);
    QCOMPARE(渡した, "5300001");
    QCOMPARE(s->Txt郵便番号->text(), "530-0001");
    QCOMPARE(s->Txt住所->text(), "大阪府大阪市北区梅田");
    QCOMPARE(焦点(), s->Txt住所);
    s->Txt郵便番号->setFocus();
    QVERIFY(s->Com郵便番号検索->isVisible());
    QTest::mouseClick(s->Com郵便番号検索, Qt::RightButton);
    QCOMPARE(beeps.count, 1);
    QCOMPARE(s->Txt郵便番号->text(), "123456");
    QCOMPARE(s->Txt住所->text(), "顧客の住所");
  }

  // Each road that puts a product on a line, and what the line shows.
  void productRoads_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("picked");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("price");
    // a line without quantity keeps the stored price through the list recalculation
    QTest::newRow("name search") << "りん" << "100001" << QStringList{"品名|りん||"} << "100001" << "1,100";
    // a kana name typed in hiragana is looked for as it is stored
    QTest::newRow("search mark") << "&みか" << "100002" << QStringList{"かな名|ﾐｶ||"} << "100002" << "550";
    QTest::newRow("12 digits searched") << "490123456789" << "" << QStringList{"品名|490123456789||"} << ""
                                        << "";
    QTest::newRow("barcode") << "4901234567894" << "" << QStringList{} << "100001" << "1,100";
    QTest::newRow("label before Bコード") << "49012345" << "" << QStringList{} << "100001" << "880";
    QTest::newRow("]") << "]new" << "" << QStringList{"新規|202604|2026/04/15"} << "" << "";
  }
  void productRoads() {
    QFETCH(QString, typed);
    QFETCH(QString, picked);
    QFETCH(QString, id);
    QFETCH(QString, price);
    見積環境 env;
    設定値書込み("商品検索既定フィールド", "品名");
    env.選択結果 = picked;
    auto s = 開く();
    入力(s->Txt型式[2], typed);
    Enter(s->Txt型式[2]);
    QTEST(env.選択呼出し, "calls");
    QCOMPARE(s->Lbl商品ID[2]->text(), id);
    QCOMPARE(s->Lbl売単価[2]->text(), price);
    if (id.isEmpty()) return;
    QCOMPARE(s->Lbl品種[2]->text(), "食品");
    QCOMPARE(s->Txt請求書用品名[2]->text(), "食品： " + s->Txt型式[2]->text());
    QCOMPARE(s->Txt課税率[2]->text(), "10");
    if (id == "100001") {
      QCOMPARE(s->Txt型式[2]->text(), "りんご");
      QCOMPARE(s->TXT単価[2]->text(), "600");
      QCOMPARE(s->Lbl前残[2]->text(), "7");  // movements up to the newest month area
    }
    if (typed.size() == 13 || typed.size() == 8) {
      QCOMPARE(s->Txt入出庫数[2]->text(), "1");
      QCOMPARE(s->Txt税込額[2]->text(), price);
      // the scanned line is finished and entry moves on to the first empty line
      QCOMPARE(s->Txt税抜額[2]->text(), typed.size() == 8 ? "800" : "1,000");
      QCOMPARE(焦点(), s->Txt型式[0]);
    } else {
      QCOMPARE(焦点(), s->Txt入出庫数[2]);
    }
  }

  // The line's rate is the one in force on the document's date; a date
  // that is no date takes the working date's.
  void rateInForceOnTheDocumentDate_data() {
    QTest::addColumn<QStringList>("date");
    QTest::addColumn<QString>("rate");
    QTest::newRow("before the raise") << QStringList{"R01", "09", "30"} << "8";
    QTest::newRow("from the raise") << QStringList{"R01", "10", "01"} << "10";
    QTest::newRow("no date") << QStringList{"R01", "13", "45"} << "10";
  }
  void rateInForceOnTheDocumentDate() {
    QFETCH(QStringList, date);
    見積環境 env;
    処理日付 = "2026/04/15";
    env.選択結果 = "100002";
    auto s = 開く();
    s->Txt年->setText(date[0]);
    s->Txt月->setText(date[1]);
    s->Txt日->setText(date[2]);
    s->Txt型式[0]->setFocus();
    QTest::keyClick(s->Txt型式[0], Qt::Key_F9);
    QTEST(s->Txt課税率[0]->text(), "rate");
  }

  // An unregistered code shows its message for the pause, taking no input,
  // and leaves the line as it was.
  void unregisteredCodePausesAndEmptiesTheBox_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("13 digits") << "1234567890123";
    QTest::newRow("8 digits") << "12345678";
    QTest::newRow("a number with separators") << "1,234,567,890";
  }
  void unregisteredCodePausesAndEmptiesTheBox() {
    QFETCH(QString, code);
    見積環境 env;
    auto s = 開く();
    QString 休止中;
    int ミリ秒 = 0;
    休止::差替え 差(([&](int ms) {
      ミリ秒 = ms;
      休止中 = s->Txt型式[0]->text();
      QTest::keyClicks(s->Txt型式[0], "zz");  // held back
    }));
    入力(s->Txt型式[0], code);
    Enter(s->Txt型式[0]);
    QCOMPARE(休止中, "未登録商品です");
    QVERIFY(ミリ秒 > 1000 && ミリ秒 <= 2000);
    QCOMPARE(s->Txt型式[0]->text(), "");
    QCOMPARE(焦点(), s->Txt型式[0]);
    QVERIFY(env.選択呼出し.isEmpty());
    QCOMPARE(env.answers.件数(), 0);
  }

  // A cancelled registration puts the line back as it was; a cancelled
  // search empties it.
  void cancelledRegistrationPutsTheLineBack() {
    見積環境 env;
    env.選択結果 = "100002";
    auto s = 開く();
    入力(s->Txt型式[1], "みか");
    Enter(s->Txt型式[1]);
    s->Txt入出庫数[1]->setText("3");
    s->Txt税込額[1]->setText("1,650");
    s->Txt型式[1]->setFocus();
    QTest::keyClick(s->Txt型式[1], Qt::Key_F8);
    QCOMPARE(env.選択呼出し.last(), "新規|202604|2026/04/15");
    QCOMPARE(s->Lbl商品ID[1]->text(), "100002");
    QCOMPARE(s->Txt型式[1]->text(), "みかん");
    QCOMPARE(s->Txt入出庫数[1]->text(), "3");
    QCOMPARE(s->Txt税込額[1]->text(), "1,650");
    QCOMPARE(焦点(), s->Txt型式[1]);
    env.新規結果 = "100001";
    QTest::keyClick(s->Txt型式[1], Qt::Key_F8);
    QCOMPARE(s->Lbl商品ID[1]->text(), "100001");
    QCOMPARE(s->Txt入出庫数[1]->text(), "3");
    env.選択結果.clear();
    入力(s->Txt型式[1], "なし");
    Enter(s->Txt型式[1]);
    QCOMPARE(s->Lbl商品ID[1]->text(), "");
    QCOMPARE(s->Txt入出庫数[1]->text(), "");
  }

  // A product without stock management: pink ID, stock hidden in the panel colour.
  void unmanagedProductHidesItsStock() {
    見積環境 env;
    env.選択結果 = "100003";
    auto s = 開く();
    s->Txt型式[0]->setFocus();
    QTest::keyClick(s->Txt型式[0], Qt::Key_F9);
    QCOMPARE(s->Lbl商品ID[0]->text(), "100003");
    QCOMPARE(s->Lbl商品ID[0]->palette().color(QPalette::Window), QColor(255, 224, 224));
    QCOMPARE(s->Lbl前残[0]->palette().color(QPalette::WindowText), QColor(221, 255, 255));
  }

  void searchMarks_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ime");
    QTest::newRow("Shift+F3") << int(Qt::Key_F3) << int(Qt::ShiftModifier) << "$" << false;
    QTest::newRow("Shift+F2") << int(Qt::Key_F2) << int(Qt::ShiftModifier) << "#" << true;
    QTest::newRow("Shift+F7") << int(Qt::Key_F7) << int(Qt::ShiftModifier) << "?" << false;
    QTest::newRow("F3") << int(Qt::Key_F3) << int(Qt::NoModifier) << "abc" << false;
  }
  void searchMarks() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    見積環境 env;
    auto s = 開く();
    入力(s->Txt型式[0], "abc");
    QTest::keyClick(s->Txt型式[0], Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTEST(s->Txt型式[0]->text(), "text");
    QTEST(testsupport::入力方式を受ける(s->Txt型式[0]), "ime");
  }

  // Up and Down move between product boxes; the ends beep and stay.
  void upAndDownInTheProductBoxes() {
    見積環境 env;
    BeepCounter beeps;
    auto s = 開く();
    s->Txt型式[0]->setFocus();
    QTest::keyClick(s->Txt型式[0], Qt::Key_Up);
    QCOMPARE(焦点(), s->Txt型式[0]);
    QTest::keyClick(s->Txt型式[0], Qt::Key_Down);
    QCOMPARE(焦点(), s->Txt型式[1]);
    s->Txt型式[29]->setFocus();
    QTest::keyClick(s->Txt型式[29], Qt::Key_Down);
    QCOMPARE(焦点(), s->Txt型式[29]);
    QCOMPARE(beeps.count, 2);
  }

  // The design switch moves the same boxes: every typed value stays, the
  // sheet shows its first line and the pitch follows the design.
  void rowDesignSwitchKeepsTheLines_data() {
    QTest::addColumn<QString>("start");
    QTest::newRow("from one row") << "旧";
    QTest::newRow("from two rows") << "新";
  }
  void rowDesignSwitchKeepsTheLines() {
    QFETCH(QString, start);
    見積環境 env;
    設定値書込み("仕入売上処理新旧FLAG", start);
    env.選択結果 = "100001";
    auto s = 開く();
    QCOMPARE(s->Lbl商品行数->text(), start == "新" ? "２行" : "１行");
    入力(s->Txt型式[4], "りん");
    Enter(s->Txt型式[4]);
    QList<QLineEdit*> 欄{s->Txt入出庫数[4], s->Txt単位[4], s->Txt税抜額[4], s->Txt税込額[4], s->Txt商品メモ[4],
                         s->Txt請求書用品名[4], s->Txt課税率[4], s->TXT単価[4]};
    s->Txt型式[29]->setFocus();
    // values the list recalculation keeps as they are
    const QMap<QLineEdit*, QString> 値{{s->Txt入出庫数[4], "2"}, {s->Txt単位[4], "個"}, {s->Txt税抜額[4], "2,000"},
                                       {s->Txt税込額[4], "2,200"}, {s->Txt商品メモ[4], "メモ"}};
    QStringList 前;
    for (QLineEdit* e : 欄) {
      if (値.contains(e)) e->setText(値[e]);
      前 << e->text();
    }
    QVERIFY(s->VScroll商品->value() > 0);
    s->Lbl変更確認->setText("変更");
    for (int k = 0; k < 2; ++k) {
      s->Com行数変更->click();
      const bool 二行 = s->Lbl商品行数->text() == "２行";
      QCOMPARE(FUN設定値読込み("仕入売上処理新旧FLAG"), 二行 ? "新" : "旧");
      QStringList 後;
      for (QLineEdit* e : 欄) 後 << e->text();
      QCOMPARE(後, 前);
      QCOMPARE(s->Txt型式[4]->text(), "りんご");
      QCOMPARE(s->Lbl商品ID[4]->text(), "100001");
      QCOMPARE(s->Lbl変更確認->text(), "変更");
      QCOMPARE(s->VScroll商品->value(), 0);
      QCOMPARE(配置値(s->Picture商品内側).top(), 0.0);
      QCOMPARE(s->現在行, 0);
      for (int i : {1, 17, 29}) QCOMPARE(配置値(s->Picture一商品分[i]).top(), (二行 ? 550.0 : 245.0) * i);
      if (二行) {
        QVERIFY(s->HScroll1->isHidden());
        QCOMPARE(s->HScroll1->value(), 0);
      }
    }
  }

  // A line outside the window comes into view when its box gets the focus:
  // 40 twips above the window's bottom from below, 10 below its top from
  // above; a visible line does not move the list.
  void focusedLineComesIntoView() {
    見積環境 env;
    設定値書込み("仕入売上処理新旧FLAG", "新");
    auto s = 開く();
    const double 窓高 = 配置値(s->Picture商品外側).height();
    auto 上 = [&](int i) { return 配置値(s->Picture商品内側).top() + 配置値(s->Picture一商品分[i]).top(); };
    const double 高 = 配置値(s->Picture一商品分[0]).height();
    s->Txt型式[12]->setFocus();
    QCOMPARE(上(12) + 高, 窓高 - 40);
    s->Txt型式[29]->setFocus();
    QCOMPARE(s->VScroll商品->value(), s->VScroll商品->maximum());
    QVERIFY(上(29) > 0 && 上(29) < 窓高);
    const int 値 = s->VScroll商品->value();
    s->Txt型式[28]->setFocus();
    QCOMPARE(s->VScroll商品->value(), 値);
    s->Txt型式[1]->setFocus();
    QCOMPARE(上(1), 10.0);
    QCOMPARE(配置値(s->Picture商品内側).top(), -double(s->VScroll商品->value()));
  }

  // Esc closes as the close button does, asking only when something changed.
  void escapeAsksOnlyWhenChanged_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::newRow("unchanged") << false << int(msgbox::vbNo) << true;
    QTest::newRow("changed, No") << true << int(msgbox::vbNo) << false;
    QTest::newRow("changed, Yes") << true << int(msgbox::vbYes) << true;
  }
  void escapeAsksOnlyWhenChanged() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    見積環境 env;
    auto s = 開く();
    if (changed) {
      入力(s->Txt見積件名, "件名");
      s->Txt担当者->setFocus();
    }
    env.answers.答え({answer});
    QTest::keyClick(s->Txt担当者, Qt::Key_Escape);
    QTEST(!s->isVisible(), "closed");
    QCOMPARE(env.answers.件数(), changed ? 1 : 0);
    if (changed) QCOMPARE(env.answers.本文一覧()[0], "入力中のデータは 保存されません。\r\rよろしいですか");
  }

  // Print and preview refuse an empty or changed document; printing asks
  // by kind, checks the printer on the print screen and prints there.
  void printAndPreviewThroughThePrintScreen_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("goods");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("no goods") << "見積書" << false << false << QStringList{"商品が入力されてません"} << QStringList{};
    QTest::newRow("changed") << "見積書" << true << true << QStringList{"先に保存して下さい"} << QStringList{};
    QTest::newRow("quote") << "見積書" << true << false << QStringList{"見積書を印刷します"}
                           << QStringList{"見積書印刷.FUNプリンターのセットと点検(見積書)",
                                          "見積書印刷.見積書印刷メイン(10000003, 見積書)",
                                          "見積書印刷.プレビュー(10000003, 見積書)"};
    QTest::newRow("slip") << "仮納品書" << true << false << QStringList{"納品書を印刷します"}
                          << QStringList{"見積書印刷.FUNプリンターのセットと点検(仮納品書)",
                                         "見積書印刷.見積書印刷メイン(10000003, 仮納品書)",
                                         "見積書印刷.プレビュー(10000003, 仮納品書)"};
  }
  void printAndPreviewThroughThePrintScreen() {
    QFETCH(QString, kind);
    QFETCH(bool, goods);
    QFETCH(bool, changed);
    QFETCH(QStringList, messages);
    見積環境 env;
    // The print screen's procedures, recorded instead of printing.
    QStringList 呼出し;
    screen_registry::登録("見積書印刷", [](QWidget* parent) { return new QWidget(parent); });
    for (const QString 手続き : {"FUNプリンターのセットと点検", "見積書印刷メイン", "プレビュー"})
      screen_registry::手続き登録("見積書印刷", 手続き, [&呼出し, 手続き](QWidget*, const QStringList& a) {
        呼出し << "見積書印刷." + 手続き + "(" + a.join(", ") + ")";
        return QVariant(0);
      });
    env.選択結果 = "100001";
    auto s = 開く(kind);
    if (goods) {
      s->Txt型式[0]->setFocus();
      QTest::keyClick(s->Txt型式[0], Qt::Key_F9);
    }
    s->Lbl見積書ID->setText("10000003");
    s->Lbl変更確認->setText(changed ? "変更" : "");
    for (QPushButton* b : {s->Com印刷, s->Comプレビュー}) b->setEnabled(true);
    env.answers.答え({msgbox::vbYes});
    s->Com印刷->click();
    s->Comプレビュー->click();
    if (messages.size() == 1 && !messages[0].endsWith("印刷します")) messages << messages[0];
    QCOMPARE(env.answers.本文一覧(), messages);
    QTEST(呼出し, "calls");
    QVERIFY(!s->Picture_メッセージ->isVisible());
  }

  // Deleting needs a stored document on screen and clears all but the date
  // boxes and paper options.
  void deleteClearsTheScreen() {
    見積環境 env;
    BeepCounter beeps;
    env.選択結果 = "100001";
    auto s = 開く();
    s->Com削除->setEnabled(true);
    s->Com削除->click();
    QCOMPARE(env.answers.本文一覧(), QStringList{"削除するデーターが表示されてません"});
    QCOMPARE(beeps.count, 1);
    db::exec(共通接続, "INSERT INTO 見積書TBL (見積ID, 見積件名) VALUES ('10000001', '春')");
    db::exec(共通接続, "INSERT INTO 見積書商品TBL (見積ID, 並順, 商品ID) VALUES ('10000001', 1, '100001')");
    s->Lbl見積書ID->setText("10000001");
    s->Txt見積件名->setText("春");
    s->Txt型式[0]->setFocus();
    QTest::keyClick(s->Txt型式[0], Qt::Key_F9);
    s->Frame保存モード選択枠->show();
    for (QPushButton* b : {s->Com印刷, s->Comプレビュー, s->Com売上編入}) b->setEnabled(true);
    env.answers.消去();
    env.answers.答え({msgbox::vbYes});
    s->Com削除->click();
    QCOMPARE(env.answers.本文一覧(), QStringList{"件名[ 春 ]を　削除します\r\r確認よろしいですか"});
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 見積書TBL").toInt(), 0);
    QCOMPARE(db::scalar(共通接続, "SELECT COUNT(*) FROM 見積書商品TBL").toInt(), 0);
    QCOMPARE(s->Lbl見積書ID->text(), "");
    QCOMPARE(s->Txt型式[0]->text(), "");
    QCOMPARE(s->Txt見積件名->text(), "");
    QCOMPARE(s->Txt年->text(), "R08");
    QVERIFY(!s->Frame保存モード選択枠->isVisible());
    for (QPushButton* b : {s->Com印刷, s->Comプレビュー, s->Com削除, s->Com売上編入}) QVERIFY(!b->isEnabled());
  }

  // The hand-over refuses a sold, empty or changed document and a busy
  // entry screen, asks, and then leaves for the sales entry.
  void handOverToSales_data() {
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("busy");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("handed");
    const QString 問 = "件名 [  春  ] を\r\r売上処理に進めます。\r\r確認よろしいですか";
    QTest::newRow("sold") << "sold" << 0 << 0 << QStringList{"売上完了済みです"} << false;
    QTest::newRow("no goods") << "empty" << 0 << 0 << QStringList{"商品の 入力が されてません"} << false;
    QTest::newRow("changed") << "changed" << 0 << 0 << QStringList{"先に保存して下さい"} << false;
    QTest::newRow("busy") << "" << 1 << 0 << QStringList{} << false;
    QTest::newRow("No") << "" << 0 << int(msgbox::vbNo) << QStringList{問} << false;
    QTest::newRow("Yes") << "" << 0 << int(msgbox::vbYes) << QStringList{問} << true;
  }
  void handOverToSales() {
    QFETCH(QString, state);
    QFETCH(int, busy);
    QFETCH(int, answer);
    QFETCH(bool, handed);
    見積環境 env;
    env.選択結果 = "100001";
    QStringList 点検;
    仕訳閲覧呼出し::処理実行中点検 = [&](QString& 名) {
      点検 << 名;
      return int16_t(busy);
    };
    auto s = 開く("仮納品書");
    if (state != "empty") {
      s->Txt型式[0]->setFocus();
      QTest::keyClick(s->Txt型式[0], Qt::Key_F9);
    }
    s->Txt見積件名->setText("春");
    s->Lbl見積書ID->setText("10000003");
    s->Lbl変更確認->setText(state == "changed" ? "変更" : "");
    s->Lbl売上有無->setText(state == "sold" ? "売上処理済み" : "売上未処理");
    s->Com売上編入->setEnabled(true);
    PlaceholderScreen::全記録().clear();
    if (answer) env.answers.答え({answer});
    s->Com売上編入->click();
    仕訳閲覧呼出し::処理実行中点検 = nullptr;
    QTEST(env.answers.本文一覧(), "messages");
    QCOMPARE(点検, state.isEmpty() ? QStringList{"仮納品書データの売上"} : QStringList{});
    QCOMPARE(PlaceholderScreen::全記録(),
             handed ? QStringList{"会計_仕入売上処理.SUB修正(仮納品書入力, 10000003)"} : QStringList{});
    QCOMPARE(s->isVisible(), !handed);
    if (state == "sold") QCOMPARE(焦点(), s->Comキャンセル);
    if (QWidget* sale = screen_registry::表示中("会計_仕入売上処理")) sale->close();
  }

  // A reopened document's lines as the grid shows them: the stored
  // quantity negated, amounts in "#,###", the unit price from the amount.
  void storedLinesFillTheGrid() {
    見積環境 env;
    auto s = 開く();
    auto& 行 = s->行;
    行.商品ID[0] = "100001";
    行.数量[0] = -3;
    行.貸借区分[0] = -1;
    行.販売金額[0] = 3000;
    行.税込金額[0] = 3300;
    行.課税率[0] = 10;
    行.商品メモ[0] = " 贈答用 ";
    行.単位[0] = "箱";
    行.商品ID[1] = "100003";
    行.税込金額[1] = 1234;
    行.課税率[1] = 8;
    s->Txt型式[5]->setText("前のまま");
    s->一覧表初期表示_商品欄();
    QCOMPARE(s->Txt入出庫数[0]->text(), "3");
    QCOMPARE(s->Txt税抜額[0]->text(), "3,000");
    QCOMPARE(s->Txt税込額[0]->text(), "3,300");
    QCOMPARE(s->Lbl売単価[0]->text(), "1100");
    QCOMPARE(s->Txt商品メモ[0]->text(), "贈答用");
    QCOMPARE(s->Txt単位[0]->text(), "箱");
    QCOMPARE(s->Lbl前残[0]->text(), "7");
    QCOMPARE(s->TXT単価[0]->text(), "600");
    QCOMPARE(s->Txt入出庫数[1]->text(), "0");
    QCOMPARE(s->Txt税抜額[1]->text(), "");
    QCOMPARE(s->Lbl売単価[1]->text(), "1234");  // quantity 0 divides by 1
    QCOMPARE(s->Txt課税率[1]->text(), "8");
    QCOMPARE(s->Lbl商品ID[1]->palette().color(QPalette::Window), QColor(255, 224, 224));
    QCOMPARE(s->Txt型式[5]->text(), "前のまま");
  }

  // The window keeps its minimum size; the one-row design's wide strip
  // brings the horizontal bar, which shifts the sheet to its printed names,
  // and a window wide enough hides it again at 0.
  void resizingAndTheHorizontalShift() {
    見積環境 env;
    設定値書込み("仕入売上処理新旧FLAG", "旧");
    auto s = 開く();
    s->setWindowState(Qt::WindowNoState);  // the minimum holds in the normal state
    s->resize(200, 200);
    // outer measures, as the window's size is given
    QTRY_COMPARE(s->frameGeometry().width(), screen::twipsToPixelsX(12450));
    QCOMPARE(s->frameGeometry().height(), screen::twipsToPixelsY(8625));
    QVERIFY(s->HScroll1->isVisible());
    s->HScroll1->setValue(1);
    const QRectF r = 配置値(s->Txt請求書用品名[0]);
    const double 移動 = r.left() + r.width() + 配置値(s->VScroll商品).width() - 配置値(s->Frm在庫枠).width();
    QCOMPARE(配置値(s->Picture商品内側).left(), -移動);
    QCOMPARE(配置値(s->Picture商品行番号).left(), 移動);
    s->Txt型式[0]->setFocus();
    QCOMPARE(s->HScroll1->value(), 0);  // a product box shows the left part again
    s->HScroll1->setValue(1);
    s->resize(screen::twipsToPixelsX(18000), s->height());
    QTRY_VERIFY(s->HScroll1->isHidden());
    QCOMPARE(s->HScroll1->value(), 0);
    QCOMPARE(配置値(s->Picture商品内側).left(), 0.0);
  }

  // The reopen button asks the picker of stored documents with the kind's table.
  void reopenAsksThePicker() {
    見積環境 env;
    auto s = 開く("仮納品書");
    QStringList 呼出し;
    screen_registry::手続き登録("選択_見積書", "fun_MT選択", [&](QWidget*, const QStringList& a) {
      呼出し << a.join(",");
      return QVariant(QStringLiteral("キャンセル"));
    });
    QTest::mouseClick(s->Com見積書参照, Qt::LeftButton);
    見積書選択登録();
    QCOMPARE(呼出し, QStringList{"仮納品書TBL"});
    QVERIFY(!s->Com削除->isEnabled());
  }

  // The class label opens the breakdown comments of its line even while the
  // button is disabled for the walk-in customer.
  void classLabelOpensCommentsForTheWalkInCustomer() {
    見積環境 env;
    env.選択結果 = "100001";
    auto s = 開く();
    s->Lbl顧客コード->setText("100000");
    s->Txt型式[3]->setFocus();
    QTest::keyClick(s->Txt型式[3], Qt::Key_F9);
    s->Txt型式[3]->setFocus();
    QVERIFY(!s->Com品内訳メモ->isEnabled());
    QTest::mouseClick(s->Lbl品種[3], Qt::LeftButton);
    QCOMPARE(env.内訳呼出し, QStringList{"100001|1100"});  // no quantity yet: the stored unit price
    QCOMPARE(焦点(), s->Txt型式[3]);
  }

  // A product registered on one day and sold or quoted on a day under
  // another rate costs what it cost when registered: the slip, the quote and
  // the product screen show the same tax-inclusive price for one piece.
  void onePriceOnTheSlipTheQuoteAndTheProductScreen_data() {
    QTest::addColumn<QString>("registered");
    QTest::addColumn<QString>("sold");
    QTest::addColumn<QString>("price");
    QTest::newRow("registered at 10 %, sold after the change to 12 %") << "2026/03/20" << "2026/04/15" << "1,100";
    QTest::newRow("registered at 12 %, sold before the change") << "2026/04/12" << "2026/04/09" << "1,120";
  }
  void onePriceOnTheSlipTheQuoteAndTheProductScreen() {
    QFETCH(QString, registered);
    QFETCH(QString, sold);
    TempBooks books;
    MsgResponder answers;
    画面の基本データ();
    設定値書込み("バーコード利用有無", "1");
    const QString なし = "4901234567894";
    auto 税率改定 = [] { db::exec(共通接続, "INSERT INTO 消費税率TBL VALUES (5, 0.12, '2026/04/10', 1)"); };
    const bool 改定後の登録 = registered >= "2026/04/10";
    if (改定後の登録) 税率改定();
    // registered through the product screen: 1,000 without tax
    現在処理項目 = "仕入";
    ProductMasterScreen::変数 = {};
    testsupport::開いたら残りは棄却<ProductMasterScreen>([&](ProductMasterScreen* w) {
      const QList<std::pair<QLineEdit*, QString>> 欄 = {
          {w->Txt商品種, "食品"}, {w->Txt型式, "なし"}, {w->Txt課税区分, "課税一般"}, {w->Txt仕入価格, "600"},
          {w->Txtバーコード, なし}};
      for (const auto& [e, 文] : 欄) 入力(e, 文);
      入力(w->Txt売り価格, "1000");
      Enter(w->Txt売り価格);
      w->Com保存->click();
    });
    answers.答え({msgbox::vbYes});
    const QString id = ProductMasterScreen::fun商品新規登録(registered.left(4) + registered.mid(5, 2), registered);
    QVERIFY2(!id.isEmpty(), qPrintable(answers.本文一覧().join(" / ")));
    if (!改定後の登録) 税率改定();
    処理日付 = sold;
    // the product screen on the day of the sale
    QString 商品画面;
    testsupport::開いたら残りは棄却<ProductMasterScreen>(
        [&](ProductMasterScreen* w) { 商品画面 = w->Txt税込価格->text(); });
    ProductMasterScreen::fun商品変更(id, sold);
    // one piece scanned on a slip and on a quote
    現在処理項目 = "売上";
    SlipScreen::窓口初期化();
    auto slip = std::make_unique<SlipScreen>();
    QString mode = "通常入力";
    slip->新規入力("売上", mode);
    slip->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(slip.get()));
    入力(slip->Txt型式[0], なし);
    Enter(slip->Txt型式[0]);
    const QString 伝票 = slip->Txt税込額[0]->text();
    slip.reset();
    auto quote = 開く();
    入力(quote->Txt型式[0], なし);
    Enter(quote->Txt型式[0]);
    QFETCH(QString, price);
    QCOMPARE(QStringList({伝票, quote->Txt税込額[0]->text(), 商品画面}), QStringList(3, price));
  }

  // A product stored at 10 % (1,000 + 100) is quoted at its stored 1,100
  // after the change to 12 %, whichever road put it on the line; a line
  // worked on elsewhere before its quantity keeps the price too.
  void storedPriceOnEveryRoadIntoALine_data() {
    QTest::addColumn<QString>("typed");  // empty: F9 in the empty box
    QTest::addColumn<QString>("searchField");
    QTest::addColumn<bool>("elsewhereFirst");
    QTest::newRow("barcode") << "4901234567894" << "品名" << false;
    QTest::newRow("8-digit code") << "49012345" << "品名" << false;
    QTest::newRow("name") << "りん" << "品名" << false;
    QTest::newRow("name mark") << "!りん" << "かな名" << false;
    QTest::newRow("kana") << "ﾘﾝ" << "かな名" << false;
    QTest::newRow("kana mark") << "&りん" << "品名" << false;
    QTest::newRow("class code") << "?1" << "品名" << false;
    QTest::newRow("picker") << "" << "品名" << false;
    QTest::newRow("new registration") << "]" << "品名" << false;
    QTest::newRow("name, another line first") << "りん" << "品名" << true;
  }
  void storedPriceOnEveryRoadIntoALine() {
    QFETCH(QString, typed);
    QFETCH(bool, elsewhereFirst);
    見積環境 env;
    設定値書込み("消費税端数処理", "切捨て");
    QFETCH(QString, searchField);
    設定値書込み("商品検索既定フィールド", searchField);
    const bool 走査 = typed.size() == 13 || typed.size() == 8;
    // the product's own code: the fixture's label and codes are taken away
    db::exec(共通接続, "DELETE FROM バーコードラベル通常TBL");
    db::exec(共通接続, "UPDATE MT_商品 SET Bコード = ' '");
    db::exec(共通接続,
             "INSERT INTO MT_商品 (商品ID, 品名, かな名, 仕入単価, 売り価格, 税込売価, 分類1ID, 管理, Bコード) "
             "VALUES ('100010', 'りんご箱', 'ﾘﾝｺﾞﾊﾞｺ', 600, 1000, 1100, '0001', 1, ?)",
             {走査 ? typed : QStringLiteral(" ")});
    db::exec(共通接続, "INSERT INTO 消費税率TBL VALUES (5, 0.12, '2026/04/10', 1)");
    env.選択結果 = "100010";
    env.新規結果 = "100010";
    auto s = 開く();
    QLineEdit* 欄 = s->Txt型式[1];
    欄->setFocus();
    if (typed.isEmpty()) {
      QTest::keyClick(欄, Qt::Key_F9);
    } else {
      入力(欄, typed);
      Enter(欄);
    }
    QCOMPARE(s->Lbl商品ID[1]->text(), "100010");
    QCOMPARE(s->Txt課税率[1]->text(), "12");
    if (!走査) {
      if (elsewhereFirst) {
        // another product on line 0 before this line's quantity
        env.選択結果 = "100002";
        入力(s->Txt型式[0], "みか");
        Enter(s->Txt型式[0]);
        入力(s->Txt入出庫数[0], "1");
        Enter(s->Txt入出庫数[0]);
      }
      入力(s->Txt入出庫数[1], "1");
      Enter(s->Txt入出庫数[1]);
    }
    QCOMPARE(s->Txt入出庫数[1]->text(), "1");
    QCOMPARE(QStringList({s->Lbl売単価[1]->text(), s->Txt税込額[1]->text(), s->Txt税抜額[1]->text()}),
             QStringList({"1,100", "1,100", "983"}));
    if (!elsewhereFirst) QCOMPARE(s->Lbl税込合計->text(), "1,100");
  }

  // A printer that is not ready: the wait panel shows during each check,
  // Yes checks again, No ends without printing. (Registers a stand-in print
  // screen, so it runs last.)
  void printerCheckLoop_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("calls");
    QTest::newRow("Yes, then ready") << int(msgbox::vbYes) << QStringList{"点検", "点検", "印刷 10000003 見積書"};
    QTest::newRow("No") << int(msgbox::vbNo) << QStringList{"点検"};
  }
  void printerCheckLoop() {
    QFETCH(int, answer);
    見積環境 env;
    QStringList 呼出し;
    QString 板;
    int 点検回数 = 0;
    QuoteEntryScreen* 画面 = nullptr;
    screen_registry::登録("見積書印刷", [](QWidget* parent) { return new QWidget(parent); });
    screen_registry::手続き登録("見積書印刷", "FUNプリンターのセットと点検", [&](QWidget*, const QStringList&) {
      呼出し << "点検";
      板 = 画面->Picture_メッセージ->isVisible() ? 画面->Picture_メッセージ->text() : QString();
      return QVariant(++点検回数 == 1 ? 1 : 0);
    });
    screen_registry::手続き登録("見積書印刷", "見積書印刷メイン", [&](QWidget*, const QStringList& a) {
      呼出し << "印刷 " + a.join(" ");
      return QVariant();
    });
    env.選択結果 = "100001";
    auto s = 開く();
    画面 = s.get();
    s->Txt型式[0]->setFocus();
    QTest::keyClick(s->Txt型式[0], Qt::Key_F9);
    s->Lbl見積書ID->setText("10000003");
    s->Lbl変更確認->clear();
    s->Com印刷->setEnabled(true);
    env.answers.答え({msgbox::vbYes, answer});
    s->Com印刷->click();
    QTEST(呼出し, "calls");
    QCOMPARE(板, "プリンター点検中 少しお待ち下さい");
    QCOMPARE(env.answers.本文一覧().value(1),
             "プリンターが異常です 点検して下さい\r\r点検OKなら はいを 押して下さい\r\r印刷中止なら いいえを 押して下さい");
    QVERIFY(!s->Picture_メッセージ->isVisible());
  }
};

TRELMONT_TEST_MAIN(TestQuoteEntryScreen)
#include "tst_quote_entry_screen.moc"
