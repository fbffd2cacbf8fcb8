/*
 * Turns store records into QObject trees whose values QML reads through properties. Constructors
 * take what they need from the record and parent every nested view to its owner, so deleting a
 * root deletes all below it. Most getters then translate on each read: numbers become enums,
 * colour indices become colours, prices and server texts become display strings. Numbers outside
 * the known range fall back to a default enum value instead of reaching QML.
 */
#include "gamewindow/store/qmlstoreobjects.h"

#include "gamewindow/store/storetexts.h"
#include "shared/colors/colorpalette.h"
#include "shared/text/numbertext.h"

#include <QDateTime>

namespace marok::store {

// Recurses through the record: each subcategory builds its own children before it is appended, and
// the order of the record is kept.
TQmlStoreCategory::TQmlStoreCategory(const TStoreCategory& category, QObject* pParent)
    : QObject(pParent)
    , m_name(category.name)
{
    for (const QString& identifier : category.imageIdentifiers)
        m_imageIdentifiers << identifier;
    for (const TStoreCategory& subcategory : category.subcategories)
        m_subcategories << new TQmlStoreCategory(subcategory, this);
}

TQmlStoreCategory::~TQmlStoreCategory() = default;

// Builds a new list on every call, because the property needs base-class pointers. The objects in
// it still belong to this category.
QList<QObject*> TQmlStoreCategory::getSubcategoryList() const
{
    QList<QObject*> list;
    for (TQmlStoreCategory* pSubcategory : m_subcategories)
        list << pSubcategory;
    return list;
}

// Order counts: subcategories A, B differ from B, A. The size check has to come before the loop,
// since the loop indexes the other list by this one's positions.
bool TQmlStoreCategory::isSameAs(const TQmlStoreCategory& other) const
{
    if (m_name != other.m_name || m_imageIdentifiers != other.m_imageIdentifiers
        || m_subcategories.size() != other.m_subcategories.size())
        return false;
    for (int index = 0; index < m_subcategories.size(); ++index) {
        if (!m_subcategories.at(index)->isSameAs(*other.m_subcategories.at(index)))
            return false;
    }
    return true;
}

TQmlStoreVisualisation::TQmlStoreVisualisation(const TStoreVisualisationData& visualisation, QObject* pParent)
    : QObject(pParent)
    , m_visualisation(visualisation)
{
}

TQmlStoreVisualisation::~TQmlStoreVisualisation() = default;

TQmlStoreVisualisation::EQmlVisualisationType TQmlStoreVisualisation::getVisualisationType() const
{
    // The cast is valid only because the enum repeats the record's numbers 1 to 4: kind 3 gives
    // VISUALISATION_OBJECT, while 0 or 7 gives VISUALISATION_IMAGE_IDENTIFIER.
    if (m_visualisation.kind >= VISUALISATION_MOUNT && m_visualisation.kind <= VISUALISATION_BOTH_GENDER_OUTFITS)
        return EQmlVisualisationType(m_visualisation.kind);
    return VISUALISATION_IMAGE_IDENTIFIER;
}

// The four colour getters look up the stored index on every read; no colour is cached.
QColor TQmlStoreVisualisation::getHeadColor() const
{
    return marok::shared::outfitColorFromIndex(m_visualisation.headColor);
}

QColor TQmlStoreVisualisation::getTorsoColor() const
{
    return marok::shared::outfitColorFromIndex(m_visualisation.torsoColor);
}

QColor TQmlStoreVisualisation::getLegsColor() const
{
    return marok::shared::outfitColorFromIndex(m_visualisation.legsColor);
}

QColor TQmlStoreVisualisation::getDetailColor() const
{
    return marok::shared::outfitColorFromIndex(m_visualisation.detailColor);
}

// Uses the same test as getGenderToShow, so the gender and the appearance shown cannot disagree.
int TQmlStoreVisualisation::getAppearanceTypeForGenderToShow() const
{
    return m_visualisation.gender == 1 ? m_visualisation.maleAppearanceTypeId : m_visualisation.femaleAppearanceTypeId;
}

void TQmlStoreVisualisation::setGenderToShow(EQmlGender Gender)
{
    // Setting the gender already shown emits nothing. The comparison is on the translated value,
    // so a stored number other than 1 stays as it is when FEMALE is set.
    if (Gender == getGenderToShow())
        return;
    // The record's numbering is 1 and 2, not the enum's 0 and 1. Storing MALE as 0 would make it
    // read back as FEMALE.
    m_visualisation.gender = Gender == FEMALE ? 2 : 1;
    Q_EMIT genderToShowChanged();
}

// Only the name and the visualisation are kept; the record itself is not stored.
TQmlStoreProduct::TQmlStoreProduct(const TStoreProductData& product, QObject* pParent)
    : QObject(pParent)
    , m_name(product.name)
    , m_pVisualisation(new TQmlStoreVisualisation(product.visualisation, this))
{
}

TQmlStoreProduct::~TQmlStoreProduct() = default;

TQmlStoreOfferQuantityConfiguration::TQmlStoreOfferQuantityConfiguration(const TStoreOfferConfigurationData& quantity,
                                                                         QObject* pParent)
    : QObject(pParent)
    , m_quantity(quantity)
{
}

TQmlStoreOfferQuantityConfiguration::~TQmlStoreOfferQuantityConfiguration() = default;

QString TQmlStoreOfferQuantityConfiguration::getPriceString() const
{
    return marok::shared::formatNumberWithThousandSeparators(m_quantity.price);
}

TQmlStoreOfferQuantityConfiguration::EQmlHighlightState TQmlStoreOfferQuantityConfiguration::getHighlightState() const
{
    // Same rule as for the visualisation type: 2 gives STATE_SALE, 0 or 4 gives STATE_NONE.
    if (m_quantity.highlightState >= STATE_NEW && m_quantity.highlightState <= STATE_TIMED)
        return EQmlHighlightState(m_quantity.highlightState);
    return STATE_NONE;
}

QStringList TQmlStoreOfferQuantityConfiguration::getDisabledReasons() const
{
    QStringList reasons;
    // The conversion happens on reading, so the stored reasons stay in their raw form.
    for (const QString& reason : m_quantity.disabledReasons)
        reasons << storeServerTextAsRichText(reason);
    return reasons;
}

// The text depends on the clock at the moment of the call, so two reads may differ.
QString TQmlStoreOfferQuantityConfiguration::getSaleStringShort() const
{
    return storeSaleTextShort(m_quantity, QDateTime::currentSecsSinceEpoch());
}

QString TQmlStoreOfferQuantityConfiguration::getBasePriceString() const
{
    return marok::shared::formatNumberWithThousandSeparators(m_quantity.basePrice);
}

bool TQmlStoreOfferQuantityConfiguration::isOnSale() const
{
    // TQmlStoreOffer picks its sale notes with the same function, which keeps the flag and the
    // notes in agreement.
    return isStoreQuantityOnSale(m_quantity);
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlStoreOfferQuantityConfiguration::getCurrencyType() const
{
    return currencyFromRecord(m_quantity.currency);
}

TQmlStoreOfferQuantityConfiguration::EQmlStoreCurrency TQmlStoreOfferQuantityConfiguration::currencyFromRecord(
    int currency)
{
    // Zero needs no test of its own, as the fallback is already MAROK_COINS: 2 gives
    // TOURNAMENT_COINS, 9 gives MAROK_COINS.
    if (currency == TRUSTED_MAROK_COINS || currency == TOURNAMENT_COINS)
        return EQmlStoreCurrency(currency);
    return MAROK_COINS;
}

}  // namespace marok::store
