#pragma once

// The store's sample content as the fake world serves it, read from the catalogue file the fake
// world reads too, so that the live tests and the world a player tries show one store.
#include "storeserverbodies.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <vector>

namespace marok::test {

struct TStoreCatalogueOffer
{
    quint32 offerId = 0;
    QString category;
    QString name;
    quint16 count = 1;
    quint32 price = 0;
};

class TStoreCatalogue
{
public:
    // The catalogue, read once; a file that is missing or unreadable fails the running test.
    static const TStoreCatalogue& shared();

    quint32 coins() const { return m_coins; }
    quint32 transferableCoins() const { return m_transferable; }
    const std::vector<TStoreBodyCategory>& categories() const { return m_categories; }
    const std::vector<TStoreCatalogueOffer>& offers() const { return m_offers; }
    // The offers of `category` in catalogue order; "Home" gives the main page's.
    std::vector<TStoreCatalogueOffer> offersIn(const QString& category) const;

    QByteArray categoriesBody() const;
    TStoreBodyPage page(const QString& category) const;
    QByteArray balanceBody() const;

private:
    TStoreCatalogue() = default;
    void load();

    quint32 m_coins = 0;
    quint32 m_transferable = 0;
    std::vector<TStoreBodyCategory> m_categories;
    std::vector<TStoreCatalogueOffer> m_offers;
    std::vector<quint32> m_homeOfferIds;
};

// A catalogue offer as one store offer of one quantity.
TStoreBodyOffer storeBodyOffer(const TStoreCatalogueOffer& offer);

}  // namespace marok::test
