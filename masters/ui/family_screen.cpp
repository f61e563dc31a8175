/*
 * Shows the family rows of one customer in columns of boxes, with 家族欄データ as the store between
 * database and screen. 表示準備 loads the records and then fills the boxes; saving checks the dates,
 * reads the boxes back into the records and writes them. 読込み連番_ is handed to the load and given
 * back to the save, so the two belong to the same customer. Focus events, caught in eventFilter,
 * record the row being edited, and the two lookup buttons work on that row.
 */
#include "masters/ui/family_screen.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include "common/text_helpers.h"
#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/box_events.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/fault_notice.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "masters/ui/master_picker.h"
#include "masters/ui/row_boxes.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/deferred_error.h"
#include "platform/ui/fonts.h"

using namespace control_array;
using msgbox::MsgBox;
using row_boxes::Enter;
using row_boxes::ボタン;
using row_boxes::ラベル;

namespace {

constexpr double 行高 = 300;
constexpr double 行上端 = 540;  // row 1 within the frame
// Each column starts where the one before it ends, so a changed width shifts all columns to its
// right and the frame grows with them. The lefts come to 120, 1120, 2320, 3580, 5080 and 6780, and
// the frame to 6780 + 1700 + 120 = 8600.
constexpr double 左_続柄 = 120, 幅_続柄 = 1000;
constexpr double 左_名前 = 左_続柄 + 幅_続柄, 幅_名前 = 1200;
constexpr double 左_生年月日 = 左_名前 + 幅_名前, 幅_生年月日 = 1260;
constexpr double 左_職業 = 左_生年月日 + 幅_生年月日, 幅_職業 = 1500;
constexpr double 左_勤務先 = 左_職業 + 幅_職業, 幅_勤務先 = 1700;
constexpr double 左_備考 = 左_勤務先 + 幅_勤務先, 幅_備考 = 1700;
constexpr double 枠左 = 120, 枠上 = 900;

}  // namespace

