#include "customers/ui/purchase_record_inquiry_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <cmath>

#include "common/byte_width.h"
#include "common/dates.h"
#include "common/globals.h"
#include "common/lookups.h"
#include "common/text_helpers.h"
#include "common/ui/date_entry_dialog.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/screen_registry.h"
#include "common/ui/widget_parts.h"
#include "common/ui/window_placement_ui.h"
#include "customers/saved_lists.h"
#include "customers/ui/inquiry_common.h"
#include "masters/ui/master_picker.h"
#include "platform/beep.h"
#include "platform/colour.h"
#include "platform/db.h"
#include "platform/format.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "reports/ui/customer_record_workbooks.h"
#include "reports/ui/export_folder_dialog.h"

using screen_place::twips;
using 部品作り::部品;
using 部品作り::ボタン;
using 部品作り::ラベル;
using namespace msgbox;
using 問合せ画面::背景;

using 問合せ画面::条件選択箱;

namespace {

const QString 全顧客 = QStringLiteral("全顧客");
constexpr double 行高 = 216;
constexpr double 文字幅 = 120;
constexpr int 灰 = 14737632;
constexpr int 白 = 16777215;

}  // namespace

PurchaseRecordInquiryScreen::PurchaseRecordInquiryScreen(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("顧客_購入記録調べ"));
  setWindowTitle(QStringLiteral("購入記録調べ"));
  setProperty("HelpContextID", 50);
  resize(twips(0, 0, 13500, 14000).size());

  // The list: a heading strip and 60 rows of eight labels.
  Pict外側 = 部品(this, "Pict外側", new QWidget);
  Pict外側->setGeometry(twips(120, 400, 11000, int(行高 * 60)));
  Pict外側->setAutoFillBackground(true);
  {
    // A palette, not a style sheet: a sheet would reach the row labels and
    // hide their own colours.
    QPalette p = Pict外側->palette();
    p.setColor(QPalette::Window, Qt::white);
    Pict外側->setPalette(p);
  }
  Pictトップ = ラベル(this, "Pictトップ", {}, twips(120, 100, 11000, 280));
  Pictトップ->setFont(QFont(QStringLiteral("ＭＳ ゴシック"), 9));
  Pictトップ->setTextFormat(Qt::PlainText);
  const double 設計幅[8] = {9, 16, 8, 5, 9, 3, 10, 26};
  for (int k = 0; k < 8; ++k) {
    const QString 名 = QStringLiteral("Lbl_%1").arg(k);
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
  Frameメッセージ枠 = 部品(this, "Frameメッセージ枠", new QWidget);
  Frameメッセージ枠->resize(screen::twipsToPixelsX(3495), screen::twipsToPixelsY(705));
  Frameメッセージ枠->setAutoFillBackground(true);
  背景(Frameメッセージ枠, 12648447);
  {
    QLabel* l = ラベル(Frameメッセージ枠, "Label6", "データは有りません", QRect(QPoint(0, 0), Frameメッセージ枠->size()));
    l->setAlignment(Qt::AlignCenter);
    l->setFont(QFont(QStringLiteral("ＭＳ Ｐゴシック"), 18));
    l->setStyleSheet(QStringLiteral("color: red;"));
  }
  Frameメッセージ枠->hide();
  VScroll1 = 部品(this, "VScroll1", new QScrollBar(Qt::Vertical));
  VScroll1->setMinimum(0);
  VScroll1->setValue(0);
  VScroll1->setPageStep(10);
  VScroll1->setSingleStep(1);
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
  Checkあいうえお順->setGeometry(twips(60, 1420, 1800, 250));
  Checkあいうえお順->setToolTip(QStringLiteral("チェックで　五十音順に　並べ替えます"));
  Check税込価格表示 = 部品(P, "Check税込価格表示", new QCheckBox(QStringLiteral("税込価格表示")));
  Check税込価格表示->setGeometry(twips(60, 1680, 1800, 240));
  Checkライン表示 = 部品(P, "Checkライン表示", new QCheckBox(QStringLiteral("ライン表示")));
  Checkライン表示->setGeometry(twips(60, 5950, 1800, 250));
  Com次頁 = ボタン(P, "Com次頁", "▼  次頁", twips(60, 6300, 1800, 400));
  Com次頁->hide();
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
  Lbl商品メモ = ラベル(Frm操作枠, "Lbl商品メモ", "商品メモ", twips(60, 6750, 1800, 280));
  Lbl商品メモ->setCursor(Qt::PointingHandCursor);
  Lbl商品メモ->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
  Lbl商品メモ->installEventFilter(this);

  // The conditions panel.
  {
    const 問合せ画面::条件欄部品 k = 問合せ画面::条件欄作成(this, QStringLiteral("チェックで　購入記録の無い人は 抽出されません"));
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
  QWidget* F = Frm条件設定ワク;

  for (QWidget* w : F->findChildren<QWidget*>()) w->installEventFilter(this);
  Txtかな名->installEventFilter(this);

  auto 押す = [this](QAbstractButton* b, void (PurchaseRecordInquiryScreen::*f)()) {
    connect(b, &QAbstractButton::clicked, this, [this, f] { 障害表示(this, [&] { (this->*f)(); }); });
  };
  押す(Com参照, &PurchaseRecordInquiryScreen::Com参照_Click);
  押す(Checkあいうえお順, &PurchaseRecordInquiryScreen::Checkあいうえお順_Click);
  押す(Check税込価格表示, &PurchaseRecordInquiryScreen::Check税込価格表示_Click);
  connect(Checkライン表示, &QAbstractButton::clicked, this, [this] { 表示(VScroll1->value()); });
  押す(Com印刷, &PurchaseRecordInquiryScreen::Com印刷_Click);
  押す(ComDM印刷, &PurchaseRecordInquiryScreen::ComDM印刷_Click);
  押す(Comエクスポート, &PurchaseRecordInquiryScreen::Comエクスポート_Click);
  押す(Comキャンセル, &PurchaseRecordInquiryScreen::Comキャンセル_Click);
  押す(Com条件設定, &PurchaseRecordInquiryScreen::Com条件設定_Click);
  押す(Com条件クリアー, &PurchaseRecordInquiryScreen::Com条件クリアー_Click);
  押す(Com条件設定完了, &PurchaseRecordInquiryScreen::Com条件設定完了_Click);
  connect(Com条件設定キャンセル, &QPushButton::clicked, Frm条件設定ワク, &QWidget::hide);

  障害表示(this, [this] {
    Com条件クリアー_Click();
    条件選択肢作成();
  });
  Lbl品種->setText(分類1見出し);
  Lblメーカー名->setText(分類2見出し);
  Lbl商品メモ->setText(QStringLiteral("商品メモ"));
}

問合せ::購入表示 PurchaseRecordInquiryScreen::表示方法() const {
  return {Checkあいうえお順->isChecked(), Check税込価格表示->isChecked(), 商品メモ表示FLAG != 0};
}

// --- Procedures -----------------------------------------------------------------

void PurchaseRecordInquiryScreen::自分の結果へ() {
  // Another inquiry window has replaced the shared table since: build ours again.
  if (最後の問合せ_ && 版_ != 抽出テーブル版()) {
    最後の問合せ_();
    版_ = 抽出テーブル版();
  }
}

QString PurchaseRecordInquiryScreen::題名() const {
  const QString S = Lbl客ID->text().trimmed();
  return S == 全顧客 ? Txt題名->text() : FUN顧客名取得(S);
}

void PurchaseRecordInquiryScreen::一名出力(const QString& 顧客ID, const QString&) {
  初回表示済FLAG = 1;
  for (QWidget* w :
       std::initializer_list<QWidget*>{Com参照, Txtかな名, Com次頁, Checkあいうえお順, Check未登録出力, ComDM印刷})
    w->hide();
  for (const auto* a : {&Comb客層, &Comb地区})
    for (QComboBox* c : *a) {
      c->setEnabled(false);
      背景(c, 灰);
    }
  QCoreApplication::processEvents();
  Lbl客ID->setText(顧客ID);
  Txt題名->setText(FUN顧客名取得(顧客ID));
  if (出力_準備(顧客ID)) 出力実行(QStringLiteral("画面"));
  show();
}

bool PurchaseRecordInquiryScreen::出力_準備(const QString& 対象) {
  const QString s = 対象.trimmed();
  if (s >= QStringLiteral("100001") && s < QStringLiteral("200000"))
    for (const auto* a : {&Comb客層, &Comb地区})
      for (QComboBox* c : *a) c->setEditText({});
  問合せ::購入条件 c;
  auto 符号 = [](QComboBox* b) { return b->currentText().left(4).trimmed(); };
  for (int i = 0; i < 3; ++i) {
    c.客層[i] = 符号(Comb客層[i]);
    c.地区[i] = 符号(Comb地区[i]);
    c.分類1[i] = 符号(Comb品種[i]);
    c.分類2[i] = 符号(Combメーカー名[i]);
  }
  c.品名 = Txt型式->text();
  for (int i = 0; i < 2; ++i) {
    const QString t = Txt年月日[i]->text().trimmed();
    if (!t.isEmpty()) {
      // A date that does not convert would bound the records by a marker.
      QString 誤り;
      const QString d = FUN日付変換(t, QStringLiteral("yyyy/mm/dd"), 誤り);
      if (d == QStringLiteral("ER")) {
        MsgBox(QStringLiteral("日付の設定間違い"), vbOKOnly);
        if (Txt年月日[i]->isVisible()) Txt年月日[i]->setFocus();
        return false;
      }
      c.年月日[i] = d;
    }
    c.金額[i] = 問合せ::金額境界(Txt金額[i]->text());
  }
  c.未登録除外 = Check未登録出力->isChecked();
  頁番号 = 0;
  const bool 全 = 対象 == 全顧客;
  Checkあいうえお順->setVisible(全);
  ComDM印刷->setVisible(全);
  最後の問合せ_ = [対象, c] { 問合せ::購入記録抽出(対象, c); };
  最後の問合せ_();
  版_ = 抽出テーブル版();
  return true;
}

void PurchaseRecordInquiryScreen::コントロール配列データ消去() {
  for (auto& col : Lbl)
    for (int i = 1; i <= 60; ++i) col[i]->clear();
  行_.clear();
}

void PurchaseRecordInquiryScreen::出力実行(const QString& 出力先) {
  const bool 画面 = 出力先 == QStringLiteral("画面");
  Frameメッセージ枠->hide();
  Frameメッセージ枠->move(Pict外側->x() + Pict外側->width() / 2 - Frameメッセージ枠->width() / 2,
                      Pict外側->y() + Pict外側->height() / 2 - Frameメッセージ枠->height() / 2);
  if (画面) コントロール配列データ消去();
  const int n = db::scalar(共通接続, QStringLiteral("SELECT COUNT(*) FROM TEMP_抽出済みデータ")).toInt();
  if (n == 0) {
    for (QWidget* w : std::initializer_list<QWidget*>{Com印刷, ComDM印刷, Comエクスポート}) w->setEnabled(false);
    Frameメッセージ枠->show();
    Frameメッセージ枠->raise();
    return;
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Com印刷, ComDM印刷, Comエクスポート}) w->setEnabled(true);
  const int c = db::scalar(共通接続, QStringLiteral("SELECT COUNT(DISTINCT 顧客ID) FROM TEMP_抽出済みデータ")).toInt();
  ProgressBar1->setMaximum(問合せ::保有進捗最大(n, c));
  auto 進捗 = [this](int v) { ProgressBar1->setValue(std::min(v, ProgressBar1->maximum())); };
  const 問合せ::購入表示 方 = 表示方法();
  if (!画面) {
    printing::キャンバス& p = printing::Printer();
    問合せ画面::印刷機へ(p, [&] { 問合せ::購入一覧印刷(p, 方, 題名(), 頁番号, 進捗); });
    // The bar moves with the goods lines only; a finished run fills it.
    ProgressBar1->setValue(ProgressBar1->maximum());
    return;
  }
  // The heading strip and the title of the list.
  ++頁番号;
  Txt題名->setText(題名());
  auto 列 = [](QString& s, int c, const QString& t) {
    while (s.size() < c - 1) s += u' ';
    s += t;
  };
  QString h;
  列(h, 2, 分類1見出し);
  列(h, 13, QStringLiteral("品     名"));
  列(h, 36, QStringLiteral("年 月 日"));
  列(h, 49, QStringLiteral("数"));
  列(h, 56, QStringLiteral("売 価 格"));
  列(h, 68, 商品メモ表示FLAG ? QStringLiteral("商品メモ") : 分類2見出し);
  Pictトップ->setText(h);
  問合せ::保有一覧 r = 問合せ::購入一覧作成(方, 進捗);
  ProgressBar1->setValue(ProgressBar1->maximum());
  行_ = std::move(r.行);
  問合せ画面::抽出終了知らせ(r.打切り);
  {
    const QSignalBlocker b(VScroll1);
    VScroll1->setValue(0);
  }
  出力行数 = int(行_.size()) + 1;
  スクロール倍率 = 出力行数 > 32000 ? 2 : 1;
  スクロール範囲();
  表示(VScroll1->value());
  Lbl総頁数->setText(問合せ::保有頁見込み(n, c));
  Lbl対象者総数->setText(QString::number(c));
}

