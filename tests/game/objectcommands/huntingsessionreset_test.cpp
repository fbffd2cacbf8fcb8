// The hunting-session reset reaches every analyser storage of the character, in a fixed order,
// with each storage's own announcements in between.
#include "cyclopedia/damageinputstorage.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/impactstorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/genericgameactionhandler.h"
#include "gameactions/gameaction.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace marok::cyclopedia;

namespace {

using TLog = std::shared_ptr<QStringList>;

// Each storage writes its resets into the shared log before doing them.
class TLoggingGainWaste : public TGainWasteStorage
{
public:
    // The base gets null for both of its arguments; the reset needs neither of them here.
    explicit TLoggingGainWaste(TLog pLog)
        : TGainWasteStorage(nullptr, nullptr)
        , m_pLog(std::move(pLog))
    {
    }
    // The name is logged before the base call, so the signals that the base emits come after it in
    // the log.
    void resetLootedItems() override
    {
        *m_pLog << "resetLootedItems";
        TGainWasteStorage::resetLootedItems();
    }
    void resetWastedItems() override
    {
        *m_pLog << "resetWastedItems";
        TGainWasteStorage::resetWastedItems();
    }
    TLog m_pLog;
};

// One template serves the storages whose reset is a virtual method called reset() and which can be
// built without arguments. The name is passed in because all of them share that method name.
template <class TStorage>
class TLoggingReset : public TStorage
{
public:
    TLoggingReset(TLog pLog, const char* name)
        : m_pLog(std::move(pLog))
        , m_name(name)
    {
    }
    void reset() override
    {
        *m_pLog << m_name;
        TStorage::reset();
    }
    // Shared with the test and the other storages, so all entries land in one list and their order
    // across storages can be compared.
    TLog m_pLog;
    QString m_name;
};

// Takes the progress storage because resetting the session resets the progress as well; given a
// logging one, that inner reset shows up in the log.
class TLoggingHuntingSession : public THuntingSessionStorage
{
public:
    TLoggingHuntingSession(TLog pLog, std::shared_ptr<TProgressStorage> pProgress)
        : THuntingSessionStorage(std::move(pProgress))
        , m_pLog(std::move(pLog))
    {
    }
    void resetSession() override
    {
        *m_pLog << "resetSession";
        THuntingSessionStorage::resetSession();
    }
    TLog m_pLog;
};

// Only the clearing of the recent drops is logged, as this is the part of the tracking that the
// reset touches in the expected order.
class TLoggingItemTracking : public TItemTrackingStorage
{
public:
    explicit TLoggingItemTracking(TLog pLog)
        : TItemTrackingStorage(nullptr, nullptr, nullptr)
        , m_pLog(std::move(pLog))
    {
    }
    void clearRecentLootDrops() override
    {
        *m_pLog << "clearRecentLootDrops";
        TItemTrackingStorage::clearRecentLootDrops();
    }
    TLog m_pLog;
};

// The lambda takes no arguments, which Qt allows for a signal with any parameters, so one helper
// fits all the signals below. It holds its own share of the log but only the bare pointer of the
// name, so `name` has to be a string literal or live as long as the connection.
template <class TSender, class TSignal>
void logSignal(TSender* pSender, TSignal signal, const TLog& pLog, const char* name)
{
    QObject::connect(pSender, signal, [pLog, name] { *pLog << name; });
}

// Calls the handler directly, without a router or session, on a manager that holds only the
// storages concerned.
TEST(HuntingSessionReset, CallsTheStoragesAndTheirSignalsInOrder)
{
    const auto pLog = std::make_shared<QStringList>();
    const auto pGainWaste = std::make_shared<TLoggingGainWaste>(pLog);
    const auto pImpact = std::make_shared<TLoggingReset<TImpactStorage>>(pLog, "impact.reset");
    const auto pDamage = std::make_shared<TLoggingReset<TDamageInputStorage>>(pLog, "damageInput.reset");
    // The same object goes into the hunting session and into the manager, which is why its reset
    // appears twice in the expected list.
    const auto pProgress = std::make_shared<TLoggingReset<TProgressStorage>>(pLog, "progress.reset");
    const auto pHunting = std::make_shared<TLoggingHuntingSession>(pLog, pProgress);
    const auto pItemTracking = std::make_shared<TLoggingItemTracking>(pLog);
    // The signals are connected before any action, and each writes into the log that the storages
    // write to. The impact storage has no signal connected, so it adds just its own entry.
    logSignal(pGainWaste.get(), &TGainWasteStorage::lootedItemsChanged, pLog, "lootedItemsChanged");
    logSignal(pGainWaste.get(), &TGainWasteStorage::lootedItemsMetricsChanged, pLog, "lootedItemsMetricsChanged");
    logSignal(pGainWaste.get(), &TGainWasteStorage::wastedItemsChanged, pLog, "wastedItemsChanged");
    logSignal(pGainWaste.get(), &TGainWasteStorage::wastedItemsMetricsChanged, pLog, "wastedItemsMetricsChanged");
    logSignal(pDamage.get(), &TDamageInputStorage::damageTakenDataChanged, pLog, "damageTakenDataChanged");
    logSignal(pDamage.get(), &TDamageInputStorage::damageTakenGraphChanged, pLog, "damageTakenGraphChanged");
    logSignal(pProgress.get(), &TProgressStorage::experienceDataChanged, pLog, "experienceDataChanged");
    logSignal(pProgress.get(), &TProgressStorage::experienceDataReset, pLog, "experienceDataReset");
    logSignal(pHunting.get(), &THuntingSessionStorage::experienceChanged, pLog, "experienceChanged");
    logSignal(pHunting.get(), &THuntingSessionStorage::sessionLengthChanged, pLog, "sessionLengthChanged");
    logSignal(pHunting.get(), &THuntingSessionStorage::killedMonstersChanged, pLog, "killedMonstersChanged");
    logSignal(pItemTracking.get(), &TItemTrackingStorage::recentLootDropAddedOrRemoved, pLog,
              "recentLootDropAddedOrRemoved");
    // The arguments are told apart by position alone: item tracking is third, and gain and waste,
    // impact, damage, progress and hunting session are fifth to ninth. A shifted argument would
    // leave null where the reset expects a storage.
    const auto pManager = std::make_shared<marok::config::TCharacterConfigurationManager>(
        nullptr, nullptr, pItemTracking, nullptr, pGainWaste, pImpact, pDamage, pProgress, pHunting, nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr);
    marok::input::TGenericGameActionHandler handler(nullptr, nullptr, nullptr, pManager, nullptr);
    // A session running since 123,456 ms, its next beat a second later.
    pHunting->update(123456);
    // Gives the session a kill, so that the empty list checked at the end is a result of the reset
    // and not the starting state.
    pHunting->addKilledMonster(QStringLiteral("Grey Rat"));
    // Drops the entries that the update and the kill may have caused; the list below then holds
    // the reset alone.
    pLog->clear();

    // 252 is the simple action that resets the hunting session.
    handler.handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(252));

    // The whole list is compared, so an additional, missing or swapped entry fails the test. The
    // first progress.reset comes from inside resetSession, ahead of the hunting session's own
    // three signals; the second is the direct reset that follows them.
    EXPECT_EQ(*pLog,
              (QStringList{"resetLootedItems",
                           "lootedItemsChanged",
                           "lootedItemsMetricsChanged",
                           "resetWastedItems",
                           "wastedItemsChanged",
                           "wastedItemsMetricsChanged",
                           "impact.reset",
                           "damageInput.reset",
                           "damageTakenDataChanged",
                           "damageTakenGraphChanged",
                           "resetSession",
                           "progress.reset",
                           "experienceDataChanged",
                           "experienceDataReset",
                           "experienceChanged",
                           "sessionLengthChanged",
                           "killedMonstersChanged",
                           "progress.reset",
                           "experienceDataChanged",
                           "experienceDataReset",
                           "clearRecentLootDrops",
                           "recentLootDropAddedOrRemoved"}));
    // The start is the last update plus one second: 123456 + 1000 = 124456.
    EXPECT_EQ(pHunting->getSessionStart(), 124456);
    EXPECT_TRUE(pHunting->getKilledMonsters().empty());
}

}  // namespace
