#include "cyclopedia/itemtrackingstorage.h"

namespace marok::cyclopedia {

TItemTrackingStorage::TItemTrackingStorage(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
    std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("itemtracking"), pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pChatChannelStorage(std::move(pChatChannelStorage))
    , m_pTextStorage(std::move(pTextStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TItemTrackingStorage::~TItemTrackingStorage() = default;

void TItemTrackingStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    if (m_recentLootDrops.removeExpired(NextFramePredictedTimestamp))
        Q_EMIT recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::addLootDrops(std::vector<TDroppedLoot> drops)
{
    if (drops.empty())
        return;
    m_recentLootDrops.add(std::move(drops));
    Q_EMIT recentLootDropAddedOrRemoved();
}

void TItemTrackingStorage::setPremiumTimeStorage(
    std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage)
{
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
}

void TItemTrackingStorage::clearRecentLootDrops()
{
    m_recentLootDrops.clear();
    Q_EMIT recentLootDropAddedOrRemoved();
}

}  // namespace marok::cyclopedia
