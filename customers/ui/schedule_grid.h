#pragma once
// 予定カレンダー定期: every appointment of 予定_毎月 as rows of text boxes,
// one or more per day of the month from the day after the closing day,
// edited in place. Modal, opened by the calendar.
#include <QDialog>
#include <QString>
#include <QVector>

class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QWidget;

// The orange buttons of the schedule screens.
QPushButton* 予定ボタン(QWidget* p, const char* 名, const QString& 題);
// The edit, add-row and close buttons both schedule screens keep at the
// foot of their side frame. The row buttons stay hidden until a row is
// entered, act on the press and take no focus, so they run while the
// row's box still holds it.
struct 予定操作ボタン {
  QPushButton* 予定編集;
  QPushButton* 行追加;
  QPushButton* 閉じる;
};
予定操作ボタン 予定操作枠(QWidget* 枠, QVBoxLayout* 右);
// Settles the time typed into a row's start box as the box is left: a time
// that does not read beeps, shows 知らせ when one is given, and takes the
// focus back. Returns the time put into the box; empty for a blank box or
// a refused time.
QString 開始時刻確定(QLineEdit* box, const QString& 知らせ = {});

class MonthlyGridScreen : public QDialog {
  Q_OBJECT
 public:
  explicit MonthlyGridScreen(QWidget* parent = nullptr);

  void 定期予定一覧表示();
  void 予定データ書換え(int 行);
  void 予定行追加(int 行);
  void 予定行編集(const QString& 予定ID, const QString& 日);
  int FUN31日検索(int 行) const;
  void Com予定編集_Press();
  void Com行追加_Press();

  int 最終行番号 = 0;
  // The key of each row's appointment, "00000000" for none; as many as rows.
  QVector<QString> 行予定ID;
  int 現在行 = 0;
  QString 変更前文字, 変更前時刻;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void done(int r) override;

 private:
  void コントロール配列追加(int k);
  void コントロール配列削除(int k);
  void 行数合わせ();
  void 行に入った(QLineEdit* box, int 行);
  void 行を出た(QLineEdit* box, int 行);

  QScrollArea* Picture2 = nullptr;
  QWidget* 行枠 = nullptr;
  QPushButton* Com予定編集 = nullptr;
  QPushButton* Com行追加 = nullptr;
  QVector<QLineEdit*> Txt日付, Txt担当者, Txt開始時刻, Txt用件, Txt相手場所;
  int 幅_[5]{}, 左_[5]{}, 高_ = 0, 間隔_ = 0;
  bool 抑止_ = false;
};
using 予定カレンダー定期 = MonthlyGridScreen;