void PurchaseRecordInquiryScreen::スクロール範囲() {
  VScroll1->setMaximum(問合せ画面::一覧スクロール最大(出力行数, Pict外側->height(), スクロール倍率));
}

void PurchaseRecordInquiryScreen::行配置(const QString& 区分, int 色, int i) {
  static const double 客[8] = {6, 30, 2, 1, 1, 1, 1, 26};
  static const double 品[8] = {9, 16, 8, 5, 9, 3, 10, 8};
  const bool 客行 = 区分 == QStringLiteral("客名"), 品行 = 区分 == QStringLiteral("商品");
  const QColor 字 = colour::fromVb(色);
  // Customer rows are grey; the rows under them white, or alternating with
  // light green when shading is on.
  int 地色;
  if (色 == 問合せ::保有客色) {
    地色 = 15790320;
    縞表示FLAG = 0;
  } else {
    縞表示FLAG = Checkライン表示->isChecked() ? int16_t(~縞表示FLAG) : int16_t(-1);
    地色 = 縞表示FLAG == -1 ? 白 : 14745568;
  }
  const QColor 地 = colour::fromVb(地色);
  static const double 空[8] = {};
  問合せ画面::行の配置(Lbl, i, 客行 ? 客 : 品行 ? 品 : 空, 品行, 字, 地);
}

