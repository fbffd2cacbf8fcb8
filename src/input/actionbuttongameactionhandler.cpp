/*
 * Resolves a triggered action button to the game action configured for it and publishes that
 * action. The bar and button numbers are looked up in the current hotkey set, the shortcut handler
 * turns the setting found into an action, and a chat text that matches spell words is marked as a
 * spell on the way out. If no action results, nothing is published.
 */
#include "input/actionbuttongameactionhandler.h"

#include "config/clientoptions.h"
#include "config/hotkeyoptions.h"
#include "gameactions/chatactions.h"
#include "gameactions/interfaceactions.h"
#include "input/keyboardshortcuthandler.h"
#include "input/spellwordslookup.h"

#include <limits>

namespace marok::input {

namespace {

// The assignment of that button in the current hotkey set; an empty setting when the bar or the
// button has none.
marok::config::TMarokHotkeyActionSetting assignedSetting(const marok::config::TClientOptions& options, quint8 actionBar,
                                                         int buttonIndex)
{
    const marok::config::THotkeyOptions& hotkeyOptions = options.getHotkeyOptions();
    // The mappings are held in a local object, so the setting is returned by value and not as a
    // reference into them.
    const marok::config::TActionBarMappings mappings = hotkeyOptions.getActionBarMappings(
        hotkeyOptions.currentHotkeySetName());
    const auto bar = mappings.find(actionBar);
    // The range test has to come before the cast below, which would otherwise wrap: button 256
    // would find the assignment of button 0.
    if (bar == mappings.end() || buttonIndex < 0 || buttonIndex > std::numeric_limits<uint8_t>::max())
        return {};
    const auto button = bar->second.find(static_cast<uint8_t>(buttonIndex));
    return button == bar->second.end() ? marok::config::TMarokHotkeyActionSetting() : button->second;
}

}  // namespace

TActionButtonGameActionHandler::TActionButtonGameActionHandler(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<TKeyboardShortcutHandler> pKeyboardShortcutHandler, const ISpellWordsLookup* pSpellWordsLookup,
    QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pKeyboardShortcutHandler(std::move(pKeyboardShortcutHandler))
    , m_pSpellWordsLookup(pSpellWordsLookup)
{
}

TActionButtonGameActionHandler::~TActionButtonGameActionHandler() = default;

void TActionButtonGameActionHandler::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    // The type id is what justifies the static cast. Null and other kinds of action are ignored
    // here, whereas the slot for triggered buttons expects a non-null action.
    if (pGameAction && pGameAction->getType() == gameactions::TGameActionActionButtonTriggered::TYPE_ID)
        handleActionButtonTriggeredGameAction(
            std::static_pointer_cast<gameactions::TGameActionActionButtonTriggered>(pGameAction));
}

void TActionButtonGameActionHandler::handleActionButtonTriggeredGameAction(
    std::shared_ptr<marok::gameactions::TGameActionActionButtonTriggered> pGameAction)
{
    if (!m_pClientOptions || !m_pKeyboardShortcutHandler)
        return;
    const auto setting = assignedSetting(*m_pClientOptions, pGameAction->getActionBar(), pGameAction->getButtonIndex());
    // An unassigned button is not sorted out earlier: its empty setting goes through here too, and
    // a null result ends the handling.
    auto pAssigned = m_pKeyboardShortcutHandler->gameActionForSetting(setting);
    if (!pAssigned)
        return;
    if (pAssigned->getType() == gameactions::TGameActionSetCurrentChatChannelInputText::TYPE_ID
        && m_pSpellWordsLookup) {
        const auto& chatText = static_cast<const gameactions::TGameActionSetCurrentChatChannelInputText&>(*pAssigned);
        // An id of 0 means the words belong to no spell. On a match a new action with the same
        // text and sending mode takes the place of the assigned one, which itself stays unchanged.
        // Without a lookup the text goes out as assigned.
        if (!chatText.isSpell() && m_pSpellWordsLookup->spellIdByWords(chatText.getText()) != 0)
            pAssigned = std::make_shared<gameactions::TGameActionSetCurrentChatChannelInputText>(
                chatText.getText(), chatText.isSendAutomatically(), true);
    }
    Q_EMIT publishGameAction(pAssigned);
}

}  // namespace marok::input
