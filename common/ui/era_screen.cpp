#include "common/ui/era_screen.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>

#include "common/eras.h"
#include "common/ui/screen_place.h"
#include "common/ui/input_mode.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/screen.h"
#include "platform/ui/fonts.h"

using screen_font::字体;

using namespace 年号保守;

namespace {

constexpr int 幅 = 8280, 高さ = 5000;
constexpr int 列幅[5] = {100, 400, 600, 800, 1500};

QTableWidgetItem* 升目(const QString& 文字列) {
  auto* item = new QTableWidgetItem(文字列);
  item->setTextAlignment(Qt::AlignHCenter | Qt::AlignBottom);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return item;
}

}  // namespace

EraScreen::EraScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("年号の変更"));
  setWindowTitle(QStringLiteral("年号の変更"));
  setProperty("HelpContextID", 70);
  setFixedSize(screen_place::twips(0, 0, 幅, 高さ).size());
  setFont(字体(10.5));

  auto ラベル = [this](const char* name, const QString& caption, QRect g) {
    auto* l = new QLabel(caption, this);
    l->setObjectName(QString::fromUtf8(name));
    l->setGeometry(g);
    return l;
  };
  auto 箱 = [this](const char* name, QRect g) {
    auto* e = new QLineEdit(this);
    e->setObjectName(QString::fromUtf8(name));
    e->setGeometry(g);
    e->installEventFilter(this);
    return e;
  };
  auto 釦 = [this](const char* name, const QString& caption, int left) {
    auto* b = new QPushButton(caption, this);
    b->setObjectName(QString::fromUtf8(name));
    b->setGeometry(screen_place::twips(left, 4080, 1560, 540));
    b->setFont(字体(11.25));
    // Enter presses the focused button only (keyPressEvent); in a box it
    // moves on to the next box.
    b->setAutoDefault(false);
    return b;
  };
  using screen_place::twips;

  Lbl年号の変更 = ラベル("Lbl年号の変更", QStringLiteral("年号の追加"), twips(240, 150, 3000, 420));
  Lbl年号の変更->setFont(字体(14, true));

  MSHFlexGrid1 = new QTableWidget(0, 5, this);
  MSHFlexGrid1->setObjectName(QStringLiteral("MSHFlexGrid1"));
  MSHFlexGrid1->setGeometry(twips(240, 720, 3760, 3000));
  MSHFlexGrid1->setHorizontalHeaderLabels(
      {QString(), QStringLiteral("NO"), QStringLiteral("記号"), QStringLiteral("年号名"), QStringLiteral("最終年月日")});
  MSHFlexGrid1->verticalHeader()->hide();
  MSHFlexGrid1->verticalHeader()->setMinimumSectionSize(1);
  MSHFlexGrid1->verticalHeader()->setDefaultSectionSize(screen::twipsToPixelsY(300));
  MSHFlexGrid1->horizontalHeader()->setHighlightSections(false);
  MSHFlexGrid1->horizontalHeader()->setMinimumSectionSize(1);  // the fixed column is 100 twips
  MSHFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  MSHFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  MSHFlexGrid1->setFocusPolicy(Qt::NoFocus);

  Option新規 = new QRadioButton(QStringLiteral("新規登録"), this);
  Option新規->setObjectName(QStringLiteral("Option新規"));
  Option新規->setGeometry(twips(4320, 720, 1560, 360));
  Option新規->setChecked(true);
  Option訂正 = new QRadioButton(QStringLiteral("訂正書替"), this);
  Option訂正->setObjectName(QStringLiteral("Option訂正"));
  Option訂正->setGeometry(twips(6000, 720, 1440, 360));
  Lbl_NO = ラベル("Lbl_NO", QString(), twips(7500, 720, 540, 360));
  Lbl_NO->setFrameShape(QFrame::Panel);
  Lbl_NO->setFrameShadow(QFrame::Sunken);
  Lbl_NO->setAlignment(Qt::AlignCenter);

  Lbl年号名 = ラベル("Lbl年号名", QStringLiteral("新い年号の       年号名 と 記号"), twips(4320, 1260, 3720, 300));
  Label4 = ラベル("Label4", QStringLiteral("年号名"), twips(4320, 1620, 840, 360));
  Txt年号名 = 箱("Txt年号名", twips(5160, 1620, 1080, 360));
  Label5 = ラベル("Label5", QStringLiteral("記号"), twips(6420, 1620, 540, 360));
  Txt記号名 = 箱("Txt記号名", twips(6960, 1620, 600, 360));

  Lbl最終西暦年 = ラベル("Lbl最終西暦年", QStringLiteral("新い年号の    開始 年 月 日"), twips(4320, 2220, 3720, 300));
  Txt最終年 = 箱("Txt最終年", twips(4320, 2580, 840, 360));
  Label1 = ラベル("Label1", QStringLiteral("年"), twips(5190, 2580, 300, 360));
  Txt最終月 = 箱("Txt最終月", twips(5520, 2580, 600, 360));
  Label2 = ラベル("Label2", QStringLiteral("月"), twips(6150, 2580, 300, 360));
  Txt最終日 = 箱("Txt最終日", twips(6480, 2580, 600, 360));
  for (QLineEdit* e : {Txt記号名, Txt最終年, Txt最終月, Txt最終日}) 入力モード設定(e, 入力モード::オフ);
  Label3 = ラベル("Label3", QStringLiteral("日"), twips(7110, 2580, 300, 360));

  Lbl_MSG = ラベル("Lbl_MSG", QString(), twips(4320, 3120, 3720, 720));
  Lbl_MSG->setWordWrap(true);
  Lbl_MSG->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette 赤 = Lbl_MSG->palette();
  赤.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
  Lbl_MSG->setPalette(赤);

  Com登録 = 釦("Com登録", QStringLiteral("登　　録"), 1440);
  Com削除 = 釦("Com削除", QStringLiteral("削　除"), 3360);
  Comキャンセル = 釦("Comキャンセル", QStringLiteral("キャンセル"), 5280);
  Com削除->hide();
  Com登録->installEventFilter(this);

  setTabOrder(Txt年号名, Txt記号名);
  setTabOrder(Txt記号名, Txt最終年);
  setTabOrder(Txt最終年, Txt最終月);
  setTabOrder(Txt最終月, Txt最終日);
  setTabOrder(Txt最終日, Com登録);
  setTabOrder(Com登録, Com削除);
  setTabOrder(Com削除, Comキャンセル);
  setTabOrder(Comキャンセル, Option新規);
  setTabOrder(Option新規, Option訂正);

  connect(Option新規, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Option新規_Click();
  });
  connect(Option訂正, &QRadioButton::toggled, this, [this](bool on) {
    if (on) Option訂正_Click();
  });
  connect(Com登録, &QPushButton::clicked, this, [this] { Com登録_Click(); });
  connect(Com削除, &QPushButton::clicked, this, [this] { Com削除_Click(); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { QDialog::reject(); });

  ラベルのCaption設定();
  表表示();
  Txt年号名->setFocus();
}

