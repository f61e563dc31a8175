#pragma once
// File, folder and colour choice, and handing an address to the desktop.
// The screens library shows Qt's dialogs and asks the desktop; tests install
// answers. Without a handler every choice is cancelled and no address opens.
#include <QPointF>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace dialogs {

struct 要求 {
  enum 種類 { ファイルを開く, ファイルを保存, フォルダ, 色, アドレス, 入力 } 種類 = ファイルを開く;
  QString 題名;
  QString 初期値;    // folder or file proposed; the address, fully encoded; the proposed answer
  QString フィルタ;  // "名前 (*.mdb);;すべて (*)"
  int 初期色 = 0;    // BGR colour long
  QString 本文;      // the prompt of an input box
  QPointF 位置;      // where an input box stands, twips from the display's top left
};

// The chosen path or colour (as text of the BGR long); nullopt when cancelled.
using Handler = std::function<std::optional<QString>(const 要求&)>;

std::optional<QString> ファイル選択(const QString& 題名, const QString& 初期値, const QString& フィルタ);
std::optional<QString> 保存ファイル選択(const QString& 題名, const QString& 初期値, const QString& フィルタ);
std::optional<QString> フォルダ選択(const QString& 題名, const QString& 初期値);
std::optional<int> 色選択(int 初期色);
// Opens a URL in the program the desktop has for it (browser, mail
// program); false when none took it. The handler answers any text for
// "opened", nullopt for "not opened".
bool アドレスを開く(const QUrl& アドレス);
// An input box: the text typed, nullopt when cancelled.
std::optional<QString> 入力ボックス(const QString& 本文, const QString& 題名, const QString& 初期値, QPointF 位置);

Handler 設定(Handler h);
// The Widgets implementation (screens library).
void 導入Widgets();

}  // namespace dialogs
