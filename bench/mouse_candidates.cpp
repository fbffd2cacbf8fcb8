// What a mouse move over the game world costs for the cursor choice: the candidate actions of a
// map field holding five kit objects and a monster, listed by the generic object provider, plus
// the mouse bindings' pick of what a left click with Shift would mean; beside it, the pick alone
// on a prebuilt candidate list. Each reports choices per second.
//
// BM_PointerMoveOverTheMap moves the pointer of a fully built session's map window over that
// field as the map window follows it at each frame (the hover actions at the new point and the
// mouse bindings' pick from them), beside a bare move: the point mapped into the world and the
// picker's answer what lies there. Its paths: 0 within the object field, 1 within a plain ground
// field, 2 onto another plain ground field at each move, 3 between the object field and the ground
// beside it at each move. Every path's goal is no allocation a move once the first moves have
// filled the recycled storage, and within 10 times the bare move: paths 0 and 1 keep the actions
// they built, paths 2 and 3 build them at each move.
#include "framedsession.h"
#include "kitappearances.h"

#include "appearances/appearanceinstance.h"
#include "appearances/creatureplaceholderappearanceinstance.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "appearances/patternobjectappearanceinstance.h"
#include "config/clientoptions.h"
#include "creatures/creature.h"
#include "creatures/creaturestorage.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "creatures/inspectplayergameactionprovider.h"
#include "creatures/partygameactionprovider.h"
#include "gameactions/gameaction.h"
#include "gameactions/gameactioncontext.h"
#include "gamewindow/mapwindow/mapwindowhoveractions.h"
#include "input/mouseinputmapper.h"
#include "protobuf/protocol/gameserver_worldmap.pb.h"
#include "protobuf/protocol/world_appearances.pb.h"
#include "protobuf/protocol/world_creatures.pb.h"
#include "protobuf/protocol/world_mapfields.pb.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "renderer/worldmapcamera.h"
#include "renderer/worldmappicker.h"
#include "worldmap/worldmapviewport.h"

#include "barecallratio.h"
#include "countingallocator.h"

#include <QPoint>

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace marok::gameactions;
using namespace marok::input;

constexpr quint32 MONSTER_ID = 7;
constexpr int LEFT = 1;
constexpr int SHIFT = 0x02000000;
// Ground, a corpse, a container, a stack and a usable object, bottom to top.
constexpr quint16 FIELD_OBJECTS[] = {101, 163, 112, 140, 154};

class TMouseField
{
public:
    TMouseField()
    {
        const auto& kit = *marok::bench::kitAppearancesManager();
        const marok::worldmap::TWorldMapCoordinate field(1000, 1000, 7);
        for (const quint16 id : FIELD_OBJECTS) {
            const auto& type = kit.getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, id);
            if (type.m_cumulative)
                m_objects.push_back(std::make_unique<marok::appearances::TCumulativeObjectAppearanceInstance>(
                    type, 57, marok::appearances::TAnimationInfo{}));
            else
                m_objects.push_back(std::make_unique<marok::appearances::TPatternObjectAppearanceInstance>(
                    type, field, marok::appearances::TAnimationInfo{}));
        }
        auto pMonster = marok::creatures::TCreature::create(MONSTER_ID);
        pMonster->setName(QStringLiteral("rat"));
        pMonster->setCreatureType(1);
        m_pCreatures->addCreature(pMonster);
        m_pMonster = pMonster;
        for (int stackPosition = 0; stackPosition <= int(m_objects.size()); ++stackPosition)
            m_locations.push_back(
                std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(field, quint8(stackPosition)));
        insertBuiltInControlSchemes(m_mapper);
    }

    // Every candidate of the field: each object's, then the creature's own entries.
    TGameActions candidates() const
    {
        TGameActions actions;
        for (std::size_t index = 0; index < m_objects.size(); ++index)
            m_provider.appendObjectGameActions(actions, *m_objects[index], m_locations[index], false, false);
        m_provider.appendObjectGameActions(actions, *m_pMonster->getPlaceholderInstance(), m_locations.back(), false,
                                           false);
        m_provider.appendCreatureGameActions(actions, MONSTER_ID);
        return actions;
    }

    std::shared_ptr<IGameAction> pick(const TGameActions& candidates) const
    {
        return m_mapper.getGameActionForMouseInput(MOUSE_INPUT_AREA_GAME_WORLD, LEFT, SHIFT, candidates);
    }

private:
    std::vector<std::unique_ptr<marok::appearances::TAppearanceInstance>> m_objects;
    std::vector<std::shared_ptr<IGameActionContext>> m_locations;
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatures =
        std::make_shared<marok::creatures::TCreatureStorage>();
    std::shared_ptr<marok::creatures::TCreature> m_pMonster;
    TGenericObjectGameActionProvider m_provider{
        m_pCreatures, nullptr, std::make_shared<marok::creatures::TPartyGameActionProvider>(m_pCreatures, nullptr),
        std::make_shared<marok::creatures::TInspectPlayerGameActionProvider>(
            m_pCreatures, std::make_shared<marok::config::TClientOptions>()),
        std::make_shared<marok::quickloot::TQuickLootBlackWhitelistStorage>()};
    TMouseInputToGameActionMapper m_mapper;
};

