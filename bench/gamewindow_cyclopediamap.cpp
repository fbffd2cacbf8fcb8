// The cyclopedia's map tab over a world of 2,000 minimap markers: a hover and a cursor poll (a
// left click with Shift, which the built-in bindings make a walk, so the poll looks at the map)
// on a marker's field, each beside the bare query of the render information at that field which
// both must make. Reported per call: nanoseconds of each, their ratio (the goal is at most 2) and
// the allocations beyond the bare query's (the goal is none). And the houses tab's rows: a rent
// factor change on 1,000 houses, with the dataChanged signals it sends (the goal is one, of the
// rent role).
#include "cyclopedia/cyclopediamapstaticdatastorage.h"
#include "cyclopedia/houseinformation.h"
#include "cyclopedia/minimaprenderinfostorage.h"
#include "gamewindow/cyclopedia/housesmodel.h"
#include "gamewindow/cyclopediamap/cyclopediamapdialogcontroller.h"
#include "gamewindow/cyclopediamap/minimaprendererquickitem.h"
#include "input/mouseinputmapper.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkerstorage.h"
#include "renderer/worldmapcamera.h"
#include "sprites/resourcespritesmanager.h"

#include "barecallratio.h"
#include "countingallocator.h"
#include "guibenchmarkmain.h"
#include "maprenderworld.h"

#include <QQmlEngine>
#include <QQuickItem>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

using marok::worldmap::TWorldMapCoordinate;

constexpr int MARKER_COUNT = 2000;
constexpr int MARKER_COLUMNS = 50;
// Fields between two markers: their icons do not overlap at the scale shown.
constexpr int MARKER_SPACING = 3;
constexpr int HOUSE_COUNT = 1000;

template <typename TAct>
std::int64_t nanosecondsOf(TAct&& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

TWorldMapCoordinate markerField(int index)
{
    return {index % MARKER_COLUMNS * MARKER_SPACING, index / MARKER_COLUMNS * MARKER_SPACING, 7};
}

// Filled before the map's static data watches it: each change rebuilds the static data's whole
// marker index, as it should for a player's single edit, and 2,000 of them took seconds.
std::shared_ptr<marok::minimap::TMinimapMarkerStorage> makeMarkers()
{
    const auto pMarkers = std::make_shared<marok::minimap::TMinimapMarkerStorage>();
    for (int i = 0; i < MARKER_COUNT; ++i)
        pMarkers->setMarker({markerField(i), quint8(i % 20), QStringLiteral("Marker %1").arg(i), {}});
    return pMarkers;
}

// The map tab with its renderer over the map-render test world and the markers, every marker
// shown, the camera on floor 7 at a quarter of the full scale so that all markers are in view.
class TMapTabScene
{
public:
    TMapTabScene()
    {
        marok::input::insertBuiltInControlSchemes(*m_pMapper);
        m_pStatic->setMapAssetData(marok::test::maprender::mapRenderWorldAsset());
        marok::test::maprender::resolveMapRenderMasks(*m_pStatic);
        for (int i = 0; i < MARKER_COUNT; ++i)
            m_fields.push_back(markerField(i));
        // The renderer without a session turns its settings-backed filters off as the tab takes it:
        // the filter is set after.
        m_tab.setMinimapMarkerStorage(m_pMarkers);
        m_tab.setCyclopediaMapStaticDataStorage(m_pStatic);
        m_tab.setMinimapRendererQuickItem(&m_renderer);
        const auto pStorage = m_renderer.getRenderInfoStorage();
        pStorage->setStaticDataStorage(m_pStatic);
        pStorage->setResourceSpritesManager(&m_sprites);
        QList<bool> filter;
        for (int i = 0; i < 20; ++i)
            filter.append(true);
        pStorage->setMinimapMarkersFilter(filter);
        pStorage->invalidateIconRenderInfos();
        const auto pCamera = pStorage->getCamera();
        pCamera->setViewportSize(1920, 1080);
        pCamera->setScaleFactor(0.25f);
        pCamera->setTopLeftSubfieldCoordinate(marok::worldmap::TWorldMapSubfieldCoordinate(-2 * 32, -2 * 32, 7));
        pCamera->updateTransformations();
        for (const TWorldMapCoordinate& field : m_fields) {
            const QPointF centre = pCamera->getViewMatrix().map(
                QPointF((field.x + field.z) * 32.0 + 16.0, (field.y + field.z) * 32.0 + 16.0));
            m_pixels.push_back(centre.toPoint());
        }
    }

    // Empty when every marker's pixel is its field and the field's answer holds the marker.
    std::string fault()
    {
        const auto& camera = *m_renderer.getRenderInfoStorage()->getCamera();
        for (std::size_t i = 0; i < m_fields.size(); ++i) {
            if (marok::gamewindow::TCyclopediaMapDialogController::fieldAtPixel(camera, m_pixels[i].x(),
                                                                                m_pixels[i].y())
                != m_fields[i])
                return "a marker's pixel lies on another field";
            if (storage().getRenderInfosAt(m_fields[i]).empty())
                return "a marker's field answers nothing";
        }
        return {};
    }

    marok::gamewindow::TCyclopediaMapDialogController& tab() { return m_tab; }
    marok::minimap::TMinimapRenderInfoStorage& storage() { return *m_renderer.getRenderInfoStorage(); }
    const std::vector<TWorldMapCoordinate>& fields() const { return m_fields; }
    const std::vector<QPoint>& pixels() const { return m_pixels; }

private:
    QQmlEngine m_engine;
    QQuickItem m_dialogParent;
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMapper =
        std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    marok::sprites::TResourceSpritesManager m_sprites;
    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pMarkers = makeMarkers();
    std::shared_ptr<marok::cyclopedia::TCyclopediaMapStaticDataStorage> m_pStatic =
        std::make_shared<marok::cyclopedia::TCyclopediaMapStaticDataStorage>(m_pMarkers);
    marok::qmlcomponents::TMinimapRendererQuickItem m_renderer;
    marok::gamewindow::TCyclopediaMapDialogController m_tab{m_pMapper, &m_engine, &m_dialogParent};
    std::vector<TWorldMapCoordinate> m_fields;
    std::vector<QPoint> m_pixels;
};

// Runs `measured` on the pixel of every 31st marker beside the bare query of its field.
template <typename TMeasured>
void runBesideBareQuery(benchmark::State& state, const std::string& counter, TMeasured&& measured)
{
    TMapTabScene scene;
    if (const std::string fault = scene.fault(); !fault.empty()) {
        state.SkipWithError(fault.c_str());
        return;
    }
    std::int64_t measuredNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t allocationsBeyondBare = 0;
    std::int64_t calls = 0;
    std::size_t hits = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < scene.fields().size(); i += 31) {
            const QPoint pixel = scene.pixels()[i];
            const TWorldMapCoordinate field = scene.fields()[i];
            std::int64_t before = marok::bench::allocationCount();
            measuredNanoseconds += nanosecondsOf([&] { measured(scene, pixel); });
            allocationsBeyondBare += marok::bench::allocationCount() - before;
            before = marok::bench::allocationCount();
            bareNanoseconds += nanosecondsOf([&] { hits += scene.storage().getRenderInfosAt(field).size(); });
            allocationsBeyondBare -= marok::bench::allocationCount() - before;
            ++calls;
        }
    }
    benchmark::DoNotOptimize(hits);
    marok::bench::reportAgainstBareCall(state, counter, measuredNanoseconds, bareNanoseconds, allocationsBeyondBare,
                                        double(calls));
    // reportAgainstBareCall names it allocations_per_call; here it is what the call adds.
    state.counters["allocations_beyond_bare_per_call"] = state.counters["allocations_per_call"];
    state.counters.erase("allocations_per_call");
}

