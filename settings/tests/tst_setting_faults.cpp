// The settings screens meet a book that another workstation holds, a book
// that opens read-only and a printer that fails: each time one message says
// what failed, the settings stay as stored, and the same action succeeds
// once the fault is gone.
#include <QtTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <optional>

#include "common/eras.h"
#include "common/globals.h"
#include "common/printer_file.h"
#include "common/settings.h"
#include "common/workstation_file.h"
#include "platform/db.h"
#include "platform/msgbox.h"
#include "platform/paths.h"
#include "platform/printing.h"
#include "settings/ui/code_table_screen.h"
#include "settings/ui/environment_screen.h"
#include "settings/ui/printer_screen.h"
#include "settings/ui/tax_rate_screen.h"
#include "settings/ui/usage_screens.h"
#include "tests/support/fixture.h"
#include "tests/support/responder.h"
#include "tests/support/test_main.h"

using testsupport::MsgResponder;

namespace {

// Data rows carry these as int, and the test casts them back when it builds the fault.
enum class 障害 { 使用中, 読取専用, 印刷, ファイル };

// Hex keeps binary content comparable as text. An empty file gives "" while one that cannot be
// opened gives "no file", so the two never look alike.
QString 中身(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll().toHex()) : QString("no file");
}

// Every row the settings screens write, the printer file and the workstation's own.
QStringList 控え() {
  // Two snapshots are equal only if no row and no file byte changed. The table name goes in before
  // its rows, so a row cannot pass for one of the next table, and rowid order keeps the lists
  // stable.
  QStringList out;
  for (const char* t : {"各種設定値", "担当者", "部門A", "単位TBL", "課税区分TBL", "消費税率TBL", "MT_勘定科目",
                        "自動設定用_科目", "簡単入力用仕訳データ"})
    out << QString::fromUtf8(t) << testsupport::行一覧("SELECT * FROM " + QString::fromUtf8(t) + " ORDER BY rowid");
  out << 中身(paths::プログラムフォルダ() + "各プリンター.dat") << 中身(dbps::ファイルパス());
  return out;
}

// The fault as it happens, while it lives.
class 障害発生 {
 public:
  // Build it after the screen is open: the screen loads from a healthy book and meets the fault
  // only in its action. The two book faults reopen 共通接続 on the same file, so the screen goes on
  // using the same global connection.
  障害発生(障害 k, const QString& book, std::shared_ptr<printing::記録出力先> target) : k_(k), target_(target) {
    if (k == 障害::使用中) {
      // Another workstation's posting holds the write lock; ours waits only briefly.
      共通接続.close();
      共通接続.open(book, db::OpenMode::ReadWrite, 50);
      other_.open(book, db::OpenMode::ReadWrite, 50);
      holding_.emplace(other_);
    } else if (k == 障害::読取専用) {
      共通接続.close();
      共通接続.open(book, db::OpenMode::ReadOnly);
    } else if (k == 障害::ファイル) {
      // The workstation's record file cannot be opened for writing.
      QFile f(dbps::ファイルパス());
      // The bytes are kept for the destructor. The file must go before mkdir, which fails on a
      // name in use; with a directory in its place, opening for writing fails whatever the user's
      // rights are.
      if (f.open(QIODevice::ReadOnly)) saved_ = f.readAll();
      f.close();
      QFile::remove(dbps::ファイルパス());
      QDir().mkdir(dbps::ファイルパス());
    } else {
      // Thrown as the job starts, so no document should reach its end on this printer.
      target_->開始時 = [] { throw printing::印刷エラー(printing::印刷エラー番号, "用紙がありません"); };
    }
  }
  // Undoes the fault in order: the lock is released before its connection closes, then the printer
  // hook is cleared, then the file or the shared connection is restored. Snapshots taken after the
  // scope therefore read a normal book.
  ~障害発生() {
    holding_.reset();
    other_.close();
    target_->開始時 = nullptr;
    if (k_ == 障害::ファイル) {
      QDir().rmdir(dbps::ファイルパス());
      QFile f(dbps::ファイルパス());
      if (f.open(QIODevice::WriteOnly)) f.write(saved_);
    } else if (k_ != 障害::印刷) {
      // The file name is taken before the close. Opening without further arguments drops the
      // read-only mode and the short wait alike.
      const QString book = 共通接続.file();
      共通接続.close();
      共通接続.open(book);
    }
  }

