#include "counter/ui/receipt_form.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QVBoxLayout>

#include "common/printer_file.h"
#include "common/printer_select.h"
#include "common/receipt_control.h"
#include "common/settings.h"
#include "common/ui/fault_notice.h"
#include "common/ui/screen_place.h"
#include "common/ui/wait_window.h"
#include "platform/beep.h"
#include "platform/db.h"
#include "platform/escpos.h"
#include "platform/event_pump.h"
#include "platform/msgbox.h"
#include "platform/print_queue.h"
#include "platform/receipt_device.h"
#include "platform/ui/wheel_scroll.h"

using namespace msgbox;

namespace {

constexpr double 画素 = 15;          // twips per preview pixel
constexpr double 画面幅 = 4500;       // Picture1, twips
constexpr double 画面高さ = 12000;

}  // namespace

ReceiptForm::ReceiptForm(QWidget* parent) : QDialog(parent) {
  setObjectName("レシート印刷FORM");
  setWindowTitle("印刷モニター");
  resize(int(6735 / 画素), int(7080 / 画素));
  auto* v = new QVBoxLayout(this);
  auto* h = new QHBoxLayout;
  Picture2 = new QWidget(this);
  Picture2->setObjectName("Picture2");
  Picture2->setMinimumSize(int(画面幅 / 画素), int(5730 / 画素));
  Picture1 = new QLabel(Picture2);
  Picture1->setObjectName("Picture1");
  Picture1->setStyleSheet("background:white;");
  Picture1->setFont(QFont("ＭＳ ゴシック"));
  Picture1->setGeometry(0, 0, int(画面幅 / 画素), int(画面高さ / 画素));
  Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  VScroll1 = new QScrollBar(Qt::Vertical, this);
  VScroll1->setObjectName("VScroll1");
  VScroll1->setRange(0, int(画面高さ * 0.8));
  VScroll1->setValue(0);
  VScroll1->setPageStep(100);
  VScroll1->setSingleStep(20);
  h->addWidget(Picture2, 1);
  h->addWidget(VScroll1);
  v->addLayout(h, 1);
  Comキャンセル = new QPushButton("キャンセル", this);
  Comキャンセル->setObjectName("Comキャンセル");
  Comキャンセル->setAutoDefault(false);
  v->addWidget(Comキャンセル, 0, Qt::AlignRight);
  connect(Comキャンセル, &QPushButton::clicked, this, &QDialog::reject);
  // The scroll value is in twips of the picture.
  wheel_scroll::棒に渡す(Picture2, VScroll1);
  connect(VScroll1, &QScrollBar::valueChanged, this, [this](int y) { Picture1->move(0, -int(y / 画素)); });
}

