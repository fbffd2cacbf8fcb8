/*
 * Answers which direction the player is asking to walk or turn to, from the keys held at the
 * moment. The key lists per direction are rebuilt whenever the hotkeys, the rotate options or the
 * chat mode change, and the keys to watch are then passed to the keyboard status storage. Each
 * query asks that storage for the latest pressed key among all walk keys and looks it up in the
 * list of its direction. Walking and turning share these lists and differ only in what they demand
 * of the modifier keys.
 */
#include "input/playermovementinputinterpreter.h"

#include "config/clientoptions.h"
#include "input/chatmodesource.h"
#include "input/keyboardstatusstorage.h"

#include <algorithm>
#include <array>

namespace marok::input {

// The flag of an entry tells the keypad's key from the main block's. Any of these keys being held
// suppresses walking.
const TKeyEntries MODIFIER_KEYS = {
    {Qt::Key_Shift, false}, {Qt::Key_Control, false}, {Qt::Key_Alt, false},
    {Qt::Key_Meta, false},  {Qt::Key_AltGr, false},
};

namespace {

using marok::config::EClientOption;

// Ties a client option to the modifier key that it enables for turning.
struct TRotateModifier
{
    EClientOption option;
    int key;
};

// In the order the rotation rule tests them.
const std::array<TRotateModifier, 3> ROTATE_MODIFIERS = {{
    {EClientOption::RotateWithCtrl, Qt::Key_Control},
    {EClientOption::RotateWithShift, Qt::Key_Shift},
    {EClientOption::RotateWithAlt, Qt::Key_Alt},
}};

bool interpreterContains(const TKeyEntries& entries, const TKeyEntry& entry)
{
    return std::find(entries.begin(), entries.end(), entry) != entries.end();
}

}  // namespace

TPlayerMovementInputInterpreter::TPlayerMovementInputInterpreter(
    std::shared_ptr<TKeyboardStatusStorage> pStatusStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, std::shared_ptr<IChatModeSource> pChatModeSource,
    QObject* pParent)
    : QObject(pParent)
    , m_pStatusStorage(std::move(pStatusStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pChatModeSource(std::move(pChatModeSource))
{
    // Without both sources this constructor builds no lists, and with empty lists no direction is
    // ever reported as held.
    if (!m_pClientOptions || !m_pChatModeSource)
        return;
    connect(m_pClientOptions.get(), &marok::config::TClientOptions::hotkeyOptionsChanged, this,
            &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    connect(m_pClientOptions.get(), &marok::config::TClientOptions::rotateKeyOptionsChanged, this,
            &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    connect(m_pChatModeSource.get(), &IChatModeSource::chatModeChanged, this,
            &TPlayerMovementInputInterpreter::onHotkeyOptionsChanged);
    // The first build must not wait for a change signal, or no key would walk until an option
    // changed.
    onHotkeyOptionsChanged();
}

TPlayerMovementInputInterpreter::~TPlayerMovementInputInterpreter() = default;

void TPlayerMovementInputInterpreter::onHotkeyOptionsChanged()
{
    // Must come first, because the tracked keys start as a copy of the rebuilt m_all.
    rebuildKeyLists();
    if (!m_pStatusStorage)
        return;
    // The modifiers go into this copy and not into m_all. They belong to no direction, so in m_all
    // a Ctrl pressed after Up would become the latest key and hide Up from the rotate queries.
    TKeyEntries trackedKeys = m_all;
    for (const TRotateModifier& modifier : ROTATE_MODIFIERS) {
        if (m_pClientOptions && m_pClientOptions->getBoolOption(modifier.option))
            trackedKeys.emplace_back(modifier.key, false);
    }
    m_pStatusStorage->setTrackedKeys(trackedKeys);
}

// Starts again from the fixed keys on each call, so that bindings of an earlier hotkey set or chat
// mode do not linger. Hotkeys are added to the fixed keys and do not replace them.
void TPlayerMovementInputInterpreter::rebuildKeyLists()
{
    // The main block's Home, Page Up, End and Page Down do not walk.
    m_west = {{Qt::Key_Left, false}, {Qt::Key_Left, true}};
    m_east = {{Qt::Key_Right, false}, {Qt::Key_Right, true}};
    m_north = {{Qt::Key_Up, false}, {Qt::Key_Up, true}};
    m_south = {{Qt::Key_Down, false}, {Qt::Key_Down, true}};
    m_northWest = {{Qt::Key_Home, true}};
    m_northEast = {{Qt::Key_PageUp, true}};
    m_southWest = {{Qt::Key_End, true}};
    m_southEast = {{Qt::Key_PageDown, true}};

    if (m_pClientOptions) {
        // Holds pointers to the member lists, so a match below appends directly to the list of its
        // direction.
        const std::array<std::pair<const char*, TKeyEntries*>, 8> listsByActionName = {{
            {"GoNorth", &m_north},
            {"GoWest", &m_west},
            {"GoSouth", &m_south},
            {"GoEast", &m_east},
            {"GoNorthWest", &m_northWest},
            {"GoNorthEast", &m_northEast},
            {"GoSouthWest", &m_southWest},
            {"GoSouthEast", &m_southEast},
        }};
        const marok::config::THotkeyOptions& options = m_pClientOptions->getHotkeyOptions();
        const marok::config::THotkeyBindingsPerChatMode bindingsPerChatMode = options.getHotkeySet(
            options.currentHotkeySetName());
        // Without a chat mode source the chat counts as off.
        const bool chatOn = m_pChatModeSource && m_pChatModeSource->getChatMode() != 0;
        const auto bindings = bindingsPerChatMode.find(chatOn ? marok::config::CHAT_MODE_ON
                                                              : marok::config::CHAT_MODE_OFF);
        // A hotkey set with no entry for the current chat mode leaves just the fixed keys.
        if (bindings != bindingsPerChatMode.end()) {
            for (const auto& [keySequence, setting] : bindings->second) {
                // Only a sequence of exactly one key press can be held down; "A, B" is skipped.
                // The test also ensures that element 0 exists when it is read below.
                if (setting.gameActionName.isEmpty() || keySequence.count() != 1)
                    continue;
                const auto list = std::find_if(
                    listsByActionName.begin(), listsByActionName.end(),
                    [&name = setting.gameActionName](const auto& entry) { return name == QLatin1String(entry.first); });
                // Bindings to actions other than the eight directions are passed over. A hotkey is
                // entered with the flag false, thus as a key outside the keypad.
                if (list != listsByActionName.end())
                    list->second->emplace_back(keySequence[0], false);
            }
        }
    }

    // Gathered last, so that the hotkeys are in it: a key missing from m_all could never be the
    // latest walk key, even if its direction's list had it.
    m_all.clear();
    for (const TKeyEntries* pList :
         {&m_west, &m_east, &m_north, &m_south, &m_northWest, &m_northEast, &m_southWest, &m_southEast})
        m_all.insert(m_all.end(), pList->begin(), pList->end());
}

bool TPlayerMovementInputInterpreter::isAnyWalkKeyHeld() const
{
    // The latest key always comes from m_all, so here the look-up adds nothing and the answer
    // depends on some walk key being held without a modifier.
    return isWalkKeyHeld(m_all);
}

bool TPlayerMovementInputInterpreter::isGoNorthHeld() const
{
    return isWalkKeyHeld(m_north);
}

bool TPlayerMovementInputInterpreter::isGoEastHeld() const
{
    return isWalkKeyHeld(m_east);
}

bool TPlayerMovementInputInterpreter::isGoSouthHeld() const
{
    return isWalkKeyHeld(m_south);
}

bool TPlayerMovementInputInterpreter::isGoWestHeld() const
{
    return isWalkKeyHeld(m_west);
}

bool TPlayerMovementInputInterpreter::isGoNorthEastHeld() const
{
    return isWalkKeyHeld(m_northEast);
}

bool TPlayerMovementInputInterpreter::isGoSouthEastHeld() const
{
    return isWalkKeyHeld(m_southEast);
}

bool TPlayerMovementInputInterpreter::isGoSouthWestHeld() const
{
    return isWalkKeyHeld(m_southWest);
}

bool TPlayerMovementInputInterpreter::isGoNorthWestHeld() const
{
    return isWalkKeyHeld(m_northWest);
}

// Turning knows four directions only. While keypad Home is the latest walk key, none of the rotate
// queries is true, as that key is only in the north-west list.
bool TPlayerMovementInputInterpreter::isRotateNorthHeld() const
{
    return isRotateKeyHeld(m_north);
}

bool TPlayerMovementInputInterpreter::isRotateEastHeld() const
{
    return isRotateKeyHeld(m_east);
}

bool TPlayerMovementInputInterpreter::isRotateSouthHeld() const
{
    return isRotateKeyHeld(m_south);
}

bool TPlayerMovementInputInterpreter::isRotateWestHeld() const
{
    return isRotateKeyHeld(m_west);
}

// The latest key wins: with Left held and Up pressed after it, north is true and west is false.
// Keys are not combined into a diagonal.
bool TPlayerMovementInputInterpreter::isWalkKeyHeld(const TKeyEntries& direction) const
{
    if (!m_pStatusStorage)
        return false;
    const std::optional<TKeyEntry> latest = m_pStatusStorage->latestPressedKeyAmong(m_all);
    return latest && !m_pStatusStorage->latestPressedKeyAmong(MODIFIER_KEYS) && interpreterContains(direction, *latest);
}

bool TPlayerMovementInputInterpreter::isRotateKeyHeld(const TKeyEntries& direction) const
{
    if (!m_pStatusStorage)
        return false;
    const std::optional<TKeyEntry> latest = m_pStatusStorage->latestPressedKeyAmong(m_all);
    // Unlike walking, turning needs a modifier, so the two never answer true for the same key
    // state.
    return latest && interpreterContains(direction, *latest) && isRotateModifierRuleMet();
}

// True when at least one enabled modifier is held and no disabled one is. With only the Ctrl
// option on, Ctrl turns, Ctrl with Shift does not, and no modifier at all does not either. Meta
// and AltGr stop walking but play no part here.
bool TPlayerMovementInputInterpreter::isRotateModifierRuleMet() const
{
    if (!m_pClientOptions)
        return false;
    bool enabledModifierHeld = false;
    for (const TRotateModifier& modifier : ROTATE_MODIFIERS) {
        // The storage is used without a test here; isRotateKeyHeld has returned before this call
        // if there is none.
        const bool held = m_pStatusStorage->isKeyPressed(modifier.key, false);
        const bool enabled = m_pClientOptions->getBoolOption(modifier.option);
        // One disabled modifier settles the answer, whatever else is held, so the loop can end at
        // once.
        if (held && !enabled)
            return false;
        enabledModifierHeld = enabledModifierHeld || (held && enabled);
    }
    return enabledModifierHeld;
}

}  // namespace marok::input