FamilyScreen::FamilyScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("顧客家族"));
  setWindowTitle(QStringLiteral("顧客家族"));
  resize(screen::twipsToPixelsX(9000), screen::twipsToPixelsY(5300));


  ラベル(this, "Lbl顧客コード名", QStringLiteral("顧客ｺｰﾄﾞ"), {120, 120, 900, 300});
  Lbl顧客コード = ラベル(this, "Lbl顧客コード", {}, {1050, 90, 1000, 330}, true);
  ラベル(this, "Lbl氏名_名", QStringLiteral("氏 名"), {2300, 120, 600, 300});
  Lbl氏名 = ラベル(this, "Lbl氏名", {}, {2950, 90, 4000, 330}, true);
  Com熟語選択 = ボタン(this, "Com熟語選択", QStringLiteral("[F9] 続柄参照"), {枠左 + 左_続柄, 520, 1800, 330});
  Com日付入力 = ボタン(this, "Com日付入力", QStringLiteral("[F9]  日付入力"), {枠左 + 左_生年月日, 520, 1800, 330});
  row_boxes::浮きボタン(this, {Com熟語選択, Com日付入力});

  Frm家族欄 = new QGroupBox(QStringLiteral("家族欄"), this);
  Frm家族欄->setObjectName(QStringLiteral("Frm家族欄"));
  配置(Frm家族欄, {枠左, 枠上, 左_備考 + 幅_備考 + 120, 行上端 + 家族欄行数 * 行高 + 120});
  const struct {
    const char* 名;
    const char* 見出し;
    double 左, 幅;
  } 列[] = {{"Lbl続柄", "続柄", 左_続柄, 幅_続柄},         {"Lbl名前", "名前", 左_名前, 幅_名前},
            {"Lbl生年月日", "生年月日", 左_生年月日, 幅_生年月日}, {"Lbl職業", "職業", 左_職業, 幅_職業},
            {"Lbl勤務先", "勤務先", 左_勤務先, 幅_勤務先},   {"Lbl備考", "備考", 左_備考, 幅_備考}};
  for (const auto& c : 列) ラベル(Frm家族欄, c.名, QString::fromUtf8(c.見出し), {c.左, 260, c.幅, 270});

  using row_boxes::原型;
  Txt続柄 = {原型(Frm家族欄, "Txt続柄", {左_続柄, 行上端, 幅_続柄, 行高})};
  Txt名前 = {原型(Frm家族欄, "Txt名前", {左_名前, 行上端, 幅_名前, 行高})};
  Txt生年月日 = {原型(Frm家族欄, "Txt生年月日", {左_生年月日, 行上端, 幅_生年月日, 行高})};
  Txt職業 = {原型(Frm家族欄, "Txt職業", {左_職業, 行上端, 幅_職業, 行高})};
  Txt勤務先 = {原型(Frm家族欄, "Txt勤務先", {左_勤務先, 行上端, 幅_勤務先, 行高})};
  Txt備考 = {原型(Frm家族欄, "Txt備考", {左_備考, 行上端, 幅_備考, 行高})};
  // Tooltips, input mode and font are set on element 0 before the loop further down clones the
  // rows from it.
  Txt続柄[0]->setToolTip(QStringLiteral("?　= 一覧表示 　or　　*+ｶﾅ文字　= 含れる文字一覧   or  コード番号"));
  Txt生年月日[0]->setToolTip(QStringLiteral("F9 = 日付入力ボックス"));
  入力モード設定(Txt生年月日[0], 入力モード::オフ);
  Txt生年月日[0]->setFont(screen_font::字体(9, false, screen_font::固定幅));

  Com保存 = ボタン(this, "Com保存", QStringLiteral("保　存"), {5600, 4650, 1500, 420});
  Com戻る = ボタン(this, "Com戻る", QStringLiteral("閉じる"), {7200, 4650, 1500, 420});

  // Load.
  フォーム位置復元(this, 9000, 5200);
  // Rows are appended in ascending order behind the template, so a vector index equals the row
  // number. Row 3, for instance, stands at 540 + 2 * 300 = 1140 twips.
  for (int n = 1; n <= 家族欄行数; ++n) {
    const double 上 = 行上端 + (n - 1) * 行高;
    for (QVector<QLineEdit*>* c : {&Txt続柄, &Txt名前, &Txt生年月日, &Txt職業, &Txt勤務先, &Txt備考})
      *c << row_boxes::複製((*c)[0], n, 上, this);
  }
  家族欄初期化();
  connect(Com保存, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com保存_Click(); }); });
  connect(Com戻る, &QPushButton::clicked, this, &QDialog::reject);
}

void FamilyScreen::表示準備(const QString& 顧客ID) {
  Lbl顧客コード->setText(顧客ID);
  家族データー読込み(顧客ID);
  家族欄画面表示();
}

void FamilyScreen::家族表示(const QString& 顧客ID) {
  表示準備(顧客ID);
  exec();
}

// accept and reject both end in done, so the window position is stored here once for either, while
// the window is still open.
void FamilyScreen::done(int r) {
  障害表示(this, [&] { フォーム位置保存(this); });
  QDialog::done(r);
}

// One element more than there are rows: index 0 stays unused so that records and boxes share the
// row number.
void FamilyScreen::家族欄初期化() { 家族欄データ = QVector<家族欄記録>(家族欄行数 + 1, 家族欄記録::空()); }

void FamilyScreen::家族データー読込み(const QString& 顧客ID) {
  QString 氏名;
  // The :: picks the free function of the same name; without it the member would be looked up
  // instead. When the load reports false the captions are left as they were.
  if (!::家族データー読込み(顧客ID, 氏名, 家族欄データ, 読込み連番_)) return;
  Lbl顧客コード->setText(顧客ID);
  // A name above 36 bytes is cut to fit the caption; 18 full-width characters of two bytes each
  // make exactly 36.
  Lbl氏名->setText(FUNバイト長(氏名) > 36 ? 幅で切る(氏名, 18) : 氏名);
}

