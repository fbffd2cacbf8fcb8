#pragma once

#include <QByteArray>
#include <QHash>
#include <QVariant>

#include <memory>

namespace marok::appearances {
class TObjectAppearanceInstance;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::container {
class TObjectCountStorage;
}
namespace marok::cyclopedia {
class TItemPriceStorage;
}

namespace marok::gamewindow {

// The role indexes of an object row, in the order of the lists' roles "typeID" (0) to
// "upgradeTier" (10).
enum EObjectAppearanceInstanceRole : int {
    OBJECT_ROLE_TYPE_ID = 0,
    OBJECT_ROLE_CUMULATIVE_COUNT,
    OBJECT_ROLE_TYPE_COUNT,
    OBJECT_ROLE_COUNT_STRING,
    OBJECT_ROLE_ALTERNATIVE_SLOT_STRING,
    OBJECT_ROLE_LIQUID_TYPE,
    OBJECT_ROLE_HOOK_DIRECTION,
    OBJECT_ROLE_LOOT_VALUE_IMAGE_UNDER_ITEM,
    OBJECT_ROLE_LOOT_VALUE_IMAGE_OVER_ITEM,
    OBJECT_ROLE_LOOT_CONTAINER_TOOLTIP,
    OBJECT_ROLE_UPGRADE_TIER,
    OBJECT_ROLE_COUNT
};

// The QML names of the object roles, from `firstRole` on in the order above; every list of
// objects names them so.
QHash<int, QByteArray> objectAppearanceInstanceRoleNames(int firstRole);

// The value of one role of a row that shows `pObject`: type, stack and owned counts, the count
// text (short or multi-length), the wear-out or remaining-time text, liquid and hook, the loot
// value marks the "colorizeLootStyle" option asks for, the loot categories of a loot container
// and the tier. Every storage and the options may be missing; no object or an index outside the
// roles gives an invalid QVariant.
QVariant objectAppearanceInstanceRoleData(int roleIndex, const config::TClientOptions* pClientOptions,
                                          bool useShortCountTexts,
                                          const container::TObjectCountStorage* pObjectCountStorage,
                                          cyclopedia::TItemPriceStorage* pItemPriceStorage,
                                          const std::shared_ptr<appearances::TObjectAppearanceInstance>& pObject);

// What a row without an object shows for the role: 0, a count of 1, empty texts, no liquid and
// no hook; an index outside the roles gives an invalid QVariant.
QVariant emptyObjectRoleData(int roleIndex);

// The loot value mark of an object type, under the item (glowing border, style 1) or over it
// (coloured edge, style 2); empty without a price storage, without a value or in the other style.
QString lootValueImageSource(const config::TClientOptions* pClientOptions,
                             cyclopedia::TItemPriceStorage* pItemPriceStorage, quint16 typeId, bool underItem);

}  // namespace marok::gamewindow
