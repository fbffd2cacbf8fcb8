/*
 * Loads the sample store once from JSON and turns it into the structures and bytes of server
 * messages. The shared instance is filled on first use and is read-only afterwards. Offers are
 * selected by category name, converted one by one and gathered into a page, which the caller can
 * still change before serialising it. The categories and the balance come out as finished bodies.
 */
#include "storecatalogue.h"

#include "samplecatalogue.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace marok::test {

namespace {

// Must match the literal that storeOffersBody compares with, since that decides whether the
// featured images are written.
const QString HOME_PAGE = QStringLiteral("Home");

}  // namespace

const TStoreCatalogue& TStoreCatalogue::shared()
{
    static const TStoreCatalogue catalogue = [] {
        TStoreCatalogue loaded;
        loaded.load();
        return loaded;
    }();
    return catalogue;
}

// Appends to the lists, so it is meant for a fresh object. The braced initialisers below follow
// the field order of their structs, and reordering those fields would mix up the values.
void TStoreCatalogue::load()
{
    const QJsonObject root = readSampleCatalogue(QStringLiteral("store.json"));
    m_coins = quint32(root.value(QStringLiteral("coins")).toInt());
    m_transferable = quint32(root.value(QStringLiteral("transferable")).toInt());
    for (const QJsonValue& value : root.value(QStringLiteral("categories")).toArray()) {
        const QJsonObject entry = value.toObject();
        m_categories.push_back({entry.value(QStringLiteral("name")).toString(),
                                entry.value(QStringLiteral("parent")).toString(),
                                quint8(entry.value(QStringLiteral("state")).toInt())});
    }
    for (const QJsonValue& value : root.value(QStringLiteral("offers")).toArray()) {
        const QJsonObject entry = value.toObject();
        // An offer without a count gets 0 here, not the struct's default of 1, because toInt()
        // supplies the value.
        m_offers.push_back(
            {quint32(entry.value(QStringLiteral("id")).toInt()), entry.value(QStringLiteral("category")).toString(),
             entry.value(QStringLiteral("name")).toString(), quint16(entry.value(QStringLiteral("count")).toInt()),
             quint32(entry.value(QStringLiteral("price")).toInt())});
    }
    for (const QJsonValue& value : root.value(QStringLiteral("home")).toArray())
        m_homeOfferIds.push_back(quint32(value.toInt()));
}

// The main page follows the order of the home id list, repeats an id listed twice and skips one
// that no offer has. Any other name is compared exactly, and an unknown one gives an empty list.
std::vector<TStoreCatalogueOffer> TStoreCatalogue::offersIn(const QString& category) const
{
    std::vector<TStoreCatalogueOffer> listed;
    if (category == HOME_PAGE) {
        for (const quint32 offerId : m_homeOfferIds) {
            const auto found = std::find_if(m_offers.begin(), m_offers.end(), [&](const TStoreCatalogueOffer& offer) {
                return offer.offerId == offerId;
            });
            if (found != m_offers.end())
                listed.push_back(*found);
        }
        return listed;
    }
    std::copy_if(m_offers.begin(), m_offers.end(), std::back_inserter(listed),
                 [&](const TStoreCatalogueOffer& offer) { return offer.category == category; });
    return listed;
}

QByteArray TStoreCatalogue::categoriesBody() const
{
    return storeCategoriesBody(m_categories);
}

// Fields not set here keep their defaults, so the page has no filter tags, no reasons and sort
// order 0.
TStoreBodyPage TStoreCatalogue::page(const QString& category) const
{
    TStoreBodyPage page;
    page.category = category;
    for (const TStoreCatalogueOffer& offer : offersIn(category))
        page.offers.push_back(storeBodyOffer(offer));
    if (category == HOME_PAGE)
        page.featuredImages = QStringList{QStringLiteral("featured.png")};
    return page;
}

QByteArray TStoreCatalogue::balanceBody() const
{
    return creditBalanceBody(m_coins, m_transferable, 0, 0);
}

// The quantity stays enabled with state 0, so writeStoreBodyOffer leaves out both the disabled
// reasons and the sale fields.
TStoreBodyOffer storeBodyOffer(const TStoreCatalogueOffer& offer)
{
    TStoreBodyOffer body;
    body.name = offer.name;
    TStoreBodyQuantity quantity;
    quantity.offerId = offer.offerId;
    quantity.amount = offer.count;
    quantity.price = offer.price;
    body.quantities.push_back(quantity);
    return body;
}

}  // namespace marok::test
