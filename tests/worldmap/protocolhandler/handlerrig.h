#pragma once

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "creatures/creatureprotocolmessagehandler.h"
#include "creatures/creaturestorage.h"
#include "effects/effectstorage.h"
#include "main/fakeclock.h"
#include "mapreference.h"
#include "minimap/minimaptilestorage.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "protocol/servercodec/wirebytes.h"
#include "worldmap/ambientlightstorage.h"
#include "worldmap/worldmapprotocolmessagehandler.h"
#include "worldmap/worldmapstorage.h"
#include "worldmap/worldmapviewport.h"

#include <QtGlobal>

#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace marok::test::worldmap {

// Object types of the synthetic asset kit, by what the field stack makes of them.
constexpr quint32 PEBBLE = 100;        // no flags: an ordinary object
constexpr quint32 FLAGSTONE = 101;     // ground
constexpr quint32 STONE_WALL = 119;    // bottom
constexpr quint32 WAVING_GRASS = 124;  // clip
constexpr quint32 IRON_HELM = 130;     // an ordinary object

// The kit's appearances, loaded once for the whole test program.
std::shared_ptr<marok::appearances::TAppearancesManager> kitAppearances();

// The live minimap, counting what the handler asks of it.
class TCountingTileStorage : public marok::minimap::TMinimapTileStorage
{
public:
    void refreshFieldsMissingFromWorldMap() override
    {
        ++m_refreshCount;
        TMinimapTileStorage::refreshFieldsMissingFromWorldMap();
    }
    void onWorldMapFieldChanged(const marok::worldmap::TWorldMapCoordinate& field) override
    {
        ++m_changedFieldCount;
        m_changedFields.push_back(field);
        TMinimapTileStorage::onWorldMapFieldChanged(field);
    }
    int getRefreshCount() const { return m_refreshCount; }
    int getChangedFieldCount() const { return m_changedFieldCount; }
    // The fields of the changes since the last call, in order.
    std::vector<marok::worldmap::TWorldMapCoordinate> takeChangedFields() { return std::exchange(m_changedFields, {}); }

private:
    int m_refreshCount = 0;
    int m_changedFieldCount = 0;
    std::vector<marok::worldmap::TWorldMapCoordinate> m_changedFields;
};

// The handler with real storages around it, as the session builds them.
struct THandlerRig
{
    THandlerRig();

    std::shared_ptr<marok::test::TFakeClock> pClock = std::make_shared<marok::test::TFakeClock>(5000);
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pStorage;
    std::shared_ptr<marok::worldmap::TAmbientLightStorage> pLight;
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatures;
    std::shared_ptr<marok::effects::TEffectStorage> pEffects;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> pViewport;
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> pCreatureHandler;
    std::shared_ptr<TCountingTileStorage> pTiles;
    std::shared_ptr<marok::worldmap::TWorldmapProtocolMessageHandler> pHandler;

    // Type ids of the stack at the coordinate, CREATURE_TYPE_ID for a creature; empty without a
    // field.
    std::vector<quint32> stackAt(const marok::worldmap::TWorldMapCoordinate& coordinate) const;
    std::size_t fieldCount() const;
};

marok::protobuf::protocol::AppearanceInstance objectInstance(quint32 typeId);
// A creature the server introduces (replacing none) or, with `known`, updates.
marok::protobuf::protocol::AppearanceInstance creatureInstance(quint32 id, const std::string& name, bool known = false);
marok::protobuf::protocol::Coordinate coordinate(quint32 x, quint32 y, quint32 z);

// An area's field list from the cells that hold something, covering `cellCount` cells: every
// other cell is skipped. Cell 0 must be among them: a list cannot begin with a skip.
using TCells = std::map<qint64, std::vector<marok::protobuf::protocol::AppearanceInstance>>;
marok::protobuf::protocol::MapArea areaOf(const TCells& cells, qint64 cellCount);
// One entry per given field list, in order, each followed by its skip count.
marok::protobuf::protocol::MapArea areaOfEntries(
    const std::vector<std::pair<std::vector<marok::protobuf::protocol::AppearanceInstance>, quint32>>& entries);

// The bytes of a creature the server introduces in a map cell: a monster without outfit, icons
// or marks.
TWireBytes& newCreature(TWireBytes& bytes, unsigned id, const QByteArray& name);
// `count` cells of which none holds anything, written as entries that skip as far as they may.
TWireBytes& emptyCells(TWireBytes& bytes, unsigned count);

marok::protobuf::protocol::GameserverMessageFullMap fullMap(const marok::protobuf::protocol::Coordinate& centre,
                                                            const marok::protobuf::protocol::MapArea& area);

}  // namespace marok::test::worldmap
