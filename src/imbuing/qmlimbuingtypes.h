/*
 * Declares the objects through which the imbuing dialog's QML reads its data. Ingredients, offered
 * imbuements and the existing imbuement are snapshots: their properties are CONSTANT and nothing
 * sets them after construction, so new data needs new objects. The slot type is different, with
 * writable properties that report through one shared signal. An offered imbuement owns its
 * ingredient objects through Qt's parent relation, while an ingredient shares its appearance
 * instance through a shared_ptr.
 */
#pragma once

#include "imbuing/imbuingrecords.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::appearances {
// A declaration is enough for the shared_ptr member; code that looks into the instance needs the
// full type.
class TAppearanceInstance;
}

namespace marok::imbuing {

// One ingredient of an imbuement with the count the player owns. The liquid type and hook
// direction are the appearance instance's values; the view maps them to the component
// library's enumerations.
class TQmlAstralSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(uint objectID READ getObjectID CONSTANT)
    Q_PROPERTY(uint objectCount READ getObjectCount CONSTANT)
    Q_PROPERTY(int liquidType READ getLiquidType CONSTANT)
    Q_PROPERTY(int hookDirection READ getHookDirection CONSTANT)
    Q_PROPERTY(QString resourceString READ getResourceString CONSTANT)
    Q_PROPERTY(bool hasEnoughToImbue READ hasEnoughToImbue CONSTANT)

public:
    // The instance may be null; the getters that read it then return fallback values. The counts
    // are kept as given and are not compared with the instance.
    TQmlAstralSource(QString name, std::shared_ptr<marok::appearances::TAppearanceInstance> pInstance,
                     quint32 requiredCount, quint32 ownedCount, QObject* pParent = nullptr);
    ~TQmlAstralSource() override;

    QString getName() const { return m_name; }
    uint getObjectID() const;
    // The size of the stack the instance shows, which is separate from both the required and the
    // owned count.
    uint getObjectCount() const;
    // 0 when the instance is missing or holds no liquid.
    int getLiquidType() const;
    int getHookDirection() const;
    // "imbuing_resource_count" with the owned count as a short count and the required count;
    // empty when nothing is required.
    QString getResourceString() const;
    // True as well when nothing is required, since 0 >= 0, although the resource string is empty
    // in that case.
    bool hasEnoughToImbue() const { return m_ownedCount >= m_requiredCount; }

private:
    const QString m_name;
    // Shared ownership keeps the instance alive as long as this object can be asked for its id,
    // count or direction.
    const std::shared_ptr<marok::appearances::TAppearanceInstance> m_pInstance;
    const quint32 m_requiredCount;
    const quint32 m_ownedCount;
};

// One imbuement the dialog offers, with its ingredients. Numbers read with English grouping.
class TQmlImbuementData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ getName CONSTANT)
    Q_PROPERTY(QString description READ getDescription CONSTANT)
    Q_PROPERTY(bool premiumOnly READ isPremiumOnly CONSTANT)
    Q_PROPERTY(double successRate READ getSuccessRate CONSTANT)
    Q_PROPERTY(QString successRateString READ getSuccessRateString CONSTANT)
    Q_PROPERTY(int goldCost READ getGoldCost CONSTANT)
    Q_PROPERTY(QString goldCostString READ getGoldCostString CONSTANT)
    Q_PROPERTY(int protectionGoldCost READ getProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString protectionGoldCostString READ getProtectionGoldCostString CONSTANT)
    Q_PROPERTY(int goldPlusProtectionGoldCost READ getGoldPlusProtectionGoldCost CONSTANT)
    Q_PROPERTY(QString goldPlusProtectionGoldCostString READ getGoldPlusProtectionGoldCostString CONSTANT)
    Q_PROPERTY(QList<QObject*> astralSources READ getAstralSources CONSTANT)
    Q_PROPERTY(bool enoughAstralSourcesForImbuement READ hasEnoughAstralSourcesForImbuement CONSTANT)
    Q_PROPERTY(bool isDummyWhenNoImbuementAvailable READ isDummyWhenNoImbuementAvailable CONSTANT)

