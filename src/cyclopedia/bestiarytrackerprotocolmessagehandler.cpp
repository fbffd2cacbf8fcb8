#include "cyclopedia/bestiarytrackerprotocolmessagehandler.h"

#include "protobuf/protocol/gameclient_features.pb.h"

namespace marok::cyclopedia {

TBestiaryTrackerProtocolMessageHandler::TBestiaryTrackerProtocolMessageHandler(
    std::shared_ptr<TBestiaryTrackerStorage> pBestiaryTrackerStorage, QObject* pParent)
    : QObject(pParent)
    , m_pBestiaryTrackerStorage(std::move(pBestiaryTrackerStorage))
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
    const marok::protobuf::protocol::GameserverMessageBestiaryTracker&)
{
}

}  // namespace marok::cyclopedia
