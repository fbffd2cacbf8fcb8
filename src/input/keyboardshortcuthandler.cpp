#include "input/keyboardshortcuthandler.h"

namespace marok::input {

TKeyboardShortcutHandler::TKeyboardShortcutHandler(QObject* pParent) : QObject(pParent) {}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler() = default;

}  // namespace marok::input
