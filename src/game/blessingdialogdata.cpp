/*
 * Keeps one table that links each blessing to its text ID and icon, and uses it both to validate
 * numbers from outside and to look up what is displayed. The converters throw on unknown values,
 * while the display functions fall back.
 */
#include "game/blessingdialogdata.h"

#include <stdexcept>

namespace marok::game {

namespace {

struct TBlessingInfo
{
    EBlessing m_blessing;
    const char* m_textId;
    int m_iconIndex;
};

// A blessing without a row here is rejected by toBlessing. The icon index does not follow the bit
// order: TWIST_OF_FATE has value 2 but icon 8.
const TBlessingInfo BLESSINGS[] = {
    {EBlessing::ADVENTURER, "blessing_adventurers_blessing", 0},
    {EBlessing::TWIST_OF_FATE, "blessing_twist_of_fate", 8},
    {EBlessing::WISDOM_OF_SOLITUDE, "blessing_wisdom_of_solitude", 3},
    {EBlessing::SPARK_OF_PHOENIX, "blessing_spark_of_the_phoenix", 5},
    {EBlessing::FIRE_OF_SUNS, "blessing_fire_of_the_suns", 2},
    {EBlessing::SPIRITUAL_SHIELDING, "blessing_spritual_shielding", 4},
    {EBlessing::EMBRACE_OF_MAROK, "blessing_embrace_of_marok", 1},
    {EBlessing::HEART_OF_THE_MOUNTAIN, "blessing_heart_of_the_mountain", 6},
    {EBlessing::BLOOD_OF_THE_MOUNTAIN, "blessing_blood_of_the_mountain", 7},
};

// Compares the whole value, not single bits, so 4 finds WISDOM_OF_SOLITUDE while the combination 3
// finds nothing.
const TBlessingInfo* findBlessing(quint32 value)
{
    for (const TBlessingInfo& info : BLESSINGS)
        if (static_cast<quint32>(info.m_blessing) == value)
            return &info;
    return nullptr;
}

}  // namespace

EBlessing toBlessing(quint32 value)
{
    if (!findBlessing(value))
        throw std::invalid_argument("Invalid enum value");
    return static_cast<EBlessing>(value);
}

EBlessingUsage toBlessingUsage(int value)
{
    // The usages run from 0 to 6 without gaps, so a range check is enough: 6 passes, 7 throws. A
    // usage added at the end must replace the upper bound.
    if (value < 0 || value > static_cast<int>(EBlessingUsage::GIVEN_BY_SUBSEQUENT_BLESSING_REFUND))
        throw std::invalid_argument("invalid enum value");
    return static_cast<EBlessingUsage>(value);
}

QString translatedBlessingName(EBlessing blessing)
{
    const TBlessingInfo* pInfo = findBlessing(static_cast<quint32>(blessing));
    return qtTrId(pInfo ? pInfo->m_textId : "dummy_unknown");
}

int blessingIconIndex(EBlessing blessing)
{
    const TBlessingInfo* pInfo = findBlessing(static_cast<quint32>(blessing));
    // The fallback 0 is also the icon of ADVENTURER.
    return pInfo ? pInfo->m_iconIndex : 0;
}

}  // namespace marok::game
