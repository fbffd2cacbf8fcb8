#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {
class TBestiaryTrackerStorage;
class TStaticMonsterTables;
}  // namespace marok::cyclopedia
namespace marok::protobuf::protocol {
class GameclientMessageTrackBestiaryRace;
class GameserverMessageBestiaryTracker;
}  // namespace marok::protobuf::protocol

namespace marok::cyclopedia {

// Keeps the bestiary tracker in step with the server.
class TBestiaryTrackerProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    // Names come from the monster table of the static tables; none without them.
    explicit TBestiaryTrackerProtocolMessageHandler(
        std::shared_ptr<TBestiaryTrackerStorage> pBestiaryTrackerStorage,
        std::shared_ptr<const TStaticMonsterTables> pStaticMonsterTables = {}, QObject* pParent = nullptr);
    ~TBestiaryTrackerProtocolMessageHandler() override;

    std::shared_ptr<TBestiaryTrackerStorage> getBestiaryTrackerStorage() const { return m_pBestiaryTrackerStorage; }

    // Asks the server to start or stop tracking the race.
    void trackBestiaryRace(quint16 raceId, bool track);

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleBestiaryTrackerMessage(
        const marok::protobuf::protocol::GameserverMessageBestiaryTracker& Message);

Q_SIGNALS:
    void sendTrackBestiaryRace(const marok::protobuf::protocol::GameclientMessageTrackBestiaryRace& Message);

private:
    std::shared_ptr<TBestiaryTrackerStorage> m_pBestiaryTrackerStorage;
    std::shared_ptr<const TStaticMonsterTables> m_pStaticMonsterTables;
};

}  // namespace marok::cyclopedia
