/*
 * Looks up a click in a flat table of bindings and returns the action types it may mean, or the
 * first candidate action that fits them. Each control scheme has a stored table, and the table in
 * force is a separate copy, which the loot scheme may edit without touching the stored one.
 * Choosing a control scheme puts its stored table back in force, so the loot scheme has to be
 * applied after it.
 */
#include "input/mouseinputmapper.h"

#include <QDebug>

#include <algorithm>

namespace marok::input {

namespace {

constexpr qint32 LEFT = 1;
constexpr qint32 RIGHT = 2;
constexpr qint32 MIDDLE = 4;

constexpr qint32 NONE = 0;
constexpr qint32 SHIFT = 0x02000000;
constexpr qint32 CTRL = 0x04000000;
constexpr qint32 ALT = 0x08000000;
constexpr qint32 CTRL_ALT = CTRL | ALT;
constexpr qint32 SHIFT_CTRL = SHIFT | CTRL;
// ANY equals SHIFT, CTRL and ALT combined, so no row can ask for exactly these three; a click with
// all of them matches only ANY rows.
constexpr qint32 ANY = TMouseBinding::ANY_MODIFIERS;

constexpr int QUICK_LOOT = 12;
constexpr int USE = 3;

// Right-click in the world: attack, else use, else open, else the text under the world.
const std::vector<int> ATTACK_OR_USE{33, 34, 3, 5, 4, 26, 27, 158};
// The list above without its first two types.
const std::vector<int> USE_OR_OPEN{3, 5, 4, 26, 27, 158};

bool matches(const TMouseBinding& row, qint32 area, qint32 button, qint32 modifiers)
{
    // Modifiers are compared whole, not bit by bit: a click passed in with Shift and Ctrl does not
    // match a SHIFT row.
    return (row.area == area || row.area == 0) && row.button == button
        && (row.modifiers == ANY || row.modifiers == modifiers);
}

// Finds the row to edit, so unlike matches() it takes area 0 and ANY literally. The result may be
// end(), which callers must check before using the row.
TMouseBindings::iterator findRow(TMouseBindings& rows, qint32 area, qint32 button, qint32 modifiers)
{
    return std::find_if(rows.begin(), rows.end(), [&](const TMouseBinding& row) {
        return row.area == area && row.button == button && row.modifiers == modifiers;
    });
}

}  // namespace

const TMouseBindings& classicMouseBindings()
{
    // Within a clicked area other than 0 the first match wins, so the SHIFT_CTRL row of area 6
    // must stand before its ANY row; swapped, Shift+Ctrl+left would give 41 instead of 24.
    static const TMouseBindings bindings{
        {0, LEFT, NONE, {41}},
        {0, MIDDLE, NONE, {9, 10, 158}},
        {0, LEFT, SHIFT, {9, 10, 158}},
        {0, LEFT, CTRL, {2, 158}},
        {0, LEFT, ALT, {33, 158}},
        {0, LEFT, CTRL_ALT, {33, 158}},
        {0, RIGHT, NONE, ATTACK_OR_USE},
        {0, RIGHT, CTRL, {2, 158}},
        {0, RIGHT, SHIFT, {12}},
        {1, LEFT, NONE, {33, 34}},
        {1, RIGHT, NONE, {2}},
        {2, LEFT, NONE, {9, 10, 158}},
        {2, RIGHT, NONE, {2}},
        {3, LEFT, NONE, {12}},
        {3, LEFT, ALT, {3, 5, 4, 26, 27}},
        {3, LEFT, CTRL_ALT, {3, 5, 4, 26, 27}},
        {3, RIGHT, SHIFT, {158}},
        {4, RIGHT, ANY, {2}},
        {5, RIGHT, ANY, {2}},
        {6, RIGHT, ANY, {2}},
        {6, LEFT, SHIFT_CTRL, {24}},
        {6, LEFT, ANY, {41}},
        {7, RIGHT, ANY, {2}},
        {8, LEFT, NONE, {273}},
        {8, RIGHT, NONE, {2}},
        {9, LEFT, NONE, {279}},
        {9, RIGHT, ANY, {2}},
        {9, LEFT, SHIFT_CTRL, {24}},
        {9, LEFT, SHIFT, {41}},
        {10, RIGHT, NONE, {2}},
    };
    return bindings;
}

const TMouseBindings& legacyMouseBindings()
{
    // In area 0 the last match wins, so the RIGHT row with ANY must stand before those with CTRL,
    // NONE and SHIFT: Alt+right gives {158}, while Ctrl+right gives USE_OR_OPEN.
    static const TMouseBindings bindings{
        {0, LEFT, NONE, {41}},         {0, MIDDLE, NONE, {41}},       {0, LEFT, SHIFT, {9, 10, 158}},
        {0, LEFT, CTRL, USE_OR_OPEN},  {0, LEFT, ALT, {33, 34, 158}}, {0, LEFT, CTRL_ALT, {33, 34, 158}},
        {0, RIGHT, ANY, {158}},        {0, RIGHT, CTRL, USE_OR_OPEN}, {0, RIGHT, NONE, {2, 158}},
        {0, RIGHT, SHIFT, {12}},       {1, LEFT, NONE, {33, 34}},     {1, LEFT, CTRL, {2}},
        {2, LEFT, NONE, {9, 10, 158}}, {2, LEFT, CTRL, {2}},          {3, LEFT, ALT, {2}},
        {3, LEFT, CTRL_ALT, {2}},      {3, RIGHT, SHIFT, {12}},       {4, RIGHT, ANY, {2}},
        {5, RIGHT, ANY, {2}},          {6, RIGHT, ANY, {2}},          {6, LEFT, SHIFT_CTRL, {24}},
        {6, LEFT, ANY, {41}},          {7, RIGHT, ANY, {2}},          {8, LEFT, NONE, {273}},
        {8, RIGHT, NONE, {2}},         {9, LEFT, NONE, {279}},        {9, RIGHT, ANY, {2}},
        {9, LEFT, SHIFT_CTRL, {24}},   {9, LEFT, SHIFT, {41}},        {10, RIGHT, NONE, {2}},
    };
    return bindings;
}

const TMouseBindings& leftSmartClickMouseBindings()
{
    // Area 6 has no row for the right button here, so a plain right click there falls back to area
    // 0 and gives {2, 158}.
    static const TMouseBindings bindings{
        {0, LEFT, NONE, {198}},    {0, LEFT, SHIFT, {9, 10, 158}}, {0, LEFT, CTRL, {41, 158}},
        {0, LEFT, ALT, {12, 158}}, {0, MIDDLE, NONE, {41, 158}},   {0, RIGHT, NONE, {2, 158}},
        {3, LEFT, CTRL, {27}},     {3, LEFT, ALT, {12}},           {6, LEFT, SHIFT_CTRL, {24}},
        {4, RIGHT, ANY, {2}},      {5, RIGHT, ANY, {2}},           {7, RIGHT, ANY, {2}},
        {8, LEFT, NONE, {273}},    {8, RIGHT, NONE, {2}},          {9, LEFT, NONE, {279}},
        {9, RIGHT, ANY, {2}},      {9, LEFT, SHIFT_CTRL, {24}},    {9, LEFT, SHIFT, {41}},
        {10, RIGHT, NONE, {2}},
    };
    return bindings;
}

TMouseInputToGameActionMapper::~TMouseInputToGameActionMapper() = default;

const std::vector<int>& TMouseInputToGameActionMapper::findGameActionTypes(int area, int button, int modifiers) const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::vector<int> none;
    // Remembers the latest area 0 match while the search goes on for a row of the clicked area. In
    // the classic table a plain left click in area 3 first notes {41}, then returns {12}; a plain
    // middle click there finds no row of its own and ends with {9, 10, 158}.
    const TMouseBinding* pEveryArea = nullptr;
    for (const TMouseBinding& row : m_activeBindings) {
        if (!matches(row, area, button, modifiers))
            continue;
        if (row.area != 0)
            return row.gameActionTypes;
        pEveryArea = &row;
    }
    return pEveryArea != nullptr ? pEveryArea->gameActionTypes : none;
}

