#include "reports/ui/daily_report_screen.h"

#include <QCloseEvent>
#include <cmath>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "common/eras.h"
#include "common/ui/window_placement_ui.h"
#include "platform/msgbox.h"
#include "platform/printing.h"
#include "platform/screen.h"
#include "common/ui/fault_notice.h"

namespace {

QPushButton* 釦(QWidget* 親, const char* 名, const QString& 題, const QString& ヒント) {
  auto* b = new QPushButton(題, 親);
  b->setObjectName(QString::fromUtf8(名));
  b->setToolTip(ヒント);
  // The panel is as wide as its widest button's hint, which leaves that
  // caption touching the bevel: a letter's room either side.
  b->setMinimumWidth(b->sizeHint().width() + 2 * b->fontMetrics().horizontalAdvance(QChar(0x3000)));
  return b;
}

}  // namespace

// The report's sheet. A short text (the wait, the printing's words) stands
// as a picture; a day book's lines are drawn a band of lines at a time as
// the view reaches them: a month of sales drawn whole was one picture some
// 30,000 pixels tall, made and filled on every opening.
class 日報面 : public QLabel {
 public:
  static constexpr int 帯行数 = 64;
  static constexpr double 行高 = 9 * 20.0;  // one em of the 9-point face, in twips
  static constexpr double 画素 = 15;        // twips per screen pixel, as the preview's

  void 画像を置く(const QImage& 画) {
    行有り_ = false;
    行_.clear();
    帯_.clear();
    setPixmap(QPixmap::fromImage(画));
    resize(pixmap().deviceIndependentSize().toSize());
  }
  void 行を置く(const 印字頁& 行, QSizeF 大きさ) {
    行_ = 行;
    大きさ_ = 大きさ;
    行有り_ = true;
    帯_.clear();
    setPixmap(QPixmap());
    resize(int(std::ceil(大きさ.width() / 画素)), int(std::ceil(大きさ.height() / 画素)));
    update();
  }
  // The whole sheet as one picture, as the view shows it piece by piece.
  QImage 全体() const {
    if (!行有り_) return pixmap().toImage();
    return 描く(0, 大きさ_.height(), 行_);
  }

 protected:
  void paintEvent(QPaintEvent* e) override {
    if (!行有り_) {
      QLabel::paintEvent(e);
      return;
    }
    QPainter p(this);
    p.fillRect(e->rect(), Qt::white);
    const double 帯高 = 帯行数 * 行高 / 画素;
    const int 初 = int(e->rect().top() / 帯高), 末 = int(e->rect().bottom() / 帯高);
    for (int k = 初; k <= 末 && qsizetype(k) * 帯行数 < 行_.size(); ++k) p.drawImage(QPointF(0, k * 帯高), 帯(k));
  }

 private:
  // Lines 行 drawn from 上 (twips down the sheet) on a picture 高さ tall.
  QImage 描く(double 上, double 高さ, const 印字頁& 行) const {
    auto 先 = std::make_shared<printing::プレビュー出力先>(QSizeF(大きさ_.width(), 高さ), 画素);
    printing::キャンバス c(先);
    c.FontName = QStringLiteral("ＭＳ ゴシック");
    c.FontSize = 9;
    c.ScaleTop = 上;
    c.CurrentY = 上;
    行印字(c, 行);
    return 先->ページ(1);
  }
  const QImage& 帯(int k) {
    auto i = 帯_.find(k);
    if (i != 帯_.end()) return *i;
    // a few bands kept: the view and its neighbours
    if (帯_.size() >= 6) 帯_.clear();
    return *帯_.insert(k, 描く(k * 帯行数 * 行高, 帯行数 * 行高, 行_.mid(qsizetype(k) * 帯行数, 帯行数)));
  }
  bool 行有り_ = false;
  印字頁 行_;
  QSizeF 大きさ_;
  QHash<int, QImage> 帯_;
};