void BM_CandidatesAndPick(benchmark::State& state)
{
    const TMouseField field;
    for (auto _ : state) {
        const TGameActions candidates = field.candidates();
        benchmark::DoNotOptimize(field.pick(candidates));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CandidatesAndPick)->Unit(benchmark::kMicrosecond);

void BM_PickOnly(benchmark::State& state)
{
    const TMouseField field;
    const TGameActions candidates = field.candidates();
    state.counters["candidates"] = double(candidates.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(field.pick(candidates));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PickOnly)->Unit(benchmark::kMicrosecond);

namespace protocol = marok::protobuf::protocol;
using marok::worldmap::TWorldMapCoordinate;

// The fields a full map message covers around the player: 18 x 14 on each of the 8 floors from
// the surface up.
constexpr int FULL_MAP_CELLS = 18 * 14 * 8;
constexpr quint16 GROUND_ID = FIELD_OBJECTS[0];
constexpr quint32 CREATURE_ENTRY_TYPE = 97;
constexpr quint32 STACK_COUNT = 57;
constexpr quint32 MAP_MONSTER_ID = 0x40000007;
constexpr int MOVES_A_BATCH = 16;
constexpr double MOVE_RATIO_LIMIT = 10.0;
constexpr benchmark::IterationCount JUDGED_BATCHES = 10;

protocol::GameserverMessageFullMap groundMap(const TWorldMapCoordinate& centre)
{
    protocol::GameserverMessageFullMap message;
    message.mutable_position()->set_x(quint32(centre.x));
    message.mutable_position()->set_y(quint32(centre.y));
    message.mutable_position()->set_z(quint32(centre.z));
    auto* pFields = message.mutable_area()->mutable_field_data()->mutable_fields();
    for (int cell = 0; cell < FULL_MAP_CELLS; ++cell)
        pFields->add_fields()->add_appearance_instances()->set_type_id(GROUND_ID);
    return message;
}

// The field of TMouseField as the server sends it, the monster on top.
protocol::GameserverMessageFieldData objectField(const TWorldMapCoordinate& field)
{
    const auto& kit = *marok::bench::kitAppearancesManager();
    protocol::GameserverMessageFieldData message;
    message.mutable_position()->set_x(quint32(field.x));
    message.mutable_position()->set_y(quint32(field.y));
    message.mutable_position()->set_z(quint32(field.z));
    auto* pField = message.mutable_area()->mutable_field_data()->mutable_fields()->add_fields();
    for (const quint16 id : FIELD_OBJECTS) {
        auto* pInstance = pField->add_appearance_instances();
        pInstance->set_type_id(id);
        if (kit.getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OBJECTS, id).m_cumulative)
            pInstance->MutableExtension(protocol::CumulativeObject::cumulative_object)->set_count(STACK_COUNT);
    }
    auto* pMonster = pField->add_appearance_instances();
    pMonster->set_type_id(CREATURE_ENTRY_TYPE);
    auto* pData = pMonster->MutableExtension(protocol::CreatureData::creature_data);
    pData->set_creature_id(MAP_MONSTER_ID);
    pData->set_name("rat");
    pData->set_creature_type(protocol::CREATURE_TYPE_MONSTER);
    return message;
}

// The player in the middle of plain ground and, east of him, the field of TMouseField, shown by
// the session's camera at twice the size; the map window's hover actions follow the session.
class TMouseMap
{
public:
    TMouseMap()
    {
        const auto& pSession = m_framed.pSession;
        pSession->worldmapHandler().handleFullMapMessage(groundMap(m_player));
        pSession->worldmapHandler().handleFieldDataMessage(objectField(objects()));
        const auto pCamera = pSession->getWorldMapCamera();
        pCamera->setViewportSize(960, 704);
        pCamera->setScaleFactor(2.0f);
        pSession->onPrepareNextFrameToRender(1000);
        pCamera->updateTransformations();
        m_hover.setGameSession(pSession);
        insertBuiltInControlSchemes(m_mapper);
    }

    TWorldMapCoordinate objects() const { return {m_player.x + 1, m_player.y, m_player.z}; }
    TWorldMapCoordinate ground() const { return {m_player.x + 2, m_player.y, m_player.z}; }
    // The plain ground fields of the row below the player, west to east.
    TWorldMapCoordinate groundInRow(int index) const { return {m_player.x - 8 + index, m_player.y + 1, m_player.z}; }

    // The view point over a world pixel of a field, `offset` pixels right of and below its corner.
    QPoint viewPointOver(const TWorldMapCoordinate& field, int offset) const
    {
        const QPoint world(32 * (field.x + field.z) + offset, 32 * (field.y + field.z) + offset);
        return m_framed.pSession->getWorldMapCamera()->getViewMatrix().map(world);
    }

    // What the map window does with the pointer at a view point in a frame.
    std::shared_ptr<IGameAction> move(const QPoint& viewPoint)
    {
        m_hover.refresh(viewPoint, true, false);
        return m_mapper.getGameActionForMouseInput(MOUSE_INPUT_AREA_GAME_WORLD, LEFT, SHIFT, m_hover.actions());
    }

    // What any move must learn: where the point lies in the world and what lies there.
    std::optional<marok::worldmap::TWorldMapPickResult> bareMove(const QPoint& viewPoint) const
    {
        const std::optional<QPoint> world = marok::gamewindow::worldMapPointOf(
            m_framed.pSession->getWorldMapCamera().get(), viewPoint);
        return world ? m_framed.pSession->getWorldMapPicker()->pick(world->x(), world->y()) : std::nullopt;
    }

    const marok::gamewindow::TMapWindowHoverActions& hover() const { return m_hover; }

private:
    TWorldMapCoordinate m_player{1000, 1000, 7};
    marok::bench::TFramedSession m_framed{marok::bench::kitAppearancesManager()};
    marok::gamewindow::TMapWindowHoverActions m_hover;
    TMouseInputToGameActionMapper m_mapper;
};

template <typename TAct>
std::int64_t nanosecondsOf(TAct&& act)
{
    const auto start = std::chrono::steady_clock::now();
    act();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
}

enum EPointerPath : int {
    WITHIN_OBJECT_FIELD = 0,
    WITHIN_GROUND_FIELD = 1,
    ACROSS_GROUND = 2,
    BETWEEN_OBJECTS_AND_GROUND = 3,
};

void BM_PointerMoveOverTheMap(benchmark::State& state)
{
    const auto path = EPointerPath(state.range(0));
    TMouseMap map;
    // The field of each move along the path; the points within a field lie a move apart.
    const auto fieldOfMove = [&](int index) {
        switch (path) {
        case WITHIN_OBJECT_FIELD:
            return map.objects();
        case WITHIN_GROUND_FIELD:
            return map.ground();
        case ACROSS_GROUND:
            return map.groundInRow(index);
        case BETWEEN_OBJECTS_AND_GROUND:
            break;
        }
        return index % 2 == 0 ? map.objects() : map.ground();
    };
    std::array<QPoint, MOVES_A_BATCH> points;
    for (int index = 0; index < MOVES_A_BATCH; ++index)
        points[std::size_t(index)] = map.viewPointOver(fieldOfMove(index), 2 + (index * 5) % 12);
    map.move(points.front());
    if (map.hover().field() != fieldOfMove(0) || map.hover().actions().size() < 5) {
        state.SkipWithError("the pointer does not reach the path's first field");
        return;
    }
    // One pass ahead, so that even the smoke run's single batch measures moves whose storage is
    // recycled and whose code and data are warm.
    for (const QPoint& point : points) {
        benchmark::DoNotOptimize(map.move(point));
        benchmark::DoNotOptimize(map.bareMove(point));
    }
    std::int64_t moveNanoseconds = 0;
    std::int64_t bareNanoseconds = 0;
    std::int64_t moveAllocations = 0;
    const std::uint64_t rebuildsBefore = map.hover().rebuildCount();
    for (auto _ : state) {
        const std::int64_t allocationsBefore = marok::bench::allocationCount();
        moveNanoseconds += nanosecondsOf([&] {
            for (const QPoint& point : points)
                benchmark::DoNotOptimize(map.move(point));
        });
        moveAllocations += marok::bench::allocationCount() - allocationsBefore;
        bareNanoseconds += nanosecondsOf([&] {
            for (const QPoint& point : points)
                benchmark::DoNotOptimize(map.bareMove(point));
        });
    }
    const double moves = double(state.iterations()) * MOVES_A_BATCH;
    marok::bench::reportAgainstBareCall(state, "ns_move", moveNanoseconds, bareNanoseconds, moveAllocations, moves);
    state.counters["rebuilds_per_move"] = moves > 0 ? double(map.hover().rebuildCount() - rebuildsBefore) / moves : 0;
    // The runs of a batch or two that size the real one are too short to hold to the limit.
    if (state.iterations() >= JUDGED_BATCHES) {
        char name[64];
        std::snprintf(name, sizeof name, "BM_PointerMoveOverTheMap/path:%d", int(path));
        marok::bench::reportRatioLimit(state, name, state.counters["ratio"], MOVE_RATIO_LIMIT);
    }
}
BENCHMARK(BM_PointerMoveOverTheMap)->ArgName("path")->DenseRange(WITHIN_OBJECT_FIELD, BETWEEN_OBJECTS_AND_GROUND);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT_AND_QT_APPLICATION()
