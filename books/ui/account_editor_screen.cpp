/*
 * Shows the chart of accounts as a table of edit boxes and stores each change when the focus
 * leaves a box. Array position, the "index" property and the table row are the same number;
 * element 0 is a hidden template. On FocusIn, eventFilter lets 受取 save the old content and mark
 * the row; on FocusOut, 離脱 checks the new content, then registers it or puts the old one back.
 * 点検中_ mutes both while a check or the closing itself moves the focus. Adding or deleting an
 * account rebuilds all rows, since their number is fixed when they are created.
 */
#include "books/ui/account_editor_screen.h"

#include <algorithm>

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>

#include "books/account_code_change.h"
#include "books/chart_of_accounts.h"
#include "books/ui/account_ui_parts.h"
#include "books/ui/new_account_screen.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/box_events.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "platform/db.h"
#include "platform/screen.h"
#include "platform/ui/entry_select.h"
#include "platform/ui/fonts.h"
#include "platform/ui/wheel_scroll.h"

using namespace control_array;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace 科目画面部品;
using screen_font::字体;

namespace {

const QColor 地 = QColor(192, 255, 192);
const QColor 釦色 = QColor(255, 192, 128);
const QColor 固定色 = QColor(255, 255, 224);
const QColor 桃色 = QColor(255, 192, 192);
constexpr double 見出し幅[] = {900, 1245, 1590, 1395, 1650, 1905};
constexpr double 見出し左[] = {150, 1020, 2265, 3810, 5205, 6840};

QPushButton* 色付きボタン(QWidget* 親, const char* 名, const QString& 文, const QRectF& g) {
  auto* b = ボタン(親, 名, 文, g);
  背景設定(b, 釦色);
  return b;
}

QLabel* 升(QWidget* 親, const char* 名) {
  auto* l = new QLabel(親);
  l->setObjectName(QString::fromUtf8(名));
  l->setFrameShape(QFrame::Box);
  l->setFont(字体(9.75));
  背景(l, Qt::white);
  return l;
}

QLineEdit* 箱(QWidget* 親, const char* 名) {
  auto* e = new QLineEdit(親);
  e->setObjectName(QString::fromUtf8(名));
  e->setFont(字体(11.25));
  地色(e, Qt::white);
  return e;
}

// Lock and colour change together. The read-only flag also steers the keyboard: the focus searches
// and Enter pass over locked boxes by it.
void 錠(QLineEdit* e, bool 閉) {
  e->setReadOnly(閉);
  地色(e, 閉 ? 固定色 : QColor(Qt::white));
}

}  // namespace

