#pragma once

#include "gameactions/gameaction.h"

#include <QtGlobal>

#include <cstdint>
#include <map>
#include <vector>

namespace marok::input {

// Where a click happened; each clicked controller passes its own. In a binding, the game
// world's 0 stands for every area.
enum EMouseInputArea : qint32 {
    MOUSE_INPUT_AREA_GAME_WORLD = 0,
    MOUSE_INPUT_AREA_BATTLE_LIST = 1,
    MOUSE_INPUT_AREA_PARTY_LIST = 2,
    MOUSE_INPUT_AREA_ITEM_SLOT = 3,
    MOUSE_INPUT_AREA_CHAT_MESSAGE = 4,
    MOUSE_INPUT_AREA_CHAT_CHANNEL = 5,
    MOUSE_INPUT_AREA_MINIMAP = 6,
    MOUSE_INPUT_AREA_VIP_LIST = 7,
    MOUSE_INPUT_AREA_STASH = 8,
    MOUSE_INPUT_AREA_CYCLOPEDIA_MAP = 9,
    MOUSE_INPUT_AREA_DEPOT_SEARCH_RESULT = 10,
};

// One mouse binding: in an area, for a button (Qt's values) and exactly these keyboard modifiers
// (Qt's flags; Shift, Ctrl and Alt together stand for any modifiers), the action types the
// click may mean, the most wanted first.
struct TMouseBinding
{
    static constexpr qint32 ANY_MODIFIERS = 0x0E000000;

    qint32 area = 0;
    qint32 button = 0;
    qint32 modifiers = 0;
    std::vector<int> gameActionTypes;

    bool operator==(const TMouseBinding& other) const
    {
        return area == other.area && button == other.button && modifiers == other.modifiers
            && gameActionTypes == other.gameActionTypes;
    }
};

using TMouseBindings = std::vector<TMouseBinding>;

// The control schemes and loot schemes of the options.
constexpr quint8 CONTROL_SCHEME_CLASSIC = 1;
constexpr quint8 CONTROL_SCHEME_LEGACY = 2;
constexpr quint8 CONTROL_SCHEME_LEFT_SMART_CLICK = 3;
constexpr int LOOT_SCHEME_RIGHT = 0;
constexpr int LOOT_SCHEME_SHIFT_RIGHT = 1;
constexpr int LOOT_SCHEME_LEFT = 2;

// The built-in tables, constant for the whole program.
const TMouseBindings& classicMouseBindings();
const TMouseBindings& legacyMouseBindings();
const TMouseBindings& leftSmartClickMouseBindings();

// Picks what a click means among the candidate actions of the thing under the mouse, by the
// bindings of the current control scheme. Not a QObject: the controllers that take clicks share
// it. GUI thread only.
class TMouseInputToGameActionMapper
{
public:
    virtual ~TMouseInputToGameActionMapper();

    // A row of the clicked area wins over every-area rows wherever it stands; among every-area
    // rows the last match wins. Empty when no row applies.
    std::vector<int> getGameActionTypes(int area, int button, int modifiers) const;
    // The same list without a copy, for callers that ask often (a cursor poll); valid until the
    // bindings change.
    const std::vector<int>& findGameActionTypes(int area, int button, int modifiers) const;
    // The candidate of the earliest listed type; empty when the click means nothing.
    std::shared_ptr<gameactions::IGameAction> getGameActionForMouseInput(
        int area, int button, int modifiers, const gameactions::TGameActions& candidates) const;

    // Replaces a table inserted before under the same scheme.
    void insertSchemeBindings(quint8 scheme, TMouseBindings bindings);
    // A scheme that was never inserted is logged and changes nothing, so the scheme and the
    // table in force always belong together.
    void setControlScheme(quint8 scheme);
    // Edits a fresh copy of the classic table; only while the classic scheme is in force.
    void applyLootControlScheme(int lootScheme);

    quint8 getControlScheme() const { return m_controlScheme; }
    // The loot scheme last asked for, whether or not the current scheme uses it.
    int getLootScheme() const { return m_lootScheme; }
    const TMouseBindings& getActiveBindings() const { return m_activeBindings; }
    // Changes whenever the bindings in force change, so that a caller may keep an answer for as
    // long as it stays.
    std::uint64_t getActiveBindingsRevision() const { return m_activeBindingsRevision; }

private:
    void setActiveBindings(TMouseBindings bindings);

    quint8 m_controlScheme = 0;
    TMouseBindings m_activeBindings;
    std::uint64_t m_activeBindingsRevision = 0;
    std::map<quint8, TMouseBindings> m_schemeBindings;
    int m_lootScheme = LOOT_SCHEME_RIGHT;
};

// Inserts the three built-in schemes, in order, making the first one active.
void insertBuiltInControlSchemes(TMouseInputToGameActionMapper& mapper);

}  // namespace marok::input
