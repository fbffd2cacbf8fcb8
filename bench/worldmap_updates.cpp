// What applying the server's map messages costs: a decoded full map (2016 cells, three objects a
// field, 30 creatures) through handleFullMapMessage, and a right column followed by a left one,
// each beside a bare copy of the same cells' type ids into a std::map from coordinate to a
// vector. Heap allocations are counted by a replaced global operator new.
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

#include <QCoreApplication>

#include "countingallocator.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <vector>

namespace {

namespace protocol = marok::protobuf::protocol;
using marok::appearances::TAppearanceType;
using marok::worldmap::TWorldMapCoordinate;
using marok::worldmap::TWorldMapCuboid;

constexpr quint32 GROUND_ID = 1000;
constexpr quint32 BORDER_ID = 1001;
constexpr quint32 FIRST_OBJECT_ID = 1002;
constexpr int OBJECT_KINDS = 20;
constexpr int CREATURE_COUNT = 30;
const TWorldMapCoordinate CENTRE(100, 100, 7);

// Object types made up for the benchmark: one ground, one border and some plain objects.
class TBenchmarkAppearances : public marok::appearances::TAppearancesManager
{
public:
    TBenchmarkAppearances()
    {
        for (quint32 id = GROUND_ID; id < FIRST_OBJECT_ID + OBJECT_KINDS; ++id) {
            TAppearanceType& type = m_types[TAppearanceType::ID(id)];
            type.m_id = TAppearanceType::ID(id);
            type.m_bank = id == GROUND_ID;
            type.m_waypoints = id == GROUND_ID ? 150 : 0;
            type.m_clip = id == BORDER_ID;
            type.setFrameGroup(marok::appearances::FRAME_GROUP_OBJECT_INITIAL, {});
        }
    }

    const TAppearanceType& getAppearanceType(int, const TAppearanceType::ID& id) const override
    {
        return m_types.at(id);
    }
    bool hasAppearanceType(int category, const TAppearanceType::ID& id) const override
    {
        return category == marok::appearances::APPEARANCE_CATEGORY_OBJECTS && m_types.count(id) > 0;
    }

private:
    std::map<TAppearanceType::ID, TAppearanceType> m_types;
};

struct TMapRig
{
    TMapRig()
    {
        pStorage->setHorizontalMargins(0, 0);
        pStorage->setVerticalMargins(0, 0);
    }

