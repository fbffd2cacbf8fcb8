#include "cyclopedia/itempricestorage.h"

namespace marok::cyclopedia {

TItemPriceStorage::TItemPriceStorage(QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("itemprices"), pParent)
{
}

TItemPriceStorage::TItemPriceStorage(std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                                     std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumTimeStorage,
                                     QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("itemprices"), pParent)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pPremiumTimeStorage(std::move(pPremiumTimeStorage))
{
}

TItemPriceStorage::~TItemPriceStorage() = default;

QString TItemPriceStorage::getColorCodedItemName(quint16 ObjectTypeId, const QString& Name) const
{
    Q_UNUSED(ObjectTypeId);
    return Name;
}

}  // namespace marok::cyclopedia
