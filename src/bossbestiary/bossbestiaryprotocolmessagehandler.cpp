/*
 * Turns the server's boss tracker, bosstiary and boss slot messages into plain client values for
 * the two storages, and sends the client's open requests out as signals. List messages are built
 * completely in a local value and then handed over in one call, so a storage never sees a
 * half-filled list. The messages identify a boss by race id, and its name and look are read from
 * the static monster tables. The highlight and dialog messages bypass the storages and leave as
 * signals.
 */
#include "bossbestiary/bossbestiaryprotocolmessagehandler.h"

#include "appearances/outfitqmlmodel.h"
#include "bossbestiary/bosstiarystorage.h"
#include "bossbestiary/bosstrackerstorage.h"
#include "cyclopedia/staticmonstertables.h"
#include "gameactions/messageactions.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"
#include "protobuf/protocol/gameserver_cyclopedia_map_podium.pb.h"
#include "protobuf/protocol/gameserver_dialogs_imbuing_questlog.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_partyhunt_bosstiary.pb.h"
#include "protocol/protocolenumconversions.h"
#include "shared/text/wordtext.h"

#include <algorithm>

namespace marok::bossbestiary {

namespace bossbestiaryhandler {

using namespace marok::protobuf::protocol;

// The three arguments share one type, so a swapped pair would still compile; keep them in rising
// grade order.
TBossUnlockKills gradeNumbers(quint32 prowess, quint32 expertise, quint32 mastery)
{
    TBossUnlockKills numbers;
    numbers.m_prowess = prowess;
    numbers.m_expertise = expertise;
    numbers.m_mastery = mastery;
    return numbers;
}

TBossUnlockKills unlockKills(const BosstiaryUnlockKills& kills)
{
    return gradeNumbers(kills.prowess_kills(), kills.expertise_kills(), kills.mastery_kills());
}

// Reuses the kill-count struct for points: m_prowess, m_expertise and m_mastery of this result are
// boss points granted for the grade, not kills.
TBossUnlockKills pointsGranted(const BosstiaryBossPointsGranted& points)
{
    return gradeNumbers(points.prowess_points(), points.expertise_points(), points.mastery_points());
}

}  // namespace bossbestiaryhandler

// A null table pointer is replaced by a default-constructed table object, so the handlers can
// dereference m_pStaticMonsterTables without a check. The storages get no such substitute and are
// dereferenced directly, so they must not be null when messages arrive.
TBossBestiaryProtocolMessageHandler::TBossBestiaryProtocolMessageHandler(
    std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
    std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage, std::shared_ptr<TBosstiaryStorage> pBosstiaryStorage,
    std::shared_ptr<const marok::cyclopedia::TStaticMonsterTables> pStaticMonsterTables, QObject* pParent)
    : QObject(pParent)
    , m_pMonsterRaceStorage(std::move(pMonsterRaceStorage))
    , m_pBossTrackerStorage(std::move(pBossTrackerStorage))
    , m_pBosstiaryStorage(std::move(pBosstiaryStorage))
    , m_pStaticMonsterTables(pStaticMonsterTables ? std::move(pStaticMonsterTables)
                                                  : std::make_shared<marok::cyclopedia::TStaticMonsterTables>())
{
}

TBossBestiaryProtocolMessageHandler::~TBossBestiaryProtocolMessageHandler() = default;

QString TBossBestiaryProtocolMessageHandler::bossName(quint16 raceId) const
{
    return marok::uihelpers::capitalizeWords(m_pStaticMonsterTables->bossData(raceId).m_name);
}

// Emits a message with no field set; it reaches the queue only once the session part has connected
// the signal.
void TBossBestiaryProtocolMessageHandler::sendOpenBosstiaryRequest()
{
    Q_EMIT sendOpenBosstiary(marok::protobuf::protocol::GameclientMessageOpenBosstiary());
}

void TBossBestiaryProtocolMessageHandler::sendOpenBossSlotsRequest()
{
    Q_EMIT sendOpenBossSlots(marok::protobuf::protocol::GameclientMessageOpenBossSlots());
}

// Rebuilds the whole tracker list from each message, so a boss that the message leaves out is
// absent from the new list as well.
void TBossBestiaryProtocolMessageHandler::handleBossTrackingMessage(
    const marok::protobuf::protocol::GameserverMessageBossTracking& Message)
{
    std::vector<TBossTrackingEntry> entries;
    entries.reserve(static_cast<std::size_t>(Message.entries_size()));
    for (const auto& tracked : Message.entries()) {
        // Protobuf has no 16-bit integers, so the id is narrowed here; 65537 would become 1.
        const auto raceId = static_cast<quint16>(tracked.race_id());
        const marok::cyclopedia::TStaticMonsterData record = m_pStaticMonsterTables->bossData(raceId);
        TBossTrackingEntry entry(raceId, marok::uihelpers::capitalizeWords(record.m_name), tracked.kills());
        // The outfit is filled through a reference taken from the entry, so this has to be done
        // before the entry is moved into the list.
        marok::gamewindow::TOutfitQmlModel& outfit = *entry.getOutfit();
        // With one of the two look numbers at 0, max picks the other: 0 and 2000 give 2000, 130
        // and 0 give 130. The object flag set below depends on the object look alone.
        outfit.setOutfitID(std::max(record.m_lookType, record.m_objectLookType));
        outfit.setColors(record.m_colors[0], record.m_colors[1], record.m_colors[2], record.m_colors[3]);
        outfit.setFirstAddOn(record.m_firstAddon);
        outfit.setSecondAddOn(record.m_secondAddon);
        outfit.setObjectOutfit(record.m_objectLookType != 0);
        entries.push_back(std::move(entry));
    }
    // A list equal to the stored one is not written again. Vectors compare by position, so the
    // same bosses in another order count as a change.
    if (entries != m_pBossTrackerStorage->getBossEntries())
        m_pBossTrackerStorage->setBossEntries(std::move(entries));
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryHighlightMessage(
    const marok::protobuf::protocol::GameserverMessageBosstiaryHighlight& Message)
{
    Q_EMIT requestBosstiaryButtonHighlight(static_cast<quint16>(Message.boss_race_id()));
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryStaticDataMessage(
    const marok::protobuf::protocol::GameserverMessageBosstiaryStaticData& Message)
{
    namespace h = bossbestiaryhandler;
    // The position in the list is the rarity number: 0 bane, 1 archfoe, 2 nemesis.
    // unlockKillsForRarity() picks by that number, so another order here would judge bosses by the
    // thresholds of a different rarity.
    m_pBosstiaryStorage->setUnlockKillRequirements({h::unlockKills(Message.bane_unlock_kills()),
                                                    h::unlockKills(Message.archfoe_unlock_kills()),
                                                    h::unlockKills(Message.nemesis_unlock_kills())});
    m_pBosstiaryStorage->setBossPointsGranted({h::pointsGranted(Message.bane_points_granted()),
                                               h::pointsGranted(Message.archfoe_points_granted()),
                                               h::pointsGranted(Message.nemesis_points_granted())});
}

void TBossBestiaryProtocolMessageHandler::handleBosstiaryMessage(
    const marok::protobuf::protocol::GameserverMessageBosstiary& Message)
{
    std::vector<TBosstiaryEntry> entries;
    entries.reserve(static_cast<std::size_t>(Message.entries_size()));
    for (const auto& listed : Message.entries()) {
        TBosstiaryEntry entry;
        entry.m_raceId = static_cast<quint16>(listed.boss().race_id());
        // Stores the client's rarity number, the one the bosstiary filter tests, instead of the
        // protocol's enum value.
        entry.m_rarity = marok::protocol::convertBossRarity(listed.boss().rarity());
        // Reads m_raceId, so it must follow that assignment.
        entry.m_name = bossName(entry.m_raceId);
        entry.m_killCount = listed.kills();
        entries.push_back(std::move(entry));
    }
    // Unlike the tracker list, this one is handed over without first comparing it with the stored
    // entries.
    m_pBosstiaryStorage->setBosstiaryEntries(std::move(entries));
}

namespace bossbestiaryhandler {

// A slot ends in one of three states: locked, with only its unlock points set; unlocked but empty,
// with race id 0; or occupied, with name, look and detail. The early returns leave the other
// fields at their defaults, so two slots in the same state do not differ by leftovers from the
// message.
TBossSlot bossSlot(const BossSlotData& message, const marok::cyclopedia::TStaticMonsterTables& tables)
{
    TBossSlot slot;
    slot.unlocked = message.unlocked();
    if (!slot.unlocked) {
        slot.unlockBossPoints = message.unlock_boss_points();
        return slot;
    }
    slot.raceId = static_cast<quint16>(message.boss().race_id());
    // Returning here leaves bossDetail absent instead of present with zeros, and the slot
    // comparison treats those two as different.
    if (slot.raceId == 0)
        return slot;
    const marok::cyclopedia::TStaticMonsterData record = tables.bossData(slot.raceId);
    slot.name = marok::uihelpers::capitalizeWords(record.m_name);
    slot.lookType = record.m_lookType;
    TBossSlotBossDetail detail;
    // Rarity and unlock grade are converted to the client's numbering before they are widened to
    // quint32.
    detail.rarity = static_cast<quint32>(marok::protocol::convertBossRarity(message.boss().rarity()));
    detail.kills = message.kills();
    detail.lootBonus = message.loot_bonus();
    detail.killBonus = message.kill_bonus();
    detail.unlockGrade = static_cast<quint32>(
        marok::protocol::bossUnlockGradeConversion.toClient(message.unlock_grade()));
    detail.resetPrice = message.reset_price();
    detail.isBoosted = message.is_boosted() ? 1 : 0;
    slot.bossDetail = detail;
    return slot;
}

}  // namespace bossbestiaryhandler

// Builds the complete state of the tab, the three slots and the selectable bosses, and replaces
// the stored one with it.
void TBossBestiaryProtocolMessageHandler::handleBossSlotsMessage(
    const marok::protobuf::protocol::GameserverMessageBossSlots& Message)
{
    TBossSlotsData data;
    data.currentBossPoints = Message.current_boss_points();
    data.maximumBossPoints = Message.maximum_boss_points();
    data.currentLootBonus = Message.current_loot_bonus();
    data.nextLootBonus = Message.next_loot_bonus();
    data.firstSlot = bossbestiaryhandler::bossSlot(Message.first_slot(), *m_pStaticMonsterTables);
    data.secondSlot = bossbestiaryhandler::bossSlot(Message.second_slot(), *m_pStaticMonsterTables);
    data.boostedSlot = bossbestiaryhandler::bossSlot(Message.boosted_slot(), *m_pStaticMonsterTables);
    for (const auto& boss : Message.selectable_bosses()) {
        const auto raceId = static_cast<quint16>(boss.race_id());
        // The braces fill TAssignableBoss in declaration order, with the converted rarity as its
        // category.
        data.bossList.push_back(
            TAssignableBoss{raceId, marok::protocol::convertBossRarity(boss.rarity()), bossName(raceId)});
    }
    // Derived from the finished list, so it belongs after the loop and before data is moved away.
    data.hasBossList = !data.bossList.empty();
    m_pBosstiaryStorage->setBossSlotsData(std::move(data));
}

void TBossBestiaryProtocolMessageHandler::handleShowMessageDialogMessage(
    const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message)
{
    // The session part connects this slot to the queue's general message dialog signal, so other
    // dialog types arrive here too and are dropped.
    if (Message.dialog_type() != PODIUM_RECEIVED_DIALOG)
        return;
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionShowMessageDialog>(
        SHOW_MESSAGE_DIALOG_ACTION, QString::fromStdString(Message.message())));
}

}  // namespace marok::bossbestiary
