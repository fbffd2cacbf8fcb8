/*
 * Turns appearance instances into plain values for QML and keeps the values chosen for an entry.
 * The static getters ask for the concrete class with dynamic_cast and fall back to a default, also
 * for a null instance; the setters all go through store().
 */
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/hangableobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"

#include <QLoggingCategory>

namespace marok::qmlcomponents {

namespace {
Q_LOGGING_CATEGORY(appearanceInfoLog, "marok.qmlcomponents.appearanceinstance")
}

TObjectAppearanceInstanceInfoQmlType::TObjectAppearanceInstanceInfoQmlType(QObject* pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
}

TObjectAppearanceInstanceInfoQmlType::~TObjectAppearanceInstanceInfoQmlType() = default;

int TObjectAppearanceInstanceInfoQmlType::getQmlCumulativeCount(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    // dynamic_cast of a null pointer gives null, so a missing instance counts as 1, like an object
    // without a count.
    if (const auto* pCumulative = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(
            pInstance.get()))
        return pCumulative->getCount();
    return 1;
}

int TObjectAppearanceInstanceInfoQmlType::getQmlUpgradeTier(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    if (const auto* pUpgradeable = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(
            pInstance.get()))
        return pUpgradeable->getTier();
    return 0;
}

TObjectAppearanceInstanceInfoQmlType::ELiquidType TObjectAppearanceInstanceInfoQmlType::getQmlLiquidType(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pLiquid = dynamic_cast<const appearances::TLiquidObjectAppearanceInstance*>(pInstance.get());
    if (pLiquid == nullptr)
        return EMPTY;
    // Checked as an int, before the cast to the 8-bit enum: 256 would wrap to 0 there and pass for
    // EMPTY without a warning. INK is 18, so 19 is the first value refused.
    const int value = static_cast<int>(pLiquid->getLiquidType());
    if (value < 0 || value >= _ELiquidType_AfterLast) {
        qCWarning(appearanceInfoLog) << "unknown liquid type" << value << "shown as empty";
        return EMPTY;
    }
    // The number is carried over as it is, so ELiquidType must keep the numbering of the
    // instance's own liquid type.
    return static_cast<ELiquidType>(value);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection TObjectAppearanceInstanceInfoQmlType::getQmlHookDirection(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto* pHangable = dynamic_cast<const appearances::THangableObjectAppearanceInstance*>(pInstance.get());
    if (pHangable == nullptr)
        return NONE;
    // The values 0 to 2 pass; 3, the end marker, is already refused.
    const int value = pHangable->getHookDirection();
    if (value < 0 || value >= _EHookDirection_AfterLast) {
        qCWarning(appearanceInfoLog) << "unknown hook direction" << value << "shown as none";
        return NONE;
    }
    return static_cast<EHookDirection>(value);
}

// T is deduced from both arguments, so the value must have exactly the member's type.
// propertyChanged() serves all three properties, so one change makes QML read each of them again;
// the base class's signal follows, when the new value is already stored.
template <typename T>
void TObjectAppearanceInstanceInfoQmlType::store(T& target, T value)
{
    if (target == value)
        return;
    target = value;
    Q_EMIT propertyChanged();
    Q_EMIT appearanceInstancePropertyChanged();
}

void TObjectAppearanceInstanceInfoQmlType::setCumulativeCount(int count)
{
    store(m_cumulativeCount, count);
}

void TObjectAppearanceInstanceInfoQmlType::setLiquidType(ELiquidType liquidType)
{
    store(m_liquidType, liquidType);
}

void TObjectAppearanceInstanceInfoQmlType::setHookDirection(EHookDirection hookDirection)
{
    store(m_hookDirection, hookDirection);
}

}  // namespace marok::qmlcomponents
