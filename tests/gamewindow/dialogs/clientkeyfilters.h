#pragma once

#include "config/clientoptions.h"
#include "input/eventfiltermanager.h"
#include "input/hotkeyactiontable.h"
#include "input/keyboardshortcuthandler.h"
#include "input/keyboardstatusstorage.h"
#include "input/keyeventhandler.h"
#include "input/recordkeyboardshortcuthandler.h"

#include <memory>

namespace marok::gamewindow::test {

// The application's key filters as the client installs them while its game screen shows: the
// hotkeys of a new player's options (the preset sets with the global shortcuts), the movement
// keys and the key status, behind the one manager the dialogs tell when they take the keyboard.
// A field test that drives its keys through them meets every filter a player's keys meet.
inline std::shared_ptr<marok::input::TEventFilterManager> makeClientEventFilterManager()
{
    // Before the handler: it binds the keys from the table when it is made.
    marok::input::initHotkeyActionTable({});
    auto pOptions = std::make_shared<marok::config::TClientOptions>();
    pOptions->mergeDefaultGlobalShortcuts();
    auto pManager = std::make_shared<marok::input::TEventFilterManager>(
        std::make_shared<marok::input::TKeyboardShortcutHandler>(pOptions),
        std::make_shared<marok::input::TKeyEventHandler>(std::make_shared<marok::input::TKeyboardStatusStorage>()),
        std::make_shared<marok::input::TRecordKeyboardShortcutHandler>());
    pManager->setShortcutsEnabled(true);
    pManager->setMovementKeysEnabled(true);
    pManager->setGameWindowActive(true);
    return pManager;
}

}  // namespace marok::gamewindow::test