public:
    // Takes the ingredient objects as its children.
    TQmlImbuementData(TImbuementData data, const QList<TQmlAstralSource*>& astralSources,
                      bool enoughAstralSourcesForImbuement, bool isDummyWhenNoImbuementAvailable,
                      QObject* pParent = nullptr);
    ~TQmlImbuementData() override;

    QString getName() const { return m_data.name; }
    QString getDescription() const { return m_data.description; }
    bool isPremiumOnly() const { return m_data.premiumOnly; }
    // The raw fraction, for calculations; the string variant carries the percentage.
    double getSuccessRate() const { return m_data.successRate; }
    QString getSuccessRateString() const;
    // The int costs stop at 2,147,483,647. Show an amount with its string variant, which has no
    // such limit.
    int getGoldCost() const;
    QString getGoldCostString() const;
    int getProtectionGoldCost() const;
    QString getProtectionGoldCostString() const;
    // Clamped after the sum is formed, so it can be less than the two int costs added together
    // when either is near the limit.
    int getGoldPlusProtectionGoldCost() const;
    QString getGoldPlusProtectionGoldCostString() const;
    // Held as QObject pointers to match the property's type. The objects stay owned by this
    // imbuement, so the list must not be used after it is destroyed.
    QList<QObject*> getAstralSources() const { return m_astralSources; }
    // Handed in by the creator and not worked out from the ingredients, so the two have to be kept
    // in agreement there.
    bool hasEnoughAstralSourcesForImbuement() const { return m_enoughAstralSources; }
    bool isDummyWhenNoImbuementAvailable() const { return m_isDummy; }

private:
    const TImbuementData m_data;
    // Not const like its neighbours, because the constructor's body fills it while taking over
    // each source.
    QList<QObject*> m_astralSources;
    const bool m_enoughAstralSources;
    const bool m_isDummy;
};

// The imbuement already in the selected slot.
class TQmlExistingImbuement : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString remainingDuration READ getRemainingDuration CONSTANT)
    Q_PROPERTY(double remainingDurationPercentage READ getRemainingDurationPercentage CONSTANT)
    Q_PROPERTY(int clearingGoldCost READ getClearingGoldCost CONSTANT)
    Q_PROPERTY(QString clearingGoldCostString READ getClearingGoldCostString CONSTANT)

public:
    // Expects finished values: the duration is already a text, and the cost has to fit an int
    // before it gets here.
    TQmlExistingImbuement(int clearingGoldCost, QString remainingDuration, double remainingFraction,
                          QObject* pParent = nullptr);
    ~TQmlExistingImbuement() override;

    QString getRemainingDuration() const { return m_remainingDuration; }
    // Passes on the fraction given to the constructor without scaling it.
    double getRemainingDurationPercentage() const { return m_remainingFraction; }
    int getClearingGoldCost() const { return m_clearingGoldCost; }
    QString getClearingGoldCostString() const;

private:
    const int m_clearingGoldCost;
    const QString m_remainingDuration;
    const double m_remainingFraction;
};

// One slot of the item in the slot selector.
class TQmlImbuementSlots : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint slotId READ getSlotId WRITE setSlotId NOTIFY changed)
    Q_PROPERTY(bool isActiveInUi READ isActiveInUi WRITE setIsActiveInUi NOTIFY changed)
    Q_PROPERTY(
        bool isAvailableForImbuement READ isAvailableForImbuement WRITE setIsAvailableForImbuement NOTIFY changed)
    Q_PROPERTY(QString imageSource READ getImageSource WRITE setImageSource NOTIFY changed)

public:
    explicit TQmlImbuementSlots(QObject* pParent = nullptr);
    ~TQmlImbuementSlots() override;

    uint getSlotId() const { return m_slotId; }
    bool isActiveInUi() const { return m_isActiveInUi; }
    bool isAvailableForImbuement() const { return m_isAvailableForImbuement; }
    QString getImageSource() const { return m_imageSource; }
    // Each emits `changed` only when the value differs.
    void setSlotId(uint slotId);
    void setIsActiveInUi(bool active);
    void setIsAvailableForImbuement(bool available);
    void setImageSource(const QString& imageSource);

Q_SIGNALS:
    // One signal serves all four properties, so a change to one makes the bindings on the other
    // three evaluate again too.
    void changed();

private:
    // Defined in the source file, which works because the setters that use it are defined there as
    // well. A call from another source file would not find its body.
    template <typename T>
    void assign(T& member, const T& value);

    // A new slot starts with these values, so setting id 0 or `false` on it emits nothing.
    uint m_slotId = 0;
    bool m_isActiveInUi = false;
    bool m_isAvailableForImbuement = false;
    QString m_imageSource;
};

}  // namespace marok::imbuing
