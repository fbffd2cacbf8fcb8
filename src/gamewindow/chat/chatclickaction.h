#pragma once

#include "gameactions/gameaction.h"

#include <functional>
#include <memory>
#include <vector>

namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

// Makes the entries of a context menu from the candidates of a click.
using TChatMenuEntries = std::function<marok::gameactions::TGameActions(const marok::gameactions::TGameActions&)>;

// What a click on a chat tab or a chat line does: the action the mouse binding of the area picks
// among the candidates is published, unless it is the context menu, which then shows the
// entries that menuEntries makes of the candidates. Without a binding nothing happens.
void runChatClickAction(const marok::input::TMouseInputToGameActionMapper& mouseMapper, int mouseArea, int mouseButton,
                        int keyboardModifiers, const marok::gameactions::TGameActions& candidates,
                        const TChatMenuEntries& menuEntries,
                        const std::function<void(std::shared_ptr<marok::gameactions::IGameAction>)>& publish);

// The candidates in the menu's order of type ids (1 a separator).
TChatMenuEntries arrangedMenuEntries(std::vector<int> contextMenuTypes);

}  // namespace marok::gamewindow
