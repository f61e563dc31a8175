#pragma once
// 顧客_購入記録調べ: the purchase records of all customers or of one, narrowed
// by a conditions panel, listed sixty rows at a time in a grid of labels over
// a row store, printed page by page, saved as a named list and handed to
// direct-mail printing, exported to a workbook. Modeless, one instance.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "customers/purchase_inquiries.h"
#include "customers/ui/inquiry_common.h"

class PurchaseRecordInquiryScreen : public PerCustomerList {
  Q_OBJECT
 public:
  explicit PurchaseRecordInquiryScreen(QWidget* parent = nullptr);

  // Public procedures; the list's own come from PerCustomerList.
  void 一名出力(const QString& 顧客ID, const QString& 出力先 = QStringLiteral("画面"));
  // False when a date field does not convert: "日付の設定間違い" was shown
  // and nothing ran.
  bool 出力_準備(const QString& 対象);

  // Handlers.
  void Check税込価格表示_Click();
  void Lbl商品メモ_Click();

  int16_t 商品メモ表示FLAG = 0;
  int16_t 縞表示FLAG = 0;
  // The shared counters under this screen's names.
  int16_t& 未保存結果FLAG = 未保存_;
  int16_t& 初回表示済FLAG = 初回表示_;
  int& 出力行数 = 行数_;
  int& スクロール倍率 = 刻み_;

  QCheckBox *Check税込価格表示, *Checkライン表示;
  QLabel* Lbl商品メモ;
  QPushButton* Com次頁;
  QWidget* Frameメッセージ枠;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  問合せ::購入表示 表示方法() const;
  bool 準備(const QString& 対象) override;
  QString 見出し() const override;
  std::unique_ptr<問合せ::頁読み> 読み手(const 問合せ::一覧文& 文) override;
  void 印刷(printing::キャンバス& p, const std::function<void(int)>& 進捗) override;
  bool 書き出す(const QString& フォルダー) override;
  int 地色(int 色) override;
  void 出力前() override;
  void 空の時() override;
  void 印刷前() override;
};
using 顧客_購入記録調べ = PurchaseRecordInquiryScreen;