std::vector<int> TMouseInputToGameActionMapper::getGameActionTypes(int area, int button, int modifiers) const
{
    return findGameActionTypes(area, button, modifiers);
}

std::shared_ptr<gameactions::IGameAction> TMouseInputToGameActionMapper::getGameActionForMouseInput(
    int area, int button, int modifiers, const gameactions::TGameActions& candidates) const
{
    // The first hit of the bound types in their order, read in place: the map window asks at
    // every frame while the pointer rests on it.
    for (int typeId : findGameActionTypes(area, button, modifiers))
        if (std::shared_ptr<gameactions::IGameAction> pAction = gameactions::findGameActionByType(candidates, typeId))
            return pAction;
    return nullptr;
}

void TMouseInputToGameActionMapper::insertSchemeBindings(quint8 scheme, TMouseBindings bindings)
{
    // Only the stored table changes. If this scheme is in force, its old rows stay active until
    // setControlScheme() is called again.
    m_schemeBindings[scheme] = std::move(bindings);
}

void TMouseInputToGameActionMapper::setControlScheme(quint8 scheme)
{
    const auto found = m_schemeBindings.find(scheme);
    if (found == m_schemeBindings.end()) {
        qWarning() << "No mouse bindings for control scheme" << scheme << "; keeping scheme" << m_controlScheme;
        return;
    }
    m_controlScheme = scheme;
    setActiveBindings(found->second);
}

