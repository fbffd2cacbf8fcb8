/*
 * Turns a mouse click on a chat element into one game action or a context menu. The mouse mapper
 * is asked first, and menu entries are built only once it has picked the context menu, so ordinary
 * clicks skip that work.
 */
#include "gamewindow/chat/chatclickaction.h"

#include "gameactions/contextmenuactions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "input/mouseinputmapper.h"

namespace marok::gamewindow {

void runChatClickAction(const marok::input::TMouseInputToGameActionMapper& mouseMapper, int mouseArea, int mouseButton,
                        int keyboardModifiers, const marok::gameactions::TGameActions& candidates,
                        const TChatMenuEntries& menuEntries,
                        const std::function<void(std::shared_ptr<marok::gameactions::IGameAction>)>& publish)
{
    const auto pAction = mouseMapper.getGameActionForMouseInput(mouseArea, mouseButton, keyboardModifiers, candidates);
    if (!pAction)
        return;
    // Every type but the context menu goes straight to publish; the menu needs entries and a
    // controller, so it is handled here.
    if (pAction->getType() != marok::gameactions::TGameActionContextMenu::TYPE_ID) {
        publish(pAction);
        return;
    }
    const auto entries = menuEntries(candidates);
    if (!entries.empty() && contextMenuControllerInstance)
        contextMenuControllerInstance->showContextMenuForObject(entries, mouseArea, mouseMapper);
}

TChatMenuEntries arrangedMenuEntries(std::vector<int> contextMenuTypes)
{
    // The type list is moved into the lambda, so the returned function owns it and stays usable
    // after the caller's vector is gone.
    return [types = std::move(contextMenuTypes)](const marok::gameactions::TGameActions& candidates) {
        return marok::gameactions::arrangeContextMenuGameActions(candidates, types);
    };
}

}  // namespace marok::gamewindow