void EraScreen::表示(QWidget* 親) {
  {
    EraScreen screen(親 ? 親 : screen_place::開く窓());
    screen.exec();
  }
  年号表読込み();
}

void EraScreen::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // On the main window, whichever window opened it.
  if (!e->spontaneous()) screen_place::中央配置(this, nullptr, 200);
}

区分 EraScreen::モード() const { return Option訂正->isChecked() ? 区分::訂正 : 区分::新規; }

void EraScreen::ラベルのCaption設定() {
  const 欄内容 r = 欄内容取得(モード());
  Lbl_NO->setText(QString::number(r.NO));
  Txt年号名->setText(r.年号名);
  Txt記号名->setText(r.記号);
  Txt最終年->setText(r.年);
  Txt最終月->setText(r.月);
  Txt最終日->setText(r.日);
}

void EraScreen::表表示() {
  for (int c = 0; c < 5; ++c) MSHFlexGrid1->setColumnWidth(c, screen::twipsToPixelsX(列幅[c]));
  const QList<年号表行> 一覧 = 年号表一覧();
  MSHFlexGrid1->clearContents();
  MSHFlexGrid1->setRowCount(int(一覧.size()));
  for (int r = 0; r < int(一覧.size()); ++r) {
    const 年号表行& 行 = 一覧[r];
    auto* 固定 = new QTableWidgetItem();
    固定->setFlags(Qt::NoItemFlags);
    固定->setBackground(MSHFlexGrid1->palette().button());
    MSHFlexGrid1->setItem(r, 0, 固定);
    MSHFlexGrid1->setItem(r, 1, 升目(QString::number(行.NO)));
    MSHFlexGrid1->setItem(r, 2, 升目(行.記号));
    MSHFlexGrid1->setItem(r, 3, 升目(行.名));
    MSHFlexGrid1->setItem(r, 4, 升目(行.終了日));
  }
}

