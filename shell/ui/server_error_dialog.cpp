/*
 * Shows the server-error dialog and returns the user's choice as a word. FUN_MRROR_MSG fetches the
 * texts for the failure, fills the labels, turns the left button into a restore when the book is
 * damaged, and runs the dialog modally. A button hands its word to 選択, which stores it in 結果_ and
 * closes the dialog; FUN_MRROR_MSG then returns it. 破損_ must be set before the dialog is shown,
 * since the left button's handler reads it when pressed.
 */
#include "shell/ui/server_error_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QStyleOptionButton>

#include <QFileInfo>

#include "common/ui/screen_place.h"
#include "maintenance/backup.h"
#include "platform/msgbox.h"
#include "platform/ui/fonts.h"
#include "shell/server_error.h"

namespace {

// A backup copy of the book in one of the remembered destinations.
bool バックアップ有り() {
  // The entries are taken as paths of the backup file itself: a blank one, or one naming a folder,
  // does not count. The search stops at the first file found.
  QStringList places = backup::登録先一覧();
  places << backup::組込み既定バックアップ先() << backup::前回バックアップ先();
  for (const QString& p : places)
    if (!p.trimmed().isEmpty() && QFileInfo(p.trimmed()).isFile()) return true;
  return false;
}

// A path shown whole within its label: a smaller type down to 8 points,
// then cut in the middle, the whole text behind the tip.
void 幅に収める(QLabel* l, const QString& 文) {
  // Starts from the parent's font, not the label's own, so a label made smaller by an earlier call
  // gets its full size back. The size is tested before each half-point cut, so the last cut can
  // end just below 8.
  QFont f = l->parentWidget()->font();
  const int 幅 = l->contentsRect().width();
  while (QFontMetrics(f).horizontalAdvance(文) > 幅 && f.pointSizeF() > 8) f.setPointSizeF(f.pointSizeF() - 0.5);
  l->setFont(f);
  const QString 収めた = QFontMetrics(f).elidedText(文, Qt::ElideMiddle, 幅);
  l->setText(収めた);
  // elidedText returns the text unchanged when it fits, so the comparison tells whether anything
  // was cut; an empty tip also clears one left by an earlier call.
  l->setToolTip(収めた == 文 ? QString() : 文);
}

}  // namespace

ServerErrorDialog::ServerErrorDialog(QWidget* 親) : QDialog(親 ? 親 : screen_place::開く窓()) {
  setObjectName(QStringLiteral("補_サーバーエラー"));
  setWindowTitle(QStringLiteral("サーバーエラー"));
  setFixedSize(screen_place::twips(0, 0, 7200, 5100).size());
  setFont(screen_font::字体(11.25));

  auto 札 = [](QWidget* on, const char* name, QRect r) {
    auto* l = new QLabel(on);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(r);
    return l;
  };
  Label1 = 札(this, "Label1", screen_place::twips(240, 240, 6720, 480));
  Label1->setFont(screen_font::字体(12, true));
  Label1->setStyleSheet(QStringLiteral("color: #C00000;"));

  Frame1 = new QGroupBox(QStringLiteral("主な点検項目"), this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(screen_place::twips(240, 840, 6720, 2520));
  Label2 = 札(Frame1, "Label2", screen_place::twips(360, 360, 6120, 360));
  Label3 = 札(Frame1, "Label3", screen_place::twips(360, 780, 6120, 360));
  Label4 = 札(Frame1, "Label4", screen_place::twips(360, 1200, 6120, 360));
  Label5 = 札(Frame1, "Label5", screen_place::twips(360, 1620, 6120, 360));
  Label6 = 札(Frame1, "Label6", screen_place::twips(360, 2040, 6120, 360));

  Label8 = 札(this, "Label8", screen_place::twips(240, 3480, 6720, 360));
  Label8->setText(QStringLiteral("点検して下さい。"));

  auto 釦 = [this](const char* name, const QString& caption, int left) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(screen_place::twips(left, 4140, 2040, 540));
    b->setAutoDefault(false);
    return b;
  };
  // Each button is 2040 twips wide, so these lefts leave gaps of 300 (240 + 2040 = 2280, next at
  // 2580) and a right margin of 240 in the 7200 wide dialog.
  Com再度 = 釦("Com再度", QStringLiteral("再度"), 240);
  Com領域変更 = 釦("Com領域変更", QStringLiteral("データ領域変更"), 2580);
  Com終了 = 釦("Com終了", QStringLiteral("システムの終了"), 4920);

  connect(Com再度, &QPushButton::clicked, this, [this] {
    // A restore closes the dialog at once; a plain retry first waits for the user to confirm that
    // the server was checked.
    if (破損_) {
      選択(QStringLiteral("復元"));
      return;
    }
    msgbox::MsgBox(QStringLiteral("サーバーの点検確認後 OKボタンを押して下さい"), msgbox::vbOKOnly + msgbox::vbExclamation);
    選択(QStringLiteral("再度"));
  });
  connect(Com領域変更, &QPushButton::clicked, this, [this] { 選択(QStringLiteral("変更")); });
  connect(Com終了, &QPushButton::clicked, this, [this] { 選択(QStringLiteral("終了")); });
}

QString ServerErrorDialog::FUN_MRROR_MSG(const QString& データ領域パス, int 番号, const QString& 内容) {
  // Every call starts from the design texts, whatever an earlier one showed.
  const サーバーエラー文面 t = FUNサーバーエラー文面(データ領域パス, 番号, 内容);
  Label1->setText(t.Label1);
  Label2->setText(t.Label2);
  幅に収める(Label3, t.Label3);
  Label4->setText(t.Label4);
  Label5->setText(t.Label5);
  Label6->setText(t.Label6);
  setWindowTitle(t.題名);
  破損_ = t.破損;
  Com再度->setText(破損_ ? QStringLiteral("バックアップから復元") : QStringLiteral("再度"));
  // The restore's caption is longer than the design's: its type shrinks
  // until the letters stand half a full-width blank clear of each edge.
  QFont f = font();
  // Back to the dialog's font before measuring, or the smaller type of an earlier restore caption
  // would stay. The caption is set above because both measurements depend on it.
  Com再度->setFont(f);
  const auto 詰まる = [this](const QFont& 字体) {
    QStyleOptionButton o;
    o.initFrom(Com再度);
    const int 中 = style()->subElementRect(QStyle::SE_PushButtonContents, &o, Com再度).width();
    const QFontMetrics fm(字体);
    return fm.horizontalAdvance(Com再度->text()) + fm.horizontalAdvance(QStringLiteral("　")) > 中;
  };
  while ((Com再度->sizeHint().width() > Com再度->width() || 詰まる(f)) && f.pointSizeF() > 8) {
    f.setPointSizeF(f.pointSizeF() - 0.5);
    Com再度->setFont(f);
  }
  // Set on every call, so a button hidden earlier comes back. The backup places are looked at only
  // for a damaged book.
  Com再度->setVisible(!破損_ || バックアップ有り());
  // Closing the dialog by Esc or its frame does not pass through 選択, so the result must be emptied
  // here or an earlier answer would be returned.
  結果_.clear();
  exec();
  return 結果_;
}


void ServerErrorDialog::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // On the main window, whichever window opened it.
  if (!e->spontaneous()) screen_place::中央配置(this);
}

void ServerErrorDialog::選択(const QString& 結果) {
  結果_ = 結果;
  accept();
}