void FamilyScreen::家族欄画面表示() {
  for (int n = 1; n <= 家族欄行数; ++n) {
    const 家族欄記録& r = 家族欄データ[n];
    Txt続柄[n]->setText(FUN続柄名取得(r.続柄ID).trimmed());
    // The conversion works on a local copy, so the stored birth date is left alone. A date it
    // cannot read comes back as "エラー" and is shown as a blank box.
    QString 日付 = r.生年月日;
    const QString 表示 = FUN日付入力変換(日付, QStringLiteral("g ee mm dd"));
    Txt生年月日[n]->setText(表示 == "エラー" ? QString() : 表示);
    Txt名前[n]->setText(r.名前.trimmed());
    Txt職業[n]->setText(r.職業.trimmed());
    Txt勤務先[n]->setText(r.勤務先.trimmed());
    Txt備考[n]->setText(r.備考.trimmed());
  }
}

void FamilyScreen::画面上データー変数に取込み() {
  for (int n = 1; n <= 家族欄行数; ++n) {
    QString 日付 = Txt生年月日[n]->text().trimmed();
    QString 西暦 = 日付.isEmpty() ? QString() : FUN日付入力変換(日付, QStringLiteral("yyyy/mm/dd"));
    // Com保存_Click has already turned unreadable dates away; for any other caller such a date is
    // stored as blank. The relation is stored as the ID looked up from the name in the box.
    if (西暦 == "エラー") 西暦.clear();
    家族欄データ[n] = 家族欄記録::設定(FUN続柄ID取得(Txt続柄[n]->text().trimmed()), Txt名前[n]->text(), 西暦,
                                     Txt職業[n]->text(), Txt勤務先[n]->text(), Txt備考[n]->text());
  }
}

void FamilyScreen::家族欄の保存(const QString& 顧客ID) { ::家族欄の保存(顧客ID, 家族欄データ, 読込み連番_); }

void FamilyScreen::Com保存_Click() {
  // Every date is checked before the question is asked and before any record is changed, so a
  // refusal leaves 家族欄データ untouched. The first wrong row gets the focus; blank dates pass.
  for (int n = 1; n <= 家族欄行数; ++n) {
    QString t = Txt生年月日[n]->text().trimmed();
    if (!t.isEmpty() && FUN日付入力変換(t, QStringLiteral("yyyy/mm/dd")) == "エラー") {
      MsgBox("[ " + QString::number(n) + " ]行目の 日付の設定間違い");
      Txt生年月日[n]->setFocus();
      return;
    }
  }
  if (MsgBox(QStringLiteral("家族データを保存します。"), msgbox::vbYesNo + msgbox::vbExclamation) == msgbox::vbNo) return;
  const QString ID = Lbl顧客コード->text();
  画面上データー変数に取込み();
  家族欄の保存(ID);
  accept();
}

void FamilyScreen::続柄参照() {
  // 入力中行_ is 0 until a relation or date box has had the focus, and it keeps its row after the
  // focus leaves.
  const int n = 入力中行_;
  if (n < 1 || n > 家族欄行数) return;
  const QString r = MasterPicker::fun_MT選択(マスター名_, QString());
  if (r == "キャンセル") {
    Txt続柄[n]->setFocus();
    return;
  }
  // An empty choice from the list clears the relation, unlike in キー, where an empty result leaves
  // the typed text standing.
  Txt続柄[n]->setText(r.isEmpty() ? QString() : FUN続柄名取得(r).trimmed());
  Txt名前[n]->setFocus();
}

void FamilyScreen::日付ボタン(Qt::MouseButton ボタン) {
  const int n = 入力中行_;
  if (n < 1 || n > 家族欄行数) return;
  QLineEdit* e = Txt生年月日[n];
  // The entry window is placed from the box's top right corner, converted from screen pixels to
  // twips. The right mouse button asks for mode 2, any other for mode 1; F9 comes in as the left
  // button.
  const QPoint p = e->mapToGlobal(QPoint(e->width(), 0));
  const QString r = DateEntryDialog::fun入力(QStringLiteral("日"), e->text(), screen::pixelsToTwipsX(p.x()),
                                             screen::pixelsToTwipsY(p.y()), ボタン == Qt::RightButton ? 2 : 1);
  if (r == "キャンセル") {
    e->setFocus();
    return;
  }
  e->setText(r);
  Com日付入力->hide();
  Txt職業[n]->setFocus();
}