void EraScreen::Option新規_Click() {
  ラベルのCaption設定();
  Com削除->hide();
  Txt年号名->setFocus();
}

void EraScreen::Option訂正_Click() {
  ラベルのCaption設定();
  Com削除->show();
}

QLineEdit* EraScreen::欄(入力欄 欄) const {
  switch (欄) {
    case 入力欄::年号名: return Txt年号名;
    case 入力欄::記号: return Txt記号名;
    case 入力欄::年: return Txt最終年;
    case 入力欄::月: return Txt最終月;
    case 入力欄::日: return Txt最終日;
    case 入力欄::なし: break;
  }
  return nullptr;
}

int EraScreen::FUN点検(int NO, const QString& 年号名, const QString& 記号, const QDate& 開始日, QString& メッセージ) {
  return 年号保守::FUN点検(モード(), NO, 年号名, 記号, 開始日, メッセージ);
}

void EraScreen::保存(int NO) {
  const QDate 開始日(Txt最終年->text().trimmed().toInt(), Txt最終月->text().trimmed().toInt(),
                     Txt最終日->text().trimmed().toInt());
  年号保守::保存(モード(), NO, Txt年号名->text(), Txt記号名->text(), 開始日);
}

void EraScreen::Com登録_Click() {
  using namespace msgbox;
  const int NO = Lbl_NO->text().toInt();
  if (const auto 拒 = 登録点検(モード(), NO, Txt年号名->text(), Txt記号名->text(), Txt最終年->text(),
                               Txt最終月->text(), Txt最終日->text())) {
    MsgBox(拒->メッセージ, 拒->形式);
    if (QLineEdit* box = 欄(拒->欄)) box->setFocus();
    return;
  }
  if (MsgBox(QStringLiteral("登録します\r確認よろしいですか"), vbYesNo + vbInformation) != vbYes) return;
  保存(NO);
  表表示();
  Option訂正->setChecked(true);
  beep::鳴らす();
}

void EraScreen::Com削除_Click() {
  using namespace msgbox;
  const int NO = Lbl_NO->text().toInt();
  const QString 名 = 年号名取得(NO);
  if (!削除可能(名)) {
    MsgBox(名 + QStringLiteral("の　年号 は削除できません"), vbOKOnly + vbCritical);
    Txt年号名->setFocus();
    return;
  }
  if (MsgBox(QStringLiteral("表示中の年号のデータを削除します"), vbYesNo) != vbYes) return;
  削除(NO);
  Option新規->setChecked(true);
  ラベルのCaption設定();
  表表示();
}

QString EraScreen::入力説明(QObject* 箱) const {
  if (箱 == Txt年号名) return QStringLiteral("新しい年号の名前を入力して下さい\n(例 : 平成, 昭和, 大正 )");
  if (箱 == Txt記号名) return QStringLiteral("新しい年号の記号を入力して下さい\n( 例 : H  , S  , T , M )");
  if (箱 == Txt最終年) return QStringLiteral("開始の年を 西暦の4桁で入力してください");
  if (箱 == Txt最終月) return QStringLiteral("開始の月を 2桁で入力してください");
  if (箱 == Txt最終日) return QStringLiteral("開始の日を 2桁で入力してください");
  return QString();
}

bool EraScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Com登録) {
    if (event->type() == QEvent::FocusIn) Lbl_MSG->clear();
    return QDialog::eventFilter(watched, event);
  }
  auto* box = qobject_cast<QLineEdit*>(watched);
  if (!box) return QDialog::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::FocusIn:
      Lbl_MSG->setText(入力説明(box));
      break;
    case QEvent::FocusOut:
      Lbl_MSG->clear();
      if (box == Txt最終月 || box == Txt最終日) box->setText(月日欄整形(box->text()));
      break;
    case QEvent::KeyPress: {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key != Qt::Key_Return && key != Qt::Key_Enter) break;
      QWidget* 次 = box == Txt年号名   ? static_cast<QWidget*>(Txt記号名)
                    : box == Txt記号名 ? static_cast<QWidget*>(Txt最終年)
                    : box == Txt最終年 ? static_cast<QWidget*>(Txt最終月)
                    : box == Txt最終月 ? static_cast<QWidget*>(Txt最終日)
                                       : static_cast<QWidget*>(Com登録);
      次->setFocus();
      return true;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void EraScreen::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    if (auto* b = qobject_cast<QPushButton*>(focusWidget()); b && b->isVisible() && b->isEnabled()) b->click();
    return;
  }
  QDialog::keyPressEvent(e);
}
