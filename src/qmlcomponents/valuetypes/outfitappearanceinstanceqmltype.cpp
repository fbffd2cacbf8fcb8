#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"

#include "appearances/customizableoutfitappearanceinstance.h"
#include "shared/colors/colorpalette.h"

#include <optional>

namespace marok::qmlcomponents {

namespace {

std::optional<appearances::TOutfitConfiguration>
customizableConfiguration(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    if (const auto* pOutfit = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get()))
        return pOutfit->getOutfitConfiguration();
    return std::nullopt;
}

QColor configurationColor(const std::shared_ptr<appearances::TAppearanceInstance>& pInstance,
                          quint8 appearances::TOutfitConfiguration::*pIndex)
{
    const auto configuration = customizableConfiguration(pInstance);
    if (!configuration)
        return QColor(Qt::black);
    return shared::outfitColorFromIndex((*configuration).*pIndex);
}

}  // namespace

TOutfitAppearanceInstanceQmlType::TOutfitAppearanceInstanceQmlType(QObject* pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
}

TOutfitAppearanceInstanceQmlType::~TOutfitAppearanceInstanceQmlType() = default;

QColor TOutfitAppearanceInstanceQmlType::getQmlHeadColor(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return configurationColor(pInstance, &appearances::TOutfitConfiguration::headColor);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlTorsoColor(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return configurationColor(pInstance, &appearances::TOutfitConfiguration::torsoColor);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlLegsColor(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return configurationColor(pInstance, &appearances::TOutfitConfiguration::legsColor);
}

QColor TOutfitAppearanceInstanceQmlType::getQmlDetailColor(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return configurationColor(pInstance, &appearances::TOutfitConfiguration::feetColor);
}

bool TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto configuration = customizableConfiguration(pInstance);
    return configuration && configuration->firstAddon;
}

bool TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto configuration = customizableConfiguration(pInstance);
    return configuration && configuration->secondAddon;
}

QColor TOutfitAppearanceInstanceQmlType::getHeadColor() const
{
    return shared::outfitColorFromIndex(m_headColor);
}

QColor TOutfitAppearanceInstanceQmlType::getTorsoColor() const
{
    return shared::outfitColorFromIndex(m_torsoColor);
}

QColor TOutfitAppearanceInstanceQmlType::getLegsColor() const
{
    return shared::outfitColorFromIndex(m_legsColor);
}

QColor TOutfitAppearanceInstanceQmlType::getDetailColor() const
{
    return shared::outfitColorFromIndex(m_detailColor);
}

template <typename T>
void TOutfitAppearanceInstanceQmlType::store(T& target, T value, void (TOutfitAppearanceInstanceQmlType::*pSignal)())
{
    if (target == value)
        return;
    target = value;
    Q_EMIT(this->*pSignal)();
    Q_EMIT appearanceInstancePropertyChanged();
}

void TOutfitAppearanceInstanceQmlType::storeColor(quint8& target, const QColor& color)
{
    store(target, shared::outfitColorIndexFromColor(color), &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setHeadColor(const QColor& color)
{
    storeColor(m_headColor, color);
}

void TOutfitAppearanceInstanceQmlType::setTorsoColor(const QColor& color)
{
    storeColor(m_torsoColor, color);
}

void TOutfitAppearanceInstanceQmlType::setLegsColor(const QColor& color)
{
    storeColor(m_legsColor, color);
}

void TOutfitAppearanceInstanceQmlType::setDetailColor(const QColor& color)
{
    storeColor(m_detailColor, color);
}

void TOutfitAppearanceInstanceQmlType::setFirstAddOn(bool value)
{
    store(m_firstAddOn, value, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setSecondAddOn(bool value)
{
    store(m_secondAddOn, value, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setLookDirection(ECreatureLookDirection direction)
{
    store(m_lookDirection, direction, &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
}

void TOutfitAppearanceInstanceQmlType::setMoving(bool value)
{
    store(m_moving, value, &TOutfitAppearanceInstanceQmlType::movingChanged);
}

void TOutfitAppearanceInstanceQmlType::setMovementSpeedInMillisecondsPerField(int value)
{
    store(m_movementSpeedInMillisecondsPerField, value, &TOutfitAppearanceInstanceQmlType::movingChanged);
}

void TOutfitAppearanceInstanceQmlType::setMounted(bool value)
{
    store(m_mounted, value, &TOutfitAppearanceInstanceQmlType::mountedChanged);
}

}  // namespace marok::qmlcomponents