void PurchaseRecordInquiryScreen::表示(int 値) {
  問合せ画面::一覧の表示(Lbl, 行_, 値 * スクロール倍率, [this](const 問合せ::保有行& x, int i) { 行配置(x.区分, x.色, i); });
}

// --- Handlers -----------------------------------------------------------------

void PurchaseRecordInquiryScreen::一名選択(const QString& 顧客ID) {
  if (顧客ID.isEmpty() || 顧客ID == QStringLiteral("キャンセル")) return;
  Lbl客ID->setText(顧客ID);
  Txt題名->setText(FUN顧客名取得(顧客ID));
  Txtかな名->setText(顧客ID);
  if (出力_準備(顧客ID)) 出力実行(QStringLiteral("画面"));
}

void PurchaseRecordInquiryScreen::Com参照_Click() {
  Frm条件設定ワク->hide();
  ProgressBar1->setValue(0);
  一名選択(MasterPicker::fun_MT選択(QStringLiteral("MT_顧客台帳"), QString()));
}

void PurchaseRecordInquiryScreen::Txtかな名_Enter() {
  const QString t = Txtかな名->text().trimmed();
  if (t.isEmpty()) {
    beep::鳴らす();
    return;
  }
  一名選択(MasterPicker::fun_MT選択(QStringLiteral("MT_顧客台帳"), t));
}

