#pragma once
// A window deleted while it is shown is hidden by QWidget's (and QDialog's)
// own destructor, after the screen's part of the object has gone. The box
// that gives up the focus then (an edit box finishing its editing, an
// editable combo box activating its text) would call a handler of a screen
// that is no longer whole.
class QObject;

namespace teardown {

// Cuts every connection from owner's descendants to owner itself (the
// handlers connected with owner as their context). First thing in the
// destructor of a window whose boxes are connected so.
void 子の接続を切る(QObject* owner);

}  // namespace teardown
