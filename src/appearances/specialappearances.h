#pragma once

#include "appearances/appearancetypesets.h"

#include <QtGlobal>

#include <unordered_set>

namespace marok::appearances {

// Object type ids with a fixed role in the client; all 0 until an appearances asset was
// loaded. One program-wide record.
struct TSpecialMeaningAppearanceTypeIDs
{
    quint16 m_goldCoinID = 0;
    quint16 m_platinumCoinID = 0;
    quint16 m_crystalCoinID = 0;
    quint16 m_marokCoinID = 0;
    quint16 m_stampedLetterID = 0;
    quint16 m_supplyStashID = 0;
    quint16 m_standardRewardChestID = 0;

    bool operator==(const TSpecialMeaningAppearanceTypeIDs& other) const;
    bool operator!=(const TSpecialMeaningAppearanceTypeIDs& other) const { return !(*this == other); }
};

// The program-wide record, read anywhere on the GUI thread.
const TSpecialMeaningAppearanceTypeIDs& getSpecialMeaningAppearanceTypeIDs();
// Replaced by the appearances manager when a load succeeds.
void setSpecialMeaningAppearanceTypeIDs(const TSpecialMeaningAppearanceTypeIDs& ids);

using TAppearanceTypeIdSet = std::unordered_set<quint16>;

// The object type ids after which the wire carries extra data, one set per kind. No id may
// stand in two sets: the constructor checks it and throws std::invalid_argument
// "A <set> can't be at the same time a <other set> and vice versa" for the first pair of
// sets (ordered by name) that share an id.
class TSpecialAppearancesForProtocolParsing
{
public:
    TSpecialAppearancesForProtocolParsing() = default;
    TSpecialAppearancesForProtocolParsing(TAppearanceTypeIdSet cumulative, TAppearanceTypeIdSet liquid,
                                          TAppearanceTypeIdSet container, TAppearanceTypeIdSet showOffSocket,
                                          TAppearanceTypeIdSet upgradeable, TAppearanceTypeIdSet wearout,
                                          TAppearanceTypeIdSet expire, TAppearanceTypeIdSet expireStop);

    bool isCumulative(quint16 typeId) const { return m_cumulative.count(typeId) != 0; }
    bool isLiquid(quint16 typeId) const { return m_liquid.count(typeId) != 0; }
    bool isContainer(quint16 typeId) const { return m_container.count(typeId) != 0; }
    bool isShowOffSocket(quint16 typeId) const { return m_showOffSocket.count(typeId) != 0; }
    bool isUpgradeable(quint16 typeId) const { return m_upgradeable.count(typeId) != 0; }
    bool isWearout(quint16 typeId) const { return m_wearout.count(typeId) != 0; }
    bool isExpire(quint16 typeId) const { return m_expire.count(typeId) != 0; }
    bool isExpireStop(quint16 typeId) const { return m_expireStop.count(typeId) != 0; }

    const TAppearanceTypeIdSet& getCumulative() const { return m_cumulative; }
    const TAppearanceTypeIdSet& getLiquid() const { return m_liquid; }
    const TAppearanceTypeIdSet& getContainer() const { return m_container; }
    const TAppearanceTypeIdSet& getShowOffSocket() const { return m_showOffSocket; }
    const TAppearanceTypeIdSet& getUpgradeable() const { return m_upgradeable; }
    const TAppearanceTypeIdSet& getWearout() const { return m_wearout; }
    const TAppearanceTypeIdSet& getExpire() const { return m_expire; }
    const TAppearanceTypeIdSet& getExpireStop() const { return m_expireStop; }

private:
    void checkConsistency() const;

    TAppearanceTypeIdSet m_cumulative;
    TAppearanceTypeIdSet m_liquid;
    TAppearanceTypeIdSet m_container;
    TAppearanceTypeIdSet m_showOffSocket;
    TAppearanceTypeIdSet m_upgradeable;
    TAppearanceTypeIdSet m_wearout;
    TAppearanceTypeIdSet m_expire;
    TAppearanceTypeIdSet m_expireStop;
};

// The sets as the protocol codecs take them.
TAppearanceTypeSets makeAppearanceTypeSets(const TSpecialAppearancesForProtocolParsing& sets);

// The object types that are used with something else (multi-use). The manager refills the
// one instance on every load, so holders of its pointer always see the current set.
struct TUseableAppearances
{
    bool contains(quint16 typeId) const { return m_objectTypeIds.count(typeId) != 0; }

    TAppearanceTypeIdSet m_objectTypeIds;
};

}  // namespace marok::appearances
