// What a mouse move over the game world costs for the cursor choice: the candidate actions of a
// map field holding five kit objects and a monster, listed by the generic object provider, plus
// the mouse bindings' pick of what a left click with Shift would mean; beside it, the pick alone
// on a prebuilt candidate list. Each reports choices per second.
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
#include "input/mouseinputmapper.h"
#include "quickloot/quicklootblackwhiteliststorage.h"

#include <benchmark/benchmark.h>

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

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_ASSET_KIT()
