// Bodies of the cyclopedia map's data and of the cyclopedia's house pages.
#include "protocol/protobufservermessagetranslator.h"

#include "protobuf/protocol/gameserver_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"
#include "protobuf/protocol/shared_houses_teams.pb.h"
#include "protobuf/protocol/world_coordinates.pb.h"
#include "protocol/checkedenum.h"
#include "protocol/protobufservermessagetranslator_p.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using detail::setCoordinate;

namespace {

// The kinds of map data, each filling one member.
enum EMapDataKind : quint8 {
    // The value is the first byte of the map data, and parseCyclopediaMapData branches on it. The
    // numbers are therefore part of the wire format and cannot be renumbered on their own.
    STATIC_MARKER = 0,
    AREA_UNLOCK = 1,
    RAID = 2,
    // Kinds 3 and 4 fill the same imminent raid member. They differ only in whether the leading id
    // is stored as an area or as a subarea.
    IMMINENT_RAID_OF_AREA = 3,
    IMMINENT_RAID_OF_SUBAREA = 4,
    VIEWPOINTS = 5,
    PASSAGE = 6,
    SUBAREA_MONSTERS = 7,
    MONSTER_KNOWLEDGE = 8,
    AREA_DONATIONS = 9,
    PLAYER_AREA = 10,
};

// A house action result carries one more flag only when the action is 1 and the result is 0, so
// these two values are tested together.
constexpr quint8 HOUSE_BID_ACTION = 1;
constexpr quint8 HOUSE_ACTION_SUCCEEDED = 0;

// These are the house states that bring further fields. State 1 has no constant because
// readCyclopediaHouseData reads nothing more for it.
constexpr quint8 HOUSE_AUCTIONED = 0;
constexpr quint8 HOUSE_RENTED = 2;
constexpr quint8 HOUSE_TRANSFER_PENDING = 3;
constexpr quint8 HOUSE_MOVE_OUT_PENDING = 4;

// A fraction on the wire is in hundredths.
constexpr float HUNDREDTHS = 100.0f;

// These sizes describe one entry of a list and go to ensureCountFits together with the count that
// was read. A position counts as 5 bytes. A size must be changed whenever the reads of its entry
// change.
constexpr quint64 COORDINATE_BYTES = 2 + 2 + 1;
constexpr quint64 UNLOCKED_AREA_BYTES = 2 + 1 + 1;
constexpr quint64 VIEWPOINT_BYTES = COORDINATE_BYTES + 1;
// The smallest entry is a subarea id and a race count of zero, 3 bytes in all. The races are left
// out here because each subarea checks its own race count later.
constexpr quint64 MIN_SUBAREA_MONSTERS_BYTES = 2 + 1;
constexpr quint64 MONSTER_RACE_BYTES = 2 + 1 + 1;
constexpr quint64 AREA_DONATION_BYTES = 2 + 1 + 8;
// House id, rentable flag and state make 6 bytes. That is a whole entry for a state without
// further fields, while auctioned or rented houses take more.
constexpr quint64 MIN_HOUSE_BYTES = 4 + 1 + 1;

}  // namespace

// Appends count 16-bit ids to the list, widening each to 32 bits. The caller reads the count,
// because its width differs: two bytes for the lists of an area unlock, one byte for a passage. A
// count of zero leaves the list as it was.
void TProtobufServerMessageTranslator::readIdList16(google::protobuf::RepeatedField<quint32>& ids, quint32 count)
{
    // Two bytes per id, so a count of 300 stands for 600 bytes. The check comes before the first
    // id is added.
    ensureCountFits(count, 2);
    for (quint32 i = 0; i < count; ++i)
        ids.Add(m_cursor.readUInt16());
}

