#pragma once
// Steps the customer inquiry screens share: the questions before printing and
// exporting, saving the shown result as a named list, handing it to
// direct-mail printing, and the conditions panel's date and amount boxes.
#include <QString>
#include <array>
#include <functional>

class QComboBox;
class QLineEdit;
class QScrollBar;
class QWidget;

namespace 問合せ画面 {

// Fills the three rows of customer-layer, district, goods-class and maker
// choices from the masters, each box left blank.
void 条件選択肢作成(const std::array<QComboBox*, 3>& 客層, const std::array<QComboBox*, 3>& 地区,
                 const std::array<QComboBox*, 3>& 品種, const std::array<QComboBox*, 3>& メーカー);

// Asks before printing 対象's 品名 (one customer's, or everyone's of 頁数
// pages); false when nothing printable is shown or the user declines.
bool 印刷確認(const QString& 対象, const QString& 全員印, const QString& 品名, const QString& 頁数);

// Asks before exporting 対象's 品名 and for the folder; the folder, or an
// empty text when nothing is shown or the user stops.
QString 一覧エクスポート確認(const QString& 対象, const QString& 全員印, const QString& 品名);

// Picks the export folder and confirms it, naming what goes ("<前文>を Excel
// へ..."); the folder, or an empty text when the user stops.
QString エクスポート先確認(const QString& 前文);

// True when the shown result may go to direct-mail printing: everyone's, not
// one customer's; says why not otherwise.
bool 宛名対象点検(const QString& 対象, const QString& 全員印);

// Saves the shown result under the title box's name, after 結果へ has made
// it the working table; false when the name was refused. 保存名, if given,
// receives the name as saved.
bool 結果保存(QLineEdit* 題名欄, const QString& 抽出元, const QString& 項目, const std::function<void()>& 結果へ,
           QString* 保存名 = nullptr);

// On closing: offers to save an unsaved result when 問う; false when the user
// said yes but the name was refused (the screen then stays open).
bool 閉じる前の保存(bool 問う, QLineEdit* 題名欄, const QString& 抽出元, const QString& 項目,
                  const std::function<void()>& 結果へ);

// Opens (or brings up) direct-mail printing on the saved list 名.
void DM印刷へ渡す(const QString& 名);

// Converts the date typed in 欄 to the shown form; false (with the message
// shown and the focus kept) when it is no date.
bool 日付確定(QLineEdit* 欄, QString& エラー文);

// Checks an amount box: empty or 0..100,000,000; otherwise says so, clears
// it and keeps the focus. 点検中 is set while the message stands so the
// focus loss it causes is not checked again.
bool 金額点検(QLineEdit* 欄, bool& 点検中);

// Lays the label list, its heading, scroll bar and the right-hand panel out
// over 画面; true when the list has height (the scroll range wants setting).
bool 一覧配置(QWidget* 画面, QWidget* 外側, QWidget* トップ, QScrollBar* 縦, QWidget* 操作枠);

// Paints 部品's background with a colour given as a VB colour number.
void 背景(QWidget* 部品, int vb色);

}  // namespace 問合せ画面
