// One prey-data message for a slot while all three slots are active: the handler stores the
// slot and then finds the race of every active creature by its name for the hunting tasks. Over
// a static monster table of 5,000 records, against the same message over an empty table, so
// that the difference is what the name lookup costs.
#include "assets/staticdata.h"
#include "cyclopedia/staticcontentinformation.h"
#include "prey/preyhuntingtaskstorage.h"
#include "prey/preyprotocolmessagehandler.h"
#include "prey/preystorage.h"
#include "protobuf/protocol/gameserver_prey.pb.h"
#include "protobuf/protocol/shared_creatures.pb.h"

#include "qtbenchmarkmain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

using namespace marok::protobuf::protocol;

// Both benchmarks run the same routine and differ only in the record count they pass. It stores
// the monster table through a free function, and the lookup handed to the prey storage and the
// handler searches by a free function too, so the table is shared state and must be stored before
// the first message. Filling the slots stays outside the timed loop, which measures repeated
// messages for slot 1 alone.
constexpr int LARGE_MONSTER_TABLE = 5000;
const char* const ACTIVE_CREATURES[] = {"rat king", "swamp troll", "fire devil"};

// The race id is cast to 16 bits, so a count above 65535 would wrap.
void storeMonsterTable(int records)
{
    marok::cyclopedia::TStaticContentInformation information;
    for (int raceId = 1; raceId <= records; ++raceId) {
        marok::cyclopedia::TStaticMonsterData record;
        record.m_raceId = static_cast<quint16>(raceId);
        record.m_name = QStringLiteral("Creature Number %1").arg(raceId);
        information.m_monsters.push_back(record);
    }
    // Puts the active creatures at indexes 0, 1000 and 2000, which are race ids 1, 1001 and 2001.
    // A non-zero count must therefore be at least 2001. The names are stored in upper case while
    // the messages carry lower case, so only a search that ignores case finds them.
    for (int index = 0; index < 3 && records > 0; ++index)
        information.m_monsters[static_cast<std::size_t>(index * 1000)].m_name =
            QString::fromLatin1(ACTIVE_CREATURES[index]).toUpper();
    marok::assets::storeStaticContentInformation(std::move(information));
}

// The slot also indexes the creature names, so it must be 0 to 2.
GameserverMessagePreyData activePreyMessage(quint32 slot, quint32 bonusValue)
{
    GameserverMessagePreyData message;
    message.set_prey_id(slot);
    message.set_state(PREY_STATE_ACTIVE);
    message.add_name_and_outfits()->set_name(ACTIVE_CREATURES[slot]);
    message.set_bonus_type(PREY_BONUS_XP_BONUS);
    message.set_bonus_value(bonusValue);
    message.set_bonus_grade(3);
    message.set_time_left(3600);
    message.set_auto_extend_type(PREY_NOT_EXTENDING);
    return message;
}

void handleOnePreyDataMessage(benchmark::State& state, int tableRecords)
{
    storeMonsterTable(tableRecords);
    const marok::prey::TPreyMonsterLookup lookup{&marok::assets::findStaticMonsterRaceIdByName, {}};
    auto pPreyStorage = std::make_shared<marok::prey::TPreyStorage>(nullptr, lookup);
    auto pTaskStorage = std::make_shared<marok::prey::TPreyHuntingTaskStorage>();
    marok::prey::TPreyProtocolMessageHandler handler(pPreyStorage, pTaskStorage, nullptr, lookup);
    for (quint32 slot = 0; slot < 3; ++slot)
        handler.handlePreyDataMessage(activePreyMessage(slot, 10));
    // The bonus values alternate, so slot 1 goes from 10 to 25, 26, 25 and so on, and no message
    // repeats the one before it.
    const GameserverMessagePreyData messages[] = {activePreyMessage(1, 25), activePreyMessage(1, 26)};
    std::size_t next = 0;
    for (auto _ : state) {
        handler.handlePreyDataMessage(messages[next]);
        next ^= 1;
    }
    benchmark::DoNotOptimize(pPreyStorage->getActivePreyRaceIds());
    // Replaces the table with an empty one, so that the records do not outlive this run.
    storeMonsterTable(0);
}

void BM_PreyDataOverLargeMonsterTable(benchmark::State& state)
{
    handleOnePreyDataMessage(state, LARGE_MONSTER_TABLE);
}
BENCHMARK(BM_PreyDataOverLargeMonsterTable);

void BM_PreyDataOverEmptyMonsterTable(benchmark::State& state)
{
    handleOnePreyDataMessage(state, 0);
}
BENCHMARK(BM_PreyDataOverEmptyMonsterTable);

}  // namespace

MAROK_BENCHMARK_MAIN_WITH_QT_APPLICATION();
