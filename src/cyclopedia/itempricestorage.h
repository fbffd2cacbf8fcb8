#pragma once

#include "config/retainedjsonsection.h"

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::game {
class IPremiumStatusProvider;
}

namespace marok::cyclopedia {

// The player's item values, shared by the client with every game session: analysers, chat
// loot colouring and the cyclopedia read them.
class TItemPriceStorage : public marok::config::TRetainedJsonSection
{
    Q_OBJECT

public:
    explicit TItemPriceStorage(QObject* pParent = nullptr);
    // The prices come from the appearance data; the premium state decides which market prices
    // count.
    TItemPriceStorage(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                      std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage,
                      QObject* pParent = nullptr);
    ~TItemPriceStorage() override;

    // The item's name for loot lines, coloured by its value once prices are kept; until then the
    // name as given.
    virtual QString getColorCodedItemName(quint16 ObjectTypeId, const QString& Name) const;

private:
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumTimeStorage;
};

}  // namespace marok::cyclopedia
