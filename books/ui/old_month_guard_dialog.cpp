/*
 * Turns a verdict from the month rules into a modal window and brings the user's choice back as a
 * bool. The three static operations each build a dialog for one call, place it and hand the
 * verdict to 判定表示, which sorts out pass, refusal or question. The free functions at the end chain
 * these operations for saving, moving and deleting and stop at the first false; a guard refusal of
 * a save or deletion also moves the focus to a control the caller named.
 */
#include "books/ui/old_month_guard_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "books/voucher.h"
#include "common/globals.h"
#include "common/ui/screen_place.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/control_array.h"
#include "platform/ui/focused_button.h"
#include "platform/ui/fonts.h"

using screen_font::字体;
using screen_place::twips;

MonthGuardDialog::MonthGuardDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_月度外のデータ変更監視"));
  setWindowTitle(QStringLiteral("現在月度外のデータ変更監視"));
  setProperty("HelpContextID", 162);
  setFixedSize(twips(0, 0, 8010, 4170).size());
  control_array::背景設定(this, QColor(255, 224, 255));
  auto ラベル = [](QWidget* 親, const char* 名, QRect g, double pt, bool 太) {
    auto* l = new QLabel(親);
    l->setObjectName(QString::fromUtf8(名));
    l->setGeometry(g);
    l->setFont(字体(pt, 太));
    return l;
  };
  Labe_MSG1 = ラベル(this, "Labe_MSG1", twips(255, 330, 7500, 390), 14.25, true);
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(twips(435, 960, 7065, 2115));
  Labe_MSG2 = ラベル(Frame1, "Labe_MSG2", twips(345, 255, 6270, 285), 11.25, false);
  Labe_MSG3 = ラベル(Frame1, "Labe_MSG3", twips(330, 705, 6345, 285), 11.25, false);
  Labe_MSG4 = ラベル(Frame1, "Labe_MSG4", twips(300, 1185, 6570, 285), 11.25, false);
  Labe_MSG5 = ラベル(Frame1, "Labe_MSG5", twips(300, 1605, 6570, 285), 11.25, false);
  Label_KMS = ラベル(this, "Label_KMS", twips(795, 3450, 3450, 330), 14.25, true);
  auto 釦 = [this](const char* 名, const QString& 表題, QRect g) {
    auto* b = new QPushButton(表題, this);
    b->setObjectName(QString::fromUtf8(名));
    b->setGeometry(g);
    // Keeps QDialog from making either button its default for the Enter key.
    b->setAutoDefault(false);
    control_array::背景設定(b, QColor(255, 192, 128));
    return b;
  };
  ComOK = 釦("ComOK", QStringLiteral("続行する"), twips(4335, 3345, 1470, 525));
  ComNO = 釦("ComNO", QStringLiteral("戻る"), twips(6030, 3345, 1470, 525));
  connect(ComOK, &QPushButton::clicked, this, [this] {
    // The answer is stored before accept ends exec, because 判定表示 returns answer_ and ignores the
    // result of exec.
    answer_ = true;
    accept();
  });
  connect(ComNO, &QPushButton::clicked, this, [this] {
    answer_ = false;
    reject();
  });
}

void MonthGuardDialog::位置設定(double 左, double 上) {
  move(screen::twipsToPixelsX(左), screen::twipsToPixelsY(上));
}

// A refusal hides 続行する before exec, so the focus then starts on ComNO, the one button left.
void MonthGuardDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // The button it starts on shows its focus mark, as after a Tab.
  focused_button::鍵で移す(ComOK->isVisible() ? ComOK : ComNO);
}

bool MonthGuardDialog::判定表示(const 月度監視判定& 判定) {
  if (判定.結果 == 月度監視判定::種類::通過) return true;
  Labe_MSG1->setText(判定.見出し);
  QLabel* 行[] = {Labe_MSG2, Labe_MSG3, Labe_MSG4, Labe_MSG5};
  for (int i = 0; i < 4; ++i) 行[i]->setText(判定.行[i]);
  // Back to the question's look first, so that a refusal shown earlier by the same dialog leaves
  // no trace; the refusal branch below changes it again.
  ComOK->setVisible(true);
  ComNO->setText(QStringLiteral("戻る"));
  beep::鳴らす();
  if (判定.結果 == 月度監視判定::種類::拒否) {
    Label_KMS->clear();
    ComNO->setText(QStringLiteral("OK"));
    ComOK->setVisible(false);
    exec();
    return false;
  }
  Label_KMS->setText(QStringLiteral("このまま 続行しますか ??"));
  // Closing by Esc or the window frame runs neither button's handler, so the false set here is
  // then the answer.
  answer_ = false;
  exec();
  return answer_;
}

