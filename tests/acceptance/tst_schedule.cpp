// The day's schedule through the real main window: the reminder from the
// menu with an overdue and a today's appointment, one marked done, the
// calendar opened from the reminder, an appointment typed in place and one
// in the dialog, the day's report printed.
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "tests/acceptance/shop.h"

using namespace acceptance;

namespace {

QString 日付(int 日後) { return QDate::currentDate().addDays(日後).toString("yyyy/MM/dd"); }

void 予定(const QString& id, const QString& 年月日, const QString& 用件) {
  値("INSERT INTO 予定_日常 (予定ID, 年月日, 開始時刻, 終了時刻, 用件種類, 担当者, 用件内訳, 予定メモ, 相手先) "
    "VALUES (?, ?, '10:00', '10:00', ' ', '1', ?, ' ', ' ')",
    {id, 年月日, 用件});
}

void 印を付ける(QListWidget* l, int 行) {
  QVERIFY(l && 行 < l->count());
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(行)).center());
}

// The first row of the calendar's list dated 文.
int 行番号(QWidget* s, const QString& 文) {
  for (int i = 0; i < 91; ++i)
    if (要素(s, "Txt日付", i)->text() == 文) return i;
  return -1;
}

}  // namespace

class TestSchedule : public QObject {
  Q_OBJECT
 private slots:
  void remindedEditedAndPrinted() {
    店 shop;
    予定("00000001", 日付(-3), "見積の返事");
    予定("00000002", 日付(0), "定例会議");
    bool 暦 = false, 票 = false;
    待ち受け 知らせ("予定お知らせ", [&](QWidget* w) {
      auto* l1 = 部品<QListWidget>(w, "List1");
      auto* l3 = 部品<QListWidget>(w, "List3");
      QCOMPARE(l1->item(0)->text(), QString("10:00 ： 定例会議"));
      QCOMPARE(l3->count(), 1);
      QVERIFY(l3->item(0)->text().startsWith("00000001 ： "));

      // The calendar from the reminder's button: one appointment typed into
      // tomorrow's empty row, one through the dialog on the day after.
      待ち受け 予定表("予定カレンダー日々", [&](QWidget* s) {
        暦 = true;
        const int 明日 = 行番号(s, 日付(1));
        QVERIFY(明日 > 0);
        入力(要素(s, "Txt用件", 明日), "部品の手配");
        const int 明後日 = 行番号(s, 日付(2));
        QVERIFY(明後日 > 0);
        要素(s, "Txt用件", 明後日)->setFocus();
        QTest::mouseClick(要素(s, "Txt用件", 明後日), Qt::LeftButton);
        待ち受け 設定("予定設定日々", [&](QWidget* d) {
          票 = true;
          入力(部品<QLineEdit>(d, "Txt用件"), "見積提出", Qt::Key_Tab);
          押す(部品<QAbstractButton>(d, "Com保存"));
        });
        auto* 編集 = 部品<QPushButton>(s, "Com予定編集");
        QVERIFY(編集 && 編集->isVisible());
        QTest::mousePress(編集, Qt::LeftButton);
        QTest::mouseRelease(編集, Qt::LeftButton);
        QVERIFY(票);
        押す(部品<QAbstractButton>(s, "Comキャンセル"));
      });
      押す(部品<QAbstractButton>(w, "Com予定編集"));
      QVERIFY(暦);
      落ち着く();
      QCOMPARE(部品<QListWidget>(w, "List2")->count(), 2);
      // the lists were read again: the mark is set afterwards
      印を付ける(l3, 0);

      押す(部品<QAbstractButton>(w, "Com印刷"));
      押す(部品<QAbstractButton>(w, "ComOK"));
    });
    shop.メニュー("mnu予定表");
    QVERIFY2(知らせ.済み(), qPrintable(状況()));
    QVERIFY(shop.答え.本文一覧().contains("本日の予定一覧を印刷します。"));
    QCOMPARE(行("SELECT 予定ID, 完了日時 FROM 予定_日常 WHERE 予定ID IN ('00000001', '00000002') ORDER BY 予定ID"),
             QStringList({"00000001|" + 日付(0), "00000002|"}));
    QCOMPARE(行("SELECT 年月日, 用件内訳 FROM 予定_日常 WHERE 予定ID > '00000002' ORDER BY 年月日"),
             QStringList({日付(1) + "|部品の手配", 日付(2) + "|見積提出"}));
    QStringList 印字;
    for (const printing::記録& r : shop.印刷(通常プリンター)->文字一覧()) 印字 << r.文字列;
    QVERIFY(印字.contains("営業活動報告書"));
    QVERIFY(印字.contains("定例会議"));
    QVERIFY(印字.contains("現在 未処理の予定"));
    QVERIFY(印字.contains("見積の返事"));
  }