 private:
  障害 k_;
  std::shared_ptr<printing::記録出力先> target_;
  db::Connection other_;
  // Filled for 使用中 alone. Declared after other_, so it would also be destroyed before the
  // connection it works on.
  std::optional<db::Transaction> holding_;
  QByteArray saved_;
};

// Sent straight to the widget, so the handler runs without the window being active and has
// finished when this returns.
void 離れる(QWidget* w) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &out);
}

void 入る(QWidget* w) {
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w, &in);
}

// Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal is
// sent by hand.
void 選ぶ(QComboBox* c, int i) {
  c->setCurrentIndex(i);
  emit c->activated(i);
}

// The other entry of a list.
int 他の項目(QComboBox* c) { return c->currentIndex() == 0 ? 1 : 0; }

// Clicking the button that is off guarantees a change, whichever one the book had set.
QRadioButton* 外れた方(QRadioButton* a, QRadioButton* b) { return a->isChecked() ? b : a; }

// One road of a settings screen: how it opens, the action, and what the
// screen shows of the stored settings afterwards (compared after a fault).
struct 経路 {
  // The caller owns the new screen; the test puts it in a unique_ptr.
  std::function<QWidget*()> 開く;
  // Runs twice on the same screen, under the fault and again without it, so it must work from the
  // state the failure leaves behind.
  std::function<void(QWidget*)> 操作;
  // By default an empty string, which makes the before and after comparison pass for a road with
  // nothing to show.
  std::function<QString(QWidget*)> 表示 = [](QWidget*) { return QString(); };
  // What it shows after the fault where that is not what it showed before:
  // an entry screen keeps what was typed.
  QString 失敗後 = {};
};

// Opens the code table screen on one table.
std::function<QWidget*()> 登録画面(const QString& 表) {
  // The table name is captured by value, since the function is called long after this one has
  // returned.
  return [表] {
    auto* w = new CodeTableScreen;
    w->表設定(表);
    return w;
  };
}

template <class W>
W* 画面(QWidget* w) {
  // Unchecked cast: W must be the class that the same entry's 開く creates.
  return static_cast<W*>(w);
}

