/*
 * Fills the constant table from inventory position to slot name; being an ordered map, it iterates
 * from 1 to 11, and position 0 has no entry.
 */
#include "game/inventoryslotnames.h"

namespace marok::game {

const std::map<int, QString> INVENTORY_SLOT_NAMES = {
    {1, QStringLiteral("head")},  {2, QStringLiteral("neck")},         {3, QStringLiteral("back")},
    {4, QStringLiteral("torso")}, {5, QStringLiteral("right-hand")},   {6, QStringLiteral("left-hand")},
    {7, QStringLiteral("legs")},  {8, QStringLiteral("feet")},         {9, QStringLiteral("finger")},
    {10, QStringLiteral("hip")},  {11, QStringLiteral("store-inbox")},
};

}  // namespace marok::game
