/*
 * Builds objects of each kind directly, without asset files or server bytes. Every builder takes
 * its appearance type from objectType, which owns one fixed table, and wraps it in the matching
 * instance class with an empty animation.
 */
#include "storageobjects.h"

#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "appearances/wearoutobjectappearanceinstance.h"

#include <map>

namespace marok::test::container {

using marok::appearances::TAnimationInfo;
using marok::appearances::TAppearanceType;

const TAppearanceType& objectType(quint16 typeId)
{
    // Filled once, on the first call, and constant from then on. The returned references stay
    // valid for the rest of the test program, so objects can go on using their type.
    static const std::map<quint16, TAppearanceType> TYPES = [] {
        std::map<quint16, TAppearanceType> types;
        for (const quint16 id : {PLAIN, STACKABLE, UPGRADEABLE, LOOT_BAG, CHARGED, EXPIRING}) {
            TAppearanceType& type = types[id];
            type.m_id = id;
            type.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
        }
        // Only three types get a property of their own. PLAIN, CHARGED and EXPIRING differ in
        // nothing but the id, and the instance class makes the difference.
        types[STACKABLE].m_cumulative = true;
        types[UPGRADEABLE].setUpgradeClassification(2);
        types[LOOT_BAG].m_container = true;
        return types;
    }();
    // Throws std::out_of_range for an id that is not in the list above.
    return TYPES.at(typeId);
}

TObjectPtr plainObject(quint16 typeId)
{
    return std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
        objectType(typeId), marok::worldmap::TWorldMapCoordinate(), TAnimationInfo{});
}

// The type is not checked against the instance class: stack(9, PLAIN) is a stack of 9 whose type
// is not cumulative.
TObjectPtr stack(quint8 count, quint16 typeId)
{
    return std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(objectType(typeId), count,
                                                                                     TAnimationInfo{});
}

TObjectPtr tiered(quint8 tier)
{
    return std::make_shared<marok::appearances::TUpgradeableObjectAppearanceInstance>(objectType(UPGRADEABLE), tier,
                                                                                      TAnimationInfo{});
}

TObjectPtr lootBag(const std::set<marok::appearances::EObjectCategory>& categories, bool hasCount, quint32 count)
{
    // The flag for the categories follows from the set, so an empty set always means "no
    // categories". The count has its own flag, because 0 is also a possible count.
    return std::make_shared<marok::appearances::TContainerObjectAppearanceInstance>(
        objectType(LOOT_BAG), !categories.empty(), categories, hasCount, count, TAnimationInfo{});
}

TObjectPtr charged(quint32 charges, bool unused)
{
    return std::make_shared<marok::appearances::TWearoutObjectAppearanceInstance>(objectType(CHARGED), charges, unused,
                                                                                  TAnimationInfo{});
}

TObjectPtr expiring(qint64 remainingMilliseconds, bool unused)
{
    return std::make_shared<marok::appearances::TExpireObjectAppearanceInstance>(
        objectType(EXPIRING), remainingMilliseconds, unused, false, TAnimationInfo{});
}

}  // namespace marok::test::container