// Reads the kind byte and then the one body that belongs to it. Each read moves the shared cursor
// on, so the order of the statements is the layout on the wire and must not be rearranged.
void TProtobufServerMessageTranslator::parseCyclopediaMapData(GameserverMessageCyclopediaMapData& message)
{
    switch (m_cursor.readUInt8()) {
    case STATIC_MARKER: {
        CyclopediaMapDataStaticMarker* pMarker = message.mutable_cyclopedia_map_data_static_marker();
        setCoordinate(*pMarker->mutable_position(), readCoordinate());
        pMarker->set_icon(m_cursor.readUInt8());
        pMarker->set_description(m_cursor.readStringAsUtf8());
        break;
    }
    case AREA_UNLOCK: {
        CyclopediaMapDataAreaUnlock* pUnlock = message.mutable_cyclopedia_map_data_area_unlock();
        const quint16 areaCount = m_cursor.readUInt16();
        // An area has a fixed size of 4 bytes: id, grade and fraction. Ten areas stand for 40
        // bytes, and the two subarea lists follow after them.
        ensureCountFits(areaCount, UNLOCKED_AREA_BYTES);
        for (quint16 i = 0; i < areaCount; ++i) {
            CyclopediaMapUnlockedArea* pArea = pUnlock->add_cyclopedia_map_unlocked_areas();
            pArea->set_area_id(m_cursor.readUInt16());
            setCheckedEnum(*pArea, &CyclopediaMapUnlockedArea::set_explore_grade, &EXPLORE_GRADE_IsValid,
                           m_cursor.readUInt8(), "CyclopediaMapUnlockedArea.explore_grade");
            // A byte of 75 is stored as 0.75. The value is not capped at 1, so a byte of 130 would
            // give 1.3.
            pArea->set_explored_fraction(static_cast<float>(m_cursor.readUInt8()) / HUNDREDTHS);
        }
        // The count is an argument, so it is read before readIdList16 takes the first id. The
        // explored list must stay ahead of the unlockable one, as both look the same on the wire.
        readIdList16(*pUnlock->mutable_explored_subarea_ids(), m_cursor.readUInt16());
        readIdList16(*pUnlock->mutable_unlockable_subarea_ids(), m_cursor.readUInt16());
        break;
    }
    case RAID: {
        CyclopediaMapDataRaid* pRaid = message.mutable_cyclopedia_map_data_raid();
        setCoordinate(*pRaid->mutable_position(), readCoordinate());
        setCheckedEnum(*pRaid, &CyclopediaMapDataRaid::set_change, &RAID_CHANGE_IsValid, m_cursor.readUInt8(),
                       "CyclopediaMapDataRaid.change");
        break;
    }
    case IMMINENT_RAID_OF_AREA: {
        CyclopediaMapDataImminentRaid* pRaid = message.mutable_cyclopedia_map_data_imminent_raid();
        pRaid->set_area_id(m_cursor.readUInt16());
        pRaid->set_imminent_raid_count(m_cursor.readUInt8());
        break;
    }
    case IMMINENT_RAID_OF_SUBAREA: {
        // Uses the same member as the area kind but sets subarea_id, so a consumer can tell the
        // two apart by which id is set.
        CyclopediaMapDataImminentRaid* pRaid = message.mutable_cyclopedia_map_data_imminent_raid();
        pRaid->set_subarea_id(m_cursor.readUInt16());
        pRaid->set_imminent_raid_count(m_cursor.readUInt8());
        break;
    }
    case VIEWPOINTS: {
        CyclopediaMapDataViewpoints* pViewpoints = message.mutable_cyclopedia_map_data_viewpoints();
        pViewpoints->set_subarea_id(m_cursor.readUInt16());
        // This number is stored for the consumer and does not drive the loop. The number of
        // entries that follow is the separate byte read next.
        pViewpoints->set_viewpoint_count(m_cursor.readUInt8());
        const quint8 count = m_cursor.readUInt8();
        ensureCountFits(count, VIEWPOINT_BYTES);
        for (quint8 i = 0; i < count; ++i) {
            CyclopediaMapDataViewpointFound* pFound = pViewpoints->add_cyclopedia_map_data_viewpoint_founds();
            setCoordinate(*pFound->mutable_position(), readCoordinate());
            setCheckedEnum(*pFound, &CyclopediaMapDataViewpointFound::set_viewpoint_type, &VIEWPOINT_TYPE_IsValid,
                           m_cursor.readUInt8(), "CyclopediaMapDataViewpointFound.viewpoint_type");
        }
        break;
    }
    case PASSAGE: {
        // The passage is appended to a repeated field, although one body of this kind describes a
        // single passage.
        CyclopediaMapDataPassage* pPassage = message.add_cyclopedia_map_data_passages();
        setCoordinate(*pPassage->mutable_position(), readCoordinate());
        // The count is a single byte here, so a passage reaches at most 255 subareas.
        readIdList16(*pPassage->mutable_reachable_subarea_ids(), m_cursor.readUInt8());
        break;
    }
    case SUBAREA_MONSTERS: {
        const quint8 count = m_cursor.readUInt8();
        ensureCountFits(count, MIN_SUBAREA_MONSTERS_BYTES);
        for (quint8 i = 0; i < count; ++i) {
            CyclopediaMapDataSubAreaMonsters* pSubarea = message.add_cyclopedia_map_data_sub_area_monsters();
            pSubarea->set_subarea_id(m_cursor.readUInt16());
            const quint8 raceCount = m_cursor.readUInt8();
            // The check of the outer list counted only the 3 fixed bytes of each subarea, so the
            // races need their own. With 4 bytes per race, 6 races stand for 24 bytes.
            ensureCountFits(raceCount, MONSTER_RACE_BYTES);
            for (quint8 j = 0; j < raceCount; ++j) {
                CyclopediaMapMonsterRace* pRace = pSubarea->add_cyclopedia_map_monster_races();
                pRace->set_race_id(m_cursor.readUInt16());
                pRace->set_is_known(m_cursor.readBool());
                setCheckedEnum(*pRace, &CyclopediaMapMonsterRace::set_occurrence,
                               &MONSTER_OCCURRENCES_IN_VICINITY_IsValid, m_cursor.readUInt8(),
                               "CyclopediaMapMonsterRace.occurrence");
            }
        }
        break;
    }
    // Carries the known flag of one race without a subarea or an occurrence, unlike the race
    // entries of the subarea lists.
    case MONSTER_KNOWLEDGE: {
        CyclopediaMonsterKnowledge* pKnowledge = message.mutable_cyclopedia_monster_knowledge();
        pKnowledge->set_race_id(m_cursor.readUInt16());
        pKnowledge->set_is_known(m_cursor.readBool());
        break;
    }
    case AREA_DONATIONS: {
        CyclopediaMapDataAreaDonations* pDonations = message.mutable_cyclopedia_map_data_area_donations();
        // One threshold is sent ahead of the list and is not repeated in the area entries.
        pDonations->set_donation_threshold(m_cursor.readUInt64());
        const quint8 count = m_cursor.readUInt8();
        // An entry has a fixed 11 bytes: area id, respawn flag and a 64-bit amount. Five areas
        // stand for 55 bytes.
        ensureCountFits(count, AREA_DONATION_BYTES);
        for (quint8 i = 0; i < count; ++i) {
            CyclopediaMapAreaDonation* pDonation = pDonations->add_cyclopedia_map_area_donations();
            pDonation->set_area_id(m_cursor.readUInt16());
            pDonation->set_improved_respawn_active(m_cursor.readBool());
            pDonation->set_donated_gold(m_cursor.readUInt64());
        }
        break;
    }
    case PLAYER_AREA:
        message.mutable_cyclopedia_map_player_area()->set_area_id(m_cursor.readUInt16());
        break;
    // Another kind sets no member and reads nothing beyond the kind byte.
    default:
        break;
    }
}

