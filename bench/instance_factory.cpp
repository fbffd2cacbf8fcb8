// What the factory costs: createFromProtocol and release of a full map view of instances
// (about 4,000 kit objects: 18 x 14 fields on 8 floors, two objects each on half of them)
// against constructing the same classes directly, without type lookup or tracker. Heap
// allocations are counted by a replaced global operator new.
#include "countingallocator.h"
#include "kitappearances.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "assets/catalogdocument.h"
#include "assets/contentcatalog.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "shared/compression/containerunpacker.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <vector>

namespace {

using marok::appearances::TAppearanceType;
namespace protocol = marok::protobuf::protocol;

// Both benchmarks turn one list of protocol messages into appearance instances and drop them again
// in every iteration. One hands the messages to the factory, the other picks the class itself from
// the type id, so the gap between them is the price of the factory's own work. The kit, the
// message list and the result vector are made before the allocation count is read, which keeps
// setup out of the figures. A shared helper then turns the totals into numbers per object.
constexpr int VIEW_WIDTH = 18;
constexpr int VIEW_HEIGHT = 14;
constexpr int VIEW_FLOORS = 8;
// Ground, a stack of pelts and a plain pebble from the small kit.
constexpr quint32 GROUND = 101;
constexpr quint32 PELTS = 140;
constexpr quint32 PEBBLE = 100;

std::shared_ptr<marok::appearances::TAppearancesManager> kitManager()
{
    return marok::bench::kitAppearancesManager();
}

struct TViewObject
{
    marok::worldmap::TWorldMapCoordinate coordinate;
    protocol::AppearanceInstance message;
};

// Puts a field's ground before its top object. The 18 x 14 x 8 fields give 2016 grounds, and those
// with an even x + y add 1008 top objects, so the list has 3024 entries. Nothing here is random,
// so the two benchmarks can build their own lists and still work on equal input.
std::vector<TViewObject> mapView()
{
    std::vector<TViewObject> objects;
    for (int z = 0; z < VIEW_FLOORS; ++z) {
        for (int y = 0; y < VIEW_HEIGHT; ++y) {
            for (int x = 0; x < VIEW_WIDTH; ++x) {
                const marok::worldmap::TWorldMapCoordinate coordinate(1000 + x, 1000 + y, z);
                TViewObject ground{coordinate, {}};
                ground.message.set_type_id(GROUND);
                objects.push_back(ground);
                if ((x + y) % 2 != 0)
                    continue;
                TViewObject top{coordinate, {}};
                // Adding z swaps the two kinds from floor to floor: the field at x = 0, y = 0
                // holds pelts on floor 0 and a pebble on floor 1.
                top.message.set_type_id((x + z) % 2 == 0 ? PELTS : PEBBLE);
                // The count runs from 1 at x = 0 to 18 at x = 17, so it fits the quint8 that the
                // direct construction casts it to.
                if (top.message.type_id() == PELTS)
                    top.message.MutableExtension(protocol::CumulativeObject::cumulative_object)->set_count(1 + x);
                objects.push_back(top);
            }
        }
    }
    return objects;
}

// Call this after the timing loop, when the iteration count is final. Ten iterations over 3024
// objects with 60,480 allocations in between would report 2 per object. Whatever was allocated
// since allocationsBefore was read is charged to the objects, and a run without iterations reports
// 0 instead of dividing by zero.
void reportPerObject(benchmark::State& state, std::int64_t allocationsBefore, std::size_t objectsPerIteration)
{
    const auto objects = state.iterations() * std::int64_t(objectsPerIteration);
    state.SetItemsProcessed(objects);
    state.counters["allocations_per_object"] = objects > 0
        ? double(marok::bench::allocationCount() - allocationsBefore) / double(objects)
        : 0.0;
}

void BM_CreateFromProtocolAndRelease(benchmark::State& state)
{
    const marok::appearances::TAppearanceInstanceFactory factory(kitManager());
    const auto objects = mapView();
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> instances;
    // With room for the whole list, and clear() keeping the capacity, push_back never grows the
    // vector, so its storage does not show up in the allocation count.
    instances.reserve(objects.size());
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const TViewObject& object : objects)
            instances.push_back(factory.createFromProtocol(object.message, object.coordinate, 0));
        benchmark::DoNotOptimize(instances.data());
        // Releasing is part of the measured work, so it stays inside the loop. It also empties the
        // vector, which would otherwise outgrow its reserved space in the next pass.
        instances.clear();
    }
    reportPerObject(state, allocationsBefore, objects.size());
}

void BM_ConstructDirectlyAndRelease(benchmark::State& state)
{
    const auto pManager = kitManager();
    // The types are looked up once, outside the loop, to keep lookups out of the baseline;
    // pManager keeps the manager behind them alive.
    const TAppearanceType& ground = pManager->getAppearanceType(0, GROUND);
    const TAppearanceType& pelts = pManager->getAppearanceType(0, PELTS);
    const TAppearanceType& pebble = pManager->getAppearanceType(0, PEBBLE);
    const auto objects = mapView();
    std::vector<std::shared_ptr<marok::appearances::TAppearanceInstance>> instances;
    instances.reserve(objects.size());
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        for (const TViewObject& object : objects) {
            // This choice must follow the ids that mapView() hands out: whatever is neither pelts
            // nor ground is built as a pebble, so a new id there needs its own case here.
            const quint32 id = object.message.type_id();
            if (id == PELTS)
                instances.push_back(std::make_shared<marok::appearances::TCumulativeObjectAppearanceInstance>(
                    pelts, quint8(object.message.GetExtension(protocol::CumulativeObject::cumulative_object).count()),
                    marok::appearances::TAnimationInfo{}));
            else
                instances.push_back(std::make_shared<marok::appearances::TPatternObjectAppearanceInstance>(
                    id == GROUND ? ground : pebble, object.coordinate, marok::appearances::TAnimationInfo{}));
        }
        benchmark::DoNotOptimize(instances.data());
        instances.clear();
    }
    reportPerObject(state, allocationsBefore, objects.size());
}

BENCHMARK(BM_CreateFromProtocolAndRelease)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConstructDirectlyAndRelease)->Unit(benchmark::kMillisecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT()
