// Bodies of the outfit selection and the boss podium configuration.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_vip_outfit_analysers.pb.h"
#include "protobuf/protocol/shared_bosstiary.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"
#include "protobuf/protocol/world_coordinates.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagetranslator_p.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;

namespace {

// The outfit type after which the store offer id follows.
constexpr quint8 STORE_SOLD_OUTFIT = 1;

// The dialog modes that end with a tail of their own.
constexpr quint8 OUTFIT_DIALOG_DEFAULT = 0;
constexpr quint8 OUTFIT_DIALOG_HIRELING = 3;
constexpr quint8 OUTFIT_DIALOG_BOTH_GENDERS = 4;
constexpr quint8 OUTFIT_DIALOG_SHOW_OFF_SOCKET = 5;

// Type id, the length prefix of an empty name and the outfit type. The addons byte and the store
// offer id are left out, as not every entry has them.
constexpr quint64 MIN_AVAILABLE_OUTFIT_BYTES = 2 + 2 + 1;
// An exact size rather than a minimum: each entry is two type ids and nothing else.
constexpr quint64 BOTH_GENDER_OUTFIT_BYTES = 2 + 2;
// A name and an outfit of look type 0 with a zero object type.
constexpr quint64 MIN_PODIUM_SKIN_BYTES = 2 + 4 + 2 + 2;

}  // namespace

// Serves the outfit, mount and summon lists, whose entries differ only in the addons byte between
// name and outfit type. `withAddons` must match the list being read: a wrong flag shifts every
// later read of the message by one byte.
void TProtobufServerMessageTranslator::readAvailableOutfit(AvailableOutfitData& outfit, bool withAddons)
{
    outfit.set_type_id(m_cursor.readUInt16());
    outfit.set_name(m_cursor.readStringAsUtf8());
    if (withAddons)
        outfit.set_addons(m_cursor.readUInt8());
    // Kept as the raw byte, because the wire value decides below whether an offer id follows,
    // whatever the enumeration check makes of it.
    const quint8 outfitType = m_cursor.readUInt8();
    setCheckedEnum(outfit, &AvailableOutfitData::set_outfit_type, &OUTFIT_TYPE_IsValid, outfitType,
                   "AvailableOutfitData.outfit_type");
    // Four more bytes follow for this type alone: a mount with an empty name takes 5 bytes, or 9
    // when its type is 1.
    if (outfitType == STORE_SOLD_OUTFIT)
        outfit.set_store_offer_id(m_cursor.readUInt32());
}

// Closes both messages that use it: the outfit dialog in its socket mode, and the podium
// configuration in every case.
void TProtobufServerMessageTranslator::readShowOffSocketConfiguration(ShowOffSocketConfiguration& configuration)
{
    ShowOffSocketTarget* pTarget = configuration.mutable_target();
    // Only one of the two arguments reads from the cursor, so the order in which they are
    // evaluated does not matter. Two reads in one call would have no fixed order.
    detail::setCoordinate(*pTarget->mutable_coordinate(), readCoordinate());
    // The type id comes before the stack position on the wire.
    pTarget->set_type_id(m_cursor.readUInt16());
    pTarget->set_stack_position(m_cursor.readUInt8());
    configuration.set_show_socket(m_cursor.readBool());
    configuration.set_show_outfit(m_cursor.readBool());
    setCheckedEnum(configuration, &ShowOffSocketConfiguration::set_direction, &CREATURE_DIRECTION_IsValid,
                   m_cursor.readUInt8(), "ShowOffSocketConfiguration.direction");
}

