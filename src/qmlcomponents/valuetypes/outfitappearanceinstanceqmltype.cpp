/*
 * Keeps the look of a drawn outfit as palette indices and flags, and turns the indices into
 * colours for QML and back. The single-property setters pass through one shared routine that drops
 * unchanged values, stores new ones and then raises two signals: one for the group the property
 * belongs to and one for the appearance as a whole. Setting the whole configuration works apart
 * from that routine, so that a combined change is announced once. A separate group of static
 * getters ignores this object's fields and reads colours and add-ons straight from an appearance
 * instance passed in.
 */
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"

#include "appearances/customizableoutfitappearanceinstance.h"
#include "shared/colors/colorpalette.h"

#include <optional>

namespace marok::qmlcomponents {

namespace {

// The cast doubles as the null check: dynamic_cast of a null pointer yields null, so an empty
// pInstance and an instance of another type both end as std::nullopt.
std::optional<appearances::TOutfitConfiguration> customizableConfiguration(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    if (const auto* pOutfit = dynamic_cast<const appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get()))
        return pOutfit->getOutfitConfiguration();
    return std::nullopt;
}

// The pointer to member picks the index to read, which lets the four static colour getters share
// one fallback. Black stands for "no configuration" and is not looked up in the palette, whereas a
// customizable outfit with index 0 gets the palette's colour for 0.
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

// What QML knows as the detail colour is held as feetColor in the appearance configuration.
QColor TOutfitAppearanceInstanceQmlType::getQmlDetailColor(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    return configurationColor(pInstance, &appearances::TOutfitConfiguration::feetColor);
}

bool TOutfitAppearanceInstanceQmlType::getQmlFirstAddOn(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto configuration = customizableConfiguration(pInstance);
    // The optional is tested before it is dereferenced, so an instance without a configuration
    // reports false.
    return configuration && configuration->firstAddon;
}

bool TOutfitAppearanceInstanceQmlType::getQmlSecondAddOn(
    const std::shared_ptr<appearances::TAppearanceInstance>& pInstance)
{
    const auto configuration = customizableConfiguration(pInstance);
    return configuration && configuration->secondAddon;
}

// Looked up from the index on each read, so the result is the palette's colour and need not equal
// the QColor last given to the setter.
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

// T is deduced from both target and value, so the two must have exactly the same type; mixing a
// quint8 field with an int value does not compile.
template <typename T>
void TOutfitAppearanceInstanceQmlType::store(T& target, T value, void (TOutfitAppearanceInstanceQmlType::*pSignal)())
{
    // Stopping on an equal value keeps handlers that write the property back from setting off
    // another round of signals.
    if (target == value)
        return;
    // The value is stored before the signals go out, because directly connected handlers run
    // inside the emit and read it through the getters.
    target = value;
    Q_EMIT(this->*pSignal)();
    Q_EMIT appearanceInstancePropertyChanged();
}

// The comparison in store() is between indices, not colours: two colours that map to the same
// index count as no change and raise nothing.
void TOutfitAppearanceInstanceQmlType::storeColor(quint8& target, const QColor& color)
{
    store(target, shared::outfitColorIndexFromColor(color),
          &TOutfitAppearanceInstanceQmlType::outfitConfigurationChanged);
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

// Look direction, movement and mount state are left alone. Going through the single setters would
// raise up to six pairs of signals where this raises one.
void TOutfitAppearanceInstanceQmlType::setConfiguration(int headColor, int torsoColor, int legsColor, int detailColor,
                                                        bool firstAddOn, bool secondAddOn)
{
    // The palette has 134 entries.
    constexpr int outfitPaletteSize = 134;
    // The range test runs on the int, before narrowing to quint8. 133 stays 133, while 134 and -1
    // become 0; narrowing first would turn 300 into 44 and let it pass as a valid index.
    const auto paletteIndex = [](int index) { return quint8(index >= 0 && index < outfitPaletteSize ? index : 0); };
    const quint8 head = paletteIndex(headColor);
    const quint8 torso = paletteIndex(torsoColor);
    const quint8 legs = paletteIndex(legsColor);
    const quint8 detail = paletteIndex(detailColor);
    // Compared after the mapping, so passing 500 while index 0 is stored counts as unchanged.
    if (head == m_headColor && torso == m_torsoColor && legs == m_legsColor && detail == m_detailColor
        && firstAddOn == m_firstAddOn && secondAddOn == m_secondAddOn)
        return;
    m_headColor = head;
    m_torsoColor = torso;
    m_legsColor = legs;
    m_detailColor = detail;
    m_firstAddOn = firstAddOn;
    m_secondAddOn = secondAddOn;
    // Raised only once all six fields are in place, so a handler doesn't see new colours beside
    // old add-ons.
    Q_EMIT outfitConfigurationChanged();
    Q_EMIT appearanceInstancePropertyChanged();
}

}  // namespace marok::qmlcomponents
