#pragma once

#include "protobuf/protocolmessagepointers.h"
#include "sessiondump/sessiondumprecords.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace shared {
class IClockService;
}

namespace marok::sessiondump {

class TClientPartialSessiondump;

// What a live session tells the recorder about itself for the dump's header.
struct TSessiondumpRecordingInfo
{
    QString characterName;
    QString worldName;
    quint32 contentVersion = 0;
};

// Keeps the last 10 to 20 seconds of a live session's server messages as a session dump for
// the crash report. Each message is recorded as its serialized envelope, grouped into one
// packet per network packet (its sequence number) and stamped with the recording time of the
// packet's first message. Every 10 seconds the window rolls: the packets before the previous
// roll are dropped, and the header takes the start time of the kept part.
//
// The login challenge and the secondary-connection token are never recorded. A message
// whose envelope does not fit into one packet is left out and logged.
class TClientSessiondumpRecorder : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 WINDOW_MILLISECONDS = 10000;

    // The clock is the session's; recording time counts from startRecording.
    explicit TClientSessiondumpRecorder(std::shared_ptr<::shared::IClockService> pClock, QObject* pParent = nullptr);
    ~TClientSessiondumpRecorder() override;

    // Starts a new recording; its header is complete at once, so a dump taken before the
    // first roll reads too.
    virtual void startRecording(const TSessiondumpRecordingInfo& info);
    virtual std::shared_ptr<TClientPartialSessiondump> getPartialSessiondump() const;
    // The dump of what is kept now; empty before startRecording.
    virtual QByteArray createSessiondump() const;

public Q_SLOTS:
    virtual void handleAnyMessage(marok::protobuf::TGameserverMessagePointer pGameserverMessage);

private:
    qint64 recordingTime() const;
    void rollWindowIfDue(qint64 now);
    void takePlayerId(const marok::protobuf::protocol::GameserverMessage& message);

    std::shared_ptr<::shared::IClockService> m_pClock;
    qint64 m_clockStart = 0;
    std::shared_ptr<TClientPartialSessiondump> m_pPartialSessiondump;
    TSessiondumpMetadata m_currentMetadata;
    TSessiondumpMetadata m_windowMetadata;
    qint64 m_windowStart = 0;
    qint64 m_previousWindowStart = 0;
};

}  // namespace marok::sessiondump