const QMap<QString, 経路>& 経路一覧() {
  // Built once and kept for the whole run, so references into it stay valid. The keys serve both
  // as the lookup value and as part of the test row names.
  static const QMap<QString, 経路> m = {
      {"環境 チェック",
       {[] { return new EnvironmentScreen; },
        [](QWidget* w) { 画面<EnvironmentScreen>(w)->チェック("Checkバーコードの利用")->click(); },
        [](QWidget* w) { return QString::number(画面<EnvironmentScreen>(w)->チェック("Checkバーコードの利用")->isChecked()); }}},
      {"環境 起動時の日付",
       {[] { return new EnvironmentScreen; },
        [](QWidget* w) {
          auto* s = 画面<EnvironmentScreen>(w);
          外れた方(s->Option起動時に帳簿の最終日付をセット, s->Option起動時に本日の日付をセット)->click();
        },
        [](QWidget* w) { return QString::number(画面<EnvironmentScreen>(w)->Option起動時に本日の日付をセット->isChecked()); }}},
      {"環境 端数処理",
       {[] { return new EnvironmentScreen; },
        [](QWidget* w) {
          auto* c = 画面<EnvironmentScreen>(w)->Combo消費税処理;
          選ぶ(c, 他の項目(c));
        },
        [](QWidget* w) { return 画面<EnvironmentScreen>(w)->Combo消費税処理->currentText(); }}},
      {"環境 主力口座",
       {[] { return new EnvironmentScreen; },
        [](QWidget* w) {
          auto* c = 画面<EnvironmentScreen>(w)->Combo主力口座;
          QTest::mouseClick(c, Qt::LeftButton);  // the previous name is remembered
          c->hidePopup();
          // The target is chosen by name: from 普通預金 to 当座預金, from anything else to 普通預金.
          選ぶ(c, c->findText(c->currentText() == "普通預金" ? "当座預金" : "普通預金"));
        },
        [](QWidget* w) { return 画面<EnvironmentScreen>(w)->Combo主力口座->currentText(); }}},
      {"環境 締め日",
       {[] { return new EnvironmentScreen; },
        [](QWidget* w) {
          auto* t = 画面<EnvironmentScreen>(w)->Txt締日;
          // setText sends no focus events, so the edit is framed by entering and leaving the box
          // as a user would do. The value always differs from the one shown: 20 becomes 25,
          // anything else becomes 20.
          入る(t);
          t->setText(t->text().trimmed() == "20" ? "25" : "20");
          離れる(t);
        },
        [](QWidget* w) { return 画面<EnvironmentScreen>(w)->Txt締日->text(); }}},
      {"環境 税差異",
       {[] { return new EnvironmentScreen; },
        [](QWidget* w) {
          auto* s = 画面<EnvironmentScreen>(w);
          // A mouse click here, not click(): it delivers real press and release events to the
          // button.
          QTest::mouseClick(外れた方(s->Option差異加算, s->Option差異別表示), Qt::LeftButton);
        },
        [](QWidget* w) { return QString::number(画面<EnvironmentScreen>(w)->Option差異加算->isChecked()); }}},
      {"登録 名前",
       {登録画面("部門A"),
        [](QWidget* w) {
          auto* s = 画面<CodeTableScreen>(w);
          // Rows count from 1, so this is the last one. After a failure its old name must be back,
          // as no 失敗後 is given.
          QLineEdit* t = s->行(s->行数()).名前;
          入る(t);
          t->setText("新部門");
          離れる(t);
        },
        [](QWidget* w) {
          auto* s = 画面<CodeTableScreen>(w);
          QStringList names;
          for (int i = 1; i <= s->行数(); ++i) names << s->行(i).名前->text();
          return names.join(",");
        }}},
      {"登録 削除",
       {登録画面("部門A"),
        [](QWidget* w) {
          auto* s = 画面<CodeTableScreen>(w);
          // The click on the ID picks the row that the delete button then acts on.
          QTest::mouseClick(s->行(1).ID, Qt::LeftButton);
          s->Com削除->click();
        },
        [](QWidget* w) { return QString::number(画面<CodeTableScreen>(w)->行数()); }}},
      {"登録 並べ替え",
       {登録画面("部門A"),
        [](QWidget* w) {
          auto* s = 画面<CodeTableScreen>(w);
          // A move takes two clicks, first the row to move, then its destination.
          QTest::mouseClick(s->行(3).並順, Qt::LeftButton);
          QTest::mouseClick(s->行(1).並順, Qt::LeftButton);
        },
        [](QWidget* w) {
          auto* s = 画面<CodeTableScreen>(w);
          // 移動元 is compared too, so a failed move may not leave a row still picked up as the
          // source.
          return s->行(1).名前->text() + "," + QString::number(s->移動元());
        }}},
      {"登録 表示印",
       {登録画面("部門A"),
        [](QWidget* w) { QTest::mouseClick(画面<CodeTableScreen>(w)->行(2).表示, Qt::LeftButton); },
        [](QWidget* w) { return QString::number(画面<CodeTableScreen>(w)->行(2).表示->isChecked()); }}},
      {"登録 一覧印刷",
       {登録画面("単位TBL"),
        [](QWidget* w) { 画面<CodeTableScreen>(w)->Com一覧印刷->click(); }}},
      {"税率 保存",
       {[] { return new TaxRateScreen; },
        [](QWidget* w) {
          // All three fields are typed, and after the fault they must still be there along with
          // the new-row label; the book alone stays unchanged.
          auto* s = 画面<TaxRateScreen>(w);
          s->Combo課税区分名->setEditText("課税一般");
          s->Txt課税率->setText("12");
          s->Txt施行年月日->setText("2030/01/01");
          s->Com保存->click();
        },
        [](QWidget* w) {
          auto* s = 画面<TaxRateScreen>(w);
          return s->Lbl税率ID->text() + "," + s->Combo課税区分名->currentText() + "," + s->Txt課税率->text() + "," +
                 s->Txt施行年月日->text();
        },
        "新規登録,課税一般,12,2030/01/01"}},
      {"税率 削除",
       {[] { return new TaxRateScreen; },
        [](QWidget* w) {
          auto* s = 画面<TaxRateScreen>(w);
          // The number is written straight into the label in place of a pick from the list. The
          // label read differently before the action, so the expected text after the fault is
          // given as "4".
          s->Lbl税率ID->setText("4");
          s->Com削除->click();
        },
        [](QWidget* w) { return 画面<TaxRateScreen>(w)->Lbl税率ID->text(); },
        "4"}},
      {"印刷設定 保存",
       {[] { return new PrinterScreen; },
        [](QWidget* w) {
          // Both printers change from the default 甲 to 乙. After the fault "0,乙,1.5,甲,甲" is
          // expected: the dialog is not accepted and keeps its entries, while the current printer
          // and 主プリンター名 are still 甲.
          auto* s = 画面<PrinterScreen>(w);
          s->Combo通常->setCurrentText("乙");
          s->Combo請求書->setCurrentText("乙");
          s->Txt上余白->setText("1.5");
          s->Txt左余白->setText("-2");
          s->Com保存->click();
        },
        [](QWidget* w) {
          auto* s = 画面<PrinterScreen>(w);
          return QString::number(s->result()) + "," + s->Combo通常->currentText() + "," + s->Txt上余白->text() + "," +
                 printing::Printer().DeviceName() + "," + 主プリンター名;
        },
        "0,乙,1.5,甲,甲"}},
      {"用途 保存",
       {[] { return new UsageScreen; },
        [](QWidget* w) {
          // Only the dialog result is shown; whether the choice was stored is seen in the
          // workstation file, which the snapshot includes.
          auto* s = 画面<UsageScreen>(w);
          s->Option営業マン用->setChecked(true);
          s->Txt担当者->setText("担当者1");
          s->Com保存->click();
        },
        [](QWidget* w) { return QString::number(画面<UsageScreen>(w)->result()); }}},
      {"用途パスワード 保存",
       {[] { return new UsagePasswordScreen; },
        [](QWidget* w) {
          auto* s = 画面<UsagePasswordScreen>(w);
          s->Text1->setText("1234");
          s->Com保存->click();
        },
        [](QWidget* w) { return 画面<UsagePasswordScreen>(w)->Text1->text(); },
        "1234"}},
  };
  return m;
}

}  // namespace

