/*
 * Decides whether a bosstiary entry passes the search text, the rarity switches and the progress
 * switches, all of which must let it through.
 */
#include "bossbestiary/bosstiaryfilter.h"

#include <tuple>

namespace marok::bossbestiary {

TBossUnlockKills unlockKillsForRarity(const TBossUnlockKillThresholds& thresholds, int rarity)
{
    if (rarity == 1)
        return thresholds[1];
    if (rarity == 2)
        return thresholds[2];
    // Rarity 0 and any unknown value use the first thresholds.
    return thresholds[0];
}

bool TBosstiaryFilter::matches(const TBosstiaryEntry& entry, const TBossUnlockKillThresholds& thresholds) const
{
    const qint64 kills = entry.m_killCount;
    // A search hides bosses without kills even when their name matches and showNoKill is set.
    if (!searchString.isEmpty() && (kills == 0 || !entry.m_name.contains(searchString, Qt::CaseInsensitive)))
        return false;
    if ((entry.m_rarity == 0 && !showBane) || (entry.m_rarity == 1 && !showArchfoe)
        || (entry.m_rarity == 2 && !showNemesis))
        return false;
    const TBossUnlockKills unlock = unlockKillsForRarity(thresholds, entry.m_rarity);
    if (kills == 0)
        return showNoKill;
    // The first threshold not yet reached decides: with 5, 10 and 20, a boss with 10 kills passes
    // the first two tests and depends on showExpertise.
    if (kills < unlock.m_prowess)
        return showFewKills;
    if (kills < unlock.m_expertise)
        return showProwess;
    if (kills < unlock.m_mastery)
        return showExpertise;
    return showMastery;
}

bool TBosstiaryFilter::operator!=(const TBosstiaryFilter& other) const
{
    const auto fields = [](const TBosstiaryFilter& filter) {
        return std::tie(filter.searchString, filter.showBane, filter.showArchfoe, filter.showNemesis, filter.showNoKill,
                        filter.showFewKills, filter.showProwess, filter.showExpertise, filter.showMastery);
    };
    return fields(*this) != fields(other);
}

}  // namespace marok::bossbestiary