// Returning true consumes the key. A true with no change of focus, as after a wrong date, keeps
// the user in the box.
bool FamilyScreen::キー(QLineEdit* w, int n, QKeyEvent* k) {
  const bool 改行 = Enter(k), F9 = k->key() == Qt::Key_F9;
  if (w == Txt続柄[n]) {
    if (F9) {
      続柄参照();
      return true;
    }
    if (!改行) return false;
    const QString t = w->text().trimmed();
    if (t.isEmpty()) {
      Txt名前[n]->setFocus();
      return true;
    }
    const QString r = MasterPicker::fun_MT選択(マスター名_, t);
    if (r == "キャンセル") {
      // A cancelled choice puts back the text the box held when it got the focus, not the search
      // text typed since.
      w->setText(入力前の値_);
      unsetCursor();
    } else if (!r.isEmpty()) {
      w->setText(FUN続柄名取得(r).trimmed());
      Txt名前[n]->setFocus();
    }
    return true;
  }
  if (w == Txt生年月日[n]) {
    if (F9) {
      日付ボタン(Qt::LeftButton);
      return true;
    }
    if (!改行) return false;
    QString t = w->text().trimmed();
    if (!t.isEmpty()) {
      const QString r = FUN日付入力変換(t, QStringLiteral("g ee mm dd"));
      if (r == "エラー") {
        MsgBox(QStringLiteral("生年月日の入力間違い"));
        return true;
      }
      w->setText(r);
    }
    Txt職業[n]->setFocus();
    return true;
  }
  // Enter walks along the row and from the last column to the next row. With ten rows, row 3 goes
  // to 3 % 10 + 1 = 4 and row 10 wraps to 1.
  if (!改行) return false;
  if (w == Txt名前[n]) Txt生年月日[n]->setFocus();
  else if (w == Txt職業[n]) Txt勤務先[n]->setFocus();
  else if (w == Txt勤務先[n]) Txt備考[n]->setFocus();
  else if (w == Txt備考[n]) Txt続柄[n % 家族欄行数 + 1]->setFocus();
  else return false;
  return true;
}

bool FamilyScreen::eventFilter(QObject* o, QEvent* e) {
  bool used = false;
  障害表示(this, [&] {
    // The lookup buttons act on the press itself. A click would need the release too, and a box
    // losing the focus in between hides its button.
    if (e->type() == QEvent::MouseButtonPress && (o == Com熟語選択 || o == Com日付入力)) {
      if (o == Com熟語選択) 続柄参照();
      else 日付ボタン(static_cast<QMouseEvent*>(e)->button());
      used = true;
      return;
    }
    auto* w = qobject_cast<QLineEdit*>(o);
    const int n = row_boxes::行(o);
    if (!w || n < 1) return;
    switch (e->type()) {
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        // Focus changes caused by switching windows are passed over. Otherwise coming back to the
        // relation box would overwrite 入力前の値_ with half-typed text.
        if (box_events::窓切替(e)) break;
        const bool 入 = e->type() == QEvent::FocusIn;
        if (w == Txt続柄[n]) {
          if (入) {
            入力中行_ = n;
            入力前の値_ = w->text();
          } else {
            // On leaving, the text goes from name to ID and back to name, so the box shows what
            // the master gives for it and not the raw typing.
            w->setText(FUN続柄名取得(FUN続柄ID取得(w->text().trimmed())).trimmed());
          }
          Com熟語選択->setVisible(入);
        } else if (w == Txt生年月日[n]) {
          if (入) 入力中行_ = n;
          Com日付入力->setVisible(入);
        }
        break;
      }
      case QEvent::KeyPress:
        used = キー(w, n, static_cast<QKeyEvent*>(e));
        break;
      default:
        break;
    }
  });
  return used;
}

void FamilyScreen::keyPressEvent(QKeyEvent* e) {
  // Only the buttons and the close box close the screen.
  if (e->key() == Qt::Key_Escape) return;
  QDialog::keyPressEvent(e);
}