    std::shared_ptr<::shared::IClockService> pClock = std::make_shared<::shared::TClockService>();
    std::shared_ptr<marok::worldmap::TWorldMapStorage> pStorage = std::make_shared<marok::worldmap::TWorldMapStorage>(
        std::make_shared<marok::creatures::TCreatureMovementSpeedCalculator>(), pClock);
    std::shared_ptr<marok::creatures::TCreatureStorage> pCreatures =
        std::make_shared<marok::creatures::TCreatureStorage>();
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory =
        std::make_shared<marok::appearances::TAppearanceInstanceFactory>(std::make_shared<TBenchmarkAppearances>());
    std::shared_ptr<marok::creatures::TCreatureProtocolMessageHandler> pCreatureHandler =
        std::make_shared<marok::creatures::TCreatureProtocolMessageHandler>(pStorage, pCreatures, pFactory, pClock);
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
protocol::MapArea denseArea(int cellCount, int creatures, quint32 firstCreatureId)
{
    protocol::MapArea area;
    auto* pFields = area.mutable_field_data()->mutable_fields();
    const int creatureEvery = creatures > 0 ? cellCount / creatures : cellCount + 1;
    int made = 0;
    for (int cell = 0; cell < cellCount; ++cell) {
        auto* pField = pFields->add_fields();
        pField->add_appearance_instances()->set_type_id(GROUND_ID);
        pField->add_appearance_instances()->set_type_id(BORDER_ID);
        pField->add_appearance_instances()->set_type_id(FIRST_OBJECT_ID + quint32(cell % OBJECT_KINDS));
        if (made < creatures && cell % creatureEvery == 0) {
            auto* pInstance = pField->add_appearance_instances();
            pInstance->set_type_id(97);
            auto* pData = pInstance->MutableExtension(protocol::CreatureData::creature_data);
            pData->set_creature_id(firstCreatureId + quint32(made++));
            pData->set_name("Rat");
            pData->set_creature_type(protocol::CREATURE_TYPE_MONSTER);
        }
    }
    return area;
}

protocol::GameserverMessageFullMap fullMapMessage()
{
    protocol::GameserverMessageFullMap message;
    message.mutable_position()->set_x(quint32(CENTRE.x));
    message.mutable_position()->set_y(quint32(CENTRE.y));
    message.mutable_position()->set_z(quint32(CENTRE.z));
    *message.mutable_area() = denseArea(18 * 14 * 8, CREATURE_COUNT, 0x10000000);
    return message;
}

// The bare copy: each cell's type ids under its coordinate, in the server's cell order.
std::map<TWorldMapCoordinate, std::vector<quint32>> bareCopy(const protocol::MapArea& area,
                                                             const TWorldMapCuboid& cuboid)
{
    std::map<TWorldMapCoordinate, std::vector<quint32>> copy;
    const qint64 width = cuboid.extent.x;
    const qint64 height = cuboid.extent.y;
    const qint64 depth = cuboid.extent.z;
    qint64 cell = 0;
    for (const protocol::MapField& field : area.field_data().fields().fields()) {
        const qint64 z = cuboid.first.z + depth - 1 - (cell / (width * height)) % depth;
        const TWorldMapCoordinate coordinate(qint32(cuboid.first.x + (cell / height) % width + cuboid.first.z - z),
                                             qint32(cuboid.first.y + cell % height + cuboid.first.z - z), qint32(z));
        std::vector<quint32>& ids = copy[coordinate];
        for (const protocol::AppearanceInstance& instance : field.appearance_instances())
            ids.push_back(instance.type_id());
        cell += 1 + qint64(field.skip_count());
    }
    return copy;
}

void report(benchmark::State& state, std::int64_t allocationsBefore, double messagesPerIteration)
{
    const double messages = double(state.iterations()) * messagesPerIteration;
    state.counters["ns_per_message"] = benchmark::Counter(messages / 1e9,
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocations_per_message"] = messages > 0
        ? double(marok::bench::allocationCount() - allocationsBefore) / messages
        : 0.0;
}

void BM_FullMapThroughTheHandler(benchmark::State& state)
{
    TMapRig rig;
    const auto message = fullMapMessage();
    rig.handler.handleFullMapMessage(message);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        rig.handler.handleFullMapMessage(message);
    report(state, allocationsBefore, 1);
}
BENCHMARK(BM_FullMapThroughTheHandler);

void BM_FullMapBareCopy(benchmark::State& state)
{
    const auto message = fullMapMessage();
    const TWorldMapCuboid window = marok::worldmap::getMapWindowCuboid(CENTRE);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareCopy(message.area(), window));
    report(state, allocationsBefore, 1);
}
BENCHMARK(BM_FullMapBareCopy);

// A step east and one back west, so that the window stays where the full map put it.
void BM_ColumnsThroughTheHandler(benchmark::State& state)
{
    TMapRig rig;
    rig.handler.handleFullMapMessage(fullMapMessage());
    protocol::GameserverMessageRightColumn right;
    *right.mutable_area() = denseArea(14 * 8, 0, 0);
    protocol::GameserverMessageLeftColumn left;
    *left.mutable_area() = denseArea(14 * 8, 0, 0);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        rig.handler.handleRightColumnMessage(right);
        rig.handler.handleLeftColumnMessage(left);
    }
    report(state, allocationsBefore, 2);
}
BENCHMARK(BM_ColumnsThroughTheHandler);

void BM_ColumnsBareCopy(benchmark::State& state)
{
    protocol::MapArea column = denseArea(14 * 8, 0, 0);
    const TWorldMapCuboid right = marok::worldmap::getRightColumnCuboid({CENTRE.x + 1, CENTRE.y, CENTRE.z});
    const TWorldMapCuboid left = marok::worldmap::getLeftColumnCuboid(CENTRE);
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bareCopy(column, right));
        benchmark::DoNotOptimize(bareCopy(column, left));
    }
    report(state, allocationsBefore, 2);
}
BENCHMARK(BM_ColumnsBareCopy);

}  // namespace

// The light storage's clock timer needs an application object.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