void TMouseInputToGameActionMapper::setActiveBindings(TMouseBindings bindings)
{
    m_activeBindings = std::move(bindings);
    // Counts up even when the new rows equal the old ones. References from findGameActionTypes()
    // taken before this point must no longer be used.
    ++m_activeBindingsRevision;
}

void TMouseInputToGameActionMapper::applyLootControlScheme(int lootScheme)
{
    // Stored before the scheme check, so the choice is remembered under other schemes too; it
    // takes effect only when this is called again with the classic scheme in force.
    m_lootScheme = lootScheme;
    if (m_controlScheme != CONTROL_SCHEME_CLASSIC)
        return;
    const auto found = m_schemeBindings.find(CONTROL_SCHEME_CLASSIC);
    if (found == m_schemeBindings.end())
        return;
    // Starting from the stored rows keeps repeated calls from piling up edits: asking for
    // LOOT_SCHEME_RIGHT twice still inserts QUICK_LOOT once. A loot scheme with no branch below
    // gets the plain classic table.
    TMouseBindings rows = found->second;
    if (lootScheme == LOOT_SCHEME_RIGHT) {
        const auto rightClick = findRow(rows, 0, RIGHT, NONE);
        if (rightClick != rows.end()) {
            auto& types = rightClick->gameActionTypes;
            const auto use = std::find(types.begin(), types.end(), USE);
            // Turns {33, 34, 3, 5, ...} into {33, 34, 3, 12, 5, ...}, so use still wins over quick
            // loot; without USE in the list, quick loot goes last.
            types.insert(use == types.end() ? types.end() : use + 1, QUICK_LOOT);
        }
        const auto shiftRightClick = findRow(rows, 0, RIGHT, SHIFT);
        if (shiftRightClick != rows.end())
            shiftRightClick->gameActionTypes = USE_OR_OPEN;
        const auto itemLeftClick = findRow(rows, 3, LEFT, NONE);
        // Gives area 3 its own right-click row, since it would otherwise fall back to the area 0
        // row that now contains QUICK_LOOT. If the left-click row is missing, the iterator is
        // end() and the new row is appended. The insertion may invalidate the iterators found
        // above.
        rows.insert(itemLeftClick, TMouseBinding{3, RIGHT, NONE, ATTACK_OR_USE});
    } else if (lootScheme == LOOT_SCHEME_LEFT) {
        const auto leftClick = findRow(rows, 0, LEFT, NONE);
        // The plain left click becomes {12, 41}: quick loot if a candidate offers it, else 41.
        if (leftClick != rows.end())
            leftClick->gameActionTypes.insert(leftClick->gameActionTypes.begin(), QUICK_LOOT);
        const auto shiftRightClick = findRow(rows, 0, RIGHT, SHIFT);
        if (shiftRightClick != rows.end())
            rows.erase(shiftRightClick);
    }
    setActiveBindings(std::move(rows));
}

void insertBuiltInControlSchemes(TMouseInputToGameActionMapper& mapper)
{
    const std::pair<quint8, const TMouseBindings*> schemes[] = {
        {CONTROL_SCHEME_CLASSIC, &classicMouseBindings()},
        {CONTROL_SCHEME_LEGACY, &legacyMouseBindings()},
        {CONTROL_SCHEME_LEFT_SMART_CLICK, &leftSmartClickMouseBindings()},
    };
    for (const auto& [scheme, pBindings] : schemes) {
        // Inserted as a copy, and before setControlScheme(), which refuses a scheme it does not
        // find. A mapper that already has active bindings keeps them.
        mapper.insertSchemeBindings(scheme, *pBindings);
        // The first scheme becomes active; the later ones only wait to be chosen.
        if (mapper.getActiveBindings().empty())
            mapper.setControlScheme(scheme);
    }
}

}  // namespace marok::input
