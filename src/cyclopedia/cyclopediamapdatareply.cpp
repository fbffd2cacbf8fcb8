/*
 * Takes a map data message apart and passes its parts to the map storage. applyCyclopediaMapData
 * picks the parts that are present and hands most of them to a helper, which converts the protocol
 * values and calls the storage. Area, subarea and race ids are narrowed to 16 bits on the way.
 * Parts are applied one after another, so an exception from a later part leaves the earlier ones
 * stored and skips the rest.
 */
#include "cyclopedia/cyclopediamapdatareply.h"

#include "cyclopedia/cyclopediamapstorage.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/shared_cyclopedia_map.pb.h"

#include <stdexcept>

namespace marok::cyclopedia {

namespace {

namespace proto = marok::protobuf::protocol;

// Used for explore grades and viewpoint types, where an unknown value rejects the part. Raid
// changes and monster occurrences are handled more leniently: the first are ignored, the second
// become 0.
[[noreturn]] void throwUnhandledCyclopediaMapEnum()
{
    throw std::runtime_error("unhandled enum value");
}

worldmap::TWorldMapCoordinate cyclopediaMapCoordinateOf(const proto::Coordinate& coordinate)
{
    return worldmap::TWorldMapCoordinate(std::int32_t(coordinate.x()), std::int32_t(coordinate.y()),
                                         std::int32_t(coordinate.z()));
}

// Gathers all three collections before the single storage call, so an invalid grade throws while
// the stored exploration data is still untouched.
void applyAreaUnlock(TCyclopediaMapStorage& storage, const proto::CyclopediaMapDataAreaUnlock& unlock)
{
    std::map<std::uint16_t, TAreaExploreState> states;
    for (const proto::CyclopediaMapUnlockedArea& area : unlock.cyclopedia_map_unlocked_areas()) {
        if (!proto::EXPLORE_GRADE_IsValid(area.explore_grade()))
            throwUnhandledCyclopediaMapEnum();
        // emplace does not overwrite: if an area id occurs twice, the first entry stays.
        states.emplace(std::uint16_t(area.area_id()),
                       TAreaExploreState{area.explore_grade(), area.explored_fraction()});
    }
    // Sets are used here, so an id sent twice counts once.
    std::set<std::uint16_t> explored;
    for (const std::uint32_t id : unlock.explored_subarea_ids())
        explored.insert(std::uint16_t(id));
    std::set<std::uint16_t> unlockable;
    for (const std::uint32_t id : unlock.unlockable_subarea_ids())
        unlockable.insert(std::uint16_t(id));
    storage.setAreaExplorationData(states, explored, unlockable);
}

void applyRaid(TCyclopediaMapStorage& storage, const proto::CyclopediaMapDataRaid& raid)
{
    const worldmap::TWorldMapCoordinate coordinate = cyclopediaMapCoordinateOf(raid.position());
    // A change that is neither add nor remove passes through without effect.
    if (raid.change() == proto::RAID_CHANGE_ADD)
        storage.addActiveRaid(coordinate);
    else if (raid.change() == proto::RAID_CHANGE_REMOVE)
        storage.removeActiveRaid(coordinate);
}

void applyImminentRaid(TCyclopediaMapStorage& storage, const proto::CyclopediaMapDataImminentRaid& raid)
{
    const std::uint8_t level = std::uint8_t(raid.imminent_raid_count());
    // The subarea has precedence: if it is present, the count goes to that subarea and the area id
    // is not looked at. The area is used when no subarea is given.
    if (raid.has_subarea_id())
        storage.setImminentRaidCount(EImminentRaidScope::SubArea, std::uint16_t(raid.subarea_id()), level);
    else
        storage.setImminentRaidCount(EImminentRaidScope::Area, std::uint16_t(raid.area_id()), level);
}

// Replaces nothing until all found viewpoints have been checked, because an unknown type throws
// before setViewpoints is reached. The count comes from its own field and not from the length of
// the list.
void applyViewpoints(TCyclopediaMapStorage& storage, const proto::CyclopediaMapDataViewpoints& part)
{
    std::vector<TViewpoint> viewpoints;
    for (const proto::CyclopediaMapDataViewpointFound& found : part.cyclopedia_map_data_viewpoint_founds()) {
        if (!proto::VIEWPOINT_TYPE_IsValid(found.viewpoint_type()))
            throwUnhandledCyclopediaMapEnum();
        viewpoints.push_back(TViewpoint{cyclopediaMapCoordinateOf(found.position()), found.viewpoint_type()});
    }
    // The count travels in 8 bits.
    storage.setViewpoints(std::uint16_t(part.subarea_id()), std::uint8_t(part.viewpoint_count()), viewpoints);
}

void applyPassage(TCyclopediaMapStorage& storage, const proto::CyclopediaMapDataPassage& passage)
{
    // A vector keeps the ids in message order, duplicates included, unlike the sets in
    // applyAreaUnlock.
    std::vector<std::uint16_t> subAreaIds;
    for (const std::uint32_t id : passage.reachable_subarea_ids())
        subAreaIds.push_back(std::uint16_t(id));
    storage.addPassage(cyclopediaMapCoordinateOf(passage.position()), subAreaIds);
}

// Serves two purposes: it records for each race whether it is known, and it gathers the
// occurrences of the subarea.
void applySubAreaMonsters(TCyclopediaMapStorage& storage, const proto::CyclopediaMapDataSubAreaMonsters& monsters)
{
    std::vector<TCreatureOccurrence> occurrences;
    for (const proto::CyclopediaMapMonsterRace& race : monsters.cyclopedia_map_monster_races()) {
        storage.setMonsterKnowledge(std::uint16_t(race.race_id()), race.is_known());
        // An occurrence outside the enum becomes 0 instead of throwing, so the race still appears
        // in the list and the remaining races are processed.
        const int occurrence = proto::MONSTER_OCCURRENCES_IN_VICINITY_IsValid(race.occurrence()) ? race.occurrence()
                                                                                                 : 0;
        occurrences.push_back(TCreatureOccurrence{std::uint16_t(race.race_id()), occurrence});
    }
    // Called once with the complete list, also when the message names no races for the subarea.
    storage.setSubAreaCreatureOccurrences(std::uint16_t(monsters.subarea_id()), occurrences);
}

// Passes the threshold and the donations in one call. As with the explore states, the first entry
// wins if an area id is repeated.
void applyDonations(TCyclopediaMapStorage& storage, const proto::CyclopediaMapDataAreaDonations& part)
{
    std::map<std::uint16_t, TAreaDonation> donations;
    for (const proto::CyclopediaMapAreaDonation& donation : part.cyclopedia_map_area_donations())
        donations.emplace(std::uint16_t(donation.area_id()),
                          TAreaDonation{donation.improved_respawn_active(), donation.donated_gold()});
    storage.setAreaDonations(part.donation_threshold(), donations);
}

}  // namespace

void applyCyclopediaMapData(TCyclopediaMapStorage& storage, const proto::GameserverMessageCyclopediaMapData& message)
{
    // These three parts exclude one another: with an area unlock present, a raid or an imminent
    // raid in the same message is not applied.
    if (message.has_cyclopedia_map_data_area_unlock())
        applyAreaUnlock(storage, message.cyclopedia_map_data_area_unlock());
    else if (message.has_cyclopedia_map_data_raid())
        applyRaid(storage, message.cyclopedia_map_data_raid());
    else if (message.has_cyclopedia_map_data_imminent_raid())
        applyImminentRaid(storage, message.cyclopedia_map_data_imminent_raid());

    // From here on the parts are independent, and one message may carry several of them, with or
    // without one of the three above.
    if (message.has_cyclopedia_map_data_viewpoints())
        applyViewpoints(storage, message.cyclopedia_map_data_viewpoints());
    for (const proto::CyclopediaMapDataPassage& passage : message.cyclopedia_map_data_passages())
        applyPassage(storage, passage);
    for (const proto::CyclopediaMapDataSubAreaMonsters& monsters : message.cyclopedia_map_data_sub_area_monsters())
        applySubAreaMonsters(storage, monsters);
    // Runs after the subarea monsters, so if both mention the same race, this call is the later
    // one.
    if (message.has_cyclopedia_monster_knowledge())
        storage.setMonsterKnowledge(std::uint16_t(message.cyclopedia_monster_knowledge().race_id()),
                                    message.cyclopedia_monster_knowledge().is_known());
    if (message.has_cyclopedia_map_data_area_donations())
        applyDonations(storage, message.cyclopedia_map_data_area_donations());
    if (message.has_cyclopedia_map_player_area())
        storage.setPlayerArea(std::uint16_t(message.cyclopedia_map_player_area().area_id()));
}

}  // namespace marok::cyclopedia
