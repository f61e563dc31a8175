#pragma once
// The direct-mail printing screen, for tests of the customers' screens that
// hand their list to it: the customers area sits below direct mail and
// reaches that screen only by its name.
#include <QString>

class QObject;
class QWidget;

namespace testsupport {
// Registers the direct-mail screens by their names.
void DM画面登録();
// 画面 when it is the DM printing screen (not a placeholder), else null.
QWidget* DM印刷画面(QObject* 画面);
// The DM printing screen among 親's children, else null.
QWidget* DM印刷子画面(QObject* 親);
// The list the DM printing screen 画面 shows, and the file name its label
// shows.
QString DM表示中リスト名(QWidget* 画面);
QString DM表示用ファイル名(QWidget* 画面);
}  // namespace testsupport
