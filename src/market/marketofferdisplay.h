#pragma once

#include "market/displaymarketoffer.h"
#include "market/marketrecords.h"

#include <QString>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::game {
class IPlayerGoldBalanceProvider;
}

namespace marok::market {

class TMarketStorage;

// What the market's rows and texts are built from; without any of them no row is built.
struct TMarketDisplaySources
{
    std::shared_ptr<const TMarketStorage> pMarketStorage;
    std::shared_ptr<const marok::appearances::TAppearancesManager> pAppearancesManager;
    std::shared_ptr<const marok::game::IPlayerGoldBalanceProvider> pPlayerData;
};

// The table rows of one offer list, in list order.
std::vector<std::unique_ptr<TDisplayMarketOffer>> buildDisplayMarketOffers(const TMarketDisplaySources& sources,
                                                                           const std::vector<TMarketOffer>& offers);

// A price far from the average of the item's sell-side statistics: a quarter above it for a sell
// offer, a quarter below for a buy offer, judged only after 10 transactions on 5 days.
bool isDubiousMarketOffer(const TMarketOffer& offer, const TMarketStatistics& sellStatistics);
// The most pieces the player can take of the offer: buying is bound by the gold, selling by the
// depot stock. Accepting costs no fee.
quint32 maximumAcceptAmount(const TMarketOffer& offer, quint64 goldBalance, quint32 stock);
// The offer's state as the history shows it.
QString marketOfferStatusText(const TMarketOffer& offer);

// One line per attribute text the item has, labelled.
QString marketItemDetailsText(const TMarketItemDetails& details);
// The transaction count and the highest, average and lowest price of both sides.
QString marketItemStatisticsText(const TMarketItemDetails& details);

}  // namespace marok::market
