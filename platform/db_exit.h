#pragma once
// The end of the program closes the books while Qt SQL still stands: the
// process exit runs the destructors of static objects, the program-wide
// connection among them, after Qt's own.
namespace db {
void 全接続を閉じる();
}