AccountEditorScreen::AccountEditorScreen(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("補_勘定科目編集"));
  setWindowTitle(QStringLiteral("勘定科目の追加・変更・削除"));
  setProperty("HelpContextID", 64);
  背景(this, 地);
  resize(screen::twipsToPixelsX(11025), screen::twipsToPixelsY(7815));

  auto* 題 = ラベル(this, "Label1", QStringLiteral("勘定科目の登録・変更"), QRectF(120, 105, 3810, 390));
  題->setFont(字体(18));
  背景(題, QColor(224, 255, 224));
  auto* 注 = ラベル(this, "Label3",
                    QStringLiteral("<span style='color:red;font-weight:bold;font-size:9pt'>簿記の苦手な方へ </span>"
                                   "<span style='color:blue'>勘定科目の変更は慎重に行って下さい。"
                                   "無闇に変更しますと後々大変になります</span>"),
                    QRectF(4125, 120, 4875, 405));
  注->setWordWrap(true);
  const char* 見出し[] = {"大区分", "中区分", "小区分", "科目コード", "科目かな名", "科目名"};
  for (int i = 0; i < 6; ++i) {
    auto* h = ラベル(this, nullptr, QString::fromUtf8(見出し[i]), QRectF(見出し左[i], 585, 見出し幅[i], 240));
    h->setAlignment(Qt::AlignCenter);
    h->setFrameShape(QFrame::Box);
  }

  Picture2 = new QWidget(this);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  背景(Picture2, QColor(255, 255, 192));
  配置(Picture2, {105, 810, 8925, 6735});
  Picture1 = new QWidget(Picture2);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  背景(Picture1, Qt::white);
  配置(Picture1, {0, 0, 8655, 行高_});
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName(QStringLiteral("VScroll1"));
  配置(VScroll1, {8760, 840, 270, 6705});
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 上端設定(Picture1, -v); });
  wheel_scroll::棒に渡す(Picture2, VScroll1);

  Frm操作枠 = new QFrame(this);
  Frm操作枠->setObjectName(QStringLiteral("Frm操作枠"));
  Frm操作枠->setFrameShape(QFrame::Box);
  配置(Frm操作枠, {9120, -45, 1875, 7545});
  Lbl科目コード控え = ラベル(Frm操作枠, "Lbl科目コード控え", {}, QRectF(180, 210, 1200, 300));
  Lbl科目コード控え->setAlignment(Qt::AlignCenter);
  色設定(Lbl科目コード控え, QPalette::WindowText, QColor(0, 128, 0));
  Com追加 = 色付きボタン(Frm操作枠, "Com追加", QStringLiteral("新規追加"), QRectF(210, 975, 1260, 360));
  Com削除 = 色付きボタン(Frm操作枠, "Com削除", QStringLiteral("削除"), QRectF(180, 1905, 1260, 360));
  Com削除->setToolTip(QStringLiteral("上記 登録枠に 表示中の 科目を 削除します"));
  Com科目一覧 = 色付きボタン(Frm操作枠, "Com科目一覧", QStringLiteral("科目一覧"), QRectF(195, 2865, 1260, 285));
  Com科目一覧->setToolTip(QStringLiteral("一覧表を 出力します"));
  Comキャンセル = 色付きボタン(Frm操作枠, "Comキャンセル", QStringLiteral("閉じる"), QRectF(180, 3615, 1260, 360));
  Lbl科目数MSG = ラベル(Frm操作枠, "Lbl科目数MSG", QStringLiteral("登録科目数"), QRectF(435, 4365, 1200, 195));
  Lbl科目数 = ラベル(Frm操作枠, "Lbl科目数", {}, QRectF(360, 4560, 1000, 300));
  Lbl科目数->setAlignment(Qt::AlignCenter);
  connect(Com追加, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 追加(); }); });
  connect(Com削除, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 削除(); }); });
  connect(Com科目一覧, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { 科目一覧(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);

  // The templates, element 0 of each array.
  Label大区分.push_back(升(Picture1, "Label大区分"));
  Label中区分.push_back(升(Picture1, "Label中区分"));
  Label小区分.push_back(升(Picture1, "Label小区分"));
  Txt科目コード.push_back(箱(Picture1, "Txt科目コード"));
  Txt科目カナ名.push_back(箱(Picture1, "Txt科目カナ名"));
  Txt科目名.push_back(箱(Picture1, "Txt科目名"));

  フォーム位置復元(this, 11150, 7500);
  ::勘定科目区分用データ(区分コード_, 大区分_, 中区分_, 小区分_);
  // The order matters: 科目一覧セット writes only into rows that already exist, and it takes the class
  // names from the lists loaded just before.
  コントロール配列作成();
  科目一覧セット();
  Lbl科目コード控え->clear();
  Lbl科目数->setText(QString::number(FUN科目数()));
}

// The leading :: selects the free function; the bare name would call this member again without
// end.
void AccountEditorScreen::勘定科目区分用データ(QStringList& a, QStringList& b, QStringList& c, QStringList& d) const {
  ::勘定科目区分用データ(a, b, c, d);
}
// The search starts at 1 because entry 0 belongs to no class. An unknown prefix gives -1, and the
// caller then leaves the class cells blank.
int AccountEditorScreen::fun科目コード左2桁区分位置(const QString& 左2桁) const {
  for (int i = 1; i < 区分コード_.size(); ++i)
    if (区分コード_[i] == 左2桁) return i;
  return -1;
}
int AccountEditorScreen::Fun同科目有無点検(const QString& 科目ID, QString& 科目名) const {
  return ::Fun同科目有無点検(科目ID, 科目名);
}
int AccountEditorScreen::FUN固定科目点検(const QString& 科目ID) const { return ::FUN固定科目点検(科目ID); }
int AccountEditorScreen::FUN科目数() const { return ::FUN科目数(); }

void AccountEditorScreen::コントロール配列作成() {
  QWidget* 原型[6] = {Label大区分[0], Label中区分[0], Label小区分[0], Txt科目コード[0], Txt科目カナ名[0], Txt科目名[0]};
  行高_ = 345;
  double 左[6];
  for (int j = 0; j < 6; ++j) {
    // Columns overlap a little more at each step: the left edges come out as 0, 895, 2130, 3705,
    // 5080 and 6705, so the last column ends at 8610, inside the panel's 8655.
    左[j] = j == 0 ? 0 : 左[j - 1] + 見出し幅[j - 1] - 5 * j;
    原型[j]->hide();
    配置(原型[j], {左[j], -行高_, 見出し幅[j], 行高_});
  }
  const int N = FUN科目数();
  for (int k = 1; k <= N; ++k) {
    QLabel* l[3] = {升(Picture1, "Label大区分"), 升(Picture1, "Label中区分"), 升(Picture1, "Label小区分")};
    QLineEdit* t[3] = {箱(Picture1, "Txt科目コード"), 箱(Picture1, "Txt科目カナ名"), 箱(Picture1, "Txt科目名")};
    const double 上 = (k - 1) * 行高_;
    for (int j = 0; j < 3; ++j) {
      l[j]->setProperty("index", k);
      // Class cells are a tenth taller than the row and reach into the next one, which covers the
      // overhang because later rows are raised above earlier ones.
      配置(l[j], {左[j], 上, 見出し幅[j], 1.1 * 行高_});
      t[j]->setProperty("index", k);
      配置(t[j], {左[j + 3], 上, 見出し幅[j + 3], 行高_});
      t[j]->installEventFilter(this);
    }
    // A code typed into the code box replaces the one it shows.
    entry_select::入ると全選択(t[0]);
    Label大区分.push_back(l[0]);
    Label中区分.push_back(l[1]);
    Label小区分.push_back(l[2]);
    Txt科目コード.push_back(t[0]);
    Txt科目カナ名.push_back(t[1]);
    Txt科目名.push_back(t[2]);
    for (QWidget* w : {(QWidget*)l[0], (QWidget*)l[1], (QWidget*)l[2], (QWidget*)t[0], (QWidget*)t[1], (QWidget*)t[2]}) {
      w->raise();
      // Widgets added to a parent that is already visible stay hidden until shown, which is the
      // case when the rows are rebuilt.
      w->show();
    }
  }
  // One spare row of height is kept below the last account.
  高さ設定(Picture1, (N + 1) * 行高_);
  // By whole rows, as the other lists move: a notch of the wheel as many
  // rows as there, a click in the track the rows in view.
  VScroll1->setSingleStep(int(std::lround(行高_)));
  // A rebuilt list starts at the top again; the change of value also moves Picture1 back.
  VScroll1->setValue(0);
  巻取り範囲();
}

// Must run after either panel changes height. With 100 accounts Picture1 is 34845 high, so a
// viewport of 6735 gives a maximum of 28110; 19 whole rows fit, which makes a page step of 6555. A
// viewport lower than one row still pages by one.
void AccountEditorScreen::巻取り範囲() {
  const double 余り = 配置値(Picture1).height() - 配置値(Picture2).height();
  VScroll1->setRange(0, 余り > 0 ? int(std::lround(余り)) : 0);
  const double 行 = std::max(1.0, std::floor(配置値(Picture2).height() / 行高_));
  VScroll1->setPageStep(int(std::lround(行 * 行高_)));
}

// Deletes every row but the templates, so that コントロール配列作成 can append from index 1 again.
void AccountEditorScreen::行削除() {
  for (auto* v : {&Label大区分, &Label中区分, &Label小区分}) {
    for (size_t i = 1; i < v->size(); ++i) delete (*v)[i];
    v->resize(1);
  }
  for (auto* v : {&Txt科目コード, &Txt科目カナ名, &Txt科目名}) {
    // The filter comes off before the delete, because destroying a box that has the focus can
    // still send a FocusOut, and that would start a check on a half-removed row.
    for (size_t i = 1; i < v->size(); ++i) {
      (*v)[i]->removeEventFilter(this);
      delete (*v)[i];
    }
    v->resize(1);
  }
  // Row 0 matches no real row, so 離脱 ignores code boxes until one has been entered again.
  控え行_ = 0;
  // These pointers are compared with boxes later; a new box could be created at the address of a
  // deleted one.
  受取箱_ = 転送元_ = nullptr;
}

void AccountEditorScreen::再構築() {
  行削除();
  コントロール配列作成();
  科目一覧セット();
}

// Rewrites the existing rows from the table in code order, without creating any; accounts beyond
// the last row are not shown. The first two digits select the class, so "1111" looks up "11". Also
// used after a renumbering, when accounts may change places.
void AccountEditorScreen::科目一覧セット() {
  int k = 0;
  db::Query q(共通接続, "SELECT 科目ID, 科目カナ名, 科目名 FROM MT_勘定科目 ORDER BY 科目ID");
  while (q.next() && k < 行数()) {
    ++k;
    const QString id = q.text(0);
    const int i = fun科目コード左2桁区分位置(id.left(2));
    Label大区分[k]->setText(i > 0 ? 大区分_[i] : QString());
    Label中区分[k]->setText(i > 0 ? 中区分_[i] : QString());
    Label小区分[k]->setText(i > 0 ? 小区分_[i] : QString());
    Txt科目コード[k]->setText(id);
    Txt科目カナ名[k]->setText(q.text(1));
    Txt科目名[k]->setText(q.text(2));
  }
  // Comes last because colours and locks are derived from the codes just written.
  各枠の着色(k);
}

// Each row is first reset to white and unlocked, since it may now hold a different account than
// before; the locks are then set anew. Codes are compared as text, which agrees with their numeric
// order only while they have the same length.
void AccountEditorScreen::各枠の着色(int n) {
  for (int k = 1; k <= n && k <= 行数(); ++k) {
    for (QLabel* l : {Label大区分[k], Label中区分[k], Label小区分[k]}) 背景(l, Qt::white);
    for (QLineEdit* e : {Txt科目コード[k], Txt科目カナ名[k], Txt科目名[k]}) 錠(e, false);
    const QString c = Txt科目コード[k]->text();
    QColor 区分色;
    if (c < 支払手形科目ID) 区分色 = QColor(240, 255, 255);
    else if (c <= 当期利益科目ID) 区分色 = QColor(208, 255, 255);
    else 区分色 = QColor(192, 255, 224);
    背景(Label中区分[k], 区分色);
    背景(Label小区分[k], 区分色);
    背景(Label大区分[k], c > 当期利益科目ID ? QColor(192, 255, 208) : QColor(128, 255, 255));
    // The name lock is decided separately from the lock on code and kana, so a row may have a
    // fixed name and still accept a new code.
    if (::FUN固定科目点検(c) != 0) 錠(Txt科目名[k], true);
    if (c == QStringLiteral("1111") || c == QStringLiteral("9998") || c == QStringLiteral("9999")) {
      錠(Txt科目コード[k], true);
      錠(Txt科目カナ名[k], true);
    }
  }
}

// Repaints all rows instead of remembering which one was marked. Clearing the label also takes
// away the code that 削除 would act on.
void AccountEditorScreen::行メモ解除() {
  Lbl科目コード控え->clear();
  各枠の着色(行数());
}

// The old mark is removed first, so at most one row is pink. A row number out of range therefore
// only unmarks.
void AccountEditorScreen::行メモ(int 行) {
  行メモ解除();
  if (行 < 1 || 行 > 行数()) return;
  for (QLabel* l : {Label大区分[行], Label中区分[行], Label小区分[行]}) 背景(l, 桃色);
  Lbl科目コード控え->setText(Txt科目コード[行]->text());
}

// Gives the next row below whose box can be edited, or 0 if there is none. The kana column is
// judged by the code box, as 各枠の着色 locks those two together.
int AccountEditorScreen::FUNフォーカスポイント加算処理(int 行, bool 名前列) const {
  const auto& v = 名前列 ? Txt科目名 : Txt科目コード;
  for (int k = 行 + 1; k <= 行数(); ++k)
    if (!v[k]->isReadOnly()) return k;
  return 0;
}

int AccountEditorScreen::FUNフォーカスポイント減算処理(int 行, bool 名前列) const {
  const auto& v = 名前列 ? Txt科目名 : Txt科目コード;
  // The upper bound is capped so that a row number past the end cannot index beyond the array.
  for (int k = std::min(行 - 1, 行数()); k >= 1; --k)
    if (!v[k]->isReadOnly()) return k;
  return 0;
}

QLineEdit* AccountEditorScreen::枠(int 行, 列 c) const {
  if (行 < 1 || 行 > 行数()) return nullptr;
  return c == コード列 ? Txt科目コード[行] : c == かな列 ? Txt科目カナ名[行] : Txt科目名[行];
}

// Finds the row by the property and the column by comparing pointers. 行 and c are meaningful only
// when the result is true.
bool AccountEditorScreen::位置(QObject* o, int& 行, 列& c) const {
  const int k = o->property("index").toInt();
  if (k < 1 || k > 行数()) return false;
  行 = k;
  if (o == Txt科目コード[k]) c = コード列;
  else if (o == Txt科目カナ名[k]) c = かな列;
  else if (o == Txt科目名[k]) c = 名前列;
  else return false;
  return true;
}

// A box got the focus: keep the keyboard within the visible rows, then
// remember what the box held and mark its row. False when the focus was
// sent elsewhere.
bool AccountEditorScreen::受取(QLineEdit* e, int 行, 列 c) {
  入力モード設定(e, c == コード列 ? 入力モード::オフ : c == かな列 ? 入力モード::半角カナ : 入力モード::日本語);
  // The top edge of the row as seen in the viewport; Picture1's own top is negative once the list
  // is scrolled. Scrolled by 690, row 1 stands at -690 and passes the focus to row 2 at -345,
  // which passes it to row 3 at 0. Up to 50 twips cut off at the top are tolerated.
  const double 上 = 配置値(Picture1).top() + (行 - 1) * 行高_;
  const bool 名前 = c == 名前列;
  int 先 = -1;
  if (上 < -50) 先 = FUNフォーカスポイント加算処理(行, 名前);
  else if (上 + 行高_ > 配置値(Picture2).height()) 先 = FUNフォーカスポイント減算処理(行, 名前);
  if (先 >= 0) {
    // Remembered before the focus moves on, so that the FocusOut this causes is not taken for the
    // end of an edit.
    転送元_ = e;
    // 0 means that no editable row lies in that direction; the close button takes the focus
    // instead.
    if (先 == 0) Comキャンセル->setFocus(Qt::OtherFocusReason);
    else 枠(先, c)->setFocus(Qt::OtherFocusReason);
    return false;
  }
  // What is saved here is what 離脱 puts back when a check refuses the new content. Only the code
  // also needs its row, which 離脱 compares before renumbering.
  if (c == コード列) {
    控えコード_ = e->text();
    控え行_ = 行;
  } else if (c == かな列) {
    控えかな_ = e->text();
  } else {
    控え名_ = e->text();
  }
  行メモ(行);
  return true;
}

// Runs with 点検中_ set. When 戻す returns the focus to the box, 受取 therefore does not run again, and
// the saved value remains the one from before the edit.
void AccountEditorScreen::離脱(QLineEdit* e, int 行, 列 c) {
  const QString 科目ID = Txt科目コード[行]->text().trimmed();
  auto 戻す = [e](const QString& 文) {
    e->setText(文);
    e->setFocus(Qt::OtherFocusReason);
  };
  if (c == コード列) {
    // Skips a code box whose content was not saved on entering, for instance after the rows were
    // rebuilt.
    if (行 != 控え行_) return;
    const QString 新 = e->text().trimmed();
    const QString 旧 = 控えコード_;
    if (新 == 旧) return;
    // A result other than 0 refuses the code; the user can also decline in the confirmation that
    // follows. Both put the old code back before anything is registered.
    if (FUN科目コード変更前点検(旧, 新) != 0) return 戻す(旧);
    if (!科目コード変更確認(Txt科目名[行]->text(), 旧, 新)) return 戻す(旧);
    // Renumbered once committed: what follows that fails is told after it.
    確定後失敗 後 = 科目コード変更登録(旧, 新);
    // The old code is replaced by now, so the saved value follows at once, ahead of the display
    // steps that may fail.
    控えコード_ = 新;
    確定後手順(後, QStringLiteral("科目一覧の 再表示"), [this] { 科目一覧セット(); });
    確定後障害表示(this, QStringLiteral("科目コード [ ") + 旧 + QStringLiteral(" ] は [ ") + 新 + QStringLiteral(" ] に 変更しました"), 後);
    return;
  }
  if (c == かな列) {
    // The converted text goes into the box first, so that what is shown, checked and registered is
    // the same. Kana and name are not compared with the saved value, so leaving an unchanged box
    // registers it again.
    const QString t = 科目かな名変換(e->text());
    e->setText(t);
    if (FUNかな名変更前点検(t) != 0) return 戻す(控えかな_);
    科目かな名変更登録(科目ID, t);
    return;
  }
  if (FUN漢字科目名変更前点検(科目ID, e->text()) != 0) return 戻す(控え名_);
  科目漢字名変更登録(科目ID, e->text());
}

// Goes round within the row, code to kana to name to code, and leaves out a locked name. Nothing
// is stored here; moving the focus brings the FocusOut that does it.
void AccountEditorScreen::Enter(int 行, 列 c) {
  if (c == コード列) Txt科目カナ名[行]->setFocus(Qt::OtherFocusReason);
  else if (c == かな列 && !Txt科目名[行]->isReadOnly()) Txt科目名[行]->setFocus(Qt::OtherFocusReason);
  else Txt科目コード[行]->setFocus(Qt::OtherFocusReason);
}

bool AccountEditorScreen::eventFilter(QObject* o, QEvent* e) {
  int 行 = 0;
  列 c = コード列;
  if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut || e->type() == QEvent::KeyPress) &&
      位置(o, 行, c)) {
    auto* box = static_cast<QLineEdit*>(o);
    // Another window coming forward and back is no leaving and entering.
    const bool 窓切替 = box_events::窓切替(e);
    if (e->type() == QEvent::FocusIn) {
      // Coming back from another window to the same box keeps the saved content, so a half-typed
      // entry can still be undone. Arriving at a different box counts as entering it.
      if (!点検中_ && !(窓切替 && box == 受取箱_)) {
        障害表示(this, [&] {
          if (受取(box, 行, c)) 受取箱_ = box;
        });
      }
    } else if (e->type() == QEvent::FocusOut) {
      // This box only passed the focus on and never saved its content, so there is nothing to
      // check.
      if (box == 転送元_) {
        転送元_ = nullptr;
      } else if (!点検中_ && !窓切替) {
        // The check may open a confirmation or move the focus, and the focus events from that must
        // not start a second check.
        点検中_ = true;
        QPointer<AccountEditorScreen> self(this);
        障害表示(this, [&] { 離脱(box, 行, c); });
        if (self) 点検中_ = false;
      }
    } else {
      const int k = static_cast<QKeyEvent*>(e)->key();
      if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        障害表示(this, [&] { Enter(行, c); });
        // Swallowed here, as Enter would otherwise reach the dialog and press its default button.
        return true;
      }
    }
  }
  return QDialog::eventFilter(o, e);
}

