#pragma once

#include "appearances/objectappearanceinstancetypeid.h"
#include "config/characterconfigurationbase.h"
#include "cyclopedia/gainwasteitem.h"
#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace marok::container {
class TObjectAppearanceInstanceInfoStorage;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
}

namespace marok::cyclopedia {

// The value of one map of items: everything ever counted, and the smoothed value per hour of
// the last 15 minutes.
struct TGainWasteMetrics
{
    quint64 totalValue = 0;
    double valuePerHour = 0.0;
};

// One row of the loot or supplies list.
struct TGainWasteItemSummary
{
    quint16 objectType = 0;
    QString name;
    quint32 count = 0;
    quint64 unitPrice = 0;
    std::shared_ptr<marok::appearances::TAppearanceInstance> pAppearanceInstance;
};

// The loot and supplies analysers: the objects looted and used up, per minute since the first
// frame, valued by the item price storage. An object whose name the session does not know yet
// is asked for.
class TGainWasteStorage
    : public marok::config::ICharacterConfigurationBase
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    using TItems = std::map<quint16, TGainWasteItem>;
    static constexpr ::shared::TMilliseconds MINUTE_MILLISECONDS = 60000;
    static constexpr std::size_t GRAPH_POINTS = 60;
    // What the items signals name when any row of the list may have changed (a new minute, new
    // prices, names, a reset); no object has this type, and one that came with it still reads
    // as a change of the whole list, so a listener that updates the row it names stays right.
    static constexpr quint16 ALL_ITEMS = 0;

    TGainWasteStorage(
        std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
        std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        QObject* pParent = nullptr);
    ~TGainWasteStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

    // Publishes the metrics once a minute (the minutes count from the first frame) and after a
    // change of prices.
    void update(const ::shared::TMilliseconds& now) override;

    std::shared_ptr<TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage()
        const
    {
        return m_pObjectAppearanceInstanceInfoStorage;
    }

    virtual void addLootedItem(TGainWasteItem item);
    virtual void addWastedItem(TGainWasteItem item);
    // Ascending by object type: every looted item with its total count.
    std::vector<TGainWasteItemSummary> getLootedItems() const;
    // Ascending by object type: the items looted within the last hour, with that count.
    std::vector<TGainWasteItemSummary> getRecentLootedItems() const;
    // Ascending by object type: the items used up within the last hour, with that count.
    std::vector<TGainWasteItemSummary> getWastedItems() const;
    // One row of the lists above, for an analyser that updates the row a signal names; nothing
    // where the list has no row of the type.
    std::optional<TGainWasteItemSummary> getLootedItem(quint16 objectType) const;
    std::optional<TGainWasteItemSummary> getRecentLootedItem(quint16 objectType) const;
    std::optional<TGainWasteItemSummary> getWastedItem(quint16 objectType) const;
    const TItems& getLootedItemMap() const { return m_lootedItems; }
    const TItems& getWastedItemMap() const { return m_wastedItems; }
    TGainWasteMetrics getLootMetrics() const { return m_lootMetrics; }
    TGainWasteMetrics getWasteMetrics() const { return m_wasteMetrics; }
    // 60 points of value per hour, a minute apart, each smoothed over 15 minutes; the newest last.
    std::vector<double> calculateGraphValues(const TItems& items, double& chartMaximum) const;

    virtual void resetLootedItems();
    virtual void resetWastedItems();

    bool getGainGaugeVisible() const { return m_gainGaugeVisible; }
    void setGainGaugeVisible(bool visible);
    bool getGainGraphVisible() const { return m_gainGraphVisible; }
    void setGainGraphVisible(bool visible);
    bool getWasteGaugeVisible() const { return m_wasteGaugeVisible; }
    void setWasteGaugeVisible(bool visible);
    bool getWasteGraphVisible() const { return m_wasteGraphVisible; }
    void setWasteGraphVisible(bool visible);
    double getGainGaugeTarget() const { return m_gainGaugeTarget; }
    void setGainGaugeTarget(double target);
    double getWasteGaugeTarget() const { return m_wasteGaugeTarget; }
    void setWasteGaugeTarget(double target);

Q_SIGNALS:
    // The object whose row changed, or ALL_ITEMS.
    void lootedItemsChanged(quint16 ChangedObjectType);
    void lootedItemsMetricsChanged();
    void wastedItemsChanged(quint16 ChangedObjectType);
    void wastedItemsMetricsChanged();
    void requestGetObjectInfo(const marok::appearances::TObjectAppearanceInstanceTypeID& ObjectInstanceType);

public Q_SLOTS:
    void onItemPriceConfigurationChanged();
    void onObjectInfosChanged();

private:
    TGainWasteMetrics calculateMetrics(const TItems& items) const;
    void recalculateMetrics();
    // Fills the empty names of the map from the object-information storage; true when any was.
    bool fillMissingNames(TItems& items) const;
    template <typename TValue>
    void setSetting(TValue& setting, TValue value);

    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    TItems m_lootedItems;
    TItems m_wastedItems;
    TGainWasteMetrics m_lootMetrics;
    TGainWasteMetrics m_wasteMetrics;
    ::shared::TMilliseconds m_nextRotationTime = 0;
    bool m_pricesChanged = false;
    const std::vector<double> m_weights;
    bool m_gainGaugeVisible = true;
    bool m_gainGraphVisible = true;
    bool m_wasteGaugeVisible = true;
    bool m_wasteGraphVisible = true;
    double m_gainGaugeTarget = 0.0;
    double m_wasteGaugeTarget = 0.0;
};

}  // namespace marok::cyclopedia
