/*
 * Declares the QObject types through which QML reads categories, visualisations, products and
 * offer quantities. Each one is filled once in its constructor, which is why nearly all properties
 * are CONSTANT and have no change signal. The exception is the gender shown by a visualisation,
 * which QML may set and which also switches the appearance type. A product owns its visualisation
 * and a category owns its subcategories through the QObject parent. The enums repeat the numbers
 * used in the records, apart from the gender.
 */
#pragma once

#include "store/storerecords.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QStringList>

namespace marok::store {

// Read-only views of the store's records for the store dialogs' QML.

class TQmlStoreCategory : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QStringList imageIdentifiers READ getImageIdentifiers CONSTANT)
    Q_PROPERTY(QList<QObject*> subcategoryList READ getSubcategoryList CONSTANT)

public:
    // With no parent given, the caller has to delete the object; nested categories always get
    // their enclosing category as parent.
    explicit TQmlStoreCategory(const TStoreCategory& category, QObject* pParent = nullptr);
    ~TQmlStoreCategory() override;

    QString getName() const { return m_name; }
    QStringList getImageIdentifiers() const { return m_imageIdentifiers; }
    // Typed as QObject pointers because the property is declared that way; m_subcategories keeps
    // the concrete type for isSameAs.
    QList<QObject*> getSubcategoryList() const;

    // Names, image identifiers and subcategories, recursively.
    bool isSameAs(const TQmlStoreCategory& other) const;

private:
    QString m_name;
    QStringList m_imageIdentifiers;
    // Children of this object, deleted by QObject. The list itself frees nothing.
    QList<TQmlStoreCategory*> m_subcategories;
};

// Holds one picture description for QML, of whichever kind. The getters hand out the fields
// without looking at the kind, so a reader checks visualisationType first to know which of them to
// use. Only genderToShow and appearanceTypeForGenderToShow can change after construction.
class TQmlStoreVisualisation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(EQmlVisualisationType visualisationType READ getVisualisationType CONSTANT)
    Q_PROPERTY(QString imageIdentifier READ getImageIdentifier CONSTANT)
    Q_PROPERTY(int appearanceTypeID READ getAppearanceTypeID CONSTANT)
    Q_PROPERTY(QColor headColor READ getHeadColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ getLegsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ getDetailColor CONSTANT)
    Q_PROPERTY(bool hasAddon1 READ hasAddon1 CONSTANT)
    Q_PROPERTY(bool hasAddon2 READ hasAddon2 CONSTANT)
    Q_PROPERTY(int femaleAppearanceTypeID READ getFemaleAppearanceTypeID CONSTANT)
    Q_PROPERTY(int maleAppearanceTypeID READ getMaleAppearanceTypeID CONSTANT)
    Q_PROPERTY(EQmlGender genderToShow READ getGenderToShow WRITE setGenderToShow NOTIFY genderToShowChanged)
    Q_PROPERTY(int appearanceTypeForGenderToShow READ getAppearanceTypeForGenderToShow NOTIFY genderToShowChanged)

public:
    // The values are cast straight from the record's kind, so they must keep matching it. A new
    // kind also needs the upper bound in getVisualisationType raised, or it will show as an image
    // identifier.
    enum EQmlVisualisationType {
        VISUALISATION_IMAGE_IDENTIFIER = 0,
        VISUALISATION_MOUNT = 1,
        VISUALISATION_OUTFIT = 2,
        VISUALISATION_OBJECT = 3,
        VISUALISATION_BOTH_GENDER_OUTFITS = 4
    };
    // Registers the enum with the meta-object system, which makes its names known to QML and lets
    // the property carry the type.
    Q_ENUM(EQmlVisualisationType)
    enum EQmlGender { MALE = 0, FEMALE = 1 };
    // These values differ from the record's gender numbers, so the getter and the setter
    // translate; never cast between the two.
    Q_ENUM(EQmlGender)

    explicit TQmlStoreVisualisation(const TStoreVisualisationData& visualisation, QObject* pParent = nullptr);
    ~TQmlStoreVisualisation() override;

    EQmlVisualisationType getVisualisationType() const;
    QString getImageIdentifier() const { return m_visualisation.imageIdentifier; }
    int getAppearanceTypeID() const { return m_visualisation.appearanceTypeId; }
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool hasAddon1() const { return m_visualisation.addon1; }
    bool hasAddon2() const { return m_visualisation.addon2; }
    int getFemaleAppearanceTypeID() const { return m_visualisation.femaleAppearanceTypeId; }
    int getMaleAppearanceTypeID() const { return m_visualisation.maleAppearanceTypeId; }
    // Only 1 counts as male. Every other number, including 0, reads as FEMALE.
    EQmlGender getGenderToShow() const { return m_visualisation.gender == 1 ? MALE : FEMALE; }
    int getAppearanceTypeForGenderToShow() const;

