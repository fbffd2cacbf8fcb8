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
    QString name = game::translatedDamageTypeName(damageType).toLower();
    name.remove(QLatin1Char(' '));
    return QStringLiteral("/images/monster-icon-%1-resist.png").arg(name);
}

}  // namespace marok::shared
