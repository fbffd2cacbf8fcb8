#pragma once

#include "appearances/objectappearanceinstancetypeid.h"

#include "shared/clock/nextframeupdatable.h"

#include "config/retainedjsonsection.h"

#include <QObject>

#include <memory>

namespace marok::container {
class TObjectAppearanceInstanceInfoStorage;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
}

namespace marok::cyclopedia {

// The gain-and-waste analyser: the objects looted and used up, priced by the item price
// storage. An object whose name the session does not know yet is asked for.
class TGainWasteStorage
    : public marok::config::TRetainedJsonSection
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    TGainWasteStorage(
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        QObject* pParent = nullptr);
    ~TGainWasteStorage() override;

    // Nothing of it changes with time alone yet, so a frame leaves it as it is.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    std::shared_ptr<TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage()
        const
    {
        return m_pObjectAppearanceInstanceInfoStorage;
    }

    // The items are not recorded yet, so the resets only announce the empty lists and totals.
    virtual void resetLootedItems();
    virtual void resetWastedItems();

Q_SIGNALS:
    void lootedItemsChanged();
    void lootedItemsMetricsChanged();
    void wastedItemsChanged();
    void wastedItemsMetricsChanged();
    void requestGetObjectInfo(const marok::appearances::TObjectAppearanceInstanceTypeID& ObjectInstanceType);

private:
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
};

}  // namespace marok::cyclopedia
