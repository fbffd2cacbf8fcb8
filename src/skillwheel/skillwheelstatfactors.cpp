/*
 * Works out what a small perk adds to a stat and puts it into words. A vocation number is first
 * reduced to a group, the group selects a row of factors, and the text multiplies the row's factor
 * by the points. For example, vocation 4 is group 3, whose mana factor is 6.
 */
#include "skillwheel/skillwheelstatfactors.h"

#include "shared/text/numbertext.h"

#include <array>

namespace marok::skillwheel {

namespace {

struct TGainFactors
{
    int hitPoints;
    int mana;
    int capacity;
};

// The row index is the vocation group, so the order must match vocationGroupOfVocation().
constexpr std::array<TGainFactors, 4> GAIN_FACTORS_BY_GROUP{{
    {3, 1, 5},  // knight
    {2, 3, 4},  // paladin
    {1, 6, 2},  // sorcerer
    {1, 6, 2},  // druid
}};

const TGainFactors* gainFactors(unsigned int vocationGroup)
{
    // A group beyond the table yields null, which the three public lookups turn into a factor of
    // 0.
    return vocationGroup < GAIN_FACTORS_BY_GROUP.size() ? &GAIN_FACTORS_BY_GROUP[vocationGroup] : nullptr;
}

}  // namespace

int hitPointsGainFactor(unsigned int vocationGroup)
{
    const TGainFactors* pFactors = gainFactors(vocationGroup);
    return pFactors ? pFactors->hitPoints : 0;
}

int manaGainFactor(unsigned int vocationGroup)
{
    const TGainFactors* pFactors = gainFactors(vocationGroup);
    return pFactors ? pFactors->mana : 0;
}

int capacityGainFactor(unsigned int vocationGroup)
{
    const TGainFactors* pFactors = gainFactors(vocationGroup);
    return pFactors ? pFactors->capacity : 0;
}

unsigned int vocationGroupOfVocation(int vocation)
{
    switch (vocation) {
    case 2:  // paladin
        return 1;
    case 3:  // sorcerer
        return 2;
    case 4:  // druid
        return 3;
    default:
        return 0;
    }
}

QString smallPerkGainText(ESmallPerkStat stat, unsigned int vocationGroup, int points)
{
    int factor = 0;
    const char* statTextId = "";
    switch (stat) {
    case ESmallPerkStat::HitPoints:
        factor = hitPointsGainFactor(vocationGroup);
        statTextId = "hit_points";
        break;
    case ESmallPerkStat::Mana:
        factor = manaGainFactor(vocationGroup);
        statTextId = "mana";
        break;
    case ESmallPerkStat::Capacity:
        factor = capacityGainFactor(vocationGroup);
        statTextId = "capacity";
        break;
    }
    // 200 points of mana in group 2 give 200 x 6, shown as "+1,200" and the translated name.
    // Passing both texts to one arg() call keeps a percent sign in the first from being taken as a
    // placeholder.
    return QStringLiteral("+%1 %2").arg(marok::shared::formatNumberWithThousandSeparators(qint32(points * factor)),
                                        qtTrId(statTextId));
}

}  // namespace marok::skillwheel
