#pragma once
// The program's own question box: large Yes/No buttons, or three buttons
// whose first two carry the caller's captions. Each call builds the box
// afresh from its design state, shows it modally and returns the button
// chosen as a message-box result code (6, 7 or 2).
#include <QDialog>
#include <cstdint>

class QPlainTextEdit;
class QPushButton;
class QFrame;

class QuestionBox : public QDialog {
  Q_OBJECT
 public:
  // "ハイ [ Y ]" / "イイエ [ N ]": 6 or 2.
  static int16_t FUNMSGBOX_0(const QString& 本文, QWidget* 親 = nullptr);
  // "再編集" / "新規作成" / "キャンセル": 6, 7 or 2.
  static int16_t FUNMSGBOX_2(const QString& 本文, QWidget* 親 = nullptr);
  // "最前面へ" / "最背面へ" / "キャンセル": 6, 7 or 2.
  static int16_t FUNMSGBOX_3(const QString& 本文, QWidget* 親 = nullptr);

  explicit QuestionBox(QWidget* 親 = nullptr);

  QFrame* Picture2;
  QPlainTextEdit* Txtメッセージ;
  QPushButton* ComOK;
  QPushButton* ComNO;
  QPushButton* Comキャンセル;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 public slots:
  void reject() override;

 private:
  int16_t 質問(const QString& 本文, const QString& 一, const QString& 二, const QString& 三);
  void 選択(int16_t 結果);
  void 全文を見せる();

  int16_t 結果_ = 2;
};
using メッセージボックス = QuestionBox;