void ReceiptForm::レシート印刷実行(const QString& 仕訳番号, const std::vector<QString>& 商品ID,
                               const std::vector<double>& 数量, const std::vector<double>& 税抜金額,
                               const std::vector<double>& 税込金額, const std::vector<int16_t>& 貸借区分,
                               bool 掛売FLAG, bool 割賦FLAG, double 税合計, int16_t& 未発行FLAG, double 預り金額) {
  const QString 題 = QStringLiteral("レシートを 発行できませんでした\r\r");
  auto 失敗 = [&](const QString& 本文) {
    待機終了();
    MsgBox(本文);
    未発行FLAG = 1;
  };
  待機中表示(18, QStringLiteral(" 少しお待ち下さい。レシートプリンターの点検中 "));
  QString 名前;
  int 速度 = 0, 簡易MD = 0, 紙幅 = 58;
  try {
    名前 = FUNプリンター名取得(QStringLiteral("レシート"));
    速度 = int(設定値数値(FUN端末設定値読込み(QStringLiteral("レシート速度"))));
    簡易MD = int(設定値数値(FUN端末設定値読込み(QStringLiteral("レシート簡易MD"))));
    紙幅 = レシート::紙幅読込み();
  } catch (const db::DbError&) {
    待機終了();
    障害通知(画面障害文(std::current_exception(), this));
    未発行FLAG = 1;
    return;
  }
  if (名前.trimmed().isEmpty()) {
    失敗(題 + QStringLiteral("レシート用のプリンターが登録されてません"));
    return;
  }
  if (!プリンター有り(名前)) {
    失敗(題 + QStringLiteral("レシート用の プリンター[ ") + 名前 + QStringLiteral(" ]が 見付かりません"));
    return;
  }
  プリンター選択(名前, QStringLiteral("レシート"));
  if (FUNプリンター点検() == 1) {
    待機終了();
    beep::鳴らす();
    点検異常表示(QStringLiteral("プリンターが異常です。\r\rレシートプリンターを点検して下さい"),
                 QStringLiteral("レシートは 発行されていません"));
    未発行FLAG = 1;
    主プリンター設定();
    return;
  }
  待機終了();
  // A driver queue that takes no raw jobs gets no commands: said at the
  // first receipt of the run on it, the receipt itself still printed.
  static QSet<QString> 告知済み;
  if (const QString 案内 = 制御文字不可案内(名前); !案内.isEmpty() && !告知済み.contains(名前)) {
    告知済み.insert(名前);
    MsgBox(案内, vbOKOnly + vbInformation);
  }
  事象::描画処理();

  レシート::売上内容 売上{仕訳番号, 商品ID, 数量, 税抜金額, 税込金額, 貸借区分, 掛売FLAG, 割賦FLAG, 税合計, 預り金額};
  printing::キャンバス& p = printing::Printer();
  bool 発行 = false;
  // 途中: part of the receipt may have come out (bytes of its job reached
  // the device, or the job went and its closing command did not).
  QString 内容, 詳細;
  bool 途中 = false;
  // A receipt said not issued must not come out later by itself: a job the
  // follow finds not printing is cancelled in its queue.
  const print_queue::不達取消し 取消し;
  try {
    発行 = 名前.contains(QStringLiteral("TM-T88")) && 速度 != 0
               ? レシート::レシート印刷エプソン_高速(p, レシート::出力::紙, 売上, 紙幅, 簡易MD)
               : レシート::レシート印刷通常(p, レシート::出力::紙, 売上, 紙幅);
  } catch (const printing::印刷エラー& e) {
    内容 = e.案内();
    詳細 = e.text();
    if (const auto* d = dynamic_cast<const escpos::機器の印刷エラー*>(&e)) 途中 = d->届いた() > 0;
  } catch (const receipt_device::機器エラー& e) {
    // Only the closing command goes to the device by itself, after the job.
    内容 = e.案内();
    詳細 = e.text();
    途中 = true;
  } catch (const db::DbError&) {
    if (p.文書中()) p.KillDoc();
    障害通知(画面障害文(std::current_exception(), this));
  }
  if (!内容.isEmpty()) {
    // A job left half drawn is thrown away rather than printed.
    if (p.文書中()) p.KillDoc();
    MsgBox(QStringLiteral("プリンターが異常です。\r\rレシートプリンターを点検して下さい\r\r") + 内容 +
               (途中 ? QStringLiteral("\r\rレシートは 最後まで 印刷されていないかもしれません")
                     : QStringLiteral("\r\r") + レシート::未発行の案内),
           msgbox::vbOKOnly, {}, 詳細);
  }
  if (!発行) 未発行FLAG = 1;
  主プリンター設定();
}

void ReceiptForm::画面表示(const レシート::売上内容& 売上, int 紙幅, bool 高速, int 簡易MD) {
  auto 先 = std::make_shared<printing::プレビュー出力先>(QSizeF(画面幅, 画面高さ), 画素);
  printing::キャンバス c(先);
  c.FontName = QStringLiteral("ＭＳ ゴシック");
  if (高速) レシート::レシート印刷エプソン_高速(c, レシート::出力::画面, 売上, 紙幅, 簡易MD);
  else レシート::レシート印刷通常(c, レシート::出力::画面, 売上, 紙幅);
  Picture1->setPixmap(QPixmap::fromImage(先->ページ(1)));
  VScroll1->setValue(0);
  const screen_place::開く間の親 親(this);
  exec();
}

QImage ReceiptForm::画面画像() const { return Picture1->pixmap().toImage(); }

ReceiptForm& レシート印刷画面() {
  static QPointer<ReceiptForm> 画面;
  if (!画面) {
    画面 = new ReceiptForm;
    画面->setAttribute(Qt::WA_DeleteOnClose, false);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, 画面.data(), &QObject::deleteLater);
  }
  return *画面;
}