void AccountEditorScreen::追加() {
  行メモ解除();
  // Comparing the counts before and after tells whether accounts were added, whatever way the
  // dialog was closed.
  const int 前 = FUN科目数();
  {
    NewAccountScreen d(this);
    const QPointF 釦 = 配置値(Com追加).topLeft(), 枠左 = 配置値(Frm操作枠).topLeft();
    const double 上 = 釦.y() + 配置値(Com追加).height() + 300;
    // Places the dialog's right edge 100 twips beyond that of the button: with the frame at 9120
    // that is 9120 + 210 + 1260 + 100 = 10690.
    const double 左 = 枠左.x() + 釦.x() + 配置値(Com追加).width() - screen::pixelsToTwipsX(d.width()) + 100;
    d.move(geometry().left() + screen::twipsToPixelsX(左), geometry().top() + screen::twipsToPixelsY(上));
    d.exec();
  }
  const int 後 = FUN科目数();
  if (後 > 前) 再構築();
  Lbl科目数->setText(QString::number(後));
}

// The account comes from the label that 行メモ filled, because pressing the button takes the focus
// away from the row. If the deletion does not go through, the mark stays.
void AccountEditorScreen::削除() {
  const int 前 = FUN科目数();
  const QString 科目ID = Lbl科目コード控え->text().trimmed();
  if (科目削除(科目ID)) 行メモ解除();
  const int 後 = FUN科目数();
  if (後 < 前) 再構築();
  Lbl科目数->setText(QString::number(後));
}