// Reads the current looks, then three counted lists, then the dialog mode and the tail which that
// mode selects. Nothing in the message gives the position of a later part, so each list has to be
// consumed to its last byte before the mode can be found.
void TProtobufServerMessageTranslator::parseOutfit(GameserverMessageOutfit& message)
{
    readOutfit(*message.mutable_current_outfit(), true, true, false);
    // The mount's colours are read and kept whatever its look type.
    Outfit* pMount = message.mutable_current_mount();
    pMount->set_outfit_id(m_cursor.readUInt16());
    readOutfitColor(*pMount->mutable_colors());
    message.set_current_summon_id(m_cursor.readUInt16());

    const quint16 outfitCount = m_cursor.readUInt16();
    // One byte more than for mounts and summons, since these entries carry addons. A count of 100
    // therefore needs at least 600 bytes left, and is checked before any entry is added.
    ensureCountFits(outfitCount, MIN_AVAILABLE_OUTFIT_BYTES + 1);
    for (quint16 i = 0; i < outfitCount; ++i)
        readAvailableOutfit(*message.add_outfits(), true);
    const quint16 mountCount = m_cursor.readUInt16();
    ensureCountFits(mountCount, MIN_AVAILABLE_OUTFIT_BYTES);
    for (quint16 i = 0; i < mountCount; ++i)
        readAvailableOutfit(*message.add_mounts(), false);
    const quint16 summonCount = m_cursor.readUInt16();
    ensureCountFits(summonCount, MIN_AVAILABLE_OUTFIT_BYTES);
    for (quint16 i = 0; i < summonCount; ++i)
        readAvailableOutfit(*message.add_summons(), false);

    // The mode comes before the mounted flag but its tail comes after it, so the byte is held
    // until the flag has been read.
    const quint8 mode = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageOutfit::set_dialog_mode, &OutfitDialogMode_IsValid, mode,
                   "Outfit.dialog_mode");
    message.set_is_mounted(m_cursor.readBool());
    switch (mode) {
    case OUTFIT_DIALOG_DEFAULT:
        message.set_randomize_mount(m_cursor.readBool());
        break;
    case OUTFIT_DIALOG_HIRELING:
        message.set_hireling_id(m_cursor.readUInt32());
        break;
    // Both modes send the list of pairs, and the socket mode appends its configuration. Three
    // pairs take 2 + 3 * 4 = 14 bytes.
    case OUTFIT_DIALOG_BOTH_GENDERS:
    case OUTFIT_DIALOG_SHOW_OFF_SOCKET: {
        const quint16 count = m_cursor.readUInt16();
        ensureCountFits(count, BOTH_GENDER_OUTFIT_BYTES);
        for (quint16 i = 0; i < count; ++i) {
            OutfitForBothGenders* pOutfit = message.add_outfits_for_both_genders();
            pOutfit->set_first_type_id(m_cursor.readUInt16());
            pOutfit->set_second_type_id(m_cursor.readUInt16());
        }
        if (mode == OUTFIT_DIALOG_SHOW_OFF_SOCKET)
            readShowOffSocketConfiguration(*message.mutable_show_off_socket_configuration());
        break;
    }
    // Other modes, such as 1 and 2, have no tail, so the mounted flag is the last thing read for
    // them.
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::parseConfigureBossPodium(GameserverMessageConfigureBossPodium& message)
{
    readOutfit(*message.mutable_outfit(), true, true, true);
    // Two bytes here, while the race id of each skin below takes four.
    message.set_boss_race_id(m_cursor.readUInt16());
    const quint16 skinCount = m_cursor.readUInt16();
    ensureCountFits(skinCount, MIN_PODIUM_SKIN_BYTES);
    for (quint16 i = 0; i < skinCount; ++i) {
        BossPodiumSkin* pSkin = message.add_boss_podium_skins();
        pSkin->set_name(m_cursor.readStringAsUtf8());
        pSkin->set_race_id(m_cursor.readUInt32());
        readOutfit(*pSkin->mutable_outfit(), true, true, true);
    }
    // Read without a condition, even when the skin list is empty; no mode byte announces it as in
    // the outfit dialog.
    readShowOffSocketConfiguration(*message.mutable_show_off_socket_configuration());
}

}  // namespace marok::protocol
