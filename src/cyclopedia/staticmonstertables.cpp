/*
 * Finds static monster and boss records by race id and makes names and looks from them. Each
 * lookup asks its table source anew and searches the table by bisection. Callers get either a
 * record copy from one chosen table, or a name or look for which monsters are searched before
 * bosses. An id that is not found ends in a default record, a fallback name or no look.
 */
#include "cyclopedia/staticmonstertables.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "appearances/outfitconfiguration.h"
#include "shared/text/wordtext.h"

#include <QDebug>

#include <algorithm>
#include <exception>

namespace marok::cyclopedia {

namespace staticmonstertables_detail {

// The function-local static lives until the program ends, so the reference stays valid.
const TStaticMonsterTable& noStaticMonsters()
{
    static const TStaticMonsterTable empty;
    return empty;
}

// A miss gives a record with race id 0, an empty name and look type 0.
TStaticMonsterData copyOrDefault(const TStaticMonsterData* pRecord)
{
    return pRecord != nullptr ? *pRecord : TStaticMonsterData{};
}

}  // namespace staticmonstertables_detail

// The table must be sorted ascending by race id, or the bisection can miss a record that is there.
// The result points into the table and holds only while the table is unchanged.
const TStaticMonsterData* findStaticMonsterRecord(quint16 raceId, const TStaticMonsterTable& table)
{
    const auto found = std::lower_bound(
        table.begin(), table.end(), raceId,
        [](const TStaticMonsterData& record, quint16 id) { return record.m_raceId < id; });
    // lower_bound gives the first id not below the one asked for, which may be a larger one: among
    // 3, 7 and 9, asking for 8 stops at 9 and counts as a miss.
    if (found == table.end() || found->m_raceId != raceId)
        return nullptr;
    return &*found;
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> createStaticMonsterAppearance(
    const TStaticMonsterData& record, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory)
{
    if (!pFactory)
        return nullptr;
    try {
        // An object look takes precedence; the outfit's look type, colours and addons then play no
        // part.
        if (record.m_objectLookType != 0)
            return pFactory->createObjectOutfit(record.m_objectLookType, appearances::TAnimationInfo{});
        // Direction 2 faces the viewer.
        constexpr quint8 STATIC_MONSTER_FACING_SOUTH = 2;
        const appearances::TOutfitConfiguration configuration{record.m_colors[0],  record.m_colors[1],
                                                              record.m_colors[2],  record.m_colors[3],
                                                              record.m_firstAddon, record.m_secondAddon};
        return pFactory->createOutfit(record.m_lookType, STATIC_MONSTER_FACING_SOUTH, configuration,
                                      appearances::TAnimationInfo{});
    } catch (const std::exception& error) {
        // The static data named a look the appearances do not have; the interface shows nothing.
        qWarning() << "No appearance for race" << record.m_raceId << ":" << error.what();
        return nullptr;
    }
}

// Both sources give the empty table, so each lookup misses.
TStaticMonsterTables::TStaticMonsterTables()
    : TStaticMonsterTables(&staticmonstertables_detail::noStaticMonsters, &staticmonstertables_detail::noStaticMonsters)
{
}

TStaticMonsterTables::TStaticMonsterTables(TTableSource monsters, TTableSource bosses)
    : m_monsters(std::move(monsters))
    , m_bosses(std::move(bosses))
{
}

TStaticMonsterData TStaticMonsterTables::monsterData(quint16 raceId) const
{
    return staticmonstertables_detail::copyOrDefault(findStaticMonsterRecord(raceId, m_monsters()));
}

TStaticMonsterData TStaticMonsterTables::bossData(quint16 raceId) const
{
    return staticmonstertables_detail::copyOrDefault(findStaticMonsterRecord(raceId, m_bosses()));
}

// An id present in both tables resolves to the monster; bosses are searched only after a miss
// there.
const TStaticMonsterData* TStaticMonsterTables::findMonsterOrBoss(quint16 raceId) const
{
    const TStaticMonsterData* pRecord = findStaticMonsterRecord(raceId, m_monsters());
    return pRecord != nullptr ? pRecord : findStaticMonsterRecord(raceId, m_bosses());
}

QString TStaticMonsterTables::displayName(quint16 raceId) const
{
    const TStaticMonsterData* pRecord = findMonsterOrBoss(raceId);
    return pRecord != nullptr ? marok::uihelpers::capitalizeWords(pRecord->m_name) : qtTrId("monsters_unknown_name");
}

std::shared_ptr<appearances::TOutfitAppearanceInstance> TStaticMonsterTables::createAppearance(
    quint16 raceId, const std::shared_ptr<appearances::TAppearanceInstanceFactory>& pFactory) const
{
    const TStaticMonsterData* pRecord = findMonsterOrBoss(raceId);
    return pRecord != nullptr ? createStaticMonsterAppearance(*pRecord, pFactory) : nullptr;
}

}  // namespace marok::cyclopedia
