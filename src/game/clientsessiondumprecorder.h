#pragma once

#include "protobuf/protocolmessagepointers.h"

#include <QByteArray>
#include <QObject>

#include <memory>

namespace marok::game {
class IGameSession;
class TGameSessionMetaInfo;
}  // namespace marok::game

namespace marok::sessiondump {

// Records a live session as a session dump, for the crash report; it stands with the session it
// records. Recording is not modelled yet: nothing is kept and the recorded bytes stay empty. Whatever it keeps later, the login
// challenge and the secondary-connection token never reach the bytes.
class TClientSessiondumpRecorder : public QObject
{
    Q_OBJECT

public:
    explicit TClientSessiondumpRecorder(std::weak_ptr<marok::game::IGameSession> pSession, QObject* pParent = nullptr);
    ~TClientSessiondumpRecorder() override;

    virtual void start(const std::shared_ptr<marok::game::TGameSessionMetaInfo>& pMetaInfo);
    // What has been recorded so far, in the session-dump format.
    virtual QByteArray getRecordedBytes() const;

public Q_SLOTS:
    virtual void handleAnyMessage(marok::protobuf::TGameserverMessagePointer pMessage);

private:
    std::weak_ptr<marok::game::IGameSession> m_pSession;
};

}  // namespace marok::sessiondump
