// What the creature HUDs cost per frame: the overlay's update over 50 creatures standing still in
// the visible window (their items made once, before counting), beside the bare provider call that
// lists the same records. The update is meant to emit no property signal, move no item and
// allocate nothing beyond what listing the records allocates.
#include "worldmaprig.h"

#include "config/clientoptions.h"
#include "game/creaturehudrenderprovider.h"
#include "gamewindow/mapwindow/creaturehudcontroller.h"
#include "gamewindow/mapwindow/creaturehudoverlaycontroller.h"
#include "gamewindow/mapwindow/creaturehudqmlrenderinfo.h"
#include "qmlcomponents/registerqmltypes.h"
#include "renderer/worldmapcamera.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>

#include "countingallocator.h"

#include "guibenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace marok::bench;

// A rig builds a small world from one map message, shows it in an offscreen window and waits until
// the creatures have their HUD items; both benchmarks then time their call on such a finished rig.
// The creature ids form an unbroken range, and the message, the wait and the spies rely on it. The
// update benchmark sets up its signal spies and remembered positions before the loop and reads
// them afterwards, so that the checking adds no work of its own to a still frame.
constexpr int HUD_CREATURES = 50;
constexpr quint32 FIRST_CREATURE_ID = 0x40000000;

// Ground on every field of the centre's floor, a creature on 50 fields of the visible window;
// the floors above are empty.
protocol::GameserverMessageFullMap crowdMessage()
{
    protocol::GameserverMessageFullMap message;
    message.mutable_position()->set_x(quint32(CENTRE.x));
    message.mutable_position()->set_y(quint32(CENTRE.y));
    message.mutable_position()->set_z(quint32(CENTRE.z));
    auto* pFields = message.mutable_area()->mutable_field_data()->mutable_fields();
    int made = 0;
    // An entry carries no coordinate, just its place in the list, so the empty fields have to be
    // added as well. Of the 2016 entries the first 252 get ground.
    for (int cell = 0; cell < 18 * 14 * 8; ++cell) {
        auto* pField = pFields->add_fields();
        if (cell >= 18 * 14)
            continue;
        pField->add_appearance_instances()->set_type_id(GROUND_ID);
        // The cells run down a column before moving to the next: cell 16 is column 1, row 2, where
        // the first creature stands.
        const int column = cell / 14;
        const int row = cell % 14;
        const bool inWindow = column >= 1 && column <= 15 && row >= 1 && row <= 11;
        // The window test leaves 15 x 11 = 165 fields and the diagonal pattern 55 of them, enough
        // for the 50 creatures; the last one lands on column 14, row 4. With fewer than 50 matches
        // the rig would wait in vain and abort.
        if (inWindow && made < HUD_CREATURES && (column + row) % 3 == 0) {
            auto* pInstance = pField->add_appearance_instances();
            pInstance->set_type_id(97);
            auto* pData = pInstance->MutableExtension(protocol::CreatureData::creature_data);
            pData->set_creature_id(FIRST_CREATURE_ID + quint32(made++));
            pData->set_name("Rat");
            pData->set_creature_type(protocol::CREATURE_TYPE_MONSTER);
        }
    }
    return message;
}

