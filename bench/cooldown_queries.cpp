// One frame of action-bar reads on the cooldown storage: the effective cooldown of 40 spells and
// of 20 objects (half of them runes) and the frame's expiry, with ten cooldowns running. The
// baseline makes the same number of bare std::map::find calls on maps of the same sizes, so the
// difference is what the storage's merging and table lookups cost.
#include "game/cooldownstorage.h"
#include "game/passiveabilityinfostorage.h"
#include "game/runetable.h"
#include "game/spellinfostorage.h"
#include "game/spelltable.h"

#include "countingallocator.h"

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

using namespace marok::game;

constexpr qint64 START = 1000000;
constexpr qint64 LONG_COOLDOWN = 1000000000;

std::vector<ESpell> actionBarSpells()
{
    std::vector<ESpell> spells;
    for (const auto& [id, spell] : getStaticSpellInfoMap()) {
        if (spells.size() == 40)
            break;
        spells.push_back(id);
    }
    return spells;
}

std::vector<quint16> actionBarObjects()
{
    std::vector<quint16> objects;
    for (const auto& [objectType, rune] : getRuneTable()) {
        if (objects.size() == 10)
            break;
        objects.push_back(objectType);
    }
    for (quint16 objectType = 3031; objects.size() < 20; ++objectType)
        objects.push_back(objectType);
    return objects;
}

// Ten running cooldowns that outlast the run: six spells, three groups and the multi-use one.
void startCooldowns(TCooldownStorage& storage, const std::vector<ESpell>& spells)
{
    for (std::size_t index = 0; index < 6; ++index)
        storage.setSpellCooldownEnd(spells[index * 6], START + LONG_COOLDOWN);
    for (const quint8 group : {SpellGroupAttack, SpellGroupHealing, SpellGroupFocus})
        storage.setSpellGroupCooldown(group, START, START + LONG_COOLDOWN);
    storage.setMultiUseCooldown(START, START + LONG_COOLDOWN);
}

void BM_CooldownStorageFrame(benchmark::State& state)
{
    TSpellInfoStorage spellInfo;
    TPassiveAbilityInfoStorage passiveAbilityInfo;
    TCooldownStorage storage(&spellInfo, &passiveAbilityInfo);
    const std::vector<ESpell> spells = actionBarSpells();
    const std::vector<quint16> objects = actionBarObjects();
    startCooldowns(storage, spells);
    qint64 now = START;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += 16;
        storage.update(now);
        for (const ESpell spell : spells)
            benchmark::DoNotOptimize(storage.getEffectiveSpellCooldown(spell, now));
        for (const quint16 objectType : objects)
            benchmark::DoNotOptimize(storage.getEffectiveObjectCooldown(objectType, now));
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_CooldownStorageFrame);

// The same reads as bare finds: per spell its end and two group ends, per object the multi-use
// end and, for a rune, its spell's end and its group's end, and one pass over the entries.
void BM_BareMapFindsFrame(benchmark::State& state)
{
    std::map<ESpell, qint64> spellEnds;
    std::map<quint8, qint64> groupEnds;
    const std::vector<ESpell> spells = actionBarSpells();
    const std::vector<quint16> objects = actionBarObjects();
    for (std::size_t index = 0; index < 6; ++index)
        spellEnds[spells[index * 6]] = START + LONG_COOLDOWN;
    for (quint8 group = 1; group <= 10; ++group)
        groupEnds[group] = START + LONG_COOLDOWN;
    std::map<quint16, ESpell> runeSpells;
    for (const auto& [objectType, rune] : getRuneTable())
        runeSpells[objectType] = rune.spellId;
    qint64 now = START;
    const std::int64_t allocationsBefore = marok::bench::allocationCount();
    for (auto _ : state) {
        now += 16;
        for (const auto& [spell, end] : spellEnds)
            benchmark::DoNotOptimize(end < now);
        for (const ESpell spell : spells) {
            benchmark::DoNotOptimize(spellEnds.find(spell));
            benchmark::DoNotOptimize(groupEnds.find(quint8(spell % 3 + 1)));
            benchmark::DoNotOptimize(groupEnds.find(0));
        }
        for (const quint16 objectType : objects) {
            const auto rune = runeSpells.find(objectType);
            if (rune == runeSpells.end())
                continue;
            benchmark::DoNotOptimize(spellEnds.find(rune->second));
            benchmark::DoNotOptimize(groupEnds.find(1));
        }
    }
    marok::bench::reportPerFrame(state, allocationsBefore);
}
BENCHMARK(BM_BareMapFindsFrame);

}  // namespace

BENCHMARK_MAIN();
