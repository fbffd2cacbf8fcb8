/*
 * Builds the input and the surroundings for timing map messages without a server. The type ids
 * that denseArea writes into a message are the ones TBenchmarkAppearances knows, and the rig's
 * factory looks them up there when the handler turns the message into fields. A benchmark makes a
 * TMapRig, passes fullMapMessage to its handler and then reads the result from the rig's storages;
 * column messages can follow, with areas from denseArea. CENTRE ties both sides together, as the
 * message's position and as the point around which benchmarks work out their windows.
 */
#pragma once

// A world map filled the way the server fills it, for the benchmarks of what map messages cost:
// made-up object types, the handler with real storages around it, and a dense decoded full map.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "creatures/creaturemovementspeedcalculator.h"
#include "creatures/creatureprotocolmessagehandler.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "shared/clock/clockservice.h"
#include "shared/geometry/worldmapcuboid.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <map>
#include <memory>

namespace marok::bench {

namespace protocol = marok::protobuf::protocol;
using marok::appearances::TAppearanceType;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

// The ids follow each other without a gap because the constructor below fills one range, 1000 to
// 1021. An id moved out of that range would become an unknown type.
constexpr quint32 GROUND_ID = 1000;
constexpr quint32 BORDER_ID = 1001;
constexpr quint32 FIRST_OBJECT_ID = 1002;
constexpr int OBJECT_KINDS = 20;
constexpr int CREATURE_COUNT = 30;
inline const TWorldMapCoordinate CENTRE(100, 100, 7);

// Object types made up for the benchmark: one ground, one border and some plain objects.
class TBenchmarkAppearances : public marok::appearances::TAppearancesManager
{
public:
    // Drawable types show the dummy sprite; the others have no sprite at all.
    explicit TBenchmarkAppearances(bool drawable = false)
    {
        // Only the ground is a bank with waypoints and only the border is a clip; the 20 objects
        // after them keep these flags off.
        for (quint32 id = GROUND_ID; id < FIRST_OBJECT_ID + OBJECT_KINDS; ++id) {
            TAppearanceType& type = m_types[TAppearanceType::ID(id)];
            type.m_id = TAppearanceType::ID(id);
            type.m_bank = id == GROUND_ID;
            type.m_waypoints = id == GROUND_ID ? 150 : 0;
            type.m_clip = id == BORDER_ID;
            // The frame group is set in both cases, so a type that cannot be drawn still has one,
            // with empty sprite info.
            type.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL,
                               drawable ? marok::appearances::dummySpriteInfo() : marok::appearances::TSpriteInfo{});
        }
    }

    const TAppearanceType& getAppearanceType(int, const TAppearanceType::ID& id) const override
    {
        // The category is ignored, and at() throws std::out_of_range for an unknown id such as the
        // 97 of the creature entries, so ask hasAppearanceType first.
        return m_types.at(id);
    }
    bool hasAppearanceType(int category, const TAppearanceType::ID& id) const override
    {
        return category == marok::appearances::APPEARANCE_CATEGORY_OBJECTS && m_types.count(id) > 0;
    }

private:
    // Filled only in the constructor. Map nodes do not move, so the references handed out stay
    // valid as long as this object lives.
    std::map<TAppearanceType::ID, TAppearanceType> m_types;
};

// Members are built in the order of their declaration, and later ones take the earlier pointers:
// the clock goes into the storage, and both go into the creature handler. Moving a member above
// one it uses would hand over a pointer that is not yet built.
struct TMapRig
{
    // Without known types the rig stands for a session whose appearances are not loaded.
    explicit TMapRig(bool drawableTypes = false, bool knownTypes = true)
        : pFactory(std::make_shared<marok::appearances::TAppearanceInstanceFactory>(
            knownTypes ? std::make_shared<TBenchmarkAppearances>(drawableTypes)
                       : std::make_shared<marok::appearances::TAppearancesManager>()))
    {
        // Runs once all members exist but before a caller can send a message, so the first map
        // already meets zero margins.
        pStorage->setHorizontalMargins(0, 0);
        pStorage->setVerticalMargins(0, 0);
    }

