/*
 * Turns imbuing records and appearance instances into the values the QML view reads. Gold amounts
 * go out twice, as an int that stops at the int maximum and as a text that keeps the full amount.
 * Values that depend on the kind of appearance instance are found by a cast, with a fallback when
 * the instance is missing or of another kind. The slot object is the one type here that changes
 * after construction, and its setters share one helper that stores and signals.
 */
#include "imbuing/qmlimbuingtypes.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "shared/text/numbertext.h"

#include <algorithm>
#include <limits>

namespace marok::imbuing {

namespace qmlimbuingtypes {

int clampedToInt(quint64 value)
{
    // The comparison runs in 64 bits before the value is narrowed, so 3,000,000,000 becomes
    // 2,147,483,647 instead of turning negative.
    return int(std::min<quint64>(value, quint64(std::numeric_limits<int>::max())));
}

QString goldText(quint64 value)
{
    return marok::shared::formatNumberWithThousandSeparators(value);
}

}  // namespace qmlimbuingtypes

TQmlAstralSource::TQmlAstralSource(QString name, std::shared_ptr<marok::appearances::TAppearanceInstance> pInstance,
                                   quint32 requiredCount, quint32 ownedCount, QObject* pParent)
    : QObject(pParent)
    , m_name(std::move(name))
    , m_pInstance(std::move(pInstance))
    , m_requiredCount(requiredCount)
    , m_ownedCount(ownedCount)
{
}

TQmlAstralSource::~TQmlAstralSource() = default;

uint TQmlAstralSource::getObjectID() const
{
    // An id of 0 stands for a source without an instance.
    return m_pInstance ? m_pInstance->getAppearanceType().m_id : 0;
}

uint TQmlAstralSource::getObjectCount() const
{
    const auto* pStack = dynamic_cast<const marok::appearances::TCumulativeObjectAppearanceInstance*>(
        m_pInstance.get());
    // The cast gives null both for a missing instance and for one that does not stack, so either
    // counts as a single object.
    return pStack ? pStack->getCount() : 1;
}

int TQmlAstralSource::getLiquidType() const
{
    const auto* pLiquid = dynamic_cast<const marok::appearances::TLiquidObjectAppearanceInstance*>(m_pInstance.get());
    return pLiquid ? int(pLiquid->getLiquidType()) : 0;
}

int TQmlAstralSource::getHookDirection() const
{
    return m_pInstance ? m_pInstance->getAppearanceType().m_hookDirection : 0;
}

QString TQmlAstralSource::getResourceString() const
{
    if (m_requiredCount == 0)
        return QString();
    return qtTrId("imbuing_resource_count")
        .arg(marok::uihelpers::shortObjectCountText(m_ownedCount))
        .arg(m_requiredCount);
}

TQmlImbuementData::TQmlImbuementData(TImbuementData data, const QList<TQmlAstralSource*>& astralSources,
                                     bool enoughAstralSourcesForImbuement, bool isDummyWhenNoImbuementAvailable,
                                     QObject* pParent)
    : QObject(pParent)
    , m_data(std::move(data))
    , m_enoughAstralSources(enoughAstralSourcesForImbuement)
    , m_isDummy(isDummyWhenNoImbuementAvailable)
{
    for (TQmlAstralSource* pSource : astralSources) {
        // Qt deletes children with their parent, so from here on this object owns the sources. A
        // source passed to two imbuements would move to the later one while the earlier still
        // lists its pointer.
        pSource->setParent(this);
        m_astralSources << pSource;
    }
}

TQmlImbuementData::~TQmlImbuementData() = default;

QString TQmlImbuementData::getSuccessRateString() const
{
    // The rate is a fraction: 0.35 is multiplied to 35 and printed without decimals as "35%".
    return QStringLiteral("%1%").arg(m_data.successRate * 100.0, 0, 'f', 0);
}

int TQmlImbuementData::getGoldCost() const
{
    return qmlimbuingtypes::clampedToInt(m_data.goldCost);
}

QString TQmlImbuementData::getGoldCostString() const
{
    return qmlimbuingtypes::goldText(m_data.goldCost);
}

int TQmlImbuementData::getProtectionGoldCost() const
{
    return qmlimbuingtypes::clampedToInt(m_data.protectionGoldCost);
}

QString TQmlImbuementData::getProtectionGoldCostString() const
{
    return qmlimbuingtypes::goldText(m_data.protectionGoldCost);
}

int TQmlImbuementData::getGoldPlusProtectionGoldCost() const
{
    // The cast makes the addition run in 64 bits, and only the sum is clamped. Costs of
    // 2,000,000,000 and 1,000,000,000 give 2,147,483,647 here, while the text variant shows the
    // full 3,000,000,000.
    return qmlimbuingtypes::clampedToInt(quint64(m_data.goldCost) + m_data.protectionGoldCost);
}

QString TQmlImbuementData::getGoldPlusProtectionGoldCostString() const
{
    return qmlimbuingtypes::goldText(quint64(m_data.goldCost) + m_data.protectionGoldCost);
}

TQmlExistingImbuement::TQmlExistingImbuement(int clearingGoldCost, QString remainingDuration, double remainingFraction,
                                             QObject* pParent)
    : QObject(pParent)
    , m_clearingGoldCost(clearingGoldCost)
    , m_remainingDuration(std::move(remainingDuration))
    , m_remainingFraction(remainingFraction)
{
}

TQmlExistingImbuement::~TQmlExistingImbuement() = default;

QString TQmlExistingImbuement::getClearingGoldCostString() const
{
    return marok::shared::formatNumberWithThousandSeparators(qint32(m_clearingGoldCost));
}

TQmlImbuementSlots::TQmlImbuementSlots(QObject* pParent)
    : QObject(pParent)
{
}

TQmlImbuementSlots::~TQmlImbuementSlots() = default;

template <typename T>
void TQmlImbuementSlots::assign(T& member, const T& value)
{
    if (member == value)
        return;
    // Stored before the signal, so a binding that re-reads the property on `changed` sees the new
    // value. The equality test above also ends the round when a listener writes the same value
    // back.
    member = value;
    Q_EMIT changed();
}

void TQmlImbuementSlots::setSlotId(uint slotId)
{
    assign(m_slotId, slotId);
}

void TQmlImbuementSlots::setIsActiveInUi(bool active)
{
    assign(m_isActiveInUi, active);
}

void TQmlImbuementSlots::setIsAvailableForImbuement(bool available)
{
    assign(m_isAvailableForImbuement, available);
}

void TQmlImbuementSlots::setImageSource(const QString& imageSource)
{
    assign(m_imageSource, imageSource);
}

}  // namespace marok::imbuing
