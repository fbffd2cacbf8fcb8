/*
 * Keeps the program-wide record of object ids with a fixed role, and builds the sets of type ids
 * that need special parsing. The record lives in one function-local static that the getter and
 * setter share. The parsing sets are checked against each other once, on construction, and have no
 * setters, so makeAppearanceTypeSets can pass them on without another check.
 */
#include "appearances/specialappearances.h"

#include <map>
#include <stdexcept>
#include <string>

namespace marok::appearances {

namespace {

TSpecialMeaningAppearanceTypeIDs& specialMeaningIds()
{
    // Constructed on first call, so it is usable even from the initialisation of other static
    // objects.
    static TSpecialMeaningAppearanceTypeIDs ids;
    return ids;
}

bool shareAnId(const TAppearanceTypeIdSet& first, const TAppearanceTypeIdSet& second)
{
    // Walks the smaller set and looks up in the larger, so the cost follows the smaller size; an
    // empty set shares nothing and ends at once.
    const TAppearanceTypeIdSet& smaller = first.size() <= second.size() ? first : second;
    const TAppearanceTypeIdSet& larger = first.size() <= second.size() ? second : first;
    for (const quint16 id : smaller) {
        if (larger.count(id))
            return true;
    }
    return false;
}

}  // namespace

bool TSpecialMeaningAppearanceTypeIDs::operator==(const TSpecialMeaningAppearanceTypeIDs& other) const
{
    // Every field has to be listed here: one left out would make records that differ only in it
    // compare equal, and operator!= relies on this result too.
    return m_goldCoinID == other.m_goldCoinID && m_platinumCoinID == other.m_platinumCoinID
        && m_crystalCoinID == other.m_crystalCoinID && m_marokCoinID == other.m_marokCoinID
        && m_stampedLetterID == other.m_stampedLetterID && m_supplyStashID == other.m_supplyStashID
        && m_standardRewardChestID == other.m_standardRewardChestID;
}

const TSpecialMeaningAppearanceTypeIDs& getSpecialMeaningAppearanceTypeIDs()
{
    return specialMeaningIds();
}

void setSpecialMeaningAppearanceTypeIDs(const TSpecialMeaningAppearanceTypeIDs& ids)
{
    // Assigns into the existing object, so references obtained earlier from the getter show the
    // new ids.
    specialMeaningIds() = ids;
}

TSpecialAppearancesForProtocolParsing::TSpecialAppearancesForProtocolParsing(
    TAppearanceTypeIdSet cumulative, TAppearanceTypeIdSet liquid, TAppearanceTypeIdSet container,
    TAppearanceTypeIdSet showOffSocket, TAppearanceTypeIdSet upgradeable, TAppearanceTypeIdSet wearout,
    TAppearanceTypeIdSet expire, TAppearanceTypeIdSet expireStop)
    : m_cumulative(std::move(cumulative))
    , m_liquid(std::move(liquid))
    , m_container(std::move(container))
    , m_showOffSocket(std::move(showOffSocket))
    , m_upgradeable(std::move(upgradeable))
    , m_wearout(std::move(wearout))
    , m_expire(std::move(expire))
    , m_expireStop(std::move(expireStop))
{
    // Runs in the body because it reads the members, which are filled by then. If it throws, no
    // object comes into being.
    checkConsistency();
}

void TSpecialAppearancesForProtocolParsing::checkConsistency() const
{
    // Ordered by name, so the conflict reported is the same whatever the hash order.
    const std::map<std::string, const TAppearanceTypeIdSet*> byName{
        {"cumulative appearance", &m_cumulative},    {"liquid appearance", &m_liquid},
        {"container appearances", &m_container},     {"showoffplattform appearances", &m_showOffSocket},
        {"upgradeable appearances", &m_upgradeable}, {"wearout appearances", &m_wearout},
        {"expire appearances", &m_expire},           {"expirestop appearances", &m_expireStop},
    };
    for (const auto& [name, pSet] : byName) {
        for (const auto& [otherName, pOtherSet] : byName) {
            // Without the pointer comparison every non-empty set would conflict with itself. Pairs
            // come up in both orders, but the first hit has the earlier name in front: an id in
            // both the liquid and the cumulative set is reported as "A cumulative appearance can't
            // be at the same time a liquid appearance and vice versa".
            if (pSet != pOtherSet && shareAnId(*pSet, *pOtherSet))
                throw std::invalid_argument("A " + name + " can't be at the same time a " + otherName
                                            + " and vice versa");
        }
    }
}

TAppearanceTypeSets makeAppearanceTypeSets(const TSpecialAppearancesForProtocolParsing& sets)
{
    TAppearanceTypeSets result;
    result.cumulative = sets.getCumulative();
    result.liquid = sets.getLiquid();
    result.container = sets.getContainer();
    // The one kind whose name differs between the two types.
    result.showOffPlatform = sets.getShowOffSocket();
    result.upgradeable = sets.getUpgradeable();
    result.wearout = sets.getWearout();
    result.expire = sets.getExpire();
    result.expireStop = sets.getExpireStop();
    return result;
}

}  // namespace marok::appearances
