#pragma once
// The last net under every screen: what a handler lets through is shown as a
// message, and the program goes on.
#include <exception>

#include "common/ui/fault_notice.h"

class QObject;

// The message for the failure of a handler on receiver: what failed in the
// user's words, and for its detail the screen's name and the error's own text.
障害文面 障害文(const std::exception_ptr& 例外, const QObject* receiver);