void PurchaseRecordInquiryScreen::Checkあいうえお順_Click() {
  Lbl客ID->setText(全顧客);
  if (出力_準備(全顧客)) 出力実行(QStringLiteral("画面"));
}

void PurchaseRecordInquiryScreen::Check税込価格表示_Click() {
  const QString S = Lbl客ID->text().trimmed();
  if (S.isEmpty()) return;
  if (出力_準備(S)) 出力実行(QStringLiteral("画面"));
}

void PurchaseRecordInquiryScreen::Lbl商品メモ_Click() {
  if (商品メモ表示FLAG) {
    Lbl商品メモ->setText(QStringLiteral("商品メモ"));
    商品メモ表示FLAG = 0;
  } else {
    Lbl商品メモ->setText(分類2見出し);
    商品メモ表示FLAG = 1;
  }
  // The rows come from the table as it stands; no new query.
  自分の結果へ();
  出力実行(QStringLiteral("画面"));
}

void PurchaseRecordInquiryScreen::Com印刷_Click() {
  頁番号 = 0;
  if (!問合せ画面::印刷確認(Lbl客ID->text().trimmed(), 全顧客, QStringLiteral("購入記録"), Lbl総頁数->text())) return;
  自分の結果へ();
  // The pages are laid out for portrait paper; another list may have left
  // the printer on landscape, which would cut their lower lines off.
  printing::Printer().Orientation = printing::縦向き;
  printing::Printer().FontSize = 10;
  VScroll1->setValue(0);
  出力実行(QStringLiteral("印刷"));
}

void PurchaseRecordInquiryScreen::ComDM印刷_Click() {
  if (!問合せ画面::宛名対象点検(Lbl客ID->text().trimmed(), 全顧客)) return;
  QString 名;
  if (!問合せ画面::結果保存(Txt題名, QStringLiteral("購入記録"), QString(), [this] { 自分の結果へ(); }, &名)) return;
  問合せ画面::DM印刷へ渡す(名);
  未保存結果FLAG = 0;
}

