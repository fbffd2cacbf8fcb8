/*
 * Turns an item object into the values a QML list row reads. objectAppearanceInstanceRoleNames
 * gives the model its role names, and objectAppearanceInstanceRoleData answers one role at a time
 * by switching on the role's index and asking the small helpers in objectroledata, which find out
 * by dynamic_cast what kind of object they have. A row without an object gets its values from
 * emptyObjectRoleData instead, and the model has to make that choice. Nothing is cached here: each
 * request reads the object, the options and the storages again.
 */
#include "gamewindow/itemlists/objectappearanceinstanceroledata.h"

#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/expireobjectappearanceinstance.h"
#include "appearances/upgradeableobjectappearanceinstance.h"
#include "appearances/wearoutobjectappearanceinstance.h"
#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/containerslotqmlinformation.h"
#include "container/objectcountstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "shared/images/imageurls.h"
#include "shared/text/numbertext.h"

namespace marok::gamewindow {

namespace objectroledata {

using appearances::TObjectAppearanceInstance;
using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// The values of the ColorizeLootStyle option as lootValueImageSource compares them; they must stay
// equal to the stored option numbers.
enum ELootColorizeStyle : int { LOOT_STYLE_NONE = 0, LOOT_STYLE_GLOWING_BORDER = 1, LOOT_STYLE_COLORED_EDGE = 2 };

// An object that is not a stack counts as one, so callers need not test for stackability first.
quint32 cumulativeCount(const TObjectAppearanceInstance& object)
{
    const auto* pStack = dynamic_cast<const appearances::TCumulativeObjectAppearanceInstance*>(&object);
    return pStack != nullptr ? pStack->getCount() : 1;
}

// Tier 0 stands both for an object that cannot be upgraded and for an upgradeable one still at
// tier 0.
quint8 upgradeTier(const TObjectAppearanceInstance& object)
{
    const auto* pUpgradeable = dynamic_cast<const appearances::TUpgradeableObjectAppearanceInstance*>(&object);
    return pUpgradeable != nullptr ? pUpgradeable->getTier() : 0;
}

// With a storage this is the storage's count for the same type and tier, not the size of this
// stack: a stack of 5 whose type is stored with 120 gives 120 here and 5 from cumulativeCount.
quint32 typeCount(const TObjectAppearanceInstance& object, const container::TObjectCountStorage* pObjectCountStorage)
{
    if (pObjectCountStorage == nullptr)
        return cumulativeCount(object);
    // The tier is part of the key, so the same type at tier 0 and tier 2 is looked up separately.
    return pObjectCountStorage->getObjectCount(object.getAppearanceType().m_id, upgradeTier(object));
}

// Charges of a wearing-out object, else the time left of an expiring one; nothing with the
// option off. Without options there is nobody to switch it off.
QString alternativeSlotString(const TObjectAppearanceInstance& object, const config::TClientOptions* pClientOptions)
{
    if (pClientOptions != nullptr && !pClientOptions->getBoolOption(config::EClientOption::ShowExpireInContainers))
        return QString();
    // Without options the texts are shown, but not for unused objects: this flag then stays false.
    const bool showWhenUnused = pClientOptions != nullptr
        && pClientOptions->getBoolOption(config::EClientOption::ShowExpireWhenUnused);
    if (const auto* pWearout = dynamic_cast<const appearances::TWearoutObjectAppearanceInstance*>(&object)) {
        const QString charges = pWearout->getCountMultiString(showWhenUnused);
        // An empty charges text does not end the search; the object may still have a remaining
        // time to show.
        if (!charges.isEmpty())
            return charges;
    }
    if (const auto* pExpire = dynamic_cast<const appearances::TExpireObjectAppearanceInstance*>(&object))
        return pExpire->getRemainingTimeMultiString(showWhenUnused);
    return QString();
}

}  // namespace objectroledata

// The names are numbered consecutively: with a firstRole of 257, "typeID" becomes 257 and
// "upgradeTier" 267. A model gets the roleIndex for the data functions by subtracting the same
// firstRole.
QHash<int, QByteArray> objectAppearanceInstanceRoleNames(int firstRole)
{
    // The order must match EObjectAppearanceInstanceRole, since the position alone ties a name to
    // its role. A name added without its enumerator does not compile, but an enumerator without a
    // name leaves a null entry at the end, and two swapped names go unnoticed.
    static const char* const NAMES[OBJECT_ROLE_COUNT] = {"typeID",
                                                         "cumulativeCount",
                                                         "typeCount",
                                                         "countString",
                                                         "alternativeSlotString",
                                                         "liquideType",
                                                         "hookDirection",
                                                         "lootvalueImageSourceUnderItem",
                                                         "lootvalueImageSourceOverItem",
                                                         "lootContainerTooltip",
                                                         "upgradeTier"};
    QHash<int, QByteArray> names;
    for (int index = 0; index < OBJECT_ROLE_COUNT; ++index)
        names.insert(firstRole + index, NAMES[index]);
    return names;
}

// Each value has the type that objectAppearanceInstanceRoleData returns for the same role, so a
// QML binding sees no change of type when a row loses its object.
QVariant emptyObjectRoleData(int roleIndex)
{
    switch (roleIndex) {
    case OBJECT_ROLE_TYPE_ID:
    case OBJECT_ROLE_UPGRADE_TIER:
        return 0;
    case OBJECT_ROLE_CUMULATIVE_COUNT:
        return 1;
    case OBJECT_ROLE_TYPE_COUNT:
        // Unsigned, as typeCount returns quint32.
        return 0u;
    case OBJECT_ROLE_COUNT_STRING:
    case OBJECT_ROLE_ALTERNATIVE_SLOT_STRING:
    case OBJECT_ROLE_LOOT_VALUE_IMAGE_UNDER_ITEM:
    case OBJECT_ROLE_LOOT_VALUE_IMAGE_OVER_ITEM:
    case OBJECT_ROLE_LOOT_CONTAINER_TOOLTIP:
        return QString();
    case OBJECT_ROLE_LIQUID_TYPE:
        return QVariant::fromValue(objectroledata::TObjectInfo::EMPTY);
    case OBJECT_ROLE_HOOK_DIRECTION:
        return QVariant::fromValue(objectroledata::TObjectInfo::NONE);
    default:
        return {};
    }
}

// The view asks twice for each item, once for the layer below and once for the layer above, and at
// most one answer holds an image. With style 2 and a value tier of 3, the call for under the item
// gives an empty text and the one for over it gives the coloured edge of tier 3.
QString lootValueImageSource(const config::TClientOptions* pClientOptions,
                             cyclopedia::TItemPriceStorage* pItemPriceStorage, quint16 typeId, bool underItem)
{
    if (pItemPriceStorage == nullptr || pClientOptions == nullptr)
        return QString();
    const int lootValueClass = pItemPriceStorage->getValueTier(typeId);
    // Tier 0 means no mark, whatever the style.
    if (lootValueClass == 0)
        return QString();
    const int style = pClientOptions->getIntOption(config::EClientOption::ColorizeLootStyle);
    if (underItem && style == objectroledata::LOOT_STYLE_GLOWING_BORDER)
        return marok::shared::glowingBorderImageUrl(lootValueClass);
    if (!underItem && style == objectroledata::LOOT_STYLE_COLORED_EDGE)
        return marok::shared::colorEdgeImageUrl(lootValueClass);
    // Reached when the style belongs to the other layer, is LOOT_STYLE_NONE or is a number not
    // listed in the enum.
    return QString();
}

QVariant objectAppearanceInstanceRoleData(int roleIndex, const config::TClientOptions* pClientOptions,
                                          bool useShortCountTexts,
                                          const container::TObjectCountStorage* pObjectCountStorage,
                                          cyclopedia::TItemPriceStorage* pItemPriceStorage,
                                          const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject)
{
    // Must come before the dereference below. The result is an invalid QVariant, not the defaults
    // of emptyObjectRoleData.
    if (!pObject)
        return {};
    const appearances::TObjectAppearanceInstance& object = *pObject;
    const quint16 typeId = object.getAppearanceType().m_id;
    switch (roleIndex) {
    case OBJECT_ROLE_TYPE_ID:
        return int(typeId);
    case OBJECT_ROLE_CUMULATIVE_COUNT:
        return int(objectroledata::cumulativeCount(object));
    case OBJECT_ROLE_TYPE_COUNT:
        return objectroledata::typeCount(object, pObjectCountStorage);
    case OBJECT_ROLE_COUNT_STRING: {
        // The text shows the same number as the type count role, so it too falls back to the stack
        // size when there is no storage.
        const quint32 count = objectroledata::typeCount(object, pObjectCountStorage);
        return useShortCountTexts ? uihelpers::shortObjectCountText(count) : shared::formatCountAsMultiString(count);
    }
    case OBJECT_ROLE_ALTERNATIVE_SLOT_STRING:
        return objectroledata::alternativeSlotString(object, pClientOptions);
    case OBJECT_ROLE_LIQUID_TYPE:
        return QVariant::fromValue(objectroledata::TObjectInfo::getQmlLiquidType(pObject));
    case OBJECT_ROLE_HOOK_DIRECTION:
        return QVariant::fromValue(objectroledata::TObjectInfo::getQmlHookDirection(pObject));
    case OBJECT_ROLE_LOOT_VALUE_IMAGE_UNDER_ITEM:
        return lootValueImageSource(pClientOptions, pItemPriceStorage, typeId, true);
    case OBJECT_ROLE_LOOT_VALUE_IMAGE_OVER_ITEM:
        return lootValueImageSource(pClientOptions, pItemPriceStorage, typeId, false);
    case OBJECT_ROLE_LOOT_CONTAINER_TOOLTIP:
        return container::lootContainerCategoriesTooltip(object);
    case OBJECT_ROLE_UPGRADE_TIER:
        return int(objectroledata::upgradeTier(object));
    default:
        return {};
    }
}

}  // namespace marok::gamewindow
