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
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringList>
#include <QWidget>
#include <cmath>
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
#include "customers/inquiries.h"
#include "customers/saved_lists.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/beep.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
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
  static const QRegularExpression re(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+))"));
  const auto m = re.match(t);
  return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

}  // namespace

QComboBox* 条件選択箱(QWidget* 親, const char* 名, int i, const QRect& r) {
  auto* c = 部品作り::部品(親, 名, new QComboBox);
  c->setProperty("index", i);
  c->setEditable(true);
  c->setGeometry(r);
  c->setToolTip(QStringLiteral("条件1 から 条件3までの どれかに 合致すると 抽出します"));
  return c;
}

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
  for (int i = 0; i < 2; ++i) {
    k.年月日[i] = 部品(F, "Txt年月日", new QLineEdit);
    k.年月日[i]->setProperty("index", i);
    k.年月日[i]->setGeometry(twips(1400 + i * 2200, 2520, 2100, 330));
    k.年月日[i]->setToolTip(QStringLiteral("条件１ と 条件２の 間に 当てはまると 抽出されます"));
    k.金額[i] = 部品(F, "Txt金額", new QLineEdit);
    k.金額[i]->setProperty("index", i);
    k.金額[i]->setGeometry(twips(1400 + i * 2200, 2920, 2100, 330));
    k.金額[i]->setToolTip(QStringLiteral("条件１ と 条件２の 間に 当てはまると 抽出されます"));
  }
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

void 条件選択肢作成(const std::array<QComboBox*, 3>& 客層箱, const std::array<QComboBox*, 3>& 地区箱,
                 const std::array<QComboBox*, 3>& 品種箱, const std::array<QComboBox*, 3>& メーカー箱) {
  QStringList 客層, 地区, 品種, 分類2;
  {
    db::Query q(共通接続, QStringLiteral("SELECT DISTINCT 客層 FROM MT_顧客台帳 WHERE 客層 IS NOT NULL ORDER BY 客層"));
    while (q.next()) 客層 << q.text(0);
  }
  {
    db::Query q(共通接続, QStringLiteral("SELECT 地区ID, 地区名 FROM 地区TBL ORDER BY CAST(地区ID AS INTEGER)"));
    while (q.next()) {
      const QString 名 = q.text(1);
      const int b = 名.indexOf(u' ');
      const QString 後 = 名.isEmpty() ? QString() : b < 0 ? 名 : 名.mid(b);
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
      c->setCurrentIndex(-1);
      c->setEditText({});
    }
  }
}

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

QString エクスポート先確認(const QString& 前文) {
  const QString フォルダー = FUN保存先フォルダー選択();
  if (フォルダー == QStringLiteral("キャンセル")) return {};
  if (MsgBox(前文 + QStringLiteral("を Excel へ エクスポートします。\r\r保存先フォルダー [  ") + フォルダー +
                 QStringLiteral("  ]"),
             vbYesNo) == vbNo)
    return {};
  return フォルダー;
}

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

bool 結果保存(QLineEdit* 題名欄, const QString& 抽出元, const QString& 項目, const std::function<void()>& 結果へ,
           QString* 保存名) {
  QString 名 = 題名欄->text();
  if (FUN保存先名点検(名) == 1) return false;
  結果へ();
  抽出済みリスト保存(抽出元, 項目, 抽出作業表, 名);
  if (保存名) *保存名 = 名;
  return true;
}

bool 閉じる前の保存(bool 問う, QLineEdit* 題名欄, const QString& 抽出元, const QString& 項目,
                  const std::function<void()>& 結果へ) {
  if (!問う || MsgBox(QStringLiteral("抽出済みデータを保存しますか?"), vbYesNo + vbExclamation) != vbYes) return true;
  return 結果保存(題名欄, 抽出元, 項目, 結果へ);
}

void DM印刷へ渡す(const QString& 名) {
  QPointer<QWidget> w = screen_registry::表示中(QStringLiteral("顧客_DM印刷"));
  if (!w) w = screen_registry::作成(QStringLiteral("顧客_DM印刷"), screen_place::親画面());
  screen_registry::呼出し(w, QStringLiteral("DM印刷入口"), {名});
  if (w && !screen_registry::未構築(w)) 前面表示(w);
  else if (w) w->deleteLater();
}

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
    const QSignalBlocker b(e);
    e->clear();
  }
  未登録->setChecked(false);
}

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
    if (k < 3) p.setColor(QPalette::WindowText, 字);
    p.setColor(QPalette::Window, 地);
    l->setPalette(p);
  }
}

void 一覧の表示(const 一覧ラベル& Lbl, const std::vector<問合せ::保有行>& 行, int 差,
             const std::function<void(const 問合せ::保有行&, int)>& 配置) {
  if (差 < 0) return;
  static const 問合せ::保有行 空;
  for (int i = 1; i <= 60; ++i) {
    const int r = i + 差;
    const 問合せ::保有行& x = r - 1 < int(行.size()) ? 行[r - 1] : 空;
    配置(x, i);
    for (int k = 0; k < 8; ++k) Lbl[k][i]->setText(x.セル[k].trimmed());
    if (x.区分 != QStringLiteral("商品")) continue;
    // Long class names shrink and are cut to fit.
    for (int k : {0, 6}) 分類名を収める(Lbl[k][i]);
  }
}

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

bool 出力行有り() {
  if (db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM TEMP_抽出済みデータ")).toInt() > 0) return true;
  MsgBox(QStringLiteral("データは 有りません"), vbOKOnly);
  return false;
}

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

bool 条件欄の入力(QWidget* 画面, QObject* o, QEvent* e, const 条件欄& 欄, int16_t& 入力先, bool 点検中) {
  auto* 箱 = qobject_cast<QLineEdit*>(o);
  const int 日 = 箱 == 欄.年月日[0] ? 0 : 箱 == 欄.年月日[1] ? 1 : -1;
  const int 金 = 箱 == 欄.金額[0] ? 0 : 箱 == 欄.金額[1] ? 1 : -1;
  QPushButton* 暦 = 欄.日付入力;
  if (o == 暦 && e->type() == QEvent::MouseButtonPress) {
    const int b = static_cast<QMouseEvent*>(e)->button() == Qt::RightButton ? 2 : 1;
    障害表示(画面, [&] { 欄.日付を選ぶ(b); });
    return true;
  }
  if (日 >= 0 && e->type() == QEvent::FocusIn) {
    入力先 = int16_t(日);
    暦->setGeometry(箱->x() + 箱->width() - 暦->width(), 箱->y(), 暦->width(), 箱->height());
    暦->show();
    暦->raise();
  } else if (日 >= 0 && e->type() == QEvent::FocusOut) {
    暦->hide();
  } else if (金 >= 0 && e->type() == QEvent::FocusOut && !点検中 && 画面->isVisible()) {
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
  点検中 = true;
  MsgBox(文, vbOKOnly);
  e->clear();
  e->setFocus();
  点検中 = false;
  return false;
}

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
