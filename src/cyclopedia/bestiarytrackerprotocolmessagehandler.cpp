/*
 * Turns the server's tracker message into entries with names looked up in the static monster
 * tables and hands the finished list to the storage. In the other direction it wraps a track
 * request in a protocol message and emits it as a signal. The two paths meet only through the
 * server, as a request leaves the stored list untouched.
 */
#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"

#include "cyclopedia/bestiarytrackerstorage.h"
#include "cyclopedia/staticmonstertables.h"
#include "protobuf/protocol/gameclient_features.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "shared/text/wordtext.h"

namespace marok::cyclopedia {

// Missing tables are replaced by a default-constructed set, so the message handler can look up
// names without a null check. The storage has no such fallback and must not be null when a message
// arrives.
TBestiaryTrackerProtocolMessageHandler::TBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TBestiaryTrackerStorage> pBestiaryTrackerStorage,
    std::shared_ptr<const TStaticMonsterTables> pStaticMonsterTables, QObject* pParent)
    : QObject(pParent)
    , m_pBestiaryTrackerStorage(std::move(pBestiaryTrackerStorage))
    , m_pStaticMonsterTables(pStaticMonsterTables ? std::move(pStaticMonsterTables)
                                                  : std::make_shared<TStaticMonsterTables>())
{
}

TBestiaryTrackerProtocolMessageHandler::~TBestiaryTrackerProtocolMessageHandler() = default;

void TBestiaryTrackerProtocolMessageHandler::trackBestiaryRace(quint16 raceId, bool track)
{
    marok::protobuf::protocol::GameclientMessageTrackBestiaryRace message;
    message.set_race_id(raceId);
    message.set_track(track);
    Q_EMIT sendTrackBestiaryRace(message);
}

void TBestiaryTrackerProtocolMessageHandler::handleBestiaryTrackerMessage(
    const marok::protobuf::protocol::GameserverMessageBestiaryTracker& Message)
{
    std::vector<TBestiaryTrackerEntry> entries;
    entries.reserve(static_cast<std::size_t>(Message.entries_size()));
    for (const auto& tracked : Message.entries()) {
        TBestiaryTrackerEntry entry;
        // Narrowed before the lookup, so that the name belongs to the id that is stored.
        entry.raceID = static_cast<quint16>(tracked.race_id());
        // Bosses are not tracked here: a race only the boss table knows stays nameless.
        entry.name = marok::uihelpers::capitalizeWords(m_pStaticMonsterTables->monsterData(entry.raceID).m_name);
        entry.currentKills = tracked.current_kills();
        entry.killsForDetails1 = static_cast<quint16>(tracked.kills_for_details_1());
        entry.killsForDetails2 = static_cast<quint16>(tracked.kills_for_details_2());
        entry.killsForDetails3 = static_cast<quint16>(tracked.kills_for_details_3());
        entry.isFullyUnlocked = tracked.fully_unlocked();
        entries.push_back(std::move(entry));
    }
    // Replaces the whole list, so a message without entries empties the tracker.
    m_pBestiaryTrackerStorage->setTrackedMonsters(std::move(entries));
}

}  // namespace marok::cyclopedia