DailyReportScreen::DailyReportScreen(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("各_営業日報"));
  setWindowTitle(QStringLiteral("営業日報"));
  setProperty("MDI子", true);
  状態_.日報月度 = 日報月度取得();
  auto* 全体 = new QHBoxLayout(this);
  Frame1 = new QScrollArea(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Picture1 = 面_ = new 日報面;
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Frame1->setWidget(Picture1);
  全体->addWidget(Frame1, 1);
  auto* 枠 = new QWidget(this);
  枠->setObjectName(QStringLiteral("Frm操作枠"));
  auto* g = new QGridLayout(枠);
  Lbl月度 = new QLabel(FUN年月和暦表示(状態_.日報月度) + QStringLiteral("度"), 枠);
  Lbl月度->setObjectName(QStringLiteral("Lbl月度"));
  Lbl再印刷 = new QLabel(QStringLiteral("前日までの日報"), 枠);
  Lbl再印刷->setObjectName(QStringLiteral("Lbl再印刷"));
  Lbl再印刷->hide();
  Com売上日報画面 = 釦(枠, "Com売上日報画面", QStringLiteral("売上日報(画面)"), QStringLiteral("売上日報を画面表示します"));
  Com現金日計表画面 = 釦(枠, "Com現金日計表画面", QStringLiteral("現金日計表(画面)"), QStringLiteral("現金日計表を画面表示します"));
  Com振替伝票画面 = 釦(枠, "Com振替伝票画面", QStringLiteral("振替日報(画面)"),
                     QStringLiteral("売上日報 及び 現金日計表以外の 仕訳を画面表示します"));
  Com印刷 = 釦(枠, "Com印刷", QStringLiteral("印刷"), QStringLiteral("日報の 印刷をします "));
  Com更新 = 釦(枠, "Com更新", QStringLiteral("更新"), QStringLiteral("本日までの 詳細をクリアし 次回の日報出力にそなえます"));
  Comキャンセル = 釦(枠, "Comキャンセル", QStringLiteral("閉じる"), {});
  g->addWidget(Lbl月度, 0, 0, 1, 2);
  g->addWidget(Lbl再印刷, 1, 0, 1, 2);
  const char* 札名[] = {"Label1", "Label2", "Label3", "Label4", "Label6", "Label5"};
  const char* 札[] = {"1", "2", "3", "4", "5", "ESC"};
  QPushButton* 列[] = {Com売上日報画面, Com現金日計表画面, Com振替伝票画面, Com印刷, Com更新, Comキャンセル};
  for (int i = 0; i < 6; ++i) {
    auto* l = new QLabel(QString::fromUtf8(札[i]), 枠);
    l->setObjectName(QString::fromUtf8(札名[i]));
    g->addWidget(l, 2 + i, 0);
    g->addWidget(列[i], 2 + i, 1);
  }
  g->setRowStretch(8, 1);
  全体->addWidget(枠);
  for (QPushButton* b : {Com売上日報画面, Com現金日計表画面, Com振替伝票画面}) b->installEventFilter(this);
  connect(Com売上日報画面, &QPushButton::clicked, this, [this] { 表示([this] { 売上日報画面(); }); });
  connect(Com現金日計表画面, &QPushButton::clicked, this, [this] { 表示([this] { 現金日計表画面(); }); });
  connect(Com振替伝票画面, &QPushButton::clicked, this, [this] { 表示([this] { 振替伝票画面(); }); });
  connect(Com印刷, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com印刷_Click(); }); });
  connect(Com更新, &QPushButton::clicked, this, [this] { 障害表示(this, [&] { Com更新_Click(); }); });
  connect(Comキャンセル, &QPushButton::clicked, this, &QWidget::close);
  画面先_ = std::make_shared<printing::プレビュー出力先>(QSizeF(9000, 3000));
  画面_ = std::make_unique<printing::キャンバス>(画面先_);
  画面_->FontName = QStringLiteral("ＭＳ ゴシック");
  画面_->FontSize = 9;
  printing::Printer().FontSize = 12;
  printing::Printer().FontName = QStringLiteral("ＭＳ 明朝");
  resize(screen::twipsToPixelsX(11800), screen::twipsToPixelsY(8000));
  フォーム位置復元(this, 11800, 0);
}

DailyReportScreen::~DailyReportScreen() = default;

QImage DailyReportScreen::画面画像() const { return 面_->全体(); }

bool DailyReportScreen::event(QEvent* e) {
  if (e->type() == QEvent::ParentChange) {
    // In the work area the screen becomes the active window with its frame,
    // on every activation of the frame, not only the first showing. Queued:
    // the drawing lets window events run, which the frame's activation must
    // not see half done.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()); sub && sub != 枠_) {
      枠_ = sub;
      connect(sub, &QMdiSubWindow::aboutToActivate, this, [this] { 活性化(); }, Qt::QueuedConnection);
    }
  }
  return QWidget::event(e);
}

void DailyReportScreen::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  // A window of its own: its showing is its activation.
  if (!枠_) 活性化();
}

void DailyReportScreen::活性化() {
  待機メッセージ();
  表示([this] {
    状態_.売上科目読込み();
    売上日報画面();
  });
  Com現金日計表画面->setFocus();
}

void DailyReportScreen::表示(const std::function<void()>& 手順) {
  // A view whose reading fails leaves an empty sheet, not half a book.
  if (!障害表示(this, 手順)) 描画({}, 40);
}

void DailyReportScreen::描画(const 印字頁& 行, int 幅) {
  // The sheet is as tall as what is drawn, so a long month is not cut off.
  const double 高さ = (行.size() + 2) * 9 * 20.0;
  面_->行を置く(行, QSizeF((幅 * 0.75 + 3) * 120, std::max(3000.0, 高さ)));
}

void DailyReportScreen::待機メッセージ() {
  // Stands on the surface while the book is read.
  画面_->Cls();
  const double 前 = 画面_->FontSize;
  画面_->FontSize = 28;
  画面_->Print(QStringLiteral("少しお待ち下さい"));
  画面_->FontSize = 前;
  面_->画像を置く(画面先_->ページ(1));
  // painted at once; no events run here, the screen may be closing
  Picture1->repaint();
}

