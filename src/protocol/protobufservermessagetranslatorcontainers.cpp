// Bodies of the container, inventory and inspection messages.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_containers.pb.h"
#include "protobuf/protocol/gameserver_friends_inspection.pb.h"
#include "protobuf/protocol/shared_inspection.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/checkedenum.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// The inspected kind that changes the layout of an inspection list: each item gains a position
// byte, and one more entry follows the items.
constexpr quint32 InspectedPlayer = 1;

}  // namespace

// Reads the container's own properties and then the objects sent with them. The four flags are
// separate bools, so their order here decides which field each one lands in.
void TProtobufServerMessageTranslator::parseContainer(GameserverMessageContainer& message)
{
    message.set_container_id(m_cursor.readUInt8());
    readAppearanceInstance(*message.mutable_container_object(), 0);
    message.set_name(m_cursor.readStringAsUtf8());
    message.set_number_of_slots(m_cursor.readUInt8());
    message.set_has_parent(m_cursor.readBool());
    message.set_is_depot_search_available(m_cursor.readBool());
    message.set_is_updatable(m_cursor.readBool());
    message.set_is_paginated(m_cursor.readBool());
    // This 16-bit number is only stored. The loop below runs on the 8-bit count that comes after
    // the first index, so a message with 300 here and a count of 20 has exactly 20 objects read.
    message.set_number_of_objects(m_cursor.readUInt16());
    message.set_first_object_index(m_cursor.readUInt16());
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i)
        readAppearanceInstance(*message.add_objects(), 0);
}

void TProtobufServerMessageTranslator::parseCloseContainer(GameserverMessageCloseContainer& message)
{
    message.set_container_id(m_cursor.readUInt8());
}

// Shared body of the create, change and delete messages: container, slot, then an object. With
// emptyIdEndsBody set, the object may be missing, which a type id of 0 announces; otherwise it is
// read unconditionally.
template <typename Message>
void TProtobufServerMessageTranslator::readContainerSlotChange(Message& message, bool emptyIdEndsBody)
{
    message.set_container_id(m_cursor.readUInt8());
    message.set_slot_index(m_cursor.readUInt16());
    if (!emptyIdEndsBody) {
        readAppearanceInstance(*message.mutable_object(), 0);
        return;
    }
    // The id has to be consumed to learn whether an object follows. If it is 0, the body ends here
    // and the object field stays unset. Otherwise the id is handed on, since the cursor is already
    // past it and reading it again would take two bytes of the object's data.
    const quint16 typeId = m_cursor.readUInt16();
    if (typeId != 0)
        readAppearanceInstance(*message.mutable_object(), typeId);
}

void TProtobufServerMessageTranslator::parseCreateInContainer(GameserverMessageCreateInContainer& message)
{
    readContainerSlotChange(message, true);
}

void TProtobufServerMessageTranslator::parseChangeInContainer(GameserverMessageChangeInContainer& message)
{
    // A change has no empty form, so the helper does not look at the type id and leaves reading it
    // to readAppearanceInstance.
    readContainerSlotChange(message, false);
}

void TProtobufServerMessageTranslator::parseDeleteInContainer(GameserverMessageDeleteInContainer& message)
{
    // A delete may still bring an object, so a caller has to check whether the field is set rather
    // than expect it to be empty.
    readContainerSlotChange(message, true);
}

void TProtobufServerMessageTranslator::parseSetInventory(GameserverMessageSetInventory& message)
{
    setCheckedEnum(message, &GameserverMessageSetInventory::set_inventory_position, &INVENTORY_POSITION_IsValid,
                   m_cursor.readUInt8(), "SetInventory.inventory_position");
    readAppearanceInstance(*message.mutable_object(), 0);
}

void TProtobufServerMessageTranslator::parseDeleteInventory(GameserverMessageDeleteInventory& message)
{
    setCheckedEnum(message, &GameserverMessageDeleteInventory::set_inventory_position, &INVENTORY_POSITION_IsValid,
                   m_cursor.readUInt8(), "DeleteInventory.inventory_position");
}

// Appends the pairs to the entry in wire order. Equal keys are not merged: each pair becomes an
// element of its own.
void TProtobufServerMessageTranslator::readKeyValuePairs(InspectObjectInformation& entry)
{
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        KeyValuePair* pPair = entry.add_key_value_pairs();
        pPair->set_key(m_cursor.readStringAsUtf8());
        pPair->set_value(m_cursor.readStringAsUtf8());
    }
}

// Reads a header, the counted items and, when a player is inspected, a closing entry for that
// player. Items and player share the objects list and differ in which fields are set.
void TProtobufServerMessageTranslator::parseInspectionList(GameserverMessageInspectionList& message)
{
    // The raw byte is kept because it steers the layout twice below, whatever the checked setter
    // does with it.
    const quint8 kind = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageInspectionList::set_inspected_kind, &Inspect_IsValid, kind,
                   "InspectionList.inspected_kind");
    setCheckedEnum(message, &GameserverMessageInspectionList::set_window, &InspectWindow_IsValid, m_cursor.readUInt8(),
                   "InspectionList.window");
    message.set_inspected_player_id(m_cursor.readUInt32());
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        InspectObjectInformation* pEntry = message.add_objects();
        // The position byte exists only for a player's items. For other kinds the name comes
        // first, and reading a position would take a byte of it.
        if (kind == InspectedPlayer)
            setCheckedEnum(*pEntry, &InspectObjectInformation::set_inventory_position, &INVENTORY_POSITION_IsValid,
                           m_cursor.readUInt8(), "InspectObjectInformation.inventory_position");
        pEntry->set_name(m_cursor.readStringAsUtf8());
        readAppearanceInstance(*pEntry->mutable_object(), 0);
        // The icon count is per item and sits between the object and the key and value pairs.
        const quint8 iconCount = m_cursor.readUInt8();
        for (quint8 icon = 0; icon < iconCount; ++icon)
            pEntry->add_imbuement_icon_ids(m_cursor.readUInt16());
        readKeyValuePairs(*pEntry);
    }
    if (kind != InspectedPlayer)
        return;
    // The player's entry is not part of the count: a count of 3 yields four entries, the last
    // being the player. It has an outfit where the items have an object, and neither a position
    // nor icons.
    InspectObjectInformation* pPlayer = message.add_objects();
    pPlayer->set_name(m_cursor.readStringAsUtf8());
    readOutfit(*pPlayer->mutable_outfit(), true, true, true);
    readKeyValuePairs(*pPlayer);
}

}  // namespace marok::protocol