void AccountEditorScreen::科目一覧() {
  行メモ解除();
  // A dialog with WA_DeleteOnClose is gone when exec returns, and the QPointer is then null; one
  // without it is deleted here.
  QPointer<QWidget> w = screen_registry::作成(QStringLiteral("補_勘定科目一覧"), this);
  if (auto* d = qobject_cast<QDialog*>(w.data())) d->exec();
  if (w && !w->testAttribute(Qt::WA_DeleteOnClose)) delete w.data();
}

// The list takes the window height less 1500 twips, so 7815 gives 6315, and keeps its size in a
// window too low for that. The button frame stays at the right edge in either case.
void AccountEditorScreen::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  const double 高 = screen::pixelsToTwipsY(height());
  if (高 > 1500) {
    高さ設定(Picture2, 高 - 1500);
    高さ設定(VScroll1, 高 - 1500);
    巻取り範囲();
  }
  const QRectF 枠 = 配置値(Frm操作枠);
  配置(Frm操作枠, {screen::pixelsToTwipsX(width()) - 枠.width(), 枠.top(), 枠.width(), 高});
}

void AccountEditorScreen::done(int r) {
  // Hiding the dialog takes the focus from the current box, and without the flag that would start
  // a check during closing. Text still being typed when Escape is pressed is therefore not stored.
  点検中_ = true;  // closing is no leaving of a box
  フォーム位置保存(this);
  QDialog::done(r);
  点検中_ = false;
}
