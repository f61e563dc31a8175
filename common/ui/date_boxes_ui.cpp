#include "common/ui/date_boxes_ui.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <stdexcept>

#include "common/date_boxes.h"
#include "common/ui/screen_place.h"

namespace {

QLineEdit* 日付箱(QWidget* フォーム, const char* 名前) {
  auto* box = フォーム->findChild<QLineEdit*>(QString::fromUtf8(名前));
  if (!box)
    throw std::invalid_argument(std::string("入力日付増減: ") + 名前 + " が画面に有りません");
  return box;
}

// The loaded menu screen: a window of its own or an MDI child, visible or not.
QWidget* メニュー画面() {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (screen_place::メニュー画面か(top)) return top;
    for (QWidget* w : top->findChildren<QWidget*>())
      if (screen_place::メニュー画面か(w)) return w;
  }
  return nullptr;
}

void 表示(QWidget* 画面, const char* 名前, const QString& 文字列) {
  if (auto* l = 画面->findChild<QLabel*>(QString::fromUtf8(名前))) l->setText(文字列);
}

}  // namespace

void 入力日付増減(QWidget* フォーム, const QString& 年号年, QString& 月, QString& 日, const QString& 単位,
                  int 増減数) {
  QLineEdit* 年箱 = 日付箱(フォーム, "Txt年");
  QLineEdit* 月箱 = 日付箱(フォーム, "Txt月");
  QLineEdit* 日箱 = 日付箱(フォーム, "Txt日");
  if (const auto 欄 = 日付増減(フォーム->objectName(), 年号年, 月, 日, 単位, 増減数)) {
    年箱->setText(欄->年);
    月箱->setText(欄->月);
    日箱->setText(欄->日);
  }
}

void メニュー日付表示(const QString& 日付) {
  QWidget* 画面 = メニュー画面();
  if (!画面) return;
  const メニュー日付 t = メニュー日付文字(日付);
  表示(画面, "Lbl年_毎日データ入力", t.年);
  表示(画面, "Lbl月_毎日データ入力", t.月);
  表示(画面, "Lbl日_毎日データ入力", t.日);
  表示(画面, "Lbl年度", t.年度);
  表示(画面, "Lbl月度", t.月度);
  表示(画面, "Lbl年_各種帳簿", t.年度);
  表示(画面, "Lbl月_各種帳簿", t.月度);
}
