/*
 * Turns the player's state ids and a few flags into the sorted icon items of the states row. A
 * static table gives a state its tooltip text id and its sort key, and both playerStateTooltip and
 * playerStateSortKey read it. buildPlayerStateInfos collects the items in whatever order the
 * inputs come, sorts them by key at the end and then gives up ownership to the caller's list. Hex
 * and hazard tooltips are cumulative: their texts hold place markers that are filled with one
 * effect per level.
 */
#include "gamewindow/panels/playerstateinfo.h"

#include "shared/images/imageurls.h"

#include <QStringList>

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

namespace marok::gamewindow {

namespace {

// Sorts behind every other key in use: the table's own keys end at 26 and the flag icons take 100
// to 102.
constexpr int PLAYER_STATE_UNLISTED_SORT_KEY = 9999;
// The three flag icons are not looked up by state id, so their keys start well above the table's 0
// to 26 and keep them behind the listed states.
constexpr int PLAYER_STATE_PK_FLAG_SORT_KEY = 100;
constexpr int PLAYER_STATE_GUILD_WAR_SORT_KEY = 101;
constexpr int PLAYER_STATE_HUNGER_SORT_KEY = 102;
// The ids of a group must stay consecutive, because the effect helpers use the distance from the
// first id as an array index. 16 to 18 needs three effect texts, 21 to 25 needs five.
constexpr int PLAYER_STATE_FIRST_HEX = 16;
constexpr int PLAYER_STATE_LAST_HEX = 18;
constexpr int PLAYER_STATE_FIRST_HAZARD = 21;
constexpr int PLAYER_STATE_LAST_HAZARD = 25;

struct TPlayerStateRow
{
    // Null for a state without text, which playerStateTooltip turns into an empty tooltip.
    const char* tooltipId;
    int sortKey;
};

// By state id; built once, on first use.
const std::map<int, TPlayerStateRow>& playerStateTable()
{
    // Sort keys are not the ids: 19 and 20 carry the keys 3 and 4, so they stand between 2 (key 2)
    // and 3 (key 5). A new entry needs a key that fits this order, not merely the next id.
    static const std::map<int, TPlayerStateRow> table{
        {0, {"playerstatus_poisoned", 0}},
        {1, {"playerstatus_burning", 1}},
        {2, {"playerstatus_electrified", 2}},
        {3, {"playerstatus_drunk", 5}},
        {4, {"playerstatus_manashield", 6}},
        {5, {"playerstatus_paralysed", 7}},
        {6, {"playerstatus_hasted", 8}},
        {7, {"playerstatus_fighting", 9}},
        {8, {"playerstatus_drowning", 10}},
        {9, {"playerstatus_freezing", 11}},
        {10, {"playerstatus_dazzled", 12}},
        {11, {"playerstatus_cursed", 13}},
        {12, {"playerstatus_strengthened", 14}},
        {13, {"playerstatus_pzblock", 15}},
        {14, {"playerstatus_pz", 16}},
        {15, {"playerstatus_bleeding", 17}},
        {16, {"playerstatus_hex_lesser", 18}},
        {17, {"playerstatus_hex_intense", 19}},
        {18, {"playerstatus_hex_greater", 20}},
        {19, {"playerstatus_rooted", 3}},
        {20, {"playerstatus_feared", 4}},
        {21, {"playerstatus_hrmonsterteleport", 21}},
        {22, {"playerstatus_hrspawnoffurthermonsters", 22}},
        {23, {"playerstatus_hrdamageincrease", 23}},
        {24, {"playerstatus_hrmonsterresurrection", 24}},
        {25, {"playerstatus_hrhpandmanaloss", 25}},
        {26, {"playerstatus_manashield", 26}},
        {27, {nullptr, PLAYER_STATE_UNLISTED_SORT_KEY}},
        {28, {nullptr, PLAYER_STATE_UNLISTED_SORT_KEY}},
        {29, {"playerstatus_hungry", PLAYER_STATE_UNLISTED_SORT_KEY}},
    };
    return table;
}

int playerStateSortKey(int stateId)
{
    const auto& table = playerStateTable();
    const auto it = table.find(stateId);
    // An id missing from the table is no error; it goes to the end of the row.
    return it != table.end() ? it->second.sortKey : PLAYER_STATE_UNLISTED_SORT_KEY;
}

// The effects of the hexes: each level adds one to those below it.
QStringList hexEffects(int stateId)
{
    const char* const effectIds[] = {"playerstatus_hex_lesser_effect", "playerstatus_hex_intense_effect",
                                     "playerstatus_hex_greater_effect"};
    QStringList effects;
    // For 17 the loop runs over 16 and 17 and takes entries 0 and 1. The id must not exceed
    // PLAYER_STATE_LAST_HEX, or the index leaves the array; playerStateTooltip checks that before
    // calling.
    for (int level = PLAYER_STATE_FIRST_HEX; level <= stateId; ++level)
        effects << qtTrId(effectIds[level - PLAYER_STATE_FIRST_HEX]);
    return effects;
}

// The effects of the hazard levels, one per level up to the state's own.
QStringList hazardEffects(int stateId)
{
    // The numbers are put in here, before the effects go into the tooltip. The last text takes two
    // values, one per chained arg call.
    const QString all[] = {
        qtTrId("playerstatus_hrmonsterteleport_effect").arg(10),
        qtTrId("playerstatus_hrspawnoffurthermonsters_effect").arg(QString::number(0.5, 'g')),
        qtTrId("playerstatus_hrdamageincrease_effect").arg(15),
        qtTrId("playerstatus_hrmonsterresurrection_effect").arg(10),
        qtTrId("playerstatus_hrhpandmanaloss_effect").arg(10).arg(10),
    };
    QStringList effects;
    // For 23 this takes the first three texts. As with the hexes, the caller keeps the id within
    // the group.
    for (int level = PLAYER_STATE_FIRST_HAZARD; level <= stateId; ++level)
        effects << all[level - PLAYER_STATE_FIRST_HAZARD];
    return effects;
}

QString playerKillerFlagTooltip(quint8 flag)
{
    const char* const tooltipIds[] = {"playerstatus_pkflag_attacker",
                                      "playerstatus_pkflag_partymode",
                                      "playerstatus_pkflag_aggressor",
                                      "playerstatus_pkflag_playerkiller",
                                      "playerstatus_pkflag_excessive_playerkiller",
                                      "playerstatus_pkflag_revenge"};
    // Flags count from 1 and the array from 0, so 1 to 6 map to entries 0 to 5. 0 and anything
    // above 6 give an empty text.
    if (flag < 1 || flag > std::size(tooltipIds))
        return {};
    return qtTrId(tooltipIds[flag - 1]);
}

QString guildWarIconUrl()
{
    return QStringLiteral("image://playerstate-guildwar-flag/0");
}

}  // namespace

// The properties are CONSTANT and there are no setters, so a changed state needs a new item rather
// than an update.
TStateQMLInfo::TStateQMLInfo(QString imageSource, QString tooltip, int sortKey)
    : m_imageSource(std::move(imageSource))
    , m_tooltip(std::move(tooltip))
    , m_sortKey(sortKey)
{
}

TStateQMLInfo::~TStateQMLInfo() = default;

QString playerStateTooltip(int stateId)
{
    const auto& table = playerStateTable();
    const auto it = table.find(stateId);
    if (it == table.end() || it->second.tooltipId == nullptr)
        return {};
    QString tooltip = qtTrId(it->second.tooltipId);
    QStringList effects;
    if (stateId >= PLAYER_STATE_FIRST_HEX && stateId <= PLAYER_STATE_LAST_HEX)
        effects = hexEffects(stateId);
    else if (stateId >= PLAYER_STATE_FIRST_HAZARD && stateId <= PLAYER_STATE_LAST_HAZARD)
        effects = hazardEffects(stateId);
    // Each arg call replaces the lowest-numbered marker still left, so the order of the effects
    // decides where they land: for 18 the three effects fill the first, second and third marker in
    // turn.
    for (const QString& effect : effects)
        tooltip = tooltip.arg(effect);
    return tooltip;
}

void buildPlayerStateInfos(const std::vector<int>& StateIds, QList<QObject*>& List, bool InRestingArea, bool HasBonus,
                           bool IsAtGuildWar, bool IsHungry, quint8 PlayerKillerFlag, const QString& BonusText)
{
    List.clear();
    // Owns the items until the list takes them over, so an exception while building does not leak
    // them.
    std::vector<std::unique_ptr<TStateQMLInfo>> items;
    // The resting area borrows the sort key of the protection zone (16) but has its own picture,
    // and its tooltip is the caller's BonusText instead of a table text.
    if (InRestingArea)
        items.push_back(std::make_unique<TStateQMLInfo>(
            shared::playerStateFlagImageUrl(HasBonus ? PLAYER_STATE_RESTING_AREA_WITH_BONUS
                                                     : PLAYER_STATE_RESTING_AREA),
            BonusText, playerStateSortKey(PLAYER_STATE_PZ)));
    // Looked up before the loop, so that fighting is dropped wherever it stands: {7, 13} and {13,
    // 7} both leave only 13.
    const bool pzBlocked = std::find(StateIds.begin(), StateIds.end(), PLAYER_STATE_PZBLOCK) != StateIds.end();
    for (const int stateId : StateIds) {
        if (stateId == PLAYER_STATE_FIGHTING && pzBlocked)
            continue;
        items.push_back(std::make_unique<TStateQMLInfo>(shared::playerStateFlagImageUrl(stateId),
                                                        playerStateTooltip(stateId), playerStateSortKey(stateId)));
    }
    if (PlayerKillerFlag != 0)
        items.push_back(std::make_unique<TStateQMLInfo>(
            shared::imagestripUrl(PlayerKillerFlag, QStringLiteral("playerstate-playerkiller-flags")),
            playerKillerFlagTooltip(PlayerKillerFlag), PLAYER_STATE_PK_FLAG_SORT_KEY));
    if (IsAtGuildWar)
        items.push_back(std::make_unique<TStateQMLInfo>(guildWarIconUrl(), qtTrId("playerstatus_guildwar"),
                                                        PLAYER_STATE_GUILD_WAR_SORT_KEY));
    // Hunger shown through the flag gets key 102, not the table's 9999, so it stays ahead of
    // unlisted states.
    if (IsHungry)
        items.push_back(std::make_unique<TStateQMLInfo>(shared::playerStateFlagImageUrl(PLAYER_STATE_HUNGRY),
                                                        playerStateTooltip(PLAYER_STATE_HUNGRY),
                                                        PLAYER_STATE_HUNGER_SORT_KEY));
    // Ids 3 and 19 with a player-killer flag have the keys 5, 3 and 100, so 19 comes first, then
    // 3, then the flag.
    std::sort(items.begin(), items.end(),
              [](const auto& pLeft, const auto& pRight) { return pLeft->sortKey() < pRight->sortKey(); });
    for (auto& pItem : items)
        List.append(pItem.release());
}

}  // namespace marok::gamewindow
