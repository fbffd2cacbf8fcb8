#include "cyclopedia/gainwastestorage.h"

namespace marok::cyclopedia {

TGainWasteStorage::TGainWasteStorage(
    std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
    QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("gainandwaste"), pParent)
    , m_pItemPriceStorage(std::move(pItemPriceStorage))
    , m_pObjectAppearanceInstanceInfoStorage(std::move(pObjectAppearanceInstanceInfoStorage))
{
}

TGainWasteStorage::~TGainWasteStorage() = default;

void TGainWasteStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

void TGainWasteStorage::resetLootedItems()
{
    Q_EMIT lootedItemsChanged();
    Q_EMIT lootedItemsMetricsChanged();
}

void TGainWasteStorage::resetWastedItems()
{
    Q_EMIT wastedItemsChanged();
    Q_EMIT wastedItemsMetricsChanged();
}

}  // namespace marok::cyclopedia
