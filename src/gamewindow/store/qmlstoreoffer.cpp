/*
 * Presents one offer to QML and puts its description together on demand. The constructor builds
 * the child views for visualisation, products and quantities, and listens to the description
 * manager if there is one. Reading a description that is not there yet requests it and yields a
 * loading text; when the manager reports it loaded, descriptionChanged makes QML read again.
 */
#include "gamewindow/store/qmlstoreoffer.h"

#include "gamewindow/store/qmlstoreobjects.h"
#include "gamewindow/store/storedescriptionmanager.h"
#include "gamewindow/store/storetexts.h"

#include <QDateTime>

#include <algorithm>

namespace marok::store {

TQmlStoreOffer::TQmlStoreOffer(const TStoreOfferData& offer, TStoreDescriptionManager* pDescriptionManager,
                               QObject* pParent)
    : QObject(pParent)
    , m_offer(offer)
    , m_pDescriptionManager(pDescriptionManager)
    , m_pVisualisation(new TQmlStoreVisualisation(offer.visualisation, this))
{
    for (const TStoreProductData& product : offer.products)
        m_products << new TQmlStoreProduct(product, this);
    for (const TStoreOfferConfigurationData& quantity : offer.quantityConfigurations)
        m_quantities << new TQmlStoreOfferQuantityConfiguration(quantity, this);
    // The manager's signal covers all offers, so the slot has to filter by id.
    if (pDescriptionManager)
        connect(pDescriptionManager, &TStoreDescriptionManager::offerDescriptionLoaded, this,
                &TQmlStoreOffer::onOfferDescriptionLoaded);
}

TQmlStoreOffer::~TQmlStoreOffer() = default;

QString TQmlStoreOffer::getDescription() const
{
    QString descriptionText;
    if (m_pDescriptionManager && !m_offer.quantityConfigurations.empty()) {
        // The first quantity's id stands for the whole offer when the server text is looked up.
        const TOfferID offerId = m_offer.quantityConfigurations.front().offerId;
        if (const auto description = m_pDescriptionManager->getDescription(offerId)) {
            // Escaped so that angle brackets and ampersands in the server's text appear as
            // characters and are not taken for markup.
            descriptionText = description->toHtmlEscaped();
        } else {
            // A const getter with an effect: this read starts the loading, and every read made
            // before the text arrives comes through here again.
            m_pDescriptionManager->requestDescription(offerId);
            descriptionText = qtTrId("store_description_loading");
        }
    }
    QString saleNotes;
    // Taken once, so the notes of all quantities are measured against the same moment.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (const TStoreOfferConfigurationData& quantity : m_offer.quantityConfigurations) {
        if (isStoreQuantityOnSale(quantity))
            saleNotes += storeSaleDescription(quantity, m_offer.name, now);
    }
    // Placeholders are replaced last, in the joined text, which covers the sale notes as well as
    // the description.
    return replaceStorePlaceholders(saleNotes + descriptionText);
}

// Defined here because the header only forward-declares the type, and converting to QObject needs
// the full class.
QObject* TQmlStoreOffer::getVisualisation() const
{
    return m_pVisualisation;
}

bool TQmlStoreOffer::canBeBought() const
{
    return std::any_of(m_offer.quantityConfigurations.begin(), m_offer.quantityConfigurations.end(),
                       [](const TStoreOfferConfigurationData& quantity) { return quantity.canBeBought; });
}

// Not the opposite of canBeBought: with one buyable and one blocked quantity both are true, and
// without quantities both are false.
bool TQmlStoreOffer::oneOrMoreQuantitiesDisabled() const
{
    return std::any_of(m_offer.quantityConfigurations.begin(), m_offer.quantityConfigurations.end(),
                       [](const TStoreOfferConfigurationData& quantity) { return !quantity.canBeBought; });
}

void TQmlStoreOffer::onOfferDescriptionLoaded(TOfferID OfferID)
{
    if (!m_pDescriptionManager)
        return;
    // With quantities 10 and 11, a report for either id notifies QML and one for 12 is ignored.
    const bool ours = std::any_of(
        m_offer.quantityConfigurations.begin(), m_offer.quantityConfigurations.end(),
        [OfferID](const TStoreOfferConfigurationData& quantity) { return quantity.offerId == OfferID; });
    if (ours)
        Q_EMIT descriptionChanged();
}

}  // namespace marok::store
