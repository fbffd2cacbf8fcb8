#pragma once

#include "qmlcomponents/valuetypes/appearanceinstanceinfoqmltype.h"

namespace marok::qmlcomponents {

// An object to draw, with the count, liquid and hook that pick its picture.
class TObjectAppearanceInstanceInfoQmlType : public TAppearanceInstanceInfoQmlType
{
    Q_OBJECT
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount WRITE setCumulativeCount NOTIFY propertyChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   WRITE setLiquidType NOTIFY propertyChanged FINAL)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection WRITE setHookDirection NOTIFY propertyChanged FINAL)

public:
    enum ELiquidType : quint8 {
        EMPTY = 0,
        WATER,
        WINE,
        BEER,
        MUD,
        BLOOD,
        SLIME,
        OIL,
        URINE,
        MILK,
        MANAFLUID,
        LIFEFLUID,
        LEMONADE,
        RUM,
        FRUIT_JUICE,
        COCONUT_MILK,
        MEAD,
        TEA,
        INK,
        _ELiquidType_AfterLast,
    };
    Q_ENUM(ELiquidType)

    enum EHookDirection : qint32 {
        NONE = 0,
        SOUTH = 1,
        EAST = 2,
        _EHookDirection_AfterLast = 3,
    };
    Q_ENUM(EHookDirection)

    explicit TObjectAppearanceInstanceInfoQmlType(QObject* pParent = nullptr);
    ~TObjectAppearanceInstanceInfoQmlType() override;

    EInstanceKind getInstanceKind() const override { return KIND_OBJECT; }

    // The count of a cumulative object; 1 for any other.
    static int getQmlCumulativeCount(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    // The tier of an upgradeable object; 0 for any other.
    static int getQmlUpgradeTier(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    // The liquid of a liquid container or splash; EMPTY for any other object, and with a
    // warning for a liquid this client doesn't know (the value comes from the server).
    static ELiquidType getQmlLiquidType(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);
    // The hook of a hangable object; NONE for any other object, and with a warning for a
    // direction this client doesn't know.
    static EHookDirection getQmlHookDirection(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance);

    int getCumulativeCount() const { return m_cumulativeCount; }
    ELiquidType getLiquidType() const { return m_liquidType; }
    EHookDirection getHookDirection() const { return m_hookDirection; }
    void setCumulativeCount(int count);
    void setLiquidType(ELiquidType liquidType);
    void setHookDirection(EHookDirection hookDirection);

Q_SIGNALS:
    void propertyChanged();

private:
    template <typename T>
    void store(T& target, T value);

    qint32 m_cumulativeCount = 0;
    ELiquidType m_liquidType = EMPTY;
    EHookDirection m_hookDirection = NONE;
};

}  // namespace marok::qmlcomponents
