#include "masters/ui/phrase_picker_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>
#include <algorithm>
#include <utility>

#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "common/ui/screen_place.h"
#include "masters/ui/search_condition_dialog.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/ui/fonts.h"
#include "platform/ui/grid.h"

using screen_font::字体;

namespace {

constexpr long long 赤 = 255;                      // RGB(255, 0, 0)
constexpr long long 白 = 16777215;                 // RGB(255, 255, 255)
constexpr long long 灰 = 207 + 207 * 256 + 207 * 65536;  // RGB(207, 207, 207)

constexpr int ヘルプ番号 = 107;
constexpr int 幅 = 6900, 高さ = 6600;

const QString キャンセル文 = QStringLiteral("キャンセル");

}  // namespace

PhrasePicker& PhrasePicker::実体() {
  static QPointer<PhrasePicker> w;
  if (!w) w = new PhrasePicker();
  return *w;
}

PhrasePicker::PhrasePicker(QWidget* parent) : QDialog(parent ? parent : screen_place::開く窓()) {
  using screen_place::twips;
  setObjectName(QStringLiteral("選択_前使用語句"));
  setWindowTitle(QStringLiteral("前使用語句選択"));
  setFixedSize(twips(0, 0, 幅, 高さ).size());
  setFont(字体(9));

  auto 置く = [](QWidget* w, const char* name, int left, int top, int width, int height) {
    w->setObjectName(QString::fromUtf8(name));
    w->setGeometry(twips(left, top, width, height));
  };
  auto 釦 = [&](QWidget* p, const char* name, const QString& caption, int l, int t, int w, int h) {
    auto* b = new QPushButton(caption, p);
    b->setAutoDefault(false);
    置く(b, name, l, t, w, h);
    return b;
  };
  auto ラベル = [&](QWidget* p, const char* name, const QString& caption, int l, int t, int w, int h) {
    auto* x = new QLabel(caption, p);
    x->setTextFormat(Qt::PlainText);
    置く(x, name, l, t, w, h);
    return x;
  };

  MSFlexGrid1 = new FlexGrid(this);
  置く(MSFlexGrid1, "MSFlexGrid1", 120, 120, 4680, 6360);

  Frm_0 = new QFrame(this);
  置く(Frm_0, "Frm_0", 4920, 60, 1860, 6420);
  Option並替昇順 = new QRadioButton(QStringLiteral("並替昇順"), Frm_0);
  置く(Option並替昇順, "Option並替昇順", 120, 120, 1620, 300);
  Option並替昇順->setToolTip(QStringLiteral("リストの データを 五十音昇順に 並べ替えます"));
  Option並替降順 = new QRadioButton(QStringLiteral("並替降順"), Frm_0);
  置く(Option並替降順, "Option並替降順", 120, 480, 1620, 300);
  Option並替降順->setToolTip(QStringLiteral("リストの データを 五十音降順に 並べ替えます"));
  Com条件設定 = 釦(Frm_0, "Com条件設定", QStringLiteral("抽出条件設定"), 120, 900, 1620, 450);
  Com条件設定->setToolTip(QStringLiteral("リストの 表示データを 絞り込む事が 出来ます"));
  Com決定 = 釦(Frm_0, "Com決定", QStringLiteral("決定"), 120, 1440, 1620, 450);
  Com決定->setToolTip(QStringLiteral(
      "選択したい商品の行を ｸﾘｯｸ指定してから　ここをｸﾘｯｸすると　その商品を 選択決定します"));

  Frame1 = new QGroupBox(QStringLiteral("編集"), Frm_0);
  置く(Frame1, "Frame1", 60, 2040, 1740, 1800);
  Check表示編集 = new QCheckBox(QStringLiteral("表示編集"), Frame1);
  置く(Check表示編集, "Check表示編集", 120, 300, 1500, 300);
  Check表示編集->setToolTip(QStringLiteral("あまり使わない データを 表示しないように 編集します"));
  Com表示停止 = 釦(Frame1, "Com表示停止", QStringLiteral("表示停止"), 120, 720, 1500, 420);
  Com表示停止->setToolTip(QStringLiteral("赤で 表示中の データを 非表示にします"));
  Com書換え = 釦(Frame1, "Com書換え", QStringLiteral("書換え"), 120, 1230, 1500, 420);
  Com書換え->setToolTip(
      QStringLiteral("赤で 表示中の データを 書き換える事が 出来ます ( 注意事項は 必ずお読み下さい )"));

  Com表示反転 = 釦(Frm_0, "Com表示反転", QStringLiteral("表示全反転"), 120, 3960, 1620, 420);
  Com表示反転->hide();
  Label1 = ラベル(Frm_0, "Label1", {}, 120, 4500, 1620, 255);
  Lbl商品総数名 = ラベル(Frm_0, "Lbl商品総数名", QStringLiteral("一覧総数"), 120, 4860, 900, 255);
  Lbl商品総数 = ラベル(Frm_0, "Lbl商品総数", {}, 1020, 4860, 720, 255);
  Comキャンセル = 釦(Frm_0, "Comキャンセル", キャンセル文, 120, 5760, 1620, 450);

  Frm語句書換 = new QFrame(this);
  Frm語句書換->setFrameShape(QFrame::Box);
  Frm語句書換->setAutoFillBackground(true);
  置く(Frm語句書換, "Frm語句書換", 120, 3480, 6660, 3000);
  Label3 = ラベル(Frm語句書換, "Label3", QStringLiteral("新語句欄の データを 新データに書き換えて下さい"), 120, 120,
                 6420, 255);
  Label2 = ラベル(Frm語句書換, "Label2", QStringLiteral("旧語句"), 120, 480, 840, 255);
  Lbl書換え前 = ラベル(Frm語句書換, "Lbl書換え前", {}, 1020, 450, 5520, 300);
  Lbl書換え前->setFrameShape(QFrame::Panel);
  Lbl書換え前->setFrameShadow(QFrame::Sunken);
  Label4 = ラベル(Frm語句書換, "Label4", QStringLiteral("新語句"), 120, 900, 840, 255);
  Txt書換え語句 = new QLineEdit(Frm語句書換);
  置く(Txt書換え語句, "Txt書換え語句", 1020, 870, 5520, 345);
  Txt書換え語句->installEventFilter(this);
  Label6 = ラベル(Frm語句書換, "Label6", QStringLiteral("注意"), 120, 1380, 840, 255);
  QPalette 赤字 = Label6->palette();
  赤字.setColor(QPalette::WindowText, QColor(255, 0, 0));
  Label6->setPalette(赤字);
  Label5 = ラベル(Frm語句書換, "Label5", {}, 1020, 1380, 5520, 780);
  Label5->setWordWrap(true);
  Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Com語句書換決定 = 釦(Frm語句書換, "Com語句書換決定", QStringLiteral("決定"), 3900, 2340, 1200, 450);
  Com語句書換キャンセル = 釦(Frm語句書換, "Com語句書換キャンセル", キャンセル文, 5280, 2340, 1200, 450);
  Frm語句書換->hide();

  connect(Com決定, &QPushButton::clicked, this, [this] { 守る([this] { 決定(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, [this] { キャンセル(); });
  connect(Com条件設定, &QPushButton::clicked, this, [this] { 守る([this] { 条件設定(); }); });
  connect(Check表示編集, &QCheckBox::toggled, this, [this] { 守る([this] { 編集切替(); }); });
  connect(Com表示停止, &QPushButton::clicked, this, [this] { 守る([this] { 表示停止(); }); });
  connect(Com書換え, &QPushButton::clicked, this, [this] { 守る([this] { 書換え開始(); }); });
  connect(Com表示反転, &QPushButton::clicked, this, [this] { 守る([this] { 表示反転(); }); });
  connect(Com語句書換決定, &QPushButton::clicked, this, [this] { 守る([this] { 書換え確認(); }); });
  connect(Com語句書換キャンセル, &QPushButton::clicked, this, [this] { 書換え終了(); });

  connect(MSFlexGrid1, &FlexGrid::enterCell, this, [this](int r, int c) { 升目に入る(r, c); });
  connect(MSFlexGrid1, &FlexGrid::leaveCell, this, [this](int r, int c) { 升目を出る(r, c); });
  connect(MSFlexGrid1, &FlexGrid::mouseDown, this,
          [this](Qt::MouseButton b, int r, int c) { 守る([&] { マウス押下(b, r, c); }); });
  connect(MSFlexGrid1, &FlexGrid::keyDown, this,
          [this](int key, Qt::KeyboardModifiers, const QString&) { 守る([&] { キー押下(key); }); });
  connect(MSFlexGrid1, &FlexGrid::doubleClicked, this, [this] {
    if (!編集中() && MSFlexGrid1->MouseRow() >= 1) 守る([this] { 決定(); });
  });
  MSFlexGrid1->table()->installEventFilter(this);
  // Sorting follows the mouse only: an option chosen with the keyboard does not sort.
  Option並替昇順->installEventFilter(this);
  Option並替降順->installEventFilter(this);
}

template <class F>
void PhrasePicker::守る(F&& f) {
  保留_.守る(this, std::forward<F>(f));
}

QString PhrasePicker::fun語句選択(const QString& 区分, const QString& 対象, QString& 抽出条件) {
  選択語句_.clear();
  選択分類名_.clear();
  源_ = 前使用語句::語句源検索(区分, 対象);
  if (!源_) {
    抽出条件.clear();
    return {};
  }
  抽出条件_ = 抽出条件;
  {
    const QSignalBlocker b(Check表示編集);
    Check表示編集->setChecked(false);
  }
  for (QPushButton* b : {Com決定, Com表示停止, Com書換え}) b->setVisible(true);
  Com表示反転->hide();
  Frm語句書換->hide();
  Frm_0->show();
  Label1->clear();
  Txt書換え語句->setMaxLength(源_->幅);
  move(0, 0);

  レコードセット作成(源_->区分, 源_->対象, 抽出条件_);
  グリッドへ番号設定();

  {
    const screen_place::開く間の親 親(this);
    保留_.実行(this);
  }
  抽出条件 = 選択分類名_;
  return 選択語句_;
}

bool PhrasePicker::編集中() const { return Check表示編集->isChecked(); }

int PhrasePicker::語句列() const { return (編集中() ? 2 : 1) + (源_ && 源_->分類付き ? 1 : 0); }
int PhrasePicker::分類列() const { return 編集中() ? 2 : 1; }

QString PhrasePicker::セル(int row, int col) const {
  if (row < 0 || row >= MSFlexGrid1->Rows() || col < 0 || col >= MSFlexGrid1->Cols()) return {};
  return MSFlexGrid1->TextMatrix(row, col);
}

void PhrasePicker::列幅設定() {
  const bool 分類 = 源_ && 源_->分類付き;
  const bool 編集 = 編集中();
  FlexGrid* g = MSFlexGrid1;
  g->setCols(1 + (編集 ? 1 : 0) + (分類 ? 1 : 0) + 1);
  g->setColWidth(0, 500);
  int c = 1;
  if (編集) g->setColWidth(c++, 500);
  if (分類) g->setColWidth(c++, 1000);
  g->setColWidth(c, 分類 ? 2200 : 2500);
}

void PhrasePicker::レコードセット作成(const QString& 区分, const QString& 対象, const QString& 抽出条件) {
  const auto 源 = 前使用語句::語句源検索(区分, 対象);
  if (!源) return;
  源_ = 源;
  列幅設定();
  const 前使用語句::文 s = 前使用語句::一覧文(*源, 編集中(), 抽出条件);
  QStringList 見出し;
  if (編集中()) 見出し << QStringLiteral("表示");
  if (源->分類付き) 見出し << 分類1見出し;
  見出し << 源->対象;
  db::Query q(共通接続, s.sql, s.値);
  件数_ = MSFlexGrid1->fill(q, 見出し, true);
  Lbl商品総数->setText(QString::number(件数_));
  if (件数_ > 0) {
    beep::鳴らす();
    return;
  }
  // The empty result: the heading and one blank row.
  MSFlexGrid1->setCols(編集中() ? 3 : 2);
  MSFlexGrid1->setCurrent(1, 1);
}

void PhrasePicker::グリッドへ番号設定() {
  FlexGrid* g = MSFlexGrid1;
  g->setTextMatrix(0, 0, QStringLiteral(" 番号"));
  for (int r = 1; r < g->Rows(); ++r) g->setTextMatrix(r, 0, QString::number(r));
  g->setCurrent(1, 1);
  g->setCellBackColor(1, 1, 赤);
  g->update();
}

void PhrasePicker::グリッド非表示箇所着色() {
  FlexGrid* g = MSFlexGrid1;
  const int 末 = std::min(語句列(), g->Cols() - 1);
  for (int r = 1; r < g->Rows(); ++r) {
    g->setCellBackColor(r, 1, 白);
    if (前使用語句::非表示印(g->TextMatrix(r, 1)))
      for (int c = 1; c <= 末; ++c) g->setCellBackColor(r, c, 灰);
  }
}

void PhrasePicker::表示有無書換え(const QString& 語句, int16_t 表示, const QString& 分類ID) {
  if (源_) 前使用語句::表示有無書換え(*源_, 語句, 表示, 分類ID);
}

void PhrasePicker::一覧再作成() {
  MSFlexGrid1->setRedraw(false);
  レコードセット作成(源_->区分, 源_->対象, 抽出条件_);
  グリッドへ番号設定();
  if (編集中()) グリッド非表示箇所着色();
  MSFlexGrid1->setRedraw(true);
}

void PhrasePicker::活性化() {
  if (MSFlexGrid1->Rows() > 1) MSFlexGrid1->setCurrent(1, 1);
  MSFlexGrid1->setFocus();
}

void PhrasePicker::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (e->spontaneous()) return;
  setProperty("HelpContextID", ヘルプ番号);
  活性化();
}

void PhrasePicker::決定() {
  if (編集中()) return;
  const int r = MSFlexGrid1->Row();
  if (r < 1) return;
  選択語句_ = セル(r, 語句列());
  if (源_->分類付き) 選択分類名_ = セル(r, 分類列());
  accept();
}

void PhrasePicker::キャンセル() {
  選択語句_.clear();
  選択分類名_.clear();
  reject();
}

void PhrasePicker::条件設定() {
  SearchConditionDialog& d = SearchConditionDialog::実体();
  // Its frame is known only once the native window exists.
  d.winId();
  const QRect 枠 = frameGeometry();
  d.move(枠.left() + (枠.width() - d.frameGeometry().width()) / 2, 枠.top() + Com条件設定->y() + Com条件設定->height());
  d.Option1->setText(源_->対象);
  int 列番号 = 2;
  const QString 答え = d.fun_MSG(源_->区分, 列番号);
  // A typed "キャンセル" reads as the cancel button's answer.
  if (答え != キャンセル文) {
    抽出条件_ = 答え;
    一覧再作成();
  }
  活性化();
}

void PhrasePicker::並替え(bool 昇順) {
  FlexGrid* g = MSFlexGrid1;
  if (!編集中() && g->Row() >= 1) g->setCellBackColor(g->Row(), g->Col(), 白);
  g->Sort(昇順 ? FlexGrid::GenericAscending : FlexGrid::GenericDescending, g->Col());
}

void PhrasePicker::編集切替() {
  FlexGrid* g = MSFlexGrid1;
  g->setRedraw(false);
  if (g->Row() >= 1) g->setCellBackColor(g->Row(), g->Col(), 白);
  レコードセット作成(源_->区分, 源_->対象, 抽出条件_);
  グリッドへ番号設定();
  const bool 編集 = 編集中();
  for (QPushButton* b : {Com決定, Com表示停止, Com書換え}) b->setVisible(!編集);
  if (編集) グリッド非表示箇所着色();
  g->setCurrent(1, 1);
  g->setRedraw(true);
  g->setFocus();
}

void PhrasePicker::表示切替(bool Enterで) {
  FlexGrid* g = MSFlexGrid1;
  const int r = g->Row();
  // The blank row of an empty list holds no phrase to store a flag for.
  if (r < 1 || 件数_ == 0) return;
  const QString 今 = g->TextMatrix(r, 1);
  const int16_t 新 = Enterで ? (今 == QStringLiteral("0") ? 1 : 0) : (今 == QStringLiteral("1") ? 0 : 1);
  g->setTextMatrix(r, 1, QString::number(新));
  const int 末 = std::min(語句列(), g->Cols() - 1);
  for (int c = 1; c <= 末; ++c) g->setCellBackColor(r, c, 新 == 1 ? 白 : 灰);
  const QString 分類ID = 源_->分類付き ? FUN分類1ID取得(セル(r, 分類列())) : QString();
  表示有無書換え(セル(r, 語句列()), 新, 分類ID);
}

void PhrasePicker::表示停止() {
  const int r = MSFlexGrid1->Row();
  const QString 語句 = セル(r, 語句列());
  if (r < 1 || 半角空白除去(語句).isEmpty()) {
    beep::鳴らす();
    return;
  }
  const QString 分類ID = 源_->分類付き ? FUN分類1ID取得(セル(r, 分類列())) : QString();
  const QString 文 = "[ " + 語句 + QStringLiteral(" ] を　一覧表示を停止します\n\n") +
                    QStringLiteral("  ( 停止すれば 今後は 表示されません )\n\n") +
                    QStringLiteral("   表示停止にしますか ?");
  if (msgbox::MsgBox(文, msgbox::vbYesNo + msgbox::vbInformation) != msgbox::vbYes) return;
  表示有無書換え(語句, 0, 分類ID);
  レコードセット作成(源_->区分, 源_->対象, 抽出条件_);
  グリッドへ番号設定();
}

void PhrasePicker::表示反転() {
  Check表示編集->setChecked(false);
  if (保留_.有り()) return;
  const QString 文 = QStringLiteral("現在表示されている語句は 表示停止に\r\r") +
                    QStringLiteral("現在表示されていない語句は 表示にと\r\r") +
                    QStringLiteral("表示停止が　反転されます\r\r") + QStringLiteral("よろしいですか ?");
  if (msgbox::MsgBox(文, msgbox::vbYesNo + msgbox::vbInformation) != msgbox::vbYes) return;
  前使用語句::表示全反転(*源_);
  レコードセット作成(源_->区分, 源_->対象, 抽出条件_);
  グリッドへ番号設定();
  Com表示反転->hide();
}

void PhrasePicker::書換え開始() {
  const int r = MSFlexGrid1->Row();
  const QString 語句 = セル(r, 語句列());
  if (r < 1 || 半角空白除去(語句).isEmpty()) {
    beep::鳴らす();
    return;
  }
  Lbl書換え前->setText(語句);
  Txt書換え語句->setText(語句);
  Label5->setText("今まで " + 源_->対象 + QStringLiteral("欄で 書込み登録した　旧語句は　全て　新語句に書き換わります"));
  Frm語句書換->show();
  Frm語句書換->raise();
  Frm_0->hide();
  Txt書換え語句->setFocus();
}

void PhrasePicker::書換え確認() {
  const QString 旧 = Lbl書換え前->text();
  const QString 新 = Txt書換え語句->text();
  const QString 文 = "[ " + 旧 + " ] を [ " + 新 + QStringLiteral(" ] に 書替えします\r\r\r") + 源_->区分 + "の " +
                    源_->対象 + QStringLiteral("で　今まで書込み登録した　[ ") + 旧 + " ]は \r" +
                    QStringLiteral("すべて [ ") + 新 + QStringLiteral(" ] に 替わります");
  if (msgbox::MsgBox(文, msgbox::vbYesNo + msgbox::vbInformation) != msgbox::vbYes) {
    Txt書換え語句->setFocus();
    return;
  }
  前使用語句::語句書換え(*源_, 旧, 新);
  レコードセット作成(源_->区分, 源_->対象, 抽出条件_);
  グリッドへ番号設定();
  書換え終了();
}

void PhrasePicker::書換え終了() {
  Frm語句書換->hide();
  Frm_0->show();
  MSFlexGrid1->setFocus();
}

void PhrasePicker::升目に入る(int row, int col) {
  if (編集中() || MSFlexGrid1->MouseRow() < 1) return;
  MSFlexGrid1->setCellBackColor(row, col, 赤);
}

void PhrasePicker::升目を出る(int row, int col) {
  if (編集中() || MSFlexGrid1->MouseRow() < 1) return;
  MSFlexGrid1->setCellBackColor(row, col, 白);
}

void PhrasePicker::マウス押下(Qt::MouseButton button, int row, int col) {
  // The heading and the space below the rows: the grid moved nothing, so the
  // previous current row stands.
  if (row < 1 || row >= MSFlexGrid1->Rows()) return;
  if (編集中()) {
    if (button != Qt::LeftButton) MSFlexGrid1->setCurrent(row, col >= 1 ? col : 1);
    Label1->setText(QString::number(row));
    表示切替(false);
    return;
  }
  if (button == Qt::LeftButton)
    Label1->setText(QString::number(row));
  else if (button == Qt::RightButton)
    条件設定();
}

void PhrasePicker::キー押下(int key) {
  if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
  if (編集中())
    表示切替(true);
  else
    決定();
}

bool PhrasePicker::eventFilter(QObject* o, QEvent* e) {
  if (o == Txt書換え語句 && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      守る([this] { 書換え確認(); });
      return true;
    }
  } else if (o == MSFlexGrid1->table() && e->type() == QEvent::KeyRelease) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) Label1->setText(QString::number(MSFlexGrid1->Row()));
  } else if ((o == Option並替昇順 || o == Option並替降順) && e->type() == QEvent::MouseButtonPress) {
    守る([&] { 並替え(o == Option並替昇順); });
  }
  return QDialog::eventFilter(o, e);
}

void PhrasePicker::keyPressEvent(QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Escape:
      // The キャンセル that can be seen: the rewrite panel's while it is open.
      (Frm語句書換->isVisible() ? Com語句書換キャンセル : Comキャンセル)->click();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      QWidget* f = QApplication::focusWidget();
      if (!f || f == this)
        守る([this] { 決定(); });
      else if (auto* b = qobject_cast<QPushButton*>(f); b && b->isEnabled())
        b->click();
      return;
    }
    default:
      QDialog::keyPressEvent(e);
  }
}

void PhrasePicker::mouseDoubleClickEvent(QMouseEvent* e) {
  e->accept();
  // Only the window's own background: presses on labels and frames come
  // here too.
  if (childAt(e->position().toPoint())) return;
  守る([this] {
    Check表示編集->setChecked(false);
    if (保留_.有り()) return;
    Com表示反転->show();
  });
}
