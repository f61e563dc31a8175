/*
 * Narrows plain Qt pointers to DmPrintScreen, so callers handle only QWidget and QString.
 */
#include "tests/support/direct_mail_access.h"

#include <QLabel>

#include "direct_mail/ui/dm_print_screen.h"
#include "direct_mail/ui/screens.h"

namespace testsupport {
// Without the leading :: the wrapper would call itself without end.
void DM画面登録() { ::DM画面登録(); }
QWidget* DM印刷画面(QObject* 画面) { return qobject_cast<DmPrintScreen*>(画面); }
QWidget* DM印刷子画面(QObject* 親) { return 親->findChild<DmPrintScreen*>(); }
QString DM表示中リスト名(QWidget* 画面) { return qobject_cast<DmPrintScreen*>(画面)->表示中リスト名; }
QString DM表示用ファイル名(QWidget* 画面) { return qobject_cast<DmPrintScreen*>(画面)->Lbl表示用ファイル名->text(); }
}  // namespace testsupport
