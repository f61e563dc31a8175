#pragma once
// 各_請求書個別メッセージ作成: the dialog in which the invoice screen writes
// one listed customer's own message, in a font, size and colour of its own.
// The messages live in the invoice screen's memory only; the dialog keeps
// its last outcome between openings, as one instance for the whole program.
#include <QDialog>
#include <QString>

class QComboBox;
class QPlainTextEdit;
class QPushButton;
class ColourSwatch;

class InvoiceMessageDialog : public QDialog {
  Q_OBJECT
 public:
  explicit InvoiceMessageDialog(QWidget* parent = nullptr);

  // Shows the dialog modally from the values given, which it overwrites
  // with the confirmed ones; 結果 "" on 完了, "キャンセル" otherwise (the
  // four values are then as they came in).
  static void 個別メッセージ取得(QString& 結果, QString& メッセージ, float& サイズ, double& 色, QString& 書体,
                                QWidget* 親 = nullptr);
  static int16_t FUN日本語フォントチェック(const QString& フォント名);
  // Where 個別メッセージ取得 puts the dialog's top left, in pixels (unset:
  // the platform's placement).
  static void 位置指定(int 左, int 上);

  void 完了();
  void キャンセル();

  QPlainTextEdit* Txtメッセージ;
  QComboBox *Combo1, *Comboサイズ;
  ColourSwatch* Picture色;
  QPushButton *Com完了, *Comキャンセル;

  // Kept from one opening to the next.
  static inline QString 確定結果, 確定メッセージ, 確定書体;
  static inline float 確定サイズ = 0;
  static inline double 確定色 = 0;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void 書体サイズ一覧作成();
  bool 確定済み_ = false;
};
using 各_請求書個別メッセージ作成 = InvoiceMessageDialog;
