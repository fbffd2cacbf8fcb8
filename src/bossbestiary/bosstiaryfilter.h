#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

namespace marok::bossbestiary {

// One boss of the bosstiary list. Rarity: 0 bane, 1 archfoe, 2 nemesis.
struct TBosstiaryEntry
{
    quint16 m_raceId = 0;
    QString m_name;
    int m_rarity = 0;
    quint32 m_killCount = 0;
};

// Kills needed for prowess, expertise and mastery.
struct TBossUnlockKills
{
    quint32 m_prowess = 0;
    quint32 m_expertise = 0;
    quint32 m_mastery = 0;

    bool operator==(const TBossUnlockKills& other) const
    {
        return m_prowess == other.m_prowess && m_expertise == other.m_expertise && m_mastery == other.m_mastery;
    }
    bool operator!=(const TBossUnlockKills& other) const { return !(*this == other); }
};

// The thresholds of bane, archfoe and nemesis, in that order.
using TBossUnlockKillThresholds = std::array<TBossUnlockKills, 3>;
// The boss points each grade grants, in the same layout.
using TBossPointsGranted = std::array<TBossUnlockKills, 3>;

// Archfoe for 1, nemesis for 2, bane for every other rarity.
TBossUnlockKills unlockKillsForRarity(const TBossUnlockKillThresholds& thresholds, int rarity);

// What the bosstiary list shows: a name search and one switch per rarity and kill grade.
struct TBosstiaryFilter
{
    QString searchString;
    bool showBane = true;
    bool showArchfoe = true;
    bool showNemesis = true;
    bool showNoKill = true;
    bool showFewKills = true;
    bool showProwess = true;
    bool showExpertise = true;
    bool showMastery = true;

    bool matches(const TBosstiaryEntry& entry, const TBossUnlockKillThresholds& thresholds) const;
    bool operator!=(const TBosstiaryFilter& other) const;
    bool operator==(const TBosstiaryFilter& other) const { return !(*this != other); }
};

}  // namespace marok::bossbestiary
