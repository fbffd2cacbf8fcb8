/*
 * Builds the surroundings in which the handler tests run and the input they use. The rig's
 * constructor creates the storages, the factory and both handlers around one fake clock, so
 * whatever a handler changes can be read back through the rig. Input comes in two forms:
 * newCreature and emptyCells append raw server bytes to a buffer, while the other builders return
 * protobuf objects that are already decoded. Map content is in both forms a run of cells with skip
 * counts, in which the position of an entry decides the cell it belongs to.
 */
#include "handlerrig.h"

#include "appearances/creatureplaceholderappearanceinstance.h"
#include "creatures/creature.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "kitappearances.h"
#include "worldmap/worldmapfield.h"

#include <algorithm>

namespace marok::test::worldmap {

namespace protocol = marok::protobuf::protocol;

std::shared_ptr<marok::appearances::TAppearancesManager> kitAppearances()
{
    return marok::test::appearances::sharedKitAppearances();
}

namespace {

constexpr unsigned NEW_CREATURE = 97;

}  // namespace

// Writes the creature but does not end its cell: the caller adds further things or closes it with
// emptyField. The 0 before the id says that no known creature is replaced.
TWireBytes& newCreature(TWireBytes& bytes, unsigned id, const QByteArray& name)
{
    bytes.u16(NEW_CREATURE).u32(0).u32(id).u8(1).text(name);
    bytes.u8(100).u8(2);            // health, direction
    bytes.u16(0).u16(0).u16(0);     // no outfit, no object instead, no mount
    bytes.u8(0).u8(0).u16(220);     // light, speed
    bytes.u8(0);                    // no icons
    bytes.u8(0).u8(0).u8(0).u8(1);  // skull, party, guild, type
    // Speech, no PvP frame, inspection, passable. No vocation comes before them, because type 1 is
    // not a player.
    bytes.u8(0).u8(255).u8(0).u8(0);
    return bytes;
}

TWireBytes& emptyCells(TWireBytes& bytes, unsigned count)
{
    while (count > 0) {
        // An entry stands for one empty cell plus those it skips, at most 256 together. For 2000
        // cells this gives seven full entries and one with a skip of 207. The loop condition keeps
        // count - 1 from wrapping below zero.
        const unsigned skip = std::min(count - 1, 255u);
        bytes.emptyField(skip);
        count -= skip + 1;
    }
    return bytes;
}

// Members are initialised in the order the header declares them, not in the order of this list.
// The clock has to stay ahead of the storage, and the creature handler ahead of the world-map
// handler, or a null pointer would be passed on.
THandlerRig::THandlerRig()
    : pStorage(std::make_shared<marok::worldmap::TWorldMapStorage>(
        std::make_shared<marok::creatures::TCreatureMovementSpeedCalculator>(), pClock))
    , pLight(std::make_shared<marok::worldmap::TAmbientLightStorage>(10200))
    , pCreatures(std::make_shared<marok::creatures::TCreatureStorage>())
    , pEffects(std::make_shared<marok::effects::TEffectStorage>(100))
    , pFactory(std::make_shared<marok::appearances::TAppearanceInstanceFactory>(kitAppearances()))
    , pViewport(std::make_shared<marok::worldmap::TWorldMapViewport>())
    , pCreatureHandler(
          std::make_shared<marok::creatures::TCreatureProtocolMessageHandler>(pStorage, pCreatures, pFactory, pClock))
    , pTiles(std::make_shared<TCountingTileStorage>())
    , pHandler(std::make_shared<marok::worldmap::TWorldmapProtocolMessageHandler>(
          pStorage, pLight, pCreatures, pEffects, pFactory, pClock, pViewport, pCreatureHandler))
{
    pStorage->setHorizontalMargins(0, 0);
    pStorage->setVerticalMargins(0, 0);
    pTiles->setWorldMapStorage(pStorage);
    pHandler->setMinimapTileStorage(pTiles);
}

std::vector<quint32> THandlerRig::stackAt(const marok::worldmap::TWorldMapCoordinate& at) const
{
    return stackTypeIds(*pStorage, at);
}

std::size_t THandlerRig::fieldCount() const
{
    return pStorage->getFieldsInVolume(pStorage->getStoredVolume()).size();
}

protocol::AppearanceInstance objectInstance(quint32 typeId)
{
    protocol::AppearanceInstance instance;
    instance.set_type_id(typeId);
    return instance;
}

// A known creature names itself as the one it replaces; for a new one that field stays unset.
protocol::AppearanceInstance creatureInstance(quint32 id, const std::string& name, bool known)
{
    protocol::AppearanceInstance instance;
    instance.set_type_id(known ? 99 : 97);
    auto* pData = instance.MutableExtension(protocol::CreatureData::creature_data);
    pData->set_creature_id(id);
    if (known)
        pData->set_replaced_creature_id(id);
    pData->set_name(name);
    pData->set_creature_type(protocol::CREATURE_TYPE_MONSTER);
    return instance;
}

protocol::Coordinate coordinate(quint32 x, quint32 y, quint32 z)
{
    protocol::Coordinate result;
    result.set_x(x);
    result.set_y(y);
    result.set_z(z);
    return result;
}

// The map is sorted by cell, so each skip is the gap to the next key, or to cellCount for the
// last. Cells 0 and 14 of 2016 get skips of 13 and 2001; neighbouring cells get none.
protocol::MapArea areaOf(const TCells& cells, qint64 cellCount)
{
    protocol::MapArea area;
    auto* pFields = area.mutable_field_data()->mutable_fields();
    for (auto it = cells.begin(); it != cells.end(); ++it) {
        auto* pField = pFields->add_fields();
        for (const auto& instance : it->second)
            *pField->add_appearance_instances() = instance;
        const auto next = std::next(it);
        const qint64 nextCell = next == cells.end() ? cellCount : next->first;
        if (nextCell - it->first > 1)
            pField->set_skip_count(quint32(nextCell - it->first - 1));
    }
    return area;
}

// Takes the skip counts as given and does not check them against any cell count, so a test decides
// itself how much of the area its list covers.
protocol::MapArea areaOfEntries(
    const std::vector<std::pair<std::vector<protocol::AppearanceInstance>, quint32>>& entries)
{
    protocol::MapArea area;
    auto* pFields = area.mutable_field_data()->mutable_fields();
    for (const auto& entry : entries) {
        auto* pField = pFields->add_fields();
        for (const auto& instance : entry.first)
            *pField->add_appearance_instances() = instance;
        if (entry.second)
            pField->set_skip_count(entry.second);
    }
    return area;
}

protocol::GameserverMessageFullMap fullMap(const protocol::Coordinate& centre, const protocol::MapArea& area)
{
    protocol::GameserverMessageFullMap message;
    *message.mutable_position() = centre;
    *message.mutable_area() = area;
    return message;
}

}  // namespace marok::test::worldmap