void TProtobufServerMessageTranslator::parseCyclopediaHouseActionResult(
    GameserverMessageCyclopediaHouseActionResult& message)
{
    message.set_house_id(m_cursor.readUInt32());
    // The raw byte is kept in a local because the condition below compares it with the wire value,
    // independently of what setCheckedEnum stores.
    const quint8 action = m_cursor.readUInt8();
    setCheckedEnum(message, &GameserverMessageCyclopediaHouseActionResult::set_action, &HouseAction_IsValid, action,
                   "CyclopediaHouseActionResult.action");
    const quint8 result = m_cursor.readUInt8();
    // The code is set on success too, where it is 0, so its presence alone does not mean that the
    // action failed.
    message.set_error_code(result);
    // Both conditions are needed, since the flag is on the wire only for a successful bid. For
    // action 1 with result 3 the message ends at the result, and another read would go past its
    // last field.
    if (action == HOUSE_BID_ACTION && result == HOUSE_ACTION_SUCCEEDED)
        message.set_has_been_outbidden(m_cursor.readBool());
}

void TProtobufServerMessageTranslator::parseCyclopediaStaticHouseData(
    GameserverMessageCyclopediaStaticHouseData& message)
{
    message.set_bid_reference_time(m_cursor.readUInt32());
    // Three counts come first, then three limits in the same order: general, house, guildhall. All
    // six are single bytes, so a swapped pair would still parse but end up in the wrong fields.
    message.set_general_count(m_cursor.readUInt8());
    message.set_house_count(m_cursor.readUInt8());
    message.set_guildhall_count(m_cursor.readUInt8());
    message.set_general_limit(m_cursor.readUInt8());
    message.set_house_limit(m_cursor.readUInt8());
    message.set_guildhall_limit(m_cursor.readUInt8());
    // The primary list has a one-byte count and the secondary list a two-byte count, while the ids
    // in both take 4 bytes.
    const quint8 primaryCount = m_cursor.readUInt8();
    ensureCountFits(primaryCount, 4);
    for (quint8 i = 0; i < primaryCount; ++i)
        message.add_primary_house_ids(m_cursor.readUInt32());
    const quint16 secondaryCount = m_cursor.readUInt16();
    ensureCountFits(secondaryCount, 4);
    for (quint16 i = 0; i < secondaryCount; ++i)
        message.add_secondary_house_ids(m_cursor.readUInt32());
}