void PurchaseRecordInquiryScreen::Comエクスポート_Click() {
  const QString フォルダー = 問合せ画面::一覧エクスポート確認(Lbl客ID->text().trimmed(), 全顧客, QStringLiteral("購入記録"));
  if (フォルダー.isEmpty()) return;
  自分の結果へ();
  if (!問合せ画面::出力行有り()) return;
  if (EXCEL_購入記録_書込み(this, フォルダー, Checkあいうえお順->isChecked() ? 1 : 0, Txt題名->text()) ==
      書込み結果::書込み済み)
    MsgBox(QStringLiteral("エクスポート終了"), vbOKOnly);
}

void PurchaseRecordInquiryScreen::Comキャンセル_Click() {
  bool 数値 = false;
  Lbl客ID->text().trimmed().toDouble(&数値);
  if (!問合せ画面::閉じる前の保存(!数値 && 未保存結果FLAG == 1 && Com印刷->isEnabled(), Txt題名, QStringLiteral("購入記録"),
                               QString(), [this] { 自分の結果へ(); }))
    return;
  close();
  if (QWidget* card = screen_registry::表示中(QStringLiteral("顧客入力問合"))) 前面表示(card);
}

// --- Conditions panel ------------------------------------------------------------

void PurchaseRecordInquiryScreen::条件選択肢作成() {
  問合せ画面::条件選択肢作成(Comb客層, Comb地区, Comb品種, Combメーカー名);
}

void PurchaseRecordInquiryScreen::Com条件設定_Click() {
  問合せ画面::条件欄を開く(Lbl客ID, 全顧客, Comb客層, Comb地区, Check未登録出力, Frm条件設定ワク);
}

void PurchaseRecordInquiryScreen::Com条件クリアー_Click() {
  問合せ画面::条件消去({&Comb客層, &Comb地区, &Comb品種, &Combメーカー名},
                     {Txt金額[0], Txt金額[1], Txt年月日[0], Txt年月日[1], Txt型式}, Check未登録出力);
  if (Lbl客ID->text() == 全顧客) Txt題名->clear();
}

void PurchaseRecordInquiryScreen::Com条件設定完了_Click() {
  if (!問合せ画面::日付範囲点検(Txt年月日)) return;
  if (!出力_準備(Lbl客ID->text())) return;
  出力実行(QStringLiteral("画面"));
  Frm条件設定ワク->hide();
  未保存結果FLAG = 1;
}

void PurchaseRecordInquiryScreen::日付Enter(int i) {
  if (!問合せ画面::日付確定(Txt年月日[i], 日付エラー文)) return;
  (i == 0 ? static_cast<QWidget*>(Txt年月日[1]) : Com条件設定完了)->setFocus();
}

void PurchaseRecordInquiryScreen::日付入力(int マウスボタン) {
  if (!問合せ画面::日付選択(Txt年月日[日付入力先番号], マウスボタン)) return;
  Com日付入力->hide();
  (日付入力先番号 == 0 ? static_cast<QWidget*>(Txt年月日[1]) : Com条件設定完了)->setFocus();
}

bool PurchaseRecordInquiryScreen::金額点検(int i) {
  return 問合せ画面::金額点検(Txt金額[i], 点検中_, 問合せ画面::金額読み::区切り除去);
}

bool PurchaseRecordInquiryScreen::eventFilter(QObject* o, QEvent* e) {
  if (o == Lbl商品メモ && e->type() == QEvent::MouseButtonPress) {
    障害表示(this, [&] { Lbl商品メモ_Click(); });
    return true;
  }
  const 問合せ画面::条件欄 欄{Txtかな名,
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
  return 問合せ画面::条件欄の入力(this, o, e, 欄, 日付入力先番号, 点検中_) || QWidget::eventFilter(o, e);
}

// --- Window ---------------------------------------------------------------------

void PurchaseRecordInquiryScreen::showEvent(QShowEvent* e) {
  if (!復元済み_) {
    復元済み_ = true;
    障害表示(this, [this] { フォーム位置復元(this, 11600, 8200); });
  }
  QWidget::showEvent(e);
  if (初回表示済FLAG == 0) {
    初回表示済FLAG = 1;
    障害表示(this, [this] {
      Lbl客ID->setText(全顧客);
      if (Txt題名->text().trimmed().isEmpty()) Txt題名->setText(QStringLiteral("購入記録一覧"));
      if (出力_準備(全顧客)) 出力実行(QStringLiteral("画面"));
    });
  }
}

void PurchaseRecordInquiryScreen::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (問合せ画面::一覧配置(this, Pict外側, Pictトップ, VScroll1, Frm操作枠)) スクロール範囲();
}

void PurchaseRecordInquiryScreen::closeEvent(QCloseEvent* e) {
  障害表示(this, [this] { フォーム位置保存(this); });
  初回表示済FLAG = 0;
  未保存結果FLAG = 0;
  QWidget::closeEvent(e);
}
