#include <QCheckBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <algorithm>
#include <QComboBox>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <sys/mount.h>

#include "books/fixed_accounts.h"
#include "common/globals.h"
#include "common/month_totals.h"
#include "maintenance/backup.h"
#include "platform/db.h"
#include "platform/dialogs.h"
#include "platform/program_end.h"
#include "platform/screen.h"
#include "shell/form_size_file.h"
#include "shell/ui/main_window.h"
#include "tests/acceptance/desktop_input.h"
#include "tests/acceptance/shop.h"
#include "tests/support/bad_files.h"
#include "tests/support/seam.h"
#include "tests/support/small_disk.h"

using namespace acceptance;

namespace {

void 仕訳(const QString& no, const QString& 月, const QString& 借, const QString& 貸, double 金額) {
  db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, '', '', ?)",
           {no, 月.left(4) + "/" + 月.right(2) + "/05", 月});
  const QString sql = "INSERT INTO 仕訳帳 (仕訳番号, 科目ID, 相手科目ID, 貸借区分, 金額, 処理年月) VALUES (?, ?, ?, ?, ?, ?)";
  db::exec(共通接続, sql, {no, 借, 貸, 1, 金額, 月});
  db::exec(共通接続, sql, {no, 貸, 借, -1, 金額, 月});
}

// The balances of the trial balance at a month: every account's signed
// total up to it (the month totals the trial balance reads).
QStringList 残高一覧(const QString& M) {
  return 行("SELECT 科目ID, sum(金額 * 貸借区分) FROM 科目月計 WHERE 処理年月 <= ? AND 科目ID <= ? AND 科目ID <> ? "
           "GROUP BY 科目ID HAVING sum(金額 * 貸借区分) <> 0 ORDER BY 1",
           {M, 当期利益科目ID, 商品科目ID});
}

// Four month areas of 2026, January to April, with a journal or two each.
void 四か月の帳簿() {
  db::exec(共通接続, "DELETE FROM 主仕訳");
  db::exec(共通接続, "DELETE FROM 各月度の締日税率年度");
  for (const QString m : {"202601", "202602", "202603", "202604"})
    db::exec(共通接続, "INSERT INTO 各月度の締日税率年度 (処理年月, 処理年度, 決算月日, 締切法) VALUES (?, '2026', '1231', 0)",
             {m});
  仕訳("10000001", "202601", 現金科目ID, "3111", 100000);
  仕訳("10000002", "202601", "5211", 現金科目ID, 3000);
  仕訳("10000003", "202602", 現金科目ID, "4111", 8000);
  仕訳("10000004", "202603", "1113", 現金科目ID, 20000);
  仕訳("10000005", "202604", 現金科目ID, "4111", 500);
}

// The old-data deletion from the menu bar, of the months before March (the
// list's second row); 月 gets the months the list offered.
bool 二か月を削除する(店& shop, QStringList& 月) {
  待ち受け 整理("補_古いデーター削除", [&](QWidget* w) {
    auto* list = 部品<QListWidget>(w, "List1");
    for (int i = 0; i < list->count(); ++i) 月 << list->item(i)->text();
    list->setCurrentRow(1);
    emit list->itemClicked(list->item(1));
    押す(部品<QPushButton>(w, "Com実行"));
  });
  shop.メニュー("mnu古いデーター削除");
  return 整理.済み();
}

}  // namespace

class TestMaintenanceScenario : public QObject {
  Q_OBJECT
 private slots:
  // Back up from the menu screen's button, post, restore from the menu bar:
  // the posting is gone and the menu screen comes up fresh.
  void backupPostRestore() {
    店 shop;
    応答 answers;
    const QString F = QDir::cleanPath(shop.データフォルダ() + "../BK") + "/";
    QDir().mkpath(F);
    QString 選択時;
    待ち受け 控え("補_バックアップ", [&](QWidget* w) {
      選択時 = QString("%1%2").arg(部品<QRadioButton>(w, "Option_B")->isEnabled()).arg(
          部品<QRadioButton>(w, "Option_R")->isEnabled());
      部品<QComboBox>(w, "Comboバックアップ先")->setEditText(F + "財務.MDB");
      押す(部品<QPushButton>(w, "Com実行"));
      押す(部品<QPushButton>(w, "Com戻る"));
    });
    shop.メニュー画面の釦("Comデータバックアップ");
    QVERIFY(控え.済み());
    QCOMPARE(選択時, QString("11"));
    QVERIFY2(answers.本文一覧().contains("バックアップ 完了です"), qPrintable(answers.本文一覧().join("\n")));
    QVERIFY(QFile::exists(F + "財務.MDB"));

    仕訳("10000001", 現在処理年月, 現金科目ID, "4111", 1500);
    待ち受け 戻し("補_バックアップ", [&](QWidget* w) {
      QVERIFY(!部品<QRadioButton>(w, "Option_B")->isEnabled());
      QVERIFY(部品<QRadioButton>(w, "Option_R")->isChecked());
      部品<QComboBox>(w, "Comboバックアップ先")->setEditText(F + "財務.MDB");
      押す(部品<QPushButton>(w, "Com実行"));
    });
    shop.メニュー("mnuデーターの復元");
    QVERIFY(戻し.済み());
    QVERIFY2(answers.本文一覧().contains("復元 完了です"), qPrintable(answers.本文一覧().join("\n")));
    QCOMPARE(値("SELECT count(*) FROM 主仕訳 WHERE 仕訳番号 = '10000001'").toInt(), 0);
    QVERIFY(店::画面("補_バックアップ") == nullptr);
    QWidget* menu = shop.メニュー画面();
    QVERIFY2(menu && menu->isVisible(), qPrintable(状況()));
    QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
  }

