#pragma once
// Qt's key events as the form's own (platform/key_event.h): the key, the
// modifiers held and the text it types, so the form never sees Qt.

#include "platform/key_event.h"

class QKeyEvent;

namespace vantorel {

TKeyEvent ToKeyEvent(const QKeyEvent& event);

}  // namespace vantorel
