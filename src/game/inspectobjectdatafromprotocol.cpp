/*
 * Turns one protobuf inspection entry into the plain data that the inspection dialogs show. The
 * public function fills the fields one after another, with helpers for the picture, the count text
 * and the inventory position, and keeps no state between calls. If the position helper throws, the
 * caller gets no data at all, not a partly filled object.
 */
#include "game/inspectobjectdatafromprotocol.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/outfitappearanceinstance.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"

#include <stdexcept>

namespace marok::game {

using namespace marok::protobuf::protocol;

namespace {

int convertInventoryPosition(const InspectObjectInformation& entry)
{
    if (!entry.has_inventory_position())
        return marok::gamewindow::TInspectObjectData::NO_INVENTORY_POSITION;
    // Held as a plain int so that the range test also works for numbers without an enumerator: 1
    // and 13 pass, 0 and 14 throw.
    const int position = entry.inventory_position();
    if (position < INVENTORY_POSITION_HEAD || position > INVENTORY_POSITION_BLESSINGS)
        throw std::runtime_error("unhandled enum value");
    return position;
}

QString countText(const InspectObjectInformation& entry)
{
    // GetExtension on an absent extension gives a default message instead of failing, so presence
    // is tested first.
    if (!entry.has_object() || !entry.object().HasExtension(CumulativeObject::cumulative_object))
        return {};
    const quint32 count = entry.object().GetExtension(CumulativeObject::cumulative_object).count();
    // A count of 0 or 1 gives an empty text, 2 gives "2".
    return count > 1 ? QString::number(count) : QString();
}

// The look of an inspected player faces the viewer.
constexpr quint8 INSPECTED_OUTFIT_DIRECTION = 2;

std::shared_ptr<marok::appearances::TAppearanceInstance> inspectedAppearance(
    const marok::appearances::TAppearanceInstanceFactory* pFactory, const InspectObjectInformation& entry)
{
    if (pFactory == nullptr)
        return nullptr;
    // The object is tested first, so it wins if an entry carries both an object and an outfit.
    if (entry.has_object())
        return pFactory->createFromProtocol(entry.object(), marok::worldmap::TWorldMapCoordinate(), 0);
    if (entry.has_outfit())
        return pFactory->createFromOutfitMessage(entry.outfit(), INSPECTED_OUTFIT_DIRECTION);
    return nullptr;
}

}  // namespace

marok::gamewindow::TInspectObjectData inspectObjectDataFromProtocol(
    const marok::appearances::TAppearanceInstanceFactory* pFactory, const InspectObjectInformation& entry)
{
    marok::gamewindow::TInspectObjectData data;
    data.appearanceInstance = inspectedAppearance(pFactory, entry);
    for (const KeyValuePair& pair : entry.key_value_pairs())
        data.details.emplace_back(QString::fromStdString(pair.key()), QString::fromStdString(pair.value()));
    data.countText = countText(entry);
    data.inventoryPosition = convertInventoryPosition(entry);
    data.values.assign(entry.imbuement_icon_ids().begin(), entry.imbuement_icon_ids().end());
    data.name = QString::fromStdString(entry.name());
    return data;
}

}  // namespace marok::game