    std::shared_ptr<::shared::IClockService> pClock = std::make_shared<::shared::TClockService>();
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pStorage = std::make_shared<marok::worldmap::TWorldMapStorage>(
        std::make_shared<marok::creatures::TCreatureMovementSpeedCalculator>(), pClock);
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatures =
        std::make_shared<marok::creatures::TCreatureStorage>();
    // Set by the constructor's initialiser list, yet built at this place in the order, in time for
    // the creature handler below.
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> pCreatureHandler =
        std::make_shared<marok::creatures::TCreatureProtocolMessageHandler>(pStorage, pCreatures, pFactory, pClock);
    // The light storage, the effect storage and the viewport have no member of their own in the
    // rig; benchmarks reach the first two through the handler's getters. This viewport is not the
    // one TFrameBench centres, which is its own.
    marok::worldmap::TWorldmapProtocolMessageHandler handler{
        pStorage,
        std::make_shared<marok::worldmap::TAmbientLightStorage>(10200),
        pCreatures,
        std::make_shared<marok::effects::TEffectStorage>(100),
        pFactory,
        pClock,
        std::make_shared<marok::worldmap::TWorldMapViewport>(),
        pCreatureHandler};
};

// Every cell a field of ground, border and one object; every cellCount / 30th also a creature.
inline protocol::MapArea denseArea(int cellCount, int creatures, quint32 firstCreatureId)
{
    protocol::MapArea area;
    auto* pFields = area.mutable_field_data()->mutable_fields();
    // 2016 cells and 30 creatures give a spacing of 67, so creatures stand in cells 0, 67 and so
    // on up to 1943. The quotient is used as a divisor, so creatures must not exceed cellCount;
    // zero creatures take the other branch and avoid a division by zero.
    const int creatureEvery = creatures > 0 ? cellCount / creatures : cellCount + 1;
    int made = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        // No skip count is set, so it stays zero and each entry stands for exactly one cell.
        auto* pField = pFields->add_fields();
        pField->add_appearance_instances()->set_type_id(GROUND_ID);
        pField->add_appearance_instances()->set_type_id(BORDER_ID);
        // The kinds repeat every 20 cells: cell 19 gets 1021 and cell 20 gets 1002 again, which
        // stays within the known types.
        pField->add_appearance_instances()->set_type_id(FIRST_OBJECT_ID + quint32(cell % OBJECT_KINDS));
        // The count is checked as well because the division rounds down: cell 2010 is also a
        // multiple of 67 and would get a 31st creature.
        if (made < creatures && cell % creatureEvery == 0) {
            auto* pInstance = pField->add_appearance_instances();
            pInstance->set_type_id(97);
            auto* pData = pInstance->MutableExtension(protocol::CreatureData::creature_data);
            // The counter gives consecutive ids and advances only here, once per creature.
            pData->set_creature_id(firstCreatureId + quint32(made++));
            pData->set_name("Rat");
            pData->set_creature_type(protocol::CREATURE_TYPE_MONSTER);
        }
    }
    return area;
}

// The area has one entry for each cell of the 18 x 14 x 8 window, so its size must change together
// with the window. Creature ids are the same in each message made here.
inline protocol::GameserverMessageFullMap fullMapMessage()
{
    protocol::GameserverMessageFullMap message;
    message.mutable_position()->set_x(quint32(CENTRE.x));
    message.mutable_position()->set_y(quint32(CENTRE.y));
    message.mutable_position()->set_z(quint32(CENTRE.z));
    *message.mutable_area() = denseArea(18 * 14 * 8, CREATURE_COUNT, 0x10000000);
    return message;
}

}  // namespace marok::bench