// The member order matters: the provider is built from the map and the viewport, so they come
// first. Destruction runs the other way, dropping the overlay before the window that holds its
// parent item, and the window before the engine.
struct THUDRig
{
    THUDRig()
    {
        marok::qmlcomponents::initQmlComponentsResources();
        // The offscreen platform has no OpenGL.
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // Held by pointer so that it can be made here, after the backend is chosen; a plain member
        // would exist before the constructor's body starts.
        pWindow = std::make_unique<QQuickWindow>();
        map.handler.handleFullMapMessage(crowdMessage());
        pViewport->setCenterField(CENTRE);
        // The camera copies its corner from the viewport, so the centre field must be set first.
        pCamera->setTopLeftSubfieldCoordinate(pViewport->getTopLeftSubfieldCoordinate());
        // Asynchronous item creation on this engine is advanced by the window's controller, which
        // is one reason why the wait below has to process events.
        engine.setIncubationController(pWindow->incubationController());
        pWindow->resize(480, 352);
        pWindow->show();
        // The content item owns this item, so pParent is a plain pointer that must not be deleted.
        // An item made in C++ has no QML context of its own; the next line gives it one, through
        // which the engine can be found.
        pParent = new QQuickItem(pWindow->contentItem());
        QQmlEngine::setContextForObject(pParent, engine.rootContext());
        overlay = std::make_unique<marok::worldmap::TCreatureHUDOverlayController>(pParent);
        overlay->setSources(pProvider, pViewport, pCamera);
        // Every item made and placed before anything is counted.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 20000) {
            overlay->update();
            QCoreApplication::processEvents();
            int shown = 0;
            // A creature may have no controller yet, or a controller whose item is still being
            // made; neither counts as shown.
            for (quint32 id = FIRST_CREATURE_ID; id < FIRST_CREATURE_ID + HUD_CREATURES; ++id)
                if (auto pController = overlay->controllerOf(id))
                    shown += pController->item() != nullptr ? 1 : 0;
            if (shown == HUD_CREATURES)
                return;
        }
        // Going on without all items would count their creation as update cost, and the update
        // benchmark uses item() without a null check.
        std::fprintf(stderr, "the HUD items were not made in time\n");
        std::abort();
    }

    TMapRig map;
    std::shared_ptr<marok::worldmap::TWorldMapViewport> pViewport =
        std::make_shared<marok::worldmap::TWorldMapViewport>();
    std::shared_ptr<marok::renderer::TWorldMapCamera> pCamera = std::make_shared<marok::renderer::TWorldMapCamera>();
    std::shared_ptr<marok::worldmap::TCreatureHUDRenderProvider> pProvider =
        std::make_shared<marok::worldmap::TCreatureHUDRenderProvider>(
            map.pStorage, map.pCreatures, pViewport, nullptr, nullptr,
            std::make_shared<marok::config::TClientOptions>());
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> pWindow;
    QQuickItem* pParent = nullptr;
    std::unique_ptr<marok::worldmap::TCreatureHUDOverlayController> overlay;
};

void BM_CreatureHUDOverlayUpdateOfStillCreatures(benchmark::State& state)
{
    THUDRig rig;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    std::vector<std::pair<QQuickItem*, QPointF>> places;
    for (quint32 id = FIRST_CREATURE_ID; id < FIRST_CREATURE_ID + HUD_CREATURES; ++id) {
        const auto pController = rig.overlay->controllerOf(id);
        places.emplace_back(pController->item(), pController->item()->position());
        const QMetaObject* pMeta = pController->qmlRenderInfo()->metaObject();
        // Starting at methodOffset() leaves out inherited signals such as QObject's destroyed and
        // objectNameChanged, so the spies watch just what the render info's own class declares. A
        // spy stores what it catches, so an emitted signal would raise the allocation count too.
        for (int index = pMeta->methodOffset(); index < pMeta->methodCount(); ++index)
            if (pMeta->method(index).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(pController->qmlRenderInfo(), pMeta->method(index)));
    }
    // What listing the records allocates by itself (the storage's lookups and the record vector).
    constexpr int LISTINGS = 10;
    // Measured on the same rig and averaged over ten calls, to be subtracted from the cost of an
    // update below.
    const std::int64_t beforeListings = allocationCount();
    for (int listing = 0; listing < LISTINGS; ++listing)
        benchmark::DoNotOptimize(rig.pProvider->getCreatureHUDRenderInfos());
    const double listingAllocations = double(allocationCount() - beforeListings) / LISTINGS;

    const std::int64_t allocationsBefore = allocationCount();
    for (auto _ : state)
        rig.overlay->update();
    reportPerFrame(state, allocationsBefore);
    // Reads the counter allocations_per_frame, so it has to follow reportPerFrame. If an update
    // and a listing both allocate 60 times, this gives 0.
    state.counters["allocations_beyond_records"] = state.counters["allocations_per_frame"] - listingAllocations;
    // A total over all iterations, not a rate per frame: a single signal in the whole run makes it
    // nonzero.
    int propertySignals = 0;
    for (const auto& pSpy : spies)
        propertySignals += pSpy->count();
    int moved = 0;
    // Compares where an item stands after the last update with where it stood before the first
    // one.
    for (const auto& [pItem, place] : places)
        moved += pItem->position() != place ? 1 : 0;
    state.counters["property_signals"] = propertySignals;
    state.counters["items_moved"] = moved;
    state.counters["huds"] = rig.overlay->count();
}
BENCHMARK(BM_CreatureHUDOverlayUpdateOfStillCreatures);

// Uses the full rig, overlay included, so that the provider lists the same creatures under the
// same conditions as in the update benchmark; the overlay is just not updated in the loop.
void BM_BareCreatureHUDRenderInfos(benchmark::State& state)
{
    THUDRig rig;
    const std::int64_t allocationsBefore = allocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(rig.pProvider->getCreatureHUDRenderInfos());
    reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_BareCreatureHUDRenderInfos);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION();