void TProtobufServerMessageTranslator::parseCyclopediaCurrentHouseData(
    GameserverMessageCyclopediaCurrentHouseData& message)
{
    const quint16 count = m_cursor.readUInt16();
    // The check uses the smallest house, so 100 houses stand for at least 600 bytes. The real
    // length of each depends on its state.
    ensureCountFits(count, MIN_HOUSE_BYTES);
    for (quint16 i = 0; i < count; ++i)
        readCyclopediaHouseData(*message.add_houses());
}

// Reads the id, the rentable flag and the state, then the fields that this state brings. Fields
// that were not sent stay unset, so a consumer should look at the state before reading them.
void TProtobufServerMessageTranslator::readCyclopediaHouseData(HouseData& house)
{
    house.set_house_id(m_cursor.readUInt32());
    house.set_is_rentable(m_cursor.readBool());
    const quint8 state = m_cursor.readUInt8();
    setCheckedEnum(house, &HouseData::set_state, &HOUSE_STATE_IsValid, state, "HouseData.state");
    if (state == HOUSE_AUCTIONED) {
        house.set_highest_bidder_name(m_cursor.readStringAsUtf8());
        house.set_own_limit_set(m_cursor.readBool());
        house.set_bid_disabled_reason(m_cursor.readUInt8());
        // The bid and its end come only with a bidder.
        if (!house.highest_bidder_name().empty()) {
            // The end of the auction precedes the bid. With an empty bidder name neither is on the
            // wire, and both stay unset.
            house.set_auction_end(m_cursor.readUInt32());
            house.set_highest_bid(m_cursor.readUInt64());
        }
        // The own limit depends on its own flag and not on the bidder, so it can be present when
        // nobody has bid yet. It follows the auction end and the bid if those were sent.
        if (house.own_limit_set())
            house.set_own_bid_limit(m_cursor.readUInt64());
        // An auctioned house has no renter, so the renter fields below must not be read for it.
        return;
    }
    // For example, a house in state 1 ends here after its 6 fixed bytes, and the next byte belongs
    // to the following house.
    if (state != HOUSE_RENTED && state != HOUSE_TRANSFER_PENDING && state != HOUSE_MOVE_OUT_PENDING)
        return;
    // The renter block is common to the rented, transfer and move-out states. The fields of the
    // two pending states come after it.
    house.set_renter_name(m_cursor.readStringAsUtf8());
    house.set_paid_until(m_cursor.readUInt32());
    // Kept in a local because it decides twice: on the two reasons right below, and on the cancel
    // reason at the end of a pending transfer or move-out.
    const bool ownHouse = m_cursor.readBool();
    house.set_is_own_house(ownHouse);
    if (ownHouse) {
        house.set_move_out_disabled_reason(m_cursor.readUInt8());
        house.set_transfer_disabled_reason(m_cursor.readUInt8());
    }
    if (state == HOUSE_TRANSFER_PENDING) {
        house.set_transfer_time(m_cursor.readUInt32());
        house.set_new_owner_name(m_cursor.readStringAsUtf8());
        house.set_new_owner_accepted(m_cursor.readBool());
        house.set_transfer_price(m_cursor.readUInt64());
        const bool offeredToMe = m_cursor.readBool();
        house.set_is_offered_to_me(offeredToMe);
        // The two answer reasons are sent only to the player who is offered the house. This flag
        // is separate from ownHouse, and both are tested.
        if (offeredToMe) {
            house.set_accept_transfer_disabled_reason(m_cursor.readUInt8());
            house.set_reject_transfer_disabled_reason(m_cursor.readUInt8());
        }
        // The cancel reason comes last. For an own house that is not offered to the player, it
        // directly follows the false offer flag.
        if (ownHouse)
            house.set_cancel_transfer_disabled_reason(m_cursor.readUInt8());
    } else if (state == HOUSE_MOVE_OUT_PENDING) {
        house.set_move_out_time(m_cursor.readUInt32());
        // A house of someone else in this state ends with the move-out time.
        if (ownHouse)
            house.set_cancel_move_out_disabled_reason(m_cursor.readUInt8());
    }
}

}  // namespace marok::protocol
