#include "uihelpers/gameimageurls.h"

#include "game/damagetypenames.h"
#include "game/inventoryslotnames.h"

namespace marok::shared {

QString inventorySlotImageUrl(int inventorySlot)
{
    const auto found = game::INVENTORY_SLOT_NAMES.find(inventorySlot);
    if (found == game::INVENTORY_SLOT_NAMES.end())
        return QString();
    return QStringLiteral("/images/inventory-%1.png").arg(found->second);
}

QString monsterResistIconUrl(int damageType)
{
    // The file is named after the type's text id, not its translated name, so that the icon is
    // found in every language.
    static const QString ID_PREFIX = QStringLiteral("damagetype_");
    const QString id = game::damageTypeTextId(damageType);
    return QStringLiteral("/images/monster-icon-%1-resist.png").arg(id.mid(ID_PREFIX.size()));
}

}  // namespace marok::shared