  // 変更 opens the program's own file dialog, not the desktop's: it starts
  // in the backup folder shown or, not made yet, in its nearest folder that
  // is; it speaks Japanese and shows whole dates whatever the desktop's
  // language (run under an English GTK desktop too). Esc leaves the folder
  // as it was.
  void backupChangeOpensTheProgramsFileDialog() {
    店 shop;
    応答 answers;
    const QString F = QDir::cleanPath(shop.データフォルダ() + "../BK");
    QDir().mkpath(F + "/棚");
    QFile 古い(F + "/古い.MDB");
    QVERIFY(古い.open(QIODevice::WriteOnly));
    古い.close();
    const QString 先 = F + "/未作成/財務.MDB";
    // The real dialog, as the program shows it.
    const testsupport::暫定 実物(dialogs::設定, dialogs::Handler{});
    dialogs::導入Widgets();
    QString 見た, 後;
    待ち受け 控え("補_バックアップ", [&](QWidget* w) {
      auto* 先欄 = 部品<QComboBox>(w, "Comboバックアップ先");
      先欄->setEditText(先);
      QPointer<QTimer> 見張り = new QTimer;
      見張り->setInterval(20);
      QObject::connect(見張り, &QTimer::timeout, 見張り, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible() || !d->windowHandle() || !d->windowHandle()->isExposed()) return;
        auto* view = d->findChild<QTreeView*>("treeView");
        if (!view || !view->isVisible() || view->model()->rowCount(view->rootIndex()) < 2) return;
        見張り->stop();
        QStringList 列;
        QAbstractItemModel* m = view->model();
        for (int c = 0; c < 4; ++c) 列 << m->headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < 2; ++r)
          for (int c = 0; c < 4; ++c) 列 << m->index(r, c, view->rootIndex()).data().toString();
        const QString 日時 = m->index(1, 3, view->rootIndex()).data().toString();
        QHeaderView* h = view->header();
        const bool 全部 = h->sectionSize(3) > view->fontMetrics().horizontalAdvance(日時) &&
                          h->sectionViewportPosition(3) + h->sectionSize(3) <= view->viewport()->width();
        見た = d->directory().absolutePath() + "\n" + 列.join("|") + (全部 ? "" : "\ndate cut");
        if (const QString dir = qEnvironmentVariable("TRELMONT_FIT_SHOTS"); !dir.isEmpty())
          d->grab().save(dir + "/backup_file_dialog.png");
        キー(Qt::Key_Escape);
      });
      見張り->start();
      押す(部品<QPushButton>(w, "Com変更"));
      delete 見張り;
      後 = 先欄->currentText();
      押す(部品<QPushButton>(w, "Com戻る"));
    });
    shop.メニュー画面の釦("Comデータバックアップ");
    QVERIFY(控え.済み());
    const QStringList 行々 = 見た.split("\n");
    QCOMPARE(行々.value(0), F);
    QVERIFY2(行々.size() == 2, qPrintable(見た));
    const QStringList 列 = 行々.value(1).split("|");
    QVERIFY2(!行々.value(1).contains(QRegularExpression("\\b(Name|Size|Type|Kind|Date|Modified|Folder|File|AM|PM)\\b")), qPrintable(行々.value(1)));
    QCOMPARE(列.value(4), QString("棚"));
    QCOMPARE(列.value(8), QString("古い.MDB"));
    QVERIFY2(QRegularExpression("^\\d{4}/\\d{2}/\\d{2} \\d{2}:\\d{2}$").match(列.value(11)).hasMatch(), qPrintable(列.value(11)));
    QCOMPARE(後, 先);
  }

  // The question before the program ends shows はい on the left of いいえ,
  // where the shop always clicks, on any desktop (run under GTK's too).
  void theEndQuestionShowsYesFirst() {
    店 shop;
    shop.答え.規則("Sorvaneを終了しますか", 応答::手で答える);
    QStringList 並び;
    待ち受け 出口("補_バックアップ", [&](QWidget* w) {
      QPointer<QTimer> 見張り = new QTimer;
      見張り->setInterval(5);
      QObject::connect(見張り, &QTimer::timeout, 見張り, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed()) return;
        見張り->stop();
        QList<QAbstractButton*> bs = box->buttons();
        std::sort(bs.begin(), bs.end(), [](auto* a, auto* b) { return a->mapToGlobal(QPoint()).x() < b->mapToGlobal(QPoint()).x(); });
        for (auto* b : bs) 並び << b->text();
        if (const QString dir = qEnvironmentVariable("TRELMONT_FIT_SHOTS"); !dir.isEmpty())
          box->grab().save(dir + "/end_question.png");
        // Where the shop clicks いいえ: the right one.
        desktop_input::クリック(bs.last());
      });
      見張り->start();
      キー(Qt::Key_End);
      delete 見張り;
      押す(部品<QPushButton>(w, "Com戻る"));
    });
    try {
      QVERIFY(題名棒で閉じる(&shop.主画面()));
    } catch (const program_end::終了&) {
      QFAIL("いいえ ended the program");
    }
    QVERIFY(出口.済み());
    QCOMPARE(並び, (QStringList{"はい", "いいえ"}));
    QVERIFY(shop.主画面().isVisible());
  }

  // The book's picture on the backup screen a FIFO or a link to /dev/zero
  // (left where a picture was): the box names the file, the screen opens
  // without the picture, and the shop leaves it as ever.
  void backupScreenWithAPictureThatIsNoFile_data() {
    QTest::addColumn<int>("kind");
    QTest::newRow("a FIFO") << int(testsupport::悪いファイル::FIFO);
    QTest::newRow("a link to /dev/zero") << int(testsupport::悪いファイル::零装置);
  }
  void backupScreenWithAPictureThatIsNoFile() {
    QFETCH(int, kind);
    店 shop;
    応答 answers;
    const QString 絵 = shop.プログラムフォルダ() + "帳簿.WMF";
    QVERIFY(testsupport::悪いファイルを置く(絵, testsupport::悪いファイル(kind)));
    bool 絵無し = false;
    待ち受け 控え("補_バックアップ", [&](QWidget* w) {
      絵無し = 部品<QLabel>(w, "Image0")->pixmap().isNull();
      押す(部品<QPushButton>(w, "Com戻る"));
    });
    shop.メニュー("mnuデーターのバックアップ");
    QVERIFY(控え.済み());
    QVERIFY(絵無し);
    const QStringList 文 = answers.本文一覧();
    QCOMPARE(文.size(), 1);
    QVERIFY2(文.value(0).contains("ファイル [ 帳簿.WMF ]\rフォルダー [ " + QDir::cleanPath(shop.プログラムフォルダ()) + " ]"),
             qPrintable(文.value(0)));
    QVERIFY(店::画面("補_バックアップ") == nullptr);
    QWidget* menu = shop.メニュー画面();
    QVERIFY2(menu && menu->isVisible(), qPrintable(状況()));
  }

  // A backup to a nearly full backup disk: the screen's check says how much
  // room it needs and nothing is written; a disk out of inodes with bytes
  // free is said to be full; with the room, the backup is made.
  void backupToAFullDisk() {
    店 shop;
    応答 answers;
    // a folder on the disk: its root takes no backup
    const QString 媒体 = QDir::cleanPath(shop.データフォルダ() + "../媒体");
    const QString F = 媒体 + "/BK/";
    testsupport::小領域 領域(媒体, testsupport::小領域::小さな, 8 << 20, 64);
    小領域必須(領域);
    QVERIFY(QDir().mkpath(F));
    auto 控える = [&](QStringList& 文) {
      answers.新着();
      待ち受け 控え("補_バックアップ", [&](QWidget* w) {
        部品<QComboBox>(w, "Comboバックアップ先")->setEditText(F + "財務.MDB");
        押す(部品<QPushButton>(w, "Com実行"));
        // a refused check closes the screen itself
        if (w->isVisible()) 押す(部品<QPushButton>(w, "Com戻る"));
      });
      shop.メニュー画面の釦("Comデータバックアップ");
      QVERIFY(控え.済み());
      落ち着く();
      文 = answers.新着();
    };
    QStringList 満杯, 済み;
    // no byte left, then room for the folder probe's few bytes but not for
    // the copy: the same refusal, and the program goes on
    for (const qint64 空き : {qint64(0), qint64(64 << 10)}) {
      QVERIFY(領域.詰める(空き));
      控える(満杯);
      QVERIFY2(満杯.size() == 1 && 満杯[0].startsWith("バックアップ先の空き容量が足りません\r") &&
                   満杯[0].endsWith(" Kバイト以上の空きスペースが必要です"),
               qPrintable(満杯.join("\n")));
      QVERIFY(!QFile::exists(F + "財務.MDB"));
      QVERIFY(!QFile::exists(F + backup::作業フォルダ名));
      QVERIFY(shop.メニュー画面());
      領域.空ける();
    }
    // no inode for the probe, then none for the copy: the full disk's words
    // with the folder, and the program goes on
    for (const int 残り : {0, 1}) {
      QVERIFY(領域.索引を詰める(残り));
      QVERIFY(領域.空き() > (4 << 20));
      控える(満杯);
      QVERIFY2(!満杯.isEmpty() && 満杯.last().contains("ディスクの 空きが 足りないため 書き込めません") &&
                   満杯.last().contains("フォルダー [ " + 媒体),
               qPrintable(満杯.join("\n")));
      QVERIFY2(!満杯.join("\n").contains(QRegularExpression("エラー番号|space|device")), qPrintable(満杯.join("\n")));
      QVERIFY(!QFile::exists(F + "財務.MDB"));
      QVERIFY(!QFile::exists(F + backup::作業フォルダ名));
      QVERIFY(shop.メニュー画面());
      領域.空ける();
    }

    控える(済み);
    QVERIFY2(済み.contains("バックアップ 完了です"), qPrintable(済み.join("\n")));
    db::Connection copy;
    copy.open(F + "財務.MDB", db::OpenMode::ReadOnly);
    QCOMPARE(db::scalar(copy, "PRAGMA integrity_check").toString(), QString("ok"));
  }

  // The stick is pulled (its mount lazily gone) while the backup is copied:
  // the screen does not say the backup is complete, it names the stick's
  // folder and the cause, and the program goes on to the menu.
  void backupToAStickPulledDuringTheCopy() {
    店 shop;
    応答 answers;
    const QString 棒 = QDir::cleanPath(shop.データフォルダ() + "../stick");
    const QString F = 棒 + "/BK/";
    testsupport::小領域 領域(棒, testsupport::小領域::小さな, 8 << 20);
    小領域必須(領域);
    QVERIFY(QDir().mkpath(F));
    bool 外した = false;
    const auto 外す = [&](const QString& s) {
      if (s == "置換え後") 外した = ::umount2(QFile::encodeName(棒).constData(), MNT_DETACH) == 0;
    };
    answers.新着();
    待ち受け 控え("補_バックアップ", [&](QWidget* w) {
      部品<QComboBox>(w, "Comboバックアップ先")->setEditText(F + "財務.MDB");
      押す(部品<QPushButton>(w, "Com実行"));
      if (w->isVisible()) 押す(部品<QPushButton>(w, "Com戻る"));
    });
    {
      const testsupport::暫定 障害点(backup::実行障害点, std::function<void(const QString&)>(外す));
      shop.メニュー画面の釦("Comデータバックアップ");
      QVERIFY(控え.済み());
      落ち着く();
    }
    QVERIFY(外した);
    const QStringList 文 = answers.新着();
    QVERIFY2(!文.contains("バックアップ 完了です"), qPrintable(文.join("\n")));
    QVERIFY2(!文.isEmpty() && 文.last().startsWith("バックアップ 出来ませんでした\r\r") &&
                 文.last().contains("[ " + QDir::cleanPath(F) + " ] に 書いた データが 見つかりません"),
             qPrintable(文.join("\n")));
    QVERIFY(shop.メニュー画面());
    QVERIFY(!QFileInfo::exists(F));
  }

  // The book is damaged when the shop starts the program: the damaged-book
  // dialog offers the restore, the restore screen brings the backup back
  // from its folder, and the program goes on to the menu on the backup's
  // data; the damaged file is kept beside the book.
  void damagedBookRestoredAtStart() {
    QString F;
    auto 壊す = [&] {
      const QString book = データ領域パス + "財務.MDB";
      {
        db::Connection c;
        c.open(book);
        const QString 月 = db::scalar(c, "SELECT max(処理年月) FROM 各月度の締日税率年度").toString();
        db::exec(c, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES ('10000077', ?, '控え', '', ?)",
                 {月.left(4) + "/" + 月.right(2) + "/05", 月});
        c.close();
        F = QDir::cleanPath(データ領域パス + "../BK") + "/";
        QDir().mkpath(F);
        db::オンライン複写(c, book, F + "財務.MDB", "integrity_check");
      }
      backup::登録先書込み(1, F + "財務.MDB");
      backup::既定値書込み(F + "財務.MDB");
      QFile f(book);
      QVERIFY(f.open(QIODevice::ReadWrite));
      const qint64 size = f.size();
      f.seek(0);
      f.write(QByteArray(int(size), 'x'));
    };
    応答 answers;
    QString 釦, 箱;
    待ち受け 破損("補_サーバーエラー", [&](QWidget* w) {
      auto* b = 部品<QPushButton>(w, "Com再度");
      釦 = b->text();
      押す(b);
    });
    待ち受け 戻し("補_バックアップ", [&](QWidget* w) {
      QVERIFY(部品<QRadioButton>(w, "Option_R")->isChecked());
      箱 = 部品<QComboBox>(w, "Comboバックアップ先")->currentText();
      押す(部品<QPushButton>(w, "Com実行"));
    });
    店 shop(壊す);
    QVERIFY(破損.済み());
    QVERIFY(戻し.済み());
    QCOMPARE(釦, QString("バックアップから復元"));
    QCOMPARE(箱, F + "財務.MDB");
    bool 完了 = false;
    for (const QString& t : answers.本文一覧()) 完了 |= t.startsWith("復元 完了です");
    QVERIFY2(完了, qPrintable(answers.本文一覧().join("\n")));
    QWidget* menu = shop.メニュー画面();
    QVERIFY2(menu && menu->isVisible(), qPrintable(状況()));
    QCOMPARE(共通接続.file(), shop.データフォルダ() + "財務.MDB");
    QCOMPARE(値("SELECT 摘要文 FROM 主仕訳 WHERE 仕訳番号 = '10000077'").toString(), QString("控え"));
    QCOMPARE(値("PRAGMA integrity_check").toString(), QString("ok"));
    QCOMPARE(QDir(shop.データフォルダ()).entryList({"財務.MDB.破損-*"}, QDir::Files).size(), 1);
  }

  // Damage in a trade table, past what the start-up checks, met by the
  // journal browser after the start: the damaged-book dialog of the start
  // offers the restore, which brings the backup back with the damaged file
  // kept beside it, and the program goes on to the menu.
  void damageMetAfterTheStartOffersTheRestore() {
    店 shop;
    応答 answers;
    const QString book = shop.データフォルダ() + "財務.MDB";
    {
      db::Transaction t(共通接続);
      for (int i = 0; i < 3000; ++i)
        db::exec(共通接続, "INSERT INTO 主仕訳 (仕訳番号, 日付, 摘要文, 伝票番号, 処理年月) VALUES (?, ?, ?, '', ?)",
                 {QString::number(20000000 + i), 現在処理年月.left(4) + "/" + 現在処理年月.right(2) + "/05",
                  QString(20, u'摘'), 現在処理年月});
      t.commit();
    }
    const QString F = QDir::cleanPath(shop.データフォルダ() + "../BK") + "/";
    QDir().mkpath(F);
    db::オンライン複写(共通接続, book, F + "財務.MDB", "integrity_check");
    backup::登録先書込み(1, F + "財務.MDB");
    backup::既定値書込み(F + "財務.MDB");
    QList<qint64> 頁;
    {
      // the leaves of the table and of its indexes
      db::Query q(共通接続,
                  "SELECT pageno FROM dbstat WHERE pagetype = 'leaf' AND name IN "
                  "(SELECT name FROM sqlite_master WHERE tbl_name = '主仕訳') ORDER BY path");
      while (q.next()) 頁 << q.integer(0);
    }
    const qint64 頁長 = 値("PRAGMA page_size").toLongLong();
    QVERIFY(頁.size() > 20);
    {
      QFile f(book);
      QVERIFY(f.open(QIODevice::ReadWrite));
      for (qsizetype i = 0; i < 頁.size(); ++i) {
        f.seek((頁[i] - 1) * 頁長);
        f.write(QByteArray(16, char(0xff)));
      }
      // the file change counter moved, as another writer moves it, so the
      // open connection reads the pages again
      f.seek(24);
      QByteArray 数 = f.read(4);
      数[3] = char(数[3] + 1);
      f.seek(24);
      f.write(数);
    }

    QString 釦;
    待ち受け 破損("補_サーバーエラー", [&](QWidget* w) {
      auto* b = 部品<QPushButton>(w, "Com再度");
      釦 = b->text();
      押す(b);
    });
    待ち受け 戻し("補_バックアップ", [&](QWidget* w) {
      QVERIFY(部品<QRadioButton>(w, "Option_R")->isChecked());
      押す(部品<QPushButton>(w, "Com実行"));
    });
    shop.メニュー("mnu仕訳データーの確認");
    QTRY_VERIFY2_WITH_TIMEOUT(破損.済み(), qPrintable(answers.本文一覧().join("\n") + " / " + 状況()), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(戻し.済み(), 20000);
    QCOMPARE(釦, QString("バックアップから復元"));
    bool 完了 = false;
    for (const QString& t : answers.本文一覧()) 完了 |= t.startsWith("復元 完了です");
    QVERIFY2(完了, qPrintable(answers.本文一覧().join("\n")));
    QTRY_VERIFY_WITH_TIMEOUT(shop.メニュー画面() && shop.メニュー画面()->isVisible(), 10000);
    QCOMPARE(共通接続.file(), book);
    QCOMPARE(値("PRAGMA integrity_check").toString(), QString("ok"));
    QCOMPARE(値("SELECT count(*) FROM 主仕訳 WHERE 仕訳番号 >= '20000000'").toInt(), 3000);
    QCOMPARE(QDir(shop.データフォルダ()).entryList({"財務.MDB.破損-*"}, QDir::Files).size(), 1);
  }

  // Delete the oldest months from the menu: the trial balance at the month
  // picked and every later one stays as it was.
  void oldMonthsDeleted() {
    店 shop;
    応答 answers;
    四か月の帳簿();
    const QStringList 前 = 残高一覧("202603");
    const QStringList 前4 = 残高一覧("202604");
    QStringList 月;
    QVERIFY(二か月を削除する(shop, 月));
    QCOMPARE(月.size(), 3);
    const QStringList 文 = answers.本文一覧();
    QVERIFY2(文.size() >= 3 && 文.at(0).startsWith("2026 年 03月") && 文.at(1) == "本当に削除してよろしいですか ?" &&
                 文.last().contains("データーを 削除完了しました"),
             qPrintable(文.join("\n")));
    QCOMPARE(行("SELECT DISTINCT 処理年月 FROM 主仕訳 ORDER BY 1"), (QStringList{"202603", "202604"}));
    QCOMPARE(残高一覧("202603"), 前);
    QCOMPARE(残高一覧("202604"), 前4);
    QVERIFY(科目月計照合(共通接続).isEmpty());
    QVERIFY(商品月計照合(共通接続).isEmpty());
    QCOMPARE(現在処理年月, QString("202604"));
  }

  // A trial balance left open across the deletion offers no deleted month
  // afterwards.
  void anOpenTrialBalanceFollowsTheDeletion() {
    店 shop;
    四か月の帳簿();
    shop.メニュー("mnu試算表");
    QPointer<QWidget> tb = 店::画面("各_試算表");
    QVERIFY2(tb, qPrintable(状況()));
    auto* 月一覧 = 部品<QComboBox>(tb, "Combo1");
    // The oldest month it offers is one of those deleted.
    const QString 一月 = 月一覧->itemText(0);
    QVERIFY2(一月.endsWith("02月"), qPrintable(一月));
    QStringList 月;
    QVERIFY(二か月を削除する(shop, 月));
    落ち着く();
    QVERIFY2(!tb || 部品<QComboBox>(tb, "Combo1")->findText(一月) < 0, qPrintable(状況()));
  }

  // The main window closed by its box on a stand-alone workstation opens the
  // backup screen in exit mode. Its exit button, clicked or given Enter,
  // ends the program without a question and keeps the window's placement;
  // End asks "Sorvaneを終了しますか" in the real box: はい ends the program
  // at once (no placement kept), いいえ leaves the screen up, and 戻る then
  // keeps the program running with its menu screen.
  void leaveThroughTheExitButton_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<bool>("placement");
    const QStringList 問い{"Sorvaneを終了しますか"};
    QTest::newRow("Sorvane終了 clicked") << "click" << 0 << true << QStringList{} << true;
    QTest::newRow("Sorvane終了 given Enter") << "enter" << 0 << true << QStringList{} << true;
    QTest::newRow("End, はい") << "end" << int(msgbox::vbYes) << true << 問い << false;
    QTest::newRow("End, いいえ, then 戻  る") << "end" << int(msgbox::vbNo) << false << 問い << false;
  }
  void leaveThroughTheExitButton() {
    QFETCH(QString, way);
    QFETCH(int, answer);
    QFETCH(bool, ends);
    QFETCH(QStringList, asked);
    QFETCH(bool, placement);
    店 shop;
    if (answer) shop.答え.規則("Sorvaneを終了しますか", answer);
    const QString 位置 = shop.プログラムフォルダ() + "FORM_SIZE.dat";
    QFile::remove(位置);
    QString 題;
    bool 残った = false;
    待ち受け 出口("補_バックアップ", [&](QWidget* w) {
      auto* 終了釦 = 部品<QPushButton>(w, "Com終了");
      題 = 終了釦->text();
      if (way == "click") {
        押す(終了釦);
      } else if (way == "enter") {
        // Tab to the button, as a person does, then Enter.
        for (int i = 0; i < 20 && QApplication::focusWidget() != 終了釦; ++i) キー(Qt::Key_Tab);
        QVERIFY2(QApplication::focusWidget() == 終了釦, qPrintable(状況()));
        キー(Qt::Key_Return);
        QVERIFY2(!w->isVisible(), "Enter on the focused button left the screen up");
      } else {
        キー(Qt::Key_End);
        if (ends) return;
        残った = w->isVisible() && QApplication::activeModalWidget() == w;
        押す(部品<QPushButton>(w, "Com戻る"));
      }
    });
    int code = -1;
    try {
      QVERIFY(題名棒で閉じる(&shop.主画面()));
    } catch (const program_end::終了& e) {
      code = e.code;
    }
    QVERIFY(出口.済み());
    QCOMPARE(題, QString("Sorvane終了"));
    QCOMPARE(code, ends ? 0 : -1);
    QCOMPARE(shop.答え.本文一覧(), asked);
    QCOMPARE(QFileInfo(位置).size() > 0, placement);
    if (ends) return;
    QVERIFY(残った);
    QVERIFY(shop.主画面().isVisible());
    QWidget* menu = shop.メニュー画面();
    QVERIFY2(menu && menu->isVisible(), qPrintable(状況()));
    手前にある(&shop.主画面());
  }

  // The main window left on the right one of two monitors comes back there
  // at the next start; with that monitor unplugged it comes back whole on
  // the one left, shrunk to it, its title bar and the menu screen's buttons
  // in reach of the mouse. Runs on two monitors (the @two_monitors run:
  // 1280 x 1024, the primary, and 1920 x 1080 on its right).
  void mainWindowBackFromTheRightMonitor() {
    if (QGuiApplication::screens().size() < 2) QSKIP("needs two monitors (the @two_monitors run)");
    QScreen* 右 = nullptr;
    for (QScreen* s : QGuiApplication::screens())
      if (s != QGuiApplication::primaryScreen()) 右 = s;
    const QRect 右枠 = 右->availableGeometry();
    const QString 右名 = 右->name();
    // Where a person left it: 50 px into the right monitor, 1,800 wide.
    const QRect 置いた(右枠.x() + 50, 20, 1800, 900);
    const フォーム位置記録 置き{float(screen::pixelsToTwipsY(置いた.y())), float(screen::pixelsToTwipsX(置いた.x())),
                               float(screen::pixelsToTwipsY(置いた.height())),
                               float(screen::pixelsToTwipsX(置いた.width())), 0};
    // Left by the main window's box and the backup screen's exit button,
    // which keeps the placement.
    const auto 終える = [](店& shop) {
      待ち受け 出口("補_バックアップ", [](QWidget* w) { 押す(部品<QPushButton>(w, "Com終了")); });
      int code = -1;
      try {
        題名棒で閉じる(&shop.主画面());
      } catch (const program_end::終了& e) {
        code = e.code;
      }
      QVERIFY(出口.済み());
      QCOMPARE(code, 0);
    };
    フォーム位置記録 残り;
    {
      店 shop([&] { form_size::書込み(置き); });
      落ち着く();
      const QRect f = shop.主画面().frameGeometry();
      QVERIFY2(右枠.contains(f), qPrintable(QString("at %1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
      終える(shop);
      if (QTest::currentTestFailed()) return;
      残り = form_size::読込み();
    }
    QVERIFY2(screen::twipsToPixelsX(残り.Left) >= 右枠.x(), "the placement kept is not on the right monitor");
    // The right monitor unplugged: the program starts on the left one only.
    QCOMPARE(QProcess::execute("xrandr", {"--delmonitor", 右名}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, 窓待ち上限);
    店 shop([&] { form_size::書込み(残り); });
    落ち着く();
    MainWindow& m = shop.主画面();
    const QRect 左 = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect f = m.frameGeometry();
    QVERIFY2(左.contains(f), qPrintable(QString("at %1,%2 %3x%4").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())));
    QWidget* menu = shop.メニュー画面();
    QVERIFY(menu);
    for (auto* b : menu->findChildren<QAbstractButton*>())
      if (b->isVisible())
        QVERIFY2(左.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size())), qPrintable(b->objectName() + " out of view"));
    // A start-page button answers the mouse: its page comes up.
    押す(部品<QAbstractButton>(menu, "Com毎日のデーター入力"));
    auto* 頁 = 部品(menu, "Frm_毎日データ入力");
    QVERIFY(頁);
    QTRY_VERIFY_WITH_TIMEOUT(頁->isVisible(), 窓待ち上限);
  }

  // On two monitors, the main window on the right one: a box opened from
  // the daily menu right after the slip closed has the keyboard, so Return
  // answers it, every time (the @two_monitors run).
  void aBoxAfterTheSlipHasTheKeyboard() {
    if (QGuiApplication::screens().size() < 2) QSKIP("needs two monitors (the @two_monitors run)");
    QScreen* 右 = nullptr;
    for (QScreen* s : QGuiApplication::screens())
      if (s != QGuiApplication::primaryScreen()) 右 = s;
    const QRect 右枠 = 右->availableGeometry();
    const フォーム位置記録 置き{20 * 15.0f, float(screen::pixelsToTwipsX(右枠.x() + 50)), 900 * 15.0f, 1800 * 15.0f, 0};
    店 shop([&] { form_size::書込み(置き); });
    落ち着く();
    const QString 空 = "簡単入力用仕訳データには";
    // The mouse resting on the other monitor, as a shop leaves it.
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
    for (int i = 0; i < 10; ++i) {
      shop.答え.規則(空, 応答::手で答える);
      QWidget* page = 部品(shop.メニュー画面(), "Frm_毎日データ入力");
      QVERIFY(page);
      if (!page->isVisible()) キー(Qt::Key_1);
      QTRY_VERIFY2(page->isVisible(), qPrintable(状況()));
      キー(Qt::Key_2);
      QTRY_VERIFY_WITH_TIMEOUT(店::画面("会計_仕入売上処理"), 10000);
      QPointer<QWidget> slip = 店::画面("会計_仕入売上処理");
      落ち着く();
      押す(部品<QAbstractButton>(slip, "Comキャンセル"));
      QTRY_VERIFY_WITH_TIMEOUT(!slip, 10000);
      // Looked at once it is up; answered as a person does, by its key,
      // which it must have; clicked after three seconds without it.
      QString 見た;
      QElapsedTimer 経過;
      QPointer<QTimer> 見張り = new QTimer;
      見張り->setInterval(10);
      QObject::connect(見張り, &QTimer::timeout, 見張り, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (!経過.isValid()) 経過.start();
        if (活性窓() == box) {
          見張り->stop();
          見た = "keyboard";
          キー(Qt::Key_Return);
        } else if (経過.elapsed() > 3000) {
          見張り->stop();
          見た = QString("round %1 without the keyboard: %2").arg(i).arg(状況());
          desktop_input::クリック(box->buttons().value(0));
        }
      });
      見張り->start();
      キー(Qt::Key_A);
      QTRY_VERIFY_WITH_TIMEOUT(!見た.isEmpty(), 20000);
      delete 見張り;
      QVERIFY2(見た == "keyboard", qPrintable(見た));
      QTRY_VERIFY_WITH_TIMEOUT(店::画面("補_仕訳簡単入力"), 10000);
      QPointer<QWidget> 一覧 = 店::画面("補_仕訳簡単入力");
      落ち着く();
      QVERIFY(閉じ箱(一覧));
      QTRY_VERIFY_WITH_TIMEOUT(!一覧 || !一覧->isVisible(), 10000);
      落ち着く();
    }
  }

  void purchaseHistoryDeleted() {
    店 shop;
    応答 answers;
    for (const QString d : {"2024/01/01", "2024/05/01", "2025/01/01"})
      db::exec(共通接続, "INSERT INTO 購入記録 (顧客ID, 購入年月日, 購入価格, 分類1ID) VALUES ('000001', ?, '100', '0001')",
               {d});
    QString 件数;
    待ち受け 削除("補_購入履歴削除", [&](QWidget* w) {
      auto* date = 部品<QLineEdit>(w, "Txt年月日");
      date->setFocus();
      入力(date, "2024/05/01");
      件数 = 部品<QLabel>(w, "Lbl削除対象件数")->text();
      押す(部品<QPushButton>(w, "Com実行"));
    });
    shop.メニュー("mnu購入履歴削除");
    QVERIFY(削除.済み());
    QCOMPARE(件数, QString("2 "));
    QVERIFY2(answers.本文一覧().size() == 3 && answers.本文一覧().at(0).startsWith("削除対象件数 [ 2 ] 件分"),
             qPrintable(answers.本文一覧().join("\n")));
    QCOMPARE(行("SELECT 購入年月日 FROM 購入記録"), QStringList{"2025/01/01"});
  }
};

ACCEPTANCE_MAIN(TestMaintenanceScenario)
#include "tst_maintenance.moc"
