#pragma once
// 設定_葉書_決算書_自社名設定: the four simple shop data sets (postcard,
// financial statements, the receipt's simple name, the receipt form) in
// panels over one another, and the road to the name block designer.
// Nothing is written before a confirmed save, which writes all four sets.
#include <QDialog>
#include <QList>
#include <array>

#include "name_block/company_data.h"

class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;

class CompanyDataScreen : public QDialog {
  Q_OBJECT
 public:
  explicit CompanyDataScreen(QWidget* parent = nullptr);

  void 基本自社名用データー読込み();
  void 葉書用自社データー読込み();
  void レシート自社データー読込み();
  void 領収書自社データー読込み();
  void 基本自社情報保存();
  void 葉書自社情報保存();
  void レシート自社情報保存();
  void 領収書自社情報保存();

  // Option1(0..4): "葉書", "決算報告書", "レシートの簡易自社名", "レシート領収書", "自社名欄デザイン".
  QRadioButton* Option1(int i) const { return options_[size_t(i)]; }
  // The boxes of a set in key order (postal code, address 1, address 2, name, telephone).
  QLineEdit* 欄(自社データ::組 g, int i) const { return boxes_[size_t(g)][size_t(i)]; }
  QFrame* 面(自社データ::組 g) const { return panels_[size_t(g)]; }

  QFrame* Frame1;
  QPushButton* Com保存;
  QPushButton* Comキャンセル;

 protected:
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;

 private:
  void 選択(int i);
  void 読込み(自社データ::組 g);
  自社データ::五項目 欄値(自社データ::組 g) const;
  void 保存実行();

  std::array<QRadioButton*, 5> options_{};
  std::array<QFrame*, 自社データ::組数> panels_{};
  std::array<std::array<QLineEdit*, 自社データ::項目数>, 自社データ::組数> boxes_{};
};
using 設定_葉書_決算書_自社名設定 = CompanyDataScreen;
