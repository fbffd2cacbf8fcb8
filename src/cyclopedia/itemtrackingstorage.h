#pragma once

#include "config/characterconfigurationbase.h"
#include "cyclopedia/recentlootdrops.h"
#include "cyclopedia/trackeditem.h"
#include "shared/clock/nextframeupdatable.h"

#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
}
namespace marok::game {
class IPremiumStatusProvider;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::cyclopedia {

// The object types whose drops the player tracks. A drop of one is counted, listed for a minute,
// told in chat and on screen, and photographed. With premium time, a value threshold adds the
// types worth it for the rest of the session.
class TItemTrackingStorage
    : public marok::config::ICharacterConfigurationBase
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    // Shows a drop notification in chat and on screen; the text is plain text with colour codings.
    using TLootDropNotification = std::function<void(const QString& textWithColorCodings)>;
    using TTrackedItems = std::deque<TTrackedItem>;

    static constexpr int PREMIUM_TRACKED_LIMIT = 50;
    static constexpr int FREE_TRACKED_LIMIT = 5;
    static constexpr quint32 DROP_SCREENSHOT_KIND = 52;
    static constexpr int SIGNAL_COALESCING_MILLISECONDS = 100;

    TItemTrackingStorage(std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                         std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
                         std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TItemTrackingStorage() override;

    QString getKey() const override;
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

    // Lets the recent drops go once their minute has passed, and the automatic entries with them.
    void update(const ::shared::TMilliseconds& now) override;

    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    // Without one the player counts as not premium; an empty pointer detaches it.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);
    std::shared_ptr<marok::game::IPremiumStatusProvider> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }
    // Where drop notifications go; none are shown without it.
    void setLootDropNotification(TLootDropNotification notification);
    const TLootDropNotification& getLootDropNotification() const { return m_lootDropNotification; }

    // The drops of one kill.
    virtual void processLootDrops(std::vector<TDroppedLoot> drops);
    bool isItemTracked(quint16 type) const;
    virtual bool addTrackedItem(quint16 type, bool automatic, bool notify);
    virtual bool removeTrackedItem(quint16 type);
    // Stops tracking every type and forgets their recent drops, telling both.
    virtual void removeAllTrackedItems();
    // Newest first.
    std::vector<TDroppedLoot> getRecentDrops(quint16 type) const;
    // The same drops as pointers into the list, into `drops` (emptied first): a reader that looks
    // at them after each change copies no drop and, with a kept vector, allocates nothing.
    void getRecentDrops(quint16 type, std::vector<const TDroppedLoot*>& drops) const;
    const TTrackedItems& getTrackedItems() const { return m_trackedItems; }
    const std::vector<TDroppedLoot>& getRecentLootDrops() const { return m_recentLootDrops.getDrops(); }
    const std::vector<TDroppedLoot>& getPendingLootDrops() const { return m_pendingDrops; }
    quint32 getAutoTrackThreshold() const { return m_autoTrackThreshold; }
    void setAutoTrackThreshold(quint32 threshold);
    // Empties the list and announces it, also when it was empty.
    virtual void clearRecentLootDrops();

Q_SIGNALS:
    void itemDropTracked(const marok::cyclopedia::TTrackedItem& TrackedItem,
                         const marok::cyclopedia::TDroppedLoot& DroppedLoot);
    void recentLootDropAddedOrRemoved();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void onMarketPricesAvailable();
    void onUpdateSignalTimerExpired();
    void onItemTrackingStorageOptionsChanged();

private:
    bool isPremium() const;
    int getTrackedLimit() const;
    // The entry counting as tracked for the type, or null.
    TTrackedItem* findTrackedItem(quint16 type);
    bool appendTrackedItem(quint16 type, qint32 recordStart, quint32 dropCount, bool automatic);
    bool mayTrackAutomatically(quint16 type) const;
    void notifyDrops(QStringList names, const QString& source);
    void startSignalTimer() { m_signalTimer.start(); }

    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
    TLootDropNotification m_lootDropNotification;
    quint32 m_autoTrackThreshold = 0;
    TTrackedItems m_trackedItems;
    TRecentLootDrops m_recentLootDrops;
    std::vector<TDroppedLoot> m_pendingDrops;
    int m_colorizeLootStyle = 0;
    QTimer m_signalTimer;
    bool m_configurationChangedPending = false;
    bool m_recentDropsChangedPending = false;
    bool m_screenshotPending = false;
};

}  // namespace marok::cyclopedia
