#pragma once

#include "appearances/appearancetype.h"
#include "appearances/appearancetypespritesheetmapping.h"
#include "appearances/appearancetypetable.h"
#include "appearances/specialappearances.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace marok::sprites {
class TSpritesheetsMetadataManager;
}

namespace marok::appearances {

// Owns every appearance type of the appearances asset, by category and id, with what other
// components derive from them: the object sets that drive protocol parsing, the useable
// objects, the market list, the expiring pairs and the spritesheets of every type. GUI thread
// only.
//
// A load builds everything aside and replaces the manager's state only when the whole asset
// was converted and checked, so a failed load leaves the previous types, sets and lists whole.
// How far the displacement of the loaded outfits and objects shifts a picture from its field,
// in pixels: the most towards the left or up, and the most towards the right or down. Both are
// 0 when no type shifts that way.
struct TDisplacementReach
{
    qint32 leftUp = 0;
    qint32 rightDown = 0;
};

class TAppearancesManager
{
public:
    TAppearancesManager();
    virtual ~TAppearancesManager();

    // Parses and converts the asset and links its expiring pairs. Throws std::runtime_error
    // when the bytes do not parse completely or a restricted vocation is refused ("unhandled
    // enum value"), std::invalid_argument when an object stands in two protocol sets, and
    // std::out_of_range "invalid map<K, T> key" when an expiring object's former type is
    // missing.
    virtual void loadAppearances(const QByteArray& assetBytes,
                                 std::shared_ptr<sprites::TSpritesheetsMetadataManager> pMetadata);
    // Synthesises outfit 0 from effect 13 (std::invalid_argument, and no change, when that
    // effect or its frame groups are missing), records the spritesheets of every type and
    // puts the three coins into the gold category.
    virtual void postprocessAppearances(const sprites::TSpritesheetsMetadataManager& metadata);

    // A category outside the four throws std::out_of_range "invalid map<K, T> key"; a missing
    // id std::invalid_argument "The TAppearanceType::ID <id> does not exist in <CATEGORY>!".
    virtual const TAppearanceType& getAppearanceType(int category, const TAppearanceType::ID& id) const;
    virtual bool hasAppearanceType(int category, const TAppearanceType::ID& id) const;
    // Before the first load: sets that hold nothing.
    virtual const TSpecialAppearancesForProtocolParsing& getSpecialAppearancesForProtocolParsing() const;
    virtual std::shared_ptr<TUseableAppearances> getUseableAppearances() const;
    virtual std::vector<TAppearanceType> getMarketAppearanceTypes() const;
    // Object types with NPC offers, ascending by id.
    virtual std::vector<TAppearanceType> getAppearanceTypesWithNpcTradeData() const;
    // Object types whose cyclopedia type is their own id, ascending by id.
    virtual std::vector<TAppearanceType> getCyclopediaAppearanceTypes() const;
    // Every type, categories ascending and ids ascending within them, until `visit` returns
    // false.
    virtual void forEachAppearanceType(const std::function<bool(const TAppearanceType&)>& visit) const;
    virtual std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> getAppearanceTypeSpritesheetMapping() const;
    // Of the outfits and objects of the last load; nothing before the first.
    virtual TDisplacementReach getLargestDisplacement() const;
    // A number that no other change of any manager's types in this program run has, 0 before
    // the first load: lists that copy the types keep their copies while it stays the same.
    quint64 getTypesRevision() const { return m_typesRevision; }

    // The NPCs that buy at least ten creature products. Computed once per program run, by the
    // first call that finds at least one; later loads do not change it.
    std::set<QString> getCreatureProductBuyerNames() const;
    // The creature-product buyers and the stash's own traders.
    std::set<QString> getStashTraderNames() const;
    // The stash traders and the depot search's own traders.
    std::set<QString> getDepotSearchTraderNames() const;

private:
    using TCategoryTables = std::array<TAppearanceTypeTable, 4>;

    const TAppearanceTypeTable& findCategory(int category) const;

    // By category.
    TCategoryTables m_appearanceTypes;
    std::shared_ptr<sprites::TAppearanceTypeSpritesheetMapping> m_pSpritesheetMapping;
    std::shared_ptr<TUseableAppearances> m_pUseableAppearances;
    std::shared_ptr<TSpecialAppearancesForProtocolParsing> m_pSpecialAppearancesForProtocolParsing;
    // The object types of the market, with NPC offers and of the cyclopedia, ascending by id:
    // found by the load's one walk over the types, so that asking for them walks no map.
    std::vector<TAppearanceType::ID> m_marketTypeIds;
    std::vector<TAppearanceType::ID> m_npcTradeTypeIds;
    std::vector<TAppearanceType::ID> m_cyclopediaTypeIds;
    TDisplacementReach m_largestDisplacement;
    quint64 m_typesRevision = 0;
};

// The NPCs that buy at least ten of the given types' cumulative market objects of the
// creature-product category (one count per offer with a buy price).
std::set<QString> collectCreatureProductBuyerNames(const std::vector<TAppearanceType>& typesWithNpcTradeData);
// `creatureProductBuyers` with the stash's own traders, never "Tom".
std::set<QString> makeStashTraderNames(const std::set<QString>& creatureProductBuyers);
// `stashTraders` with the depot search's own traders.
std::set<QString> makeDepotSearchTraderNames(const std::set<QString>& stashTraders);

}  // namespace marok::appearances
