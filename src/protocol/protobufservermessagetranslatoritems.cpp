// Bodies of the item messages: stash, depot search, loot containers, object names and the
// player's inventory counts.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_depot_search.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/shared_bestiary.pb.h"
#include "protobuf/protocol/shared_forge.pb.h"
#include "protobuf/protocol/shared_objects.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagetranslator_p.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

// Both depot search messages read their object type through this method. It hands the shared
// helper m_appearanceKinds beside the cursor, so the result can rest on that state of the
// translator as well as on the bytes.
void TProtobufServerMessageTranslator::readAppearanceTypeUpgradeable(AppearanceTypeUpgradeable& type)
{
    detail::readTypeAndTier(m_cursor, m_appearanceKinds, type);
}

// An entry takes 6 bytes, a 16-bit type and a 32-bit count. Three entries therefore fill 18 bytes
// between the leading count and the closing slot number, 22 in all.
void TProtobufServerMessageTranslator::parseStash(GameserverMessageStash& message)
{
    const quint16 count = m_cursor.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        AppearanceTypeAndCount* pItem = message.add_items();
        pItem->set_type_id(m_cursor.readUInt16());
        pItem->set_count(m_cursor.readUInt32());
    }
    message.set_remaining_depot_stash_slots(m_cursor.readUInt16());
}

void TProtobufServerMessageTranslator::parseDepotSearchResult(GameserverMessageDepotSearchResult& message)
{
    const quint16 count = m_cursor.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        UpgradeableAppearanceTypeAndCount* pItem = message.add_object_counts();
        readAppearanceTypeUpgradeable(*pItem->mutable_object());
        // The amount has 16 bits here, whereas stash entries use 32, so the two loops can't share
        // one reader.
        pItem->set_count(m_cursor.readUInt16());
    }
}

void TProtobufServerMessageTranslator::parseDepotSearchDetailList(GameserverMessageDepotSearchDetailList& message)
{
    readAppearanceTypeUpgradeable(*message.mutable_object_type());
    // The depot and inbox totals are 32-bit numbers of their own, separate from the byte that
    // gives the length of the object list after them. The loops follow that byte alone, so a total
    // of 1000 can stand beside a list of 255 objects at most. The stash part has no such total.
    message.set_depot_count(m_cursor.readUInt32());
    const quint8 depotCount = m_cursor.readUInt8();
    for (quint8 i = 0; i < depotCount; ++i)
        readAppearanceInstance(*message.add_depot_objects(), 0);
    message.set_inbox_count(m_cursor.readUInt32());
    const quint8 inboxCount = m_cursor.readUInt8();
    for (quint8 i = 0; i < inboxCount; ++i)
        readAppearanceInstance(*message.add_inbox_objects(), 0);
    const quint8 stashCount = m_cursor.readUInt8();
    for (quint8 i = 0; i < stashCount; ++i) {
        AppearanceTypeAndCount* pItem = message.add_stash_objects();
        pItem->set_type_id(m_cursor.readUInt16());
        pItem->set_count(m_cursor.readUInt32());
    }
}

void TProtobufServerMessageTranslator::parseUpdateLootContainers(GameserverMessageUpdateLootContainers& message)
{
    // The fallback flag precedes the count. It is stored even when the list is empty.
    message.set_use_main_backpack_as_fallback(m_cursor.readBool());
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        LootContainerInfo* pContainer = message.add_containers();
        // The category comes first on the wire.
        setCheckedEnum(*pContainer, &LootContainerInfo::set_category, &OBJECT_CATEGORY_IsValid, m_cursor.readUInt8(),
                       "LootContainerInfo.category");
        // With the category byte an entry takes 3 bytes, so this type id must be read even for a
        // category that isn't known.
        pContainer->set_container_type_id(m_cursor.readUInt16());
    }
}

void TProtobufServerMessageTranslator::parseObjectInfo(GameserverMessageObjectInfo& message)
{
    const quint8 count = m_cursor.readUInt8();
    for (quint8 i = 0; i < count; ++i) {
        ObjectInfo* pInfo = message.add_object_names();
        // The identifier is read by the same method as in parsePlayerInventory. Here a name
        // follows it, there a 16-bit count, and the list length has 8 bits here and 16 there.
        readObjectIdentifier(*pInfo->mutable_object());
        pInfo->set_name(m_cursor.readStringAsUtf8());
    }
}

void TProtobufServerMessageTranslator::parsePlayerInventory(GameserverMessagePlayerInventory& message)
{
    const quint16 count = m_cursor.readUInt16();
    for (quint16 i = 0; i < count; ++i) {
        InventoryItemInfo* pItem = message.add_object_counts();
        readObjectIdentifier(*pItem->mutable_object());
        pItem->set_count(m_cursor.readUInt16());
    }
}

}  // namespace marok::protocol