void DailyReportScreen::売上日報画面() {
  待機メッセージ();
  描画(売上日報出力(状態_, false)[0], 売上日報幅(状態_));
  Com現金日計表画面->setFocus();
}
void DailyReportScreen::現金日計表画面() {
  待機メッセージ();
  描画(現金日計表出力(状態_, false)[0], 現金日計表幅);
  Com振替伝票画面->setFocus();
}
void DailyReportScreen::振替伝票画面() {
  描画(振替伝票出力(状態_, false)[0], 振替伝票幅);
  Com売上日報画面->setFocus();
}

void DailyReportScreen::モード切替() {
  Lbl再印刷->setVisible(!Lbl再印刷->isVisibleTo(this));
  状態_.前日まで = Lbl再印刷->isVisibleTo(this);
}

void DailyReportScreen::文言(const QString& 一行目, const QString& 二行目) {
  印字頁 p;
  p << 印字行().置く(1, 一行目);
  if (!二行目.isEmpty()) p << 印字行().置く(1, 二行目);
  描画(p, 40);
}

void DailyReportScreen::Com印刷_Click() {
  if (Fun日報用データー有無確認(状態_, FUN前日仕訳番号(状態_)) == 0) {
    msgbox::MsgBox(QStringLiteral("本日の 日報用データは まだ 有りません"));
    return;
  }
  if (msgbox::MsgBox(QStringLiteral("営業日報を印刷します  "), msgbox::vbOKCancel) == msgbox::vbCancel) return;
  文言(QStringLiteral("日報 印刷中"));
  printing::キャンバス& p = printing::Printer();
  try {
    日報印刷(状態_, p);
  } catch (...) {
    const std::exception_ptr 失敗 = std::current_exception();
    try {
      if (p.文書中()) p.KillDoc();
    } catch (...) {
    }
    p.Orientation = printing::縦向き;
    描画({}, 40);
    障害表示(this, [&] { std::rethrow_exception(失敗); });
    return;
  }
  if (状態_.前日まで) {
    文言(QStringLiteral("印刷 終了"));
    return;
  }
  更新未済FLAG = 1;
  文言(QStringLiteral("印刷 終了"), QStringLiteral("印刷終了したなら 更新処理を 実行して下さい"));
}

bool DailyReportScreen::Com更新_Click() {
  if (状態_.前日まで) {
    msgbox::MsgBox(QStringLiteral("更新出来ません\r\r前日までの日報モードになっています\r\r通常モードに戻してから更新して下さい"));
    return false;
  }
  if (Fun日報用データー有無確認(状態_, FUN前日仕訳番号(状態_)) == 0) {
    msgbox::MsgBox(QStringLiteral("前回の更新後 データ入力ありませんので 更新は必要ありません"));
    return false;
  }
  if (msgbox::MsgBox(QStringLiteral("日報の更新をします\r\r確認よろしいですか"), msgbox::vbYesNo) == msgbox::vbNo) return false;
  // Not written: the screen stays open with its update still due.
  if (!障害表示(this, [&] { 日報メモ更新(状態_); })) return false;
  更新未済FLAG = 0;
  close();
  return true;
}

bool DailyReportScreen::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    const auto m = static_cast<QMouseEvent*>(e)->modifiers();
    if ((m & Qt::ShiftModifier) && !(m & (Qt::ControlModifier | Qt::AltModifier))) モード切替();
  }
  return QWidget::eventFilter(o, e);
}

void DailyReportScreen::keyPressEvent(QKeyEvent* e) {
  const QString t = e->text();
  if (t == "1") 表示([this] { 売上日報画面(); });
  else if (t == "2") 表示([this] { 現金日計表画面(); });
  else if (t == "3") 表示([this] { 振替伝票画面(); });
  else if (t == "4") 障害表示(this, [&] { Com印刷_Click(); });
  else if (t == "5") 障害表示(this, [&] { Com更新_Click(); });
  else if (e->key() == Qt::Key_Escape) close();
  else QWidget::keyPressEvent(e);
}

void DailyReportScreen::closeEvent(QCloseEvent* e) {
  if (更新未済FLAG == 1) {
    const int a = msgbox::MsgBox(QStringLiteral("更新がされてません 更新しますか\r\rはい   = 更新する\r\rいいえ = 更新しないで 閉じる"),
                                 msgbox::vbYesNo);
    if (a == msgbox::vbYes) {
      更新未済FLAG = 0;  // the update closes the screen itself
      bool 済み = false;
      障害表示(this, [&] { 済み = Com更新_Click(); });
      if (!済み) {
        更新未済FLAG = 1;
        e->ignore();
        return;
      }
    }
  }
  フォーム位置保存(this);
  QWidget::closeEvent(e);
}
