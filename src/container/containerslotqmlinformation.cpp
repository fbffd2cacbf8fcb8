/*
 * Turns the render record of one inventory slot into properties that QML can bind to. The getters
 * that describe the object work its values out from the record's object on each read, so nothing
 * derived is cached and the object's pointer decides what they return. Setters store the new state
 * before they signal, because a binding reads the property again as soon as its signal arrives.
 * The two free functions at the end build the tooltip text for loot containers from category ids
 * and a lookup that names them.
 */
#include "container/containerslotqmlinformation.h"

#include "appearances/containerobjectappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/liquidobjectappearanceinstance.h"
#include "appearances/objectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "shared/text/marketcategoryname.h"

#include <QStringList>

#include <algorithm>

namespace marok::container {

TContainerSlotQmlInformation::TContainerSlotQmlInformation(QObject* pParent)
    : QObject(pParent)
{
}

TContainerSlotQmlInformation::~TContainerSlotQmlInformation() = default;

int TContainerSlotQmlInformation::getObjectID() const
{
    return m_slotRenderInfo.pObject ? m_slotRenderInfo.pObject->getAppearanceType().m_id : 0;
}

// An empty slot also gives 1: the cast of a null pointer is null and takes the same path as an
// object that is not cumulative. Callers that need to know whether the slot holds something must
// look at the object id instead.
int TContainerSlotQmlInformation::getObjectCount() const
{
    const auto* pCumulative = dynamic_cast<const marok::appearances::TCumulativeObjectAppearanceInstance*>(
        m_slotRenderInfo.pObject.get());
    return pCumulative ? pCumulative->getCount() : 1;
}

int TContainerSlotQmlInformation::getUpgradeTier() const
{
    const auto* pUpgradeable = dynamic_cast<const marok::appearances::TUpgradeableObjectAppearanceInstance*>(
        m_slotRenderInfo.pObject.get());
    return pUpgradeable ? pUpgradeable->getTier() : 0;
}

int TContainerSlotQmlInformation::getLiquidType() const
{
    const auto* pLiquid = dynamic_cast<const marok::appearances::TLiquidObjectAppearanceInstance*>(
        m_slotRenderInfo.pObject.get());
    return pLiquid ? static_cast<int>(pLiquid->getLiquidType()) : 0;
}

int TContainerSlotQmlInformation::getHookDirection() const
{
    return m_slotRenderInfo.pObject ? m_slotRenderInfo.pObject->getAppearanceType().m_hookDirection : 0;
}

void TContainerSlotQmlInformation::setSlotRenderInfo(const TContainerSlotRenderInfo& slotRenderInfo)
{
    // The old record is kept so that the new one can be stored whole before the first signal. A
    // receiver of textChanged that also reads the slot id then sees the new id, not a mix of both
    // records.
    const TContainerSlotRenderInfo previous = m_slotRenderInfo;
    m_slotRenderInfo = slotRenderInfo;
    if (previous.text != m_slotRenderInfo.text)
        Q_EMIT textChanged();
    if (previous.slotId != m_slotRenderInfo.slotId)
        Q_EMIT slotIDChanged();
    // Compared by pointer, not by content: another instance of the same type signals too. This one
    // signal covers id, count, tier, liquid and hook direction, since they are all read from the
    // object.
    if (previous.pObject != m_slotRenderInfo.pObject)
        Q_EMIT appearanceChanged();
    if (previous.acceptsDrop != m_slotRenderInfo.acceptsDrop)
        Q_EMIT acceptsDropChanged();
    if (previous.isUpdatable != m_slotRenderInfo.isUpdatable)
        Q_EMIT isUpdatableChanged();
    if (previous.tutorialMarkerId != m_slotRenderInfo.tutorialMarkerId)
        Q_EMIT tutorialMarkerIDChanged();
    if (previous.lootContainerTooltip != m_slotRenderInfo.lootContainerTooltip)
        Q_EMIT lootContainerTooltipChanged();
}

void TContainerSlotQmlInformation::setBackgroundImage(const QString& backgroundImage)
{
    if (m_backgroundImage == backgroundImage)
        return;
    m_backgroundImage = backgroundImage;
    Q_EMIT backgroundImageChanged();
}

void TContainerSlotQmlInformation::setShowExpiry(bool showExpiry)
{
    if (m_showExpiry == showExpiry)
        return;
    m_showExpiry = showExpiry;
    // The text goes whatever it says, as the record does not mark where it came from. The flag is
    // already off when textChanged is sent, so a receiver sees both in their new state.
    if (!showExpiry && !m_slotRenderInfo.text.isEmpty()) {
        m_slotRenderInfo.text.clear();
        Q_EMIT textChanged();
    }
    Q_EMIT showExpiryChanged();
}

void TContainerSlotQmlInformation::updateRemainingTime(quint64 now)
{
    // The remaining-time text belongs to expiring objects, which the object instances do not
    // model yet; advancing the animation is all a slot can do for now.
    if (m_slotRenderInfo.pObject)
        m_slotRenderInfo.pObject->updateAnimation(now);
}

// The format has no property of its own; a change is announced through the text that depends on
// it.
void TContainerSlotQmlInformation::setTimeFormat(quint8 format)
{
    if (m_timeFormat == format)
        return;
    m_timeFormat = format;
    Q_EMIT textChanged();
}

QString makeQuickLootCategoriesTooltip(const std::set<quint32>& categories,
                                       const std::function<QString(quint32)>& categoryName)
{
    if (categories.empty() || !categoryName)
        return QString();
    QStringList names;
    for (const quint32 category : categories)
        names.append(categoryName(category));
    // The set is ordered by id, which means nothing to a reader, so the names are sorted. Ids 3
    // and 7 named "Shields" and "Axes" come out as the caption, then "Axes<br>Shields". QString's
    // less-than compares character codes, not the rules of the user's language.
    std::sort(names.begin(), names.end());
    // The caption is joined directly to the first name, so a break between them has to be part of
    // the translated caption.
    return qtTrId("quickloot_categories_tooltip_caption") + names.join("<br>");
}

QString lootContainerCategoriesTooltip(const marok::appearances::TObjectAppearanceInstance& object)
{
    const auto* pContainer = dynamic_cast<const appearances::TContainerObjectAppearanceInstance*>(&object);
    if (!pContainer || !pContainer->hasCategories())
        return QString();
    // Collecting into a set drops duplicates, so a category listed twice shows up once in the
    // tooltip.
    std::set<quint32> categories;
    for (const appearances::EObjectCategory category : pContainer->getCategories())
        categories.insert(static_cast<quint32>(category));
    return makeQuickLootCategoriesTooltip(categories, &marok::gamewindow::marketCategoryName);
}

}  // namespace marok::container
