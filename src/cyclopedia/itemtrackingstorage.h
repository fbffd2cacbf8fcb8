#pragma once

#include "shared/clock/nextframeupdatable.h"

#include "config/retainedjsonsection.h"
#include "cyclopedia/recentlootdrops.h"

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::chat {
class TChatChannelStorage;
class TTextStorage;
}  // namespace marok::chat
namespace marok::config {
class TClientOptions;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
}
namespace marok::game {
class IPremiumStatusProvider;
}

namespace marok::cyclopedia {

// The object types whose drops the player tracks; it tells the player in chat and on the map
// when one drops.
class TItemTrackingStorage
    : public marok::config::TRetainedJsonSection
    , public ::shared::INextFrameUpdatable
{
    Q_OBJECT

public:
    TItemTrackingStorage(std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
                         std::shared_ptr<TItemPriceStorage> pItemPriceStorage,
                         std::shared_ptr<marok::chat::TChatChannelStorage> pChatChannelStorage,
                         std::shared_ptr<marok::chat::TTextStorage> pTextStorage,
                         std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TItemTrackingStorage() override;

    // Lets the recent drops go once their minute has passed.
    void update(const ::shared::TMilliseconds& NextFramePredictedTimestamp) override;

    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }
    std::shared_ptr<TItemPriceStorage> getItemPriceStorage() const { return m_pItemPriceStorage; }
    std::shared_ptr<marok::chat::TChatChannelStorage> getChatChannelStorage() const { return m_pChatChannelStorage; }
    std::shared_ptr<marok::chat::TTextStorage> getTextStorage() const { return m_pTextStorage; }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    // The client's premium time storage; an empty pointer detaches it.
    virtual void setPremiumTimeStorage(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage);
    std::shared_ptr<marok::game::IPremiumStatusProvider> getPremiumTimeStorage() const { return m_pPremiumTimeStorage; }

    // The drops of one kill, listed until a minute after it.
    virtual void addLootDrops(std::vector<TDroppedLoot> drops);
    const std::vector<TDroppedLoot>& getRecentLootDrops() const { return m_recentLootDrops.getDrops(); }
    // Empties the list and announces it, also when it was empty.
    virtual void clearRecentLootDrops();

Q_SIGNALS:
    void recentLootDropAddedOrRemoved();

private:
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
    std::shared_ptr<TItemPriceStorage> m_pItemPriceStorage;
    std::shared_ptr<marok::chat::TChatChannelStorage> m_pChatChannelStorage;
    std::shared_ptr<marok::chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
    TRecentLootDrops m_recentLootDrops;
};

}  // namespace marok::cyclopedia
