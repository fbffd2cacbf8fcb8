/*
 * Stores when each cooldown ends and works out from that, at query time, what is left of it. The
 * setters write the maps and emit a signal, update clears what is over, and the getters take the
 * current time from the caller and change nothing. Spell, group and multi-use times must therefore
 * come from the same clock as the timestamps given to update. The effective getters merge single
 * spans into the one that a spell or an object has to wait for; passive abilities run apart from
 * this on the wall clock.
 */
#include "game/cooldownstorage.h"

#include "game/passiveabilityinfostorage.h"
#include "game/runetable.h"
#include "game/spellinfostorage.h"

#include <QDateTime>

#include <algorithm>

namespace marok::game {

namespace {

constexpr quint8 FIRST_GROUP = SpellGroupAttack;
constexpr quint8 LAST_GROUP = SpellGroupBurstsOfNature;

// Null for a spell without a row in the static table; the callers test for it.
const TSpellInfo* findStaticSpell(ESpell spell)
{
    const TStaticSpellInfoMap& spells = getStaticSpellInfoMap();
    const auto found = spells.find(spell);
    return found == spells.end() ? nullptr : &found->second;
}

}  // namespace

TCooldownStorage::TCooldownStorage(TSpellInfoStorage* pSpellInfoStorage,
                                   TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, QObject* pParent)
    : QObject(pParent)
    , m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
    , m_wallClock(&QDateTime::currentMSecsSinceEpoch)
{
    // Both maps get the key, since update and the getters treat start and end as a pair.
    for (quint8 group = FIRST_GROUP; group <= LAST_GROUP; ++group) {
        m_groupCooldownStarts[group] = 0;
        m_groupCooldownEnds[group] = 0;
    }
}

TCooldownStorage::~TCooldownStorage() = default;

void TCooldownStorage::setSpellCooldownEnd(ESpell spell, qint64 endTime)
{
    // A spell's first end time is stored even when the table does not know the spell;
    // forceSpellCooldownEnd can overwrite such an entry before update drops it.
    const auto existing = m_spellCooldownEnds.find(spell);
    if (existing == m_spellCooldownEnds.end())
        m_spellCooldownEnds.emplace(spell, endTime);
    else if (findStaticSpell(spell))
        existing->second = endTime;
    Q_EMIT spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::forceSpellCooldownEnd(ESpell spell, qint64 time)
{
    m_spellCooldownEnds[spell] = time;
    Q_EMIT spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setSpellGroupCooldown(quint8 group, qint64 startTime, qint64 endTime)
{
    m_groupCooldownStarts[group] = startTime;
    m_groupCooldownEnds[group] = endTime;
    Q_EMIT spellOrSpellGroupCooldownChanged();
}

void TCooldownStorage::setMultiUseCooldown(qint64 startTime, qint64 endTime)
{
    m_multiUseCooldownStart = startTime;
    m_multiUseCooldownEnd = endTime;
    Q_EMIT multiUseCooldownChanged();
}

void TCooldownStorage::setPassiveAbilityCooldown(quint8 ability, qint64 remaining, qint64 total, bool running)
{
    // The receipt time is taken here, so that remainingAt can later subtract the time passed
    // since; a repeated message starts the count afresh.
    m_passiveAbilityCooldowns[ability] = TPassiveAbilityCooldown{remaining, total, m_wallClock(), running};
    Q_EMIT passiveAbilityCooldownChanged();
}

void TCooldownStorage::setPassiveAbilityCounter(quint8 ability, qint32 firstValue, qint32 secondValue)
{
    m_passiveAbilityCounters[ability] = TPassiveAbilityCounter{firstValue, secondValue};
    Q_EMIT passiveAbilityCounterChanged();
}

void TCooldownStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    const qint64 now = NextFramePredictedTimestamp;
    bool spellsOrGroupsChanged = false;
    for (auto entry = m_spellCooldownEnds.begin(); entry != m_spellCooldownEnds.end();) {
        // Strictly less: with an end of 5000 the entry survives the frame at 5000 and goes in one
        // at 5001, while the getters report it as over from 5000 on.
        if (entry->second < now) {
            // erase returns the next entry, which is why the loop advances only in the other
            // branch.
            entry = m_spellCooldownEnds.erase(entry);
            spellsOrGroupsChanged = true;
        } else {
            ++entry;
        }
    }
    for (auto& [group, end] : m_groupCooldownEnds) {
        // Groups are zeroed and not erased; the test for above 0 keeps an idle group from raising
        // the signal in every frame.
        if (end > 0 && end < now) {
            end = 0;
            m_groupCooldownStarts[group] = 0;
            spellsOrGroupsChanged = true;
        }
    }
    if (spellsOrGroupsChanged)
        Q_EMIT spellOrSpellGroupCooldownChanged();
    if (m_multiUseCooldownEnd > 0 && m_multiUseCooldownEnd < now) {
        m_multiUseCooldownStart = 0;
        m_multiUseCooldownEnd = 0;
        Q_EMIT multiUseCooldownChanged();
    }
}

bool TCooldownStorage::hasRunningCooldowns() const
{
    // The update drops or zeroes every cooldown that ended.
    return !m_spellCooldownEnds.empty() || m_multiUseCooldownEnd > 0
        || std::any_of(m_groupCooldownEnds.begin(), m_groupCooldownEnds.end(),
                       [](const auto& entry) { return entry.second > 0; });
}

std::vector<TSpellCooldownEntry> TCooldownStorage::getActiveSpellCooldowns(qint64 now) const
{
    std::vector<TSpellCooldownEntry> entries;
    for (const auto& [spell, end] : m_spellCooldownEnds) {
        const TSpellInfo* pSpellInfo = findStaticSpell(spell);
        if (pSpellInfo && end > now)
            entries.push_back({spell, end - now, totalSpellCooldown(*pSpellInfo)});
    }
    return entries;
}

std::vector<TSpellGroupCooldownEntry> TCooldownStorage::getSpellGroupCooldowns(qint64 now) const
{
    std::vector<TSpellGroupCooldownEntry> entries;
    for (quint8 group = FIRST_GROUP; group <= LAST_GROUP; ++group) {
        if (group == SpellGroupConjure)
            continue;
        const auto start = m_groupCooldownStarts.find(group);
        const auto end = m_groupCooldownEnds.find(group);
        const qint64 startTime = start == m_groupCooldownStarts.end() ? 0 : start->second;
        const qint64 endTime = end == m_groupCooldownEnds.end() ? 0 : end->second;
        // Idle groups are listed as well, with 0 left, and the lower bound keeps the total at 1 or
        // more. Start 1000, end 3000 and now 2500 give 500 of 2000.
        entries.push_back({group, std::max<qint64>(0, endTime - now), std::max<qint64>(1, endTime - startTime)});
    }
    return entries;
}

TCooldownProgress TCooldownStorage::getSpellCooldown(ESpell spell, qint64 now) const
{
    const auto entry = m_spellCooldownEnds.find(spell);
    if (entry == m_spellCooldownEnds.end() || entry->second <= now)
        return {};
    const TSpellInfo* pSpellInfo = findStaticSpell(spell);
    if (!pSpellInfo)
        return {};
    // The total comes from the rune or spell data, not from a stored start, so the start is only
    // derived: an end of 10000 with a total of 2000 starts at 8000.
    return {entry->second - now, totalSpellCooldown(*pSpellInfo), entry->second};
}

TCooldownProgress TCooldownStorage::getSpellGroupCooldown(quint8 group, qint64 now) const
{
    const auto end = m_groupCooldownEnds.find(group);
    // Unlike in the list above, a group that is over gives the empty progress, which a merge then
    // passes over.
    if (end == m_groupCooldownEnds.end() || end->second <= now)
        return {};
    const auto start = m_groupCooldownStarts.find(group);
    const qint64 startTime = start == m_groupCooldownStarts.end() ? 0 : start->second;
    return {end->second - now, end->second - startTime, end->second};
}

TCooldownProgress TCooldownStorage::getEffectiveSpellCooldown(ESpell spell, qint64 now) const
{
    // Modifications change neither of the groups, so the static record tells them.
    const TSpellInfo* pSpellInfo = findStaticSpell(spell);
    if (!pSpellInfo)
        return {};
    TCooldownProgress progress = mergeCooldownProgress({}, getSpellCooldown(spell, now));
    progress = mergeCooldownProgress(progress, getSpellGroupCooldown(pSpellInfo->primaryGroup, now));
    return mergeCooldownProgress(progress, getSpellGroupCooldown(pSpellInfo->secondaryGroup, now));
}

TCooldownProgress TCooldownStorage::getMultiUseCooldown(qint64 now) const
{
    // An idle multi-use cooldown has a total of at least 1 here, not 0, so its remaining time is
    // what tells whether it runs.
    return {std::max<qint64>(0, m_multiUseCooldownEnd - now),
            std::max<qint64>(1, m_multiUseCooldownEnd - m_multiUseCooldownStart), m_multiUseCooldownEnd};
}

TCooldownProgress TCooldownStorage::getEffectiveObjectCooldown(quint16 objectTypeId, qint64 now) const
{
    TCooldownProgress progress = getMultiUseCooldown(now);
    const TRuneTable& runes = getRuneTable();
    const auto rune = runes.find(objectTypeId);
    if (rune == runes.end())
        return progress;
    // An idle multi-use cooldown counts for nothing in this merge: a rune with nothing running
    // ends up with a total of 0, while other objects return 0 left of at least 1.
    progress = mergeCooldownProgress(progress, getSpellCooldown(rune->second.spellId, now));
    progress = mergeCooldownProgress(progress, getSpellGroupCooldown(rune->second.primaryGroup, now));
    return mergeCooldownProgress(progress, getSpellGroupCooldown(rune->second.secondaryGroup, now));
}

TPassiveAbilityCooldown TCooldownStorage::getPassiveAbilityCooldown(quint8 ability) const
{
    const auto stored = m_passiveAbilityCooldowns.find(ability);
    // An ability missing from the table gets the default even if a value was stored for it.
    if (stored == m_passiveAbilityCooldowns.end() || getPassiveAbilityTable().count(ability) == 0)
        return {};
    return stored->second;
}

TPassiveAbilityCounter TCooldownStorage::getPassiveAbilityCounter(quint8 ability) const
{
    const auto stored = m_passiveAbilityCounters.find(ability);
    if (stored == m_passiveAbilityCounters.end() || getPassiveAbilityTable().count(ability) == 0)
        return {};
    return stored->second;
}

void TCooldownStorage::setWallClock(std::function<qint64()> wallClock)
{
    // Needs a callable function, because setPassiveAbilityCooldown and wallClockNow call it
    // untested. Receipt times already stored keep the old clock's count.
    m_wallClock = std::move(wallClock);
}

qint64 TCooldownStorage::totalSpellCooldown(const TSpellInfo& spellInfo) const
{
    quint16 runeObjectTypeId = 0;
    // Runes come first, so the server's modifications do not reach them. The id found has to be a
    // key of the rune table, or at throws std::out_of_range.
    if (findRuneObjectTypeForSpell(spellInfo.id, runeObjectTypeId))
        return getRuneTable().at(runeObjectTypeId).cooldown;
    if (!m_pSpellInfoStorage)
        return spellInfo.cooldown;
    return modifiedSpellCooldown(spellInfo, m_pSpellInfoStorage->getSpellDataModifications());
}

}  // namespace marok::game
