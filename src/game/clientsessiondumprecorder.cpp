/*
 * Implements a recorder that keeps a weak reference to its session and ignores what it is handed,
 * so its bytes are empty at any time.
 */
#include "game/clientsessiondumprecorder.h"

namespace marok::sessiondump {

// Being weak, the reference does not keep the session alive, even if the session owns the
// recorder.
TClientSessiondumpRecorder::TClientSessiondumpRecorder(std::weak_ptr<marok::game::IGameSession> pSession,
                                                       QObject* pParent)
    : QObject(pParent)
    , m_pSession(std::move(pSession))
{
}

TClientSessiondumpRecorder::~TClientSessiondumpRecorder() = default;

void TClientSessiondumpRecorder::start(const std::shared_ptr<marok::game::TGameSessionMetaInfo>&) { }

QByteArray TClientSessiondumpRecorder::getRecordedBytes() const
{
    return {};
}

void TClientSessiondumpRecorder::handleAnyMessage(marok::protobuf::TGameserverMessagePointer) { }

}  // namespace marok::sessiondump