public Q_SLOTS:
    void setGenderToShow(EQmlGender Gender);

Q_SIGNALS:
    // Notifies for two properties, because the appearance type is derived from the gender.
    void genderToShowChanged();

private:
    // An own copy, so setGenderToShow changes this view alone and not the record it was made from.
    TStoreVisualisationData m_visualisation;
};

// Pairs a product's name with its visualisation, which is created together with it and lives
// exactly as long.
class TQmlStoreProduct : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QObject* visualisation READ getVisualisation CONSTANT)

public:
    explicit TQmlStoreProduct(const TStoreProductData& product, QObject* pParent = nullptr);
    ~TQmlStoreProduct() override;

    QString getName() const { return m_name; }
    QObject* getVisualisation() const { return m_pVisualisation; }

private:
    QString m_name;
    // Set in the constructor and not replaced afterwards, so it is never null. Owned through the
    // QObject parent.
    TQmlStoreVisualisation* m_pVisualisation;
};

// One purchasable quantity of an offer, with its own price, sale state and currency. All of it is
// fixed at construction; a changed record needs a new object.
class TQmlStoreOfferQuantityConfiguration : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int offerID READ getOfferID CONSTANT)
    Q_PROPERTY(int quantity READ getQuantity CONSTANT)
    Q_PROPERTY(int price READ getPrice CONSTANT)
    Q_PROPERTY(QString priceString READ getPriceString CONSTANT)
    Q_PROPERTY(EQmlHighlightState highlightState READ getHighlightState CONSTANT)
    Q_PROPERTY(bool canBeBought READ canBeBought CONSTANT)
    Q_PROPERTY(QStringList disabledReasons READ getDisabledReasons CONSTANT)
    Q_PROPERTY(QString saleStringShort READ getSaleStringShort CONSTANT)
    Q_PROPERTY(int basePrice READ getBasePrice CONSTANT)
    Q_PROPERTY(QString basePriceString READ getBasePriceString CONSTANT)
    Q_PROPERTY(bool isOnSale READ isOnSale CONSTANT)
    Q_PROPERTY(EQmlStoreCurrency currencyType READ getCurrencyType CONSTANT)

public:
    // Numbered like the record's highlightState. STATE_NONE doubles as the result for unknown
    // numbers, so it must stay outside the range that getHighlightState accepts.
    enum EQmlHighlightState { STATE_NONE = 0, STATE_NEW = 1, STATE_SALE = 2, STATE_TIMED = 3 };
    Q_ENUM(EQmlHighlightState)
    enum EQmlStoreCurrency { MAROK_COINS = 0, TRUSTED_MAROK_COINS = 1, TOURNAMENT_COINS = 2 };
    // MAROK_COINS is also what currencyFromRecord returns for an unknown number. A new currency
    // has to be added to its test as well.
    Q_ENUM(EQmlStoreCurrency)

    explicit TQmlStoreOfferQuantityConfiguration(const TStoreOfferConfigurationData& quantity,
                                                 QObject* pParent = nullptr);
    ~TQmlStoreOfferQuantityConfiguration() override;

    int getOfferID() const { return int(m_quantity.offerId); }
    int getQuantity() const { return int(m_quantity.quantity); }
    // The property type is int, hence the cast. getPriceString formats the record's own field and
    // does not pass through this value.
    int getPrice() const { return int(m_quantity.price); }
    QString getPriceString() const;
    EQmlHighlightState getHighlightState() const;
    // Taken from the record as it is, not worked out from the disabled reasons.
    bool canBeBought() const { return m_quantity.canBeBought; }
    // Server texts, escaped, their line breaks as "<br/>".
    QStringList getDisabledReasons() const;
    QString getSaleStringShort() const;
    int getBasePrice() const { return int(m_quantity.basePrice); }
    QString getBasePriceString() const;
    bool isOnSale() const;
    EQmlStoreCurrency getCurrencyType() const;

    // Static, so a raw currency number can be translated without building a quantity object.
    static EQmlStoreCurrency currencyFromRecord(int currency);

private:
    TStoreOfferConfigurationData m_quantity;
};

}  // namespace marok::store
