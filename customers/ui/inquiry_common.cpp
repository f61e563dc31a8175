/*
 * Drives the inquiry windows that list goods or purchases per customer, with free helpers first
 * and the shared window class PerCustomerList after them. An extraction is only remembered by 抽出,
 * as a statement for the screen and a closure that fills the shared table TEMP_抽出済みデータ. 出力実行 then
 * reads the statement page by page into sixty rows of reused labels, or has the table filled and
 * prints from it. The table holds the result of whichever window filled it last, so 自分の結果へ has to
 * run before the table is printed, saved or exported. Keyboard, focus and date-button events of
 * the conditions panel all pass through one event filter, 条件欄の入力.
 */
#include "customers/ui/inquiry_common.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/text_helpers.h"
#include "common/ui/date_entry_dialog.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/widget_parts.h"
#include "common/ui/screen_registry.h"
#include "common/ui/window_placement_ui.h"
#include "common/ui/input_mode.h"
#include "customers/inquiries.h"
#include "customers/purchase_inquiries.h"
#include "customers/saved_lists.h"
#include "masters/ui/master_picker.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "platform/ui/wheel_scroll.h"
#include "reports/ui/export_folder_dialog.h"

using namespace msgbox;
using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;

namespace 問合せ画面 {

namespace {

// The number a text begins with, as a plain numeric reading takes it: a
// thousands comma ends it.
double 先頭数値(const QString& t) {
  // Only the leading number is captured, so "1,500" gives 1, "12.5kg" gives 12.5, and a text that
  // starts with anything else gives 0.
  static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
  const auto m = re.match(t);
  return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

}  // namespace

// The three boxes of one row share an object name and are told apart by the "index" property. They
// are editable so that a condition can be typed, or left blank to mean none.
QComboBox* 条件選択箱(QWidget* 親, const char* 名, int i, const QRect& r) {
  auto* c = 部品作り::部品(親, 名, new QComboBox);
  c->setProperty("index", i);
  c->setEditable(true);
  c->setGeometry(r);
  c->setToolTip(QStringLiteral("条件1 から 条件3までの どれかに 合致すると 抽出します"));
  return c;
}

// Returns the panel hidden, with its widgets collected in one struct for the caller to copy. The
// labels 品種名 and メーカー名 are left blank here because their headings are set later, in つなぐ.
条件欄部品 条件欄作成(QWidget* 画面, const QString& 未登録説明) {
  条件欄部品 k;
  k.枠 = 部品(画面, "Frm条件設定ワク", new QGroupBox(QStringLiteral("抽出条件設定枠")));
  k.枠->setGeometry(twips(500, 1000, 9000, 5200));
  k.枠->setAutoFillBackground(true);
  QWidget* F = k.枠;
  ラベル(F, "Lbl条件1名", "条件１", twips(1400, 250, 2000, 250));
  ラベル(F, "Lbl条件2名", "条件２", twips(3600, 250, 2000, 250));
  ラベル(F, "Lbl条件3名", "条件３", twips(5800, 250, 2000, 250));
  ラベル(F, "Lbl客層", "客  層", twips(120, 550, 1200, 300));
  ラベル(F, "Lbl住所名", "地  区", twips(120, 950, 1200, 300));
  k.品種名 = ラベル(F, "Lbl品種", {}, twips(120, 1350, 1200, 300));
  k.メーカー名 = ラベル(F, "Lblメーカー名", {}, twips(120, 1750, 1200, 300));
  for (int i = 0; i < 3; ++i) {
    // Columns start at 1400, 3600 and 5800 twips, which lines the boxes up under the three
    // headings above.
    const int x = 1400 + i * 2200;
    k.客層[i] = 条件選択箱(F, "Comb客層", i, twips(x, 520, 2100, 330));
    k.地区[i] = 条件選択箱(F, "Comb地区", i, twips(x, 920, 2100, 330));
    k.品種[i] = 条件選択箱(F, "Comb品種", i, twips(x, 1320, 2100, 330));
    k.メーカー[i] = 条件選択箱(F, "Combメーカー名", i, twips(x, 1720, 2100, 330));
  }
  ラベル(F, "Lbl型式", "品  名", twips(120, 2150, 1200, 300));
  k.型式 = 部品(F, "Txt型式", new QLineEdit);
  k.型式->setGeometry(twips(1400, 2120, 2100, 330));
  k.型式->setToolTip(QStringLiteral("* + 品名の 場合は 含まれる文字が 有れば 抽出されます"));
  ラベル(F, "Lbl年月日", "年月日", twips(120, 2550, 1200, 300));
  ラベル(F, "Label1", "条件１  から   条件2 間", twips(5900, 2550, 2600, 300));
  ラベル(F, "Lbl金額", "金  額", twips(120, 2950, 1200, 300));
  ラベル(F, "Label2", "条件１  から    条件2 間", twips(5900, 2950, 2600, 300));
  // Dates and amounts have two fields, not three: they are the two ends of a range, standing in
  // the columns of 条件1 and 条件2.
  for (int i = 0; i < 2; ++i) {
    k.年月日[i] = 部品(F, "Txt年月日", new QLineEdit);
    k.年月日[i]->setProperty("index", i);
    k.年月日[i]->setGeometry(twips(1400 + i * 2200, 2520, 2100, 330));
    k.年月日[i]->setToolTip(QStringLiteral("条件１ と 条件２の 間に 当てはまると 抽出されます"));
    k.金額[i] = 部品(F, "Txt金額", new QLineEdit);
    k.金額[i]->setProperty("index", i);
    k.金額[i]->setGeometry(twips(1400 + i * 2200, 2920, 2100, 330));
    k.金額[i]->setToolTip(QStringLiteral("条件１ と 条件２の 間に 当てはまると 抽出されます"));
    for (QLineEdit* e : {k.年月日[i], k.金額[i]}) 入力モード設定(e, 入力モード::オフ);
  }
  // One button serves both date fields. It waits hidden at the corner until 条件欄の入力 moves it onto
  // the field that gains focus. It must not take focus itself, or the field's FocusOut would hide
  // it before the press arrives.
  k.日付入力 = ボタン(F, "Com日付入力", "日付入力", twips(0, 0, 800, 330));
  k.日付入力->setFocusPolicy(Qt::NoFocus);
  k.日付入力->hide();
  k.未登録 = 部品(F, "Check未登録出力", new QCheckBox(QStringLiteral("未登録者は出力しない")));
  k.未登録->setGeometry(twips(1400, 3400, 3000, 300));
  k.未登録->setToolTip(未登録説明);
  k.クリアー = ボタン(F, "Com条件クリアー", "条件ｸﾘｱｰ", twips(1400, 4200, 1500, 450), "全ての条件データを無くします");
  k.完了 = ボタン(F, "Com条件設定完了", "設定完了", twips(4800, 4200, 1500, 450),
            "条件設定完了後 押下で 条件に 応じたデータが 抽出されます");
  k.取消 = ボタン(F, "Com条件設定キャンセル", "キャンセル", twips(6500, 4200, 1500, 450));
  k.枠->hide();
  return k;
}

// Fills the four rows of boxes from the database. Each entry begins with its code, because 条件読み
// takes the condition back from the first four characters of the box's text.
void 条件選択肢作成(const std::array<QComboBox*, 3>& 客層箱, const std::array<QComboBox*, 3>& 地区箱,
                 const std::array<QComboBox*, 3>& 品種箱, const std::array<QComboBox*, 3>& メーカー箱) {
  QStringList 客層, 地区, 品種, 分類2;
  {
    db::Query q(共通接続, QStringLiteral("SELECT DISTINCT 客層 FROM MT_顧客台帳 WHERE 客層 IS NOT NULL ORDER BY 客層"));
    while (q.next()) 客層 << q.text(0);
  }
  {
    // Sorted as numbers, so that area 10 comes after 9 and not after 1.
    db::Query q(共通接続, QStringLiteral("SELECT 地区ID, 地区名 FROM 地区TBL ORDER BY CAST(地区ID AS INTEGER)"));
    while (q.next()) {
      const QString 名 = q.text(1);
      const int b = 名.indexOf(u' ');
      // Where the name contains a blank, only the part from the first blank on is shown; a name
      // without one is shown whole.
      const QString 後 = 名.isEmpty() ? QString() : b < 0 ? 名 : 名.mid(b);
      // Four blanks after the code keep the name out of the first four characters: code 12 becomes
      // "12" plus blanks, and reading it back and trimming gives 12 again.
      地区 << q.text(0).left(4) + QStringLiteral("    ") + 後;
    }
  }
  {
    db::Query q(共通接続, QStringLiteral("SELECT 分類1ID, 分類1名 FROM MT_分類1 ORDER BY 分類1ID"));
    while (q.next()) 品種 << q.text(0) + QStringLiteral(" ") + q.text(1);
  }
  {
    db::Query q(共通接続, QStringLiteral("SELECT 分類2ID, 分類2名 FROM MT_分類2 ORDER BY 分類2ID"));
    while (q.next()) 分類2 << q.text(0) + QStringLiteral(" ") + q.text(1);
  }
  for (int i = 0; i < 3; ++i) {
    for (auto [c, l] : {std::pair{客層箱[i], &客層}, std::pair{地区箱[i], &地区}, std::pair{品種箱[i], &品種},
                        std::pair{メーカー箱[i], &分類2}}) {
      c->clear();
      c->addItems(*l);
      // An editable combo box selects its first entry when items are added to an empty list.
      // Without this reset and the blank text, every box would start out with a condition set.
      c->setCurrentIndex(-1);
      c->setEditText({});
    }
  }
}

// Asks before printing, and answers false without a question when the target is neither one
// customer nor the mark for all, since then no list is on display.
bool 印刷確認(const QString& 対象, const QString& 全員印, const QString& 品名, const QString& 頁数) {
  QString 問;
  if (問合せ::一名(対象)) {
    問 = FUN顧客名取得(対象) + QStringLiteral("の　") + 品名 + QStringLiteral("を印刷します");
  } else if (対象 == 全員印) {
    問 = QStringLiteral("全員分を印刷します\r\r頁数 ") + 頁数 + QStringLiteral(" 頁です");
  } else {
    MsgBox(QStringLiteral("先に 印刷対象者を画面表示して下さい"), vbOKOnly);
    return false;
  }
  return MsgBox(問, vbYesNo + vbExclamation) != vbNo;
}

// Returns the chosen folder, or an empty string when there is no list, the user declines or the
// folder choice is cancelled. The user confirms twice: first what is exported, then where to.
QString 一覧エクスポート確認(const QString& 対象, const QString& 全員印, const QString& 品名) {
  QString 問, 対象文;
  if (問合せ::一名(対象)) {
    const QString 名 = FUN顧客名取得(対象);
    問 = 名 + QStringLiteral("の　") + 品名 + QStringLiteral("をEXCELへエクスポートいたします");
    対象文 = 名 + QStringLiteral("の　") + 品名;
  } else if (対象 == 全員印) {
    問 = QStringLiteral("全員分をEXCELへエクスポートいたします \"");
    対象文 = QStringLiteral("全員分");
  } else {
    MsgBox(QStringLiteral("先に エクスポート対象者を画面表示して下さい"), vbOKOnly);
    return {};
  }
  if (MsgBox(問, vbYesNo + vbExclamation) == vbNo) return {};
  return エクスポート先確認(対象文 + QStringLiteral(" データ"));
}

// The folder dialog reports a cancel as the word キャンセル, which is turned into an empty string here
// so that callers need only test isEmpty.
QString エクスポート先確認(const QString& 前文) {
  const QString フォルダー = FUN保存先フォルダー選択();
  if (フォルダー == QStringLiteral("キャンセル")) return {};
  if (MsgBox(前文 + QStringLiteral("を Excel へ エクスポートします。\r\r保存先フォルダー [  ") + フォルダー +
                 QStringLiteral("  ]"),
             vbYesNo) == vbNo)
    return {};
  return フォルダー;
}

// Address labels are allowed for the all-customers list only; one customer and an empty display
// each get their own message.
bool 宛名対象点検(const QString& 対象, const QString& 全員印) {
  if (問合せ::一名(対象)) {
    MsgBox(QStringLiteral("一名だけの宛名印刷は出来ません"), vbOKOnly);
    return false;
  }
  if (対象 != 全員印) {
    MsgBox(QStringLiteral("先に 宛名印刷の 対象者を 画面表示して下さい"), vbOKOnly);
    return false;
  }
  return true;
}

// The name is checked first, so a refused name costs no query. 結果へ must run before the save,
// because the save copies from the shared work table, which may hold another window's rows. 保存名
// may be null when the caller has no use for the name.
bool 結果保存(QLineEdit* 題名欄, const QString& 抽出元, const QString& 項目, const std::function<void()>& 結果へ,
           QString* 保存名) {
  QString 名 = 題名欄->text();
  if (FUN保存先名点検(名) == 1) return false;
  結果へ();
  抽出済みリスト保存(抽出元, 項目, 抽出作業表, 名);
  if (保存名) *保存名 = 名;
  return true;
}

// True means the window may close: nothing to ask, the user declined, or the list was saved. False
// comes only from a refused list name, and keeps the window open so that the name can be
// corrected.
bool 閉じる前の保存(bool 問う, QLineEdit* 題名欄, const QString& 抽出元, const QString& 項目,
                  const std::function<void()>& 結果へ) {
  if (!問う || MsgBox(QStringLiteral("抽出済みデータを保存しますか?"), vbYesNo + vbExclamation) != vbYes) return true;
  return 結果保存(題名欄, 抽出元, 項目, 結果へ);
}

void DM印刷へ渡す(const QString& 名) {
  // A QPointer, because the entry procedure called below may destroy the window; the pointer then
  // turns null and the lines after it do nothing.
  QPointer<QWidget> w = screen_registry::表示中(QStringLiteral("顧客_DM印刷"));
  if (!w) w = screen_registry::作成(QStringLiteral("顧客_DM印刷"), screen_place::主画面());
  screen_registry::呼出し(w, QStringLiteral("DM印刷入口"), {名});
  // A window that is still not built after the call is discarded instead of being shown empty.
  if (w && !screen_registry::未構築(w)) 前面表示(w);
  else if (w) w->deleteLater();
}

// An empty customer field is taken as all customers. For a single customer the class and area
// boxes are locked, as they choose between customers and not between one customer's rows.
void 条件欄を開く(QLabel* 客ID, const QString& 全員印, const std::array<QComboBox*, 3>& 客層,
               const std::array<QComboBox*, 3>& 地区, QCheckBox* 未登録, QWidget* 枠) {
  if (客ID->text().isEmpty()) 客ID->setText(全員印);
  const bool 全 = 客ID->text() == 全員印;
  for (const auto* a : {&客層, &地区})
    for (QComboBox* c : *a) {
      c->setEnabled(全);
      背景(c, 全 ? 16777215 : 14737632);
    }
  未登録->setVisible(全);
  枠->show();
  枠->raise();
}

void 条件消去(const std::array<const std::array<QComboBox*, 3>*, 4>& 選択, std::initializer_list<QLineEdit*> 欄,
           QCheckBox* 未登録) {
  for (const auto* a : 選択)
    for (QComboBox* c : *a) c->setEditText({});
  for (QLineEdit* e : 欄) {
    // Keeps the fields' change signals quiet while they are emptied by code.
    const QSignalBlocker b(e);
    e->clear();
  }
  未登録->setChecked(false);
}

// Each end is checked by itself and a blank end passes, which leaves the range open on that side.
// The first bad field gets the focus.
bool 日付範囲点検(const std::array<QLineEdit*, 2>& 欄) {
  for (QLineEdit* e : 欄) {
    const QString t = e->text().trimmed();
    if (t.isEmpty()) continue;
    QString 誤り;
    if (FUN日付変換(t, QStringLiteral("yyyy/mm/dd"), 誤り) == QStringLiteral("ER")) {
      MsgBox(QStringLiteral("日付の設定間違い"), vbOKOnly);
      e->setFocus();
      return false;
    }
  }
  return true;
}

// Opens the dialog at the lower left corner of the field, whose global pixel position is converted
// to twips first. The button number is 1 for left, 2 for right and 0 when F9 was used. On cancel
// the text stays as it was.
bool 日付選択(QLineEdit* e, int マウスボタン) {
  const QPoint g = e->mapToGlobal(QPoint(0, e->height()));
  const QString r = DateEntryDialog::fun入力(QStringLiteral("日"), e->text(), screen::pixelsToTwipsX(g.x()),
                                           screen::pixelsToTwipsY(g.y()), マウスボタン);
  if (r == QStringLiteral("キャンセル")) {
    e->setFocus();
    return false;
  }
  e->setText(r);
  return true;
}

// Places the eight labels of display row i, counted from 1, and empties them. Widths are in
// characters of 120 twips: with a first width of 9, the second column starts at 1080, and row 3
// lies 432 twips down. A width of 0 makes a column vanish. The caller sets the texts afterwards,
// since this clears them.
void 行の配置(const 一覧ラベル& Lbl, int i, const double (&幅)[8], bool 品行, const QColor& 字, const QColor& 地) {
  constexpr double 行高 = 216, 文字幅 = 120;
  double x = 0;
  for (int k = 0; k < 8; ++k) {
    const double w = 幅[k];
    QLabel* l = Lbl[k][i];
    l->setGeometry(QRect(screen::twipsToPixelsX(x * 文字幅), screen::twipsToPixelsY((i - 1) * 行高),
                         screen::twipsToPixelsX(w * 文字幅), screen::twipsToPixelsY(行高)));
    x += w;
    l->setAlignment((品行 && (k == 3 || k == 4) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    l->clear();
    QPalette p = l->palette();
    // Only the first three columns take the row's text colour; the background applies to all
    // eight.
    if (k < 3) p.setColor(QPalette::WindowText, 字);
    p.setColor(QPalette::Window, 地);
    l->setPalette(p);
  }
}

// Shows sixty rows after skipping 差 of them: with 差 at 120, the first display row shows 行[120]. 配置
// has to come before the texts, because it clears the labels and sets the alignment and width that
// the trimming below relies on.
void 一覧の表示(const 一覧ラベル& Lbl, const std::vector<問合せ::保有行>& 行, int 差,
             const std::function<void(const 問合せ::保有行&, int)>& 配置) {
  if (差 < 0) return;
  // Stands in for rows past the end of the list, so that labels left over from an earlier scroll
  // position are blanked.
  static const 問合せ::保有行 空;
  for (int i = 1; i <= 60; ++i) {
    const int r = i + 差;
    const 問合せ::保有行& x = r - 1 < int(行.size()) ? 行[r - 1] : 空;
    配置(x, i);
    for (int k = 0; k < 8; ++k) Lbl[k][i]->setText(x.セル[k].trimmed());
    // Long class names shrink and are cut to fit.
    if (x.区分 == QStringLiteral("商品"))
      for (int k : {0, 6}) 分類名を収める(Lbl[k][i]);
    // Runs after the class names are fitted, because that changes the font being measured. The
    // last column is left out, as no text follows it.
    for (int k = 0; k < 7; ++k) 列の端を空ける(Lbl[k][i]);
  }
}

void 列の端を空ける(QLabel* l) {
  // The columns meet edge to edge: a text cut at its column's end would run
  // straight into the next column's text, so a cut one leaves a blank free.
  if (!(l->alignment() & Qt::AlignLeft)) return;
  const QString t = l->text();
  const QFontMetrics fm(l->font());
  if (t.isEmpty() || fm.horizontalAdvance(t) <= l->width()) return;
  // A text that just fits is left alone, but one that has to be cut gives up a blank's width as
  // well: in a 50 pixel label with a 5 pixel blank, it is cut to 45.
  const int 幅 = l->width() - fm.horizontalAdvance(u' ');
  qsizetype n = t.size();
  while (n > 0 && fm.horizontalAdvance(t.left(n)) > 幅) {
    --n;
    // Drops the first half of a surrogate pair too, so that no broken character is left at the
    // cut.
    if (n > 0 && t.at(n - 1).isHighSurrogate()) --n;
  }
  l->setText(t.left(n));
}

// The scroll maximum is the number of rows that do not fit, divided by the rows moved per scroll
// unit. With 500 rows and a height of 8640 twips, 40 rows fit: the maximum is 460 at step 1 and
// 230 at step 2. A list shorter than the window gives 0.
int 一覧スクロール最大(int 行数, int 高さ, int 刻み) {
  const double v = (行数 - screen::pixelsToTwipsY(高さ) / 216.0) / 刻み;
  return std::max(0, int(std::nearbyint(v)));
}

void 抽出終了知らせ(bool 打切り) {
  if (打切り)
    MsgBox(QStringLiteral("抽出するデータが 多過ぎて 全部抽出する事が 出来ません。\r\r抽出されたデータは不完全です。\r\r"
                          "抽出する条件にて データを絞って 抽出して下さい。"),
           vbOKOnly);
  else
    beep::鳴らす();
}

// Counts the shared table, so the caller must have run its own 結果へ first, or it would be counting
// another window's rows.
bool 出力行有り() {
  if (db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM TEMP_抽出済みデータ")).toInt() > 0) return true;
  MsgBox(QStringLiteral("データは 有りません"), vbOKOnly);
  return false;
}

// Names over 12 bytes get a smaller font and are cut to a width of 14. The normal size has to be
// set back in the other case, because the same label shows another row after each scroll.
void 分類名を収める(QLabel* l) {
  QFont f = l->font();
  if (FUNバイト長(l->text()) > 12) {
    f.setPointSizeF(7.2);
    int16_t 幅 = 14;
    QString 前, 後;
    バイト幅分割(l->text(), 幅, 前, 後);
    l->setText(前);
  } else {
    f.setPointSizeF(9);
  }
  l->setFont(f);
}

// Body of the window's event filter; true means that the event is used up. 箱 is null when the
// event's object is not a line edit, and 日 and 金 are then -1, so the field branches are passed
// over.
bool 条件欄の入力(QWidget* 画面, QObject* o, QEvent* e, const 条件欄& 欄, int16_t& 入力先, bool 点検中) {
  auto* 箱 = qobject_cast<QLineEdit*>(o);
  const int 日 = 箱 == 欄.年月日[0] ? 0 : 箱 == 欄.年月日[1] ? 1 : -1;
  const int 金 = 箱 == 欄.金額[0] ? 0 : 箱 == 欄.金額[1] ? 1 : -1;
  QPushButton* 暦 = 欄.日付入力;
  // Acts on the press and swallows it, so the button never handles the click itself and the date
  // field keeps its focus.
  if (o == 暦 && e->type() == QEvent::MouseButtonPress) {
    const int b = static_cast<QMouseEvent*>(e)->button() == Qt::RightButton ? 2 : 1;
    障害表示(画面, [&] { 欄.日付を選ぶ(b); });
    return true;
  }
  if (日 >= 0 && e->type() == QEvent::FocusIn) {
    // Remembers the field, since the dialog is opened later by a button that serves both.
    入力先 = int16_t(日);
    暦->setGeometry(箱->x() + 箱->width() - 暦->width(), 箱->y(), 暦->width(), 箱->height());
    暦->show();
    暦->raise();
  } else if (日 >= 0 && e->type() == QEvent::FocusOut) {
    暦->hide();
  } else if (金 >= 0 && e->type() == QEvent::FocusOut && !点検中 && 画面->isVisible()) {
    // Not run while a check is in progress: its message box takes the focus away and would start
    // the same check again. A window that is no longer visible is skipped too, as hiding it also
    // moves the focus.
    障害表示(画面, [&] { 欄.金額点検(金); });
  }
  if (e->type() != QEvent::KeyPress) return false;
  auto* k = static_cast<QKeyEvent*>(e);
  const bool Enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
  if (o == 欄.かな名) {
    if (k->key() == Qt::Key_F9) {
      欄.参照->click();
      return true;
    }
    if (Enter) {
      障害表示(画面, [&] { 欄.かな名Enter(); });
      return true;
    }
    return false;
  }
  if (日 >= 0 && k->key() == Qt::Key_F9) {
    障害表示(画面, [&] { 欄.日付を選ぶ(0); });
    return true;
  }
  if (!Enter) return false;
  if (日 >= 0) {
    障害表示(画面, [&] { 欄.日付Enter(日); });
    return true;
  }
  if (金 >= 0) {
    (金 == 0 ? static_cast<QWidget*>(欄.金額[1]) : 欄.完了)->setFocus();
    return true;
  }
  if (箱 == 欄.型式) {
    欄.完了->setFocus();
    return true;
  }
  return false;
}

// Rewrites a valid date in the era form "g ee mm dd". 条件読み later converts this same text to
// yyyy/mm/dd, so the form written here must remain one that FUN日付変換 can read.
bool 日付確定(QLineEdit* 欄, QString& エラー文) {
  const QString t = 欄->text().trimmed();
  if (t.isEmpty()) return true;
  const QString r = FUN日付変換(t, QStringLiteral("g ee mm dd"), エラー文);
  if (r == QStringLiteral("ER")) {
    MsgBox(エラー文, vbOKOnly);
    欄->setFocus();
    return false;
  }
  欄->setText(r);
  return true;
}

// Accepts a blank or a number from 0 to 100000000, both ends included. 読み selects how the text is
// turned into a number. A rejected amount is cleared, so it cannot be picked up as a condition
// later.
bool 金額点検(QLineEdit* e, bool& 点検中, 金額読み 読み) {
  const QString t = e->text().trimmed();
  if (t.isEmpty()) return true;
  QString 文;
  if (!vb::IsNumeric(t)) {
    文 = QStringLiteral("数字で入力して下さい。");
  } else {
    QString 無区切り = t;
    const double v = 読み == 金額読み::先頭数値 ? 先頭数値(t) : FUNコンマ除去数値(無区切り);
    if (v < 0 || v > 100000000) 文 = QStringLiteral("設定金額が違う (設定金額が大きすぎる 又は ﾏｲﾅｽになっている)");
  }
  if (文.isEmpty()) return true;
  // Raised before the message box opens, because the box causes a FocusOut on this field while the
  // bad text is still in it.
  点検中 = true;
  MsgBox(文, vbOKOnly);
  e->clear();
  e->setFocus();
  点検中 = false;
  return false;
}

// Stretches the list over the space left of the operations panel, which stays at the right edge.
// The width is set before the scroll bar, whose position depends on it. When the window is too
// low, the list keeps its old height and false tells the caller to leave the scroll range alone.
bool 一覧配置(QWidget* 画面, QWidget* 外側, QWidget* トップ, QScrollBar* 縦, QWidget* 操作枠) {
  const int h = 画面->height() - screen::twipsToPixelsY(1250);
  // The list takes the width left of the operations panel and its scroll bar.
  const int w = 画面->width() - 操作枠->width() - screen::twipsToPixelsX(250) - 外側->x();
  if (w > 0) {
    外側->resize(w, 外側->height());
    トップ->resize(w, トップ->height());
  }
  if (h > 1) {
    外側->resize(外側->width(), h);
    縦->setGeometry(外側->x() + 外側->width(), 外側->y(), screen::twipsToPixelsX(250), h);
  }
  操作枠->setGeometry(画面->width() - 操作枠->width(), 0, 操作枠->width(), 画面->height());
  return h > 1;
}

// A drawing that fails midway cancels the print job, so that no half document stays open. An error
// from the cancelling itself is dropped, and the original one is thrown on to the caller.
void 印刷機へ(printing::キャンバス& p, const std::function<void()>& 描く) {
  try {
    描く();
  } catch (...) {
    try {
      p.KillDoc();
    } catch (const std::exception&) {
    }
    throw;
  }
}

void 背景(QWidget* w, int vb) {
  w->setStyleSheet(QStringLiteral("background-color: %1;").arg(colour::fromVb(vb).name()));
}

}  // namespace 問合せ画面

// --- The owned-goods and purchase-record screens -----------------------------

using namespace 問合せ画面;

namespace {

const QString 全顧客 = QStringLiteral("全顧客");
// Twips, and equal to the figures inside 行の配置, which moves the same labels again whenever a row is
// shown.
constexpr double 行高 = 216;
constexpr double 文字幅 = 120;
constexpr int 灰 = 14737632;

// Fills either condition type from the panel; both must therefore have members of the same names.
// With 日付で止める a bad date shows a message and returns false; without it, that end of the range is
// just not set.
template <class 条件型>
bool 条件読み(PerCustomerList& s, const QString& 対象, 条件型& c, bool 日付で止める) {
  const QString t0 = 対象.trimmed();
  // A single customer: class and area are emptied so that they cannot filter the customer out. The
  // comparison is textual, which orders six-digit IDs as numbers do, and the mark 全顧客 sorts after
  // the digits and falls outside.
  if (t0 >= QStringLiteral("100001") && t0 < QStringLiteral("200000"))
    for (const auto* a : {&s.Comb客層, &s.Comb地区})
      for (QComboBox* b : *a) b->setEditText({});
  auto 符号 = [](QComboBox* b) { return b->currentText().left(4).trimmed(); };
  for (int i = 0; i < 3; ++i) {
    c.客層[i] = 符号(s.Comb客層[i]);
    c.地区[i] = 符号(s.Comb地区[i]);
    c.分類1[i] = 符号(s.Comb品種[i]);
    c.分類2[i] = 符号(s.Combメーカー名[i]);
  }
  c.品名 = s.Txt型式->text();
  for (int i = 0; i < 2; ++i) {
    const QString t = s.Txt年月日[i]->text().trimmed();
    if (!t.isEmpty()) {
      QString 誤り;
      const QString d = FUN日付変換(t, QStringLiteral("yyyy/mm/dd"), 誤り);
      if (d != QStringLiteral("ER")) c.年月日[i] = d;
      else if (日付で止める) {
        MsgBox(QStringLiteral("日付の設定間違い"), vbOKOnly);
        // The panel may be hidden when an extraction starts from elsewhere, such as the sort box,
        // and a hidden field cannot take the focus.
        if (s.Txt年月日[i]->isVisible()) s.Txt年月日[i]->setFocus();
        return false;
      }
    }
    c.金額[i] = 問合せ::金額境界(s.Txt金額[i]->text());
  }
  c.未登録除外 = s.Check未登録出力->isChecked();
  return true;
}

}  // namespace

// Makes no widgets. 部品を作る and then つなぐ have to run, in that order, before the window is used, as
// every other method relies on the pointers they set up.
PerCustomerList::PerCustomerList(QWidget* parent, 違い 違い) : QWidget(parent, Qt::Window), 違い_(std::move(違い)) {}

// Creates the widgets, with three hooks in 足し where a window can add its own. An empty hook is
// skipped. Since Qt's default tab order follows creation, the place of a hook also decides where
// its widgets come in that order.
void PerCustomerList::部品を作る(const 作り足し& 足し) {
  // The list: a heading strip and 60 rows of eight labels.
  Pict外側 = 部品(this, "Pict外側", new QWidget);
  Pict外側->setGeometry(twips(120, 400, 11000, int(行高 * 60)));
  Pict外側->setAutoFillBackground(true);
  Pictトップ = ラベル(this, "Pictトップ", {}, twips(120, 100, 11000, 280));
  Pictトップ->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
  Pictトップ->setTextFormat(Qt::PlainText);
  // Starting widths in characters; 行の配置 replaces them for each row shown. Together they make 86,
  // or 10320 twips, which fits the 11000 of the list area.
  const double 設計幅[8] = {9, 16, 8, 5, 9, 3, 10, 26};
  for (int k = 0; k < 8; ++k) {
    const QString 名 = QStringLiteral("Lbl_%1").arg(k);
    // Display rows count from 1, so slot 0 stays null and loops over the labels must start at 1.
    Lbl[k][0] = nullptr;
    double x = 0;
    for (int j = 0; j < k; ++j) x += 設計幅[j];
    for (int i = 1; i <= 60; ++i) {
      auto* l = new QLabel(Pict外側);
      l->setObjectName(名);
      l->setProperty("index", i);
      l->setGeometry(QRect(screen::twipsToPixelsX(x * 文字幅), screen::twipsToPixelsY((i - 1) * 行高),
                           screen::twipsToPixelsX(設計幅[k] * 文字幅), screen::twipsToPixelsY(行高)));
      l->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
      l->setTextFormat(Qt::PlainText);
      l->setAutoFillBackground(true);
      Lbl[k][i] = l;
    }
  }
  if (足し.一覧の後) 足し.一覧の後();
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  VScroll1->setMinimum(0);
  VScroll1->setValue(0);
  VScroll1->setPageStep(10);
  VScroll1->setSingleStep(1);
  wheel_scroll::棒に渡す(Pict外側, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int v) { 表示(v); });

  // The operations panel at the right.
  Frm操作枠 = 部品(this, "Frm操作枠", new QWidget);
  Frm操作枠->setGeometry(twips(11500, 0, 1900, 14000));
  QWidget* P = Frm操作枠;
  ラベル(P, "Label7", "ファイル名", twips(60, 60, 1700, 250));
  Txt題名 = 部品(P, "Txt題名", new QLineEdit);
  Txt題名->setGeometry(twips(60, 320, 1800, 330));
  ラベル(P, nullptr, "顧客", twips(60, 750, 700, 250));
  Lbl客ID = ラベル(P, "Lbl客ID", {}, twips(760, 750, 1000, 250));
  Txtかな名 = 部品(P, "Txtかな名", new QLineEdit);
  Txtかな名->setGeometry(twips(60, 1050, 1200, 330));
  Txtかな名->setToolTip(QStringLiteral("特定の一名分だけ 見たい時に 顧客を 指定します"));
  Com参照 = ボタン(P, "Com参照", "参照", twips(1300, 1050, 560, 330));
  Checkあいうえお順 = 部品(P, "Checkあいうえお順", new QCheckBox(QStringLiteral("あいうえお順")));
  Checkあいうえお順->setGeometry(twips(60, 違い_.順位置上, 1800, 違い_.順位置高));
  Checkあいうえお順->setToolTip(QStringLiteral("チェックで　五十音順に　並べ替えます"));
  if (足し.順の後) 足し.順の後(P);
  Com条件設定 = ボタン(P, "Com条件設定", "抽出条件設定", twips(60, 1950, 1800, 450), "抽出する 条件を 設定出来ます");
  Com印刷 = ボタン(P, "Com印刷", "印　　刷", twips(60, 2500, 1800, 450));
  ComDM印刷 = ボタン(P, "ComDM印刷", "宛名印刷", twips(60, 3050, 1800, 450),
                  "表示中のリスト客へのダイレクトメールを作成印刷します");
  Comエクスポート = ボタン(P, "Comエクスポート", "EXCELへ", twips(60, 3600, 1800, 450),
                     "表示中のデータをエクセルのデータで保存できます");
  ラベル(P, "Label4", "印刷頁数", twips(60, 4200, 900, 250));
  Lbl総頁数 = ラベル(P, "Lbl総頁数", {}, twips(960, 4200, 900, 250));
  ラベル(P, "Label3", "抽出者数", twips(60, 4500, 900, 250));
  Lbl対象者総数 = ラベル(P, "Lbl対象者総数", {}, twips(960, 4500, 900, 250));
  Comキャンセル = ボタン(P, "Comキャンセル", "閉じる", twips(60, 5000, 1800, 450));
  ProgressBar1 = 部品(P, "ProgressBar1", new QProgressBar);
  ProgressBar1->setGeometry(twips(60, 5600, 1800, 250));
  if (足し.操作枠の後) 足し.操作枠の後();

  // The conditions panel.
  {
    const 条件欄部品 k = 条件欄作成(this, 違い_.未登録説明);
    Frm条件設定ワク = k.枠;
    Lbl品種 = k.品種名;
    Lblメーカー名 = k.メーカー名;
    Comb客層 = k.客層;
    Comb地区 = k.地区;
    Comb品種 = k.品種;
    Combメーカー名 = k.メーカー;
    Txt型式 = k.型式;
    Txt年月日 = k.年月日;
    Txt金額 = k.金額;
    Com日付入力 = k.日付入力;
    Check未登録出力 = k.未登録;
    Com条件クリアー = k.クリアー;
    Com条件設定完了 = k.完了;
    Com条件設定キャンセル = k.取消;
  }
  // Installed last, because eventFilter reads the fields assigned above on every event it
  // receives.
  for (QWidget* w : Frm条件設定ワク->findChildren<QWidget*>()) w->installEventFilter(this);
  Txtかな名->installEventFilter(this);
}

void PerCustomerList::つなぐ() {
  auto 押す = [this](QAbstractButton* b, void (PerCustomerList::*f)()) {
    connect(b, &QAbstractButton::clicked, this, [this, f] { 障害表示(this, [&] { (this->*f)(); }); });
  };
  押す(Com参照, &PerCustomerList::Com参照_Click);
  押す(Checkあいうえお順, &PerCustomerList::Checkあいうえお順_Click);
  押す(Com印刷, &PerCustomerList::Com印刷_Click);
  押す(ComDM印刷, &PerCustomerList::ComDM印刷_Click);
  押す(Comエクスポート, &PerCustomerList::Comエクスポート_Click);
  押す(Comキャンセル, &PerCustomerList::Comキャンセル_Click);
  押す(Com条件設定, &PerCustomerList::Com条件設定_Click);
  押す(Com条件クリアー, &PerCustomerList::Com条件クリアー_Click);
  押す(Com条件設定完了, &PerCustomerList::Com条件設定完了_Click);
  // Cancel only hides the panel; the conditions typed so far stay in their fields.
  connect(Com条件設定キャンセル, &QPushButton::clicked, Frm条件設定ワク, &QWidget::hide);

  障害表示(this, [this] {
    Com条件クリアー_Click();
    条件選択肢作成(Comb客層, Comb地区, Comb品種, Combメーカー名);
  });
  Lbl品種->setText(分類1見出し);
  Lblメーカー名->setText(分類2見出し);
}

// One overload for each condition type, as the template behind them is local to this source file.
bool PerCustomerList::条件を読む(const QString& 対象, 問合せ::保有条件& 条件, bool 日付で止める) {
  return 条件読み(*this, 対象, 条件, 日付で止める);
}

bool PerCustomerList::条件を読む(const QString& 対象, 問合せ::購入条件& 条件, bool 日付で止める) {
  return 条件読み(*this, 対象, 条件, 日付で止める);
}

// Runs no query; it stores what the next output needs. Clearing 作成済み_ marks the shared table as
// out of date for this window, even if no other window has touched it. Sorting and address labels
// are offered only for all customers.
void PerCustomerList::抽出(const QString& 対象, 問合せ::一覧文 文, std::function<void()> 問合せ) {
  頁番号 = 0;
  const bool 全 = 対象 == 全顧客;
  Checkあいうえお順->setVisible(全);
  ComDM印刷->setVisible(全);
  文_ = std::move(文);
  最後の問合せ_ = std::move(問合せ);
  作成済み_ = false;
}

void PerCustomerList::自分の結果へ() {
  // Not built yet, or another inquiry window has replaced the shared table
  // since: build ours.
  if (最後の問合せ_ && (!作成済み_ || 版_ != 抽出テーブル版())) {
    // The version is taken after the query, so that it describes the table as this window left it.
    // If the query throws, neither field changes and the next call builds again.
    最後の問合せ_();
    版_ = 抽出テーブル版();
    作成済み_ = true;
  }
}

QString PerCustomerList::題名() const {
  const QString S = Lbl客ID->text().trimmed();
  return S == 全顧客 ? Txt題名->text() : FUN顧客名取得(S);
}

// Setting 初回表示_ keeps showEvent from replacing the one customer's list with an extraction for all.
// closeEvent puts it back to 0. 他にも隠す may be null.
void PerCustomerList::一名の形(QWidget* 他にも隠す) {
  初回表示_ = 1;
  for (QWidget* w : std::initializer_list<QWidget*>{Com参照, Txtかな名, 他にも隠す, Checkあいうえお順, Check未登録出力, ComDM印刷})
    if (w) w->hide();
  for (const auto* a : {&Comb客層, &Comb地区})
    for (QComboBox* c : *a) {
      c->setEnabled(false);
      背景(c, 灰);
    }
}

void PerCustomerList::一名を出す(const QString& 顧客ID) {
  Lbl客ID->setText(顧客ID);
  Txt題名->setText(FUN顧客名取得(顧客ID));
  if (準備(顧客ID)) 出力実行(QStringLiteral("画面"));
  show();
}

// Drops the rows and their reader together, so that no rows of the old statement can be added to a
// new list.
void PerCustomerList::コントロール配列データ消去() {
  for (auto& col : Lbl)
    for (int i = 1; i <= 60; ++i) col[i]->clear();
  一覧_ = {};
  読み_.reset();
}

// Reads the whole list to its end first, unlike the display, which reads only as far as it is
// scrolled.
const std::vector<問合せ::保有行>& PerCustomerList::行データ() {
  行を読む(std::numeric_limits<int>::max());
  return 一覧_.行;
}

// Makes sure that the first 行数 rows are loaded, as far as the list has them. True means that the
// end was reached at another length than the totals promised, so the scroll range has changed: a
// promise of 1000 rows that ends at 990 lowers 行数_ from 1001 to 991.
bool PerCustomerList::行を読む(int 行数) {
  if (!読み_ || 読み_->終わり()) return false;
  // A little ahead, so that a step of the scroll bar seldom reads.
  読み_->読む(一覧_, 行数 > std::numeric_limits<int>::max() - 200 ? 行数 : 行数 + 200);
  // Read to its end, the list's length is what was read: the limit where it
  // was cut, or what another workstation wrote since the totals.
  if (!読み_->終わり() || int(一覧_.行.size()) + 1 == 行数_) return false;
  行数_ = int(一覧_.行.size()) + 1;
  // A smaller maximum can push the bar's value down, and its signal would call 表示 again from
  // inside 表示.
  const QSignalBlocker b(VScroll1);
  スクロール範囲();
  return true;
}

void PerCustomerList::出力実行(const QString& 出力先) {
  const bool 画面 = 出力先 == QStringLiteral("画面");
  出力前();
  // Enables or disables the output buttons together. Comキャンセル later reads the state of Com印刷 as a
  // sign that the list has rows.
  auto 有無 = [this](bool 有り) {
    for (QWidget* w : std::initializer_list<QWidget*>{Com印刷, ComDM印刷, Comエクスポート}) w->setEnabled(有り);
    if (!有り) 空の時();
    return 有り;
  };
  if (!画面) {
    // Must come before the counts, which would otherwise describe another window's result.
    自分の結果へ();
    const int n = db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM TEMP_抽出済みデータ")).toInt();
    if (!有無(n > 0)) return;
    const int c = db::scalar(共通接続, QStringLiteral("SELECT COUNT(DISTINCT 顧客ID) FROM TEMP_抽出済みデータ")).toInt();
    ProgressBar1->setMaximum(問合せ::保有進捗最大(n, c));
    // Capped because QProgressBar ignores a value above its maximum, and the maximum is worked out
    // before printing starts.
    auto 進捗 = [this](int v) { ProgressBar1->setValue(std::min(v, ProgressBar1->maximum())); };
    printing::キャンバス& p = printing::Printer();
    印刷機へ(p, [&] { 印刷(p, 進捗); });
    // The bar moves with the goods lines only; a finished run fills it.
    ProgressBar1->setValue(ProgressBar1->maximum());
    return;
  }
  コントロール配列データ消去();
  // The list is read from the query itself: its totals first, then the
  // rows the list area shows, the rest as it scrolls.
  if (文_) 読み_ = 読み手(*文_);
  // Without a statement the totals are all zero, and the empty-list path below is taken.
  const 問合せ::一覧合計 計 = 読み_ ? 読み_->合計() : 問合せ::一覧合計{};
  if (!有無(計.件数 > 0)) {
    読み_.reset();
    return;
  }
  ProgressBar1->setMaximum(問合せ::保有進捗最大(計.件数, 計.顧客数));
  // The heading strip and the title of the list.
  ++頁番号;
  Txt題名->setText(題名());
  Pictトップ->setText(見出し());
  {
    // The bar goes to the top silently, since 行数_ and the range still belong to the previous list;
    // 表示 is called once both are set.
    const QSignalBlocker b(VScroll1);
    VScroll1->setValue(0);
  }
  // One more than the real count, which lets the list scroll one blank row past its end.
  行数_ = 計.行数 + 1;
  // Above 32000 rows each scroll unit moves two rows, which halves the range: a list of 40000 rows
  // needs a maximum of about 20000.
  刻み_ = 行数_ > 32000 ? 2 : 1;
  スクロール範囲();
  表示(VScroll1->value());
  ProgressBar1->setValue(ProgressBar1->maximum());
  Lbl総頁数->setText(問合せ::保有頁見込み(計.件数, 計.顧客数));
  Lbl対象者総数->setText(QString::number(計.顧客数));
  // Said with the rows in place: a window on the screen shows them behind
  // the message.
  抽出終了知らせ(計.打切り);
}

// Needed after every change of row count, step or list height. The page size is in scroll units as
// well: 40 visible rows are a page of 40 at step 1 and of 20 at step 2.
void PerCustomerList::スクロール範囲() {
  VScroll1->setMaximum(一覧スクロール最大(行数_, Pict外側->height(), 刻み_));
  wheel_scroll::頁を合わせる(VScroll1, screen::pixelsToTwipsY(Pict外側->height()) / 216.0 / 刻み_);
}

// Customer-name rows and goods rows divide the same eight labels differently. Any other kind of
// row, including the blank one past the end, gets zero widths.
void PerCustomerList::行配置(const QString& 区分, int 色, int i) {
  static const double 客[8] = {6, 30, 2, 1, 1, 1, 1, 26};
  const double 品[8] = {9, 16, 8, 5, 9, 3, 10, 違い_.品末幅};
  const bool 客行 = 区分 == QStringLiteral("客名"), 品行 = 区分 == QStringLiteral("商品");
  const QColor 字 = colour::fromVb(色);
  const QColor 地 = colour::fromVb(地色(色));
  static const double 空[8] = {};
  行の配置(Lbl, i, 客行 ? 客 : 品行 ? 品 : 空, 品行, 字, 地);
}

void PerCustomerList::表示(int 値) {
  // Loads through the last row on display: value 100 at step 2 shows rows 201 to 260. If reading
  // found a shorter list, the bar has already moved back without a signal, so its value is taken
  // over here.
  if (行を読む(値 * 刻み_ + 60)) 値 = std::min(値, VScroll1->value());
  一覧の表示(Lbl, 一覧_.行, 値 * 刻み_, [this](const 問合せ::保有行& x, int i) { 行配置(x.区分, x.色, i); });
}

// Common end of both ways to pick a customer. An empty or cancelled choice leaves the present list
// as it is.
void PerCustomerList::一名選択(const QString& 顧客ID) {
  if (顧客ID.isEmpty() || 顧客ID == QStringLiteral("キャンセル")) return;
  Lbl客ID->setText(顧客ID);
  Txt題名->setText(FUN顧客名取得(顧客ID));
  Txtかな名->setText(顧客ID);
  if (準備(顧客ID)) 出力実行(QStringLiteral("画面"));
}

void PerCustomerList::Com参照_Click() {
  Frm条件設定ワク->hide();
  ProgressBar1->setValue(0);
  一名選択(MasterPicker::fun_MT選択(QStringLiteral("MT_顧客台帳"), QString()));
}

void PerCustomerList::Txtかな名_Enter() {
  const QString t = Txtかな名->text().trimmed();
  if (t.isEmpty()) {
    beep::鳴らす();
    return;
  }
  一名選択(MasterPicker::fun_MT選択(QStringLiteral("MT_顧客台帳"), t));
}

// Extracts anew for all customers; the rows already loaded are not sorted in place.
void PerCustomerList::Checkあいうえお順_Click() {
  Lbl客ID->setText(全顧客);
  if (準備(全顧客)) 出力実行(QStringLiteral("画面"));
}

void PerCustomerList::Com印刷_Click() {
  頁番号 = 0;
  if (!印刷確認(Lbl客ID->text().trimmed(), 全顧客, 違い_.品名, Lbl総頁数->text())) return;
  // The table is ready before 印刷前 runs. 出力実行 asks for it again, which costs no second query while
  // the table's version is unchanged.
  自分の結果へ();
  印刷前();
  printing::Printer().FontSize = 10;
  VScroll1->setValue(0);
  出力実行(QStringLiteral("印刷"));
}

void PerCustomerList::ComDM印刷_Click() {
  if (!宛名対象点検(Lbl客ID->text().trimmed(), 全顧客)) return;
  QString 名;
  if (!結果保存(Txt題名, 違い_.品名, QString(), [this] { 自分の結果へ(); }, &名)) return;
  DM印刷へ渡す(名);
  // The list has just been saved under its title, so closing the window need not offer to save it
  // again.
  未保存_ = 0;
}

void PerCustomerList::Comエクスポート_Click() {
  const QString フォルダー = 一覧エクスポート確認(Lbl客ID->text().trimmed(), 全顧客, 違い_.品名);
  if (フォルダー.isEmpty()) return;
  自分の結果へ();
  if (!出力行有り()) return;
  if (書き出す(フォルダー)) MsgBox(QStringLiteral("エクスポート終了"), vbOKOnly);
}

void PerCustomerList::Comキャンセル_Click() {
  bool 数値 = false;
  // A numeric ID means a single customer, for whom no saving is offered. The question comes only
  // for a list made through the conditions panel, not saved since, and with rows in it.
  Lbl客ID->text().trimmed().toDouble(&数値);
  if (!閉じる前の保存(!数値 && 未保存_ == 1 && Com印刷->isEnabled(), Txt題名, 違い_.品名, QString(),
                     [this] { 自分の結果へ(); }))
    return;
  close();
  if (QWidget* card = screen_registry::表示中(QStringLiteral("顧客入力問合"))) 前面表示(card);
}

void PerCustomerList::Com条件設定_Click() {
  条件欄を開く(Lbl客ID, 全顧客, Comb客層, Comb地区, Check未登録出力, Frm条件設定ワク);
}

void PerCustomerList::Com条件クリアー_Click() {
  条件消去({&Comb客層, &Comb地区, &Comb品種, &Combメーカー名}, {Txt金額[0], Txt金額[1], Txt年月日[0], Txt年月日[1], Txt型式},
           Check未登録出力);
  // For a single customer the title is the customer's name, which some windows keep when the
  // conditions are cleared.
  if (!違い_.一名の題名を残す || Lbl客ID->text() == 全顧客) Txt題名->clear();
}

// The panel is hidden only after the output, so a bad date or a refused extraction leaves it open
// for correction. Setting 未保存_ makes Comキャンセル offer to save the list.
void PerCustomerList::Com条件設定完了_Click() {
  if (!日付範囲点検(Txt年月日)) return;
  if (!準備(Lbl客ID->text())) return;
  出力実行(QStringLiteral("画面"));
  Frm条件設定ワク->hide();
  未保存_ = 1;
}

void PerCustomerList::日付Enter(int i) {
  if (!日付確定(Txt年月日[i], 日付エラー文)) return;
  (i == 0 ? static_cast<QWidget*>(Txt年月日[1]) : Com条件設定完了)->setFocus();
}

// 日付入力先番号 was set when the date field gained focus. After a choice the focus moves on, from the
// first date to the second and from there to the finish button, as it does for Enter.
void PerCustomerList::日付入力(int マウスボタン) {
  if (!日付選択(Txt年月日[日付入力先番号], マウスボタン)) return;
  Com日付入力->hide();
  (日付入力先番号 == 0 ? static_cast<QWidget*>(Txt年月日[1]) : Com条件設定完了)->setFocus();
}

bool PerCustomerList::金額点検(int i) { return 問合せ画面::金額点検(Txt金額[i], 点検中_, 違い_.読み); }

// Bundles the fields and handlers for the shared filter body, and passes what that does not use up
// to QWidget. The entries are matched by position, so their order must follow the struct.
bool PerCustomerList::eventFilter(QObject* o, QEvent* e) {
  const 条件欄 欄{Txtかな名,
                Com参照,
                Txt年月日,
                Txt金額,
                Txt型式,
                Com日付入力,
                Com条件設定完了,
                [this](int b) { 日付入力(b); },
                [this] { Txtかな名_Enter(); },
                [this](int i) { 日付Enter(i); },
                [this](int i) { 金額点検(i); }};
  return 条件欄の入力(this, o, e, 欄, 日付入力先番号, 点検中_) || QWidget::eventFilter(o, e);
}

void PerCustomerList::showEvent(QShowEvent* e) {
  // The saved position is restored once per window object, so a window that is closed and shown
  // again stays where it is.
  if (!復元済み_) {
    復元済み_ = true;
    障害表示(this, [this] { フォーム位置復元(this, 11600, 違い_.最小高さ); });
  }
  QWidget::showEvent(e);
  if (初回表示_ != 0) return;
  // Set before the extraction starts, because a show event also arrives when a minimised window is
  // restored and must not extract again.
  初回表示_ = 1;
  障害表示(this, [this] {
    Lbl客ID->setText(全顧客);
    if (Txt題名->text().trimmed().isEmpty()) Txt題名->setText(違い_.既定題名);
    if (準備(全顧客)) 出力実行(QStringLiteral("画面"));
  });
}

void PerCustomerList::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  // The number of visible rows follows the height, so the scroll maximum and page size are worked
  // out again.
  if (一覧配置(this, Pict外側, Pictトップ, VScroll1, Frm操作枠)) スクロール範囲();
}

void PerCustomerList::closeEvent(QCloseEvent* e) {
  障害表示(this, [this] { フォーム位置保存(this); });
  // The next showing counts as a first one again and extracts all customers afresh, unless 一名の形 is
  // called before it.
  初回表示_ = 0;
  未保存_ = 0;
  QWidget::closeEvent(e);
}
