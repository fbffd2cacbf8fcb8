#pragma once

// The analysers' view of the synthetic asset kit: its appearances, a premium switch and the
// object types the tests price.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/objectappearanceinstance.h"
#include "cyclopedia/itempricestorage.h"
#include "kitappearances.h"
#include "shared/geometry/worldmapcoordinate.h"
#include "shared/player/premiumstatusprovider.h"

#include <memory>

namespace marok::test::analysers {

// Kit object types: the three coins, two creature products that NPCs buy for 10 and 19, a charter
// sold for gold and for two other currencies, and a pebble nobody trades.
constexpr quint16 GOLD_COIN = 102;
constexpr quint16 PLATINUM_COIN = 103;
constexpr quint16 CRYSTAL_COIN = 104;
constexpr quint16 BEAST_PELT = 140;
constexpr quint16 LAST_CREATURE_PRODUCT = 149;
constexpr quint16 GUILD_CHARTER = 131;
constexpr quint16 PEBBLE = 100;

class TPremiumSwitch : public marok::game::IPremiumStatusProvider
{
public:
    bool isPremium() const override { return premium; }
    bool premium = false;
};

inline std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> kitFactory()
{
    return std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
        marok::test::appearances::sharedKitAppearances());
}

// Prices of the kit for a player whose premium state the switch holds, in the world "Aldora".
struct TKitPrices
{
    TKitPrices()
    {
        pPrices->setWorldName(QStringLiteral("Aldora"));
        setPremium(false);
    }
    void setPremium(bool premium)
    {
        pPremium->premium = premium;
        pPrices->onPremiumTimeChanged();
    }

    std::shared_ptr<TPremiumSwitch> pPremium = std::make_shared<TPremiumSwitch>();
    std::shared_ptr<marok::cyclopedia::TItemPriceStorage> pPrices =
        std::make_shared<marok::cyclopedia::TItemPriceStorage>(marok::test::appearances::sharedKitAppearances(),
                                                               pPremium);
};

// A stack of the type, or one plain object when the count is 0.
inline std::shared_ptr<marok::appearances::TAppearanceInstance> kitObject(quint16 type, quint8 count = 0)
{
    static const auto pFactory = kitFactory();
    if (count > 0)
        return pFactory->createCumulativeObject(type, count, marok::appearances::TAnimationInfo{});
    return pFactory->createObject(type, marok::worldmap::TWorldMapCoordinate(0, 0, 0),
                                  marok::appearances::TAnimationInfo{});
}

}  // namespace marok::test::analysers
