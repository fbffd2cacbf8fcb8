/*
 * Turns presses of bound key sequences into published game actions, and carries out the hotkey set
 * actions passed to handleGameAction. The bindings of the current set and chat mode are copied
 * into a map whenever the options or the chat mode change, and the event filter receives the same
 * sequences. A press is looked up in that map, translated into an action, held against the repeat
 * limit and the focus restrictions, and only then published. Switching a set edits a copy of the
 * options, writes it back and announces the new name.
 */
#include "input/keyboardshortcuthandler.h"

#include "config/clientoptions.h"
#include "gameactions/chatactions.h"
#include "gameactions/gameactioncontext.h"
#include "gameactions/messageactions.h"
#include "gameactions/objectactions.h"
#include "gameactions/optionsactions.h"
#include "gameactions/sessionactions.h"
#include "input/chatmodesource.h"
#include "input/hotkeyactiontable.h"
#include "input/keyboardshortcuthandlereventfilter.h"
#include "input/spellwordslookup.h"
#include "shared/clock/clockservice.h"

#include <QColor>
#include <QCoreApplication>
#include <QLoggingCategory>

#include <exception>

namespace marok::input {

namespace {

Q_LOGGING_CATEGORY(lcShortcuts, "marok.input.shortcuts")

// The colour of the status line and of status messages in the chat.
const QColor STATUS_MESSAGE_COLOUR(240, 240, 240);

constexpr int TRY_TO_SWITCH_HOTKEY_SET_TYPE_ID = 189;
constexpr int SELECT_NEXT_HOTKEY_SET_TYPE_ID = 190;
constexpr int SELECT_PREVIOUS_HOTKEY_SET_TYPE_ID = 191;

// Runs the work and logs whatever it throws. It wraps code entered from signals, and Qt does not
// support exceptions that leave a slot.
template <typename Work>
void guarded(const char* what, Work work)
{
    try {
        work();
    } catch (const std::exception& exception) {
        qCCritical(lcShortcuts).noquote() << what << "failed:" << exception.what();
    } catch (...) {
        qCCritical(lcShortcuts).noquote() << what << "failed with an unknown exception";
    }
}

// The first property that applies decides: a setting with both a liquid and an upgrade tier gets
// the liquid context, and its tier is not passed on.
std::shared_ptr<gameactions::IGameActionContext> objectContextFor(
    const marok::config::TMarokHotkeyActionSetting& setting)
{
    if (setting.hasLiquid()) {
        return std::make_shared<gameactions::TLiquidObjectApperanceTypeGameActionContext>(setting.objectTypeId,
                                                                                          setting.liquidType);
    }
    if (setting.hasUpgradeTier()) {
        return std::make_shared<gameactions::TUpgradeableObjectApperanceTypeGameActionContext>(setting.objectTypeId,
                                                                                               setting.upgradeTier);
    }
    return std::make_shared<gameactions::TObjectApperanceTypeGameActionContext>(setting.objectTypeId);
}

std::shared_ptr<gameactions::IGameAction> objectUseAction(const marok::config::TMarokHotkeyActionSetting& setting)
{
    using marok::config::EHotkeyUseObjectType;
    const std::shared_ptr<gameactions::IGameActionContext> pObject = objectContextFor(setting);
    // The setting names an object type and no position, so each action that takes a location is
    // given the unknown one.
    const auto pLocation = std::make_shared<gameactions::TLocationUnknownContext>();
    switch (setting.useType) {
    case EHotkeyUseObjectType::Use:
        return std::make_shared<gameactions::TGameActionUse>(pLocation, pObject);
    case EHotkeyUseObjectType::UseOnYourself:
        return std::make_shared<gameactions::TGameActionUseOnYourself>(pLocation, pObject);
    case EHotkeyUseObjectType::UseOnTarget:
        return std::make_shared<gameactions::TGameActionUseOnTarget>(pLocation, pObject);
    case EHotkeyUseObjectType::SelectUseTarget:
        return std::make_shared<gameactions::TGameActionUseWith>(pLocation, pObject);
    case EHotkeyUseObjectType::Equip:
        return std::make_shared<gameactions::TGameActionTryToEquip>(
            setting.objectTypeId, setting.smartMode ? gameactions::TGameActionTryToEquip::SMART_MODE : 0, pObject);
    }
    // Reached only by a useType outside the enumerators above; the press then counts as unbound.
    return nullptr;
}

bool leavesTheSession(const gameactions::IGameAction& gameAction)
{
    // A quit action is decided here alone: it counts only when it logs out, so quitting the
    // program is not leaving the session.
    if (const auto* pQuit = dynamic_cast<const gameactions::TGameActionQuitGame*>(&gameAction))
        return pQuit->isLogout();
    return gameAction.getType() == gameactions::TGameActionChangeCharacter::TYPE_ID;
}

}  // namespace

// The spell lookup is a raw pointer that is kept and used at each press, so it must outlive the
// handler or be null. The clock may be null, in which case the handler creates its own.
TKeyboardShortcutHandler::TKeyboardShortcutHandler(std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                                   std::shared_ptr<IChatModeSource> pChatModeSource,
                                                   std::shared_ptr<::shared::IClockService> pClock,
                                                   const ISpellWordsLookup* pSpellWordsLookup, QObject* pParent)
    : QObject(pParent)
    , m_pEventFilter(std::make_unique<TKeyboardShortcutHandlerEventFilter>(*this))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeSource(std::move(pChatModeSource))
    , m_pClock(pClock ? std::move(pClock) : std::make_shared<::shared::TClockService>())
    , m_pSpellWordsLookup(pSpellWordsLookup)
{
    // Without options there is nothing to bind, so neither signal is connected and no bindings are
    // loaded.
    if (!m_pClientOptions) {
        return;
    }
    m_connections.push_back(connect(m_pClientOptions.get(), &marok::config::TClientOptions::hotkeyOptionsChanged, this,
                                    &TKeyboardShortcutHandler::onHotkeyOptionsChanged));
    if (m_pChatModeSource) {
        m_connections.push_back(connect(m_pChatModeSource.get(), &IChatModeSource::chatModeChanged, this,
                                        &TKeyboardShortcutHandler::onHotkeyOptionsChanged));
    }
    // The signals report later changes only, so the first load has to be made here, once the event
    // filter exists.
    onHotkeyOptionsChanged();
}

TKeyboardShortcutHandler::~TKeyboardShortcutHandler()
{
    // QObject would drop these connections too, but only in its own destructor, after the members
    // here are gone. Cutting them first keeps a late signal from reaching a half-destroyed
    // handler.
    for (const QMetaObject::Connection& connection : m_connections) {
        disconnect(connection);
    }
}

void TKeyboardShortcutHandler::onHotkeyOptionsChanged()
{
    guarded("Reloading the hotkey bindings", [this] { reloadBindings(); });
}

// Rebuilds the map from nothing, so bindings of the previous set or chat mode cannot linger.
void TKeyboardShortcutHandler::reloadBindings()
{
    m_bindings.clear();
    if (m_pClientOptions) {
        const marok::config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
        const marok::config::THotkeyBindingsPerChatMode sets = options.getHotkeySet(options.currentHotkeySetName());
        // Chat mode 0 means off and any other value on; without a chat mode source the bindings
        // for chat off apply.
        const bool chatOn = m_pChatModeSource && m_pChatModeSource->getChatMode() != 0;
        const auto mode = sets.find(chatOn ? marok::config::CHAT_MODE_ON : marok::config::CHAT_MODE_OFF);
        if (mode != sets.end()) {
            for (const auto& [keySequence, setting] : mode->second) {
                m_bindings.insert_or_assign(keySequence, setting);
            }
        }
    }
    std::set<QKeySequence> keySequences;
    for (const auto& binding : m_bindings) {
        keySequences.insert(binding.first);
    }
    // Also handed over when empty, so that the filter gives up sequences that are no longer bound.
    m_pEventFilter->setKeySequences(std::move(keySequences));
}

// The shortest time between two accepted auto-repeats of an action type. No value means the action
// does not repeat at all and answers only to a real press.
std::optional<qint64> TKeyboardShortcutHandler::repeatIntervalMilliseconds(int gameActionType)
{
    switch (gameActionType) {
    case 3:
    case 8:
        return 100;
    case 4:
    case 5:
    case 6:
    case 7:
    case 234:
        return 500;
    case 69:
        return 1000;
    case 94:
    case 95:
    case 96:
    case 97:
        return 1;
    default:
        return std::nullopt;
    }
}

// Returns true only when an action was published. An unbound sequence, a name without an action, a
// repeat that comes too early and a restricted action all give false.
bool TKeyboardShortcutHandler::onShortcutPressed(const QKeySequence& keySequence, bool isAutoRepeat)
{
    const auto binding = m_bindings.find(keySequence);
    if (binding == m_bindings.end()) {
        return false;
    }
    // Resolved before the repeat check, because the interval depends on the type of the action.
    const std::shared_ptr<gameactions::IGameAction> pGameAction = gameActionForSetting(binding->second);
    if (!pGameAction) {
        return false;
    }
    if (isAutoRepeat) {
        const std::optional<qint64> interval = repeatIntervalMilliseconds(pGameAction->getType());
        if (!interval) {
            return false;
        }
        const qint64 now = m_pClock->currentTimestampMilliseconds();
        const auto lastRepeat = m_lastRepeatTimes.find(keySequence);
        // With an interval of 100 and the last repeat at 1000, a repeat at 1099 is refused (1100 >
        // 1099) and one at 1100 passes. The first repeat of a sequence has no entry and passes at
        // once.
        if (lastRepeat != m_lastRepeatTimes.end() && lastRepeat->second + *interval > now) {
            return false;
        }
        // Kept per key sequence, so two keys bound to the same action do not slow each other down.
        // Real presses are neither limited nor recorded.
        m_lastRepeatTimes[keySequence] = now;
    }
    // Over the tutorial its hint holds the focus, and only leaving it is the player's to ask.
    if (m_leavingOnly) {
        // This mode takes precedence over the restricted one: while it is on, the action's own
        // permission is not asked.
        if (!leavesTheSession(*pGameAction)) {
            return false;
        }
    } else if (m_restricted && !pGameAction->isAllowedWhileKeyboardFocusTaken()) {
        return false;
    }
    Q_EMIT publishGameAction(pGameAction);
    return true;
}

// The first filled field decides, in the order chat text, action name, object type. A setting with
// none of them gives no action.
std::shared_ptr<gameactions::IGameAction> TKeyboardShortcutHandler::gameActionForSetting(
    const marok::config::TMarokHotkeyActionSetting& setting) const
{
    if (!setting.chatText.isEmpty()) {
        // A spell id of 0 means that the words belong to no spell; without a lookup no text counts
        // as one.
        const bool isSpell = m_pSpellWordsLookup && m_pSpellWordsLookup->spellIdByWords(setting.chatText) != 0;
        return std::make_shared<gameactions::TGameActionSetCurrentChatChannelInputText>(
            setting.chatText, setting.sendAutomatically, isSpell);
    }
    if (!setting.gameActionName.isEmpty()) {
        // Returned even when empty, as for walking names, without falling back to the object type.
        return findHotkeyAction(setting.gameActionName);
    }
    if (setting.objectTypeId != 0) {
        return objectUseAction(setting);
    }
    return nullptr;
}

void TKeyboardShortcutHandler::handleGameAction(std::shared_ptr<gameactions::IGameAction> pGameAction)
{
    if (!pGameAction) {
        return;
    }
    guarded("Switching the hotkey set", [&] {
        switch (pGameAction->getType()) {
        case TRY_TO_SWITCH_HOTKEY_SET_TYPE_ID:
            // The type id alone does not give access to the set name, so the cast has to succeed;
            // an action of another class with this id is ignored.
            if (const auto* pSwitch = dynamic_cast<const gameactions::TGameActionTryToSwitchHotkeySet*>(
                    pGameAction.get())) {
                switchToHotkeySet(*pSwitch);
            }
            break;
        case SELECT_NEXT_HOTKEY_SET_TYPE_ID:
            selectNextHotkeySet();
            break;
        case SELECT_PREVIOUS_HOTKEY_SET_TYPE_ID:
            selectPreviousHotkeySet();
            break;
        default:
            break;
        }
    });
}

void TKeyboardShortcutHandler::switchToHotkeySet(const gameactions::TGameActionTryToSwitchHotkeySet& gameAction)
{
    if (!m_pClientOptions) {
        return;
    }
    marok::config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    const QString setName = gameAction.getHotkeySetName();
    // Acts only if automatic switching is on, the set exists and it is not already current. The
    // last condition also avoids announcing a switch that changes nothing.
    if (!options.autoSwitchHotkeyPreset() || options.hotkeySetNames().count(setName) == 0
        || options.currentHotkeySetName() == setName) {
        return;
    }
    options.setCurrentHotkeySetName(setName);
    m_pClientOptions->setHotkeyOptions(options);
    // The chat message is sent in any case; the action's value only decides whether the status
    // line shows the text too.
    publishHotkeySetSwitched(setName, gameAction.getValue() != 0);
}

void TKeyboardShortcutHandler::selectNextHotkeySet()
{
    selectHotkeySetWithOffset(1);
}

void TKeyboardShortcutHandler::selectPreviousHotkeySet()
{
    selectHotkeySetWithOffset(-1);
}

// Steps through the sets in list order and wraps at both ends. Unlike switchToHotkeySet, it does
// not depend on the automatic switching option.
void TKeyboardShortcutHandler::selectHotkeySetWithOffset(int offset)
{
    if (!m_pClientOptions) {
        return;
    }
    marok::config::THotkeyOptions options = m_pClientOptions->getHotkeyOptions();
    const int count = options.hotkeySetNameList().size();
    if (count == 0) {
        return;
    }
    const int index = options.currentHotkeySetIndex();
    // Adding count keeps the left operand of % from going negative when stepping back from the
    // first set: with 3 sets, index 0 and offset -1 give 2 % 3 = 2. Forward from index 2, 6 % 3 =
    // 0 returns to the first.
    options.selectHotkeySetByIndex((index + count + offset) % count);
    m_pClientOptions->setHotkeyOptions(options);
    // The name is read from the edited copy after the selection, so it is that of the new set.
    publishHotkeySetSwitched(options.currentHotkeySetName(), true);
}

void TKeyboardShortcutHandler::publishHotkeySetSwitched(const QString& setName, bool toStatusLine)
{
    const QString text = qtTrId("hotkey_preset_switched").arg(setName);
    if (toStatusLine) {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSetStatusLine>(text, STATUS_MESSAGE_COLOUR));
    }
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionAddTextMessage>(
        gameactions::TGameActionAddTextMessage::DEFAULT_TYPE_ID, text, STATUS_MESSAGE_COLOUR));
}

}  // namespace marok::input