// Port 3 becomes "/nonexistent/tty3", and a number below 1 gives a null string, so the environment
// screen finds no device of the machine running the tests.
QString 存在しないポート(int n) { return n >= 1 ? QString("/nonexistent/tty%1").arg(n) : QString(); }

// Each row pairs a road with a fault. The test compares snapshots around the failed action, then
// repeats the action on the same screen to prove that nothing stale is left in it.
class SettingFaultsTest : public QObject {
  Q_OBJECT
 private slots:
  // ポート名 is a static function pointer shared by every environment screen, so the old one is kept
  // and put back after the last test.
  void initTestCase() { 既定ポート名_ = EnvironmentScreen::ポート名; EnvironmentScreen::ポート名 = 存在しないポート; }
  void cleanupTestCase() { EnvironmentScreen::ポート名 = 既定ポート名_; }

  void faultIsOneMessage_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QString>("message");
    const QString busy = "他の端末が 帳簿データを 使用中です", ro = "帳簿データに 書き込めません (読み取り専用です)",
                  printer = "印刷できませんでした\r\rプリンターを 確認して下さい";
    // A road added to the map gets a busy row by itself. The two left out have their own fault
    // below: of 16 roads 14 are run busy, which with 6 read-only rows, one file row and one
    // printer row makes 22.
    for (const QString& p : 経路一覧().keys())
      if (p != "登録 一覧印刷" && p != "用途 保存") QTest::newRow(qPrintable(p + " / 使用中")) << p << int(障害::使用中) << busy;
    for (const char* p : {"環境 チェック", "環境 主力口座", "登録 名前", "税率 保存", "印刷設定 保存", "用途パスワード 保存"})
      QTest::newRow(qPrintable(QString::fromUtf8(p) + " / 読取専用")) << QString::fromUtf8(p) << int(障害::読取専用) << ro;
    QTest::newRow("用途 保存 / ファイル") << "用途 保存" << int(障害::ファイル) << "設定ファイルを 読み書き出来ません";
    QTest::newRow("登録 一覧印刷 / プリンター") << "登録 一覧印刷" << int(障害::印刷) << printer;
  }

  void faultIsOneMessage() {
    QFETCH(QString, path);
    QFETCH(int, fault);
    QFETCH(QString, message);
    testsupport::TempBooks books;
    年号表読込み();
    auto printers = std::make_shared<printing::記録プリンター一覧>(QStringList{"甲", "乙"}, "甲");
    printing::内蔵PDF設定(false);
    auto previous = printing::システムプリンター設定(printers);
    // A failed check returns from the function at once; the guard restores the global printer
    // setup on that way out too.
    const auto restore = qScopeGuard([&] {
      printing::システムプリンター設定(previous);
      printing::内蔵PDF設定(true);
    });
    主プリンター名 = "甲";
    MsgResponder answers;  // every question is answered yes
    const 経路& r = 経路一覧()[path];
    std::unique_ptr<QWidget> w(r.開く());
    w->show();
    // Taken with the screen already open, so anything that opening writes is not counted against
    // the action.
    const QStringList before = 控え();
    const QString shown = r.表示(w.get());
    auto target = printers->記録先("甲");
    {
      障害発生 f(障害(fault), books.bookFile(), target);
      // Drops boxes shown while the screen opened; the count below covers the action alone.
      answers.消去();
      r.操作(w.get());
      const QStringList asked = answers.本文一覧();
      // Only the start is compared, since the text may go on with details. It must be the last
      // box: a later one, such as a success message, fails here.
      QVERIFY2(!asked.isEmpty() && asked.last().startsWith(message), qPrintable(asked.join(" / ")));
      // One failure, one message: the questions before it, nothing after.
      QCOMPARE(std::count_if(asked.begin(), asked.end(), [&](const QString& m) { return m.startsWith(message); }), 1);
      QCOMPARE(answers.記録().last().アイコン(), msgbox::vbCritical);
    }
    // The fault has been lifted by the closing brace, so this reads through the normal connection
    // and the restored file.
    QCOMPARE(控え(), before);
    // An empty 失敗後 demands the display from before the action; otherwise the given text counts.
    QCOMPARE(r.表示(w.get()), r.失敗後.isEmpty() ? shown : r.失敗後);
    if (fault == int(障害::印刷)) {
      // Nothing went to the printer.
      for (const auto& c : target->一覧) QVERIFY(c.種類 != printing::記録::文書終了);
    }

    // The fault gone, the same action goes through.
    answers.消去();
    target->一覧.clear();
    r.操作(w.get());
    for (const QString& m : answers.本文一覧()) QVERIFY2(!m.startsWith(message), qPrintable(m));
    // Printing changes no stored data, so its success is a finished document as the last record.
    // Every other road must leave a changed snapshot.
    if (fault == int(障害::印刷)) QCOMPARE(target->一覧.last().種類, printing::記録::文書終了);
    else QVERIFY(控え() != before);
  }

 private:
  QString (*既定ポート名_)(int) = nullptr;
};

TRELMONT_TEST_MAIN(SettingFaultsTest)
#include "tst_setting_faults.moc"
