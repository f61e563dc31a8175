#pragma once
// 顧客_保有調べ: the goods customers own, of all customers or of one, narrowed
// by a conditions panel, listed sixty rows at a time in a grid of labels over
// a row store, printed, saved as a named list and handed to direct-mail
// printing, exported to a workbook. Modeless, one instance.
#include <QString>
#include <QWidget>
#include <cstdint>

#include "customers/inquiries.h"
#include "customers/ui/inquiry_common.h"

class OwnedGoodsInquiryScreen : public PerCustomerList {
  Q_OBJECT
 public:
  explicit OwnedGoodsInquiryScreen(QWidget* parent = nullptr);

  // Public procedures; the list's own come from PerCustomerList.
  void 一名出力(const QString& 顧客ID);
  void 出力_準備(const QString& 対象);

  // The shared counters under this screen's names.
  int16_t& 抽出実行FLAG = 未保存_;
  int16_t& 初回表示済み = 初回表示_;
  int& 表示行数 = 行数_;
  int& スクロール刻み = 刻み_;

 private:
  bool 準備(const QString& 対象) override;
  QString 見出し() const override;
  std::unique_ptr<問合せ::頁読み> 読み手(const 問合せ::一覧文& 文) override;
  void 印刷(printing::キャンバス& p, const std::function<void(int)>& 進捗) override;
  bool 書き出す(const QString& フォルダー) override;
  int 地色(int 色) override;
  void 空の時() override;
};
using 顧客_保有調べ = OwnedGoodsInquiryScreen;