void BM_HoverBesideBareQuery(benchmark::State& state)
{
    runBesideBareQuery(state, "ns_hover", [](TMapTabScene& scene, const QPoint& pixel) {
        scene.tab().hoverAtPixelCoordinate(pixel.x(), pixel.y());
    });
}
BENCHMARK(BM_HoverBesideBareQuery)->Unit(benchmark::kMicrosecond);

void BM_CursorPollBesideBareQuery(benchmark::State& state)
{
    runBesideBareQuery(state, "ns_cursor_poll", [](TMapTabScene& scene, const QPoint& pixel) {
        benchmark::DoNotOptimize(scene.tab().cursorShapeAtPixel(pixel.x(), pixel.y(), Qt::ShiftModifier));
    });
}
BENCHMARK(BM_CursorPollBesideBareQuery)->Unit(benchmark::kMicrosecond);

// A pointer move as the page sees it: the hover, then the next poll at the same pixel.
void BM_HoverAndCursorPollBesideBareQuery(benchmark::State& state)
{
    runBesideBareQuery(state, "ns_hover_and_cursor_poll", [](TMapTabScene& scene, const QPoint& pixel) {
        scene.tab().hoverAtPixelCoordinate(pixel.x(), pixel.y());
        benchmark::DoNotOptimize(scene.tab().cursorShapeAtPixel(pixel.x(), pixel.y(), Qt::ShiftModifier));
    });
}
BENCHMARK(BM_HoverAndCursorPollBesideBareQuery)->Unit(benchmark::kMicrosecond);

// The houses tab's rows, 1,000 houses sorted by name, with the rent factor switching between
// 1.15 and 1.0: each change is counted in dataChanged signals of the model and of the sorted view.
void BM_RentFactorChangeOnThousandHouses(benchmark::State& state)
{
    marok::gamewindow::THousesSortProxyModel proxy;
    std::vector<marok::cyclopedia::THouseInformation> houses;
    for (int i = 0; i < HOUSE_COUNT; ++i) {
        marok::cyclopedia::TStaticHouseData house;
        house.m_id = quint32(1000 + i);
        house.m_name = QStringLiteral("House %1").arg(i);
        house.m_town = i % 2 == 0 ? QStringLiteral("Harbour") : QStringLiteral("Ashford");
        house.m_rent = 100 + i;
        houses.emplace_back(house);
    }
    proxy.housesModel().setEntries(houses);
    proxy.setTownFilter(QString());
    std::int64_t modelSignals = 0;
    std::int64_t viewSignals = 0;
    bool onlyRent = true;
    QObject::connect(&proxy.housesModel(), &QAbstractItemModel::dataChanged,
                     [&](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
                         ++modelSignals;
                         onlyRent = onlyRent && roles == QVector<int>{marok::gamewindow::THousesModel::RentRole};
                     });
    QObject::connect(&proxy, &QAbstractItemModel::dataChanged, [&] { ++viewSignals; });
    bool raised = false;
    std::int64_t changes = 0;
    for (auto _ : state) {
        raised = !raised;
        proxy.housesModel().setRentFactor(raised ? 1.15 : 1.0);
        ++changes;
    }
    state.counters["rows"] = proxy.rowCount();
    state.counters["model_dataChanged_per_change"] = changes > 0 ? double(modelSignals) / double(changes) : 0.0;
    state.counters["view_dataChanged_per_change"] = changes > 0 ? double(viewSignals) / double(changes) : 0.0;
    state.counters["only_role_261"] = onlyRent ? 1 : 0;
}
BENCHMARK(BM_RentFactorChangeOnThousandHouses)->Unit(benchmark::kMicrosecond);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_GUI_APPLICATION()
