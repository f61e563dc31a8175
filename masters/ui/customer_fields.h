#pragma once
// The fourteen boxes of a customer's basic data, as the customer card and
// the new-customer screen both show them: built in one order, checked when
// left, walked by Enter, and their district, staff and postal lookups. Each
// screen derives from CustomerFields (顧客基本欄) beside its Qt base, builds
// the boxes in its own frame and says where it behaves otherwise in
// 顧客欄の違い, and says in the mail box's Enter whether the staff is
// entered; the search box, the closing day and the memo stay its own.
#include <QString>

#include "masters/customer_card.h"
#include "masters/customer_register.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// Where the card and the new-customer screen part ways in the shared roads.
struct 顧客欄の違い {
  // A district or staff name of blanks only counts as no one.
  bool 空白名は不在 = false;
  // Postal dictionary: only the left button opens it (another does nothing),
  // with the code typed trimmed first; otherwise any button but the right
  // one does, and the code handed back is trimmed.
  bool 辞書は左ボタンのみ = false;
  // A phone box lets keys with Ctrl through unchecked.
  bool Ctrl付きは通す = false;
  // The staff picker's choice counts when not 0 (else only above 0), and
  // its buttons answer the left and right mouse buttons only.
  bool 担当者は0以外 = false;
  // The line break of the message that offers to register staff.
  QString 改行 = QStringLiteral("\r");
};

// Where the rows stand (twips): the first row's top, the step between rows,
// the width of the address and memo boxes, and the name box's hint.
struct 顧客欄配置 {
  double 上端, 行間, 住所幅;
  const char* 氏名説明;
};

class CustomerFields {
 public:
  static int FUN数字キーのみ許可(int キー);

  void 郵便番号検索(Qt::MouseButton ボタン);
  void 地区参照();
  void 担当者参照();

  顧客基本データー 顧客基本記録;
  QString 入力前郵便番号;

  QLineEdit* Txt氏名;
  QLineEdit* Txt読み仮名;
  QLineEdit* Txt郵便番号;
  QLineEdit* Txt番地;
  QLineEdit* Txt地区;
  QLineEdit* Txt電話番号;
  QLineEdit* Txt_会社電話;
  QLineEdit* Txt携帯電話;
  QLineEdit* Txt電子メール;
  QLineEdit* Txt担当者;
  QLineEdit* Txt客層;
  QLineEdit* Txt家族数;
  QLineEdit* Txt請求締日;
  QLineEdit* Txtメモ;
  QLabel* Lbl地区;
  QLabel* Lbl担当者;
  QLabel* Label[7];
  QPushButton* Com郵便番号検索;
  QPushButton* Com地区参照;
  QPushButton* Com担当者参照;

 protected:
  explicit CustomerFields(const 顧客欄の違い& 違い) : 違い_(違い) {}

  // The rows with their captions, the six captionless strips that focus a
  // box, the three lookup buttons and the district and staff names, in 枠;
  // 画面 watches the boxes, strips and buttons.
  void 欄作成(QWidget* 画面, QWidget* 枠, const 顧客欄配置& 配置);
  // A client workstation enters its own staff member, fixed.
  void 本機担当者設定();
  // The boxes as the checks before a save read them.
  顧客入力欄 入力欄値() const;
  // The reading the name box's input method gives: added to the reading box
  // when it changed; an emptied name empties the reading.
  void 読み追記(const QString& 読み, QString& 前回);

  void 欄に入った(QLineEdit* w);
  // The checks of the shared boxes when left; true when the focus went back.
  bool 欄を出た(QLineEdit* w);
  // The shared boxes' keys (the phone boxes, the name's reading, F9 and the
  // Enter road ending on 保存); true when the key was used. Enter in the mail
  // box goes on to the staff box when 担当者を入れる, else sets the
  // workstation's staff again and goes on to the tier.
  bool 欄キー(QLineEdit* w, QKeyEvent* k, QWidget* 保存, bool 担当者を入れる);
  // A press on a lookup button or a click on a strip; true when used.
  bool 参照ボタン押下(QPushButton* b, Qt::MouseButton m);
  bool 札押下(QLabel* l);

 private:
  顧客欄の違い 違い_;
  QWidget* 画面_ = nullptr;
};
using 顧客基本欄 = CustomerFields;
