#pragma once
// レシート領収書: issues the receipt form of a journal on the receipt
// printer, from the menu (with a preview, another journal and the date to
// print) or straight after a sale (print only).
#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

#include "platform/printing.h"

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QPushButton;

class ReceiptFormScreen : public QDialog {
  Q_OBJECT
 public:
  explicit ReceiptFormScreen(QWidget* parent = nullptr);
  ~ReceiptFormScreen() override;

  // The menu's road: opens modally on the latest journal with cash received.
  void 領収書発行初期画面();
  // The slip's road after a sale: prints the journal's form dated with the
  // journal's date, without showing the screen, then closes it.
  void 領収書印刷のみ実行(const QString& 仕訳番号, const QString& 出力区分);
  // The same on a screen instance of its own.
  static void 印刷のみ(const QString& 仕訳番号, const QString& 出力区分 = QStringLiteral("印刷"));

  QString FUN最終の仕訳番号抽出();
  int16_t FUNプリンターの設定と点検();

  // Today for 本日; tests set a fixed day.
  static std::function<QDate()> 本日時計;
  // The chooser; tests answer in its place.
  static std::function<QString(QWidget* 親)> 発行先選択;

  QString 対象仕訳番号;

  QWidget* Frame_A = nullptr;
  QLabel* Picture1 = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* Lbl印刷日付 = nullptr;
  QPushButton* Com登録日 = nullptr;
  QPushButton* Com本日 = nullptr;
  QPushButton* Comその他 = nullptr;
  QCalendarWidget* MonthView1 = nullptr;
  QPushButton* Com発行先選択 = nullptr;
  QPushButton* Com印刷 = nullptr;
  QPushButton* Comキャンセル = nullptr;
  QLabel* Picture_メッセージ = nullptr;

  // The preview's drawing, readable by tests.
  std::shared_ptr<printing::プレビュー出力先> プレビュー先() const { return プレビュー_; }

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void done(int r) override;

 private:
  void 再描画();
  QString 仕訳日付() const;
  QString 和暦(const QDate& d) const;
  void 印刷押下();
  void 発行先押下();
  void 日付設定(const QString& 表示);

  std::shared_ptr<printing::プレビュー出力先> プレビュー_;
  std::unique_ptr<printing::キャンバス> 画面_;
};
using レシート領収書 = ReceiptFormScreen;