bool MonthGuardDialog::FUN変更可否確認(const QString& 処理年月, int32_t& 編集可能月数, const QString& 仕訳番号,
                                       const QString& 目的, double 左, double 上) {
  MonthGuardDialog d(screen_place::開く窓());
  d.位置設定(左, 上);
  return d.判定表示(変更可否判定(処理年月, 編集可能月数, 仕訳番号, 目的));
}

bool MonthGuardDialog::FUN以前の月度のデータ変更か点検(const QString& 処理年月, const QString& 仕訳番号, double 左, double 上) {
  MonthGuardDialog d(screen_place::開く窓());
  d.位置設定(左, 上);
  return d.判定表示(以前の月度変更判定(処理年月, 仕訳番号));
}

bool MonthGuardDialog::FUN以前の月度のデータ削除前の点検(const QString& 仕訳番号, double 左, double 上) {
  MonthGuardDialog d(screen_place::開く窓());
  d.位置設定(左, 上);
  return d.判定表示(以前の月度削除判定(仕訳番号));
}

namespace {
// Just below the month box, in screen twips.
QPointF 欄の下(const QWidget* 欄) {
  // The bottom left corner of the box in screen pixels, turned into twips because 位置設定 takes twips
  // and converts back.
  const QPoint g = 欄->mapToGlobal(QPoint(0, 欄->height()));
  return {screen::pixelsToTwipsX(g.x()), screen::pixelsToTwipsY(g.y())};
}
}  // namespace

bool 保存月度監視(const QString& 処理年月, const QString& 仕訳番号, QWidget* 月度欄, QWidget* 戻り先) {
  const QPointF p = 欄の下(月度欄);
  // The second rule is asked only after the first agreed, so one save can put two questions.
  if (!MonthGuardDialog::FUN変更可否確認(処理年月, 編集可能月数, 仕訳番号, "保存", p.x(), p.y()) ||
      !MonthGuardDialog::FUN以前の月度のデータ変更か点検(処理年月, 仕訳番号, p.x(), p.y())) {
    戻り先->setFocus();
    return false;
  }
  return true;
}

bool 移転月度監視(const QString& 処理年月, const QString& 仕訳番号, QWidget* 移転画面) {
  // The move's window is small: hung from its month list the guard stood
  // off at its lower right.
  MonthGuardDialog d(移転画面->window());
  // Centred by this call instead of 位置設定; unlike in a save, a refusal here leaves the focus alone.
  screen_place::中央配置(&d, 移転画面->window());
  return d.判定表示(以前の月度変更判定(処理年月, 仕訳番号));
}

bool 削除前確認(const QString& 番号, const QString& 処理年月, QWidget* 月度欄, QWidget* 保存, QWidget* 閉じる) {
  using msgbox::MsgBox;
  const QPointF p = 欄の下(月度欄);
  if (!MonthGuardDialog::FUN変更可否確認(処理年月, 編集可能月数, 番号, "削除", p.x(), p.y())) {
    保存->setFocus();
    return false;
  }
  if (!MonthGuardDialog::FUN以前の月度のデータ削除前の点検(番号, p.x(), p.y())) {
    閉じる->setFocus();
    return false;
  }
  // The profit transfer box comes up only for a journal answered 不可, and its default is the second
  // button, so a bare Enter does not agree to the deletion.
  if (FUN削除可能確認(番号) == "不可" &&
      MsgBox("仕訳番号 [ " + 番号 + " ]番の 仕訳は \r\r当期利益の 振替処理を　自動処理したものです\r\r削除すると 決算データが "
             "不正確になります\r\r\r通常は 削除してはなりません\r\r\r削除しますか",
             msgbox::vbYesNo | msgbox::vbCritical | msgbox::vbDefaultButton2) != msgbox::vbYes)
    return false;
  if (MsgBox("表示中のデーターを 削除します。 よろしいですか", msgbox::vbYesNo | msgbox::vbExclamation) != msgbox::vbYes)
    return false;
  // The function only gives the answer; the deletion itself is left to the caller.
  beep::鳴らす();
  return MsgBox("削除したデータは 復帰する事は 出来ません。 よろしいですね?", msgbox::vbYesNo | msgbox::vbQuestion) ==
         msgbox::vbYes;
}