  // The reminder opens with its OK button focused: Enter marks the marked
  // rows done and closes it.
  void reminderClosesOnEnter() {
    店 shop;
    予定("00000001", 日付(-3), "見積の返事");
    bool 閉じた = false;
    待ち受け 知らせ("予定お知らせ", [&](QWidget* w) {
      落ち着く();
      QCOMPARE(QApplication::focusWidget(), 部品<QWidget>(w, "ComOK"));
      印を付ける(部品<QListWidget>(w, "List3"), 0);
      部品<QWidget>(w, "ComOK")->setFocus();
      キー(Qt::Key_Return);
      QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), 5000);
      閉じた = true;
    });
    shop.メニュー("mnu予定表");
    QVERIFY2(知らせ.済み(), qPrintable(状況()));
    QVERIFY(閉じた);
    QCOMPARE(行("SELECT 完了日時 FROM 予定_日常 WHERE 予定ID = '00000001'"), QStringList{日付(0)});
  }

  // The calendar and its monthly grid reopen where they were left, by
  // whichever way out they were closed.
  void reopenInTheirPlace_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("way");
    for (const char* s : {"予定カレンダー日々", "予定カレンダー定期"})
      for (const char* w : {"閉じる", "Esc", "箱"}) QTest::newRow(qPrintable(QString(s) + "/" + w)) << s << w;
  }
  void reopenInTheirPlace() {
    QFETCH(QString, screen);
    QFETCH(QString, way);
    店 shop;
    const QString 暦 = QStringLiteral("予定カレンダー日々");
    const auto 開く = [&](const std::function<void(QWidget*)>& 操作) {
      const auto 着 = [&](QWidget* w) {
        QTRY_VERIFY2_WITH_TIMEOUT(w->isActiveWindow(), qPrintable(状況()), 5000);
        操作(w);
      };
      bool 済 = false;
      if (screen == 暦) {
        待ち受け 待(暦, [&](QWidget* w) {
          済 = true;
          着(w);
        });
        shop.メニュー("mnu予定表編集");
      } else {
        待ち受け 待(暦, [&](QWidget* c) {
          待ち受け 格子(screen, [&](QWidget* w) {
            済 = true;
            着(w);
          });
          押す(部品<QAbstractButton>(c, "Com予定月定期設定"));
          落ち着く();
          押す(部品<QAbstractButton>(c, "Comキャンセル"));
        });
        shop.メニュー("mnu予定表編集");
      }
      QVERIFY2(済, qPrintable(screen + " did not open: " + 状況()));
    };
    QRect 置いた, 開いた;
    開く([&](QWidget* w) {
      // Moved as the window manager moves it when the title bar is dragged.
      const QPoint 先 = w->pos() + QPoint(60, 40);
      w->move(先);
      QTRY_COMPARE_WITH_TIMEOUT(w->pos(), 先, 5000);
      置いた = w->geometry();
      QPointer<QWidget> p(w);
      if (way == "閉じる") 押す(部品<QAbstractButton>(w, "Comキャンセル"));
      else if (way == "Esc") キー(Qt::Key_Escape);
      else QVERIFY(閉じ箱(w));
      QTRY_VERIFY_WITH_TIMEOUT(!p || !p->isVisible(), 5000);
    });
    開く([&](QWidget* w) {
      開いた = w->geometry();
      押す(部品<QAbstractButton>(w, "Comキャンセル"));
    });
    QCOMPARE(開いた, 置いた);
  }

  void menuScreenOpensTheCalendar() {
    店 shop;
    bool 開いた = false;
    待ち受け w("予定カレンダー日々", [&](QWidget* s) {
      開いた = true;
      押す(部品<QAbstractButton>(s, "Comキャンセル"));
    });
    押す(部品<QAbstractButton>(shop.メニュー画面(), "Com予定表編集"));
    QVERIFY(開いた);
  }
};

ACCEPTANCE_MAIN(TestSchedule)
#include "tst_schedule.moc"
